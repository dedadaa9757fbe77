#include "checks/existing/UTraviRinforzateFRP.h"

#include <algorithm>
#include <cmath>

namespace checks {

namespace {

// The concrete's resultant and its centroid depth over a compressed depth x
// whose top strain is εc (parabola to εc2, then constant), by 400 strips.
void CompressioneTraveFRP(const TTraveFRPFlessioneIn& in, double x, double epsC, double& C, double& yC)
{
    C = 0;
    double M = 0;
    const int n = 400;
    const double dy = x / n;
    for (int i = 0; i < n; ++i) {
        const double y = (i + 0.5) * dy;               // from the top
        const double e = epsC * (x - y) / x;           // strain at y
        const double r = e >= in.EpsC2 ? 1.0 : 1.0 - (1.0 - e / in.EpsC2) * (1.0 - e / in.EpsC2);
        const double f = in.fcd * r * in.b * dy;
        C += f;
        M += f * y;
    }
    yC = C > 0 ? M / C : 0.0;
}

struct TStatoTraveFRP {
    double kappa = 0, epsC = 0, epsF = 0;
    bool frp = false;
};

// The strain profile at collapse for a neutral axis x: the FRP at εfd
// unless the concrete would pass εcu.
TStatoTraveFRP ProfiloTraveFRP(const TTraveFRPFlessioneIn& in, double x)
{
    TStatoTraveFRP s;
    const bool conFrp = in.Af > 0 && in.EpsFd > 0;
    if (conFrp) {
        s.kappa = (in.EpsFd + in.Eps0) / (in.h - x);
        s.epsC = s.kappa * x;
        s.frp = true;
    }
    if (!conFrp || s.epsC > in.EpsCu) {
        s.epsC = in.EpsCu;
        s.kappa = in.EpsCu / x;
        s.frp = false;
    }
    s.epsF = conFrp ? s.kappa * (in.h - x) - in.Eps0 : 0.0;
    return s;
}

double TensioneBarraTraveFRP(const TTraveFRPFlessioneIn& in, double eps)
{
    return std::clamp(in.Es * eps, -in.fyd, in.fyd);
}

// Compression minus tension for a neutral axis x, and the moment.
double EquilibrioTraveFRP(const TTraveFRPFlessioneIn& in, double x, double* M, TStatoTraveFRP* out)
{
    const TStatoTraveFRP s = ProfiloTraveFRP(in, x);
    double C = 0, yC = 0;
    CompressioneTraveFRP(in, x, s.epsC, C, yC);
    const double s2 = TensioneBarraTraveFRP(in, s.kappa * (x - in.d2));  // compression positive
    const double s1 = TensioneBarraTraveFRP(in, s.kappa * (in.d - x));   // tension positive
    const double Ff = in.Af * in.Ef * std::max(0.0, s.epsF);
    const double F2 = in.As2 * s2, F1 = in.As1 * s1;
    if (M != nullptr) {
        // About mid-depth, where N acts (with N = 0 the couple itself).
        const double g = in.h / 2;
        *M = C * (g - yC) + F2 * (g - in.d2) + F1 * (in.d - g) + Ff * g;
    }
    if (out != nullptr)
        *out = s;
    return C + F2 - F1 - Ff - in.N;
}

} // namespace

TTraveFRPFlessioneOut MomentoResistenteTraveFRP(const TTraveFRPFlessioneIn& in)
{
    TTraveFRPFlessioneOut o;
    if (!(in.b > 0) || !(in.h > 0) || !(in.d > 0) || in.d > in.h || !(in.fcd > 0) || !(in.fyd > 0) ||
        in.As1 < 0 || in.As2 < 0 || in.Af < 0 || !(in.EpsCu > 0) || !(in.EpsC2 > 0))
        return o;
    // The resultant grows with x: bisection between a sliver and the depth.
    double lo = 1e-6 * in.h, hi = in.h * (1 - 1e-9);
    if (EquilibrioTraveFRP(in, lo, nullptr, nullptr) > 0 || EquilibrioTraveFRP(in, hi, nullptr, nullptr) < 0)
        return o;
    for (int i = 0; i < 200 && hi - lo > 1e-12 * in.h; ++i) {
        const double m = 0.5 * (lo + hi);
        (EquilibrioTraveFRP(in, m, nullptr, nullptr) < 0 ? lo : hi) = m;
    }
    o.x = 0.5 * (lo + hi);
    double M = 0;
    TStatoTraveFRP s;
    EquilibrioTraveFRP(in, o.x, &M, &s);
    o.Valido = true;
    o.RotturaFrp = s.frp;
    o.EpsC = s.epsC;
    o.EpsF = s.epsF;
    o.SigmaF = in.Ef * std::max(0.0, s.epsF);
    o.MRd = M / (in.GammaRd > 0 ? in.GammaRd : 1.0);
    return o;
}

} // namespace checks
