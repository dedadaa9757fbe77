// Column bar design: one 40 x 40 column, 2 check sections x 60 combinations
// of biaxial bending with axial force, designed from the least bars up.
// Beam bar design: every span of the 10-storey building of 12 x 12 bays of
// 5 m (3 120 spans of 30 x 50), two elements of nine check sections each and
// 16 combinations of gravity and sway per section.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "checks/members/UProgettoPilastri.h"
#include "checks/members/UProgettoTravi.h"

using namespace checks;

namespace {

// Shared input for the column benchmarks. Both the 40 x 40 sides and the radius of 25 are filled
// whatever forma is, so 'R' and 'C' run on the same materials, bar limits and loads and differ in
// the shape code alone.
TInputProgettoPilastro PilastroBench(char forma, bool instabilita)
{
    TInputProgettoPilastro in;
    in.Norma = vantor::TNormativa::DM2018;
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
    // The second section takes the moments of the first reversed and cut to 80 %: at i = 0 the
    // first has 2.2e6 and the second -1.76e6, with the same axial force of 40000.
    const float fattore[2] = {1.0f, -0.8f};
    // The axial force climbs evenly from 40000 at i = 0 to 200000 at i = 59. The cosine and the
    // sine run at different rates (0.7 and 1.3 rad a step), so the two moments change sign
    // independently and the bending direction keeps turning.
    for (int s = 0; s < 2; ++s)
        for (int i = 0; i < 60; ++i)
            in.Slu[s].push_back({40000.0f + 160000.0f * i / 59, fattore[s] * 2.2e6f * std::cos(0.7f * i),
                                 fattore[s] * 1.4e6f * std::sin(1.3f * i), 0, 0, 0, 0, 0});
    // The slender case replaces the 300 segment set above with one of 450 and gives the same
    // effective length in both directions; the section loads stay as they are.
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
        // Handing over the bar array and then clobbering memory makes the compiler treat the
        // stored bars as read, so the design cannot be dropped as dead work.
        benchmark::DoNotOptimize(r.Sezione.Ferri.data());
        benchmark::ClobberMemory();
    }
    // Read after the loop, so the counters describe the last pass; the input is const and equal
    // for every pass.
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

// What "Verifica" costs after the bars of the designed 40 x 40 were edited:
// the re-check of every combination with one bar fewer on each face.
void BM_RicalcoloPilastro40x40(benchmark::State& st)
{
    const auto in = PilastroBench('R', false);
    TRisultatoProgettoPilastro progetto;
    // The starting design is made once, ahead of the loop, and stays out of the timing.
    ProgettaArmaturaPilastroCA(in, progetto);
    auto modificato = progetto;
    // The count stops at zero: 3 bars become 2, while a face with none keeps 0 instead of going to
    // -1.
    for (auto& a : modificato.Armature)
        a.NumLato1 = std::max(0, a.NumLato1 - 1);
    TRisultatoProgettoPilastro r;
    for (auto _ : st) {
        // Each pass starts again from the edited bars, not from what the previous re-check left in
        // r. The copy is inside the timed loop and counts in the result.
        r = modificato;
        RicalcolaVerifichePilastroCA(in, r);
        benchmark::DoNotOptimize(r.Slu.data());
        benchmark::ClobberMemory();
    }
    st.counters["As_cm2"] = r.AreaLongitudinale;
}
BENCHMARK(BM_RicalcoloPilastro40x40)->Unit(benchmark::kMillisecond);

// One span of the building: storey p (1..10), beam i of its storey. Gravity
// q over a fixed-end span of 500 cm and a sway moment that grows towards the
// lower storeys; 16 combinations of four gravity shares and four sways.
TDatiProgettoTraveCA CampataEdificioBench(int p, int i)
{
    TDatiProgettoTraveCA in;
    in.Norma = vantor::TNormativa::DM2018;
    in.Classe = 'B';
    in.Dissipativa = true;
    in.Geo.Forma.Forma = 'R';
    in.Geo.Forma.B = 30;
    in.Geo.Forma.H = 50;
    in.Geo.Copriferro = 3;
    in.Geo.DiamStaffe = 8;
    in.DiamMin = 14;
    in.DiamMax = 24;
    in.Mat.Slu.fcd = 0.85 * 250 / 1.5;
    in.Mat.Slu.fyd = 4500 / 1.15;
    in.Mat.Slu.Es = 2.0e6;
    in.Mat.Slu.eps_ud = 0.0675;
    in.Mat.fck = 250;
    in.Mat.fyk = 4500;
    in.Mat.fctm = 25.65f;
    in.Tratti = {250, 250};
    const double L = 500;
    // q runs from 45 to 63 in seven steps and the sway factor from 0.8 to 1.0 in five, so the
    // loads repeat every 35 beams of a storey. For p = 1, i = 3: q = 54 and ME = 1.3e6 * 0.95 =
    // 1.235e6.
    const double q = 45 + 3 * (i % 7);
    const double ME = (0.4e6 + 0.1e6 * (10 - p)) * (0.8 + 0.05 * (i % 5));
    in.Carichi.assign(2, checkdata::TCARICHIELEMENTO(9));
    for (int e = 0; e < 2; ++e)
        for (int s = 0; s < 9; ++s) {
            // Sections are 31.25 cm apart. Midspan appears twice, as the last section of the first
            // element and the first of the second (x = 250 in both).
            const double x = 250.0 * e + 31.25 * s;
            auto& l = in.Carichi[e][s];
            for (int k = 0; k < 16; ++k) {
                // k % 4 picks the gravity share (1/2, 2/3, 5/6, 1) and the integer division k / 4
                // the sway (-1, -1/3, 1/3, 1 times ME), which pairs each share with each sway.
                const double qk = q * (0.5 + 0.5 * (k % 4) / 3.0);
                const double mek = ME * ((k / 4) - 1.5) / 1.5;
                // Hogging is positive: with qk = 54 gravity gives 1.125e6 at the ends and -562500
                // at midspan. Sway adds mek at x = 0, nothing at midspan and -mek at x = L.
                const double m = qk * (L * L / 12 - x * (L - x) / 2) + mek * (1 - 2 * x / L);
                // This is the slope of m with its sign changed, so a change to one formula needs
                // the other changed too. With qk = 54 and mek = 1.235e6 the shear at x = 0 is
                // 13500 + 4940 = 18440.
                const double v = qk * (L / 2 - x) + 2 * mek / L;
                l.push_back({0, float(m), 0, 0, float(v), 0, float(k + 1), k});
            }
        }
    return in;
}

void BM_ProgettoTraviEdificio(benchmark::State& st)
{
    // Thirteen grid lines of twelve bays in two directions make 312 beams a storey, 3120 in all.
    constexpr int piani = 10, travi = 2 * 12 * 13;
    std::vector<TDatiProgettoTraveCA> campate;
    for (int p = 1; p <= piani; ++p)
        for (int i = 0; i < travi; ++i)
            campate.push_back(CampataEdificioBench(p, i));
    TRisultatoTraveCA r;
    long passate = 0, controlli = 0, verificate = 0;
    for (auto _ : st) {
        // Cleared on every pass, so the totals stay those of one building however many iterations
        // run.
        passate = controlli = verificate = 0;
        for (const auto& in : campate) {
            ProgettaArmatureTraveCA(in, r);
            passate += r.Passate;
            controlli += r.ControlliSezione;
            verificate += r.Verificata ? 1 : 0;
            benchmark::DoNotOptimize(r.Sezioni.data());
        }
    }
    st.counters["campate"] = static_cast<double>(campate.size());
    st.counters["verificate"] = static_cast<double>(verificate);
    // The inverted rate is the time divided by iterations and by this value. With 3120 spans the
    // value is 3.12, so a pass of 6.24 s reads 2, in milliseconds per span.
    st.counters["ms_campata"] = benchmark::Counter(static_cast<double>(campate.size()) * 1e-3,
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    st.counters["passate"] = static_cast<double>(passate);
    st.counters["controlli_sezione"] = static_cast<double>(controlli);
}
BENCHMARK(BM_ProgettoTraviEdificio)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ProgettoTraveSingola(benchmark::State& st)
{
    const auto in = CampataEdificioBench(1, 3);
    TRisultatoTraveCA r;
    for (auto _ : st) {
        ProgettaArmatureTraveCA(in, r);
        benchmark::DoNotOptimize(r.Sezioni.data());
    }
    st.counters["passate"] = r.Passate;
    st.counters["controlli_sezione"] = r.ControlliSezione;
}
BENCHMARK(BM_ProgettoTraveSingola)->Unit(benchmark::kMillisecond);

} // namespace

// The benchmark registered below is still run: registrations are static objects, initialised
// before main starts.
BENCHMARK_MAIN();

namespace {

// Every span of the bench building designed as a whole beam: the design of
// each span, evening out along it, the check of every section with every
// combination and the rebuild of what fails.
void BM_ProgettoVerificaTraviEdificio(benchmark::State& st)
{
    constexpr int piani = 10, travi = 2 * 12 * 13;
    std::vector<TDatiProgettoTraveCA> campate;
    for (int p = 1; p <= piani; ++p)
        for (int i = 0; i < travi; ++i)
            campate.push_back(CampataEdificioBench(p, i));
    TRisultatoTraveCA r;
    long verificate = 0, ricostruite = 0;
    for (auto _ : st) {
        verificate = ricostruite = 0;
        for (const auto& in : campate) {
            ProgettaVerificaTraveCA(in, r);
            verificate += r.Verificata ? 1 : 0;
            // Counts spans, not passes: a span with one verification pass adds nothing, and one
            // with two or five adds 1.
            ricostruite += r.PassateVerifica > 1 ? 1 : 0;
            benchmark::DoNotOptimize(r.Sezioni.data());
        }
    }
    st.counters["campate"] = static_cast<double>(campate.size());
    st.counters["verificate"] = static_cast<double>(verificate);
    st.counters["ricostruite"] = static_cast<double>(ricostruite);
    st.counters["ms_campata"] = benchmark::Counter(static_cast<double>(campate.size()) * 1e-3,
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(BM_ProgettoVerificaTraviEdificio)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
