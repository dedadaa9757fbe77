#pragma once
// Node queries that also read the solver input: the plates and the members
// whose finite elements touch a node (finite-element nodes tied to a rigid
// constraint stand for its master), how many things meet at or act on a
// node, and whether a node joins more than one thing.
#include <cstdint>
#include <vector>

namespace corlin {
struct TSefInput;
}
namespace nubrel {
class TInputMovra;
}

namespace checkdata {

// The node that finite-element node `nodo` stands for: itself, unless it is
// tied to a rigid-body constraint (kind 2), whose number is then returned;
// with `master` set `nodo` already is a constraint's number. A node or
// constraint index outside the solver input is a range error.
int32_t NodoFEEffettivo(const corlin::TSefInput& sef, bool master, int32_t nodo);
// Whether an end of finite-element member `asta` is the structural node
// `nodo` (a constraint's number when `master` is set). A constraint's number
// is only ever compared with another constraint's, never with a node index
// that happens to be equal.
bool ElementoFEToccaNodo(const corlin::TSefInput& sef, int32_t asta, bool master, int32_t nodo);

// Plate groups (solver index) with a corner on the node, once per corner: a
// corner matches when it stands for the same node or the same rigid-body
// constraint as the node (a rigid-floor tie keeps nodes distinct).
int PiastreConvergentiNodo(const nubrel::TInputMovra& m, const corlin::TSefInput& sef, int piano, int nodo,
                           std::vector<int32_t>& lista);
int ContaPiastreConvergentiNodo(const nubrel::TInputMovra& m, const corlin::TSefInput& sef, int piano, int nodo);
// Members (filtered as AsteConvergentiNodo) with a finite-element member
// touching the node, once per touching element.
int AsteConvergentiNodoStrutturale(const nubrel::TInputMovra& m, const corlin::TSefInput& sef, int piano, int nodo,
                                   std::vector<int32_t>& lista, bool esclVerticali, bool indiceFE, bool soloFE,
                                   bool esclOrizzontali);
// Members, walls, panel vertices and plates at the node, plus one for a
// constraint, one for any restraint, one per spring and one per nodal force
// component.
int ContaConnessioniNodo(const nubrel::TInputMovra& m, const corlin::TSefInput& sef, int piano, int nodo);
// `conteggio`: the members at the node, raised to 2 when a single member is
// joined by a slab, a wall below or above, or a plate; both flags are set
// when it exceeds 1.
struct TCollegamentoNodo {
    bool FlagA = false, FlagB = false;
    int Conteggio = 0;
};
TCollegamentoNodo ClassificaCollegamentoNodo(const nubrel::TInputMovra& m, const corlin::TSefInput& sef, int piano,
                                             int nodo);

} // namespace checkdata
