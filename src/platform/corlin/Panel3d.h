#pragma once
// The items an owner of the 3D panel adds to its scene on every redraw:
// lines, spheres, faces and solid members, each with the pick code the
// panel reports back on a pick or a hover (0 for what cannot be picked), a
// storey and a frame tag for the panel's storey and frame filters, a colour
// and a highlight flag. From them the panel makes the picture (the result
// plot's segments and faces) and the pick buffer. Units: cm.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/corlin/Plot3d_scena.h"

namespace corlin {

enum class TFormaOggettoPanel3D : uint8_t { Linea, Sfera, Faccia };

struct TOggettoPanel3D {
    TFormaOggettoPanel3D Forma = TFormaOggettoPanel3D::Linea;
    int32_t Codice = 0;             // pick code, 0 for symbols that cannot be picked
    std::vector<TPunto3> P;         // 2 for a line, 1 for a sphere, 3+ for a face
    uint32_t Colore = 0xFF000000;   // ARGB
    float Spessore = 1;             // line width (pixels) or sphere radius (cm)
    bool Evidenziato = false;
    int32_t Piano = 0, Telaio = 0;
};

struct TScenaPanel3D {
    std::vector<TOggettoPanel3D> Oggetti;
    std::vector<TTestoPlot> Testi;
    TPunto3 Minimo{}, Massimo{};
};

void DisegnaLinea(TScenaPanel3D& sc, int32_t codice, TPunto3 a, TPunto3 b, uint32_t colore, float spessore, bool ev,
                  int piano, int telaio);
// A node or a centroid: a sphere of `raggio` cm, drawn as a dot.
void DisegnaSfera(TScenaPanel3D& sc, int32_t codice, TPunto3 c, uint32_t colore, float raggio, bool ev, int piano,
                  int telaio);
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

// The picture of the items in the shape the result plot draws: faces
// filled, a little transparent, with their outline; spheres as dots.
TScenaPlot ScenaPlot(const TScenaPanel3D& s);

// The pick buffer: one code per pixel (row-major, w × h), 0 for nothing.
// Faces from the farthest, then lines 5 pixels wide, then nodes as discs.
std::vector<int32_t> BufferSelezione(const TScenaPanel3D& s, const TCameraPlot& c, int w, int h);

} // namespace corlin
