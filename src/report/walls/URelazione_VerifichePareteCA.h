#pragma once
// The reinforced-concrete wall chapters of the report: dissipative and
// non-dissipative walls checked by the concrete wall check (the wall
// records of the newer kind in ".Pareti"). Each chapter prints, per limit
// state, the normalised axial force, bending with axial force (in the
// wall's plane and across it) and shear of every checked section: the base
// and top sections of a plain wall, the two end sections of each pier of a
// wall with openings, and the two ends of each of its lintels.
#include <string>

namespace nubrel {
class TInputMovra;
}
namespace checkdata {
struct TParete;
}

namespace report {

// The chapter of the dissipative (`dissipative` true) or non-dissipative
// walls; without `conTabelle` each table is replaced by a reference to the
// table of the same number in the results listing. Records missing or
// older than the model give one Italian line and no table.
void StampaVerificaParetiCADissipazione(const nubrel::TInputMovra& m, bool dissipative, bool conTabelle);
// The two chapters by name (paragraphs 1788 and 1789).
void StampaVerificaParetiDissipative(const nubrel::TInputMovra& m, bool conTabelle);
void StampaVerificaParetiNonDissipative(const nubrel::TInputMovra& m, bool conTabelle);

// Design strength fcd (daN/cm²) of the concrete of the wall's first model
// member, which the wall check takes; 0 when the member or its material is
// not found.
double FcdPareteCARel(const nubrel::TInputMovra& m, const checkdata::TParete& p);
// The bars per position (1 or 2) of the formwork block the wall is cast
// in, which set the limit of its normalised axial force; 0 for a wall not
// of blocks or whose block the check could not use.
int BarreBloccoCasseroPareteRel(const nubrel::TInputMovra& m, const checkdata::TParete& p);

// Tables of the regular RC walls' chapter. The normalised axial force of
// each printed regular wall's base and top sections from its ultimate
// block, labelled `etichetta`; NEd is νd Ac fcd of the stored ratio.
void StampaTabellaSforzoAssialeParetiRegolari(const std::string& etichetta, const nubrel::TInputMovra& m);
// The RC walls' storey drifts under each service combination whose drift
// check the preferences ask, from the drift check's element files: one
// table number `n` (taken here), one table per combination with rows; a
// file missing, older than the calculation or damaged, or without a
// concrete wall, gives one line instead of its table; without `conTabelle`
// a table is replaced by a reference to the table of the same label in the
// results listing. False, writing nothing, when no such check is asked.
bool StampaTabellaDeformabilitaPareti(const nubrel::TInputMovra& m, int& n, bool conTabelle);

} // namespace report
