#pragma once
// The results part of the calculation report for a linear design: the
// results chapter, the results of every load condition (nodal displacements
// with the modes of a modal direction, member stresses, restraint reactions,
// wall and plate peaks), the envelopes of the nodes, the members, the walls
// and the plates, the tables of every combination, the damage and
// operational headings with their nodal envelopes, and the annex of the
// site's base seismic hazard.
#include <string>
#include <vector>

namespace nubrel {
class TInputMovra;
}

namespace report {

// Paragraph ids the results part can write, in writing order (the user
// conditions' ids for all twenty conditions).
const std::vector<int>& ParagrafiRisultati();
// The id is one of them. The ids that an assessment or a non-linear static
// analysis gives another meaning to are writable only on a linear design.
bool ParagrafoRisultatiConScrittore(int id, const nubrel::TInputMovra* m);

// The results part from paragraph 36 to the combination tables, each
// paragraph when ticked; without a readable calculation the ticked
// paragraphs are listed among the skipped ones, with the reason.
void ScriviCapitoliRisultati(const nubrel::TInputMovra& m);
// The damage (142, with 2005) and operational (458, with 2007) headings
// with their nodal envelopes.
void ScriviVerificheSpostamenti(const nubrel::TInputMovra& m);
// The annexes' chapter heading " ALLEGATI.".
void StampaTitoloAllegati();
// Annex 1778: the site's base seismic hazard.
void StampaAllegatoPericolositaSismica(const nubrel::TInputMovra& m);

// Annexes written in the current run (their letters follow one another).
extern int ContatoreAllegati;
// Clears the per-run caches of the results part (member envelopes).
void AzzeraCacheRisultati();

// "SLU" for the static action kinds (0..3, 9, 14), "SLV" for the seismic and
// torsion ones (4..8, 10..13), "" for any other.
std::string SiglaStatoLimiteAzione(int tipoAzione);
// "%1.0e" without the leading zeros of the exponent: 1E-3, -5E-4, 2E-12, 0E+0.
std::string FormattaEsponenzialeBreve(double valore);

} // namespace report
