// Fibre sections of the pushover members: the shapes cut from concrete
// outlines and steel profiles, the primitives sent to the engine, and the
// sections they make checked against closed forms worked here by hand: axial
// and bending stiffness of every outline, the ultimate moment of a T beam
// and of a circular column by the stress block of NTC 2018 §4.1.2.3.4, the
// plastic moment Wpl·fy of steel profiles.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "MensolaPushover.h"
#include "calcrun/pushover/UPushover.h"
#include "calcrun/pushover/UPushoverSezioni.h"
#include "platform/corlin/Nl_sezioni.h"
#include "platform/vantor2/Tipologie.h"

using namespace calcrun;
namespace nl = corlin::nl;

namespace test_pushover_sezioni {

constexpr double Pi = std::numbers::pi;

double AreaForme(const TFormeSezione& f)
{
    double a = 0;
    for (const auto& s : f)
        a += s.Tipo == TTipoForma_Quad ? (s.Vert[2].x - s.Vert[0].x) * (s.Vert[0].y - s.Vert[1].y)
                                       : Pi * (s.Vert[2].x * s.Vert[2].x - s.Vert[1].x * s.Vert[1].x);
    return a;
}

// A fibre section of the engine from the primitives, the section's depth
// along the engine's local y so that bending in the depth is the curvature
// about local z.
nl::SezioneFibre Sezione(const std::vector<TPatchFibre>& patch, const std::map<int, const nl::MaterialeUniassiale*>& m)
{
    nl::SezioneFibre s;
    for (const auto& p : patch) {
        const auto& mat = *m.at(p.Mat);
        const auto& q = p.P;
        if (p.Tipo == TTipoForma_Quad) {
            const double yz[4][2] = {{q[1], q[0]}, {q[3], q[2]}, {q[5], q[4]}, {q[7], q[6]}};
            s.PatchQuad(mat, p.Mat, p.n1, p.n2, yz);
        } else if (p.Tipo == TTipoForma_Cerchio) {
            s.PatchCirc(mat, p.Mat, p.n1, p.n2, q[1], q[0], q[2], q[3]);
        } else {
            s.AggiungiFibra(q[1], q[0], q[2], mat, p.Mat);
        }
    }
    s.ImpostaDeformazioni({});
    return s;
}

// EA and EI about the centroidal axis parallel to the width.
void Rigidezze(const nl::SezioneFibre& s, double& EA, double& EI)
{
    const auto& K = s.Rigidezza();
    EA = K[nl::cN * 6 + nl::cN];
    const double c = K[nl::cN * 6 + nl::cMz];
    EI = K[nl::cMz * 6 + nl::cMz] - c * c / EA;
}

// Moment with no axial force when the fibre at height yTop reaches eps
// (negative), by bisection on the curvature.
double MomentoA(nl::SezioneFibre& s, double yTop, double eps)
{
    double lo = 0, hi = 1;
    double e0 = 0;
    for (int i = 0; i < 200; ++i) {
        const double k = (lo + hi) / 2;
        EXPECT_TRUE(nl::EquilibraSforzoNormale(s, 0.0, k, e0));
        (e0 - yTop * k > eps ? lo : hi) = k;
    }
    nl::EquilibraSforzoNormale(s, 0.0, (lo + hi) / 2, e0);
    return s.Forze()[nl::cMz];
}

TFormaSezioneNL Forma(char c, double B1, double H1, double B2 = 0, double B3 = 0, double B4 = 0, double B5 = 0,
                      double H2 = 0, double H3 = 0)
{
    TFormaSezioneNL f;
    f.Forma = c;
    f.B1 = B1;
    f.H1 = H1;
    f.B2 = B2;
    f.B3 = B3;
    f.B4 = B4;
    f.B5 = B5;
    f.H2 = H2;
    f.H3 = H3;
    return f;
}

TEST(PushoverSezioni, FormeDelleSezioniInCalcestruzzo)
{
    struct Caso {
        const char* nome;
        TFormaSezioneNL f;
        double c;
        size_t forme;
        double area;
    };
    const Caso casi[] = {
        {"R senza copriferro", Forma('R', 30, 50), 0, 1, 1500},
        {"R con copriferro", Forma('R', 30, 50), 4, 5, 1500},
        {"T senza sbalzi", Forma('T', 30, 15, 0, 0, 0, 0, 50), 0, 3, 30 * 65},
        {"T con sbalzi", Forma('T', 30, 15, 25, 25, 0, 0, 50), 0, 5, 80 * 15 + 30 * 50},
        {"T con sbalzi e copriferro", Forma('T', 30, 15, 25, 25, 0, 0, 50), 3, 16, 80 * 15 + 30 * 50},
        {"L (F con uno sbalzo)", Forma('F', 20, 12, 0, 40, 0, 0, 48), 3, 13, 60 * 12 + 20 * 48},
        {"I", Forma('I', 20, 12, 20, 20, 15, 15, 50, 15), 3, 0, 60 * 12 + 20 * 50 + 50 * 15},
        {"I senza ala superiore", Forma('I', 20, 0, 0, 0, 15, 15, 50, 15), 3, 0, 20 * 50 + 50 * 15},
        {"croce senza bracci", Forma('+', 30, 0, 0, 0, 0, 0, 40), 4, 5, 1200},
        {"croce", Forma('+', 30, 20, 10, 15, 0, 0, 40, 25), 4, 0, 30 * 85 + 25 * 40},
        {"cerchio", Forma('C', 25, 0), 4, 2, Pi * 625},
        {"generica", Forma('G', 30, 50), 4, 0, 0},
        {"copriferro che non entra", Forma('R', 30, 6), 4, 1, 180},
    };
    for (const auto& c : casi) {
        TFormeSezione f;
        FormeSezioneCalcestruzzo(f, c.f, c.c);
        if (c.forme > 0 || c.area == 0) {
            EXPECT_EQ(f.size(), c.forme) << c.nome;
        }
        // The patches tile the outline: no gap, no overlap.
        EXPECT_NEAR(AreaForme(f), c.area, 1e-9 * std::max(1.0, c.area)) << c.nome;
        for (const auto& s : f) {
            EXPECT_EQ(s.Mater, MaterCalcestruzzo);
            EXPECT_EQ(s.EstrApp, TEstrApp_Entrambi);
            EXPECT_EQ(s.Idmat, -1);
        }
    }
    // The rectangle: core first, then the left, right, top and bottom strips;
    // the top and bottom strips B1 wide, the side strips H1 − 2c high.
    TFormeSezione r;
    FormeSezioneCalcestruzzo(r, Forma('R', 30, 50), 4);
    EXPECT_TRUE(r[0].MatPri);
    EXPECT_DOUBLE_EQ(r[0].Vert[0].x, -11);
    EXPECT_DOUBLE_EQ(r[0].Vert[0].y, 21);
    EXPECT_DOUBLE_EQ(r[1].Vert[0].y - r[1].Vert[1].y, 42);
    EXPECT_DOUBLE_EQ(r[3].Vert[2].x - r[3].Vert[0].x, 30);
    EXPECT_FALSE(r[3].MatPri);
    EXPECT_DOUBLE_EQ(r[3].Vert[0].y, 25);
    // The circle: core ring to R − c, then the cover ring.
    TFormeSezione c;
    FormeSezioneCalcestruzzo(c, Forma('C', 25, 0), 4);
    EXPECT_EQ(c[0].Tipo, TTipoForma_Cerchio);
    EXPECT_DOUBLE_EQ(c[0].Vert[2].x, 21);
    EXPECT_DOUBLE_EQ(c[1].Vert[1].x, 21);
    EXPECT_DOUBLE_EQ(c[1].Vert[2].x, 25);
    EXPECT_FALSE(c[1].MatPri);
}

TEST(PushoverSezioni, FormeDaTipologieDelModello)
{
    vantor2::TSezione t;
    t.Forma = 'T';
    t.D[1] = 30, t.D[2] = 60, t.D[3] = 80, t.D[4] = 12;
    auto f = FormaDaTipologia(t);
    EXPECT_EQ(f.Forma, 'T');
    EXPECT_DOUBLE_EQ(f.B2, 25);
    EXPECT_DOUBLE_EQ(f.H2, 48);
    EXPECT_DOUBLE_EQ(AltezzaForma(f), 60);
    t.Forma = 'L';
    t.D[1] = 60, t.D[3] = 20;
    f = FormaDaTipologia(t);
    EXPECT_EQ(f.Forma, 'F');
    TFormeSezione l;
    FormeSezioneCalcestruzzo(l, f, 0);
    EXPECT_NEAR(AreaForme(l), 20 * 48 + 60 * 12, 1e-9);
    // The vertical leg at the left of the bounding box.
    double xMin = 1e9;
    for (const auto& s : l)
        xMin = std::min(xMin, s.Vert[0].x);
    EXPECT_DOUBLE_EQ(xMin, -30);
    t.Forma = 'I';
    t.D[1] = 40, t.D[2] = 80, t.D[3] = 15, t.D[4] = 10;
    f = FormaDaTipologia(t);
    EXPECT_DOUBLE_EQ(f.H2, 60);
    EXPECT_DOUBLE_EQ(f.B5, 12.5);
    t.Forma = 'C';
    t.D[1] = 50;
    EXPECT_DOUBLE_EQ(FormaDaTipologia(t).B1, 25);
    t.Forma = 'G';
    EXPECT_EQ(FormaDaTipologia(t).Forma, 0);
}

// EA and EI of every outline against the closed form (sum of rectangles with
// the parallel-axis rule, or πR⁴/4), within 1 %.
TEST(PushoverSezioni, RigidezzeElasticheDelleSezioni)
{
    struct R {
        double b, h, yc; // width, height, centre height from the bottom
    };
    struct Caso {
        const char* nome;
        TFormaSezioneNL f;
        std::vector<R> rett; // empty: a circle of radius B1
    };
    const Caso casi[] = {
        {"R", Forma('R', 30, 50), {{30, 50, 25}}},
        {"T", Forma('T', 30, 15, 25, 25, 0, 0, 50), {{30, 50, 25}, {80, 15, 57.5}}},
        {"T asimmetrica", Forma('T', 30, 15, 40, 10, 0, 0, 50), {{30, 50, 25}, {80, 15, 57.5}}},
        {"L", Forma('F', 20, 12, 0, 40, 0, 0, 48), {{60, 12, 6}, {20, 48, 36}}},
        {"I", Forma('I', 20, 12, 20, 20, 15, 15, 50, 15), {{50, 15, 7.5}, {20, 50, 40}, {60, 12, 71}}},
        {"croce", Forma('+', 30, 20, 10, 15, 0, 0, 40, 25), {{30, 25, 12.5}, {55, 40, 45}, {30, 20, 75}}},
        {"cerchio", Forma('C', 30, 0), {}},
    };
    const nl::MaterialeElastico E(1.0);
    for (const auto& c : casi) {
        TFormeSezione f;
        FormeSezioneCalcestruzzo(f, c.f, 3);
        const auto p = PatchSezioneFibre(f, {}, TEstrApp_Iniziale, {1, 1, 0, 0}, 1.0, 2.0);
        auto s = Sezione(p, {{1, &E}});
        double EA, EI;
        Rigidezze(s, EA, EI);
        double A = 0, I = 0;
        if (c.rett.empty()) {
            A = Pi * c.f.B1 * c.f.B1;
            I = Pi * std::pow(c.f.B1, 4) / 4;
        } else {
            double S = 0;
            for (const auto& r : c.rett) {
                A += r.b * r.h;
                S += r.b * r.h * r.yc;
            }
            const double yG = S / A;
            for (const auto& r : c.rett)
                I += r.b * r.h * r.h * r.h / 12 + r.b * r.h * (r.yc - yG) * (r.yc - yG);
        }
        EXPECT_NEAR(EA, A, 0.01 * A) << c.nome;
        EXPECT_NEAR(EI, I, 0.01 * I) << c.nome;
        // The section properties of the shapes agree.
        const auto pr = ProprietaForme(f);
        EXPECT_NEAR(pr.A, A, 1e-9 * A) << c.nome;
        EXPECT_NEAR(pr.Ix, I, 1e-9 * I) << c.nome;
    }
}

// Design values of a C25/30 concrete and a B450C steel (daN/cm²).
constexpr double Fcd = 0.85 * 250 / 1.5, Fyd = 4500 / 1.15, Es = 2.0e6;

// Parabola-rectangle concrete of NTC 2018 §4.1.2.1.2.1 (εc2 2 ‰, εcu 3.5 ‰)
// and elastic-perfectly plastic steel.
struct Materiali {
    nl::MaterialeCalcestruzzo cls{-Fcd, -0.002, -Fcd, -0.0035};
    nl::MaterialeEpp acc{Es, Fyd / Es, -Fyd / Es};
};

// T beam, flange 80 × 15 on a web 30 × 50, 4φ20 at d = 61: the stress block
// 0.8x·fcd stays in the flange, x = As·fyd/(0.8·b·fcd), Mu = As·fyd·(d − 0.4x).
TEST(PushoverSezioni, MomentoUltimoSezioneAT)
{
    Materiali m;
    TFormeSezione f;
    FormeSezioneCalcestruzzo(f, Forma('T', 30, 15, 25, 25, 0, 0, 50), 3);
    const double yb = -65.0 / 2 + 4, Ab = Pi * 4.0 / 4;
    std::vector<TFerroSez> ferri;
    for (double x : {-11.0, -3.7, 3.7, 11.0})
        ferri.push_back({TPuntoS{x, yb}, 2.0, 2});
    const auto p = PatchSezioneFibre(f, ferri, TEstrApp_Finale, {1, 1, 0, 0}, 0.5, 2.0);
    auto s = Sezione(p, {{1, &m.cls}, {2, &m.acc}});
    const double As = 4 * Ab, d = 61;
    const double x = As * Fyd / (0.8 * 80 * Fcd);
    ASSERT_LT(0.8 * x, 15.0);
    ASSERT_GT(0.0035 * (d - x) / x, Fyd / Es); // the bars yield
    const double Mu = As * Fyd * (d - 0.4 * x);
    EXPECT_NEAR(MomentoA(s, 65.0 / 2, -0.0035), Mu, 0.02 * Mu);
}

// Circular column R 30, 8φ20 on a circle of radius 25: the stress block over
// the circular segment 0.8x deep, each bar at the strain of its height,
// x from equilibrium by bisection.
TEST(PushoverSezioni, MomentoUltimoSezioneCircolare)
{
    Materiali m;
    const double R = 30, rb = 25, Ab = Pi * 4.0 / 4;
    TFormeSezione f;
    FormeSezioneCalcestruzzo(f, Forma('C', R, 0), 3);
    std::vector<TFerroSez> ferri;
    std::vector<double> yBarre;
    for (int k = 0; k < 8; ++k) {
        const double t = 2 * Pi * k / 8 + Pi / 8;
        ferri.push_back({TPuntoS{rb * std::cos(t), rb * std::sin(t)}, 2.0, 2});
        yBarre.push_back(rb * std::sin(t));
    }
    const auto p = PatchSezioneFibre(f, ferri, TEstrApp_Iniziale, {1, 1, 0, 0}, 1.0, 2.0);
    auto s = Sezione(p, {{1, &m.cls}, {2, &m.acc}});

    // Compression positive; the segment 0.8x deep below the top.
    auto forze = [&](double x, double& N, double& M) {
        const double a = std::min(0.8 * x, 2 * R), h = R - a;
        const double Aseg = R * R * std::acos(h / R) - h * std::sqrt(std::max(0.0, 2 * R * a - a * a));
        const double ySeg = Aseg > 0 ? 2.0 / 3.0 * std::pow(2 * R * a - a * a, 1.5) / Aseg : 0;
        N = Fcd * Aseg;
        M = Fcd * Aseg * ySeg;
        for (double y : yBarre) {
            const double eps = 0.0035 * (y - (R - x)) / x;
            const double sig = std::clamp(Es * eps, -Fyd, Fyd);
            N += sig * Ab;
            M += sig * Ab * y;
        }
    };
    double lo = 1, hi = 2 * R, N, M;
    for (int i = 0; i < 100; ++i) {
        const double x = (lo + hi) / 2;
        forze(x, N, M);
        (N > 0 ? hi : lo) = x;
    }
    forze((lo + hi) / 2, N, M);
    EXPECT_NEAR(MomentoA(s, R, -0.0035), M, 0.02 * M);
}

TEST(PushoverSezioni, FormeDeiProfiliInAcciaio)
{
    // An angle 100 × 100 × 10 with its centroid at (2.8, 2.8).
    TProfiloPushover a;
    a.Tipo = 1;
    a.d = {10, 0, 10, 1, 1, 0};
    a.xG = a.yG = 2.8;
    TFormeSezione f;
    FormeProfilo(f, a);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_NEAR(f[0].Vert[0].x, -2.8, 1e-12);
    EXPECT_NEAR(f[0].Vert[2].x, 7.2, 1e-12);
    EXPECT_NEAR(f[0].Vert[1].y, -2.8, 1e-12);
    EXPECT_NEAR(f[0].Vert[0].y, -1.8, 1e-12);
    EXPECT_NEAR(f[1].Vert[2].x, -1.8, 1e-12);
    EXPECT_NEAR(f[1].Vert[1].y, -1.8, 1e-12);
    EXPECT_NEAR(f[1].Vert[0].y, 7.2, 1e-12);
    for (const auto& s : f) {
        EXPECT_EQ(s.Mater, MaterAcciaio);
        EXPECT_TRUE(s.MatPri);
        EXPECT_EQ(s.EstrApp, TEstrApp_Entrambi);
    }
    // An I with the top flange wider than the bottom one: centred on the
    // wider flange's half width.
    TProfiloPushover i;
    i.Tipo = 2;
    i.d = {10, 20, 30, 1, 2, 1.5};
    f.clear();
    FormeProfilo(f, i);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_DOUBLE_EQ(f[0].Vert[0].x, 5);
    EXPECT_DOUBLE_EQ(f[2].Vert[0].x, 0);
    // Kinds 0 and 22, coupling 15: nothing; a tube: one ring on the origin.
    for (uint8_t k : {0, 22}) {
        TProfiloPushover p;
        p.Tipo = k;
        p.d = {10, 10, 10, 1, 1, 1};
        f.clear();
        FormeProfilo(f, p);
        EXPECT_TRUE(f.empty()) << int(k);
    }
    TProfiloPushover p;
    p.Tipo = 2;
    p.Accoppiamento = 15;
    p.d = {10, 10, 10, 1, 1, 1};
    f.clear();
    FormeProfilo(f, p);
    EXPECT_TRUE(f.empty());
    TProfiloPushover t;
    t.Tipo = 13;
    t.d = {10, 0, 0, 1, 0, 0};
    f.clear();
    FormeProfilo(f, t);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].Tipo, TTipoForma_Cerchio);
    EXPECT_DOUBLE_EQ(f[0].Vert[1].x, 9);
    EXPECT_DOUBLE_EQ(f[0].Vert[2].x, 10);
}

// The plastic moment of steel fibre sections, pushed far past yield, against
// Wpl·fy with Wpl worked by hand for each outline, within 1 %.
TEST(PushoverSezioni, MomentoPlasticoDeiProfili)
{
    const double fy = 2750, E = 2.1e6;
    const nl::MaterialeEpp acc(E, fy / E, -fy / E);
    auto profilo = [](uint8_t tipo, uint8_t acc, std::array<double, 6> d, double xG, double yG, double e1 = 0,
                      double e2 = 0) {
        TProfiloPushover p;
        p.Tipo = tipo;
        p.Accoppiamento = acc;
        p.d = d;
        p.xG = xG;
        p.yG = yG;
        p.e1 = e1;
        p.e2 = e2;
        return p;
    };
    // Flanged outlines symmetric about mid-depth: b·tf·(h − tf) + tw·(h − 2tf)²/4.
    auto Wi = [](double b, double h, double tw, double tf) { return b * tf * (h - tf) + tw * (h - 2 * tf) * (h - 2 * tf) / 4; };
    struct Caso {
        const char* nome;
        TProfiloPushover p;
        double Wpl, h, yTop;
    };
    const Caso casi[] = {
        {"I 300", profilo(2, 0, {15, 15, 30, 0.71, 1.07, 1.07}, 7.5, 15), Wi(15, 30, 0.71, 1.07), 30, 15},
        {"scatolare 200x300x10", profilo(7, 0, {20, 0, 30, 1, 0, 0}, 10, 15),
         20.0 * 900 / 4 - 18.0 * 28 * 28 / 4, 30, 15},
        {"tubo R10 s1", profilo(13, 0, {10, 0, 0, 1, 0, 0}, 0, 0), 4.0 / 3 * (1000 - 729), 20, 10},
        {"piatto pieno 10x20", profilo(8, 0, {10, 0, 20, 0, 0, 0}, 5, 10), 10.0 * 400 / 4, 20, 10},
        {"canale 200", profilo(14, 0, {7.5, 7.5, 20, 1.15, 0.85, 1.15}, 2, 10), Wi(7.5, 20, 0.85, 1.15), 20, 10},
        {"due canali schiena a schiena", profilo(14, 7, {7.5, 7.5, 20, 1.15, 0.85, 1.15}, 2, 10, 1.0),
         2 * Wi(7.5, 20, 0.85, 1.15), 20, 10},
        {"due I affiancati", profilo(2, 2, {15, 15, 30, 0.71, 1.07, 1.07}, 7.5, 15, 5.0), 2 * Wi(15, 30, 0.71, 1.07),
         30, 15},
        // Two angles 100 × 100 × 10: the equal-area axis 0.95 above the
        // bottom, Wpl = 2·(10·(0.95² + 0.05²)/2 + (9.05² − 0.05²)/2).
        {"due angolari", profilo(1, 1, {10, 0, 10, 1, 1, 0}, 2.8, 2.8, 1.0),
         2 * (10 * (0.95 * 0.95 + 0.05 * 0.05) / 2 + (9.05 * 9.05 - 0.05 * 0.05) / 2), 10, 7.2},
        // Four angles at the corners of a 30 × 30 box: each angle's leg
        // areas at their distances from the box's mid-depth.
        {"quattro angolari", profilo(1, 14, {10, 0, 10, 1, 1, 0}, 2.8, 2.8, 30, 30),
         4 * (10 * 1 * 24.5 + 9 * 1 * 19.5), 50, 25},
    };
    for (const auto& c : casi) {
        TFormeSezione f;
        FormeProfilo(f, c.p);
        ASSERT_FALSE(f.empty()) << c.nome;
        const auto p = PatchSezioneFibre(f, {}, TEstrApp_Finale, {3, 3, 0, 0}, 0.25, 0.25);
        auto s = Sezione(p, {{3, &acc}});
        const double Mpl = c.Wpl * fy;
        // Far past yield: the elastic core is a few hundredths of the depth.
        const double eps = -100 * fy / E;
        EXPECT_NEAR(MomentoA(s, c.yTop, eps), Mpl, 0.01 * Mpl) << c.nome;
        EXPECT_NEAR(ProprietaForme(f).Zx, c.Wpl, 2e-3 * c.Wpl) << c.nome;
    }
}

TEST(PushoverSezioni, PrimitiveDellaSezioneAFibre)
{
    EXPECT_EQ(NumeroSuddivisioni(50, 2, 10), 25);
    EXPECT_EQ(NumeroSuddivisioni(30, 2, 10), 15);
    EXPECT_EQ(NumeroSuddivisioni(100, 2, 10), 10); // a side of 100 is long
    EXPECT_EQ(NumeroSuddivisioni(0.4, 2, 10), 1);
    EXPECT_EQ(NumeroSuddivisioni(5, 2, 10), 2); // 2.5: halves to even
    EXPECT_EQ(NumeroSuddivisioni(7, 2, 10), 4); // 3.5: halves to even

    TFormeSezione f;
    AggiungiFormaQuad(f, MaterCalcestruzzo, -1, TEstrApp_Entrambi, 0, 0, 15, 15, 25, 25, 0, 0, 0, 0, true);
    AggiungiFormaQuad(f, MaterCalcestruzzo, -1, TEstrApp_Entrambi, 0, 0, 15, 15, 25, 25, 0, 0, 0, 0, false);
    AggiungiFormaQuad(f, MaterRinforzo, -1, TEstrApp_Iniziale, 0, 26, 10, 10, 1, 1, 0, 0, 0, 0, true);
    AggiungiFormaQuad(f, MaterRinforzo, -1, TEstrApp_Finale, 0, -26, 10, 10, 1, 1, 0, 0, 0, 0, false);
    AggiungiFormaQuad(f, MaterCalcestruzzo, 77, TEstrApp_Entrambi, 0, 30, 15, 15, 2, 2, 0, 0, 0, 0, true);
    AggiungiFormaCerchio(f, MaterCalcestruzzo, -1, TEstrApp_Entrambi, 0, 0, 0, 20, 0, true);
    std::vector<TFerroSez> ferri = {{TPuntoS{10, 0}, 1.6, 9}};
    const TMaterialiEstremo mat{1, 2, 3, 4};
    const auto pi = PatchSezioneFibre(f, ferri, TEstrApp_Iniziale, mat, 2, 10);
    ASSERT_EQ(pi.size(), 6u);
    EXPECT_EQ(pi[0].n1, 25); // along corners 0-1, the height
    EXPECT_EQ(pi[0].n2, 15);
    EXPECT_EQ(pi[0].Mat, 1);
    EXPECT_EQ(pi[1].Mat, 2);
    EXPECT_EQ(pi[2].Mat, 3); // the initial end's strengthening only
    EXPECT_EQ(pi[3].Mat, 77); // an own tag overrides
    EXPECT_EQ(pi[4].Tipo, TTipoForma_Cerchio);
    EXPECT_EQ(pi[4].n1, 63);
    EXPECT_EQ(pi[4].n2, 10);
    EXPECT_EQ(pi[5].Tipo, TTipoForma_Tondino);
    EXPECT_EQ(pi[5].Mat, 9);
    EXPECT_NEAR(pi[5].P[2], 2.0106, 1e-4);
    const auto pf = PatchSezioneFibre(f, ferri, TEstrApp_Finale, mat, 2, 10, 90);
    ASSERT_EQ(pf.size(), 6u);
    EXPECT_EQ(pf[2].Mat, 4);
    // The bars turn with the section's angle, the shapes do not.
    EXPECT_NEAR(pf[5].P[0], 0, 1e-12);
    EXPECT_NEAR(pf[5].P[1], 10, 1e-12);
    EXPECT_DOUBLE_EQ(pf[0].P[0], -15);
}

TEST(PushoverSezioni, RinforziECamicie)
{
    // A column jacket 10 on the sides and 5 top and bottom: the section grows
    // to 50 × 50 around a 30 × 40 core.
    TFormeSezione f;
    FormeCamicia(f, 15, {10, 5, 0, 0}, 30, 40, 42);
    ASSERT_EQ(f.size(), 4u);
    EXPECT_NEAR(AreaForme(f), 50 * 50 - 30 * 40, 1e-9);
    for (const auto& s : f)
        EXPECT_EQ(s.Idmat, 42);
    // Beam enlargement right 5, left 10, top 0, bottom 8 of a 30 × 50 beam.
    f.clear();
    FormeCamicia(f, 17, {5, 10, 0, 8}, 30, 50, 42);
    EXPECT_NEAR(AreaForme(f), 45 * 58 - 30 * 50, 1e-9);
    f.clear();
    FormeCamicia(f, 19, {40, 0, 0, 0}, 30, 50, 42); // a rib with no thickness
    EXPECT_TRUE(f.empty());
    f.clear();
    FormeCamicia(f, 3, {5, 5, 5, 5}, 30, 50, 42);
    EXPECT_TRUE(f.empty());
    // FRP corner angles: eight strips outside the outline, legs a, thickness t.
    f.clear();
    FormeAngoliFrp(f, TEstrApp_Iniziale, 30, 50, 10, 0.2);
    ASSERT_EQ(f.size(), 8u);
    EXPECT_NEAR(AreaForme(f), 4 * ((10 + 0.2) * 0.2 + 10 * 0.2), 1e-9);
    for (const auto& s : f) {
        EXPECT_EQ(s.Mater, MaterRinforzo);
        EXPECT_EQ(s.EstrApp, TEstrApp_Iniziale);
    }
    f.clear();
    FormeAngoliFrp(f, TEstrApp_Nessuno, 30, 50, 10, 0.2);
    EXPECT_TRUE(f.empty());
    FormaStrisciaFrp(f, TEstrApp_Finale, false, 50, 20, 0.3);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_FALSE(f[0].MatPri);
    EXPECT_NEAR(f[0].Vert[0].y, -25, 1e-12);
    EXPECT_NEAR(f[0].Vert[1].y, -25.3, 1e-12);
}

// The driver builds the fibre sections of the new outlines: a cantilever
// column pushed along X reaches the capacity of its section, Mu/h.
TModelloPushover Mensola(const TAstaPushover& asta, double h) { return mensola::MensolaPushover(asta, h); }

double PiccoTaglio(TModelloPushover& m, const TPreferenzePushover& pref) { return mensola::PiccoTaglioPushover(m, pref); }

TEST(PushoverSezioni, MensolaConProfiloComposto)
{
    // Two channels back to back (webs 1 cm apart), their depth along X:
    // Mpl = 2·Wpl·fy.
    const double h = 300;
    TAstaPushover a;
    a.Materiale = 2;
    a.Profilo.Tipo = 14;
    a.Profilo.Accoppiamento = 7;
    a.Profilo.d = {7.5, 7.5, 20, 1.15, 0.85, 1.15};
    a.Profilo.xG = 2;
    a.Profilo.yG = 10;
    a.Profilo.e1 = 1;
    auto m = Mensola(a, h);
    TPreferenzePushover pref;
    pref.PassoSpostamento = 0.25f;
    pref.DimensioneFibra = 0.5;
    const double Mpl = 2 * (7.5 * 1.15 * (20 - 1.15) + 0.85 * 17.7 * 17.7 / 4) * 2750;
    EXPECT_NEAR(PiccoTaglio(m, pref), Mpl / h, 0.02 * Mpl / h);
}

TEST(PushoverSezioni, MensolaCircolareInCalcestruzzo)
{
    // R 30, 8φ20 on radius 25: the stress-block capacity of the circular
    // section (hand value of MomentoUltimoSezioneCircolare, N ≈ 0).
    const double h = 300, R = 30, rb = 25;
    TAstaPushover a;
    a.Materiale = 0;
    auto& s = a.Sezione;
    s.B = s.H = 2 * R;
    s.Copriferro = 3;
    s.Forma = Forma('C', R, 0);
    s.DiamStaffe = 8;
    s.PassoStaffeI = s.PassoStaffeJ = 10;
    double N, Mu;
    std::vector<double> yBarre;
    for (int k = 0; k < 8; ++k) {
        const double t = 2 * Pi * k / 8 + Pi / 8;
        s.Barre.push_back({rb * std::cos(t), rb * std::sin(t), Pi, 20});
        yBarre.push_back(rb * std::sin(t));
    }
    auto forze = [&](double x, double& N, double& M) {
        const double a = std::min(0.8 * x, 2 * R), hh = R - a;
        const double Aseg = R * R * std::acos(hh / R) - hh * std::sqrt(std::max(0.0, 2 * R * a - a * a));
        N = Fcd * Aseg;
        M = Aseg > 0 ? Fcd * 2.0 / 3.0 * std::pow(2 * R * a - a * a, 1.5) : 0;
        for (double y : yBarre) {
            const double sig = std::clamp(Es * 0.0035 * (y - (R - x)) / x, -Fyd, Fyd);
            N += sig * Pi;
            M += sig * Pi * y;
        }
    };
    double lo = 1, hi = 2 * R;
    for (int i = 0; i < 100; ++i) {
        const double x = (lo + hi) / 2;
        forze(x, N, Mu);
        (N > 0 ? hi : lo) = x;
    }
    forze((lo + hi) / 2, N, Mu);
    auto m = Mensola(a, h);
    TPreferenzePushover pref;
    pref.PassoSpostamento = 0.25f;
    pref.DimensioneFibra = 1;
    pref.ConfinamentoStaffeNL = false;
    // Past the concrete's 3.5 ‰ the plateau still gives a little: within 3 %.
    EXPECT_NEAR(PiccoTaglio(m, pref), Mu / h, 0.03 * Mu / h);
}

// Every outline of the profile tables is made of plates that touch and never
// overlap; the built-up sections symmetric by construction are centred.
TEST(PushoverSezioni, ProfiliSenzaSovrapposizioni)
{
    const std::array<double, 6> I = {15, 15, 30, 0.71, 1.07, 1.07}, U = {7.5, 7.5, 20, 1.15, 0.85, 1.15},
                                L = {10, 0, 10, 1, 1, 0}, R = {20, 0, 30, 1, 0, 0}, T = {10, 0, 10, 1, 1, 0},
                                Z = {6, 6, 20, 0.8, 1, 1}, C = {6, 2, 20, 0.3, 0.3, 0.3},
                                O = {8, 4, 10, 0.3, 0.3, 0.3};
    struct Caso {
        uint8_t tipo, acc;
        std::array<double, 6> d;
        bool centrato;
    };
    const Caso casi[] = {
        {1, 0, L, false},  {2, 0, I, false},  {7, 0, R, false},  {8, 0, R, false},  {11, 0, T, false},
        {14, 0, U, false}, {16, 0, Z, false}, {17, 0, Z, false}, {18, 0, C, false}, {19, 0, O, false},
        {1, 1, L, true},   {2, 2, I, true},   {7, 3, R, true},   {8, 4, R, true},   {11, 5, T, true},
        {19, 6, O, true},  {14, 7, U, true},  {14, 8, U, true},  {18, 9, C, true},  {18, 10, C, true},
        {2, 11, I, false}, {2, 12, I, false}, {2, 13, I, false}, {1, 14, L, true},
    };
    for (const auto& c : casi) {
        TProfiloPushover p;
        p.Tipo = c.tipo;
        p.Accoppiamento = c.acc;
        p.d = c.d;
        p.e1 = 2;
        p.e2 = 30;
        p.d2 = U;
        p.g1 = 2;
        p.g2 = 10;
        TFormeSezione f;
        FormeProfilo(f, p);
        ASSERT_FALSE(f.empty()) << int(c.tipo) << "/" << int(c.acc);
        for (size_t a = 0; a < f.size(); ++a) {
            EXPECT_GT(f[a].Vert[2].x, f[a].Vert[0].x) << int(c.tipo) << "/" << int(c.acc) << " " << a;
            EXPECT_GT(f[a].Vert[0].y, f[a].Vert[1].y) << int(c.tipo) << "/" << int(c.acc) << " " << a;
            for (size_t b = a + 1; b < f.size(); ++b) {
                const double dx = std::min(f[a].Vert[2].x, f[b].Vert[2].x) - std::max(f[a].Vert[0].x, f[b].Vert[0].x);
                const double dy = std::min(f[a].Vert[0].y, f[b].Vert[0].y) - std::max(f[a].Vert[1].y, f[b].Vert[1].y);
                EXPECT_FALSE(dx > 1e-9 && dy > 1e-9) << int(c.tipo) << "/" << int(c.acc) << " " << a << "-" << b;
            }
        }
        if (c.centrato) {
            EXPECT_NEAR(ProprietaForme(f).xG, 0, 1e-9) << int(c.tipo) << "/" << int(c.acc);
        }
    }
}

} // namespace test_pushover_sezioni
