// "Risultati calcolo" from the main window on the example with walls and a
// raft, which has no seismic site: after "Calcolo" the command is enabled,
// and the result plot opens on the results, also after the archive is
// saved and opened again in a new instance of the program.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QDialog>
#include <QTimer>
#include <atomic>
#include <filesystem>
#include <unistd.h>

#include "app/ui/UCollegamentiProgramma.h"
#include "app/ui/UFormGestioneArchivi.h"
#include "app/ui/UFormPrincipale.h"
#include "app/UGestioneArchivi.h"
#include "app/ui/UAbout.h"
#include "app/ui/UAzioneCalcolo.h"
#include "calcrun/ui/UFormCalcolo.h"
#include "platform/corlin/ui/Plot3d.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"

namespace fs = std::filesystem;

namespace {

class RisultatiCalcolo : public ::testing::Test {
protected:
    void SetUp() override
    {
        TFormSplash::IntervalloSplash = 1;
        static std::atomic<int> n{0};
        radice = fs::path(MOVRA_TEST_TMP) / ("risultati-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(radice);
        for (const char* d : {"exe", "tmp", "prog"})
            fs::create_directories(radice / d);
        archivio = radice / "prog" / "esempio_pareti.mvq";
        fs::copy_file(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio_pareti.mvq", archivio);
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        dialoghi = d.get();
        vecchi = vantor::InstallaDialoghi(std::move(d));
    }
    void TearDown() override
    {
        Chiudi();
        vantor::InstallaDialoghi(std::move(vecchi));
        TFormSplash::IntervalloSplash = 3000;
        fs::remove_all(radice);
    }
    void Avvia()
    {
        app::TAmbienteArchivi a;
        a.pathExe = (radice / "exe").string();
        a.cartellaTemp = (radice / "tmp").string();
        a.nomeProgramma = "movra";
        a.leggiRigaComando = false;
        a.parametri = {archivio.string()};
        programma = std::make_unique<TProgrammaMovra>(a);
        w = std::make_unique<TFormPrincipale>(radice / "exe", programma->Collegamenti());
        programma->Collega(*w);
        // The save options answered by the scripted dialogs.
        programma->FormGestioneArchivi()->GestioneArchivi().InstallaDialoghi(std::make_unique<app::TDialoghiArchivio>());
        w->show();
    }
    void Chiudi()
    {
        w.reset();
        programma.reset();
    }
    bool Abilitata(const char* azione) { return w->Azione(QLatin1String(azione))->isEnabled(); }

    // Opens "Risultati calcolo" and reads the title of the plot it shows.
    QString TitoloRisultati()
    {
        QString titolo;
        int giri = 0;
        QTimer t;
        t.setInterval(50);
        QObject::connect(&t, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            auto* f = qobject_cast<TFormPlot3Dsw*>(m);
            if (!f) {
                if (++giri > 200) {
                    t.stop();
                    if (auto* d = qobject_cast<QDialog*>(m)) {
                        ADD_FAILURE() << "finestra inattesa: " << m->metaObject()->className();
                        d->done(QDialog::Rejected);
                    }
                }
                return;
            }
            t.stop();
            titolo = f->LbTitolo->text();
            f->reject();
        });
        t.start();
        actPlot3dExecute(*programma);
        return titolo;
    }

    fs::path radice, archivio;
    vantor::TDialoghiScriptati* dialoghi = nullptr;
    std::unique_ptr<vantor::Dialoghi> vecchi;
    std::unique_ptr<TProgrammaMovra> programma;
    std::unique_ptr<TFormPrincipale> w;
};

} // namespace

TEST_F(RisultatiCalcolo, EdificioSenzaSismaConPareteEPlatea)
{
    Avvia();
    ASSERT_TRUE(Abilitata("actCalcolo"));
    ASSERT_TRUE(programma->Modello().DatiGenModello.escludiCalcoloSismico());
    // The calculation window closes by itself after a clean run; with
    // messages it waits for Chiudi.
    QTimer t;
    t.setInterval(100);
    int giri = 0;
    QObject::connect(&t, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        auto* f = qobject_cast<TFormCalcolo*>(m);
        if (f && f->Motore() && f->Motore()->faseCalcolo == calcrun::TFaseCalcolo::FC_None &&
            f->PanelBottoni->isVisible())
            f->BtnUscita->click();
        // Never more than two minutes, whatever the window waits for.
        if (++giri > 1200 && m) {
            ADD_FAILURE() << "finestra in attesa: " << m->metaObject()->className() << " "
                          << (f ? f->StaticText1->text().toStdString() : std::string());
            if (f && f->Motore())
                for (const auto& r : f->Motore()->ListaMsg.RigheLista())
                    ADD_FAILURE() << r;
            m->close();
            if (auto* d = qobject_cast<QDialog*>(m))
                d->done(QDialog::Rejected);
        }
    });
    t.start();
    actCalcoloExecute(*programma, w->Azione(QStringLiteral("actCalcolo")));
    t.stop();
    for (const auto& m : dialoghi->mostrati)
        ADD_FAILURE() << m.testo;
    ASSERT_EQ(programma->Modello().DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo, 2);
    EXPECT_TRUE(Abilitata("actPlot3d"));
    const QString titolo = TitoloRisultati();
    EXPECT_TRUE(titolo.startsWith(QStringLiteral("Calcolo standard - Deformata"))) << titolo.toStdString();

    // Saved, and opened in a new instance of the program.
    dialoghi->file.push_back(archivio);
    programma->actSalvaConNomeExecute();
    ASSERT_FALSE(programma->FormGestioneArchivi()->FlagModifiche());
    Chiudi();
    Avvia();
    EXPECT_EQ(programma->Modello().DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo, 2);
    EXPECT_TRUE(Abilitata("actPlot3d"));
    const QString dopo = TitoloRisultati();
    EXPECT_TRUE(dopo.startsWith(QStringLiteral("Calcolo standard - Deformata"))) << dopo.toStdString();
}
