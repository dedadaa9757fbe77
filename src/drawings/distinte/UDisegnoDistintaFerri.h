#pragma once
// The schedule card of one entry of the rebar schedule: the bar's shape
// with its segment lengths (or, for a stirrup, its sides), its kind and
// steel, count, diameter, total length and weight, and the count on each
// storey. The card is what the bar bender cuts from: its weight is worked
// from the count and length drawn on it, so card, schedule and bill of
// quantities agree.
#include <string>

#include "checkdata/records/UDistintaFerri.h"
#include "drawings/UGraficizzazioneEntita.h"

namespace drawings {

// Bars on all storeys of the entry.
int ContaFerriDistinta(const checkdata::TDistintaFerri& d);
// Weight (kg, as the card writes it) of Num bars of the entry's
// diameter and of its length rounded to whole cm: steel 7850 kg/m3.
double PesoVoceDistinta(const checkdata::TDistintaFerri& d);
// "5Ø20; Lt=3200 cm; P=78.9 kg".
std::string TestoQuantitaDistinta(const checkdata::TDistintaFerri& d);
// Where the entry's bars are marked: "Parete 3 Pos 2" for a wall's bars
// (its record number, as its sheet's title, and the mark on that sheet);
// empty for the bars scheduled across the building.
std::string TestoPosizioneDistinta(const checkdata::TDistintaFerri& d);
// A column stirrup drawn as a ring (6 points or more).
bool StaffaCircolareDistinta(const checkdata::TDistintaFerri& d);

// Draws the card of the entry (the drawing cleared first); `materiale` is
// the steel's name. An entry with no bar on any storey is not drawn:
// false, and the drawing is left empty.
bool DisegnaDistintaFerri(TGraficizzazioneEntita& disegno, const checkdata::TDistintaFerri& d,
                          const std::string& materiale);

void RegistraDisegnoDistinte();

} // namespace drawings
