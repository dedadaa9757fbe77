#pragma once
// Demand data of the ductile-member checks of a seismic assessment: per
// combination, at the two ends of a solver member in one bending plane, the
// chord rotation (the end tangent's rotation from the chord of the member's
// ends), the moment, the shear, the shear span M/V and the axial force.
#include <vector>

#include "platform/corlin/Sef_udaticalcolo.h"

namespace corlin {

class TPreparaDatiInviluppo;

struct TPGA_DatiVerElDuttili {
    double ThetaIni = 0, LvIni = 0, MIni = 0, VIni = 0; // start end: rad, cm, daN*cm, daN
    double ThetaFin = 0, LvFin = 0, MFin = 0, VFin = 0; // far end
    double N = 0;                                       // daN, tension positive, at the start
};
// Entry c holds combination c; entry 0 is left empty.
using TPGA_VetDatiVerElDuttili = std::vector<TPGA_DatiVerElDuttili>;

// Bending planes of the demand: 2 the member's local x-y plane (moment
// Mxy, rotation about local z), 4 its local x-z plane (Mxz, rotation about
// local y). Any other value is a range error.
inline constexpr int DuttiliPianoXY = 2, DuttiliPianoXZ = 4;

// One load condition's values at the two ends of solver member `asta`.
// Chord rotations come from the end nodes' displacements and rotations,
// turned into the member's axes, so they are exact for any load along the
// member; the shear span is |M/V|, the member's length when V is 0.
TPGA_DatiVerElDuttili DatiDuttiliCondizione(TDatiCalcoloSEF& calc, int asta, int condizione, TTipoVerifica tipo,
                                            int piano);
// Every combination of check kind `tipo` (the envelope object's list):
// chord rotations, moments, shears and axial force summed with the
// combination's coefficients, the shear spans from the summed forces.
TPGA_VetDatiVerElDuttili GetDatiVerElDuttiliAsta(TPreparaDatiInviluppo& inv, TDatiCalcoloSEF& calc, int asta,
                                                 TTipoVerifica tipo, int piano);

// A node's six values (ux uy uz in cm, rx ry rz in rad, global axes) in
// combination `comb` (from 1) of check kind `tipo`: each load condition's
// result times the coefficient the combination gives element group
// `gruppo`, seismic terms with the sign the table gives them (a response-curve
// condition's result is already its modes' combination, as stored). One
// combination, not the envelope of both signs (getCinNodoUtente gives
// that). A combination, node or condition the results do not hold is a
// range error.
TSefVal6 GetCombCinNodo(TPreparaDatiInviluppo& inv, TDatiCalcoloSEF& calc, int comb, int nodo, TTipoVerifica tipo,
                        int gruppo);

} // namespace corlin
