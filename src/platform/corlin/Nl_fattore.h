#pragma once
// Internal: the LDLT factor of the fibre engine's tangent.
//
// The factor is Eigen's simplicial LDLT to the last bit: the same ordering,
// and every row of L computed by the same operations in the same order. Row
// k of L reads only the columns of its own subtree of the elimination tree
// and writes only into them, so the rows of disjoint subtrees are computed
// on the engine's threads at the same time; the rows above those subtrees
// follow on the calling thread, in order. The solves are Eigen's own.
#include <vector>

#include <Eigen/SparseCholesky>

#include "platform/corlin/Nl_parallelo.h"

namespace corlin::nl {

class LdltAlbero : public Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> {
    using Base = Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>>;

public:
    // The ordering and the elimination tree of the pattern of `a` (full
    // symmetric storage), and the subtrees handed to the threads.
    void analyzePattern(const Eigen::SparseMatrix<double>& a);
    // The numerical factor of `a`, whose pattern is that of the last
    // analysis.
    void factorize(const Eigen::SparseMatrix<double>& a);

    // Share of the factor's operations left to the calling thread (the rows
    // above the subtrees), 0..1.
    double QuotaSeriale() const { return quotaSeriale_; }
    int NumeroSottoalberi() const { return static_cast<int>(inizio_.size()) - 1; }

private:
    bool Righe(const CholMatrixType& ap, const int* righe, int n, double* y, int* pattern, int* tags);

    // Where each entry of the permuted upper triangle comes from in `a`.
    std::vector<int> origine_;
    CholMatrixType ap_;
    // The rows of each subtree, ascending (a child before its parent), one
    // subtree after another from the heaviest; inizio_ has one offset more.
    std::vector<int> righeSotto_, inizio_;
    std::vector<int> righeAlte_; // the others, ascending
    double quotaSeriale_ = 1;
    StimaLavoro stima_;
};

} // namespace corlin::nl
