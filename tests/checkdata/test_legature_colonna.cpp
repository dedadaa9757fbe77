// Cross-ties of a 30 x 60 cm column: four corner bars held by the stirrup,
// three bars along each long side, 13 cm apart.
#include <gtest/gtest.h>

#include "checkdata/ULegatureColonna.h"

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
    d.CodiceNorma = codice;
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
