/*
 * Calculates concrete floor sections: ultimate moment, cracked stresses, crack widths, debonding
 * of a bonded layer, the bars and shear zones along an existing floor, axial force and moment
 * combinations, and stud resistance. Depths run from the compressed edge, and the SolSez helpers
 * turn the section over by `sagging`, so one set of formulas serves both signs of bending. The
 * ultimate moment bisects on the neutral axis, and the crack width builds on the cracked stresses.
 * CalcolaArmatureSezioniSolaioEsistente fills the sections that BarreSezioneEsistente turns into
 * the bar list these calculations take. Nothing is kept between calls.
 */
#include "checkdata/sections/USolaiSezioni.h"

#include <algorithm>
#include <cmath>

#include "platform/vantor/Formato.h"
#include "platform/vantor/Matematica.h"

namespace checkdata {

namespace {

// Width of the module at depth z from the compressed edge.
double SolSezLarghezza(const TGeometriaSezioneSolaio& g, bool sagging, double z)
{
    // Sagging meets the wide flange first, over the depth Ala; hogging meets the rib first, over
    // Nervatura.
    if (sagging)
        return z < g.Ala ? g.B() : g.bo();
    return z < g.Nervatura ? g.bo() : g.B();
}

// Depth where the width changes, from the compressed edge.
double SolSezCambio(const TGeometriaSezioneSolaio& g, bool sagging) { return sagging ? g.Ala : g.Nervatura; }

// Bars are given by their distance from the top. With H = 24 a bar at 21 lies at depth 21 in
// sagging and at depth 3 in hogging.
double SolSezProfondita(const TGeometriaSezioneSolaio& g, bool sagging, double yDaSopra)
{
    return sagging ? yDaSopra : g.H() - yDaSopra;
}

// Concrete stress for a compressive strain: zero in tension, a parabola up to epsC2, then constant
// at fcd. At half of epsC2, r = 0.5 and the stress is 0.75 fcd.
double SolSezParabola(double eps, const TMaterialiSezioneSolaio& m)
{
    if (!(eps > 0))
        return 0;
    if (eps >= m.epsC2)
        return m.fcd;
    const double r = 1 - eps / m.epsC2;
    return m.fcd * (1 - r * r);
}

struct SolSezRisultante {
    double N = 0, M = 0;
};

// Internal forces for neutral-axis depth x and curvature k (compression
// positive, moment about mid-height in the sense of the bending).
SolSezRisultante SolSezForze(const TGeometriaSezioneSolaio& g, const std::vector<TBarraSolaio>& barre,
                             const TMaterialiSezioneSolaio& m, bool sagging, const TRinforzoSezioneSolaio* rf,
                             double x, double k)
{
    const double H = g.H();
    SolSezRisultante r;
    // Concrete: piecewise polynomial between the width change and the end
    // of the parabola, so Simpson's rule on each piece is exact.
    const double zf = std::min(x, H);
    std::vector<double> p = {0.0, zf};
    const double t = SolSezCambio(g, sagging);
    if (t > 0 && t < zf) p.push_back(t);
    // Depth at which the strain k (x - z) falls to epsC2: the stress is constant above it and
    // parabolic below. With x = 10, k = 0.00035 and epsC2 = 0.002 it is 10 - 5.71 = 4.29.
    const double zc2 = x - m.epsC2 / k;
    if (zc2 > 0 && zc2 < zf) p.push_back(zc2);
    std::sort(p.begin(), p.end());
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const double a = p[i], b = p[i + 1];
        if (!(b > a)) continue;
        // The width is read at the middle of the piece because its ends may lie right on the width
        // change, where the width jumps.
        const double w = SolSezLarghezza(g, sagging, 0.5 * (a + b));
        auto f = [&](double z) { return w * SolSezParabola(k * (x - z), m); };
        const double za = a, zm = 0.5 * (a + b), zb = b;
        const double h6 = (b - a) / 6;
        r.N += h6 * (f(za) + 4 * f(zm) + f(zb));
        // The stress is at most quadratic in z and the lever linear, so the product is at most
        // cubic, the highest degree Simpson's rule integrates exactly. Dropping a break point
        // above would lose this.
        r.M += h6 * (f(za) * (H / 2 - za) + 4 * f(zm) * (H / 2 - zm) + f(zb) * (H / 2 - zb));
    }
    for (const auto& s : barre) {
        const double z = SolSezProfondita(g, sagging, s.y);
        // Elastic up to fyd, then constant. Bars deeper than x get a negative stress, that is
        // tension, and with z beyond H / 2 their moment adds to the concrete's.
        const double sig = std::clamp(m.Es * k * (x - z), -m.fyd, m.fyd);
        r.N += s.A * sig;
        r.M += s.A * sig * (H / 2 - z);
    }
    // The layer acts at the bottom edge, which is in tension only in sagging and with the axis
    // inside the section; hence its lever of H / 2.
    if (rf && sagging && rf->A > 0 && x < H) {
        const double T = rf->A * std::min(rf->E * k * (H - x), rf->fdd);
        r.N -= T;
        r.M += T * H / 2;
    }
    return r;
}

// Gives the curvature at which the first material reaches its limit: the concrete edge (rottura 1)
// or the bonded layer (rottura 2). With epsCu = 0.0035, x = 5, H = 25 and epsdd = 0.006 the two
// curvatures are 0.0007 and 0.0003, so the layer governs. x must be positive.
double SolSezCurvatura(const TGeometriaSezioneSolaio& g, const TMaterialiSezioneSolaio& m, bool sagging,
                       const TRinforzoSezioneSolaio* rf, double x, int& rottura)
{
    double k = m.epsCu / x;
    rottura = 1;
    if (rf && sagging && rf->A > 0 && rf->epsdd > 0 && x < g.H()) {
        const double kf = rf->epsdd / (g.H() - x);
        if (kf < k) {
            k = kf;
            rottura = 2;
        }
    }
    return k;
}

} // namespace

// Finds the neutral axis for which the internal axial force equals NEd (compression positive),
// with the section at its ultimate strain for each trial depth, and returns the moment about
// mid-height. A return of 0 with x and rottura at 0 means unusable input or no equilibrium.
double MomentoResistenteSezioneSolaio(const TGeometriaSezioneSolaio& g, const std::vector<TBarraSolaio>& barre,
                                      const TMaterialiSezioneSolaio& m, bool sagging, double NEd,
                                      const TRinforzoSezioneSolaio* rinforzo, double& x, int& rottura)
{
    x = 0;
    rottura = 0;
    const double H = g.H();
    if (!(H > 0) || !(m.fcd > 0) || !(g.bo() > 0))
        return 0;
    // A bonded layer without a debonding strength does not work.
    const TRinforzoSezioneSolaio* rf = (rinforzo && rinforzo->A > 0 && rinforzo->epsdd > 0) ? rinforzo : nullptr;
    // The curvature is worked out anew for each trial axis, since the governing material can
    // change with depth. The local r keeps these trials from touching the caller's rottura.
    auto squilibrio = [&](double xx) {
        int r = 0;
        const double k = SolSezCurvatura(g, m, sagging, rf, xx, r);
        return SolSezForze(g, barre, m, sagging, rf, xx, k).N - NEd;
    };
    // The lower end is just above 0 because the curvature divides by x; the upper end, far below
    // the section, stands for nearly uniform compression.
    double lo = 1e-6 * H, hi = 20 * H;
    // NEd lies outside what the section can balance between the two ends, so there is no root to
    // bisect.
    if (squilibrio(lo) > 0 || squilibrio(hi) < 0)
        return 0;
    // Too much compression means the axis is too deep, so the upper end comes down; otherwise the
    // lower one goes up. A hundred halvings use up the precision of a double.
    for (int i = 0; i < 100; ++i) {
        const double c = 0.5 * (lo + hi);
        (squilibrio(c) > 0 ? hi : lo) = c;
    }
    x = 0.5 * (lo + hi);
    // Repeated at the root to set the caller's rottura.
    const double k = SolSezCurvatura(g, m, sagging, rf, x, rottura);
    // The moment is a magnitude: its sense is the `sagging` passed in.
    return std::abs(SolSezForze(g, barre, m, sagging, rf, x, k).M);
}

// Linear elastic stresses in pure bending, without concrete in tension. The neutral axis is where
// the first moment of the section, with bars weighted by n, vanishes; the second moment about it
// then gives the stresses. The sign of M only chooses the compressed edge. Zeros are returned for
// M = 0, a height that is not positive, or no axis within the section.
TTensioniSezioneSolaio TensioniSezioneFessurataSolaio(const TGeometriaSezioneSolaio& g,
                                                      const std::vector<TBarraSolaio>& barre, double n, double M)
{
    TTensioniSezioneSolaio r;
    const double H = g.H();
    if (!(H > 0) || M == 0)
        return r;
    const bool sagging = M > 0;
    const double t = SolSezCambio(g, sagging);
    const double w1 = SolSezLarghezza(g, sagging, 0), w2 = SolSezLarghezza(g, sagging, H);
    auto primo = [&](double x) {
        // Past the width change the first strip counts as area w1 t at lever x - t / 2, and the
        // second starts from t. Bars above the axis have a negative distance, so subtracting them
        // adds to the compressed side.
        double S = x <= t ? w1 * x * x / 2 : w1 * (t * x - t * t / 2) + w2 * (x - t) * (x - t) / 2;
        for (const auto& b : barre) S -= n * b.A * (SolSezProfondita(g, sagging, b.y) - x);
        return S;
    };
    double lo = 0, hi = H;
    if (primo(hi) < 0)
        return r; // no bar in tension: not a cracked section
    for (int i = 0; i < 100; ++i) {
        const double c = 0.5 * (lo + hi);
        (primo(c) > 0 ? hi : lo) = c;
    }
    const double x = 0.5 * (lo + hi);
    // Beyond t the full rectangle of width w1 is reduced by its part below the change, which is
    // put back with width w2.
    double I = x <= t ? w1 * x * x * x / 3 : w1 * (x * x * x - std::pow(x - t, 3)) / 3 + w2 * std::pow(x - t, 3) / 3;
    // Starting from x leaves SigmaS at 0 when no bar lies below the axis.
    double zmax = x;
    for (const auto& b : barre) {
        const double z = SolSezProfondita(g, sagging, b.y);
        I += n * b.A * (z - x) * (z - x);
        zmax = std::max(zmax, z);
    }
    r.x = x;
    r.Icr = I;
    r.SigmaC = std::abs(M) * x / I;
    r.SigmaS = n * std::abs(M) * (zmax - x) / I;
    return r;
}

// The same elastic cracked section under an axial force (tension positive) together with M. The
// neutral axis is found by scanning depths rather than by one bisection, as it may fall outside
// the section and the equation can have roots of no physical use. Without a valid root the result
// keeps its zeros.
TTensioniSezioneSolaio TensioniSezioneFessurataSolaioNM(const TGeometriaSezioneSolaio& g,
                                                        const std::vector<TBarraSolaio>& barre, double n, double N,
                                                        double M)
{
    if (N == 0)
        return TensioniSezioneFessurataSolaio(g, barre, n, M);
    TTensioniSezioneSolaio r;
    const double H = g.H();
    if (!(H > 0))
        return r;
    // Moment about mid-height; without a moment the side that N compresses
    // more is either: take the flange's.
    const bool sagging = M >= 0;
    const double Mabs = std::abs(M), Nc = -N; // compression positive
    const double t = SolSezCambio(g, sagging);
    const double w1 = SolSezLarghezza(g, sagging, 0), w2 = SolSezLarghezza(g, sagging, H);
    const double zr = H / 2;
    // First moments about the neutral axis (S) and moments about mid-height
    // (Q) of the compressed concrete (0 <= z < min(x, H)) and of the bars
    // (n A each, on both sides), for a unit curvature: σ(z) = x - z.
    auto SQ = [&](double x, double& S, double& Q) {
        S = 0;
        Q = 0;
        auto striscia = [&](double a, double b, double w) { // concrete from depth a to b
            if (b <= a) return;
            // ∫ (x - z) w dz and ∫ (x - z)(zr - z) w dz
            auto F1 = [&](double z) { return w * (x * z - z * z / 2); };
            auto F2 = [&](double z) { return w * (x * zr * z - (x + zr) * z * z / 2 + z * z * z / 3); };
            S += F1(b) - F1(a);
            Q += F2(b) - F2(a);
        };
        // Clamping limits the concrete to the section: with x = -5 no strip is compressed, with x
        // beyond H the whole height is. The second strip is empty while xc does not pass t.
        const double xc = std::clamp(x, 0.0, H);
        striscia(0, std::min(xc, t), w1);
        striscia(t, xc, w2);
        for (const auto& b : barre) {
            const double z = SolSezProfondita(g, sagging, b.y);
            S += n * b.A * (x - z);
            Q += n * b.A * (x - z) * (zr - z);
        }
    };
    // Equilibrium for some curvature k: k S = Nc and k Q = |M|, i.e.
    // Nc Q(x) - |M| S(x) = 0 with k = Nc / S > 0. The neutral axis may lie
    // outside the section (all compressed or all in tension).
    auto f = [&](double x) {
        double S, Q;
        SQ(x, S, Q);
        return Nc * Q - Mabs * S;
    };
    // Taken from the moment when there is one. Without it f is Nc Q, whose root has Q about zero,
    // so the force and S must give the curvature.
    auto curvatura = [&](double x) {
        double S, Q;
        SQ(x, S, Q);
        return Mabs > 0 ? (Q != 0 ? Mabs / Q : 0.0) : (S != 0 ? Nc / S : 0.0);
    };
    // The scan runs from an axis far above the compressed edge to one far below the section, in
    // steps of 100 H / 2000 = 0.05 H, or 1.2 for H = 24.
    const double lo0 = -50 * H, hi0 = 50 * H;
    const int passi = 2000;
    double xr = 0;
    bool trovata = false;
    double xa = lo0, fa = f(xa);
    for (int i = 1; i <= passi && !trovata; ++i) {
        const double xb = lo0 + (hi0 - lo0) * i / passi, fb = f(xb);
        // A sign change, or a zero at either end, brackets a root for the bisection.
        if ((fa <= 0 && fb >= 0) || (fa >= 0 && fb <= 0)) {
            double a = xa, b = xb, fA = fa;
            for (int k = 0; k < 100; ++k) {
                const double c = 0.5 * (a + b), fc = f(c);
                // The middle point replaces the end whose sign it shares, so the root stays
                // between a and b.
                if ((fA <= 0 && fc <= 0) || (fA >= 0 && fc >= 0)) {
                    a = c;
                    fA = fc;
                } else {
                    b = c;
                }
            }
            const double c = 0.5 * (a + b);
            // A root with a curvature that is not positive would swap compression and tension; it
            // is passed over and the scan goes on.
            if (curvatura(c) > 0) {
                xr = c;
                trovata = true;
            }
        }
        xa = xb;
        fa = fb;
    }
    if (!trovata)
        return r;
    const double k = curvatura(xr);
    r.x = xr;
    double S, Q;
    SQ(xr, S, Q);
    r.Icr = Q; // moment of the stresses per unit curvature about mid-height
    // An axis above the edge (xr negative) means no compressed concrete, so the stress is held at
    // 0.
    r.SigmaC = std::max(0.0, k * xr);
    // Largest bar tension; it stays 0 if the bars are all compressed.
    double ss = 0;
    for (const auto& b : barre)
        ss = std::max(ss, n * k * (SolSezProfondita(g, sagging, b.y) - xr));
    r.SigmaS = ss;
    return r;
}

// Crack width as spacing times the mean strain difference, in the form of EN 1992-1-1, from the
// cracked stresses in pure bending. The result is left at its defaults for M = 0, moduli that are
// not positive, no neutral axis, or no bar in tension.
TFessuraSezioneSolaio AperturaFessureSezioneSolaio(const TGeometriaSezioneSolaio& g,
                                                   const std::vector<TBarraSolaio>& barre, double M, double fctm,
                                                   double Ecm, double Es, double kt, double n)
{
    TFessuraSezioneSolaio f;
    if (M == 0 || !(Es > 0) || !(Ecm > 0))
        return f;
    const bool sagging = M > 0;
    const auto t = TensioniSezioneFessurataSolaio(g, barre, n, M);
    if (!(t.x > 0))
        return f;
    const double H = g.H();
    double As = 0, somma2 = 0, somma1 = 0, d = 0;
    for (const auto& b : barre) {
        const double z = SolSezProfondita(g, sagging, b.y);
        // Only bars beyond the neutral axis count towards the tension steel, its mean diameter and
        // the depth d of the outermost layer.
        if (z <= t.x) continue;
        As += b.A;
        somma2 += b.A * b.Fi; // bars of one diameter: Σ n φ² / Σ n φ = Σ A φ / Σ A
        somma1 += b.A;
        d = std::max(d, z);
    }
    if (!(As > 0))
        return f;
    const double fi = somma2 / somma1; // mm
    // Height of concrete around the bars that works in tension. With H = 24, d = 21 and x = 5 the
    // three bounds are 7.5, 6.33 and 12, so hc = 6.33.
    const double hc = std::min({2.5 * (H - d), (H - t.x) / 3, H / 2});
    // Effective area: the width at the tension edge over hc,eff.
    const double tc = SolSezCambio(g, sagging);
    const double zi = H - hc;
    const double w2 = SolSezLarghezza(g, sagging, H), w1 = SolSezLarghezza(g, sagging, 0);
    // When hc reaches past the width change, each part counts with its own width: with H = 24, tc
    // = 20 and hc = 6, zi is 18, giving 4 of w2 and 2 of w1.
    const double Ac = zi >= tc ? w2 * hc : w2 * (H - tc) + w1 * (tc - zi);
    f.rhoEff = As / Ac;
    f.SigmaS = t.SigmaS;
    const double ae = Es / Ecm;
    // The concrete between cracks relieves the steel, but the strain is never taken below 60 % of
    // SigmaS / Es, which governs at low stress.
    f.deps = std::max((t.SigmaS - kt * fctm / f.rhoEff * (1 + ae * f.rhoEff)) / Es, 0.6 * t.SigmaS / Es);
    const double c = g.Copriferro;
    // The cover is in cm and the diameter is brought from mm to cm. With c = 2, fi = 12 and rhoEff
    // = 0.02 the spacing is 6.8 + 10.2 = 17 cm; a strain of 0.001 then gives wk = 0.17 mm.
    f.sr = 3.4 * c + 0.8 * 0.5 * 0.425 * (fi / 10) / f.rhoEff; // cm
    f.wk = f.sr * f.deps * 10;                               // mm
    return f;
}

// Codes other than 1 and 2 fall to the default, which is the widest pair.
std::array<double, 2> LimitiAperturaFessureAmbiente(int ambiente)
{
    switch (ambiente) {
    case 1: return {0.3, 0.2};
    case 2: return {0.2, 0.2};
    default: return {0.4, 0.3};
    }
}

// Returns the effective bond length in mm (EfGPa goes to MPa, t in mm) and grades the available
// length lb against it. stato is 4 when lb is 0, 5 when lb is shorter than needed, else 0. With
// EfGPa = 230, n = 1, t = 0.17 and fctmMPa = 2.6 the length is about 87 mm.
double LunghezzaEfficaceAncoraggioRinforzo(double& rapporto, int& stato, double fctmMPa, double t, double n,
                                           double EfGPa, double lb)
{
    const double le = fctmMPa > 0 ? std::sqrt(EfGPa * 1000 * n * t / (2 * fctmMPa)) : 0;
    if (lb == 0) {
        rapporto = 0;
        stato = 4;
    } else {
        rapporto = le > 0 ? lb / le : 0;
        stato = rapporto < 1 ? 5 : 0;
    }
    return le;
}

// Debonding stress ffdd (MPa) and strain epsfdd (per mille) of a bonded layer. Both are cleared
// first, so unusable geometry or factors leave zeros.
void TensioneScollamentoRinforzo(int tipo, double& ffdd, double& epsfdd, double a, double fctm, double fck,
                                 double gammaC, double gammaF, double epsLim, double eta, double EfGPa, double bf,
                                 double t, double n, double Lfin, double Lini, double b)
{
    ffdd = 0;
    epsfdd = 0;
    if (!(b > 0) || !(t > 0) || !(n > 0) || !(EfGPa > 0) || !(gammaF > 0) || !(gammaC > 0))
        return;
    // bf is in mm and b in cm, hence the 10. The ratio is held at 0.33 or more: bf = 200 and b =
    // 100 give 0.2, so 0.33 is used and kb is about 1.06.
    const double ratio = std::max(bf / (10 * b), 0.33);
    const double kb = std::max(std::sqrt((2 - ratio) / (1 + bf / 400)), 1.0);
    const double Gfk = 0.03 * kb * std::sqrt(fck * fctm / 100);
    double rap = 0;
    int stato = 0;
    // Called only for the length: lb = 0 makes the ratio and state meaningless here. The divisions
    // bring the strength from daN/cm2 to MPa and the length from mm to cm, the unit of Lini and
    // Lfin.
    const double le = LunghezzaEfficaceAncoraggioRinforzo(rap, stato, fctm / 10, t, n, EfGPa, 0) / 10; // cm
    const double f0 = 1 / (gammaF * std::sqrt(gammaC)) * std::sqrt(2 * 1000 * EfGPa * Gfk / (n * t));
    // Type 1 depends on the distance to the nearer end of the layer. Within the bond length the
    // stress follows (2 - r) r: halfway, 0.75 f0; at the end itself or outside the layer, 0.
    if (tipo == 1) {
        if (vantor::Matematica::confrS(Lini, le, 4) <= 0 || vantor::Matematica::confrS(Lfin, le, 4) <= 0) {
            const double r = std::max(0.0, std::min(Lfin, Lini)) / le;
            ffdd = (2 - r) * r * f0;
        } else {
            ffdd = 3 * f0;
        }
    } else if (a != 0) {
        ffdd = a * f0;
    } else {
        return;
    }
    // The strain is the smaller of the debonding one and the reduced material limit, computed as a
    // pure number and returned in per mille: 460 MPa with EfGPa = 230 gives 0.002, so 2.
    epsfdd = std::min(ffdd / (EfGPa * 1000), epsLim / 1000 * eta / gammaF) * 1000;
}

// Sets n evenly spaced sections over L and fills, in this order, their bars, bar positions, shear
// zones and strengthening. The vector is rebuilt from scratch; with n below 2 there is no spacing,
// and the sections keep their defaults.
void CalcolaArmatureSezioniSolaioEsistente(int n, bool conRinforzo, const TRinforzoSolaioEsistente& cons, double L,
                                           double H, double bo, double c, const TFerriSolaioEsistente& f,
                                           double semiApp1, double semiApp2, std::vector<TArmSezSolaio>& sez)
{
    sez.assign(static_cast<std::size_t>(std::max(n, 0)), TArmSezSolaio{});
    if (n < 2)
        return;
    const double passo = L / (n - 1);
    // Diameter in mm to area in cm2: 16 gives 2.01.
    auto area = [](int fi) { return static_cast<float>(M_PI * fi * fi / 400.0); };
    // Adds k equal bars to the lists and the total. N accumulates over repeated calls while F
    // keeps the last diameter, which matters for groups fed from both ends of the span.
    auto aggiungiSup = [&](TArmSezSolaio& s, int k, int fi, uint8_t& F, int32_t& N) {
        for (int i = 0; i < k; ++i) {
            s.FiS.push_back(static_cast<uint8_t>(fi));
            s.AfS.push_back(area(fi));
            s.Afsup += area(fi);
            F = static_cast<uint8_t>(fi);
            ++N;
        }
    };
    auto aggiungiInf = [&](TArmSezSolaio& s, int k, int fi, uint8_t& F, int32_t& N) {
        for (int i = 0; i < k; ++i) {
            s.FiI.push_back(static_cast<uint8_t>(fi));
            s.AfI.push_back(area(fi));
            s.AfInf += area(fi);
            F = static_cast<uint8_t>(fi);
            ++N;
        }
    };
    for (int i = 0; i < n; ++i) {
        auto& s = sez[static_cast<std::size_t>(i)];
        const double x = i * passo;
        s.xi = static_cast<float>(x);
        aggiungiSup(s, f.nT, f.dT, s.F1S, s.NF1S);
        aggiungiInf(s, f.nB, f.dB, s.F1I, s.NF1I);
        // These bars are at the top near the supports and at the bottom in between. Over a length
        // H next to each top zone they count on neither side. With L = 500, aG = bG = 0.2 and H =
        // 24: top up to 100, bottom between 124 and 376, top again from 400.
        if (f.nG > 0) {
            const double tA = f.aG * L, tB = f.bG * L;
            if (x <= tA)
                aggiungiSup(s, f.nG, f.dG, s.F2S, s.NF2S);
            if (tA + H < x && x < L - tB - H)
                aggiungiInf(s, f.nG, f.dG, s.F2I, s.NF2I);
            if (x >= L - tB)
                aggiungiSup(s, f.nG, f.dG, s.F2S, s.NF2S);
        }
        if (f.nL > 0 && x <= f.aL * L)
            aggiungiSup(s, f.nL, f.dL, s.F3S, s.NF3S);
        if (f.nR > 0 && x >= L - f.bR * L)
            aggiungiSup(s, f.nR, f.dR, s.F3S, s.NF3S);
        // Bar centres across the rib and up from mid-height.
        const std::size_t nS = s.FiS.size(), nI = s.FiI.size();
        // Spreads the bars evenly between 0.5 from each side of the rib: three bars in bo = 10 sit
        // at -4.5, 0 and 4.5. A single bar goes in the middle, which also avoids dividing by tot -
        // 1 = 0.
        auto xBarra = [&](std::size_t u, std::size_t tot) {
            return tot >= 2 ? -bo / 2 + 0.5 + u * (bo - 1) / static_cast<double>(tot - 1) : 0.0;
        };
        // Top bars first, then bottom ones, pushed in step so that Dfe and XYFe share the same
        // index. With H = 24, c = 2 and a diameter of 16 the centre is at 12 - 2 - 0.8 = 9.2.
        for (std::size_t u = 0; u < nS; ++u) {
            s.Dfe.push_back(s.FiS[u]);
            s.XYFe.push_back({static_cast<float>(xBarra(u, nS)), static_cast<float>(H / 2 - c - s.FiS[u] / 20.0)});
        }
        for (std::size_t u = 0; u < nI; ++u) {
            s.Dfe.push_back(s.FiI[u]);
            s.XYFe.push_back({static_cast<float>(xBarra(u, nI)), static_cast<float>(c - H / 2 + s.FiI[u] / 20.0)});
        }
    }
    // Shear zones near the supports.
    const double vA = f.zA == 1 ? f.fA * L + semiApp1 : 0, uA = f.zA == 2 ? f.fA * L + semiApp1 : 0;
    const double vB = f.zB == 1 ? f.fB * L + semiApp2 : 0, uB = f.zB == 2 ? f.fB * L + semiApp2 : 0;
    for (int i = 0; i < n; ++i) {
        auto& s = sez[static_cast<std::size_t>(i)];
        // Inner sections start as type 1 and change only within a zone. Where zones of the two
        // ends overlap, the first end wins, as it is tested first.
        s.TipoSezResTaglio = (i == 0 || i == n - 1) ? 3 : 1;
        if (i == 0 || i == n - 1)
            continue;
        const double x = s.xi;
        if (vA > 0 && x <= vA) s.TipoSezResTaglio = 3;
        else if (uA > 0 && x <= uA) s.TipoSezResTaglio = 2;
        else if (vB > 0 && x >= L - vB) s.TipoSezResTaglio = 3;
        else if (uB > 0 && x >= L - uB) s.TipoSezResTaglio = 2;
    }
    // An end section copies its neighbour unless its own support has a zone. This has to follow
    // the loop, which settles the neighbours.
    sez[0].TipoSezResTaglio = sez[1].TipoSezResTaglio;
    if (vA > 0) sez[0].TipoSezResTaglio = 3;
    else if (uA > 0) sez[0].TipoSezResTaglio = 2;
    auto& ult = sez[static_cast<std::size_t>(n - 1)];
    ult.TipoSezResTaglio = sez[static_cast<std::size_t>(n - 2)].TipoSezResTaglio;
    if (vB > 0) ult.TipoSezResTaglio = 3;
    else if (uB > 0) ult.TipoSezResTaglio = 2;
    // Bonded strengthening between its two ends.
    if (!conRinforzo || (cons.Tipo != 20 && cons.Tipo != 21))
        return;
    // Strengthening distances are measured along the clear span, from the face of the first
    // support, so xi is shifted by semiApp1.
    const double luce = L - semiApp1 - semiApp2;
    for (auto& s : sez) {
        const double si = s.xi - semiApp1;
        // Strict comparisons: a section right at an end of the layer gets no strengthening.
        if (cons.DistInizio < si && si < luce - cons.DistFine) {
            // Width and thickness go from mm to cm, and only type 20 multiplies by the number of
            // layers: 200 mm, 2 layers of 0.17 mm give 0.68 cm2.
            s.Afrp_AccCarp = static_cast<float>(cons.Tipo == 20
                                                    ? cons.Larghezza * 0.1 * cons.NumStrati * 0.1 * cons.Spessore
                                                    : cons.Larghezza * 0.1 * 0.1 * cons.Spessore);
            s.Lini = static_cast<float>(si - cons.DistInizio);
            s.Lfin = static_cast<float>(luce - cons.DistFine - si);
        }
    }
}

// Turns heights above mid-height into distances from the top, as the section calculations expect:
// with H = 24 a bar at 9.2 becomes 2.8. The loop stops at the shorter of the two lists.
std::vector<TBarraSolaio> BarreSezioneEsistente(const TArmSezSolaio& s, double H)
{
    std::vector<TBarraSolaio> b;
    for (std::size_t i = 0; i < s.Dfe.size() && i < s.XYFe.size(); ++i) {
        const double fi = s.Dfe[i];
        b.push_back({H / 2 - s.XYFe[i][1], M_PI * fi * fi / 400.0, fi});
    }
    return b;
}

// Builds the N, M pairs to check from two axial forces and two moments, storing N and M with
// reversed sign and V as given. Num is the number of entries filled.
TCombinazioniSezione CombinazioniSezioneNM(double N1, double M1, double N2, double M2, double V)
{
    // Values that compare as zero become exactly 0, so that rounding noise cannot pass the
    // opposite-sign test on the moments below.
    auto zero = [](double v) { return vantor::Matematica::confrS(v, 0, 4) == 0 ? 0.0 : v; };
    N1 = zero(N1);
    M1 = zero(M1);
    N2 = zero(N2);
    M2 = zero(M2);
    TCombinazioniSezione c;
    auto terna = [&](double N, double M) { c.Terne[static_cast<std::size_t>(c.Num++)] = {-N, -M, V}; };
    // Different axial forces give four pairs, the larger moment first. N1 = 10, N2 = 20, M1 = 5,
    // M2 = -8 are stored as (-20, 8), (-10, 8), (-20, -5), (-10, -5).
    if (vantor::Matematica::confrS(N1, N2, 4) != 0) {
        // Equal magnitudes: the minimum leads.
        const bool primoM1 = std::abs(M1) >= std::abs(M2);
        const double Ma = primoM1 ? M1 : M2, Mb = primoM1 ? M2 : M1;
        terna(N2, Ma);
        terna(N1, Ma);
        terna(N2, Mb);
        terna(N1, Mb);
        return c;
    }
    // Equal magnitudes: the maximum leads.
    const bool primoM2 = std::abs(M2) >= std::abs(M1);
    const double Ma = primoM2 ? M2 : M1, Mb = primoM2 ? M1 : M2;
    terna(N1, Ma);
    // With one axial force the smaller moment matters only if it bends the other way: 5 and 3 give
    // one entry, 5 and -3 give two.
    if (M1 * M2 < 0)
        terna(N1, Mb);
    return c;
}

// Resistance of a stud connector as the lower of its concrete and steel sides, and the ratio Fs of
// that to the force F. Input that allows no resistance returns early with Fs = 0, the failed flag
// and a message.
TResistenzaPiolo ResistenzaPiolo(double d, double hsc, double fck, double Ecm, double PMax, double F)
{
    TResistenzaPiolo r;
    const double h = d > 0 ? hsc / d : 0.0;
    if (!(d > 0) || !(h >= 3)) {
        // Below 3 d the stud's formula does not hold: no resistance rather
        // than a reduced one.
        r.Fs = 0;
        r.NonVerificato = true;
        r.Messaggio = "Connettore a piolo non ammesso: l'altezza (" + vantor::Format("%1.0f", {hsc}) +
                      " mm) è minore di 3 volte il diametro (" + vantor::Format("%1.0f", {d}) + " mm).";
        return r;
    }
    // Reduction for short studs: 0.8 at h = 3, rising to 1.0 at h = 4, where it joins the constant
    // branch without a jump.
    r.Alfa = h <= 4 ? 0.2 * (h + 1) : 1.0;
    r.PCls = 0.29 / 1.25 * r.Alfa * d * d * std::sqrt(std::max(0.0, fck * Ecm)) / 10; // N to daN
    if (!(PMax > 0)) {
        // The steel side bounds the stud as much as the concrete: without
        // it the stud's resistance is not known.
        r.Fs = 0;
        r.NonVerificato = true;
        r.Messaggio = "Connettore a piolo: resistenza lato acciaio non assegnata.";
        return r;
    }
    r.PRd = std::min(r.PCls, PMax);
    // The sign of F does not matter: PRd = 600 and F = -400 give 1.5. The ratio is capped at 1000,
    // which also stands for no force.
    r.Fs = F != 0 ? std::min(1000.0, std::fabs(r.PRd / F)) : 1000.0;
    r.NonVerificato = r.Fs < 1;
    return r;
}

} // namespace checkdata
