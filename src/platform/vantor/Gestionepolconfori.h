#pragma once
// Plane mesher of polygons with openings, fixed points and inner lines.
#include <cstdint>
#include <vector>

#include "platform/vantor/Strutture.h"
#include "platform/vantor/Umesh.h"

namespace vantor::Gestionepolconfori {

// Modo values.
constexpr uint16_t ModoPoligono = 0;
constexpr uint16_t ModoLinea = 65535;

// Polygon mode (Modo 0): a mesh of quadrilaterals only of the outline
// (N vertices of P) less the openings (Fori), with a node at every outline
// vertex, opening vertex and fixed point, and element edges along every inner
// line (the parts of inner lines outside the meshed region are ignored).
// Every side between two given vertices (outline, openings, inner lines) is
// divided into ceil(length / Dimensione) equal parts, so that a side already
// divided at Dimensione keeps exactly its points; when the count of outline
// and opening divisions is odd (no quadrilateral mesh exists then) the
// longest opening side, or without openings the longest outline side, gets
// one more division. Inside, elements aim at Dimensione * Fattore.
// Opzione is the number of smoothing passes beyond the first. A quadrilateral
// with a corner angle in [AngMin, AngMax] degrees (three corners aligned) or
// beyond AngMax (re-entrant) is not accepted.
// Points carry their kinds (Umesh::TTipoPuntoMesh; outline first, then fixed
// point, inner line, opening).
//
// Line mode (Modo 65535): P is a polyline; every stretch between two
// consecutive points is divided into ceil(length / Dimensione) equal parts;
// the result lists the given points (kind 1) and the division points (kind
// 0) in order along the line, with no quadrilaterals.
//
// Fails with Umesh::EMeshError on bad input (fewer than 3 vertices, a size
// not above 0, an outline or opening that crosses itself or has no area, an
// opening outside the outline, a fixed point outside the region) or when no
// valid mesh is found. Safe to call from several threads: meshes are made
// one at a time on one worker thread, so the same input gives the same mesh
// whichever thread asks.
Umesh::TMeshOutput meshPolConFori(int N, const TPointArrayS& P, const TVetPointS& PuntiFissi,
                                  const TVetPoligonoS& LineeInterne, const TVetPoligonoS& Fori,
                                  double Dimensione, int Opzione = 0, uint16_t Modo = ModoPoligono,
                                  double Fattore = 1.0, double AngMin = 179.0, double AngMax = 181.0);

// A rectangle of the plane (sides along x and y, centre X, Y, sides Lx,
// Ly) meshed finer than the rest: its outline and the two lines through its
// centre parallel to its sides become element edges, divided at Dimensione
// (so a node lies at the centre and at the middle of every side), its four
// quarters are meshed as regular grids, and the elements around it grow
// back to the polygon's size over a distance of twice its larger side. The
// parts of a zone outside the region are ignored. A zone must not touch
// the outline, an opening, an inner line or another zone: the divisions of
// those stay as without zones.
struct TZonaRaffinata {
    double X = 0, Y = 0, Lx = 0, Ly = 0, Dimensione = 0;
};

// The same, with Quadrilateri false giving triangles (no division is then
// added for parity; each triangle as four indices, the fourth repeating the
// first), and a bound on the number of elements: a size that would give more
// than MaxElementi elements fails with EMeshError before meshing. Misti with
// Quadrilateri gives quadrilaterals wherever the outline allows and
// triangles only where they are needed (no division added for parity and
// no element split: the sides are divided as with triangles).
Umesh::TMeshOutput meshPolConForiEx(int N, const TPointArrayS& P, const TVetPointS& PuntiFissi,
                                    const TVetPoligonoS& LineeInterne, const TVetPoligonoS& Fori,
                                    double Dimensione, int Opzione, uint16_t Modo, double Fattore,
                                    double AngMin, double AngMax, bool Quadrilateri, double MaxElementi,
                                    bool Misti = false, const std::vector<TZonaRaffinata>& Zone = {});

// The mesher's library is opened at the first mesh, by the name of the gmsh
// the program was built against. This opens the library `libreria` the same
// way, for the tests of a missing or unsuitable one: throws EMeshError with
// the message a mesh would give.
void ApriGeneratoreMesh(const char* libreria);

} // namespace vantor::Gestionepolconfori
