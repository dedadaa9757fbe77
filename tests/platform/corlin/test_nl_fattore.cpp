// The fibre engine's tangent factor on several threads is Eigen's simplicial
// LDLT to the last bit: the same pivots, the same entries of L, the same
// solutions, and the same failure on a singular matrix.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include <Eigen/Dense>
#include <Eigen/SparseCholesky>

#include "platform/corlin/TelaioNl.h"
#include "platform/corlin/Nl_analisi.h"
#include "platform/corlin/Nl_fattore.h"
#include "platform/corlin/TFeCalcolo_Nl.h"

namespace corlin::test_nl_fattore {

using SpMat = Eigen::SparseMatrix<double>;

// A stiffness shaped like a building's: nodes of a grid of floors, six
// freedoms each, joined to their neighbours by random symmetric positive
// 12 x 12 blocks, and three master freedoms per floor coupled to every node
// of the floor (a rigid floor through its transformation).
SpMat Edificio(int nx, int ny, int piani, unsigned seme, bool singolare = false)
{
    std::mt19937 gen(seme);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    const int nodiPiano = nx * ny, nodi = nodiPiano * (piani + 1);
    const int n = 6 * nodi + 3 * piani;
    std::vector<Eigen::Triplet<double>> t;
    auto blocco = [&](const std::vector<int>& gdl) {
        const int m = static_cast<int>(gdl.size());
        Eigen::MatrixXd A(m, m);
        for (int r = 0; r < m; ++r)
            for (int c = 0; c < m; ++c)
                A(r, c) = u(gen);
        const Eigen::MatrixXd B = A * A.transpose();
        for (int r = 0; r < m; ++r)
            for (int c = 0; c < m; ++c)
                t.emplace_back(gdl[static_cast<std::size_t>(r)], gdl[static_cast<std::size_t>(c)], B(r, c));
    };
    auto nodo = [&](int i, int j, int k) { return k * nodiPiano + j * nx + i; };
    auto asta = [&](int a, int b) {
        std::vector<int> g;
        for (int q = 0; q < 6; ++q)
            g.push_back(6 * a + q);
        for (int q = 0; q < 6; ++q)
            g.push_back(6 * b + q);
        blocco(g);
    };
    for (int k = 0; k <= piani; ++k)
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                if (i + 1 < nx)
                    asta(nodo(i, j, k), nodo(i + 1, j, k));
                if (j + 1 < ny)
                    asta(nodo(i, j, k), nodo(i, j + 1, k));
                if (k < piani)
                    asta(nodo(i, j, k), nodo(i, j, k + 1));
            }
    for (int k = 1; k <= piani; ++k)
        for (int q = 0; q < nodiPiano; ++q) {
            const int m = 6 * nodi + 3 * (k - 1);
            blocco({m, m + 1, m + 2, 6 * (k * nodiPiano + q), 6 * (k * nodiPiano + q) + 1});
        }
    for (int i = 0; i < n; ++i)
        t.emplace_back(i, i, singolare && i == n / 2 ? 0.0 : 1e-3);
    SpMat K(n, n);
    K.setFromTriplets(t.begin(), t.end());
    if (singolare) {
        // One freedom coupled to nothing and without stiffness.
        K = K.pruned();
        for (SpMat::InnerIterator it(K, n / 2); it; ++it)
            it.valueRef() = 0;
        for (int c = 0; c < n; ++c)
            for (SpMat::InnerIterator it(K, c); it; ++it)
                if (it.row() == n / 2)
                    it.valueRef() = 0;
    }
    K.makeCompressed();
    return K;
}

bool StessiBit(const Eigen::VectorXd& a, const Eigen::VectorXd& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), sizeof(double) * a.size()) == 0;
}

struct Caso {
    int thread;
    bool fisso;
};

class FattoreAlbero : public ::testing::TestWithParam<Caso> {};

TEST_P(FattoreAlbero, StessiBitDiEigen)
{
    auto& ex = nl::EsecutoreParallelo::Globale();
    ex.ImpostaNumeroThread(GetParam().thread, GetParam().fisso);
    for (unsigned seme : {1u, 7u}) {
        const SpMat K = Edificio(6, 5, 10, seme);
        Eigen::SimplicialLDLT<SpMat> rif;
        rif.analyzePattern(K);
        rif.factorize(K);
        ASSERT_EQ(rif.info(), Eigen::Success);
        nl::LdltAlbero f;
        f.analyzePattern(K);
        if (GetParam().thread > 1) {
            // Work is left to the threads, and not all of it.
            EXPECT_GT(f.NumeroSottoalberi(), GetParam().thread);
            EXPECT_LT(f.QuotaSeriale(), 0.9);
        }
        // Twice over the same analysis, with other values the second time.
        for (int volta = 0; volta < 2; ++volta) {
            SpMat Kv = K;
            if (volta == 1) {
                for (int c = 0; c < Kv.outerSize(); ++c)
                    for (SpMat::InnerIterator it(Kv, c); it; ++it)
                        it.valueRef() *= 1.0 + 1e-3 * ((it.row() + it.col()) % 7);
                rif.factorize(Kv);
            }
            f.factorize(Kv);
            ASSERT_EQ(f.info(), Eigen::Success);
            EXPECT_TRUE(StessiBit(f.vectorD(), rif.vectorD()));
            const SpMat Lf = f.matrixL(), Lr = rif.matrixL();
            ASSERT_EQ(Lf.nonZeros(), Lr.nonZeros());
            EXPECT_EQ(std::memcmp(Lf.valuePtr(), Lr.valuePtr(), sizeof(double) * Lf.nonZeros()), 0);
            EXPECT_EQ(std::memcmp(Lf.innerIndexPtr(), Lr.innerIndexPtr(), sizeof(int) * Lf.nonZeros()), 0);
            const Eigen::VectorXd b = Eigen::VectorXd::LinSpaced(K.rows(), -1.0, 2.0);
            EXPECT_TRUE(StessiBit(f.solve(b), rif.solve(b)));
        }
    }
    // A freedom without stiffness: both fail.
    const SpMat S = Edificio(6, 5, 10, 3, true);
    Eigen::SimplicialLDLT<SpMat> rif;
    rif.compute(S);
    nl::LdltAlbero f;
    f.analyzePattern(S);
    f.factorize(S);
    EXPECT_EQ(rif.info(), Eigen::NumericalIssue);
    EXPECT_EQ(f.info(), Eigen::NumericalIssue);
    ex.ImpostaNumeroThread(0);
}

INSTANTIATE_TEST_SUITE_P(Thread, FattoreAlbero,
                         ::testing::Values(Caso{1, true}, Caso{4, true}, Caso{7, true}, Caso{0, false}));

// The reduced tangent made from the assembly plan is the one of the
// triplets and Eigen's sparse products, pattern and values to the last bit,
// at every iteration of a push into the non-linear range (cracks opening and
// closing change the pattern of the element matrices from one iteration to
// the next), on one thread and on several.
TEST(AssemblaggioPiano, StessiBitDelleTriplette)
{
    for (int thread : {1, 5}) {
        nl::EsecutoreParallelo::Globale().ImpostaNumeroThread(thread, true);
        telaio_nl::ParametriTelaio p;
        p.campateX = 2;
        p.campateY = 2;
        p.piani = 3;
        p.fibra = 4;
        p.passo = 0.4;
        TFeCalcolo_Nl m;
        std::string errore;
        ASSERT_GT(telaio_nl::CostruisciTelaio(m, p, &errore), 8) << errore;
        m.Modello().ConfrontaAssemblaggio(true);
        int codice;
        for (int k = 0; k < 25; ++k)
            m.Analisi(1, 0, 0, 0, 0, codice);
        EXPECT_GT(m.Info_Ciclo(), 0);
        EXPECT_GT(m.Modello().AssemblaggiConfrontati(), 50);
        EXPECT_EQ(m.Modello().AssemblaggiDiversi(), 0);
    }
    nl::EsecutoreParallelo::Globale().ImpostaNumeroThread(0);
}

} // namespace corlin::test_nl_fattore
