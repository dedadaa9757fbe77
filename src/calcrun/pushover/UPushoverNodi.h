#pragma once
// Beam-column joints of the pushover model, checked on the gravity state
// before the push as NTC 2018 C8.7.2.3.5 asks of existing buildings.
//
// A joint is a node where a reinforced-concrete column meets at least one
// beam. It is confined when beams frame into all four faces of the column,
// each at least three quarters as wide as the face. An unconfined joint
// resists the shear Vn that its beams bring while its principal stresses,
// under the axial force N of the column above on the horizontal section Ag,
//   σnt = |N/(2Ag) − √((N/(2Ag))² + (Vn/Ag)²)| ≤ 0.3 √fc   (fc in N/mm²)
//   σnc =  N/(2Ag) + √((N/(2Ag))² + (Vn/Ag)²)  ≤ 0.5 fc
// so that its shear resistance is the smaller of Ag √(σt(σt + 2n)) and
// Ag √(σc(σc − 2n)), n = N/(2Ag) (compression positive). The demand along
// each axis is the yield force of the beams' bars that the sway stretches
// on both sides of the joint (top bars of one beam, bottom bars of the
// other), the larger of the two senses; the column shear, small under
// gravity, is not subtracted.
#include <array>
#include <string>
#include <vector>

#include "calcrun/pushover/UPushover.h"

namespace calcrun {


// The check window's phase of the beam-column joints, and the message that
// tells the run it did not take part: the driver checks the joints itself
// (VerificheNodiTravePilastro) on the gravity state of the pre-run.
inline constexpr int FaseVerNodiStru = 11;
std::string MessaggioFaseVerNodiStru();

// Shear resistance of an unconfined joint (N compression positive, daN;
// Ag cm²; fc daN/cm²); 0 when the joint cannot carry any shear.
double ResistenzaTaglioNodo(double N, double Ag, double fc);

// The joints of the model. The two lists hold the members' axial force at
// their first and last end (tension positive), as the gravity pre-run
// gives them.
std::vector<TVerificaNodoPushover> VerificheNodiTravePilastro(const TModelloPushover& m,
                                                              const std::vector<float>& sforzoIniziale,
                                                              const std::vector<float>& sforzoFinale);

// Joint shear resistances as bounds of the members' ends: every frame
// member whose second end lies on an unconfined joint takes the joint's
// resistances as its third and fourth values; all others stay unbounded.
void ResistenzeNodoDaVerifiche(const TModelloPushover& m, const std::vector<TVerificaNodoPushover>& nodi,
                               std::vector<std::array<float, 4>>& resistenze);

// One line per joint that fails, for the run's log.
std::vector<std::string> DescrizioneVerificheNodi(const std::vector<TVerificaNodoPushover>& nodi);

} // namespace calcrun
