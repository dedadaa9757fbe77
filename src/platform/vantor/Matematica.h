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
