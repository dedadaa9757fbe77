#pragma once
// The foundation drawing drivers: a plinth's record of ".Plinti" read into
// the plinth drawing data and drawn through the export writer, with the bar
// lengths per diameter handed back for the bill of quantities.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "drawings/fondazioni/Plinti_Dxf.h"

namespace nubrel {
class TInputMovra;
}

namespace drawings::fondazioni {

// The materials table of a plinth: its type's concrete (Rck, daN/cm², and
// its class as the project's code names it) and steel fyk (daN/cm²,
// rounded).
struct TMaterialiPlinto {
    int ClasseCalcestruzzo = 0;
    int FykAcciaio = 0;
    std::string Classe;
    std::vector<TRipresaPlinto> Riprese;
};
// The materials of the plinth type `NumTipologia` of the model (a type or
// material number out of range is a range error).
TMaterialiPlinto MaterialiPlintoDaModello(const nubrel::TInputMovra& modello, int NumTipologia);
// The same with the starters of the column line standing on the plinth
// of `record` (its fixed line), laid by the column line's rules down to the
// plinth's bottom mesh.
TMaterialiPlinto MaterialiPlintoDaModello(const nubrel::TInputMovra& modello, std::span<const uint8_t> record);
// The plinth type number of a record (its head).
int TipologiaRecordPlinto(std::span<const uint8_t> record);

// The drawing data of one whole ".Plinti" record (its base-envelope
// results and its head); `numeroRecord` (from 1) names it in messages. A
// record of another size is an error.
DatiDisegnoPlinto LeggiDatiDisegnoPlinto(std::span<const uint8_t> record, int numeroRecord,
                                         const TMaterialiPlinto& materiali);

// Draws the plinth of a loaded record into the writer (which may be one
// never opened: only the lengths are wanted) and fills `Lunghezze`: the
// sum of the sheet's schedule rows, 0 for every diameter when the plinth did
// not pass its checks (its sheet says so).
void DisegnaPlintoCaricato(TModExpDxfReader& w, std::span<const uint8_t> record, int numeroRecord,
                           const TMaterialiPlinto& materiali, TLunghezzeFerriPlinto& Lunghezze);

} // namespace drawings::fondazioni
