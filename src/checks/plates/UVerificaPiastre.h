#pragma once
// Reinforced-concrete plates and rafts: the design of the two bar layers on
// strips one metre wide from the plate moments, and the checks of a plate at
// the ultimate and serviceability limit states and for punching under the
// columns that stand on it.
//
// Units: daN and cm throughout; moments per metre of plate width in
// daN·cm/m, shears per metre in daN/m, areas per metre in cm²/m, stresses in
// daN/cm², bar diameters in mm. The formulas that the codes give in N and mm
// convert at their edges.
//
// Sign of the plate moments handed to the design: positive stretches the
// bottom face (sagging). The solver gives them positive when they stretch
// the +z face; the run turns them over before the design.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "checks/plates/UStrisciaPiastra.h"
#include "platform/vantor/Strutture.h"

namespace corlin {
struct TSefInput;
}

namespace checkdata {
struct TPLatea;
struct TPreferenzeVerifiche;
}
namespace vantor2 {
class TEditorMaterialiDialog;
}
namespace nubrel {
struct TSol;
class TInputMovra;
}
namespace corlin {
class TDatiCalcoloSEF;
class TPreparaDatiInviluppo;
}

namespace checks {

class TRisorseVerifica;

// Design moments of the two orthogonal bar layers at both faces (Wood-Armer,
// after Wood 1968 and Armer's comment): `InfX`, `InfY` the moments the
// bottom bars must carry, `SupX`, `SupY` those of the top bars, all as
// magnitudes (>= 0). x is the direction of the bars that carry mx.
struct TMomentiWoodArmer {
    double InfX = 0, InfY = 0, SupX = 0, SupY = 0;
};
TMomentiWoodArmer MomentiWoodArmerPiastra(double mx, double my, double mxy);

// Whether the design moments of each combination cover its moment field
// (the yield conditions of the two faces under the Wood-Armer moments):
// A1 mxy² − (mudx − mx)(mudy − my) ≤ 0 at the bottom, A2 mxy² − (m'udx −
// mx)(m'udy − my) ≤ 0 at the top (m'ud the top moments, negative), A3
// mx ≤ mudx, A4 my ≤ mudy, A5 mx ≥ m'udx, A6 my ≥ m'udy. Each condition
// keeps its governing combination; then the largest bottom and least top
// moments of each direction.
struct TCondizioneCapacitaPiastra {
    double mx = 0, my = 0, mxy = 0, mudx = 0, mudy = 0, mpudx = 0, mpudy = 0;
    int Combinazione = 0;
    double Calcolato = 0, Confronto = 0;
    double CoeffSic = 1000; // resistance over action; 1000 when nothing governs
    bool Presente = false;
    double Criterio = 0;    // the value that chose the combination
};
struct TCapacitaPiastra {
    // A1, A2, A3, A4, A5, A6, then the largest mudx, mudy, the least m'udx, m'udy.
    std::array<TCondizioneCapacitaPiastra, 10> C;
    bool Verificata = true;
    void Aggiungi(double mx, double my, double mxy, int combinazione);
};

// Materials of a plate check.
struct TMaterialiPiastra {
    double fck = 0, fcd = 0, fctm = 0, Ecm = 0; // concrete (daN/cm²)
    double fyk = 0, fyd = 0, Es = 2.0e6;       // bars (daN/cm²)
    double GammaC = 1.5;                       // partial factor of the concrete
    double EpsCu = 0.0035;                     // ultimate strain of the concrete
    // The concrete's design strength in the brittle checks (the struts of
    // shear and punching): fcd, but for an existing concrete under
    // assessment over the code's γc too (0: fcd).
    double fcdFragile = 0;
    double FcdFragile() const { return fcdFragile > 0 ? fcdFragile : fcd; }
    double coeffOmo = 15;                      // modular ratio of the service stresses
};

// Bending of a strip 100 cm wide with one layer of bars at depth d
// (rectangular stress block 0.8·x at fcd). `Possibile` is false when the
// moment needs a compression zone beyond the limit at which the bars yield.
struct TFlessioneStriscia {
    double As = 0;  // required area (cm²/m)
    double x = 0;   // depth of the neutral axis (cm)
    bool Possibile = true;
};
TFlessioneStriscia AreaFlessioneStriscia(double m, double d, const TMaterialiPiastra& mat);
double MomentoResistenteStriscia(double As, double d, const TMaterialiPiastra& mat);
// The moment at which the same strip leaves the elastic range (no axial
// force): its stretched bars `As` at depth d reach fyd, or its compressed
// edge reaches εc2 first (EN 1992-1-1 3.1.7, the parabola to εc2 at fcd,
// no tension); the bars `As2` at `d2` from the compressed face elastic up
// to fyd either way (0: none).
double MomentoSnervamentoStriscia(double As, double d, double As2, double d2, const TMaterialiPiastra& mat);

// Least bars of a plate in bending (cm²/m): 0.26·fctm/fyk·b·d, not less
// than 0.0013·b·d.
double AreaMinimaFlessionePiastra(double d, const TMaterialiPiastra& mat);
// Least bars that keep the first crack from yielding them (cm²/m):
// kc·k·fct,eff·Act/fyk with kc = 0.4 (bending), k = 1 up to 30 cm of
// thickness, 0.65 from 80 cm, and Act = b·h/2.
double AreaMinimaFessurazionePiastra(double h, const TMaterialiPiastra& mat);
// The cracking moment of a strip 100 cm wide and h thick (daN·cm/m): the
// mean tensile strength at the stretched face of the uncracked section,
// fctm·b·h²/6 (EN 1992-1-1 7.1(2) and 7.3.2, NTC 2018 §4.1.2.2.4), the
// section the least bars above are measured on.
double MomentoFessurazionePiastra(double h, const TMaterialiPiastra& mat);

// Service stresses of the cracked strip (concrete in tension neglected,
// EN 1992-1-1 7.2): `As` the stretched bars at depth d, `As2` the bars of
// the compressed face at depth `d2` from it (0: none), both with the
// modular ratio n.
struct TTensioniStriscia {
    double x = 0, SigmaC = 0, SigmaS = 0;
};
TTensioniStriscia TensioniEsercizioStriscia(double m, double As, double d, double n, double As2 = 0,
                                            double d2 = 0);

// Crack width of a strip: `c` the cover to the surface of the bars of the
// layer (cm), `phi` their diameter (mm), `s` their spacing (cm); `kt` 0.6
// under short-term loads, 0.4 under long-term ones; `As2`, `d2` the bars of
// the compressed face (TensioniEsercizioStriscia). Width in mm
// (EN 1992-1-1 7.3.4).
struct TFessureStriscia {
    double x = 0, SigmaS = 0, RhoEff = 0, SrMax = 0, DeltaEps = 0, Wk = 0;
};
TFessureStriscia AperturaFessureStriscia(double m, double As, double d, double h, double c, double phi, double s,
                                         double kt, const TMaterialiPiastra& mat, double As2 = 0, double d2 = 0);

// Shear resistance of a strip without shear reinforcement (daN per metre):
// CRd,c·k·(100·ρl·fck)^(1/3)·b·d, at least vmin·b·d.
double TaglioResistentePiastra(double d, double As, const TMaterialiPiastra& mat);

// Bars of one layer: diameter (mm), spacing (cm), area per metre.
struct TBarrePiastra {
    int Fi = 0;
    double Passo = 0, Area = 0;
    bool Sufficienti = true; // false when even the largest bars at the least spacing fall short
};
// The least diameter of [fiMin, fiMax] (even steps) whose spacing for `As`
// stays within [passoMin, passoMax]; the spacing is rounded down to whole cm.
TBarrePiastra ScegliBarrePiastra(double As, int fiMin, int fiMax, double passoMin, double passoMax);

// Punching under a rectangular column: `cx`, `cy` its sides (cm) along x and
// y; `bordi` the distances from its faces -x, +x, -y, +y to the free edges of
// the plate (cm; negative: no edge on that side).
enum class TPosizionePunzonamento : uint8_t { Interna, Bordo, Angolo };
struct TPerimetroPunzonamento {
    double u0 = 0; // perimeter at the column faces (crushing of the struts)
    double u1 = 0; // control perimeter at volteD·d (2·d; 1.5·d under the older rules)
    TPosizionePunzonamento Posizione = TPosizionePunzonamento::Interna;
    // The perimeter at distance r from the column faces, of the same
    // shape as u1: Rettilineo + Arco·r (the straight runs, and the angle
    // of the rounded corners: 2π inside, π at an edge, π/2 at a corner).
    double Rettilineo = 0, Arco = 0;
    // The inner column's perimeter cut by the free edges `Bordi` nearer
    // than u1's distance (a column in a strip narrower than its faces plus
    // twice that distance): its length at r is the cut one at r
    // (PerimetroTagliatoBordi), which grows slower than its runs at u1.
    bool TagliatoDaiBordi = false;
    double cx = 0, cy = 0;
    std::array<double, 4> Bordi{-1, -1, -1, -1};
    double LunghezzaA(double r) const;
};
// The perimeter at r from the faces of a cx × cy column, rounded at its
// corners, less its runs beyond the free edges `bordi` (distances from the
// faces -x, +x, -y, +y; negative: none): a face's straight run counts when
// its edge lies at r or farther, the arc about a corner keeps the angles at
// which it stays within both edges.
double PerimetroTagliatoBordi(double cx, double cy, const std::array<double, 4>& bordi, double r);
// `volteD` the perimeter's distance from the faces in depths d: 2 (EN
// 1992-1-1 6.4.2), 1.5 under the older rules (ENV 1992-1-1 4.3.4.3); an
// edge counts as free from that distance on.
TPerimetroPunzonamento PerimetriPunzonamento(double cx, double cy, double d, const std::array<double, 4>& bordi,
                                             double volteD = 2.0);

// Whether (x, y) lies inside the closed outline (even-odd rule; a point on
// a side may fall either way).
bool PuntoInContornoPiastra(const std::vector<std::array<double, 2>>& pol, double x, double y);

// A control perimeter laid as a polygon: the loaded area `area` (plan
// points, cm; its convex hull is taken) offset by `a` with rounded corners
// (EN 1992-1-1 6.4.2(1), figure 6.13), and the part of it that counts:
// inside the plate's outline `contorno` (none: no outline), outside its
// openings `fori`, and outside the shadow of every opening within `ombra`
// of the loaded area (6.4.2(3), figure 6.14: the part between the two
// tangents drawn from the loaded area's centre to the opening's outline,
// taken whole, which errs on the safe side for long openings; 0: no
// shadows).
struct T_Pol_EV {
    double Lunghezza = 0; // the whole perimeter (cm)
    double Lung_PCrit = 0; // the part that counts (cm)
    // The whole perimeter as a polygon, counter-clockwise: each side moved
    // out by a, then the arc about the vertex it reaches in steps of at most
    // 15 degrees (the outline of a column's zone).
    std::vector<std::array<double, 2>> Pol_DpPC_CRIT;
};
T_Pol_EV PerimetroCriticoElemento(const std::vector<std::array<double, 2>>& area, double a,
                                          const std::vector<std::array<double, 2>>& contorno,
                                          const std::vector<std::vector<std::array<double, 2>>>& fori, double ombra);

// The footprint of a column section from the vertices of its outlines
// (section axes, cm), about the centre of their extent and turned by a
// right angle with `ruotata`: their convex hull when it is not the extent's
// rectangle, else empty.
std::vector<std::array<double, 2>> ImprontaPilastroPiastra(const std::vector<std::array<double, 2>>& vertici,
                                                           bool ruotata);

struct TPunzonamento {
    double vEd = 0, vRdc = 0;      // at the control perimeter (daN/cm²)
    double Beta = 0;               // eccentricity factor applied
    double vEd0 = 0, vRdMax = 0;   // at the column faces (daN/cm²)
    double CoeffSic = 0;           // least of the two ratios resistance / stress
    bool Verificata = true;
    // The older Italian rule (`VerificaPunzonamentoTensioni`): the force
    // and the resistance (daN) instead of stresses, no links.
    bool Tensioni = false;
    double VEd = 0, Resistenza = 0;
    // False for a node not checked for punching (TPilastroSuPiastra::
    // BVerPunz_Necess): the record takes 0.1 against 10, ratio 100.
    bool Eseguita = true;
};
// `VEd` the column's force (daN), `dx`, `dy` the effective depths of the two
// layers, `rhox`, `rhoy` their ratios, `beta` the eccentricity factor.
// With `normeStoriche` (the plate's older rules) the concrete resists
// TensionePunzonamentoStorica on `p.u1`, the perimeter at 1.5·d; else
// EN 1992-1-1 6.4.4 on the one at 2·d.
TPunzonamento VerificaPunzonamentoPiastra(double VEd, double beta, const TPerimetroPunzonamento& p, double dx,
                                          double dy, double rhox, double rhoy, const TMaterialiPiastra& mat,
                                          bool normeStoriche = false);

// The eccentricity factor β of punching of column `c` (EN 1992-1-1
// 6.4.3(3)-(5)) with eccentricities eX, eY (cm, moment over force) along
// plan x and y, `per` its perimeter (its position), d the mean depth:
// - inner rectangular column: the largest of (6.39) along each axis,
//   β = 1 + k·(M/V)·u1/W1, k of Table 6.1 with c1 the side along the
//   eccentricity, W1 = ∫|e|dl over u1 (6.41), and the biaxial (6.43),
//   β = 1 + 1.8·√((eX/bx)² + (eY/by)²), bx, by the perimeter's sides;
// - inner round column (6.42): β = 1 + 0.6·π·e/(D + 4d), e = √(eX² + eY²);
// - edge column (6.44): β = u1/u1* + k·(u1/W1)·epar, W1 (6.45) about the
//   axis across the edge, k with c1/(2·c2) (c1 the side across the edge,
//   c2 the one along it), u1* the reduced perimeter of figure 6.20(a);
//   the eccentricity across the edge, whose sense the envelope does not
//   give, taken also outwards, by (6.39) on the edge perimeter: u1/u1* is
//   replaced by 1 + k(c1/c2)·(u1/W1)·e⊥ where that is larger;
// - corner column (6.46): β = u1/u1*, u1* of figure 6.20(b), or, for
//   eccentricities outwards, (6.39) on the corner perimeter with both
//   axes' terms added where that is larger.
// u1 and W1 are those of the perimeter at 2d that the column's position
// gives, uncut by openings (the shape's own ratio u1/W1).
struct TPilastroSuPiastra;
double BetaPunzonamento(const TPilastroSuPiastra& c, const TPerimetroPunzonamento& per, double d, double eX,
                        double eY);
// The moments a vertical column's bendings at a node pass to the plate, as
// the eccentricities they give along plan x and along plan y (daN·cm): the
// bending in its local x-z plane `mxz` levers along its local z, the one in
// its x-y plane `mxy` along its local y, the axes turned by the member's
// `angolo` (degrees); each projected on both plan axes by magnitude, exact
// at a right angle, on the large side between.
std::array<double, 2> MomentiPiantaPilastro(double angolo, double mxz, double mxy);
// The β of column `c` for the check: per combination of its `Azioni` the
// eccentricity factor (BetaPunzonamento) times that combination's force,
// the largest such product over the column's force `c.VEd`; never below
// `minimo`, the plate's fixed β (1.5, the value of EN 1992-1-1 6.4.3(6) for
// a corner column, which bounds its inner and edge values), which alone
// holds without moments, for a column not pressing the plate and under
// the older rules (`normeStoriche`).
double BetaPilastroPiastra(const TPilastroSuPiastra& c, const TPerimetroPunzonamento& per, double d, double minimo,
                           bool normeStoriche);

// Punching of a plate by the older Italian rule (D.M. 9/1/1996 §4.2.2.3.2,
// the code's limit below which no links are needed): the plate carries
// without links 0.5·τ·u·h, u the perimeter of the loaded area spread at 45°
// to the middle plane (at h/2 from its faces, rounded corners), h the
// thickness, τ the concrete's punching stress (daN/cm²; fctd). Holds when
// |VEd| ≤ the resistance (daN). Bad data (τ, u or h not positive) resist
// 0 and fail.
struct TPunzonamentoTensioni {
    double Resistenza = 0;
    bool Verificata = false;
};
TPunzonamentoTensioni VerificaPunzonamentoTensioni(double tau, double u1, double h, double VEd);
// The perimeter of that rule for a column of sides cx, cy with the free
// edges `bordi` (as PerimetriPunzonamento): at h/2 from its faces, cut by
// an edge nearer than h/2.
TPerimetroPunzonamento PerimetroPunzonamentoTensioni(double cx, double cy, double h,
                                                     const std::array<double, 4>& bordi);

// Punching links of a column where vEd exceeds vRd,c (EN 1992-1-1 6.4.5,
// 9.4.3): legs on perimeters round the column, the first at 0.5·d from its
// faces, the others sr apart (sr ≤ 0.75·d), their legs at most 1.5·d apart
// along the control perimeter, the outermost within 1.5·d of uout, the
// perimeter where the concrete alone suffices again.
struct TArmaturaPunzonamento {
    bool Necessaria = false; // vEd > vRd,c
    bool Possibile = true;   // vEd within vRd,max at the faces and the legs found
    int Fi = 0;              // leg diameter (mm)
    double sr = 0, st = 0;   // radial spacing; tangential spacing on the first perimeter (cm)
    int GambePerimetro = 0;  // legs on one perimeter
    double AswRichiesta = 0, Asw = 0; // area of the legs on one perimeter (cm²)
    double fywdef = 0;       // effective design strength of the legs (daN/cm²)
    double vRdcs = 0;        // resistance with the links (daN/cm²)
    double uout = 0;         // perimeter where links are no longer needed (cm)
    double Rout = 0;         // its distance from the column faces (cm)
    int NumPerimetri = 0;    // perimeters of legs
    double RaggioUltimo = 0; // distance of the last of them from the column faces (cm)
    double CoeffSic = 0;     // least of vRd,cs/vEd and vRd,max/vEd0
    bool Verificata = true;
};
// `v` the check without links of the same column; `fywd` the design
// strength of the leg steel (daN/cm²); legs of diameters fiMin..fiMax.
// With `normeStoriche` (v.vRdc the older rules' vRd1 on the perimeter at
// 1.5·d) the links reach at most 1.6·vRd1 (ENV 1992-1-1 4.3.4.5.2): above
// it no legs are laid and the check fails. Below it the legs are laid by
// the rule above, whose 0.75·vRd1 and reduced leg strength credit them
// less than the older code's vRd1 + ΣAsw·fyd/u over the two perimeters
// within 1.5·d.
// `rapportoMinimo` the least ratio of the legs, ρmin = 0.08·√fck/fyk (EN
// 1992-1-1 9.4.3(2)): each leg at least ρmin·sr·st/1.5, more legs on a
// perimeter where it falls short (0: not applied).
TArmaturaPunzonamento ArmaturaPunzonamentoPiastra(double VEd, double beta, const TPerimetroPunzonamento& p,
                                                  const TPunzonamento& v, double d, int fiMin, int fiMax,
                                                  double fywd, bool normeStoriche = false,
                                                  double rapportoMinimo = 0);
// ρmin of a plate's punching legs: 0.08·√fck/fyk of its concrete and link
// steel (the bars' when it has none of its own); 0 under the older rules,
// which lay the legs by EN 1992-1-1 6.4.5 without this minimum.
struct TDatiInput_Pia;
double RapportoMinimoGambePunzonamento(const TDatiInput_Pia& p);
// The legs' perimeters for `Rout`, the distance of uout from the column
// faces: the first at 0.5·d, sr apart, the last within 1.5·d of uout
// (EN 1992-1-1 6.4.5(4), 9.4.3(1)), at least two.
void PerimetriGambePunzonamento(TArmaturaPunzonamento& r, double Rout, double d);

// Shear links of a plate strip where VEd exceeds VRd,c (NTC 2018
// 4.1.2.3.5.2, vertical legs, α = 90°): the strut at the flattest
// cotangent in [1, 2.5] that the concrete carries (within the user's
// limits [cotMin, cotMax] when they narrow it), f'cd = 0.5·fcd, the
// legs on a grid across (st ≤ 1.5·d) and along (sl ≤ 0.75·d, EN 1992-1-1
// 9.3.2), at least ρw,min = 0.08·√fck/fyk (EN 1992-1-1 9.2.2). Per metre
// of width: forces in daN, areas per square metre of plate (cm²/m²).
struct TArmaturaTaglioPiastra {
    bool Necessaria = false, Possibile = true;
    int Fi = 0;
    double st = 0, sl = 0; // leg spacing across and along the strip (cm)
    double AswRichiesta = 0, Asw = 0;
    double CotTeta = 0, VRsd = 0, VRcd = 0, VRd = 0;
    double CoeffSic = 0;
    bool Verificata = true;
};
// With `sb` > 0 the legs hook the longitudinal bars laid `sb` apart: the
// grid is laid by DisponiStaffe (the spacing along a multiple of `sb`) and
// checked as laid by VerificaTaglioPiastraArmata.
TArmaturaTaglioPiastra ArmaturaTaglioPiastra(double VEd, double VRdc, double d, const TMaterialiPiastra& mat,
                                             int fiMin, int fiMax, double fywd, double fywk, double cotMin = 1,
                                             double cotMax = 2.5, double sb = 0);

// The grid of links that gives `richiesta` cm² of legs per square metre:
// legs of diameter `fi` (raised 2 mm at a time up to `fiMax`) `st` apart
// across (at most `stMax`, 100 cm) and `sl` along, a multiple of the
// spacing `sb` of the bars they hook (at most `slMax`, never below `sb`;
// bars further apart than `slMax`: whole centimetres).
// While `sl` can still shrink by a bar the tighter of the two spacings is
// eased first: `st` shrinks 1 cm at a time while it stays at least
// k·max(φ + 2 cm, 2φ), k 3 while the diameter can grow by more than 2 mm,
// 2 when by 2 mm, 1 at the largest, then `sl` by a bar while `st` is below
// sl/2; when neither spacing can shrink the diameter grows and the grid
// starts again from the widest. `Possibile` false: even the largest legs
// at the tightest grid fall short (the grid is left at that).
struct TDisposizioneStaffe {
    int Fi = 0;
    double st = 0, sl = 0;
    double Asw = 0; // cm² per square metre
    bool Possibile = true;
};
TDisposizioneStaffe DisponiStaffe(int fi, int fiMax, double stMax, double slMax, double sb, double richiesta);

// The shear check of a strip with the links it has (NTC 2018
// §4.1.2.3.5.2, vertical legs): legs of diameter `fi` on a grid `st` ×
// `sl` (cm; none when any is 0). Where VEd does not exceed the concrete's
// VRd,c (§4.1.2.3.5.1) it holds on the concrete; else VRd = min(VRsd,
// VRcd) at the cotangent within [cotMin, cotMax] (the user's limits kept
// within 1 to 2.5) that gives the most, where the legs' VRsd = 0.9·d·
// (Asw/s)·fywd·cotθ meets the struts' VRcd = 0.9·d·b·0.5·fcd·cotθ/
// (1 + cot²θ): cotθ = √(VRcd(cot 0)/(0.9·d·(Asw/s)·fywd) − 1), held within
// the limits.
TArmaturaTaglioPiastra VerificaTaglioPiastraArmata(double VEd, double VRdc, double d, const TMaterialiPiastra& mat,
                                                   int fi, double st, double sl, double fywd, double cotMin = 1,
                                                   double cotMax = 2.5);

// The link record of a plate or of a column's zone (40 bytes): direction
// 0, leg diameter, legs per metre across round(100/st) + 1 and along
// round(100/sl) and their product per square metre (0 when a spacing is
// 0), the greatest spacings, the chosen ones, the required and the
// provided area.
void RegistraArmaturaTaglio(uint8_t* record, int fi, double sTrasv, double sLong, double richiesta, double disposta,
                            double maxTrasv, double maxLong);

// Codes of a plate's outcome and their messages.
namespace CodPiastra {
constexpr uint8_t Flessione = 51, Taglio = 52, FessRara = 53, FessFrequente = 54, FessQuasiPermanente = 55,
                  TensRara = 56, TensFrequente = 57, TensQuasiPermanente = 58, ArmaturaMassima = 60,
                  DiametroUtente = 16, Spessore = 160, Punzonamento = 175, SenzaMesh = 177, Capacita = 65,
                  FlessioneSld = 180, TaglioSld = 179, SpessoreStaffe = 61;
}
std::string MessaggioCodicePiastra(uint8_t codice);

// The design and check of one plate from its results at the points of its
// mesh, one entry per combination and point.
struct TPuntoPiastra {
    double mx = 0, my = 0, mxy = 0; // daN·cm/m, positive stretching the bottom face
    double vx = 0, vy = 0;          // daN/m
    double X = 0, Y = 0;            // plan position (cm)
};
// The nodes of the solver's plate group `gruppo` (its entry in `Piastre`) where
// columns meet it: a column with one end on a node of the plate's elements
// and the other off it, from above (its foot is the node) or from below
// (its head is), in the order of the members; nodes in increasing order.
// A node where a beam also meets the plate (a member that is neither a
// column nor a truss bar and lies nearer the horizontal than the vertical)
// is left out: the beam carries part of the column's force along the plate,
// so the node gets no zone of its own and no punching check.
struct TColonnaNodoPiastra {
    int Asta = 0;       // the solver's member
    bool Sopra = false; // from above
};
struct TNodoPilastriPiastra {
    std::size_t Nodo = 0;
    std::vector<TColonnaNodoPiastra> Colonne;
    bool Plinto = false; // the node stands on a plinth (with or without piles)
};
std::vector<TNodoPilastriPiastra> NodiPilastriPiastra(const corlin::TSefInput& in, int gruppo);

struct TPilastroSuPiastra {
    double X = 0, Y = 0, cx = 0, cy = 0; // centre and sides (cm)
    double VEd = 0;                      // compression it brings (daN)
    std::array<double, 4> Bordi{-1, -1, -1, -1};
    // The offset of the centre of the footprint's part inside the plate
    // from (X, Y) (0 but for a column standing partly out of it).
    double DX = 0, DY = 0;
    // The footprint's convex outline about (X, Y) (plan cm) when it is not
    // the cx × cy rectangle: a round or polygonal column, whose control
    // perimeters follow it (EN 1992-1-1 figure 6.13); empty: the rectangle.
    std::vector<std::array<double, 2>> Impronta;
    // The solver's members above and below the node (0 none) and the
    // station of each at the node: the run reads their axial forces.
    int AstaSopra = 0, AstaSotto = 0;
    std::size_t StazioneSopra = 0, StazioneSotto = 0;
    // Checked for punching: not a column standing on a plinth (the
    // plinth under the node carries its force to the ground, not the
    // plate); its zone still gets its bars.
    bool BVerPunz_Necess = true;
    // Per combination of the check, the largest force the node passes
    // through the plate and the largest moments it passes with it, as the
    // eccentricities they give along plan x and y (daN·cm: the moments of
    // the columns above and below the node added, each bending of a column
    // projected on both plan axes, so that a column turned off the axes
    // errs on the large side). Empty: the moments are not known, β is the
    // plate's fixed one.
    struct TAzioniCombinazione {
        double N = 0, MEx = 0, MEy = 0;
    };
    std::vector<TAzioniCombinazione> Azioni;
    // The footprint is round (diameter cx): β by the round column's rule.
    bool Circolare = false;
};

// The moments of a plate at (x, y) from the centre of a column's cx × cy
// footprint, per unit of force pressing the plate down, of the footprint's
// uniform pressure less those of the same force at the centre alone
// (positive stretching the bottom face; daN·cm per cm and per daN).
// The solver joins a column to the plate at one node, so that its force
// enters as a point force, whose moments at the footprint's faces fall 8
// to 12 % short of those of the pressure the column spreads over its area
// (the infinite Mindlin plate on Winkler soil); the difference of the two
// loads is self-equilibrated and local, and the fundamental solution of the
// thin plate, w = F r² ln r / (8 π D) (Timoshenko & Woinowsky-Krieger, Theory
// of plates and shells, par. 57), integrated in closed form over the
// rectangle, gives it within 0.5 % of the thick plate on soil whatever the
// soil's modulus, the plate's extent and its thickness. Not defined at the
// centre itself.
struct TMomentiPiastra {
    double mx = 0, my = 0, mxy = 0;
};
TMomentiPiastra CorrezioneImprontaPilastro(double cx, double cy, double x, double y, double nu);
// A column of sides cx, cy centred at (X, Y) on a plate of outline
// `contorno` (plan points, either sense): the distances of its faces from
// the free edges and, for a column standing partly out of the plate, the
// sides of the part inside (0 when the centre lies outside).
TPilastroSuPiastra PilastroSuContornoPiastra(const std::vector<std::array<double, 2>>& contorno, double X, double Y,
                                             double cx, double cy);

// The design with the mean values of each mesh element: per force, the
// sum over the element's nodes of its positive parts max(0, v)
// (SommaSollecitazioniPositive), of its negative parts min(0, v)
// (SommaSollecitazioniNegative), each then divided by the node count
// (DividiSollecitazioni). `somme` holds as many values as `valori`.
void SommaSollecitazioniPositive(const std::vector<double>& valori, std::vector<double>& somme);
void SommaSollecitazioniNegative(const std::vector<double>& valori, std::vector<double>& somme);
void DividiSollecitazioni(int conteggio, std::vector<double>& somme);
// The range of each force over one element of the mesh, from its nodes'
// least (`minimi`) and greatest (`massimi`) values of a combination (the
// same for a combination without seismic terms), one row per node: where
// the force changes sign inside the element, the mean of its negative
// parts and the mean of its positive parts, so that neither sign is
// averaged away (nodes -100, -100, +20, +20 give -50 and +10, not the
// -40 of the plain mean); where it keeps its sign, the plain mean of the
// least and of the greatest values, so that a field of one sign keeps the
// forces that act together (the twisting moment with its bending).
struct TMediaElementoPiastra {
    std::vector<double> Minimi, Massimi;
};
TMediaElementoPiastra MediaSollecitazioniElemento(const std::vector<std::vector<double>>& minimi,
                                                  const std::vector<std::vector<double>>& massimi);

struct TDatiInput_Pia {
    double h = 0, Copriferro = 4;
    TMaterialiPiastra Mat;
    int FiTonMin = 10, FiTonMax = 20;
    // With `BEstendiFimax` a layer that no diameter up to `FiTonMax` carries
    // goes on up to `FiTonSup` (26 mm), flagged with the outcome code of a
    // diameter beyond the user's; the user's least spacing binds only the
    // diameters below `FiTonMax`.
    bool BEstendiFimax = false;
    int FiTonSup = 26;
    // The user's least and greatest spacing of the bars; the code's limit
    // for slabs (2h and 35 cm, 25 cm under the Eurocode rules, of the code
    // `B_Normativa`) binds the greatest besides (PassoMassimoPiastra), unless
    // the materials are from tests.
    double InteraxMinUtente = 10, InteraxMaxUtente = 30;
    vantor::TNormativa B_Normativa = vantor::TNormativa::DM2018;
    // Service checks: stress limits (daN/cm²; 0 = not checked) and crack
    // width limits (mm; 0 = not checked) of the rare, frequent and
    // quasi-permanent combinations.
    std::array<double, 3> SigmaCLim{}, SigmaSLim{}, WLim{};
    // The least eccentricity factor of punching (BetaPilastroPiastra):
    // the columns' moments raise it, combination by combination.
    double Beta = 1.5;
    // Links of shear and punching: leg diameters, design and
    // characteristic strength of their steel (0: the bars' own).
    int FiStaffeMin = 8, FiStaffeMax = 12;
    // The user's limits of the strut's cotangent of the shear links (kept
    // within the norm's 1 to 2.5).
    double Cot_Teta_Min = 1, Cot_Teta_Max = 2.5;
    double fywd = 0, fywk = 0;
    // Factor on the moments and shears of a plate that is not a foundation
    // raft (1.3), which covers what the plate's mesh leaves out of its
    // moment peaks; 1 for a raft.
    double Amplificazione = 1;
    std::vector<TPuntoPiastra> Slu;
    std::array<std::vector<TPuntoPiastra>, 3> Sle;
    // The resistance check at the damage limit state (NTC 2018 §7.3.6.1):
    // the results of its combinations (none: not checked), against the
    // resistances of the ultimate check; the bars and links hold both.
    std::vector<TPuntoPiastra> ArrayCarichi_LasPia_SLD;
    std::vector<TPilastroSuPiastra> Pilastri;
    // The plate's outline and openings in plan (cm): the control perimeters
    // of punching count only their part inside the plate, outside the
    // openings and their shadows (without an outline, the free edges
    // `Bordi` of each column alone shape them).
    std::vector<std::array<double, 2>> Pol_Plat;
    std::vector<std::vector<std::array<double, 2>>> Pol_Fori;
    // Check by blocks: the zone round each column (within 2·d of its
    // faces) gets bars of its own from the results inside it, never fewer
    // than the plate's; the plate's bars come from the results outside
    // every zone.
    bool PerBlocchi = false;
    // The older rules (D.M. 9/1/1996 and the first Eurocode as it adopts
    // it, any code but EN 1992-1-1 and the 2008 and 2018 norms): the
    // strips' crack width by ENV 1992-1-1 4.4.2.4 (CalcolaAperturaFessure)
    // and their shear resistance without links by its 4.3.2.3
    // (VerificaTaglioStriscia, γc 1.6), in place of EN 1992-1-1 7.3.4 and
    // 6.2.2. `TipoAderenza` 1 ribbed bars, else plain.
    bool NormeStoriche = false;
    int TipoAderenza = 1;
    // Punching by the older Italian rule (VerificaPunzonamentoTensioni,
    // no links) instead of EN 1992-1-1 6.4, with the concrete's punching
    // stress τ (daN/cm²).
    bool PunzonamentoTensioni = false;
    double TauPunzonamento = 0;
    // Under the Eurocode rules a plate with shear or punching links is at
    // least 20 cm thick (EN 1992-1-1 9.3.2(1)).
    bool SpessoreMinimoStaffe = false;
    // A foundation raft designed to stay elastic (NTC 2008 §7.2.5, the
    // preference "Progetto fondazione superficiale in campo elastico"): its
    // bars and each column zone's carry the ultimate and damage-limit
    // moments with the moment at which they first yield
    // (MomentoSnervamentoStriscia, the same bars at the other face), not
    // with their ultimate resistance.
    bool BProgElasticoFondSup = false;
    // The least steel of each face over the gross section that the
    // foundation rules ask besides the least steel of bending: 0.2 % for a
    // raft kept elastic under D.M. 14/01/2008 §7.2.5 (0: none).
    double RapportoMinimoFaccia = 0;
    // The panel's concrete or the raft steel is from tests on an existing
    // building: the code's least steel of a face (of bending, of the first
    // crack, of a raft kept elastic) is waived. The bars still carry the
    // forces and keep the service limits; the user's spacings bind.
    bool BTrascuraPrescrMinArm = false;
};
struct TStratoPiastra {
    double MEd = 0, MRd = 0; // ultimate design moment and resistance (daN·cm/m)
    double d = 0, AsRichiesta = 0;
    TBarrePiastra Barre;
    std::array<double, 3> MEs{}, SigmaC{}, SigmaS{}, Wk{}; // rare, frequent, quasi-permanent
    double VEd = 0, VRdc = 0;
    double MEdSld = 0, VEdSld = 0; // the same at the damage limit state
};
// The governing forces of one block of the check by blocks, over its
// results of each limit state (the ultimate always, the damage limit and
// the service combinations when checked): per layer the largest
// Wood-Armer design moment of its two faces (X the bars along x, which
// carry mx), and the largest shear across each strip (|vx| for the bars
// along x), all with the plate's amplification.
struct TSollVer {
    double MomM_Eff_Base_X = 0, MomM_Eff_Base_Y = 0, VSd_Max_X = 0, VSd_Max_Y = 0;
    double SLD_MomM_Eff_Base_X = 0, SLD_MomM_Eff_Base_Y = 0, SLD_VSd_Max_X = 0, SLD_VSd_Max_Y = 0;
    // Rare, frequent, quasi-permanent.
    std::array<double, 3> SLE_MomM_Eff_Base_X{}, SLE_MomM_Eff_Base_Y{};
};
// `nelBlocco` tells the results that belong to the block.
TSollVer SollecitazioniBlocco(const TDatiInput_Pia& p, const std::function<bool(const TPuntoPiastra&)>& nelBlocco);

// The reinforcement ratios a block needs with bars of diameter `fi` (the
// area of one face over the gross section b·h, the same bars at both
// faces): the least steel of the plate (the main block only; a column's
// zone lies inside the plate's bars), and per layer the least ratio that
// carries its bending at the ultimate and damage limit states, its service
// stresses and crack widths, each found by bisection, at least 0.025 %;
// and, for the main block, the least ratio whose concrete carries the
// strip's shear without links (0 when no ratio does: links then).
// `aX`, `aY` the distances of the layers' axes from the faces (cm).
struct T_ArmBL {
    double Ro_Nec_MinArm = 0, Ro_X_Nec_Flex = 0, Ro_Y_Nec_Flex = 0, Ro_X_Nec_Taglio = 0, Ro_Y_Nec_Taglio = 0;
    double RoX() const { return std::max({Ro_Nec_MinArm, Ro_X_Nec_Flex, Ro_X_Nec_Taglio}); }
    double RoY() const { return std::max({Ro_Nec_MinArm, Ro_Y_Nec_Flex, Ro_Y_Nec_Taglio}); }
};
T_ArmBL RapportiArmaturaBlocco(const TDatiInput_Pia& p, const TSollVer& s, int fi, double aX, double aY,
                               bool principale);
// The least ratio in [0.00001, 0.5] at which `regge` holds, by bisection
// until a holding value lies within `tolleranza` of the failing one below
// it: 0 with no demand, 0.5 when even that fails.
double RapportoMinimoBlocco(bool domanda, const std::function<bool(double)>& regge, double tolleranza);

// The bars of every block from their ratios (`necessari[b][i]` of block b,
// the main one first, with diameter `diametri[i]`): the least diameter at
// whose closest spacing max(φ + 2 cm, 2φ) every block's ratio fits and at
// which no block needs bars closer than the user's least spacing, else the
// largest; then each block's spacing in whole centimetres for its own
// ratio, at most the user's greatest, at least the closest.
struct TArmaturaBlocchi {
    int Fi = 0;
    std::vector<std::array<double, 2>> Passi; // per block: along x, along y (cm)
};
TArmaturaBlocchi ScegliArmaturaBlocchi(const std::vector<int>& diametri,
                                       const std::vector<std::vector<T_ArmBL>>& necessari, double passoMin,
                                       double passoMax, double h);

// A block's two layers with the bars chosen (diameter `fi` at `passoX`
// along x, inside the layer along y at `passoY`), checked for its forces:
// the bending at the ultimate and damage limit states, the service
// stresses and cracks, the least steel; their codes.
struct TStratoPiastra;
void VerificaBloccoArmato(const TDatiInput_Pia& p, const TSollVer& f, int fi, double passoX, double passoY,
                          TStratoPiastra& x, TStratoPiastra& y, std::vector<uint8_t>& codiciX,
                          std::vector<uint8_t>& codiciY);

// The zone round one column in the check by blocks.
struct TBloccoPiastra {
    TStratoPiastra X, Y;
    std::vector<uint8_t> CodiciX, CodiciY;
    int NumPunti = 0; // results inside the zone (0: the plate's bars, the mesh too coarse)
    // The zone's own links: where its concrete falls short of its shear, a
    // grid laid for it (never sparser than the plate's); else the plate's,
    // which run through it. Checked as laid, at the ultimate and, when
    // checked, the damage limit state (codes 52, 179).
    TArmaturaTaglioPiastra Staffe;
    std::vector<uint8_t> CodiciTaglio;
    bool Verificata() const { return CodiciX.empty() && CodiciY.empty() && CodiciTaglio.empty(); }
};
struct TEsitoPiastra {
    TStratoPiastra X, Y; // bars along x (carry mx) and along y (carry my)
    // One per column with the check by blocks, in column order.
    std::vector<TBloccoPiastra> Blocchi;
    std::vector<TPunzonamento> Punzonamento;
    std::vector<TPerimetroPunzonamento> Perimetri;
    // Per column: its punching links (not `Necessaria` when none).
    std::vector<TArmaturaPunzonamento> ArmaturePunzonamento;
    // Shear links of the plate (not `Necessaria` when the concrete alone
    // carries the shear of both strips).
    TArmaturaTaglioPiastra Staffe;
    std::vector<uint8_t> CodiciTaglio;
    // The shear at the damage limit state against the concrete, or the
    // links when the plate has them (`Eseguita` false: not checked).
    struct TTaglioSld {
        bool Eseguita = false;
        double VEd = 0, VRd = 0, CoeffSic = 1000;
    } TaglioSld;
    // The bending of both layers checked at the damage limit state (its
    // results given), apart from its shear.
    bool FlessioneSldEseguita = false;
    // The least thickness that holds the four bar rows, their covers and a
    // gap of max(2 cm, two inner bars) between the faces' rows; 20 cm with
    // links under `SpessoreMinimoStaffe` (code 61 when the rows fit).
    double SpessoreMinimo = 0;
    std::vector<uint8_t> CodiciX, CodiciY, CodiciPunzonamento, CodiciSpessore;
    bool Verificata() const
    {
        for (const auto& b : Blocchi)
            if (!b.Verificata())
                return false;
        return CodiciX.empty() && CodiciY.empty() && CodiciPunzonamento.empty() && CodiciSpessore.empty() &&
               CodiciTaglio.empty();
    }
};
// The shear of one block on its own bars (NTC 2018 §4.1.2.3.5.1, without
// links): of its two strips the one nearer its concrete's resistance, at
// the ultimate or (`sld`) the damage limit state; where the concrete falls
// short, the plate's links carry it.
struct TTaglioBlocco {
    double VEd = 0, VRdc = 0, VRd = 0, CoeffSic = 1000;
    bool Staffe = false;
};
TTaglioBlocco TaglioBloccoPiastra(const TStratoPiastra& x, const TStratoPiastra& y,
                                  const TArmaturaTaglioPiastra& staffe, bool sld);
// The links laid in a column's zone: its shear grid and its column's
// punching legs (radial spacing sr across, tangential st along) as one
// grid, the larger diameter at the tighter spacing of each direction, so
// that it holds both; either alone when the other is not needed.
struct TStaffeZonaPiastra {
    int Fi = 0;
    double Trasv = 0, Long = 0, Richiesta = 0, Disposta = 0;
};
TStaffeZonaPiastra StaffeZonaPiastra(const TArmaturaTaglioPiastra& taglio, const TArmaturaPunzonamento& punz);
// The bars along y form the outer layer at both faces, those along x lie
// inside them; both layers are the same at the top and at the bottom.
// The shear of a strip is not checked at the points within 2·d of the faces
// of a column standing on the plate: punching checks that zone (d taken
// with the least bars, so the zone errs on the large side).
TEsitoPiastra VerificaPiastra(const TDatiInput_Pia& dati);
// The governing zone of the check by blocks, counted from 0: when every
// zone and every punching check holds, among the zones with the densest
// bars along x or along y (every zone when the spacings do not differ),
// else among all, the one with the least ratio of resistance over demand:
// bending of both layers, the service stresses and crack widths checked,
// the bending at the damage limit state when checked, its shear
// (TaglioBloccoPiastra, at both states when checked) and its column's
// punching ratio (`punzonamento`, one per column); the first on a tie.
std::size_t RiassumiBlocchiSecondari(const TDatiInput_Pia& dati, const TEsitoPiastra& e,
                                    const std::vector<double>& punzonamento);
// The check of bars a plate already has (an existing building's slab
// under assessment), nothing designed: the outer layer along y (carrying
// my) and the inner one along x, each at `Copriferro` from the faces (the
// inner layer is not moved inwards), checked for bending at the ultimate
// limit state on the larger Wood-Armer demand of its two faces
// (VerificaFlessioneBarreDate: no hardening, εud 1 %); the shear, the
// largest |vx| or |vy| of every point, by the older rules without links
// (VerificaTaglioNormeStoriche) on the inner layer's area, the depth taken
// as the thickness. Codes 51 (each layer) and 52; no service check.
struct TBarreDatePiastra {
    int FiX = 0, FiY = 0;          // mm
    double PassoX = 0, PassoY = 0; // cm
};
struct TEsitoPiastraBarreDate {
    TStratoPiastra X, Y;
    double CoeffSicX = 0, CoeffSicY = 0;
    TDatiVerTaglio Taglio;
    std::vector<uint8_t> CodiciX, CodiciY, CodiciTaglio;
    bool Verificata() const { return CodiciX.empty() && CodiciY.empty() && CodiciTaglio.empty(); }
};
TEsitoPiastraBarreDate VerificaPiastraSLU(const TDatiInput_Pia& dati, const TBarreDatePiastra& barre);
// The loaded area of column `c` in plan (cm): its footprint's convex
// outline when it is not a rectangle (a round or polygonal column, or a
// column and the pile below it joined), else its rectangle; the part
// inside the plate for a column standing partly out of it.
std::vector<std::array<double, 2>> AreaCaricataNodo(const TPilastroSuPiastra& c);
// The distance of (x, y) from the convex outline `area` (0 inside).
double DistanzaAreaCaricata(const std::vector<std::array<double, 2>>& area, double x, double y);
// The distance of a column's zone from its loaded area: its control
// perimeter at 2·d (d with the least bars, so that the zone errs on the
// large side), at h/2 under the older Italian punching rule.
double DistanzaZonaPilastro(const TDatiInput_Pia& dati);
// Whether (x, y) lies in the zone of column `k`: within its control
// perimeter, the loaded area offset with rounded corners
// (EN 1992-1-1 figure 6.13).
bool PuntoInBloccoPiastra(const TDatiInput_Pia& dati, std::size_t k, double x, double y);
// The outline of column `k`'s zone in plan (cm), counter-clockwise: its
// loaded area offset by the zone's distance, the rounded corners as
// chords (empty for no such column).
std::vector<std::array<double, 2>> ContornoBloccoPiastra(const TDatiInput_Pia& dati, std::size_t k);
// Whether (x, y) lies in the zone of any column.
bool PuntoInZonaPunzonamento(const TDatiInput_Pia& dati, double x, double y);

// The soil under a foundation raft resting on springs, at the ultimate limit
// state: for A1+M1 and A2+M2, long and short term, the largest soil
// pressure under the raft over the combinations of the foundation set
// against the design bearing capacity of the strata under its vertices
// (plan B × L of the raft, base at `profondita` cm), into the raft
// record's ultimate bearing blocks. False when a case that ran failed;
// true, with the blocks cleared, for a raft not on soil.
bool VerificaTerrenoPlatea(checkdata::TPLatea& p, const nubrel::TSol& sol, int piano, int num, int gruppo,
                           double profondita, TRisorseVerifica& r);

// The residual settlement of a raft at the damage limit state (NTC 2018
// §7.11.5.3.1) on the hyperbolic pressure-settlement law of its springs'
// modulus k (daN/cm³): the largest SLD pressure under the raft against the
// design capacity qd of set A1 (2.3·qd when only approach 2 is run); the
// allowed residual settlement in mm. Codes 10 (pressure at or beyond the
// limit) and 11 (residual settlement too large).
struct TEsitoSpostamentoSldPlatea {
    bool Eseguito = false;
    double Sigma = 0, SigmaLim = 0, uTot = 0, uRes = 0, Ammesso = 0;
    double CoeffSic = 32000;
    uint8_t Codice = 0;
};
TEsitoSpostamentoSldPlatea SpostamentoSldPlatea(double sigmaSld, double qd, bool soloApproccio2, double k,
                                                double ammesso);
void ScriviSpostamentoSldPlatea(checkdata::TPLatea& p, const TEsitoSpostamentoSldPlatea& e);
// The service settlements of a raft's points folded into its record of the
// combination (0 rare, 1 frequent, 2 quasi-permanent): each point a metre
// square under its pressure, the Winkler part p/k and the consolidation of
// the column after `anni` years; the failure code of the combination.
struct TPuntoCedimento;
struct TarrayColStra;
struct TPuntoPianta;
void CedimentiServizioPlatea(checkdata::TPLatea& p, int combinazione, uint8_t codice, uint8_t millesimi,
                             const std::vector<TPuntoCedimento>& punti, const TarrayColStra& colonna, double k,
                             double anni, double L, double B);
// The L × B rectangle (cm) of a raft's plan area with the proportions of its
// extents: the area each point's pressure loads in the strata.
void RettangoloEquivalentePlatea(const std::vector<TPuntoPianta>& contorno, double& L, double& B);

class TGiornaleVerifiche;
// The messages of the raft's failed or warned bearing cases.
void VisualizzaErroriTerrenoPlatea(const checkdata::TPLatea& p, TGiornaleVerifiche& g);

// The punching rule of the design code (`normativa`, the project's
// selector): under the D.M. 1996 rules (selector 2) the plate's resistance
// without links 0.5·fctd·u·h (§4.2.2.3.2), fctd = fctk/γc of the concrete
// (fctk = 0.7·fctm when the material gives none; γc the plate's); under
// the others EN 1992-1-1 6.4.
void RegolaPunzonamentoPiastra(TDatiInput_Pia& d, vantor::TNormativa normativa, double fctk, double fctm);
// A plate of existing concrete `nCls` and link steel `nSta` under an
// assessment: its shear and punching are brittle mechanisms, which take
// the strengths over the code's partial factors too (γc at least 1.5 in
// VRd,c and the older code's punching stress, fcd over it in the struts,
// the links' fyk over γs 1.15); a new plate's stay as entered. Run after
// the plate's materials and links are set.
void ResistenzeFragiliPiastra(const nubrel::TInputMovra& m, int nCls, int nSta, TDatiInput_Pia& d);
// The greatest spacing of a plate's bars (cm): the user's, never wider than
// the code lets a slab's bars lie (LimitiInterasseBarre: 2h and 35 cm, 25 cm
// under the Eurocode rules, EN 1992-1-1 9.3.1.1(3)); the user's alone for
// materials from tests.
double PassoMassimoPiastra(const TDatiInput_Pia& p);
// Whether code `normativa` (the project's selector) is one of the older
// rules of `TDatiInput_Pia::NormeStoriche`.
bool NormeStorichePiastra(vantor::TNormativa normativa);
// The bar steel of the rafts and plates of storey `piano`: the one of the
// storey's raft preferences, steel 1 when none is set.
int AcciaioPiastraPiano(const checkdata::TPreferenzeVerifiche& p, int piano);
// `TDatiInput_Pia::BTrascuraPrescrMinArm` of a raft or plate of concrete
// `numCls` on storey `piano`: its concrete or the storey's raft steel is
// from tests.
bool TrascuraPrescrMinArmPiastra(const vantor2::TEditorMaterialiDialog& materiali,
                                 const checkdata::TPreferenzeVerifiche& p, int piano, int numCls);

// Every result the design of raft or plate panel `num` of storey `piano`
// reads in the combinations of check kind `tipoVerifica` (a
// corlin::TTipoVerifica), before the envelope keeps the governing ones, with
// the columns standing on it found as the run finds them: at the element
// centres (`soloCentri`, the preferences' default), each reading widened
// by the means of the element's nodes kept apart by sign
// (MediaSollecitazioniElemento), or the readings at the centres and the
// vertices;
// at the nodes on the faces of every column footprint that the mesh follows
// in both cases, with the moments of the column's force spread over its
// footprint (CorrezioneImprontaPilastro), and nothing inside those
// footprints.
std::vector<TPuntoPiastra> PuntiLettiPiastra(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calcolo,
                                             corlin::TPreparaDatiInviluppo& inv, int piano, int num, int tipoVerifica,
                                             bool soloCentri);

// The columns standing on raft or plate panel `num` of storey `piano` as the
// run finds them, with their forces and, combination by combination of
// check kind `tipoVerifica`, their moments at the plate.
std::vector<TPilastroSuPiastra> PilastriLettiPiastra(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calcolo,
                                                     corlin::TPreparaDatiInviluppo& inv, int piano, int num,
                                                     int tipoVerifica);

// The checker of the raft family of the check run: one raft record.
bool VerificatorePlateeCA(std::vector<uint8_t>& record, TRisorseVerifica& r);
// The messages of a failed raft, from the codes of its last stored output.
class TGiornaleVerifiche;
void VisualizzaErroriPlatea(const std::vector<uint8_t>& record, TGiornaleVerifiche& g);

} // namespace checks
