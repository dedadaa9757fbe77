#pragma once
// The cross-laminated timber walls and plates of the check run: the panel
// check input filled from the element and the solver's plate results, every
// panel check of the cross-laminated panel module over every combination,
// the twelve summaries copied into the record's panel block and the outcome
// (1 satisfied, 3 failed) set from them.
//
// A timber element that is no cross-laminated panel, or one without any
// result to check, stays "not checked" (never passed); bad panel data
// (no layers, a layer of zero thickness, a timber without strength) fails
// it with the Italian reason.
#include <cstdint>
#include <vector>

namespace nubrel {
class TInputMovra;
}
namespace checkdata {
struct TParete;
struct TPLatea;
struct TXelpa_Verifiche_Input;
struct TPreferenzeVerifiche;
class IRisultatiPiastre;
} // namespace checkdata

namespace checks {

class TRisorseVerifica;
class TGiornaleVerifiche;

// The wall `p` (material timber) checked with the model, the preferences
// and the plate results `r`; true when satisfied.
bool VerificaPareteXlam(checkdata::TParete& p, const nubrel::TInputMovra& m, const checkdata::TPreferenzeVerifiche& pref,
                        checkdata::IRisultatiPiastre& r);
// The plate panel of record `p` (material timber), the same way.
bool VerificaPlateaXlam(checkdata::TPLatea& p, const nubrel::TInputMovra& m, const checkdata::TPreferenzeVerifiche& pref,
                        checkdata::IRisultatiPiastre& r);

// The entries of the check run: the model, the check preferences and the
// worker's own results.
bool VerificatoreParetiXlam(checkdata::TParete& p, TRisorseVerifica& r);
bool VerificatorePlateeXlam(std::vector<uint8_t>& record, TRisorseVerifica& r);

// The panel module's input for the wall `p` (its first panel, the one the
// module is opened on) and for the plate panel of record `p`, with the
// plate results of the worker's calculation: what the module's main window
// loads on a copy (nothing comes back). Italian error for an element that
// is no cross-laminated panel or a calculation without results.
void InputModuloParetiXlam(const checkdata::TParete& p, TRisorseVerifica& r, checkdata::TXelpa_Verifiche_Input& in);
void InputModuloPlateeXlam(const checkdata::TPLatea& p, TRisorseVerifica& r, checkdata::TXelpa_Verifiche_Input& in);
// The log lines of a failed cross-laminated wall: each failed check with
// its utilisation, node and combination.
void VisualizzaErroriPareteXlam(const checkdata::TParete& p, TGiornaleVerifiche& g);

} // namespace checks
