#include "modules/pendrel/Pdl_LamieraEfficace.h"

#include <algorithm>
#include <cmath>

namespace pendrel {

namespace {

// The buckling factor of an internal element under the stress ratio ψ
// (EN 1993-1-5 Tab. 4.1).
double KSigmaInterno(double psi)
{
    if (psi >= 1)
        return 4.0;
    if (psi > 0)
        return 8.2 / (1.05 + psi);
    if (psi == 0)
        return 7.81;
    if (psi > -1)
        return 7.81 - 6.29 * psi + 9.78 * psi * psi;
    if (psi == -1)
        return 23.9;
    return 5.98 * (1 - psi) * (1 - psi);
}

// ρ of an internal element (EN 1993-1-5 4.4 (2), eq. 4.2).
double RhoInterno(double bSuT, double eps, double psi)
{
    const double lp = bSuT / (28.4 * eps * std::sqrt(KSigmaInterno(psi)));
    if (lp <= 0.5 + std::sqrt(0.085 - 0.055 * psi))
        return 1.0;
    return std::min(1.0, (lp - 0.055 * (3 + psi)) / (lp * lp));
}

struct TSomme {
    double A = 0, S = 0, I0 = 0; // area, first moment about z = 0, second moment about z = 0
    void Striscia(double a, double z, double proprio)
    {
        A += a;
        S += a * z;
        I0 += a * z * z + proprio;
    }
    // A web piece between heights z1 < z2 (its slant length (z2 − z1) sw / h).
    void Anima(double t, double sw, double h, double z1, double z2)
    {
        if (z2 <= z1)
            return;
        const double a = t * (z2 - z1) * sw / h;
        Striscia(a, (z1 + z2) / 2, a * (z2 - z1) * (z2 - z1) / 12);
    }
};

} // namespace

TLamieraEfficace SezioneEfficaceLamiera(const TGeometriaNervatura& g, double t, double fy, bool positivo)
{
    TLamieraEfficace r;
    const double h = g.AltezzaLamiera;
    if (!(g.Passo > 0) || !(t > 0) || !(h > 0) || !(fy > 0))
        return r;
    // z from the tension flange: bt there, bc at z = h.
    const double bc = positivo ? g.LargTraNervature : g.LargInf, bt = positivo ? g.LargInf : g.LargTraNervature;
    const double sw = std::hypot((g.LargSup - g.LargInf) / 2.0, h);
    const double eps = std::sqrt(235.0 / fy);
    auto sezione = [&](double rhoF, double be1, double be2, double zN) {
        TSomme s;
        s.Striscia(bt * t, 0, 0);
        s.Striscia(rhoF * bc * t, h, 0);
        // Two webs: effective from the tension flange up to zN + be2, and
        // be1 under the compressed flange; the part between is lost.
        const double zTop = h - be1 * h / sw, zLow = std::min(zTop, zN + be2 * h / sw);
        for (int k = 0; k < 2; ++k) {
            s.Anima(t, sw, h, 0, zLow);
            s.Anima(t, sw, h, zTop, h);
        }
        return s;
    };
    const auto lorda = sezione(1, sw, 0, 0);
    const double zL = lorda.S / lorda.A;
    r.Ilorda = lorda.I0 - lorda.A * zL * zL;
    r.vLorda = std::max(zL, h - zL);
    // The flange is uniformly compressed (ψ = 1, kσ = 4); the webs' ψ first
    // from the effective flange and the gross webs (EN 1993-1-5 4.4 (3)),
    // then from the effective section until the centroid settles.
    r.RhoFlangia = RhoInterno(bc / t, eps, 1.0);
    double zG = sezione(r.RhoFlangia, sw, 0, 0).S / sezione(r.RhoFlangia, sw, 0, 0).A;
    TSomme s;
    for (r.Iterazioni = 1; r.Iterazioni <= 20; ++r.Iterazioni) {
        double be1 = sw, be2 = 0, zN = 0;
        r.Psi = -zG / (h - zG);
        if (r.Psi < 0) {
            // Compressed over sc above the centroid: be1 0.4 and be2 0.6 of
            // ρ sc; the tension part whole.
            const double sc = sw * (h - zG) / h;
            r.RhoAnima = RhoInterno(sw / t, eps, r.Psi);
            const double beff = r.RhoAnima * sc;
            be1 = 0.4 * beff;
            be2 = 0.6 * beff;
            zN = zG;
        } else {
            r.RhoAnima = RhoInterno(sw / t, eps, std::min(r.Psi, 1.0));
            const double beff = r.RhoAnima * sw;
            be1 = 2 * beff / (5 - r.Psi);
            be2 = beff - be1;
        }
        s = sezione(r.RhoFlangia, be1, be2, zN);
        const double z = s.S / s.A;
        const bool fermo = std::abs(z - zG) < 1e-9;
        zG = z;
        if (fermo)
            break;
    }
    r.zG = zG;
    r.Ieff = s.I0 - s.A * zG * zG;
    r.Weff = r.Ieff / std::max(zG, h - zG);
    return r;
}

double RapportoAreaEfficaceCompressa(const TGeometriaNervatura& g, double t, double fy)
{
    const double h = g.AltezzaLamiera;
    if (!(g.Passo > 0) || !(t > 0) || !(h > 0) || !(fy > 0))
        return 1;
    const double sw = std::hypot((g.LargSup - g.LargInf) / 2.0, h);
    const double eps = std::sqrt(235.0 / fy);
    double lorda = 0, efficace = 0;
    for (const double b : {static_cast<double>(g.LargTraNervature), static_cast<double>(g.LargInf), sw, sw}) {
        if (!(b > 0))
            continue;
        lorda += b;
        efficace += RhoInterno(b / t, eps, 1.0) * b;
    }
    return lorda > 0 ? efficace / lorda : 1;
}

} // namespace pendrel
