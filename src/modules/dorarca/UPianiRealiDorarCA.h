#pragma once
// The storeys of the model as the DORAR.CA tables take them: which hold
// nodes, which are foundation storeys and which carry vertical elements.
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

} // namespace dorarca
