// The DXF writer on a large drawing: 180,000 entities (100,000 lines, 20,000
// polylines of 6 points, 50,000 texts, 10,000 dimensions), built through the
// bare first back-end and through the drawing vocabulary's entity writer
// (trimmed layers, text angles and heights, dimension calls), then written
// as a 2000-format DXF. The entity writer stays within 1.5 times the bare
// back-end side by side.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "drawings/UGraficizzazioneVar.h"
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

} // namespace

BENCHMARK_MAIN();
