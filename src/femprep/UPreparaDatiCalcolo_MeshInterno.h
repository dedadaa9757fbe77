#pragma once
// What the parts of the mesh share: plane and space points, the points every
// mesh takes on its lines, the context of one meshing, the mesh of a polygon
// into plates and the plate groups made from it, and the meshing of the
// walls and of the panels that the model's mesh calls.
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "femprep/UPreparaDatiCalcolo_Mesh.h"

namespace femprep::meshint {

struct P3 {
    double x = 0, y = 0, z = 0;
};

inline P3 Meno(const P3& a, const P3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline P3 Vett(const P3& a, const P3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline double Scal(const P3& a, const P3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

inline double Dist(const P3& a, const P3& b)
{
    const P3 d = Meno(a, b);
    return std::sqrt(Scal(d, d));
}

// Points that every mesh must take as nodes where they lie on its outline or
// on one of its inner lines: the model nodes, and the outline and opening
// corners of every wall. Inserted as vertices of the sides they lie on, they
// cut a line shared by two meshes at the same places in both, and the mesher
// divides each piece between two vertices alike in both: no hanging node.
struct TPuntoLinea {
    P3 p;
    int muro = 0; // global number of the wall whose opening corner it is, else 0
};
using TPuntiLinee = std::vector<TPuntoLinea>;

// A point counts as on a side within this distance (cm), and as one of its
// ends within the same distance.
inline constexpr double TolLinea = 0.5;

struct Contesto {
    nubrel::TInputMovra& m;
    corlin::TSefInput& sef;
    corlin::TPlot3DDatiGr& plot;
    const TOpzioniMesh& o;
    TVetInfoPiastraOriginale viste = TVetInfoPiastraOriginale(1);
    std::vector<int32_t> classi = std::vector<int32_t>(11, 0);
    TPuntiLinee puntiLinee;
    // The walls' top allowances under the cut-wall option, [storey][wall].
    std::vector<std::vector<double>> testa;
};

// The mass per unit area of a downward load (daN/cm², none for an upward
// one) and its rotational inertia over the plate's thickness, added to the
// running sums.
void AccumulaMassaPiastra(double& massa, double& inerzia, double carico, double spessore);

// Quadrilaterals alone where the parity allows them without a division the
// neighbour meshes would not share; else quadrilaterals with the few
// triangles the outline needs, the triangle being far stiffer than the
// quadrilateral on thin plates; triangles alone when neither is found.
vantor::Umesh::TMeshOutput MeshPoligonoPiastre(const vantor::TVetPointS& contorno, const vantor::TMatPointS& fori,
                                               const vantor::TVetPoligonoS& linee, double d,
                                               const vantor::TVetPointS& fissi = {},
                                               const std::vector<vantor::Gestionepolconfori::TZonaRaffinata>& zone = {});

// The polyline (closed: the last vertex back to the first) with the points
// that lie inside its sides inserted as vertices, in order along each side.
// `f` carries a plane vertex to model coordinates; inserted vertices are
// placed on the plane side at the same fraction of its length. `escludi`:
// the wall whose own opening corners are not inserted.
vantor::TVetPointS InserisciPuntiSuLati(const vantor::TVetPointS& poly, bool chiusa,
                                         const std::function<P3(double, double)>& f, const TPuntiLinee& punti,
                                         int escludi = 0);

// Distance of a plane point from a polyline (closed or open).
double DistanzaDaPolilinea(const vantor::TVetPointS& p, bool chiusa, double x, double y);
// Whether a plane point lies inside a polygon (crossing count).
bool DentroPoligono(const vantor::TVetPointS& p, double x, double y);

// Self-weight of a plate group in the condition at `pos` and its mass group
// 1: layer by layer for a layered section (each layer its own inertia
// term), else unit weight times thickness.
void PesoProprioPiastra(int gruppo, int pos, corlin::TSefInput& sef);

// A new plate group of the solver input with its section constants and
// local axes, and its entry in the plot data; returns its index.
int CreaPiastraSef(Contesto& c, uint8_t tipo, int globale, int piano, const std::array<P3, 3>& assi, double t, double E,
                   double nu, double peso, double alfa);

// Distributed loads of the model (daN/m^2) on a group: permanent,
// non-structural, variable and user conditions, with their masses.
void CarichiDistribuiti(Contesto& c, corlin::TSefPiastra& p, const nubrel::TCarDist& G, const nubrel::TCarDist& G2,
                        const nubrel::TCarDist& Q, const vantor::TArrayChk<nubrel::TCarDist, 1, nubrel::MaxAzioniUtente>& U);

// The elements of a mesh become the group's elements; the points become
// solver nodes at f(point).
void GeneraElementiPiastra(Contesto& c, int gruppo, int piano, const vantor::Umesh::TMeshOutput& mesh,
                           const std::function<P3(double, double)>& f, bool fondazione, std::vector<int32_t>& nodi);

// The points of overlapping and shared lines: every model node (the solver
// input holds only those before the mesh), every wall's outline corners,
// opening corners (with the ends of the lines at the openings' levels) and
// concentrated-load points. Each mesh takes those on
// its sides and inner lines as vertices: a load on the line where two
// walls meet is a node of both.
TPuntiLinee NodiLineeSovrapposte(const nubrel::TInputMovra& m, const corlin::TSefInput& sef);

// Every wall of the model meshed into a plate group, with its loads, its
// soil thrusts and the infill panels' side loads; `bordo` gets each group's
// edge nodes.
void MeshMuri(Contesto& c, double d, corlin::TNodiEstremiMuro& bordo, TVetPreparaDatiCalcoloErrori& errori);
// Rafts and plate panels (the second slab collection), then vaults.
void MeshPannelli(Contesto& c, double d, TVetPreparaDatiCalcoloErrori& errori);

} // namespace femprep::meshint
