// Plan drawing of a wall section and the bars of a newer concrete wall from
// its drawing data.
#include <gtest/gtest.h>

#include <memory>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/sections/UFerriParete.h"

using namespace checks;

namespace {

std::unique_ptr<checkdata::TParete> Parete(uint8_t natIn, uint8_t natFi)
{
    auto p = std::make_unique<checkdata::TParete>();
    p->Spess = 30;
    p->NatPilIn2 = natIn;
    p->NatPilFi2 = natFi;
    p->ConIn = 40;
    p->Posizioni_M2.Set<float>(4, 10.0f); // pier 2
    p->Luci_M2.Set<float>(4, 200.0f);
    return p;
}

TFerro3D Barra(TTipoFerro3D t, std::vector<vantor::TPoint3DS> v, uint8_t dia = 16, bool leg = false)
{
    TFerro3D f;
    f.Tipo = t;
    f.Dia = dia;
    f.Leg = leg;
    f.Num = 1;
    f.Vert = std::move(v);
    return f;
}

// A wall 460 cm between the faces of two 40 cm columns (axes at 0 and 500).
TDatiFerriParete Dati()
{
    TDatiFerriParete d;
    d.Contorni = {{{20, 0}, {480, 0}, {480, 300}, {20, 300}}, {{0, 0}, {500, 0}, {500, 300}, {0, 300}}};
    d.Ferri = {Barra(TF3D_Vert_Sup, {{100, 5, 0}, {100, 4, 300}}, 16, true),
               Barra(TF3D_Vert_Inf, {{100, 25, 0}, {100, 26, 300}}, 12),
               Barra(TF3D_Oriz_Sta, {{0, 0, 10}, {20, 0, 10}, {20, 30, 10}}, 8),
               Barra(TF3D_Oriz_Inf, {{0, 25, 50}, {500, 25, 50}}, 10),
               Barra(TF3D_Vert_Sup2, {{120, 5, 0}, {120, 5, 300}}), Barra(TF3D_none, {{0, 0, 0}}),
               Barra(TF3D_Oriz_Sup, {})};
    return d;
}

void AttesoRettangolo(const TGrafPoligono& g, float x1, float x2)
{
    ASSERT_EQ(g.Vert.size(), 4u);
    EXPECT_FLOAT_EQ(g.Vert[0].X, x1);
    EXPECT_FLOAT_EQ(g.Vert[1].X, x2);
    EXPECT_FLOAT_EQ(g.Vert[0].Y, 0);
    EXPECT_FLOAT_EQ(g.Vert[2].Y, 30);
}

} // namespace

TEST(GeneraPoligoniGraficiParete, ParetetraDuePilastri)
{
    const auto p = Parete(checkdata::NP_PilCa, checkdata::NP_PilCa);
    TGrafPoligoni g;
    GeneraPoligoniGraficiParete(*p, Dati(), 2, g);
    // Outline, two columns, the pier, then four bars (second-layer,
    // untyped and empty bars give nothing).
    ASSERT_EQ(g.size(), 8u);
    EXPECT_EQ(g[0].TipoElemParete, TTipoElemParete_Bordo);
    EXPECT_EQ(g[0].Brush_Style, bsClear);
    AttesoRettangolo(g[0], 0, 500);
    EXPECT_EQ(g[1].TipoElemParete, TTipoElemParete_Pilastro);
    EXPECT_EQ(g[1].Brush_Style, bsBDiagonal);
    EXPECT_EQ(g[1].Brush_Color, 0x808080);
    AttesoRettangolo(g[1], 0, 20);
    AttesoRettangolo(g[2], 480, 500);
    // Pier 2 from 10 cm past the start column's face, 200 cm long.
    EXPECT_EQ(g[3].Brush_Color, RGB(255, 230, 230));
    AttesoRettangolo(g[3], 30, 230);

    // A vertical bar of diameter 16: a circle of radius 0.8 at the lowest y
    // (the upper face), a bottom one at the highest.
    EXPECT_EQ(g[4].TipoElemGrafPoligono, TEGP_Cerchio);
    EXPECT_EQ(g[4].TipoElemParete, TTipoElemParete_Ferro_Vert);
    EXPECT_TRUE(g[4].legatura);
    EXPECT_EQ(g[4].Brush_Style, bsSolid);
    EXPECT_EQ(g[4].Pen_Color, vantor::clRed);
    EXPECT_FLOAT_EQ(g[4].Vert[0].Y, 4);
    EXPECT_FLOAT_EQ(g[4].Vert[1].X, 0.8f);
    EXPECT_FLOAT_EQ(g[5].Vert[0].Y, 26);
    EXPECT_FLOAT_EQ(g[5].Vert[1].X, 0.6f);
    // A tie of three points: an open polyline of three vertices.
    EXPECT_EQ(g[6].TipoElemGrafPoligono, TEGP_Linea);
    EXPECT_EQ(g[6].TipoElemParete, TTipoElemParete_Ferro_Staf);
    EXPECT_EQ(g[6].Vert.size(), 3u);
    EXPECT_FLOAT_EQ(g[6].quota, 10);
    EXPECT_EQ(g[7].TipoElemParete, TTipoElemParete_Ferro_Oriz);
    EXPECT_EQ(g[7].diametro, 10);
    EXPECT_FLOAT_EQ(g[7].quota, 50);
}

TEST(GeneraPoligoniGraficiParete, ColonnaSoloAllaFineEApertura)
{
    const auto p = Parete(checkdata::NP_None, checkdata::NP_ParOrt);
    auto d = Dati();
    d.Contorni.push_back({{200, 0}, {260, 0}, {260, 210}, {200, 210}});
    d.Ferri.clear();
    TGrafPoligoni g;
    GeneraPoligoniGraficiParete(*p, d, 2, g);
    ASSERT_EQ(g.size(), 4u);
    AttesoRettangolo(g[1], 480, 500); // the end column only
    // The opening across the whole thickness.
    EXPECT_EQ(g[2].Brush_Color, RGB(230, 230, 230));
    AttesoRettangolo(g[2], 200, 260);
    // The pier without the start column's shift.
    AttesoRettangolo(g[3], 10, 210);

    EXPECT_THROW(GeneraPoligoniGraficiParete(*p, d, 11, g), std::exception);
    d.Contorni.clear();
    EXPECT_THROW(GeneraPoligoniGraficiParete(*p, d, 1, g), std::exception);
}

TEST(FerriDaGraficizzazioneParete, TipiPuntiEAcciai)
{
    TGrafFerriParete g;
    g.ContornoProsp = {{{0, 0}, {500, 0}, {500, 300}}, {{1, 1}}};
    g.Distinta_AV = {{{{10, 0}, {10, 300}}, {{20, 0}, {20, 250}}}, {16, 12}, {4, 6}, {true, false}, {}};
    g.Distinta_AOr = {{{{0, 50}, {500, 50}}}, {10}, {8}, {false}, {}};
    g.Distinta_InfBordi = {{{{0, 0}, {20, 0}, {20, 30}}}, {8}, {12}, {}, {}};
    TArrayFerro3D f;
    vantor::TMatPointS c;
    FerriDaGraficizzazioneParete(g, 2, 3, f, c);
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[0].Tipo, TF3D_Vert_Sup);
    EXPECT_EQ(f[1].Tipo, TF3D_Vert_Inf);
    EXPECT_EQ(f[1].Num, 6);
    EXPECT_EQ(f[1].Dia, 12);
    EXPECT_EQ(f[0].Mat, 3); // vertical bars: second steel
    EXPECT_FLOAT_EQ(f[1].Vert[1].Y, 20);
    EXPECT_FLOAT_EQ(f[1].Vert[1].Z, 250);
    EXPECT_EQ(f[2].Tipo, TF3D_Oriz_Inf);
    EXPECT_EQ(f[2].Mat, 2);
    EXPECT_FLOAT_EQ(f[2].Vert[1].X, 500);
    EXPECT_FLOAT_EQ(f[2].Vert[1].Z, 0);
    EXPECT_EQ(f[3].Tipo, TF3D_Oriz_Sta);
    EXPECT_EQ(f[3].Mat, 2);
    EXPECT_FALSE(f[3].Leg);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].size(), 3u);

    // Lists of unequal length are refused, not read past their end.
    g.Distinta_AOr.Vett_Num.clear();
    EXPECT_THROW(FerriDaGraficizzazioneParete(g, 2, 3, f, c), std::exception);
}
