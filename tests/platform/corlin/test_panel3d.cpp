// The 3D panel's solid member: the corners of its box worked out by hand
// from the member's local axes (x along it, z in the vertical plane through
// it, y = z × x; a vertical member takes global y for z), turned by the
// section's rotation; and the pick buffer finds a member's code over its
// faces and nothing beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

#include "platform/corlin/Panel3d.h"

using namespace corlin;

namespace {

std::set<std::array<long, 3>> Vertici(const TScenaPanel3D& s)
{
    std::set<std::array<long, 3>> r;
    for (const auto& o : s.Oggetti)
        for (const auto& p : o.P)
            r.insert({std::lround(p[0] * 1000), std::lround(p[1] * 1000), std::lround(p[2] * 1000)});
    return r;
}

std::set<std::array<long, 3>> Scatola(std::array<double, 2> x, std::array<double, 2> y, std::array<double, 2> z)
{
    std::set<std::array<long, 3>> r;
    for (double a : x)
        for (double b : y)
            for (double c : z)
                r.insert({std::lround(a * 1000), std::lround(b * 1000), std::lround(c * 1000)});
    return r;
}

} // namespace

TEST(Panel3D, AstaSolidaSecondoGliAssiLocali)
{
    struct Caso {
        TPunto3 A, B;
        double b, h, rot;
        std::set<std::array<long, 3>> attesi;
    };
    const Caso casi[] = {
        // Beam along x, 30 × 50: local y = global y, local z = global Z.
        {{0, 0, 0}, {100, 0, 0}, 30, 50, 0, Scatola({0, 100}, {-15, 15}, {-25, 25})},
        // The same turned by 90°: the depth lies along global y.
        {{0, 0, 0}, {100, 0, 0}, 30, 50, 90, Scatola({0, 100}, {-25, 25}, {-15, 15})},
        // Column: local z = global y, local y = global x.
        {{10, 20, 0}, {10, 20, 300}, 40, 60, 0, Scatola({-10, 30}, {-10, 50}, {0, 300})},
        // Beam along y: local y = z × x = -global x.
        {{0, 0, 0}, {0, 200, 0}, 20, 40, 0, Scatola({-10, 10}, {0, 200}, {-20, 20})},
    };
    for (const auto& c : casi) {
        TScenaPanel3D s;
        DisegnaAsta(s, 7, c.A, c.B, c.b, c.h, c.rot, 0xFF404040, false, 1, 2);
        ASSERT_EQ(s.Oggetti.size(), 6u);
        for (const auto& o : s.Oggetti) {
            EXPECT_EQ(o.Forma, TFormaOggettoPanel3D::Faccia);
            EXPECT_EQ(o.P.size(), 4u);
            EXPECT_EQ(o.Codice, 7);
            EXPECT_EQ(o.Piano, 1);
            EXPECT_EQ(o.Telaio, 2);
        }
        EXPECT_EQ(Vertici(s), c.attesi);
    }
    // No length or no section: nothing drawn.
    TScenaPanel3D s;
    DisegnaAsta(s, 7, {0, 0, 0}, {0, 0, 0}, 30, 50, 0, 0, false, 0, 0);
    DisegnaAsta(s, 7, {0, 0, 0}, {100, 0, 0}, 0, 50, 0, 0, false, 0, 0);
    DisegnaFacciaDoppia(s, 7, {{0, 0, 0}, {1, 0, 0}}, 0, false, 0, 0);
    EXPECT_TRUE(s.Oggetti.empty());
}

TEST(Panel3D, BufferSelezioneSulleFacceDellAsta)
{
    TScenaPanel3D s;
    DisegnaAsta(s, 12, {0, 0, 0}, {400, 0, 0}, 40, 40, 0, 0xFF404040, false, 0, 0);
    s.Minimo = {0, -20, -100};
    s.Massimo = {400, 20, 100};
    TCameraPlot cam;
    cam.ImpostaVista("Prospetto XZ");
    const int w = 200, h = 100;
    const auto buf = BufferSelezione(s, cam, w, h);
    ASSERT_EQ(buf.size(), static_cast<std::size_t>(w * h));
    const auto mezzo = cam.Proietta({200, 0, 0}, s.Minimo, s.Massimo, w, h);
    const auto sopra = cam.Proietta({200, 0, 60}, s.Minimo, s.Massimo, w, h);
    auto codice = [&](const std::array<double, 2>& p) {
        EXPECT_TRUE(p[0] >= 0 && p[1] >= 0 && p[0] < w && p[1] < h);
        if (!(p[0] >= 0 && p[1] >= 0 && p[0] < w && p[1] < h))
            return -1;
        return buf[static_cast<std::size_t>(p[1]) * w + static_cast<std::size_t>(p[0])];
    };
    EXPECT_EQ(codice(mezzo), 12);
    EXPECT_EQ(codice(sopra), 0);
    // The picture holds every face filled and outlined.
    const TScenaPlot p = ScenaPlot(s);
    EXPECT_EQ(std::count_if(p.Poligoni.begin(), p.Poligoni.end(), [](const auto& q) { return q.Riempito; }), 6);
    EXPECT_EQ(std::count_if(p.Poligoni.begin(), p.Poligoni.end(), [](const auto& q) { return !q.Riempito; }), 6);
}

// Any outline: the side faces follow its edges in order, the two ends close
// it; the rectangle of DisegnaAsta is the same as its four corners given.
TEST(Panel3D, AstaSolidaDiUnContorno)
{
    TScenaPanel3D a, b;
    DisegnaAsta(a, 3, {0, 0, 0}, {0, 300, 100}, 20, 40, 30, 0xFF101010, true, 2, 4);
    DisegnaAstaEx(b, 3, {0, 0, 0}, {0, 300, 100}, {{-10, -20}, {10, -20}, {10, 20}, {-10, 20}}, 30, 0xFF101010, true, 2, 4);
    ASSERT_EQ(a.Oggetti.size(), b.Oggetti.size());
    for (std::size_t i = 0; i < a.Oggetti.size(); ++i)
        for (std::size_t k = 0; k < a.Oggetti[i].P.size(); ++k)
            for (std::size_t j = 0; j < 3; ++j)
                EXPECT_DOUBLE_EQ(a.Oggetti[i].P[k][j], b.Oggetti[i].P[k][j]);
    // A triangle along x: three sides and two ends, the corners on the
    // plane x = 0 and x = 100 at their local y (= global y), z (= global Z).
    TScenaPanel3D t;
    DisegnaAstaEx(t, 5, {0, 0, 0}, {100, 0, 0}, {{0, 0}, {30, 0}, {0, 40}}, 0, 0xFF000000, false, 0, 0);
    ASSERT_EQ(t.Oggetti.size(), 5u);
    EXPECT_EQ(t.Oggetti[3].P.size(), 3u);
    EXPECT_EQ(Vertici(t), (std::set<std::array<long, 3>>{{0, 0, 0}, {0, 30000, 0}, {0, 0, 40000},
                                                          {100000, 0, 0}, {100000, 30000, 0}, {100000, 0, 40000}}));
    TScenaPanel3D vuota;
    DisegnaAstaEx(vuota, 5, {0, 0, 0}, {100, 0, 0}, {{0, 0}, {30, 0}}, 0, 0, false, 0, 0);
    EXPECT_TRUE(vuota.Oggetti.empty());
}

// A pile and a plinth: a cylinder of 16 sides and its two ends, every
// corner at the radius from its axis; a box standing on its bottom centre,
// its width along global x until it is turned (90°: along global y).
TEST(Panel3D, CilindroECubo)
{
    TScenaPanel3D s;
    DisegnaCilindro(s, 4, {100, 100, -800}, {100, 100, 0}, 20, 0xFF808080, false, 0, 0);
    ASSERT_EQ(s.Oggetti.size(), 18u);
    for (const auto& o : s.Oggetti)
        for (const auto& p : o.P)
            EXPECT_NEAR(std::hypot(p[0] - 100, p[1] - 100), 20, 1e-9);
    EXPECT_EQ(s.Oggetti[16].P.size(), 16u);
    TScenaPanel3D vuota;
    DisegnaCilindro(vuota, 4, {0, 0, 0}, {0, 0, 100}, 0, 0, false, 0, 0);
    DisegnaCubo(vuota, 4, {0, 0, 0}, {0, 0, 0}, 60, 40, 0, 0, false, 0, 0);
    EXPECT_TRUE(vuota.Oggetti.empty());

    struct Caso {
        double angolo;
        std::set<std::array<long, 3>> attesi;
    };
    const Caso casi[] = {
        {0, Scatola({70, 130}, {30, 70}, {0, 80})},
        {90, Scatola({80, 120}, {20, 80}, {0, 80})},
    };
    for (const auto& c : casi) {
        TScenaPanel3D q;
        DisegnaCubo(q, 9, {100, 50, 0}, {100, 50, 80}, 60, 40, c.angolo, 0xFF808080, false, 0, 0);
        EXPECT_EQ(q.Oggetti.size(), 6u);
        EXPECT_EQ(Vertici(q), c.attesi);
    }
}

// The box's faces in the order the solids of the check viewer rely on:
// four sides from the first corner (-b/2, -d/2 in the turned plan axes)
// round counter-clockwise in plan, the top, the bottom; every face's
// Newell normal outward. A footing 200 × 150 turned by 30° about its axis
// at (10, 20), 60 high: corners by hand, x' = (cos 30°, sin 30°),
// y' = (-sin 30°, cos 30°).
TEST(Panel3D, FacceDelCuboInOrdine)
{
    const double c = std::cos(std::numbers::pi / 6), sn = std::sin(std::numbers::pi / 6);
    auto angolo = [&](double u, double v, double z) {
        return TPunto3{10 + u * c - v * sn, 20 + u * sn + v * c, z};
    };
    const auto f = FacceCubo({10, 20, -60}, {10, 20, 0}, 200, 150, 30);
    ASSERT_EQ(f.size(), 6u);
    const std::array<std::array<double, 2>, 4> base{{{-100, -75}, {100, -75}, {100, 75}, {-100, 75}}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& a = base[i];
        const auto& b = base[(i + 1) % 4];
        const std::array<TPunto3, 4> attesi{angolo(a[0], a[1], -60), angolo(b[0], b[1], -60), angolo(b[0], b[1], 0),
                                            angolo(a[0], a[1], 0)};
        ASSERT_EQ(f[i].size(), 4u);
        for (std::size_t k = 0; k < 4; ++k)
            for (std::size_t j = 0; j < 3; ++j)
                EXPECT_NEAR(f[i][k][j], attesi[k][j], 1e-9) << i << " " << k;
    }
    for (std::size_t k = 0; k < 4; ++k) {
        const auto cima = angolo(base[k][0], base[k][1], 0), fondo = angolo(base[3 - k][0], base[3 - k][1], -60);
        for (std::size_t j = 0; j < 3; ++j) {
            EXPECT_NEAR(f[4][k][j], cima[j], 1e-9);
            EXPECT_NEAR(f[5][k][j], fondo[j], 1e-9);
        }
    }
    // Outward: each face's normal points away from the box's centre.
    for (const auto& q : f) {
        TPunto3 n{0, 0, 0}, m{0, 0, 0};
        for (std::size_t i = 0; i < q.size(); ++i) {
            const auto& a = q[i];
            const auto& b = q[(i + 1) % q.size()];
            n[0] += (a[1] - b[1]) * (a[2] + b[2]);
            n[1] += (a[2] - b[2]) * (a[0] + b[0]);
            n[2] += (a[0] - b[0]) * (a[1] + b[1]);
            for (std::size_t j = 0; j < 3; ++j)
                m[j] += a[j] / static_cast<double>(q.size());
        }
        EXPECT_GT(n[0] * (m[0] - 10) + n[1] * (m[1] - 20) + n[2] * (m[2] + 30), 0);
    }
    // The faces DisegnaCubo draws are these, in this order.
    TScenaPanel3D s;
    DisegnaCubo(s, 5, {10, 20, -60}, {10, 20, 0}, 200, 150, 30, 0xFF808080, false, 0, 0);
    ASSERT_EQ(s.Oggetti.size(), f.size());
    for (std::size_t i = 0; i < f.size(); ++i)
        EXPECT_EQ(s.Oggetti[i].P, f[i]);
    EXPECT_TRUE(FacceCubo({0, 0, 0}, {0, 0, 0}, 60, 40, 0).empty());
    EXPECT_TRUE(FacceCubo({0, 0, 0}, {0, 0, 60}, 0, 40, 0).empty());
}

// The member's section axes: a beam along x keeps y horizontal and z up,
// turned by 90° y goes up and z to -y; a column (bottom to top) takes the
// plan's x and y turned by its angle; an inclined member keeps y
// horizontal across it; a member of no length has none.
TEST(Panel3D, AssiSezioneAsta)
{
    struct Caso {
        TPunto3 A, B;
        double rotazione;
        TPunto3 y, z;
    };
    const double r2 = std::sqrt(0.5);
    const Caso casi[] = {
        {{0, 0, 0}, {500, 0, 0}, 0, {0, 1, 0}, {0, 0, 1}},
        {{0, 0, 0}, {500, 0, 0}, 90, {0, 0, 1}, {0, -1, 0}},
        {{0, 0, 0}, {0, 0, 300}, 0, {1, 0, 0}, {0, 1, 0}},
        {{0, 0, 0}, {0, 0, 300}, 30, {std::cos(std::numbers::pi / 6), 0.5, 0}, {-0.5, std::cos(std::numbers::pi / 6), 0}},
        {{0, 0, 0}, {300, 0, 300}, 0, {0, 1, 0}, {-r2, 0, r2}},
    };
    for (const auto& c : casi) {
        TPunto3 y, z;
        ASSERT_TRUE(AssiSezioneAsta(c.A, c.B, c.rotazione, y, z));
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(y[k], c.y[k], 1e-12) << c.rotazione;
            EXPECT_NEAR(z[k], c.z[k], 1e-12) << c.rotazione;
        }
    }
    TPunto3 y, z;
    EXPECT_FALSE(AssiSezioneAsta({1, 2, 3}, {1, 2, 3}, 0, y, z));
}

namespace {

// Shoelace area of a face lying in a plane y = const, in x and z.
double AreaXZ(const std::vector<TPunto3>& p)
{
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& u = p[i];
        const auto& v = p[(i + 1) % p.size()];
        a += u[0] * v[2] - v[0] * u[2];
    }
    return std::abs(a) / 2;
}

} // namespace

// A wall 500 × 300 in the plane y = 0 with a window 120 × 120, 30 thick:
// its two faces at y = ±15 with the window cut out (area by hand), the
// four sides and the four reveals; the pick buffer finds the wall beside
// the window and nothing inside it. No thickness: the one face.
TEST(Panel3D, PareteConForoEPlatea)
{
    const std::vector<TPunto3> muro{{0, 0, 0}, {500, 0, 0}, {500, 0, 300}, {0, 0, 300}};
    const std::vector<TBuco> fori{{{{100, 0, 90}, {220, 0, 90}, {220, 0, 210}, {100, 0, 210}}}, {{{0, 0, 0}, {1, 0, 0}}}};
    TScenaPanel3D s;
    DisegnaParete(s, 200001, 30, muro, fori, 0xFFD2B48C, false, 1, 0, TElemTipo::Parete, TMaterial::Muratura);
    ASSERT_EQ(s.Oggetti.size(), 10u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_NEAR(AreaXZ(s.Oggetti[i].P), 135600, 1e-6);
        for (const auto& p : s.Oggetti[i].P)
            EXPECT_NEAR(std::abs(p[1]), 15, 1e-9);
    }
    EXPECT_NE(s.Oggetti[0].P[0][1], s.Oggetti[1].P[0][1]);
    for (const auto& o : s.Oggetti) {
        EXPECT_EQ(o.Tipo, TElemTipo::Parete);
        EXPECT_EQ(o.Materiale, TMaterial::Muratura);
    }
    s.Minimo = {0, -15, 0};
    s.Massimo = {500, 15, 300};
    TCameraPlot cam;
    cam.ImpostaVista("Prospetto XZ");
    const int w = 250, h = 150;
    const auto buf = BufferSelezione(s, cam, w, h);
    auto codice = [&](const TPunto3& q) {
        const auto p = cam.Proietta(q, s.Minimo, s.Massimo, w, h);
        return buf[static_cast<std::size_t>(p[1]) * w + static_cast<std::size_t>(p[0])];
    };
    EXPECT_EQ(codice({160, 0, 150}), 0);
    EXPECT_EQ(codice({350, 0, 150}), 200001);
    EXPECT_EQ(codice({160, 0, 40}), 200001);

    TScenaPanel3D piatta;
    DisegnaParete(piatta, 1, 0, muro, {}, 0, false, 1, 0);
    ASSERT_EQ(piatta.Oggetti.size(), 1u);
    EXPECT_NEAR(AreaXZ(piatta.Oggetti[0].P), 150000, 1e-6);

    // A raft 400 × 300 whose outline is its underside, 50 thick upwards.
    TScenaPanel3D r;
    DisegnaPlatea(r, 700001, 50, {{0, 0, -50}, {400, 0, -50}, {400, 300, -50}, {0, 300, -50}}, {}, 0xFFA0A0A0, false, 0);
    EXPECT_EQ(r.Oggetti.size(), 6u);
    EXPECT_EQ(Vertici(r), Scatola({0, 400}, {0, 300}, {-50, 0}));
    EXPECT_EQ(r.Oggetti[0].Tipo, TElemTipo::Platea);
    TScenaPanel3D nulla;
    DisegnaPlatea(nulla, 1, 50, {{0, 0, 0}, {1, 0, 0}}, {}, 0, false, 0);
    EXPECT_TRUE(nulla.Oggetti.empty());
}

// The projection set up once for a picture gives the camera's own points
// to the last bit (the panel's pictures and the windows' picking agree),
// for the named views, a zoomed and panned one, a perspective one; its
// depth order agrees with the camera's.
TEST(Panel3D, ProiettoreComeLaCamera)
{
    const TPunto3 mn{-120, 30, 0}, mx{1480, 990, 1250};
    const std::vector<TPunto3> punti{{0, 0, 0}, {-120, 30, 0}, {1480, 990, 1250}, {733.3, 12.5, 640}, {-5000, 4000, -200}};
    std::vector<TCameraPlot> camere;
    for (const auto& nome : TCameraPlot::NomiViste()) {
        TCameraPlot c;
        c.ImpostaVista(nome);
        camere.push_back(c);
    }
    TCameraPlot z;
    z.Zoom = 2.75;
    z.PanX = -37.5;
    z.PanY = 12;
    z.Azimut = 17;
    z.Elevazione = -8;
    camere.push_back(z);
    z.Ortografica = false;
    camere.push_back(z);
    for (const auto& c : camere) {
        const TProiettorePlot pr(c, mn, mx, 900, 640);
        for (const auto& p : punti) {
            const auto a = c.Proietta(p, mn, mx, 900, 640);
            const auto b = pr(p);
            EXPECT_EQ(a[0], b[0]);
            EXPECT_EQ(a[1], b[1]);
            EXPECT_NEAR(pr.Profondita(p), c.Profondita(p), 1e-9);
        }
    }
}

// A raft's closed solid: an L-shaped outline, one corner raised by 30 cm,
// 50 thick, run both ways round: the underside at the corners' own levels,
// the top 50 above each, one side per edge, in the order DisegnaPlatea
// draws them; every face's Newell normal outward (down, up, and away from
// the outline in plan at the middle of its edge).
TEST(Panel3D, FacceDellaPlateaChiusa)
{
    const std::vector<TPunto3> ccw{{0, 0, 0}, {600, 0, 0}, {600, 300, 30}, {300, 300, 0}, {300, 600, 0}, {0, 600, 0}};
    const std::vector<TPunto3> cw(ccw.rbegin(), ccw.rend());
    auto chiave = [](const TPunto3& p, double dz = 0) {
        return std::array<long, 3>{std::lround(p[0]), std::lround(p[1]), std::lround(p[2] + dz)};
    };
    for (const auto* c : {&ccw, &cw}) {
        const auto f = FaccePlatea(50, *c);
        ASSERT_EQ(f.size(), 2 + c->size());
        auto normale = [](const std::vector<TPunto3>& q) {
            TPunto3 n{0, 0, 0};
            for (std::size_t i = 0; i < q.size(); ++i) {
                const auto& a = q[i];
                const auto& b = q[(i + 1) % q.size()];
                n[0] += (a[1] - b[1]) * (a[2] + b[2]);
                n[1] += (a[2] - b[2]) * (a[0] + b[0]);
                n[2] += (a[0] - b[0]) * (a[1] + b[1]);
            }
            return n;
        };
        EXPECT_LT(normale(f[0])[2], 0);
        EXPECT_GT(normale(f[1])[2], 0);
        std::set<std::array<long, 3>> sotto, sopra, attesiSotto, attesiSopra;
        for (const auto& p : *c) {
            attesiSotto.insert(chiave(p));
            attesiSopra.insert(chiave(p, 50));
        }
        for (const auto& p : f[0])
            sotto.insert(chiave(p));
        for (const auto& p : f[1])
            sopra.insert(chiave(p));
        EXPECT_EQ(sotto, attesiSotto);
        EXPECT_EQ(sopra, attesiSopra);
        // Sides: outward in plan, the ccw outline's right-hand normal of its edge.
        for (std::size_t i = 0; i < ccw.size(); ++i) {
            const std::size_t k = c == &ccw ? i : ccw.size() - 1 - ((i + 1) % ccw.size());
            const auto& a = ccw[k];
            const auto& b = ccw[(k + 1) % ccw.size()];
            const auto n = normale(f[2 + i]);
            EXPECT_GT(n[0] * (b[1] - a[1]) - n[1] * (b[0] - a[0]), 0) << i;
        }
        // The faces DisegnaPlatea draws are these, in this order.
        TScenaPanel3D s;
        DisegnaPlatea(s, 3, 50, *c, {}, 0xFF808080, false, 0);
        ASSERT_EQ(s.Oggetti.size(), f.size());
        for (std::size_t i = 0; i < f.size(); ++i) {
            std::set<std::array<long, 3>> a, b;
            for (const auto& p : f[i])
                a.insert(chiave(p));
            for (const auto& p : s.Oggetti[i].P)
                b.insert(chiave(p));
            EXPECT_EQ(a, b) << i;
            EXPECT_EQ(s.Oggetti[i].Tipo, TElemTipo::Platea);
        }
    }
    EXPECT_TRUE(FaccePlatea(0, ccw).empty());
    EXPECT_TRUE(FaccePlatea(50, {{0, 0, 0}, {1, 0, 0}}).empty());
}

// A centre's ring: `lati` lines end to end round the centre, in its level
// plane, the first corner on global x and the next a turn of 360°/lati
// counter-clockwise (r = 30 cm on 36 sides: (130, 200) then
// (100 + 30 cos 10°, 200 + 30 sin 10°) = (129.5442, 205.2094)); nothing for
// no radius or fewer than three sides.
TEST(Panel3D, AnelloNelSuoPiano)
{
    TScenaPanel3D s;
    DisegnaAnello(s, 7, {100, 200, 330}, 30, 36, 0xFFFF0000, 2.0f, false, 1, 0);
    ASSERT_EQ(s.Oggetti.size(), 36u);
    for (std::size_t i = 0; i < s.Oggetti.size(); ++i) {
        const auto& o = s.Oggetti[i];
        EXPECT_EQ(o.Forma, TFormaOggettoPanel3D::Linea);
        EXPECT_EQ(o.Codice, 7);
        EXPECT_EQ(o.Colore, 0xFFFF0000u);
        EXPECT_FLOAT_EQ(o.Spessore, 2.0f);
        for (const auto& p : o.P) {
            EXPECT_DOUBLE_EQ(p[2], 330.0);
            EXPECT_NEAR(std::hypot(p[0] - 100, p[1] - 200), 30.0, 1e-9);
        }
        EXPECT_EQ(o.P[1], s.Oggetti[(i + 1) % 36].P[0]);
    }
    EXPECT_NEAR(s.Oggetti[0].P[0][0], 130.0, 1e-9);
    EXPECT_NEAR(s.Oggetti[0].P[0][1], 200.0, 1e-9);
    EXPECT_NEAR(s.Oggetti[0].P[1][0], 129.5442326, 1e-6);
    EXPECT_NEAR(s.Oggetti[0].P[1][1], 205.2094453, 1e-6);
    for (const auto& [r, n] : std::vector<std::pair<double, int>>{{0, 36}, {-5, 36}, {30, 2}, {std::nan(""), 36}}) {
        TScenaPanel3D vuota;
        DisegnaAnello(vuota, 7, {0, 0, 0}, r, n, 0, 1, false, 0, 0);
        EXPECT_TRUE(vuota.Oggetti.empty()) << r << " " << n;
    }
}

// The face of a wall with its openings cut out: the outline, then for each
// opening the seam from the outline's first corner and the opening the
// other way round; an opening of fewer than three corners is left out.
// Its area is the outline's less the openings' (500 × 300 − 120 × 120 −
// 90 × 210 = 116 700 cm²); without openings the outline alone.
TEST(Panel3D, FacciaForataLungoLeCuciture)
{
    const std::vector<TPunto3> muro{{0, 0, 0}, {500, 0, 0}, {500, 0, 300}, {0, 0, 300}};
    const std::vector<TBuco> fori{{{{100, 0, 90}, {220, 0, 90}, {220, 0, 210}, {100, 0, 210}}},
                                  {{{0, 0, 0}, {1, 0, 0}}},
                                  {{{300, 0, 0}, {390, 0, 0}, {390, 0, 210}, {300, 0, 210}}}};
    const auto f = FacciaForata(muro, fori);
    ASSERT_EQ(f.size(), 4u + 6u + 6u);
    EXPECT_EQ(f[4], muro[0]);
    EXPECT_EQ(f[5], fori[0].P[0]);
    EXPECT_EQ(f[6], fori[0].P[3]);
    EXPECT_EQ(f[9], fori[0].P[0]);
    EXPECT_EQ(f[10], muro[0]);
    EXPECT_EQ(f[11], fori[2].P[0]);
    EXPECT_NEAR(AreaXZ(f), 116700, 1e-6);
    EXPECT_EQ(FacciaForata(muro, {}), muro);
}

// The property tables: one entry per element kind and per material, every
// one shown, slabs and rafts see-through, the owner's defaults taken over
// the panel's. Applied to a scene: a kind not shown takes its items away
// with the label and the symbols drawn for them; a material see-through
// makes its faces so; a slab not see-through is drawn among the others;
// an item of no material is shown by its kind alone.
TEST(Panel3D, TabelleProprieta)
{
    const auto def = GeneraTabelleProprieta();
    ASSERT_EQ(def.Tipi.size(), static_cast<std::size_t>(NumElemTipo));
    ASSERT_EQ(def.Materiali.size(), static_cast<std::size_t>(NumMaterial));
    for (int i = 0; i < NumElemTipo; ++i) {
        const auto& v = def.Tipi[static_cast<std::size_t>(i)];
        EXPECT_TRUE(v.Visibile);
        EXPECT_EQ(v.Trasparente, i == static_cast<int>(TElemTipo::Solaio) || i == static_cast<int>(TElemTipo::Platea));
        EXPECT_FALSE(v.Nome.empty());
    }
    EXPECT_EQ(def.Tipi[static_cast<std::size_t>(TElemTipo::Solaio)].Nome, "Solai");
    EXPECT_EQ(def.Materiali[static_cast<std::size_t>(TMaterial::Acciaio)].Nome, "Acciaio");
    const auto proprie = GeneraTabelleProprieta([](int tab, int voce, bool& vis, bool& tr) {
        if (tab == 0 && voce == static_cast<int>(TElemTipo::Parete))
            tr = true;
        if (tab == 1 && voce == static_cast<int>(TMaterial::Legno))
            vis = false;
    });
    EXPECT_TRUE(proprie.Tipi[static_cast<std::size_t>(TElemTipo::Parete)].Trasparente);
    EXPECT_TRUE(proprie.Tipi[static_cast<std::size_t>(TElemTipo::Solaio)].Trasparente);
    EXPECT_FALSE(proprie.Materiali[static_cast<std::size_t>(TMaterial::Legno)].Visibile);

    TScenaPanel3D s;
    DisegnaPlatea(s, 2, 20, {{0, 0, 300}, {500, 0, 300}, {500, 500, 300}, {0, 500, 300}}, {}, 0xFFB0D0E8, false, 1,
                  TElemTipo::Solaio);
    const std::size_t solaio = s.Oggetti.size();
    for (const auto& o : s.Oggetti)
        EXPECT_TRUE(o.Trasparente);
    DisegnaAsta(s, 1, {250, 250, 0}, {250, 250, 300}, 30, 30, 0, 0xFFFF0000, false, 1, 0);
    for (std::size_t i = solaio; i < s.Oggetti.size(); ++i) {
        s.Oggetti[i].Tipo = TElemTipo::Pilastro;
        s.Oggetti[i].Materiale = TMaterial::Acciaio;
    }
    const std::size_t pilastro = s.Oggetti.size() - solaio;
    DisegnaLinea(s, 0, {250, 250, 0}, {250, 250, -30}, 0xFF008080, 1, false, 1, 0);
    s.Oggetti.back().Riferimento = 1;
    s.Testi.push_back({{250, 250, 300}, "P1", 1, 1, 0});
    s.Testi.push_back({{0, 0, 300}, "S2", 2, 1, 0});

    auto t = def;
    auto a = s;
    t.Materiali[static_cast<std::size_t>(TMaterial::Acciaio)].Trasparente = true;
    t.Tipi[static_cast<std::size_t>(TElemTipo::Solaio)].Trasparente = false;
    ApplicaTabelleProprieta(a, t);
    ASSERT_EQ(a.Oggetti.size(), s.Oggetti.size());
    for (std::size_t i = 0; i < a.Oggetti.size(); ++i)
        EXPECT_EQ(a.Oggetti[i].Trasparente, i >= solaio && a.Oggetti[i].Forma == TFormaOggettoPanel3D::Faccia);

    t = def;
    auto b = s;
    t.Tipi[static_cast<std::size_t>(TElemTipo::Pilastro)].Visibile = false;
    ApplicaTabelleProprieta(b, t);
    EXPECT_EQ(b.Oggetti.size(), solaio);
    for (const auto& o : b.Oggetti)
        EXPECT_EQ(o.Codice, 2);
    ASSERT_EQ(b.Testi.size(), 1u);
    EXPECT_EQ(b.Testi[0].testo, "S2");

    t = def;
    auto c = s;
    // Steel not shown: the column and its symbol go; the slab, of no
    // material, is shown by its kind alone.
    t.Materiali[static_cast<std::size_t>(TMaterial::Acciaio)].Visibile = false;
    t.Materiali[static_cast<std::size_t>(TMaterial::Nessuno)].Visibile = false;
    ApplicaTabelleProprieta(c, t);
    EXPECT_EQ(c.Oggetti.size(), solaio);
    ASSERT_EQ(c.Testi.size(), 1u);
    EXPECT_EQ(c.Testi[0].testo, "S2");
    EXPECT_EQ(pilastro, 6u);
}
