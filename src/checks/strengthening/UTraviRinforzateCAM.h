#pragma once
// The shear of existing reinforced-concrete beam spans strengthened with
// steel straps (CAM: tensioned straps wound round the section, model
// strengthening class 2, kind 5), as the check run writes it into the
// span's shear block:
// - at the start, middle and end stirrup blocks the existing stirrups and
//   the straps of the stretch that covers the block work as one truss with
//   a strut of variable inclination (Circolare 2019 C8.7.4.2.2: the straps
//   as further transverse steel; NTC 2018 §4.1.2.3.5.2), the same routine
//   as the strapped column ends (VerificaTaglioAcciaioColonna);
// - on the seismic combinations, when the assessment asks for it
//   (Circolare 2019 C8.7.2.3.5), the cyclic resistance of stirrups and
//   straps of EN 1998-3 (A.12) (CalcolaTaglioResistenteStaffe), as the
//   columns take it.
// A block the straps verify takes their resistance and ratio in place of
// the plain check's; a block outside every strap stretch keeps the plain
// figures and outcome.
//
// Units: cm, daN, daN/cm² (strap thickness mm) as the span check's input.
// Plain functions: no state, safe from any thread.
#include <cstdint>

namespace nubrel {
class TInputMovra;
}
namespace checkdata {
struct TRinforzoAsta;
struct TCampata;
}

namespace checks {

struct TDatiCampataCA;
struct TEsitoCampataCA;

// Steel straps of a beam: strengthening class 2 (byte 1454), kind 5.
bool NastriCampataCAM(const checkdata::TRinforzoAsta& r);

// What the strap check needs beside the span check's input and outcome:
// the strap steel's two table strengths (fy, fu, daN/cm²), whether the
// cyclic check runs, and for it the concrete strength (daN/cm²), the
// longitudinal bars of the span's first and last check sections (cm², both
// faces) and the ductility demand µΔ,pl of the assessment.
struct TTaglioNastriCampataCA {
    double fy = 0, fu = 0;
    bool Ciclico = false;
    double fc = 0;
    double AreaBarreInizio = 0, AreaBarreFine = 0;
    double MuDeltaPl = 2;
};

// The straps of record `r` checked at the span's stirrup blocks of
// `out.Zone` (the block layout as the shear block `bloccoTaglio` holds it):
// - the start block with the start stretch's straps (the record's zone at
//   byte 17), or with the whole-member straps (zone 713) when the record
//   lays one block over the whole member (byte 12), into Cam_Ei (EstremoRif
//   0);
// - the end block with the end stretch's (zone 365) or the whole-member
//   straps, into Cam_Ef (EstremoRif 1);
// - with three blocks, the middle one with the whole-member straps
//   (EstremoRif 255) or with the straps of an end stretch that covers the
//   whole middle block (EstremoRif 0 or 1), into Cam_EMez; a middle block
//   no stretch covers keeps its plain check.
// Each strap stretch: its extent (per cent of the span) holds its number
// of straps (pitch = stretch / number), two legs of width × windings ×
// thickness, half effective (EN 1998-3 A.4.2.2), at min(fu/1.25, fy/1.05)
// or the zone's own min(k ftk/125, fyk/1.05). The record's Y group is the
// vertical shear (VrdSw the stirrups, DVrdn the straps, Vrdc the strut,
// Vr the resistance, cot θ, CS the ratio), Z the horizontal one, which
// carries no demand. The block takes 10 Vr (N) and CS in its resistances
// and ratios.
// With `d.Ciclico` the same blocks' cyclic check into Cam_Ei_Ciclico,
// Cam_Ef_Ciclico, Cam_EMez_Ciclico (Vrdc 0, cot θ 1.5 of the formula, codes
// 1 for a failure) and the blocks' seismic-only fields (demand, 10 VR,
// ratio); CoefSicTaglio_Sis the least ratio and EsitoVerificaTaglio_Sis 222
// (the check log's message of a failed C8.7.2.3.5 check) when a block fails.
// Then the outcome of the strengthened span: EsitoVerificaTaglio (when it
// held a resistance code or none) := 0, or the plain code (52 when none)
// while a block checked in a direction stays below 1; CoefSicTaglio the
// least block ratio. Cam_Id is left to the caller.
// False, the strap records cleared and nothing else written, for another
// strengthening, a span without blocks or length, or no stretch present.
bool SalvaTaglioNastriCampataCA(const checkdata::TRinforzoAsta& r, const TTaglioNastriCampataCA& d,
                                const TDatiCampataCA& in, const TEsitoCampataCA& out, uint8_t* bloccoTaglio);

// The same for span `c` of model `m`: the straps of its first model member
// (a structural-steel material of the model), the cyclic check when the
// assessment asks for Circolare 2019 C8.7.2.3.5, Cam_Id the record's
// number. Cam_Id 0 and the strap records cleared, false, for a span without
// straps.
bool SalvaTaglioNastriCampataModello(const nubrel::TInputMovra& m, const checkdata::TCampata& c,
                                     const TDatiCampataCA& in, const TEsitoCampataCA& out, uint8_t* bloccoTaglio);

// Whether the shear block of a strengthened span passes as a whole: its
// record outcome (TCampataTaglioSLU::EsitoVerifiche) and no shear, torsion
// or cyclic-shear code left, so that a detailing or torsion failure the
// strengthening does not mend is never read as passed.
bool EsitoTaglioRinforzatoCampataCA(const uint8_t* bloccoTaglio);

} // namespace checks
