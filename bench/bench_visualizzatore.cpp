// The check-results viewer on the framed building of TelaioRegolare.h (12 by
// 12 bays, 10 storeys), calculated, its check elements generated and checked
// once outside the timing (stand-in checkers that pass most elements and
// fail a few, so that the colours vary as after a real run).
//
//   BM_VisVerCarica     the reload alone: every family's records read for the
//                       overall outcome and for a bending ratio, the records
//                       checked once as the window checks them
//   BM_VisVerControlli  that check: every family's records against the check
//                       run's stamp (every file's bytes hashed)
//   BM_VisVerApertura   the window opened: lists, first reload, colour scale,
//                       scene, and the first picture drawn (1400 x 1000)
//   BM_VisVerRotazione  one frame of the view turning by 3 degrees (the
//                       scene drawn again from the new camera)
//   BM_FrameVis3D       the check window's view during a run: one element's
//                       outcome stored, the scene built again from the
//                       outcomes and drawn (members as lines, or as their
//                       sections), as every redraw of the run does
//   BM_FrameVis3DNL     the calculation window's view during a pushover: one
//                       step's scene (ten times the displacements over the
//                       grey model, a sphere at each yielded member end, a
//                       member picked inside its cylinder; with the crosses
//                       through the spheres when asked) built from the step's
//                       results of a 12 by 12 bay, 10 storey frame and drawn
//                       (900 x 600), as every step and every pick draws it
//
// Run offscreen: QT_QPA_PLATFORM=offscreen build-bench/bench/bench_visualizzatore
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>
#include <unistd.h>

#include "EdificioBench.h"
#include "TelaioRegolare.h"
#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "calcrun/pushover/UPushoverVistaFrame.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "checks/view/UVisualizzatoreVerifiche.h"
#include "checks/ui/UFormVisualizzatoreVerifiche.h"
#include "checks/ui/UFrameVis3D.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"

namespace {

namespace fs = std::filesystem;

using TEdificioVisVer = TEdificioBench;

TEdificioVisVer& EdificioVisVer(int campate, int piani)
{
    static std::map<std::pair<int, int>, std::unique_ptr<TEdificioVisVer>> cache;
    auto& e = cache[{campate, piani}];
    if (e)
        return *e;
    e = CalcolaEdificioBench("bench-visver", campate, piani);
    if (!e->Riuscito)
        return *e;
    checkdata::ImpostaNomeFileTmp(e->Base);
    checks::GeneraElementiVerifiche(e->Modello, *e->Calcolo.GetPSefInput(), e->Calcolo, nullptr, 0);
    checks::TMotoreVerifiche mv(e->Modello, e->Base, e->Base + calcrun::SuffissoCalcolo);
    mv.Verificatori = {};
    mv.Verificatori.RegistraCampata(checkdata::MatCA, [](checkdata::TCampata& c, checks::TRisorseVerifica&) {
        return (c.Ni + c.Nf) % 7 != 0;
    });
    mv.Verificatori.RegistraColonna(checks::TTipoColonnaVerifica::CA,
                                    [](checkdata::TColonna& c, checks::TRisorseVerifica&) { return c.Filo % 11 != 0; });
    mv.Verificatori.RegistraNodo(checks::TTipoFaseVerifica::FaseVerNodiStru,
                                 [](checkdata::TNodoStru&, checks::TRisorseVerifica&) { return true; });
    mv.Esegui(false);
    return *e;
}

void BM_VisVerControlli(benchmark::State& st)
{
    auto& e = EdificioVisVer(static_cast<int>(st.range(0)), 10);
    if (!e.Riuscito) {
        st.SkipWithError("calcolo non riuscito");
        return;
    }
    std::size_t avvisi = 0;
    for (auto _ : st)
        avvisi = checks::ControlliRecordVisVer(e.Base, &e.Modello).Avvisi.size();
    std::error_code ec;
    st.counters["MB"] = static_cast<double>(std::filesystem::file_size(e.Base + ".Campate", ec)) / 1e6;
    st.counters["avvisi"] = static_cast<double>(avvisi);
}

void BM_VisVerCarica(benchmark::State& st)
{
    auto& e = EdificioVisVer(static_cast<int>(st.range(0)), 10);
    if (!e.Riuscito) {
        st.SkipWithError("calcolo non riuscito");
        return;
    }
    checks::TDatiVer dati;
    checks::TSceltaVisVer c;
    c.Verifica = st.range(1) == 0 ? checks::Vis_Esito_Verifiche : checks::Vis_SLU_Pre_Fle_Coef_Sic;
    c.Gruppo = 2;
    const auto controlli = checks::ControlliRecordVisVer(e.Base, &e.Modello);
    c.Modello = &e.Modello;
    c.Controlli = &controlli;
    for (auto _ : st)
        checks::CaricaRisultati(e.Base, c, false, dati);
    std::size_t n = 0;
    for (const auto& d : dati)
        n += d.empty() ? 0 : d.size() - 1;
    st.counters["elementi"] = static_cast<double>(n);
}

void BM_VisVerApertura(benchmark::State& st)
{
    auto& e = EdificioVisVer(static_cast<int>(st.range(0)), 10);
    if (!e.Riuscito) {
        st.SkipWithError("calcolo non riuscito");
        return;
    }
    QImage img(1400, 1000, QImage::Format_RGB32);
    std::size_t segmenti = 0, poligoni = 0;
    for (auto _ : st) {
        checks::TFormVisualizzaRisultatiVerifiche f(e.Modello, e.Base, "");
        QPainter p(&img);
        f.Panel3D1->Disegna(p, img.width(), img.height());
        segmenti = f.Panel3D1->Scena().Segmenti.size();
        poligoni = f.Panel3D1->Scena().Poligoni.size();
    }
    st.counters["segmenti"] = static_cast<double>(segmenti);
    st.counters["poligoni"] = static_cast<double>(poligoni);
}

void BM_VisVerRotazione(benchmark::State& st)
{
    auto& e = EdificioVisVer(static_cast<int>(st.range(0)), 10);
    if (!e.Riuscito) {
        st.SkipWithError("calcolo non riuscito");
        return;
    }
    checks::TFormVisualizzaRisultatiVerifiche f(e.Modello, e.Base, "");
    // Second argument: 1 in perspective; third: 1 in the wire view; fourth:
    // 1 members as lines in the solid view ("Sezioni aste" off), 2 the
    // frames drawn while the mouse turns the view.
    f.Panel3D1->Camera.Ortografica = st.range(1) == 0;
    if (st.range(2) != 0)
        f.CB_VisioneSolida->setChecked(false);
    if (st.range(3) == 1)
        f.CB_Sezioni->setChecked(false);
    f.Panel3D1->InMovimento = st.range(3) == 2;
    QImage img(1400, 1000, QImage::Format_RGB32);
    for (auto _ : st) {
        checks::RuotaVisVer(f.Panel3D1->Camera, 3, 0);
        QPainter p(&img);
        f.Panel3D1->Disegna(p, img.width(), img.height());
    }
    st.counters["fps"] = benchmark::Counter(static_cast<double>(st.iterations()), benchmark::Counter::kIsRate);
    st.counters["poligoni"] = static_cast<double>(f.Panel3D1->Scena().Poligoni.size());
}

// One storey chosen in the filter: the scene built again and drawn.
void BM_VisVerFiltroPiano(benchmark::State& st)
{
    auto& e = EdificioVisVer(static_cast<int>(st.range(0)), 10);
    if (!e.Riuscito) {
        st.SkipWithError("calcolo non riuscito");
        return;
    }
    checks::TFormVisualizzaRisultatiVerifiche f(e.Modello, e.Base, "");
    QImage img(1400, 1000, QImage::Format_RGB32);
    int piano = 0;
    for (auto _ : st) {
        f.CB_Piani->setCurrentIndex(1 + (piano++ % 10));
        QPainter p(&img);
        f.Panel3D1->Disegna(p, img.width(), img.height());
    }
    st.counters["elementi"] = static_cast<double>(f.Panel3D1->ScenaVisVer.Elementi);
}

void BM_FrameVis3D(benchmark::State& st)
{
    auto& e = EdificioVisVer(static_cast<int>(st.range(0)), 10);
    if (!e.Riuscito) {
        st.SkipWithError("calcolo non riuscito");
        return;
    }
    TFrameVis3D f;
    f.resize(900, 600);
    f.InputMovra = &e.Modello;
    f.Base = e.Base;
    f.Stato.VisColVer = true;
    f.Stato.VisSolid = st.range(1) != 0;
    f.AzzeraRisultatiVerifiche();
    f.Attiva3D();
    QImage img(900, 600, QImage::Format_RGB32);
    auto& esiti = f.Stato.RisVer[checks::TEVR_Pilastri];
    std::size_t k = 1;
    for (auto _ : st) {
        if (esiti.size() > 1) {
            esiti[k] = checkdata::EV_OK;
            k = k + 1 < esiti.size() ? k + 1 : 1;
        }
        f.Ridisegna();
        QPainter p(&img);
        f.Panel3D1->Disegna(p, img.width(), img.height());
    }
    st.counters["poligoni"] = static_cast<double>(f.Panel3D1->Scena().Poligoni.size());
    st.counters["segmenti"] = static_cast<double>(f.Panel3D1->Scena().Segmenti.size());
}

// A regular frame of n by n bays of 500 cm and `piani` storeys of 320 cm as
// the pushover's model, at a late step: the floors swayed along X (more at
// the top), the ends of every third member past the elastic stage (the
// stages in turn from 1 to 5).
void TelaioPushoverBench(int n, int piani, calcrun::TModelloPushover& m, corlin::TFeCalcolo_Nl_Dati& d)
{
    m = {};
    d.AzzeraDati();
    auto nodo = [n](int i, int j, int k) { return 1 + i + (n + 1) * (j + (n + 1) * k); };
    for (int k = 0; k <= piani; ++k)
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) {
                calcrun::TNodoPushover q;
                q.X = 500.0 * i;
                q.Y = 500.0 * j;
                q.Z = 320.0 * k;
                q.Piano = k;
                m.Nodi.push_back(q);
            }
    auto asta = [&](int a, int b, bool pilastro) {
        calcrun::TAstaPushover t;
        t.NodoI = a;
        t.NodoJ = b;
        t.Pilastro = pilastro;
        m.Aste.push_back(t);
    };
    for (int k = 0; k < piani; ++k)
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) {
                asta(nodo(i, j, k), nodo(i, j, k + 1), true);
                if (i < n)
                    asta(nodo(i, j, k + 1), nodo(i + 1, j, k + 1), false);
                if (j < n)
                    asta(nodo(i, j, k + 1), nodo(i, j + 1, k + 1), false);
            }
    d.ValNodiNL.assign(m.Nodi.size(), {});
    d.TagNodiNL.assign(m.Nodi.size(), 0);
    for (std::size_t k = 1; k < m.Nodi.size(); ++k) {
        d.TagNodiNL[k] = int32_t(k);
        d.ValNodiNL[k] = {0.02 * m.Nodi[k].Z / 320.0 * 1.5, 0, 0, 0, 0, 0};
    }
    d.StadiElementi.assign(m.Aste.size(), {});
    for (std::size_t i = 1; i < m.Aste.size(); ++i)
        if (i % 3 == 0)
            d.StadiElementi[i] = {uint8_t(1 + i % 5), uint8_t(1 + (i / 3) % 5), 0};
    d.NodoControllo = int32_t(m.Nodi.size() - 1);
    const auto& c = m.Nodi.back();
    d.XControllo = float(c.X), d.YControllo = float(c.Y), d.ZControllo = float(c.Z);
    d.DatiPassi.resize(120);
}

void BM_FrameVis3DNL(benchmark::State& st)
{
    calcrun::TModelloPushover m;
    corlin::TFeCalcolo_Nl_Dati d;
    TelaioPushoverBench(12, 10, m, d);
    TFrameVis3D f;
    f.resize(900, 600);
    f.Stato.VisSef = f.Stato.VisDatiNL = true;
    f.Panel3D1->DisegnoPlot = true;
    calcrun::TOpzioniFrameNL o;
    o.AstaSelezionata = 600;
    o.EstremoSelezionato = true;
    o.Croce = st.range(0) != 0;
    QImage img(900, 600, QImage::Format_RGB32);
    std::size_t sfere = 0;
    for (auto _ : st) {
        auto nl = calcrun::ScenaFrameNonLineare(m, d, o);
        sfere = nl.Cerniere.size();
        f.Panel3D1->ImpostaScena(std::move(nl.Scena));
        QPainter p(&img);
        f.Panel3D1->TPanel3D::Disegna(p, img.width(), img.height());
    }
    st.counters["sfere"] = static_cast<double>(sfere);
    st.counters["poligoni"] = static_cast<double>(f.Panel3D1->Scena().Poligoni.size());
    st.counters["segmenti"] = static_cast<double>(f.Panel3D1->Scena().Segmenti.size());
}

} // namespace

BENCHMARK(BM_FrameVis3DNL)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FrameVis3D)->Args({12, 0})->Args({12, 1})->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_VisVerCarica)->Args({12, 0})->Args({12, 1})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VisVerControlli)->Arg(12)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VisVerApertura)->Arg(2)->Arg(12)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_VisVerRotazione)
    ->Args({12, 0, 0, 0})
    ->Args({12, 1, 0, 0})
    ->Args({12, 0, 0, 2})
    ->Args({12, 1, 0, 2})
    ->Args({12, 0, 0, 1})
    ->Args({12, 0, 1, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_VisVerFiltroPiano)->Arg(12)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(fs::temp_directory_path(), ec))
        if (f.path().filename().string().rfind("bench-visver-" + std::to_string(::getpid()) + "-", 0) == 0)
            fs::remove_all(f.path(), ec);
    return 0;
}
