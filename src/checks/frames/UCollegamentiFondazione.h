#pragma once
// The tie beams between footings in seismic design: the axial force they
// carry and its cases in a section's list, which the concrete span checker
// adds to a tie beam's own loads.
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checks/contract/UVerificheFamiglie.h"

namespace checks {

// A foundation tie beam between footings in seismic design (NTC 2018
// §7.2.5): the axial force ±F it must carry, from the mean of the absolute
// vertical reactions N1, N2 of its end nodes (largest magnitude of the
// ultimate envelope), the site's ag (SLC under the 2018 code, SLV under the
// others), the soil factor Ss of the soil category and the topographic
// factor (`CalcolaSforzoCollegamentiFondazione`). 0 for a model that is not
// seismic or a node without solver index.
double SforzoCollegamentoCampata(const checkdata::TCampata& c, TRisorseVerifica& r);
// The four tie cases appended to a section's list: (±F, the smallest and
// the largest bending moment of the list), the other components 0, the
// position of the list's first case.
void AggiungiCasiCollegamento(checkdata::TListaCarichiSezione& l, double F);

} // namespace checks
