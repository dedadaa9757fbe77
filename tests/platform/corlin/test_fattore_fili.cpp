// The sparse factorisation entered by several threads at once (the check
// run solves floor strips and pile groups side by side): every thread gets
// the bits of a solution computed alone.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "platform/corlin/Fem_Sistema.h"

using corlin::fem::Fattore;
using corlin::fem::SpMat;

namespace {

// A banded positive definite matrix: its supernodes are wide enough that
// the factorisation goes through the dense BLAS kernels and their buffers.
SpMat Banda(int n, int semibanda)
{
    std::vector<Eigen::Triplet<double>> t;
    for (int j = 0; j < n; ++j)
        for (int i = j; i < std::min(n, j + semibanda + 1); ++i)
            t.emplace_back(i, j, i == j ? 4.0 * semibanda : 1.0 / (1 + i - j + (j % 7)));
    SpMat K(n, n);
    K.setFromTriplets(t.begin(), t.end());
    return K;
}

Eigen::MatrixXd Soluzione(const SpMat& K, const Eigen::MatrixXd& b)
{
    Fattore f;
    if (!f.Fattorizza(K))
        return {};
    return f.Risolvi(b);
}

} // namespace

TEST(FattoreFili, ThreadInsiemeComeDaSoli)
{
    const SpMat K = Banda(900, 80);
    Eigen::MatrixXd b(K.rows(), 2);
    for (int i = 0; i < b.rows(); ++i) {
        b(i, 0) = 1.0 + i % 5;
        b(i, 1) = (i % 3) - 1.0;
    }
    const Eigen::MatrixXd rif = Soluzione(K, b);
    ASSERT_EQ(rif.rows(), K.rows());
    constexpr int fili = 8, giri = 15;
    std::vector<int> diversi(fili, 0);
    std::vector<std::thread> th;
    for (int t = 0; t < fili; ++t)
        th.emplace_back([&, t] {
            for (int g = 0; g < giri; ++g) {
                const Eigen::MatrixXd x = Soluzione(K, b);
                if (x.rows() != rif.rows() || std::memcmp(x.data(), rif.data(), sizeof(double) * rif.size()) != 0)
                    ++diversi[static_cast<std::size_t>(t)];
            }
        });
    for (auto& x : th)
        x.join();
    for (int t = 0; t < fili; ++t)
        EXPECT_EQ(diversi[static_cast<std::size_t>(t)], 0) << "filo " << t;
}
