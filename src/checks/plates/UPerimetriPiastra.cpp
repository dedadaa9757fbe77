#include "checks/plates/UVerificaPiastre.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace checks {

namespace {

using TPunto2 = std::array<double, 2>;
constexpr double PerPi = 3.14159265358979323846;


double Cross(const TPunto2& o, const TPunto2& a, const TPunto2& b)
{
    return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0]);
}

// The convex hull, counter-clockwise (monotone chain).
std::vector<TPunto2> InvolucroConvesso(std::vector<TPunto2> p)
{
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3)
        return p;
    std::vector<TPunto2> h(2 * p.size());
    std::size_t k = 0;
    for (const auto& q : p) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], q) <= 0)
            --k;
        h[k++] = q;
    }
    for (std::size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && Cross(h[k - 2], h[k - 1], p[i]) <= 0)
            --k;
        h[k++] = p[i];
    }
    h.resize(k - 1);
    return h;
}

double DistanzaPuntoSegmento(const TPunto2& p, const TPunto2& a, const TPunto2& b)
{
    const double ex = b[0] - a[0], ey = b[1] - a[1], l2 = ex * ex + ey * ey;
    double t = l2 > 0 ? ((p[0] - a[0]) * ex + (p[1] - a[1]) * ey) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p[0] - a[0] - t * ex, p[1] - a[1] - t * ey);
}

// The least distance between two polygons that do not overlap.
double DistanzaPoligoni(const std::vector<TPunto2>& a, const std::vector<TPunto2>& b)
{
    double d = 1e300;
    for (int giro = 0; giro < 2; ++giro) {
        const auto& p = giro == 0 ? a : b;
        const auto& q = giro == 0 ? b : a;
        for (const auto& v : p)
            for (std::size_t i = 0; i < q.size(); ++i)
                d = std::min(d, DistanzaPuntoSegmento(v, q[i], q[(i + 1) % q.size()]));
    }
    return d;
}

double AngoloRidotto(double t)
{
    while (t > PerPi)
        t -= 2 * PerPi;
    while (t <= -PerPi)
        t += 2 * PerPi;
    return t;
}

// One run of the perimeter: a straight piece or an arc, with its point at
// the fraction t of its length.
struct TTrattoPerimetro {
    double Lunghezza = 0;
    std::function<TPunto2(double)> Punto;
};

} // namespace

T_Pol_EV PerimetroCriticoElemento(const std::vector<std::array<double, 2>>& area, double a,
                                          const std::vector<std::array<double, 2>>& contorno,
                                          const std::vector<std::vector<std::array<double, 2>>>& fori, double ombra)
{
    T_Pol_EV r;
    const auto c = InvolucroConvesso(area);
    if (c.size() < 3 || !(a > 0))
        return r;
    // The centre of the loaded area: where the tangents to an opening start.
    double cx = 0, cy = 0;
    for (const auto& v : c) {
        cx += v[0] / static_cast<double>(c.size());
        cy += v[1] / static_cast<double>(c.size());
    }
    // The angular sector each opening near enough hides, seen from the centre.
    struct TOmbra {
        double Centro = 0, Min = 0, Max = 0;
    };
    std::vector<TOmbra> ombre;
    if (ombra > 0)
        for (const auto& f : fori) {
            if (f.size() < 3 || PuntoInContornoPiastra(f, cx, cy) || DistanzaPoligoni(c, f) > ombra)
                continue;
            double fx = 0, fy = 0;
            for (const auto& v : f) {
                fx += v[0] / static_cast<double>(f.size());
                fy += v[1] / static_cast<double>(f.size());
            }
            TOmbra o;
            o.Centro = std::atan2(fy - cy, fx - cx);
            o.Min = 1e300;
            o.Max = -1e300;
            for (const auto& v : f) {
                const double t = AngoloRidotto(std::atan2(v[1] - cy, v[0] - cx) - o.Centro);
                o.Min = std::min(o.Min, t);
                o.Max = std::max(o.Max, t);
            }
            ombre.push_back(o);
        }
    auto efficace = [&](const TPunto2& p) {
        if (contorno.size() >= 3 && !PuntoInContornoPiastra(contorno, p[0], p[1]))
            return false;
        for (const auto& f : fori)
            if (f.size() >= 3 && PuntoInContornoPiastra(f, p[0], p[1]))
                return false;
        for (const auto& o : ombre) {
            const double t = AngoloRidotto(std::atan2(p[1] - cy, p[0] - cx) - o.Centro);
            if (t >= o.Min && t <= o.Max)
                return false;
        }
        return true;
    };
    // The runs: each side moved out by a, and an arc of radius a about each
    // vertex between the two sides it joins.
    std::vector<TTrattoPerimetro> tratti;
    const std::size_t n = c.size();
    for (std::size_t i = 0; i < n; ++i) {
        const TPunto2 p = c[i], q = c[(i + 1) % n];
        const double l = std::hypot(q[0] - p[0], q[1] - p[1]);
        if (!(l > 0))
            continue;
        const double nx = (q[1] - p[1]) / l, ny = -(q[0] - p[0]) / l;
        tratti.push_back({l, [=](double t) {
                              return TPunto2{p[0] + t * (q[0] - p[0]) + a * nx, p[1] + t * (q[1] - p[1]) + a * ny};
                          }});
        const TPunto2 s = c[(i + 2) % n];
        const double ls = std::hypot(s[0] - q[0], s[1] - q[1]);
        if (!(ls > 0))
            continue;
        const double t0 = std::atan2(ny, nx), t1 = std::atan2(-(s[0] - q[0]) / ls, (s[1] - q[1]) / ls);
        double sweep = t1 - t0;
        while (sweep < 0)
            sweep += 2 * PerPi;
        tratti.push_back({a * sweep, [=](double t) {
                              const double th = t0 + t * sweep;
                              return TPunto2{q[0] + a * std::cos(th), q[1] + a * std::sin(th)};
                          }});
        // The outline: the arc in steps of at most 15 degrees, its chords
        // inside the perimeter.
        const int passi = std::max(1, static_cast<int>(std::ceil(sweep / (PerPi / 12) - 1e-9)));
        for (int j = 0; j <= passi; ++j) {
            const double th = t0 + sweep * j / passi;
            r.Pol_DpPC_CRIT.push_back({q[0] + a * std::cos(th), q[1] + a * std::sin(th)});
        }
    }
    // Each run in pieces of at most half a centimetre; where a piece's ends
    // differ, bisection finds the crossing.
    for (const auto& tr : tratti) {
        r.Lunghezza += tr.Lunghezza;
        const int pezzi = std::max(8, static_cast<int>(std::ceil(tr.Lunghezza / 0.5)));
        bool prima = efficace(tr.Punto(0));
        for (int k = 0; k < pezzi; ++k) {
            const double ta = static_cast<double>(k) / pezzi, tb = static_cast<double>(k + 1) / pezzi;
            const bool dopo = efficace(tr.Punto(tb));
            if (prima == dopo) {
                if (prima)
                    r.Lung_PCrit += (tb - ta) * tr.Lunghezza;
            } else {
                double lo = ta, hi = tb;
                for (int it = 0; it < 50; ++it) {
                    const double m = (lo + hi) / 2;
                    (efficace(tr.Punto(m)) == prima ? lo : hi) = m;
                }
                r.Lung_PCrit += (prima ? lo - ta : tb - lo) * tr.Lunghezza;
            }
            prima = dopo;
        }
    }
    return r;
}

std::vector<std::array<double, 2>> ContornoBloccoPiastra(const TDatiInput_Pia& p, std::size_t k)
{
    std::vector<TPunto2> r;
    if (k >= p.Pilastri.size())
        return r;
    const auto c = InvolucroConvesso(AreaCaricataNodo(p.Pilastri[k]));
    const double a = DistanzaZonaPilastro(p);
    if (c.size() < 3 || !(a > 0))
        return c;
    // The control perimeter's outline: its chords stay inside the zone, so
    // no bar is laid where the check saw no result of the zone.
    return PerimetroCriticoElemento(c, a, {}, {}, 0).Pol_DpPC_CRIT;
}

std::vector<std::array<double, 2>> AreaCaricataNodo(const TPilastroSuPiastra& c)
{
    if (c.Impronta.size() >= 3) {
        std::vector<TPunto2> area;
        for (const auto& q : c.Impronta)
            area.push_back({c.X + q[0], c.Y + q[1]});
        return InvolucroConvesso(area);
    }
    const double x = c.X + c.DX, y = c.Y + c.DY, hx = c.cx / 2, hy = c.cy / 2;
    return {{x - hx, y - hy}, {x + hx, y - hy}, {x + hx, y + hy}, {x - hx, y + hy}};
}

double DistanzaAreaCaricata(const std::vector<std::array<double, 2>>& area, double x, double y)
{
    const TPunto2 p{x, y};
    if (area.empty())
        return 1e300;
    if (area.size() < 3)
        return area.size() == 1 ? std::hypot(x - area[0][0], y - area[0][1]) : DistanzaPuntoSegmento(p, area[0], area[1]);
    if (PuntoInContornoPiastra(area, x, y))
        return 0;
    double d = 1e300;
    for (std::size_t i = 0; i < area.size(); ++i)
        d = std::min(d, DistanzaPuntoSegmento(p, area[i], area[(i + 1) % area.size()]));
    return d;
}

std::vector<std::array<double, 2>> ImprontaPilastroPiastra(const std::vector<std::array<double, 2>>& vertici,
                                                           bool ruotata)
{
    auto h = InvolucroConvesso(vertici);
    if (h.size() < 3)
        return {};
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300, area = 0;
    for (std::size_t i = 0; i < h.size(); ++i) {
        x0 = std::min(x0, h[i][0]);
        x1 = std::max(x1, h[i][0]);
        y0 = std::min(y0, h[i][1]);
        y1 = std::max(y1, h[i][1]);
        const auto& q = h[(i + 1) % h.size()];
        area += (h[i][0] * q[1] - q[0] * h[i][1]) / 2;
    }
    // A rectangle fills its extent.
    if (!(area < 0.999 * (x1 - x0) * (y1 - y0)))
        return {};
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    for (auto& q : h) {
        const double x = q[0] - cx, y = q[1] - cy;
        q = ruotata ? TPunto2{-y, x} : TPunto2{x, y};
    }
    return h;
}

} // namespace checks
