// The 3D view of a running pushover: the deformed shape of the current step
// (a node on a rigid floor moves with the floor's rotation), the stage marks
// of the member ends, and the framing of what to check when the structure
// does not stand under its own weight.
#include <gtest/gtest.h>

#include <cmath>

#include "calcrun/pushover/UPushoverVista3D.h"

using namespace calcrun;

namespace test_pushover_vista3d {

// A portal in the X-Z plane, 400 wide and 300 high, its two top nodes on a
// rigid floor whose master sits at (200, 0, 300).
struct Portale {
    TModelloPushover m;
    corlin::TFeCalcolo_Nl_Dati d;
};
Portale CreaPortale()
{
    Portale p;
    auto nodo = [&](double x, double z, int master) {
        TNodoPushover n;
        n.X = x;
        n.Z = z;
        n.Master = master;
        p.m.Nodi.push_back(n);
    };
    nodo(0, 0, 0);
    nodo(400, 0, 0);
    nodo(0, 300, 1);
    nodo(400, 300, 1);
    TMasterPushover ms;
    ms.X = 200;
    ms.Z = 300;
    p.m.Master.push_back(ms);
    auto asta = [&](int i, int j) {
        TAstaPushover a;
        a.NodoI = i;
        a.NodoJ = j;
        p.m.Aste.push_back(a);
    };
    asta(1, 3);
    asta(2, 4);
    asta(3, 4);
    p.d.ValNodiNL.assign(5, {});
    p.d.NodoSuMaster = {0, 0, 0, 1, 1};
    // The floor moves 2 cm along X and turns by 0.001 rad about Z.
    p.d.ValNodiNL[3] = p.d.ValNodiNL[4] = {2, 0, 0, 0, 0, 0.001};
    p.d.StadiElementi.assign(4, {});
    p.d.DatiPassi.resize(4);
    return p;
}

TEST(PushoverVista3D, SpostamentoNodiSuImpalcato)
{
    const Portale p = CreaPortale();
    // u = u_master + θ × r: r = (−200, 0, 0) for node 3, (200, 0, 0) for 4;
    // θ × r = (0, 0, 0.001) × (±200, 0, 0) = (0, ±0.2, 0).
    const auto u3 = SpostamentoNodoPushover(p.m, p.d, 3);
    const auto u4 = SpostamentoNodoPushover(p.m, p.d, 4);
    EXPECT_DOUBLE_EQ(u3[0], 2);
    EXPECT_DOUBLE_EQ(u3[1], -0.2);
    EXPECT_DOUBLE_EQ(u4[1], 0.2);
    EXPECT_DOUBLE_EQ(u4[2], 0);
    // Out-of-range nodes do not move (and do not crash).
    EXPECT_EQ(SpostamentoNodoPushover(p.m, p.d, 9), (corlin::TPunto3{0, 0, 0}));
    EXPECT_EQ(SpostamentoNodoPushover(p.m, p.d, 0), (corlin::TPunto3{0, 0, 0}));
}

TEST(PushoverVista3D, ScenaConStadi)
{
    Portale p = CreaPortale();
    p.d.StadiElementi[1] = {3, 0, 0}; // first yield at the foot of the left column
    p.d.StadiElementi[3] = {0, 5, 0}; // bending failure at the right end of the beam
    const auto s = ScenaDeformataPushover(p.m, p.d);
    // Two lines per member, one mark per end off the elastic stage.
    ASSERT_EQ(s.Segmenti.size(), 3u * 2 + 2);
    EXPECT_EQ(s.Titolo, "Deformata passo 3");
    // Automatic scale: the largest translation (node 4: √(2² + 0.2²)) at
    // 1/12 of the box diagonal √(400² + 300²) = 500.
    const double uMax = std::sqrt(4.04);
    EXPECT_NEAR(s.ScalaUsata, 500.0 / 12 / uMax, 1e-12);
    // The deformed left column ends at node 3 moved by the scale.
    const auto& col = s.Segmenti[1];
    EXPECT_NEAR(col.b[0], 0 + 2 * s.ScalaUsata, 1e-9);
    EXPECT_NEAR(col.b[1], -0.2 * s.ScalaUsata, 1e-9);
    // Marks in the stage colours, from their end an eighth along.
    const auto& m1 = s.Segmenti[2];
    EXPECT_EQ(m1.colore, 0xFF000000u | corlin::FeCalcolo_Nl_Stadi_Dati[3].Colore);
    EXPECT_NEAR(m1.b[2], 300.0 / 8, 1e-9);
    EXPECT_EQ(s.Segmenti.back().colore, 0xFF000000u | corlin::FeCalcolo_Nl_Stadi_Dati[5].Colore);
    // The box is the undeformed model's.
    EXPECT_EQ(s.Minimo, (corlin::TPunto3{0, 0, 0}));
    EXPECT_EQ(s.Massimo, (corlin::TPunto3{400, 0, 300}));
    // A given scale is kept; a diverged step draws its nodes where they were.
    p.d.ValNodiNL[4][0] = std::nan("");
    const auto s2 = ScenaDeformataPushover(p.m, p.d, 3.0);
    EXPECT_EQ(s2.ScalaUsata, 3.0);
    for (const auto& seg : s2.Segmenti)
        for (double c : {seg.a[0], seg.a[1], seg.a[2], seg.b[0], seg.b[1], seg.b[2]})
            EXPECT_TRUE(std::isfinite(c));
}

TEST(PushoverVista3D, InquadraturaDiCioCheVaControllato)
{
    Portale p = CreaPortale();
    // No element in crisis: nothing to frame.
    EXPECT_FALSE(IngombroElementiStadio(p.m, p.d, 11).Attiva);
    // The right column in crisis: its nodes (400, 0, 0), (400, 0, 300);
    // diagonal 300, zoom 300/200 = 1.5, the box opened by max(75, 50).
    p.d.StadiElementi[2] = {11, 11, 0};
    const auto inq = IngombroElementiStadio(p.m, p.d, 11);
    ASSERT_TRUE(inq.Attiva);
    EXPECT_DOUBLE_EQ(inq.Zoom, 1.5);
    EXPECT_EQ(inq.Minimo, (std::array<double, 3>{325, -75, -75}));
    EXPECT_EQ(inq.Massimo, (std::array<double, 3>{475, 75, 375}));
    EXPECT_EQ(inq.Centro(), (std::array<double, 3>{400, 0, 150}));
    // The scene takes the framing's box.
    const auto s = ScenaDeformataPushover(p.m, p.d, 0, inq);
    EXPECT_EQ(s.Minimo, inq.Minimo);
    // A node: centred on its position displaced ten times, half-size
    // max(500/6, 50) = 83.33; the offset 10·√(2² + 0.2²) = 20.1 is within
    // half of it.
    const auto n = InquadraturaNodoPushover(p.m, p.d, 4, 10.0);
    ASSERT_TRUE(n.Attiva);
    EXPECT_NEAR(n.Centro()[0], 420, 1e-9);
    EXPECT_NEAR(n.Centro()[1], 2, 1e-9);
    EXPECT_NEAR(n.Centro()[2], 300, 1e-9);
    EXPECT_NEAR(n.Massimo[0] - n.Minimo[0], 1000.0 / 6, 1e-9);
    EXPECT_FALSE(InquadraturaNodoPushover(p.m, p.d, 0).Attiva);
    // A collapse of metres: the offset is held to half the box, along the
    // displacement (here straight down: 41.67 below the node).
    p.d.ValNodiNL[1] = {0, 0, -20000, 0, 0, 0};
    const auto c = InquadraturaNodoPushover(p.m, p.d, 1, 10.0);
    EXPECT_NEAR(c.Centro()[2], -500.0 / 12, 1e-9);
    EXPECT_NEAR(c.Centro()[0], 0, 1e-9);
}

} // namespace test_pushover_vista3d
