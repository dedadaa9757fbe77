#pragma once
// Walls as members for the non-linear static run, and the restore of a
// solver input to the sizes it had before such temporary additions.
#include "platform/corlin/Sef_variabili.h"

namespace nubrel {
class TInputMovra;
}

namespace femprep {

// The sizes of a solver input that temporary additions grow.
struct TDimensioniSefInput {
    int NumNodi = 0, NumAste = 0, NumSezioni = 0, NumMaster = 0;
    std::size_t PlotAste = 0;
};
TDimensioniSefInput DimensioniSefInput(const corlin::TSefInput& s, const corlin::TPlot3DDatiGr* plot = nullptr);

// Cuts nodes, elements and sections back to the given counts (lists keep
// count + 1 entries).
void RipristinaDimensioniSefInput(int numNodi, int numAste, int numSezioni, corlin::TSefInput& s);
void RipristinaDimensioniAsteSezioni(int numAste, int numSezioni, corlin::TSefInput& s);
// The exact restore: nodes, elements, sections, master nodes and the plot
// entries of the elements, as they were when `d` was taken. Counts larger
// than the input's are a range error.
void RipristinaSefInput(const TDimensioniSefInput& d, corlin::TSefInput& s, corlin::TPlot3DDatiGr* plot = nullptr);

// Torsion constant of an a x b rectangle.
double CostanteTorsioneRettangolo(double a, double b);

// For every wall plate group: an equivalent column between two new centre
// nodes 10 cm below and above the plate's lower and upper edges, each edge
// carried by a rigid body (a new master node) and by rigid links to the
// plate's edge nodes. `bordo` holds the edge nodes per plate group, from
// the wall's start to its end. A rigid section is appended first, even
// without wall plates. Range error for a plate without edge lists.
void PreparaPiastreMuriNL(const nubrel::TInputMovra& m, const corlin::TNodiEstremiMuro& bordo, corlin::TSefInput& s,
                          corlin::TPlot3DDatiGr& plot);

} // namespace femprep
