// The live re-check of the beam-line rebar editor after one edit, on the
// longest beam line of the example building (examples/esempio.mvq): one
// bar's count changed, the line laid out and drawn again in editor mode,
// its tracks rebuilt and every span re-checked by the check run's span
// checker with the bars as edited (bending, shear by stirrup block, service
// checks). The example is calculated and checked once, outside the timing.
// Goal: under 200 ms, so that editing stays interactive.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/tools/URiepilogoEsempio.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/results/UPreparaDatiGraficizzazione.h"
#include "drawings/editor/UManipolazioneTravate.h"
#include "drawings/editor/UVerificheManipolazione.h"

namespace {

void BM_RiverificaDopoUnaModifica(benchmark::State& st)
{
    namespace fs = std::filesystem;
    const fs::path lavoro = fs::temp_directory_path() / "movra_bench_editor_travata";
    fs::remove_all(lavoro);
    std::string errore;
    app::RiepilogoEsempio(fs::path(MOVRA_SOURCE_DIR) / "examples/esempio.mvq", lavoro, [&](app::TProgettoVerificato& p) {
        checkdata::ImpostaNomeFileTmp(p.Base);
        checks::PreparaDatiGraficizzazione(p.Modello, &p.Calcolo, 0);
        checkdata::TTravata::FileApri(false);
        const int nt = static_cast<int>(checkdata::TTravata::FileSize());
        checkdata::TTravata::FileChiudi();
        // The longest line: the one with the most spans.
        int linea = -1;
        std::size_t campate = 0;
        for (int t = 0; t < nt; ++t) {
            drawings::TArrayFerriTelai ferri;
            drawings::TSessioneManipolazioneTravata s(p.Modello, ferri);
            s.Apri(t);
            if (s.CampateTravata().size() > campate)
                campate = s.CampateTravata().size(), linea = t;
        }
        if (linea < 0) {
            errore = "nessuna travata";
            return;
        }
        drawings::TArrayFerriTelai ferri;
        drawings::TSessioneManipolazioneTravata s(p.Modello, ferri);
        drawings::AttivaVerificheTravataManipolazione(s);
        s.Apri(linea);
        if (s.Ferri.empty()) {
            errore = "travata senza ferri";
            return;
        }
        const int n0 = s.Ferri[0].Num, fi = s.Ferri[0].fi;
        int k = 0;
        for (auto _ : st) {
            const auto e = s.AggiornaNumeroDiametro(0, k++ % 2 == 0 ? n0 + 1 : n0, fi);
            if (!e.Eseguita) {
                errore = e.Messaggio;
                break;
            }
            benchmark::DoNotOptimize(s.CampateVerifica.size());
        }
        st.counters["campate"] = static_cast<double>(campate);
    });
    fs::remove_all(lavoro);
    if (!errore.empty())
        st.SkipWithError(errore.c_str());
}

} // namespace

BENCHMARK(BM_RiverificaDopoUnaModifica)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
