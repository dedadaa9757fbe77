// The calculation window run as a user would: a model that fails the
// preparation shows its errors with only Chiudi; the example with a sound
// spectrum runs to the end and stores its results; a pushover stays on its
// curves until Chiudi, and its stored analyses open again without a run,
// drawn on the numbering the run stored with them.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "calcrun/pushover/UPushoverNumerazione.h"
#include "calcrun/pushover/UPushoverVistaFrame.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "calcrun/ui/UFormPushoverPassi.h"
#include "calcrun/ui/UFormCalcolo.h"
#include "checks/ui/UFormVisualizzatoreVerifiche.h"
#include "checks/ui/UFrameVis3D.h"
#include "checks/view/UFrameVis3D.h"
#include "checks/view/UVisualizzatoreVerifiche.h"
#include "platform/corlin/ui/Plot3d.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Flussi.h"

namespace fs = std::filesystem;

namespace {
std::string Base(const char* nome)
{
    const fs::path d = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(d);
    fs::create_directories(d);
    return (d / "Archivio").string();
}

// An earlier check run's numbers on every element of every family that
// carries one: members, walls, nodes (joint, footing), floor bays, rafts
// and vaults (strip, raft), loads (balcony, infill). Returns how many.
int SegnaNumeriVerifica(nubrel::TInputMovra& m)
{
    int n = 0;
    m.GestioneAste.PerOgni([&](nubrel::TElementoAsta& e) { e.Asta.IndiceVerifica = ++n; });
    m.Muri.PerOgni([&](nubrel::TMur& w) { w.IndiceVerifica = ++n; });
    m.GestioneNodi.PerOgni([&](nubrel::TNodo& x) { x.IndiceVer = ++n, x.IndiceVerPlinto = ++n; });
    for (nubrel::TSolai* f : {&m.SolaiMaglie, &m.SolaiPlatee, &m.Volte})
        f->PerOgni([&](nubrel::TSol& x) { x.NumStc = ++n, x.NumPlat = ++n; });
    m.Carichi.PerOgni([&](nubrel::TCarico& c) { c.IndiceVerifica = ++n, c.IndiceVerificaMuro = ++n; });
    return n;
}

// The check numbers still on the model, as SegnaNumeriVerifica gave them
// (each must be its own), and how many point at a record.
struct TNumeriVerifica {
    int Segnati = 0, AlLoroPosto = 0;
};
TNumeriVerifica NumeriVerifica(nubrel::TInputMovra& m)
{
    TNumeriVerifica r;
    int n = 0;
    auto conta = [&](int32_t v) {
        ++n;
        r.Segnati += v != 0;
        r.AlLoroPosto += v == n;
    };
    m.GestioneAste.PerOgni([&](nubrel::TElementoAsta& e) { conta(e.Asta.IndiceVerifica); });
    m.Muri.PerOgni([&](nubrel::TMur& w) { conta(w.IndiceVerifica); });
    m.GestioneNodi.PerOgni([&](nubrel::TNodo& x) { conta(x.IndiceVer), conta(x.IndiceVerPlinto); });
    for (nubrel::TSolai* f : {&m.SolaiMaglie, &m.SolaiPlatee, &m.Volte})
        f->PerOgni([&](nubrel::TSol& x) { conta(x.NumStc), conta(x.NumPlat); });
    m.Carichi.PerOgni([&](nubrel::TCarico& c) { conta(c.IndiceVerifica), conta(c.IndiceVerificaMuro); });
    return r;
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
    const int segnati = SegnaNumeriVerifica(m);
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
    // The run failed: the earlier results and their check files stay, and
    // so does every element's check number, each in its place.
    const TNumeriVerifica dopo = NumeriVerifica(m);
    EXPECT_EQ(dopo.Segnati, segnati);
    EXPECT_EQ(dopo.AlLoroPosto, segnati);
}

TEST(FormCalcolo, EsempioCalcolato)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(Base("form_calcolo_esempio") + calcrun::SuffissoCalcolo);
    // An earlier check run's numbers: the new results make its check files
    // stale (the program deletes them), so none of them may survive.
    ASSERT_GT(SegnaNumeriVerifica(m), 100);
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
    EXPECT_EQ(NumeriVerifica(m).Segnati, 0);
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

// The example pushed, then opened again to browse: its stored analysis is
// drawn on the model the run pushed (the numbering stored with it), every
// member line where the live view drew it at the same step and in its
// colour, the same stages; without the numbering (results of an earlier
// version) the linear model stays, and the status line says why.
TEST(FormCalcolo, ConsultazionePushoverConLaNumerazioneDelCalcolo)
{
    const fs::path dir = fs::path(Base("form_calcolo_numerazione")).parent_path();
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
    const fs::path numerazione = calcrun::NomeFileNumerazionePushover(lin.getNomeFileCalcolo());
    const std::string sigla = corlin::FeCalcolo_Nl_DirAnalisiNL_Info[pref.Analisi[0]].DescrRid;
    {
        // A numbering that can be neither removed nor written (a folder in
        // its place): the results are stored all the same, and the log
        // says apart what was lost.
        fs::create_directories(numerazione);
        vantor::SalvaFileSicuro(numerazione / "dentro", "x", 1);
        // Steps of 1 cm: the log is what is looked at.
        calcrun::TPGA_PreferenzeCalcoloNL rapide = pref;
        rapide.PassoSpostamento = 1.0f;
        const fs::path fileRapide = dir / "Rapide.prefCalPGA";
        calcrun::ScriviPreferenzeCalcoloNL(fileRapide, rapide);
        calcrun::TContestoPushover contesto;
        contesto.TempoRitornoDaPGA = [](double) { return 475.0; };
        calcrun::TContestoCalcolo c(m, lin);
        calcrun::TPassiCalcolo passi = calcrun::PassiCalcoloLineare(c);
        calcrun::AggiungiPassiPushover(passi, c, contesto, fileRapide);
        calcrun::TMotoreCalcolo motore(passi, {});
        motore.EseguiSenzaAttese();
        std::vector<std::string> righe;
        for (const auto& r : motore.ListaMsg.Voci())
            righe.push_back(r.Testo);
        auto presente = [&](const std::string& inizio) {
            return std::any_of(righe.begin(), righe.end(), [&](const std::string& t) { return t.rfind(inizio, 0) == 0; });
        };
        EXPECT_TRUE(presente("Numerazione del modello a fibre del calcolo precedente non cancellata: "));
        EXPECT_TRUE(presente("Numerazione del modello a fibre dell'analisi " + sigla + " non salvata: "));
        EXPECT_FALSE(presente("Risultati dell'analisi "));
        std::vector<corlin::TDirAnalisiNL> elenco;
        EXPECT_TRUE(corlin::TFeCalcolo_Nl_Dati::LeggeElencoCalcoli(lin.getNomeFileCalcolo(), elenco));
        EXPECT_EQ(elenco.size(), 1u);
        fs::remove_all(numerazione);
    }
    // A numbering left by an earlier run, of another direction: the run
    // removes it with the results it went with.
    calcrun::TModelloPushover vecchio;
    vecchio.Nodi.resize(3);
    vecchio.Aste.resize(2);
    vecchio.Aste[1].NodoI = 1;
    vecchio.Aste[1].NodoJ = 2;
    const auto altra = corlin::DirAnalisiNL(0, false, 1, 1, 0);
    calcrun::SalvaNumerazionePushover(lin.getNomeFileCalcolo(), altra, vecchio);
    TFormCalcolo f;
    calcrun::TContestoPushover contesto;
    f.CollegaVistaPushover(contesto.Vista);
    contesto.TempoRitornoDaPGA = [](double) { return 475.0; };
    // The model the live view draws on, as the run hands it.
    calcrun::TModelloPushover vivo;
    const auto vista3D = contesto.Vista.Vista3D;
    contesto.Vista.Vista3D = [&](const calcrun::TModelloPushover& mp, const corlin::TFeCalcolo_Nl_Dati& d,
                                 const calcrun::TInquadraturaPushover& inq) {
        vivo = mp;
        vista3D(mp, d, inq);
    };
    checks::TScenaVisVer viva;
    std::array<bool, checks::NumStadiLegendaVis3D> stadiVivi{};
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
        // The live view at the stored analysis' step (the chooser loaded
        // it): the run's model and that step.
        vista3D(vivo, corlin::FeCalcolo_Nl_Dati, {});
        viva = f.FrameNonLineare->Panel3D1->ScenaVisVer;
        stadiVivi = f.FrameNonLineare->Stato.TDatiNLStadi_Presente;
        f.Button1->click();
    });
    t.start();
    EXPECT_TRUE(f.showModal(m, false, lin, true, [&](calcrun::TPassiCalcolo& passi, calcrun::TContestoCalcolo& c) {
        calcrun::AggiungiPassiPushover(passi, c, contesto, filePref);
    }));
    ASSERT_TRUE(fs::exists(numerazione));
    corlin::TFeCalcolo_Nl_Dati d = corlin::FeCalcolo_Nl_Dati;
    d.Direzione = altra;
    EXPECT_EQ(calcrun::LeggiNumerazionePushover(lin.getNomeFileCalcolo(), d).Motivo,
              "numerazione del modello a fibre senza l'analisi " + corlin::FeCalcolo_Nl_DirAnalisiNL_Info[altra].DescrRid);
    // The step left some member ends past the elastic stage: spheres to
    // compare (a sphere is the 3D panel's dot, a segment of no length with
    // the identifier of its end).
    std::size_t sfere = 0;
    for (std::size_t k = 0; k < viva.IdSegmenti.size(); ++k)
        sfere += viva.IdSegmenti[k] >= calcrun::BaseIdCernieraJFrameNL &&
                         viva.Scena.Segmenti[k].a == viva.Scena.Segmenti[k].b
                     ? 1
                     : 0;
    ASSERT_GE(sfere, 3u);
    ASSERT_FALSE(viva.Scena.Segmenti.empty());

    auto consulta = [&](checks::TScenaVisVer& scena, std::array<bool, checks::NumStadiLegendaVis3D>& stadi, QString& stato) {
        TFormCalcolo g;
        QTimer t2;
        t2.setInterval(50);
        int giri = 0;
        QObject::connect(&t2, &QTimer::timeout, [&] {
            if (!g.isVisible() && ++giri < 100)
                return;
            t2.stop();
            scena = g.FrameNonLineare->Panel3D1->ScenaVisVer;
            stadi = g.FrameNonLineare->Stato.TDatiNLStadi_Presente;
            stato = g.StaticText1->text();
            g.Button1->click();
        });
        t2.start();
        g.showModal(m, false, lin, false);
    };
    checks::TScenaVisVer riaperta;
    std::array<bool, checks::NumStadiLegendaVis3D> stadi{};
    QString stato;
    consulta(riaperta, stadi, stato);
    EXPECT_EQ(stato, QStringLiteral("Seleziona la fase desiderata"));
    EXPECT_EQ(stadi, stadiVivi);
    EXPECT_EQ(riaperta.Scena.Minimo, viva.Scena.Minimo);
    EXPECT_EQ(riaperta.Scena.Massimo, viva.Scena.Massimo);
    EXPECT_EQ(riaperta.IdSegmenti, viva.IdSegmenti);
    EXPECT_EQ(riaperta.IdPoligoni, viva.IdPoligoni);
    ASSERT_EQ(riaperta.Scena.Segmenti.size(), viva.Scena.Segmenti.size());
    for (std::size_t k = 0; k < viva.Scena.Segmenti.size(); ++k) {
        EXPECT_EQ(riaperta.Scena.Segmenti[k].a, viva.Scena.Segmenti[k].a) << k;
        EXPECT_EQ(riaperta.Scena.Segmenti[k].b, viva.Scena.Segmenti[k].b) << k;
        EXPECT_EQ(riaperta.Scena.Segmenti[k].colore, viva.Scena.Segmenti[k].colore) << k;
    }
    ASSERT_EQ(riaperta.Scena.Poligoni.size(), viva.Scena.Poligoni.size());
    for (std::size_t k = 0; k < viva.Scena.Poligoni.size(); ++k) {
        EXPECT_EQ(riaperta.Scena.Poligoni[k].Centro, viva.Scena.Poligoni[k].Centro) << k;
        EXPECT_EQ(riaperta.Scena.Poligoni[k].colore, viva.Scena.Poligoni[k].colore) << k;
    }

    // Results of an earlier version, with no numbering: the model as the
    // solver saw it, no stage on it, and why.
    fs::remove(numerazione);
    consulta(riaperta, stadi, stato);
    EXPECT_EQ(stato.toStdString(), "Nota: risultati di una versione precedente, senza la numerazione del modello a "
                                   "fibre: la vista mostra il modello lineare, senza gli stadi degli elementi");
    EXPECT_TRUE(riaperta.IdPoligoni.empty());
    EXPECT_TRUE(riaperta.IdSegmenti.empty());
    EXPECT_FALSE(riaperta.Scena.Segmenti.empty());
    EXPECT_EQ(stadi, (std::array<bool, checks::NumStadiLegendaVis3D>{}));
}
