#pragma once
// Sections of a floor rib: ultimate bending resistance with given bars (and a
// bonded FRP strip or steel plate at the bottom), stresses of the cracked
// section under a service moment, crack width, the debonding strength of a
// bonded strengthening, and the bars of the nine sections of a span of an
// existing floor.
//
// Units: cm, daN, daN*cm, daN/cm² unless a name says otherwise (crack width
// in mm, FRP sizes in mm and moduli in GPa where the bond formulas use them).
// The rib module is a T: flange (topping) of the module width on top, rib
// below. Sagging puts the flange in compression; hogging the rib's bottom.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checkdata/sections/USezioneLegnoCls.h"
#include "checkdata/strengthening/USezioniRinforzate.h"

namespace checkdata {

// Section record of a rib module: half module width, half rib width left and
// right, flange (topping) thickness, rib height below the flange, cover to
// the bar surface.
struct TGeometriaSezioneSolaio {
    double SemiModulo = 0, SemiNervSx = 0, SemiNervDx = 0, Ala = 0, Nervatura = 0, Copriferro = 0;
    double B() const { return 2 * SemiModulo; }
    double bo() const { return SemiNervSx + SemiNervDx; }
    double H() const { return Ala + Nervatura; }
};

// One bar: depth of its centre from the top edge (cm) and area (cm²).
struct TBarraSolaio {
    double y = 0, A = 0;
    double Fi = 0; // diameter (mm), for the crack spacing
};

// Bonded layer at the bottom fibre (sagging only): area (cm²), modulus
// (daN/cm²), design stress and strain at debonding (daN/cm², strain).
struct TRinforzoSezioneSolaio {
    double A = 0, E = 0, fdd = 0, epsdd = 0;
};

struct TMaterialiSezioneSolaio {
    double fcd = 0;          // design compressive strength of the concrete
    double epsC2 = 0.002, epsCu = 0.0035;
    double fyd = 0, Es = 2100000;
};

// Ultimate bending resistance (NTC 2018 §4.1.2.3.4.2: plane sections,
// parabola-rectangle concrete without tension, elastic - perfectly plastic
// bars) under the axial force NEd (compression positive). Returns MRd
// (daN*cm, magnitude) about mid-height; x is the neutral-axis depth from the
// compressed edge; `rottura` 1 concrete crushing, 2 strengthening debonding.
// A section that cannot balance NEd returns 0.
double MomentoResistenteSezioneSolaio(const TGeometriaSezioneSolaio& g, const std::vector<TBarraSolaio>& barre,
                                      const TMaterialiSezioneSolaio& m, bool sagging, double NEd,
                                      const TRinforzoSezioneSolaio* rinforzo, double& x, int& rottura);

// Cracked elastic section under the service moment M (daN*cm, sign by the
// strip: positive sagging), concrete without tension, bars with the modular
// ratio n. Gives the neutral-axis depth x from the compressed edge, the
// largest concrete compression σc and the largest bar tension σs (daN/cm²,
// both positive) and the cracked second moment Icr (cm⁴).
struct TTensioniSezioneSolaio {
    double x = 0, Icr = 0, SigmaC = 0, SigmaS = 0;
};
TTensioniSezioneSolaio TensioniSezioneFessurataSolaio(const TGeometriaSezioneSolaio& g,
                                                      const std::vector<TBarraSolaio>& barre, double n, double M);

// The same under an axial force N (daN, tension positive) with M about
// mid-height: the neutral axis from Nc Q(x) = |M| S(x) (S the first moment
// of the cracked transformed section about the neutral axis, Q its moment
// about mid-height), which may fall outside the section; N = 0 is the pure
// bending above. σc is the largest concrete compression, σs the largest bar
// tension (0 when every bar is compressed); Icr holds Q(x).
TTensioniSezioneSolaio TensioniSezioneFessurataSolaioNM(const TGeometriaSezioneSolaio& g,
                                                        const std::vector<TBarraSolaio>& barre, double n, double N,
                                                        double M);

// Crack width (mm) of the cracked section under M, by NTC 2018 C4.1.2.2.4
// (EN 1992-1-1 7.3.4): sr,max = 3.4 c + 0.8 x 0.5 x 0.425 φ / ρeff,
// εsm - εcm = max((σs - kt fctm / ρeff (1 + αe ρeff)) / Es, 0.6 σs / Es),
// hc,eff = min(2.5 (h - d), (h - x) / 3, h / 2). kt 0.6 for short-term
// loads, 0.4 for long-term ones. fctm, Ecm, Es in daN/cm².
struct TFessuraSezioneSolaio {
    double wk = 0, sr = 0, deps = 0, rhoEff = 0, SigmaS = 0;
};
TFessuraSezioneSolaio AperturaFessureSezioneSolaio(const TGeometriaSezioneSolaio& g,
                                                   const std::vector<TBarraSolaio>& barre, double M, double fctm,
                                                   double Ecm, double Es, double kt, double n = 15);

// Crack-width limits (mm) of the frequent and quasi-permanent combinations
// for bars of low sensitivity (NTC 2018 Tab. 4.1.IV): environment 0
// ordinary (0.4, 0.3), 1 aggressive (0.3, 0.2), 2 very aggressive (0.2, 0.2).
std::array<double, 2> LimitiAperturaFessureAmbiente(int ambiente);

// Bonded strengthening of existing floors.
// Effective bond length le (mm): sqrt(Ef[GPa] x 1000 x n x t[mm] / (2 fctm[MPa])).
// With lb = 0 the ratio is 0 and the status 4; otherwise ratio lb / le and
// status 5 when below 1, else 0.
double LunghezzaEfficaceAncoraggioRinforzo(double& rapporto, int& stato, double fctmMPa, double t, double n,
                                           double EfGPa, double lb);
// Debonding stress ffdd (MPa) and design strain epsfdd (per mille) of a
// bonded layer, by the older fracture-energy rule with γc. The floor check
// takes it for bonded steel plates; bonded FRP debonds by the strips' rules
// of beams (CalcolaResistenzaDelaminazioneFRP). Kind 0 and 2 end sections, 1 intermediate ones. a 0 for FRP
// (no end anchorage strength), 1 for steel plates. fctm, fck in daN/cm²; Ef
// in GPa; bf, t in mm; b (the rib width), Lfin, Lini in cm; epsLim in per
// mille.
void TensioneScollamentoRinforzo(int tipo, double& ffdd, double& epsfdd, double a, double fctm, double fck,
                                 double gammaC, double gammaF, double epsLim, double eta, double EfGPa, double bf,
                                 double t, double n, double Lfin, double Lini, double b);

// Bars and strengthening of one section of an existing floor span.
struct TArmSezSolaio {
    float xi = 0;
    std::vector<uint8_t> FiS, FiI;
    std::vector<float> AfS, AfI;
    std::vector<float> Dfe;
    std::vector<std::array<float, 2>> XYFe; // x across the rib, y up from mid-height (cm)
    float Afsup = 0, AfInf = 0;
    uint8_t F1S = 0, F2S = 0, F3S = 0, F1I = 0, F2I = 0, F3I = 0;
    int32_t NF1S = 0, NF2S = 0, NF3S = 0, NF1I = 0, NF2I = 0, NF3I = 0;
    float Afrp_AccCarp = 0, Lini = 0, Lfin = 0;
    uint8_t TipoSezResTaglio = 1;
};

// Given bars of an existing floor span (lengths as fractions of the span).
struct TFerriSolaioEsistente {
    int nT = 0, dT = 0, nB = 0, dB = 0;         // group 1 top and bottom
    int nG = 0, dG = 0;                          // group 2 (bent bars)
    double aG = 0, bG = 0;
    int nL = 0, dL = 0, nR = 0, dR = 0;          // group 3 at the first and second support
    double aL = 0, bR = 0;
    int zA = 0, zB = 0;                          // solid zones: kind (0, 1, 2) and length fraction
    double fA = 0, fB = 0;
};

// Connected concrete topping cast over an existing floor: its thickness
// (mm) and mesh (bars per metre of width, diameter mm); the connectors:
// spacing along the floor (cm), slip modulus of one connector (daN/cm),
// headed stud diameter and height (mm), resistance on the steel side (daN);
// the topping's concrete (fck, fcd, fctk, Ecm, daN/cm², γc) and mesh steel
// (fyd, Es, daN/cm²).
struct TSolettaCollaborante {
    double Spessore = 0, BarrePerMetro = 0;
    int FiRete = 0;
    double PassoConnettori = 0, RigidezzaConnettore = 0;
    double FiConnettore = 0, HConnettore = 0, PrdAcciaio = 0;
    double fck = 0, fcd = 0, fctk = 0, Ecm = 0, GammaC = 1.5, fyd = 0, Es = 2100000;
};

// Strengthening of an existing floor: kind 20 bonded FRP, 21 bonded steel
// plate, 22 connected concrete topping. Widths and thicknesses in mm, the
// distances of the layer's ends from the support faces in cm.
struct TRinforzoSolaioEsistente {
    uint8_t Tipo = 0;
    double Larghezza = 0, NumStrati = 1, Spessore = 0;
    double DistInizio = 0, DistFine = 0;
};

// Material of a bonded layer: modulus (GPa), characteristic strain limit
// (per mille), environmental factor, partial factor; for steel plates the
// design yield strength (daN/cm²) that caps the debonding stress; for FRP
// the kG (mm) of its system's end debonding (KGSistemaFrp).
struct TMaterialeRinforzoSolaio {
    double EfGPa = 0, EpsLim = 0, Eta = 1, GammaF = 1.2, fyd = 0;
    double KG = KGFrpPreformato;
};

// Sizes `sez` to n sections (n = 9) and lays out the given bars, the shear
// zones and the bonded strengthening of a span of length L (cm).
void CalcolaArmatureSezioniSolaioEsistente(int n, bool conRinforzo, const TRinforzoSolaioEsistente& cons, double L,
                                           double H, double bo, double c, const TFerriSolaioEsistente& ferri,
                                           double semiApp1, double semiApp2, std::vector<TArmSezSolaio>& sez);

// The bars of an existing section as the section routines take them (depth
// from the top edge of a floor of height H).
std::vector<TBarraSolaio> BarreSezioneEsistente(const TArmSezSolaio& s, double H);

// The (N, M, V) triples of one section from its envelope extremes (N1, M1
// the minima, N2, M2 the maxima), with N and M negated as the section
// routines take them (compression and hogging positive) and the same V in
// each: four triples when N varies, two when the moments change sign, one
// (the moment of larger magnitude) otherwise. Values within the common
// tolerance of 0 are taken as 0; unused triples stay zero.
struct TCombinazioniSezione {
    std::array<std::array<double, 3>, 4> Terne{};
    int Num = 0;
};
TCombinazioniSezione CombinazioniSezioneNM(double N1, double M1, double N2, double M2, double V);

// One headed stud of a slab cast on a floor (a connected topping, a slab on
// timber beams), EN 1994-1-1 6.6.3.1 with γV 1.25: the concrete side's
// resistance PCls = 0.29 α d² √(fck Ecm) / γV (daN) from the stud's diameter
// d and height hsc (mm) and the concrete's fck and Ecm (N/mm²), with
// α = 0.2 (hsc/d + 1) for 3 ≤ hsc/d ≤ 4 and 1 above; the design resistance
// PRd = min(PCls, PMax), PMax the steel side (daN); the factor |PRd / F|
// against the force F (daN), at most 1000, 1000 without force. A stud
// shorter than 3 d is not allowed (the clause's formulas hold from 3 d) and
// a stud whose steel side is not given (PMax not above 0) has no known
// resistance: either keeps PRd 0, factor 0, and an Italian message says why.
struct TResistenzaPiolo {
    double Alfa = 0, PCls = 0, PRd = 0, Fs = 1000;
    bool NonVerificato = false;
    std::string Messaggio;
};
TResistenzaPiolo ResistenzaPiolo(double d, double hsc, double fck, double Ecm, double PMax, double F);

} // namespace checkdata
