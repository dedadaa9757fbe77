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

// A figure wider than its column's text loses decimals, rounded, until it
// fits: a word processor would split it over two lines ("102500.0" over
// "0"). Widths by hand from the Times metrics (figures half an em, the
// point a quarter, the hyphen a third; 20·pt twips to the em):
// tests/report/riferimenti/cifre_nelle_colonne.py.
TEST(AllegatiFondazioniNumeri, CifreAdatteAllaColonna)
{
    struct TCasoColonna {
        const char* testo;
        double spazio;   // twips
        int corpo;       // points
        const char* atteso;
    };
    const TCasoColonna casi[] = {
        {"102500.00", 659, 8, "102500.0"},   // 680 twips wide
        {"28818.78", 659, 8, "28818.78"},    // 600: fits
        {"102500.46", 659, 8, "102500.5"},   // rounded
        {"1025000.00", 600, 8, "1025000"},   // 760, 680, 560
        {"28818.78", 659, 10, "28818.8"},    // 750 at 10 pt, 650
        {"-0.04", 50, 8, "0"},               // nothing fits: no decimals, no sign
        {"Plinto a 4 pali", 10, 8, "Plinto a 4 pali"},   // words are the writer's
        {"12", 10, 8, "12"},                 // a whole number is left as it is
        {"1.5e3", 10, 8, "1.5e3"},
        {"-", 10, 8, "-"},
        {"", 10, 8, ""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(report::AdattaNumeroAColonnaFnd(c.testo, c.spazio, c.corpo), c.atteso) << c.testo;
    EXPECT_DOUBLE_EQ(report::LarghezzaTestoTimesFnd("102500.00", 8), 680.0);
    EXPECT_DOUBLE_EQ(report::LarghezzaTestoTimesFnd("-0.04", 8), 333.28);
}
