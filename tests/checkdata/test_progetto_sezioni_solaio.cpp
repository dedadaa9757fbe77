// Design of the bars of one floor-strip section: outline, face steps, the
// ultimate check through the section engine and the design of both faces.
// Hand values: riferimenti/progetto_sezioni_solaio.py (20 000-strip
// integration of the parabola-rectangle, NTC 2018 §4.1.2.3.4.2).
#include <gtest/gtest.h>

#include <cmath>

#include "checks/floors/UProgettoSezioniSolaio.h"
#include "checks/floors/UVerificaSolaioTraveCont.h"

using namespace checkdata;

namespace {

// 20+4 rib module: topping 50, rib 10, cover 2 cm; C25/30 (250 daN/cm²) and
// B450C as the script takes them.
TDatiSezioneSolaio Nervatura(int d1, int d2)
{
    TDatiSezioneSolaio d;
    d.bf = 25, d.bl = d.br = 5, d.s = 4, d.h = 20;
    d.Copriferro = 2;
    d.Mat.fcd = 0.85 * 250 / 1.5;
    d.Mat.fyd = 4500 / 1.15;
    d.Mat.Es = 2.0e6;
    d.Diam1 = d1;
    d.Diam2 = d2;
    d.nInfIniziale = 1;
    d.nSupIniziale = 0;
    return d;
}

// MRd of the laid-out counts under one triple (engine signs).
double MRdCon(const TDatiSezioneSolaio& d, int nSupS, int nSupL, int nInfS, int nInfL, double N, double M,
              bool& ok)
{
    quarnet::TSezioneNew s;
    bool simm = false;
    CostruisciContornoSezioneSolaio(s, simm, d.bf, d.bl, d.br, d.s, d.h);
    DisponiArmSezSOLAIO(d, std::min(d.Diam1, d.Diam2), std::max(d.Diam1, d.Diam2), nSupS, nSupL, nInfS, nInfL, s);
    TRisultatoSezioneSolaioSLU r;
    ok = VerificaSezioneSolaioSLU(simm, s, N, M, 0, MaterialiProgettoSolaio(vantor::TNormativa::DM2018, d.Mat, 0.0675, 1.15), r);
    return std::fabs(r.MRd);
}

} // namespace

TEST(ProgettoSezioniSolaio, ContornoPerForma)
{
    struct Caso {
        float bf, bl, br;
        uint8_t forma;
        int vertici;
        bool simm;
        float xDestra; // largest x of the outline
    };
    const Caso casi[] = {
        {25, 5, 5, ContornoSolaioNervatura, 8, true, 25},
        {5, 5, 5, ContornoSolaioRettangolo, 4, true, 5},
        {5, 8, 8, ContornoSolaioGradinoSx, 6, true, 5}, // the right side straight at bf
        {5, 5, 8, ContornoSolaioGradinoDx, 6, false, 8},
    };
    for (const auto& c : casi) {
        quarnet::TSezioneNew s;
        bool simm = false;
        EXPECT_EQ(CostruisciContornoSezioneSolaio(s, simm, c.bf, c.bl, c.br, 4, 20), c.forma) << c.bf << c.bl << c.br;
        ASSERT_EQ(s.Poligoni.size(), 1u);
        EXPECT_EQ(s.Poligoni[0].NumVertici(), c.vertici);
        EXPECT_EQ(simm, c.simm);
        float xMax = -1e9f, yMax = -1e9f;
        for (const auto& v : s.Poligoni[0].Vertici)
            xMax = std::max(xMax, v.X), yMax = std::max(yMax, v.Y);
        EXPECT_FLOAT_EQ(xMax, c.xDestra);
        EXPECT_FLOAT_EQ(yMax, 24.0f);
    }
}

TEST(ProgettoSezioniSolaio, PassiDellaFacciaEArea)
{
    // Different diameters: by growing area, never beyond two bars.
    const std::pair<int, int> attesi[] = {{1, 0}, {0, 1}, {2, 0}, {1, 1}, {0, 2}};
    uint8_t nS = 0, nL = 0;
    for (const auto& [s, l] : attesi) {
        ASSERT_TRUE(CoppiaFerriSolaioIncrementabile(10, 14, nS, nL));
        IncrementaCoppiaFerriSolaio(10, 14, nS, nL);
        EXPECT_EQ(nS, s);
        EXPECT_EQ(nL, l);
        EXPECT_GT(AreaFerriDueDiametri(nS, nL, 10, 14), AreaFerriDueDiametri(0, 0, 10, 14));
    }
    EXPECT_FALSE(CoppiaFerriSolaioIncrementabile(10, 14, 0, 2));
    IncrementaCoppiaFerriSolaio(10, 14, nS, nL);
    EXPECT_EQ(nS + nL, 2);
    // Equal diameters: 0, 1, 2 and no further.
    nS = nL = 0;
    for (int k = 1; k <= 3; ++k)
        IncrementaCoppiaFerriSolaio(12, 12, nS, nL);
    EXPECT_EQ(nS, 2);
    EXPECT_EQ(nL, 0);
    EXPECT_TRUE(CoppiaFerriSolaioIncrementabile(12, 12, 1, 0));
    EXPECT_FALSE(CoppiaFerriSolaioIncrementabile(12, 12, 2, 0));
    EXPECT_FLOAT_EQ(AreaFerriDueDiametri(0, 0, 12, 14), 0.0f);
    EXPECT_NEAR(AreaFerriDueDiametri(1, 0, 20, 8), M_PI, 1e-6);
}

TEST(ProgettoSezioniSolaio, ResistenzaControIlCalcoloAMano)
{
    // (top S, top L, bottom S, bottom L, N, M, script MRd); M < 0 sagging.
    struct Caso {
        int d1, d2, sS, sL, iS, iL;
        double N, M, MRd;
    };
    const Caso casi[] = {
        {12, 12, 0, 0, 1, 0, 0, -50000, 92101.0},
        {12, 12, 0, 0, 2, 0, 0, -50000, 181662.4},
        {12, 12, 1, 0, 1, 0, 0, 50000, 87426.9},
        {12, 12, 2, 0, 1, 0, 0, 50000, 169552.1},
        {12, 12, 0, 0, 2, 0, 3000, -50000, 200973.4},
        {12, 12, 0, 0, 1, 0, 3000, -50000, 112846.3},
        {10, 14, 0, 0, 0, 1, 0, -50000, 124098.0},
        {10, 14, 0, 0, 1, 1, 0, -50000, 186265.9},
        {10, 14, 0, 0, 0, 2, 0, -50000, 243848.2},
    };
    for (const auto& c : casi) {
        bool ok = false;
        const double m = MRdCon(Nervatura(c.d1, c.d2), c.sS, c.sL, c.iS, c.iL, c.N, c.M, ok);
        EXPECT_NEAR(m, c.MRd, 0.001 * c.MRd) << c.d1 << "/" << c.d2 << " " << c.iS << c.iL << " N " << c.N;
        EXPECT_TRUE(ok);
    }
}

TEST(ProgettoSezioniSolaio, ProgettoDelleDueFacce)
{
    // One triple (N, M, T) drives the design; the counts are the first step
    // whose script MRd reaches |M|, and the step before it fails.
    struct Caso {
        int d1, d2;
        bool trazione;
        double N, M, T;
        int sS, sL, iS, iL;
        bool verificata;
    };
    const Caso casi[] = {
        {12, 12, false, 0, -150000, 0, 0, 0, 2, 0, true},     // 181 662 >= 150 000 > 92 101
        {12, 12, false, 0, 120000, 0, 2, 0, 1, 0, true},      // a top bar first, then 169 552 > 120 000 > 87 427
        {10, 14, false, 0, -125000, 0, 0, 0, 2, 0, true},     // 127 793 >= 125 000 > 124 098
        {10, 14, false, 0, -130000, 0, 0, 0, 1, 1, true},     // 186 266 >= 130 000 > 127 793
        {10, 14, false, 0, -190000, 0, 0, 0, 0, 2, true},     // 243 848 >= 190 000 > 186 266
        {10, 14, false, 0, -250000, 0, 0, 0, 0, 2, false},    // the face cannot grow beyond 2Ø14
        {12, 12, false, 3000, -150000, 0, 0, 0, 2, 0, true},  // 200 973 >= 150 000 > 112 846
        {12, 12, true, 0, -50000, 5000, 0, 0, 2, 0, true},    // fyd 2Ø12 8 851.10 >= 5 000 > 4 425.55
        {12, 12, true, 0, -50000, 9000, 0, 0, 2, 0, false},   // 9 000 > 8 851.10
        {12, 12, false, 0, 5, 0, 0, 0, 1, 0, true},           // |M| <= 10 passes at once
    };
    for (const auto& c : casi) {
        auto d = Nervatura(c.d1, c.d2);
        d.ModoTrazione = c.trazione;
        d.Carichi[0] = {c.N, c.M, c.T};
        TEsitoSezioneSolaio r;
        DisponiArmaturaSezioneSolaio(d, r);
        EXPECT_EQ(r.nSupS, c.sS) << c.M << " T " << c.T;
        EXPECT_EQ(r.nSupL, c.sL) << c.M;
        EXPECT_EQ(r.nInfS, c.iS) << c.M;
        EXPECT_EQ(r.nInfL, c.iL) << c.M;
        EXPECT_EQ(r.Verificata, c.verificata) << c.M << " T " << c.T;
        // Bar arrays: one entry per bar, centres from the rib's left edge.
        ASSERT_EQ(r.Aree.size(), static_cast<std::size_t>(c.sS + c.sL + c.iS + c.iL));
        for (const auto& p : r.Centri) {
            EXPECT_GE(p.X, 0.0);
            EXPECT_LE(p.X, 100.0);
        }
        if (std::fabs(c.M) > 10) {
            EXPECT_EQ(r.Risultati[0].M, c.M);
            EXPECT_EQ(r.Risultati[0].Cs >= 1, c.verificata || c.trazione);
        } else {
            EXPECT_EQ(r.Risultati[0].Cs, 1000000.0);
        }
    }
}

TEST(ProgettoSezioniSolaio, OgniTernaProgettaAncheLaQuarta)
{
    // The fourth triple needs the second bar: a section that passed the
    // first three only would be reported as verified with a safety below 1.
    auto d = Nervatura(12, 12);
    d.Carichi = {{{0, -50000, 0}, {0, -60000, 0}, {0, -70000, 0}, {0, -150000, 0}}};
    TEsitoSezioneSolaio r;
    DisponiArmaturaSezioneSolaio(d, r);
    EXPECT_TRUE(r.Verificata);
    EXPECT_EQ(r.nInfS, 2);
    for (const auto& e : r.Risultati)
        EXPECT_GE(e.Cs, 1.0);
    EXPECT_NEAR(r.Risultati[3].Cs, 181662.4 / 150000, 0.005);
}

TEST(ProgettoSezioniSolaio, SolettaPienaUnaBarraAllaVolta)
{
    // Solid band 100 x 20: 7Ø12 501 958.5 >= 480 000 > 433 807.7 (6Ø12).
    TDatiSezioneSolaio d = Nervatura(12, 12);
    d.Piena = true;
    d.bf = d.bl = d.br = 50;
    d.s = 20;
    d.h = 0;
    d.Carichi[0] = {0, -480000, 0};
    TEsitoSezioneSolaio r;
    DisponiArmaturaSezioneSolaio(d, r);
    EXPECT_TRUE(r.Verificata);
    EXPECT_EQ(r.nInfS + r.nInfL, 7);
    EXPECT_EQ(r.Forma, ContornoSolaioRettangolo);
    EXPECT_NEAR(std::fabs(r.Risultati[0].MRd), 501958.5, 0.001 * 501958.5);
    bool ok = true;
    EXPECT_NEAR(MRdCon(d, 0, 0, 6, 0, 0, -480000, ok), 433807.7, 0.001 * 433807.7);
    EXPECT_FALSE(ok);
}

TEST(ProgettoSezioniSolaio, SezioneEsistenteSenzaAggiunte)
{
    auto d = Nervatura(12, 12);
    d.Carichi[0] = {0, -150000, 0};
    TFerriSezioneSolaioEsistente f;
    f.DiamInf = {12, 0, 0};
    f.NumInf = {1, 0, 0};
    TEsitoSezioneSolaio r;
    EXPECT_FALSE(DisponiArmaturaSezioneSolaioEsistente(d, f, r));
    EXPECT_NEAR(std::fabs(r.Risultati[0].MRd), 92101.0, 0.001 * 92101.0);
    EXPECT_EQ(r.Aree.size(), 1u);
    f.NumInf = {2, 0, 0};
    EXPECT_TRUE(DisponiArmaturaSezioneSolaioEsistente(d, f, r));
    EXPECT_EQ(r.Risultati[1].Cs, 1000000.0); // unused triples
}

TEST(ProgettoSezioniSolaio, StrisciaDueCampateAppoggioCentrale)
{
    // Two 5 m spans of the 20+4 floor through the strip checks: the middle
    // support (-154 687.5 daN·cm) starts from 1 bottom and 2 top bars, the
    // most a face holds; 2Ø10 top carry 119 329.7 only, so the design goes
    // to Ø12: 168 333.2 (fcd 0.8 x 141.1 for the 4 cm topping).
    TDatiCalcoloSolaio dc;
    dc.dati.Tipo = 1;
    dc.dati.Spessore = 24;
    dc.dati.SpessoreSoletta = 4;
    dc.dati.Interasse = 50;
    dc.dati.LarghezzaTravetto = 10;
    dc.MaterCls.Rck = 300;
    dc.MaterCls.Ec = 300000;
    dc.MaterCls.fck = 250;
    dc.MaterCls.fcd = 141.1f;
    dc.MaterCls.fctk005 = 18;
    dc.MaterCls.GammaMc = 1.5f;
    dc.Normativa = vantor::TNormativa::DM2018;
    dc.Solaio.NumAppoggi = 3;
    for (int i = 1; i <= 3; ++i) {
        auto& a = dc.Solaio.Appoggi[i];
        a.X = 500.0f * (i - 1);
        a.G1Sx = a.G1Dx = 300;
        a.G2Sx = a.G2Dx = 200;
        a.QSx = a.QDx = 200;
        a.Psi1Sx = a.Psi1Dx = 0.5f;
        a.Psi2Sx = a.Psi2Dx = 0.3f;
    }
    TDatiVerificaSolaio dv;
    dv.copriferro = 2;
    dv.ffiMin = 10;
    dv.ffiMax = 20;
    dv.MaterCls = dc.MaterCls;
    dv.MaterAccArm.fyk = 4500;
    dv.MaterAccArm.GammaS = 1.15f;
    dv.MaterAccArm.Es = 2100000;
    dv.dati = dc.dati;
    dv.Solaio = dc.Solaio;
    dv.Normativa = vantor::TNormativa::DM2018;
    TCalcSolaioTraveCont c;
    c.CalcoloSolaiTraveContinua(dc);
    TdatiParziali parz;
    VerificaSolaiTraveContinua(c, dv, &parz);
    for (int m = 1; m <= 2; ++m) {
        const auto& w = parz[static_cast<std::size_t>(m)][m == 1 ? 9u : 1u];
        EXPECT_EQ(w.f1, 12);
        EXPECT_EQ(w.nf1_es, 2);
        EXPECT_EQ(w.nf1_in, 1);
        EXPECT_EQ(w.codeErrorPressoTensoFle, 0);
        EXPECT_NEAR(w.resistenze.MEd, -154687.5, 155);
        EXPECT_NEAR(w.resistenze.MRd, -168333.2, 0.001 * 168333.2);
        EXPECT_GE(w.resistenze.Cs, 1.0f);
    }
    // The same section with Ø10 fails.
    auto d = Nervatura(10, 10);
    d.Mat.fcd = 0.8 * 141.1;
    d.Mat.Es = 2.1e6;
    bool ok = true;
    EXPECT_NEAR(MRdCon(d, 2, 0, 1, 0, 0, 154687.5, ok), 119329.7, 0.001 * 119329.7);
    EXPECT_FALSE(ok);
}

TEST(ProgettoSezioniSolaio, NervaturaTralicciataTipoP)
{
    // The girder's two Ø8 bottom chords at 3 cm and Ø10 top chord at 18 cm
    // stay; Ø12 bars added at the bottom (axis 2.6 cm) and top (2.6 cm
    // down), at most two each. Script: sagging 95 745.4 / 182 467.2 with 0 /
    // 1 bottom bar; hogging 51 537.1 / 133 099.4 / 209 772.5 with 0 / 1 / 2.
    struct Caso {
        double M, T;
        bool trazione;
        int nInf, nSup;
        bool verificata;
        double MRd;
    };
    const Caso casi[] = {
        {-150000, 0, false, 1, 0, true, 182467.2},
        {150000, 0, false, 0, 2, true, 209772.5},
        {250000, 0, false, 2, 2, false, 0},       // both groups full, still short
        {-50000, 5000, true, 2, 0, true, 267266.0}, // fyd 2Ø12 8 851.10 >= 5 000 > 4 425.55
    };
    for (const auto& c : casi) {
        TDatiSezioneSolaioP d;
        d.Base = Nervatura(12, 12);
        d.Base.ModoTrazione = c.trazione;
        d.Base.Carichi[0] = {0, c.M, c.T};
        d.Fissi = {{{2, 8, 3.0f}, {1, 10, 18.0f}, {0, 0, 0.0f}}};
        d.DiamInf = d.DiamSup = 12;
        d.nInfMax = d.nSupMax = 2;
        d.AsseInf = d.AsseSup = 2.6f;
        TEsitoSezioneSolaioP r;
        DisponiArmaturaSezioneSolaioTipoP(d, r);
        EXPECT_EQ(r.nInf, c.nInf) << c.M;
        EXPECT_EQ(r.nSup, c.nSup) << c.M;
        EXPECT_EQ(r.Verificata, c.verificata) << c.M;
        EXPECT_EQ(r.Aree.size(), static_cast<std::size_t>(3 + c.nInf + c.nSup));
        if (c.MRd > 0) {
            EXPECT_NEAR(std::fabs(r.Governante.MRd), c.MRd, 0.001 * c.MRd) << c.M;
        }
        EXPECT_EQ(r.Governante.M, c.M);
    }
    // One bar fewer fails where the design put it.
    TDatiSezioneSolaioP d;
    d.Base = Nervatura(12, 12);
    d.Fissi = {{{2, 8, 3.0f}, {1, 10, 18.0f}, {0, 0, 0.0f}}};
    d.DiamInf = d.DiamSup = 12;
    d.AsseInf = d.AsseSup = 2.6f;
    quarnet::TSezioneNew s;
    bool simm = false;
    CostruisciContornoSezioneSolaio(s, simm, 25, 5, 5, 4, 20);
    DisponiArmSezSOLAIO_P(d, 0, 1, s);
    TRisultatoSezioneSolaioSLU v;
    EXPECT_FALSE(VerificaSezioneSolaioSLU(simm, s, 0, 150000, 0, MaterialiProgettoSolaio(vantor::TNormativa::DM2018, d.Base.Mat, 0, 1), v));
    EXPECT_NEAR(v.MRd, 133099.4, 0.001 * 133099.4);
    // No triple above 10 daN·cm: nothing governs.
    d.Base.Carichi = {};
    TEsitoSezioneSolaioP r;
    DisponiArmaturaSezioneSolaioTipoP(d, r);
    EXPECT_TRUE(r.Verificata);
    EXPECT_EQ(r.Governante.Cs, 2147483648.0);
}

TEST(ProgettoSezioniSolaio, ForzeNonNumericheNonPassano)
{
    auto d = Nervatura(12, 12);
    d.Carichi[0] = {0, std::nan(""), 0};
    TEsitoSezioneSolaio r;
    DisponiArmaturaSezioneSolaio(d, r);
    EXPECT_FALSE(r.Verificata);
    EXPECT_FALSE(r.Risultati[0].Cs >= 1);
}

TEST(ProgettoSezioniSolaio, StrisciaSolettaPiena)
{
    // Two 5 m spans of a 20 cm solid slab (a 100 cm band): the faces grow
    // one bar at a time beyond two, every section carries its envelope.
    TDatiCalcoloSolaio dc;
    dc.dati.Tipo = 9;
    dc.dati.Spessore = 20;
    dc.MaterCls.Rck = 300;
    dc.MaterCls.Ec = 300000;
    dc.MaterCls.fck = 250;
    dc.MaterCls.fcd = 141.1f;
    dc.MaterCls.fctk005 = 18;
    dc.MaterCls.GammaMc = 1.5f;
    dc.Normativa = vantor::TNormativa::DM2018;
    dc.Solaio.NumAppoggi = 3;
    for (int i = 1; i <= 3; ++i) {
        auto& a = dc.Solaio.Appoggi[i];
        a.X = 500.0f * (i - 1);
        a.G1Sx = a.G1Dx = 500;
        a.G2Sx = a.G2Dx = 200;
        a.QSx = a.QDx = 400;
        a.Psi1Sx = a.Psi1Dx = 0.5f;
        a.Psi2Sx = a.Psi2Dx = 0.3f;
    }
    TDatiVerificaSolaio dv;
    dv.copriferro = 2;
    dv.ffiMin = 10;
    dv.ffiMax = 16;
    dv.MaterCls = dc.MaterCls;
    dv.MaterAccArm.fyk = 4500;
    dv.MaterAccArm.GammaS = 1.15f;
    dv.MaterAccArm.Es = 2100000;
    dv.dati = dc.dati;
    dv.Solaio = dc.Solaio;
    dv.Normativa = vantor::TNormativa::DM2018;
    TCalcSolaioTraveCont c;
    c.CalcoloSolaiTraveContinua(dc);
    TdatiParziali parz;
    VerificaSolaiTraveContinua(c, dv, &parz);
    int massimo = 0;
    for (int m = 1; m <= 2; ++m)
        for (int j = 1; j <= 9; ++j) {
            const auto& w = parz[static_cast<std::size_t>(m)][static_cast<std::size_t>(j)];
            EXPECT_EQ(w.codeErrorPressoTensoFle, 0) << m << " " << j;
            EXPECT_GE(w.resistenze.Cs, 1.0f) << m << " " << j;
            massimo = std::max({massimo, int(w.nf1_in), int(w.nf1_es)});
        }
    EXPECT_GT(massimo, 2);
}
