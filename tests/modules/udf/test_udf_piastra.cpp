// The usable base plate on a concrete support, on small frames built in
// code: a steel column on a rectangular plinth, on a concrete column, on the
// end of a concrete beam, and a steel beam resting on a concrete column.
// Expected half sizes: riferimenti/piastra_base_utile.py (the fit rule of
// integer plan regions and the growth steps worked by hand).
#include <gtest/gtest.h>

#include "modules/udf/UDF_unioni3dVar.h"

using namespace udf;

namespace udf_piastra {

// A section type; a profile's height and width in mm.
TUdf_Dati_DimenTipo Tipo(char forma, float b, float h, uint8_t mater, float profB = 0, float profH = 0)
{
    TUdf_Dati_DimenTipo t;
    t.Forma = forma, t.B = b, t.H = h, t.Mater = mater, t.NumMat = mater == 0 ? 1 : 0;
    t.Prof.Forma = 2, t.Prof.Nome = "HEB 200", t.Prof.H = profH, t.Prof.b = profB;
    return t;
}

int32_t Nodo(TUdf_Dati& d, float x, float y, float z)
{
    TUdf_Dati_Nodo n;
    n.x = x, n.Y = y, n.z = z;
    return d.AggiungiNodo(n);
}

void Asta(TUdf_Dati& d, int32_t i, int32_t f, int32_t tip, bool trave)
{
    TUdf_Dati_Asta a;
    a.Noi = i, a.Nof = f, a.Tip = tip, a.ElemTrave = trave;
    d.AggiungiAsta(a);
}

struct TEsito {
    bool ok;
    float Dx, Dy, H;
    int32_t cls, acc;
};

TEsito Calcola(TUdf_Dati& d, int32_t nodo, bool base, int32_t trave, int32_t plinto)
{
    d.CercAsteNodo(nodo, d.Selez);
    TEsito e{};
    e.ok = d.CalcolaAreaUtileBaseCA(base, trave, nodo, plinto, e.Dx, e.Dy, e.H, e.cls, e.acc);
    return e;
}


TEST(UdfPiastra, PlintoRettangolare)
{
    // Types: 1 HEB 200 (a steel profile 20 x 20 cm), 2 a 40 x 40 steel
    // section that is no profile (its numbers taken as mm).
    const struct {
        const char* caso;
        int32_t tipo;
        int32_t bx, by;
        float dx, dy;
    } casi[] = {{"100 x 80 sotto HEB 200", 1, 100, 80, 499, 399}, {"120 x 120 sotto 40 x 40", 2, 120, 120, 599, 599}};
    for (const auto& c : casi) {
        TUdf_Dati d;
        d.Tipi = {{}, Tipo('M', 20, 20, 2, 200, 200), Tipo('Q', 40, 40, 2)};
        d.TipiPlinti.push_back({1, c.bx, c.by, 100, 0, 0, 2, 3});
        Nodo(d, 300, 200, 0);
        Nodo(d, 300, 200, 300);
        Asta(d, 1, 2, c.tipo, false);
        const TEsito e = Calcola(d, 1, true, 0, 1);
        EXPECT_TRUE(e.ok) << c.caso;
        EXPECT_FLOAT_EQ(e.Dx, c.dx) << c.caso;
        EXPECT_FLOAT_EQ(e.Dy, c.dy) << c.caso;
        EXPECT_FLOAT_EQ(e.H, 100) << c.caso;
        EXPECT_EQ(e.cls, 2);
        EXPECT_EQ(e.acc, 3);
        // The plinth's outline about the node at (3000, 2000) mm.
        const TPointTrave atteso = {{3000 - c.bx * 5, 2000 - c.by * 5},
                                    {3000 + c.bx * 5, 2000 - c.by * 5},
                                    {3000 + c.bx * 5, 2000 + c.by * 5},
                                    {3000 - c.bx * 5, 2000 + c.by * 5}};
        EXPECT_EQ(d.Spazio.Contorno, atteso) << c.caso;
    }
    // The 120 x 120 plinth's plate: 1198 x 1198 mm.
    EXPECT_DOUBLE_EQ(2.0 * 599 * 2.0 * 599 / 1e6, 1.435204);
}

TEST(UdfPiastra, PilastroOTraveInCalcestruzzo)
{
    // 1 HEB 200, 2 RC column 30 x 50, 3 RC beam 30 x 60, 4 IPE 300.
    const auto tipi = [](TUdf_Dati& d) {
        d.Tipi = {{}, Tipo('M', 20, 20, 2, 200, 200), Tipo('R', 30, 50, 0), Tipo('R', 30, 60, 0),
                  Tipo('M', 15, 30, 2, 150, 300)};
    };
    {
        // A steel column on a concrete column.
        TUdf_Dati d;
        tipi(d);
        Nodo(d, 0, 0, 0);
        const int32_t n = Nodo(d, 0, 0, 300);
        Nodo(d, 0, 0, 600);
        Asta(d, 1, 2, 2, false);
        Asta(d, 2, 3, 1, false);
        const TEsito e = Calcola(d, n, true, 0, 0);
        EXPECT_TRUE(e.ok);
        EXPECT_FLOAT_EQ(e.Dx, 149);
        EXPECT_FLOAT_EQ(e.Dy, 249);
        EXPECT_FLOAT_EQ(e.H, 300);
        EXPECT_EQ(e.cls, 1);
    }
    {
        // A steel beam along x resting on the head of that column: the frame
        // follows the beam's direction + 90, the column's 30 cm along y.
        TUdf_Dati d;
        tipi(d);
        Nodo(d, 0, 0, 0);
        const int32_t n = Nodo(d, 0, 0, 300);
        Nodo(d, 500, 0, 300);
        Asta(d, 1, 2, 2, false);
        Asta(d, 2, 3, 4, true);
        const TEsito e = Calcola(d, n, false, 1, 0);
        EXPECT_TRUE(e.ok);
        EXPECT_FLOAT_EQ(e.Dx, 249);
        EXPECT_FLOAT_EQ(e.Dy, 149);
    }
    {
        // A steel column on the end of a concrete beam 600 cm long: the
        // strip runs through the node; across it the plate keeps within
        // the beam's 30 cm, along it the search ends past 1500 mm.
        TUdf_Dati d;
        tipi(d);
        const int32_t n = Nodo(d, 0, 0, 300);
        Nodo(d, 600, 0, 300);
        Nodo(d, 0, 0, 600);
        Asta(d, 1, 2, 3, true);
        Asta(d, 1, 3, 1, false);
        const TEsito e = Calcola(d, n, true, 0, 0);
        EXPECT_TRUE(e.ok);
        EXPECT_FLOAT_EQ(e.Dy, 149);
        EXPECT_FLOAT_EQ(e.Dx, 1514);
        EXPECT_FLOAT_EQ(e.H, 60);
        EXPECT_EQ(e.cls, 1);
    }
    {
        // No support at all and no building model: no plate.
        TUdf_Dati d;
        tipi(d);
        Nodo(d, 0, 0, 0);
        Nodo(d, 0, 0, 300);
        Asta(d, 1, 2, 1, false);
        EXPECT_FALSE(Calcola(d, 1, true, 0, 0).ok);
    }
}

// The bolted purlin's overlap plate and the support's non-drillable strip
// (riferimenti/zona_non_forabile.py): e = L / 2 / cos(alpha) + 10, the strip
// centred on the support by its shape, half-width from the profile.
TEST(UdfPiastra, FazzolettoEZonaNonForabile)
{
    TUdf_Dati d;
    d.Tipi.resize(2);
    auto& t = d.Tipi[1];
    t.Forma = 'M', t.B = 20, t.Mater = 2;
    const int32_t n = Nodo(d, 0, 0, 300);
    Nodo(d, 500, 0, 300);
    Asta(d, n, 2, 1, true);
    TUdf_Dati_SelezElemento_Asta app{1, 2, 1, {}, false, 0, 0, 0, false};
    TUdf_Dati_SelezElemento_Asta cor{0, 0, 1, {}, false, 0, 270, 0, false};
    const struct {
        const char* caso;
        uint8_t forma, comp;
        float tw, tf, r, alfa, L;
        float e, x0, x1;
        uint8_t n;
    } casi[] = {
        {"profilo a doppio T", 2, 0, 8.6f, 0, 18, 0, 100, 60, 77.7f, 122.3f, 4},
        {"angolare a destra", 1, 0, 0, 10, 12, 60, 100, 110, 183, 217, 4},
        {"composizione 15", 2, 15, 8.6f, 0, 18, 0, 100, 60, 0, 0, 0},
    };
    for (const auto& c : casi) {
        t.Prof.Forma = c.forma, t.NumSezComp = c.comp, t.Prof.tw = c.tw, t.Prof.tf = c.tf, t.Prof.r = c.r;
        d.Uce.Alfa = c.alfa, d.Uce.L = c.L;
        d.Calcola_Fazzoletto_e_ZonaNonForabile(n, cor, app, d.Uce);
        const auto& f = d.Uce.Fazzoletto;
        EXPECT_EQ(f.N, 4) << c.caso;
        EXPECT_NEAR(f.P[1][1], c.e, 1e-3) << c.caso;
        EXPECT_NEAR(f.P[0][1], -c.e, 1e-3) << c.caso;
        EXPECT_FLOAT_EQ(f.P[2][0], 200) << c.caso;
        const auto& z = d.Uce.ZonaNonForabile;
        EXPECT_EQ(z.N, c.n) << c.caso;
        EXPECT_NEAR(z.P[0][0], c.x0, 1e-3) << c.caso;
        EXPECT_NEAR(z.P[2][0], c.x1, 1e-3) << c.caso;
        EXPECT_NEAR(z.P[2][1], c.e, 1e-3) << c.caso;
    }
}

} // namespace udf_piastra
