#pragma once
// What the units of the wall-with-openings check share: the small rules of
// its piers and lintels (bar areas, finite forces and record singles, the
// dissipative classes, a factor without demand, the bending threshold of
// the walls with openings) and the code of forces that are not numbers.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "checks/walls/UVerificaPareteAperture.h"

namespace checks {

// Forces not finite (the regular wall check's code of the same meaning).
constexpr uint8_t CodSollecitazioniApert = 47;

inline double AreaBarraApert(int fi) { return std::numbers::pi * (fi / 20.0) * (fi / 20.0); }

inline bool FinitoPositivoApert(double v) { return std::isfinite(v) && v > 0; }

// A single of a record, 0 for a value that is not a number.
inline void ScriviSingleApert(uint8_t* b, std::size_t off, double v)
{
    const float f = std::isfinite(v) ? static_cast<float>(std::clamp(v, -3.4e38, 3.4e38)) : 0.0f;
    std::memcpy(b + off, &f, 4);
}

// A lintel end's forces are all numbers.
inline bool SollTraveFinitaApert(const TSollTraveAperture& s)
{
    return std::isfinite(s.M) && std::isfinite(s.V) && std::isfinite(s.N) && std::isfinite(s.N1) && std::isfinite(s.N2);
}

inline bool DissipativaApert(char classe) { return classe == 'A' || classe == 'B' || classe == 'H' || classe == 'M'; }

// A safety factor: 100000 without demand.
inline double CoeffApert(double resistenza, double domanda)
{
    return std::fabs(domanda) > 0 ? resistenza / std::fabs(domanda) : 100000.0;
}

// The bending of a wall with openings holds from 1.0000000001 up, at the
// ultimate and at the damage limit state alike (as its service checks): a
// factor of exactly 1 fails.
inline bool FlessioneRettaOkApert(double coeff) { return coeff >= SogliaEsercizioAperture; }

} // namespace checks
