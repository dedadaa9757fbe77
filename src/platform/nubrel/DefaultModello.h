#pragma once
// The values a new model starts from, chosen in one place.
#include "platform/nubrel/Datigen.h"

namespace nubrel {

// Fills the general data of an empty model; `archivioDurisol` marks a model
// of formwork-block walls.
void ImpostaDefaultDatiGenerali(TStrutturaDatiGenerali& d, bool archivioDurisol);

} // namespace nubrel
