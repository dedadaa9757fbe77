/*
 * Computes the wind-action factors from two lookup tables, keeping no state between calls. The
 * caller fetches a row by zone or category, checks the returned bool (on false the row is left
 * untouched), then passes it to the altitude or exposure function.
 */
#include "modules/neve/Calcoloazvento.h"

#include <algorithm>
#include <cmath>

namespace neve {

bool ParametriZonaVento(int zona, TParametriZonaVento& p)
{
    static constexpr TParametriZonaVento tab[9] = {
        {25, 1000, 0.40}, {25, 750, 0.45}, {27, 500, 0.37}, {28, 500, 0.36}, {28, 750, 0.40},
        {28, 500, 0.36},  {28, 1000, 0.54}, {30, 1500, 0.50}, {31, 500, 0.32},
    };
    if (zona < 1 || zona > 9)
        return false;
    p = tab[zona - 1];
    return true;
}

double CoeffAltitudineVento(const TParametriZonaVento& p, double altitudine)
{
    // The second test catches a row left at its defaults, whose a0 of 0 would otherwise be the
    // divisor below.
    if (altitudine <= p.a0 || p.a0 <= 0)
        return 1.0;
    return 1.0 + p.ks * (altitudine / p.a0 - 1.0);
}

double CoeffRitornoVento(double periodoRitorno)
{
    // Below about 1.1 years the formula has no real value: the code starts at
    // return periods of some years anyway.
    const double tr = std::max(periodoRitorno, 1.1);
    return 0.75 * std::sqrt(1.0 - 0.2 * std::log(-std::log(1.0 - 1.0 / tr)));
}

double PressioneCineticaRiferimento(double vr) { return 0.5 * DensitaAria * vr * vr; }

bool ParametriEsposizioneVento(int categoria, TParametriEsposizione& p)
{
    static constexpr TParametriEsposizione tab[5] = {
        {0.17, 0.01, 2}, {0.19, 0.05, 4}, {0.20, 0.10, 5}, {0.22, 0.30, 8}, {0.23, 0.70, 12},
    };
    if (categoria < 1 || categoria > 5)
        return false;
    p = tab[categoria - 1];
    return true;
}

double CoeffEsposizioneVento(const TParametriEsposizione& p, double z, double ct)
{
    // Category 2 at z = 10 with ct = 1: l = ln(200) ≈ 5.30, so ce ≈ 0.0361 · 5.30 · 12.30 ≈ 2.35.
    const double l = std::log(std::max(z, p.zmin) / p.z0);
    return p.kr * p.kr * ct * l * (7.0 + ct * l);
}

} // namespace neve
