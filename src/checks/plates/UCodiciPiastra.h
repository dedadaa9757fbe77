#pragma once
// The code record of a plate's output (26 code bytes, then 9 flags saying
// which checks ran): clearing it, and the plate's outcome from it.
#include <cstddef>

namespace checkdata {
struct TRecordCodiciErrorPia;
}

namespace checks {

// The flags after the code bytes, in the record's order.
enum TFlagCodiciPiastra : std::size_t {
    Bool_Eff_VerFlex = 26,
    Bool_Eff_VerSLE_TensEser,
    Bool_Eff_VerSLE_Fess,
    Bool_Eff_VerTaglio,
    Bool_Eff_CapSez,
    Bool_Eff_Controllo_Spess,
    Bool_Eff_Ver_SLD,
    Bool_Eff_Ver_TAGLIO_SLD,
    Bool_Eff_Ver_Punz,
};

// Every code and flag to 0 but the stirrup-diameter code and the thickness
// flag, which the steps that own them set.
void AzzeraCodiciPiastra(checkdata::TRecordCodiciErrorPia& r);
// False when a check that ran failed: bending, damage-limit bending, shear,
// damage-limit shear, service stresses, cracks, punching. The codes of the
// moment-capacity conditions, of too much steel, of the user's diameters
// and of the thickness warn without failing the plate.
bool EsitoCodiciPiastra(const checkdata::TRecordCodiciErrorPia& r);

} // namespace checks
