// Column bar design: one 40 x 40 column, 2 check sections x 60 combinations
// of biaxial bending with axial force, designed from the least bars up.
#include <benchmark/benchmark.h>

#include <cmath>

#include "checks/UProgettoPilastri.h"

using namespace checks;

namespace {

TInputProgettoPilastro PilastroBench(char forma, bool instabilita)
{
    TInputProgettoPilastro in;
    in.Norma = NormaArm::Ntc18;
    in.Classe = 'B';
    in.Forma.Forma = forma;
    in.Forma.B = in.Forma.H = 40;
    in.Forma.Raggio = 25;
    in.Tratti = {300};
    in.Copriferro = 3;
    in.DiamStaffe = 8;
    in.DiamMin = 14;
    in.DiamMax = 24;
    in.PassoMaxBarre = 30;
    in.Mat.Slu.fcd = 0.85 * 250 / 1.5;
    in.Mat.Slu.fyd = 4500 / 1.15;
    in.Mat.Slu.Es = 2.0e6;
    in.Mat.Slu.eps_ud = 0.0675;
    in.Mat.fcdSld = in.Mat.Slu.fcd;
    in.Mat.fydSld = in.Mat.Slu.fyd;
    in.Mat.Ec = 314758;
    in.Slu.resize(2);
    const float fattore[2] = {1.0f, -0.8f};
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < 60; ++i)
            in.Slu[s].push_back({40000.0f + 160000.0f * i / 59, fattore[s] * 2.2e6f * std::cos(0.7f * i),
                                 fattore[s] * 1.4e6f * std::sin(1.3f * i), 0, 0, 0, 0, 0});
    if (instabilita) {
        in.RichiestaInstabilita = true;
        in.Tratti = {450};
        in.Estremi.L0Dir1 = in.Estremi.L0Dir2 = 450;
    }
    return in;
}

void BM_ProgettoPilastro40x40(benchmark::State& st)
{
    const auto in = PilastroBench('R', false);
    TRisultatoProgettoPilastro r;
    for (auto _ : st) {
        ProgettaArmaturaPilastroCA(in, r);
        benchmark::DoNotOptimize(r.Sezione.Ferri.data());
        benchmark::ClobberMemory();
    }
    st.counters["tentativi"] = r.Tentativi;
    st.counters["As_cm2"] = r.AreaLongitudinale;
}
BENCHMARK(BM_ProgettoPilastro40x40)->Unit(benchmark::kMillisecond);

void BM_ProgettoPilastro40x40Instabilita(benchmark::State& st)
{
    const auto in = PilastroBench('R', true);
    TRisultatoProgettoPilastro r;
    for (auto _ : st) {
        ProgettaArmaturaPilastroCA(in, r);
        benchmark::DoNotOptimize(r.Sezione.Ferri.data());
        benchmark::ClobberMemory();
    }
    st.counters["tentativi"] = r.Tentativi;
    st.counters["As_cm2"] = r.AreaLongitudinale;
}
BENCHMARK(BM_ProgettoPilastro40x40Instabilita)->Unit(benchmark::kMillisecond);

void BM_ProgettoPilastroCircolare50(benchmark::State& st)
{
    const auto in = PilastroBench('C', false);
    TRisultatoProgettoPilastro r;
    for (auto _ : st) {
        ProgettaArmaturaPilastroCA(in, r);
        benchmark::DoNotOptimize(r.Sezione.Ferri.data());
        benchmark::ClobberMemory();
    }
    st.counters["tentativi"] = r.Tentativi;
    st.counters["As_cm2"] = r.AreaLongitudinale;
}
BENCHMARK(BM_ProgettoPilastroCircolare50)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
