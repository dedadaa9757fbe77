#pragma once
// Frame schemes to print: for a frame of the model (a list of fixed lines)
// its members laid out in the frame's own plane (the abscissa along the
// line through its fixed lines, the height), with their numbers, sections
// and, for a load action, the distributed loads given on them.
//
// Units: cm for the geometry, daN/m for the loads (as the model keeps them).
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_variabili.h"

namespace nubrel {
class TInputMovra;
struct TCarDist;
}
namespace corlin {
class TPreparaDatiInviluppo;
}

namespace checks {

// A load action that the frame-scheme window offers: every valid action of
// the model but the thermal, seismic and torsion ones.
struct TAzioneSchemaTelaio {
    int Indice = 0;        // position in TDatiGen::GetAzioniValide (from 1)
    int Tipo = 0;          // action kind: 1 G1, 14 G2, 2 Q, 9 user
    int NumAzioneUt = 0;   // user action number (kind 9), else 0
    std::string Descrizione;
};
std::vector<TAzioneSchemaTelaio> AzioniSchemiTelai(const nubrel::TInputMovra& m);

// Global numbers of the members of frame `telaio` (1..): members not
// excluded whose two fixed lines both belong to the frame (a column stands
// on one fixed line).
std::vector<int> AsteTelaio(const nubrel::TInputMovra& m, int telaio);
// Global numbers of the walls of the frame, by the same rule.
std::vector<int> PareteTelaio(const nubrel::TInputMovra& m, int telaio);

struct TAstaSchemaTelaio {
    int Numero = 0;                // global member number
    double S1 = 0, Z1 = 0, S2 = 0, Z2 = 0;
    bool Pilastro = false;
    std::string Sezione;           // section type name ("" none)
    double Spessore = 0;           // section width in the drawing plane (cm)
    double CaricoIni = 0, CaricoFin = 0; // load of the action in the direction drawn (daN/m, signed)
};
// A wall of the frame: from the level below its storey to its storey.
struct TPareteSchemaTelaio {
    int Numero = 0; // global wall number
    double S1 = 0, S2 = 0, ZBasso = 0, ZAlto = 0;
};
struct TNodoSchemaTelaio {
    int Filo = 0, Piano = 0;
    int Numero = 0; // the model's global node number (0 when not found)
    // Concentrated force of a user action on the node (daN): vertical, and
    // horizontal along the frame's axis.
    double ForzaVerticale = 0, ForzaOrizzontale = 0;
    double S = 0, Z = 0;
};
struct TSchemaTelaio {
    int Telaio = 0;
    std::string Titolo;
    std::vector<int> Fili;
    std::vector<double> AscisseFili;
    std::vector<TAstaSchemaTelaio> Aste;
    std::vector<TPareteSchemaTelaio> Pareti;
    std::vector<TNodoSchemaTelaio> Nodi;
    double SMin = 0, SMax = 0, ZMin = 0, ZMax = 0;
    // The frame's axis in plan: abscissa = (P - Origine) · Direzione.
    double OrigineX = 0, OrigineY = 0, DirezioneX = 1, DirezioneY = 0;
    double Ascissa(double x, double y) const { return (x - OrigineX) * DirezioneX + (y - OrigineY) * DirezioneY; }
    bool Vuoto() const { return Aste.empty() && Pareti.empty(); }
};
// Direction of the distributed member loads a scheme shows, as the
// window's list "Carico ripartito" numbers them.
enum TDirezioneCaricoSchema : int {
    DCS_Nessuno = 0,
    DCS_LocaleX = 1, DCS_LocaleY = 2, DCS_LocaleZ = 3,
    DCS_GlobaleX = 4, DCS_GlobaleY = 5, DCS_GlobaleZ = 6
};
// The start and end values (daN/m) of a distributed load in direction
// `direzione`; 0 and 0 for DCS_Nessuno or a direction out of range.
std::pair<double, double> CaricoDistribuitoAsta(const nubrel::TCarDist& ini, const nubrel::TCarDist& fin, int direzione);
// The scheme of frame `telaio` under action `azione` (nullptr: no loads),
// its members' distributed loads in direction `direzione`.
TSchemaTelaio SchemaTelaio(const nubrel::TInputMovra& m, int telaio, const TAzioneSchemaTelaio* azione,
                           int direzione = DCS_GlobaleZ);

// ---------------------------------------------------------------------------
// Wall and raft diagrams: one plate component of one solver plate group
// under a load condition, the group laid flat in its own plane (a wall in
// elevation: the abscissa along the wall in plan, the height; a raft or
// plate in plan), each element a face with its vertex values.

// Components of the plate forces: "Nx", "Ny", "Nxy" (daN/cm), "Mx", "My",
// "Mxy" (daN·cm/cm), "Qx", "Qy" (daN/cm).
inline constexpr int NumComponentiPiastraStampa = 8;
const char* NomeComponentePiastraStampa(int componente);
// Unit of a component ("daN/cm" or "daN*cm/cm").
const char* UnitaComponentePiastraStampa(int componente);

struct TFacciaPiastraStampa {
    std::vector<std::array<double, 2>> Punti; // cm, in the plane of the drawing
    std::vector<double> Valori;               // at the vertices
};
struct TDiagrammaPiastraStampa {
    int Gruppo = 0;       // solver plate group
    int Numero = 0;       // the model's wall or panel number of the group
    bool Parete = false;  // a wall (drawn in elevation), else a raft or plate
    int Condizione = 0, Componente = 0; // Condizione: the load case's number
    int Tipo = 0, Parte = 0;            // load case kind (0 condition, 1 combination, 2 envelope) and part
    std::string Titolo;
    std::vector<TFacciaPiastraStampa> Facce;
    double VMin = 0, VMax = 0;                     // of the component drawn
    double UMin = 0, UMax = 0, WMin = 0, WMax = 0; // extent of the faces
    // The reading was stopped on request before it ended: no faces.
    bool Interrotto = false;
    bool Vuoto() const { return Facce.empty(); }
};
// Solver plate groups of the walls (`pareti`) or of the rafts and plate
// panels, in the solver's order.
std::vector<int> GruppiPiastreStampa(const corlin::TSefInput& in, bool pareti);
// The diagram of group `gruppo` (from 1) under load condition `condizione`
// with the verification kind `tipo`. A group out of range, without elements
// or without results gives an empty diagram.
TDiagrammaPiastraStampa DiagrammaPiastraStampa(const corlin::TSefInput& in, corlin::TDatiCalcoloSEF& calc, int gruppo,
                                               int condizione, corlin::TTipoVerifica tipo, int componente);


// A load case of a plate diagram: `Tipo` 0 a load condition (`Numero` its
// number), 1 a load combination of the verification kind (`Numero` from 1),
// 2 the envelope of the kind's combinations. `Parte` 0 is the largest
// value, 1 the least: an envelope is drawn twice, and so is a combination
// with seismic terms (the signs of the seismic actions give two fields).
struct TCasoPiastraStampa {
    int Tipo = 0, Numero = 0, Parte = 0;
    corlin::TTipoVerifica Verifica = 0;
};
// The element group of the envelope definitions that governs a wall (the
// structure's) or a raft and plate (the foundation's, approach 1).
int GruppoInviluppoPiastraStampa(bool parete);
// The diagram of group `gruppo` under a load case. Combinations and
// envelopes need `inviluppi` (initialised on `calc`); without it, or with a
// combination out of range, the diagram is empty, never an error.
// `interrotto`, when given, is asked before each load condition's results
// are read (an envelope of a large raft reads them all, one by one): once it
// says true the reading ends there, and the diagram comes back empty with
// `Interrotto` set, never half read. It may be asked from the thread that
// reads; nothing is written either way.
TDiagrammaPiastraStampa DiagrammaPiastraStampa(const corlin::TSefInput& in, corlin::TDatiCalcoloSEF& calc,
                                               corlin::TPreparaDatiInviluppo* inviluppi, int gruppo,
                                               const TCasoPiastraStampa& caso, int componente,
                                               const std::function<bool()>& interrotto = {});

// The levels of the isolines: the inner borders of the `numColori` bands
// the legend gives between the least and largest value (none for a
// constant field).
std::vector<double> LivelliIsolineePiastra(double vMin, double vMax, int numColori);
// One isoline: its level and its segments in the plane of the drawing.
struct TIsolineaPiastraStampa {
    double Livello = 0;
    std::vector<std::array<std::array<double, 2>, 2>> Segmenti;
};
// The isolines of a diagram at `livelli`: each face split into triangles
// from its first vertex, the value taken linear on each triangle, every
// triangle crossed by a level gives the segment between the two points of
// its edges at that level (a vertex at the level counts above it, so an
// isoline along a shared edge is drawn once).
std::vector<TIsolineaPiastraStampa> IsolineePiastraStampa(const TDiagrammaPiastraStampa& d,
                                                          const std::vector<double>& livelli);

} // namespace checks
