// Bending by the rectangular block (NTC 2018 §4.1.2.1.2.2, §4.1.2.3.4.2)
// and shear of a member without shear reinforcement (§4.1.2.3.5.1).
#include "platform/quarnet/Uappoggiofondello.h"

#include <algorithm>
#include <cmath>

#include "platform/quarnet/Ucalcoloslu2.h"

namespace quarnet {

void Ver_AppoggioFondello(double luce, double h, double copri, uint8_t fi, uint8_t nBarre, double carico,
                          double /*eps_c2*/, double eps_cu, double fck, double fcd, double gammaC, double eps_ud,
                          double Es, double k, double fyd, double& VSd, double& VRd, bool& esitoTaglio, double& MSd,
                          double& MRd, bool& esitoFlessione)
{
    // The floor's weight and its construction load on the base while the
    // beam is cast: the larger of the two partial factors, 1.5. The floor
    // bears on the edge, so the load acts at the tip.
    constexpr double gammaF = 1.5, b = 100;
    VSd = gammaF * std::fabs(carico);
    MSd = VSd * std::max(luce, 0.0);
    const double d = h - copri - fi / 20.0;
    const double As = nBarre * M_PI * (fi / 10.0) * (fi / 10.0) / 4;
    MRd = 0, VRd = 0;
    if (d > 0 && fcd > 0 && fyd > 0 && Es > 0 && eps_cu > 0) {
        if (As > 0) {
            const auto bilancio = [&](double x) {
                return std::min(0.8 * x, h) * b * fcd - As * TensioneAcciaio(eps_cu * (d - x) / x, fyd, Es, eps_ud, k);
            };
            double lo = 1e-9 * d, hi = d;
            for (int i = 0; i < 200 && hi - lo > 1e-12 * d; ++i) {
                const double m = 0.5 * (lo + hi);
                (bilancio(m) < 0 ? lo : hi) = m;
            }
            const double x = 0.5 * (lo + hi), a = std::min(0.8 * x, h);
            MRd = a * b * fcd * (d - a / 2);
        }
        // N and mm in the code's formula.
        const double dm = d * 10, fckM = fck / 10, bw = b * 10;
        const double kk = std::min(1 + std::sqrt(200 / dm), 2.0);
        const double rho = std::min(As * 100 / (bw * dm), 0.02);
        const double gc = gammaC > 0 ? gammaC : 1.5;
        const double v = std::max(0.18 * kk * std::cbrt(100 * rho * fckM) / gc, 0.035 * std::pow(kk, 1.5) * std::sqrt(fckM));
        VRd = v * bw * dm / 10;
    }
    esitoTaglio = VRd >= VSd;
    esitoFlessione = MRd >= MSd;
}

} // namespace quarnet
