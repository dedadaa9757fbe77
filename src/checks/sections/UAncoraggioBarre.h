#pragma once
// The anchorage and lap lengths of reinforcing bars in tension, one reading
// of the bond rule for every beam-line bar the program lays, checks or
// draws: the bar layout of the beam lines and its second anchorage pass,
// the laps at mid-span, the check of a span with its given bars (which sits
// below the beam lines) and the sheets that draw those bars. The bond
// condition comes from the bar's place in the pour (EN 1992-1-1 8.4.2 (2),
// Fig. 8.2), the bond strength from the active code.
#include <cstdint>

#include "platform/vantor/Strutture.h"

namespace checks {

// Materials of the anchorage (daN/cm2, as the material tables hold them)
// and the code whose bond rule holds (every code but the Eurocodes reads
// the Italian one). The beam lines, their check, the coupling-beam sheet,
// the walls' panels, the rafts and the strengthening sheets name their
// model's code; a caller that names none keeps the Eurocodes' reading.
struct TMaterialiAncoraggio {
    float fyk = 0, GammaS = 1.15f, fctk = 0, GammaC = 1.5f;
    vantor::TNormativa Norma = vantor::TNormativa::Eurocodici;
};

// How one bar end is anchored, as EN 1992-1-1 8.4.4 (Table 8.2) weighs it.
// The defaults are the safe reading: poor bond, straight, cover not known.
struct TAncoraggioBarra {
    // Good bond conditions (EN 1992-1-1 8.4.2(2), Fig. 8.2). See
    // BuonaAderenza; ResistenzaAderenza for what poor bond costs.
    bool BuonaAderenza = false;
    // A bent or hooked end (Fig. 8.1 b, c), not a straight one.
    bool Piegata = false;
    // cd of Fig. 8.3 (mm): min(a/2, c1, c) for a straight bar, min(a/2, c1)
    // for a bent or hooked one (a clear spacing, c1 side cover, c cover);
    // 0 when not known (alpha1 = alpha2 = 1).
    float cd = 0;
};

// Whether a bar cast `profondita` mm below the top of a horizontal member
// `h` mm deep lies in good bond (EN 1992-1-1 8.4.2(2), Fig. 8.2; NTC 2018
// §4.1.2.1.1.4 takes the same conditions): every bar of a member up to 250
// mm deep; in a member up to 600 mm deep the bars within 250 mm of its
// bottom; in a deeper one the bars at least 300 mm below its top. A member
// of unknown depth (h <= 0) gives poor bond.
bool BuonaAderenza(float h, float profondita);

// Design bond strength fbd (daN/cm2) of a bar of diameter `fi` (mm): fbd =
// 2.25 eta1 eta2 fctk/gammaC, eta2 = 1 up to 32 mm and (132 - fi)/100
// above; in good bond eta1 = 1; in poor bond the Eurocode's eta1 = 0.7
// (EN 1992-1-1 8.4.2 (2)) and under the Italian codes fbd divided by 1.5
// (NTC 2018 §4.1.2.1.1.4), the longer of the two. 0 without fctk or gammaC.
double ResistenzaAderenza(float fi, const TMaterialiAncoraggio& m, bool buonaAderenza);

// Basic required anchorage length lb,rqd (mm) of a bar of diameter `fi`
// (mm) at the stress `sigma` (daN/cm2; 0: its design yield fyd =
// fyk/gammaS) (EN 1992-1-1 8.4.3 (8.3); NTC 2018 §4.1.2.1.1.4): lb,rqd =
// fi/4 sigma/fbd with fbd of ResistenzaAderenza. Without the material
// values (a wall, another material) 0.
float LunghezzaAncoraggioBase(float fi, const TMaterialiAncoraggio& m, bool buonaAderenza, float sigma = 0);

// Design anchorage length lbd (mm) in tension (EN 1992-1-1 8.4.4 (8.4),
// Table 8.2): lbd = alpha1 alpha2 lb,rqd with alpha1 = 0.7 for a bent or
// hooked end where cd > 3 fi, else 1; alpha2 = 1 - 0.15 (cd - fi)/fi for a
// straight bar and 1 - 0.15 (cd - 3 fi)/fi for a bent one, within 0.7 and
// 1; alpha3 = alpha4 = alpha5 = 1 (transverse bars and pressure not
// counted), so alpha2 alpha3 alpha5 >= 0.7 holds; never below lb,min =
// max(0.3 lb,rqd, 10 fi, 100 mm) (8.6). 0 without the material values.
float LunghezzaAncoraggio(float fi, const TMaterialiAncoraggio& m, const TAncoraggioBarra& a);
// The same for a straight bar whose cover is not known (alpha = 1).
float LunghezzaAncoraggio(float fi, const TMaterialiAncoraggio& m, bool buonaAderenza);

// Anchorage (mm) of a coupling beam's diagonal bar into the wall beyond the
// wall's face: half as long again as the design anchorage the bar's bond
// and materials give (EN 1998-1 5.5.3.5(3)b on EN 1992-1-1 8.4.4), a
// straight bar with its cover not counted (alpha = 1), so never shorter
// than the plain anchorage. 0 without the material values.
float AncoraggioDiagonaleAccoppiamento(float fi, const TMaterialiAncoraggio& m, bool buonaAderenza);

// Design lap length l0 (mm) of bars in tension (EN 1992-1-1 8.7.3 (8.10),
// (8.11), Table 8.3): l0 = alpha1 alpha2 alpha6 lb,rqd (alpha3 = alpha5 = 1)
// with alpha6 = (rho1/25)^0.5 within 1 and 1.5 (1.5: every bar of the run
// lapped at one place), never below l0,min = max(0.3 alpha6 lb,rqd, 15 fi,
// 200 mm). 0 without the material values.
float LunghezzaSovrapposizione(float fi, const TMaterialiAncoraggio& m, const TAncoraggioBarra& a,
                               float alfa6 = 1.5f);

} // namespace checks
