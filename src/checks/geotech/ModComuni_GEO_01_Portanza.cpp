// Bearing capacity of shallow foundations: the formula sets (Terzaghi,
// Meyerhof, Vesic, Brinch Hansen, EN 1997-1 Annex D, rock), the reduction of
// a layered column to one equivalent soil, the core that applies γR and the
// seismic factors, and the plinth driver.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "checks/geotech/ModComuni_GEO_01.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Matematica.h"

namespace checks {

namespace {

using vantor::Matematica::confrS;

constexpr double Pi = std::numbers::pi;
constexpr double Rad = Pi / 180.0;
constexpr double Deg = 180.0 / Pi;

// Halves to the even neighbour, as every rounding of the results.
double Arrotonda2(double x) { return std::nearbyint(x * 100.0) / 100.0; }
bool Nullo(double x) { return confrS(x, 0, 2) == 0; }
bool UgualeDim(double a, double b) { return confrS(a, b, 2) == 0; }

// Kp = tan²(45° + φ/2)
double Kp(double phi) { return std::pow(std::tan((45.0 + phi / 2.0) * Rad), 2); }
// Nq = e^(π·tan φ)·Kp
double NqStandard(double phi) { return std::exp(Pi * std::tan(phi * Rad)) * Kp(phi); }
double NcStandard(double phi, double Nq) { return Nullo(phi) ? 5.14 : (Nq - 1.0) / std::tan(phi * Rad); }

// k of the depth factors: D/B while the base is not deeper than B, arctan(D/B)
// (radians) beyond (Brinch Hansen 1970, Vesic 1975). B is the footing's own
// width: the eccentricity narrows the area that carries the load (B', L' of
// the shape factors and of A'), not the soil above the base that the depth
// factors credit.
double FattoreProfondita(double D, double B) { return D <= B ? D / B : std::atan(D / B); }

// The footing's width, before any eccentricity: the smaller side, the
// diameter of a circle.
double LarghezzaFondazione(const TDatiFormulaPortanza& d)
{
    if (d.forma == TFormaFondazione::Circolare)
        return 2.0 * d.R;
    if (d.forma == TFormaFondazione::Nastro || d.L <= 0)
        return d.B;
    return std::min(d.B, d.L);
}

// γ of the term below the base, reduced between the saturated and the
// submerged weight as the water table rises from B* to the base.
double Gamma2(const TDatiFormulaPortanza& d, double Bstar)
{
    if (d.falda && d.dw >= 0)
        return d.gamma2F + (d.gamma2 - d.gamma2F) * d.dw / Bstar;
    return d.gamma2;
}

// Effective B', L' and A' (EN 1997-1 D.1). A strip is taken ten times as
// long as it is wide so that its ratios stay finite. An eccentricity to
// either side narrows the footing: only its magnitude counts.
void DimensioniEfficaci(const TDatiFormulaPortanza& d, bool ec7, TFattoriPortanza& r)
{
    double B = d.B, L = d.L;
    if (d.forma == TFormaFondazione::Nastro)
        L = 10.0 * B;
    if (d.forma == TFormaFondazione::Circolare) {
        const double R = d.R, e = std::abs(d.eC);
        if (ec7) {
            r.B = 2.0 * R - 2.0 * e;
            r.L = r.B;
            r.A = 0;
            return;
        }
        const double dd = R - e;
        const double a = std::acos(e / R);
        r.A = 2.0 * (R * R * a - e * std::sqrt(2.0 * R * dd - dd * dd));
        r.L = 1.7 * R * std::sin(a);
        r.B = r.A / r.L;
        if (r.B > r.L)
            std::swap(r.B, r.L);
        return;
    }
    r.B = B - 2.0 * std::abs(d.eB);
    r.L = L - 2.0 * std::abs(d.eL);
    r.A = r.B * r.L;
    if (r.B > r.L)
        std::swap(r.B, r.L);
}

void Qamm(const TDatiFormulaPortanza& d, TFattoriPortanza& r) { r.qamm = r.qlim / d.FS; }

// Terzaghi's shape factors (the overburden term has none) and the capacity
// with the bearing factors Nc, Nq, Nγ already in r:
// qlim = c Nc sc + (γ1 D + q) Nq + ½ γ2 B Nγ sγ.
void CapacitaFormaTerzaghi(const TDatiFormulaPortanza& d, TFattoriPortanza& r)
{
    double B = d.B, L = d.L;
    r.sq = 1;
    switch (d.forma) {
    case TFormaFondazione::Nastro: r.sc = 1; r.sg = 1; break;
    case TFormaFondazione::Quadrata: r.sc = 1.3; r.sg = 0.8; break;
    case TFormaFondazione::Circolare: r.sc = 1.3; r.sg = 0.6; B = 2.0 * d.R; L = B; break;
    case TFormaFondazione::Rettangolare: r.sc = 1 + 0.3 * B / L; r.sg = 1 - 0.2 * B / L; break;
    }
    r.B = B;
    r.L = L;
    double termineG = 0.5 * Gamma2(d, B) * B * r.Ng * r.sg * d.Zg;
    if (d.falda && d.dw >= 0)
        termineG *= d.egk * d.egi;
    r.qlim = d.c * r.Nc * r.sc * d.Zc + (d.gamma1 * d.D + d.q) * r.Nq * r.sq * d.Zq + termineG;
}

} // namespace

// ---------------------------------------------------------------- formula sets

double CoefficienteKpGammaTerzaghi(double phi)
{
    static const double kp[] = {10.8, 12.2, 14.7, 18.6, 25, 35, 52, 82, 141, 298, 800};
    if (phi <= 0)
        return kp[0];
    // The table ends at 50°; beyond it the last value is kept (it understates
    // the factor, which errs on the safe side).
    if (phi >= 50)
        return kp[10];
    const int i = static_cast<int>(phi / 5.0);
    const double t = (phi - 5.0 * i) / 5.0;
    return kp[i] + (kp[i + 1] - kp[i]) * t;
}

TFattoriPortanza PortanzaTerzaghi(const TDatiFormulaPortanza& d)
{
    TFattoriPortanza r;
    const double phi = d.phi * Rad;
    const double a = std::exp((3.0 * Pi / 4.0 - phi / 2.0) * std::tan(phi));
    r.Nq = a * a / (2.0 * std::pow(std::cos((45.0 + d.phi / 2.0) * Rad), 2));
    r.Ng = 0.5 * std::tan(phi) * (CoefficienteKpGammaTerzaghi(d.phi) / std::pow(std::cos(phi), 2) - 1.0);
    r.Nc = Nullo(d.phi) ? 5.71 : (r.Nq - 1.0) / std::tan(phi);
    // Terzaghi (1943): square 1.3 c Nc + q Nq + 0.4 γ B Nγ, circle
    // 1.3 c Nc + q Nq + 0.3 γ B Nγ: the overburden term has no shape factor.
    // A rectangle runs from the strip (B/L → 0) to the square (B = L) on one
    // rule for each factor, sc = 1 + 0.3 B/L and sγ = 1 − 0.2 B/L, so that a
    // rectangle of equal sides gives the square's 1.3 and 0.8.
    CapacitaFormaTerzaghi(d, r);
    Qamm(d, r);
    return r;
}

TFattoriPortanza PortanzaMeyerhof(const TDatiFormulaPortanza& d)
{
    TFattoriPortanza r;
    DimensioniEfficaci(d, false, r);
    const double kp = Kp(d.phi), BL = r.B / r.L;
    r.Nq = NqStandard(d.phi);
    r.Nc = NcStandard(d.phi, r.Nq);
    r.Ng = (r.Nq - 1.0) * std::tan(1.4 * d.phi * Rad);
    const bool phi0 = Nullo(d.phi);
    r.sc = 1 + 0.2 * kp * BL;
    r.sq = r.sg = phi0 ? 1.0 : 1 + 0.1 * kp * BL;
    const double k = FattoreProfondita(d.D, LarghezzaFondazione(d));
    r.dc = 1 + 0.2 * std::sqrt(kp) * k;
    r.dq = r.dg = phi0 ? 1.0 : 1 + 0.1 * std::sqrt(kp) * k;
    const double g2 = Gamma2(d, r.B);
    const double termQ = d.gamma1 * d.D + d.q;
    if (d.theta == 0) {
        r.ic = r.iq = r.ig = 1;
        r.qlim = d.c * r.Nc * r.sc * r.dc * d.Zc + termQ * r.Nq * r.sq * r.dq * d.Zq +
                 0.5 * g2 * r.B * r.Ng * r.sg * r.dg * d.Zg * d.egk * d.egi;
    } else {
        r.ic = r.iq = std::pow(1.0 - d.theta / 90.0, 2);
        r.ig = (!phi0 && d.theta <= d.phi) ? std::pow(1.0 - d.theta / d.phi, 2) : 0.0;
        r.qlim = d.c * r.Nc * r.dc * r.ic * d.Zc + termQ * r.Nq * r.dq * r.iq * d.Zq +
                 0.5 * g2 * r.B * r.Ng * r.dg * r.ig * d.Zg * d.egk * d.egi;
    }
    Qamm(d, r);
    return r;
}

TFattoriPortanza PortanzaVesic(const TDatiFormulaPortanza& d)
{
    TFattoriPortanza r;
    DimensioniEfficaci(d, false, r);
    const double BL = r.B / r.L, t = std::tan(d.phi * Rad), s = std::sin(d.phi * Rad);
    const bool phi0 = Nullo(d.phi);
    r.Nq = NqStandard(d.phi);
    if (phi0) {
        r.Nc = 5.14;
        r.Ng = 1;
    } else {
        r.Nc = NcStandard(d.phi, r.Nq);
        r.Ng = 2.0 * (r.Nq + 1.0) * t;
    }
    r.sc = 1 + (r.Nq / r.Nc) * BL;
    r.sq = 1 + BL * t;
    r.sg = 1 - 0.4 * BL;
    const double k = FattoreProfondita(d.D, LarghezzaFondazione(d));
    r.dq = 1 + 2.0 * t * std::pow(1 - s, 2) * k;
    r.dc = phi0 ? 1.0 : r.dq - (1 - r.dq) / (r.Nc * t);
    r.dg = 1;
    const double th = d.theta * Rad;
    const double mB = (BL + 2) / (BL + 1), mL = (1 / BL + 2) / (1 / BL + 1);
    const double mT = mL * std::pow(std::cos(th), 2) + mB * std::pow(std::sin(th), 2);
    const double m = std::max({mB, mL, mT});
    if (d.Rt != 0 && !phi0) {
        const double H = d.Rt * std::sin(th), V = d.Rt * std::cos(th);
        const double base = 1 - H / (V + r.A * d.c / t);
        r.iq = std::pow(base, m);
        r.ig = std::pow(base, m + 1);
        r.ic = r.iq - (1 - r.iq) / (r.Nc * t);
    }
    r.gq = r.gg = std::pow(1 - std::tan(d.beta * Rad), 2);
    r.gc = phi0 ? 1.0 : r.gq - (1 - r.gq) / (r.Nc * t);
    r.bq = r.bg = std::pow(1 - d.eta * Rad * t, 2);
    r.bc = phi0 ? 1.0 : r.bq - (1 - r.bq) / (r.Nc * t);
    r.qlim = d.c * r.Nc * r.sc * r.dc * r.ic * r.gc * r.bc * d.Zc +
             (d.gamma1 * d.D + d.q) * r.Nq * r.sq * r.dq * r.iq * r.gq * r.bq * d.Zq +
             0.5 * Gamma2(d, r.B) * r.B * r.Ng * r.sg * r.dg * r.ig * r.gg * r.bg * d.Zg * d.egk * d.egi;
    Qamm(d, r);
    return r;
}

TFattoriPortanza PortanzaBrinchHansen(const TDatiFormulaPortanza& d)
{
    TFattoriPortanza r;
    DimensioniEfficaci(d, false, r);
    const double BL = r.B / r.L, t = std::tan(d.phi * Rad), s = std::sin(d.phi * Rad);
    r.Nq = NqStandard(d.phi);
    r.Nc = NcStandard(d.phi, r.Nq);
    r.Ng = 1.5 * (r.Nq - 1.0) * t;
    const double th = d.theta * Rad;
    const double H = d.Rt * std::sin(th), V = d.Rt * std::cos(th);
    const double k = FattoreProfondita(d.D, LarghezzaFondazione(d));
    if (Nullo(d.phi)) {
        if (d.c == 0) {
            r.Code = 1;
            return r;
        }
        r.sc1 = 0.2 * BL;
        r.dc1 = 0.4 * k;
        if (r.A * d.c < H) {
            r.Code = 2;
            return r;
        }
        r.ic1 = 0.5 - 0.5 * std::sqrt(1 - H / (r.A * d.c));
        r.gc1 = d.beta / 147.0;
        r.bc1 = d.eta / 147.0;
        r.qlim = (d.gamma1 * d.D + d.q) * r.Nq * d.Zq +
                 (1 + r.sc1 + r.dc1 - r.ic1 - r.bc1 - r.gc1) * r.Nc * d.c * d.Zc;
        Qamm(d, r);
        return r;
    }
    // Hansen's own shape factor of the overburden term takes sin φ' (as
    // EN 1997-1 D.4 does); tan φ' is Vesic's.
    r.sc = 1 + (r.Nq / r.Nc) * BL;
    r.sq = 1 + BL * s;
    r.sg = 1 - 0.4 * BL;
    r.dc = 1 + 0.4 * k;
    r.dq = 1 + 2.0 * t * std::pow(1 - s, 2) * k;
    r.dg = 1;
    if (!Nullo(d.Rt)) {
        const double W = V + r.A * d.c / t;
        r.iq = std::pow(1 - 0.5 * H / W, 5);
        r.ic = r.iq - (1 - r.iq) / (r.Nq - 1);
        r.ig = std::pow(1 - (0.7 - d.eta / 450.0) * H / W, 5);
    }
    r.gc = 1 - d.beta / 147.0;
    r.gq = r.gg = std::pow(1 - 0.5 * std::tan(d.beta * Rad), 5);
    r.bc = 1 - d.eta / 147.0;
    r.bq = r.bg = std::exp(-2.0 * d.eta * Rad * t);
    r.qlim = d.c * r.Nc * r.sc * r.dc * r.ic * r.gc * r.bc * d.Zc +
             (d.gamma1 * d.D + d.q) * r.Nq * r.sq * r.dq * r.iq * r.gq * r.bq * d.Zq +
             0.5 * Gamma2(d, r.B) * r.B * r.Ng * r.sg * r.dg * r.ig * r.gg * r.bg * d.Zg * d.egk * d.egi;
    Qamm(d, r);
    return r;
}

TFattoriPortanza PortanzaEurocodice7(const TDatiFormulaPortanza& d)
{
    TFattoriPortanza r;
    DimensioniEfficaci(d, true, r);
    const double BL = r.L > 0 ? r.B / r.L : 1.0, t = std::tan(d.phi * Rad), s = std::sin(d.phi * Rad);
    const bool compatta = d.forma == TFormaFondazione::Quadrata || d.forma == TFormaFondazione::Circolare;
    r.Nq = NqStandard(d.phi);
    r.Nc = NcStandard(d.phi, r.Nq);
    r.Ng = 2.0 * (r.Nq - 1.0) * t;
    const double th = d.theta * Rad;
    const double H = d.Rt * std::sin(th), V = d.Rt * std::cos(th);
    if (Nullo(d.phi)) {
        // EN 1997-1 D.3, undrained conditions.
        if (d.c == 0) {
            r.Code = 1;
            return r;
        }
        r.sc = compatta ? 1.2 : 1 + 0.2 * BL;
        r.bc = 1;
        const double Ac = r.A * d.c;
        if (Ac < H) {
            r.Code = 2;
            return r;
        }
        r.ic = Ac > 0 ? 0.5 * (1 + std::sqrt(1 - H / Ac)) : 1.0;
        r.qlim = (d.gamma1 * d.D + d.q) * r.Nq + r.Nc * d.c * r.sc * r.bc * r.ic;
        Qamm(d, r);
        return r;
    }
    // EN 1997-1 D.4, drained conditions.
    if (compatta) {
        r.sq = 1 + s;
        r.sg = 0.7;
    } else {
        r.sq = 1 + BL * s;
        r.sg = 1 - 0.3 * BL;
    }
    r.sc = (r.sq * r.Nq - 1) / (r.Nq - 1);
    r.dc = r.dq = r.dg = 1;
    r.gc = 1 - d.beta / 147.0;
    r.gq = r.gg = std::pow(1 - 0.5 * std::tan(d.beta * Rad), 5);
    r.bc = 1 - d.eta / 147.0;
    r.bq = r.bg = std::exp(-2.0 * d.eta * Rad * t);
    // The direction of H in plan is not known: it is taken parallel to B' and
    // then to L', and the smaller capacity governs. EN 1997-1 D.4:
    // iq = (1 − H/(V + A'·c'·cot φ'))^m, iγ = (...)^(m+1), with m = mB =
    // (2 + B'/L')/(1 + B'/L') for H along B' and m = mL = (2 + L'/B')/(1 +
    // L'/B') for H along L'; ic = iq − (1 − iq)/(Nc·tan φ'), which is
    // (iq·Nq − 1)/(Nq − 1).
    const double W = V + r.A * d.c / t;
    const bool verticale = Nullo(d.Rt) && Nullo(H);
    const bool conFalda = d.falda;
    const double Zc = conFalda ? d.Zc : 1, Zq = conFalda ? d.Zq : 1, Zg = conFalda ? d.Zg * d.egk * d.egi : 1;
    // Past the sliding limit ic turns negative: no capacity, not a negative one.
    auto qlimDi = [&](double iq, double ig, double ic) {
        return std::max(0.0, d.c * r.Nc * r.sc * r.dc * ic * r.gc * r.bc * Zc +
                                 (d.gamma1 * d.D + d.q) * r.Nq * r.sq * r.dq * iq * r.gq * r.bq * Zq +
                                 0.5 * Gamma2(d, r.B) * r.B * r.Ng * r.sg * r.dg * ig * r.gg * r.bg * Zg);
    };
    double iq1 = 1, ig1 = 1, iq2 = 1, ig2 = 1;
    if (!verticale) {
        // A horizontal force beyond V + A'·c'·cot φ' leaves nothing of the
        // vertical capacity: the base is 0, never negative (the exponents
        // are not whole numbers). Either sense of H reduces it alike.
        const double base = W > 0 ? std::max(1 - std::abs(H) / W, 0.0) : 0.0;
        // mL = (2 + L'/B')/(1 + L'/B') written with B'/L', finite for B' = 0.
        const double mB = (2 + BL) / (1 + BL), mL = (2 * BL + 1) / (BL + 1);
        iq1 = std::pow(base, mB);
        ig1 = std::pow(base, mB + 1);
        iq2 = std::pow(base, mL);
        ig2 = std::pow(base, mL + 1);
    }
    const double ic1 = (iq1 * r.Nq - 1) / (r.Nq - 1), ic2 = (iq2 * r.Nq - 1) / (r.Nq - 1);
    const double q1 = qlimDi(iq1, ig1, ic1), q2 = qlimDi(iq2, ig2, ic2);
    if (q1 <= q2) {
        r.qlim = q1; r.iq = iq1; r.ig = ig1; r.ic = ic1;
    } else {
        r.qlim = q2; r.iq = iq2; r.ig = ig2; r.ic = ic2;
    }
    Qamm(d, r);
    return r;
}

void FattoriPortanzaTerzaghiRoccia(double phi, double& Nc, double& Nq, double& Ng)
{
    Nc = Nq = Ng = 0;
    if (phi < 0)
        return;
    const double p = phi * Rad;
    Nq = std::exp(2.0 * (3.0 * Pi / 4.0 - p / 2.0) * std::tan(p)) / (2.0 * std::pow(std::cos((45.0 + phi / 2.0) * Rad), 2));
    Ng = 0.5 * std::tan(p) * (CoefficienteKpGammaTerzaghi(phi) / std::pow(std::cos(p), 2) - 1.0);
    Nc = phi > 0 ? (Nq - 1.0) / std::tan(p) : 5.712389;
}

void FattoriPortanzaStaggZienkiewicz(double phi, double& Nc, double& Nq, double& Ng)
{
    Nc = Nq = Ng = 0;
    if (phi < 0)
        return;
    const double t = std::tan((45.0 + phi / 2.0) * Rad);
    Nq = std::pow(t, 6);
    Ng = Nq + 1;
    Nc = phi > 0 ? 5.0 * std::pow(t, 4) : 6.2831855;
}

TFattoriPortanza PortanzaRoccia(int metodo, const TDatiFormulaPortanza& d, double rqd)
{
    TFattoriPortanza r;
    r.sc = r.sq = r.sg = 0;
    if (d.phi < 0)
        return r;
    if (metodo == 9)
        FattoriPortanzaStaggZienkiewicz(d.phi, r.Nc, r.Nq, r.Ng);
    else
        FattoriPortanzaTerzaghiRoccia(d.phi, r.Nc, r.Nq, r.Ng);
    // The rock formulas take Terzaghi's shape factors, on the same rule as
    // the soil's: a rectangle runs from the strip to the square on
    // sc = 1 + 0.3 B/L and sγ = 1 − 0.2 B/L, so that a footing of equal
    // sides has one capacity whether it is entered as a square or as a
    // rectangle (the rectangle's former 1 and 1 − 0.4 B/L gave sc 1 and
    // sγ 0.6 at B = L against the square's 1.3 and 0.8).
    CapacitaFormaTerzaghi(d, r);
    if (rqd >= 0)
        r.qlim *= rqd * rqd;
    Qamm(d, r);
    return r;
}

// ---------------------------------------------------------------- seismic factors, γR

void CoefficienteBetaS(uint8_t categoria, float ag, double& betaS)
{
    // NTC 2018 Tab. 7.11.I up to 0.4 g. The bounds are compared in the
    // precision ag is stored in: a site given at 0.1, 0.2 or 0.4 g takes
    // the row the table gives it (against the double 0.1 the single 0.1f
    // lies above and took the next row: 0.50 at 0.4 g for 0.30). The table
    // ends at 0.4 g; above it the pseudo-static force of EN 1998-5 §4.1.3.3
    // applies, FH = 0.5·α·S·W (βs = 0.5), as NTC 2018 Cap. 12 sends to the
    // Eurocodes where it gives no rule; it is larger than the table's last
    // row, so no site above 0.4 g takes less than one at 0.4 g.
    if (ag <= 0.1f)
        betaS = 0.20;
    else if (ag <= 0.2f)
        betaS = categoria == 1 ? 0.27 : 0.24;
    else if (ag <= 0.4f)
        betaS = categoria == 1 ? 0.30 : 0.28;
    else
        betaS = 0.50;
}

void InizializzaFattoriSismiciUnitari(TEff_Inerziale_Cinem_Out& f)
{
    f.Zc_in = f.Zq_in = f.Zgamm_in = f.egamm_k_cin = f.egamm_i_cin = 1.0f;
}

void CalcolaFattoriEffettiSismici(TEff_Inerziale_Cinem_In& in, TEff_Inerziale_Cinem_Out& out)
{
    in.Amax = in.Ag * in.Ss * in.St;
    double bs = 0;
    CoefficienteBetaS(in.CategSuolo, in.Ag, bs);
    in.Bs = static_cast<float>(bs);
    in.Kh = in.Bs * in.Amax;
    InizializzaFattoriSismiciUnitari(out);
    out.SisTATensTotEf = 0;
    out.SisGAMPesoT = out.SisCEff = out.SisCUNd = out.SisPHIAngAttr = out.SisQLSStat = out.SisQLESism = 0;
    const double t = std::tan(in.Fi_medio_Fond * Rad);
    if (in.ConsideraEffInerz) {
        // Paolucci and Pecker: inertial effect in the foundation.
        out.Zc_in = static_cast<float>(1 - 0.32 * in.Kh);
        const double x = 1 - in.Kh / t;
        out.Zq_in = static_cast<float>(x < 0 ? 0.01 : std::pow(x, 0.35));
        out.Zgamm_in = out.Zq_in;
    }
    if (in.ConsideraEffCinem) {
        // Maugeri and Cascone: kinematic effect in the subsoil.
        in.Khi = std::max(in.Khi, 0.2f * in.Ag);
        if (in.ConsideraEffInerz) {
            out.Zgamm_in = 1;
            const double y = 1 - 0.7 * in.Khi;
            out.egamm_i_cin = static_cast<float>(y < 0 ? 0.005 : std::pow(y, 5));
        }
        const double x = 1 - in.Khi / t;
        out.egamm_k_cin = static_cast<float>(x < 0 ? 0.01 : std::pow(x, 0.45));
    }
    for (float* f : {&out.Zc_in, &out.Zq_in, &out.Zgamm_in, &out.egamm_k_cin, &out.egamm_i_cin})
        *f = std::min(*f, 1.0f);
    out.khi = in.Kh;
    out.khk = in.Khi;
}

double CoefficienteGammaR(const TTabellaFattoriR& tabella, bool usaTabella, bool soloApproccio2, int insieme)
{
    if (soloApproccio2)
        return vantor::At(tabella, 2 * 27);
    if (usaTabella)
        return vantor::At(tabella, insieme * 27);
    return 1.0;
}

double GammaRPortanza(const TFlagPortanza& flag, const TEff_Inerziale_Cinem_In& sismici,
                      const TTabellaFattoriR& tabella, int insieme, bool usaTabella)
{
    // Static combinations: NTC 2018 Tab. 6.4.I, NTC 2008 Tab. 6.4.I.
    double gammaR = usaTabella ? vantor::At(tabella, insieme * 27) : 1.0;
    if (flag.soloApproccio2 && !flag.rocciaOEurocodice)
        gammaR = vantor::At(tabella, 2 * 27);
    // Seismic combinations: Tab. 7.11.II. The inertial effect of the
    // earthquake in the soil belongs to a seismic combination: its γR is
    // the seismic one, not the 1.8 of the static set R2.
    if (flag.sismica || (flag.ntc2018 && sismici.ConsideraEffInerz))
        gammaR = GammaRSismicoCaricoLimite;
    // Mixed foundations, NTC 2018 §6.4.3.3.
    if (flag.FondazioneMista2018)
        gammaR = 2.3;
    return gammaR;
}

double GammaRMetodiInSito(const TFlagPortanza& flag, const TTabellaFattoriR& tabella, bool usaTabella, int insieme)
{
    return flag.sismica ? GammaRSismicoCaricoLimite : CoefficienteGammaR(tabella, usaTabella, flag.soloApproccio2, insieme);
}

double PressioneAssegnataRigaSismica(double qAssegnata, double gammaRStatico, double gammaRSismico)
{
    auto valido = [](double g) { return std::isfinite(g) && g > 0; };
    if (!valido(gammaRStatico) || !valido(gammaRSismico) || !std::isfinite(qAssegnata))
        throw vantor::EMovra("Pressione di progetto assegnata: manca il coefficiente " +
                             std::string(valido(gammaRStatico) ? "γR sismico" : "γR delle combinazioni statiche") +
                             " per riportarla alle combinazioni sismiche; calcolare la portanza dalla stratigrafia "
                             "o correggere la tabella dei coefficienti parziali. Verifica non eseguita");
    return qAssegnata * gammaRStatico / gammaRSismico;
}

std::string TestoPressioneAssegnataSismica(const TRisPortanzaCompatta& termine, double qd)
{
    const auto& f = termine.DatiOut_EffettiCin;
    if (!(f.PressioneAssegnata > 0) || !(f.GammaRPressioneAssegnata > 0) || !(f.GammaR > 0))
        return "";
    char t[256];
    std::snprintf(t, sizeof t,
                  "pressione di progetto assegnata %.2f daN/cm² per le combinazioni statiche (γR = %.2f); nella "
                  "combinazione sismica qd = %.2f · %.2f / %.2f = %.2f daN/cm²",
                  f.PressioneAssegnata, f.GammaRPressioneAssegnata, f.PressioneAssegnata, f.GammaRPressioneAssegnata,
                  f.GammaR, qd);
    return t;
}

std::string TestoInsiemeFattoriGeo(uint8_t insieme)
{
    switch (static_cast<TInsiemeFattoriGeo>(insieme)) {
    case TInsiemeFattoriGeo::A1M1R1: return "A1+M1+R1";
    case TInsiemeFattoriGeo::A2M2R2: return "A2+M2+R2";
    case TInsiemeFattoriGeo::A1M1R3: return "A1+M1+R3";
    case TInsiemeFattoriGeo::SismicoA1M1: return "sismica A1+M1";
    case TInsiemeFattoriGeo::A2M1R2: return "A2+M1+R2";
    default: return "-";
    }
}

void CopiaRisultatoPortanza(const TRisPortanzaCompatta& sorgente, TRisPortanzaCompatta& destinazione)
{
    const float khi = destinazione.DatiOut_EffettiCin.khi, khk = destinazione.DatiOut_EffettiCin.khk;
    destinazione = sorgente;
    destinazione.DatiOut_EffettiCin.khi = khi;
    destinazione.DatiOut_EffettiCin.khk = khk;
}

void InterpolaEffettiSismici(const TRisPortanzaCompatta& a, const TRisPortanzaCompatta& b,
                             TEff_Inerziale_Cinem_Out& d, double x, double L)
{
    const auto& A = a.DatiOut_EffettiCin;
    const auto& B = b.DatiOut_EffettiCin;
    d.SisQLSStat = static_cast<float>(A.SisQLSStat + (B.SisQLSStat - A.SisQLSStat) * x / L);
    d.SisQLESism = static_cast<float>(A.SisQLESism + (B.SisQLESism - A.SisQLESism) * x / L);
    const auto& M = b.qlim > a.qlim ? B : A;
    d.SisTATensTotEf = M.SisTATensTotEf;
    d.SisGAMPesoT = M.SisGAMPesoT;
    d.SisCEff = M.SisCEff;
    d.SisCUNd = M.SisCUNd;
    d.SisPHIAngAttr = M.SisPHIAngAttr;
}

void EstensioneInPianta(const std::vector<TPuntoPianta>& p, double& dx, double& dy)
{
    dx = dy = 0;
    if (p.size() < 2)
        return;
    double x0 = p[1].x, x1 = p[1].x, y0 = p[1].y, y1 = p[1].y;
    for (std::size_t i = 2; i < p.size(); ++i) {
        x0 = std::min(x0, p[i].x); x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y); y1 = std::max(y1, p[i].y);
    }
    dx = x1 - x0;
    dy = y1 - y0;
}

// ---------------------------------------------------------------- core

void CalcolaPortanzaNucleo(const TFlagPortanza& flag, TRisPortanzaCompatta& ris, double rqd,
                           TEff_Inerziale_Cinem_In& sismici, const TParametriPortanza& p,
                           const TTabellaFattoriR& tabella, int insieme, bool usaTabella)
{
    CalcolaFattoriEffettiSismici(sismici, ris.DatiOut_EffettiCin);
    auto& out = ris.DatiOut_EffettiCin;

    // kN, m, kPa for the formula sets.
    TDatiFormulaPortanza d;
    d.c = p.cohesion * 100;
    d.q = p.q * 100;
    d.phi = p.phi;
    // Drained with the water table at or above the base the overburden acts
    // with its submerged weight; undrained (φ = 0) the total weight counts.
    const bool sopraFalda = p.falda && p.dw == 0 && !Nullo(p.phi);
    d.gamma1 = (sopraFalda ? p.gammaSopraF : p.gammaSopra) / 100;
    d.gamma2 = p.gammaSotto / 100;
    d.gamma2F = p.gammaSottoF / 100;
    d.gammaW = p.gammaW / 100;
    d.B = p.Bf / 100;
    d.L = p.Lf / 100;
    d.D = p.D / 100;
    d.R = p.raggio / 100;
    d.Rt = p.R / 100;
    d.eB = p.eB / 100;
    d.eL = p.eL / 100;
    d.eC = p.eCerchio / 100;
    d.dw = p.dw / 100;
    d.theta = p.theta;
    d.eta = p.eta;
    d.beta = p.beta;
    d.FS = p.FS;
    d.forma = p.forma;
    d.falda = p.falda;

    const double gammaR = GammaRPortanza(flag, sismici, tabella, insieme, usaTabella);
    out.GammaR = static_cast<float>(gammaR);

    auto calcola = [&](const TDatiFormulaPortanza& dd, bool& fatto) {
        fatto = true;
        const int m = p.metodo;
        // EN 1997-1 Annex D is a sound method under the Italian codes too
        // (NTC 2018 §6.4.2.1 asks for a reliable one): the code's own flag
        // keeps its resistance factor of approach 2.
        if (m == 10) return PortanzaEurocodice7(dd);
        if (m == 1) return PortanzaTerzaghi(dd);
        if (m == 2) return PortanzaMeyerhof(dd);
        if (m == 3) return PortanzaVesic(dd);
        if (m == 4) return PortanzaBrinchHansen(dd);
        if (m == 8 || m == 9) return PortanzaRoccia(m, dd, rqd);
        fatto = false;
        return TFattoriPortanza{};
    };
    bool fatto = false;
    const TFattoriPortanza statico = calcola(d, fatto);
    if (!fatto)
        return;
    d.Zc = out.Zc_in;
    d.Zq = out.Zq_in;
    d.Zg = out.Zgamm_in;
    d.egk = out.egamm_k_cin;
    d.egi = out.egamm_i_cin;
    const TFattoriPortanza f = calcola(d, fatto);

    auto F = [](double v) { return static_cast<float>(v); };
    ris.Nc = F(f.Nc); ris.Nq = F(f.Nq); ris.Ng = F(f.Ng);
    const int m = p.metodo;
    const bool ec7 = m == 10;
    if (m == 1 || m == 8 || m == 9) {
        ris.sc = F(f.sc); ris.sq = F(f.sq); ris.sg = F(f.sg);
        ris.B = F(100 * d.B);
        ris.R = F(100 * d.R);
    } else if (m == 2) {
        ris.dc = F(f.dc); ris.dq = F(f.dq); ris.dg = F(f.dg);
        ris.teta = F(p.theta);
        if (p.theta == 0) {
            ris.sc = F(f.sc); ris.sq = F(f.sq); ris.sg = F(f.sg);
        } else {
            ris.ic = F(f.ic); ris.iq = F(f.iq); ris.ig = F(f.ig);
        }
    } else {
        ris.fi = F(p.phi);
        ris.B = F(f.B);
        ris.R = F(f.L);
        ris.sc = F(f.sc); ris.sq = F(f.sq); ris.sg = F(f.sg);
        ris.dc = F(f.dc); ris.dq = F(f.dq); ris.dg = F(f.dg);
        ris.ic = F(f.ic); ris.iq = F(f.iq); ris.ig = F(f.ig);
        ris.gc = F(f.gc); ris.gq = F(f.gq); ris.gg = F(f.gg);
        ris.bc = F(f.bc); ris.bq = F(f.bq); ris.bg = F(f.bg);
        if (m == 3) {
            ris.beta = F(p.beta);
        } else if (m == 4 || ec7) {
            ris.sc1 = F(f.sc1); ris.dc1 = F(f.dc1); ris.gc1 = F(f.gc1); ris.bc1 = F(f.bc1); ris.ic1 = F(f.ic1);
            ris.Code = f.Code;
        }
    }
    ris.qlim = F(f.qlim / 100 / gammaR);
    ris.qamm = F(f.qamm / 100 / gammaR);
    out.SisGAMPesoT = F(p.gammaSotto / 100);
    out.SisCEff = out.SisCUNd = F(100 * p.cohesion);
    out.SisPHIAngAttr = F(p.phi);
    out.SisQLSStat = F(statico.qamm);
    out.SisQLESism = F(100 * ris.qamm * gammaR);
}

// ---------------------------------------------------------------- layered soil

void CalcolaPortanzaStratiEquivalenti(const TFlagPortanza& flag, TEff_Inerziale_Cinem_In& sismici, uint8_t& esito,
                                      TRisPortanzaCompatta& ris, const TarrayColStra& nonPreparata,
                                      const TarrayColStra& col, const TCarichiPortanza& c,
                                      const TTabellaFattoriR& tabella, int insieme, bool usaTabella)
{
    ris = TRisPortanzaCompatta{};
    esito = 0;
    if (col.High() < 1) {
        esito = Codice(TEsitoGeotecnico::StratigrafiaNonValida);
        return;
    }
    const double s = col.ProfonditaBase();
    bool falda = col.PresFalda;
    const double fi1 = col.Strato(1).fi;
    // Depth of the zone that the failure mechanism reaches below the base.
    const double z = (c.Bf / 2.0) * std::tan((45.0 + fi1 / 2.0) * Rad);
    if (falda && std::max(static_cast<double>(col.ProfFalda) - s, 0.0) > z)
        falda = false;

    TParametriPortanza p;
    if (col.High() == 1) {
        const TColStra& l = col.Strato(1);
        if (!(l.Sp > s)) {
            esito = Codice(TEsitoGeotecnico::PianoPosaOltreStratigrafia);
            return;
        }
        p.phi = l.fi;
        // c' in a drained analysis whatever the water table does; the
        // short-term column already carries cu in place of c' (with φ = 0).
        p.cohesion = l.cdr;
        p.gammaSopra = p.gammaSotto = l.Ps;
        if (!falda) {
            p.gammaSopraF = p.gammaSottoF = l.Ps;
            p.dw = 0;
        } else {
            p.dw = std::max(static_cast<double>(col.ProfFalda) - s, 0.0);
            p.gammaSopraF = l.Ps;
            p.gammaSottoF = l.Psfalda;
        }
    } else {
        const double eps = 0.001;
        double r = 0, sPs = 0, sPsF = 0;
        int G = 0;
        for (int i = 1; i <= col.High(); ++i) {
            const TColStra& l = col.Strato(i);
            r += l.Sp;
            if (std::fabs(s) > eps) {
                sPs += l.Ps * l.Sp;
                sPsF += l.Psfalda * l.Sp;
            }
            if (r >= s) {
                G = i;
                break;
            }
        }
        if (G == 0) {
            esito = Codice(TEsitoGeotecnico::PianoPosaOltreStratigrafia);
            return;
        }
        double K = 0, hPs = 0, hPsF = 0, hTan = 0, hC = 0;
        auto aggiungi = [&](const TColStra& l, double h) {
            K += h;
            hPs += l.Ps * h;
            hPsF += l.Psfalda * h;
            hTan += std::tan(l.fi * Rad) * h;
            hC += l.cdr * h;
        };
        int prossimo;
        if (std::fabs(r - s) <= eps) {
            if (G + 1 > col.High()) {
                esito = Codice(TEsitoGeotecnico::PianoPosaOltreStratigrafia);
                return;
            }
            aggiungi(col.Strato(G + 1), col.Strato(G + 1).Sp);
            prossimo = G + 2;
        } else {
            aggiungi(col.Strato(G), r - s);
            prossimo = G + 1;
        }
        while (z - K > eps) {
            if (prossimo > col.High()) {
                esito = Codice(TEsitoGeotecnico::PianoPosaOltreStratigrafia);
                return;
            }
            const TColStra& l = col.Strato(prossimo++);
            if (l.Sp >= z - K) {
                aggiungi(l, z - K);
                break;
            }
            aggiungi(l, l.Sp);
        }
        p.phi = std::atan(hTan / K) * Deg;
        p.gammaSopra = sPs / r;
        p.gammaSotto = hPs / K;
        // As for one layer: the water table changes the weights, not the
        // cohesion (cu enters only through the short-term column).
        p.cohesion = hC / K;
        if (!falda) {
            p.gammaSottoF = p.gammaSotto;
            p.gammaSopraF = p.gammaSopra;
            p.dw = 0;
        } else {
            p.gammaSottoF = hPsF / K;
            p.gammaSopraF = sPsF / r;
            p.dw = std::max(static_cast<double>(col.ProfFalda) - s, 0.0);
        }
    }
    p.D = s;
    p.gammaW = 1000;
    p.falda = falda;
    p.eta = c.eta;
    p.beta = c.beta;
    p.FS = c.FS;
    p.R = c.R;
    p.q = c.q;
    p.theta = c.theta;
    p.eB = c.eB;
    p.eL = c.eL;
    p.eCerchio = c.eCerchio;
    p.forma = c.forma;
    p.Bf = c.Bf;
    p.Lf = c.Lf;
    p.raggio = c.raggio;
    p.metodo = c.metodo;
    sismici.Fi_medio_Fond = static_cast<float>(p.phi);
    CalcolaPortanzaNucleo(flag, ris, col.Rqd, sismici, p, tabella, insieme, usaTabella);

    double pesoSat = 0, cu = 0, cEff = 0, fi = 0;
    ParametriStratoPianoPosa(nonPreparata, pesoSat, cu, cEff, fi);
    auto& out = ris.DatiOut_EffettiCin;
    out.SisTATensTotEf = falda ? 1 : 2;
    out.SisCUNd = cu > 0 ? std::max(out.SisCUNd, static_cast<float>(100 * cu)) : 0.0f;
    if (std::fabs(out.SisCUNd) <= 0.001)
        out.SisTATensTotEf = 2;
    out.SisCEff = static_cast<float>(100 * cEff);
    out.SisGAMPesoT = static_cast<float>(pesoSat / 100);
    out.SisPHIAngAttr = std::max(out.SisPHIAngAttr, static_cast<float>(fi));
}

// ---------------------------------------------------------------- plinths

void CalcolaPortanzaPlinto(const TFlagPortanza& flag, TEff_Inerziale_Cinem_In& sismici, const TarrayColStra* colonna,
                           const TDatiPortanzaPlinto& dati, const TTabellaFattoriR& tabella, int insieme,
                           bool usaTabella, TRisPortanzaPlinto& ris)
{
    ris = TRisPortanzaPlinto{};
    // The effective footprint B' = B − 2e depends on the size of the
    // eccentricity, not on its side (EN 1997-1 Annex D): a signed e below
    // zero would widen the footing.
    TDatiPortanzaPlinto d = dati;
    d.ex = std::fabs(d.ex);
    d.ey = std::fabs(d.ey);
    const double A1 = std::max(d.Bx - 2 * d.ex, 0.0), B1 = std::max(d.By - 2 * d.ey, 0.0);
    double qlim = 0, qd = 0;
    if (!d.daStratigrafia) {
        qlim = qd = d.qUtente;
    } else {
        if (colonna == nullptr) {
            ris.risultato = Codice(TEsitoGeotecnico::StratigrafiaNonValida);
            return;
        }
        TarrayColStra preparata;
        uint8_t esito = 0;
        PreparaStratiPerPortanza(d.tipoAnalisi, d.drenata, *colonna, esito, preparata);
        if (esito == Codice(TEsitoGeotecnico::BreveTermineNonNecessaria)) {
            ris.cs = 10000;
            ris.risultato = esito;
            return;
        }
        if (esito != 0) {
            ris.risultato = esito;
            return;
        }
        // The smaller side is the width of the formula sets.
        const bool xMinore = d.Bx <= d.By;
        TCarichiPortanza c;
        c.metodo = d.metodo;
        c.forma = UgualeDim(d.Bx, d.By) ? TFormaFondazione::Quadrata : TFormaFondazione::Rettangolare;
        c.Bf = xMinore ? d.Bx : d.By;
        c.Lf = xMinore ? d.By : d.Bx;
        c.eB = xMinore ? d.ex : d.ey;
        c.eL = xMinore ? d.ey : d.ex;
        c.theta = d.theta;
        c.R = d.R;
        c.q = d.q;
        c.FS = d.FS;
        const int m = d.metodo;
        if ((m >= 1 && m <= 4) || (m >= 8 && m <= 10)) {
            TFlagPortanza f = flag;
            if (m == 8 || m == 9)
                f.rocciaOEurocodice = true;
            CalcolaPortanzaStratiEquivalenti(f, sismici, esito, ris.dettaglio, *colonna, preparata, c, tabella,
                                             insieme, usaTabella);
            qlim = ris.dettaglio.qlim;
            qd = ris.dettaglio.qamm;
            ris.risultato = esito;
        } else if (m >= 5 && m <= 7) {
            double carico = 0, q = 0;
            if (m == 5)
                PortanzaDaSPT(preparata, carico, q, ris.dettaglio.DatiOut_EffettiCin, c.eL, c.eB, c.Lf, c.Bf);
            else
                PortanzaDaPenetrometriaStatica(m == 6 ? 1 : 2, preparata, carico, ris.dettaglio.DatiOut_EffettiCin, q,
                                               c.eL, c.eB, c.Lf, c.Bf);
            qlim = q;
            qd = q / d.gammaInSito;
        }
    }
    ris.qlim = Arrotonda2(qlim);
    ris.qd = Arrotonda2(qd);
    ris.caricoLimite = Arrotonda2(A1 * B1 * qlim);
    ris.caricoProgetto = Arrotonda2(A1 * B1 * qd);
    ris.caricoAgente = Arrotonda2(std::fabs(d.N));
    if (ris.risultato != 0)
        return;
    ris.cs = confrS(ris.caricoAgente, 0, 3) == 0 ? 100000.0 : Arrotonda2(std::fabs(ris.caricoProgetto / ris.caricoAgente));
    if (ris.caricoAgente > ris.caricoProgetto)
        ris.risultato = Codice(TEsitoGeotecnico::PortanzaInsufficiente);
}

// ---------------------------------------------------------------- rafts

void CalcolaPortanzaPlatea(const TFlagPortanza& flag, TEff_Inerziale_Cinem_In& sismici, const TMatColStra& colonne,
                           const TDatiPortanzaPlatea& d, const TTabellaFattoriR& tabella, int insieme,
                           bool usaTabella, TRisPortanzaPlatea& ris)
{
    ris = TRisPortanzaPlatea{};
    double dx = 0, dy = 0;
    EstensioneInPianta(d.contorno, dx, dy);
    TCarichiPortanza c;
    c.metodo = d.metodo;
    c.forma = TFormaFondazione::Rettangolare;
    c.Bf = std::min(dx, dy);
    c.Lf = std::max(dx, dy);
    c.FS = d.FS;
    c.q = d.q;
    double somQ = 0, somQd = 0, qMax = -1e30, qMin = 1e30;
    int n = 0;
    uint8_t esitoMax = 0;
    TRisPortanzaCompatta ultimo;
    for (std::size_t i = 1; i < colonne.size(); ++i) {
        if (i >= d.conColonna.size() || !d.conColonna[i])
            continue;
        TarrayColStra prep;
        uint8_t esito = 0;
        PreparaStratiPerPortanza(d.tipoAnalisi, d.drenata, colonne[i], esito, prep);
        if (esito == Codice(TEsitoGeotecnico::BreveTermineNonNecessaria)) {
            ris.cs = 10000;
            ris.esito = esito;
            return;
        }
        double ql = 0, qa = 0;
        TRisPortanzaCompatta r;
        if (esito == 0) {
            if (d.metodo >= 5 && d.metodo <= 7) {
                double carico = 0;
                if (d.metodo == 5)
                    PortanzaDaSPT(prep, carico, ql, r.DatiOut_EffettiCin, 0, 0, c.Lf, c.Bf);
                else
                    PortanzaDaPenetrometriaStatica(d.metodo == 6 ? 1 : 2, prep, carico, r.DatiOut_EffettiCin, ql, 0,
                                                   0, c.Lf, c.Bf);
                qa = ql / d.FS;
            } else {
                CalcolaPortanzaStratiEquivalenti(flag, sismici, esito, r, colonne[i], prep, c, tabella, insieme,
                                                 usaTabella);
                ql = r.qlim;
                qa = r.qamm;
            }
        }
        esitoMax = std::max(esitoMax, esito);
        somQ += ql;
        somQd += qa;
        qMax = std::max(qMax, ql);
        qMin = std::min(qMin, ql);
        ultimo = r;
        ++n;
    }
    if (n == 0) {
        ris.esito = Codice(TEsitoGeotecnico::StratigrafiaNonValida);
        return;
    }
    const double div = d.metodo > 4 ? n * GammaRMetodiInSito(flag, tabella, usaTabella, insieme) : n;
    double qlim = somQ / div, qd = somQd / div;
    if (confrS(qMax, qMin, 2) == 0 && d.metodo == 8) {
        ultimo.stampa = true;
        ris.dettaglio = ultimo;
    } else {
        ris.dettaglio = ultimo;
        ris.dettaglio.qlim = static_cast<float>(qlim);
        ris.dettaglio.qamm = static_cast<float>(qd);
    }
    qlim = Arrotonda2(qlim);
    qd = Arrotonda2(qd);
    const double sigma = Arrotonda2(d.sigma);
    ris.esito = esitoMax;
    if (confrS(qd, 0, 2) < 0) {
        ris.risultato = Codice(TEsitoGeotecnico::EccentricitaTrasversale);
        ris.dettaglio.DatiOut_EffettiCin.SisQLSStat = ris.dettaglio.DatiOut_EffettiCin.SisQLESism = 0;
        return;
    }
    ris.qlim = qlim;
    ris.qd = qd;
    if (esitoMax != 0)
        return;
    ris.cs = confrS(sigma, 0, 3) == 0 ? 100000.0 : Arrotonda2(std::fabs(qd / sigma));
    if (confrS(sigma, qd, 2) > 0)
        ris.risultato = Codice(TEsitoGeotecnico::PortanzaInsufficiente);
}

// ---------------------------------------------------------------- foundation beams

namespace {

// The rounding, outcome and safety factor shared by beams and rafts.
void ConcludiPortanza(double qlim, double qd, double sigma, uint8_t esito, TRisPortanzaTrave& ris)
{
    qlim = Arrotonda2(qlim);
    qd = Arrotonda2(qd);
    sigma = Arrotonda2(sigma);
    if (confrS(qd, 0, 2) < 0) {
        ris.qlim = ris.qd = 0;
        ris.cs = 0;
        ris.risultato = Codice(TEsitoGeotecnico::EccentricitaTrasversale);
        ris.dettaglio.DatiOut_EffettiCin.SisQLSStat = ris.dettaglio.DatiOut_EffettiCin.SisQLESism = 0;
        return;
    }
    ris.qlim = qlim;
    ris.qd = qd;
    if (esito != 0) {
        ris.risultato = esito;
        return;
    }
    ris.cs = confrS(sigma, 0, 3) == 0 ? 100000.0 : Arrotonda2(std::fabs(qd / sigma));
    if (confrS(sigma, qd, 2) > 0)
        ris.risultato = Codice(TEsitoGeotecnico::PortanzaInsufficiente);
}

// One column: the equivalent soil (or the in-situ relations) for a B × L
// rectangle with the transverse eccentricity eB.
uint8_t PortanzaColonnaTrave(const TFlagPortanza& flag, TEff_Inerziale_Cinem_In& sismici, const TarrayColStra& col,
                             const TarrayColStra& prep, const TDatiPortanzaTrave& d, double eB, double L,
                             const TTabellaFattoriR& tabella, int insieme, bool usaTabella, double& ql, double& qa,
                             TRisPortanzaCompatta& r)
{
    uint8_t esito = 0;
    ql = qa = 0;
    TCarichiPortanza c;
    c.metodo = d.metodo;
    c.forma = TFormaFondazione::Rettangolare;
    c.Bf = d.B;
    c.Lf = L;
    c.eB = eB;
    c.FS = d.FS;
    c.q = d.q;
    if (d.metodo >= 5 && d.metodo <= 7) {
        double carico = 0;
        if (d.metodo == 5)
            PortanzaDaSPT(prep, carico, ql, r.DatiOut_EffettiCin, 0, eB, L, d.B);
        else
            PortanzaDaPenetrometriaStatica(d.metodo == 6 ? 1 : 2, prep, carico, r.DatiOut_EffettiCin, ql, 0, eB, L,
                                           d.B);
        const double gR = GammaRMetodiInSito(flag, tabella, usaTabella, insieme);
        ql /= gR;
        qa = ql / d.FS;
        return 0;
    }
    // Rock (8 Terzaghi, 9 Stagg-Zienkiewicz) and Eurocode 7 annex D (10)
    // go through the equivalent soil like the trinomial sets. The rock sets
    // carry the rock flag; EC7 takes the flag of the code in force (set
    // under the Eurocodes), so that under the Italian codes the resistance
    // factor of approach 2 is kept.
    TFlagPortanza f = flag;
    if (d.metodo == 8 || d.metodo == 9)
        f.rocciaOEurocodice = true;
    CalcolaPortanzaStratiEquivalenti(f, sismici, esito, r, col, prep, c, tabella, insieme, usaTabella);
    ql = r.qlim;
    qa = r.qamm;
    return esito;
}

} // namespace

void CalcolaPortanzaTraDueColonne(const TFlagPortanza& flag, TEff_Inerziale_Cinem_In& sismici,
                                  const TarrayColStra* inizio, const TarrayColStra* fine, const TDatiPortanzaTrave& d,
                                  double eB, double L, const TTabellaFattoriR& tabella, int insieme, bool usaTabella,
                                  TRisPortanzaTrave& ris)
{
    ris = TRisPortanzaTrave{};
    if (inizio == nullptr && fine == nullptr) {
        ris.esito = Codice(TEsitoGeotecnico::StratigrafiaNonValida);
        return;
    }
    const TarrayColStra* col[2] = {inizio, fine};
    TarrayColStra prep[2];
    double ql[2] = {0, 0}, qa[2] = {0, 0};
    TRisPortanzaCompatta r[2];
    uint8_t esito = 0;
    for (int k = 0; k < 2; ++k) {
        if (col[k] == nullptr)
            continue;
        uint8_t e = 0;
        PreparaStratiPerPortanza(d.tipoAnalisi, d.drenata, *col[k], e, prep[k]);
        if (e == Codice(TEsitoGeotecnico::BreveTermineNonNecessaria)) {
            ris.cs = 10000;
            ris.esito = e;
            return;
        }
        if (e == 0)
            e = PortanzaColonnaTrave(flag, sismici, *col[k], prep[k], d, eB, L, tabella, insieme, usaTabella, ql[k],
                                     qa[k], r[k]);
        esito = std::max(esito, e);
    }
    double qlim, qd;
    if (inizio != nullptr && fine != nullptr) {
        qlim = ql[0] + (ql[1] - ql[0]) * d.X / L;
        qd = qa[0] + (qa[1] - qa[0]) * d.X / L;
        ris.dettaglio = r[0];
        if (confrS(ql[0], ql[1], 2) != 0) {
            InterpolaEffettiSismici(r[0], r[1], ris.dettaglio.DatiOut_EffettiCin, d.X, L);
        } else {
            ris.dettaglio.stampa = true;
        }
    } else {
        const int k = inizio != nullptr ? 0 : 1;
        qlim = ql[k];
        qd = qa[k];
        ris.dettaglio = r[k];
        ris.dettaglio.stampa = true;
    }
    if (d.metodo >= 5 && d.metodo <= 7) {
        double pesoSat = 0, cu = 0, c = 0, fi = 0;
        ParametriStratoPianoPosa(*col[inizio != nullptr ? 0 : 1], pesoSat, cu, c, fi);
        auto& o = ris.dettaglio.DatiOut_EffettiCin;
        o.SisTATensTotEf = 2;
        o.SisGAMPesoT = static_cast<float>(pesoSat / 100);
        o.SisCUNd = static_cast<float>(100 * cu);
        o.SisCEff = static_cast<float>(100 * c);
        o.SisPHIAngAttr = static_cast<float>(fi);
        o.SisQLSStat = o.SisQLESism = static_cast<float>(100 * qd);
    }
    ris.esito = esito;
    ConcludiPortanza(qlim, qd, d.sigma, esito, ris);
}

void CalcolaPortanzaTraveFondazione(const TFlagPortanza& flag, TEff_Inerziale_Cinem_In& sismici,
                                    const TMatColStra& colonne, const TDatiPortanzaTrave& d,
                                    const TTabellaFattoriR& tabella, int insieme, bool usaTabella,
                                    TRisPortanzaTrave& ris)
{
    ris = TRisPortanzaTrave{};
    if (!d.daStratigrafia) {
        ConcludiPortanza(d.qUtente, d.qUtente, d.sigma, 0, ris);
        return;
    }
    const int n = static_cast<int>(d.lunghezze.size()) - 1;  // sub-segments
    auto haColonna = [&](int k) {
        return k >= 1 && k < static_cast<int>(d.conColonna.size()) && d.conColonna[static_cast<std::size_t>(k)] &&
               k < static_cast<int>(colonne.size());
    };
    bool qualcuna = false;
    for (int k = 1; k <= n + 1; ++k)
        qualcuna = qualcuna || haColonna(k);
    if (n < 1 || !qualcuna) {
        ris.esito = Codice(TEsitoGeotecnico::StratigrafiaNonValida);
        return;
    }
    const double L1 = d.lunghezze[1];
    const double eB = confrS(d.sigma, 0, 2) == 0 ? d.e0 : d.e0 + (8 * d.f / L1) / (d.sigma * d.B * 100);
    if (n == 1) {
        CalcolaPortanzaTraDueColonne(flag, sismici, haColonna(1) ? &colonne[1] : nullptr,
                                     haColonna(2) ? &colonne[2] : nullptr, d, eB, L1, tabella, insieme, usaTabella,
                                     ris);
        return;
    }
    double Ltot = 0;
    for (int k = 1; k <= n; ++k)
        Ltot += d.lunghezze[static_cast<std::size_t>(k)];
    double somQ = 0, somQd = 0, qMax = -1e30, qMin = 1e30;
    int cnt = 0;
    uint8_t esitoMax = 0;
    TRisPortanzaCompatta ultimo;
    for (int k = 1; k <= n + 1; ++k) {
        if (!haColonna(k))
            continue;
        const TarrayColStra& col = colonne[static_cast<std::size_t>(k)];
        TarrayColStra prep;
        uint8_t e = 0;
        PreparaStratiPerPortanza(d.tipoAnalisi, d.drenata, col, e, prep);
        if (e == Codice(TEsitoGeotecnico::BreveTermineNonNecessaria)) {
            ris.cs = 10000;
            ris.esito = e;
            return;
        }
        double ql = 0, qa = 0;
        TRisPortanzaCompatta r;
        if (e == 0) {
            // In-situ relations take the sub-segment as the footing's length.
            const double L = d.metodo >= 5 && d.metodo <= 7
                                 ? d.lunghezze[static_cast<std::size_t>(std::min(k, n))]
                                 : Ltot;
            e = PortanzaColonnaTrave(flag, sismici, col, prep, d, eB, L, tabella, insieme, usaTabella, ql, qa, r);
        }
        esitoMax = std::max(esitoMax, e);
        somQ += ql;
        somQd += qa;
        qMax = std::max(qMax, ql);
        qMin = std::min(qMin, ql);
        ultimo = r;
        ++cnt;
    }
    const double qlim = somQ / cnt, qd = somQd / cnt;
    if (confrS(qMax, qMin, 2) == 0) {
        ultimo.stampa = true;
        ris.dettaglio = ultimo;
    }
    ris.esito = esitoMax;
    ConcludiPortanza(qlim, qd, d.sigma, esitoMax, ris);
}

void CalcolaPortanzaDaStratigrafia(const TFlagPortanza& flag, TEff_Inerziale_Cinem_In& sismici,
                                   const TMatColStra& colonne, const TMatIncrCarMeccTerr& incrementi,
                                   const TDatiPortanzaTrave& d, const TTabellaFattoriR& tabella, int insieme,
                                   bool usaTabella, TRisPortanzaTrave& ris)
{
    ris = TRisPortanzaTrave{};
    TMatColStra rinforzate;
    ConvertiStratigrafiaInColonneStrati(colonne, incrementi, rinforzate);
    // The multipliers leave the water flags and the layer kinds of the source.
    for (std::size_t i = 1; i < rinforzate.size(); ++i)
        for (std::size_t k = 0; k < rinforzate[i].Strati.size() && k < colonne[i].Strati.size(); ++k) {
            rinforzate[i].Strati[k].BoolFalda = colonne[i].Strati[k].BoolFalda;
            rinforzate[i].Strati[k].Tipo = colonne[i].Strati[k].Tipo;
            rinforzate[i].Rqd = colonne[i].Rqd;
        }
    CalcolaPortanzaTraveFondazione(flag, sismici, rinforzate, d, tabella, insieme, usaTabella, ris);
}

} // namespace checks
