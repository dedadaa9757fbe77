// The stress diagram through a cross-laminated layup (the stress window's
// drawing): the layer outlines at the engine's station values, the bending
// stress of the outer face and the shear at the glued interface by hand,
// the parabola of the transverse shears, the plane of the section drawn,
// the empty diagram of zero forces. Figures:
// riferimenti/diagramma_tensioni.py.
#include <gtest/gtest.h>

#include "modules/xelpa/Xelpa_DiagrammaTensioni.h"

using namespace xelpa;

namespace {

TXelpa_Laminato Laminato404020()
{
    TXelpa_Laminato l;
    quarnet::TMatLegno c24;
    c24.Nome = "C24";
    c24.fmk = 24, c24.ft0k = 14.5f, c24.ft90k = 0.4f, c24.fc0k = 21, c24.fc90k = 2.5f, c24.fvk = 4;
    c24.E0mean = 11000, c24.E005 = 7400, c24.E90mean = 370, c24.Gmean = 690;
    for (auto [s, o] : {std::pair{40.0, 0.0}, {20.0, 90.0}, {40.0, 0.0}}) {
        TXelpa_Lamina x;
        x.spessore = s;
        x.orditura = o;
        x.materiale = c24;
        l.lamine.push_back(x);
    }
    l.bx = l.by = 100;
    return l;
}

} // namespace

TEST(DiagrammaTensioniXelpa, FlessioneDellaFacciaEsterna)
{
    TSforziGeneralizzati sg{};
    sg[CSG_My] = 1.0e4;
    const auto d = DiagrammaTensioni(Laminato404020(), sg, TD_Flessionali, CTI_SigmaX);
    EXPECT_DOUBLE_EQ(d.t, 100);
    EXPECT_DOUBLE_EQ(d.q, 105.0);
    EXPECT_EQ(d.Piano, P_XZ);
    ASSERT_EQ(d.Tensioni.size(), 3u);
    EXPECT_NEAR(d.Tensioni[0][PS_Top][CTI_SigmaX], -6.04839, 1e-5);
    EXPECT_NEAR(d.Tensioni[0][PS_Bottom][CTI_SigmaX], -1.20968, 1e-5);
    EXPECT_NEAR(d.Tensioni[1][PS_Mid][CTI_SigmaX], 0.0, 1e-12);
    EXPECT_NEAR(d.Massimo, 6.04839, 1e-5);
    // One outline per layer, straight: four corners at the engine's values.
    ASSERT_EQ(d.Poligoni.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& p = d.Poligoni[i];
        ASSERT_EQ(p.size(), 4u);
        EXPECT_NEAR(p[1].X, d.q + d.Scala * d.Tensioni[i][PS_Top][CTI_SigmaX], 1e-4);
        EXPECT_NEAR(p[2].X, d.q + d.Scala * d.Tensioni[i][PS_Bottom][CTI_SigmaX], 1e-4);
        EXPECT_FLOAT_EQ(p[0].X, static_cast<float>(d.q));
    }
    // The largest stress reaches half the thickness from the zero axis.
    EXPECT_NEAR(d.Poligoni[0][1].X, 55.0, 1e-4);
    EXPECT_NEAR(d.Poligoni[0][1].Y, 50.0, 1e-5);
    EXPECT_NEAR(d.Poligoni[2][2].X, 155.0, 1e-4);
    // The section: grain of the outer layers in the X-Z plane.
    ASSERT_EQ(d.Strati.size(), 3u);
    EXPECT_TRUE(d.Strati[0].FibreNelPiano);
    EXPECT_FALSE(d.Strati[1].FibreNelPiano);
    EXPECT_DOUBLE_EQ(d.Strati[2].zInf, -50);
    // Middle plane, ten ticks, zero axis; caption, ten values, title.
    EXPECT_EQ(d.Linee.size(), 12u);
    ASSERT_EQ(d.Testi.size(), 12u);
    EXPECT_EQ(d.Testi[0].Testo, "Sigma,x [N/mmq]");
    EXPECT_EQ(d.Testi[5].Testo, "-6.0");
    EXPECT_EQ(d.Testi[10].Testo, "6.0");
    EXPECT_EQ(d.Testi[11].Testo, "Diagramma Tensioni");
}

TEST(DiagrammaTensioniXelpa, TaglioTrasversaleAParabola)
{
    TSforziGeneralizzati sg{};
    sg[CSG_Tx] = 100;
    const auto d = DiagrammaTensioni(Laminato404020(), sg, TD_Flessionali, CTI_TauXZ);
    EXPECT_EQ(d.Piano, P_XZ);
    EXPECT_NEAR(d.Tensioni[0][PS_Bottom][CTI_TauXZ], 1.45161, 1e-5);
    EXPECT_NEAR(d.Tensioni[1][PS_Mid][CTI_TauXZ], 1.45161, 1e-5);
    ASSERT_EQ(d.Poligoni.size(), 3u);
    // Two points at the top, fifty on the parabola, two at the bottom.
    for (const auto& p : d.Poligoni)
        EXPECT_EQ(p.size(), 54u);
    // The parabola's first and last points are the station values.
    const auto& p = d.Poligoni[0];
    EXPECT_NEAR(p[2].X, p[1].X, 1e-4);
    EXPECT_NEAR(p[51].X, d.q + d.Scala * d.Tensioni[0][PS_Bottom][CTI_TauXZ], 1e-3);
    EXPECT_NEAR(p[51].Y, 10.0, 1e-4);
    // σy is drawn on the Y-Z section, straight.
    sg[CSG_Mx] = 5000;
    const auto y = DiagrammaTensioni(Laminato404020(), sg, TD_Flessionali, CTI_SigmaY);
    EXPECT_EQ(y.Piano, P_YZ);
    EXPECT_TRUE(y.Strati[1].FibreNelPiano);
    for (const auto& q : y.Poligoni)
        EXPECT_EQ(q.size(), 4u);
}

TEST(DiagrammaTensioniXelpa, ForzeNulleEParabola)
{
    const auto d = DiagrammaTensioni(Laminato404020(), TSforziGeneralizzati{}, TD_Membranali, CTI_TauXY);
    EXPECT_TRUE(d.Poligoni.empty());
    EXPECT_EQ(d.Linee.size(), 12u);
    EXPECT_EQ(d.Testi[10].Testo, "0.0");
    EXPECT_EQ(d.Testi.back().Testo, "Diagramma Tensioni");

    std::vector<double> v;
    ASSERT_TRUE(InterpolaParabola({0, 0}, {1, 1}, {2, 4}, {3.0, 0.5}, v));
    EXPECT_NEAR(v[0], 9.0, 1e-9);
    EXPECT_NEAR(v[1], 0.25, 1e-9);
    EXPECT_FALSE(InterpolaParabola({1, 0}, {1, 1}, {2, 4}, {3.0}, v));
    EXPECT_TRUE(v.empty());
    // The kinds' lists and the component each position gives.
    EXPECT_EQ(VociComponentiDiagramma(TD_Membranali), (std::vector<std::string>{"SigmaX", "SigmaY", "TauXY"}));
    EXPECT_EQ(ComponenteSelezionata(TD_Flessionali, 2), CTI_TauXZ);
    EXPECT_EQ(ComponenteSelezionata(TD_Membranali, 3), CTI_SigmaX);
}
