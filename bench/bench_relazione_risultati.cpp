// The whole calculation report (input data and results) of a calculated
// framed building: the chapter tree with every paragraph a fresh selection
// ticks, written into an RTF file, for a family of sizes (bays per side,
// storeys). The calculation is done once, before the timing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "EdificioBench.h"
#include "TelaioRegolare.h"
#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "report/UScriviRelazione.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/results/URelazione_Calcolo.h"

namespace {

namespace fs = std::filesystem;

using TEdificioRelazione = TEdificioBench;

std::unique_ptr<TEdificioRelazione> CalcolaEdificio(int campate, int piani)
{
    return CalcolaEdificioBench("bench-relazione-risultati", campate, piani);
}

void BM_RelazioneCompleta(benchmark::State& st)
{
    auto e = CalcolaEdificio(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
    if (!e->Riuscito) {
        st.SkipWithError("calcolo non riuscito");
        return;
    }
    report::ImpostaContestoRelazione(e->Modello, e->Calcolo.GetSefInputCondiviso(), e->Base, "bench");
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    const fs::path rtf = e->Cartella / "r.rtf";
    for (auto _ : st) {
        report::RipristinaAlberoParagrafi();
        const auto esito = report::CreaRelazioneSuFile(rtf);
        benchmark::DoNotOptimize(esito.scritto);
    }
    st.counters["aste"] = e->Calcolo.GetPSefInput()->NumAste;
    st.counters["byte"] = static_cast<double>(fs::file_size(rtf));
    report::ChiudiCalcoliRelazione();
    report::InputMovraRel = nullptr;
    report::SefInputRel.reset();
    fs::remove_all(e->Cartella);
}
BENCHMARK(BM_RelazioneCompleta)->Args({2, 3})->Args({12, 10})->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
