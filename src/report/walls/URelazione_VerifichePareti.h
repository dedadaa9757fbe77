#pragma once
// The check chapters of the two-dimensional elements in the calculation
// report: the headings of the group and of the walls, and the masonry wall
// chapter (geometry, compression with bending, sliding shear), read from the
// wall records (".Pareti") of the check run.
#include <cstdint>
#include <string>

namespace nubrel {
class TInputMovra;
}

namespace report {

void StampaTitoloElementiBidimensionali();
void StampaTitoloVerificaPareti();
// The masonry wall chapter for the limit state `statoLimite` (0 SLV, 8 SLC,
// 1 SLD Res); without `conTabelle` each table is replaced by a reference to
// the table of the same number in the results listing.
void StampaVerificaParetiMuratura(uint8_t statoLimite, const nubrel::TInputMovra& m, bool conTabelle);

// The regular RC walls of a new design (paragraph 171): bending and shear
// of their base and top sections and the service stresses and crack widths
// the preferences ask, from the pieces' results; records missing or older
// than the model give one line. Without `conTabelle` each table is replaced
// by a reference to the table of the same label in the results listing.
void StampaVerificaParetiRegolari(const nubrel::TInputMovra& m, bool conTabelle);

// The concrete walls of generic shape (paragraph 170): the largest concrete
// and shear stresses against their limits, and the distributed bars the
// check designed per unit length; without `conTabelle` a reference to the
// table of the same number in the results listing. Records missing, older
// than the model, or holding no checked wall of the kind give one line.
void StampaVerificaParetiGeneriche(const nubrel::TInputMovra& m, bool conTabelle);

// Whether the model has masonry walls of the chapter's kinds (every kind but
// reinforced masonry).
bool EsistonoParetiMuratura(const nubrel::TInputMovra& m);

} // namespace report
