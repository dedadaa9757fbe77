// The sparse factorisation entered by several threads at once (the check
// run solves floor strips and pile groups side by side): every thread gets
// the bits of a solution computed alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <dlfcn.h>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/corlin/Fem_Sistema.h"
#include "platform/corlin/Nl_parallelo.h"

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

namespace {

// A 5-point grid (the node graph of a plate) with a diagonal above its
// row sums: its order gives a tree of supernodes, with a nontrivial
// permutation.
SpMat Griglia(int lato)
{
    std::vector<Eigen::Triplet<double>> t;
    const int n = lato * lato;
    for (int i = 0; i < lato; ++i)
        for (int j = 0; j < lato; ++j) {
            const int k = i * lato + j;
            t.emplace_back(k, k, 4.5 + 0.01 * (k % 11));
            if (j + 1 < lato)
                t.emplace_back(k + 1, k, -1.0);
            if (i + 1 < lato)
                t.emplace_back(k + lato, k, -1.0);
        }
    SpMat K(n, n);
    K.setFromTriplets(t.begin(), t.end());
    return K;
}

} // namespace

// The single-column solve walks the factor's supernodes itself, without
// BLAS, so that it runs while another thread holds a BLAS that cannot be
// entered twice (the eigenvalue count beside the Lanczos): it solves K x = b
// (the residual through the stored lower triangle), agrees with the block
// solve, gives the same bits on any number of threads, and while a count
// runs beside it.
TEST(FattoreFili, UnaColonnaSenzaBlasAccantoAlConteggio)
{
    for (const SpMat& K : {Banda(900, 80), Griglia(45)}) {
        const auto n = K.rows();
        Fattore f;
        ASSERT_TRUE(f.Fattorizza(K));
        Eigen::VectorXd b(n);
        for (Eigen::Index i = 0; i < n; ++i)
            b(i) = 1.0 + static_cast<double>(i % 7) - 0.3 * static_cast<double>(i % 3);
        Eigen::VectorXd x(n);
        f.Risolvi(b.data(), x.data());
        const Eigen::VectorXd r = K.selfadjointView<Eigen::Lower>() * x - b;
        EXPECT_LT(r.lpNorm<Eigen::Infinity>(), 1e-12 * b.lpNorm<Eigen::Infinity>()) << n;
        const Eigen::MatrixXd xb = f.Risolvi(Eigen::MatrixXd(b));
        EXPECT_LT((xb.col(0) - x).lpNorm<Eigen::Infinity>(), 1e-12 * x.lpNorm<Eigen::Infinity>()) << n;
        // The subtrees on one, two, three and eight threads: the same bits.
        for (int fili : {1, 2, 3, 8}) {
            Eigen::VectorXd z(n);
            f.Risolvi(b.data(), z.data(), fili);
            EXPECT_EQ(std::memcmp(z.data(), x.data(), sizeof(double) * static_cast<std::size_t>(n)), 0) << n << " " << fili;
        }

        SpMat M(n, n);
        M.setIdentity();
        std::atomic<bool> fine{false};
        std::atomic<int> conti{0};
        std::thread conta([&] {
            while (!fine) {
                Fattore::ContaSotto(K, M, 3.0);
                ++conti;
            }
        });
        int diversi = 0;
        Eigen::VectorXd y(n);
        for (int g = 0; g < 200 || conti == 0; ++g) {
            f.Risolvi(b.data(), y.data());
            if (std::memcmp(y.data(), x.data(), sizeof(double) * static_cast<std::size_t>(n)) != 0)
                ++diversi;
        }
        fine = true;
        conta.join();
        EXPECT_EQ(diversi, 0) << n;
    }
}

// The thread count the user asks for is what the solver's parallel regions
// run on, exactly (the runtime's own trimming off), while a FiliCalcolo
// lives; the caller's settings come back after it. Left automatic, the
// cores, with the trimming off too: a busy machine never runs the solver on
// fewer threads. Read from the OpenMP runtime itself.
TEST(FiliCalcolo, IlConteggioChiestoAlRisolutore)
{
    using Fi = int (*)();
    const auto massimo = reinterpret_cast<Fi>(dlsym(RTLD_DEFAULT, "omp_get_max_threads"));
    const auto dinamico = reinterpret_cast<Fi>(dlsym(RTLD_DEFAULT, "omp_get_dynamic"));
    if (!massimo || !dinamico)
        GTEST_SKIP() << "nessun runtime OpenMP caricato";
    struct TRipristino {
        int prima = corlin::fem::FiliCalcolo::Richiesti();
        ~TRipristino() { corlin::fem::FiliCalcolo::Richiesti(prima); }
    } ripristino;
    const int primaMax = massimo(), primaDin = dinamico();
    const int core = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    struct Caso {
        int chiesti, fili, dinamico;
    };
    for (const Caso c : {Caso{3, 3, 0}, Caso{1, 1, 0}, Caso{0, core, 0}}) {
        corlin::fem::FiliCalcolo::Richiesti(c.chiesti);
        EXPECT_EQ(corlin::fem::FiliCalcolo::Liberi(), c.fili);
        // The pushover's element loops take the same count.
        if (!std::getenv("MOVRA_NL_THREAD"))
            EXPECT_EQ(corlin::nl::EsecutoreParallelo::Globale().NumeroThread(), c.fili) << c.chiesti;
        {
            const corlin::fem::FiliCalcolo f;
            EXPECT_EQ(massimo(), c.fili) << c.chiesti;
            EXPECT_EQ(dinamico(), c.dinamico) << c.chiesti;
        }
        EXPECT_EQ(massimo(), primaMax);
        EXPECT_EQ(dinamico(), primaDin);
    }
}
