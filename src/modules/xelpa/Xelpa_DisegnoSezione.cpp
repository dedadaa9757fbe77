#include "modules/xelpa/Xelpa_DisegnoSezione.h"

#include <cmath>
#include <cstdio>

#include "modules/xelpa/Xelpa_Calcolo.h"

namespace xelpa {

TDisegnoSezionePannello DisegnaSezionePannello(const TXelpa_Laminato& l, int piano)
{
    TDisegnoSezionePannello d;
    const double t = TXelpa_Calcolo::CalcolaSpessoreSezione(l);
    d.Spessore = t;
    d.AsseOrizzontale = piano == 1 ? "X" : piano == 2 ? "Y" : "";
    if (!(t > 0))
        return d;
    const double s = piano == 2 ? l.by : l.bx;
    const auto stazioni = TXelpa_Calcolo::CalcolaEstremiStrato(l);
    for (std::size_t k = 0; k < l.lamine.size() && k < stazioni.size(); ++k) {
        const double zs = stazioni[k][0], zi = stazioni[k][2];
        const double o = l.lamine[k].orditura;
        const bool lungo = (piano == 1 && std::fabs(o) < 1e-6) || (piano == 2 && std::fabs(o - 90) < 1e-6);
        const bool traverso = (piano == 1 && std::fabs(o - 90) < 1e-6) || (piano == 2 && std::fabs(o) < 1e-6);
        if (lungo) {
            d.Pezzi.push_back({-t / 2, t / 2, zi, zs, TTratteggioStrato::Orizzontale});
        } else if (traverso && s > 0) {
            // The boards cut across: n whole boards each side of the middle,
            // a remainder piece at each end; diagonals alternate from the
            // left, the left remainder forward.
            const int n = static_cast<int>(std::trunc((t / 2) / s));
            std::vector<double> x{-t / 2};
            for (int i = -n; i <= n; ++i)
                x.push_back(i * s);
            x.push_back(t / 2);
            bool avanti = true;
            for (std::size_t i = 0; i + 1 < x.size(); ++i) {
                if (x[i + 1] - x[i] <= 1e-9)
                    continue;
                d.Pezzi.push_back({x[i], x[i + 1], zi, zs,
                                   avanti ? TTratteggioStrato::DiagonaleAvanti : TTratteggioStrato::DiagonaleIndietro});
                avanti = !avanti;
            }
        } else {
            d.Pezzi.push_back({-t / 2, t / 2, zi, zs, TTratteggioStrato::Incrociato});
        }
        d.Linee.push_back({-t / 2, zs, t / 2, zs, TLineaSezione::Tipo::Faccia});
        d.Linee.push_back({-t / 2, zi, t / 2, zi, TLineaSezione::Tipo::Faccia});
        char b[64];
        std::snprintf(b, sizeof b, "Spessore = %.2f mm", l.lamine[k].spessore);
        d.Testi.push_back({-t / 2 + 0.05 * t, (zs + zi) / 2, 0.03 * t, b, false});
    }
    d.Linee.push_back({-0.55 * t, 0, 0.55 * t, 0, TLineaSezione::Tipo::MezzeriaTratteggiata});
    d.Testi.push_back({0, t / 2 + 0.05 * t + 0.027 * t, 0.054 * t, "Sezione Trasversale Pannello", true});
    for (double x : {-t / 2, t / 2})
        d.Linee.push_back({x, -0.55 * t, x, 0.55 * t, TLineaSezione::Tipo::Taglio});
    return d;
}

} // namespace xelpa
