#pragma once
// The seismic detailing of the critical zones of a dissipative
// reinforced-concrete beam span, as the span's "Duttilità (dettagli)" check
// keeps it in the ultimate shear block's 56-byte ductility record:
//
// - the curvature ductility the zone must supply (NTC 2018 §7.4.4.1.2
//   (7.4.3), EN 1998-1 5.2.3.4 (5.4)): μφ = 1.2 (2 q0 − 1) when T1 ≥ TC,
//   else 1.2 (1 + 2 (q0 − 1) TC / T1), the larger of the two directions;
// - the stirrups of the end zones no wider apart than NTC 2018 §7.4.6.2.1
//   allows: d/4, 175 mm (class A) or 225 mm (class B), 6 (A) or 8 (B)
//   times the thinnest bar, 24 times the stirrup, and the ordinary limits
//   of 4.1.6.1.1;
// - the tension steel of the end sections not above ρmax = ρ' + 3.5/fyk
//   (NTC 2018 §7.4.6.2.1 (7.4.26), fyk in MPa), under the Eurocode
//   ρmax = ρ' + 0.0018 fcd/(μφ εsy,d fyd) (EN 1998-1 5.4.3.1.2(4) (5.11)),
//   for either face in tension;
// - the confinement the stirrups give the zone, shown with them
//   (EN 1998-1 5.4.3.2.2(8)): α = αn αs, αn = 1 − Σbi²/(6 b0 h0),
//   αs = (1 − s/(2 b0))(1 − s/(2 h0)), ωwd = hoop volume / core volume ·
//   fywd/fcd, νd = NEd/(Ac fcd), εsy,d = fyd/Es; bc the width, b0 the width
//   between the bars' axes.
//
// Units: cm, mm for bar and stirrup diameters and spacings, daN, daN/cm².
#include <array>
#include <cstdint>

namespace checks {

struct TDuttilitaCampataCA {
    float B = 0, H = 0;             // cm
    float Copriferro = 0;           // face to the bars' axis, cm
    float fcd = 0, fyd = 0, fywd = 0, fyk = 0, Es = 2.0e6f;
    float NEd = 0;                  // largest compression of the end sections (daN)
    float AsInf = 0, AsSup = 0;     // bottom and top steel of the end section (cm²)
    // The effective depth (cm) of the section with its bottom and with its
    // top face in tension, to the centroid of that face's bars (shorter
    // than H − Copriferro when they lie in layers), and the end zone's own,
    // which its shear took, for the spacing d/4. 0: H − Copriferro.
    float dInf = 0, dSup = 0, dZona = 0;
    float DiamLongMin = 0;          // thinnest longitudinal bar, mm
    float DiamStaffe = 0;           // mm
    int Bracci = 2;                 // stirrup legs across the width
    float Passo = 0;                // stirrup spacing of the end zone, mm
    int ClasseDuttilita = 2;        // 1 high (A), 2 low (B)
    bool Eurocodice = false;        // EN 1998-1 limit on the tension steel
    // Behaviour factor and first period (s) of the two directions, TC (s);
    // the larger demand of the two holds. q0 0: unknown.
    std::array<float, 2> q0{}, T1{};
    float TC = 0;
};

struct TEsitoDuttilitaCampataCA {
    float Alfa = 0, OmegaWd = 0, MuPhi = 0, NuD = 0, EpsSyd = 0, Bc = 0, B0 = 0;
    float Rho = 0, RhoMax = 0;      // of the governing face in tension
    float Passo = 0, PassoMax = 0;  // mm
    bool PassoOk = false, RhoOk = false, Esito = false;
    int32_t Codice = 0;             // 0, or 221 when not satisfied
};

// Italian error when the zone has no stirrups, no section or, under the
// Eurocode, no known behaviour factor and periods.
TEsitoDuttilitaCampataCA VerificaDuttilitaCampataCA(const TDuttilitaCampataCA& d);

// The record (56 bytes, the span's layout): run flag, α, ω_wd, μφ, νd, ρ,
// εsy,d, bc, b0, s, s max, ρ max, outcome, message code.
void ScriviDuttilitaCampataCA(const TEsitoDuttilitaCampataCA& e, uint8_t* record);
TEsitoDuttilitaCampataCA LeggiDuttilitaCampataCA(const uint8_t* record, bool& eseguita);

} // namespace checks
