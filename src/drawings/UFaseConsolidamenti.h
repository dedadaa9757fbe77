#pragma once
// The strengthening phases of a building under assessment: the beams
// ("Consolid. Travi": the beam sheet, or the foundation-beam sheet for a
// foundation tee) and the columns ("CONSOLID. PILASTRI": the jacketing
// sheet), each element's sheet from its check record and the model.
namespace drawings {

struct TRichiestaDisegno;

void DisegnaFaseConsolidamentiTravi(TRichiestaDisegno& r);
void RegistraFaseConsolidamentiTravi();
void DisegnaFaseConsolidamentiPilastri(TRichiestaDisegno& r);
void RegistraFaseConsolidamentiPilastri();

} // namespace drawings
