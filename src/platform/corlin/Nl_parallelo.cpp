#include "platform/corlin/Nl_parallelo.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace corlin::nl {

namespace {

int ThreadPredefiniti()
{
    if (const char* v = std::getenv("MOVRA_NL_THREAD")) {
        const int n = std::atoi(v);
        if (n >= 1)
            return std::min(n, 256);
    }
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

} // namespace

struct EsecutoreParallelo::Impl {
    std::mutex occupato; // one loop at a time uses the pool
    std::mutex m;
    std::condition_variable cvLavoro, cvFine;
    std::vector<std::thread> lavoratori;
    bool chiudi = false;
    uint64_t generazione = 0;
    // The loop in progress.
    const std::function<void(int, int)>* f = nullptr;
    int n = 0, blocco = 1, numBlocchi = 0;
    std::atomic<int> prossimo{0};
    int attivi = 0; // workers still inside the loop
    std::exception_ptr errore;
    std::mutex mErrore;
    int numThread = 1;

    void Avvia(int nt)
    {
        Ferma();
        numThread = std::max(1, nt);
        chiudi = false;
        for (int k = 1; k < numThread; ++k)
            lavoratori.emplace_back([this] { Lavora(); });
    }

    void Ferma()
    {
        {
            std::lock_guard<std::mutex> l(m);
            chiudi = true;
        }
        cvLavoro.notify_all();
        for (auto& t : lavoratori)
            t.join();
        lavoratori.clear();
    }

    // Takes ranges until none is left.
    void Esegui()
    {
        for (;;) {
            const int b = prossimo.fetch_add(1, std::memory_order_relaxed);
            if (b >= numBlocchi)
                return;
            const int i0 = b * blocco, i1 = std::min(n, i0 + blocco);
            try {
                (*f)(i0, i1);
            } catch (...) {
                std::lock_guard<std::mutex> l(mErrore);
                if (!errore)
                    errore = std::current_exception();
            }
        }
    }

    void Lavora()
    {
        uint64_t vista = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> l(m);
                cvLavoro.wait(l, [&] { return chiudi || generazione != vista; });
                if (chiudi)
                    return;
                vista = generazione;
            }
            Esegui();
            {
                std::lock_guard<std::mutex> l(m);
                if (--attivi == 0)
                    cvFine.notify_one();
            }
        }
    }
};

EsecutoreParallelo::EsecutoreParallelo() : d_(new Impl)
{
    d_->Avvia(ThreadPredefiniti());
}

EsecutoreParallelo::~EsecutoreParallelo()
{
    d_->Ferma();
    delete d_;
}

EsecutoreParallelo& EsecutoreParallelo::Globale()
{
    static EsecutoreParallelo e;
    return e;
}

int EsecutoreParallelo::NumeroThread() const
{
    return d_->numThread;
}

void EsecutoreParallelo::ImpostaNumeroThread(int n)
{
    std::lock_guard<std::mutex> l(d_->occupato);
    d_->Avvia(n >= 1 ? std::min(n, 256) : ThreadPredefiniti());
}

void EsecutoreParallelo::PerOgni(int n, int blocco, const std::function<void(int, int)>& f)
{
    if (n <= 0)
        return;
    blocco = std::max(1, blocco);
    std::unique_lock<std::mutex> occ(d_->occupato, std::try_to_lock);
    if (!occ.owns_lock() || d_->numThread == 1 || n <= blocco) {
        f(0, n);
        return;
    }
    // Ranges small enough to balance the load, large enough to keep the
    // threads apart in memory.
    blocco = std::max(1, std::min(blocco, (n + 4 * d_->numThread - 1) / (4 * d_->numThread)));
    {
        std::lock_guard<std::mutex> l(d_->m);
        d_->f = &f;
        d_->n = n;
        d_->blocco = blocco;
        d_->numBlocchi = (n + blocco - 1) / blocco;
        d_->prossimo.store(0, std::memory_order_relaxed);
        d_->attivi = static_cast<int>(d_->lavoratori.size());
        d_->errore = nullptr;
        ++d_->generazione;
    }
    d_->cvLavoro.notify_all();
    d_->Esegui();
    {
        std::unique_lock<std::mutex> l(d_->m);
        d_->cvFine.wait(l, [&] { return d_->attivi == 0; });
        d_->f = nullptr;
    }
    if (d_->errore)
        std::rethrow_exception(d_->errore);
}

} // namespace corlin::nl
