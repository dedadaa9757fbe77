// The formwork-plan window as a user drives it: the storey chooser stores
// the storey it leaves and shows the next; a failed write says so and keeps
// the storey on screen; a plan stored before the model changed is shown with
// a note and the offer to draw it again; the options dialog stores what its
// boxes show, and closing the window writes the options file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <filesystem>

#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "checkdata/ui/UFormInputFerriBalconi.h"
#include "drawings/carpenterie/UCarpenteria.h"
#include "drawings/ui/UAnteprimaDisegno.h"
#include "drawings/ui/UFormCarpenterie.h"
#include "drawings/ui/UFormCarpenteriePreferenze.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor2/Materiali.h"

namespace carpenterie_finestra {

namespace fs = std::filesystem;

// Two 30 x 30 columns 500 apart joined by a 30 x 50 beam on storey 1.
void CreaCampata(nubrel::TInputMovra& m)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        e.Cls(1) = vantor2::MaterClsDaClasse(25, 30);
        e.AcciaioArm(1) = vantor2::AcciaioB450C();
    });
    vantor2::TSezione p;
    p.Forma = 'R';
    p.Nome = "P30x30";
    p.NumMateriale = p.NumMateriale2 = 1;
    p.D[1] = p.D[2] = 30;
    const int tp = m.AggiungiTipologia(p);
    p.Nome = "T30x50";
    p.D[2] = 50;
    const int tt = m.AggiungiTipologia(p);
    m.ImpostaPiano(1, "Piano 1", 300);
    for (int k = 0; k < 2; ++k)
        m.InserisciPilastro(m.AggiungiFiloFisso(500.0f * k, 0), 1, tp);
    m.InserisciTrave(1, 2, 1, tt);
}

struct DialoghiProva {
    vantor::TDialoghiScriptati* d = nullptr;
    std::unique_ptr<vantor::Dialoghi> prima;
    DialoghiProva()
    {
        auto s = std::make_unique<vantor::TDialoghiScriptati>();
        d = s.get();
        prima = vantor::InstallaDialoghi(std::move(s));
    }
    ~DialoghiProva() { vantor::InstallaDialoghi(std::move(prima)); }
};

TEST(FinestraCarpenterie, CambioPianoScritturaFallitaEPiantaSuperata)
{
    DialoghiProva dlg;
    const fs::path d = fs::path(MOVRA_TEST_TMP) / "finestra_carpenterie";
    fs::remove_all(d);
    fs::create_directories(d / "impostazioni");
    nubrel::TInputMovra m;
    CreaCampata(m);
    drawings::TFormCarpent f;
    f.ChiediOpzioni = false;
    f.Prepara(m, d / "campata", d / "impostazioni");
    ASSERT_EQ(f.Livelli->count(), 2); // the foundation level and storey 1
    EXPECT_EQ(f.Livelli->currentIndex(), 1);
    f.GeneraCarpenteria(false);
    EXPECT_EQ(f.PianoCorrente(), 1);
    EXPECT_GT(f.Vista->NumeroElementi(), 0);
    const auto entita1 = f.Carpenteria()->DXFReader1.Disegno().entita.size();

    // Leaving storey 1 stores it; the foundation level is drawn.
    f.Livelli->setCurrentIndex(0);
    EXPECT_EQ(f.PianoCorrente(), 0);
    EXPECT_TRUE(fs::exists(drawings::carpenterie::NomeFileCarpenteria(d / "campata", 1)));

    // A failed write: said, the chooser back on the foundation, the plan kept.
    const auto entita0 = f.Carpenteria()->DXFReader1.Disegno().entita.size();
    f.Carpenteria()->NomeFileTmp = d / "manca" / "campata";
    f.Livelli->setCurrentIndex(1);
    EXPECT_TRUE(dlg.d->HaMostrato("Impossibile salvare la carpenteria"));
    EXPECT_EQ(f.PianoCorrente(), 0);
    EXPECT_EQ(f.Livelli->currentIndex(), 0);
    EXPECT_EQ(f.Carpenteria()->DXFReader1.Disegno().entita.size(), entita0);

    // Back to storey 1 read from its file, as it was left.
    f.Carpenteria()->NomeFileTmp = d / "campata";
    f.Livelli->setCurrentIndex(1);
    EXPECT_EQ(f.PianoCorrente(), 1);
    EXPECT_EQ(f.Carpenteria()->DXFReader1.Disegno().entita.size(), entita1);
    EXPECT_FALSE(f.Nota->isVisibleTo(&f));

    // The model changes: storey 1's stored plan shows the note and the offer
    // (declined here, so it stays as stored).
    f.Livelli->setCurrentIndex(0);
    m.InserisciPilastro(m.AggiungiFiloFisso(1000, 0), 1, 1);
    dlg.d->mostrati.clear();
    f.Livelli->setCurrentIndex(1);
    EXPECT_TRUE(f.Carpenteria()->DisegnoSuperato);
    EXPECT_TRUE(f.Nota->isVisibleTo(&f));
    EXPECT_TRUE(dlg.d->HaMostrato("precedente alle ultime modifiche del modello"));
    EXPECT_EQ(f.Carpenteria()->DXFReader1.Disegno().entita.size(), entita1);
    // Accepted: drawn again from the model, the note gone.
    dlg.d->risposte.push_back(vantor::TRisposta::Si);
    f.CaricaOriginale();
    EXPECT_FALSE(f.Carpenteria()->DisegnoSuperato);
    EXPECT_FALSE(f.Nota->isVisibleTo(&f));
    EXPECT_GT(f.Carpenteria()->DXFReader1.Disegno().entita.size(), entita1);

    // "Interrompi" pressed while the plan is drawn: the plan stays as far
    // as it got, and says so.
    QTimer::singleShot(0, &f, [&f] { f.ActInterrompi->trigger(); });
    f.GeneraCarpenteria(true);
    EXPECT_FALSE(f.InGenerazione());
    EXPECT_FALSE(f.ActInterrompi->isEnabled());
    EXPECT_EQ(f.StatusBar1->currentMessage(), QStringLiteral("Disegno della pianta interrotto"));
    EXPECT_LT(f.Carpenteria()->DXFReader1.Disegno().entita.size(), entita1);
    f.GeneraCarpenteria(true);

    // Closing when the storey cannot be stored: said, the window stays.
    f.Carpenteria()->NomeFileTmp = d / "manca" / "campata";
    f.show();
    f.reject();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(fs::exists(d / "impostazioni" / "Carpenterie.dat"));
    // Closing stores the storey and writes the options file.
    f.Carpenteria()->NomeFileTmp = d / "campata";
    f.reject();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(fs::file_size(d / "impostazioni" / "Carpenterie.dat"), 28u);
}

TEST(FinestraCarpenterie, ModelloSenzaPiani)
{
    DialoghiProva dlg;
    const fs::path d = fs::path(MOVRA_TEST_TMP) / "finestra_carpenterie_vuota";
    fs::remove_all(d);
    fs::create_directories(d);
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    drawings::TFormCarpent f;
    f.ChiediOpzioni = false;
    f.Prepara(m, d / "vuoto", d);
    EXPECT_EQ(f.Livelli->count(), 1); // the foundation level only
    EXPECT_EQ(f.PianoCorrente(), 0);
    f.GeneraCarpenteria(false);
    EXPECT_TRUE(f.SalvaDisegnoPiano());
    EXPECT_TRUE(fs::exists(d / "vuoto.Carpenteria_Fondazione"));
}

TEST(FinestraCarpenterie, PreferenzeCaselleDisabilitate)
{
    drawings::TFormCarpent_Preferenze p;
    drawings::carpenterie::TCarpentOpz o;
    o.Opz.Genera_Solai_Blocco = true;
    o.Opz.Sol_Pig = o.Opz.Bal_Pig = true;
    o.Opz.Tra_Luce = true;
    // The vector-drawing window on a seismic-assessment job.
    p.Prepara(true, o, true);
    EXPECT_FALSE(p.CB_Solai_Blocco->isEnabled());
    EXPECT_TRUE(p.CB_Solai_Blocco->isChecked());
    EXPECT_TRUE(p.CheckBox1->isEnabled());
    EXPECT_FALSE(p.CB_Solai_Pignatte->isEnabled());
    EXPECT_FALSE(p.CB_Solai_Pignatte->isChecked());
    p.Raccogli();
    EXPECT_TRUE(p.CarpentOpz.Opz.Genera_Solai_Blocco); // passes through unchanged
    EXPECT_FALSE(p.CarpentOpz.Opz.Sol_Pig);            // a greyed box is stored unchecked
    EXPECT_TRUE(p.CarpentOpz.Opz.Tra_Luce);
    // Only "OK" applies the print scale.
    p.CBScala->setCurrentText(QStringLiteral("1:100"));
    EXPECT_EQ(p.Scala.IncrIngTxt, 1.0f);
    p.ApplicaOk();
    EXPECT_EQ(p.Scala.IncrIngTxt, 2.0f);
    EXPECT_EQ(p.Scala.FattScala, 100.0f);
}

// The plan tells the balcony bar window whether the balcony's floor is a
// lattice floor, so that the window shows its lower bars as straight.
TEST(FinestraCarpenterie, FinestraBalconeSaDelSolaioTralicciato)
{
    DialoghiProva dlg;
    const fs::path d = fs::path(MOVRA_TEST_TMP) / "finestra_carpenterie_balcone";
    fs::remove_all(d);
    fs::create_directories(d);
    nubrel::TInputMovra m;
    CreaCampata(m);
    drawings::TFormCarpent f;
    f.ChiediOpzioni = false;
    f.Prepara(m, d / "campata", d);
    auto* c = f.Carpenteria();
    ASSERT_NE(c, nullptr);
    auto* w = dynamic_cast<checkdata::TFinestraFerriBalconiQt*>(c->FinestraFerriBalconi);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(c->BalconeTralicciato);
    c->BalconeTralicciato(true);
    EXPECT_TRUE(w->Tralicciato);
    c->BalconeTralicciato(false);
    EXPECT_FALSE(w->Tralicciato);
}

// "Livelli predefiniti": declined, nothing changes; confirmed, the layer
// table and the plan shown take the default colours back, the plan is
// stored with them and the next plan drawn declares them.
TEST(FinestraCarpenterie, LivelliPredefiniti)
{
    DialoghiProva dlg;
    const fs::path d = fs::path(MOVRA_TEST_TMP) / "finestra_carpenterie_livelli";
    fs::remove_all(d);
    fs::create_directories(d);
    nubrel::TInputMovra m;
    CreaCampata(m);
    checkdata::TPreferenzeGraficizzazione predefinite;
    checkdata::ImpostaLivelliPredefiniti(predefinite);
    const int colore = predefinite.Livelli[checkdata::GDL_liv_tra].Col;
    const int altro = colore == 5 ? 6 : 5;
    auto& tabella = checkdata::PreferenzeGraficizzazione();
    const auto primaTabella = tabella.Livelli;
    drawings::TFormCarpent f;
    f.ChiediOpzioni = false;
    f.Prepara(m, d / "campata", d);
    f.GeneraCarpenteria(false);
    auto* travi = f.Carpenteria()->DXFReader1.Disegno().TrovaLayer("Travi");
    ASSERT_NE(travi, nullptr);
    travi->colore = altro;
    tabella.Livelli[checkdata::GDL_liv_tra].Col = altro;
    dlg.d->risposte.push_back(vantor::TRisposta::No);
    f.ActLivelliPredefiniti->trigger();
    EXPECT_EQ(f.Carpenteria()->DXFReader1.Disegno().TrovaLayer("Travi")->colore, altro);
    EXPECT_EQ(tabella.Livelli[checkdata::GDL_liv_tra].Col, altro);
    dlg.d->risposte.push_back(vantor::TRisposta::Si);
    f.ActLivelliPredefiniti->trigger();
    EXPECT_TRUE(dlg.d->HaMostrato("torneranno quelli predefiniti"));
    EXPECT_EQ(f.Carpenteria()->DXFReader1.Disegno().TrovaLayer("Travi")->colore, colore);
    EXPECT_EQ(tabella.Livelli[checkdata::GDL_liv_tra].Col, colore);
    // Stored with its new colours.
    drawings::carpenterie::TCarpenteria letta(m);
    letta.NomeFileTmp = d / "campata";
    letta.PianoCorrente = 1;
    ASSERT_EQ(letta.GeneraCarpenteria(false), drawings::carpenterie::TCarpenteria::TEsito::Letta);
    EXPECT_EQ(letta.DXFReader1.Disegno().TrovaLayer("Travi")->colore, colore);
    // The foundation plan, drawn afresh, declares the defaults.
    f.Livelli->setCurrentIndex(0);
    EXPECT_EQ(f.Carpenteria()->DXFReader1.Disegno().TrovaLayer("Travi")->colore, colore);
    f.Carpenteria()->NomeFileTmp = d / "campata";
    tabella.Livelli = primaTabella;
}

} // namespace carpenterie_finestra
