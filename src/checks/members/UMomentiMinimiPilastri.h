#pragma once
// The least resisting moments of the concrete columns' ends over the axial
// force of each end, for the hierarchy of strengths at the joints. The
// column record keeps the largest of them (the capacity-design shear of
// the column wants those) and has no room left for the least: they go into
// a working file of the check run beside the column records, one slot per
// column (by the global number of its first member), each slot sealed with
// a print of the bending results the column's record holds, so that a slot
// of an earlier check of a column whose results have changed since is not
// taken for its own.
#include <cstdint>
#include <optional>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UFileMomentiMinimiPilastri.h"
#include "checks/sections/UVerificheSLU2.h"

namespace checks {

// Print of the bending results of a column's block: its end resisting
// moments and its ultimate section results.
uint64_t ImprontaFlessionePilastro(const checkdata::TColonnaPreFleSLU& pf);

// Keeps the least end moments of the column whose first member is `glob`,
// sealed with the print of its bending block `pf` as it now stands. Safe
// from the run's threads.
void RegistraMomentiMinimiPilastro(int glob, const checkdata::TColonnaPreFleSLU& pf, const TMomRes_EstremiPil& m);
// The same write held for later (a re-check saved only when the user
// confirms it): the working file and the print taken now. The newest held
// write of each column waits until a record of that column is saved.
void TrattieniMomentiMinimiPilastro(int glob, const checkdata::TColonnaPreFleSLU& pf, const TMomRes_EstremiPil& m);
// After column record `c` has been saved: the held least moments of its
// column written, when they are those of the bending results it holds;
// true when they were. A record saved with other results drops them.
bool ScriviMomentiMinimiTrattenuti(const checkdata::TColonna& c);

// The least end moments of that column, when its slot is there and its
// print is that of `pf`; nothing otherwise (a run of an earlier version, a
// column checked again since without them).
std::optional<TMomRes_EstremiPil> MomentiMinimiPilastro(int glob, const checkdata::TColonnaPreFleSLU& pf);

} // namespace checks
