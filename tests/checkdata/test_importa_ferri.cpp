// Hand-over of designed bars to the rebar-input manager.
#include <gtest/gtest.h>

#include "checkdata/UImportaFerri.h"

using namespace checkdata;

TEST(ImportaFerri, SezioneConFerriRiferita)
{
    for (float y0 : {0.0f, -30.0f}) {
        pelsor::TIFE_Gestione g;
        g.aggiungiFerriSezioni(pelsor::TipoSetTrave, 3);
        TBarreSezioneConContorno b;
        b.Contorno = {{-15, y0}, {15, y0}, {15, y0 + 60}, {-15, y0 + 60}};
        b.Barre = {{-12, y0 + 4, 16}, {12, y0 + 56, 20}};
        AggiungiSezioneConFerri(u'R', g, 1, b, 0.5f, 3, 5);
        const auto& s = g.getFerriSezioni(1).Sezioni.at(0);
        EXPECT_EQ(s.Tipo, 2); // kind 5 registered as 2
        EXPECT_FLOAT_EQ(s.Ferri[0].x, -12);
        EXPECT_FLOAT_EQ(s.Ferri[0].y, y0 + 4 - 30); // shifted by half the height
        EXPECT_EQ(s.Ferri[1].Diametro, 20);
        EXPECT_EQ(s.Ferri[1].Gruppo, 3);
    }
    pelsor::TIFE_Gestione g;
    g.aggiungiFerriSezioni(pelsor::TipoSetTrave, 3);
    TBarreSezioneConContorno b;
    b.Contorno = {{0, 0}, {30, 0}, {30, 60}};
    b.Barre = {{5, 5, 12}};
    AggiungiSezioneConFerri(u'C', g, 2, b, 0, 1, 0);
    EXPECT_FLOAT_EQ(g.getFerriSezioni(1).Sezioni.at(0).Ferri[0].x, 5); // shape C: not moved
}

TEST(ImportaFerri, NormalizzaRipartizione)
{
    float a = 0.3f, b = 0.3f, c = 0.3f;
    NormalizzaRipartizione(a, b, c);
    EXPECT_NEAR(b, 0.4f, 1e-6);
    EXPECT_EQ(a, 0.3f);
    float d = 0.2f, e = 0.5f, f = 0.3f;
    NormalizzaRipartizione(d, e, f);
    EXPECT_EQ(e, 0.5f);
    const auto bl = BlocchiStaffeColonna({50, 200, 50}, {100, 200, 100});
    EXPECT_NEAR(bl[0].Frazione + bl[1].Frazione + bl[2].Frazione, 1.0, 1e-6);
    EXPECT_FLOAT_EQ(bl[0].Passo, 10);
}

TEST(ImportaFerri, PosizioniCampata)
{
    // One member, three sections: half support, middle of the clear span, end.
    auto p = PosizioniSezioniCampata(500, 40, 30, {500}, 3, 1);
    ASSERT_EQ(p[0].size(), 3u);
    EXPECT_FLOAT_EQ(p[0][0].cm, 20);
    EXPECT_FLOAT_EQ(p[0][1].cm, 20 + (500 - 35) / 2.0f);
    EXPECT_FLOAT_EQ(p[0][2].cm, 485);
    EXPECT_FLOAT_EQ(p[0][1].perc, 0.5f);
    EXPECT_EQ(p[0][2].Sez, 3);
    // One check element per member: positions run on along the span.
    p = PosizioniSezioniCampata(700, 0, 0, {300, 400}, 3, 2);
    ASSERT_EQ(p[1].size(), 3u);
    EXPECT_FLOAT_EQ(p[1][0].cm, 300);
    EXPECT_FLOAT_EQ(p[1][2].cm, 700);
    EXPECT_EQ(p[1][0].Ele, 2);
    // One check element over two members: the middle lands on the boundary
    // and goes to both; end entries are added where missing.
    p = PosizioniSezioniCampata(600, 0, 0, {300, 300}, 3, 1);
    ASSERT_EQ(p[0].size(), 2u);
    ASSERT_EQ(p[1].size(), 2u);
    EXPECT_FLOAT_EQ(p[0][1].perc, 1);
    EXPECT_FLOAT_EQ(p[1][0].perc, 0);
    EXPECT_EQ(p[1][0].Sez, 2);
    p = PosizioniSezioniCampata(600, 0, 0, {200, 400}, 2, 1);
    ASSERT_EQ(p[0].size(), 2u); // section 1 at 0, then an end entry
    EXPECT_EQ(p[0][1].Sez, 1);
    EXPECT_FLOAT_EQ(p[0][1].perc, 1);
    EXPECT_THROW(PosizioniSezioniCampata(600, 0, 0, {600}, 10, 1), vantor::ERangeError);
    EXPECT_EQ(LatoMembro(0), -50);
    EXPECT_EQ(LatoMembro(1), 50);
}

TEST(ImportaFerri, PosizioniColonna)
{
    // One member of 300 cm under beams 50 cm high: sections at 50, 175, 300.
    auto p = PosizioniSezioniColonna(300, 50, {300});
    ASSERT_EQ(p[0].size(), 3u);
    EXPECT_FLOAT_EQ(p[0][0].cm, 50);
    EXPECT_FLOAT_EQ(p[0][1].cm, 175);
    EXPECT_FLOAT_EQ(p[0][2].cm, 300);
    EXPECT_EQ(p[0][1].Sez, 2);
    // Two members: the last of the list (the top one) is taken first.
    p = PosizioniSezioniColonna(300, 50, {150, 150});
    ASSERT_EQ(p[1].size(), 3u);
    ASSERT_EQ(p[0].size(), 3u);
    EXPECT_FLOAT_EQ(p[1][0].cm, 50);
    EXPECT_FLOAT_EQ(p[0][0].cm, 150);
}
