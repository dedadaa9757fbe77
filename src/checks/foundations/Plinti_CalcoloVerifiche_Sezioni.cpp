// Plinth sections: bars for an area, meshes, bending design of rectangular
// sections, the allowable-stress check under axial force and bending, and
// the shear check by design code.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "platform/quarnet/UCurvaturaSnervamento.h"

namespace checks {

namespace {

constexpr double PlSezPi = std::numbers::pi;

double PlSezAreaBarra(double d) { return PlSezPi * (d / 10) * (d / 10) / 4; }

} // namespace

bool ScegliDiametroENumeroBarre(int Dmax, int Dmin, double A, int& n, int& diametro, double& area)
{
    if (Dmax % 2 != 0)
        --Dmax;
    if (Dmin % 2 != 0)
        --Dmin;
    if (Dmax * Dmin == 0)
        return false;
    const int voluti = n;
    int d = Dmin;
    int k = 0;
    for (;;) {
        k = static_cast<int>(std::ceil(A / PlSezAreaBarra(d)));
        if (k <= voluti || d > Dmax)
            break;
        d += 2;
    }
    if (d > Dmax) {
        d = Dmax;
        k = static_cast<int>(std::ceil(A / PlSezAreaBarra(d)));
    }
    n = std::max(k, voluti);
    diametro = d;
    area = n * PlSezAreaBarra(d);
    return true;
}

int DimensionaBarrePerArea(int& n, double& A, int Dmax, int Dmin)
{
    A = std::max(A - 0.005, 0.0);
    int d = 0;
    double area = 0;
    ScegliDiametroENumeroBarre(Dmax, Dmin, A, n, d, area);
    return d;
}

double AreaBarre(double n, double fi)
{
    return static_cast<float>(PlSezPi * (fi / 20) * (fi / 20) * n);
}

double CalcolaMagliaRete(int diamRete, double magliaMin, double As, double percRete, double magliaMax)
{
    const double Ar = 0.01 * As * percRete;
    const double a1 = PlSezAreaBarra(diamRete);
    const double Amax = a1 * 100 / magliaMax, Amin = a1 * 100 / magliaMin;
    if (Ar >= Amin)
        return magliaMin;
    if (Ar <= Amax)
        return magliaMax;
    const double nb = Ar / a1;
    return 5 * std::trunc(100 / (5 * nb));
}

int NumeroBarrePercentuale(int p, int fi, double A)
{
    if (p <= 0)
        return 0;
    const int n = static_cast<int>(std::nearbyint((p / 100.0 * A) * 4 / (PlSezPi * (fi / 10.0) * (fi / 10.0))));
    return n <= 1 ? 2 : n;
}

void TensioniSezioneRettangolareFessurata(double b, double d, double As, double n, double M, double& sigmaC,
                                          double& sigmaS)
{
    sigmaC = sigmaS = 0;
    if (!(b > 0) || !(d > 0) || !(As > 0) || !(n > 0))
        return;
    // Neutral axis: b·x²/2 = n·As·(d − x).
    const double a = n * As / b;
    const double x = a * (std::sqrt(1 + 2 * d / a) - 1);
    const double J = b * x * x * x / 3 + n * As * (d - x) * (d - x);
    sigmaC = std::fabs(M) * x / J;
    sigmaS = n * std::fabs(M) * (d - x) / J;
}

namespace {

// The ultimate moment of the bars As (at d) and As1 (at c from the
// compressed face) of a section B × H, from the section's equilibrium
// (plane sections, parabola-rectangle concrete, elastic-plastic bars, NTC
// 2018 §4.1.2.3.4.2), and the neutral axis it takes. A stress-block formula
// with the compression bars always at fyd overstates it where the neutral
// axis reaches those bars (about 1 % of steel with As1 = As/2).
void MomentoResistenteRettangolareSLU(const quarnet::TMaterialiSLU& m, double c, double d, double H, double B,
                                      TProgettoFlessione& r)
{
    r.MRd = quarnet::MomentoUltimoRettangolo(B, H, r.As, d, r.As1, c, 0.0, m, &r.x);
}

// The compression bars of a plinth section: half the tension bars, and
// under NTC 2018 at least 0.1 % of the section (§4.1.6.1.1).
double BarreCompressePlinto(vantor::TNormativa normativa, double H, double B, double As)
{
    return std::max(As / 2, normativa == vantor::TNormativa::DM2018 ? 0.001 * H * B : 0.0);
}

} // namespace

quarnet::TMaterialiSLU MaterialiSezionePlinto(double fcd, double fyd, double Es, double fck)
{
    quarnet::TMaterialiSLU m;
    m.fcd = fcd;
    m.fyd = fyd;
    m.Es = Es > 0 ? Es : 2.0e6;
    m.k = 1.0;
    m.eps_c2 = EpsC2Plinto(fck);
    // εcu2 of EN 1992-1-1 table 3.1 (NTC 2018 §4.1.2.1.2.1): 3.5 per mille
    // up to C50/60.
    const double fckMPa = fck / 10;
    m.eps_cu = fckMPa > 50 ? (2.6 + 35 * std::pow((90 - fckMPa) / 100, 4)) / 1000 : 0.0035;
    m.eps_cu = std::max(m.eps_cu, m.eps_c2);
    // B450C: εud = 0.9·εuk = 6.75 % (NTC 2018 §4.1.2.1.2.2).
    m.eps_ud = 0.0675;
    return m;
}

TProgettoFlessione ProgettoFlessioneSezioneRettangolareSLU(vantor::TNormativa normativa, double fcd, double fyd, double c,
                                                           double H, double B, double k, double Md,
                                                           uint8_t& CodeErrorSlu, double Es, double fck)
{
    TProgettoFlessione r;
    const double d = H - c, M = k * std::fabs(Md);
    r.x = 0.259 * d;
    r.As = k * std::fabs(Md) / (0.89 * fyd * d);
    r.As1 = r.As / 2;
    if (r.As + r.As1 >= 6 * (H * B) / 100)
        CodeErrorSlu = 12;
    r.As = std::max(2.0, r.As);
    if (normativa == vantor::TNormativa::DM2018) {
        r.As = std::max(r.As, 0.001 * H * B);
        r.As1 = std::max(r.As1, 0.001 * H * B);
    }
    if (!(d > 0) || !(B > 0) || !(fcd > 0) || !(fyd > 0))
        return r;
    const quarnet::TMaterialiSLU m = MaterialiSezionePlinto(fcd, fyd, Es, fck);
    MomentoResistenteRettangolareSLU(m, c, d, H, B, r);
    if (r.MRd < M && CodeErrorSlu != 12) {
        // The lever arm 0.89·d of the first estimate is too long once the
        // compressed depth reaches the compression bars: the tension bars
        // grow, the compression bars with them, until the section's
        // equilibrium carries Md, within 6 % of the section over both faces.
        auto ultimo = [&](double As) {
            TProgettoFlessione p = r;
            p.As = As;
            p.As1 = std::max(r.As1, BarreCompressePlinto(normativa, H, B, As));
            MomentoResistenteRettangolareSLU(m, c, d, H, B, p);
            return p;
        };
        const double AsMax = 0.06 * H * B / 1.5;
        if (!(AsMax > r.As) || ultimo(AsMax).MRd < M) {
            CodeErrorSlu = 12;
            if (AsMax > r.As)
                r = ultimo(AsMax);
        } else {
            double lo = r.As, hi = AsMax;
            for (int i = 0; i < 200 && hi - lo > 1e-9 * hi; ++i) {
                const double a = (lo + hi) / 2;
                (ultimo(a).MRd < M ? lo : hi) = a;
            }
            r = ultimo(hi);
        }
    }
    r.cs = Md != 0 ? r.MRd / std::fabs(Md) : 0;
    return r;
}

double EpsC2Plinto(double fck)
{
    const double fckMPa = fck / 10;
    return fckMPa > 50 ? (2.0 + 0.085 * std::pow(fckMPa - 50, 0.53)) / 1000 : 0.002;
}

void ProgettoFlessioneCampoElastico(vantor::TNormativa normativa, double fcd, double fyd, double Es, double fck,
                                    double c, double H, double B, double Md, TProgettoFlessione& r)
{
    const double d = H - c, M = std::fabs(Md);
    if (!(d > 0) || !(B > 0) || !(fcd > 0) || !(fyd > 0) || !(Es > 0))
        return;
    const quarnet::TMaterialiSLU m = MaterialiSezionePlinto(fcd, fyd, Es, fck);
    const double epsC2 = m.eps_c2;
    auto compressi = [&](double As) { return BarreCompressePlinto(normativa, H, B, As); };
    auto snervamento = [&](double As) {
        return quarnet::MomentoPrimoSnervamentoRettangolo(B, H, As, d, compressi(As), c, 0.0, epsC2, m);
    };
    r.campoElastico = true;
    double My = snervamento(r.As);
    if (My < M) {
        // The least tension steel whose first yield carries Md, within 6 %
        // of the section over both faces.
        const double AsMax = 0.06 * H * B / 1.5;
        double lo = r.As, hi = AsMax;
        if (snervamento(hi) < M) {
            lo = hi;
        } else {
            for (int i = 0; i < 200 && hi - lo > 1e-9 * hi; ++i) {
                const double a = (lo + hi) / 2;
                (snervamento(a) < M ? lo : hi) = a;
            }
        }
        r.As = hi;
        r.As1 = compressi(hi);
        My = snervamento(hi);
        MomentoResistenteRettangolareSLU(m, c, d, H, B, r);
    }
    r.MRd = std::min(r.MRd, My);
    r.cs = M != 0 ? r.MRd / M : 0;
}

TProgettoFlessione ProgettoFlessioneSezioneRettangolareTA(int n, double sc, double ss, double c, double H, double B,
                                                          double Md, uint8_t& CodeErrorSlu)
{
    TProgettoFlessione r;
    const double d = H - c;
    r.As = std::max(Md / (0.9 * d * ss) - 0.2, 0.1);
    r.As1 = r.As / 2;
    for (int giro = 0; giro < 100000; ++giro) {
        const double S = r.As + r.As1;
        r.x = (std::sqrt(1 + 2 * B * (r.As1 * c + r.As * d) / (n * S * S)) - 1) * n * S / B;
        const double I = B * std::pow(r.x, 3) / 3 + n * (r.As * std::pow(d - r.x, 2) + r.As1 * std::pow(r.x - c, 2));
        r.sigmaC = Md * r.x / I;
        r.sigmaS = n * Md * (d - r.x) / I;
        const double sS = r.sigmaS, sC = r.sigmaC;
        if (sS >= ss)
            r.As += 0.1;
        if (sC >= sc)
            r.As1 += 0.1;
        if (r.As + r.As1 >= 6 * (H * B) / 100) {
            CodeErrorSlu = 12;
            r.esito = false;
            r.stato = -1;
            break;
        }
        if (sS <= ss && sC > sc && r.As1 > r.As / 2) {
            CodeErrorSlu = 51;
            r.esito = false;
            r.stato = -1;
        }
        if (sS < ss && sC < sc)
            break;
    }
    if (r.sigmaS != 0 && r.sigmaC != 0)
        r.cs = std::min(sc / r.sigmaC, ss / r.sigmaS);
    else if (r.sigmaS != 0)
        r.cs = ss / r.sigmaS;
    else if (r.sigmaC != 0)
        r.cs = sc / r.sigmaC;
    else
        r.cs = 100;
    return r;
}

TProgettoPressoflessione ProgettoPressoflessioneRettangolareSLU(int B, int H, double k, double fcd, double fyd,
                                                               double N, double M, double c)
{
    TProgettoPressoflessione r;
    const double f1 = 0.85 * fcd;
    if (N == 0)
        N = 0.5;
    const double e = std::fabs(100 * M) / std::fabs(N), d = H - c, x0 = 0.259 * d;
    r.caso = e > B / 6.0 - c ? 2 : 1;
    if (N >= 0) {
        const double Mlim = 0.68 * x0 * B * f1 * (d - 0.4 * x0);
        auto tesa = [&](double Ms, double minimo, double kk) {
            const double A1 = Ms > Mlim ? (Ms - Mlim) / ((d - c) * fyd) : minimo;
            return (kk * std::fabs(100 * M) - (H / 2.0 - 0.4 * x0) * (A1 * fyd + 0.68 * x0 * B * f1) -
                    (0.4 * x0 - c) * A1 * fyd) /
                   ((d - H / 2.0) * fyd);
        };
        const double A1 = tesa(k * N * (H / 2.0 + e - c), 2.26, k);
        const double A2 = tesa(N * (H / 2.0 + e - c), 0.0, k);
        r.Amin = 0.008 * N / f1;
        r.As = std::max(std::max(A1, A2), 4.02);
    } else {
        r.Amin = std::max(0.008 * std::fabs(N) / f1, 0.1);
        r.As = std::fabs(N) / fyd;
        if (r.As == 0)
            r.As = r.Amin;
    }
    return r;
}

long double RadiceRealeCubica(long double a0, long double a1, long double a2, long double a3)
{
    const long double f = -a2 / (3 * a3);
    const long double g = (a2 * f + a1) / (3 * a3);
    const long double l = (f * (f * (2 * a3 * f) - a1) - a0) / (2 * a3);
    const long double D = g * g * g + l * l;
    auto radCubica = [](long double x) { return x > 0 ? std::cbrt(x) : x < 0 ? -std::cbrt(-x) : 0.0L; };
    if (D > 0) {
        const long double s = std::sqrt(D);
        return f + radCubica(l + s) + radCubica(l - s);
    }
    const long double g3 = std::sqrt(std::fabs(g * g * g));
    long double th;
    if (D < 0) {
        const long double z = l / g3;
        th = std::acos(std::clamp(z, -1.0L, 1.0L));
    } else {
        if (g == 0)
            return f;
        th = l > 0 ? 0.0L : std::numbers::pi_v<long double>;
    }
    return f + 2 * std::sqrt(std::fabs(g)) * std::cos(th / 3);
}

TVerificaTA VerificaPressoflessioneRettangolareTA(int s, int t, int n, double N, double M, int Rbk, double c,
                                                  double ssAmm, double& As)
{
    TVerificaTA r;
    if (N == 0)
        N = 0.49;
    const double scAmm = Rbk < 150 ? 50 : (Rbk - 150) / 4.0 + 60;
    const double scN = 0.7 * scAmm;
    const double e = std::fabs(100 * M) / std::fabs(N);
    if (N < 0) {
        const double aN = std::fabs(N);
        r.sigmaM = 0;
        r.Amin = std::max(0.008 * aN / scN, 0.1);
        r.sigmaC = 0;
        if (e <= s / 2.0 - c) {
            r.caso = 1;
            As = std::max(((s / 2.0 + e - c) * aN / (s - 2 * c)) / ssAmm, r.Amin);
            r.sigmaS = ssAmm;
            return r;
        }
        r.caso = 2;
        for (int giro = 0; giro < 100000; ++giro) {
            const double x = static_cast<double>(RadiceRealeCubica(
                -(6.0L * n * As / t) * ((s / 2.0 + e - c) * c + (e - s / 2.0 + c) * (s - c)), 12.0L * n * As * e / t,
                3.0L * (s / 2.0 + e), 1.0L));
            r.sigmaC = aN / (n * As * (s / x - 2) - t * x / 2);
            r.sigmaS = (s - c - x) * n * r.sigmaC / x;
            if (r.sigmaC <= scAmm && r.sigmaS <= ssAmm)
                break;
            As += 0.5;
        }
        return r;
    }
    const double I = t * std::pow(s, 3) / 12.0 + 2 * n * As * std::pow(s / 2.0 - c, 2);
    const double k = I / ((s / 2.0) * (2 * n * As + t * s));
    double x = 0;
    bool interamenteCompressa = false;
    if (e <= k) {
        r.sigmaC = (e + k) * N * (s / 2.0) / I;
        const double s2 = (k - e) * N * (s / 2.0) / I;
        x = r.sigmaC != s2 ? r.sigmaC * s / (r.sigmaC - s2) : 1.0e20;
        if (x >= s - c) {
            r.caso = 1;
            interamenteCompressa = true;
        }
    }
    if (!interamenteCompressa) {
        r.caso = 2;
        const double u = e - s / 2.0;
        x = static_cast<double>(RadiceRealeCubica(-(6.0L * n * As / t) * ((u + c) * c + (s - c) * (u + s - c)),
                                                  (6.0L * n * As / t) * (2 * u + s), 3.0L * u, 1.0L));
        r.sigmaC = (u + x) * N * x / (t * std::pow(x, 3) / 3 + n * As * std::pow(x - c, 2) + n * As * std::pow(s - c - x, 2));
    }
    r.sigmaS = (s - c - x) * n * r.sigmaC / x;
    r.Amin = std::max(0.008 * N / scN, 0.1);
    r.sigmaM = N / std::max(2 * n * As + t * s, n * r.Amin + t * s);
    return r;
}

TRisTaglioPlinto VerificaTaglioPlinto(const TDatiTaglioPlinto& d)
{
    TRisTaglioPlinto r;
    const double braccio = 0.70711 * 0.9 * d.d * d.fyd * 2;
    auto staffe = [&](double a) {
        if (d.Vd > r.VRd && a > 0) {
            const double a1 = a * (d.Vd - r.VRd) / d.Vd;
            r.Aw = (d.Vd - r.VRd) / braccio * a1 + 0.5;
            r.VRd += braccio * r.Aw / a1;
        }
    };
    const double rr = std::max(1.6 - d.d / 100, 1.0);
    const double rho = std::min(0.02, d.As / (d.b * d.d));
    const bool ta = d.metodo != 0;
    switch (d.normativa) {
    case vantor::TNormativa::Norm1:
        if (ta) {
            const double tau = d.Vd / (0.9 * d.b * d.d);
            r.VRd = tau;
            if (tau <= d.tauC0) {
                r.Aw = 0;
                r.cs = tau <= 0 ? 1000 : d.tauC0 / tau;
            } else {
                r.Aw = ((tau + d.tauC0) / 2) * ((tau - d.tauC0) / tau) * d.a * d.b / d.sigmaSAmm + 0.5;
                r.cs = tau <= d.tauC1 ? d.tauC1 / tau : 0;
            }
        } else {
            r.VRd = 0.25 * d.fctd * rr * (1 + 50 * rho) * d.b * d.d;
            staffe(d.a);
        }
        break;
    case vantor::TNormativa::Norm0:
    case vantor::TNormativa::Norm2:
    case vantor::TNormativa::Norm4: {
        const double nu = std::max(0.5, 0.7 - d.fck / 2000);
        r.VRdMax = 0.9 * 0.85 * d.fck * nu * 0.5 * d.b * d.d;
        r.VRd = d.duttilita == 'A' ? 1e-9 : 0.25 * d.fctd * rr * (1.2 + 40 * rho) * d.b * d.d;
        if (d.Vd <= r.VRdMax)
            staffe(d.a);
        else {
            r.Aw = 0;
            r.cs = 0;
        }
        break;
    }
    case vantor::TNormativa::Eurocodici:
    case vantor::TNormativa::DM2008:
    case vantor::TNormativa::DM2018: {
        const double fckN = 0.0980665 * d.fck;
        const double k = std::min(1 + std::sqrt(200 / (10 * d.d)), 2.0);
        const double bw = 10 * d.b, dw = 10 * d.d;
        const bool ntc = d.normativa != vantor::TNormativa::Eurocodici;
        // CRd,c = 0.18 / γc (NTC 2018 §4.1.2.3.5.1, EN 1992-1-1 6.2.2(1)):
        // the caller's, over the concrete's own γc; the code's 1.5 when none
        // is given.
        const double cRd = d.P1 > 0 ? d.P1 : 0.18 / 1.5;
        const double k1 = ntc ? 0.15 : d.P3;
        const double scp = 0;
        r.VRd = std::max((k1 * scp + cRd * k * std::cbrt(100 * rho * fckN)) * bw * dw / 10,
                         (k1 * scp + d.P2) * bw * dw / 10);
        r.VRd = std::min(r.VRd, 0.9 * (ntc ? 1.0 : d.P5) * d.b * d.d * d.P6 * d.fcd);
        if (r.VRd < d.Vd || d.duttilita == 'H') {
            r.VRd = d.duttilita == 'H' ? 1e-9 : 0.4 * r.VRd;
            if (d.Vd > r.VRd && d.a > 0) {
                r.Aw = d.Vd / braccio * d.a + 0.5;
                r.VRd = braccio * r.Aw / d.a;
            }
        }
        break;
    }
    default:
        break;
    }
    if (d.Vd == 0)
        r.cs = 1000;
    else if (!ta)
        r.cs = r.VRd / d.Vd;
    return r;
}

} // namespace checks

namespace checks {

TFessuraPlinto AperturaFessurePlinto(double b, double h, double a, double As, int fi, double M, double n, double Es,
                                     double Ecm, double fctEff, double kt)
{
    TFessuraPlinto f;
    const double d = h - a;
    if (!(b > 0) || !(d > 0) || !(As > 0) || !(n > 0) || !(Es > 0) || !(fi > 0))
        return f;
    const double k = n * As / b;
    f.x = k * (std::sqrt(1 + 2 * d / k) - 1);
    TensioniSezioneRettangolareFessurata(b, d, As, n, M, f.sigmaC, f.sigmaS);
    f.hcEff = std::min({2.5 * a, (h - f.x) / 3, h / 2});
    if (!(f.hcEff > 0))
        return f;
    f.rhoEff = As / (b * f.hcEff);
    const double alfaE = Ecm > 0 ? Es / Ecm : n;
    f.epsilon = std::max((f.sigmaS - kt * fctEff / f.rhoEff * (1 + alfaE * f.rhoEff)) / Es, 0.6 * f.sigmaS / Es);
    const double c = std::max(a - fi / 20.0, 0.0);
    f.srMax = 3.4 * c + 0.425 * 0.8 * 0.5 * (fi / 10.0) / f.rhoEff;
    f.wk = 10 * f.srMax * f.epsilon;
    return f;
}

namespace {

// The largest cantilever moments (daN·cm) of one family of a direct
// footing: the first pair (sides of length Bx) and the second.
bool MensoleFamigliaPlintoDiretto(const TDatiCalcoloPlinto& d, const TRisultatiPlinto& r, int f, TMensolaPlinto& m1,
                                  TMensolaPlinto& m2)
{
    m1 = m2 = TMensolaPlinto{};
    const auto& fam = r.famiglie[static_cast<std::size_t>(f)];
    if (!fam.eseguita)
        return false;
    auto pressioni = fam.pressioni;
    auto centro = fam.centro;
    const int n = static_cast<int>(d.famiglie[static_cast<std::size_t>(f)].size());
    MomentiMensolaPlintoDiretto(r.geometria.vertici, pressioni, d.eccY, d.eccX, n, 0, 0, d.geometria.By,
                                d.geometria.Bx, centro, m1, m2);
    return true;
}

bool MomentiFamigliaPlintoDiretto(const TDatiCalcoloPlinto& d, const TRisultatiPlinto& r, int f, double& M1,
                                  double& M2)
{
    M1 = M2 = 0;
    const auto& fam = r.famiglie[static_cast<std::size_t>(f)];
    if (!fam.eseguita)
        return false;
    auto pressioni = fam.pressioni;
    auto centro = fam.centro;
    TMensolaPlinto m1, m2;
    const int n = static_cast<int>(d.famiglie[static_cast<std::size_t>(f)].size());
    MomentiMensolaPlintoDiretto(r.geometria.vertici, pressioni, d.eccY, d.eccX, n, 0, 0, d.geometria.By,
                                d.geometria.Bx, centro, m1, m2);
    M1 = std::fabs(m1.momento);
    M2 = std::fabs(m2.momento);
    return true;
}

void ArmaturaLatoPlintoDiretto(const TDatiCalcoloPlinto& d, double B, double AsSlu, const std::array<double, 3>& M,
                               const std::array<bool, 3>& famiglia, bool secondoStrato, TArmaturaPlintoDiretto& A)
{
    A = TArmaturaPlintoDiretto{};
    const double H = d.geometria.H, dU = AltezzaUtilePlinto(d, H, secondoStrato), a = H - dU;
    if (!(B > 0) || !(dU > 0))
        return;
    A.eseguita = true;
    A.b = B;
    A.h = H;
    A.M = M;
    A.AsSlu = AsSlu;
    // Least steel of a member in bending (NTC 2018 §4.1.6.1.1, EN 1992-1-1
    // 9.2.1.1): 0.26·fctm/fyk·b·d, not less than 0.0013·b·d.
    const double rho = d.fctm > 0 && d.fyk > 0 ? std::max(0.26 * d.fctm / d.fyk, 0.0013) : 0.0013;
    A.AsMin = rho * B * dU;
    // One bar every 30 cm, never further apart than the largest spacing.
    const int nVoluto = static_cast<int>(std::nearbyint(B / 30)) + 1;
    const int nPasso = d.passoMaxBarre > 0 ? static_cast<int>(std::ceil(B / d.passoMaxBarre)) + 1 : 2;
    const double fck = d.taglio.fck;
    const std::array<double, 3> limC = {0.60 * fck, 0.60 * fck, 0.45 * fck};
    const double limS = 0.8 * d.fyk;
    const double Amax = 0.04 * B * H;
    double Areq = std::max(AsSlu, A.AsMin);
    for (;;) {
        int n = std::max(nVoluto, nPasso);
        double Ar = Areq;
        const int fi = DimensionaBarrePerArea(n, Ar, d.diamMaxArm, d.diamMinArm);
        A.n = n;
        A.fi = fi;
        A.As = AreaBarre(n, fi);
        bool ok = true;
        for (std::size_t k = 0; k < 3; ++k) {
            A.esitoTens[k] = A.esitoFess[k] = true;
            A.csTens[k] = A.csFess[k] = 100;
            A.sigmaC[k] = A.sigmaS[k] = A.wk[k] = 0;
            A.tensEseguita[k] = famiglia[k] && d.tensioniSle[k];
            A.fessEseguita[k] = famiglia[k] && d.fessureSle[k];
            if (!A.tensEseguita[k] && !A.fessEseguita[k])
                continue;
            const double kt = k == 0 ? 0.6 : 0.4;
            const TFessuraPlinto f = AperturaFessurePlinto(B, H, a, A.As, fi, M[k], d.omo, d.Es, d.Ecm, d.fctm, kt);
            A.sigmaC[k] = f.sigmaC;
            A.sigmaS[k] = f.sigmaS;
            if (A.tensEseguita[k]) {
                const double rc = f.sigmaC > 0.01 ? limC[k] / f.sigmaC : 100;
                const double rs = f.sigmaS > 0.01 ? limS / f.sigmaS : 100;
                A.csTens[k] = std::min(rc, rs);
                A.esitoTens[k] = f.sigmaC <= limC[k] && f.sigmaS <= limS;
            }
            if (A.fessEseguita[k]) {
                A.wk[k] = f.wk;
                A.csFess[k] = f.wk > 0.001 ? d.wkLim[k] / f.wk : 100;
                A.esitoFess[k] = f.wk <= d.wkLim[k];
            }
            ok = ok && A.esitoTens[k] && A.esitoFess[k];
        }
        if (ok)
            break;
        if (Areq + 0.5 > Amax) {
            A.limite = true;
            break;
        }
        Areq += 0.5;
    }
}

} // namespace

void ArmaturaEsercizioPlintoDiretto(const TDatiCalcoloPlinto& d, TRisultatiPlinto& r)
{
    r.armaturaX = r.armaturaY = TArmaturaPlintoDiretto{};
    r.CodeErrorSleTens = {};
    r.CodeErrorSleFess = {};
    if (d.metodo != 0)
        return;
    // The ultimate steel of the two sets (of set A1 alone where the code
    // designs on it).
    double As1 = r.flessioneX.As, As2 = r.flessioneY.As;
    double M1 = 0, M2 = 0;
    if (FamigliaStrutturalePlinto(d.normativa, FamSluA2) && MomentiFamigliaPlintoDiretto(d, r, FamSluA2, M1, M2)) {
        uint8_t codice = 0;
        const double H = d.geometria.H;
        As1 = std::max(As1, ProgettoFlessioneSezioneRettangolareSLU(d.normativa, d.fcd, d.fyd,
                                                                   H - AltezzaUtilePlinto(d, H, false), H,
                                                                   d.geometria.Bx, 1, M1, codice, d.Es, d.taglio.fck).As);
        As2 = std::max(As2, ProgettoFlessioneSezioneRettangolareSLU(d.normativa, d.fcd, d.fyd,
                                                                   H - AltezzaUtilePlinto(d, H, true), H,
                                                                   d.geometria.By, 1, M2, codice, d.Es, d.taglio.fck).As);
    }
    // The damage-limit moments are carried by the same bars.
    if (d.EseguiSld)
        for (const int f : {FamSldA1, FamSldA2}) {
            double S1 = 0, S2 = 0;
            if (!MomentiFamigliaPlintoDiretto(d, r, f, S1, S2))
                continue;
            uint8_t codice = 0;
            const double H = d.geometria.H;
            As1 = std::max(As1, ProgettoFlessioneSezioneRettangolareSLU(d.normativa, d.fcd, d.fyd,
                                                                       H - AltezzaUtilePlinto(d, H, false), H,
                                                                       d.geometria.Bx, 1, S1, codice, d.Es, d.taglio.fck).As);
            As2 = std::max(As2, ProgettoFlessioneSezioneRettangolareSLU(d.normativa, d.fcd, d.fyd,
                                                                       H - AltezzaUtilePlinto(d, H, true), H,
                                                                       d.geometria.By, 1, S2, codice, d.Es, d.taglio.fck).As);
        }
    std::array<double, 3> Mx{}, My{};
    std::array<bool, 3> famiglia{};
    const int sle[3] = {FamSleR, FamSleF, FamSleQp};
    for (std::size_t k = 0; k < 3; ++k)
        famiglia[k] = MomentiFamigliaPlintoDiretto(d, r, sle[k], Mx[k], My[k]);
    ArmaturaLatoPlintoDiretto(d, d.geometria.Bx, As1, Mx, famiglia, false, r.armaturaX);
    ArmaturaLatoPlintoDiretto(d, d.geometria.By, As2, My, famiglia, true, r.armaturaY);
    for (std::size_t k = 0; k < 3; ++k) {
        if (!r.armaturaX.esitoTens[k] || !r.armaturaY.esitoTens[k])
            r.CodeErrorSleTens[k] = static_cast<uint8_t>(22 + k);
        if (!r.armaturaX.esitoFess[k] || !r.armaturaY.esitoFess[k])
            r.CodeErrorSleFess[k] = static_cast<uint8_t>(25 + k);
    }
}

void VerificaSldPlintoDiretto(const TDatiCalcoloPlinto& d, TRisultatiPlinto& r)
{
    auto& s = r.sldDiretto;
    s = TSldPlintoDiretto{};
    if (!d.EseguiSld || d.metodo != 0)
        return;
    const double H = d.geometria.H, dX = AltezzaUtilePlinto(d, H, false), dY = AltezzaUtilePlinto(d, H, true);
    if (!(dY > 0) || !(d.fcd > 0) || !(d.fyd > 0))
        return;
    // The shear span of each governing shear: the cantilever of its family.
    double aX = 0, aY = 0;
    for (const int f : {FamSldA1, FamSldA2}) {
        TMensolaPlinto m1, m2;
        if (!MensoleFamigliaPlintoDiretto(d, r, f, m1, m2))
            continue;
        s.eseguita = true;
        s.MdX = std::max(s.MdX, std::fabs(m1.momento));
        s.MdY = std::max(s.MdY, std::fabs(m2.momento));
        if (std::fabs(m1.taglio) >= s.VdX) {
            s.VdX = std::fabs(m1.taglio);
            aX = m1.lunghezza;
        }
        if (std::fabs(m2.taglio) >= s.VdY) {
            s.VdY = std::fabs(m2.taglio);
            aY = m2.lunghezza;
        }
    }
    if (!s.eseguita)
        return;
    // Bending: the bars laid (tension face only), rectangular stress block
    // 0.8·x deep at fcd (NTC 2018 §4.1.2.3.4.1, EN 1992-1-1 3.1.7(3)).
    auto resistente = [&](double B, double As, double dU) {
        if (!(B > 0) || !(As > 0))
            return 0.0;
        const double x = As * d.fyd / (0.8 * B * d.fcd);
        return x < dU ? As * d.fyd * (dU - 0.4 * x) : 0.0;
    };
    s.MRdX = resistente(d.geometria.Bx, r.armaturaX.As, dX);
    s.MRdY = resistente(d.geometria.By, r.armaturaY.As, dY);
    s.csX = s.MdX > 0 ? s.MRdX / s.MdX : 1e4;
    s.csY = s.MdY > 0 ? s.MRdY / s.MdY : 1e4;
    if (!(s.csX >= 1) || !(s.csY >= 1))
        s.CodeErrorFlessione = 140;
    // Shear of the section without shear reinforcement, as the ultimate one.
    auto taglio = [&](double b, double Vd, double a, double As, double dU) {
        TDatiTaglioPlinto t = d.taglio;
        t.normativa = d.normativa;
        t.metodo = d.metodo;
        t.b = b;
        t.d = dU;
        t.As = As;
        t.Vd = Vd;
        t.fcd = d.fcdFragile > 0 ? d.fcdFragile : d.fcd;
        t.fyd = d.fydFragile > 0 ? d.fydFragile : d.fyd;
        if (t.a <= 0)
            t.a = std::max(a, 1.0);
        return VerificaTaglioPlinto(t);
    };
    s.taglioX = taglio(d.geometria.Bx, s.VdX, aX, r.armaturaX.As, dX);
    s.taglioY = taglio(d.geometria.By, s.VdY, aY, r.armaturaY.As, dY);
    if (!(s.taglioX.cs >= 1) || !(s.taglioY.cs >= 1))
        s.CodeErrorTaglio = 141;
}

} // namespace checks
