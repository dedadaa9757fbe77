// The first-phase checks of a TBS2 span's steel lattice: the TBS2 preset on
// a simply supported span of 6.0 m between its support sections under a
// first-phase load of 10 daN/cm (the wet floor and the construction load),
// every figure by hand: riferimenti/tbs_fase1.py.
#include <gtest/gtest.h>

#include <algorithm>

#include "modules/prem/TTBS2_class.h"

using namespace prem;

namespace {

// Sections 1, S, then four at 150, 300, 450 and 540 cm from S, D at 600
// and the last; the first-phase table: M = q u (L - u) / 2, V = q (L/2 - u).
TTBS2_CL Campata6m(float q)
{
    TTBS2_CL t;
    t.Inizializza(true, false);
    t.AggiornaTipologia(0, 2);
    auto& c = t.Travate.Camp.at(0);
    const float u[] = {-15, 0, 150, 300, 450, 540, 600, 619};
    EXPECT_EQ(c.NumSez(), 8);
    for (int i = 0; i < c.NumSez() && i < 8; ++i)
        c.Ax[static_cast<std::size_t>(i)].x = 15 + u[i];
    TTPREM_TabellaSoll tab(static_cast<std::size_t>(c.NumSez()));
    for (int i = 0; i < c.NumSez(); ++i) {
        const float x = std::clamp(u[i], 0.0f, 600.0f);
        auto& r = tab[static_cast<std::size_t>(i)];
        r.NS = c.Ax[static_cast<std::size_t>(i)].Cod;
        r.M3 = q * x * (600 - x) / 2;
        r.V2 = q * (300 - x);
        r.GAM = 1;
        r.CMB = 1;
    }
    c.Soll[TS_SLU_ini] = {tab};
    // The deflection's loads: 4 + 6 daN/cm, 500 daN at mid-span and one of
    // 5 daN that does not count.
    c.Q1_a = c.Q1_b = 4;
    c.Q2_a = c.Q2_b = 6;
    c.CarCon = {{300, 500, false}, {100, 5, false}};
    t.AggiornaGeo();
    t.DG.EseVerTagApp = true;
    return t;
}

} // namespace

// Checks 1 to 4 and 7 of the span, each against the hand figures.
TEST(Fase1Tbs, ChecksDelReticolo)
{
    TTBS2_CL t = Campata6m(10);
    t.VF1.Camp.resize(1);
    t.VerificaFase1();
    const auto& r = t.VF1.Camp[0];
    EXPECT_EQ(r.V00_CdE, 0);
    // 1. Shear at the supports on the four bottom bars.
    EXPECT_TRUE(r.V01_Fatta);
    EXPECT_NEAR(r.V01_VEd_In, 39.0, 1e-4);
    EXPECT_NEAR(r.V01_VEd_Fi, 39.0, 1e-4);
    EXPECT_NEAR(r.V01_VcRd, 103.922, 1e-3);
    EXPECT_NEAR(r.V01_fs_In, 2.66467, 1e-4);
    EXPECT_TRUE(r.V01_OK);
    // 2. The bottom chord and the plate in tension.
    EXPECT_NEAR(r.V02_M3max, 58.5, 1e-4);
    EXPECT_NEAR(r.V02_Braccio, 367.0, 1e-4);
    EXPECT_NEAR(r.V02_Ned, 159.401, 1e-3);
    EXPECT_NEAR(r.V02_AreaCorr, 3804.25, 1e-2);
    EXPECT_NEAR(r.V02_NcRd, 851.427, 1e-2);
    EXPECT_NEAR(r.V02_fs, 5.34143, 1e-4);
    EXPECT_TRUE(r.V02_OK);
    // 3. The top chord buckles between the nodes: it fails.
    EXPECT_NEAR(r.V03_Snell, 125.0, 1e-3);
    EXPECT_NEAR(r.V03_Ncr, 80.0111, 1e-3);
    EXPECT_NEAR(r.V03_SnellAdim, 1.33102, 1e-5);
    EXPECT_NEAR(r.V03_Chi, 0.375979, 1e-5);
    EXPECT_NEAR(r.V03_NbRd, 50.7567, 1e-3);
    EXPECT_NEAR(r.V03_fs, 0.318422, 1e-5);
    EXPECT_FALSE(r.V03_OK);
    // 4. A diagonal at the support, just short.
    EXPECT_NEAR(r.V04_RetAngLong, 1.24085, 1e-5);
    EXPECT_NEAR(r.V04_Ned, 21.787, 1e-3);
    EXPECT_NEAR(r.V04_Lasta, 135.185, 1e-3);
    EXPECT_NEAR(r.V04_Chi, 0.854204, 1e-5);
    EXPECT_NEAR(r.V04_NbRd, 21.6218, 1e-3);
    EXPECT_NEAR(r.V04_fs, 0.992419, 1e-5);
    EXPECT_FALSE(r.V04_OK);
    // 7. Where the halved pitch ends: computed, not counted (no doubled bars).
    EXPECT_FALSE(r.V07_Fatta);
    EXPECT_NEAR(r.V07_Ved_Max, 32.5, 1e-4);
    EXPECT_NEAR(r.V07_fs, 1.1909, 1e-4);
}

// A TBS3 typology, or one checked in a single phase, leaves the record
// cleared; without the support-shear switch check 1 is not done but its
// shears are kept for check 4; studs of 14 mm give the connector code.
TEST(Fase1Tbs, ChecksNonEseguiti)
{
    {
        TTBS2_CL t = Campata6m(10);
        t.Tipi.Params.at(static_cast<std::size_t>(t.Vett_IdParam[0])).DueFasi = false;
        t.VF1.Camp.assign(1, {});
        t.VF1.Camp[0].V02_Fatta = true;
        t.VerificaFase1();
        EXPECT_EQ(t.VF1.Camp[0], TTBS2_Result_F1{});
    }
    {
        TTBS2_CL t = Campata6m(10);
        t.DG.EseVerTagApp = false;
        t.Tipi.Params.at(static_cast<std::size_t>(t.Vett_IdParam[0])).Pioli.Pio_Fi = 14;
        t.VF1.Camp.resize(1);
        t.VerificaFase1();
        const auto& r = t.VF1.Camp[0];
        EXPECT_FALSE(r.V01_Fatta);
        EXPECT_EQ(r.V01_fs_In, 1000.0f);
        EXPECT_NEAR(r.V01_VEd_In, 39.0, 1e-4);
        EXPECT_NEAR(r.V04_Ned, 21.787, 1e-3);
        EXPECT_EQ(r.V00_CdE, 1);
        EXPECT_TRUE(r.V02_Fatta);
    }
}

// Check 5: the lattice's second moment from its chords (and the equivalent
// web when asked), the deflection of the load, of the web's shear and of
// the point load; the camber a steel plate asks, at least 3/4 of it.
TEST(Fase1Tbs, FrecciaDelReticolo)
{
    struct Caso {
        bool anima;
        double yg, J, dq, dp, tot, monta, raggio, fin, fs;
    };
    const Caso casi[] = {
        {false, 315.04739, 69361719.4, 11.585229, 1.5446972, 15.592878, 11.694658, 384.79691, 3.8982195, 6.156657},
        {true, 308.57655, 73141943.0, 10.986465, 1.4648621, 14.914279, 11.185709, 402.30463, 3.7285697, 6.4367846},
    };
    for (const auto& k : casi) {
        TTBS2_CL t = Campata6m(10);
        t.DG.VerTagAnimEquiv = k.anima;
        t.DG.FsDefFase1 = 1;
        t.VF1.Camp.resize(1);
        t.VerificaFase1();
        const auto& r = t.VF1.Camp[0];
        EXPECT_TRUE(r.V05_Fatta);
        EXPECT_NEAR(r.V05_Ld, 442.40818, 1e-3);
        EXPECT_NEAR(r.V05_Aw, 226.21011, 1e-3);
        EXPECT_NEAR(r.V05_q, 10.0, 1e-6);
        ASSERT_EQ(r.V05_CarCon.size(), 1u);
        EXPECT_NEAR(r.V05_CarCon[0].x, 3000.0, 1e-3);
        EXPECT_NEAR(r.V05_CarCon[0].F, 5.0, 1e-6);
        EXPECT_NEAR(r.V05_CarCon[0].delta, k.dp, 1e-5);
        EXPECT_NEAR(r.V05_yg, k.yg, 1e-3);
        EXPECT_NEAR(r.V05_J, k.J, 1e-6 * k.J);
        EXPECT_NEAR(r.V05_delta_q, k.dq, 1e-4);
        EXPECT_NEAR(r.V05_delta_Tag, 2.4629512, 1e-5);
        EXPECT_NEAR(r.V05_delta_TOT, k.tot, 1e-4);
        EXPECT_NEAR(r.V05_delta_MaxNTC, 24.0, 1e-5);
        EXPECT_NEAR(r.V05_MontaD, k.monta, 1e-4);
        EXPECT_NEAR(r.V05_MontaRaggio, k.raggio, 1e-3);
        EXPECT_NEAR(r.V05_delta_FIN, k.fin, 1e-4);
        EXPECT_NEAR(r.V05_fs, k.fs, 1e-4);
        EXPECT_TRUE(r.V05_OK);
        // A steel plate has no concrete base to check.
        EXPECT_FALSE(r.V06_fatta);
        EXPECT_EQ(r.V06_fs, 1000.0f);
        EXPECT_TRUE(r.V06_OK);
    }
}
