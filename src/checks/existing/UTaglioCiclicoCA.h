#pragma once
// The shear check of plain reinforced-concrete spans and columns on the
// seismic combinations alone (Circolare 2019 C8.7.2.3.5, the preference
// VerTaglio_C8_7_2_8): per stirrup block the largest shear of the seismic
// combinations against the cyclic resistance of EN 1998-3 (A.12) with the
// block's stirrups, γel = 1.15, shear span Lv half the member's length and
// μΔpl the structure-factor coefficient (CoefficienteDaFattoreStruttura).
//
// Units: daN, cm, daN/cm² unless a line says otherwise; stirrup diameters and
// spacings in mm. Plain functions: no state, safe from any thread.
#include <cstdint>

#include "checkdata/preparation/USollecitazioniSezioni.h"

namespace nubrel {
class TInputMovra;
}

namespace checks {

// What the member check needs for the seismic-only shear: whether it runs,
// μΔpl, and per check section (the member check's own sections, in the
// same order) the load cases of the seismic combinations alone (N
// compression positive, V1 and V2 in daN). Sections that do not match the
// member check's leave the check not run.
struct TDatiTaglioSismicoCA {
    bool Attiva = false;
    float MuDeltaPl = 1;
    checkdata::TCARICHIELEMENTO Carichi;
    // The same for the seismic combinations of the damage limit state, when
    // its resistance is checked too (empty otherwise): checked against the
    // same cyclic resistance, the check not run when they do not match.
    checkdata::TCARICHIELEMENTO CarichiSld;
};

// The check log's message of a failed check on the seismic combinations:
// "La verifica a taglio ha avuto esito negativo [Punto C8.7.2.3.5 della
// Circolare 7/2019]".
inline constexpr uint8_t CodiceTaglioCiclicoCA = 222;

// One direction of a block: the section bw wide across the shear and h
// along it, effective depth d, its stirrups.
struct TSezioneTaglioCiclicoCA {
    double bw = 0, h = 0, d = 0;       // cm
    double Ac = 0;                     // cm², the whole section's
    double Bracci = 2;                 // legs across the shear (may be fractional: a circle's effective legs)
    double DiamStaffe = 0, Passo = 0;  // mm
    double As = 0;                     // total longitudinal steel, cm²
    double fc = 0, fyw = 0;            // daN/cm²
    double Lv = 0;                     // shear span, cm
    double MuDeltaPl = 1;
    double N = 0;                      // daN, compression positive; tension carries nothing
    double VEd = 0;                    // daN
};
struct TEsitoTaglioCiclicoCA {
    double VR = 0;                     // daN
    double Rapporto = 100000;          // VR / VEd; 100000 with no demand
    bool Fallita = false;              // below 1 at two decimals
};
TEsitoTaglioCiclicoCA TaglioCiclicoSezioneCA(const TSezioneTaglioCiclicoCA& s);

// The largest stirrup spacing (mm) at which `s` (its spacing not read)
// carries its demand cyclically: VR is a + b/s in the spacing, so two
// evaluations give it; infinity when the concrete and the axial force carry
// the demand alone, 0 when no spacing does.
double PassoMassimoCiclicoCA(const TSezioneTaglioCiclicoCA& s);

// Whether the seismic-only shear runs for a member of shape `forma`, and
// its μΔpl: under an assessment the member's own (from its deformation
// capacity `verCapDefQ` when it is ductile), otherwise (q² − 1)/4 of the
// larger behaviour factor of the site, never below 1.
TDatiTaglioSismicoCA DatiTaglioSismicoCA(const nubrel::TInputMovra& m, char16_t forma, bool duttile,
                                         float verCapDefQ);

// Whether the envelope of check kind `tipo` holds a seismic combination:
// without one the check on the seismic combinations has nothing to check
// and is not run (never shown as passed on a zero demand).
bool CombinazioniSismichePresentiCA(const corlin::TPreparaDatiInviluppo& inv, corlin::TTipoVerifica tipo);

// The load cases of a column's seismic-only shear from the seismic
// envelopes (DiagSluSis) of its check sections, which lie from the head
// down: one case per section, foot first, with the least compression and
// the largest shears of the envelope (daN).
// With `sld` the same from the damage limit state's seismic envelopes
// (DiagSldSis).
checkdata::TCARICHIELEMENTO CarichiSismiciColonnaCA(const checkdata::TVetSezVerAste& m, bool sld = false);

// The six seismic-only values of a stirrup block of the shear record
// (offsets 78 to 98; N and ratios): demand, resistance and ratio of the XZ
// and the XY plane.
void ScriviTaglioSismicoBloccoCA(uint8_t* blocco, float vsdXZ, float vsdXY, float vrdXZ, float vrdXY, float coefXZ,
                                 float coefXY);
// The same six values at the damage limit state (offsets 146 to 166).
void ScriviTaglioSismicoSldBloccoCA(uint8_t* blocco, float vsdXZ, float vsdXY, float vrdXZ, float vrdXY, float coefXZ,
                                    float coefXY);

} // namespace checks
