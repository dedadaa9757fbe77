#pragma once
// Outlines of strengthened sections: the concrete that a jacket, a widening
// or an enlargement adds to an existing beam or column, as closed parts
// beside the existing outline (cm, y upwards; the last point not repeated).
// Plain functions: no state, safe from any thread.
#include <array>

#include "platform/vantor/Strutture.h"

namespace checks {

// A rectangle W × Hh standing on (x0, y0), its top kept at yMax; empty when
// W or Hh is 0 (at two decimals).
vantor::TVetPointS CostruisciRettangoloParte(double W, double Hh, double x0, double y0, double yMax);
// The part of an enlargement wrapping one side of an inverted-T footing of
// overhang o and flange thickness t; a rectangle when o is 0.
vantor::TVetPointS CostruisciParteSuAla(bool sinistra, double W, double Hh, double o, double t, double x0, double y0,
                                        double yMax);
// A reinforced-concrete jacket round a rectangular section whose corners
// are P0 bottom-left, P1 top-left, P2 top-right, P3 bottom-right: the left
// and right strips (aL, aR wide, the section's height) and the bottom and
// top strips (hB, hT thick, the whole enlarged width), in this order.
vantor::TMatPointS CostruisciPartiCamicia(const std::array<vantor::TPointS, 4>& P, double aL, double aR, double hB,
                                          double hT);

} // namespace checks
