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

namespace report {

// The chapter of the dissipative (`dissipative` true) or non-dissipative
// walls; without `conTabelle` each table is replaced by a reference to the
// table of the same number in the results listing. Records missing or
// older than the model give one Italian line and no table.
void StampaVerificaParetiCADissipazione(const nubrel::TInputMovra& m, bool dissipative, bool conTabelle);

} // namespace report
