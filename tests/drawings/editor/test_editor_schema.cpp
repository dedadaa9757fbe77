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

} // namespace editor_prova
