// Rigid floors: the elimination of the slave freedoms (each floor reduced
// to its master's three freedoms) against the same building solved on all
// its freedoms with the floor constraints as Lagrange multipliers.
#include <cmath>

#include <gtest/gtest.h>
#include <Eigen/Dense>

#include "Modelli.h"
#include "platform/corlin/Fem_Calcolo.h"
#include "platform/corlin/Fem_Elemento.h"

namespace corlin {
namespace {

using namespace prova;

// Two bays by two, three storeys, each floor's master off the centre;
// loads on the masters and on single nodes, in plane and out of it.
TSefInput Palazzina()
{
    TSefInput s = Vuoto(2, true);
    const double luce = 450, h = 310;
    std::vector<int> sotto;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            sotto.push_back(Nodo(s, i * luce, j * luce * 1.2, 0, true));
    for (int p = 1; p <= 3; ++p) {
        const int m = Master(s, 0, 310.0 + 20 * p, 480.0 - 15 * p, p * h);
        auto& ms = s.Master[static_cast<std::size_t>(m)];
        ms.Forze[1].X = 1500.0 * p;
        ms.Forze[1].Y = -700.0;
        ms.Momenti[1].Z = 2.0e5;
        ms.Forze[2].Y = 900.0 * p;
        std::vector<int> qui;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const int k = Nodo(s, i * luce, j * luce * 1.2, p * h);
                s.Nodi[static_cast<std::size_t>(k)].Master = m;
                qui.push_back(k);
                Asta(s, sotto[static_cast<std::size_t>(3 * i + j)], k);
                if (i > 0)
                    Asta(s, qui[static_cast<std::size_t>(3 * (i - 1) + j)], k);
                if (j > 0)
                    Asta(s, qui[static_cast<std::size_t>(3 * i + j - 1)], k);
            }
        // A force on a slave freedom goes to the floor; one out of the
        // plane and a moment stay on the node.
        auto& n = s.Nodi[static_cast<std::size_t>(qui[1])];
        n.Forze[1].X = 800;
        n.Forze[2].Z = -3000;
        n.Momenti[2].X = 4.0e4;
        sotto = qui;
    }
    return s;
}

TEST(Impalcati, EliminazioneComeMoltiplicatori)
{
    const TSefInput s = Palazzina();
    std::vector<fem::RisultatiVerifica> r;
    fem::Esito e;
    ASSERT_TRUE(fem::Risolvi(s, fem::Opzioni{}, nullptr, r, e)) << e.Dettaglio;

    // Every freedom of the nodes, then x, y, rz of each master.
    const int nn = s.NumNodi, nm = s.NumMaster, n = 6 * nn + 3 * nm;
    Eigen::MatrixXd K = Eigen::MatrixXd::Zero(n, n);
    for (int a = 1; a <= s.NumAste; ++a) {
        const auto& as = s.Aste[static_cast<std::size_t>(a)];
        const fem::Geometria g = fem::GeometriaAsta(s, as);
        const fem::Rigidezze rg = fem::RigidezzeAsta(s, as, g, TSefTipParamRigFes{});
        const fem::MatriciElemento me = fem::MatriciAsta(as, g, rg);
        for (int p = 0; p < 12; ++p)
            for (int q = 0; q < 12; ++q)
                K(6 * ((p < 6 ? as.NodoI : as.NodoJ) - 1) + p % 6, 6 * ((q < 6 ? as.NodoI : as.NodoJ) - 1) + q % 6) +=
                    me.Kg(p, q);
    }
    // Constraints: supports, and x, y, rz of every floor node following its master.
    std::vector<Eigen::VectorXd> righe;
    for (int i = 1; i <= nn; ++i) {
        const auto& nd = s.Nodi[static_cast<std::size_t>(i)];
        for (int k = 0; k < 6; ++k)
            if (nd.Vincoli[static_cast<std::size_t>(k)]) {
                Eigen::VectorXd c = Eigen::VectorXd::Zero(n);
                c(6 * (i - 1) + k) = 1;
                righe.push_back(c);
            }
        if (nd.Master == 0)
            continue;
        const auto& ms = s.Master[static_cast<std::size_t>(nd.Master)];
        const int b = 6 * nn + 3 * (nd.Master - 1);
        const double dx = nd.X - ms.X, dy = nd.Y - ms.Y;
        Eigen::VectorXd cx = Eigen::VectorXd::Zero(n), cy = cx, cr = cx;
        cx(6 * (i - 1)) = 1, cx(b) = -1, cx(b + 2) = dy;
        cy(6 * (i - 1) + 1) = 1, cy(b + 1) = -1, cy(b + 2) = -dx;
        cr(6 * (i - 1) + 5) = 1, cr(b + 2) = -1;
        righe.push_back(cx), righe.push_back(cy), righe.push_back(cr);
    }
    const int nv = static_cast<int>(righe.size());
    Eigen::MatrixXd A = Eigen::MatrixXd::Zero(n + nv, n + nv);
    A.topLeftCorner(n, n) = K;
    for (int v = 0; v < nv; ++v) {
        A.block(n + v, 0, 1, n) = righe[static_cast<std::size_t>(v)].transpose();
        A.block(0, n + v, n, 1) = righe[static_cast<std::size_t>(v)];
    }
    const Eigen::PartialPivLU<Eigen::MatrixXd> lu(A);
    for (int c = 1; c <= 2; ++c) {
        Eigen::VectorXd f = Eigen::VectorXd::Zero(n + nv);
        for (int i = 1; i <= nn; ++i) {
            const auto& nd = s.Nodi[static_cast<std::size_t>(i)];
            const auto& F = nd.Forze[static_cast<std::size_t>(c)];
            const auto& M = nd.Momenti[static_cast<std::size_t>(c)];
            const double v[6] = {F.X, F.Y, F.Z, M.X, M.Y, M.Z};
            for (int k = 0; k < 6; ++k)
                f(6 * (i - 1) + k) = v[k];
        }
        for (int m = 1; m <= nm; ++m) {
            const auto& ms = s.Master[static_cast<std::size_t>(m)];
            f(6 * nn + 3 * (m - 1)) = ms.Forze[static_cast<std::size_t>(c)].X;
            f(6 * nn + 3 * (m - 1) + 1) = ms.Forze[static_cast<std::size_t>(c)].Y;
            f(6 * nn + 3 * (m - 1) + 2) = ms.Momenti[static_cast<std::size_t>(c)].Z;
        }
        const Eigen::VectorXd x = lu.solve(f);
        const auto& u = r[0].Casi[static_cast<std::size_t>(c)].Spost;
        ASSERT_EQ(u.size(), static_cast<std::size_t>(6 * (nn + nm)));
        const double scala = x.head(n).cwiseAbs().maxCoeff();
        ASSERT_GT(scala, 0);
        for (int i = 0; i < 6 * nn; ++i)
            EXPECT_NEAR(u[static_cast<std::size_t>(i)], x(i), 1e-9 * scala) << "condizione " << c << " gdl " << i;
        for (int m = 1; m <= nm; ++m) {
            const std::size_t b = 6 * static_cast<std::size_t>(nn + m - 1);
            EXPECT_NEAR(u[b], x(6 * nn + 3 * (m - 1)), 1e-9 * scala);
            EXPECT_NEAR(u[b + 1], x(6 * nn + 3 * (m - 1) + 1), 1e-9 * scala);
            EXPECT_NEAR(u[b + 5], x(6 * nn + 3 * (m - 1) + 2), 1e-9 * scala);
        }
    }
}

} // namespace
} // namespace corlin
