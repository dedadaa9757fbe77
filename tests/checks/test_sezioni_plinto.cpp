// Plinth sections: bars and meshes for an area, bending design under limit
// states and allowable stresses, the allowable-stress check under axial
// force and bending. Expected values: tests/checks/riferimenti/sezioni_plinto.py.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/foundations/Plinti_CalcoloVerifiche.h"

using namespace checks;

TEST(SezioniPlinto, BarreEMaglie)
{
    int n = 4, d = 0;
    double area = 0;
    // Odd diameters act as the even ones below; too large an area for the
    // largest diameter raises the count.
    ASSERT_TRUE(ScegliDiametroENumeroBarre(25, 13, 20, n, d, area));
    EXPECT_EQ(d, 24);
    EXPECT_EQ(n, 5);
    EXPECT_NEAR(area, 22.61946710584651, 1e-9);
    n = 6;
    ASSERT_TRUE(ScegliDiametroENumeroBarre(24, 12, 0, n, d, area));
    EXPECT_EQ(d, 12);
    EXPECT_EQ(n, 6);
    n = 3;
    EXPECT_FALSE(ScegliDiametroENumeroBarre(1, 12, 5, n, d, area));
    EXPECT_DOUBLE_EQ(CalcolaMagliaRete(8, 10, 20, 20, 30), 10);  // Ar 4 cm²
    EXPECT_DOUBLE_EQ(CalcolaMagliaRete(8, 10, 15, 20, 30), 15);  // Ar 3 cm²
    EXPECT_DOUBLE_EQ(CalcolaMagliaRete(8, 10, 5, 20, 30), 30);   // below the largest spacing's area
    EXPECT_DOUBLE_EQ(CalcolaMagliaRete(8, 10, 50, 20, 30), 10);
    EXPECT_EQ(NumeroBarrePercentuale(5, 12, 10), 2);  // never one bar
    EXPECT_EQ(NumeroBarrePercentuale(0, 12, 10), 0);
    EXPECT_EQ(NumeroBarrePercentuale(50, 12, 10), 4);
}

TEST(SezioniPlinto, ProgettoAFlessione)
{
    const double fcd = 0.85 * 250 / 1.5, fyd = 4500 / 1.15;
    uint8_t codice = 0;
    const auto slu = [&](double Md) {
        return ProgettoFlessioneSezioneRettangolareSLU(vantor::TNormativa::DM2018, fcd, fyd, 5, 50, 100, 1, Md, codice,
                                                       2.0e6, 250);
    };
    // 100 × 50 under a tiny moment: the 2018 minimum 0.001·B·H on both
    // faces; the resisting moments from the section's equilibrium.
    TProgettoFlessione r = slu(1000);
    EXPECT_DOUBLE_EQ(r.As, 5);
    EXPECT_DOUBLE_EQ(r.As1, 5);
    EXPECT_NEAR(r.MRd, 919650.66, 0.5);
    r = slu(3.0e6);
    EXPECT_NEAR(r.As, 19.142738, 1e-6);
    EXPECT_NEAR(r.As1, 9.571369, 1e-6);
    EXPECT_NEAR(r.MRd, 3168270.66, 2.0);
    EXPECT_NEAR(r.cs, 1.056090, 1e-6);
    EXPECT_EQ(codice, 0);
    r = slu(0);
    EXPECT_EQ(r.cs, 0);
    // More than 6 % of the section: code 12.
    slu(3.0e8);
    EXPECT_EQ(codice, 12);

    codice = 0;
    r = ProgettoFlessioneSezioneRettangolareTA(15, 85, 2550, 5, 50, 100, 3.0e6, codice);
    EXPECT_NEAR(r.As, 29.448656, 1e-5);
    EXPECT_NEAR(r.As1, 14.424328, 1e-5);
    EXPECT_NEAR(r.sigmaS, 2545.4703, 1e-3);
    EXPECT_NEAR(r.sigmaC, 84.2135, 1e-3);
    EXPECT_NEAR(r.cs, 1.001780, 1e-6);
    EXPECT_TRUE(r.esito);
    r = ProgettoFlessioneSezioneRettangolareTA(15, 85, 2550, 5, 50, 100, 0, codice);
    EXPECT_EQ(r.cs, 100);
}

TEST(SezioniPlinto, PressoflessioneTensioniAmmissibili)
{
    // Three real roots: the first trigonometric branch; one real root.
    EXPECT_NEAR(static_cast<double>(RadiceRealeCubica(-6, 11, -6, 1)), 3.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(RadiceRealeCubica(2, 3, 3, 1)), -2.0, 1e-12);
    double As = 8;
    // Large eccentricity, cracked section: against the equilibrium solved
    // apart from the cubic of the routine.
    TVerificaTA r = VerificaPressoflessioneRettangolareTA(60, 40, 15, 10000, 15000, 300, 4, 2550, As);
    EXPECT_EQ(r.caso, 2);
    EXPECT_NEAR(r.sigmaC, 83.409502, 1e-5);
    EXPECT_NEAR(r.sigmaS, 3071.910283, 1e-3);
    // Centred compression: σc = N/(t·s + 2·n·As), σs = −n·σc.
    As = 10;
    r = VerificaPressoflessioneRettangolareTA(60, 60, 15, 100000, 0, 300, 4, 2550, As);
    EXPECT_EQ(r.caso, 1);
    EXPECT_NEAR(r.sigmaC, 25.641026, 1e-6);
    EXPECT_NEAR(r.sigmaS, -15 * 25.641026, 1e-4);
    // Small-eccentricity tension: both faces in tension, As from statics.
    As = 1;
    r = VerificaPressoflessioneRettangolareTA(60, 60, 15, -20000, 50, 300, 4, 2550, As);
    EXPECT_EQ(r.caso, 1);
    EXPECT_NEAR(As, 3.959276, 1e-6);
    EXPECT_EQ(r.sigmaS, 2550);
    // A tension force with a large eccentricity raises the steel until the
    // stresses are allowed.
    As = 1;
    r = VerificaPressoflessioneRettangolareTA(60, 60, 15, -20000, 8000, 300, 4, 2550, As);  // e = 40 cm
    EXPECT_EQ(r.caso, 2);
    EXPECT_LE(r.sigmaS, 2550);
    EXPECT_LE(r.sigmaC, 97.5);
    EXPECT_GT(As, 1);
}

TEST(SezioniPlinto, ProgettoPressoflessioneSlu)
{
    const double fcd = 0.85 * 250 / 1.5, fyd = 4500 / 1.15;
    TProgettoPressoflessione p = ProgettoPressoflessioneRettangolareSLU(80, 80, 1, fcd, fyd, 50000, 200, 5);
    EXPECT_EQ(p.caso, 1);  // e = 0.4 cm
    EXPECT_DOUBLE_EQ(p.As, 4.02);
    EXPECT_NEAR(p.Amin, 0.008 * 50000 / (0.85 * fcd), 1e-9);
    p = ProgettoPressoflessioneRettangolareSLU(80, 80, 1, fcd, fyd, -30000, 10, 5);
    EXPECT_NEAR(p.As, 30000 / fyd, 1e-9);
}
