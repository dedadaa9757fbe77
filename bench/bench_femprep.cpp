// Model preparation of framed buildings: from the building model to the
// solver input (validation, nodes, members, loads, masses, clean-up, rigid
// floors, centres and equivalent static forces), for a family of sizes
// (bays per side, storeys).
#include <benchmark/benchmark.h>

#include <string>

#include "femprep/UPreparaDatiCalcolo.h"
#include "TelaioRegolare.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

namespace {

void Edificio(nubrel::TInputMovra& m, int campate, int piani)
{
    TelaioRegolareCA(m, campate, piani, 40, 60, 30, 50, true);
}

void BM_PreparaDatiCalcolo(benchmark::State& st)
{
    nubrel::TInputMovra m;
    Edificio(m, static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
    for (auto _ : st) {
        corlin::TSefInput sef;
        corlin::TNodiEstremiMuro bordi;
        femprep::TDatiPianiCalcolo piani;
        corlin::TPlot3DDatiGr plot;
        femprep::TVetPreparaDatiCalcoloErrori errori;
        femprep::PreparaDatiCalcolo(nullptr, false, m, sef, bordi, piani, plot, errori, {});
        if (femprep::ContieneErrori(errori))
            st.SkipWithError("preparazione con errori");
        benchmark::DoNotOptimize(sef.NumAste);
    }
}
BENCHMARK(BM_PreparaDatiCalcolo)->Args({4, 3})->Args({8, 6})->Args({12, 10})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
