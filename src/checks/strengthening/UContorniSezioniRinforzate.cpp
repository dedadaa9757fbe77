/*
 * Works out the corners of the added concrete and rounds them to float as they are stored; the
 * footing part falls back to the plain rectangle when there is no overhang, while the jacket takes
 * its strips straight from the existing corners.
 */
#include "checks/strengthening/UContorniSezioniRinforzate.h"

#include <algorithm>

#include "platform/vantor/Matematica.h"

namespace checks {

namespace {

vantor::TPointS PuntoContorno(double x, double y) { return {float(x), float(y)}; }

} // namespace

vantor::TVetPointS CostruisciRettangoloParte(double W, double Hh, double x0, double y0, double yMax)
{
    vantor::TVetPointS p;
    // A negative size also gives the empty outline.
    if (vantor::Matematica::confrS(W, 0, 2) <= 0 || vantor::Matematica::confrS(Hh, 0, 2) <= 0)
        return p;
    const double y1 = std::min(y0 + Hh, yMax);
    p = {PuntoContorno(x0, y0), PuntoContorno(x0 + W, y0), PuntoContorno(x0 + W, y1), PuntoContorno(x0, y1)};
    return p;
}

vantor::TVetPointS CostruisciParteSuAla(bool sinistra, double W, double Hh, double o, double t, double x0, double y0,
                                        double yMax)
{
    if (vantor::Matematica::confrS(o, 0, 2) == 0)
        return CostruisciRettangoloParte(W, Hh, x0, y0, yMax);
    const double y1 = std::min(y0 + Hh, yMax);
    // Above the flange the left part widens to the right by o and the right part to the left: with
    // x0 = 0, W = 30, o = 20, t = 40 the left one ends at x = 30 up to y0 + 40 and at x = 50
    // above.
    if (sinistra)
        return {PuntoContorno(x0, y0),         PuntoContorno(x0 + W, y0),     PuntoContorno(x0 + W, y0 + t),
                PuntoContorno(x0 + W + o, y0 + t), PuntoContorno(x0 + W + o, y1), PuntoContorno(x0, y1)};
    return {PuntoContorno(x0, y0), PuntoContorno(x0 + W, y0),     PuntoContorno(x0 + W, y1),
            PuntoContorno(x0 - o, y1), PuntoContorno(x0 - o, y0 + t), PuntoContorno(x0, y0 + t)};
}

vantor::TMatPointS CostruisciPartiCamicia(const std::array<vantor::TPointS, 4>& P, double aL, double aR, double hB,
                                          double hT)
{
    const double x0 = P[0].X, y0 = P[0].Y, x1 = P[1].X, y1 = P[1].Y;
    const double x2 = P[2].X, y2 = P[2].Y, x3 = P[3].X, y3 = P[3].Y;
    vantor::TMatPointS parti;
    parti.push_back({PuntoContorno(x0 - aL, y0), PuntoContorno(x1 - aL, y1), P[1], P[0]});
    parti.push_back({P[3], P[2], PuntoContorno(x2 + aR, y2), PuntoContorno(x3 + aR, y3)});
    // The bottom and top strips take the corners, which is why the side strips stop at the
    // section's height: no area is counted twice.
    parti.push_back({PuntoContorno(x0 - aL, y0 - hB), PuntoContorno(x0 - aL, y0), PuntoContorno(x3 + aR, y3),
                     PuntoContorno(x3 + aR, y3 - hB)});
    parti.push_back({PuntoContorno(x1 - aL, y1), PuntoContorno(x1 - aL, y1 + hT), PuntoContorno(x2 + aR, y2 + hT),
                     PuntoContorno(x2 + aR, y2)});
    return parti;
}

} // namespace checks
