#include "platform/quarnet/Verifiche_comuni.h"

namespace quarnet {

double UtilizzoDaMoltiplicatore(const std::function<double(double)>& g)
{
    if (g(1.0) == 1.0)
        return 1.0;
    double lo = 0, hi = 1;
    // Bracket the multiplier by doubling, then halve the bracket: both loops
    // are bounded.
    int n = 0;
    while (g(hi) < 1.0) {
        lo = hi;
        hi *= 2;
        if (++n > 30)
            return 0.0;
    }
    for (int i = 0; i < 100 && hi - lo > 1e-12 * hi; ++i) {
        const double m = 0.5 * (lo + hi);
        (g(m) < 1.0 ? lo : hi) = m;
    }
    const double k = 0.5 * (lo + hi);
    return k > 1e-9 ? 1.0 / k : 1e9;
}

} // namespace quarnet
