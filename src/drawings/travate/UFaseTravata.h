#pragma once
// The beam-line phase of the drawing window: the chosen beam line laid out
// from its records and drawn, with the user's edited bars of the project.
#include "drawings/UElenchiGraficizzazione.h"

namespace nubrel {
class TInputMovra;
}

namespace drawings {

// Registers the phase's drawing and hands the schedules the edited bars of
// the beam lines.
void RegistraFaseTravata();

// Draws the beam line of the request with `Modello`: reads the project's
// edited bars (".FerriTelaioMOD" beside the working files), drops those of
// beam lines the model no longer has (one progress message each), lays the
// line out and draws its elevation.
void DisegnaTelaio(TRichiestaDisegno& r, const nubrel::TInputMovra& Modello);

// The model the phase draws with when the request carries none: the one
// given here, else the model of the working files (Base + ".Modello"),
// read once per working file and change.
void ImpostaModelloFaseTravata(const nubrel::TInputMovra* Modello);

} // namespace drawings
