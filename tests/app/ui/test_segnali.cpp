// SIGTERM and SIGINT close the program as its close command does, at any
// stage: during a long run in a modal window the close waits for the run to
// stop, and the save question's Annulla keeps the program running; during
// the start-up the request is kept until the main loop runs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QMainWindow>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "app/ui/window/USegnaliProgramma.h"
#include "platform/vantor/Dialoghi.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// The main window's close: the save question, Annulla keeps it open.
class FinestraProva : public QMainWindow {
public:
    bool* inCorso = nullptr;
    int domande = 0, domandeDuranteIlCalcolo = 0;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        ++domande;
        if (inCorso && *inCorso)
            ++domandeDuranteIlCalcolo;
        if (vantor::dialoghi().Domanda("Salvare le modifiche all'archivio?", true) == vantor::TRisposta::Annulla)
            e->ignore();
        else
            e->accept();
    }
};

// A calculation window: it refuses to close while its run goes on.
class CalcoloProva : public QDialog {
public:
    bool inCorso = true;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (inCorso)
            e->ignore();
        else
            QDialog::closeEvent(e);
    }
    void reject() override
    {
        if (!inCorso)
            QDialog::reject();
    }
};

class Segnali : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        dialoghi = d.get();
        vecchi = vantor::InstallaDialoghi(std::move(d));
    }
    void TearDown() override { vantor::InstallaDialoghi(std::move(vecchi)); }

    vantor::TDialoghiScriptati* dialoghi = nullptr;
    std::unique_ptr<vantor::Dialoghi> vecchi;
};

// Runs the main loop (level 1) for `ms`.
void CicloPrincipale(int ms, const std::function<void()>& inizio)
{
    QEventLoop ciclo;
    QTimer::singleShot(0, &ciclo, inizio);
    QTimer::singleShot(ms, &ciclo, &QEventLoop::quit);
    ciclo.exec();
}

TEST_F(Segnali, DuringACalculationTheCloseWaitsAndAnnullaCancelsIt)
{
    FinestraProva w;
    TSegnaliProgramma segnali([&w] { return w.close(); });
    ASSERT_TRUE(segnali.Installa());
    w.show();
    bool calcoloInCorso = false;
    w.inCorso = &calcoloInCorso;
    dialoghi->risposte = {vantor::TRisposta::Annulla};

    CicloPrincipale(1500, [&] {
        segnali.CicloPrincipaleAvviato();
        CalcoloProva calcolo;
        calcoloInCorso = true;
        // The signal comes 100 ms into the run, which ends 400 ms later.
        QTimer::singleShot(100, &calcolo, [] { std::raise(SIGTERM); });
        QTimer::singleShot(500, &calcolo, [&] {
            calcolo.inCorso = calcoloInCorso = false;
            calcolo.accept();
        });
        calcolo.exec();
        EXPECT_TRUE(segnali.RichiestaInAttesa()) << "kept until the run has stopped";
    });
    EXPECT_EQ(w.domandeDuranteIlCalcolo, 0);
    EXPECT_EQ(w.domande, 1);
    EXPECT_EQ(segnali.NumeroChiusure(), 1);
    EXPECT_FALSE(segnali.RichiestaInAttesa());
    EXPECT_TRUE(w.isVisible()) << "Annulla keeps the program running";

    // The next signal, answered No (do not save): the window closes.
    dialoghi->risposte = {vantor::TRisposta::No};
    CicloPrincipale(300, [] { std::raise(SIGINT); });
    EXPECT_EQ(w.domande, 2);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Segnali, ADialogOnTopIsClosedAsItsAnnulla)
{
    FinestraProva w;
    TSegnaliProgramma segnali([&w] { return w.close(); });
    ASSERT_TRUE(segnali.Installa());
    w.show();
    dialoghi->risposte = {vantor::TRisposta::No};
    int esitoDialogo = -1;
    CicloPrincipale(800, [&] {
        segnali.CicloPrincipaleAvviato();
        QDialog d;
        QTimer::singleShot(50, &d, [] { std::raise(SIGTERM); });
        esitoDialogo = d.exec();
    });
    EXPECT_EQ(esitoDialogo, QDialog::Rejected);
    EXPECT_EQ(w.domande, 1);
    EXPECT_FALSE(w.isVisible());
}

// Before the main loop runs (the start-up) a signal is kept, not lost, and
// not acted on: the close comes once the loop runs.
TEST_F(Segnali, DuringTheStartUpTheSignalIsKeptForTheMainLoop)
{
    FinestraProva w;
    TSegnaliProgramma segnali([&w] { return w.close(); });
    ASSERT_TRUE(segnali.Installa());
    w.show();
    dialoghi->risposte = {vantor::TRisposta::No};
    std::raise(SIGTERM);
    // start-up work that lets events through
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(w.domande, 0);
    EXPECT_TRUE(segnali.RichiestaInAttesa());
    CicloPrincipale(300, [&] { segnali.CicloPrincipaleAvviato(); });
    EXPECT_EQ(w.domande, 1);
    EXPECT_FALSE(w.isVisible());
}

// The program itself: a SIGTERM while a start-up warning waits for an answer
// ends it, and its working folder goes with it.
TEST(SegnaliProgramma, SignalDuringTheStartUpEndsTheProgram)
{
    const fs::path radice = fs::path(MOVRA_TEST_TMP) / ("segnali-" + std::to_string(::getpid()));
    fs::remove_all(radice);
    for (const char* c : {"home", "tmp", "config", "dati"})
        fs::create_directories(radice / c);
    std::vector<std::string> amb;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("HOME=", 0) != 0 && v.rfind("TMPDIR=", 0) != 0 && (v.rfind("XDG_", 0) != 0 || v.rfind("XDG_RUNTIME_DIR=", 0) == 0) &&
            v.rfind("QT_QPA_PLATFORM=", 0) != 0)
            amb.push_back(v);
    }
    amb.push_back("HOME=" + (radice / "home").string());
    amb.push_back("TMPDIR=" + (radice / "tmp").string());
    amb.push_back("XDG_CONFIG_HOME=" + (radice / "config").string());
    amb.push_back("XDG_DATA_HOME=" + (radice / "dati").string());
    amb.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (auto& v : amb)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    // A missing archive on the command line: the start-up shows a warning.
    std::string programma = MOVRA_PROGRAMMA, archivio = (radice / "manca.mvq").string();
    char* argv[] = {programma.data(), archivio.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, programma.c_str(), nullptr, nullptr, argv, envp.data()), 0);

    auto cartelleLavoro = [&] {
        int n = 0;
        for (const auto& e : fs::directory_iterator(radice / "tmp"))
            n += e.is_directory() && e.path().filename().string().rfind("Movra ", 0) == 0;
        return n;
    };
    using namespace std::chrono;
    const auto inizio = steady_clock::now();
    while (cartelleLavoro() == 0 && steady_clock::now() - inizio < seconds(20))
        std::this_thread::sleep_for(milliseconds(50));
    ASSERT_EQ(cartelleLavoro(), 1) << "the program did not start";
    std::this_thread::sleep_for(milliseconds(1500));
    ASSERT_EQ(::kill(pid, SIGTERM), 0);

    int stato = 0;
    pid_t finito = 0;
    const auto segnale = steady_clock::now();
    while ((finito = ::waitpid(pid, &stato, WNOHANG)) == 0 && steady_clock::now() - segnale < seconds(20))
        std::this_thread::sleep_for(milliseconds(50));
    if (finito == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &stato, 0);
        FAIL() << "the program kept running after SIGTERM";
    }
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
    EXPECT_EQ(cartelleLavoro(), 0) << "the working folder is left behind";
    fs::remove_all(radice);
}

} // namespace
