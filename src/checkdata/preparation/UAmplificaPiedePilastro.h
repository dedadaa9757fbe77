#pragma once
// Forces at the end of a foundation beam under a column, raised to the
// column's overstrength: a foundation is designed for the forces the column
// above can actually pass on (NTC 2018 §7.2.5, EN 1998-1 4.4.2.6), bounded
// by the overstrength factor of the design code and ductility class.
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
}

namespace checkdata {

struct TColonna;

// The factor of the design code and ductility class (the model's codes):
// Eurocodes (3) L 1, M 1.1, H 1.2; D.M. 2008 (5) A 1.3, B 1.1; NTC 2018 (6)
// A and B 1.3; codes 0 and 2 class A the larger behaviour factor of the two
// directions, class B 1; anything else 1.
double FattoreCodiceFondazionePilastro(vantor::TNormativa codiceNorma, char codiceDuttilita, double qX, double qY);

// min(R, γ): R the overstrength ratio (capacity over demand) that the
// column's check stored for its end at (`filo`, `piano`) (its head when its
// top node is there, else its foot), never below 1; γ the factor above.
double FattorePiedePilastro(const TColonna& colonnaSopra, int filo, int piano, vantor::TNormativa codiceNorma,
                            char codiceDuttilita, double qX, double qY);

// At the end of a foundation beam on fixed line `filo` of storey `piano`:
// multiplies the torsion, both bending moments and both shears (not the
// axial force) of the minimum and maximum envelope records by the factor of
// the column standing on the line at the storey above, read from its check
// record. Nothing changes under design code 1, at or above the model's last
// storey, on a node that is not a fixed line, where no column stands above
// or where that column has no check record. Returns the factor applied (1
// when nothing changed).
double AmplificaInviluppoPiedePilastro(int filo, int piano, const nubrel::TInputMovra& m, TSollAsta& mn,
                                       TSollAsta& mx);

} // namespace checkdata
