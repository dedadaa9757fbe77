// Section engine: one ultimate bending check with axial force (one search of
// the strain plane) and a biaxial domain of 36 neutral-axis directions.
#include <benchmark/benchmark.h>

#include "checks/UCampiDeformazione.h"
#include "platform/quarnet/Ucalcoloslu2.h"

namespace {

constexpr double fcd = 0.85 * 250 / 1.5, fyd = 4500 / 1.15, Es = 2.0e6;

// 30x50 with 8 bars: 3 fi20 at each face and 1 fi16 on each side.
quarnet::TSezTrasvNew Sezione()
{
    quarnet::TSezTrasvNew s;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{0, 0}, {30, 0}, {30, 50}, {0, 50}};
    s.Poligoni.push_back(p);
    for (float x : {5.f, 15.f, 25.f}) {
        s.Ferri.push_back({x, 4, 20, 20});
        s.Ferri.push_back({x, 46, 20, 20});
    }
    s.Ferri.push_back({5, 25, 16, 16});
    s.Ferri.push_back({25, 25, 16, 16});
    return s;
}

void BM_VerificaPressoflessione30x50(benchmark::State& st)
{
    auto s = Sezione();
    const quarnet::TListaPuntiFrp frp;
    double N = 50000;
    for (auto _ : st) {
        uint8_t campo, ign;
        double NRd, MRd, x, cs;
        checks::VerificaPressoflessioneSezioneCA(false, true, frp, 0, N, -1.2e6, fcd, 0.002, 0.0035, 1, 300000, fyd,
                                                 0.0675, 1, Es, 0, 0, campo, s, NRd, MRd, x, cs, ign, 1.0);
        benchmark::DoNotOptimize(MRd);
        N = N == 50000 ? 50001 : 50000; // no caching of a repeated input
    }
}
BENCHMARK(BM_VerificaPressoflessione30x50);

// The package's search alone (the road of every section without FRP).
void BM_PianoUltimo30x50(benchmark::State& st)
{
    const auto s = Sezione();
    for (auto _ : st) {
        quarnet::TRisultatoFlessione r;
        quarnet::VerSez_FlexCompRetta_B(50000, -1.2e6, 0.002, 0.0035, Es, 0.0675, fcd, fyd, 1, s, 1.0, false, r);
        benchmark::DoNotOptimize(r.MRd);
    }
}
BENCHMARK(BM_PianoUltimo30x50);

void BM_DominioDeviata36(benchmark::State& st)
{
    const auto s = Sezione();
    quarnet::TMaterialiSLU m;
    m.fcd = fcd;
    m.fyd = fyd;
    m.Es = Es;
    std::vector<quarnet::TPuntoDominioDeviata> dom;
    for (auto _ : st) {
        quarnet::DominioFlessioneDeviata(80000, 36, m, s, dom);
        benchmark::DoNotOptimize(dom.data());
    }
}
BENCHMARK(BM_DominioDeviata36)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
