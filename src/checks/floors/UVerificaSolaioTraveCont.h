#pragma once
// Checks of a floor strip or balcony solved by TCalcSolaioTraveCont: rib
// bending design and check at nine sections per member, minimum span moment,
// minimum steel, anchorage of the bottom bars at a cantilever's root, height
// rules, rib shear, elastic deflection and punching under the largest point
// load. The outcome is one check entry per member.
//
// Units as in UCalcSolaioTraveCont.h; material strengths in daN/cm².
// Nothing here keeps state between calls: strips checked on different
// threads (each with its own calculator) do not meet.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checks/floors/UCalcSolaioTraveCont.h"
#include "checkdata/sections/USolaiSezioni.h"
#include "checkdata/strengthening/USezioniRinforzate.h"
#include "platform/vantor/Strutture.h"

namespace checkdata {

// What the checks read besides the calculator.
struct TDatiVerificaSolaio {
    int DenomCarichi = 0;          // minimum span moment q L² / n (0: none)
    float copriferro = 2;          // cover to the bar surface (cm)
    int ffiMin = 8, ffiMax = 20;   // bar diameters the user allows (mm)
    bool EsegDefR = true, EsegDefF = true, EsegDefQ = true;
    double FrecciaLimR = 1.0 / 250, FrecciaLimF = 1.0 / 250, FrecciaLimQ = 1.0 / 250;
    vantor2::TMaterCls MaterCls;               // Rck, fck, fcd, fctk, γc, Ec
    vantor2::TMaterAcciaioArmature MaterAccArm; // fyk, γs, Es
    // An existing concrete of an assessment (its properties from tests):
    // MaterCls holds it as the assessment reads it (fc = fm/FC with γc and
    // αcc 1 where the tests' mean is stored, else as entered), and its fck
    // is that fc, never 0.83 Rck of the class entered with it. Bending and
    // the service checks take fc; the brittle mechanisms (the rib's shear,
    // punching, the strengthening's debonding) take it over the larger of
    // its γc and the code's, GammaCFragile, and FcdFragile in place of fcd.
    bool ClsEsistente = false;
    double GammaCFragile = 1.5, FcdFragile = 0;
    nubrel::TSolaio dati;                       // floor type
    TSolaiATrCont Solaio;
    bool Drittisuperiori = false;  // a straight top bar along every long span
    bool SoloFerriDritti = false;  // bottom bars straight only (no bent bars)
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;
    uint8_t MetodoVerifica = 0;
    bool ControlloLuce = true;     // total height against the clear span
    // Shear of members without shear reinforcement: CRd,c = C / γc, the
    // user's vmin (MPa) when given, k1.
    float CoeffC = 0.18f;
    bool VminUtente = false;
    float Vmin = 0;
    float k1 = 0.15f;
    float TauC0 = 0;               // allowable shear stress (allowable-stress method)
    // Allowable-stress method (D.M. 14/02/1992): the allowable concrete and
    // steel stresses (daN/cm²) and the modular ratio of the cracked section;
    // the concrete's as the grade gives it: the check cuts it for a slab or
    // topping under 5 cm.
    float SigmaAmmCls = 0, SigmaAmmAcc = 0;
    float CoeffOmogeneizzazione = 15;
    bool solobalcone = false;
    TTipoSolaioTralicciato Traliccio; // kind 4: the girders' rib sizes
    // Kind 12 with the producer's joist values: the joists carry the span
    // (their service moment and shear per rib), bars only at the supports.
    // Without them the rib is designed as a cast rib with its bars.
    TTipoSolaioCAP TravettiCAP;
    // Kind 0 whose semi-solid bands widen every rib instead of leaving out
    // the blocks of alternate rows: the concrete the band adds to a rib (cm,
    // half on each side; 0: alternate rows).
    float AllargamentoFasceSemipiene = 0;
    // Service stresses (rare, frequent, quasi-permanent): the switches that
    // make a failure count and the limits (daN/cm²; 0: no limit), NTC 2018
    // §4.1.2.2.5: 0.60 fck and 0.80 fyk rare, 0.45 fck quasi-permanent.
    bool EsegTenR = false, EsegTenF = false, EsegTenQ = false;
    std::array<float, 3> TensLimCls{}, TensLimAcc{};
    // Under the Eurocode (code 3) the limits above are replaced by these
    // coefficients of the national choices on fck and fyk.
    TCoeffTensioniEsercizioEC2 CoeffTensioniEC2;
    // Crack widths (mm; 0: no limit), NTC 2018 §4.1.2.2.4.
    bool EsegFesR = false, EsegFesF = false, EsegFesQ = false;
    double wKlim_rare = 0, wKlim_freq = 0.4, wKlim_qperm = 0.3;
    // Existing floor: its given bars and its bonded strengthening, checked
    // instead of designed.
    bool SolaioEsistente = false;
    TFerriSolaioEsistente FerriEsistenti;
    TRinforzoSolaioEsistente Rinforzo;
    TSolettaCollaborante Soletta; // the connected topping of strengthening kind 22
    TMaterialeRinforzoSolaio MaterRinforzo;
    // The concrete as a bonded FRP's debonding takes it (mean strengths,
    // confidence factor: checks::CalcestruzzoFrpValutazione); left empty,
    // the check reads it from fck (checks::CalcestruzzoFrpModello).
    TCalcestruzzoFRP ClsFrp;
};

// The concrete's characteristic strength as the strip's checks read it: the
// record's fck for an existing concrete of an assessment (fm/FC, or the
// strength entered for it), else 0.83 Rck where the class gives one.
double FckVerificaSolaio(const TDatiVerificaSolaio& d);

// Ultimate result of a section: acting and resisting N and M (envelope
// signs), safety factor, depth of the neutral axis (cm).
struct TDatiResistentiSolaio {
    float NEd = 0, MEd = 0, NRd = 0, MRd = 0, Cs = 10000, X = 0;
};

// Serviceability results of a section under one combination (rare,
// frequent, quasi-permanent): crack code (35, 36, 37 failed), width (mm)
// and ratio limit / width; stress code (32, 33, 34 failed), σc and σs
// (daN/cm²), the least ratio limit / stress, N and M of the governing
// extreme; the side of the wider crack (1 minimum moment, 2 maximum).
// The envelope of the combination at the section as the calculation gave
// it (largest and least N, M, V, the largest downward displacement UzMin,
// cm): `Inviluppo` is false where it was not kept (an entry written before
// it was, or a strip checked by the allowable-stress method).
struct TDatiSleSezioneSolaio {
    uint8_t CodFess = 0;
    double wk = 0;
    float CsFess = 10000;
    uint8_t CodTens = 0;
    float SigmaC = 0, SigmaS = 0, CsTens = 10000, N = 0, M = 0;
    uint8_t LatoFess = 0;
    bool Inviluppo = false;
    double NMax = 0, MMax = 0, VMax = 0, NMin = 0, MMin = 0, VMin = 0, UzMin = 0;
};

// Of the candidate results of a section, the one of least safety factor
// (the first of equals).
const TDatiResistentiSolaio& ScegliRisultatoGovernante(const std::array<TDatiResistentiSolaio, 4>& r);

// Working record of one section of one member.
struct TDatiParzialiSezione {
    uint8_t CodeError = 0;               // 0, 3, 5, 8, 10 (height rules)
    uint8_t codeErrorPressoTensoFle = 0; // 0, 6, 9
    uint8_t CodeErrorTaglio = 0;         // 0, 4
    float ControlloTaglio = 0;           // rib shear resistance VRd (daN)
    float Tmax = 0;                      // design shear
    uint8_t tipoSez = 1;                 // 1 rib, 2 semi-solid band, 3 solid band
    uint8_t f1 = 0, f2 = 0;              // bar diameters B, A (mm)
    uint8_t nf1_in = 0, nf2_in = 0, nf1_es = 0, nf2_es = 0;
    TDatiResistentiSolaio resistenze;         // governing side (sagging or hogging)
    // Allowable-stress method: σc and σs of the governing (N, M) pair and
    // its least ratio allowable / acting stress.
    float SigmaMaxcls = 0, SigmaMaxAcc = 0, CoeffSic_TA = 10000;
    // Deflection of the member (section 0 only): per combination code,
    // ratios and safety ratio.
    std::array<uint8_t, 3> CodDef{};
    std::array<double, 3> FrecciaRel1{}, FrecciaRel2{}, CsFreccia{};
    std::array<TDatiSleSezioneSolaio, 3> dati_Sle{};
    // Existing floors: the given bars' areas, the strengthening area (cm²)
    // and its debonding stress (daN/cm²) and strain (per mille).
    float AfsupEs = 0, AfinfEs = 0, AfRinf = 0, Ffdd = 0, Epsfdd = 0;
    // Prestressed joists: their required penetration into the left and
    // right support (cm), at sections 1 and 9.
    float SPenetrTravCap_SX = 0, SPenetrTravCap_DX = 0;
    // Connected topping of an existing floor: its governing bending result,
    // its share of the shear and its resistance (daN) and factor, the
    // connector force (daN), the connectors' resistances and factor; codes
    // 21 bending, 22 shear, 23 connectors.
    TDatiResistentiSolaio resistenzeSolC;
    float TmaxSolC = 0, ControlloTaglioSolC = 0, CsTaglioSolC = 1000;
    float TScorrC = 0, PrdCls = 0, PrdC = 0, CsScorrC = 1000;
    uint8_t EsitoScorrC = 0;
    uint8_t codeErrorPressoTensoFleSolC = 0, CodeErrorTaglioSolC = 0, CodeErrorScorrSolC = 0;
};
// [member 1..][section 0..9].
using TdatiParziali = std::vector<std::array<TDatiParzialiSezione, 10>>;

// Ultimate results at a check position (section 1, 5 or 9 of the member).
struct TDatiVerSolaioSlu {
    uint8_t nf1_in = 0, nf1_es = 0;
    float ControlloTaglio = 0;
    uint8_t tipoSez = 0;
    double NMax = 0, MMax = 0, VMax = 0, NMin = 0, MMin = 0, VMin = 0, UzMin = 0;
    float Tmax = 0;
    TDatiResistentiSolaio resistenze;
    float Aflsup = 0, Aflinf = 0;  // cm²
    float AfRinf = 0, Ffdd = 0, Epsfdd = 0; // strengthening of an existing floor
    // Connected topping (as in TDatiParzialiSezione); all zero without one.
    TDatiResistentiSolaio resistenzeSolC{0, 0, 0, 0, 0, 0};
    float TmaxSolC = 0, ControlloTaglioSolC = 0, CsTaglioSolC = 0, TScorrC = 0, PrdCls = 0, PrdC = 0, CsScorrC = 0;
    uint8_t EsitoScorrC = 0;
};
// Allowable-stress results at a check position: σc and σs of the governing
// pair (daN/cm²), their least ratio (at most 100), the acting shear stress
// (at least 0.00001). 16 bytes in the entry.
struct TDatiVerSolaioTA {
    float SigmaMaxcls = 0, SigmaMaxAcc = 0, CoeffSic_TA = 0, TaoTA = 0;
};
static_assert(sizeof(TDatiVerSolaioTA) == 16);
struct TDatiVerSolaioDefo {
    double FrecciaRel1 = 0, FrecciaRel2 = 0, CsFreccia = 100000;
};

// Check entry of one member (span or cantilever) of the strip.
struct TVerificaCampataSolaio {
    uint8_t CodeErrorSlu = 0, CodeErrorSluPreTensFless = 0, CodeErrorSluTaglio = 0;
    uint8_t CodeErrorSleR_defo = 0, CodeErrorSleF_defo = 0, CodeErrorSleQp_defo = 0;
    uint8_t f1 = 0;
    int32_t dfp_Sx = 0, dfp_Dx = 0, dfsp_Sx = 0, dfsp_Dx = 0; // solid and semi-solid bands (cm)
    // Bars of the span as the drawings lay them: straight bottom and top
    // bars, top stubs over the supports (count, length into the span, cm),
    // bent bars with the distances of their bends from the ends (cm).
    uint8_t num_FerriLongInf = 0, num_FerriLongSup = 0;
    uint8_t num_MonconeSx = 0, num_MonconeDx = 0;
    int32_t lung_MonconeSx = 0, lung_MonconeDx = 0;
    uint8_t num_Sag = 0;
    int32_t lung_SagSx = 0, lung_SagDx = 0;
    uint8_t PassoMolloniBal_CA = 0, PassoMoncBal_CA = 0; // solid-slab balcony spacings (cm)
    uint8_t fi_ArmTras = 0, num_ArmTras = 0;
    // Prestressed joists: bottom stubs at the supports, and the top and
    // bottom anchorage bars (diameter f1_Ancoraggi) into a support as deep
    // as the floor (count, length from the support's axis, cm).
    uint8_t num_MonconeSx_inf = 0, num_MonconeDx_inf = 0;
    int32_t lung_MonconeSx_inf = 0, lung_MonconeDx_inf = 0;
    uint8_t f1_Ancoraggi = 0;
    uint8_t num_AncoraggioSx = 0, num_AncoraggioDx = 0, num_AncoraggioSx_inf = 0, num_AncoraggioDx_inf = 0;
    int32_t lung_AncoraggioSx = 0, lung_AncoraggioDx = 0, lung_AncoraggioSx_inf = 0, lung_AncoraggioDx_inf = 0;
    // Punching (entry 1 only).
    float tao_Punz = 0, Vrp = 0;
    bool EsitoPunz = true;
    float CsPunz = 100;
    std::array<TDatiVerSolaioSlu, 3> dati_Slu;
    std::array<TDatiVerSolaioDefo, 3> dati_Sle_defo; // rare, frequent, quasi-permanent
    std::array<TDatiVerSolaioTA, 3> dati_TA{};        // allowable-stress method only
    uint8_t CodeErrorSleR_fess = 0, CodeErrorSleF_fess = 0, CodeErrorSleQp_fess = 0;
    uint8_t CodeErrorSleR_tens = 0, CodeErrorSleF_tens = 0, CodeErrorSleQp_tens = 0;
    // Connected topping: bending 21, shear 22, connectors 23.
    uint8_t CodeErrorSluPreTensFlessSolC = 0, CodeErrorSluTaglioSolC = 0, CodeErrorSluScorrSolC = 0;
    // [combination][section 1, 5, 9].
    std::array<std::array<TDatiSleSezioneSolaio, 3>, 3> dati_Sle{};
    double SismaZ = 0;       // vertical seismic line load of the member (daN/cm)
    float Cop_Da_Dan = 0;
    // Lattice girders (kind 4), spans only: the casting stage, the girders
    // alone between the props (UTralicciPrimaFase.h): its codes and added
    // bars, its least safety ratio, the prop spacing and the deflection
    // between the props (cm). All zero where the stage is not checked.
    TSolTraliccioDatiOut Fase1;
    float CsFase1 = 0, InterassePuntelli = 0, FrecciaFase1 = 0;
    // Warning of the member, outside the outcome (0 none; a code of
    // TCalcSolaioTraveCont::IdentificaErrore).
    uint8_t CodeWarn = 0;
    // Allowable-stress method: the allowable concrete, steel and shear
    // stresses the sections were checked against (daN/cm²), the concrete's
    // as cut for a thin slab; 0 under limit states and in entries written
    // before they were kept.
    float SigmaAmmCls = 0, SigmaAmmAcc = 0, TauC0 = 0;
};
// Warning code of the member under the strip's largest point load when
// that load's punching check is not satisfied.
constexpr uint8_t CodiceAvvisoPunzonamento = 7;
// Entry 0 is left empty; entry m belongs to member m.
using TdatiVerificheSolaio = std::vector<TVerificaCampataSolaio>;

// Switches of the serviceability checks that count in the outcome.
struct TSleAbilitateSolaio {
    bool DefR = true, DefF = true, DefQ = true;
    bool FesR = false, FesF = false, FesQ = false;
    bool TenR = false, TenF = false, TenQ = false;
};

// Whether a strip or a balcony is checked by allowable stresses: the method
// asked is 1 and the code is the D.M. 14/02/1992 one, the only code whose
// allowable stresses the floor checks carry; under any other code they check
// limit states whatever the method. The result windows choose their rows by
// it, so that they show the figures the check worked out.
bool SolaioVerificatoTensioniAmmissibili(vantor::TNormativa Normativa, int MetodoVerifica);
// Rib shear resistance without shear reinforcement of member m, section s
// (ultimate envelope of `calc`), by design code and method; true when
// VEd < VRd. Under the allowable-stress method VRd holds the acting stress.
bool ResistenzaTaglioNervatura(const TCalcSolaioTraveCont& calc, int m, int s, float fcdv, float fctd, float fck,
                               float gammac, float bw, float Ac, float Hg, uint8_t d1, uint8_t d2, uint8_t nf1_in,
                               uint8_t nf2_in, uint8_t nf1_es, uint8_t nf2_es, float VEd, float AsSup, float AsInf,
                               vantor::TNormativa Normativa, uint8_t MetodoVerifica, float tauc0, float d, float CRdc,
                               float vmin, float k1, float& VRd);
// Punching of the slab or topping (thickness Hs) under the point load P.
void VerificaPunzonamento(vantor::TNormativa Normativa, uint8_t MetodoVerifica, float P, float Hs, float c, float fck,
                          float fctd, float tauc0, float& tao_Punz, float& Vrp, bool& EsitoPunz, float& CsPunz);
// Bending resistance of the rib module (module width B, rib bo, topping s,
// total height H) with tension steel As (cm²) at effective depth d, by the
// rectangular stress block (depth 0.8 x, stress fcd, εcu 3.5 ‰) and an
// elastic - perfectly plastic steel; `sagging` puts the topping in
// compression. Returns MRd (daN*cm) and the neutral-axis depth x.
double MomentoResistenteNervatura(bool sagging, double B, double bo, double s, double H, double As, double d,
                                  double fcd, double fyd, double Es, double& x);
// Middle section of a prestressed-joist floor: every (N, M) triple of the
// section (N and M negated, as CombinazioniSezioneNM gives them) against the
// joists' service moment per rib. `r` takes the governing triple with the
// strip's signs, the resisting moment on its side and the factor
// Mserv / |M|; false when that factor is below 1.
bool VerificaMomentoTravettiPrecompressi(const TCombinazioniSezione& terne, const TSolCAPDati& cap,
                                         TDatiResistentiSolaio& r);
// Allowable-stress check of a section (D.M. 14/02/1992 §3.1, n = 15):
// every (N, M) triple of the section's allowable-stress envelope `e`
// (CombinazioniSezioneNM, V = 0) on the cracked section `g` with its bars;
// σc <= σc,amm and σs <= σs,amm. The section's bending code is cleared, and
// set to 6 when a triple fails. The governing triple (least ratio, the first
// of equals) gives SigmaMaxcls, SigmaMaxAcc, CoeffSic_TA and the acting N
// and M of `resistenze` (strip signs; its factor the same ratio). A section
// without bars, or whose stresses cannot be found, fails with ratio 0.
bool VerificaTensioniAmmissibiliSezione(const TGeometriaSezioneSolaio& g, const std::vector<TBarraSolaio>& barre,
                                        const TMinMaxSezSolaio& e, double sigmaAmmCls, double sigmaAmmAcc, double n,
                                        TDatiParzialiSezione& w);
// Allowable stresses of the floor checks by D.M. 14/02/1992 §3.1.3 and
// §3.2.4 (daN/cm²): σc = 60 + (Rck - 150) / 4 for bending, τc0 = 4 +
// (Rck - 150) / 75; σs 2550 for FeB44k (fyk >= 4300), 2150 FeB38k (fyk >=
// 3750), 1550 FeB32k (fyk >= 3150), else 1150 (FeB22k).
void TensioniAmmissibiliSolaio(double Rck, double fyk, float& sigmaCls, float& sigmaAcc, float& tauc0);
// The service-stress limits the checks apply (daN/cm², rare, frequent,
// quasi-permanent; 0: no limit): those of `d`, or under the Eurocode those
// of its national coefficients.
void TensioniLimiteVerificaSolaio(const TDatiVerificaSolaio& d, std::array<float, 3>& limCls,
                                  std::array<float, 3>& limAcc);
// Minimum steel: fails when 0.07 % of b H exceeds the steel.
bool VerificaArmaturaMinimaSolaio(int nf1_in, int nf2_in, int nf1_es, int nf2_es, int d1, int d2, double Amin,
                                  double b, double H);
// Bottom bars at a cantilever's root against V / fyd.
bool VerificaAncoraggioArmaturaInferiore(int d1, int d2, int nf1_in, int nf2_in, double fyd, double V);
// Bars of one member of a joist or solid floor from its bottom and top bar
// counts at sections 1..9 (index 0 unused): straight bars, bent bars, stubs
// and the spacings of a solid-slab balcony. `primaConSbalzoSx`: the member
// is the first and a left cantilever exists (the mirror rule of the right).
struct TArmatureCampataSolaio {
    std::array<int, 10> nin{}, nes{};
    double L = 0, H = 0;
    uint8_t f1 = 0;
    bool sbalzo = false, primaConSbalzoSx = false, ultimaConSbalzoDx = false;
    bool solida = false, Drittisuperiori = false, SoloFerriDritti = false;
    // Prestressed joists: no bent bars, bottom stubs at the supports.
    bool travetti = false;
    bool piuAste = false; // the strip has more than one member
};
void CompilaArmatureCampata(const TArmatureCampataSolaio& a, TVerificaCampataSolaio& E);

// Section of the elastic deflection check of a member: 5, or an end whose
// displacement in the rare envelope is not zero (a cantilever's free end);
// round-off at a restrained end is not a displacement.
int SezioneFrecciaElastica(const TInvAstaSolaio& rara);

// The checks of a calculated strip. Raises vantor::EMovra ("Eseguire prima
// il calcolo!") when the calculation has not run. Raises the envelope's
// span moments to the minimum span moment in place.
TdatiVerificheSolaio VerificaSolaiTraveContinua(TCalcSolaioTraveCont& calc, const TDatiVerificaSolaio& d,
                                                TdatiParziali* parziali = nullptr);

// Outcome of a strip (1 passed, 3 failed) from its entries; a balcony counts
// its entry 1 alone with its overall code only.
uint8_t EsitoStrisciaSolaio(const TdatiVerificheSolaio& r, const TSleAbilitateSolaio& sle, bool balcone);

// One strip or balcony in one call, as the check run's floor phases make
// it: calculation, checks, outcome. A calculation that fails gives outcome
// 3, no entries and the reason in `Messaggio`.
struct TEsitoStrisciaSolaio {
    uint8_t Esito = 0;
    TdatiVerificheSolaio Risultati;
    std::string Messaggio;
};
TEsitoStrisciaSolaio CalcolaVerificaStrisciaSolaio(const TDatiCalcoloSolaio& calcolo,
                                                   const TDatiVerificaSolaio& verifica);

} // namespace checkdata
