#pragma once
// Annex "Frecce Travi PREM": the first-phase deflection of the prefabricated
// lattice beams (spans of 'Z' section types), amplified by the correction
// factor X >= 1, from the first-phase calculation ("PREM1" after the name
// of the linear calculation) and the beam spans of the checks (".Campate").
//
// A first-phase calculation or a span file that is missing or damaged gives
// one Italian line under the heading and the paragraph among the skipped
// ones: a deflection nobody computed is never printed.

namespace nubrel {
class TInputMovra;
}

namespace report {

// Correction factor and design deflection of one member (lengths in mm):
// X = max(40 (H - A - B) / L, 1), X = 1 for L <= 1 mm; uz = X min(a, b, c),
// a, b, c the relative deflections at the first, fifth and ninth station.
void FattoreCorrettivoFreccia(float& X, float& uz, float a, float b, float c, float L, float H, float A, float B);

// Paragraph 1784.
void StampaAllegatoFrecceTraviPrefabbricate(const nubrel::TInputMovra& m);

} // namespace report
