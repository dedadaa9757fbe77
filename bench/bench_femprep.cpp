// Model preparation of framed buildings: from the building model to the
// solver input (validation, nodes, members, loads, masses, clean-up, rigid
// floors, centres and equivalent static forces), for a family of sizes
// (bays per side, storeys).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "femprep/UPreparaDatiCalcolo.h"
#include "TelaioRegolare.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

namespace {

void Edificio(nubrel::TInputMovra& m, int campate, int piani)
{
    TelaioRegolareCA(m, campate, piani, 40, 60, 30, 50, true);
}

// A fingerprint of the solver input (nodes, members, their loads, masses and
// restraints, byte for byte): two preparations that agree in it built the
// same model.
struct Impronta {
    uint64_t h = 1469598103934665603ull;
    void Byte(const void* p, std::size_t n)
    {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i)
            h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void operator()(const T& v) { Byte(&v, sizeof v); }
    template <class T>
    void Vettore(const std::vector<T>& v) { (*this)(v.size()); if (!v.empty()) Byte(v.data(), v.size() * sizeof(T)); }
};

double ImprontaSef(const corlin::TSefInput& sef)
{
    Impronta f;
    f(sef.NumNodi); f(sef.NumAste); f(sef.NumMaster); f(sef.NumSezioni); f(sef.NumPiastre);
    for (const auto& n : sef.Nodi) {
        f(n.X); f(n.Y); f(n.Z); f(n.Piano); f(n.PianoReale); f(n.NodoModello); f(n.Vincoli); f(n.Molle);
        f(n.Masse); f(n.Master); f(n.PilastroSotto); f(n.Fondazione); f(n.Plinto);
        f.Vettore(n.Forze); f.Vettore(n.Momenti); f.Vettore(n.BloccoCoeff);
    }
    for (const auto& a : sef.Aste) {
        f(a.Tipo); f(a.NodoI); f(a.NodoJ); f(a.Terreno); f(a.Sezione); f(a.Origine); f(a.Pilastro);
        f(a.AstaModello); f(a.Suddivisioni); f(a.J1); f(a.J2); f(a.DatiGravita); f(a.VincInt.V);
        f(a.VincIntFattori); f(a.Angolo); f(a.Angolo2); f(a.MassaLin); f(a.Truss); f(a.ZonaRigidaIni);
        f(a.ZonaRigidaFin);
        f.Vettore(a.CarichiGlobali); f.Vettore(a.CarichiLocali); f.Vettore(a.BloccoCoeff);
        for (const auto& e : a.CarichiEstremi)
            f.Vettore(e);
    }
    return static_cast<double>(f.h >> 12);
}

void BM_PreparaDatiCalcolo(benchmark::State& st)
{
    nubrel::TInputMovra m;
    Edificio(m, static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
    double impronta = 0;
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
        if (impronta == 0) {
            st.PauseTiming();
            impronta = ImprontaSef(sef);
            st.ResumeTiming();
        }
    }
    st.counters["impronta"] = impronta;
}
BENCHMARK(BM_PreparaDatiCalcolo)->Args({4, 3})->Args({8, 6})->Args({12, 10})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
