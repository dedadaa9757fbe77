// The DXF writer on a large drawing: 180,000 entities (100,000 lines, 20,000
// polylines of 6 points, 50,000 texts, 10,000 dimensions), built through the
// bare first back-end and through the drawing vocabulary's entity writer
// (trimmed layers, text angles and heights, dimension calls), then written
// as a 2000-format DXF. The entity writer stays within 1.5 times the bare
// back-end side by side.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "drawings/UGenerazioneTavole.h"
#include "drawings/UGraficizzazioneVar.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/vantor/DxfScrittura.h"
#include "platform/vantor/Dxfreaderd.h"

namespace {

constexpr int kLinee = 100000, kPolilinee = 20000, kTesti = 50000, kQuote = 10000;

void Diretto(vantor::TDXFReaderD& d)
{
    d.NewDrawing();
    d.AddLayer("CONTORNI", 7, "", 0);
    d.AddLayer("TESTI", 7, "", 0);
    d.AddLayer("Quote", 7, "", 0.05f);
    for (int i = 0; i < kLinee; ++i) {
        const float x = static_cast<float>(i % 1000), y = static_cast<float>(i / 1000);
        d.AddLinea(x, y, x + 10, y + 5, "CONTORNI", 0.0f, -3.0f, -1);
    }
    vantor::TPointS p[6];
    for (int i = 0; i < kPolilinee; ++i) {
        for (int k = 0; k < 6; ++k) p[k] = {static_cast<float>(i % 500 + 3 * k), static_cast<float>(i / 500 + (k % 2))};
        d.AddPoly(6, p, 0, "CONTORNI", 0, 0.0f, -3.0f, -1);
    }
    for (int i = 0; i < kTesti; ++i)
        d.AddTesto(static_cast<float>(i % 700), static_cast<float>(i / 700), std::to_string(i), "CC", 10, 10, 360,
                   "TESTI", 0.0f, -3.0f, -1, "");
    for (int i = 0; i < kQuote; ++i) {
        const float x = static_cast<float>(i % 100 * 20), y = static_cast<float>(i / 100 * 20);
        d.AddEntQuota(0, x, y, x + 15, y, x + 7.5f, y + 5, 5, 10, 5, 10, 0, 0, 0, "Quote", "", 0.0f, -3.0f, -1);
    }
}

void Vocabolario(drawings::TContestoDisegno& ctx, vantor::TDXFReaderD& d)
{
    using namespace drawings;
    const TControlloDxf c(d);
    NuovoDisegnoDxf(ctx, c);
    AggiungiLivelloDatiDxf(c, checkdata::DatiLivelloDisegno(checkdata::GDL_LIV_CONTORNI));
    AggiungiLivelloDatiDxf(c, checkdata::DatiLivelloDisegno(checkdata::GDL_LIV_TESTI));
    AggiungiLivelloDatiDxf(c, checkdata::DatiLivelloDisegno(checkdata::GDL_LIV_QUOTE));
    const std::string contorni = "CONTORNI", testi = "TESTI", quote = "Quote";
    for (int i = 0; i < kLinee; ++i) {
        const float x = static_cast<float>(i % 1000), y = static_cast<float>(i / 1000);
        ScriviLineaDxf(c, x, y, x + 10, y + 5, contorni);
    }
    TPointS p[6];
    for (int i = 0; i < kPolilinee; ++i) {
        for (int k = 0; k < 6; ++k) p[k] = {static_cast<float>(i % 500 + 3 * k), static_cast<float>(i / 500 + (k % 2))};
        ScriviPoliDxf(c, p, 6, 0, 0, contorni, 0, 100);
    }
    for (int i = 0; i < kTesti; ++i)
        ScriviTestoDxf(ctx, c, static_cast<float>(i % 700), static_cast<float>(i / 700), std::to_string(i), "CC", 10, 0,
                       testi, false);
    for (int i = 0; i < kQuote; ++i) {
        const float x = static_cast<float>(i % 100 * 20), y = static_cast<float>(i / 100 * 20);
        ScriviQuotaAllineataDxf(c, quote, "", x, y, x + 15, y, x + 7.5f, y + 5, 5, 10);
    }
}

void BM_CostruzioneDiretta(benchmark::State& s)
{
    for (auto _ : s) {
        vantor::TDXFReaderD d;
        Diretto(d);
        benchmark::DoNotOptimize(d.Count());
    }
}
BENCHMARK(BM_CostruzioneDiretta)->Unit(benchmark::kMillisecond);

void BM_CostruzioneVocabolario(benchmark::State& s)
{
    for (auto _ : s) {
        drawings::TContestoDisegno ctx;
        vantor::TDXFReaderD d;
        Vocabolario(ctx, d);
        benchmark::DoNotOptimize(d.Count());
    }
}
BENCHMARK(BM_CostruzioneVocabolario)->Unit(benchmark::kMillisecond);

// Built and written: what a sheet run costs per drawing of this size.
void BM_ScritturaDiretta(benchmark::State& s)
{
    std::size_t byte = 0;
    for (auto _ : s) {
        vantor::TDXFReaderD d;
        Diretto(d);
        byte = vantor::ScriviDxf(d.Disegno()).size();
    }
    s.counters["MB"] = static_cast<double>(byte) / 1e6;
}
BENCHMARK(BM_ScritturaDiretta)->Unit(benchmark::kMillisecond);

void BM_ScritturaVocabolario(benchmark::State& s)
{
    std::size_t byte = 0;
    for (auto _ : s) {
        drawings::TContestoDisegno ctx;
        vantor::TDXFReaderD d;
        Vocabolario(ctx, d);
        byte = vantor::ScriviDxf(d.Disegno()).size();
    }
    s.counters["MB"] = static_cast<double>(byte) / 1e6;
}
BENCHMARK(BM_ScritturaVocabolario)->Unit(benchmark::kMillisecond);

// The sheet run: `n` elements of one phase (column lines, listed from a
// ".Pilastrate" file of n records, 12 a storey), each an elevation of some
// 330 entities (bars, stirrups, dimensions, texts) drawn through the entity
// writer, copied into A3 sheets at 1:50 with a title block per storey and
// written as DXF files. The routine stands in for the phases' own drawings:
// what is measured is the driver, the copy and the paged output.
void Elevazione(drawings::TRichiestaDisegno& r)
{
    auto& d = *r.Disegno;
    const auto c = d.DXFInputGr1();
    d.AddBox(0, 0, 40, 300, "PIL_CONTORNI");
    for (int k = 0; k < 8; ++k)
        d.Addlinea(4 + 4.5f * k, -60, 4 + 4.5f * k, 360, "PIL_ARM_LONG");
    for (int k = 0; k < 200; ++k)
        d.Addlinea(2, 1.5f * k, 38, 1.5f * k, "STAFFE");
    for (int k = 0; k < 40; ++k)
        drawings::ScriviQuotaAllineataDxf(c, "QUOTE", "", 0, 7.5f * k, 0, 7.5f * (k + 1), -20, 7.5f * k + 3, 10, 5);
    for (int k = 0; k < 80; ++k)
        d.DisTesto(50, 4.0f * k, "1+1 D16 L=" + std::to_string(300 + k), "LC", 3, 0, "TESTI", true);
}

void BM_GenerazioneTavole(benchmark::State& s)
{
    namespace fs = std::filesystem;
    using namespace drawings;
    const int n = static_cast<int>(s.range(0)), perPiano = 12;
    const fs::path dir = fs::temp_directory_path() / ("bench_tavole_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path base = dir / "lavoro";
    {
        std::ofstream f(base.string() + ".Pilastrate", std::ios::binary);
        for (int k = 0; k < n; ++k) {
            char rec[212] = {};
            const int32_t piano = k / perPiano, numero = k + 1;
            std::memcpy(rec, &piano, 4);
            std::memcpy(rec + 4, &numero, 4);
            f.write(rec, sizeof rec);
        }
    }
    RegistraRoutineFase(Fase_Pilastrata, Elevazione);
    const TFontiElenchi fonti{base, true, (n - 1) / perPiano};
    std::size_t file = 0;
    for (auto _ : s) {
        checkdata::TPreferenzeGraficizzazione pref;
        pref.LarghezzaFoglio = 420;
        pref.AltezzaFoglio = 297;
        pref.ImpaginaPerPiano = true;
        pref.CambioFoglioPerPiano = true;
        kestra::TDXFReaderD_vd vd;
        TContestoDisegno ctx;
        ctx.Pref = &pref;
        TGraficizzazioneEntita dis(ctx, TControlloDxf(vd));
        TDispatcherDisegno disp;
        TGeneratoreTavole g(dis, disp);
        g.Fonti = fonti;
        for (int j = 0; j <= fonti.UltimoPiano; ++j) g.NomiPiani.push_back("Piano " + std::to_string(j));
        const auto esito = g.GeneraTavole(CreaAlberoOutput({Fase_Pilastrata}, fonti), {dir / "tavole", "bench", "dxf"});
        file = esito.File.size();
    }
    RegistraRoutineFase(Fase_Pilastrata, {});
    s.counters["file"] = static_cast<double>(file);
    s.counters["elementi"] = n;
    fs::remove_all(dir);
}
BENCHMARK(BM_GenerazioneTavole)->Arg(12)->Arg(120)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
