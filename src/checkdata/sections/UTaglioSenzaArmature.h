#pragma once
// Shear resistance of a reinforced-concrete section without shear
// reinforcement (EN 1992-1-1 6.2.2, NTC 2018 4.1.2.3.5.1) in the two forms
// the floor checks use, and their inversions: the longitudinal tension area
// with which the resistance reaches a given shear. Units N, mm, N/mm².
//
// Common terms: ρl = min(0.02, Asl / (bw d)); σcp = min(0.2 fcd, NEd / (bw h))
// for a compression NEd > 0, else 0; k = min(2, 1 + √(200 / d)).

namespace checkdata {

// Form A: VRd,c = max(bw d (0.12 k (100 ρl fck)^(1/3) + 0.15 σcp),
//                     bw d (0.035 k^(3/2) fck^(1/2) + 0.15 σcp)).
double CalcolaVrdSenzaArmatureTaglio(double NEd, double Asl, double h, double d, double bw, double fcd, double fck);
// The same with NEd in daN ×10 and the result in daN.
double CalcolaVrdSenzaArmatureTaglioDaN(double NEd, double Asl, double h, double d, double bw, double fcd, double fck);
// Form B, without the minimum term: CRd,c = 0.15 η1 for lightweight
// concrete, else 0.18; VRd,c = bw d (0.15 σcp + (100 ρl fck)^(1/3) k CRd,c / γc).
double CalcolaVrdTaglioCRd(bool leggero, double eta1, double NEd, double Asl, double gammac, double fcd, double fck,
                           double h, double bw, double d);
double CalcolaVrdTaglioCRdDaN(bool leggero, double eta1, double NEd, double Asl, double gammac, double fcd,
                              double fck, double h, double bw, double d);
// Inversions of form B: the tension area (mm²) for VEd (N); the second with
// the coefficient 0.15 (times η1 for lightweight concrete).
double AreaTesaPerVrd(bool leggero, double eta1, double d, double bw, double gammac, double fck, double VEd);
double AreaTesaPerVrd015(bool leggero, double eta1, double d, double bw, double gammac, double fck, double VEd);

} // namespace checkdata
