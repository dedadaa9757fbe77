// Plate elements against closed forms: constant-strain patch tests, the
// Navier series of a simply supported plate, an in-plane cantilever wall,
// a plate on Winkler soil, layered sections.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "Modelli.h"
#include "platform/corlin/Fem_Piastra.h"
#include "platform/corlin/Fem_Sistema.h"
#include "platform/corlin/Pga_duttili.h"
#include "platform/corlin/Sef_calcolo_00.h"
#include "platform/corlin/Sef_calcolotensioniterreno.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/vantor/Errori.h"

using namespace corlin;
using namespace corlin::prova;

namespace {

constexpr double Ep = 300000.0, NuP = 0.2;

// A plate group with no elements yet.
int Gruppo(TSefInput& s, double t, uint8_t tipo = 2)
{
    TSefPiastra p;
    p.Tipo = tipo;
    p.E = Ep;
    p.Nu = NuP;
    p.Spessore = t;
    SetLengthZero(p.CarichiGlobali, s);
    SetLengthZero(p.CarichiLocali, s);
    s.Piastre.push_back(p);
    return s.NumPiastre = static_cast<int>(s.Piastre.size()) - 1;
}

void Elemento(TSefInput& s, int g, std::vector<int> nodi)
{
    TElemPiastra e;
    e.Tipo = static_cast<uint8_t>(nodi.size());
    for (std::size_t i = 0; i < nodi.size(); ++i)
        e.Nodi[i] = nodi[i];
    e.FattoriLati.assign(static_cast<std::size_t>(e.Tipo) * 6 + 1, 1.0);
    auto& p = s.Piastre[static_cast<std::size_t>(g)];
    p.Elementi.push_back(e);
    p.NumElementi = static_cast<int>(p.Elementi.size()) - 1;
}

// A quadrilateral (or triangle-split) grid of nx x ny cells; the point of
// cell corner (i, j) is f(i / nx, j / ny). Returns the node numbers [i][j].
std::vector<std::vector<int>> Griglia(TSefInput& s, int g, int nx, int ny,
                                      const std::function<std::array<double, 3>(double, double)>& f, bool triangoli)
{
    std::vector<std::vector<int>> n(static_cast<std::size_t>(nx + 1), std::vector<int>(static_cast<std::size_t>(ny + 1)));
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j) {
            const auto p = f(static_cast<double>(i) / nx, static_cast<double>(j) / ny);
            n[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = Nodo(s, p[0], p[1], p[2]);
        }
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const int a = n[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            const int b = n[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(j)];
            const int c = n[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(j + 1)];
            const int d = n[static_cast<std::size_t>(i)][static_cast<std::size_t>(j + 1)];
            if (triangoli) {
                Elemento(s, g, {a, b, c});
                Elemento(s, g, {a, c, d});
            } else {
                Elemento(s, g, {a, b, c, d});
            }
        }
    return n;
}

// The classic five-element patch (MacNeal-Harder) scaled to cm: four
// boundary corners and four inner nodes.
struct Patch {
    std::array<int, 4> bordo{}, interni{};
};

Patch CreaPatch(TSefInput& s, int g, bool triangoli)
{
    const double k = 1000;
    Patch p;
    const double xb[4][2] = {{0, 0}, {0.24, 0}, {0.24, 0.12}, {0, 0.12}};
    const double xi[4][2] = {{0.04, 0.02}, {0.18, 0.03}, {0.16, 0.08}, {0.08, 0.08}};
    for (int i = 0; i < 4; ++i)
        p.bordo[static_cast<std::size_t>(i)] = Nodo(s, k * xb[i][0], k * xb[i][1], 0);
    for (int i = 0; i < 4; ++i)
        p.interni[static_cast<std::size_t>(i)] = Nodo(s, k * xi[i][0], k * xi[i][1], 0);
    const auto& b = p.bordo;
    const auto& n = p.interni;
    const std::vector<std::vector<int>> quad = {
        {b[0], b[1], n[1], n[0]}, {b[1], b[2], n[2], n[1]}, {b[2], b[3], n[3], n[2]}, {b[3], b[0], n[0], n[3]}, {n[0], n[1], n[2], n[3]}};
    for (const auto& q : quad) {
        if (triangoli) {
            Elemento(s, g, {q[0], q[1], q[2]});
            Elemento(s, g, {q[0], q[2], q[3]});
        } else {
            Elemento(s, g, q);
        }
    }
    return p;
}

void Imponi(TSefInput& s, int nodo, const std::array<double, 6>& u)
{
    auto& n = s.Nodi[static_cast<std::size_t>(nodo)];
    n.Vincoli = {1, 1, 1, 1, 1, 1};
    n.Spostamenti[1] = u;
}

TSefRisultatoCalcolazione Risolvi1(const TSefInput& s)
{
    TSefRisultatoCalcolazione r = Calcolazione(s);
    EXPECT_EQ(r.Esito.Codice, 0) << r.Esito.Dettaglio;
    return r;
}

// Results of an element through a stored calculation.
struct Salvato {
    TDatiCalcoloSEF calc;
    explicit Salvato(const TSefInput& s, const std::string& nome)
    {
        calc.setNomeFileCalcolo(FileProva(nome));
        EXPECT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr)) << calc.GetInfoUscita().Dettaglio;
    }
};

// Hard simple support on the four sides of the square [0, a]^2 and the
// in-plane freedoms held at every node.
void AppoggiaBordi(TSefInput& s, const std::vector<std::vector<int>>& n, double a)
{
    for (const auto& r : n)
        for (int id : r) {
            auto& nd = s.Nodi[static_cast<std::size_t>(id)];
            nd.Vincoli = {1, 1, 0, 0, 0, 1};
            if (nd.X == 0 || nd.X == a)
                nd.Vincoli[2] = nd.Vincoli[3] = 1;
            if (nd.Y == 0 || nd.Y == a)
                nd.Vincoli[2] = nd.Vincoli[4] = 1;
        }
}

} // namespace

class PatchTest : public ::testing::TestWithParam<bool> {};

TEST_P(PatchTest, MembranaADeformazioneCostante)
{
    const bool tri = GetParam();
    TSefInput s = Vuoto(1, false);
    const int g = Gruppo(s, 10);
    const Patch p = CreaPatch(s, g, tri);
    const double a = 1e-3, b = 2e-3, c = 1.5e-3; // ex, ey, gxy
    auto campo = [&](double x, double y) { return std::array<double, 6>{a * x + c * y / 2, b * y + c * x / 2, 0, 0, 0, 0}; };
    for (int n : p.bordo)
        Imponi(s, n, campo(s.Nodi[static_cast<std::size_t>(n)].X, s.Nodi[static_cast<std::size_t>(n)].Y));
    for (int n : p.interni)
        s.Nodi[static_cast<std::size_t>(n)].Vincoli = {0, 0, 1, 1, 1, 0};
    Salvato r(s, tri ? "patch_m3.calc" : "patch_m4.calc");
    for (int n : p.interni) {
        const auto u = r.calc.GetCinNodo(n, 1, 0);
        const auto e = campo(s.Nodi[static_cast<std::size_t>(n)].X, s.Nodi[static_cast<std::size_t>(n)].Y);
        EXPECT_NEAR(u[0], e[0], 1e-9 * std::abs(e[0]) + 1e-12);
        EXPECT_NEAR(u[1], e[1], 1e-9 * std::abs(e[1]) + 1e-12);
        EXPECT_NEAR(u[5], 0.0, 1e-12);
    }
    const double k = Ep * 10 / (1 - NuP * NuP);
    const double Nx = k * (a + NuP * b), Ny = k * (b + NuP * a), Nxy = k * (1 - NuP) / 2 * c;
    for (int e = 1; e <= s.Piastre[1].NumElementi; ++e) {
        const TSollPiastra f = r.calc.getDiagPiastra(1, e, 1, 0);
        const int np = tri ? 3 : 4;
        for (int i = 0; i <= 4; ++i) {
            if (i >= np && i < 4)
                continue;
            // Element axes follow side 1-2: turn the expected membrane
            // forces into them.
            const auto& n1 = s.Nodi[static_cast<std::size_t>(s.Piastre[1].Elementi[static_cast<std::size_t>(e)].Nodi[0])];
            const auto& n2 = s.Nodi[static_cast<std::size_t>(s.Piastre[1].Elementi[static_cast<std::size_t>(e)].Nodi[1])];
            const double th = std::atan2(n2.Y - n1.Y, n2.X - n1.X), cs = std::cos(th), sn = std::sin(th);
            const double nx = Nx * cs * cs + Ny * sn * sn + 2 * Nxy * sn * cs;
            const double ny = Nx * sn * sn + Ny * cs * cs - 2 * Nxy * sn * cs;
            const double nxy = (Ny - Nx) * sn * cs + Nxy * (cs * cs - sn * sn);
            EXPECT_NEAR(f[static_cast<std::size_t>(i)][0], nx, 1e-7 * k * 3e-3);
            EXPECT_NEAR(f[static_cast<std::size_t>(i)][1], ny, 1e-7 * k * 3e-3);
            EXPECT_NEAR(f[static_cast<std::size_t>(i)][2], nxy, 1e-7 * k * 3e-3);
            for (int m = 3; m < 8; ++m)
                EXPECT_NEAR(f[static_cast<std::size_t>(i)][static_cast<std::size_t>(m)], 0.0, 1e-9 * k * 3e-3);
        }
    }
}

TEST_P(PatchTest, FlessioneACurvaturaCostante)
{
    const bool tri = GetParam();
    TSefInput s = Vuoto(1, false);
    const double t = 10;
    const int g = Gruppo(s, t);
    const Patch p = CreaPatch(s, g, tri);
    const double kx = 1e-5, ky = -2e-5, kxy = 3e-5;
    auto campo = [&](double x, double y) {
        const double w = -(kx * x * x + ky * y * y + kxy * x * y) / 2;
        return std::array<double, 6>{0, 0, w, -(ky * y + kxy * x / 2), kx * x + kxy * y / 2, 0};
    };
    for (int n : p.bordo)
        Imponi(s, n, campo(s.Nodi[static_cast<std::size_t>(n)].X, s.Nodi[static_cast<std::size_t>(n)].Y));
    for (int n : p.interni)
        s.Nodi[static_cast<std::size_t>(n)].Vincoli = {1, 1, 0, 0, 0, 1};
    Salvato r(s, tri ? "patch_b3.calc" : "patch_b4.calc");
    for (int n : p.interni) {
        const auto u = r.calc.GetCinNodo(n, 1, 0);
        const auto e = campo(s.Nodi[static_cast<std::size_t>(n)].X, s.Nodi[static_cast<std::size_t>(n)].Y);
        for (int k = 2; k < 5; ++k)
            EXPECT_NEAR(u[static_cast<std::size_t>(k)], e[static_cast<std::size_t>(k)], 1e-8 * 3e-5 * 240) << "nodo " << n << " comp " << k;
    }
    const double D = Ep * t * t * t / (12 * (1 - NuP * NuP));
    const double Mx = D * (kx + NuP * ky), My = D * (ky + NuP * kx), Mxy = D * (1 - NuP) / 2 * kxy;
    const double tol = 1e-6 * D * 3e-5;
    for (int e = 1; e <= s.Piastre[1].NumElementi; ++e) {
        const auto& el = s.Piastre[1].Elementi[static_cast<std::size_t>(e)];
        const auto& n1 = s.Nodi[static_cast<std::size_t>(el.Nodi[0])];
        const auto& n2 = s.Nodi[static_cast<std::size_t>(el.Nodi[1])];
        const double th = std::atan2(n2.Y - n1.Y, n2.X - n1.X), cs = std::cos(th), sn = std::sin(th);
        const double mx = Mx * cs * cs + My * sn * sn + 2 * Mxy * sn * cs;
        const double my = Mx * sn * sn + My * cs * cs - 2 * Mxy * sn * cs;
        const double mxy = (My - Mx) * sn * cs + Mxy * (cs * cs - sn * sn);
        const TSollPiastra f = r.calc.getDiagPiastra(1, e, 1, 0);
        const TSollPuntoPiastra& c = f[4];
        EXPECT_NEAR(c[3], mx, tol) << "elemento " << e;
        EXPECT_NEAR(c[4], my, tol);
        EXPECT_NEAR(c[5], mxy, tol);
        EXPECT_NEAR(c[6], 0.0, 1e-6 * D * 3e-5 / 10);
        EXPECT_NEAR(c[7], 0.0, 1e-6 * D * 3e-5 / 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Piastre, PatchTest, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? std::string("Triangoli") : std::string("Quadrilateri"); });

namespace {

// Centre deflection and moment of a simply supported square plate of side
// a under q: Navier series with the Mindlin correction w = wK + M / (k G t),
// M the Marcus moment (hard simple support).
void Navier(double a, double t, double q, double& w, double& Mx)
{
    const double D = Ep * t * t * t / (12 * (1 - NuP * NuP));
    const double Gk = 5.0 / 6.0 * Ep / (2 * (1 + NuP)) * t;
    w = 0, Mx = 0;
    for (int m = 1; m < 400; m += 2)
        for (int n = 1; n < 400; n += 2) {
            const double s = std::sin(m * M_PI / 2) * std::sin(n * M_PI / 2);
            const double k2 = (m * m + n * n) / (a * a);
            const double amn = 16 * q / (std::pow(M_PI, 6) * D * m * n * k2 * k2);
            w += amn * s;
            w += 16 * q / (std::pow(M_PI, 4) * m * n * k2) / Gk * s;
            Mx += D * amn * std::pow(M_PI, 2) * (m * m / (a * a) + NuP * n * n / (a * a)) * s;
        }
}

struct CasoNavier {
    double t;
    bool triangoli;
    int n;
    double tolW, tolM;
};

class NavierTest : public ::testing::TestWithParam<CasoNavier> {};

TEST_P(NavierTest, PiastraAppoggiataSottoCaricoUniforme)
{
    const CasoNavier c = GetParam();
    const double a = 400, q = -0.05;
    TSefInput s = Vuoto(1, false);
    const int g = Gruppo(s, c.t);
    s.Piastre[1].CarichiGlobali[1] = {0, 0, q};
    const auto n = Griglia(s, g, c.n, c.n, [&](double u, double v) { return std::array<double, 3>{a * u, a * v, 0}; }, c.triangoli);
    AppoggiaBordi(s, n, a);
    double w, Mx;
    Navier(a, c.t, -q, w, Mx);
    const TSefRisultatoCalcolazione r = Risolvi1(s);
    const int centro = n[static_cast<std::size_t>(c.n / 2)][static_cast<std::size_t>(c.n / 2)];
    const double wc = -r.Spostamenti[1][static_cast<std::size_t>(centro)][2];
    EXPECT_NEAR(wc, w, c.tolW * w) << "t = " << c.t;
    // Moment at the centre: the mean of the elements' values at the centre node.
    Salvato sv(s, "navier.calc");
    double m = 0;
    int k = 0;
    for (int e = 1; e <= s.Piastre[1].NumElementi; ++e) {
        const auto& el = s.Piastre[1].Elementi[static_cast<std::size_t>(e)];
        const TSollPiastra f = sv.calc.getDiagPiastra(1, e, 1, 0);
        for (int i = 0; i < el.NumVertici(); ++i)
            if (el.Nodi[static_cast<std::size_t>(i)] == centro) {
                m += f[static_cast<std::size_t>(i)][3];
                ++k;
            }
    }
    ASSERT_GT(k, 0);
    // Sagging under a downward load: tension at the bottom, -z face.
    EXPECT_NEAR(-m / k, Mx, c.tolM * Mx);
    // Reactions balance the load.
    double rz = 0;
    const auto reaz = sv.calc.GetReazNodi(1, 0);
    for (const auto& v : reaz)
        rz += v[2];
    EXPECT_NEAR(rz, -q * a * a, 1e-8 * std::abs(q) * a * a);
}

INSTANTIATE_TEST_SUITE_P(Piastre, NavierTest,
                         ::testing::Values(CasoNavier{4, false, 16, 0.01, 0.03}, CasoNavier{40, false, 16, 0.01, 0.03},
                                           CasoNavier{4, true, 24, 0.02, 0.05}, CasoNavier{40, true, 16, 0.02, 0.06}),
                         [](const auto& i) {
                             return std::string(i.param.triangoli ? "Triangoli" : "Quadrilateri") + "_t" +
                                    std::to_string(static_cast<int>(i.param.t));
                         });

TEST(Piastre, MensolaNelPianoComeTraveConDeformazioneATaglio)
{
    // A wall in the x-z plane, fixed at its base, pushed at its top by a
    // horizontal line load along the top edge.
    const double b = 200, H = 600, t = 20, P = 10000;
    for (bool tri : {false, true}) {
        SCOPED_TRACE(tri ? "triangoli" : "quadrilateri");
        TSefInput s = Vuoto(1, false);
        const int g = Gruppo(s, t, 1);
        const int nx = 8, nz = 24;
        const auto n = Griglia(s, g, nx, nz, [&](double u, double v) { return std::array<double, 3>{b * u, 0, H * v}; }, tri);
        for (int i = 0; i <= nx; ++i)
            s.Nodi[static_cast<std::size_t>(n[static_cast<std::size_t>(i)][0])].Vincoli = {1, 1, 1, 1, 1, 1};
        auto& p = s.Piastre[1];
        for (int i = 0; i < nx; ++i) {
            TCarLatoPiastra c;
            c.NodoA = n[static_cast<std::size_t>(i)][nz];
            c.NodoB = n[static_cast<std::size_t>(i + 1)][nz];
            SetLengthZero(c.CarichiGlobali, s);
            SetLengthZero(c.CarichiLocali, s);
            c.CarichiGlobali[1].Xi = c.CarichiGlobali[1].Xf = P / b;
            p.CarLati.push_back(c);
        }
        p.UltimoCarLato = static_cast<int>(p.CarLati.size()) - 1;
        const double I = t * b * b * b / 12, A = t * b, Gm = Ep / (2 * (1 + NuP));
        const double atteso = P * H * H * H / (3 * Ep * I) + P * H / (5.0 / 6.0 * Gm * A);
        const TSefRisultatoCalcolazione r = Risolvi1(s);
        double u = 0;
        for (int i = 0; i <= nx; ++i)
            u += r.Spostamenti[1][static_cast<std::size_t>(n[static_cast<std::size_t>(i)][nz])][0];
        u /= nx + 1;
        EXPECT_NEAR(u, atteso, (tri ? 0.06 : 0.02) * atteso);
    }
}

TEST(Piastre, PlateaSuSuoloElasticoCedeDiQSuK)
{
    const double a = 400, t = 30, q = -0.05, kv = 2.0;
    for (bool tri : {false, true}) {
        SCOPED_TRACE(tri ? "triangoli" : "quadrilateri");
        TSefInput s = Vuoto(1, false);
        const int g = Gruppo(s, t);
        TSefTerreno ter;
        ter.K = {0.5, 0.5, kv, 0.02, 0.02, 0.02};
        s.Terreni.push_back(ter);
        s.NumTerreni = 1;
        s.Piastre[1].Terreno = 1;
        s.Piastre[1].CodiceElemento = 4;
        s.Piastre[1].CarichiGlobali[1] = {0, 0, q};
        const auto n = Griglia(s, g, 6, 5, [&](double u, double v) { return std::array<double, 3>{a * u, 0.8 * a * v, -50}; }, tri);
        Salvato sv(s, "platea.calc");
        const auto u = sv.calc.GetCinNodi(1, 0, 0, 0);
        for (int i = 1; i <= s.NumNodi; ++i) {
            EXPECT_NEAR(u[static_cast<std::size_t>(i)][2], q / kv, 1e-9 * std::abs(q / kv));
            EXPECT_NEAR(u[static_cast<std::size_t>(i)][3], 0.0, 1e-12);
        }
        const auto pr = CalcoloTensioniTerrenoPiastra(sv.calc, 1, 1, 0);
        ASSERT_EQ(pr.size(), static_cast<std::size_t>(s.Piastre[1].NumElementi) + 1);
        for (std::size_t e = 1; e < pr.size(); ++e)
            for (const auto& v : pr[e])
                EXPECT_NEAR(v.Pressione, -q, 1e-9 * std::abs(q));
        const TSollPiastra f = sv.calc.getDiagPiastra(1, 1, 1, 0);
        for (const auto& pt : f)
            for (double v : pt)
                EXPECT_NEAR(v, 0.0, 1e-7);
        (void)n;
    }
}

TEST(Piastre, SezioneStratificataMonostratoComeIsotropa)
{
    const double a = 300, t = 12, q = -0.02;
    auto modello = [&](bool strati) {
        TSefInput s = Vuoto(1, false);
        const int g = Gruppo(s, t);
        if (strati) {
            s.MatOrto.push_back({Ep, Ep, NuP, Ep / (2 * (1 + NuP)), Ep / (2 * (1 + NuP)), Ep / (2 * (1 + NuP)), 0, 0, 0});
            // Two layers of the same material, the upper one turned: an
            // isotropic material does not care.
            s.SezLamOrto.push_back({{t / 2, 0, 37, 1}, {0, -t / 2, 0, 1}});
            s.Piastre[1].SezLamOrto = 1;
            s.Piastre[1].E = 0;
        }
        s.Piastre[1].CarichiGlobali[1] = {0, 0, q};
        const auto n = Griglia(s, g, 6, 6, [&](double u, double v) { return std::array<double, 3>{a * u, a * v, 0}; }, false);
        AppoggiaBordi(s, n, a);
        return Risolvi1(s).Spostamenti[1][static_cast<std::size_t>(n[3][3])][2];
    };
    EXPECT_NEAR(modello(true), modello(false), 1e-9 * std::abs(modello(false)));
}

TEST(Piastre, StratoOrtotropoRuotatoTiraSecondoE2)
{
    // A strip pulled along x whose fibres run along y: it stretches as E2.
    const double L = 200, b = 50, t = 10, N = 20; // N per unit width
    const double E1 = 110000, E2 = 3700;
    TSefInput s = Vuoto(1, false);
    const int g = Gruppo(s, t);
    s.MatOrto.push_back({E1, E2, 0.3, 6900, 690, 500, 0, 0, 0});
    s.SezLamOrto.push_back({{t / 2, -t / 2, 90, 1}});
    s.Piastre[1].SezLamOrto = 1;
    const auto n = Griglia(s, g, 4, 2, [&](double u, double v) { return std::array<double, 3>{L * u, b * v, 0}; }, false);
    for (int j = 0; j <= 2; ++j) {
        auto& a = s.Nodi[static_cast<std::size_t>(n[0][static_cast<std::size_t>(j)])];
        a.Vincoli = {1, j == 0 ? 1 : 0, 1, 1, 1, 1};
        for (int i = 1; i <= 4; ++i)
            s.Nodi[static_cast<std::size_t>(n[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)])].Vincoli = {0, 0, 1, 1, 1, 0};
        const double share = (j == 0 || j == 2) ? b / 4 : b / 2;
        s.Nodi[static_cast<std::size_t>(n[4][static_cast<std::size_t>(j)])].Forze[1].X = N * share;
    }
    const TSefRisultatoCalcolazione r = Risolvi1(s);
    const double u = r.Spostamenti[1][static_cast<std::size_t>(n[4][1])][0];
    EXPECT_NEAR(u, N / (E2 * t) * L, 1e-6 * N / (E2 * t) * L);
}

TEST(Piastre, MasseDelleLastreEModiDiUnaMensola)
{
    // A wall with distributed mass: the total mass of the modal analysis is
    // its mass per unit area times its area, and the first in-plane mode of
    // the squat cantilever comes out of a stiff, massive system.
    TSefInput s = Vuoto(1, false);
    const int g = Gruppo(s, 25, 1);
    s.Piastre[1].Masse = {0.002, 0.001, 0};
    s.Piastre[1].CoeffMasse = {1, 0.5, 1};
    s.Azioni[1].Tipo = 4;
    s.TipoAnalisiH = 2;
    s.Spettri[0].Periodi = {0, 4};
    s.Spettri[0].Accelerazioni = {100, 100};
    s.NumModiMax = 12;
    const auto n = Griglia(s, g, 4, 6, [&](double u, double v) { return std::array<double, 3>{300 * u, 0, 600 * v}; }, false);
    for (int i = 0; i <= 4; ++i)
        s.Nodi[static_cast<std::size_t>(n[static_cast<std::size_t>(i)][0])].Vincoli = {1, 1, 1, 1, 1, 1};
    Salvato sv(s, "modi_parete.calc");
    const TSefDatiModi m = sv.calc.GetDatiModi(0);
    const double attesa = (0.002 + 0.0005) * 300 * 600;
    // Base nodes are restrained: their share leaves the free mass.
    const double base = (0.002 + 0.0005) * 300 * 50; // half a row of cells
    EXPECT_NEAR(m.MassaTotale[0], attesa - base, 1e-9 * attesa);
    ASSERT_GT(m.Modi.size(), 1u);
    // Spectral plate forces exist and are non-negative envelopes.
    const TSollPiastra f = sv.calc.getDiagPiastra(1, 1, 1, 0);
    EXPECT_GT(f[0][1], 0.0);
    for (const auto& pt : f)
        for (double v : pt)
            EXPECT_GE(v, 0.0);
    // Each mode's forces are recovered at the nodes before the modes are
    // combined: the elements around an inner node read one value there.
    const auto tutti = sv.calc.getDiagPiastre(1, 1, 0);
    const int nodo = n[2][3];
    std::vector<const TSollPuntoPiastra*> v;
    for (int e = 1; e <= s.Piastre[1].NumElementi; ++e)
        for (int i = 0; i < 4; ++i)
            if (s.Piastre[1].Elementi[static_cast<std::size_t>(e)].Nodi[static_cast<std::size_t>(i)] == nodo)
                v.push_back(&tutti[static_cast<std::size_t>(e)][static_cast<std::size_t>(i)]);
    ASSERT_EQ(v.size(), 4u);
    for (const auto* x : v)
        for (std::size_t k = 0; k < 8; ++k)
            EXPECT_NEAR((*x)[k], (*v[0])[k], 1e-9 * (std::abs((*v[0])[k]) + 1e-6)) << "componente " << k;
    EXPECT_GT((*v[0])[1], 0.0);
}

TEST(Piastre, ModiDiUnaLastraAppoggiataConMasseSoloVerticali)
{
    // A simply supported slab 400 x 300 x 4 held in its plane: vertical
    // masses only. The modes asked (6, below the 85 % of the vertical mass:
    // 65.7 + 7.3 %) with the Kirchhoff frequencies of riferimenti/modi_verticali.py,
    // by both modal solvers.
    const double a = 400, b = 300, mu = 1e-5;
    const double omega[6] = {69.95224174, 145.5006628, 204.2605459, 271.414698, 279.808967, 405.7230021};
    for (int sogliaDensa : {100000, 0}) {
        SCOPED_TRACE(sogliaDensa);
        TSefInput s = Vuoto(1, false);
        const int g = Gruppo(s, 4);
        s.Piastre[1].Masse = {mu, 0, 0};
        s.Piastre[1].CoeffMasse = {1, 0, 0};
        s.NumModiMax = 6;
        const auto n = Griglia(s, g, 16, 12, [&](double u, double v) { return std::array<double, 3>{a * u, b * v, 0}; }, false);
        for (const auto& r : n)
            for (int id : r) {
                auto& nd = s.Nodi[static_cast<std::size_t>(id)];
                nd.Vincoli = {1, 1, 0, 0, 0, 1};
                if (nd.X == 0 || nd.X == a)
                    nd.Vincoli[2] = nd.Vincoli[3] = 1;
                if (nd.Y == 0 || nd.Y == b)
                    nd.Vincoli[2] = nd.Vincoli[4] = 1;
            }
        fem::Opzioni opz;
        opz.SogliaModaleDensa = sogliaDensa;
        std::vector<fem::RisultatiVerifica> r;
        fem::Esito e;
        ASSERT_TRUE(fem::Risolvi(s, opz, nullptr, r, e)) << e.Dettaglio;
        const auto& mo = r[0].Modale;
        ASSERT_EQ(mo.Modi.size(), 6u);
        for (std::size_t i = 0; i < 6; ++i)
            // 16 x 12 cells, lumped masses: within 2 % up to the (3, 2) mode.
            EXPECT_NEAR(mo.Modi[i].Omega, omega[i], 0.02 * omega[i]) << i;
        EXPECT_FALSE(mo.Raggiunta);
        EXPECT_GT(mo.MassaRaggiunta[2], 60.0);
        EXPECT_LT(mo.MassaRaggiunta[2], 85.0);
    }
}

TEST(Piastre, DatiNonValidiDannoUnEsitoCodificato)
{
    struct Caso {
        const char* nome;
        std::function<void(TSefInput&)> guasto;
    };
    const std::vector<Caso> casi = {
        {"nodo inesistente", [](TSefInput& s) { s.Piastre[1].Elementi[1].Nodi[2] = 999; }},
        {"nodi coincidenti", [](TSefInput& s) { s.Piastre[1].Elementi[1].Nodi[2] = s.Piastre[1].Elementi[1].Nodi[1]; }},
        {"spessore nullo", [](TSefInput& s) { s.Piastre[1].Spessore = 0; }},
        {"Poisson 0.5", [](TSefInput& s) { s.Piastre[1].Nu = 0.5; }},
        {"tipo 5", [](TSefInput& s) { s.Piastre[1].Elementi[1].Tipo = 5; }},
        {"area nulla", [](TSefInput& s) { s.Nodi[s.Piastre[1].Elementi[1].Nodi[2]].X = s.Nodi[s.Piastre[1].Elementi[1].Nodi[1]].X;
                                          s.Nodi[s.Piastre[1].Elementi[1].Nodi[2]].Y = s.Nodi[s.Piastre[1].Elementi[1].Nodi[1]].Y; }},
        {"conteggio", [](TSefInput& s) { s.Piastre[1].NumElementi = 50; }},
        {"sezione stratificata inesistente", [](TSefInput& s) { s.Piastre[1].SezLamOrto = 4; }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        TSefInput s = Vuoto(1, false);
        const int g = Gruppo(s, 20);
        Griglia(s, g, 2, 2, [&](double u, double v) { return std::array<double, 3>{100 * u, 100 * v, 0}; }, false);
        s.Nodi[1].Vincoli = {1, 1, 1, 1, 1, 1};
        c.guasto(s);
        const TSefRisultatoCalcolazione r = Calcolazione(s);
        EXPECT_NE(r.Esito.Codice, 0);
        EXPECT_FALSE(r.Esito.Dettaglio.empty());
    }
}

// The same two meshes solved by CalculiX (S4 shells expanded to C3D8I):
// riferimenti/ccx_piastre.py writes the values in riferimenti/ccx_piastre.txt.
TEST(Piastre, ComeCalculiXSuParetEPiastra)
{
    {
        const double b = 200, H = 600, t = 20, P = 10000;
        const int nx = 8, nz = 24;
        TSefInput s = Vuoto(1, false);
        const int g = Gruppo(s, t, 1);
        const auto n = Griglia(s, g, nx, nz, [&](double u, double v) { return std::array<double, 3>{b * u, 0, H * v}; }, false);
        for (int i = 0; i <= nx; ++i) {
            s.Nodi[static_cast<std::size_t>(n[static_cast<std::size_t>(i)][0])].Vincoli = {1, 1, 1, 1, 1, 1};
            s.Nodi[static_cast<std::size_t>(n[static_cast<std::size_t>(i)][nz])].Forze[1].X = P / nx * ((i == 0 || i == nx) ? 0.5 : 1.0);
        }
        const TSefRisultatoCalcolazione r = Risolvi1(s);
        double u = 0;
        for (int i = 0; i <= nx; ++i)
            u += r.Spostamenti[1][static_cast<std::size_t>(n[static_cast<std::size_t>(i)][nz])][0];
        u /= nx + 1;
        RecordProperty("parete_ux_cima", std::to_string(u));
        EXPECT_NEAR(u, 0.1934832, 0.02 * 0.1934832);
    }
    {
        const double a = 400, t = 20, q = -0.05;
        const int m = 16;
        TSefInput s = Vuoto(1, false);
        const int g = Gruppo(s, t);
        s.Piastre[1].CarichiGlobali[1] = {0, 0, q};
        const auto n = Griglia(s, g, m, m, [&](double u, double v) { return std::array<double, 3>{a * u, a * v, 0}; }, false);
        AppoggiaBordi(s, n, a);
        const TSefRisultatoCalcolazione r = Risolvi1(s);
        const double w = -r.Spostamenti[1][static_cast<std::size_t>(n[8][8])][2];
        RecordProperty("piastra_w_centro", std::to_string(w));
        EXPECT_NEAR(w, 0.02513455, 0.02 * 0.02513455);
    }
}

// Two combinations of conditions 1 and 2 for element group gr:
// 1.3 x 1 + 1.5 x 2, then 1.0 x 1.
std::unique_ptr<TVetDatiInviluppo> DueCombinazioni(int gr)
{
    auto def = std::make_unique<TVetDatiInviluppo>();
    TDatiInviluppo& d = (*def)[0];
    d.PosAzioni = {-1, 1, 2};
    d.NumComb = 2;
    d.C(gr, 1, 0) = 1.3f, d.C(gr, 2, 0) = 1.5f;
    d.C(gr, 1, 1) = 1.0f;
    return def;
}

} // namespace

TEST(Piastre, InviluppoDelleSollecitazioniConLaCombinazione)
{
    const double a = 300;
    TSefInput s = Vuoto(2, false);
    s.Azioni[1].Tipo = 1;
    s.Azioni[2].Tipo = 2;
    const int g = Gruppo(s, 20);
    s.Piastre[1].CarichiGlobali[1] = {0, 0, -0.03};
    s.Piastre[1].CarichiGlobali[2] = {0, 0, 0.02}; // upward: the second combination governs the minimum
    const auto n = Griglia(s, g, 4, 4, [&](double u, double v) { return std::array<double, 3>{a * u, a * v, 0}; }, false);
    AppoggiaBordi(s, n, a);
    Salvato sv(s, "inviluppo_piastre.calc");
    const int gr = 5;
    const auto def = DueCombinazioni(gr);
    TPreparaDatiInviluppo inv;
    inv.inizializza(*def, &sv.calc);
    const auto env = inv.GetDiagPiastre(1, 0, gr);
    ASSERT_EQ(env.size(), 17u);
    for (int e = 1; e <= 16; ++e) {
        const TSollPiastra g1 = sv.calc.getDiagPiastra(1, e, 1, 0), q = sv.calc.getDiagPiastra(1, e, 2, 0);
        for (std::size_t i = 0; i < 5; ++i)
            for (std::size_t k = 0; k < 8; ++k) {
                const double c1 = 1.3f * g1[i][k] + 1.5f * q[i][k], c2 = g1[i][k];
                const double tol = 1e-9 * (std::abs(c1) + std::abs(c2) + 1);
                EXPECT_NEAR(env[static_cast<std::size_t>(e)].Min[i][k], std::min(c1, c2), tol);
                EXPECT_NEAR(env[static_cast<std::size_t>(e)].Max[i][k], std::max(c1, c2), tol);
                if (std::abs(c1 - c2) > tol) {
                    EXPECT_EQ(env[static_cast<std::size_t>(e)].CombMax[i][k], c1 > c2 ? 1 : 2);
                }
            }
    }
    EXPECT_THROW(inv.GetDiagPiastra(1, 17, 0, gr), vantor::ERangeError);
}

TEST(Piastre, RigidezzaFessurataDimezzataRaddoppiaLaFreccia)
{
    // The same load in two conditions; the first uses a cracked set.
    const double a = 400, t = 20, q = -0.05;
    struct Caso {
        const char* nome;
        std::array<double, 4> F;
        bool parete;
    };
    // Bending and shear halved: the plate's deflection doubles and its
    // moments stay (the support is statically determinate in the moments'
    // distribution as the stiffness scales uniformly). Membrane halved: the
    // in-plane cantilever's drift doubles.
    for (const Caso& c : {Caso{"flessione", {1, 0.5, 1, 0.5}, false}, Caso{"membrana", {0.5, 1, 1, 1}, true}}) {
        SCOPED_TRACE(c.nome);
        TSefInput s = Vuoto(2, false);
        TSefTipParamRigFes f;
        f.F = c.F;
        s.ParamRigFes.push_back(f);
        s.NumTipParamRigFes = 1;
        const int g = Gruppo(s, t, c.parete ? 1 : 2);
        auto& p = s.Piastre[1];
        p.RigFes.assign(3, TSefVettoreI(10, 0));
        p.RigFes[1][0] = 1;
        std::vector<std::vector<int>> n;
        int controllo = 0, comp = 2;
        if (c.parete) {
            n = Griglia(s, g, 4, 12, [&](double u, double v) { return std::array<double, 3>{200 * u, 0, 600 * v}; }, false);
            for (int i = 0; i <= 4; ++i)
                s.Nodi[static_cast<std::size_t>(n[static_cast<std::size_t>(i)][0])].Vincoli = {1, 1, 1, 1, 1, 1};
            controllo = n[4][12];
            comp = 0;
            for (int cond = 1; cond <= 2; ++cond)
                s.Nodi[static_cast<std::size_t>(controllo)].Forze[static_cast<std::size_t>(cond)] = {5000, 0, 0};
        } else {
            p.CarichiGlobali[1] = p.CarichiGlobali[2] = {0, 0, q};
            n = Griglia(s, g, 8, 8, [&](double u, double v) { return std::array<double, 3>{a * u, a * v, 0}; }, false);
            AppoggiaBordi(s, n, a);
            controllo = n[4][4];
        }
        Salvato sv(s, "fessurata.calc");
        const double u1 = sv.calc.GetCinNodo(controllo, 1, 0)[static_cast<std::size_t>(comp)];
        const double u2 = sv.calc.GetCinNodo(controllo, 2, 0)[static_cast<std::size_t>(comp)];
        ASSERT_NE(u2, 0.0);
        EXPECT_NEAR(u1 / u2, 2.0, 1e-9);
        // Forces from the cracked section: the same as the uncracked ones.
        for (int e = 1; e <= p.NumElementi; ++e) {
            const TSollPiastra f1 = sv.calc.getDiagPiastra(1, e, 1, 0), f2 = sv.calc.getDiagPiastra(1, e, 2, 0);
            for (std::size_t i = 0; i < 5; ++i)
                for (std::size_t k = 0; k < 8; ++k)
                    EXPECT_NEAR(f1[i][k], f2[i][k], 1e-7 * (std::abs(f2[i][k]) + 1));
        }
    }
}

TEST(Piastre, FattoriDiRigidezzaFessurataNonPositiviDannoUnEsitoCodificato)
{
    TSefInput s = Vuoto(1, false);
    TSefTipParamRigFes f;
    f.F = {1, 0, 1, 1};
    s.ParamRigFes.push_back(f);
    const int g = Gruppo(s, 20);
    s.Piastre[1].RigFes.assign(2, TSefVettoreI(10, 0));
    s.Piastre[1].RigFes[1][0] = 1;
    s.Piastre[1].CarichiGlobali[1] = {0, 0, -0.01};
    const auto n = Griglia(s, g, 2, 2, [&](double u, double v) { return std::array<double, 3>{100 * u, 100 * v, 0}; }, false);
    AppoggiaBordi(s, n, 100);
    const TSefRisultatoCalcolazione r = Calcolazione(s);
    EXPECT_NE(r.Esito.Codice, 0);
}

namespace {

// A wall in the x-z plane, b wide and H high, fixed at its base, with a
// horizontal force P and a downward force V spread along its top edge, in
// conditions 1 (V), 2 (P) and, for the envelope, 3 (both).
struct Parete {
    static constexpr double b = 200, H = 600, t = 20, P = 10000, V = 30000;
    static constexpr int nx = 8, nz = 24;
    TSefInput s = Vuoto(3, false);
    std::vector<std::vector<int>> n;
    TNodiEstremiMuro bordi = TNodiEstremiMuro(2);
    Parete()
    {
        const int g = Gruppo(s, t, 1);
        n = Griglia(s, g, nx, nz, [&](double u, double v) { return std::array<double, 3>{b * u, 0, H * v}; }, false);
        for (int i = 0; i <= nx; ++i) {
            s.Nodi[static_cast<std::size_t>(n[static_cast<std::size_t>(i)][0])].Vincoli = {1, 1, 1, 1, 1, 1};
            bordi[1].NodiSotto.push_back(n[static_cast<std::size_t>(i)][0]);
            bordi[1].NodiSopra.push_back(n[static_cast<std::size_t>(i)][nz]);
        }
        auto& p = s.Piastre[1];
        for (int i = 0; i < nx; ++i) {
            TCarLatoPiastra c;
            c.NodoA = n[static_cast<std::size_t>(i)][nz];
            c.NodoB = n[static_cast<std::size_t>(i + 1)][nz];
            SetLengthZero(c.CarichiGlobali, s);
            SetLengthZero(c.CarichiLocali, s);
            c.CarichiGlobali[1].Zi = c.CarichiGlobali[1].Zf = -V / b;
            c.CarichiGlobali[2].Xi = c.CarichiGlobali[2].Xf = P / b;
            c.CarichiGlobali[3].Zi = c.CarichiGlobali[3].Zf = -V / b;
            c.CarichiGlobali[3].Xi = c.CarichiGlobali[3].Xf = P / b;
            p.CarLati.push_back(c);
        }
        p.UltimoCarLato = static_cast<int>(p.CarLati.size()) - 1;
    }
};

TPoint3DS P3(double x, double y, double z)
{
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

} // namespace

TEST(Piastre, AssemblaggioPerSchemaComePerTerne)
{
    // A meshed wall: the same matrices to round-off, no mechanism, the
    // same displacements from the two factors.
    Parete w;
    fem::Sistema sis(w.s);
    const fem::Assemblato a = sis.Assembla({}), b = sis.AssemblaSchema({});
    EXPECT_EQ(a.Kff.nonZeros(), b.Kff.nonZeros());
    EXPECT_LE((a.Kff - b.Kff).norm(), 1e-14 * a.Kff.norm());
    EXPECT_LE((a.Kfx - b.Kfx).norm(), 1e-14 * a.Kff.norm());
    EXPECT_LE((a.Kxx - b.Kxx).norm(), 1e-14 * a.Kff.norm());
    fem::Fattore fa, fb;
    ASSERT_TRUE(fa.Fattorizza(a.Kff, a.Gruppi));
    ASSERT_TRUE(fb.Fattorizza(b.Kff, b.Gruppi));
    EXPECT_TRUE(fa.Meccanismi().empty());
    EXPECT_TRUE(fb.Meccanismi().empty());
    const auto ra = sis.Statica(a, fa, {1, 2}), rb = sis.Statica(b, fb, {1, 2});
    for (std::size_t c = 0; c < 2; ++c) {
        double umax = 0, du = 0;
        for (std::size_t k = 0; k < ra[c].Spost.size(); ++k) {
            umax = std::max(umax, std::abs(ra[c].Spost[k]));
            du = std::max(du, std::abs(ra[c].Spost[k] - rb[c].Spost[k]));
        }
        EXPECT_GT(umax, 0);
        EXPECT_LE(du, 1e-10 * umax) << c;
        double rmax = 0, dr = 0;
        for (std::size_t k = 0; k < ra[c].Reaz.size(); ++k) {
            rmax = std::max(rmax, std::abs(ra[c].Reaz[k]));
            dr = std::max(dr, std::abs(ra[c].Reaz[k] - rb[c].Reaz[k]));
        }
        EXPECT_GT(rmax, 0);
        EXPECT_LE(dr, 1e-10 * rmax) << c;
    }
}

TEST(Piastre, AssemblaggioPerSchemaStessiBitConOgniNumeroDiFili)
{
    // The element matrices are made in parallel: the sums must not depend
    // on how the elements are shared among the threads.
    Parete w;
    fem::Sistema sis(w.s);
    const fem::Assemblato a = sis.AssemblaSchema({}, 1);
    auto uguali = [](const fem::SpMat& x, const fem::SpMat& y) {
        return x.rows() == y.rows() && x.cols() == y.cols() && x.nonZeros() == y.nonZeros() &&
               std::equal(x.outerIndexPtr(), x.outerIndexPtr() + x.outerSize() + 1, y.outerIndexPtr()) &&
               std::equal(x.innerIndexPtr(), x.innerIndexPtr() + x.nonZeros(), y.innerIndexPtr()) &&
               (x.nonZeros() == 0 ||
                std::memcmp(x.valuePtr(), y.valuePtr(), sizeof(double) * static_cast<std::size_t>(x.nonZeros())) == 0);
    };
    for (int fili : {2, 3, 8, 13}) {
        const fem::Assemblato b = sis.AssemblaSchema({}, fili);
        EXPECT_TRUE(uguali(a.Kff, b.Kff)) << fili;
        EXPECT_TRUE(uguali(a.Kfx, b.Kfx)) << fili;
        EXPECT_TRUE(uguali(a.Kxx, b.Kxx)) << fili;
    }
}

TEST(Piastre, PlateaGrandeOrdinataSuiGradiDiLiberta_TelaioColConfronto)
{
    // A raft of 30 x 30 elements on soil, above the size where the orders
    // are compared: a plate model, factored with the freedoms' own minimum
    // degree alone. That is the order the comparison keeps too: the same
    // operations and the same displacements, without the two node-graph
    // analyses.
    TSefInput s = Vuoto(1, false);
    const int g = Gruppo(s, 30);
    TSefTerreno ter;
    ter.K = {0.5, 0.5, 2.0, 0.02, 0.02, 0.02};
    s.Terreni.push_back(ter);
    s.NumTerreni = 1;
    s.Piastre[1].Terreno = 1;
    s.Piastre[1].CodiceElemento = 4;
    s.Piastre[1].CarichiGlobali[1] = {0, 0, -0.05};
    Griglia(s, g, 30, 30, [&](double u, double v) { return std::array<double, 3>{1200 * u, 900 * v, -50}; }, false);
    fem::Sistema sis(s);
    const fem::Assemblato as = sis.AssemblaSchema({});
    ASSERT_GT(as.Kff.rows(), 4000);
    EXPECT_EQ(as.Ordine, fem::Ordinamento::GradiLiberi);
    fem::Fattore fl, fc;
    ASSERT_TRUE(fl.Fattorizza(as.Kff, as.Gruppi, as.Ordine));
    ASSERT_TRUE(fc.Fattorizza(as.Kff, as.Gruppi, fem::Ordinamento::Confronta));
    EXPECT_EQ(fl.Flop(), fc.Flop());
    const auto rl = sis.Statica(as, fl, {1}), rc = sis.Statica(as, fc, {1});
    double umax = 0, du = 0;
    for (std::size_t k = 0; k < rl[0].Spost.size(); ++k) {
        umax = std::max(umax, std::abs(rl[0].Spost[k]));
        du = std::max(du, std::abs(rl[0].Spost[k] - rc[0].Spost[k]));
    }
    EXPECT_GT(umax, 0);
    EXPECT_LE(du, 1e-12 * umax);

    // A frame keeps the comparison: the node graph places its masters.
    TSefInput t = TelaioShearType(3, 50.0, 300);
    fem::Sistema st(t);
    EXPECT_EQ(st.AssemblaSchema({}).Ordine, fem::Ordinamento::Confronta);
}

TEST(Piastre, ModiDiUnaPareteUgualiConIDueSolutori)
{
    // The wall with masses along x, y and z (bending out of its plane, in
    // its plane, axial modes): its first 12 modes by the exact condensation
    // on the mass freedoms and by the Lanczos on the sparse factor agree to
    // round-off, none skipped.
    Parete w;
    w.s.Piastre[1].Masse = {0.002, 0.001, 0};
    w.s.Piastre[1].CoeffMasse = {1, 0.5, 1};
    w.s.NumModiMax = 12;
    w.s.MassaModaleMinima = 100.0;
    auto modi = [&](int soglia) {
        fem::Opzioni opz;
        opz.SogliaModaleDensa = soglia;
        std::vector<fem::RisultatiVerifica> r;
        fem::Esito e;
        EXPECT_TRUE(fem::Risolvi(w.s, opz, nullptr, r, e)) << e.Dettaglio;
        return r.empty() ? fem::RisultatiModali{} : r[0].Modale;
    };
    const fem::RisultatiModali densa = modi(100000), lanczos = modi(0);
    ASSERT_EQ(densa.Modi.size(), 12u);
    ASSERT_EQ(lanczos.Modi.size(), 12u);
    EXPECT_EQ(lanczos.ConteggioSturm, 12);
    EXPECT_EQ(densa.ConteggioSturm, 12);
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_NEAR(lanczos.Modi[i].Omega, densa.Modi[i].Omega, 1e-9 * densa.Modi[i].Omega) << i;
        for (std::size_t k = 0; k < 3; ++k)
            EXPECT_NEAR(lanczos.Modi[i].MassaPerc[k], densa.Modi[i].MassaPerc[k], 1e-7) << i << " " << k;
    }
}

TEST(Piastre, ReazioniDiAppoggi_MasterVincolato_MolleESpostamentiImpostiInEquilibrio)
{
    // The wall with its top row on a floor master held along X and pushed
    // there by an imposed displacement, a spring on one top node (tied to
    // the master) and one on a free freedom, a settlement at the base: the
    // reactions (supports, master, springs) balance the applied loads.
    Parete w;
    const int m = Master(w.s, 0, Parete::b / 2, 0, Parete::H);
    w.s.Master[static_cast<std::size_t>(m)].Vincoli = {1, 0, 0, 0, 0, 0};
    w.s.Master[static_cast<std::size_t>(m)].Spostamenti[3][0] = 0.05;
    for (int i = 0; i <= Parete::nx; ++i)
        w.s.Nodi[static_cast<std::size_t>(w.n[static_cast<std::size_t>(i)][Parete::nz])].Master = m;
    auto& alto = w.s.Nodi[static_cast<std::size_t>(w.n[2][Parete::nz])];
    alto.Molle[0] = 5000;
    alto.Molle[2] = 8000;
    w.s.Nodi[static_cast<std::size_t>(w.n[4][0])].Spostamenti[3][2] = -0.02;
    fem::Sistema sis(w.s);
    const fem::Assemblato a = sis.Assembla({}), b = sis.AssemblaSchema({});
    EXPECT_LE((a.Kxx - b.Kxx).norm(), 1e-14 * a.Kff.norm());
    fem::Fattore fa, fb;
    ASSERT_TRUE(fa.Fattorizza(a.Kff, a.Gruppi));
    ASSERT_TRUE(fb.Fattorizza(b.Kff, b.Gruppi));
    const auto ra = sis.Statica(a, fa, {3}), rb = sis.Statica(b, fb, {3});
    // Applied: P along X and -V along Z on the top edge.
    double R[3] = {0, 0, 0}, Rmax = 0;
    for (std::size_t k = 0; k < rb[0].Reaz.size(); ++k) {
        if (k % 6 < 3)
            R[k % 6] += rb[0].Reaz[k];
        Rmax = std::max(Rmax, std::abs(rb[0].Reaz[k]));
        EXPECT_NEAR(ra[0].Reaz[k], rb[0].Reaz[k], 1e-10 * Rmax + 1e-9) << k;
    }
    const std::size_t dm = 6 * static_cast<std::size_t>(w.s.NumNodi + m - 1);
    EXPECT_GT(std::abs(rb[0].Reaz[dm]), 0.1 * Parete::P); // the master takes its share
    EXPECT_NEAR(R[0], -Parete::P, 1e-9 * Rmax);
    EXPECT_NEAR(R[1], 0.0, 1e-9 * Rmax);
    EXPECT_NEAR(R[2], Parete::V, 1e-9 * Rmax);
}

TEST(Piastre, TaglioOrizzontaleDiUnaParete_ComeLaTrave)
{
    Parete w;
    TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo(FileProva("taglio_parete.calc"));
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(w.s, &w.bordi, {}, nullptr, false, nullptr, nullptr)) << calc.GetInfoUscita().Dettaglio;
    TOpzioniSelezione_SC opz;
    opz.Elementi = {1};
    opz.Elementi2 = {-1};
    // Cuts inside a row of elements and along a mesh line: what the part
    // above carries, N compression negative, M = P (H - z).
    for (double z : {262.5, 275.0, 590.0}) {
        SCOPED_TRACE(z);
        const TForzeSezione fv = calc.getSectCutForce(P3(0, 0, z), P3(100, 0, z), P3(0, 100, z), opz, 1, 0);
        const TForzeSezione fp = calc.getSectCutForce(P3(0, 0, z), P3(100, 0, z), P3(0, 100, z), opz, 2, 0);
        EXPECT_NEAR(fv[3], -Parete::V, 0.005 * Parete::V);
        EXPECT_NEAR(fv[1], 0.0, 0.005 * Parete::V);
        EXPECT_NEAR(fv[5], 0.0, 0.005 * Parete::V * Parete::b);
        EXPECT_NEAR(fp[1], Parete::P, 0.01 * Parete::P);
        EXPECT_NEAR(fp[3], 0.0, 0.005 * Parete::P);
        // Inside a row the moment of the element stresses; along a mesh
        // line the nodal forces, exact.
        const double tolM = z == 275.0 ? 1e-7 : 0.01;
        EXPECT_NEAR(fp[5], Parete::P * (Parete::H - z), tolM * Parete::P * Parete::H);
        if (z == 275.0) {
            EXPECT_NEAR(fp[1], Parete::P, 1e-7 * Parete::P);
            EXPECT_NEAR(fv[3], -Parete::V, 1e-7 * Parete::V);
        }
        EXPECT_NEAR(fp[4], 0.0, 1e-6 * Parete::P * Parete::H);
        EXPECT_NEAR(fp[6], 0.0, 1e-6 * Parete::P * Parete::H);
    }
    // A plane that misses the wall, and a group that is not selected.
    EXPECT_EQ(calc.getSectCutForce(P3(0, 0, 700), P3(100, 0, 700), P3(0, 100, 700), opz, 2, 0)[1], 0.0);
    EXPECT_THROW(calc.getSectCutForce(P3(0, 0, 0), P3(100, 0, 0), P3(200, 0, 0), opz, 2, 0), vantor::EMovra);
    opz.Elementi = {2};
    EXPECT_THROW(calc.getSectCutForce(P3(0, 0, 300), P3(100, 0, 300), P3(0, 100, 300), opz, 2, 0), vantor::ERangeError);

    // Border forces: exact by equilibrium of the nodes.
    for (int c : {1, 2}) {
        const TForzeBordoPiastra f = calc.getDiagBordoPiastra({1}, 0, c, 0);
        const double P = c == 2 ? Parete::P : 0, V = c == 1 ? Parete::V : 0, tol = 1e-7 * (Parete::P + Parete::V);
        EXPECT_NEAR(f.Sopra[1], P, tol);
        EXPECT_NEAR(f.Sopra[3], -V, tol);
        EXPECT_NEAR(f.Sopra[5], 0.0, tol * Parete::b);
        EXPECT_NEAR(f.Sotto[1], P, tol);
        EXPECT_NEAR(f.Sotto[3], -V, tol);
        EXPECT_NEAR(f.Sotto[5], P * Parete::H, tol * Parete::H);
        EXPECT_NEAR(f.Sotto[2], 0.0, tol);
    }
    EXPECT_THROW(calc.getDiagBordoPiastra({1}, 1, 1, 0), vantor::ERangeError);
    EXPECT_TRUE(calc.getDiagBordoPiastra({1}, 0, 2, 0).Presente);

    // Results without the wall's rows (none stored, or the top row alone
    // missing): the query says so and the border forces come back as zeros
    // flagged not present, so that a loop over every group goes on and the
    // caller refuses the wall.
    EXPECT_TRUE(calc.BordoPiastraPresente(1));
    EXPECT_FALSE(calc.BordoPiastraPresente(0));
    EXPECT_FALSE(calc.BordoPiastraPresente(2));
    TNodiEstremiMuro senzaTesta = w.bordi;
    senzaTesta[1].NodiSopra.clear();
    for (const TNodiEstremiMuro* nodi : std::array<const TNodiEstremiMuro*, 2>{nullptr, &senzaTesta}) {
        SCOPED_TRACE(nodi ? "senza la riga superiore" : "senza righe");
        TDatiCalcoloSEF parziale;
        parziale.setNomeFileCalcolo(FileProva("taglio_parete_senza_righe.calc"));
        ASSERT_TRUE(parziale.AvviaSalvaCalcolo(w.s, nodi, {}, nullptr, false, nullptr, nullptr));
        EXPECT_FALSE(parziale.BordoPiastraPresente(1));
        const TForzeBordoPiastra f = parziale.getDiagBordoPiastra({1}, 0, 2, 0);
        EXPECT_FALSE(f.Presente);
        for (std::size_t k = 1; k <= 6; ++k) {
            EXPECT_EQ(f.Sopra[k], 0.0);
            EXPECT_EQ(f.Sotto[k], 0.0);
        }
        EXPECT_THROW(parziale.getDiagBordoPiastra({1}, 1, 2, 0), vantor::ERangeError);
    }
}

// The lower half of the cantilever wall taken as a pier: at its bottom the
// support's reactions, at its top what the upper half passes; exact by
// equilibrium: shear -P and P, moments P H and P (H - 300) about the ends'
// middles, axial force -V at both ends (compression negative).
TEST(Piastre, ForzeAgliEstremiDiUnMaschioDellaParete)
{
    Parete w;
    TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo(FileProva("pezzi_parete.calc"));
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(w.s, &w.bordi, {}, nullptr, false, nullptr, nullptr)) << calc.GetInfoUscita().Dettaglio;
    TPezzoPiastraSC maschio;
    maschio.Origine = P3(0, 0, 0);
    maschio.Fine = P3(Parete::b, 0, 0);
    maschio.Da = 0;
    maschio.A = Parete::b;
    maschio.ZBase = 0;
    maschio.ZTesta = 300;
    const double tol = 1e-7 * (Parete::P + Parete::V);
    const auto fp = calc.getForzePezziPiastra(1, {maschio}, 2, 0);
    ASSERT_EQ(fp.size(), 1u);
    EXPECT_NEAR(fp[0][0][1], -Parete::P, tol);
    EXPECT_NEAR(fp[0][0][5], Parete::P * Parete::H, tol * Parete::H);
    EXPECT_NEAR(fp[0][1][1], Parete::P, tol);
    EXPECT_NEAR(fp[0][1][5], Parete::P * (Parete::H - 300), tol * Parete::H);
    EXPECT_NEAR(fp[0][0][3], 0.0, tol);
    const auto fv = calc.getForzePezziPiastra(1, {maschio}, 1, 0);
    EXPECT_NEAR(fv[0][0][3], -Parete::V, tol);
    EXPECT_NEAR(fv[0][1][3], -Parete::V, tol);
    EXPECT_NEAR(fv[0][0][5], 0.0, tol * Parete::b);
    EXPECT_THROW(calc.getForzePezziPiastra(2, {maschio}, 1, 0), vantor::ERangeError);
}

TEST(Piastre, TaglioDiUnaLastraAppoggiataSuDueLati_ComeLaTrave)
{
    // A slab strip L x b simply supported on x = 0 and x = L, free on the
    // other two sides, under a uniform load q: by statics the cut at x0
    // carries V = q b (L/2 - x0) and M = q b x0 (L - x0) / 2.
    const double L = 400, b = 200, q = -0.05;
    TSefInput s = Vuoto(1, false);
    const int g = Gruppo(s, 20);
    s.Piastre[1].CarichiGlobali[1] = {0, 0, q};
    const auto n = Griglia(s, g, 16, 8, [&](double u, double v) { return std::array<double, 3>{L * u, b * v, 0}; }, false);
    for (const auto& r : n)
        for (int id : r) {
            auto& nd = s.Nodi[static_cast<std::size_t>(id)];
            nd.Vincoli = {1, 1, 0, 0, 0, 1};
            if (nd.X == 0 || nd.X == L)
                nd.Vincoli[2] = 1;
        }
    Salvato sv(s, "taglio_lastra.calc");
    TOpzioniSelezione_SC opz;
    opz.Modo = 0;
    for (double x0 : {L / 2 - 12.5, 87.5}) {
        SCOPED_TRACE(x0);
        const TForzeSezione f = sv.calc.getSectCutForce(P3(x0, 0, 0), P3(x0, 100, 0), P3(x0, 0, 100), opz, 1, 0);
        const double V = q * b * (L / 2 - x0), M = q * b * x0 * (L - x0) / 2;
        EXPECT_NEAR(f[2], V, 0.02 * std::abs(q) * b * L / 2);
        EXPECT_NEAR(f[4], M, 0.01 * std::abs(M));
        EXPECT_NEAR(f[1], 0.0, 1e-6 * std::abs(q) * b * L);
        EXPECT_NEAR(f[3], 0.0, 1e-6 * std::abs(q) * b * L);
    }
}

TEST(Piastre, InviluppiDiTaglioBordiEPressioniDelTerrenoComeLaCombinazioneAMano)
{
    // Wall: combination 1 = 1.3 V + 1.5 P, combination 2 = 1.0 V.
    Parete w;
    TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo(FileProva("inviluppo_taglio.calc"));
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(w.s, &w.bordi, {}, nullptr, false, nullptr, nullptr));
    const int gr = 5;
    const auto def = DueCombinazioni(gr);
    TPreparaDatiInviluppo inv;
    inv.inizializza(*def, &calc);
    TOpzioniSelezione_SC opz;
    const TPoint3DS a = P3(0, 0, 262.5), b = P3(100, 0, 262.5), c = P3(0, 100, 262.5);
    const TForzeSezione fv = calc.getSectCutForce(a, b, c, opz, 1, 0), fp = calc.getSectCutForce(a, b, c, opz, 2, 0);
    const TInviluppoSezione env = inv.getSectCutForce(a, b, c, opz, 0, gr).Famiglia[0];
    const TInviluppoBordoPiastra eb = inv.getDiagBordoPiastra({1}, 0, 0, gr);
    const TForzeBordoPiastra bv = calc.getDiagBordoPiastra({1}, 0, 1, 0), bp = calc.getDiagBordoPiastra({1}, 0, 2, 0);
    for (std::size_t k = 1; k < 7; ++k) {
        auto verifica = [&](const TInviluppoSezione& e, double v, double p) {
            const double c1 = 1.3f * v + 1.5f * p, c2 = v, tol = 1e-9 * (std::abs(c1) + std::abs(c2) + 1);
            EXPECT_NEAR(e.Min[k], std::min(c1, c2), tol) << k;
            EXPECT_NEAR(e.Max[k], std::max(c1, c2), tol) << k;
            if (std::abs(c1 - c2) > tol) {
                EXPECT_EQ(e.CombMax[k], c1 > c2 ? 1 : 2) << k;
                EXPECT_EQ(e.CombMin[k], c1 > c2 ? 2 : 1) << k;
            }
        };
        verifica(env, fv[k], fp[k]);
        verifica(eb.Sopra, bv.Sopra[k], bp.Sopra[k]);
        verifica(eb.Sotto, bv.Sotto[k], bp.Sotto[k]);
    }

    // Raft on soil: G, Q and a seismic condition taken with both signs;
    // combination 1 = 1.3 G + 1.5 Q, combination 2 = G + E.
    TSefInput s = Vuoto(3, false);
    s.Azioni[3].Tipo = 4;
    const int g = Gruppo(s, 40);
    TSefTerreno ter;
    const double kv = 2.0;
    ter.K = {0.5, 0.5, kv, 0.02, 0.02, 0.02};
    s.Terreni.push_back(ter);
    s.NumTerreni = 1;
    s.Piastre[1].Terreno = 1;
    s.Piastre[1].CodiceElemento = 4;
    const double qG = -0.04, qQ = -0.02, qE = 0.03;
    s.Piastre[1].CarichiGlobali[1] = {0, 0, qG};
    s.Piastre[1].CarichiGlobali[2] = {0, 0, qQ};
    s.Piastre[1].CarichiGlobali[3] = {0, 0, qE};
    Griglia(s, g, 3, 2, [&](double u, double v) { return std::array<double, 3>{300 * u, 200 * v, 0}; }, false);
    Salvato sv(s, "inviluppo_terreno.calc");
    auto def2 = std::make_unique<TVetDatiInviluppo>();
    TDatiInviluppo& d2 = (*def2)[0];
    d2.PosAzioni = {-1, 1, 2, 3};
    d2.NumComb = 2;
    d2.C(gr, 1, 0) = 1.3f, d2.C(gr, 2, 0) = 1.5f;
    d2.C(gr, 1, 1) = 1.0f, d2.C(gr, 3, 1) = 1.0f;
    TPreparaDatiInviluppo inv2;
    inv2.inizializza(*def2, &sv.calc);
    const auto pr = inv2.getTensioniTerrenoPiastra(1, 0, gr);
    ASSERT_EQ(pr.size(), 7u);
    const double pG = -qG, pQ = -qQ, pE = -qE; // pressure = settlement x k = -q
    const double c1 = 1.3f * pG + 1.5f * pQ, c2min = pG - std::abs(pE), c2max = pG + std::abs(pE);
    for (std::size_t e = 1; e < pr.size(); ++e) {
        ASSERT_EQ(pr[e].Min.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(pr[e].Min[i], std::min(c1, c2min), 1e-9);
            EXPECT_NEAR(pr[e].Max[i], std::max(c1, c2max), 1e-9);
            EXPECT_EQ(pr[e].CombMin[i], c1 < c2min ? 1 : 2);
            EXPECT_EQ(pr[e].CombMax[i], c1 > c2max ? 1 : 2);
        }
    }
    EXPECT_THROW(inv2.getTensioniTerrenoPiastra(2, 0, gr), vantor::ERangeError);
    // No member on soil: no points.
    for (const auto& a2 : inv2.getTensioniTerrenoAste(0, gr))
        EXPECT_TRUE(a2.Min.empty());
}

TEST(Piastre, QuattroFamiglieDiUnTaglioTraParetEPilastro)
{
    // The wall and, 300 cm to its left, a free-standing column: condition 1
    // puts V on the wall and N = 2000 down on the column, condition 2 P on
    // the wall and 1000 along X on the column. A whole-model cut along a
    // mesh line: by statics each condition's forces and moments about the
    // centre of the cut areas; then the two combinations by hand.
    Parete w;
    const double z = 275, xc = -300, Nc = 2000, Hc = 1000;
    const int b = Nodo(w.s, xc, 0, 0, true), t = Nodo(w.s, xc, 0, Parete::H);
    Asta(w.s, b, t);
    w.s.Nodi[static_cast<std::size_t>(t)].Forze[1].Z = -Nc;
    w.s.Nodi[static_cast<std::size_t>(t)].Forze[2].X = Hc;
    TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo(FileProva("famiglie_taglio.calc"));
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(w.s, &w.bordi, {}, nullptr, false, nullptr, nullptr)) << calc.GetInfoUscita().Dettaglio;
    const double Aw = Parete::b * Parete::t, Cx = (Aw * Parete::b / 2 + A * xc) / (Aw + A);
    // [condition][share: whole, plates][component 1..6]
    double S[2][2][7] = {};
    S[0][0][3] = -Parete::V - Nc;
    S[0][1][3] = -Parete::V;
    S[0][1][5] = (Parete::b / 2 - Cx) * Parete::V;
    S[0][0][5] = S[0][1][5] + (xc - Cx) * Nc;
    S[1][0][1] = Parete::P + Hc;
    S[1][1][1] = Parete::P;
    S[1][1][5] = Parete::P * (Parete::H - z);
    S[1][0][5] = S[1][1][5] + Hc * (Parete::H - z);

    const int gr = 5;
    const auto def = DueCombinazioni(gr);
    TPreparaDatiInviluppo inv;
    inv.inizializza(*def, &calc);
    TOpzioniSelezione_SC tutto;
    tutto.Modo = 0;
    const TFamiglieSezione f =
        inv.getSectCutForceUtente(0, (*def)[0], P3(0, 0, z), P3(100, 0, z), P3(0, 100, z), tutto, gr);
    const double tol = 1e-6 * (Parete::V + Nc) * Parete::H;
    for (int quota = 0; quota < 2; ++quota)
        for (std::size_t k = 1; k < 7; ++k) {
            SCOPED_TRACE(testing::Message() << "quota " << quota << " componente " << k);
            const double c1 = 1.3f * S[0][quota][k] + 1.5f * S[1][quota][k], c2 = S[0][quota][k];
            const double mn = std::min(c1, c2), mx = std::max(c1, c2);
            const TInviluppoSezione& faccia = f.Famiglia[static_cast<std::size_t>(2 * quota)];
            const TInviluppoSezione& altra = f.Famiglia[static_cast<std::size_t>(2 * quota + 1)];
            EXPECT_NEAR(faccia.Min[k], mn, tol);
            EXPECT_NEAR(faccia.Max[k], mx, tol);
            EXPECT_NEAR(altra.Min[k], -mx, tol);
            EXPECT_NEAR(altra.Max[k], -mn, tol);
            if (std::abs(c1 - c2) > tol) {
                const int16_t cMin = c1 < c2 ? 1 : 2, cMax = c1 < c2 ? 2 : 1;
                EXPECT_EQ(+faccia.CombMin[k], cMin);
                EXPECT_EQ(+faccia.CombMax[k], cMax);
                EXPECT_EQ(+altra.CombMin[k], cMax);
                EXPECT_EQ(+altra.CombMax[k], cMin);
            }
        }
    // The envelope of the kind's own combinations is the same here.
    const TFamiglieSezione g = inv.getSectCutForce(P3(0, 0, z), P3(100, 0, z), P3(0, 100, z), tutto, 0, gr);
    for (std::size_t q = 0; q < 4; ++q)
        for (std::size_t k = 1; k < 7; ++k)
            EXPECT_EQ(g.Famiglia[q].Min[k], f.Famiglia[q].Min[k]);
}

// One combination of the assessment at a time, on the wall and the column
// 300 cm to its left: condition 1 V on the wall and 2000 down on the
// column, 2 P on the wall and 1000 along X on the column, 3 a seismic
// condition of 6000 along X on the wall's top. Combination 1 = 1.3 C1 +
// 1.5 C2, combination 2 = C1 - C3 (the seismic term with the table's sign).
// By hand (riferimenti/combinazioni_parete.py): the cut, the borders, the
// drift ratio against the cantilever's closed form.
TEST(Piastre, UnaCombinazioneDiTaglioBordiEDatiDuttiliDellaParete)
{
    Parete w;
    const double xc = -300, Nc = 2000, Hc = 1000, PE = 6000;
    const int b = Nodo(w.s, xc, 0, 0, true), t = Nodo(w.s, xc, 0, Parete::H);
    Asta(w.s, b, t);
    w.s.Nodi[static_cast<std::size_t>(t)].Forze[1].Z = -Nc;
    w.s.Nodi[static_cast<std::size_t>(t)].Forze[2].X = Hc;
    w.s.Azioni[3].Tipo = 4;
    auto& lati = w.s.Piastre[1].CarLati;
    for (std::size_t i = 1; i < lati.size(); ++i) {
        auto& c = lati[i];
        c.CarichiGlobali[3].Zi = c.CarichiGlobali[3].Zf = 0;
        c.CarichiGlobali[3].Xi = c.CarichiGlobali[3].Xf = PE / Parete::b;
    }
    TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo(FileProva("combinazione_parete.calc"));
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(w.s, &w.bordi, {}, nullptr, false, nullptr, nullptr))
        << calc.GetInfoUscita().Dettaglio;
    const int gr = 5;
    auto def = std::make_unique<TVetDatiInviluppo>();
    TDatiInviluppo& d = (*def)[0];
    d.PosAzioni = {-1, 1, 2, 3};
    d.NumComb = 2;
    d.C(gr, 1, 0) = 1.3f, d.C(gr, 2, 0) = 1.5f;
    d.C(gr, 1, 1) = 1.0f, d.C(gr, 3, 1) = -1.0f;
    d.C(gr + 1, 3, 0) = 7.0f; // another group's coefficient does not enter
    TPreparaDatiInviluppo inv;
    inv.inizializza(*def, &calc);

    // The cut along the mesh line at z = 275: the whole cut (wall and
    // column) and the wall's share, about the centre of both areas.
    TOpzioniSelezione_SC tutto;
    tutto.Modo = 0;
    struct Taglio {
        int comb, quota;
        std::size_t k;
        double atteso;
    };
    const Taglio tagli[] = {
        {1, 0, 1, 16500.0},      {1, 1, 1, 15000.0},      {1, 0, 3, -41599.99847}, {1, 1, 3, -38999.99857},
        {1, 0, 5, 8860681.690}, {1, 1, 5, 9129545.298}, {2, 0, 1, -6000.0},      {2, 1, 3, -30000.0},
        {2, 0, 5, 740909.0909}, {2, 1, 5, 1322727.273},
    };
    const double tol = 1e-6 * (Parete::V + Nc) * Parete::H;
    for (int c : {1, 2}) {
        const TForzeSezioneComb f = GetCombSingolaSectionCut(inv, calc, c, P3(0, 0, 275), P3(100, 0, 275),
                                                             P3(0, 100, 275), tutto, 0, gr);
        for (const Taglio& x : tagli) {
            if (x.comb != c)
                continue;
            EXPECT_NEAR((x.quota == 0 ? f.Tutto : f.Piastre)[x.k], x.atteso, tol) << c << " " << x.quota << " " << x.k;
        }
        EXPECT_NEAR(f.Tutto[2], 0.0, tol);
        EXPECT_NEAR(f.Piastre[4], 0.0, tol);
    }

    // The wall's borders: axial force, shear, in-plane moment at the top
    // (1-3) and at the foot (6-8).
    const TAzioniBordoPiastra a = GetCombDiagBordoPiastra(inv, calc, {1}, 0, 0, gr);
    ASSERT_EQ(a.size(), 3u);
    const double tolB = 1e-7 * (Parete::P + Parete::V) * Parete::H;
    const std::array<double, 10> atteso[2] = {{0, -38999.99857, 15000.0, 0, 0, 0, -38999.99857, 15000.0, 9000000.0, 0},
                                              {0, -30000.0, -6000.0, 0, 0, 0, -30000.0, -6000.0, -3600000.0, 0}};
    for (std::size_t c = 1; c <= 2; ++c)
        for (std::size_t j = 0; j < 10; ++j)
            EXPECT_NEAR(a[c][j], atteso[c - 1][j], tolB) << c << " " << j;

    // The drift ratio: 1.5 and -0.6 times the tip deflection under P over
    // H (the vertical load moves the top row's mean not at all), each
    // end's shear span H at the foot and nil at the top, N the foot's.
    const TPGA_VetDatiVerElDuttili v = GetDatiVerElDuttiliPiastra(inv, calc, 1, 0, DuttiliPiastraNelPiano, gr);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_NEAR(v[1].ThetaIni, 4.86e-4, 0.01 * 4.86e-4);
    EXPECT_EQ(v[1].ThetaFin, v[1].ThetaIni);
    EXPECT_NEAR(v[2].ThetaIni / v[1].ThetaIni, -0.4, 1e-9);
    EXPECT_NEAR(v[1].MIni, 9000000.0, tolB);
    EXPECT_NEAR(v[1].VIni, 15000.0, tolB / Parete::H);
    EXPECT_NEAR(v[1].LvIni, 600.0, 1e-6);
    EXPECT_NEAR(v[1].LvFin, 0.0, 1e-6);
    EXPECT_NEAR(v[2].LvIni, 600.0, 1e-6);
    EXPECT_NEAR(v[1].N, -38999.99857, tolB / Parete::H);
    // Across the wall the in-plane loads give no drift and no moment.
    const TPGA_VetDatiVerElDuttili fuori = GetDatiVerElDuttiliPiastra(inv, calc, 1, 0, DuttiliPiastraFuoriPiano, gr);
    EXPECT_NEAR(fuori[1].ThetaIni, 0.0, 1e-12);
    EXPECT_NEAR(fuori[1].MIni, 0.0, tolB);

    // What the results do not hold is refused, never read as zero.
    const auto rifiuta = [](const std::function<void()>& f, const std::string& testo) {
        try {
            f();
            ADD_FAILURE() << "non rifiutato: " << testo;
        } catch (const vantor::EMovra& e) {
            EXPECT_NE(std::string(e.what()).find(testo), std::string::npos) << e.what();
        }
    };
    rifiuta([&] { GetCombSingolaSectionCut(inv, calc, 3, P3(0, 0, 275), P3(100, 0, 275), P3(0, 100, 275), tutto, 0, gr); },
            "Indice fuori dai limiti (combinazione 3, il tipo di verifica 0 ne ha 2)");
    rifiuta([&] { GetCombDiagBordoPiastra(inv, calc, {2}, 0, 0, gr); }, "piastra 2, il calcolo ne ha 1");
    rifiuta([&] { GetCombDiagBordoPiastra(inv, calc, {1}, 1, 0, gr); }, "posizione 1 nell'elenco di 1 piastre");
    rifiuta([&] { GetDatiVerElDuttiliPiastra(inv, calc, 1, 0, 2, gr); }, "Indice fuori dai limiti");
    rifiuta([&] { GetDatiVerElDuttiliPiastra(inv, calc, 0, 0, 0, gr); }, "piastra 0");
    // A run stored without the wall's border rows.
    TDatiCalcoloSEF senzaBordi;
    senzaBordi.setNomeFileCalcolo(FileProva("combinazione_parete_senza_bordi.calc"));
    ASSERT_TRUE(senzaBordi.AvviaSalvaCalcolo(w.s, nullptr, {}, nullptr, false, nullptr, nullptr));
    TPreparaDatiInviluppo inv2;
    inv2.inizializza(*def, &senzaBordi);
    rifiuta([&] { GetDatiVerElDuttiliPiastra(inv2, senzaBordi, 1, 0, 0, gr); },
            "Nodi di bordo della piastra 1 non presenti nei risultati del calcolo");
    rifiuta([&] { GetCombDiagBordoPiastra(inv2, senzaBordi, {1}, 0, 0, gr); }, "Nodi di bordo della piastra 1");
}

// The same wall with its top row on a rigid floor of mass 50 (X only) and
// condition 3 the response to a flat spectrum Sa = 200 along X: one mode
// carries the whole mass, so the floor's force is m Sa = 10000 at the top
// (the foot's moment m Sa H), and the top's drift m Sa over the wall's
// stiffness (riferimenti/combinazioni_parete.py). Combinations C1 + E and
// C1 - E take the modes' magnitude with the table's sign.
TEST(Piastre, UnaCombinazioneDellaPareteConCondizioneSpettrale)
{
    Parete w;
    const int mm = Master(w.s, 0, Parete::b / 2, 0, Parete::H);
    w.s.Master[static_cast<std::size_t>(mm)].Masse[0] = 50;
    for (int i = 0; i <= Parete::nx; ++i)
        w.s.Nodi[static_cast<std::size_t>(w.n[static_cast<std::size_t>(i)][Parete::nz])].Master = mm;
    w.s.Azioni[3].Tipo = 4;
    w.s.TipoAnalisiH = 2;
    w.s.Spettri[0].Periodi = {0.0, 4.0};
    w.s.Spettri[0].Accelerazioni = {200.0, 200.0};
    w.s.MassaModaleMinima = 100.0;
    TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo(FileProva("combinazione_parete_spettro.calc"));
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(w.s, &w.bordi, {}, nullptr, false, nullptr, nullptr))
        << calc.GetInfoUscita().Dettaglio;
    // Its border forces are magnitudes only when asked for.
    EXPECT_THROW(calc.getDiagBordoPiastra({1}, 0, 3, 0), vantor::EMovra);
    const int gr = 0;
    auto def = std::make_unique<TVetDatiInviluppo>();
    TDatiInviluppo& d = (*def)[0];
    d.PosAzioni = {-1, 1, 3};
    d.NumComb = 2;
    d.C(gr, 1, 0) = 1.0f, d.C(gr, 2, 0) = 1.0f;
    d.C(gr, 1, 1) = 1.0f, d.C(gr, 2, 1) = -1.0f;
    TPreparaDatiInviluppo inv;
    inv.inizializza(*def, &calc);
    const TAzioniBordoPiastra a = GetCombDiagBordoPiastra(inv, calc, {1}, 0, 0, gr);
    ASSERT_EQ(a.size(), 3u);
    const double tol = 1e-6 * (Parete::V + 10000.0) * Parete::H;
    const std::array<double, 10> atteso[2] = {{0, -30000.0, 10000.0, 0, 0, 0, -30000.0, 10000.0, 6000000.0, 0},
                                              {0, -30000.0, -10000.0, 0, 0, 0, -30000.0, -10000.0, -6000000.0, 0}};
    for (std::size_t c = 1; c <= 2; ++c)
        for (std::size_t j : {1, 2, 3, 6, 7, 8})
            EXPECT_NEAR(a[c][j], atteso[c - 1][j], tol) << c << " " << j;
    const TPGA_VetDatiVerElDuttili v = GetDatiVerElDuttiliPiastra(inv, calc, 1, 0, DuttiliPiastraNelPiano, gr);
    EXPECT_NEAR(v[1].ThetaIni, 3.24e-4, 0.01 * 3.24e-4);
    EXPECT_NEAR(v[2].ThetaIni, -v[1].ThetaIni, 1e-15);
    EXPECT_NEAR(v[1].LvIni, 600.0, 1e-6);
}

namespace {

// Value of component `c` at a node read from every element that has it:
// the mean and the spread of the elements' vertex values.
struct ValoreNodale {
    double media = 0, scarto = 0;
};

ValoreNodale LeggiNodo(const std::vector<TSollPiastra>& f, const TSefInput& s, int nodo, std::size_t c)
{
    std::vector<double> v;
    for (int e = 1; e <= s.Piastre[1].NumElementi; ++e) {
        const auto& el = s.Piastre[1].Elementi[static_cast<std::size_t>(e)];
        for (int i = 0; i < el.NumVertici(); ++i)
            if (el.Nodi[static_cast<std::size_t>(i)] == nodo)
                v.push_back(f[static_cast<std::size_t>(e)][static_cast<std::size_t>(i)][c]);
    }
    ValoreNodale r;
    if (v.empty())
        return r;
    for (double x : v)
        r.media += x / static_cast<double>(v.size());
    for (double x : v)
        r.scarto = std::max(r.scarto, std::abs(x - r.media));
    return r;
}

// Reference values printed by riferimenti/piastre_nodali.py.
constexpr double MStrisciaEstremi = 666.666667, MStrisciaMezzeria = 333.333333;
constexpr double BetaBordoIncastro = -0.05135, BetaCentroIncastro = 0.021143;

struct CasoIncastro {
    int n;
    double tolBordo, tolCentro;
};

class StrisciaIncastrataTest : public ::testing::TestWithParam<CasoIncastro> {};

// A plate strip 400 cm long, clamped at both ends, bent into a cylinder
// (rotation about its axis held) under 0.05 daN/cm^2: the moments read at
// the nodes of the clamped edge and of midspan are those of the
// fixed-fixed beam, within a tolerance that falls as h^2 (the element's own
// corner value is the moment at its centre, far from the edge's).
TEST_P(StrisciaIncastrataTest, MomentiAiNodiDelBordoEDellaMezzeria)
{
    const CasoIncastro c = GetParam();
    const double L = 400, b = 200, t = 20, q = 0.05;
    TSefInput s = Vuoto(1, false);
    const int g = Gruppo(s, t);
    s.Piastre[1].CarichiGlobali[1] = {0, 0, -q};
    const int ny = 4;
    const auto n = Griglia(s, g, c.n, ny, [&](double u, double v) { return std::array<double, 3>{L * u, b * v, 0}; }, false);
    for (int i = 0; i <= c.n; ++i)
        for (int j = 0; j <= ny; ++j) {
            auto& nd = s.Nodi[static_cast<std::size_t>(n[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)])];
            nd.Vincoli = {1, 1, 0, 1, 0, 1};
            if (i == 0 || i == c.n)
                nd.Vincoli = {1, 1, 1, 1, 1, 1};
        }
    Salvato sv(s, "striscia_incastrata.calc");
    const auto f = sv.calc.getDiagPiastre(1, 1, 0);
    for (int j = 0; j <= ny; ++j) {
        SCOPED_TRACE("fila " + std::to_string(j));
        // Hogging at the clamped ends (tension on the top, +z face),
        // sagging at midspan.
        for (int i : {0, c.n}) {
            const ValoreNodale m = LeggiNodo(f, s, n[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)], 3);
            EXPECT_NEAR(m.media, MStrisciaEstremi, c.tolBordo * MStrisciaEstremi);
            EXPECT_LE(m.scarto, 1e-9 * MStrisciaEstremi);
        }
        const ValoreNodale m = LeggiNodo(f, s, n[static_cast<std::size_t>(c.n / 2)][static_cast<std::size_t>(j)], 3);
        EXPECT_NEAR(-m.media, MStrisciaMezzeria, c.tolCentro * MStrisciaMezzeria);
    }
}

INSTANTIATE_TEST_SUITE_P(Piastre, StrisciaIncastrataTest,
                         ::testing::Values(CasoIncastro{8, 0.015, 0.025}, CasoIncastro{16, 0.004, 0.006}),
                         [](const auto& i) { return "n" + std::to_string(i.param.n); });

// Moment under a line load P = 10 daN/cm across a plate strip (t 20 cm) in
// cylindrical bending on Winkler soil k = 1 daN/cm^3, printed by
// riferimenti/piastre_nodali.py for the strip with its shear deformation, which the
// element has (P / 4 beta of the thin beam is 424.761061).
constexpr double MWinklerMindlin = 424.027259;

struct CasoWinkler {
    int n;
    bool triangoli;
    double tol;
};

// Mx in global axes at a node from every element that has it: the mean
// and the spread.
ValoreNodale MxGlobaleAlNodo(const std::vector<TSollPiastra>& f, const TSefInput& s, int nodo)
{
    std::vector<double> v;
    for (int e = 1; e <= s.Piastre[1].NumElementi; ++e) {
        const auto& el = s.Piastre[1].Elementi[static_cast<std::size_t>(e)];
        const fem::GeometriaPiastra g = fem::GeometriaElemento(s, 1, e);
        for (int i = 0; i < el.NumVertici(); ++i)
            if (el.Nodi[static_cast<std::size_t>(i)] == nodo) {
                fem::SforziPunto p{};
                for (std::size_t k = 0; k < 8; ++k)
                    p[k] = f[static_cast<std::size_t>(e)][static_cast<std::size_t>(i)][k];
                v.push_back(fem::RuotaSforzi(p, g.R(0, 0), g.R(0, 1))[3]);
            }
    }
    ValoreNodale r;
    for (double x : v)
        r.media += x / static_cast<double>(v.size());
    for (double x : v)
        r.scarto = std::max(r.scarto, std::abs(x - r.media));
    return r;
}

class StrisciaWinklerTest : public ::testing::TestWithParam<CasoWinkler> {};

// A strip 4000 cm long (about 24 / beta, so its ends are far enough) on
// Winkler soil, loaded across its middle by nodal forces: the moment read at
// the loaded nodes is the infinite beam's under the load, within a tolerance
// that falls as h^2 although the moment's slope jumps there (h 100, 50, 25:
// -14.7%, -4.4%, -1.2%; a fit across the load gave -44%, -26%, -14%; split
// into triangles -16.4%, -5.7%, -2.2% at the edges of the strip).
TEST_P(StrisciaWinklerTest, MomentoSottoIlCarico)
{
    const CasoWinkler c = GetParam();
    const double L = 4000, b = 100, t = 20, P = 10;
    TSefInput s = Vuoto(1, false);
    const int g = Gruppo(s, t);
    TSefTerreno ter;
    ter.K = {0, 0, 1.0, 0, 0, 0};
    s.Terreni.push_back(ter);
    s.NumTerreni = 1;
    s.Piastre[1].Terreno = 1;
    s.Piastre[1].CodiceElemento = 4;
    const int ny = 2;
    const auto n = Griglia(s, g, c.n, ny, [&](double u, double v) { return std::array<double, 3>{L * u, b * v, 0}; }, c.triangoli);
    for (const auto& r : n)
        for (int id : r)
            s.Nodi[static_cast<std::size_t>(id)].Vincoli = {1, 1, 0, 1, 0, 1};
    for (int j = 0; j <= ny; ++j)
        s.Nodi[static_cast<std::size_t>(n[static_cast<std::size_t>(c.n / 2)][static_cast<std::size_t>(j)])].Forze[1].Z =
            -P * b / ny * (j == 0 || j == ny ? 0.5 : 1.0);
    Salvato sv(s, "striscia_winkler.calc");
    const auto f = sv.calc.getDiagPiastre(1, 1, 0);
    for (int j = 0; j <= ny; ++j) {
        SCOPED_TRACE("fila " + std::to_string(j));
        const ValoreNodale m = MxGlobaleAlNodo(f, s, n[static_cast<std::size_t>(c.n / 2)][static_cast<std::size_t>(j)]);
        EXPECT_NEAR(-m.media, MWinklerMindlin, c.tol * MWinklerMindlin);
        EXPECT_LE(m.scarto, 1e-6 * MWinklerMindlin);
    }
}

INSTANTIATE_TEST_SUITE_P(Piastre, StrisciaWinklerTest,
                         ::testing::Values(CasoWinkler{40, false, 0.16}, CasoWinkler{80, false, 0.048},
                                           CasoWinkler{160, false, 0.013}, CasoWinkler{40, true, 0.17},
                                           CasoWinkler{80, true, 0.06}, CasoWinkler{160, true, 0.025}),
                         [](const auto& i) { return (i.param.triangoli ? "Triangoli_n" : "Quadrilateri_n") + std::to_string(i.param.n); });

class PiastraIncastrataTest : public ::testing::TestWithParam<CasoIncastro> {};

// A thin square plate (a / t = 100) clamped on its four sides under a
// uniform load: the moment at the middle of an edge and at the centre
// against the Ritz series of the Kirchhoff plate.
TEST_P(PiastraIncastrataTest, MomentoAlBordoEAlCentro)
{
    const CasoIncastro c = GetParam();
    const double a = 400, t = 4, q = 0.05;
    TSefInput s = Vuoto(1, false);
    const int g = Gruppo(s, t);
    s.Piastre[1].CarichiGlobali[1] = {0, 0, -q};
    const auto n = Griglia(s, g, c.n, c.n, [&](double u, double v) { return std::array<double, 3>{a * u, a * v, 0}; }, false);
    for (const auto& r : n)
        for (int id : r) {
            auto& nd = s.Nodi[static_cast<std::size_t>(id)];
            nd.Vincoli = {1, 1, 0, 0, 0, 1};
            if (nd.X == 0 || nd.X == a || nd.Y == 0 || nd.Y == a)
                nd.Vincoli = {1, 1, 1, 1, 1, 1};
        }
    Salvato sv(s, "piastra_incastrata.calc");
    const auto f = sv.calc.getDiagPiastre(1, 1, 0);
    const std::size_t h = static_cast<std::size_t>(c.n / 2);
    const double bordo = LeggiNodo(f, s, n[0][h], 3).media, centro = LeggiNodo(f, s, n[h][h], 3).media;
    EXPECT_NEAR(bordo, -BetaBordoIncastro * q * a * a, c.tolBordo * -BetaBordoIncastro * q * a * a);
    EXPECT_NEAR(-centro, BetaCentroIncastro * q * a * a, c.tolCentro * BetaCentroIncastro * q * a * a);
}

INSTANTIATE_TEST_SUITE_P(Piastre, PiastraIncastrataTest,
                         ::testing::Values(CasoIncastro{8, 0.05, 0.02}, CasoIncastro{16, 0.015, 0.02}),
                         [](const auto& i) { return "n" + std::to_string(i.param.n); });

// Tip deflections of the MacNeal-Harder twisted beam along its two loads,
// printed by riferimenti/piastre_nodali.py (pretwisted beam with shear).
constexpr double TraveSvergolataNelPiano = 0.005429, TraveSvergolataFuoriPiano = 0.001750;

// The twisted beam (12 long, 1.1 wide, 0.32 thick, 90 degrees of twist)
// on a 2 x nx mesh, split into triangles or not, clamped at its root and
// loaded at its tip by a unit force along `dir`: the mean tip displacement
// along it, and the input.
double TraveSvergolata(const Eigen::Vector3d& dir, bool triangoli, int nx = 12, TSefInput* uscita = nullptr)
{
    const double L = 12, b = 1.1, t = 0.32, twist = M_PI / 2;
    TSefInput s = Vuoto(1, false);
    const int g = Gruppo(s, t, 3);
    s.Piastre[1].E = 29.0e6;
    s.Piastre[1].Nu = 0.22;
    const int ny = 2;
    const auto n = Griglia(s, g, nx, ny, [&](double u, double v) {
        const double f = twist * u, y = b * (v - 0.5);
        return std::array<double, 3>{L * u, y * std::cos(f), y * std::sin(f)};
    }, triangoli);
    for (int j = 0; j <= ny; ++j) {
        s.Nodi[static_cast<std::size_t>(n[0][static_cast<std::size_t>(j)])].Vincoli = {1, 1, 1, 1, 1, 1};
        auto& nd = s.Nodi[static_cast<std::size_t>(n[nx][static_cast<std::size_t>(j)])];
        const double w = j == 1 ? 0.5 : 0.25;
        nd.Forze[1] = {w * dir.x(), w * dir.y(), w * dir.z()};
    }
    const TSefRisultatoCalcolazione r = Risolvi1(s);
    double u = 0;
    for (int j = 0; j <= ny; ++j) {
        const auto& v = r.Spostamenti[1][static_cast<std::size_t>(n[nx][static_cast<std::size_t>(j)])];
        u += (v[0] * dir.x() + v[1] * dir.y() + v[2] * dir.z()) / (ny + 1);
    }
    if (uscita)
        *uscita = s;
    return u;
}

} // namespace

// Every element of the twisted beam is a warped quadrilateral (7.5 degrees
// of twist each): tied to the nodes by rigid offsets they bend as the
// twisted beam does, where the flat projection alone was far too stiff.
TEST(Piastre, TraveSvergolataComeLaTraveConSvergolamento)
{
    // The tip's width runs along z, its normal along y.
    const double nelPiano = TraveSvergolata(Eigen::Vector3d::UnitZ(), false);
    const double fuoriPiano = TraveSvergolata(Eigen::Vector3d::UnitY(), false);
    EXPECT_NEAR(nelPiano, TraveSvergolataNelPiano, 0.01 * TraveSvergolataNelPiano);
    EXPECT_NEAR(fuoriPiano, TraveSvergolataFuoriPiano, 0.01 * TraveSvergolataFuoriPiano);
    // Thirty degrees of twist per element, three along the beam: still
    // close to the beam.
    EXPECT_NEAR(TraveSvergolata(Eigen::Vector3d::UnitZ(), false, 3), TraveSvergolataNelPiano, 0.03 * TraveSvergolataNelPiano);
    EXPECT_NEAR(TraveSvergolata(Eigen::Vector3d::UnitY(), false, 3), TraveSvergolataFuoriPiano,
                0.07 * TraveSvergolataFuoriPiano);
}

// A quadrilateral warped beyond the limit is named in a warning; the
// mildly warped mesh of the twisted beam gives none.
TEST(Piastre, AvvisoSugliElementiSvergolati)
{
    TSefInput s;
    (void)TraveSvergolata(Eigen::Vector3d::UnitZ(), false, 12, &s);
    EXPECT_LT(fem::Svergolamento(fem::GeometriaElemento(s, 1, 1)), fem::SvergolamentoLimite);
    EXPECT_EQ(fem::AvvisoSvergolamento(s), "");
    (void)TraveSvergolata(Eigen::Vector3d::UnitZ(), false, 3, &s);
    const double a = fem::Svergolamento(fem::GeometriaElemento(s, 1, 1));
    EXPECT_GT(a, fem::SvergolamentoLimite);
    const std::string avviso = fem::AvvisoSvergolamento(s);
    EXPECT_NE(avviso.find("6 elementi piastra quadrilateri sono svergolati oltre 10°"), std::string::npos) << avviso;
    // A plane mesh: no warning.
    TSefInput p = Vuoto(1, false);
    const int g = Gruppo(p, 10);
    (void)Griglia(p, g, 2, 2, [](double u, double v) { return std::array<double, 3>{100 * u, 100 * v * v, 0}; }, false);
    EXPECT_EQ(fem::AvvisoSvergolamento(p), "");
}

namespace {

// A column on a raft on Winkler soil, printed by riferimenti/pilastro_platea.py:
// the infinite plate with its shear deformation under 100 000 daN spread
// over a 50 x 50 cm footprint (raft 40 cm thick, k = 10 daN/cm^3), the
// deflection and the moment under the middle of the footprint. Westergaard's
// interior formula for the thin plate is within 0.3 % of the script's
// thin-plate moment.
constexpr double WPilastroPlatea = 0.100793, MPilastroPlatea = 19029.79;

struct CasoPlatea {
    double passo, tolW, tolM;
};

// Share of a uniform load over [a, b] that the hat function of the node at
// x (mesh step h) takes: the integral of the hat over the interval.
double QuotaCappello(double x, double h, double a, double b)
{
    double s = 0;
    for (const double verso : {-1.0, 1.0}) {
        // The half of the hat on the side `verso`: 1 - |t - x| / h for t
        // between x and x + verso h.
        const double t0 = std::max(std::min(x, x + verso * h), a), t1 = std::min(std::max(x, x + verso * h), b);
        if (t1 <= t0)
            continue;
        auto primitiva = [&](double t) { return t - verso * (t - x) * (t - x) / (2 * h); };
        s += primitiva(t1) - primitiva(t0);
    }
    return s;
}

class PilastroSuPlateaTest : public ::testing::TestWithParam<CasoPlatea> {};

// The column's load enters the raft as the consistent nodal forces of a
// uniform pressure on its footprint, centred on a node: the deflection and
// the moment read at that node against the infinite plate. The moment peaks
// there, so the element-centre values around the node stay well below it
// (mesh 50, 25, 12.5 cm: -40.2 %, -16.9 %, -4.1 %); the recovered value
// converges to it (-24.5 %, -1.5 %, -1.8 %; the 50 cm mesh is as coarse as
// the footprint). On the 12.5 cm mesh every node under the footprint
// carries the same share of the pressure: the moment is smooth across the
// middle one, and reading it from each side, as under a concentrated force,
// overshot by 4.5 %.
TEST_P(PilastroSuPlateaTest, MomentoEFrecciaSottoIlPilastro)
{
    const CasoPlatea c = GetParam();
    const double L = 1600, t = 40, P = 100000, lato = 50, k = 10;
    const int n = static_cast<int>(std::lround(L / c.passo));
    TSefInput s = Vuoto(1, false);
    const int g = Gruppo(s, t);
    TSefTerreno ter;
    ter.K = {0, 0, k, 0, 0, 0};
    s.Terreni.push_back(ter);
    s.NumTerreni = 1;
    s.Piastre[1].Terreno = 1;
    s.Piastre[1].CodiceElemento = 4;
    const auto nodi = Griglia(s, g, n, n, [&](double u, double v) { return std::array<double, 3>{L * u, L * v, 0}; }, false);
    const double a = L / 2 - lato / 2, b = L / 2 + lato / 2, p = P / (lato * lato);
    double somma = 0;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            auto& nd = s.Nodi[static_cast<std::size_t>(nodi[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)])];
            nd.Vincoli = {1, 1, 0, 0, 0, 1};
            const double f = p * QuotaCappello(nd.X, c.passo, a, b) * QuotaCappello(nd.Y, c.passo, a, b);
            nd.Forze[1].Z = -f;
            somma += f;
        }
    ASSERT_NEAR(somma, P, 1e-9 * P);
    Salvato sv(s, "pilastro_platea.calc");
    const int centro = nodi[static_cast<std::size_t>(n / 2)][static_cast<std::size_t>(n / 2)];
    ASSERT_DOUBLE_EQ(s.Nodi[static_cast<std::size_t>(centro)].X, L / 2);
    ASSERT_DOUBLE_EQ(s.Nodi[static_cast<std::size_t>(centro)].Y, L / 2);
    const double w = -sv.calc.GetCinNodi(1, 0, 0, 0)[static_cast<std::size_t>(centro)][2];
    const auto f = sv.calc.getDiagPiastre(1, 1, 0);
    // Sagging under the column: tension on the bottom face, Mx < 0.
    const ValoreNodale m = MxGlobaleAlNodo(f, s, centro);
    double mCentri = 0;
    int conta = 0;
    for (int e = 1; e <= s.Piastre[1].NumElementi; ++e) {
        const auto& el = s.Piastre[1].Elementi[static_cast<std::size_t>(e)];
        for (int v = 0; v < el.NumVertici(); ++v)
            if (el.Nodi[static_cast<std::size_t>(v)] == centro) {
                mCentri += f[static_cast<std::size_t>(e)][4][3];
                ++conta;
            }
    }
    ASSERT_EQ(conta, 4);
    mCentri /= conta;
    // The recovered moment is well above the element centres' mean.
    EXPECT_GT(-m.media, -mCentri + 0.01 * MPilastroPlatea);
    EXPECT_NEAR(w, WPilastroPlatea, c.tolW * WPilastroPlatea);
    EXPECT_NEAR(-m.media, MPilastroPlatea, c.tolM * MPilastroPlatea);
    EXPECT_LE(m.scarto, 1e-6 * MPilastroPlatea);
}

INSTANTIATE_TEST_SUITE_P(Piastre, PilastroSuPlateaTest,
                         ::testing::Values(CasoPlatea{50, 0.03, 0.26}, CasoPlatea{25, 0.01, 0.025}, CasoPlatea{12.5, 0.005, 0.025}),
                         [](const auto& i) { return "passo" + std::to_string(static_cast<int>(10 * i.param.passo)) + "mm"; });

// A column's end moment on a raft on springs, read at the middle of the
// face of its 40 x 40 footprint, against CalculiX
// (riferimenti/ccx_pilastro_coppia.py: the same 5 cm mesh). The moment
// reaches the raft at the column's node, a point couple: the face moment
// reads 2.02 times that of the moment spread over the footprint as a
// linear pressure (CalculiX's own point couple 1.91 times), on the safe
// side of the spread value the column's section gives.
TEST(Piastre, CoppiaDelPilastroAllaFacciaComeCalculiX)
{
    const double L = 400, t = 40, k = 5, lato = 40, M = 1.0e6;
    const int n = 80, c = n / 2, m = 4;
    const double h = L / n;
    TSefInput s = Vuoto(1, false);
    const int g = Gruppo(s, t);
    const auto nodi = Griglia(s, g, n, n, [&](double u, double v) { return std::array<double, 3>{L * u, L * v, 0}; }, false);
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) {
            auto& nd = s.Nodi[static_cast<std::size_t>(nodi[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)])];
            nd.Molle[2] = k * h * h * (i == 0 || i == n ? 0.5 : 1.0) * (j == 0 || j == n ? 0.5 : 1.0);
            nd.Vincoli = {1, 1, 0, 0, 0, 1};
        }
    const int testa = Nodo(s, L / 2, L / 2, 300);
    Asta(s, nodi[c][c], testa);
    s.Nodi[static_cast<std::size_t>(testa)].Momenti[1].Y = M;
    Salvato sv(s, "coppia_pilastro.calc");
    const auto f = sv.calc.getDiagPiastre(1, 1, 0);
    const int faccia = nodi[c + m][c];
    ASSERT_DOUBLE_EQ(s.Nodi[static_cast<std::size_t>(faccia)].X, L / 2 + lato / 2);
    const double mx = MxGlobaleAlNodo(f, s, faccia).media;
    RecordProperty("mx_faccia", std::to_string(mx));
    // Sagging on the side the moment presses down.
    EXPECT_LT(mx, 0);
    EXPECT_GE(-mx, 1.9 * 4969.73333);
    EXPECT_NEAR(mx, -9478.08, 0.08 * 9478.08);
}

} // namespace
