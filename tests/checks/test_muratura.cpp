// Masonry checks against the formulas of NTC 2018 §7.8 worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "checks/walls/UVerificheMuratura.h"

using namespace checks;

// Pier 2000 x 300 mm, fk = 4 MPa, gamma_M = 2: fd = 2 MPa; N = -600 kN.
TEST(Muratura, PressoflessioneNelPianoEFuoriPiano)
{
    double Mu, cs;
    uint8_t e;
    const double s0 = 600000.0 / (2000 * 300);
    const double MuPiano = (1 - s0 / (0.85 * 2)) * s0 * 300 * 2000.0 * 2000 / 2; // 7.8.2
    VerificaPressoflessioneMaschioMuratura(0.85, 2e8, -600000, 2.0, 300, 2000, Mu, cs, e);
    EXPECT_NEAR(Mu, MuPiano, 1e-6 * MuPiano);
    EXPECT_NEAR(cs, MuPiano / 2e8, 1e-9);
    EXPECT_EQ(e, 0);
    VerificaPressoflessioneMaschioMuratura(0.85, -3e8, -600000, 2.0, 300, 2000, Mu, cs, e);
    EXPECT_EQ(e, 1);
    VerificaPressoflessioneMaschioMuratura(0.85, 0, -600000, 2.0, 300, 2000, Mu, cs, e);
    EXPECT_EQ(cs, 100000.0);
    EXPECT_EQ(e, 2);
    VerificaPressoflessioneMaschioMuratura(0.85, 1e8, 0, 2.0, 300, 2000, Mu, cs, e);
    EXPECT_EQ(e, 16);
    EXPECT_EQ(Mu, 0.0);
    // Crushed: a mean stress beyond 0.85 fd resists no moment.
    VerificaPressoflessioneMaschioMuratura(0.85, 1e8, -2.4e6, 2.0, 300, 2000, Mu, cs, e);
    EXPECT_EQ(Mu, 0.0);
    EXPECT_EQ(e, 1);

    const double MuFuori = (1 - s0 / (0.85 * 2)) * s0 * 2000 * 300.0 * 300 / 2;
    MomentoResistenteFuoriPianoSezioneMuratura(1e7, -600000, 2, 4, 300, 2000, Mu, cs, e);
    EXPECT_NEAR(Mu, MuFuori, 1e-6 * MuFuori);
    EXPECT_EQ(e, MuFuori < 1e7 ? 7 : 0);
    MomentoResistenteFuoriPianoSezioneMuratura(5e7, -600000, 2, 4, 300, 2000, Mu, cs, e);
    EXPECT_EQ(e, 7);
    // Stress-block form: Mu = N (t - a)/2 with a = N/(0.85 fd l).
    const double a = 600000 / (0.85 * 2 * 2000);
    MomentoResistenteFuoriPianoMuratura(0, -600000, 2, 4, 1000, 300, 2000, Mu, cs, e);
    EXPECT_NEAR(Mu, 600000 * (300 - a) / 2, 1e-6);
    EXPECT_EQ(cs, 100000.0);
}

TEST(Muratura, TaglioPerScorrimentoEFessurazioneDiagonale)
{
    double fr, Vr, cs;
    uint8_t e;
    const double l = 2000, t = 300, N = -600000, fvk0 = 0.2, gm = 2;
    struct {
        double M, lc;
    } casi[] = {{0.0, l}, {0.2 * l * 600000, 0.9 * l}, {0.3 * l * 600000, 0.6 * l}}; // l' = 3 (l/2 - e)
    for (const auto& c : casi) {
        VerificaTaglioScorrimentoMuratura(gm, fvk0, 100000, N, c.M, l, t, fr, Vr, cs, e);
        const double sn = 600000 / (t * c.lc);
        const double atteso = c.lc * t * (fvk0 + 0.4 * sn) / gm; // 7.8.2.2.2
        EXPECT_NEAR(fr, c.lc / l, 1e-12);
        EXPECT_NEAR(Vr, atteso, 1e-6 * atteso);
        EXPECT_EQ(e, atteso >= 100000 ? 0 : 5);
    }
    VerificaTaglioScorrimentoMuratura(gm, fvk0, 0, N, 0, l, t, fr, Vr, cs, e);
    EXPECT_EQ(e, 6);
    EXPECT_EQ(cs, 100000.0);
    e = 99;
    VerificaTaglioScorrimentoMuratura(gm, fvk0, 1000, 1000, 0, l, t, fr, Vr, cs, e);
    EXPECT_EQ(e, 18);
    // All the section beyond the resultant: nothing compressed resists.
    VerificaTaglioScorrimentoMuratura(gm, fvk0, 1000, N, 0.6 * l * 600000, l, t, fr, Vr, cs, e);
    EXPECT_EQ(e, 19);

    double Vt;
    const double ftd = 0.1, s0 = 600000 / (l * t);
    // A squat pier (h = l): b = 1.
    VerificaTaglioFessurazioneDiagonaleMuratura(ftd, 150000, N, t, l, l, Vt, cs, e);
    const double VtAtteso = l * t * ftd * std::sqrt(1 + s0 / ftd);
    EXPECT_NEAR(Vt, VtAtteso, 1e-6 * VtAtteso);
    EXPECT_EQ(e, VtAtteso >= 150000 ? 0 : 9);
    VerificaTaglioFessurazioneDiagonaleMuratura(0.0, 150000, N, t, l, l, Vt, cs, e);
    EXPECT_EQ(Vt, 0.0);
    EXPECT_EQ(e, 9);
}

// Diagonal cracking by eq. (C8.7.1.16) of the Circolare 2019: the resistance
// divided by b = h / l between 1 and 1.5 (riferimenti/taglio_muratura.py).
// Without 1/b the piers of h/l 1.2 and 2 were given 251558 N and 129253 N.
TEST(Muratura, FessurazioneDiagonaleConCoefficienteB)
{
    struct TCaso {
        double l, h, N, ftd, V, b, Vt;
        uint8_t codice;
    };
    const TCaso casi[] = {
        {2500, 3000, -450000, 0.15, 250000, 1.2, 209631.3729, 9},
        {4000, 3000, -600000, 0.15, 300000, 1.0, 374699.8799, 0},
        {1500, 3000, -180000, 0.15, 100000, 1.5, 86168.4397, 9},
        {2000, 3000, 100000, 0.15, 50000, 1.5, 60000.0, 0}, // tension: s0 = 0
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.l);
        EXPECT_DOUBLE_EQ(CoefficienteSnellezzaTaglioDiagonale(c.h, c.l), c.b);
        double Vt = 0, cs = 0;
        uint8_t e = 99;
        VerificaTaglioFessurazioneDiagonaleMuratura(c.ftd, c.V, c.N, 300, c.l, c.h, Vt, cs, e);
        EXPECT_NEAR(Vt, c.Vt, 1e-9 * c.Vt);
        EXPECT_NEAR(cs, c.Vt / c.V, 1e-9);
        EXPECT_EQ(e, c.codice);
    }
}

// Sliding on the compressed length of the section that takes no tension,
// l' = 3 (l/2 - e) beyond the kern (NTC 2018 §7.8.2.2.2,
// riferimenti/taglio_muratura.py): l = 2000 mm, t = 300 mm, N = -600 kN,
// fvk0 = 0.2 MPa, gammaM = 2. The eccentric piers had l' = l - 2e (0.4 l and
// 0.1 l), a resistance a third low.
TEST(Muratura, ScorrimentoSullaLunghezzaCompressa)
{
    struct TCaso {
        double eSuL, frazione, Vr;
        uint8_t codice;
    };
    const TCaso casi[] = {{0.0, 1.0, 180000, 0},  {0.1, 1.0, 180000, 0},  {0.2, 0.9, 174000, 0},
                          {0.3, 0.6, 156000, 0},  {0.45, 0.15, 129000, 0}, {0.6, 0.0, 0.0, 19}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.eSuL);
        double fr = -1, Vr = -1, cs = 0;
        uint8_t e = 99;
        VerificaTaglioScorrimentoMuratura(2, 0.2, 100000, -600000, c.eSuL * 2000 * 600000, 2000, 300, fr, Vr, cs, e);
        EXPECT_NEAR(fr, c.frazione, 1e-12);
        EXPECT_NEAR(Vr, c.Vr, 1e-9 * std::max(1.0, c.Vr));
        EXPECT_EQ(e, c.codice);
    }
}

TEST(Muratura, CoefficienteDiRiduzioneESnellezza)
{
    double phi;
    bool nc;
    CoefficienteRiduzioneMuratura(300, 25, 7.5, phi, nc); // m = 0.5
    EXPECT_FALSE(nc);
    EXPECT_NEAR(phi, 0.66, 1e-6);
    CoefficienteRiduzioneMuratura(300, 60, 20, phi, nc); // m = 1.2
    EXPECT_TRUE(nc);
    CoefficienteRiduzioneMuratura(300, 0, 0, phi, nc);
    EXPECT_NEAR(phi, 1.0, 1e-6);
    // Next to the table's missing entries there is no value, not a blend with them.
    CoefficienteRiduzioneMuratura(300, 90, 12, phi, nc); // m = 1.8
    EXPECT_TRUE(nc);
    CoefficienteRiduzioneMuratura(300, 125, 5, phi, nc); // m = 2.5
    EXPECT_TRUE(nc);

    double rho, lambda;
    uint8_t e;
    VerificaSnellezzaMuratura(true, 4000, 300, 3200, rho, lambda, e); // h/a = 0.8
    EXPECT_NEAR(rho, 0.7, 1e-12);
    EXPECT_NEAR(lambda, 0.7 * 3200 / 300, 1e-12);
    EXPECT_EQ(e, 0);
    VerificaSnellezzaMuratura(true, 2000, 300, 4000, rho, lambda, e); // h/a = 2
    EXPECT_NEAR(rho, 0.2, 1e-12);
    VerificaSnellezzaMuratura(false, 0, 150, 3600, rho, lambda, e);
    EXPECT_EQ(e, 8);
    VerificaSnellezzaMuratura(false, 0, 0, 3600, rho, lambda, e);
    EXPECT_EQ(e, 8);
    EXPECT_EQ(lambda, 0.0);
}

TEST(Muratura, SchiacciamentoECarichiVerticali)
{
    double phi, Nr, cs;
    uint8_t e;
    // e = 25 mm on t = 300: m = 0.5; lambda 10: Phi = 0.61.
    VerificaSchiacciamentoMuratura(2.0, 1, -600000 * 25.0, -600000, 10, 300, 2000, phi, Nr, cs, e);
    EXPECT_NEAR(phi, 0.61, 1e-6);
    EXPECT_NEAR(Nr, 300 * 2000 * 0.61 * 2.0, 1e-6 * Nr);
    EXPECT_NEAR(cs, Nr / 600000, 1e-9);
    EXPECT_EQ(e, 0);
    VerificaSchiacciamentoMuratura(2.0, 0, 0, -600000, 10, 300, 2000, phi, Nr, cs, e);
    EXPECT_EQ(e, 2);
    VerificaSchiacciamentoMuratura(2.0, 1, 0, 100, 10, 300, 2000, phi, Nr, cs, e);
    EXPECT_EQ(e, 4);

    double p1, p2, v, f;
    // Method 1, M1 = 0: sigma = N / (d1 d2 Phi2).
    VerificaPressoflessioneCarichiVerticaliMuratura(1, 0, 4, 2, 0, -600000 * 25.0, -600000, 10, 300, 2000, p1, p2,
                                                    v, f, e);
    EXPECT_NEAR(p2, 0.61, 1e-6);
    EXPECT_NEAR(v, -600000 / (300 * 2000 * 0.61), 1e-6);
    EXPECT_EQ(f, 2.0);
    EXPECT_EQ(e, 0);
    // Method 1 with an eccentricity coefficient above 1.3: code 3.
    VerificaPressoflessioneCarichiVerticaliMuratura(1, 0, 4, 2, -600000 * 500.0, 0, -600000, 10, 300, 2000, p1, p2,
                                                    v, f, e);
    EXPECT_EQ(e, 3);
    // Method 2 with gamma' = 0 uses fk / gamma_M, and the ratio is Phi A fd / |N|.
    VerificaPressoflessioneCarichiVerticaliMuratura(2, 0, 4, 2, 0, 0, -600000, 0, 300, 2000, p1, p2, v, f, e);
    EXPECT_EQ(f, 2.0);
    EXPECT_NEAR(v, 300 * 2000 * 1.0 * 2.0 / 600000, 1e-9);
    EXPECT_EQ(e, 0);
    VerificaPressoflessioneCarichiVerticaliMuratura(1, 0, 4, 2, 0, 0, 0, 0, 300, 2000, p1, p2, v, f, e);
    EXPECT_EQ(e, 2);
    VerificaPressoflessioneCarichiVerticaliMuratura(1, 0, 4, 2, 0, 0, -1, 0, 0, 2000, p1, p2, v, f, e);
    EXPECT_EQ(e, 1);
}

TEST(Muratura, AzioneSismicaFuoriPiano)
{
    // Strip without axial force (cm, daN/cm², daN/m³ / 1e6 as the routine takes them).
    TDatiFuoriPianoSismica d;
    d.Flag2 = true;
    d.N = -20000;
    d.T1 = 0.5;
    d.H = 1200;
    d.Z = 600;
    d.ag = 0.25 * 980.6;
    d.f = 1.0;
    d.Gamma = 1800;
    d.Nu = 0.2;
    d.E = 30000;
    d.t = 30;
    d.hw = 300;
    d.l = 400;
    double M1, M2, Fa, Ta;
    AzioneSismicaFuoriPianoMuratura(d, false, M1, M2, Fa, Ta);
    const double gam = 1800 / 1e6;
    const double D = 30000 * 27000 / (12 * (1 - 0.04));
    const double w0 = std::sqrt(D * 980.6 / (30 * gam));
    const double TaAtteso = 2 * std::numbers::pi * 300 * 300 / w0;
    EXPECT_NEAR(Ta, TaAtteso, 1e-9 * TaAtteso);
    const double r = 1 - TaAtteso / 0.5;
    // NTC 2008 §7.2.3: a S [3 (1 + Z/H) / (1 + (1 - Ta/T1)^2) - 0.5].
    const double Sa = std::max(0.25, 0.25 * (3 * (0.5 + 1) / (1 + r * r) - 0.5));
    const double W = 400 * 300 * 30 * gam;
    EXPECT_NEAR(Fa, W * Sa / 3, 1e-9 * Fa);
    EXPECT_EQ(M1, 0.0);
    EXPECT_NEAR(M2, 300 * Fa * 0.25, 1e-9 * M2);
    AzioneSismicaFuoriPianoMuratura(d, true, M1, M2, Fa, Ta);
    EXPECT_NEAR(M1, 300 * Fa / 32, 1e-9 * M1);
    EXPECT_NEAR(M2, 300 * Fa * 7 / 32, 1e-9 * M2);

    uint8_t e;
    double cs, m1i, m2i, m2a, Mu;
    VerificaFuoriPianoSismicaMuratura(d, false, 2, 40, e, cs, m1i, m2i, m2a, Mu, Fa, Ta);
    double MuAtteso, c2;
    uint8_t e2;
    MomentoResistenteFuoriPianoSezioneMuratura(m2a, d.N, 2, 40, 30, 400, MuAtteso, c2, e2);
    EXPECT_EQ(e, e2);
    EXPECT_NEAR(cs, c2, 1e-12);
    EXPECT_GT(Mu, 0.0);
}

TEST(Muratura, ArmatureMuraturaArmata)
{
    uint8_t e;
    double passo, pMax, aMax, aMin;
    int strati, fi;
    ArmaturaMinimaMuraturaArmata(12, 10, 2, 10, 30, 200, e, passo, strati, fi, pMax, aMax, aMin);
    EXPECT_EQ(e, 14);
    ArmaturaMinimaMuraturaArmata(8, 16, 2, 10, 30, 200, e, passo, strati, fi, pMax, aMax, aMin);
    EXPECT_EQ(e, 0);
    EXPECT_NEAR(aMin, 3.0, 1e-12);
    EXPECT_NEAR(aMax, 30.0, 1e-12);
    EXPECT_EQ(passo, 60.0);
    EXPECT_EQ(strati, 4);
    EXPECT_EQ(fi, 8);
    ArmaturaMinimaMuraturaArmata(4, 4, 1, 10, 30, 200, e, passo, strati, fi, pMax, aMax, aMin);
    EXPECT_EQ(e, 15);
    EXPECT_EQ(fi, 0);

    int Fi = 8, nb = 2, ns = 5;
    double s = 60, cs, Vr, fvk;
    ProgettaArmaturaTaglioMuraturaArmata(Fi, s, nb, 16, 4, ns, 30, 3913, 2, 60, 1.5, 2, 0, -60000, 10, 300, 30, 200,
                                         e, cs, Vr, fvk);
    EXPECT_EQ(e, 12);
    EXPECT_EQ(cs, 100000.0);
    // Above the crushing limit 0.3 fd t l.
    const double Vmax = 0.3 * 30 * 30 * 200;
    ProgettaArmaturaTaglioMuraturaArmata(Fi, s, nb, 16, 4, ns, 30, 3913, 2, 60, 1.5, 2, 2 * Vmax, -60000, 10, 300,
                                         30, 200, e, cs, Vr, fvk);
    EXPECT_EQ(e, 10);
    EXPECT_NEAR(Vr, Vmax, 1e-9);
    EXPECT_NEAR(cs, 0.5, 1e-12);
    // A shear the masonry cannot carry alone: bars grow until they do.
    const double V = 40000;
    ProgettaArmaturaTaglioMuraturaArmata(Fi, s, nb, 16, 4, ns, 30, 3913, 2, 60, 1.5, 2, V, -60000, 10, 300, 30, 200,
                                         e, cs, Vr, fvk);
    EXPECT_NEAR(fvk, std::min(1.5, 2 + 0.4 * 60000 / 6000.0), 1e-12);
    EXPECT_EQ(e, 0);
    EXPECT_GE(Vr, V - 0.01);
    EXPECT_NEAR(Vr, 30 * 200 * fvk / 2 + 3913 * 0.6 * 200 * nb * std::numbers::pi * (Fi / 20.0) * (Fi / 20.0) / s,
                1e-6);
}

TEST(Muratura, TestiEsitoPerRegole)
{
    std::string t = "prima";
    TestoEsitoMuraturaNTC(17, t);
    EXPECT_EQ(t, "prima");
    TestoEsitoMuratura87(10, t);
    EXPECT_EQ(t, "prima");
    TestoEsitoMuratura3274(3, t);
    EXPECT_EQ(t, "Verifica a schiacciamento non soddisfatta.");
    TestoEsitoMuratura87(3, t);
    EXPECT_EQ(t, "Verifica a pressoflessione non soddisfatta (Eccentricità eccessiva - 6eb/B > valore limite).");
    TestoEsitoMuraturaNTC(3, t);
    EXPECT_EQ(t, "Verifica a pressofl. per carichi laterali non soddisfatta.");
    TestoEsitoMuratura3274(19, t);
    EXPECT_EQ(t, "Eccessiva parzializzazione della parete!");
    TestoEsitoMuraturaNTC(18, t);
    EXPECT_EQ(t, "Parete sottoposta a trazione!");
}
