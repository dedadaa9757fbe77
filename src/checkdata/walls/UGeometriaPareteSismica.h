#pragma once
// The elevation geometry of a seismic wall read from the model: the wall
// panels of a wall check record, one above another on one wall line, become
// levels of constant section with their outline, openings and section-cut
// reference points, and the elevation outlines of what frames the wall
// (beams and slabs at its top and foot, concrete walls above and below,
// end columns and flank walls at its two ends). Lengths in cm.
#include <cstdint>
#include <vector>

#include "checkdata/walls/UDatiPareteSismica.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
}

namespace checkdata {

struct TParete;

// Values sorted ascending, in place.
void OrdinaArrayS(std::vector<float>& v);

// The last member (global order) joining the node (s1, f1) and the node
// (s2, f2), either way round, the nodes compared by their global identity:
// with `soloOrizzontali` only beams and 3D members, else only vertical
// members of some height. Global number, 0 when none.
int AstaTraNodi(const nubrel::TInputMovra& m, int f1, int s1, int f2, int s2, bool soloOrizzontali);
// The plate panels (rafts and plates) with a vertex on f1 and one on f2,
// each within 1 cm of the level of the node of its line at the storey:
// their global numbers.
void MaglieSuLinea(const nubrel::TInputMovra& m, int f1, int f2, std::vector<int32_t>& lista, int piano);
// The last wall of the storey of some height between the fixed lines f1
// and f2 (either order): its global number, 0 when none.
int MuroTraFili(const nubrel::TInputMovra& m, int f1, int f2, int piano);

// The crossings of the column on the fixed line at the storey with the
// wall's line through (x1, y1)-(x2, y2) (extended by 10 m each way); `cls`
// tells a concrete column. Nothing without a column.
void PuntiPilastroSuLineaParete(const nubrel::TInputMovra& m, int filo, int piano, float x1, float y1, float x2,
                                float y2, vantor::TVetPointS& punti, bool& cls);
// The crossings with the wall's line of the plan footprints of the concrete
// walls of the storey that start or end on the fixed line, leaving out the
// pieces of the wall itself (`pezzi`: global wall numbers).
void PuntiMuriSuLineaParete(const nubrel::TInputMovra& m, int piano, int filo, float x1, float y1, float x2,
                            float y2, const std::vector<int32_t>& pezzi, vantor::TVetPointS& punti);

// Builds `d` from scratch for the wall check record `p` (its pieces
// `Elem`, length `Luce`, `Sismica`). A record without pieces, a piece that
// is no wall of the model or an outline over 1001 points stops the call
// with a range error ("Indice fuori dai limiti").
void GeneraGeometriaPareteSismica(const nubrel::TInputMovra& m, const TParete& p, TDatiPareteSismica& d);

} // namespace checkdata
