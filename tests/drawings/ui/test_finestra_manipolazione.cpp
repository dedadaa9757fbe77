// The beam-line rebar editor "Manipolazione Armature" on beam line 1 of the
// checked example, offscreen, used as the engineer uses it: "Introduci
// armature inferiori", two clicks on span 2, the bar list and the canvas's
// drawing agreeing with the session's bars; closing asks whether to save
// (no: both files unchanged; yes: both written and the archive marked
// modified). From the drawing window: "Modifica Travata" on the beam-line
// phase opens it, "Ripristina Travata" puts the designed bars back.
// The bar's ends and length by hand:
// tests/drawings/ui/riferimenti/finestra_manipolazione.py.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <algorithm>

#include "checkdata/records/UTimbroVerifiche.h"
#include "drawings/EsempioDisegni.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/ui/UCanvasArmature.h"
#include "drawings/ui/UFormManipolaTravataCA.h"
#include "drawings/ui/UFormManipolazionePilastrate.h"
#include "drawings/ui/UFormManipolazioneTravate.h"
#include "drawings/ui/UGraficizzazione.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/DxfModello.h"
#include "support/disco_pieno.h"

using namespace drawings;
namespace fs = std::filesystem;

namespace manipolazione_prova {

namespace {

std::string Byte(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct TDialoghiProva {
    vantor::TDialoghiScriptati* d;
    std::unique_ptr<vantor::Dialoghi> prima;
    TDialoghiProva()
    {
        auto s = std::make_unique<vantor::TDialoghiScriptati>();
        d = s.get();
        prima = vantor::InstallaDialoghi(std::move(s));
    }
    ~TDialoghiProva() { vantor::InstallaDialoghi(std::move(prima)); }
};

// The working files as the case found them, put back at its end.
struct TFileConservati {
    std::vector<std::pair<fs::path, std::optional<std::string>>> file;
    explicit TFileConservati(const fs::path& b)
    {
        // The stamp too: a save stamps the span records again.
        for (const char* s : {".Campate", ".Campate2", ".FerriTelaioMOD", ".TimbroVerifiche"}) {
            const fs::path p = b.string() + s;
            file.emplace_back(p, fs::exists(p) ? std::optional<std::string>(Byte(p)) : std::nullopt);
        }
    }
    ~TFileConservati()
    {
        checkdata::TCampata::FileChiudi();
        for (const auto& [p, b] : file) {
            std::error_code ec;
            if (!b)
                fs::remove(p, ec);
            else
                std::ofstream(p, std::ios::binary) << *b;
        }
    }
};

// The design anchorage (cm) of a bottom Ø16 in good bond, B450C in C25/30
// (tests/drawings/ui/riferimenti/finestra_manipolazione.py).
constexpr float kAncoraggioFi16 = 58.12f;

// Two clicks on the bottom of span 2, 100 and 400 past its first support,
// with "Introduci armature inferiori" and 2Ø16 in the bar panel.
void InserisciDueClic(TFUManipolazioneTravateCA& f, float& x0)
{
    auto& s = *f.Sessione();
    int i = -1;
    for (int k = 1; k <= s.Dati.NumTratti && i < 0; ++k)
        if (s.Dati.CampataTratto[k] == 2)
            i = k;
    ASSERT_GE(i, 1);
    x0 = s.Dati.PuntoAppoggio[i].X;
    const retta in = s.Dati.LineaIntradosso[i];
    f.edit_NFerri->setValue(2);
    f.cmbDFerri->setCurrentText(QStringLiteral("16"));
    f.TB_Int_Fer_Inf->trigger();
    EXPECT_EQ(f.op, TFUManipolazioneTravateCA_OP::intro_inf);
    // The new bar opens the single-bar window, which gives it the design
    // anchorage at both ends; "Ok".
    if (!f.EseguiFerroSingolo)
        f.EseguiFerroSingolo = [](TFUManipolaTravataCA& w) {
            EXPECT_NEAR(w.AncRichIni, kAncoraggioFi16, 0.02);
            EXPECT_NEAR(w.AncRichFin, kAncoraggioFi16, 0.02);
            return true;
        };
    for (float dx : {100.f, 400.f}) {
        const vantor::TPointS p{x0 + dx, in.s.Y + 10};
        f.DXFInputGr1->Muovi(p);
        f.DXFInputGr1->Clicca(p);
    }
}

} // namespace

TEST(FinestraManipolazione, InserimentoConDueClicEChiusura)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservati conservati(e.Base);
    const std::string campatePrima = Byte(e.Base.string() + ".Campate");
    TDialoghiProva dialoghi;
    for (bool salva : {false, true}) {
        TArrayFerriTelai ferri;
        TFUManipolazioneTravateCA f;
        bool segnato = false;
        f.SegnaArchivioModificato = [&] { segnato = true; };
        f.Prepara(e.Modello, ferri, 0);
        f.show();
        EXPECT_EQ(f.windowTitle().toStdString(), "Manipolazione Armature");
        const std::size_t n0 = f.Sessione()->Ferri.size();
        ASSERT_EQ(f.ListaFerri->count(), static_cast<int>(n0));
        float x0 = 0;
        InserisciDueClic(f, x0);
        auto& s = *f.Sessione();
        ASSERT_EQ(s.Ferri.size(), n0 + 1) << (dialoghi.d->mostrati.empty() ? "" : dialoghi.d->mostrati.back().testo);
        const auto& b = s.Ferri.back();
        EXPECT_EQ(b.Num, 2);
        EXPECT_EQ(b.fi, 16);
        // The body between the clicks, the design anchorage beyond them and,
        // the bar being a stub inside the span, its 10 cm key-in leg at 45°
        // (before, the bar ended at the clicks, unanchored).
        EXPECT_NEAR(b.Vertici[1].x, x0 + 100 - kAncoraggioFi16 - 7.0711, 0.02);
        EXPECT_NEAR(b.Vertici[b.Nv].x, x0 + 400 + kAncoraggioFi16 + 7.0711, 0.02);
        EXPECT_NEAR(b.AncIni, 68.12, 0.02);
        EXPECT_NEAR(b.AncFin, 68.12, 0.02);
        // The list shows the session's bars, the new one last.
        ASSERT_EQ(f.ListaFerri->count(), static_cast<int>(n0 + 1));
        EXPECT_TRUE(f.ListaFerri->item(static_cast<int>(n0))->text().contains(QStringLiteral("2Ø16 moncone inferiore sinistro L=436")))
            << f.ListaFerri->item(static_cast<int>(n0))->text().toStdString();
        // The canvas paints the session's drawing, which holds the new bar in
        // place and again in its lane below, with the same abscissae.
        int polilinee = 0;
        for (const auto& d : s.Disegno.Disegno().entita)
            if (d.tipo == vantor::DxfTipo::Polilinea && d.punti.size() == static_cast<std::size_t>(b.Nv) &&
                d.layer.rfind("TRA_MONCONI", 0) == 0 && std::fabs(d.punti.front().X - b.Vertici[1].x) < 1e-3 &&
                std::fabs(d.punti.back().X - b.Vertici[b.Nv].x) < 1e-3)
                ++polilinee;
        EXPECT_EQ(polilinee, 2);
        // The bar picked by the cursor in "Elimina" is the one painted over.
        f.TB_Elimina->trigger();
        f.DXFInputGr1->Muovi({x0 + 250, b.Vertici[1].y - b.SfasaYcm});
        EXPECT_EQ(f.FeSel, static_cast<int>(n0));
        EXPECT_EQ(f.DXFInputGr1->Evidenziati().size(), 2u);
        // Look at the window as the engineer does.
        if (salva)
            f.grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "finestra_manipolazione.png").string()));

        dialoghi.d->risposte = {salva ? vantor::TRisposta::Si : vantor::TRisposta::No};
        f.close();
        EXPECT_TRUE(dialoghi.d->HaMostrato("Vuoi salvare le modifiche effettuate?"));
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(segnato, salva);
        TArrayFerriTelai letti;
        if (!salva) {
            EXPECT_FALSE(fs::exists(e.Base.string() + ".FerriTelaioMOD"));
            EXPECT_EQ(Byte(e.Base.string() + ".Campate"), campatePrima);
        } else {
            ASSERT_TRUE(LeggiFerriTelaioModificati(e.Base, letti));
            ASSERT_EQ(letti.size(), 1u);
            EXPECT_EQ(letti[0].fe.size(), n0 + 1);
            EXPECT_NE(Byte(e.Base.string() + ".Campate"), campatePrima);
            // Stamped again: the spans saved are still this project's check
            // records for the viewer, the drawings and the bills.
            EXPECT_TRUE(checkdata::ControllaFamigliaRecord(e.Base, checkdata::TFamigliaRecord::Travi, &e.Modello).Valida());
        }
        dialoghi.d->mostrati.clear();
    }
}

// Edits undone back to the bars stored leave nothing to save: the window
// closes without asking and writes nothing; one edit left (or undone past
// and made again) still asks.
TEST(FinestraManipolazione, AnnullateTutteLeModificheNonChiedeDiSalvare)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservati conservati(e.Base);
    const std::string campatePrima = Byte(e.Base.string() + ".Campate");
    TDialoghiProva dialoghi;
    struct TCaso {
        int modifiche, annullate;
        bool chiede;
    };
    for (const TCaso c : {TCaso{1, 1, false}, TCaso{2, 2, false}, TCaso{2, 1, true}}) {
        SCOPED_TRACE(std::to_string(c.modifiche) + " " + std::to_string(c.annullate));
        TArrayFerriTelai ferri;
        TFUManipolazioneTravateCA f;
        f.Prepara(e.Modello, ferri, 0);
        f.show();
        const std::size_t n0 = f.Sessione()->Ferri.size();
        for (int k = 0; k < c.modifiche; ++k) {
            float x0 = 0;
            InserisciDueClic(f, x0);
        }
        ASSERT_EQ(f.Sessione()->Ferri.size(), n0 + static_cast<std::size_t>(c.modifiche));
        for (int k = 0; k < c.annullate; ++k)
            f.TB_Annulla->trigger();
        EXPECT_EQ(f.Sessione()->Ferri.size(), n0 + static_cast<std::size_t>(c.modifiche - c.annullate));
        dialoghi.d->mostrati.clear();
        dialoghi.d->risposte = {vantor::TRisposta::No};
        f.close();
        EXPECT_EQ(dialoghi.d->HaMostrato("Vuoi salvare le modifiche effettuate?"), c.chiede);
        EXPECT_FALSE(f.isVisible());
        EXPECT_FALSE(fs::exists(e.Base.string() + ".FerriTelaioMOD"));
        EXPECT_EQ(Byte(e.Base.string() + ".Campate"), campatePrima);
    }
}

TEST(FinestraManipolazione, ModificaERipristinoDallaFinestraDeiDisegni)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservati conservati(e.Base);
    const std::string campatePrima = Byte(e.Base.string() + ".Campate");
    TDialoghiProva dialoghi;
    // The beam-line phase listed: a routine of the test draws its lines.
    int disegnate = 0;
    RegistraRoutineFase(Fase_Travata, [&](TRichiestaDisegno& r) {
        ++disegnate;
        r.Disegno->AddBox(0, 0, 600, 50, "0");
    });
    struct TTogli {
        ~TTogli() { RegistraRoutineFase(Fase_Travata, {}); }
    } togli;
    TFormGraficizzazione g;
    g.Prepara(e.Modello, VisDisegni, nullptr, e.Base);
    // The first phase is the beam lines'; its first element beam line 1.
    ASSERT_EQ(g.FaseCorrente(), Fase_Travata);
    g.CB_Elem_Corr->setCurrentIndex(0);
    ASSERT_EQ(g.Elementi().ListaIndici.at(0), 1); // keys are records from 1
    EXPECT_EQ(g.Button2->text().toStdString(), "Modifica Travata");
    EXPECT_EQ(g.Button5->text().toStdString(), "Ripristina Travata");
    ASSERT_TRUE(g.Button2->isEnabled());
    ASSERT_TRUE(g.Button5->isEnabled());
    std::size_t n0 = 0;
    g.EseguiEditorTravata = [&](TFUManipolazioneTravateCA& f) {
        n0 = f.Sessione()->Ferri.size();
        EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Manipolazione Armature [ ")));
        float x0 = 0;
        InserisciDueClic(f, x0);
        dialoghi.d->risposte = {vantor::TRisposta::Si};
        f.close();
        return 1;
    };
    const int prima = disegnate;
    g.Button2->click();
    EXPECT_TRUE(g.FlagModificheInterattive);
    // The line drawn again with what was saved.
    EXPECT_EQ(disegnate, prima + 1);
    ASSERT_EQ(FerriTelaiModificati().size(), 1u);
    EXPECT_EQ(FerriTelaiModificati()[0].fe.size(), n0 + 1);

    g.FlagModificheInterattive = false;
    g.Button5->click();
    EXPECT_TRUE(g.FlagModificheInterattive);
    EXPECT_TRUE(FerriTelaiModificati().empty());
    TArrayFerriTelai letti;
    ASSERT_TRUE(LeggiFerriTelaioModificati(e.Base, letti));
    EXPECT_TRUE(letti.empty());
    EXPECT_EQ(Byte(e.Base.string() + ".Campate"), campatePrima);
}

// A full disk while the engineer works from the drawing window: the save
// from the editor fails, says so and keeps the window open (nothing written,
// the bars saved before still there); "Ripristina Travata" fails the same
// way. Every failure reaches the program's dialogs: before, the drawing
// window opened its own message box, which nobody can close without a
// screen, and the test hung until ctest's timeout.
TEST(FinestraManipolazione, DiscoPienoDallaFinestraDeiDisegni)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservati conservati(e.Base);
    TDialoghiProva dialoghi;
    RegistraRoutineFase(Fase_Travata, [&](TRichiestaDisegno& r) { r.Disegno->AddBox(0, 0, 600, 50, "0"); });
    struct TTogli {
        ~TTogli() { RegistraRoutineFase(Fase_Travata, {}); }
    } togli;
    TFormGraficizzazione g;
    g.Prepara(e.Modello, VisDisegni, nullptr, e.Base);
    ASSERT_EQ(g.FaseCorrente(), Fase_Travata);
    g.CB_Elem_Corr->setCurrentIndex(0);
    // Saved once with room on the disk: the bars the restore must not lose.
    g.EseguiEditorTravata = [&](TFUManipolazioneTravateCA& f) {
        float x0 = 0;
        InserisciDueClic(f, x0);
        dialoghi.d->risposte = {vantor::TRisposta::Si};
        f.close();
        return 1;
    };
    g.Button2->click();
    ASSERT_EQ(FerriTelaiModificati().size(), 1u);
    const std::string campate = Byte(e.Base.string() + ".Campate");
    const std::string ferri = Byte(e.Base.string() + ".FerriTelaioMOD");
    ASSERT_FALSE(ferri.empty());
    dialoghi.d->mostrati.clear();

    disco_pieno::TDiscoPieno pieno(e.Base.parent_path().string());
    bool chiusaAlPrimo = true;
    g.EseguiEditorTravata = [&](TFUManipolazioneTravateCA& f) {
        f.show();
        float x0 = 0;
        InserisciDueClic(f, x0);
        dialoghi.d->risposte = {vantor::TRisposta::Si};
        f.close();
        // The save failed: the window stays, the engineer leaves without saving.
        chiusaAlPrimo = !f.isVisible();
        dialoghi.d->risposte = {vantor::TRisposta::No};
        f.close();
        return 1;
    };
    g.Button2->click();
    EXPECT_FALSE(chiusaAlPrimo);
    EXPECT_GT(disco_pieno::Rifiutate.load(), 0);
    ASSERT_FALSE(dialoghi.d->mostrati.empty());
    const auto errore = std::find_if(dialoghi.d->mostrati.begin(), dialoghi.d->mostrati.end(),
                                     [](const auto& m) { return m.tipo == vantor::TTipoMessaggio::Errore; });
    EXPECT_NE(errore, dialoghi.d->mostrati.end());
    EXPECT_EQ(Byte(e.Base.string() + ".Campate"), campate);
    EXPECT_EQ(Byte(e.Base.string() + ".FerriTelaioMOD"), ferri);
    ASSERT_EQ(FerriTelaiModificati().size(), 1u);

    dialoghi.d->mostrati.clear();
    g.FlagModificheInterattive = false;
    const int rifiutatePrima = disco_pieno::Rifiutate.load();
    g.Button5->click();
    // Refused: said in the program's dialogs, nothing lost, nothing marked.
    EXPECT_GT(disco_pieno::Rifiutate.load(), rifiutatePrima);
    ASSERT_EQ(dialoghi.d->mostrati.size(), 1u);
    EXPECT_NE(dialoghi.d->mostrati[0].testo.find("disco pieno"), std::string::npos) << dialoghi.d->mostrati[0].testo;
    EXPECT_EQ(Byte(e.Base.string() + ".FerriTelaioMOD"), ferri);
    EXPECT_EQ(Byte(e.Base.string() + ".Campate"), campate);
    ASSERT_EQ(FerriTelaiModificati().size(), 1u);
    EXPECT_FALSE(g.FlagModificheInterattive);
}

// The same for a column line: an edit saved with room on the disk, then
// "Ripristina Pilastrata" on a full disk is refused with its reason through
// the program's dialogs, and the edited records and their backup stay.
TEST(FinestraManipolazione, DiscoPienoRipristinoPilastrata)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    struct TConservati {
        std::vector<std::pair<fs::path, std::optional<std::string>>> file;
        explicit TConservati(const fs::path& b)
        {
            for (const char* s : {".Colonne", ".ColonneMod", ".TimbroVerifiche"}) {
                const fs::path p = b.string() + s;
                file.emplace_back(p, fs::exists(p) ? std::optional<std::string>(Byte(p)) : std::nullopt);
            }
        }
        ~TConservati()
        {
            for (const auto& [p, b] : file) {
                std::error_code ec;
                if (!b)
                    fs::remove(p, ec);
                else
                    std::ofstream(p, std::ios::binary) << *b;
            }
        }
    } conservati(e.Base);
    TDialoghiProva dialoghi;
    bool sostituita = false;
    if (!RoutineFaseRegistrata(Fase_Pilastrata)) {
        RegistraRoutineFase(Fase_Pilastrata, [](TRichiestaDisegno& r) { r.Disegno->AddBox(0, 0, 600, 50, "0"); });
        sostituita = true;
    }
    struct TTogli {
        bool& s;
        ~TTogli()
        {
            if (s)
                RegistraRoutineFase(Fase_Pilastrata, {});
        }
    } togli{sostituita};
    TFormGraficizzazione g;
    g.Prepara(e.Modello, VisDisegni, nullptr, e.Base);
    bool scelta = false;
    const auto& fasi = g.FasiElencate();
    for (std::size_t k = 0; k < fasi.size() && !scelta; ++k)
        if (fasi[k] == Fase_Pilastrata) {
            g.ListBox1->setCurrentRow(static_cast<int>(k));
            g.ListBox1Click();
            scelta = true;
        }
    ASSERT_TRUE(scelta);
    ASSERT_GT(g.CB_Elem_Corr->count(), 0);
    g.EseguiEditorPilastrata = [&](TFUManipolazionePilastrateCA& f) {
        f.ApriFerriSezione(0, 0);
        auto p = f.LeggiPannelloFerri();
        p.DiamReggistaffe = p.DiamReggistaffe == 20 ? 22 : 20;
        f.ScriviPannelloFerri(p);
        EXPECT_TRUE(f.Aggiorna());
        dialoghi.d->risposte = {vantor::TRisposta::Si};
        f.close();
        return 1;
    };
    g.Button2->click();
    const std::string colonne = Byte(e.Base.string() + ".Colonne");
    const std::string copia = Byte(e.Base.string() + ".ColonneMod");
    ASSERT_FALSE(copia.empty());
    dialoghi.d->mostrati.clear();
    g.FlagModificheInterattive = false;
    {
        disco_pieno::TDiscoPieno pieno(e.Base.parent_path().string());
        g.Button5->click();
        EXPECT_GT(disco_pieno::Rifiutate.load(), 0);
    }
    ASSERT_EQ(dialoghi.d->mostrati.size(), 1u);
    EXPECT_NE(dialoghi.d->mostrati[0].testo.find("disco pieno"), std::string::npos) << dialoghi.d->mostrati[0].testo;
    EXPECT_FALSE(g.FlagModificheInterattive);
    EXPECT_EQ(Byte(e.Base.string() + ".Colonne"), colonne);
    EXPECT_EQ(Byte(e.Base.string() + ".ColonneMod"), copia);
}

} // namespace manipolazione_prova

namespace manipolazione_prova {

// With the bottom bars through the middle of span 1 deleted in the window
// ("Elimina", a click on each, "Sì"), the outcome tree says what fails:
// "Campata 1 - Ko" with "Flessione" and the failed sections; a click on
// "Flessione" turns on the bending view; ticking "Controllo minimi
// normativa" rebuilds the tree with the same span items.
TEST(FinestraManipolazione, AlberoEsitiDiceCosaNonVerificaEPortaAllaVista)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservati conservati(e.Base);
    TDialoghiProva dialoghi;
    TArrayFerriTelai ferri;
    TFUManipolazioneTravateCA f;
    f.Prepara(e.Modello, ferri, 0);
    f.show();
    auto& s = *f.Sessione();
    int i = 1;
    while (i < s.Dati.NumTratti && s.Dati.CampataTratto[i] != 1)
        ++i;
    const float xm = (s.Dati.PuntoAppoggio[i].X + s.Dati.PuntoAppoggio[i + 1].X) / 2;
    const auto attraversa = [&](const checkdata::TFerroTravata& b) {
        const bool inf = b.TipoFerro == checkdata::TF_DirittoInf || b.TipoFerro == checkdata::TF_MonconeInfSx ||
                         b.TipoFerro == checkdata::TF_MonconeInfDx;
        return inf && b.Nv >= 2 && b.Vertici[1].x <= xm && b.Vertici[b.Nv].x >= xm;
    };
    f.TB_Elimina->trigger();
    for (int giro = 0; giro < 10; ++giro) {
        const auto it = std::find_if(s.Ferri.begin(), s.Ferri.end(), attraversa);
        if (it == s.Ferri.end())
            break;
        // On the bar where it passes mid-span.
        float y = it->Vertici[1].y;
        for (int j = 1; j < it->Nv; ++j) {
            const auto& a = it->Vertici[static_cast<std::size_t>(j)];
            const auto& b = it->Vertici[static_cast<std::size_t>(j + 1)];
            if (std::min(a.x, b.x) <= xm && std::max(a.x, b.x) >= xm && std::fabs(b.x - a.x) > 1e-3f)
                y = a.y + (b.y - a.y) * (xm - a.x) / (b.x - a.x);
        }
        const vantor::TPointS p{xm, y - it->SfasaYcm};
        dialoghi.d->risposte = {vantor::TRisposta::Si};
        f.DXFInputGr1->Muovi(p);
        f.DXFInputGr1->Clicca(p);
    }
    ASSERT_TRUE(std::none_of(s.Ferri.begin(), s.Ferri.end(), attraversa))
        << (dialoghi.d->mostrati.empty() ? "" : dialoghi.d->mostrati.back().testo);
    ASSERT_GE(f.TreeViewEx1->topLevelItemCount(), 1);
    QTreeWidgetItem* campata = f.TreeViewEx1->topLevelItem(0);
    EXPECT_EQ(campata->text(0).toStdString(), "Campata 1 - Ko");
    QTreeWidgetItem* flessione = nullptr;
    for (int j = 0; j < campata->childCount(); ++j)
        if (campata->child(j)->text(0) == QStringLiteral("Flessione"))
            flessione = campata->child(j);
    ASSERT_TRUE(flessione);
    ASSERT_GE(flessione->childCount(), 1);
    EXPECT_TRUE(flessione->child(0)->text(0).startsWith(QStringLiteral("Sez. ")));
    EXPECT_FALSE(f.TB_S_FLessione->isChecked());
    emit f.TreeViewEx1->itemClicked(flessione->child(0), 0);
    EXPECT_TRUE(f.TB_S_FLessione->isChecked());
    const int prima = f.TreeViewEx1->topLevelItemCount();
    f.CheckBox2->setChecked(true);
    EXPECT_EQ(f.TreeViewEx1->topLevelItemCount(), prima);
    EXPECT_EQ(f.TreeViewEx1->topLevelItem(0)->text(0).toStdString(), "Campata 1 - Ko");
    if (!fs::exists(MOVRA_TEST_TMP))
        fs::create_directories(MOVRA_TEST_TMP);
    f.grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "finestra_albero_esiti.png").string()));
    dialoghi.d->risposte = {vantor::TRisposta::No};
    f.close();
}

} // namespace manipolazione_prova

namespace manipolazione_prova {

// The code's least clear spacing of the longitudinal bars: the example's
// designed line keeps it, and ticking "Controllo minimi normativa" lists no
// "Interasse Norm. NV"; with the bottom bar group through mid-span of span 1
// given 40 bars (far more than its web takes in three layers at max(Ø, 20 mm)
// apart) the ticked tree lists "Interasse Norm. NV" with "Longitudinale"
// under "Campata 1", and unticked it does not, naming the rule under
// "Minimi norm. non controllati" instead of a plain "Ok".
TEST(FinestraManipolazione, ControlloMinimiSegnalaInterasseBarre)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    TFileConservati conservati(e.Base);
    TDialoghiProva dialoghi;
    TArrayFerriTelai ferri;
    TFUManipolazioneTravateCA f;
    f.Prepara(e.Modello, ferri, 0);
    f.show();
    auto& s = *f.Sessione();
    const auto voci = [&](int campata) {
        std::vector<std::string> t;
        for (int j = 0; j < f.TreeViewEx1->topLevelItemCount(); ++j) {
            QTreeWidgetItem* c = f.TreeViewEx1->topLevelItem(j);
            if (!c->text(0).startsWith(QStringLiteral("Campata %1 ").arg(campata)))
                continue;
            for (int i = 0; i < c->childCount(); ++i) {
                t.push_back(c->child(i)->text(0).toStdString());
                for (int m = 0; m < c->child(i)->childCount(); ++m)
                    t.push_back("  " + c->child(i)->child(m)->text(0).toStdString());
            }
        }
        return t;
    };
    const auto ha = [](const std::vector<std::string>& v, const std::string& x) {
        return std::find(v.begin(), v.end(), x) != v.end();
    };
    f.CheckBox2->setChecked(true);
    ASSERT_GE(f.TreeViewEx1->topLevelItemCount(), 1);
    EXPECT_FALSE(ha(voci(1), "Interasse Norm. NV"));
    f.CheckBox2->setChecked(false);

    int i = 1;
    while (i < s.Dati.NumTratti && s.Dati.CampataTratto[i] != 1)
        ++i;
    const float xm = (s.Dati.PuntoAppoggio[i].X + s.Dati.PuntoAppoggio[i + 1].X) / 2;
    const auto it = std::find_if(s.Ferri.begin(), s.Ferri.end(), [&](const checkdata::TFerroTravata& b) {
        return b.TipoFerro == checkdata::TF_DirittoInf && b.Nv >= 2 && b.Vertici[1].x <= xm && b.Vertici[b.Nv].x >= xm;
    });
    ASSERT_NE(it, s.Ferri.end());
    const auto esito = s.AggiornaNumeroDiametro(static_cast<int>(it - s.Ferri.begin()), 40, it->fi);
    ASSERT_TRUE(esito.Eseguita) << esito.Messaggio;
    ASSERT_GE(s.CampateVerifica.size(), 2u);
    EXPECT_TRUE(s.CampateVerifica[1].InterasseNonRispettato);

    f.CheckBox2->setChecked(true);
    const auto v = voci(1);
    ASSERT_TRUE(ha(v, "Interasse Norm. NV"));
    const auto p = std::find(v.begin(), v.end(), "Interasse Norm. NV");
    ASSERT_NE(p + 1, v.end());
    EXPECT_EQ(*(p + 1), "  Longitudinale");
    f.CheckBox2->setChecked(false);
    EXPECT_FALSE(ha(voci(1), "Interasse Norm. NV"));
    // Unticked, never a plain "Ok" over the rule the saved record fails:
    // a span passing on its ratios names it under "Minimi norm. non
    // controllati".
    QTreeWidgetItem* campata = nullptr;
    for (int j = 0; j < f.TreeViewEx1->topLevelItemCount(); ++j)
        if (f.TreeViewEx1->topLevelItem(j)->text(0).startsWith(QStringLiteral("Campata 1 ")))
            campata = f.TreeViewEx1->topLevelItem(j);
    ASSERT_TRUE(campata);
    EXPECT_NE(campata->text(0).toStdString(), "Campata 1 - Ok");
    if (campata->text(0) == QStringLiteral("Campata 1 - Minimi non controllati")) {
        const auto w = voci(1);
        ASSERT_GE(w.size(), 2u);
        EXPECT_EQ(w[0], "Minimi norm. non controllati");
        EXPECT_EQ(w[1], "  Interasse Norm. NV");
    }
    if (!fs::exists(MOVRA_TEST_TMP))
        fs::create_directories(MOVRA_TEST_TMP);
    f.grab().save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "finestra_minimi_non_controllati.png").string()));
    dialoghi.d->risposte = {vantor::TRisposta::No};
    f.close();
}

} // namespace manipolazione_prova
