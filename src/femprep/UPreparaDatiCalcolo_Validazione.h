#pragma once
// Checks of the building model before the solver input is assembled.
#include "femprep/UPreparaDatiCalcolo.h"

namespace femprep {

struct TOpzioniValidazione {
    bool primoPassoFP = false; // first step of a friction-pendulum isolated run
    int pga = 0;               // seismic-assessment mode, 0 none
    bool sismico = false;
    bool nonLineare = false;
};

// Runs the rules in order, adding their entries to `errori`. Returns false
// when the preparation must stop. Some rules remove from the model the items
// that no longer fit (their entries tell the user).
bool ValidaModelloPreparazione(nubrel::TInputMovra& m, const TOpzioniValidazione& o, TVista3DPreparazione* vista,
                               TVetPreparaDatiCalcoloErrori& errori);

} // namespace femprep
