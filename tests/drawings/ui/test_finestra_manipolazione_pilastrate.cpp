// The column-line rebar editor "Manipolazione Armature" on the corner
// column line of the checked example, offscreen, as the engineer uses it:
// a click on the head line of storey 1 opens the bar inspector (4Ø12
// corners), the diameter 20 and "Aggiorna" check the line again; in
// "Gestione staffe" a click on the piece opens the stirrup inspector;
// closing asks whether to save and "Sì" writes ".Colonne" with the
// generated records kept in ".ColonneMod". From the drawing window:
// "Modifica Pilastrata" / "Ripristina Pilastrata" on the column-line phase,
// "Ripristina Travata" on a line never edited, and the four buttons on an
// existing building: they do nothing and say why.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

#include "drawings/EsempioDisegni.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/ui/UFormManipolazionePilastrate.h"
#include "drawings/ui/UGraficizzazione.h"
#include "platform/vantor/Dialoghi.h"

using namespace drawings;
namespace fs = std::filesystem;

namespace manipolazione_pilastrate_prova {

namespace {

std::string ByteP(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct TDialoghiProvaP {
    vantor::TDialoghiScriptati* d;
    std::unique_ptr<vantor::Dialoghi> prima;
    TDialoghiProvaP()
    {
        auto s = std::make_unique<vantor::TDialoghiScriptati>();
        d = s.get();
        prima = vantor::InstallaDialoghi(std::move(s));
    }
    ~TDialoghiProvaP() { vantor::InstallaDialoghi(std::move(prima)); }
};

struct TFileConservatiP {
    std::vector<std::pair<fs::path, std::optional<std::string>>> file;
    explicit TFileConservatiP(const fs::path& b)
    {
        for (const char* s : {".Colonne", ".ColonneMod", ".TabPil", ".FerriTelaioMOD"}) {
            const fs::path p = b.string() + s;
            file.emplace_back(p, fs::exists(p) ? std::optional<std::string>(ByteP(p)) : std::nullopt);
        }
    }
    ~TFileConservatiP()
    {
        checkdata::FileColonne().Chiudi();
        checkdata::FileColonneMod().Chiudi();
        for (const auto& [p, b] : file) {
            std::error_code ec;
            if (!b)
                fs::remove(p, ec);
            else
                std::ofstream(p, std::ios::binary) << *b;
        }
    }
};

int RecordDelFiloP(const nubrel::TInputMovra& m, int filo)
{
    const int n = static_cast<int>(fs::file_size(checkdata::NomeFileLavoro(".Pilastrate")) / 212);
    for (int r = 0; r < n; ++r) {
        TSessioneManipolazionePilastrata s(m, r, checkdata::NomeFileTmp());
        if (s.Pilastrata().Filo == filo)
            return r;
    }
    return -1;
}

// The drawing window on the phase `fase`.
bool ScegliFase(TFormGraficizzazione& g, TFaseDisegno fase)
{
    const auto& fasi = g.FasiElencate();
    for (std::size_t k = 0; k < fasi.size(); ++k)
        if (fasi[k] == fase) {
            g.ListBox1->setCurrentRow(static_cast<int>(k));
            g.ListBox1Click();
            return true;
        }
    return false;
}

} // namespace

TEST(FinestraManipolazionePilastrate, IspettoriESalvataggio)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiP conservati(e.Base);
    std::error_code ec;
    fs::remove(e.Base.string() + ".ColonneMod", ec);
    TDialoghiProvaP dialoghi;
    const int r = RecordDelFiloP(e.Modello, 1);
    ASSERT_GE(r, 0);
    TSessioneManipolazionePilastrata s(e.Modello, r, e.Base.string());
    TFUManipolazionePilastrateCA f(s, e.Modello);
    f.show();
    EXPECT_EQ(f.windowTitle().toStdString(), "Manipolazione Armature");
    ASSERT_EQ(f.TreeViewEx1->topLevelItemCount(), 3);
    // The head line of storey 1, picked a little above it.
    const TFUManipolazionePilastrateCA::TLineaSezione* testa = nullptr;
    for (const auto& l : f.Linee())
        if (l.Pezzo == 0 && l.Sezione == 0)
            testa = &l;
    ASSERT_NE(testa, nullptr);
    ASSERT_TRUE(testa->Attiva);
    f.CliccaSu((testa->xi + testa->xf) / 2, testa->y + 4);
    EXPECT_EQ(f.CampCorr, 0);
    EXPECT_EQ(f.SezCorr, 0);
    ASSERT_TRUE(f.PanModif->isVisibleTo(&f));
    EXPECT_FALSE(f.PanStaffe->isVisibleTo(&f));
    auto p = f.LeggiPannelloFerri();
    EXPECT_EQ(p.DiamReggistaffe, 12);
    p.DiamReggistaffe = 20;
    // The preview follows the panel at once, the record only "Aggiorna".
    const QImage anteprima = f.Image1->pixmap().toImage();
    f.ScriviPannelloFerri(p);
    EXPECT_NE(f.Image1->pixmap().toImage(), anteprima);
    EXPECT_FALSE(s.FlagModifiche);
    f.SpeedButton3->click();
    EXPECT_TRUE(s.FlagModifiche);
    EXPECT_EQ(s.CaricaFerriSezione(0, 2).DiamReggistaffe, 20);
    EXPECT_EQ(f.LeggiPannelloFerri().DiamReggistaffe, 20);
    f.grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "finestra_pilastrate_ferri.png").string()));

    // Stirrups: the piece clicked in "Gestione staffe".
    f.ToolButton5->click();
    EXPECT_FALSE(f.PanModif->isVisibleTo(&f));
    f.CliccaSu(testa->xi + 5, testa->y - 50);
    EXPECT_EQ(f.CampCorr, 0);
    EXPECT_EQ(f.SezCorr, -1);
    ASSERT_TRUE(f.PanStaffe->isVisibleTo(&f));
    auto st = f.LeggiPannelloStaffe();
    EXPECT_NEAR(st.Luce, s.CaricaStaffePilastro(0).Luce, 0.05);
    st.Passo[1] = 0;
    f.ScriviPannelloStaffe(st);
    EXPECT_FALSE(f.AggiornaStaffe());
    EXPECT_TRUE(dialoghi.d->HaMostrato("Inserire un valore positivo per il passo di ogni tratto"));
    f.grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "finestra_pilastrate_staffe.png").string()));

    // Closing: "Sì" saves, the generated records kept first.
    dialoghi.d->risposte = {vantor::TRisposta::Si};
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(f.Salvato);
    EXPECT_TRUE(dialoghi.d->HaMostrato("Vuoi salvare le modifiche effettuate?"));
    EXPECT_TRUE(fs::exists(e.Base.string() + ".ColonneMod"));
    EXPECT_FALSE(s.FlagModifiche);
}

// The labels of the canvas from the live check ("Stato Tensionale": the
// stress ratio's name and value; every stirrup block "s=" and its shear
// ratio, as the engine gives them), the legs' items by the code (D.M. 2018:
// "Numero Bracci X" read only, "Numero Bracci Y" hidden) and "Controllo
// minimi normativa": face bars Ø10 fail the minimum rule while ticked,
// unticked the piece passes.
TEST(FinestraManipolazionePilastrate, EtichetteDalleVerificheEMinimiDiNormativa)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiP conservati(e.Base);
    TDialoghiProvaP dialoghi;
    const int r = RecordDelFiloP(e.Modello, 1);
    ASSERT_GE(r, 0);
    TSessioneManipolazionePilastrata s(e.Modello, r, e.Base.string());
    TFUManipolazionePilastrateCA f(s, e.Modello);
    f.show();
    auto testi = [&] {
        std::vector<std::string> t;
        for (auto* it : f.DXFInputGr1->scene()->items())
            if (auto* x = dynamic_cast<QGraphicsSimpleTextItem*>(it))
                t.push_back(x->text().toStdString());
        return t;
    };
    auto conta = [](const std::vector<std::string>& t, const std::string& v) {
        return std::count(t.begin(), t.end(), v);
    };
    ASSERT_TRUE(f.TB_S_StatoTens->isEnabled());
    f.TB_S_StatoTens->click();
    EXPECT_TRUE(f.TB_S_StatoTens->isChecked());
    EXPECT_FALSE(f.TB_S_Flessione->isChecked());
    auto t = testi();
    int tensioni = 0, blocchi = 0;
    for (int i = 0; i < s.NumPil(); ++i) {
        const auto& es = s.Esiti()[static_cast<std::size_t>(i)];
        for (int k = 0; k < 3; ++k)
            if (es.SezioneAttiva[static_cast<std::size_t>(k)] && !es.NomeTensioni[static_cast<std::size_t>(k)].empty()) {
                EXPECT_GE(conta(t, EtichettaSezionePilastro(es, k, true)), 1) << i << " " << k;
                ++tensioni;
            }
        for (int b = 0; b < es.NumBlocchi; ++b)
            if (EtichettaBloccoPilastro(es, b) != "-")
                ++blocchi;
    }
    EXPECT_GT(tensioni, 0);
    EXPECT_GT(blocchi, 0);
    int conS = 0;
    for (const auto& x : t)
        conS += x.find("  s=") != std::string::npos ? 1 : 0;
    EXPECT_EQ(conS, blocchi);
    f.grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "finestra_pilastrate_tensioni.png").string()));

    // The legs under D.M. 2018.
    f.ApriStaffe(0);
    auto* ispettore = f.NextInspector1;
    QTreeWidgetItem *bx = nullptr, *by = nullptr;
    for (int k = 0; k < ispettore->topLevelItemCount(); ++k) {
        auto* it = ispettore->topLevelItem(k);
        if (it->text(0) == QStringLiteral("Numero Bracci X"))
            bx = it;
        if (it->text(0) == QStringLiteral("Numero Bracci Y"))
            by = it;
    }
    ASSERT_TRUE(bx && by);
    EXPECT_FALSE(bx->isHidden());
    EXPECT_FALSE(ispettore->itemWidget(bx, 1)->isEnabled());
    EXPECT_TRUE(by->isHidden());

    // The minimum rules.
    f.ApriFerriSezione(0, 0);
    auto p = f.LeggiPannelloFerri();
    p.DiamReggistaffe = 20;
    p.DiamX = 10;
    f.ScriviPannelloFerri(p);
    ASSERT_TRUE(f.Aggiorna());
    auto figli = [&](int pezzo) {
        std::vector<std::string> v;
        for (int k = 0; k < f.TreeViewEx1->topLevelItemCount(); ++k) {
            auto* it = f.TreeViewEx1->topLevelItem(k);
            if (!it->text(0).startsWith(QStringLiteral("Pilastro %1 ").arg(pezzo + 1)))
                continue;
            for (int j = 0; j < it->childCount(); ++j) {
                v.push_back(it->child(j)->text(0).toStdString());
                for (int q = 0; q < it->child(j)->childCount(); ++q)
                    v.push_back("  " + it->child(j)->child(q)->text(0).toStdString());
            }
        }
        return v;
    };
    auto v = figli(0);
    ASSERT_GE(v.size(), 3u);
    EXPECT_EQ(v[0], "Arm. Min. Norm. NV");
    EXPECT_EQ(v[1], "  Quantità Arm. Min. Prescr");
    EXPECT_EQ(v.back(), "Ko");
    for (const auto& l : f.Linee()) {
        if (l.Pezzo == 0 && l.Attiva) {
            EXPECT_FALSE(l.Esito) << l.Sezione;
        }
    }
    f.grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "finestra_pilastrate_minimi.png").string()));
    f.CheckBox2->setChecked(false);
    // Unticked: passing on its results, and never a plain "Ok" over the
    // rule its record, saved, still fails.
    v = figli(0);
    EXPECT_EQ(v, (std::vector<std::string>{"Ok", "Minimi norm. non controllati", "  Quantità Arm. Min. Prescr"}));
    f.grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "finestra_pilastrate_minimi_non_controllati.png").string()));
    // Every bar Ø8: bending fails; a click on "Flessione" in the tree shows
    // the bending labels again.
    p = f.LeggiPannelloFerri();
    p.DiamReggistaffe = p.DiamX = p.DiamY = 8;
    f.ScriviPannelloFerri(p);
    ASSERT_TRUE(f.Aggiorna());
    f.TB_S_StatoTens->click();
    ASSERT_TRUE(f.TB_S_StatoTens->isChecked());
    QTreeWidgetItem* flessione = nullptr;
    for (int k = 0; k < f.TreeViewEx1->topLevelItemCount() && !flessione; ++k)
        for (int j = 0; j < f.TreeViewEx1->topLevelItem(k)->childCount(); ++j)
            if (f.TreeViewEx1->topLevelItem(k)->child(j)->text(0) == QStringLiteral("Flessione"))
                flessione = f.TreeViewEx1->topLevelItem(k)->child(j);
    ASSERT_NE(flessione, nullptr);
    f.TreeViewEx1Click(flessione);
    EXPECT_TRUE(f.TB_S_Flessione->isChecked());
    EXPECT_FALSE(f.TB_S_StatoTens->isChecked());
    s.FlagModifiche = false;
}

TEST(FinestraManipolazionePilastrate, PulsantiDellaFinestraDeiDisegni)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiP conservati(e.Base);
    std::error_code ec;
    fs::remove(e.Base.string() + ".ColonneMod", ec);
    fs::remove(e.Base.string() + ".FerriTelaioMOD", ec);
    const std::string colonne = ByteP(e.Base.string() + ".Colonne");
    TDialoghiProvaP dialoghi;
    // The beam-line and column-line phases listed: a stand-in drawing where
    // an earlier case of this program removed the phase's own.
    struct TSostitute {
        std::vector<TFaseDisegno> fasi;
        ~TSostitute()
        {
            for (auto f : fasi)
                RegistraRoutineFase(f, {});
        }
    } sostitute;
    for (auto fase : {Fase_Travata, Fase_Pilastrata})
        if (!RoutineFaseRegistrata(fase)) {
            RegistraRoutineFase(fase, [](TRichiestaDisegno& r) { r.Disegno->AddBox(0, 0, 600, 50, "0"); });
            sostitute.fasi.push_back(fase);
        }
    {
        TFormGraficizzazione g;
        g.Prepara(e.Modello, VisDisegni, nullptr, e.Base);
        // A beam line never edited: nothing to restore.
        ASSERT_TRUE(ScegliFase(g, Fase_Travata));
        ASSERT_TRUE(g.Button5->isEnabled());
        g.Button5->click();
        EXPECT_TRUE(dialoghi.d->HaMostrato("Questa travata non è stata modificata"));
        EXPECT_FALSE(fs::exists(e.Base.string() + ".FerriTelaioMOD"));

        ASSERT_TRUE(ScegliFase(g, Fase_Pilastrata));
        ASSERT_GT(g.CB_Elem_Corr->count(), 0);
        EXPECT_EQ(g.Button2->text().toStdString(), "Modifica Pilastrata");
        EXPECT_EQ(g.Button5->text().toStdString(), "Ripristina Pilastrata");
        ASSERT_TRUE(g.Button2->isEnabled());
        ASSERT_TRUE(g.Button5->isEnabled());
        g.Button5->click();
        EXPECT_TRUE(dialoghi.d->HaMostrato("Questa pilastrata non è stata modificata"));
        int aperto = 0;
        g.EseguiEditorPilastrata = [&](TFUManipolazionePilastrateCA& f) {
            ++aperto;
            EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Manipolazione Armature [ ")));
            f.ApriFerriSezione(0, 0);
            auto p = f.LeggiPannelloFerri();
            p.DiamReggistaffe = p.DiamReggistaffe == 20 ? 22 : 20;
            f.ScriviPannelloFerri(p);
            EXPECT_TRUE(f.Aggiorna());
            dialoghi.d->risposte = {vantor::TRisposta::Si};
            f.close();
            return 1;
        };
        g.FlagModificheInterattive = false;
        g.Button2->click();
        EXPECT_EQ(aperto, 1);
        EXPECT_TRUE(g.FlagModificheInterattive);
        EXPECT_NE(ByteP(e.Base.string() + ".Colonne"), colonne);
        g.Button5->click();
        EXPECT_EQ(ByteP(e.Base.string() + ".Colonne"), colonne);
    }
    // An existing building: the buttons off, their reason in the tooltip
    // and in the message a click gives; nothing written.
    auto& cod = e.Modello.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento;
    const auto prima = cod;
    cod = nubrel::TTipoCalcoloIndicatore::Vulnerabilita;
    struct TRimetti {
        nubrel::TTipoCalcoloIndicatore& c;
        nubrel::TTipoCalcoloIndicatore v;
        ~TRimetti() { c = v; }
    } rimetti{cod, prima};
    dialoghi.d->mostrati.clear();
    TFormGraficizzazione g;
    g.Prepara(e.Modello, VisDisegni, nullptr, e.Base);
    for (auto fase : {Fase_Travata, Fase_Pilastrata}) {
        ASSERT_TRUE(ScegliFase(g, fase));
        EXPECT_FALSE(g.Button2->isEnabled());
        EXPECT_FALSE(g.Button5->isEnabled());
        EXPECT_TRUE(g.Button2->toolTip().contains(QStringLiteral("Edificio esistente")));
        int aperto = 0;
        g.EseguiEditorPilastrata = [&](TFUManipolazionePilastrateCA&) { return ++aperto; };
        g.EseguiEditorTravata = [&](TFUManipolazioneTravateCA&) { return ++aperto; };
        const auto n = dialoghi.d->mostrati.size();
        g.Button2Click();
        g.Button5Click();
        EXPECT_EQ(aperto, 0);
        ASSERT_EQ(dialoghi.d->mostrati.size(), n + 2);
        EXPECT_NE(dialoghi.d->mostrati.back().testo.find("Edificio esistente"), std::string::npos);
    }
    EXPECT_EQ(ByteP(e.Base.string() + ".Colonne"), colonne);
    EXPECT_FALSE(fs::exists(e.Base.string() + ".ColonneMod") && !fs::exists(e.Base.string() + ".Colonne"));
}

// The bar inspector's section preview on a tee column: the piece's own
// outline, not the box round it (it drew T, I, + and L pieces as
// rectangles), each arm tied by its hoop as the sheet draws them. The
// corner column line of the example, its pieces' section turned into a tee
// 80 wide and 60 deep, web 30, flange 20 (a model of its own, the records
// restored after): the box's lower corners lie outside the concrete and
// nothing is drawn there, the web's foot is.
TEST(FinestraManipolazionePilastrate, AnteprimaDellaSezioneATSulSuoContorno)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservatiP conservati(e.Base);
    TDialoghiProvaP dialoghi;
    const int r = RecordDelFiloP(e.Modello, 1);
    ASSERT_GE(r, 0);
    nubrel::TInputMovra m;
    bool conv = false;
    int esito = -1;
    m.ApriFile(e.Base, false, conv, esito);
    checkdata::ImpostaNomeFileTmp(e.Base);
    vantor2::TSezione tee = m.EditorTipologie.Tipologia(1);
    tee.Forma = 'T';
    tee.D[1] = 30;
    tee.D[2] = 60;
    tee.D[3] = 80;
    tee.D[4] = 20;
    const int tipo = m.AggiungiTipologia(tee);
    ASSERT_GT(tipo, 0);
    {
        const TSessioneManipolazionePilastrata prima(e.Modello, r, e.Base.string());
        checkdata::TColonna::FileApri(false);
        for (const auto& p : prima.Pilastrata().Pil) {
            if (p.NumColonna <= 0)
                continue;
            checkdata::TColonna c;
            c.FileRead(p.NumColonna - 1);
            c.Tipologia = tipo;
            c.Forma = u'T';
            c.FileWrite(p.NumColonna - 1);
        }
        checkdata::TColonna::FileChiudi();
    }
    TSessioneManipolazionePilastrata s(m, r, e.Base.string());
    ASSERT_FALSE(s.Pilastrata().Pil.front().Contorno.empty());
    TFUManipolazionePilastrateCA f(s, m);
    f.resize(1200, 800);
    f.show();
    f.ApriFerriSezione(0, 0);
    ASSERT_TRUE(f.PanModif->isVisibleTo(&f));
    const QImage im = f.Image1->pixmap().toImage();
    ASSERT_FALSE(im.isNull());
    // The preview's mapping: the 80 x 60 box fitted 5 px inside, centred.
    const double sc = std::min((im.height() - 10) / 60.0, (im.width() - 10) / 80.0);
    const double ox = (im.width() - 80 * sc) / 2, oy = (im.height() + 60 * sc) / 2;
    const auto pixel = [&](double x, double y) {
        return im.pixelColor(static_cast<int>(std::lround(ox + x * sc)), static_cast<int>(std::lround(oy - y * sc)));
    };
    // Outside the concrete beside the web (x 0..25, y 0..40): white.
    int scuri = 0;
    for (double x = 1; x <= 23; x += 0.5)
        for (double y = 1; y <= 38; y += 0.5)
            if (pixel(x, y) != QColor(Qt::white))
                ++scuri;
    EXPECT_EQ(scuri, 0);
    // The box's bottom edge there was drawn; the web's foot is.
    const auto scuro = [&](double x, double y) {
        int n = 0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const QColor c = im.pixelColor(static_cast<int>(std::lround(ox + x * sc)) + dx,
                                               static_cast<int>(std::lround(oy - y * sc)) + dy);
                n += c.lightness() < 128;
            }
        return n > 0;
    };
    EXPECT_FALSE(scuro(10, 0));
    EXPECT_TRUE(scuro(40, 0));
    EXPECT_TRUE(scuro(10, 60));
    if (const char* d = std::getenv("MOVRA_SCREENSHOT_DIR")) {
        const char* secs = std::getenv("MOVRA_SCREENSHOT_SECS");
        QElapsedTimer t;
        t.start();
        const int ms = secs ? std::atoi(secs) * 1000 : 0;
        do
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        while (t.elapsed() < ms);
        f.grab().save(QString::fromStdString((fs::path(d) / "finestra_pilastrate_sezione_a_T.png").string()));
    }
    s.FlagModifiche = false;
}

} // namespace manipolazione_pilastrate_prova
