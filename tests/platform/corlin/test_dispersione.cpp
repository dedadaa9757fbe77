// The assembly adds each element's terms through a scatter map made with
// the pattern, by columns shared among the threads: the matrices must have
// the same bits for any number of threads and agree with the assembly by
// triplets, for elements of every kind (members, plate elements, springs;
// free, restrained and floor-constrained nodes); the plate loads made in
// parallel must balance the reactions and have the bits of one serial
// loop over the elements.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "Modelli.h"
#include "platform/corlin/Fem_Piastra.h"
#include "platform/corlin/Fem_Sistema.h"

using namespace corlin;
using namespace corlin::prova;

namespace {

int GruppoDispersione(TSefInput& s, double t)
{
    TSefPiastra p;
    p.Tipo = 2;
    p.E = 300000.0;
    p.Nu = 0.2;
    p.Spessore = t;
    SetLengthZero(p.CarichiGlobali, s);
    SetLengthZero(p.CarichiLocali, s);
    s.Piastre.push_back(p);
    return s.NumPiastre = static_cast<int>(s.Piastre.size()) - 1;
}

void ElementoDispersione(TSefInput& s, int g, const std::vector<int>& nodi)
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

// nx x ny squares of side a at height z (triangles when asked); the nodes [i][j].
std::vector<std::vector<int>> SolettaDispersione(TSefInput& s, int g, int nx, int ny, double a, double z, bool triangoli = false)
{
    std::vector<std::vector<int>> n(static_cast<std::size_t>(nx + 1), std::vector<int>(static_cast<std::size_t>(ny + 1)));
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j)
            n[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = Nodo(s, a * i, a * j, z);
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const int p = n[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            const int q = n[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(j)];
            const int r = n[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(j + 1)];
            const int t = n[static_cast<std::size_t>(i)][static_cast<std::size_t>(j + 1)];
            if (triangoli) {
                ElementoDispersione(s, g, {p, q, r});
                ElementoDispersione(s, g, {p, r, t});
            } else {
                ElementoDispersione(s, g, {p, q, r, t});
            }
        }
    return n;
}

// Every kind of element and freedom the assembly meets:
// - a 4 x 3 slab at z = 0, clamped at one corner and held along X at
//   another (nodes with free and restrained freedoms), a spring on a free
//   freedom and one on a restrained one;
// - a 4 x 3 slab at z = 300 on a rigid floor (its nodes tied to a master
//   in X, Y and the rotation about Z);
// - four columns from the lower slab's corners to the floor, and a beam
//   along an edge of the lower slab;
// - triangles at z = 600 tied to a rigid body (every freedom on a master).
struct TuttiGliElementi {
    TSefInput s = Vuoto(1, false);
    TuttiGliElementi()
    {
        const auto basso = SolettaDispersione(s, GruppoDispersione(s, 20), 4, 3, 100, 0);
        s.Nodi[static_cast<std::size_t>(basso[0][0])].Vincoli = {1, 1, 1, 1, 1, 1};
        s.Nodi[static_cast<std::size_t>(basso[4][3])].Vincoli = {1, 0, 0, 0, 0, 0};
        s.Nodi[static_cast<std::size_t>(basso[2][1])].Molle[2] = 5000;
        s.Nodi[static_cast<std::size_t>(basso[4][3])].Molle[0] = 8000;
        const auto alto = SolettaDispersione(s, GruppoDispersione(s, 25), 4, 3, 100, 300);
        const int m = Master(s, 0, 200, 150, 300);
        for (const auto& riga : alto)
            for (int n : riga)
                s.Nodi[static_cast<std::size_t>(n)].Master = m;
        for (const auto& [i, j] : std::vector<std::array<int, 2>>{{0, 0}, {4, 0}, {4, 3}, {0, 3}})
            Asta(s, basso[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)],
                 alto[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
        Asta(s, basso[1][3], basso[2][3]);
        const auto rigido = SolettaDispersione(s, GruppoDispersione(s, 20), 2, 2, 100, 600, true);
        const int r = Master(s, 2, 100, 100, 600);
        for (const auto& riga : rigido)
            for (int n : riga)
                s.Nodi[static_cast<std::size_t>(n)].Master = r;
        Asta(s, alto[1][1], rigido[1][1]);
    }
};

bool BitUguali(const fem::SpMat& x, const fem::SpMat& y)
{
    return x.rows() == y.rows() && x.cols() == y.cols() && x.nonZeros() == y.nonZeros() &&
           std::equal(x.outerIndexPtr(), x.outerIndexPtr() + x.outerSize() + 1, y.outerIndexPtr()) &&
           std::equal(x.innerIndexPtr(), x.innerIndexPtr() + x.nonZeros(), y.innerIndexPtr()) &&
           (x.nonZeros() == 0 ||
            std::memcmp(x.valuePtr(), y.valuePtr(), sizeof(double) * static_cast<std::size_t>(x.nonZeros())) == 0);
}

} // namespace

TEST(Dispersione, StessiBitConOgniNumeroDiFiliEComePerTerne)
{
    const TuttiGliElementi m;
    fem::Sistema sis(m.s);
    const fem::Assemblato a = sis.AssemblaSchema({}, 1);
    // Both ways of the map are taken: the elements whose freedoms are
    // their own nodes' (the lower slab, the beam) and those through the
    // floor constraints (the upper slab, the columns, the triangles, the
    // springs).
    EXPECT_EQ(a.ElementiDiretti, 12 + 1);
    EXPECT_EQ(a.ElementiPerTratti, 12 + 4 + 1 + 8 + 2);
    ASSERT_GT(a.Kfx.nonZeros(), 0);
    ASSERT_GT(a.Kxx.nonZeros(), 0);
    for (int fili : {3, 8}) {
        const fem::Assemblato b = sis.AssemblaSchema({}, fili);
        EXPECT_TRUE(BitUguali(a.Kff, b.Kff)) << fili;
        EXPECT_TRUE(BitUguali(a.Kfx, b.Kfx)) << fili;
        EXPECT_TRUE(BitUguali(a.Kxx, b.Kxx)) << fili;
        EXPECT_TRUE(BitUguali(a.Mff, b.Mff)) << fili;
    }
    // The assembly by triplets sums in another order: the same matrices to
    // round-off, the same entries.
    const fem::Assemblato t = sis.Assembla({});
    EXPECT_EQ(t.Kff.nonZeros(), a.Kff.nonZeros());
    EXPECT_EQ(t.Kfx.nonZeros(), a.Kfx.nonZeros());
    EXPECT_EQ(t.Kxx.nonZeros(), a.Kxx.nonZeros());
    EXPECT_LE((t.Kff - a.Kff).norm(), 1e-14 * t.Kff.norm());
    EXPECT_LE((t.Kfx - a.Kfx).norm(), 1e-14 * t.Kff.norm());
    EXPECT_LE((t.Kxx - a.Kxx).norm(), 1e-14 * t.Kff.norm());
}

// The masses are filled straight into their columns: every entry, and the
// terms of one entry summed in the order of the full freedoms, as the
// sum of triplets of the assembly by triplets gives them. Masses at every
// node (irregular, so that the order of the sums shows), on the floor's
// and the rigid body's masters: the nodes tied to them add their terms
// to the masters' blocks, which are so sums of many terms off the
// diagonal.
TEST(Dispersione, MasseNelleColonneComePerTerne)
{
    TuttiGliElementi m;
    for (int i = 1; i <= m.s.NumNodi; ++i) {
        auto& n = m.s.Nodi[static_cast<std::size_t>(i)];
        n.Masse = {0.37 + 0.013 * std::sin(1.3 * i), 0.11 * i, 0.07 + 0.001 * i * i, 0.29 / i};
    }
    for (int k = 1; k <= m.s.NumMaster; ++k)
        m.s.Master[static_cast<std::size_t>(k)].Masse = {2.5, 0.3, 0.4, 0.7 * k};
    fem::Sistema sis(m.s);
    const fem::Assemblato a = sis.AssemblaSchema({}, 1);
    const fem::Assemblato t = sis.Assembla({});
    int fuoriDiagonale = 0;
    for (int c = 0; c < a.Mff.outerSize(); ++c)
        for (fem::SpMat::InnerIterator it(a.Mff, c); it; ++it)
            fuoriDiagonale += it.row() != c ? 1 : 0;
    EXPECT_GT(fuoriDiagonale, 0);
    EXPECT_TRUE(BitUguali(a.Mff, t.Mff));
    EXPECT_TRUE(BitUguali(a.Mff, sis.AssemblaSchema({}, 8).Mff));
}

TEST(Dispersione, CarichiDelleLastreInEquilibrioConLeReazioni)
{
    // A 24 x 24 raft of 50 cm squares (576 elements: its loads are made on
    // the free cores) under q = -0.02 daN/cm^2 in condition 1 and a
    // horizontal 0.01 daN/cm^2 in condition 2, held at its four corners:
    // the reactions return q times the area, 1440000 cm^2 (28800 daN and
    // 14400 daN), whatever the threads.
    TSefInput s = Vuoto(2, false);
    const int g = GruppoDispersione(s, 30);
    s.Piastre[static_cast<std::size_t>(g)].CarichiGlobali[1] = {0, 0, -0.02};
    s.Piastre[static_cast<std::size_t>(g)].CarichiGlobali[2] = {0.01, 0, 0};
    const auto n = SolettaDispersione(s, g, 24, 24, 50, 0);
    for (const auto& [i, j] : std::vector<std::array<int, 2>>{{0, 0}, {24, 0}, {24, 24}, {0, 24}})
        s.Nodi[static_cast<std::size_t>(n[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)])].Vincoli = {1, 1, 1, 0, 0, 0};
    fem::Sistema sis(s);
    const fem::Assemblato as = sis.AssemblaSchema({});
    EXPECT_EQ(as.ElementiDiretti, 576);
    fem::Fattore f;
    ASSERT_TRUE(f.Fattorizza(as.Kff, as.Gruppi, as.Ordine));
    const auto r = sis.Statica(as, f, {1, 2});
    ASSERT_EQ(r.size(), 2u);
    const double area = 1200.0 * 1200.0;
    for (std::size_t c = 0; c < 2; ++c) {
        double R[3] = {0, 0, 0};
        for (std::size_t k = 0; k < r[c].Reaz.size(); ++k)
            if (k % 6 < 3)
                R[k % 6] += r[c].Reaz[k];
        const double atteso[2][3] = {{0, 0, 0.02 * area}, {-0.01 * area, 0, 0}};
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(R[k], atteso[c][k], 1e-9 * 0.02 * area) << c << " " << k;
    }
}

TEST(Dispersione, MasseECarichiDelleLastreComeInUnCicloSolo)
{
    // A 30 x 30 raft of irregular quadrilaterals (900 elements: masses and
    // loads are made on the free cores), held at its four corners. The masses of the free freedoms and the
    // displacements must have the bits of one loop over the elements in
    // input order (MassePiastre, CarichiPiastre) through the same factor.
    TSefInput s = Vuoto(2, false);
    const int g = GruppoDispersione(s, 30);
    auto& p = s.Piastre[static_cast<std::size_t>(g)];
    p.Masse = {7.3e-6, 1.1e-6, 0};
    p.Inerzie = {3.7e-4, 0, 0};
    p.CoeffMasse = {1, 0.6, 0};
    p.CarichiGlobali[1] = {0, 0, -0.02};
    p.CarichiGlobali[2] = {0.013, -0.007, 0};
    const auto n = SolettaDispersione(s, g, 30, 30, 50, 0);
    for (int i = 1; i < 30; ++i)
        for (int j = 1; j < 30; ++j) {
            auto& nd = s.Nodi[static_cast<std::size_t>(n[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)])];
            nd.X += 9.0 * std::sin(1.7 * i + 0.3 * j);
            nd.Y += 7.0 * std::cos(0.9 * i - 1.3 * j);
        }
    std::vector<char> fisso(static_cast<std::size_t>(s.NumNodi) + 1, 0);
    for (const auto& [i, j] : std::vector<std::array<int, 2>>{{0, 0}, {30, 0}, {30, 30}, {0, 30}}) {
        const int k = n[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
        s.Nodi[static_cast<std::size_t>(k)].Vincoli = {1, 1, 1, 1, 1, 1};
        fisso[static_cast<std::size_t>(k)] = 1;
    }
    // Free freedoms in the order of the full ones: the system's numbering
    // where nothing is tied to a master.
    std::vector<int> libero(6 * static_cast<std::size_t>(s.NumNodi), -1);
    int nf = 0;
    for (int k = 1; k <= s.NumNodi; ++k)
        for (int c = 0; c < 6; ++c)
            if (!fisso[static_cast<std::size_t>(k)])
                libero[6 * static_cast<std::size_t>(k - 1) + static_cast<std::size_t>(c)] = nf++;

    fem::Sistema sis(s);
    const fem::Assemblato as = sis.AssemblaSchema({});
    ASSERT_EQ(as.Kff.rows(), nf);
    std::vector<std::vector<double>> termini(libero.size());
    fem::MassePiastre(s, [&](int nodo, int k, double x) { termini[6 * static_cast<std::size_t>(nodo - 1) + static_cast<std::size_t>(k)].push_back(x); });
    // The mesh is irregular enough that the order of the terms shows: the
    // sums taken backwards differ somewhere.
    std::vector<double> m(libero.size(), 0.0);
    int sensibili = 0;
    for (std::size_t d = 0; d < libero.size(); ++d) {
        double indietro = 0;
        for (const double x : termini[d])
            m[d] += x;
        for (auto it = termini[d].rbegin(); it != termini[d].rend(); ++it)
            indietro += *it;
        sensibili += indietro != m[d] ? 1 : 0;
    }
    EXPECT_GT(sensibili, 0);
    int diverse = 0;
    for (std::size_t d = 0; d < libero.size(); ++d) {
        const double x = libero[d] >= 0 ? as.Mff.coeff(libero[d], libero[d]) : m[d];
        if (std::memcmp(&m[d], &x, sizeof(double)) != 0)
            ++diverse;
    }
    EXPECT_EQ(diverse, 0);

    fem::Fattore f;
    ASSERT_TRUE(f.Fattorizza(as.Kff, as.Gruppi, as.Ordine));
    const auto r = sis.Statica(as, f, {1, 2});
    ASSERT_EQ(r.size(), 2u);
    Eigen::MatrixXd b = Eigen::MatrixXd::Zero(nf, 2);
    for (int c = 0; c < 2; ++c)
        fem::CarichiPiastre(s, c + 1, [&](int nodo, int k, double x) {
            const int j = libero[6 * static_cast<std::size_t>(nodo - 1) + static_cast<std::size_t>(k)];
            if (j >= 0)
                b(j, c) += x;
        });
    const Eigen::MatrixXd u = f.Risolvi(b);
    for (int c = 0; c < 2; ++c) {
        ASSERT_EQ(r[static_cast<std::size_t>(c)].Spost.size(), libero.size());
        diverse = 0;
        for (std::size_t d = 0; d < libero.size(); ++d) {
            const double atteso = libero[d] >= 0 ? u(libero[d], c) : 0.0;
            if (std::memcmp(&atteso, &r[static_cast<std::size_t>(c)].Spost[d], sizeof(double)) != 0)
                ++diverse;
        }
        EXPECT_EQ(diverse, 0) << c;
    }
}
