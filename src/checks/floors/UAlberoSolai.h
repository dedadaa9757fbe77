#pragma once
// The result tree of a floor strip or balcony, built from its stored
// floor-module entry for one span, as the result windows show it in a
// property inspector.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "checkdata/records/USolaiVerifiche.h"

namespace checkdata {

// One row: caption, value text, failing mark (0 passed, 1 failed, -1 none),
// the safety factor of a safety-factor row, children.
struct TVoceAlbero {
    std::string Didascalia, Valore;
    int Segno = -1;
    std::optional<double> CoefSic;
    bool Espanso = false;
    std::vector<TVoceAlbero> Figli;

    TVoceAlbero& Aggiungi(std::string didascalia, std::string valore = {}, int segno = -1);
    const TVoceAlbero* Cerca(const std::string& didascalia) const;
};

// The strengthening shown under "Rinforzo CA" (floor-type code 11).
struct TRinforzoAlbero {
    int BarreAlMetro = 0, Diametro = 0;
    double SpessoreMm = 0;
};

// Builds the tree of span `a` (0-based; 0 for a balcony).
std::vector<TVoceAlbero> MostraRisultatiSolaioInInspector(uint8_t tipoSolaio, int a, const TSolaioMemorizzato& d,
                                                          int codiceTipoSolaioModello,
                                                          const TRinforzoAlbero& rinforzo = {});

} // namespace checkdata
