// The "Struttura" data-form commands of the main window, used as a user
// would on the example archive: a table command shows its table with the
// main window hidden, OK writes the typed values as one undo step, a refused
// value keeps the table open with the model untouched; a panel command opens
// the graphic-input window on its panel.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <filesystem>
#include <unistd.h>

#include "app/ui/UAbout.h"
#include "app/ui/UCollegamentiProgramma.h"
#include "app/ui/UFormDatiStruttura.h"
#include "app/ui/UFormGestioneArchivi.h"
#include "app/ui/UFormInputGrafico.h"
#include "app/ui/UFormPrincipale.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"

namespace fs = std::filesystem;

namespace {

class ComandiFormeDati : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> n{0};
        radice = fs::path(MOVRA_TEST_TMP) / ("forme-dati-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(radice);
        for (const char* d : {"exe", "tmp", "prog"})
            fs::create_directories(radice / d);
        const fs::path esempio = radice / "prog" / "esempio.mvq";
        fs::copy_file(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio.mvq", esempio);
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

} // namespace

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
