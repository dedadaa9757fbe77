#pragma once
// Longitudinal bars of a column line: each piece's bars from the bars its
// check sections ask for, lapped into the piece above, anchored into the
// beams at the top of the line and into the foundation at its foot.
#include <array>
#include <cstdint>
#include <vector>

#include "checkdata/UDistintaFerri.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/bars/UFerriTravata.h"

namespace nubrel {
class TInputMovra;
}

namespace checks {

// The bars of one column line, vertices 1..Nv in cm with the bar running
// along Y (x across the section, 0 on the bar's line), and the storey of
// each bar.
struct TPilastrataDis {
    std::vector<checkdata::TFerroTravata> Ferri;
    std::vector<uint8_t> FerriPiano;
};

// One piece of the line, from its foot up.
struct TPezzoPilastrata {
    float ZPiede = 0, ZTesta = 0;    // levels, cm
    uint8_t Piano = 0;
    float Cop = 0;                   // cm
    float HTravePiede = 0, HTraveTesta = 0; // deepest beam (or foundation) met at foot and head, cm
    TMaterialiAncoraggio Mat;        // no strength: a piece without bars
    std::array<TArmInSezTrasv, 3> Sezioni{}; // head, mid-height, foot
};

// Per piece and group of bars (corner bars, faces across X, faces across Y)
// the largest count of its three sections with the largest diameter: each
// bar runs from the piece's foot to its head and laps 1.5 anchorage lengths
// into the piece above when that piece is of concrete; at the top of the
// line it stops below the cover of the head beam and at the foot of the
// line it goes down into the foundation beam, each end turning a
// horizontal leg for the anchorage that the depth does not give.
void GeneraFerriPilastrata(const std::vector<TPezzoPilastrata>& pezzi, TPilastrataDis& dis);

// The same for the column line of a ".Pilastrate" record (212 bytes), its
// pieces read from ".Colonne", which the caller holds open. A record that
// names a column the file does not hold is refused with an error.
void GeneraFerriPilastrata(const nubrel::TInputMovra& modello, const std::array<uint8_t, 212>& record,
                           TPilastrataDis& dis);

} // namespace checks
