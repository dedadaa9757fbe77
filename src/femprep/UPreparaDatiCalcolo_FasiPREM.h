#pragma once
// Construction phases of lattice beams. A self-supporting lattice beam is
// built in two stages: first its steel lattice alone carries its own weight
// and the fresh slab (phase 1), then the composite beam works with the rest
// of the structure under the loads added after casting (phase 2). From the
// solver input of the ordinary linear run these routines build the input of
// each phase, and check the lattices of phase 1 against the moments of that
// run. They work on copies: the ordinary input is left as it is.
#include <vector>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_variabili.h"

namespace nubrel {
class TInputMovra;
}

namespace femprep {

// True when solver section `sezione` is one of a lattice beam that works
// alone in phase 1: a 'Z' section whose lattice-beam type is not flagged as
// propped (not self-supporting), or a lattice girder of kind 3 whose type is
// self-supporting.
bool SezionePREMFase1(const nubrel::TInputMovra& modello, const corlin::TSefInput& sef, int sezione);

// Builds the solver input and plot data of phase `Fase` (1 or 2) from the
// ordinary ones. False when the phase concerns no lattice beam (and for any
// other phase number). Phase 1 raises vantor::EMovra "Situazione non
// prevista. Isolatore di area nulla" for an isolator without area.
bool PreparaSefInputFasePREM(int Fase, const corlin::TSefInput& sefBase, const corlin::TPlot3DDatiGr& plotBase,
                             corlin::TPlot3DDatiGr& plotFase, corlin::TSefInput& sefFase,
                             const nubrel::TInputMovra& modello);

// Checks every lattice beam of phase 1 against the member diagrams of load
// conditions 1, 2 and 3 of the ordinary run (each: entry 0 empty, one per
// member) and writes its phase-1 second moment into the member. A lattice
// too weak adds TE_SezionePREMInsufficiente (a = model member) to `errori`,
// which is emptied first. A lattice girder of an unknown mode raises
// vantor::EMovra "Caso non previsto".
void VerificaTraviPREMFase1(const nubrel::TInputMovra& modello, const std::vector<corlin::TSollConciAsta>& diag1,
                            const std::vector<corlin::TSollConciAsta>& diag2,
                            const std::vector<corlin::TSollConciAsta>& diag3, corlin::TSefInput& sefFase1,
                            TVetPreparaDatiCalcoloErrori& errori);

} // namespace femprep
