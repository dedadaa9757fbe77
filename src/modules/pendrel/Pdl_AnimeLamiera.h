#pragma once
// The webs of a thin deck sheet and the checks they govern (EN 1993-1-3):
// their shear with buckling (6.1.5), their local transverse resistance over
// a support (6.1.7.3, sheeting with two or more webs), bending with shear
// (6.1.10) and bending with the support reaction (6.1.11). The cast decks
// check their sheet with them in the casting phase, the dry decks for good.
// Forces in daN, moments in daN·cm, lengths in mm, stresses in N/mm².
#include <vector>

#include "modules/pendrel/pdl_class.h"

namespace pendrel {

// The code's partial factor γM0 of the floors' structural steel, which a
// sheet's webs take as γM1 too: 1.05 under D.M. 14/01/2008 and
// D.M. 17/01/2018 (codes 5 and 6: NTC 2008 Tab. 4.2.V, NTC 2018 §4.2.4.1.1
// Tab. 4.2.VII) and under D.M. 14/09/2005 (code 2, as NTC 2008: the safe
// side); under the Eurocodes (code 3) 1.05 too, the Italian national
// annex's value for projects in Italy, which the program serves, and the
// factor the rest of the program takes for structural steel (EN 1993-1-1
// 6.1 and EN 1993-1-3 2(3) recommend 1.00, the unsafe side here); 1.00
// under the seismic ordinances and D.M. 09/01/1996 at the limit states.
// The cast decks' casting phase, the dry decks and the dry floors' steel
// profiles (types 7 and 9) all take it, never the steel record's own
// factor. It is the γM0 of the one table of every code
// (`vantor::CoefficientiAcciaio`), which the joints' steel reads too.
double GammaM0Acciaio(int normativa);

// Allowable stress of a structural steel (N/mm², thickness up to 40 mm):
// D.M. 09/01/1996's table for Fe 360, Fe 430 and Fe 510 (fy 235, 275, 355:
// 160, 190, 240); any other grade, the thin sheets' among them, fy / 1.5,
// the table's largest margin (its ratios run from 1.45 to 1.50).
double TensioneAmmissibileAcciaio(double fyk);

// The strength the sheet's stresses are held to and the factor its
// resistances are divided by: by the limit states fy / γM0 and γM0
// (GammaM0Acciaio); by allowable stresses σ amm and fy / σ amm, so that the
// unfactored actions meet resistances at the allowable stress.
struct TResistenzaAcciaioLamiera {
    double fd = 0, Gamma = 1;
    bool Ammissibili = false;
};
TResistenzaAcciaioLamiera ResistenzaAcciaioLamiera(const TPDL_DatiGen& g, double fyk);

// The webs of the strip's sheet: thickness, height between the flanges,
// slant height, angle to the flanges (degrees), inner bend radius and
// their number (two a rib, the strip over the rib pitch). The floor record
// holds no bend radius: r = 10 t, the largest the crippling formula admits
// and the least resistance it gives.
struct TAnimeLamiera {
    double t = 0, hw = 0, sw = 0, Phi = 90, r = 0, NumAnime = 0;
    bool RaggioAssunto = true;
    bool Valide() const { return t > 0 && hw > 0 && sw > 0 && NumAnime > 0; }
};
TAnimeLamiera AnimeLamiera(const TGRUFO_Solaio& s);

// Shear of the webs (6.1.5): Vb,Rd = n sw t fbv / γM0, fbv of Table 6.1 for
// webs without stiffening at the support on λw = 0.346 (sw / t) √(fyb / E).
struct TTaglioAnime {
    double LambdaW = 0, fbv = 0, VbRd = 0;
};
TTaglioAnime TaglioAnimeLamiera(const TAnimeLamiera& a, double fyb, double E, double gammaM0);

// The range of the crippling formula (6.1.7.3 (2)): r / t ≤ 10,
// hw / t ≤ 200 sin φ, 45° ≤ φ ≤ 90°.
bool AnimeNelCampoDiValidita(const TAnimeLamiera& a);
// The effective bearing length la (6.1.7.3 (4)): 10 mm in category 1; in
// category 2 the bearing ss up to βV 0.2, 10 mm from βV 0.3, linear
// between.
double LunghezzaAppoggioEfficace(bool categoria1, double betaV, double ss);
// Rw,Rd of the strip's webs (6.18): α t² √(fyb E) (1 − 0.1 √(r/t))
// (0.5 + √(0.02 la / t)) (2.4 + (φ/90)²) / γM1 each, α 0.075 in category 1
// and 0.15 in category 2 (sheeting profiles); 0 outside the formula's range.
double ResistenzaLocaleAnime(const TAnimeLamiera& a, double fyb, double E, double gammaM1, bool categoria1,
                             double la);

// Demand-to-capacity ratios, all of absolute values; a demand on a capacity
// of 0 is 1e30. Bending with shear (6.1.10, (6.27)): N/NRd + M/MRd, plus
// (1 − Mf,Rd/Mpl,Rd)(2V/Vw,Rd − 1)² beyond V = 0.5 Vw,Rd with Mf,Rd taken as
// 0 (the flanges' own share is not counted: the safe side), and never less
// than V/Vw,Rd (6.1.5 (1)). Bending with the support reaction (6.1.11):
// the largest of M/Mc,Rd, F/Rw,Rd and (M/Mc,Rd + F/Rw,Rd)/1.25.
double RapportoFlessioneTaglio(double N, double NRd, double M, double MRd, double V, double VwRd);
double RapportoFlessioneReazione(double M, double McRd, double F, double RwRd);
// The safety factor of a ratio, capped at 100 (100 where there is no demand).
float FattoreDaRapporto(double rapporto);

// One support of the strip under one combination: the shear just before and
// just after the node (the solver's sign; 0 where no member is) and the
// moment at the node.
struct TAzioniAppoggio {
    double Vprima = 0, Vdopo = 0, M = 0;
};
// The support's governing combination: the reaction F = |Vdopo − Vprima|,
// βV = (|V1| − |V2|) / (|V1| + |V2|) of the larger and smaller shear, la,
// Rw,Rd, M and the ratio of 6.1.11. Category 1 at the strip's ends (the
// sheet's free end taken within 1.5 hw of the support), category 2
// elsewhere. A support of no width (`ss` 0) bears on la = 10 mm
// (`LarghezzaAssunta` when that replaced the bearing). `Rapporto` stays 0
// without combinations.
struct TVerificaAppoggio {
    double F = 0, M = 0, BetaV = 0, la = 0, RwRd = 0, Rapporto = 0;
    bool Categoria1 = false, LarghezzaAssunta = false, FuoriCampo = false, Fatta = false;
};
TVerificaAppoggio VerificaAppoggioLamiera(const TAnimeLamiera& a, double fyb, double E, double gammaM1, double MRdPos,
                                          double MRdNeg, bool estremo, double ss,
                                          const std::vector<TAzioniAppoggio>& azioni);
// A node that gives the strip a vertical reaction (the props too: they
// carry the casting).
bool NodoDiAppoggio(Tpdl_VincE v);

} // namespace pendrel
