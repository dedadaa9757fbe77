#pragma once
// The FRP strengthening phase of the beams ("Consolid. FRP_Travi"): the
// beams of the model with an FRP or steel-plate record, each drawn as its
// sheet of up to three views through the drawing vocabulary.
namespace drawings {

struct TRichiestaDisegno;

void DisegnaFaseFRPTravi(TRichiestaDisegno& r);
void RegistraFaseFRPTravi();

} // namespace drawings
