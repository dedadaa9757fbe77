#pragma once
// The wind-action record of the site (1,656 bytes, embedded whole in the
// general-report data). Quantities of NTC 2018 §3.3: zone, altitude, return
// period, exposure and roughness, coefficients and the resulting pressures.
#include <cstdint>

#include "platform/nubrel/Inputmovra_deftipi.h"

namespace nubrel {

struct TVento {
    static constexpr std::size_t Dimensione = 1656;
    static constexpr int MaxPressioni = 40;
    int32_t Zona = 0;                  // 0, 1..9 (0 none chosen)
    float Altitudine = 0;              // 4, as (m)
    float DistanzaCosta = 0;           // 8 (km)
    uint8_t ClasseRugosita = 0;        // 12, 1..4 = A..D
    uint8_t CategoriaEsposizione = 0;  // 13, 1..5
    float ct = 1, cd = 1;              // 14, 18
    int32_t PeriodoRitorno = 50;       // 22 (years)
    float AltezzaRiferimento = 0;      // 26, z (m)
    float vb = 0, qb = 0, ce = 0;      // 30, 34, 38: m/s, N/m², -
    float qp = 0;                      // 42 (N/m²)
    uint8_t Normativa = 6;             // 46
    uint8_t NumPressioni = 0;          // 47
    vantor::TArrayChk<float, 1, MaxPressioni> cp{};         // 48 + 4(i−1)
    vantor::TArrayChk<float, 1, MaxPressioni> Pressioni{};  // 208 + 4(i−1), daN/m²
    template <class M>
    void Mappa(M& m)
    {
        m(0, Zona); m(4, Altitudine); m(8, DistanzaCosta); m(12, ClasseRugosita); m(13, CategoriaEsposizione);
        m(14, ct); m(18, cd); m(22, PeriodoRitorno); m(26, AltezzaRiferimento); m(30, vb); m(34, qb); m(38, ce);
        m(42, qp); m(46, Normativa); m(47, NumPressioni);
        for (int i = 1; i <= MaxPressioni; ++i) {
            m(44 + 4 * static_cast<std::size_t>(i), cp[i]);
            m(204 + 4 * static_cast<std::size_t>(i), Pressioni[i]);
        }
    }
    bool operator==(const TVento&) const = default;
};

} // namespace nubrel
