// Outlines and bar layouts of the check sections of the reinforcement design.
#include "platform/quarnet/Uverificheslu2_disparm.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include "platform/quarnet/Ustrutturedatislu.h"

namespace quarnet {

namespace {

// Replaces whatever polygons the section had with one solid outline and leaves its bars alone, so
// bars laid for an earlier shape stay until a bar layout function clears them.
void PoligonoUnicoDisparm(TSezioneNew& sez, const vantor::TVetPointS& v)
{
    sez.Poligoni.clear();
    TPoligonoSezione p;
    p.TipoPoligono = PoligonoPieno;
    p.Vertici = v;
    sez.Poligoni.push_back(std::move(p));
}

// diam is the nominal size and diamArea the one stored for the area; they can differ when the
// circular layout passes an equivalent diameter.
void AggiungiFerroDisparm(TSezioneNew& sez, double x, double y, uint8_t diam, float diamArea)
{
    sez.Ferri.push_back({static_cast<float>(x), static_cast<float>(y), diam, diamArea});
}

} // namespace

// Puts the middle of the bounding box at the origin, which is not the centroid for a tee. Vertices
// run counter-clockwise, and a false return leaves sez untouched. The size tests are negated
// comparisons so that NaN is refused as well.
bool DisponiVerticiSezioneGen(char forma, float b, float h, float raggio, float sbSupSx, float sbSupDx,
                              float sbInfSx, float sbInfDx, float hSup, float hMed, float hInf, TSezioneNew& sez)
{
    vantor::TVetPointS v;
    switch (FormaSezione(forma)) {
    case TFormaSezione::Rettangolare: {
        if (!(b > 0 && h > 0))
            return false;
        v = {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}};
        break;
    }
    case TFormaSezione::Circolare:
        if (!(raggio > 0))
            return false;
        DisponiVertPilCirc(2 * raggio, LatiPoligonoCircolare, sez);
        return true;
    case TFormaSezione::aT:
    case TFormaSezione::Fondazione: {
        // Built as a tee with the flange on top, then turned half a turn for
        // 'F'; the turn carries the left overhang to the right, so an 'F' is
        // built with its two overhangs swapped and keeps each on its side.
        if (FormaSezione(forma) == TFormaSezione::Fondazione)
            std::swap(sbSupSx, sbSupDx);
        // A tee uses only hSup and hMed; hInf is ignored. For an 'F' with b = 30, left overhang 20
        // and right 10, the swap puts the web at x from -20 to 10, and the turn brings it to -10
        // to 20, leaving 20 on the left again.
        const float H = hSup + hMed, W = sbSupSx + b + sbSupDx;
        if (!(b > 0 && H > 0))
            return false;
        const float x0 = -W / 2, y0 = -H / 2;
        v = {{x0 + sbSupSx, y0},           {x0 + sbSupSx + b, y0},  {x0 + sbSupSx + b, y0 + hMed},
             {x0 + W, y0 + hMed},          {x0 + W, y0 + H},        {x0, y0 + H},
             {x0, y0 + hMed},              {x0 + sbSupSx, y0 + hMed}};
        if (FormaSezione(forma) == TFormaSezione::Fondazione) {
            // Half a turn about the middle of the bounding box.
            for (auto& p : v) {
                p.X = -p.X;
                p.Y = -p.Y;
            }
        }
        break;
    }
    case TFormaSezione::DoppioT: {
        const float H = hSup + hMed + hInf;
        // The box takes the wider overhang on each side, so xw, the web's left edge, depends on
        // the flange reaching furthest left.
        const float sx = std::max(sbSupSx, sbInfSx), W = sx + b + std::max(sbSupDx, sbInfDx);
        if (!(b > 0 && H > 0))
            return false;
        const float xw = -W / 2 + sx, y0 = -H / 2;
        v = {{xw - sbInfSx, y0},
             {xw + b + sbInfDx, y0},
             {xw + b + sbInfDx, y0 + hInf},
             {xw + b, y0 + hInf},
             {xw + b, y0 + hInf + hMed},
             {xw + b + sbSupDx, y0 + hInf + hMed},
             {xw + b + sbSupDx, y0 + H},
             {xw - sbSupSx, y0 + H},
             {xw - sbSupSx, y0 + hInf + hMed},
             {xw, y0 + hInf + hMed},
             {xw, y0 + hInf},
             {xw - sbInfSx, y0 + hInf}};
        break;
    }
    case TFormaSezione::aCroce: {
        const float H = hSup + hMed + hInf, W = sbSupSx + b + sbSupDx;
        if (!(b > 0 && H > 0))
            return false;
        const float xw = -W / 2 + sbSupSx, y0 = -H / 2, ya = y0 + hInf, yb = ya + hMed;
        v = {{xw, y0},         {xw + b, y0},           {xw + b, ya}, {xw + b + sbSupDx, ya},
             {xw + b + sbSupDx, yb}, {xw + b, yb},     {xw + b, y0 + H}, {xw, y0 + H},
             {xw, yb},         {xw - sbSupSx, yb},     {xw - sbSupSx, ya}, {xw, ya}};
        break;
    }
    default:
        return false;
    }
    PoligonoUnicoDisparm(sez, v);
    return true;
}

void DisponiVertPilCirc(float diametro, int nLati, TSezioneNew& sez)
{
    vantor::TVetPointS v;
    const double r = diametro / 2.0;
    for (int i = 0; i < nLati; ++i) {
        const double t = 2.0 * std::numbers::pi * i / nLati;
        v.push_back({static_cast<float>(r * std::cos(t)), static_cast<float>(r * std::sin(t))});
    }
    PoligonoUnicoDisparm(sez, v);
}

// Lays n bars on a circle z inside the edge, counter-clockwise from the topmost. Returns 0, or 1
// for a count outside 1 to 1500, or 2 when z leaves no radius; the old bars are cleared first, so
// a refusal leaves the section without bars.
uint8_t DisponiArmPilCirc(float diamEquivalente, uint8_t diam, float diametro, float z, int n, TSezioneNew& sez)
{
    sez.Ferri.clear();
    if (n < 1 || n > MaxFerriSezione - 1)
        return 1;
    const double R = diametro / 2.0 - z;
    if (!(R > 0))
        return 2;
    for (int i = 0; i < n; ++i) {
        const double t = std::numbers::pi / 2 + 2.0 * std::numbers::pi * i / n;
        AggiungiFerroDisparm(sez, R * std::cos(t), R * std::sin(t), diam, diamEquivalente);
    }
    return 0;
}

// Bars go at the four corners, then nLato1 on each horizontal face and nLato2 on each vertical
// one, in total 4 + 2 nLato1 + 2 nLato2. Returns the steel area in cm².
float DisponiArmPilRett(float b, float h, float z, uint8_t diamSpigoli, int nLato1, uint8_t diamLato1, int nLato2,
                        uint8_t diamLato2, TSezioneNew& sez)
{
    sez.Ferri.clear();
    const double xa = b / 2.0 - z, ya = h / 2.0 - z;
    double area = 0;
    auto aggiungi = [&](double x, double y, uint8_t d) {
        AggiungiFerroDisparm(sez, x, y, d, d);
        // Dividing a diameter in mm by 20 gives the radius in cm: a 16 mm bar has 0.8 cm and adds
        // 2.01 cm².
        area += std::numbers::pi * (d / 20.0) * (d / 20.0);
    };
    for (double y : {-ya, ya})
        for (double x : {-xa, xa})
            aggiungi(x, y, diamSpigoli);
    for (int i = 1; i <= nLato1; ++i) {
        const double x = -xa + 2.0 * xa * i / (nLato1 + 1);
        aggiungi(x, -ya, diamLato1);
        aggiungi(x, ya, diamLato1);
    }
    for (int i = 1; i <= nLato2; ++i) {
        const double y = -ya + 2.0 * ya * i / (nLato2 + 1);
        aggiungi(-xa, y, diamLato2);
        aggiungi(xa, y, diamLato2);
    }
    return static_cast<float>(area);
}

// Moves the outline inward by z to get the line of the bar axes. It reads the first polygon only
// and accepts only sides parallel to the axes, so a circle is refused. On success assi is
// counter-clockwise, which TrattiAssiBarrePil relies on to tell re-entrant corners; on failure it
// is empty.
bool PoligonoAssiBarrePil(const TSezioneNew& sez, float z, vantor::TVetPointS& assi)
{
    assi.clear();
    if (sez.Poligoni.empty() || !(z > 0))
        return false;
    // The outline without repeated vertices (a zero overhang leaves two)
    // and without vertices in the middle of a straight edge.
    std::vector<vantor::TPointS> v;
    for (const auto& p : sez.Poligoni[0].Vertici)
        if (v.empty() || std::fabs(p.X - v.back().X) > 1e-4f || std::fabs(p.Y - v.back().Y) > 1e-4f)
            v.push_back(p);
    while (v.size() > 1 && std::fabs(v.front().X - v.back().X) <= 1e-4f && std::fabs(v.front().Y - v.back().Y) <= 1e-4f)
        v.pop_back();
    // Removing a vertex changes the neighbours of those beside it, so the scan restarts after each
    // erase and stops once a pass removes nothing.
    for (bool tolto = true; tolto && v.size() >= 3;) {
        tolto = false;
        for (std::size_t i = 0; i < v.size(); ++i) {
            const auto& a = v[(i + v.size() - 1) % v.size()];
            const auto& b = v[i];
            const auto& c = v[(i + 1) % v.size()];
            const double cr = double(b.X - a.X) * (c.Y - b.Y) - double(b.Y - a.Y) * (c.X - b.X);
            if (std::fabs(cr) <= 1e-6) {
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                tolto = true;
                break;
            }
        }
    }
    const std::size_t n = v.size();
    if (n < 4)
        return false;
    double area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = v[i];
        const auto& b = v[(i + 1) % n];
        area += double(a.X) * b.Y - double(b.X) * a.Y;
        if (std::fabs(a.X - b.X) > 1e-4f && std::fabs(a.Y - b.Y) > 1e-4f)
            return false;
    }
    // The sign of the sum gives the winding; the normals below point inward only for a
    // counter-clockwise ring.
    if (area < 0)
        std::reverse(v.begin(), v.end());
    // Inward normal of edge i (from v[i] to v[i+1]) of a counter-clockwise
    // polygon: the edge direction turned a quarter left.
    auto normale = [&](std::size_t i, double& nx, double& ny) {
        const auto& a = v[i];
        const auto& b = v[(i + 1) % n];
        const double l = std::hypot(double(b.X - a.X), double(b.Y - a.Y));
        nx = -(b.Y - a.Y) / l;
        ny = (b.X - a.X) / l;
    };
    vantor::TVetPointS w(n);
    // For a lower left corner (-15, -25) and z = 4 the two normals are (1, 0) and (0, 1), giving
    // (-11, -21). At a re-entrant corner the same sum moves the point into the concrete.
    for (std::size_t i = 0; i < n; ++i) {
        double nx0, ny0, nx1, ny1;
        normale((i + n - 1) % n, nx0, ny0);
        normale(i, nx1, ny1);
        // Two perpendicular edges: the corner moves by z along both normals.
        w[i] = {static_cast<float>(v[i].X + z * (nx0 + nx1)), static_cast<float>(v[i].Y + z * (ny0 + ny1))};
    }
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        // A side between two outward corners loses 2z: a flange tip 10 long with z = 6 would end
        // at -2, that is reversed, and the negative dot product refuses it.
        const double dx = double(v[j].X) - v[i].X, dy = double(v[j].Y) - v[i].Y;
        const double ex = double(w[j].X) - w[i].X, ey = double(w[j].Y) - w[i].Y;
        // The moved edge must keep its sense and some length.
        if (dx * ex + dy * ey <= 1e-6 || std::hypot(ex, ey) < 1e-3)
            return false;
    }
    assi = std::move(w);
    return true;
}

// Splits the sides into runs between corner bars, in ring order, each starting where the previous
// one ends. Take a tee with a web 30 wide and 45 high, overhangs of 20, a flange 15 deep and z =
// 4: its two re-entrant corners send rays up to the top side and cut it into 20, 22 and 20, so 8
// sides give 10 runs.
std::vector<std::pair<vantor::TPointS, vantor::TPointS>> TrattiAssiBarrePil(const vantor::TVetPointS& assi)
{
    const std::size_t n = assi.size();
    std::vector<std::vector<double>> tagli(n); // parameters in (0, 1) along each edge
    auto cross = [](double ax, double ay, double bx, double by) { return ax * by - ay * bx; };
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = assi[(i + n - 1) % n];
        const auto& v = assi[i];
        const auto& b = assi[(i + 1) % n];
        // A re-entrant corner of the counter-clockwise polygon turns right.
        if (cross(v.X - a.X, v.Y - a.Y, b.X - v.X, b.Y - v.Y) >= 0)
            continue;
        // Each of its two edges, carried on past the corner, is an edge of the
        // tie of an arm: it runs into the concrete up to the far face, where
        // that tie turns and a bar must hold the bend.
        for (const auto& dir : {vantor::TPointS{v.X - a.X, v.Y - a.Y}, vantor::TPointS{v.X - b.X, v.Y - b.Y}}) {
            const double l = std::hypot(double(dir.X), double(dir.Y));
            const double dx = dir.X / l, dy = dir.Y / l;
            double tMin = 1e30, sMin = 0;
            std::size_t jMin = n;
            for (std::size_t j = 0; j < n; ++j) {
                const auto& p = assi[j];
                const auto& q = assi[(j + 1) % n];
                const double ex = double(q.X) - p.X, ey = double(q.Y) - p.Y;
                const double den = cross(dx, dy, ex, ey);
                if (std::fabs(den) < 1e-9)
                    continue;
                const double wx = double(p.X) - v.X, wy = double(p.Y) - v.Y;
                const double t = cross(wx, wy, ex, ey) / den; // along the ray
                const double s = cross(wx, wy, dx, dy) / den; // along the edge
                // The ray runs along one side of its own corner, skipped as parallel, and meets
                // the other at t = 0, which the lower bound on t excludes. The nearest remaining
                // hit is the far face.
                if (t > 1e-4 && s >= -1e-9 && s <= 1 + 1e-9 && t < tMin)
                    tMin = t, sMin = s, jMin = j;
            }
            if (jMin == n)
                continue;
            const auto& p = assi[jMin];
            const auto& q = assi[(jMin + 1) % n];
            const double le = std::hypot(double(q.X) - p.X, double(q.Y) - p.Y);
            // A bend on a corner already has its bar.
            if (sMin * le > 1e-3 && (1 - sMin) * le > 1e-3)
                tagli[jMin].push_back(sMin);
        }
    }
    std::vector<std::pair<vantor::TPointS, vantor::TPointS>> tratti;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = assi[i];
        const auto& b = assi[(i + 1) % n];
        auto& t = tagli[i];
        std::sort(t.begin(), t.end());
        const double le = std::hypot(double(b.X) - a.X, double(b.Y) - a.Y);
        vantor::TPointS da = a;
        double sDa = 0;
        for (double s : t) {
            // Cuts within 1e-3 of the previous one are merged, otherwise two corner bars would
            // share one place.
            if ((s - sDa) * le <= 1e-3)
                continue;
            const vantor::TPointS p{static_cast<float>(a.X + (b.X - a.X) * s), static_cast<float>(a.Y + (b.Y - a.Y) * s)};
            tratti.push_back({da, p});
            da = p;
            sDa = s;
        }
        tratti.push_back({da, b});
    }
    return tratti;
}

// Finds the ties as the largest rectangles of concrete on the grid of the polygon's coordinates.
// The tee described at TrattiAssiBarrePil has columns at -31, -11, 11, 31 and rows at -26, 19, 26;
// it gives a web tie 22 by 52, running through the flange, and a flange tie 62 by 7. The early
// return for few points also keeps size() - 1 from wrapping on an empty grid.
std::vector<std::array<vantor::TPointS, 4>> StaffeBracciAssiBarrePil(const vantor::TVetPointS& assi)
{
    std::vector<std::array<vantor::TPointS, 4>> staffe;
    const std::size_t n = assi.size();
    if (n < 4)
        return staffe;
    // The grid of the polygon's own abscissae and ordinates: every side of
    // an arm's tie lies on one of them.
    auto griglia = [&](bool x) {
        std::vector<double> g;
        for (const auto& p : assi)
            g.push_back(x ? p.X : p.Y);
        std::sort(g.begin(), g.end());
        std::vector<double> u;
        for (double v : g)
            if (u.empty() || v - u.back() > 1e-3)
                u.push_back(v);
        return u;
    };
    const auto xs = griglia(true), ys = griglia(false);
    const std::size_t nx = xs.size() - 1, ny = ys.size() - 1;
    // Which cells of the grid are concrete (their middle inside the polygon),
    // counted from the lower-left for the sums over a rectangle.
    auto dentro = [&](double px, double py) {
        bool in = false;
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const auto& a = assi[i];
            const auto& b = assi[j];
            // Using > for both ends counts a shared vertex once and skips horizontal sides, so the
            // division by b.Y - a.Y does not meet zero.
            if ((a.Y > py) != (b.Y > py) && px < (double(b.X) - a.X) * (py - a.Y) / (double(b.Y) - a.Y) + a.X)
                in = !in;
        }
        return in;
    };
    std::vector<std::vector<int>> somma(nx + 1, std::vector<int>(ny + 1, 0));
    for (std::size_t i = 0; i < nx; ++i)
        for (std::size_t j = 0; j < ny; ++j)
            somma[i + 1][j + 1] = somma[i][j + 1] + somma[i + 1][j] - somma[i][j] +
                                  (dentro((xs[i] + xs[i + 1]) / 2, (ys[j] + ys[j + 1]) / 2) ? 1 : 0);
    // The cells i0..i1-1 by j0..j1-1 all concrete.
    auto pieno = [&](std::size_t i0, std::size_t i1, std::size_t j0, std::size_t j1) {
        const int c = somma[i1][j1] - somma[i0][j1] - somma[i1][j0] + somma[i0][j0];
        return c == static_cast<int>((i1 - i0) * (j1 - j0));
    };
    // Tries every rectangle of whole cells. Testing a push by a single row or column is enough,
    // since any larger full rectangle around this one would contain that step.
    for (std::size_t j0 = 0; j0 < ny; ++j0)
        for (std::size_t i0 = 0; i0 < nx; ++i0)
            for (std::size_t i1 = i0 + 1; i1 <= nx; ++i1)
                for (std::size_t j1 = j0 + 1; j1 <= ny; ++j1) {
                    if (!pieno(i0, i1, j0, j1))
                        continue;
                    // Only a rectangle that no side can push further out.
                    if ((i0 > 0 && pieno(i0 - 1, i1, j0, j1)) || (i1 < nx && pieno(i0, i1 + 1, j0, j1)) ||
                        (j0 > 0 && pieno(i0, i1, j0 - 1, j1)) || (j1 < ny && pieno(i0, i1, j0, j1 + 1)))
                        continue;
                    const auto x0 = static_cast<float>(xs[i0]), x1 = static_cast<float>(xs[i1]);
                    const auto y0 = static_cast<float>(ys[j0]), y1 = static_cast<float>(ys[j1]);
                    staffe.push_back({vantor::TPointS{x0, y0}, vantor::TPointS{x1, y0}, vantor::TPointS{x1, y1},
                                      vantor::TPointS{x0, y1}});
                }
    return staffe;
}

// Measures runs between corner bars rather than whole sides, because intermediate bars are spaced
// within a run. The same tee gives lato1 = 22, although its top side is 62 long, and lato2 = 45.
void LatiMassimiAssiBarrePil(const vantor::TVetPointS& assi, float& lato1, float& lato2)
{
    lato1 = lato2 = 0;
    for (const auto& [a, b] : TrattiAssiBarrePil(assi)) {
        if (std::fabs(a.Y - b.Y) <= 1e-4f)
            lato1 = std::max(lato1, std::fabs(b.X - a.X));
        else
            lato2 = std::max(lato2, std::fabs(b.Y - a.Y));
    }
}

// n is the number of intermediate bars on the longest run; a shorter run gets the fewest that keep
// its spacing within the same gap. With lMax = 45 and n = 2 the gap is 15: a run of 20 gets 1 bar,
// 7 gets none, 45 gets 2. The small subtraction stops rounding from adding a bar when the ratio is
// whole.
int BarreLatoAssiPil(float l, float lMax, int n)
{
    if (!(l > 0) || !(lMax > 0) || n <= 0)
        return 0;
    const double baia = double(lMax) / (n + 1);
    return std::max(0, static_cast<int>(std::ceil(l / baia - 1e-6)) - 1);
}

// Needs the outline already placed in sez. Returns the steel area in cm², or -1 when no line of
// bar axes can be derived, in which case the section is left without bars.
float DisponiArmPilPoligonale(float z, uint8_t diamSpigoli, int nLato1, uint8_t diamLato1, int nLato2,
                              uint8_t diamLato2, TSezioneNew& sez)
{
    sez.Ferri.clear();
    vantor::TVetPointS assi;
    if (!PoligonoAssiBarrePil(sez, z, assi))
        return -1;
    float l1 = 0, l2 = 0;
    LatiMassimiAssiBarrePil(assi, l1, l2);
    double area = 0;
    auto aggiungi = [&](double x, double y, uint8_t d) {
        AggiungiFerroDisparm(sez, x, y, d, d);
        area += std::numbers::pi * (d / 20.0) * (d / 20.0);
    };
    // Only the start of a run gets a corner bar, because its end is the start of the next; adding
    // both would double every corner.
    for (const auto& [a, b] : TrattiAssiBarrePil(assi)) {
        aggiungi(a.X, a.Y, diamSpigoli);
        const bool orizzontale = std::fabs(a.Y - b.Y) <= 1e-4f;
        const float l = orizzontale ? std::fabs(b.X - a.X) : std::fabs(b.Y - a.Y);
        const int k = orizzontale ? BarreLatoAssiPil(l, l1, nLato1) : BarreLatoAssiPil(l, l2, nLato2);
        for (int j = 1; j <= k; ++j) {
            const double t = double(j) / (k + 1);
            aggiungi(a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t, orizzontale ? diamLato1 : diamLato2);
        }
    }
    return static_cast<float>(area);
}

// lato1 and lato2 are totals over all runs, while nLato1 and nLato2 refer to the longest one. The
// same tee with nLato1 = 1 and nLato2 = 2 has 10 corner bars, 6 on horizontal runs and 4 on the
// web sides, its flange tips of 7 taking none. A change to the spacing has to reach both
// functions, or the count departs from the bars laid.
void ContaBarrePilPoligonale(const vantor::TVetPointS& assi, int nLato1, int nLato2, int& spigoli, int& lato1,
                             int& lato2)
{
    // Counted over the same runs DisponiArmPilPoligonale lays on: a bend of
    // an arm's tie holds a corner bar as a corner of the polygon does.
    float l1 = 0, l2 = 0;
    LatiMassimiAssiBarrePil(assi, l1, l2);
    const auto tratti = TrattiAssiBarrePil(assi);
    spigoli = static_cast<int>(tratti.size());
    lato1 = lato2 = 0;
    for (const auto& [a, b] : tratti) {
        if (std::fabs(a.Y - b.Y) <= 1e-4f)
            lato1 += BarreLatoAssiPil(std::fabs(b.X - a.X), l1, nLato1);
        else
            lato2 += BarreLatoAssiPil(std::fabs(b.Y - a.Y), l2, nLato2);
    }
}

} // namespace quarnet
