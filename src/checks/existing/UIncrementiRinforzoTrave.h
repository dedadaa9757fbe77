#pragma once
// A strengthened beam's section as its chord-rotation checks take it: the
// outline, width and height the strengthening gives (bottom reinforcement,
// widening, jacket, rib under a flat beam), the existing bars that stay
// inside the new outline, and the strengthening's own bars added to every
// check section's bar group.
//
// Units: cm, cm²; bar diameters mm. The outline lies in the beam's section
// axes (x = 0 on the beam's axis, y upwards, y = 0 between the upper and the
// lower bars), four points: bottom-left, top-left, top-right, bottom-right.
// Plain functions: no state, safe from any thread.
#include <cstdint>
#include <vector>

#include "checks/existing/UArmatureSezioniPGA.h"
#include "platform/vantor/Strutture.h"

namespace checks {


// A beam's strengthening: its kind (15 to 19, see TTipoConsolidamento) and
// lengths in cm. 16: DX, SX, depth increase, slab thickness; 17: DX, SX, top
// increase, bottom increase; 18: width, top increase, bottom increase; 19:
// rib width, rib height.
struct TRinforzoTrave {
    int Tipo = 0;
    double L1 = 0, L2 = 0, L3 = 0, L4 = 0;
};
// One bar of the strengthening: position (cm) and area (cm²) in its own steel.
struct TBarraRinforzoTrave {
    float X = 0, Y = 0, Area = 0;
};

// Moves the outline's corners to the strengthened section's (kinds 16 to
// 19; other kinds leave it).
void AggiornaContornoTraveRinforzata(const TRinforzoTrave& r, vantor::TVetPointS& contorno);
// π d²/4.
float AreaCerchioDiametro(float d);
// Keeps in every group only the bars inside the outline (a bar on it stays)
// and recomputes the three areas from their diameters: upper when y > 0 at
// two decimals, lower otherwise. The flag byte is kept.
void FiltraBarreNelContorno(const vantor::TVetPointS& contorno, TVettArmSez_Pga& armature);
// The strengthened beam: width and height (kind 15, a column's jacket,
// zeroes them), the outline moved, the existing bars filtered through it,
// and the strengthening's bars added to every group where the kind takes
// them (16 lower bars only; 17 lower below y = 0, upper otherwise; 18 upper
// when there is a top increase and lower when there is a bottom one; 19
// lower bars when the rib has a height), their diameters √(4 r A/π) with
// `rapportoAcciaio` r the strengthening steel's strength over the beam's.
void CalcolaIncrementiRinforzoTrave(const TRinforzoTrave& r, const std::vector<TBarraRinforzoTrave>& barre,
                                    vantor::TVetPointS& contorno, double rapportoAcciaio, double& larghezza,
                                    double& altezza, TVettArmSez_Pga& armature);

} // namespace checks
