#pragma once
// Plane helpers of the beam-line anchorage steps (points and lines in mm, in
// the line's elevation): one set for the end, intermediate, slope-change and
// support-by-support steps.
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "checks/bars/UAncoraggiTravata.h"
#include "platform/vantor/Matematica.h"

namespace checks::geometria_ancoraggi {

using checkdata::TPuntoFerro;

// Entry k of a per-span or per-support list, `difetto` past its end.
inline float Valore(const TVettS& v, std::size_t k, float difetto = 0.0f) { return k < v.size() ? v[k] : difetto; }

inline TPunti Segmento(float x1, float y1, float x2, float y2) { return {TPuntoFerro{x1, y1}, TPuntoFerro{x2, y2}}; }
// The vertical through x, long enough to cross any bar line.
inline TPunti Verticale(float x) { return Segmento(x, -100000.0f, x, 100000.0f); }

// The parallel at signed distance `d` (positive to the left of its direction).
inline TPunti Parallela(const TPunti& l, double d)
{
    TPunti r(2);
    vantor::Matematica::EqDist(l[0].x, l[0].y, l[1].x, l[1].y, d, r[0].x, r[0].y, r[1].x, r[1].y);
    return r;
}

// Crossing of the lines through two segments; false for parallel lines.
inline bool Incrocio(const TPunti& a, const TPunti& b, TPuntoFerro& p)
{
    float x = 0, y = 0;
    int codice = 0;
    vantor::Matematica::IntersSeg(a[0].x, a[0].y, a[1].x, a[1].y, b[0].x, b[0].y, b[1].x, b[1].y, x, y, codice, 4, 6);
    if (codice == 4 || codice == 5)
        return false;
    p = {x, y};
    return true;
}

// The crossing, or `difetto` for parallel lines.
inline TPuntoFerro IncrocioSicuro(const TPunti& a, const TPunti& b, TPuntoFerro difetto)
{
    Incrocio(a, b, difetto);
    return difetto;
}
// The crossing of two lines the steps never leave parallel; for a
// degenerate input the first point of `a` stands for it.
inline TPuntoFerro IncrocioOPrimo(const TPunti& a, const TPunti& b) { return IncrocioSicuro(a, b, a[0]); }

inline float Distanza(const TPuntoFerro& a, const TPuntoFerro& b)
{
    return static_cast<float>(std::hypot(double(a.x) - b.x, double(a.y) - b.y));
}

inline bool TipoTra(uint8_t t, std::initializer_list<int> tipi)
{
    for (int k : tipi)
        if (t == k)
            return true;
    return false;
}

} // namespace checks::geometria_ancoraggi
