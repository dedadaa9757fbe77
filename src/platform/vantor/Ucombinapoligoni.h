#pragma once
// Boolean operations on polygons (intersection, difference, union).
#include <cstdint>

#include "platform/vantor/Strutture.h"

namespace vantor::Ucombinapoligoni {

// Operation codes.
constexpr int OpIntersezione = 0;
constexpr int OpDifferenza = 1; // the first operand less the second
constexpr int OpUnione = 2;

// Where a result vertex lies: on a side of the first operand (1), of the
// second (2), of both (3: a crossing of the two outlines; Lato is then the
// first operand's side), or on none (0, Lato -1).
struct TEtichettaVertice {
    int8_t Operando = 0;
    int32_t Poligono = -1; // index within the operand's set
    int32_t Lato = -1;     // side i runs from vertex i to i + 1
};
using TVetEtichette = std::vector<TEtichettaVertice>;

// Combines two sets of polygons (each set's polygons taken together, with the
// non-zero rule). Results: outer rings first, largest area first, then the
// holes; with Opz1 = 1 holes are left out. With Opz2 = 0 outer rings are
// counter-clockwise and holes clockwise; with Opz2 = 1 they take the first
// operand's first polygon's orientation (holes the opposite one). Prec:
// decimals of the tests that tag vertices with their operand sides.
// Returns 0 when there is at least one result polygon, 1 when the result is
// empty. An unknown code raises EMovra; a result ring over 1001 points raises
// ERangeError.
uint8_t CombinaPoligoni(const TVetPoligonoS& A, const TVetPoligonoS& B, int Codice,
                        TVetPoligonoS& Risultato, std::vector<TVetEtichette>& Etichette,
                        int Opz1 = 0, int Opz2 = 0, int Prec = 2);

// Two single polygons, as the drawings call it: the two tag lists give, per
// result polygon and vertex, the operand (0..3) and the side (-1 none).
uint8_t CombinaPoligoni(int N1, int N2, const TPointArrayS& P1, const TPointArrayS& P2,
                        int Codice, TVetPoligonoS& Risultato, TMatInteger& Operandi,
                        TMatInteger& Lati, int Opz1 = 0, int Opz2 = 0, int Prec = 2);

// A polygon less every polygon of a list (strips less column outlines).
uint8_t CombinaPoligoniNew(const TpoligonoS& Da, const TVetPoligonoS& DaTogliere,
                           TVetPoligonoS& Risultato);

} // namespace vantor::Ucombinapoligoni
