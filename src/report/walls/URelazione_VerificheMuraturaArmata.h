#pragma once
// The reinforced-masonry wall chapter of the report: geometry, compression
// with bending of every pier in the wall's plane (X) and across it (Y) for
// the two axial forces checked, shear, and the pier reinforcement, read
// from the wall records (".Pareti") of the check run.
namespace nubrel {
class TInputMovra;
}

namespace report {

// Without `conTabelle` each table is replaced by a reference to the table
// of the same number in the results listing. Records missing or older than
// the model give one Italian line and no table.
void StampaVerificaParetiMuraturaArmata(const nubrel::TInputMovra& m, bool conTabelle);

} // namespace report
