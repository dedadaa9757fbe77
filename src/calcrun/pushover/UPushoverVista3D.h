#pragma once
// What the 3D view of the calculation window shows while a pushover runs:
// the fibre model undeformed and deformed at the current step, each member
// end marked in the colour of its stage, and the framing of the part to
// check when the structure does not stand under its own weight (the
// elements the engine named, or the node that moved most).
#include "calcrun/pushover/UPushover.h"
#include "platform/corlin/Plot3d_scena.h"
#include "platform/corlin/TFeCalcolo_Nl_Dati.h"

namespace calcrun {

// Displacement (ux, uy, uz, cm) of a node at the current step: a node on a
// rigid body moves with its body, its rotation included.
corlin::TPunto3 SpostamentoNodoPushover(const TModelloPushover& m, const corlin::TFeCalcolo_Nl_Dati& d, int nodo);

// The scene of the current step. `scala` multiplies the displacements; 0
// draws the largest translation at 1/12 of the model's size. With a framing
// the scene's box is the framing's, so that the view shows that part only.
corlin::TScenaPlot ScenaDeformataPushover(const TModelloPushover& m, const corlin::TFeCalcolo_Nl_Dati& d,
                                          double scala = 0, const TInquadraturaPushover& inquadratura = {});

// The box of both end nodes of the elements whose end 1 or end 2 has stage
// `stadio` (11: the gravity crisis); not active when none has it. Its zoom
// is the box diagonal / 200, the view's own measure of a close look.
TInquadraturaPushover IngombroElementiStadio(const TModelloPushover& m, const corlin::TFeCalcolo_Nl_Dati& d,
                                             uint8_t stadio = 11);

// A close look at a node, centred on its position displaced by `amplifica`
// times its displacement (held to half the box); the box spans a third of
// the model's size (at least 100 cm).
TInquadraturaPushover InquadraturaNodoPushover(const TModelloPushover& m, const corlin::TFeCalcolo_Nl_Dati& d,
                                               int nodo, double amplifica = 10.0);

} // namespace calcrun
