/*
 * Reduces the opening pieces of a wall to single rectangles by pairing them. One helper pass does
 * all the merging, driven by one of three geometric tests, and UnioneForo builds each merged
 * rectangle. UnisciForiParete cleans each storey first, raises the result to its height and merges
 * up the columns last. No state is shared: each function returns a new value and leaves its input
 * untouched.
 */
#include "checks/walls/UProgettoParetiFori.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace checks {

namespace {

constexpr double TolleranzaForiParete = 10.0;

// The comparison is strict: a difference of 9.9 counts as close, one of exactly 10 does not.
bool VicinoForiParete(double a, double b) { return std::fabs(a - b) < TolleranzaForiParete; }

// One pairing pass: each opening pairs at most once, with the first later
// opening the test accepts; pairs are emitted as their union where the
// first member stood. `unaSola`: stop pairing after the first pair.
std::vector<TDatiGeomForo> PassoAccoppiamentoForiParete(
    const std::vector<TDatiGeomForo>& v, const std::function<bool(const TDatiGeomForo&, const TDatiGeomForo&)>& test,
    bool unaSola, bool& accoppiati)
{
    const std::size_t n = v.size();
    // Index of each opening's partner, -1 while it is free.
    std::vector<long> socio(n, -1);
    accoppiati = false;
    for (std::size_t i = 0; i < n && !(unaSola && accoppiati); ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (socio[i] < 0 && socio[j] < 0 && test(v[i], v[j])) {
                socio[i] = static_cast<long>(j);
                socio[j] = static_cast<long>(i);
                accoppiati = true;
                break;
            }
    std::vector<TDatiGeomForo> out;
    std::vector<bool> fatto(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        if (fatto[i])
            continue;
        if (socio[i] < 0)
            out.push_back(v[i]);
        else {
            const auto j = static_cast<std::size_t>(socio[i]);
            out.push_back(UnioneForo(v[i], v[j]));
            fatto[j] = true;
        }
        fatto[i] = true;
    }
    return out;
}

} // namespace

bool ForiSovrapposti(const TDatiGeomForo& a, const TDatiGeomForo& b)
{
    if (!VicinoForiParete(a.X, b.X) || !VicinoForiParete(a.L_B, b.L_B))
        return false;
    // The lower piece must reach past the start of the upper one. With a from 0 to 210, b starting
    // at 200 overlaps, while b starting at 210 only touches and fails here.
    return b.Y > a.Y ? b.Y < a.Y + a.L_H : a.Y < b.Y + b.L_H;
}

bool ForiAdiacentiVerticali(const TDatiGeomForo& a, const TDatiGeomForo& b)
{
    return VicinoForiParete(a.X, b.X) && VicinoForiParete(a.L_B, b.L_B) &&
           (VicinoForiParete(a.Y, b.Y + b.L_H) || VicinoForiParete(b.Y, a.Y + a.L_H));
}

bool ForiAdiacentiOrizzontali(const TDatiGeomForo& a, const TDatiGeomForo& b)
{
    return VicinoForiParete(a.Y, b.Y) && VicinoForiParete(a.L_H, b.L_H) &&
           (VicinoForiParete(a.X + a.L_B, b.X) || VicinoForiParete(b.X + b.L_B, a.X));
}

TDatiGeomForo UnioneForo(const TDatiGeomForo& a, const TDatiGeomForo& b)
{
    TDatiGeomForo r;
    r.X = std::min(a.X, b.X);
    r.Y = std::min(a.Y, b.Y);
    r.L_B = std::max(a.X + a.L_B, b.X + b.L_B) - r.X;
    r.L_H = std::max(a.Y + a.L_H, b.Y + b.L_H) - r.Y;
    r.BPil = false;
    return r;
}

TDatiForo UnisciForiSovrapposti(const TDatiForo& in)
{
    TDatiForo out = in;
    if (in.GeomForo.size() < 2)
        return out;
    bool acc = false;
    out.GeomForo = PassoAccoppiamentoForiParete(in.GeomForo, ForiSovrapposti, false, acc);
    return out;
}

TDatiForo UnisciForiAdiacentiOrizzontali(const TDatiForo& in)
{
    TDatiForo out = in;
    // Pieces at 0-100, 100-200 and 200-300 need two passes, as a union can pair again only in the
    // next one. Each pair removes one opening, so the loop ends.
    for (bool acc = out.GeomForo.size() >= 2; acc && out.GeomForo.size() >= 2;)
        out.GeomForo = PassoAccoppiamentoForiParete(out.GeomForo, ForiAdiacentiOrizzontali, false, acc);
    return out;
}

TDatiForo UnisciForiAdiacentiVerticali(const TDatiForo& in)
{
    TDatiForo out = in;
    for (bool acc = out.GeomForo.size() >= 2; acc && out.GeomForo.size() >= 2;)
        out.GeomForo = PassoAccoppiamentoForiParete(out.GeomForo, ForiAdiacentiVerticali, true, acc);
    return out;
}

TDatiForo GeometriaForoConcatenato(const TDatiForo& in)
{
    // Overlaps go first because the row test needs matching Y and height, which pieces may gain
    // only once joined.
    return UnisciForiAdiacentiOrizzontali(UnisciForiSovrapposti(in));
}

TDatiForo UnisciForiParete(const std::vector<double>& altezze, const std::vector<TDatiForo>& piani)
{
    TDatiForo tutti;
    double base = 0;
    for (std::size_t k = 0; k < piani.size(); ++k) {
        for (auto f : GeometriaForoConcatenato(piani[k]).GeomForo) {
            f.Y += base;
            tutti.GeomForo.push_back(f);
        }
        // With a first height of 300, a second-storey opening at Y 90 moves to 390. A storey
        // without a height leaves the base unchanged.
        if (k < altezze.size())
            base += altezze[k];
    }
    return UnisciForiAdiacentiVerticali(tutti);
}

} // namespace checks
