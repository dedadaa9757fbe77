/*
 * Supplies the tolerance rule, guarded elementary functions and plane geometry on points, segments
 * and lists. Comparisons by decimals and the on-segment tests of the intersections take their
 * tolerance from one function, so equality and incidence share the same scale. Most float
 * overloads compute in double and narrow only on output, which limits the loss to one rounding.
 * Angles follow two conventions: radians counter-clockwise from the x axis, and degrees counted
 * the opposite way in Rotaz. Functions keep no state between calls apart from a constant table,
 * and several raise EInvalidOp or ERangeError on input without a defined result.
 */
#include "platform/vantor/Matematica.h"

#include <algorithm>
#include <array>

namespace vantor::Matematica {

// Half a unit of the n-th decimal: n = 2 gives 0.005, n = 0 gives 0.5, and a negative n is
// coarser, n = -1 giving 5.
double TolleranzaDecimali(int n)
{
    // Every comparison of the program passes here: the common digit counts
    // come from a table made with the same pow, so the tolerance keeps its
    // bits and the call costs no pow.
    constexpr int kMin = -20, kMax = 20;
    static const auto tabella = [] {
        std::array<double, kMax - kMin + 1> t{};
        for (int k = kMin; k <= kMax; ++k) t[static_cast<std::size_t>(k - kMin)] = 0.5 * std::pow(10.0, -k);
        return t;
    }();
    // Digit counts outside the table are still valid and are computed directly with the same
    // formula.
    if (n >= kMin && n <= kMax) return tabella[static_cast<std::size_t>(n - kMin)];
    return 0.5 * std::pow(10.0, -n);
}

// Three-way comparison: 0 when equal within n decimals, otherwise the sign of a - b. The test is
// strict, so a difference equal to the tolerance counts as different: with n = 0, 2.25 equals 2
// but 2.5 is greater than 2. Equality of this kind is not transitive, so it does not give a strict
// ordering for a sort.
int confrS(double a, double b, int n)
{
    const double d = a - b;
    if (std::fabs(d) < TolleranzaDecimali(n))
        return 0;
    return d > 0 ? 1 : -1;
}

bool SameValue(double a, double b, double eps)
{
    // An eps of exactly 0 asks for a default: 1e-12 of the smaller magnitude, never below 1e-12.
    // For values near 1e6 it becomes about 1e-6, while near zero the absolute floor takes over.
    if (eps == 0.0)
        eps = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
    if (a > b)
        return a - b <= eps;
    return b - a <= eps;
}

bool IsZero(double a, double eps)
{
    if (eps == 0.0)
        eps = 1e-12;
    return std::fabs(a) <= eps;
}

} // namespace vantor::Matematica

// ---------------------------------------------------------------------------
// Plane geometry.

#include <numeric>
#include <string>

#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"

namespace vantor::Matematica {

double ArcSin(double x)
{
    // The condition is written as a negated range so that NaN, which fails every comparison, also
    // raises. Rewriting it as x < -1 || x > 1 would let NaN through. The functions below use the
    // same form.
    if (!(x >= -1.0 && x <= 1.0))
        throw EInvalidOp("arcoseno di " + std::to_string(x));
    return std::asin(x);
}

double ArcCos(double x)
{
    if (!(x >= -1.0 && x <= 1.0))
        throw EInvalidOp("arcocoseno di " + std::to_string(x));
    return std::acos(x);
}

double RadiceQ(double x)
{
    if (!(x >= 0.0))
        throw EInvalidOp("radice quadrata di " + std::to_string(x));
    return std::sqrt(x);
}

double Logaritmo(double x)
{
    if (!(x > 0.0))
        throw EInvalidOp("logaritmo di " + std::to_string(x));
    return std::log(x);
}

double ArcTan2(double y, double x)
{
    // The null vector has no direction, so it raises here, whereas RotazRad returns 0 for
    // coincident points.
    if ((x == 0.0 && y == 0.0) || std::isnan(x) || std::isnan(y))
        throw EInvalidOp("angolo di un vettore nullo");
    return std::atan2(y, x);
}

void Distanza(double x1, double y1, double x2, double y2, float& D)
{
    D = static_cast<float>(std::hypot(x2 - x1, y2 - y1));
}

void Distanza(double x1, double y1, double x2, double y2, double& D)
{
    D = std::hypot(x2 - x1, y2 - y1);
}

void Distanza(const TPointS& P1, const TPointS& P2, float& D)
{
    Distanza(P1.X, P1.Y, P2.X, P2.Y, D);
}

float Distanza(const TPointS& P1, const TPointS& P2)
{
    // Widening one operand to double before subtracting avoids a rounding in float when the
    // coordinates are large and close together.
    return static_cast<float>(std::hypot(double(P2.X) - P1.X, double(P2.Y) - P1.Y));
}

double Distanza(const TPointD& P1, const TPointD& P2)
{
    return std::hypot(P2.X - P1.X, P2.Y - P1.Y);
}

void Polar(double x0, double y0, double Ang, double D, double& X, double& Y)
{
    X = x0 + D * std::cos(Ang);
    Y = y0 + D * std::sin(Ang);
}

void Polar(double x0, double y0, double Ang, double D, float& X, float& Y)
{
    double x, y;
    Polar(x0, y0, Ang, D, x, y);
    X = static_cast<float>(x);
    Y = static_cast<float>(y);
}

void Polar(const TPointS& P, double Ang, double D, TPointS& Q)
{
    Polar(P.X, P.Y, Ang, D, Q.X, Q.Y);
}

// Direction from the first point to the second, counter-clockwise from the x axis, in [0, 2 pi).
// Coincident points give 0, so a caller that must tell them from a horizontal direction has to
// test them first.
double RotazRad(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    if (dx == 0.0 && dy == 0.0)
        return 0.0;
    double a = std::atan2(dy, dx);
    if (a < 0.0)
        a += 2.0 * PiGreco;
    // A tiny negative angle such as -1e-20 plus 2 pi rounds to 2 pi itself; it is folded to 0 to
    // keep the upper end excluded.
    if (a >= 2.0 * PiGreco)
        a = 0.0;
    return a;
}

double RotazRad(const TPointS& P1, const TPointS& P2)
{
    return RotazRad(P1.X, P1.Y, P2.X, P2.Y);
}

// Direction in degrees counted clockwise, in (0, 360]: straight up is 90 counter-clockwise and
// gives 270. The x direction and coincident points give 360, not 0, so results must be reduced
// before being compared with angles in [0, 360).
double Rotaz(double x1, double y1, double x2, double y2)
{
    double dir = RadToDeg(RotazRad(x1, y1, x2, y2));
    if (dir >= 360.0)
        dir = 0.0;
    return 360.0 - dir;
}

double Rotaz(const TPointS& P1, const TPointS& P2)
{
    return Rotaz(P1.X, P1.Y, P2.X, P2.Y);
}

double RiportaAngoloIn360(double gradi)
{
    if (!std::isfinite(gradi))
        throw EInvalidOp("angolo non finito");
    // fmod keeps the sign of its argument, hence the added turn: -30 becomes 330. A negative
    // remainder too small to register rounds up to 360 and is then set to 0.
    double r = std::fmod(gradi, 360.0);
    if (r < 0.0)
        r += 360.0;
    if (r >= 360.0)
        r = 0.0;
    return r;
}

// Parallel segment at distance D, to the left of the walk from point 1 to point 2 for positive D
// and to the right for negative D. From (0,0)-(10,0) with D = 2 the offset is (0, 2), giving
// (0,2)-(10,2). A zero-length segment has no normal and is copied unmoved.
void EqDist(float x1, float y1, float x2, float y2, double D,
            float& X1, float& Y1, float& X2, float& Y2)
{
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    const double l = std::hypot(dx, dy);
    double ox = 0.0, oy = 0.0;
    if (l > 0.0) {
        ox = -dy / l * D;
        oy = dx / l * D;
    }
    // Read every input before writing: the outputs may alias them.
    const float a = static_cast<float>(x1 + ox), b = static_cast<float>(y1 + oy);
    const float c = static_cast<float>(x2 + ox), d = static_cast<float>(y2 + oy);
    X1 = a;
    Y1 = b;
    X2 = c;
    Y2 = d;
}

void EqDist(const TPointS& P1, const TPointS& P2, double D, TPointS& Q1, TPointS& Q2)
{
    EqDist(P1.X, P1.Y, P2.X, P2.Y, D, Q1.X, Q1.Y, Q2.X, Q2.Y);
}

namespace {

// Whether the point at parameter t of a segment of length l lies on it, with
// the tolerance of n decimals measured along the segment.
bool SulSegmento(double t, double l, int n)
{
    const double tol = TolleranzaDecimali(n);
    const double s = t * l;
    return s >= -tol && s <= l + tol;
}

} // namespace

// Crossing of the lines through two segments, with Codice telling where it falls: 0 outside both,
// 1 on the first only, 2 on the second only, 3 on both, 4 parallel or a segment of zero length, 5
// on the same line. X and Y are written only for codes 0 to 3. Opz1 and Opz2 are the decimals of
// the end tolerance on the first and second segment.
void IntersSeg(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
               double y4, double& X, double& Y, int& Codice, int Opz1, int Opz2)
{
    const double ax = x2 - x1, ay = y2 - y1;
    const double bx = x4 - x3, by = y4 - y3;
    const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    if (la == 0.0 || lb == 0.0) {
        Codice = 4;
        return;
    }
    // The cross product equals la * lb * sine of the angle, so scaling the threshold by both
    // lengths makes the parallel test independent of segment size.
    const double den = ax * by - ay * bx;
    // Parallel when the sine of the angle between the lines is below what
    // Single coordinates can resolve.
    if (std::fabs(den) <= 1e-9 * la * lb) {
        // Distance of the third point from the first line. The larger digit count gives the
        // tighter of the two tolerances for calling the lines coincident.
        const double d = std::fabs(ax * (y3 - y1) - ay * (x3 - x1)) / la;
        Codice = d < TolleranzaDecimali(std::max(Opz1, Opz2)) ? 5 : 4;
        return;
    }
    const double cx = x3 - x1, cy = y3 - y1;
    // From P1 + t a = P3 + u b, crossing with b isolates t and crossing with a isolates u. For
    // (0,0)-(10,0) and (4,-1)-(4,3), den is 40, t = 16/40 = 0.4 and u = 10/40 = 0.25: the point is
    // (4,0) and the code 3.
    const double t = (cx * by - cy * bx) / den;
    const double u = (cx * ay - cy * ax) / den;
    X = x1 + t * ax;
    Y = y1 + t * ay;
    Codice = (SulSegmento(t, la, Opz1) ? 1 : 0) + (SulSegmento(u, lb, Opz2) ? 2 : 0);
}

void IntersSeg(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
               float& X, float& Y, int& Codice, int Opz1, int Opz2)
{
    double x = X, y = Y;
    IntersSeg(double(x1), double(y1), double(x2), double(y2), double(x3), double(y3),
              double(x4), double(y4), x, y, Codice, Opz1, Opz2);
    // Codes 4 and 5 have no single crossing, so the caller's X and Y keep their previous values.
    if (Codice < 4) {
        X = static_cast<float>(x);
        Y = static_cast<float>(y);
    }
}

void Inters(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
            float& X, float& Y, int& Codice, int Modo)
{
    IntersSeg(x1, y1, x2, y2, x3, y3, x4, y4, X, Y, Codice, Modo, Modo);
}

// Signed distance from the infinite line: positive to the left of the walk from point 1 to point
// 2, negative to the right. For (0,0)-(10,0) the point (3,2) gives 2. When the two points coincide
// the result is the plain distance, without a side.
double DistPuntoRetta(double x1, double y1, double x2, double y2, double px, double py)
{
    const double dx = x2 - x1, dy = y2 - y1;
    const double l = std::hypot(dx, dy);
    if (l == 0.0)
        return std::hypot(px - x1, py - y1);
    return (dx * (py - y1) - dy * (px - x1)) / l;
}

// Foot of the perpendicular from (px, py) on the infinite line. The parameter t is not clamped, so
// the foot may fall beyond either end; a zero-length segment returns its first point.
void IntortD(double x1, double y1, double x2, double y2, double px, double py, double& X, double& Y)
{
    const double dx = x2 - x1, dy = y2 - y1;
    const double l2 = dx * dx + dy * dy;
    if (l2 == 0.0) {
        X = x1;
        Y = y1;
        return;
    }
    const double t = ((px - x1) * dx + (py - y1) * dy) / l2;
    X = x1 + t * dx;
    Y = y1 + t * dy;
}

void Intort(float x1, float y1, float x2, float y2, float px, float py, float& X, float& Y)
{
    double x, y;
    IntortD(x1, y1, x2, y2, px, py, x, y);
    X = static_cast<float>(x);
    Y = static_cast<float>(y);
}

void EliminaPuntiRipetuti(TVetPointS& Pts, double Tol)
{
    if (Pts.empty())
        return;
    std::size_t k = 0;
    // Each point is compared with the last one kept, so only neighbours in the list are merged; a
    // last point equal to the first stays. With Tol 1 and x at 0, 0.6, 1.2, the second is dropped
    // and the third is kept, being 1.2 from the first. The write index never passes the read
    // index, so working in place is sound.
    for (std::size_t i = 1; i < Pts.size(); ++i)
        if (Distanza(Pts[k], Pts[i]) > Tol)
            Pts[++k] = Pts[i];
    Pts.resize(k + 1);
}

void EliminaPuntiRipetuti(int& N, TPointArrayS& Pts, double Tol)
{
    if (N <= 0)
        return;
    Pts[N - 1]; // checks the count against the buffer
    int k = 0;
    for (int i = 1; i < N; ++i)
        if (Distanza(Pts[k], Pts[i]) > Tol)
            Pts[++k] = Pts[i];
    N = k + 1;
}

namespace {
template <class V>
void EliminaValori(V& v, double Tol)
{
    V out;
    // Unlike the point lists, each value is compared with all those kept, so repeats are found at
    // any distance. The first occurrence survives and the order is unchanged; the cost grows with
    // the square of the count.
    for (auto x : v) {
        bool ripetuto = false;
        for (auto y : out)
            if (std::fabs(double(x) - double(y)) <= Tol) {
                ripetuto = true;
                break;
            }
        if (!ripetuto)
            out.push_back(x);
    }
    v.swap(out);
}
} // namespace

void EliminaValoriRipetuti(TVetSingle& V, double Tol) { EliminaValori(V, Tol); }
void EliminaValoriRipetuti(TVetDouble& V, double Tol) { EliminaValori(V, Tol); }

// Sorts by distance from (x, y), not by a projection. The reference should therefore lie at or
// beyond one end of the points, otherwise those on its two sides are interleaved. On return
// Indici[i] is the former position of the point now at i, which lets a caller reorder parallel
// data.
void OrdinaPuntiSuRettaIndici(TVetPointS& Pts, double x, double y, TVetInteger& Indici)
{
    Indici.resize(Pts.size());
    std::iota(Indici.begin(), Indici.end(), 0);
    std::vector<double> d(Pts.size());
    for (std::size_t i = 0; i < Pts.size(); ++i)
        d[i] = std::hypot(Pts[i].X - x, Pts[i].Y - y);
    // Stability keeps points at equal distance in their original order. The distances stay in the
    // old numbering, so only the indices move during the sort.
    std::stable_sort(Indici.begin(), Indici.end(), [&](int a, int b) { return d[a] < d[b]; });
    TVetPointS s(Pts.size());
    for (std::size_t i = 0; i < Pts.size(); ++i)
        s[i] = Pts[Indici[i]];
    Pts.swap(s);
}

void OrdinaPuntiSuRetta(TVetPointS& Pts, double x, double y)
{
    TVetInteger ind;
    OrdinaPuntiSuRettaIndici(Pts, x, y, ind);
}

void OrdinaPuntiSuRetta(int N, TPointArrayS& Pts, double x, double y)
{
    if (N <= 0)
        return;
    Pts[N - 1];
    // Only the first N entries are copied, sorted and written back; the rest of the buffer is
    // unchanged.
    TVetPointS v(Pts.begin(), Pts.begin() + N);
    OrdinaPuntiSuRetta(v, x, y);
    std::copy(v.begin(), v.end(), Pts.begin());
}

// The Sgn forms return the chosen value with its sign, the others its magnitude: for -5 and 3,
// MaxAbsSgn gives -5 and MaxAbs gives 5. On equal magnitudes the first argument wins.
double MaxAbsSgn(double a, double b) { return std::fabs(b) > std::fabs(a) ? b : a; }
double MaxAbs(double a, double b) { return std::max(std::fabs(a), std::fabs(b)); }
double MinAbsSgn(double a, double b) { return std::fabs(b) < std::fabs(a) ? b : a; }
double MinAbs(double a, double b) { return std::min(std::fabs(a), std::fabs(b)); }

namespace {
// Folds the list from left to right with f. An empty list has no extreme and raises ERangeError;
// on ties the earliest element is kept, since f prefers its first argument.
double Riduci(const TVetDouble& v, double (*f)(double, double))
{
    if (v.empty())
        throw ERangeError("lista di valori vuota");
    double r = v[0];
    for (std::size_t i = 1; i < v.size(); ++i)
        r = f(r, v[i]);
    return r;
}
} // namespace

double MaxAbsSgn(const TVetDouble& v) { return Riduci(v, [](double a, double b) { return MaxAbsSgn(a, b); }); }
double MaxAbs(const TVetDouble& v) { return std::fabs(MaxAbsSgn(v)); }
double MinAbsSgn(const TVetDouble& v) { return Riduci(v, [](double a, double b) { return MinAbsSgn(a, b); }); }
double MinAbs(const TVetDouble& v) { return std::fabs(MinAbsSgn(v)); }

namespace {
// Position of key k among keys[1..n-1] (ascending): index i and weight w so
// that the value is (1 - w) * v[i] + w * v[i + 1]; clamped at the ends.
void Intervallo(const std::vector<double>& keys, double k, std::size_t& i, double& w)
{
    const std::size_t n = keys.size();
    if (n == 1 || k <= keys.front()) {
        i = 0;
        w = 0.0;
        return;
    }
    // At or past the last key the last interval is used with full weight on its upper end, so the
    // value is held constant rather than extrapolated. Here n is at least 2, so n - 2 cannot wrap.
    if (k >= keys.back()) {
        i = n - 2;
        w = 1.0;
        return;
    }
    i = 0;
    // Stops at the first interval whose upper key is not below k; the bound keeps i + 1 a valid
    // index. For keys 10, 20, 40 and k = 25, i is 1 and w is 5/20 = 0.25.
    while (i + 2 < n && k > keys[i + 1])
        ++i;
    // Two equal keys would divide by zero; the lower entry is taken instead.
    const double dk = keys[i + 1] - keys[i];
    w = dk > 0.0 ? (k - keys[i]) / dk : 0.0;
}
} // namespace

// Bilinear interpolation in a table whose row 0 holds the column keys and column 0 the row keys,
// both ascending; the corner cell is not read. Keys outside the table take the border value.
// Halfway between both pairs of keys, cells 100, 200 over 300, 400 give a = 150, b = 350 and the
// result 250.
double ValTabellato(const TMatSingle& Tab, double ChiaveRiga, double ChiaveColonna)
{
    if (Tab.size() < 2 || Tab[0].size() < 2)
        throw ERangeError("tabella senza chiavi");
    const std::size_t nc = Tab[0].size() - 1;
    std::vector<double> kr, kc;
    for (std::size_t r = 1; r < Tab.size(); ++r) {
        if (Tab[r].size() < nc + 1)
            throw ERangeError("riga di tabella incompleta");
        kr.push_back(Tab[r][0]);
    }
    for (std::size_t c = 1; c <= nc; ++c)
        kc.push_back(Tab[0][c]);
    std::size_t i, j;
    double wi, wj;
    Intervallo(kr, ChiaveRiga, i, wi);
    Intervallo(kc, ChiaveColonna, j, wj);
    // With a single row or column the neighbour i + 1 or j + 1 does not exist. Its weight is 0 in
    // that case, so clamping the index only prevents a read out of range.
    auto v = [&](std::size_t r, std::size_t c) {
        r = std::min(r, kr.size() - 1);
        c = std::min(c, kc.size() - 1);
        return double(Tab[r + 1][c + 1]);
    };
    const double a = (1 - wj) * v(i, j) + wj * v(i, j + 1);
    const double b = (1 - wj) * v(i + 1, j) + wj * v(i + 1, j + 1);
    return (1 - wi) * a + wi * b;
}

// Both ends are included and may come in either order, so PtInRettangolo accepts any two opposite
// corners. No tolerance is applied.
bool compreso(double x, double a, double b)
{
    return x >= std::min(a, b) && x <= std::max(a, b);
}

bool PtInRettangolo(const TPointS& P, double x1, double y1, double x2, double y2)
{
    return compreso(P.X, x1, x2) && compreso(P.Y, y1, y2);
}

// Rotation by Ang radians, counter-clockwise for positive values.
TPointS RuotaPunto2D(const TPointS& P, const TPointS& Centro, double Ang)
{
    const double c = std::cos(Ang), s = std::sin(Ang);
    const double dx = double(P.X) - Centro.X, dy = double(P.Y) - Centro.Y;
    return {static_cast<float>(Centro.X + c * dx - s * dy), static_cast<float>(Centro.Y + s * dx + c * dy)};
}

int CintS(double v)
{
    return RoundChk32(v);
}

TPointS Rota(const TPointS& P, double Ang)
{
    return RuotaPunto2D(P, {0, 0}, Ang);
}

// Whether Ang lies on the counter-clockwise sweep from Da to A, in radians, ends included.
// Measuring both from Da removes the jump at zero: in degrees, Da = 350 and A = 20 give a width of
// 30, so 10 (position 20) is inside and 340 (position 350) is outside. Equal Da and A leave just
// that direction.
bool DentroAng(double Ang, double Da, double A)
{
    const double giro = 2.0 * PiGreco;
    auto norm = [&](double x) {
        double r = std::fmod(x, giro);
        return r < 0 ? r + giro : r;
    };
    const double ampiezza = norm(A - Da), posizione = norm(Ang - Da);
    const double eps = 1e-12;
    // An angle a rounding error before Da is reduced to almost a full turn, so the second test
    // accepts it as the start of the sweep.
    return posizione <= ampiezza + eps || posizione >= giro - eps;
}

// Whether P is within Dist of the segment AB, limit included. When the foot of the perpendicular
// falls outside the segment the nearer end is measured instead; a zero-length segment gives t = 0
// and the distance from A.
bool Cerca(const TPointS& P, const TPointS& A, const TPointS& B, double Dist)
{
    double fx, fy;
    IntortD(A.X, A.Y, B.X, B.Y, P.X, P.Y, fx, fy);
    const double dx = double(B.X) - A.X, dy = double(B.Y) - A.Y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? ((fx - A.X) * dx + (fy - A.Y) * dy) / l2 : 0.0;
    if (t < 0)
        return std::hypot(double(P.X) - A.X, double(P.Y) - A.Y) <= Dist;
    if (t > 1)
        return std::hypot(double(P.X) - B.X, double(P.Y) - B.Y) <= Dist;
    return std::hypot(P.X - fx, P.Y - fy) <= Dist;
}

bool SeAstaADestra(double R1, double R2)
{
    // Reducing the difference first makes the test work across zero: 10 and 350 differ by -340,
    // which becomes 20 and is accepted. Equal and opposite directions both give false.
    const double d = RiportaAngoloIn360(R1 - R2);
    return d > 0.0 && d < 180.0;
}

void RettaVerticale(float X, float Ya, float Yb, TVetPointS& Seg)
{
    Seg.assign(2, TPointS{});
    Seg[0].X = X;
    Seg[0].Y = Ya;
    Seg[1].X = X;
    Seg[1].Y = Yb;
}

// Segment of length 2A at right angles to Seg, centred on the point at distance B from Seg[0]
// along it. For (0,0)-(10,0), A = 2 and B = 3 the ends are (3,-2) on the right and (3,2) on the
// left. Out is reset before Seg is read, so they must be different vectors. With fewer than two
// points Out holds two default points.
void RettaOrtogonalePassantePunto(float A, float B, const TVetPointS& Seg, TVetPointS& Out)
{
    Out.assign(2, TPointS{});
    if (Seg.size() < 2)
        return;
    const double dx = double(Seg[1].X) - Seg[0].X, dy = double(Seg[1].Y) - Seg[0].Y, l = std::hypot(dx, dy);
    // Unit direction of Seg (up for a point) and its left normal.
    const double ux = l > 0 ? dx / l : 0.0, uy = l > 0 ? dy / l : 1.0;
    const double px = Seg[0].X + B * ux, py = Seg[0].Y + B * uy;
    Out[0].X = static_cast<float>(px + A * uy);
    Out[0].Y = static_cast<float>(py - A * ux);
    Out[1].X = static_cast<float>(px - A * uy);
    Out[1].Y = static_cast<float>(py + A * ux);
    if (l <= 0) {
        Out[0].X = Out[1].X = static_cast<float>(px);
        Out[0].Y = static_cast<float>(py - A);
        Out[1].Y = static_cast<float>(py + A);
    }
}

// Closes the gap at Index by shifting later points down, up to High, the index of the last point
// in use. The vector keeps its size and the entry at the last position keeps its old value, so the
// caller has to lower its own count. An index out of range changes nothing.
void EliminaPuntoPoligonale(int Index, TVetPointS& Points, int High)
{
    const int ultimo = std::min(High, static_cast<int>(Points.size()) - 1);
    if (Index < 0 || Index > ultimo)
        return;
    for (int k = Index; k < ultimo; ++k)
        Points[static_cast<std::size_t>(k)] = Points[static_cast<std::size_t>(k) + 1];
}

uint8_t VersoRotazioneDirezioni(double a0, double a1)
{
    const double x1 = 100.0 * std::cos(a0), y1 = 100.0 * std::sin(a0);
    const double x2 = 100.0 * std::cos(a1), y2 = 100.0 * std::sin(a1);
    // Sign of the cross product of the two directions: 1 when the shorter turn from a0 to a1 is
    // counter-clockwise, as from 0 to pi/2, and 0 when it is clockwise or the product is zero.
    return x1 * y2 - y1 * x2 > 0 ? 1 : 0;
}

} // namespace vantor::Matematica
