/*
 * Works out member capacities from a section, its bars and its stirrups by closed formulas that
 * keep no state between calls. The confined ultimate strains reduce each outline to rectangles or
 * a circle, derive a stirrup ratio and pass it to KentPark. The shear path runs from
 * ResistenzeTaglioCamicia through ResistenzeTaglioSezione, which picks widths and depths by shape,
 * to ResistenzaTaglioArmata for concrete plus stirrups and ResistenzaTaglioBielle for the struts.
 * The smaller of the two is then held under the caller's limits. Compression is negative
 * throughout the shear formulas.
 */
#include "calcrun/pushover/UPushoverFormule.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "checks/existing/URotazioniCorda.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor2/Tipologie.h"

namespace calcrun {

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace M = vantor::Matematica;

namespace {

constexpr double Pi = 3.14159265358979323846;

// Ultimate strain from the volumetric ratio and the confinement factor r;
// a vanished core or no stirrups leave the unconfined law.
double KentPark(double rhoS, double r, double fc, double fyh, double g, double eps0)
{
    // Written as !(fc > 0) so that a NaN strength is refused as well as zero; a negative or
    // non-finite stirrup ratio also ends in strain 0.
    if (!(fc > 0) || !std::isfinite(rhoS) || !std::isfinite(r) || rhoS < 0)
        return 0;
    const double e50h = 0.75 * rhoS * r;
    const double e50u = (0.29 * fc + 3) / (145 * fc - 1000);
    const double K = 1 + rhoS * fyh / fc;
    // Z is the slope of the falling branch, so the strain returned is the one where the stress has
    // dropped to the fraction g of the peak. Unconfined, with fc = 25, eps0 = 0.002 and g = 0.2:
    // e50u = 10.25 / 2625 = 0.0039, Z = 262.5, and the result is 0.002 + 0.8 / 262.5, about 0.005.
    const double Z = 0.5 / (e50u + e50h - K * eps0);
    return eps0 + (1 - g) / Z;
}

} // namespace

double DeformazioneUltimaConfinataRett(double ds, double fc, double fyh, double g, double eps0, double s, double b1,
                                       double b2, double c)
{
    const double A = Pi * std::pow(ds / 10, 2) / 4;
    const double core = (b2 - 2 * c) * (b1 - 2 * c);
    // With both sides shorter than 2c the product is positive again and passes this test, but the
    // stirrup perimeter below is then negative and KentPark returns 0.
    if (!(s > 0) || !(core > 0))
        return KentPark(0, 0, fc, fyh, g, eps0);
    // Steel volume over core volume in 100 cm of member. For a 30 × 40 section with c = 3, ds = 8
    // and s = 10, the stirrup is 116 cm long with A = 0.503, the core is 816 cm², and rhoS is
    // about 0.0071.
    const double rhoS = (2 * (b1 + b2) - 8 * c) * (100 / s * A) / (core * 100);
    const double r = std::sqrt((std::min(b1, b2) - 2 * c) / s);
    return KentPark(rhoS, r, fc, fyh, g, eps0);
}

double DeformazioneUltimaConfinataCirc(double ds, double fc, double fyh, double g, double eps0, double s, double R,
                                       double c)
{
    const double A = Pi * std::pow(ds / 10, 2) / 4;
    if (!(s > 0) || !(R > c))
        return KentPark(0, 0, fc, fyh, g, eps0);
    const double rhoS = 2 * Pi * (R - c) * (100 / s * A) / (Pi * R * R * 100);
    // The confined width is the diameter inside the cover, in the role the shorter core side has
    // for a rectangle.
    const double r = std::sqrt(2 * (R - c) / s);
    return KentPark(rhoS, r, fc, fyh, g, eps0);
}

double DeformazioneUltimaConfinata(const TFormaSezioneNL& f, double ds, double fc, double fyh, double g, double eps0,
                                   double s, double c)
{
    // A flanged core is as confined as its least confined rectangle.
    auto rett = [&](double b1, double b2) { return DeformazioneUltimaConfinataRett(ds, fc, fyh, g, eps0, s, b1, b2, c); };
    const double bSup = f.B1 + f.B2 + f.B3;
    switch (FormaTipologia(f.Forma)) {
    case TFormaTipologia::Rettangolare: return rett(f.B1, f.H1);
    case TFormaTipologia::aT: return std::min(rett(bSup, f.H1), rett(f.B1, f.H1 + f.H2));
    case TFormaTipologia::DoppioT:
        return std::min({rett(bSup, f.H1), rett(f.B1 + f.B4 + f.B5, f.H1), rett(f.H1 + f.H2 + f.H3, f.B1)});
    case TFormaTipologia::aCroce: return std::min(rett(bSup, f.H2), rett(f.H1 + f.H2 + f.H3, f.B1));
    case TFormaTipologia::Fondazione: return std::min(rett(bSup, f.H1 + f.H2), rett(f.H1 + f.H2, f.B1));
    case TFormaTipologia::Circolare: return DeformazioneUltimaConfinataCirc(ds, fc, fyh, g, eps0, s, f.B1, c);
    default: return 0;
    }
}

double LunghezzaCernieraPlastica(int formula, double L, double h, double dbL, double fy, double fc)
{
    // The shear span is half the member, which puts the point of zero moment at midspan.
    const double Lv = L / 2;
    const double rad = fc > 0 ? std::sqrt(fc) : 0;
    switch (formula) {
    // The Circolare's length, the one the member checks use too.
    case 0: return checks::LunghezzaCernieraPlastica(10 * dbL, h, Lv, 10 * fc, 10 * fy);
    // The result is in cm although fy is in N/mm²: L = 300, dbL = 1.6 and fy = 450 give 12 + 15.84
    // = 27.84.
    case 1: return 0.08 * Lv + 0.022 * dbL * fy;
    case 2: return L / 60 + 0.2 * h + (rad > 0 ? 0.11 * dbL * fy / rad : 0);
    case 3: return 0.12 * Lv + 0.014 * dbL * fy;
    default: return 0;
    }
}

double LunghezzaCernieraPlasticaAcciaio(double L, double Wx, double Wy, double Zx, double Zy)
{
    // The shape factor f = Zpl/Wel: the length over which the moment of a
    // cantilever stays above the elastic limit, L·(f − 1)/f, kept between
    // 5 % and half of the member.
    const double f = std::max({1.0, Wx > 0 ? Zx / Wx : 1.0, Wy > 0 ? Zy / Wy : 1.0});
    // The axis with the larger shape factor governs, and a missing elastic modulus counts as 1.
    // With L = 300, f = 1.15 gives 39 cm, f = 1 is raised to 15, and f = 2.5 would give 180 and is
    // held at 150.
    return std::max(0.05 * L, std::min(0.5 * L, L * (f - 1) / f));
}

double CoefficienteAlfaC(double fcd, double N, double lato1, double lato2)
{
    const double area = lato1 * lato2;
    const double sigma = area != 0 ? std::abs(N / area) : 0;
    // Tension and zero axial force leave the struts at their plain strength; the branches below
    // are for compression.
    if (M::confrS(N, 0, 2) >= 0)
        return 1;
    // The coefficient rises to 1.25 at a quarter of fcd, stays level up to half, then falls. With
    // fcd = 140, a stress of 28 gives 1.2 and one of 105 gives 0.625.
    if (sigma > 0 && sigma < 0.25 * fcd)
        return 1 + sigma / fcd;
    if (sigma >= 0.25 * fcd && sigma <= 0.5 * fcd)
        return 1.25;
    if (sigma > 0.5 * fcd && sigma < fcd)
        return 2.5 * (1 - sigma / fcd);
    return 1;
}

double CotgThetaTaglio(double bw, double alfaC, double fcd, double s, double Asw, double fy, double alfa,
                       double cotMax)
{
    // The strut angle at which the stirrups and the struts give the same
    // resistance: 1 + cot²θ = bw·αc·ν·fcd·s / (Asw·fy·sin α), ν = 0.5 as in
    // the strut resistance below (NTC 2018 §4.1.2.3.5.2).
    const double nu = 0.5;
    const double den = Asw * fy * std::sin(alfa);
    // Without stirrups the ratio is infinite, so the result is cotMax. With bw = 30, alfaC = 1,
    // fcd = 140, s = 15 and fy = 3900, Asw = 2 gives x = 3.04 and a cotangent of 1.74; Asw = 1
    // gives 2.66, cut to a cotMax of 2.5.
    const double x = den != 0 ? bw * alfaC * nu * fcd * s / den - 1 : std::numeric_limits<double>::infinity();
    const double cot = M::confrS(x, 0, 2) > 0 ? std::sqrt(x) : 1.0;
    return std::min(cot, cotMax);
}

double ResistenzaTaglioBielle(double& cotTheta, double fcd, double bw, double h, double copriferro, double N,
                              double cotAlfa, double Asw, double fy, double s, double cotMax)
{
    const double alfaC = CoefficienteAlfaC(fcd, N, bw, h);
    // cotAlfa = 0 stands for stirrups at right angles to the axis and is handled apart to avoid
    // dividing by zero.
    const double alfa = cotAlfa != 0 ? std::atan(1 / cotAlfa) : Pi / 2;
    cotTheta = CotgThetaTaglio(bw, alfaC, fcd, s, Asw, fy, alfa, cotMax);
    return 0.9 * (h - copriferro) * bw * alfaC * 0.5 * fcd * (cotAlfa + cotTheta) / (1 + cotTheta * cotTheta);
}

double ResistenzaTaglioArmata(bool soloStaffe, double k, double fc, double L, double d, double N, double Ag,
                              double Asw, double fy, double s)
{
    const double staffe = s > 0 ? Asw * fy * d / s : 0;
    // k acts in this branch alone; the sum of concrete and stirrups further down ignores it.
    if (soloStaffe)
        return s > 0 ? 0.9 * d * (Asw / s) * fy * k : 0;
    // Only compression raises the concrete share; tension enters as zero and does not lower it.
    const double Nc = M::confrS(N, 0, 2) <= 0 ? std::abs(N) : 0;
    const double rad = fc > 0 ? std::sqrt(fc) : 0;
    double Vc = 0;
    if (rad > 0 && L > 0 && d > 0 && Ag > 0)
        Vc = 0.5 * rad / (0.5 * L / d) * std::sqrt(1 + Nc / (0.5 * rad * Ag)) * 0.8 * Ag;
    return Vc + staffe;
}

TResistenzeTaglio ResistenzeTaglioSezione(const TFormaSezioneNL& f, double fcd, double L, double N, double Asw1,
                                          double Asw2, double fy, double s, double Vmax1, double Vmax2)
{
    TResistenzeTaglio r;
    // From here on tension counts as no axial force, for both the concrete share and the struts.
    N = std::min(N, 0.0);
    auto SM = [&](double d, double Ag, double Asw) { return ResistenzaTaglioArmata(false, 0, fcd, L, d, N, Ag, Asw, fy, s); };
    auto VR = [&](double bw, double h, double Asw, double& cot) {
        return ResistenzaTaglioBielle(cot, fcd, bw, h, 0, N, 0, Asw, fy, s, 2.5);
    };
    // V1 is the shear along the width, carried by the parts as deep as the
    // section is wide (the flanges); V2 the shear along the depth, carried by
    // the web. The struts of a part are as wide as the part is thick.
    const double b = f.B1 + f.B2 + f.B3, t = f.H1 + f.H2 + f.H3;
    switch (FormaTipologia(f.Forma)) {
    case TFormaTipologia::Rettangolare:
        r.V1 = SM(f.B1, f.B1 * f.H1, Asw1);
        r.V2 = SM(f.H1, f.B1 * f.H1, Asw2);
        r.Vr1 = VR(f.B1, f.H1, Asw1, r.Cot1);
        r.Vr2 = VR(f.H1, f.B1, Asw2, r.Cot2);
        break;
    case TFormaTipologia::aT:
        r.V1 = SM(b, b * f.H1, Asw1);
        r.V2 = SM(f.H1 + f.H2, (f.H1 + f.H2) * f.B1, Asw2);
        r.Vr1 = VR(b, f.H1, Asw1, r.Cot1);
        // The web's struts are as wide as the web.
        r.Vr2 = VR(f.B1, f.H1 + f.H2, Asw2, r.Cot2);
        break;
    case TFormaTipologia::DoppioT: {
        const double bi = f.B1 + f.B4 + f.B5;
        r.V1 = SM(b, f.H1 * b, Asw1) + SM(bi, f.H3 * bi, Asw1);
        r.V2 = SM(t, t * f.B1, Asw2);
        // Each flange's struts are as wide as that flange is thick.
        double cot2 = 0;
        r.Vr1 = VR(f.H1, b, Asw1, r.Cot1) + VR(f.H3, bi, Asw1, cot2);
        r.Vr2 = VR(f.B1, t, Asw2, r.Cot2);
        break;
    }
    case TFormaTipologia::aCroce:
        r.V1 = SM(b, b * f.H2, Asw1);
        r.V2 = SM(t, t * f.B1, Asw2);
        r.Vr1 = VR(b, f.H2, Asw1, r.Cot1);
        r.Vr2 = VR(f.B1, t, Asw2, r.Cot2);
        break;
    case TFormaTipologia::Fondazione:
        r.V1 = SM(b, b * (f.H1 + f.H2), Asw1);
        r.V2 = SM(f.H1 + f.H2, (f.H1 + f.H2) * f.B1, Asw2);
        r.Vr1 = VR(b, f.H1, Asw1, r.Cot1);
        r.Vr2 = VR(f.B1, f.H1 + f.H2, Asw2, r.Cot2);
        break;
    case TFormaTipologia::Circolare: {
        const double d = f.B1 / std::sqrt(2.0), Ag = Pi * f.B1 * f.B1;
        r.V1 = SM(d, Ag, Asw1);
        r.V2 = SM(d, Ag, Asw2);
        r.Vr1 = VR(d, d, Asw1, r.Cot1);
        r.Vr2 = VR(d, d, Asw2, r.Cot2);
        break;
    }
    // An unknown shape returns zero resistances at once, before the limits are applied.
    default:
        return r;
    }
    // Vr1 and Vr2 keep the full strut values, so a caller can still tell whether the struts
    // governed.
    r.V1 = std::min(r.Vr1, r.V1);
    r.V2 = std::min(r.Vr2, r.V2);
    r.V1 = std::min(Vmax1, r.V1);
    r.V2 = std::min(Vmax2, r.V2);
    return r;
}

TResistenzeTaglio ResistenzeTaglioCamicia(const TFormaSezioneNL& f, double fcd, double L, double N, double Asw1,
                                          double Asw2, double fy, double s, double Vmax1, double Vmax2)
{
    constexpr double senzaLimite = std::numeric_limits<double>::max();
    // The limits are lifted here so that the factor does not cut them. With V1 = 200, a factor of
    // 0.9 and Vmax1 = 190 the result is 180; limiting first would give 171.
    auto r = ResistenzeTaglioSezione(f, fcd, L, N, Asw1, Asw2, fy, s, senzaLimite, senzaLimite);
    r.V1 = std::min(Vmax1, FattoreCamiciaCA * r.V1);
    r.V2 = std::min(Vmax2, FattoreCamiciaCA * r.V2);
    return r;
}

} // namespace calcrun
