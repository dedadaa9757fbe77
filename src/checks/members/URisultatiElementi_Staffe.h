#pragma once
// The ties of a reinforced-concrete span or column as its record keeps them
// (the stirrup layout of the ultimate shear block), and the same ties given
// by the user: edited in the result window, they are what the check run
// checks from then on (shear and torsion zone by zone), no longer designed.
//
// Which ties are the user's: byte 186 of the first zone entry of the
// stirrup layout (a byte of the 26 the zone entry leaves free, which older
// files and the run's design leave at 0) holds 1 when the diameter, the
// legs and the spacings are the user's, 3 when the zone lengths are too.
// A record of before the lengths (1) reads as zones of the checker's. How
// many zones stays the checker's; their lengths, unless given, too: a
// quarter of the span or the critical length of each end (NTC 2018
// 7.4.6.1.1, 7.4.6.1.2). Given lengths are checked as they are, refused
// when a critical zone is shorter than the code's critical length.
//
// Each check writes the critical length it found (cm, a float) at bytes
// 188-191 of the first zone entry (free bytes too; 0 in older files: not
// known until the next check). Bytes 192-207 keep the designed ties when
// the user first gives his own (RipristinaStaffeCampataCA).
//
// Units: diameters and spacings in mm, zone lengths in cm.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace checkdata {
struct TCampata;
struct TColonna;
}

namespace checks {

struct TStaffeElementoCA {
    int Diametro = 0;                   // mm
    int Bracci = 2;                     // legs: of the span; of a column across V1 (along y)
    int BracciY = 2;                    // a column's legs across V2 (along x)
    int NumZone = 0;                    // 1..3 (span: start, middle, end; column: head, middle, foot)
    std::array<float, 3> Passi{};       // mm
    std::array<float, 3> Lunghezze{};   // cm, as the last check laid them
    bool Date = false;                  // given by the user (else designed by the run)
    bool LunghezzeDate = false;         // the zone lengths given too (Date only)
};

// Where the "given" mark sits inside the stirrup layout.
constexpr std::size_t OffMarcaStaffeDate = 4 + 186;
constexpr uint8_t MarcaStaffeDate = 1, MarcaLunghezzeDate = 2;
// Where the check leaves its critical length.
constexpr std::size_t OffLunghezzaCriticaStaffe = 4 + 188;

// The critical length of the element's ends the last check found (cm,
// ultimate shear block); 0 when not known (never checked since).
float LunghezzaCriticaStaffeCampataCA(const checkdata::TCampata& c);
float LunghezzaCriticaStaffeColonnaCA(const checkdata::TColonna& c);
// Given zone lengths against the critical length lcr (cm): with three
// zones the first and the last are critical (a column's head and foot, a
// span's ends); an Italian error naming `elemento` (e.g. "del pilastro
// del filo 1, piano 1"), the zone and the least length, when one is
// shorter (to the millimetre), or when the two ends together exceed
// `luce` (cm, 0: not checked). One zone is the whole element: nothing to
// check. `clausola` the code's clause of the critical length.
void ControllaZoneCriticheCA(const TStaffeElementoCA& s, float lcr, float luce, const std::string& elemento,
                             const char* clausola, bool colonna);

// The ties of the ultimate shear block (given or designed); nothing when
// the record keeps none (not checked, or no zone with a diameter and a
// spacing).
std::optional<TStaffeElementoCA> StaffeCampataCA(const checkdata::TCampata& c);
std::optional<TStaffeElementoCA> StaffeColonnaCA(const checkdata::TColonna& c);
// The same, only when they are the user's. Italian error when the record
// marks them as the user's but cannot give them back (a damaged record): the
// element is then not checked.
std::optional<TStaffeElementoCA> StaffeDateCampataCA(const checkdata::TCampata& c);
std::optional<TStaffeElementoCA> StaffeDateColonnaCA(const checkdata::TColonna& c);

// Ties edited by hand into the record's ultimate shear block and marked as
// the user's (with `LunghezzeDate` their zone lengths too, refused below
// the critical length the last check wrote); the results shown stay those of the last check until the
// element is checked again. Italian error, record untouched, for a diameter
// outside 6 to 20 mm, legs outside 2 to 10, a zone count that differs from
// the record's, or a spacing outside 50 to 400 mm.
void ImpostaStaffeCampataCA(checkdata::TCampata& c, const TStaffeElementoCA& s);
void ImpostaStaffeColonnaCA(checkdata::TColonna& c, const TStaffeElementoCA& s);

// "Ripristina": the span's ties the check's again. The designed ones the
// record kept when the user first gave his own are put back (the block is
// then byte for byte as the check left it); when a check has run since (it
// rewrote the block), only the user's mark goes and the next check designs
// them. True when they were the user's.
bool RipristinaStaffeCampataCA(checkdata::TCampata& c);

// The code's detailing of given ties, which their strength check does not
// see: the largest spacing of each zone. A span (NTC 2018 4.1.6.1.1): at
// most 0.8 d, three stirrups a metre and 1.5 b mm² of stirrups a metre; in
// the critical zones of a dissipative beam (7.4.6.2.1) also d/4, 175 mm
// (class A) or 225 mm (class B), 6 (A) or 8 (B) times the thinnest bar and
// 24 times the stirrup. A column (4.1.6.1.2): 12 times the thinnest bar
// and 250 mm; in the critical zones of a dissipative column (7.4.6.2.2)
// also a third (A) or half (B) of the core, 125 / 175 mm and 6 / 8 bars.
// The zones of a span are critical at its ends (all of it with one zone),
// those of a column at its head and foot. Units mm.
struct TDettagliStaffeCA {
    double d = 0, b = 0;            // span: effective depth and web, mm
    double DiamLongMin = 0;         // thinnest longitudinal bar, mm
    double NucleoMin = 0;           // column: smaller core side to the ties' axes, mm
    int ClasseDuttilita = 0;        // 0 not dissipative, 1 high (A), 2 low (B)
};
double PassoMassimoStaffeCampataCA(const TDettagliStaffeCA& d, const TStaffeElementoCA& s, bool critica);
double PassoMassimoStaffeColonnaCA(const TDettagliStaffeCA& d, const TStaffeElementoCA& s, bool critica);
// The message code of the first zone whose spacing exceeds its largest
// (152 an end zone, 153 the middle one), 0 when every zone keeps within.
uint8_t CodiceDettagliStaffeCampataCA(const TDettagliStaffeCA& d, const TStaffeElementoCA& s);
uint8_t CodiceDettagliStaffeColonnaCA(const TDettagliStaffeCA& d, const TStaffeElementoCA& s);

// After a check with given ties (the checker rewrites the shear block):
// the mark put back, with the lengths' when they were given.
void SegnaStaffeDateCampataCA(checkdata::TCampata& c, bool lunghezze = false);
void SegnaStaffeDateColonnaCA(checkdata::TColonna& c, bool lunghezze = false);

// At a step of the PGA assessment the ties are the building's: those the
// plain run designed or was given, as its record held them (the stirrup
// layout of its ultimate shear block, zone lengths as laid), carried into
// the step's records and marked so (this bit of the mark byte, beside the
// user's): the step checks them as they are and never designs denser ones
// at a larger action. Not the user's mark: a later plain run designs its
// own ties as before.
constexpr uint8_t MarcaStaffeCorsa = 4;
// The layout of the record's ultimate shear block when it keeps ties
// (StaffeCampataCA / StaffeColonnaCA), else empty.
std::vector<uint8_t> LayoutStaffeCampataCA(const checkdata::TCampata& c);
std::vector<uint8_t> LayoutStaffeColonnaCA(const checkdata::TColonna& c);
// Into a record made anew: the layout, marked as the plain run's (the block
// itself stays not run until the step checks it).
void PortaStaffeCorsaCampataCA(checkdata::TCampata& c, const std::vector<uint8_t>& layout);
void PortaStaffeCorsaColonnaCA(checkdata::TColonna& c, const std::vector<uint8_t>& layout);
// The plain run's ties the record carries (their zone lengths as given);
// nothing when it carries none.
std::optional<TStaffeElementoCA> StaffeCorsaCampataCA(const checkdata::TCampata& c);
std::optional<TStaffeElementoCA> StaffeCorsaColonnaCA(const checkdata::TColonna& c);
// The mark byte of the record's ties (0 when the block keeps none), and
// the mark put back after a check rewrote the block.
uint8_t MarcaStaffeCampataCA(const checkdata::TCampata& c);
uint8_t MarcaStaffeColonnaCA(const checkdata::TColonna& c);
void RimettiMarcaStaffeCampataCA(checkdata::TCampata& c, uint8_t marca);
void RimettiMarcaStaffeColonnaCA(checkdata::TColonna& c, uint8_t marca);

} // namespace checks
