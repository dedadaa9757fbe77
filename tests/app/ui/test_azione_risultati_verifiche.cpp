// "Risultati verifiche" from the main window on the example archives: once
// the example is calculated and checked, the action opens the check-results
// viewer on the project's working files, with the families that hold check
// records listed and their elements coloured, and "Chiudi" brings the main
// window back. From the report settings, "Esporta vista" puts the pictures
// into the paragraph's folder as bitmaps the report reads.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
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
#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/ui/UFormVisualizzatoreVerifiche.h"
#include "platform/ui/FormEsportaBitmap.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/ui/ImpRel.h"

namespace fs = std::filesystem;

class AzioneRisultatiVerifiche : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        TFormSplash::IntervalloSplash = 1;
        static std::atomic<int> n{0};
        radice = fs::path(MOVRA_TEST_TMP) / ("azione-risver-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(radice);
        for (const char* d : {"exe", "tmp", "prog"})
            fs::create_directories(radice / d);
        const fs::path archivio = radice / "prog" / GetParam();
        fs::copy_file(fs::path(MOVRA_SOURCE_DIR) / "examples" / GetParam(), archivio);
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

    // The linear calculation of the open example into the working files, as
    // the calculation action leaves them.
    static bool CalcolaLineare(const std::string& base, nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin)
    {
        lin.setNomeFileCalcolo(base + calcrun::SuffissoCalcolo);
        return calcrun::CalcolaLineareSenzaFinestra(m, lin, base);
    }

    fs::path radice;
    vantor::TDialoghiScriptati* dialoghi = nullptr;
    std::unique_ptr<vantor::Dialoghi> vecchi;
    std::unique_ptr<TProgrammaMovra> programma;
    std::unique_ptr<TFormPrincipale> w;
};

TEST_P(AzioneRisultatiVerifiche, ApreIlVisualizzatoreSulleVerificheDelProgetto)
{
    // The example calculated and checked on the project's working files
    // (the existing building by its linear assessment: the pushover run is
    // the calculation tests' business).
    const std::string base = programma->FormGestioneArchivi()->NomeFileTmp();
    nubrel::TInputMovra& m = programma->Modello();
    if (std::string(GetParam()) == "esempio_esistente.mvq")
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& g) { g.Codici.TipoAnalisi = 1; });
    corlin::TDatiCalcoloSEF& lin = *programma->DatiCalcoloLinMesh();
    ASSERT_TRUE(CalcolaLineare(base, m, lin));
    checkdata::ImpostaNomeFileTmp(base);
    checks::GeneraElementiVerifiche(m, *lin.GetPSefInput(), lin, nullptr, 0);
    {
        checks::TMotoreVerifiche mv(m, base, lin.getNomeFileCalcolo());
        mv.NumThread = 2;
        mv.Esegui(false);
    }
    w->GestionePulsanti();
    ASSERT_TRUE(fs::exists(base + ".Campate"));
    QAction* a = w->Azione(QStringLiteral("ActRisVerifiche"));
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isEnabled());

    int famiglie = 0, colorati = 0;
    bool visto = false;
    QTimer t;
    t.setInterval(20);
    QObject::connect(&t, &QTimer::timeout, [&] {
        auto* f = qobject_cast<checks::TFormVisualizzaRisultatiVerifiche*>(QApplication::activeModalWidget());
        if (!f)
            return;
        visto = true;
        famiglie = f->CLB_Elementi->count();
        for (const auto& d : f->DatiVer())
            for (const auto& e : d)
                colorati += e.Pre;
        f->Button1->click();
    });
    t.start();
    // The menu's commands run only while their window is the active one.
    QWidget* corrente = w->getFormCorrente() ? w->getFormCorrente() : w.get();
    corrente->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(corrente));
    a->trigger();
    t.stop();
    EXPECT_TRUE(visto);
    EXPECT_GE(famiglie, 1);
    EXPECT_GT(colorati, 0);
    for (const auto& d : dialoghi->mostrati)
        ADD_FAILURE() << d.testo;
}

// After a new calculation the check files of the old one are gone: the
// action says that the checks must be run again instead of an all-black
// structure.
TEST_P(AzioneRisultatiVerifiche, DopoUnNuovoCalcoloChiedeDiRifareLeVerifiche)
{
    if (std::string(GetParam()) != "esempio.mvq") {
        GTEST_SKIP() << "one example is enough";
    }
    const std::string base = programma->FormGestioneArchivi()->NomeFileTmp();
    nubrel::TInputMovra& m = programma->Modello();
    corlin::TDatiCalcoloSEF& lin = *programma->DatiCalcoloLinMesh();
    ASSERT_TRUE(CalcolaLineare(base, m, lin));
    // As the calculation action leaves the working files.
    programma->FormGestioneArchivi()->EliminaFileVerifiche();
    w->GestionePulsanti();
    QAction* a = w->Azione(QStringLiteral("ActRisVerifiche"));
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isEnabled());
    bool visto = false;
    QTimer t;
    t.setInterval(20);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (auto* f = qobject_cast<checks::TFormVisualizzaRisultatiVerifiche*>(QApplication::activeModalWidget())) {
            visto = true;
            f->Button1->click();
        }
    });
    t.start();
    QWidget* corrente = w->getFormCorrente() ? w->getFormCorrente() : w.get();
    corrente->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(corrente));
    a->trigger();
    t.stop();
    EXPECT_FALSE(visto);
    EXPECT_TRUE(dialoghi->HaMostrato(
        "Le verifiche non sono aggiornate all'ultimo calcolo: eseguire di nuovo le verifiche"));
}

TEST_P(AzioneRisultatiVerifiche, VisteNellaCartellaDellaRelazione)
{
    if (std::string(GetParam()) != "esempio.mvq") {
        GTEST_SKIP() << "one example is enough for the pictures";
    }
    const std::string base = programma->FormGestioneArchivi()->NomeFileTmp();
    nubrel::TInputMovra& m = programma->Modello();
    corlin::TDatiCalcoloSEF& lin = *programma->DatiCalcoloLinMesh();
    ASSERT_TRUE(CalcolaLineare(base, m, lin));
    checkdata::ImpostaNomeFileTmp(base);
    checks::GeneraElementiVerifiche(m, *lin.GetPSefInput(), lin, nullptr, 0);
    {
        checks::TMotoreVerifiche mv(m, base, lin.getNomeFileCalcolo());
        mv.NumThread = 2;
        mv.Esegui(false);
    }
    const fs::path cartella = radice / "paragrafo";
    fs::create_directories(cartella);
    // Two views collected, renamed by the user in the collection, written
    // as bitmaps into the paragraph's folder when the viewer closes.
    int passo = 0;
    bool visto = false;
    QTimer t;
    t.setInterval(20);
    QObject::connect(&t, &QTimer::timeout, [&] {
        QWidget* modale = QApplication::activeModalWidget();
        if (auto* e = qobject_cast<vantor::TFormEsportaBitmap*>(modale)) {
            const int n = e->NumViste();
            if (n > 0 && e->NomiViste()[static_cast<std::size_t>(n - 1)].rfind("RisVer", 0) == 0)
                e->RinominaVista(n - 1, n == 1 ? "Telaio" : "Telaio dall'alto");
            e->accept();
            return;
        }
        auto* f = qobject_cast<checks::TFormVisualizzaRisultatiVerifiche*>(modale);
        if (!f)
            return;
        visto = true;
        // Queued: the collection runs its own modal loop, in which this
        // timer must fire again.
        if (passo < 2) {
            ++passo;
            QMetaObject::invokeMethod(f->SpeedButton3, "click", Qt::QueuedConnection);
        } else if (passo == 2) {
            ++passo;
            QMetaObject::invokeMethod(f->Button1, "click", Qt::QueuedConnection);
        }
    });
    t.start();
    programma->MostraRisultatiVerificheProgetto(cartella.string());
    t.stop();
    EXPECT_TRUE(visto);
    EXPECT_EQ(passo, 3);
    for (const char* n : {"Telaio.bmp", "Telaio dall'alto.bmp"}) {
        ASSERT_TRUE(fs::exists(cartella / n)) << n;
        const vantor::TBitmap b = report::CaricaBmp(cartella / n);
        EXPECT_EQ(b.Width(), 1400) << n;
        EXPECT_EQ(b.Height(), 1000) << n;
    }
    for (const auto& d : dialoghi->mostrati)
        ADD_FAILURE() << d.testo;
}

INSTANTIATE_TEST_SUITE_P(Esempi, AzioneRisultatiVerifiche,
                         ::testing::Values("esempio.mvq", "esempio_pareti.mvq", "esempio_muratura.mvq",
                                           "esempio_esistente.mvq"));
