/*
 * Computes plane and spatial geometry for polygons, segments, angles, local axes and planes.
 * Polygons come either as a vector or as a fixed array with a count N; the array versions check N
 * against the array's capacity, and several then go through a vector so that one algorithm serves
 * both forms. Sums and products are formed in double, while results stored in points go back to
 * float. The functions keep no state between calls and build on one another: areas on a common
 * template, angle tests on minDiffAngoli, segment tests on one projection. Degenerate input raises
 * ERangeError or EInvalidOp in some functions and falls back to a default result in others.
 */
#include "platform/vantor/Libreriag.h"

#include <algorithm>
#include <cmath>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"

namespace vantor::Libreriag {

using Matematica::confrS;
using Matematica::PiGreco;
using Matematica::TolleranzaDecimali;

namespace {

// Guards the array versions before they index P: N may equal the capacity but not exceed it, and
// `minimo` lets a caller ask for more than an empty polygon.
void ControllaN(int N, int minimo = 0)
{
    if (N < minimo || N > static_cast<int>(TPointArrayS::size()))
        throw ERangeError("numero di vertici " + std::to_string(N));
}

TVetPointS Vettore(int N, const TPointArrayS& P)
{
    ControllaN(N);
    return TVetPointS(P.begin(), P.begin() + N);
}

// The size is checked before anything is written, so N and P are unchanged when it throws. Entries
// of P past the new N keep their old values.
void Copia(const TVetPointS& v, int& N, TPointArrayS& P)
{
    ControllaN(static_cast<int>(v.size()));
    std::copy(v.begin(), v.end(), P.begin());
    N = static_cast<int>(v.size());
}

template <class Pt>
TGeomArea Geometria(const std::vector<Pt>& P)
{
    TGeomArea g;
    const std::size_t n = P.size();
    if (n == 0)
        return g;
    // Moments about the first vertex keep the sums small.
    const double ox = P[0].X, oy = P[0].Y;
    double a = 0, sx = 0, sy = 0, ixx = 0, iyy = 0, ixy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double xi = P[i].X - ox, yi = P[i].Y - oy;
        const double xj = P[(i + 1) % n].X - ox, yj = P[(i + 1) % n].Y - oy;
        const double c = xi * yj - xj * yi;
        a += c;
        sx += (xi + xj) * c;
        sy += (yi + yj) * c;
        ixx += (yi * yi + yi * yj + yj * yj) * c;
        iyy += (xi * xi + xi * xj + xj * xj) * c;
        ixy += (xi * yj + 2 * xi * yi + 2 * xj * yj + xj * yi) * c;
    }
    a /= 2.0;
    // One or two vertices, or lobes that cancel, give no area to divide by: the centroid becomes
    // the mean of the vertices and the other fields keep their defaults.
    if (a == 0.0) {
        double mx = 0, my = 0;
        for (const auto& p : P) {
            mx += p.X;
            my += p.Y;
        }
        g.Xg = mx / n;
        g.Yg = my / n;
        return g;
    }
    const double xg = sx / (6.0 * a), yg = sy / (6.0 * a);
    // Clockwise vertices make the area and the second moments negative together; s turns them
    // positive. The centroid needs no such step, because the sign cancels in its quotient.
    const double s = a < 0 ? -1.0 : 1.0;
    g.Area = std::fabs(a);
    g.Xg = xg + ox;
    g.Yg = yg + oy;
    // Moves the moments from the first vertex to the centroid (parallel axes). The offsets must be
    // xg and yg, relative to that vertex, not the absolute g.Xg and g.Yg.
    g.Ix = s * ixx / 12.0 - g.Area * yg * yg;
    g.Iy = s * iyy / 12.0 - g.Area * xg * xg;
    g.Ixy = s * ixy / 24.0 - g.Area * xg * yg;
    return g;
}

} // namespace

// Moves the first end back by d1 and the second forward by d2 along the segment; negative values
// shorten it. (0,0)-(3,4) with d1 = 0 and d2 = 5 ends at (6,8). A segment of no length has no
// direction and stays as it is.
void prolungaSegmento(float& x1, float& y1, float& x2, float& y2, double d1, double d2)
{
    const double dx = double(x2) - x1, dy = double(y2) - y1;
    const double l = std::hypot(dx, dy);
    if (l == 0.0)
        return;
    const double ux = dx / l, uy = dy / l;
    const double nx1 = x1 - ux * d1, ny1 = y1 - uy * d1;
    const double nx2 = x2 + ux * d2, ny2 = y2 + uy * d2;
    x1 = static_cast<float>(nx1);
    y1 = static_cast<float>(ny1);
    x2 = static_cast<float>(nx2);
    y2 = static_cast<float>(ny2);
}

TGeomArea GeomAree(const TVetPointS& P) { return Geometria(P); }
TGeomArea GeomAree(int N, const TPointArrayS& P) { return Geometria(Vettore(N, P)); }

void GeomAree(int N, const TPointArrayS& P, double& Area, double& Xg, double& Yg)
{
    const TGeomArea g = GeomAree(N, P);
    Area = g.Area;
    Xg = g.Xg;
    Yg = g.Yg;
}

void GeomAree(int N, const TPointArrayS& P, double& Area, double& Xg, double& Yg, double& Ix,
              double& Iy, double& Ixy)
{
    const TGeomArea g = GeomAree(N, P);
    Area = g.Area;
    Xg = g.Xg;
    Yg = g.Yg;
    Ix = g.Ix;
    Iy = g.Iy;
    Ixy = g.Ixy;
}

TGeomArea GeomAreeD(const TVetPointD& P) { return Geometria(P); }

void GeomAreeD(const TVetPointD& P, double& Area, double& Xg, double& Yg)
{
    const TGeomArea g = GeomAreeD(P);
    Area = g.Area;
    Xg = g.Xg;
    Yg = g.Yg;
}

// Unlike GeomAree, keeps the sign: positive for counter-clockwise vertices with y upward, negative
// for clockwise ones, so it also tells the orientation. No vertices give 0.
double AreaConSegno(int N, const TPointArrayS& P)
{
    ControllaN(N);
    double a = 0;
    for (int i = 0; i < N; ++i) {
        const TPointS& p = P[i];
        const TPointS& q = P[(i + 1) % N];
        a += double(p.X) * q.Y - double(q.X) * p.Y;
    }
    return a / 2.0;
}

namespace {
// Newell's sum: the vector is normal to the polygon, as long as twice its area, and points to the
// side from which the vertices run counter-clockwise. Concave outlines need no special case, and
// fewer than three points give a zero vector.
void Newell(const TVetPoint3DS& P, double& nx, double& ny, double& nz)
{
    nx = ny = nz = 0;
    const std::size_t n = P.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = P[i];
        const auto& b = P[(i + 1) % n];
        nx += (double(a.Y) - b.Y) * (double(a.Z) + b.Z);
        ny += (double(a.Z) - b.Z) * (double(a.X) + b.X);
        nz += (double(a.X) - b.X) * (double(a.Y) + b.Y);
    }
}
} // namespace

double AreaPoligonoPiano3D(const TVetPoint3DS& P)
{
    double nx, ny, nz;
    Newell(P, nx, ny, nz);
    return 0.5 * std::sqrt(nx * nx + ny * ny + nz * nz);
}

void GeomAree3D(const TVetPoint3DS& P, double& Area, TPoint3DS& Baricentro)
{
    Area = AreaPoligonoPiano3D(P);
    Baricentro = {};
    if (P.empty())
        return;
    // Fan of triangles from the first vertex, weighted by their areas
    // projected on the polygon's normal (signed, so concave outlines work).
    double nx, ny, nz;
    Newell(P, nx, ny, nz);
    const double ln = std::sqrt(nx * nx + ny * ny + nz * nz);
    double cx = 0, cy = 0, cz = 0, at = 0;
    if (ln > 0) {
        for (std::size_t i = 1; i + 1 < P.size(); ++i) {
            const auto &a = P[0], &b = P[i], &c = P[i + 1];
            const double ux = double(b.X) - a.X, uy = double(b.Y) - a.Y, uz = double(b.Z) - a.Z;
            const double vx = double(c.X) - a.X, vy = double(c.Y) - a.Y, vz = double(c.Z) - a.Z;
            // Twice the triangle's area, signed by comparing its normal with the polygon's. A fan
            // triangle lying outside a concave outline gets a negative weight and is subtracted.
            const double w = ((uy * vz - uz * vy) * nx + (uz * vx - ux * vz) * ny + (ux * vy - uy * vx) * nz) / ln;
            cx += w * (double(a.X) + b.X + c.X) / 3;
            cy += w * (double(a.Y) + b.Y + c.Y) / 3;
            cz += w * (double(a.Z) + b.Z + c.Z) / 3;
            at += w;
        }
    }
    // The weights add up to ln, so this is the case of an outline without area, such as points on
    // one line. The mean of the vertices then stands in for the centroid and avoids a division by
    // zero.
    if (at == 0) {
        for (const auto& p : P) {
            cx += p.X;
            cy += p.Y;
            cz += p.Z;
        }
        at = static_cast<double>(P.size());
    }
    Baricentro = {static_cast<float>(cx / at), static_cast<float>(cy / at), static_cast<float>(cz / at)};
}

// The coordinates are compared one at a time at `prec`, not by the distance between the points.
bool puntiUguali(const TPointS& P1, const TPointS& P2, int prec)
{
    return confrS(P1.X, P2.X, prec) == 0 && confrS(P1.Y, P2.Y, prec) == 0;
}

bool puntiUguali3D(const TPoint3DS& P1, const TPoint3DS& P2, int prec)
{
    return confrS(P1.X, P2.X, prec) == 0 && confrS(P1.Y, P2.Y, prec) == 0 && confrS(P1.Z, P2.Z, prec) == 0;
}

// The result takes the sign of A, as fmod does: modS(-7, 3) is -1, not 2. A may have a fraction:
// modS(7.5, 2) is 1.5. Without the check a zero N would yield NaN instead of an exception.
double modS(double A, int N)
{
    if (N == 0)
        throw EInvalidOp("resto della divisione per zero");
    return std::fmod(A, static_cast<double>(N));
}

namespace {
using V3 = std::array<double, 3>;
V3 Sub(const TPoint3DS& a, const TPoint3DS& b) { return {double(a.X) - b.X, double(a.Y) - b.Y, double(a.Z) - b.Z}; }
V3 Cross(const V3& a, const V3& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Norma(const V3& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }
// `cosa` is the message of the exception. The negated comparison also rejects a NaN length, which
// `l <= 1e-12` would let through.
V3 Unit(const V3& a, const char* cosa)
{
    const double l = Norma(a);
    if (!(l > 1e-12))
        throw EInvalidOp(cosa);
    return {a[0] / l, a[1] / l, a[2] / l};
}
} // namespace

// The rows of the matrix are the local axes in global coordinates, x running from P1 to P2. With
// Opz 2 the segment is first projected on the horizontal plane and z stays vertical, so a vertical
// segment throws; otherwise x follows the segment itself and y is kept horizontal.
TMatRot MatRot2P(const TPoint3DS& P1, const TPoint3DS& P2, int Opz)
{
    if (Opz == 2) {
        const V3 x = Unit({double(P2.X) - P1.X, double(P2.Y) - P1.Y, 0.0}, "asse orizzontale di lunghezza nulla");
        const V3 z{0, 0, 1};
        return {x, Cross(z, x), z};
    }
    const V3 x = Unit(Sub(P2, P1), "asse di lunghezza nulla");
    V3 y = Cross({0, 0, 1}, x);
    // For a vertical segment the product with the global Z vanishes, so the global Y is taken as
    // y. From (0,0,0) to (0,0,5) the axes are x = (0,0,1), y = (0,1,0), z = (-1,0,0).
    if (Norma(y) < 1e-9)
        y = {0, 1, 0};
    y = Unit(y, "asse trasversale nullo");
    return {x, y, Cross(x, y)};
}

// x runs from P1 to P2 and z is normal to the plane of the three points, which puts P3 on the
// positive y side.
TMatRot MatRot3P(const TPoint3DS& P1, const TPoint3DS& P2, const TPoint3DS& P3, int Opz)
{
    const V3 x = Unit(Sub(P2, P1), "asse di lunghezza nulla");
    V3 z = Unit(Cross(x, Sub(P3, P1)), "punti allineati: piano non definito");
    // Opz 2 makes z point upward. The flip must come before y is derived from z, so that the axes
    // stay right-handed; P3 then lies on the negative y side.
    if (Opz == 2 && z[2] < 0)
        z = {-z[0], -z[1], -z[2]};
    return {x, Cross(z, x), z};
}

// Subtracts the origin first, then projects on the rows of M, the local axes. RotoTraslaLoc_Glob
// undoes it, up to float rounding.
TPoint3DS RotoTraslaGlob_Loc(const TPoint3DS& P, const TMatRot& M, const TPoint3DS& O)
{
    const V3 d = Sub(P, O);
    double r[3];
    for (int i = 0; i < 3; ++i)
        r[i] = M[i][0] * d[0] + M[i][1] * d[1] + M[i][2] * d[2];
    return {static_cast<float>(r[0]), static_cast<float>(r[1]), static_cast<float>(r[2])};
}

// Multiplies by the transpose of M, which is its inverse only while the rows are orthonormal, as
// MatRot2P and MatRot3P make them. The origin is added last.
TPoint3DS RotoTraslaLoc_Glob(const TPoint3DS& P, const TMatRot& M, const TPoint3DS& O)
{
    const double l[3] = {P.X, P.Y, P.Z};
    double r[3];
    for (int j = 0; j < 3; ++j)
        r[j] = M[0][j] * l[0] + M[1][j] * l[1] + M[2][j] * l[2];
    return {static_cast<float>(O.X + r[0]), static_cast<float>(O.Y + r[1]), static_cast<float>(O.Z + r[2])};
}

double Calc_Angolo(double x1, double y1, double x2, double y2)
{
    return Matematica::RotazRad(x1, y1, x2, y2);
}

double RotazD(double x1, double y1, double x2, double y2)
{
    return Matematica::RiportaAngoloIn360(Matematica::RadToDeg(Calc_Angolo(x1, y1, x2, y2)));
}

// The smaller way round between two directions in degrees, from 0 to 180: for 350 and 10 the
// difference is 340, so the result is min(340, 20) = 20.
double minDiffAngoli(double a1, double a2)
{
    const double d = Matematica::RiportaAngoloIn360(a1 - a2);
    return std::min(d, 360.0 - d);
}

bool angoliUguali(double a1, double a2, double Tol)
{
    return minDiffAngoli(a1, a2) <= Tol;
}

// Opposite directions count as the same one: 10 and 190 differ by 180, which leaves 180 - 180 = 0
// to compare with Tol.
bool angoliStessaDirezione(double a1, double a2, double Tol)
{
    const double d = minDiffAngoli(a1, a2);
    return d <= Tol || 180.0 - d <= Tol;
}

// Compares directions only, so the segments need not meet. Tol is in degrees.
bool retteOrtogonali(const TPointS& A1, const TPointS& A2, const TPointS& B1, const TPointS& B2, double Tol)
{
    const double a = RotazD(A1.X, A1.Y, A2.X, A2.Y), b = RotazD(B1.X, B1.Y, B2.X, B2.Y);
    return std::fabs(minDiffAngoli(a, b) - 90.0) <= Tol;
}

namespace {
// Parameter (length along AB from A) and distance from the line.
void Proietta(const TPointS& P, const TPointS& A, const TPointS& B, double& s, double& d, double& l)
{
    const double dx = double(B.X) - A.X, dy = double(B.Y) - A.Y;
    l = std::hypot(dx, dy);
    const double px = double(P.X) - A.X, py = double(P.Y) - A.Y;
    // A segment of no length is treated as the point A: s is 0 and d the distance from it.
    if (l == 0.0) {
        s = 0.0;
        d = std::hypot(px, py);
        return;
    }
    // s is signed: negative before A, greater than l beyond B. For A (0,0), B (4,0) and P (6,3), s
    // is 6 and d is 3.
    s = (px * dx + py * dy) / l;
    d = std::fabs(dx * py - dy * px) / l;
}
} // namespace

bool ptInSegmentoDist(const TPointS& P, const TPointS& A, const TPointS& B, double Dist, int prec)
{
    double s, d, l;
    Proietta(P, A, B, s, d, l);
    double dd;
    // Past an end the nearest point of the segment is that end, not the foot of the perpendicular.
    // With A (0,0), B (4,0) and P (6,3) the distance is hypot(2,3), about 3.61, and not 3.
    if (s < 0)
        dd = std::hypot(double(P.X) - A.X, double(P.Y) - A.Y);
    else if (s > l)
        dd = std::hypot(double(P.X) - B.X, double(P.Y) - B.Y);
    else
        dd = d;
    return confrS(dd, Dist, prec) <= 0;
}

bool ptInSegmento(const TPointS& P, const TPointS& A, const TPointS& B, int prec)
{
    return ptInSegmentoDist(P, A, B, 0.0, prec);
}

// Returns -1 off the line, 0 before A, 1 at A, 2 at B, 3 between them and 4 beyond B. The ends are
// tested before the plain comparisons, so a point within tolerance of an end is reported as that
// end. When A and B coincide the answer is 1 or -1.
int posPuntoSegmento(const TPointS& P, const TPointS& A, const TPointS& B, int prec)
{
    double s, d, l;
    Proietta(P, A, B, s, d, l);
    if (confrS(d, 0.0, prec) != 0)
        return -1;
    if (confrS(s, 0.0, prec) == 0)
        return 1;
    if (confrS(s, l, prec) == 0)
        return 2;
    if (s < 0)
        return 0;
    return s > l ? 4 : 3;
}

// Returns 2 when P is on the line, otherwise 0 or 1 by the sign of the distance from
// DistPuntoRetta. Opz2 is the precision for deciding that A and B coincide, Opz1 the one for P.
// With A and B coincident there are no sides: 0 then only means that P is elsewhere.
int LatoPuntoRetta(const TPointS& P, const TPointS& A, const TPointS& B, int Opz1, int Opz2)
{
    if (puntiUguali(A, B, Opz2))
        return puntiUguali(P, A, Opz1) ? 2 : 0;
    const double d = Matematica::DistPuntoRetta(A.X, A.Y, B.X, B.Y, P.X, P.Y);
    const int c = confrS(d, 0.0, Opz1);
    return c == 0 ? 2 : (c > 0 ? 0 : 1);
}

void TraslaPuntiPol(int N, TPointArrayS& P, double dx, double dy)
{
    ControllaN(N);
    for (int i = 0; i < N; ++i)
        P[i] = {static_cast<float>(P[i].X + dx), static_cast<float>(P[i].Y + dy)};
}

void RuotaPuntiPolEx(int N, TPointArrayS& P, const TPointS& Centro, double Ang)
{
    ControllaN(N);
    for (int i = 0; i < N; ++i)
        P[i] = Matematica::RuotaPunto2D(P[i], Centro, Ang);
}

void RuotaPuntiPolEx(TVetPointS& P, const TPointS& Centro, double Ang)
{
    for (auto& p : P)
        p = Matematica::RuotaPunto2D(p, Centro, Ang);
}

void RuotaPuntiPol(int N, TPointArrayS& P, double Ang) { RuotaPuntiPolEx(N, P, {0, 0}, Ang); }

// The mirror image lies as far beyond the foot of the perpendicular as P lies before it, hence 2f
// - P: about the x axis (3,2) has foot (3,0) and goes to (3,-2). Mirroring reverses the
// orientation of the vertices, and with it the sign of AreaConSegno.
void SpecchiaPuntiPol(int N, TPointArrayS& P, const TPointS& A, const TPointS& B)
{
    ControllaN(N);
    for (int i = 0; i < N; ++i) {
        double fx, fy;
        Matematica::IntortD(A.X, A.Y, B.X, B.Y, P[i].X, P[i].Y, fx, fy);
        P[i] = {static_cast<float>(2 * fx - P[i].X), static_cast<float>(2 * fy - P[i].Y)};
    }
}

// Makes vertex K the first one and keeps the cyclic order: A B C D with K = 2 becomes C D A B. An
// empty polygon returns before K is checked, since no K would be valid for it.
void ruotaVerticiS(int N, TPointArrayS& P, int K)
{
    ControllaN(N);
    if (N == 0)
        return;
    if (K < 0 || K >= N)
        throw ERangeError("vertice " + std::to_string(K));
    std::rotate(P.begin(), P.begin() + K, P.begin() + N);
}

// Reverses the orientation; the former last vertex becomes the first.
void invertiPoligono(int N, TPointArrayS& P)
{
    ControllaN(N);
    std::reverse(P.begin(), P.begin() + N);
}

void invertiPoligono(TVetPointS& P) { std::reverse(P.begin(), P.end()); }

// n counts the interior points, so n + 2 points come out, ends included: from x = 0 to 10 with n =
// 4 they are 0, 2, 4, 6, 8, 10. With n = 0 only the two ends are written.
void dividiSegmento(double x1, double y1, double x2, double y2, int n, int& Count, TPointArrayS& P)
{
    if (n < 0)
        throw ERangeError("punti interni " + std::to_string(n));
    ControllaN(n + 2);
    for (int i = 0; i <= n + 1; ++i) {
        const double t = static_cast<double>(i) / (n + 1);
        P[i] = {static_cast<float>(x1 + t * (x2 - x1)), static_cast<float>(y1 + t * (y2 - y1))};
    }
    // Interpolating at t = 1 can miss the end by a rounding error, so the end is written again
    // from its own coordinates.
    P[n + 1] = {static_cast<float>(x2), static_cast<float>(y2)};
    Count = n + 2;
}

// The outputs come as XMin, XMax, YMin, YMax, unlike Ingombro2D, which takes both minima first. An
// empty polygon throws here, where Ingombro2D returns false.
void ingombroPol(const TVetPointS& P, float& XMin, float& XMax, float& YMin, float& YMax)
{
    if (P.empty())
        throw ERangeError("poligono senza vertici");
    XMin = XMax = P[0].X;
    YMin = YMax = P[0].Y;
    for (const auto& p : P) {
        XMin = std::min(XMin, p.X);
        XMax = std::max(XMax, p.X);
        YMin = std::min(YMin, p.Y);
        YMax = std::max(YMax, p.Y);
    }
}

void ingombroPol(int N, const TPointArrayS& P, float& XMin, float& XMax, float& YMin, float& YMax)
{
    ingombroPol(Vettore(N, P), XMin, XMax, YMin, YMax);
}

// Checks for a right angle at the four corners, within Tol degrees; squares pass too. A closing
// vertex repeated as a fifth point makes N = 5 and the answer false.
bool eRettangolo(int N, const TPointArrayS& P, double Tol)
{
    if (N != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        const TPointS &a = P[(i + 3) % 4], &b = P[i], &c = P[(i + 1) % 4];
        // A side of no length has no direction, so the angle test after it would mean nothing.
        if (Matematica::Distanza(a, b) == 0 || Matematica::Distanza(b, c) == 0)
            return false;
        if (!retteOrtogonali(a, b, b, c, Tol))
            return false;
    }
    return true;
}

// The radius comes from P1 alone; P2 gives only its angle. The angles are in radians and are not
// put in order, so Ang2 may be smaller than Ang1.
void arcoCentroEstremi(const TPointS& C, const TPointS& P1, const TPointS& P2, double& Raggio,
                       double& Ang1, double& Ang2)
{
    Raggio = Matematica::Distanza(C, P1);
    Ang1 = Matematica::RotazRad(C, P1);
    Ang2 = Matematica::RotazRad(C, P2);
}

// The normal (a, b, c) has unit length, so a*x + b*y + c*z + d is the signed distance of a point
// from the plane. The points (0,0,2), (1,0,2), (0,1,2) give (0, 0, 1) and d = -2, from which
// calcolaZPiano returns height 2.
void EqPiano(const TPoint3DS& P1, const TPoint3DS& P2, const TPoint3DS& P3, double& a, double& b,
             double& c, double& d)
{
    const V3 n = Unit(Cross(Sub(P2, P1), Sub(P3, P1)), "punti allineati: piano non definito");
    a = n[0];
    b = n[1];
    c = n[2];
    d = -(a * P1.X + b * P1.Y + c * P1.Z);
}

double calcolaZPiano(double a, double b, double c, double d, double x, double y)
{
    if (std::fabs(c) < 1e-12)
        throw EInvalidOp("piano verticale: quota non definita");
    return -(a * x + b * y + d) / c;
}

// Coordinata 0 sorts by X and 1 by Y; Direzione 0 is ascending and 1 descending. Points with equal
// keys keep their order. Descending swaps the operands instead of negating the comparison, because
// a negated one would call equal keys less than each other, which the sort does not allow.
void ordinaPunti(TVetPointS& P, int Coordinata, int Direzione)
{
    if ((Coordinata != 0 && Coordinata != 1) || (Direzione != 0 && Direzione != 1))
        throw ERangeError("ordinamento di punti non previsto");
    auto chiave = [Coordinata](const TPointS& p) { return Coordinata == 0 ? p.X : p.Y; };
    std::stable_sort(P.begin(), P.end(), [&](const TPointS& a, const TPointS& b) {
        return Direzione == 0 ? chiave(a) < chiave(b) : chiave(b) < chiave(a);
    });
}

// The total area of N circles of diameter D, in the square of D's unit: N = 4 and D = 16 give
// about 804.
double areaFerri(double D, int N)
{
    return N * PiGreco * D * D / 4.0;
}

// Returns 0 when the segments are not on one line, do not overlap or only touch at an end; 1 when
// they coincide, in either direction; 2 when B lies within A; 3 when B covers A; 4 when they
// overlap in part. With A from 0 to 10, B from 2 to 5 gives 2, from -3 to 12 gives 3, from 6 to 14
// gives 4 and from 10 to 14 gives 0.
int posSegmentiStessaRetta(const TPointS& A1, const TPointS& A2, const TPointS& B1,
                           const TPointS& B2, double Tol)
{
    const double la = Matematica::Distanza(A1, A2);
    if (la <= Tol)
        return 0;
    auto dist = [&](const TPointS& p) {
        return std::fabs(Matematica::DistPuntoRetta(A1.X, A1.Y, A2.X, A2.Y, p.X, p.Y));
    };
    if (dist(B1) > Tol || dist(B2) > Tol)
        return 0;
    auto s = [&](const TPointS& p) {
        return ((double(p.X) - A1.X) * (double(A2.X) - A1.X) + (double(p.Y) - A1.Y) * (double(A2.Y) - A1.Y)) / la;
    };
    const double b0 = std::min(s(B1), s(B2)), b1 = std::max(s(B1), s(B2));
    // Coincidence has to be tested first, because coincident segments also meet the conditions of
    // cases 2 and 3.
    if (std::fabs(b0) <= Tol && std::fabs(b1 - la) <= Tol)
        return 1;
    if (b1 - Tol <= 0 || b0 + Tol >= la)
        return 0;
    if (b0 >= -Tol && b1 <= la + Tol)
        return 2;
    if (b0 <= Tol && b1 >= la - Tol)
        return 3;
    return 4;
}

// Among equal maxima Indice receives the first one's position; it may be null when the position is
// not wanted.
double MaxValore(const TVetDouble& V, int* Indice)
{
    if (V.empty())
        throw ERangeError("lista di valori vuota");
    const auto it = std::max_element(V.begin(), V.end());
    if (Indice)
        *Indice = static_cast<int>(it - V.begin());
    return *it;
}

double MinValore(const TVetDouble& V, int* Indice)
{
    if (V.empty())
        throw ERangeError("lista di valori vuota");
    const auto it = std::min_element(V.begin(), V.end());
    if (Indice)
        *Indice = static_cast<int>(it - V.begin());
    return *it;
}

void eliminaPuntiAllineati(TVetPointS& P, double Tol)
{
    Matematica::EliminaPuntiRipetuti(P, Tol);
    // The polygon is closed implicitly, so last vertices that repeat the first are dropped; left
    // in, they would add a side of no length to the test below.
    while (P.size() > 1 && Matematica::Distanza(P.front(), P.back()) <= Tol)
        P.pop_back();
    bool cambiato = true;
    // Removing a vertex gives its neighbours new neighbours, so the scan starts again after each
    // removal until a pass changes nothing. It stops at three vertices, even if those are aligned.
    while (cambiato && P.size() > 3) {
        cambiato = false;
        for (std::size_t i = 0; i < P.size() && P.size() > 3; ++i) {
            const TPointS& a = P[(i + P.size() - 1) % P.size()];
            const TPointS& c = P[(i + 1) % P.size()];
            const double d = std::fabs(Matematica::DistPuntoRetta(a.X, a.Y, c.X, c.Y, P[i].X, P[i].Y));
            if (d <= Tol) {
                P.erase(P.begin() + static_cast<long>(i));
                cambiato = true;
                break;
            }
        }
    }
}

void eliminaPuntiAllineati(int& N, TPointArrayS& P, double Tol)
{
    TVetPointS v = Vettore(N, P);
    eliminaPuntiAllineati(v, Tol);
    Copia(v, N, P);
}

void EliminaPuntiRipetuti3D(TVetPoint3DS& P, double Tol)
{
    TVetPoint3DS out;
    // Compares with the last point kept, not the previous input point, so small steps cannot creep
    // on unnoticed: with Tol 1, x = 0, 0.6, 1.2 keeps 0 and 1.2. Repeats that are not consecutive
    // stay.
    for (const auto& p : P)
        if (out.empty() || Norma(Sub(p, out.back())) > Tol)
            out.push_back(p);
    P.swap(out);
}

void eliminaPuntiAllineati3d(TVetPoint3DS& P, double Tol)
{
    EliminaPuntiRipetuti3D(P, Tol);
    while (P.size() > 1 && Norma(Sub(P.front(), P.back())) <= Tol)
        P.pop_back();
    bool cambiato = true;
    while (cambiato && P.size() > 3) {
        cambiato = false;
        for (std::size_t i = 0; i < P.size() && P.size() > 3; ++i) {
            const TPoint3DS& a = P[(i + P.size() - 1) % P.size()];
            const TPoint3DS& c = P[(i + 1) % P.size()];
            const V3 ac = Sub(c, a);
            const double l = Norma(ac);
            // The cross product is the area of the parallelogram on ac, so dividing by its base
            // gives the height of P[i] over the line. When both neighbours coincide there is no
            // line, and the distance from that point is used.
            const double d = l > 0 ? Norma(Cross(ac, Sub(P[i], a))) / l : Norma(Sub(P[i], a));
            if (d <= Tol) {
                P.erase(P.begin() + static_cast<long>(i));
                cambiato = true;
                break;
            }
        }
    }
}

// Pts[k] lies on side Lati[k], which runs from that vertex to the next; the points follow the
// order of the sides, not the order along the segment. A side adds at most one point, so NInt
// never exceeds N and Pts cannot overflow. P is still read while Pts is written, so they must be
// different arrays.
void IntersSegPoligonoEx(double x1, double y1, double x2, double y2, int N, const TPointArrayS& P,
                         int& NInt, TPointArrayS& Pts, TVetInteger& Lati, int prec, bool Retta)
{
    ControllaN(N);
    NInt = 0;
    Lati.clear();
    for (int i = 0; i < N; ++i) {
        const TPointS& a = P[i];
        const TPointS& b = P[(i + 1) % N];
        double X = 0, Y = 0;
        int codice = 0;
        Matematica::IntersSeg(x1, y1, x2, y2, double(a.X), double(a.Y), double(b.X), double(b.Y), X, Y,
                              codice, prec, prec);
        // With Retta the first segment counts as an unbounded line, so code 2 is accepted as well
        // as 3.
        const bool buono = Retta ? (codice == 2 || codice == 3) : codice == 3;
        if (!buono)
            continue;
        const TPointS Q{static_cast<float>(X), static_cast<float>(Y)};
        // A crossing at a shared vertex is met on both of its sides: keep it
        // once (the closing side may meet the first crossing again).
        bool doppio = false;
        for (int k = 0; k < NInt; ++k)
            if (puntiUguali(Pts[k], Q, prec)) {
                doppio = true;
                break;
            }
        if (doppio)
            continue;
        Pts[NInt] = Q;
        Lati.push_back(i);
        ++NInt;
    }
}

void IntersSegPoligono(double x1, double y1, double x2, double y2, int N, const TPointArrayS& P,
                       int& NInt, TPointArrayS& Pts, int prec, bool Retta)
{
    TVetInteger lati;
    IntersSegPoligonoEx(x1, y1, x2, y2, N, P, NInt, Pts, lati, prec, Retta);
}

// Moves the sides sideways by D and puts each vertex where its two moved sides meet, one output
// vertex per input vertex. For a closed polygon positive D goes outwards in either orientation; an
// open line moves to the right of its direction. The square from 0 to 10 with D = 1 becomes the
// one from -1 to 11. P is copied first and Out written last, so both may be the same array.
void RidimensionaPoligono(int N, double D, const TPointArrayS& P, int& NOut, TPointArrayS& Out,
                          bool Chiuso, double Tol)
{
    ControllaN(N, 2);
    const TVetPointS v = Vettore(N, P);
    // Outwards is to the right of the sides for counter-clockwise vertices.
    double s = -D;
    if (Chiuso) {
        double a = 0;
        for (int i = 0; i < N; ++i)
            a += double(v[i].X) * v[(i + 1) % N].Y - double(v[(i + 1) % N].X) * v[i].Y;
        // A negative area means clockwise vertices, whose outer side is on the left, so the shift
        // changes sign.
        if (a < 0)
            s = D;
    }
    const int nl = Chiuso ? N : N - 1;
    struct Lato {
        double ax, ay, bx, by, nx, ny;
        bool nullo;
    };
    std::vector<Lato> lati(nl);
    for (int i = 0; i < nl; ++i) {
        const TPointS &a = v[i], &b = v[(i + 1) % N];
        const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y, l = std::hypot(dx, dy);
        Lato& L = lati[i];
        L.nullo = l == 0.0;
        L.nx = L.nullo ? 0 : -dy / l;
        L.ny = L.nullo ? 0 : dx / l;
        L.ax = a.X + L.nx * s;
        L.ay = a.Y + L.ny * s;
        L.bx = b.X + L.nx * s;
        L.by = b.Y + L.ny * s;
    }
    // A side of zero length borrows the normal of the nearest real side.
    TVetPointS out(N);
    for (int i = 0; i < N; ++i) {
        int ip = -1, in = -1; // side ending at i, side starting at i
        if (Chiuso) {
            ip = (i + N - 1) % N;
            in = i;
        } else {
            ip = i - 1;
            in = i < nl ? i : -1;
        }
        // Walks from side k in steps of `passo` to the first side with a length. A closed polygon
        // wraps round; an open one gives -1 past its ends. The count t stops the walk after nl
        // sides when none has a length.
        auto reale = [&](int k, int passo) {
            for (int t = 0; k >= 0 && t < nl; ++t) {
                if (!lati[k].nullo)
                    return k;
                k = Chiuso ? (k + passo + nl) % nl : k + passo;
                if (k < 0 || k >= nl)
                    return -1;
            }
            return -1;
        };
        const int lp = ip >= 0 ? reale(ip, -1) : -1;
        const int ln = in >= 0 ? reale(in, +1) : -1;
        const double px = v[i].X, py = v[i].Y;
        double X = px, Y = py;
        if (lp < 0 && ln < 0) {
            // every side is of zero length: nothing to move along
        } else if (lp < 0 || ln < 0) {
            // At the end of an open line there is a side on one side only, so the vertex moves
            // straight along that side's normal.
            const Lato& L = lati[lp < 0 ? ln : lp];
            X = px + L.nx * s;
            Y = py + L.ny * s;
        } else {
            const Lato &a = lati[lp], &b = lati[ln];
            const double cosang = a.nx * b.nx + a.ny * b.ny;
            const double ang = Matematica::RadToDeg(std::acos(std::clamp(cosang, -1.0, 1.0)));
            // Sides turning by less than Tol degrees have nearly parallel moved lines, whose
            // crossing is ill-defined, so the vertex just shifts along the normal.
            if (ang < Tol) {
                X = px + a.nx * s;
                Y = py + a.ny * s;
            } else {
                double x = X, y = Y;
                int codice = 0;
                Matematica::IntersSeg(a.ax, a.ay, a.bx, a.by, b.ax, b.ay, b.bx, b.by, x, y, codice, 6, 6);
                // The crossing may lie beyond the ends of the moved sides, as it does at an outer
                // corner, so codes below 4 are accepted; otherwise the vertex shifts along the
                // previous side's normal.
                if (codice < 4) {
                    X = x;
                    Y = y;
                } else {
                    X = px + a.nx * s;
                    Y = py + a.ny * s;
                }
            }
        }
        out[i] = {static_cast<float>(X), static_cast<float>(Y)};
    }
    Copia(out, NOut, Out);
}

// Fits z = a*x + b*y + c and returns true if the points lie within `tolleranza` of it, measured
// along z and not perpendicular to the plane. No points count as a fit, with the default plane.
bool PianoMinimiQuadrati(const std::vector<TPoint3DD>& p, double tolleranza, TPianoZ& piano)
{
    piano = {};
    if (p.empty())
        return true;
    double zmin = p[0].Z, zmax = p[0].Z;
    for (const auto& q : p) {
        zmin = std::min(zmin, q.Z);
        zmax = std::max(zmax, q.Z);
    }
    // Nearly level points are settled here, at mid height, so they succeed even when they lie on
    // one line in plan, where the system below has no single solution. Heights 3.00 and 3.02 with
    // tolerance 0.05 give c = 3.01.
    if (zmax - zmin <= tolleranza) {
        piano.c = 0.5 * (zmin + zmax);
        return true;
    }
    // [Sxx Sxy; Sxy Syy] (a, b) = (Sxz, Syz).
    double xm = 0, ym = 0, zm = 0;
    for (const auto& q : p) {
        xm += q.X;
        ym += q.Y;
        zm += q.Z;
    }
    const double n = static_cast<double>(p.size());
    xm /= n, ym /= n, zm /= n;
    double sxx = 0, sxy = 0, syy = 0, sxz = 0, syz = 0;
    for (const auto& q : p) {
        const double dx = q.X - xm, dy = q.Y - ym, dz = q.Z - zm;
        sxx += dx * dx, sxy += dx * dy, syy += dy * dy, sxz += dx * dz, syz += dy * dz;
    }
    const double det = sxx * syy - sxy * sxy;
    // The determinant vanishes when the points lie on one line in plan, which leaves the slope
    // across it undefined. The negated test also rejects NaN.
    if (!(std::fabs(det) > 1e-9 * std::max(1.0, sxx * syy)))
        return false;
    piano.a = (sxz * syy - syz * sxy) / det;
    piano.b = (syz * sxx - sxz * sxy) / det;
    // The least-squares plane passes through the mean point; centring the sums on it left only a
    // and b to solve for.
    piano.c = zm - piano.a * xm - piano.b * ym;
    // If a point is out of tolerance the result is false, but `piano` still holds the fitted
    // plane.
    for (const auto& q : p)
        if (std::fabs(q.Z - piano.z(q.X, q.Y)) > tolleranza)
            return false;
    return true;
}

// Clips the segment's parameter range 0 to 1 against the four edges (Liang-Barsky) and returns
// true if some length remains. It expects x0 < x1 and y0 < y1. In the box from 0 to 10, the
// segment (-5,5)-(5,5) keeps t from 0.5 to 1.
bool SegmentoNelRiquadro(double ax, double ay, double bx, double by, double x0, double y0, double x1, double y1)
{
    const double dx = bx - ax, dy = by - ay;
    double t0 = 0, t1 = 1;
    const double pq[4][2] = {{-dx, ax - x0}, {dx, x1 - ax}, {-dy, ay - y0}, {dy, y1 - ay}};
    for (const auto& [pp, qq] : pq) {
        if (pp == 0) {
            // The segment is parallel to this edge, so it is either wholly inside it or rejected.
            // Lying exactly on the edge counts as outside, just as touching at a single point does
            // in the t0 >= t1 test.
            if (qq <= 0)
                return false;
            continue;
        }
        const double t = qq / pp;
        // A negative pp means the segment enters across this edge and raises the start of the
        // range; a positive one means it leaves and lowers the end.
        if (pp < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 >= t1)
            return false;
    }
    return true;
}

} // namespace vantor::Libreriag
