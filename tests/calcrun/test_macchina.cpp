// The calculation window's phase machine as scripted runs: each run says
// what the preparation and the solver phase do and what the user does while
// the machine pumps messages, and the table says how the run must end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UMessaggiCalcolo.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "platform/corlin/Sef_variabili.h"

using namespace calcrun;

namespace {

// The last two outcomes are both thrown, but std::bad_alloc must lead to the out-of-memory advice,
// while a std::runtime_error gives "Errore interno." followed by its own text.
enum class Prep { Nulla, Avviso, Errore, Eccezione, Memoria };
enum class Solv { Ok, Fallisce, Avviso, Interrompibile, Eccezione };
// Continua, Chiudi and Countdown are played from the message pump while the panel waits.
// Interrompi is played from inside the scripted solver, so it has an effect only together with
// Solv::Interrompibile.
enum class Utente { Nulla, Continua, Chiudi, Countdown, Interrompi };

// One row of the table: three script choices, then the expected outcome. chiusaDaSola means closed
// without the user asking, so it stays false in the Chiudi row even though the window does close
// there.
struct Caso {
    const char* nome;
    Prep prep;
    Solv solv;
    Utente utente;
    bool solverChiamato, riuscito, chiusaDaSola, pannello, continuaAbilitato;
    // Compared whole and in order with RigheLista(), so a failed run must also list the closing
    // "Calcolo non eseguito" after its own messages.
    std::vector<std::string> righe;
};

// What the callbacks saw during a run. risultati is a count rather than a flag, so that results
// announced twice would fail the test.
struct Esecuzione {
    bool solverChiamato = false;
    bool chiusa = false;
    int fine = -1; // -1 not called, 0 failed, 1 succeeded
    int risultati = 0;
};

// Runs one scripted case and returns the machine after its end.
Esecuzione Esegui(const Caso& c, TMotoreCalcolo*& mOut, std::unique_ptr<TMotoreCalcolo>& tieni)
{
    Esecuzione e;
    TPassiCalcolo p;
    TVistaCalcolo v;
    // The pump captures this pointer by reference and is built before the machine exists. It stays
    // null until the machine is constructed, and a pump that came earlier would just return.
    TMotoreCalcolo* m = nullptr;
    int pompe = 0;
    v.PompaMessaggi = [&] {
        ++pompe;
        // A wait that the scripted user never answers would pump without end; past 1000 pumps the
        // callback throws instead of returning.
        if (pompe > 1000)
            throw std::runtime_error("nessuna risposta");
        if (!m)
            return;
        // The user acts on the panel when it waits.
        if (m->continuaAbilitato && m->pannelloVisibile) {
            // Reached only with Continua enabled. After a preparation error it is not, so the row
            // that pairs Prep::Errore with Utente::Continua never clicks and its solver must stay
            // uncalled.
            if (c.utente == Utente::Continua)
                m->BtnContinuaClick();
            else if (c.utente == Utente::Chiudi)
                m->BtnUscitaClick();
            else if (c.utente == Utente::Countdown)
                for (int s = 0; s < TMotoreCalcolo::SecondiContinua && m->continuaAbilitato; ++s)
                    m->TimerContinuaTimer();
        }
    };
    v.Chiudi = [&] { e.chiusa = true; };
    // The flag passed to AggiungiMessaggio chooses the level: true adds a warning, which the user
    // may accept, and false an error, which makes the run fail.
    p.Preparazione = [&](TMotoreCalcolo& mm) {
        switch (c.prep) {
        case Prep::Avviso: mm.ListaMsg.AggiungiMessaggio("Avviso di preparazione", true); break;
        case Prep::Errore: mm.ListaMsg.AggiungiMessaggio("Errore di preparazione", false); break;
        case Prep::Eccezione: throw std::runtime_error("guasto");
        case Prep::Memoria: throw std::bad_alloc();
        case Prep::Nulla: break;
        }
    };
    p.CalcoloLineare = [&](TMotoreCalcolo& mm) {
        // Set before the switch, so that a solver that throws still counts as called.
        e.solverChiamato = true;
        switch (c.solv) {
        case Solv::Ok: break;
        case Solv::Fallisce: mm.ListaMsg.AggiungiMessaggio("Struttura labile", false); break;
        case Solv::Avviso: mm.ListaMsg.AggiungiMessaggio("Massa non raggiunta", true); break;
        case Solv::Eccezione: throw std::runtime_error("solutore");
        case Solv::Interrompibile:
            // The solver polls the progress callback between its steps.
            for (int passo = 0; passo < 10; ++passo) {
                // The click comes before the progress call of the same step. At passo 3 the
                // machine is therefore told to stop and the call with progress 60 already returns
                // stop = true; steps 4 to 9 never run.
                if (c.utente == Utente::Interrompi && passo == 3)
                    mm.Button1Click();
                // Starts false at every step, so a true value can only come from the call just
                // below.
                bool stop = false;
                mm.AvanzamentoCalcolo(passo * 20, "Calcolo", stop, 0, false);
                if (stop) {
                    // The solver returns normally after an interruption. It is this error in the
                    // list that turns the run into a failed one.
                    mm.ListaMsg.AggiungiMessaggio("Calcolo interrotto dall'utente", false);
                    return;
                }
            }
            break;
        }
    };
    p.RisultatiPresenti = [&] { ++e.risultati; };
    p.FineCalcolo = [&](bool ok) { e.fine = ok ? 1 : 0; };
    // tieni owns the machine and mOut only points to it, so the caller can inspect the final state
    // for as long as it keeps tieni.
    tieni = std::make_unique<TMotoreCalcolo>(p, v);
    m = tieni.get();
    m->Timer1Timer();
    // The window then waits for the user, pumping its events.
    if (m->pannelloVisibile && m->faseCalcolo != TFaseCalcolo::FC_None)
        v.PompaMessaggi();
    mOut = m;
    return e;
}

} // namespace

TEST(MacchinaCalcolo, TabellaDiEsecuzioni)
{
    const std::string interrotto = "Calcolo interrotto dall'utente";
    // After the three script choices, the columns follow the order of Caso. A run without messages
    // closes the window by itself; one with a warning leaves the panel open even when it succeeds,
    // so that the text can be read.
    const std::vector<Caso> casi = {
        {"senza messaggi chiude da sola", Prep::Nulla, Solv::Ok, Utente::Nulla, true, true, true, false, false, {}},
        {"errore di preparazione", Prep::Errore, Solv::Ok, Utente::Continua, false, false, false, true, false,
         {"Errore di preparazione", "Calcolo non eseguito"}},
        {"avviso e Continua", Prep::Avviso, Solv::Ok, Utente::Continua, true, true, false, true, true,
         {"Avviso di preparazione"}},
        {"avviso e Chiudi", Prep::Avviso, Solv::Ok, Utente::Chiudi, false, false, false, true, true,
         {"Avviso di preparazione"}},
        {"avviso e countdown", Prep::Avviso, Solv::Ok, Utente::Countdown, true, true, false, true, true,
         {"Avviso di preparazione"}},
        {"eccezione in preparazione", Prep::Eccezione, Solv::Ok, Utente::Nulla, false, false, false, true, false,
         {"Errore interno. guasto", "Calcolo non eseguito"}},
        {"memoria esaurita", Prep::Memoria, Solv::Ok, Utente::Nulla, false, false, false, true, false,
         {"Memoria esaurita. Provare ad aumentare il passo mesh per gli elementi bidimensionali",
          "Calcolo non eseguito"}},
        {"il solutore fallisce", Prep::Nulla, Solv::Fallisce, Utente::Nulla, true, false, false, true, false,
         {"Struttura labile", "Calcolo non eseguito"}},
        {"avviso del solutore", Prep::Nulla, Solv::Avviso, Utente::Nulla, true, true, false, true, true,
         {"Massa non raggiunta"}},
        {"eccezione del solutore", Prep::Nulla, Solv::Eccezione, Utente::Nulla, true, false, false, true, false,
         {"Errore interno. solutore", "Calcolo non eseguito"}},
        {"interruzione nel solutore", Prep::Nulla, Solv::Interrompibile, Utente::Interrompi, true, false, false, true,
         false, {interrotto, "Calcolo non eseguito"}},
        {"solutore a passi senza interruzione", Prep::Nulla, Solv::Interrompibile, Utente::Nulla, true, true, true,
         false, false, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TMotoreCalcolo* m = nullptr;
        std::unique_ptr<TMotoreCalcolo> tieni;
        const Esecuzione e = Esegui(c, m, tieni);
        EXPECT_EQ(e.solverChiamato, c.solverChiamato);
        EXPECT_EQ(m->riuscito, c.riuscito);
        EXPECT_EQ(e.risultati, c.riuscito ? 1 : 0);
        // Leaves out just the row where the user answers a preparation warning with Chiudi: no
        // solver ran and nothing failed. In the other rows fine must have left -1, so this also
        // checks that FineCalcolo was called.
        if (c.solverChiamato || c.prep == Prep::Errore || c.prep == Prep::Eccezione || c.prep == Prep::Memoria) {
            EXPECT_EQ(e.fine, c.riuscito ? 1 : 0);
        }
        if (c.utente != Utente::Chiudi) {
            EXPECT_EQ(e.chiusa, c.chiusaDaSola);
        } else {
            EXPECT_TRUE(e.chiusa);
        }
        EXPECT_EQ(m->ListaMsg.RigheLista(), c.righe);
        // After Chiudi the panel and the phase are not compared, since the user has already
        // dismissed the window.
        if (c.utente != Utente::Chiudi) {
            EXPECT_EQ(m->pannelloVisibile, c.pannello);
            EXPECT_EQ(m->faseCalcolo, TFaseCalcolo::FC_None);
        }
        // A run that ends with errors offers no Continua and no countdown.
        if (!c.riuscito) {
            EXPECT_FALSE(m->continuaAbilitato);
        }
        // Rows with a preparation warning or a Chiudi pass whatever FormCloseQuery answers; the
        // others must let the window close once the run is over.
        EXPECT_TRUE(m->FormCloseQuery() || c.utente == Utente::Chiudi || c.prep == Prep::Avviso);
    }
}

TEST(MacchinaCalcolo, CountdownFaPartireIlCalcoloELasciaApertaLaFinestra)
{
    TPassiCalcolo p;
    bool solver = false;
    p.Preparazione = [](TMotoreCalcolo& m) { m.ListaMsg.AggiungiMessaggio("Avviso", true); };
    p.CalcoloLineare = [&](TMotoreCalcolo&) { solver = true; };
    bool chiusa = false;
    // PompaMessaggi is left unset, so Timer1Timer returns with the machine still waiting and the
    // test can count the ticks itself.
    TVistaCalcolo v;
    v.Chiudi = [&] { chiusa = true; };
    TMotoreCalcolo m(p, v);
    m.Timer1Timer();
    ASSERT_TRUE(m.continuaAbilitato);
    EXPECT_EQ(m.faseCalcolo, TFaseCalcolo::FC_PreparazioneDati);
    // While the question is pending the window must refuse to close.
    EXPECT_FALSE(m.FormCloseQuery());
    EXPECT_EQ(m.CaptionContinua(), "C&ontinua (60)");
    // 60 - 59 = 1: the caption must show one second left with the solver still not started. The
    // next tick starts it within the same call.
    for (int s = 0; s < 59; ++s)
        m.TimerContinuaTimer();
    EXPECT_FALSE(solver);
    EXPECT_EQ(m.CaptionContinua(), "C&ontinua (1)");
    m.TimerContinuaTimer();
    EXPECT_TRUE(solver);
    // The Continua came from the countdown: the window stays open with the
    // messages.
    EXPECT_FALSE(chiusa);
    EXPECT_TRUE(m.pannelloVisibile);
    EXPECT_TRUE(m.FormCloseQuery());
}

TEST(MacchinaCalcolo, MessaggioDelSolutoreAttendeContinuaOChiudi)
{
    // 1 answers with Chiudi, which must abort the solver and end the phase; 2 answers with
    // Continua, which must leave both as they were.
    for (int risposta : {1, 2}) {
        TPassiCalcolo p;
        TMotoreCalcolo* pm = nullptr;
        bool abort = false;
        TVistaCalcolo v;
        int pompe = 0;
        v.PompaMessaggi = [&] {
            // Only pumps made while Continua is enabled are counted, and the third one answers.
            // MessaggioCalcolo must therefore keep pumping until a button is pressed.
            if (pm && pm->continuaAbilitato && ++pompe == 3)
                risposta == 1 ? pm->BtnUscitaClick() : pm->BtnContinuaClick();
        };
        TMotoreCalcolo m(p, v);
        pm = &m;
        // The phase is set by hand because no run is started here; the callback has to find the
        // machine in the middle of a calculation.
        m.faseCalcolo = TFaseCalcolo::FC_CalcoloMesh;
        // The solver's message callback: the panel waits for the answer.
        m.ListaMsg.AggiungiMessaggio("Massa partecipante insufficiente", true);
        const corlin::TSefInput input;
        m.MessaggioCalcolo(nullptr, input, 0, abort);
        EXPECT_EQ(abort, risposta == 1);
        // The answer must be cleared after use, or it would still be there for the next message.
        EXPECT_EQ(m.bottonePremuto, 0);
        EXPECT_EQ(m.faseCalcolo == TFaseCalcolo::FC_None, risposta == 1);
    }
}

TEST(MessaggiCalcolo, TestiELivelli)
{
    TListaMsgErr l;
    // An empty text adds no entry at all.
    l.AggiungiMessaggio("", false);
    EXPECT_TRUE(l.empty());
    l.AggiungiMessaggio(std::string(300, 'x'), true);
    EXPECT_EQ(l.Voci()[0].Testo.size(), 255u);
    std::string accentate;
    for (int i = 0; i < 300; ++i)
        accentate += "è";
    l.AggiungiMessaggio(accentate, true);
    EXPECT_EQ(l.Voci()[1].Testo.size(), 510u); // 255 characters of two bytes
    // Empties the list so that the indices below match the order of the coded messages.
    l.clear();
    // The numbers fill in the text: node 0 adds no suffix while 12 names the node, 85.0 prints as
    // 85 and 85.27 as 85.3, and 3.6 becomes master 4. A blank extra text is dropped, but " coda "
    // keeps its spaces.
    l.AggiungiMessaggioCodice(11, "", 0, 0);
    l.AggiungiMessaggioCodice(11, "", 12, 0);
    l.AggiungiMessaggioCodice(3, "   ", 0, 0);
    l.AggiungiMessaggioCodice(4, " coda ", 0, 0);
    l.AggiungiMessaggioCodice(1, "", 85.0, 85.27);
    l.AggiungiMessaggioCodice(7, "", 3.6, 0);
    const auto& v = l.Voci();
    EXPECT_EQ(v[0].Testo, "Struttura non in equilibrio a carichi verticali");
    EXPECT_EQ(v[1].Testo, "Struttura non in equilibrio a carichi verticali ( Controllare Nodo 12 )");
    EXPECT_EQ(v[2].Testo, "Calcolo interrotto dall'utente");
    EXPECT_EQ(v[3].Testo, "Errore interno.  coda ");
    EXPECT_EQ(v[4].Testo, "Sisma Y: percentuale della massa totale raggiunta (85%) inferiore alla percentuale "
                          "richiesta (85.3%)");
    EXPECT_EQ(v[4].Livello, LivelloAvviso);
    EXPECT_EQ(v[5].Testo, "Presenza impalcato rigido non piano al master 4");
    EXPECT_TRUE(l.PresenzaErrori());
    EXPECT_EQ(l.RigheLista().back(), "Calcolo non eseguito");
    EXPECT_THROW(l.AggiungiMessaggioCodice(9, "", 0, 0), std::exception);
}

TEST(MacchinaCalcolo, AvanzamentoContaIPassi)
{
    // No steps and no view are supplied: the progress callback and the interrupt button are used
    // here on their own.
    TMotoreCalcolo m({}, {});
    std::vector<std::string> stati;
    bool stop = false;
    m.AvanzamentoCalcolo(10, "Fase", stop, 0, true);
    stati.push_back(m.testoStato);
    m.AvanzamentoCalcolo(10, "Fase", stop, 0, true);
    stati.push_back(m.testoStato);
    m.AvanzamentoCalcolo(10, "Fase", stop, 0, true);
    stati.push_back(m.testoStato);
    m.AvanzamentoCalcolo(20, "Fase", stop, 0, true);
    stati.push_back(m.testoStato);
    // Steps count the repeats of the same progress value: the first 10 shows none, the next two
    // show 1 and 2, and moving to 20 starts over.
    EXPECT_EQ(stati, (std::vector<std::string>{"Fase    ", "Fase    Passo 1", "Fase    Passo 2", "Fase    "}));
    EXPECT_FALSE(stop);
    // The click only records the request; stop is raised by the next progress call.
    m.Button1Click();
    m.AvanzamentoCalcolo(30, "Fase", stop, 0, false);
    EXPECT_TRUE(stop);
    EXPECT_EQ(m.testoStato, "Interruzione in corso...");
}

TEST(RisultatiCalcolo, ReportECopiaDeiRisultatiPrecedenti)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "calcrun_risultati";
    // Files left by an earlier run of the test would change the count of saved files.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    // The temporary stream is destroyed at the end of the statement, so the text is on disk before
    // the next step looks at it.
    auto scrivi = [](const fs::path& p, const std::string& t) { std::ofstream(p) << t; };
    auto leggi = [](const fs::path& p) {
        std::ifstream f(p);
        return std::string(std::istreambuf_iterator<char>(f), {});
    };
    scrivi(base + ".calcolazione", "vecchio");
    scrivi(base + ".calcolazioneBuckling", "vecchio b");
    scrivi(base + ".inviluppi", "inv");
    scrivi(base + ".Campate", "verifiche");
    {
        // A failed run: its partial files go, the previous ones come back.
        TSalvaguardiaRisultati s(base);
        // The three are .calcolazione, .calcolazioneBuckling and .inviluppi; .Campate is not among
        // the files set aside.
        EXPECT_EQ(s.NumFileSalvati(), 3u);
        EXPECT_FALSE(fs::exists(base + ".calcolazione"));
        scrivi(base + ".calcolazione", "parziale");
        scrivi(base + ".calcolazionePREM1", "parziale");
    }
    EXPECT_EQ(leggi(base + ".calcolazione"), "vecchio");
    EXPECT_EQ(leggi(base + ".calcolazioneBuckling"), "vecchio b");
    // This file had no earlier version to bring back, so the rollback must delete it rather than
    // replace it.
    EXPECT_FALSE(fs::exists(base + ".calcolazionePREM1"));
    EXPECT_TRUE(fs::exists(base + ".Campate"));
    {
        TSalvaguardiaRisultati s(base);
        scrivi(base + ".calcolazione", "nuovo");
        // Must come before the scope ends, because the destructor restores the old files unless
        // the new ones were confirmed.
        s.Conferma();
    }
    EXPECT_EQ(leggi(base + ".calcolazione"), "nuovo");
    // Confirming drops the whole old set, including results that the new run did not write again.
    EXPECT_FALSE(fs::exists(base + ".calcolazioneBuckling"));
    EXPECT_FALSE(fs::exists(base + ".inviluppi"));
    EXPECT_FALSE(fs::exists(base + ".risultatiPrecedenti"));

    SalvaReportCalcolo(dir / NomeFileReport, {"uno", "due è"});
    EXPECT_EQ(leggi(dir / NomeFileReport), "uno\ndue è\n");
}
