// The concrete wall window, the domain window in slices and the docking
// frame on the walls-on-raft example's check run: a wall with openings has
// a tab per pier and lintel, choosing one refills the tree, a failed row is
// marked as in every window; "Dominio" of a pier section opens the slices
// with the combination's point on its own slice only and the section drawn
// with the record's bars; the frame keeps a wall and a raft side by side,
// goes when both are put away, and is freed with the window that owns it.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabBar>
#include <QTreeWidget>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/results/URisultatiElementi.h"
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/run/UVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "checks/ui/UFormDock.h"
#include "checks/ui/UFormDominioSezione.h"
#include "checks/ui/UFormRisultati.h"
#include "checks/ui/UFormRisultatiPareti.h"
#include "checks/ui/UMostraRisultati.h"
#include "checks/walls/UVerificaPareteAperture.h"
#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor2/Tipologie.h"

using F = checks::TFamigliaVerifica;

namespace {

struct TEsempioFinPar {
    std::unique_ptr<esempio_test::TEsempioCalcolato> E;
    int ConAperture = -1, Semplice = -1;   // record numbers (from 0)
};

TEsempioFinPar& EsempioFinPar()
{
    static TEsempioFinPar t;
    if (t.E)
        return t;
    t.E = esempio_test::EsempioCondiviso("form_risultati_pareti", true);
    if (!t.E->Riuscito)
        return t;
    checkdata::ImpostaNomeFileTmp(t.E->Base);
    checks::GeneraElementiVerifiche(t.E->Modello, *t.E->Calcolo.GetPSefInput(), t.E->Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(t.E->Modello, t.E->Base, t.E->Base + ".calcolazione");
    mv.NumThread = 2;
    mv.Esegui(false);
    checkdata::ImpostaNomeFileTmp(t.E->Base);
    checkdata::TParete::FileApri(false);
    const int64_t n = checkdata::TParete::FileSize();
    checkdata::TParete::FileChiudi();
    for (int64_t k = 0; k < n; ++k) {
        const auto p = checks::LeggiPareteRisultati(t.E->Base, k);
        if (p->Mater != checkdata::MatCA || p->EsitoVerifica == checkdata::EV_None)
            continue;
        const bool aperture = checks::PezziPareteCA(*p).size() > 1;
        int& dove = aperture ? t.ConAperture : t.Semplice;
        if (dove < 0)
            dove = static_cast<int>(k);
    }
    return t;
}

void DialoghiFinPar()
{
    static bool fatto = false;
    if (!fatto) {
        vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiScriptati>());
        fatto = true;
    }
}

QPushButton* BottoneFinPar(TFormRisultatiElemento& w, const std::string& percorso)
{
    const int i = w.Righe().Percorso(percorso);
    EXPECT_GE(i, 0) << percorso;
    return i < 0 ? nullptr : qobject_cast<QPushButton*>(w.NextInspector1->itemWidget(w.Voce(i), 1));
}

} // namespace

TEST(FormRisultatiPareti, SchedePerMaschioETraveEDominioAFette)
{
    auto& t = EsempioFinPar();
    ASSERT_TRUE(t.E->Riuscito);
    ASSERT_GE(t.ConAperture, 0);
    DialoghiFinPar();
    auto* w = qobject_cast<TFormVisualizzaRisultatiPareteRegolareCA*>(
        MostraRisultatiElemento(F::Pareti, t.ConAperture, t.E->Base, t.E->Modello));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w, FinestraRisultatiPareteCA());
    EXPECT_EQ(w, FinestraRisultati(F::Pareti));
    EXPECT_FALSE(w->TC_Maschio->isHidden());
    const auto p = checks::LeggiPareteRisultati(t.E->Base, t.ConAperture);
    const auto pezzi = checks::PezziPareteCA(*p);
    ASSERT_EQ(w->TC_Maschio->count(), static_cast<int>(pezzi.size()));
    EXPECT_EQ(w->TC_Maschio->tabText(0), "Maschio 1");
    EXPECT_EQ(w->windowTitle(), "Parete C.A. - parete " + QString::number(t.ConAperture + 1));
    const std::string sl = checks::DidascaliaStatoLimite(checks::NormaRisultatiModello(t.E->Modello));
    EXPECT_GE(w->Righe().Percorso(sl + "/Sezione inferiore/Flessione Composta"), 0);
    // The pier's picture: its section with the record's bars.
    EXPECT_TRUE(static_cast<bool>(w->SezioneDi));
    // A lintel's tab: its ends, no domain.
    int trave = -1;
    for (int i = 0; i < w->TC_Maschio->count(); ++i)
        if (w->TC_Maschio->tabText(i).startsWith("Trave"))
            trave = i;
    ASSERT_GE(trave, 0);
    w->TC_Maschio->setCurrentIndex(trave);
    EXPECT_GE(w->Righe().Percorso(sl + "/Estremo sinistro/Taglio"), 0);
    EXPECT_EQ(w->Righe().Percorso(sl + "/Sezione inferiore"), -1);
    EXPECT_FALSE(static_cast<bool>(w->OnDominio));
    // Its picture: the lintel's section at the end of the chosen tab, the
    // record's bars along both faces at the depth the check took
    // (tests/checks/ui/riferimenti/sezione_trave_parete.py), the cages named
    // in the caption; a pier's tab has no such note.
    ASSERT_TRUE(static_cast<bool>(w->SezioneDi));
    EXPECT_FALSE(w->Disegno->isHidden());
    EXPECT_FALSE(w->Disegno->Vuota());
    {
        namespace T = checks::PezzoTraveAperture;
        const uint8_t* v = pezzi[static_cast<std::size_t>(trave)].Val[0][0];
        ASSERT_NE(v, nullptr);
        const int n = v[T::NumLong], fi = v[T::FiLong], fiSt = v[T::FiStaffe];
        float h = 0;
        std::memcpy(&h, v + T::Altezza, sizeof h);
        // The example's lintel: 3Ø12 a face inside Ø10 stirrups, 90 deep in
        // a wall 20 thick, 3 cm cover.
        ASSERT_EQ(n, 3);
        ASSERT_EQ(fi, 12);
        ASSERT_EQ(fiSt, 10);
        ASSERT_FLOAT_EQ(h, 90.0f);
        ASSERT_DOUBLE_EQ(p->Spess, 20.0);
        ASSERT_DOUBLE_EQ(p->Cop, 3.0);
        const auto& s = w->Disegno->Sezione();
        ASSERT_EQ(s.Poligoni.size(), 1u);
        ASSERT_EQ(s.Ferri.size(), 6u);
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const auto& q : s.Poligoni[0].Vertici)
            x0 = std::min<double>(x0, q.X), x1 = std::max<double>(x1, q.X), y0 = std::min<double>(y0, q.Y),
            y1 = std::max<double>(y1, q.Y);
        EXPECT_NEAR(x1 - x0, 20.0, 1e-4);
        EXPECT_NEAR(y1 - y0, 90.0, 1e-4);
        std::vector<double> xs, ys;
        for (const auto& f : s.Ferri) {
            EXPECT_EQ(f.DiamNom, 12);
            xs.push_back(f.X), ys.push_back(f.Y);
        }
        std::sort(xs.begin(), xs.end());
        std::sort(ys.begin(), ys.end());
        // Axes 4.6 cm inside the faces: the check's depth d = 85.4 cm.
        EXPECT_NEAR(ys.front(), -40.4, 1e-4);
        EXPECT_NEAR(ys.back(), 40.4, 1e-4);
        EXPECT_NEAR(ys.back() - ys.front(), 80.8, 1e-4);
        EXPECT_NEAR(h / 2 - ys.back(), 4.6, 1e-4);
        EXPECT_NEAR(h / 2 + ys.back(), 85.4, 1e-4);
        EXPECT_NEAR(xs.front(), -5.4, 1e-4);
        EXPECT_NEAR(xs[2], 0.0, 1e-4);
        EXPECT_NEAR(xs.back(), 5.4, 1e-4);
        if (v[T::Accoppiamento]) {
            EXPECT_TRUE(w->Disegno->Didascalia().contains(
                QString::fromStdString("Diagonali: 2 gabbie " + std::to_string(v[T::BarreDiag]) + "Ø" +
                                       std::to_string(v[T::FiDiag]))))
                << w->Disegno->Didascalia().toStdString();
        }
        EXPECT_TRUE(w->Disegno->Didascalia().startsWith("Estremo sinistro: 6Ø12")) << w->Disegno->Didascalia().toStdString();
    }
    EXPECT_THROW(SezioneTravePareteCA(*p, 0, 0), vantor::EMovra);
    EXPECT_EQ(NotaSezioneTravePareteCA(*p, 0, 0), "");
    // Failed rows, wherever they are, look as in every result window.
    QTreeWidgetItem campione;
    MarcaRigaRisultato(&campione, 1);
    for (int i = 0; i < w->TC_Maschio->count(); ++i) {
        w->TC_Maschio->setCurrentIndex(i);
        const auto& righe = w->Righe().Righe;
        for (std::size_t k = 0; k < righe.size(); ++k)
            if (righe[k].Esito == 1) {
                EXPECT_EQ(w->Voce(static_cast<int>(k))->background(0), campione.background(0));
                EXPECT_EQ(w->Voce(static_cast<int>(k))->foreground(0), campione.foreground(0));
            }
    }

    // The first pier's bottom section in slices.
    w->TC_Maschio->setCurrentIndex(0);
    std::vector<std::string> titoli;
    std::vector<std::string> esiti;
    int fette = 0, ferri = 0;
    MostraDominioRisultati = [&](TFormVisDominiCA& d) {
        auto* f = dynamic_cast<TFormDominioSezione*>(&d);
        ASSERT_NE(f, nullptr);
        fette = f->ComboFetta->count();
        titoli.push_back(d.windowTitle().toStdString());
        esiti.push_back(d.LabelEsito->text().toStdString());
        ferri = static_cast<int>(f->Grafico->Dominio().Punti.size() > 0);
        // Another slice: no combination on it.
        f->ComboFetta->setCurrentIndex(f->ComboFetta->count() - 1);
        titoli.push_back(d.windowTitle().toStdString());
        esiti.push_back(d.LabelEsito->text().toStdString());
    };
    auto* bt = BottoneFinPar(*w, sl + "/Sezione inferiore/Dominio");
    ASSERT_NE(bt, nullptr);
    ASSERT_TRUE(bt->isEnabled());
    bt->click();
    MostraDominioRisultati = nullptr;
    ASSERT_EQ(titoli.size(), 2u);
    EXPECT_GE(fette, 3);
    EXPECT_EQ(ferri, 1);
    const auto f = checks::FetteDominioPareteCA(t.E->Modello, *p, 0, 0);
    if (f.NEd > f.Nt && f.NEd < f.Nc) {
        EXPECT_EQ(titoli[0], QCoreApplication::applicationName().toStdString() + " - Dominio Mx-My, Maschio 1, sezione inferiore");
        // The point on the combination's slice: inside as MRd stands to MEd.
        if (std::fabs(f.CoeffSic - 1) > 0.02) {
            EXPECT_EQ(esiti[0], f.CoeffSic > 1 ? "Punto interno al dominio" : "Punto esterno al dominio");
        }
    }
    EXPECT_EQ(esiti[1], "Nessuna combinazione su questa fetta");
    const std::string prima = QCoreApplication::applicationName().toStdString() + " - Dominio Mx-My a N = ";
    EXPECT_EQ(titoli[1].rfind(prima, 0), 0u) << titoli[1];
    w->hide();
}

TEST(FormRisultatiPareti, TelaioAgganciaAffiancateEChiudeConLaFinestra)
{
    auto& t = EsempioFinPar();
    ASSERT_TRUE(t.E->Riuscito);
    ASSERT_GE(t.Semplice, 0);
    DialoghiFinPar();
    auto* verifiche = new QDialog;
    auto* dock = new TFormDock(verifiche);
    QWidget* parete = MostraRisultatiElemento(F::Pareti, t.Semplice, t.E->Base, t.E->Modello, dock->PanelDock);
    QWidget* platea = MostraRisultatiElemento(F::Platee, 0, t.E->Base, t.E->Modello, dock->PanelDock);
    ASSERT_NE(parete, nullptr);
    ASSERT_NE(platea, nullptr);
    // Side by side: both docked, both shown, the frame up.
    EXPECT_EQ(parete->parentWidget(), dock->PanelDock);
    EXPECT_EQ(platea->parentWidget(), dock->PanelDock);
    EXPECT_EQ(dock->FinestreVisibili(), 2);
    EXPECT_TRUE(dock->isVisible());
    // They share the frame alike (before, the window docked last got what
    // the first left it).
    dock->resize(1200, 560);
    QApplication::processEvents();
    {
        const auto misure = dock->PanelDock->sizes();
        ASSERT_EQ(misure.size(), 2);
        EXPECT_LE(std::abs(misure[0] - misure[1]), 2) << misure[0] << " " << misure[1];
    }
    // Shown again, the wall stays where it is, once.
    MostraRisultatiElemento(F::Pareti, t.ConAperture, t.E->Base, t.E->Modello, dock->PanelDock);
    EXPECT_EQ(dock->PanelDock->count(), 2);
    auto* wp = qobject_cast<TFormVisualizzaRisultatiPareteRegolareCA*>(parete);
    ASSERT_NE(wp, nullptr);
    EXPECT_GT(wp->TC_Maschio->count(), 1);
    // "Nascondi" on one: the other stays, and so does the frame; on both: it goes.
    wp->BtNascondi->click();
    QApplication::processEvents();
    EXPECT_EQ(dock->FinestreVisibili(), 1);
    EXPECT_TRUE(dock->isVisible());
    qobject_cast<TFormRisultatiElemento*>(platea)->BtNascondi->click();
    QApplication::processEvents();
    EXPECT_EQ(dock->FinestreVisibili(), 0);
    EXPECT_FALSE(dock->isVisible());
    // The check window's end frees the frame and the windows in it; the next
    // call makes a new window.
    delete verifiche;
    EXPECT_EQ(FinestraRisultatiPareteCA(), nullptr);
    QWidget* di_nuovo = MostraRisultatiElemento(F::Pareti, t.Semplice, t.E->Base, t.E->Modello);
    ASSERT_NE(di_nuovo, nullptr);
    EXPECT_EQ(di_nuovo->parentWidget(), nullptr);
    EXPECT_EQ(qobject_cast<TFormVisualizzaRisultatiPareteRegolareCA*>(di_nuovo)->TC_Maschio->tabText(0), "Strato 1");
    di_nuovo->hide();
}

// A plain wall's section domain lists the cases its checker formed: the
// largest in-plane moment with the greatest and with the least N, the one
// the record keeps in bold and chosen, each marked by its factor.
TEST(FormRisultatiPareti, DominioDellaPareteConISuoiDueCasi)
{
    auto& t = EsempioFinPar();
    ASSERT_TRUE(t.E->Riuscito);
    ASSERT_GE(t.Semplice, 0);
    DialoghiFinPar();
    auto* w = qobject_cast<TFormVisualizzaRisultatiPareteRegolareCA*>(
        MostraRisultatiElemento(F::Pareti, t.Semplice, t.E->Base, t.E->Modello));
    ASSERT_NE(w, nullptr);
    const std::string sl = checks::DidascaliaStatoLimite(checks::NormaRisultatiModello(t.E->Modello));
    std::vector<std::string> casi;
    std::string governa, nota;
    MostraDominioRisultati = [&](TFormVisDominiCA& d) {
        auto* f = dynamic_cast<TFormDominioSezione*>(&d);
        ASSERT_NE(f, nullptr);
        for (int i = 0; i < f->ListaCasi->topLevelItemCount(); ++i)
            casi.push_back(f->ListaCasi->topLevelItem(i)->text(0).toStdString());
        if (auto* g = f->ListaCasi->currentItem(); g && g->font(0).bold())
            governa = g->text(0).toStdString();
        nota = f->LabelNota->text().toStdString();
    };
    auto* bt = BottoneFinPar(*w, sl + "/Sezione inferiore/Dominio");
    ASSERT_NE(bt, nullptr);
    bt->click();
    MostraDominioRisultati = nullptr;
    ASSERT_EQ(casi.size(), 2u) << nota;
    EXPECT_EQ(casi[0].rfind("N massimo", 0), 0u);
    EXPECT_EQ(casi[1].rfind("N minimo", 0), 0u);
    EXPECT_NE(governa.find("governa"), std::string::npos);
    EXPECT_EQ(nota.find("non disponibili"), std::string::npos) << nota;
    w->hide();
}

// "Verifica" on a plain wall: checked again by the wall checker, the same
// figures as the run's (nothing changed), the file written only on "Sì".
TEST(FormRisultatiPareti, VerificaDiNuovoUnaParete)
{
    namespace fs = std::filesystem;
    auto& t = EsempioFinPar();
    ASSERT_TRUE(t.E->Riuscito);
    ASSERT_GE(t.Semplice, 0);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_risultati_pareti_riverifica";
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(fs::path(t.E->Base).parent_path()))
        if (e.is_regular_file())
            fs::copy_file(e.path(), dir / e.path().filename());
    const std::string base = (dir / "Archivio").string();
    auto leggi = [&] {
        checkdata::ImpostaNomeFileTmp(base);
        std::ifstream in(checkdata::NomeFileLavoro(checkdata::FilePareti().Suffisso()), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string prima = leggi();
    DialoghiFinPar();
    auto* scriptati = dynamic_cast<vantor::TDialoghiScriptati*>(&vantor::dialoghi());
    ASSERT_NE(scriptati, nullptr);
    auto& dlg = *scriptati;
    dlg.mostrati.clear();
    auto* w = qobject_cast<TFormVisualizzaRisultatiPareteRegolareCA*>(
        MostraRisultatiElemento(F::Pareti, t.Semplice, base, t.E->Modello));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Bt_Verifica->isVisibleTo(w));
    std::vector<std::string> righe;
    for (const auto& r : w->Righe().Righe)
        righe.push_back(r.Didascalia + "=" + r.Valore);
    dlg.risposte = {vantor::TRisposta::No};
    w->Bt_Verifica->click();
    ASSERT_EQ(dlg.mostrati.size(), 1u);
    EXPECT_NE(dlg.mostrati[0].testo.find("Parete " + std::to_string(t.Semplice + 1) + " verificato di nuovo"),
              std::string::npos)
        << dlg.mostrati[0].testo;
    EXPECT_TRUE(w->windowTitle().endsWith("(nuova verifica non salvata)")) << w->windowTitle().toStdString();
    std::vector<std::string> dopo;
    for (const auto& r : w->Righe().Righe)
        dopo.push_back(r.Didascalia + "=" + r.Valore);
    EXPECT_EQ(dopo, righe);
    EXPECT_EQ(leggi(), prima);
    dlg.mostrati.clear();
    dlg.risposte = {vantor::TRisposta::Si};
    w->Bt_Verifica->click();
    EXPECT_FALSE(w->windowTitle().endsWith("(nuova verifica non salvata)"));
    const auto p = checks::LeggiPareteRisultati(base, t.Semplice);
    // The window takes the layer's height and foot level from the model.
    const auto livelli = checks::LivelliStratoPareteCA(t.E->Modello, *p);
    const auto r = checks::RisultatiPareteRegolareCA(*p, checks::NormaRisultatiModello(t.E->Modello), 0, nullptr,
                                                     nullptr, &livelli);
    std::vector<std::string> letto;
    for (const auto& q : r.Righe)
        letto.push_back(q.Didascalia + "=" + q.Valore);
    EXPECT_EQ(letto, righe);
    w->hide();
    checkdata::ImpostaNomeFileTmp(t.E->Base);
}

// A block-formwork lintel end's picture is its check's own section: the
// record counts the whole section's bars (8φ10: four courses of two over a
// lintel 90 deep), shown over the courses' webs' width 3.84 cm, not as 8
// along each face of the wall (twice the steel: a domain larger than the
// check's). Its M-N domain at N = 0 and in tension by hand, NTC 2018
// §4.1.2.3.4.2 (tests/checks/ui/riferimenti/sezione_trave_blocchi.py). A
// count that is not whole courses of the block is refused.
TEST(FormRisultatiPareti, SezioneTraveBlocchiCassero)
{
    namespace T = checks::PezzoTraveAperture;
    vantor2::TBloccoCassero bc;
    bc.Versione = vantor2::TBloccoCassero::VersioneCorrente;
    bc.L = 450, bc.T = 300, bc.I = 50, bc.S = 250, bc.IsoLung = 150, bc.a = 60, bc.b = 80;
    bc.Barre = 2;
    bc.FiVertMin = 12, bc.FiVertMax = 16, bc.FiOrizMin = 8, bc.FiOrizMax = 10;
    checks::TGeometriaBloccoCassero g;
    ASSERT_EQ(checks::GeometriaBloccoCassero(bc, g), 0);
    ASSERT_NEAR(g.SpessoreTravi(), 3.84, 1e-9);
    std::array<uint8_t, T::Fine> v{};
    v[T::Tipo] = T::MarcaTrave;
    v[T::FiLong] = 10;
    v[T::NumLong] = 8;
    v[T::FiStaffe] = 14;
    const float h = 90;
    std::memcpy(v.data() + T::Altezza, &h, sizeof h);
    const auto s = SezioneTraveDaRecord(v.data(), 30, 3, &g);
    ASSERT_EQ(s.Ferri.size(), 8u);
    double As = 0, x1 = 0, y0 = 1e9;
    for (const auto& f : s.Ferri) {
        As += std::numbers::pi * f.Diam * f.Diam / 400;
        x1 = std::max<double>(x1, std::fabs(f.X));
        y0 = std::min<double>(y0, f.Y);
    }
    EXPECT_NEAR(As, 6.2832, 5e-5);
    EXPECT_NEAR(x1, 1.42, 1e-5);
    EXPECT_NEAR(y0, -37.5, 1e-5);
    // The same section the check bends.
    const auto c = checks::SezioneTraveBlocchiCassero(2, 10, g.Corso, 90, g.SpessoreTravi());
    EXPECT_NEAR(c.As, As, 1e-9);
    // Before: the count read as one face's, 16 bars, As 12.5664.
    EXPECT_NEAR(16 * std::numbers::pi / 4, 12.5664, 5e-5);
    const double fcd = 0.85 * 250 / 1.5, fyd = 4500 / 1.15;
    quarnet::TRisultatoFlessione r;
    quarnet::VerSez_FlexCompRetta_B(0, 1e5, 0.002, 0.0035, 2.0e6, 0.0675, fcd, fyd, 1.0, s, 1.0, false, r);
    ASSERT_EQ(r.Esito, quarnet::EsitoSezioneOk);
    EXPECT_NEAR(std::fabs(r.MRd), 849883.0, 0.005 * 849883.0);
    bool verificata = false;
    double NRd = 0, MRd = 0, coeff = 0;
    quarnet::VER_Sez_CA_TrazCompr(-1e5, fcd, fyd, s, verificata, NRd, MRd, coeff);
    EXPECT_NEAR(NRd, -24586.5, 0.5);
    // One course as deep as the lintel, one bar a course: its area split
    // between the edges, two φ10/√2.
    g.Barre = 1;
    v[T::NumLong] = 1;
    const float h1 = 25;
    std::memcpy(v.data() + T::Altezza, &h1, sizeof h1);
    const auto u = SezioneTraveDaRecord(v.data(), 30, 3, &g);
    ASSERT_EQ(u.Ferri.size(), 2u);
    EXPECT_NEAR(std::numbers::pi * (u.Ferri[0].Diam * u.Ferri[0].Diam + u.Ferri[1].Diam * u.Ferri[1].Diam) / 400,
                0.7854, 5e-5);
    // A count of another block.
    g.Barre = 2;
    v[T::NumLong] = 3;
    std::memcpy(v.data() + T::Altezza, &h, sizeof h);
    EXPECT_THROW(SezioneTraveDaRecord(v.data(), 30, 3, &g), vantor::EMovra);
    // An ordinary lintel's record: its count along each face of the wall.
    v[T::NumLong] = 3;
    EXPECT_EQ(SezioneTraveDaRecord(v.data(), 30, 3).Ferri.size(), 6u);
}

// A block-formwork lintel end's record keeps its block (bars a course,
// course height, the webs' width): the window draws the check's section
// from the record alone, without the model (a stored input, a wall whose
// type was changed since), the same as with the model's block; where both
// are there the record's block is the one the check laid. A record
// written before the block was kept, shown without the model, still reads
// as an ordinary lintel's. Figures: riferimenti/sezione_trave_blocchi.py
// (8 bars, As 6.2832 over 3.84 cm, the lowest row 37.5 below the centre;
// one bar a course as deep as the lintel: two phi 10/sqrt 2).
TEST(FormRisultatiPareti, SezioneTraveBlocchiDalRecordSenzaModello)
{
    namespace T = checks::PezzoTraveAperture;
    vantor2::TBloccoCassero bc;
    bc.Versione = vantor2::TBloccoCassero::VersioneCorrente;
    bc.L = 450, bc.T = 300, bc.I = 50, bc.S = 250, bc.IsoLung = 150, bc.a = 60, bc.b = 80;
    bc.Barre = 2;
    bc.FiVertMin = 12, bc.FiVertMax = 16, bc.FiOrizMin = 8, bc.FiOrizMax = 10;
    checks::TGeometriaBloccoCassero g;
    ASSERT_EQ(checks::GeometriaBloccoCassero(bc, g), 0);
    auto single = [](uint8_t* v, std::size_t o, float x) { std::memcpy(v + o, &x, sizeof x); };
    struct TCaso {
        int Barre, NumLong;
        float H;
        std::size_t Ferri;
        double As, Y0;
    };
    const TCaso casi[] = {{2, 8, 90, 8, 6.2832, -37.5}, {1, 1, 25, 2, 0.7854, -12.5}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.Barre);
        std::array<uint8_t, T::Fine> v{};
        v[T::Tipo] = T::MarcaTrave;
        v[T::FiLong] = 10;
        v[T::NumLong] = static_cast<uint8_t>(k.NumLong);
        v[T::FiStaffe] = 14;
        single(v.data(), T::Altezza, k.H);
        // As the check writes it.
        v[T::BarreCorso] = static_cast<uint8_t>(k.Barre);
        single(v.data(), T::CorsoBlocchi, static_cast<float>(g.Corso));
        single(v.data(), T::SpessoreBlocchi, static_cast<float>(g.SpessoreTravi()));
        const auto b = checks::BloccoTraveDaRecord(v.data());
        ASSERT_TRUE(b.Presente());
        EXPECT_EQ(b.Barre, k.Barre);
        EXPECT_NEAR(b.Corso, 25, 1e-6);
        EXPECT_NEAR(b.Spessore, 3.84, 1e-6);
        auto gm = g;
        gm.Barre = k.Barre;
        const auto s = SezioneTraveDaRecord(v.data(), 30, 3);
        const auto c = SezioneTraveDaRecord(v.data(), 30, 3, &gm);
        ASSERT_EQ(s.Ferri.size(), k.Ferri);
        ASSERT_EQ(c.Ferri.size(), k.Ferri);
        double As = 0, y0 = 1e9, x0 = 1e9, x1 = -1e9;
        for (std::size_t i = 0; i < s.Ferri.size(); ++i) {
            EXPECT_FLOAT_EQ(s.Ferri[i].X, c.Ferri[i].X);
            EXPECT_FLOAT_EQ(s.Ferri[i].Y, c.Ferri[i].Y);
            As += std::numbers::pi * s.Ferri[i].Diam * s.Ferri[i].Diam / 400;
            y0 = std::min<double>(y0, s.Ferri[i].Y);
        }
        for (const auto& q : s.Poligoni.at(0).Vertici)
            x0 = std::min<double>(x0, q.X), x1 = std::max<double>(x1, q.X);
        EXPECT_NEAR(As, k.As, 5e-5);
        EXPECT_NEAR(y0, k.Y0, 1e-5);
        EXPECT_NEAR(x1 - x0, 3.84, 1e-5);
        // A model's block of another wall does not change what was laid.
        auto altro = gm;
        altro.Barre = 3 - k.Barre;
        altro.Corso = 20;
        EXPECT_EQ(SezioneTraveDaRecord(v.data(), 30, 3, &altro).Ferri.size(), k.Ferri);
        EXPECT_EQ(checks::FerriLongitudinaliTrave(v.data(), &altro).Totale(), k.NumLong);
    }
    // A coupling beam's record: its cages, never a block.
    std::array<uint8_t, T::Fine> d{};
    d[T::Tipo] = T::MarcaTrave;
    d[T::Accoppiamento] = 1;
    d[T::BarreCorso] = 2;
    single(d.data(), T::AltezzaGabbia, 25);
    single(d.data(), T::SenoDiagonali, 0.4f);
    EXPECT_FALSE(checks::BloccoTraveDaRecord(d.data()).Presente());
    // Before the block was kept: without the model, an ordinary lintel.
    std::array<uint8_t, T::Fine> v{};
    v[T::Tipo] = T::MarcaTrave;
    v[T::FiLong] = 10;
    v[T::NumLong] = 8;
    single(v.data(), T::Altezza, 90);
    EXPECT_FALSE(checks::BloccoTraveDaRecord(v.data()).Presente());
    EXPECT_EQ(SezioneTraveDaRecord(v.data(), 30, 3).Ferri.size(), 16u);
    EXPECT_EQ(SezioneTraveDaRecord(v.data(), 30, 3, &g).Ferri.size(), 8u);
}

// The window of a block wall's record shown without the model: its
// lintel's tab draws the section its record keeps (8 phi 10 in four
// courses over the webs' 3.84 cm, not 8 along each face of the wall) and
// its tree names the courses, as with the model.
TEST(FormRisultatiPareti, FinestraTraveBlocchiSenzaModello)
{
    auto& t = EsempioFinPar();
    ASSERT_TRUE(t.E->Riuscito);
    ASSERT_GE(t.ConAperture, 0);
    namespace T = checks::PezzoTraveAperture;
    std::shared_ptr<checkdata::TParete> p = checks::LeggiPareteRisultati(t.E->Base, t.ConAperture);
    const auto pezzi = checks::PezziPareteCA(*p);
    int trave = -1;
    for (std::size_t i = 0; i < pezzi.size() && trave < 0; ++i)
        if (pezzi[i].Trave && pezzi[i].Val[0][0] && pezzi[i].Val[0][1])
            trave = static_cast<int>(i);
    ASSERT_GE(trave, 0);
    // The lintel's two ends as a block wall's check writes them.
    for (int k = 0; k < 2; ++k) {
        auto* v = const_cast<uint8_t*>(pezzi[static_cast<std::size_t>(trave)].Val[0][k]);
        const float h = 90, corso = 25, spessore = 3.84f;
        v[T::FiLong] = 10;
        v[T::NumLong] = 8;
        std::memcpy(v + T::Altezza, &h, sizeof h);
        v[T::Accoppiamento] = 0;
        v[T::BarreCorso] = 2;
        std::memcpy(v + T::CorsoBlocchi, &corso, sizeof corso);
        std::memcpy(v + T::SpessoreBlocchi, &spessore, sizeof spessore);
    }
    TFormVisualizzaRisultatiPareteRegolareCA w;
    w.VisualizzaRisultati(p, checks::NormaRisultatiModello(t.E->Modello), nullptr, {});
    w.show();
    w.TC_Maschio->setCurrentIndex(trave);
    QApplication::processEvents();
    ASSERT_TRUE(static_cast<bool>(w.SezioneDi));
    ASSERT_FALSE(w.Disegno->Vuota());
    const auto& s = w.Disegno->Sezione();
    ASSERT_EQ(s.Ferri.size(), 8u);
    double x0 = 1e9, x1 = -1e9, y0 = 1e9;
    for (const auto& q : s.Poligoni.at(0).Vertici)
        x0 = std::min<double>(x0, q.X), x1 = std::max<double>(x1, q.X);
    for (const auto& f : s.Ferri)
        y0 = std::min<double>(y0, f.Y);
    EXPECT_NEAR(x1 - x0, 3.84, 1e-5);
    EXPECT_NEAR(y0, -37.5, 1e-5);
    EXPECT_TRUE(w.Disegno->Didascalia().contains("8Ø10")) << w.Disegno->Didascalia().toStdString();
    bool corsi = false, perLato = false;
    for (const auto& r : w.Righe().Righe) {
        corsi = corsi || r.Didascalia == "Longitudinali (sezione, 4 corsi)";
        perLato = perLato || r.Didascalia == "Longitudinali (per lato)";
    }
    EXPECT_TRUE(corsi);
    EXPECT_FALSE(perLato);
}
