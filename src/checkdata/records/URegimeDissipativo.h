#pragma once
// The dissipative regime of a storey, as the member checks and the floors'
// vertical curve read it from the building's codes. A pure rule on the
// general data's values, kept with the records so that every layer that
// reads the regime (the check preparation, the floor records) takes the
// same one.
#include <cstdint>

#include "platform/vantor/Strutture.h"

namespace checkdata {

struct TDatiRegime {
    uint8_t ComportamentoDissipativo = 1;
    uint8_t ClasseDuttilita = 2;
    vantor::TNormativa CodiceNorma = vantor::TNormativa::DM2018;
    bool Valutazione = false;
    bool ConsSovrastruZona4 = false;
    int PianoMaxIso = 0;
};
// The storey's regime: the building's dissipative behaviour (0: none); an
// assessment keeps it as given; above an isolated storey of a zone-4
// superstructure none; with `testDuttilita`, none for the non-dissipative
// ductility class of the NTC (class 4).
uint8_t RegimeDissipativoPiano(const TDatiRegime& d, int piano, bool testDuttilita);

} // namespace checkdata
