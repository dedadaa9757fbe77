// Floor-rib sections: ultimate bending with the flange or the rib alone,
// cracked-section stresses, crack width, bonded FRP strengthening and the
// bars of an existing span. Hand values: tests/checks/riferimenti/solai_sezioni.py.
#include <gtest/gtest.h>

#include <cmath>

#include "checkdata/USolaiSezioni.h"

using namespace checkdata;

namespace {

// 20+4 joist-and-block rib: bo 10, flange 50, topping 4, cover 2 cm.
TGeometriaSezioneSolaio NervaturaVentiPiuQuattro()
{
    return {25.0, 5.0, 5.0, 4.0, 20.0, 2.0};
}

std::vector<TBarraSolaio> BarreNervatura()
{
    const double A10 = M_PI * 0.25, A12 = M_PI * 0.36;
    return {{21.5, A10, 10}, {21.5, A10, 10}, {2.5, A10, 10}, {2.6, A12, 12}};
}

TMaterialiSezioneSolaio MaterialiC25B450(double fck = 250)
{
    TMaterialiSezioneSolaio m;
    m.fcd = 0.85 * fck / 1.5;
    m.fyd = 4500 / 1.15;
    m.Es = 2100000;
    return m;
}

} // namespace

TEST(SolaiSezioni, MomentoResistenteNervaturaAManoConAlaEConNervatura)
{
    const auto g = NervaturaVentiPiuQuattro();
    const auto b = BarreNervatura();
    const auto m = MaterialiC25B450();
    struct Caso {
        bool sagging;
        double x, MRd;
    };
    const Caso casi[] = {{true, 1.90876, 135758.83}, {false, 3.55372, 146199.73}};
    for (const auto& c : casi) {
        double x = 0;
        int rottura = 0;
        const double MRd = MomentoResistenteSezioneSolaio(g, b, m, c.sagging, 0, nullptr, x, rottura);
        EXPECT_NEAR(x, c.x, 1e-4) << c.sagging;
        EXPECT_NEAR(MRd, c.MRd, 0.2) << c.sagging;
        EXPECT_EQ(rottura, 1);
    }
    // A design moment beyond the resistance is a failure (factor below 1).
    double x = 0;
    int r = 0;
    const double MRd = MomentoResistenteSezioneSolaio(g, b, m, true, 0, nullptr, x, r);
    EXPECT_LT(MRd / 140000.0, 1.0);
    // Tension beyond what the bars can carry cannot be balanced.
    EXPECT_EQ(MomentoResistenteSezioneSolaio(g, b, m, true, -40000, nullptr, x, r), 0.0);
}

TEST(SolaiSezioni, TensioniEsercizioEFessureAMano)
{
    const auto g = NervaturaVentiPiuQuattro();
    const auto b = BarreNervatura();
    const auto t = TensioniSezioneFessurataSolaio(g, b, 15, 60000);
    EXPECT_NEAR(t.x, 3.88336, 1e-4);
    EXPECT_NEAR(t.Icr, 8338.891, 0.01);
    EXPECT_NEAR(t.SigmaC, 27.942, 1e-3);
    EXPECT_NEAR(t.SigmaS, 1901.329, 1e-2);
    // NTC 2018 §4.1.2.2.5: σc <= 0.60 fck and σs <= 0.80 fyk pass at 600 daN*m.
    EXPECT_LT(t.SigmaC, 0.60 * 250);
    EXPECT_LT(t.SigmaS, 0.80 * 4500);
    // At 1300 daN*m the steel passes 0.80 fyk (hand 4119.55).
    const auto tf = TensioniSezioneFessurataSolaio(g, b, 15, 130000);
    EXPECT_NEAR(tf.SigmaS, 4119.55, 0.05);
    EXPECT_GT(tf.SigmaS, 0.80 * 4500);
    // Hogging: the rib's bottom is compressed and the top bars pull.
    const auto th = TensioniSezioneFessurataSolaio(g, b, 15, -60000);
    EXPECT_GT(th.x, 4.0);
    EXPECT_GT(th.SigmaS, t.SigmaS * 0.5);

    const double fctm = 0.30 * std::pow(250 / 10.1972, 2.0 / 3.0) * 10.1972;
    const double Ecm = 22000 * std::pow((250 / 10.1972 + 8) / 10, 0.3) * 10.1972;
    const auto f = AperturaFessureSezioneSolaio(g, b, 60000, fctm, Ecm, 2100000, 0.4);
    EXPECT_NEAR(f.rhoEff, 0.025133, 1e-6);
    EXPECT_NEAR(f.sr, 13.5641, 1e-3);
    EXPECT_NEAR(f.wk, 0.09189, 1e-4);
    const auto lim = LimitiAperturaFessureAmbiente(0);
    EXPECT_LT(f.wk, lim[1]);
    // The failing moment opens cracks beyond the aggressive-environment
    // quasi-permanent limit of 0.2 mm.
    const auto ff = AperturaFessureSezioneSolaio(g, b, 130000, fctm, Ecm, 2100000, 0.4);
    EXPECT_GT(ff.wk, LimitiAperturaFessureAmbiente(1)[1]);
    // No moment, no crack.
    EXPECT_EQ(AperturaFessureSezioneSolaio(g, b, 0, fctm, Ecm, 2100000, 0.4).wk, 0.0);
}

TEST(SolaiSezioni, RinforzoFrpScollamentoEResistenzaAMano)
{
    double ffdd = 0, eps = 0;
    // Intermediate section, both bond lengths beyond le: 3 f0.
    TensioneScollamentoRinforzo(1, ffdd, eps, 0, 22, 200, 1.5, 1.2, 15, 0.95, 230, 50, 0.165, 1, 100, 100, 10);
    EXPECT_NEAR(ffdd, 1633.7658, 1e-3);
    EXPECT_NEAR(eps, 7.10333, 1e-5);
    // End sections of FRP take nothing; a steel plate (a = 1) takes f0.
    double f2 = 1, e2 = 1;
    TensioneScollamentoRinforzo(0, f2, e2, 0, 22, 200, 1.5, 1.2, 15, 0.95, 230, 50, 0.165, 1, 100, 100, 10);
    EXPECT_EQ(f2, 0.0);
    EXPECT_EQ(e2, 0.0);
    TensioneScollamentoRinforzo(2, f2, e2, 1, 22, 200, 1.5, 1.2, 15, 0.95, 230, 50, 0.165, 1, 100, 100, 10);
    EXPECT_NEAR(f2, 544.5886, 1e-3);
    // A bond length of 0.8 le on one side: (2 - 0.8) 0.8 f0 = 0.96 f0.
    const double le = 9.28709;
    TensioneScollamentoRinforzo(1, f2, e2, 0, 22, 200, 1.5, 1.2, 15, 0.95, 230, 50, 0.165, 1, 100, 0.8 * le, 10);
    EXPECT_NEAR(f2, 0.96 * 544.5886, 1e-2);
    double rap = 0;
    int stato = 0;
    EXPECT_NEAR(LunghezzaEfficaceAncoraggioRinforzo(rap, stato, 2.2, 0.165, 1, 230, 0), 92.8709, 1e-3);
    EXPECT_EQ(stato, 4);
    LunghezzaEfficaceAncoraggioRinforzo(rap, stato, 2.2, 0.165, 1, 230, 50);
    EXPECT_EQ(stato, 5);

    // The existing rib with 2 Ø10 at the bottom, with and without the strip.
    auto g = NervaturaVentiPiuQuattro();
    const std::vector<TBarraSolaio> b = {{21.5, M_PI * 0.25, 10}, {21.5, M_PI * 0.25, 10}};
    const auto m = MaterialiC25B450(200);
    double x = 0;
    int r = 0;
    EXPECT_NEAR(MomentoResistenteSezioneSolaio(g, b, m, true, 0, nullptr, x, r), 128725.91, 0.2);
    TRinforzoSezioneSolaio frp{50 * 0.1 * 0.165 * 0.1, 230 * 1000 * 10.1972, 1633.7658 * 10.1972, 7.10333e-3};
    const double MRd = MomentoResistenteSezioneSolaio(g, b, m, true, 0, &frp, x, r);
    EXPECT_NEAR(x, 3.07686, 2e-3);
    EXPECT_NEAR(MRd, 157018.03, 157018.03 * 2e-4);
    EXPECT_EQ(r, 2); // the strip debonds before the concrete crushes
    // Failing case: 1700 daN*m is beyond the strengthened rib.
    EXPECT_LT(MRd / 170000.0, 1.0);
    // A strip without a debonding strength adds nothing.
    TRinforzoSezioneSolaio nullo = frp;
    nullo.epsdd = 0;
    EXPECT_NEAR(MomentoResistenteSezioneSolaio(g, b, m, true, 0, &nullo, x, r), 128725.91, 0.2);
}

TEST(SolaiSezioni, ArmatureSezioniSolaioEsistente)
{
    TFerriSolaioEsistente f;
    f.nT = 2;
    f.dT = 12;
    f.nB = 3;
    f.dB = 14;
    TRinforzoSolaioEsistente nessuno;
    std::vector<TArmSezSolaio> sez;
    CalcolaArmatureSezioniSolaioEsistente(9, true, nessuno, 400, 24, 10, 2, f, 15, 15, sez);
    ASSERT_EQ(sez.size(), 9u);
    for (const auto& s : sez) {
        EXPECT_NEAR(s.Afsup, 2.262, 1e-3);
        EXPECT_NEAR(s.AfInf, 4.618, 1e-3);
        EXPECT_EQ(s.F1S, 12);
        EXPECT_EQ(s.NF1S, 2);
        EXPECT_EQ(s.F1I, 14);
        EXPECT_EQ(s.NF1I, 3);
        EXPECT_FLOAT_EQ(s.XYFe[0][0], -4.5f);
        EXPECT_FLOAT_EQ(s.XYFe[1][0], 4.5f);
        EXPECT_FLOAT_EQ(s.XYFe[0][1], 12 - 2 - 0.6f);
        EXPECT_EQ(s.Afrp_AccCarp, 0.0f);
    }
    EXPECT_FLOAT_EQ(sez[4].xi, 200.0f);
    // One bottom bar on the centre line; group 2 absent within H of its bends.
    f.nB = 1;
    f.nG = 1;
    f.dG = 10;
    f.aG = 0.2;
    f.bG = 0.2;
    CalcolaArmatureSezioniSolaioEsistente(9, true, nessuno, 400, 24, 10, 2, f, 15, 15, sez);
    EXPECT_FLOAT_EQ(sez[4].XYFe.back()[0], 0.0f);
    EXPECT_EQ(sez[0].NF2S, 1); // at the top near the first support
    EXPECT_EQ(sez[2].NF2S + sez[2].NF2I, 0); // 100 cm: beyond 80, within 80 + 24
    EXPECT_EQ(sez[4].NF2I, 1);
    // Solid zones of kind 1 at both supports.
    f.zA = f.zB = 1;
    f.fA = f.fB = 0.1;
    CalcolaArmatureSezioniSolaioEsistente(9, true, nessuno, 400, 24, 10, 2, f, 15, 15, sez);
    const int attesi[] = {3, 3, 1, 1, 1, 1, 1, 3, 3};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(sez[static_cast<std::size_t>(i)].TipoSezResTaglio, attesi[i]) << i;
    // An FRP strip 20 cm from each support face.
    TRinforzoSolaioEsistente frp{20, 50, 1, 0.165, 20, 20};
    CalcolaArmatureSezioniSolaioEsistente(9, true, frp, 400, 24, 10, 2, f, 15, 15, sez);
    EXPECT_EQ(sez[0].Afrp_AccCarp, 0.0f);
    EXPECT_NEAR(sez[4].Afrp_AccCarp, 0.0825, 1e-6);
    EXPECT_NEAR(sez[4].Lini, 200 - 15 - 20, 1e-4);
    EXPECT_NEAR(sez[4].Lfin, 370 - 20 - 185, 1e-4);
    // A connected topping is not bonded at the sections.
    TRinforzoSolaioEsistente soletta{22, 0, 0, 0, 0, 0};
    CalcolaArmatureSezioniSolaioEsistente(9, true, soletta, 400, 24, 10, 2, f, 15, 15, sez);
    for (const auto& s : sez) EXPECT_EQ(s.Afrp_AccCarp + s.Lini + s.Lfin, 0.0f);
}
