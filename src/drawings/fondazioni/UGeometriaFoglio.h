#pragma once
// The plane helpers every foundation sheet builds its outlines and bars
// with: a point from doubles, a point moved, a distance, an outline moved.

#include <cmath>

#include "drawings/fondazioni/Plinti_Dxf.h"

namespace drawings::fondazioni::geometria {

inline TPointS P(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }
inline TPointS Somma(const TPointS& a, double dx, double dy) { return P(a.X + dx, a.Y + dy); }
inline double Dist(const TPointS& a, const TPointS& b) { return std::hypot(double(a.X) - b.X, double(a.Y) - b.Y); }

inline TArrayDyn Trasla(TArrayDyn p, double dx, double dy)
{
    for (auto& q : p) q = Somma(q, dx, dy);
    return p;
}

} // namespace drawings::fondazioni::geometria
