// The rectangular sections of the members at a joint and their resisting
// moments.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/existing/UNodiEsistenti.h"

using namespace checks;

TEST(NodiMomentiResistenti, SezioneRettangolare)
{
    quarnet::TSezioneNew s;
    CostruisciSezioneRettangolare(s, 30, 50, 4, 6.03, 0.001);
    ASSERT_EQ(s.Poligoni.size(), 1u);
    const vantor::TVetPointS atteso{{0, 0}, {0, 50}, {30, 50}, {30, 0}};
    EXPECT_EQ(s.Poligoni[0].Vertici, atteso);
    // The high layer of 0.001 cm² is not laid; the low one is one bar of
    // the equivalent diameter 2 √(6.03/π)·10 = 27.709 mm.
    ASSERT_EQ(s.Ferri.size(), 1u);
    EXPECT_FLOAT_EQ(s.Ferri[0].X, 15);
    EXPECT_FLOAT_EQ(s.Ferri[0].Y, 4);
    EXPECT_NEAR(s.Ferri[0].Diam, 27.7088, 1e-3);
    EXPECT_EQ(ImpostaStratiArmaturaSezione(s, 30, 50, 4, 6.03, 4.02), 2);
    EXPECT_FLOAT_EQ(s.Ferri[1].Y, 46);
    ImpostaRettangoloSezione(s, true, 30, 50);
    EXPECT_EQ(s.Poligoni[0].Vertici[2], (vantor::TPointS{50, 30}));
}

// By hand: riferimenti/nodi_momenti_resistenti.py (x = 5.552 cm, steel at
// 1 %, MRd = 1 028 702.5 daN·cm).
TEST(NodiMomentiResistenti, MomentoResistenteAMano)
{
    const double M = MomentoResistenteSezioneRettangolare(30, 50, 4, 6.03, 6.03, 250, 3913, 0, -100);
    EXPECT_NEAR(std::abs(M), 1028702.5, 0.005 * 1028702.5);
    const auto v = CalcolaMomentiResistentiNodo({30, 30}, {46, 46}, {4, 4}, {6.03, 6.03}, {6.03, 6.03},
                                                {3913, 3913}, 250);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_DOUBLE_EQ(v[0], M);
    // No concrete strength or no width: 0, never NaN.
    EXPECT_EQ(MomentoResistenteSezioneRettangolare(0, 50, 4, 6.03, 6.03, 250, 3913, 0, -100), 0);
    EXPECT_EQ(MomentoResistenteSezioneRettangolare(30, 50, 4, 6.03, 6.03, 0, 3913, 0, -100), 0);
}
