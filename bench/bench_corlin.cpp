// Linear solver on framed buildings with rigid floors: assembly,
// factorisation, solution of all load conditions and 12 modes, for a family
// of sizes (bays per side, storeys).
#include <benchmark/benchmark.h>

#include "platform/corlin/Fem_Sistema.h"
#include "platform/corlin/Sef_variabili.h"

namespace {

using namespace corlin;

TSefInput Edificio(int campate, int piani)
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
        m.Tipo = 0;
        m.X = m.Y = campate * luce / 2;
        m.Z = p * h;
        SetLengthZero(m.Forze, s);
        SetLengthZero(m.Momenti, s);
        m.Forze[2].X = 1000.0 * p;
        m.Forze[3].Y = 1000.0 * p;
        s.Master.push_back(m);
        const int im = static_cast<int>(s.Master.size()) - 1;
        std::vector<int> qui(static_cast<std::size_t>(n * n));
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const int k = nodo(i * luce, j * luce, p * h);
                s.Nodi[static_cast<std::size_t>(k)].Master = im;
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

void Contatori(benchmark::State& st, const TSefInput& s, const fem::Sistema& sis)
{
    st.counters["gdl"] = 6.0 * (s.NumNodi + s.NumMaster);
    st.counters["liberi"] = sis.NumLiberi();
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
        benchmark::DoNotOptimize(f.Fattorizza(as.Kff));
    }
    Contatori(st, s, sis);
}

void BM_CondizioniDiCarico(benchmark::State& st)
{
    const TSefInput s = Edificio(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
    fem::Sistema sis(s);
    const fem::Assemblato as = sis.Assembla({});
    fem::Fattore f;
    f.Fattorizza(as.Kff);
    for (auto _ : st) {
        auto r = sis.Statica(as, f, {1, 2, 3, 4});
        benchmark::DoNotOptimize(r.data());
    }
    Contatori(st, s, sis);
}

void BM_Modale12(benchmark::State& st)
{
    const TSefInput s = Edificio(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
    fem::Sistema sis(s);
    const fem::Assemblato as = sis.Assembla({});
    fem::Fattore f;
    f.Fattorizza(as.Kff);
    for (auto _ : st) {
        fem::RisultatiModali m;
        fem::Esito e;
        sis.Modale(as, f, fem::Opzioni{}, m, e);
        benchmark::DoNotOptimize(m.Modi.data());
        st.counters["modi"] = static_cast<double>(m.Modi.size());
    }
    Contatori(st, s, sis);
}

// Inertia count of K - sigma M (simplicial LDL'), the guard against skipped modes.
void BM_ConteggioSturm(benchmark::State& st)
{
    const TSefInput s = Edificio(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
    fem::Sistema sis(s);
    const fem::Assemblato as = sis.Assembla({});
    for (auto _ : st)
        benchmark::DoNotOptimize(fem::Fattore::ContaSotto(as.Kff, as.Mff, 100.0));
    Contatori(st, s, sis);
}

// (bays per side, storeys): about 5e3, 1e4, 2.4e4 and 4.8e4 freedoms by
// default; --benchmark_filter with /25/40 (1.7e5) and /40/50 (5.2e5) for
// the large ones, which need an optimised BLAS to run in minutes.
void Taglie(benchmark::internal::Benchmark* b)
{
    b->Args({8, 10})->Args({10, 12})->Args({12, 20})->Args({15, 30})->Args({25, 40})->Args({40, 50});
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK(BM_Assemblaggio)->Apply(Taglie);
BENCHMARK(BM_Fattorizzazione)->Apply(Taglie);
BENCHMARK(BM_CondizioniDiCarico)->Apply(Taglie);
BENCHMARK(BM_Modale12)->Apply(Taglie);
BENCHMARK(BM_ConteggioSturm)->Apply(Taglie);

} // namespace

BENCHMARK_MAIN();
