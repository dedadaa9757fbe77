#pragma once
// Bare linear solution of a solver input, without result file.
#include <string>
#include <vector>

#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_variabili.h"

namespace corlin {

struct TSefRisultatoCalcolazione {
    // Per load condition (entry 0 empty), per node (entry 0 empty): ux uy uz rx ry rz.
    std::vector<std::vector<TSefVal6>> Spostamenti;
    TSefInfoUscita Esito;
};

// Solves every load condition of the input (first check kind, no modes).
// The outcome tells failure with a non-zero code.
TSefRisultatoCalcolazione Calcolazione(const TSefInput& input);

} // namespace corlin
