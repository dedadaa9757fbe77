// A ten-storey building of walls and plate slabs on a raft: meshing (the
// whole preparation), assembly, factorisation with the static conditions,
// and 12 modes, for mesh steps that give about 1e5 to 5e5 freedoms; the
// static solution beside CHOLMOD alone on the same matrix, the 12 modes
// beside one factorisation.
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>

#include <benchmark/benchmark.h>
#include <cholmod.h>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/corlin/Fem_Autovalori.h"
#include "platform/corlin/Fem_Piastra.h"
#include "platform/corlin/Fem_Sistema.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"

namespace {

// Plan 10 x 9 m on four grid lines plus the corners of a stair core; walls
// on the whole perimeter and around the core at every storey, a plate slab
// at every floor, a raft on soil.
void Edificio(nubrel::TInputMovra& m, float passo)
{
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(1) = vantor2::MaterClsDaClasse(25, 30); });
    m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) {
        d.Opzioni.PassoMeshPareti = passo;
        d.Opzioni.PassoMeshPlatee = passo;
    });
    const int piani = 10;
    for (int p = 1; p <= piani; ++p)
        m.ImpostaPiano(p, "Piano " + std::to_string(p), 300);
    m.AggiungiFiloFisso(0, 0);
    m.AggiungiFiloFisso(1000, 0);
    m.AggiungiFiloFisso(1000, 900);
    m.AggiungiFiloFisso(0, 900);
    m.AggiungiFiloFisso(400, 300);
    m.AggiungiFiloFisso(650, 300);
    m.AggiungiFiloFisso(650, 600);
    m.AggiungiFiloFisso(400, 600);
    for (int f = 1; f <= 4; ++f)
        m.GestioneNodi.setVincoliEsterni(0, f, 1 | 2);
    for (int p = 1; p <= piani; ++p) {
        for (int i = 0; i < 4; ++i) {
            m.InserisciMuro(1 + i, 1 + (i + 1) % 4, p, 25, 0, 1, false);
            m.InserisciMuro(5 + i, 5 + (i + 1) % 4, p, 20, 0, 1, false);
        }
        const int n = m.InserisciSolaio(m.SolaiPlatee, {1, 2, 3, 4}, p, 0);
        auto s = m.SolaiPlatee.getMaglia(n, p);
        s.Spessore = 20;
        s.NumMateriale = 1;
        s.G2 = 200;
        s.Q = 200;
        m.SolaiPlatee.Sostituisci(p, n, s, 0, true);
    }
    const int r = m.InserisciSolaio(m.SolaiPlatee, {1, 2, 3, 4}, 0, 0);
    auto s = m.SolaiPlatee.getMaglia(r, 0);
    s.Spessore = 60;
    s.NumMateriale = 1;
    s.PlateaFondazione = 1;
    s.Winkler = 3;
    m.SolaiPlatee.Sostituisci(0, r, s, 0, true);
}

struct Preparato {
    corlin::TSefInput sef;
};

const corlin::TSefInput& Modello(float passo)
{
    static std::map<float, Preparato> cache;
    auto it = cache.find(passo);
    if (it != cache.end())
        return it->second.sef;
    nubrel::TInputMovra m;
    Edificio(m, passo);
    Preparato p;
    corlin::TNodiEstremiMuro bordi;
    femprep::TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    femprep::TVetPreparaDatiCalcoloErrori errori;
    femprep::PreparaDatiCalcolo(nullptr, false, m, p.sef, bordi, piani, plot, errori, {});
    p.sef.NumModiMax = 12;
    return cache.emplace(passo, std::move(p)).first->second.sef;
}

void Contatori(benchmark::State& st, const corlin::TSefInput& s)
{
    st.counters["gdl"] = 6.0 * s.NumNodi;
    int el = 0;
    for (int g = 1; g <= s.NumPiastre; ++g)
        el += s.Piastre[static_cast<std::size_t>(g)].NumElementi;
    st.counters["elementi"] = el;
}

// Mesh step in mm.
float Passo(benchmark::State& st) { return static_cast<float>(st.range(0)) / 10.0f; }

void BM_Preparazione(benchmark::State& st)
{
    for (auto _ : st) {
        nubrel::TInputMovra m;
        Edificio(m, Passo(st));
        corlin::TSefInput sef;
        corlin::TNodiEstremiMuro bordi;
        femprep::TDatiPianiCalcolo piani;
        corlin::TPlot3DDatiGr plot;
        femprep::TVetPreparaDatiCalcoloErrori errori;
        femprep::PreparaDatiCalcolo(nullptr, false, m, sef, bordi, piani, plot, errori, {});
        benchmark::DoNotOptimize(sef.NumNodi);
        Contatori(st, sef);
    }
}

// The assembly the solution uses (the pattern and its scatter map made
// once, element matrices in parallel, one matrix for each class of
// congruent plate elements, the terms added by columns in parallel), the
// same with every element making its own, and the one by triplets kept
// beside them for comparison.
enum class Via { Schema, SchemaSenzaRiuso, Terne };

void Assemblaggio(benchmark::State& st, Via via)
{
    const corlin::TSefInput& s = Modello(Passo(st));
    for (auto _ : st) {
        corlin::fem::Sistema sis(s);
        corlin::fem::Assemblato as = via == Via::Terne ? sis.Assembla({}) : sis.AssemblaSchema({}, 0, via == Via::Schema);
        benchmark::DoNotOptimize(as.Kff.nonZeros());
        st.counters["piastre_riusate"] = as.PiastreRiusate;
        st.counters["elementi_diretti"] = as.ElementiDiretti;
        st.counters["elementi_per_tratti"] = as.ElementiPerTratti;
    }
    Contatori(st, s);
}

void BM_Assemblaggio(benchmark::State& st) { Assemblaggio(st, Via::Schema); }
void BM_AssemblaggioSenzaRiuso(benchmark::State& st) { Assemblaggio(st, Via::SchemaSenzaRiuso); }
void BM_AssemblaggioTerne(benchmark::State& st) { Assemblaggio(st, Via::Terne); }

// The element stiffness alone (what most of the assembly is): every plate
// element of the building, one after the other on one thread. Time per
// element in the counter.
void BM_RigidezzaPiastre(benchmark::State& st)
{
    const corlin::TSefInput& s = Modello(Passo(st));
    const auto elenco = corlin::fem::ElenchiPiastre(s);
    std::vector<corlin::fem::GeometriaPiastra> geo;
    geo.reserve(elenco.size());
    for (const auto& r : elenco)
        geo.push_back(corlin::fem::GeometriaElemento(s, r.Gruppo, r.Elemento));
    std::vector<corlin::fem::SezionePiastra> sez(static_cast<std::size_t>(s.NumPiastre) + 1);
    for (int g = 1; g <= s.NumPiastre; ++g)
        sez[static_cast<std::size_t>(g)] = corlin::fem::SezioneGruppo(s, g);
    double t = 0;
    for (auto _ : st) {
        const auto t0 = std::chrono::steady_clock::now();
        double somma = 0;
        for (const auto& g : geo)
            somma += corlin::fem::RigidezzaElemento(s, g.Gruppo, g, sez[static_cast<std::size_t>(g.Gruppo)])(0, 0);
        benchmark::DoNotOptimize(somma);
        t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    st.counters["us_per_elemento"] = 1e6 * t / static_cast<double>(geo.size());
    Contatori(st, s);
}

void BM_Statica(benchmark::State& st)
{
    const corlin::TSefInput& s = Modello(Passo(st));
    corlin::fem::Sistema sis(s);
    const corlin::fem::Assemblato as = sis.AssemblaSchema({});
    std::vector<int> cond;
    for (int c = 1; c <= s.NumAzioni(); ++c)
        cond.push_back(c);
    for (auto _ : st) {
        corlin::fem::Fattore f;
        f.Fattorizza(as.Kff);
        auto r = sis.Statica(as, f, cond);
        benchmark::DoNotOptimize(r.data());
    }
    Contatori(st, s);
}

// The residual products of the static solution (Kff u for the check of
// the solution, Kfx^T u for the reactions), Eigen's sparse products as they
// were against ProdottoTrasposto, in turn on the same displacements: five
// rounds each, the least time of each way; the threads of the new way are
// those of the process's cores.
void BM_ResiduoStatica(benchmark::State& st)
{
    const corlin::TSefInput& s = Modello(Passo(st));
    corlin::fem::Sistema sis(s);
    const corlin::fem::Assemblato as = sis.AssemblaSchema({});
    const Eigen::Index nc = std::max(1, s.NumAzioni());
    const Eigen::MatrixXd u = Eigen::MatrixXd::Ones(as.Kff.rows(), nc);
    double eigen = 1e300, nostro = 1e300, diff = 0;
    for (auto _ : st) {
        for (int giro = 0; giro < 5; ++giro) {
            auto t0 = std::chrono::steady_clock::now();
            const Eigen::MatrixXd a = as.Kff * u;
            const Eigen::MatrixXd ra = as.Kfx.transpose() * u;
            auto t1 = std::chrono::steady_clock::now();
            const Eigen::MatrixXd b = corlin::fem::ProdottoTrasposto(as.Kff, u);
            const Eigen::MatrixXd rb = corlin::fem::ProdottoTrasposto(as.Kfx, u);
            auto t2 = std::chrono::steady_clock::now();
            eigen = std::min(eigen, std::chrono::duration<double>(t1 - t0).count());
            nostro = std::min(nostro, std::chrono::duration<double>(t2 - t1).count());
            diff = std::max({diff, (a - b).cwiseAbs().maxCoeff() / std::max(1e-300, a.cwiseAbs().maxCoeff()),
                             ra.size() ? (ra - rb).cwiseAbs().maxCoeff() / std::max(1e-300, ra.cwiseAbs().maxCoeff()) : 0.0});
        }
        st.SetIterationTime(nostro);
    }
    st.counters["eigen_s"] = eigen;
    st.counters["nostro_s"] = nostro;
    st.counters["rapporto"] = nostro / eigen;
    st.counters["differenza_rel"] = diff;
    st.counters["condizioni"] = static_cast<double>(nc);
    Contatori(st, s);
}

void BM_Modi12(benchmark::State& st)
{
    const corlin::TSefInput& s = Modello(Passo(st));
    corlin::fem::Sistema sis(s);
    const corlin::fem::Assemblato as = sis.AssemblaSchema({});
    corlin::fem::Fattore f;
    f.Fattorizza(as.Kff);
    for (auto _ : st) {
        corlin::fem::RisultatiModali m;
        corlin::fem::Esito e;
        sis.Modale(as, f, corlin::fem::Opzioni{}, m, e);
        benchmark::DoNotOptimize(m.Modi.data());
        st.counters["modi"] = static_cast<double>(m.Modi.size());
    }
    Contatori(st, s);
}

using Orologio = std::chrono::steady_clock;

double Secondi(Orologio::time_point a, Orologio::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

// Processor time of the whole process (every thread), seconds: on a busy
// machine the wall time measures mostly how many cores each phase found
// free, this one the work done.
double SecondiCpu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double PiccoMB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// CHOLMOD alone on the assembled free stiffness (its lower triangle, no
// copy): its default analysis (its own choice of ordering), supernodal
// factorisation, one solve of nc right-hand sides. Seconds; its flops.
double BaseCholmod(const corlin::fem::SpMat& K, int nc, double& flop, double& cpu)
{
    corlin::fem::FiliCalcolo fili;
    cholmod_common c;
    cholmod_start(&c);
    c.print = 0;
    c.supernodal = CHOLMOD_SUPERNODAL;
    cholmod_sparse A{};
    A.nrow = A.ncol = static_cast<std::size_t>(K.rows());
    A.nzmax = static_cast<std::size_t>(K.nonZeros());
    A.p = const_cast<int*>(K.outerIndexPtr());
    A.i = const_cast<int*>(K.innerIndexPtr());
    A.x = const_cast<double*>(K.valuePtr());
    A.stype = -1;
    A.itype = CHOLMOD_INT;
    A.xtype = CHOLMOD_REAL;
    A.dtype = CHOLMOD_DOUBLE;
    A.sorted = A.packed = 1;
    const double c0 = SecondiCpu();
    const auto t0 = Orologio::now();
    cholmod_factor* L = cholmod_analyze(&A, &c);
    flop = c.fl;
    cholmod_factorize(&A, L, &c);
    cholmod_dense* B = cholmod_ones(A.nrow, static_cast<std::size_t>(nc), CHOLMOD_REAL, &c);
    cholmod_dense* X = cholmod_solve(CHOLMOD_A, L, B, &c);
    const auto t1 = Orologio::now();
    cpu = SecondiCpu() - c0;
    benchmark::DoNotOptimize(X);
    cholmod_free_dense(&X, &c);
    cholmod_free_dense(&B, &c);
    cholmod_free_factor(&L, &c);
    cholmod_finish(&c);
    return Secondi(t0, t1);
}

// A fingerprint of the elimination order a factor was given: two factors
// that agree in it were ordered alike.
double ImprontaOrdine(const corlin::fem::Fattore& f)
{
    uint64_t h = 1469598103934665603ull;
    for (int k : f.Ordine())
        h = (h ^ static_cast<uint64_t>(static_cast<unsigned>(k))) * 1099511628211ull;
    return static_cast<double>(h >> 12);
}

// A fingerprint of the static results (displacements, reactions, member
// end forces and displacements, byte for byte): two runs that agree in it
// gave the same numbers.
double ImprontaStatica(const std::vector<corlin::fem::RisultatiCaso>& r)
{
    uint64_t h = 1469598103934665603ull;
    auto aggiungi = [&h](const std::vector<double>& v) {
        const auto* b = reinterpret_cast<const unsigned char*>(v.data());
        for (std::size_t i = 0; i < v.size() * sizeof(double); ++i)
            h = (h ^ b[i]) * 1099511628211ull;
    };
    for (const auto& c : r) {
        aggiungi(c.Spost);
        aggiungi(c.Reaz);
        aggiungi(c.ForzeIni);
        aggiungi(c.SpostLoc);
    }
    return static_cast<double>(h >> 12);
}

// The static goal: what the solution does for one stiffness (the system,
// its pattern and assembly, the factorisation with the ordering groups,
// every load condition with displacements, member forces and reactions)
// against CHOLMOD's analysis, factorisation and solve of the same matrix,
// in turn in the same process. Time: ours; counters: both, the ratio and
// the phases.
void BM_StaticaControCholmod(benchmark::State& st)
{
    const corlin::TSefInput& s = Modello(Passo(st));
    std::vector<int> cond;
    for (int c = 1; c <= s.NumAzioni(); ++c)
        cond.push_back(c);
    double base = 0, nostro = 0, fCholmod = 0, tAss = 0, tFat = 0, tSol = 0, fNostro = 0, cpuBase = 0, cpuNostro = 0;
    int riusate = 0;
    for (auto _ : st) {
        {
            corlin::fem::Sistema sis(s);
            const corlin::fem::Assemblato as = sis.AssemblaSchema({});
            base = BaseCholmod(as.Kff, static_cast<int>(cond.size()), fCholmod, cpuBase);
        }
        const double c0 = SecondiCpu();
        const auto t0 = Orologio::now();
        corlin::fem::Sistema sis(s);
        const corlin::fem::Assemblato as = sis.AssemblaSchema({});
        const auto t1 = Orologio::now();
        corlin::fem::Fattore f;
        f.Fattorizza(as.Kff, as.Gruppi, as.Ordine);
        const auto t2 = Orologio::now();
        auto r = sis.Statica(as, f, cond);
        benchmark::DoNotOptimize(r.data());
        const auto t3 = Orologio::now();
        st.counters["impronta"] = ImprontaStatica(r);
        st.counters["impronta_ordine"] = ImprontaOrdine(f);
        cpuNostro = SecondiCpu() - c0;
        tAss = Secondi(t0, t1);
        tFat = Secondi(t1, t2);
        tSol = Secondi(t2, t3);
        nostro = Secondi(t0, t3);
        fNostro = f.Flop();
        riusate = as.PiastreRiusate;
        st.SetIterationTime(nostro);
    }
    st.counters["cholmod_s"] = base;
    st.counters["nostro_s"] = nostro;
    st.counters["rapporto"] = nostro / base;
    st.counters["cpu_cholmod_s"] = cpuBase;
    st.counters["cpu_nostro_s"] = cpuNostro;
    st.counters["rapporto_cpu"] = cpuNostro / cpuBase;
    st.counters["assemblaggio_s"] = tAss;
    st.counters["fattorizzazione_s"] = tFat;
    st.counters["soluzione_s"] = tSol;
    st.counters["flop"] = fNostro;
    st.counters["flop_cholmod"] = fCholmod;
    st.counters["picco_MB"] = PiccoMB();
    st.counters["piastre_riusate"] = riusate;
    Contatori(st, s);
}

// The modal goal: 12 modes (eigenvalue count included) against one
// factorisation of the same stiffness with the ordering groups.
void BM_Modale12ControFattorizzazione(benchmark::State& st)
{
    const corlin::TSefInput& s = Modello(Passo(st));
    corlin::fem::Sistema sis(s);
    const corlin::fem::Assemblato as = sis.AssemblaSchema({});
    double fatt = 0, modale = 0, cpuFatt = 0, cpuModale = 0, conta = 0, cpuConta = 0, uno = 0, cpuUno = 0, dodici = 0,
           cpuDodici = 0;
    for (auto _ : st) {
        corlin::fem::Fattore f;
        double c0 = SecondiCpu();
        auto t0 = Orologio::now();
        f.Fattorizza(as.Kff, as.Gruppi, as.Ordine);
        fatt = Secondi(t0, Orologio::now());
        cpuFatt = SecondiCpu() - c0;
        corlin::fem::RisultatiModali m;
        corlin::fem::Esito e;
        c0 = SecondiCpu();
        t0 = Orologio::now();
        sis.Modale(as, f, corlin::fem::Opzioni{}, m, e);
        modale = Secondi(t0, Orologio::now());
        cpuModale = SecondiCpu() - c0;
        st.SetIterationTime(modale);
        benchmark::DoNotOptimize(m.Modi.data());
        st.counters["modi"] = static_cast<double>(m.Modi.size());
        st.counters["conteggio"] = m.ConteggioSturm;
        // Where the modal time goes, measured apart after it: the count
        // of eigenvalues below the highest mode (one indefinite
        // factorisation), one solve, one solve of a block of 12.
        if (!m.Modi.empty()) {
            const double w = m.Modi.back().Omega;
            c0 = SecondiCpu();
            t0 = Orologio::now();
            benchmark::DoNotOptimize(corlin::fem::Fattore::ContaSotto(as.Kff, as.Mff, w * w * (1 + 1e-6), f.Ordine()));
            conta = Secondi(t0, Orologio::now());
            cpuConta = SecondiCpu() - c0;
        }
        const Eigen::MatrixXd b = Eigen::MatrixXd::Ones(as.Kff.rows(), 12);
        Eigen::VectorXd x(as.Kff.rows());
        c0 = SecondiCpu();
        t0 = Orologio::now();
        for (int k = 0; k < 4; ++k)
            f.Risolvi(b.col(0).data(), x.data());
        uno = Secondi(t0, Orologio::now()) / 4;
        cpuUno = (SecondiCpu() - c0) / 4;
        c0 = SecondiCpu();
        t0 = Orologio::now();
        benchmark::DoNotOptimize(f.Risolvi(b).data());
        dodici = Secondi(t0, Orologio::now());
        cpuDodici = SecondiCpu() - c0;
    }
    st.counters["fattorizzazione_s"] = fatt;
    st.counters["modale_s"] = modale;
    st.counters["rapporto"] = modale / fatt;
    st.counters["rapporto_cpu"] = cpuModale / cpuFatt;
    st.counters["cpu_fattorizzazione_s"] = cpuFatt;
    st.counters["cpu_modale_s"] = cpuModale;
    st.counters["conteggio_s"] = conta;
    st.counters["cpu_conteggio_s"] = cpuConta;
    st.counters["soluzione1_s"] = uno;
    st.counters["cpu_soluzione1_s"] = cpuUno;
    st.counters["soluzione12_s"] = dodici;
    st.counters["cpu_soluzione12_s"] = cpuDodici;
    Contatori(st, s);
}

// One solve of one column through the factor, as the Lanczos makes it:
// range(1) 0 is CHOLMOD's own solve (one column of the block solve, BLAS),
// 1, 2, 4 our walk of the supernodes on that many threads (no BLAS).
void BM_UnaSoluzione(benchmark::State& st)
{
    const corlin::TSefInput& s = Modello(Passo(st));
    corlin::fem::Sistema sis(s);
    const corlin::fem::Assemblato as = sis.AssemblaSchema({});
    corlin::fem::Fattore f;
    f.Fattorizza(as.Kff, as.Gruppi, as.Ordine);
    const Eigen::Index n = as.Kff.rows();
    Eigen::MatrixXd b = Eigen::MatrixXd::Ones(n, 1);
    Eigen::VectorXd x(n);
    const int fili = static_cast<int>(st.range(1));
    double cpu = 0;
    for (auto _ : st) {
        const double c0 = SecondiCpu();
        const auto t0 = Orologio::now();
        if (fili == 0)
            benchmark::DoNotOptimize(f.Risolvi(b).data());
        else
            f.Risolvi(b.data(), x.data(), fili);
        st.SetIterationTime(Secondi(t0, Orologio::now()));
        cpu += SecondiCpu() - c0;
    }
    st.counters["cpu_s"] = cpu / static_cast<double>(st.iterations());
}

// The block search alone for 12 modes, block of range(1) columns (the
// start of the modal analysis: the six ground directions, pseudo-random
// columns beside them): time, block solves, vectors, restarts.
void BM_LanczosBlocchi(benchmark::State& st)
{
    const corlin::TSefInput& s = Modello(Passo(st));
    corlin::fem::Sistema sis(s);
    const corlin::fem::Assemblato as = sis.AssemblaSchema({});
    corlin::fem::Fattore f;
    f.Fattorizza(as.Kff, as.Gruppi, as.Ordine);
    const Eigen::Index n = as.Kff.rows();
    Eigen::MatrixXd r = Eigen::MatrixXd::Zero(n, 6);
    for (Eigen::Index j = 0; j < n; ++j)
        r(j, sis.GradoPieno(static_cast<int>(j)) % 6) = 1.0;
    corlin::fem::OpzioniBlocchi ob;
    ob.Blocco = static_cast<int>(st.range(1));
    if (st.range(2) > 0)
        ob.BaseMassima = static_cast<int>(st.range(2));
    corlin::fem::RisultatoBlocchi rb;
    double cpu = 0;
    for (auto _ : st) {
        const double c0 = SecondiCpu();
        const auto t0 = Orologio::now();
        rb = corlin::fem::LanczosBlocchi(f, as.Mff, r, 12, true, ob);
        st.SetIterationTime(Secondi(t0, Orologio::now()));
        cpu = SecondiCpu() - c0;
    }
    st.counters["cpu_s"] = cpu;
    st.counters["soluzioni"] = rb.Soluzioni;
    st.counters["colonne"] = rb.Colonne;
    st.counters["vettori"] = rb.Vettori;
    st.counters["ripartenze"] = rb.Ripartenze;
    st.counters["residuo"] = rb.Residuo;
    st.counters["modi"] = static_cast<double>(rb.Lambda.size());
    st.counters["f12_Hz"] = rb.Lambda.size() > 0 ? std::sqrt(rb.Lambda(rb.Lambda.size() - 1)) / (2 * M_PI) : 0.0;
}

// Mesh steps 40, 30, 20 and 15 cm: about 6e4, 1e5, 2.3e5 and 4e5 freedoms.
void Taglie(benchmark::internal::Benchmark* b)
{
    b->Arg(400)->Arg(300)->Arg(200)->Arg(150);
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK(BM_Preparazione)->Apply(Taglie);
BENCHMARK(BM_Assemblaggio)->Apply(Taglie);
BENCHMARK(BM_AssemblaggioSenzaRiuso)->Apply(Taglie);
BENCHMARK(BM_AssemblaggioTerne)->Apply(Taglie);
BENCHMARK(BM_RigidezzaPiastre)->Apply(Taglie);
BENCHMARK(BM_Statica)->Apply(Taglie);
BENCHMARK(BM_Modi12)->Apply(Taglie);
BENCHMARK(BM_ResiduoStatica)->Apply(Taglie)->UseManualTime();
BENCHMARK(BM_StaticaControCholmod)->Apply(Taglie)->UseManualTime();
BENCHMARK(BM_Modale12ControFattorizzazione)->Apply(Taglie)->UseManualTime();
BENCHMARK(BM_UnaSoluzione)
    ->ArgsProduct({{400, 300, 200}, {0, 1, 2, 4}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_LanczosBlocchi)
    ->ArgsProduct({{400, 200}, {3, 4, 6, 12}, {0, 240}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

} // namespace

BENCHMARK_MAIN();
