#pragma once
// Torsion of one tie block of a reinforced-concrete column together with
// its shear (NTC 2018 §4.1.2.3.6, EN 1992-1-1 6.3.2): the thin-walled tube
// of the section, one strut inclination θ for shear and torsion, the
// resistances of the strut (TRcd), of the perimeter hoop (TRsd) and of the
// longitudinal bars (TRld), the strut's shear-torsion interaction (NTC 2018
// (4.1.40)), and the shear each direction still carries once torsion has
// taken its share of the strut and of the hoop.
//
// Units: daN, cm, daN/cm² in and out (moments daN·cm, areas cm²).
#include <cstddef>
#include <cstdint>

namespace checks {

// Byte offsets, in a 212-byte tie block of a shear record (`Sect` of
// checkdata::TStaffature), of the fields torsion fills: the hoop leg for the
// torque (mm²), the torsion ratio, the acting and resisting torques (N·mm),
// the shear-torsion ratio, the strut's cot θ; and their damage-limitation
// twins.
struct TBloccoStaffe {
    static constexpr std::size_t AreaStaffeTors = 57, CoefSicTors = 61, MtSd = 65, MtRd = 69, CoefSicTagTors = 170,
                                 CotTeta = 178, MtSdSld = 110, MtRdSld = 114, CoefSicTorsSld = 134,
                                 AreaStaffeTorsSld = 142, CoefSicTagTorsSld = 174;
};

// The tube: wall t, area A enclosed by the wall's mid-line and its
// perimeter um (cm, cm², cm; the formulas hold in any one unit of length).
// One tube for every torsion truss: columns, the beam design and the
// stirrup road's check.
struct TTuboTorsioneCA {
    double t = 0, A = 0, um = 0;
};
// A solid rectangle b × h of concrete area Ac whose bars' axes lie `a` from
// the faces: t = Ac/u, never thinner than 2a (NTC 2018 §4.1.2.3.6); zero
// when the tube does not fit inside the section.
TTuboTorsioneCA TuboTorsioneRettangoloCA(double b, double h, double Ac, double a);
// A solid circle of diameter D: t = Ac/u = D/4, never thinner than 2a.
TTuboTorsioneCA TuboTorsioneCerchioCA(double D, double a);

struct TDatiTorsioneBloccoCA {
    TTuboTorsioneCA Tubo;
    double TEd = 0;               // |T| of the block, daN·cm
    double VEd[2] = {0, 0};       // shears of the two directions, daN
    // The block's truss at cot θ = 1, each direction: the ties' shear
    // resistance (proportional to cot θ) and the strut's (proportional to
    // 2 cot θ / (1 + cot²θ)), daN.
    double VRsd1[2] = {0, 0}, VRcd1[2] = {0, 0};
    double AreaBraccio = 0;       // one leg of the perimeter hoop, cm²
    double Passo = 0;             // cm
    double fcd = 0, fywd = 0, fyd = 0;
    double AreaLong = 0;          // longitudinal bars round the tube, cm²
    double CotMin = 1, CotMax = 2.5;
};

// Outcome codes of the check-message table.
constexpr uint8_t CodiceTorsioneLongitudinale = 19; // the longitudinal bars are too few
constexpr uint8_t CodiceTorsioneBielle = 21;        // the strut crushes: a larger section is needed
constexpr uint8_t CodiceTaglioTorsione = 59;        // the shear-torsion interaction exceeds 1
constexpr uint8_t CodiceTorsioneStaffe = 161;       // the hoop is too weak

// The strut's shear-torsion interaction TEd/TRcd + VEd/VRcd (NTC 2018
// (4.1.40)), torques and shears each in one unit: no demand adds nothing, a
// demand against no resistance 1e30.
double InterazioneTaglioTorsioneCA(double TEd, double TRcd, double VEd, double VRcd);

struct TEsitoTorsioneBloccoCA {
    double CotTeta = 1;
    // Torsion alone at cot θ (daN·cm).
    double TRcd = 0, TRsd = 0, TRld = 0;
    // The resisting torque left once the shears have taken their share of
    // the strut and of the hoop: min(TRcd (1 - VEd/VRcd), TRsd (1 - VEd/VRsd),
    // TRld), the more loaded direction governing.
    double TRd = 0;
    // The shear each direction still carries with torsion's share taken off:
    // min(VRcd (1 - TEd/TRcd), VRsd (1 - TEd/TRsd)) at cot θ (daN).
    double VRd[2] = {0, 0};
    // TEd/TRcd + VEd/VRcd, the more loaded direction (NTC 2018 (4.1.40)).
    double Interazione = 0;
    double AreaStaffaTorsione = 0; // one hoop leg every Passo for the torque: TEd s / (2 A fywd cot θ), cm²
    double AreaLongTorsione = 0;   // ΣAl = TEd um cot θ / (2 A fyd), cm²
    double Coeff = 0;              // TRd / TEd
    double CoeffTaglioTorsione = 0; // 1 / Interazione
    // false: the strut cannot carry the block at any inclination (no tie mends it).
    bool Bielle = true;
    uint8_t Codice = 0, CodiceTaglioTorsione = 0;
};

// The block's inclination is the one in [CotMin, CotMax] where shear and
// torsion together use the strut, the hoop and the bars least (the largest
// of the three usages is convex in cot θ: found by golden section). TEd must
// be positive; a tube of no area or strengths that are not positive resist
// nothing (ratios 0, strut failed).
TEsitoTorsioneBloccoCA VerificaTorsioneBloccoCA(const TDatiTorsioneBloccoCA& d);

} // namespace checks
