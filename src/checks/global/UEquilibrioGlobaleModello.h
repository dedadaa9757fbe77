#pragma once
// The data of the global sliding and overturning check gathered from the
// model and its finished linear analysis, and the step of the check run that
// computes the check and writes the ".Eq_Globale" file.
//
// Units: daN, cm, cm², daN/cm², daN·cm, degrees.
#include <string>
#include <vector>

#include "checks/foundations/UVerificaScorrimentoFond.h"

namespace nubrel {
class TInputMovra;
}
namespace corlin {
class TDatiCalcoloSEF;
struct TSefInput;
}
namespace checkdata {
struct TPreferenzeVerifiche_Varie;
}

namespace checks {

// Foundation contact area: foundation beams of section 'F' (the three plan
// widths times the length of their solver members), foundation slab panels
// (the area of their elements) and the footings of the direct plinths
// (B × L of their type).
double AreaContattoFondazione(const nubrel::TInputMovra& m, const corlin::TSefInput& sef);

// Vertical loads of each storey (G1, G2, Q: the gravity loads of the solver
// model in the conditions of action type 1, 14 and 2, by the storey of the
// node they act at; the plinths' own weight is among the G1 loads) and the
// seismic weights of the solver input.
std::vector<TCarichiPiano> CarichiVerticaliPiani(const corlin::TSefInput& sef);

// Earth thrusts of the model's retaining walls: every wall of every storey
// with a soil pressure gives its passive (resisting) and active (driving)
// resultant from its strata column, in global X and Y components along the
// wall's normal, on the side of the sign of its first soil value, at the
// resultant's height above the wall's foot plus the foot's level. A wall
// with soil pressures but no valid strata column throws: its thrust would
// otherwise be left out of the sliding and overturning checks.
std::vector<TSpintaParete> SpinteParetiTerreno(const nubrel::TInputMovra& m);

// The whole record. `breve`: the short-term (undrained) sliding: friction 0,
// the undrained adhesion, no overturning.
TDatiEquilibrioStruttura AssemblaEquilibrioStruttura(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc,
                                                      const checkdata::TPreferenzeVerifiche_Varie& v, bool breve);

// What the check run does before the member checks: nothing (false) unless
// sliding or overturning is asked; otherwise the long-term call, the
// short-term one when asked, the file `nomeFile` written, and in `esiti` the
// Italian line of every direction that fails.
struct TEsitoEquilibrioGlobale {
    bool eseguita = false;
    TDatiEquilibrioGlobale dati;
    std::vector<std::string> falliti;
};
TEsitoEquilibrioGlobale EseguiEquilibrioGlobale(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc,
                                                const checkdata::TPreferenzeVerifiche_Varie& v,
                                                const std::string& nomeFile);

} // namespace checks
