#pragma once
// The plan section of a newer concrete wall as its storey design laid the
// bars: the vertical bars at the rows of the design (the end bands' bars
// from the end bar inwards, the web's bars evenly between them; a uniform
// pier from end to end), the horizontal bars on both faces, the ties of the
// confined end zones, the openings and the highlighted piece (a pier or a
// lintel). The design keeps only diameters and the spacings it reached:
// the rows are rebuilt from them and accepted only when they give back the
// row count the check wrote; otherwise no bar is drawn and the reason is
// given.
#include <string>
#include <vector>

#include "checks/UFerriParete.h"

namespace checkdata {
struct TParete;
}

namespace checks {

struct TFerriSezionePareteNuova {
    bool Decodificata = false;
    std::string Avviso;            // why the bars are not drawn
    bool Bande = false;            // end bands and web; false: uniform
    int Fi = 0;                    // vertical bars, mm
    double lc = 0;                 // end-band length (banded)
    int BarreBordo = 0, BarreCentro = 0; // rows per end band, rows of the web
    double PassoBordo = 0, PassoCentro = 0;
    std::vector<double> Posizioni; // every row of two bars, from the piece's start (cm)
    double Faccia = 0;             // axis of the vertical bars from each face (cm)
    int FiOrizz = 0;               // horizontal bars, mm
    double PassoOrizz = 0;
    int FiStaffe = 0;              // ties of the confined end zones (0: none kept)
    double PassoStaffe = 0;
};

// The bars of piece `pezzo` (0-based, as the wall's result pieces) of the
// newer concrete wall `p`, rebuilt from its ultimate-state design record.
TFerriSezionePareteNuova FerriSezionePareteNuova(const checkdata::TParete& p, int pezzo);

// The drawing items of piece `pezzo`: the wall outline (x along the wall,
// y across it, cm), the openings, the piece highlighted, then the bars
// when they could be rebuilt. `avviso` receives why bars are missing
// ("" when drawn).
void PoligoniSezionePareteNuova(const checkdata::TParete& p, int pezzo, TGrafPoligoni& poligoni,
                                std::string& avviso);

} // namespace checks
