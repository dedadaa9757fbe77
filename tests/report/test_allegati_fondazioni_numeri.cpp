// The figures of the foundation annex's tables: two decimals, and a value
// that rounds to zero reads "0.00" whatever its sign. The plinths of a
// symmetric frame carry moments and shears of a few thousandths of the
// wrong sign in the directions of no load; the annex printed them as
// "-0.00" beside the true zeros of the same column.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vantor/Rtfdoc.h"
#include "report/annexes/URelazione_AllegatiFondazioni_Interno.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/engine/UTabellaRelazione.h"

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

// The tables the annex writes cell by cell (the sliding and overturning
// tables, the actions along the pile, the micropile domain rows, the
// bearing and action tables) fit their figures as the other tables do: a
// table wider than the page's text (A4, 2 cm margins: 9638 twips) is
// narrowed in proportion, and each figure gets its column's share less the
// 60 twips of gaps. The overturning table (1500 + 12 × 1000 twips) leaves
// 653.9 twips to a figure, the actions along the pile (650, 600, 1200 and
// 10 × 1000) 714.1; the sliding table (1500 + 9 × 1000) 857.9; the rotation
// points (1500, 2000, 2100) and the data tables (1000, 2000 and 3000, 4000)
// are not narrowed, 1940 twips or more to a figure of at most 840. By hand in
// tests/report/riferimenti/cifre_nelle_colonne.py.
TEST(AllegatiFondazioniNumeri, CelleScritteUnaAUnaAdatteAlleColonne)
{
    ASSERT_FALSE(vantor::Rtf_DocumentoAperto());
    const int corpo = vantor::StampaCharSize;
    vantor::StampaCharSize = 8;
    auto colonne = [](std::vector<int> prime, int n) {
        prime.insert(prime.end(), static_cast<std::size_t>(n), 1000);
        return prime;
    };
    struct TCasoCelle {
        const char* nome;
        std::vector<int> larghezze;
        std::vector<std::string> celle, attese;
    };
    const TCasoCelle casi[] = {
        {"ribaltamento", colonne({1500}, 12),
         {"Direzione X+", "123456.78", "-98765.43", "1234567.89", "V"},
         {"Direzione X+", "123456.8", "-98765.43", "1234568", "V"}},
        {"azioni lungo il palo", colonne({650, 600, 1200}, 10),
         {"12", "3", "250", "-102500.00", "123456.78"},
         {"12", "3", "250", "-102500.0", "123456.78"}},
        {"scorrimento", colonne({1500}, 9), {"Direzione Y-", "1234567.89"}, {"Direzione Y-", "1234567.89"}},
        // The rotation points and the two-column data tables are narrower
        // than the page: their columns hold a figure of ten digits whole.
        {"punti di rotazione", {1500, 2000, 2100}, {"Sisma X-", "-1234567.89", "98765432.10"},
         {"Sisma X-", "-1234567.89", "98765432.10"}},
        {"coefficienti parziali", {1000, 2000}, {"G1", "1234567.89"}, {"G1", "1234567.89"}},
        {"parametri", {3000, 4000}, {"Angolo di attrito", "12345678.90"}, {"Angolo di attrito", "12345678.90"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        report::TTabellaRigaRel t(report::ColonneRel(c.larghezze));
        for (std::size_t k = 0; k < c.celle.size(); ++k)
            t[k] = c.celle[k];
        report::AdattaCelleAColonneFnd(t, c.larghezze);
        for (std::size_t k = 0; k < c.attese.size(); ++k)
            EXPECT_EQ(t[k], c.attese[k]) << k;
        // The cells past the row stay empty.
        EXPECT_EQ(t[c.celle.size()], "");
    }
    vantor::StampaCharSize = corpo;
}
