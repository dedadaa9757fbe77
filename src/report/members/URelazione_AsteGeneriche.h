#pragma once
// The annex of the generic members (section types of kind 'G', whose
// stiffness the user gives directly): per load condition the displacements
// of their end nodes and their internal forces at the first, middle and last
// station, read from the calculation the report run opened.
#include <string>

namespace nubrel {
class TInputMovra;
}

namespace report {

// Caption of a condition of the annex: 1 G1, 2 G2, 3 live loads, 4
// thermal, 5/6 torsion X/Y, 7/8/9 seismic X/Y/Z, 10.. user condition
// (number − 9); "" for any other number.
std::string DescrizioneCondizioneAsteGeneriche(int numero);

// Paragraph 252: the heading "ALLEGATO x - (Risultati aste generiche)".
void StampaAllegatoAsteGeneriche();
// Paragraph 253: " Cinematismi nodali e Sollecitazioni", two tables per
// condition the calculation holds (a seismic direction of a modal analysis
// first gets its modes table). Without readable results one Italian line
// and the paragraph among the skipped ones.
void StampaAsteGenericheCondizioni(const nubrel::TInputMovra& m);
// Paragraph 254: " Inviluppi.", the envelopes over the combinations of
// every limit-state set: the end-node displacements, then the six internal
// forces at the first, middle and last station.
void StampaAsteGenericheInviluppi(const nubrel::TInputMovra& m);

} // namespace report
