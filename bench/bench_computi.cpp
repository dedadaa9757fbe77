// The steel bills on the rebar schedule of a ten-storey building: 6,000
// distinct bars (beams by frame on 24 frames, columns, stirrups), each with
// its counts on the storeys 0..10, billed by material and by frame and
// written as RTF. No plinth records: the bill reads the schedule only.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "checkdata/records/UDistintaFerri.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "drawings/quantities/UContabilita.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Sistemaoperativo.h"

namespace {

namespace fs = std::filesystem;
constexpr int kPiani = 10, kTelai = 24, kVoci = 6000;

// The fixture both benchmarks share: a model with storey names and one steel, and the schedule
// saved to a folder that lives as long as the object.
struct TSchedaBench {
    nubrel::TInputMovra Modello;
    fs::path Cartella;
    TSchedaBench()
    {
        Cartella = fs::temp_directory_path() / ("bench-computi-" + std::to_string(::getpid()));
        // The process number can come round again, so a folder left by an earlier run is emptied
        // first.
        fs::remove_all(Cartella);
        fs::create_directories(Cartella);
        // Must precede SalvaDistintaFerri below, which receives only the list and no path.
        checkdata::ImpostaNomeFileTmp(Cartella / "Archivio.mvq");
        auto& g = Modello.DatiGenModello.StrutturaDatiGenerali;
        g.NumPiani = kPiani;
        for (int s = 0; s <= kPiani; ++s) g.Piani[s].Nome = s == 0 ? "Fondazione" : "Piano " + std::to_string(s);
        Modello.EditorMateriali.AcciaioArm(1).Nome = "B450C";
        std::vector<checkdata::TDistintaFerri> lista;
        const uint8_t tipi[] = {checkdata::TDF_LongCampata, checkdata::TDF_StafCampata, checkdata::TDF_LongColonna,
                                checkdata::TDF_StafColonna};
        const uint8_t diametri[] = {8, 10, 12, 14, 16, 20, 24};
        for (int i = 0; i < kVoci; ++i) {
            checkdata::TDistintaFerri d;
            // Type cycles by 4 and diameter by 7, so every pairing turns up within 28 bars: bar 9
            // is a TDF_StafCampata of diameter 12.
            d.TipoFerro = tipi[i % 4];
            const bool staffa = d.TipoFerro == checkdata::TDF_StafCampata || d.TipoFerro == checkdata::TDF_StafColonna;
            d.Ferro.TipoFerro = staffa ? checkdata::TF_Sagomato : checkdata::TF_DirittoSup;
            d.Ferro.fi = diametri[i % 7];
            d.Ferro.Nv = 2;
            d.NumMat = 1;
            d.Luce = 100.0f + static_cast<float>(i % 700);
            // One more than the storeys and frames, because index 0 is a valid slot in both.
            d.NumPerPiano.assign(kPiani + 1, 0);
            d.NumTelaio.assign(kPiani + 1, std::vector<int32_t>(kTelai + 1, 0));
            // Each bar sits on a single storey from 1 to 10, leaving storey 0 at zero. Bar 13 goes
            // to storey 4 with 2 + 3 = 5 pieces, all on frame 13.
            const int s = 1 + i % kPiani;
            d.NumPerPiano[s] = 2 + i % 5;
            // Repeats the storey's count, so the bills by material and by frame start from equal
            // totals. Every 25th bar falls on index 0.
            d.NumTelaio[s][i % (kTelai + 1)] = d.NumPerPiano[s];
            lista.push_back(d);
        }
        checkdata::SalvaDistintaFerri(lista);
        // The handler opens nothing and just reports success.
        vantor::InstallaApriConProgramma([](const fs::path&, bool) { return true; });
    }
    ~TSchedaBench() { fs::remove_all(Cartella); }
};

TSchedaBench& Scheda()
{
    // Built at the first call, which both benchmarks make before their timed loop, and destroyed
    // at program exit, when the folder goes too.
    static TSchedaBench s;
    return s;
}

void BM_ComputoFerriPerMateriale(benchmark::State& state)
{
    auto& s = Scheda();
    for (auto _ : state) {
        // A new object each iteration, so no totals carry over from the previous bill.
        drawings::quantities::TContabilita c;
        c.ContabilizzaFerri(s.Modello);
    }
}
BENCHMARK(BM_ComputoFerriPerMateriale)->Unit(benchmark::kMillisecond);

void BM_ComputoFerriPerTelaio(benchmark::State& state)
{
    auto& s = Scheda();
    for (auto _ : state) {
        drawings::quantities::TContabilita c;
        c.ContabilizzaFerri_Telaio(s.Modello);
    }
}
BENCHMARK(BM_ComputoFerriPerTelaio)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
