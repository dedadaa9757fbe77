// Punching of a direct footing: control perimeters from the column faces out
// to 2d, the soil pressure inside each taken off the column load.
#include "checks/foundations/Plinti_Punzonamento.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace checks {

TRisPunzonamentoPlinto VerificaPunzonamentoPlinto(const TDatiPunzonamentoPlinto& d)
{
    TRisPunzonamentoPlinto r;
    if (!(d.cx > 0) || !(d.cy > 0) || !(d.Bx > 0) || !(d.By > 0) || !(d.d > 0) || !(d.fck > 0)) {
        r.messaggio = "Punzonamento del plinto non verificato: dimensioni o resistenza del calcestruzzo nulle";
        return r;
    }
    if (!(d.N > 0))
        return r;  // a column that lifts or rests on nothing punches nothing
    r.eseguita = true;
    const double pi = std::numbers::pi;
    // The soil pressure under a centred load (the footing's own weight stands
    // on its own pressure and does not punch).
    const double p = d.N / (d.Bx * d.By);
    const double dmm = 10 * d.d;
    const double k = std::min(1 + std::sqrt(200 / dmm), 2.0);
    const double rho = std::min(std::sqrt(std::max(d.rhoX, 0.0) * std::max(d.rhoY, 0.0)), 0.02);
    const double cRdc = 0.18 / d.gammaC;
    const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(d.fck);
    const double vc = std::max(cRdc * k * std::cbrt(100 * rho * d.fck), vmin);
    // Biaxial eccentricity of a rectangular column (§6.4.3(3), eq. 6.43):
    // by, bz the sides of the perimeter.
    auto beta = [&](double a) {
        const double bx = d.cx + 2 * a, by = d.cy + 2 * a;
        const double ex = std::fabs(d.My) / d.N, ey = std::fabs(d.Mx) / d.N;
        return 1 + 1.8 * std::hypot(ex / bx, ey / by);
    };
    // At the column face (§6.4.5(3)): vRd,max = 0.4 ν fcd, ν = 0.6 (1 − fck/250).
    const double u0 = 2 * (d.cx + d.cy);
    const double fcd = d.alfaCC * d.fck / d.gammaC;
    r.vRdMax = 0.4 * 0.6 * (1 - d.fck / 250) * fcd;
    r.vEd0 = beta(0) * 10 * d.N / (10 * u0 * dmm);
    double cs = r.vRdMax / r.vEd0;
    // Perimeters out to 2d, while they stay inside the footing.
    const double aMax = std::min({2 * d.d, (d.Bx - d.cx) / 2, (d.By - d.cy) / 2});
    const int n = std::max(d.passi, 1);
    double csPerimetri = 1e300;
    for (int i = 1; i <= n && aMax > 0; ++i) {
        const double a = aMax * i / n;
        const double u = 2 * (d.cx + d.cy) + 2 * pi * a;
        const double A = d.cx * d.cy + 2 * a * (d.cx + d.cy) + pi * a * a;
        const double V = std::max(d.N - p * A, 0.0);
        const double b = beta(a);
        const double vEd = b * 10 * V / (10 * u * dmm);
        const double vRd = vc * 2 * d.d / a;
        const double s = vEd > 0 ? vRd / vEd : 100000;
        if (s < csPerimetri) {
            csPerimetri = s;
            r.a = a;
            r.u = u;
            r.VEdRid = V;
            r.beta = b;
            r.vEd = vEd;
            r.vRdc = vRd;
        }
    }
    r.cs = std::min(cs, csPerimetri);
    cs = r.cs;
    if (cs < 1) {
        r.codice = CodicePunzonamentoPlinto;
        r.messaggio = TestoPunzonamentoPlinto;
    }
    return r;
}

} // namespace checks
