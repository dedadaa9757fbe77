// Shear resistance with and without stirrups against hand calculations to
// NTC 2018 §4.1.2.3.5, EC2 §6.2 and EC8-3 (A.12) / Circolare 2019 C8.7.2.3.5.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "checks/sections/UTaglioResistentePGA.h"
#include "checks/sections/UVerificheSlu.h"

using namespace checks;

namespace {
constexpr double PiTaglio = std::numbers::pi;
const double Asw2fi8 = 2 * PiTaglio * 8 * 8 / 4; // 100.531 mm²
constexpr float fcd25 = static_cast<float>(0.85 * 25 / 1.5);
} // namespace

// Beam 300 x 500, d = 450, two legs φ8 at 150, fyd = 391.3, fcd = 14.17,
// N = 0 (αc = 1), cot θ in 1..2.5 (NTC 4.1.2.3.5.2):
//   VRsd = 0.9·d·Asw·fyd·cotθ/s     = 106 211·cotθ N
//   VRcd = 0.9·d·bw·αc·ν·fcd·cotθ/(1 + cot²θ), ν·fcd = 0.5·14.17
//        = 860 828·cotθ/(1 + cot²θ) N
// VRsd grows and VRcd falls over the range; at cot θ = 2.5 VRsd = 265 527 <
// VRcd = 296 837, so the optimum is the upper bound: VRd = 265 527 N.
TEST(TaglioNtc, VariableStrutBeamGoesToUpperBound)
{
    const auto r = TaglioResistenteTraliccioVariabile(450, 300, 150000, 0, 40, static_cast<float>(Asw2fi8), 150,
                                                      14.17f, 391.3f, 0, 0, 5000, 0, 0, 2, 8, 1.0f, 2.5f, 0);
    EXPECT_NEAR(r.CtgTeta, 2.5, 1e-5);
    EXPECT_NEAR(r.VR, 265527, 265527 * 2e-5);
    EXPECT_NEAR(r.VRcd, 296837, 296837 * 2e-5);
    EXPECT_EQ(r.VRCiclico, 0);
}

// Heavy stirrups (φ10 x 4 legs at 50) make the strut govern: the best
// inclination is where VRsd and VRcd cross, searched in steps of 0.1.
//   Asw = 314.16; VRsd = 0.9·450·314.16·391.3/50·c = 995 740·c
//   VRcd = 860 828·c/(1 + c²); the largest min over 1.0, 1.1, ... is at
//   c = 1.0: min(995 740, 430 414) = 430 414 (VRcd falls from c = 1 on).
TEST(TaglioNtc, VariableStrutStrutGoverns)
{
    const float Asw = static_cast<float>(4 * PiTaglio * 100 / 4);
    const auto r = TaglioResistenteTraliccioVariabile(450, 300, 150000, 0, 40, Asw, 50, 14.17f, 391.3f, 0, 0, 5000,
                                                      0, 0, 4, 10, 1.0f, 2.5f, 0);
    EXPECT_FLOAT_EQ(r.CtgTeta, 1.0f);
    EXPECT_NEAR(r.VR, 430414, 430414 * 2e-5);
}

// αc of NTC (4.1.22) through the strut resistance at cot θ = 1 (VRcd =
// 0.9·d·bw·αc·0.5·fcd/2): table of σcp/fcd.
TEST(TaglioNtc, AxialCoefficientTable)
{
    const float fcd = 14.17f, Ac = 300 * 500;
    const double base = 0.9 * 450 * 300 * 0.5 * fcd / 2;
    struct Caso {
        double sigmaSuFcd, alfaC;
    };
    const Caso casi[] = {{0.0, 1.0}, {0.2, 1.2}, {0.3, 1.25}, {0.5, 1.25}, {0.75, 0.625}, {1.0, 0.0}, {-0.3, 1.0}};
    for (const auto& c : casi) {
        const float N = static_cast<float>(c.sigmaSuFcd * fcd * Ac);
        const auto r = TaglioResistenteTraliccioVariabile(450, 300, Ac, 0, 40, 1e9f, 100, fcd, 391.3f, N, 0, 5000,
                                                          0, 0, 2, 8, 1.0f, 1.0f, 0);
        EXPECT_NEAR(r.VRcd, base * c.alfaC, base * 1e-5 + 1e-3) << c.sigmaSuFcd;
    }
}

// Stirrups between the two: the resistance is largest where VRsd and VRcd
// are equal, which a search in steps of 0.1 misses (riferimenti/taglio.py): 2 φ8
// at 96, VRsd = 165 955·c, cot θ = √(860 828/165 955 − 1) = 2.04623,
// VRd = 339 585 N (the steps gave 334 148 N at 2.1).
TEST(TaglioNtc, VariableStrutAtTheCrossing)
{
    const auto r = TaglioResistenteTraliccioVariabile(450, 300, 150000, 0, 40, static_cast<float>(Asw2fi8), 96,
                                                      14.17f, 391.3f, 0, 0, 5000, 0, 0, 2, 8, 1.0f, 2.5f, 0);
    EXPECT_NEAR(r.CtgTeta, 2.04623, 2e-5);
    EXPECT_NEAR(r.VR, 339585.3, 339585.3 * 2e-5);
    EXPECT_NEAR(r.VRsd, r.VRcd, 339585.3 * 2e-5);
    // Start and bound equal (the governing inclination passed on): that one value.
    const auto uno = TaglioResistenteTraliccioVariabile(450, 300, 150000, 0, 40, static_cast<float>(Asw2fi8), 96,
                                                        14.17f, 391.3f, 0, 0, 5000, 0, 0, 2, 8, 1.7f, 1.7f, 0);
    EXPECT_FLOAT_EQ(uno.CtgTeta, 1.7f);
    EXPECT_NEAR(uno.VR, 165955.5 * 1.7, 2.0);
}

// EC2 6.2.3 at θ = 45°: d = 457, bw = 300, fck = 25 (ν = 0.6(1 - 25/250) =
// 0.54, (6.6N)), fcd = 14.17, αcw = 1 (riferimenti/taglio.py):
//   VRd,max = 0.9·αcw·bw·d·ν·fcd/2 = 472 078 N
//   VRd,s   = 0.9·d·Asw·fyd/s = 0.9·457·100.531·391.3/150 = 107 863 N
TEST(TaglioEC2, FortyFiveDegreeTruss)
{
    float nu = 0;
    const float VR = TaglioResistenteEC(457, 300, static_cast<float>(Asw2fi8), 150, 25, 14.17f, 391.3f, 1, 0, nu);
    EXPECT_FLOAT_EQ(nu, 0.54f);
    EXPECT_NEAR(VR, 107863, 107863 * 2e-5);
    // Without stirrup spacing limits the strut governs.
    const float VRmax = TaglioResistenteEC(457, 300, 1e9f, 150, 25, 14.17f, 391.3f, 1, 0, nu);
    EXPECT_NEAR(VRmax, 472078, 472078 * 2e-5);
}

// Concrete shear without stirrups.
// NTC 2018 (4.1.23): R 300 x 500, c = 30, φL = 16, φw = 8: d = 500 - 46 =
// 454, k = 1 + √(200/454) = 1.66373, ρ = 603/(300·454) = 0.0044273,
// fck = 25, γc = 1.5, N = 0:
//   VRd = 0.18·k·(100ρ fck)^(1/3)/γc·bw·d = 0.18·1.66373·2.22845/1.5·136200
//       = 60 597 N; vmin = 0.035·k^1.5·√25 = 0.37556 -> Vmin = 51 151 N.
// EC2 vmin only (6.2b), same section less a' (d = 454): 51 151 N.
TEST(TaglioSenzaArmatura, NtcAndEc2)
{
    const TVettS r{300, 500, 30};
    uint8_t ver = 0, nec = 0;
    float vmin = 0;
    VerificaNecessitaArmaturaTaglio(vantor::TNormativa::DM2018, 1, 'R', r, 0, 60000, 0, 25, fcd25, 1.5f, 603, 0, 16, 8, 0.15f, ver, nec, vmin);
    EXPECT_EQ(ver, 1);
    EXPECT_EQ(nec, 0);
    VerificaNecessitaArmaturaTaglio(vantor::TNormativa::DM2018, 1, 'R', r, 0, 61000, 0, 25, fcd25, 1.5f, 603, 0, 16, 8, 0.15f, ver, nec, vmin);
    EXPECT_EQ(nec, 1);
    float VRd = 0;
    TaglioResistenteSenzaArmatura(VRd, 1.5f, 25, fcd25, 0, 603, 0, 150000, 454, 300);
    EXPECT_NEAR(VRd, 60597, 60597 * 2e-4);

    TaglioResistenteMinimoSenzaArmatura(0, vmin, VRd, 25, fcd25, 0, 0.15f, 150000, 454, 300);
    EXPECT_NEAR(vmin, 0.37556, 1e-4);
    EXPECT_NEAR(VRd, 51151, 51151 * 2e-4);
    // Code 3 through the section: a' is subtracted as well.
    VerificaNecessitaArmaturaTaglio(vantor::TNormativa::Eurocodici, 2, 'R', r, 0, 51000, 0, 25, fcd25, 1.5f, 603, 0, 16, 8, 0.15f, ver, nec, vmin);
    EXPECT_EQ(nec, 0);
    // A given vmin is not recomputed.
    vmin = 0.4f;
    TaglioResistenteMinimoSenzaArmatura(1, vmin, VRd, 25, fcd25, 0, 0.15f, 150000, 450, 300);
    EXPECT_FLOAT_EQ(vmin, 0.4f);
    EXPECT_NEAR(VRd, 0.4 * 300 * 450, 1);
    // Columns always need stirrups; older codes leave the flags alone.
    ver = nec = 0;
    VerificaNecessitaArmaturaTaglio(vantor::TNormativa::DM2018, 0, 'R', r, 0, 0, 0, 25, fcd25, 1.5f, 0, 0, 16, 8, 0.15f, ver, nec, vmin);
    EXPECT_EQ(ver + nec, 2);
    ver = nec = 7;
    VerificaNecessitaArmaturaTaglio(vantor::TNormativa::Norm1, 1, 'R', r, 0, 1e9f, 0, 25, fcd25, 1.5f, 0, 0, 16, 8, 0.15f, ver, nec, vmin);
    EXPECT_EQ(ver, 7);
    EXPECT_EQ(nec, 7);
}

// The axial stress keeps its sign (compression positive) and is capped at
// 0.2·fcd; ρl is capped at 0.02 (NTC 2018 (4.1.23), EC2 (6.2a,b)):
// 300 x 500, d = 460, C25/30, fcd = 0.85·25/1.5 (riferimenti/taglio.py). Taking
// |N| made a tension of 300 kN raise VRd to 112 147 N; without the caps,
// 1500 kN gave 277 747 N and ρl = 0.03 gave 115 885 N.
TEST(TaglioSenzaArmatura, SforzoAssialeConSegnoELimiti)
{
    struct Caso {
        float N, As;
        double atteso;
    };
    const Caso ntc[] = {
        {0, 942, 70747.4},       // 3 φ20
        {-300000, 942, 29347.4}, // tension: σcp = -2
        {1500000, 942, 129397.4}, // σcp = 10 -> 0.2·fcd = 2.833
        {0, 4140, 101234.8},     // ρl = 0.03 -> 0.02
    };
    for (const auto& c : ntc) {
        SCOPED_TRACE(c.N);
        float VRd = 0;
        TaglioResistenteSenzaArmatura(VRd, 1.5f, 25, fcd25, c.N, c.As, 0, 150000, 460, 300);
        EXPECT_NEAR(VRd, c.atteso, c.atteso * 1e-5);
    }
    // A tension large enough leaves no concrete resistance, never a negative one.
    float VRd = 1;
    TaglioResistenteSenzaArmatura(VRd, 1.5f, 25, fcd25, -3e6f, 942, 0, 150000, 460, 300);
    EXPECT_EQ(VRd, 0.0f);
    // EC2 (6.2b) with vmin given 0.4 and k1 = 0.15, d = 450.
    const Caso ec2[] = {{-150000, 0, 33750.0}, {1500000, 0, 111375.0}, {-1e7f, 0, 0.0}};
    for (const auto& c : ec2) {
        SCOPED_TRACE(c.N);
        float vmin = 0.4f;
        TaglioResistenteMinimoSenzaArmatura(1, vmin, VRd, 25, fcd25, c.N, 0.15f, 150000, 450, 300);
        EXPECT_NEAR(VRd, c.atteso, c.atteso * 1e-5 + 1e-3);
    }
    // Through the section: the beam of 3 φ20 (d = 500 - 48 = 452: 70.2 kN
    // at N = 0, 29.5 kN under a tension of 300 kN) needs stirrups for 40 kN
    // under the tension, none without it.
    const TVettS r{300, 500, 30};
    uint8_t ver = 0, nec = 0;
    float vmin = 0;
    VerificaNecessitaArmaturaTaglio(vantor::TNormativa::DM2018, 1, 'R', r, 0, 40000, 0, 25, fcd25, 1.5f, 942, 0, 20, 8, 0.15f, ver, nec,
                                    vmin);
    EXPECT_EQ(nec, 0);
    VerificaNecessitaArmaturaTaglio(vantor::TNormativa::DM2018, 1, 'R', r, 0, 40000, -300000, 25, fcd25, 1.5f, 942, 0, 20, 8, 0.15f, ver,
                                    nec, vmin);
    EXPECT_EQ(nec, 1);
}

// Cyclic shear resistance of an existing column, EC8-3 (A.12):
// h = 300 (d = 260, c' = 40), bw = 300, N = 300 kN, fc = 20, fyw = 400,
// Lv = 1.5 m, μΔ,pl = 2, As = 1206 mm², two legs φ8 at 150, γel = 1.15.
//   x/h = 0.85·0.3/(0.09·20) + 0.25 = 0.39167 -> x = 0.1175 m
//   N term  = (0.3 - 0.1175)·min(0.99, 0.3)/(2·1.5)             = 0.018250 MN
//   concrete= 0.16·max(0.5, 1.34)·(1 - 0.16·5)·√20·0.09         = 0.017259 MN
//   stirrups= ρw·bw·z·fyw = (100.53e-6/(0.15·0.3))·0.3·0.9·0.26·400 = 0.062731 MN
//   VR = (0.018250 + 0.9·(0.017259 + 0.062731))/1.15 = 0.078471 MN
TEST(TaglioCiclico, Ec8Part3Formula)
{
    float VR = 0;
    CalcolaTaglioResistenteCiclico(2, VR, 1.15f, 260, 300, 300000, 90000, 20, 400, 1500, 2, 1206, 8, 40, 150);
    EXPECT_NEAR(VR, 78471, 10);
    // The caps: μΔ,pl 7 acts as 5, Lv/h 6 as 5, 100ρ 0.3 as 0.5, N over
    // 0.55·Ac·fc as that value.
    float a = 0, b = 0;
    CalcolaTaglioResistenteCiclico(2, a, 1.15f, 260, 300, 300000, 90000, 20, 400, 1500, 7, 1206, 8, 40, 150);
    CalcolaTaglioResistenteCiclico(2, b, 1.15f, 260, 300, 300000, 90000, 20, 400, 1500, 5, 1206, 8, 40, 150);
    EXPECT_FLOAT_EQ(a, b);
    CalcolaTaglioResistenteCiclico(2, a, 1.15f, 260, 300, 300000, 90000, 20, 400, 1800, 2, 1206, 8, 40, 150);
    CalcolaTaglioResistenteCiclico(2, b, 1.15f, 260, 300, 300000, 90000, 20, 400, 1500, 2, 1206, 8, 40, 150);
    // Only the N term (2·Lv in the denominator) changes with Lv here.
    EXPECT_NEAR(a - b, 1e6 * (0.1825 * 0.3 / 3.6 - 0.1825 * 0.3 / 3.0) / 1.15, 2);
    // Bad input gives 0, never a NaN.
    CalcolaTaglioResistenteCiclico(2, a, 1.15f, 260, 300, 300000, 0, 20, 400, 1500, 2, 1206, 8, 40, 150);
    EXPECT_EQ(a, 0);
    CalcolaTaglioResistenteCiclico(2, a, 1.15f, 260, 300, 300000, 90000, -20, 400, 1500, 2, 1206, 8, 40, 150);
    EXPECT_EQ(a, 0);
}

TEST(TaglioPGA, SegmentsRatiosAndGoverningInclination)
{
    TTaglioPGAIn in;
    in.Norma = vantor::TNormativa::DM2018;
    in.n = 1;
    in.Bracci = 2;
    in.Direzione = 1;
    in.fck = 25;
    in.fcd = 14.17f;
    in.fyd = 391.3f;
    in.FiL = 16;
    in.CtgTetaIniz = 1;
    in.CtgTetaMax = 2.5f;
    in.L = 5000;
    in.Forma = 'R';
    in.Dim = {300, 500, 30};
    in.nTratti = {3};
    in.FiW = {{8, 8, 8}};
    in.Passi = {{150, 150, 150}};
    in.NAlfa = in.NCiclico = {{0, 0, 0}};
    in.VSd = {{100000, 300000, 0}};
    in.VCiclico = {{0, 0, 0}};
    in.ArmTot = {{1206, 1206, 1206}};
    float nu = 0;
    TTaglioPGAOut out;
    PGA_CalcoloTaglioResistente(in, nu, out);
    // d = 500 - (30 + 8 + 8) = 454: VRd = 0.9·454·100.531·391.3·2.5/150
    const double VR = 0.9 * 454 * Asw2fi8 * 391.3 * 2.5 / 150;
    EXPECT_NEAR(out.VRTot[0][0], VR, VR * 2e-5);
    EXPECT_NEAR(out.Rapporto[0][0], VR / 100000, 1e-4);
    EXPECT_EQ(out.Falliti[0][0], 0);
    EXPECT_EQ(out.Falliti[0][1], 1);
    // A zero demand: the capped ratio, no failure.
    EXPECT_EQ(out.Rapporto[0][2], RapportoNonVerificato);
    EXPECT_EQ(out.Falliti[0][2], 0);
    EXPECT_NEAR(out.CtgTeta, 2.5f, 1e-5);
    // Cyclic demand 0: capped; under code 3 the cyclic ratio is 100000.
    EXPECT_EQ(out.RapportoCiclico[0][0], RapportoNonVerificato);
    in.Norma = vantor::TNormativa::Eurocodici;
    PGA_CalcoloTaglioResistente(in, nu, out);
    EXPECT_EQ(out.RapportoCiclico[0][1], RapportoNonVerificato);
    EXPECT_EQ(out.FallitiCiclici[0][1], 0);
}

TEST(TaglioPGA, StrutCheckAt45)
{
    // D.M.: ν = 0.5; 0.5·t1·dr·ν·fcd = 0.5·300·500·0.5·14.17 = 531 375 N.
    int32_t codice = 0;
    float nu = 0.9f;
    VerificaBielleCompresse45(vantor::TNormativa::DM2018, 'R', 0, 531000, 0, 14.17f, 25, 8, 16, {300, 500, 30}, codice, nu);
    EXPECT_EQ(codice, 0);
    EXPECT_FLOAT_EQ(nu, 0.5f);
    VerificaBielleCompresse45(vantor::TNormativa::DM2018, 'R', 0, 532000, 0, 14.17f, 25, 8, 16, {300, 500, 30}, codice, nu);
    EXPECT_EQ(codice, 38);
    // EC2 with a given ν keeps it.
    codice = 0;
    nu = 0.3f;
    VerificaBielleCompresse45(vantor::TNormativa::Eurocodici, 'R', 1, 1000, 1000, 14.17f, 25, 8, 16, {300, 500, 30}, codice, nu);
    EXPECT_FLOAT_EQ(nu, 0.3f);
    EXPECT_EQ(codice, 0);
}

TEST(TaglioPGA, SafetyRatioTracking)
{
    float r = 0, rmin = 1e11f, tag = -1;
    uint8_t f = 9;
    CalcolaRapportoSicurezza(1, r, rmin, 100, 150, 2.0f, tag, f);
    EXPECT_FLOAT_EQ(r, 1.5f);
    EXPECT_EQ(f, 0);
    CalcolaRapportoSicurezza(1, r, rmin, 100, 150, 2.5f, tag, f);
    EXPECT_FLOAT_EQ(tag, 2.5f); // a tie goes to the later call
    CalcolaRapportoSicurezza(1, r, rmin, 0, 0, 1.0f, tag, f);
    EXPECT_EQ(r, RapportoNonVerificato);
    EXPECT_EQ(f, 0);
    CalcolaRapportoSicurezza(0, r, rmin, 200, 150, 1.0f, tag, f);
    EXPECT_FLOAT_EQ(r, 0.75f);
    EXPECT_EQ(f, 1);
}

// Upper limit of the acting shear, 10·τ·bw·d with τ = fck^(2/3)/28:
// R 300 x 500, c = 40, fck = 25: τ = 0.30535; direction 1 10·τ·300·460 =
// 421 387 N, direction 2 10·τ·500·260 = 396 959 N.
TEST(LimiteTaglio, TenTauBwD)
{
    const TVettS r{300, 500, 40};
    int32_t c1 = -1, c2 = 0;
    uint8_t dir = 9;
    VerificaLimiteTaglioSezione(0, 'R', r, 0, 421000, 25, c1, c2, dir);
    EXPECT_EQ(c1, 0);
    EXPECT_EQ(c2, 0);
    VerificaLimiteTaglioSezione(0, 'R', r, 0, 421500, 25, c1, c2, dir);
    EXPECT_EQ(c2, CodiceVerifica::SezioneTaglioInsufficiente);
    EXPECT_EQ(dir, 0);
    c2 = 0;
    VerificaLimiteTaglioSezione(180, 'R', r, 397100, 0, 25, c1, c2, dir);
    EXPECT_EQ(c1, CodiceVerifica::SezioneTaglioInsufficiente);
    EXPECT_EQ(c2, CodiceVerifica::TaglioOltreLimite);
    EXPECT_EQ(dir, 1);
    // At 90 degrees neither direction is tested; a negative shear never fails.
    c1 = c2 = 0;
    VerificaLimiteTaglioSezione(90, 'R', r, 1e9f, 1e9f, 25, c1, c2, dir);
    VerificaLimiteTaglioSezione(0, 'R', r, -1e9f, -1e9f, 25, c1, c2, dir);
    EXPECT_EQ(c1 + c2, 0);
}

// The stirrup-design codes by name are the entries of the message table the
// check log prints: each name reads its own sentence.
TEST(LimiteTaglio, CodiciProgettoStaffeNelleVociDelMessaggio)
{
    struct Caso {
        int codice, numero;
        const char* brano;
    };
    const Caso casi[] = {
        {CodiceVerifica::SezioneTaglioInsufficiente, 22, "Sezione del calcestruzzo insufficiente per la verifica a taglio"},
        {CodiceVerifica::PassoStaffeSottoMinimo, 23, "inferiore ai minimi previsti"},
        {CodiceVerifica::TaglioOltreLimite, 24, "non verifica per gli effetti del taglio"},
        {CodiceVerifica::TensioneTangenzialeAmmissibile, 28, "tensione tangenziale massima ammissibile"},
        {CodiceVerifica::BielleSchiacciate, 38, "Sezione del calcestruzzo insufficiente"},
        {CodiceVerifica::TaglioElementoCorto, 39, "Elemento troppo corto"},
        {CodiceVerifica::TaglioNonVerificato, 52, "La verifica a taglio ha avuto esito negativo"},
        {CodiceVerifica::PassoStaffeMinimoUtente, 149, "diminuire il passo minimo previsto dall'utente"},
        {CodiceVerifica::TorsioneNonVerificata, 161, "La verifica a torsione non è soddisfatta"},
        {CodiceVerifica::PassoStaffeConfinamento, 173, "relazione 7.4.28 del DM 2008"},
        {CodiceVerifica::TaglioCiclico, 222, "C8.7.2.3.5"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(c.codice, c.numero);
        const std::string testo = MessaggioVerificaCA(c.codice);
        EXPECT_FALSE(testo.empty()) << c.numero;
        EXPECT_NE(testo.find(c.brano), std::string::npos) << c.numero << ": " << testo;
    }
}

// Zone maxima of segments: Z = (1000, 4000), five segments of 1000.
TEST(LimiteTaglio, ZoneMaximaOfSegments)
{
    TVettS a, b, c;
    MassimiZoneConci(vantor::TNormativa::DM2018, 0, 1, {1000, 4000}, {1000}, {5}, {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}, {10, 20, 30, 40, 50}, a,
                     b, c);
    // zone 0: segments 1 and 2; zone 1: segments 2 and 4, each keeping the
    // smaller of itself and the next; zone 2: segments 4 and 5.
    EXPECT_EQ(a, (TVettS{2, 4, 5}));
    EXPECT_EQ(c, (TVettS{20, 40, 50}));
    EXPECT_EQ(b, (TVettS{5, 3, 2}));
    // One bound: zone 0 the segments ending at or before it, zone 1 the last.
    MassimiZoneConci(vantor::TNormativa::DM2018, 0, 1, {2500}, {1000}, {5}, {1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}, {10, 20, 30, 40, 50}, a, b, c);
    EXPECT_EQ(a, (TVettS{2, 5}));
    EXPECT_EQ(c, (TVettS{20, 50}));
    // No bound: the maxima over all; equal values keep the first companion.
    MassimiZoneConci(vantor::TNormativa::DM2018, 0, 1, {}, {1000}, {5}, {1, 5, 5, 4, 5}, {0, 0, 0, 0, 0}, {10, 20, 30, 40, 50}, a, b, c);
    EXPECT_EQ(a, (TVettS{5}));
    EXPECT_EQ(c, (TVettS{20}));
}

// Stirrup resistance of a section in its two directions (D.M.: the gross
// depths, Asw·fyd·0.9·d/s): 2 legs φ8 at 100, 300 x 500.
TEST(LimiteTaglio, StirrupResistanceOfASection)
{
    float nu = 0, VR1 = 0, VR2 = 0, a = 1, b = 1, c = 1, d = 1;
    ResistenzeTaglioStaffeSezione(vantor::TNormativa::DM2018, 2, 4, 'R', {300, 500, 30}, 0, nu, 1, 1, 0, 'B', 1, 100, 8, 16, 391.3f, 14.17f,
                                  25, VR1, VR2, a, b, c, d);
    EXPECT_NEAR(VR1, 2 * PiTaglio * 16 * 391.3 * 0.9 * 500 / 100, 1);
    EXPECT_NEAR(VR2, 4 * PiTaglio * 16 * 391.3 * 0.9 * 300 / 100, 1);
    EXPECT_EQ(a + b + c + d, 0);
    ResistenzeTaglioStaffeSezione(vantor::TNormativa::DM2018, 2, 4, 'R', {300, 500, 30}, 0, nu, 0, 1, 0, 'B', 1, 100, 8, 16, 391.3f, 14.17f,
                                  25, VR1, VR2, a, b, c, d);
    EXPECT_EQ(VR2, 0);
}
