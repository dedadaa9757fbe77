#pragma once
// The floor phase of the drawing window: the detail box of each floor type
// of the model (its section with the strengthening), side by side.
#include "drawings/UGraficizzazioneVar.h"

namespace nubrel {
class TInputMovra;
}

namespace drawings {

// The detail boxes of the model's floor types in use with ribs (key 0), or
// of floor type `chiave` (1-based) alone, from (0, 0) rightwards, 10 apart;
// returns how many were drawn.
int DisegnaDettagliSolai(const TControlloDxf& c, const nubrel::TInputMovra& m, int chiave);
// Registers the floor phase (also done at start; calling again is harmless).
void RegistraFaseSolai();

} // namespace drawings
