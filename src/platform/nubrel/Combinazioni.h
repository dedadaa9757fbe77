#pragma once
// Load combinations of the model: which check kinds (limit-state sets) the
// model asks for, the partial factors of the design code per element group,
// and the table of combination coefficients
// [check kind 0..9][element group 0..7][action 1..60][combination 1..200].
//
// Check kinds: 0 ultimate (fundamental combinations, then the life-safety
// seismic ones, SLV), 1 damage (SLD), 2 characteristic, 3 frequent,
// 4 quasi-permanent, 5 allowable stresses / base envelope, 8 collapse (SLC),
// 9 operational (SLO). Element groups: 0..3 structure (concrete, steel,
// timber, masonry), 4 foundations set A1, 5 foundations set A2, 6 and 7 as
// the structure.
//
// Actions are the solver's load conditions in the order of
// TDatiGen::GetAzioniValide (action j = position j). Seismic actions enter
// with a positive coefficient: the envelope takes both signs of every
// seismic term.
#include <cstdint>
#include <vector>

#include "platform/vantor/Controlli.h"

namespace nubrel {

constexpr int NumTipiVerificaComb = 10;
constexpr int NumGruppiComb = 8;
constexpr int MaxAzioniComb = 60;
constexpr int MaxCombinazioniComb = 200;

// Fundamental combinations at the head of the ultimate set: 1 imposed floor
// loads leading, 2 wind leading, 3 snow leading, 4 the user imposed loads
// leading, 5 permanent loads only (every variable action favourable).
constexpr int NumCombFondamentali = 5;
// Share of the seismic action in the secondary directions (NTC 2018 §7.3.5,
// EN 1998-1 4.3.3.5.2).
constexpr float QuotaDirezioneSecondaria = 0.30f;

// Coefficient table, 3,840,000 bytes of singles as the report data stores it.
class TTabellaCombinazioni {
public:
    TTabellaCombinazioni() : c_(static_cast<std::size_t>(NumTipiVerificaComb) * NumGruppiComb * MaxAzioniComb * MaxCombinazioniComb, 0.0f) {}
    // tipo 0..9, gruppo 0..7, azione 1..60, comb 1..200.
    float& At(int tipo, int gruppo, int azione, int comb) { return c_[Indice(tipo, gruppo, azione, comb)]; }
    float At(int tipo, int gruppo, int azione, int comb) const { return c_[Indice(tipo, gruppo, azione, comb)]; }
    const std::vector<float>& Dati() const { return c_; }
    static constexpr std::size_t Byte = std::size_t{NumTipiVerificaComb} * NumGruppiComb * MaxAzioniComb * MaxCombinazioniComb * 4;

private:
    static std::size_t Indice(int tipo, int gruppo, int azione, int comb)
    {
        if (tipo < 0 || tipo >= NumTipiVerificaComb) vantor::LanciaRangeError(tipo, 0, NumTipiVerificaComb - 1);
        if (gruppo < 0 || gruppo >= NumGruppiComb) vantor::LanciaRangeError(gruppo, 0, NumGruppiComb - 1);
        if (azione < 1 || azione > MaxAzioniComb) vantor::LanciaRangeError(azione, 1, MaxAzioniComb);
        if (comb < 1 || comb > MaxCombinazioniComb) vantor::LanciaRangeError(comb, 1, MaxCombinazioniComb);
        return ((static_cast<std::size_t>(tipo) * NumGruppiComb + static_cast<std::size_t>(gruppo)) * MaxAzioniComb +
                static_cast<std::size_t>(azione - 1)) * MaxCombinazioniComb + static_cast<std::size_t>(comb - 1);
    }
    std::vector<float> c_;
};

// Partial factors of one check kind and element group: "ns" in the
// non-seismic combinations, "s" in the seismic ones; the favourable values
// of the permanent loads; γE, γEG, γEQ of the seismic action and of the
// loads that go with it.
struct TCoeffParziali {
    float G1ns = 1, G2ns = 1, Qns = 1;
    float G1s = 1, G2s = 1, Qs = 1;
    float G1fav = 1, G2fav = 1;
    float E = 1, EG = 1, EQ = 1;
    bool operator==(const TCoeffParziali&) const = default;
};

// The three switches of the general data that shape the seismic
// combinations, in their stored order.
struct TOpzioniCombSismiche {
    bool DirezioniSimultanee = true;  // secondary directions at 30 %
    bool SismaZ = false;              // combinations led by the vertical component
    bool EccentricitaSecondaria = true; // accidental torsion of the secondary direction at 30 %
};

// Symbol codes of a combination coefficient (index 0 unused): 0 nothing,
// 1 "0", 2 "1", 3 γG1ns, 4 γQns, 5 γG1s, 6 γQs, 7 γI, 8 γE, 9 γEG, 10 γEQ,
// 11 ψ0, 12 ψ1, 13 ψ2, 14 the secondary-direction share, 15 "-", 16 γG2ns,
// 17 γG2s.
using TCodiciCombinazione = std::vector<uint8_t>;

} // namespace nubrel
