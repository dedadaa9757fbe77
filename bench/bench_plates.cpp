// A ten-storey building of walls and plate slabs on a raft: meshing (the
// whole preparation), assembly, factorisation with the static conditions,
// and 12 modes, for mesh steps that give about 1e5 to 5e5 freedoms.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/corlin/Fem_Sistema.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"

namespace {

// Plan 10 x 9 m on four grid lines plus the corners of a stair core; walls
// on the whole perimeter and around the core at every storey, a plate slab
// at every floor, a raft on soil.
void Edificio(nubrel::TInputMovra& m, float passo)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(1) = vantor2::MaterClsDaClasse(25, 30); });
    m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
        d.Opzioni.PassoMeshPareti = passo;
        d.Opzioni.PassoMeshPlatee = passo;
    });
    const int piani = 10;
    for (int p = 1; p <= piani; ++p)
        m.ImpostaPiano(p, "Piano " + std::to_string(p), 300);
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(1000, 0);
    m.AggiungiFiloFisso(1000, 900);
    m.AggiungiFiloFisso(0, 900);
    m.AggiungiFiloFisso(400, 300);
    m.AggiungiFiloFisso(650, 300);
    m.AggiungiFiloFisso(650, 600);
    m.AggiungiFiloFisso(400, 600);
    for (int f = 1; f <= 4; ++f)
        m.GestioneNodi.setVincoliEsterni(0, f, 1 | 2);
    for (int p = 1; p <= piani; ++p) {
        for (int i = 0; i < 4; ++i) {
            m.InserisciMuro(1 + i, 1 + (i + 1) % 4, p, 25, 0, 1, false);
            m.InserisciMuro(5 + i, 5 + (i + 1) % 4, p, 20, 0, 1, false);
        }
        const int n = m.InserisciSolaio(m.SolaiPlatee, {1, 2, 3, 4}, p, 0);
        auto s = m.SolaiPlatee.getMaglia(n, p);
        s.Spessore = 20;
        s.NumMateriale = 1;
        s.G2 = 200;
        s.Q = 200;
        m.SolaiPlatee.Sostituisci(p, n, s, 0, true);
    }
    const int r = m.InserisciSolaio(m.SolaiPlatee, {1, 2, 3, 4}, 0, 0);
    auto s = m.SolaiPlatee.getMaglia(r, 0);
    s.Spessore = 60;
    s.NumMateriale = 1;
    s.PlateaFondazione = 1;
    s.Winkler = 3;
    m.SolaiPlatee.Sostituisci(0, r, s, 0, true);
}

struct Preparato {
    corlin::TSefInput sef;
};

const corlin::TSefInput& Modello(float passo)
{
    static std::map<float, Preparato> cache;
    auto it = cache.find(passo);
    if (it != cache.end())
        return it->second.sef;
    nubrel::TInputMovra m;
    Edificio(m, passo);
    Preparato p;
    corlin::TNodiEstremiMuro bordi;
    femprep::TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    femprep::TVetPreparaDatiCalcoloErrori errori;
    femprep::PreparaDatiCalcolo(nullptr, false, m, p.sef, bordi, piani, plot, errori, {});
    p.sef.NumModiMax = 12;
    return cache.emplace(passo, std::move(p)).first->second.sef;
}

void Contatori(benchmark::State& st, const corlin::TSefInput& s)
{
    st.counters["gdl"] = 6.0 * s.NumNodi;
    int el = 0;
    for (int g = 1; g <= s.NumPiastre; ++g)
        el += s.Piastre[static_cast<std::size_t>(g)].NumElementi;
    st.counters["elementi"] = el;
}

// Mesh step in mm.
float Passo(benchmark::State& st) { return static_cast<float>(st.range(0)) / 10.0f; }

void BM_Preparazione(benchmark::State& st)
{
    for (auto _ : st) {
        nubrel::TInputMovra m;
        Edificio(m, Passo(st));
        corlin::TSefInput sef;
        corlin::TNodiEstremiMuro bordi;
        femprep::TDatiPianiCalcolo piani;
        corlin::TPlot3DDatiGr plot;
        femprep::TVetPreparaDatiCalcoloErrori errori;
        femprep::PreparaDatiCalcolo(nullptr, false, m, sef, bordi, piani, plot, errori, {});
        benchmark::DoNotOptimize(sef.NumNodi);
        Contatori(st, sef);
    }
}

// The assembly the solution uses (the pattern made once, element matrices
// in parallel), and the one by triplets kept beside it for comparison.
void Assemblaggio(benchmark::State& st, bool schema)
{
    const corlin::TSefInput& s = Modello(Passo(st));
    for (auto _ : st) {
        corlin::fem::Sistema sis(s);
        corlin::fem::Assemblato as = schema ? sis.AssemblaSchema({}) : sis.Assembla({});
        benchmark::DoNotOptimize(as.Kff.nonZeros());
    }
    Contatori(st, s);
}

void BM_Assemblaggio(benchmark::State& st) { Assemblaggio(st, true); }
void BM_AssemblaggioTerne(benchmark::State& st) { Assemblaggio(st, false); }

void BM_Statica(benchmark::State& st)
{
    const corlin::TSefInput& s = Modello(Passo(st));
    corlin::fem::Sistema sis(s);
    const corlin::fem::Assemblato as = sis.AssemblaSchema({});
    std::vector<int> cond;
    for (int c = 1; c <= s.NumAzioni(); ++c)
        cond.push_back(c);
    for (auto _ : st) {
        corlin::fem::Fattore f;
        f.Fattorizza(as.Kff);
        auto r = sis.Statica(as, f, cond);
        benchmark::DoNotOptimize(r.data());
    }
    Contatori(st, s);
}

void BM_Modi12(benchmark::State& st)
{
    const corlin::TSefInput& s = Modello(Passo(st));
    corlin::fem::Sistema sis(s);
    const corlin::fem::Assemblato as = sis.AssemblaSchema({});
    corlin::fem::Fattore f;
    f.Fattorizza(as.Kff);
    for (auto _ : st) {
        corlin::fem::RisultatiModali m;
        corlin::fem::Esito e;
        sis.Modale(as, f, corlin::fem::Opzioni{}, m, e);
        benchmark::DoNotOptimize(m.Modi.data());
        st.counters["modi"] = static_cast<double>(m.Modi.size());
    }
    Contatori(st, s);
}

// Mesh steps 40, 30, 20 and 15 cm: about 6e4, 1e5, 2.3e5 and 4e5 freedoms.
void Taglie(benchmark::internal::Benchmark* b)
{
    b->Arg(400)->Arg(300)->Arg(200)->Arg(150);
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK(BM_Preparazione)->Apply(Taglie);
BENCHMARK(BM_Assemblaggio)->Apply(Taglie);
BENCHMARK(BM_AssemblaggioTerne)->Apply(Taglie);
BENCHMARK(BM_Statica)->Apply(Taglie);
BENCHMARK(BM_Modi12)->Apply(Taglie);

} // namespace

BENCHMARK_MAIN();
