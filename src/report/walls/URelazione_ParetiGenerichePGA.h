#pragma once
// The concrete walls of generic shape in the seismic assessment's RC wall
// chapter of a limit-state set (0 SLV or DS, 8 SLC, 1 SLD Res): the
// largest concrete and shear stresses against their limits and the bars
// the check designed per unit length, from the wall's block of that set.
// Nothing when the model has no generic wall on a printed storey; the
// walls whose block of the set holds no check are named in one line.
namespace nubrel {
class TInputMovra;
}

namespace report {

void StampaVerificaParetiGenerichePGA(int s, const nubrel::TInputMovra& m, bool conTabelle);
// The same tables at the end of the walls' deformation chapter of the
// damage state (set 1, DL or SLD), from the block of that state's pass.
void StampaVerificaParetiGenerichePGADanno(int s, const nubrel::TInputMovra& m, bool conTabelle);

} // namespace report
