#pragma once
// The verification summary after a check run: every family's check results
// condensed per limit state into the summary record that the check action
// writes to ".Ovrum" for the general report. It reads the record files of
// the working folder and never changes them.
#include <string>

namespace nubrel {
class TInputMovra;
}
namespace report {
struct TStatiLimite;
}

namespace app {

// Adds to `riepilogo` the safety coefficients that the check records of the
// working folder `base` hold (concrete beams and columns: the bending
// coefficients of their three check sections at SLV, and at SLD when the
// preferences ask for the damage-state resistance, and at SLV the shear of
// each stirrup zone in each direction the check computed, the seismic
// shear, the torsion of the zones under a torque and, under the Italian
// codes, their shear with torsion; columns also their buckling where a
// direction needed it; both their service stresses and cracking per
// combination, beams their deflection too, and the deformation capacity
// of their ends at the seismic states where an assessment wrote it, and
// the confinement of their critical zones (a failed one fails the element
// at SLV; a column's ratio goes to the ductility cell);
// masonry piers: every check's factor at SLV and SLD; concrete walls and
// rafts: bending and shear of every section at SLV, SLC and SLD and their
// service stresses and cracking per combination; plinths: the body's
// bending and shear, a footing's ground bearing capacity (its own kind of
// check), the service stresses and cracking, the piles' bending with axial
// force, shear and a micropile's buckling, and their bearing capacity, the
// axial one as the factor over the one the plinth preferences ask, since
// the check passes it against that factor; floor strips and balconies:
// bending and shear and the service checks per floor type; steel and
// timber members: each block's checks as capacity over demand, the inverse
// of the ratios the member checks keep, and their ultimate blocks' range
// records merged into their family's; composite columns: their factors in
// the concrete columns' family cell and by kind in their own cells), each
// in the cell of its kind of check too, and counts the elements: every
// record of a
// family by its stored outcome (passed, failed, never checked), and per
// limit state where the record keeps that state's outcome (concrete beams at
// SLV, SLC, SLD and the three serviceability combinations, concrete columns
// at SLV, SLC, SLD, composite columns at SLV, steel and timber members at
// the states of their blocks, masonry walls at SLV and SLD, floor strips at
// SLV); a
// state whose outcome a family does not keep is left uncounted. A family
// with no records adds nothing. One whose records cannot be taken as this
// project's (damaged, cut short, of another model or calculation, or
// written by the finished run and gone since) adds nothing either and is
// marked in `StatoRecord` (floors in `StatoRecordSolai`), so that its cells
// say so; one that breaks while it is read gives back what it had added
// and is marked the same way. The other families are read all the same.
void CompilaRiepilogoVerifiche(const nubrel::TInputMovra& modello, const std::string& base,
                               report::TStatiLimite& riepilogo);

} // namespace app
