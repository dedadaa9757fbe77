// Infill masonry values, the equivalent diagonal strut and the floor
// accelerations normal to a panel against hand values
// (riferimenti/tamponamenti_puntone.py).
#include <gtest/gtest.h>

#include <cmath>

#include "checks/infills/UVerificaTamponamenti.h"

using namespace checks;

namespace {

// Plaster 1.5 cm, blocks 25 cm (connected), plaster 1.5 cm; fbk 50, mortar class 2.
TTipologiaTamponamento TipologiaPuntone()
{
    TTipologiaTamponamento t;
    t.ClasseMalta = 2;
    t.fbk = 50;
    t.Strati = {{1.5f, 1800, false}, {25, 800, true}, {1.5f, 1800, false}};
    return t;
}

// A vertical panel L long and H high, its foot from (x0, y0) along the plan angle (degrees).
std::vector<TPunto3Tamp> PannelloVerticale(double x0, double y0, double angolo, double L, double H)
{
    const double c = std::cos(angolo * M_PI / 180), s = std::sin(angolo * M_PI / 180);
    const float x1 = float(x0 + L * c), y1 = float(y0 + L * s);
    return {{float(x0), float(y0), 0}, {x1, y1, 0}, {x1, y1, float(H)}, {float(x0), float(y0), float(H)}};
}

} // namespace

TEST(TamponamentiPuntone, ParametriMuratura)
{
    struct Caso { float fbk; int classe; bool standard; double fk, tau, coeff; float fbkDopo; };
    const Caso casi[] = {
        {50, 2, true, 33.0, 2.0, 0.6, 50},
        {15, 2, true, 12.0, 2.0, 0.6, 20},     // raised to the table's first row, written back
        {120, 3, false, 58.6, 1.5, 0.95, 120}, // interpolated between rows 100 and 150
    };
    for (const auto& c : casi) {
        float fbk = c.fbk;
        const TParametriMuratura m = ParametriMuraturaTamponamento(c.standard, c.classe, fbk, 10);
        EXPECT_NEAR(m.fk, c.fk, 1e-4);
        EXPECT_NEAR(m.E, 1000 * c.fk, 0.1);
        EXPECT_NEAR(m.G, 400 * c.fk, 0.1);
        EXPECT_DOUBLE_EQ(m.Tau, c.tau);
        EXPECT_DOUBLE_EQ(m.Coeff, c.coeff);
        EXPECT_DOUBLE_EQ(m.ValoreMaggiorato, 14.0);
        EXPECT_FLOAT_EQ(fbk, c.fbkDopo);
    }
}

TEST(TamponamentiPuntone, ResistenzaPuntone)
{
    const TTipologiaTamponamento t = TipologiaPuntone();
    const double Ec = 3.0e5, Ic30 = std::pow(30.0, 4) / 12, Ic60 = std::pow(60.0, 4) / 12;
    struct Caso { double angolo, L, H, Ic, R; };
    const Caso casi[] = {
        {0, 400, 300, Ic30, 23955.7907},  // corner crushing governs
        {30, 400, 300, Ic30, 23955.7907}, // the same panel turned in plan
        {90, 600, 150, Ic30, 29624.0272}, // squat panel
        {0, 400, 300, Ic60, 37333.3333},  // stiff column: bed-joint sliding governs
    };
    for (const auto& c : casi) {
        double E = 0, tau = 0, fk = 0;
        const double R = ResistenzaPuntoneTamponamento(PannelloVerticale(100, 50, c.angolo, c.L, c.H), t, E, tau,
                                                      fk, Ec, c.Ic);
        EXPECT_NEAR(R, c.R, 0.05) << c.angolo << " " << c.L;
        EXPECT_DOUBLE_EQ(fk, 33.0);
        EXPECT_DOUBLE_EQ(E, 33000.0);
        EXPECT_DOUBLE_EQ(tau, 2.0);
    }
    EXPECT_FLOAT_EQ(t.fbk, 50); // the typology is left as it was

    // Degenerate outline (no length) and a typology without thickness resist nothing.
    double E = 0, tau = 0, fk = 0;
    EXPECT_EQ(ResistenzaPuntoneTamponamento(PannelloVerticale(0, 0, 0, 0, 300), t, E, tau, fk, Ec, Ic30), 0.0);
    TTipologiaTamponamento vuota = t;
    vuota.Strati.clear();
    const double R0 = ResistenzaPuntoneTamponamento(PannelloVerticale(0, 0, 0, 400, 300), vuota, E, tau, fk, Ec, Ic30);
    EXPECT_EQ(R0, 0.0);
    EXPECT_FALSE(std::isnan(R0));
    EXPECT_EQ(ResistenzaPuntoneTamponamento({}, t, E, tau, fk, Ec, Ic30), 0.0);
}

TEST(TamponamentiPuntone, AccelerazioniModaliFuoriPiano)
{
    const auto g3 = PannelloVerticale(100, 50, 30, 400, 300);
    const std::vector<std::vector<TAccNodoModo>> nodi = {{{120, 300}, {-50, 80}}, {{200, 500}, {10, -40}}};
    const std::vector<double> a = AccelerazioniModaliFuoriPiano(g3, nodi);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_NEAR(a[0], 0.27168077, 1e-6);
    EXPECT_NEAR(a[1], 0.02786101, 1e-6);

    // A panel along X takes the y components only.
    const auto a2 = AccelerazioniModaliFuoriPiano(PannelloVerticale(0, 0, 0, 400, 300), {{{500, 98.06}}});
    ASSERT_EQ(a2.size(), 1u);
    EXPECT_NEAR(a2[0], 0.1, 1e-9);

    EXPECT_TRUE(AccelerazioniModaliFuoriPiano(g3, {}).empty());
    EXPECT_TRUE(AccelerazioniModaliFuoriPiano(PannelloVerticale(0, 0, 0, 0, 300), nodi).empty());
}
