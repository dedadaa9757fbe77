#pragma once
// Point-in-polygon tests, line crossings, offsets and orientation of closed
// polygons (count N and a TPointArrayS, the closing side implied).
#include <cstdint>

#include "platform/vantor/Strutture.h"

namespace vantor::Poligoni {

// Whether (x, y) lies inside the polygon. A point within TolLato of a side is
// on the boundary and counts as inside only when BordoInterno is set. TolRaggio
// guards the crossing count: a vertex within TolRaggio of the horizontal
// through the point is taken as lying just above it, so that a ray through a
// vertex is counted once.
bool In_Poligono(int N, const TPointArrayS& P, double x, double y, double TolLato,
                 double TolRaggio, bool BordoInterno);
// The same on an open array of points; Lato receives the 1-based number of
// the side on which the point lies (side i from vertex i-1 to vertex i, the
// closing side last), 0 when it lies on none.
bool In_PoligonoSEx(const TVetPointS& P, double x, double y, double TolLato, double TolRaggio,
                    bool BordoInterno, int& Lato);
bool In_PoligonoSEx(int N, const TPointArrayS& P, double x, double y, double TolLato,
                    double TolRaggio, bool BordoInterno, int& Lato);

// Crossings of the segment with the sides in side order (as
// Libreriag::IntersSegPoligono at 3 decimals).
void Inter_RettaPoligono(double x1, double y1, double x2, double y2, int N, const TPointArrayS& P,
                         int& NInt, TPointArrayS& Pts, bool Retta);

// The closed outline with every side moved outwards by D (inwards when
// negative), vertex i staying vertex i. Out may be P.
void OffSet_Poligono(int N, const TPointArrayS& P, double D, TPointArrayS& Out);
// Only side Lato (from vertex Lato to Lato + 1) moved outwards by D: its two
// vertices slide along the neighbouring sides.
void OffSet_LatoPoligono(int N, TPointArrayS& P, int Lato, double D);

// 1 for counter-clockwise vertices, -1 for clockwise, 0 when the absolute
// area is not above Tol.
int Verso_Poligono(int N, const TPointArrayS& P, double Tol);
// 1 when turning from A to B is counter-clockwise (positive cross product),
// 0 otherwise.
uint8_t ProdottoVettoriale(const TPointS& A, const TPointS& B);

// Splits a simple polygon into convex polygons (ear clipping, then adjacent
// pieces merged while they stay convex). Collinear and repeated vertices
// within Tol are dropped first. A self-intersecting outline raises EMovra.
TVetPoligonoS DividiPoligonoConcavo(int N, const TPointArrayS& P, double Tol);

} // namespace vantor::Poligoni
