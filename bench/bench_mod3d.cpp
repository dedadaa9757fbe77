// The 3D frame-model editor on the framed building of TelaioRegolare.h
// (n by n bays, 10 storeys) and on the example building:
//
//   BM_Mod3DApertura   the window given the model (caches, command bars,
//                      masters and real floors) and its first picture
//                      (1400 x 1000): the scene of the model built and drawn
//   BM_Mod3DRotazione  one frame of the view turning by 3 degrees (labels and
//                      symbols wait while the view moves)
//   BM_Mod3DSelezione  the pick pass of a new view: the pick scene and its
//                      buffer of codes (what the first hover after a turn costs)
//
// Run offscreen: QT_QPA_PLATFORM=offscreen build/bench/bench_mod3d
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <map>
#include <memory>

#include "TelaioRegolare.h"
#include "modeleditor/UDisegnoMod3D.h"
#include "modeleditor/ui/Mod3DTelai.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

namespace {

nubrel::TInputMovra& Modello(int campate)
{
    static std::map<int, std::unique_ptr<nubrel::TInputMovra>> cache;
    auto& m = cache[campate];
    if (!m) {
        m = std::make_unique<nubrel::TInputMovra>();
        if (campate == 0)
            nubrel::CreaEdificioEsempio(*m);
        else
            TelaioRegolareCA(*m, campate, 10, 40, 40, 30, 60, true);
    }
    return *m;
}

void BM_Mod3DApertura(benchmark::State& st)
{
    auto& m = Modello(static_cast<int>(st.range(0)));
    QImage im(1400, 1000, QImage::Format_ARGB32);
    modeleditor::TFormMod3D f;
    for (auto _ : st) {
        f.Prepara("bench", m);
        QPainter p(&im);
        f.Panel3D1->Disegna(p, im.width(), im.height());
    }
    st.counters["oggetti"] = static_cast<double>(f.UltimaScena().Oggetti.size());
}

void BM_Mod3DRotazione(benchmark::State& st)
{
    auto& m = Modello(static_cast<int>(st.range(0)));
    QImage im(1400, 1000, QImage::Format_ARGB32);
    modeleditor::TFormMod3D f;
    f.Prepara("bench", m);
    f.Panel3D1->Camera.Ortografica = st.range(1) == 0;
    // As while the user drags the view: no labels, no symbols.
    f.Stato.FlagDisInMovimento = true;
    f.Ridisegna();
    for (auto _ : st) {
        f.Panel3D1->Camera.Azimut += 3;
        QPainter p(&im);
        f.Panel3D1->Disegna(p, im.width(), im.height());
    }
}

void BM_Mod3DSelezione(benchmark::State& st)
{
    auto& m = Modello(static_cast<int>(st.range(0)));
    modeleditor::TFormMod3D f;
    f.Prepara("bench", m);
    f.Bottone(modeleditor::TBottoneMod3D::TB_Aste)->trigger();
    f.Stato.Cerca = {modeleditor::TTipoElemMod3d::EM_Nodo, modeleditor::TTipoElemMod3d::EM_Asta};
    corlin::TCameraPlot c;
    for (auto _ : st) {
        c.Azimut += 3;
        const auto s = f.ScenaSelezione();
        benchmark::DoNotOptimize(corlin::BufferSelezione(s, c, 1400, 1000));
    }
}

} // namespace

BENCHMARK(BM_Mod3DApertura)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mod3DRotazione)->Args({0, 1})->Args({12, 0})->Args({12, 1})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mod3DSelezione)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
