// Kinematic bending of piles at the interfaces of the soil layers.
#include "checks/foundations/Pali_ProcedureComuni.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace checks {

TAzioniCinematichePalo CalcolaAzioniCinematichePalo(int numStrati, const TMatStratigrafia& t, bool falda, double zw,
                                             double testa, double D, double L, double Ep, double amax)
{
    TAzioniCinematichePalo k;
    k.amax = amax;
    // The negated comparisons turn away NaN as well as zero and negative data. At least two layers
    // are needed, since an interface lies between one row and the next.
    if (!(amax > 0) || !(D > 0) || !(L > 0) || !(Ep > 0) || numStrati < 2)
        return k;
    k.eseguita = true;
    const double punta = testa + L;
    // The total vertical stress at the bottom of each layer: the saturated
    // weight below the water table, where the table gives one.
    double z = 0, sv = 0;
    for (int i = 1; i < numStrati && i < static_cast<int>(TMatStratigrafia::High); ++i) {
        const auto& a = t[i];
        const auto& b = t[i + 1];
        const double sp = std::max(0.0, static_cast<double>(a[2]));
        const double g = a[5], gs = a[8] > 0 ? a[8] : a[5];
        // The dry part of this layer, between 0 and its thickness. With zw = 3, a layer that
        // starts at z = 2 and is 4 thick has 1 dry and 3 saturated.
        const double asciutto = falda ? std::clamp(zw - z, 0.0, sp) : sp;
        sv += g * asciutto + gs * (sp - asciutto);
        z += sp;
        // sv and z have already moved on, so the layers above the head still add to the stress at
        // the interfaces below it. An interface exactly at the head or at the tip is left out.
        if (!(z > testa) || !(z < punta))
            continue;
        const double E1 = a[1], E2 = b[1];
        const double g1 = a[5] > 0 ? a[5] : 0, g2 = b[5] > 0 ? b[5] : 0;
        if (!(E1 > 0) || !(E2 > E1) || !(g1 > 0) || !(g2 > 0))
            continue;
        TInterfacciaCinematicaPalo f;
        f.z = z;
        f.zPalo = z - testa;
        f.tauC = amax * sv;
        f.E1 = E1;
        f.rapportoVs = std::sqrt((E2 / g2) / (E1 / g1));
        // A stiffer lower layer is not enough if it is also much heavier: E from 100 to 110 with g
        // from 16 to 20 gives sqrt(5.5 / 6.25) = 0.94, and the interface is dropped.
        if (!(f.rapportoVs > 1))
            continue;
        f.M = 0.042 * f.tauC * D * D * D * std::pow(L / D, 0.30) * std::pow(Ep / E1, 0.65) *
              std::pow(f.rapportoVs, 0.50);
        if (f.M > k.Mmax) {
            k.Mmax = f.M;
            k.zMax = f.zPalo;
        }
        k.interfacce.push_back(f);
    }
    return k;
}

double MomentoCinematicoSezione(const TAzioniCinematichePalo& k, double z, double passo)
{
    double M = 0;
    if (!k.eseguita)
        return 0;
    // Takes the largest moment within half a step, not the sum. An interface midway between two
    // sections counts for both: with a step of 0.5, one at 2.25 reaches 2.0 and 2.5.
    for (const auto& f : k.interfacce)
        if (std::fabs(f.zPalo - z) <= passo / 2 + 1e-9)
            M = std::max(M, f.M);
    return M;
}

void SommaMomentoCinematico(double Mk, double& Mx, double& My)
{
    if (!(Mk > 0))
        return;
    const double M = std::hypot(Mx, My);
    if (!(M > 0)) {
        Mx = Mk;
        return;
    }
    // Lengthens the moment vector by Mk and keeps its direction: (30, 40) with Mk = 10 gives f =
    // 1.2 and (36, 48), whose resultant is 60.
    const double f = (M + Mk) / M;
    Mx *= f;
    My *= f;
}

TForzaCinematicaTesta ForzaCinematicaTestaPalo(double T, double D, double L, double Kh, double Ep, double ag,
                                               double gammaI)
{
    TForzaCinematicaTesta f;
    const double EJ = std::numbers::pi * Ep * std::pow(D, 4) / 64;
    if (!(EJ > 0) || !(L > 0) || !(Kh > 0) || !std::isfinite(EJ))
        return f;
    const double L3 = L * L * L;
    f.denominatore = 1 - 0.01 * D * Kh * L3 / EJ;
    // The displacement is divided by this, so it must stay positive. The early return leaves the
    // computed denominator in the result for the caller to see.
    if (!(f.denominatore > 0))
        return f;
    const double y = L3 * std::fabs(T) / (12 * EJ) / f.denominatore;
    const double Ph = y * L / 16 * gammaI * (2.0 / 3.0 * D) * Kh;
    const double M = ag * gammaI * 6.0 / 12.0 * L * Ph;
    if (!std::isfinite(Ph) || !std::isfinite(M) || Ph < 0 || M < 0)
        return f;
    f.valida = true;
    f.Ph = Ph;
    f.MomPh = M;
    return f;
}

} // namespace checks
