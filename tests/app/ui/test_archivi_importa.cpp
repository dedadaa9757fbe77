// The old-archive import window: header of the chosen project, the import
// into a new archive with its notes, a failed conversion, the folders kept.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/ui/archives/UFormGestioneArchivi.h"
#include "app/ui/archives/UFormImporta.h"
#include "platform/vantor/Dialoghi.h"

namespace fs = std::filesystem;

namespace {

// Runs the import window against a real archive manager, inside a scratch folder holding two
// miniature old projects, abc and xyz. ModelloVuoto takes the place of the building model: it
// answers each call with a fixed value and remembers only the storey count, so the tests judge the
// import by the window, its notes and the files on disk. SetUp installs scripted dialogs, opens a
// new archive and writes the old files; Finestra then gives each test a window bound to that
// archive and model, and TearDown takes everything down again.
struct ModelloVuoto : app::TModelloImportazione {
    // Stays -1 until AggiungiPiani is called, so an import of zero storeys can be told from no
    // import.
    int piani = -1;
    void DatoGenerale(int, double) override {}
    void ZonaSismica(int) override {}
    void AggiungiPiani(int n) override { piani = n; }
    void DatoPiano(int, int, double) override {}
    void PreferenzaPiano(int, int, uint8_t) override {}
    void ClasseCalcestruzzo(int) override {}
    std::string GradoAcciaio(app::TAcciaioOld, std::optional<int>, bool) override { return "B450C"; }
    int TipologiaTamponamento(double) override { return 1; }
    double PesoSolaioDefault() override { return 300; }
    void Intestazione(const std::string&, const std::array<std::string, 8>&) override {}
    bool AggiungiFilo(double, double, double, double, int) override { return true; }
    bool AggiungiTelaio(const std::vector<int>&) override { return true; }
    bool ProfiloEsiste(const std::string&) override { return false; }
    bool TipoSezione(int, const app::TTipoSezioneOld&) override { return true; }
    bool TipoPlinto(int, const app::TTipoPlintoOld&) override { return true; }
    bool Plinto(int, int) override { return true; }
    bool Pilastro(int, int, int, int) override { return true; }
    void AltezzaPilastro(int, int, double) override {}
    bool Trave(int, int, int, int) override { return true; }
    int Muro(int, int, int, const std::vector<uint8_t>&, const std::vector<uint8_t>*) override { return 0; }
    void Carichi(int, int, int, const std::array<app::TCaricoOld, 6>&, bool) override {}
    bool TraveOMuroEsiste(int, int, int) override { return false; }
    void Tamponamento(int, int, int, int, double, double) override {}
    void Carichi45(int, int, int, double) override {}
    bool Platea(const app::TPlateaOld&, const std::array<double, 4>&) override { return true; }
};

class FixtureImporta : public ::testing::Test {
public:
    void SetUp() override
    {
        // The process id separates concurrent runs and the counter separates the tests of one run,
        // so no two fixtures share a folder.
        static std::atomic<int> n{0};
        radice = fs::path(MOVRA_TEST_TMP) / ("gi-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(radice);
        for (const char* d : {"exe", "tmp", "vecchi", "progetti"})
            fs::create_directories(radice / d);
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        // The raw pointer is taken before ownership moves into InstallaDialoghi; it serves to
        // queue answers and read messages while these dialogs stay installed.
        dlg = d.get();
        precedenti = vantor::InstallaDialoghi(std::move(d));
        app::TAmbienteArchivi a;
        a.pathExe = (radice / "exe").string();
        a.cartellaTemp = (radice / "tmp").string();
        a.nomeProgramma = "Movra";
        a.leggiRigaComando = false;
        archivi = std::make_unique<TFormGestioneArchivi>(nullptr, "mvq", "Movra", false, false, a);
        archivi->GestioneArchivi().InstallaDialoghi(std::make_unique<app::TDialoghiArchivio>());
        // A fatal failure here skips the test body, but TearDown still runs and restores the
        // dialogs.
        ASSERT_TRUE(archivi->NuovoFile(false));
        // The smallest old project: no lines, no storeys.
        const fs::path v = radice / "vecchi";
        // Streaming a std::string writes its full length, zero bytes included, so the file really
        // is 8600 bytes long.
        std::ofstream(v / "3dgene.abc", std::ios::binary) << std::string(8600, '\0');
        // The unnamed stream creates an empty file and closes it at the end of the statement.
        std::ofstream(v / "3dTrav.abc", std::ios::binary);
        std::ofstream(v / "3dFili.abc", std::ios::binary);
        std::ofstream(v / "3dTipi2.abc", std::ios::binary);
        // The first line is expected back as Ditta and the remaining ones as Progetto, with the CR
        // LF endings reduced to plain newlines.
        std::ofstream(v / "3DScri.abc", std::ios::binary) << "Rossi Costruzioni\r\nScuola media\r\nlotto 2\r\n";
        // Project xyz has no 3DScri file, so choosing it must leave the header empty; it is also
        // the one whose conversion is expected to fail.
        std::ofstream(v / "3dgene.xyz", std::ios::binary) << std::string(8600, '\0');
        std::ofstream(v / "3dTrav.xyz", std::ios::binary) << std::string(181, '\0');
        std::ofstream(v / "altro.txt") << "x";
    }
    void TearDown() override
    {
        // The archive manager goes first, while its folders and the scripted dialogs still exist;
        // the folder is deleted last.
        archivi.reset();
        vantor::InstallaDialoghi(std::move(precedenti));
        fs::remove_all(radice);
    }
    // The window refers to archivi and modello, which belong to the fixture, so it must be
    // destroyed before TearDown. AzzeraNote leaves the notes holding just their heading.
    std::unique_ptr<TFormImporta> Finestra()
    {
        auto f = std::make_unique<TFormImporta>(*archivi);
        f->SettaCartellaSorgente(QString::fromStdString((radice / "vecchi").string()));
        f->SettaCartellaDestinazione(QString::fromStdString((radice / "progetti").string()));
        f->inpF = &modello;
        f->AzzeraNote();
        return f;
    }
    // Looks the row up by name so that no test depends on the list's order; -1 means the name is
    // not listed.
    int Riga(TFormImporta& f, const QString& nome)
    {
        for (int i = 0; i < f.FileListBox1->count(); ++i)
            if (f.FileListBox1->item(i)->text() == nome)
                return i;
        return -1;
    }
    fs::path radice;
    vantor::TDialoghiScriptati* dlg = nullptr;
    std::unique_ptr<vantor::Dialoghi> precedenti;
    std::unique_ptr<TFormGestioneArchivi> archivi;
    ModelloVuoto modello;
};

TEST_F(FixtureImporta, ChosenProjectShowsItsHeader)
{
    auto f = Finestra();
    EXPECT_EQ(f->windowTitle(), "Importa archivio");
    // Of the eight files in the folder only 3dgene.abc and 3dgene.xyz qualify.
    EXPECT_EQ(f->FileListBox1->count(), 2) << "only 3dgene.* files";
    f->FileListBox1->setCurrentRow(Riga(*f, "3dgene.abc"));
    EXPECT_EQ(f->Ditta->text(), "Rossi Costruzioni");
    EXPECT_EQ(f->Progetto->toPlainText(), "Scuola media\nlotto 2");
    // Moving here from a project with a header shows that the old text is cleared, not left
    // standing.
    f->FileListBox1->setCurrentRow(Riga(*f, "3dgene.xyz"));
    EXPECT_TRUE(f->Ditta->text().isEmpty());
}

TEST_F(FixtureImporta, ImportSavesANewArchiveAndListsTheNotes)
{
    auto f = Finestra();
    // With no row chosen the click must only produce the message; the same window then carries out
    // the real import.
    f->Button1Click();
    EXPECT_TRUE(dlg->HaMostrato("Nessun file selezionato"));

    f->FileListBox1->setCurrentRow(Riga(*f, "3dgene.abc"));
    f->Button1Click();
    // The old project's extension becomes the new archive's name: 3dgene.abc gives abc.mvq.
    const fs::path atteso = radice / "progetti" / "abc.mvq";
    ASSERT_TRUE(fs::exists(atteso));
    EXPECT_TRUE(f->vArchivioInizializzato);
    EXPECT_EQ(archivi->NomeFile(), atteso.string());
    EXPECT_EQ(modello.piani, 0);
    const QStringList righe = f->Note->toPlainText().split('\n');
    // Fatal, because the lines below index into the list.
    ASSERT_GE(righe.size(), 4);
    EXPECT_EQ(righe[0], "NOTE DI ELABORAZIONE");
    EXPECT_EQ(righe[2].toStdString(),
              "L'archivio \"abc\" è stato convertito nell'archivio \"" + atteso.string() + "\"");
    EXPECT_TRUE(f->Note->toPlainText().contains("Modifiche effettuate nella modellazione telai non importate"));
}

TEST_F(FixtureImporta, FailedConversionLeavesANewArchive)
{
    auto f = Finestra();
    f->FileListBox1->setCurrentRow(Riga(*f, "3dgene.xyz"));
    f->Button1Click();
    EXPECT_TRUE(f->Note->toPlainText().contains("Impossibile convertire l'archivio \"xyz\""));
    EXPECT_TRUE(f->Note->toPlainText().contains("Formato dell'archivio non valido"));
    // A failed conversion must not leave a file in the destination folder.
    EXPECT_FALSE(fs::exists(radice / "progetti" / "xyz.mvq"));
    EXPECT_TRUE(archivi->GestioneArchivi().EnuovoFile());
}

TEST_F(FixtureImporta, CancelledSaveQuestionChangesNothing)
{
    // The pending changes make the import ask about saving first; the answer is queued beforehand
    // because the scripted dialogs take it from there.
    archivi->SetFlagModifiche(true);
    dlg->risposte.push_back(vantor::TRisposta::Annulla);
    auto f = Finestra();
    f->FileListBox1->setCurrentRow(Riga(*f, "3dgene.abc"));
    f->Button1Click();
    EXPECT_FALSE(f->vArchivioInizializzato);
    EXPECT_EQ(f->Note->toPlainText().trimmed(), "NOTE DI ELABORAZIONE");
    EXPECT_TRUE(fs::is_empty(radice / "progetti"));
}

TEST_F(FixtureImporta, FoldersAreRememberedBesideTheProgram)
{
    // The first window is destroyed at once. The second is given no folders, so what it reports
    // can only come from what the first one stored.
    Finestra().reset();
    TFormImporta f(*archivi);
    EXPECT_EQ(f.CartellaSorgente().toStdString(), (radice / "vecchi").string());
    EXPECT_EQ(f.CartellaDestinazione().toStdString(), (radice / "progetti").string());
}

} // namespace
