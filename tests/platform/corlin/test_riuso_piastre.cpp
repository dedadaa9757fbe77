// Congruent plate elements share one stiffness matrix in the assembly: the
// assembled matrices must have the same bits as when every element makes
// its own, and only elements equal in geometry, axes, section and soil may
// share.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "Modelli.h"
#include "platform/corlin/Fem_Piastra.h"
#include "platform/corlin/Fem_Sistema.h"

using namespace corlin;
using namespace corlin::prova;

namespace {

int GruppoRiuso(TSefInput& s, double t, uint8_t tipo)
{
    TSefPiastra p;
    p.Tipo = tipo;
    p.E = 300000.0;
    p.Nu = 0.2;
    p.Spessore = t;
    SetLengthZero(p.CarichiGlobali, s);
    SetLengthZero(p.CarichiLocali, s);
    s.Piastre.push_back(p);
    return s.NumPiastre = static_cast<int>(s.Piastre.size()) - 1;
}

void ElementoRiuso(TSefInput& s, int g, const std::vector<int>& nodi)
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

// nx x ny cells, corner (i, j) at f(i, j); the first corner clamped.
// Returns the nodes [i][j].
std::vector<std::vector<int>> GrigliaRiuso(TSefInput& s, int g, int nx, int ny,
                                           const std::function<std::array<double, 3>(int, int)>& f, bool triangoli = false)
{
    std::vector<std::vector<int>> n(static_cast<std::size_t>(nx + 1), std::vector<int>(static_cast<std::size_t>(ny + 1)));
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j) {
            const auto p = f(i, j);
            n[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = Nodo(s, p[0], p[1], p[2], i == 0 && j == 0);
        }
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const int a = n[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            const int b = n[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(j)];
            const int c = n[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(j + 1)];
            const int d = n[static_cast<std::size_t>(i)][static_cast<std::size_t>(j + 1)];
            if (triangoli) {
                ElementoRiuso(s, g, {a, b, c});
                ElementoRiuso(s, g, {a, c, d});
            } else {
                ElementoRiuso(s, g, {a, b, c, d});
            }
        }
    return n;
}

// Groups of distinct and congruent elements (numbers of elements that take
// a congruent element's matrix in brackets):
// 1. 20 cm slab, 4 x 2 squares of 100 cm at z = 0;
// 2. the same squares 25 cm thick at z = 300: a thickness of its own (7);
// 3. 20 cm squares at z = 600 on a rigid floor: congruent with group 1
//    (group 1 and 3 together: 15);
// 4. 20 cm, cells graded along x (25, 75, 125, 175 cm): all distinct (0);
// 5. the squares of group 1 on soil: the soil makes them apart (7);
// 6. a wall (x-z plane) of the same squares: other axes (3);
// 7. triangles of 100 x 100 halves, 20 cm: two shapes (2 x 3 = 6).
struct Misto {
    TSefInput s = Vuoto(1, false);
    Misto(double spessore2 = 25)
    {
        auto quadri = [](double z) {
            return [z](int i, int j) { return std::array<double, 3>{100.0 * i, 100.0 * j, z}; };
        };
        GrigliaRiuso(s, GruppoRiuso(s, 20, 2), 4, 2, quadri(0));
        GrigliaRiuso(s, GruppoRiuso(s, spessore2, 2), 4, 2, quadri(300));
        const auto n3 = GrigliaRiuso(s, GruppoRiuso(s, 20, 2), 4, 2, quadri(600));
        const int mm = Master(s, 0, 200, 100, 600);
        for (const auto& riga : n3)
            for (int nn : riga)
                if (s.Nodi[static_cast<std::size_t>(nn)].Vincoli[0] == 0)
                    s.Nodi[static_cast<std::size_t>(nn)].Master = mm;
        GrigliaRiuso(s, GruppoRiuso(s, 20, 2), 4, 1,
                     [](int i, int j) { return std::array<double, 3>{25.0 * i * i, 100.0 * j, 900}; });
        const int g5 = GruppoRiuso(s, 20, 2);
        GrigliaRiuso(s, g5, 4, 2, quadri(-300));
        if (s.Terreni.empty())
            s.Terreni.resize(1);
        TSefTerreno ter;
        ter.K = {0.5, 0.5, 2.0, 0.02, 0.02, 0.02};
        s.Terreni.push_back(ter);
        s.NumTerreni = static_cast<int>(s.Terreni.size()) - 1;
        s.Piastre[static_cast<std::size_t>(g5)].Terreno = s.NumTerreni;
        GrigliaRiuso(s, GruppoRiuso(s, 20, 1), 2, 2,
                     [](int i, int j) { return std::array<double, 3>{1000.0 + 100.0 * i, 0, 100.0 * j}; });
        GrigliaRiuso(s, GruppoRiuso(s, 20, 2), 2, 2,
                     [](int i, int j) { return std::array<double, 3>{100.0 * i, 100.0 * j, 1200}; }, true);
    }
};

bool StessiBit(const fem::SpMat& x, const fem::SpMat& y)
{
    return x.rows() == y.rows() && x.cols() == y.cols() && x.nonZeros() == y.nonZeros() &&
           std::equal(x.outerIndexPtr(), x.outerIndexPtr() + x.outerSize() + 1, y.outerIndexPtr()) &&
           std::equal(x.innerIndexPtr(), x.innerIndexPtr() + x.nonZeros(), y.innerIndexPtr()) &&
           (x.nonZeros() == 0 ||
            std::memcmp(x.valuePtr(), y.valuePtr(), sizeof(double) * static_cast<std::size_t>(x.nonZeros())) == 0);
}

} // namespace

TEST(RiusoPiastre, MatriciCondiviseStessiBitDiQuelleFatteAParte)
{
    const Misto m;
    fem::Sistema sis(m.s);
    const fem::Assemblato a = sis.AssemblaSchema({}, 1, false);
    EXPECT_EQ(a.PiastreRiusate, 0);
    ASSERT_GT(a.Kfx.nonZeros(), 0);
    ASSERT_GT(a.Kxx.nonZeros(), 0);
    for (int fili : {1, 3, 8}) {
        const fem::Assemblato b = sis.AssemblaSchema({}, fili, true);
        EXPECT_EQ(b.PiastreRiusate, 15 + 7 + 0 + 7 + 3 + 6) << fili;
        EXPECT_TRUE(StessiBit(a.Kff, b.Kff)) << fili;
        EXPECT_TRUE(StessiBit(a.Kfx, b.Kfx)) << fili;
        EXPECT_TRUE(StessiBit(a.Kxx, b.Kxx)) << fili;
        EXPECT_TRUE(StessiBit(a.Mff, b.Mff)) << fili;
    }
}

TEST(RiusoPiastre, SpessoreCambiatoNonCondivideLaMatrice)
{
    // With group 2 as thick as groups 1 and 3 its squares join their class
    // (24 elements, 23 shared, one more than 15 + 7); 20.000001 cm is
    // another section and shares nothing with them, and its matrices are
    // its own.
    const Misto uguale(20), vicino(20.000001);
    fem::Sistema su(uguale.s), sv(vicino.s);
    EXPECT_EQ(su.AssemblaSchema({}).PiastreRiusate, 23 + 7 + 3 + 6);
    const fem::Assemblato b = sv.AssemblaSchema({});
    EXPECT_EQ(b.PiastreRiusate, 15 + 7 + 7 + 3 + 6);
    EXPECT_TRUE(StessiBit(sv.AssemblaSchema({}, 0, false).Kff, b.Kff));
    // And the stiffness of that group differs from the 20 cm one.
    const fem::Assemblato c = su.AssemblaSchema({});
    ASSERT_EQ(c.Kff.nonZeros(), b.Kff.nonZeros());
    EXPECT_FALSE(StessiBit(c.Kff, b.Kff));
}

TEST(RiusoPiastre, TerrenoNonValidoSegnalatoComeSenzaRiuso)
{
    // A soil with a negative modulus under the congruent squares of group
    // 5: the elements' data fail in the assembly, and the error is the
    // same coded one, naming the group, with and without shared matrices.
    Misto m;
    m.s.Terreni[static_cast<std::size_t>(m.s.NumTerreni)].K[2] = -1;
    fem::Sistema sis(m.s);
    for (bool riuso : {false, true}) {
        try {
            sis.AssemblaSchema({}, 2, riuso);
            ADD_FAILURE() << riuso;
        } catch (const fem::ErroreSistema& e) {
            EXPECT_EQ(e.Elemento, 5) << riuso;
            EXPECT_STREQ(e.what(), "terreno con moduli negativi o non validi") << riuso;
        }
    }
}
