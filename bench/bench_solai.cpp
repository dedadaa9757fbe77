// Floor strips of the benchmarks' framed building (12 x 12 bays of 5 m, 10
// storeys): every storey's floor is carried by 12 strips running across the
// 13 grid lines of one direction (12 spans of 5 m), 120 strips in all, each
// calculated and checked on its own calculator. Also one 12-span strip with
// a 1.5 m cantilever: the calculation alone and with its checks.
#include <benchmark/benchmark.h>

#include "checks/floors/UVerificaSolaioTraveCont.h"
#include "platform/vantor2/Materiali.h"

namespace {

checkdata::TDatiCalcoloSolaio StrisciaBench(bool sbalzo, int piano)
{
    checkdata::TDatiCalcoloSolaio d;
    d.dati.Nome = "Travetti 20+4";
    d.dati.Tipo = 1;
    d.dati.Spessore = 24;
    d.dati.SpessoreSoletta = 4;
    d.dati.Interasse = 50;
    d.dati.LarghezzaTravetto = 10;
    d.MaterCls = vantor2::MaterClsDaClasse(25, 30);
    d.Normativa = vantor::TNormativa::DM2018;
    d.ZonaSismica = 2;
    d.SpettroSLU.Periodi = {0.0, 0.1, 0.5, 2.0};
    d.SpettroSLU.Accelerazioni = {150.0, 400.0, 400.0, 100.0};
    auto& s = d.Solaio;
    s.NumAppoggi = 13;
    for (int i = 1; i <= 13; ++i) {
        auto& a = s.Appoggi[i];
        a.X = 500.0f * (i - 1);
        a.Y = 250;
        a.Z = 320.0f * piano;
        a.Larghezza = 30;
        a.G1Sx = a.G1Dx = 320;
        a.G2Sx = a.G2Dx = 250;
        a.QSx = a.QDx = 200;
        a.Psi0 = 0.7f;
        a.Psi1Sx = a.Psi1Dx = 0.5f;
        a.Psi2Sx = a.Psi2Dx = 0.3f;
    }
    if (sbalzo) {
        s.SbalzoDx.Presente = true;
        s.SbalzoDx.X = 6150;
        s.SbalzoDx.Y = 250;
        s.SbalzoDx.Z = 320.0f * piano;
        s.SbalzoDx.CaricoParapetto = 100;
        s.SbalzoDx.BraccioParapetto = 10;
    }
    return d;
}

checkdata::TDatiVerificaSolaio VerificaBench(const checkdata::TDatiCalcoloSolaio& c)
{
    checkdata::TDatiVerificaSolaio v;
    v.DenomCarichi = 10;
    v.MaterCls = c.MaterCls;
    v.MaterAccArm = vantor2::AcciaioB450C();
    v.dati = c.dati;
    v.Solaio = c.Solaio;
    v.Normativa = c.Normativa;
    return v;
}

void BM_StrisciaDodiciCampateCalcolo(benchmark::State& st)
{
    const auto d = StrisciaBench(true, 1);
    for (auto _ : st) {
        checkdata::TCalcSolaioTraveCont c;
        c.CalcoloSolaiTraveContinua(d);
        benchmark::DoNotOptimize(c.Inviluppo);
    }
}
BENCHMARK(BM_StrisciaDodiciCampateCalcolo)->Unit(benchmark::kMillisecond);

void BM_StrisciaDodiciCampateConVerifiche(benchmark::State& st)
{
    const auto d = StrisciaBench(true, 1);
    const auto v = VerificaBench(d);
    for (auto _ : st) {
        auto r = checkdata::CalcolaVerificaStrisciaSolaio(d, v);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_StrisciaDodiciCampateConVerifiche)->Unit(benchmark::kMillisecond);

void BM_EdificioTutteLeStrisce(benchmark::State& st)
{
    std::vector<checkdata::TDatiCalcoloSolaio> strisce;
    std::vector<checkdata::TDatiVerificaSolaio> verifiche;
    for (int p = 1; p <= 10; ++p)
        for (int r = 0; r < 12; ++r) {
            auto d = StrisciaBench(false, p);
            for (int i = 1; i <= 13; ++i)
                d.Solaio.Appoggi[i].Y = 250.0f + 500.0f * r;
            strisce.push_back(d);
            verifiche.push_back(VerificaBench(d));
        }
    int esiti = 0;
    for (auto _ : st)
        for (std::size_t i = 0; i < strisce.size(); ++i)
            esiti += checkdata::CalcolaVerificaStrisciaSolaio(strisce[i], verifiche[i]).Esito;
    benchmark::DoNotOptimize(esiti);
    st.counters["strisce"] = static_cast<double>(strisce.size());
}
BENCHMARK(BM_EdificioTutteLeStrisce)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
