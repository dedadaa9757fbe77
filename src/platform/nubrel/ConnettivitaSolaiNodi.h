#pragma once
// Further node queries of the model: the fixed line of a node, the wall and
// the slab panels joining two nodes, the panel vertices at a node.
#include <cstdint>
#include <vector>

#include "platform/nubrel/Inputmovra_deftipi.h"

namespace nubrel {

class TInputMovra;

// Identity of a node across storeys: its global identity, or, for a record
// without one, its place in the global numbering kept negative so that it
// never meets a stored identity.
int32_t IdentitaNodo(const TInputMovra& m, int piano, int nodo);
// The node's fixed line: its own for a node on a fixed line, else the one at
// the start of the member the node record names.
TFilo LeggiFiloNodo(const TInputMovra& m, int piano, int nodo);
// The first wall (global order, any storey) whose ends are nodes A and B of
// the storey by global identity, either way round; zero-height walls skipped.
int MuroTraDueNodi(const TInputMovra& m, int nodoA, int nodoB, int piano);
// Panel vertices of the storey on the node (a panel naming it twice counts twice).
int ContaVerticiSolaioNodo(const TInputMovra& m, int piano, int nodo);
// Slab panels holding both nodes: by vertex (node number and level within
// 1 cm), every such panel; otherwise by plan position, the first panel of
// the storey whose outline holds both nodes' fixed lines ends the search.
int MaglieSolaioTraDueNodi(const TInputMovra& m, int nodoA, int nodoB, int piano, std::vector<int32_t>& lista);

} // namespace nubrel
