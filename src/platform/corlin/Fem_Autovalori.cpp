// Shift-and-invert Lanczos by blocks: the Krylov space of K^-1 M grown a
// block at a time through the factor's multi-column solve (a block of 12
// right-hand sides costs about a third per column of single solves), kept
// M-orthonormal by full reorthogonalisation (classical Gram-Schmidt twice,
// as matrix products over row strips on the free cores), Rayleigh-Ritz on
// the projection, thick restart when the basis is full. A pair is taken
// when |x - lambda K^-1 M x|_M, the residual of the inverse iteration, is
// below the tolerance: the test |K x - lambda M x| would weigh the error of
// the high frequencies, which the modes do not need.
#include "platform/corlin/Fem_Autovalori.h"
#include "platform/corlin/Fem_Strisce.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

namespace corlin::fem {

namespace {

// Below some million products the threads cost more than they save.
constexpr double SogliaFiliBlocchi = 4e6;

// V(:, 0:s)^T X, each strip's part summed in strip order.
Eigen::MatrixXd ProdottoBaseBlocchi(const Eigen::MatrixXd& V, Eigen::Index s, const Eigen::MatrixXd& X)
{
    const Eigen::Index n = V.rows(), b = X.cols();
    if (s == 0 || b == 0)
        return Eigen::MatrixXd::Zero(s, b);
    const Eigen::Index strisce = NumeroStrisce(n);
    std::vector<Eigen::MatrixXd> parti(static_cast<std::size_t>(strisce));
    PerStrisce(n, static_cast<double>(n) * static_cast<double>(s) * static_cast<double>(b), SogliaFiliBlocchi,
               [&](Eigen::Index t, Eigen::Index r0, Eigen::Index nr) {
                          parti[static_cast<std::size_t>(t)].noalias() =
                              V.block(r0, 0, nr, s).transpose() * X.middleRows(r0, nr);
                      });
    Eigen::MatrixXd C = parti[0];
    for (std::size_t t = 1; t < parti.size(); ++t)
        C += parti[t];
    return C;
}

// W -= V(:, 0:s) C, by strips of rows.
void TogliBaseBlocchi(const Eigen::MatrixXd& V, Eigen::Index s, const Eigen::MatrixXd& C, Eigen::MatrixXd& W)
{
    if (s == 0 || W.cols() == 0)
        return;
    PerStrisce(W.rows(), static_cast<double>(W.rows()) * static_cast<double>(s) * static_cast<double>(W.cols()), SogliaFiliBlocchi,
               [&](Eigen::Index, Eigen::Index r0, Eigen::Index nr) {
                          W.middleRows(r0, nr).noalias() -= V.block(r0, 0, nr, s) * C;
                      });
}

// V(:, 0:s) S, by strips of rows.
Eigen::MatrixXd CombinaBaseBlocchi(const Eigen::MatrixXd& V, Eigen::Index s, const Eigen::MatrixXd& S)
{
    Eigen::MatrixXd X(V.rows(), S.cols());
    PerStrisce(V.rows(), static_cast<double>(V.rows()) * static_cast<double>(s) * static_cast<double>(S.cols()), SogliaFiliBlocchi,
               [&](Eigen::Index, Eigen::Index r0, Eigen::Index nr) {
                          X.middleRows(r0, nr).noalias() = V.block(r0, 0, nr, s) * S;
                      });
    return X;
}

// V(:, 0:s) S into V(:, 0:k), strip by strip (the thick restart).
void RuotaBaseBlocchi(Eigen::MatrixXd& V, Eigen::Index s, const Eigen::MatrixXd& S)
{
    const Eigen::Index k = S.cols();
    PerStrisce(V.rows(), static_cast<double>(V.rows()) * static_cast<double>(s) * static_cast<double>(k), SogliaFiliBlocchi,
               [&](Eigen::Index, Eigen::Index r0, Eigen::Index nr) {
                          const Eigen::MatrixXd y = V.block(r0, 0, nr, s) * S;
                          V.block(r0, 0, nr, k) = y;
                      });
}

struct Ortogonale {
    Eigen::MatrixXd Cv; // coefficients on the basis (s x columns of W)
    Eigen::MatrixXd Q;  // M-orthonormal remainder
    Eigen::MatrixXd B;  // W = V Cv + Q B
};

// W against the basis V(:, 0:s) twice, then M-orthonormal within itself
// (modified Gram-Schmidt twice). A column that falls below 1e-10 of its
// M-norm lies in the space already: it is dropped, and with `rimpiazza` a
// pseudo-random column orthogonal to everything takes its place (it is not
// coupled to W, its row of B is zero).
Ortogonale OrtogonalizzaBlocco(const SpMat& M, const Eigen::MatrixXd& V, Eigen::Index s, Eigen::MatrixXd W,
                               bool rimpiazza, std::mt19937_64& caso)
{
    const Eigen::Index n = W.rows(), bw = W.cols();
    Ortogonale o;
    o.Cv = Eigen::MatrixXd::Zero(s, bw);
    Eigen::MatrixXd MW = M * W;
    const Eigen::VectorXd norme0 = (W.cwiseProduct(MW)).colwise().sum().transpose().cwiseMax(0.0).cwiseSqrt();
    for (int passo = 0; passo < 2 && s > 0; ++passo) {
        const Eigen::MatrixXd C = ProdottoBaseBlocchi(V, s, MW);
        TogliBaseBlocchi(V, s, C, W);
        o.Cv += C;
        MW = M * W;
    }
    std::vector<Eigen::VectorXd> q, mq;
    Eigen::MatrixXd B = Eigen::MatrixXd::Zero(bw + bw, bw);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    // Makes w orthogonal to the accepted columns (twice), coefficients in
    // `coef` when given; returns its M-norm.
    auto interno = [&](Eigen::VectorXd& w, Eigen::VectorXd& mw, Eigen::MatrixXd* coef, Eigen::Index c) {
        for (int passo = 0; passo < 2; ++passo) {
            for (std::size_t k = 0; k < q.size(); ++k) {
                const double a = mq[k].dot(w);
                w -= a * q[k];
                if (coef)
                    (*coef)(static_cast<Eigen::Index>(k), c) += a;
            }
            mw = M * w;
        }
        return std::sqrt(std::max(0.0, w.dot(mw)));
    };
    for (Eigen::Index c = 0; c < bw; ++c) {
        Eigen::VectorXd w = W.col(c), mw = MW.col(c);
        const double nr = interno(w, mw, &B, c);
        if (norme0(c) > 0 && nr > 1e-10 * norme0(c)) {
            B(static_cast<Eigen::Index>(q.size()), c) = nr;
            q.push_back(w / nr);
            mq.push_back(mw / nr);
            continue;
        }
        if (!rimpiazza)
            continue;
        // A column the space already holds: another direction, orthogonal
        // to the basis and the block.
        for (int prova = 0; prova < 3; ++prova) {
            Eigen::VectorXd z(n);
            for (Eigen::Index i = 0; i < n; ++i)
                z(i) = u(caso);
            Eigen::MatrixXd Z = z;
            Eigen::MatrixXd MZ = M * Z;
            const double z0 = std::sqrt(std::max(0.0, Z.col(0).dot(MZ.col(0))));
            if (z0 == 0)
                break;
            for (int passo = 0; passo < 2 && s > 0; ++passo) {
                TogliBaseBlocchi(V, s, ProdottoBaseBlocchi(V, s, MZ), Z);
                MZ = M * Z;
            }
            Eigen::VectorXd zz = Z.col(0), mz = MZ.col(0);
            const double nz = interno(zz, mz, nullptr, 0);
            if (nz > 1e-8 * z0) {
                q.push_back(zz / nz);
                mq.push_back(mz / nz);
                break;
            }
        }
    }
    const auto nq = static_cast<Eigen::Index>(q.size());
    o.Q.resize(n, nq);
    for (Eigen::Index k = 0; k < nq; ++k)
        o.Q.col(k) = q[static_cast<std::size_t>(k)];
    o.B = B.topRows(nq);
    return o;
}

} // namespace

RisultatoBlocchi LanczosBlocchi(const Fattore& f, const SpMat& M, const Eigen::MatrixXd& inizio, int nev, bool riempi,
                                const OpzioniBlocchi& opz)
{
    RisultatoBlocchi out;
    const Eigen::Index n = M.rows();
    if (nev <= 0 || n == 0) {
        out.Convergente = true;
        return out;
    }
    const Eigen::Index b = std::clamp<Eigen::Index>(opz.Blocco, 1, n);
    const Eigen::Index tenere = std::min<Eigen::Index>(n, nev + b);
    Eigen::Index base = opz.BaseMassima > 0 ? opz.BaseMassima : std::max<Eigen::Index>(3 * nev, nev + 6 * b);
    base = std::min(n, std::max(base, tenere + b));
    std::mt19937_64 caso(20261220u);
    std::uniform_real_distribution<double> u(-1.0, 1.0);

    // Start block: the columns given, filled to the block with
    // pseudo-random ones when asked.
    Eigen::MatrixXd W0 = inizio;
    if (riempi && W0.cols() < b) {
        const Eigen::Index c0 = W0.cols();
        W0.conservativeResize(n, b);
        for (Eigen::Index c = c0; c < b; ++c)
            for (Eigen::Index i = 0; i < n; ++i)
                W0(i, c) = u(caso);
    }
    Eigen::MatrixXd V(n, base + b);
    Eigen::MatrixXd H = Eigen::MatrixXd::Zero(base + b, base + b);
    Ortogonale o = OrtogonalizzaBlocco(M, V, 0, W0, false, caso);
    W0.resize(0, 0);
    if (o.Q.cols() == 0) { // nothing with mass to start from
        out.Convergente = true;
        return out;
    }
    Eigen::Index s = o.Q.cols(), bj = s;
    V.leftCols(s) = o.Q;
    out.Vettori = static_cast<int>(s);

    for (;;) {
        const Eigen::MatrixXd W = f.Risolvi(Eigen::MatrixXd(M * V.middleCols(s - bj, bj)));
        ++out.Soluzioni;
        out.Colonne += static_cast<int>(bj);
        o = OrtogonalizzaBlocco(M, V, s, W, riempi, caso);
        H.block(0, s - bj, s, bj) = o.Cv;
        // Rayleigh-Ritz on the projection of K^-1 M: theta = 1 / lambda.
        const Eigen::MatrixXd Hs = H.topLeftCorner(s, s).selfadjointView<Eigen::Upper>();
        Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> es(Hs);
        if (es.info() != Eigen::Success)
            return out;
        const Eigen::VectorXd& theta = es.eigenvalues(); // ascending: the wanted at the end
        const Eigen::MatrixXd& S = es.eigenvectors();
        const Eigen::Index voluti = std::min<Eigen::Index>(nev, s);
        const bool esaurito = o.Q.cols() == 0; // an invariant space: its pairs are exact
        bool finito = esaurito || voluti == nev;
        for (Eigen::Index i = 0; i < voluti && finito; ++i) {
            const Eigen::Index c = s - 1 - i;
            if (!(theta(c) > 0)) {
                finito = esaurito;
                break;
            }
            if (!esaurito) {
                // The residual of the pair: the next block's coupling.
                const double r = (o.B * S.col(c).tail(bj)).norm();
                if (r > opz.Tolleranza * theta(c))
                    finito = false;
            }
        }
        if (finito) {
            Eigen::Index k = 0;
            while (k < voluti && theta(s - 1 - k) > 0)
                ++k;
            Eigen::MatrixXd Sk(s, k);
            for (Eigen::Index i = 0; i < k; ++i)
                Sk.col(i) = S.col(s - 1 - i);
            const Eigen::MatrixXd X = CombinaBaseBlocchi(V, s, Sk);
            // One inverse iteration on the shapes: the freedoms without
            // mass take the values the stiffness gives them (the start
            // block had none of its own there), and the residual is
            // measured, not estimated.
            const Eigen::MatrixXd Y = f.Risolvi(Eigen::MatrixXd(M * X));
            ++out.Soluzioni;
            out.Colonne += static_cast<int>(k);
            out.Lambda.resize(k);
            out.Forme.resize(n, k);
            for (Eigen::Index i = 0; i < k; ++i) {
                const double l = 1.0 / theta(s - 1 - i);
                Eigen::VectorXd x = l * Y.col(i);
                const Eigen::VectorXd d = x - X.col(i);
                out.Residuo = std::max(out.Residuo, std::sqrt(std::max(0.0, d.dot(M * d))));
                const double mm = x.dot(M * x);
                if (mm > 0)
                    x /= std::sqrt(mm);
                out.Lambda(i) = l;
                out.Forme.col(i) = x;
            }
            out.Convergente = true;
            return out;
        }
        if (s + o.Q.cols() > base) {
            if (out.Ripartenze >= opz.RipartenzeMassime)
                return out;
            // Thick restart: the best Ritz vectors stay, the projection on
            // them is diagonal, the block just made follows.
            const Eigen::Index k = std::min(s, tenere);
            Eigen::MatrixXd Sk(s, k);
            for (Eigen::Index i = 0; i < k; ++i)
                Sk.col(i) = S.col(s - 1 - i);
            RuotaBaseBlocchi(V, s, Sk);
            H.setZero();
            for (Eigen::Index i = 0; i < k; ++i)
                H(i, i) = theta(s - 1 - i);
            s = k;
            ++out.Ripartenze;
        }
        bj = o.Q.cols();
        V.middleCols(s, bj) = o.Q;
        s += bj;
        out.Vettori += static_cast<int>(bj);
    }
}

} // namespace corlin::fem
