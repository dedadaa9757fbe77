#pragma once
// The non-linear part of the calculation preferences belongs to the
// assessment preferences of the solver package; the calculation road names
// it here.
#include "platform/corlin/Pga_preferenze.h"

namespace calcrun {

using corlin::LeggiPreferenzeCalcoloNL;
using corlin::ScriviPreferenzeCalcoloNL;
using corlin::TPGA_PreferenzeCalcoloNL;

} // namespace calcrun
