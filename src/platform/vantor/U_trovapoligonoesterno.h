#pragma once
// Outer outline of a plane graph of points and edges (a storey plan).
#include "platform/vantor/Strutture.h"

namespace vantor::U_trovapoligonoesterno {

struct TLatoGrafo {
    int32_t I = 0; // point indices
    int32_t J = 0;
};
using TVetLatiGrafo = std::vector<TLatoGrafo>;

// Kind 0: the outer boundary of the connected part of the graph that holds
// the lowest (then leftmost) point, walked counter-clockwise, as point
// indices (a cut vertex appears once per visit). Edges are taken as given:
// crossing edges are not split. Edges with an index out of range raise
// ERangeError, repeated and zero-length edges are ignored; any other kind
// raises EMovra. No edges give an empty outline.
TVetInteger ElaboraPoligonoEsterno(const TVetPointS& Punti, const TVetLatiGrafo& Lati, int Tipo);

} // namespace vantor::U_trovapoligonoesterno
