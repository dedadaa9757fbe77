#pragma once
// The overlay the rebar editors paint over the beam line being edited: the
// supports, the check-section marks with the outcome of each section, the
// ultimate envelope against the resistance and the diagrams of the check
// ratios, as the editor's toolbar switches them. Built as drawing data (a
// list of coloured lines, polygons, circles and texts in drawing units) that
// the window's canvas paints after each repaint; nothing is stored. The
// check sections themselves (`TVetTraVer`) are filled by the live checks of
// the edited bars; the overlay only reads them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "drawings/travate/UGraficizzazione_Travata.h"
#include "platform/vantor/Strutture.h"

namespace drawings {

// Ratios of the serviceability checks of one combination: deflection,
// stresses, cracking; the concrete and steel stresses (daN/cm²) with the
// axial force (daN) and moment (daN·cm) of the combination that governs
// them, and the crack width (mm) the checks found.
struct TSezVerSle {
    float De_s = 0, St_s = 0, Fe_s = 0;
    float SigmaC = 0, SigmaS = 0, N = 0, M = 0, Wk = 0;
};

// One check section of a span.
struct TSezVer {
    vantor::TPointS Pt;                 // the section's point on the beam axis (cm)
    float xsi = 0, ysi = 0, xsf = 0, ysf = 0; // its trace across the beam
    bool Esito = true;                  // every check of the section passes
    // Ultimate envelope, row 0 the minimum and row 1 the maximum; component
    // 5 the bending moment (daN·cm), 6 the shear (daN).
    std::array<std::array<float, 7>, 2> InvSlu{};
    // The same for the other envelopes the section is checked on: seismic
    // ultimate, damage limit and its seismic combinations, service rare,
    // frequent and quasi-permanent (zeros when not asked for).
    std::array<std::array<float, 7>, 2> InvSluSis{}, InvSld{}, InvSldSis{}, InvSler{}, InvSlef{}, InvSleq{};
    // The elastic response's (q = 1), when it caps the capacity-design shear.
    std::array<std::array<float, 7>, 2> InvSluEla{};
    // The moment (daN·cm, positive sagging) of the case that governs the
    // section's bending, the one its bending ratio is of.
    float MEd = 0;
    // The piece of the drawing that carries the section and its slope
    // (radians), the member of the span's list (from 1) that holds it, its
    // finite element in the solver input and the distance along it (cm).
    int NumAsta = 0, Asta = 0, IndSef = 0;
    float alzo = 0, DistSef = 0;
    float MomResSup = 0, MomResInf = 0; // resisting moments (daN·m)
    float TagResSup = 0, TagResInf = 0; // resisting shears (daN)
    bool CambioBlocco = false;          // a stirrup block changes here
    float Slu_Fl_s = 0, Slu_Tg_s = 0;   // ultimate ratios, bending and shear
    float Slu_Tr_s = 1;                 // ultimate torsion ratio (1 without torsion)
    TSezVerSle Sle_R, Sle_F, Sle_Q;     // rare, frequent, quasi-permanent
    bool Sle = true;                    // the serviceability ratios hold (checks ran here)
    // The axial force (daN, compression positive) of the governing
    // combination and the bars of each face (count of the face's diameter,
    // mm) the bending check took.
    float NEd = 0;
    int NInf = 0, NSup = 0;
    float DiamInf = 0, DiamSup = 0;
    // The entry of the span record's start, middle and end sections (0, 1,
    // 2) this section is, -1 for the other check sections.
    int SezRecord = -1;
    // One of the sections the span checker lays out by itself (false for
    // those added at bar ends and stirrup-block ends) and the stirrup block
    // it lies in (0 A, 1 B, 2 C in the line's direction).
    bool SezOrig = true;
    uint8_t NumBlocco = 0;
    // The bars the section cuts, by diameter (mm, 0..60), their anchorages
    // left out: top, bottom, web, top flange, bottom flange bars.
    using TSezVerVetDiam = std::array<int16_t, 61>;
    TSezVerVetDiam VetFerSup{}, VetFerInf{}, VetFerPar{}, VetFerAlaSup{}, VetFerAlaInf{};
    // The height (drawing units, cm) and diameter (mm) of every straight
    // top, bottom and web bar the section cuts, for the spacing of the
    // web's rows along the height.
    std::vector<std::pair<float, uint8_t>> QuoteFerri;
};
using TVetSezVer = std::vector<TSezVer>;

// One stirrup block of a span (A, B, C from the span record's start) as the live
// shear and torsion check found it: where it lies in the drawing, its
// stirrups, the block's largest design forces and its resistances.
struct TBloccoStaffeVer {
    char Nome = 'A';                    // the span record's block (A from the span record's start)
    float xi = 0, xf = 0;               // drawing abscissae of its ends (cm)
    int Diametro = 0, Bracci = 0;       // mm, legs
    float Passo = 0;                    // cm
    float VEd = 0, VRd = 0;             // ultimate shear and resistance (daN)
    float TEd = 0, TRd = 0;             // torsion and resistance (daN·cm); 0 without torsion
    float CoeffTaglio = 0;              // VRd / VEd, the damage state's when smaller
    float CoeffTorsione = 0;            // TRd / TEd (large without torsion)
    float CoeffTaglioTorsione = 0;      // 1 / (TEd/TRcd + VEd/VRcd) of the strut (large without torsion)
    bool Esito = true;                  // shear and torsion of the block pass
    bool PassoOltreNorma = false;       // failed by a spacing beyond the code's largest
};

// The check sections of one span.
struct TVetCampVer {
    float h = 0;    // section height (cm)
    float alzo = 0; // slope (radians)
    float samm = 0; // allowable shear stress (allowable-stress method)
    TVetSezVer Sez;
    std::vector<TBloccoStaffeVer> Blocchi;
    // Stirrup holders: the bars needed on top and at the bottom (one at
    // each bend of the stirrups' legs) and the diameter (mm) of the bars
    // that hold them through the whole span, 0 when none does.
    uint8_t NuRegSupNec = 0, NuRegInfNec = 0, FiRegSup = 0, FiRegInf = 0;
    // The diameter (mm) of the flange bars that hold the stirrups of the
    // flanges through the whole span (top and bottom flanges alike; 0 none)
    // and of the web bars that run through it (0 none).
    uint8_t FiRegInt = 0, FiPar = 0;
    // The span's failures that belong to no section nor block.
    std::vector<std::string> Avvisi;
    // From the span's checked record: a face short of the code's least
    // longitudinal steel, the span an existing member (the code's least
    // steel is not asked of it), and its deflection checked.
    bool ArmMinLongNonRispettata = false, Esistente = false, DeformabilitaRichiesta = false;
    // A check section whose top or bottom bars cannot keep the code's
    // least clear spacing across the web in the layers the beam line lays.
    bool InterasseNonRispettato = false;
    // The span's stirrups need a shear check (their record's flag; false
    // only when the record says the check is not needed).
    bool VerificaTaglioNecessaria = true;
    // A span not of reinforced concrete: the editor does not check it.
    bool NonCemento = false;
    // The span's given bars checked where they change (the sections its
    // record keeps): the section that governs them, named with its
    // abscissa from the span's left support as drawn and what it stands
    // at, what it shows when picked (its moments) and its ratio. Empty
    // name: the span was not checked so.
    std::string SezioneBarre, MessaggioSezioneBarre;
    float CoeffSezioneBarre = 0;
    // The same for the other limit states whose bending the record keeps
    // checked on the given bars (an assessment's collapse and damage
    // states), each named by its state ("SLC", "SLD").
    struct TSezioneBarreStato {
        std::string Stato, Nome, Messaggio;
        float Coeff = 0;
    };
    std::vector<TSezioneBarreStato> SezioniBarreStati;
};
// Indexed by beam-line span 1..n; entry 0 unused.
using TVetTraVer = std::vector<TVetCampVer>;
// The check section of `cv` that is entry e (0 start, 1 middle, 2 end) of
// its span record's sections; null when none is.
const TSezVer* SezioneDelRecord(const TVetCampVer& cv, int e);

// What the overlay shows (the editor's check-mode buttons).
struct TVisteSchema {
    bool TB_Esito = true, TB_M13 = false, TB_T13 = false, TB_S_FLessione = false, TB_S_Taglio = false,
         TB_S_StatoTens = false, TB_S_Fessurazione = false, TB_S_Deformabilita = false;
};
// Serviceability checks active: R rare, F frequent, Q quasi-permanent; t
// stresses, d deflection, f cracking.
struct TVerificheSle {
    bool VerSleRt = false, VerSleRd = false, VerSleRf = false, VerSleFt = false, VerSleFd = false,
         VerSleFf = false, VerSleQt = false, VerSleQd = false, VerSleQf = false;
};
struct TScaleSchema {
    float ScalaSoll = 1, ScalaCoefSluFl = 1, ScalaCoefSluTg = 1, ScalaCoefSleDe = 1, ScalaCoefSleSt = 1,
          ScalaCoefSleFe = 1;
};

struct TColoreSchema {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const TColoreSchema&) const = default;
};
namespace colori_schema {
inline constexpr TColoreSchema Grigio{128, 128, 128}, Nero{0, 0, 0}, Azzurro{189, 216, 244}, Blu{106, 165, 230},
    Viola{128, 0, 128}, Verde{0, 128, 0}, Rosso{255, 0, 0}, Lime{0, 255, 0}, Arancio{255, 128, 0},
    Fucsia{255, 0, 255}, BluPieno{0, 0, 255}, Argento{192, 192, 192};
}

// One thing painted. Lines: two points, style 0 solid or 2 dashed, width
// 0..3; polygons: the points, filled with Riempimento and outlined with
// Colore; circles: centre and radius; texts: place and text.
struct TPrimitivaSchema {
    enum class Tipo : uint8_t { Linea, Poligono, Cerchio, Testo } tipo = Tipo::Linea;
    TColoreSchema Colore, Riempimento;
    int Stile = 0, Spessore = 0;
    vantor::TVetPointS Punti;
    float Raggio = 0;
    std::string Testo;
};
using TSchemaManipolazione = std::vector<TPrimitivaSchema>;

// The overlay of the beam line laid out in `t` (supports from its drawing
// data), the span records `VettCampate` (entry s-1 for span s) and the
// check spans `VetTraVer`. `CanvasDxf`: the beam-line editor's canvas,
// which also takes the texts (the single-bar editor's does not).
TSchemaManipolazione DisegnaTravataManipolazione(const TDatiTravata& t, uint8_t MetodoVerifica,
                                                 const std::vector<checkdata::TCampata>& VettCampate,
                                                 const TVetTraVer& VetTraVer, float BaseYSchema,
                                                 const TScaleSchema& Scale, const TVerificheSle& Sle,
                                                 const TVisteSchema& Viste, bool CanvasDxf = true);

// The bend zones of the broken spans (four points each), built with the
// check sections: painted light grey under the overlay.
using TZonePiega = std::vector<std::array<vantor::TPointS, 4>>;
TSchemaManipolazione ConZonePiega(const TZonePiega& ZonePiegaCampata, TSchemaManipolazione schema);

// The scale of the envelope diagram (views M13, T13): the largest value of
// the ultimate envelope over the check sections of the spans with a beam
// section type (moment in daN·m, shear in daN; the allowable stress under
// the allowable-stress method) goes to MaxSoll, and the scale draws the
// larger of it and the largest resistance 80 units high (1 when both are 0).
float CalcolaScalaSollecitazioni(const TDatiTravata& t, const TVetTraVer& VetTraVer, uint8_t MetodoVerifica,
                                 bool taglio, float MaxResFl, float MaxResTg, float& MaxSoll);

// The outcome tree: one entry per beam-line span with check sections, its
// caption "Campata k" with "Ok"/"Ko", and the captions "Sez. j" of its
// failed sections and "Staffe A" (B, C) of its failed stirrup blocks
// (SezioniNonVerificate, flat; a failed section of the given bars checked
// where they change by its name, "x = 400.0 cm (fine di una barra
// interrotta)"), and the same grouped by what fails (Voci):
// the span's own failures (stirrup holders) first, then, when "Controllo
// minimi normativa" is ticked, "Interasse Norm. NV" with "Longitudinale"
// for a span whose face bars lie closer than the code's least spacing and
// "Arm. Min. Norm. NV" with "Longitudinale"
// for a new span short of the code's least longitudinal steel and
// "STAFFE" for one whose stirrups are spaced beyond the code's largest (a
// span listing either fails, its sections' ratios passing or not), then
// "Flessione" with its failed sections (that section of the given bars
// with its ratio, "x = 400.0 cm (...): S = 0.784"), "Taglio" and "Torsione" with the
// blocks ("Blocco n") that fail them, "Deformabilità" (when the span's
// deflection is checked), the stresses' caption and "Fessurazione", each
// with its failed sections and only for the combinations the preferences
// check. A span not of reinforced concrete is listed as "Campata k" alone
// (Verificata false), neither passed nor failed. Every item carries the check-mode button a click on it selects
// (Tag: 0 none, 1 bending, 2 shear, 3 deflection, 4 stresses, 5 cracking)
// and what a click on it shows (`Messaggio`, the section's moments; empty
// none). A passed span checked on its given bars names their governing
// section apart (`SezioneGovernante`, with its message), no failure; the
// other limit states' sections of the given bars, named by their state
// ("SLD: x = ...: S = ..."), fail under "Flessione" or stand beside it
// (`SezioneGovernante`'s children, or in its place when the ultimate
// state has none).
struct TVoceEsiti {
    std::string Testo;
    int Tag = 0;
    std::vector<TVoceEsiti> Figli;
    std::string Messaggio;
};
struct TOpzioniAlberoEsiti {
    bool ControlloMinimi = false;
    TVerificheSle Sle;
    std::string TestoTensioni = "Tensioni";
};
struct TRamoEsiti {
    int Campata = 0;
    bool Esito = true;
    bool Verificata = true;
    // "Controllo minimi normativa" unticked and a minimum rule broken: the
    // span passes on its ratios, its caption says "Minimi non controllati"
    // and its first item lists the rules, as its saved record fails them.
    bool MinimiNonControllati = false;
    std::string Didascalia;
    std::vector<std::string> SezioniNonVerificate;
    std::vector<TVoceEsiti> Voci;
    TVoceEsiti SezioneGovernante;
};
std::vector<TRamoEsiti> AlberoEsiti(const TVetTraVer& VetTraVer, const TOpzioniAlberoEsiti& o = {});

} // namespace drawings
