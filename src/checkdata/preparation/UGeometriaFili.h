#pragma once
// What stands at a fixed line or a free node of a storey: the section type
// of the column there, its width or the beams' reach along a direction, the
// angle between two segments and the end data of a wall.
#include <cstdint>

#include "checkdata/records/UStruttureDatiVerifiche.h"

namespace vantor2 {
struct TSezione;
}

namespace checkdata {

// The outline rings of section type `s` standing on the fixed line at the
// storey: centred on the line, turned by the line's, the column's and the
// section's own angles.
vantor::TMatPointS ContornoPilastro(const nubrel::TInputMovra& m, const vantor2::TSezione& s, int filo, int piano);

// Section type of the column at the location (fixed line or free node);
// `numero` becomes the fixed line of the vertical member a node names.
int TipologiaPilastroSuFilo(const nubrel::TInputMovra& m, int& numero, int piano);
int TipologiaPilastroSopraFilo(const nubrel::TInputMovra& m, int& numero, int piano);

// Crossing of the lines of segment A (ax1, ay1)-(ax2, ay2) and segment B.
// Result: 0 to 3 when the lines cross at (X, Y), plus 1 when the crossing
// lies within A and plus 2 when it lies within B (3: within both, ends
// included to 0.0005); 4 parallel lines, 5 lines that lie on one another, or
// a segment of zero length (4). X and Y are set only for codes 0 to 3.
int InterSeg(float ax1, float ay1, float ax2, float ay2, float bx1, float by1, float bx2, float by2, float& X,
             float& Y);

// Angle (degrees, 0..180) between two segments at their crossing, 360 when
// the lines do not meet.
float AngoloTraSegmenti(float ax1, float ay1, float ax2, float ay2, float bx1, float by1, float bx2, float by2);

// End data of a wall: natures, half widths, and the sign of each end (+1 at
// a column or an orthogonal wall, -1 otherwise; +1 for walls not of concrete).
struct TEstremiParete {
    uint8_t NatIn = 0, NatFi = 0;
    float MezzaIn = 0, MezzaFi = 0;
    int SegnoIn = 0, SegnoFi = 0;
    int Altro1 = 0, Altro2 = 0;
};
TEstremiParete LeggiEstremiParete(const TParete& p, bool scambia);

// Width of the column at the location along the direction (x1, y1)-(x2, y2),
// the largest chord within a band of width `banda`; `natura` 0 none, 1
// concrete column, 2 column of shape 'M'. The section stands centred on its
// fixed line, turned by the fixed line's and its own angle.
float LarghezzaPilastroSuDirezione(const nubrel::TInputMovra& m, int numero, int piano, float banda, float x1,
                                   float y1, float x2, float y2, uint8_t& natura);
float LarghezzaPilastroSuDirezioneNodo(const nubrel::TInputMovra& m, int numero, int piano, float banda, float x1,
                                       float y1, float x2, float y2, uint8_t& natura);
// Reach from (x1, y1) of the faces of the concrete beams framing into the
// fixed line, crossing the direction at 30 degrees or more.
float LarghezzaTraviSuDirezione(const nubrel::TInputMovra& m, int filo, int piano, float x1, float y1, float x2,
                                float y2, uint8_t& natura);

} // namespace checkdata
