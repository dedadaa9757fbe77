#include "platform/corlin/Nl_parallelo.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>

#include "platform/corlin/Fem_Sistema.h"
#include "platform/corlin/Fem_Squadra.h"

namespace corlin::nl {

namespace {

// The environment's count, read once; 0 when unset.
int ThreadAmbiente()
{
    static const int n = [] {
        if (const char* v = std::getenv("MOVRA_NL_THREAD")) {
            const int k = std::atoi(v);
            if (k >= 1)
                return std::min(k, 256);
        }
        return 0;
    }();
    return n;
}

// Asked at every loop, not once: the count the program's options ask of the
// solver can change while the process runs (the options window), and the
// pushover takes it as the static solve and the checks do.
int ThreadPredefiniti()
{
    const int n = ThreadAmbiente();
    return n > 0 ? n : std::min(fem::FiliCalcolo::Liberi(), 256);
}

} // namespace

// The threads are the solver's resident ones; the engine keeps only how
// many of them its loops take, and runs one loop at a time.
struct EsecutoreParallelo::Impl {
    std::mutex occupato;
    std::atomic<double> secondiNeiCicli{0};
    int numThread = 0; // 0: the default, asked at each loop
    bool fisso = false;
    int Effettivi() const { return numThread > 0 ? numThread : ThreadPredefiniti(); }
};

EsecutoreParallelo::EsecutoreParallelo() : d_(new Impl) {}

EsecutoreParallelo::~EsecutoreParallelo()
{
    delete d_;
}

EsecutoreParallelo& EsecutoreParallelo::Globale()
{
    static EsecutoreParallelo e;
    return e;
}

int EsecutoreParallelo::NumeroThread() const
{
    return d_->Effettivi();
}

double EsecutoreParallelo::SecondiNeiCicli() const
{
    return d_->secondiNeiCicli.load();
}

void EsecutoreParallelo::ImpostaNumeroThread(int n, bool fisso)
{
    std::lock_guard<std::mutex> l(d_->occupato);
    d_->numThread = n >= 1 ? std::min(n, 256) : 0;
    d_->fisso = fisso && n >= 1;
}

namespace {

// Work a thread has to be handed for its waking to pay, with room for a
// busy machine, where a thread woken may wait for a core.
constexpr double LavoroMinimoPerThreadNs = 150e3;

double Adesso()
{
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Aggiorna(StimaLavoro& s, double ns)
{
    s.nsPerElemento = s.nsPerElemento < 0 ? ns : 0.75 * s.nsPerElemento + 0.25 * ns;
}

} // namespace

namespace {

// Adds the wall time of its life to a total.
struct Cronometro {
    std::atomic<double>& totale;
    const double t0 = Adesso();
    ~Cronometro()
    {
        const double s = (Adesso() - t0) * 1e-9;
        double v = totale.load(std::memory_order_relaxed);
        while (!totale.compare_exchange_weak(v, v + s, std::memory_order_relaxed)) {
        }
    }
};

} // namespace

void EsecutoreParallelo::PerOgni(int n, int blocco, const std::function<void(int, int)>& f, StimaLavoro* stima)
{
    if (n <= 0)
        return;
    blocco = std::max(1, blocco);
    std::unique_lock<std::mutex> occ(d_->occupato, std::try_to_lock);
    if (!occ.owns_lock()) {
        f(0, n); // inside another loop: its time is counted there
        return;
    }
    const Cronometro cronometro{d_->secondiNeiCicli};
    int nt = d_->Effettivi();
    if (nt == 1 || n <= blocco) {
        f(0, n);
        return;
    }
    if (d_->fisso)
        stima = nullptr;
    if (stima) {
        const int utili = stima->nsPerElemento < 0
                              ? 1
                              : static_cast<int>(std::min<double>(
                                    nt, std::floor(n * stima->nsPerElemento / LavoroMinimoPerThreadNs)));
        // No more threads than the machine has cores free now: on a busy
        // machine a thread woken waits for a core, and the loop for it.
        // Asked only of a loop that would take threads: most loops of a
        // small model stay on the calling thread, and the question is not
        // free.
        nt = utili > 1 ? std::min(utili, fem::FiliCalcolo::Liberi()) : 1;
        const double t0 = Adesso();
        if (nt == 1) {
            f(0, n);
            Aggiorna(*stima, (Adesso() - t0) / n);
            return;
        }
    }
    const double t0 = stima ? Adesso() : 0;
    // Ranges small enough to balance the load, large enough to keep the
    // threads apart in memory.
    blocco = std::max(1, std::min(blocco, (n + 4 * nt - 1) / (4 * nt)));
    const int numBlocchi = (n + blocco - 1) / blocco;
    std::atomic<int> prossimo{0};
    const int parti = std::min(nt, numBlocchi);
    fem::InSquadra(parti, [&](int) {
        for (int b; (b = prossimo.fetch_add(1, std::memory_order_relaxed)) < numBlocchi;)
            f(b * blocco, std::min(n, (b + 1) * blocco));
    });
    // The wall time times the threads: the waking is counted as work, which
    // leans towards fewer threads.
    if (stima)
        Aggiorna(*stima, (Adesso() - t0) * parti / n);
}

} // namespace corlin::nl
