// Small steps of the beam-line bar layout: polylines cleaned of aligned
// points, web side bars carried through the columns, the extremes and
// diameters of a section's bars, and the stubs of an inclined span joined
// over its kinks. Figures by hand (tests/checks/riferimenti/ferri_travata.py
// prints the inclined ones).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "checks/bars/UFerriTravata_Campata.h"

using namespace checks;
using checkdata::TPuntoFerro;

namespace {

TFerriOtt VociPassi(const std::vector<std::tuple<int32_t, uint8_t, TPunti>>& voci, uint8_t fi = 16)
{
    TFerriOtt f;
    for (const auto& [n, tipo, punti] : voci)
        f.Aggiungi(n, fi, punti, tipo);
    return f;
}

void PuntiUguali(const TPunti& a, const TPunti& b, float tol = 0.01f)
{
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
        EXPECT_NEAR(a[k].x, b[k].x, tol) << "point " << k;
        EXPECT_NEAR(a[k].y, b[k].y, tol) << "point " << k;
    }
}

} // namespace

// One point per bend: collinear interior points go, a straight bar keeps
// its first, second and last point, short bars are left alone, a segment
// doubling back on its line counts as the same direction.
TEST(EliminaPuntiAllineatiFerri, UnPuntoPerPiega)
{
    struct Caso {
        TPunti dentro, fuori;
    };
    const Caso casi[] = {
        {{{0, 0}, {1000, 0}, {2000, 0}, {3000, 0}, {4000, 0}}, {{0, 0}, {1000, 0}, {4000, 0}}},
        {{{0, 0}, {1000, 0}, {2000, 0}}, {{0, 0}, {1000, 0}, {2000, 0}}},
        {{{0, 0}, {100, 0}, {200, 0}, {200, -50}, {200, -100}, {300, -100}, {400, -100}},
         {{0, 0}, {200, 0}, {200, -100}, {400, -100}}},
        {{{0, 0}, {100, 0}, {50, 0}, {50, 100}}, {{0, 0}, {50, 0}, {50, 100}}},
        // x within 1 mm counts as vertical, even a zero-length segment.
        {{{0, 0}, {0, 0}, {0.5f, -300}, {400, -300}}, {{0, 0}, {0.5f, -300}, {400, -300}}},
    };
    for (const auto& c : casi) {
        TFerriOtt f = VociPassi({{2, checkdata::TF_DirittoSup, c.dentro}});
        f.AncoraggioIniziale[0] = 123;
        EliminaPuntiAllineatiFerri(f);
        PuntiUguali(f.Coordinate[0], c.fuori);
        EXPECT_EQ(f.nFerriPos[0], 2);
        EXPECT_EQ(f.AncoraggioIniziale[0], 123.0f);
    }
}

// Web side bars of the middle span of a three-span line (columns 400 wide,
// cover 30) reach 170 past each support axis, along their own slope; an
// end on an axis that runs away from the span, and bars of other kinds,
// stay where they are.
TEST(TagliaFerriDiParetePilastri, AttraversoIlPilastroMenoIlCopriferro)
{
    TDatiFusioneFerri D;
    D.CoordAssePil = {0, 5000, 10000, 15000};
    D.EstradossoTrave = {0, 0, 0, 0};
    using namespace checkdata;
    TFerriOtt f = VociPassi({{2, TF_FerroDiPareteAnima_Inf, {{5000, -200}, {10000, -200}}},
                             {2, TF_FerroDiPareteAnima_Sup, {{5000, 0}, {7500, 250}, {10000, 500}}},
                             {2, TF_FerroDiPareteAnima_Inf, {{5000, -300}, {2000, -300}}},
                             {2, TF_DirittoSup, {{5000, -40}, {10000, -40}}}});
    TagliaFerriDiParetePilastri(3, D, {400, 400, 400, 400}, f, 30);
    PuntiUguali(f.Coordinate[0], {{4830, -200}, {10170, -200}});
    PuntiUguali(f.Coordinate[1], {{4830, -17}, {7500, 250}, {10000 + 170, 517}});
    PuntiUguali(f.Coordinate[2], {{5000, -300}, {2000, -300}});
    PuntiUguali(f.Coordinate[3], {{5000, -40}, {10000, -40}});
    EXPECT_EQ(f.AncoraggioIniziale[0], 0.0f);
}

TEST(ClassificaFerriSezione, EstremiEDiametriDistinti)
{
    float x0 = 1, x1 = 1, y0 = 1, y1 = 1;
    CoordMinMaxFerri({{3, 47}, {27, 47}, {3, 3}, {15, 3}, {27, 25}}, x0, x1, y0, y1);
    EXPECT_EQ(x0, 3.0f);
    EXPECT_EQ(x1, 27.0f);
    EXPECT_EQ(y0, 3.0f);
    EXPECT_EQ(y1, 47.0f);
    CoordMinMaxFerri({}, x0, x1, y0, y1);
    EXPECT_EQ(x0 + x1 + y0 + y1, 0.0f);
    std::vector<float> diversi;
    float dmin = 0, dmax = 0;
    DeterminaDiametriDiversi({16, 20, 16.05f, 12, 20}, diversi, dmin, dmax);
    EXPECT_EQ(diversi, (std::vector<float>{12, 16, 20}));
    EXPECT_EQ(dmin, 12.0f);
    EXPECT_EQ(dmax, 20.0f);
    DeterminaDiametriDiversi({}, diversi, dmin, dmax);
    EXPECT_TRUE(diversi.empty());
    EXPECT_EQ(dmax, 0.0f);
}

// Stubs at the kink of a span that runs flat for 3 m and then at 30
// degrees (valley) or -30 degrees (ridge); anchorage 640 mm.
// Bottom stubs at the valley become one bar carried on by 640 at each end
// (along its slope at the end: 739 mm of bar) where the bar with two
// anchorages is shorter than the stock length; a stock length equal to it
// joins nothing, nor do stubs of different counts.
TEST(UnisciMonconiGinocchiaInclinata, MonconiAlGinocchioDiventanoUnaBarra)
{
    using namespace checkdata;
    const float la = 640;
    const double t30 = std::tan(std::numbers::pi / 6);
    const TPunti asse = {{0, 0}, {3000, 0}, {4732.051f, 1000}};
    const float ySx = static_cast<float>(-460 + 800 * t30);
    auto valle = [&](int32_t nDx, int32_t nSx) {
        return VociPassi({{nDx, TF_MonconeInfDx, {{3000, -460}, {2000, -460}}},
                          {nSx, TF_MonconeInfSx, {{3000, -460}, {3800, ySx}}}});
    };
    TFerriOtt f = valle(2, 2);
    float l1 = 0, l2 = 0;
    LunghezzaPolilinea(f.Coordinate[0], l1);
    LunghezzaPolilinea(f.Coordinate[1], l2);
    const float limite = 2 * la + l1 + l2; // 3203.76
    EXPECT_NEAR(limite, 3203.760f, 0.01f);
    UnisciMonconiGinocchiaInclinata(2, limite, la, asse, f);
    EXPECT_EQ(f.Conta(), 2u);
    f = valle(2, 3);
    UnisciMonconiGinocchiaInclinata(2, limite + 1, la, asse, f);
    EXPECT_EQ(f.Conta(), 2u);
    f = valle(2, 2);
    UnisciMonconiGinocchiaInclinata(2, limite + 1, la, asse, f);
    ASSERT_EQ(f.Conta(), 1u);
    EXPECT_EQ(f.TipoFerro[0], TF_MonconeInfDx);
    EXPECT_EQ(f.nFerriPos[0], 2);
    PuntiUguali(f.Coordinate[0], {{1360, -460}, {3000, -460}, {4440, static_cast<float>(-460 + 1440 * t30)}});
    EXPECT_FLOAT_EQ(f.AncoraggioIniziale[0], 640.0f);
    EXPECT_FLOAT_EQ(f.AncoraggioFinale[0], 739.0f);

    // Top stubs starting at one point: joined over the ridge, not in the valley.
    auto cresta = [&](double segno) {
        return VociPassi({{2, TF_MonconeSupDx, {{3000, -40}, {2000, -40}}},
                          {2, TF_MonconeSupSx, {{3000, -40}, {3800, static_cast<float>(-40 + segno * 800 * t30)}}}});
    };
    f = cresta(-1);
    UnisciMonconiGinocchiaInclinata(2, 12000, la, asse, f);
    ASSERT_EQ(f.Conta(), 1u);
    EXPECT_EQ(f.Coordinate[0].size(), 3u);
    EXPECT_NEAR(f.Coordinate[0].front().x, 1360.0f, 0.01f);
    f = cresta(+1);
    UnisciMonconiGinocchiaInclinata(2, 12000, la, asse, f);
    EXPECT_EQ(f.Conta(), 2u);

    // A top end stub of 3 bars listed right before a start stub of 2 with
    // its second point on the other's first: 2 bars run over the ridge, the
    // third stays a stub (no bar lost on either side).
    f = VociPassi({{3, TF_MonconeSupDx, {{2000, -40}, {3000, -40}}},
                   {2, TF_MonconeSupSx, {{3000, -40}, {3800, static_cast<float>(-40 - 800 * t30)}}}});
    UnisciMonconiGinocchiaInclinata(2, 12000, la, asse, f);
    ASSERT_EQ(f.Conta(), 2u);
    EXPECT_EQ(f.nFerriPos[0], 2);
    EXPECT_EQ(f.Coordinate[0].size(), 3u);
    EXPECT_EQ(f.TipoFerro[1], TF_MonconeSupDx);
    EXPECT_EQ(f.nFerriPos[1], 1);
    PuntiUguali(f.Coordinate[1], {{2000, -40}, {3000, -40}});
    // One member: nothing to join.
    f = valle(2, 2);
    UnisciMonconiGinocchiaInclinata(1, 12000, la, asse, f);
    EXPECT_EQ(f.Conta(), 2u);
}

// Web side bars of a tee line: the rows are spread over the web below the
// flange (flange 200 of a 700 deep tee, 2 bars: one row at 200 + 500 / 2 =
// 450), run on as one bar over the support between the two tee spans and
// end at the far faces of the end columns less the cover; a double tee of
// flanges 150 and 150, 900 deep, with 4 bars has rows at 150 + 200 and
// 150 + 400; a span whose flanges leave no web gets none.
TEST(GeneraFerriDiPareteTravata, FileNellAnimaTraLeAli)
{
    auto campata = [](float xi, float xf, float h, float alaSup, float alaInf, int n) {
        TCampataLinea c;
        c.Xi = xi, c.Xf = xf;
        c.Altezza = h;
        c.AlaSup = alaSup, c.AlaInf = alaInf;
        c.Mat = {4500, 1.15f, 17.9f, 1.5f, vantor::TNormativa::Eurocodici};
        c.DiamSup = c.DiamInf = 12;
        c.ZonaCritica = h;
        c.Sezioni = {{xi, n / 2, n - n / 2}, {xf, 0, 0}};
        return c;
    };
    TLineaFerri l;
    l.Campate = {campata(0, 4000, 700, 200, 0, 2), campata(4000, 9000, 700, 200, 0, 2)};
    l.Appoggi = {400, 400, 400};
    l.Copriferro = 30;
    TFerriOtt f;
    GeneraFerriDiPareteTravata(l, f);
    ASSERT_EQ(f.Conta(), 1u);
    PuntiUguali(f.Coordinate[0], {{-170, -450}, {9170, -450}});
    EXPECT_EQ(f.nFerriPos[0], 2);

    l.Campate = {campata(0, 5000, 900, 150, 150, 4)};
    l.Appoggi = {400, 400};
    TFerriOtt g;
    GeneraFerriDiPareteTravata(l, g);
    ASSERT_EQ(g.Conta(), 2u);
    EXPECT_FLOAT_EQ(g.Coordinate[0][0].y, -350.0f);
    EXPECT_FLOAT_EQ(g.Coordinate[1][0].y, -550.0f);

    l.Campate = {campata(0, 5000, 300, 150, 150, 4)};
    TFerriOtt v;
    GeneraFerriDiPareteTravata(l, v);
    EXPECT_EQ(v.Conta(), 0u);
}

// Two spans in line (top bar line at -40, support at x = 5000), anchorage
// 40 x 16 = 640: the straight bars cut at the support overlap across it by
// 640 on each side; the stubs start 640 beyond the axis and their far ends
// grow by 640, recorded as their anchorages; a bent-up bar is not touched.
TEST(CalcolaAncoraggiFerriTravata, InLineaSovrappostiDiUnAncoraggio)
{
    using namespace checkdata;
    const TPunti sup{{0, -40}, {5000, -40}, {10000, -40}}, inf{{0, -460}, {5000, -460}, {10000, -460}};
    const TPunti assi{{0, 0}, {5000, 0}, {10000, 0}};
    TFerriOtt f = VociPassi({{2, TF_DirittoSup, {{0, -40}, {5000, -40}}},
                             {2, TF_DirittoSup, {{5000, -40}, {10000, -40}}},
                             {3, TF_MonconeSupDx, {{5000, -40}, {4000, -40}}},
                             {3, TF_MonconeSupSx, {{5000, -40}, {6000, -40}}},
                             {2, TF_DirittoInf, {{0, -460}, {5000, -460}}},
                             {1, TF_Sagomato, {{5000, -40}, {6000, -460}}}});
    const TVettS v{0, 0};
    CalcolaAncoraggiFerriTravata(2, 40, 0, 0, 0, v, v, v, {1.5f, 1.5f}, {1.15f, 1.15f}, v, sup, inf, assi, f);
    PuntiUguali(f.Coordinate[0], {{0, -40}, {5640, -40}});
    PuntiUguali(f.Coordinate[1], {{4360, -40}, {10000, -40}});
    PuntiUguali(f.Coordinate[2], {{5640, -40}, {3360, -40}});
    EXPECT_FLOAT_EQ(f.AncoraggioFinale[2], 640.0f);
    PuntiUguali(f.Coordinate[3], {{4360, -40}, {6640, -40}});
    EXPECT_FLOAT_EQ(f.AncoraggioFinale[3], 640.0f);
    PuntiUguali(f.Coordinate[4], {{0, -460}, {5640, -460}});
    PuntiUguali(f.Coordinate[5], {{5000, -40}, {6000, -460}});
    // One span: no inner support.
    TFerriOtt g = VociPassi({{2, TF_DirittoSup, {{0, -40}, {5000, -40}}}});
    CalcolaAncoraggiFerriTravata(1, 40, 0, 0, 0, v, v, v, v, v, v, sup, inf, assi, g);
    PuntiUguali(g.Coordinate[0], {{0, -40}, {5000, -40}});
}

// Joints at mid-span: three 5 m spans asking for 2 top bars everywhere
// give a bar longer than a stock bar of 11.4 m; with the joints of the top
// face asked at mid-span the lap (1.5 anchorage lengths) is centred on the
// middle of the second span, the farthest the first piece reaches;
// otherwise it ends as far as the first piece goes, moved back out of the
// third support and its critical zones (at 9300).
TEST(GeneraFamigliaFerriTravata, GiunzioniInMezzeria)
{
    auto linea = [](bool mezzeria) {
        TLineaFerri l;
        for (int v = 0; v < 3; ++v) {
            TCampataLinea c;
            c.Xi = 5000.0f * v, c.Xf = c.Xi + 5000;
            c.Altezza = 500;
            c.Mat = {4500, 1.15f, 17.9f, 1.5f, vantor::TNormativa::Eurocodici};
            c.DiamSup = c.DiamInf = 16;
            c.ZonaCritica = 500;
            for (int j = 0; j <= 8; ++j)
                c.Sezioni.push_back({c.Xi + 625.0f * j, 2, 0});
            l.Campate.push_back(c);
        }
        l.Appoggi = {400, 400, 400, 400};
        l.Copriferro = 30;
        l.LunghezzaMax = 11400;
        l.FondiSup = mezzeria;
        return l;
    };
    for (bool mezzeria : {true, false}) {
        const TLineaFerri l = linea(mezzeria);
        TFerriOtt f;
        GeneraFamigliaFerriTravata(l, TModoFamiglia::Continua, checkdata::TF_DirittoSup, checkdata::TF_DirittoInf,
                                   false, f);
        // One bar a count level, each in two pieces.
        ASSERT_EQ(f.Conta(), 4u) << (mezzeria ? "mid-span" : "as far as it goes");
        float fine = -1e9f, inizio = 1e9f;
        for (const auto& q : f.Coordinate[0])
            fine = std::max(fine, q.x);
        for (const auto& q : f.Coordinate[1])
            inizio = std::min(inizio, q.x);
        EXPECT_NEAR(fine - inizio, 1249.176f, 0.5f); // 1.5 lbd, poor bond (riferimenti/ferri_travata.py)
        if (mezzeria) {
            EXPECT_NEAR((fine + inizio) / 2, 7500.0f, 0.5f);
        } else // 11400 from -170 reaches 11230, moved back out of 10000 - 200 - 500
            EXPECT_NEAR(fine, 9300.0f, 0.5f);
    }
}

// Upper flange bars of an inclined tee span (3000 flat, then 2000 rising at
// 30 degrees; flange 150, cover 40, 12 mm bars, anchorage 40 x 12 = 480):
// one piece a segment, 110 below the top; at the kink each piece bends with
// the flange's underside line (the outer side of the bend) and runs on by
// the anchorage (riferimenti/ferri_travata.py).
TEST(GeneraFerriAlaTravata, AlaDiCampataInclinataPerSegmenti)
{
    const double t30 = std::tan(std::numbers::pi / 6);
    TDatiFerriAla a;
    a.nCampate = 1;
    a.Copriferro = 40;
    a.Diametri = {12};
    a.NumSup = {4};
    a.NumInf = {0};
    a.RotazioniSezioni = {0};
    a.InclSegmenti = {{0.0f, static_cast<float>(std::numbers::pi / 6)}};
    a.LungSegmenti = {{3000.0f, 2000.0f}};
    TDatiAllineati d;
    d.nCampate = 1;
    d.MultiploDiametro = 40;
    d.LunghezzaMassima = 12000;
    d.fyk = {4500}, d.fck = {250}, d.fctk = {17.95f}, d.GammaC = {1.5f}, d.GammaS = {1.15f}, d.LunghezzaBase = {0};
    d.Sezioni.Forme = {u'T'};
    d.Sezioni.Dimensioni = {{300, 300, 300, 150, 450, 40}};
    d.Sezioni.Materiali = {u'C'};
    d.Assi = {{{0, 0}, {4732.051f, 1000}}};
    d.DatiFusione.CoordAssePil = {0, 4732.051f};
    d.DatiFusione.EstradossoTrave = {0, 1000};
    d.DatiFusione.AltezzaSez = {600};
    d.DatiFusione.Ala = {150};
    TFerriOtt f;
    std::string errore;
    ASSERT_TRUE(GeneraFerriAlaTravata(a, d, f, errore)) << errore;
    ASSERT_EQ(f.Conta(), 2u);
    const float xk = static_cast<float>(3000 + 110 * std::tan(std::numbers::pi / 12)); // 3029.474
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(f.TipoFerro[k], checkdata::TF_DirittoAlaSup);
        EXPECT_EQ(f.nFerriPos[k], 4);
        EXPECT_EQ(f.fi[k], 12);
    }
    PuntiUguali(f.Coordinate[0], {{0, -110}, {xk, -110}, {3480, static_cast<float>(-110 / std::cos(std::numbers::pi / 6) + 480 * t30)}});
    EXPECT_FLOAT_EQ(f.AncoraggioFinale[0], 546.0f);
    PuntiUguali(f.Coordinate[1], {{2520, -110}, {xk, -110}, {4732.051f, 872.983f}});
    EXPECT_FLOAT_EQ(f.AncoraggioIniziale[1], 480.0f);
}
