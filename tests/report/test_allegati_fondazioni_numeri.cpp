// The figures of the foundation annex's tables: two decimals, and a value
// that rounds to zero reads "0.00" whatever its sign. The plinths of a
// symmetric frame carry moments and shears of a few thousandths of the
// wrong sign in the directions of no load; the annex printed them as
// "-0.00" beside the true zeros of the same column.
#include <gtest/gtest.h>

#include <string>

#include "report/annexes/URelazione_AllegatiFondazioni_Interno.h"

TEST(AllegatiFondazioniNumeri, ZeroSenzaSegno)
{
    struct TCasoNum {
        double v;
        const char* atteso;
    };
    // Rounding to two decimals, half away from zero of the binary value.
    const TCasoNum casi[] = {
        {0.0, "0.00"},          {-0.0, "0.00"},       {-0.003, "0.00"},     {0.004, "0.00"},
        {-0.0049, "0.00"},      {-0.006, "-0.01"},    {-0.01, "-0.01"},     {1039.5, "1039.50"},
        {-17076.78, "-17076.78"}, {-591.574, "-591.57"}, {92482.744, "92482.74"},
    };
    for (const auto& c : casi)
        EXPECT_EQ(report::NumeroDueDecimaliFnd(c.v), c.atteso) << c.v;
}
