#pragma once
// The snow-load record (the calculator's input and last results), 108 bytes,
// and its older 96-byte layout.
#include <cstdint>

#include "platform/vantor2/MappaImmagine.h"

namespace nubrel {

struct TNeve {
    static constexpr std::size_t Dimensione = 108;
    int32_t TipoCopertura = 1;       // 0, roof shape under the 1996 code, 1..8
    int32_t Zona = -1;               // 4
    float Alfa1 = 0, Alfa2 = 0;      // 8, 12 (degrees)
    float Quota = 0;                 // 16 (m)
    float H = 0, L = 0, D = 0, B1 = 0, B2 = 0; // 20..36
    float PesoNeve = 1000;           // 40 (N/m³)
    float Ris[7] = {0, 0, 0, 0, 0, 0, 0}; // 44..68
    uint8_t Normativa = 3;           // 72
    uint8_t Esposizione = 2;         // 73
    uint8_t TipoCoperturaNTC = 1;    // 74
    float CoeffTermico = 1.0f;       // 76
    float HParapetto = 0;            // 80 (cm)
    int32_t PeriodoRitorno = 50;     // 84 (years)
    float Ls = 0;                    // 88 (m)
    uint8_t NeveImpedita = 0;        // 92
    uint8_t Coda[15] = {};           // 93..107, kept as the record holds them
    template <class M>
    void Mappa(M& m)
    {
        m(0, TipoCopertura); m(4, Zona); m(8, Alfa1); m(12, Alfa2); m(16, Quota); m(20, H); m(24, L); m(28, D);
        m(32, B1); m(36, B2); m(40, PesoNeve);
        for (std::size_t i = 0; i < 7; ++i) m(44 + 4 * i, Ris[i]);
        m(72, Normativa); m(73, Esposizione); m(74, TipoCoperturaNTC); m(76, CoeffTermico); m(80, HParapetto);
        m(84, PeriodoRitorno); m(88, Ls); m(92, NeveImpedita);
        for (std::size_t i = 0; i < 15; ++i) m(93 + i, Coda[i]);
    }
    bool operator==(const TNeve&) const = default;
};

// The older record: the same fields up to the return period at 84; the
// drift length and the snow-guard flag did not exist yet.
struct TNeveOld {
    static constexpr std::size_t Dimensione = 96;
    vantor::TImmagineByte<Dimensione> Byte;
    int32_t PeriodoRitorno() const { return Byte.Get<int32_t>(84); }
    void setPeriodoRitorno(int32_t v) { Byte.Set<int32_t>(84, v); }
};

// Builds the current record from an older one.
TNeve convertiArchivioNeve(const TNeveOld& vecchio);

} // namespace nubrel
