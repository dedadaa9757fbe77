// Linear solver on framed buildings with rigid floors: assembly,
// factorisation, solution of all load conditions and 12 modes, for a family
// of sizes (bays per side, storeys), each beside CHOLMOD's own analysis,
// factorisation and solution of the same assembled free stiffness.
#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <string>

#include <benchmark/benchmark.h>
#include <cholmod.h>

#include "platform/corlin/Fem_Sistema.h"
#include "platform/corlin/Sef_variabili.h"

namespace {

using namespace corlin;

// Masses on every node (the mass of the members), or only on the floors'
// masters (the usual lumped floor mass: few mass freedoms).
// Floors as rigid bodies (all six freedoms of their nodes tied): the model
// that CalculiX can build the same way (bench/calculix).
TSefInput Edificio(int campate, int piani, bool masseSuiMaster = false, bool corpiRigidi = false)
{
    const double luce = 500, h = 320;
    TSefInput s;
    initZeroSefInput(s, 0);
    s.Azioni = {{}, {1, 0, 0, 0, 0}, {4, 0, 0, 0, 0}, {5, 0, 0, 0, 0}, {9, 0, 0, 0, 0}};
    s.TipiVerifica = {0};
    s.NumModiMax = 12;
    s.MassaModaleMinima = 100.0; // always the 12 modes
    TSefSezione pil{};
    pil.E = 300000;
    pil.G = 125000;
    pil.Geo = {40 * 60, 2000, 60 * 40 * 40 * 40 / 12.0, 40 * 60 * 60 * 60 / 12.0, 0.2 * 60 * 40 * 40 * 40, 0, 0};
    TSefSezione tra = pil;
    tra.Geo = {30 * 50, 1250, 50 * 30 * 30 * 30 / 12.0, 30 * 50 * 50 * 50 / 12.0, 0.2 * 50 * 30 * 30 * 30, 0, 0};
    s.Sezioni = {TSefSezione{}, pil, tra};
    s.NumSezioni = 2;
    const int n = campate + 1, nc = s.NumAzioni();
    auto nodo = [&](double x, double y, double z) {
        TSefNodo nd;
        nd.X = x, nd.Y = y, nd.Z = z;
        SetLengthZero(nd.Forze, s);
        SetLengthZero(nd.Momenti, s);
        s.Nodi.push_back(nd);
        return static_cast<int>(s.Nodi.size()) - 1;
    };
    auto asta = [&](int i, int j, int sez, double q) {
        TSefAsta a;
        a.NodoI = i, a.NodoJ = j, a.Sezione = sez;
        SetLengthZero(a.CarichiGlobali, s);
        a.CarichiGlobali[1].Zi = a.CarichiGlobali[1].Zf = q;
        a.CarichiGlobali[4].Zi = a.CarichiGlobali[4].Zf = q / 2;
        s.Aste.push_back(a);
    };
    std::vector<int> sotto(static_cast<std::size_t>(n * n));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const int k = nodo(i * luce, j * luce, 0);
            s.Nodi[static_cast<std::size_t>(k)].Vincoli = {1, 1, 1, 1, 1, 1};
            sotto[static_cast<std::size_t>(i * n + j)] = k;
        }
    for (int p = 1; p <= piani; ++p) {
        TSefNodoMaster m;
        m.Tipo = corpiRigidi ? 2 : 0;
        m.X = m.Y = campate * luce / 2;
        m.Z = p * h;
        SetLengthZero(m.Forze, s);
        SetLengthZero(m.Momenti, s);
        m.Forze[2].X = 1000.0 * p;
        m.Forze[3].Y = 1000.0 * p;
        if (masseSuiMaster) {
            const double mt = 25.0 * n * n, lato = campate * luce;
            m.Masse = {mt, 0, 0, mt * lato * lato / 6};
        }
        s.Master.push_back(m);
        const int im = static_cast<int>(s.Master.size()) - 1;
        std::vector<int> qui(static_cast<std::size_t>(n * n));
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const int k = nodo(i * luce, j * luce, p * h);
                s.Nodi[static_cast<std::size_t>(k)].Master = im;
                if (!masseSuiMaster)
                    s.Nodi[static_cast<std::size_t>(k)].Masse[0] = 25.0;
                qui[static_cast<std::size_t>(i * n + j)] = k;
                asta(sotto[static_cast<std::size_t>(i * n + j)], k, 1, 0);
                if (i > 0)
                    asta(qui[static_cast<std::size_t>((i - 1) * n + j)], k, 2, -30);
                if (j > 0)
                    asta(qui[static_cast<std::size_t>(i * n + j - 1)], k, 2, -30);
            }
        sotto = qui;
    }
    s.NumNodi = static_cast<int>(s.Nodi.size()) - 1;
    s.NumAste = static_cast<int>(s.Aste.size()) - 1;
    s.NumMaster = static_cast<int>(s.Master.size()) - 1;
    (void)nc;
    return s;
}

using Orologio = std::chrono::steady_clock;

double Secondi(Orologio::time_point a, Orologio::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

// CPU seconds of the whole process (every thread): on a machine shared with
// other work the wall time also counts the waits for a free core.
double SecondiCpu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void Contatori(benchmark::State& st, const TSefInput& s, const fem::Sistema& sis)
{
    st.counters["gdl"] = 6.0 * (s.NumNodi + s.NumMaster);
    st.counters["liberi"] = sis.NumLiberi();
    st.counters["aste"] = s.NumAste;
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    st.counters["picco_MB"] = static_cast<double>(u.ru_maxrss) / 1024.0;
}

// CHOLMOD alone on the assembled free stiffness (its lower triangle, no
// copy): default analysis (its own choice of ordering), supernodal
// factorisation, one solve of nc right-hand sides. Seconds.
// A fingerprint of the elimination order a factor was given: two factors
// that agree in it were ordered alike.
double ImprontaOrdine(const fem::Fattore& f)
{
    uint64_t h = 1469598103934665603ull;
    for (int k : f.Ordine())
        h = (h ^ static_cast<uint64_t>(static_cast<unsigned>(k))) * 1099511628211ull;
    return static_cast<double>(h >> 12);
}

// A fingerprint of the static results (displacements, reactions, member
// end forces and displacements, byte for byte): two runs that agree in it
// gave the same numbers.
double ImprontaStatica(const std::vector<fem::RisultatiCaso>& r)
{
    uint64_t h = 1469598103934665603ull;
    auto aggiungi = [&h](const std::vector<double>& v) {
        const auto* b = reinterpret_cast<const unsigned char*>(v.data());
        for (std::size_t i = 0; i < v.size() * sizeof(double); ++i)
            h = (h ^ b[i]) * 1099511628211ull;
    };
    for (const auto& c : r) {
        aggiungi(c.Spost);
        aggiungi(c.Reaz);
        aggiungi(c.ForzeIni);
        aggiungi(c.SpostLoc);
    }
    return static_cast<double>(h >> 12);
}

double BaseCholmod(const fem::SpMat& K, int nc)
{
    fem::FiliCalcolo fili;
    cholmod_common c;
    cholmod_start(&c);
    c.print = 0;
    c.supernodal = CHOLMOD_SUPERNODAL;
    cholmod_sparse A{};
    A.nrow = A.ncol = static_cast<std::size_t>(K.rows());
    A.nzmax = static_cast<std::size_t>(K.nonZeros());
    A.p = const_cast<int*>(K.outerIndexPtr());
    A.i = const_cast<int*>(K.innerIndexPtr());
    A.x = const_cast<double*>(K.valuePtr());
    A.stype = -1;
    A.itype = CHOLMOD_INT;
    A.xtype = CHOLMOD_REAL;
    A.dtype = CHOLMOD_DOUBLE;
    A.sorted = A.packed = 1;
    const auto t0 = Orologio::now();
    cholmod_factor* L = cholmod_analyze(&A, &c);
    cholmod_factorize(&A, L, &c);
    cholmod_dense* B = cholmod_ones(A.nrow, static_cast<std::size_t>(nc), CHOLMOD_REAL, &c);
    cholmod_dense* X = cholmod_solve(CHOLMOD_A, L, B, &c);
    const auto t1 = Orologio::now();
    benchmark::DoNotOptimize(X);
    cholmod_free_dense(&X, &c);
    cholmod_free_dense(&B, &c);
    cholmod_free_factor(&L, &c);
    cholmod_finish(&c);
    return Secondi(t0, t1);
}

void BM_Assemblaggio(benchmark::State& st)
{
    const TSefInput s = Edificio(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
    for (auto _ : st) {
        fem::Sistema sis(s);
        fem::Assemblato as = sis.Assembla({});
        benchmark::DoNotOptimize(as.Kff.nonZeros());
        Contatori(st, s, sis);
    }
}

void BM_Fattorizzazione(benchmark::State& st)
{
    const TSefInput s = Edificio(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
    fem::Sistema sis(s);
    const fem::Assemblato as = sis.Assembla({});
    for (auto _ : st) {
        fem::Fattore f;
        benchmark::DoNotOptimize(f.Fattorizza(as.Kff, as.Gruppi));
        st.counters["flop"] = f.Flop();
        st.counters["nnzL"] = f.NonNulli();
    }
    Contatori(st, s, sis);
}

void BM_CondizioniDiCarico(benchmark::State& st)
{
    const TSefInput s = Edificio(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
    fem::Sistema sis(s);
    const fem::Assemblato as = sis.Assembla({});
    fem::Fattore f;
    f.Fattorizza(as.Kff, as.Gruppi);
    for (auto _ : st) {
        auto r = sis.Statica(as, f, {1, 2, 3, 4});
        benchmark::DoNotOptimize(r.data());
    }
    Contatori(st, s, sis);
}

// The static goal: assembly + factorisation + all load conditions against
// CHOLMOD's analysis + factorisation + solve of the same matrix, in turn in
// the same process. Time: ours; counters: both and their ratio.
void BM_StaticaControCholmod(benchmark::State& st)
{
    const TSefInput s = Edificio(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
    double base = 0, nostro = 0;
    for (auto _ : st) {
        {
            fem::Sistema sis(s);
            const fem::Assemblato as = sis.Assembla({});
            base = BaseCholmod(as.Kff, 4);
        }
        const auto t0 = Orologio::now();
        fem::Sistema sis(s);
        const fem::Assemblato as = sis.Assembla({});
        fem::Fattore f;
        f.Fattorizza(as.Kff, as.Gruppi);
        auto r = sis.Statica(as, f, {1, 2, 3, 4});
        benchmark::DoNotOptimize(r.data());
        nostro = Secondi(t0, Orologio::now());
        st.SetIterationTime(nostro);
        st.counters["impronta"] = ImprontaStatica(r);
        st.counters["impronta_ordine"] = ImprontaOrdine(f);
        st.counters["flop"] = f.Flop();
        Contatori(st, s, sis);
    }
    st.counters["cholmod_s"] = base;
    st.counters["nostro_s"] = nostro;
    st.counters["rapporto"] = nostro / base;
}

// The same, on the path of the analysis run (Fem_Calcolo): the assembly
// through the scatter map and the ordering the assembly chose. The time
// is split into its phases.
void BM_StaticaCorsaControCholmod(benchmark::State& st)
{
    const TSefInput s = Edificio(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
    double base = 0, nostro = 0, tAss = 0, tFat = 0, tSol = 0;
    for (auto _ : st) {
        {
            fem::Sistema sis(s);
            const fem::Assemblato as = sis.AssemblaSchema({});
            base = BaseCholmod(as.Kff, 4);
        }
        const auto t0 = Orologio::now();
        fem::Sistema sis(s);
        const fem::Assemblato as = sis.AssemblaSchema({});
        const auto t1 = Orologio::now();
        fem::Fattore f;
        f.Fattorizza(as.Kff, as.Gruppi, as.Ordine);
        const auto t2 = Orologio::now();
        auto r = sis.Statica(as, f, {1, 2, 3, 4});
        benchmark::DoNotOptimize(r.data());
        const auto t3 = Orologio::now();
        nostro = Secondi(t0, t3);
        tAss = Secondi(t0, t1);
        tFat = Secondi(t1, t2);
        tSol = Secondi(t2, t3);
        st.SetIterationTime(nostro);
        st.counters["impronta"] = ImprontaStatica(r);
        st.counters["impronta_ordine"] = ImprontaOrdine(f);
        st.counters["flop"] = f.Flop();
        Contatori(st, s, sis);
    }
    st.counters["cholmod_s"] = base;
    st.counters["nostro_s"] = nostro;
    st.counters["rapporto"] = nostro / base;
    st.counters["assemblaggio_s"] = tAss;
    st.counters["fattorizzazione_s"] = tFat;
    st.counters["soluzione_s"] = tSol;
}

// The modal goal: 12 modes (eigenvalue count included) against one
// factorisation of the same stiffness.
void BM_Modale12(benchmark::State& st)
{
    const TSefInput s = Edificio(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
    fem::Sistema sis(s);
    const fem::Assemblato as = sis.Assembla({});
    // The reference factorisation is timed as many times as the search,
    // each a fresh factor beside its search: a single timing of it on a
    // shared machine can be several times off.
    double fatt = 0, modale = 0, fattCpu = 0, modaleCpu = 0;
    for (auto _ : st) {
        fem::Fattore f;
        double c0 = SecondiCpu();
        auto t0 = Orologio::now();
        f.Fattorizza(as.Kff, as.Gruppi);
        fatt += Secondi(t0, Orologio::now());
        fattCpu += SecondiCpu() - c0;
        fem::RisultatiModali m;
        fem::Esito e;
        c0 = SecondiCpu();
        t0 = Orologio::now();
        sis.Modale(as, f, fem::Opzioni{}, m, e);
        const double questa = Secondi(t0, Orologio::now());
        modaleCpu += SecondiCpu() - c0;
        modale += questa;
        st.SetIterationTime(questa);
        benchmark::DoNotOptimize(m.Modi.data());
        st.counters["modi"] = static_cast<double>(m.Modi.size());
        st.counters["conteggio"] = m.ConteggioSturm;
    }
    const double n = static_cast<double>(st.iterations());
    st.counters["fattorizzazione_s"] = fatt / n;
    st.counters["rapporto"] = modale / fatt;
    // The same ratio in CPU time, which the load of the machine sways less.
    st.counters["rapporto_cpu"] = modaleCpu / fattCpu;
    Contatori(st, s, sis);
}

// Count of the eigenvalues below a shift (the guard against skipped modes).
void BM_ConteggioSturm(benchmark::State& st)
{
    const TSefInput s = Edificio(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
    fem::Sistema sis(s);
    const fem::Assemblato as = sis.Assembla({});
    fem::Fattore f;
    f.Fattorizza(as.Kff, as.Gruppi);
    const std::vector<int> ordine = f.Ordine();
    for (auto _ : st)
        benchmark::DoNotOptimize(fem::Fattore::ContaSotto(as.Kff, as.Mff, 100.0, ordine));
    Contatori(st, s, sis);
}

// The two modal paths on the same building (masses on the masters or on
// every node): range(2) 1 condensed, 0 sparse.
void BM_ModaleVie(benchmark::State& st)
{
    const TSefInput s = Edificio(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)), st.range(3) != 0);
    fem::Sistema sis(s);
    const fem::Assemblato as = sis.Assembla({});
    fem::Fattore f;
    f.Fattorizza(as.Kff, as.Gruppi);
    fem::Opzioni opz;
    opz.SogliaModaleDensa = st.range(2) != 0 ? 1 << 30 : -1;
    int nm = 0;
    for (int j = 0; j < as.Mff.rows(); ++j)
        if (as.Mff.coeff(j, j) > 0)
            ++nm;
    for (auto _ : st) {
        fem::RisultatiModali m;
        fem::Esito e;
        sis.Modale(as, f, opz, m, e);
        benchmark::DoNotOptimize(m.Modi.data());
    }
    st.counters["masse"] = nm;
    st.counters["flop"] = f.Flop();
    st.counters["nnzL"] = f.NonNulli();
    Contatori(st, s, sis);
}

// The building of bench/calculix/confronto.py (floors as rigid bodies):
// static solution of every condition and 12 modes, with the periods and the
// top floor's drift under condition 2 for the comparison.
void BM_ConfrontoCalculix(benchmark::State& st)
{
    const TSefInput s = Edificio(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)), false, true);
    for (auto _ : st) {
        const auto t0 = Orologio::now();
        fem::Sistema sis(s);
        const fem::Assemblato as = sis.Assembla({});
        fem::Fattore f;
        f.Fattorizza(as.Kff, as.Gruppi);
        const auto r = sis.Statica(as, f, {1, 2, 3, 4});
        const auto t1 = Orologio::now();
        fem::RisultatiModali m;
        fem::Esito e;
        sis.Modale(as, f, fem::Opzioni{}, m, e);
        const auto t2 = Orologio::now();
        st.SetIterationTime(Secondi(t0, t2));
        st.counters["statica_s"] = Secondi(t0, t1);
        st.counters["modale_s"] = Secondi(t1, t2);
        st.counters["totale_s"] = Secondi(t0, t2);
        for (std::size_t i = 0; i < std::min<std::size_t>(6, m.Modi.size()); ++i)
            st.counters["T" + std::to_string(i + 1)] = m.Modi[i].Periodo;
        st.counters["ux_cima"] = r[1].Spost[static_cast<std::size_t>(6 * (s.NumNodi + s.NumMaster - 1))];
        Contatori(st, s, sis);
    }
}

// (bays per side, storeys): from 5e3 to 5.2e5 freedoms. The large ones take
// minutes: select them with --benchmark_filter (e.g. /25/40, /40/50).
void Taglie(benchmark::internal::Benchmark* b)
{
    b->Args({8, 10})->Args({10, 12})->Args({12, 20})->Args({15, 30})->Args({20, 30})->Args({25, 40})->Args({30, 50})
        ->Args({40, 50});
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}

void TaglieVie(benchmark::internal::Benchmark* b)
{
    for (int via = 0; via < 2; ++via)
        for (int mm = 0; mm < 2; ++mm)
            for (auto [c, p] : {std::pair{2, 3}, {3, 5}, {4, 6}, {6, 10}, {8, 10}, {10, 20}, {15, 30}})
                b->Args({c, p, via, mm});
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK(BM_Assemblaggio)->Apply(Taglie);
BENCHMARK(BM_Fattorizzazione)->Apply(Taglie);
BENCHMARK(BM_CondizioniDiCarico)->Apply(Taglie);
BENCHMARK(BM_StaticaControCholmod)->Apply(Taglie)->UseManualTime();
BENCHMARK(BM_StaticaCorsaControCholmod)->Apply(Taglie)->UseManualTime();
// Three searches, each beside a factorisation of its own: the ratio is of
// their sums.
BENCHMARK(BM_Modale12)->Apply(Taglie)->Iterations(3)->UseManualTime();
BENCHMARK(BM_ConteggioSturm)->Apply(Taglie);
BENCHMARK(BM_ModaleVie)->Apply(TaglieVie);
BENCHMARK(BM_ConfrontoCalculix)
    ->Args({3, 4})
    ->Args({4, 6})
    ->Args({6, 10})
    ->Apply(Taglie)
    ->UseManualTime();

} // namespace

BENCHMARK_MAIN();
