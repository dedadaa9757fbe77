#pragma once
// Internal: the lowest eigenpairs of K x = lambda M x by a shift-and-invert
// Lanczos by blocks on the factor of K (the modal analysis' sparse path).
#include <Eigen/Dense>

#include "platform/corlin/Fem_Sistema.h"

namespace corlin::fem {

struct RisultatoBlocchi {
    Eigen::VectorXd Lambda; // ascending
    Eigen::MatrixXd Forme;  // one column per eigenvalue, M-orthonormal
    bool Convergente = false;
    // Work done: vectors of the basis made, block solves and the columns
    // they solved, restarts of the basis.
    int Vettori = 0, Soluzioni = 0, Colonne = 0, Ripartenze = 0;
    // Largest |x - lambda K^-1 M x|_M of the modes returned (the last
    // solve through the factor, made on the returned shapes).
    double Residuo = 0;
};

struct OpzioniBlocchi {
    int Blocco = 12;       // columns per block
    int BaseMassima = 0;   // basis before a thick restart (0: from nev and the block)
    double Tolleranza = 1e-9; // on |x - lambda K^-1 M x|_M of every wanted pair
    int RipartenzeMassime = 30;
};

// The `nev` lowest eigenpairs of K x = lambda M x (K positive definite
// through its factor `f`, M positive semidefinite). `inizio`: the start
// block (its columns need not be independent; dependent ones and columns
// without mass are dropped, and the block is filled with pseudo-random
// columns of a fixed seed only when `riempi`). The Krylov space of
// K^-1 M cannot exceed the mass freedoms: fewer pairs than asked come back
// when the space is exhausted, with Convergente true (they are exact).
RisultatoBlocchi LanczosBlocchi(const Fattore& f, const SpMat& M, const Eigen::MatrixXd& inizio, int nev, bool riempi,
                                const OpzioniBlocchi& opz = {});

} // namespace corlin::fem
