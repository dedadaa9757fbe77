#pragma once
// Demand data of the ductile-member checks of a seismic assessment: per
// combination, at the two ends of a solver member in one bending plane, the
// chord rotation (the end tangent's rotation from the chord of the member's
// ends), the moment, the shear, the shear span M/V and the axial force; the
// same for a wall's plate group between its two border rows. And the
// assessment's one-combination results of a section cut and of a wall's
// borders.
//
// One combination, here, is each load condition's result times the
// coefficient the combination gives the element group, seismic terms with
// the sign the table gives them (a response-curve condition's result is
// already its modes' combination, as stored; its chord rotations are each
// mode's rotations combined over the modes, a magnitude): not the envelope
// of both signs, which the envelope object gives. A combination, element or
// condition the results do not hold is a range error.
#include <array>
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
// member; the shear span is |M/V|, the member's length when V is 0. A
// response-curve condition's chord rotations are made mode by mode and
// combined over the modes (CQC), magnitudes, as its forces are.
TPGA_DatiVerElDuttili DatiDuttiliCondizione(TDatiCalcoloSEF& calc, int asta, int condizione, TTipoVerifica tipo,
                                            int piano);
// Every combination of check kind `tipo` (the envelope object's list):
// chord rotations, moments, shears and axial force summed with the
// combination's coefficients, the shear spans from the summed forces.
TPGA_VetDatiVerElDuttili GetDatiVerElDuttiliAsta(TPreparaDatiInviluppo& inv, TDatiCalcoloSEF& calc, int asta,
                                                 TTipoVerifica tipo, int piano);
// The same into `scritti`, and into `opposti` with the seismic conditions'
// terms (kinds 4 to 8) reversed: the other sense of each seismic
// combination (one without them as it is). Each condition is read once.
void GetDatiVerElDuttiliAstaSensi(TPreparaDatiInviluppo& inv, TDatiCalcoloSEF& calc, int asta, TTipoVerifica tipo,
                                  int piano, TPGA_VetDatiVerElDuttili& scritti, TPGA_VetDatiVerElDuttili& opposti);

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

// The forces through a section cut (TDatiCalcoloSEF::getSectCutForce: the
// plane of p1, p2, p3, the elements `opzioni` selects) in combination
// `comb` (from 1) of check kind `tipo`: the whole cut and apart the share
// the plates carry, about the same centre, entries 1..6 (0 unused).
struct TForzeSezioneComb {
    TForzeSezione Tutto{}, Piastre{};
};
TForzeSezioneComb GetCombSingolaSectionCut(TPreparaDatiInviluppo& inv, TDatiCalcoloSEF& calc, int comb,
                                           const TPoint3DS& p1, const TPoint3DS& p2, const TPoint3DS& p3,
                                           const TOpzioniSelezione_SC& opzioni, TTipoVerifica tipo, int gruppo);

// The forces at the top and foot borders of the wall made of the plate
// groups `piastre` (TDatiCalcoloSEF::getDiagBordoPiastra, the borders those
// of piastre[posizione]) in every combination of check kind `tipo`: entry 0
// empty, entry c combination c, ten values: 1 the top's axial force
// (compression negative), 2 its shear along the border, 3 its in-plane
// moment, 4 its out-of-plane moment; 6 to 9 the same at the foot; 0 and 5
// unused. A response-curve condition enters with its modes' forces
// combined (CQC), magnitudes, as the cut's.
using TAzioniBordoPiastra = std::vector<std::array<double, 10>>;
TAzioniBordoPiastra GetCombDiagBordoPiastra(TPreparaDatiInviluppo& inv, TDatiCalcoloSEF& calc,
                                            const std::vector<int>& piastre, int posizione, TTipoVerifica tipo,
                                            int gruppo);

// Directions of a wall's demand: 0 in its plane (along its border rows,
// moment about the wall's normal), 1 across it (moment about the border).
// Any other value is a range error.
inline constexpr int DuttiliPiastraNelPiano = 0, DuttiliPiastraFuoriPiano = 1;

// The ductile-check data of plate group `piastra` (a wall or a pier
// between its two border rows) in every combination of check kind `tipo`
// (entry 0 empty): the chord rotation at both ends is the wall's drift
// ratio, the mean displacement of its top row less that of its foot row
// along the direction, over the rows' height (the drift of a cantilever
// wall over its shear span); M and V those of each border in the
// direction; the shear span |M/V|, the rows' height when V is 0; N the
// foot's axial force (compression negative); a response-curve condition's
// drift is its modes' drifts combined (CQC), a magnitude. A group whose
// border rows the results do not hold, or with an empty row or rows at one
// height, is refused (EMovra).
TPGA_VetDatiVerElDuttili GetDatiVerElDuttiliPiastra(TPreparaDatiInviluppo& inv, TDatiCalcoloSEF& calc, int piastra,
                                                    TTipoVerifica tipo, int direzione, int gruppo);

} // namespace corlin
