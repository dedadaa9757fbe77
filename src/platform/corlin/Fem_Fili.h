#pragma once
// The solver's thread count, without the solver's headers: the check run's
// pool takes the same count the program asked the solver for.

namespace corlin::fem {

// Threads of the numerical libraries (OpenMP regions of the factorisation,
// BLAS) while an object lives, for the calling thread: the count the user
// asked for in the program's options (Richiesti), exactly; left automatic,
// the machine's cores, never trimmed by the runtime to the cores idle.
// Every call into BLAS or LAPACK (the factorisations, the solves) runs
// inside one: where the loaded BLAS cannot be entered by two threads at
// once, the object also holds the process-wide guard that serialises them.
class FiliCalcolo {
public:
    FiliCalcolo();
    ~FiliCalcolo();
    FiliCalcolo(const FiliCalcolo&) = delete;
    FiliCalcolo& operator=(const FiliCalcolo&) = delete;
    // The threads a parallel section of the solver uses: the count the
    // program asked for, else the machine's cores. Never fewer because other
    // programs are running: the same run takes the same time and does the
    // same work on a busy machine, the OS shares the cores.
    static int Liberi();
    // The count asked for by the program's options (0 or less: the cores).
    static void Richiesti(int fili);
    // The count asked for (0: none, the cores).
    static int Richiesti();
    // Whether the loaded BLAS needs its calls serialised.
    static bool BlasSerializzato();

private:
    int dinamico_ = -1, omp_ = -1;
    bool bloccato_ = false;
};

} // namespace corlin::fem
