#pragma once
// The picking view of the SI-ERC members, without the window: the 3D
// scene that shows which members can be picked and the kind each already
// has, the pick codes the panel reports back, the kinds a pick offers and
// the kind given to a whole column line. The window draws the scene on the
// shared 3D panel and turns a pick into its popup; tests drive these
// directly.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "modules/sierc/USceltaSierc.h"
#include "platform/corlin/Panel3d.h"

namespace sierc {

// Pick codes: beams 0…99 999 their check-element number, columns from
// 100 000, walls from 200 000, column lines from 800 000 (the node's number
// within its storey, shared by the nodes above one another).
inline constexpr int32_t CodiceBasePilastri = 100000, CodiceBasePareti = 200000, CodiceBaseColonna = 800000;
struct TElementoVistaSierc {
    TVisVerSelElem Famiglia = TVisVerSelElem::SelElem_Travi;
    int Numero = 0;
};
int32_t CodiceVistaSierc(TVisVerSelElem famiglia, int numero);
// Any code outside the four ranges reads as beam 0, which opens nothing.
TElementoVistaSierc DecodificaCodiceVistaSierc(int32_t codice);

// The colour (ARGB) of a member from its picking entry: dark grey 48 when
// it cannot be picked, its kind's colour otherwise (grey 128 for none).
uint32_t ColoreVoceVistaSierc(const TDatiElem_VisRisVer& voce);

struct TOpzioniVistaSierc {
    // Only what can be picked, members drawn shortened by a tenth at each
    // end; otherwise the unpickable ones translucent.
    bool SoloSelezionabili = true;
    int32_t Corrente = 0;          // the code under the mouse, highlighted
    // Members as solids of their section ("Visione solida"), a column
    // upright over its lower end, a beam hanging below its nodes; a member
    // without a section outline stays a line. Walls are faces in both
    // views, with their openings left open in the solid one.
    bool Solida = false;
    // The storey and frame filter: only what stands on storey `Piano` (-1
    // every storey) and on frame `Telaio` (from 1 the model's frames, 0
    // every frame): an element is on a frame when the fixed lines it stands
    // on all belong to it; a node on its line; the slabs are on no frame.
    int Piano = -1;
    int Telaio = 0;
    // Only the nodes, white; nothing is picked in this view (a node's own
    // number would read as a beam's code).
    bool SoloNodi = false;
};
// Outside the picking mode the slabs stand as grey context, translucent,
// never picked: the plates and rafts, and the floor panels whose floor type
// the checks can calculate.
inline constexpr uint32_t ColoreContestoVistaSierc = 0xB3303030u;
// The scene: nodes, members and walls of the model as the picks stand; its
// box is the whole model's whatever the filter shows, so that choosing a
// storey or a frame does not move the view.
corlin::TScenaPanel3D ScenaVistaSceltaSierc(const nubrel::TInputMovra& modello, const TSceltaSierc& scelta,
                                            const TOpzioniVistaSierc& o);

// One item of the popup a pick opens: the submenus' captions, then the
// kind (its caption and description from the kind table).
struct TVoceMenuVistaSierc {
    std::vector<std::string> Percorso;
    uint8_t Tipo = 0;
};
// Kind 0 first; beams under "Copertura"/"Piano", "Interno"/"Esterno";
// columns and column lines kinds 1 to 4; walls kind 13.
std::vector<TVoceMenuVistaSierc> VociMenuVistaSierc(TVisVerSelElem famiglia);

// A kind to a column line: first every column holding that kind loses it
// (none for kind 0), so that each column kind marks one line only; then
// every shown, checked, non-zero-height column with the node number at an
// end takes it where it can be picked. Gives the columns that took it.
int AssegnaColonnaVistaSierc(TSceltaSierc& scelta, const nubrel::TInputMovra& modello, int nodo, uint8_t tipo);

// The box under the mouse: "Trave 12", then the kind's abbreviation when
// the element can be picked (empty otherwise); nothing for a code of no
// element.
std::array<std::string, 2> TestoVistaSierc(const TSceltaSierc& scelta, int32_t codice);

} // namespace sierc
