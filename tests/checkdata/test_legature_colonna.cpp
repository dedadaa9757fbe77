// Cross-ties of a 30 x 60 cm column: four corner bars held by the stirrup,
// three bars along each long side, 13 cm apart.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <tuple>

#include "checkdata/sections/ULegatureColonna.h"

using namespace checkdata;

namespace legature_prova {
std::vector<TBarraSezione> Barre()
{
    std::vector<TBarraSezione> b;
    for (auto [x, y] : {std::pair{4, 4}, {26, 4}, {26, 56}, {4, 56}, {4, 17}, {4, 30}, {4, 43}, {26, 17}, {26, 30},
                        {26, 43}})
        b.push_back({static_cast<float>(x), static_cast<float>(y), 16});
    return b;
}
const vantor::TMatPointS Contorno{{{0, 0}, {30, 0}, {30, 60}, {0, 60}}};
const vantor::TMatPointS Staffa{{{4, 4}, {26, 4}, {26, 56}, {4, 56}}};
TDatiLegature Dati(int codice)
{
    TDatiLegature d;
    d.CodiceNorma = static_cast<vantor::TNormativa>(codice);
    d.DiaStaffa = 8;
    d.Cop = 3;
    d.DiametroLong = 16;
    d.PassoMaxLeg = 12;
    return d;
}
} // namespace legature_prova

TEST(LegatureColonna, RegolaDelleDistanze)
{
    using namespace legature_prova;
    TVetLegature l;
    // NTC: 20 cm between held bars (low ductility). Each long side has a
    // 52 cm gap: the middle bar is tied across, then the two halves (26 cm).
    CalcolaLegatureColonna(Dati(6), Barre(), Contorno, Staffa, l);
    EXPECT_EQ(l, (TVetLegature{{8, 5}, {7, 4}, {9, 6}}));
    EXPECT_EQ(DistanzaMaxBarreTrattenute(Dati(6)), 20);
    auto alta = Dati(6);
    alta.ClasseDuttilita = 1;
    EXPECT_EQ(DistanzaMaxBarreTrattenute(alta), 15);
    alta.Duttilita = true;
    EXPECT_EQ(DistanzaMaxBarreTrattenute(alta), 12); // the preference when smaller
    // Another code without force or ductility: no limit, no ties.
    CalcolaLegatureColonna(Dati(3), Barre(), Contorno, Staffa, l);
    EXPECT_TRUE(l.empty());
    auto forza = Dati(3);
    forza.Forza = true;
    forza.PassoMaxLeg = 30;
    CalcolaLegatureColonna(forza, Barre(), Contorno, Staffa, l);
    EXPECT_EQ(l, (TVetLegature{{8, 5}}));
    // Not reinforced concrete: nothing.
    auto acciaio = Dati(6);
    acciaio.CalcestruzzoArmato = false;
    CalcolaLegatureColonna(acciaio, Barre(), Contorno, Staffa, l);
    EXPECT_TRUE(l.empty());
}

TEST(LegatureColonna, RegolaDelleSequenzeELimiti)
{
    using namespace legature_prova;
    TVetLegature l;
    // D.M. 2008: the second of two consecutive unheld bars is tied.
    CalcolaLegatureColonna(Dati(5), Barre(), Contorno, Staffa, l);
    EXPECT_EQ(l, (TVetLegature{{8, 5}}));
    // No bar across the section: the bar stays unheld.
    auto b = Barre();
    b.resize(7);
    CalcolaLegatureColonna(Dati(6), b, Contorno, Staffa, l);
    EXPECT_TRUE(l.empty());
    vantor::TMatPointS troppi(23, Contorno[0]);
    EXPECT_THROW(CalcolaLegatureColonna(Dati(6), Barre(), troppi, Staffa, l), std::exception);
}

// ---------------------------------------------------------------------------
// Tie detailing of the critical zone of a 40 x 40 column (NTC 2018
// 7.4.6.2.2, by hand): cover 3 cm, ties Ø8, eight bars Ø16 (corners and
// mid-sides). Core between tie axes b0 = 400 - 2 (30 + 4) = 332 mm. Class B:
// s <= min(332/2, 175, 8 x 16) = 128 mm, held bars <= 200 mm apart; class A:
// s <= min(110.7, 125, 6 x 16) = 96 mm, held bars <= 150 mm apart. The held
// bars are taken on the line 30 + 16 + 8 = 54 mm inside the faces: 292 mm
// sides, 146 mm between a corner and a mid-side bar.
namespace duttilita_prova {
TDatiDettagliColonna Colonna(double passoMm, bool mezzeriaTrattenute)
{
    TDatiDettagliColonna d;
    d.TipoVerificaDuttilita = 1;
    d.Contorno = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    for (auto [x, y, t] : {std::tuple{4.6f, 4.6f, 1}, {35.4f, 4.6f, 1}, {35.4f, 35.4f, 1}, {4.6f, 35.4f, 1},
                           {20.0f, 4.6f, 2}, {35.4f, 20.0f, 2}, {20.0f, 35.4f, 2}, {4.6f, 20.0f, 2}}) {
        d.Barre.push_back({x, y, 16});
        d.TipiBarre.push_back(static_cast<uint8_t>(t == 2 && !mezzeriaTrattenute ? 0 : t));
    }
    d.Legature.CalcestruzzoArmato = false; // no cross-ties added
    d.Cop = 3;
    d.DiamStaffa = 8;
    d.DiamLongMin = 16;
    d.PassoUltimoBlocco = passoMm;
    d.Sezione = {'R', 2, 2, 332, 332};
    return d;
}
} // namespace duttilita_prova

TEST(LegatureColonna, DistanzeBarreTrattenute)
{
    const vantor::TVetPointS q{{0, 0}, {400, 0}, {400, 400}, {0, 400}};
    const auto d = CalcolaDistanzeTondiniSezione(q, {{46, 46}, {354, 46}, {354, 354}, {46, 354}}, 54);
    ASSERT_EQ(d.size(), 4u);
    for (float x : d)
        EXPECT_NEAR(x, 292, 1e-3);
    EXPECT_TRUE(CalcolaDistanzeTondiniSezione(q, {{46, 46}}, 54).empty());
}

TEST(LegatureColonna, DettagliZonaCritica)
{
    using namespace duttilita_prova;
    std::array<uint8_t, 56> c{}, p{};
    const TBloccoDuttilita bc{c.data(), 0, 48}, bp{p.data(), 48, 55};
    float passo = 0;
    // Ties at 100 mm, every bar held: class B satisfied.
    EXPECT_TRUE(VerificaDettagliArmaturaColonna(true, Colonna(100, true), bc, bp, passo));
    EXPECT_FLOAT_EQ(passo, 10);
    EXPECT_EQ(c[0], 1);
    EXPECT_EQ(c[48], 1);
    EXPECT_EQ(p[48], 0); // the pressure route did not run
    // Ties at 150 mm exceed 8 x 16 = 128 mm.
    EXPECT_FALSE(VerificaDettagliArmaturaColonna(true, Colonna(150, true), bc, bp, passo));
    EXPECT_FLOAT_EQ(passo, 15);
    EXPECT_EQ(c[48], 0);
    // Class A: 100 mm exceeds 6 x 16 = 96 mm.
    auto a = Colonna(100, true);
    a.AltaDuttilita = true;
    EXPECT_FALSE(VerificaDettagliArmaturaColonna(true, a, bc, bp, passo));
    // Mid-side bars free: held bars 292 mm apart (> 200).
    EXPECT_FALSE(VerificaDettagliArmaturaColonna(true, Colonna(100, false), bc, bp, passo));
    // Designing: the largest spacing the rules allow on 10 mm steps.
    EXPECT_TRUE(VerificaDettagliArmaturaColonna(false, Colonna(200, true), bc, bp, passo));
    EXPECT_FLOAT_EQ(passo, 12);
    // No check asked: both blocks not run, +infinity, the pressure block's
    // (set) outcome.
    auto z = Colonna(100, true);
    z.TipoVerificaDuttilita = 0;
    EXPECT_TRUE(VerificaDettagliArmaturaColonna(true, z, bc, bp, passo));
    EXPECT_TRUE(std::isinf(passo));
    EXPECT_EQ(c[0], 0);
    EXPECT_EQ(p[48], 0);
    EXPECT_EQ(p[55], 1);
}

// The pressure route (NTC 2018 7.4.29): q0 3 with T1 0.5 s >= TC 0.4 s gives
// mu_phi = 2 q0 - 1 = 5; N = 100,000 daN on 400 x 400 with fcd 14.17 gives
// nu_d = 0.4411; eps_syd = 391.3/200000; bc/b0 = 400/332. Required
// 30 x 5 x 0.4411 x 0.0019565 x 1.2048 - 0.035 = 0.1210: a pressure of
// 0.86 N/mm2 (2p/fcd = 0.1214) passes, 0.85 (0.1200) does not.
TEST(LegatureColonna, PressioneDiConfinamento)
{
    TDatiProgettoDuttilita dp{0.5f, 0.5f, 0.4f, 0.4f, 3, 3};
    TContestoDuttilitaColonna ctx{160000, 400, 332, 14.17, 391.3 / 200000};
    std::array<uint8_t, 56> b{};
    const TBloccoDuttilita blk{b.data(), 48, 55};
    DisponiArmaturaPilastroCircolare(dp, {}, ctx, blk, 0.86, 100000, 0);
    EXPECT_TRUE(blk.Eseguita());
    EXPECT_TRUE(blk.Esito());
    DisponiArmaturaPilastroCircolare(dp, {}, ctx, blk, 0.85, 100000, 0);
    EXPECT_FALSE(blk.Esito());
    // Confining pressure of the 40 x 40 column, 2+2 legs Ø8 at 100 mm, held
    // bars 146 mm apart: alpha_n = 1 - 8 x 146^2 / (6 x 332^2) = 0.742,
    // alpha_s = (1 - 100/664)^2 = 0.7215; p = 2 x 50.27 x 391.3/(100 x 332)
    // = 1.1849 N/mm2, effective 0.634 N/mm2.
    const std::vector<float> dist(8, 146);
    const double p = CalcolaPressioneConfinamento({'R', 2, 2, 332, 332}, dist, 100, 16, 8, 391.3);
    EXPECT_NEAR(p, 0.74215 * 0.72148 * 1.18486, 1e-3);
    // Without an envelope object the range stays untouched.
    float nMin = 0, nMax = 0;
    IntervalloSforzoNormaleSismico(nullptr, 0, 1, {}, nMin, nMax);
    EXPECT_EQ(nMin, std::numeric_limits<float>::max());
    EXPECT_EQ(nMax, -std::numeric_limits<float>::max());
}
