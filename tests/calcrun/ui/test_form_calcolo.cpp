// The calculation window run as a user would: a model that fails the
// preparation shows its errors with only Chiudi; the example with a sound
// spectrum runs to the end and stores its results; a pushover stays on its
// curves until Chiudi, and its stored analyses open again without a run.
#include <gtest/gtest.h>

#include <chrono>

#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "calcrun/pushover/UPreferenzeCalcoloNL.h"
#include "calcrun/pushover/UAnalisiCurveBilineariNL.h"
#include "calcrun/pushover/UPushoverCalcolo.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "calcrun/ui/UFormPushoverPassi.h"
#include "calcrun/ui/UFormCalcolo.h"
#include "platform/corlin/ui/Plot3d.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

namespace fs = std::filesystem;

namespace {
std::string Base(const char* nome)
{
    const fs::path d = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(d);
    fs::create_directories(d);
    return (d / "Archivio").string();
}
} // namespace

TEST(FormCalcolo, ErroriDiPreparazioneSoloChiudi)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    // q = 3.9 takes the SLV spectrum below the SLD one: preparation errors.
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 3.9f; });
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(Base("form_calcolo_errori") + calcrun::SuffissoCalcolo);
    TFormCalcolo f;
    QStringList righe;
    bool continua = true, salva = true;
    // Once the panel shows the errors, read it and press Chiudi.
    QTimer t;
    t.setInterval(50);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (!f.PanelBottoni->isVisible())
            return;
        t.stop();
        for (int i = 0; i < f.LBMessaggi->count(); ++i)
            righe << f.LBMessaggi->item(i)->text();
        continua = f.BtnContinua->isEnabled();
        salva = f.Bt_SalvaReport->isEnabled();
        f.BtnUscita->click();
    });
    t.start();
    EXPECT_FALSE(f.showModal(m, false, lin));
    ASSERT_FALSE(righe.isEmpty());
    EXPECT_EQ(righe.last(), QStringLiteral("Calcolo non eseguito"));
    EXPECT_FALSE(continua);
    EXPECT_FALSE(salva);
    EXPECT_FALSE(fs::exists(lin.getNomeFileCalcolo()));
}

TEST(FormCalcolo, EsempioCalcolato)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(Base("form_calcolo_esempio") + calcrun::SuffissoCalcolo);
    // Check indices of an earlier check run survive the calculation.
    m.GestioneAste.setIndiceVerifica(1, 2, 17);
    TFormCalcolo f;
    // Warnings wait for Continua; the run then ends with its messages.
    QTimer t;
    t.setInterval(50);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (f.BtnContinua->isEnabled() && f.PanelBottoni->isVisible())
            f.BtnContinua->click();
        else if (f.PanelBottoni->isVisible() && f.Motore() &&
                 f.Motore()->faseCalcolo == calcrun::TFaseCalcolo::FC_None)
            f.BtnUscita->click();
    });
    t.start();
    EXPECT_TRUE(f.showModal(m, false, lin));
    // The run starts as soon as the window's event loop runs, with no wait
    // of its own (it waited a second before).
    EXPECT_EQ(f.Timer1->interval(), 0);
    EXPECT_TRUE(f.Timer1->isSingleShot());
    EXPECT_TRUE(corlin::FileCalcoloValido(lin.getNomeFileCalcolo()));
    EXPECT_EQ(m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo, 2);
    EXPECT_EQ(m.GestioneAste.getAsta1(1, 2).IndiceVerifica, 17);
    EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Calcolo  :   Nodi : 36")));
}

// A pushover run that ends without messages leaves the window on its
// results: the stored analysis chosen, its curve drawn, and Button1 turned
// into the Chiudi that closes it.
TEST(FormCalcolo, PushoverRestaSuiRisultati)
{
    const fs::path dir = fs::path(Base("form_calcolo_pushover")).parent_path();
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    nubrel::ArmaMembratureRettangolari(m, [](float B, float H) { return nubrel::FerriEsempio(B, H, false); });
    calcrun::TPGA_PreferenzeCalcoloNL pref;
    pref.Analisi = {corlin::DirAnalisiNL(0, true, 1, 1, 0)};
    pref.PassoSpostamento = 0.2f;
    const fs::path filePref = dir / "Archivio.prefCalPGA";
    calcrun::ScriviPreferenzeCalcoloNL(filePref, pref);
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo((dir / "Archivio.calcolazione").string());
    TFormCalcolo f;
    calcrun::TContestoPushover contesto;
    f.CollegaVistaPushover(contesto.Vista);
    contesto.TempoRitornoDaPGA = [](double) { return 475.0; };
    bool rimasta = false, scelta = false, curva = false;
    QString stato;
    QTimer t;
    t.setInterval(50);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (f.PanelBottoni->isVisible() && f.Motore() && f.Motore()->faseCalcolo == calcrun::TFaseCalcolo::FC_None) {
            t.stop();
            ADD_FAILURE() << "messaggi alla fine del calcolo";
            f.BtnUscita->click();
            return;
        }
        if (f.Button1->text() != QStringLiteral("&Chiudi"))
            return;
        t.stop();
        // Kept open past the moment it used to close itself.
        QApplication::processEvents(QEventLoop::AllEvents, 200);
        rimasta = f.isVisible() && f.Button1->isEnabled();
        scelta = f.FramePushover->ComboBox1->isVisibleTo(&f) && f.FramePushover->ComboBox1->currentIndex() == 0;
        curva = !f.FramePushover->Chart1->chart()->series().isEmpty();
        stato = f.StaticText1->text();
        f.Button1->click();
    });
    t.start();
    EXPECT_TRUE(f.showModal(m, false, lin, true, [&](calcrun::TPassiCalcolo& passi, calcrun::TContestoCalcolo& c) {
        calcrun::AggiungiPassiPushover(passi, c, contesto, filePref);
    }));
    EXPECT_TRUE(rimasta);
    EXPECT_TRUE(scelta);
    EXPECT_TRUE(curva);
    EXPECT_EQ(stato, QStringLiteral("Seleziona la fase desiderata"));
    EXPECT_FALSE(f.isVisible());

    // "Risultati calcolo" later: the stored analyses open again, to browse,
    // with no new run.
    const auto scritto = fs::last_write_time(lin.getNomeFileCalcolo());
    TFormCalcolo g;
    QString titolo;
    bool aperta = false, chiusaDaSola = true;
    int giri = 0;
    QTimer t2;
    t2.setInterval(50);
    QObject::connect(&t2, &QTimer::timeout, [&] {
        if (++giri > 100) {
            t2.stop();
            g.done(QDialog::Rejected);
            return;
        }
        if (!g.isVisible())
            return;
        t2.stop();
        chiusaDaSola = false;
        titolo = g.windowTitle();
        aperta = g.FramePushover->ComboBox1->isVisibleTo(&g) && g.FramePushover->ComboBox1->currentIndex() == 0 &&
                 !g.FramePushover->Chart1->chart()->series().isEmpty() && g.Button1->isEnabled() &&
                 g.Button1->text() == QStringLiteral("&Chiudi") && !g.FrameVis3D1->Scena().Segmenti.empty();
        g.Button1->click();
    });
    t2.start();
    g.showModal(m, false, lin, false);
    EXPECT_FALSE(chiusaDaSola);
    EXPECT_EQ(titolo, QStringLiteral("Risultati calcolo"));
    EXPECT_TRUE(aperta);
    EXPECT_LT(giri, 100);
    EXPECT_EQ(fs::last_write_time(lin.getNomeFileCalcolo()), scritto);
}
