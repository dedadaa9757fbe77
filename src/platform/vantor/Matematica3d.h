#pragma once
// Space geometry of the common package: points are TPoint3DS (Singles, cm).
#include <cmath>

#include "platform/vantor/Strutture.h"

namespace vantor::Matematica3d {

// A vector in double precision for the computations between Single points.
struct V3 {
    double x = 0, y = 0, z = 0;
};
inline V3 Da(const TPoint3DS& p) { return {p.X, p.Y, p.Z}; }
inline TPoint3DS A(V3 v) { return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator*(double k, V3 a) { return {k * a.x, k * a.y, k * a.z}; }
inline double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double Norma(V3 a) { return std::sqrt(Dot(a, a)); }

void Distanza3D(double x1, double y1, double z1, double x2, double y2, double z2, float& D);
float Distanza3D(const TPoint3DS& P1, const TPoint3DS& P2);
void Distanza3D(const TPoint3DS& P1, const TPoint3DS& P2, float& D);

// The point at signed distance D from P1 towards P2 (P1 when they coincide).
TPoint3DS PuntoSuRettaDist3D(const TPoint3DS& P1, const TPoint3DS& P2, double D);
// Distance of P from the line AB (from A when A = B).
double DistanzaPuntoRetta3D(const TPoint3DS& P, const TPoint3DS& A, const TPoint3DS& B);
TPoint3DS PuntoMedio(const TPoint3DS& P1, const TPoint3DS& P2);
// Angle between the lines A1A2 and B1B2, radians in [0, pi/2]. A line of zero
// length raises EInvalidOp.
double angoloRette3D(const TPoint3DS& A1, const TPoint3DS& A2, const TPoint3DS& B1, const TPoint3DS& B2);
// Crossing of the line P1P2 with the plane a x + b y + c z + d = 0; false when
// the line is parallel to the plane (Q untouched).
bool interSPianoRetta(double a, double b, double c, double d, const TPoint3DS& P1,
                      const TPoint3DS& P2, TPoint3DS& Q);
// Closest approach of the segments A1A2 and B1B2: true when they meet within
// Tol (Q the meeting point, midway between the two closest points).
bool InterSSeg3DS(const TPoint3DS& A1, const TPoint3DS& A2, const TPoint3DS& B1,
                  const TPoint3DS& B2, double Tol, TPoint3DS& Q);
// Bounding box of a point list; an empty list raises ERangeError.
void ingombroPol3D(const TVetPoint3DS& P, TPoint3DS& Min, TPoint3DS& Max);

} // namespace vantor::Matematica3d
