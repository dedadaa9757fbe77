// Service checks against hand cracked-section calculations and the closed
// form of a cracked simply supported beam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/sections/UVerificheEsercizio.h"

using namespace checks;

namespace {

constexpr double BE = 300, HE = 500, copE = 30, staffaE = 8, fiE = 20, EsE = 200000, EcE = 31000, fctmE = 2.56;
const double AfiE = std::numbers::pi * fiE * fiE / 4;

vantor2::TMaterCls Calcestruzzo()
{
    vantor2::TMaterCls m;
    m.Ec = EcE * 10;
    m.fctm = fctmE * 10;
    m.fctk005 = 1.79f * 10;
    return m;
}

// n bars at 48 mm from the bottom, spread between 48 and 252 mm.
void Ferri(int n, vantor::TVetPointD& p, TVettS& a, TVettS& d)
{
    for (int i = 0; i < n; ++i) {
        p.push_back({48.0 + 204.0 * i / (n - 1), 48.0});
        a.push_back(static_cast<float>(AfiE));
        d.push_back(static_cast<float>(fiE));
    }
}

// Cracked rectangle with tension bars only: neutral axis and inertia.
void Fessurata(double As, double n, double d, double& x, double& I)
{
    x = (-n * As + std::sqrt(n * As * n * As + 2 * BE * n * As * d)) / BE;
    I = BE * x * x * x / 3 + n * As * (d - x) * (d - x);
}

// The beam of the hand cases: 4 fi20 at 48 mm, M = 150 kN·m, cracked.
struct TTrave4 {
    vantor::TVetPointD p;
    TVettS a, d;
    double n = EsE / EcE, M = 1.5e8, As = 4 * AfiE, x = 0, I = 0;
    TTrave4()
    {
        Ferri(4, p, a, d);
        Fessurata(As, n, HE - 48, x, I);
    }
};

} // namespace

TEST(Esercizio, TensioniControSezioneFessurataManuale)
{
    const TTrave4 t;
    const auto& p = t.p;
    const auto &a = t.a, &d = t.d;
    const double n = t.n, M = t.M, x = t.x, I = t.I;
    double sc, ss, cs;
    uint8_t ver;
    ASSERT_EQ(VerificaTensioniEsercizioSezione('R', 4, p, 0, M, 0, {300, 500, 30}, d, a, n, 15, 360, sc, ss,
                                               cs, ver),
              0);
    EXPECT_NEAR(sc, M * x / I, 1e-3 * M * x / I);
    EXPECT_NEAR(ss, n * M * (HE - 48 - x) / I, 1e-3 * n * M * (HE - 48 - x) / I);
    EXPECT_NEAR(cs, std::min(15 / sc, 360 / ss), 1e-9);
    EXPECT_EQ(ver, (sc <= 15 && ss <= 360) ? 1 : 0);
    // No action: stresses about 0, ratio 100000, passed.
    ASSERT_EQ(VerificaTensioniEsercizioSezione('R', 4, p, 0, 0, 0, {300, 500, 30}, d, a, n, 15, 360, sc, ss,
                                               cs, ver),
              0);
    EXPECT_EQ(cs, 100000.0);
    EXPECT_EQ(ver, 1);
    // A limit of 0 with a stress fails with ratio 0.
    VerificaTensioniEsercizioSezione('R', 4, p, 0, M, 0, {300, 500, 30}, d, a, n, 0, 360, sc, ss, cs, ver);
    EXPECT_EQ(cs, 0.0);
    EXPECT_EQ(ver, 0);
    // A bar list shorter than the count is refused.
    EXPECT_NE(VerificaTensioniEsercizioSezione('R', 5, p, 0, M, 0, {300, 500, 30}, d, a, n, 15, 360, sc, ss,
                                               cs, ver),
              0);
}

TEST(Esercizio, AperturaFessureControCalcoloManuale)
{
    const TTrave4 t;
    const auto& p = t.p;
    const auto &a = t.a, &d = t.d;
    const double n = t.n, M = t.M, As = t.As, x = t.x, I = t.I;
    const double ss = n * M * (HE - 48 - x) / I;
    // EC2 7.3.4 / Circolare 2019 C4.1.2.2.4: bars spaced 68 < 5 (c + φ/2) =
    // 240; band min(2.5 (h - d), (h - x)/3, h/2) deep; αe = Es/Ecm; k3 on the
    // clear cover c of the bars; the D.M. width is εsm·sr,max as EC2's.
    const double hcef = std::min({2.5 * 48, (HE - x) / 3, HE / 2});
    const double Aeff = BE * hcef;
    const double rho = As / Aeff, ae = EsE / EcE;
    const double eps = std::max((ss - 0.4 * fctmE * (1 + ae * rho) / rho) / EsE, 0.6 * ss / EsE);
    const double c1 = copE + staffaE;
    struct TCaso {
        uint8_t norma;
        double atteso;
    } casi[] = {
        {3, eps * (3.4 * c1 + 0.4 * 0.425 * fiE / rho)},
        {6, eps * (3.4 * c1 + 0.17 * fiE / rho)},
        {5, eps * (3.4 * c1 + 0.17 * fiE / rho)},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(int(c.norma));
        double w;
        float cs;
        uint8_t ver;
        ASSERT_EQ(VerificaFessurazioneSezione({300, 500, 30}, d, static_cast<vantor::TNormativa>(c.norma), 0, 0, 'R', 0, 3.4, 0.425, staffaE, EsE,
                                              0.5, 0, M, 0, 0.3, Calcestruzzo(), 4, p, a, w, cs, ver),
                  0);
        EXPECT_NEAR(w, c.atteso, 0.005 * c.atteso);
        EXPECT_NEAR(cs, 0.3 / w, 1e-5);
        EXPECT_EQ(ver, w <= 0.3 ? 1 : 0);
    }
    // A code without a rule leaves the width at 0.
    double w;
    float cs;
    uint8_t ver;
    VerificaFessurazioneSezione({300, 500, 30}, d, vantor::TNormativa::Norm4, 0, 0, 'R', 0, 3.4, 0.425, staffaE, EsE, 0.5, 0, M, 0, 0.3,
                                Calcestruzzo(), 4, p, a, w, cs, ver);
    EXPECT_EQ(w, 0.0);
    EXPECT_EQ(cs, 100000.0f);
    // Below the cracking stress there is no crack.
    VerificaFessurazioneSezione({300, 500, 30}, d, vantor::TNormativa::Eurocodici, 0, 0, 'R', 0, 3.4, 0.425, staffaE, EsE, 0.5, 0, 1e6, 0,
                                0.3, Calcestruzzo(), 4, p, a, w, cs, ver);
    EXPECT_EQ(w, 0.0);
    EXPECT_EQ(ver, 1);
}

// Bars more than 5 (c + φ/2) = 240 apart (EC2 (7.14)): sr,max = 1.3 (h - x),
// ρeff over the squares of half side 1.25·a' = 60 round the two bars, cut by
// the bottom and the sides. 600 x 500, 2 φ20 504 apart, M = 80 kN·m
// (riferimenti/fessure.py, case B): w = 0.70377 mm. Bars 204 apart in the 300 wide
// beam are not widely spaced (the old three-cover rule said they were).
TEST(Esercizio, FerriDistanziatiUsanoIQuadratiEPasso13hx)
{
    vantor::TVetPointD p{{48, 48}, {552, 48}};
    const TVettS a(2, static_cast<float>(AfiE)), d(2, static_cast<float>(fiE));
    double w;
    float cs;
    uint8_t ver;
    ASSERT_EQ(VerificaFessurazioneSezione({600, 500, 30}, d, vantor::TNormativa::DM2018, 0, 0, 'R', 0, 3.4, 0.425, staffaE, EsE, 0.5, 0, 0.8e8,
                                          0, 0.3, Calcestruzzo(), 2, p, a, w, cs, ver),
              0);
    EXPECT_NEAR(w, 0.70377, 0.005 * 0.70377);

    vantor::TVetPointD p2;
    TVettS a2, d2;
    Ferri(2, p2, a2, d2);
    const double n = EsE / EcE, M = 0.8e8, As = 2 * AfiE;
    double x, I;
    Fessurata(As, n, HE - 48, x, I);
    const double ss = n * M * (HE - 48 - x) / I;
    const double rho = As / (BE * std::min(2.5 * 48, (HE - x) / 3));
    const double eps = std::max((ss - 0.4 * fctmE * (1 + EsE / EcE * rho) / rho) / EsE, 0.6 * ss / EsE);
    const double atteso = eps * (3.4 * (copE + staffaE) + 0.17 * fiE / rho);
    ASSERT_EQ(VerificaFessurazioneSezione({300, 500, 30}, d2, vantor::TNormativa::DM2018, 0, 0, 'R', 0, 3.4, 0.425, staffaE, EsE, 0.5, 0, M,
                                          0, 0.3, Calcestruzzo(), 2, p2, a2, w, cs, ver),
              0);
    EXPECT_NEAR(w, atteso, 0.005 * atteso);
}

// The worked beam of riferimenti/fessure.py (case A): 300 x 500, cover 30 to the φ8
// stirrups, 3 φ16 104 apart, M = 60 kN·m, Ecm = 31000, fctm = 2.56:
// x = 96.33, σs = 235.78, hc,ef = 115, sr,max = 284.77, w = 0.24291 mm by
// EC2 and by the D.M. alike. The old rules gave 0.25173 (EC2) and 0.42795
// (D.M.). The strip of case C (1000 x 200, cover 20, 8 φ12 at 120, M =
// 30 kN·m) has its band cut to (h - x)/3 = 53.46: w = 0.13112 mm (0.23851
// before).
TEST(Esercizio, AperturaFessureEsempioCalcolato)
{
    vantor::TVetPointD p{{46, 46}, {150, 46}, {254, 46}};
    const float a16 = static_cast<float>(std::numbers::pi * 16 * 16 / 4);
    const TVettS a(3, a16), d(3, 16.0f);
    for (uint8_t norma : {3, 5, 6}) {
        SCOPED_TRACE(int(norma));
        double w;
        float cs;
        uint8_t ver;
        ASSERT_EQ(VerificaFessurazioneSezione({300, 500, 30}, d, static_cast<vantor::TNormativa>(norma), 0, 0, 'R', 0, 3.4, 0.425, staffaE, EsE, 0.5,
                                              0, 6e7, 0, 0.3, Calcestruzzo(), 3, p, a, w, cs, ver),
                  0);
        EXPECT_NEAR(w, 0.24291, 0.003 * 0.24291);
    }
    vantor::TVetPointD q;
    for (int i = 0; i < 8; ++i)
        q.push_back({80.0 + 120.0 * i, 26.0});
    const float a12 = static_cast<float>(std::numbers::pi * 12 * 12 / 4);
    const TVettS aq(8, a12), dq(8, 12.0f);
    double w;
    float cs;
    uint8_t ver;
    ASSERT_EQ(VerificaFessurazioneSezioneRettangolare({1000, 200, 20}, dq, vantor::TNormativa::DM2018, 0, 3.4, 0.425, 0, EsE, 0, 3e7, 0, 0.3,
                                                      Calcestruzzo(), 8, q, aq, true, w, cs, ver),
              0);
    EXPECT_NEAR(w, 0.13112, 0.003 * 0.13112);
}

TEST(Esercizio, SezioneFEUnaTGirata)
{
    // T: bw 300, flanges 200 + 200, hf 150, hw 450; bars in the web bottom.
    const TVettS dim = {300, 200, 200, 150, 450, 30};
    vantor::TVetPointD p;
    TVettS a, d;
    Ferri(4, p, a, d);
    double wT, wF;
    float cs;
    uint8_t ver;
    ASSERT_EQ(VerificaFessurazioneSezione(dim, d, vantor::TNormativa::DM2018, 0, 0, 'T', 0, 3.4, 0.425, staffaE, EsE, 0.5, 0, 2e8, 0, 0.3,
                                          Calcestruzzo(), 4, p, a, wT, cs, ver),
              0);
    // The same bars seen in the frame of the "F" (turned about the web's middle).
    vantor::TVetPointD pF;
    for (const auto& q : p)
        pF.push_back({300 - q.X, 600 - q.Y});
    ASSERT_EQ(VerificaFessurazioneSezione(dim, d, vantor::TNormativa::DM2018, 0, 0, 'F', 180, 3.4, 0.425, staffaE, EsE, 0.5, 0, -2e8, 0,
                                          0.3, Calcestruzzo(), 4, pF, a, wF, cs, ver),
              0);
    EXPECT_GT(wT, 0.0);
    EXPECT_NEAR(wF, wT, 1e-6 * wT);
}

TEST(Esercizio, StatoFessuratoAsseNeutroParalleloAlMomento)
{
    vantor::TVetPointD p;
    TVettS a, d;
    Ferri(4, p, a, d);
    TStatoSezione s;
    ASSERT_EQ(SezioneFessurataPoligoni(ModoFessurata, {300, 500, 30}, 'R', p, a, 0, 1e8, 0, 6.45, s), 0);
    EXPECT_NEAR(s.Asse1.Y, s.Asse2.Y, 1e-6);
    // Bars below the axis are in tension.
    for (double sg : s.SigmaFerri)
        EXPECT_LT(sg, 0.0);
    double ang, M;
    DirezioneFlessione(0.0, 5.0, ang, M);
    EXPECT_NEAR(ang, std::numbers::pi, 1e-12);
    DirezioneFlessione(0.0, -5.0, ang, M);
    EXPECT_NEAR(ang, 2 * std::numbers::pi, 1e-12); // reduced only beyond a full turn
    vantor::TVetPointD q = {{10, 20}, {-3, 7}};
    const auto q0 = q;
    PuntiInRiferimentoLocale(q, 5, 6, 0.7);
    PuntiInRiferimentoGlobale(q, 5, 6, 0.7);
    EXPECT_NEAR(q[1].X, q0[1].X, 1e-12);
    EXPECT_NEAR(q[1].Y, q0[1].Y, 1e-12);
}

namespace {

// Midspan deflection of a simply supported beam under q with the
// interpolated curvature (virtual work, closed form).
double FrecciaChiusa(double q, double L, double EI1, double EI2, double Mcr, double beta)
{
    auto intMx = [&](double x) { return q / 2 * (L * x * x * x / 3 - x * x * x * x / 4); };
    const double Mmax = q * L * L / 8;
    if (Mmax <= Mcr)
        return intMx(L / 2) / EI1;
    const double xc = L / 2 - std::sqrt(L * L / 4 - 2 * Mcr / q);
    const double parte1 = intMx(xc) / EI1;
    const double parte2 = (intMx(L / 2) - intMx(xc)) / EI2;
    // ∫ x/M dx = -(2/q) ln(L - x)
    const double intXsuM = -(2 / q) * (std::log(L - L / 2) - std::log(L - xc));
    return parte1 + parte2 + beta * Mcr * Mcr * (1 / EI1 - 1 / EI2) * intXsuM;
}

} // namespace

TEST(Esercizio, FrecciaTraveAppoggiataControFormaChiusa)
{
    const double L = 6000, n = 15;
    TCampataFreccia c;
    c.Luce = L;
    c.NumConci = 400;
    c.Angolo = 180;
    c.Forma = 'R';
    c.Dimensioni = {300, 500, 30};
    // The bars come from the check section in cm.
    quarnet::TSezioneNew sez;
    for (int i = 0; i < 4; ++i)
        sez.Ferri.push_back({4.8f + 20.4f * i / 3, 4.8f, 20, 20.0f});
    c.AssegnaFerri(FerriSezioneServizio(sez));
    ASSERT_EQ(c.PuntiFerri.size(), 4u);
    EXPECT_NEAR(c.PuntiFerri[3].X, 252.0, 1e-4);
    const double As = 4 * AfiE;
    // Uncracked homogenised section.
    const double A = BE * HE + n * As, yG = (BE * HE * HE / 2 + n * As * 48) / A;
    const double I1 = BE * HE * HE * HE / 12 + BE * HE * (HE / 2 - yG) * (HE / 2 - yG) + n * As * (yG - 48) * (yG - 48);
    double x, I2;
    Fessurata(As, n, HE - 48, x, I2);
    TDatiFreccia dati;
    dati.Ec = EcE;
    dati.n = n;
    dati.ft = fctmE;
    dati.kt = 1.0;
    dati.Normativa = vantor::TNormativa::DM2018;
    const double Mcr = fctmE * I1 / yG;
    for (double q : {5.0, 40.0}) { // N/mm: uncracked, then cracked over most of the span
        SCOPED_TRACE(q);
        std::vector<TAscissa> diag(1);
        for (int j = 0; j <= c.NumConci; ++j) {
            const double xx = L * j / c.NumConci;
            diag[0].push_back(q * xx * (L - xx) / 2);
        }
        double fMax, fMin;
        ASSERT_EQ(FrecciaElemento({c}, diag, dati, fMax, fMin), 0);
        const double atteso = FrecciaChiusa(q, L, EcE * I1, EcE * I2, Mcr, 0.5);
        if (q == 5.0) {
            EXPECT_NEAR(atteso, 5 * q * std::pow(L, 4) / (384 * EcE * I1), 1e-9 * atteso);
        }
        EXPECT_NEAR(fMax, atteso, 0.005 * atteso);
        EXPECT_GT(fMin, 0.0);
        // The family: limit L/250 against the largest deflection.
        TFamigliaFreccia fam[3];
        fam[1].Attiva = true;
        fam[1].Limite = L / 250;
        fam[1].Diagrammi = {diag};
        ASSERT_EQ(VerificaEsercizioLungoElemento({c}, dati, fam), 0);
        EXPECT_EQ(fam[0].CoeffSicurezza, 100000.0);
        EXPECT_EQ(fam[0].Esito, 0);
        EXPECT_NEAR(fam[1].CoeffSicurezza, (L / 250) / fMax, 1e-9);
        EXPECT_EQ(fam[1].Esito, fMax > L / 250 ? 14 : 0);
    }
}

TEST(Esercizio, FrecciaSenzaMomentoEVersoLAlto)
{
    TCampataFreccia c;
    c.Luce = 4000;
    c.NumConci = 10;
    c.Dimensioni = {300, 500, 30};
    TVettS d;
    Ferri(3, c.PuntiFerri, c.AreeFerri, d);
    TDatiFreccia dati;
    TFamigliaFreccia fam;
    fam.Limite = 5;
    // Zero moments still bend a little (means of 0 become 100); an upward
    // deflection is replaced by 1e-4.
    fam.Diagrammi = {{std::vector<double>(11, 0.0)}, {std::vector<double>(11, -5e7)}};
    ASSERT_EQ(VerificaFrecciaCombinazioni({c}, dati, fam), 0);
    EXPECT_NEAR(fam.CoeffSicurezza, 5 / 1e-4, 1e-6);
    EXPECT_EQ(fam.Esito, 0);
}

TEST(Esercizio, LimitiECoefficientiFessure)
{
    struct {
        int c, a, r;
        float atteso;
    } casi[] = {{1, 1, 1, 0.3f}, {1, 1, 2, 0.4f}, {1, 2, 1, 0.2f}, {1, 2, 2, 0.3f}, {1, 3, 1, 0.2f},
                {1, 3, 2, 0.2f}, {2, 1, 1, 0.2f}, {2, 1, 2, 0.3f}, {2, 2, 1, 0.0f}, {2, 2, 2, 0.2f},
                {2, 3, 1, 0.0f}, {2, 3, 2, 0.2f}};
    for (const auto& c : casi) {
        float l = -1;
        LimiteAperturaFessure(c.c, c.a, c.r, l);
        EXPECT_EQ(l, c.atteso);
    }
    float l = 7;
    LimiteAperturaFessure(3, 1, 1, l);
    EXPECT_EQ(l, 7.0f);
    float k1, k2;
    CoefficientiCalcoloFessure(2, 3, k1, k2);
    EXPECT_EQ(k1, 1.25f);
    EXPECT_FLOAT_EQ(k2, 3.0f);
    CoefficientiCalcoloFessure(1, 3, k1, k2);
    EXPECT_FLOAT_EQ(k2, 1.5f);
    CoefficientiCalcoloFessure(2, 1, k1, k2);
    EXPECT_FLOAT_EQ(k2, 2.7f);
}

TEST(Esercizio, RettangoloRisoltoPerPoligoniEConCorrezioneAssiale)
{
    const TTrave4 t;
    const auto& p = t.p;
    const auto &a = t.a, &d = t.d;
    const double n = t.n, M = t.M, As = t.As, x = t.x, I = t.I;
    TStatoSezione s;
    ASSERT_EQ(SezioneFessurataRettangolare(ModoFessurata, {300, 500, 30}, p, a, 0, M, 0, n, s), 0);
    EXPECT_NEAR(s.Asse1.Y, HE - x, 0.5);
    EXPECT_NEAR(s.SigmaSMax, n * M * (HE - 48 - x) / I, 0.005 * n * M * (HE - 48 - x) / I);
    // Crack width: moment alone, then the D.M. correction for a compression
    // (band 2.5 (h - d) = 120 < (h - x)/3; clear cover c = 38, αe = Es/Ecm).
    const double ss = n * M * (HE - 48 - x) / I;
    const double rho = As / (BE * std::min(2.5 * 48, (HE - x) / 3)), ae = EsE / EcE, fct = fctmE;
    const double eps = std::max((ss - 0.4 * fct * (1 + ae * rho) / rho) / EsE, 0.6 * ss / EsE);
    const double w0 = eps * (3.4 * 38 + 0.17 * fiE / rho);
    double w;
    float cs;
    uint8_t ver;
    ASSERT_EQ(VerificaFessurazioneSezioneRettangolare({300, 500, 30}, d, vantor::TNormativa::DM2018, 0, 3.4, 0.425, staffaE, EsE, 2e5, M, 0,
                                                      0.3, Calcestruzzo(), 4, p, a, true, w, cs, ver),
              0);
    EXPECT_NEAR(w, w0, 0.005 * w0);
    const double sN = 2e5 / As;
    const double epsN = std::max(0.0, (sN - 0.4 * fct * (1 + ae * rho) / rho) / EsE);
    const double dw = epsN * (3.4 * 38 + 0.8 * 0.425 * fiE / rho);
    ASSERT_EQ(VerificaFessurazioneSezioneRettangolare({300, 500, 30}, d, vantor::TNormativa::DM2018, 0, 3.4, 0.425, staffaE, EsE, 2e5, M, 0,
                                                      0.3, Calcestruzzo(), 4, p, a, false, w, cs, ver),
              0);
    EXPECT_NEAR(w, std::max(0.0, w0 - dw), 0.005 * w0);
    ASSERT_EQ(VerificaFessurazioneSezioneRettangolare({300, 500, 30}, d, vantor::TNormativa::DM2018, 0, 3.4, 0.425, staffaE, EsE, -2e5, M, 0,
                                                      0.3, Calcestruzzo(), 4, p, a, false, w, cs, ver),
              0);
    EXPECT_NEAR(w, w0 + dw, 0.005 * w0);
}
