#pragma once
// Confinement of the base critical zone of a reinforced-concrete column
// (EN 1998-1 5.4.3.2.2(8)-(9), 5.5.3.2.2(9); NTC 2018 §7.4.6.2.2 eq. 7.4.29):
//   α·ωwd ≥ 30·μφ·νd·εsy,d·bc/b0 − 0.035,  ωwd ≥ ωwd,min,
// μφ from q0 and T1 (EN 1998-1 5.2.3.4(3)), α = αn·αs of a rectangular
// core held by hoops and ties. Pure: reads its argument only.
//
// Units: section in cm, tie diameter and spacing in mm, strengths and Es in
// daN/cm², N in daN (compression positive), periods in s.
#include <cstdint>

namespace checks {

struct TDatiConfinamentoCA {
    float Bx = 0, By = 0;          // gross section sides (cm)
    float B0x = 0, B0y = 0;        // core sides to the hoops' centrelines (cm)
    float SpanFerriX = 0, SpanFerriY = 0; // distance of the outer bars' axes (cm)
    float DiamStaffa = 0, Passo = 0;      // mm
    int BracciV1 = 2;              // legs parallel to y (they hold the bars of the faces along x)
    int BracciV2 = 2;              // legs parallel to x
    float NEd = 0;                 // largest compression of the zone (daN)
    float fcd = 0, fyd = 0, fywd = 0, Es = 2.0e6f;
    float q0 = 0, T1 = 0, Tc = 0;
    int ClasseDuttilita = 2;       // 1 high (A), 2 low (B)
};

struct TEsitoConfinamentoCA {
    float AlfaN = 0, AlfaS = 0, Alfa = 0;
    float OmegaWd = 0, OmegaMin = 0;
    float MuPhi = 0, NuD = 0, EpsSyd = 0;
    float Bc = 0, B0 = 0;          // least gross width and its core (cm)
    float R1 = 0, R2 = 0;          // α·ωwd and the demand
    float S = 0;                   // safety ratio (the lesser of R1/R2 and ωwd/ωwd,min)
    bool Esito = false;
    int32_t Codice = 0;            // 0, or the check message "details for ductility failed"
};

constexpr int32_t CodiceConfinamentoNonVerificato = 220;

// Throws vantor::EMovra (Italian) when the data cannot give a sound check.
TEsitoConfinamentoCA VerificaConfinamentoColonnaCA(const TDatiConfinamentoCA& d);

} // namespace checks
