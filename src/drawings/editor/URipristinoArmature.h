#pragma once
// Bars changed by hand in the rebar editors and thrown away again.
//
// Column lines: the editor overwrites the pieces' records in ".Colonne";
// the record as generated is kept first, at the same record number, in
// ".ColonneMod" (a copy of ".Colonne" with every `Filo` 0, a slot whose
// `Filo` is above 0 holding a backup). The backup is written into a
// temporary file renamed over ".ColonneMod" before ".Colonne" is touched,
// so an edit whose backup cannot be written is not saved at all: a restore
// always finds the generated record of every piece it edited.
//
// Beam lines: the line's entry of ".FerriTelaioMOD" goes and its span
// records are written back as generated (RipristinaTravata).
//
// The working files are those of checkdata::NomeFileTmp().
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UFerriPilastrata.h"
#include "drawings/editor/UManipolazioneTravate.h"

namespace nubrel {
class TInputMovra;
}

namespace drawings {

// One edited piece: its 1-based ".Colonne" record number and its record.
struct TColonnaModificata {
    int NumColonna = 0;
    const checkdata::TColonna* Colonna = nullptr;
};

// Writes the edited records into ".Colonne", each after its generated
// record is safe in ".ColonneMod" (created when missing; a slot already
// holding a backup is left as it is, so a second save keeps the generated
// record and not the first edit). Pieces without a record number are
// skipped. Italian error, ".Colonne" and ".ColonneMod" untouched, when the
// backup cannot be written.
void SalvaColonneModificate(const std::vector<TColonnaModificata>& pezzi);

// "Ripristina Pilastrata": the backups of the concrete pieces of `dis`
// with a record number written back into ".Colonne" (byte for byte, the
// record as generated) and their slots of ".ColonneMod" emptied (`Filo`
// 0). Returns how many records it restored: 0 when ".ColonneMod" is
// missing or holds no backup of the line ("Questa pilastrata non è stata
// modificata").
int RipristinaPilastrata(const checks::TPilastrataDis& dis);

// The column tables (".TabPil") built again from ".Colonne", after a save
// or a restore of column records.
void RicreaTabellePilastri(nubrel::TInputMovra& modello);

// "Ripristina Travata": when `VFerriTelai` holds entries of beam line
// `NumTelaio` (0-based), they go and the line's bars and span records are
// written back as generated and checked again (RipristinaTravata); returns
// how many entries went. 0: nothing written ("Questa travata non è stata
// modificata").
int RipristinaTravataModificata(const nubrel::TInputMovra& Modello, TArrayFerriTelai& VFerriTelai, int NumTelaio);

} // namespace drawings
