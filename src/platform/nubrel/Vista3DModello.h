#pragma once
// The axonometric picture of the whole model (report title page, archive
// previews): members as lines or, in the solid view, as prisms of their
// section outline; walls, slabs, rafts, plinths, balconies and infill panels
// as flat-shaded polygons in painter's order. It draws through a rasteriser
// passed in, so that the caller decides which device renders it.
#include <cstdint>
#include <vector>

#include "platform/vantor/Grafica.h"

namespace nubrel {

class TInputMovra;

struct TOpzioniVista3D {
    bool Solida = true;
    // 0 material, 1 element kind, 2 storey, 3 frame.
    int ColoriPer = 0;
    bool EscludiAste = false, EscludiPareti = false, EscludiPlinti = false, EscludiSolai = false;
    bool EscludiBalconi = false, EscludiPlatee = false, EscludiTamponamenti = false;
    // Blank border kept around the model, pixels.
    int Margine = 10;
};

struct TPunto3D {
    double X = 0, Y = 0, Z = 0;
};

// Isometric view from the south-west, above: screen u to the right, v up
// (pixels before fitting, model cm in); `Vicinanza` grows toward the viewer.
struct TProiezioneAssonometrica {
    static double U(const TPunto3D& p);
    static double V(const TPunto3D& p);
    static double Vicinanza(const TPunto3D& p);
};

// What a drawing put on the picture, by element kind (for the callers that
// report it and for tests).
struct TConteggioVista3D {
    int Aste = 0, Pareti = 0, Plinti = 0, Solai = 0, Balconi = 0, Platee = 0, Tamponamenti = 0;
    int Poligoni = 0, Linee = 0;
    // Fitting: pixel = (Ox + Scala·u, Oy − Scala·v).
    double Scala = 0, Ox = 0, Oy = 0;
};

// Draws the model into a picture of `larghezza` × `altezza` pixels on a white
// ground, fitted with the margin; returns what it drew. An empty model gives
// a blank picture.
TConteggioVista3D DisegnaVista3D(const TInputMovra& m, vantor::IRasterizzatore& r, int larghezza, int altezza,
                                 const TOpzioniVista3D& o);

// Colour of the storey colouring (distinct for the first twelve storeys).
vantor::TColor ColorePiano(int piano);

} // namespace nubrel
