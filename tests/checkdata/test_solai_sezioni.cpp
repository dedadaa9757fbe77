// Floor-rib sections: ultimate bending with the flange or the rib alone,
// cracked-section stresses, crack width, bonded FRP strengthening and the
// bars of an existing span, and the strip run on an existing floor.
// Hand values: tests/checks/riferimenti/solai_sezioni.py.
#include <gtest/gtest.h>

#include <cmath>

#include "checkdata/sections/USolaiSezioni.h"
#include "checks/floors/UVerificaSolaioTraveCont.h"
#include "checks/floors/UVoceVerSolaio.h"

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
    EXPECT_FLOAT_EQ(sez[0].XYFe.back()[0], 0.0f); // at the support the bottom bar is alone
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

namespace {

// One simply supported span of the 20+4 floor (50 cm modules) under G1 300,
// G2 200, Q 200 daN/m², ψ2 0.3; an existing floor with the given bars.
struct SolSezStriscia {
    TDatiCalcoloSolaio c;
    TDatiVerificaSolaio v;
};

SolSezStriscia StrisciaEsistente(float L, float fck, bool barreSuperiori)
{
    SolSezStriscia s;
    auto& c = s.c;
    c.dati.Nome = "Travetti 20+4";
    c.dati.Tipo = 1;
    c.dati.Spessore = 24;
    c.dati.SpessoreSoletta = 4;
    c.dati.Interasse = 50;
    c.dati.LarghezzaTravetto = 10;
    c.MaterCls.Nome = "Esistente";
    c.MaterCls.fck = fck;
    c.MaterCls.fcd = 0.85f * fck / 1.5f;
    c.MaterCls.GammaMc = 1.5f;
    c.MaterCls.Poisson = 0.2f;
    c.MaterCls.fctk005 = 18;
    if (fck == 250) {
        c.MaterCls.Ec = 319547.1f;
        c.MaterCls.fctm = 25.8171f;
    } else {
        c.MaterCls.Ec = 300000;
        c.MaterCls.fctm = 22;
    }
    c.Normativa = vantor::TNormativa::DM2018;
    c.Solaio.NumAppoggi = 2;
    for (int i = 1; i <= 2; ++i) {
        auto& a = c.Solaio.Appoggi[i];
        a.X = L * static_cast<float>(i - 1);
        a.G1Sx = a.G1Dx = 300;
        a.G2Sx = a.G2Dx = 200;
        a.QSx = a.QDx = 200;
        a.Psi1Sx = a.Psi1Dx = 0.5f;
        a.Psi2Sx = a.Psi2Dx = 0.3f;
    }
    auto& v = s.v;
    v.copriferro = 2;
    v.MaterCls = c.MaterCls;
    v.MaterAccArm.fyk = 4500;
    v.MaterAccArm.GammaS = 1.15f;
    v.MaterAccArm.Es = 2100000;
    v.dati = c.dati;
    v.Solaio = c.Solaio;
    v.Normativa = vantor::TNormativa::DM2018;
    v.ControlloLuce = false;
    v.SolaioEsistente = true;
    v.FerriEsistenti.nB = 2;
    v.FerriEsistenti.dB = 10;
    if (barreSuperiori) {
        v.FerriEsistenti.nT = 1;
        v.FerriEsistenti.dT = 10;
        v.FerriEsistenti.nL = 1;
        v.FerriEsistenti.dL = 12;
        v.FerriEsistenti.aL = 1.0;
    }
    v.TensLimCls = {0.60f * fck, 0, 0.45f * fck};
    v.TensLimAcc = {0.80f * 4500, 0, 0};
    v.EsegTenR = v.EsegTenQ = true;
    v.EsegFesF = v.EsegFesQ = true;
    return s;
}

} // namespace

// The existing 20+4 rib over 450 cm: the given bars carry the ultimate
// moment (S 1.0579 with the thin-topping fcd x 0.8), the rare stresses and
// the quasi-permanent crack width are the hand values at mid-span; a tighter
// crack limit fails only when its switch is on.
TEST(SolaiSezioni, StrisciaEsistenteSezioniEdEsercizioAMano)
{
    auto s = StrisciaEsistente(450, 250, true);
    TCalcSolaioTraveCont c;
    c.CalcoloSolaiTraveContinua(s.c);
    EXPECT_NEAR(c.Inviluppo[TSleRare][1][5].Max.M, 88593.75, 0.1);
    EXPECT_NEAR(c.Inviluppo[TSleQuasiperm][1][5].Max.M, 70875.0, 0.1);
    TdatiParziali parz;
    auto r = VerificaSolaiTraveContinua(c, s.v, &parz);
    ASSERT_EQ(r.size(), 2u);
    const auto& w5 = parz[1][5];
    EXPECT_EQ(w5.codeErrorPressoTensoFle, 0);
    EXPECT_NEAR(w5.resistenze.MRd, 132556.03, 0.5);
    EXPECT_NEAR(w5.resistenze.Cs, 1.0579, 1e-4);
    EXPECT_NEAR(w5.AfinfEs, 2 * M_PI * 0.25, 1e-5);
    EXPECT_NEAR(w5.AfsupEs, M_PI * (0.25 + 0.36), 1e-5);
    EXPECT_NEAR(w5.dati_Sle[0].SigmaC, 41.258, 2e-3);
    EXPECT_NEAR(w5.dati_Sle[0].SigmaS, 2807.431, 0.02);
    EXPECT_NEAR(w5.dati_Sle[0].CsTens, 3600 / 2807.431, 1e-4);
    EXPECT_NEAR(w5.dati_Sle[2].SigmaC, 33.006, 2e-3);
    EXPECT_NEAR(w5.dati_Sle[2].wk, 0.11414, 1e-4);
    EXPECT_NEAR(w5.dati_Sle[2].CsFess, 0.3 / 0.11414, 1e-3);
    EXPECT_EQ(w5.dati_Sle[0].wk, 0.0); // the rare crack check is off
    const auto& e = r[1];
    EXPECT_EQ(e.CodeErrorSleQp_fess, 0);
    EXPECT_EQ(e.CodeErrorSleR_tens, 0);
    EXPECT_NEAR(e.dati_Sle[2][1].wk, 0.11414, 1e-4);
    const TSleAbilitateSolaio tutte{true, true, true, true, true, true, true, true, true};
    EXPECT_EQ(EsitoStrisciaSolaio(r, tutte, false), 1);
    // The entry keeps the service values; an older entry reads as zeros.
    const auto back = LeggiVoceVerSolaio(VoceVerSolaio(e, 2));
    EXPECT_NEAR(back.dati_Sle[0][1].SigmaS, e.dati_Sle[0][1].SigmaS, 1e-3);
    EXPECT_EQ(back.dati_Sle[2][1].wk, e.dati_Sle[2][1].wk);
    EXPECT_NEAR(back.dati_Slu[1].Aflinf, 2 * M_PI * 0.25, 1e-5);
    EXPECT_EQ(LeggiVoceVerSolaio(TDatiVerSolaio{}).dati_Sle[2][1].wk, 0.0);

    // Aggressive limit of 0.1 mm: code 37 with the switch on ...
    s.v.wKlim_qperm = 0.1;
    TCalcSolaioTraveCont c2;
    c2.CalcoloSolaiTraveContinua(s.c);
    r = VerificaSolaiTraveContinua(c2, s.v, &parz);
    EXPECT_EQ(parz[1][5].dati_Sle[2].CodFess, 37);
    EXPECT_EQ(r[1].CodeErrorSleQp_fess, 37);
    EXPECT_EQ(CodiceVoceSolaio(VoceVerSolaio(r[1], 2), CVS_SleQp_fess), 37);
    EXPECT_EQ(EsitoStrisciaSolaio(r, tutte, false), 3);
    // ... and neither code nor width with it off.
    s.v.EsegFesQ = false;
    TCalcSolaioTraveCont c3;
    c3.CalcoloSolaiTraveContinua(s.c);
    r = VerificaSolaiTraveContinua(c3, s.v, &parz);
    EXPECT_EQ(parz[1][5].dati_Sle[2].CodFess, 0);
    EXPECT_EQ(parz[1][5].dati_Sle[2].wk, 0.0);
}

// The existing rib with 2 Ø10 over 500 cm fails (S 0.8266); a bonded FRP
// strip 20 cm from each support face lifts mid-span to S 0.99578, its
// intermediate debonding by the bonded strips' rules (kq 1.25, kG,2 0.10
// mm; the concrete from fck, the run having given none), 0.4 % short, while
// the end sections, where the strip does not anchor, keep the bare bars
// (riferimenti/solai_sezioni.py, "strip run").
TEST(SolaiSezioni, StrisciaEsistenteRinforzataFrpAMano)
{
    auto s = StrisciaEsistente(500, 200, false);
    {
        TCalcSolaioTraveCont c;
        c.CalcoloSolaiTraveContinua(s.c);
        TdatiParziali parz;
        const auto r = VerificaSolaiTraveContinua(c, s.v, &parz);
        EXPECT_NEAR(parz[1][5].resistenze.Cs, 0.8266, 1e-4);
        EXPECT_EQ(parz[1][5].codeErrorPressoTensoFle, 6);
        EXPECT_EQ(r[1].CodeErrorSluPreTensFless, 6);
        EXPECT_EQ(EsitoStrisciaSolaio(r, {}, false), 3);
    }
    s.v.Rinforzo = {20, 50, 1, 0.165, 20, 20};
    s.v.MaterRinforzo = {230, 15, 0.95, 1.2, 0};
    TCalcSolaioTraveCont c;
    c.CalcoloSolaiTraveContinua(s.c);
    TdatiParziali parz;
    const auto r = VerificaSolaiTraveContinua(c, s.v, &parz);
    const auto& w5 = parz[1][5];
    EXPECT_NEAR(w5.AfRinf, 0.0825, 1e-6);
    EXPECT_NEAR(w5.Ffdd, 15730.886, 0.01);
    EXPECT_NEAR(w5.Epsfdd, 6.707273, 1e-5);
    EXPECT_NEAR(w5.resistenze.MRd, 154035.06, 154035.06 * 2e-4);
    EXPECT_NEAR(w5.resistenze.Cs, 0.99578, 3e-4);
    EXPECT_EQ(w5.codeErrorPressoTensoFle, 6);
    EXPECT_EQ(parz[1][1].AfRinf, 0.0f);
    EXPECT_EQ(parz[1][1].Ffdd, 0.0f);
    // The entry carries the strip at mid-span.
    const auto back = LeggiVoceVerSolaio(VoceVerSolaio(r[1], 2));
    EXPECT_NEAR(back.dati_Slu[1].AfRinf, 0.0825, 1e-6);
    EXPECT_NEAR(back.dati_Slu[1].Epsfdd, 6.707273, 1e-5);
}

// A new floor designed for the ultimate moment alone (from Ø8) fails a
// tight rare steel limit (0.50 fyk): the design takes the next diameters
// until the stresses pass; without the switch it keeps the ultimate design.
TEST(SolaiSezioni, ProgettoNuovoCresceIlDiametroPerLEsercizio)
{
    auto s = StrisciaEsistente(450, 250, false);
    s.v.SolaioEsistente = false;
    s.v.ffiMin = 8;
    s.v.ffiMax = 20;
    s.v.EsegFesF = s.v.EsegFesQ = false;
    s.v.EsegTenQ = false;
    s.v.TensLimAcc = {0.50f * 4500, 0, 0};
    s.v.EsegTenR = false;
    TCalcSolaioTraveCont c1;
    c1.CalcoloSolaiTraveContinua(s.c);
    TdatiParziali p1;
    VerificaSolaiTraveContinua(c1, s.v, &p1);
    const auto& a = p1[1][5];
    EXPECT_LT(a.dati_Sle[0].CsTens, 1.0f); // too stressed, but not asked for
    EXPECT_EQ(a.dati_Sle[0].CodTens, 0);

    s.v.EsegTenR = true;
    TCalcSolaioTraveCont c2;
    c2.CalcoloSolaiTraveContinua(s.c);
    TdatiParziali p2;
    const auto r = VerificaSolaiTraveContinua(c2, s.v, &p2);
    const auto& b = p2[1][5];
    EXPECT_GT(b.f1, a.f1);
    EXPECT_GE(b.dati_Sle[0].CsTens, 1.0f);
    EXPECT_EQ(r[1].CodeErrorSleR_tens, 0);
    // One diameter less still fails: the design stopped at the first that passes.
    std::vector<TBarraSolaio> minori;
    const double fi = b.f1 - 2;
    for (int i = 0; i < b.nf1_in; ++i) minori.push_back({24 - 2 - fi / 20, M_PI * fi * fi / 400, fi});
    for (int i = 0; i < b.nf1_es; ++i) minori.push_back({2 + fi / 20, M_PI * fi * fi / 400, fi});
    const auto t = TensioniSezioneFessurataSolaio(NervaturaVentiPiuQuattro(), minori, 15,
                                                  c2.Inviluppo[TSleRare][1][5].Max.M);
    EXPECT_GT(t.SigmaS, 0.50 * 4500);
}

// Studs of a connected topping (hand values from the script, EN 1994-1-1
// (6.19)) and the split of the composite section's resultants.
TEST(SolaiSezioni, ConnettoriSolettaEQuoteSezioneComposta)
{
    constexpr double Mpa = 0.0980665; // daN/cm² to N/mm²
    struct Caso {
        double h, P;
    };
    for (const Caso& c : {Caso{100, 8063.13}, Caso{70, 7256.81}}) {
        const auto r = ResistenzaPiolo(20, c.h, 250 * Mpa, 314000 * Mpa, 9000, 0);
        EXPECT_NEAR(r.PCls, c.P, 0.01) << c.h;
        EXPECT_NEAR(r.PRd, c.P, 0.01) << c.h; // under the steel side
        EXPECT_EQ(r.Fs, 1000.0);              // no force: passed
        EXPECT_FALSE(r.NonVerificato);
    }
    // A short stud (h/d = 2) is not allowed: no resistance (before, the
    // reduced line gave it 0.6 of the tall stud's).
    const auto corto = ResistenzaPiolo(20, 40, 250 * Mpa, 314000 * Mpa, 9000, 100);
    EXPECT_EQ(corto.PRd, 0.0);
    EXPECT_EQ(corto.Fs, 0.0);
    EXPECT_TRUE(corto.NonVerificato);
    EXPECT_EQ(corto.Messaggio,
              "Connettore a piolo non ammesso: l'altezza (40 mm) è minore di 3 volte il diametro (20 mm).");
    // Without its steel side the stud's resistance is not known (before, a
    // limit of 0 was no limit and the concrete side alone passed).
    const auto senza = ResistenzaPiolo(20, 100, 250 * Mpa, 314000 * Mpa, 0, 100);
    EXPECT_NEAR(senza.PCls, 8063.13, 0.01);
    EXPECT_EQ(senza.PRd, 0.0);
    EXPECT_EQ(senza.Fs, 0.0);
    EXPECT_TRUE(senza.NonVerificato);
    EXPECT_EQ(senza.Messaggio, "Connettore a piolo: resistenza lato acciaio non assegnata.");
    // The steel side governs when smaller; a force beyond the resistance fails.
    const auto s = ResistenzaPiolo(20, 100, 250 * Mpa, 314000 * Mpa, 6000, -7500);
    EXPECT_EQ(s.PRd, 6000.0);
    EXPECT_NEAR(s.Fs, 0.8, 1e-12);
    EXPECT_TRUE(s.NonVerificato);

    // With I0 = ISol + n IRinf the two parts give back the whole moment:
    // MSol + MRinf + NSol dg = M.
    const auto q = CalcolaTensioniSezioneLegnoCls(1000, 0, 10, 10, 1, 100, 50, 150, 300, 20, 10, 30, 0.01, 20);
    EXPECT_NEAR(q.MSol, 1000.0 / 3, 1e-9);
    EXPECT_NEAR(q.MRinf, 500.0 / 3, 1e-9);
    EXPECT_NEAR(q.NSol, 50, 1e-9);
    EXPECT_NEAR(q.NRinf, -50, 1e-9);
    EXPECT_NEAR(q.MSol + q.MRinf + q.NSol * 10, 1000, 1e-9);
    EXPECT_NEAR(q.VSol + q.VRinf, 10, 1e-9);
    EXPECT_NEAR(q.Fconn, 2, 1e-12);
}

// A bonded steel plate (80 x 3 mm, 20 cm from the support faces): its
// debonding stress 3 f0 = 340.8 MPa is capped at the plate's design yield
// (2619.05 daN/cm², strain 1.2230 per mille), only the sections the plate
// covers use it, and it raises the mid-span resistance.
TEST(SolaiSezioni, StrisciaEsistenteConPiattoInAcciaio)
{
    auto s = StrisciaEsistente(500, 200, false);
    TCalcSolaioTraveCont c0;
    c0.CalcoloSolaiTraveContinua(s.c);
    TdatiParziali nudo;
    VerificaSolaiTraveContinua(c0, s.v, &nudo);
    s.v.Rinforzo = {21, 80, 1, 3, 20, 20};
    s.v.MaterRinforzo = {210, 10, 1, 1.2, 2619.05};
    TCalcSolaioTraveCont c;
    c.CalcoloSolaiTraveContinua(s.c);
    TdatiParziali parz;
    VerificaSolaiTraveContinua(c, s.v, &parz);
    const auto& w = parz[1][5];
    EXPECT_NEAR(w.AfRinf, 2.4, 1e-6);
    EXPECT_NEAR(w.Ffdd, 2619.05, 0.01);
    EXPECT_NEAR(w.Epsfdd, 2619.05 * 0.0980665 / 210, 1e-4);
    EXPECT_GT(w.resistenze.MRd, nudo[1][5].resistenze.MRd * 1.5);
    EXPECT_EQ(parz[1][1].AfRinf, 0.0f);
    EXPECT_EQ(parz[1][1].resistenze.MRd, nudo[1][1].resistenze.MRd);
}

// The triples of a section and the choice among candidate results.
TEST(SolaiSezioni, TerneDellaSezioneERisultatoGovernante)
{
    // N constant, both extremes hogging: one triple, the larger hogging
    // moment, negated (hogging positive for the section routines).
    auto c = CombinazioniSezioneNM(0, -80000, 0, -30000, 500);
    ASSERT_EQ(c.Num, 1);
    EXPECT_EQ(c.Terne[0][1], 80000.0);
    EXPECT_EQ(c.Terne[0][2], 500.0);
    EXPECT_EQ(c.Terne[1][1], 0.0);
    // Opposite signs of equal magnitude: two triples, the maximum first.
    c = CombinazioniSezioneNM(0, -50000, 0, 50000, 0);
    ASSERT_EQ(c.Num, 2);
    EXPECT_EQ(c.Terne[0][1], -50000.0);
    EXPECT_EQ(c.Terne[1][1], 50000.0);
    // N varying: four triples (N2, Ma), (N1, Ma), (N2, Mb), (N1, Mb).
    c = CombinazioniSezioneNM(-1000, 20000, 500, -60000, 10);
    ASSERT_EQ(c.Num, 4);
    const double attese[4][2] = {{-500, 60000}, {1000, 60000}, {-500, -20000}, {1000, -20000}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c.Terne[static_cast<std::size_t>(i)][0], attese[i][0]) << i;
        EXPECT_EQ(c.Terne[static_cast<std::size_t>(i)][1], attese[i][1]) << i;
    }
    // Round-off of N is no variation.
    EXPECT_EQ(CombinazioniSezioneNM(1e-7, 100, -1e-7, 200, 0).Num, 1);

    std::array<TDatiResistentiSolaio, 4> r{};
    r[1].Cs = 1.2f;
    r[1].MRd = 1;
    r[2].Cs = 1.2f;
    r[2].MRd = 2;
    EXPECT_EQ(ScegliRisultatoGovernante(r).MRd, 1.0f); // the first of equals
    r[3].Cs = 0.9f;
    EXPECT_EQ(&ScegliRisultatoGovernante(r), &r[3]);
}
