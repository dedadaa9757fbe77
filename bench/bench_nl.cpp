// Fibre engine: state determination of an RC fibre section (time per fibre)
// and one displacement-controlled step of a fibre cantilever.
#include <benchmark/benchmark.h>

#include "platform/corlin/Nl_sezioni.h"
#include "platform/corlin/TFeCalcolo_Nl.h"

namespace {

using namespace corlin::nl;

// 30×50 column: confined core, unconfined cover, 8 bars of Menegotto-Pinto
// steel with strain limits; about 30 × 50 fibres of 1 cm.
SezioneFibre Sezione()
{
    MaterialeCalcestruzzo cop(-250, -0.002, -50, -0.0035), nuc(-300, -0.0025, -60, -0.012);
    MaterialeLimitato acc(std::make_unique<MaterialeAcciaioMenegottoPinto>(4500, 2e6, 0.01), -0.06, 0.06);
    SezioneFibre s;
    const double n[4][2] = {{-21, -11}, {21, -11}, {21, 11}, {-21, 11}};
    s.PatchQuad(nuc, 2, 42, 22, n);
    const double c1[4][2] = {{-25, -15}, {25, -15}, {25, -11}, {-25, -11}};
    const double c2[4][2] = {{-25, 11}, {25, 11}, {25, 15}, {-25, 15}};
    const double c3[4][2] = {{-25, -11}, {-21, -11}, {-21, 11}, {-25, 11}};
    const double c4[4][2] = {{21, -11}, {25, -11}, {25, 11}, {21, 11}};
    s.PatchQuad(cop, 1, 50, 4, c1);
    s.PatchQuad(cop, 1, 50, 4, c2);
    s.PatchQuad(cop, 1, 4, 22, c3);
    s.PatchQuad(cop, 1, 4, 22, c4);
    s.LayerStraight(acc, 3, 3, 3.14, 21, -11, 21, 11);
    s.LayerStraight(acc, 3, 3, 3.14, -21, -11, -21, 11);
    s.LayerStraight(acc, 3, 2, 2.01, 0, -11, 0, 11);
    return s;
}

void BM_StatoFibre(benchmark::State& st)
{
    SezioneFibre s = Sezione();
    Vettore6 e{};
    int i = 0;
    for (auto _ : st) {
        // A strain plane that changes every time, in the cracked-yielded range.
        e[cN] = -0.0005 + 1e-7 * (i & 15);
        e[cMz] = 1e-4 + 1e-7 * (i & 7);
        e[cMy] = 2e-5;
        ++i;
        s.ImpostaDeformazioni(e);
        benchmark::DoNotOptimize(s.Forze()[cMz]);
    }
    st.counters["ns_per_fibra"] =
        benchmark::Counter(static_cast<double>(st.iterations()) * static_cast<double>(s.NumFibre()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    st.counters["fibre"] = static_cast<double>(s.NumFibre());
}
BENCHMARK(BM_StatoFibre);

void BM_PassoMensola(benchmark::State& st)
{
    for (auto _ : st) {
        st.PauseTiming();
        corlin::TFeCalcolo_Nl m;
        m.Inizializza("", "mensola");
        m.Aggiungi_Nodo(1, 0, 0, 0);
        m.Aggiungi_Nodo(2, 0, 0, 300);
        for (int g = 1; g <= 6; ++g)
            m.Aggiungi_VincoloFisso(1, g);
        m.Aggiungi_Materiale_CLS_01(1, -250, -0.002, -50, -0.0035);
        m.Aggiungi_Materiale_ACC_02(2, 4500, 2e6, 0.01, 20, 18.5, 0.15);
        m.Aggiungi_Sezione_Fibra_Start(1, 30, 30);
        m.Aggiungi_Sezione_Fibra_PatchQuad(1, 50, 30, -25, -15, 25, -15, 25, 15, -25, 15);
        m.Aggiungi_Sezione_Fibra_LayerStraight(2, 3, 3.14, 21, -11, 21, 11);
        m.Aggiungi_Sezione_Fibra_LayerStraight(2, 3, 3.14, -21, -11, -21, 11);
        m.Aggiungi_Sezione_Fibra_End();
        m.Aggiungi_Trasformazione_Geom(1, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0);
        m.Aggiungi_Elemento_Beam_Hinges_3D(1, 1, 2, 1, 40, 1, 40, 3e5, 1500, 312500, 112500, 1.25e5, 300000, 1);
        m.Aggiungi_TimeSerie_Lineare(1);
        m.Aggiungi_Carico_Plain_Start(1, 1);
        m.Aggiungi_Carico_Plain_Load(2, 1, 0, 0, 0, 0, 0);
        m.Aggiungi_Carico_Plain_End();
        m.Definisci_Tipo_Convergenza(1, 1e-6, 20);
        m.Definisci_Tipo_Algoritmo(1, 0);
        m.Definisci_Integratore_LoadControl(2, 1, 0.05);
        st.ResumeTiming();
        int c;
        for (int k = 0; k < 40; ++k)
            m.Analisi(1, 0, 0, 0, 0, c);
        benchmark::DoNotOptimize(m.Info_Ciclo());
    }
    st.counters["passi"] = 40;
}
BENCHMARK(BM_PassoMensola)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
