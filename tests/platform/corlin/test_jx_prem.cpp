// Phase-1 second moment and capacity of a lattice beam's steel lattice.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/corlin/Sef_utils.h"

namespace {

constexpr double pi = std::numbers::pi;

// Two chords of areas a1, a2 at distance z: reduced area a1 a2 / (a1 + a2)
// times z², plus the chords' own second moments (mm⁴).
double DueCorpi(double a1, double a2, double z, double proprie)
{
    return a1 * a2 / (a1 + a2) * z * z + proprie;
}

double Barre(double d) { return 2 * pi * d * d / 4; }
double BarreJ(double d) { return 2 * pi * std::pow(d, 4) / 64; }

} // namespace

TEST(JxPREM, SecondoMomentoPerTipo)
{
    struct Caso {
        int tipo;
        double base;    // mm
        double atteso;  // cm⁴
    };
    // Lattice 300 mm high (250 + 50), top bars 20 mm, bottom 16 mm (or a
    // 120 x 8 mm plate in kind 1).
    const double As = Barre(20), Ai = Barre(16);
    const Caso casi[] = {
        {0, 0, DueCorpi(As, Ai, 290 - 8, BarreJ(20) + BarreJ(16)) / 1e4},
        {1, 8, DueCorpi(As, 120 * 8, 290 - 4, BarreJ(20) + 120.0 * 512 / 12) / 1e4},
        // The bottom bars sit in the middle of a 60 mm concrete base.
        {2, 60, DueCorpi(As, Ai, 290 - 30, BarreJ(20) + BarreJ(16)) / 1e4},
        // An unknown kind is read as bars only.
        {7, 60, DueCorpi(As, Ai, 290 - 8, BarreJ(20) + BarreJ(16)) / 1e4},
    };
    for (const auto& c : casi) {
        bool insuff = true;
        const double d2 = c.tipo == 1 ? 120 : 16;
        const double J = corlin::Jx_PREM(c.tipo, 0, 100, 0, 250, 50, 20, d2, 25, 14.2, 450, 391.3, 31000, c.base, insuff);
        EXPECT_NEAR(J, c.atteso, 1e-9 * c.atteso) << "tipo " << c.tipo;
        EXPECT_FALSE(insuff) << "tipo " << c.tipo;
    }
}

TEST(JxPREM, CapacitaDeiCorrenti)
{
    // Bars only: capacity = A bottom (the smaller chord) fyd z, in daN·m.
    const double MRd = Barre(16) * 391.3 * 282 / 1e4;
    bool insuff = false;
    corlin::Jx_PREM(0, 0, 0.99 * MRd, 0, 250, 50, 20, 16, 25, 14.2, 450, 391.3, 31000, 0, insuff);
    EXPECT_FALSE(insuff);
    // A hogging moment at an end counts by its size.
    corlin::Jx_PREM(0, -1.01 * MRd, 0, 0, 250, 50, 20, 16, 25, 14.2, 450, 391.3, 31000, 0, insuff);
    EXPECT_TRUE(insuff);
    // A stronger bottom: the top chord decides.
    const double MRdSup = Barre(12) * 391.3 * (300 - 6 - 8) / 1e4;
    corlin::Jx_PREM(0, 0, 1.01 * MRdSup, 0, 250, 50, 12, 16, 25, 14.2, 450, 391.3, 31000, 0, insuff);
    EXPECT_TRUE(insuff);
}

TEST(JxPREM, LatticeSenzaCorrentiOSenzaAcciaio)
{
    bool insuff = false;
    EXPECT_EQ(corlin::Jx_PREM(0, 0, 1, 0, 250, 50, 0, 16, 25, 14.2, 450, 391.3, 31000, 0, insuff), 0.0);
    EXPECT_TRUE(insuff);
    insuff = false;
    EXPECT_EQ(corlin::Jx_PREM(0, 0, 1, 0, 10, 0, 20, 16, 25, 14.2, 450, 391.3, 31000, 0, insuff), 0.0);
    EXPECT_TRUE(insuff);
    insuff = false;
    EXPECT_GT(corlin::Jx_PREM(0, 0, 0, 0, 250, 50, 20, 16, 25, 14.2, 450, 0, 31000, 0, insuff), 0.0);
    EXPECT_TRUE(insuff); // no design strength
}
