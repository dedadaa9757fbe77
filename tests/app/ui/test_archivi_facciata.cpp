// The archive façade with its windows: the recent-archives window with its
// preview, the save dialog's options, the open dialog's preview pane, and the
// plain save that the main window calls.
#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/ui/archives/UFormAnteprima.h"
#include "app/ui/archives/UFormGestioneArchivi.h"
#include "platform/vantor/Dialoghi.h"

namespace fs = std::filesystem;

namespace {

void Scrivi(const fs::path& p, const std::string& s)
{
    std::ofstream out(p, std::ios::binary);
    out << s;
}

std::string BmpRossa()
{
    QImage img(300, 300, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "BMP");
    return b.toStdString();
}

class FixtureFacciata : public ::testing::Test {
public:
    void SetUp() override
    {
        static std::atomic<int> n{0};
        radice = fs::path(MOVRA_TEST_TMP) / ("gf-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(radice);
        for (const char* d : {"exe", "tmp", "prog"})
            fs::create_directories(radice / d);
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        dlg = d.get();
        precedenti = vantor::InstallaDialoghi(std::move(d));
        app::TAmbienteArchivi a;
        a.pathExe = (radice / "exe").string();
        a.cartellaTemp = (radice / "tmp").string();
        a.nomeProgramma = "Movra";
        a.leggiRigaComando = false;
        f = std::make_unique<TFormGestioneArchivi>(nullptr, "mvq", "Movra", false, false, a);
        // Scripted file choosers in place of the Qt dialogs.
        f->GestioneArchivi().InstallaDialoghi(std::make_unique<app::TDialoghiArchivio>());
        f->Reazioni().aganci.SalvaBMP3D = [](const std::string& file, int, int) { Scrivi(file, BmpRossa()); };
    }
    void TearDown() override
    {
        f.reset();
        vantor::InstallaDialoghi(std::move(precedenti));
        fs::remove_all(radice);
    }
    fs::path Salva(const std::string& nome)
    {
        EXPECT_TRUE(f->NuovoFile(false));
        const fs::path p = radice / "prog" / nome;
        dlg->file.push_back(p);
        EXPECT_TRUE(f->SalvaFile(false, false, 0));
        return p;
    }
    fs::path radice;
    vantor::TDialoghiScriptati* dlg = nullptr;
    std::unique_ptr<vantor::Dialoghi> precedenti;
    std::unique_ptr<TFormGestioneArchivi> f;
};

TEST_F(FixtureFacciata, PlainSaveWithoutResultsShowsNoDialogAndDisablesSave)
{
    QAction salva("Salva");
    f->azSalva = &salva;
    QWidget didascalia;
    f->CaptionForm = &didascalia;
    const fs::path casa = Salva("Casa.mvq");
    EXPECT_EQ(didascalia.windowTitle().toStdString(), casa.string());
    salva.setEnabled(true);
    f->SetFlagModifiche(true);
    ASSERT_TRUE(f->SalvaFile(false, false, 0)) << "no file chooser asked";
    EXPECT_FALSE(salva.isEnabled());
    EXPECT_FALSE(f->FlagModifiche());

    // After an open, with calculation results, a plain save of the named
    // archive saves in place with the last options: no dialog, no question
    // whether to overwrite it (the scripted dialogs would cancel).
    ASSERT_TRUE(f->ApriArchivio(casa.string()));
    Scrivi(f->NomeFileTmp() + ".calcolazione", "c");
    EXPECT_TRUE(f->SalvaFile(false, false, 0));
}

TEST_F(FixtureFacciata, RecentWindowShowsPreviewAndOpensTheChosenArchive)
{
    const fs::path a = Salva("A.mvq");
    const fs::path b = Salva("B.mvq");
    ASSERT_EQ(f->ElencoUltimiFile().size(), 2u);
    EXPECT_EQ(f->windowTitle(), "Gestione Ultimi Archivi");
    EXPECT_EQ(f->Button1->text(), "Apri");
    EXPECT_EQ(f->Button2->text(), "Annulla");
    bool anteprimaVista = false;
    QTimer::singleShot(0, [&] {
        f->ListBox1->setCurrentRow(1);
        anteprimaVista = f->Image1->pixmap().width() > 0 &&
                         f->RichEdit1->toPlainText().contains("Programma Vers 2026.1.1");
        f->Button1->click();
    });
    EXPECT_TRUE(f->ScegliDaUltimiFile());
    EXPECT_TRUE(anteprimaVista);
    EXPECT_EQ(f->NomeFile(), a.string());
    EXPECT_EQ(f->ElencoUltimiFile().front(), a.string());

    // "Annulla" opens nothing.
    QTimer::singleShot(0, [&] { f->Button2->click(); });
    EXPECT_FALSE(f->ScegliDaUltimiFile());
    EXPECT_EQ(f->NomeFile(), a.string());
    (void)b;
}

TEST_F(FixtureFacciata, EmptyRecentListFallsBackToTheOpenDialog)
{
    ASSERT_TRUE(f->ElencoUltimiFile().empty());
    const fs::path casa = radice / "prog" / "Casa.mvq";
    EXPECT_FALSE(f->ScegliDaUltimiFile()) << "scripted chooser cancels";
    EXPECT_FALSE(f->isVisible());
    // Saved elsewhere, then chosen in the open dialog.
    Salva("Casa.mvq");
    f->ElencoUltimiFile().clear();
    dlg->file.push_back(casa);
    EXPECT_TRUE(f->ScegliDaUltimiFile());
    EXPECT_EQ(f->NomeFile(), casa.string());
}

TEST_F(FixtureFacciata, PreviewRequestsDoNotNest)
{
    const fs::path casa = Salva("Casa.mvq");
    QLabel img;
    img.resize(200, 200);
    QTextEdit testo;
    bool i = false, t = false;
    f->EventPreviewInEsecuzione = true;
    f->OpenDialogEx1EventPreview(QString::fromStdString(casa.string()), &img, &testo, i, t);
    EXPECT_FALSE(i);
    EXPECT_FALSE(t);
    f->EventPreviewInEsecuzione = false;
    f->OpenDialogEx1EventPreview(QString::fromStdString(casa.string()), &img, &testo, i, t);
    EXPECT_TRUE(i);
    EXPECT_TRUE(t);
    EXPECT_LE(img.pixmap().width(), 200);
}

TEST_F(FixtureFacciata, SaveDialogCarriesOptionsAndLevel)
{
    app::TRichiestaSalvataggio r;
    r.didascalie = TFormGestioneArchivi::DidascalieOpzioni();
    r.opzioni = TFormGestioneArchivi::DefaultOpzioni();
    r.livello = 9;
    r.estensionePredefinita = "mvq";
    r.filtri = f->GestioneArchivi().FiltriSalvataggio();
    TSaveDialogEx d(r);
    ASSERT_EQ(d.OpzCheck().size(), 6u);
    EXPECT_EQ(d.OpzCheck()[3]->text(), "Includi file Carpenterie");
    EXPECT_TRUE(d.OpzCheck()[0]->isChecked());
    EXPECT_FALSE(d.OpzCheck()[2]->isChecked());
    EXPECT_EQ(d.Livello()->value(), 9);
    d.OpzCheck()[2]->setChecked(true);
    d.Livello()->setValue(3);
    d.LeggiScelte(r);
    EXPECT_EQ(r.opzioni, (std::vector<bool>{true, true, true, false, true, false}));
    EXPECT_EQ(r.livello, 3);
    EXPECT_EQ(FiltriQt(r.filtri), QStringList{"Archivio Movra (*.mvq)"});
}

TEST_F(FixtureFacciata, OpenDialogPreviewPaneFollowsTheCursor)
{
    const fs::path casa = Salva("Casa.mvq");
    TOpenDialogEx d(QString(), f->GestioneArchivi().FiltriApertura(),
                    [this](const QString& n, QLabel* i, QTextEdit* t, bool& a, bool& b) {
                        f->OpenDialogEx1EventPreview(n, i, t, a, b);
                    });
    d.MostraAnteprima(QString::fromStdString(casa.string()));
    EXPECT_TRUE(d.Anteprima()->RichEdit->toPlainText().startsWith("Fili   : 0"));
    EXPECT_GT(d.Anteprima()->Image->pixmap().width(), 0);
    d.MostraAnteprima(QString::fromStdString((radice / "prog").string()));
    EXPECT_TRUE(d.Anteprima()->RichEdit->toPlainText().isEmpty());
}

} // namespace
