#pragma once
// The ties of a reinforced-concrete span or column as its record keeps them
// (the stirrup layout of the ultimate shear block), and the same ties given
// by the user: edited in the result window, they are what the check run
// checks from then on (shear and torsion zone by zone), no longer designed.
//
// Which ties are the user's: byte 186 of the first zone entry of the
// stirrup layout (a byte of the 26 the zone entry leaves free, which older
// files and the run's design leave at 0) holds 1. The zones themselves (how
// many, how long) stay the checker's: a quarter of the span or the critical
// length of each end (NTC 2018 7.4.6.1.1, 7.4.6.1.2); the user gives the
// diameter, the legs and the spacing of each zone.
//
// Units: diameters and spacings in mm, zone lengths in cm.
#include <array>
#include <cstddef>
#include <optional>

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
};

// Where the "given" mark sits inside the stirrup layout.
constexpr std::size_t OffMarcaStaffeDate = 4 + 186;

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
// the user's; the results shown stay those of the last check until the
// element is checked again. Italian error, record untouched, for a diameter
// outside 6 to 20 mm, legs outside 2 to 10, a zone count that differs from
// the record's, or a spacing outside 50 to 400 mm.
void ImpostaStaffeCampataCA(checkdata::TCampata& c, const TStaffeElementoCA& s);
void ImpostaStaffeColonnaCA(checkdata::TColonna& c, const TStaffeElementoCA& s);

// After a check with given ties (the checker rewrites the shear block):
// the mark put back.
void SegnaStaffeDateCampataCA(checkdata::TCampata& c);
void SegnaStaffeDateColonnaCA(checkdata::TColonna& c);

} // namespace checks
