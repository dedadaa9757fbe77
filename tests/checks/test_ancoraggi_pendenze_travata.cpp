// The second anchorage pass at intermediate supports where the slope
// changes: a level span meeting a falling one and its mirror, a ridge
// between inclined spans, the slope-change anchorage of a top bar at a ridge,
// the stub lengthening on an inclined span and the trimming at the outer face
// of the neighbouring column; and, run by the pass, every bar of sloping
// lines anchored inside the concrete. Expected values:
// riferimenti/ancoraggi_pendenze_travata.py.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "checks/bars/UAncoraggiTravata.h"

using namespace checks;
using checkdata::TPuntoFerro;

namespace ancoraggi_pendenze_travata {

namespace {

constexpr double Pi = 3.14159265358979323846;

// Spans of 5000 mm horizontal projection at the given slopes (degrees), the
// top face at support 1 at y = 0; 500 deep, 300 wide, supports 400 (support
// 1 `w1`) every 5000 mm from x = 0, C25/30 and B450C (daN/cm2), cover 30,
// Eurocode rule.
TDatiAncoraggiTravata Linea(const std::vector<double>& gradi, float w1 = 400)
{
    TDatiAncoraggiTravata d;
    const std::size_t n = gradi.size();
    d.nCampate = static_cast<int32_t>(n);
    d.Copriferro = 30;
    d.Regola = 1;
    d.Norma = vantor::TNormativa::Eurocodici; // the Eurocodes' bond: eta1 = 0.7 in poor bond
    d.Larghezze.assign(n + 1, 400);
    d.Larghezze[1] = w1;
    double e = -5000 * std::tan(gradi[0] * Pi / 180);
    for (std::size_t k = 0; k < n; ++k) {
        const double a = gradi[k] * Pi / 180;
        d.Dati.CoordAssePil.push_back(5000.0f * k);
        d.Dati.EstradossoTrave.push_back(static_cast<float>(e));
        e += 5000 * std::tan(a);
        d.Dati.InclInizCamp.push_back(static_cast<float>(a));
        d.Dati.InclCampate.push_back(gradi[k] != 0);
        d.Dati.AltezzaSez.push_back(500);
        d.Dati.BaseSez.push_back(300);
        d.Dati.Ala.push_back(0);
        d.fyk.push_back(4500);
        d.fck.push_back(250);
        d.fctk.push_back(0);
        d.GammaC.push_back(1.5f);
        d.GammaS.push_back(1.15f);
        d.LunghezzeAppoggio.push_back(500);
        d.Sezioni.Forme.push_back(u'R');
        d.Sezioni.Dimensioni.push_back({300, 500, 30});
    }
    d.Dati.CoordAssePil.push_back(5000.0f * n);
    d.Dati.EstradossoTrave.push_back(static_cast<float>(e));
    d.Dati.InclFinCamp = d.Dati.InclInizCamp;
    d.Estremi.assign(n, false);
    return d;
}

// The y of a bar line `prof` below the top face (across the member) of span
// k at x.
float Y(const TDatiAncoraggiTravata& d, std::size_t k, float x, float prof)
{
    const double a = d.Dati.InclInizCamp[k];
    return static_cast<float>(d.Dati.EstradossoTrave[k] + (x - d.Dati.CoordAssePil[k]) * std::tan(a) -
                              prof / std::cos(a));
}

void AttesoPunti(const std::vector<TPuntoFerro>& p, const std::vector<TPuntoFerro>& atteso, float tol = 0.05f)
{
    ASSERT_EQ(p.size(), atteso.size());
    for (std::size_t k = 0; k < p.size(); ++k) {
        EXPECT_NEAR(p[k].x, atteso[k].x, tol) << "punto " << k;
        EXPECT_NEAR(p[k].y, atteso[k].y, tol) << "punto " << k;
    }
}

float Sviluppo(const std::vector<TPuntoFerro>& p, std::size_t da, std::size_t a)
{
    float l = 0;
    for (std::size_t k = da; k < a; ++k)
        l += std::hypot(p[k + 1].x - p[k].x, p[k + 1].y - p[k].y);
    return l;
}

constexpr float La = 830.24f;       // Ø16 top bar, poor bond, end in the column
constexpr float LaDritto = 783.54f; // the same, a straight free end
constexpr float LaInf = 840.0f;     // Ø16 bottom bar run on through the column

} // namespace

// Bars stopping on the axis of support 1, through the intermediate step: a
// level span 0 meeting span 1 falling 15 degrees turns its top bar at the
// kink (x 4996.05) onto the falling top-bar line down to the anchorage line
// (developed past the axis La / cos 15 >= La), its bottom bar runs straight
// on (840, the floor of a bar through the column); the mirror line (span 0
// rising, span 1 level) gives the mirror image within 1 mm; at a ridge (15
// and -15) the top bar follows the other span's top-bar line, and a
// right-hand top stub of span 0 is carried over the ridge with its free end
// one La further along its own line.
TEST(AncoraggiPendenzeTravata, AppoggioIntermedio)
{
    using namespace checkdata;
    struct TCaso {
        double g0, g1;
        uint8_t tipo;
        std::vector<TPuntoFerro> barra, atteso;
    };
    const float E0 = -1339.75f, ct = 31.06f;
    const TCaso casi[] = {
        {0, -15, TF_DirittoSup, {{0, -30}, {5000, -30}}, {{0, -30}, {4996.05f, -30}, {5830.24f, -253.52f}}},
        {0, -15, TF_DirittoInf, {{0, -470}, {5000, -470}}, {{0, -470}, {5000, -470}, {5840, -470}}},
        {15, 0, TF_DirittoSup, {{5000, -30}, {10000, -30}}, {{4169.76f, -253.52f}, {5003.95f, -30}, {10000, -30}}},
        {15, -15, TF_DirittoSup, {{0, E0 - ct}, {5000, -ct}}, {{0, E0 - ct}, {5000, -ct}, {5830.24f, -253.52f}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.g0 << "/" << c.g1 << " tipo " << int(c.tipo));
        const auto d = Linea({c.g0, c.g1});
        TFerriOtt f;
        f.Aggiungi(2, 16, c.barra, c.tipo);
        f.Coordinate[0][0].y = Y(d, c.barra[0].x < 5000 ? 0 : 1, c.barra[0].x, c.tipo == TF_DirittoInf ? 470 : 30);
        f.Coordinate[0][1].y = Y(d, c.barra[1].x > 5000 ? 1 : 0, c.barra[1].x, c.tipo == TF_DirittoInf ? 470 : 30);
        AncoraFerriAppoggioIntermedio(0, 1, d, f);
        AttesoPunti(f.Coordinate[0], c.atteso);
        if (c.tipo == TF_DirittoInf) {
            EXPECT_NEAR(f.Coordinate[0].back().x - 5000, LaInf, 0.05f);
        }
        if (c.tipo == TF_DirittoSup && c.g0 == 0) {
            EXPECT_GE(Sviluppo(f.Coordinate[0], 1, 2) - (5000 - 4996.05f), La);
        }
    }
    // Level to falling against its mirror, point by point about the axis.
    TFerriOtt a, b;
    a.Aggiungi(2, 16, {{0, -30}, {5000, -30}}, TF_DirittoSup);
    b.Aggiungi(2, 16, {{5000, -30}, {10000, -30}}, TF_DirittoSup);
    AncoraFerriAppoggioIntermedio(0, 1, Linea({0, -15}), a);
    AncoraFerriAppoggioIntermedio(0, 1, Linea({15, 0}), b);
    ASSERT_EQ(a.Coordinate[0].size(), b.Coordinate[0].size());
    for (std::size_t k = 0; k < a.Coordinate[0].size(); ++k) {
        const auto& p = a.Coordinate[0][k];
        const auto& q = b.Coordinate[0][b.Coordinate[0].size() - 1 - k];
        EXPECT_NEAR(10000 - p.x, q.x, 1.0f);
        EXPECT_NEAR(p.y, q.y, 1.0f);
    }
    // The stub over the ridge: free end from x 3500 to 2716.46 (a straight
    // free end, 783.54), its end anchorage the lengthening, 811 along the bar.
    const auto d = Linea({15, -15});
    TFerriOtt s;
    s.Aggiungi(2, 16, {{5000, Y(d, 0, 5000, 30)}, {3500, Y(d, 0, 3500, 30)}}, TF_MonconeSupDx);
    AncoraFerriAppoggioIntermedio(0, 1, d, s);
    AttesoPunti(s.Coordinate[0], {{5830.24f, -253.52f}, {5000, -ct}, {2716.46f, -642.93f}});
    EXPECT_NEAR(s.AncoraggioFinale[0], 811, 0.5f);
}

// The slope-change anchorage of a top bar of span 1 starting on the ridge:
// turned onto span 0's top-bar line to x = 5000 - La inside a 2000 mm
// column (developed past the axis >= La); in a 400 mm column along that line
// to the face less the cover (x 4830) and down the face to span 0's
// bottom-bar line.
TEST(AncoraggiPendenzeTravata, CambioPendenzaColmo)
{
    using namespace checkdata;
    for (const float w : {2000.0f, 400.0f}) {
        SCOPED_TRACE(w);
        const auto d = Linea({15, -15}, w);
        TFerriOtt f;
        const TPuntoFerro fine{10000, Y(d, 1, 10000, 30)};
        f.Aggiungi(2, 16, {{5000, Y(d, 1, 5000, 30)}, fine}, TF_DirittoSup);
        AncoraFerriCambioPendenza(0, 1, d, f);
        if (w > 1000) {
            AttesoPunti(f.Coordinate[0], {{4169.76f, -253.52f}, {5000, -31.06f}, fine});
            EXPECT_GE(Sviluppo(f.Coordinate[0], 0, 1), La);
        } else
            AttesoPunti(f.Coordinate[0], {{4830, -532.13f}, {4830, -76.61f}, {5000, -31.06f}, fine});
    }
    // Equal slopes: nothing.
    const auto d = Linea({15, 15});
    TFerriOtt f;
    f.Aggiungi(2, 16, {{5000, Y(d, 1, 5000, 30)}, {10000, Y(d, 1, 10000, 30)}}, TF_DirittoSup);
    const auto prima = f.Coordinate;
    AncoraFerriCambioPendenza(0, 1, d, f);
    EXPECT_EQ(f.Coordinate, prima);
}

// A left-hand top stub of span 1 falling 15 degrees: its free end carried a
// straight anchorage further along the given line (x 6500 to 7283.54); on a span not flagged
// inclined it stays. The trimming at the outer face of column 0 (x -170,
// face less the cover): three points beyond lose two and the third is pulled
// onto the face; one point beyond is only pulled back; a side other than 'D'
// or 'S' leaves the bar.
TEST(AncoraggiPendenzeTravata, MonconiETaglio)
{
    using namespace checkdata;
    for (const bool inclinata : {true, false}) {
        auto d = Linea({0, -15});
        d.Dati.InclCampate = {false, inclinata};
        const TPunti linea = {{5000, Y(d, 1, 5000, 30)}, {9000, Y(d, 1, 9000, 30)}};
        TFerriOtt f;
        f.Aggiungi(2, 16, {linea[0], {6500, Y(d, 1, 6500, 30)}}, TF_MonconeSupSx);
        AllungaMonconiCampataInclinata(0, 1, d, linea, f);
        if (inclinata) {
            AttesoPunti(f.Coordinate[0], {linea[0], {7283.54f, -642.93f}});
            EXPECT_NEAR(f.Coordinate[0][1].x - 6500, LaDritto, 0.05f);
        }
        else {
            AttesoPunti(f.Coordinate[0], {linea[0], {6500, Y(d, 1, 6500, 30)}});
        }
    }
    struct TCaso {
        uint8_t modo;
        char lato;
        std::vector<TPuntoFerro> barra, atteso;
    };
    const TCaso casi[] = {
        {1, 'L', {{-400, -30}, {-300, -30}, {-200, -30}, {2000, -30}, {5000, -30}},
         {{-170, -30}, {2000, -30}, {5000, -30}}},
        {1, 'L', {{-300, -30}, {5000, -30}}, {{-170, -30}, {5000, -30}}},
        {0, 'S', {{-300, -30}, {5000, -30}}, {{-170, -30}, {5000, -30}}},
        {0, 'X', {{-300, -30}, {5000, -30}}, {{-300, -30}, {5000, -30}}},
    };
    const auto d = Linea({0, 0});
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << int(c.modo) << c.lato << c.barra.size());
        TFerriOtt f;
        f.Aggiungi(2, 16, c.barra, TF_DirittoSup);
        TagliaFerroFiliPilastriAdiacenti(0, 1, true, c.modo, c.lato, 30, d.Larghezze, d.Dati.CoordAssePil, f);
        AttesoPunti(f.Coordinate[0], c.atteso);
    }
}

namespace {

// Inside the concrete of the line: a span's member (between the support
// axes, from its top face down by the depth across it) or a column (its
// width about the axis, from the top face at the support down).
bool NelCalcestruzzo(const TDatiAncoraggiTravata& d, const TPuntoFerro& p)
{
    const auto& D = d.Dati;
    const std::size_t n = static_cast<std::size_t>(d.nCampate);
    for (std::size_t k = 0; k < n; ++k) {
        if (p.x < D.CoordAssePil[k] - 1 || p.x > D.CoordAssePil[k + 1] + 1)
            continue;
        const float top = Y(d, k, p.x, 0), fondo = Y(d, k, p.x, D.AltezzaSez[k]);
        if (p.y <= top + 1 && p.y >= fondo - 1)
            return true;
    }
    for (std::size_t j = 0; j <= n; ++j)
        if (std::fabs(p.x - D.CoordAssePil[j]) <= d.Larghezze[j] / 2 + 1 && p.y <= D.EstradossoTrave[j] + 1)
            return true;
    return false;
}

} // namespace

// Sloping lines whose bars stop on the support axes (top and bottom of each
// span, a pair of top stubs at every intermediate support), run by the pass: no bar end left
// on an axis, every point inside the concrete, never less steel.
TEST(AncoraggiPendenzeTravata, PassaggioLineeInclinate)
{
    using namespace checkdata;
    const std::vector<std::vector<double>> casi = {{0, -15, 0}, {0, 15, 0},   {0, 15, -15, 0}, {0, -15, 15, 0},
                                                   {0, 10, 20, 0}, {0, 15, 15, 0}, {0, 0, 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c[1] << "/" << c[2]);
        const auto d = Linea(c);
        TFerriOtt f;
        for (std::size_t k = 0; k < c.size(); ++k) {
            const float x0 = d.Dati.CoordAssePil[k], x1 = d.Dati.CoordAssePil[k + 1];
            f.Aggiungi(2, 16, {{x0, Y(d, k, x0, 30)}, {x1, Y(d, k, x1, 30)}}, TF_DirittoSup);
            f.Aggiungi(3, 16, {{x0, Y(d, k, x0, 470)}, {x1, Y(d, k, x1, 470)}}, TF_DirittoInf);
        }
        for (std::size_t j = 1; j < c.size(); ++j) {
            const float x = d.Dati.CoordAssePil[j];
            f.Aggiungi(1, 16, {{x, Y(d, j, x, 30)}, {x + 1500, Y(d, j, x + 1500, 30)}}, TF_MonconeSupSx);
            f.Aggiungi(1, 16, {{x, Y(d, j - 1, x, 30)}, {x - 1500, Y(d, j - 1, x - 1500, 30)}}, TF_MonconeSupDx);
        }
        auto acciaio = [](const TFerriOtt& g) {
            double a = 0;
            for (std::size_t k = 0; k < g.Conta(); ++k) {
                float l = 0;
                LunghezzaPolilinea(g.Coordinate[k], l);
                a += g.nFerriPos[k] * double(l);
            }
            return a;
        };
        const double prima = acciaio(f);
        const auto esito = ElaboraAncoraggiFerriTravata(d, f);
        EXPECT_EQ(esito.FerriNonAncorati, 0) << (esito.Avvisi.empty() ? "" : esito.Avvisi[0]);
        EXPECT_GE(acciaio(f), prima);
        for (std::size_t k = 0; k < f.Conta(); ++k)
            for (const auto& p : f.Coordinate[k])
                EXPECT_TRUE(NelCalcestruzzo(d, p)) << "ferro " << k << " (" << p.x << ", " << p.y << ")";
    }
}

} // namespace ancoraggi_pendenze_travata
