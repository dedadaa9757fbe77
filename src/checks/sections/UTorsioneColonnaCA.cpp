#include "checks/sections/UTorsioneColonnaCA.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace checks {

TTuboTorsioneCA TuboTorsioneRettangoloCA(double b, double h, double Ac, double a)
{
    TTuboTorsioneCA r;
    if (!(b > 0) || !(h > 0) || !(Ac > 0))
        return r;
    const double t = std::max(Ac / (2.0 * (b + h)), 2.0 * std::max(a, 0.0));
    if (!(t < std::min(b, h)))
        return r;
    r.t = t;
    r.A = (b - t) * (h - t);
    r.um = 2.0 * ((b - t) + (h - t));
    return r;
}

TTuboTorsioneCA TuboTorsioneCerchioCA(double D, double a)
{
    TTuboTorsioneCA r;
    if (!(D > 0))
        return r;
    const double t = std::max(D / 4.0, 2.0 * std::max(a, 0.0));
    const double dm = D - t;
    if (!(dm > 0))
        return r;
    r.t = t;
    r.A = std::numbers::pi * dm * dm / 4.0;
    r.um = std::numbers::pi * dm;
    return r;
}

namespace {

// Resistances of the truss at one inclination c = cot θ.
struct TTraliccioTorsioneCA {
    double TRcd = 0, TRsd = 0, TRld = 0;
    double VRcd[2] = {0, 0}, VRsd[2] = {0, 0};
};

TTraliccioTorsioneCA TraliccioTorsioneColonnaCA(const TDatiTorsioneBloccoCA& d, double c)
{
    TTraliccioTorsioneCA r;
    const auto& tb = d.Tubo;
    // NTC 2018 §4.1.2.3.6: TRcd = 2 A t f'cd cot θ/(1 + cot²θ), f'cd = 0.5 fcd;
    // TRsd = 2 A (As/s) fyd cot θ; TRld = 2 A (ΣAl/um) fyd / cot θ.
    r.TRcd = 2.0 * tb.A * tb.t * 0.5 * d.fcd * c / (1.0 + c * c);
    r.TRsd = d.Passo > 0 ? 2.0 * tb.A * d.AreaBraccio / d.Passo * d.fywd * c : 0.0;
    r.TRld = tb.um > 0 ? 2.0 * tb.A * d.AreaLong / tb.um * d.fyd / c : 0.0;
    for (int i = 0; i < 2; ++i) {
        r.VRsd[i] = d.VRsd1[i] * c;
        r.VRcd[i] = d.VRcd1[i] * 2.0 * c / (1.0 + c * c);
    }
    return r;
}

double QuotaTorsioneCA(double domanda, double resistenza)
{
    if (!(domanda > 0))
        return 0.0;
    return resistenza > 0 ? domanda / resistenza : 1e30;
}

// The largest share of a direction's shear: strut or ties.
double QuotaTaglioCA(const TDatiTorsioneBloccoCA& d, const double (&res)[2])
{
    return std::max(QuotaTorsioneCA(d.VEd[0], res[0]), QuotaTorsioneCA(d.VEd[1], res[1]));
}

// Usage of the strut, of the hoop (shear and torsion on the same outer leg)
// and of the bars; the largest governs.
double UsoTorsioneCA(const TDatiTorsioneBloccoCA& d, double c)
{
    const auto r = TraliccioTorsioneColonnaCA(d, c);
    const double bielle = QuotaTorsioneCA(d.TEd, r.TRcd) + QuotaTaglioCA(d, r.VRcd);
    const double staffe = QuotaTorsioneCA(d.TEd, r.TRsd) + QuotaTaglioCA(d, r.VRsd);
    const double ferri = QuotaTorsioneCA(d.TEd, r.TRld);
    return std::max({bielle, staffe, ferri});
}

} // namespace

double InterazioneTaglioTorsioneCA(double TEd, double TRcd, double VEd, double VRcd)
{
    return QuotaTorsioneCA(TEd, TRcd) + QuotaTorsioneCA(VEd, VRcd);
}

TEsitoTorsioneBloccoCA VerificaTorsioneBloccoCA(const TDatiTorsioneBloccoCA& d)
{
    TEsitoTorsioneBloccoCA e;
    const double cMin = std::max(d.CotMin, 0.01), cMax = std::max(d.CotMax, cMin);
    const bool valido = d.Tubo.A > 0 && d.Tubo.t > 0 && d.Tubo.um > 0 && d.fcd > 0 && d.fywd > 0 && d.fyd > 0 &&
                        d.TEd > 0 && std::isfinite(d.TEd);
    if (!valido) {
        e.CotTeta = cMin;
        e.Bielle = false;
        e.Codice = CodiceTorsioneBielle;
        e.CodiceTaglioTorsione = CodiceTaglioTorsione;
        e.Interazione = 1e30;
        return e;
    }
    // Each usage is convex in c (c + 1/c, 1/c, c): so is their maximum.
    double lo = cMin, hi = cMax;
    const double g = (std::sqrt(5.0) - 1.0) / 2.0;
    double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
    double f1 = UsoTorsioneCA(d, x1), f2 = UsoTorsioneCA(d, x2);
    for (int k = 0; k < 80 && hi - lo > 1e-9; ++k) {
        if (f1 <= f2) {
            hi = x2, x2 = x1, f2 = f1;
            x1 = hi - g * (hi - lo);
            f1 = UsoTorsioneCA(d, x1);
        } else {
            lo = x1, x1 = x2, f1 = f2;
            x2 = lo + g * (hi - lo);
            f2 = UsoTorsioneCA(d, x2);
        }
    }
    double c = 0.5 * (lo + hi);
    // The bounds themselves when the minimum sits there.
    for (double b : {cMin, cMax})
        if (UsoTorsioneCA(d, b) <= UsoTorsioneCA(d, c))
            c = b;
    e.CotTeta = c;
    const auto r = TraliccioTorsioneColonnaCA(d, c);
    e.TRcd = r.TRcd, e.TRsd = r.TRsd, e.TRld = r.TRld;
    const double qTc = QuotaTorsioneCA(d.TEd, r.TRcd), qTs = QuotaTorsioneCA(d.TEd, r.TRsd);
    const double qVc = QuotaTaglioCA(d, r.VRcd), qVs = QuotaTaglioCA(d, r.VRsd);
    const double tc = r.TRcd * std::max(0.0, 1.0 - qVc), ts = r.TRsd * std::max(0.0, 1.0 - qVs);
    e.TRd = std::min({tc, ts, r.TRld});
    for (int i = 0; i < 2; ++i)
        e.VRd[i] = std::min(r.VRcd[i] * std::max(0.0, 1.0 - qTc), r.VRsd[i] * std::max(0.0, 1.0 - qTs));
    // The more loaded direction governs.
    e.Interazione = std::max(InterazioneTaglioTorsioneCA(d.TEd, r.TRcd, d.VEd[0], r.VRcd[0]),
                             InterazioneTaglioTorsioneCA(d.TEd, r.TRcd, d.VEd[1], r.VRcd[1]));
    e.CoeffTaglioTorsione = e.Interazione > 0 ? 1.0 / e.Interazione : 0.0;
    e.Coeff = e.TRd / d.TEd;
    e.AreaStaffaTorsione = d.TEd * d.Passo / (2.0 * d.Tubo.A * d.fywd * c);
    e.AreaLongTorsione = d.TEd * d.Tubo.um * c / (2.0 * d.Tubo.A * d.fyd);
    // The strut's usage is least at cot θ = 1 (or the bound nearest it).
    const double cBielle = std::clamp(1.0, cMin, cMax);
    const auto rb = TraliccioTorsioneColonnaCA(d, cBielle);
    e.Bielle = QuotaTorsioneCA(d.TEd, rb.TRcd) + QuotaTaglioCA(d, rb.VRcd) <= 1.0;
    if (e.Coeff < 1.0)
        e.Codice = e.TRd == r.TRld ? CodiceTorsioneLongitudinale : e.TRd == tc ? CodiceTorsioneBielle
                                                                               : CodiceTorsioneStaffe;
    if (e.Interazione > 1.0)
        e.CodiceTaglioTorsione = CodiceTaglioTorsione;
    return e;
}

} // namespace checks
