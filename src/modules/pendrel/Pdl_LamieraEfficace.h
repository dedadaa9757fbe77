#pragma once
// The effective section of a thin cold-formed deck sheet in bending
// (EN 1993-1-3 §5.5.2 with EN 1993-1-5 §4.4): the compressed flanges and
// the compressed part of the webs lose the widths that buckle locally, so
// the sheet alone carries its bending on a smaller modulus than the gross
// one. One module of the sheet's own line (sharp corners, flat parts of the
// rib geometry), mm.
#include "modules/pendrel/Pdl_SezioniFEM.h"

namespace pendrel {

struct TLamieraEfficace {
    double Ilorda = 0, vLorda = 0;  // gross line: second moment (mm⁴), farther fibre (mm)
    double Ieff = 0, zG = 0, Weff = 0; // effective: second moment, centroid from the tension flange, modulus (mm³)
    double RhoFlangia = 1, RhoAnima = 1, Psi = -1; // the reduction factors and the webs' stress ratio
    int Iterazioni = 0;
};

// Sagging (`positivo`): the top flanges between the ribs are compressed;
// hogging: the rib bottom. `fy` the sheet's yield strength (N/mm²), the
// compressed fibre at yield. Zero figures for a sheet without geometry.
TLamieraEfficace SezioneEfficaceLamiera(const TGeometriaNervatura& g, double t, double fy, bool positivo);

// Effective-to-gross area of the same line under uniform compression at
// yield: flanges and webs are all internal parts with ψ = 1 (kσ 4). An
// axial thrust is carried on this area, not on the gross one. 1 for a sheet
// without geometry.
double RapportoAreaEfficaceCompressa(const TGeometriaNervatura& g, double t, double fy);

} // namespace pendrel
