// Sparse Cholesky factor of the free stiffness (CHOLMOD, supernodal) with an
// elimination order of our own for buildings with rigid floors, and the
// thread settings of the numerical libraries.
#include <dlfcn.h>

#include <mutex>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <thread>

#include <cholmod.h>

#include "platform/corlin/Fem_Sistema.h"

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

int Processori()
{
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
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

int FiliCalcolo::Liberi()
{
    const int n = Processori();
    double carico[1];
    if (getloadavg(carico, 1) != 1 || !std::isfinite(carico[0]))
        return n;
    // The load counts this thread too.
    const int occupati = static_cast<int>(std::lround(std::max(0.0, carico[0] - 1.0)));
    return std::clamp(n - occupati, 1, n);
}

FiliCalcolo::FiliCalcolo()
{
    const auto& l = Lib();
    // CHOLMOD opens its parallel regions with a fixed thread count: with the
    // dynamic adjustment on, the OpenMP runtime trims them to the free cores
    // instead of spinning threads that the machine cannot run. These
    // settings belong to the calling thread only.
    if (l.Omp()) {
        dinamico_ = l.ompGetDyn();
        omp_ = l.ompGetMax();
        l.ompSetDyn(1);
        l.ompSetNum(Processori());
    }
    if (l.serializzare) {
        GuardiaBlas().lock();
        bloccato_ = true;
    }
    // OpenBLAS threads are process-wide: the free cores, set by the first
    // object alive.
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
        cholmod_factor* La = p_->Analizza(A, amd);
        double fa = c.fl, na = c.lnz;
        auto tieni = [&](cholmod_factor* Lb) {
            if (Lb && (!La || c.fl < fa)) {
                cholmod_free_factor(&La, &c);
                La = Lb;
                fa = c.fl;
                na = c.lnz;
            } else {
                cholmod_free_factor(&Lb, &c);
            }
        };
        if (K.rows() > 4000) {
            std::vector<int> nd = Ordina(K, gruppi, c, true);
            tieni(p_->Analizza(A, nd));
            // Minimum degree on the freedoms themselves: on plate
            // buildings (walls, slabs, raft) it beats both orders of the
            // node graph by a fifth of the operations.
            c.nmethods = 1;
            c.method[0].ordering = CHOLMOD_AMD;
            c.postorder = 1;
            tieni(cholmod_analyze(&A, &c));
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

void Fattore::Risolvi(const double* b, double* x) const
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
    // The supernodes walked here, dense blocks through Eigen: no BLAS call,
    // so that a solve can run while another thread holds a BLAS that must
    // not be entered twice (the eigenvalue count beside the Lanczos). One
    // thread, supernodes in a fixed order: the same bits on any machine.
    using Blocco = Eigen::Map<const Eigen::MatrixXd, 0, Eigen::OuterStride<>>;
    const int* perm = static_cast<const int*>(L->Perm);
    const int* super = static_cast<const int*>(L->super);
    const int* pi = static_cast<const int*>(L->pi);
    const int* px = static_cast<const int*>(L->px);
    const int* righe = static_cast<const int*>(L->s);
    const double* val = static_cast<const double*>(L->x);
    const auto ns = static_cast<Eigen::Index>(L->nsuper);
    auto& y = p_->y;
    auto& t = p_->t;
    y.resize(n);
    t.resize(static_cast<Eigen::Index>(L->maxesize));
    for (Eigen::Index k = 0; k < n; ++k)
        y(k) = b[perm ? perm[k] : k];
    for (Eigen::Index s = 0; s < ns; ++s) {
        const int k1 = super[s], nc = super[s + 1] - k1, nr = pi[s + 1] - pi[s], sotto = nr - nc;
        const Blocco Ls(val + px[s], nr, nc, Eigen::OuterStride<>(nr));
        auto ys = y.segment(k1, nc);
        Ls.topRows(nc).triangularView<Eigen::Lower>().solveInPlace(ys);
        if (sotto > 0) {
            auto ts = t.head(sotto);
            ts.noalias() = Ls.bottomRows(sotto) * ys;
            const int* r = righe + pi[s] + nc;
            for (int i = 0; i < sotto; ++i)
                y(r[i]) -= ts(i);
        }
    }
    for (Eigen::Index s = ns - 1; s >= 0; --s) {
        const int k1 = super[s], nc = super[s + 1] - k1, nr = pi[s + 1] - pi[s], sotto = nr - nc;
        const Blocco Ls(val + px[s], nr, nc, Eigen::OuterStride<>(nr));
        auto ys = y.segment(k1, nc);
        if (sotto > 0) {
            auto ts = t.head(sotto);
            const int* r = righe + pi[s] + nc;
            for (int i = 0; i < sotto; ++i)
                ts(i) = y(r[i]);
            ys.noalias() -= Ls.bottomRows(sotto).transpose() * ts;
        }
        Ls.topRows(nc).transpose().triangularView<Eigen::Upper>().solveInPlace(ys);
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
