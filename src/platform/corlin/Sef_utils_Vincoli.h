#pragma once
// Degrees of internal restraint of the beam elements of a solver input.
#include "platform/corlin/Sef_variabili.h"

namespace corlin {

// The twelve degrees of internal restraint of beam element `asta` (1-based),
// start and end interleaved per freedom ux, uy, uz, rx, ry, rz of the local
// axes, as the solver joins the element to its nodes: fixity factors 0
// (released) .. 1 (fixed). The cracked-stiffness set scales the element and
// its end springs alike, so it leaves the factors as they are. An element
// number outside the input is a range error.
TGradoVincIntSef getGradoVincoliInterni(const TSefTipParamRigFes& parametri, const TSefInput& input, int asta);

// The reference stiffness of a beam element's end for freedom `gdl` (0..5:
// ux, uy, uz, rx, ry, rz of the local axes): the end stiffness of the
// element of flexible length L held at its other end, EA/L, 3 EIxy/L^3,
// 3 EIxz/L^3, GJ/L, 3 EIxz/L, 3 EIxy/L (EIxy bends in the x-y plane), in the
// units of the products and of L. A degree of fixity c of that end is the
// spring c/(1 - c) times it in series with the element, so that a propped
// beam's end moment is c times the fixed end's; a spring K is the degree
// K/(K + kref). A freedom outside 0..5 is a range error.
double getCoeffRig(double EA, double GJ, double EIxy, double EIxz, double L, int gdl);
// The spring of a degree of fixity c (0 < c < 1) over the reference
// stiffness, and the degree of a spring K >= 0 (1 when the reference is 0).
double RigidezzaDaGradoVincolo(double c, double kref);
double GradoDaRigidezzaVincolo(double K, double kref);
// The factor of a cracked-stiffness set (EA, EI x-z, EI x-y, GJ) on the end
// spring of freedom `gdl` (0..5): the factor of the member stiffness that
// freedom's reference stiffness is made of. A spring at a member's end is
// the connection of that member, so it cracks with it, as the spring of a
// degree of fixity does through its reference; the node springs, the soil
// and the isolators are not the member's and take no factor. A freedom
// outside 0..5 is a range error.
double FattoreFessuratoVincolo(const std::array<double, 4>& F, int gdl);

} // namespace corlin
