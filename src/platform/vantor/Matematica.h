#pragma once
// Plane maths of the common package. Every tolerant comparison of reals in
// the program goes through one rule, that of confrS:
//
//   confrS(a, b, n) = 0           when |a - b| < 0.5 * 10^-n
//                   = sign(a - b) otherwise
//
// i.e. two values that agree when rounded to n decimals count as equal. n may
// be negative (n = -1 compares at tens).
#include <cmath>

namespace vantor::Matematica {

// Tolerance of confrS at n decimals.
double TolleranzaDecimali(int n);

int confrS(double a, double b, int n);

// The same rule as predicates.
inline bool UgualeS(double a, double b, int n) { return confrS(a, b, n) == 0; }
inline bool MaggioreS(double a, double b, int n) { return confrS(a, b, n) > 0; }
inline bool MinoreS(double a, double b, int n) { return confrS(a, b, n) < 0; }

// Delphi's SameValue: |a - b| <= eps; eps = 0 picks a tolerance relative to
// the magnitudes (1e-12 times the larger one, as the run-time library does
// for doubles).
bool SameValue(double a, double b, double eps = 0.0);
bool IsZero(double a, double eps = 0.0);

} // namespace vantor::Matematica

// ---------------------------------------------------------------------------
// Plane geometry. Coordinates are Singles (cm) unless a form says Double;
// angles are radians unless said.
#include "platform/vantor/Strutture.h"

#include <cstdint>
#include <vector>

namespace vantor::Matematica {

constexpr double PiGreco = 3.14159265358979323846;

// Run-time maths whose domain errors raise EInvalidOp instead of giving NaN.
double ArcSin(double x);
double ArcCos(double x);
double RadiceQ(double x);
double Logaritmo(double x);
double ArcTan2(double y, double x); // (0, 0) raises
inline double RadToDeg(double r) { return r * 180.0 / PiGreco; }
inline double DegToRad(double g) { return g * PiGreco / 180.0; }
inline double Funrad(double gradi) { return DegToRad(gradi); }

// Euclidean distance.
void Distanza(double x1, double y1, double x2, double y2, float& D);
void Distanza(double x1, double y1, double x2, double y2, double& D);
void Distanza(const TPointS& P1, const TPointS& P2, float& D);
float Distanza(const TPointS& P1, const TPointS& P2);
double Distanza(const TPointD& P1, const TPointD& P2);

// The point at signed distance D from (x0, y0) in direction Ang (radians):
// (x0 + D cos Ang, y0 + D sin Ang).
void Polar(double x0, double y0, double Ang, double D, float& X, float& Y);
void Polar(double x0, double y0, double Ang, double D, double& X, double& Y);
void Polar(const TPointS& P, double Ang, double D, TPointS& Q);

// Direction of P1->P2 measured counter-clockwise from +x, in [0, 2 pi): the
// angle by which a shape drawn along +x is turned to lie along P1->P2.
// Coincident points give 0.
double RotazRad(double x1, double y1, double x2, double y2);
double RotazRad(const TPointS& P1, const TPointS& P2);
// Degrees equal to 360 minus the direction of P1->P2, in (0, 360]: the
// clockwise angle that drawings use for texts; 360 - Rotaz is the direction.
double Rotaz(double x1, double y1, double x2, double y2);
double Rotaz(const TPointS& P1, const TPointS& P2);
// Any angle in degrees brought into [0, 360).
double RiportaAngoloIn360(double gradi);

// The segment parallel to P1-P2 at signed distance D, to the left of P1->P2
// for positive D; the ends move along the common normal. The outputs may be
// the inputs. A segment of zero length has no normal and stays where it is.
void EqDist(const TPointS& P1, const TPointS& P2, double D, TPointS& Q1, TPointS& Q2);
void EqDist(float x1, float y1, float x2, float y2, double D,
            float& X1, float& Y1, float& X2, float& Y2);

// Crossing of the infinite lines P1P2 and P3P4, also beyond the segment ends.
// Codice = 1 when the crossing lies on the first segment (at Opz1 decimals)
// + 2 when it lies on the second (at Opz2 decimals), so 3 is a proper
// crossing and 0 a crossing of the extensions; 4 = parallel lines, 5 = the
// same line (X, Y untouched for 4 and 5). A segment of zero length counts as
// parallel.
void IntersSeg(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
               float& X, float& Y, int& Codice, int Opz1, int Opz2);
void IntersSeg(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
               double y4, double& X, double& Y, int& Codice, int Opz1, int Opz2);
// The same with one precision for both on-segment tests.
void Inters(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
            float& X, float& Y, int& Codice, int Modo);

// Signed distance of (px, py) from the line P1P2, positive to the left of
// P1->P2 (callers take the absolute value). A line of zero length gives the
// distance from P1.
double DistPuntoRetta(double x1, double y1, double x2, double y2, double px, double py);
// Foot of the perpendicular from (px, py) on the line P1P2 (P1 when the line
// has zero length).
void Intort(float x1, float y1, float x2, float y2, float px, float py, float& X, float& Y);
void IntortD(double x1, double y1, double x2, double y2, double px, double py, double& X, double& Y);

// Drops every point within Tol of the last kept point; the first is always
// kept. N is updated.
void EliminaPuntiRipetuti(int& N, TPointArrayS& Pts, double Tol);
void EliminaPuntiRipetuti(TVetPointS& Pts, double Tol);
// Drops every value within Tol of a value kept before it, keeping the order.
void EliminaValoriRipetuti(TVetSingle& V, double Tol);
void EliminaValoriRipetuti(TVetDouble& V, double Tol);

// Sorts the first N points by their distance from (x, y), nearest first
// (stable: equal distances keep their order). The Indici form also returns,
// for each sorted point, its old position.
void OrdinaPuntiSuRetta(int N, TPointArrayS& Pts, double x, double y);
void OrdinaPuntiSuRetta(TVetPointS& Pts, double x, double y);
void OrdinaPuntiSuRettaIndici(TVetPointS& Pts, double x, double y, TVetInteger& Indici);

// MaxAbsSgn: the value of largest magnitude with its sign; MaxAbs its
// magnitude; MinAbsSgn, MinAbs likewise for the smallest. Ties keep the
// first. An empty list raises ERangeError.
double MaxAbsSgn(double a, double b);
double MaxAbs(double a, double b);
double MinAbsSgn(double a, double b);
double MinAbs(double a, double b);
double MaxAbsSgn(const TVetDouble& v);
double MaxAbs(const TVetDouble& v);
double MinAbsSgn(const TVetDouble& v);
double MinAbs(const TVetDouble& v);

// Bilinear interpolation in a table whose row 0 holds the column keys
// (Tab[0][1..]) and column 0 the row keys (Tab[1..][0]), keys ascending.
// Outside the keys the value of the nearest edge is taken (no
// extrapolation). A table without keys raises ERangeError.
double ValTabellato(const TMatSingle& Tab, double ChiaveRiga, double ChiaveColonna);

// Small helpers.
bool compreso(double x, double a, double b); // a <= x <= b in either order
bool PtInRettangolo(const TPointS& P, double x1, double y1, double x2, double y2);
TPointS RuotaPunto2D(const TPointS& P, const TPointS& Centro, double Ang);
int CintS(double v); // nearest integer, halves to even; overflow raises
// P turned about the origin by Ang (radians).
TPointS Rota(const TPointS& P, double Ang);
// Whether the direction Ang lies in the counter-clockwise sweep from Da to A
// (radians, any turns; the ends included; Da = A is that one direction).
bool DentroAng(double Ang, double Da, double A);
// Whether P lies within Dist of the segment AB.
bool Cerca(const TPointS& P, const TPointS& A, const TPointS& B, double Dist);
// Plan directions in degrees: true when R2 points to the right of R1 (a
// clockwise turn of less than 180 degrees leads from R1 to R2).
bool SeAstaADestra(double R1, double R2);
inline void SwapS(float& a, float& b) { float t = a; a = b; b = t; }
inline void SwapD(double& a, double& b) { double t = a; a = b; b = t; }
inline void SwapI(int& a, int& b) { int t = a; a = b; b = t; }
inline void SwapB(bool& a, bool& b) { bool t = a; a = b; b = t; }

// Construction lines of the bar layout of a beam line (mm, elevation plane).
// The vertical segment (X, Ya)-(X, Yb).
void RettaVerticale(float X, float Ya, float Yb, TVetPointS& Seg);
// A segment perpendicular to Seg (its first two points) through the point at
// distance B from Seg's first point along Seg's direction, reaching A to
// either side of it. A Seg of zero length gives a vertical through that
// point.
void RettaOrtogonalePassantePunto(float A, float B, const TVetPointS& Seg, TVetPointS& Out);
// The point at Index removed by moving the points after it one place
// forward up to High (the last index in use); the caller shortens the array.
// An index outside 0..High changes nothing.
void EliminaPuntoPoligonale(int Index, TVetPointS& Points, int High);
// The sense of turning from direction a0 to direction a1 (radians): the
// cross product of the unit steps along them, 1 when it is positive (a turn
// to the left), 0 otherwise (to the right, or no turn).
uint8_t VersoRotazioneDirezioni(double a0, double a1);

} // namespace vantor::Matematica
