// "Relazione Generale" from the main window on the framed example: refused
// while the archive has unsaved changes; on the saved archive the general
// report's editor opens (no "non è ancora disponibile"), the object typed
// and saved on closing is there when it opens again, a change closed
// without saving is not; the archive counts as modified afterwards.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <unistd.h>

#include "app/archive/UGestioneArchivi.h"
#include "app/ui/actions/UCollegamentiProgramma.h"
#include "app/ui/archives/UFormGestioneArchivi.h"
#include "app/ui/input/UFormDatiStruttura.h"
#include "app/ui/window/UAbout.h"
#include "app/ui/window/UFormPrincipale.h"
#include "modules/ovrum/ui/UFOvrum.h"
#include "platform/vantor/Dialoghi.h"

namespace fs = std::filesystem;

TEST(AzioneOvrum, DalMenuApreSalvaERiapre)
{
    TFormSplash::IntervalloSplash = 1;
    const fs::path radice = fs::path(MOVRA_TEST_TMP) / ("azione-ovrum-" + std::to_string(::getpid()));
    fs::remove_all(radice);
    for (const char* d : {"exe", "tmp", "prog"})
        fs::create_directories(radice / d);
    const fs::path archivio = radice / "prog" / "esempio.mvq";
    fs::copy_file(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio.mvq", archivio);
    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    vantor::TDialoghiScriptati* dialoghi = d.get();
    auto vecchi = vantor::InstallaDialoghi(std::move(d));
    app::TAmbienteArchivi a;
    a.pathExe = (radice / "exe").string();
    a.cartellaTemp = (radice / "tmp").string();
    a.nomeProgramma = "movra";
    a.leggiRigaComando = false;
    a.parametri = {archivio.string()};
    {
        auto programma = std::make_unique<TProgrammaMovra>(a);
        auto w = std::make_unique<TFormPrincipale>(radice / "exe", programma->Collegamenti());
        programma->Collega(*w);
        programma->FormGestioneArchivi()->GestioneArchivi().InstallaDialoghi(std::make_unique<app::TDialoghiArchivio>());
        w->show();
        QWidget* corrente = w->getFormCorrente() ? w->getFormCorrente() : w.get();
        corrente->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(corrente));
        QAction* azione = w->Azione(QStringLiteral("ActOvrum"));
        ASSERT_NE(azione, nullptr);
        EXPECT_TRUE(azione->isEnabled());

        // One opening of the editor, `passo` run inside it before it closes.
        auto apri = [&](const std::function<void(ovrum::TFOvrum&)>& passo) {
            bool aperta = false;
            QTimer t;
            t.setInterval(50);
            QObject::connect(&t, &QTimer::timeout, [&] {
                if (auto* f = qobject_cast<ovrum::TFOvrum*>(QApplication::activeModalWidget()); f && !aperta) {
                    aperta = true;
                    passo(*f);
                    f->close();
                }
            });
            t.start();
            programma->FormGestioneArchivi()->SetFlagModifiche(false);
            EXPECT_TRUE(azione->isEnabled());
            // The main window takes its commands while it is the active one.
            EXPECT_TRUE(QTest::qWaitFor([&] { return corrente->isActiveWindow(); }, 5000));
            azione->trigger();
            t.stop();
            return aperta;
        };

        // Unsaved changes: refused, nothing opens.
        programma->FormGestioneArchivi()->SetFlagModifiche(true);
        bool apertaConModifiche = false;
        {
            QTimer t;
            t.setInterval(50);
            QObject::connect(&t, &QTimer::timeout, [&] {
                if (auto* f = qobject_cast<ovrum::TFOvrum*>(QApplication::activeModalWidget())) {
                    apertaConModifiche = true;
                    f->close();
                }
            });
            t.start();
            azione->trigger();
        }
        EXPECT_FALSE(apertaConModifiche);
        EXPECT_TRUE(dialoghi->HaMostrato("si deve prima salvare le modifiche correnti"));
        dialoghi->mostrati.clear();

        const QString oggetto = QStringLiteral("Edificio per civile abitazione\nin cemento armato");
        dialoghi->risposte = {vantor::TRisposta::Si};
        dialoghi->file = {radice / "prog" / "esempio.rgc"};
        EXPECT_TRUE(apri([&](ovrum::TFOvrum& f) {
            f.findChild<QPlainTextEdit*>(QStringLiteral("RichEdit1"))->setPlainText(oggetto);
        }));
        EXPECT_FALSE(dialoghi->HaMostrato("non è ancora disponibile"));
        EXPECT_TRUE(dialoghi->HaMostrato("Vuoi salvare le modifiche a esempio.rgc?"));
        EXPECT_TRUE(fs::exists(radice / "prog" / "esempio.rgc"));
        EXPECT_TRUE(programma->FormGestioneArchivi()->FlagModifiche());

        QString letto;
        dialoghi->risposte = {vantor::TRisposta::No};
        EXPECT_TRUE(apri([&](ovrum::TFOvrum& f) {
            auto* e = f.findChild<QPlainTextEdit*>(QStringLiteral("RichEdit1"));
            letto = e->toPlainText();
            e->setPlainText(QStringLiteral("Da non salvare"));
        }));
        EXPECT_EQ(letto, oggetto);
        // "Editor Strati" opens the model's strata table over the report;
        // closed without changes, the report is as it was.
        bool tabellaStrati = false, modificata = true;
        EXPECT_TRUE(apri([&](ovrum::TFOvrum& f) {
            letto = f.findChild<QPlainTextEdit*>(QStringLiteral("RichEdit1"))->toPlainText();
            ASSERT_NE(f.BottoneEditorStrati(), nullptr);
            EXPECT_TRUE(f.BottoneEditorStrati()->isEnabled());
            QTimer t;
            t.setInterval(50);
            QObject::connect(&t, &QTimer::timeout, [&] {
                if (auto* tab = qobject_cast<TFormDatiStruttura*>(QApplication::activeModalWidget())) {
                    tabellaStrati = true;
                    tab->reject();
                }
            });
            t.start();
            f.AzzeraModificato();
            f.BottoneEditorStrati()->click();
            t.stop();
            modificata = f.FlagMod();
        }));
        EXPECT_EQ(letto, oggetto);
        EXPECT_TRUE(tabellaStrati);
        EXPECT_FALSE(modificata);
        for (const auto& m : dialoghi->mostrati)
            if (m.tipo == vantor::TTipoMessaggio::Errore)
                ADD_FAILURE() << m.testo;
        w.reset();
        programma.reset();
    }
    vantor::InstallaDialoghi(std::move(vecchi));
    TFormSplash::IntervalloSplash = 3000;
    fs::remove_all(radice);
}
