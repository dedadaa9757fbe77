#pragma once
// The section details of strengthened members (drawings/rinforzi) written
// onto a drawing through the drawing vocabulary, on either back-end, with
// the layers' names, colours and weights of the drawing preferences.
#include "drawings/UGraficizzazioneVar.h"
#include "drawings/rinforzi/UGraficizz_Consolid_Elem_CA_01.h"

namespace drawings {

void ScriviDisegnoConsolidamento(const TContestoDisegno& ctx, const TControlloDxf& c,
                                 const rinforzi::TDisegnoConsolidamento& d);

} // namespace drawings
