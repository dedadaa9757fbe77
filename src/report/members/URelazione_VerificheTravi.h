#pragma once
// Further reinforced-concrete beam chapters of the member-check part of the
// calculation report, read from the span records (".Campate"): the opening
// of the beam sections with their rebar-quantity table, the prefabricated
// mixed (lattice) beams' heading and bending chapter, the serviceability
// chapters (deflection, service stresses, cracking), the combined bending
// under the damage limit state and the shear of the coupling beams.
//
// Each chapter lists, per span, only the results its record marks as
// computed: a combination kind whose check did not run prints no row. When
// no span holds the results (or the records are missing, damaged or older
// than the model) the chapter writes one Italian line instead of its table.
#include <string>

namespace nubrel {
class TInputMovra;
}

namespace report {

// Opening of a beam section (`fondazione`: the foundation beams, else the
// elevation ones): heading after the paragraph number `numero`, one line of
// introduction and, when a span of the limit-state set `insieme` (0 SLV/SLU,
// 8 SLC, any other SLD) holds a rebar-quantity code, the table of the least
// areas the code asks at each face against those provided (`tabulati`
// false: a reference to the listing's table instead).
void StampaSezioneTraviCA(int insieme, bool fondazione, const std::string& numero, bool tabulati,
                          const nubrel::TInputMovra& m);

// Prefabricated mixed beams (lattice-beam spans) of the elevation section:
// heading and combined-bending chapter, the spans checked at their two ends.
void StampaTitoloTraviPrefabbricateMiste(const nubrel::TInputMovra& m);
void StampaVerificheFlessioneTraviPrefabbricateMiste(const nubrel::TInputMovra& m, bool tabulati);

// Serviceability tables of the elevation (`fondazione` false) or
// foundation beams; `tabulati` false writes the least safety factors of the
// summary and a reference instead of the table.
void StampaTabellaDeformabilitaTraviCA(bool fondazione, const nubrel::TInputMovra& m, bool tabulati);
void StampaTabellaTensioniEsercizioTraviCA(bool fondazione, const nubrel::TInputMovra& m, bool tabulati);
void StampaTabellaFessurazioneTraviCA(bool fondazione, const nubrel::TInputMovra& m, bool tabulati);

// Chapter heads of the elevation beams (paragraphs 125, 126, 127).
void StampaVerificheDeformabilitaTraviElevazione(const nubrel::TInputMovra& m, bool tabulati);
void StampaTensioniEsercizioTraviElevazione(const nubrel::TInputMovra& m, bool tabulati);
void StampaFessurazioneTraviElevazione(const nubrel::TInputMovra& m, bool tabulati);
void StampaTensioniEsercizioTraviFondazione(const nubrel::TInputMovra& m, bool tabulati);
void StampaFessurazioneTraviFondazione(const nubrel::TInputMovra& m, bool tabulati);

// Combined bending under the damage limit state: family 0 elevation, 1
// foundation beams.
void StampaVerificheSLDFlessioneTravi(int famiglia, const nubrel::TInputMovra& m, bool tabulati);

// Shear of the coupling beams between dissipative walls.
void StampaVerificheTaglioTraviAccoppiamento(const nubrel::TInputMovra& m, bool tabulati);

} // namespace report
