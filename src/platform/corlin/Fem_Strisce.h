#pragma once
// Work on long vectors by strips of rows, on the free cores: the strips
// are fixed, so that every sum made strip by strip and added in strip
// order has the same bits whatever the threads, the machine and its load.
#include <Eigen/Core>

#include <algorithm>
#include <atomic>

#include "platform/corlin/Fem_Sistema.h"
#include "platform/corlin/Fem_Squadra.h"

namespace corlin::fem {

inline constexpr Eigen::Index RigheStriscia = 8192;

// Strips of n rows; one (empty) strip for no rows, so that a caller's
// per-strip parts always hold one entry.
inline Eigen::Index NumeroStrisce(Eigen::Index n)
{
    return std::max<Eigen::Index>(1, (n + RigheStriscia - 1) / RigheStriscia);
}

// f(strip, first row, rows) for every strip of n rows; below `soglia`
// units of work (as the caller counts them) the threads cost more than
// they save and one thread does it all.
template <class F>
void PerStrisce(Eigen::Index n, double lavoro, double soglia, F&& f)
{
    const Eigen::Index strisce = NumeroStrisce(n);
    const int fili =
        lavoro < soglia ? 1 : static_cast<int>(std::min<Eigen::Index>(FiliCalcolo::Liberi(), strisce));
    std::atomic<Eigen::Index> prossima{0};
    auto lavora = [&] {
        for (Eigen::Index t; (t = prossima++) < strisce;) {
            const Eigen::Index r0 = t * RigheStriscia;
            f(t, r0, std::min(RigheStriscia, n - r0));
        }
    };
    InSquadra(fili, [&](int) { lavora(); });
}

} // namespace corlin::fem
