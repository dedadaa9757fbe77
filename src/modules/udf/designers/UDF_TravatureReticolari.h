#pragma once
// The lattice girders' designer of our own: a plane truss of pin-jointed
// steel members in the girder's plane, its bar forces by the stiffness
// method under nodal loads and each bar checked in tension and in
// compression with flexural buckling between its nodes (EN 1993-1-1 6.2.3,
// 6.2.4, 6.3.1). A truss that is a mechanism (a node free to move without
// straining a bar, a support set that does not hold it) is refused, never
// solved with a small stiffness. Its data are kept per girder as blocks of
// the working folder's side file, each written whole and read back only
// when whole and valid. Lengths in mm, forces in N, areas in mm², stresses
// in N/mm².
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "modules/udf/designers/UDF_Progettisti.h"

namespace udf::progettisti {

// A node in the girder's plane (x along the girder, y up), its
// restraints and its load.
struct TNodoReticolare {
    double x = 0, y = 0;
    bool VincoloX = false, VincoloY = false;
    double Fx = 0, Fy = 0;
    // The joint model's node it stands for (0 none).
    int NodoUdf = 0;
    bool operator==(const TNodoReticolare&) const = default;
};
// A member between two nodes (0-based), its section (area, least radius
// of gyration, its buckling curve's imperfection factor, curve c 0.49 by
// default) and steel.
struct TAstaReticolare {
    int Ni = 0, Nf = 0;
    double A = 0, i = 0, Alfa = 0.49, fy = 275, E = 210000;
    // The model's section type (0 none), for the hand-over back.
    int Tipo = 0;
    bool operator==(const TAstaReticolare&) const = default;
};
// The designer's model. A node asked at a point it already holds (within
// 0.1 mm) is that node; a member on one node only, or repeating the ends
// of one it holds in either order, is refused (-1).
struct TModelloReticolare {
    std::vector<TNodoReticolare> Nodi;
    std::vector<TAstaReticolare> Aste;
    int AggiungiNodo(double x, double y);
    int AggiungiAsta(int ni, int nf);
    bool operator==(const TModelloReticolare&) const = default;
};

// The truss refused as a mechanism, with its Italian text.
inline constexpr int ERR_TravaturaLabile = 40;
inline constexpr const char* TestoTravaturaLabile =
    "Travatura labile: i vincoli e le aste non impediscono ogni spostamento dei nodi";

// One member's outcome: length, axial force (tension positive), tension
// resistance A fy / γM0, the reduction χ and the buckling resistance χ A
// fy / γM1 on its length.
struct TAstaRisolta {
    double L = 0, N = 0, NtRd = 0, Chi = 0, NbRd = 0;
    double Rapporto() const { return N >= 0 ? (NtRd > 0 ? N / NtRd : 1e30) : (NbRd > 0 ? -N / NbRd : 1e30); }
};
struct TReticolare : TEsitoProgetto {
    std::vector<double> Ux, Uy, Rx, Ry;
    std::vector<TAstaRisolta> Aste;
};
// Solves and checks the truss: refused as data not valid (a member of no
// length, an index out of the nodes, a section or steel not positive) or
// as a mechanism.
TReticolare VerificaReticolare(const TModelloReticolare& m);

// The bars checked under the building model's own forces (its solution's
// envelope at the bars, tension positive): each bar its largest pull in
// tension and its largest push in compression with buckling, as given
// per bar (Nmax, Nmin); the truss is not solved (Ux... empty, N the
// larger in size). Refused as VerificaReticolare refuses bad data, or
// for lists not one value per bar.
TReticolare VerificaAsteReticolare(const TModelloReticolare& m, const std::vector<double>& Nmax,
                                   const std::vector<double>& Nmin);

// The report (RTF): the girder's nodes and bars, each bar's length,
// force, resistances and ratio, and the outcome ("TRAVATURA VERIFICATA"
// only when every bar holds; a refused girder with its reason). False
// when the file cannot be written.
bool RelazioneTravaturaReticolare(const std::filesystem::path& file, const TModelloReticolare& m,
                                  const TReticolare& r);

// The side file of the working file NAME: NAME.TravatureReticolari beside
// it.
std::filesystem::path FileTravatureReticolari(const std::filesystem::path& nomeFileTmp);
// Writes a girder's block: at its own position `pos` when it is there and
// keeps its length (the blocks after it untouched), else appended at the
// end with `pos` moved there; a new girder (pos below 0) is appended.
// Empty on success, else the Italian message and the file as it was.
std::string SalvaTravaturaReticolare(const std::filesystem::path& file, const TModelloReticolare& m, int64_t& pos);
// Reads the block at `pos`: false with the Italian message for a missing
// file, a position outside it or a block not whole or newer.
bool LeggiTravaturaReticolare(const std::filesystem::path& file, int64_t pos, TModelloReticolare& m,
                              std::string& errore);

} // namespace udf::progettisti
