// The spacing every sheet prints in its bar marks and tables: the designed
// value to the hundredth, never cut to the centimetre nor rounded to it.
// The texts by hand: riferimenti/testo_passo_ferri.py.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "drawings/testi/UTestoPassoFerri.h"

TEST(TestoPassoFerri, PassoProgettato)
{
    struct Caso {
        double passo;
        const char* testo;
    };
    const Caso casi[] = {
        {9.9999, "10"},  // a designed 10 held as noise: it read "9"
        {10.0001, "10"},
        {12.5, "12.5"},  // it read "12"
        {15, "15"},
        {static_cast<float>(20.7), "20.7"}, // a single-precision 20.7: it read "20"
        {29.6, "29.6"},  // it read "30", wider than designed
        {10.96, "10.96"},
        {22.4999, "22.5"},
        {0, "0"},
        {-0.001, "0"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(drawings::TestoPassoFerri(c.passo), c.testo) << c.passo;
    EXPECT_EQ(drawings::TestoPassoFerri(std::numeric_limits<double>::quiet_NaN()), "-");
    EXPECT_EQ(drawings::TestoPassoFerri(std::numeric_limits<double>::infinity()), "-");
}
