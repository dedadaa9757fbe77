#pragma once
// Internal: the worker threads of the fibre engine's element loops.
//
// The state determination of the elements (their fibre sections and their
// own iterations) is independent from element to element: PerOgni hands
// contiguous ranges of elements to a pool of threads, each element is
// computed by one thread only and writes only its own state, and every sum
// over elements is made afterwards by the caller in element order. The
// results are therefore the same bit for bit whatever the number of threads.
#include <functional>

namespace corlin::nl {

// The time one item of a loop takes, as measured on its earlier calls: with
// it a loop takes only as many threads as its work keeps busy (a small frame
// loses more to waking threads than it gains from them).
struct StimaLavoro {
    double nsPerElemento = -1; // not measured yet
};

class EsecutoreParallelo {
public:
    // The pool of the engine. Its size is the MOVRA_NL_THREAD environment
    // variable when set, otherwise the count the program's options ask of
    // the solver (fem::FiliCalcolo::Liberi: the one asked, else the cores).
    static EsecutoreParallelo& Globale();

    // Calls f(inizio, fine) over [0, n) in ranges of about `blocco` items,
    // in parallel on the solver's resident threads; returns when every
    // range is done. An exception raised by f (one, where several are) is
    // raised again here. A call made while the pool is busy
    // (another engine on another thread) runs on the calling thread.
    // With `stima`, the threads are those the loop's work keeps busy, at
    // most the pool's and the cores free now: its first call runs on the
    // calling thread and is timed, and every call updates the figure. Which
    // thread computes which item does not change any result.
    void PerOgni(int n, int blocco, const std::function<void(int, int)>& f, StimaLavoro* stima = nullptr);

    int NumeroThread() const;
    // Wall time spent inside PerOgni since the start of the process, for
    // the benchmarks: on one thread, the share of a run that the loops could
    // spread over threads (the rest stays on the calling thread).
    double SecondiNeiCicli() const;
    // 1 computes on the calling thread only; 0 restores the default.
    // `fisso` makes every loop take the n threads as they stand, whatever
    // its work and the cores free: for checking that the results do not
    // depend on the threads, which the measured choice leaves to the load.
    void ImpostaNumeroThread(int n, bool fisso = false);

    ~EsecutoreParallelo();
    EsecutoreParallelo(const EsecutoreParallelo&) = delete;
    EsecutoreParallelo& operator=(const EsecutoreParallelo&) = delete;

private:
    EsecutoreParallelo();
    struct Impl;
    Impl* d_;
};

} // namespace corlin::nl
