#pragma once
// What the sorting of ductile and brittle members and their chord-rotation
// check read of a member's section type.
namespace vantor2 {
struct TSezione;
}

namespace calcrun {

// Width and depth (cm) of a section type as the sorting and the chord
// rotations take it: D1 × D2 of a rectangle; a circle its diameter both
// ways (its bars lie in the square of its diameter, the centre at the
// middle), so that it is sorted and checked like every other column.
void DimensioniSezioneDuttilePGA(const vantor2::TSezione& sez, double& B, double& H);

} // namespace calcrun
