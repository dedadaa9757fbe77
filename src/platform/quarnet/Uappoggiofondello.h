#pragma once
// The concrete base of a lattice beam as a cantilever carrying the floor
// laid on its edge: a strip 100 cm wide, cm, daN and daN/cm².
#include <cstdint>

namespace quarnet {

// The cantilever `luce` long and `h` high, its bars in tension (`nBarre` of
// `fi` mm, `copri` of clear cover over them) at its top; `carico` the
// characteristic load on the strip, taken at the tip. The strains eps_c2
// and eps_cu of the concrete, its fck, fcd and gamma_c, the bars' eps_ud,
// Es, hardening ratio k and fyd. Gives the design shear and moment, the
// resistances and the two outcomes.
void Ver_AppoggioFondello(double luce, double h, double copri, uint8_t fi, uint8_t nBarre, double carico,
                          double eps_c2, double eps_cu, double fck, double fcd, double gammaC, double eps_ud,
                          double Es, double k, double fyd, double& VSd, double& VRd, bool& esitoTaglio, double& MSd,
                          double& MRd, bool& esitoFlessione);

} // namespace quarnet
