// The count of the eigenvalues below a shift that lies just above or just
// below an eigenvalue: exact on either side, in any order of elimination,
// whether the shift is given at once or after the analysis of the pattern.
// Reference: riferimenti/conteggio_vicino.py (closed forms of the pencils,
// counts by the exact LDL' of K - sigma M in rational arithmetic).
#include <chrono>
#include <cmath>
#include <future>
#include <limits>
#include <numeric>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/corlin/Fem_Sistema.h"

namespace corlin {
namespace {

enum class TipoVicino { Barra, MassaCoerente, NodiSenzaMassa };

struct CasoVicino {
    const char* nome;
    TipoVicino tipo;
    int n; // freedoms
    double k, m;
    std::vector<int> modi;
};

// K and M of the case, both tridiagonal, both triangles stored.
std::pair<fem::SpMat, fem::SpMat> MatriciVicino(const CasoVicino& c)
{
    const int n = c.n;
    fem::SpMat K(n, n), M(n, n);
    for (int i = 0; i < n; ++i) {
        switch (c.tipo) {
        case TipoVicino::Barra: // K = k tridiag(-1 2 -1), M = m/6 tridiag(1 4 1)
        case TipoVicino::MassaCoerente: // K = k I, the same M
            K.insert(i, i) = c.tipo == TipoVicino::Barra ? 2 * c.k : c.k;
            M.insert(i, i) = 4 * c.m / 6;
            if (i + 1 < n) {
                if (c.tipo == TipoVicino::Barra)
                    K.insert(i + 1, i) = K.insert(i, i + 1) = -c.k;
                M.insert(i + 1, i) = M.insert(i, i + 1) = c.m / 6;
            }
            break;
        case TipoVicino::NodiSenzaMassa: // springs k, mass m on odd rows only
            K.insert(i, i) = 2 * c.k;
            if (i + 1 < n)
                K.insert(i + 1, i) = K.insert(i, i + 1) = -c.k;
            if (i % 2 == 1)
                M.insert(i, i) = c.m;
            break;
        }
    }
    K.makeCompressed();
    M.makeCompressed();
    return {K, M};
}

double AutovaloreVicino(const CasoVicino& c, int j)
{
    switch (c.tipo) {
    case TipoVicino::Barra: {
        const double t = j * M_PI / (c.n + 1);
        return 6 * c.k * (1 - std::cos(t)) / (c.m * (2 + std::cos(t)));
    }
    case TipoVicino::MassaCoerente: {
        const double t = j * M_PI / (c.n + 1);
        return 6 * c.k / (c.m * (4 + 2 * std::cos(t)));
    }
    case TipoVicino::NodiSenzaMassa: {
        const double s = std::sin(j * M_PI / (c.n + 1));
        return 2 * c.k / c.m * s * s;
    }
    }
    return 0;
}

// The orders of elimination tried: none (MUMPS's own), the natural one
// reversed, a scattered one, and one of the wrong length (ignored).
std::vector<std::vector<int>> OrdiniVicino(int n)
{
    std::vector<int> rovescio(static_cast<std::size_t>(n));
    std::iota(rovescio.rbegin(), rovescio.rend(), 0);
    std::vector<int> sparso(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        sparso[static_cast<std::size_t>(i)] = static_cast<int>((37L * i + 11) % n);
    return {{}, rovescio, sparso, std::vector<int>(static_cast<std::size_t>(n - 1), 0)};
}

// The count made with the shift given while its analysis runs on another
// thread, as the modal search gives it.
int ContaDopo(const fem::SpMat& K, const fem::SpMat& M, double sigma, const std::vector<int>& ordine)
{
    std::promise<double> quando;
    std::shared_future<double> f = quando.get_future().share();
    auto conto = std::async(std::launch::async, [&] { return fem::Fattore::ContaSottoQuando(K, M, f, ordine); });
    quando.set_value(sigma);
    return conto.get();
}

TEST(ConteggioVicino, EsattoAppenaSopraEAppenaSottoUnAutovalore)
{
    const double scarti[4] = {2e-6, -2e-6, 1e-9, -1e-9};
    const std::vector<CasoVicino> casi = {
        {"barra", TipoVicino::Barra, 399, 2.5e6, 3.0e-3, {1, 2, 12, 57, 398}},
        {"massa coerente", TipoVicino::MassaCoerente, 59, 7.0e4, 2.0e-2, {1, 2, 30, 59}},
        {"nodi senza massa", TipoVicino::NodiSenzaMassa, 299, 4.0e5, 1.5e-2, {1, 2, 12, 149}},
    };
    for (const CasoVicino& c : casi) {
        const auto [K, M] = MatriciVicino(c);
        for (const int j : c.modi) {
            const double lambda = AutovaloreVicino(c, j);
            for (const auto& ordine : OrdiniVicino(c.n))
                for (const double d : scarti) {
                    EXPECT_EQ(fem::Fattore::ContaSotto(K, M, lambda * (1 + d), ordine), d > 0 ? j : j - 1)
                        << c.nome << " j " << j << " scarto " << d << " ordine " << ordine.size();
                    EXPECT_EQ(ContaDopo(K, M, lambda * (1 + d), ordine), d > 0 ? j : j - 1)
                        << "dopo: " << c.nome << " j " << j << " scarto " << d << " ordine " << ordine.size();
                }
        }
    }
}

// A count waiting for its shift holds no lock: another count runs and ends
// meanwhile (held, this test would never end). Without a shift (none
// finite, or the promise abandoned) it ends at once with no count.
TEST(ConteggioVicino, InAttesaDelPassoNonFermaGliAltri)
{
    const CasoVicino c{"barra", TipoVicino::Barra, 399, 2.5e6, 3.0e-3, {12}};
    const auto [K, M] = MatriciVicino(c);
    const double lambda = AutovaloreVicino(c, 12);
    std::promise<double> quando;
    std::shared_future<double> f = quando.get_future().share();
    auto attesa = std::async(std::launch::async, [&] { return fem::Fattore::ContaSottoQuando(K, M, f, {}); });
    // Time for the waiting count's analysis of its 399 freedoms (well under
    // a millisecond), so that the other count comes while it waits.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    auto altra = std::async(std::launch::async, [&] { return fem::Fattore::ContaSotto(K, M, lambda * (1 - 2e-6)); });
    EXPECT_EQ(altra.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    quando.set_value(lambda * (1 + 2e-6));
    EXPECT_EQ(altra.get(), 11);
    EXPECT_EQ(attesa.get(), 12);

    EXPECT_EQ(ContaDopo(K, M, std::numeric_limits<double>::quiet_NaN(), {}), -1);
    auto abbandonata = [&] {
        std::promise<double> p;
        std::shared_future<double> g = p.get_future().share();
        auto conto = std::async(std::launch::async, [&K = K, &M = M, g] { return fem::Fattore::ContaSottoQuando(K, M, g, {}); });
        { std::promise<double> via = std::move(p); }
        return conto.get();
    };
    EXPECT_EQ(abbandonata(), -1);
}

} // namespace
} // namespace corlin
