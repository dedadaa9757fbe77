// The bar generator of walls: the sweep of rows cut by the outline and the
// openings, the U bars of both faces, the vertical bars at the layout's
// rows, the hoops of the confined ends, the bar-list operations and the
// capacity errors. Expected values from riferimenti/ferriparete_generatore.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "checks/sections/UFerriPareteGeneratore.h"
#include "platform/vantor/Errori.h"

namespace ferriparete_generatore {

using namespace checks;

// Builds the wall the tests start from: 400 x 300 and 25 thick, with lengths in cm and bar
// diameters in mm. Each test changes its own copy, so altering a figure here shifts the expected
// values below.
TGeometriaFerriParete ParetePiana()
{
    TGeometriaFerriParete g;
    g.Nome = "Parete 7";
    g.Contorno = {{0, 0}, {400, 0}, {400, 300}, {0, 300}};
    g.Spess = 25;
    g.Cop = 3;
    g.DiamO = 10;
    g.PassoFerriOriz = 20;
    g.DiamV = 12;
    g.PassoFerriVert = 20;
    // Twenty positions from 4.6 to 384.6. The first is cover 3 + horizontal bar 1.0 + half a
    // vertical bar 0.6, which is also the Y expected of the first-face vertical bars.
    for (int k = 0; k < 20; ++k)
        g.PosizioniVert.push_back(4.6f + 20.0f * k);
    g.LegatiVert.assign(20, false);
    g.LegatiVert[0] = true;
    return g;
}

// Counts list entries of one type and ignores Num, so a grouped entry of two bars would count
// once.
int ContaParete(const TArrayFerro3D& f, TTipoFerro3D t)
{
    return static_cast<int>(std::count_if(f.begin(), f.end(), [t](const TFerro3D& b) { return b.Tipo == t; }));
}

// Leftmost X over the bar's points, used to tell which part of the wall a bar lies in. The bar
// must have at least one point, since front() is read first.
float MinXParete(const TFerro3D& f)
{
    float m = f.Vert.front().X;
    for (const auto& v : f.Vert)
        m = std::min(m, v.X);
    return m;
}

} // namespace ferriparete_generatore

using namespace ferriparete_generatore;
using namespace checks;

TEST(GeneraFerriParete, OrizzontaliDellaParetePiana)
{
    TGeneraFerriParete gen(ParetePiana());
    gen.PareteGeneraFerriOrizontali();
    const auto& f = gen.Ferri;
    // Rows start at 3.5 (cover 3 + half of 10 mm) and rise by 20: the fifteenth is at 283.5, and a
    // sixteenth at 303.5 would pass the top.
    ASSERT_EQ(ContaParete(f, TF3D_Oriz_Sup), 15);
    ASSERT_EQ(ContaParete(f, TF3D_Oriz_Inf), 15);
    // First row, first face: a U from the far layer to the far layer.
    const TFerro3D& b = f[0];
    EXPECT_EQ(b.Tipo, TF3D_Oriz_Sup);
    EXPECT_EQ(b.Dia, 10);
    ASSERT_EQ(b.Vert.size(), 4u);
    EXPECT_NEAR(b.Vert[1].Y, 3.5, 1e-4);
    EXPECT_NEAR(b.Vert[1].Z, 3.5, 1e-4);
    EXPECT_NEAR(b.Vert[2].X - b.Vert[1].X, 394.0, 1e-3);
    // Each leg spans the two bar layers, 21.5 - 3.5 = 18, so the whole U is 394 + 2 x 18 = 430.
    EXPECT_NEAR(b.Vert[0].Y - b.Vert[1].Y, 18.0, 1e-4);
    EXPECT_NEAR(LunghezzaFerro3D(b), 430.0, 1e-3);
    EXPECT_NEAR(f[1].Vert[1].Y, 21.5, 1e-4); // its twin on the second face
    EXPECT_NEAR(f.back().Vert[1].Z, 283.5, 1e-3);
    EXPECT_TRUE(gen.Avvisi.empty());
}

TEST(GeneraFerriParete, VerticaliAlleFileDellaSezione)
{
    auto g = ParetePiana();
    TGeneraFerriParete gen(g);
    gen.PareteGeneraFerriVerticali();
    ASSERT_EQ(ContaParete(gen.Ferri, TF3D_Vert_Sup), 20);
    ASSERT_EQ(ContaParete(gen.Ferri, TF3D_Vert_Inf), 20);
    // The two faces alternate in the list, so entry 2k is the first-face bar of position k. The
    // last point is read because the top leg comes first.
    for (std::size_t k = 0; k < 20; ++k)
        EXPECT_NEAR(gen.Ferri[2 * k].Vert.back().X, g.PosizioniVert[k], 1e-3);
    const TFerro3D& b = gen.Ferri[0];
    EXPECT_TRUE(b.Leg);
    EXPECT_FALSE(gen.Ferri[2].Leg);
    EXPECT_NEAR(b.Vert.back().Y, 4.6, 1e-4);
    EXPECT_NEAR(b.Vert[0].Y - b.Vert[1].Y, 15.8, 1e-4); // the top leg
    // 300 less two covers gives 294, plus the top leg 25 - 2 x 4.6 = 15.8.
    EXPECT_NEAR(LunghezzaFerro3D(b), 309.8, 1e-3);

    // A wall above takes the bars on by forty diameters, with no leg.
    g.HParSup = 300;
    TGeneraFerriParete sopra(g);
    sopra.PareteGeneraFerriVerticali();
    ASSERT_EQ(sopra.Ferri[0].Vert.size(), 2u);
    // The same 294 plus 40 x 1.2 = 48 of extension into the wall above.
    EXPECT_NEAR(LunghezzaFerro3D(sopra.Ferri[0]), 342.0, 1e-3);
}

TEST(GeneraFerriParete, PortaSpezzaLeRigheEToglieIMonconi)
{
    auto g = ParetePiana();
    g.Fori = {{{150, 0}, {250, 0}, {250, 200}, {150, 200}}};
    TGeneraFerriParete gen(g);
    gen.PareteGeneraFerriOrizontali();
    // Ten rows, 3.5 to 183.5, meet the door and give two pieces a face; the five from 203.5 up
    // stay whole: 10 x 2 + 5 = 25.
    EXPECT_EQ(ContaParete(gen.Ferri, TF3D_Oriz_Sup), 25);
    const TFerro3D& a = gen.Ferri[0];
    const TFerro3D& b = gen.Ferri[2];
    EXPECT_NEAR(a.Vert[2].X, 147.0, 1e-3); // the opening's edge less the cover
    EXPECT_NEAR(b.Vert[1].X, 253.0, 1e-3);
    EXPECT_NEAR(a.Vert[2].X - a.Vert[1].X, 144.0, 1e-3);
    EXPECT_NEAR(LunghezzaFerro3D(a), 180.0, 1e-3);

    gen.PareteGeneraFerriVerticali();
    // The positions from 164.6 to 244.6 fall in the door and lose their bars; 144.6 stays, being
    // short of 147. Above the door 203 to 297 leaves 94, less than 2 x 48 = 96, so each position
    // gives a notice instead of a bar.
    EXPECT_EQ(ContaParete(gen.Ferri, TF3D_Vert_Sup), 15);
    // The five lintel stretches of 94 cm, under two anchorages of 96 cm.
    ASSERT_EQ(gen.Avvisi.size(), 5u);
    EXPECT_NE(gen.Avvisi[0].find("Parete 7"), std::string::npos);
    EXPECT_NE(gen.Avvisi[0].find("94"), std::string::npos);
    EXPECT_NE(gen.Avvisi[0].find("96"), std::string::npos);
    for (const auto& f : gen.Ferri)
        EXPECT_TRUE(MinXParete(f) < 147 || MinXParete(f) > 253);
}

TEST(GeneraFerriParete, StaffeDelleZoneConfinate)
{
    auto g = ParetePiana();
    g.ZonaIn = g.ZonaFi = 40;
    g.DiamStaffe = 8;
    g.PassoStaffe = 10;
    TGeneraFerriParete gen(g);
    gen.PareteGeneraFerriOrizontali_Infittimento();
    // Thirty rows at a pitch of 10 over the height of 300, one hoop at each end of the wall. X =
    // 200 is mid-wall and separates the two ends in the next check.
    ASSERT_EQ(ContaParete(gen.Ferri, TF3D_Oriz_Sta), 60);
    EXPECT_EQ(std::count_if(gen.Ferri.begin(), gen.Ferri.end(), [](const TFerro3D& f) { return MinXParete(f) < 200; }), 30);
    EXPECT_EQ(gen.DiamOinf, 8);
    EXPECT_FLOAT_EQ(gen.PassoFerriOrizInf, 10);
    const TFerro3D& s = gen.Ferri[0];
    EXPECT_EQ(s.Dia, 8);
    // The hoop's axis runs from 3.4 (cover + half of 8 mm) to 39.6 (zone edge 40 less 0.4).
    EXPECT_NEAR(s.Vert[3].X - s.Vert[2].X, 36.2, 1e-3);
    EXPECT_NEAR(s.Vert[4].Y - s.Vert[3].Y, 18.0, 1e-4);
    EXPECT_NEAR(LunghezzaFerro3D(s), 126.8, 1e-3);
    // Entry 1 is the hoop at the other end: its zone starts at 400 - 40 = 360, plus half a
    // diameter.
    EXPECT_NEAR(gen.Ferri[1].Vert[2].X, 360.4, 1e-3);
    // The temporary opening is gone again.
    EXPECT_EQ(gen.NumFori, 0);
}

TEST(GeneraFerriParete, PassoDiUnCentimetroNessunFerro)
{
    auto g = ParetePiana();
    // A pitch of 1 yields an empty list, not three hundred rows, and raises no error.
    g.PassoFerriOriz = 1;
    TGeneraFerriParete gen(g);
    gen.PareteGeneraFerriOrizontali();
    EXPECT_TRUE(gen.Ferri.empty());
}

TEST(GeneraFerriParete, CapacitaSuperateNominanoLaParete)
{
    auto g = ParetePiana();
    // The openings are small, apart and inside the outline (the last ends at x = 375), so only
    // their number can be refused. The constructor itself must throw, before any bars are
    // generated.
    for (int k = 0; k < 31; ++k) {
        const float x = 10.0f + 12.0f * k;
        g.Fori.push_back({{x, 100}, {x + 5, 100}, {x + 5, 110}, {x, 110}});
    }
    try {
        TGeneraFerriParete gen(g);
        FAIL() << "31 aperture accettate";
    } catch (const vantor::ERangeError& e) {
        EXPECT_NE(std::string(e.what()).find("Parete 7"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("aperture"), std::string::npos);
    }
    auto h = ParetePiana();
    h.Contorno.clear();
    // A circle of radius 150 that fits the wall's height, so the number of points is what exceeds
    // the capacity.
    for (int k = 0; k < 1002; ++k) {
        const double a = 2 * 3.14159265358979 * k / 1002;
        h.Contorno.push_back({static_cast<float>(200 + 150 * std::cos(a)), static_cast<float>(150 + 150 * std::sin(a))});
    }
    EXPECT_THROW(TGeneraFerriParete gen(h), vantor::ERangeError);
}

TEST(OperazioniFerri3D, RaggruppaCopiaEAzzera)
{
    auto barra = [](TTipoFerro3D t, float x0, float z, int32_t mat) {
        TFerro3D f;
        f.Tipo = t;
        f.Num = 1;
        f.Dia = 10;
        f.Mat = mat;
        f.Vert = {{x0, 3.5f, z}, {x0 + 300, 3.5f, z}};
        return f;
    };
    // Heights 20 and 40, same plan: one entry of two; 1.2 cm apart they
    // stay two, 1.0 cm apart they merge; another steel is another bar.
    struct Caso {
        float dx;
        int32_t mat;
        std::size_t voci;
    };
    for (const Caso c : {Caso{0, 0, 1}, Caso{1.2f, 0, 2}, Caso{1.0f, 0, 1}, Caso{0, 2, 2}}) {
        // Only the second bar varies, in X shift and steel; the heights differ in every case,
        // which shows that Z does not keep bars apart.
        TArrayFerro3D f{barra(TF3D_Oriz_Sup, 0, 20, 0), barra(TF3D_Oriz_Sup, c.dx, 40, c.mat)};
        TGeneraFerriLP::RaggruppaFerriUguali(f, 0);
        ASSERT_EQ(f.size(), c.voci) << c.dx;
        if (c.voci == 1) {
            EXPECT_EQ(f[0].Num, 2);
        }
    }
    TArrayFerro3D sorg{barra(TF3D_Oriz_Sup, 0, 20, 0), barra(TF3D_Vert_Sup, 0, 20, 0)}, dest;
    // The mask selects by type. The entry left out keeps its place as a blank with Num 0, so
    // indices still match the source until grouping drops it.
    TGeneraFerriLP::CopiaVettoreFerri(sorg, dest, BitFerro(TF3D_Oriz_Sup) | BitFerro(TF3D_Oriz_Sta), false);
    ASSERT_EQ(dest.size(), 2u);
    EXPECT_EQ(dest[1].Num, 0);
    EXPECT_EQ(dest[1].Tipo, TF3D_none);
    TGeneraFerriLP::RaggruppaFerriUguali(dest, 0);
    EXPECT_EQ(dest.size(), 1u);
    TArrayFerro3D vuoto;
    TGeneraFerriLP::RaggruppaFerriUguali(vuoto, 1);
    TGeneraFerriLP::SfasaAZeroZero(vuoto, true, true, true);
    EXPECT_TRUE(vuoto.empty());
    // Shifting along X alone centres the 0 to 300 extent on the origin, hence -150.
    TGeneraFerriLP::SfasaAZeroZero(sorg, true, false, false);
    EXPECT_FLOAT_EQ(sorg[0].Vert[0].X, -150);
}
