#pragma once
// The plan of one storey as the DORAR.CA deck tables see it: a graph of
// the storey's element lines (beams, walls, the sides of its plates and
// floor slabs), its points, its outer outlines, and the storey's load
// areas (the balconies of its load elements) that the outlines may take in.
//
// A floor slab or plate counts in the plan even where no beam runs along
// its side: a flat slab on columns has a plan area, not none.
#include <array>
#include <utility>
#include <vector>

#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
}

namespace dorarca {

struct TGrafoLivello;

// Pairs of indices into the graph's node list.
using TVetIncidenze = std::vector<std::pair<int, int>>;

// The storey's plan graph by node numbers (a fixed line's number, or a free
// node's): each repeated number once, the edges pointing at its first place.
struct TGrafoPianta {
    std::vector<int> Nodi;
    TVetIncidenze Incidenze;
};
// The horizontal members with both ends on `livello`, the walls standing
// on it or rising from it, then the sides of its plates and of its floor
// slabs (vertex i to i + 1, the last to the first).
TGrafoPianta GrafoPiantaPiano(const nubrel::TInputMovra& modello, int livello);

// The graph's plan points (a node's fixed line's position, or its own for
// a free node) and its edges by point: points not farther apart than 1 cm
// are one point. A node the storey does not hold gives no point and drops
// its edges.
TGrafoLivello PuntiGrafoPiano(const nubrel::TInputMovra& modello, int livello, const TGrafoPianta& grafo);

// One load area of a storey: a balcony side of a load element (kind 3 the
// "Sx" side, 2 the "Dx" one), as four plan points (cm): along the element's
// line, then out by the side's two extents.
struct TDatiCar {
    int nc = 0;    // load element number on its storey
    int piano = 0; // its storey
    int tipo = 0;  // 2 or 3
    std::array<vantor::TPointS, 4> vert{};
};
using TVetCar = std::vector<TDatiCar>;

// The balcony side `tipo` (2 "Dx", 3 "Sx") of load element `nc` of storey
// `piano`, brought onto the line of the element that carries it (from
// `ini` to `fin`): its two sides across the line cut at that line. Appended
// to `carichi` when the side has a balcony; false otherwise.
bool AggiungiCaricoPoligono(const nubrel::TInputMovra& modello, int nc, int piano, int tipo, vantor::TPointS ini,
                            vantor::TPointS fin, TVetCar& carichi);

// The load areas of storey `livello`: for each of its beams and then each
// of its walls (those whose top is the storey), the load element between
// the element's two lines, once whichever elements meet it, its "Sx" side
// before its "Dx" one.
TVetCar RaccogliCarichiPiano(const nubrel::TInputMovra& modello, int livello);

// The outer outlines of the plan (closed, counter-clockwise), each merged
// with each load area in turn where the two make one outline (a balcony
// along the deck's edge joins it; one standing apart leaves it as it is).
std::vector<vantor::TVetPointS> PoligoniEsterniPiano(const TGrafoLivello& punti, const TVetCar& carichi);

// The area (cm²) of the polygons less the holes, rounded to two decimals;
// a polygon the polygon routine cannot clip counts nothing.
double AreaNettaPoligoni(const std::vector<vantor::TVetPointS>& poligoni, const vantor::TVetPointS& buchi);

// An outline as the polygon routines take it: its points, a closing point
// repeating the first dropped.
vantor::TpoligonoS PoligonoContorno(const vantor::TVetPointS& punti);

// The storey's outlines whole: its graph, its points and its outer
// outlines, with its load areas when `conCarichi`.
std::vector<vantor::TVetPointS> ZonePiano(const nubrel::TInputMovra& modello, int livello, bool conCarichi);

} // namespace dorarca
