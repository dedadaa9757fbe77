#pragma once
// Utilities of the solver package used by the calculation road.
#include <string>

#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_variabili.h"

namespace corlin {

// Texts of the outcome codes, indexed by the low seven bits of the code.
const std::string& SefDescrCodUscita(int codice);
// Text of the outcome of a run and whether it is only a warning. Empty text
// for a successful run.
void getDescrErrore(const TSefInput& input, const TSefInfoUscita& info, std::string& testo, bool& avviso);

} // namespace corlin
