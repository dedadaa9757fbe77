#pragma once
// The sub-drivers of the report's two long parts, above every chapter
// folder: the results of the calculation (the results chapters, then on a
// linear assessment the SLV block of the existing building), the damage and
// operational chapters, and the element
// checks (the member, joint, wall and plate chapters of a new design in one
// fixed order, or the limit-state blocks of an assessment).
#include <vector>

namespace nubrel {
class TInputMovra;
}

namespace report {

// The results part, each paragraph when ticked.
void ScriviCapitoliRisultati(const nubrel::TInputMovra& m);

// The damage and operational chapters: on a linear assessment the blocks
// of the damage (142) and operational (1063) states with the members'
// chord rotations at yield, on a linear design the headings with their
// nodal envelopes and drift checks.
void ScriviVerificheSpostamenti(const nubrel::TInputMovra& m);

// Paragraph ids of the member-check part written here, in writing order.
const std::vector<int>& ParagrafiVerifiche();
bool ParagrafoVerificheConScrittore(int id, const nubrel::TInputMovra* m);
// Writes every ticked paragraph of the member-check part.
void ScriviCapitoliVerifiche(const nubrel::TInputMovra& m);

} // namespace report
