// Outlines of strengthened sections: a column jacketed in reinforced
// concrete and the enlargement of an inverted-T footing. Reference areas by
// hand: the jacket of 7.5 cm round a 30 × 30 column makes it 45 × 45,
// 2025 cm² of which 1125 cm² are new (two side strips 7.5 × 30 = 225 cm²
// each, bottom and top strips 45 × 7.5 = 337.5 cm² each).
#include <gtest/gtest.h>

#include <cmath>

#include "checks/strengthening/UContorniSezioniRinforzate.h"

namespace test_contorni_rinforzati {

using namespace checks;

double AreaContorno(const vantor::TVetPointS& p)
{
    double a = 0;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        a += double(p[j].X) * p[i].Y - double(p[i].X) * p[j].Y;
    return std::abs(a) / 2;
}

TEST(ContorniRinforzati, CamiciaDiUnPilastro)
{
    const std::array<vantor::TPointS, 4> P{{{-15, -15}, {-15, 15}, {15, 15}, {15, -15}}};
    const vantor::TMatPointS parti = CostruisciPartiCamicia(P, 7.5, 7.5, 7.5, 7.5);
    ASSERT_EQ(parti.size(), 4u);
    const double attese[] = {225, 225, 337.5, 337.5};
    double totale = 0;
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(AreaContorno(parti[i]), attese[i], 1e-9) << i;
        totale += AreaContorno(parti[i]);
        for (const auto& q : parti[i]) {
            xMin = std::min(xMin, q.X);
            xMax = std::max(xMax, q.X);
            yMin = std::min(yMin, q.Y);
            yMax = std::max(yMax, q.Y);
        }
    }
    EXPECT_NEAR(totale + 900, 45.0 * 45.0, 1e-9);
    EXPECT_FLOAT_EQ(xMin, -22.5f);
    EXPECT_FLOAT_EQ(xMax, 22.5f);
    EXPECT_FLOAT_EQ(yMin, -22.5f);
    EXPECT_FLOAT_EQ(yMax, 22.5f);
    // A jacket of no thickness on top and bottom keeps four parts.
    EXPECT_NEAR(AreaContorno(CostruisciPartiCamicia(P, 7.5, 7.5, 0, 0)[2]), 0.0, 1e-12);
}

TEST(ContorniRinforzati, AllargamentoDiUnaTraveARovescia)
{
    // Strip 10 wide, 60 high, stopped at the section's top (y 50).
    const auto r = CostruisciRettangoloParte(10, 60, -40, 0, 50);
    EXPECT_NEAR(AreaContorno(r), 500.0, 1e-9);
    EXPECT_TRUE(CostruisciRettangoloParte(0.004, 60, 0, 0, 50).empty());
    // Wrapping the left side of a footing of overhang 20 and flange 15: the
    // strip 10 × 40 beside it and the 20 × 25 block above the overhang.
    const auto s = CostruisciParteSuAla(true, 10, 40, 20, 15, -40, 0, 50);
    ASSERT_EQ(s.size(), 6u);
    EXPECT_NEAR(AreaContorno(s), 10 * 40 + 20 * 25, 1e-9);
    const auto d = CostruisciParteSuAla(false, 10, 40, 20, 15, 40, 0, 50);
    EXPECT_NEAR(AreaContorno(d), 10 * 40 + 20 * 25, 1e-9);
}

} // namespace test_contorni_rinforzati
