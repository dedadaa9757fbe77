#pragma once
// The storeys of the model as the DORAR.CA tables take them: which hold
// nodes, which are foundation storeys and which carry vertical elements.
#include <string>
#include <vector>

namespace nubrel {
class TInputMovra;
}

namespace dorarca {

// One entry per storey of the model, from 0 (the base) to the last.
struct TPianiRealiDorarCA {
    std::vector<bool> PianiRealiValidi; // the storey has nodes
    std::vector<bool> PianiRealiFondaz; // it is a foundation storey
    // It carries vertical elements: a wall standing on it or rising from
    // it, or a column or vertical member with an end on it that is not an
    // isolator.
    std::vector<bool> PianiRealiEleVer;
    bool Valido(int p) const { return In(PianiRealiValidi, p); }
    bool Fondazione(int p) const { return In(PianiRealiFondaz, p); }
    bool ElementiVerticali(int p) const { return In(PianiRealiEleVer, p); }

private:
    static bool In(const std::vector<bool>& v, int p)
    {
        return p >= 0 && static_cast<std::size_t>(p) < v.size() && v[static_cast<std::size_t>(p)];
    }
};

// A storey with nodes is a foundation storey when one of its nodes sits on
// a plinth, one of the members with an end on it has a foundation section,
// or one of its plates is a raft or lies on the ground.
bool PianoDiFondazione(const nubrel::TInputMovra& modello, int piano);

TPianiRealiDorarCA ClassificaPianiReali(const nubrel::TInputMovra& modello);

// The node of `piano` on the fixed line `filo` bears on the ground: it sits
// on a plinth, a member with a foundation section meets it, it lies on a
// raft or a plate on the ground of its storey (vertex, edge or inside), or
// it is restrained to the ground vertically (fixed or by a vertical
// spring): a building standing on supports has its base there.
bool NodoSulTerreno(const nubrel::TInputMovra& modello, int piano, int filo);
// The node is carried from below: on the ground as above, at the top of a
// column or vertical member coming from below, or at an end of a wall of
// the storey below.
bool NodoSostenuto(const nubrel::TInputMovra& modello, int piano, int filo);
// A column, vertical member or wall stands on something that does not carry
// it from below (a beam, a slab, nothing): the first one found, as text for
// the log ("pilastro 5 del piano 2"), empty when none.
std::string PrimoElementoInFalso(const nubrel::TInputMovra& modello);
// A cantilever longer than 4 m, the length past which the vertical seismic
// component acts on it: a horizontal member with one end free by the
// model's rule (`TGestioneAste::EstremoLibero`), or a balcony of a load
// element overhanging more than that. The first found as text for the log,
// empty when none.
inline constexpr double SbalzoLungo = 400; // cm
std::string PrimoSbalzoLungo(const nubrel::TInputMovra& modello);
// The node is a free end: one member at most ends on it, and that member
// ends free there by the model's rule (`TGestioneAste::EstremoLibero`: no
// member passing through, no wall ending on it or passing, no vertical
// restraint, vertical spring or plinth). False for a node out of range.
bool EstremoLibero(const nubrel::TInputMovra& modello, int piano, int filo);

} // namespace dorarca
