#pragma once
// Casting stage of a lattice-girder floor (kind 4): before the cast concrete
// hardens, the girders alone carry the fresh floor between the temporary
// props. Each span of the strip is checked as one girder on the two end
// supports and `NumPuntelli` equally spaced props: a continuous beam of
// NumPuntelli + 1 equal spans under a uniform load over every span (the
// concrete is cast over the whole span).
//
// The girder: a top chord bar, two bottom chord bars, two inclined web
// planes of diagonals at `AlfaTral` to the chords. Its bending is carried by
// the chords alone (lever arm z between their axes), its shear by the
// diagonals.
//
// Loads on one girder (daN/cm), NTC 2018 §2.5.3 with Tab. 2.6.I and EN
// 1991-1-6 §4.11: the precast base (permanent, γG = 1.3); the fresh floor,
// the larger of the floor type's own weight and the weight of its concrete
// (rib and topping at 2500 daN/m³), less the base, taken as a variable
// construction load (γQ = 1.5); the construction surcharge
// `SovraccPermFase1` (daN/m², γQ = 1.5). The deflection takes the
// characteristic sum.
//
// Checks, steel of the girder = the floor's bar steel (fyk, γs, Es):
// - top chord in compression under the span moment, flexural buckling
//   between two nodes of the diagonals (free length 2 z / tan α), EN
//   1993-1-1 §6.3.1, curve c (α = 0.49) for a solid bar, with γs of the bars
//   in place of γM1 (NTC 2018 §4.1.2.1.1.3: the girder is made of bars);
//   over the props the top chord is in tension (fyd);
// - bottom chords in tension under the span moment: A fyd (the added bottom
//   bars count only when a precast base holds them); over the props they
//   are in compression: embedded in the precast base, A fyd; bare (no base),
//   buckling like the top chord;
// - diagonals: the largest shear V shared by the two web planes, each
//   diagonal leaning also across the girder (half the width Btral - 2 Cop
//   between the bottom chords, on the safe side): N = V Ld / (2 z) with the
//   diagonal's length Ld = sqrt((z / sin α)² + (b / 2)²), buckling over Ld,
//   curve c;
// - deflection between the props against 1/500 of the prop spacing, with
//   the chords' second moment A_sup A_inf z² / (A_sup + A_inf).
// Outcome codes (TCodError): 24 geometry, 25 chord strength, 26 buckling of
// a compressed chord (not self-supporting), 27 diagonals, 28 deflection.
// No bar is designed for this stage: the added bars stay 0.
#include <cstdint>

#include "checks/floors/UCalcSolaioTraveCont.h"

namespace checkdata {

constexpr uint8_t CodFase1Geometria = 24, CodFase1Resistenza = 25, CodFase1Autoportanza = 26, CodFase1Taglio = 27,
                  CodFase1Freccia = 28;
// Deflection limit of the casting stage: 1/500 of the prop spacing.
constexpr double RapportoFrecciaFase1 = 500;

// Continuous beam of `campate` equal spans `a` (cm) under the uniform load q
// (daN/cm) on every span, simply supported at every support: the largest
// sagging moment, the largest hogging moment (as a positive number), the
// largest shear (daN, daN*cm) and, with the bending stiffness EI (daN*cm²),
// the largest deflection (cm, downward positive).
struct TTraveContinuaUniforme {
    double MCampata = 0, MAppoggio = 0, V = 0, Freccia = 0;
};
TTraveContinuaUniforme RisolviTraveContinuaUniforme(int campate, double a, double q, double EI);

// Flexural buckling resistance (daN) of a solid round bar of diameter phi
// (mm) over the free length L (cm): EN 1993-1-1 §6.3.1.2, curve c, χ = 1 up
// to a slenderness of 0.2; fyk and E in daN/cm², γ the resistance factor.
double ResistenzaInstabilitaBarra(double phi, double L, double fyk, double E, double gamma);

// What the casting-stage check computed for one span (design values,
// daN, daN*cm, cm).
struct TVerificaPrimaFaseTraliccio {
    double Luce = 0, Interasse = 0;      // span and prop spacing
    double gPermanente = 0, gFresco = 0, qCantiere = 0; // characteristic loads on one girder (daN/cm)
    double qk = 0, qd = 0;               // characteristic and design line load on one girder
    double z = 0, PassoNodi = 0, LDiagonale = 0;
    double MCampata = 0, MAppoggio = 0, V = 0;
    double NSup = 0, NbRdSup = 0;        // top chord compressed in the span, and its buckling resistance
    double NtSup = 0, NtRdSup = 0;       // top chord in tension over the props
    double NInf = 0, NtRdInf = 0;        // bottom chords (both) in tension in the span
    double NcInf = 0, NcRdInf = 0;       // bottom chords in compression over the props
    double NDiag = 0, NbRdDiag = 0;      // most compressed diagonal
    double Freccia = 0, FrecciaLim = 0;
    double Cs = 0;                       // least ratio resistance / demand (limit / deflection)
    TSolTraliccioDatiOut Esito;
};

// The check of one span of length `luce` (cm) of the floor whose own weight
// is `pesoProprio` (daN/m²); `t` is the working record PreparaDatiSolaioTralicciato
// filled, whose outcome block it sets. Never raises: bad data are the
// geometry code.
TVerificaPrimaFaseTraliccio VerificaPrimaFaseTraliccio(TSolTraliccio& t, double luce, double pesoProprio,
                                                       const vantor2::TMaterAcciaioArmature& acciaio);

} // namespace checkdata
