#pragma once
// The workers of one phase of the check run, shared by the run's units: a
// fixed team of threads kept for all the phase's batches, the caller being
// worker 0.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace checks {

// The workers of one phase, kept for all its batches: the caller is worker
// 0 and takes its share of every batch.
class TSquadraVerifiche {
public:
    explicit TSquadraVerifiche(int n) : n_(n)
    {
        for (int w = 1; w < n; ++w)
            fili_.emplace_back([this, w] { Lavora(w); });
    }
    ~TSquadraVerifiche()
    {
        {
            std::lock_guard<std::mutex> l(m_);
            fine_ = true;
        }
        cv_.notify_all();
        for (auto& t : fili_)
            t.join();
    }
    TSquadraVerifiche(const TSquadraVerifiche&) = delete;
    TSquadraVerifiche& operator=(const TSquadraVerifiche&) = delete;

    // compito(j, w) for every j below n, spread over the workers; returns
    // when all of them are done. `compito` must not throw.
    void Esegui(std::size_t n, const std::function<void(std::size_t, int)>& compito)
    {
        Avvia(n, compito);
        Attendi();
    }
    // The same, started on the other workers only: the caller goes on with
    // work of its own and joins in with Attendi. `compito` must live until
    // then.
    void Avvia(std::size_t n, const std::function<void(std::size_t, int)>& compito)
    {
        {
            std::lock_guard<std::mutex> l(m_);
            compito_ = &compito;
            totale_ = n;
            prossimo_ = 0;
            inCorso_ = n_ - 1;
            ++giro_;
        }
        inVolo_ = true;
        cv_.notify_all();
    }
    // The caller takes what is left of the tasks started and waits for the
    // others; nothing when none is in flight.
    void Attendi()
    {
        if (!inVolo_)
            return;
        Consuma(0);
        std::unique_lock<std::mutex> l(m_);
        fatto_.wait(l, [this] { return inCorso_ == 0; });
        compito_ = nullptr;
        inVolo_ = false;
    }

private:
    void Consuma(int w)
    {
        for (;;) {
            const std::size_t j = prossimo_.fetch_add(1);
            if (j >= totale_)
                return;
            (*compito_)(j, w);
        }
    }
    void Lavora(int w)
    {
        uint64_t visto = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> l(m_);
                cv_.wait(l, [&] { return fine_ || giro_ != visto; });
                if (fine_)
                    return;
                visto = giro_;
            }
            Consuma(w);
            std::lock_guard<std::mutex> l(m_);
            if (--inCorso_ == 0)
                fatto_.notify_one();
        }
    }

    const int n_;
    std::vector<std::thread> fili_;
    std::mutex m_;
    std::condition_variable cv_, fatto_;
    const std::function<void(std::size_t, int)>* compito_ = nullptr;
    std::size_t totale_ = 0;
    std::atomic<std::size_t> prossimo_{0};
    int inCorso_ = 0;
    uint64_t giro_ = 0;
    bool fine_ = false;
    bool inVolo_ = false;   // the caller's own view: tasks started, not joined
};

} // namespace checks
