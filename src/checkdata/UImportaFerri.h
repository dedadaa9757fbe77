#pragma once
// Hand-over of the designed bars to the rebar-input manager: the sections of
// a span or column with their bars, the positions of the check sections
// along each member, and the stirrup blocks of a column member.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/pelsor/Ife_gestione.h"

namespace checkdata {

// Bars of a section with its outline (at most 1,501 bars, 50 points).
struct TBarreSezioneConContorno {
    struct TBarra {
        float x = 0, y = 0;
        uint8_t Diametro = 0;
    };
    std::vector<TBarra> Barre;
    std::vector<std::array<float, 2>> Contorno;
};
// Registers the section and its bars, moved to the section's reference (the
// middle of the x extent, half the height); shape 'C' is not moved.
void AggiungiSezioneConFerri(char16_t forma, pelsor::TIFE_Gestione& g, int32_t idSezione,
                             const TBarreSezioneConContorno& b, float valore, int32_t gruppo, int32_t tipo);
// Makes the three fractions add up to 1 (the second takes the difference).
void NormalizzaRipartizione(float& a, float& b, float& c);

// Position of a check section on a member.
struct TPosSez {
    float cm = 0;   // along the element
    float perc = 0; // along the member, 0..1
    uint8_t Ele = 0, Sez = 0;
};
// Per member (from 0) the positions of the span's check sections.
std::vector<std::vector<TPosSez>> PosizioniSezioniCampata(float luce, float conIn, float conFi,
                                                           const std::vector<float>& luci, int n, int numElemVer);
// Per member the positions of a column's three check sections below the
// beams of its top node; members are listed from the top.
std::vector<std::vector<TPosSez>> PosizioniSezioniColonna(float luce, float altezzaNodo, const std::vector<float>& luci);
// Side of member i (from 0) in the rebar drawing: -50, +50, -50 ...
inline int LatoMembro(int i) { return i % 2 == 0 ? -50 : 50; }
// Stirrup fractions of a one-member column: each block's length over their
// total, at two decimals within 0..1, normalised.
std::array<pelsor::TIFE_BloccoStaffe, 3> BlocchiStaffeColonna(const std::vector<float>& lunghezze,
                                                             const std::vector<float>& passiMm);

} // namespace checkdata
