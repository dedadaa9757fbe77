// Bar arrays of the check sections of an existing beam line and column.
// Reference values: riferimenti/armature_sezioni_pga.py.
#include <gtest/gtest.h>

#include <vector>

#include "checks/existing/UArmatureSezioniPGA.h"
#include "platform/nubrel/Inputmovra_deftipi.h"

namespace test_armature_sezioni_pga {

using namespace checks;

TArmatureAsta TreSezioni()
{
    return {
        {0.0, {{4, 4, 16}, {26, 4, 16}, {4, 46, 14}, {26, 46, 14}}},
        {0.3, {{4, 4, 20}, {15, 4, 20}, {26, 4, 20}, {4, 46, 14}, {26, 46, 14}}},
        {0.75, {{4, 4, 12}, {26, 4, 12}, {4, 45, 20}, {15, 46, 20}, {26, 46, 20}, {15, 25, 10}}},
    };
}

TEST(ArmatureSezioniPGA, TraveDiTreCampateDiLunghezzeDiverse)
{
    TVettArmSez_Pga v;
    v.resize(7); // cleared and sized again
    CostruisciArmatureSezioniTravePGA(TreSezioni(), {400, 500, 300}, 3, v);
    ASSERT_EQ(v.size(), 3u);
    // The third span starts at 900 cm (the first two lengths): its first
    // check section lies on the start of the third rebar section.
    const int attesi[3][3] = {{1, 1, 2}, {2, 2, 3}, {3, 3, 3}};
    for (std::size_t j = 0; j < 3; ++j) {
        ASSERT_EQ(v[j].size(), 3u);
        for (std::size_t p = 0; p < 3; ++p)
            EXPECT_EQ(v[j][p].NumeroSezione, attesi[j][p]) << j << " " << p;
    }
    struct Aree {
        double basso, alto, tot;
    };
    const Aree rif[3] = {{4.021238597, 3.078760801, 7.099999397},
                         {9.424777961, 3.078760801, 12.503538761},
                         {2.261946711, 9.424777961, 12.472122835}};
    for (const auto& riga : v)
        for (const auto& el : riga) {
            const auto& a = rif[el.NumeroSezione - 1];
            EXPECT_NEAR(el.ABasso, a.basso, 1e-6);
            EXPECT_NEAR(el.AAlto, a.alto, 1e-6);
            EXPECT_NEAR(el.ATot, a.tot, 1e-6);
        }
    // Bars copied in order, positions and diameters.
    const auto& e = v[2][1];
    ASSERT_EQ(e.Punti.size(), 6u);
    ASSERT_EQ(e.Diametri.size(), 6u);
    EXPECT_FLOAT_EQ(e.Punti[2].Y, 45);
    EXPECT_FLOAT_EQ(e.Punti[5].X, 15);
    EXPECT_FLOAT_EQ(e.Diametri[5], 10);
    const auto b = BarreArmaturaSezionePGA(e);
    ASSERT_EQ(b.size(), 6u);
    EXPECT_EQ(b[3].Diametro, 20);
    EXPECT_DOUBLE_EQ(b[3].y, 46);
}

TEST(ArmatureSezioniPGA, SezioniPrimaDiOgniArmaturaRestanoVuote)
{
    auto arm = TreSezioni();
    arm = {{0.1, arm[0].Barre}, {0.5, arm[1].Barre}};
    TVettArmSez_Pga v;
    CostruisciArmatureSezioniTravePGA(arm, {400, 500, 300}, 3, v);
    const int attesi[3][3] = {{0, 1, 1}, {1, 2, 2}, {2, 2, 2}};
    for (std::size_t j = 0; j < 3; ++j)
        for (std::size_t p = 0; p < 3; ++p)
            EXPECT_EQ(v[j][p].NumeroSezione, attesi[j][p]) << j << " " << p;
    EXPECT_TRUE(v[0][0].Vuota());
    EXPECT_EQ(v[0][0].ATot, 0);
    EXPECT_TRUE(v[0][0].Diametri.empty());
    // Starting at 0 fills every element.
    CostruisciArmatureSezioniTravePGA(TreSezioni(), {400, 500, 300}, 3, v);
    for (const auto& r : v)
        for (const auto& el : r)
            EXPECT_FALSE(el.Vuota());
    // No rebar section at all: every element empty, the array still sized.
    CostruisciArmatureSezioniTravePGA({}, {400, 500}, 4, v);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1].size(), 4u);
    EXPECT_TRUE(v[1][3].Vuota());
}

TEST(ArmatureSezioniPGA, PilastroPrendeLaPrimaSezioneOvunque)
{
    TVettArmSezPil_Pga v;
    CostruisciArmatureSezioniPilastroPGA(TreSezioni(), 5, v);
    ASSERT_EQ(v.size(), 5u);
    for (const auto& el : v) {
        EXPECT_EQ(el.NumeroSezione, 1);
        EXPECT_EQ(el.Punti.size(), 4u);
        EXPECT_NEAR(el.ABasso, 4.021238597, 1e-6);
        EXPECT_NEAR(el.AAlto, 3.078760801, 1e-6);
    }
    CostruisciArmatureSezioniPilastroPGA({}, 3, v);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_TRUE(v[2].Vuota());
}

TEST(ArmatureSezioniPGA, MembriInLineaEDalRecordDelModello)
{
    // Members of 300 and 500 cm: the first with sections at 0 and 0.5, the
    // second with one at 0.
    const TBarreDuttilita a{{4, 4, 16}}, b{{4, 4, 20}}, c{{4, 4, 12}};
    const auto linea = ArmatureLineaMembri({{{0, a}, {0.5, b}}, {{0, c}}}, {300, 500});
    ASSERT_EQ(linea.size(), 3u);
    EXPECT_DOUBLE_EQ(linea[0].Ascissa, 0.0);
    EXPECT_DOUBLE_EQ(linea[1].Ascissa, 0.1875);
    EXPECT_DOUBLE_EQ(linea[2].Ascissa, 0.375);
    EXPECT_EQ(linea[2].Barre[0].Diametro, 12);

    // One record with three bar sections (its groups), one bar of diameter
    // 0 left out.
    nubrel::TFerriAsta f;
    f.NumSezione = 3;
    auto barra = [&](int g, float x, float y, uint8_t d) {
        auto& gr = f.Gruppi[g];
        ++gr.NumBarre;
        gr.Barre[gr.NumBarre] = {x, y, d};
    };
    barra(1, 4, 4, 16);
    barra(1, 26, 26, 16);
    barra(2, 4, 4, 12);
    barra(2, 15, 4, 0);
    barra(3, 4, 4, 20);
    barra(3, 26, 4, 20);
    barra(3, 26, 26, 20);
    barra(5, 1, 1, 8); // beyond the section count: not a section
    auto arm = ArmatureAstaDaFerri({f});
    ASSERT_EQ(arm.size(), 3u);
    EXPECT_DOUBLE_EQ(arm[1].Ascissa, 1.0 / 3);
    EXPECT_EQ(arm[1].Barre.size(), 1u);
    EXPECT_EQ(arm[2].Barre.size(), 3u);
    // The member's ends take its first and its last section.
    TVettArmSez_Pga v;
    CostruisciArmatureSezioniTravePGA(arm, {300}, 2, v);
    EXPECT_EQ(v[0][0].NumeroSezione, 1);
    EXPECT_EQ(v[0][1].NumeroSezione, 3);
    // A record that does not say its count: up to its last group with bars.
    f.NumSezione = 0;
    EXPECT_EQ(ArmatureAstaDaFerri({f}).size(), 5u);
    // Several records of one section each: a section each, in order.
    nubrel::TFerriAsta g1, g2;
    g1.NumSezione = g2.NumSezione = 1;
    g1.Gruppi[1].NumBarre = 1;
    g1.Gruppi[1].Barre[1] = {4, 4, 14};
    g2.Gruppi[1].NumBarre = 1;
    g2.Gruppi[1].Barre[1] = {4, 4, 18};
    arm = ArmatureAstaDaFerri({g1, g2});
    ASSERT_EQ(arm.size(), 2u);
    EXPECT_DOUBLE_EQ(arm[1].Ascissa, 0.5);
    EXPECT_EQ(arm[1].Barre[0].Diametro, 18);
    EXPECT_TRUE(ArmatureAstaDaFerri({}).empty());
}

} // namespace test_armature_sezioni_pga
