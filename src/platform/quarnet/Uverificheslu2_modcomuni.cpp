// NTC 2018 §4.1.2.1.2.2 (rectangular block, bars elastic-perfectly plastic)
// and §4.1.2.3.4.2 (bending at the ultimate state).
#include "platform/quarnet/Uverificheslu2_modcomuni.h"

#include <algorithm>
#include <cmath>

namespace quarnet {

namespace {

// A compressed layer Ac at yc from the compressed face, a tensioned one At
// at yt from the other: the depth of the neutral axis by bisection on the
// force balance, which grows with it; the moment about mid-height.
double MomentoResistente(double B, double H, double Ac, double yc, double At, double yt, double fcd, double fyd)
{
    constexpr double ecu = 0.0035, Es = 200000;
    const double d = H - yt;
    const auto sigma = [&](double eps) { return std::clamp(Es * eps, -fyd, fyd); };
    struct Forze {
        double C, Fc, Ft, a;
    };
    const auto forze = [&](double x) {
        const double a = std::min(0.8 * x, H);
        return Forze{a * B * fcd, Ac * sigma(ecu * (x - yc) / x), At * sigma(ecu * (d - x) / x), a};
    };
    const auto bilancio = [&](double x) {
        const auto f = forze(x);
        return f.C + f.Fc - f.Ft;
    };
    double lo = 1e-6 * H, hi = 10 * H;
    if (bilancio(lo) > 0 || bilancio(hi) < 0)
        return 0;
    for (int i = 0; i < 200 && hi - lo > 1e-9 * H; ++i) {
        const double m = 0.5 * (lo + hi);
        (bilancio(m) < 0 ? lo : hi) = m;
    }
    const auto f = forze(0.5 * (lo + hi));
    return f.C * (H / 2 - f.a / 2) + f.Fc * (H / 2 - yc) + f.Ft * (d - H / 2);
}

} // namespace

void VerSez_SL_SerA12(double fcd, double fyd, double B, double H, double AsSup, double ySup, double AsInf,
                      double yInf, double MEd, double& MRd, double& fs)
{
    MRd = 0;
    if (B > 0 && H > 0 && fcd > 0 && fyd > 0)
        MRd = MEd >= 0 ? MomentoResistente(B, H, AsSup, ySup, AsInf, yInf, fcd, fyd)
                       : -MomentoResistente(B, H, AsInf, yInf, AsSup, ySup, fcd, fyd);
    fs = std::fabs(MEd) > 1e-9 ? static_cast<double>(std::min(std::fabs(MRd) / std::fabs(MEd), 1000.0)) : 1000.0;
}

} // namespace quarnet
