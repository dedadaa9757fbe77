#pragma once
// Diagonal reinforcement of reinforced-concrete coupling beams between two
// walls (EN 1998-1 5.5.3.5, NTC 2018 7.4.4.6): two crossing cages of bars,
// their inclination, bar diameter and count, the hoops around each cage and
// the shear resistance VRd = 2·As·fyd·sin α they give.
//
// Units: cm, daN, daN/cm²; bar diameters in whole mm. A call reads only its
// input and writes only its output.
#include <cstddef>
#include <cstdint>
#include "platform/vantor/Strutture.h"

namespace checks {

struct TInpTaglioTraveAcc {
    uint8_t UltimoPiano = 0;        // last storey: the diagonals are lapped at both ends
    float B = 0, H = 0;             // section (cm)
    float L = 0;                    // clear length between the wall faces (cm)
    float Copriferro = 0;           // cm
    uint8_t DiamLong1 = 0, DiamLong2 = 0; // longitudinal bars of the beam (mm)
    float fykDiag = 0, fydDiag = 0; // diagonal steel (daN/cm²)
    // The stress the diagonals' laps develop (daN/cm²): fyk/γs as the
    // steel is read, an existing one of an assessment at fm/FC with γs 1
    // (its brittle fydDiag is the shear's, not the bond's); 0: fykDiag/1.15.
    float fydAncoraggio = 0;
    float fydStaffe = 0;            // hoop steel (daN/cm²)
    float fck = 0, fctd = 0;        // concrete (daN/cm²)
    float VEd = 0;                  // daN
    vantor::TNormativa Norma = vantor::TNormativa::Norm0;              // 3: Eurocodes (hoop rules of EN 1998-1 5.5.3.5(3))
    uint8_t DiamMinDiag = 0, DiamMaxDiag = 0; // mm
};

// The output record as the span's check record stores it (68 bytes).
struct TDatiOutTraveAcc {
    float VEd = 0;
    float VRd = 0;
    float Rapporto = 0;             // VRd/VEd, 100 when VEd = 0
    int32_t Esito = 0;
    int32_t CodiceGeometria = 0;    // 194
    int32_t CodiceVerifica = 0;     // 192
    int32_t CodiceTipologia = 0;    // 193
    float LarghezzaGabbia = 0;      // s
    float AltezzaGabbia = 0;        // hc
    float InclinazioneGradi = 0;
    float SenoInclinazione = 0;
    // The first hoop set (those of the first diagonal diameter tried) the
    // beam's own stirrups round its longitudinal bars; the second the
    // hoops of the cages, those of the diameter laid.
    uint8_t DiamStaffe1 = 0;
    float PassoStaffe1 = 0;
    uint8_t DiamDiag = 0;
    uint8_t BarreRiga = 0;          // t: bars in each of the two rows across the width
    uint8_t BarreLato = 0;          // u: intermediate bars on each side
    uint8_t BarreGabbia = 0;        // 2·(t + u)
    float AreaGabbia = 0;           // cm²
    float PassoStaffe2 = 0;
    uint8_t DiamStaffe2 = 0;
};
static_assert(sizeof(TDatiOutTraveAcc) == 68);
static_assert(offsetof(TDatiOutTraveAcc, DiamStaffe1) == 44 && offsetof(TDatiOutTraveAcc, PassoStaffe1) == 48 &&
              offsetof(TDatiOutTraveAcc, DiamDiag) == 52 && offsetof(TDatiOutTraveAcc, AreaGabbia) == 56 &&
              offsetof(TDatiOutTraveAcc, DiamStaffe2) == 64);

// Sine of the inclination at which the axis of a cage, at o = φ/20 + φw/10
// + c + hc/2 from the faces, runs from one end of the beam to the other
// through its middle (the length with two laps ℓ on the last storey).
// No such line (the beam too short for the cage): code 194 and 0.
float CalcolaSenoInclinazioneDiagonali(uint8_t phi, bool ultimoPiano, int32_t& codice, float c, float phiW, float L,
                                       float H, float hc, float lap);
// EN 1998-1 (5.54): VRd = 2·As·fyd·sin α.
void CalcolaTaglioResistenteDiagonali(float area, float& VRd, float fyd, float senoAlfa);
// EN 1998-1 5.5.3.5(2): fctd·b·d, below which the beam is designed as an
// ordinary one.
void CalcolaTaglioLimiteCalcestruzzo(float& risultato, float fctd, float b, float d);

// The clear cover of the stirrups the design takes for a span of cover
// `cop` (cm): 3 where the span gives none. The sheet draws with the same.
float CopriferroNettoTraveAcc(float cop);

// The mesh on each lateral face of a coupling beam with diagonal bars, b
// wide (EN 1998-1 5.5.3.5(3)d: longitudinal and transverse bars at least a
// deep beam's, EN 1992-1-1 9.7(1)-(2) at the recommended values): in each
// face and direction 0.1 % of the section, b·100·0.001 cm² a metre and
// never under 1.5 cm²/m, bars at most min(2 b, 30 cm) apart; bars of `fi`
// at the whole centimetres that give that area. The longitudinal bars
// reach `EstensionePelleTraveAcc` into the walls, no more (they are not
// anchored there). Lengths cm, diameter mm; no mesh (0) for b ≤ 0.
struct TRetePelleTraveAcc {
    uint8_t Fi = 0;
    double Passo = 0, AreaMinima = 0; // cm, cm²/m a face
    double PassoMassimo = 0;          // cm, the farthest apart its bars may be
};
inline constexpr double EstensionePelleTraveAcc = 15;
TRetePelleTraveAcc RetePelleTraveAcc(double b, uint8_t fi);

// The same mesh under the model's code `norma`: under the Eurocodes
// RetePelleTraveAcc(b, 8); under the Italian rules (D.M. 2008 and D.M.
// 2018, §7.4.6.2.4: beside the diagonal bars, bars of at least 10 mm every
// 10 cm lengthwise and crosswise) φ10 at 10 cm whatever the width, its
// area 7.85 cm²/m; none under the older codes (0).
TRetePelleTraveAcc RetePelleTraveAccNormativa(vantor::TNormativa norma, double b);
// Whether the beam's stirrups, φst at s (cm), one leg on each face, are the
// mesh's transverse bars too, so that the face takes no other: under the
// Italian rules of at least the mesh's diameter no farther apart than its
// spacing; under the Eurocodes (EN 1992-1-1 9.7(1)-(2), a face bar serving
// as a link as Annex J.1(4) lets it) when a leg a face gives the mesh's
// least area a metre at no more than its largest spacing. False without a
// mesh or stirrups.
bool StaffeComeRetePelleTraveAcc(vantor::TNormativa norma, const TRetePelleTraveAcc& r, uint8_t fiStaffe,
                                 double passoStaffe);

// Designs the diagonals. Always completes; the outcome is in the codes.
int ProgettaArmaturaDiagonaleTraveAccoppiamento(const TInpTaglioTraveAcc& in, TDatiOutTraveAcc& out);

} // namespace checks
