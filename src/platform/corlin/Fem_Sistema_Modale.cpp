// Modal analysis: the shift-and-invert Lanczos over the stiffness factor and
// the mass (condensed or sparse), the storeys' masses and stiffness centres,
// the modes' member diagrams and the spectral combination of the modes.
#include "platform/corlin/Fem_Sistema.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <numeric>

#include <Eigen/Dense>
#include <Spectra/SymGEigsShiftSolver.h>

#include "platform/corlin/Fem_Sistema_Interno.h"
#include "platform/corlin/Fem_Strisce.h"

namespace corlin::fem {

namespace {

struct OpInversa {
    using Scalar = double;
    const Fattore& f;
    Eigen::Index n;
    // Called before every solve: the Lanczos is looked at while it runs.
    std::function<void()> osserva;
    Eigen::Index rows() const { return n; }
    Eigen::Index cols() const { return n; }
    void set_shift(double) {}
    void perform_op(const double* x, double* y) const
    {
        if (osserva)
            osserva();
        f.Risolvi(x, y);
    }
};

// Below this many entries touched the threads of the Lanczos' vector
// work cost more than they save.
constexpr double SogliaFiliModale = 2e5;

// The mass matrix of the search, both triangles by rows: a product is made
// by strips of rows, each row's sum in the order of its entries.
class OpMassa {
public:
    using Scalar = double;
    using Righe = Eigen::SparseMatrix<double, Eigen::RowMajor, int>;
    explicit OpMassa(const SpMat& M) : M_(M.selfadjointView<Eigen::Lower>()) {}
    Eigen::Index rows() const { return M_.rows(); }
    Eigen::Index cols() const { return M_.cols(); }
    const Righe& Matrice() const { return M_; }
    // y(r0 : r0 + nr) = M(r0 : r0 + nr, :) x.
    void Striscia(const double* x, Eigen::Index r0, Eigen::Index nr, double* y) const
    {
        const int* p = M_.outerIndexPtr();
        const int* j = M_.innerIndexPtr();
        const double* v = M_.valuePtr();
        for (Eigen::Index i = 0; i < nr; ++i) {
            double s = 0;
            for (int k = p[r0 + i]; k < p[r0 + i + 1]; ++k)
                s += v[k] * x[j[k]];
            y[i] = s;
        }
    }
    void perform_op(const double* x, double* y) const
    {
        PerStrisce(M_.rows(), static_cast<double>(M_.nonZeros()), SogliaFiliModale, [&](Eigen::Index, Eigen::Index r0, Eigen::Index nr) { Striscia(x, r0, nr, y + r0); });
    }

private:
    Righe M_;
};

using OpInvertito = Spectra::SymGEigsShiftInvertOp<OpInversa, OpMassa>;

} // namespace
} // namespace corlin::fem

// The M-products of the Lanczos' orthogonalisation (V^T M f twice or more
// per step over a basis of some tens of vectors, the norms) made by strips
// of rows on the free cores, the product by M and the one by V in one pass;
// each strip's part summed in strip order, so that the bits do not depend
// on the threads. On the plate buildings they took more than the solves.
template <>
class Spectra::ArnoldiOp<double, corlin::fem::OpInvertito, corlin::fem::OpMassa> {
    using Index = Eigen::Index;
    using Vector = Eigen::VectorXd;
    using OpType = corlin::fem::OpInvertito;
    using BOpType = corlin::fem::OpMassa;
    const OpType& m_op;
    const BOpType& m_Bop;
    mutable std::vector<Vector> m_parti;

    template <class F>
    void Strisce(double lavoro, F&& f) const
    {
        const Index n = m_Bop.rows();
        m_parti.resize(static_cast<std::size_t>(corlin::fem::NumeroStrisce(n)));
        corlin::fem::PerStrisce(n, lavoro, corlin::fem::SogliaFiliModale, [&](Index t, Index r0, Index nr) {
            thread_local Vector my;
            my.resize(nr);
            f(m_parti[static_cast<std::size_t>(t)], r0, nr, my);
        });
    }

public:
    ArnoldiOp(const OpType& op, const BOpType& Bop) : m_op(op), m_Bop(Bop) {}
    ArnoldiOp(ArnoldiOp&& other) : m_op(other.m_op), m_Bop(other.m_Bop) {}
    Index rows() const { return m_op.rows(); }

    // x' M y
    template <typename Arg1, typename Arg2>
    double inner_product(const Arg1& x, const Arg2& y) const
    {
        const double* yd = y.data();
        Strisce(static_cast<double>(m_Bop.Matrice().nonZeros()), [&](Vector& parte, Index r0, Index nr, Vector& my) {
            m_Bop.Striscia(yd, r0, nr, my.data());
            parte.resize(1);
            parte(0) = x.segment(r0, nr).dot(my);
        });
        double s = 0;
        for (const auto& p : m_parti)
            s += p(0);
        return s;
    }

    // X' M y
    template <typename Arg1, typename Arg2>
    void trans_product(const Arg1& x, const Arg2& y, Eigen::Ref<Vector> res) const
    {
        const double* yd = y.data();
        const Index k = x.cols();
        Strisce(static_cast<double>(m_Bop.Matrice().nonZeros()) + static_cast<double>(x.rows()) * static_cast<double>(k),
                [&](Vector& parte, Index r0, Index nr, Vector& my) {
                    m_Bop.Striscia(yd, r0, nr, my.data());
                    parte.noalias() = x.middleRows(r0, nr).transpose() * my;
                });
        res.setZero();
        for (const auto& p : m_parti)
            res += p;
    }

    template <typename Arg>
    double norm(const Arg& x) const
    {
        return std::sqrt(inner_product<Arg, Arg>(x, x));
    }

    // X' M y and the M-norm of y from one product by M, with the bits of
    // trans_product and norm made apart.
    template <typename Arg1, typename Arg2>
    double ProiezioneENorma(const Arg1& x, const Arg2& y, Eigen::Ref<Vector> res) const
    {
        const double* yd = y.data();
        const Index k = x.cols();
        Strisce(static_cast<double>(m_Bop.Matrice().nonZeros()) + static_cast<double>(x.rows()) * static_cast<double>(k),
                [&](Vector& parte, Index r0, Index nr, Vector& my) {
                    m_Bop.Striscia(yd, r0, nr, my.data());
                    parte.resize(k + 1);
                    parte.head(k).noalias() = x.middleRows(r0, nr).transpose() * my;
                    parte(k) = y.segment(r0, nr).dot(my);
                });
        res.setZero();
        double s = 0;
        for (const auto& p : m_parti) {
            res += p.head(k);
            s += p(k);
        }
        return std::sqrt(s);
    }

    void perform_op(const double* x_in, double* y_out) const { m_op.perform_op(x_in, y_out); }
};

// The Lanczos recurrence of the modal search, step for step the library's
// (the three-term recurrence, the correction against the basis repeated
// while V^T M f exceeds eps |f|, a vanished residual replaced), with its
// long vector work by strips on the free cores: the correction f -= V h
// of every step and the restart's V Q, each row within its fixed strip, so
// that the bits do not depend on the threads. The residual's norm and its
// M-products with the basis share one product by M. On one thread these
// read the whole basis once per step and once per kept vector at each
// restart.
template <>
class Spectra::Lanczos<double, Spectra::ArnoldiOp<double, corlin::fem::OpInvertito, corlin::fem::OpMassa>>
    : public Spectra::Arnoldi<double, Spectra::ArnoldiOp<double, corlin::fem::OpInvertito, corlin::fem::OpMassa>> {
    using Op = Spectra::ArnoldiOp<double, corlin::fem::OpInvertito, corlin::fem::OpMassa>;
    using Base = Spectra::Arnoldi<double, Op>;
    using Index = Eigen::Index;
    using Matrix = Eigen::MatrixXd;
    using Vector = Eigen::VectorXd;

    // f -= V(:, 0 : k) h
    void Correggi(const Vector& h, Index k)
    {
        const auto hk = h.head(k);
        corlin::fem::PerStrisce(m_n, static_cast<double>(m_n) * static_cast<double>(k), corlin::fem::SogliaFiliModale,
                                [&](Index, Index r0, Index nr) {
                                    m_fac_f.segment(r0, nr).noalias() -= m_fac_V.block(r0, 0, nr, k) * hk;
                                });
    }

public:
    template <typename T>
    Lanczos(T&& op, Index m) : Base(std::forward<T>(op), m)
    {
    }

    // The step whose solve is being made: the tridiagonal's leading block
    // of this order is complete, with the coupling to the new vector.
    Index Passo() const { return m_passo; }

private:
    Index m_passo = 0;

public:

    void factorize_from(Index from_k, Index to_m, Index& op_counter) override
    {
        if (to_m <= from_k)
            return;
        if (from_k > m_k)
            throw std::invalid_argument("Lanczos: from_k is larger than the current subspace dimension");
        const double soglia = m_eps * std::sqrt(static_cast<double>(m_n));
        Vector Vf(to_m);
        Vector w(m_n);
        m_fac_H.rightCols(m_m - from_k).setZero();
        m_fac_H.block(from_k, 0, m_m - from_k, from_k).setZero();
        for (Index i = from_k; i < to_m; ++i) {
            bool nuovo = false;
            if (m_beta < m_near_0) {
                Eigen::Map<const Matrix> V(m_fac_V.data(), m_n, i);
                this->expand_basis(V, 2 * i, m_fac_f, m_beta, op_counter);
                nuovo = true;
            }
            Eigen::Map<Vector> v(&m_fac_V(0, i), m_n);
            v.noalias() = m_fac_f / m_beta;
            m_fac_H(i, i - 1) = nuovo ? 0.0 : m_beta;
            m_fac_H(i - 1, i) = m_fac_H(i, i - 1);
            m_passo = i;
            m_op.perform_op(v.data(), w.data());
            ++op_counter;
            // The previous vector first (Cullum and Willoughby, 2.3).
            if (!nuovo)
                w.noalias() -= m_fac_H(i, i - 1) * m_fac_V.col(i - 1);
            m_fac_H(i, i) = m_op.inner_product(v, w);
            m_fac_f.noalias() = w - m_fac_H(i, i) * v;
            const Index i1 = i + 1;
            Eigen::Map<const Matrix> Vs(m_fac_V.data(), m_n, i1);
            m_beta = m_op.ProiezioneENorma(Vs, m_fac_f, Vf.head(i1));
            double errore = Vf.head(i1).cwiseAbs().maxCoeff();
            for (int giro = 0; giro < 5 && errore > m_eps * m_beta; ++giro) {
                // A residual of round-off alone cannot be made orthogonal:
                // zero, so that the next step replaces it.
                if (m_beta < soglia) {
                    m_fac_f.setZero();
                    m_beta = 0;
                    break;
                }
                Correggi(Vf, i1);
                m_fac_H(i - 1, i) += Vf[i - 1];
                m_fac_H(i, i - 1) = m_fac_H(i - 1, i);
                m_fac_H(i, i) += Vf[i];
                m_beta = m_op.ProiezioneENorma(Vs, m_fac_f, Vf.head(i1));
                errore = Vf.head(i1).cwiseAbs().maxCoeff();
            }
        }
        m_k = to_m;
    }

    void compress_H(const Spectra::TridiagQR<double>& decomp)
    {
        decomp.matrix_QtHQ(m_fac_H);
        --m_k;
    }

    // V(:, 0 : k + 1) = V Q(:, 0 : k + 1) and the new residual, each strip
    // of rows from its own rows (the entries of Q below its band are zero).
    void compress_V(const Matrix& Q)
    {
        const Index k1 = m_k + 1;
        const double q = Q(m_m - 1, m_k - 1), h = m_fac_H(m_k, m_k - 1);
        corlin::fem::PerStrisce(m_n, static_cast<double>(m_n) * static_cast<double>(m_m) * static_cast<double>(k1),
                                corlin::fem::SogliaFiliModale, [&](Index, Index r0, Index nr) {
                                    thread_local Matrix T;
                                    T.resize(nr, k1);
                                    T.noalias() = m_fac_V.middleRows(r0, nr) * Q.leftCols(k1);
                                    m_fac_V.block(r0, 0, nr, k1) = T;
                                    m_fac_f.segment(r0, nr) = m_fac_f.segment(r0, nr) * q + T.col(m_k) * h;
                                });
        m_beta = m_op.norm(m_fac_f);
    }
};

namespace corlin::fem {
namespace {

// Spectra's shift-and-invert solver of K x = lambda M x, step for step
// (the same operator, restarts and back-transformation), whose current
// Ritz values can be read while it runs.
class LanczosInversa : public Spectra::SymEigsBase<OpInvertito, OpMassa> {
    using Base = Spectra::SymEigsBase<OpInvertito, OpMassa>;
    double sigma_;
    static OpInvertito Spostato(OpInvertito&& op, double sigma)
    {
        op.set_shift(sigma);
        return std::move(op);
    }
    void sort_ritzpair(Spectra::SortRule regola) override
    {
        m_ritz_val.head(m_nev).array() = 1.0 / m_ritz_val.head(m_nev).array() + sigma_;
        Base::sort_ritzpair(regola);
    }

public:
    LanczosInversa(OpInversa& op, OpMassa& bop, Eigen::Index nev, Eigen::Index ncv, double sigma)
        : Base(Spostato(OpInvertito(op, bop), sigma), bop, nev, ncv), sigma_(sigma)
    {
    }
    // The i-th largest Ritz value of (K - sigma M)^-1 M of the last
    // restart (0 before the first).
    double Ritz(Eigen::Index i) const { return i < m_ritz_val.size() ? m_ritz_val(i) : 0.0; }
    // The k-th and (k+1)-th largest Ritz values (k from 0) of the basis
    // built so far and the residual of the k-th, |beta s|: an eigenvalue
    // of the operator lies within it. False while the basis is too small.
    bool RitzCorrenti(Eigen::Index k, double& theta, double& dopo, double& residuo) const
    {
        const Eigen::Index i = m_fac.Passo();
        if (i < k + 2 || i >= m_fac.matrix_H().rows())
            return false;
        const Eigen::MatrixXd& H = m_fac.matrix_H();
        Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> t(H.topLeftCorner(i, i));
        if (t.info() != Eigen::Success)
            return false;
        theta = t.eigenvalues()(i - 1 - k);
        dopo = t.eigenvalues()(i - 2 - k);
        residuo = std::abs(H(i, i - 1) * t.eigenvectors()(i - 1, i - 1 - k));
        return true;
    }
};

} // namespace

namespace {

// Condensed or sparse modal path. The condensed one solves one right-hand
// side per mass freedom (blocked) and a dense problem of that order, and
// finds every mode; the sparse one some tens of single solves, more with
// many masses, and one indefinite factorisation for the count, and cannot
// find more modes than mass freedoms less one. Seconds per unit measured
// on framed buildings (bench_corlin, BM_ModaleVie).
bool Condensata(const Fattore& f, int n, int nm, int modi, int soglia)
{
    if (static_cast<double>(n) * static_cast<double>(nm) > 4e7) // the flexibility block in memory
        return false;
    if (soglia >= 0)
        return nm <= soglia;
    if (nm <= modi + 1)
        return true;
    const double lnz = f.NonNulli(), fl = f.Flop(), m = nm;
    const double condensata = 1.3e-9 * m * lnz + 3e-9 * m * m * m;
    const double sparsa = 5e-11 * fl + 1.4e-9 * lnz * (25.0 + 100.0 * std::min(1.0, m / 5000.0)) + 5e-3;
    return condensata < sparsa;
}

} // namespace

bool Sistema::Modale(const Assemblato& as, const Fattore& fat, const Opzioni& opz, RisultatiModali& out, Esito& esito) const
{
    out = RisultatiModali{};
    const int n = nF_;
    // Influence vectors of the six directions on the free freedoms.
    Eigen::MatrixXd r = Eigen::MatrixXd::Zero(n, 6);
    for (int j = 0; j < n; ++j)
        r(j, indip_[static_cast<std::size_t>(j)] % 6) = 1.0;
    const Eigen::MatrixXd Mr = as.Mff * r;
    for (int k = 0; k < 6; ++k)
        out.MassaTotale[static_cast<std::size_t>(k)] = r.col(k).dot(Mr.col(k));
    int conMassa = 0;
    for (int j = 0; j < n; ++j)
        if (as.Mff.coeff(j, j) > 0)
            ++conMassa;
    if (conMassa == 0)
        return true;
    int cap = in_.NumModiMax > 0 ? in_.NumModiMax : 200;
    cap = std::min(cap, conMassa);
    // The directions whose participating mass must reach the threshold:
    // those of the analysis that carry mass; with none (a slab held in its
    // plane, a grid with vertical masses only) the ones that carry mass,
    // so that the count follows the threshold and the cap there too.
    std::vector<int> direzioni;
    for (int k = 0; k < 3; ++k)
        if (out.MassaTotale[static_cast<std::size_t>(k)] > 0 && (k < 2 || in_.TipoAnalisiV == 2))
            direzioni.push_back(k);
    if (direzioni.empty())
        for (int k = 0; k < 3; ++k)
            if (out.MassaTotale[static_cast<std::size_t>(k)] > 0)
                direzioni.push_back(k);
    const double richiesta = in_.MassaModaleMinima;

    Eigen::VectorXd lambda;
    Eigen::MatrixXd phi;
    int sturm = -1;
    bool sturmFatto = false;
    auto quanti = [&](const Eigen::VectorXd& l, const Eigen::MatrixXd& v) {
        // Modes needed to reach the required mass in every direction; with
        // no translational mass at all, every mode up to the cap.
        if (direzioni.empty())
            return -1;
        const Eigen::MatrixXd G = v.transpose() * Mr; // modes x 6
        std::vector<double> somma(6, 0.0);
        for (Eigen::Index i = 0; i < l.size(); ++i) {
            bool ok = true;
            for (int k : direzioni) {
                somma[static_cast<std::size_t>(k)] += G(i, k) * G(i, k);
                if (100.0 * somma[static_cast<std::size_t>(k)] / out.MassaTotale[static_cast<std::size_t>(k)] < richiesta - 1e-9)
                    ok = false;
            }
            if (ok)
                return static_cast<int>(i + 1);
        }
        return -1;
    };

    std::vector<int> im;
    for (int j = 0; j < n; ++j)
        if (as.Mff.coeff(j, j) > 0)
            im.push_back(j);
    const auto nm = static_cast<Eigen::Index>(im.size());
    if (Condensata(fat, n, static_cast<int>(nm), cap, opz.SogliaModaleDensa)) {
        // Few masses: the flexibility at the mass freedoms (columns of the
        // inverse through the factor) condenses the problem exactly.
        Eigen::MatrixXd Eu = Eigen::MatrixXd::Zero(n, nm);
        for (Eigen::Index a = 0; a < nm; ++a)
            Eu(im[static_cast<std::size_t>(a)], a) = 1.0;
        const Eigen::MatrixXd X = fat.Risolvi(Eu);
        Eu.resize(0, 0);
        Eigen::MatrixXd F(nm, nm), Mmm(nm, nm);
        for (Eigen::Index a = 0; a < nm; ++a)
            for (Eigen::Index b = 0; b < nm; ++b) {
                F(a, b) = X(im[static_cast<std::size_t>(a)], b);
                Mmm(a, b) = as.Mff.coeff(im[static_cast<std::size_t>(a)], im[static_cast<std::size_t>(b)]);
            }
        F = 0.5 * (F + F.transpose()).eval();
        const Eigen::MatrixXd Kc = F.ldlt().solve(Eigen::MatrixXd::Identity(nm, nm));
        Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> ges(0.5 * (Kc + Kc.transpose()), Mmm);
        if (ges.info() != Eigen::Success) {
            esito.Codice = EsitoModale;
            esito.Dettaglio = "Analisi modale non riuscita";
            return false;
        }
        lambda = ges.eigenvalues();
        // Full shapes: the static response to the inertia forces of the mode.
        phi = X * (Mmm * ges.eigenvectors() * lambda.asDiagonal());
        int k = quanti(lambda, phi);
        if (k < 0 || k > cap)
            k = std::min<int>(cap, static_cast<int>(lambda.size()));
        // The condensation is exact and every one of its eigenvalues is
        // known: those below the shift are the count.
        if (k > 0) {
            const double sigma = lambda(k - 1) * (1 + 1e-6);
            sturm = static_cast<int>((lambda.array() < sigma).count());
            sturmFatto = true;
        }
        lambda.conservativeResize(k);
        phi.conservativeResize(Eigen::NoChange, k);
    } else {
        OpInversa op{fat, n, {}};
        sturmFatto = true;
        OpMassa bop(as.Mff);
        const std::vector<int> ordine = fat.Ordine();
        // The count of each search, on other cores: MUMPS's analysis of the
        // pattern as the search starts, the factorisation as soon as the
        // highest Ritz value wanted has settled, while the Lanczos converges
        // the rest; the shift, just above that Ritz value. Those not used
        // end before the search returns.
        struct Anticipato {
            std::future<int> conto;
            // Destroyed before the count is waited for: a count still
            // waiting for its shift then gives up.
            std::promise<double> quando;
            double sigma = 0;
        };
        std::deque<Anticipato> anticipati;
        // The Krylov space of K^-1 M cannot exceed the mass freedoms.
        const int nevMax = std::min({cap, n - 2, static_cast<int>(nm) - 1});
        int nev = std::min(nevMax, 12);
        bool proprio = static_cast<int>(opz.VettoreIniziale.size()) == n;
        for (int giro = 0; giro < 12 && nev > 0; ++giro) {
            const int ncv = std::min({n, static_cast<int>(nm), std::max(2 * nev + 1, nev + 20)});
            LanczosInversa es(op, bop, nev, ncv, 0.0);
            // The Ritz values of K^-1 M grow towards theirs from below, so
            // lambda = 1 / theta comes from above: a shift above the estimate
            // is above the converged eigenvalue too. The highest one wanted
            // is taken as settled when a restart moves it by less than 1e-5,
            // or by less than its distance from the next Ritz value (it no
            // longer sweeps through the next eigenvalue's range: on the plate
            // buildings it is then right to 1e-6 after the second restart,
            // with two more to go, and the count would otherwise be the tail
            // of the search). The count's shift lies 2e-6 above it, or a
            // quarter of the way to the next Ritz value where that is
            // further, so that it falls below the next eigenvalue unless the
            // estimates are still far from theirs, when it is counted again.
            Anticipato* ant = nullptr;
            Anticipato& prossimo = anticipati.emplace_back();
            prossimo.conto = std::async(std::launch::async, [&K = as.Kff, &M = as.Mff, &ordine,
                                                             quando = prossimo.quando.get_future().share()] {
                return Fattore::ContaSottoQuando(K, M, quando, ordine);
            });
            double ultimo = 0;
            op.osserva = [&, nevGiro = nev] {
                if (ant)
                    return;
                double l = 0, distacco = 0;
                double th = 0, dp = 0, residuo = 0;
                if (es.RitzCorrenti(nevGiro - 1, th, dp, residuo) && th > 0 && residuo < 1e-5 * th) {
                    // Between restarts: the pair's residual bounds the
                    // distance to an eigenvalue of the operator, so at 1e-5
                    // of it the value is right to some 1e-10 and the count
                    // runs beside the search's last solves (a single pass of
                    // the basis has no restart to watch). A value settled on
                    // the way, while one more eigenvalue is still to come in
                    // below it, makes the count disagree and it is made
                    // again at the end.
                    l = 1.0 / th;
                    distacco = dp > 0 && dp < th ? 1.0 / dp - l : 0.0;
                } else {
                    const double theta = es.Ritz(nevGiro - 1), dopo = es.Ritz(nevGiro);
                    if (theta == ultimo)
                        return;
                    const double prima = ultimo;
                    ultimo = theta;
                    if (!(prima > 0) || !(theta > 0))
                        return;
                    l = 1.0 / theta;
                    const double mossa = 1.0 / prima - l;
                    distacco = dopo > 0 && dopo < theta ? 1.0 / dopo - l : 0.0;
                    if (std::abs(theta - prima) > 1e-5 * theta && !(std::abs(mossa) < distacco))
                        return;
                }
                prossimo.sigma = std::max(l * (1 + 2e-6), l + 0.25 * distacco);
                prossimo.quando.set_value(prossimo.sigma);
                ant = &prossimo;
            };
            if (proprio)
                es.init(opz.VettoreIniziale.data());
            else
                es.init();
            // A Ritz pair whose residual is 1e-9 of its value has its
            // eigenvalue right to about the square of that: the periods
            // agree with those of a search to 1e-12 within 3e-15 on the
            // framed buildings, the participating masses within 2e-11 %,
            // and a fourth of the solves (a restart of the basis) is saved.
            es.compute(Spectra::SortRule::LargestMagn, 2000, 1e-9);
            op.osserva = nullptr;
            if (!ant) // no settled value seen: that count ends without factorising
                prossimo.quando.set_value(std::numeric_limits<double>::quiet_NaN());
            if (es.info() != Spectra::CompInfo::Successful) {
                esito.Codice = EsitoModale;
                esito.Dettaglio = "Analisi modale non convergente";
                return false;
            }
            Eigen::VectorXd l = es.eigenvalues();
            Eigen::MatrixXd v = es.eigenvectors();
            std::vector<Eigen::Index> ord(static_cast<std::size_t>(l.size()));
            std::iota(ord.begin(), ord.end(), 0);
            std::sort(ord.begin(), ord.end(), [&](auto a, auto b) { return l(a) < l(b); });
            lambda.resize(l.size());
            phi.resize(n, l.size());
            for (std::size_t i = 0; i < ord.size(); ++i) {
                lambda(static_cast<Eigen::Index>(i)) = l(ord[i]);
                phi.col(static_cast<Eigen::Index>(i)) = v.col(ord[i]);
            }
            const int k = quanti(lambda, phi);
            if (k < 0 && nev < nevMax) {
                nev = std::min(nevMax, 2 * nev);
                continue;
            }
            // No mode below the highest one kept may be missing: count the
            // eigenvalues below it (negative pivots of K - sigma M).
            const Eigen::Index tenuti = k > 0 ? k : lambda.size();
            const double sigma = lambda(tenuti - 1) * (1 + 1e-6);
            // The count made early holds when its shift is at or above this
            // one and it found the modes kept and no other: then none lies
            // below this shift either. Otherwise (a mode missed, another one
            // just above the highest, fewer kept) it is made here.
            sturm = -1;
            bool contato = false;
            if (ant && tenuti == lambda.size() && ant->sigma >= sigma) {
                const int c = ant->conto.get();
                if (c == tenuti) {
                    sturm = c;
                    contato = true;
                }
            }
            if (!contato) {
                sturm = Fattore::ContaSotto(as.Kff, as.Mff, sigma, ordine);
                if (sturm < 0) // a shift on an eigenvalue: just above it
                    sturm = Fattore::ContaSotto(as.Kff, as.Mff, lambda(tenuti - 1) * (1 + 1e-4), ordine);
            }
            // A mode was skipped (the start vector had nothing of it): a new
            // search for all of them from another start.
            const int voluti = std::min(nevMax, std::max(sturm, nev));
            if (sturm > tenuti && (proprio || voluti > nev) && giro < 11) {
                proprio = false;
                nev = voluti;
                continue;
            }
            lambda.conservativeResize(tenuti);
            phi.conservativeResize(Eigen::NoChange, tenuti);
            break;
        }
    }
    // Mass normalisation and participation.
    const Eigen::Index nmod = lambda.size();
    for (Eigen::Index i = 0; i < nmod; ++i) {
        const double mm = phi.col(i).dot(as.Mff * phi.col(i));
        if (mm > 0)
            phi.col(i) /= std::sqrt(mm);
    }
    const Eigen::MatrixXd G = phi.transpose() * Mr;
    std::array<double, 6> somma{};
    for (Eigen::Index i = 0; i < nmod; ++i) {
        DatiModo mo;
        mo.Omega = std::sqrt(std::max(0.0, lambda(i)));
        mo.Frequenza = mo.Omega / (2 * M_PI);
        mo.Periodo = mo.Omega > 0 ? 1.0 / mo.Frequenza : 0.0;
        for (int k = 0; k < 6; ++k) {
            mo.Gamma[static_cast<std::size_t>(k)] = G(i, k);
            const double mt = out.MassaTotale[static_cast<std::size_t>(k)];
            mo.MassaPerc[static_cast<std::size_t>(k)] = mt > 0 ? 100.0 * G(i, k) * G(i, k) / mt : 0.0;
            somma[static_cast<std::size_t>(k)] += mo.MassaPerc[static_cast<std::size_t>(k)];
        }
        out.Modi.push_back(mo);
    }
    out.MassaRaggiunta = somma;
    out.Raggiunta = true;
    for (int k : direzioni)
        if (somma[static_cast<std::size_t>(k)] < richiesta - 1e-9)
            out.Raggiunta = false;
    if (nmod > 0)
        out.ConteggioSturm =
            sturmFatto ? sturm : Fattore::ContaSotto(as.Kff, as.Mff, lambda(nmod - 1) * (1 + 1e-6), fat.Ordine());
    const Eigen::MatrixXd full = Espandi(phi, Eigen::MatrixXd());
    for (Eigen::Index i = 0; i < nmod; ++i) {
        const Eigen::VectorXd c = full.col(i);
        out.Forme.emplace_back(c.data(), c.data() + c.size());
    }
    return true;
}

std::vector<DatiPiano> Sistema::Piani(const Assemblato& as, const Fattore& fat) const
{
    std::vector<DatiPiano> piani;
    std::vector<std::array<int, 3>> idx;
    for (int m = 1; m <= nMaster_; ++m) {
        if (in_.Master[static_cast<std::size_t>(m)].Tipo != 0)
            continue;
        std::array<int, 3> j{};
        bool ok = true;
        const int comp[3] = {0, 1, 5};
        for (int t = 0; t < 3; ++t) {
            const int d = DofMaster(m, comp[t]);
            const auto& v = voci_[static_cast<std::size_t>(inizio_[static_cast<std::size_t>(d)])];
            if (inizio_[static_cast<std::size_t>(d) + 1] - inizio_[static_cast<std::size_t>(d)] != 1 || v.j >= nF_)
                ok = false;
            else
                j[static_cast<std::size_t>(t)] = v.j;
        }
        DatiPiano p;
        p.Master = m;
        const auto& ms = in_.Master[static_cast<std::size_t>(m)];
        // The lumped translational masses of the mass matrix, member shares
        // included, so that the floor reports the mass the modes move.
        double mt = masse_[static_cast<std::size_t>(DofMaster(m, 0))];
        Eigen::Vector3d s = mt * Eigen::Vector3d(ms.X, ms.Y, ms.Z);
        for (int i = 1; i <= nNodi_; ++i) {
            const auto& nd = in_.Nodi[static_cast<std::size_t>(i)];
            if (nd.Master == m) {
                const double mi = masse_[static_cast<std::size_t>(DofNodo(i, 0))];
                mt += mi;
                s += mi * Eigen::Vector3d(nd.X, nd.Y, nd.Z);
            }
        }
        p.Massa = mt;
        const Eigen::Vector3d c = mt > 0 ? Eigen::Vector3d(s / mt) : Eigen::Vector3d(ms.X, ms.Y, ms.Z);
        p.CentroMasse = {c.x(), c.y(), c.z()};
        piani.push_back(p);
        idx.push_back(ok ? j : std::array<int, 3>{-1, -1, -1});
    }
    if (piani.empty())
        return piani;
    Eigen::MatrixXd B = Eigen::MatrixXd::Zero(nF_, 3 * static_cast<Eigen::Index>(piani.size()));
    for (std::size_t p = 0; p < piani.size(); ++p)
        for (int t = 0; t < 3; ++t)
            if (idx[p][0] >= 0)
                B(idx[p][static_cast<std::size_t>(t)], 3 * static_cast<Eigen::Index>(p) + t) = 1.0;
    const Eigen::MatrixXd U = fat.Risolvi(B);
    for (std::size_t p = 0; p < piani.size(); ++p) {
        if (idx[p][0] < 0)
            continue;
        Eigen::Matrix3d F;
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 3; ++b)
                F(a, b) = U(idx[p][static_cast<std::size_t>(a)], 3 * static_cast<Eigen::Index>(p) + b);
        const auto& ms = in_.Master[static_cast<std::size_t>(piani[p].Master)];
        // F: flexibility of the floor's x, y, rotation (other floors free).
        // The stiffness centre is where a horizontal force leaves the floor
        // unrotated; KT is the torsional stiffness about it. The translational
        // stiffnesses hold the rotation: with it free an eccentric master
        // would add the torsional flexibility and understate the floor.
        piani[p].KT = 1.0 / F(2, 2);
        piani[p].KX = 1.0 / (F(0, 0) - F(2, 0) * F(2, 0) / F(2, 2));
        piani[p].KY = 1.0 / (F(1, 1) - F(2, 1) * F(2, 1) / F(2, 2));
        piani[p].CentroRigidezze = {ms.X - F(2, 1) / F(2, 2), ms.Y + F(2, 0) / F(2, 2)};
    }
    return piani;
}

namespace {

// One mode's diagram of a member at its own stations (positions left 0)
// from the mode's displacements at the member's twelve freedoms.
std::array<std::array<double, 9>, 20> DiagrammaModoAsta(const DatiAsta& e, const Mat6& kt, const Vec12& ug, int ns)
{
    const Vec12 F = e.m.Kg * ug;
    Eigen::Matrix<double, 6, 1> Fl;
    Fl.head<3>() = e.g.R * F.segment<3>(0);
    Fl.tail<3>() = e.g.R * F.segment<3>(3);
    if (kt.isZero(0))
        return DiagrammaScarico(e.g, Fl, ns);
    // A member on soil: the modal soil pressure along it, from the
    // displacements of its flexible ends, shapes the diagram.
    Vec12 un = Vec12::Zero();
    for (int p = 0; p < 4; ++p)
        un.segment<3>(3 * p) = e.g.R * ug.segment<3>(3 * p);
    return DiagrammaScaricoTerreno(e.g, e.r, kt, SpostamentiEstremi(e.m, ug, Vec12::Zero()), un, Fl, ns);
}

} // namespace

std::vector<std::array<Stazione, 20>> Sistema::DiagrammiModaliAsta(const std::vector<int32_t>& firma,
                                                                   const std::vector<std::vector<double>>& forme,
                                                                   const std::vector<double>& coeff, int asta) const
{
    if (asta < 1 || asta > in_.NumAste)
        throw ErroreSistema(EsitoDatiNonValidi, asta, "asta inesistente");
    const auto& ast = in_.Aste[static_cast<std::size_t>(asta)];
    const DatiAsta e = Elemento(in_, asta, firma);
    const Mat6 kt = TerrenoLocale(in_, ast, e.g);
    int dof[12];
    for (int p = 0; p < 12; ++p)
        dof[p] = DofNodo(p < 6 ? ast.NodoI : ast.NodoJ, p % 6);
    const int ns = std::clamp<int>(ast.Suddivisioni, 1, 19);
    const std::size_t nm = std::min(forme.size(), coeff.size());
    std::vector<std::array<Stazione, 20>> out(nm);
    for (std::size_t i = 0; i < nm; ++i) {
        if (forme[i].size() != static_cast<std::size_t>(nf_))
            throw ErroreSistema(EsitoDatiNonValidi, 0, "forma modale con un numero di valori non coerente con il modello");
        Vec12 ug;
        for (int p = 0; p < 12; ++p)
            ug(p) = coeff[i] * forme[i][static_cast<std::size_t>(dof[p])];
        out[i] = DiagrammaModoAsta(e, kt, ug, ns);
    }
    return out;
}

RisultatiCaso Sistema::Spettrale(const Assemblato& as, const RisultatiModali& modale, const std::vector<double>& coeff,
                                 const std::function<double(std::size_t, std::size_t)>& rho) const
{
    RisultatiCaso out;
    out.Spettrale = true;
    const std::size_t nm = modale.Modi.size();
    Eigen::MatrixXd P(static_cast<Eigen::Index>(nm), static_cast<Eigen::Index>(nm));
    for (std::size_t i = 0; i < nm; ++i)
        for (std::size_t j = 0; j < nm; ++j)
            P(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j)) = rho(i, j);
    auto cqc = [&](const Eigen::MatrixXd& R) { // rows: modes; returns per column
        const Eigen::MatrixXd PR = P * R;
        Eigen::VectorXd v(R.cols());
        for (Eigen::Index c = 0; c < R.cols(); ++c)
            v(c) = std::sqrt(std::max(0.0, R.col(c).dot(PR.col(c))));
        return v;
    };
    // Modal displacements (full freedoms x modes).
    Eigen::MatrixXd u(nf_, static_cast<Eigen::Index>(nm));
    for (std::size_t i = 0; i < nm; ++i)
        u.col(static_cast<Eigen::Index>(i)) = coeff[i] * Eigen::Map<const Eigen::VectorXd>(modale.Forme[i].data(), nf_);
    out.Diagrammi.assign(180 * static_cast<std::size_t>(in_.NumAste), 0.0);
    Eigen::MatrixXd st(static_cast<Eigen::Index>(nm), 180);
    for (int a = 1; a <= in_.NumAste; ++a) {
        const auto& ast = in_.Aste[static_cast<std::size_t>(a)];
        DatiAsta proprio;
        const DatiAsta& e = DatiDellAsta(as, in_, a, proprio);
        const Mat6 kt = TerrenoLocale(in_, ast, e.g);
        int dof[12];
        for (int p = 0; p < 12; ++p)
            dof[p] = DofNodo(p < 6 ? ast.NodoI : ast.NodoJ, p % 6);
        const int ns = std::clamp<int>(ast.Suddivisioni, 1, 19);
        st.setZero();
        for (std::size_t i = 0; i < nm; ++i) {
            Vec12 ug;
            for (int p = 0; p < 12; ++p)
                ug(p) = u(dof[p], static_cast<Eigen::Index>(i));
            const auto d = DiagrammaModoAsta(e, kt, ug, ns);
            for (int s = 0; s <= ns; ++s)
                for (int c = 0; c < 9; ++c)
                    st(static_cast<Eigen::Index>(i), 9 * s + c) = d[static_cast<std::size_t>(s)][static_cast<std::size_t>(c)];
        }
        const Eigen::VectorXd v = cqc(st);
        for (int s = 0; s <= ns; ++s) {
            for (int c = 3; c < 9; ++c)
                out.Diagrammi[180 * static_cast<std::size_t>(a - 1) + static_cast<std::size_t>(9 * s + c)] = v(9 * s + c);
            const Eigen::Vector3d p = e.g.Xi + (e.g.L * s / ns) * e.g.R.row(0).transpose();
            for (int c = 0; c < 3; ++c)
                out.Diagrammi[180 * static_cast<std::size_t>(a - 1) + static_cast<std::size_t>(9 * s + c)] = p(c);
        }
    }
    // Plates: the combined forces per unit width at the element points:
    // each mode's vertices recovered at the nodes from its element centres,
    // then combined.
    const std::vector<RifElemento> elenco = ElenchiPiastre(in_);
    out.Piastre.reserve(40 * elenco.size());
    const std::vector<SezionePiastra> sezioni = SezioniPiastre(in_, as.Firma);
    std::vector<std::vector<std::vector<SforziPunto>>> centri(static_cast<std::size_t>(std::max(0, in_.NumPiastre)) + 1);
    for (const auto& rif : elenco) {
        GeometriaPiastra g;
        try {
            g = GeometriaElemento(in_, rif.Gruppo, rif.Elemento);
        } catch (const ErroreSistema& e) {
            if (e.Elemento != 0)
                throw;
            throw ErroreSistema(e.Codice, rif.Gruppo, e.what());
        }
        const SezionePiastra& sez = sezioni[static_cast<std::size_t>(g.Gruppo)];
        Eigen::MatrixXd ue(6 * g.n, static_cast<Eigen::Index>(nm));
        for (int p = 0; p < 6 * g.n; ++p)
            ue.row(p) = u.row(DofNodo(g.Nodi[static_cast<std::size_t>(p / 6)], p % 6));
        auto& cg = centri[static_cast<std::size_t>(g.Gruppo)];
        cg.resize(static_cast<std::size_t>(g.Elemento) + 1);
        for (std::size_t i = 0; i < nm; ++i)
            cg[static_cast<std::size_t>(g.Elemento)].push_back(SforziCentro(g, sez, ue.col(static_cast<Eigen::Index>(i))));
    }
    Eigen::MatrixXd sp(static_cast<Eigen::Index>(nm), 40);
    std::unique_ptr<RecuperoNodale> rec;
    for (const auto& r : elenco) {
        auto& cg = centri[static_cast<std::size_t>(r.Gruppo)];
        if (r.Elemento == 1)
            rec = std::make_unique<RecuperoNodale>(in_, r.Gruppo);
        sp.setZero();
        for (std::size_t i = 0; i < nm; ++i)
            for (int k = 0; k < 8; ++k)
                sp(static_cast<Eigen::Index>(i), 32 + k) = cg[static_cast<std::size_t>(r.Elemento)][i][static_cast<std::size_t>(k)];
        const int nv = in_.Piastre[static_cast<std::size_t>(r.Gruppo)].Elementi[static_cast<std::size_t>(r.Elemento)].NumVertici();
        for (int v = 0; v < nv; ++v)
            for (const auto& w : rec->Pesi(r.Elemento, v))
                for (std::size_t i = 0; i < nm; ++i) {
                    const SforziPunto c = RuotaSforzi(cg[static_cast<std::size_t>(w.Elemento)][i], w.Cos, w.Sin);
                    for (int k = 0; k < 8; ++k)
                        sp(static_cast<Eigen::Index>(i), 8 * v + k) += w.Peso * c[static_cast<std::size_t>(k)];
                }
        const Eigen::VectorXd v = cqc(sp);
        out.Piastre.insert(out.Piastre.end(), v.data(), v.data() + 40);
    }
    const Eigen::VectorXd us = cqc(u.transpose());
    out.Spost.assign(us.data(), us.data() + us.size());
    // Reactions of each mode from the assembled rows (the shapes are zero
    // at the restrained freedoms).
    Eigen::MatrixXd uF(nF_, static_cast<Eigen::Index>(nm));
    for (int j = 0; j < nF_; ++j)
        uF.row(j) = u.row(indip_[static_cast<std::size_t>(j)]);
    const Eigen::MatrixXd rX = ResiduoFissi(as, uF, Eigen::MatrixXd());
    Eigen::MatrixXd R(static_cast<Eigen::Index>(nm), nf_);
    for (std::size_t i = 0; i < nm; ++i) {
        const std::vector<double> ri = Reazioni(rX.col(static_cast<Eigen::Index>(i)), u.col(static_cast<Eigen::Index>(i)));
        R.row(static_cast<Eigen::Index>(i)) = Eigen::Map<const Eigen::RowVectorXd>(ri.data(), nf_);
    }
    const Eigen::VectorXd rs = cqc(R);
    out.Reaz.assign(rs.data(), rs.data() + rs.size());
    return out;
}

} // namespace corlin::fem
