#pragma once
// What the parts of the linear system share: the members' data an assembly
// keeps, the nodal values of the plate elements and the parallel loop.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <Eigen/Dense>

#include "platform/corlin/Fem_Elemento.h"
#include "platform/corlin/Fem_Piastra.h"
#include "platform/corlin/Fem_Sistema.h"

namespace corlin::fem {

// A member's geometry, stiffness and matrices for one set of factors.
struct DatiAsta {
    Geometria g;
    Rigidezze r;
    MatriciElemento m;
};

// The members' data an assembly made, member a at a - 1, with the
// signature of stiffness factors they were made for.
struct AsteAssemblate {
    std::vector<int32_t> firma;
    std::vector<DatiAsta> dati;
};

// Member a's data for the stiffness factors of `firma`; the second written
// where the data are kept (each member's some 4.9 kB made once in its place,
// not made beside and copied in).
DatiAsta Elemento(const TSefInput& in, int a, const std::vector<int32_t>& firma);
void Elemento(const TSefInput& in, int a, const std::vector<int32_t>& firma, DatiAsta& d);

// Room for the members' data of an assembly, none beyond the memory they
// are kept up to.
std::shared_ptr<AsteAssemblate> NuoveAsteConservate(int numAste, const std::vector<int32_t>& firma);
// Member a's data: those the assembly kept, or made again into `proprio`.
const DatiAsta& DatiDellAsta(const Assemblato& as, const TSefInput& in, int a, DatiAsta& proprio);

// Nodal values of every plate element (its loads in nc conditions, its
// masses): valori(element, geometry, values 6 n x nc) made in parallel by
// blocks of elements, then given to f(node, component, column, value) one
// element after the other in input order, the non-zero ones: each node's
// sums are those of a serial loop. The elements' geometry is read from
// `geo` when it holds every element's, else made and kept there.
void ValoriNodaliPiastre(const TSefInput& in, int nc, std::vector<GeometriaPiastra>& geo,
                         const std::function<void(const RifElemento&, const GeometriaPiastra&, Eigen::MatrixXd&)>& valori,
                         const std::function<void(int, int, int, double)>& f);

// Runs f(begin, end, thread) over [0, n) split in contiguous ranges, one per
// thread; the first exception (of the lowest range) is thrown again.
void InParallelo(int n, int fili, const std::function<void(int, int, int)>& f);

} // namespace corlin::fem
