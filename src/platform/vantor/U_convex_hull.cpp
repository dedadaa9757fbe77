#include "platform/vantor/U_convex_hull.h"

#include <algorithm>

#include "platform/vantor/Errori.h"

namespace vantor::U_convex_hull {

namespace {
double Croce(const TPointS& o, const TPointS& a, const TPointS& b)
{
    return (double(a.X) - o.X) * (double(b.Y) - o.Y) - (double(a.Y) - o.Y) * (double(b.X) - o.X);
}
} // namespace

TVetPointS FindConvexHull(const TVetPointS& Punti)
{
    TVetPointS p = Punti;
    std::sort(p.begin(), p.end(), [](const TPointS& a, const TPointS& b) {
        return a.Y < b.Y || (a.Y == b.Y && a.X < b.X);
    });
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3)
        return p;
    // Monotone chain on (y, x): the chain from the lowest point to the highest
    // on the right, then back on the left.
    std::vector<TPointS> h(2 * p.size());
    std::size_t k = 0;
    auto giro = [](const TPointS& o, const TPointS& a, const TPointS& b) { return Croce(o, a, b); };
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && giro(h[k - 2], h[k - 1], p[i]) <= 0)
            --k;
        h[k++] = p[i];
    }
    for (std::size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && giro(h[k - 2], h[k - 1], p[i]) <= 0)
            --k;
        h[k++] = p[i];
    }
    h.resize(k - 1);
    return h;
}

void FindConvexHull(int N, const TPointArrayS& P, int& NOut, TPointArrayS& Out)
{
    if (N < 0 || N > static_cast<int>(TPointArrayS::size()))
        throw ERangeError("numero di punti " + std::to_string(N));
    const TVetPointS h = FindConvexHull(TVetPointS(P.begin(), P.begin() + N));
    std::copy(h.begin(), h.end(), Out.begin());
    NOut = static_cast<int>(h.size());
}

} // namespace vantor::U_convex_hull
