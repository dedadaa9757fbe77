#pragma once
// Wind on panels: how a pressure on an infill panel or wall panel reaches
// the elements along its supported sides (solved on a small plate model of
// the panel), and which panels and walls of each storey face the wind and
// which stand in its lee.
#include <vector>

#include "femprep/UPreparaDatiCalcolo_CarichiModello.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
}

namespace femprep {

// The line loads at the two ends of every side of a panel (outline of n
// vertices, side s from vertex s to s + 1, the last back to vertex 0) under
// a uniform pressure. The panel is a very stiff plate; each supported side
// rests on a strip one unit wide of unit elastic soil outside the side, and
// the strip's soil pressure at the side's ends is the side's line load.
// Sides without flag, or of zero length, get nothing. An empty flag vector
// gives an empty result; fewer flags than sides is a range error. Throws
// vantor::Umesh::EMeshError when the outline cannot be meshed and
// vantor::EMovra when the plate model does not solve.
void CarichiLatiPannelloUnitari(const vantor::TVetPoint3DS& contorno, const std::vector<bool>& latiAppoggiati,
                                TVetCaricoLato& risultato, double pressione);

// Plane outline of a panel: the vertices in the axes of the panel's plane
// (x along the first side), the first vertex at the origin.
std::vector<vantor::TPointS> PoligonoPianoPannello(const vantor::TVetPoint3DS& contorno);

// Windward and leeward faces of the building for a wind blowing at
// `angolo` degrees from the x axis: per storey index the numbers of the
// infill loads (row = storey index) and of the walls (row = storey number,
// storey index + 1) met first and last by lines across the building along
// the wind. Each table has numPianiUsati + 1 rows.
void IndividuaPannelliSopraSottovento(const nubrel::TInputMovra& m, std::vector<std::vector<int>>& VetInd_Tamp_SopraV,
                                      std::vector<std::vector<int>>& VetInd_Par_SopraV, std::vector<std::vector<int>>& VetInd_Par_SottoV,
                                      std::vector<std::vector<int>>& VetInd_Tamp_SottoV, double angolo);

using TMatInteger = std::vector<std::vector<int>>;

// The graphic-input window's answer to the model's automatic wind-definition
// event: the four tables of IndividuaPannelliSopraSottovento for wind angle
// `ang`, in the event's order (infills and walls windward, infills and
// walls leeward).
void InputMovra1CalcoloDefinizioniVentoAutomatico(const nubrel::TInputMovra& m, float ang, TMatInteger& VetInd_Tamp_SopraV,
                                                 TMatInteger& VetInd_Par_SopraV, TMatInteger& VetInd_Tamp_SottoV,
                                                 TMatInteger& VetInd_Par_SottoV);
// Subscribes that answer to the model's event; returns the key to revoke it.
int CollegaVentoAutomatico(nubrel::TInputMovra& m);

} // namespace femprep
