// "Risultati calcolo" from the main window: on the example with walls and a
// raft, which has no seismic site, the command is enabled after "Calcolo"
// and the result plot opens on the results, also after the archive is
// saved and opened again in a new instance of the program; on the existing
// building assessed by pushover it opens the stored analyses again, with no
// new run.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QChartView>
#include <QColor>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <atomic>
#include <filesystem>
#include <unistd.h>

#include "app/ui/actions/UCollegamentiProgramma.h"
#include "app/ui/archives/UFormGestioneArchivi.h"
#include "app/ui/window/UFormPrincipale.h"
#include "app/archive/UGestioneArchivi.h"
#include "app/ui/window/UAbout.h"
#include "app/ui/actions/UAzioneCalcolo.h"
#include "calcrun/ui/UFormCalcolo.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/corlin/ui/Plot3d.h"
#include "calcrun/ui/UFormPushoverPassi.h"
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
        for (const char* e : {"esempio_pareti.mvq", "esempio_esistente.mvq", "esempio_muratura.mvq"})
            fs::copy_file(fs::path(MOVRA_SOURCE_DIR) / "examples" / e, radice / "prog" / e);
        archivio = radice / "prog" / "esempio_pareti.mvq";
        // The calculation's preferences confirmed as they are.
        corlin::TDatiCalcoloPGA::ImpostaFormPreferenze([](corlin::TPGA_PreferenzeCalcolo&, int, vantor::TNormativa, int, bool) { return 1; });
        auto d = std::make_unique<vantor::TDialoghiScriptati>();
        dialoghi = d.get();
        vecchi = vantor::InstallaDialoghi(std::move(d));
    }
    void TearDown() override
    {
        Chiudi();
        corlin::TDatiCalcoloPGA::ImpostaFormPreferenze({});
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

    // Runs `comando` and, once a window of kind T is on screen, hands it to
    // `quando` (which closes it); two minutes at most, however loaded the
    // machine.
    template <class T>
    static void AlComparire(const std::function<void()>& comando, const std::function<void(T*)>& quando)
    {
        QElapsedTimer orologio;
        orologio.start();
        QTimer t;
        t.setInterval(50);
        QObject::connect(&t, &QTimer::timeout, [&] {
            for (QWidget* x : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<T*>(x); f && f->isVisible()) {
                    t.stop();
                    quando(f);
                    return;
                }
            if (orologio.elapsed() > 120000) {
                t.stop();
                ADD_FAILURE() << "finestra mai comparsa";
                if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    d->done(QDialog::Rejected);
            }
        });
        t.start();
        comando();
        t.stop();
    }

    // Opens "Risultati calcolo" and reads the title of the plot it shows.
    QString TitoloRisultati()
    {
        QString titolo;
        AlComparire<TFormPlot3Dsw>([&] { actPlot3dExecute(*programma); },
                                   [&](TFormPlot3Dsw* f) {
                                       titolo = f->LbTitolo->text();
                                       f->reject();
                                   });
        return titolo;
    }

    fs::path radice, archivio;
    vantor::TDialoghiScriptati* dialoghi = nullptr;
    std::unique_ptr<vantor::Dialoghi> vecchi;
    std::unique_ptr<TProgrammaMovra> programma;
    std::unique_ptr<TFormPrincipale> w;
};

TEST_F(RisultatiCalcolo, EdificioSenzaSismaConPareteEPlatea)
{
    Avvia();
    ASSERT_TRUE(Abilitata("actCalcolo"));
    // The example stands on a seismic site; the building without seismic
    // calculation is the case whose results stayed out of reach.
    programma->Modello().ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Opzioni.EscludiSismico = 1; });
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

TEST_F(RisultatiCalcolo, PushoverRiapertoSenzaNuovoCalcolo)
{
    archivio = radice / "prog" / "esempio_esistente.mvq";
    Avvia();
    ASSERT_EQ(programma->Modello().DatiGenModello.StrutturaDatiGenerali.Codici.TipoAnalisi, 2);
    // The run stays on its curves until Chiudi.
    QTimer t;
    t.setInterval(100);
    int giri = 0;
    QObject::connect(&t, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        auto* f = qobject_cast<TFormCalcolo*>(m);
        if (f && f->Button1->isEnabled() && f->Button1->text() == QStringLiteral("&Chiudi"))
            f->Button1->click();
        else if (f && f->Motore() && f->Motore()->faseCalcolo == calcrun::TFaseCalcolo::FC_None &&
                 f->PanelBottoni->isVisible())
            f->BtnUscita->click();
        if (++giri > 1200 && m) {
            ADD_FAILURE() << "finestra in attesa: " << m->metaObject()->className();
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
    const std::string nomeCalcolo = programma->DatiCalcoloLinMesh()->getNomeFileCalcolo();
    const auto scritto = fs::last_write_time(nomeCalcolo);

    // "Risultati calcolo": the calculation window on the stored analyses.
    auto consulta = [&](int& analisi, QString& titolo, bool& curva) {
        analisi = -1;
        AlComparire<TFormCalcolo>([&] { actPlot3dExecute(*programma); },
                                  [&](TFormCalcolo* f) {
                                      titolo = f->windowTitle();
                                      analisi = f->FramePushover->ComboBox1->count();
                                      curva = f->FramePushover->ComboBox1->currentIndex() == 0 &&
                                              !f->FramePushover->Chart1->chart()->series().isEmpty();
                                      f->Button1->click();
                                  });
    };
    int analisi = -1;
    QString titolo;
    bool curva = false;
    consulta(analisi, titolo, curva);
    for (const auto& m : dialoghi->mostrati)
        ADD_FAILURE() << m.testo;
    EXPECT_EQ(titolo, QStringLiteral("Risultati calcolo"));
    EXPECT_GE(analisi, 3);
    EXPECT_TRUE(curva);
    EXPECT_EQ(fs::last_write_time(nomeCalcolo), scritto); // no new run

    // Saved and opened again: the archive keeps the analyses, and they open
    // as they were.
    dialoghi->file.push_back(archivio);
    programma->actSalvaConNomeExecute();
    Chiudi();
    Avvia();
    dialoghi->mostrati.clear();
    ASSERT_EQ(programma->Modello().DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo, 2);
    EXPECT_TRUE(Abilitata("actPlot3d"));
    consulta(analisi, titolo, curva);
    for (const auto& m : dialoghi->mostrati)
        ADD_FAILURE() << m.testo;
    EXPECT_GE(analisi, 3);
    EXPECT_TRUE(curva);
}

// The brick masonry example: after "Calcolo", the walls' result maps of the
// plot are coloured by their values, every face of the mesh, beside the
// colour scale; so is the mode shape, the mesh displaced and coloured by the
// translation (before: the grey undeformed mesh beside the scale).
TEST_F(RisultatiCalcolo, MuraturaMappeColorate)
{
    archivio = radice / "prog" / "esempio_muratura.mvq";
    Avvia();
    QTimer t;
    t.setInterval(100);
    int giri = 0;
    QObject::connect(&t, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        auto* f = qobject_cast<TFormCalcolo*>(m);
        if (f && f->Button1->isEnabled() && f->Button1->text() == QStringLiteral("&Chiudi"))
            f->Button1->click();
        else if (f && f->Motore() && f->Motore()->faseCalcolo == calcrun::TFaseCalcolo::FC_None &&
                 f->PanelBottoni->isVisible())
            f->BtnUscita->click();
        if (++giri > 1200 && m) {
            ADD_FAILURE() << "finestra in attesa: " << m->metaObject()->className();
            if (auto* d = qobject_cast<QDialog*>(m))
                d->done(QDialog::Rejected);
        }
    });
    t.start();
    actCalcoloExecute(*programma, w->Azione(QStringLiteral("actCalcolo")));
    t.stop();
    ASSERT_EQ(programma->Modello().DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo, 2);
    int facce = 0, grigie = 0, facceModo = 0, grigieModo = 0, segmentiGrigi = 0;
    double vmin = 0, vmax = 0, umax = 0;
    AlComparire<TFormPlot3Dsw>([&] { actPlot3dExecute(*programma); },
                               [&](TFormPlot3Dsw* f) {
                                   corlin::TOpzioniPlot o = f->Opzioni();
                                   o.Risultato = corlin::TRisultatoPlot::PiastraMx;
                                   o.Sorgente = corlin::TSorgentePlot::Condizione;
                                   o.Condizione = 1;
                                   f->ImpostaOpzioni(o);
                                   f->Aggiorna();
                                   const auto& s = f->Pannello->Scena();
                                   vmin = s.ValoreMin;
                                   vmax = s.ValoreMax;
                                   for (const auto& p : s.Poligoni)
                                       if (p.Riempito) {
                                           ++facce;
                                           const QColor c = QColor::fromRgba(p.colore);
                                           grigie += c.red() == c.green() && c.green() == c.blue() ? 1 : 0;
                                       }
                                   // The first mode shape: the walls' mesh displaced and
                                   // coloured by the translation, not the grey mesh.
                                   o.Risultato = corlin::TRisultatoPlot::Modo;
                                   o.Modo = 1;
                                   f->ImpostaOpzioni(o);
                                   f->Aggiorna();
                                   const auto& m = f->Pannello->Scena();
                                   umax = m.ValoreMax;
                                   for (const auto& p : m.Poligoni)
                                       if (p.Riempito) {
                                           ++facceModo;
                                           const QColor c = QColor::fromRgba(p.colore);
                                           grigieModo += c.red() == c.green() && c.green() == c.blue() ? 1 : 0;
                                       }
                                   for (const auto& g : m.Segmenti) {
                                       const QColor c = QColor::fromRgba(g.colore);
                                       segmentiGrigi += c.red() == c.green() && c.green() == c.blue() ? 1 : 0;
                                   }
                                   if (const QByteArray png = qgetenv("MOVRA_PNG_MURATURA"); !png.isEmpty())
                                       f->grab().save(QString::fromLocal8Bit(png));
                                   f->reject();
                               });
    EXPECT_LT(vmin, vmax);
    EXPECT_GT(facce, 100);
    EXPECT_EQ(grigie, 0);
    EXPECT_GT(umax, 0.0);
    EXPECT_EQ(facceModo, facce);
    EXPECT_EQ(grigieModo, 0);
    EXPECT_EQ(segmentiGrigi, 0);
}

} // namespace
