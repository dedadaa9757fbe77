// The 2D drawing control: its view fitted to an extent, the transforms
// between model and pixels, the zoom, the input functions, the operations
// as they reach the surface, and the surface over a rasteriser. Figures by
// hand in riferimenti/inputgr_vista.py.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/vantor/Inputgr.h"

using namespace vantor;

namespace {

// Records what reaches the surface.
struct TSuperficieProva : ISuperficieInputGr {
    struct Chiamata {
        std::string tipo;
        std::vector<TPointD> punti;
        double misura = 0; // width, radius or text height
        TColor colore = 0, riempimento = 0;
        TStileLinea stile = TStileLinea::Continua;
        TStileRiempimento pennello = TStileRiempimento::Vuoto;
        std::string testo;
    };
    std::vector<Chiamata> c;
    void Linea(const TPointD& a, const TPointD& b, double s, TColor col, TStileLinea st) override
    {
        c.push_back({"linea", {a, b}, s, col, 0, st, TStileRiempimento::Vuoto, {}});
    }
    void Poligono(const std::vector<TPointD>& p, bool chiuso, double s, TColor col, TStileLinea st, TColor r,
                  TStileRiempimento pn) override
    {
        c.push_back({chiuso ? "poligono" : "polilinea", p, s, col, r, st, pn, {}});
    }
    void Cerchio(const TPointD& p, double raggio, double, TColor col, TStileLinea st, TColor r,
                 TStileRiempimento pn) override
    {
        c.push_back({"cerchio", {p}, raggio, col, r, st, pn, {}});
    }
    void Testo(const TPointD& p, const std::string& t, double h, double, TColor col) override
    {
        c.push_back({"testo", {p}, h, col, 0, TStileLinea::Continua, TStileRiempimento::Vuoto, t});
    }
    // 0.5 of the height a character.
    double LarghezzaTesto(const std::string& t, double h) const override { return 0.5 * h * double(t.size()); }
};

// Records the rasteriser's calls.
struct TRasterProva : IRasterizzatore {
    std::vector<std::string> c;
    std::vector<std::array<double, 4>> linee;
    void Inizia(int, int, TColor) override { c.push_back("inizia"); }
    void Penna(TColor, double) override { c.push_back("penna"); }
    void Linea(double x1, double y1, double x2, double y2) override
    {
        c.push_back("linea");
        linee.push_back({x1, y1, x2, y2});
    }
    void Polilinea(const std::vector<TPointD>&, bool chiusa) override { c.push_back(chiusa ? "chiusa" : "aperta"); }
    void Riempi(const std::vector<TPointD>&, TColor) override { c.push_back("riempi"); }
    void Arco(double, double, double, double, double) override { c.push_back("arco"); }
    void Testo(double, double, const std::string&, double, double, TColor) override { c.push_back("testo"); }
    TBitmap Termina() override { return {}; }
};

} // namespace

// The view fitted to an extent, one case a row: the scale and where two
// model points fall.
TEST(InputGr, VistaAdattataAllEstensione)
{
    struct Caso {
        int W, H;
        double m, r, x1, y1, x2, y2;
        double scala;
        TPointD a, pa, b, pb;
    };
    const Caso casi[] = {
        // A soil column's panel: the height governs (780 / 2060).
        {600, 800, 10, 0, -120, -2000, 430, 60, 0.378640777, {0, 0}, {241.310680, 32.718447}, {430, -2000},
         {404.126214, 790.0}},
        // A beam line on the rebar canvas: the width governs (400 / 1060).
        {400, 300, 0, 0.03, 0, 0, 1000, 200, 0.377358491, {0, 0}, {11.320755, 187.735849}, {500, 100}, {200, 150}},
    };
    for (const auto& k : casi) {
        TInputGr g(k.W, k.H);
        g.Margini(k.m, k.r);
        g.CalcolaScala(k.x1, k.y1, k.x2, k.y2);
        EXPECT_NEAR(g.R_Scala(), k.scala, 1e-8);
        for (const auto& [p, v] : {std::pair{k.a, k.pa}, std::pair{k.b, k.pb}}) {
            const auto q = g.ConvDisToVid(p.X, p.Y);
            EXPECT_NEAR(q.X, v.X, 1e-5) << p.X;
            EXPECT_NEAR(q.Y, v.Y, 1e-5) << p.Y;
            // And back.
            const auto d = g.ConvVidToDis(q.X, q.Y);
            EXPECT_NEAR(d.X, p.X, 1e-9);
            EXPECT_NEAR(d.Y, p.Y, 1e-9);
            EXPECT_EQ(g.ConvDisToVidX(p.X), static_cast<int>(std::lround(v.X)));
            EXPECT_EQ(g.ConvDisToVidY(p.Y), static_cast<int>(std::lround(v.Y)));
        }
    }
    // Margins of their own on each side: the plan of a floor over a status
    // line 16 px high, 300 x 216, extent 1300 x 1300: 200 / 1300 px a cm,
    // the middle of the extent on the middle of the area above the line.
    {
        TInputGr p(300, 216);
        p.Margini(0, 0, 0, 16, 0);
        p.CalcolaScala(-150, -150, 1150, 1150);
        EXPECT_NEAR(p.R_Scala(), 0.153846154, 1e-9);
        EXPECT_NEAR(p.ConvDisToVid(500, 500).X, 150, 1e-9);
        EXPECT_NEAR(p.ConvDisToVid(500, 500).Y, 100, 1e-9);
        EXPECT_NEAR(p.ConvDisToVid(-150, -150).Y, 200, 1e-9);
    }
    // A line as extent: its side of no length about its middle, the other
    // governs (180 / 40); a point alone on the middle at the scale there was.
    TInputGr g(200, 100);
    g.Margini(10, 0);
    g.CalcolaScala(-20, 7, 20, 7);
    EXPECT_NEAR(g.R_Scala(), 4.5, 1e-9);
    EXPECT_NEAR(g.ConvDisToVid(0, 7).X, 100, 1e-6);
    EXPECT_NEAR(g.ConvDisToVid(0, 7).Y, 50, 1e-6);
    g.CalcolaScala(5, 7, 5, 7);
    EXPECT_NEAR(g.R_Scala(), 4.5, 1e-9);
    EXPECT_NEAR(g.ConvDisToVid(5, 7).X, 100, 1e-9);
    EXPECT_NEAR(g.ConvDisToVid(5, 7).Y, 50, 1e-9);
}

// The owner's extent: fitted at the first repaint and again after a change
// of size or content; none given leaves the view as it was.
TEST(InputGr, EstensioneDelProprietario)
{
    TInputGr g(400, 300);
    g.Margini(0, 0.03);
    int chiesto = 0;
    bool vuoto = false;
    g.OnIngDis = [&](double& x1, double& y1, double& x2, double& y2) {
        ++chiesto;
        if (vuoto)
            return false;
        x1 = 0, y1 = 0, x2 = 1000, y2 = 200;
        return true;
    };
    TSuperficieProva s;
    g.Ridisegna(s);
    EXPECT_EQ(chiesto, 1);
    EXPECT_NEAR(g.R_Scala(), 0.377358491, 1e-8);
    g.Ridisegna(s);
    EXPECT_EQ(chiesto, 1); // fitted: not asked again
    g.Dimensioni(800, 60);
    g.Ridisegna(s);
    EXPECT_EQ(chiesto, 2);
    EXPECT_NEAR(g.R_Scala(), 0.283018868, 1e-9); // now the height governs: 60 / 212
    vuoto = true;
    g.RicalcolaIngombro();
    g.Ridisegna(s);
    EXPECT_FALSE(g.Adattata());
    EXPECT_NEAR(g.R_Scala(), 0.283018868, 1e-9);
}

// A zoom keeps the model point under the cursor's pixel; a drag moves the
// drawing by the pixels dragged.
TEST(InputGr, ZoomEPanoramica)
{
    TInputGr g(400, 300);
    g.Margini(0, 0.03);
    g.CalcolaScala(0, 0, 1000, 200);
    const auto sotto = g.ConvVidToDis(100, 50);
    g.Zoom(2, 100, 50);
    EXPECT_NEAR(g.R_Scala(), 2 * 0.377358491, 1e-8);
    EXPECT_NEAR(g.ConvDisToVid(sotto.X, sotto.Y).X, 100, 1e-9);
    EXPECT_NEAR(g.ConvDisToVid(sotto.X, sotto.Y).Y, 50, 1e-9);
    EXPECT_NEAR(g.ConvDisToVid(0, 0).X, -77.358491, 1e-5);
    EXPECT_NEAR(g.ConvDisToVid(0, 0).Y, 325.471698, 1e-5);
    g.Zoom(0, 100, 50);
    g.Zoom(-1, 100, 50);
    EXPECT_NEAR(g.R_Scala(), 2 * 0.377358491, 1e-8);
    g.Sposta(10, -20);
    EXPECT_NEAR(g.ConvDisToVid(0, 0).X, -67.358491, 1e-5);
    EXPECT_NEAR(g.ConvDisToVid(0, 0).Y, 305.471698, 1e-5);
}

// The input functions: nothing, the selection (one event a click, at the
// model point) and the input of points (a given count, or until the right
// button); an input's handler may keep the function on or set another.
TEST(InputGr, FunzioniDiInput)
{
    TInputGr g(100, 100);
    g.CalcolaScala(0, 0, 10, 10); // 10 px a unit, origin at (0, 100)
    std::vector<std::pair<TPointD, TPulsanteInputGr>> selez;
    std::vector<std::vector<TPointD>> input;
    g.OnElemSelez = [&](double x, double y, TPulsanteInputGr b) { selez.push_back({{x, y}, b}); };
    bool tieni = false;
    g.OnElemInput = [&](const std::vector<TPointD>& p, bool& esce) {
        input.push_back(p);
        if (tieni)
            esce = false;
    };
    g.Premi(50, 50, TPulsanteInputGr::Sinistro);
    EXPECT_TRUE(selez.empty() && input.empty());

    g.setFunzInput(TFunzioneInput::Selezione);
    g.Premi(20, 30, TPulsanteInputGr::Destro);
    ASSERT_EQ(selez.size(), 1u);
    EXPECT_DOUBLE_EQ(selez[0].first.X, 2);
    EXPECT_DOUBLE_EQ(selez[0].first.Y, 7);
    EXPECT_EQ(selez[0].second, TPulsanteInputGr::Destro);
    EXPECT_EQ(g.FunzInput(), TFunzioneInput::Selezione); // the selection stays on

    g.setFunzInput(TFunzioneInput::InputPunti);
    g.setPuntiInput(2);
    g.Premi(10, 90, TPulsanteInputGr::Sinistro);
    EXPECT_TRUE(input.empty());
    EXPECT_EQ(g.PuntiDati().size(), 1u);
    g.Premi(30, 70, TPulsanteInputGr::Sinistro);
    ASSERT_EQ(input.size(), 1u);
    ASSERT_EQ(input[0].size(), 2u);
    EXPECT_DOUBLE_EQ(input[0][1].X, 3);
    EXPECT_DOUBLE_EQ(input[0][1].Y, 3);
    EXPECT_EQ(g.FunzInput(), TFunzioneInput::Nessuna); // the input ended

    // Open length: the right button ends it; with no point it ends nothing.
    g.setFunzInput(TFunzioneInput::InputPunti);
    g.setPuntiInput(0);
    g.Premi(0, 0, TPulsanteInputGr::Destro);
    EXPECT_EQ(input.size(), 1u);
    for (int k = 0; k < 4; ++k)
        g.Premi(10 * k, 50, TPulsanteInputGr::Sinistro);
    EXPECT_EQ(input.size(), 1u);
    tieni = true;
    g.Premi(0, 0, TPulsanteInputGr::Destro);
    ASSERT_EQ(input.size(), 2u);
    EXPECT_EQ(input[1].size(), 4u); // the right button adds no point
    EXPECT_EQ(g.FunzInput(), TFunzioneInput::InputPunti);

    // A handler that sets another function keeps it.
    g.setPuntiInput(1);
    g.OnElemInput = [&](const std::vector<TPointD>&, bool&) { g.setFunzInput(TFunzioneInput::Selezione); };
    g.Premi(0, 0, TPulsanteInputGr::Sinistro);
    EXPECT_EQ(g.FunzInput(), TFunzioneInput::Selezione);

    // A change of function drops the points given.
    g.setFunzInput(TFunzioneInput::InputPunti);
    g.setPuntiInput(3);
    g.Premi(0, 0, TPulsanteInputGr::Sinistro);
    g.setFunzInput(TFunzioneInput::InputPunti);
    EXPECT_TRUE(g.PuntiDati().empty());
}

// The operations reach the surface in pixels: corners, radius by the scale,
// a text set back by its width for its alignment, nothing outside a repaint.
TEST(InputGr, OperazioniSullaSuperficie)
{
    TInputGr g(100, 100);
    g.CalcolaScala(0, 0, 10, 10);
    TSuperficieProva s;
    g.DisLinea(0, 0, 10, 10, 1, clBlack); // no surface: nothing, no fault
    g.Disegna(s, [](TInputGr& d) {
        d.DisLinea(1, 2, 3, 4, 2, 0x0000FF, TStileLinea::Tratteggiata);
        d.DisRettangolo(1, 1, 4, 3, 1, clBlack, TStileRiempimento::Diagonale, 0x00FF00);
        d.DisCerchio(5, 5, 2, 1, clBlack, 0xFF0000);
        d.DisPolyLinea({{0, 0}, {1, 1}, {2, 0}}, false, 1, clBlack);
        d.DisTestoPixel(5, 5, "abcd", 'R', 10, clBlack);
        d.DisTesto(5, 5, "ab", 'C', 1, 0, clBlack);
    });
    EXPECT_EQ(g.Superficie(), nullptr);
    ASSERT_EQ(s.c.size(), 6u);
    EXPECT_EQ(s.c[0].tipo, "linea");
    EXPECT_DOUBLE_EQ(s.c[0].punti[0].X, 10);
    EXPECT_DOUBLE_EQ(s.c[0].punti[0].Y, 80);
    EXPECT_DOUBLE_EQ(s.c[0].punti[1].Y, 60);
    EXPECT_EQ(s.c[0].stile, TStileLinea::Tratteggiata);
    EXPECT_EQ(s.c[1].tipo, "poligono");
    ASSERT_EQ(s.c[1].punti.size(), 4u);
    EXPECT_DOUBLE_EQ(s.c[1].punti[2].X, 40);
    EXPECT_DOUBLE_EQ(s.c[1].punti[2].Y, 70);
    EXPECT_EQ(s.c[1].pennello, TStileRiempimento::Diagonale);
    EXPECT_EQ(s.c[1].riempimento, TColor{0x00FF00});
    EXPECT_EQ(s.c[2].tipo, "cerchio");
    EXPECT_DOUBLE_EQ(s.c[2].misura, 20); // 2 units at 10 px
    EXPECT_EQ(s.c[3].tipo, "polilinea");
    // "abcd" at 10 px is 20 px wide: right-aligned on x 50 it starts at 30,
    // its top 10 px above the baseline at y 50.
    EXPECT_DOUBLE_EQ(s.c[4].punti[0].X, 30);
    EXPECT_DOUBLE_EQ(s.c[4].punti[0].Y, 40);
    // A model height of 1 is 10 px; "ab" 10 px wide, centred.
    EXPECT_DOUBLE_EQ(s.c[5].misura, 10);
    EXPECT_DOUBLE_EQ(s.c[5].punti[0].X, 45);
}

// The extent of a point array.
TEST(InputGr, Ingombro2D)
{
    double a = -1, b = -1, c = -1, d = -1;
    EXPECT_FALSE(Ingombro2D({}, a, b, c, d));
    EXPECT_EQ(a, -1);
    ASSERT_TRUE(Ingombro2D({{3, -2}, {-1, 5}, {4, 0}}, a, b, c, d));
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -2);
    EXPECT_EQ(c, 4);
    EXPECT_EQ(d, 5);
    EXPECT_EQ(floatS(2.345, 1), "2.3");
    EXPECT_EQ(floatS(12, 2), "12.00");
}

// The restraint symbols: nothing held draws nothing; fixed a ground line with
// its five hatch strokes; hinge and roller a triangle over their ground, the
// roller's ground farther; a held rotation without both displacements adds a
// bar across the apex.
TEST(InputGr, SimboliDeiVincoli)
{
    TInputGr g(100, 100);
    g.CalcolaScala(0, 0, 10, 10);
    auto disegna = [&](bool ux, bool uy, bool rz) {
        TSuperficieProva s;
        g.Disegna(s, [&](TInputGr& d) { IGR_VincoloEsterno2D(d, 5, 5, 10, ux, uy, rz, 0, clBlack, clWhite); });
        return s.c;
    };
    EXPECT_TRUE(disegna(false, false, false).empty());
    const auto inc = disegna(true, true, true);
    ASSERT_EQ(inc.size(), 6u);
    for (const auto& c : inc)
        EXPECT_EQ(c.tipo, "linea");
    EXPECT_DOUBLE_EQ(inc[0].punti[0].Y, 50); // through the point
    EXPECT_DOUBLE_EQ(inc[0].punti[0].X, 40);
    EXPECT_DOUBLE_EQ(inc[0].punti[1].X, 60);
    const auto cerniera = disegna(true, true, false);
    ASSERT_EQ(cerniera.size(), 7u);
    EXPECT_EQ(cerniera[0].tipo, "poligono");
    EXPECT_DOUBLE_EQ(cerniera[0].punti[1].Y, 59); // the triangle 0.9 of the size below
    EXPECT_DOUBLE_EQ(cerniera[1].punti[0].Y, 59);
    const auto carrello = disegna(false, true, false);
    ASSERT_EQ(carrello.size(), 7u);
    EXPECT_DOUBLE_EQ(carrello[1].punti[0].Y, 62); // 1.2 of the size below
    EXPECT_EQ(disegna(false, true, true).size(), 8u);
    // Turned by 90 degrees, the ground line runs along y.
    TSuperficieProva s;
    g.Disegna(s, [&](TInputGr& d) { IGR_VincoloEsterno2D(d, 5, 5, 10, true, true, true, 90, clBlack, clWhite); });
    EXPECT_NEAR(s.c[0].punti[0].X, 50, 1e-9);
    EXPECT_NEAR(s.c[0].punti[0].Y, 60, 1e-9);
    EXPECT_NEAR(s.c[0].punti[1].Y, 40, 1e-9);
}

// An arrow: the shaft to its tip and two head strokes back from it, 25
// degrees either side; the axis icon two arrows of a fixed pixel length with
// their names beyond the tips.
TEST(InputGr, FrecceEIconaAssi)
{
    TInputGr g(100, 100);
    g.CalcolaScala(0, 0, 10, 10);
    TSuperficieProva s;
    g.Disegna(s, [](TInputGr& d) { IGr_Freccia(d, 1, 1, 90, 5, 10, 0x0000FF, "P"); });
    ASSERT_EQ(s.c.size(), 4u);
    EXPECT_NEAR(s.c[0].punti[1].X, 10, 1e-9);
    EXPECT_NEAR(s.c[0].punti[1].Y, 40, 1e-9); // the tip 5 units up
    // The strokes end 10 px back at 25 degrees: 10 sin 25 = 4.226 aside,
    // 10 cos 25 = 9.063 down.
    EXPECT_NEAR(std::abs(s.c[1].punti[1].X - 10), 4.226183, 1e-6);
    EXPECT_NEAR(s.c[1].punti[1].Y - 40, 9.063078, 1e-6);
    EXPECT_NEAR(s.c[1].punti[1].X + s.c[2].punti[1].X, 20, 1e-9);
    EXPECT_EQ(s.c[3].testo, "P");
    TSuperficieProva u;
    g.Zoom(4, 0, 100);
    g.Disegna(u, [](TInputGr& d) { IGr_UCS_LFissa(d, 0, 0, 30, "X", "Y", 0x00FFFF, 0x800000); });
    ASSERT_EQ(u.c.size(), 8u);
    EXPECT_NEAR(u.c[0].punti[1].X - u.c[0].punti[0].X, 30, 1e-9); // 30 px whatever the zoom
    EXPECT_EQ(u.c[3].testo, "X");
    EXPECT_NEAR(u.c[3].punti[0].X - u.c[0].punti[1].X, 4, 1e-9);
    EXPECT_NEAR(u.c[4].punti[0].Y - u.c[4].punti[1].Y, 30, 1e-9);
    EXPECT_EQ(u.c[7].testo, "Y");
    EXPECT_EQ(u.c[7].colore, clBlack);
}

// The surface over a rasteriser: a solid line one pen and one line; a dashed
// one 20 px long dashes of 6 every 10 (two); a filled closed outline a fill
// and its closed polyline; an outline of no width no pen; a diagonal hatch
// of a 40 x 40 square lines 8 px apart across it.
TEST(InputGr, SuperficieSuRasterizzatore)
{
    TRasterProva r;
    TSuperficieRaster s(r, nullptr);
    s.Linea({0, 0}, {20, 0}, 1, clBlack, TStileLinea::Continua);
    EXPECT_EQ(r.c, (std::vector<std::string>{"penna", "linea"}));
    r = {};
    s.Linea({0, 0}, {20, 0}, 1, clBlack, TStileLinea::Tratteggiata);
    ASSERT_EQ(r.linee.size(), 2u);
    EXPECT_DOUBLE_EQ(r.linee[0][2], 6);
    EXPECT_DOUBLE_EQ(r.linee[1][0], 10);
    EXPECT_DOUBLE_EQ(r.linee[1][2], 16);
    r = {};
    s.Poligono({{0, 0}, {10, 0}, {10, 10}}, true, 1, clBlack, TStileLinea::Continua, clWhite,
               TStileRiempimento::Pieno);
    EXPECT_EQ(r.c, (std::vector<std::string>{"riempi", "penna", "chiusa"}));
    r = {};
    s.Poligono({{0, 0}, {10, 0}, {10, 10}}, true, 0, clBlack, TStileLinea::Continua, clWhite,
               TStileRiempimento::Pieno);
    EXPECT_EQ(r.c, (std::vector<std::string>{"riempi"}));
    r = {};
    s.Poligono({{0, 0}, {40, 0}, {40, 40}, {0, 40}}, true, 0, clBlack, TStileLinea::Nessuna, clBlack,
               TStileRiempimento::Orizzontale);
    // Rows at 4, 12, 20, 28, 36: five lines the square's width.
    ASSERT_EQ(r.linee.size(), 5u);
    for (const auto& l : r.linee) {
        EXPECT_NEAR(std::abs(l[2] - l[0]), 40, 1e-9);
        EXPECT_NEAR(l[1], l[3], 1e-9);
    }
    r = {};
    s.Poligono({{0, 0}, {40, 0}, {40, 40}, {0, 40}}, true, 0, clBlack, TStileLinea::Nessuna, clBlack,
               TStileRiempimento::Diagonale);
    // Lines at 45 degrees 8 px apart across a diagonal of 40 √2: seven.
    EXPECT_EQ(r.linee.size(), 7u);
    for (const auto& l : r.linee)
        EXPECT_NEAR(std::abs(l[2] - l[0]), std::abs(l[3] - l[1]), 1e-9);
    // Falling to the right: across the other diagonal, from -28.3 to 28.3
    // in the lines' frame, the rows at -28, -20, ..., 28 (eight); a cross of
    // horizontal and vertical lines five of each.
    r = {};
    s.Poligono({{0, 0}, {40, 0}, {40, 40}, {0, 40}}, true, 0, clBlack, TStileLinea::Nessuna, clBlack,
               TStileRiempimento::DiagonaleInversa);
    ASSERT_EQ(r.linee.size(), 8u);
    for (const auto& l : r.linee)
        EXPECT_NEAR((l[2] - l[0]) * (l[3] - l[1]), (l[2] - l[0]) * (l[2] - l[0]), 1e-9); // dy = dx (y down)
    r = {};
    s.Poligono({{0, 0}, {40, 0}, {40, 40}, {0, 40}}, true, 0, clBlack, TStileLinea::Nessuna, clBlack,
               TStileRiempimento::Croce);
    EXPECT_EQ(r.linee.size(), 10u);
    r = {};
    s.Cerchio({50, 50}, 10, 1, clBlack, TStileLinea::Continua, clWhite, TStileRiempimento::Pieno);
    EXPECT_EQ(r.c, (std::vector<std::string>{"riempi", "penna", "arco"}));
}
