#pragma once
// The last steps of a beam line's bar list: the generator's working bar set
// turned into bar records (equal bars merged with a count, stub legs
// lengthened by their embedment) and the records put in the drawing order,
// by bar kind and, within a kind group, by start abscissa.
#include <cstdint>
#include <vector>

#include "checkdata/UDistintaFerri.h"

namespace checks {

// The working bar set of a beam line: one group of equal bars per index,
// points in the elevation plane (mm).
struct TFerriOtt {
    std::vector<int32_t> nFerriPos;
    std::vector<uint8_t> fi;
    std::vector<std::vector<checkdata::TPuntoFerro>> Coordinate;
    std::vector<uint8_t> TipoFerro;
    std::vector<float> AncoraggioIniziale, AncoraggioFinale;
    std::vector<bool> PiegaturaMonconeIniziale, PiegaturaMonconeFinale;
    std::vector<float> AncoraggioAggiuntoIniziale, AncoraggioAggiuntoFinale;
    std::size_t Conta() const { return nFerriPos.size(); }
    // One group; the caller fills it.
    void Aggiungi(int32_t num, uint8_t diametro, std::vector<checkdata::TPuntoFerro> punti, uint8_t tipo);
};

using TArrayFerroTravata = std::vector<checkdata::TFerroTravata>;

// Appends every group to `ferri`, or adds its count to the first record of
// the same kind, diameter and vertex count whose vertices lie within 10 mm
// of the group's points in order. `ammorsamento`: stub embedment (mm), added
// with the added anchorage to the anchorage of a stub leg. A group of more
// than 20 points is refused with an error.
void ConvertiFerriTravata(const TFerriOtt& lavoro, TArrayFerroTravata& ferri, float ammorsamento);
// Records of the kinds in `tipi` (bit n for kind n) reordered, among the
// places they hold, by the smallest x of their vertices; equal keys keep
// their order.
void OrdinaFerriTravataPerAscissa(uint16_t tipi, TArrayFerroTravata& ferri);
// Top bars first, bottom bars last, each kind group by start abscissa.
void OrdinaFerriTravata(TArrayFerroTravata& ferri);

} // namespace checks
