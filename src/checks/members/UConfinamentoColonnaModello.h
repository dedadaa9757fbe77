#pragma once
// The model's data of the foot-zone confinement check of a column: sets
// `in.Confinamento` for a new dissipative column standing on the foundation
// of a model in a seismic zone, with the larger basic behaviour factor of the
// two directions, the shorter first period and Tc of the response curve (the
// largest curvature ductility demand of the two directions).
#include "checks/members/UVerificaColonnaCA.h"

namespace checks {
class TRisorseVerifica;

void DatiConfinamentoColonnaModello(const checkdata::TColonna& c, TRisorseVerifica& r, int rinforzo,
                                    TDatiColonnaCA& in);
} // namespace checks
