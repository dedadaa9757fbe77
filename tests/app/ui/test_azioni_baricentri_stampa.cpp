// The main window's actions of the centres viewer and of the printing
// windows: without results the viewer and the diagrams say so; the frame
// schemes need none and keep their options in the program folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <filesystem>
#include <unistd.h>

#include "app/ui/window/UAbout.h"
#include "app/ui/actions/UCollegamentiProgramma.h"
#include "app/ui/archives/UFormGestioneArchivi.h"
#include "app/ui/window/UFormPrincipale.h"
#include "app/archive/UGestioneArchivi.h"
#include "checks/ui/UFormStampa.h"
#include "platform/vantor/Dialoghi.h"

namespace fs = std::filesystem;

namespace {

class AzioniBaricentriStampa : public ::testing::Test {
protected:
    void SetUp() override
    {
        TFormSplash::IntervalloSplash = 1;
        static std::atomic<int> n{0};
        radice = fs::path(MOVRA_TEST_TMP) / ("azioni-baricentri-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(radice);
        for (const char* d : {"exe", "tmp", "prog"})
            fs::create_directories(radice / d);
        const fs::path archivio = radice / "prog" / "esempio.mvq";
        fs::copy_file(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio.mvq", archivio);
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        dialoghi = d.get();
        vecchi = vantor::InstallaDialoghi(std::move(d));
        app::TAmbienteArchivi a;
        a.pathExe = (radice / "exe").string();
        a.cartellaTemp = (radice / "tmp").string();
        a.nomeProgramma = "movra";
        a.leggiRigaComando = false;
        a.parametri = {archivio.string()};
        programma = std::make_unique<TProgrammaMovra>(a);
        w = std::make_unique<TFormPrincipale>(radice / "exe", programma->Collegamenti());
        programma->Collega(*w);
        programma->FormGestioneArchivi()->GestioneArchivi().InstallaDialoghi(std::make_unique<app::TDialoghiArchivio>());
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
    // The action run as the menu runs it (on the active current window),
    // enabled or not.
    void Esegui(const char* nome)
    {
        QWidget* corrente = w->getFormCorrente() ? w->getFormCorrente() : w.get();
        corrente->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(corrente));
        QAction* a = w->Azione(QString::fromLatin1(nome));
        ASSERT_NE(a, nullptr) << nome;
        a->setEnabled(true);
        a->trigger();
    }

    fs::path radice;
    vantor::TDialoghiScriptati* dialoghi = nullptr;
    std::unique_ptr<vantor::Dialoghi> vecchi;
    std::unique_ptr<TProgrammaMovra> programma;
    std::unique_ptr<TFormPrincipale> w;
};

TEST_F(AzioniBaricentriStampa, WithoutResultsAndFrameSchemes)
{
    // The example archive holds no results of the model as it is.
    Esegui("ActVisBaricentri");
    EXPECT_TRUE(dialoghi->HaMostrato("Calcolo non eseguito"));
    dialoghi->mostrati.clear();
    Esegui("ActStampaDiagrammi");
    EXPECT_TRUE(dialoghi->HaMostrato("Calcolo non eseguito"));

    // "Stampa telai": the window on the model's six frames; closing it
    // keeps its options in the program folder.
    int telai = -1;
    bool aperta = false;
    QTimer t;
    t.setInterval(50);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (auto* f = qobject_cast<checks::TFormStampaSchemiTelai*>(QApplication::activeModalWidget())) {
            aperta = true;
            telai = static_cast<int>(f->CheckTelai.size());
            f->accept();
        }
    });
    t.start();
    Esegui("ActStampaTelai");
    t.stop();
    EXPECT_TRUE(aperta);
    EXPECT_EQ(telai, 6);
    EXPECT_TRUE(fs::exists(radice / "exe" / "StampaSchemiTelai.dat"));
}

// The drawing and rebar-schedule actions open the drawing window, which
// needs the calculation's results: without them they say so (and never
// that the command is not there yet).
TEST_F(AzioniBaricentriStampa, GraficizzazioneEDistintaSenzaRisultati)
{
    for (const char* azione : {"actGraficizzazione", "ActDistintaArmature"}) {
        dialoghi->mostrati.clear();
        Esegui(azione);
        EXPECT_TRUE(dialoghi->HaMostrato("Calcolo non eseguito")) << azione;
        for (const auto& d : dialoghi->mostrati)
            EXPECT_EQ(d.testo.find("non è ancora disponibile"), std::string::npos) << d.testo;
    }
}

// "Esporta dati per AssoPREM" reads the calculation's results: without
// them it says so, asks for no folder and writes nothing (and never says
// that the command is not there yet).
TEST_F(AzioniBaricentriStampa, EsportaPremSenzaRisultati)
{
    dialoghi->mostrati.clear();
    Esegui("actEsportaPrem");
    EXPECT_TRUE(dialoghi->HaMostrato("Calcolo non eseguito"));
    for (const auto& d : dialoghi->mostrati)
        EXPECT_EQ(d.testo.find("non è ancora disponibile"), std::string::npos) << d.testo;
}

} // namespace
