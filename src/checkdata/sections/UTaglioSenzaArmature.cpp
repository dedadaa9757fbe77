/*
 * Computes the concrete's shear resistance from three capped terms shared by both forms, and
 * solves form B back for the tension area. The DaN functions wrap the newton ones. The helpers
 * fall back to a fixed value for non-positive sizes, but the inversions divide by bw, d and fck,
 * which must be positive.
 */
#include "checkdata/sections/UTaglioSenzaArmature.h"

#include <algorithm>
#include <cmath>

namespace checkdata {

namespace {

double Rho(double Asl, double bw, double d) { return bw > 0 && d > 0 ? std::min(0.02, Asl / (bw * d)) : 0.0; }
double SigmaCp(double NEd, double bw, double h, double fcd)
{
    return NEd > 0 && bw > 0 && h > 0 ? std::min(0.2 * fcd, NEd / (bw * h)) : 0.0;
}
// The cap governs up to d = 200 mm; at d = 500 the factor is 1 + √0.4, about 1.63.
double K(double d) { return d > 0 ? std::min(2.0, 1 + std::sqrt(200.0 / d)) : 2.0; }

} // namespace

double CalcolaVrdSenzaArmatureTaglio(double NEd, double Asl, double h, double d, double bw, double fcd, double fck)
{
    const double rho_l = Rho(Asl, bw, d), sigma_cp = SigmaCp(NEd, bw, h, fcd), k = K(d);
    const double vRdc = 0.12 * k * std::cbrt(100 * rho_l * fck) + 0.15 * sigma_cp;
    const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck) + 0.15 * sigma_cp;
    return std::max(bw * d * vRdc, bw * d * vmin);
}

double CalcolaVrdSenzaArmatureTaglioDaN(double NEd, double Asl, double h, double d, double bw, double fcd, double fck)
{
    return CalcolaVrdSenzaArmatureTaglio(NEd * 10, Asl, h, d, bw, fcd, fck) / 10;
}

double CalcolaVrdTaglioCRd(bool leggero, double eta1, double NEd, double Asl, double gammac, double fcd, double fck,
                           double h, double bw, double d)
{
    const double CRd = leggero ? 0.15 * eta1 : 0.18;
    const double rho_l = Rho(Asl, bw, d), sigma_cp = SigmaCp(NEd, bw, h, fcd), k = K(d);
    return bw * d * (0.15 * sigma_cp + std::cbrt(100 * rho_l * fck) * k * CRd / gammac);
}

double CalcolaVrdTaglioCRdDaN(bool leggero, double eta1, double NEd, double Asl, double gammac, double fcd,
                              double fck, double h, double bw, double d)
{
    return CalcolaVrdTaglioCRd(leggero, eta1, NEd, Asl, gammac, fcd, fck, h, bw, d) / 10;
}

double AreaTesaPerVrd(bool leggero, double eta1, double d, double bw, double gammac, double fck, double VEd)
{
    const double CRd = leggero ? 0.15 * eta1 : 0.18;
    // X is the cube root of 100 ρl fck that VEd needs without axial force, so the area grows with
    // the cube of the shear: twice VEd takes eight times the steel. The 2 % cap of Rho isn't
    // applied here.
    const double X = VEd * gammac / (CRd * K(d) * bw * d);
    return bw * d * X * X * X / (100 * fck);
}

double AreaTesaPerVrd015(bool leggero, double eta1, double d, double bw, double gammac, double fck, double VEd)
{
    const double c = K(d) * (0.15 / gammac) * bw * d * (leggero ? eta1 : 1.0);
    // For normal concrete X is 0.18 / 0.15 = 1.2 times that of AreaTesaPerVrd, and the area 1.728
    // times.
    const double X = VEd / c;
    return bw * d * X * X * X / (100 * fck);
}

} // namespace checkdata
