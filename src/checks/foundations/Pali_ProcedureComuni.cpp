// Piles: stresses along the pile, Winkler solution and lateral capacity.
#include "checks/foundations/Pali_ProcedureComuni.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace checks {

void TensioniVerticaliAProfondita(int n, const TMatStratigrafia& t, bool falda, double z, double b, double zw,
                                  double& sv, double& svEff, double& u)
{
    svEff = 0;
    double cima = 0;
    for (int i = 1; i <= n; ++i) {
        const double sp = t[i][2];
        double fondo = cima + sp;
        if (cima >= z)
            break;
        if (fondo > z)
            fondo = z;
        const double g = t[i][5], gs = t[i][8];
        if (!falda || zw > fondo)
            svEff += g * (fondo - cima);
        else if (zw >= cima)
            svEff += g * (zw - cima) + gs * (fondo - zw);
        else
            svEff += gs * (fondo - cima);
        cima += sp;
    }
    u = (falda && zw < b && z > zw) ? 1000.0 / 1e6 * (z - zw) : 0.0;
    sv = svEff + u;
}

void CalcolaLunghezzaCriticaPalo(double& Lcritica, bool& PaloFlessibile, double Gt, double nu, double Ecls, double D,
                                 double L)
{
    Lcritica = D * std::pow(Ecls / ((1 + 0.75 * nu) * Gt), 2.0 / 7.0);
    PaloFlessibile = Lcritica <= L;   // false when Lc is not a number
}

void SollecitazioniPaloWinkler(bool bloccata, int ns, Tvett& sezioni, double Ecls, double D, double L, double N0,
                               double H, double M0, double Kh, Tvett& N, Tvett& M, Tvett& T, Tvett& rot, Tvett& y,
                               double& lambda)
{
    for (Tvett* v : {&sezioni, &N, &M, &T, &rot, &y})
        *v = Tvett{};
    const double J = std::numbers::pi * std::pow(D, 4) / 64;
    lambda = std::pow(4 * Ecls * J / (Kh * D), 0.25);
    const double passo = std::trunc(L / ns);
    const double kdl = Kh * D * lambda;
    for (int k = 1; k <= ns + 1; ++k) {
        const double z = (k - 1) * passo;
        const double b = z / lambda, ex = std::exp(-b);
        const double A = ex * (std::cos(b) + std::sin(b)), B = ex * std::sin(b), C = ex * std::cos(b),
                     E = ex * (std::cos(b) - std::sin(b));
        sezioni[k] = static_cast<float>(z);
        // Hetényi's semi-infinite beam: M = H·λ·B + M0·A, T = dM/dz, the
        // rotation dy/dz. A held head takes its fixing moment M0 = −H·λ/2
        // from the caller; its displacement is the closed form of the held
        // head, which holds that moment.
        if (bloccata) {
            y[k] = static_cast<float>(H * A / kdl);
            rot[k] = static_cast<float>(-2 * H * B / (kdl * lambda));
        } else {
            y[k] = static_cast<float>((2 * H * C + 2 * M0 / lambda * E) / kdl);
            rot[k] = static_cast<float>(-(2 * H * A + 4 * M0 / lambda * C) / (kdl * lambda));
        }
        N[k] = static_cast<float>(N0 + std::numbers::pi * z * D * D / 4 * 0.0025);
        M[k] = static_cast<float>(H * lambda * B + M0 * A);
        T[k] = static_cast<float>(H * E - (2 * M0 / lambda) * B);
    }
    int kmax = 1;
    for (int k = 2; k <= ns; ++k)
        if (std::fabs(M[k]) > std::fabs(M[kmax]))
            kmax = k;
    const double c = bloccata ? 0.5 : 0.322;
    const double m = M[kmax];
    const double segno = m > 0 ? 1.0 : m < 0 ? -1.0 : 0.0;
    M[kmax] = static_cast<float>(segno * std::max(std::fabs(M0 + c * H * lambda), std::fabs(m)));
}

double BromsIncoerente(double p, double L, double My, bool testaBloccata, double e)
{
    // Reaction p·z per unit length; the shaft hinge forms where the shear
    // vanishes, at f with Hu = p·f²/2, where the moment is Hu·(e + 2f/3). The
    // load acts e above the ground (a restrained head is held there), so the
    // lever arms grow by e and the capacity falls: Broms (1964b).
    const double m = std::max(My, 0.0), h = std::max(e, 0.0);
    if (!(L > 0) || !(p > 0))
        return 0.0;
    // Hu·(h + (2/3)·√(2·Hu/p)) = M, in s = √Hu: (2/3)·√(2/p)·s³ + h·s² = M.
    // The root with h = 0 lies above the root sought and the function is
    // convex for s > 0, so Newton from there comes down onto it.
    auto cerniera = [&](double M) {
        const double k = 2.0 / 3.0 * std::sqrt(2 / p);
        double s = std::cbrt(M / k);
        for (int i = 0; i < 100 && s > 0; ++i) {
            const double f = k * s * s * s + h * s * s - M, df = 3 * k * s * s + 2 * h * s;
            const double passo = f / df;
            s -= passo;
            if (std::fabs(passo) <= 1e-14 * s)
                break;
        }
        return s * s;
    };
    if (testaBloccata) {
        const double corto = p * L * L / 2;                      // translation
        const double intermedio = (p * L * L * L / 6 + m) / (h + L);  // head hinge, rotation about the tip
        const double lungo = cerniera(2 * m);                    // hinges at the head and in the shaft
        return std::min({corto, intermedio, lungo});
    }
    const double corto = p * L * L * L / (6 * (h + L));          // rotation about the tip
    const double lungo = cerniera(m);
    return std::min(corto, lungo);
}

double BromsCoesivo(double cu, double D, double L, double My, bool testaBloccata, double e)
{
    // No reaction down to 1.5·D, then 9·cu·D; f = Hu/(9·cu·D) below 1.5·D the
    // shear vanishes, where the moment is Hu·(e + 1.5·D + f/2), and the
    // g = L − 1.5·D − f below balance 2.25·cu·D·g² (Broms 1964a). The load
    // acts e above the ground; a restrained head is held at that height.
    const double a = 9 * cu * D, Lp = L - 1.5 * D, m = std::max(My, 0.0), h = std::max(e, 0.0);
    if (!(Lp > 0) || !(a > 0))
        return 0.0;
    const double b = 2 * h + 3 * D + Lp, c = h + 1.5 * D;
    if (testaBloccata) {
        const double corto = a * Lp;
        // Hu·(e + 1.5·D + f/2) = My + 2.25·cu·D·g²
        const double intermedio = a * (-b + std::sqrt(b * b + Lp * Lp + 4 * m / a));
        // Hu·(e + 1.5·D + f/2) = 2·My
        const double lungo = a * (-c + std::sqrt(c * c + 4 * m / a));
        return std::min({corto, intermedio, lungo});
    }
    // Hu·(e + 1.5·D + f/2) = 2.25·cu·D·g²
    const double corto = a * (-b + std::sqrt(b * b + Lp * Lp));
    // Hu·(e + 1.5·D + f/2) = My
    const double lungo = a * (-c + std::sqrt(c * c + 2 * m / a));
    return std::min(corto, lungo);
}

int StratiDallaTestaPalo(int numStrati, const TMatStratigrafia& t, double testa, TMatStratigrafia& sotto)
{
    sotto = TMatStratigrafia{};
    const int n = std::clamp(numStrati, 0, 15);
    const double v = std::max(testa, 0.0);
    double cima = 0;
    int m = 0;
    for (int i = 1; i <= n; ++i) {
        const double sp = t[i][2];
        const double fondo = cima + sp;
        if (fondo > v) {
            ++m;
            sotto[m] = t[i];
            sotto[m][2] = static_cast<float>(fondo - std::max(cima, v));
        }
        cima = fondo;
    }
    return m;
}

double AgZonaSismicaPali(int zona, bool tensioniAmmissibili)
{
    switch (zona) {
    case 1: return 0.35;
    case 2: return 0.25;
    case 3: return 0.15;
    case 4: return tensioniAmmissibili ? 0.0 : 0.05;
    default: return 0.0;
    }
}

double CoeffSuoloPali(int categoria, bool tensioniAmmissibili)
{
    if (tensioniAmmissibili)
        return 1.0;
    switch (categoria) {
    case 2:
    case 3:
    case 5: return 1.25;
    case 4:
    case 6: return 1.35;
    default: return 1.0;
    }
}

double FattoreTrasversalePalo(vantor::TNormativa normativa, int tipoPalo)
{
    // NTC 2018 Tab. 6.4.VI has one γT, 1.3 (R3), for every kind of pile: a
    // driven pile takes it as a bored one does.
    if (normativa == vantor::TNormativa::DM2018)
        return 1.3;
    const double gammaBored =
        (normativa == vantor::TNormativa::Eurocodici || normativa == vantor::TNormativa::DM2008) ? 1.7 : 1.3;
    return tipoPalo == 0 ? gammaBored : std::max(1.35, gammaBored);
}

double FattoreTrasversalePaloInsieme(vantor::TNormativa normativa, int tipoPalo, int insieme)
{
    // NTC 2008 Tab. 6.4.VI: R1 1.0, R2 1.6, R3 1.3 for every kind of pile
    // (the R3 value of NTC 2018's table).
    if (normativa == vantor::TNormativa::DM2008)
        return insieme == 1 ? 1.0 : insieme == 2 ? 1.6 : FattoreTrasversalePalo(vantor::TNormativa::DM2018, tipoPalo);
    return FattoreTrasversalePalo(normativa, tipoPalo);
}

void CalcolaCaricoLimiteTrasversalePalo(vantor::TNormativa normativa, int tipoPalo, int n1, int n2, const Tvett& Hx1,
                                        const Tvett& Hy1, const Tvett& Hx2, const Tvett& Hy2, double Gt, double nu,
                                        bool testaBloccata, double S, double ag, double D, double L, double Ecls,
                                        double My, int numStrati, const TMatStratigrafia& t, TRisCaricoTrasversale& ris,
                                        const TMomentiTestaPalo* momenti, double gammaTDato)
{
    double Lcritica = 0;
    bool flessibile = false;
    CalcolaLunghezzaCriticaPalo(Lcritica, flessibile, Gt, nu, Ecls, D, L);
    constexpr double Rad = std::numbers::pi / 180;

    // 1. Layers down to the tip.
    struct TUsato {
        double h, fi, c, cu;
    };
    std::vector<TUsato> usati;
    double cum = 0;
    bool raggiunta = false;
    for (int i = 1; i <= numStrati; ++i) {
        const double sp = t[i][2];
        if (cum + sp >= L) {
            usati.push_back({L - cum, t[i][4], t[i][3], t[i][9]});
            raggiunta = true;
            break;
        }
        usati.push_back({sp, t[i][4], t[i][3], t[i][9]});
        cum += sp;
    }
    if (!raggiunta && numStrati >= 1)
        usati.assign(1, {cum, t[1][4], t[1][3], t[1][9]});

    // 2.-4. Passive coefficient with the seismic angle (Mononobe-Okabe form).
    const double kh = S * ag / 2, kv = kh / 2;
    const double th = std::atan(kh / (1 - kv));
    double fm = 0, cm = 0, cum_ = 0;
    for (const auto& u : usati) {
        fm += u.fi * u.h;
        cm += u.c * u.h;
        cum_ += u.cu * u.h;
    }
    fm /= L;
    cm /= L;
    cum_ /= L;
    const double f = fm * Rad, d = 2.0 / 3.0 * f;
    const double arg = std::sin(f + d) * std::sin(f - th) / std::cos(d + th);
    double Kp;
    if (ag <= 0.001 || !(arg > 0))
        Kp = (1 + std::sin(f)) / (1 - std::sin(f));  // Rankine where the seismic form has no value
    else
        Kp = std::pow(std::cos(f - th), 2) / (std::cos(th) * std::cos(d + th) * std::pow(1 - std::sqrt(arg), 2));

    // 5.-7. Broms: the short (rigid), intermediate (head hinge only, restrained
    // head) and long (hinge in the shaft) mechanisms; each is an upper bound,
    // so the smallest governs. The short pile alone overstates the capacity
    // of any pile whose section yields first. The capacity depends on the
    // height e of the load above the ground, so each shear gets its own.
    const bool coesivo = cm > 0.1 || cum_ > 0.1;
    double pSabbia = 0;
    if (!coesivo) {
        double sv = 0, svE = 0, u = 0;
        TensioniVerticaliAProfondita(numStrati, t, false, L, L, 0, sv, svE, u);
        // Layered soil: the mean unit weight down to the tip, σ'v(L)/L.
        pSabbia = 3 * Kp * svE / L * D;
    }
    auto broms = [&](double e) {
        return coesivo ? BromsCoesivo(std::max(cm, cum_), D, L, My, testaBloccata, e)
                       : BromsIncoerente(pSabbia, L, My, testaBloccata, e);
    };
    // A free head turns under its moment: the shear H with the moment M acts
    // M/H above the ground, plus the free length. A restrained head's moment
    // is the restraint's own answer to the shear, not a load: the shear acts
    // at the restraint.
    const double altezza = momenti ? std::max(momenti->altezza, 0.0) : 0.0;
    auto eccentricita = [&](double h, double m) {
        return testaBloccata || !momenti ? altezza : altezza + std::fabs(m) / h;
    };

    ris = TRisCaricoTrasversale{};
    const Tvett vuoto{};
    const Tvett& Mx1 = momenti ? momenti->Mx1 : vuoto;
    const Tvett& My1 = momenti ? momenti->My1 : vuoto;
    const Tvett& Mx2 = momenti ? momenti->Mx2 : vuoto;
    const Tvett& My2 = momenti ? momenti->My2 : vuoto;
    if (normativa == vantor::TNormativa::Norm0 || normativa == vantor::TNormativa::Norm1) {
        // The largest components of set 1 together, shear and moment.
        double hx = 0, hy = 0, mx = 0, my = 0;
        for (int k = 1; k <= n1 + 1; ++k) {
            hx = std::max(hx, std::fabs(static_cast<double>(Hx1[k])));
            hy = std::max(hy, std::fabs(static_cast<double>(Hy1[k])));
            mx = std::max(mx, std::fabs(static_cast<double>(Mx1[k])));
            my = std::max(my, std::fabs(static_cast<double>(My1[k])));
        }
        ris.TagliomaxH = std::max({hx, hy, std::hypot(hx, hy)});
        const double Hult = broms(ris.TagliomaxH > 0 ? eccentricita(ris.TagliomaxH, std::hypot(mx, my)) : altezza);
        ris.Hult = Hult;
        ris.CoeffSicHult = ris.TagliomaxH == 0 ? 100 : Hult / ris.TagliomaxH;
        return;
    }
    const double Ah = std::numbers::pi / 2 * D * L;
    // The transverse factor of the codes' tables (D.M. 2008 and NTC 2018
    // Tab. 6.4.VI: up to 1.6 under D.M. 2008, 1.3 under NTC 2018) is the same
    // for every kind of pile: a driven pile never takes less than a bored one
    // (1.35 alone fell short of D.M. 2008's 1.6), nor more under NTC 2018.
    const double gammaT = gammaTDato > 0 ? gammaTDato : FattoreTrasversalePalo(normativa, tipoPalo);
    // SisQTRPalo: before the factor for bored piles, after it for the others.
    auto esporta = [&](double hu) { return 100 * (tipoPalo == 0 ? hu : hu / gammaT) / Ah; };
    const double Hult0 = broms(altezza);
    ris.Hult = Hult0 / gammaT;
    ris.SisQTRPalo = esporta(Hult0);
    if (tipoPalo != 0 && tipoPalo != 1)
        return;
    ris.CoeffSicHult = 1e20;
    auto prova = [&](double h, double m) {
        if (h == 0)
            return;
        const double hu = broms(eccentricita(h, m));
        if (hu / gammaT / h < ris.CoeffSicHult) {
            ris.CoeffSicHult = hu / gammaT / h;
            ris.TagliomaxH = h;
            ris.Hult = hu / gammaT;
            ris.SisQTRPalo = esporta(hu);
        }
    };
    auto scorri = [&](int n, const Tvett& hx, const Tvett& hy, const Tvett& mx, const Tvett& my) {
        for (int k = 1; k <= n + 1; ++k) {
            const double a = std::fabs(static_cast<double>(hx[k])), b = std::fabs(static_cast<double>(hy[k]));
            const double ma = std::fabs(static_cast<double>(my[k])), mb = std::fabs(static_cast<double>(mx[k]));
            prova(a, ma);
            prova(b, mb);
            if (a != 0 && b != 0)
                prova(std::hypot(a, b), std::hypot(ma, mb));
        }
    };
    scorri(n1, Hx1, Hy1, Mx1, My1);
    scorri(n2, Hx2, Hy2, Mx2, My2);
}

} // namespace checks
