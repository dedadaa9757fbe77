/*
 * Finds the effective stiffness of a ribbed floor joined to an upper layer by deformable
 * connectors, then divides M, N and V between the two parts. The second function takes as plain
 * numbers the stiffnesses, areas and CoeffScorr that the first one yields; no state is kept
 * between them.
 */
#include "checkdata/sections/USezioneLegnoCls.h"

#include <cmath>
#include <numbers>

namespace checkdata {

TSezioneCompostaSolaio CalcolaSezioneEfficaceLegnoCls(double L, double h, double s, double bi, double bo, double bl,
                                                      double tl, double Esol, double Erinf, double passo, double K)
{
    TSezioneCompostaSolaio c;
    const double B = bo + bi;
    c.Asol = B * s + bo * h;
    c.Arinf = bl * tl;
    // Written as !(x > 0) so that NaN is turned away too. The areas are already filled but Ieff
    // stays 0, for which the second function returns zeros.
    if (!(c.Asol > 0) || !(c.Arinf > 0) || !(Esol > 0) || !(Erinf > 0))
        return c;
    // Centroids from the rib's bottom.
    const double yS = (B * s * (h + s / 2) + bo * h * h / 2) / c.Asol;
    c.ISol = B * s * s * s / 12 + B * s * std::pow(h + s / 2 - yS, 2) + bo * h * h * h / 12 +
             bo * h * std::pow(h / 2 - yS, 2);
    c.IRinf = bl * tl * tl * tl / 12;
    c.a = h + s + tl / 2 - yS;
    c.n = Erinf / Esol;
    c.J0 = c.ISol + c.n * c.IRinf;
    c.Jinf = c.J0 + c.Asol * c.n * c.Arinf / (c.Asol + c.n * c.Arinf) * c.a * c.a;
    const double dJ = c.Jinf - c.J0;
    // γ runs from 0 (Ieff = J0) towards 1 as K grows (Ieff near Jinf).
    c.gamma = (K > 0 && passo > 0 && L > 0)
                  ? 1.0 / (1.0 + std::numbers::pi * std::numbers::pi * Esol * dJ * passo / (c.a * c.a * K * L * L))
                  : 0.0;
    c.Ieff = c.J0 + c.gamma * dJ;
    c.Aeff = c.Asol + c.n * c.Arinf;
    c.CoeffScorr = c.Ieff > 0 ? dJ * c.gamma / (c.a * c.Ieff) : 0.0;
    return c;
}

TQuoteSezioneComposta CalcolaTensioniSezioneLegnoCls(double M, double N, double V, double dg, double n, double ISol,
                                                     double IRinf, double I0, double Ieff, double Asol, double Arinf,
                                                     double Aeff, double CoeffScorr, double s)
{
    TQuoteSezioneComposta q;
    if (!(Ieff > 0) || !(Aeff > 0))
        return q;
    q.MSol = M * ISol / Ieff;
    q.MRinf = M * n * IRinf / Ieff;
    // The couple carries what the parts' own bending does not. With I0 / Ieff = 0.4, M = 1000 and
    // dg = 20, quota is 30: 30 x 20 = 600, and the two moments take the other 400.
    const double quota = dg != 0 ? (1 - I0 / Ieff) * M / dg : 0.0;
    q.NSol = quota + N * Asol / Aeff;
    q.NRinf = -quota + N * Arinf / Aeff;
    q.VSol = Asol * V / Aeff;
    q.VRinf = Arinf * n * V / Aeff;
    q.Fconn = CoeffScorr * s * V;
    return q;
}

} // namespace checkdata
