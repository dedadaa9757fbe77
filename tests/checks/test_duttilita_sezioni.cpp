// Curvature ductility of column sections, confined concrete and the
// restraint codes of member ends.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

#include "checkdata/sections/ULegatureColonna.h"
#include "checks/sections/UDuttilitaSezioni.h"
#include "checks/contract/UMessaggiVerifica.h"

using namespace checks;
using namespace quarnet;

namespace {

// 40 x 40 cm, 8 bars of 20 mm (corners and face middles) 4.5 cm from the faces.
TSezioneNew SezioneDuttilita()
{
    TSezioneNew s;
    TPoligonoSezione p;
    p.Vertici = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
    s.Poligoni.push_back(p);
    for (float x : {-15.5f, 0.0f, 15.5f})
        for (float y : {-15.5f, 0.0f, 15.5f})
            if (x != 0 || y != 0)
                s.Ferri.push_back({x, y, 20, 20.f});
    return s;
}

// C25/30 and B450C, daN/cm².
TMaterialiSLU MaterialiDuttilita()
{
    TMaterialiSLU m;
    m.fcd = 0.85 * 250 / 1.5;
    m.fyd = 4500 / 1.15;
    m.Es = 2.0e6;
    m.eps_ud = 0.0675;
    return m;
}

} // namespace

// riferimenti/duttilita_curvatura.py: 4000 strips, first-yield and ultimate
// planes found by bisection on N.
TEST(DuttilitaSezioni, CapacitaControMomentoCurvaturaIntegratoAStrisce)
{
    struct TCaso {
        double N, mu, phiY, phiU, My, Mu;
    };
    constexpr std::array<TCaso, 3> casi = {{
        {20000, 3.05916, 9.439388e-05, 3.532254e-04, 1513666.4, 1851551.5},
        {80000, 1.64832, 9.750342e-05, 1.910568e-04, 1836855.0, 2183613.1},
        {160000, 1.60229, 6.202207e-05, 1.251124e-04, 1525045.9, 1919974.9},
    }};
    const auto s = SezioneDuttilita();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.N);
        TIngressiDuttilita in;
        in.Ultimo = in.Snervamento = MaterialiDuttilita();
        in.NEd = c.N;
        TCapacitaDuttilita cap;
        CalcolaCapacitaDuttilitaCurvatura(s, in, cap);
        ASSERT_EQ(cap.Esito, EsitoSezioneOk);
        EXPECT_NEAR(cap.Capacita, c.mu, 0.003 * c.mu);
        EXPECT_NEAR(cap.CurvSnerv, c.phiY, 0.002 * c.phiY);
        EXPECT_NEAR(cap.CurvUltima, c.phiU, 0.002 * c.phiU);
        EXPECT_NEAR(cap.MomentoSnerv, c.My, 0.002 * c.My);
        EXPECT_NEAR(cap.MomentoUltimo, c.Mu, 0.002 * c.Mu);
    }
}

// Confined concrete (EN 1992-1-1 3.1.9) under s2 = 10 daN/cm² = 0.04 fck:
// fck,c = 300, εc2,c = 2.88 ‰, εcu2,c = 11.5 ‰, fcd,c = 170; at 80 t the
// capacity grows from 1.648 to 5.319 (the script's strip integration).
TEST(DuttilitaSezioni, CalcestruzzoConfinatoAllungaLaCurvaturaUltima)
{
    float ec2c, ecu2c, fisso, fcdc;
    CalcolaParametriCalcestruzzoConfinato(10, 1.5f, 250, 0.0035f, 0.002f, ec2c, ecu2c, fisso, fcdc);
    EXPECT_NEAR(ec2c, 0.00288, 1e-8);
    EXPECT_NEAR(ecu2c, 0.0115, 1e-8);
    EXPECT_FLOAT_EQ(fisso, 0.075f);
    EXPECT_NEAR(fcdc, 170.0, 1e-3);
    // At s2 = 0.05 fck both branches give 1.25 fck.
    CalcolaParametriCalcestruzzoConfinato(12.5f, 1.0f, 250, 0.0035f, 0.002f, ec2c, ecu2c, fisso, fcdc);
    EXPECT_NEAR(fcdc, 0.85 * 1.25 * 250, 1e-3);

    TIngressiDuttilita in;
    in.Snervamento = MaterialiDuttilita();
    in.Ultimo = in.Snervamento;
    in.Ultimo.fcd = 170.0;
    in.Ultimo.eps_c2 = 0.00288;
    in.Ultimo.eps_cu = 0.0115;
    in.NEd = 80000;
    TCapacitaDuttilita cap;
    // Without its exponent the law of εc2,c = 2.88 ‰ would be read as a
    // C90/105 parabola (n = 1.4): φu 2 % short.
    CalcolaCapacitaDuttilitaCurvatura(SezioneDuttilita(), in, cap);
    EXPECT_LT(cap.CurvUltima, 0.99 * 6.852901e-04);
    in.Ultimo.n = 2.0; // C25/30
    CalcolaCapacitaDuttilitaCurvatura(SezioneDuttilita(), in, cap);
    EXPECT_NEAR(cap.Capacita, 5.31855, 0.003 * 5.31855);
    EXPECT_NEAR(cap.CurvUltima, 6.852901e-04, 0.002 * 6.852901e-04);
    EXPECT_NEAR(cap.MomentoUltimo, 2427370.4, 0.002 * 2427370.4);
}

// Demand 1.2 μφ (the script): q0 3.9, TC 0.5: T1 0.4 gives 9.9, T1 0.8 gives
// 8.16; q0 = 1 gives 1.2 whatever the periods. The square section is alike in
// both directions; at 80 t it fails the 8.16 demand (code 221), at 20 t with
// q0 = 1.5 (demand 2.4) it passes.
TEST(DuttilitaSezioni, DomandaEVerificaNelleDueDirezioni)
{
    EXPECT_NEAR(CalcolaDuttilitaCurvaturaRichiesta(1, 1, 3.9f, 0.5f, 0.4f), 9.9, 1e-5);
    EXPECT_NEAR(CalcolaDuttilitaCurvaturaRichiesta(1, 1, 3.9f, 0.5f, 0.8f), 8.16, 1e-5);
    EXPECT_NEAR(CalcolaDuttilitaCurvaturaRichiesta(1, 1, 3.9f, 0.5f, 0.5f), 1.2 * (2 * 3.9 - 1), 1e-5);
    EXPECT_NEAR(CalcolaDuttilitaCurvaturaRichiesta(1, 1, 1.0f, 0.5f, 0.3f), 1.2, 1e-6);

    const auto s = SezioneDuttilita();
    const auto m = MaterialiDuttilita();
    TDomandaDuttilitaPilastro dom{3.9f, 0.8f, 3.9f, 0.8f, 0.5f};
    TDatiVer_DuttilitaPil r;
    EXPECT_FALSE(VerificaDuttilitaSezionePilastro(s, dom, m, m, 80000, -5000, r));
    EXPECT_EQ(r.Codice, CodiceVerifica::Duttilita);
    EXPECT_EQ(r.Esito, 0);
    EXPECT_NEAR(r.Dir1[5], 1.64832 / 8.16, 0.003);
    EXPECT_NEAR(r.Dir2[5], r.Dir1[5], 1e-4); // square: the quarter turn changes nothing
    EXPECT_FLOAT_EQ(r.Dir1[0], 80000.0f);
    EXPECT_STREQ(MessaggiVerifica(r.Codice), "Verifica di duttilità non superata");

    TDomandaDuttilitaPilastro bassa{1.5f, 0.8f, 1.5f, 0.8f, 0.5f};
    TDatiVer_DuttilitaPil r2;
    EXPECT_TRUE(VerificaDuttilitaSezionePilastro(s, bassa, m, m, 20000, 0, r2));
    EXPECT_EQ(r2.Codice, 0);
    EXPECT_NEAR(r2.RapportoMin, 3.05916 / 2.4, 0.01);

    // No compressive force: nothing is checked, the ratios stay at the largest real.
    TDatiVer_DuttilitaPil r3;
    EXPECT_TRUE(VerificaDuttilitaSezionePilastro(s, dom, m, m, 0, -100, r3));
    EXPECT_EQ(r3.Codice, 0);
    EXPECT_EQ(r3.Dir1[5], std::numeric_limits<float>::max());

    // A demand that is not a number leaves a ratio no check found: the
    // section fails with its code and the record shows the ratio.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    TDomandaDuttilitaPilastro guasta{nan, 0.8f, nan, 0.8f, 0.5f};
    TDatiVer_DuttilitaPil r4;
    EXPECT_FALSE(VerificaDuttilitaSezionePilastro(s, guasta, m, m, 20000, 0, r4));
    EXPECT_EQ(r4.Codice, CodiceVerifica::Duttilita);
    EXPECT_EQ(r4.Esito, 0);
    EXPECT_TRUE(std::isnan(r4.Dir1[5]));
}

TEST(DuttilitaSezioni, CodiciDiVincoloDegliEstremi)
{
    // At 0 degrees direction 1 classifies (e1, e4, j1, j4). Only e1 and j1
    // restrained, the previous-code flag set: a + c > 0 and b + d = 0 gives 0.
    uint8_t c1 = 9, c2 = 9;
    VerificaSezioneRuotataDueDirezioni(false, 0, true, c1, c2, true, {1, 0, 0, 0}, false, {1, 0, 0, 0},
                                       {1, 1, 1, 1});
    EXPECT_EQ(c1, 0); // direction 1: a + c > 0, b + d = 0
    EXPECT_EQ(c2, 0); // direction 2: nothing restrained
    // At 90 degrees the roles of the components within each pair exchange:
    // e1 now projects on direction 2.
    VerificaSezioneRuotataDueDirezioni(false, 90, true, c1, c2, true, {0, 1, 1, 0}, false, {0, 1, 1, 0},
                                       {1, 1, 1, 1});
    EXPECT_EQ(c1, 1); // a = |e1 0 - e2 1| = 1, b = |e4 0 + e3 1| = 1
    EXPECT_EQ(c2, 0);
    EXPECT_EQ(ClassificaVincoloDirezione(false, false, false, 0, 0, 0, 0, 0, 0, true), 1);
    EXPECT_EQ(ClassificaVincoloDirezione(true, true, false, 1, 0, 1, 0, 1, 1, false), 2);
    EXPECT_EQ(ClassificaVincoloDirezione(true, false, false, 0, 0, 0, 0, 1, 0, true), 0);
    EXPECT_EQ(FattoreVincoloDaSvincoli(true, false, 1, 1), 0.0f);
    EXPECT_EQ(FattoreVincoloDaSvincoli(false, false, 0, 0), 1.0f);
    EXPECT_EQ(FattoreVincoloDaSvincoli(false, true, 0, 1), 0.5f);
}

// The foot of the first column of the walls example as its run designs it
// (riferimenti/duttilita_pilastro_pareti.py): 30 x 40 cm, 12 bars of 12 mm,
// the hoop of 8 mm at 80 mm, N = 15995 daN, C25/30, B450C with Es = 2.1e6;
// the building's periods 0.158 and 0.188 s below TC = 0.428 s and q0 = 3.0
// ask 1.2 (1 + 2 (q0 - 1) TC/T1) = 14.21 and 12.13, the confined section
// gives 5.68 and 8.11: the ratios 0.399 and 0.669 the example's summary
// records are the clause's, not a fault of the check. Four and three legs
// (the example's third column) hold the middle bars: the pressure more than
// doubles, where counting only the corners as held left it at 6.1.
TEST(DuttilitaSezioni, PilastroAlPiedeDellEdificioAPareti)
{
    const double s2 = 10.0 * PressioneConfinamentoStaffeRettangolo(212, 312, 2, 2, 8, 80, 450 / 1.15);
    EXPECT_NEAR(s2, 3.8263, 5e-4);
    EXPECT_NEAR(10.0 * PressioneConfinamentoStaffeRettangolo(208, 308, 4, 3, 8, 90, 450 / 1.15), 13.5735, 5e-4);
    // Data that leave no core or no tie confine nothing.
    for (const auto& [lx, passo, dia] : {std::tuple{0.0, 80.0, 8.0}, {212.0, 0.0, 8.0}, {212.0, 80.0, 0.0}})
        EXPECT_EQ(PressioneConfinamentoStaffeRettangolo(lx, 312, 2, 2, dia, passo, 391.3), 0.0);

    TSezioneNew s;
    TPoligonoSezione p;
    p.Vertici = {{-15, -20}, {15, -20}, {15, 20}, {-15, 20}};
    s.Poligoni.push_back(p);
    for (float x : {-10.6f, 0.0f, 10.6f})
        for (float y : {-15.6f, -7.8f, 0.0f, 7.8f, 15.6f})
            if (x != 0 || std::fabs(y) == 15.6f)
                s.Ferri.push_back({x, y, 12, 12.f});
    ASSERT_EQ(s.Ferri.size(), 12u);
    TMaterialiSLU sn;
    sn.fcd = 0.85 * 250 / 1.5;
    sn.fyd = 4500 / 1.15;
    sn.Es = 2.1e6;
    sn.eps_ud = 0.0675;
    TMaterialiSLU ult = sn;
    float ec2c, ecu2c, fisso, fcdc;
    CalcolaParametriCalcestruzzoConfinato(static_cast<float>(s2), 1.5f, 250, 0.0035f, 0.002f, ec2c, ecu2c, fisso,
                                          fcdc);
    ult.n = 2.0;
    ult.eps_c2 = ec2c;
    ult.eps_cu = ecu2c;
    ult.fcd = fcdc;
    const TDomandaDuttilitaPilastro dom{3.0f, 0.157792f, 3.0f, 0.187761f, 0.427625f};
    TDatiVer_DuttilitaPil r;
    EXPECT_FALSE(VerificaDuttilitaSezionePilastro(s, dom, ult, sn, 15995, 0, r));
    EXPECT_EQ(r.Codice, CodiceVerifica::Duttilita);
    struct TAtteso {
        const std::array<float, 6>& dir;
        double mu, domanda, rapporto;
    };
    for (const TAtteso& a : {TAtteso{r.Dir1, 5.6756, 14.2083, 0.3995}, TAtteso{r.Dir2, 8.1144, 12.1320, 0.6688}}) {
        EXPECT_FLOAT_EQ(a.dir[0], 15995.0f);
        EXPECT_NEAR(a.dir[3], a.mu, 0.003);
        EXPECT_NEAR(a.dir[4], a.domanda, 2e-4);
        EXPECT_NEAR(a.dir[5], a.rapporto, 3e-4);
    }
    EXPECT_NEAR(r.RapportoMin, 0.3995, 3e-4);
}
