#pragma once
// Further reinforced-concrete beam chapters of the member-check part of the
// calculation report, read from the span records (".Campate"): the
// serviceability chapters (deflection, service stresses, cracking), the
// combined bending under the damage limit state and the shear of the
// coupling beams.
//
// Each chapter lists, per span, only the results its record marks as
// computed: a combination kind whose check did not run prints no row. When
// no span holds the results (or the records are missing, damaged or older
// than the model) the chapter writes one Italian line instead of its table.
namespace nubrel {
class TInputMovra;
}

namespace report {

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
