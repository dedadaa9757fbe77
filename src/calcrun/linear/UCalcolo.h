#pragma once
// The phase machine of the calculation window, without the window: the first
// timer tick (reset, isolator iteration, preparation with its error list),
// the phase runner, the message panel with "Continua" and its 60-second
// countdown, "Chiudi", "Interrompi", and the two callbacks the solver calls.
// Everything runs on the caller's thread; the window's buttons act while a
// run is in progress through the message pump that the callbacks call, and
// reach the machine only through its flags.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "calcrun/linear/UMessaggiCalcolo.h"

namespace corlin {
class TDatiCalcoloSEF;
struct TSefInput;
} // namespace corlin

namespace calcrun {

enum class TFaseCalcolo : uint8_t { FC_None, FC_PreparazioneDati, FC_CalcoloMesh, FC_CalcoloTelai };

class TMotoreCalcolo;

// What the machine asks of its window. Empty entries do nothing.
struct TVistaCalcolo {
    // Lets the window handle its pending events (button clicks, timers).
    std::function<void()> PompaMessaggi;
    // Gauge (0..200) and status line.
    std::function<void(int percentuale, const std::string& testo)> Progresso;
    // The message panel changed (shown, hidden, Continua enabled, countdown).
    std::function<void()> AggiornaPannello;
    std::function<void(const std::string&)> Caption;
    // Closes the window at the end of a run with nothing to show.
    std::function<void()> Chiudi;
};

// The steps of the calculation road. The program binds them to the model and
// the solver (TCalcoloModello); tests script them.
struct TPassiCalcolo {
    std::function<void(TMotoreCalcolo&)> Reset;
    std::function<bool()> PresenzaIsolatoriFP;
    std::function<void(TMotoreCalcolo&)> IterazioneIsolatoriFP;
    // The model preparation; its errors go into the message list.
    std::function<void(TMotoreCalcolo&)> Preparazione;
    std::function<void(TMotoreCalcolo&)> InstallaIsolatoriFP;
    // Window caption after the preparation ("Calcolo" and the model's size).
    std::function<std::string()> Caption;
    std::function<void(TMotoreCalcolo&)> CalcoloLineare;
    // A model under non-linear static analysis: the number of pushover
    // analyses of the non-linear preferences' list (0 or empty: the linear
    // run) and the pushover driver for one of them (index from 0, with the
    // phase prefix "Fase i/n : ").
    std::function<int()> NumAnalisiPushover;
    std::function<void(TMotoreCalcolo&, int indice, const std::string& prefisso)> AnalisiPushover;
    // Marks the results present (the run ended without error).
    std::function<void()> RisultatiPresenti;
    // Called once at the end of the run, with whether it succeeded.
    std::function<void(bool riuscito)> FineCalcolo;
};

inline constexpr const char* TestoCalcoloNonEseguito = "Calcolo non eseguito";

class TMotoreCalcolo {
public:
    static constexpr int SecondiContinua = 60;

    TMotoreCalcolo(TPassiCalcolo passi, TVistaCalcolo vista);

    // First tick of the window's timer: preparation, then the phase runner
    // or the message panel.
    void Timer1Timer();
    // The whole run without a user: the first tick, then Continua on the
    // warnings that the preparation leaves waiting (tools, tests).
    void EseguiSenzaAttese();
    void EseguiFasiCalcolo();
    void MostraPannelloMessaggi(bool show);

    // Buttons and the countdown timer.
    void BtnContinuaClick();
    void BtnUscitaClick();
    void Button1Click(); // "&Interrompi"
    void TimerContinuaTimer();
    bool FormCloseQuery() const { return faseCalcolo == TFaseCalcolo::FC_None; }

    // The solver's callbacks.
    void AvanzamentoCalcolo(int percentuale, const std::string& testo, bool& stop, int, bool contaPassi);
    void MessaggioCalcolo(corlin::TDatiCalcoloSEF* mittente, const corlin::TSefInput& input, double, bool& abort);

    // Exceptions leaving a step become coded messages: 5 out of memory, 6
    // mesh error, 4 any other.
    void MessaggioDaEccezione(std::exception_ptr e);

    TListaMsgErr ListaMsg;
    TFaseCalcolo faseCalcolo = TFaseCalcolo::FC_None;
    bool calcoloTerminato = false;
    int bottonePremuto = 0; // 0 none, 1 Chiudi, 2 Continua
    bool continuaAuto = false;
    int contContinua = SecondiContinua;
    int oldPerc = -1, contFase = 0;
    // Panel state for the window.
    bool pannelloVisibile = false, listaVisibile = false, continuaAbilitato = false;
    std::string testoStato;
    int percentuale = 0;
    // The model-kind byte of the general data: with 1 the mesh phase shows
    // "Verifica dati" in place of the solver's texts.
    uint8_t tipoModello = 0;
    std::chrono::steady_clock::time_point tempoIniziale{};
    // The run ended and succeeded (no error in the list).
    bool riuscito = false;
    bool chiusa = false;

    std::string CaptionContinua() const { return "C&ontinua (" + std::to_string(contContinua) + ")"; }

private:
    void Progresso(int p, const std::string& t);
    // The header of a run that ended with an error: "Calcolo non eseguito"
    // at 0%, whatever progress the solver had reported.
    void SegnalaFallimento();
    void Pompa();
    TPassiCalcolo passi_;
    TVistaCalcolo vista_;
};

} // namespace calcrun
