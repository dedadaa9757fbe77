#pragma once
// Utilities of the solver package used by the calculation road.
#include <string>
#include <vector>

#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_variabili.h"

namespace corlin {

// Texts of the outcome codes, indexed by the low seven bits of the code.
const std::string& SefDescrCodUscita(int codice);
// The results could not be written; `Dettaglio` holds the system's reason.
inline constexpr int SefCodFileRisultati = 6;
// Text of the outcome of a run and whether it is only a warning. Empty text
// for a successful run.
void getDescrErrore(const TSefInput& input, const TSefInfoUscita& info, std::string& testo, bool& avviso);

// Second moment (cm^4) of a lattice beam in its first construction phase,
// when the steel lattice alone carries its own weight and the fresh slab,
// and whether the lattice is too weak for the design moments.
//
// The lattice is two top-chord bars of diameter dSup and, by kind: 0 two
// bottom-chord bars of diameter dInf; 1 a steel base plate dInf wide and
// base thick in place of the bottom bars; 2 two bottom bars of diameter dInf
// set in a concrete base `base` high, which the sagging moment of this phase
// cracks and so only carries them (any other kind is taken as 0). The height
// of the lattice, from the underside of the bottom chord to the top of the
// top chord, is h1 + h2. Only steel counts, about the centroid of the
// chords. The lattice is insufficient when the largest of the three design
// moments exceeds the chords' capacity min(A top, A bottom) fyd z (z the
// lever arm between the chords' centroids): the top chord is taken as braced
// against buckling by the lattice's diagonals, so it reaches fyd like the
// bottom one. A lattice without chords or lever arm is insufficient.
//
// Units: moments daN*m; lengths mm; strengths and moduli N/mm^2. The
// concrete values (fck, fcd, Ec) describe the base and take no part in a
// cracked base; fyk is the steel's characteristic strength, fyd its design
// one.
double Jx_PREM(int tipo, double MdIni, double MdMezzo, double MdFin, double h1, double h2, double dSup, double dInf,
               double fck, double fcd, double fyk, double fyd, double Ec, double base, bool& insufficiente);

// Translational mass that the plate groups (walls, rafts, plate panels)
// lump at each node (entry i for node i, entry 0 unused), as the solver's
// mass matrix holds it: the elements' own masses by area share and the
// masses of the loads along their edges, each group's part times its
// coefficient. `variabile`, when given, receives the part of the variable
// loads (the elements' and edges' third mass group) in the same layout,
// and `nonStrutturale` the part of the non-structural permanent loads (the
// second group). Negative masses: ErroreSistema.
std::vector<double> MasseNodaliPiastre(const TSefInput& in, std::vector<double>* variabile = nullptr,
                                       std::vector<double>* nonStrutturale = nullptr);

// True when the storey weights of `in` came from a run that kept the
// non-structural permanent weights (G2) inside PesoG: no storey has a G2
// share (Peso3) while the input's non-structural permanent condition loads
// elements that carry seismic mass (members, nodes, plates). Such results
// hold G1 + G2 together until the calculation is run again.
bool PesiG2NonSeparati(const TSefInput& in);
// What the reports print under the storey weights of such results.
inline constexpr const char* NotaPesiG2NonSeparati =
    "Nota: i risultati del calcolo sono stati ottenuti con una versione precedente del programma, che sommava i pesi "
    "dei carichi permanenti non strutturali G2 a quelli strutturali G1: la colonna G1+G2 ne riporta la somma. "
    "Eseguire di nuovo il calcolo della struttura per avere il peso G2 di ogni impalcato.";

// Stiffness ellipse of every real floor of `in` (index = real floor, 0 to
// NumPianiReali - 1): the closed outline, n points with the first not
// repeated, of the ellipse centred on the floor's centre of stiffness with
// semi-axes the torsional radii, rx = sqrt(KT / KY) along X and
// ry = sqrt(KT / KX) along Y (EN 1998-1 4.2.3.2(6): rx is set against the
// eccentricity along X, which a force along Y turns into torsion). The
// centres and the X, Y and torsional stiffnesses are given per real floor;
// a floor missing from them, with a centre or a stiffness that is nil,
// negative or not finite, has an empty outline: never a division by zero.
std::vector<std::vector<TSefPunto2D>> GetEllisseRig(const TSefInput& in, const std::vector<TSefPunto2D>& barRigid,
                                                    const std::vector<double>& rigX, const std::vector<double>& rigY,
                                                    const std::vector<double>& rigRot, int n = 72);

// The nodes (ascending, 1..NumNodi) that rigid floor or body `master`
// (1..NumMaster) carries: those whose Master names it. A master the input
// does not have is a range error.
std::vector<int> GetNodiSlaveDaMaster(const TSefInput& in, int master);

// Box of a set of solver nodes, global axes (cm). `Vuoto` when no node
// counted: the corners then mean nothing.
struct TSefIngombro {
    TSefPunto3D Min, Max;
    bool Vuoto = true;
};
// The box of every node of the model (master points are not structure and
// lie within their floors).
TSefIngombro GetIngombro(const TSefInput& in);
// The box of the nodes of real floor `pianoReale` (TSefNodo::PianoReale,
// 0 the base); empty for a floor without nodes or out of the input's range.
TSefIngombro GetIngombroPR(const TSefInput& in, int pianoReale);

} // namespace corlin
