#pragma once
// Degrees of internal restraint of the beam elements of a solver input.
#include "platform/corlin/Sef_variabili.h"

namespace corlin {

// The twelve degrees of internal restraint of beam element `asta` (1-based),
// start and end interleaved per freedom ux, uy, uz, rx, ry, rz of the local
// axes, as the solver joins the element to its nodes: fixity factors 0
// (released) .. 1 (fixed). The cracked-stiffness set scales the element, not
// its joints, so it leaves the factors as they are. An element number
// outside the input is a range error.
TGradoVincIntSef getGradoVincoliInterni(const TSefTipParamRigFes& parametri, const TSefInput& input, int asta);

} // namespace corlin
