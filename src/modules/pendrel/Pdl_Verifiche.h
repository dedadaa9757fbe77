#pragma once
// The checks of a cast floor strip: the one entry point VerificaSolaio, the
// working data every check reads (the actions with their end values moved
// from the node axis to the support face), the support-width and least
// depth checks, the casting-phase checks of the sheet and the panels, the
// strip tests shared by the checks, and the final pass that turns the
// checks' factors into member flags and outcome codes. Forces in daN,
// moments in daN·cm, lengths in mm unless said.
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "modules/pendrel/Pdl_DatiInput.h"
#include "platform/quarnet/Pdl_tipi.h"

namespace pendrel {

// The outcome bytes of the output record, by what they report.
enum TByteEsito : std::size_t {
    EsitoResistenzaFase1 = 0,
    EsitoDeformFase1 = 1,
    EsitoResistenza = 2,
    EsitoTaglio = 3,
    CodiceErrore = 4,
    EsitoDeformEsercizio = 5,
    EsitoPunzonamento = 6,
    EsitoFessurazione = 7,
    EsitoAppoggi = 8,
    EsitoGeometria = 9,
    EsitoLegnoCls = 10,
};

// One member's working data: half support widths at its ends (0 where the
// node has no support with a width), the spacing of its nine sections and
// its actions per family with the end sections taken at the support faces.
// The effective areas, the lengths of the bars at the ends and the
// inclination are the composite floors' own, set by their checks.
struct TDatiProvvElem {
    float Larg_SemiApp_NodoIn = 0, Larg_SemiApp_NodoFin = 0, LungConcio = 0;
    TPuntiSoll Soll_Slu_FGetto_Mod, Soll_SLU_Mod, Soll_SLEserc_Mod_RR, Soll_SLEserc_Mod_FF, Soll_SLEserc_Mod_QP;
    float AreaEff_Mom_Pos = 0, AreaEff_Mom_Neg = 0;
    float Ba_Mod_NodoIn = 0, Ba_Mod_NodoFinn = 0, L_BaMod_NodoIn = 0, L_BaMod_NodoFin = 0;
    bool Asta_Imnclinata = false;
};
// One per check run. The slab of the composite floors (types 11 and 12):
// its thickness (mm) and its bars per metre and their diameter (mm), set
// by their checks.
struct TDatiInput_PROVV_TCont {
    float LCA_Ss = 0;
    uint8_t LCA_FerriNumMetro = 0, LCA_FerriDia = 0;
    std::vector<TDatiProvvElem> Dati_P_TCont;
};

// The range of the safety factors of one check kind. The entry counts as
// checked only once a factor enters it: a check whose sections all lack
// demand leaves it unchecked, never a pass without a value. A factor that
// is not a number stays as the least, so that it fails wherever read.
struct TVoceRiepilogo {
    float Min = FLT_MAX, Max = 0;
    bool Applicabile = false;
    void Aggiungi(float fs)
    {
        Applicabile = true;
        if (std::isnan(fs) || std::isnan(Min)) {
            Min = std::numeric_limits<float>::quiet_NaN();
            return;
        }
        Min = fs < Min ? fs : Min;
        Max = fs > Max ? fs : Max;
    }
};
// Entries: 0 sheet stress in phase 1, 1 phase-1 deflection, 2 ultimate
// bending, 3 shear, 4 punching, 6 and 7 crack width (frequent,
// quasi-permanent); the others unused (the summary reads the service
// deflections from the strip's deflection results). A timber-concrete
// floor fills 2 and 3 (RiepilogoLegnoCls).
using TRiepilogoVerifiche = std::array<TVoceRiepilogo, 11>;
TRiepilogoVerifiche LeggiRiepilogo(const quarnet::Tpdl_Dati_Output_ProgTCont& out);
void ScriviRiepilogo(quarnet::Tpdl_Dati_Output_ProgTCont& out, const TRiepilogoVerifiche& r);

// A value against its least admissible value.
struct TControlloMinimo {
    float Valore = 0, Minimo = 0;
    bool Ok = true;
    bool operator==(const TControlloMinimo&) const = default;
};
TControlloMinimo ControlloAppoggio(const quarnet::Tpdl_Dati_Output_ProgTCont& out, std::size_t nodo);
TControlloMinimo ControlloSpessoreSoletta(const quarnet::Tpdl_Dati_Output_ProgTCont& out);
TControlloMinimo ControlloAltezzaSolaio(const quarnet::Tpdl_Dati_Output_ProgTCont& out);

// The design values of the materials (N/mm², strains as fractions): fcd =
// 0.85 fck / γc, fctm and fctd = 0.7 fctm / γc (NTC 2018 §11.2.10.2,
// §4.1.2.1.1.2), the parabola-rectangle strains of the class (EN 1992-1-1
// Tab. 3.1), fyd = fyk / γs of the bars (450 / 1.15 when none is given).
struct TMaterialiVerifica {
    double fck = 0, Rck = 0, fcd = 0, fctm = 0, fctd = 0, Ecm = 0, EpsC2 = 0.002, EpsCu = 0.0035, fyd = 0, fySheet = 0;
    bool Leggero = false;
    double Eta1 = 1;
};
TMaterialiVerifica MaterialiVerifica(const Tpdl_DatiInput_ProgTCont& in);

// The support-face value: a + (b − a) s / p when the half width s lies
// inside the first section spacing p, else the node value a.
// The end sections are checked at the support face (EN 1992-1-1
// 5.3.2.2(4)): only sections 0 and 8, on supports of kinds 1, 2 and 5.
float InterpolaFiloAppoggio(float s, float p, float a, float b);
// Half support widths and the spacing length / (numeroSezioni − 1).
void CalcolaDatiGeometriciElem(Tpdl_VincE vincoloIniziale, Tpdl_VincE vincoloFinale, int larghezzaIniziale,
                               TDatiProvvElem& elem, float numeroSezioni, float lunghezza, int larghezzaFinale);
// One record per member (the low byte of the member count), geometry filled.
void DimensionaDatiProvvElem(const Tpdl_DatiInput_ProgTCont& in, TDatiInput_PROVV_TCont& datiProvv);
// The five families at the faces; the service ones only for types 1 to 4
// and 12, each sized to the largest service count. Throws, in Italian, on
// a section with fewer combinations than the first one.
void CalcolaSollecitazioniFiloAppoggio(const Tpdl_DatiInput_ProgTCont& in, TDatiInput_PROVV_TCont& datiProvv);
void PreparaDatiProvvisori(const Tpdl_DatiInput_ProgTCont& in, TDatiInput_PROVV_TCont& datiProvv);
TDatiInput_PROVV_TCont PreparaDatiProvvisori(const Tpdl_DatiInput_ProgTCont& in);

// Supports 75 mm wide at least and a topping of 40 mm, a floor 80 mm deep,
// on steel decks (types 1, 2); the other types pass with minimum 0.
void VerificaLarghezzaAppoggi(const Tpdl_DatiInput_ProgTCont& in, quarnet::Tpdl_Dati_Output_ProgTCont& out);
void VerificaGeometriaSolaio(const Tpdl_DatiInput_ProgTCont& in, quarnet::Tpdl_Dati_Output_ProgTCont& out);

// Strip tests. A span end is supported on kinds 1, 2 and 5.
bool EstremoAppoggiato(const Tpdl_DatiInput_ProgTCont& in, int k, int j);
int ContaEstremiAppoggiati(const Tpdl_DatiInput_ProgTCont& in);
// 1 when span n (from 1) lies in an end overhang.
int CampataInSbalzo(int n, const Tpdl_DatiInput_ProgTCont& in);
// Type 1: H2 + H1; type 2: H2 + H1 + H0; else 0.
float AltezzaSolaioLamiera(const Tpdl_DatiInput_ProgTCont& in);
// Farther than d + a tension-zone anchorage of the distributed top bars
// from both ends of the strip.
bool SezioneLontanaDagliEstremi(int i, int j, const Tpdl_DatiInput_ProgTCont& in);
// fbd = 2.25 η 0.7 fctm / 1.5, η = 1 to 32 mm, (132 − φ)/100 above; poor
// bond divides by 1.5 (EN 1992-1-1 8.4.2, NTC 2018 §4.1.2.1.1.4).
double TensioneAderenza(bool scarsa1, bool scarsa2, double phi, double fck);
// lb = φ σ / (4 fbd), 40 φ when that is below 100 mm; in a tension zone × 1.5.
double LunghezzaAncoraggio(double phi, double fck, double sigma);
double LunghezzaAncoraggioZonaTesa(double phi, double fck, double sigma);

// Casting phase. A member inclined by more than 5 degrees.
bool AstaInclinata(double x1, double z1, double x2, double z2);
// The sheet of the strip alone: its gross area and that of its effective
// section under a thrust (cm²), the webs as shear area (cm²) and the
// moduli of the effective section in sagging and hogging (cm³), the
// record's second moment scaled by the effective-to-gross ratio of the
// sheet's line (EN 1993-1-3 5.5.2, EN 1993-1-5 4.4), all for the strip.
struct TSezioneLamieraGetto {
    double A = 0, Ac = 0, Ay = 0, Wpos = 0, Wneg = 0;
};
TSezioneLamieraGetto SezioneLamieraFaseGetto(const TGRUFO_Solaio& s, double fy);
// One action entry (daN, daN·cm; N tension positive) on that section:
// σ = |N| / A + |M| / W, τ = V / Ay, σid = √(σ² + 3τ²) against fyd (N/mm²,
// stored ×10 in daN/cm²), the factor capped at 100; a sheet whose modulus
// or shear area rounds to 0 gives factor 0.
quarnet::Tpdl_RisVer_Resist_Elem TensioniLamieraEfficace(const TSezioneLamieraGetto& l, double N, double V, double M,
                                                         double fyd);
// The governing entry of a section (ties keep the earlier one); the axial
// force counts on an inclined member only; an empty list fails (factor 0).
quarnet::Tpdl_RisVer_Resist_Elem VerificaSezioneLamieraFaseGetto(const Tpdl_ArrayCarSollSez& azioni,
                                                                 const TSezioneLamieraGetto& l, bool inclinata,
                                                                 double fyd);
// The sheet alone under the casting-phase actions at the support faces,
// section by section with TensioniLamieraEfficace, against fyd = Fy / γM0
// (GammaM0Acciaio: 1.05 under D.M. 2005, NTC 2008, NTC 2018 and the
// Eurocodes with the Italian annex, 1.00 under the other older codes), by
// allowable stresses against σ amm (ResistenzaAcciaioLamiera); then, on the sheet's own resistances
// (EN 1993-1-3), bending with shear at every section and, at the sections
// over a support, the reaction on the webs with the moment there (the
// nodes' own actions; Pdl_AnimeLamiera.h). Code 5 (4 when `generico`) on a
// factor below 1; summary entry 0 takes each section's least factor, of the
// sections that met a demand (none: the entry stays unchecked).
// The least factor of a section's phase-1 sheet checks (those it made).
float FattoreLamieraFase1(const quarnet::Tpdl_RisVer_Resist_Elem& r);
// The phase-1 sheet checks of a section that met no demand, each keeping
// its cap, no factor of the floor: the stresses without shear and moment,
// bending with shear without either, a support without reaction and
// moment; a failing factor (an empty action list fails at 0) is never
// without demand. A section is without demand when every check it made is.
// A check record holding a force, resistance, figure or factor that is no
// finite number (a solver fault, a damaged file): the check failed, with
// the reason `TestoValoriNonNumerici`; it is never without demand, and
// never passes at its cap (a maximum or a comparison drops such a value
// silently). Punching reads the output's own three figures.
bool ValoriNonNumerici(const quarnet::Tpdl_RisVer_Resist_Elem& r);
bool ValoriNonNumerici(const quarnet::Tpdl_RisVer_Flex_ValRes_Camp& e);
bool ValoriNonNumerici(const quarnet::Tpdl_RisVer_Taglio_Elem& e);
bool ValoriNonNumerici(const quarnet::Tpdl_RisVer_Fessuraz_Elem& f);
bool ValoriNonNumerici(const quarnet::Tpdl_RisVer_Deform_TravCont& d);
bool PunzonamentoNonNumerico(const quarnet::Tpdl_Dati_Output_ProgTCont& out);
inline constexpr const char* TestoValoriNonNumerici = "Valori non numerici: verifica non superata";
bool SenzaDomandaTensioniLamiera(const quarnet::Tpdl_RisVer_Resist_Elem& r);
bool SenzaDomandaFlessioneTaglioLamiera(const quarnet::Tpdl_RisVer_Resist_Elem& r);
bool SenzaDomandaAppoggioLamiera(const quarnet::Tpdl_RisVer_Resist_Elem& r);
bool SenzaDomandaLamieraFase1(const quarnet::Tpdl_RisVer_Resist_Elem& r);
void VerificaLamieraFaseGetto(const Tpdl_DatiInput_ProgTCont& in, const TDatiInput_PROVV_TCont& provv, bool generico,
                              quarnet::Tpdl_Dati_Output_ProgTCont& out, TVoceRiepilogo& riep);
// The resistances a precast panel must give in the casting phase: 1.05
// times the largest moments of each sign and the largest |V|, truncated.
void ResistenzeRichiesteSezione(const Tpdl_ArrayCarSollSez& azioni, quarnet::Tpdl_RisVer_VR_Flex_Elem_PredF1& r);
void ResistenzeRichiestePredalle(const Tpdl_DatiInput_ProgTCont& in, const TDatiInput_PROVV_TCont& provv,
                                 quarnet::Tpdl_Dati_Output_ProgTCont& out);

// The admissible bar diameters of the general data: 6 + 2i mm for switch i.
std::vector<uint8_t> DiametriAmmessi(const TPDL_DatiGen& g);
// Member flags and the codes of deflection, bending, shear, punching and
// cracking from the factors the checks stored; the global flag.
void EsitoFinaleElementi(const Tpdl_DatiInput_ProgTCont& in, quarnet::Tpdl_Dati_Output_ProgTCont& out);
// The first action or displacement of the check input that is no finite
// number (a solver fault), as the Italian reason that names its family,
// span and section; empty when there is none.
std::string AzioneNonNumerica(const Tpdl_DatiInput_ProgTCont& in);
// Every check of the floor's type (a timber floor's topping on studs, type
// 11, by VerificaSolaioTipo11). `out` comes zeroed. Throws EMovra with
// AzioneNonNumerica's reason, save for a timber-concrete floor (its check
// fails the checks that read such a value).
void VerificaSolaio(const Tpdl_DatiInput_ProgTCont& in, const std::vector<uint8_t>& diametri,
                    quarnet::Tpdl_Dati_Output_ProgTCont& out);
// A precast-panel type that gives its panels no bars and no lattice girders
// (the section's sagging side then holds only the bars the ribs take).
bool PannelliSenzaArmature(const TGRUFO_Solaio& s);
// The reasons of a failed check that the outcome codes do not spell, in
// Italian: a precast-panel floor with no panel bars whose sections are left
// with no bar to check (bending safety factor 0).
std::vector<std::string> MotiviVerificaSolaio(const Tpdl_DatiInput_ProgTCont& in,
                                              const quarnet::Tpdl_Dati_Output_ProgTCont& out);
// The floor types whose checks VerificaSolaio makes: steel decks, precast
// panels and timber-concrete composite floors.
bool TipoConVerifiche(int tipo);

} // namespace pendrel
