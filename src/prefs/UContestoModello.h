#pragma once
// What the check-preference pages read of the model, taken from the model
// component in one place.
#include "prefs/UFramePrefVer_Modello.h"

namespace nubrel {
class TInputMovra;
}

namespace prefs {

TContestoModello ContestoDaModello(const nubrel::TInputMovra& m);
bool SoloFondazioniSuperficiali(const nubrel::TInputMovra& m);

} // namespace prefs
