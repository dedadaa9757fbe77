// The "Struttura" data-form commands of the main window, used as a user
// would on the example archive: a table command shows its table with the
// main window hidden, OK writes the typed values as one undo step, a refused
// value keeps the table open with the model untouched; a panel command opens
// the graphic-input window on its panel.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <filesystem>
#include <unistd.h>

#include "app/ui/window/UAbout.h"
#include "app/ui/actions/UCollegamentiProgramma.h"
#include "app/ui/input/UDialogoConsolidamenti.h"
#include "app/ui/input/UFormDatiStruttura.h"
#include "app/ui/archives/UFormGestioneArchivi.h"
#include "app/ui/input/UFormInputGrafico.h"
#include "app/ui/window/UFormPrincipale.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"

namespace fs = std::filesystem;

namespace {

class ComandiFormeDati : public ::testing::Test {
protected:
    virtual const char* Archivio() const { return "esempio.mvq"; }
    void SetUp() override
    {
        static std::atomic<int> n{0};
        radice = fs::path(MOVRA_TEST_TMP) / ("forme-dati-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(radice);
        for (const char* d : {"exe", "tmp", "prog"})
            fs::create_directories(radice / d);
        const fs::path esempio = radice / "prog" / "esempio.mvq";
        fs::copy_file(fs::path(MOVRA_SOURCE_DIR) / "examples" / Archivio(), esempio);
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        dialoghi = d.get();
        vecchi = vantor::InstallaDialoghi(std::move(d));
        TFormSplash::IntervalloSplash = 1;
        app::TAmbienteArchivi a;
        a.pathExe = (radice / "exe").string();
        a.cartellaTemp = (radice / "tmp").string();
        a.nomeProgramma = "movra";
        a.leggiRigaComando = false;
        a.parametri = {esempio.string()};
        programma = std::make_unique<TProgrammaMovra>(a);
        w = std::make_unique<TFormPrincipale>(radice / "exe", programma->Collegamenti());
        programma->Collega(*w);
        w->show();
    }
    void TearDown() override
    {
        w.reset();
        programma.reset();
        vantor::InstallaDialoghi(std::move(vecchi));
        TFormSplash::IntervalloSplash = 3000;
        fs::remove_all(radice);
    }
    nubrel::TInputMovra& M() { return programma->Modello(); }
    // Triggers `azione`; `usa` acts on the modal window while it is shown.
    void Esegui(const char* azione, const std::function<void(QWidget*)>& usa)
    {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        bool vista = false;
        QTimer::singleShot(0, [&] {
            QWidget* f = QApplication::activeModalWidget();
            ASSERT_NE(f, nullptr);
            vista = true;
            usa(f);
        });
        w->Azione(QString::fromLatin1(azione))->trigger();
        EXPECT_TRUE(vista) << azione;
    }
    static void Scrivi(QTableWidget* t, int r, int c, const char* testo) { t->item(r, c)->setText(QString::fromUtf8(testo)); }

    fs::path radice;
    vantor::TDialoghiScriptati* dialoghi = nullptr;
    std::unique_ptr<vantor::Dialoghi> vecchi;
    std::unique_ptr<TProgrammaMovra> programma;
    std::unique_ptr<TFormPrincipale> w;
};

TEST_F(ComandiFormeDati, TabellaTamponamentiDaMenu)
{
    const std::size_t n = M().DatiGenModello.StrutturaDatiGenerali.TipiTamponamento.size();
    bool principaleNascosta = false;
    Esegui("ActTipiTamponamenti", [&](QWidget* f) {
        auto* d = qobject_cast<TFormDatiStruttura*>(f);
        ASSERT_NE(d, nullptr);
        principaleNascosta = !w->isVisible();
        EXPECT_EQ(d->windowTitle(), "Tipologie tamponamenti");
        EXPECT_EQ(d->Tabella->rowCount(), static_cast<int>(n));
        d->BtnAggiungi->click();
        const int r = d->Tabella->rowCount() - 1;
        Scrivi(d->Tabella, r, 0, "Blocchi 25");
        Scrivi(d->Tabella, r, 1, "280");
        Scrivi(d->Tabella, r, 2, "0"); // refused: the window stays, nothing written
        d->accept();
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(M().DatiGenModello.StrutturaDatiGenerali.TipiTamponamento.size(), n);
        Scrivi(d->Tabella, r, 2, "25");
        Scrivi(d->Tabella, r, 3, "40000");
        // The typologies and, in their group, the layers of the first one.
        const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "forme_tamponamenti";
        std::filesystem::create_directories(dir);
        d->resize(1300, 420);
        d->Tabella->resizeColumnsToContents();
        EXPECT_TRUE(d->grab().save(QString::fromStdString((dir / "tipologie.png").string())));
        d->Tabella->horizontalScrollBar()->setValue(d->Tabella->horizontalScrollBar()->maximum());
        EXPECT_TRUE(d->grab().save(QString::fromStdString((dir / "tipologie_ancoraggi.png").string())));
        d->accept();
    });
    EXPECT_TRUE(principaleNascosta);
    EXPECT_TRUE(w->isVisible());
    const auto& tipi = M().DatiGenModello.StrutturaDatiGenerali.TipiTamponamento;
    ASSERT_EQ(tipi.size(), n + 1);
    EXPECT_EQ(tipi.back().Nome, "Blocchi 25");
    EXPECT_FLOAT_EQ(tipi.back().Spessore, 25);
    bool detto = false;
    for (const auto& m : dialoghi->mostrati)
        detto = detto || m.testo.find("\"Spessore [cm]\"") != std::string::npos;
    EXPECT_TRUE(detto);
    // One undo takes the whole table back.
    M().Annulla();
    EXPECT_EQ(M().DatiGenModello.StrutturaDatiGenerali.TipiTamponamento.size(), n);
}

TEST_F(ComandiFormeDati, ProfilatiInSolaLetturaEPannelloDellInputGrafico)
{
    Esegui("actEditorProf", [&](QWidget* f) {
        auto* d = qobject_cast<TFormDatiStruttura*>(f);
        ASSERT_NE(d, nullptr);
        EXPECT_FALSE(d->BtnOk->isVisible());
        EXPECT_EQ(d->Tabella->item(0, 0)->text(), "IPE 80");
        EXPECT_FALSE(d->Tabella->item(0, 2)->flags() & Qt::ItemIsEditable);
        d->ComboGruppi->setCurrentIndex(1);
        EXPECT_GT(d->Tabella->rowCount(), 0);
        d->reject();
    });
    // "Altezze piani": the graphic-input window on its storeys panel.
    Esegui("actAltImp", [&](QWidget* f) {
        auto* g = qobject_cast<TFormInputGrafico*>(f);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->Pannelli->tabText(g->Pannelli->currentIndex()), "Piani");
        g->close();
    });
    EXPECT_TRUE(w->isVisible());
}

// "Editor stratigrafie": the strata columns in a table, a layer per row.
TEST_F(ComandiFormeDati, EditorStratigrafieDaMenu)
{
    const int n = M().ColonneStratigrafiche->numColonne();
    Esegui("ActEditorStrati", [&](QWidget* f) {
        auto* d = qobject_cast<TFormDatiStruttura*>(f);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Editor stratigrafie");
        d->BtnAggiungi->click();
        const int r = d->Tabella->rowCount() - 1;
        Scrivi(d->Tabella, r, 0, "Sondaggio S1");
        Scrivi(d->Tabella, r, 4, "Limo argilloso");
        Scrivi(d->Tabella, r, 5, "1200");
        Scrivi(d->Tabella, r, 19, "18");
        d->accept();
    });
    ASSERT_EQ(M().ColonneStratigrafiche->numColonne(), n + 1);
    const auto& c = M().ColonneStratigrafiche->getColonna(n + 1);
    EXPECT_EQ(c.Nome, "Sondaggio S1");
    ASSERT_EQ(c.NumStrati, 1);
    EXPECT_EQ(c.Strati[1].Nome, "Limo argilloso");
    EXPECT_FLOAT_EQ(c.Strati[1].Delta, 18);
    M().Annulla();
    EXPECT_EQ(M().ColonneStratigrafiche->numColonne(), n);
}

// Strengthening types are offered for an existing building only.
class ComandiFormeDatiEsistente : public ComandiFormeDati {
protected:
    const char* Archivio() const override { return "esempio_esistente.mvq"; }
};

TEST_F(ComandiFormeDati, TipologieConsolidamentoSoloPerEdificiEsistenti)
{
    EXPECT_FALSE(w->Azione("ActTipologieConsolidamento")->isEnabled());
}

TEST_F(ComandiFormeDatiEsistente, TipologieConsolidamentoDaMenu)
{
    // A new column jacket: a refused value keeps the form and the model,
    // the saved type goes to a section on the second page; each step is one
    // undo.
    const int n0 = M().EditorConsolidamenti.Conta();
    int sezione = 0, assegnati0 = 0;
    Esegui("ActTipologieConsolidamento", [&](QWidget* f) {
        auto* d = qobject_cast<TDialogoConsolidamenti*>(f);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "Tipologie consolidamento");
        EXPECT_EQ(d->ListaTipi->count(), n0);
        d->ComboNuovoTipo->setCurrentIndex(d->ComboNuovoTipo->findText("Incamiciatura pilastro"));
        d->BtnNuovo->click();
        auto* base = d->findChild<QLineEdit*>("All. Base [cm]");
        ASSERT_NE(base, nullptr);
        d->EditNome->setText("Camicia di prova");
        base->setText("abc");
        EXPECT_FALSE(d->SalvaTipo());
        EXPECT_EQ(M().EditorConsolidamenti.Conta(), n0);
        base->setText("12,5");
        EXPECT_TRUE(d->SalvaTipo());
        ASSERT_EQ(M().EditorConsolidamenti.Conta(), n0 + 1);
        EXPECT_FLOAT_EQ(M().EditorConsolidamenti.Tipo(n0).R[1], 12.5f);
        EXPECT_EQ(d->ListaTipi->count(), n0 + 1);
        d->Schede->setCurrentIndex(1);
        // The first elevation section: the new jacket is among its choices.
        for (int r = 0; r < d->ListaSezioni->count() && !sezione; ++r) {
            d->ListaSezioni->setCurrentRow(r);
            for (int j = 0; j < d->ListaAssegnabili->count(); ++j)
                if (d->ListaAssegnabili->item(j)->data(Qt::UserRole).toInt() == n0 + 1) {
                    sezione = r + 1;
                    assegnati0 = M().EditorTipologie.Tipologia(sezione).NumConsolidamenti;
                    d->ListaAssegnabili->item(j)->setCheckState(Qt::Checked);
                }
        }
        ASSERT_GT(sezione, 0);
        EXPECT_TRUE(d->AssegnaSezione());
        d->reject();
    });
    bool detto = false;
    for (const auto& m : dialoghi->mostrati)
        detto = detto || m.testo.find("\"All. Base [cm]\"") != std::string::npos;
    EXPECT_TRUE(detto);
    EXPECT_TRUE(w->isVisible());
    ASSERT_GT(sezione, 0);
    const auto& s = M().EditorTipologie.Tipologia(sezione);
    ASSERT_EQ(s.NumConsolidamenti, assegnati0 + 1);
    EXPECT_EQ(s.Consolidamenti[s.NumConsolidamenti], n0 + 1);
    M().Annulla();
    EXPECT_EQ(M().EditorTipologie.Tipologia(sezione).NumConsolidamenti, assegnati0);
    M().Annulla();
    EXPECT_EQ(M().EditorConsolidamenti.Conta(), n0);
}

TEST_F(ComandiFormeDatiEsistente, ConsolidamentoDeiSolaiDaMenu)
{
    // A topping of the floor kinds, saved with its defaults, given to the
    // first floor type on the third page; the combo offers only floor kinds.
    const int n0 = M().EditorConsolidamenti.Conta();
    ASSERT_FALSE(M().DatiGenModello.StrutturaDatiGenerali.TipiSolaio.empty());
    const int prima = M().DatiGenModello.StrutturaDatiGenerali.TipiSolaio[0].Consolidamento;
    Esegui("ActTipologieConsolidamento", [&](QWidget* f) {
        auto* d = qobject_cast<TDialogoConsolidamenti*>(f);
        ASSERT_NE(d, nullptr);
        d->ComboNuovoTipo->setCurrentIndex(d->ComboNuovoTipo->findText("Rinforzo solaio con soletta collaborante"));
        d->BtnNuovo->click();
        auto* ss = d->findChild<QLineEdit*>("Ss [mm]");
        ASSERT_NE(ss, nullptr);
        ss->setText("60");
        d->EditNome->setText("Soletta di prova");
        ASSERT_TRUE(d->SalvaTipo());
        d->Schede->setCurrentIndex(2);
        ASSERT_GT(d->ListaSolai->count(), 0);
        d->ListaSolai->setCurrentRow(0);
        for (int i = 1; i < d->ComboConsSolaio->count(); ++i)
            EXPECT_TRUE(M().EditorConsolidamenti.Tipo(d->ComboConsSolaio->itemData(i).toInt() - 1).EConsolidamentoSolaio());
        const int k = d->ComboConsSolaio->findData(n0 + 1);
        ASSERT_GT(k, 0);
        d->ComboConsSolaio->setCurrentIndex(k);
        EXPECT_TRUE(d->AssegnaSolaio());
        EXPECT_TRUE(d->ListaSolai->item(0)->text().contains("[Soletta di prova]"));
        d->reject();
    });
    EXPECT_EQ(M().DatiGenModello.StrutturaDatiGenerali.TipiSolaio[0].Consolidamento, n0 + 1);
    EXPECT_FLOAT_EQ(M().EditorConsolidamenti.Tipo(n0).Spessore, 60.0f);
    M().Annulla();
    EXPECT_EQ(M().DatiGenModello.StrutturaDatiGenerali.TipiSolaio[0].Consolidamento, prima);
}

} // namespace
