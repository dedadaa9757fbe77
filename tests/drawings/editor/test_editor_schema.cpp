// The overlay of the beam-line editor on the level line laid by hand in
// test_editor_binari.cpp: the supports as grey blocks 200 high, one
// outcome mark per check section (green passed, red failed) on the diagram
// band, and the outcome tree listing the failed section. Places by hand:
// tests/drawings/editor/riferimenti/editor_schema.py.
#include <gtest/gtest.h>

#include "drawings/editor/USchemaManipolazione.h"

using namespace drawings;

namespace editor_prova {

TDatiTravata LineaPiana(bool appoggio, bool libero);

TEST(EditorSchema, EsitiDelleSezioniEAppoggi)
{
    const TDatiTravata t = LineaPiana(false, false);
    TVetTraVer v(4);
    // Span 1: three sections at 50, 250, 450 on the axis at level 275, the
    // middle one failed.
    v[1].h = 50;
    for (float x : {50.f, 250.f, 450.f}) {
        TSezVer s;
        s.Pt = {x, 275};
        s.xsi = s.xsf = x;
        s.ysi = 250;
        s.ysf = 300;
        s.Esito = x != 250;
        v[1].Sez.push_back(s);
    }
    std::vector<checkdata::TCampata> campate(3);
    const auto schema = DisegnaTravataManipolazione(t, 0, campate, v, 200, {}, {}, TVisteSchema{});
    int grigi = 0, verdi = 0, rossi = 0;
    for (const auto& p : schema) {
        if (p.tipo == TPrimitivaSchema::Tipo::Poligono && p.Riempimento == colori_schema::Grigio) {
            ++grigi;
            ASSERT_EQ(p.Punti.size(), 4u);
            EXPECT_NEAR(p.Punti[1].Y - p.Punti[0].Y, 200, 1e-3);
            EXPECT_NEAR(p.Punti[2].X - p.Punti[1].X, 40, 1e-3);
        }
        if (p.tipo == TPrimitivaSchema::Tipo::Cerchio) {
            EXPECT_NEAR(p.Raggio, 5, 1e-6);
            // On the band: axis + 200 + h/2, mark 7 above it.
            EXPECT_NEAR(p.Punti[0].Y, 507, 1e-3);
            if (p.Colore == colori_schema::Verde)
                ++verdi;
            if (p.Colore == colori_schema::Rosso) {
                ++rossi;
                EXPECT_NEAR(p.Punti[0].X, 250, 1e-3);
            }
        }
    }
    EXPECT_EQ(grigi, 4);
    EXPECT_EQ(verdi, 2);
    EXPECT_EQ(rossi, 1);
    const auto albero = AlberoEsiti(v);
    ASSERT_EQ(albero.size(), 1u);
    EXPECT_FALSE(albero[0].Esito);
    EXPECT_EQ(albero[0].Didascalia, "Campata 1 - Ko");
    ASSERT_EQ(albero[0].SezioniNonVerificate.size(), 1u);
    EXPECT_EQ(albero[0].SezioniNonVerificate[0], "Sez. 2");
}

TEST(EditorSchema, ScalaDelleSollecitazioni)
{
    const TDatiTravata t = LineaPiana(false, false);
    TVetTraVer v(4);
    TSezVer a, b;
    a.InvSlu[0][5] = -200000; // daN·cm
    a.InvSlu[1][5] = 150000;
    b.InvSlu[0][6] = -3000; // daN
    b.InvSlu[1][6] = 5000;
    v[1].Sez = {a, b};
    v[1].samm = 6;
    struct TCaso {
        bool taglio;
        uint8_t metodo;
        float resFl, resTg, maxSoll, scala;
    };
    // The largest envelope value and the 80-unit scale of the larger of it
    // and the resistance.
    for (const TCaso& c : {TCaso{false, 0, 4000, 0, 2000, 0.02f}, TCaso{false, 0, 0, 0, 2000, 0.04f},
                           TCaso{true, 0, 0, 2500, 5000, 0.016f}, TCaso{true, 1, 0, 0, 6, 13.333333f}}) {
        float maxSoll = -1;
        const float scala = CalcolaScalaSollecitazioni(t, v, c.metodo, c.taglio, c.resFl, c.resTg, maxSoll);
        EXPECT_NEAR(maxSoll, c.maxSoll, 1e-3) << c.taglio << " " << int(c.metodo);
        EXPECT_NEAR(scala, c.scala, 1e-6) << c.taglio << " " << int(c.metodo);
    }
}

} // namespace editor_prova
