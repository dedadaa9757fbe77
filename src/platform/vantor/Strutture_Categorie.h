#pragma once
// Names of the use categories of the imposed floor loads, as the design
// codes title them in their tables of combination factors.
#include <string>

#include "platform/vantor/Strutture.h"

namespace vantor {

// Use category 1..8 (A..H) under a design code: "Categoria A - Ambienti ad
// uso residenziale"; with `breve`, only "Cat. A". Any other category gives
// an empty text.
std::string Combinazioni_GetNomeCategoria(TNormativa normativa, int categoria, bool breve);

} // namespace vantor
