#pragma once
// Plane geometry on polygons and point lists. A polygon is a count N and a
// TPointArrayS (vertices 0..N-1, the closing side from N-1 back to 0). The
// precision codes ("prec") are numbers of decimals under the rule of
// Matematica::confrS: prec 2 accepts 0.005 cm.
#include <array>

#include "platform/vantor/Strutture.h"

namespace vantor::Libreriag {

using vantor::TpoligonoS;
using vantor::TVetPoligonoS;
using vetInteri = TVetInteger;
using matInteri = TMatInteger;
using matSingle = TMatSingle;

// Rows are the local axes x, y, z expressed in global axes.
using TMatRot = std::array<std::array<double, 3>, 3>;

inline TPoint3DS Point3dS(float x, float y, float z) { return {x, y, z}; }

// Each end moved away from the other: the first by d1, the second by d2
// (negative shortens). A segment of zero length stays.
void prolungaSegmento(float& x1, float& y1, float& x2, float& y2, double d1, double d2);

// Area (positive whatever the orientation), centroid and second moments about
// axes through the centroid parallel to x and y (Ix = integral of y^2,
// Iy = of x^2, Ixy = of x y). A polygon of zero area has its centroid at the
// mean of its vertices and zero moments.
struct TGeomArea {
    double Area = 0.0;
    double Xg = 0.0;
    double Yg = 0.0;
    double Ix = 0.0;
    double Iy = 0.0;
    double Ixy = 0.0;
};
TGeomArea GeomAree(int N, const TPointArrayS& P);
TGeomArea GeomAree(const TVetPointS& P);
void GeomAree(int N, const TPointArrayS& P, double& Area, double& Xg, double& Yg);
void GeomAree(int N, const TPointArrayS& P, double& Area, double& Xg, double& Yg, double& Ix,
              double& Iy, double& Ixy);
TGeomArea GeomAreeD(const TVetPointD& P);
void GeomAreeD(const TVetPointD& P, double& Area, double& Xg, double& Yg);
// Signed area: positive for counter-clockwise vertices.
double AreaConSegno(int N, const TPointArrayS& P);
// Area and centroid of a plane polygon in space.
double AreaPoligonoPiano3D(const TVetPoint3DS& P);
void GeomAree3D(const TVetPoint3DS& P, double& Area, TPoint3DS& Baricentro);

bool puntiUguali(const TPointS& P1, const TPointS& P2, int prec);
bool puntiUguali3D(const TPoint3DS& P1, const TPoint3DS& P2, int prec);

// Remainder of A by N with the sign of A (callers add N to a negative one).
double modS(double A, int N);

// Local frames. MatRot2P: x from P1 to P2; with Opz 2 the x axis is kept
// horizontal (z of P2 taken as that of P1), z is vertical and y = z x x;
// with any other Opz x follows P1->P2 as it is, y is horizontal (global Z x
// x; global Y when x is vertical) and z = x x y. MatRot3P:
// x from P1 to P2, z normal to the plane of the three points (with Opz 2
// turned so that its global Z component is not negative), y = z x x.
// Degenerate points raise EInvalidOp.
TMatRot MatRot2P(const TPoint3DS& P1, const TPoint3DS& P2, int Opz);
TMatRot MatRot3P(const TPoint3DS& P1, const TPoint3DS& P2, const TPoint3DS& P3, int Opz);
// Global -> local about the origin O, and back.
TPoint3DS RotoTraslaGlob_Loc(const TPoint3DS& P, const TMatRot& M, const TPoint3DS& O);
TPoint3DS RotoTraslaLoc_Glob(const TPoint3DS& P, const TMatRot& M, const TPoint3DS& O);

// Angles. Calc_Angolo: direction of P1->P2 in radians [0, 2 pi); RotazD the
// same in degrees [0, 360).
double Calc_Angolo(double x1, double y1, double x2, double y2);
double RotazD(double x1, double y1, double x2, double y2);
// Smallest difference of two angles in degrees, in [0, 180].
double minDiffAngoli(double a1, double a2);
// Same sense (equal modulo 360) within Tol degrees.
bool angoliUguali(double a1, double a2, double Tol);
// Same direction, either sense (equal modulo 180) within Tol degrees.
bool angoliStessaDirezione(double a1, double a2, double Tol);
// Lines A1A2 and B1B2 at right angles within Tol degrees.
bool retteOrtogonali(const TPointS& A1, const TPointS& A2, const TPointS& B1, const TPointS& B2, double Tol);

// Point and segment tests.
bool ptInSegmento(const TPointS& P, const TPointS& A, const TPointS& B, int prec);
bool ptInSegmentoDist(const TPointS& P, const TPointS& A, const TPointS& B, double Dist, int prec);
// Position of P on the segment AB: -1 off the line (farther than the
// tolerance of prec decimals), 0 on the line before A, 1 at A, 2 at B,
// 3 strictly between, 4 beyond B. A segment of zero length gives 1 or -1.
int posPuntoSegmento(const TPointS& P, const TPointS& A, const TPointS& B, int prec);
// Two segments on one straight line (within Tol, a distance): 0 when they
// are not on one line or do not overlap (touching at an end is no overlap),
// 1 the same segment (ends within Tol, either way round), 2 B within A, 3 A
// within B, 4 a partial overlap.
int posSegmentiStessaRetta(const TPointS& A1, const TPointS& A2, const TPointS& B1,
                           const TPointS& B2, double Tol);
// Side of P with respect to the line A->B: 0 left, 1 right, 2 on the line (at
// Opz1 decimals). Opz2 is the precision of the degenerate-line test.
int LatoPuntoRetta(const TPointS& P, const TPointS& A, const TPointS& B, int Opz1, int Opz2);

// Point lists (in place).
void TraslaPuntiPol(int N, TPointArrayS& P, double dx, double dy);
void RuotaPuntiPol(int N, TPointArrayS& P, double Ang); // about the origin
void RuotaPuntiPolEx(int N, TPointArrayS& P, const TPointS& Centro, double Ang);
void RuotaPuntiPolEx(TVetPointS& P, const TPointS& Centro, double Ang);
void SpecchiaPuntiPol(int N, TPointArrayS& P, const TPointS& A, const TPointS& B);
// Vertex K becomes vertex 0, the cyclic order kept.
void ruotaVerticiS(int N, TPointArrayS& P, int K);
void invertiPoligono(int N, TPointArrayS& P);
void invertiPoligono(TVetPointS& P);
// The segment with n inner points dividing it into n + 1 equal parts, ends
// included: Count = n + 2.
void dividiSegmento(double x1, double y1, double x2, double y2, int n, int& Count, TPointArrayS& P);
// Extent: smallest and largest x, then smallest and largest y. N <= 0 raises.
void ingombroPol(int N, const TPointArrayS& P, float& XMin, float& XMax, float& YMin, float& YMax);
void ingombroPol(const TVetPointS& P, float& XMin, float& XMax, float& YMin, float& YMax);
// Four vertices with right angles (within Tol degrees).
bool eRettangolo(int N, const TPointArrayS& P, double Tol);
// Arc about C from P1 to P2: radius (from P1) and the two directions (rad).
void arcoCentroEstremi(const TPointS& C, const TPointS& P1, const TPointS& P2, double& Raggio,
                       double& Ang1, double& Ang2);
// Plane a x + b y + c z + d = 0 through three points (unit normal); three
// aligned points raise EInvalidOp.
void EqPiano(const TPoint3DS& P1, const TPoint3DS& P2, const TPoint3DS& P3, double& a, double& b,
             double& c, double& d);
// z of the plane at (x, y); a vertical plane raises EInvalidOp.
double calcolaZPiano(double a, double b, double c, double d, double x, double y);
// Stable sort on x (Coordinata 0) or y (1), ascending (Direzione 0) or
// descending (1).
void ordinaPunti(TVetPointS& P, int Coordinata, int Direzione);
// Area of N bars of diameter D (in the square of D's unit).
double areaFerri(double D, int N = 1);
double MaxValore(const TVetDouble& V, int* Indice = nullptr);
double MinValore(const TVetDouble& V, int* Indice = nullptr);

// Clean-ups of closed polygons: vertices lying on the line of their two
// neighbours within Tol are dropped; repeated vertices (within Tol, the
// closing pair included) are dropped.
void eliminaPuntiAllineati(int& N, TPointArrayS& P, double Tol);
void eliminaPuntiAllineati(TVetPointS& P, double Tol);
void eliminaPuntiAllineati3d(TVetPoint3DS& P, double Tol);
void EliminaPuntiRipetuti3D(TVetPoint3DS& P, double Tol);

// Crossings of the segment (x1,y1)-(x2,y2) with the sides of the polygon, in
// side order (side i from vertex i to i + 1, the closing side last); a
// crossing at a vertex is given once. With Retta the first argument is the
// infinite line through the two points. prec: decimals of the tests. The Ex
// form also gives, per crossing, the side index.
void IntersSegPoligono(double x1, double y1, double x2, double y2, int N, const TPointArrayS& P,
                       int& NInt, TPointArrayS& Pts, int prec, bool Retta);
void IntersSegPoligonoEx(double x1, double y1, double x2, double y2, int N, const TPointArrayS& P,
                         int& NInt, TPointArrayS& Pts, TVetInteger& Lati, int prec, bool Retta);

// The sides moved parallel by D, outwards for positive D whatever the
// orientation, vertex i staying vertex i (new vertex i = crossing of the moved
// sides that meet there). Sides at an angle below Tol degrees from their
// neighbour move the shared vertex along the common normal. Chiuso false
// treats the points as an open polyline (its end points move along the
// normal of their only side; "outwards" is then to the right of the walk).
void RidimensionaPoligono(int N, double D, const TPointArrayS& P, int& NOut, TPointArrayS& Out,
                          bool Chiuso, double Tol);

// The plane z = a x + b y + c of points by least squares about their
// centroid. Points whose heights lie within `tolleranza` of each other give
// the horizontal plane at the middle of their range. False when a point
// lies farther than `tolleranza` from the plane, or the points are on one
// line: a panel through them cannot be meshed flat. The editor and the mesh
// judge a raft or vault by this one rule.
struct TPianoZ {
    double a = 0, b = 0, c = 0;
    double z(double x, double y) const { return a * x + b * y + c; }
};
bool PianoMinimiQuadrati(const std::vector<TPoint3DD>& p, double tolleranza, TPianoZ& piano);

// Whether the segment a-b passes through the inside of the box [x0, x1] x
// [y0, y1] (Liang-Barsky clipping; a segment along an edge does not): the
// sheets' test of a line crossing a text's or a figure's room.
bool SegmentoNelRiquadro(double ax, double ay, double bx, double by, double x0, double y0, double x1, double y1);

} // namespace vantor::Libreriag
