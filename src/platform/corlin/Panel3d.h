#pragma once
// The items an owner of the 3D panel adds to its scene on every redraw:
// lines, spheres, faces and solid members, each with the pick code the
// panel reports back on a pick or a hover (0 for what cannot be picked), a
// storey and a frame tag for the panel's storey and frame filters, a colour
// and a highlight flag. From them the panel makes the picture (the result
// plot's segments and faces) and the pick buffer. Units: cm. Each item
// also carries the kind of element and the material it stands for, which
// the panel's owners read back to colour or filter what was drawn.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/corlin/Plot3d_scena.h"

namespace corlin {

enum class TFormaOggettoPanel3D : uint8_t { Linea, Sfera, Faccia };

// The kind of element an item belongs to.
enum class TElemTipo : uint8_t { Nessuno, Nodo, Trave, Pilastro, Controvento, Parete, Platea, Solaio, Plinto, Simbolo };
inline constexpr int NumElemTipo = static_cast<int>(TElemTipo::Simbolo) + 1;
// Its material.
enum class TMaterial : uint8_t { Nessuno, Calcestruzzo, Acciaio, Legno, Muratura, Altro };
inline constexpr int NumMaterial = static_cast<int>(TMaterial::Altro) + 1;

struct TOggettoPanel3D {
    TFormaOggettoPanel3D Forma = TFormaOggettoPanel3D::Linea;
    int32_t Codice = 0;             // pick code, 0 for symbols that cannot be picked
    std::vector<TPunto3> P;         // 2 for a line, 1 for a sphere, 3+ for a face
    uint32_t Colore = 0xFF000000;   // ARGB
    float Spessore = 1;             // line width (pixels) or sphere radius (cm)
    bool Evidenziato = false;
    int32_t Piano = 0, Telaio = 0;
    TElemTipo Tipo = TElemTipo::Nessuno;
    TMaterial Materiale = TMaterial::Nessuno;
    // For a symbol that cannot be picked (Codice 0: a restraint, a load, a
    // local axis), the pick code of the element it is drawn for, so that
    // the storey and frame filters treat it as that element; 0 for none.
    int32_t Riferimento = 0;
    // A face drawn see-through, after every other face (ScenaPlot) and
    // under them in the pick buffer: DisegnaPlatea sets it for slabs and
    // rafts, the property tables (ApplicaTabelleProprieta) for their kinds.
    bool Trasparente = false;
};

struct TScenaPanel3D {
    std::vector<TOggettoPanel3D> Oggetti;
    std::vector<TTestoPlot> Testi;
    TPunto3 Minimo{}, Massimo{};
};

// The panel's property tables: how the items of each element kind (Tipi,
// one entry per TElemTipo) and of each material (Materiali, one per
// TMaterial) are drawn: shown or not, their faces see-through or not. An
// item is shown when both its entries are, see-through when either is;
// an item of no material (TMaterial::Nessuno) by its kind's entry alone.
struct TVoceProprietaPanel3D {
    std::string Nome;
    bool Visibile = true;
    bool Trasparente = false;
};
struct TTabelleProprietaPanel3D {
    std::vector<TVoceProprietaPanel3D> Tipi, Materiali;
};
// The owner's default of entry `voce` (the enumerator's value) of table
// `tabella` (0 the kinds, 1 the materials), its values handed in set to
// the panel's own: shown, and see-through for slabs and rafts.
using TXPropDefaultPanel3D = std::function<void(int tabella, int voce, bool& visibile, bool& trasparente)>;
// The tables with their Italian names ("Nodi", "Travi", ..., "Calcestruzzo",
// ...), each entry's default from `xprop` (none: the panel's own).
TTabelleProprietaPanel3D GeneraTabelleProprieta(const TXPropDefaultPanel3D& xprop = {});
// The tables applied to a scene: the items of an entry not shown are
// removed, with the labels and symbols drawn for their elements (their
// Riferimento); the faces' see-through flag set by their entries.
void ApplicaTabelleProprieta(TScenaPanel3D& s, const TTabelleProprietaPanel3D& t);

void DisegnaLinea(TScenaPanel3D& sc, int32_t codice, TPunto3 a, TPunto3 b, uint32_t colore, float spessore, bool ev,
                  int piano, int telaio);
// A node or a centroid: a sphere of `raggio` cm, drawn as a dot of
// PuntoSfera pixels.
void DisegnaSfera(TScenaPanel3D& sc, int32_t codice, TPunto3 c, uint32_t colore, float raggio, bool ev, int piano,
                  int telaio);
// A ring of `lati` lines (at least 3) of radius `raggio` about `centro`
// in its level plane (a centre's mark on a floor), the first corner on
// global x, turning counter-clockwise in plan; nothing for no radius.
void DisegnaAnello(TScenaPanel3D& sc, int32_t codice, TPunto3 centro, double raggio, int lati, uint32_t colore,
                   float spessore, bool ev, int piano, int telaio);
// The width in pixels of the dot a sphere of `raggio` cm draws as: larger
// when highlighted or scaled up, never past a few tens of pixels.
float PuntoSfera(float raggio, bool evidenziata);
// A flat face seen from both sides (a wall, a slab panel, a raft); fewer
// than three corners draw nothing.
void DisegnaFacciaDoppia(TScenaPanel3D& sc, int32_t codice, std::vector<TPunto3> p, uint32_t colore, bool ev, int piano,
                         int telaio);
// A solid member: the box of a b × h section (local y × local z) from A to
// B, turned by `rotazione` degrees about its axis. Local z lies in the
// vertical plane through the axis (global y for a vertical member), local
// y = z × x. Four side faces and the two end faces; nothing for a member
// of no length or a section of no size.
void DisegnaAsta(TScenaPanel3D& sc, int32_t codice, const TPunto3& A, const TPunto3& B, double b, double h,
                 double rotazione, uint32_t colore, bool ev, int piano, int telaio);
// A solid member of any section: the outline `anello` (corners in the
// section's local y, z about the axis, cm, in order round it) swept from A
// to B, on the same local axes: one side face per edge and the two end
// faces; nothing for fewer than three corners or a member of no length.
void DisegnaAstaEx(TScenaPanel3D& sc, int32_t codice, const TPunto3& A, const TPunto3& B,
                   const std::vector<std::array<double, 2>>& anello, double rotazione, uint32_t colore, bool ev,
                   int piano, int telaio);

// The section axes a solid member from A to B is swept on (DisegnaAsta,
// DisegnaAstaEx): local z in the vertical plane through the axis (global
// y for a vertical member), local y = z × x, both then turned by
// `rotazione` degrees about the axis. False, and nothing set, for a member
// of no length.
bool AssiSezioneAsta(const TPunto3& A, const TPunto3& B, double rotazione, TPunto3& y, TPunto3& z);

// The faces of the box DisegnaCubo draws, in its order: the four sides,
// the top, the bottom; each counter-clockwise seen from outside. None for
// a box of no height or of no size in plan.
std::vector<std::vector<TPunto3>> FacceCubo(const TPunto3& sotto, const TPunto3& sopra, double larghezza,
                                            double profondita, double angolo);

// The faces of a cylinder of radius `raggio` from A to B on `lati` facets
// (at least 3), on the section axes of AssiSezioneAsta unturned, the
// first corner on local y: the `lati` sides in order round it, then the
// end at B and the end at A. None for no length or radius.
std::vector<std::vector<TPunto3>> FacceCilindro(const TPunto3& A, const TPunto3& B, double raggio, int lati);

// The facets round a cylinder the panel draws (DisegnaCilindro).
inline constexpr int LatiCilindro = 16;
// A cylinder of radius `raggio` from A to B (a pile, a round column): the
// solid member of a LatiCilindro-sided outline; nothing for no length or
// radius.
void DisegnaCilindro(TScenaPanel3D& sc, int32_t codice, const TPunto3& A, const TPunto3& B, double raggio,
                     uint32_t colore, bool ev, int piano, int telaio);
// A box standing between the centres of its bottom and top faces (a
// plinth, a column stump): `larghezza` along global x and `profondita`
// along global y before it is turned by `angolo` degrees about its axis.
void DisegnaCubo(TScenaPanel3D& sc, int32_t codice, const TPunto3& sotto, const TPunto3& sopra, double larghezza,
                 double profondita, double angolo, uint32_t colore, bool ev, int piano, int telaio);

// An opening of a wall or a slab: its corners in order round it, in the
// element's plane.
struct TBuco {
    std::vector<TPunto3> P;
};
// The face of a wall's or a slab's outline with its openings cut out, as
// DisegnaParete and DisegnaPlatea draw it: the outline, then for each
// opening of three corners or more a seam of no width from the outline's
// first corner to the opening's first corner, round the opening the other
// way and back along the seam. An even-odd fill (the picture's and the
// pick buffer's) leaves empty the openings that lie inside the outline
// and apart from each other; stroked, the seams would show.
std::vector<TPunto3> FacciaForata(const std::vector<TPunto3>& contorno, const std::vector<TBuco>& buchi);
// A wall: the flat outline `contorno` (corners in order round it, in one
// plane) with its openings, `spessore` thick across its plane, centred on
// it. Of no thickness: one face seen from both sides. Otherwise the two
// faces at half the thickness either side of the plane and one side face
// per edge of the outline and of each opening (its reveals). An opening
// is cut out of its face by running the face round the outline and, along
// a seam of no width, round the opening the other way: an even-odd fill,
// as the picture and the pick buffer use, leaves it empty. An outline of
// fewer than three corners draws nothing, an opening of fewer is left out.
void DisegnaParete(TScenaPanel3D& sc, int32_t codice, double spessore, std::vector<TPunto3> contorno,
                   const std::vector<TBuco>& buchi, uint32_t colore, bool ev, int piano, int telaio,
                   TElemTipo tipo = TElemTipo::Parete, TMaterial materiale = TMaterial::Nessuno);
// A raft or a slab: the outline is its underside, the thickness goes up
// (global Z), so that its top and its vertical edges read as built; the
// openings and a thickness of nothing as for a wall.
void DisegnaPlatea(TScenaPanel3D& sc, int32_t codice, double spessore, std::vector<TPunto3> contorno,
                   const std::vector<TBuco>& buchi, uint32_t colore, bool ev, int piano,
                   TElemTipo tipo = TElemTipo::Platea, TMaterial materiale = TMaterial::Nessuno);

// The faces of a raft or a slab of no openings as a closed solid, in the
// order DisegnaPlatea draws them: the underside (the outline, each corner
// at its own level), the top `spessore` above it, then one side per edge
// of the outline; every face counter-clockwise seen from outside whichever
// way the outline runs in plan, so that a face turned from the viewer can
// be left out. None for fewer than three corners or no thickness.
std::vector<std::vector<TPunto3>> FaccePlatea(double spessore, const std::vector<TPunto3>& contorno);

// The faces of an outline (corners in the section's plane, in order round
// it) swept from a to b on the section axes s (first coordinate) and t
// (second): one side face per edge, then the end at b and the end at a,
// every face's corners running counter-clockwise seen from outside
// whichever way the outline runs (for s, t, b − a right-handed), so that
// a face turned from the viewer can be left out. Fewer than three
// corners: nothing.
std::vector<std::vector<TPunto3>> FacceAstaEx(const std::vector<std::array<double, 2>>& anello, const TPunto3& a,
                                              const TPunto3& b, const TPunto3& s, const TPunto3& t);

// The picture of the items in the shape the result plot draws: faces
// filled, a little transparent, with their outline; spheres as dots. The
// see-through faces (Trasparente: slabs and rafts unless the property
// tables say otherwise) at alpha AlfaSolaio and drawn after every other
// face, so that the columns and beams they would cover show under them.
inline constexpr uint32_t AlfaFacce = 0xC0, AlfaSolaio = 0x50;
TScenaPlot ScenaPlot(const TScenaPanel3D& s);

// The pick buffer: one code per pixel (row-major, w × h), 0 for nothing.
// Faces from the farthest, then lines 5 pixels wide, then nodes as discs;
// the see-through faces (slabs, rafts) under every other face, so that
// a member seen through a slab is picked where it shows.
std::vector<int32_t> BufferSelezione(const TScenaPanel3D& s, const TCameraPlot& c, int w, int h);

} // namespace corlin
