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
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(1) = vantor2::MaterClsDaClasse(25, 30); });
    vantor2::TSezione s;
    s.Forma = 'R';
    s.NumMateriale = 1;
    s.Nome = "P40x60";
    s.D[1] = 40;
    s.D[2] = 60;
    const int pil = m.AggiungiTipologia(s);
    s.Nome = "T30x50";
    s.D[1] = 30;
    s.D[2] = 50;
    const int tra = m.AggiungiTipologia(s);
    TelaioRegolare(m, campate, piani, pil, tra, true);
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
