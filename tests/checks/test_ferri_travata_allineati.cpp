// Bars of a beam line described twice (the stubs of the two spans beside a
// support) folded into one, and flange and web side pieces that continue
// each other joined within a stock bar. Expected values:
// tests/checks/riferimenti/ferri_travata.py.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/bars/UFerriTravata_Campata.h"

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

TEST(FerriTravataAllineati, FerriDelleAli)
{
    // Spans of 4000 and 5000 along a level extrados.
    auto prova = [](std::vector<char16_t> forme, std::vector<std::vector<float>> dim, std::vector<int32_t> rot,
                    std::vector<int32_t> ns, std::vector<int32_t> ni, float H, float ala, float c) {
        const std::size_t n = forme.size();
        TDatiFerriAla a;
        a.nCampate = static_cast<int32_t>(n);
        a.Copriferro = c;
        a.Diametri.assign(n, 12.4f);
        a.NumSup = ns;
        a.NumInf = ni;
        a.RotazioniSezioni = rot;
        TDatiAllineati d;
        d.nCampate = static_cast<int32_t>(n);
        d.MultiploDiametro = 50; // 600 mm for 12 mm bars
        d.LunghezzaMassima = 12000;
        d.fyk.assign(n, 4500), d.fck.assign(n, 250), d.fctk.assign(n, 17.95f);
        d.GammaC.assign(n, 1.5f), d.GammaS.assign(n, 1.15f), d.LunghezzaBase.assign(n, 0);
        d.Sezioni.Forme = forme;
        d.Sezioni.Dimensioni = dim;
        d.Sezioni.Materiali.assign(n, u'C');
        const std::vector<float> luci{4000, 5000};
        float x = 0;
        d.DatiFusione.CoordAssePil = {0};
        for (std::size_t i = 0; i < n; ++i) {
            d.Assi.push_back({{x, 0}, {x + luci[i], 0}});
            x += luci[i];
            d.DatiFusione.CoordAssePil.push_back(x);
            a.InclSegmenti.push_back({0});
            a.LungSegmenti.push_back({luci[i]});
        }
        d.DatiFusione.EstradossoTrave.assign(n + 1, 0);
        d.DatiFusione.AltezzaSez.assign(n, H);
        d.DatiFusione.Ala.assign(n, ala);
        TFerriOtt f;
        std::string errore;
        EXPECT_TRUE(GeneraFerriAlaTravata(a, d, f, errore)) << errore;
        return f;
    };
    const std::vector<float> T{300, 300, 300, 150, 450, 40};
    // One T span: 4 bars of 12 mm (from 12.4) at 150 - 40 below the extrados.
    auto f = prova({u'T'}, {T}, {0}, {4}, {0}, 600, 150, 40);
    ASSERT_EQ(f.Conta(), 1u);
    EXPECT_EQ(f.TipoFerro[0], TF_DirittoAlaSup);
    EXPECT_EQ(f.fi[0], 12);
    EXPECT_EQ(f.Coordinate[0], (TPunti{{0, -110}, {4000, -110}}));
    // Turned over: no flange on top.
    EXPECT_EQ(prova({u'T'}, {T}, {180}, {4}, {0}, 600, 150, 40).Conta(), 0u);
    // Foundation beam, height 600, flange 150, cover 30: 480 below.
    f = prova({u'F'}, {{1000, 0, 0, 150, 450, 30}}, {0}, {0}, {3}, 600, 150, 30);
    ASSERT_EQ(f.Conta(), 1u);
    EXPECT_EQ(f.TipoFerro[0], TF_DirittoAlaInf);
    EXPECT_FLOAT_EQ(f.Coordinate[0][0].y, -480.0f);
    // I: lower flange c + 150 + 400 below, upper 150 - c below.
    f = prova({u'I'}, {{300, 200, 200, 200, 200, 150, 400, 150, 40}}, {0}, {2}, {3}, 700, 0, 40);
    ASSERT_EQ(f.Conta(), 2u);
    EXPECT_EQ(f.TipoFerro[0], TF_DirittoAlaInf);
    EXPECT_FLOAT_EQ(f.Coordinate[0][0].y, -590.0f);
    EXPECT_FLOAT_EQ(f.Coordinate[1][0].y, -110.0f);
    // +: flange 200 thick 300 below the top: (200 - c) + 300 and c + 300.
    f = prova({u'+'}, {{300, 200, 200, 300, 200, 100, 40}}, {0}, {2}, {3}, 600, 0, 40);
    ASSERT_EQ(f.Conta(), 2u);
    EXPECT_FLOAT_EQ(f.Coordinate[0][0].y, -460.0f);
    EXPECT_EQ(f.TipoFerro[0], TF_DirittoAlaSup);
    EXPECT_FLOAT_EQ(f.Coordinate[1][0].y, -340.0f);
    // Two T spans of one section: one bar over the support, 4000 + 5000 +
    // 2 x 600 = 10200 < 12000.
    f = prova({u'T', u'T'}, {T, T}, {0, 0}, {4, 4}, {0, 0}, 600, 150, 40);
    ASSERT_EQ(f.Conta(), 1u);
    EXPECT_EQ(f.Coordinate[0], (TPunti{{0, -110}, {4000, -110}, {9000, -110}}));
    // A flange diameter of 300 mm cannot be stored: refused.
    TDatiFerriAla a;
    a.nCampate = 1;
    a.Diametri = {300};
    TFerriOtt g;
    std::string errore;
    EXPECT_FALSE(GeneraFerriAlaTravata(a, TDatiAllineati{}, g, errore));
    EXPECT_FALSE(errore.empty());
}
