// The formwork plan of every storey of the ten-storey bench frame (a regular
// RC frame, 40x40 columns, 30x60 beams, 6 x 6 bays): the plan driver's steps
// and the storey's file written, per storey. Goal: under 2 s a storey.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "TelaioRegolare.h"
#include "drawings/carpenterie/UCarpenteria.h"
#include "platform/nubrel/Inputmovra.h"

namespace {

void PianteCarpenteria(benchmark::State& st)
{
    namespace fs = std::filesystem;
    nubrel::TInputMovra m;
    TelaioRegolareCA(m, 6, 10, 40, 40, 30, 60, true);
    const fs::path d = fs::temp_directory_path() / ("bench-carpenterie-" + std::to_string(::getpid()));
    fs::create_directories(d);
    const int piani = m.DatiGenModello.StrutturaDatiGenerali.NumPiani;
    for (auto _ : st) {
        for (int p = 0; p <= piani; ++p) {
            drawings::carpenterie::TCarpenteria c(m);
            c.NomeFileTmp = d / "Archivio";
            c.PianoCorrente = p;
            c.GeneraCarpenteria(true);
            c.SalvaDisegnoPiano();
            benchmark::DoNotOptimize(c.DXFReader1.Disegno().entita.size());
        }
    }
    st.counters["piani"] = piani + 1;
    st.counters["s_per_piano"] =
        benchmark::Counter(static_cast<double>(piani + 1), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    fs::remove_all(d);
}

} // namespace

BENCHMARK(PianteCarpenteria)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
