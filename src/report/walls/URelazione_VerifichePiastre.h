#pragma once
// The check chapters of the reinforced-concrete plates and rafts in the
// calculation report: the headings of the plate group, the general data and
// bar layout, bending, shear and the punching of the columns on the plates,
// read from the raft records (".Platee") and their stored outputs
// (".PlateeRis") of the check run.
//
// A chapter whose records are missing, damaged or older than the model
// writes one Italian line in place of its table; a plate whose output is not
// stored is named as not checked, never printed with values.
#include <cstdint>
#include <string>

namespace nubrel {
class TInputMovra;
}
namespace checkdata {
struct TDatiOutput_Pia;
}

namespace report {

void StampaTitoloVerificaPiastre();
void StampaTitoloPiastreCA();

// Plates, thickness and strip sizes, then the designed bars of each plate.
void StampaDatiGeneraliPiastre(int livello, const nubrel::TInputMovra& m, bool conTabelle);
// Bending of the main block (and of the secondary blocks whose bending was
// checked) for the limit state `statoLimite` (0 SLV or SLU, 8 SLC, 1 SLD Res).
void StampaVerificheFlessionePiastre(int livello, uint8_t statoLimite, const nubrel::TInputMovra& m, bool conTabelle);
// Shear of the main block, and of the secondary blocks when checked.
void StampaVerificheTaglioPiastre(int livello, uint8_t statoLimite, const nubrel::TInputMovra& m, bool conTabelle);
// The damage-limit resistance of the ultimate run: bending and shear, each
// printed only for the plates whose output says that check ran.
void StampaVerificheSLDFlessionePiastre(const nubrel::TInputMovra& m, bool conTabelle);
void StampaVerificheSLDTaglioPiastre(const nubrel::TInputMovra& m, bool conTabelle);
// Punching of the secondary blocks (the columns standing on the plates).
void StampaVerifichePunzonamentoPiastre(const nubrel::TInputMovra& m, bool conTabelle);
// Service checks of the combinations switched on in the preferences: crack
// widths, and concrete and bar stresses.
// Whether the section carries the combinations of the two bending moments
// and the twisting moment: conditions A1 to A6 of the governing combination
// of each, with value, bound and outcome. Nothing but two empty lines when
// the preferences leave the check off.
void StampaVerificheCapacitaSezionePiastre(const nubrel::TInputMovra& m, bool conTabelle);
// The cell of condition 1..6 of a plate output (value, relation, bound,
// outcome); empty for any other number.
std::string TestoCondizioneCapacitaPiastra(const checkdata::TDatiOutput_Pia& out, int condizione);
void StampaVerificheFessurazionePiastre(const nubrel::TInputMovra& m, bool conTabelle);
void StampaVerificheTensioniEsercizioPiastre(const nubrel::TInputMovra& m, bool conTabelle);

} // namespace report
