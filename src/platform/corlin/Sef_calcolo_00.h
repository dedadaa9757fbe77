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

// Whether the end connections of a member already are those of a truss
// member: both bending rotations free at both ends and the torsion free at
// one end at least. When they are not, the truss model drops fixities that
// the member's data give.
bool vincoli_truss(const TSefAsta& asta);

// The pretension (daN, tension positive) of a member in solver condition
// `condizione`: its value for the user condition of the "tie pretension"
// kind that the condition is, 0 in any other condition and for isolators
// and sliders. The static solution holds it between the member's flexible
// ends as a pair of equal and opposite end loads along the axis.
double PretensioneAsta(const TSefInput& in, const TSefAsta& a, int condizione);

} // namespace corlin
