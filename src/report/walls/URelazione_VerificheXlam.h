#pragma once
// The cross-laminated timber panel chapters of the report: walls (records of
// ".Pareti") and plates (records of ".Platee") whose model type is a
// cross-laminated panel. Each panel gives one block: its label, the panel
// and service class, the overall outcome and the table of the check
// summaries its record keeps.
namespace nubrel {
class TInputMovra;
}
namespace checkdata {
struct TParete;
}

namespace report {

// Whether the model wall of a wall record is a cross-laminated panel (its
// plate type is of kind 5). Such walls share the reinforced-masonry wall
// kind of the model and must not be reported as masonry.
bool ParetePannelloXlam(const nubrel::TInputMovra& m, const checkdata::TParete& p);

// Without `conTabelle` the chapter writes a reference to the data of the
// same number in the results listing.
void StampaVerificaParetiXlam(const nubrel::TInputMovra& m, bool conTabelle);
void StampaVerifichePiastreXlam(const nubrel::TInputMovra& m, bool conTabelle);

} // namespace report
