// The assembly by pattern against the one by triplets, and mechanisms: a
// frame on an isolator and a slider (two rigid-body rotations that only a
// load can reveal) and a structure that is labile under its load.
#include <cmath>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "Modelli.h"
#include "platform/corlin/Fem_Sistema.h"
#include "platform/corlin/Sef_udaticalcolo.h"

namespace corlin {
namespace {

using namespace prova;

// One bay on an elastomeric isolator (x = 0) and a slider without shear
// stiffness (x = L), 20 cm high, both floors rigid in plan. The devices
// have no rotational or torsional stiffness: the frame can rock about the
// line through their mid-heights and turn about the vertical through the
// isolator. Condition 1: H along X at the top; 2: a force along Y there.
struct TelaioIsolato {
    static constexpr double L = 500, h = 300, H = 2000, K1 = 100, K2 = 140, KV = 60000;
    TSefInput s = Vuoto(2, true);
    int testa = 0;
    TelaioIsolato()
    {
        TSefSezione iso;
        iso.E = 80;
        iso.G = 8;
        iso.Geo = {2000, 2000, 0, 0, 0, 0, 0};
        iso.Isolatore = {K1, K2, KV};
        TSefSezione slitta = iso;
        slitta.G = 0;
        slitta.Isolatore = {0, 0, KV};
        s.Sezioni.push_back(iso);
        s.Sezioni.push_back(slitta);
        s.NumSezioni = 3;
        const int m1 = Master(s, 0, L / 2, 0, 20), m2 = Master(s, 0, L / 2, 0, 20 + h);
        const int b1 = Nodo(s, 0, 0, 0, true), b2 = Nodo(s, L, 0, 0, true);
        const int a1 = Nodo(s, 0, 0, 20), a2 = Nodo(s, L, 0, 20);
        const int c1 = Nodo(s, 0, 0, 20 + h), c2 = Nodo(s, L, 0, 20 + h);
        for (int n : {a1, a2})
            s.Nodi[static_cast<std::size_t>(n)].Master = m1;
        for (int n : {c1, c2})
            s.Nodi[static_cast<std::size_t>(n)].Master = m2;
        const int ki = Asta(s, a1, b1), ks = Asta(s, a2, b2);
        s.Aste[static_cast<std::size_t>(ki)].Tipo = 3;
        s.Aste[static_cast<std::size_t>(ki)].Sezione = 2;
        s.Aste[static_cast<std::size_t>(ks)].Tipo = 4;
        s.Aste[static_cast<std::size_t>(ks)].Sezione = 3;
        Asta(s, a1, a2);
        Asta(s, c1, a1);
        Asta(s, c2, a2);
        Asta(s, c1, c2);
        testa = c1;
        s.Nodi[static_cast<std::size_t>(c1)].Forze[1].X = H;
        s.Nodi[static_cast<std::size_t>(c1)].Forze[2].Y = H;
    }
};

double DifferenzaRelativa(const fem::SpMat& a, const fem::SpMat& b)
{
    return (a - b).norm() / std::max(a.norm(), 1e-300);
}

TEST(Assemblaggio, TelaioSuIsolatori_LeDueAssemblanoEFattorizzanoAllaPari)
{
    TelaioIsolato t;
    fem::Sistema sis(t.s);
    const fem::Assemblato a = sis.Assembla({}), b = sis.AssemblaSchema({});
    EXPECT_LE(DifferenzaRelativa(a.Kff, b.Kff), 1e-14);
    EXPECT_LE(DifferenzaRelativa(a.Kfx, b.Kfx), 1e-14);
    EXPECT_LE(DifferenzaRelativa(a.Kxx, b.Kxx), 1e-14);
    EXPECT_GT(b.Kxx.nonZeros(), 0);
    EXPECT_EQ(a.Kff.nonZeros(), b.Kff.nonZeros());
    EXPECT_EQ(a.Bloccati, b.Bloccati);
    // The two rigid-body rotations leave pivots of round-off in both: each
    // is held, whatever sign the rounding gave it.
    fem::Fattore fa, fb;
    ASSERT_TRUE(fa.Fattorizza(a.Kff, a.Gruppi));
    ASSERT_TRUE(fb.Fattorizza(b.Kff, b.Gruppi));
    EXPECT_EQ(fa.Meccanismi().size(), 2u);
    EXPECT_EQ(fb.Meccanismi().size(), 2u);

    // The load in the frame's plane does not move them: the same solution
    // from both, and the isolator drifts at its mid-height by H over its
    // shear stiffness along X (the second one, for this member's axes).
    const auto ra = sis.Statica(a, fa, {1}), rb = sis.Statica(b, fb, {1});
    double umax = 0, du = 0;
    for (std::size_t k = 0; k < ra[0].Spost.size(); ++k) {
        umax = std::max(umax, std::abs(ra[0].Spost[k]));
        du = std::max(du, std::abs(ra[0].Spost[k] - rb[0].Spost[k]));
    }
    EXPECT_LE(du, 1e-9 * umax);
    const auto su = [&](int nodo, int k) { return ra[0].Spost[6 * static_cast<std::size_t>(nodo - 1) + static_cast<std::size_t>(k)]; };
    EXPECT_NEAR(su(3, 0) - 10 * su(3, 4), TelaioIsolato::H / TelaioIsolato::K2, 1e-7 * TelaioIsolato::H / TelaioIsolato::K2);

    // The load across the plane rocks the frame: labile, with either.
    EXPECT_THROW(sis.Statica(a, fa, {2}), fem::ErroreSistema);
    EXPECT_THROW(sis.Statica(b, fb, {2}), fem::ErroreSistema);
}

// A frame of 2 x 2 bays and three storeys, columns fixed at the base.
// Condition 1: a distributed load on every beam (one beam hinged at its
// end, one member also twisted); condition 2: a horizontal force at a top
// corner.
TSefInput TelaioCaricato()
{
    TSefInput s = Vuoto(2, true);
    const double L = 500, h = 300;
    int nodo[3][3][4];
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                nodo[i][j][k] = Nodo(s, i * L, j * L, k * h, k == 0);
    std::vector<int> travi;
    for (int k = 1; k < 4; ++k)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                Asta(s, nodo[i][j][k - 1], nodo[i][j][k]);
                if (i < 2)
                    travi.push_back(Asta(s, nodo[i][j][k], nodo[i + 1][j][k]));
                if (j < 2)
                    travi.push_back(Asta(s, nodo[i][j][k], nodo[i][j + 1][k]));
            }
    for (int t : travi) {
        auto& q = s.Aste[static_cast<std::size_t>(t)].CarichiGlobali[1];
        q.Zi = -20;
        q.Zf = -35;
    }
    auto& incernierata = s.Aste[static_cast<std::size_t>(travi[3])];
    incernierata.VincInt.Fin(4) = 0;
    incernierata.VincInt.Fin(5) = 0;
    s.Aste[static_cast<std::size_t>(travi[7])].CarichiLocali[1].Ti = 50;
    s.Nodi[static_cast<std::size_t>(nodo[2][2][3])].Forze[2].X = 5000;
    return s;
}

std::vector<double> Tutto(const std::vector<fem::RisultatiCaso>& r)
{
    std::vector<double> v;
    for (const auto& c : r)
        for (const auto* x : {&c.Spost, &c.Reaz, &c.ForzeIni, &c.SpostLoc})
            v.insert(v.end(), x->begin(), x->end());
    return v;
}

// The members' matrices kept by the assembly give the static solution the
// same numbers, bit for bit, as the matrices made again member by member.
TEST(Assemblaggio, MatriciDelleAsteConservateDannoGliStessiBit)
{
    const TSefInput s = TelaioCaricato();
    fem::Sistema sis(s);
    for (int via = 0; via < 2; ++via) {
        SCOPED_TRACE(via == 0 ? "per schema" : "per terne");
        const fem::Assemblato a = via == 0 ? sis.AssemblaSchema({}) : sis.Assembla({});
        ASSERT_TRUE(a.Aste);
        fem::Assemblato b = a;
        b.Aste.reset();
        fem::Fattore f;
        ASSERT_TRUE(f.Fattorizza(a.Kff, a.Gruppi, a.Ordine));
        const std::vector<double> ra = Tutto(sis.Statica(a, f, {1, 2})), rb = Tutto(sis.Statica(b, f, {1, 2}));
        ASSERT_EQ(ra.size(), rb.size());
        ASSERT_FALSE(ra.empty());
        EXPECT_EQ(0, std::memcmp(ra.data(), rb.data(), ra.size() * sizeof(double)));
    }
}

TEST(Assemblaggio, StrutturaLabileSottoIlCaricoERiportata)
{
    // A column pinned at the base and free at the top: a mechanism for a
    // horizontal load. Through the whole run the outcome is coded.
    TSefInput s = Vuoto(1, true);
    const int b = Nodo(s, 0, 0, 0);
    s.Nodi[static_cast<std::size_t>(b)].Vincoli = {1, 1, 1, 0, 0, 1};
    const int c = Nodo(s, 0, 0, 300);
    Asta(s, b, c);
    s.Nodi[static_cast<std::size_t>(c)].Forze[1].X = 1000;
    TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo(FileProva("labile.calc"));
    EXPECT_FALSE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr));
    EXPECT_EQ(calc.GetInfoUscita().Codice & 0x7F, fem::EsitoLabile);
    // The same column loaded along its axis: the mechanism is not moved.
    s.Nodi[static_cast<std::size_t>(c)].Forze[1] = {0, 0, -1000};
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr)) << calc.GetInfoUscita().Dettaglio;
    EXPECT_NEAR(calc.GetCinNodo(c, 1, 0)[2], -1000 * 300 / (E * A), 1e-9);
}

} // namespace
} // namespace corlin
