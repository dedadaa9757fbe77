#pragma once
// Small queries on the building model that several preparation steps share.
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Tipologie.h"

namespace femprep {

// The "no value" width of the section helpers: the largest single the
// stored files used as a sentinel (2^127).
inline constexpr float SingoloMassimo = 1.7014117e38f;

// Columns are the members that are not horizontal.
bool EPilastro(nubrel::TTipoAsta t);

// The section type of a member, nullptr when the number names none.
const vantor2::TSezione* Sezione(const nubrel::TInputMovra& m, int tipo);

// Web width and height of a beam section (cm).
void LarghezzaAltezza(const vantor2::TSezione& s, double& b, double& h);

// Web width b and height h (cm) of the section of member `num` of storey
// `piano`; false (b = h = 0) when the member has no section type.
bool getInfoTrave(const nubrel::TInputMovra& m, int piano, int num, double& b, double& h);

// The larger of the section's bounding-box width and height (cm); a circle
// gives its diameter.
double DimensioneMassimaSezione(const vantor2::TSezione& s);

// A polygon's vertices as the geometry library's fixed-size polygon.
vantor::TpoligonoS Poligono(const vantor::TVetPointS& p);

// The outline of the column standing on fixed line `filo` at storey
// `piano` (from the level below up to it), in plan coordinates (cm): the
// section's outline with its centroid on the fixed line, turned by the
// fixed line's angle, the section's own angle and the member's rotation.
// Empty when no column stands there.
vantor::TMatPointS adattaAlFilo(const nubrel::TInputMovra& m, int filo, int piano);

// The column outline on fixed line `filo`, storey `piano`, is cut by the
// segment of length `larghezza` centred on (x, y) along the plan angle
// `angolo` (degrees, measured clockwise as the drawings' angles are, so
// 360 - direction + 90 lies across a beam of that direction). Returns the
// chord (at least 1) and the two overhangs of the segment beyond it at its
// start and end; with fewer than two cut points the overhangs are
// SingoloMassimo and the result 1. Without a column nothing is written and
// the result is SingoloMassimo.
float LarghezzaPilastroSuTrave(const nubrel::TInputMovra& m, int filo, int piano, float& sbordoIni, float& sbordoFin,
                               float& corda, double larghezza, double angolo, double x, double y);

// The width of the column (fixed line `filo`, storey `piano`) across a beam
// of width `larghezzaTrave` whose cross direction is `angolo` (as above),
// at the beam's end point (x, y), and the two distances by which the beam's
// sides pass the column's faces. SingoloMassimo when there is no column,
// 0 when the beam end misses it.
float SbordiTravePilastro(const nubrel::TInputMovra& m, int filo, int piano, double larghezzaTrave, double angolo,
                          double x, double y, float& sbordo1, float& sbordo2);

// True when at least one of the two end columns of a beam exists and its
// section is not of the generic shape 'G'.
bool PilastriNonGenerici(const nubrel::TInputMovra& m, int filo1, int piano1, int filo2, int piano2);


// ---- Member end and node helpers of the assembly.

// A wall of the storey starts or ends on the fixed line.
bool MuroTerminaSuFilo(const nubrel::TInputMovra& m, int filo, int piano);
// The node of fixed line `filo` at storey `piano` rests on the ground: a
// plinth (the value at byte 13 of the node record), a foundation member
// framing into it, or a vertex of a foundation raft panel of the storey.
bool NodoFondato(const nubrel::TInputMovra& m, int piano, int filo);
// A free end: no wall ends there, at most one member frames into the node,
// no plinth, neither the restraint nor the plinth presence flag, and no
// slab panel of the storey has a vertex there.
bool NodoLibero(const nubrel::TInputMovra& m, int filo, int piano);
// Members that meet the node of fixed line `filo` at storey `piano`: ending
// there or passing over it (a beam split there).
nubrel::TVetPiano_Num AsteSulNodo(const nubrel::TInputMovra& m, int piano, int filo);
// The clear length of the column on fixed line `filo`, storey `piano`
// (ends at z1 and z2, z2 the top), below the beams framing into its top
// node: d starts from `sovrapposizione` (less the given member's stored
// height minus z2, floored at 0, when `numAsta` > 0) and grows to the
// deepest soffit below z2. True when |z1 - z2| - d exceeds `minimo`;
// otherwise d becomes |z1 - z2|.
bool LunghezzaLiberaPilastro(const nubrel::TInputMovra& m, int filo, int piano, double& d, double sovrapposizione,
                             double minimo, double z1, double z2, int numAsta = 0);
// Rigid joint zone of a column (fixed line, storey, bottom and top
// elevation): `offset` the length rigid below its top. True when a
// deformable part longer than `minimo` remains.
bool ZonaRigidaPilastro(const nubrel::TInputMovra& m, int filo, int piano, double zBase, double zCima, double minimo,
                        double& offset);
// Weight (daN) of the column inside the rigid joint zone of length `offset`
// at the top of the column on the fixed line: the beams' own weight covers
// that volume too, so the joint node gives it back in the permanent
// condition.
double PesoZonaRigida(const nubrel::TInputMovra& m, int filo, int piano, double offset);
// The largest weight (daN) counted twice at a joint: the column's over
// `lunghezza`, or twice a beam's over its rigid end length at the node.
double PesoDoppioConcioRigido(const nubrel::TInputMovra& m, int filo, int piano, double lunghezza);
// The six slenderness limits: concrete, steel, timber; of each pair the
// first for columns (kinds 1 and 3), the second for the other kinds.
struct TLimitiSnellezza {
    double clsPilastri = 0, clsTravi = 0, acciaioPilastri = 0, acciaioTravi = 0, legnoPilastri = 0, legnoTravi = 0;
};
// Beam kind 1 or 2 of a member from its slenderness (distance of the two
// nodes over DimensioneMassimaSezione) against the limit of its material
// and direction; kind 1 for foundation sections, other materials and
// member kinds 4 and above.
int TipoAstaDaSnellezza(const nubrel::TInputMovra& m, int sezione, const nubrel::TNodo& I, const nubrel::TNodo& J,
                        int tipoAsta, const TLimitiSnellezza& limiti);
// Strengthening data exist on a member, wall or slab panel.
bool PresenzaConsolidamenti(const nubrel::TInputMovra& m);
// The flag of a load action in the plot data: for the thermal kind (3)
// true when no strengthening exists; false for the others (the model has
// no switch for the vertical seismic kind).
bool FlagAzionePlot(int tipoAzione, const nubrel::TInputMovra& m);


// The distributed load of user action `azione` (1..20) that the load
// element between a beam's two fixed lines passes to it: its surface loads
// (daN/m², own axes turned to the global ones) over half the span of each
// side, as global line loads and torque (daN/m, the same at both ends);
// nothing for a member that is not a beam between fixed lines.
// The fixed lines (Filo1, Filo2) whose loads reach beam member `num` of
// storey `piano`, written as `a`: its own ends, or for a piece of a beam the
// editor split the record's two lines.
nubrel::TTrave LineaDellaTrave(const nubrel::TInputMovra& m, int piano, int num, const nubrel::TAstaMovra& a);
nubrel::TCarDist getCaricoDaPianta_Utente(const nubrel::TInputMovra& m, int piano, int num, int azione);



} // namespace femprep
