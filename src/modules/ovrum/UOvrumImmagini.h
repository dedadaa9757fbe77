#pragma once
// The pictures the import from the project puts in the report's work
// folder: the plan of each storey (what stands on it: columns, beams,
// walls, rafts and plinths, without the floor panels and the fixed lines)
// for the levels' pages, the axonometric view of the structure for the
// first axonometric page, and the same view in the title page's frame.
// Drawn by the report's own rasteriser, so that a report made headless has
// the pictures of one made from the window.
#include <filesystem>

#include "platform/vantor/Grafica.h"

namespace nubrel {
class TInputMovra;
}

namespace ovrum {

// The work folder's pictures of the structure: the first axonometric
// page's and the title page's.
inline constexpr const char* FileVista3D = "Strutt3D.bmp";
inline constexpr const char* FileIntestazione = "Intestazione.bmp";

// What a storey's plan shows, element by element (walls of the storey,
// standing below its level, and walls standing on it apart).
struct TConteggioPianta {
    int Pilastri = 0, Travi = 0, Pareti = 0, ParetiSopra = 0, Platee = 0, Plinti = 0;
    bool operator==(const TConteggioPianta&) const = default;
};

// The plan of storey `piano` into a picture of `larghezza` × `altezza`
// pixels on a white ground: every storey at the one scale that fits the
// whole model's plan, north up (y of the model upwards). Columns and
// walls arriving at the storey are filled, those starting from it
// outlined; beams of the storey are lines, rafts and plinths outlines. A model without lines gives a blank picture.
TConteggioPianta DisegnaPiantaPiano(const nubrel::TInputMovra& modello, int piano, vantor::IRasterizzatore& r,
                                    int larghezza, int altezza);
// The plan as a Windows bitmap file.
TConteggioPianta salvaBMP2D(const nubrel::TInputMovra& modello, const std::filesystem::path& file, int piano,
                            int larghezza, int altezza);
// The solid axonometric view of the whole structure, coloured by
// material, as a Windows bitmap file of `dimX` × `dimY` pixels.
void ImmagineStruttMovra3D(const nubrel::TInputMovra& modello, const std::filesystem::path& file, int dimX, int dimY);

} // namespace ovrum
