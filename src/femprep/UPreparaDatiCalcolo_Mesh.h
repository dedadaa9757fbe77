#pragma once
// Walls, rafts, plate panels and vaults meshed into plate groups of the
// solver input, and the bookkeeping of plate nodes in the clean-up.
#include <cstdint>
#include <vector>

#include "femprep/UPreparaDatiCalcolo.h"

namespace femprep {

// Section constants of a plate: kind 0 wall, 1 raft or plate panel, 2
// vault. False when the element has no usable material.
bool ProprietaSezionePiastra(const nubrel::TInputMovra& m, int tipo, int piano, int numero, double& spessore, double& E,
                             double& nu, double& peso, double& alfa);

struct TOpzioniMesh {
    int posG = 0, posG2 = 0, posQ = 0, posUtente = 0, numUtente = 0;
    // Side loads of infill panels on the walls, [storey][wall] (optional).
    const TMatCaricoDaTamp* carichiMuri = nullptr;
};

// Meshes every wall, raft and vault of the model into plate groups. An
// outline that cannot be meshed adds one TE_ErroreInternoMesh for that
// element (a = 1 wall, 2 raft, 3 vault; b number; c storey) and meshing goes
// on. Mesh points get new solver nodes; points that coincide with model
// nodes or with the points of another mesh are merged by the clean-up, so
// that meshes that share a line divide it alike (equal division of each
// side between given vertices). Returns the number of plate groups made.
int GeneraMeshModello(nubrel::TInputMovra& m, corlin::TSefInput& sef, corlin::TPlot3DDatiGr& plot,
                      corlin::TNodiEstremiMuro& bordo, TVetPreparaDatiCalcoloErrori& errori, const TOpzioniMesh& o);

// Members that run through nodes of the plate meshes (a beam on a wall's
// top, a column along a wall's edge, a foundation beam across a raft) are
// split at those nodes, so that they and the plates share them. Loads per
// unit length are interpolated onto the pieces, end actions, end
// connections and rigid zones stay at the member's own ends. A member whose
// rigid zones would reach a split node is left whole. `pesoProprio` (per
// member) grows with the pieces. Returns the number of members added.
int SuddividiLinee(corlin::TSefInput& sef, corlin::TPlot3DDatiGr& plot, std::vector<double>& pesoProprio);

// Nodes of plate elements and of edge loads are in use.
void MarcaNodiPiastre(const corlin::TSefInput& sef, std::vector<bool>& usati);
// Rewrites the plate node indices through a node map (old -> new index).
void RinumeraNodiPiastre(corlin::TSefInput& sef, const std::vector<int32_t>& mappa, corlin::TNodiEstremiMuro* bordo);
// Whether an element has distinct valid nodes and a positive area with
// convex corners (quadrilaterals).
bool ValidaElementoPiastra(const corlin::TSefInput& sef, int gruppo, int elemento);
// After nodes were merged: a quadrilateral with two equal nodes becomes a
// triangle, an element left with fewer than three nodes or no area goes.
// Returns the number of elements removed.
int EliminaElementiPiastraDegeneri(corlin::TSefInput& sef);

} // namespace femprep
