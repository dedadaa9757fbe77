#pragma once
// Vertical bars of a rectangular wall section (length L along the wall,
// thickness t), designed by growing a layout until the section resists two
// axial forces, each with the largest moment about each of the section's
// two axes (limit-state check of the section engine). Used by the
// reinforced-masonry pier check, with the masonry's design strength in
// place of the concrete's.
//
// Units: cm, cm², daN, daN·cm, daN/cm²; bar diameters in mm.
#include <cstdint>
#include <vector>

#include "platform/quarnet/Ustrutturedatislu.h"
#include "platform/vantor/Strutture.h"

namespace checks {

struct TInputSezioneParete {
    float N1 = 0, N2 = 0;          // axial forces, compression positive
    float M1 = 0, M2 = 0;          // largest moments in the wall's plane and across it
    float AsMin = 0, AsMax = 0;
    uint8_t FiMin1 = 0, FiMax1 = 0, K0_1 = 1, KMax1 = 2;
    float c = 0;                   // first and last row from the section ends
    float sMax = 400;              // largest spacing of the uniform layout
    float A0 = 2;                  // area the first group reaches before the first check
    uint8_t FiMin2 = 0, FiMax2 = 0;
    float a2 = 0, s2 = 0;          // least gap to the end rows, spacing of the second group
    uint8_t K0_2 = 1, KMax2 = 2;
    int32_t Disposizione = 1;      // 1 uniform rows; 2 end rows and a second group between them
    float fd = 0, fyd = 0, EpsYd = 0, Eps0 = 0, EpsC2 = 0.002f, EpsCu = 0.0035f, Es = 0, EpsUd = 0.01f, kIncr = 1;
    float L = 0, t = 0;
    bool StatiLimite = true;
    // In-plane checks (M1) by the first-yield planes, the compressed edge
    // at εc2, instead of the ultimate ones (a non-dissipative RC wall).
    bool LimiteElastico = false;
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;
};

// Offsets of the results in the pier block (the first 124 bytes): four
// checks of 24 bytes (NRd, MRd, safety factor, neutral axis, N, M), then the
// layout.
namespace SezParete {
inline constexpr std::size_t Verifica = 24, NRd = 0, MRd = 4, Coeff = 8, Asse = 12, N = 16, M = 20;
inline constexpr std::size_t AreaTot = 96, Barre1 = 100, Fi1 = 101, Passo1 = 102, Barre2 = 106, Fi2 = 107,
                             Righe2 = 108, Passo2 = 109, Righe1 = 113, Codice = 120, AreaMassima = 121;
} // namespace SezParete

// The layout the design reached.
struct TDisposizioneSezioneParete {
    int Barre1 = 0, Fi1 = 0, Righe1 = 0;
    double Passo1 = 0;
    int Barre2 = 0, Fi2 = 0, Righe2 = 0;
    double Passo2 = 0, Primo2 = 0;
    double Area = 0;
};
// The bars of a layout: rows along y (the length), bars across x.
quarnet::TSezioneNew SezioneParete(const TInputSezioneParete& in, const TDisposizioneSezioneParete& d);

// A section too short for its two end rows: inside the cover c (the end
// rows' axes) they must stand at least phi + max(phi, 2 cm) apart, axis to
// axis, phi the least diameter (EN 1992-1-1 8.2(2)); a section shorter
// than that, and any shorter than twice its cover, gets no layout at all
// (its rows would cross, at a negative spacing, or lie outside the
// concrete): no bars, factors 0, this code.
inline constexpr uint8_t CodSezionePareteCorta = 53;
bool SezionePareteContieneFile(double L, double c, int fi);

// Designs and checks; writes the results into `blocco` (at least 124 bytes).
// Returns the code (0 passed, 5 not satisfied, CodSezionePareteCorta).
uint8_t VerificaSezionePareteCA(const TInputSezioneParete& in, uint8_t* blocco,
                                TDisposizioneSezioneParete* disposizione = nullptr);

} // namespace checks
