#pragma once
// Records of the composite steel-concrete column check that the column check
// records keep: the check input (stored whole) and the check result (kept in
// memory by the check, copied into the column record).
#include <cstdint>
#include <vector>

#include "platform/vantor/Flussi.h"

namespace quarnet {

// Input of the composite column check.
struct TGRUFO : vantor::TImmagineByte<206924> {
    // Number of check sections along the column (at most 12).
    static constexpr std::size_t OffNumSez = 0;
    uint8_t NumSez() const { return Get<uint8_t>(OffNumSez); }
    void SetNumSez(uint8_t n) { Set<uint8_t>(OffNumSez, n); }
};

// Result head (72 bytes) and one section result (404 bytes).
using TGRUFO_CAR = vantor::TImmagineByte<72>;
using TGRUFO_RisSez = vantor::TImmagineByte<404>;

// Resisting and acting moments at a base plate.
struct TGRUFO_Piastra {
    float CLS_MxRd = 0.0f;
    float CLS_MyRd = 0.0f;
    float Mx = 0.0f;
    float My = 0.0f;
    bool operator==(const TGRUFO_Piastra&) const = default;
};

// Result of the composite column check.
struct TGRUFO_verifCOL {
    TGRUFO_CAR CAR;
    std::vector<TGRUFO_RisSez> Sez;
    TGRUFO_Piastra PiastraPiede;
    TGRUFO_Piastra PiastraTesta;
    bool VerCOLEffettuate = false;
    int32_t IdCC = 0;   // governing section
    int32_t CdErr = 0;  // error code, 0 = passed
    float fs = 0.0f;    // safety factor
    bool EsitoGenerale = false;

    void Clear() { *this = TGRUFO_verifCOL{}; }
};

} // namespace quarnet
