#pragma once
// Section data of a member for the section-check package (shape letter,
// material letter, dimensions in mm with the cover last, one parameter of
// the type), and the deflection check of a concrete span stored in the span
// record.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"

namespace vantor2 {
struct TSezione;
}

namespace checkdata {

struct TSezioniAsta {
    int32_t Num = 0;
    std::vector<std::vector<float>> Dimensioni; // mm, cover last
    std::vector<char16_t> Forme, Materiali;
    std::vector<float> Parametro;               // the type's seventh geometric value
};

// Shape letter, dimensions (mm, cover last) and height of one section of a
// type; false, with nothing changed, for a type letter without a layout.
bool FormaEDimensioniSezione(const vantor2::TSezione& s, float cop, char16_t& forma, std::vector<float>& dim,
                             float& altezza, float& angolo);
// Fills every section (`tutte`) or only the last one; `forma` receives the
// type's letter, `altezza` the height (mm) of the last section filled.
void CalcolaDatiSezioniAsta(const nubrel::TInputMovra& m, bool tutte, int n, int tipo, float cop, char16_t& forma,
                            vantor2::TSezione& sez, TSezioniAsta& out, std::vector<float>& angoli, float& altezza,
                            bool senzaAngolo);
void CalcolaDatiSezioniAstaInteri(const nubrel::TInputMovra& m, bool tutte, int n, int tipo, float cop,
                                  char16_t& forma, vantor2::TSezione& sez, TSezioniAsta& out,
                                  std::vector<int16_t>& angoli, float& altezza, bool senzaAngolo);

// Outcome of the deflection check of one combination.
struct TEsitoFreccia {
    float FrecciaMaxNeg = 0, FrecciaMaxPos = 0, CoeffSic = 1;
    uint8_t Esito = 0;
};
// The serviceability check along the member, run by the checks for the
// rare, frequent and quasi-permanent combinations asked.
using TVerificaFrecciaCampata =
    std::function<std::array<TEsitoFreccia, 3>(const TSezioniAsta& sezioni, const std::array<bool, 3>& comb)>;
// `nSezioni`: the sections of the span's element data.
void PreparaSezioniVerificaCampata(const nubrel::TInputMovra& m, TCampata& c, const std::array<bool, 3>& comb,
                                   int nSezioni, const TVerificaFrecciaCampata& verifica);

} // namespace checkdata
