#pragma once
// Plain per-member arrays the beam-line bar layout works with: constant
// vectors (one material value per member of a span) and member slopes
// brought into one turn, so that a member given at -30 degrees and one given
// at 330 degrees are classified alike.
#include <vector>

namespace checks {

using TVettS = std::vector<float>;
using TMatS = std::vector<TVettS>;

// Gives the six vectors length `N` (a negative N counts as 0), every element
// of `Ai` equal to `Vi`; what they held before is discarded.
void RiempiVettoriCampata(int N, float V1, float V2, float V3, float V4, float V5, float V6, TVettS& A1,
                          TVettS& A2, TVettS& A3, TVettS& A4, TVettS& A5, TVettS& A6);

// Every angle (radians) brought into [0, 2 pi): the reduction runs in
// degrees, in single precision, as the member slopes are stored. The shape
// of the matrix is kept.
void NormalizzaAngoli(TMatS& Angoli);

} // namespace checks
