#pragma once
// Walls, rafts, plate panels and vaults meshed into plate groups of the
// solver input, and the bookkeeping of plate nodes in the clean-up.
#include <cstdint>
#include <vector>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/vantor/Gestionepolconfori.h"
#include "platform/vantor2/Tipologie.h"

namespace femprep {

// Section constants of a plate: kind 0 wall, 1 raft or plate panel, 2
// vault. False when the element has no usable material. A concrete wall
// cast in formwork blocks is its concrete cores: the plate is as thick as a
// core across the wall and its modulus and unit weight are scaled by the
// cores' share of the wall's length, so that the wall's in-plane and axial
// stiffness, its bending stiffness across and its weight are the cores'.
bool ProprietaSezionePiastra(const nubrel::TInputMovra& m, int tipo, int piano, int numero, double& spessore, double& E,
                             double& nu, double& peso, double& alfa);

// The concrete cores of a formwork-block wall of length `Lw` (cm): as many
// whole blocks as fit, centred, and at each end a cut block continuing the
// pattern (web, core, web, core, web along each block). `larghezza` the
// core's width across the wall, `lunghezza` the cores' summed length along
// it. False, leaving both 0, when the block data cannot make a core (no
// block data, no web or no core width).
bool NucleiPareteBloccoCassero(const vantor2::TBloccoCassero& b, double Lw, double& larghezza, double& lunghezza);

// The nodes the mesh makes for plinths that stand under a raft panel or
// along a member, with the element and the plinth (from 1, in the element's
// list) each stands for.
enum class TTipoNodo : uint8_t { TN_PlintiSuPlatea, TN_PlintiSuTrave };
struct TNodoPlinto {
    TTipoNodo tipoNodo = TTipoNodo::TN_PlintiSuPlatea;
    int piano = 0, elemento = 0, plinto = 0;
    int32_t nodo = 0; // solver node
};

struct TOpzioniMesh {
    int posG = 0, posG2 = 0, posQ = 0, posUtente = 0, numUtente = 0;
    // The seismic part of the walls' soil thrusts is loaded (a seismic
    // calculation).
    bool spinteDinamiche = false;
    // Side loads of infill panels on the walls, [storey][wall] (optional).
    const TMatCaricoDaTamp* carichiMuri = nullptr;
    // Node substitutions of the preparation, which the clean-up applies: a
    // lower node of a truss girder is replaced by the node of the column
    // that it is tied to (optional).
    TVetInfoSostNodi* sostituzioni = nullptr;
    // Points where members must be cut though no plate node lies there (the
    // tie nodes of truss girders on their columns); read by SuddividiLinea.
    std::vector<vantor::TPoint3DD>* puntiDivisione = nullptr;
    // The calling window's view, on which a wall that cannot be meshed is
    // marked (optional).
    TFrameVis3D* vista = nullptr;
    // Gets the nodes made for plinths under rafts and along members
    // (optional), and the points of those along members, where the
    // members are to be cut (optional: without, no plinth along a member
    // has a node).
    std::vector<TNodoPlinto>* nodiPlinti = nullptr;
    std::vector<vantor::TPoint3DD>* puntiPlinti = nullptr;
};

// Plinths placed along members: each one whose foot on the member's plan
// axis falls within the member (half its width and 1 cm past either end,
// as the model's plinth check allows: there it stands at the end) becomes
// a solver node on the member's line at that point, with the member's
// plinth type (AssegnaPlintoANodo), and a point where the member is cut;
// its node is stored as the plinth's solver index on the member (slot 0),
// 0 for a plinth off the member or a member without a valid plinth type,
// each such plinth named in `errori` when given (TE_PlintoFuoriTrave, a
// warning). Solver nodes of the member's ends must exist (the model nodes).
void NodiPlintiSuTravi(nubrel::TInputMovra& m, corlin::TSefInput& sef, std::vector<vantor::TPoint3DD>& puntiDivisione,
                       std::vector<TNodoPlinto>* nodiPlinti = nullptr, TVetPreparaDatiCalcoloErrori* errori = nullptr);

// A vault's plates raised onto its section profile: every node from
// `primoNodo` on (the nodes its own mesh made) whose plan foot on the line
// from the profile's first to its last point falls within the profile takes
// the profile's height there; others keep theirs. With a fill (unit weight
// `pesoRiempimento` in daN/m³, 0 none) each plate of the group carries, in
// the condition at `posG`, the fill from its mean height up to the highest
// raised node plus `franco` (cm), and its mass. False, with nothing
// changed, for a profile of fewer than two points or of no plan length.
bool AdattaVoltaSezione(corlin::TSefInput& sef, int gruppo, int primoNodo, const std::vector<vantor::TPoint3DD>& profilo,
                        double pesoRiempimento, double franco, int posG);

// Truss girders tied to their columns: every lower node of a girder's end
// (a point of the girder's lattice below the point that rests on the
// column, on the same vertical of the girder's plane) is put on the column
// at the height of the girder's end less its distance from the end, and
// replaced there by a node of the column. The model node that stands for
// lattice point p of member n of storey s is the node of that storey with
// AstaRif = n and Aggancio = p + 1. A height outside the column adds
// TE_TrRetAltezzaPil (a = the girder's global number, b = 0 start, 1 end)
// and the other points are still tied. Works on the model nodes of the
// solver input (before the mesh).
void NodiTravatureSuPilastri(const nubrel::TInputMovra& m, corlin::TSefInput& sef, TVetInfoSostNodi& sostituzioni,
                             std::vector<vantor::TPoint3DD>& puntiDivisione, TVetPreparaDatiCalcoloErrori& errori);

// The top allowance of each wall under the general data's cut-wall option
// (`Opzioni.TaglioPareti`), [storey][wall] (entry 0 of each storey unused):
// the section height of the beam of the same storey between the wall's two
// fixed lines, raised to the thickness of a plate panel that has the wall's
// line as one of its sides. All 0 without the option. With it, the wall is
// meshed up to its top less the allowance (never into an opening: the
// allowance stops at the highest opening's top, and below 1 cm the wall is
// not cut), and the strip above, inside the beam or the slab, is a plate
// group of its own that ties the wall to the line of its top: rigid
// (modulus 1000 times the wall's), weightless and unloaded, since the
// beam's and the slab's own weights and stiffness are already in the model.
// A wall no higher than its allowance is the beam or the slab itself and
// is not meshed.
std::vector<std::vector<double>> AltezzeTestaMuri(const nubrel::TInputMovra& m);
// The factor of the tie strip's modulus over the wall's.
constexpr double FattoreRigidezzaFasciaTesta = 1000.0;

// Meshes every wall, raft and vault of the model into plate groups. An
// element that cannot be meshed adds one TE_MeshNonRiuscita for it (a = 1
// wall, 2 raft, 3 vault; b number; c storey; the cause in the suffix) and
// meshing goes on. Mesh points get new solver nodes; points that coincide with model
// nodes or with the points of another mesh are merged by the clean-up, so
// that meshes that share a line divide it alike (equal division of each
// side between given vertices). Returns the number of plate groups made.
int GeneraMeshModello(nubrel::TInputMovra& m, corlin::TSefInput& sef, corlin::TPlot3DDatiGr& plot,
                      corlin::TNodiEstremiMuro& bordo, TVetPreparaDatiCalcoloErrori& errori, const TOpzioniMesh& o);

// The footprint of a column whose foot (or head) is a node of a raft or
// plate panel at level z0: the node's plan position and the section's
// sides along x and y (a column turned by about a right angle swaps them;
// a column above and one below the same node give the larger sides). Only
// nodes among the panel's fixed points (`fissi`) count.
struct TImprontaPilastro {
    double X = 0, Y = 0, cx = 0, cy = 0;
};
std::vector<TImprontaPilastro> ImprontePilastriSuPannello(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                                                          const vantor::TVetPointS& fissi, double z0);
// The zones of finer mesh over those footprints: element side at most a
// third of the footprint's shorter side (and not above the panel's step
// `d`). A footprint that reaches within 1 cm of the panel's outline, of one
// of its inner lines (walls, beams) or of another footprint gets no zone:
// those lines are shared with other meshes and keep their divisions.
std::vector<vantor::Gestionepolconfori::TZonaRaffinata> ZoneImprontePilastri(const std::vector<TImprontaPilastro>& impronte,
                                                                              const vantor::TVetPointS& contorno,
                                                                              const std::vector<vantor::TVetPointS>& linee,
                                                                              double d);

// Members that run through nodes of the plate meshes (a beam on a wall's
// top, a column along a wall's edge, a foundation beam across a raft) are
// split at those nodes, so that they and the plates share them. Loads per
// unit length are interpolated onto the pieces, end actions, end
// connections and rigid zones stay at the member's own ends. A node within
// a rigid zone, or less than TrattoDeformabileMinimo beyond it, belongs to
// the joint and cuts nothing. `pesoProprio` (per member) grows with the
// pieces. Returns the number of members added.
// The nodes at `punti` (within 0.5 cm) cut the members through them too;
// with `soloPunti` they alone do.
constexpr double TrattoDeformabileMinimo = 3.0; // cm
int SuddividiLinea(corlin::TSefInput& sef, corlin::TPlot3DDatiGr& plot, std::vector<double>& pesoProprio,
                   const std::vector<vantor::TPoint3DD>& punti = {}, bool soloPunti = false);

// The solver members of each model member (by global number, entry 0 the
// members of none).
std::vector<int32_t> PezziPerAstaModello(const corlin::TSefInput& sef);
// A lattice beam (a 'Z' section, built in phases along its own span) that
// the mesh has cut into more pieces than it had before (`pezziPrima`, from
// PezziPerAstaModello): it lies on a wall's top or inside a plate panel,
// where its construction phases cannot be followed. One
// TE_GeometriaPREMNonValida (a = its global number) per such beam; the
// beam stays cut. With `vista` the beam is marked on it. Returns the count
// of such beams.
int ControllaAstePREMTagliate(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                              const std::vector<int32_t>& pezziPrima, TVetPreparaDatiCalcoloErrori& errori,
                              TFrameVis3D* vista = nullptr);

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

namespace femprep {

// One entry of an ordered line of mesh nodes: its solver node and, when it
// stands for a node of the model, that node's storey and number (else 0).
struct TVoceLineaMesh {
    int32_t nodoSef = 0;
    int piano = 0;
    int nodo = 0;
};

// Equal springs (to 2 decimals) and equal imposed displacements (to 4).
bool MolleUguali(const vantor::TArrayChk<float, 1, 6>& a, const vantor::TArrayChk<float, 1, 6>& b);
bool CedimentiUguali(const vantor::TArrayChk<float, 1, 6>& a, const vantor::TArrayChk<float, 1, 6>& b);

// The mesh nodes inside a wall's top or bottom line take the restraints,
// the springs and the imposed displacements of the line's end nodes when
// both ends agree, and every model node inside the line that has the same
// kind of attribute agrees too. Each attribute is judged on its own.
// Nothing is spread along a line of two entries or one that holds a node
// with a constraint number. Settlements go to the user conditions of the
// settlement kind (positions from posUtente on).
void PropagaAttributiLinee(const nubrel::TInputMovra& m, const std::vector<TVoceLineaMesh>& voci, corlin::TSefInput& sef,
                           int posUtente, int numUtente);

} // namespace femprep

namespace femprep {

// A node where the meshes and the members do not share a line: `nodo` lies
// inside a side of an element of plate group `gruppo` without being one of
// its corners (tipo 0: a member's node, 1: another plate's node), or it is a
// node of plate group `gruppo` lying inside a member that is not cut there
// (tipo 2). Within 0.5 cm of the line and farther than 1 cm (the merging
// distance) from both ends.
struct TNodoNonConforme {
    int32_t gruppo = 0;
    int32_t nodo = 0;
    int tipo = 0;
};
std::vector<TNodoNonConforme> NodiNonConformi(const corlin::TSefInput& sef);
// The same as errors of the preparation: one TE_ErroreInternoMesh per plate
// group concerned (a = 1 wall, 2 raft or plate panel, 3 vault; b its number,
// c its storey), the first point in the message: a mesh that does not
// conform is never solved as if it did. Returns the count of such nodes.
int ControllaConformitaMesh(const nubrel::TInputMovra& m, const corlin::TSefInput& sef, TVetPreparaDatiCalcoloErrori& errori);

} // namespace femprep
