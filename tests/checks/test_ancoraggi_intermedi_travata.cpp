// The second anchorage pass at the intermediate supports of a beam line: top
// bars carried across a support between level spans, and the change of
// depth, where the deeper span's bottom bars are bent into the column and the
// shallower span's run on. Expected values: riferimenti/ancoraggi_intermedi_travata.py.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "checks/bars/UAncoraggiTravata.h"

using namespace checks;
using checkdata::TPuntoFerro;

namespace ancoraggi_intermedi_travata {

namespace {

// Two level spans 5000 and 4000 on 400 mm supports, depths h0 and h1, C25/30
// and B450C (daN/cm2), cover 30, Eurocode rule; the support length of a span
// is its depth.
TDatiAncoraggiTravata Linea(float h0, float h1, float b0 = 0, float b1 = 0)
{
    TDatiAncoraggiTravata d;
    d.nCampate = 2;
    d.Copriferro = 30;
    d.Regola = 1;
    d.Norma = vantor::TNormativa::Eurocodici; // the Eurocodes' bond: eta1 = 0.7 in poor bond
    d.Larghezze = {400, 400, 400};
    d.Dati.CoordAssePil = {0, 5000, 9000};
    d.Dati.EstradossoTrave = {0, 0, 0};
    d.Dati.InclInizCamp = {0, 0};
    d.Dati.InclFinCamp = {0, 0};
    d.Dati.AltezzaSez = {h0, h1};
    d.Dati.BaseSez = {b0, b1};
    d.Dati.Ala = {0, 0};
    d.fyk = {4500, 4500};
    d.fck = {250, 250};
    d.fctk = {0, 0};
    d.GammaC = {1.5f, 1.5f};
    d.GammaS = {1.15f, 1.15f};
    d.LunghezzeAppoggio = {h0, h1};
    d.Sezioni.Forme = {u'R', u'R'};
    d.Sezioni.Dimensioni = {{b0, h0, 30}, {b1, h1, 30}};
    d.Estremi.assign(2, false);
    return d;
}

TFerriOtt Barra(uint8_t tipo, float x0, float x1, float y)
{
    TFerriOtt f;
    f.Aggiungi(2, 16, {{x0, y}, {x1, y}}, tipo);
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

// riferimenti/ancoraggi_intermedi_travata.py: Ø16 C25/30 B450C, top (poor
// bond) and bottom.
constexpr float LaSup = 830.24f, LaInf = 581.17f;

} // namespace

// Spans 600 and 400 deep (and the mirror, 400 and 600): the deeper span's
// bottom bar ending on the axis is bent at the far face less the cover and
// up the face by what the straight part lacks (La 581.17 from the axis, A
// 170); the shallower span's bottom bar runs on into the deeper span by
// 1.2 (w/2 + s) = 960; the top bar runs on into the next span by 830.24.
TEST(AncoraggiIntermediTravata, VariazioneAltezza)
{
    using namespace checkdata;
    struct TCaso {
        float h0, h1;
        uint8_t tipo;
        float x0, x1, y;
        std::vector<TPuntoFerro> atteso;
    };
    const TCaso casi[] = {
        {600, 400, TF_DirittoInf, 0, 5000, -570, {{0, -570}, {5170, -570}, {5170, -158.83f}}},
        {600, 400, TF_DirittoInf, 5000, 9000, -370, {{4040, -370}, {5000, -370}, {9000, -370}}},
        {600, 400, TF_DirittoSup, 0, 5000, -30, {{0, -30}, {5000, -30}, {5830.24f, -30}}},
        {400, 600, TF_DirittoInf, 5000, 9000, -570, {{4830, -158.83f}, {4830, -570}, {9000, -570}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.h0 << "/" << c.h1 << " tipo " << int(c.tipo) << " da " << c.x0);
        const auto d = Linea(c.h0, c.h1);
        auto f = Barra(c.tipo, c.x0, c.x1, c.y);
        AncoraFerriVariazioneAltezzaTrave(0, d, f);
        AttesoPunti(f.Coordinate[0], c.atteso);
    }
    // Equal depths are not this step's business.
    auto f = Barra(TF_DirittoInf, 0, 5000, -470);
    AncoraFerriVariazioneAltezzaTrave(0, Linea(500, 500), f);
    AttesoPunti(f.Coordinate[0], {{0, -470}, {5000, -470}});
}

// Run by the pass: no bottom bar of the deeper span is cut at the column
// without its anchorage; developed from its own span's face (x 4800) it
// holds at least La.
TEST(AncoraggiIntermediTravata, PassaggioVariazioneAltezza)
{
    using namespace checkdata;
    const auto d = Linea(600, 400);
    auto f = Barra(TF_DirittoInf, 0, 5000, -570);
    f.Aggiungi(2, 16, {{5000, -370}, {9000, -370}}, TF_DirittoInf);
    f.Aggiungi(2, 16, {{0, -30}, {5000, -30}}, TF_DirittoSup);
    const auto esito = ElaboraAncoraggiFerriTravata(d, f);
    EXPECT_EQ(esito.FerriNonAncorati, 0);
    ASSERT_EQ(f.Conta(), 3u);
    EXPECT_NEAR(f.Coordinate[2].back().x, 5000 + LaSup, 0.05f);
    const auto& p = f.Coordinate[0];
    ASSERT_GE(p.size(), 3u);
    EXPECT_NEAR(p[p.size() - 2].x, 5170, 0.05f);
    EXPECT_NEAR(p.back().y, -158.83f, 0.05f);
    const float oltreFaccia = (p[p.size() - 2].x - 4800) + (p.back().y - p[p.size() - 2].y);
    EXPECT_GE(oltreFaccia, LaInf);
    EXPECT_NEAR(f.Coordinate[1].front().x, 4040, 0.05f);
}

// Top bars stopping on the axis of support 1 between level spans of equal
// depth run on into the neighbouring span by its anchorage (830.24), where
// that span is at least as wide; a span narrower than the bar's own, a
// bottom bar and a slope of 0.02 degrees at the support leave the bar alone.
TEST(AncoraggiIntermediTravata, FerriSuperioriProlungati)
{
    using namespace checkdata;
    struct TCaso {
        float b0, b1, gradi;
        uint8_t tipo;
        float x0, x1, y;
        std::vector<TPuntoFerro> atteso;
    };
    const TCaso casi[] = {
        {0, 0, 0, TF_DirittoSup, 0, 5000, -30, {{0, -30}, {5000, -30}, {5830.24f, -30}}},
        {0, 0, 0, TF_Sagomato, 9000, 5000, -30, {{9000, -30}, {5000, -30}, {4169.76f, -30}}},
        {300, 250, 0, TF_DirittoSup, 0, 5000, -30, {{0, -30}, {5000, -30}}},
        {300, 250, 0, TF_DirittoSup, 5000, 9000, -30, {{4169.76f, -30}, {5000, -30}, {9000, -30}}},
        {0, 0, 0, TF_DirittoInf, 0, 5000, -30, {{0, -30}, {5000, -30}}},
        {0, 0, 0.02f, TF_DirittoSup, 0, 5000, -30, {{0, -30}, {5000, -30}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.b0 << "/" << c.b1 << " tipo " << int(c.tipo) << " da " << c.x0);
        auto d = Linea(500, 500, c.b0, c.b1);
        d.Dati.InclInizCamp[1] = static_cast<float>(c.gradi * M_PI / 180);
        auto f = Barra(c.tipo, c.x0, c.x1, c.y);
        ProlungaFerriSuperioriAppoggiIntermedi(d, f);
        AttesoPunti(f.Coordinate[0], c.atteso);
    }
}

// Level spans of equal depth 500: top and bottom bars stopping on the axis of
// support 1 run on into the other span (830.24; the bottom bar 840, the
// floor 1.2 (w/2 + s)); where the bar's own span is the wider it is anchored
// as at an end, bent at the far face into the column; a bar no case holds (a
// bar at mid-depth, on no bar line, ending on the axis) is counted and said.
TEST(AncoraggiIntermediTravata, StessaAltezza)
{
    using namespace checkdata;
    struct TCaso {
        float b0, b1;
        uint8_t tipo;
        float x0, x1, y;
        std::vector<TPuntoFerro> atteso;
    };
    const TCaso casi[] = {
        {0, 0, TF_DirittoSup, 0, 5000, -30, {{0, -30}, {5000, -30}, {5830.24f, -30}}},
        {0, 0, TF_DirittoInf, 5000, 9000, -470, {{4160, -470}, {5000, -470}, {9000, -470}}},
        {300, 250, TF_DirittoSup, 0, 5000, -30, {{0, -30}, {5170, -30}, {5170, -690.24f}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.b0 << "/" << c.b1 << " tipo " << int(c.tipo) << " da " << c.x0);
        const auto d = Linea(500, 500, c.b0, c.b1);
        auto f = Barra(c.tipo, c.x0, c.x1, c.y);
        AncoraFerriAppoggioStessaAltezza(0, d, f);
        AttesoPunti(f.Coordinate[0], c.atteso);
    }
    auto d = Linea(500, 500);
    d.Dati.InclInizCamp[1] = static_cast<float>(0.02 * M_PI / 180);
    auto f = Barra(TF_FerroDiPareteAnima_Inf, 0, 5000, -250);
    const auto esito = ElaboraAncoraggiFerriTravata(d, f);
    EXPECT_EQ(esito.FerriNonAncorati, 1);
    ASSERT_EQ(esito.Avvisi.size(), 1u);
    EXPECT_NE(esito.Avvisi[0].find("senza ancoraggio"), std::string::npos);
}

// Span 1 a wall meeting span 0 at support 1 without a column: the bars of
// span 0 stopping there run on into the wall by La from the axis (830.24 top,
// 581.17 bottom). Wall span 0 rising 10 degrees to a level span 1: the line
// bends down at support 1 (top 881.63), the top bar of span 1 follows the
// wall's top bars to x 4169.76, y 705.24; the bottom bar, meeting them far
// beyond its anchorage, runs on straight to x 4418.83.
TEST(AncoraggiIntermediTravata, CampataParete)
{
    using namespace checkdata;
    auto d = Linea(500, 500);
    d.Larghezze = {400, 0, 400};
    d.Pareti = {0, 1};
    auto f = Barra(TF_DirittoSup, 0, 5000, -30);
    f.Aggiungi(2, 16, {{0, -470}, {5000, -470}}, TF_DirittoInf);
    AncoraFerriAppoggioParete(d, f);
    AttesoPunti(f.Coordinate[0], {{0, -30}, {5000, -30}, {5830.24f, -30}});
    AttesoPunti(f.Coordinate[1], {{0, -470}, {5000, -470}, {5581.17f, -470}});

    const float e1 = 881.63f, a = static_cast<float>(10 * M_PI / 180);
    d.Pareti = {1, 0};
    d.Dati.EstradossoTrave = {0, e1, e1};
    d.Dati.InclInizCamp[0] = d.Dati.InclFinCamp[0] = a;
    auto g = Barra(TF_DirittoSup, 5000, 9000, e1 - 30);
    g.Aggiungi(2, 16, {{5000, e1 - 470}, {9000, e1 - 470}}, TF_DirittoInf);
    AncoraFerriAppoggioParete(d, g);
    AttesoPunti(g.Coordinate[0], {{4169.76f, 705.24f}, {5000, e1 - 30}, {9000, e1 - 30}}, 0.1f);
    AttesoPunti(g.Coordinate[1], {{4418.83f, e1 - 470}, {5000, e1 - 470}, {9000, e1 - 470}});
}

} // namespace ancoraggi_intermedi_travata
