// The anchorage and lap lengths of reinforcing bars in tension: one bond
// rule for the beam lines' layout, their check and their sheets.
#include "checks/sections/UAncoraggioBarre.h"

#include <algorithm>

namespace checks {

bool BuonaAderenza(float h, float profondita)
{
    // EN 1992-1-1 Fig. 8.2 b), c), d).
    if (!(h > 0))
        return false;
    if (h <= 250.0f)
        return true;
    if (h <= 600.0f)
        return h - profondita <= 250.0f;
    return profondita >= 300.0f;
}

double ResistenzaAderenza(float fi, const TMaterialiAncoraggio& m, bool buonaAderenza)
{
    if (!(fi > 0) || !(m.fctk > 0) || !(m.GammaC > 0))
        return 0.0;
    const double eta2 = fi <= 32 ? 1.0 : (132.0 - fi) / 100.0;
    const double fbd = 2.25 * eta2 * m.fctk / m.GammaC;
    if (buonaAderenza)
        return fbd;
    // EN 1992-1-1 8.4.2 (2): eta1 = 0.7; NTC 2018 §4.1.2.1.1.4: the bond
    // strength divided by 1.5.
    return m.Norma == vantor::TNormativa::Eurocodici ? 0.7 * fbd : fbd / 1.5;
}

float LunghezzaAncoraggioBase(float fi, const TMaterialiAncoraggio& m, bool buonaAderenza, float sigma)
{
    const double s = sigma > 0 ? double(sigma) : (m.GammaS > 0 ? m.fyk / double(m.GammaS) : 0.0);
    const double fbd = ResistenzaAderenza(fi, m, buonaAderenza);
    if (!(s > 0) || !(fbd > 0))
        return 0.0f;
    return static_cast<float>(fi / 4.0 * s / fbd);
}

namespace {

// alpha1 alpha2 of EN 1992-1-1 Table 8.2 for a bar in tension (alpha3 =
// alpha5 = 1: their product with alpha2 stays at least 0.7).
double abAlfa12(float fi, const TAncoraggioBarra& a)
{
    if (!(a.cd > 0))
        return 1.0;
    const double cd = a.cd;
    const double alfa1 = a.Piegata && cd > 3.0 * fi ? 0.7 : 1.0;
    const double alfa2 = std::clamp(1.0 - 0.15 * (cd - (a.Piegata ? 3.0 * fi : fi)) / fi, 0.7, 1.0);
    return alfa1 * alfa2;
}

} // namespace

float LunghezzaAncoraggio(float fi, const TMaterialiAncoraggio& m, const TAncoraggioBarra& a)
{
    const double lbrqd = LunghezzaAncoraggioBase(fi, m, a.BuonaAderenza);
    if (!(lbrqd > 0))
        return 0.0f;
    // EN 1992-1-1 (8.4) and the floor of (8.6).
    const double lbd = abAlfa12(fi, a) * lbrqd;
    return static_cast<float>(std::max({lbd, 0.3 * lbrqd, 10.0 * fi, 100.0}));
}

float LunghezzaAncoraggio(float fi, const TMaterialiAncoraggio& m, bool buonaAderenza)
{
    TAncoraggioBarra a;
    a.BuonaAderenza = buonaAderenza;
    return LunghezzaAncoraggio(fi, m, a);
}

float AncoraggioDiagonaleAccoppiamento(float fi, const TMaterialiAncoraggio& m, bool buonaAderenza)
{
    return 1.5f * LunghezzaAncoraggio(fi, m, buonaAderenza);
}

float LunghezzaSovrapposizione(float fi, const TMaterialiAncoraggio& m, const TAncoraggioBarra& a, float alfa6)
{
    const double lbrqd = LunghezzaAncoraggioBase(fi, m, a.BuonaAderenza);
    if (!(lbrqd > 0))
        return 0.0f;
    // EN 1992-1-1 (8.10), Table 8.2 and (8.11).
    const double a6 = std::clamp(double(alfa6), 1.0, 1.5);
    const double l0 = abAlfa12(fi, a) * a6 * lbrqd;
    return static_cast<float>(std::max({l0, 0.3 * a6 * lbrqd, 15.0 * fi, 200.0}));
}

} // namespace checks
