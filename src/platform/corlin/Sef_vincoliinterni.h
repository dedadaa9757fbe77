#pragma once
// How a solver member's end is joined to its node, as six relative values
// (ux, uy, uz, rx, ry, rz of the member's local axes, 0 released to 1
// rigid), and the turning of such six-value vectors between a member's
// local axes and the global ones.
#include <array>

#include "platform/corlin/Sef_variabili.h"

namespace corlin {

using TSefVet6 = std::array<double, 6>;
// Rows: the member's local axes x, y, z in global components.
using TSefMatRot = std::array<std::array<double, 3>, 3>;

TSefMatRot GetMatRotAsta(const TSefInput& in, int asta);
// Both halves (translations, rotations) turned alike.
TSefVet6 TrasformaVettoreGlobaleLocale(const TSefMatRot& r, const TSefVet6& v);
TSefVet6 TrasformaVettoreLocaleGlobale(const TSefMatRot& r, const TSefVet6& v);
// The fixity of each freedom of the member's start (`inizio`) or end: the
// connection's fixity factor, or for a spring k/(k + k_ref), k_ref being the
// member's own stiffness of that freedom with the cracked-stiffness factors
// `f` (EA/L, 3EI/L^3, GJ/L, 3EI/L), as the solver joins it. A truss member
// carries no rotation.
TSefVet6 getGradoVincoliInterni(const TSefInput& in, int asta, bool inizio, const TSefTipParamRigFes& f);

} // namespace corlin
