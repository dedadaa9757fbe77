// Shear of reinforced-concrete walls and the geometry of their critical
// zones against riferimenti/taglio_pareti_ca.py (NTC 2018 §4.1.2.3.5,
// §7.4.4.5, §7.4.6; EN 1992-1-1 6.2; EN 1998-1 5.5.3.4).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <numbers>

#include "checks/walls/UTaglioPareteCA.h"
#include "checks/walls/UVerificaSezioneParete.h"

#include <cstring>
#include <vector>

using namespace checks;

namespace {

// The 250 x 20 wall: C25/30, B450C, horizontal bars 2 phi 10 / 20, vertical
// 2 phi 12 / 20 on both faces, 8 cm2 in tension, xi = 0.3.
TDatiTaglioParete ParetePTC(char classe, double V, double eps, double M, double N, bool critica, bool sismica)
{
    TDatiTaglioParete d;
    d.Classe = classe;
    d.V = V;
    d.Eps = eps;
    d.M = M;
    d.N = N;
    d.lw = 250;
    d.bw = 20;
    d.d = 240;
    d.fck = 250;
    d.fcd = 0.85 * 250 / 1.5;
    d.fydV = d.fydH = 4500 / 1.15;
    d.Ash = 2 * std::numbers::pi * 0.25;
    d.sh = 20;
    d.AsV = 2 * 12.5 * std::numbers::pi * 0.36;
    d.AslTesa = 8;
    d.Xi = 0.3;
    d.CotMin = 1;
    d.CotMax = 2.5;
    d.ZonaCritica = critica;
    d.ZonaSismica = sismica;
    return d;
}

void VicinoPTC(double v, double atteso, const char* cosa)
{
    EXPECT_NEAR(v, atteso, 1e-6 * std::max(1.0, std::fabs(atteso))) << cosa;
}

} // namespace

// Six national cases: outside a seismic zone with the strut found by
// bisection, class B above its critical zone (no sliding check: NTC 2018
// §7.4.4.5.1 asks it on the planes within the critical zones; before, it
// failed by sliding at 0.941578), class A in the critical zone with
// alpha_s < 2, class A with alpha_s >= 2, and class B failing by sliding
// in its critical zone twice. The friction term's lever arm is 0.9 d: on
// 0.8 d the fifth case failed at 0.941578 (Vfd at its cap 57 375) and the
// sixth passed at 1.010107 (Vfd 38 289.97).
TEST(TaglioPareteCA, CasiNtc)
{
    struct TCaso {
        char cl;
        double V, eps, M, N;
        bool critica, sismica;
        double cot, VRdMax, VRdc, VRds, Vdd, Vfd, VRd, coeff;
        uint8_t gen, anima, acciaio, scorr;
    };
    // taglio_pareti_ca.py, CASI_NTC
    const TCaso casi[] = {
        {'B', 120000, 1.0, 5e6, 60000, false, false, 2.3359375, 120085.47752516896, 0, 155067.04988578372, 0, 0,
         120085.47752516896, 1.0007123127097413, 0, 0, 0, 0},
        {'B', 60000, 1.5, 8e6, 80000, false, true, 2.5, 117434.48275862067, 0, 165958.04670050432, 0, 0,
         117434.48275862067, 1.3048275862068963, 0, 0, 0, 0},
        {'A', 20000, 1.2, 3e6, 50000, true, true, 1.0, 60666.666666666664, 19144.340761502623, 53718.93382410769,
         27366.982143221507, 37248.29893739385, 53718.93382410769, 2.2382889093378204, 0, 0, 0, 0},
        {'A', 20000, 1.0, 12e6, 50000, false, true, 1.0, 151666.66666666666, 0, 61465.943222409005, 0, 0,
         61465.943222409005, 3.07329716112045, 0, 0, 0, 0},
        {'B', 60000, 1.5, 8e6, 80000, true, true, 2.5, 117434.48275862067, 0, 165958.04670050432, 27366.982143221507,
         56537.18782628273, 83904.16996950423, 0.9322685552167137, 94, 94, 0, 55},
        {'B', 65000, 1.0, 3e6, 50000, true, true, 2.5, 112965.51724137929, 0, 165958.04670050432, 27366.982143221507,
         37248.29893739385, 64615.28108061536, 0.9940812473940824, 94, 94, 0, 55},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.V);
        TRisultatoTaglioParete r;
        VerificaTaglioPareteNtc(ParetePTC(c.cl, c.V, c.eps, c.M, c.N, c.critica, c.sismica), r);
        VicinoPTC(r.VEd, c.eps * c.V, "VEd");
        VicinoPTC(r.CotTeta, c.cot, "cot");
        VicinoPTC(r.VRdMax, c.VRdMax, "VRd,max");
        VicinoPTC(r.VRdc, c.VRdc, "VRd,c");
        VicinoPTC(r.VRds, c.VRds, "VRd,s");
        VicinoPTC(r.Vdd, c.Vdd, "Vdd");
        VicinoPTC(r.Vfd, c.Vfd, "Vfd");
        VicinoPTC(r.VRd, c.VRd, "VRd");
        VicinoPTC(r.CoeffSic, c.coeff, "VRd/VEd");
        EXPECT_EQ(r.CodiceGenerale, c.gen);
        EXPECT_EQ(r.CodiceAnima, c.anima);
        EXPECT_EQ(r.CodiceAcciaio, c.acciaio);
        EXPECT_EQ(r.CodiceScorrimento, c.scorr);
        EXPECT_EQ(r.RapportoInclinate, FLT_MAX);
        EXPECT_EQ(r.Verificata(), c.coeff >= 1);
    }
    // No design shear: nothing computed, the ratios at the largest single.
    TRisultatoTaglioParete r;
    VerificaTaglioPareteNtc(ParetePTC('B', 0, 1.5, 0, 50000, false, true), r);
    EXPECT_EQ(r.CoeffSic, FLT_MAX);
    EXPECT_TRUE(r.Verificata());
}

// The horizontal bars of an 80 x 20 pier (d = 75 cm) take the strut's
// lever arm 0.9 d (NTC 2018 (4.1.28)): on 0.9 lw they resisted 35 404.38
// daN and the pier passed at 1.041305 under V = 34 000 daN.
TEST(TaglioPareteCA, BarreOrizzontaliSulBraccioDelPuntone)
{
    auto d = ParetePTC('B', 34000, 1.0, 1.5e6, 20000, false, true);
    d.lw = 80;
    d.d = 75;
    d.Ash = 2 * std::numbers::pi * 0.16;
    TRisultatoTaglioParete r;
    VerificaTaglioPareteNtc(d, r);
    VicinoPTC(r.CotTeta, 2.5, "cot");
    VicinoPTC(r.VRdMax, 35883.62068965517, "VRd,max");
    VicinoPTC(r.VRds, 33191.60934010086, "VRd,s");
    VicinoPTC(r.CoeffSic, 0.9762238041206136, "VRd/VEd");
    EXPECT_EQ(r.CodiceAcciaio, CodTaglioArmatura);
    EXPECT_EQ(r.CodiceGenerale, CodTaglioNegativo);
    EXPECT_FALSE(r.Verificata());
    // The same outside a seismic zone.
    d.ZonaSismica = false;
    VerificaTaglioPareteNtc(d, r);
    VicinoPTC(r.VRds, 33191.60934010086, "VRd,s outside a seismic zone");
    EXPECT_FALSE(r.Verificata());
}

// Eurocode 8: class M (EN 1992-1-1 truss, nu1 = nu of (6.6N): the 0.6 of
// 6.2.3(3) Note 2 gave VRd,max 126 620.69 at cot 2.5) and a ductile class-H wall in its
// critical zone (40 % of VRd,max, alpha_s < 2, sliding).
TEST(TaglioPareteCA, CasiEc8)
{
    TRisultatoTaglioParete r;
    VerificaTaglioPareteEc8(ParetePTC('M', 30000, 1.5, 0, 60000, false, true), r);
    VicinoPTC(r.VEd, 45000, "VEd");
    VicinoPTC(r.CotTeta, 2.5, "cot");
    VicinoPTC(r.VRdMax, 113958.62068965517, "VRd,max");
    VicinoPTC(r.VRds, 165958.04670050432, "VRd,s");
    VicinoPTC(r.CoeffSic, 2.5324137931034483, "VRd/VEd");
    EXPECT_TRUE(r.Verificata());

    // The ductile wall's truss on z = 0.8 lw (EN 1998-1 5.5.3.4.2(1)) with
    // nu1 = 0.6 (1 - fck/250) = 0.54: 40 % of 153 000 daN here (on 0.9 d
    // with nu1 0.6 it was 73 440).
    auto d = ParetePTC('H', 25000, 1.3, 4e6, 60000, true, true);
    d.Duttile = true;
    VerificaTaglioPareteEc8(d, r);
    VicinoPTC(r.CotTeta, 1.0, "cot");
    VicinoPTC(r.VRdMax, 61200.0, "VRd,max");
    VicinoPTC(r.VRdc, 20928.375087148324, "VRd,c");
    VicinoPTC(r.VRds, 57807.94102059373, "VRd,c + 0.75 rho fyd bw alpha lw");
    VicinoPTC(r.Vdd, 27366.982143221507, "Vdd");
    VicinoPTC(r.Vfd, 48797.089501033566, "Vfd");
    VicinoPTC(r.VRd, 57807.94102059373, "VRd");
    VicinoPTC(r.CoeffSic, 1.7787058775567302, "VRd/VEd");
    EXPECT_TRUE(r.Verificata());
    // In tension inside the critical zone the concrete carries nothing.
    d.N = -20000;
    VerificaTaglioPareteEc8(d, r);
    EXPECT_EQ(r.VRdc, 0.0);

    // Sliding is checked within the critical region only (EN 1998-1
    // 5.5.3.4.4(1)): above it a section that sliding (Vdd + Vfd 84 741.98)
    // failed at 0.931230 passes on its web, 1.179860; inside the region the
    // same section fails on 0.4 VRd,max.
    auto s = ParetePTC('H', 70000, 1.3, 2.8e7, 20000, false, true);
    s.Duttile = true;
    VerificaTaglioPareteEc8(s, r);
    VicinoPTC(r.VRd, 107367.29, "VRd above");
    EXPECT_NEAR(r.CoeffSic, 1.179860, 5e-6);
    EXPECT_GT(r.CoeffSic, 0.931230);
    EXPECT_EQ(r.Vdd, 0.0);
    EXPECT_EQ(r.Vfd, 0.0);
    EXPECT_EQ(r.CodiceScorrimento, 0);
    EXPECT_TRUE(r.Verificata());
    s.ZonaCritica = true;
    VerificaTaglioPareteEc8(s, r);
    VicinoPTC(r.VRd, 61200.0, "VRd inside");
    EXPECT_NEAR(r.CoeffSic, 0.672527, 5e-6);
    VicinoPTC(r.Vdd + r.Vfd, 84741.98214322151, "sliding inside");
    EXPECT_FALSE(r.Verificata());
}

// A resistance below the demand fails the check whichever resistance
// governs: links short outside a seismic zone used to show only in the
// steel code (general and web codes 0, the caller's outcome passed). A
// slender ductile wall (alpha_s >= 2) with links that resist used to fail on
// the concrete alone (EN 1998-1 5.5.3.4.3 sends it to EN 1992-1-1 6.2).
TEST(TaglioPareteCA, EsitoSegueLaResistenza)
{
    auto d = ParetePTC('B', 90000, 1.0, 5e6, 60000, false, false);
    d.Ash = 2 * std::numbers::pi * 0.09;
    d.sh = 30;
    TRisultatoTaglioParete r;
    VerificaTaglioPareteNtc(d, r);
    VicinoPTC(r.VRds, 39829.93120812104, "VRd,s");
    VicinoPTC(r.CoeffSic, 0.44255479120134483, "VRd/VEd");
    EXPECT_EQ(r.CodiceAcciaio, CodTaglioArmatura);
    EXPECT_EQ(r.CodiceGenerale, CodTaglioNegativo);
    EXPECT_FALSE(r.Verificata());

    auto h = ParetePTC('H', 40000, 1.2, 2.5e7, 60000, false, true);
    h.Duttile = true;
    VerificaTaglioPareteEc8(h, r);
    VicinoPTC(r.VRdMax, 153000.0, "VRd,max");
    VicinoPTC(r.VRdc, 20928.375087148324, "VRd,c");
    VicinoPTC(r.VRds, 61465.943222409005, "VRd,s");
    VicinoPTC(r.VRd, 61465.943222409005, "VRd");
    VicinoPTC(r.CoeffSic, 1.2805404838001877, "VRd/VEd");
    EXPECT_TRUE(r.Verificata());
    // The ductile wall's truss stays at 45 degrees when the storey allows
    // flatter struts (EN 1998-1 5.5.3.4.2(1)): at cot 1.5 its links were
    // credited 92 198.91 daN.
    h.CotMin = 1.5;
    VerificaTaglioPareteEc8(h, r);
    VicinoPTC(r.CotTeta, 1.0, "cot");
    VicinoPTC(r.VRdMax, 153000.0, "VRd,max cotmin 1.5");
    VicinoPTC(r.VRds, 61465.943222409005, "VRd,s cotmin 1.5");
}

// The strut search used to end on its last midpoint: with u = 100000 and
// VEd = 40000 it stopped at cot 2.00195 with VRd,max 39976.6 < VEd and
// reported web crushing on a web that resists at cot 1.99609 (40046.9).
TEST(TaglioPareteCA, RicercaBielleNonSiFermaSottoLaDomanda)
{
    double cot = 0, VRd = 0;
    CotTetaBielleVariabili(true, 250, 100000, 1, 1, 1, 1.0, 40000, 2.5, 1.0, cot, VRd);
    EXPECT_NEAR(cot, 1.99609375, 1e-12);
    EXPECT_NEAR(VRd, 40046.89934702149, 1e-6);
    EXPECT_GE(VRd, 40000);
    // The bounds: cotmax when it already resists, cotmin when nothing does.
    CotTetaBielleVariabili(true, 250, 100000, 1, 1, 1, 1.0, 30000, 2.5, 1.0, cot, VRd);
    EXPECT_EQ(cot, 2.5);
    CotTetaBielleVariabili(true, 250, 100000, 1, 1, 1, 1.0, 60000, 2.5, 1.0, cot, VRd);
    EXPECT_EQ(cot, 1.0);
    EXPECT_NEAR(VRd, 50000, 1e-9);
}

// Critical height (NTC 2018 7.4.6.1.4 / EN 1998-1 5.4.3.4.2) and confined
// lengths (NTC 2018 7.4.6.2.4, EN 1998-1 5.4.3.4.2(6)).
TEST(TaglioPareteCA, AltezzaCriticaELunghezzaConfinata)
{
    EXPECT_DOUBLE_EQ(AltezzaCriticaParete(std::vector<double>(10, 300.0), 400), 500.0);
    EXPECT_DOUBLE_EQ(AltezzaCriticaParete({300.0, 300.0}, 250), 250.0);
    // Seven storeys: the limit is twice the first storey.
    EXPECT_DOUBLE_EQ(AltezzaCriticaParete(std::vector<double>(7, 300.0), 600), 600.0);
    EXPECT_DOUBLE_EQ(AltezzaCriticaParete({}, 250), 0.0);
    EXPECT_DOUBLE_EQ(LunghezzaConfinataNtc(250, 20), 50.0);
    EXPECT_DOUBLE_EQ(LunghezzaConfinataNtc(150, 30), 45.0);
    // xu = 60, epscu2 = 3.5 per mille, confined 7 per mille: 30; 0.15 lw = 37.5.
    EXPECT_DOUBLE_EQ(LunghezzaConfinataEc8(60, 0.0035, 0.007, 250, 20), 37.5);
    EXPECT_DOUBLE_EQ(LunghezzaConfinataEc8(120, 0.0035, 0.007, 250, 20), 60.0);
}

// The vertical bars of a 250 x 20 core wall (C25/30, B450C), end rows and a
// second group every 30 cm, against sezione_parete_ca.py: the layout reached
// and the resisting moments of a closed-form integration. The second group
// stops at its own largest diameter (10) although the end rows reach 20:
// it used to follow the first group's diameter past its limit.
TEST(TaglioPareteCA, SezionePareteNucleo)
{
    TInputSezioneParete in;
    in.N1 = 50000;
    in.N2 = 20000;
    in.M1 = 1.2e7;
    in.M2 = 2.0e5;
    in.AsMin = 0.0005f * 250 * 20;
    in.AsMax = 0.01f * 250 * 20;
    in.FiMin1 = 12;
    in.FiMax1 = 20;
    in.c = 5;
    in.FiMin2 = 8;
    in.FiMax2 = 10;
    in.a2 = in.s2 = 30;
    in.Disposizione = 2;
    in.fd = static_cast<float>(0.85 * 250 / 1.5);
    in.fyd = static_cast<float>(4500 / 1.15);
    in.Es = 2.1e6f;
    in.EpsUd = 0.0675f;
    in.kIncr = 1.15f;
    in.L = 250;
    in.t = 20;
    std::vector<uint8_t> blocco(156, 0);
    TDisposizioneSezioneParete d;
    EXPECT_EQ(VerificaSezionePareteCA(in, blocco.data(), &d), 0);
    EXPECT_EQ(d.Barre1, 2);
    EXPECT_EQ(d.Fi1, 20);
    EXPECT_EQ(d.Barre2, 2);
    EXPECT_EQ(d.Fi2, 10);
    EXPECT_EQ(d.Righe2, 6);
    EXPECT_DOUBLE_EQ(d.Primo2, 50.0);
    EXPECT_NEAR(d.Area, 21.991148575128552, 1e-9);
    const double mrd[4] = {15631190.3565, 12905214.9786, 1078266.80826, 905221.691875};
    for (std::size_t k = 0; k < 4; ++k) {
        float v;
        std::memcpy(&v, blocco.data() + SezParete::Verifica * k + SezParete::MRd, 4);
        EXPECT_NEAR(v, mrd[k], 1e-6 * mrd[k]) << k;
    }
    EXPECT_EQ(blocco[SezParete::Codice], 0);
    EXPECT_EQ(blocco[SezParete::AreaMassima], 0);
    // A section that cannot carry its moments ends with code 5 and the
    // fullest layout.
    in.M1 = 5e7;
    EXPECT_EQ(VerificaSezionePareteCA(in, blocco.data(), &d), 5);
    EXPECT_EQ(d.Fi1, 20);
    EXPECT_EQ(d.Fi2, 10);
    EXPECT_EQ(blocco[SezParete::Codice], 5);
}
