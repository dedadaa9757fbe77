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
#include "platform/corlin/Sef_udaticalcolo.h"

namespace corlin {
struct TInviluppoPiastra;
}

namespace report {

class TTabellaRigaRel;

// Paragraph ids the results part can write, in writing order (the user
// conditions' ids for all twenty conditions).
const std::vector<int>& ParagrafiRisultati();
// The id is one of them. The ids that an assessment or a non-linear static
// analysis gives another meaning to are writable only on a linear design.
bool ParagrafoRisultatiConScrittore(int id, const nubrel::TInputMovra* m);

// The results part from paragraph 36 to the combination tables, each
// paragraph when ticked; without a readable calculation the ticked
// paragraphs are listed among the skipped ones, with the reason. On a
// linear assessment the results chapter and the members' classification
// (1777) only: true, the SLV block of the assessment follows (the driver's).
bool ScriviCapitoliRisultatiCalcolo(const nubrel::TInputMovra& m);
// The damage (142, with 2005) and operational (458, with 2007) headings
// with their nodal envelopes, on a linear design.
void ScriviVerificheSpostamentiProgetto(const nubrel::TInputMovra& m);
// The annexes' chapter heading " ALLEGATI.".
void StampaTitoloAllegati();
// Annex 1778: the site's base seismic hazard.
void StampaAllegatoPericolositaSismica(const nubrel::TInputMovra& m);

// Annexes written in the current run (their letters follow one another).
extern int ContatoreAllegati;
// The number of the last annex heading of the run (0 before the first;
// the driver clears it before every run) and its letter ("A" for the
// first, "" before it).
inline int& NumeroAllegato = ContatoreAllegati;
std::string LetteraAllegato();
// Clears the per-run caches of the results part (member envelopes).
void AzzeraCacheRisultati();

// Wall and plate envelopes (192 .. 197, 314 .. 319): the legends, the
// ultimate envelope (walls headed SLV under D.M. 2008 only, plates always
// SLV), one of SLC (code 8), SLD (1), SLO (9), and the three SLE
// combinations; maxima and minima tables, or their "Vedi tabella" lines
// without `conTabelle`.
void StampaLegendaInviluppiPareti(bool conTabelle);
void StampaLegendaInviluppiPiastre(bool conTabelle);
void StampaInviluppiParetiSLUSLV(const nubrel::TInputMovra& m, bool conTabelle);
void StampaInviluppiPiastreSLUSLV(const nubrel::TInputMovra& m, bool conTabelle);
void StampaInviluppiParetiSLCSLDSLO(int codice, const nubrel::TInputMovra& m, bool conTabelle);
void StampaInviluppiPiastreSLCSLDSLO(int codice, const nubrel::TInputMovra& m, bool conTabelle);
void StampaInviluppiParetiSLE(const nubrel::TInputMovra& m, bool conTabelle);
void StampaInviluppiPiastreSLE(const nubrel::TInputMovra& m, bool conTabelle);
// Extremes of one component (0 N1-1 .. 7 T2-3) over the elements of solver
// plate `j` and their vertices, from the plate's envelope (entry e for
// element e); 0 and 0 for a plate without elements.
void EstremiComponentePiastra(int j, const std::vector<corlin::TInviluppoPiastra>& inv, int componente,
                              double& minimo, double& massimo);
inline void EstremiComponenteN11(int j, const std::vector<corlin::TInviluppoPiastra>& v, double& a, double& b)
{ EstremiComponentePiastra(j, v, 0, a, b); }
inline void EstremiComponenteN22(int j, const std::vector<corlin::TInviluppoPiastra>& v, double& a, double& b)
{ EstremiComponentePiastra(j, v, 1, a, b); }
inline void EstremiComponenteN12(int j, const std::vector<corlin::TInviluppoPiastra>& v, double& a, double& b)
{ EstremiComponentePiastra(j, v, 2, a, b); }
inline void EstremiComponenteM11(int j, const std::vector<corlin::TInviluppoPiastra>& v, double& a, double& b)
{ EstremiComponentePiastra(j, v, 3, a, b); }
inline void EstremiComponenteM22(int j, const std::vector<corlin::TInviluppoPiastra>& v, double& a, double& b)
{ EstremiComponentePiastra(j, v, 4, a, b); }
inline void EstremiComponenteM12(int j, const std::vector<corlin::TInviluppoPiastra>& v, double& a, double& b)
{ EstremiComponentePiastra(j, v, 5, a, b); }
inline void EstremiComponenteT13(int j, const std::vector<corlin::TInviluppoPiastra>& v, double& a, double& b)
{ EstremiComponentePiastra(j, v, 6, a, b); }
inline void EstremiComponenteT23(int j, const std::vector<corlin::TInviluppoPiastra>& v, double& a, double& b)
{ EstremiComponentePiastra(j, v, 7, a, b); }

// "SLU" for the static action kinds (0..3, 9, 14), "SLV" for the seismic and
// torsion ones (4..8, 10..13), "" for any other.
std::string DescrizioneStatoLimiteAzione(int tipoAzione);

// The three rows of a member's stresses in a per-condition table: at its
// start, middle and end station (abscissa, N, Mt, Mxz, Txz, Mxy, Txy), the
// member's own cells (0-2) cleared after the first row; written into the
// caller's table.
void RigheStazioniSollecitazioniRis(TTabellaRigaRel& tb, const corlin::TSefInput& s, const corlin::TSefAsta& e,
                                    const corlin::TSollConciAsta& conci);
// "%1.0e" without the leading zeros of the exponent: 1E-3, -5E-4, 2E-12,
// 0E+0; "-" for a value that is not a number.
std::string FormattaEsponenzialeBreve(double valore);

} // namespace report
