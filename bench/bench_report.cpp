// The input-data report of a framed building: chapter tree and the whole
// run into an RTF file (every input chapter ticked), for a family of sizes
// (bays per side, storeys).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "TelaioRegolare.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"
#include "report/ImpRel.h"
#include "report/URelazioneProcedureComuni.h"

namespace {

void Edificio(nubrel::TInputMovra& m, int campate, int piani)
{
    TelaioRegolareCA(m, campate, piani, 40, 60, 30, 50, false);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        auto& s = d.Sito;
        s.ZonaSismica = 1;
        s.CategoriaSuolo = 3;
        s.Pericolosita[1] = {0.104f, 2.33f, 0.28f};
        s.Pericolosita[2] = {0.131f, 2.34f, 0.29f};
        s.Pericolosita[3] = {0.261f, 2.36f, 0.35f};
        s.Pericolosita[4] = {0.334f, 2.40f, 0.36f};
        s.qX = s.qY = 3.9f;
    });
}

void BM_RelazioneDatiInput(benchmark::State& st)
{
    nubrel::TInputMovra m;
    Edificio(m, static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
    const auto cartella = std::filesystem::temp_directory_path() / ("bench-relazione-" + std::to_string(::getpid()));
    std::filesystem::create_directories(cartella);
    report::ImpostaContestoRelazione(m, nullptr, (cartella / "Archivio.mvq").string(), "bench");
    report::ImpostazioniDefault(report::ImpostazioniRelazione);
    for (auto _ : st) {
        report::RipristinaAlberoParagrafi();
        const auto e = report::CreaRelazioneSuFile(cartella / "r.rtf");
        benchmark::DoNotOptimize(e.scritto);
    }
    st.counters["byte"] = static_cast<double>(std::filesystem::file_size(cartella / "r.rtf"));
    std::filesystem::remove_all(cartella);
}
BENCHMARK(BM_RelazioneDatiInput)->Args({2, 3})->Args({12, 10})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
