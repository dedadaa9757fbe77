#include "platform/corlin/Nl_fattore.h"

#include <algorithm>
#include <atomic>
#include <numeric>

namespace corlin::nl {

namespace {

// Below this many operations (about a tenth of a millisecond) the factor is
// computed on the calling thread: waking threads would cost more.
constexpr double OperazioniMinimeParallelo = 2e5;

// Subtrees per thread: enough to even out their unequal sizes.
constexpr int SottoalberiPerThread = 4;

} // namespace

void LdltAlbero::analyzePattern(const Eigen::SparseMatrix<double>& a)
{
    Base::analyzePattern(a);
    origine_.clear();
    righeSotto_.clear();
    inizio_.assign(1, 0);
    righeAlte_.clear();
    quotaSeriale_ = 1;
    if (info() != Eigen::Success || !a.isCompressed())
        return;
    const int n = static_cast<int>(a.rows());
    // The permuted upper triangle that the factorisation reads is made by
    // Eigen from the lower triangle of `a`; made once from the positions of
    // the entries, it tells where each of its entries comes from, and every
    // later factorisation copies the values straight into it.
    Eigen::SparseMatrix<double> pos = a;
    for (Eigen::Index p = 0; p < pos.nonZeros(); ++p)
        pos.valuePtr()[p] = static_cast<double>(p);
    ap_.resize(n, n);
    ap_.selfadjointView<Eigen::Upper>() = pos.selfadjointView<Eigen::Lower>().twistedBy(m_P);
    ap_.makeCompressed();
    origine_.resize(static_cast<std::size_t>(ap_.nonZeros()));
    for (Eigen::Index p = 0; p < ap_.nonZeros(); ++p)
        origine_[static_cast<std::size_t>(p)] = static_cast<int>(ap_.valuePtr()[p]);

    // Operations of each column (its count squared) and of each subtree
    // (a child always comes before its parent).
    std::vector<double> w(static_cast<std::size_t>(n)), W(static_cast<std::size_t>(n), 0.0);
    double totale = 0;
    for (int j = 0; j < n; ++j) {
        const double c = static_cast<double>(m_nonZerosPerCol[j]) + 1;
        w[static_cast<std::size_t>(j)] = c * c;
        totale += c * c;
        W[static_cast<std::size_t>(j)] += c * c;
        if (m_parent[j] >= 0)
            W[static_cast<std::size_t>(m_parent[j])] += W[static_cast<std::size_t>(j)];
    }
    const int nt = EsecutoreParallelo::Globale().NumeroThread();
    if (nt <= 1 || totale < OperazioniMinimeParallelo) {
        righeAlte_.resize(static_cast<std::size_t>(n));
        std::iota(righeAlte_.begin(), righeAlte_.end(), 0);
        return;
    }
    // A subtree light enough goes to a thread whole; the nodes whose
    // subtree is heavier stay on the calling thread.
    const double soglia = totale / (SottoalberiPerThread * nt);
    std::vector<int> radice(static_cast<std::size_t>(n), -1);
    for (int j = n - 1; j >= 0; --j) {
        if (W[static_cast<std::size_t>(j)] > soglia)
            continue;
        const int p = m_parent[j];
        radice[static_cast<std::size_t>(j)] = p < 0 || radice[static_cast<std::size_t>(p)] < 0 ? j : radice[static_cast<std::size_t>(p)];
    }
    std::vector<int> radici;
    double alto = 0;
    for (int j = 0; j < n; ++j) {
        if (radice[static_cast<std::size_t>(j)] < 0) {
            righeAlte_.push_back(j);
            alto += w[static_cast<std::size_t>(j)];
        } else if (radice[static_cast<std::size_t>(j)] == j) {
            radici.push_back(j);
        }
    }
    std::stable_sort(radici.begin(), radici.end(),
                     [&](int x, int y) { return W[static_cast<std::size_t>(x)] > W[static_cast<std::size_t>(y)]; });
    std::vector<int> posto(static_cast<std::size_t>(n), -1);
    for (std::size_t s = 0; s < radici.size(); ++s)
        posto[static_cast<std::size_t>(radici[s])] = static_cast<int>(s);
    std::vector<int> quanti(radici.size() + 1, 0);
    for (int j = 0; j < n; ++j)
        if (radice[static_cast<std::size_t>(j)] >= 0)
            ++quanti[static_cast<std::size_t>(posto[static_cast<std::size_t>(radice[static_cast<std::size_t>(j)])]) + 1];
    inizio_.assign(radici.size() + 1, 0);
    for (std::size_t s = 0; s < radici.size(); ++s)
        inizio_[s + 1] = inizio_[s] + quanti[s + 1];
    righeSotto_.resize(static_cast<std::size_t>(inizio_.back()));
    std::vector<int> pieno(inizio_.begin(), inizio_.end() - 1);
    for (int j = 0; j < n; ++j)
        if (radice[static_cast<std::size_t>(j)] >= 0)
            righeSotto_[static_cast<std::size_t>(pieno[static_cast<std::size_t>(posto[static_cast<std::size_t>(radice[static_cast<std::size_t>(j)])])]++)] = j;
    quotaSeriale_ = alto / totale;
}

// The rows of L, each as Eigen's simplicial factorisation computes it: the
// pattern of the row in topological order, then the sparse triangular solve
// that gives its entries and its pivot.
bool LdltAlbero::Righe(const CholMatrixType& ap, const int* righe, int nr, double* y, int* pattern, int* tags)
{
    const int size = static_cast<int>(ap.rows());
    const int* Lp = m_matrix.outerIndexPtr();
    int* Li = m_matrix.innerIndexPtr();
    double* Lx = m_matrix.valuePtr();
    const int* Ap = ap.outerIndexPtr();
    const int* Ai = ap.innerIndexPtr();
    const double* Ax = ap.valuePtr();
    for (int r = 0; r < nr; ++r) {
        const int k = righe[r];
        y[k] = 0.0;
        int top = size;
        tags[k] = k;
        m_nonZerosPerCol[k] = 0;
        for (int q = Ap[k]; q < Ap[k + 1]; ++q) {
            int i = Ai[q];
            if (i <= k) {
                y[i] += Ax[q];
                int len;
                for (len = 0; tags[i] != k; i = m_parent[i]) {
                    pattern[len++] = i;
                    tags[i] = k;
                }
                while (len > 0)
                    pattern[--top] = pattern[--len];
            }
        }
        double d = y[k] * m_shiftScale + m_shiftOffset;
        y[k] = 0.0;
        for (; top < size; ++top) {
            const int i = pattern[top];
            const double yi = y[i];
            y[i] = 0.0;
            const double l_ki = yi / m_diag[i];
            const int p2 = Lp[i] + m_nonZerosPerCol[i];
            int p;
            for (p = Lp[i]; p < p2; ++p)
                y[Li[p]] -= Lx[p] * yi;
            d -= l_ki * yi;
            Li[p] = k;
            Lx[p] = l_ki;
            ++m_nonZerosPerCol[i];
        }
        m_diag[k] = d;
        if (d == 0.0)
            return false;
    }
    return true;
}

void LdltAlbero::factorize(const Eigen::SparseMatrix<double>& a)
{
    const int n = static_cast<int>(a.rows());
    if (!m_analysisIsOk || origine_.empty() || !a.isCompressed() || a.cols() != n || ap_.rows() != n ||
        m_parent.size() != n) {
        Base::factorize(a);
        return;
    }
    const double* v = a.valuePtr();
    double* dst = ap_.valuePtr();
    const std::size_t nv = origine_.size();
    for (std::size_t p = 0; p < nv; ++p)
        dst[p] = v[origine_[p]];
    m_diag.resize(n);
    std::atomic<bool> ok{true};
    const int ns = NumeroSottoalberi();
    if (ns > 0) {
        EsecutoreParallelo::Globale().PerOgni(ns, 1, [&](int s0, int s1) {
            std::vector<double> y(static_cast<std::size_t>(n), 0.0);
            std::vector<int> pattern(static_cast<std::size_t>(n)), tags(static_cast<std::size_t>(n), -1);
            for (int s = s0; s < s1 && ok.load(std::memory_order_relaxed); ++s)
                if (!Righe(ap_, righeSotto_.data() + inizio_[static_cast<std::size_t>(s)],
                           inizio_[static_cast<std::size_t>(s) + 1] - inizio_[static_cast<std::size_t>(s)], y.data(),
                           pattern.data(), tags.data()))
                    ok = false;
        }, &stima_);
    }
    if (ok) {
        std::vector<double> y(static_cast<std::size_t>(n), 0.0);
        std::vector<int> pattern(static_cast<std::size_t>(n)), tags(static_cast<std::size_t>(n), -1);
        ok = Righe(ap_, righeAlte_.data(), static_cast<int>(righeAlte_.size()), y.data(), pattern.data(), tags.data());
    }
    m_info = ok ? Eigen::Success : Eigen::NumericalIssue;
    m_factorizationIsOk = true;
}

} // namespace corlin::nl
