#include "checks/walls/UVerificheMuratura.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/vantor/Matematica.h"

namespace checks {

namespace {

using vantor::Matematica::confrS;

constexpr double Sentinella = 100000.0;
constexpr double g = 980.6;
// Every design loop of the reinforced masonry ends within this many passes.
constexpr int MaxPassiProgetto = 10000;

double AreaFerro(double fi) { return std::numbers::pi * (fi / 20.0) * (fi / 20.0); }

void RapportoMuratura(double Res, double Az, uint8_t codiceFallito, double& Coeff, uint8_t& Esito)
{
    Coeff = std::fabs(Res / Az);
    Esito = Res >= std::fabs(Az) ? 0 : codiceFallito;
}

// Moment of a compressed rectangle of width b, thickness t at mean stress s0
// with the stress block 0.85·fd: zero (not a magnitude) when s0 exceeds it.
double MomentoBlocco(double s0, double fd85, double b, double t)
{
    if (!(s0 > 0) || !(fd85 > 0))
        return 0.0;
    return std::max(0.0, (1.0 - s0 / fd85) * s0 * b * t * t / 2.0);
}

} // namespace

void CoefficienteRiduzioneMuratura(double t, double e, double lambda, double& Phi, bool& NonCalcolabile)
{
    Phi = 0.0;
    NonCalcolabile = true;
    if (!(t > 0) || !std::isfinite(e) || !std::isfinite(lambda))
        return;
    const double m = 6.0 * e / t;
    if ((confrS(lambda, 20, 2) >= 0 && confrS(m, 1.0, 2) > 0) || (confrS(lambda, 15, 2) >= 0 && confrS(m, 1.5, 2) > 0) ||
        confrS(lambda, 20, 2) > 0 || confrS(m, 2.0, 2) > 0 || lambda < 0 || m < 0)
        return;
    // NTC 2018 Tab. 4.5.III (and D.M. 2008 Tab. 4.5.III): rows m = 6e/t,
    // columns lambda; 100 marks the cells the table leaves empty.
    static const vantor::TMatSingle Tab = {
        {0.0f, 0.0f, 5.0f, 10.0f, 15.0f, 20.0f},    {0.0f, 1.00f, 0.97f, 0.86f, 0.69f, 0.53f},
        {0.5f, 0.74f, 0.71f, 0.61f, 0.48f, 0.36f},  {1.0f, 0.59f, 0.55f, 0.45f, 0.32f, 0.23f},
        {1.5f, 0.44f, 0.39f, 0.27f, 0.17f, 100.0f}, {2.0f, 0.33f, 0.27f, 0.16f, 100.0f, 100.0f}};
    const double v = vantor::Matematica::ValTabellato(Tab, m, lambda);
    // Between a value and a missing entry (100) the table has no value.
    if (!(v <= 1.0))
        return;
    Phi = v;
    NonCalcolabile = false;
}

void VerificaPressoflessioneMaschioMuratura(double k, double M, double N, double fd, double t, double l,
                                            double& Mu, double& Coeff, uint8_t& Esito)
{
    const double s0 = (l * t != 0) ? -N / (l * t) : 0.0;
    if (s0 > 0) {
        Mu = MomentoBlocco(s0, k * fd, t, l);
        if (M != 0)
            RapportoMuratura(Mu, M, 1, Coeff, Esito);
        else {
            Coeff = Sentinella;
            Esito = 2;
        }
    } else {
        Mu = 0;
        Coeff = 0;
        Esito = 16;
    }
}

void VerificaSnellezzaMuratura(bool Vincolo, double a, double t, double h, double& rho, double& lambda,
                               uint8_t& Esito)
{
    rho = 1.0;
    if (Vincolo && a > 0) {
        const double r = h / a;
        if (r <= 0.5)
            rho = 1.0;
        else if (r <= 1.0)
            rho = 1.5 - r;
        else
            rho = 1.0 / (1.0 + r * r);
    }
    if (t != 0) {
        lambda = rho * h / t;
        Esito = lambda <= 20 ? 0 : 8;
    } else {
        lambda = 0;
        Esito = 8;
    }
}

void VerificaPressoflessioneCarichiVerticaliMuratura(int Metodo, double GammaPrimo, double fk, double GammaM,
                                                     double M1, double M2, double N, double lambda,
                                                     double d2, double d1, double& Phi1, double& Phi2,
                                                     double& Valore, double& Ammissibile, uint8_t& Esito)
{
    Phi1 = Phi2 = Valore = Ammissibile = 0.0;
    Esito = 1;
    if (d1 == 0 || d2 == 0)
        return;
    if (N == 0) {
        Esito = 2;
        return;
    }
    if (N > 0) {
        Esito = 4;
        return;
    }
    const double e1 = std::fabs(M1 / N), e2 = std::fabs(M2 / N), m1 = 6 * e1 / d1;
    bool nc1, nc2;
    CoefficienteRiduzioneMuratura(d1, e1, lambda, Phi1, nc1);
    CoefficienteRiduzioneMuratura(d2, e2, lambda, Phi2, nc2);
    if (Metodo == 1) {
        Ammissibile = GammaM != 0 ? fk / GammaM : 0.0;
        if (M1 != 0) {
            if (m1 > 1.3) {
                Esito = 3;
                return;
            }
            if (nc1 || nc2) {
                Esito = 9;
                return;
            }
            Valore = N / (d1 * d2 * Phi1 * Phi2);
        } else {
            if (nc2) {
                Esito = 9;
                return;
            }
            Valore = N / (d1 * d2 * Phi2);
        }
        Esito = std::fabs(Valore) <= Ammissibile ? 0 : 1;
    } else if (Metodo == 2) {
        // NRd = Phi A fd (NTC 2018 §4.5.6.2) with the design strength the
        // record prints beside the ratio: the resistance was once taken at
        // fk / 3 whatever the material's factor, two thirds of the design
        // value with gammaM = 2.
        Ammissibile = GammaPrimo != 0 ? fk / GammaPrimo : (GammaM != 0 ? fk / GammaM : 0.0);
        if (M1 != 0) {
            if (m1 > 2) {
                Esito = 3;
                return;
            }
            // Outside the reduction-factor table there is no resistance to
            // compare: the pier gets its own code, not a bare failure.
            if (nc1 || nc2) {
                Esito = 9;
                return;
            }
            Valore = std::fabs(Ammissibile * d1 * d2 * Phi1 * Phi2 / N);
        } else {
            if (nc2) {
                Esito = 9;
                return;
            }
            Valore = std::fabs(d1 * d2 * Phi2 * Ammissibile / N);
        }
        Esito = Valore < 1 ? 1 : 0;
    }
}

void VerificaSchiacciamentoMuratura(double fd, double b, double M, double N, double lambda, double t, double l,
                                    double& Phi, double& Nr, double& Coeff, uint8_t& Esito)
{
    Phi = Nr = Coeff = 0.0;
    Esito = 1;
    if (l == 0 || t == 0)
        return;
    if (b == 0) {
        Esito = 2;
        return;
    }
    if (N >= 0) {
        Esito = 4;
        return;
    }
    bool nc;
    CoefficienteRiduzioneMuratura(t, std::fabs(M / N), lambda, Phi, nc);
    Nr = t * l * Phi * fd;
    if (!nc)
        Coeff = std::fabs(Nr / N);
    Esito = Coeff < 1 ? 3 : 0;
}

void VerificaTaglioScorrimentoMuratura(double GammaM, double fvk0, double V, double N, double M, double l,
                                       double t, double& Frazione, double& Vr, double& Coeff, uint8_t& Esito)
{
    if (N >= 0) {
        Esito = 18;
        return;
    }
    const double e = std::fabs(M / N);
    double sn;
    if (e > l / 6) {
        // NTC 2018 §7.8.2.2.2: l' is the compressed length of the section
        // that takes no tension; with linear stresses the resultant lies at
        // l'/3 from the compressed edge, so l' = 3 (l/2 - e) for every e
        // beyond the kern (not l - 2e, the length of a uniform stress block,
        // a third shorter).
        const double lc = std::max(0.0, 3 * (l / 2 - e));
        Frazione = l != 0 ? lc / l : 0.0;
        sn = confrS(Frazione, 0, 1) != 0 ? std::fabs(N) / (t * lc) : 0.0;
    } else {
        Frazione = 1.0;
        sn = std::fabs(N) / (l * t);
    }
    Vr = GammaM != 0 ? l * t * Frazione * (fvk0 + 0.4 * sn) / GammaM : 0.0;
    if (!std::isfinite(Vr))
        Vr = 0.0;
    if (V == 0) {
        Coeff = Sentinella;
        Esito = 6;
    } else if (Vr != 0) {
        RapportoMuratura(Vr, V, 5, Coeff, Esito);
    } else {
        Coeff = 0;
        Esito = 19;
    }
}

double CoefficienteSnellezzaTaglioDiagonale(double h, double l)
{
    // b = h / l, not below 1 nor above 1.5 (Circolare 2019 C8.7.1.3.1.1); a
    // ratio that is not a number takes the bound that resists less.
    const double r = h / l;
    return std::isfinite(r) ? std::clamp(r, 1.0, 1.5) : 1.5;
}

void VerificaTaglioFessurazioneDiagonaleMuratura(double ftd, double V, double N, double t, double l, double h,
                                                 double& Vt, double& Coeff, uint8_t& Esito)
{
    const double s0 = (N <= 0 && l * t > 0) ? std::fabs(N) / (l * t) : 0.0;
    // Circolare 2019 C8.7.1.3.1.1, eq. (C8.7.1.16): Vt = l t (ftd / b)
    // sqrt(1 + s0 / ftd). A tensile strength that is not positive resists
    // nothing.
    const double b = CoefficienteSnellezzaTaglioDiagonale(h, l);
    Vt = ftd > 0 ? l * t * ftd / b * std::sqrt(1 + s0 / ftd) : 0.0;
    if (V != 0)
        RapportoMuratura(Vt, V, 9, Coeff, Esito);
    else {
        Coeff = Sentinella;
        Esito = 6;
    }
}

void MomentoResistenteFuoriPianoSezioneMuratura(double M, double N, double GammaM, double fk, double t, double l,
                                                double& Mu, double& Coeff, uint8_t& Esito)
{
    const double s0 = (l * t != 0) ? -N / (l * t) : 0.0;
    Mu = GammaM != 0 ? MomentoBlocco(s0, 0.85 * fk / GammaM, l, t) : 0.0;
    if (M != 0)
        RapportoMuratura(Mu, M, 7, Coeff, Esito);
    else {
        Coeff = Sentinella;
        Esito = 0;
    }
}

void MomentoResistenteFuoriPianoMuratura(double M, double N, double GammaM, double fk, double y, double t,
                                         double l, double& Mu, double& Coeff, uint8_t& Esito)
{
    const double fd85 = GammaM != 0 ? 0.85 * fk / GammaM : 0.0;
    const double a = (fd85 > 0 && l > 0) ? std::min(std::fabs(N) / (fd85 * l), y) : y;
    // A stress block deeper than the wall leaves no lever arm.
    Mu = std::max(0.0, std::fabs(N) * (t - a) / 2);
    if (M != 0)
        RapportoMuratura(Mu, M, 7, Coeff, Esito);
    else {
        Coeff = Sentinella;
        Esito = 0;
    }
}

void AzioneSismicaFuoriPianoMuratura(const TDatiFuoriPianoSismica& d, bool Incastri, double& M1, double& M2,
                                     double& Fa, double& Ta)
{
    const double gam = d.Gamma / 1000000.0;
    const double W = d.l * d.hw * d.t * gam;
    const double D = d.E * d.t * d.t * d.t / (12 * (1 - d.Nu * d.Nu));
    const double w0 = (d.t * gam > 0) ? std::sqrt(D * g / (d.t * gam)) : 0.0;
    Ta = 0.0;
    if (!d.Flag2) {
        if (w0 > 0)
            Ta = 2 * std::numbers::pi * d.l * d.l * d.hw * d.hw / (w0 * (d.hw * d.hw + d.l * d.l));
    } else if (!d.Flag1 || d.N >= 0) {
        if (w0 > 0)
            Ta = 2 * std::numbers::pi * d.hw * d.hw / w0;
    } else {
        const double I = d.t * d.t * d.t * d.l / 12;
        const double Ncr = I * d.E * std::numbers::pi * std::numbers::pi / (d.hw * d.hw);
        const double k = (I * d.E * std::pow(std::numbers::pi, 4)) / (d.t * d.l * std::pow(d.hw, 4) * gam) * g *
                         (1 - (-d.N) / Ncr);
        // Beyond the buckling load the strip has no period: it is taken as 0.
        Ta = k > 0 ? 2 * std::numbers::pi / std::sqrt(k) : 0.0;
    }
    if (!std::isfinite(Ta))
        Ta = 0.0;
    const double agg = d.ag / g;
    double Sa = agg;
    // NTC 2008 §7.2.3: Sa = α S [3 (1 + Z/H) / (1 + (1 − Ta/T1)²) − 0.5],
    // not less than α S (the 0.5 taken off α S once, not three times).
    if (d.H > 0 && d.T1 > 0) {
        const double r = 1 - Ta / d.T1;
        Sa = std::max(agg, agg * (3 * (d.Z / d.H + 1) / (1 + r * r) - 0.5));
    }
    Fa = W * Sa * d.f / 3;
    if (Incastri) {
        if (d.Flag3) {
            M1 = d.hw * Fa / 48;
            M2 = d.hw * Fa * 5 / 48;
        } else {
            M1 = d.hw * Fa / 32;
            M2 = d.hw * Fa * 7 / 32;
        }
    } else {
        M1 = 0;
        M2 = d.hw * Fa * (d.Flag3 ? 0.125 : 0.25);
    }
}

void VerificaFuoriPianoSismicaMuratura(const TDatiFuoriPianoSismica& d, bool IncastriPrima, double GammaM,
                                       double fk, uint8_t& Esito, double& Coeff, double& M1Incastri,
                                       double& M2Incastri, double& M2Appoggi, double& Mu, double& Fa,
                                       double& Ta)
{
    Esito = 0;
    Coeff = M1Incastri = M2Incastri = M2Appoggi = Mu = Fa = Ta = 0.0;
    double M1;
    if (IncastriPrima) {
        AzioneSismicaFuoriPianoMuratura(d, true, M1Incastri, M2Incastri, Fa, Ta);
        double c1;
        uint8_t e1;
        MomentoResistenteFuoriPianoSezioneMuratura(M1Incastri, d.N, GammaM, fk, d.t, d.l, Mu, c1, e1);
        if (e1 == 7) {
            AzioneSismicaFuoriPianoMuratura(d, false, M1, M2Appoggi, Fa, Ta);
            MomentoResistenteFuoriPianoSezioneMuratura(M2Appoggi, d.N, GammaM, fk, d.t, d.l, Mu, Coeff, Esito);
        } else {
            double c2;
            MomentoResistenteFuoriPianoSezioneMuratura(M2Incastri, d.N, GammaM, fk, d.t, d.l, Mu, c2, Esito);
            Coeff = std::min(c1, c2);
        }
    } else {
        AzioneSismicaFuoriPianoMuratura(d, false, M1, M2Appoggi, Fa, Ta);
        MomentoResistenteFuoriPianoSezioneMuratura(M2Appoggi, d.N, GammaM, fk, d.t, d.l, Mu, Coeff, Esito);
    }
}

void ArmaturaMinimaMuraturaArmata(int FiMin, int FiMax, int nb, double c, double t, double l, uint8_t& Esito,
                                  double& Passo, int& NumStrati, int& Diametro, double& PassoMax,
                                  double& AreaMax, double& AreaMin)
{
    Esito = 0;
    if (FiMax < FiMin) {
        Esito = 14;
        return;
    }
    AreaMin = 0.0005 * t * l;
    AreaMax = 0.005 * t * l;
    PassoMax = 60;
    if (!(c > 0) || !(c <= 60)) {
        // A spacing module outside (0, 60] leaves no spacing to lay out.
        Passo = 0;
        NumStrati = 0;
        Diametro = 0;
        Esito = 15;
        return;
    }
    Passo = c * std::trunc(60 / c);
    NumStrati = static_cast<int>(std::trunc(l / Passo));
    if (l - NumStrati * Passo >= c)
        ++NumStrati;
    for (int fi = FiMin; fi <= FiMax; fi += 2) {
        const double A = NumStrati * nb * AreaFerro(fi);
        if (confrS(A, AreaMin, 2) >= 0) {
            Diametro = fi;
            return;
        }
    }
    Diametro = 0;
    NumStrati = 0;
    Passo = 0;
    Esito = 15;
}

namespace {

int Strati(double hw, double s, double c)
{
    if (!(s > 0))
        return 0;
    int n = static_cast<int>(std::trunc(hw / s));
    if (hw - n * s >= c)
        ++n;
    return n;
}

// One growth step of the shear bars: diameter, then bars per layer, then a
// closer spacing. Returns false (code 11) when nothing can grow.
bool CresciArmatura(int& Fi, int& nb, int FiMax, int nbMax, int& k, double& s, double c, uint8_t& Esito)
{
    if (nb >= nbMax && Fi >= FiMax) {
        if (k <= 1) {
            Esito = 11;
            return false;
        }
        --k;
        s = c * k;
        return true;
    }
    if (Fi < FiMax) {
        Fi += 2;
    } else {
        ++nb;
        if (nb > nbMax) {
            Esito = 11;
            return false;
        }
        Fi = static_cast<int>(std::trunc(std::sqrt(double(nb - 1) / nb) * Fi));
        if (Fi % 2)
            ++Fi;
    }
    return true;
}

} // namespace

void ProgettaArmaturaTaglioMuraturaArmata(int& Fi, double& s, int& nb, int FiMax, int nbMax, int& NumStrati,
                                          double Amax, double fyd, double GammaM, double fk, double fvkLim,
                                          double fvk0, double V, double N, double c, double hw, double t,
                                          double l, uint8_t& Esito, double& Coeff, double& Vres, double& fvk)
{
    Esito = 0;
    const double s0 = (N <= 0 && l > 0 && t > 0) ? std::fabs(N) / (t * l) : 0.0;
    fvk = std::min(fvkLim, fvk0 + 0.4 * s0);
    if (V == 0) {
        Coeff = Sentinella;
        Esito = 12;
        return;
    }
    const double Vmax = GammaM != 0 ? 0.3 * (fk / GammaM) * t * l : 0.0;
    if (Vmax < std::fabs(V)) {
        Vres = Vmax;
        Coeff = std::fabs(Vmax / V);
        Esito = 10;
        return;
    }
    const double Vm = t * l * fvk / GammaM;
    auto Vs = [&] { return s > 0 ? fyd * 0.6 * l * nb * AreaFerro(Fi) / s : 0.0; };
    double vs = Vs();
    const double delta = std::fabs(V) - Vm;
    if (delta >= 0 && c > 0) {
        int k = static_cast<int>(std::trunc(s / c));
        for (int it = 0; it < MaxPassiProgetto && confrS(vs, delta, 2) < 0; ++it) {
            if (nb * AreaFerro(Fi) * NumStrati > Amax) {
                Esito = 13;
                return;
            }
            if (!CresciArmatura(Fi, nb, FiMax, nbMax, k, s, c, Esito))
                break;
            NumStrati = Strati(hw, s, c);
            vs = Vs();
        }
    }
    Vres = Vm + vs;
    Coeff = std::fabs((Vm + vs) / V);
}

void ProgettaArmaturaTaglioSoloAcciaioMuratura(int nbMax, int FiMax, int& Fi, uint8_t& Esito, double& Coeff,
                                               double& SigmaS, double& Tau, double& fvd, int& NumStrati, int& nb,
                                               double& Passo, double Amax, double e, double fyd, double GammaM,
                                               double fvkLim, double fvk0, double V, double N, double c,
                                               double t, double l, double hw)
{
    Esito = 0;
    SigmaS = 0;
    Coeff = 0;
    const double fvk = std::min(fvkLim, fvk0 + 0.4 * std::max((l * t > 0) ? -N / (l * t) : 0.0, 0.0));
    fvd = GammaM != 0 ? fvk / GammaM : 0.0;
    Tau = (l * t > 0) ? V / (0.9 * l * t) : 0.0;
    if (confrS(Tau, fvd, 2) < 0) {
        Coeff = Tau != 0 ? fvd / Tau : Sentinella;
        return;
    }
    nb = 1;
    int k = e > 0 ? static_cast<int>(std::trunc(hw / e)) : 0;
    auto sigma = [&] {
        const double den = 0.9 * l * k * nb * std::numbers::pi * double(Fi) * Fi;
        return den > 0 ? hw * 4 * V / den : 1e300;
    };
    SigmaS = sigma();
    for (int it = 0; it < MaxPassiProgetto && confrS(SigmaS, fyd, 2) > 0; ++it) {
        if (nb * AreaFerro(Fi) * NumStrati > Amax) {
            Esito = 13;
            return;
        }
        if (!CresciArmatura(Fi, nb, FiMax, nbMax, k, Passo, c, Esito))
            break;
        SigmaS = sigma();
        NumStrati = Strati(hw, Passo, c);
    }
    Coeff = SigmaS > 0 ? fyd / SigmaS : 0.0;
}

void TestoEsitoMuratura3274(uint8_t Codice, std::string& Testo)
{
    static const char* const T[] = {
        "Verifica superata.",
        "La verifica a pressoflessione non è soddisfatta.",
        "Momento agente nullo.",
        "Verifica a schiacciamento non soddisfatta.",
        "Verifica a schiacciamento non effettuata in quanto il pannello non è sollecitato da nessun sforzo assiale.",
        "La verifica a taglio non è soddisfatta.",
        "Verifica riuscita in quanto il taglio agente è nullo.",
        "Verifica a pressoflessione fuori piano non soddisfatta.",
        "Verifica a pressoflessione fuori piano non effettuata in quanto il momento agente è nullo.",
        "Verifica a taglio diagonale non soddisfatta.",
        "Verifica a taglio non riuscita. Resistenza del materiale muratura insufficiente.",
        "Verifica a taglio non riuscita. Armatura utilizzata non sufficiente.",
        "Taglio agente nullo (taglio MA)",
        "Armature a taglio superiori al valore massimo consentito dall'Ord. 3274.",
        "Il diametro minimo è maggiore al diametro massimo.",
        "Il diametro massimo introdotto non consente di raggiungere il valore minimo di normativa.",
        "Il pannello è soggetto a trazione. Verifica a pressoflessione non soddisfatta.",
        "Parete non equilibrata, il centro di pressione è esterno all'ingombro della parete!",
        "Parete sottoposta a trazione!",
        "Eccessiva parzializzazione della parete!",
    };
    if (Codice < std::size(T))
        Testo = T[Codice];
}

void TestoEsitoMuratura87(uint8_t Codice, std::string& Testo)
{
    static const char* const T[] = {
        "Verifica superata.",
        "Verifica a pressoflessione non riuscita.",
        "Verifica a pressoflessione non eseguibile (Sforzo Normale nullo).",
        "Verifica a pressoflessione non soddisfatta (Eccentricità eccessiva - 6eb/B > valore limite).",
        "Verifica a pressoflessione non soddisfatta (Pannello soggetto a trazione).",
        "Verifica a taglio non soddisfatta.",
        "Verifica a taglio non eseguibile (Taglio agente nullo).",
        "Verifica dell'eccentricità non soddisfatta (e/t > 0.33).",
        "Verifica della snellezza non superata (h0/t > 20).",
        "Verifica a pressoflessione non soddisfatta (Coefficiente phi non calcolabile).",
    };
    if (Codice < std::size(T))
        Testo = T[Codice];
}

void TestoEsitoMuraturaNTC(uint8_t Codice, std::string& Testo)
{
    switch (Codice) {
    case 0: Testo = "Verifica superata."; break;
    case 1: Testo = "La verifica a pressoflessione non è soddisfatta."; break;
    case 2: Testo = "Momento agente nullo."; break;
    case 3: Testo = "Verifica a pressofl. per carichi laterali non soddisfatta."; break;
    case 4: Testo = "Verifica a pressofl. per carichi laterali non effettuata. Sforzo normale nullo o di trazione."; break;
    case 5: Testo = "La verifica a taglio non è soddisfatta."; break;
    case 6: Testo = "Verifica riuscita in quanto il taglio agente è nullo."; break;
    case 16: Testo = "Il pannello è soggetto a trazione. Verifica a pressoflessione non soddisfatta."; break;
    case 18: Testo = "Parete sottoposta a trazione!"; break;
    default: break;
    }
}

} // namespace checks
