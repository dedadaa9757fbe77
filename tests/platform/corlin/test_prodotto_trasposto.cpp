// The transposed sparse product used by the static solution for its residual
// check and the support reactions: the right values, and the same bits for
// any number of threads.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "platform/corlin/Fem_Sistema.h"

using corlin::fem::ProdottoTrasposto;
using corlin::fem::SpMat;

namespace {

// A reproducible sparse matrix of about `perColonna` entries per column.
SpMat Casuale(int righe, int colonne, int perColonna, unsigned seme)
{
    std::mt19937 g(seme);
    std::uniform_int_distribution<int> riga(0, righe - 1);
    std::uniform_real_distribution<double> valore(-1e6, 1e6);
    std::vector<Eigen::Triplet<double>> t;
    for (int j = 0; j < colonne; ++j)
        for (int k = 0; k < perColonna; ++k)
            t.emplace_back(riga(g), j, valore(g));
    SpMat A(righe, colonne);
    A.setFromTriplets(t.begin(), t.end());
    return A;
}

bool StessiBit(const Eigen::MatrixXd& a, const Eigen::MatrixXd& b)
{
    return a.rows() == b.rows() && a.cols() == b.cols() &&
           std::memcmp(a.data(), b.data(), sizeof(double) * static_cast<std::size_t>(a.size())) == 0;
}

} // namespace

TEST(ProdottoTrasposto, PiccoloACalcoloAMano)
{
    // A = [1 0; 2 3; 0 4], x = [1 10; 2 20; 3 30]:
    // A^T x = [1*1 + 2*2, 1*10 + 2*20; 3*2 + 4*3, 3*20 + 4*30] = [5 50; 18 180].
    SpMat A(3, 2);
    A.insert(0, 0) = 1;
    A.insert(1, 0) = 2;
    A.insert(1, 1) = 3;
    A.insert(2, 1) = 4;
    A.makeCompressed();
    Eigen::MatrixXd x(3, 2);
    x << 1, 10, 2, 20, 3, 30;
    Eigen::MatrixXd atteso(2, 2);
    atteso << 5, 50, 18, 180;
    for (int fili : {1, 2, 3}) {
        const Eigen::MatrixXd r = ProdottoTrasposto(A, x, fili);
        EXPECT_TRUE(StessiBit(r, atteso)) << fili << " fili";
    }
    // Not compressed (room left in the columns): the same result.
    SpMat B(3, 2);
    B.reserve(Eigen::VectorXi::Constant(2, 4));
    B.insert(0, 0) = 1;
    B.insert(1, 0) = 2;
    B.insert(1, 1) = 3;
    B.insert(2, 1) = 4;
    ASSERT_FALSE(B.isCompressed());
    EXPECT_TRUE(StessiBit(ProdottoTrasposto(B, x, 2), atteso));
}

TEST(ProdottoTrasposto, StessiBitConOgniNumeroDiFili)
{
    const SpMat A = Casuale(3000, 2500, 40, 29u);
    std::mt19937 g(7);
    std::uniform_real_distribution<double> u(-1, 1);
    Eigen::MatrixXd x(3000, 5);
    for (Eigen::Index i = 0; i < x.size(); ++i)
        x.data()[i] = u(g);
    const Eigen::MatrixXd uno = ProdottoTrasposto(A, x, 1);
    for (int fili : {3, 8, 13})
        EXPECT_TRUE(StessiBit(ProdottoTrasposto(A, x, fili), uno)) << fili << " fili";
    EXPECT_TRUE(StessiBit(ProdottoTrasposto(A, x), uno));
    // Against the dense product (Eigen's own, another summation order).
    const Eigen::MatrixXd denso = Eigen::MatrixXd(A).transpose() * x;
    EXPECT_LE((uno - denso).cwiseAbs().maxCoeff(), 1e-12 * denso.cwiseAbs().maxCoeff());
}

TEST(ProdottoTrasposto, DimensioniIncompatibiliSonoUnErrore)
{
    SpMat A(3, 2);
    A.insert(0, 0) = 1;
    A.makeCompressed();
    EXPECT_THROW(ProdottoTrasposto(A, Eigen::MatrixXd::Ones(4, 1), 1), corlin::fem::ErroreSistema);
    // No load condition: an empty result of the right height.
    const Eigen::MatrixXd r = ProdottoTrasposto(A, Eigen::MatrixXd(3, 0), 1);
    EXPECT_EQ(r.rows(), 2);
    EXPECT_EQ(r.cols(), 0);
}
