#pragma once
// The parts of a lattice-beam section.
#include "platform/vantor2/Tipologie.h"

namespace vantor2 {

// The parts of a lattice-beam ('Z') section, the one reading of its value
// slots E[1..8] (cm) that the drawing, the section checks and the lattice-beam
// exchange share. Sub-kind 0 is a web E6 wide and E1 high; sub-kinds 1 and 2
// a slab E1 thick over a web E6 wide, the slab wider by E7 (1) or E7 + E8
// (2) shared equally by its two sides, the web E2 + E3 high (1) or as high
// as the taller of E2 + E3 and E4 + E5 (2). No sub-kind has a bottom flange:
// its widths and H3 stay 0. Another sub-kind, or another shape, gives Forma
// -1 and all parts 0.
struct TPartiSezioneZ {
    int Forma = -1;                         // 0 rectangle, 1 and 2 a slab on a web
    double Anima = 0;                       // web width
    double AlaSupSx = 0, AlaSupDx = 0;      // slab overhangs beyond the web, left and right
    double AlaInfSx = 0, AlaInfDx = 0;      // bottom-flange overhangs
    double H1 = 0, H2 = 0, H3 = 0;          // top layer (slab, or the whole web of sub-kind 0), web, bottom flange
    double Altezza() const { return H1 + H2 + H3; }
    double LarghezzaSup() const { return AlaSupSx + Anima + AlaSupDx; }
    bool operator==(const TPartiSezioneZ&) const = default;
};
TPartiSezioneZ PartiSezioneZ(const TSezione& s);

} // namespace vantor2
