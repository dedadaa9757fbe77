#pragma once
// The corners of a seismic combination's box. The modal response keeps no
// sign: of a combination with response-curve terms only its two senses,
// S - |E| and S + |E| of each force, are known, and its axial force and its
// two moments each lie anywhere between them (NTC 2018 §7.3.5 with
// §4.1.2.3.4.2, EN 1998-1 4.3.3.5). One rule for the section checks and
// the member checks: corner `maschera` takes its three box parts (the axial
// force, the moment of the first plane, the moment of the second) from the
// second sense where bit 0, 1, 2 is set, else from the first; its shears and
// torsion take the larger magnitude of the two senses, every other entry the
// first sense's.
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace quarnet {

// The value of the larger magnitude, the first when the two are equal.
inline double ModuloMaggiore(double x, double y) { return std::abs(y) > std::abs(x) ? y : x; }

// `parti`: where the axial force and the two moments stand in T;
// `moduli`: where the two shears and the torsion stand.
template <class T>
T AngoloScatola(const T& a, const T& b, int maschera, const std::array<std::size_t, 3>& parti,
                const std::array<std::size_t, 3>& moduli)
{
    T r = a;
    for (std::size_t j = 0; j < 3; ++j) {
        r[moduli[j]] = static_cast<typename T::value_type>(ModuloMaggiore(a[moduli[j]], b[moduli[j]]));
        r[parti[j]] = ((maschera >> j) & 1 ? b : a)[parti[j]];
    }
    return r;
}

// The masks (1 to 6, in order) of the corners other than the two senses
// (masks 0 and 7), each distinct corner once: `uguali`[j] tells that box part
// j is the same in the two senses, so that the corners differing in it alone
// are one.
std::vector<int> AltriAngoliScatola(const std::array<bool, 3>& uguali);

} // namespace quarnet
