// Centres of mass and stiffness per floor, against the hand calculation of
// riferimenti/baricentri.py: an asymmetric storey of four cantilever columns
// under a rigid floor, solved by the solver, the viewer's quantities read
// from its floor data.
#include <cmath>
#include <limits>
#include <string>
#include <filesystem>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "checks/global/UCheck_Struttura.h"
#include "checks/sections/UBaricentri.h"
#include "esempio_calcolato.h"
#include "esempio_condiviso.h"
#include "piano_tre_pareti.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_utils.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"

namespace {

using namespace corlin;

constexpr double EBar = 300000.0, GBar = 125000.0, HBar = 300.0;

int NodoBaricentri(TSefInput& s, double x, double y, double z, bool incastro)
{
    TSefNodo n;
    n.X = x;
    n.Y = y;
    n.Z = z;
    if (incastro)
        n.Vincoli = {1, 1, 1, 1, 1, 1};
    SetLengthZero(n.Forze, s);
    SetLengthZero(n.Momenti, s);
    SetLengthZero(n.Spostamenti, s);
    s.Nodi.push_back(n);
    return s.NumNodi = static_cast<int>(s.Nodi.size()) - 1;
}

int SezioneBaricentri(TSefInput& s, double b, double hx, double J)
{
    // Vertical members: Geo[3] bends under an X force, Geo[2] under a Y force.
    TSefSezione sz;
    sz.E = EBar;
    sz.G = GBar;
    sz.Geo = {b * hx, 0.0, hx * b * b * b / 12, b * hx * hx * hx / 12, J, 0, 0};
    s.Sezioni.push_back(sz);
    return s.NumSezioni = static_cast<int>(s.Sezioni.size()) - 1;
}

struct TColonnaPiano {
    double x, y;
    bool quadrata; // 60 x 60, else 30 x 50 with the strong inertia along X
    double massa;
};

// A storey of the reference script: cantilever columns under a rigid floor.
TSefInput PianoColonne(const std::vector<TColonnaPiano>& colonne)
{
    TSefInput s;
    initZeroSefInput(s, 0);
    s.Azioni.resize(2);
    s.Azioni[1].Tipo = 9;
    s.TipiVerifica = {0};
    const int rett = SezioneBaricentri(s, 30, 50, 0.196 * 50 * 30 * 30 * 30);
    const int quad = SezioneBaricentri(s, 60, 60, 0.141 * 60 * 60 * 60 * 60);
    TSefNodoMaster m;
    m.X = 300;
    m.Y = 250;
    m.Z = HBar;
    m.PianoReale = 1;
    SetLengthZero(m.Forze, s);
    SetLengthZero(m.Momenti, s);
    SetLengthZero(m.Spostamenti, s);
    s.Master.push_back(m);
    s.NumMaster = 1;
    for (const auto& c : colonne) {
        const int i = NodoBaricentri(s, c.x, c.y, 0, true);
        s.Nodi[static_cast<std::size_t>(i)].PianoReale = 0;
        const int j = NodoBaricentri(s, c.x, c.y, HBar, false);
        auto& nj = s.Nodi[static_cast<std::size_t>(j)];
        nj.Master = 1;
        nj.PianoReale = 1;
        nj.Masse[0] = c.massa;
        TSefAsta a;
        a.NodoI = i;
        a.NodoJ = j;
        a.Sezione = c.quadrata ? quad : rett;
        SetLengthZero(a.CarichiGlobali, s);
        SetLengthZero(a.CarichiLocali, s);
        s.Aste.push_back(a);
        s.NumAste = static_cast<int>(s.Aste.size()) - 1;
    }
    s.Master[1].Forze[1].X = 1000;
    s.NumPianiReali = 2;
    s.NumPiani = 2;
    s.PesoG = {0, 80000};
    s.PesoQ = {0, 12000};
    s.PesoW = {0, 92000};
    return s;
}

// The asymmetric storey of the reference script.
TSefInput PianoAsimmetrico()
{
    return PianoColonne({{0, 0, false, 100}, {600, 0, false, 200}, {600, 500, false, 300}, {0, 500, true, 400}});
}

TEST(Baricentri, AsymmetricStoreyAgainstHandCalculation)
{
    const TSefInput s = PianoAsimmetrico();
    TDatiCalcoloSEF calc;
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "baricentri";
    std::filesystem::create_directories(dir);
    calc.setNomeFileCalcolo((dir / "piano.calc").string());
    TPlot3DDatiGr plot;
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, plot, nullptr, false, nullptr, nullptr));

    const checks::TBaricentri b = checks::CalcolaBaricentri(s, calc);
    ASSERT_EQ(b.NumPianiUsati(), 1);
    EXPECT_FALSE(b.Piani[0].Calcolato); // the base has no rigid floor
    const auto& p = b.Piani[1];
    ASSERT_TRUE(p.Calcolato);
    const double rel = 1e-7;
    EXPECT_NEAR(p.KX, 67250.0, rel * 67250.0);
    EXPECT_NEAR(p.KY, 47250.0, rel * 47250.0);
    EXPECT_NEAR(p.KT, 6958425742.019236, rel * 6958425742.0);
    EXPECT_NEAR(p.CentroRigidezze.X, 95.238095, 1e-4);
    EXPECT_NEAR(p.CentroRigidezze.Y, 345.105328, 1e-4);
    EXPECT_NEAR(p.CentroMasse.X, 300.0, 1e-6);
    EXPECT_NEAR(p.CentroMasse.Y, 350.0, 1e-6);
    EXPECT_NEAR(p.DeltaX, -204.761905, 1e-4);
    EXPECT_NEAR(p.DeltaY, -4.894672, 1e-4);
    EXPECT_NEAR(p.Distanza, 204.820398, 1e-4);
    EXPECT_NEAR(p.RaggioX, 383.755482, 1e-4);
    EXPECT_NEAR(p.RaggioY, 321.669108, 1e-4);
    EXPECT_DOUBLE_EQ(p.PesoW, 92000.0);

    // The ellipse passes through the ends of both radii about the centre of stiffness.
    const auto e4 = GetEllisseRig(s, {{}, {p.CentroRigidezze.X, p.CentroRigidezze.Y}}, {0, p.KX}, {0, p.KY}, {0, p.KT}, 4);
    ASSERT_EQ(e4.size(), 2u);
    EXPECT_TRUE(e4[0].empty());
    const auto& e = e4[1];
    ASSERT_EQ(e.size(), 4u);
    EXPECT_NEAR(e[0].X - p.CentroRigidezze.X, p.RaggioX, 1e-9);
    EXPECT_NEAR(e[1].Y - p.CentroRigidezze.Y, p.RaggioY, 1e-9);
    EXPECT_NEAR(e[2].X - p.CentroRigidezze.X, -p.RaggioX, 1e-9);
    // The viewer's own outline: 72 points, the first on the X radius.
    ASSERT_EQ(b.Ellisse.size(), 2u);
    EXPECT_TRUE(b.Ellisse[0].empty());
    ASSERT_EQ(b.Ellisse[1].size(), 72u);
    EXPECT_NEAR(b.Ellisse[1][18].Y - p.CentroRigidezze.Y, p.RaggioY, 1e-9);

    const auto t = checks::TestiBaricentriPiano(p);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], "Masse:       X=  300.0 Y=  350.0");
    EXPECT_EQ(t[1], "Rigidezze:  X=   95.2 Y=  345.1");
    EXPECT_EQ(t[2], "Delta X= -204.8 Delta Y=   -4.9");
    EXPECT_EQ(t[3], "Distanza=  204.8");
}

// The symmetric storey of the reference script: four equal columns 30 x 50
// at the corners of 600 x 500, equal masses. Both centres at the middle,
// no offset, the ellipse about that point with the radii by hand; in the
// 3D view the ellipse, both markers and their labels 30 cm over the column
// tops (ring d = max(30, 500 / 40) = 30, labels 1.5 d away).
TEST(Baricentri, SymmetricStoreyAgainstHandCalculation)
{
    TSefInput s = PianoColonne({{0, 0, false, 250}, {600, 0, false, 250}, {600, 500, false, 250}, {0, 500, false, 250}});
    TDatiCalcoloSEF calc;
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "baricentri_simmetrico";
    std::filesystem::create_directories(dir);
    calc.setNomeFileCalcolo((dir / "piano.calc").string());
    TPlot3DDatiGr plot;
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, plot, nullptr, false, nullptr, nullptr));

    const checks::TBaricentri b = checks::CalcolaBaricentri(s, calc);
    ASSERT_EQ(b.NumPianiUsati(), 1);
    const auto& p = b.Piani[1];
    ASSERT_TRUE(p.Calcolato);
    const double rel = 1e-7;
    EXPECT_NEAR(p.KX, 41666.666667, rel * 41666.67);
    EXPECT_NEAR(p.KY, 15000, rel * 15000);
    EXPECT_NEAR(p.KT, 4395166666.666667, rel * 4395166666.67);
    EXPECT_NEAR(p.CentroRigidezze.X, 300, 1e-6);
    EXPECT_NEAR(p.CentroRigidezze.Y, 250, 1e-6);
    EXPECT_NEAR(p.CentroMasse.X, 300, 1e-9);
    EXPECT_NEAR(p.CentroMasse.Y, 250, 1e-9);
    EXPECT_NEAR(p.Distanza, 0.0, 1e-6);
    EXPECT_NEAR(p.RaggioX, 541.305007, 1e-5);
    EXPECT_NEAR(p.RaggioY, 324.783004, 1e-5);
    const auto t = checks::TestiBaricentriPiano(p);
    EXPECT_EQ(t[0], "Masse:       X=  300.0 Y=  250.0");
    EXPECT_EQ(t[1], "Rigidezze:  X=  300.0 Y=  250.0");
    EXPECT_EQ(t[2], "Delta X=    0.0 Delta Y=    0.0");
    // A solver's tiny negative offset is written 0.0, never -0.0.
    checks::TBaricentroPiano quasi = p;
    quasi.DeltaX = -1e-10;
    quasi.DeltaY = -0.04;
    EXPECT_EQ(checks::TestiBaricentriPiano(quasi)[2], "Delta X=    0.0 Delta Y=    0.0");
    quasi.DeltaY = -0.06;
    EXPECT_EQ(checks::TestiBaricentriPiano(quasi)[2], "Delta X=    0.0 Delta Y=   -0.1");
    EXPECT_EQ(t[3], "Distanza=    0.0");
    ASSERT_EQ(b.Ellisse.at(1).size(), 72u);
    for (const auto& q : b.Ellisse[1]) {
        const double u = (q.X - 300) / 541.305007, v = (q.Y - 250) / 324.783004;
        EXPECT_NEAR(u * u + v * v, 1.0, 1e-6);
    }

    // The 3D view of floor 1.
    const auto sc = checks::ScenaBaricentri(s, calc, b, 1, false);
    ASSERT_EQ(sc.Poligoni.size(), 1u);
    const auto& f = sc.Poligoni[0];
    EXPECT_TRUE(f.Riempito);
    ASSERT_EQ(f.p.size(), 72u);
    for (const auto& q : f.p) {
        EXPECT_NEAR(q[2], 330.0, 1e-9);
        const double u = (q[0] - 300) / 541.305007, v = (q[1] - 250) / 324.783004;
        EXPECT_NEAR(u * u + v * v, 1.0, 1e-6);
    }
    EXPECT_DOUBLE_EQ(checks::DimensioneSegnoBaricentri(600, 500), 30.0);
    int trovati = 0;
    for (const auto& x : sc.Testi) {
        if (x.testo == "M(P1)") {
            EXPECT_NEAR(x.p[0], 345.0, 1e-6);
            EXPECT_NEAR(x.p[1], 205.0, 1e-6);
            EXPECT_NEAR(x.p[2], 330.0, 1e-9);
            ++trovati;
        } else if (x.testo == "R(P1)") {
            EXPECT_NEAR(x.p[0], 255.0, 1e-6);
            EXPECT_NEAR(x.p[1], 205.0, 1e-6);
            ++trovati;
        }
    }
    EXPECT_EQ(trovati, 2);
    // The view's box takes in the whole ellipse.
    EXPECT_LE(sc.Minimo[0], 300 - 541.305007 + 1e-6);
    EXPECT_GE(sc.Massimo[0], 300 + 541.305007 - 1e-6);
    EXPECT_GE(sc.Massimo[2], 330.0);
}

TEST(Baricentri, IsolationPreDesign)
{
    // W 92 000 daN, g 981 cm/s², T 2 s, Sa 150 cm/s² (riferimenti/baricentri.py).
    const auto r = checks::CalcolaParametriIsolamento(92000.0, 981.0, 2.0, 150.0);
    ASSERT_TRUE(r.PeriodoValido);
    EXPECT_NEAR(r.Massa, 93.781855, 1e-6);
    EXPECT_NEAR(r.Rigidezza, 925.589811, 1e-6);
    EXPECT_NEAR(r.Rigidezza, std::numbers::pi * std::numbers::pi * r.Massa, 1e-9); // T = 2 s: K = π² M
    EXPECT_NEAR(r.Spostamento, 15.198178, 1e-6);
    // Nothing included: everything zero, still a valid period.
    const auto zero = checks::CalcolaParametriIsolamento(0.0, 981.0, 2.0, 150.0);
    EXPECT_EQ(zero.Massa, 0.0);
    EXPECT_EQ(zero.Rigidezza, 0.0);
    // A period the edit would refuse leaves stiffness and displacement out.
    for (double T : {0.0, -1.0, 1e-7, std::nan("")})
        EXPECT_FALSE(checks::CalcolaParametriIsolamento(92000.0, 981.0, T, 150.0).PeriodoValido) << T;
}

class BaricentriEsempi : public ::testing::TestWithParam<bool> {};

TEST_P(BaricentriEsempi, EveryFloorHasItsCentres)
{
    // The framed example, and the walls on a raft.
    auto e = esempio_test::EsempioCondiviso(GetParam() ? "baricentri_pareti" : "baricentri_esempio", GetParam());
    ASSERT_TRUE(e->Riuscito);
    const corlin::TSefInput* s = e->Calcolo.GetPSefInput();
    ASSERT_NE(s, nullptr);
    const auto b = checks::CalcolaBaricentri(*s, e->Calcolo);
    ASSERT_GE(b.NumPianiUsati(), 1);
    double w = 0;
    for (int i = 1; i <= b.NumPianiUsati(); ++i) {
        const auto& p = b.Piani[static_cast<std::size_t>(i)];
        ASSERT_TRUE(p.Calcolato) << i;
        EXPECT_GT(p.KX, 0);
        EXPECT_GT(p.KY, 0);
        EXPECT_NEAR(p.PesoW, p.PesoG + p.PesoQ, 1e-6 * p.PesoW);
        EXPECT_NEAR(p.Distanza, std::hypot(p.DeltaX, p.DeltaY), 1e-9);
        w += p.PesoW;
    }
    EXPECT_GT(w, 0);
    // The SLC elastic spectrum of the site is positive at the design period.
    EXPECT_GT(checks::AccelerazioneSpettraleSLC(e->Modello, b.Gravita, 2.0), 0);
}

INSTANTIATE_TEST_SUITE_P(Esempi, BaricentriEsempi, ::testing::Values(false, true));

} // namespace

// A rigid floor without stiffness in a direction (a storey braced only one
// way, or a flexibility the solver could not read): its centre of mass
// still shows, the centre of stiffness and the ellipse do not, and the
// viewer names why; nothing is divided by the nil stiffness.
TEST(Baricentri, PianoSenzaRigidezzaInUnaDirezione)
{
    const TSefInput s = PianoAsimmetrico();
    struct TCaso {
        double KX, KY, KT;
        const char* Motivo;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const TCaso casi[] = {
        {67250, 0, 6.9e9, "rigidezza nulla in Y"},
        {0, 47250, 6.9e9, "rigidezza nulla in X"},
        {67250, 47250, nan, "rigidezza torsionale nulla"},
        {0, 0, 0, "rigidezza nulla in X e in Y e torsionale"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Motivo);
        TSefDatoPiano q;
        q.Master = 1;
        q.CentroMasse = {300, 350, 300};
        q.CentroRigidezze = {nan, nan};
        q.KX = c.KX, q.KY = c.KY, q.KT = c.KT;
        const checks::TBaricentri b = checks::CalcolaBaricentri(s, {q});
        const auto& p = b.Piani[1];
        EXPECT_FALSE(p.Calcolato);
        EXPECT_TRUE(p.MasseCalcolate);
        EXPECT_EQ(p.SenzaRigidezza, c.Motivo);
        EXPECT_EQ(p.RaggioX, 0.0);
        EXPECT_EQ(p.RaggioY, 0.0);
        ASSERT_EQ(b.Ellisse.size(), 2u);
        EXPECT_TRUE(b.Ellisse[1].empty());
        EXPECT_TRUE(GetEllisseRig(s, {{}, {300, 350}}, {0, c.KX}, {0, c.KY}, {0, c.KT}).at(1).empty());
        const auto t = checks::TestiBaricentriPiano(p);
        ASSERT_EQ(t.size(), 4u);
        EXPECT_EQ(t[0], "Masse:       X=  300.0 Y=  350.0");
        EXPECT_EQ(t[1], std::string("Rigidezze:  - (") + c.Motivo + ")");
        EXPECT_EQ(t[2], "Delta -");
        EXPECT_EQ(t[3], "Distanza= -");
        // The view: the centre of mass alone, every point finite.
        TDatiCalcoloSEF vuoto;
        const auto sc = checks::ScenaBaricentri(s, vuoto, b, 1, false);
        int masse = 0, rigidezze = 0;
        for (const auto& x : sc.Testi) {
            masse += x.testo == "M(P1)";
            rigidezze += x.testo == "R(P1)";
        }
        EXPECT_EQ(masse, 1);
        EXPECT_EQ(rigidezze, 0);
        EXPECT_TRUE(sc.Poligoni.empty());
        for (const auto& g : sc.Segmenti)
            for (const auto& v : {g.a, g.b})
                EXPECT_TRUE(std::isfinite(v[0] + v[1] + v[2]));
    }
}

// A storey of three walls, two along X and one along Y, as cantilevers of
// their section under a rigid floor (riferimenti/baricentri.py): the
// stiffnesses, both centres and the ellipse's radii by hand; the viewer's
// centres are the regularity check's, read from the same solver results.
TEST(Baricentri, TrePareti)
{
    const TSefInput s = esempio_test::PianoTrePareti();
    TDatiCalcoloSEF calc;
    ASSERT_TRUE(esempio_test::CalcolaPianoTrePareti(calc, std::filesystem::path(MOVRA_TEST_TMP) / "baricentri_pareti3"));

    const checks::TBaricentri b = checks::CalcolaBaricentri(s, calc);
    const auto& p = b.Piani.at(1);
    ASSERT_TRUE(p.Calcolato);
    const double rel = 1e-7;
    EXPECT_NEAR(p.KX, 6341145.833333, rel * 6341145.833333);
    EXPECT_NEAR(p.KY, 8710937.5, rel * 8710937.5);
    EXPECT_NEAR(p.KT, 487804554007.7133, rel * 487804554007.7133);
    EXPECT_NEAR(p.CentroRigidezze.X, 797.982063, 1e-4);
    EXPECT_NEAR(p.CentroRigidezze.Y, 178.439425, 1e-4);
    EXPECT_NEAR(p.CentroMasse.X, 413.333333, 1e-5);
    EXPECT_NEAR(p.CentroMasse.Y, 260.0, 1e-6);
    EXPECT_NEAR(p.RaggioX, 236.641264, 1e-4);
    EXPECT_NEAR(p.RaggioY, 277.356951, 1e-4);
    EXPECT_DOUBLE_EQ(p.PesoG2, 100000.0);
    // The outline the viewer draws: every point on the ellipse of those radii.
    ASSERT_EQ(b.Ellisse.at(1).size(), 72u);
    for (const auto& q : b.Ellisse[1]) {
        const double u = (q.X - p.CentroRigidezze.X) / p.RaggioX, v = (q.Y - p.CentroRigidezze.Y) / p.RaggioY;
        EXPECT_NEAR(u * u + v * v, 1.0, 1e-9);
    }
    EXPECT_NEAR(b.Ellisse[1][0].X, 797.982063 + 236.641264, 2e-4);
    EXPECT_NEAR(b.Ellisse[1][18].Y, 178.439425 + 277.356951, 2e-4);

    // The regularity check's level data and offsets from the geometric centre.
    nubrel::TInputMovra modello;
    const auto d = checks::RaccogliDatiLivelli(modello, calc);
    ASSERT_GE(d.CentroMasse.size(), 2u);
    EXPECT_DOUBLE_EQ(d.CentroMasse[1].X, p.CentroMasse.X);
    EXPECT_DOUBLE_EQ(d.CentroMasse[1].Y, p.CentroMasse.Y);
    EXPECT_DOUBLE_EQ(d.CentroRigidezze[1].X, p.CentroRigidezze.X);
    EXPECT_DOUBLE_EQ(d.CentroRigidezze[1].Y, p.CentroRigidezze.Y);
    EXPECT_DOUBLE_EQ(d.RigXPiano[1], p.KX);
    EXPECT_DOUBLE_EQ(d.RigYPiano[1], p.KY);
    EXPECT_DOUBLE_EQ(d.RigRot[1], p.KT);
    checks::TdatiRegPianta r;
    checks::ControllaCentriMasseRigidezze(d, r);
    const auto& g = d.CentroGeometrico[1];
    EXPECT_NEAR(r.DM.at(1).X, std::fabs(g.X - p.CentroMasse.X), 1e-3);
    EXPECT_NEAR(r.DK.at(1).Y, std::fabs(g.Y - p.CentroRigidezze.Y), 1e-3);
}
