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
#include <cstdint>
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
struct TDatiProvvElem {
    float SemiAppIni = 0, SemiAppFin = 0, LungConcio = 0;
    TPuntiSoll SluGetto, Slu, Rara, Frequente, QuasiPerm;
};
struct TDatiInput_PROVV_TCont {
    std::vector<TDatiProvvElem> Aste;
};

// The range of the safety factors of one check kind.
struct TVoceRiepilogo {
    float Min = FLT_MAX, Max = 0;
    bool Applicabile = false;
    void Aggiungi(float fs)
    {
        Min = fs < Min ? fs : Min;
        Max = fs > Max ? fs : Max;
    }
};
// Entries: 0 sheet stress in phase 1, 1 phase-1 deflection, 2 ultimate
// bending, 3 shear, 4 punching, 6 and 7 crack width (frequent,
// quasi-permanent); the others unused.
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
float InterpolaFiloAppoggio(float s, float p, float a, float b);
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
// The sheet alone under the casting-phase actions, σid = √(σ² + 3τ²)
// against fyd (Fy / 1.05 under NTC 2008, else Fy), σ = N / A − M / Weff on
// the sheet's effective section per metre in sagging or hogging
// (EN 1993-1-3 §5.5.2). Code 5 (4 when `generico`) on a factor below 1.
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
// Every check of the floor's type. `out` comes zeroed.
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
