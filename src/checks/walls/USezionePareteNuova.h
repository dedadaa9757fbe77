#pragma once
// The plan section of a newer concrete wall as its storey design laid the
// bars: the vertical bars at the rows of the design (the end bands' bars
// from the end bar inwards, the web's bars evenly between them; a uniform
// pier from end to end), the horizontal bars on both faces, the ties of the
// confined end zones, the openings and the highlighted piece (a pier or a
// lintel). The design keeps only diameters and the spacings it reached:
// the rows are rebuilt from them and accepted only when they give back the
// row count the check wrote; otherwise no bar is drawn and the reason is
// given. A pier of a wall with openings: its uniform rows as its section
// check laid them (the first at cover + half a bar from each end of the
// pier), its horizontal bars, its confined end zones and their ties. A
// lintel: its longitudinal bars across the thickness and its stirrups
// along the opening. Columns at the wall's ends are drawn beyond it.
#include <string>
#include <utility>
#include <vector>

#include "checks/sections/UFerriParete.h"

namespace checkdata {
struct TParete;
}

namespace checks {
struct TGeometriaBloccoCassero;
}

namespace checks {

struct TFerriSezionePareteNuova {
    bool Decodificata = false;
    std::string Avviso;            // why the bars are not drawn
    std::string Nota;              // what a drawn piece leaves out ("" none)
    bool Maschio = false;          // a pier of a wall with openings
    bool Trave = false;            // a lintel of a wall with openings
    double Inizio = 0, Fine = 0;   // the piece along the wall (cm)
    bool Bande = false;            // end bands (confined zones) and web; false: uniform
    int Fi = 0;                    // vertical bars, mm
    double lc = 0;                 // end-band length (banded)
    int BarreBordo = 0, BarreCentro = 0; // rows per end band, rows of the web
    double PassoBordo = 0, PassoCentro = 0;
    std::vector<double> Posizioni; // every row of two bars, from the piece's start (cm)
    // A pier with confined ends and a web of another diameter: each row's
    // diameter (empty: every row `Fi`), the web's.
    std::vector<int> Diametri;
    int FiCentro = 0;
    double Faccia = 0;             // axis of the vertical bars from each face (cm)
    int FiOrizz = 0;               // horizontal bars, mm
    double PassoOrizz = 0;
    int FiStaffe = 0;              // ties of the confined end zones, a lintel's stirrups (0: none kept)
    double PassoStaffe = 0;
    // A lintel: its longitudinal bars (as many at the top as at the
    // bottom, one over the other in plan) at `YLong` across the thickness,
    // its stirrups at `XStaffe` along the wall (cm).
    int FiLong = 0, NumLong = 0;
    std::vector<double> YLong, XStaffe;
    // A block lintel with its wall's block: `XStaffe` the cores' vertical
    // bars (its links) along the wall, each at `YVerticali` across it, and
    // its cores as a pier's.
    // A pier of a block-formwork wall: its rows at the centres of the
    // blocks' cores (`Posizioni`), each with its bars across the wall at
    // `YVerticali` (one or two, from the wall's face: not at `Faccia`),
    // its course bars at `YOrizzontali` inside the cores, the cores
    // `Nuclei` along the wall (from the piece's start) between `YNuclei`.
    std::vector<double> YVerticali, YOrizzontali;
    std::vector<std::pair<double, double>> Nuclei;
    double YNuclei[2] = {0, 0};
};

// Why a block-formwork wall of one piece shows no bars in plan: checked as
// one pier, its bars stand in the blocks' cores, which the record does not
// place; the wall's sheet draws them.
inline constexpr const char* TestoSezioneParetePerBlocchi =
    "Parete in blocchi cassero verificata come un maschio: barre nei nuclei dei blocchi, disegnate nella tavola "
    "della parete e non in questa sezione";

// The bars of piece `pezzo` (0-based, as the wall's result pieces) of the
// newer concrete wall `p`, rebuilt from its ultimate-state design record.
// `blocco`, for a wall cast in block formwork: a lintel's record counts its
// whole section's bars, in its courses; in plan one course shows, one over
// the other, its bars a course (the note says how many courses). A pier's
// (and a wall of one piece's) rows stand at the cores of the block
// pattern over the whole wall, as its check laid them, the block's bars
// at each; a record whose rows are not those cores is not drawn.
TFerriSezionePareteNuova FerriSezionePareteNuova(const checkdata::TParete& p, int pezzo,
                                                 const TGeometriaBloccoCassero* blocco = nullptr);

// The drawing items of piece `pezzo`: the wall outline (x along the wall,
// y across it, cm), the openings, the piece highlighted, then the bars
// when they could be rebuilt; the columns at the wall's ends (concrete or
// shaped columns: from the face the wall is measured from, half their
// width beyond it) hatched. `avviso` receives why bars are missing, or
// what a drawn piece leaves out ("" when nothing).
void PoligoniSezionePareteNuova(const checkdata::TParete& p, int pezzo, TGrafPoligoni& poligoni,
                                std::string& avviso, const TGeometriaBloccoCassero* blocco = nullptr);

} // namespace checks
