// Sparse Cholesky factor of the free stiffness (CHOLMOD, supernodal) with an
// elimination order of our own for buildings with rigid floors, and the
// thread settings of the numerical libraries.
#include <dlfcn.h>

#include <mutex>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <thread>

#include <cholmod.h>

#include "platform/corlin/Fem_Sistema.h"
#include "platform/corlin/Fem_Squadra.h"

namespace corlin::fem {

// ---------------------------------------------------------------- threads

namespace {

// The OpenMP runtime and OpenBLAS are reached by name: the libraries that
// use them are loaded with the solver, and a BLAS without threads (or a
// process without OpenMP) simply has no such entry.
struct Librerie {
    using FnI = int (*)();
    using FnV = void (*)(int);
    FnI ompGetDyn, ompGetMax, blasGet;
    FnV ompSetDyn, ompSetNum, blasSet;
    bool serializzare = false;
    Librerie()
    {
        ompGetDyn = Simbolo<FnI>("omp_get_dynamic");
        ompGetMax = Simbolo<FnI>("omp_get_max_threads");
        ompSetDyn = Simbolo<FnV>("omp_set_dynamic");
        ompSetNum = Simbolo<FnV>("omp_set_num_threads");
        blasGet = Simbolo<FnI>("openblas_get_num_threads");
        blasSet = Simbolo<FnV>("openblas_set_num_threads");
        // OpenBLAS built without threads takes its work buffers from a
        // table without locks: two threads inside it at once can be given
        // the same buffer and factorise each other's numbers (a floor strip
        // checked beside another came back singular). Its calls are
        // serialised; a BLAS with threads, or the reference BLAS, is
        // reentrant.
        const auto parallelo = Simbolo<FnI>("openblas_get_parallel");
        serializzare = parallelo && parallelo() == 0;
    }
    bool Omp() const { return ompGetDyn && ompGetMax && ompSetDyn && ompSetNum; }
    bool Blas() const { return blasGet && blasSet; }

private:
    template <class F>
    static F Simbolo(const char* nome)
    {
        return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, nome));
    }
};

const Librerie& Lib()
{
    static const Librerie l;
    return l;
}

// Read once: the C library answers hardware_concurrency() by opening and
// parsing /sys/devices/system/cpu/online every time, and Liberi() runs
// before every parallel loop (some 20 000 times in one small pushover).
int Processori()
{
    static const int n = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    return n;
}

// The BLAS calls of a serialised BLAS, and the count of the objects alive:
// the BLAS thread count is process-wide, so the first object sets it and
// the last one gives the caller's back (each restoring its own would leave
// whichever finished last).
std::recursive_mutex& GuardiaBlas()
{
    static std::recursive_mutex m;
    return m;
}
std::mutex& GuardiaConteggio()
{
    static std::mutex m;
    return m;
}
int attivi = 0, blasOriginale = -1;

} // namespace

bool FiliCalcolo::BlasSerializzato()
{
    return Lib().serializzare;
}

namespace {
std::atomic<int> richiesti{0};
} // namespace

void FiliCalcolo::Richiesti(int fili)
{
    richiesti.store(std::max(0, fili), std::memory_order_relaxed);
}

int FiliCalcolo::Richiesti() { return richiesti.load(std::memory_order_relaxed); }

int FiliCalcolo::Liberi()
{
    const int r = richiesti.load(std::memory_order_relaxed);
    return r > 0 ? r : Processori();
}

FiliCalcolo::FiliCalcolo()
{
    const auto& l = Lib();
    // CHOLMOD opens its parallel regions with a fixed thread count: the
    // count the user asked for, else the cores, exactly. The runtime's
    // dynamic adjustment stays off: it trims a region to the cores idle by
    // the load average, so the same factorisation ran on one thread or on
    // all of them as other programs came and went (the OS shares the cores
    // among every program's threads).
    // These settings belong to the calling thread only.
    if (l.Omp()) {
        dinamico_ = l.ompGetDyn();
        omp_ = l.ompGetMax();
        l.ompSetDyn(0);
        l.ompSetNum(Liberi());
    }
    if (l.serializzare) {
        GuardiaBlas().lock();
        bloccato_ = true;
    }
    // OpenBLAS threads are process-wide: the count asked for, else the
    // cores, set by the first object alive.
    if (l.Blas()) {
        std::lock_guard<std::mutex> g(GuardiaConteggio());
        if (attivi++ == 0) {
            blasOriginale = l.blasGet();
            l.blasSet(Liberi());
        }
    }
}

FiliCalcolo::~FiliCalcolo()
{
    const auto& l = Lib();
    if (dinamico_ >= 0) {
        l.ompSetDyn(dinamico_);
        l.ompSetNum(omp_);
    }
    if (l.Blas()) {
        std::lock_guard<std::mutex> g(GuardiaConteggio());
        if (--attivi == 0 && blasOriginale > 0)
            l.blasSet(blasOriginale);
    }
    if (bloccato_)
        GuardiaBlas().unlock();
}

// ---------------------------------------------------------------- ordering

namespace {

// A CHOLMOD view of an Eigen matrix (no copy). `stype` -1: the lower
// triangle holds the symmetric matrix.
cholmod_sparse Vista(const SpMat& K, int stype, bool valori)
{
    cholmod_sparse A{};
    A.nrow = static_cast<std::size_t>(K.rows());
    A.ncol = static_cast<std::size_t>(K.cols());
    A.nzmax = static_cast<std::size_t>(K.nonZeros());
    A.p = const_cast<int*>(K.outerIndexPtr());
    A.nz = const_cast<int*>(K.innerNonZeroPtr());
    A.i = const_cast<int*>(K.innerIndexPtr());
    A.x = valori ? const_cast<double*>(K.valuePtr()) : nullptr;
    A.stype = stype;
    A.itype = CHOLMOD_INT;
    A.xtype = valori ? CHOLMOD_REAL : CHOLMOD_PATTERN;
    A.dtype = CHOLMOD_DOUBLE;
    A.sorted = 1;
    A.packed = K.isCompressed() ? 1 : 0;
    return A;
}

// Graph of the nodes (the freedoms of one node eliminated together): a
// third of the vertices of the freedom graph, so the ordering is quicker,
// and the masters left out. A master is coupled to every node of its floor
// and of the storeys above and below: left in the graph it is a hub that
// spoils the separators; ordered last it makes a dense row across the whole
// factor. Placed right after its last neighbour it joins the separator that
// closes its floors, and its row spans only that part of the building.
std::vector<int> Ordina(const SpMat& K, const std::vector<int>& gruppi, cholmod_common& c, bool metis)
{
    const int n = static_cast<int>(K.rows());
    const bool conGruppi = static_cast<int>(gruppi.size()) == n;
    // Compact group of every freedom (-1 master).
    std::vector<int> gr(static_cast<std::size_t>(n), -1);
    int ng = 0;
    {
        std::vector<int> mappa;
        for (int j = 0; j < n; ++j) {
            const int g = conGruppi ? gruppi[static_cast<std::size_t>(j)] : j;
            if (g < 0)
                continue;
            if (static_cast<std::size_t>(g) >= mappa.size())
                mappa.resize(static_cast<std::size_t>(g) + 1, -1);
            int& m = mappa[static_cast<std::size_t>(g)];
            if (m < 0)
                m = ng++;
            gr[static_cast<std::size_t>(j)] = m;
        }
    }
    // Members of each group.
    std::vector<int> inizio(static_cast<std::size_t>(ng + 1), 0), membri(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j)
        if (gr[static_cast<std::size_t>(j)] >= 0)
            ++inizio[static_cast<std::size_t>(gr[static_cast<std::size_t>(j)]) + 1];
    std::partial_sum(inizio.begin(), inizio.end(), inizio.begin());
    {
        std::vector<int> pos(inizio.begin(), inizio.end() - 1);
        for (int j = 0; j < n; ++j)
            if (gr[static_cast<std::size_t>(j)] >= 0)
                membri[static_cast<std::size_t>(pos[static_cast<std::size_t>(gr[static_cast<std::size_t>(j)])]++)] = j;
    }
    // Quotient graph (both triangles, no diagonal), read as its upper part.
    std::vector<int> gp(static_cast<std::size_t>(ng + 1), 0), gi;
    gi.reserve(static_cast<std::size_t>(K.nonZeros() / 4 + ng));
    {
        std::vector<int> segno(static_cast<std::size_t>(ng), -1);
        for (int g = 0; g < ng; ++g) {
            segno[static_cast<std::size_t>(g)] = g;
            for (int q = inizio[static_cast<std::size_t>(g)]; q < inizio[static_cast<std::size_t>(g) + 1]; ++q)
                for (SpMat::InnerIterator it(K, membri[static_cast<std::size_t>(q)]); it; ++it) {
                    const int h = gr[static_cast<std::size_t>(it.row())];
                    if (h >= 0 && segno[static_cast<std::size_t>(h)] != g) {
                        segno[static_cast<std::size_t>(h)] = g;
                        gi.push_back(h);
                    }
                }
            std::sort(gi.begin() + gp[static_cast<std::size_t>(g)], gi.end());
            gp[static_cast<std::size_t>(g) + 1] = static_cast<int>(gi.size());
        }
    }
    std::vector<int> pg(static_cast<std::size_t>(ng));
    if (ng > 0) {
        cholmod_sparse G{};
        G.nrow = G.ncol = static_cast<std::size_t>(ng);
        G.nzmax = std::max<std::size_t>(1, gi.size());
        if (gi.empty())
            gi.push_back(0);
        G.p = gp.data();
        G.i = gi.data();
        G.stype = 1;
        G.itype = CHOLMOD_INT;
        G.xtype = CHOLMOD_PATTERN;
        G.dtype = CHOLMOD_DOUBLE;
        G.sorted = 1;
        G.packed = 1;
        const int ok = metis ? cholmod_metis(&G, nullptr, 0, 1, pg.data(), &c) : cholmod_amd(&G, nullptr, 0, pg.data(), &c);
        if (!ok)
            return {};
    }
    // Freedoms of the nodes in their order, then each master after its
    // last neighbour.
    std::vector<std::pair<double, int>> chiave;
    chiave.reserve(static_cast<std::size_t>(n));
    std::vector<int> pos(static_cast<std::size_t>(n), -1);
    int k = 0;
    for (int g : pg)
        for (int q = inizio[static_cast<std::size_t>(g)]; q < inizio[static_cast<std::size_t>(g) + 1]; ++q) {
            const int j = membri[static_cast<std::size_t>(q)];
            pos[static_cast<std::size_t>(j)] = k;
            chiave.emplace_back(k++, j);
        }
    for (int j = 0; j < n; ++j) {
        if (gr[static_cast<std::size_t>(j)] >= 0)
            continue;
        int ultimo = -1;
        for (SpMat::InnerIterator it(K, j); it; ++it)
            ultimo = std::max(ultimo, pos[static_cast<std::size_t>(it.row())]);
        chiave.emplace_back(ultimo < 0 ? n : ultimo + 0.5, j);
    }
    std::stable_sort(chiave.begin(), chiave.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> ordine(static_cast<std::size_t>(n));
    for (int q = 0; q < n; ++q)
        ordine[static_cast<std::size_t>(q)] = chiave[static_cast<std::size_t>(q)].second;
    return ordine;
}

} // namespace

// ---------------------------------------------------------------- factor

namespace {

// A pivot below 1e-14 of its diagonal (squared, as L holds its root) is
// round-off: fourteen digits cancelled.
constexpr double SogliaPivot = 1e-14;
constexpr double MollaMeccanismo = 1e-12;
constexpr int MaxMeccanismi = 64;

// Diagonal entry of column k of an LL' factor (the pivot's square root).
double PivotFattore(const cholmod_factor& L, int k)
{
    const double* x = static_cast<const double*>(L.x);
    if (L.is_super) {
        const int* super = static_cast<const int*>(L.super);
        const int* pi = static_cast<const int*>(L.pi);
        const int* px = static_cast<const int*>(L.px);
        // Supernode holding column k (columns in increasing order).
        const int s = static_cast<int>(std::upper_bound(super, super + L.nsuper + 1, k) - super) - 1;
        const int righe = pi[s + 1] - pi[s];
        const int jj = k - super[s];
        return x[px[s] + static_cast<std::ptrdiff_t>(jj) * righe + jj];
    }
    const int* p = static_cast<const int*>(L.p);
    return L.is_ll ? x[p[k]] : std::sqrt(std::abs(x[p[k]]));
}

} // namespace

struct Fattore::Impl {
    cholmod_common c{};
    cholmod_factor* L = nullptr;
    // Pattern of the analysed matrix: the symbolic analysis is reused only
    // for exactly the same pattern.
    std::vector<int> esterni, interni;
    double flop = 0, nonNulli = 0;
    std::vector<int> meccanismi;
    // Workspace of the single-vector solves.
    cholmod_dense *X = nullptr, *Y = nullptr, *E = nullptr;
    Eigen::VectorXd y, t;
    // The supernodes cut into subtrees for the single solves (made again
    // after every factorisation, from the factor's pattern): `voci` in
    // order, a supernode of the top (>= 0) or a subtree (-1 - its index);
    // each subtree a range of supernodes, its columns contiguous. The
    // terms a subtree sends to the top are kept in its own list, in order.
    struct Albero {
        bool fatto = false;
        std::vector<int> voci;
        std::vector<std::pair<int, int>> sottoalberi;
        std::vector<std::vector<std::pair<int, double>>> termini;
    } albero;

    Impl()
    {
        cholmod_start(&c);
        c.print = 0;
        c.supernodal = CHOLMOD_SUPERNODAL;
    }
    ~Impl()
    {
        cholmod_free_dense(&X, &c);
        cholmod_free_dense(&Y, &c);
        cholmod_free_dense(&E, &c);
        cholmod_free_factor(&L, &c);
        cholmod_finish(&c);
    }
    // Symbolic analysis with the given order; the factor's flops.
    cholmod_factor* Analizza(cholmod_sparse& A, std::vector<int>& ordine)
    {
        if (ordine.size() != A.nrow)
            return nullptr;
        c.nmethods = 1;
        c.method[0].ordering = CHOLMOD_GIVEN;
        c.postorder = 1;
        return cholmod_analyze_p(&A, ordine.data(), nullptr, 0, &c);
    }
};

Fattore::Fattore() : p_(std::make_unique<Impl>()) {}
Fattore::~Fattore() = default;

bool Fattore::Fattorizza(const SpMat& K, const std::vector<int>& gruppi, Ordinamento ordinamento)
{
    if (K.rows() != K.cols() || K.rows() == 0)
        return false;
    if (!K.isCompressed()) {
        SpMat c = K;
        c.makeCompressed();
        return Fattorizza(c, gruppi, ordinamento);
    }
    FiliCalcolo fili;
    auto& c = p_->c;
    cholmod_sparse A = Vista(K, -1, true);
    // The symbolic analysis is kept for the same pattern.
    bool analizzato = p_->L && p_->esterni.size() == static_cast<std::size_t>(K.outerSize() + 1) &&
                      p_->interni.size() == static_cast<std::size_t>(K.nonZeros()) &&
                      std::equal(p_->esterni.begin(), p_->esterni.end(), K.outerIndexPtr()) &&
                      std::equal(p_->interni.begin(), p_->interni.end(), K.innerIndexPtr());
    if (!analizzato && ordinamento == Ordinamento::GradiLiberi && K.rows() > 4000) {
        // Minimum degree of the freedoms alone, as CHOLMOD's own analysis
        // would choose it: on plate models it is the order the comparison
        // below keeps, and that comparison costs a third of the numeric
        // factorisation there.
        cholmod_free_factor(&p_->L, &c);
        c.nmethods = 1;
        c.method[0].ordering = CHOLMOD_AMD;
        c.postorder = 1;
        if (cholmod_factor* La = cholmod_analyze(&A, &c)) {
            p_->L = La;
            p_->flop = c.fl;
            p_->nonNulli = c.lnz;
            p_->esterni.assign(K.outerIndexPtr(), K.outerIndexPtr() + K.outerSize() + 1);
            p_->interni.assign(K.innerIndexPtr(), K.innerIndexPtr() + K.nonZeros());
            analizzato = true;
        }
    }
    if (!analizzato) {
        cholmod_free_factor(&p_->L, &c);
        // Two orders of the node graph, the one with fewer operations kept:
        // minimum degree is best on small or plane models, nested dissection
        // on large buildings.
        std::vector<int> amd = Ordina(K, gruppi, c, false);
        cholmod_factor* La = nullptr;
        double fa = 0, na = 0;
        if (K.rows() > 4000) {
            // The candidates are judged by their factor's operations alone,
            // which the elimination tree and the column counts give; the
            // supernodal analysis, as long again on these models, is made
            // for the order kept only. The operations are those of the full
            // analysis to the bit, so the order kept is the same.
            enum Candidato { Nessuno, MinimoGradoNodi, DissezioneNodi, MinimoGradoGradi };
            Candidato scelto = Nessuno;
            c.supernodal = CHOLMOD_SIMPLICIAL;
            auto confronta = [&](Candidato quale, cholmod_factor* Ls) {
                if (Ls && (scelto == Nessuno || c.fl < fa)) {
                    scelto = quale;
                    fa = c.fl;
                    na = c.lnz;
                }
                cholmod_free_factor(&Ls, &c);
            };
            confronta(MinimoGradoNodi, p_->Analizza(A, amd));
            std::vector<int> nd = Ordina(K, gruppi, c, true);
            confronta(DissezioneNodi, p_->Analizza(A, nd));
            // Minimum degree on the freedoms themselves: on plate
            // buildings (walls, slabs, raft) it beats both orders of the
            // node graph by a fifth of the operations.
            c.nmethods = 1;
            c.method[0].ordering = CHOLMOD_AMD;
            c.postorder = 1;
            confronta(MinimoGradoGradi, cholmod_analyze(&A, &c));
            c.supernodal = CHOLMOD_SUPERNODAL;
            if (scelto == MinimoGradoNodi) {
                La = p_->Analizza(A, amd);
            } else if (scelto == DissezioneNodi) {
                La = p_->Analizza(A, nd);
            } else if (scelto == MinimoGradoGradi) {
                c.nmethods = 1;
                c.method[0].ordering = CHOLMOD_AMD;
                c.postorder = 1;
                La = cholmod_analyze(&A, &c);
            }
        } else {
            La = p_->Analizza(A, amd);
            fa = c.fl;
            na = c.lnz;
        }
        if (!La) {
            // Left to CHOLMOD's own choice.
            c.nmethods = 0;
            c.postorder = 1;
            La = cholmod_analyze(&A, &c);
            fa = c.fl;
            na = c.lnz;
        }
        if (!La)
            return false;
        p_->L = La;
        p_->flop = fa;
        p_->nonNulli = na;
        p_->esterni.assign(K.outerIndexPtr(), K.outerIndexPtr() + K.outerSize() + 1);
        p_->interni.assign(K.innerIndexPtr(), K.innerIndexPtr() + K.nonZeros());
    }
    p_->meccanismi.clear();
    p_->albero.fatto = false;
    cholmod_factorize(&A, p_->L, &c);
    if (c.status != CHOLMOD_OK && c.status != CHOLMOD_NOT_POSDEF)
        return false;
    // A mechanism leaves a pivot that is round-off of its own diagonal, and
    // its sign is chance: two sums of the same terms in another order can
    // give 1e-11 or -1e-11. Such a freedom gets a spring of 1e-12 of its
    // diagonal and the factorisation is repeated: the mechanism is then
    // decided by the loads (a load on it leaves a residual that the
    // solution reports as a labile structure), never by the rounding.
    const int n = static_cast<int>(K.rows());
    std::vector<double> diag(static_cast<std::size_t>(n), 0.0);
    std::vector<double*> posDiag(static_cast<std::size_t>(n), nullptr);
    SpMat Kr;
    double dmax = 0;
    for (int j = 0; j < n; ++j)
        for (SpMat::InnerIterator it(K, j); it; ++it)
            if (it.row() == j) {
                diag[static_cast<std::size_t>(j)] = it.value();
                dmax = std::max(dmax, std::abs(it.value()));
            }
    for (int giro = 0;; ++giro) {
        const cholmod_factor* L = p_->L;
        const int* perm = static_cast<const int*>(L->Perm);
        int debole = -1;
        if (L->minor < L->n) {
            debole = perm[L->minor];
        } else {
            for (int k = 0; k < n && debole < 0; ++k) {
                const double l = PivotFattore(*L, k);
                const int d = perm[k];
                if (l * l <= SogliaPivot * std::abs(diag[static_cast<std::size_t>(d)]))
                    debole = d;
            }
        }
        if (debole < 0)
            return true;
        if (giro >= MaxMeccanismi)
            return false;
        if (Kr.size() == 0) {
            Kr = K;
            for (int j = 0; j < n; ++j)
                for (SpMat::InnerIterator it(Kr, j); it; ++it)
                    if (it.row() == j)
                        posDiag[static_cast<std::size_t>(j)] = &it.valueRef();
        }
        double* p = posDiag[static_cast<std::size_t>(debole)];
        if (!p)
            return false;
        const double dd = std::abs(diag[static_cast<std::size_t>(debole)]);
        *p += MollaMeccanismo * (dd > 0 ? dd : dmax > 0 ? dmax : 1.0);
        p_->meccanismi.push_back(debole);
        cholmod_sparse Ar = Vista(Kr, -1, true);
        cholmod_factorize(&Ar, p_->L, &c);
        if (c.status != CHOLMOD_OK && c.status != CHOLMOD_NOT_POSDEF)
            return false;
    }
}

const std::vector<int>& Fattore::Meccanismi() const
{
    return p_->meccanismi;
}

Eigen::MatrixXd Fattore::Risolvi(const Eigen::MatrixXd& b) const
{
    if (b.cols() == 0 || b.rows() == 0 || !p_->L)
        return b;
    FiliCalcolo fili;
    cholmod_dense B{};
    B.nrow = static_cast<std::size_t>(b.rows());
    B.ncol = static_cast<std::size_t>(b.cols());
    B.nzmax = B.nrow * B.ncol;
    B.d = B.nrow;
    B.x = const_cast<double*>(b.data());
    B.xtype = CHOLMOD_REAL;
    B.dtype = CHOLMOD_DOUBLE;
    cholmod_dense* X = cholmod_solve(CHOLMOD_A, p_->L, &B, &p_->c);
    if (!X)
        throw std::bad_alloc();
    Eigen::MatrixXd x = Eigen::Map<const Eigen::MatrixXd>(static_cast<const double*>(X->x), b.rows(), b.cols());
    cholmod_free_dense(&X, &p_->c);
    return x;
}

namespace {

// Kernels of the single solve on one supernode (columns of nr rows, the
// first nc the triangle). Written out, not through a library: the blocks
// are small and many, and every sum is made in one fixed order, four
// partial sums where a sum runs down a column, so that the compiler can
// vectorise them without reordering anything.

// a . b over n terms.
inline double Scalare(const double* a, const double* b, int n)
{
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        s0 += a[i] * b[i];
        s1 += a[i + 1] * b[i + 1];
        s2 += a[i + 2] * b[i + 2];
        s3 += a[i + 3] * b[i + 3];
    }
    for (; i < n; ++i)
        s0 += a[i] * b[i];
    return (s0 + s1) + (s2 + s3);
}

// y = L11^-1 y, by columns.
inline void DiagonaleAvanti(const double* L, int nr, int nc, double* y)
{
    for (int j = 0; j < nc; ++j) {
        const double* c = L + static_cast<std::ptrdiff_t>(j) * nr;
        const double yj = y[j] / c[j];
        y[j] = yj;
        for (int i = j + 1; i < nc; ++i)
            y[i] -= c[i] * yj;
    }
}

// y = L11^-T y, each entry by the dot product of its column.
inline void DiagonaleIndietro(const double* L, int nr, int nc, double* y)
{
    for (int j = nc - 1; j >= 0; --j) {
        const double* c = L + static_cast<std::ptrdiff_t>(j) * nr;
        y[j] = (y[j] - Scalare(c + j + 1, y + j + 1, nc - j - 1)) / c[j];
    }
}

// t = L21 y (L21 from A, the rows below the triangle, leading dimension
// nr), four columns at a time.
inline void SottoAvanti(const double* A, int nr, int nc, int sotto, const double* y, double* t)
{
    std::fill_n(t, sotto, 0.0);
    int j = 0;
    for (; j + 4 <= nc; j += 4) {
        const double* a0 = A + static_cast<std::ptrdiff_t>(j) * nr;
        const double *a1 = a0 + nr, *a2 = a1 + nr, *a3 = a2 + nr;
        const double y0 = y[j], y1 = y[j + 1], y2 = y[j + 2], y3 = y[j + 3];
        for (int i = 0; i < sotto; ++i)
            t[i] += ((a0[i] * y0 + a1[i] * y1) + (a2[i] * y2 + a3[i] * y3));
    }
    for (; j < nc; ++j) {
        const double* a0 = A + static_cast<std::ptrdiff_t>(j) * nr;
        const double y0 = y[j];
        for (int i = 0; i < sotto; ++i)
            t[i] += a0[i] * y0;
    }
}

} // namespace

void Fattore::Risolvi(const double* b, double* x, int filiRichiesti) const
{
    const cholmod_factor* L = p_->L;
    if (!L)
        throw std::bad_alloc();
    const auto n = static_cast<Eigen::Index>(L->n);
    if (!L->is_super || !L->is_ll) {
        FiliCalcolo fili;
        cholmod_dense B{};
        B.nrow = B.nzmax = B.d = L->n;
        B.ncol = 1;
        B.x = const_cast<double*>(b);
        B.xtype = CHOLMOD_REAL;
        B.dtype = CHOLMOD_DOUBLE;
        if (!cholmod_solve2(CHOLMOD_A, p_->L, &B, nullptr, &p_->X, nullptr, &p_->Y, &p_->E, &p_->c))
            throw std::bad_alloc();
        std::copy_n(static_cast<const double*>(p_->X->x), n, x);
        return;
    }
    // The supernodes walked here with the kernels above: no BLAS call, so
    // that a solve can run while another thread holds a BLAS that must not
    // be entered twice (the eigenvalue count beside the Lanczos).
    const int* perm = static_cast<const int*>(L->Perm);
    const int* super = static_cast<const int*>(L->super);
    const int* pi = static_cast<const int*>(L->pi);
    const int* px = static_cast<const int*>(L->px);
    const int* righe = static_cast<const int*>(L->s);
    const double* val = static_cast<const double*>(L->x);
    const int ns = static_cast<int>(L->nsuper);
    auto& al = p_->albero;
    if (!al.fatto) {
        // Supernodes come in postorder: a subtree is the range from its
        // first descendant to its root. Those whose subtree holds at most
        // 1/64 of the factor's entries under a larger parent are solved
        // side by side; the cut depends on the factor alone.
        std::vector<int> diColonna(L->n);
        for (int k = 0; k < ns; ++k)
            std::fill(diColonna.begin() + super[k], diColonna.begin() + super[k + 1], k);
        std::vector<double> peso(static_cast<std::size_t>(ns), 0.0);
        std::vector<int> padre(static_cast<std::size_t>(ns), -1), primo(static_cast<std::size_t>(ns)),
            quanti(static_cast<std::size_t>(ns), 1);
        std::iota(primo.begin(), primo.end(), 0);
        bool contigui = true;
        double totale = 0;
        for (int k = 0; k < ns; ++k) {
            const auto uk = static_cast<std::size_t>(k);
            const int nc = super[k + 1] - super[k], nr = pi[k + 1] - pi[k];
            peso[uk] += static_cast<double>(nr) * nc;
            totale += static_cast<double>(nr) * nc;
            if (nr > nc) {
                const int q = diColonna[static_cast<std::size_t>(righe[pi[k] + nc])];
                padre[uk] = q;
                peso[static_cast<std::size_t>(q)] += peso[uk];
                primo[static_cast<std::size_t>(q)] = std::min(primo[static_cast<std::size_t>(q)], primo[uk]);
                quanti[static_cast<std::size_t>(q)] += quanti[uk];
                contigui = contigui && q > k;
            }
            // A subtree that is not one range (no postorder): no cut.
            contigui = contigui && quanti[uk] == k - primo[uk] + 1;
        }
        const double soglia = totale / 64;
        al.voci.clear();
        al.sottoalberi.clear();
        for (int k = 0; k < ns && contigui; ++k) {
            const auto uk = static_cast<std::size_t>(k);
            if (peso[uk] > soglia) {
                al.voci.push_back(k);
            } else if (padre[uk] < 0 || peso[static_cast<std::size_t>(padre[uk])] > soglia) {
                al.voci.push_back(-1 - static_cast<int>(al.sottoalberi.size()));
                al.sottoalberi.emplace_back(primo[uk], k + 1);
            }
        }
        al.termini.assign(al.sottoalberi.size(), {});
        al.fatto = true;
    }
    auto& y = p_->y;
    y.resize(n);
    p_->t.resize(static_cast<Eigen::Index>(L->maxesize));
    for (Eigen::Index k = 0; k < n; ++k)
        y(k) = b[perm ? perm[k] : k];
    // Forward: a supernode's terms below go to its own subtree's rows at
    // once, to the top's through the subtree's list. The top then takes
    // the lists and its own supernodes in the order of the supernodes: every
    // row gets its terms in the order of a walk of them one by one, and the
    // solution has the same bits for any number of threads.
    auto avanti = [&](int k, Eigen::VectorXd& t, int c0, int c1, std::vector<std::pair<int, double>>* fuori) {
        const int k1 = super[k], nc = super[k + 1] - k1, nr = pi[k + 1] - pi[k], sotto = nr - nc;
        const double* Lk = val + px[k];
        double* yk = y.data() + k1;
        DiagonaleAvanti(Lk, nr, nc, yk);
        if (sotto == 0)
            return;
        double* tk = t.data();
        SottoAvanti(Lk + nc, nr, nc, sotto, yk, tk);
        const int* r = righe + pi[k] + nc;
        for (int i = 0; i < sotto; ++i) {
            if (!fuori || (r[i] >= c0 && r[i] < c1))
                y(r[i]) -= tk[i];
            else
                fuori->emplace_back(r[i], tk[i]);
        }
    };
    auto indietro = [&](int k, Eigen::VectorXd& t) {
        const int k1 = super[k], nc = super[k + 1] - k1, nr = pi[k + 1] - pi[k], sotto = nr - nc;
        const double* Lk = val + px[k];
        double* yk = y.data() + k1;
        if (sotto > 0) {
            double* tk = t.data();
            const int* r = righe + pi[k] + nc;
            for (int i = 0; i < sotto; ++i)
                tk[i] = y(r[i]);
            for (int j = 0; j < nc; ++j)
                yk[j] -= Scalare(Lk + nc + static_cast<std::ptrdiff_t>(j) * nr, tk, sotto);
        }
        DiagonaleIndietro(Lk, nr, nc, yk);
    };
    const int nsa = static_cast<int>(al.sottoalberi.size());
    const int fili = nsa < 2 ? 1 : std::min(filiRichiesti > 0 ? filiRichiesti : FiliCalcolo::Liberi(), nsa);
    if (fili <= 1) {
        for (int k = 0; k < ns; ++k)
            avanti(k, p_->t, 0, 0, nullptr);
        for (int k = ns - 1; k >= 0; --k)
            indietro(k, p_->t);
    } else {
        auto insieme = [&](auto&& f) {
            std::atomic<int> prossimo{0};
            auto lavora = [&] {
                Eigen::VectorXd t(static_cast<Eigen::Index>(L->maxesize));
                for (int q; (q = prossimo++) < nsa;)
                    f(q, t);
            };
            InSquadra(fili, [&](int) { lavora(); });
        };
        insieme([&](int q, Eigen::VectorXd& t) {
            const auto [a, z] = al.sottoalberi[static_cast<std::size_t>(q)];
            auto& fuori = al.termini[static_cast<std::size_t>(q)];
            fuori.clear();
            for (int k = a; k < z; ++k)
                avanti(k, t, super[a], super[z], &fuori);
        });
        for (const int v : al.voci) {
            if (v >= 0)
                avanti(v, p_->t, 0, 0, nullptr);
            else
                for (const auto& [r, tv] : al.termini[static_cast<std::size_t>(-1 - v)])
                    y(r) -= tv;
        }
        // Backward: the top first, then the subtrees, each reading rows
        // that are final already.
        for (auto v = al.voci.rbegin(); v != al.voci.rend(); ++v)
            if (*v >= 0)
                indietro(*v, p_->t);
        insieme([&](int q, Eigen::VectorXd& t) {
            const auto [a, z] = al.sottoalberi[static_cast<std::size_t>(q)];
            for (int k = z - 1; k >= a; --k)
                indietro(k, t);
        });
    }
    for (Eigen::Index k = 0; k < n; ++k)
        x[perm ? perm[k] : k] = y(k);
}

std::vector<int> Fattore::Ordine() const
{
    if (!p_->L || !p_->L->Perm)
        return {};
    const int* P = static_cast<const int*>(p_->L->Perm);
    return std::vector<int>(P, P + p_->L->n);
}

double Fattore::Flop() const { return p_->flop; }
double Fattore::NonNulli() const { return p_->nonNulli; }

} // namespace corlin::fem
