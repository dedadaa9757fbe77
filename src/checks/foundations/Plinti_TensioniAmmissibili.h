#pragma once
// Plinths under the allowable-stress method (D.M. 14/02/1992 and D.M.
// 09/01/1996 for the concrete, D.M. 11/03/1988 for the soil): the body in
// bending against the allowable stresses of concrete and steel, the cap on
// one pile under axial force and bending, and the bearing capacity of a
// direct footing with the global safety factor on the unfactored soil.
//
// Units: cm, daN, daN·cm, daN/cm².
#include <cstdint>

#include "checks/geotech/ModComuni_GEO_01.h"
#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "platform/vantor/Strutture.h"

namespace checks {

// The bending design of a plinth section B × H under Md (daN·cm) in the
// method of the run: limit states, or allowable stresses with the modular
// ratio `omo` and σc,adm, σs,adm of `d` (codes 12 and 51 in `codice`); the
// bars' axis `asse` (cm) from the face (H - AltezzaUtilePlinto).
TProgettoFlessione ProgettoFlessionePlinto(const TDatiCalcoloPlinto& d, double H, double B, double Md,
                                           uint8_t& codice, double asse);

// A cap on one pile (or the pile's head) under allowable stresses: the
// square section 2·(R + Rp) with the same steel on two opposite faces under
// every pile load and head moment of the combinations, bars of 16 mm added
// one at a time while σc > σc,adm or |σs| > σs,adm. `capoUnPalo` holds the
// governing combination, the steel, σc, σs and the least ratio of the
// allowable to the acting stresses; code 145 when it stays below 1, 53 when
// the bars do not fit or pass 6 %.
void VerificaCapoUnPaloTA(const TDatiCalcoloPlinto& d, TRisultatiPlinto& r);

// The global safety factor of the bearing capacity under the older codes:
// 3 under code 1 (D.M. 11/03/1988 §C.4.2), 2 under code 0, whose judgement
// asks a factor of 2 on top of it.
double FattoreGlobalePortanzaTA(vantor::TNormativa normativa);

// The bearing capacity of a direct footing under allowable stresses: per
// combination the limit load of the effective footprint on the unfactored
// soil (drained), divided by the global factor; the least ratio of that
// allowable load to the acting N governs. Judged against 1 under code 1
// (code 138) and against 2 under code 0 (code 134). Under the other codes
// nothing is judged.
struct TPortanzaPlintoTA {
    bool eseguita = false;
    double gammaR = 1;
    double N = 0, caricoLimite = 0, caricoAmmissibile = 0, cs = 100;
    uint8_t codice = 0;
    TRisPortanzaPlinto dettaglio;
};
TPortanzaPlintoTA VerificaPortanzaPlintoTA(const TFlagPortanza& flag, const TarrayColStra& colonna,
                                           const TDatiPortanzaPlinto& base, const TRisFamigliaPlinto& famiglia,
                                           vantor::TNormativa normativa);

} // namespace checks
