// The global-checks record and its working file, and the criteria of
// regularity, structural type, imperfections and second order as plain
// functions over per-level data.
#include "checks/global/UCheck_Struttura.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/U_convex_hull.h"
#include "platform/vantor/Ucombinapoligoni.h"

namespace checks {

using vantor::Matematica::confrS;

// ---------------------------------------------------------------------------
// Regularity in plan.

bool ControllaCentriMasseRigidezze(const TDatiLivelliStruttura& d, TdatiRegPianta& r)
{
    // Index 0 is the base and is not judged: its flags stay false without affecting the result,
    // and a structure with no level above it passes.
    const std::size_t n = d.Ingombro.size();
    r.DK.assign(n, {});
    r.DM.assign(n, {});
    r.DK_Esito_X.assign(n, false);
    r.DM_Esito_X.assign(n, false);
    r.DK_Esito_Y.assign(n, false);
    r.DM_Esito_Y.assign(n, false);
    bool ok = true;
    // A distance equal to 10% of the dimension fails; a level without width
    // in a direction passes in that direction.
    const auto entro = [](double dim, double dist) { return confrS(dim, 0, 2) == 0 || confrS(0.1 * dim, dist, 2) > 0; };
    for (std::size_t k = 1; k < n; ++k) {
        // The checked at() throws when a list of centres is shorter than the list of outlines,
        // rather than reading past its end.
        const auto& G = d.CentroGeometrico.at(k);
        const auto& K = d.CentroRigidezze.at(k);
        const auto& M = d.CentroMasse.at(k);
        r.DK[k] = {static_cast<float>(std::fabs(G.X - K.X)), static_cast<float>(std::fabs(G.Y - K.Y))};
        r.DM[k] = {static_cast<float>(std::fabs(G.X - M.X)), static_cast<float>(std::fabs(G.Y - M.Y))};
        const double dx = d.Ingombro[k].DimX(), dy = d.Ingombro[k].DimY();
        r.DK_Esito_X[k] = entro(dx, r.DK[k].X);
        r.DM_Esito_X[k] = entro(dx, r.DM[k].X);
        r.DK_Esito_Y[k] = entro(dy, r.DK[k].Y);
        r.DM_Esito_Y[k] = entro(dy, r.DM[k].Y);
        // The loop goes on after a failure so that the record holds distances and outcomes for the
        // remaining levels too.
        ok = ok && r.DK_Esito_X[k] && r.DM_Esito_X[k] && r.DK_Esito_Y[k] && r.DM_Esito_Y[k];
    }
    return ok;
}

// Judges one box drawn around the outlines of all levels together, not level by level. A box of
// 4000 by 1000 gives 4.00 and passes; 4000 by 990 gives 4.04 and fails. Without outlines the ratio
// is 0 and the check passes.
bool RapportoLatiRettangolo(const std::vector<TRettangolo>& ingombri, TdatiRegPianta& r)
{
    if (ingombri.empty()) {
        r.RappR = 0;
        return true;
    }
    // The box starts inside out, so the first rectangle replaces all four limits.
    double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const auto& b : ingombri) {
        x0 = std::min(x0, b.XMin);
        y0 = std::min(y0, b.YMin);
        x1 = std::max(x1, b.XMax);
        y1 = std::max(y1, b.YMax);
    }
    const double lx = std::fabs(x1 - x0), ly = std::fabs(y1 - y0);
    const double lmin = std::min(lx, ly);
    r.RappR = lmin > 0 ? static_cast<float>(std::max(lx, ly) / lmin) : 0.0f;
    // A line of columns has no second side: no rectangle to judge.
    return lmin > 0 ? confrS(r.RappR, 4.0, 2) <= 0 : true;
}

namespace {

// Crossing of segment a-b with segment c-d strictly inside both (a touch
// at an end of c-d counts once through the half-open rule on its ends).
bool CsIncrocio(vantor::TPointD a, vantor::TPointD b, vantor::TPointD c, vantor::TPointD d, vantor::TPointD& p)
{
    const double rx = b.X - a.X, ry = b.Y - a.Y, sx = d.X - c.X, sy = d.Y - c.Y;
    const double den = rx * sy - ry * sx;
    // Parallel segments, overlapping ones included, and segments of zero length have no single
    // crossing point; this also keeps the two divisions below away from zero.
    if (std::fabs(den) < 1e-12)
        return false;
    // t and u are the fractions along a-b and c-d at which the lines meet. Excluding u = 1 assigns
    // a vertex shared by two consecutive edges to the second of them.
    const double t = ((c.X - a.X) * sy - (c.Y - a.Y) * sx) / den;
    const double u = ((c.X - a.X) * ry - (c.Y - a.Y) * rx) / den;
    if (t < 0 || t > 1 || u < 0 || u >= 1)
        return false;
    p = {a.X + t * rx, a.Y + t * ry};
    return true;
}

// Even-odd test: each edge crossed by a ray from the point towards growing x flips the answer.
// Horizontal edges, and the zero-length one made by a repeated closing vertex, fail the first
// condition, so yj - yi is never 0 in the division.
bool CsDentro(const vantor::TVetPointS& pol, double x, double y)
{
    bool dentro = false;
    const std::size_t n = pol.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = pol[i].X, yi = pol[i].Y, xj = pol[j].X, yj = pol[j].Y;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            dentro = !dentro;
    }
    return dentro;
}

} // namespace

// Length of the stretch from p1 to p2 that lies inside the outline. The outline must repeat its
// first point at the end, as no edge is added to close it, and both points should lie outside it,
// because a stretch before the first or after the last crossing is not counted.
double LunghezzaInternaRetta(const vantor::TVetPointS& poligono, vantor::TPointD p1, vantor::TPointD p2)
{
    if (poligono.size() < 3)
        return 0;
    std::vector<double> t;
    const double lx = p2.X - p1.X, ly = p2.Y - p1.Y, l = std::hypot(lx, ly);
    if (!(l > 0))
        return 0;
    for (std::size_t i = 0; i + 1 < poligono.size(); ++i) {
        vantor::TPointD p;
        if (CsIncrocio(p1, p2, {poligono[i].X, poligono[i].Y}, {poligono[i + 1].X, poligono[i + 1].Y}, p))
            t.push_back(((p.X - p1.X) * lx + (p.Y - p1.Y) * ly) / l);
    }
    // Crossings arrive in the order of the edges, so they must be sorted before neighbours can
    // bound a stretch.
    std::sort(t.begin(), t.end());
    double dentro = 0;
    for (std::size_t k = 0; k + 1 < t.size(); ++k) {
        // Testing the midpoint of each stretch, instead of pairing crossings, keeps the sum right
        // when the line passes through a vertex. Across a U with crossings at 0, 300, 700 and 1000
        // the stretches count 300, 0 and 300, in total 600.
        const double m = 0.5 * (t[k] + t[k + 1]);
        if (t[k + 1] - t[k] > 1e-9 && CsDentro(poligono, p1.X + m * lx / l, p1.Y + m * ly / l))
            dentro += t[k + 1] - t[k];
    }
    return dentro;
}

namespace {

// With no points the box comes back inside out, so callers must rule out an empty list first, as
// both callers here do.
TRettangolo CsIngombroPunti(const vantor::TVetPointS& p)
{
    TRettangolo b{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                  -std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
    for (const auto& q : p) {
        b.XMin = std::min<double>(b.XMin, q.X);
        b.YMin = std::min<double>(b.YMin, q.Y);
        b.XMax = std::max<double>(b.XMax, q.X);
        b.YMax = std::max<double>(b.YMax, q.Y);
    }
    return b;
}

} // namespace

// Returns the largest gap between the side of the box and the length inside the outline, X along
// horizontal lines and Y along vertical ones. A 1000 by 800 plan with a 300 by 200 corner missing
// gives 300 and 200. Both steps must be positive.
vantor::TPointS SporgenzeRientriContorno(const vantor::TVetPointS& contorno, double passoX, double passoY)
{
    // A closed triangle already takes four points, the first being repeated, so anything shorter
    // has no area to scan.
    if (contorno.size() < 4)
        return {};
    const TRettangolo b = CsIngombroPunti(contorno);
    double gapOrizz = 0, gapVert = 0;
    // Scan lines 1 cm inside the box, at most the step apart.
    const double lx = (b.XMax - 1) - (b.XMin + 1), ly = (b.YMax - 1) - (b.YMin + 1);
    // A box 1000 wide leaves 998 to scan, so a step of 100 gives 10 intervals and 11 lines. The
    // minimum of 1 avoids dividing by zero for a very narrow box.
    const int kx = std::max(1, static_cast<int>(std::ceil(lx / passoX)));
    const int ky = std::max(1, static_cast<int>(std::ceil(ly / passoY)));
    for (int k = 0; k <= kx; ++k) {
        const double x = b.XMin + 1 + k * lx / kx;
        // The line overshoots the box by 1 at both ends, so that the outer crossings fall within
        // the segment.
        const double L = LunghezzaInternaRetta(contorno, {x, b.YMin - 1}, {x, b.YMax + 1});
        // A line that finds no inside length is skipped; otherwise the whole side of the box would
        // be reported as a gap.
        if (confrS(L, 0, 2) != 0)
            gapVert = std::max(gapVert, (b.YMax - b.YMin) - L);
    }
    for (int k = 0; k <= ky; ++k) {
        const double y = b.YMin + 1 + k * ly / ky;
        const double L = LunghezzaInternaRetta(contorno, {b.XMin - 1, y}, {b.XMax + 1, y});
        if (confrS(L, 0, 2) != 0)
            gapOrizz = std::max(gapOrizz, (b.XMax - b.XMin) - L);
    }
    return {static_cast<float>(gapOrizz), static_cast<float>(gapVert)};
}

// The limits are a quarter of the box around all outlines together, so a small upper floor is
// measured against the whole building: 2000 by 1200 gives 500 and 300.
bool ControllaSporgenzeRientri(const std::vector<vantor::TVetPointS>& contorni, TdatiRegPianta& r)
{
    vantor::TVetPointS tutti;
    for (const auto& c : contorni)
        tutti.insert(tutti.end(), c.begin(), c.end());
    r.Sporg_Rientri.assign(contorni.size(), {});
    if (tutti.empty()) {
        r.LrifX = r.LrifY = 0;
        return true;
    }
    const TRettangolo b = CsIngombroPunti(tutti);
    r.LrifX = static_cast<float>(0.25 * b.DimX());
    r.LrifY = static_cast<float>(0.25 * b.DimY());
    bool ok = true;
    for (std::size_t s = 0; s < contorni.size(); ++s) {
        // Measured for each outline even after a failure, because the record shows these values;
        // an outline too short to scan gives zeros and passes.
        r.Sporg_Rientri[s] = SporgenzeRientriContorno(contorni[s], 100, 100);
        // A projection equal to 25% passes.
        if (ok && (confrS(std::fabs(r.Sporg_Rientri[s].X), r.LrifX, 2) > 0 ||
                   confrS(std::fabs(r.Sporg_Rientri[s].Y), r.LrifY, 2) > 0))
            ok = false;
    }
    return ok;
}

namespace {

// Shoelace sum that accepts outlines with or without a repeated closing point, adding the last
// edge just when it is missing. The absolute value makes the direction of travel irrelevant, and
// the products are formed in double because float coordinates in cm would lose digits.
double CsArea(const vantor::TVetPointS& p)
{
    double a = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        a += static_cast<double>(p[i].X) * p[i + 1].Y - static_cast<double>(p[i + 1].X) * p[i].Y;
    if (!p.empty() && !(p.front() == p.back()))
        a += static_cast<double>(p.back().X) * p.front().Y - static_cast<double>(p.front().X) * p.back().Y;
    return std::fabs(0.5 * a);
}

vantor::TpoligonoS CsPoligono(const vantor::TVetPointS& p)
{
    vantor::TpoligonoS q;
    // The closing point is dropped because N counts distinct vertices, and more than 1000 of them
    // raise an error before anything is written to the polygon.
    std::size_t n = p.size();
    if (n > 1 && p.front() == p.back())
        --n;
    if (n > 1000)
        throw vantor::ERangeError("poligono di piano");
    q.N = static_cast<int32_t>(n);
    for (std::size_t i = 0; i < n; ++i)
        q.P[static_cast<long long>(i)] = p[i];
    return q;
}

} // namespace

// Finds pockets by subtracting each floor from its convex hull. Results are stored at s - 1
// because level 0 is skipped. For a 1000 by 800 plan missing a 300 by 200 corner, the pocket is
// the triangle of 30000 cut off by the hull; over the floor area of 740000 that is 4.05%, stored
// as 4.1.
bool ControllaRientranze(const std::vector<vantor::TVetPointS>& contorni, TdatiRegPianta& r)
{
    const std::size_t ns = contorni.empty() ? 0 : contorni.size() - 1;
    r.AreePiani.assign(ns, 0);
    r.AreeRientranze.assign(ns, {});
    r.PercRientranze.assign(ns, {});
    for (std::size_t s = 1; s <= ns; ++s) {
        const auto& c = contorni[s];
        const double A = CsArea(c);
        r.AreePiani[s - 1] = static_cast<float>(A / 10000.0);
        // A floor without area keeps empty lists and so cannot fail; going on would divide by A
        // below.
        if (confrS(A, 0, 2) <= 0)
            continue;
        vantor::TVetPointS unici(c.begin(), c.end());
        if (unici.size() > 1 && unici.front() == unici.back())
            unici.pop_back();
        const vantor::TVetPointS guscio = vantor::U_convex_hull::FindConvexHull(unici);
        vantor::TVetPoligonoS ris;
        std::vector<vantor::Ucombinapoligoni::TVetEtichette> et;
        vantor::Ucombinapoligoni::CombinaPoligoni({CsPoligono(guscio)}, {CsPoligono(c)},
                                                  vantor::Ucombinapoligoni::OpDifferenza, ris, et, 1);
        for (const auto& q : ris) {
            vantor::TVetPointS v;
            for (int i = 0; i < q.N; ++i)
                v.push_back(q.P[i]);
            const double a = CsArea(v);
            // Slivers left by the arithmetic of the outline are no pockets.
            if (a < 1.0)
                continue;
            r.AreeRientranze[s - 1].push_back(static_cast<float>(a / 10000.0));
            // Rounded to the tenth, ties to even (the current rounding mode).
            r.PercRientranze[s - 1].push_back(static_cast<float>(std::nearbyint(1000.0 * a / A) / 10.0));
        }
    }
    r.RI_Esito.assign(ns, {});
    bool ok = true;
    for (std::size_t i = 0; i < ns; ++i)
        for (float p : r.PercRientranze[i]) {
            // Compared to one decimal, the precision the percentage was rounded to: 5.0 passes and
            // 5.1 fails.
            r.RI_Esito[i].push_back(confrS(p, 5.0, 1) <= 0);
            ok = ok && r.RI_Esito[i].back();
        }
    return ok;
}

// ---------------------------------------------------------------------------
// Regularity in height.

bool ControllaVariazioniMasseRigidezze(const std::vector<double>& m, const std::vector<double>& kx,
                                       const std::vector<double>& ky, TdatiRegAltezza& r)
{
    const std::size_t N = m.size();
    r.VarMasse.assign(N, 0);
    r.VarRigX.assign(N, 0);
    r.VarRigY.assign(N, 0);
    // A zero mass or stiffness is no base for a percentage: that level's
    // variation stays 0 and the level it is compared with judges it.
    const auto perc = [](double a, double b) { return a > 0 ? 100.0 * b / a : 0.0; };
    // Index 0 is the base, so a comparison needs at least two storeys, that is three entries.
    if (N >= 3)
        for (std::size_t i = 1; i < N; ++i) {
            // Each mass is compared with its neighbours and the larger difference counts, as a
            // share of its own mass; the first storey ignores the base. Storeys of 100, 130 and
            // 120 give 30%, 23.1% and 8.3%, so the first fails the 25% limit.
            double v;
            if (i == N - 1)
                v = std::fabs(m[i] - m[i - 1]);
            else if (i == 1)
                v = std::fabs(m[1] - m[2]);
            else
                v = std::max(std::fabs(m[i] - m[i + 1]), std::fabs(m[i] - m[i - 1]));
            r.VarMasse[i] = static_cast<float>(perc(m[i], v));
        }
    // A storey without stiffness (no drift or no shear under the action) is
    // named, and neither it nor the storey below is compared with it: a
    // variation to or from nothing is no measure of the building.
    r.SenzaRigX.assign(N, false);
    r.SenzaRigY.assign(N, false);
    for (std::size_t i = 1; i < N; ++i) {
        // A storey beyond the end of the list counts as having no stiffness, and the negated test
        // catches NaN as well.
        r.SenzaRigX[i] = !(i < kx.size() && kx[i] > 0);
        r.SenzaRigY[i] = !(i < ky.size() && ky[i] > 0);
    }
    for (std::size_t i = 1; i + 1 < N && i + 1 < kx.size() && i + 1 < ky.size(); ++i) {
        // The sign matters later: positive is a fall towards the storey above, negative a rise.
        // From 500 to 400 gives 20, and from 500 to 560 gives -12.
        if (!r.SenzaRigX[i] && !r.SenzaRigX[i + 1])
            r.VarRigX[i] = static_cast<float>(perc(kx[i], kx[i] - kx[i + 1]));
        if (!r.SenzaRigY[i] && !r.SenzaRigY[i + 1])
            r.VarRigY[i] = static_cast<float>(perc(ky[i], ky[i] - ky[i + 1]));
    }
    // The top storey has none above: it shows its change from the storey
    // below, measured as the rule measures it (on the stiffness below,
    // positive for a fall), as the masses compare the top with the storey
    // below.
    if (N >= 3) {
        const std::size_t t = N - 1;
        // This is the formula the loop applied to the storey below, so the top storey repeats that
        // figure and shares its outcome.
        if (t < kx.size() && !r.SenzaRigX[t] && !r.SenzaRigX[t - 1])
            r.VarRigX[t] = static_cast<float>(perc(kx[t - 1], kx[t - 1] - kx[t]));
        if (t < ky.size() && !r.SenzaRigY[t] && !r.SenzaRigY[t - 1])
            r.VarRigY[t] = static_cast<float>(perc(ky[t - 1], ky[t - 1] - ky[t]));
    }
    r.EsitoMasse.assign(N, true);
    r.EsitoRigX.assign(N, true);
    r.EsitoRigY.assign(N, true);
    // A stiffness may fall by 30% to the storey above and rise by 10%.
    const auto rig = [](float v) {
        // The sign picks the limit: -12 fails the 10% allowed for a rise, while 20 passes the 30%
        // allowed for a fall. A value that rounds to zero takes the second branch and passes.
        return confrS(v, 0, 2) < 0 ? confrS(std::fabs(v), 10, 2) <= 0 : confrS(std::fabs(v), 30, 2) <= 0;
    };
    bool ok = true;
    for (std::size_t i = 1; i < N; ++i) {
        r.EsitoMasse[i] = confrS(r.VarMasse[i], 25, 2) <= 0;
        r.EsitoRigX[i] = rig(r.VarRigX[i]);
        r.EsitoRigY[i] = rig(r.VarRigY[i]);
        ok = ok && r.EsitoMasse[i] && r.EsitoRigX[i] && r.EsitoRigY[i];
    }
    return ok;
}

bool ControllaVariazioneRapportoResistenze(vantor::TNormativa normativa, bool telaio, TdatiRegAltezza& r)
{
    const std::size_t n = r.ResEff.size();
    r.RappConf.assign(n, 0);
    if (n <= 2)
        return true; // one storey: nothing to compare
    const int T = static_cast<int>(n) - 1;
    // Ratio of effective to required strength, taking the larger of the two directions. It stays 0
    // when either requirement is zero, and the loop below then skips that storey. Both lists of
    // requirements must be as long as ResEff.
    std::vector<double> R(n, 0);
    for (int s = 1; s <= T; ++s) {
        const double e = std::fabs(r.ResEff[s]), x = std::fabs(r.ResRichX[s]), y = std::fabs(r.ResRichY[s]);
        if (confrS(x, 0, 2) != 0 && confrS(y, 0, 2) != 0)
            R[s] = std::max(e / y, e / x);
    }
    // The top storey of a frame of three or more storeys may differ: it is
    // left out both as a storey judged and as the neighbour of the storey
    // below it, otherwise the exception would come back through that one.
    const bool escludiUltimo = telaio && T >= 3;
    for (int s = 1; s <= T; ++s) {
        if (confrS(R[s], 0, 2) == 0)
            continue;
        // For a four-storey frame with ratios 2.0, 2.4, 2.2 and 1.0, storey 3 is compared with
        // storey 2 alone: 0.2 / 2.2 = 9.1%. Storey 1 gives 0.4 / 2.0 = 20%, which fails at a limit
        // of 20 and passes at 30.
        double v;
        if (s == T)
            v = std::fabs(R[s] - R[s - 1]);
        else if (s == 1)
            v = (escludiUltimo && T == 2) ? 0 : std::fabs(R[1] - R[2]);
        else if (escludiUltimo && s == T - 1)
            v = std::fabs(R[s] - R[s - 1]);
        else
            v = std::max(std::fabs(R[s] - R[s - 1]), std::fabs(R[s] - R[s + 1]));
        r.RappConf[static_cast<std::size_t>(s)] = static_cast<float>(v * 100.0 / R[s]);
    }
    const double lim = normativa == vantor::TNormativa::DM2018 ? 30 : 20;
    const int ultimo = T >= 3 ? T - 1 : T;
    for (int s = 1; s <= ultimo; ++s)
        if (confrS(r.RappConf[static_cast<std::size_t>(s)], lim, 2) >= 0)
            return false; // equal to the limit fails
    return true;
}

// Sides come in the order YMin, XMax, YMax, XMin, with a the level above and b the one below. A
// negative value means a is set back: XMax of 1800 over 2000 gives -200. Overhangs are positive
// and become 0 on request.
std::array<float, 4> RientriTraLivelli(const TRettangolo& a, const TRettangolo& b, bool azzeraSporgenze)
{
    std::array<float, 4> r{static_cast<float>(b.YMin - a.YMin), static_cast<float>(a.XMax - b.XMax),
                           static_cast<float>(a.YMax - b.YMax), static_cast<float>(b.XMin - a.XMin)};
    if (azzeraSporgenze)
        for (auto& v : r)
            v = std::min(v, 0.0f);
    return r;
}

bool ControllaRestringimenti(vantor::TNormativa normativa, const std::vector<TRettangolo>& ingombri, TdatiRegAltezza& r)
{
    const std::size_t n = ingombri.size();
    r.LrifX.assign(n, 0);
    r.LrifY.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        r.LrifX[i] = static_cast<float>(std::fabs(ingombri[i].DimX()));
        r.LrifY[i] = static_cast<float>(std::fabs(ingombri[i].DimY()));
    }
    // Setbacks are filled in for all levels before any is judged, since the loops below return at
    // the first failure.
    r.Rientri.assign(n, TVetSingle(4, 0));
    for (std::size_t i = 1; i < n; ++i) {
        const auto v = RientriTraLivelli(ingombri[i], ingombri[i - 1], true);
        r.Rientri[i].assign(v.begin(), v.end());
    }
    const double f = normativa == vantor::TNormativa::DM2018 ? 0.1 : 0.2;
    for (std::size_t i = 1; i < n; ++i) {
        const auto& q = r.Rientri[i];
        // The limits follow the side order of RientriTraLivelli: entries 0 and 2 are measured
        // along Y, 1 and 3 along X. Over a level 2000 wide, a setback in X may reach 200 per side
        // under DM2018 and 400 otherwise.
        const double lim[4] = {f * r.LrifY[i - 1], f * r.LrifX[i - 1], f * r.LrifY[i - 1], f * r.LrifX[i - 1]};
        const double lim0[4] = {0.3 * r.LrifY[0], 0.3 * r.LrifX[0], 0.3 * r.LrifY[0], 0.3 * r.LrifX[0]};
        for (int k = 0; k < 4; ++k)
            if (confrS(std::fabs(q[static_cast<std::size_t>(k)]), lim[k], 2) > 0)
                return false;
        for (int k = 0; k < 4; ++k)
            if (confrS(std::fabs(q[static_cast<std::size_t>(k)]), lim0[k], 2) > 0)
                return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Structural type.

double TaglioPilastroTipologia(uint8_t tipoMateriale, double A, double f, double gamma)
{
    // The two return values differ in meaning: 0 is a known material with no usable section or
    // strength, -1 a material without a rule here. The negated tests send NaN the same way.
    if (!(A > 0) || !(f > 0))
        return tipoMateriale == 0 || tipoMateriale == 2 || tipoMateriale == 3 ? 0.0 : -1.0;
    switch (tipoMateriale) {
    // The constants multiply to 0.28125, so the result is 0.28125 A f; gamma has no part in this
    // case.
    case 0: return A * 0.9 * 1.25 * f * 0.5 * 0.5;
    // Dividing by the root of 3 turns a tensile yield strength into the von Mises shear strength.
    case 2: return A * f / std::sqrt(3.0);
    case 3: return gamma > 0 ? A * f / gamma : 0.0;
    default: return -1.0;
    }
}

double TaglioPareteTipologia(double L, double t, double f)
{
    if (!(L > 0) || !(t > 0) || !(f > 0))
        return 0.0;
    // The constants multiply to 0.1125, so a wall gets 0.1125 L t f, less per unit of area than
    // the column formula gives for its case 0.
    return 0.36 * L * t * 1.25 * f * 0.5 * 0.5;
}

double TaglioPannelloXlamTipologia(int numStrati, double t0Mm, double t90Mm, double fvk, double gamma, double L)
{
    if (numStrati < 1 || !(gamma > 0) || !(fvk > 0) || !(L > 0))
        return 0.0;
    // The increase of 2.5% per layer is capped at 1.1, which four layers already reach; five would
    // give 1.125 and are held at 1.1.
    const double k = std::min(1.0 + 0.025 * numStrati, 1.1);
    const double f = fvk * k / gamma;
    // The thinner of the two layer directions governs, converted from mm to cm; a negative
    // thickness yields 0.
    return std::max(0.0, std::min(t0Mm, t90Mm)) / 10.0 * f * 2.0 / 3.0 * L;
}

namespace {

bool SenzaPianiTipo(const TdatiTipoStruCA& s)
{
    // Entry 0 is the base, so a list of one entry has no storey. The answer is true just when all
    // three lists are that short.
    return s.ResO_pil.size() <= 1 && s.ResV_pil.size() <= 1 && s.ResO_par.size() <= 1;
}

// A missing first storey reads as 0, which lets columns and walls have lists of different lengths.
double PrimoPianoTipo(const TVetDouble& v) { return v.size() > 1 ? v[1] : 0.0; }

} // namespace

// The three resistance tests read the first storey (NTC 2018 §7.4.3.1:
// the shares at the base of the building), reals compared to two decimals.
bool VerificaStrutturaPareti(const TdatiTipoStruCA& s)
{
    if (SenzaPianiTipo(s))
        return false;
    const double Op = PrimoPianoTipo(s.ResO_pil), Vp = PrimoPianoTipo(s.ResV_pil);
    const double Ow = PrimoPianoTipo(s.ResO_par), Vw = PrimoPianoTipo(s.ResV_par);
    // Walls must carry more than the columns both vertically and horizontally, and at least 65% of
    // the horizontal share: 650 against 350 is exactly enough.
    return confrS(Vp, Vw, 2) < 0 && confrS(Op, Ow, 2) < 0 && confrS(Ow, 0.65 * (Op + Ow), 2) >= 0;
}

bool VerificaStrutturaMista(TdatiTipoStruCA& s)
{
    // Def is reset before the early return, so that an earlier classification leaves no trace in
    // the record.
    s.Def = 0;
    if (SenzaPianiTipo(s))
        return false;
    const double Op = PrimoPianoTipo(s.ResO_pil), Vp = PrimoPianoTipo(s.ResV_pil);
    const double Ow = PrimoPianoTipo(s.ResO_par), Vw = PrimoPianoTipo(s.ResV_par);
    const bool mista = confrS(Vp, Vw, 2) >= 0;
    bool pareteOvunque = true;
    for (std::size_t i = 1; i < s.ResO_par.size(); ++i)
        pareteOvunque = pareteOvunque && confrS(s.ResO_par[i], 0, 2) != 0;
    // Def is 1 when columns take at most half the horizontal resistance and walls are present at
    // each storey. Op = 400 with Ow = 600 qualifies, but one storey without walls brings it back
    // to 0.
    s.Def = (mista && confrS(Op, 0.5 * (Op + Ow), 2) <= 0 && pareteOvunque) ? 1 : 0;
    return mista;
}

bool VerificaStrutturaTelaio(const TdatiTipoStruCA& s)
{
    if (SenzaPianiTipo(s))
        return false;
    const double Op = PrimoPianoTipo(s.ResO_pil), Vp = PrimoPianoTipo(s.ResV_pil);
    const double Ow = PrimoPianoTipo(s.ResO_par), Vw = PrimoPianoTipo(s.ResV_par);
    // The vertical condition is the same one that makes a structure mixed, so whatever passes here
    // also passes VerificaStrutturaMista. Op = 700 with Ow = 300 reaches 70% and passes.
    return confrS(Vp, Vw, 2) >= 0 && confrS(Op, Ow, 2) >= 0 && confrS(Op, 0.65 * (Op + Ow), 2) >= 0;
}

// Fills the mass totals in the record as well as giving the answer. The total includes level 0:
// with 10 at the base and 40 on a roof at 300, the roof lies above 200 and the ratio is 40 / 50 =
// 0.8.
bool VerificaPendoloInverso(const TDatiLivelliStruttura& d, TdatiTipoStruCA& s)
{
    const std::size_t nl = d.Massa.size();
    // Inverted pendulum: half the mass or more in the upper third of the
    // height, measured from the base. A centre exactly at two thirds is not
    // in the upper third.
    s.MassePiano = d.Massa;
    s.Mtot = s.Mup = 0;
    const double z0 = d.Quota.empty() ? 0 : d.Quota.front();
    const double H = d.Quota.empty() ? 0 : d.Quota.back() - z0;
    for (std::size_t i = 0; i < nl; ++i) {
        s.Mtot += d.Massa[i];
        // The height of the centre of mass is used where it is given, the floor level otherwise;
        // Quota must therefore cover the levels that the first list lacks.
        const double z = (i < d.QuotaCentroMasse.size() ? d.QuotaCentroMasse[i] : d.Quota[i]) - z0;
        if (confrS(z, 2.0 * H / 3.0, 2) > 0)
            s.Mup += d.Massa[i];
    }
    s.rapp_pend = s.Mtot > 0 ? static_cast<float>(s.Mup / s.Mtot) : 0.0f;
    // One storey on its base is enough: a roof carried by cantilever
    // columns is the inverted pendulum of NTC 2018 §7.4.3.1.
    bool pendolo = nl > 1 && confrS(s.rapp_pend, 0.5, 2) >= 0;
    // A one-storey steel frame whose columns are little compressed is not
    // one (NTC 2018 §7.5.2.1).
    if (pendolo && d.Normativa == vantor::TNormativa::DM2018 && nl == 2 && d.PilastriAcciaioNuContenuto == 1)
        pendolo = false;
    return pendolo;
}

// Compares the torsional radius r with the mass radius ls at each storey; one deformable storey is
// enough for the whole structure.
bool VerificaDeformabilitaTorsionale(const TDatiLivelliStruttura& d, bool usaMassePiano, TdatiTipoStruCA& s)
{
    const std::size_t nl = d.Massa.size();
    bool deformabile = false;
    // Torsional deformability per storey (level i >= 1).
    s.RigXPiano = d.RigXPiano;
    s.RigYPiano = d.RigYPiano;
    s.Jr = d.RigRot;
    s.r.assign(nl, 0);
    s.Ls.assign(nl, 0);
    s.Rapp.assign(nl, 0);
    s.Esito_Tors.assign(nl, false);
    for (std::size_t i = 1; i < nl; ++i) {
        // The larger translational stiffness gives the smaller radius, hence the more severe test.
        // Missing entries count as 0 and leave the storey unjudged.
        const double k = std::max(std::fabs(i < d.RigXPiano.size() ? d.RigXPiano[i] : 0),
                                  std::fabs(i < d.RigYPiano.size() ? d.RigYPiano[i] : 0));
        const double jr = i < d.RigRot.size() ? d.RigRot[i] : 0;
        s.r[i] = k > 0 && jr > 0 ? static_cast<float>(std::sqrt(jr / k)) : 0.0f;
        double ls = 0;
        if (usaMassePiano && i < d.MomentoPolareMassa.size() && d.Massa[i] > 0)
            ls = std::sqrt(d.MomentoPolareMassa[i] / d.Massa[i]);
        // Without a usable polar moment the radius is that of a uniform rectangle: 2000 by 1000
        // gives the root of 5000000 / 12, about 645.5.
        if (confrS(ls, 0, 2) == 0) {
            const double dx = d.Ingombro.at(i).DimX(), dy = d.Ingombro.at(i).DimY();
            ls = std::sqrt((dx * dx + dy * dy) / 12.0);
        }
        s.Ls[i] = static_cast<float>(ls);
        if (!(ls > 0) || !(s.r[i] > 0))
            continue; // no stiffness or no plan: not judged
        // The two rules differ in both form and limit. With r = 600 and ls = 645.5, DM2008 has
        // 0.93, above 0.8 and not deformable; the other branch squares it to 0.86, below 1, and
        // reports deformable.
        if (d.Normativa == vantor::TNormativa::DM2008) {
            s.Rapp[i] = static_cast<float>(s.r[i] / ls);
            s.Esito_Tors[i] = confrS(s.Rapp[i], 0.8, 2) <= 0;
        } else {
            s.Rapp[i] = static_cast<float>((double(s.r[i]) * s.r[i]) / (ls * ls));
            s.Esito_Tors[i] = confrS(s.Rapp[i], 1.0, 2) < 0;
        }
        deformabile = deformabile || s.Esito_Tors[i];
    }
    return deformabile;
}

// Runs all five tests first, so the record shows each outcome, then returns the first that holds
// in order of priority. The index in Esito is also the code returned.
uint8_t ClassificaDaResistenze(const TDatiLivelliStruttura& d, bool usaMassePiano, TdatiTipoStruCA& s)
{
    s.Esito.assign(5, false);
    s.Esito[0] = VerificaPendoloInverso(d, s);
    s.Esito[1] = VerificaDeformabilitaTorsionale(d, usaMassePiano, s);

    const bool vuoto = s.ResO_pil.size() <= 1 && s.ResV_pil.size() <= 1 && s.ResO_par.size() <= 1;
    s.Esito[2] = VerificaStrutturaPareti(s);
    s.Esito[3] = VerificaStrutturaMista(s);
    s.Esito[4] = VerificaStrutturaTelaio(s);
    // Placed after the tests so that the mass and torsion outcomes remain in the record even when
    // there are no resistances to classify.
    if (vuoto)
        return 255;
    if (s.Esito[0])
        return 0;
    if (s.Esito[1])
        return 1;
    if (s.Esito[2])
        return 2;
    // The frame comes before the mixed type because a frame also meets the mixed condition; in the
    // opposite order code 4 would never be returned.
    if (s.Esito[4])
        return 4;
    if (s.Esito[3])
        return 3;
    // Reached, for example, when walls carry most of the vertical load but just 60% of the
    // horizontal resistance: too little for a wall structure, and the other two types need columns
    // to lead vertically.
    return 255;
}

// A single column above 30% of its axial capacity, or one without area or strength, makes the
// answer false. With A = 50 and fyd = 2000, a force of 30000 is exactly 0.30 and passes. An empty
// list passes.
bool VerificaSforzoNormalizzatoPilastri(const std::vector<TPilastroAcciaioNu>& pilastri)
{
    for (const auto& p : pilastri) {
        if (!(p.A > 0) || !(p.fyd > 0))
            return false;
        if (confrS(std::fabs(p.N) / (p.A * p.fyd), 0.3, 2) > 0)
            return false;
    }
    return true;
}

// The codes are those returned by ClassificaDaResistenze, its 255 falling into the default; def
// matters just for code 3. The texts are literals, so the caller must not free them.
const char* TestoTipoStruttura(uint8_t tipo, uint8_t def)
{
    switch (tipo) {
    case 0: return "Struttura a pendolo inverso.";
    case 1: return "Struttura deformabili torsionalmente.";
    case 2: return "Struttura a pareti.";
    case 3: return def != 0 ? "Struttura mista equivalente a pareti." : "Struttura mista equivalente a telai.";
    case 4: return "Struttura a telaio.";
    default: return "Configurazione strutturale non analizzabile. Procedere con altri criteri.";
    }
}

// ---------------------------------------------------------------------------
// Imperfections and second order.

bool EsitoEffettiImperfezioni(TdatiEffImperf& d)
{
    const std::size_t n = d.Qedx.size();
    d.RisImpX.assign(n, 0);
    d.RisImpY.assign(n, 0);
    for (std::size_t i = 1; i < n; ++i) {
        // Signs are removed in the caller's record itself, from storey 1 up. The four lists must
        // have the same length, as Qedx alone sets the range.
        for (auto* v : {&d.Hedx, &d.Hedy, &d.Qedx, &d.Qedy})
            (*v)[i] = std::fabs((*v)[i]);
        if (confrS(d.Qedx[i], 0, 2) != 0)
            d.RisImpX[i] = std::round(1000.0 * d.Hedx[i] / d.Qedx[i]) / 1000.0;
        if (confrS(d.Qedy[i], 0, 2) != 0)
            d.RisImpY[i] = std::round(1000.0 * d.Hedy[i] / d.Qedy[i]) / 1000.0;
    }
    // HEd >= 0.15 QEd at every storey, in both directions; a storey without
    // vertical load has ratio 0 and fails.
    for (std::size_t i = 1; i < n; ++i)
        if (confrS(d.RisImpX[i], 0.15, 3) < 0 || confrS(d.RisImpY[i], 0.15, 3) < 0)
            return false;
    return true;
}

uint8_t ClasseTeta(TdatiTeta& d)
{
    const std::size_t n = d.P.size();
    d.TetaX.assign(n, 0);
    d.TetaY.assign(n, 0);
    if (n <= 1)
        return 0;
    double tx = 0, ty = 0;
    // The coefficient is P d / (V H), and the worst storey of each direction sets the class. P =
    // 200000, d = 2.25, V = 10000 and H = 300 give 450000 / 3000000 = 0.15, class 1.
    for (std::size_t i = 1; i < n; ++i) {
        // A storey without shear or height has no coefficient to judge
        // (under a non-linear analysis the shears are not computed).
        if (std::fabs(d.Vx[i]) > 0 && d.H[i] > 0)
            d.TetaX[i] = std::fabs(d.P[i] * d.dx[i] / (d.Vx[i] * d.H[i]));
        if (std::fabs(d.Vy[i]) > 0 && d.H[i] > 0)
            d.TetaY[i] = std::fabs(d.P[i] * d.dy[i] / (d.Vy[i] * d.H[i]));
        tx = std::max(tx, d.TetaX[i]);
        ty = std::max(ty, d.TetaY[i]);
    }
    // Both directions must stay within a limit, and a value equal to it keeps the lower class.
    // These comparisons are direct, without rounding to decimals.
    if (tx <= 0.1 && ty <= 0.1)
        return 0;
    if (tx <= 0.2 && ty <= 0.2)
        return 1;
    if (tx <= 0.3 && ty <= 0.3)
        return 2;
    return 3;
}

// Long periods return q itself; shorter ones are amplified up to 5q - 4. For q = 3 and TC = 0.5,
// T1 = 0.25 gives 1 + 2 * 2 = 5, while T1 = 0.05 would give 21 and is cut to 11. At T1 = TC both
// formulas agree on q.
double FattoreDuttilitaSpostamenti(double q, double T1, double TC)
{
    if (!(q > 1))
        return 1;
    // A missing period is treated like a long one, which also keeps the division below away from
    // zero.
    if (!(T1 > 0) || T1 >= TC)
        return q;
    return std::min(1 + (q - 1) * TC / T1, 5 * q - 4);
}

} // namespace checks
