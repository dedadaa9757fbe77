#pragma once
// The FRP strengthening phases of a building under assessment: the beams
// ("Consolid. FRP_Travi") and the columns ("Consolid. FRP_Pil") of the
// model with a strengthening record, each drawn as its sheet through the
// drawing vocabulary.
namespace drawings {

struct TRichiestaDisegno;

void DisegnaFaseFRPTravi(TRichiestaDisegno& r);
void RegistraFaseFRPTravi();
// The columns' phase ("Consolid. FRP_Pil"): FRP or steel straps and angles.
void DisegnaFaseFRPPilastri(TRichiestaDisegno& r);
void RegistraFaseFRPPilastri();

} // namespace drawings
