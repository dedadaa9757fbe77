#include "checks/walls/UTaglioPareteCA.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace checks {

namespace {

constexpr double MassimoSingleTaglio = FLT_MAX;

// The crushing resistance of the variable-inclination truss, u / (x + 1/x);
// for x = 0 the bracketing takes 1/x as 1 and the final value as 0.
double BiellaTaglioParete(double u, double x, bool finale)
{
    const double inv = x != 0 ? 1.0 / x : (finale ? 0.0 : 1.0);
    const double den = x + inv;
    return den != 0 ? u / den : 0.0;
}

// The strut inclination in [cotMin, cotMax] for a demand V under the
// resistance R(x). R falls as x grows beyond 1, so the bisection keeps the
// bound on the cotMin side, which resists, and ends on it: ending on the
// last midpoint could leave the section just short of V (a crushing
// reported on a web that resists at a slightly steeper strut).
template <class R>
void CercaCotTetaParete(const R& res, double V, double cotMax, double cotMin, double& cot, double& VRd)
{
    if (cotMax == cotMin) {
        cot = cotMax;
        VRd = res(cot, true);
        return;
    }
    if (res(cotMax, false) >= V) {
        cot = cotMax;
        VRd = res(cotMax, true);
        return;
    }
    if (V > res(cotMin, false)) {
        cot = cotMin;
        VRd = res(cotMin, true);
        return;
    }
    double lo = cotMin, hi = cotMax;
    for (int i = 0; i < 200; ++i) {
        const double x = 0.5 * (lo + hi);
        const double C = res(x, false);
        if (C - V > 0 && C - V < 10) {
            cot = x;
            VRd = res(x, true);
            return;
        }
        if (C > V)
            lo = x;
        else
            hi = x;
        if (std::fabs(hi - lo) <= 0.01)
            break;
    }
    cot = lo;
    VRd = res(lo, true);
}

double RhoTaglioParete(double As, double b, double s) { return b > 0 && s > 0 ? As / (b * s) : 0.0; }

} // namespace

double NuCls(double fck) { return 0.6 * (1.0 - (fck / 10.0) / 250.0); }

// The 0.6 (0.9 - fck/200 above 60 MPa) of EN 1992-1-1 6.2.3(3) Note 2
// holds only for links stressed below 0.8 fyk; the walls' bars resist at
// fyd = fyk/1.15 = 0.87 fyk, so the strut takes the recommended nu1 = nu
// of (6.6N) (0.54 for C25/30: 0.6 credited the web 11 % more).
double CoefficienteNu1(double fck) { return NuCls(fck); }

void CotTetaBielleVariabili(bool flag, double fck, double p1, double p2, double p3, double p4, double nuDato,
                            double VEd, double cotMax, double cotMin, double& cotTeta, double& VRdMax)
{
    const double u = p1 * p2 * p3 * p4 * (flag ? nuDato : NuCls(fck));
    CercaCotTetaParete([u](double x, bool finale) { return BiellaTaglioParete(u, x, finale); }, std::fabs(VEd),
                       cotMax, cotMin, cotTeta, VRdMax);
}

double TaglioResistenteCls(bool flag, double NEd, double fcd, double fck, double d, double h, double bw, double Asl,
                           double k1, double vminDato, double CRdc)
{
    if (!(d > 0) || !(bw > 0))
        return 0.0;
    const double k = std::min(2.0, 1.0 + std::sqrt(200.0 / (10.0 * d)));
    const double rhoL = std::min(0.02, Asl / (bw * d));
    const double vmin = flag ? vminDato : 0.035 * std::pow(k, 1.5) * std::sqrt(fck / 10.0);
    const double scp = NEd <= 0 ? 0.0 : std::min(0.2 * fcd / 10.0, 10.0 * NEd / (100.0 * bw * h));
    const double v = std::max(CRdc * k * std::cbrt(100.0 * rhoL * fck / 10.0) + k1 * scp, vmin + k1 * scp);
    return v * (10.0 * bw) * (10.0 * d) / 10.0;
}

double TaglioResistenteArmaturaRidotta(bool flag, double cotTeta, double z, double fywd, double s, double Asw)
{
    const double zr = flag ? 0.8 * z : z;
    return s > 0 ? cotTeta * (Asw / s) * fywd * zr : 0.0;
}

double AreaArmaturaTaglioRidotta(bool flag, double cotTeta, double z, double fywd, double s, double VEd)
{
    const double zr = flag ? 0.8 * z : z;
    const double den = cotTeta * fywd * zr;
    return den != 0 ? VEd * s / den : 0.0;
}

double TaglioResistenteBielle(bool flag, double cotTeta, double p1, double fck, double p2, double p3, double nuDato,
                              double p4)
{
    const double nu = flag ? nuDato : NuCls(fck);
    return BiellaTaglioParete(p4 * p3 * p2 * nu * p1, cotTeta, true);
}

double TaglioResistenteClsGammaC(double NEd, double Asl, double gammaC, double fcd, double fck, double h, double bw,
                                 double d)
{
    if (!(d > 0) || !(bw > 0) || !(gammaC > 0))
        return 0.0;
    const double k = std::min(2.0, 1.0 + std::sqrt(200.0 / (10.0 * d)));
    const double rhoL = std::min(0.02, Asl / (bw * d));
    const double scp = NEd <= 0 ? 0.0 : std::min(0.2 * fcd / 10.0, 10.0 * NEd / (10.0 * bw * 10.0 * h));
    return (0.18 * k * std::cbrt(100.0 * rhoL * fck / 10.0) / gammaC + 0.15 * scp) * (10.0 * bw) * (10.0 * d) / 10.0;
}

double TaglioResistenteArmatura(double a, double b, double c, double s, double Asw)
{
    return s > 0 ? (Asw / s) * c * b * a : 0.0;
}

double AreaArmaturaTaglio(double a, double b, double c, double s, double VEd)
{
    const double den = 0.9 * c * b * a;
    return den != 0 ? VEd * s / den : 0.0;
}

void TaglioBielleCompressione(char classe, bool zonaCritica, bool zonaSismica, double cotMax, double cotMin,
                              double VEd, double NEd, double fcd, double d, double h, double bw, double& VRdMax,
                              double& cotTeta)
{
    cotTeta = 1.0;
    double alfaC = 1.0;
    if (NEd > 0 && h > 0 && bw > 0 && fcd > 0) {
        const double scp = NEd / (h * bw);
        if (scp <= 0.25 * fcd)
            alfaC = 1.0 + scp / fcd;
        else if (scp <= 0.5 * fcd)
            alfaC = 1.25;
        else if (scp < fcd)
            alfaC = 2.5 * (1.0 - scp / fcd);
        else
            alfaC = 0.0; // NTC 2018 (4.1.22), EN 1992-1-1 6.2.3(3): the strut has nothing left at fcd
    }
    const double f1cd = 0.5 * fcd;
    if (zonaSismica && classe != 'B') {
        VRdMax = bw * 0.8 * h * alfaC * f1cd * 0.5;
        if (zonaCritica)
            VRdMax *= 0.4;
        cotTeta = 1.0;
        return;
    }
    const double z = 0.9 * d;
    auto res = [&](double x, bool) { return f1cd * alfaC * bw * z * x / (x * x + 1.0); };
    CercaCotTetaParete(res, std::fabs(VEd), cotMax, cotMin, cotTeta, VRdMax);
}

double ResistenzaSpinottamento(double fyd, double fcd, double Asj)
{
    if (!(fyd > 0) || !(fcd > 0) || !(Asj > 0))
        return 0.0;
    return std::min(1.3 * Asj * std::sqrt(fcd * fyd), 0.25 * fyd * Asj);
}

double ResistenzaBarreInclinate(double Asi, double angoloGradi, double fyd)
{
    return Asi * fyd * std::cos(angoloGradi * std::numbers::pi / 180.0);
}

double ResistenzaAttrito(double Asj, double fydV, double N, double xi, double M, double z, double fck, double fcd,
                         double lw, double bw, double muF)
{
    const double eta = 0.6 * (1.0 - (fck / 10.0) / 250.0);
    const double attrito = muF * ((Asj * fydV + N) * xi + (z > 0 ? std::fabs(M) / z : 0.0));
    return std::max(0.0, std::min(attrito, 0.5 * eta * fcd * xi * lw * bw));
}

double SommaResistenzeScorrimento(double Vdd, double Vid, double Vfd) { return Vdd + Vid + Vfd; }

const char* TestoCodiceTaglioParete(uint8_t codice)
{
    switch (codice) {
    case CodTaglioAnimaSchiacciata:
        return "Sezione del calcestruzzo insufficiente per la verifica a taglio.\rOccorre aumentare le dimensioni "
               "della sezione.";
    case CodTaglioNegativo: return "La verifica a taglio ha avuto esito negativo ";
    case CodTaglioBarreInclinate: return "Armatura inclinata insufficiente a scorrimento.";
    case CodTaglioArmatura: return "Armatura a taglio insufficiente.";
    default: return "";
    }
}

void VerificaTaglioPareteNtc(const TDatiTaglioParete& d, TRisultatoTaglioParete& r)
{
    r = TRisultatoTaglioParete{};
    r.CoeffSic = r.RapportoInclinate = MassimoSingleTaglio;
    const double VEd = d.Eps * d.V;
    const double aVEd = std::fabs(VEd);
    r.VEd = VEd;
    TaglioBielleCompressione(d.Classe, d.ZonaCritica, d.ZonaSismica, d.CotMax, d.CotMin, VEd, d.N, d.fcd, d.d, d.lw,
                             d.bw, r.VRdMax, r.CotTeta);
    if (aVEd > r.VRdMax)
        r.CodiceAnima = CodTaglioAnimaSchiacciata;
    r.VRd = r.VRdMax;
    const double rhoH = RhoTaglioParete(d.Ash, d.bw, d.sh);
    auto staffe = [&](double z) {
        r.VRds = TaglioResistenteArmatura(z, d.fydH, r.CotTeta, d.sh, d.Ash);
        r.VRd = std::min(r.VRd, r.VRds);
        if (aVEd > r.VRds) {
            r.CodiceAcciaio = CodTaglioArmatura;
            r.RotturaAcciaio = true;
        }
    };
    // The bars' lever arm is the strut's, 0.9 d (NTC 2018 (4.1.28)): the
    // wall's whole length would credit the bars with the cover and half
    // the end bars as well, about 6 % on an 80 cm pier.
    if (!d.ZonaSismica) {
        staffe(0.9 * d.d);
    } else if (d.Classe == 'A') {
        const double aV = std::fabs(d.V);
        const double alfaS = aV > 0 && d.lw > 0 ? std::fabs(d.M) / (d.lw * aV) : MassimoSingleTaglio;
        const double z = 0.8 * d.lw;
        if (alfaS < 2) {
            const double termine = 0.75 * rhoH * d.fydH * d.bw * alfaS * d.lw;
            r.VRdc = TaglioResistenteClsGammaC(d.N, d.AslTesa, 1.5, d.fcd, d.fck, d.lw, d.bw, d.d);
            if (d.ZonaCritica && d.N < 0)
                r.VRdc = 0;
            const double V1 = r.VRdc + termine;
            r.VRds = V1;
            if (aVEd > V1) {
                r.CodiceAnima = CodTaglioNegativo;
                r.RotturaAcciaio = true;
            }
            r.VRd = std::min(V1, r.VRd);
            const double rhoV = d.lw > 0 && d.bw > 0 ? d.AsV / (d.lw * d.bw) : 0.0;
            if (d.N + z * d.bw * rhoV * d.fydV < z * d.bw * rhoH * d.fydH)
                r.CodiceScorrimento = CodTaglioArmatura;
        } else {
            staffe(z);
        }
    } else {
        staffe(0.9 * d.d);
    }
    // Sliding on the planes within the critical zone, for either class
    // (NTC 2018 §7.4.4.5.1, D.M. 2008 §7.4.4.5.2.2). The friction term's
    // M/z is the flexural compression pressing the plane: the code leaves
    // z as the internal lever arm, taken here as the strut's 0.9 d (NTC
    // 2018 §4.1.2.3.5.2), as on the Eurocode road; 0.8 d raised M/z by
    // an eighth and credited the plane with friction it does not have.
    if (d.ZonaSismica && d.ZonaCritica && (d.Classe == 'A' || d.Classe == 'B')) {
        r.Vdd = ResistenzaSpinottamento(d.fydV, d.fcd, d.AsV);
        r.Vid = ResistenzaBarreInclinate(d.AsInclinate, d.AngoloInclinate, d.fydV);
        r.Vfd = ResistenzaAttrito(d.AsV, d.fydV, d.N, d.Xi, d.M, 0.9 * d.d, d.fck, d.fcd, d.lw, d.bw, 0.6);
        const double Vsl = SommaResistenzeScorrimento(r.Vdd, r.Vid, r.Vfd);
        if (d.VerificaInclinate && !d.EsenteScorrimento && d.InclinatePresenti && r.Vid < 0.5 * aVEd)
            r.CodiceGenerale = CodTaglioBarreInclinate;
        auto scorre = [&](bool limita) {
            if (aVEd > Vsl) {
                r.CodiceAnima = CodTaglioNegativo;
                r.CodiceScorrimento = CodTaglioArmatura;
            }
            if (limita)
                r.VRd = std::min(r.VRd, Vsl);
        };
        if (!d.EsenteScorrimento || (d.VerificaInclinate && !d.InclinatePresenti))
            scorre(true);
        else if (!(d.ZonaCritica && d.VerificaInclinate))
            scorre(false);
        else if (0.5 * aVEd > r.Vfd + r.Vdd) {
            r.CodiceAnima = CodTaglioNegativo;
            r.CodiceScorrimento = CodTaglioArmatura;
        }
    }
    if (VEd != 0) {
        r.CoeffSic = std::fabs(r.VRd / VEd);
        if (d.InclinatePresenti && d.VerificaInclinate)
            r.RapportoInclinate = r.Vid / (0.5 * aVEd);
        // A resistance below the design shear is a failed check whichever
        // of the resistances governs: the outcome never rests on the steel
        // code alone.
        if (r.VRd < aVEd && r.CodiceGenerale == 0)
            r.CodiceGenerale = CodTaglioNegativo;
    }
}

void VerificaTaglioPareteSemplice(const TDatiTaglioParete& d, TRisultatoTaglioParete& r)
{
    const double VEd = d.Eps * d.V;
    const double aVEd = std::fabs(VEd);
    r.VEd = VEd;
    const double z = 0.9 * d.d;
    CotTetaBielleVariabili(true, d.fck, d.bw, z, d.fcd, 1.0, CoefficienteNu1(d.fck), VEd, d.CotMax, d.CotMin,
                           r.CotTeta, r.VRdMax);
    r.VRds = TaglioResistenteArmaturaRidotta(false, r.CotTeta, z, d.fydH, d.sh, d.Ash);
    if (aVEd > r.VRds) {
        r.CodiceGenerale = CodTaglioNegativo;
        r.RotturaAcciaio = true;
    }
    if (aVEd > r.VRdMax)
        r.CodiceAnima = CodTaglioAnimaSchiacciata;
    if (aVEd > r.VRds)
        r.CodiceAnima = CodTaglioNegativo;
    r.VRd = std::min(r.VRdMax, r.VRds);
}

void VerificaTaglioPareteDuttile(const TDatiTaglioParete& d, TRisultatoTaglioParete& r)
{
    const double VEd = d.Eps * d.V;
    const double aVEd = std::fabs(VEd);
    r.VEd = VEd;
    // The ductile wall's truss on z = 0.8 lw at 45 degrees (EN 1998-1
    // 5.5.3.4.2(1)), whatever least inclination the user allows the other
    // walls: a flatter strut would credit the bars of a slender wall with
    // more than the code gives them. The critical zone's strut is 40 % of
    // the one outside it on the same arm.
    r.CotTeta = 1.0;
    const double z = 0.8 * d.lw;
    r.VRdMax = TaglioResistenteBielle(true, r.CotTeta, d.bw, d.fck, z, d.fcd, CoefficienteNu1(d.fck), 1.0);
    if (d.ZonaCritica)
        r.VRdMax *= 0.4;
    if (aVEd > r.VRdMax)
        r.CodiceAnima = CodTaglioAnimaSchiacciata;
    r.VRd = r.VRdMax;
    // EN 1998-1 5.5.3.4.3: in the critical zone an axial tension leaves
    // the concrete no shear strength.
    r.VRdc = (d.ZonaCritica && d.N < 0)
                 ? 0.0
                 : TaglioResistenteCls(false, d.N, d.fcd, d.fck, d.d, d.lw, d.bw, d.AslTesa, 0.15, 0, 0.18 / 1.5);
    const double aV = std::fabs(d.V);
    const double alfaS = aV > 0 && d.lw > 0 ? std::fabs(d.M) / (aV * d.lw) : MassimoSingleTaglio;
    const double rhoH = RhoTaglioParete(d.Ash, d.bw, d.sh);
    if (alfaS >= 2) {
        // EN 1998-1 5.5.3.4.3 sends this case to EN 1992-1-1 6.2: the
        // concrete alone, or the bars when the concrete does not suffice.
        r.VRds = TaglioResistenteArmaturaRidotta(false, r.CotTeta, z, d.fydH, d.sh, d.Ash);
        const double Vres = std::max(r.VRdc, r.VRds);
        r.VRd = std::min(r.VRd, Vres);
        if (aVEd > Vres) {
            r.CodiceAcciaio = CodTaglioNegativo;
            r.RotturaAcciaio = true;
        }
    } else {
        const double V1 = r.VRdc + 0.75 * rhoH * d.fydH * d.bw * alfaS * d.lw;
        r.VRds = V1;
        if (aVEd > V1) {
            r.CodiceAnima = CodTaglioNegativo;
            r.CodiceAcciaio = CodTaglioNegativo;
            r.RotturaAcciaio = true;
        }
        r.VRd = std::min(r.VRd, V1);
    }
    // Sliding on the planes within the critical region only (EN 1998-1
    // 5.5.3.4.4(1)), as the national rules ask it.
    if (!d.ZonaCritica)
        return;
    r.Vdd = ResistenzaSpinottamento(d.fydV, d.fcd, d.AsV);
    r.Vid = ResistenzaBarreInclinate(d.AsInclinate, d.AngoloInclinate, d.fydV);
    const double k = d.SezioneBase ? 0.5 : 0.25;
    if (d.InclinatePresenti && d.VerificaInclinate && !d.EsenteScorrimento && r.Vid < k * aVEd)
        r.CodiceGenerale = CodTaglioBarreInclinate;
    r.Vfd = ResistenzaAttrito(d.AsV, d.fydV, d.N, d.Xi, d.M, 0.9 * d.d, d.fck, d.fcd, d.lw, d.bw, 0.7);
    const double Vsl = SommaResistenzeScorrimento(r.Vdd, r.Vid, r.Vfd);
    if (aVEd > Vsl) {
        r.CodiceAnima = CodTaglioNegativo;
        r.CodiceScorrimento = CodTaglioArmatura;
    }
    r.VRd = std::min(r.VRd, Vsl);
}

void VerificaTaglioPareteEc8(const TDatiTaglioParete& d, TRisultatoTaglioParete& r)
{
    r = TRisultatoTaglioParete{};
    r.CoeffSic = r.RapportoInclinate = MassimoSingleTaglio;
    const bool duttile = d.Classe == 'H' && d.Duttile;
    if (!duttile)
        VerificaTaglioPareteSemplice(d, r);
    else
        VerificaTaglioPareteDuttile(d, r);
    if (r.VEd != 0) {
        r.CoeffSic = std::fabs(r.VRd / r.VEd);
        if (duttile && d.InclinatePresenti && d.ZonaCritica)
            r.RapportoInclinate = r.Vid / ((d.SezioneBase ? 0.5 : 0.25) * std::fabs(r.VEd));
        if (r.VRd < std::fabs(r.VEd) && r.CodiceGenerale == 0)
            r.CodiceGenerale = CodTaglioNegativo;
    }
}

double AltezzaCriticaParete(const std::vector<double>& altezze, double lw)
{
    if (altezze.empty())
        return 0.0;
    double hw = 0;
    for (std::size_t i = 0; i < altezze.size() && i < 255; ++i)
        hw += altezze[i];
    const double hs = altezze.front();
    const double limitePiano = altezze.size() <= 6 ? hs : 2.0 * hs;
    return std::min({std::max(hw / 6.0, lw), 2.0 * lw, limitePiano});
}

double LunghezzaConfinataNtc(double lw, double bw) { return std::max(0.20 * lw, 1.5 * bw); }

double LunghezzaConfinataEc8(double xu, double epscu2, double epscu2c, double lw, double bw)
{
    const double lc = epscu2c > 0 ? xu * (1.0 - epscu2 / epscu2c) : 0.0;
    return std::max({lc, 0.15 * lw, 1.5 * bw});
}

} // namespace checks
