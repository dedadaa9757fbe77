#pragma once
// The chord rotation of the ductile reinforced-concrete walls at each step
// of the linear seismic assessment. A wall is a plate mesh in the solver:
// its in-plane chord rotation at a storey is the drift of its top node row
// over its bottom one, along the wall, divided by the rows' height (the
// drift ratio of the wall between the storey levels of its nodes, EN
// 1998-3 A.3.2.1, Circolare 2019 C8.7.2.3.2); the shear span of each end
// section is Lv = M/V of the wall's forces through that row. Capacity as
// for the ductile members: SLV 3/4 of θu, SLC θu, SLD θy, by the wall
// formulas of checks/URotazioniCorda.h with the wall's bars of its check.
#include <cstdint>
#include <vector>

#include "calcrun/UPassoPGA.h"

namespace calcrun {

// One node of a wall's node row: its elevation and its horizontal
// displacement in one combination (cm).
struct TNodoDriftParete {
    double Z = 0, Ux = 0, Uy = 0;
};
// The drift of the top row over the bottom row along the plan direction
// (ex, ey) (a unit vector; the mean of each row's displacements along it),
// the height between the rows' mean elevations, and their ratio θ. Empty
// rows or rows at one height give θ = 0 and `Valido` false.
struct TDriftParete {
    double Drift = 0, Altezza = 0, Theta = 0;
    bool Valido = false;
};
TDriftParete DriftParete(const std::vector<TNodoDriftParete>& sotto, const std::vector<TNodoDriftParete>& sopra,
                         double ex, double ey);

// The shear span of a wall end section: |M/V|, the wall's height `H` when
// the section carries no shear.
double LuceTaglioParete(double M, double V, double H);

// The chord rotation of every ductile regular concrete wall (one model
// wall, no openings) at a limit state (0 SLV, 8 SLC, 1 SLD) under the
// step's seismic multiplier `lamda`. The results go into the first piece of
// the wall's block of the limit state (check made, outcome, and per end:
// the combination, N, M, demand, capacity, ratio, Lv, Lpl, φy, φu, θy, the
// section moment); a wall that fails has its piece and itself failed and
// counts in `f` as deformation capacity (kind 2). Walls without bars from
// their check, or without a mesh, are left unchecked. Returns the walls
// checked.
int VerificaRotazioniParetiPGA(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin, uint8_t statoLimite,
                               double lamda, TFallimentiPGA& f);

} // namespace calcrun
