#pragma once
// The design actions of the timber planking of a dry floor: the boards are
// checked as a one-metre strip over the beams that carry them, under their
// own weight, the cast layer laid on them, the non-structural permanent
// load and the variable load of the floor.
#include "modules/pendrel/Pdl_DatiInput.h"

namespace pendrel {

// Shear (daN) and moments at the support and at midspan (daN·m), per metre
// of width.
struct TSollecitazioniTavolato {
    float V = 0, Msup = 0, Mcamp = 0;
    bool operator==(const TSollecitazioniTavolato&) const = default;
};

// The governing design load (daN/m²): the boards' and the cast layer's
// weight G1 with G2, each permanent sum by the larger of its unfavourable
// and favourable factors, plus the variable load Q by the larger of its
// factors (never below 0). G2 and Q are the loads of the solver's
// conditions: of a one-phase floor its carried and service loads; of a
// two-phase floor both phases' carried loads and the service phase's
// service load.
float CaricoTavolato(const Tpdl_DatiInput_ProgTCont& in);
// A board of span L on beams a wide (mm) under q: a board on beams wide
// against its span (r = L / (a/2) up to 4) takes the moments of a board
// fixed at both ends, −qL²/12 and qL²/24; one on narrow beams (r from 10)
// those of a simply supported board, 0 and qL²/8; in between both move
// linearly. V = qL/2.
TSollecitazioniTavolato SollecitazioniTavola(float q, float L, float a);
// The actions of the floor's planking: its span is the beam spacing, its
// supports the beams' width.
TSollecitazioniTavolato CalcolaSollecitazioniTavolato(const Tpdl_DatiInput_ProgTCont& in);

} // namespace pendrel
