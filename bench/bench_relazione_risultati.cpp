// The whole calculation report (input data and results) of a calculated
// framed building: the chapter tree with every paragraph a fresh selection
// ticks, written into an RTF file, for a family of sizes (bays per side,
// storeys). The calculation is done once, before the timing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "TelaioRegolare.h"
#include "calcrun/UCalcolo.h"
#include "calcrun/UCalcoloLineare.h"
#include "calcrun/URisultatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "report/ImpRel.h"
#include "report/URelazioneProcedureComuni.h"
#include "report/URelazione_Calcolo.h"

namespace {

namespace fs = std::filesystem;

struct TEdificioRelazione {
    nubrel::TInputMovra Modello;
    corlin::TDatiCalcoloSEF Calcolo;
    fs::path Cartella;
    std::string Base;
    bool Riuscito = false;
};

std::unique_ptr<TEdificioRelazione> CalcolaEdificio(int campate, int piani)
{
    auto e = std::make_unique<TEdificioRelazione>();
    auto& m = e->Modello;
    TelaioRegolareCA(m, campate, piani, 40, 40, 30, 60, true);
    // The site of the general data's defaults, behaviour factor 3.
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 3.0f; });
    e->Cartella = fs::temp_directory_path() / ("bench-relazione-risultati-" + std::to_string(::getpid()) + "-" +
                                               std::to_string(campate) + "x" + std::to_string(piani));
    fs::remove_all(e->Cartella);
    fs::create_directories(e->Cartella);
    e->Base = (e->Cartella / "Archivio").string();
    e->Calcolo.setNomeFileCalcolo(e->Base + calcrun::SuffissoCalcolo);
    calcrun::TContestoCalcolo c(m, e->Calcolo);
    calcrun::TVistaCalcolo v;
    calcrun::TSalvaguardiaRisultati guardia(e->Base);
    calcrun::TMotoreCalcolo motore(calcrun::PassiCalcoloLineare(c), v);
    motore.Timer1Timer();
    if (motore.faseCalcolo == calcrun::TFaseCalcolo::FC_PreparazioneDati && motore.continuaAbilitato)
        motore.BtnContinuaClick();
    e->Riuscito = motore.riuscito;
    if (e->Riuscito)
        guardia.Conferma();
    return e;
}

void BM_RelazioneCompleta(benchmark::State& st)
{
    auto e = CalcolaEdificio(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
    if (!e->Riuscito) {
        st.SkipWithError("calcolo non riuscito");
        return;
    }
    report::ImpostaContestoRelazione(e->Modello, e->Calcolo.GetPSefInput(), e->Base, "bench");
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
