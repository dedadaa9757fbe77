#pragma once
// Load elements between two fixed lines (floor panels, balconies, stairs,
// infills), addressed (number, storey).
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
