// The second anchorage pass of a beam line at its end supports: bars
// carried past the axis or bent at the far face, legs that take what the
// straight part lacks, ends without support width closed by legs, hairpins,
// the straight anchorage along the bar line of its own span, and the bars
// left on an axis said. Expected values: riferimenti/ancoraggi_estremi_travata.py.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "checks/bars/UAncoraggiTravata.h"

using namespace checks;
using checkdata::TPuntoFerro;

namespace ancoraggi_estremi_travata {

namespace {

// Spans of the given horizontal lengths, slopes (degrees) and heights; C25/30
// and B450C (daN/cm2, fctk from fck), cover 30, Eurocode rule, web width
// not known (cd not known: alpha1 = alpha2 = 1).
TDatiAncoraggiTravata Linea(const std::vector<float>& luci, const std::vector<float>& larghezze,
                            const std::vector<float>& gradi = {}, const std::vector<float>& altezze = {})
{
    TDatiAncoraggiTravata d;
    const std::size_t n = luci.size();
    d.nCampate = static_cast<int32_t>(n);
    d.Copriferro = 30;
    d.Regola = 1;
    d.Norma = vantor::TNormativa::Eurocodici; // the Eurocodes' bond: eta1 = 0.7 in poor bond
    d.Larghezze = larghezze;
    float x = 0, e = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const float a = k < gradi.size() ? static_cast<float>(gradi[k] * M_PI / 180) : 0.0f;
        d.Dati.CoordAssePil.push_back(x);
        d.Dati.EstradossoTrave.push_back(e);
        d.Dati.InclInizCamp.push_back(a);
        d.Dati.InclFinCamp.push_back(a);
        d.Dati.AltezzaSez.push_back(k < altezze.size() ? altezze[k] : 500.0f);
        d.Dati.BaseSez.push_back(0);
        d.Dati.Ala.push_back(0);
        d.fyk.push_back(4500);
        d.fck.push_back(250);
        d.fctk.push_back(0);
        d.GammaC.push_back(1.5f);
        d.GammaS.push_back(1.15f);
        d.LunghezzeAppoggio.push_back(d.Dati.AltezzaSez.back());
        d.Sezioni.Forme.push_back(u'R');
        d.Sezioni.Dimensioni.push_back({0, d.Dati.AltezzaSez.back(), 30});
        x += luci[k];
        e += luci[k] * std::tan(a);
    }
    d.Dati.CoordAssePil.push_back(x);
    d.Dati.EstradossoTrave.push_back(e);
    d.Estremi.assign(n, false);
    return d;
}

TFerriOtt Barre(std::initializer_list<std::tuple<int, uint8_t, float, float, float>> b)
{
    TFerriOtt f;
    for (const auto& [num, tipo, x0, x1, y] : b)
        f.Aggiungi(num, 16, {{x0, y}, {x1, y}}, tipo);
    return f;
}

void AttesoPunti(const std::vector<TPuntoFerro>& p, const std::vector<TPuntoFerro>& atteso, float tol = 0.05f)
{
    ASSERT_EQ(p.size(), atteso.size());
    for (std::size_t k = 0; k < p.size(); ++k) {
        EXPECT_NEAR(p[k].x, atteso[k].x, tol) << "punto " << k;
        EXPECT_NEAR(p[k].y, atteso[k].y, tol) << "punto " << k;
    }
}

float Sviluppo(const std::vector<TPuntoFerro>& p)
{
    float l = 0;
    LunghezzaPolilinea(p, l);
    return l;
}

// riferimenti/ancoraggi_estremi_travata.py: Ø16 C25/30 B450C, top (poor
// bond, h 500) and bottom.
constexpr float LaSup = 830.24f, LaInf = 581.17f;

} // namespace

// The anchorage lengths the pass takes come from the one routine, with the
// bond of the bar's face: table of the script (Eurocode rule, cd not known).
TEST(AncoraggiEstremiTravata, LunghezzeDallUnicaRoutine)
{
    struct TCaso {
        int fi, fck;
        float sup, inf;
    };
    const TCaso casi[] = {{12, 200, 722.56f, 505.79f},   {12, 250, 622.68f, 435.88f},  {12, 320, 528.19f, 369.74f},
                          {16, 200, 963.41f, 674.39f},   {16, 250, 830.24f, 581.17f},  {16, 320, 704.26f, 492.98f},
                          {20, 250, 1037.81f, 726.46f},  {26, 200, 1565.55f, 1095.88f}, {26, 320, 1144.42f, 801.10f}};
    for (const auto& c : casi) {
        float r = 0;
        const auto sup = AncoraggioTipoFerro(checkdata::TF_DirittoSup, 500, 30, float(c.fi));
        const auto inf = AncoraggioTipoFerro(checkdata::TF_DirittoInf, 500, 30, float(c.fi));
        EXPECT_NEAR(CalcolaLunghezzaAncoraggio(0, 0, 1, 1, 1, 40, 4500, float(c.fck), 0, 1.5f, 1.15f, float(c.fi), 300,
                                               500, r, sup, vantor::TNormativa::Eurocodici),
                    c.sup, 0.3f)
            << c.fi << " " << c.fck;
        EXPECT_NEAR(CalcolaLunghezzaAncoraggio(0, 0, 1, 1, 1, 40, 4500, float(c.fck), 0, 1.5f, 1.15f, float(c.fi), 300,
                                               500, r, inf, vantor::TNormativa::Eurocodici),
                    c.inf, 0.3f)
            << c.fi << " " << c.fck;
    }
    // The Italian rule from the materials (1.25 fyk, NTC 2018 §7.4.6.2.1):
    // 835.43 for the bottom bar; never below the code's lbd.
    float r = 0;
    const auto inf = AncoraggioTipoFerro(checkdata::TF_DirittoInf, 500, 30, 16);
    EXPECT_NEAR(CalcolaLunghezzaAncoraggio(1, 0, 1, 0, 1, 40, 4500, 250, 0, 1.5f, 1.15f, 16, 300, 500, r, inf), 835.43f,
                0.3f);
}

// A two-span level line on 300 mm supports, 2Ø16 top and 3Ø16 bottom from
// axis to axis: each end bent at the far face less the cover (x -120 and
// 9120); the top leg takes what the straight part lacks, down into the
// column; the bottom leg stops at the top bar line and turns along it (the
// return lengthened to 100 mm); mirror images at the two ends; developed
// anchorage from the axis = La.
TEST(AncoraggiEstremiTravata, PrimoEUltimoAppoggio)
{
    auto d = Linea({5000, 4000}, {300, 300, 300});
    auto f = Barre({{2, checkdata::TF_DirittoSup, 0, 9000, -30}, {3, checkdata::TF_DirittoInf, 0, 9000, -470}});
    const auto esito = ElaboraAncoraggiFerriTravata(d, f);
    EXPECT_EQ(esito.FerriNonAncorati, 0);
    ASSERT_EQ(f.Conta(), 2u);
    AttesoPunti(f.Coordinate[0], {{-120, -740.24f}, {-120, -30}, {9120, -30}, {9120, -740.24f}});
    AttesoPunti(f.Coordinate[1], {{-20, -30}, {-120, -30}, {-120, -470}, {9120, -470}, {9120, -30}, {9020, -30}});
    // From the axis, along the bar: 120 + leg = La at each end.
    EXPECT_NEAR(Sviluppo(f.Coordinate[0]), 9000 + 2 * LaSup, 0.3f);
    EXPECT_GE(Sviluppo(f.Coordinate[1]), 9000 + 2 * LaInf);
    // The anchorages measured on the bars where none was recorded.
    EXPECT_NEAR(f.AncoraggioIniziale[0], LaSup, 0.3f);
}

// A 200 mm end column: the straight part is 70, the leg the rest; with the
// double bend asked the top leg turns along the bottom bar line.
TEST(AncoraggiEstremiTravata, AppoggioStrettoEDoppiaPiega)
{
    auto d = Linea({5000}, {200, 200});
    d.DoppiaPiegaSup = true;
    auto f = Barre({{2, checkdata::TF_DirittoSup, 0, 5000, -30}, {3, checkdata::TF_DirittoInf, 0, 5000, -470}});
    ElaboraAncoraggiFerriTravata(d, f);
    ASSERT_EQ(f.Conta(), 2u);
    AttesoPunti(f.Coordinate[0],
                {{250.24f, -470}, {-70, -470}, {-70, -30}, {5070, -30}, {5070, -470}, {4749.76f, -470}});
    AttesoPunti(f.Coordinate[1], {{30, -30}, {-70, -30}, {-70, -470}, {5070, -470}, {5070, -30}, {4970, -30}});
    EXPECT_NEAR(Sviluppo(f.Coordinate[0]), 5000 + 2 * LaSup, 0.3f);
}

// Ends on beams (no support width): the bars pulled back to the cover and
// closed by legs to the other bar line; asked hairpins join the top and the
// bottom bars of an end span where 2 La + Lt + Lb fits the stock length
// (9660.49 mm), else the legs close them. At the inner support the top
// bars (and the hairpins' top branches) run on into the other span by its
// anchorage, 830.24 (to x 4830.24 and 3169.76), the bottom bars by
// 1.2 (w/2 + s) = 780 (to x 4780 and 3220): no bar is left on an axis.
TEST(AncoraggiEstremiTravata, SenzaLarghezzaEMollettoni)
{
    using namespace checkdata;
    auto barre = [] {
        return Barre({{2, TF_DirittoSup, 0, 4000, -30},
                      {2, TF_DirittoInf, 0, 4000, -470},
                      {2, TF_DirittoSup, 4000, 8000, -30},
                      {2, TF_DirittoInf, 4000, 8000, -470}});
    };
    auto d = Linea({4000, 4000}, {0, 300, 0});
    d.Estremi.assign(2, true);
    // The hairpin with its two anchorages: 2 La + 4000 + 4000.
    EXPECT_NEAR(2 * LaSup + 8000, 9660.49f, 0.02f);
    struct TCaso {
        float commerciale;
        bool mollettoni;
    };
    for (const TCaso c : {TCaso{12000, true}, TCaso{9600, false}}) {
        d.LunghezzaCommerciale = c.commerciale;
        auto f = barre();
        const auto esito = ElaboraAncoraggiFerriTravata(d, f);
        if (c.mollettoni) {
            ASSERT_EQ(f.Conta(), 2u);
            for (std::size_t k = 0; k < 2; ++k) {
                EXPECT_EQ(f.TipoFerro[k], TF_Mollettone);
                EXPECT_EQ(f.nFerriPos[k], 2);
            }
            AttesoPunti(f.Coordinate[0], {{3169.76f, -30}, {7970, -30}, {7970, -470}, {3220, -470}});
            AttesoPunti(f.Coordinate[1], {{4830.24f, -30}, {30, -30}, {30, -470}, {4780, -470}});
        } else {
            ASSERT_EQ(f.Conta(), 4u);
            AttesoPunti(f.Coordinate[0], {{30, -470}, {30, -30}, {4830.24f, -30}});
            AttesoPunti(f.Coordinate[1], {{30, -30}, {30, -470}, {4780, -470}});
            AttesoPunti(f.Coordinate[2], {{3169.76f, -30}, {7970, -30}, {7970, -470}});
            AttesoPunti(f.Coordinate[3], {{3220, -470}, {7970, -470}, {7970, -30}});
        }
        EXPECT_EQ(esito.FerriNonAncorati, 0);
        EXPECT_TRUE(esito.Avvisi.empty());
    }
}

// Span 0 rising at 20 degrees, span 1 level and deeper: the flange bar of
// span 1 starting on support 1 (1400 wide), where the top turns down, is
// turned at the kink (x 4005.29) onto span 0's top-bar line and anchored
// along it to x = 4000 - La: developed La / cos 20 past the axis, never
// La cos 20.
TEST(AncoraggiEstremiTravata, AncoraggioLungoLaCampataDelFerro)
{
    auto d = Linea({4000, 4000}, {300, 1400, 300}, {20, 0}, {500, 600});
    const float e1 = d.Dati.EstradossoTrave[1];
    auto f = Barre({{2, checkdata::TF_DirittoAlaInf, 4000, 8000, e1 - 30}});
    ElaboraAncoraggiFerriTravata(d, f);
    ASSERT_EQ(f.Conta(), 1u);
    const auto& p = f.Coordinate[0];
    ASSERT_GE(p.size(), 3u);
    EXPECT_NEAR(p[0].x, 3418.83f, 0.3f);
    EXPECT_NEAR(p[0].y, e1 - 243.46f, 0.3f);
    EXPECT_NEAR(p[1].x, 4005.29f, 0.05f);
    EXPECT_NEAR(p[1].y, e1 - 30, 0.05f);
    EXPECT_GE(std::hypot(p[1].x - p[0].x, p[1].y - p[0].y), 581.17f);
}

// Set operations and the clean-up on their worked cases.
TEST(AncoraggiEstremiTravata, OperazioniEPulizia)
{
    int32_t lato = 0;
    ScegliSemicampataFerro(1, {0, 5000, 9000}, {{4000, 0}, {7000, 0}}, lato);
    EXPECT_EQ(lato, 2);
    ScegliSemicampataFerro(1, {0, 5000, 9000}, {{1000, 0}, {5500, 0}}, lato);
    EXPECT_EQ(lato, 1);
    ScegliSemicampataFerro(1, {0, 5000, 9000}, {}, lato);
    EXPECT_EQ(lato, -1);
    // A 60 mm end leg grows to 100 along its line; three points stay.
    TFerriOtt f;
    f.Aggiungi(1, 16, {{0, 0}, {0, 300}, {2000, 300}, {2000, 240}}, checkdata::TF_DirittoInf);
    f.Aggiungi(1, 16, {{0, 60}, {0, 0}, {2000, 0}}, checkdata::TF_DirittoInf);
    AllungaTrattiTerminaliFerri(f, 100);
    AttesoPunti(f.Coordinate[0], {{0, 0}, {0, 300}, {2000, 300}, {2000, 200}}, 1e-3f);
    AttesoPunti(f.Coordinate[1], {{0, 60}, {0, 0}, {2000, 0}}, 1e-3f);
    // Measured anchorages (start to the crossing, end from the old point).
    TFerriOtt g;
    g.Aggiungi(1, 16, {{700, 350}, {700, 50}, {2000, 50}}, checkdata::TF_DirittoInf);
    g.Aggiungi(1, 16, {{0, 50}, {1300, 50}, {1300, 350}}, checkdata::TF_DirittoInf);
    CalcolaAncoraggioInizialeFerro(0, {1000, 50}, g);
    CalcolaAncoraggioFinaleFerro(1, {1000, 50}, g);
    EXPECT_NEAR(g.AncoraggioIniziale[0], 600, 1e-3);
    EXPECT_NEAR(g.AncoraggioFinale[1], 600, 1e-3);
    // Flange bars on an end axis carried to the far face less the cover.
    TFerriOtt a;
    a.Aggiungi(1, 12, {{0, -30}, {5000, -30}}, checkdata::TF_DirittoAlaSup);
    TagliaFerriAlaAppoggi(1, {400, 400}, {0, 5000}, a, 30);
    AttesoPunti(a.Coordinate[0], {{-170, -30}, {5170, -30}}, 1e-3f);
}

} // namespace ancoraggi_estremi_travata
