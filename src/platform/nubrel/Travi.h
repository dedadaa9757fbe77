#pragma once
// Beam lines between two fixed lines, addressed (number, storey).
#include "platform/nubrel/Gestioneelementi.h"

namespace nubrel {

class TTravi : public TCollezione<TTrave> {
public:
    TTrave getTrave(int num, int piano) const { return Elem(piano, num); }
    // Beam between two fixed lines (either order), 0 when none.
    int getNumTraveFF(int f1, int f2, int piano) const
    {
        for (int n = 1; n <= numElementi(piano); ++n) {
            const auto& t = Elem(piano, n);
            if ((t.Filo1 == f1 && t.Filo2 == f2) || (t.Filo1 == f2 && t.Filo2 == f1))
                return n;
        }
        return 0;
    }
    int getCarico(int num, int piano) const { return Elem(piano, num).Carico; }
    void setIndiciVerifichePlinti(int num, int piano, const vantor::TArrayChk<int32_t, 1, 4>& v) { MutElem(piano, num).IndiciVerifichePlinti = v; }
};

} // namespace nubrel
