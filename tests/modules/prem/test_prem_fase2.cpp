// The second-phase checks of a TBS span and the design driver: the TBS2
// preset on a simply supported span of 6.0 m between its support sections,
// first phase under the wet floor and the construction load (4 daN/cm),
// second phase under 20 daN/cm (ultimate), 14 (rare) and 10 (quasi-
// permanent); cast concrete C30/37 at 75 % humidity. Every figure by hand:
// riferimenti/tbs_fase2.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "modules/prem/TTBS2_class.h"

using namespace prem;

namespace {

// One row per section of a simply supported span under q (daN/cm):
// M = q u (L - u) / 2, V = q (L/2 - u); deflection f sin(pi u / L) (cm).
TTPREM_TabellaSoll Tabella(const TTPREM_Campata& c, const float* u, float q, float f = 0)
{
    TTPREM_TabellaSoll tab(static_cast<std::size_t>(c.NumSez()));
    for (int i = 0; i < c.NumSez(); ++i) {
        const float x = std::clamp(u[i], 0.0f, 600.0f);
        auto& r = tab[static_cast<std::size_t>(i)];
        r.NS = c.Ax[static_cast<std::size_t>(i)].Cod;
        r.M3 = q * x * (600 - x) / 2;
        r.V2 = q * (300 - x);
        r.GAM = 1;
        r.CMB = 1;
        r.FRE = static_cast<float>(f * std::sin(M_PI * x / 600));
    }
    return tab;
}

// Sections 1, S, then four at 150, 300, 450 and 540 cm from S, D at 600
// and the last.
TTBS2_CL Campata6m(int tipologia = 2, float hCm = 40)
{
    TTBS2_CL t;
    t.Inizializza(true, false);
    auto& c = t.Travate.Camp.at(0);
    c.Geo_H = hCm;
    const float u[] = {-15, 0, 150, 300, 450, 540, 600, 619};
    EXPECT_EQ(c.NumSez(), 8);
    for (int i = 0; i < c.NumSez() && i < 8; ++i)
        c.Ax[static_cast<std::size_t>(i)].x = 15 + u[i];
    c.Soll = {};
    c.Soll[TS_SLU_ini] = {Tabella(c, u, 4)};
    c.Soll[TS_SLU_nosism_M3_max] = {Tabella(c, u, 20)};
    c.Soll[TS_SLE_rare] = {Tabella(c, u, 14)};
    c.Soll[TS_SLE_quasiperm] = {Tabella(c, u, 10, 0.6f)};
    c.Q1_a = c.Q1_b = 4;
    c.Q2_a = c.Q2_b = 6;
    c.CarCon = {{300, 500, false}};
    t.MatCLS = quarnet::Def_Concrete(4, 2400, "", 1.0f, 1.5f, 37, 30);
    t.DG.UmiditaRel = 75;
    t.DG.SpettroElastico = true;
    t.DG.EseVerTagApp = true;
    t.Vett_IdParam[0] = tipologia;
    t.AggiornaGeo();
    return t;
}

} // namespace

// The composite checks of the span in their order: bending on the chords'
// residual resistance, shear on the diagonals, the connectors (diagonals
// of 12 mm do not count, the studs do), service stresses, deflection.
TEST(Fase2Tbs, ChecksMisti)
{
    TTBS2_CL t = Campata6m();
    // One stud of the preset's 19 mm every 500 mm.
    t.Geo[0].Pio_NumPerSez = 1;
    t.Geo[0].Pio_Step = 500;
    t.VF1.Camp.resize(1);
    t.VF2.Camp.resize(1);
    t.VerificaFase1();
    t.VerificaFase2Mista(1);
    const auto& r = t.VF2.Camp[0];
    // 1. The block's depth from the chords' residual forces.
    EXPECT_TRUE(r.V01_Fatta);
    EXPECT_NEAR(r.V01_Ns, 71.2385, 1e-3);
    EXPECT_NEAR(r.V01_Ni, 787.667, 1e-2);
    EXPECT_NEAR(r.V01_xcMpos, 175.595, 1e-2);
    EXPECT_NEAR(r.V01_MResPos, 256.094, 1e-2);
    EXPECT_NEAR(r.V01_MEdPos, 90.0, 1e-4);
    EXPECT_NEAR(r.V01_fsMrPOS, 2.84549, 1e-4);
    EXPECT_EQ(r.V01_fsMrNEG, 1000.0f);
    EXPECT_TRUE(r.V01_OK);
    // 2. Both phases' shears on single diagonals of 12 mm: it fails.
    EXPECT_NEAR(r.V02_VEdIN_Tot, 75.6, 1e-4);
    EXPECT_NEAR(r.V02_NRd, 25.3123, 1e-3);
    EXPECT_NEAR(r.V02_NEdIn, 42.2333, 1e-3);
    EXPECT_NEAR(r.V02_fsIn, 0.599344, 1e-5);
    EXPECT_FALSE(r.V02_OK);
    // 3. Diagonals of 12 mm count nothing; twelve studs are short.
    EXPECT_TRUE(r.V03_Fatta);
    EXPECT_EQ(r.V03_NumConn, 26);
    EXPECT_NEAR(r.V03_Vld, 851.427, 1e-2);
    EXPECT_EQ(r.V03_PRdc_Ret, 0.0f);
    EXPECT_EQ(r.V03_NumNelson, 12);
    EXPECT_NEAR(r.V03_PRda_Pio, 46.3247, 1e-3);
    EXPECT_NEAR(r.V03_PRdc_Pio, 58.9478, 1e-3);
    EXPECT_NEAR(r.V03_RdSCORR_Tot, 555.896, 1e-2);
    EXPECT_NEAR(r.V03_fs, 0.652899, 1e-5);
    EXPECT_FALSE(r.V03_OK);
    // 4. The cracked section with the plate.
    EXPECT_NEAR(r.V04_Yan_POS, 227.697, 1e-2);
    EXPECT_NEAR(r.V04_Jxom_POS, 3.13982e9, 2e4);
    EXPECT_NEAR(r.V04_SIGcls_car, 4.56871, 1e-4);
    EXPECT_NEAR(r.V04_SIGsup_car, 58.5985, 1e-3);
    EXPECT_NEAR(r.V04_SIGinf_car, 38.9165, 1e-3);
    EXPECT_NEAR(r.V04_SIGpia_car, 53.3632, 1e-3);
    EXPECT_NEAR(r.V04_SIGcls_qp, 3.26336, 1e-4);
    EXPECT_NEAR(r.V04_fs, 3.20827, 1e-4);
    EXPECT_TRUE(r.V04_OK);
    // 5. Creep, shrinkage and the first phase's own deflection.
    EXPECT_NEAR(r.V05_ho, 352.941, 1e-3);
    EXPECT_NEAR(r.V05_Fi, 1.68235, 1e-5);
    EXPECT_NEAR(r.V05_Kh, 0.736765, 1e-6);
    EXPECT_NEAR(r.V05_EpsC0, -0.333159, 1e-6);
    EXPECT_NEAR(r.V05_neff, 17.1545, 1e-3);
    EXPECT_NEAR(r.V05_J2, 3.77415e9, 2e4);
    EXPECT_NEAR(r.V05_J1, 3.42124e9, 2e4);
    EXPECT_NEAR(r.V05_f1_LT, 11.2659, 1e-3);
    EXPECT_NEAR(r.V05_fsh, 1.70269, 1e-4);
    EXPECT_NEAR(r.V05_fLT_TOT, 16.8668, 1e-3);
    EXPECT_NEAR(r.V05_Mcr, 27.8061, 1e-3);
    EXPECT_NEAR(r.V05_fBT, 4.46783, 1e-4);
    EXPECT_NEAR(r.V05_fs, 1.42291, 1e-4);
    EXPECT_TRUE(r.V05_OK);
    // 6. Computed, not counted (single diagonals at the ends).
    EXPECT_FALSE(r.V06_Fatta);
    EXPECT_NEAR(r.V06_VEdIN_Tot, 91.0, 1e-3);
    EXPECT_NEAR(r.V06_fsIn, 0.497916, 1e-5);
    // Not done counts as passed; the span fails on checks 2 and 3.
    EXPECT_FALSE(r.V00_OK());
}

// The same span checked in one phase as a reinforced-concrete section
// 300 x 500: the chords as bars, the diagonals and stirrups in shear.
TEST(Fase2Tbs, ChecksCemento)
{
    TTBS2_CL t = Campata6m(2, 50);
    t.Tipi.Params[2].DueFasi = false;
    t.VF1.Camp.resize(1);
    t.VF2.Camp.resize(1);
    t.VerificaFase1();
    t.VerificaFase2CA(1);
    const auto& r = t.VF2.Camp[0];
    EXPECT_NEAR(r.V01_MResPos, 135.207, 1e-2);
    EXPECT_NEAR(r.V01_fsMrPOS, 1.50230, 1e-4);
    EXPECT_NEAR(r.V01_MResNeg, -103.369, 1e-2);
    EXPECT_EQ(r.V01_fsMrNEG, 1000.0f);
    EXPECT_TRUE(r.V01_OK);
    EXPECT_NEAR(r.V02_VRsd_tra, 98.6061, 1e-2);
    EXPECT_NEAR(r.V02_VRsd_st, 135.965, 1e-2);
    EXPECT_NEAR(r.V02_VRcd_tra, 564.443, 1e-2);
    EXPECT_NEAR(r.V02_VRd, 234.571, 1e-2);
    EXPECT_NEAR(r.V02_VRd_cam, 139.056, 1e-2);
    EXPECT_NEAR(r.V02_fsIn, 3.90951, 1e-4);
    EXPECT_NEAR(r.V02_fs_cam, 2.89699, 1e-4);
    EXPECT_TRUE(r.V02_OK);
    EXPECT_FALSE(r.V03_Fatta);
    EXPECT_FALSE(r.V06_Fatta);
    EXPECT_TRUE(r.V04_Fatta);
    EXPECT_TRUE(r.V05_Fatta);
    EXPECT_EQ(r.V05_J1, r.V04_Jxom_POS);
}

