#pragma once
// The result chapters of an existing building under seismic assessment, one
// set of combinations at a time: the nodal displacements and the restraint
// reactions of every combination, the six member resultants at the members'
// stations, and the extremes of the shell actions of each wall and plate.
//
// The limit-state set `s` of every writer is the solver's check kind:
// 0 SLV (DS under the Eurocode), 8 SLC, 1 SLD (DL), 9 SLO. The values are
// those of the calculation at the site's action (the demand the assessment
// compares with its capacities); a seismic combination gives two rows, its
// seismic terms taken with either sign, as the combination tables of a new
// design do.
#include <string>
#include <vector>

namespace nubrel {
class TInputMovra;
}

namespace report {

// Rotations: three significant digits, the exponent without leading zeros
// (0.0012 -> "1.20E-3", 0 -> "0.00E+0").
std::string FormatoEsponenzialeBreve(double valore);

void StampaCinematismiNodaliPGA(int s, const nubrel::TInputMovra& m, bool tabelle);
void StampaReazioniVincolariPGA(int s, const nubrel::TInputMovra& m, bool tabelle);

// Member resultants: component 1 N, 2 Mt, 3 Mxz, 4 Txz, 5 Mxy, 6 Txy.
void StampaTabellaDiagrammiAstePGA(int s, int componente, const nubrel::TInputMovra& m);
void StampaSforzoNormalePGA(int s, const nubrel::TInputMovra& m, bool tabelle);
void StampaMomentoTorcentePGA(int s, const nubrel::TInputMovra& m, bool tabelle);
void StampaMomentoFlettenteXZPGA(int s, const nubrel::TInputMovra& m, bool tabelle);
void StampaTaglioXZPGA(int s, const nubrel::TInputMovra& m, bool tabelle);
void StampaMomentoFlettenteXYPGA(int s, const nubrel::TInputMovra& m, bool tabelle);
void StampaTaglioXYPGA(int s, const nubrel::TInputMovra& m, bool tabelle);

// Walls and plates: per shell and combination the largest and the smallest
// value of the eight shell actions over every vertex of its elements.
void StampaSollecitazioniParetiPGA(int s, const nubrel::TInputMovra& m, bool tabelle);
void StampaSollecitazioniPiastrePGA(int s, const nubrel::TInputMovra& m, bool tabelle);
// Their tables alone (after the legend and the caption).
void StampaTabellaSollecitazioniParetiPGA(int s, const nubrel::TInputMovra& m);
void StampaTabellaSollecitazioniPiastrePGA(int s, const nubrel::TInputMovra& m);

// The classification of the existing members (brittle or ductile, with
// the behaviour factor the run took) and of the regular walls.
void StampaClassificazioneElementiEsistenti(const nubrel::TInputMovra& m, bool tabelle);

// Computes the member diagrams of a set for the chapters that follow (the
// limit-state heading calls it, so the six chapters share one computation).
void PreparaDiagrammiAstePGA(int s);
// Forgets the diagrams of the previous report run.
void AzzeraDiagrammiPGA();

// The chapter writer of a result paragraph of the assessment blocks (79,
// 82 .. 97, 192, 195, 350 and their SLC and SLD Res twins), or null.
using TScrittoreRisultatoPGA = void (*)(int, const nubrel::TInputMovra&, bool);
TScrittoreRisultatoPGA ScrittoreRisultatoPGA(int idSLV);
// The SLV ids of those paragraphs in writing order, the id of one of them
// in the block of set s (8 SLC, 1 SLD Res; 0 for none) and its status text.
const std::vector<int>& IdRisultatiPGA();
int GemelloRisultatoPGA(int idSLV, int s);
std::string StatoRisultatoPGA(int idSLV, int s);

} // namespace report
