#pragma once
// The member-check chapters of an existing building under seismic
// assessment: the member-check heading of each limit-state set (SLV or DS,
// SLC, SLD Res), the bending and shear chapters of the RC columns and of the
// elevation and foundation beams with their tables, read from the block of
// the set in the check records (".Colonne", ".Campate"), and the driver of
// the three blocks.
//
// The limit-state set `s` of every writer: 0 SLV (DS under the Eurocode),
// 8 SLC, 1 SLD Res.
#include <string>
#include <vector>

// The model, column and span types come declared with the strengthening
// the chord rotations took into account.
#include "report/engine/URelazioneRinforziPGA.h"
#include "report/results/URelazione_ValoriPGA.h"

namespace report {

// The heading of a limit state's block (" Stati Limite SLV." and its
// siblings, " Stati Limite DS." outside the Italian codes) with the list of
// its diagrams; it computes the block's member diagrams for its chapters.
void StampaTitoloStatiLimitePGA(int s, const nubrel::TInputMovra& m);
// The ticked result chapters of the SLC (8) or SLD Res (1) block.
void ScriviRisultatiBloccoPGA(int s, const nubrel::TInputMovra& m);

// The beam spans with a reinforced-concrete enlargement of the section or
// resin injected under it: their list (the foundation beams' is written
// once a document, before their first chapter), their bending and their
// shear (family 0 elevation, 1 foundation beams).
// The foundation beams strengthened with steel straps (CAM): bending, and
// shear plain (0) or in cyclic conditions (1); SLV and SLC sets.
void StampaFlessioneTraviFondazioneCAM(int s, const nubrel::TInputMovra& m);
void StampaTaglioTraviFondazioneCAM(int ciclico, int s, const nubrel::TInputMovra& m);
extern bool ListaTraviRingrossiStampata;
void StampaTraviRingrossiCA(int fondazione, const nubrel::TInputMovra& m, bool grassetto);
void StampaFlessioneTraviRingrossiCA(int s, int fondazione, const nubrel::TInputMovra& m);
void StampaTaglioTraviRingrossiCA(int s, int fondazione, const nubrel::TInputMovra& m);

// Headings.
void StampaTitoloVerificheAstePGA(int s, const nubrel::TInputMovra& m);
void StampaTitoloStatiLimitePGA(int s, const nubrel::TInputMovra& m);

// Tables (no heading, no counter): the columns and beams without
// strengthening, from the block of the set. `fondazione`: 0 elevation
// beams, 1 foundation beams.
void StampaTabellaFlessionePilastriPGA(int s, const nubrel::TInputMovra& m);
void StampaTabellaTaglioPilastri(int s, const nubrel::TInputMovra& m);
void StampaTabellaFlessioneTravi(int s, int fondazione, const nubrel::TInputMovra& m);
void StampaTabellaTaglioTravi(int s, int fondazione, const nubrel::TInputMovra& m);
// The same tables of the check on the seismic combinations alone in cyclic
// conditions (Circolare 2019 C8.7.2.3.5): the block's cyclic shears and
// ratios and the member's cyclic outcome; the members whose cyclic check
// did not run are left out.
void StampaTabellaTaglioCicliciPilastri(int s, const nubrel::TInputMovra& m);
void StampaTabellaTaglioCicliciTravi(int s, int fondazione, const nubrel::TInputMovra& m);

// The bending chapters of the strengthened columns, one per strengthening
// kind (FRP wrap, steel jacket of angles and battens, steel straps: this
// one in the SLV or DS block only): heading with the set's suffix, legend
// and table of the strengthened sections.
void StampaFlessionePilastriFRP(int s, const nubrel::TInputMovra& m);
void StampaFlessionePilastriIncamiciatura(int s, const nubrel::TInputMovra& m);
void StampaFlessionePilastriCAM(int s, const nubrel::TInputMovra& m);
// The shear of the FRP-wrapped column ends: per column its head and its
// foot, the wrap's term and the strengthened section's resistance.
void StampaTaglioPilastriFRP(int s, const nubrel::TInputMovra& m);
// The shear of the steel-jacketed column ends (the battens' share), and of
// the strapped ones (ties, straps and strut; `ciclico` 1 their cyclic
// resistance).
void StampaTaglioPilastriIncamiciatura(int s, const nubrel::TInputMovra& m);
void StampaTaglioPilastriCAM(int ciclico, int s, const nubrel::TInputMovra& m);
// The shear of the FRP-stripped span ends of a family (0 elevation beams,
// 1 foundation beams): per span its start and its end.
void StampaTaglioTraviFRP(int s, int fondazione, const nubrel::TInputMovra& m);
// The shear of the elevation spans strengthened with steel straps (CAM),
// plain (`ciclico` 0) or in cyclic conditions (1), for the set `s`.
void StampaTaglioTraviCAM(int ciclico, int s, const nubrel::TInputMovra& m);
// Bending of the spans strengthened by FRP strips (elevation or foundation
// beams) and by steel straps (elevation beams), one table row per check
// section from the span records.
void StampaFlessioneTraviFRP(int s, int fondazione, const nubrel::TInputMovra& m);
void StampaFlessioneTraviCAM(int s, const nubrel::TInputMovra& m);

// The joints without strengthening: the table of one set, and the chapter.
void StampaTabellaVerificaNodi(int s, const nubrel::TInputMovra& m);
void StampaVerificheNodiPGA(int s, const nubrel::TInputMovra& m);
// The steel nodes' stored joints at the limit state (0 SLV, 8 SLC, else SLD
// Res): kind of the governing joint, the last step's multiplier and ratio,
// the capacity PGA, the outcome.
void StampaTabellaUnioniAcciaioPGA(int s, const nubrel::TInputMovra& m);
// The joints strengthened by FRP wrapping and by CAM straps with plates.
void StampaVerificaNodiFRP(int s, const nubrel::TInputMovra& m);
void StampaVerificaNodiCAM(int s, const nubrel::TInputMovra& m);

// Chord-rotation chapters of the ductile columns and beams (the collapse
// side of each set: SLV or DS with ¾θu, SLC with θu, SLD Res).
void StampaCapacitaDeformazionePilastri(int s, const nubrel::TInputMovra& m);
// The strengthened ductile columns (RC jacket, FRP wrap, steel jacket or
// straps), with the kind of strengthening; the plain chapter leaves them out.
void StampaCapacitaDeformazionePilastriRinforzati(int s, const nubrel::TInputMovra& m);
// The chord rotations of the FRP-strengthened ductile spans of a family
// (0 elevation, 1 foundation beams), with their strengthening; the plain
// chapter leaves them out.
void StampaCapacitaDeformazioneTraviRinforzate(int s, int fondazione, const nubrel::TInputMovra& m);
// The damage side of the columns (1 SLD or DL, 9 SLO): the rotation demand
// against the chord rotation at yield.
void StampaCapacitaDeformazionePilastriDL(int s, const nubrel::TInputMovra& m);
void StampaCapacitaDeformazioneTravi(int s, int fondazione, const nubrel::TInputMovra& m);
// The spans' chord rotations at yield of the damage (s = 1) or the
// operational (s = 9) limit state, elevation (fondazione 0) or foundation
// (1) beams: both ends of every checked span of a printed storey.
void StampaCapacitaDeformazioneTraviDL(int s, int fondazione, const nubrel::TInputMovra& m);
// The heading of a set's chord-rotation chapters (" Capacità Deformazione"
// with the set and, by capacity PGA, its value).
std::string TitoloCapacitaDeformazionePGA(const nubrel::TInputMovra& m, int s);
// The walls of a set: the heading of the block's wall checks, and the
// chord-rotation chapter of the regular RC walls, one row per end section
// of each wall the run checked there, with the count of walls that failed.
void StampaTitoloVerificheParetiPGA(int s, const nubrel::TInputMovra& m);
// The RC walls' chapter of a set: " Pareti in C.A." with the bending (X in
// the wall's plane, Y across it) and shear tables of the regular walls'
// base and top sections from the set's block, then their chord rotations
// (labelled `etichetta` alone).
void StampaVerificaParetiPGA(int s, const nubrel::TInputMovra& m);
void StampaCapacitaDeformazioneParetiTabella(int s, const nubrel::TInputMovra& m, const std::string& etichetta);
// The walls' chapter of a damage-side limit state of an assessment (set 1,
// DL or SLD; set 9, SLO): the heading with the capacity PGA of the state
// and the regular RC walls' chord rotations against their rotation at
// yield θy, then the generic walls' damage tables (SLD only).
void StampaCapacitaDeformazionePareti(int s, const nubrel::TInputMovra& m);
// The set of a design's damage-state sections, which a regular wall's
// piece keeps in its ultimate entry beside the ultimate ones.
inline constexpr int ParetiSldProgettoRel = -1;
// Whether a regular RC wall's block of set `s` (0 also the new design's
// ultimate block; ParetiSldProgettoRel its damage-state sections, where
// that check ran) was filled by the check run.
bool ParetiRegolariVerificateRel(int s);
// The regular walls' bending and shear tables of set `s`, labelled
// "Tabella " + `etichetta` (legend, label, table).
void StampaTabellaFlessioneParetiRegolari(int s, const std::string& etichetta, const nubrel::TInputMovra& m);
void StampaTabellaTaglioParetiRegolari(int s, const std::string& etichetta, const nubrel::TInputMovra& m);

// Chapters (heading, table number, legend, table).
void StampaVerificheFlessionePilastriPGA(int s, const nubrel::TInputMovra& m);
void StampaVerificheTaglioPilastriPGA(int s, const nubrel::TInputMovra& m);
void StampaVerificheFlessioneTraviPGA(int s, int fondazione, const nubrel::TInputMovra& m);
void StampaVerificheTaglioTraviPGA(int s, int fondazione, const nubrel::TInputMovra& m);
// The cyclic shear chapters of the plain columns and elevation spans (the
// SLV or DS set): heading, table number, legend and table, or one line
// when no record holds the check.
void StampaVerificheTaglioCiclicoPilastriPGA(int s, const nubrel::TInputMovra& m);
void StampaVerificheTaglioCiclicoTraviPGA(int s, const nubrel::TInputMovra& m);

// The paragraph ids the assessment writes, in writing order, and whether
// one of them has a writer here.
const std::vector<int>& ParagrafiVerifichePGA();
bool ParagrafoVerifichePGAConScrittore(int id);
// Writes the ticked paragraphs of the three blocks.
void ScriviCapitoliVerifichePGA(const nubrel::TInputMovra& m);

} // namespace report
