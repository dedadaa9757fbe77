#pragma once
// Openings of a wall's elevation merged into single rectangles: the pieces
// an opening of the model arrives in (overlapping pieces, pieces touching
// side by side, pieces continuing from one storey into the next) become one
// opening, first within each storey, then for the whole wall with every
// storey's openings placed at their heights. Positions and sizes in cm,
// compared within 10 cm.
#include <vector>

namespace checks {

// One rectangular opening: bottom-left corner (x along the wall, y
// upwards), width and height.
struct TDatiGeomForo {
    double X = 0, Y = 0;
    double L_B = 0, L_H = 0;
    bool BPil = false;
};

// The openings of a storey or of a wall, and whether one is joined to the
// left or the right end.
struct TDatiForo {
    std::vector<TDatiGeomForo> GeomForo;
    bool Bol_ForoConctat_BDSx = false, Bol_ForoConctat_Bd_DX = false;
};

// Same column (x and width within 10 cm) and overlapping in height.
bool ForiSovrapposti(const TDatiGeomForo& a, const TDatiGeomForo& b);
// Same column, one starting within 10 cm of the other's top.
bool ForiAdiacentiVerticali(const TDatiGeomForo& a, const TDatiGeomForo& b);
// Same row (y and height within 10 cm), one starting within 10 cm of the
// other's right side.
bool ForiAdiacentiOrizzontali(const TDatiGeomForo& a, const TDatiGeomForo& b);
// The rectangle covering both.
TDatiGeomForo UnioneForo(const TDatiGeomForo& a, const TDatiGeomForo& b);

// One pass over overlapping pieces.
TDatiForo UnisciForiSovrapposti(const TDatiForo& in);
// Side-by-side pieces merged pass after pass until none is left.
TDatiForo UnisciForiAdiacentiOrizzontali(const TDatiForo& in);
// Pieces one above the other merged, one pair a pass, until none is left.
TDatiForo UnisciForiAdiacentiVerticali(const TDatiForo& in);
// The merged openings of one storey: overlaps, then side-by-side pieces.
TDatiForo GeometriaForoConcatenato(const TDatiForo& in);
// The wall's openings: every storey's merged openings raised by the
// heights of the storeys below, then pieces one above the other merged;
// both joined-end flags false.
TDatiForo UnisciForiParete(const std::vector<double>& altezze, const std::vector<TDatiForo>& piani);

} // namespace checks
