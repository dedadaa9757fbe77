#pragma once
// The element in hand of a check run as the 3D view of the check window
// shows it (the window lights it as each element is written back).
#include <cstdint>
#include <vector>

#include "checks/run/UVerifiche.h"

namespace checks {

// The elements of the 3D view that show one check element while the run
// has it in hand: each a kind of the view (checks::TTipoElemVisRisultati:
// column, beam, floor panel, plinth, balcony, wall, raft, vault, infill,
// structural node) and its number as the view numbers that kind, and the
// storey they are looked for on (-1 every storey).
struct TElementoEvidenziatoVer {
    uint8_t Tipo = 0;
    int32_t Num = 0;
    bool operator==(const TElementoEvidenziatoVer&) const = default;
};
struct TEvidenziazioneVer {
    int Piano = -1;
    std::vector<TElementoEvidenziatoVer> Elementi;
};

// The elements of the 3D view that stand for check element `indice` (from
// 0) of phase `fase`, whose record is `rec`: the members of a span, a column
// or a wall (by their global numbers, every storey); a raft, a floor strip's
// panels, a balcony (by the load that carries it), a plinth (by its fixed
// line), a vault, a structural node on their storey. Nothing for an arch
// (the view has none), an infill (the view numbers it by its wall, which
// its record does not keep) or a record too short to say.
TEvidenziazioneVer EvidenziaElementi(TTipoFaseVerifica fase, int indice, const TRecordElementoVer& rec);

} // namespace checks
