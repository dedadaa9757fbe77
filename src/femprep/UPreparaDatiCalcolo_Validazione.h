#pragma once
// Checks of the building model before the solver input is assembled.
#include <cstdint>
#include <vector>

#include "femprep/UPreparaDatiCalcolo.h"

namespace femprep {

struct TOpzioniValidazione {
    bool primoPassoFP = false; // first step of a friction-pendulum isolated run
    int pga = 0;               // seismic-assessment mode, 0 none
    bool sismico = false;
    bool nonLineare = false;
    // The behaviour-factor test is skipped for a run on the second set of
    // solver indices and for runs other than the assessment one that ask so.
    bool secondoSlot = false;
    bool assessmentOffFlag = false;
};

// Whether the run is seismic: either forcing flag set, or the general data
// give a seismic zone for the calculation.
bool CalcoloSismico(bool forzato, bool forzatoStatico, const nubrel::TInputMovra& m);
// The seismic-assessment mode of the run (0 none), 0 when forced.
uint8_t TipoCalcoloPGA(bool forzato, const nubrel::TInputMovra& m);
// The rule options of a run as the driver's flags give them.
TOpzioniValidazione OpzioniValidazione(bool primoPassoIsolatoriFP, const nubrel::TInputMovra& m);

// Runs the rules in order, adding their entries to `errori`. Returns false
// when the preparation must stop. Some rules remove from the model the items
// that no longer fit (their entries tell the user).
bool ValidaModelloPreparazione(nubrel::TInputMovra& m, const TOpzioniValidazione& o, TFrameVis3D* vista,
                               TVetPreparaDatiCalcoloErrori& errori);

// ===========================================================================
// Plinths, piles and the behaviour factor (UPreparaDatiCalcolo_Plinti.cpp).

// A plan outline with its flag: a plinth's flagged outlines are the seats
// of its column (socket), the others its body.
struct TPoligonoPlinto {
    vantor::TVetPointS Punti;
    bool Sede = false;
};

// Outline of the plinth on fixed line `filo` at storey `piano` in plan
// (cm): the body B x L of its type centred on the fixed line moved by the
// plinth's eccentricities and turned by its rotation. The model keeps no
// socket geometry, so no seat outline is given. Empty without a plinth.
std::vector<TPoligonoPlinto> VerticiPlinto(const nubrel::TInputMovra& m, int filo, int piano);
// Outline of the column on fixed line `filo` standing on storey `piano`
// (from the level below up to it), empty when there is none.
vantor::TMatPointS verticiPil(const nubrel::TInputMovra& m, int filo, int piano);

// Every column inside the plinth below it, a column on every socket
// plinth, the piles of foundation beams inside the beams: failures add
// TE_GeometriaPlintiSuPilastro, TE_BicchPlintoSenzaPil and
// TE_GeometriaPlintiSuTrave; false when any was added.
bool VerificaGeometriaPlinti(const nubrel::TInputMovra& m, TVetPreparaDatiCalcoloErrori& errori);
bool ControllaPlinti(const nubrel::TInputMovra& m, TVetPreparaDatiCalcoloErrori& errori);

// False when the behaviour factor asks for dissipative walls that the model
// does not define. `secondoSlot`: run on the second set of solver indices;
// `assessmentOffFlag`: a run other than the seismic-assessment one.
bool RichiestaPareteDissipativaOk(const nubrel::TInputMovra& m, bool secondoSlot, bool assessmentOffFlag);
bool VerificaFattoreStrutturaPareti(const nubrel::TInputMovra& m, bool secondoSlot, bool assessmentOffFlag);
// The structural-type settings of one direction (0 X, 1 Y) as the tests read them.
TImpostazioniTipoStruttura ImpostazioniTipoStruttura(const nubrel::TInputMovra& m, int direzione);

// Wall-system code of the walls along `fili` on storeys primo..ultimo:
// 0 valid; 1 a base line without support (unless `saltaBase`); 2 no wall;
// 3 two consecutive lines not joined by a wall; 4 a beam between two lines
// of the group; 5 a column on an inner line; 6 more than 20 openings; 7 a
// wall that is not plain concrete; 8 different materials; 9 different
// thicknesses on one storey; 10 walls not in one direction; 11 a wall
// running back; 12 a wall not standing on the walls below; 13 the bases of
// the first storey more than 5 apart; 14 a top that is not convex; 15 an
// outer end moved more than 5 from the first storey's.
uint8_t VerificaGeometriaGruppoPareti(const nubrel::TInputMovra& m, int primo, int ultimo, const std::vector<int>& fili,
                                      bool saltaBase);
// The wall group `gruppo` on storey `piano`.
uint8_t VerificaGruppoPareti(const nubrel::TInputMovra& m, int gruppo, int piano);

} // namespace femprep
