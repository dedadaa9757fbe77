// Plates: the control perimeters of punching cut by the plate's edges, its
// re-entrant corners and its openings, against the hand values of
// riferimenti/piastre_perimetri.py.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/plates/UVerificaPiastre.h"

using namespace checks;

namespace {

using TPolPerim = std::vector<std::array<double, 2>>;

TPolPerim QuadratoPerim(double x, double y, double lato)
{
    const double h = lato / 2;
    return {{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}};
}

} // namespace

// A 40 x 40 column, d = 25 cm: the perimeter at 2·d inside the plate, cut by
// an edge and by a corner 10 cm from its faces, shadowed by a 100 x 100
// opening 60 cm away (not by the same opening 200 cm away, beyond 6·d), and
// entering the notch of an L-shaped raft that no side of the column faces.
TEST(PiastrePerimetri, TagliatoDaBordiForiERientri)
{
    const auto col = QuadratoPerim(0, 0, 40);
    const TPolPerim grande = {{-2000, -2000}, {2000, -2000}, {2000, 2000}, {-2000, 2000}};
    const TPolPerim bordo = {{-2000, -2000}, {30, -2000}, {30, 2000}, {-2000, 2000}};
    const TPolPerim angolo = {{-2000, -2000}, {30, -2000}, {30, 30}, {-2000, 30}};
    const TPolPerim foro = {{80, -50}, {180, -50}, {180, 50}, {80, 50}};
    const TPolPerim lontano = {{220, -50}, {320, -50}, {320, 50}, {220, 50}};
    const TPolPerim elle = {{0, 0}, {1000, 0}, {1000, 500}, {500, 500}, {500, 1000}, {0, 1000}};
    struct Caso {
        const char* nome;
        TPolPerim area, contorno;
        std::vector<TPolPerim> fori;
        double atteso;
    };
    const Caso casi[] = {
        {"interno", col, grande, {}, 474.1593},
        {"senza contorno", col, {}, {}, 474.1593},
        {"bordo a 10 cm", col, bordo, {}, 297.2154},
        {"angolo a 10 cm", col, angolo, {}, 178.6756},
        {"foro a 60 cm", col, grande, {foro}, 391.0539},
        {"foro oltre 6d", col, grande, {lontano}, 474.1593},
        {"rientro della L", QuadratoPerim(470, 470, 40), elle, {}, 415.7552},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto p = PerimetroCriticoElemento(c.area, 50, c.contorno, c.fori, 150);
        EXPECT_NEAR(p.Lunghezza, 474.1593, 1e-3);
        EXPECT_NEAR(p.Lung_PCrit, c.atteso, 2e-3);
    }
    // By an edge and at a corner the check takes the shorter shapes of
    // EN 1992-1-1 figure 6.15.
    EXPECT_NEAR(PerimetriPunzonamento(40, 40, 25, {-1, 10, -1, -1}).u1, 297.0796, 1e-3);
    EXPECT_NEAR(PerimetriPunzonamento(40, 40, 25, {-1, 10, -1, 10}).u1, 178.5398, 1e-3);
}

// Through the plate check (d = 26 cm): the column by the L's re-entrant
// corner and the column beside an opening punch through the perimeter's
// part inside the plate, not the whole of it as before.
TEST(PiastrePerimetri, VerificaPiastraUsaLaParteInterna)
{
    TDatiInput_Pia d;
    d.h = 30;
    d.Copriferro = 3;
    d.Mat.fck = 250;
    d.Mat.fcd = 0.85 * 25 / 1.5 * 10;
    d.Mat.fctm = 0.30 * std::pow(25.0, 2.0 / 3.0) * 10;
    d.Mat.fyk = 4500;
    d.Mat.fyd = 4500 / 1.15;
    d.FiTonMin = d.FiTonMax = 10;
    d.InteraxMinUtente = 10;
    d.InteraxMaxUtente = 25;
    TPuntoPiastra q;
    q.X = q.Y = 100;
    q.mx = q.my = 1e5;
    d.Slu = {q};
    d.Pol_Plat = {{0, 0}, {1000, 0}, {1000, 500}, {500, 500}, {500, 1000}, {0, 1000}};
    auto c = PilastroSuContornoPiastra(d.Pol_Plat, 470, 470, 40, 40);
    c.VEd = 30000;
    d.Pilastri = {c};
    auto e = VerificaPiastra(d);
    ASSERT_EQ(e.Perimetri.size(), 1u);
    EXPECT_NEAR((e.X.d + e.Y.d) / 2, 26, 1e-9);
    EXPECT_NEAR(e.Perimetri[0].u1, 425.1696, 2e-3);
    EXPECT_NEAR(e.Punzonamento[0].vEd, 1.5 * 30000 / (425.1696 * 26), 1e-4);
    // The perimeter's runs at other distances shrink with it.
    EXPECT_NEAR(e.Perimetri[0].LunghezzaA(52), 425.1696, 2e-3);

    d.Pol_Plat = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    d.Pol_Fori = {{{380, 450}, {480, 450}, {480, 550}, {380, 550}}};
    c = PilastroSuContornoPiastra(d.Pol_Plat, 300, 500, 40, 40);
    c.VEd = 30000;
    d.Pilastri = {c};
    e = VerificaPiastra(d);
    ASSERT_EQ(e.Perimetri.size(), 1u);
    EXPECT_NEAR(e.Perimetri[0].u1, 401.3832, 2e-3);
    // Without the opening the whole perimeter counts.
    d.Pol_Fori.clear();
    e = VerificaPiastra(d);
    EXPECT_NEAR(e.Perimetri[0].u1, 486.7256, 2e-3);
}

// A round column (D = 40, a 72-gon) punches through the perimeter round its
// own outline (EN 1992-1-1 figure 6.13), not round its bounding square
// (486.7256 cm, as before); a rectangular section has no footprint of its
// own.
TEST(PiastrePerimetri, PilastroCircolare)
{
    std::vector<std::array<double, 2>> cerchio;
    for (int k = 0; k < 72; ++k) {
        const double t = 2 * 3.14159265358979323846 * k / 72;
        cerchio.push_back({30 + 20 * std::cos(t), 5 + 20 * std::sin(t)});
    }
    const auto imp = ImprontaPilastroPiastra(cerchio, false);
    ASSERT_EQ(imp.size(), 72u);
    EXPECT_TRUE(ImprontaPilastroPiastra({{0, 0}, {40, 0}, {40, 60}, {0, 60}, {20, 30}}, true).empty());

    TDatiInput_Pia d;
    d.h = 30;
    d.Copriferro = 3;
    d.Mat.fck = 250;
    d.Mat.fcd = 0.85 * 25 / 1.5 * 10;
    d.Mat.fctm = 0.30 * std::pow(25.0, 2.0 / 3.0) * 10;
    d.Mat.fyk = 4500;
    d.Mat.fyd = 4500 / 1.15;
    d.FiTonMin = d.FiTonMax = 10;
    d.InteraxMinUtente = 10;
    d.InteraxMaxUtente = 25;
    TPuntoPiastra q;
    q.mx = q.my = 1e5;
    d.Slu = {q};
    TPilastroSuPiastra c;
    c.X = c.Y = 500;
    c.cx = c.cy = 40;
    c.VEd = 30000;
    c.Impronta = imp;
    d.Pilastri = {c};
    const auto e = VerificaPiastra(d);
    ASSERT_EQ(e.Perimetri.size(), 1u);
    EXPECT_NEAR(e.Perimetri[0].u1, 452.3495, 2e-3);
    EXPECT_NEAR(e.Perimetri[0].u0, 125.6238, 1e-3);
    EXPECT_NEAR(e.Perimetri[0].LunghezzaA(13), 125.6238 + 2 * 3.14159265358979323846 * 13, 2e-3);
}

// A 40 x 40 column in a strip whose edges lie 10 cm from its faces -y and +y
// (d = 25): no shape of an edge or a corner fits, and the whole inner
// perimeter (474.1593) counted its runs off the plate; now the faces -x, +x
// and four arcs of asin(10/50), with or without the plate's outline. The
// perimeter shrinks as it widens, so uout is never reached: the legs run
// 10·d beyond u1.
TEST(PiastrePerimetri, StrisciaStretta)
{
    const std::array<double, 4> bordi{-1, -1, 10, 10};
    const auto per = PerimetriPunzonamento(40, 40, 25, bordi);
    EXPECT_NEAR(per.u1, 120.2716, 5e-4);
    EXPECT_NEAR(per.u0, 160, 1e-12);
    EXPECT_NEAR(per.LunghezzaA(50), 120.2716, 5e-4);
    EXPECT_NEAR(per.LunghezzaA(100), 120.0668, 5e-4);
    const TPolPerim striscia = {{-2000, -30}, {2000, -30}, {2000, 30}, {-2000, 30}};
    EXPECT_NEAR(PerimetroCriticoElemento(QuadratoPerim(0, 0, 40), 50, striscia, {}, 0).Lung_PCrit, 120.2716, 2e-3);
    // The shapes of figure 6.15 still win where they fit.
    EXPECT_FALSE(PerimetriPunzonamento(40, 40, 25, {-1, 10, -1, -1}).TagliatoDaiBordi);
    EXPECT_NEAR(PerimetriPunzonamento(40, 40, 25, {-1, 0, -1, -1}).u0, 115, 1e-12);

    TMaterialiPiastra mat;
    mat.fck = 250;
    mat.fcd = 0.85 * 25 / 1.5 * 10;
    mat.fyd = 4500 / 1.15;
    const auto v = VerificaPunzonamentoPiastra(30000, 1.5, per, 24.5, 25.5, 0.002, 0.002, mat);
    EXPECT_NEAR(v.vEd, 1.5 * 30000 / (120.2716 * 25), 1e-3);
    EXPECT_FALSE(v.Verificata);
    const auto az = ArmaturaPunzonamentoPiastra(30000, 1.5, per, v, 25, 8, 12, mat.fyd);
    ASSERT_TRUE(az.Necessaria);
    EXPECT_NEAR(az.Rout, 300, 1e-9);
    EXPECT_EQ(az.NumPerimetri, 15);
    EXPECT_NEAR(az.RaggioUltimo, 264.5, 1e-9);
}

// uout of a column whose perimeter the L's re-entrant corner cuts (d = 26,
// 70 000 daN, vRd,c at its least value): found on the cut perimeters, not on
// u1's runs grown in proportion, which stopped the legs one perimeter short
// (Rout 138.03, six perimeters to 108 cm).
TEST(PiastrePerimetri, UoutSulPerimetroTagliato)
{
    TDatiInput_Pia d;
    d.h = 30;
    d.Copriferro = 3;
    d.Mat.fck = 250;
    d.Mat.fcd = 0.85 * 25 / 1.5 * 10;
    d.Mat.fctm = 0.30 * std::pow(25.0, 2.0 / 3.0) * 10;
    d.Mat.fyk = 4500;
    d.Mat.fyd = 4500 / 1.15;
    d.FiTonMin = d.FiTonMax = 10;
    d.InteraxMinUtente = 10;
    d.InteraxMaxUtente = 25;
    TPuntoPiastra q;
    q.X = q.Y = 100;
    q.mx = q.my = 1e5;
    d.Slu = {q};
    d.Pol_Plat = {{0, 0}, {1000, 0}, {1000, 500}, {500, 500}, {500, 1000}, {0, 1000}};
    auto c = PilastroSuContornoPiastra(d.Pol_Plat, 470, 470, 40, 40);
    c.VEd = 70000;
    d.Pilastri = {c};
    const auto e = VerificaPiastra(d);
    ASSERT_EQ(e.ArmaturePunzonamento.size(), 1u);
    EXPECT_NEAR(e.Perimetri[0].u1, 425.1696, 2e-3);
    EXPECT_NEAR(e.Punzonamento[0].vRdc, 4.500436, 5e-6);
    const auto& az = e.ArmaturePunzonamento[0];
    ASSERT_TRUE(az.Necessaria);
    EXPECT_NEAR(az.uout, 897.3489, 5e-4);
    EXPECT_NEAR(az.Rout, 152.2231, 2e-3);
    EXPECT_EQ(az.NumPerimetri, 7);
    EXPECT_NEAR(az.RaggioUltimo, 127, 1e-9);
}
