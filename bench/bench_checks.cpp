// Check-data preparation of a framed building: from the calculated model to
// the check records of every family (joints, spans, columns, beam lines,
// column lines, ...), for a family of sizes (bays per side, storeys). The
// calculation runs once per size, outside the timing; every iteration
// starts from an empty working folder, as the first check run does.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include "EdificioBench.h"
#include "TelaioRegolare.h"
#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/bars/UAncoraggiTravata.h"
#include "checks/bars/UFerriTravata.h"
#include "checks/members/UVerificaCampataCA.h"
#include "checks/members/UVerificaColonnaCA.h"
#include "checks/steel/UVerificaAcciaioLegno.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/quarnet/Delmor_bclass.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

namespace {

namespace fs = std::filesystem;

using TEdificioCalcolato = TEdificioBench;

std::unique_ptr<TEdificioCalcolato> Calcola(int campate, int piani)
{
    return CalcolaEdificioBench("bench-checks", campate, piani);
}

// The check files of a run, so that the next one builds them all again.
void RimuoviFileVerifiche(const TEdificioCalcolato& e)
{
    for (const char* suf : {".NodiStru", ".Campate", ".CampateOut", ".Pareti", ".Platee", ".Colonne", ".SolaiTC",
                            ".Balconi", ".volte", ".Tamponamenti", ".Travate", ".Pilastrate", ".TabPil"}) {
        std::error_code ec;
        fs::remove(e.Base + suf, ec);
    }
}

void BM_PreparazioneDatiVerifiche(benchmark::State& st)
{
    const int campate = static_cast<int>(st.range(0)), piani = static_cast<int>(st.range(1));
    auto e = Calcola(campate, piani);
    if (!e->Riuscito) {
        st.SkipWithError("calcolo non riuscito");
        return;
    }
    checkdata::ImpostaNomeFileTmp(e->Base);
    const auto* sef = e->Calcolo.GetPSefInput();
    for (auto _ : st) {
        st.PauseTiming();
        RimuoviFileVerifiche(*e);
        st.ResumeTiming();
        checks::GeneraElementiVerifiche(e->Modello, *sef, e->Calcolo, nullptr, 0);
    }
    // MOVRA_BENCH_CONSERVA=<folder>: the check files of the last run are
    // kept there (one subfolder per size), to compare the bytes written by
    // two builds with cmp.
    if (const char* dest = std::getenv("MOVRA_BENCH_CONSERVA")) {
        const fs::path d = fs::path(dest) / (std::to_string(campate) + "x" + std::to_string(piani));
        fs::create_directories(d);
        for (const auto& f : fs::directory_iterator(e->Cartella))
            if (f.is_regular_file())
                fs::copy_file(f.path(), d / f.path().filename(), fs::copy_options::overwrite_existing);
    }
    std::uintmax_t byte = 0;
    std::uintmax_t blocchi = 0;
    for (const auto& f : fs::directory_iterator(e->Cartella))
        if (f.is_regular_file()) {
            byte += f.file_size();
            struct stat st {};
            if (::stat(f.path().c_str(), &st) == 0)
                blocchi += static_cast<std::uintmax_t>(st.st_blocks);
        }
    st.counters["aste"] = e->Modello.GestioneAste.getNumElemsGlob();
    st.counters["MB_file"] = static_cast<double>(byte) / 1e6;
    // What the disk holds: zero pages past the end are left as holes.
    st.counters["MB_disco"] = static_cast<double>(blocchi) * 512 / 1e6;
    // The span records, written whole with their (still empty) result
    // blocks.
    st.counters["MB_campate"] = static_cast<double>(fs::file_size(e->Base + ".Campate")) / 1e6;
    st.counters["kB_TCampata"] = static_cast<double>(sizeof(checkdata::TCampata)) / 1e3;
    std::error_code ec;
    fs::remove_all(e->Cartella, ec);
}
// The same run generator by generator: seconds of each as counters.
void BM_PreparazioneDatiVerifiche_Passi(benchmark::State& st)
{
    auto e = Calcola(static_cast<int>(st.range(0)), static_cast<int>(st.range(1)));
    if (!e->Riuscito) {
        st.SkipWithError("calcolo non riuscito");
        return;
    }
    checkdata::ImpostaNomeFileTmp(e->Base);
    const auto& sef = *e->Calcolo.GetPSefInput();
    auto& m = e->Modello;
    std::map<std::string, double> tempi;
    auto passo = [&](const char* nome, auto&& f) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        tempi[nome] += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    for (auto _ : st) {
        st.PauseTiming();
        RimuoviFileVerifiche(*e);
        st.ResumeTiming();
        passo("nodi", [&] { checks::GeneraNodiStrutturali(m, sef); });
        passo("campate", [&] { checks::GeneraCampate(m, sef); });
        passo("colonne", [&] { checks::GeneraColonne(m, sef); });
        passo("solai", [&] {
            checks::GeneraPlatee(m);
            checks::GeneraSolaiTraveContinua(m);
            checks::GeneraBalconi(m);
        });
        passo("travate", [&] { checks::GeneraTravate(m); });
        passo("pilastrate", [&] { checks::GeneraPilastrate(m); });
    }
    for (const auto& [k, v] : tempi)
        st.counters[k] = benchmark::Counter(v, benchmark::Counter::kAvgIterations);
    std::error_code ec;
    fs::remove_all(e->Cartella, ec);
}
BENCHMARK(BM_PreparazioneDatiVerifiche_Passi)->Args({6, 5})->Args({12, 10})->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(BM_PreparazioneDatiVerifiche)
    ->Args({2, 3})
    ->Args({6, 5})
    ->Args({12, 10})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// Bar list of one beam line of n spans of 5 m, nine check sections each,
// more top bars over the supports and more bottom bars at mid-span.
void BM_FerriTravata(benchmark::State& st)
{
    const int n = static_cast<int>(st.range(0));
    checks::TLineaFerri l;
    l.Copriferro = 30;
    l.Appoggi.assign(static_cast<std::size_t>(n) + 1, 400);
    for (int v = 0; v < n; ++v) {
        checks::TCampataLinea c;
        c.Xi = 5000.0f * v;
        c.Xf = c.Xi + 5000;
        c.Altezza = 600;
        c.Mat = {4500, 1.15f, 17.9f, 1.5f};
        c.DiamSup = c.DiamInf = 16;
        for (int k = 0; k < 9; ++k) {
            const int dalBordo = std::min(k, 8 - k);
            c.Sezioni.push_back({c.Xi + 625.0f * k, 2 + std::max(0, 3 - dalBordo), 2 + dalBordo});
        }
        l.Campate.push_back(c);
    }
    // Arg 1: with the second anchorage pass, as the bar list runs it.
    const bool ancora = st.range(1) != 0;
    const auto dati = checks::DatiAncoraggiLinea(l);
    for (auto _ : st) {
        checks::TFerriOtt lavoro;
        checks::GeneraFamigliaFerriTravata(l, checks::TModoFamiglia::Continua, 0, 1, false, lavoro);
        if (ancora)
            checks::ElaboraAncoraggiFerriTravata(dati, lavoro);
        checks::TArrayFerroTravata ferri;
        checks::ConvertiFerriTravata(lavoro, ferri, 0);
        checks::OrdinaFerriTravata(ferri);
        benchmark::DoNotOptimize(ferri.data());
        st.counters["ferri"] = static_cast<double>(ferri.size());
    }
}
BENCHMARK(BM_FerriTravata)
    ->ArgsProduct({{2, 12, 48, 192}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The member check of one RC column: 30 x 50 cm with six bars, 5 check
// sections x 40 combinations in biaxial bending with axial force, the end
// resisting moments, capacity-design shear and ties designed in three blocks.
void BM_VerificaColonnaCA(benchmark::State& st)
{
    checks::TDatiColonnaCA in;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
    in.Sezione.Poligoni.push_back(p);
    for (float x : {-11.f, 11.f}) {
        for (float y : {-21.f, 21.f})
            in.Sezione.Ferri.push_back({x, y, 20, 20.f});
        in.Sezione.Ferri.push_back({x, 0, 16, 16.f});
    }
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.Luce = 300;
    in.ClasseDuttilita = 2;
    in.Gerarchia = true;
    for (int s = 0; s < 5; ++s) {
        checkdata::TListaCarichiSezione l;
        for (int c = 0; c < 40; ++c) {
            const float a = float(c) / 40.0f * 6.2832f;
            l.push_back({20000.0f + 2000.0f * c, 6e5f * std::cos(a), 3e5f * std::sin(a), 2000, 5000, 0, 0, 0});
        }
        in.Carichi.push_back(l);
    }
    auto col = std::make_unique<checkdata::TColonna>();
    for (auto _ : st) {
        checks::TEsitoColonnaCA out;
        benchmark::DoNotOptimize(checks::VerificaColonnaCA(in, *col, out));
    }
}
BENCHMARK(BM_VerificaColonnaCA)->Unit(benchmark::kMillisecond);

// The member check of one RC beam span: 30 x 50 cm, 600 cm, 9 check sections
// x 8 combinations with torsion: steel designed, bars chosen and checked,
// stirrups of three zones with the capacity-design shear.
void BM_VerificaCampataCA(benchmark::State& st)
{
    checks::TDatiCampataCA in;
    in.Materiali.fcd = 0.85 * 250 / 1.5;
    in.Materiali.fyd = 4500 / 1.15;
    in.Luce = 600;
    in.ClasseDuttilita = 2;
    in.Gerarchia = true;
    in.CaricoGravita = 100;
    for (int i = 0; i < 9; ++i) {
        const double u = i / 8.0;
        const double M = -18e5 * (1 - u) - 22e5 * u + 4 * 34e5 * u * (1 - u);
        const double V = (-22e5 + 18e5) / 600 + 4 * 34e5 * (1 - 2 * u) / 600;
        in.Ascisse.push_back(float(75 * i));
        checkdata::TListaCarichiSezione l;
        for (int j = 0; j < 8; ++j) {
            const double a = 1.0 - 0.125 * j;
            l.push_back({0, float(a * M), 0, 0, float(a * V), float(a * 1e5), 0, 0});
        }
        in.Carichi.push_back(l);
    }
    auto cam = std::make_unique<checkdata::TCampata>();
    for (auto _ : st) {
        checks::TEsitoCampataCA out;
        benchmark::DoNotOptimize(checks::VerificaCampataCA(in, *cam, out));
    }
}
BENCHMARK(BM_VerificaCampataCA)->Unit(benchmark::kMillisecond);

// The member check of one steel column: HE 200 B, 4 m, 11 check sections,
// four static combinations and three seismic ones of G, Q, Ex and Ey by
// modes and the accidental torsion Tx as an equivalent static condition.
// Arg 0: every seismic term with both signs (the seismic ones 8 entries
// each, 28 in all); arg 1: the box corners of the modal terms for each sign
// of Tx (16 each, 52 in all).
void BM_VerificaColonnaAcciaio(benchmark::State& st)
{
    const std::size_t nSez = 11, nAz = 5;
    std::vector<checkdata::TAzioneBase> az(nAz);
    for (std::size_t a = 0; a < nAz; ++a)
        az[a].Numero = int16_t(a + 1), az[a].Durata = 2;
    az[2].Sismica = az[3].Sismica = az[4].Sismica = true;
    std::vector<checkdata::TCombinazioneAsta> comb;
    for (int k = 0; k < 4; ++k) {
        checkdata::TCombinazioneAsta c;
        c.Tipo = 6;
        c.Coeff[0] = 1.3f, c.Coeff[1] = 1.5f - 0.3f * k;
        comb.push_back(c);
    }
    for (int k = 0; k < 3; ++k) {
        checkdata::TCombinazioneAsta c;
        c.Tipo = 6;
        c.Coeff[0] = 1, c.Coeff[1] = 0.3f, c.Coeff[2] = k == 1 ? 0.3f : 1, c.Coeff[3] = k == 1 ? 1 : 0.3f,
        c.Coeff[4] = 1;
        comb.push_back(c);
    }
    checks::CombinazioniSismicheConSegni(az, comb,
                                         st.range(0) ? std::vector<bool>{false, false, true, true, false}
                                                     : std::vector<bool>{});
    quarnet::TQORVA_Geometria g;
    quarnet::TQORVA_Azioni a;
    g.Parte1.Set<float>(0, 4000.0f);
    for (std::size_t j = 0; j < nSez; ++j) {
        quarnet::TSezioneAsta s;
        s.Distanza = j == 0 ? 0.0f : 400.0f;
        g.Sez.push_back(s.Immagine());
        const float u = float(j) / float(nSez - 1);
        const std::array<std::array<float, 6>, nAz> f{{{-30000, -200, 300, 1500 - 2500 * u, 300, 5},
                                                      {-8000, -50, 80, 400 - 700 * u, 80, 1},
                                                      {12000, 900, 1500, 4000 * (1 - u), 500, 10},
                                                      {5000, 1200, 400, 1200 * (1 - u), 2500, 12},
                                                      {800, 60, 90, 200 - 300 * u, 90, 30}}};
        quarnet::TQORVA_StatiSez stati;
        for (std::size_t b = 0; b < nAz; ++b)
            for (std::size_t k = 0; k < 6; ++k)
                stati.Set<float>(b * 44 + 4 * k, f[b][k]);
        a.StatiSez.push_back(stati);
    }
    for (std::size_t b = 0; b < nAz; ++b) {
        const auto img = az[b].Immagine();
        std::copy(img.data(), img.data() + img.Dimensione, a.AzBase.data() + b * img.Dimensione);
    }
    for (std::size_t k = 0; k < comb.size(); ++k) {
        const auto img = comb[k].Immagine();
        std::copy(img.data(), img.data() + img.Dimensione, a.Comb.data() + k * img.Dimensione);
    }
    quarnet::TPontar_BClasse c(1);
    c.SetMatSteel({"S275", 275, 430, 210000, 1.05});
    quarnet::TSezOmbrik s;
    s.Nome = "HE 200 B";
    s.fy = 275;
    s.P1 = quarnet::ConvertiProfInOmbrikIn("HE 200 B");
    quarnet::CalcolaOmbrik(s);
    c.SetSezOmbrik(s);
    c.SetFunzElem(2);
    quarnet::TPontar_DtGen dg;
    dg.Ver_Stab_Pres_Fles = true;
    c.SetDatiGen(dg);
    c.SetGeom(g);
    c.SetAzioniBase(a);
    for (int j = 0; j < c.NumSezioni(); ++j)
        c.SetAzioniSuSez(j, a.StatiSez[std::size_t(j)]);
    c.SetCombCarico(a);
    for (auto _ : st) {
        c.DelmorALL(true);
        benchmark::DoNotOptimize(c.GetOutput());
    }
    st.counters["combinazioni"] = double(comb.size());
}
BENCHMARK(BM_VerificaColonnaAcciaio)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
