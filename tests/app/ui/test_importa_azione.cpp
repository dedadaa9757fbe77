// "Importa da MovraWin..." from the main window: the import window runs on
// the program's model, the old project becomes the new archive, and the
// main window follows the new state.
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/ui/window/UAbout.h"
#include "app/ui/actions/UCollegamentiProgramma.h"
#include "app/ui/archives/UFormGestioneArchivi.h"
#include "app/ui/archives/UFormImporta.h"
#include "app/ui/window/UFormPrincipale.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"

namespace fs = std::filesystem;

namespace {

// Builds a tiny old-format project on disk, byte by byte, and drives the real main window through
// importing it. The fixture makes a private folder tree, puts scripted dialogs in place of the
// real ones, then creates the program and the window tied to it. Importa triggers the menu action
// while a timer acts on the import window from inside the event loop. The tests then compare the
// program's model, the archive on disk and the window's state, either after a conversion or after
// closing the window untouched.
void I16(std::vector<uint8_t>& b, std::size_t off, int v)
{
    b[off] = static_cast<uint8_t>(v & 0xFF);
    b[off + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
}

void Scrivi(const fs::path& p, const std::vector<uint8_t>& b)
{
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the function returns.
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Old project "abc": one storey of 300 cm, fixed lines (0, 0) and (600, 0),
// one R 30x60 type, the beam 1-2.
void ProgettoVecchio(const fs::path& cartella)
{
    // The buffers start at zero and only the fields that matter are filled in below; whatever is
    // not written is read by the import as zero.
    std::vector<uint8_t> gene(4300 * 2, 0), trav(180, 0), fili(20, 0), tipi(116, 0);
    I16(gene, 5 * 2, 2);
    I16(gene, 6 * 2, 1);
    I16(gene, 28 * 2, 1);
    // I16 takes a byte offset, so value 50 sits at byte 100. 300 is 0x012C, stored low byte first
    // as 2C 01.
    I16(gene, 50 * 2, 300);
    I16(trav, 2, 1);
    I16(trav, 4, 2);
    I16(trav, 6, 1);
    I16(trav, 8, 1);
    I16(fili, 10, 600);
    tipi[0] = 'R';
    I16(tipi, 3, 30);
    I16(tipi, 5, 60);
    Scrivi(cartella / "3dgene.abc", gene);
    Scrivi(cartella / "3dTrav.abc", trav);
    Scrivi(cartella / "3dFili.abc", fili);
    Scrivi(cartella / "3dTipi2.abc", tipi);
}

class AzioneImporta : public ::testing::Test {
protected:
    void SetUp() override
    {
        TFormSplash::IntervalloSplash = 1;
        // The process id separates test programs running in parallel, the counter separates the
        // tests of one process.
        static std::atomic<int> n{0};
        radice = fs::path(MOVRA_TEST_TMP) / ("azimp-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(radice);
        for (const char* d : {"exe", "tmp", "vecchi", "progetti"})
            fs::create_directories(radice / d);
        ProgettoVecchio(radice / "vecchi");
        // The import window starts in the folders used last.
        std::ofstream(radice / "exe" / "importa.opt")
            << (radice / "vecchi").string() << "\r\n" << (radice / "progetti").string() << "\r\n";
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        // Keep the plain pointer before the move: ownership passes to InstallaDialoghi, while the
        // tests still need to read the messages shown.
        dialoghi = d.get();
        vecchi = vantor::InstallaDialoghi(std::move(d));
        app::TAmbienteArchivi a;
        a.pathExe = (radice / "exe").string();
        a.cartellaTemp = (radice / "tmp").string();
        a.nomeProgramma = "movra";
        a.leggiRigaComando = false;
        programma = std::make_unique<TProgrammaMovra>(a);
        w = std::make_unique<TFormPrincipale>(radice / "exe", programma->Collegamenti());
        programma->Collega(*w);
        programma->FormGestioneArchivi()->GestioneArchivi().InstallaDialoghi(std::make_unique<app::TDialoghiArchivio>());
        w->show();
        // The menu's commands run only while their window is the active one.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    void TearDown() override
    {
        // Take down in reverse order: the window was built on links obtained from the program, so
        // it goes first.
        w.reset();
        programma.reset();
        vantor::InstallaDialoghi(std::move(vecchi));
        // This value is static and outlives the fixture, so the 1 set in SetUp must not carry over
        // to later tests.
        TFormSplash::IntervalloSplash = 3000;
        fs::remove_all(radice);
    }

    // Triggers the action; `passo` acts on the import window while it is shown.
    void Importa(const std::function<void(TFormImporta&)>& passo)
    {
        // Tells a step that ran from a window that never appeared; without it the test could pass
        // having checked nothing.
        bool visto = false;
        QTimer t;
        t.setInterval(10);
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto* f = w->findChild<TFormImporta*>();
            if (!f || !f->isVisible())
                return;
            // Stop before running the step: if the step lets events through, another tick would
            // start it a second time.
            t.stop();
            visto = true;
            passo(*f);
            // Closes the window whatever the step did, so that the triggered action can return.
            f->reject();
        });
        t.start();
        w->Azione(QStringLiteral("actImporta"))->trigger();
        EXPECT_TRUE(visto);
        // no error reached the user
        EXPECT_TRUE(dialoghi->mostrati.empty()) << dialoghi->mostrati.front().testo;
    }

    fs::path radice;
    vantor::TDialoghiScriptati* dialoghi = nullptr;
    std::unique_ptr<vantor::Dialoghi> vecchi;
    std::unique_ptr<TProgrammaMovra> programma;
    // Declared after programma, so it is also destroyed before it if TearDown does not reset it.
    std::unique_ptr<TFormPrincipale> w;
};

TEST_F(AzioneImporta, OldProjectBecomesTheOpenArchive)
{
    QString note;
    Importa([&](TFormImporta& f) {
        // The four files share the extension "abc" and count as one project.
        EXPECT_EQ(f.FileListBox1->count(), 1);
        f.FileListBox1->setCurrentRow(0);
        f.Button1Click();
        note = f.Note->toPlainText();
    });
    // The archive takes its name from the old files' extension: 3dgene.abc and the others become
    // abc.mvq.
    const fs::path atteso = radice / "progetti" / "abc.mvq";
    EXPECT_TRUE(note.contains("è stato convertito nell'archivio")) << note.toStdString();
    ASSERT_TRUE(fs::exists(atteso));
    EXPECT_EQ(programma->FormGestioneArchivi()->NomeFile(), atteso.string());
    EXPECT_TRUE(w->archivioInizializzato);

    nubrel::TInputMovra& m = programma->Modello();
    EXPECT_EQ(m.DatiGenModello.StrutturaDatiGenerali.NumPiani, 1);
    EXPECT_FLOAT_EQ(m.DatiGenModello.StrutturaDatiGenerali.Piani[1].Altezza, 300);
    EXPECT_EQ(m.FiliFissi.numFili(), 2);
    EXPECT_GT(m.Travi.getNumTraveFF(1, 2, 1), 0);
    EXPECT_FALSE(m.GruppoAperto()) << "the import is closed as one undo step";
    EXPECT_TRUE(m.PuoAnnullare());
    EXPECT_FALSE(programma->FormGestioneArchivi()->FlagModifiche()) << "the new archive holds the model";
    EXPECT_FALSE(w->Azione(QStringLiteral("actSalva"))->isEnabled());
    // the recent-archives menu names the new archive first
    ASSERT_FALSE(w->Ultimifile1->actions().isEmpty());
    EXPECT_EQ(w->Ultimifile1->actions().front()->data().toString().toStdString(), atteso.string());
}

TEST_F(AzioneImporta, ClosingWithoutImportChangesNothing)
{
    const std::string prima = programma->FormGestioneArchivi()->NomeFile();
    const int fili = programma->Modello().FiliFissi.numFili();
    // The empty step leaves only the reject done by Importa, which still checks that the window
    // was shown.
    Importa([](TFormImporta&) {});
    EXPECT_EQ(programma->FormGestioneArchivi()->NomeFile(), prima);
    EXPECT_EQ(programma->Modello().FiliFissi.numFili(), fili);
    EXPECT_TRUE(fs::is_empty(radice / "progetti"));
    EXPECT_TRUE(w->Azione(QStringLiteral("actImporta"))->isEnabled()) << "actions given back";
}

} // namespace
