// "Input Elementi SI-ERC" from the main window on the example archive: not
// calculated, it says so and opens nothing; calculated, the picking window
// opens over the model, a combination chosen lets "Esporta" write the
// regional data file of 23 sections and opens it in the module window, and
// leaving the window marks the archive modified.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <filesystem>
#include <unistd.h>

#include "app/archive/UGestioneArchivi.h"
#include "app/ui/actions/UCollegamentiProgramma.h"
#include "app/ui/archives/UFormGestioneArchivi.h"
#include "app/ui/window/UAbout.h"
#include "app/ui/window/UFormPrincipale.h"
#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "modules/sierc/ui/UFSiercMain.h"
#include "modules/sierc/ui/UFormInputElemSierc.h"
#include "platform/vantor/Dialoghi.h"

namespace fs = std::filesystem;

TEST(AzioneSierc, DalMenuScriveIlFileEMarcaLArchivio)
{
    TFormSplash::IntervalloSplash = 1;
    const fs::path radice = fs::path(MOVRA_TEST_TMP) / ("azione-sierc-" + std::to_string(::getpid()));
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
        programma->FormGestioneArchivi()->SetFlagModifiche(false);

        bool aperta = false, esportaSpentoAllInizio = false, esportaAcceso = false, moduloAperto = false;
        QString titolo, messaggio;
        QTimer t;
        t.setInterval(50);
        QObject::connect(&t, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (auto* f = qobject_cast<sierc::TFormInputElemSierc*>(m)) {
                if (!aperta) {
                    aperta = true;
                    titolo = f->windowTitle();
                    esportaSpentoAllInizio = !f->BottoneEsporta()->isEnabled();
                    // Any change applies the window: the record is then filled.
                    auto* combo = f->findChild<QComboBox*>(QStringLiteral("NxCB_CombNoSism"));
                    ASSERT_NE(combo, nullptr);
                    combo->setCurrentIndex(combo->count() > 1 ? 1 : 0);
                    f->Scelta().FlagRigeneraDati = true;
                    esportaAcceso = f->BottoneEsporta()->isEnabled();
                    if (esportaAcceso)
                        f->BottoneEsporta()->click();
                    for (const auto& d : dialoghi->mostrati)
                        messaggio = QString::fromStdString(d.testo);
                    dialoghi->mostrati.clear();
                } else if (!messaggio.isEmpty() || !esportaAcceso) {
                    f->findChildren<QPushButton*>().back()->click(); // "Chiudi"
                }
            }
        });
        t.start();
        // The written file opens in the module window, left unchanged. It
        // opens from within the first timer's handler ("Esporta" clicked
        // there), where that timer does not fire again: a second one closes it.
        QTimer t2;
        t2.setInterval(50);
        QObject::connect(&t2, &QTimer::timeout, [&] {
            if (auto* modulo = qobject_cast<sierc::TFSiercMain*>(QApplication::activeModalWidget())) {
                moduloAperto = true;
                modulo->reject();
            }
        });
        t2.start();
        QWidget* corrente = w->getFormCorrente() ? w->getFormCorrente() : w.get();
        corrente->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(corrente));
        QAction* azione = w->Azione(QStringLiteral("ActInputElemSierc"));
        ASSERT_NE(azione, nullptr);
        azione->setEnabled(true);
        azione->trigger();
        EXPECT_FALSE(aperta);
        ASSERT_TRUE(dialoghi->HaMostrato("Calcolo non eseguito"));
        dialoghi->mostrati.clear();

        const std::string base = programma->FormGestioneArchivi()->NomeFileTmp();
        corlin::TDatiCalcoloSEF& lin = *programma->DatiCalcoloLinMesh();
        lin.setNomeFileCalcolo(base + calcrun::SuffissoCalcolo);
        ASSERT_TRUE(calcrun::CalcolaLineareSenzaFinestra(programma->Modello(), lin, base));
        programma->FormGestioneArchivi()->SetFlagModifiche(false);
        azione->trigger();
        t.stop();
        t2.stop();
        for (const auto& m : dialoghi->mostrati)
            ADD_FAILURE() << m.testo;
        EXPECT_TRUE(aperta);
        // The sections left to the engineer are named; the infills section
        // is filled from the calculation, so it is not among them.
        EXPECT_TRUE(messaggio.contains(QStringLiteral("Sezione \"//CA-DATI TRAVI\" senza valori"))) << messaggio.toStdString();
        EXPECT_FALSE(messaggio.contains(QStringLiteral("//TAMPONATURE"))) << messaggio.toStdString();
        EXPECT_TRUE(titolo.endsWith(QStringLiteral(" - Input Elementi Sierc"))) << titolo.toStdString();
        EXPECT_TRUE(esportaSpentoAllInizio);
        ASSERT_TRUE(esportaAcceso);
        EXPECT_TRUE(messaggio.startsWith(QStringLiteral("File dei dati SI-ERC scritto"))) << messaggio.toStdString();
        EXPECT_TRUE(moduloAperto);
        const fs::path file = programma->FormGestioneArchivi()->NomeFileTmp() + ".SIERC";
        ASSERT_TRUE(fs::exists(file));
        EXPECT_EQ(sierc::LeggiSezioniSierc(sierc::LeggiRigheFile(file)).size(), 23u);
        EXPECT_TRUE(programma->FormGestioneArchivi()->FlagModifiche());
        w.reset();
        programma.reset();
    }
    vantor::InstallaDialoghi(std::move(vecchi));
    TFormSplash::IntervalloSplash = 3000;
    fs::remove_all(radice);
}
