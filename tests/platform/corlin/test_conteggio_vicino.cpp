// The count of the eigenvalues below a shift that lies just above or just
// below an eigenvalue: exact on either side, in any order of elimination.
// Reference: riferimenti/conteggio_vicino.py (closed forms of the pencils,
// counts by the exact LDL' of K - sigma M in rational arithmetic).
#include <cmath>
#include <numeric>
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
                for (const double d : scarti)
                    EXPECT_EQ(fem::Fattore::ContaSotto(K, M, lambda * (1 + d), ordine), d > 0 ? j : j - 1)
                        << c.nome << " j " << j << " scarto " << d << " ordine " << ordine.size();
        }
    }
}

} // namespace
} // namespace corlin
