// Count of the eigenvalues below a shift: the inertia of K - sigma M from a
// multifrontal symmetric-indefinite factorisation with pivoting (MUMPS).
// By Sylvester's law the negative pivots are the eigenvalues below sigma;
// the pivoting keeps the count right where a factorisation without it
// (simplicial LDL') may break down or lose accuracy.
#include <algorithm>
#include <cmath>
#include <future>
#include <limits>
#include <mutex>

#include <dmumps_c.h>

#include "platform/corlin/Fem_Sistema.h"

namespace corlin::fem {

namespace {

constexpr int UsaCommWorld = -987654;

// MUMPS keeps state in Fortran modules: one factorisation at a time.
std::mutex& Guardia()
{
    static std::mutex m;
    return m;
}

struct Istanza {
    DMUMPS_STRUC_C id{};
    bool aperta = false;
    Istanza()
    {
        id.job = -1;
        id.par = 1;
        id.sym = 2; // symmetric, possibly indefinite
        id.comm_fortran = UsaCommWorld;
        dmumps_c(&id);
        aperta = id.infog[0] >= 0;
    }
    ~Istanza()
    {
        if (aperta) {
            id.job = -2;
            dmumps_c(&id);
        }
    }
    Istanza(const Istanza&) = delete;
    Istanza& operator=(const Istanza&) = delete;
};

// The lower triangle of K - sigma M, one-based, merged column by column
// straight from the two matrices: the sum as a matrix of its own held both
// triangles and cost half to two thirds of MUMPS's analysis. The values are
// those of that sum to the bit. MUMPS adds up repeated entries, so a column
// whose rows came unsorted would still give the same matrix.
void TriangoloInferioreConta(const SpMat& K, const SpMat& M, double sigma, std::vector<int>& irn,
                             std::vector<int>& jcn, std::vector<double>& a)
{
    const int n = static_cast<int>(K.cols());
    const auto stima = static_cast<std::size_t>((K.nonZeros() + M.nonZeros()) / 2 + n);
    irn.reserve(stima);
    jcn.reserve(stima);
    a.reserve(stima);
    for (int j = 0; j < n; ++j) {
        SpMat::InnerIterator k(K, j), m(M, j);
        while (k || m) {
            int r;
            double v;
            if (k && (!m || k.row() < m.row())) {
                r = static_cast<int>(k.row());
                v = k.value();
                ++k;
            } else if (!k || m.row() < k.row()) {
                r = static_cast<int>(m.row());
                v = -(sigma * m.value());
                ++m;
            } else {
                r = static_cast<int>(k.row());
                v = k.value() - sigma * m.value();
                ++k;
                ++m;
            }
            if (r >= j) {
                irn.push_back(r + 1);
                jcn.push_back(j + 1);
                a.push_back(v);
            }
        }
    }
}

// The same lower triangle with the stiffness and the mass apart (zero where
// a matrix has no entry), for a shift known later: k - sigma m gives each
// value of TriangoloInferioreConta to the bit (an entry of the mass alone,
// 0 - sigma m, differs at most in the sign of a zero).
void TriangoloInferioreParti(const SpMat& K, const SpMat& M, std::vector<int>& irn, std::vector<int>& jcn,
                             std::vector<double>& kv, std::vector<double>& mv)
{
    const int n = static_cast<int>(K.cols());
    const auto stima = static_cast<std::size_t>((K.nonZeros() + M.nonZeros()) / 2 + n);
    irn.reserve(stima);
    jcn.reserve(stima);
    kv.reserve(stima);
    mv.reserve(stima);
    for (int j = 0; j < n; ++j) {
        SpMat::InnerIterator k(K, j), m(M, j);
        while (k || m) {
            int r;
            double vk = 0, vm = 0;
            if (k && (!m || k.row() < m.row())) {
                r = static_cast<int>(k.row());
                vk = k.value();
                ++k;
            } else if (!k || m.row() < k.row()) {
                r = static_cast<int>(m.row());
                vm = m.value();
                ++m;
            } else {
                r = static_cast<int>(k.row());
                vk = k.value();
                vm = m.value();
                ++k;
                ++m;
            }
            if (r >= j) {
                irn.push_back(r + 1);
                jcn.push_back(j + 1);
                kv.push_back(vk);
                mv.push_back(vm);
            }
        }
    }
}

// MUMPS's position of each variable from an elimination order (position ->
// freedom); empty when the order is not a permutation of 0..n-1.
std::vector<int> Posizioni(const std::vector<int>& ordine, int n)
{
    std::vector<int> posizione;
    if (static_cast<int>(ordine.size()) == n) {
        posizione.assign(static_cast<std::size_t>(n), 0);
        std::vector<bool> visto(static_cast<std::size_t>(n), false);
        for (int k = 0; k < n; ++k) {
            const int v = ordine[static_cast<std::size_t>(k)];
            if (v < 0 || v >= n || visto[static_cast<std::size_t>(v)]) {
                posizione.clear();
                break;
            }
            visto[static_cast<std::size_t>(v)] = true;
            posizione[static_cast<std::size_t>(v)] = k + 1;
        }
    }
    return posizione;
}

// The controls that keep the count exact (see ContaSotto) and the matrix.
void Imposta(DMUMPS_STRUC_C& id, int n, std::vector<int>& irn, std::vector<int>& jcn, std::vector<double>& a,
             std::vector<int>& posizione)
{
    id.icntl[0] = -1; // no messages
    id.icntl[1] = -1;
    id.icntl[2] = -1;
    id.icntl[3] = 0;
    id.icntl[4] = 0; // assembled matrix
    if (!posizione.empty()) {
        id.icntl[6] = 1;
        id.perm_in = posizione.data();
    }
    id.icntl[7] = 77;
    id.cntl[0] = 0.01;
    id.icntl[23] = 0;
    id.icntl[34] = 0;
    id.icntl[12] = 1;
    id.icntl[30] = 1; // the factors are not kept: only the inertia is wanted
    id.n = n;
    id.nnz = static_cast<MUMPS_INT8>(a.size());
    id.irn = irn.data();
    id.jcn = jcn.data();
    id.a = a.data();
}

// The numerical factorisation after the analysis: the negative pivots, or
// -1. The estimate of the working space can fall short with delayed
// pivots: more room, a bounded number of times.
int Fattorizzazione(DMUMPS_STRUC_C& id)
{
    for (int prova = 0; prova < 4; ++prova) {
        id.job = 2;
        dmumps_c(&id);
        if (id.infog[0] == -8 || id.infog[0] == -9 || id.infog[0] == -14 || id.infog[0] == -15 ||
            id.infog[0] == -17 || id.infog[0] == -20) {
            id.icntl[13] = std::max(id.icntl[13], 20) * 2;
            continue;
        }
        break;
    }
    if (id.infog[0] < 0)
        return -1;
    return id.infog[11];
}

} // namespace

int Fattore::ContaSottoQuando(const SpMat& K, const SpMat& M, std::shared_future<double> sigma,
                              const std::vector<int>& ordine)
{
    const int n = static_cast<int>(K.rows());
    auto attendi = [&] {
        try {
            return sigma.get();
        } catch (const std::future_error&) {
            return std::numeric_limits<double>::quiet_NaN();
        }
    };
    if (n == 0 || K.cols() != n || M.rows() != n || M.cols() != n) {
        attendi();
        return -1;
    }
    std::vector<int> irn, jcn;
    std::vector<double> kv, mv;
    TriangoloInferioreParti(K, M, irn, jcn, kv, mv);
    std::vector<double> a = kv;
    std::vector<int> posizione = Posizioni(ordine, n);
    // With the order given and no compressed ordering MUMPS's analysis
    // reads the pattern only; should it read the values, the scaling it
    // chose would still be a congruence and the count the same. The lock
    // is held for each call into MUMPS, not while waiting for the shift:
    // its instances are separate, its module state is not, so another
    // count runs in between.
    std::unique_lock<std::mutex> blocco(Guardia());
    Istanza s;
    if (!s.aperta) {
        blocco.unlock();
        attendi();
        blocco.lock();
        return -1;
    }
    auto& id = s.id;
    Imposta(id, n, irn, jcn, a, posizione);
    id.job = 1;
    {
        FiliCalcolo fili;
        dmumps_c(&id);
    }
    const bool analizzata = id.infog[0] >= 0;
    blocco.unlock();
    const double sg = attendi();
    blocco.lock();
    if (!analizzata || !std::isfinite(sg))
        return -1;
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = kv[i] - sg * mv[i];
    FiliCalcolo fili;
    return Fattorizzazione(id);
}

int Fattore::ContaSotto(const SpMat& K, const SpMat& M, double sigma, const std::vector<int>& ordine)
{
    const int n = static_cast<int>(K.rows());
    if (n == 0 || K.cols() != n || M.rows() != n || M.cols() != n || !std::isfinite(sigma))
        return -1;
    std::vector<int> irn, jcn;
    std::vector<double> a;
    TriangoloInferioreConta(K, M, sigma, irn, jcn, a);
    // The order of the stiffness factor: the same pattern, no new analysis
    // of the graph. MUMPS takes the position of each variable.
    std::vector<int> posizione = Posizioni(ordine, n);

    std::lock_guard<std::mutex> blocco(Guardia());
    FiliCalcolo fili;
    Istanza s;
    if (!s.aperta)
        return -1;
    auto& id = s.id;
    // What keeps the count exact. The scaling (the automatic choice, on
    // these matrices as good as any other) is D A D with D diagonal and
    // positive, a congruence: the same inertia. Without it the plate
    // buildings delayed twenty thousand pivots and needed three times the
    // operations and four tries for room. Pivots below the threshold
    // (the relative 0.01, MUMPS's own) are delayed or paired in 2x2
    // blocks, never accepted small: the growth of the entries stays
    // bounded and the factors are those of a matrix close to A. A null
    // pivot is not replaced (that would give it a sign of MUMPS's choice):
    // a shift on an eigenvalue is reported as a failure and the caller
    // moves it. No block low-rank compression: its error is
    // relative to the fronts, while the eigenvalue of A nearest zero is
    // some 2e-6 of the shift times the mass, many orders below the norm
    // of K on a fine mesh, so a compressed front could flip its sign.
    // The root front stays with MUMPS's own kernel and its pivoting, not
    // with ScaLAPACK (so it is with one process; the setting keeps it so).
    Imposta(id, n, irn, jcn, a, posizione);
    id.job = 1;
    dmumps_c(&id);
    if (id.infog[0] < 0)
        return -1;
    return Fattorizzazione(id);
}

} // namespace corlin::fem
