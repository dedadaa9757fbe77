#pragma once
// The internal forces along the piles for the annex's attachment: for every
// cap on piles the plinth check recorded, its pile's N, Mxz, Myz, Tx and Ty
// section by section down the pile, which the attachment tabulates and
// draws (straight between the sections, or as a smooth curve through them).
//
// Each value is the envelope of the ultimate combinations (set A1) the
// check kept at that section: of its largest and least value the one of
// greater size, with its sign, so that a diagram shows the governing force
// whichever its sign.
#include <array>
#include <string>
#include <vector>

namespace nubrel {
class TInputMovra;
}

namespace sitas {

// One section of the pile: its depth below the pile's head (cm) and N, Mxz,
// Myz, Tx, Ty (daN, daNm).
struct TSezionePaloSITAS {
    double Z = 0;
    std::array<double, 5> V{};
};
struct TDiagrammaPaloSITAS {
    int Record = 0; // the plinth record, from 1
    int Filo = 0;   // the fixed line of a cap under a node, 0 otherwise
    std::string Descrizione;
    std::vector<TSezionePaloSITAS> Sezioni;
};
// The five quantities' column headings and units.
inline constexpr std::array<const char*, 5> GrandezzePaloSITAS = {"N [daN]", "Mxz [daNm]", "Myz [daNm]", "Tx [daN]",
                                                                   "Ty [daN]"};
inline constexpr std::array<const char*, 5> UnitaPaloSITAS = {"daN", "daNm", "daNm", "daN", "daN"};

// The checked caps on piles (kinds 1 to 10 and 13) of the working file's
// ".Plinti", in record order; injected resin piles and records whose
// ultimate block was never checked give none. No file: none.
std::vector<TDiagrammaPaloSITAS> DiagrammiPaliSITAS(const nubrel::TInputMovra& modello);

// A smooth curve through `punti` in their order (x the value, y the depth):
// a Catmull-Rom segment between each two, its outer control points the
// neighbours or, at the ends, the reflection of the next point; `passi` + 1
// points a segment (segments repeat their shared end). Fewer than two
// points: none.
struct TPuntoPaloSITAS {
    double X = 0, Y = 0;
};
TPuntoPaloSITAS PuntoCatmullRom(TPuntoPaloSITAS p0, TPuntoPaloSITAS p1, TPuntoPaloSITAS p2, TPuntoPaloSITAS p3,
                                double t);
std::vector<TPuntoPaloSITAS> CurvaSplinePalo(const std::vector<TPuntoPaloSITAS>& punti, int passi = 200);

} // namespace sitas
