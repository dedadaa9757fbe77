#pragma once
// Load elements between two fixed lines (floor panels, balconies, stairs,
// infills), addressed (number, storey).
#include <array>
#include <cmath>

#include "platform/nubrel/Gestioneelementi.h"

namespace nubrel {

// The unit normal towards a load's "Dx" side (its LuceDx span, its LatoDx
// cantilever): the left of the way from Filo1 to Filo2, for (dx, dy) =
// Filo2 - Filo1. Zero for a load of no length.
struct TNormaleLato {
    double nx = 0, ny = 0;
};
inline TNormaleLato NormaleLatoDx(double dx, double dy)
{
    const double l = std::hypot(dx, dy);
    if (!(l > 0))
        return {};
    return {-dy / l, dx / l};
}

// A point of a plan outline (cm), kept in double for the callers that
// draw it in space; those working in single precision round each
// coordinate once.
struct TPuntoContorno {
    double X = 0, Y = 0;
};

// The plan outline of a load's cantilever side (`dx` its "Dx" side, else
// its "Sx" one) for the load's fixed lines at `a` (Filo1) and `b` (Filo2):
// along the load's line from a to b, then out on that side (NormaleLatoDx)
// by Sporto2 at b and Sporto1 at a. Every drawing, bill, view and filing
// of the balconies takes it from here, so they cannot disagree on where a
// balcony lies. The extents are not checked: whether a side has a balcony
// is the caller's rule.
inline std::array<TPuntoContorno, 4> ContornoSbalzoCarico(const TFilo& a, const TFilo& b, const TLatoCarico& l, bool dx)
{
    const auto n = NormaleLatoDx(b.X - a.X, b.Y - a.Y);
    const double verso = dx ? 1 : -1, s1 = l.Sporto1, s2 = l.Sporto2;
    return {{{a.X, a.Y},
             {b.X, b.Y},
             {b.X + verso * n.nx * s2, b.Y + verso * n.ny * s2},
             {a.X + verso * n.nx * s1, a.Y + verso * n.ny * s1}}};
}

class TCarichi : public TCollezione<TCarico> {
public:
    TCarico getCarico(int num, int piano) const { return Elem(piano, num); }
    TCarico getCaricoGlob(int glob, int& piano, int& num) const { return ElemGlob(glob, piano, num); }
    int getNumCaricoFF(int f1, int f2, int piano) const
    {
        for (int n = 1; n <= numElementi(piano); ++n) {
            const auto& c = Elem(piano, n);
            if ((c.Filo1 == f1 && c.Filo2 == f2) || (c.Filo1 == f2 && c.Filo2 == f1))
                return n;
        }
        return 0;
    }
    bool esisteCarico(int num, int tipo, int piano) const
    {
        return num >= 1 && num <= numElementi(piano) && Elem(piano, num).Tipo == tipo;
    }
    // A cantilever strip is recorded as minus its strip number.
    void settaIndiceVerifiche(int num, int piano, int indice) { MutElem(piano, num).IndiceVerifica = indice; }
    void settaIndiceVerificheMuro(int num, int piano, int indice) { MutElem(piano, num).IndiceVerificaMuro = indice; }
};

} // namespace nubrel
