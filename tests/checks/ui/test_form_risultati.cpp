// The check-result windows on the framed example's check run: the
// dispatcher opens the span and the column window filled from their
// records, docked one at a time in a host panel and reused; a failed row is
// marked alike in both and shows its message in red; a row under a section
// selects that section's tab; the column's "Dominio" opens the domain with
// the demand point green inside (the checker passed it) and red outside
// (a column given too few bars); a masonry wall with one tab per pier;
// the floor strip with one tab per member and the joint, both marking a
// failed row as the other windows do; the raft of the walls example; the
// plinth, balcony, infill, steel and timber member windows, each its own,
// marking failed rows alike; the framed example's families without records
// of their own, a missing element and a damaged file give an Italian
// message and no window.
#include <gtest/gtest.h>

#include <QCheckBox>

#include <QApplication>
#include <QEventLoop>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QDialog>
#include <QScrollArea>
#include <QPolygonF>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidgetItemIterator>
#include <QTabBar>
#include <QTimer>
#include <QSplitter>
#include <QTreeWidget>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <tuple>

#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/sections/UVerificheSLU2.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/joints/UVerificaNodi.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/run/UVerifiche.h"
#include "checks/foundations/UVerificaFondazioni.h"
#include "checks/plates/UVerificaPiastre.h"
#include "checks/floors/UVoceVerSolaio.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/esempi_risultati.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "checks/ui/UVisDominiCA.h"
#include "checks/ui/UFormDock.h"
#include "checks/ui/UFormDominioSezione.h"
#include "checks/ui/UFormRisultati.h"
#include "checks/ui/UFormRisultatiPareti.h"
#include "checkdata/records/UMaterialiVerifica.h"
#include "modules/pendrel/Pdl_RisultatiVerifiche.h"
#include "modules/pendrel/Pdl_VerificheSecco.h"
#include "modules/pendrel/ui/Fpdl_VerificheSecco.h"
#include "modules/pendrel/pdl_Calcolo.h"
#include "modules/pendrel/pdl_class.h"
#include "modules/pendrel/ui/Fpdl_Verifiche.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "checks/ui/UMostraRisultati.h"
#include "platform/nubrel/EsempioMuratura.h"
#include "platform/vantor/Dialoghi.h"

namespace fs = std::filesystem;
using F = checks::TFamigliaVerifica;

namespace {

struct TEsempioFinestre {
    std::unique_ptr<esempio_test::TEsempioCalcolato> E;
    std::string Base;
};

TEsempioFinestre& EsempioFinestre()
{
    static TEsempioFinestre t;
    if (!t.E) {
        t.E = esempio_test::EsempioCondiviso("form_risultati");
        checkdata::ImpostaNomeFileTmp(t.E->Base);
        checks::GeneraElementiVerifiche(t.E->Modello, *t.E->Calcolo.GetPSefInput(), t.E->Calcolo, nullptr, 0);
        t.Base = t.E->Base;
        checks::TMotoreVerifiche mv(t.E->Modello, t.Base, t.Base + ".calcolazione");
        mv.Esegui(false);
    }
    return t;
}

// The scripted dialogs in place (another test of the program may have put
// its own instead of an earlier one of these: no pointer to it is kept).
vantor::TDialoghiScriptati& DialoghiFinestre()
{
    auto* d = dynamic_cast<vantor::TDialoghiScriptati*>(&vantor::dialoghi());
    if (!d) {
        auto u = std::make_unique<vantor::TDialoghiScriptati>();
        d = u.get();
        vantor::InstallaDialoghi(std::move(u));
    }
    d->mostrati.clear();
    return *d;
}

int RigaFinestra(const TFormRisultatiElemento& w, const std::string& percorso)
{
    return w.Righe().Percorso(percorso);
}

// The colour of the demand point as drawn.
QColor ColorePuntoDomanda(TFormVisDominiCA& w)
{
    w.resize(900, 560);
    w.show();
    QApplication::processEvents();
    const QImage img = w.Grafico->grab().toImage();
    const auto& d = w.Grafico->Dominio();
    const QPointF p = w.Grafico->ASchermo(d.Domanda.X, d.Domanda.Y);
    // The cross through P: along its arm, clear of the disc, one row of
    // the 2-pixel line is wholly in its colour.
    for (int dy = -2; dy <= 2; ++dy) {
        const QColor c = img.pixelColor(p.toPoint() + QPoint(6, dy));
        if (c == TGraficoDominio::ColorePunto())
            return c;
    }
    return img.pixelColor(p.toPoint());
}

} // namespace

TEST(FormRisultati, TraveEPilastroAgganciatiUnoAllaVoltaERiusati)
{
    auto& t = EsempioFinestre();
    ASSERT_TRUE(t.E->Riuscito);
    DialoghiFinestre();
    QWidget ospite;
    ospite.resize(800, 600);
    ospite.show();

    auto* wt = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Campate, 0, t.Base, t.E->Modello, &ospite));
    ASSERT_NE(wt, nullptr);
    EXPECT_EQ(wt->windowTitle(), "Trave CA - campata 1");
    EXPECT_EQ(wt->parentWidget(), &ospite);
    EXPECT_TRUE(wt->isVisible());
    ASSERT_EQ(wt->NextInspector1->topLevelItemCount(), 2);
    EXPECT_EQ(wt->NextInspector1->topLevelItem(0)->text(0), "Dati");
    EXPECT_EQ(wt->NextInspector1->topLevelItem(1)->text(0), "Slv");
    // The section tabs over their picture, beside the rows.
    EXPECT_NE(wt->TabSet1->parentWidget(), wt);
    EXPECT_EQ(wt->TabSet1->parentWidget(), wt->Disegno->parentWidget());
    EXPECT_TRUE(wt->TabSet1->isVisibleTo(wt));
    EXPECT_TRUE(wt->Disegno->isVisibleTo(wt));
    // Values with their units, as the record holds them.
    const auto c = checks::LeggiCampataRisultati(t.Base, 0);
    const int luce = RigaFinestra(*wt, "Dati/Luce [cm]");
    ASSERT_GE(luce, 0);
    EXPECT_EQ(wt->Voce(luce)->text(1).toStdString(), std::to_string(static_cast<int>(std::lround(c->Luce))));
    // The span's record keeps the bars of each face of its sections: the
    // domain of the middle section, its demand inside exactly when the
    // record's safety factor passes.
    const int dom = RigaFinestra(*wt, "Slv/Flessione Composta/Mezzeria/Dominio");
    ASSERT_GE(dom, 0);
    auto* bt = qobject_cast<QPushButton*>(wt->NextInspector1->itemWidget(wt->Voce(dom), 1));
    ASSERT_NE(bt, nullptr);
    EXPECT_EQ(bt->text(), "Visualizza");
    ASSERT_TRUE(bt->isEnabled());
    {
        std::string titolo, esito;
        MostraDominioRisultati = [&](TFormVisDominiCA& w) {
            titolo = w.windowTitle().toStdString();
            esito = w.LabelEsito->text().toStdString();
        };
        bt->click();
        MostraDominioRisultati = nullptr;
        // The slice at the governing case's N, every case of the section listed.
        // The program's name before the domain's title.
        EXPECT_EQ(titolo, QCoreApplication::applicationName().toStdString() + " - Dominio Mx-My, sezione di mezzeria");
        const float s = c->Mat_CA.PreFle(0).Get<float>(checkdata::TCampataPreFleSLU::ValResSezTrave + 140 + 24);
        EXPECT_EQ(esito, s >= 1 ? "Punto interno al dominio" : "Punto esterno al dominio") << "S " << s;
    }
    // A row under the end section selects the "Fine" tab.
    wt->SelezionaRiga(RigaFinestra(*wt, "Slv/Flessione Composta/Estremo finale/S"));
    EXPECT_EQ(wt->TabSet1->currentIndex(), 2);
    EXPECT_EQ(wt->TabSet1->tabText(2), "Fine");
    EXPECT_GT(wt->TabSet1->height(), 10);

    auto* wp = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Colonne, 0, t.Base, t.E->Modello, &ospite));
    ASSERT_NE(wp, nullptr);
    EXPECT_NE(wp, wt);
    EXPECT_EQ(wp->windowTitle(), "Pilastro CA - pilastro 1");
    EXPECT_TRUE(wp->isVisible());
    EXPECT_FALSE(wt->isVisible());
    // Back to a span: the same window, the column's hidden.
    EXPECT_EQ(MostraRisultatiElemento(F::Campate, 1, t.Base, t.E->Modello, &ospite), wt);
    EXPECT_EQ(wt->windowTitle(), "Trave CA - campata 2");
    EXPECT_TRUE(wt->isVisible());
    EXPECT_FALSE(wp->isVisible());
    // Docked, the close command leaves it; "Nascondi" puts it away.
    EXPECT_FALSE(wt->close());
    wt->BtNascondi->click();
    EXPECT_FALSE(wt->isVisible());
    EXPECT_TRUE(DialoghiFinestre().mostrati.empty());
}

TEST(FormRisultati, DominioDelPilastroDentroEFuori)
{
    auto& t = EsempioFinestre();
    ASSERT_TRUE(t.E->Riuscito);
    DialoghiFinestre();
    std::vector<std::pair<std::string, QColor>> visti;
    std::string esito;
    int casiFalliti = 0, casiVisti = 0;
    MostraDominioRisultati = [&](TFormVisDominiCA& w) {
        visti.push_back({w.windowTitle().toStdString(), ColorePuntoDomanda(w)});
        esito = w.LabelEsito->text().toStdString();
        // Every load case of the section listed beside the plot, the
        // governing one bold and chosen; each case's factor marked passed or
        // failed, a failing case's row marked as failed rows are.
        auto* fs = dynamic_cast<TFormDominioSezione*>(&w);
        ASSERT_NE(fs, nullptr);
        const int n = fs->ListaCasi->topLevelItemCount();
        ASSERT_GT(n, 1);
        auto* gov = fs->ListaCasi->currentItem();
        ASSERT_NE(gov, nullptr);
        EXPECT_TRUE(gov->font(0).bold());
        EXPECT_NE(gov->text(0).indexOf("governa"), -1);
        EXPECT_EQ(fs->ComboFetta->currentIndex(), 1);
        QTreeWidgetItem campione;
        MarcaRigaRisultato(&campione, 1);
        for (int i = 0; i < n; i += std::max(1, n / 6)) {
            fs->ScegliCaso(i);
            auto* r = fs->ListaCasi->topLevelItem(i);
            const double S = QLocale::c().toDouble(r->text(4));
            const bool ok = r->text(4) == "-" || S >= 1.0;
            EXPECT_EQ(fs->LabelS->text().trimmed(), r->text(4));
            // P in its own colour; the factor says pass or fail.
            EXPECT_EQ(ColorePuntoDomanda(w), TGraficoDominio::ColorePunto());
            EXPECT_EQ(fs->LabelS->toolTip(), QString(ok ? "Verifica superata" : "Verifica non superata"))
                << r->text(0).toStdString() << " S " << r->text(4).toStdString();
            EXPECT_EQ(r->background(4), ok ? QBrush() : campione.background(0));
            casiFalliti += !ok;
            ++casiVisti;
        }
        // The N-Mx curve shows the chosen case among all the others.
        fs->ComboFetta->setCurrentIndex(0);
        EXPECT_EQ(static_cast<int>(fs->Grafico->Dominio().Altri.size()), n - 1);
    };
    auto* wp = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Colonne, 0, t.Base, t.E->Modello));
    ASSERT_NE(wp, nullptr);
    const int dom = RigaFinestra(*wp, "Slv/Flessione Composta Deviata/Piede/Dominio");
    ASSERT_GE(dom, 0);
    auto* bt = qobject_cast<QPushButton*>(wp->NextInspector1->itemWidget(wp->Voce(dom), 1));
    ASSERT_NE(bt, nullptr);
    ASSERT_TRUE(bt->isEnabled());
    bt->click();
    ASSERT_EQ(visti.size(), 1u);
    EXPECT_EQ(visti[0].first, QCoreApplication::applicationName().toStdString() + " - Dominio Mx-My, sezione di piede");
    // The example's columns pass their bending: the point is inside.
    EXPECT_EQ(esito, "Punto interno al dominio");
    EXPECT_EQ(visti[0].second, TGraficoDominio::ColorePunto());

    // The same column given 12 mm corner bars only fails: outside, red, and
    // its failed rows are marked as the span's are.
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_risultati_debole";
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(fs::path(t.Base).parent_path()))
        if (e.is_regular_file())
            fs::copy_file(e.path(), dir / e.path().filename());
    const std::string base = (dir / "Archivio").string();
    {
        auto c = checks::LeggiColonnaRisultati(base, 0);
        auto pf = c->Mat_CA.PreFle(0);
        for (std::size_t s = 0; s < 3; ++s) {
            auto a = checks::TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s);
            a.DiamA1 = 12;
            a.NumFerriContInf = a.NumFerriContSup = a.NumFerriCD = 0;
            std::memcpy(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s, &a, 96);
        }
        checkdata::ImpostaNomeFileTmp(base);
        checks::TRisorseVerifica ris(t.E->Modello, base + ".calcolazione", 0, checks::TTipoFaseVerifica::FaseVerColonne);
        EXPECT_FALSE(checks::VerificaColonnaCAModello(*c, ris));
        c->FileWrite(0);
        checkdata::TColonna::FileChiudi();
        // Written as the check run writes it: stamped with the run's others.
        checkdata::RinnovaTimbroFamiglie(base, {checkdata::TFamigliaRecord::Pilastri});
    }
    wp = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Colonne, 0, base, t.E->Modello));
    ASSERT_NE(wp, nullptr);
    const int s = RigaFinestra(*wp, "Slv/Flessione Composta Deviata/Piede/S");
    ASSERT_GE(s, 0);
    ASSERT_EQ(wp->Righe().Righe[static_cast<std::size_t>(s)].Esito, 1);
    const auto* it = wp->Voce(s);
    EXPECT_EQ(it->background(0).color(), QColor(255, 0, 0));
    EXPECT_EQ(it->foreground(0).color(), QColor(Qt::white));
    EXPECT_TRUE(it->font(0).bold());
    // Its message in the strip, white on red.
    wp->show();
    wp->SelezionaRiga(s);
    EXPECT_TRUE(wp->PanelErrore->isVisible());
    EXPECT_FALSE(wp->LabelErrore->text().isEmpty());
    EXPECT_NE(wp->LabelErrore->styleSheet().indexOf("rgb(255,0,0)"), -1);
    // A plain row hides the strip.
    wp->SelezionaRiga(RigaFinestra(*wp, "Dati/Altezza [cm]"));
    EXPECT_FALSE(wp->PanelErrore->isVisible());
    // The span window marks its failed rows the same way.
    QTreeWidgetItem campione;
    MarcaRigaRisultato(&campione, 1);
    EXPECT_EQ(campione.background(0), it->background(0));
    EXPECT_EQ(campione.foreground(0), it->foreground(0));

    qobject_cast<QPushButton*>(wp->NextInspector1->itemWidget(
                                   wp->Voce(RigaFinestra(*wp, "Slv/Flessione Composta Deviata/Piede/Dominio")), 1))
        ->click();
    ASSERT_EQ(visti.size(), 2u);
    EXPECT_EQ(esito, "Punto esterno al dominio");
    EXPECT_EQ(visti[1].second, TGraficoDominio::ColorePunto());
    EXPECT_GT(casiFalliti, 0);
    EXPECT_GT(casiVisti, 2);
    MostraDominioRisultati = nullptr;
    wp->hide();
}

// The foot section's domain the column window opens: the slice at the axial
// force the record keeps, the record's moments as the demand point, and
// every vertex of the curve on the resistance of that section as the
// checker's own section routine finds it (factor 1 at each vertex).
TEST(FormRisultati, DominioDelPilastroDalMotoreDellaSezione)
{
    auto& t = EsempioFinestre();
    ASSERT_TRUE(t.E->Riuscito);
    DialoghiFinestre();
    const auto c = checks::LeggiColonnaRisultati(t.Base, 0);
    const auto pf = c->Mat_CA.PreFle(0);
    const std::size_t o = checkdata::TColonnaPreFleSLU::ValResSezTrave;
    // The record keeps the forces with tension positive.
    const double N = -pf.Get<float>(o + checks::MomRes::N), Mx = -pf.Get<float>(o + checks::MomRes::Mx) / 100.0,
                 My = -pf.Get<float>(o + checks::MomRes::My) / 100.0;
    checks::TDominioCA visto;
    MostraDominioRisultati = [&](TFormVisDominiCA& w) { visto = w.Grafico->Dominio(); };
    auto* wp = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Colonne, 0, t.Base, t.E->Modello));
    ASSERT_NE(wp, nullptr);
    auto* bt = qobject_cast<QPushButton*>(
        wp->NextInspector1->itemWidget(wp->Voce(RigaFinestra(*wp, "Slv/Flessione Composta Deviata/Piede/Dominio")), 1));
    ASSERT_NE(bt, nullptr);
    bt->click();
    MostraDominioRisultati = nullptr;
    wp->hide();
    ASSERT_FALSE(visto.DominioNM);
    EXPECT_NEAR(visto.N, N, 0.5);
    EXPECT_NEAR(visto.Domanda.X, Mx, 0.01);
    EXPECT_NEAR(visto.Domanda.Y, My, 0.01);
    EXPECT_FLOAT_EQ(static_cast<float>(visto.CoeffSic), pf.Get<float>(o + checks::MomRes::CoeffSic));
    const auto sez = checks::SezioneColonnaCAVerificata(t.E->Modello, *c, 0);
    ASSERT_GE(visto.Punti.size(), 10u);
    const std::size_t passo = visto.Punti.size() / 10;
    for (std::size_t i = 0; i < 10; ++i) {
        const auto& p = visto.Punti[i * passo];
        SCOPED_TRACE("vertice " + std::to_string(i * passo));
        quarnet::TRisultatoDeviata r;
        quarnet::Calcolo_Sez_FlexCompDev_2Mom_B(N, p.X * 100.0, p.Y * 100.0, sez.Materiali, sez.Sezione, r);
        ASSERT_EQ(r.Esito, quarnet::EsitoSezioneOk);
        EXPECT_NEAR(r.CoeffSic, 1.0, 0.01) << p.X << " " << p.Y;
    }
}

// A click on the section's picture opens the check sections on the section
// of the chosen tab, as "Sezioni" does; a window without them ignores it.
TEST(FormRisultati, ClicSulDisegnoApreLeSezioniDiVerifica)
{
    auto& t = EsempioFinestre();
    ASSERT_TRUE(t.E->Riuscito);
    DialoghiFinestre();
    auto* w = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Campate, 0, t.Base, t.E->Modello));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(static_cast<bool>(w->OnSezioniVerifica));
    const auto salvata = w->OnSezioniVerifica;
    std::vector<int> aperte;
    w->OnSezioniVerifica = [&](int numSez) { aperte.push_back(numSez); };
    auto clic = [&] {
        const QPointF p(w->Disegno->width() / 2.0, w->Disegno->height() / 2.0);
        QMouseEvent premi(QEvent::MouseButtonPress, p, w->Disegno->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent rilascia(QEvent::MouseButtonRelease, p, w->Disegno->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                             Qt::NoModifier);
        QApplication::sendEvent(w->Disegno, &premi);
        QApplication::sendEvent(w->Disegno, &rilascia);
    };
    w->TabSet1->setCurrentIndex(2);
    clic();
    w->TabSet1->setCurrentIndex(0);
    clic();
    EXPECT_EQ(aperte, (std::vector<int>{3, 1}));
    w->OnSezioniVerifica = nullptr;
    clic();
    EXPECT_EQ(aperte.size(), 2u);
    w->OnSezioniVerifica = salvata;
    w->hide();
}

TEST(FormRisultati, PilastroCompostoConLeSueAzioni)
{
    DialoghiFinestre();
    // An HEB 200 in 40 x 40 concrete with 4 Ø16: 1800 kN passes, 4200 kN buckles.
    checks::TSezioneComposta s;
    s.bc = s.hc = 400;
    s.h = 200, s.b = 200, s.tw = 9, s.tf = 15;
    s.Aa = 7808, s.Iax = 56.96e6, s.Iay = 20.03e6, s.Wpax = 642.5e3, s.Wpay = 305.8e3;
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
            s.Barre.push_back({sx * 160.0, sy * 160.0, 16});
    s.fy = 275, s.fsk = 450, s.fck = 25, s.Ecm = 22000 * std::pow(3.3, 0.3), s.L0 = 4000;
    auto c = std::make_unique<checkdata::TColonna>();
    c->Mater = checkdata::MatCA;
    c->Mat_CA.SezComp = true;
    c->Filo = 7;
    c->Piano = 1;
    c->Luce = 400;
    checks::SalvaRisultatiColonnaComposta(
        checks::VerificaColonnaComposta(s, {{1800e3, 120e6, 30e6, 150e3, 20e3}, {4200e3, 40e6, 10e6, 50e3, 10e3}}),
        *c);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_risultati_composta";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    checkdata::ImpostaNomeFileTmp(base);
    checkdata::TColonna::FileApri(true);
    c->FileWrite(0);
    checkdata::TColonna::FileChiudi();
    nubrel::TInputMovra m;
    auto* w = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Colonne, 0, base, m));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w, FinestraRisultati(TFinestraMembratura::ColonnaComposta));
    EXPECT_TRUE(w->windowTitle().endsWith(" - pilastro 1"));
    // The governing action's failed factor marked as failed rows are everywhere.
    const int g = RigaFinestra(*w, "Slv/Azione 2 (governa)/S");
    ASSERT_GE(g, 0);
    QTreeWidgetItem campione;
    MarcaRigaRisultato(&campione, 1);
    EXPECT_EQ(w->Voce(g)->background(0), campione.background(0));
    EXPECT_EQ(w->Voce(RigaFinestra(*w, "Sezione/NplRd [daN]"))->text(1), "450432");
    // The governing action had its bending not evaluated (compression
    // fails): the group's least factor is the least evaluated one.
    const int az = RigaFinestra(*w, "Slv/Azione 2 (governa)");
    ASSERT_GE(az, 0);
    EXPECT_FALSE(w->Voce(az)->text(1).contains("0.00")) << w->Voce(az)->text(1).toStdString();
    // A record holding results without the input they came from has no
    // section to draw, and says why.
    EXPECT_TRUE(w->Disegno->Vuota());
    EXPECT_FALSE(w->Disegno->Didascalia().isEmpty());
    w->hide();
}

// A composite column whose only action has no shear along x and no
// bending about y (1800 kN, 120 kNm about x, 20 kN along y): the window
// shows those two checks "Non sollecitato" with no mark, never a passed
// "-", and the checks the action does load keep their passed marks.
// MOVRA_GRAB_RISULTATI=<folder>: the window saved there to be looked at.
TEST(FormRisultati, PilastroCompostoSenzaTaglioX)
{
    DialoghiFinestre();
    checks::TSezioneComposta s;
    s.bc = s.hc = 400;
    s.h = 200, s.b = 200, s.tw = 9, s.tf = 15;
    s.Aa = 7808, s.Iax = 56.96e6, s.Iay = 20.03e6, s.Wpax = 642.5e3, s.Wpay = 305.8e3;
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
            s.Barre.push_back({sx * 160.0, sy * 160.0, 16});
    s.fy = 275, s.fsk = 450, s.fck = 25, s.Ecm = 22000 * std::pow(3.3, 0.3), s.L0 = 4000;
    auto c = std::make_unique<checkdata::TColonna>();
    c->Mater = checkdata::MatCA;
    c->Mat_CA.SezComp = true;
    c->Filo = 7;
    c->Piano = 1;
    c->Luce = 400;
    checks::SalvaRisultatiColonnaComposta(checks::VerificaColonnaComposta(s, {{1800e3, 120e6, 0, 0, 20e3}}), *c);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_risultati_composta_senza_taglio";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    checkdata::ImpostaNomeFileTmp(base);
    checkdata::TColonna::FileApri(true);
    c->FileWrite(0);
    checkdata::TColonna::FileChiudi();
    nubrel::TInputMovra m;
    auto* w = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Colonne, 0, base, m));
    ASSERT_NE(w, nullptr);
    // A passed row carries the passed icon; a row without a mark none.
    const std::string a = "Slv/Azione 1 (governa)/";
    for (const char* nome : {"S taglio x", "S flessione y"}) {
        const int i = RigaFinestra(*w, a + nome);
        ASSERT_GE(i, 0) << nome;
        EXPECT_EQ(w->Voce(i)->text(1), "Non sollecitato") << nome;
        EXPECT_TRUE(w->Voce(i)->icon(0).isNull()) << nome;
    }
    for (const char* nome : {"S taglio y", "S flessione x", "S compressione"}) {
        const int i = RigaFinestra(*w, a + nome);
        ASSERT_GE(i, 0) << nome;
        EXPECT_FALSE(w->Voce(i)->icon(0).isNull()) << nome;
        EXPECT_NE(w->Voce(i)->text(1), "-") << nome;
    }
    if (const char* d = std::getenv("MOVRA_GRAB_RISULTATI")) {
        w->Voce(RigaFinestra(*w, "Slv/Azione 1 (governa)"))->setExpanded(true);
        w->resize(1100, 760);
        w->grab().save(QString::fromStdString((fs::path(d) / "composta_senza_taglio.png").string()));
    }
    w->hide();
}

// The bars of a composite column edited in its window: a filled CHS 219.1 x 8
// (S355, C30/37, L0 3.5 m) without bars; 2 bars refused with the reason and
// "Verifica" held back; 6 Ø16 at 4 cm from the tube's inner face taken,
// checked and saved: the record keeps them and Npl,Rd grows by
// As·(fsd − fcd) = 1 206.37 · (391.30 − 20) N, 2 441.72 → 2 889.65 kN
// (tests/checks/riferimenti/composte_tipologie.py, EN 1994-1-1 (6.30)).
TEST(FormRisultati, PilastroCompostoArmatureModificate)
{
    auto& dlg = DialoghiFinestre();
    vantor2::TSezione t;
    t.Forma = 'K';
    t.Nome = "CHS 219.1x8";
    t.D[1] = 21.91f;
    const auto k = checks::SezioneTipologiaComposta(t);
    checkdata::TDatiColonnaMista d;
    d.Nome = "7 - Piano 1";
    d.SezioneComposta = true;
    d.Acciaio.fy = 355, d.Acciaio.fu = 510;
    d.Barre = checkdata::Def_BarraM(1.15f, 450, 540);
    d.Cls.fck = 30, d.Cls.fcd = 17, d.Cls.Ecm = static_cast<float>(22000 * std::pow(3.8, 0.3)), d.Cls.GammaC = 1.5f;
    d.TipoComposta = static_cast<uint8_t>(k.Tipo);
    d.Tubo = k.Tubo;
    d.LuceCm = 350;
    d.ValoriSezione = {21.91f, 0, 0, 0, 0};
    auto testa = std::make_unique<checkdata::TSezVerAste>(), piede = std::make_unique<checkdata::TSezVerAste>();
    for (auto* b : {&testa->DiagSlu.Min, &testa->DiagSlu.Max}) {
        b->Valori[0][3] = -1e5f;  // 1 000 kN
        b->Valori[0][6] = 5000;   // 50 kN·m
    }
    auto g = std::make_unique<quarnet::TGRUFO>();
    checkdata::PreparaVerificaColonnaMista(d, *testa, 1, *piede, 1, nullptr, nullptr, *g);
    auto c = std::make_unique<checkdata::TColonna>();
    c->Mater = checkdata::MatCA;
    c->Mat_CA.SezComp = true;
    c->Filo = 7, c->Piano = 1, c->Luce = 350;
    using K = checkdata::TColonna_Mat_CA;
    std::memcpy(c->Mat_CA.Dati.data() + K::DatInp, g->data(), quarnet::TGRUFO::Dimensione);
    {
        checks::TSezioneComposta s;
        std::vector<checks::TAzioneComposta> az;
        checks::SezioneCompostaDaRecord(*g, s, az);
        checks::SalvaRisultatiColonnaComposta(checks::VerificaColonnaComposta(s, az), *c);
    }
    const float npl0 = c->Mat_CA.V().Get<float>(K::CAR);
    EXPECT_NEAR(npl0 / 100.0, 2441.72, 0.5);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_risultati_composta_ferri";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    checkdata::ImpostaNomeFileTmp(base);
    checkdata::TColonna::FileApri(true);
    c->FileWrite(0);
    checkdata::TColonna::FileChiudi();
    nubrel::TInputMovra m;
    auto* w = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Colonne, 0, base, m));
    ASSERT_NE(w, nullptr);
    // The section drawn: the tube's wall in steel, its core over it, no bars.
    ASSERT_TRUE(w->Disegno->isVisibleTo(w));
    ASSERT_FALSE(w->Disegno->Vuota()) << w->Disegno->Didascalia().toStdString();
    EXPECT_EQ(w->Disegno->Acciaio(), (std::vector<bool>{true, false}));
    EXPECT_EQ(w->Disegno->Sezione().NumFerri(), 0);
    EXPECT_EQ(w->Disegno->Didascalia(), "senza barre");
    auto* e = w->EditorFerriComposta;
    ASSERT_TRUE(e->isVisibleTo(w));
    EXPECT_EQ(e->Numero->value(), 0);
    EXPECT_FALSE(e->Diametro->isEnabled());
    e->Numero->setValue(2);
    EXPECT_TRUE(w->PanelErrore->isVisibleTo(w));
    EXPECT_TRUE(w->LabelErrore->text().contains("Numero di barre 2 non valido")) << w->LabelErrore->text().toStdString();
    EXPECT_FALSE(w->Bt_Verifica->isEnabled());
    e->Numero->setValue(6);
    e->Diametro->setValue(16);
    e->Copriferro->setValue(4);
    EXPECT_TRUE(w->Bt_Verifica->isEnabled());
    EXPECT_TRUE(w->LabelErrore->text().contains("premere \"Verifica\""));
    dlg.risposte = {vantor::TRisposta::Si};
    w->Bt_Verifica->click();
    EXPECT_TRUE(dlg.HaMostrato("Salvare il nuovo risultato"));
    // Saved: the record read back keeps the bars and their resistance.
    auto r = checks::LeggiColonnaRisultati(base, 0, &m);
    const auto f = checks::FerriColonnaComposta(*r);
    EXPECT_EQ(f, (checks::TFerriColonnaComposta{6, 16, 4.0f}));
    EXPECT_NEAR(r->Mat_CA.V().Get<float>(K::CAR) / 100.0, 2889.65, 0.5);
    // The window shows them again, as saved.
    EXPECT_EQ(w->EditorFerriComposta->Numero->value(), 6);
    EXPECT_FALSE(w->windowTitle().contains("non salvata"));
    // and draws them: 6 Ø16 round the core, their centres 4 cm in from the
    // tube's inner face (radius 10.155 − 4 = 6.155 cm).
    EXPECT_EQ(w->Disegno->Sezione().NumFerri(), 6);
    EXPECT_EQ(w->Disegno->Didascalia(), "6Ø16");
    for (const auto& b : w->Disegno->Sezione().Ferri)
        EXPECT_NEAR(std::hypot(b.X, b.Y), 6.155, 1e-3);
    // in red, not in the first diameter's green of a concrete section: the
    // picture holds red discs and no green at all.
    EXPECT_EQ(w->Disegno->ColoreFerro(16), QColor(255, 0, 0));
    {
        w->Disegno->resize(300, 320);
        const QImage img = w->Disegno->grab().toImage();
        int rosso = 0, verde = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                rosso += c == QColor(255, 0, 0);
                verde += c == QColor(0, 128, 0);
            }
        // Six discs of radius 0.8 cm at the drawing's scale, some pixels each.
        EXPECT_GT(rosso, 6 * 20);
        EXPECT_EQ(verde, 0);
    }
    // The same bars left out of the resistance: the box asks for a new
    // check, the record keeps the choice and the resistance drops.
    ASSERT_TRUE(e->NonConsiderate->isEnabled());
    EXPECT_FALSE(e->NonConsiderate->isChecked());
    e->NonConsiderate->setChecked(true);
    EXPECT_TRUE(w->Bt_Verifica->isEnabled());
    dlg.risposte = {vantor::TRisposta::Si};
    w->Bt_Verifica->click();
    r = checks::LeggiColonnaRisultati(base, 0, &m);
    EXPECT_EQ(checks::FerriColonnaComposta(*r), (checks::TFerriColonnaComposta{6, 16, 4.0f, true}));
    EXPECT_LT(r->Mat_CA.V().Get<float>(K::CAR) / 100.0, 2889.65 - 100);
    EXPECT_TRUE(w->EditorFerriComposta->NonConsiderate->isChecked());
    w->hide();
    fs::remove_all(dir);
}

TEST(FormRisultati, SenzaFinestraOConRecordGuastoUnMessaggio)
{
    auto& t = EsempioFinestre();
    ASSERT_TRUE(t.E->Riuscito);
    struct {
        F famiglia;
        const char* testo;
    } casi[] = {{F::Balconi, "dei balconi"}, {F::Plinti, "dei plinti"}, {F::Tamponamenti, "dei tamponamenti"}};
    for (const auto& c : casi) {
        auto& d = DialoghiFinestre();
        EXPECT_EQ(MostraRisultatiElemento(c.famiglia, 0, t.Base, t.E->Modello), nullptr);
        EXPECT_TRUE(d.HaMostrato(c.testo)) << c.testo;
    }
    auto& d = DialoghiFinestre();
    EXPECT_EQ(MostraRisultatiElemento(F::Colonne, 5000, t.Base, t.E->Modello), nullptr);
    EXPECT_TRUE(d.HaMostrato("assente dai risultati"));

    // A column file cut short: the family's message, no window, the file
    // untouched.
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_risultati_guasto";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    const std::string suff = checkdata::FileColonne().Suffisso();
    auto dati = vantor::CaricaFile(t.Base + suff);
    dati.resize(static_cast<std::size_t>(checkdata::TFileRisultati::DimIntestazione) + 700);
    std::ofstream(base + suff, std::ios::binary).write(reinterpret_cast<const char*>(dati.data()),
                                                      static_cast<std::streamsize>(dati.size()));
    auto& d2 = DialoghiFinestre();
    EXPECT_EQ(MostraRisultatiElemento(F::Colonne, 0, base, t.E->Modello), nullptr);
    EXPECT_TRUE(d2.HaMostrato(
        "Risultati delle verifiche dei pilastri non validi per questo modello: eseguire di nuovo le verifiche."));
    EXPECT_EQ(fs::file_size(base + suff), dati.size());
}

TEST(FormRisultati, PareteInMuraturaUnaSchedaPerMaschio)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "form_risultati_muratura",
                                  [](nubrel::TInputMovra& m) { nubrel::CreaEdificioMuratura(m); });
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    {
        checks::TMotoreVerifiche mv(e.Modello, e.Base, e.Base + ".calcolazione");
        mv.Esegui(false);
    }
    DialoghiFinestre();
    auto* w = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Pareti, 0, e.Base, e.Modello));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Parete in muratura - parete 1");
    // The walls' window: without the concrete wall's piece tabs.
    auto* wp = qobject_cast<TFormVisualizzaRisultatiPareteRegolareCA*>(w);
    ASSERT_NE(wp, nullptr);
    EXPECT_TRUE(wp->TC_Maschio->isHidden());
    const auto p = checks::LeggiPareteRisultati(e.Base, 0);
    ASSERT_GT(p->NumPezzi, 0);
    ASSERT_EQ(w->TabSet1->count(), p->NumPezzi);
    EXPECT_EQ(w->TabSet1->tabText(0), "Maschio 1");
    // A row inside the last pier's group selects its tab.
    const std::string ultimo = "Maschio " + std::to_string(p->NumPezzi);
    const int riga = w->Righe().Percorso(ultimo + "/Slv/Presso-Flessione/Superiore/S");
    ASSERT_GE(riga, 0);
    w->SelezionaRiga(riga);
    EXPECT_EQ(w->TabSet1->currentIndex(), p->NumPezzi - 1);
    EXPECT_TRUE(DialoghiFinestre().mostrati.empty());
    // Beside the rows the chosen pier in plan: its length as the checker
    // took it by the wall's thickness, no bars (the pane was empty).
    for (int j = 1; j <= p->NumPezzi; ++j) {
        w->TabSet1->setCurrentIndex(j - 1);
        ASSERT_FALSE(w->Disegno->isHidden());
        ASSERT_FALSE(w->Disegno->Vuota()) << w->Disegno->Didascalia().toStdString();
        const auto& s = w->Disegno->Sezione();
        ASSERT_EQ(s.Poligoni.size(), 1u);
        EXPECT_TRUE(s.Ferri.empty());
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const auto& q : s.Poligoni[0].Vertici)
            x0 = std::min<double>(x0, q.X), x1 = std::max<double>(x1, q.X), y0 = std::min<double>(y0, q.Y),
            y1 = std::max<double>(y1, q.Y);
        EXPECT_NEAR(x1 - x0, p->Luci.Get<float>(4 * static_cast<std::size_t>(j - 1)), 1e-3);
        EXPECT_NEAR(y1 - y0, p->Spess, 1e-3);
        EXPECT_EQ(w->Disegno->Didascalia(), "Maschio " + QString::number(j) + ": muratura");
    }
    EXPECT_THROW(SezioneMaschioMuratura(*p, p->NumPezzi + 1), std::exception);
    // "Verifica" through the masonry checker; "No" leaves ".Pareti" as it was.
    ASSERT_TRUE(w->Bt_Verifica->isVisibleTo(w));
    const auto prima = vantor::CaricaFile(e.Base + ".Pareti");
    auto& dlg = DialoghiFinestre();
    dlg.risposte = {vantor::TRisposta::No};
    w->Bt_Verifica->click();
    ASSERT_EQ(dlg.mostrati.size(), 1u);
    EXPECT_EQ(dlg.mostrati[0].tipo, vantor::TTipoMessaggio::Domanda);
    EXPECT_NE(dlg.mostrati[0].testo.find("Parete 1 verificato di nuovo"), std::string::npos) << dlg.mostrati[0].testo;
    EXPECT_EQ(w->windowTitle(), "Parete in muratura - parete 1 (nuova verifica non salvata)");
    EXPECT_EQ(w->TabSet1->count(), p->NumPezzi);
    EXPECT_TRUE(vantor::CaricaFile(e.Base + ".Pareti") == prima);
    w->hide();
}

// The failed mark of a row as drawn: red background, white bold text.
static bool RigaMarcataFallita(QTreeWidgetItem* it)
{
    return it && it->background(0).color() == QColor(255, 0, 0) && it->foreground(0).color() == QColor(Qt::white) &&
           it->font(0).bold();
}

TEST(FormRisultati, StrisciaENodoDellEsempio)
{
    auto& t = EsempioFinestre();
    ASSERT_TRUE(t.E->Riuscito);
    DialoghiFinestre();
    QWidget ospite;
    ospite.resize(800, 600);
    ospite.show();
    auto* ws = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Solai, 0, t.Base, t.E->Modello, &ospite));
    ASSERT_NE(ws, nullptr);
    EXPECT_EQ(ws->windowTitle(), "Solaio a Trave Continua - striscia 1");
    const auto st = checks::LeggiStrisciaRisultati(t.Base, 0);
    ASSERT_GT(st.Record->NAste, 0);
    // Its floor type by number and name, as the model names it.
    const std::string nomeTipo = t.E->Modello.DatiGenModello.getNomeSolaio(st.Record->NumMaterSolaio);
    ASSERT_FALSE(nomeTipo.empty());
    const int tipologia = RigaFinestra(*ws, "Dati/Tipologia");
    ASSERT_GE(tipologia, 0);
    EXPECT_EQ(ws->Righe().Righe[static_cast<std::size_t>(tipologia)].Valore,
              std::to_string(st.Record->NumMaterSolaio) + " - " + nomeTipo);
    // Each span under its caption the fixed lines of the floor panel it
    // crosses: the middle of the span, between its two supports' points,
    // lies inside the outline those lines draw.
    int conFili = 0;
    const int imen = st.Record->sbalzi[1].Esiste ? 1 : 0;
    for (int k = 1; k <= st.Record->NAste; ++k) {
        const std::string campata = ws->Righe().Sezioni[static_cast<std::size_t>(k - 1)];
        if (campata.rfind("Campata ", 0) != 0)
            continue;
        SCOPED_TRACE(campata);
        const int g = RigaFinestra(*ws, campata);
        const int f = RigaFinestra(*ws, campata + "/Fili");
        ASSERT_GE(f, 0);
        // The span's first rows: its floor panel's number, then its lines.
        const int mg = RigaFinestra(*ws, campata + "/Maglia");
        ASSERT_GE(mg, 0);
        EXPECT_EQ(ws->Righe().Figli(g)[0], mg);
        EXPECT_EQ(ws->Righe().Figli(g)[1], f);
        EXPECT_EQ(ws->Righe().Righe[static_cast<std::size_t>(mg)].Valore,
                  std::to_string(st.Record->appoggi[k - imen].Filo));
        EXPECT_EQ(ws->Righe().SezioneRiga(f), k);
        QPolygonF contorno;
        for (const QString& x : QString::fromStdString(ws->Righe().Righe[static_cast<std::size_t>(f)].Valore).split(", ")) {
            const auto filo = t.E->Modello.FiliFissi.getFilo(x.toInt());
            contorno << QPointF(filo.X, filo.Y);
        }
        ASSERT_GE(contorno.size(), 3);
        const auto& a = st.Record->appoggi[k - imen];
        const auto& b = st.Record->appoggi[k - imen + 1];
        EXPECT_TRUE(contorno.containsPoint(QPointF((a.X + b.X) / 2, (a.Y + b.Y) / 2), Qt::OddEvenFill))
            << a.X << "," << a.Y << " " << b.X << "," << b.Y;
        ++conFili;
    }
    EXPECT_GT(conFili, 0);
    fs::create_directories(fs::path(MOVRA_TEST_TMP) / "righe_riviste");
    ws->grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "righe_riviste" / "striscia_fili.png").string()));
    EXPECT_EQ(ws->TabSet1->count(), st.Record->NAste);
    // A row of the last member selects its tab.
    const std::string ultima = ws->TabSet1->tabText(st.Record->NAste - 1).toStdString();
    ws->SelezionaRiga(RigaFinestra(*ws, ultima + "/Slv/Taglio/Mezzeria/S"));
    EXPECT_EQ(ws->TabSet1->currentIndex(), st.Record->NAste - 1);
    // Its members' tabs have no picture: they stand over the rows, and no
    // empty pane beside them; a column's tabs stay over its section.
    EXPECT_EQ(ws->TabSet1->parentWidget(), ws);
    EXPECT_TRUE(ws->TabSet1->isVisibleTo(ws));
    EXPECT_FALSE(ws->Disegno->isVisibleTo(ws));
    // Each member's row carries the checker's mark.
    for (int k = 1; k <= st.Record->NAste; ++k) {
        const int g = RigaFinestra(*ws, ws->TabSet1->tabText(k - 1).toStdString());
        ASSERT_GE(g, 0);
        EXPECT_EQ(RigaMarcataFallita(ws->Voce(g)), !st.Record->EsitiCamp[k]) << k;
    }

    auto& dlg = DialoghiFinestre();
    auto* wn = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::NodiStru, 0, t.Base, t.E->Modello, &ospite));
    ASSERT_NE(wn, nullptr) << (dlg.mostrati.empty() ? "" : dlg.mostrati.back().testo);
    EXPECT_NE(wn, ws);
    EXPECT_TRUE(wn->isVisible());
    EXPECT_FALSE(ws->isVisible());
    EXPECT_EQ(wn->windowTitle(), "Nodo Strutturale - nodo 1");
    const auto n = checks::LeggiNodoStruRisultati(t.Base, 0);
    EXPECT_NEAR(std::stod(wn->Voce(RigaFinestra(*wn, "Dati/Lx [cm]"))->text(1).toStdString()), n->xy_width, 0.005);
    // A failed row of the joint is drawn as in the span's window, and shows
    // its message in the strip.
    auto righe = wn->Righe();
    righe.Righe[static_cast<std::size_t>(RigaFinestra(*wn, "Dati/Filo"))].Esito = 1;
    righe.Righe[static_cast<std::size_t>(RigaFinestra(*wn, "Dati/Filo"))].Messaggio = "Prova";
    wn->Mostra(righe);
    const int filo = RigaFinestra(*wn, "Dati/Filo");
    EXPECT_TRUE(RigaMarcataFallita(wn->Voce(filo)));
    wn->SelezionaRiga(filo);
    EXPECT_FALSE(wn->PanelErrore->isHidden());
    EXPECT_EQ(wn->LabelErrore->text(), "Prova");
    EXPECT_TRUE(DialoghiFinestre().mostrati.empty());
    // Under the Eurocodes' high ductility the joint's column bars through
    // it: a shortfall marks its row and says why (a look at it in the test
    // folder, nodo_alta_duttilita.png).
    {
        // The example's interior joint of storey 1, fixed line 5.
        auto rec = *checks::LeggiNodoStruRisultati(t.Base, 13);
        ASSERT_TRUE(rec.Confinamento_Slu.Eseguita);
        rec.EsitoVerifica = checkdata::EV_KO;
        rec.Confinamento_Slu.Eseguita = true;
        rec.Confinamento_Slu.Arm.SigNt_Y = 0.44f;
        rec.Confinamento_Slu.Arm.CodeSnt_Y = checks::ErroreNodoTrazione;
        checks::TNormaRisultati ec;
        ec.Normativa = vantor::TNormativa::Eurocodici, ec.ClasseDuttilita = 1;
        wn->Mostra(checks::RisultatiNodoStrutturale(rec, ec));
        const int v = RigaFinestra(*wn, "SLU/Verifica Nodo/Armatura/S vert.");
        ASSERT_GE(v, 0);
        EXPECT_EQ(wn->Voce(v)->text(1).toStdString(), "0.44");
        EXPECT_TRUE(RigaMarcataFallita(wn->Voce(v)));
        for (auto* it = wn->Voce(v); it; it = it->parent())
            it->setExpanded(true);
        wn->SelezionaRiga(v);
        EXPECT_EQ(wn->LabelErrore->text().toStdString(), checks::TestoBarreVerticaliNodo);
        const auto png = fs::path(MOVRA_TEST_TMP) / "nodo_alta_duttilita.png";
        fs::create_directories(png.parent_path());
        EXPECT_TRUE(wn->grab().save(QString::fromStdString(png.string())));
    }

    // A strip whose results block is gone: a message, no window.
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_risultati_striscia";
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy_file(t.Base + ".SolaiTC", dir / "Archivio.SolaiTC");
    auto& d = DialoghiFinestre();
    EXPECT_EQ(MostraRisultatiElemento(F::Solai, 0, (dir / "Archivio").string(), t.E->Modello), nullptr);
    EXPECT_TRUE(d.HaMostrato("danneggiato"));
}

namespace {

// The example of walls on a raft, calculated and checked once.
esempio_test::TEsempioCalcolato& EsempioParetiFinestre()
{
    static std::unique_ptr<esempio_test::TEsempioCalcolato> e;
    if (!e) {
        e = esempio_test::EsempioCondiviso("form_risultati_pareti_esempio", true);
        if (!e->Riuscito)
            return *e;
        checkdata::ImpostaNomeFileTmp(e->Base);
        checks::GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
        checks::TMotoreVerifiche mv(e->Modello, e->Base, e->Base + ".calcolazione");
        mv.NumThread = 2;
        mv.Esegui(false);
    }
    return *e;
}

} // namespace

TEST(FormRisultati, PlateaDellEsempioPareti)
{
    auto* e = &EsempioParetiFinestre();
    ASSERT_TRUE(e->Riuscito);
    auto& dlg = DialoghiFinestre();
    auto* w = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Platee, 0, e->Base, e->Modello));
    ASSERT_NE(w, nullptr) << (dlg.mostrati.empty() ? "" : dlg.mostrati.back().testo);
    EXPECT_EQ(w->windowTitle(), "Platea C.A. - platea 1");
    EXPECT_EQ(w->parentWidget(), nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_GE(RigaFinestra(*w, "Armatura/Direzione X/Estr."), 0);
    EXPECT_GE(w->Righe().Cerca(RigaFinestra(*w, "Slv/Flessione/X"), "Msd [daNm/m]"), 0);
    // The zone round the governing column, its groups open, the rest closed:
    // a look at it in the test folder (platea_zona_critica.png).
    const int zona = RigaFinestra(*w, "Zona critica");
    ASSERT_GE(zona, 0);
    w->resize(760, 900);
    w->NextInspector1->collapseAll();
    w->Voce(zona)->setExpanded(true);
    for (const char* g : {"Zona critica/Slv", "Zona critica/Slv/Flessione", "Zona critica/Slv/Punzonamento",
                          "Zona critica/Slv/Taglio", "Zona critica/Slv/Flessione/X", "Zona critica/Slv/Flessione/Y"})
        if (auto* v = w->Voce(w->Righe().Percorso(g)))
            v->setExpanded(true);
    QApplication::processEvents();
    const auto png = fs::path(MOVRA_TEST_TMP) / "platea_zona_critica.png";
    fs::create_directories(png.parent_path());
    EXPECT_TRUE(w->grab().save(QString::fromStdString(png.string())));
    w->hide();
}

namespace {

QTreeWidgetItem* VoceFinestra(const TFormRisultatiElemento& w, const std::string& percorso)
{
    return w.Voce(w.Righe().Percorso(percorso));
}

} // namespace

// A direct plinth under a column, a balcony of the framed example and an
// infill record: each opens its own window docked in the host, values with
// their units as the rows hold them, the infill's failed piece marked as a
// failed row is everywhere and its message in the strip.
TEST(FormRisultati, PlintoBalconeETamponamento)
{
    auto& t = EsempioFinestre();
    ASSERT_TRUE(t.E->Riuscito);
    DialoghiFinestre();
    QWidget ospite;
    ospite.resize(800, 600);
    ospite.show();

    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "form_risultati_plinto", esempi_risultati::CreaPlinto);
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    {
        checks::TMotoreVerifiche mv(e.Modello, e.Base, e.Base + ".calcolazione");
        mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerPlinti, false);
    }
    auto& d0 = DialoghiFinestre();
    auto* wp = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Plinti, 0, e.Base, e.Modello, &ospite));
    ASSERT_NE(wp, nullptr) << (d0.mostrati.empty() ? "" : d0.mostrati.back().testo);
    EXPECT_EQ(wp->windowTitle(), "Plinto - plinto 1");
    EXPECT_TRUE(wp->isVisible());
    EXPECT_EQ(wp->NextInspector1->topLevelItem(0)->text(0), "Dati");
    const auto righe = checks::RisultatiPlinto(checks::LeggiPlintoRisultati(e.Base, 0),
                                               checks::NormaRisultatiModello(e.Modello),
                                               checks::OpzioniPlintoModello(e.Modello,
                                                                            checks::LeggiPlintoRisultati(e.Base, 0).Record));
    ASSERT_EQ(wp->Righe().Righe.size(), righe.Righe.size());
    const int pi = wp->Righe().Cerca(wp->Righe().Percorso("Dati"), "Pressione Terreno Slv [daN/cm²]");
    ASSERT_GE(pi, 0);
    auto* pr = wp->Voce(pi);
    ASSERT_NE(pr, nullptr);
    EXPECT_NEAR(pr->text(1).toDouble(), 3.70, 0.006);

    // The balcony on a copy of the framed example's folder.
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_risultati_balcone";
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& f : fs::directory_iterator(fs::path(t.Base).parent_path()))
        if (f.is_regular_file())
            fs::copy_file(f.path(), dir / f.path().filename());
    const std::string base = (dir / "Archivio").string();
    {
        checks::TRisorseVerifica r(t.E->Modello, base + ".calcolazione", 0,
                                   checks::TTipoFaseVerifica::FaseVerBalconi);
        esempi_risultati::ScriviBalcone(r, base);
    }
    auto* wb = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Balconi, 0, base, t.E->Modello, &ospite));
    ASSERT_NE(wb, nullptr);
    EXPECT_NE(wb, wp);
    EXPECT_EQ(wb->windowTitle(), "Balcone - balcone 1");
    EXPECT_TRUE(wb->isVisible());
    EXPECT_FALSE(wp->isVisible());
    EXPECT_NE(VoceFinestra(*wb, "Slv/Taglio/Estremo iniziale/Vsdxz [daN]"), nullptr);

    // The infill.
    const auto rec = esempi_risultati::RecordTamponamento();
    vantor::SalvaFileSicuro(base + ".Tamponamenti", rec.data(), rec.size());
    checkdata::RinnovaTimbroFamiglie(base, {checkdata::TFamigliaRecord::Tamponamenti});
    auto* wt = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Tamponamenti, 0, base, t.E->Modello,
                                                                             &ospite));
    ASSERT_NE(wt, nullptr);
    EXPECT_EQ(wt->windowTitle(), "Tamponamento - tamponamento 1");
    EXPECT_TRUE(RigaMarcataFallita(VoceFinestra(*wt, "Pannello n.2")));
    EXPECT_FALSE(RigaMarcataFallita(VoceFinestra(*wt, "Pannello n.1")));
    const int s2 = wt->Righe().Percorso("Pannello n.2/Sisma fuori piano/S");
    ASSERT_GE(s2, 0);
    EXPECT_TRUE(RigaMarcataFallita(wt->Voce(s2)));
    EXPECT_EQ(wt->Voce(s2)->text(1), "0.83");
    wt->SelezionaRiga(s2);
    EXPECT_FALSE(wt->PanelErrore->isHidden());
    EXPECT_EQ(wt->LabelErrore->text().toStdString(), wt->Righe().Righe[static_cast<std::size_t>(s2)].Messaggio);
    EXPECT_TRUE(DialoghiFinestre().mostrati.empty());
}

// A balcony load on a beam of the framed example, put in before the
// calculation: the run makes the balcony record and checks it, and its
// window opens on the run's own files (no stamp renewed by hand). The
// cantilever carries a uniform load, so its figures hold to statics: at the
// fixed end M = V·L/2, at mid length V/2 and M/4.
TEST(FormRisultati, BalconeDiUnCaricoVerificatoDallaCorsa)
{
    DialoghiFinestre();
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "form_risultati_balcone_corsa", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
        nubrel::TCarico c;
        c.Filo1 = 1, c.Filo2 = 4;
        c.Tipo = 3;
        c.LatoDx.Sporto1 = c.LatoDx.Sporto2 = 150;
        c.LatoDx.TipoSolaio = 1;
        c.LatoDx.G1 = 150, c.LatoDx.G2 = 200, c.LatoDx.Q = 400;
        m.InserisciCarico(c, 1);
    });
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    {
        checks::TMotoreVerifiche mv(e.Modello, e.Base, e.Base + ".calcolazione");
        mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerBalconi, false);
    }
    int trave = 0;
    for (int n = 1; n <= e.Modello.GestioneAste.numElementi(1) && !trave; ++n) {
        const auto a = e.Modello.GestioneAste.getAsta1(1, n);
        if (a.Filo1 == 1 && a.Filo2 == 4)
            trave = n;
    }
    ASSERT_GT(trave, 0);
    auto& d = DialoghiFinestre();
    auto* w = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Balconi, 0, e.Base, e.Modello));
    ASSERT_NE(w, nullptr) << (d.mostrati.empty() ? "" : d.mostrati.back().testo);
    EXPECT_TRUE(d.mostrati.empty());
    EXPECT_EQ(w->windowTitle(), "Balcone - balcone 1");
    ASSERT_NE(VoceFinestra(*w, "Dati/Balcone Trave"), nullptr);
    EXPECT_EQ(VoceFinestra(*w, "Dati/Balcone Trave")->text(1).toStdString(), std::to_string(trave));
    EXPECT_EQ(VoceFinestra(*w, "Dati/Impalcato")->text(1), "1");
    // The fixed lines of the beam it stands out from.
    ASSERT_NE(VoceFinestra(*w, "Dati/Fili"), nullptr);
    EXPECT_EQ(VoceFinestra(*w, "Dati/Fili")->text(1), "1, 4");
    auto valore = [&](const std::string& percorso) {
        auto* v = VoceFinestra(*w, percorso);
        EXPECT_NE(v, nullptr) << percorso;
        return v ? v->text(1).toDouble() : 0.0;
    };
    const double vFin = valore("Slv/Taglio/Estremo finale/Vsdxz [daN]");
    const double vMez = valore("Slv/Taglio/Mezzeria/Vsdxz [daN]");
    const double mFin = valore("Slv/Presso-Tenso-Flessione/Estremo finale/MsdXZ [daNm]");
    const double mMez = valore("Slv/Presso-Tenso-Flessione/Mezzeria/MsdXZ [daNm]");
    ASSERT_GT(vFin, 0.0);
    // daNm from daN over the 1.5 m cantilever (riferimenti/balcone_statica.py).
    EXPECT_NEAR(std::fabs(mFin), 0.75 * vFin, 0.02);
    EXPECT_NEAR(vMez, 0.5 * vFin, 0.01);
    EXPECT_NEAR(mMez, 0.25 * mFin, 0.01);
    // The rows are those of the records the run wrote, and the fixed lines
    // the model gives.
    const auto righe = checks::RisultatiBalcone(checks::LeggiBalconeRisultati(e.Base, 0, &e.Modello),
                                                checks::NormaRisultatiModello(e.Modello));
    EXPECT_EQ(w->Righe().Righe.size(), righe.Righe.size() + 1);
    w->resize(520, 760);
    QApplication::processEvents();
    fs::create_directories(fs::path(MOVRA_TEST_TMP) / "righe_riviste");
    EXPECT_TRUE(w->grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "righe_riviste" / "balcone_corsa.png").string())));
    w->hide();
}

// A floor strip with a cantilever at each end: the framed example's
// storey 1 strip across the bays 1-2, 4-5, 7-8, its end loads given a
// 150 cm overhang on their outer side before the calculation. Each
// cantilever's tab shows the beam it stands out from (by the member number
// the balconies' window gives it) and that beam's two fixed lines; the
// spans keep the fixed lines of their floor panel.
TEST(FormRisultati, StrisciaConSbalziLaTraveEIFili)
{
    DialoghiFinestre();
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "form_risultati_striscia_sbalzi", [](nubrel::TInputMovra& m) {
        nubrel::CreaEdificioEsempio(m);
        for (int n = 1; n <= m.Carichi.numElementi(1); ++n) {
            auto c = m.Carichi.getCarico(n, 1);
            const bool inizio = c.Filo1 == 1 && c.Filo2 == 2, fine = c.Filo1 == 7 && c.Filo2 == 8;
            if (!inizio && !fine)
                continue;
            // The side without a floor panel: behind the strip's start
            // (no span on the left), past its end (none on the right).
            auto& l = inizio ? c.LatoSx : c.LatoDx;
            l.Sporto1 = l.Sporto2 = 150;
            l.TipoSolaio = 1;
            l.G1 = 250, l.G2 = 150, l.Q = 400;
            m.Carichi.Sostituisci(1, n, c, 0, true);
        }
    });
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    {
        checks::TMotoreVerifiche mv(e.Modello, e.Base, e.Base + ".calcolazione");
        mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerSolai, false);
    }
    // The strip of storey 1 with both cantilevers.
    int indice = -1;
    std::shared_ptr<checkdata::TSolaiTraveContinua> rec;
    for (int i = 0; i < 40 && indice < 0; ++i) {
        try {
            const auto st = checks::LeggiStrisciaRisultati(e.Base, i);
            if (st.Record->Piano == 1 && st.Record->sbalzi[1].Esiste && st.Record->sbalzi[2].Esiste)
                indice = i, rec = st.Record;
        } catch (const std::exception&) {
            break;
        }
    }
    ASSERT_GE(indice, 0);
    ASSERT_EQ(rec->NAste, 4);
    // The members of storey 1 on the two outer beams.
    auto trave = [&](int f1, int f2) {
        for (int n = 1; n <= e.Modello.GestioneAste.numElementi(1); ++n) {
            const auto a = e.Modello.GestioneAste.getAsta1(1, n);
            if (a.TipoAsta == nubrel::TTipoAsta::Trave && a.Filo1 == f1 && a.Filo2 == f2)
                return n;
        }
        return 0;
    };
    ASSERT_GT(trave(1, 2), 0);
    ASSERT_GT(trave(7, 8), 0);
    auto& d = DialoghiFinestre();
    QWidget ospite;
    ospite.resize(900, 760);
    ospite.show();
    auto* w = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Solai, indice, e.Base, e.Modello, &ospite));
    ASSERT_NE(w, nullptr) << (d.mostrati.empty() ? "" : d.mostrati.back().testo);
    ASSERT_EQ(w->TabSet1->count(), 4);
    // Member -> its first rows, as the window shows them.
    struct TCaso {
        const char* membro;
        std::vector<std::pair<std::string, std::string>> righe;
    };
    const TCaso casi[] = {
        {"Men. SX", {{"Balcone Trave", std::to_string(trave(1, 2))}, {"Fili", "1, 2"}}},
        {"Campata 2", {{"Maglia", "1"}, {"Fili", "1, 2, 5, 4"}}},
        {"Campata 3", {{"Maglia", "3"}, {"Fili", "4, 5, 8, 7"}}},
        {"Men. DX", {{"Balcone Trave", std::to_string(trave(7, 8))}, {"Fili", "7, 8"}}},
    };
    for (int k = 0; k < 4; ++k) {
        const auto& c = casi[k];
        SCOPED_TRACE(c.membro);
        EXPECT_EQ(w->TabSet1->tabText(k).toStdString(), c.membro);
        const int g = RigaFinestra(*w, c.membro);
        ASSERT_GE(g, 0);
        const auto figli = w->Righe().Figli(g);
        ASSERT_GT(figli.size(), c.righe.size());
        for (std::size_t i = 0; i < c.righe.size(); ++i) {
            const auto& riga = w->Righe().Righe[static_cast<std::size_t>(figli[i])];
            EXPECT_EQ(riga.Didascalia, c.righe[i].first);
            EXPECT_EQ(riga.Valore, c.righe[i].second);
            EXPECT_EQ(w->Righe().SezioneRiga(figli[i]), k + 1);
            // As drawn: caption and value in the tree.
            auto* it = w->Voce(figli[i]);
            ASSERT_NE(it, nullptr);
            EXPECT_EQ(it->text(0).toStdString(), c.righe[i].first);
            EXPECT_EQ(it->text(1).toStdString(), c.righe[i].second);
        }
        // A cantilever crosses no floor panel.
        if (c.righe.front().first != "Maglia")
            EXPECT_LT(RigaFinestra(*w, std::string(c.membro) + "/Maglia"), 0);
    }
    // Each cantilever, 150 cm under a uniform load, holds to statics
    // (riferimenti/balcone_statica.py): at mid length M = V L / 4; its
    // fixed section stands at the face of the 30 cm beam, 1.35 m from the
    // tip, where the shear is 1.35 / 0.75 = 1.8 times that at mid length.
    auto valore = [&](const std::string& percorso) {
        auto* v = VoceFinestra(*w, percorso);
        EXPECT_NE(v, nullptr) << percorso;
        return v ? std::fabs(v->text(1).toDouble()) : 0.0;
    };
    ASSERT_EQ(e.Modello.EditorTipologie.Tipologia(e.Modello.GestioneAste.getAsta1(1, trave(1, 2)).Sezione).D[1], 30.0f);
    for (const auto& [membro, incastro] :
         {std::pair<std::string, std::string>{"Men. SX", "Estremo finale"}, {"Men. DX", "Estremo iniziale"}}) {
        SCOPED_TRACE(membro);
        const double vMez = valore(membro + "/Slv/Taglio/Mezzeria/Vsdxz [daN]");
        const double mMez = valore(membro + "/Slv/Flessione Composta/Mezzeria/MsdXZ [daNm]");
        ASSERT_GT(vMez, 0.0);
        EXPECT_NEAR(mMez, 0.375 * vMez, 0.02);
        EXPECT_NEAR(valore(membro + "/Slv/Taglio/" + incastro + "/Vsdxz [daN]"), 1.8 * vMez, 0.02);
    }
    // The least height asked of the floor: each member's clear span as the
    // check takes it, less half the 30 cm beam it rests on at each support
    // (never the 500 cm the record keeps for the beam's line): 150 - 15 =
    // 135 cm for a cantilever, 450 - 15 - 15 = 420 cm for a span, over 25.
    {
        const auto pref = checkdata::PreferenzeVerifiche();
        checkdata::PreferenzeVerifiche().Slu.Stc.ControllaHMin = true;
        auto* wg = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Solai, indice, e.Base, e.Modello, &ospite));
        checkdata::PreferenzeVerifiche() = pref;
        ASSERT_NE(wg, nullptr);
        const std::tuple<const char*, const char*, const char*> geometria[] = {
            {"Men. SX", "135.00", "5.40"}, {"Campata 2", "420.00", "16.80"},
            {"Campata 3", "420.00", "16.80"}, {"Men. DX", "135.00", "5.40"}};
        for (const auto& [membro, lc, hmin] : geometria) {
            SCOPED_TRACE(membro);
            const std::string g = std::string(membro) + "/Geometria/";
            ASSERT_NE(VoceFinestra(*wg, g + "Lc [cm]"), nullptr);
            EXPECT_EQ(VoceFinestra(*wg, g + "Lc [cm]")->text(1).toStdString(), lc);
            EXPECT_EQ(VoceFinestra(*wg, g + "H min [cm]")->text(1).toStdString(), hmin);
        }
        w = wg;
    }
    EXPECT_TRUE(d.mostrati.empty());
    w->TabSet1->setCurrentIndex(0);
    for (auto* it = w->Voce(RigaFinestra(*w, "Men. SX")); it; it = it->parent())
        it->setExpanded(true);
    QApplication::processEvents();
    fs::create_directories(fs::path(MOVRA_TEST_TMP) / "righe_riviste");
    EXPECT_TRUE(w->grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "righe_riviste" / "striscia_sbalzi.png").string())));
    w->hide();
}

// The steel and timber members of the framed example's top storey: each
// kind its own window, titled by kind, filled from the element's record,
// the steel ones with the drawing of their profile; an isolator its own.
TEST(FormRisultati, MembratureDiAcciaioELegno)
{
    DialoghiFinestre();
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "form_risultati_membrature", esempi_risultati::CreaAcciaioLegno);
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    {
        checks::TMotoreVerifiche mv(e.Modello, e.Base, e.Base + ".calcolazione");
        mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerColonne, false);
        mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerCampateElev, false);
    }
    QWidget ospite;
    ospite.resize(800, 600);
    ospite.show();
    std::set<QWidget*> finestre;
    std::set<std::string> titoli;
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TColonna::FileApri(false);
    const int64_t nc = checkdata::TColonna::FileSize();
    checkdata::TColonna::FileChiudi();
    for (int64_t k = 0; k < nc; ++k) {
        const auto c = checks::LeggiColonnaRisultati(e.Base, k);
        if (c->Mater != checkdata::MatAcciaio && c->Mater != checkdata::MatLegno)
            continue;
        auto* w = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Colonne, int(k), e.Base, e.Modello,
                                                                                &ospite));
        ASSERT_NE(w, nullptr);
        finestre.insert(w);
        titoli.insert(w->windowTitle().section(" - ", 0, 0).toStdString());
        EXPECT_EQ(w->Voce(w->Righe().Percorso("Dati/Testa"))->text(1).toStdString(),
                  "P=" + std::to_string(c->PNt) + " F=" + std::to_string(c->Nt));
        // A steel column draws its profile; a timber one has no picture.
        EXPECT_EQ(w->Disegno->isVisible(), c->Mater == checkdata::MatAcciaio);
    }
    checkdata::TCampata::FileApri(false);
    const int64_t ns = checkdata::TCampata::FileSize();
    checkdata::TCampata::FileChiudi();
    for (int64_t k = 0; k < ns; ++k) {
        const auto c = checks::LeggiCampataRisultati(e.Base, k);
        if (c->Mater != checkdata::MatAcciaio && c->Mater != checkdata::MatLegno)
            continue;
        auto* w = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Campate, int(k), e.Base, e.Modello,
                                                                                &ospite));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        finestre.insert(w);
        titoli.insert(w->windowTitle().section(" - ", 0, 0).toStdString());
    }
    EXPECT_EQ(finestre.size(), 4u);
    EXPECT_EQ(titoli, (std::set<std::string>{"Pilastro Legno", "Pilastro Metallico", "Trave Legno", "Trave Metallica"}));
    EXPECT_EQ(FinestraRisultati(TFinestraMembratura::TraveAcciaio)->windowTitle().section(" - ", 0, 0),
              "Trave Metallica");
    // A steel column piece that is an isolator opens the isolator's window.
    auto c = checks::LeggiColonnaRisultati(e.Base, 0);
    c->Mater = checkdata::MatAcciaio;
    c->Mat_ME.Isolatore = true;
    c->EsitoVerifica = checkdata::EV_OK;
    c->Mat_ME.InIso.NdmaxSLU = 85000;
    c->Mat_ME.OutIso.CoeffSicCarVSLU = 1.76f;
    checkdata::ImpostaNomeFileTmp(e.Base);
    c->FileWrite(0);
    checkdata::RinnovaTimbroFamiglie(e.Base, {checkdata::TFamigliaRecord::Pilastri});
    auto* wi = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Colonne, 0, e.Base, e.Modello, &ospite));
    ASSERT_NE(wi, nullptr);
    EXPECT_EQ(finestre.count(wi), 0u);
    EXPECT_EQ(wi->windowTitle(), "Isolatore sismico - pilastro 1");
    EXPECT_EQ(wi->Voce(wi->Righe().Percorso("Slc/Carico verticale/S"))->text(1), "1.76");
    EXPECT_TRUE(DialoghiFinestre().mostrati.empty());
}

namespace {

std::string ByteColonneFinestre(const std::string& base)
{
    checkdata::ImpostaNomeFileTmp(base);
    std::ifstream in(checkdata::NomeFileLavoro(checkdata::FileColonne().Suffisso()), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

// A column whose bars were edited (12 mm corner bars, not checked yet):
// "Verifica" checks it again and shows the failing figures at once; the
// result file changes only when the user answers "Sì".
TEST(FormRisultati, VerificaDiNuovoSalvaSoloSeConfermato)
{
    auto& t = EsempioFinestre();
    ASSERT_TRUE(t.E->Riuscito);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_risultati_riverifica";
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(fs::path(t.Base).parent_path()))
        if (e.is_regular_file())
            fs::copy_file(e.path(), dir / e.path().filename());
    const std::string base = (dir / "Archivio").string();
    {
        auto c = checks::LeggiColonnaRisultati(base, 0);
        auto pf = c->Mat_CA.PreFle(0);
        for (std::size_t s = 0; s < 3; ++s) {
            auto a = checks::TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s);
            a.DiamA1 = 12;
            a.NumFerriContInf = a.NumFerriContSup = a.NumFerriCD = 0;
            std::memcpy(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * s, &a, 96);
        }
        checkdata::ImpostaNomeFileTmp(base);
        c->FileWrite(0);
        checkdata::TColonna::FileChiudi();
        // Written as the check run writes it: stamped with the run's others.
        checkdata::RinnovaTimbroFamiglie(base, {checkdata::TFamigliaRecord::Pilastri});
    }
    const std::string modificato = ByteColonneFinestre(base);
    auto& dlg = DialoghiFinestre();
    // The caller that opened the window is told of a save, and only then.
    int salvate = 0;
    auto* w = qobject_cast<TFormRisultatiElemento*>(
        MostraRisultatiElemento(F::Colonne, 0, base, t.E->Modello, nullptr, [&salvate] { ++salvate; }));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Bt_Verifica->isVisibleTo(w));
    EXPECT_EQ(w->Bt_Verifica->text(), "Verifica");
    const int s = RigaFinestra(*w, "Slv/Flessione Composta Deviata/Piede/S");
    ASSERT_GE(s, 0);
    EXPECT_EQ(w->Righe().Righe[static_cast<std::size_t>(s)].Esito, 0);   // the stale figures still pass

    // "No": the new figures shown, nothing written.
    dlg.risposte = {vantor::TRisposta::No};
    w->Bt_Verifica->click();
    ASSERT_EQ(dlg.mostrati.size(), 1u);
    EXPECT_EQ(dlg.mostrati[0].tipo, vantor::TTipoMessaggio::Domanda);
    EXPECT_NE(dlg.mostrati[0].testo.find("Pilastro 1 verificato di nuovo: NON VERIFICATO"), std::string::npos)
        << dlg.mostrati[0].testo;
    EXPECT_EQ(w->windowTitle(), "Pilastro CA - pilastro 1 (nuova verifica non salvata)");
    const int s2 = RigaFinestra(*w, "Slv/Flessione Composta Deviata/Piede/S");
    ASSERT_GE(s2, 0);
    EXPECT_EQ(w->Righe().Righe[static_cast<std::size_t>(s2)].Esito, 1);
    EXPECT_EQ(ByteColonneFinestre(base), modificato);
    EXPECT_EQ(salvate, 0);
    // The closed groups tell their smallest factor.
    const int slv = RigaFinestra(*w, "Slv");
    ASSERT_GE(slv, 0);
    const int m = checks::CoeffMinimoFigli(w->Righe(), slv);
    ASSERT_GE(m, 0);
    EXPECT_EQ(w->Voce(slv)->text(1).toStdString(), "S min " + w->Righe().Righe[static_cast<std::size_t>(m)].Valore);
    EXPECT_LT(std::stod(w->Righe().Righe[static_cast<std::size_t>(m)].Valore), 1.0);

    // "Sì": the re-checked record in the file, the window's caption plain.
    dlg.mostrati.clear();
    dlg.risposte = {vantor::TRisposta::Si};
    w->Bt_Verifica->click();
    ASSERT_EQ(dlg.mostrati.size(), 1u);
    EXPECT_EQ(w->windowTitle(), "Pilastro CA - pilastro 1");
    EXPECT_NE(ByteColonneFinestre(base), modificato);
    EXPECT_EQ(salvate, 1);
    const auto letto = checks::LeggiColonnaRisultati(base, 0);
    EXPECT_EQ(letto->EsitoVerifica, checkdata::EV_KO);
    const auto r = checks::RisultatiColonnaCA(*letto, true);
    EXPECT_EQ(r.Righe[static_cast<std::size_t>(r.Percorso("Slv/Flessione Composta Deviata/Piede/S"))].Esito, 1);

    // Every family re-checks now, the joints too: their window shows the button.
    auto* wn = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::NodiStru, 0, t.Base, t.E->Modello));
    ASSERT_NE(wn, nullptr);
    EXPECT_TRUE(wn->Bt_Verifica->isVisibleTo(wn));
    // That opening gave no callback: a later save tells nobody.
    dlg.mostrati.clear();
    dlg.risposte = {vantor::TRisposta::Si};
    w->Bt_Verifica->click();
    ASSERT_EQ(dlg.mostrati.size(), 1u);
    EXPECT_EQ(salvate, 1);
    w->hide();
    wn->hide();
    checkdata::ImpostaNomeFileTmp(t.Base);
}

namespace {

// Opens every record of every family of a checked example through the
// dispatcher, as clicks on the elements do: each gives a window and no
// message; a family stops at its first absent element (or has no file).
// Returns the number of windows per family.
std::map<F, int> ApriOgniFamiglia(const std::string& base, const nubrel::TInputMovra& m)
{
    std::map<F, int> aperte;
    for (int fi = 0; fi < static_cast<int>(F::Nessuna); ++fi) {
        const F f = static_cast<F>(fi);
        for (int k = 0; k < 2000; ++k) {
            auto& dlg = DialoghiFinestre();
            QWidget* w = MostraRisultatiElemento(f, k, base, m);
            if (!w) {
                const std::string testo = dlg.mostrati.empty() ? std::string() : dlg.mostrati.back().testo;
                const bool fine = testo.find("assente dai risultati") != std::string::npos ||
                                  testo.find("non trovati") != std::string::npos;
                EXPECT_TRUE(fine) << "famiglia " << fi << " elemento " << k + 1 << ": " << testo;
                break;
            }
            EXPECT_TRUE(dlg.mostrati.empty()) << "famiglia " << fi << " elemento " << k + 1 << ": "
                                              << dlg.mostrati.front().testo;
            EXPECT_TRUE(w->isVisible());
            if (auto* r = qobject_cast<TFormRisultatiElemento*>(w)) {
                EXPECT_GT(r->NextInspector1->topLevelItemCount(), 0) << "famiglia " << fi << " elemento " << k + 1;
            }
            w->hide();
            ++aperte[f];
        }
    }
    return aperte;
}

} // namespace

// The dispatcher opens a window for every element of every family the
// framed example and the example of walls on a raft have.
TEST(FormRisultati, OgniFamigliaDegliEsempiApreLaSuaFinestra)
{
    auto& t = EsempioFinestre();
    ASSERT_TRUE(t.E->Riuscito);
    const auto telaio = ApriOgniFamiglia(t.Base, t.E->Modello);
    for (F f : {F::Campate, F::Colonne, F::NodiStru, F::Solai})
        EXPECT_GT(telaio.count(f) ? telaio.at(f) : 0, 0) << static_cast<int>(f);

    auto* e = &EsempioParetiFinestre();
    ASSERT_TRUE(e->Riuscito);
    const auto pareti = ApriOgniFamiglia(e->Base, e->Modello);
    for (F f : {F::Pareti, F::Platee})
        EXPECT_GT(pareti.count(f) ? pareti.at(f) : 0, 0) << static_cast<int>(f);
    std::string elenco;
    for (const auto& [f, n] : telaio)
        elenco += " " + std::to_string(static_cast<int>(f)) + ":" + std::to_string(n);
    elenco += " |";
    for (const auto& [f, n] : pareti)
        elenco += " " + std::to_string(static_cast<int>(f)) + ":" + std::to_string(n);
    RecordProperty("finestre", elenco);
    checkdata::ImpostaNomeFileTmp(t.Base);
}

namespace {

// The rows of a result window whose caption is cut in the caption column
// (measured as the tree draws it: indentation, mark, text at the row's
// font), among the rows that are in sight (their parents open).
std::vector<std::string> VociTagliate(const TFormRisultatiElemento& w)
{
    std::vector<std::string> v;
    const auto* t = w.NextInspector1;
    const int colonna = t->columnWidth(0);
    const int icona = t->iconSize().isValid() ? t->iconSize().width() : t->style()->pixelMetric(QStyle::PM_SmallIconSize);
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(t)); *it; ++it) {
        int livello = 1;
        bool inVista = true;
        for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) {
            ++livello;
            inVista = inVista && p->isExpanded();
        }
        if (!inVista)
            continue;
        const QFontMetrics fm((*it)->font(0).resolve(t->font()));
        const int serve = livello * t->indentation() + ((*it)->icon(0).isNull() ? 0 : icona + 4) +
                          fm.horizontalAdvance((*it)->text(0)) + 4;
        if (serve > colonna)
            v.push_back((*it)->text(0).toStdString());
    }
    return v;
}

} // namespace

// A beam and a column of the framed example beside a wall of the walls
// example, docked in a frame 1 380 px wide as the check window opens them:
// the rows and the editors (~290 px at least) do not stand side by side in
// a third of it, so each window's picture and editors go under its rows at
// the window's whole width and scroll down; no row's caption and no
// editor's group or field is cut. Beside the rows they were a strip of
// ~120 px scrolling sideways (before that the rows were squeezed to
// "Estrem…", "Fles…"). Alone a window keeps its panel beside the rows at
// the panel's whole least size, as before.
TEST(FormRisultati, TreFinestreAgganciateConLeVociIntere)
{
    auto& t = EsempioFinestre();
    ASSERT_TRUE(t.E->Riuscito);
    auto* e = &EsempioParetiFinestre();
    ASSERT_TRUE(e->Riuscito);
    int parete = -1;
    checkdata::ImpostaNomeFileTmp(e->Base);
    checkdata::TParete::FileApri(false);
    const int64_t np = checkdata::TParete::FileSize();
    checkdata::TParete::FileChiudi();
    for (int64_t k = 0; k < np && parete < 0; ++k) {
        const auto p = checks::LeggiPareteRisultati(e->Base, k);
        if (p->Mater == checkdata::MatCA && p->EsitoVerifica != checkdata::EV_None && checks::PezziPareteCA(*p).size() > 1)
            parete = static_cast<int>(k);
    }
    ASSERT_GE(parete, 0);
    DialoghiFinestre();
    auto* verifiche = new QDialog;
    auto* dock = new TFormDock(verifiche);
    dock->resize(1380, 640);
    std::vector<TFormRisultatiElemento*> w;
    for (auto [f, k, base, m] : {std::tuple{F::Campate, 0, t.Base, &t.E->Modello},
                                 std::tuple{F::Colonne, 0, t.Base, &t.E->Modello},
                                 std::tuple{F::Pareti, parete, e->Base, &e->Modello}}) {
        w.push_back(qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(f, k, base, *m, dock->PanelDock)));
        ASSERT_NE(w.back(), nullptr);
    }
    dock->show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    ASSERT_EQ(dock->FinestreVisibili(), 3);
    for (auto* x : w) {
        SCOPED_TRACE(x->windowTitle().toStdString());
        EXPECT_EQ(x->parentWidget(), dock->PanelDock);
        auto* pannello = x->PannelloDisegno();
        ASSERT_NE(pannello, nullptr);
        ASSERT_TRUE(pannello->isVisibleTo(x));
        // Docked, the panel asks no more than its strip: its contents would
        // ask more (the editors, the picture).
        EXPECT_EQ(pannello->minimumSizeHint().width(), TFormRisultatiElemento::MinimoPannello);
        EXPECT_GE(x->width(), 400);
        EXPECT_EQ(VociTagliate(*x), std::vector<std::string>{});
        // Under the rows, at the editors' whole width: nothing scrolls
        // sideways; the rows keep a few lines at least.
        auto* split = qobject_cast<QSplitter*>(pannello->parentWidget());
        ASSERT_NE(split, nullptr);
        EXPECT_EQ(split->orientation(), Qt::Vertical);
        EXPECT_GE(pannello->viewport()->width(), pannello->widget()->minimumSizeHint().width());
        EXPECT_FALSE(pannello->horizontalScrollBar()->isVisible());
        EXPECT_GE(x->NextInspector1->height(), 5 * (x->NextInspector1->fontMetrics().height() + 4));
        EXPECT_GE(pannello->height(), x->height() / 3);
    }
    delete verifiche;
    // Alone (a plain host), the panel at its contents' least size.
    QWidget ospite;
    ospite.resize(800, 600);
    ospite.show();
    auto* solo = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Campate, 0, t.Base, t.E->Modello, &ospite));
    ASSERT_NE(solo, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(solo->PannelloDisegno()->minimumSizeHint(), solo->PannelloDisegno()->widget()->minimumSizeHint());
    EXPECT_GE(solo->PannelloDisegno()->width(), solo->PannelloDisegno()->widget()->minimumSizeHint().width());
    EXPECT_FALSE(solo->PannelloDisegno()->horizontalScrollBar()->isVisible());
    EXPECT_EQ(qobject_cast<QSplitter*>(solo->PannelloDisegno()->parentWidget())->orientation(), Qt::Horizontal);
    solo->BtNascondi->click();
    checkdata::ImpostaNomeFileTmp(t.Base);
}

// A column's window floating (opened from the model, no host): it widens
// within its screen until its rows and its editors stand side by side,
// every caption whole and the editors unscrolled sideways; at its own
// 640 px the splitter's shares (3 to 1) cut "Flessione Composta Deviata"
// and "Resistenza a compressione". Where the screen is narrower, the
// picture and the editors go under the rows.
TEST(FormRisultati, FinestraSolaConVociEdEditoriInteri)
{
    auto& t = EsempioFinestre();
    ASSERT_TRUE(t.E->Riuscito);
    DialoghiFinestre();
    auto* w = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Colonne, 0, t.Base, t.E->Modello));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isWindow());
    w->resize(640, 640);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    ASSERT_TRUE(w->isVisible());
    auto* pannello = w->PannelloDisegno();
    auto* split = qobject_cast<QSplitter*>(pannello->parentWidget());
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->orientation(), Qt::Horizontal);
    EXPECT_GT(w->width(), 640);
    EXPECT_LE(w->frameGeometry().width(), w->screen()->availableGeometry().width());
    EXPECT_EQ(VociTagliate(*w), std::vector<std::string>{});
    EXPECT_GE(pannello->viewport()->width(), pannello->widget()->minimumSizeHint().width());
    EXPECT_FALSE(pannello->horizontalScrollBar()->isVisible());
    // The user's divider is kept while both read whole (here the rows
    // given 10 px of the panel's, when it has them to spare).
    const QList<int> d = split->sizes();
    const int margine = d[1] - pannello->widget()->minimumSizeHint().width() -
                        pannello->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (margine >= 10) {
        split->setSizes({d[0] + 10, d[1] - 10});
        const QList<int> scelti = split->sizes();
        w->resize(w->width(), w->height() - 20);
        QApplication::processEvents();
        EXPECT_EQ(split->sizes()[0], scelti[0]);
    }
    w->BtNascondi->click();
}

namespace {

// A copy of the framed example's check files in a folder of its own.
std::string CopiaEsempioFinestre(const std::string& nome)
{
    auto& t = EsempioFinestre();
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(fs::path(t.Base).parent_path()))
        if (e.is_regular_file())
            fs::copy_file(e.path(), dir / e.path().filename());
    return (dir / "Archivio").string();
}

} // namespace

// A strip of the floor module keeps the module's floor, not span entries.
// When that floor cannot be read back (here the entry at its offset is a
// block of span entries, as no run writes for the module's kinds), its
// window shows the outcome with where the detail is, no span figures.
TEST(FormRisultati, StrisciaDelModuloSolaiSenzaCifreLette)
{
    auto& t = EsempioFinestre();
    ASSERT_TRUE(t.E->Riuscito);
    const std::string base = CopiaEsempioFinestre("form_risultati_striscia_modulo");
    auto strisce = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(base + ".SolaiTC");
    ASSERT_FALSE(strisce.empty());
    ASSERT_NE(strisce[0].EsitoVerifica, checkdata::EV_None);
    strisce[0].TipoSolaio = 6; // precast panels
    checkdata::ScriviFileRecord(base + ".SolaiTC", strisce);
    checkdata::RinnovaTimbroFamiglie(base, {checkdata::TFamigliaRecord::Solai});
    auto& dlg = DialoghiFinestre();
    dlg.mostrati.clear();
    QWidget ospite;
    ospite.resize(800, 600);
    ospite.show();
    auto* w = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Solai, 0, base, t.E->Modello, &ospite));
    ASSERT_NE(w, nullptr) << (dlg.mostrati.empty() ? "" : dlg.mostrati.back().testo);
    const int esito = RigaFinestra(*w, "Esito");
    ASSERT_GE(esito, 0);
    w->SelezionaRiga(esito);
    EXPECT_EQ(w->LabelErrore->text().toStdString(), checks::TestoDettaglioSolaioModulo);
    if (std::getenv("MOVRA_TIENI_FINESTRA")) {
        // Left on screen a while, to be looked at.
        w->resize(900, 600);
        QEventLoop attesa;
        QTimer::singleShot(15000, &attesa, &QEventLoop::quit);
        attesa.exec();
    }
    EXPECT_LT(RigaFinestra(*w, "Campata 1/Cop [cm]"), 0);
    EXPECT_LT(RigaFinestra(*w, "Campata 1"), 0);
    w->hide();
}

namespace {

// A two-span precast-panel floor of the floor module (4 m spans on three
// 200 mm supports, 5 kN/m² of service load) calculated and checked, as the
// building's checks store it for a strip.
void SolaioModuloCalcolato(pendrel::Tpdl_class& m, checkdata::TSolaioMemorizzato& dati, const fs::path& cartella)
{
    pendrel::TGRUFO_Solaio s;
    s.TipoSolaioGrufo(3);
    s.NumModuli(2);
    s.SpessoreLamiera(50);
    s.AltezzaNervatura(160);
    s.SpessoreSoletta(50);
    s.LarghezzaModulo(1200);
    s.LarghezzaAlleggerimento(380);
    s.LarghezzaStriscia(2400);
    s.NumTralicci(1);
    s.NumCorrSup(1);
    s.DiamCorrSup(8);
    s.DiamCorrInf(6);
    s.DiamParete(6);
    s.AltezzaTraliccio(120);
    s.AffondamentoTraliccio(20);
    s.NumBarreLastra(4);
    s.DiamBarreLastra(6);
    s.CopriferroBarreLastra(20);
    m.Clear();
    m.solaio(s);
    while (m.NumNodi() < 3)
        m.AddNodo();
    for (int i = 0; i < 3; ++i) {
        m.SetPt(i, 4000.0f * static_cast<float>(i), 0);
        m.SetVincE(i, pendrel::Tpdl_VincE::VE_Cerniera, 200);
    }
    auto g = m.DatiGen();
    g.CaricoEsercizioFase2(500);
    for (int i : {2, 3})
        g.DiametroAmmesso(i, true);
    m.DatiGen(g);
    corlin::TDatiCalcoloSEF c1, c2;
    c1.setNomeFileCalcolo((cartella / "pdl1.calc").string());
    c2.setNomeFileCalcolo((cartella / "pdl2.calc").string());
    pendrel::TCalcoloSolaio calc;
    std::string msg;
    ASSERT_TRUE(calc.EseguiCalcolo(m, &c1, &c2, msg)) << msg << calc.Stato();
    corlin::TPreparaDatiInviluppo inv1, inv2;
    checkdata::PreparaInviluppiSolaio(inv1, c1, 0, m.GetNumAzioniFisse(0), {0, 7}, m);
    checkdata::PreparaInviluppiSolaio(inv2, c2, 1, m.GetNumAzioniFisse(1), {0, 2, 3, 4}, m);
    dati.Output = pendrel::EseguiVerificaSolaio(m, &inv1, &inv2);
    dati.Codici = dati.Output.Codici;
}

} // namespace

// A strip the floor module checked opens the module's own check-results
// window on the floor the run stored: its diagram, its groups at each point
// and its output as stored, read only (nothing run again, nothing written;
// no drawing or report of its own, "Chiudi" only closes).
TEST(FormRisultati, StrisciaDelModuloSolaiNellaSuaFinestra)
{
    auto& t = EsempioFinestre();
    ASSERT_TRUE(t.E->Riuscito);
    const std::string base = CopiaEsempioFinestre("form_risultati_striscia_modulo_finestra");
    pendrel::Tpdl_class m;
    checkdata::TSolaioMemorizzato dati;
    SolaioModuloCalcolato(m, dati, fs::path(base).parent_path());
    if (HasFatalFailure())
        return;
    auto strisce = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(base + ".SolaiTC");
    ASSERT_FALSE(strisce.empty());
    strisce[0].TipoSolaio = 6; // precast panels, a kind the module checks
    strisce[0].EsitoVerifica = checkdata::EV_OK;
    {
        const std::string vecchia = checkdata::NomeFileTmp().string();
        checkdata::ImpostaNomeFileTmp(base);
        strisce[0].Set_Risultati_Pendrel(m, dati);
        checkdata::ImpostaNomeFileTmp(vecchia);
    }
    ASSERT_GE(strisce[0].IndStream, 0);
    checkdata::ScriviFileRecord(base + ".SolaiTC", strisce);
    checkdata::RinnovaTimbroFamiglie(base, {checkdata::TFamigliaRecord::Solai});
    const auto primaRecord = vantor::CaricaFile(base + ".SolaiTC");
    const auto primaBlob = vantor::CaricaFile(base + ".StcRis");
    auto& dlg = DialoghiFinestre();
    dlg.mostrati.clear();
    QWidget ospite;
    QWidget* aperta = MostraRisultatiElemento(F::Solai, 0, base, t.E->Modello, &ospite);
    ASSERT_NE(aperta, nullptr) << (dlg.mostrati.empty() ? "" : dlg.mostrati.back().testo);
    auto* w = qobject_cast<pendrel::TFpdl_Verifiche*>(aperta);
    ASSERT_NE(w, nullptr) << "la striscia del modulo solai si apre nella finestra del modulo";
    EXPECT_EQ(w, FinestraSolaioModulo());
    EXPECT_EQ(w->windowTitle().toStdString(), "Verifica - Schema STC " + std::to_string(strisce[0].NumSchema));
    EXPECT_TRUE(w->SoloLettura());
    // The stored output, not a run of its own (it has no envelopes).
    EXPECT_EQ(w->Uscita(), dati.Output);
    EXPECT_EQ(w->Titolo().toStdString(), "Campata 1 - tratto N.1 di 9");
    const auto titoli = w->TitoliGruppi();
    EXPECT_EQ(std::vector<QString>(titoli.begin(), titoli.end()),
              (std::vector<QString>{"FASE 1 - VERIFICA RESISTENZA", "FASE 2 - VERIFICA RESISTENZA",
                                    "FASE 2 - VERIFICA TAGLIO", "ARMATURA LONGITUDINALE Add.",
                                    "FASE 2 - VERIFICA PUNZONAMENTO", "VERIFICA DI DEFORMABILITA"}));
    // The groups of a point are the module's for the stored floor and output.
    w->Seleziona(1, 5);
    EXPECT_EQ(w->Titolo().toStdString(), "Campata 2 - tratto N.5 di 9");
    const auto attesi = pendrel::RisultatiPunto(m, dati.Output, 1, 4);
    const auto* taglio = attesi.Gruppo("FASE 2 - VERIFICA TAGLIO");
    ASSERT_NE(taglio, nullptr);
    const auto righe = w->RigheGruppo("FASE 2 - VERIFICA TAGLIO");
    ASSERT_FALSE(righe.isEmpty());
    EXPECT_TRUE(righe.front().endsWith(QString::fromStdString(taglio->Righe.front().Valori.front())))
        << righe.front().toStdString();
    EXPECT_TRUE(w->SezioneDisegnata());
    std::map<QString, bool> abilitati;
    for (auto* b : w->findChildren<QPushButton*>())
        abilitati[b->text()] = b->isEnabled();
    EXPECT_FALSE(abilitati["DXF"]);
    EXPECT_FALSE(abilitati["Relazione"]);
    EXPECT_TRUE(abilitati["ESPORTA Pendrel"]);
    ASSERT_EQ(abilitati.count("Chiudi"), 1u);
    EXPECT_EQ(abilitati.count("Salva e chiudi"), 0u);
    if (std::getenv("MOVRA_TIENI_FINESTRA")) {
        QEventLoop attesa;
        QTimer::singleShot(15000, &attesa, &QEventLoop::quit);
        attesa.exec();
    }
    for (auto* b : w->findChildren<QPushButton*>())
        if (b->text() == "Chiudi")
            b->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(vantor::CaricaFile(base + ".SolaiTC") == primaRecord);
    EXPECT_TRUE(vantor::CaricaFile(base + ".StcRis") == primaBlob);
    // A strip of the road's own kinds keeps the family's window.
    strisce[0].TipoSolaio = 1;
    checkdata::ScriviFileRecord(base + ".SolaiTC", strisce);
    checkdata::RinnovaTimbroFamiglie(base, {checkdata::TFamigliaRecord::Solai});
    EXPECT_EQ(qobject_cast<pendrel::TFpdl_Verifiche*>(MostraRisultatiElemento(F::Solai, 0, base, t.E->Modello, &ospite)),
              nullptr);
    // A balcony of the module: the same window on its own stored floor.
    {
        checks::TRisorseVerifica r(t.E->Modello, base + ".calcolazione", 0, checks::TTipoFaseVerifica::FaseVerBalconi);
        esempi_risultati::ScriviBalcone(r, base);
    }
    auto balconi = checkdata::LeggiFileRecord<checkdata::TBalcone>(base + ".Balconi");
    ASSERT_EQ(balconi.size(), 1u);
    balconi[0].TipoSolaio = 6;
    balconi[0].EsitoVerifica = checkdata::EV_OK;
    checkdata::ImpostaNomeFileTmp(base);
    balconi[0].Set_Risultati_Pendrel(m, dati);
    checkdata::ScriviFileRecord(base + ".Balconi", balconi);
    checkdata::RinnovaTimbroFamiglie(base, {checkdata::TFamigliaRecord::Balconi});
    auto* wb = qobject_cast<pendrel::TFpdl_Verifiche*>(MostraRisultatiElemento(F::Balconi, 0, base, t.E->Modello, &ospite));
    ASSERT_NE(wb, nullptr) << (dlg.mostrati.empty() ? "" : dlg.mostrati.back().testo);
    EXPECT_EQ(wb->windowTitle().toStdString(), "Verifica - Schema Balcone " + std::to_string(balconi[0].NumSchema));
    EXPECT_EQ(wb->Uscita(), dati.Output);
    EXPECT_EQ(wb->Titolo().toStdString(), "Campata 1 - tratto N.1 di 9");
    wb->hide();
    checkdata::ImpostaNomeFileTmp(t.Base);
}

// A dry strip the floor module checked (C24 joists 100 × 200 at 500 mm over
// 4 m with 25 mm boards; G1 0.3, G2 1.0, Q 2.0 kN/m²) opens the module's
// dry-floor window on the members' checks the run stored, with the run's
// outcome; the planking can still be checked from the stored floor.
TEST(FormRisultati, StrisciaASeccoDelModuloNellaSuaFinestra)
{
    auto& t = EsempioFinestre();
    ASSERT_TRUE(t.E->Riuscito);
    const std::string base = CopiaEsempioFinestre("form_risultati_striscia_secco_finestra");
    pendrel::Tpdl_class m;
    m.Clear();
    pendrel::TGRUFO_Solaio s;
    s.TipoSolaioGrufo(8);
    s.LarghezzaStriscia(500);
    s.Interasse(500);
    s.LarghezzaTravetto(100);
    s.MisuraProfilo(200);
    s.SpessoreLamiera(25);
    s.NumModuli(1);
    s.PesoProprio(30);
    m.solaio(s);
    m.TySolaio(1);
    const auto c24 = pendrel::LegnoDaVerifica(checkdata::def_Wood(5, "", {}, false));
    m.SetMateriali(m.MatCLS(), m.MatSteel(), m.MatBarra(), c24, c24);
    m.SetPt(1, 4000, 0);
    for (int i = 0; i < 2; ++i)
        m.SetVincE(i, pendrel::Tpdl_VincE::VE_Cerniera, 0);
    auto g = m.DatiGen();
    g.PermPortatiFase1(100);
    g.CaricoEsercizio(200);
    g.B.Set<int32_t>(508, 1);
    m.DatiGen(g);
    m.ClearCombinazioni();
    corlin::TDatiCalcoloSEF c1;
    c1.setNomeFileCalcolo((fs::path(base).parent_path() / "secco.calc").string());
    pendrel::TCalcoloSolaio calc;
    std::string msg;
    ASSERT_TRUE(calc.EseguiCalcolo(m, &c1, nullptr, msg)) << msg << calc.Stato();
    int n = 0;
    for (int k : {4, 3, 2, 0})
        n = std::max(n, m.GetNumAzioniFisse(0, k));
    corlin::TPreparaDatiInviluppo inv;
    checkdata::PreparaInviluppiSolaio(inv, c1, 0, n, {0, 2, 3, 4}, m);
    const auto esito = pendrel::VerificaMembratureSecco(m, inv);
    ASSERT_TRUE(esito.Superata);
    checkdata::TSolaioMemorizzato dati;
    dati.RisLegno = esito.Legno;
    dati.RisAcciaio = esito.Acciaio;
    auto strisce = checkdata::LeggiFileRecord<checkdata::TSolaiTraveContinua>(base + ".SolaiTC");
    ASSERT_FALSE(strisce.empty());
    strisce[0].TipoSolaio = 10; // timber with planking, a dry kind of the module
    strisce[0].EsitoVerifica = checkdata::EV_OK;
    {
        const std::string vecchia = checkdata::NomeFileTmp().string();
        checkdata::ImpostaNomeFileTmp(base);
        strisce[0].Set_Risultati_Pendrel(m, dati);
        checkdata::ImpostaNomeFileTmp(vecchia);
    }
    checkdata::ScriviFileRecord(base + ".SolaiTC", strisce);
    checkdata::RinnovaTimbroFamiglie(base, {checkdata::TFamigliaRecord::Solai});
    const auto primaBlob = vantor::CaricaFile(base + ".StcRis");
    auto& dlg = DialoghiFinestre();
    dlg.mostrati.clear();
    QWidget* aperta = MostraRisultatiElemento(F::Solai, 0, base, t.E->Modello);
    ASSERT_NE(aperta, nullptr) << (dlg.mostrati.empty() ? "" : dlg.mostrati.back().testo);
    auto* w = qobject_cast<pendrel::TFpdl_VerificheSecco*>(aperta);
    ASSERT_NE(w, nullptr) << "la striscia a secco si apre nella finestra dei solai a secco del modulo";
    EXPECT_EQ(w, FinestraSolaioSeccoModulo());
    EXPECT_EQ(w->windowTitle().toStdString(), "Verifica - Schema STC " + std::to_string(strisce[0].NumSchema));
    // The rows the dry-floor window shows after its own run.
    EXPECT_EQ(w->Righe(), (QStringList{"Asta 1 | Flessione | 0.573 | V", "Asta 1 | Taglio | 0.257 | V",
                                       "Asta 1 | Deformabilità | 0.631 | V"}));
    EXPECT_EQ(w->TestoStato().toStdString(), "Verifiche delle membrature soddisfatte.");
    EXPECT_TRUE(w->TavolatoAbilitato());
    w->SpeedButton2Click();
    EXPECT_EQ(w->Righe(), (QStringList{"Tavolato | Flessione | 0.083 | V", "Tavolato | Taglio | 0.048 | V"}));
    EXPECT_FALSE(w->SchizzoTipo().isNull());
    if (std::getenv("MOVRA_TIENI_FINESTRA")) {
        QEventLoop attesa;
        QTimer::singleShot(15000, &attesa, &QEventLoop::quit);
        attesa.exec();
    }
    w->hide();
    EXPECT_TRUE(vantor::CaricaFile(base + ".StcRis") == primaBlob);
    checkdata::ImpostaNomeFileTmp(t.Base);
}

// The bars of a column edited in its window: the editor starts from the
// record's bars, the picture follows every edit, bars that do not fit are
// refused with the reason and "Verifica" disabled; "Verifica" checks the
// edited bars (as given, not designed) and the file changes only on "Sì".
TEST(FormRisultati, FerriModificatiNellaFinestraDelPilastro)
{
    auto& t = EsempioFinestre();
    ASSERT_TRUE(t.E->Riuscito);
    const std::string base = CopiaEsempioFinestre("form_risultati_ferri");
    const auto prima = checks::ArmaturaColonnaCA(*checks::LeggiColonnaRisultati(base, 0));
    checkdata::TColonna::FileChiudi();
    const std::string originale = ByteColonneFinestre(base);
    auto& dlg = DialoghiFinestre();
    dlg.mostrati.clear();
    auto* w = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Colonne, 0, base, t.E->Modello));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->EditorFerri->isVisibleTo(w));
    auto* ed = w->EditorFerri;
    EXPECT_EQ(ed->DiamSpigoli->value(), prima.DiamSpigoli);
    EXPECT_EQ(ed->NumLato1->value(), prima.NumLato1);
    EXPECT_EQ(ed->NumLato2->value(), prima.NumLato2);
    EXPECT_FALSE(ed->Modificata());

    // Too many bars for a 30 cm face: refused, nothing else changes.
    ed->NumLato1->setValue(12);
    EXPECT_TRUE(w->PanelErrore->isVisibleTo(w));
    EXPECT_NE(w->LabelErrore->text().toStdString().find("non entrano nella sezione"), std::string::npos)
        << w->LabelErrore->text().toStdString();
    EXPECT_FALSE(w->Bt_Verifica->isEnabled());

    // Four corner bars of 12 mm: taken, drawn, told to be checked.
    ed->NumLato1->setValue(0);
    ed->NumLato2->setValue(0);
    ed->DiamSpigoli->setValue(12);
    EXPECT_TRUE(ed->Modificata());
    EXPECT_TRUE(w->Bt_Verifica->isEnabled());
    EXPECT_NE(w->LabelErrore->text().toStdString().find("Armature modificate"), std::string::npos);
    const auto sez = w->SezioneDi(1);
    ASSERT_EQ(sez.Ferri.size(), 4u);
    for (const auto& f : sez.Ferri)
        EXPECT_EQ(f.DiamNom, 12);
    EXPECT_EQ(ByteColonneFinestre(base), originale);

    // "No": the edited bars checked and shown failed, the file untouched.
    dlg.risposte = {vantor::TRisposta::No};
    w->Bt_Verifica->click();
    ASSERT_EQ(dlg.mostrati.size(), 1u);
    EXPECT_NE(dlg.mostrati[0].testo.find("Pilastro 1 verificato di nuovo: NON VERIFICATO"), std::string::npos)
        << dlg.mostrati[0].testo;
    EXPECT_EQ(w->windowTitle(), "Pilastro CA - pilastro 1 (nuova verifica non salvata)");
    const int s = RigaFinestra(*w, "Slv/Flessione Composta Deviata/Piede/S");
    ASSERT_GE(s, 0);
    EXPECT_EQ(w->Righe().Righe[static_cast<std::size_t>(s)].Esito, 1);
    EXPECT_EQ(ed->DiamSpigoli->value(), 12);
    EXPECT_EQ(ed->NumLato1->value(), 0);
    EXPECT_EQ(ByteColonneFinestre(base), originale);

    // Back to the first bars and checked again: they pass as before.
    ed->DiamSpigoli->setValue(prima.DiamSpigoli);
    ed->NumLato1->setValue(prima.NumLato1);
    ed->DiamLato1->setValue(prima.NumLato1 > 0 ? prima.DiamLato1 : prima.DiamSpigoli);
    ed->NumLato2->setValue(prima.NumLato2);
    ed->DiamLato2->setValue(prima.NumLato2 > 0 ? prima.DiamLato2 : prima.DiamSpigoli);
    const auto originaleRecord = checks::LeggiColonnaRisultati(base, 0);
    checkdata::TColonna::FileChiudi();
    dlg.mostrati.clear();
    dlg.risposte = {vantor::TRisposta::No};
    w->Bt_Verifica->click();
    ASSERT_EQ(dlg.mostrati.size(), 1u);
    const bool passava = originaleRecord->EsitoVerifica == checkdata::EV_OK;
    EXPECT_EQ(dlg.mostrati[0].testo.find(passava ? "NON VERIFICATO" : ": VERIFICATO"), std::string::npos)
        << dlg.mostrati[0].testo;

    // 12 mm corners once more, and "Sì": the file holds the edited bars.
    ed->NumLato1->setValue(0);
    ed->NumLato2->setValue(0);
    ed->DiamSpigoli->setValue(12);
    dlg.mostrati.clear();
    dlg.risposte = {vantor::TRisposta::Si};
    w->Bt_Verifica->click();
    ASSERT_EQ(dlg.mostrati.size(), 1u);
    EXPECT_EQ(w->windowTitle(), "Pilastro CA - pilastro 1");
    const auto letto = checks::LeggiColonnaRisultati(base, 0);
    checkdata::TColonna::FileChiudi();
    EXPECT_EQ(letto->EsitoVerifica, checkdata::EV_KO);
    const auto dopo = checks::ArmaturaColonnaCA(*letto);
    EXPECT_EQ(dopo.DiamSpigoli, 12);
    EXPECT_EQ(dopo.NumLato1, 0);
    EXPECT_EQ(dopo.NumLato2, 0);
    // Every position holds them.
    const auto pf = letto->Mat_CA.PreFle(0);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(checks::TArmInSezTrasv::Leggi(pf.data() + checkdata::TColonnaPreFleSLU::SezioniEx + 96 * k).DiamA1,
                  12);

    // A window of another family keeps no editor.
    auto* wn = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::NodiStru, 0, t.Base, t.E->Modello));
    ASSERT_NE(wn, nullptr);
    EXPECT_FALSE(wn->EditorFerri->isVisibleTo(wn));
    w->hide();
    wn->hide();
    checkdata::ImpostaNomeFileTmp(t.Base);
}

// Edited bars out of range leave the record as it was, with the reason.
TEST(FormRisultati, ArmatureNonValideNonModificanoIlRecord)
{
    auto& t = EsempioFinestre();
    ASSERT_TRUE(t.E->Riuscito);
    auto c = checks::LeggiColonnaRisultati(t.Base, 0);
    checkdata::TColonna::FileChiudi();
    const auto a = checks::ArmaturaColonnaCA(*c);
    auto ferriRecord = [&] {
        const auto pf = c->Mat_CA.PreFle(0);
        return std::string(reinterpret_cast<const char*>(pf.data()) + checkdata::TColonnaPreFleSLU::SezioniEx, 3 * 96);
    };
    const std::string copia = ferriRecord();
    struct TCaso {
        int diamSp, n1, d1, n2, d2;
        const char* testo;
    };
    const TCaso casi[] = {{5, 0, 0, 0, 0, "fuori dai limiti 6-40 mm"},
                          {16, 1, 50, 0, 0, "fuori dai limiti 6-40 mm"},
                          {16, -1, 16, 0, 0, "fuori dai limiti 0-40"},
                          {16, 0, 0, 41, 16, "fuori dai limiti 0-40"},
                          {26, 0, 0, 9, 26, "non entrano nella sezione"}};
    for (const auto& k : casi) {
        auto b = a;
        b.DiamSpigoli = static_cast<uint8_t>(k.diamSp);
        b.NumLato1 = k.n1;
        b.DiamLato1 = static_cast<uint8_t>(k.d1);
        b.NumLato2 = k.n2;
        b.DiamLato2 = static_cast<uint8_t>(k.d2);
        try {
            checks::ImpostaArmaturaColonnaCA(t.E->Modello, *c, b);
            ADD_FAILURE() << k.testo;
        } catch (const vantor::EMovra& e) {
            EXPECT_NE(std::string(e.what()).find(k.testo), std::string::npos) << e.what();
        }
        EXPECT_EQ(ferriRecord(), copia);
    }
}

// Bars are drawn in the colour of their diameter's place, smallest first;
// a seventh diameter puts every bar in green.
TEST(FormRisultati, ColoriDeiDiametriNelDisegno)
{
    quarnet::TSezioneNew s;
    for (int d : {16, 12, 14, 12}) {
        quarnet::TFerroSezione f;
        f.DiamNom = static_cast<uint8_t>(d);
        f.Diam = static_cast<float>(d);
        s.Ferri.push_back(f);
    }
    EXPECT_EQ(ColoreDiametroSezione(s, 12), QColor(0, 128, 0));
    EXPECT_EQ(ColoreDiametroSezione(s, 14), QColor(255, 0, 255));
    EXPECT_EQ(ColoreDiametroSezione(s, 16), QColor(128, 0, 0));
    for (int d : {18, 20, 22, 24}) {
        quarnet::TFerroSezione f;
        f.DiamNom = static_cast<uint8_t>(d);
        s.Ferri.push_back(f);
    }
    EXPECT_EQ(ColoreDiametroSezione(s, 14), QColor(0, 128, 0));
    // The drawing keeps those colours for a concrete section, red for every
    // bar of a composite one, and the concrete's again after it.
    TDisegnoSezioneCA d;
    s.Ferri.resize(3);
    d.Imposta(s, "");
    EXPECT_EQ(d.ColoreFerro(14), QColor(255, 0, 255));
    checks::TDisegnoComposta c;
    c.Parti.push_back({false, {{0, 0}, {30, 0}, {30, 30}, {0, 30}}});
    c.Barre.push_back({5, 5, 12});
    d.Imposta(c, "");
    EXPECT_EQ(d.ColoreFerro(12), QColor(255, 0, 0));
    d.Imposta(s, "");
    EXPECT_EQ(d.ColoreFerro(12), QColor(0, 128, 0));
}

namespace {

std::string ByteCampateFinestre(const std::string& base)
{
    checkdata::ImpostaNomeFileTmp(base);
    std::ifstream in(checkdata::NomeFileLavoro(checkdata::FileCampate().Suffisso()), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

// The bars of one section of a span edited in its window: the editor of
// the chosen tab starts from the record's bars, the picture follows, bars
// that do not fit are refused; "Verifica" checks the edited bars where they
// lie (every section's bars become the user's; this lightly loaded span
// still passes with two bottom bars of 12 mm at mid-span) and the file
// changes only on "Sì".
TEST(FormRisultati, FerriModificatiNellaFinestraDellaCampata)
{
    auto& t = EsempioFinestre();
    ASSERT_TRUE(t.E->Riuscito);
    const std::string base = CopiaEsempioFinestre("form_risultati_ferri_campata");
    const auto prima = checks::FerriSezioneCampataCA(*checks::LeggiCampataRisultati(base, 0), 1);
    checkdata::TCampata::FileChiudi();
    const std::string originale = ByteCampateFinestre(base);
    auto& dlg = DialoghiFinestre();
    dlg.mostrati.clear();
    auto* w = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(F::Campate, 0, base, t.E->Modello));
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->EditorFerri->isVisibleTo(w));
    ASSERT_TRUE(w->EditorFerriCampata->isVisibleTo(w));
    w->TabSet1->setCurrentIndex(1);
    auto* ed = w->EditorFerriCampata;
    EXPECT_EQ(ed->Gruppo->title(), "Armature della sezione: Mezzeria");
    EXPECT_EQ(ed->NumInf->value(), prima.NumInf);
    EXPECT_EQ(ed->DiamInf->value(), prima.DiamInf);
    EXPECT_EQ(ed->NumSup->value(), prima.NumSup);

    // Twenty bottom bars of 26 mm cannot lie in the width.
    ed->DiamInf->setValue(26);
    ed->NumInf->setValue(20);
    EXPECT_NE(w->LabelErrore->text().toStdString().find("non entrano nella sezione"), std::string::npos)
        << w->LabelErrore->text().toStdString();
    EXPECT_FALSE(w->Bt_Verifica->isEnabled());

    // Two bottom bars of 12 mm at mid-span: drawn, to be checked.
    ed->NumInf->setValue(2);
    ed->DiamInf->setValue(12);
    EXPECT_TRUE(w->Bt_Verifica->isEnabled());
    EXPECT_NE(w->LabelErrore->text().toStdString().find("Armature modificate"), std::string::npos);
    const auto sez = w->SezioneDi(1);
    int inferiori = 0;
    for (const auto& f : sez.Ferri)
        if (f.Y < 0) {
            ++inferiori;
            EXPECT_EQ(f.DiamNom, 12);
        }
    EXPECT_EQ(inferiori, 2);
    // Another tab keeps its own bars; back on the middle the edit is there.
    w->TabSet1->setCurrentIndex(0);
    EXPECT_EQ(ed->Gruppo->title(), "Armature della sezione: Inizio");
    w->TabSet1->setCurrentIndex(1);
    EXPECT_EQ(ed->NumInf->value(), 2);
    EXPECT_EQ(ByteCampateFinestre(base), originale);

    // "No": checked with the edited bars, failed, nothing written.
    dlg.risposte = {vantor::TRisposta::No};
    w->Bt_Verifica->click();
    ASSERT_EQ(dlg.mostrati.size(), 1u);
    EXPECT_NE(dlg.mostrati[0].testo.find("Campata 1 verificato di nuovo: "), std::string::npos)
        << dlg.mostrati[0].testo;
    // The middle section now checked with its 2Ø12 at the bottom.
    const int as = RigaFinestra(*w, "Slv/Flessione Composta/Mezzeria/Aftot [cm²]");
    ASSERT_GE(as, 0);
    char atteso[32];
    std::snprintf(atteso, sizeof atteso, "%.2f",
                  checks::AreaFerriFaccia(2, 12) + checks::AreaFerriFaccia(prima.NumSup, prima.DiamSup));
    EXPECT_EQ(w->Righe().Righe[static_cast<std::size_t>(as)].Valore, atteso);
    EXPECT_EQ(w->windowTitle().toStdString().find("(nuova verifica non salvata)") != std::string::npos, true);
    EXPECT_EQ(ByteCampateFinestre(base), originale);

    // "Sì": the file holds them, every section's bars the user's.
    dlg.mostrati.clear();
    dlg.risposte = {vantor::TRisposta::Si};
    w->Bt_Verifica->click();
    ASSERT_EQ(dlg.mostrati.size(), 1u);
    const auto letto = checks::LeggiCampataRisultati(base, 0);
    checkdata::TCampata::FileChiudi();
    EXPECT_NE(ByteCampateFinestre(base), originale);
    const auto dopo = checks::FerriSezioneCampataCA(*letto, 1);
    EXPECT_EQ(dopo.NumInf, 2);
    EXPECT_EQ(dopo.DiamInf, 12);
    for (const auto& e : checks::LeggiFerriFacceCampata(*letto))
        for (const auto& f : e)
            EXPECT_EQ(f.Origine, checks::TOrigineFerriFacce::Date);
    w->hide();
    checkdata::ImpostaNomeFileTmp(t.Base);
}

// "Verifica" in the windows of a steel column, a timber span and a plinth,
// each shown as never checked: the figures of the run's checker come up at
// once, "No" leaves the result file as it was, "Sì" writes them.
TEST(FormRisultati, VerificaDiNuovoMembratureEPlinto)
{
    DialoghiFinestre();
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "form_risultati_membrature_riverifica", esempi_risultati::CreaAcciaioLegno);
    ASSERT_TRUE(e.Riuscito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    {
        checks::TMotoreVerifiche mv(e.Modello, e.Base, e.Base + ".calcolazione");
        mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerColonne, false);
        mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerCampateElev, false);
    }
    // A record shown as never checked, and the button pressed with `risposta`.
    struct TCaso {
        F famiglia;
        int indice;
        std::string suffisso, titolo;
    };
    std::vector<TCaso> casi;
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TColonna::FileApri(false);
    const int64_t nc = checkdata::TColonna::FileSize();
    checkdata::TColonna::FileChiudi();
    for (int64_t k = 0; k < nc; ++k) {
        auto c = checks::LeggiColonnaRisultati(e.Base, k);
        if (c->Mater != checkdata::MatAcciaio || c->Mat_ME.Isolatore)
            continue;
        c->EsitoVerifica = checkdata::EV_None;
        checks::SalvaColonnaRisultati(e.Base, k, *c);
        casi.push_back({F::Colonne, int(k), ".Colonne", "Pilastro Metallico - pilastro " + std::to_string(k + 1)});
        break;
    }
    checkdata::TCampata::FileApri(false);
    const int64_t ns = checkdata::TCampata::FileSize();
    checkdata::TCampata::FileChiudi();
    for (int64_t k = 0; k < ns; ++k) {
        auto c = checks::LeggiCampataRisultati(e.Base, k);
        if (c->Mater != checkdata::MatLegno)
            continue;
        c->EsitoVerifica = checkdata::EV_None;
        checks::SalvaCampataRisultati(e.Base, k, *c);
        casi.push_back({F::Campate, int(k), ".Campate", "Trave Legno - campata " + std::to_string(k + 1)});
        break;
    }
    ASSERT_EQ(casi.size(), 2u);

    esempio_test::TEsempioCalcolato ep;
    esempio_test::CalcolaModello(ep, "form_risultati_plinto_riverifica", esempi_risultati::CreaPlinto);
    ASSERT_TRUE(ep.Riuscito);
    checkdata::ImpostaNomeFileTmp(ep.Base);
    checks::GeneraElementiVerifiche(ep.Modello, *ep.Calcolo.GetPSefInput(), ep.Calcolo, nullptr, 0);
    {
        checks::TMotoreVerifiche mv(ep.Modello, ep.Base, ep.Base + ".calcolazione");
        mv.VerificaElementi(0, checks::TTipoFaseVerifica::FaseVerPlinti, false);
    }
    auto pl = checks::LeggiPlintoRisultati(ep.Base, 0);
    const uint8_t esitoPlinto = pl.Record[checkdata::plinto::Esito];
    pl.Record[checkdata::plinto::Esito] = checkdata::EV_None;
    checks::SalvaPlintoRisultati(ep.Base, 0, pl);

    QWidget ospite;
    ospite.resize(800, 600);
    ospite.show();
    auto prova = [&](const TCaso& c, const std::string& base, const nubrel::TInputMovra& m) {
        SCOPED_TRACE(c.titolo);
        auto& dlg = DialoghiFinestre();
        auto* w = qobject_cast<TFormRisultatiElemento*>(MostraRisultatiElemento(c.famiglia, c.indice, base, m, &ospite));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle().toStdString(), c.titolo);
        ASSERT_TRUE(w->Bt_Verifica->isVisibleTo(w));
        EXPECT_EQ(w->Righe().Righe.back().Didascalia, "Verifiche non effettuate");
        const auto prima = vantor::CaricaFile(base + c.suffisso);
        dlg.risposte = {vantor::TRisposta::No};
        w->Bt_Verifica->click();
        ASSERT_EQ(dlg.mostrati.size(), 1u);
        EXPECT_EQ(dlg.mostrati[0].tipo, vantor::TTipoMessaggio::Domanda);
        EXPECT_NE(dlg.mostrati[0].testo.find(" verificato di nuovo: "), std::string::npos)
            << dlg.mostrati[0].testo;
        EXPECT_EQ(w->windowTitle().toStdString(), c.titolo + " (nuova verifica non salvata)");
        EXPECT_NE(w->Righe().Righe.back().Didascalia, "Verifiche non effettuate");
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(vantor::CaricaFile(base + c.suffisso) == prima);
        dlg.mostrati.clear();
        dlg.risposte = {vantor::TRisposta::Si};
        w->Bt_Verifica->click();
        ASSERT_EQ(dlg.mostrati.size(), 1u);
        EXPECT_EQ(w->windowTitle().toStdString(), c.titolo);
        EXPECT_FALSE(vantor::CaricaFile(base + c.suffisso) == prima);
        w->hide();
    };
    for (const auto& c : casi)
        prova(c, e.Base, e.Modello);
    prova({F::Plinti, 0, ".Plinti", "Plinto - plinto 1"}, ep.Base, ep.Modello);
    EXPECT_EQ(checks::LeggiPlintoRisultati(ep.Base, 0).Record[checkdata::plinto::Esito], esitoPlinto);
    for (const auto& c : casi)
        if (c.famiglia == F::Colonne) {
            EXPECT_NE(checks::LeggiColonnaRisultati(e.Base, c.indice)->EsitoVerifica, checkdata::EV_None);
        } else {
            EXPECT_NE(checks::LeggiCampataRisultati(e.Base, c.indice)->EsitoVerifica, checkdata::EV_None);
        }
}

// Docked beside the viewer, the captions' column is as wide as its longest
// caption (within two thirds of the view) and every cut caption or value
// is read whole in its tooltip.
TEST(FormRisultati, VociIntereAncheAffiancate)
{
    QSplitter fila;
    fila.resize(900, 600);
    fila.show();
    TFormRisultatiElemento w;
    checks::TRisultatiElemento r;
    r.Titolo = "Trave";
    const int slu = r.Aggiungi(-1, "Slu");
    r.Righe[static_cast<std::size_t>(slu)].Espansa = true;
    const std::string lunga = "Flessione Composta Retta nella sezione di estremità";
    const std::string valore = "MsdXZ [daNm] = 12345.67 / MrdXZ [daNm] = 23456.78";
    r.Aggiungi(slu, lunga, valore);
    w.MostraIn(&fila);
    QApplication::processEvents();
    w.Mostra(r);
    QApplication::processEvents();
    QTreeWidgetItem* it = w.Voce(1);
    ASSERT_NE(it, nullptr);
    EXPECT_EQ(it->toolTip(0).toStdString(), lunga);
    EXPECT_EQ(it->toolTip(1).toStdString(), valore);
    const int serve = w.NextInspector1->fontMetrics().horizontalAdvance(QString::fromStdString(lunga)) +
                      w.NextInspector1->indentation();
    EXPECT_GE(w.NextInspector1->columnWidth(0), serve);
}

// A value longer than its column (the section of a composite column under
// its joint) goes on several lines broken between words, each within the
// column, the row's value and tooltip whole; a short value stays on one
// line. A failed caption, bold and with its mark, is measured at its own
// font: read whole (before, "Capacità della s…" beside a short value).
TEST(FormRisultati, ValoriLunghiACapoEDidascalieFalliteIntere)
{
    TFormRisultatiElemento w;
    checks::TRisultatiElemento r;
    r.Titolo = "Nodo Strutturale";
    const int dati = r.Aggiungi(-1, "Dati");
    r.Righe[static_cast<std::size_t>(dati)].Espansa = true;
    const std::string lunga = "HE 200 B, profilo a I in un tubo circolare riempito di calcestruzzo: tubo CHS "
                              "406.4x10 Ø 40.64 sp. 1.0, nodo su 40.64 × 40.64";
    const int sez = r.Aggiungi(dati, "Sezione pilastro [cm]", lunga);
    const int lx = r.Aggiungi(dati, "Lx [cm]", "40.64");
    const int slv = r.Aggiungi(-1, "Slv");
    r.Righe[static_cast<std::size_t>(slv)].Espansa = true;
    const std::string fallita = "Capacità della sezione";
    const int cap = r.Aggiungi(slv, fallita, "Non verificato", 1, "Sollecitazioni fuori dal dominio");
    w.resize(600, 500);
    w.Mostra(r);
    w.show();
    QApplication::processEvents();
    QTreeWidgetItem* it = w.Voce(sez);
    ASSERT_NE(it, nullptr);
    const QString testo = it->text(1);
    EXPECT_TRUE(testo.contains('\n')) << testo.toStdString();
    QString unito = testo;
    unito.replace('\n', ' ');
    EXPECT_EQ(unito.toStdString(), lunga);
    EXPECT_EQ(it->toolTip(1).toStdString(), lunga);
    EXPECT_EQ(w.Righe().Righe[static_cast<std::size_t>(sez)].Valore, lunga);
    const int colonna = w.NextInspector1->viewport()->width() - w.NextInspector1->columnWidth(0);
    const QFontMetrics fm(it->font(1));
    for (const QString& linea : testo.split('\n'))
        EXPECT_LE(fm.horizontalAdvance(linea), colonna) << linea.toStdString();
    EXPECT_EQ(w.Voce(lx)->text(1), "40.64");
    QTreeWidgetItem* f = w.Voce(cap);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->font(0).bold());
    const int serve = 2 * w.NextInspector1->indentation() + 16 +
                      QFontMetrics(f->font(0)).horizontalAdvance(QString::fromStdString(fallita));
    EXPECT_GE(w.NextInspector1->columnWidth(0), serve);
    // Wide enough again: one line.
    w.resize(1600, 500);
    QApplication::processEvents();
    EXPECT_EQ(it->text(1).toStdString(), lunga);
}

// The rows reviewed against their records, as the windows show them, on
// records made by hand: a floor strip and a balcony checked by allowable
// stresses (τc0 6.0 daN/cm² of Rck 300, solai_ta.py: τ 4.0 → S 1.50,
// τ 7.5 → 0.80 failed; σc 60 and σs 1800 beside their allowable 97.5 and
// 2550 in both windows), a raft's quasi-permanent stresses without a steel
// limit (risultati_platea_tensioni.py), a raft's crack with its cracking
// moment and without it (an older output: "-") and an assessed masonry wall's
// capacity ground accelerations; the same strip entry under the 2018 code
// with method 1, which the check works by limit states: its resisting
// moment, not stresses. Each window's picture is kept with the test run's
// files.
TEST(FormRisultati, RigheRivisteDiStrisciaBalconePlateaEMuratura)
{
    DialoghiFinestre();
    checkdata::TVerificaCampataSolaio e;
    e.f1 = 10;
    const float tau[3] = {4.0f, 7.5f, 2.0f};
    for (std::size_t p = 0; p < 3; ++p) {
        e.dati_Slu[p].resistenze = {0, 100000, 0, 150000, 1.5f, 2};
        e.dati_Slu[p].Tmax = 500;
        e.dati_TA[p] = {60.f, 1800.f, 1.6f, tau[p]};
        e.dati_Slu[p].ControlloTaglio = 6.0f / tau[p];
    }
    e.CodeErrorSluTaglio = 5;
    // The allowable stresses the check used (Rck 300, FeB44k), kept in the
    // entry and shown beside the section's stresses.
    e.SigmaAmmCls = 97.5f;
    e.SigmaAmmAcc = 2550.0f;
    e.TauC0 = 6.0f;
    const auto voce = checkdata::VoceVerSolaio(e, 2);
    checks::TNormaRisultati ta;
    ta.Normativa = vantor::TNormativa::Norm1;
    ta.Metodo = 1;
    // Method 1 under the 2018 code: the check worked by limit states, and
    // the window shows those rows.
    checks::TNormaRisultati m18 = ta;
    m18.Normativa = vantor::TNormativa::DM2018;
    checks::TStrisciaRisultati st;
    st.Record = std::make_shared<checkdata::TSolaiTraveContinua>();
    st.Record->NAste = 1;
    st.Record->numAppoggi = 2;
    st.Record->EsitoVerifica = checkdata::EV_KO;
    st.Blocco = std::make_shared<vantor::TImmagineByte<57840>>();
    std::memcpy(st.Blocco->data(), voce.data(), checkdata::TDatiVerSolaio::Dimensione);
    // The same entry as an older file holds it (no limits kept): "-" and
    // the reason, in the strip's window too.
    checks::TStrisciaRisultati stVecchia = st;
    stVecchia.Blocco = std::make_shared<vantor::TImmagineByte<57840>>(*st.Blocco);
    stVecchia.Blocco->data()[checkdata::TOffVoceVerSolaio::Versione] = 0;
    checks::TBalconeRisultati b;
    b.Record = std::make_shared<checkdata::TBalcone>();
    b.Record->EsitoVerifica = checkdata::EV_KO;
    b.Voce = std::make_shared<vantor::TImmagineByte<1928>>();
    std::memcpy(b.Voce->data(), voce.data(), checkdata::TDatiVerSolaio::Dimensione);

    checks::TPlateaRisultati pl;
    pl.Record = std::make_shared<checkdata::TPLatea>();
    pl.Record->Set<uint8_t>(checkdata::TPLatea::EsitoVerifica, checkdata::EV_OK);
    pl.Slu = std::make_shared<checkdata::TDatiOutput_Pia>();
    pl.Slu->RecordCodiciErrorPia.data()[27] = 1;
    const float qp[7] = {300000, 112.5f, 90, 1.25f, 0, 1200, 1000};
    std::memcpy(pl.Slu->DatiVerifiche.SLE.data() + 192 + 28 * 5, qp, sizeof qp);
    checks::TNormaRisultati n18;
    n18.Normativa = vantor::TNormativa::DM2018;
    // A 30 cm raft's frequent crack with the cracking moment kept (fctm
    // 25.65 daN/cm²: 3847.50 daN·m/m, platea_momento_fessurazione.py), and
    // the same output as written before it was kept.
    checks::TPlateaRisultati plFess = pl, plFessVecchia;
    plFess.Slu = std::make_shared<checkdata::TDatiOutput_Pia>();
    plFess.Slu->RecordCodiciErrorPia.data()[28] = 1;
    // Row X the second layer's entry, row Y the first's.
    for (const std::size_t k : {3 + 1, 1}) {
        uint8_t* e = plFess.Slu->DatiVerifiche.SLE.data() + 32 * k;
        const float m = k == 1 ? 4.0e5f : 6.0e5f, lim = 0.3f, cs = k == 1 ? 3.75f : 2.5f;
        const double wk = k == 1 ? 0.08 : 0.12;
        std::memcpy(e, &m, 4), std::memcpy(e + 8, &lim, 4), std::memcpy(e + 16, &wk, 8), std::memcpy(e + 24, &cs, 4);
    }
    plFessVecchia = plFess;
    plFessVecchia.Slu = std::make_shared<checkdata::TDatiOutput_Pia>(*plFess.Slu);
    plFess.Slu->MomentoFessurazione = 384750.0f;

    checkdata::TParete mur;
    mur.Mater = checkdata::MatMuratura;
    mur.Normativa = vantor::TNormativa::DM2018;
    mur.EsitoVerifica = checkdata::EV_OK;
    mur.NumPezzi = 1;
    mur.TipoElementoPGA = checkdata::TEPGA_Fragile;
    mur.PGALamda_Slv.Azzera();
    mur.PGALamda_Slv.VetPga[0] = 0.183;
    mur.VerMurDM08.Set<uint8_t>(checks::MurNtc::Eseguito, 1);
    checks::TOpzioniMuraturaRisultati om;
    om.Esistente = true;

    const struct {
        const char* nome;
        checks::TRisultatiElemento righe;
        const char *gruppo, *didascalia, *valore;
        int esito;
    } casi[] = {
        {"striscia_ta.png", checks::RisultatiStrisciaSolaio(st, ta), "Campata 1/Ta/Taglio/Estremo iniziale",
         "Tau c0 [daN/cm²]", "6.00", -1},
        {"striscia_ta_s.png", checks::RisultatiStrisciaSolaio(st, ta), "Campata 1/Ta/Taglio/Mezzeria", "S", "0.80", 1},
        {"striscia_ta_amm.png", checks::RisultatiStrisciaSolaio(st, ta), "Campata 1/Ta/Flessione Composta/Mezzeria",
         "σ amm CLS [daN/cm²]", "97.50", -1},
        {"striscia_ta_vecchia.png", checks::RisultatiStrisciaSolaio(stVecchia, ta), "Campata 1/Ta/Taglio/Mezzeria",
         "Tau c0 [daN/cm²]", "-", -1},
        {"striscia_metodo1_ntc18.png", checks::RisultatiStrisciaSolaio(st, m18),
         "Campata 1/Slv/Flessione Composta/Mezzeria", "MRdXZ [daNm]", "1500.00", -1},
        {"balcone_ta.png", checks::RisultatiBalcone(b, ta), "Ta/Taglio/Estremo finale", "σ amm [daN/cm²]", "6.00", -1},
        {"balcone_ta_s.png", checks::RisultatiBalcone(b, ta), "Ta/Taglio/Estremo iniziale", "S", "1.50", 0},
        {"balcone_ta_amm.png", checks::RisultatiBalcone(b, ta), "Ta/Presso-Tenso-Flessione/Mezzeria",
         "σ amm FE [daN/cm²]", "2550.00", -1},
        {"platea_qp.png", checks::RisultatiPlateaCA(pl, n18),
         "Sle/Stato limite di limitazione delle tensioni/Quasi permanente/X", "σ Slim [daN/cm²]", "-", -1},
        {"platea_mcr.png", checks::RisultatiPlateaCA(plFess, n18), "Sle/Fessurazione/Frequente/X", "Mcr [daNm/m]",
         "3847.50", -1},
        {"platea_mcr_vecchia.png", checks::RisultatiPlateaCA(plFessVecchia, n18), "Sle/Fessurazione/Frequente/Y",
         "Mcr [daNm/m]", "-", -1},
        {"muratura_pga.png", checks::RisultatiPareteMuratura(mur, om), "Dati", "PGA Slv", "0.183g (PreFle)", -1},
    };
    const auto dir = fs::path(MOVRA_TEST_TMP) / "righe_riviste";
    fs::create_directories(dir);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TFormRisultatiElemento w;
        w.Mostra(c.righe);
        const int i = w.Righe().Cerca(w.Righe().Percorso(c.gruppo), c.didascalia);
        ASSERT_GE(i, 0);
        QTreeWidgetItem* v = w.Voce(i);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->text(0).toStdString(), c.didascalia);
        EXPECT_EQ(v->text(1).toStdString(), c.valore);
        EXPECT_EQ(w.Righe().Righe[static_cast<std::size_t>(i)].Esito, c.esito);
        for (auto* p = v->parent(); p; p = p->parent())
            p->setExpanded(true);
        w.resize(520, 760);
        w.show();
        QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(QString::fromStdString((dir / c.nome).string())));
    }
}
