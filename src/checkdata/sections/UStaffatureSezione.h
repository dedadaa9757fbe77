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
// (byte), `NumStafSez` (int32), the corners of 50 stirrups (four points
// of two singles each, mm), then the shear and torsion summary: stirrup area
// (single, mm2), the two checked-direction flags, the legs in the two
// directions (bytes), the stirrup and longitudinal steel stresses of the
// torsion check and its safety ratio (singles), the shear-torsion
// interaction (single) and whether the check was needed; the rest reserved.
struct TStaffature {
    static constexpr std::size_t Dimensione = 2305;
    static constexpr std::size_t OffNumBlocchi = 0, OffSect = 4, DimBlocco = 212, OffDia = 640, OffNumStafSez = 641,
                                 OffStaffeSez = 645, OffAreaStaffa = 2245, OffCalcoloX = 2249, OffCalcoloZ = 2250,
                                 OffNumBracci = 2251, OffNumBracciY = 2252, OffSigmaSTor = 2253, OffSigmaLTor = 2257,
                                 OffS_tors = 2261, OffTaglioTorsione = 2265, OffVerificaNecessaria = 2269;
    // Fields of a zone entry (mm): spacing, end abscissa, length.
    static constexpr std::size_t OffPasso = 0, OffAscissaFine = 4, OffLunghezzaTratto = 20;
    static constexpr int MaxStaffe = 50;
    int32_t NumBlocchi = 0;
    std::array<std::array<uint8_t, DimBlocco>, 3> Sect{}; // zone entries of the shear check, kept as they are
    uint8_t Dia = 0;                                      // mm
    int32_t NumStafSez = 0;
    // Corners 1..4 of stirrups 1..50: bottom-left, bottom-right, top-right,
    // top-left in the stirrup frame (mm, y up). A single-leg cross-tie holds
    // its two ends twice: corner 4 on corner 1, corner 3 on corner 2.
    vantor::TArrayChk<std::array<vantor::TPointS, 4>, 1, MaxStaffe> StaffeSez{};
    float AreaStaffa = 0;           // one stirrup with all its legs, mm2
    bool CalcoloX = false, CalcoloZ = false;
    uint8_t NumBracci = 0, NumBracciY = 0;
    float SigmaSTor = 0, SigmaLTor = 0; // steel stresses of the torsion check
    float S_tors = 0;               // torsion safety ratio
    float TaglioTorsione = 0;       // shear-torsion interaction
    bool VerificaNecessaria = false;

    // Spacing and length (mm) of zone b (1..3).
    float Passo(int b) const;
    float LunghezzaTratto(int b) const;
    void SetZona(int b, float passoMm, float lunghezzaMm);

    // From / into the 2,305 bytes at `p`.
    static TStaffature Leggi(const uint8_t* p);
    void Scrivi(uint8_t* p) const;
    bool operator==(const TStaffature&) const = default;
};

// ---------------------------------------------------------------------------
// Torsion of a rectangular concrete section with closed stirrups (NTC 2018
// 4.1.2.3.5.4): units N, mm, N/mm2.
struct TDatiTorsione {
    double b = 0, h = 0;      // section, mm
    double c = 0;             // outer face to the axis of the longitudinal bars, mm
    double Ased = 0;          // area of one stirrup leg, mm2
    double s = 0;             // stirrup spacing, mm
    double Asl = 0;           // longitudinal bars along the perimeter, mm2
    double fcd = 0, fyd = 0;  // concrete and steel design strengths
    double cotTeta = 1;       // strut inclination, kept within 0.4..2.5
    double alfaC = 1;         // axial-force factor of the concrete
    double TEd = 0;           // design torsion, N mm
};
struct TRisultatoTorsione {
    double t = 0, A = 0, um = 0;   // wall thickness, enclosed area and its perimeter
    double TRcd = 0, TRsd = 0, TRld = 0, TRd = 0;
    double SigmaS = 0, SigmaL = 0; // stresses of stirrups and longitudinal bars under TEd
    double S = 0;                  // TRd / TEd (large when TEd is 0)
    bool Verificata = true;
};
// Resistances of the strut (TRcd), of the stirrups (TRsd) and of the
// longitudinal bars (TRld), the governing TRd and the safety ratio.
TRisultatoTorsione CalcolaTorsioneSezione(const TDatiTorsione& d);
// The torsion summary written into the stirrup record: area of a stirrup
// with its legs, checked directions, stresses, safety ratio and whether a
// torsion check was needed at all (a torsion acts).
void RiempiTorsioneStaffe(TStaffature& st, const TDatiTorsione& d, uint8_t bracci, uint8_t bracciY, bool calcoloX,
                          bool calcoloZ);

// Whether stirrup corners `c` are a single-leg cross-tie (corner 4 on
// corner 1, corner 3 on corner 2) rather than a closed hoop.
bool StaffaLegatura(const std::array<vantor::TPointS, 4>& c);

// The corners (mm) of a closed hoop of a stirrup record, which lie on the
// centres of the bars it holds, carried out to the hoop's centre line: by
// half the bar `fiBarra` and half the stirrup `fiStaffa` (mm) on each side
// away from the hoop's middle, so that the hoop wraps its bars.
std::array<vantor::TPointS, 4> AngoliAsseStaffa(const std::array<vantor::TPointS, 4>& angoli, double fiBarra,
                                                double fiStaffa);
// The one developed length (whole cm) of a closed hoop whose centre line
// has corners `asse` (mm): its four sides and two 135° hooks extended 10
// diameters each (NTC 2018 §7.4.6.2.2, EN 1998-1 5.6.1), as the sections
// print it, the schedules list it and the bills weigh it.
int LunghezzaStaffaChiusa(const std::array<vantor::TPointS, 4>& asse, double fiStaffa);

// Stirrup outlines in drawing units (centimetres divided by `scala`).
// Circular shape 'C': one ring (24 points on the centre line in single-line
// mode, otherwise 48 points: outer edge, then inner edge backwards). Other
// shapes: nothing in single-line mode, otherwise one 38-point outline per
// stirrup, its two 135° hooks at the first corner (`uncini`: draw the hook
// ends), and the 20-point outline of PoligonoTerminaleSegmento for a
// single-leg cross-tie round its two end bars. More than 50 stirrups is a
// range error.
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
