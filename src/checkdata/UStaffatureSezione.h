#pragma once
// Outlines of the stirrups, ties and dimension lines of a reinforced-concrete
// section, and the outline and bars of a column placed on its fixed line.
// Geometry only: the drawings, the viewers and the rebar editors draw these
// point lists as filled polylines.
#include <array>
#include <cstdint>

#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
}
namespace quarnet {
struct TSezioneNew;
}

namespace checkdata {

// Stirrup layout of one section, as the shear blocks of the span and column
// records keep it (2,305 bytes from their `Staffe` offset). Layout: the zone
// count (int32), three 212-byte zone entries of the shear check, `Dia`
// (byte), `NumStafSez` (int32) and the corners of 50 stirrups (four points
// of two singles each, mm), the rest reserved.
struct TStaffature {
    static constexpr std::size_t Dimensione = 2305;
    static constexpr std::size_t OffNumBlocchi = 0, OffSect = 4, DimBlocco = 212, OffDia = 640, OffNumStafSez = 641,
                                 OffStaffeSez = 645;
    static constexpr int MaxStaffe = 50;
    int32_t NumBlocchi = 0;
    std::array<std::array<uint8_t, DimBlocco>, 3> Sect{}; // zone entries of the shear check, kept as they are
    uint8_t Dia = 0;                                      // mm
    int32_t NumStafSez = 0;
    // Corners 1..4 of stirrups 1..50: bottom-left, bottom-right, top-right,
    // top-left in the stirrup frame (mm, y up).
    vantor::TArrayChk<std::array<vantor::TPointS, 4>, 1, MaxStaffe> StaffeSez{};

    // From / into the 2,305 bytes at `p`.
    static TStaffature Leggi(const uint8_t* p);
    void Scrivi(uint8_t* p) const;
    bool operator==(const TStaffature&) const = default;
};

// Stirrup outlines in drawing units (centimetres divided by `scala`).
// Circular shape 'C': one ring (24 points on the centre line in single-line
// mode, otherwise 48 points: outer edge, then inner edge backwards). Other
// shapes: nothing in single-line mode, otherwise one 38-point outline per
// stirrup, its two 135° hooks at the first corner (`uncini`: draw the hook
// ends). More than 50 stirrups is a range error.
void GeneraPoligoniStaffe(char forma, bool lineaSingola, const TStaffature& staffe, double xOrigine, double yOrigine,
                          double raggio, double copriferro, double offsetX, double offsetY, double scala,
                          double rientroRadiale, double diamFerroLong, vantor::TMatPointS& out, bool uncini);

// The 20-point outline of a single-leg tie of diameter `diamLegatura` (mm)
// wrapped 135° around the bar at (x1, y1) and the bar at (x2, y2), both of
// radius `raggioFerro` (cm), with a straight tail at each end.
void PoligonoTerminaleSegmento(vantor::TVetPointS& out, double x1, double y1, double x2, double y2,
                               double raggioFerro, double diamLegatura);

// Dimension stations of a section from its first `n` outline points: 2 units
// to the right (`verticali`) and above (`orizzontali`) the bounding box.
// Shape 'M' has none, 'C' one diameter line, 'K' the two overall sizes, any
// other shape one station per distinct x and y (tolerance 1), sorted.
void CalcolaQuoteSezione(char forma, int n, const vantor::TVetPointS& punti, vantor::TVetPointS& verticali,
                         vantor::TVetPointS& orizzontali);

// Points sorted by x, then y.
void Ordina_Coordinate(vantor::TVetPointS& punti);

// The outline of section type `tipo` and the bars of `sezione` (cm, section
// frame; x shifted by `spostamentoX`), turned by the type's angle and, when
// `filo` is a fixed line (1..), placed with the outline's centroid on it and
// turned by its angle. A type or fixed line outside the model's range is a
// range error.
void PoligoniPilastroSuFilo(const nubrel::TInputMovra& m, int tipo, int filo, double spostamentoX,
                            const quarnet::TSezioneNew& sezione, vantor::TMatPointS& matVerticiS,
                            vantor::TMatPointS& ferri);

} // namespace checkdata
