#pragma once
// Member results of a bare linear solution (no result file): the deformed
// shape and the internal forces of every member at its stations, for every
// load condition. Small beam models (floor strips, balconies) are solved
// and read back this way in one call.
#include <vector>

#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_variabili.h"

namespace corlin {

// One station of a member: global displacements ux uy uz (cm); axial force N
// (tension positive); bending moment M in the local x-z plane (positive with
// tension on the local -z side: for a member in a vertical plane, the
// bottom); shear V = dM/dx along the member (daN, daN*cm).
struct TSefStazioneAsta {
    double Ux = 0, Uy = 0, Uz = 0, N = 0, M = 0, V = 0;
};

struct TSefRisultatoAste {
    // [condition][member][station 0..subdivisions]; entries 0 of the
    // condition and member levels stay empty.
    std::vector<std::vector<std::vector<TSefStazioneAsta>>> Aste;
    TSefInfoUscita Esito; // Codice != 0: failed, Aste empty
};

// Solves every load condition of the input as a static one (first check
// kind, no masses, no modes) and reads back every member's stations.
TSefRisultatoAste CalcolazioneAste(const TSefInput& input);

} // namespace corlin
