// First-yield bending checks (uniaxial, biaxial, one direction at a time)
// and the service stresses of the reinforcement design's sections.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "checks/sections/USezioniPressoflessione.h"
#include "platform/quarnet/Uverificheslu2_disparm.h"

using namespace checks;
using namespace quarnet;

namespace {

TSezioneNew Sezione40()
{
    TSezioneNew s;
    DisponiVerticiSezioneGen('R', 40, 40, 0, 0, 0, 0, 0, 0, 0, 0, s);
    for (float x : {-15.5f, 0.0f, 15.5f})
        for (float y : {-15.5f, 0.0f, 15.5f})
            if (x != 0 || y != 0)
                s.Ferri.push_back({x, y, 20, 20.f});
    return s;
}

TMaterialiSLU Mat()
{
    TMaterialiSLU m;
    m.fcd = 0.85 * 250 / 1.5;
    m.fyd = 4500 / 1.15;
    m.Es = 2.0e6;
    m.eps_ud = 0.0675;
    return m;
}

} // namespace

// riferimenti/duttilita_curvatura.py: the first-yield moments of the 40 x 40
// section by strip integration (My = 1 513 666 at 20 t, 1 836 855 at 80 t,
// 1 525 046 at 160 t).
TEST(SezioniPressoflessione, MomentoAlPrimoSnervamento)
{
    const auto s = Sezione40();
    const auto m = Mat();
    const double casi[][2] = {{20000, 1513666.4}, {80000, 1836855.0}, {160000, 1525045.9}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c[0]);
        TRisultatoFlessione r;
        Ver_FlexCompRetta_VEl(c[0], 1.0e6, m, s, 1.0, r);
        ASSERT_EQ(r.Esito, EsitoSezioneOk);
        EXPECT_NEAR(r.NRd, c[0], 1.0);
        EXPECT_NEAR(r.MRd, c[1], 0.002 * c[1]);
        EXPECT_NEAR(r.CoeffSicurezza, c[1] / 1.0e6, 0.002 * c[1] / 1.0e6);
        // Biaxial with the moment along x only: the same resistance.
        TRisultatoDeviata d;
        VerSez_FCDev_VEL(c[0], -1.0e6, 0, m, s, d);
        EXPECT_NEAR(d.CoeffSic, c[1] / 1.0e6, 0.002 * c[1] / 1.0e6);
        // Turned by a quarter turn the square resists My alike.
        TRisultatoDueDirezioni dd;
        VerSez_Rett_2FlexComp(true, c[0], 0, 1.0e6, m, s, 0.7, dd);
        EXPECT_NEAR(dd.Y.CoeffSicurezza, 0.7 * c[1] / 1.0e6, 0.002 * c[1] / 1.0e6);
    }
    // The first-yield resistance lies inside the ultimate one; beyond the
    // axial resistance the factor is NRd/NEd.
    TRisultatoFlessione u, y;
    VerificaSezionePressoflessioneRetta(false, s, 80000, 2.0e6, m, u);
    VerificaSezionePressoflessioneRetta(true, s, 80000, 2.0e6, m, y);
    EXPECT_NEAR(u.MRd, 2183613.1, 0.002 * 2183613.1); // the script's Mu
    EXPECT_LT(y.MRd, u.MRd);
    EXPECT_EQ(VerificaSezionePressoflessioneRetta(true, s, 2.0e6, 1000, m, y), 0);
    EXPECT_LT(y.CoeffSicurezza, 1.0);
    // At 45 degrees the square's yield resistance is symmetric in x and y.
    TRisultatoDeviata d45;
    VerSez_FCDev_VEL(80000, 1.0e6, 1.0e6, m, s, d45);
    EXPECT_NEAR(std::fabs(d45.MRx), std::fabs(d45.MRy), 1e-3 * std::fabs(d45.MRx));
}

// riferimenti/armature_comuni.py: a cracked 30 x 50 rectangle, 2 bars of
// 20 mm with d = 46, n = 15, 10 000 daN·m compressing the top: x = 14.147,
// σc = 114.145, σs = 3855.09 daN/cm².
TEST(SezioniPressoflessione, TensioniDiEsercizioInDaNecm)
{
    TSezioneNew s;
    DisponiVerticiSezioneGen('R', 30, 50, 0, 0, 0, 0, 0, 0, 0, 0, s);
    s.Ferri.push_back({-10, -21, 20, 20.f});
    s.Ferri.push_back({10, -21, 20, 20.f});
    TVettSArm dim;
    TFormaCLS f;
    f.B = 30;
    f.H = 50;
    DimensioniSezioneDaForma(f, dim, 3);
    TListeFerriServizio l;
    PreparaListeFerriServizio('R', dim, s, l);
    ASSERT_EQ(l.Punti.size(), 2u);
    EXPECT_NEAR(l.Punti[0].Y, 40.0, 1e-9); // 4 cm above the bottom, in mm
    TEsitoTensioni r;
    // The section engine's sense: a negative Mx compresses the top (+y).
    EXPECT_TRUE(VerificaTensioniEsercizioSezioneMm(l, 15, 4000, 150, -1.0e6, 0, 0, r));
    EXPECT_NEAR(r.SigmaC, 114.1454, 0.01);
    EXPECT_NEAR(r.SigmaS, 3855.09, 0.5);
    EXPECT_FALSE(VerificaTensioniEsercizioSezioneMm(l, 15, 3600, 150, -1.0e6, 0, 0, r));
    // A pile under centred compression is held to 0.7 of the concrete limit.
    TSezioneNew c;
    DisponiVerticiSezioneGen('C', 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, c);
    DisponiArmPilCirc(16, 16, 60, 5, 8, c);
    TFormaCLS fc;
    fc.Forma = 'C';
    fc.Raggio = 30;
    DimensioniSezioneDaForma(fc, dim, 3);
    PreparaListeFerriServizio('C', dim, c, l);
    TRisultatoFlessione ru;
    TEsitoTensioni re;
    // σ ≈ N/(A + n As) = 200000/(2827 + 15·16.08) = 65.2: under 80, over 0.7·80.
    EXPECT_EQ(VerificaSezioneCircolarePalo(false, c, l, Mat(), 15, 3600, 80, 0, 0, 200000, ru, re), 0);
    EXPECT_EQ(VerificaSezioneCircolarePalo(false, c, l, Mat(), 15, 3600, 80, 100, 0, 200000, ru, re), 1);
}
