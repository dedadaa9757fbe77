#pragma once
// The cross-section of a panel's layup as drawing data ("Sezione Trasversale
// Pannello"): a window as wide as the panel's thickness, each layer a band
// hatched by its grain (along the drawing's plane: horizontal lines; across
// it: the boards cut, side by side from the middle with a remainder piece at
// each end, their diagonals alternating; any other direction: cross-hatch),
// the layer faces, the thickness text of each layer, the middle plane, the
// cut edges and the title. Units mm, z up with the upper layer on top.
#include <string>
#include <vector>

#include "modules/xelpa/Xelpa_Tipi.h"

namespace xelpa {

enum class TTratteggioStrato { Orizzontale, DiagonaleAvanti, DiagonaleIndietro, Incrociato };

struct TPezzoSezione {
    double x0 = 0, x1 = 0, z0 = 0, z1 = 0;
    TTratteggioStrato Tratteggio = TTratteggioStrato::Orizzontale;
};
struct TLineaSezione {
    double x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    enum class Tipo { Faccia, MezzeriaTratteggiata, Taglio } Stile = Tipo::Faccia;
};
struct TTestoSezione {
    double x = 0, z = 0, altezza = 0;
    std::string testo;
    bool centrato = false;
};
struct TDisegnoSezionePannello {
    double Spessore = 0;
    std::vector<TPezzoSezione> Pezzi;
    std::vector<TLineaSezione> Linee;
    std::vector<TTestoSezione> Testi;
    std::string AsseOrizzontale; // "X" (plane 1), "Y" (plane 2), "" otherwise
};

// The drawing of `l` in plane 1 (X-Z: boards of width bx) or 2 (Y-Z: by).
TDisegnoSezionePannello DisegnaSezionePannello(const TXelpa_Laminato& l, int piano);

} // namespace xelpa
