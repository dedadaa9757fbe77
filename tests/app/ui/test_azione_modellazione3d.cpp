// "Modellazione 3D" from the main window on each example archive: the 3D
// editor opens on the archive's model and closes, and the model it leaves
// is byte for byte the one it found when nothing was edited.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "app/archive/UGestioneArchivi.h"
#include "app/ui/window/UAbout.h"
#include "app/ui/actions/UCollegamentiProgramma.h"
#include "app/ui/archives/UFormGestioneArchivi.h"
#include "app/ui/window/UFormPrincipale.h"
#include "modeleditor/ui/Mod3DTelai.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"

namespace fs = std::filesystem;

namespace {

std::string Byte(const fs::path& f)
{
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

TEST(AzioneModellazione3D, ApreEChiudeSugliEsempi)
{
    TFormSplash::IntervalloSplash = 1;
    for (const char* esempio : {"esempio.mvq", "esempio_muratura.mvq", "esempio_pareti.mvq", "esempio_esistente.mvq"}) {
        SCOPED_TRACE(esempio);
        static std::atomic<int> n{0};
        const fs::path radice =
            fs::path(MOVRA_TEST_TMP) / ("modellazione3d-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(radice);
        for (const char* d : {"exe", "tmp", "prog"})
            fs::create_directories(radice / d);
        const fs::path archivio = radice / "prog" / esempio;
        fs::copy_file(fs::path(MOVRA_SOURCE_DIR) / "examples" / esempio, archivio);
        auto vecchi = vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiScriptati>());
        {
            app::TAmbienteArchivi a;
            a.pathExe = (radice / "exe").string();
            a.cartellaTemp = (radice / "tmp").string();
            a.nomeProgramma = "movra";
            a.leggiRigaComando = false;
            a.parametri = {archivio.string()};
            auto programma = std::make_unique<TProgrammaMovra>(a);
            auto w = std::make_unique<TFormPrincipale>(radice / "exe", programma->Collegamenti());
            programma->Collega(*w);
            programma->FormGestioneArchivi()->GestioneArchivi().InstallaDialoghi(std::make_unique<app::TDialoghiArchivio>());
            w->show();
            programma->Modello().SalvaFile(radice / "prima");
            QString titolo;
            std::size_t oggetti = 0;
            bool combinazioni = false;
            QTimer t;
            t.setInterval(50);
            QObject::connect(&t, &QTimer::timeout, [&] {
                if (auto* f = qobject_cast<modeleditor::TFormMod3D*>(QApplication::activeModalWidget())) {
                    titolo = f->windowTitle();
                    oggetti = f->UltimaScena().Oggetti.size();
                    combinazioni = static_cast<bool>(f->Stato.ApriCombinazioniCarico);
                    f->reject();
                }
            });
            t.start();
            QWidget* corrente = w->getFormCorrente() ? w->getFormCorrente() : w.get();
            corrente->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(corrente));
            QAction* az = w->Azione(QStringLiteral("actModellazione3D"));
            ASSERT_NE(az, nullptr);
            az->setEnabled(true);
            az->trigger();
            t.stop();
            EXPECT_TRUE(titolo.startsWith(QStringLiteral("Modellazione 3D - "))) << titolo.toStdString();
            EXPECT_TRUE(titolo.endsWith(QString::fromLatin1(esempio))) << titolo.toStdString();
            EXPECT_GT(oggetti, 0u);
            // the load commands can send the user to the combinations' table
            EXPECT_TRUE(combinazioni);
            programma->Modello().SalvaFile(radice / "dopo");
            EXPECT_EQ(Byte(radice / "prima.Modello"), Byte(radice / "dopo.Modello"));
            w.reset();
            programma.reset();
        }
        vantor::InstallaDialoghi(std::move(vecchi));
        fs::remove_all(radice);
    }
    TFormSplash::IntervalloSplash = 3000;
}

// The main window's menus go with the editor and come back: chosen from
// the editor's bar, "Modellazione 3D" brings the open editor forward
// instead of opening a second one inside it; the axonometric item is the
// editor's while it runs.
TEST(AzioneModellazione3D, IMenuPrincipaliNellEditor)
{
    TFormSplash::IntervalloSplash = 1;
    const fs::path radice = fs::path(MOVRA_TEST_TMP) / ("modellazione3d-menu-" + std::to_string(::getpid()));
    fs::remove_all(radice);
    for (const char* d : {"exe", "tmp", "prog"})
        fs::create_directories(radice / d);
    const fs::path archivio = radice / "prog" / "esempio.mvq";
    fs::copy_file(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio.mvq", archivio);
    auto vecchi = vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiScriptati>());
    {
        app::TAmbienteArchivi a;
        a.pathExe = (radice / "exe").string();
        a.cartellaTemp = (radice / "tmp").string();
        a.nomeProgramma = "movra";
        a.leggiRigaComando = false;
        a.parametri = {archivio.string()};
        auto programma = std::make_unique<TProgrammaMovra>(a);
        auto w = std::make_unique<TFormPrincipale>(radice / "exe", programma->Collegamenti());
        programma->Collega(*w);
        programma->FormGestioneArchivi()->GestioneArchivi().InstallaDialoghi(std::make_unique<app::TDialoghiArchivio>());
        w->show();
        QStringList menuPrincipali;
        for (QAction* m : w->menuBar()->actions())
            menuPrincipali << m->text();
        QAction* assonometrica = w->Voce(QStringLiteral("Utilizzavisioneassonometrica1"));
        ASSERT_NE(assonometrica, nullptr);
        const bool abilitata = assonometrica->isEnabled();
        QAction* az = w->Azione(QStringLiteral("actModellazione3D"));
        ASSERT_NE(az, nullptr);
        az->setEnabled(true);
        QStringList nellEditor;
        int editor = 0, dentro = 0;
        bool voceSpenta = false;
        QTimer t;
        t.setInterval(50);
        QObject::connect(&t, &QTimer::timeout, [&] {
            auto* f = qobject_cast<modeleditor::TFormMod3D*>(QApplication::activeModalWidget());
            if (!f || dentro++)
                return;
            ++editor;
            if (f->MenuPrestato)
                for (QAction* m : f->MenuPrestato->actions())
                    nellEditor << m->text();
            voceSpenta = !assonometrica->isEnabled();
            // From the editor's own bar: the same editor, brought forward.
            az->trigger();
            EXPECT_EQ(QApplication::activeModalWidget(), f);
            f->reject();
        });
        t.start();
        QWidget* corrente = w->getFormCorrente() ? w->getFormCorrente() : w.get();
        corrente->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(corrente));
        az->trigger();
        t.stop();
        EXPECT_EQ(editor, 1);
        EXPECT_FALSE(menuPrincipali.isEmpty());
        EXPECT_EQ(nellEditor, menuPrincipali);
        EXPECT_TRUE(voceSpenta);
        EXPECT_EQ(assonometrica->isEnabled(), abilitata);
        QStringList dopo;
        for (QAction* m : w->menuBar()->actions())
            dopo << m->text();
        EXPECT_EQ(dopo, menuPrincipali);
        w.reset();
        programma.reset();
    }
    vantor::InstallaDialoghi(std::move(vecchi));
    fs::remove_all(radice);
    TFormSplash::IntervalloSplash = 3000;
}
