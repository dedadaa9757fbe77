// Section engine: one ultimate bending check with axial force (one search of
// the strain plane) and a biaxial domain of 36 neutral-axis directions.
#include <benchmark/benchmark.h>

#include <cmath>

#include "checks/sections/UCampiDeformazione.h"
#include "checks/sections/UVerificheSLU2.h"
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

// One column with given bars: three check sections of 30 combinations each,
// biaxial bending with axial force, and the end resisting moments.
void PilastroDeviata(checks::TInputPilastroDeviata& in, checkdata::TCARICHIELEMENTO& car)
{
    in.Sezione = Sezione();
    for (auto& v : in.Sezione.Poligoni[0].Vertici)
        v.X -= 15, v.Y -= 25;
    for (auto& f : in.Sezione.Ferri)
        f.X -= 15, f.Y -= 25;
    in.Materiali.fcd = fcd;
    in.Materiali.fyd = fyd;
    in.Materiali.Es = Es;
    in.MomentiEstremi = true;
    car.assign(3, {});
    for (int s = 0; s < 3; ++s)
        for (int i = 0; i < 30; ++i) {
            const double a = 0.21 * i;
            car[s].push_back({static_cast<float>(20000 + 4000 * i), static_cast<float>(6e5 * std::cos(a)),
                              static_cast<float>(3e5 * std::sin(a)), 0, 0, 0, 0, 0});
        }
}

// The same column checked again and again, as the column design and the
// check of the layout found ask it: after the first, the outcomes the
// thread kept.
void BM_PilastroDeviata3x30(benchmark::State& st)
{
    checks::TInputPilastroDeviata in;
    checkdata::TCARICHIELEMENTO car;
    PilastroDeviata(in, car);
    checks::TOutPilastroDeviata out;
    for (auto _ : st) {
        checks::VerificaSezionePilastroPressoflessioneDeviata(in, car, out);
        benchmark::DoNotOptimize(out.CoeffSicMin);
    }
}
BENCHMARK(BM_PilastroDeviata3x30)->Unit(benchmark::kMillisecond);

// Every check with new forces (each section's axial forces its own, each
// 1 daN more than at the last check): the searches themselves.
void BM_PilastroDeviata3x30ForzeNuove(benchmark::State& st)
{
    checks::TInputPilastroDeviata in;
    checkdata::TCARICHIELEMENTO car;
    PilastroDeviata(in, car);
    for (std::size_t s = 0; s < car.size(); ++s)
        for (auto& c : car[s])
            c.N += 1000.0f * static_cast<float>(s);
    checks::TOutPilastroDeviata out;
    for (auto _ : st) {
        for (auto& lista : car)
            for (auto& c : lista)
                c.N += 1.0f;
        checks::VerificaSezionePilastroPressoflessioneDeviata(in, car, out);
        benchmark::DoNotOptimize(out.CoeffSicMin);
    }
}
BENCHMARK(BM_PilastroDeviata3x30ForzeNuove)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
