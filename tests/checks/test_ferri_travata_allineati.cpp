// Bars of a beam line described twice (the stubs of the two spans beside a
// support) folded into one, and flange and web side pieces that continue
// each other joined within a stock bar. Expected values:
// tests/checks/riferimenti/ferri_travata.py.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/UFerriTravata_Campata.h"

using namespace checks;
using namespace checkdata;

namespace {

TFerriOtt Voci(std::initializer_list<std::tuple<int32_t, uint8_t, TPunti>> v)
{
    TFerriOtt f;
    for (const auto& [n, t, p] : v)
        f.Aggiungi(n, 16, p, t);
    return f;
}

TSezioniTravata DueT()
{
    TSezioniTravata s;
    s.Forme = {u'T', u'T'};
    s.Dimensioni = {{300, 0, 0, 150, 450, 40}, {300, 0, 0, 150, 450, 40}};
    s.Materiali = {u'C', u'C'};
    return s;
}

} // namespace

TEST(FerriTravataAllineati, MonconiDoppiRiuniti)
{
    TDatiFusioneFerri D;
    D.BaseSez = {300, 300};
    const TSezioniTravata S = DueT();
    struct Caso {
        const char* nome;
        TPunti a, b;
        uint8_t tb;
        std::size_t voci;
        int32_t primo;
    };
    const Caso casi[] = {
        {"300 apart, 1500 and 1800", {{5000, -40}, {6500, -40}}, {{5000, -40}, {6800, -40}}, TF_MonconeSupSx, 1, 6},
        {"lengths 500 apart", {{5000, -40}, {6500, -40}}, {{5000, -40}, {7000, -40}}, TF_MonconeSupSx, 2, 3},
        {"far ends 500 apart", {{5000, -40}, {6500, -40}}, {{5000, -40}, {6500, 460}}, TF_MonconeSupSx, 2, 3},
        {"top and bottom", {{5000, -40}, {6500, -40}}, {{5000, -40}, {6800, -40}}, TF_MonconeInfSx, 2, 3},
        {"Sx and Dx", {{5000, -40}, {6500, -40}}, {{5000, -40}, {6800, -40}}, TF_MonconeSupDx, 1, 6},
        {"equal lengths", {{5000, -40}, {6500, -40}}, {{5001, -39}, {6501, -39}}, TF_MonconeSupSx, 1, 6},
    };
    for (const Caso& c : casi) {
        auto f = Voci({{3, TF_MonconeSupSx, c.a}, {3, c.tb, c.b}});
        ASSERT_TRUE(FondiFerriCampateContigue(2, D, S, f)) << c.nome;
        ASSERT_EQ(f.Conta(), c.voci) << c.nome;
        EXPECT_EQ(f.nFerriPos[0], c.primo) << c.nome;
    }
    // The longer one survives.
    auto f = Voci({{3, TF_MonconeSupSx, {{5000, -40}, {6500, -40}}}, {3, TF_MonconeSupSx, {{5000, -40}, {6800, -40}}}});
    ASSERT_TRUE(FondiFerriCampateContigue(2, D, S, f));
    EXPECT_FLOAT_EQ(f.Coordinate[0].back().x, 6800.0f);
    // Different widths: nothing; one span: only the empty entries go.
    TDatiFusioneFerri L = D;
    L.BaseSez = {300, 350};
    f = Voci({{3, TF_MonconeSupSx, {{5000, -40}, {6500, -40}}}, {3, TF_MonconeSupSx, {{5000, -40}, {6800, -40}}}});
    ASSERT_TRUE(FondiFerriCampateContigue(2, L, S, f));
    EXPECT_EQ(f.Conta(), 2u);
    f = Voci({{0, TF_DirittoSup, {{0, -40}, {5000, -40}}}, {3, TF_MonconeSupSx, {{5000, -40}, {6800, -40}}}});
    ASSERT_TRUE(FondiFerriCampateContigue(1, D, S, f));
    EXPECT_EQ(f.Conta(), 1u);
    // 200 bars folded into 100: refused, the set untouched.
    f = Voci({{100, TF_MonconeSupSx, {{5000, -40}, {6500, -40}}}, {200, TF_MonconeSupSx, {{5000, -40}, {6800, -40}}}});
    EXPECT_FALSE(FondiFerriCampateContigue(2, D, S, f));
    EXPECT_EQ(f.nFerriPos, (std::vector<int32_t>{100, 200}));
}

TEST(FerriTravataAllineati, AliEFerriDiParete)
{
    // Two T spans of 4000 and 5000, 50 diameters of 16 mm = 800 a side,
    // stock bar 11400: 4000 + 5000 + 1600 = 10600 joins, 5000 + 5000 + 1600
    // = 11600 does not.
    TDatiAllineati d;
    d.nCampate = 2;
    d.MultiploDiametro = 50;
    d.LunghezzaMassima = 11400;
    d.fyk = {4500, 4500}, d.fck = {250, 250}, d.fctk = {17.95f, 17.95f};
    d.GammaC = {1.5f, 1.5f}, d.GammaS = {1.15f, 1.15f}, d.LunghezzaBase = {0, 0};
    d.Sezioni = DueT();
    d.Assi = {{{0, 0}, {4000, 0}}, {{4000, 0}, {9000, 0}}};
    d.DatiFusione.CoordAssePil = {0, 4000, 9000};
    auto f = Voci({{2, TF_DirittoAlaSup, {{0, -40}, {4000, -40}}}, {2, TF_DirittoAlaSup, {{4000, -40}, {9000, -40}}}});
    UnisciFerriAlaAppoggi(d, f);
    EXPECT_EQ(f.Coordinate[0], (TPunti{{0, -40}, {4000, -40}, {9000, -40}}));
    EXPECT_EQ(f.nFerriPos[1], 0);
    EXPECT_TRUE(f.Coordinate[1].empty());
    // 5000 + 5000: too long.
    auto g = d;
    g.Assi = {{{0, 0}, {5000, 0}}, {{5000, 0}, {10000, 0}}};
    g.DatiFusione.CoordAssePil = {0, 5000, 10000};
    f = Voci({{2, TF_DirittoAlaSup, {{0, -40}, {5000, -40}}}, {2, TF_DirittoAlaSup, {{5000, -40}, {10000, -40}}}});
    UnisciFerriAlaAppoggi(g, f);
    EXPECT_EQ(f.nFerriPos[1], 2);
    // A T beside an F, nodes 60 apart, counts 4 and 5: not joined.
    for (int caso = 0; caso < 3; ++caso) {
        auto h = d;
        int32_t n2 = 2;
        if (caso == 0)
            h.Sezioni.Forme[1] = u'F';
        if (caso == 1)
            h.Assi[1] = {{4060, 0}, {9000, 0}};
        if (caso == 2)
            n2 = 5;
        f = Voci({{caso == 2 ? 4 : 2, TF_DirittoAlaSup, {{0, -40}, {4000, -40}}},
                  {n2, TF_DirittoAlaSup, {{4000, -40}, {9000, -40}}}});
        UnisciFerriAlaAppoggi(h, f);
        EXPECT_EQ(f.nFerriPos[1], n2) << caso;
    }
    // Web side pieces 0.5 degrees apart: over a support yes, anywhere no.
    const float dy = 5000 * std::tan(0.5f * 3.14159265f / 180);
    f = Voci({{2, TF_FerroDiPareteAnima_Sup, {{0, -150}, {4000, -150}}},
              {2, TF_FerroDiPareteAnima_Sup, {{4000, -150}, {9000, -150 + dy}}}});
    TFerriOtt f2 = f;
    UnisciFerriAlaAppoggi(d, f);
    EXPECT_EQ(f.nFerriPos[1], 0);
    UnisciFerriAllineati(50, 1, 0, 11400, 4500, 250, 17.95f, 1.5f, 1.15f, 0, 0, 0, f2);
    EXPECT_EQ(f2.nFerriPos[1], 2);
    // Three pieces in line in one pass; a three-point and a four-point
    // piece give six points; a switch other than 1 changes nothing.
    f = Voci({{2, TF_FerroDiPareteAnima_Inf, {{0, -350}, {1000, -350}, {2000, -350}}},
              {2, TF_FerroDiPareteAnima_Inf, {{2000, -350}, {3000, -350}, {4000, -350}, {5000, -350}}},
              {2, TF_FerroDiPareteAnima_Inf, {{5000, -350}, {7000, -350}}}});
    TFerriOtt f3 = f;
    UnisciFerriAllineati(50, 0, 0, 11400, 4500, 250, 17.95f, 1.5f, 1.15f, 0, 0, 0, f3);
    EXPECT_EQ(f3.Coordinate, f.Coordinate);
    UnisciFerriAllineati(50, 1, 0, 11400, 4500, 250, 17.95f, 1.5f, 1.15f, 0, 0, 0, f);
    EXPECT_EQ(f.Coordinate[0].size(), 7u);
    EXPECT_EQ(f.nFerriPos[1], 0);
    EXPECT_EQ(f.nFerriPos[2], 0);
}
