#pragma once
// Types of the combinations and envelopes with the sizes that the stored
// files and the check records fix.
#include <array>
#include <cstdint>
#include <string>

#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_variabili.h"

namespace corlin {

// Check kinds (TTipoVerifica, defined with the solver input).
inline constexpr TTipoVerifica TV_SLV = 0, TV_SLD = 1, TV_SLE_Rara = 2, TV_SLE_Frequente = 3,
                               TV_SLE_QuasiPermanente = 4, TV_TA = 5, TV_FaseGetto = 7, TV_SLC = 8, TV_SLO = 9;
inline constexpr int NumTipiVerifica = 10;
// Element families of the combination tables: 0..3 the structure by
// material (concrete, structural steel, timber, masonry), 4 and 5 the
// foundations in the geotechnical sets A1 and A2, 6 and 7 as the structure.
enum TInviluppiTipoElemento : int {
    IE_StrutturaCA = 0, IE_StrutturaAcciaio = 1, IE_StrutturaLegno = 2, IE_StrutturaMuratura = 3,
    IE_FondazioneA1 = 4, IE_FondazioneA2 = 5
};
inline constexpr int NumGruppiElementi = 8;
inline constexpr int MaxCombinazioni = 200;

// Description of a check kind as the reports print it.
const std::string& DescrTipoVerifica(TTipoVerifica t);

// Extremes of one 20-station block with the combination number of each
// extreme (20 stations x 6 force components as int16 in the free 240 bytes).
struct TBloccoInviluppoAsta {
    TSollConciAsta Valori{};
    std::array<std::array<int16_t, 6>, 20> Combinazioni{};
};
static_assert(sizeof(TBloccoInviluppoAsta) == 1680);
// Minimum block, then maximum block.
struct TInviluppoDiagAsta {
    TBloccoInviluppoAsta Min;
    TBloccoInviluppoAsta Max;
};
static_assert(sizeof(TInviluppoDiagAsta) == 3360);

// Combination coefficients of every check kind, element group, action and
// combination: stored whole in the general-report data file.
struct TDatiComb {
    std::array<std::array<std::array<std::array<float, MaxCombinazioni>, MaxAzioniSef>, NumGruppiElementi>, NumTipiVerifica> C{};
    float& At(int tipo, int gruppo, int azione, int comb);
};
static_assert(sizeof(TDatiComb) == 3840000);
// Blocks kept opaque by the general-report data file.
struct TCoeffVer {
    std::array<uint8_t, 44160> B{};
    bool operator==(const TCoeffVer&) const = default;
};
static_assert(sizeof(TCoeffVer) == 44160);
struct TNomeUtente {
    std::array<uint8_t, 260> B{};
    bool operator==(const TNomeUtente&) const = default;
};
static_assert(sizeof(TNomeUtente) == 260);
struct TVetDatiDestUso {
    std::array<uint8_t, 2080> B{};
    bool operator==(const TVetDatiDestUso&) const = default;
};
static_assert(sizeof(TVetDatiDestUso) == 2080);

} // namespace corlin
