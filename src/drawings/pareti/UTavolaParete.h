#pragma once
// The sheet of one reinforced-concrete wall line (single bar layer on each
// face): the elevation with the bars in place, the plan section with the
// vertical bars, the U bars and the hoops, the bar shapes one per position
// with their marks "Pos n", and the bar table. The bars come from the wall
// bar generator; equal bars (kind, diameter, steel and shape within 1 cm)
// share one position, so the marks and the table count the same positions.
#include <string>
#include <vector>

#include "checks/sections/UFerriPareteGeneratore.h"
#include "drawings/fondazioni/Modexp_dxfreader.h"

namespace checkdata {
struct TParete;
}
namespace nubrel {
class TInputMovra;
}

namespace drawings::pareti {

// One position (one "Pos n"): the bar drawn for it, how many equal bars it
// stands for and their developed length (cm).
struct TGruppoPosizione {
    int Numero = 0;
    checks::TFerro3D Ferro;
    int32_t Quantita = 0;
    double Lunghezza = 0;
};

struct TFerriTavolaParete {
    checks::TArrayFerro3D Ferri;                // every generated bar
    std::vector<TGruppoPosizione> Posizioni;    // numbered from 1
    std::vector<int> PosizioneFerro;            // per bar, its position's number
    std::vector<std::string> Avvisi;            // bars left out
};

// What the generator needs of wall record `p` (named "Parete n"): its
// elevation outline, cover and thickness, the designed grids and, for a
// wall of the newer kind whose design the wall-section layout rebuilds,
// the rows of its vertical bars and the hoops of its confined end zones.
checks::TGeometriaFerriParete GeometriaFerriParete(const checkdata::TParete& p, int numero);

// The starters and laps of wall record `p` as the layered sheets lay
// them: the foundation under the wall (the search of the wall-check
// input), the anchorage and lap of its vertical bars by the wall's
// materials, and the wall standing on it. A record without pieces in the
// model keeps none. Returns why the wall's input could not be built (empty
// when it was): the bars are then laid without starters.
std::string RipreseTavolaParete(const nubrel::TInputMovra& m, const checkdata::TParete& p,
                                checks::TGeometriaFerriParete& g);

// All bars of the wall and their positions.
TFerriTavolaParete FerriTavolaParete(const checks::TGeometriaFerriParete& g);

// The number of the position among `posizioni` whose bar equals `f` (kind,
// diameter, steel, the same vertex count and every vertex within 1 cm once
// each bar is moved to its own origin), 0 when none does. The two faces'
// bars are kinds of their own, so each face has positions of its own.
int CercaPosizioneFerro(const checks::TFerro3D& f, const std::vector<TGruppoPosizione>& posizioni);

// The positions of a bar list: equal bars share one, numbered in the
// list's order.
void AssegnaPosizioni(TFerriTavolaParete& t);

// The sheet at the drawing's origin, written through `d`.
void DisegnaTavolaParete(fondazioni::TDestinazioneDxf& d, const checks::TGeometriaFerriParete& g,
                         const TFerriTavolaParete& t);

} // namespace drawings::pareti
