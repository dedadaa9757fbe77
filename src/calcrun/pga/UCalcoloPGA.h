#pragma once
// The run of a linear seismic assessment (PGA capacity) with its log: the
// preparation's errors and warnings, the size of the solver model, and the
// progress lines and messages of the stepping, as rich-text lines. The
// window (TPGA_FormCalcolo) shows the log and forwards its buttons.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/corlin/Pga_calcolo.h"
#include "platform/vantor/Errori.h"

namespace nubrel {
class TInputMovra;
}

namespace calcrun {

struct TRigaLogPGA {
    std::string Testo;
    bool Grassetto = false;
    uint32_t Colore = 0x000000; // RGB
};

// A per-step check that cannot run (its results are missing): the run
// ends with the check's own words.
class EPassoPGA : public vantor::EMovra {
public:
    using vantor::EMovra::EMovra;
};

struct TVistaPGA {
    std::function<void()> PompaMessaggi;
    std::function<void()> Aggiorna; // log, gauge or buttons changed
};

class TMotoreCalcoloPGA {
public:
    static constexpr int SecondiContinua = 60;
    TMotoreCalcoloPGA(nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF& lin, corlin::TDatiCalcoloPGA& pga,
                      TVistaPGA vista, corlin::TPGA_CallbackPasso passo);

    void Timer1Timer();
    void AvanzamentoCalcoloPGA(int perc, const std::string& testo, bool& stop, bool titolo, bool conta);
    void MessaggioCalcoloPGA(const std::string& testo, bool avviso, bool attendi, bool& stop);
    void Btn_TerminaClick() { calcoloTerminato = true; }
    void Btn_ChiudiClick();
    void Btn_ContinuaClick();
    void TimerContinuaTimer();
    std::string CaptionContinua() const;
    // The log as an RTF document.
    std::string Rtf() const;

    std::vector<TRigaLogPGA> Log;
    int percentuale = 0, oldPerc = -1, contFase = 0;
    bool calcoloTerminato = false, continuaAuto = false, riuscito = false;
    bool finito = false; // the run is over: Chiudi closes the window
    bool terminaAbilitato = true, chiudiAbilitato = false, continuaAbilitato = false;
    bool attesaContinuaManuale = false; // "&Continua (n)" before the first tick
    int bottonePremuto = 0, contContinua = SecondiContinua;
    // Colours (RGB) the step checks give the run's and the step's gauge; 0
    // leaves the style's own.
    uint32_t ColoreGauge1 = 0, ColoreGauge2 = 0;
    corlin::TSefInput sef;

    // The per-step check, when it needs the engine (its log) to be made.
    void ImpostaPasso(corlin::TPGA_CallbackPasso passo) { passo_ = std::move(passo); }
    void AggiornaVista() { Aggiorna(); }
    void ElaboraMessaggi()
    {
        if (vista_.PompaMessaggi)
            vista_.PompaMessaggi();
    }

private:
    void Aggiorna();
    nubrel::TInputMovra& m_;
    corlin::TDatiCalcoloSEF& lin_;
    corlin::TDatiCalcoloPGA& pga_;
    TVistaPGA vista_;
    corlin::TPGA_CallbackPasso passo_;
};

// The per-step check of the assessment until the element checks of a step
// exist (the run uses it when given none): it logs that no check ran and
// says so to the solver.
corlin::TPGA_CallbackPasso PassoPGASenzaVerifiche(std::vector<TRigaLogPGA>& log);

// Upper case of a UTF-8 text, accented Italian letters included.
std::string Maiuscolo(const std::string& s);

} // namespace calcrun
