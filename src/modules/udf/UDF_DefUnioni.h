#pragma once
// The fixed definition row of every joint kind: family, number in the
// family, designer case, picture, description and the flags the choosers,
// the end pieces and the drawings read.
#include <array>
#include <cstdint>
#include <string>

#include "modules/udf/UDF_unioni3dVar.h"

namespace udf {

struct TUdf_Dati_DefUnione {
    bool EntrambiLati = false;
    bool SuColonna = false;
    bool InTesta = false;
    bool TraveTrave = false;
    bool ConControvento = false;
    bool FlagCeLe = false;
    uint8_t Famiglia = 0; // 0 none, 1 TM, 2 CE, 3 LE, 4 TU
    uint8_t Numero = 0;   // 0: the kind is not defined
    uint8_t CasoProgettista = 0;
    std::string Disegno;
    std::string Descrizione;
};

// The table, indexed by the kind, and the row of one kind.
const std::array<TUdf_Dati_DefUnione, NumTipiUnione>& DefUnioni();
const TUdf_Dati_DefUnione& DefUnione(TEnumUnioni k);
// The family codes, indexed by `Famiglia`: "--", "TM", "CE", "LE", "TU".
const std::string& SiglaFamiglia(uint8_t famiglia);

} // namespace udf
