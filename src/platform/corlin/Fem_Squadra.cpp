#include "platform/corlin/Fem_Squadra.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace corlin::fem {

namespace {

thread_local bool inSezione = false;

void Esegui(const std::function<void(int)>& f, int k, std::vector<std::exception_ptr>& errori)
{
    try {
        f(k);
    } catch (...) {
        errori[static_cast<std::size_t>(k)] = std::current_exception();
    }
}

void LanciaPrimo(const std::vector<std::exception_ptr>& errori)
{
    for (const auto& e : errori)
        if (e)
            std::rethrow_exception(e);
}

// Threads of the call's own, made and joined around it.
void ConFiliPropri(int parti, const std::function<void(int)>& f)
{
    std::vector<std::exception_ptr> errori(static_cast<std::size_t>(parti));
    std::atomic<int> prossima{1};
    auto lavora = [&] {
        inSezione = true;
        for (int k; (k = prossima++) < parti;)
            Esegui(f, k, errori);
    };
    std::vector<std::thread> th;
    th.reserve(static_cast<std::size_t>(parti - 1));
    for (int i = 1; i < parti; ++i)
        th.emplace_back(lavora);
    const bool prima = inSezione;
    inSezione = true;
    Esegui(f, 0, errori);
    for (int k; (k = prossima++) < parti;)
        Esegui(f, k, errori);
    inSezione = prima;
    for (auto& t : th)
        t.join();
    LanciaPrimo(errori);
}

class Squadra {
public:
    explicit Squadra(int fili)
    {
        for (int i = 0; i < fili; ++i)
            fili_.emplace_back([this] { Lavora(); });
    }
    int Fili() const { return static_cast<int>(fili_.size()); }
    // The section's owner: one caller at a time.
    std::mutex& Occupata() { return occupata_; }

    void Sezione(int parti, const std::function<void(int)>& f)
    {
        std::vector<std::exception_ptr> errori(static_cast<std::size_t>(parti));
        {
            std::lock_guard<std::mutex> l(m_);
            f_ = &f;
            errori_ = &errori;
            parti_ = parti;
            prossima_.store(1);
            fatte_.store(0);
            ++generazione_;
        }
        const int sveglie = std::min(parti - 1, Fili());
        for (int i = 0; i < sveglie; ++i)
            via_.notify_one();
        inSezione = true;
        Esegui(f, 0, errori);
        int mie = 1;
        for (int k; (k = prossima_++) < parti; ++mie)
            Esegui(f, k, errori);
        inSezione = false;
        std::unique_lock<std::mutex> l(m_);
        fatte_ += mie;
        fine_.wait(l, [&] { return fatte_.load() == parti_; });
        // Closed: a thread that wakes from now on finds nothing to do; those
        // inside leave before the caller's f and errors go out of scope.
        f_ = nullptr;
        fine_.wait(l, [&] { return dentro_ == 0; });
        l.unlock();
        LanciaPrimo(errori);
    }

private:
    void Lavora()
    {
        inSezione = true;
        std::unique_lock<std::mutex> l(m_);
        unsigned long long vista = 0;
        for (;;) {
            via_.wait(l, [&] { return f_ != nullptr && generazione_ != vista; });
            vista = generazione_;
            const std::function<void(int)>* f = f_;
            std::vector<std::exception_ptr>* errori = errori_;
            const int parti = parti_;
            ++dentro_;
            l.unlock();
            int mie = 0;
            for (int k; (k = prossima_++) < parti; ++mie)
                Esegui(*f, k, *errori);
            l.lock();
            fatte_ += mie;
            --dentro_;
            if (fatte_.load() == parti || dentro_ == 0)
                fine_.notify_all();
        }
    }

    std::vector<std::thread> fili_;
    std::mutex occupata_, m_;
    std::condition_variable via_, fine_;
    const std::function<void(int)>* f_ = nullptr;
    std::vector<std::exception_ptr>* errori_ = nullptr;
    int parti_ = 0, dentro_ = 0;
    std::atomic<int> prossima_{0}, fatte_{0};
    unsigned long long generazione_ = 0;
};

// Made at the first section and never destroyed: its threads sleep until
// the process ends, so no section can meet a pool being taken down.
Squadra& Residenti()
{
    static Squadra* s = new Squadra(std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1));
    return *s;
}

} // namespace

void InSquadra(int parti, const std::function<void(int)>& f)
{
    if (parti <= 0)
        return;
    if (parti == 1) {
        f(0);
        return;
    }
    if (inSezione) {
        ConFiliPropri(parti, f);
        return;
    }
    Squadra& s = Residenti();
    std::unique_lock<std::mutex> propria(s.Occupata(), std::try_to_lock);
    if (!propria.owns_lock()) {
        ConFiliPropri(parti, f);
        return;
    }
    s.Sezione(parti, f);
}

} // namespace corlin::fem
