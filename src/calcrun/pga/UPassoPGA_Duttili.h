#pragma once
// What the sorting of ductile and brittle members and their chord-rotation
// check read of a member's section type.
#include <array>
#include <optional>

#include "checks/existing/URotazioniCordaRinforzate.h"

namespace nubrel {
class TInputMovra;
}
namespace checkdata {
struct TListaElem;
}
namespace vantor2 {
struct TSezione;
}

namespace calcrun {

// Width and depth (cm) of a section type as the sorting and the chord
// rotations take it: D1 × D2 of a rectangle; a circle its diameter both
// ways (its bars lie in the square of its diameter, the centre at the
// middle), so that it is sorted and checked like every other column.
void DimensioniSezioneDuttilePGA(const vantor2::TSezione& sez, double& B, double& H);

// The FRP sheets or strips of a beam (class 0, kinds 3 and 4) on the first
// model member of its element `aste`, at the element's two ends (0 its
// start), as the chord rotations of the step take them: the member's
// record and FRP material and the concrete `nCls` they debond from as the
// checks read them (checks::RecordFrpCampataModello, MaterialeFrpModello,
// CalcestruzzoFrpValutazione: an existing concrete known from its tests
// from their mean and FC; `fc` the strength the step reads, daN/cm²), on
// the B × H section over the span L (cm). None at an end without strips or
// where they cannot anchor.
std::array<std::optional<checks::TRinforzoEstremoCorda>, 2> StrisceEstremiTravePGA(const nubrel::TInputMovra& m,
                                                                                  const checkdata::TListaElem& aste,
                                                                                  int nCls, double fc, double B,
                                                                                  double H, double L);

} // namespace calcrun
