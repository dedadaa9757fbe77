#pragma once
// The cross-section of a floor type three floor modules wide (one module =
// one block and one joist): its sizes by floor kind, the outlines of the
// concrete and of a new topping, and the elements that the detail drawing
// draws and cuts out of them (block outlines, cells and holes, block feet,
// the voids and the bonded strips of a strengthening); the thickness values
// of the strip scheme. Nothing is drawn here; lengths in cm of the
// structure times the drawing scale s.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor/Strutture.h"

namespace drawings::solai {

using vantor::TPointS;
using TContornoSolaio = std::vector<TPointS>;

// Strengthening kinds that the floor drawings draw.
inline constexpr uint8_t ConsolidamentoFrp = 20, ConsolidamentoPiastra = 21, ConsolidamentoSoletta = 22;
bool ConsolidamentoDisegnato(const nubrel::TRinforzoSolaioDati& r);
// Italian name of a drawn strengthening kind ("" for any other).
std::string NomeConsolidamentoSolaio(uint8_t tipo);

// Floor kinds whose section has blocks and joists (and an outline).
bool SolaioConNervature(uint8_t tipo);

// The sizes of a floor type's section (cm, unscaled): block width A, joist
// width B, block-course height Hb, total height Ht, bottom allowance Hf; the
// topping over the blocks Nt, the block wall Jw, the precast base Pt, the
// bonded strip's width Ws, the girder or joist height Pg (kinds 4 and 12) and
// the new topping T (strengthening with a connected topping, else 0).
struct TMisureSezioneSolaio {
    float A = 0, B = 0, Hb = 0, Ht = 0, Hf = 0;
    float Nt = 0, Jw = 0, Pt = 0, Ws = 0, Pg = 0, T = 0;
};
// Name of a strengthening kind, by kind (the drawn kinds named, the others empty).
extern const std::array<const char*, 23> Consolidamento_DescrDati;
TMisureSezioneSolaio MisureSezioneSolaio(const nubrel::TTipoSolaio& t, const nubrel::TRinforzoSolaioDati& r);

// The sizes and the two outlines, centred on the origin (the common box of
// both, with the bottom allowance Hf·s under it): the module outline
// 3 (a + b) wide and Ht·s high, the topping outline over it (T·s high; empty
// without a connected topping). Both empty for the kinds without ribs. Mg
// (section margin) = 60 s.
struct TSezioneTipoSolaio {
    TMisureSezioneSolaio Misure;
    float Mg = 0;
    TContornoSolaio Modulo, Getto;
};
// The two outlines of the sizes `m` at scale s, centred.
void CostruisciContorniSezioneSolaio(const TMisureSezioneSolaio& m, float scala, TContornoSolaio& modulo,
                                     TContornoSolaio& getto);
TSezioneTipoSolaio CalcolaSezioneTipoSolaio(const nubrel::TTipoSolaio& t, const nubrel::TRinforzoSolaioDati& r,
                                            float scala);

// Bounding box of two point lists (either may be empty): started at 32000 /
// -32000; MinY lowered by `margine` afterwards.
void IngombroContorniSolaio(const TContornoSolaio& a, const TContornoSolaio& b, float margine, float& minX,
                            float& minY, float& maxX, float& maxY);

// One element of the section: its polygon, whether it is cut out of the
// concrete and of the topping (a void), whether it is drawn (a closed
// polyline on `Liv`, hatch `IndHach`).
struct TSezPign_Elemento {
    std::vector<TPointS> Vert;
    bool Esterno = false;
    bool Visibile = false;
    int IndHach = 0;
    std::string Liv;
};
using TSezPign = std::vector<TSezPign_Elemento>;
// The elements of the first module, its joist axis at x0 and its bottom at
// y0 (the block spans x0 + b/2 .. x0 + b/2 + a, the next joist axis is
// x0 + a + b). Elements without a layer of their own take `livSezione`; the
// bonded strips take `livConsolidamento`.
TSezPign CalcolaElementiSezioneSolaio(const nubrel::TTipoSolaio& t,
                                                                 const nubrel::TRinforzoSolaioDati& r,
                                                                 const std::string& livSezione, float x0, float y0,
                                                                 float scala, const std::string& livConsolidamento);

// The four thickness values of a strip scheme (cm): block-course height Hp,
// bottom allowance Hala under it, floor thickness Hs, bar cover Cop (the one
// of the strip's first check entry).
struct TDimensioniTravettoSolaio {
    float Hp = 0, Hala = 0, Hs = 0, Cop = 0;
};
TDimensioniTravettoSolaio DimensioniTravettoSolaio(const nubrel::TTipoSolaio& t, float copriferro);

} // namespace drawings::solai
