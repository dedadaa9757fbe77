#pragma once
// Records of the linear seismic assessment with a fixed layout.
#include <array>
#include <vector>
#include <cstddef>
#include <cstdint>
#include "platform/vantor/Strutture.h"

namespace corlin {

#pragma pack(push, 1)
// Input of the assessment (1,568 bytes, zero-filled before use).
struct TPGA_DatiInput {
    uint8_t CategoriaSuolo = 0;        // 1 A, 2 B, 3 C, 4 D, 5 E, 6 S1-S2
    uint8_t TipoSpettro = 0;
    float St = 0;                      // topographic amplification
    float ValoreSpettro = 0;           // general-data value after the spectrum type
    std::array<uint8_t, 4> ValoreDAN{}; // 4-byte value of the default national-annex section type
    uint8_t CategoriaTopografica = 0;  // 1 = T1 ...
    float CoeffSmorz1 = 0;
    float CoeffSmorz2 = 0;
    float ValoreIsolati = 0;
    std::array<uint8_t, 1535> BloccoSpettro{}; // copy of the site-spectrum block
    vantor::TNormativa Normativa = vantor::TNormativa::Norm0;
    uint8_t ZonaSismica = 0;
    uint8_t ClasseVitaNominale = 0;
    int16_t VitaNominale = 0;          // VN, years
    uint8_t ClasseUso = 0;             // 1-4
};
#pragma pack(pop)
static_assert(sizeof(TPGA_DatiInput) == 1568);
static_assert(offsetof(TPGA_DatiInput, St) == 2);
static_assert(offsetof(TPGA_DatiInput, ValoreSpettro) == 6);
static_assert(offsetof(TPGA_DatiInput, ValoreDAN) == 10);
static_assert(offsetof(TPGA_DatiInput, CategoriaTopografica) == 14);
static_assert(offsetof(TPGA_DatiInput, CoeffSmorz1) == 15);
static_assert(offsetof(TPGA_DatiInput, CoeffSmorz2) == 19);
static_assert(offsetof(TPGA_DatiInput, ValoreIsolati) == 23);
static_assert(offsetof(TPGA_DatiInput, BloccoSpettro) == 27);
static_assert(offsetof(TPGA_DatiInput, Normativa) == 1562);
static_assert(offsetof(TPGA_DatiInput, ZonaSismica) == 1563);
static_assert(offsetof(TPGA_DatiInput, ClasseVitaNominale) == 1564);
static_assert(offsetof(TPGA_DatiInput, VitaNominale) == 1565);
static_assert(offsetof(TPGA_DatiInput, ClasseUso) == 1567);

// Capacity multipliers of one element: six doubles, 100000 = not found.
struct TPGALamda {
    std::array<double, 6> L{100000, 100000, 100000, 100000, 100000, 100000};
};
static_assert(sizeof(TPGALamda) == 48);

// The assessment's output per solver member element and per solver plate
// (entry 0 unused, as in the solver input): the class the checks gave the
// element's member or wall, a member's behaviour factor (0 not given), and
// the step multipliers at which its damage-limit (SLD) and operational
// (SLO) chord rotation first failed (100000 not reached).
struct TPGA_DatiAsta {
    bool Duttile = false;
    double Q = 0;
    double LamdaSld = 100000.0, LamdaSlo = 100000.0;
    bool operator==(const TPGA_DatiAsta&) const = default;
};
struct TPGA_DatiPiastra {
    bool Duttile = false;
    double LamdaSld = 100000.0, LamdaSlo = 100000.0;
    bool operator==(const TPGA_DatiPiastra&) const = default;
};
struct TPGA_UscitaElementi {
    std::vector<TPGA_DatiAsta> Aste;
    std::vector<TPGA_DatiPiastra> Piastre;
    bool operator==(const TPGA_UscitaElementi&) const = default;
};

} // namespace corlin
