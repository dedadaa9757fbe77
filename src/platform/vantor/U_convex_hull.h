#pragma once
// Convex hull of a point list.
#include "platform/vantor/Strutture.h"

namespace vantor::U_convex_hull {

// Counter-clockwise hull from the lowest (then leftmost) point, without
// collinear points. Fewer than three distinct points give those points.
TVetPointS FindConvexHull(const TVetPointS& Punti);
void FindConvexHull(int N, const TPointArrayS& P, int& NOut, TPointArrayS& Out);

} // namespace vantor::U_convex_hull
