#pragma once
// Single-leg cross-ties of a concrete column section: the bars held by the
// stirrup corners, then ties across the section until the held bars along
// every side are no farther apart than the code and the preferences allow.
#include <cstdint>
#include <vector>

#include "platform/vantor/Strutture.h"

namespace checkdata {

struct TLegatura {
    int32_t TonIn = 0, TonFi = 0; // 0-based bar indices
    bool operator==(const TLegatura&) const = default;
};
using TVetLegature = std::vector<TLegatura>;

struct TBarraSezione {
    float X = 0, Y = 0; // cm
    uint8_t Diametro = 0; // mm
};

struct TDatiLegature {
    bool CalcestruzzoArmato = true; // not steel, timber or composite
    int CodiceNorma = 6;
    uint8_t ClasseDuttilita = 2;    // 1 high
    bool Forza = false;             // the caller asks for the preference spacing
    bool Duttilita = false;         // either ductility flag of the column
    float PassoMaxLeg = 0;          // preference (cm)
    float DiaStaffa = 0;            // stirrup diameter (mm)
    float Cop = 0;                  // cover (cm)
    uint8_t DiametroLong = 0;       // longitudinal bars (mm)
};

// Largest distance between held bars along a side (cm).
double DistanzaMaxBarreTrattenute(const TDatiLegature& d);
// `contorni`: the section's outline polygons; `staffe`: the stirrup outlines
// at the section's position (their vertices hold the bars they touch).
void CalcolaLegatureColonna(const TDatiLegature& d, const std::vector<TBarraSezione>& barre,
                            const vantor::TMatPointS& contorni, const vantor::TMatPointS& staffe, TVetLegature& out);

} // namespace checkdata
