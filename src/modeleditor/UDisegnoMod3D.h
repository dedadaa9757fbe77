#pragma once
// What the 3D editor draws of the model, for the visible pass and for the
// pick pass: nodes, members, walls, rafts, slabs and load elements, master
// and real-floor nodes, and, in the visible pass, labels and the symbols of
// the active kind (restraints, nodal forces, member loads). Every object
// carries its pick code; the pick pass holds only the kinds the command
// accepts and is rendered as a buffer of codes. Also the read-outs of the
// element under the cursor: its description, the load HUD lines, the
// model's extents.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modeleditor/UStatoMod3D.h"
#include "platform/corlin/Panel3d.h"

namespace nubrel {
class TInputMovra;
struct TAstaMovra;
}

namespace modeleditor {

// Colours of the drawing (ARGB).
inline constexpr uint32_t ColoreEtichetteNodi = 0xFF808080, ColoreMaster = 0xFFFF0000, ColorePianiReali = 0xFF008000,
                          ColorePuntoControllo = 0xFFFF8000;

// Whether the elements of a kind are drawn in this pass.
bool tipoDisegnabile(const TStatoMod3D& s, TTipoElemMod3d tipo, bool passoSelezione);

// `Panel3D1Paint`: the scene of the model for the visible pass or the pick
// pass. It writes `filoTrovatoVis3D` and the hovered master.
corlin::TScenaPanel3D Panel3D1Paint(const nubrel::TInputMovra& m, TStatoMod3D& s, bool passoSelezione);

// The panel's storey and frame filters on a scene of Panel3D1Paint:
// `pianoSolo` (-1 none) keeps the items of that storey; `telaioSolo` (0
// none) keeps its members and the nodes on its fixed lines, and whatever
// belongs to no element. A symbol or a label goes with the element it is
// drawn for, so that no restraint, load or number of a storey or a frame
// not shown is left floating.
void FiltraPianoTelaio(const nubrel::TInputMovra& m, corlin::TScenaPanel3D& s, int pianoSolo, int telaioSolo);

// The box of the model the panel frames (`Panel3D1Ingombro`): nodes,
// member ends with their beams' section depth, wall ends on their floor and
// the floor below.
void Panel3D1Ingombro(const nubrel::TInputMovra& m, const TStatoMod3D& s, corlin::TPunto3& minimo, corlin::TPunto3& massimo);
void aggiornaIngombro(const corlin::TPunto3& p, corlin::TPunto3& minimo, corlin::TPunto3& massimo);
void aggiornaIngombroSezione(const corlin::TPunto3& p, double a, double b, corlin::TPunto3& minimo, corlin::TPunto3& massimo);

// The local axes x, y, z of member `a` with ends A (its first) and B, as
// the solver takes them and its local loads act: x along the member from
// A to B (down a column, from its higher end), y = Z x x (global y for a
// vertical member), z = x x y, then turned about x by the member's
// rotation, its section type's angle and, for a column, 90 degrees. None
// for a member of no length.
std::optional<std::array<corlin::TPunto3, 3>> AssiLocaliAsta(const nubrel::TInputMovra& m, const nubrel::TAstaMovra& a,
                                                             corlin::TPunto3 A, corlin::TPunto3 B);

// Description of an element for status panel 1 ("Nodo 3 (X:0.0, ...)").
std::string DescrizioneElemento(const nubrel::TInputMovra& m, TTipoElemMod3d tipo, int id);
// `elementoSottoCursore`: the element (tipo, id) is the one under the
// cursor and its kind is accepted; then its description goes to panel 1.
bool elementoSottoCursore(const nubrel::TInputMovra& m, TStatoMod3D& s, TTipoElemMod3d tipo, int id);

// The load HUD of the element under the cursor while a load kind is active:
// the rectangle (pixels from the mouse point + 15) and the lines of text.
struct THudMod3D {
    bool Visibile = false;
    int Larghezza = 0, Altezza = 0;
    std::vector<std::string> Righe;
};
THudMod3D Panel3D1PaintHUD(const nubrel::TInputMovra& m, const TStatoMod3D& s);
std::string rigaHudDueValori(const std::string& testo, double v1, double v2);
std::string rigaHudUnValore(const std::string& testo, double v);

} // namespace modeleditor
