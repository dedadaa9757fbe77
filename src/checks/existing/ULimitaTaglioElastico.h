#pragma once
// The capacity-design shear limited to the shear of the elastic analysis
// (q = 1): NTC 2018 §7.4.4.1.1 (beams) and §7.4.4.2.1 (columns) let the
// capacity-design shear stop at the shear the structure would take if it
// stayed elastic. The elastic shears come from the envelope of the
// ultimate combinations computed with the elastic response curve
// (corlin::TPreparaDatiInviluppo::GetDiagAstaElastica).
#include <array>

#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "platform/corlin/Sef_variabili.h"

namespace nubrel {
class TInputMovra;
}

namespace checks {

// The site's elastic response curve of the ultimate state (SLV, with the
// damping correction, no behaviour factor), sampled as the solver input
// samples the design one (0 to 4 s every 0.01 s, cm/s²).
corlin::TSpettro CurvaElasticaSLV(const nubrel::TInputMovra& modello);
// The same of the vertical component, for its modes.
corlin::TSpettro CurvaElasticaVerticaleSLV(const nubrel::TInputMovra& modello);

// Action rows of the shear checks (per element, per check section: N, M1,
// M2, V1, V2, T, V1', V2'): at the first section of the first element and
// the last section of the last element, V1, V2, V1', V2' of the design rows
// become their own sign times the smaller of their magnitude and the
// elastic row's. Other sections are left as they are. A table whose shape
// differs from the design one's is refused with an error.
void LimitaTaglioEstremiElastico(const checkdata::TTabSollSezioni& elastico, checkdata::TTabSollSezioni& progetto);

// Magnitude of the shear of a check section's elastic envelope (daN): the
// larger of the minimum and the maximum of shear 1 (vertical plane of a
// beam, V1 of the load cases) or shear 2 (`piano2`), at the section's
// station.
float TaglioElasticoSezione(const checkdata::TInviluppoDiagAsta& e, bool piano2 = false);

// The shear demand of a stretch of an element under capacity design: the
// envelope's `vInviluppo` and the capacity-design `vGerarchia`, the latter
// cut to the elastic shear `vElastico` when it is given (>= 0). Never
// below the envelope's: where the elastic curve falls under the design
// one (the design curve's floor of 0.2 ag at long periods) the analysis'
// own shear still holds.
float TaglioGerarchiaLimitato(float vInviluppo, float vGerarchia, float vElastico);

// The elastic shear that limits a zone of an element laid out in `nZone`
// zones from its first end: the first end's for the first zone, the last
// end's for the last one, the larger of the two for a middle zone or a
// single zone covering both. Negative when either end has no value.
float LimiteElasticoZona(const std::array<float, 2>& estremi, int zona, int nZone);

} // namespace checks
