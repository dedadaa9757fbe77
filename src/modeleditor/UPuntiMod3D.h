#pragma once
// The second set of edits of the 3D frame-model editor without its widgets:
// the values of the member frame (section type of the selected members, the
// geometry of a new cantilever, the split into parts, the bracing options),
// the bracing of a bay, the copy of a member's or node's properties, the
// distance between two nodes, the load of an area from the load rows, and
// the handler of the points the 3D panel collects (members, cantilevers,
// masters, real floors, distance, load from area). Each edit is one undo
// group; a refused edit raises vantor::EMovra with an Italian message and
// leaves the model as it was.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "modeleditor/ModTel3D_DefTipi.h"
#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
}

namespace modeleditor {

class TStatoMod3D;

// ---- member frame values
// The use the member frame is shown for.
enum class TTipoInputFrameAste : uint8_t { TIFA_Aste, TIFA_Controventi, TIFA_Mensola, TIFA_Spezza };
struct TValoriFrameAste {
    TTipoInputFrameAste Tipo = TTipoInputFrameAste::TIFA_Aste;
    int Sezione = 1;                  // section type (from 1)
    // The user chose the type in the frame: new members take it whatever
    // their lie; otherwise each takes the default of its lie.
    bool SezioneScelta = false;
    std::string Titolo;               // caption of the type page
    // Cantilever: root and free end (global identities, coordinates), the
    // free end by its length or by its coordinates.
    int NodoRadice = 0, NodoFine = 0;
    vantor::TPoint3DS Radice{}, Fine{};
    bool PerLunghezza = true;
    float Lunghezza = 100;            // cm
    // Split into equal parts: by their number or by a longest part.
    bool PerNumero = true;
    int NTratti = 5, Passo = 100;     // parts, cm
    // The split on an arch: its point DeltaX along the member from the
    // initial (or final) node and DeltaZ off it along the local z, cm.
    bool Arco = false, ArcoDaIniziale = true;
    int DeltaX = 0, DeltaZ = 0;
    // Bracing.
    bool NoCerniereNodoCentrale = false, NoNodoCentrale = false;
};
// The lie of a member, which decides its default section type: section
// types say nothing of their use, a member's lie says whether it is a beam
// or a column. Vertical as the member input takes it (ends at one plan
// position), horizontal with its ends at one height, inclined otherwise.
enum class TGiacituraAsta : uint8_t { Orizzontale, Verticale, Inclinata };
TGiacituraAsta GiacituraAsta(const vantor::TPoint3DS& a, const vantor::TPoint3DS& b);
TGiacituraAsta GiacituraAsta(const nubrel::TInputMovra& m, int piano, int num);
// The section type last given to a member of each lie in this session (by
// TGiacituraAsta, 0 none).
using TUltimeSezioniAste = std::array<int, 3>;
// The section type of a new member of lie `g`, as an engineer expects it:
// the type last given to a member of that lie in this session, else the
// type most used by the model's members of that lie, else a type whose
// name says its use ("Trave..." for horizontal and inclined members,
// "Pilastro..." or "Colonna..." for vertical ones), else the first type;
// foundation types never (1 when every type is one).
int SezionePredefinitaAsta(const nubrel::TInputMovra& m, TGiacituraAsta g, const TUltimeSezioniAste& ultime = {});
// What the frame shows for the selection (slot 0 holds nothing): for
// members the first selected member's type and the caption "Asta %d(Ni %d-Nf
// %d)"; for a cantilever the selection holds the direction node, the root,
// the free-end node and the new member; with nothing selected the default
// type (of a horizontal member, of an inclined one for bracing) and zero
// identities.
TValoriFrameAste ValoriFrameAste(const nubrel::TInputMovra& m, TTipoInputFrameAste tipo,
                                 const std::vector<TInfoElemMod3d>& sel, const TUltimeSezioniAste& ultime = {});
// "&Applica": a cantilever moves its free end (by length from the root
// along the direction node's line, or to the coordinates) and takes the
// type; members take the type, all in one undo group. Refused for a type
// the model does not hold ("Tipologia inesistente") and with nothing
// selected.
void ApplicaFrameAste(nubrel::TInputMovra& m, const TValoriFrameAste& v, const std::vector<TInfoElemMod3d>& sel);
// "A&rmatura" and the bars command: the members take a bar set to be given
// (`presente`: a member without one gets the mark -1 the rebar input fills,
// one that has its own keeps it) or lose it (the set's link and its bars).
// All in one undo step; refused, nothing changed, for a member whose section
// takes no bars ("L'asta N non ha una sezione armabile"). Returns the
// members changed.
int AssegnaFerriAste(nubrel::TInputMovra& m, const nubrel::TVetPiano_Num& aste, bool presente,
                     bool ultimaOpGruppo = true);
// The number of parts a member of length L (cm) is split into: the typed
// number, or with the longest part the fewest parts not longer than it.
int PartiSpezzamento(double lunghezza, const TValoriFrameAste& v);

// ---- the filter ("Evidenzia elementi")
// What the filter highlights: the members of a section type, the members
// and walls of a material kind (0 concrete, 2 steel, 3 timber, 4 masonry),
// the elements of a storey, or an element kind (TVoceTipoFiltro).
enum class TCriterioFiltro : uint8_t { Tipologia, Materiale, Piano, TipoElemento };
enum class TVoceTipoFiltro : uint8_t { Travi, Pilastri, AsteInclinate, Controventi, Arcarecci, Pareti, Solai };
struct TFiltroMod3D {
    TCriterioFiltro Criterio = TCriterioFiltro::Tipologia;
    int Valore = 1;
};
// The values a criterion offers on the model, each with its Italian name.
std::vector<std::pair<int, std::string>> VociFiltro(const nubrel::TInputMovra& m, TCriterioFiltro c);
// The colours of the filter: the chosen elements in red, the others light grey.
inline constexpr uint32_t ColoreEvidenziato = 0xFFFF0000, ColoreNormale = 0xFFC8C8C8;
// The colour an element's filter display `tipo` puts in place of its own:
// none (its own colours) for 0, the highlight colour for 1, the normal
// colour for 2.
std::vector<uint32_t> coloreFiltro(int tipo);
// How the filter draws element (kind, global id): 1 highlighted, 2 in the
// normal colour (`attivo` false: 0, its own colours).
int getTipoVisualizzazioneFiltro(const nubrel::TInputMovra& m, const TFiltroMod3D& f, bool attivo, TTipoElemMod3d tipo,
                                 int idGlob);

// ---- bracing
// Two diagonals across the bay that members a and b bound (opposite sides
// of it), of section type `sezione`, sub-kind bracing. With a central node
// the diagonals meet at a new node (the second one hinged there in bending
// unless `noCerniere`); without it they cross free. Refused for members
// that share a node ("Le aste devono essere opposte nella maglia") or whose
// diagonals do not meet ("Le due aste non delimitano una maglia piana").
// Returns the members made.
nubrel::TVetPiano_Num IntroduciControventi(nubrel::TInputMovra& m, nubrel::TPianoNum a, nubrel::TPianoNum b,
                                           int sezione, bool noCerniere, bool noNodoCentrale,
                                           bool ultimaOpGruppo = true);

// ---- property copy
struct TCampiCopiaAsta {
    bool Sezione = true, Carichi = true, Svincoli = false, Pretensione = false;
};
struct TCampiCopiaNodo {
    bool Forze = true, Molle = true, Vincoli = true, Masse = true;
};
// Copies the chosen fields of the source to the target (one undo step, or
// part of the caller's group).
void CopiaProprietaAsta(nubrel::TInputMovra& m, nubrel::TPianoNum sorgente, nubrel::TPianoNum destinazione,
                        const TCampiCopiaAsta& campi, bool ultimaOpGruppo = true);
void CopiaProprietaNodo(nubrel::TInputMovra& m, nubrel::TPianoNum sorgente, nubrel::TPianoNum destinazione,
                        const TCampiCopiaNodo& campi, bool ultimaOpGruppo = true);
// The loads of every condition (and a wall's or raft's restraints) of a
// two-dimensional element to another of the same collection (walls,
// rafts, slab meshes, floor panels and balconies and infills); "Selezione
// non valida" otherwise.
void copiaProprietaPiastra(nubrel::TInputMovra& m, const TInfoElemMod3d& sorgente, const TInfoElemMod3d& destinazione,
                           bool ultimaOpGruppo = true);
// Beam kinds (beam, 3D member) and column kinds (column, vertical 3D
// member) form the two groups a window copy keeps apart.
bool StessoGruppoAste(nubrel::TTipoAsta a, nubrel::TTipoAsta b);

// ---- distance
// "Nodi: a - b  [ == Fili Fissi : a - b]\n\n        Distanza: d cm     Distanza XY:
// dxy cm \n\nDeltaX: ... cm     DeltaY: ... cm     DeltaZ: ... cm", one
// decimal, global identities; the fixed-line text when both nodes stand on
// fixed lines.
std::string MessaggioDistanza(const nubrel::TInputMovra& m, const TInfoElemMod3d& a, const TInfoElemMod3d& b);

// ---- load from area
struct TRigaCaricoDaArea {
    int TipoAzione = 1, NumAzUtente = 0; // kind 1, 2 or 9 and the user action
    float Valore = 0;                    // daN/m², downward
    bool ZLocale = false;                // along the area's local z
};
// Each row with a value (not zero at two decimals) goes to CaricoDaArea;
// one undo group for all, none when no row has a value. Returns the rows
// sent.
int CaricoDaAreaRighe(nubrel::TInputMovra& m, const nubrel::TVetPiano_Num& aste,
                      const std::vector<TRigaCaricoDaArea>& righe);

// ---- point input
// The points the panel collected, as pick codes: the editor's handler runs,
// in order, the property-copy source, members, masters, real floors,
// cantilever, distance and load from area, each when its buttons are down.
// A refusal's message and the distance go to `messaggio` (the window shows
// it). True when the model changed.
bool Panel3D1Input(TStatoMod3D& s, const std::vector<int32_t>& codici, std::string& messaggio);

} // namespace modeleditor
