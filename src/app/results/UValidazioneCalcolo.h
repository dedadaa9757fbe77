#pragma once
// The model's validation by hand: one beam taken as fixed at both ends under
// its tributary loads (qL²/12, qL/2) and one column taken as a cantilever
// under the weights of the storeys above and the equivalent static seismic
// force (NTC 2018 §7.3.3.2: T1 = C1 H^0.75, F = W Sd(T1) / g), each beside
// the solver's values for the same member, with their relative differences.
// The designer reads the two in the general report as the reasoned
// judgement of the results' acceptability (NTC 2018 §10.2).
//
// Loads follow the model as the solver takes it: each side of a floor panel
// hands half its span (axis to axis) to the beam, so the floor over the
// beam's own width is already in the panel and is not added again.
#include <string>
#include <vector>

#include "report/engine/UDatiValidazione.h"

namespace nubrel {
class TInputMovra;
}
namespace corlin {
class TDatiCalcoloSEF;
}
namespace checkdata {
struct TPreferenzeVerifiche;
}
namespace report {
struct TStatiLimite;
}

namespace app {

// The beam between fixed lines `filoi` and `filof` of storey `piano` into
// `r`. A beam that is missing, excluded or not in the solved model leaves the
// record cleared with `Eseguita` unchanged; otherwise `Eseguita` is set.
void CalcolaValidazioneTrave(int filoi, int filof, int piano, report::TdatiValid_Trave& r,
                             corlin::TDatiCalcoloSEF& calcolo, const nubrel::TInputMovra& modello);
// The column on fixed line `filo` of storey `piano`. A column of no height,
// excluded or not in the solved model leaves the record untouched.
void CalcolaValidazionePilastro(int filo, int piano, const nubrel::TInputMovra& modello,
                                report::TdatiValid_Pilastro& r, corlin::TDatiCalcoloSEF& calcolo);

// The beams of a storey that a hand calculation can stand for: none on the
// foundation level, none carrying a wall, none framed into a meshed slab.
// Captions "k - Fili a - b".
bool ElencaTraviValidabili(int piano, const nubrel::TInputMovra& modello, std::vector<int>& travi,
                           std::vector<std::string>& didascalie);
// The fixed lines with a column on the storey (not of shape "G", "P", "S")
// that no wall joins to another line. Captions "i - Filo i".
bool ElencaPilastriValidabili(int piano, const nubrel::TInputMovra& modello, std::vector<int>& fili,
                              std::vector<std::string>& didascalie);

// The candidate whose hand moment is closest to the solver's (the later one
// on a tie) validated into `r`. False, `Eseguita` false, when none.
bool ScegliTraveValidazione(int piano, const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF& calcolo,
                            report::TdatiValid_Trave& r);
bool ScegliPilastroValidazione(int piano, const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF& calcolo,
                               report::TdatiValid_Pilastro& r);

// The fundamental periods by the simplified rule T1 = 2 √d (NTC 2018
// §7.3.3.2, d the top displacement in metres under the floor weights applied
// sideways), from the solver's floor masses and storey stiffnesses; `dx`,
// `dy` in metres. False, all zero, when a storey has no stiffness.
bool CalcolaPeriodoT1(corlin::TDatiCalcoloSEF& calcolo, double& T1x, double& T1y, double& dx, double& dy);

// The check action's validation into the summary, as the preferences ask:
// the chosen beam and column, or the best of a storey, and the simplified
// fundamental periods; nothing for an isolated building or when the
// preferences do not ask for it.
void EseguiValidazioneCalcolo(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF& calcolo,
                              const checkdata::TPreferenzeVerifiche& pref, report::TStatiLimite& riepilogo);

} // namespace app
