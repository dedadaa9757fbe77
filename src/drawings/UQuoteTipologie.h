#pragma once
// The dimension lines of a section type, as the beam-line sections and the
// column cards write them.
#include <vector>

namespace nubrel {
class TInputMovra;
}

namespace drawings {

// One dimension line: its two ends and the value written (cm).
struct TQuoteSez {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, Valore = 0;
};

// The dimension lines of section type `tipo`, in the frame of its outline
// (`getPoligonoTipologia`: cm, bounding box from the origin), each along an
// edge of the outline and running counterclockwise round it, so that the
// outside lies on the right of (x1, y1) -> (x2, y2). Every shape gives its
// overall width and height; a tee also its web and flange widths and the
// flange thickness, an angle its two legs, an I its web and flange
// thickness, a foundation tee its web width and footing thickness; a
// circle its diameter alone.
std::vector<TQuoteSez> getVerticiQuote(const nubrel::TInputMovra& Modello, int tipo);

} // namespace drawings
