#pragma once
// What the sorting of ductile and brittle members and their chord-rotation
// check read of a member's section type.
#include <array>
#include <optional>
#include <vector>

#include "checks/existing/URotazioniCordaRinforzate.h"
#include "platform/corlin/Pga_duttili.h"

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

// Every sense of the combinations of one solver member in its two planes,
// for the chord rotations of the step: `xy` and `xz` hold the combinations
// as written (entry 0 unused, entry k combination k), `xyOpposti` and
// `xzOpposti` the same with the seismic terms reversed
// (corlin::GetDatiVerElDuttiliAstaSensi), `sismiche`[k] tells combination k
// seismic. Appended to `xy` and `xz` in step: each seismic combination's
// reverse, then, with `angoli` (a column), the other corners of each such
// box, its axial force with either sense of each plane's demand
// (checkdata::AltriAngoliScatola; the modal response keeps no sign), once
// per distinct box. The appended entries carry on the numbering.
void SensiEAngoliDuttiliPGA(const std::vector<bool>& sismiche, bool angoli, corlin::TPGA_VetDatiVerElDuttili& xy,
                            const corlin::TPGA_VetDatiVerElDuttili& xyOpposti, corlin::TPGA_VetDatiVerElDuttili& xz,
                            const corlin::TPGA_VetDatiVerElDuttili& xzOpposti);

} // namespace calcrun
