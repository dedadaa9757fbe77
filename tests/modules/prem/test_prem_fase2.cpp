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
    EXPECT_NEAR(t.VF1.Camp[0].V02_Ned, 63.7602, 1e-3);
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
    // Stirrups of 12 every 50 at the ends: the web of struts crushes first,
    // once, at the diagonals' inclination (the two strut resistances summed
    // would let the steel give 826.7, 46 % over it).
    t.Geo[0].Staf_Fi = 12;
    t.Geo[0].Staf_Step = 50;
    t.VerificaFase2CA(1);
    EXPECT_NEAR(r.V02_VRsd_st, 728.091, 1e-2);
    EXPECT_NEAR(r.V02_VRd, 564.443, 1e-2);
}


namespace {

struct Inspector : IInspectorPrem {
    std::vector<std::string> righe;
    Voce* AggiungiVoce(Voce*, const std::string& c, const std::string& v, int, int) override
    {
        righe.push_back(c + "|" + v);
        return reinterpret_cast<Voce*>(static_cast<intptr_t>(righe.size()));
    }
    void Collassa(Voce*) override {}
};

bool Contiene(const std::vector<std::string>& righe, const std::string& r)
{
    return std::find(righe.begin(), righe.end(), r) != righe.end();
}

} // namespace

// The check run: the second phase waits for the first. With the preset the
// top chord buckles (first phase), so every second-phase result stays
// cleared; a reinforced-concrete span has no checks 3 and 6, which the
// span's view names as not run.
TEST(Fase2Tbs, VerificaDelleDueFasi)
{
    {
        TTBS2_CL t = Campata6m();
        t.Verifica(true);
        EXPECT_FALSE(t.VF1.V_OK());
        EXPECT_FALSE(t.VF1.Camp[0].V03_OK);
        EXPECT_EQ(t.VF2.Camp[0], TTBS2_Result_F2{});
    }
    {
        TTBS2_CL t = Campata6m(2, 50);
        t.Tipi.Params[2].DueFasi = false;
        t.Verifica(true);
        EXPECT_EQ(t.VF1.Camp[0], TTBS2_Result_F1{});
        const auto& r = t.VF2.Camp[0];
        EXPECT_NEAR(r.V01_fsMrPOS, 1.50230, 1e-4);
        Inspector ins;
        r.VisVer(vantor::TNormativa::DM2018, ins, nullptr, Vf2P_VerNone, false);
        EXPECT_TRUE(Contiene(ins.righe, "Verifica 3: Connettori (per momento positivo)|non eseguita"));
        EXPECT_TRUE(Contiene(ins.righe, "Verifica 6: Taglio (FINE PASSO DIMEZZATO)|non eseguita"));
        EXPECT_FALSE(Contiene(ins.righe, "Verifica 1: Flessione in campata|non eseguita"));
    }
}

// The concrete base of a TBS1 (100 mm, closed stirrups of 8 every 200,
// C25/30 with fck 21) as a cantilever 1 m wide beyond the lattice, the
// heavier first-phase load (6 daN/cm, 600 daN on the strip) at its tip.
TEST(Fase2Tbs, FondelloTbs1)
{
    TTBS2_CL t = Campata6m(1);
    t.VF1.Camp.resize(1);
    t.VerificaFase1();
    const auto& r = t.VF1.Camp[0];
    EXPECT_TRUE(r.V06_fatta);
    EXPECT_NEAR(r.V06_G_LuceSbalzo, 2.5, 1e-6);
    EXPECT_NEAR(r.V06_G_Coprf, 3.1, 1e-6);
    EXPECT_EQ(r.V06_B_NumBarre, 5);
    EXPECT_NEAR(r.V06_F_Carico, 600.0, 1e-4);
    EXPECT_NEAR(r.V06_V_sd, 900.0, 1e-3);
    EXPECT_NEAR(r.V06_V_Rd, 3135.50, 1e-1);
    EXPECT_NEAR(r.V06_M_Sd, 2250.0, 1e-2);
    EXPECT_NEAR(r.V06_M_RD_x, 59860.8, 1.0);
    EXPECT_NEAR(r.V06_fs, 3.48389, 1e-4);
    EXPECT_TRUE(r.V06_OK);
    // A pitch giving more than 255 bars a metre is refused.
    t.Geo[0].Fond_StepStaffe = 3;
    EXPECT_THROW(t.VerificaFase1(), vantor::ERangeError);
}

// Design of the TBS2 span: the top chord is halved between nodes, then the
// lattice and studs grow step by step; the diagonals end at 16 mm, the
// first diameter whose single bar takes the end shear (14 mm does not), and
// the support zones get their least stirrups.
TEST(Fase2Tbs, ProgettoDellaCampata)
{
    TTBS2_CL t = Campata6m();
    t.Progetta();
    const auto& g = t.Geo[0];
    EXPECT_TRUE(t.VF1.Camp[0].V00_OK());
    EXPECT_TRUE(t.VF2.Camp[0].V00_OK());
    EXPECT_TRUE(g.Sup_Spezzato);
    EXPECT_EQ(g.Sup_Fi, 16);
    EXPECT_EQ(g.Ret_Fi, 16);
    EXPECT_FALSE(g.Ret_Raddoppio);
    EXPECT_NEAR(t.VF2.Camp[0].V02_fsIn, 1.06551, 1e-4);
    EXPECT_NEAR(t.VF2.Camp[0].V03_fs, 1.41462, 1e-4);
    EXPECT_EQ(g.Staf_Step, 92);
    EXPECT_EQ(g.Staf_Num, 6);
    // One diameter less fails the end shear.
    TTBS2_CL u = t;
    u.Geo[0].Ret_Fi = 14;
    u.Verifica(false);
    EXPECT_NEAR(u.VF2.Camp[0].V02_fsIn, 0.815774, 1e-4);
    EXPECT_FALSE(u.VF2.Camp[0].V00_OK());
}

// Design that runs out of steps ends with the failed checks kept: a
// lattice held at 12 mm, two lattices and the preset pitch can only double
// its end diagonals, and then the single diagonals where the halved pitch
// ends (now five half modules, 125 cm, from each support) still fail.
// Studs of 14 mm cannot be designed: the span ends once its checks pass.
TEST(Fase2Tbs, ProgettoSenzaPassi)
{
    {
        TTBS2_CL t = Campata6m();
        auto& T = t.Tipi.Params[2];
        T.Ret_FiMax = 12, T.Ret_NumMax = 2, T.Ret_StepMin = T.Ret_StepDef;
        t.DG.VeConnessioni = false;
        t.Progetta();
        const auto& r = t.VF2.Camp[0];
        EXPECT_TRUE(t.Geo[0].Ret_Raddoppio);
        EXPECT_EQ(t.Geo[0].Ret_NumVDim, 5);
        EXPECT_TRUE(r.V02_OK);
        EXPECT_NEAR(r.V02_fsIn, 1.19869, 1e-4);
        EXPECT_TRUE(r.V06_Fatta);
        EXPECT_FALSE(r.V06_OK);
        EXPECT_NEAR(r.V06_VEdIN_Tot, 87.1, 1e-3);
        EXPECT_NEAR(r.V06_fsIn, 0.520211, 1e-5);
        EXPECT_FALSE(r.V00_OK());
    }
    {
        TTBS2_CL t = Campata6m();
        t.Tipi.Params[2].Pioli.Pio_Fi = 14;
        t.Progetta();
        const auto& r = t.VF1.Camp[0];
        // The top chord was halved and passes; nothing is left to change.
        EXPECT_TRUE(t.Geo[0].Sup_Spezzato);
        EXPECT_TRUE(r.V03_OK);
        EXPECT_EQ(r.V00_CdE, 1);
        EXPECT_FALSE(r.V00_OK());
        EXPECT_EQ(t.VF2.Camp[0], TTBS2_Result_F2{});
    }
}

// The least support stirrups: a quarter of the lattice's height, at most
// 24 top-chord diameters and the typology's pitch; their number over 1.2
// times the height. Lattice of 400 with chords of 16: pitch 100, six.
TEST(Fase2Tbs, StaffeMinimeAppoggio)
{
    TTBS2_CL t = Campata6m();
    t.Geo[0].Ret_H = 400;
    t.StaffeMinimeAppoggio(0);
    EXPECT_EQ(t.Geo[0].Staf_Step, 100);
    EXPECT_EQ(t.Geo[0].Staf_Num, 6);
    t.Geo[0].Sup_Fi = 4;
    t.StaffeMinimeAppoggio(0);
    EXPECT_EQ(t.Geo[0].Staf_Step, 96);
    EXPECT_EQ(t.Geo[0].Staf_Num, 6);
}

// The struts' coefficient from the mean compression at the ends (the
// first-phase axial force over B H, compression only): each band of the
// rule on the strut resistance of the stirrups' inclination.
TEST(Fase2Tbs, CompressioneMediaNelTaglio)
{
    struct Caso {
        float N; // daN, first-phase table at the supports
        double VRcdSt;
    };
    // fcd 11.9 on 300 x 500: sigma 0.005, 0.1, 0.3, 0.6 fcd and a tension.
    const Caso casi[] = {{-892.5f, 367.085}, {-17850, 403.794}, {-53550, 458.857}, {-107100, 367.085}, {20000, 367.085}};
    for (const auto& k : casi) {
        TTBS2_CL t = Campata6m(2, 50);
        t.Tipi.Params[2].DueFasi = false;
        for (auto& r : t.Travate.Camp[0].Soll[TS_SLU_ini][0])
            r.N = k.N;
        t.VF1.Camp.resize(1);
        t.VF2.Camp.resize(1);
        t.VerificaFase2CA(1);
        EXPECT_NEAR(t.VF2.Camp[0].V02_VRcd_st, k.VRcdSt, 1e-2) << k.N;
    }
}

// The least stirrups in the span of a TBS3: 1.5 B mm² of legs per metre,
// three a metre, at most 0.8 H apart. Stirrups of 10 allow 349 mm, so the
// three-a-metre rule decides between 333 and 334 mm.
TEST(Fase2Tbs, StaffeMinimeTbs3)
{
    for (const int passo : {333, 334, 200}) {
        TTBS2_CL t = Campata6m(0, 50);
        t.Geo[0].Staf_c_Fi = 10;
        t.Geo[0].Staf_c_Step = passo;
        t.VF1.Camp.resize(1);
        t.VF2.Camp.resize(1);
        t.VerificaFase2CA(1);
        const auto& r = t.VF2.Camp[0];
        EXPECT_EQ(r.V02_OK, passo != 334) << passo;
        EXPECT_EQ(r.V02_fs_cam == 0.0f, passo == 334) << passo;
    }
}

// A support without a width takes no creep: the long-term deflection is
// the short-term one, the modular ratio Es / Ecm. A quasi-permanent moment
// below the cracking moment leaves the section uncracked (zeta = 1).
TEST(Fase2Tbs, FrecciaSenzaViscosita)
{
    TTBS2_CL t = Campata6m();
    auto& c = t.Travate.Camp[0];
    c.Ax[0].x = 14.95f;
    const float u[] = {-0.05f, 0, 150, 300, 450, 540, 600, 619};
    c.Soll[TS_SLE_quasiperm] = {Tabella(c, u, 5, 0.6f)};
    t.VF1.Camp.resize(1);
    t.VF2.Camp.resize(1);
    t.VerificaFase1();
    t.VerificaFase2Mista(1);
    const auto& r = t.VF2.Camp[0];
    EXPECT_EQ(r.V05_Fi, 0.0f);
    EXPECT_NEAR(r.V05_Eceff, 32836.6, 0.1);
    EXPECT_NEAR(r.V05_neff, 6.39533, 1e-4);
    EXPECT_NEAR(r.V05_f1_LT, r.V05_f1_BT, 1e-6);
    EXPECT_NEAR(r.V05_M_SLEQP, r.V05_Mcr, 1e-6);
    EXPECT_NEAR(r.V05_fBT, 4.2, 1e-5);
}

// A hogging service moment inside the span (-30 kN m rare, -20 quasi-
// permanent at 540 cm) is checked on the section it cracks, beside the
// sagging one: the three top chords in tension decide.
TEST(Fase2Tbs, MomentoNegativoInEsercizio)
{
    TTBS2_CL t = Campata6m();
    auto& c = t.Travate.Camp[0];
    c.Soll[TS_SLE_rare][0][5].M3 = -300000;
    c.Soll[TS_SLE_quasiperm][0][5].M3 = -200000;
    t.VF1.Camp.resize(1);
    t.VF2.Camp.resize(1);
    t.VerificaFase1();
    t.VerificaFase2Mista(1);
    const auto& r = t.VF2.Camp[0];
    EXPECT_NEAR(r.V04_MEd_car_POS, 63.0, 1e-4);
    EXPECT_NEAR(r.V04_MEd_car_NEG, -30.0, 1e-4);
    EXPECT_NEAR(r.V04_MEd_qp_NEG, -20.0, 1e-4);
    EXPECT_NEAR(r.V04_Yan_NEG, 49.1814, 1e-3);
    EXPECT_NEAR(r.V04_Jxom_NEG, 1.05836e9, 2e4);
    EXPECT_NEAR(r.V04_SIGsup_car, 135.126, 1e-2);
    EXPECT_NEAR(r.V04_fs_sup_car, 1.39129, 1e-4);
    EXPECT_NEAR(r.V04_fs, 1.39129, 1e-4);
}
