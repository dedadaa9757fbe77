// The elevation of the longest beam line of the ten-storey bench building
// (a regular RC frame, 40x40 columns, 30x60 beams), drawn by the beam-line
// phase as the drawing window runs it and written as a DXF. The building is
// calculated, checked (its spans designed and checked with the bars the beam
// lines lay) and its drawing data prepared once, outside the timing. Its
// frames are declared both ways, so the longest line runs over twelve bays.
// Goal: under 50 ms for the line.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "EdificioBench.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/results/UPreparaDatiGraficizzazione.h"
#include "checks/run/UVerifiche.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/UGraficizzazioneEntita.h"
#include "drawings/UGraficizzazioneVar.h"
#include "drawings/travate/UFaseTravata.h"
#include "platform/vantor/DxfScrittura.h"
#include "platform/vantor/Dxfreaderd.h"

namespace {

struct TTravataBench {
    std::unique_ptr<TEdificioBench> Edificio;
    int Chiave = -1;
    size_t Entita = 0;
    std::string Errore;
};

bool Disegna(const TEdificioBench& e, int chiave, vantor::TDXFReaderD& dxf, std::string& errore)
{
    drawings::TContestoDisegno ctx;
    drawings::TGraficizzazioneEntita dis(ctx, drawings::TControlloDxf(dxf));
    drawings::TDispatcherDisegno disp;
    disp.Modello = &e.Modello;
    const bool ok = disp.DisegnaElemento(drawings::Fase_Travata, chiave, false, drawings::VisDisegni, e.Base, dis) ==
                    drawings::TEsitoDisegno::Disegnato;
    if (!ok)
        errore = disp.Messaggio();
    return ok;
}

TTravataBench& Prepara()
{
    static std::unique_ptr<TTravataBench> t;
    if (t)
        return *t;
    t = std::make_unique<TTravataBench>();
    // The frames along both ways, so that every row of beams is one beam
    // line of twelve spans, as an engineer models them.
    t->Edificio = CalcolaEdificioBench("bench-travata", 12, 10, [](nubrel::TInputMovra& m) {
        const int n = 13;
        for (int j = 0; j < n; ++j) {
            std::vector<int32_t> x, y;
            for (int i = 0; i < n; ++i) {
                x.push_back(i * n + j + 1);
                y.push_back(j * n + i + 1);
            }
            m.AggiungiTelaio(x);
            m.AggiungiTelaio(y);
        }
    });
    auto& e = *t->Edificio;
    if (!e.Riuscito) {
        t->Errore = "calcolo non riuscito";
        return *t;
    }
    checkdata::ImpostaNomeFileTmp(e.Base);
    checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
    mv.Verificatori = checks::TRegistroVerificatori::Predefinito();
    mv.Esegui(false);
    checks::PreparaDatiGraficizzazione(e.Modello, &e.Calcolo, 0);
    e.Modello.SalvaFile(e.Base);
    drawings::ImpostaModelloFaseTravata(&e.Modello);
    // The longest line: the one whose elevation holds the most entities.
    const auto elenco = drawings::CreaElencoElementi(drawings::Fase_Travata, {e.Base, false, 0}, drawings::TuttiIPiani);
    for (const int chiave : elenco.ListaIndici) {
        vantor::TDXFReaderD dxf;
        if (!Disegna(e, chiave, dxf, t->Errore)) {
            t->Errore = "travata " + std::to_string(chiave) + ": " + t->Errore;
            return *t;
        }
        if (dxf.Disegno().entita.size() > t->Entita) {
            t->Entita = dxf.Disegno().entita.size();
            t->Chiave = chiave;
        }
    }
    if (t->Chiave < 0)
        t->Errore = "nessuna travata";
    else if (const char* f = std::getenv("MOVRA_BENCH_DXF")) {
        // The drawing timed, kept for a look.
        vantor::TDXFReaderD dxf;
        if (Disegna(e, t->Chiave, dxf, t->Errore))
            std::ofstream(f, std::ios::binary) << vantor::ScriviDxf(dxf.Disegno());
    }
    return *t;
}

void BM_TravataPiuLunga(benchmark::State& st)
{
    auto& t = Prepara();
    if (!t.Errore.empty()) {
        st.SkipWithError(t.Errore.c_str());
        return;
    }
    size_t byte = 0;
    std::string errore;
    for (auto _ : st) {
        vantor::TDXFReaderD dxf;
        if (!Disegna(*t.Edificio, t.Chiave, dxf, errore)) {
            st.SkipWithError(errore.c_str());
            return;
        }
        byte = vantor::ScriviDxf(dxf.Disegno()).size();
        benchmark::DoNotOptimize(byte);
    }
    st.counters["entita"] = static_cast<double>(t.Entita);
    st.counters["byte"] = static_cast<double>(byte);
}

} // namespace

BENCHMARK(BM_TravataPiuLunga)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::filesystem::path cartella;
    if (auto& t = Prepara(); t.Edificio)
        cartella = t.Edificio->Cartella;
    if (!cartella.empty())
        std::filesystem::remove_all(cartella);
    return 0;
}
