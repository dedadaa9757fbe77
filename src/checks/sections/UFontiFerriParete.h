#pragma once
// The program's own sources of the bars of a concrete wall, from what the
// wall check keeps in the wall record: the designed vertical and
// horizontal grids (diameter and spacing) and the cover. The grids are laid
// out uniformly from the start of the outline without cover, one bar per
// spacing and one at the start, on both faces. The model has no rebar input
// of its own for walls yet: that source gives none.
#include "checks/sections/UFerriParete.h"

namespace checks {

// Bars of a grid of spacing `passo` over `lunghezza` (both cm): the length
// over the spacing, rounded down, plus the first bar; none for a length or
// a spacing below 1 cm.
int NumeroFerriGriglia(float lunghezza, float passo);

class TFontiFerriParete : public IFontiFerriParete {
public:
    // Older walls: the outline (with and without cover) in the wall's
    // elevation and the grids of the record in 3D.
    void GeneraFerriParete(const nubrel::TInputMovra& modello, const checkdata::TParete& parete,
                           bool generaAncoraggi, TFerriGeneratoreParete& ferri) override;
    // Newer concrete walls: the elevation outline and the horizontal grid of
    // the record, one schedule entry per face with the bar count of the
    // height. The vertical grid is not handed over here: the drawing data
    // place vertical bars in the wall's end plane, where a plan section
    // cannot show them where they stand.
    void GraficizzazioneParete(const nubrel::TInputMovra& modello, const checkdata::TParete& parete,
                               bool distintaEstesa, TGrafFerriParete& dati) override;
    std::optional<int32_t> AcciaioFerriPropri(const nubrel::TInputMovra& modello,
                                              const checkdata::TParete& parete) override;
};

} // namespace checks
