#pragma once
// Member check of a rectangular reinforced-concrete beam span: the steel each
// check section needs (bisection on the section engine, never below the
// minimum of NTC 2018 (4.1.45)), bars chosen per face with one diameter per
// face along the whole span, the bending check with those bars (or with the
// bars given), the resisting moments the bars provide at the span ends, and
// the stirrups of three zones (start, middle, end) for shear and torsion with
// the flattest strut allowed, the capacity-design shear of NTC 2018
// 7.4.4.1.1 included.
//
// One call per span and limit state; the call reads only its arguments and
// writes only the record and the result it is given, so that different
// spans can be checked on different threads at once.
//
// Units: section and abscissae in cm, bar and stirrup diameters and stirrup
// spacings in mm, strengths daN/cm², areas of steel cm². Loads per check
// section and combination: N in daN (compression positive), M1 in daN·cm
// (positive when the bottom face is in tension), V1 in daN, T in daN·cm.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/sections/URisultatiSezioni.h"
#include "checkdata/preparation/USollecitazioniSezioni.h"
#include "checks/members/UProgettoTravi.h"
#include "checks/members/UVerificaColonnaCA.h"
#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/vantor/Strutture.h"

namespace checks {

struct TFerriFacciaCA {
    int Numero = 0;     // bars of the face (0: designed)
    float Diametro = 0; // mm
};

struct TDatiCampataCA {
    int StatoLimite = 0;               // 0 SLU/SLV, 8 SLC, any other SLD
    float B = 30, H = 50;              // cm
    float Copriferro = 4;              // face to the first layer's axes, cm (d: DistanzaBarreFacciaCampataCA)
    quarnet::TMaterialiSLU Materiali;  // fcd, fyd of the bars (daN/cm²) and strains
    float fck = 250, fyk = 4500;       // daN/cm², for the minimum steel
    // An existing span, its concrete or steel from tests: given bars below
    // the code's least longitudinal steel (NTC 2018 4.1.6.1.1, 7.4.6.2.1)
    // do not fail it. Designed bars keep the least steel (the safe side).
    bool SenzaMinimi = false;
    float fywd = 0;                    // stirrup steel (0: the bars' fyd)
    // Strengths of shear and torsion, the brittle mechanisms (daN/cm²; 0:
    // fcd, fyd and fywd above). Bending and the cyclic shear, whose own
    // factor covers the material, keep those above.
    float fcdFragile = 0, fydFragile = 0, fywdFragile = 0;
    double FcdFragile() const { return fcdFragile > 0 ? fcdFragile : Materiali.fcd; }
    double FywdFragile() const { return fywdFragile > 0 ? fywdFragile : fywd > 0 ? fywd : Materiali.fyd; }
    float Luce = 0;                    // clear length, cm
    std::vector<float> Ascisse;        // check sections from the start (cm); empty: evenly over Luce
    checkdata::TCARICHIELEMENTO Carichi;
    // Between check sections k and k + 1 (one pair an interval; empty: none)
    // how far the combinations' moment may run above ({0}) and below ({1})
    // the envelope's line through the two sections, as the f of a parabola
    // 4 f t (1 - t) that holds it all along the interval, a point load at a
    // node between the sections included (daN·cm, >= 0; sagging positive;
    // checkdata::FrecceMomentoSezVerAste). A moment read
    // between the sections (a curtailed bar's end, the shifted moment's
    // window) takes each combination on that line plus the parabola of its
    // sag, 4 f t (1 - t) at the share t of the interval, so that the
    // envelope between the sections is never below the true moment.
    std::vector<std::array<float, 2>> FrecceMomento;
    // The lists of `Carichi` are the corners of each section's envelope (as
    // the run builds them, the larger moment first), or a step's
    // combinations in the order of their moments, not one combination per
    // entry along the span: an entry of one section's list is no case of
    // the next one's, and the
    // moment between two sections is read on the envelope's own lines,
    // through each section's largest and least moment (with the sags
    // above), every entry keeping its own axial force. False: entry i of
    // every list is one combination along the span.
    bool CarichiInviluppo = false;
    // The shear's own combinations of the same sections (a step of the
    // assessment: the elastic forces with q = 1.5), or none: the shears of
    // `Carichi`.
    checkdata::TCARICHIELEMENTO CarichiTaglio;
    // Bars: the diameters the design may use, and the bars given (both
    // faces given: checked, not designed).
    float DiamMin = 14, DiamMax = 24;
    TFerriFacciaCA Inferiori, Superiori;
    // Given bars section by section ({bottom, top} counts of the faces'
    // diameters, one per check section): the bars a beam line lays. Empty:
    // the faces' counts at every section.
    std::vector<std::array<int, 2>> FerriSezioni;
    // The steel laid on the faces of each check section ({bottom, top},
    // cm²) beside those counts, when the beam line laid bars of more than
    // one diameter (thicker bars at a support, taken from the next span's):
    // the check counts a face with its thinnest bar, on the safe side for
    // bending, but the resisting moments at the span's ends, which the
    // capacity design of its shear and of the joints adds up, are those of
    // the steel laid. Empty, or an area below the counted one: the counts.
    std::vector<std::array<float, 2>> AreeSezioni;
    // The bars given section by section are the run's own design (the
    // whole-beam design of ProgettaFerriCampataCA): checked as given, kept
    // in the record as designed so that the next run designs them again.
    bool FerriProgettati = false;
    // Stirrups: two legs of the given diameter; given spacings of the
    // start, middle and end zones (diameter 0: designed).
    TPrefStaffeCA Staffe;
    float DiamStaffe = 0;
    int Bracci = 2;
    std::array<float, 3> PassiStaffe{};
    // The given stirrups' zone lengths from the start (cm; 0: the zones laid
    // by the checker). With three zones the end ones are taken as they are
    // (the middle one what they leave), refused in a dissipative beam when
    // shorter than its critical length (NTC 2018 §7.4.6.1.1) and whenever
    // longer together than the span; one zone is the whole span.
    std::array<float, 3> LunghezzeStaffe{};
    // Capacity design (ultimate state, dissipative storey): the gravity load
    // of the seismic combination along the span (daN/cm).
    vantor::TNormativa Norma = vantor::TNormativa::DM2018;
    int ClasseDuttilita = 0;           // 0 not dissipative, 1 high (A), 2 low (B)
    bool Gerarchia = false;
    // A foundation beam held in the elastic range ("Progetto fondazione
    // superficiale in campo elastico", NTC 2018 §7.2.5): its bending is
    // designed and checked against the bars' first yield with the axial
    // force (the bars at fyd/Es or the compressed edge at εc2).
    bool CampoElastico = false;
    float CaricoGravita = 0;
    // The elastic analysis' shear (q = 1) at the start and end sections
    // (daN), the cap of the capacity-design shear; negative: no cap.
    std::array<float, 2> TaglioElasticoEstremi{-1.0f, -1.0f};
    bool Torsione = true;
    // The strut's shear-torsion interaction (NTC 2018 (4.1.40)) asked as a
    // check of its own, as the Italian codes do: a block above 1 fails the
    // span. Its factor is stored whenever a block carries torque.
    bool TaglioTorsione = false;
    // A flanged section: the web is B x H, the flange `HAla` thick and
    // `BAla` wide in all (its effective width, the web included) on the top
    // face, or on the bottom face with `AlaInferiore`; `AlaUnilatera`: the
    // flange stands out on one side only (an L). Bending takes the flange;
    // shear, torsion and the least steel take the web. BAla not above B: a
    // rectangle.
    float BAla = 0, HAla = 0;
    bool AlaInferiore = false, AlaUnilatera = false;
    // A prefabricated lattice beam (PREM): per check section 1 where the
    // lattice carries the span (its bending is the lattice's own check, not
    // this one's: the section is neither checked nor counted as passed, its
    // ratio shows 100). Empty: every section is checked.
    std::vector<uint8_t> SezioniTraliccio;
    // FRP strips bonded to the faces of an existing beam (CNR-DT 200
    // R1/2013 §4.2.2.3): the strips' area on the bottom and on the top face
    // (cm²; 0 none), their modulus (daN/cm²), the design strain εfd (4.33),
    // the debonding stress ffdd (MPa, kept in the record), the strain ε0
    // of each face when the strips were bonded (4.34), and per check
    // section 1 where the strips lie (empty: every section). A combination
    // that puts a strengthened face in tension is checked on the web B x H
    // with the strips (the flange left out, on the safe side); the others
    // as the plain section. `Valori`, one per check section, holds the
    // strips' areas, εfd and ffdd section by section when they change along
    // the span (the strips of the model's strengthening record, whose
    // debonding differs at the ends and inside); empty: the span's values
    // above wherever `Sezioni` lays strips.
    struct TFrpSezione {
        float AfInf = 0, AfSup = 0;
        double EpsFd = 0, Ffdd = 0;
        double Ef = 0;                 // daN/cm²; 0: the span's `Ef`
    };
    struct TFrp {
        float AfInf = 0, AfSup = 0;
        double Ef = 0, EpsFd = 0, Ffdd = 0;
        double Eps0Inf = 0, Eps0Sup = 0;
        std::vector<uint8_t> Sezioni;
        std::vector<TFrpSezione> Valori;
    } Frp;
    // The shear check on the seismic combinations alone, with the zones'
    // stirrups (its loads one list per check section, as `Carichi`).
    TDatiTaglioSismicoCA Sismico;
    // The damage limit state's loads, one list per check section as
    // `Carichi`, when its resistance is checked too (NTC 2018 7.3.6.1): at
    // the ultimate state the zones' stirrups are checked against them with
    // the design shear resistance, into the SLD values of the same blocks.
    // Empty, or lists that do not match the sections: not checked.
    checkdata::TCARICHIELEMENTO CarichiSld;
    // The given bars bar by bar, where the caller knows how they lie (the
    // bars a beam line laid or the user edited; empty: the counts of the
    // check sections alone). With them the bending of the span is checked
    // at the sections where its bars change as well
    // (CostruisciSezioniVerificaTraveCA), each with the steel its bars
    // develop there and the moments shifted along the span by a1.
    std::vector<TBarraDataCampataCA> Barre;
    // Widths of the supports at the span's start and end (cm; 0 none): the
    // faces of the supports are check sections of the given bars.
    float AppoggioInizio = 0, AppoggioFine = 0;
    // The check sections start (`FiloInizio`) or end at that support's face
    // (the clear span of a span between columns): the end section is the
    // face itself, and the support's width lies outside the span.
    bool FiloInizio = false, FiloFine = false;
};

// The distance (cm) from its face of the centroid of one face's `n` bars
// of diameter `diam` (mm), the bottom face's (`inferiore`) or the top's,
// laid as the bending check lays them: the web's layers (as many bars a
// layer as the least clear spacing, the diameter and 20 mm, lets across
// the web, each further layer one bar and one spacing in, EN 1992-1-1 8.2)
// and, on a flanged face, the flange's share at the first layer's depth.
// A face of one layer gives `Copriferro` itself. The effective depth of
// the face in tension is H less this distance: with layered bars shorter
// than H - Copriferro, the depth to the first layer.
double DistanzaBarreFacciaCampataCA(const TDatiCampataCA& in, int n, double diam, bool inferiore);

// Effective width of a flange (EN 1992-1-1 5.3.2.1 (5.7)): the web bw and,
// on each of the `lati` sides (1 or 2) with an overhang b1, beff,i =
// 0.2 b1 + 0.1 l0, at most 0.2 l0 and b1; l0 the distance between the points
// of zero moment (cm). Not above the geometric width.
float LarghezzaEfficaceAla(float bw, float b1, int lati, float l0);

// The web and flange of a tee or L section type, as the span check reads
// them: a tee a web D1 x D2 under a flange D3 wide and D4 thick, an L a web
// D3 x D2 on a bottom flange D1 wide and D4 thick, on one side. `Valida`
// false when flange and web do not fit each other.
struct TAnimaAlaTipologiaCA {
    bool Tee = true, Valida = false;
    float Bw = 0, H = 0, BTot = 0, Spessore = 0;
};
TAnimaAlaTipologiaCA AnimaAlaTipologiaCA(float d1, float d2, float d3, float d4, bool tee);

struct TSezioneCampataCA {
    float x = 0;
    float AsInfRichiesta = 0, AsSupRichiesta = 0; // cm²
    int NInf = 0, NSup = 0;
    double Coeff = quarnet::SentinellaCoeffSic;   // smallest MRd/MEd of the section
    float MEd = 0, MRd = 0;                        // of the governing combination (daN·cm)
    float NEd = 0;                                 // its axial force (daN, compression positive)
    bool Traliccio = false;                        // carried by the lattice: not checked here
};
// The ratio a section the lattice carries shows: not checked.
constexpr float CoeffSezioneTraliccio = 100.0f;

// ---------------------------------------------------------------------------
// Check sections of a span whose bars are given bar by bar.

// What a check section of given bars stands at.
enum class TTipoSezioneBarreCA : uint8_t {
    Appoggio,        // a support's axis (a span's end on a support without width)
    FacciaAppoggio,  // a support's face (a span's end on a column, or inside an axis' section)
    FineBarra,       // a curtailed bar's end
    FineAncoraggio,  // lbd in from a curtailed end: the bar at its whole force
    Mezzeria,        // midspan
    Stazione,        // a check section of the envelope
    Traslazione      // a1 from an envelope section: a corner of the shifted moment
};
// One check section: where, what, the bars there (a bar within lbd of a
// curtailed end counted, the thinnest diameter of each face) and the steel
// they develop (cm²); then its check: the least MRd/MEd over the shifted
// loads, with the governing moment, its resistance and axial force, and
// the combination (counted from 0); for each sense the moment and the
// resistance of the combination that governs it (0 and -1 where none bends
// that way); the largest shear at the section over the combinations and
// the resistance of the stirrups there (daN; 0 before the shear check).
struct TSezioneBarreCA {
    float x = 0;
    TTipoSezioneBarreCA Tipo = TTipoSezioneBarreCA::Stazione;
    int NInf = 0, NSup = 0;
    float DiamInf = 0, DiamSup = 0;
    double AsInf = 0, AsSup = 0;
    double Coeff = quarnet::SentinellaCoeffSic;
    float MEd = 0, MRd = 0, NEd = 0;
    int Combinazione = -1;
    float MEdPos = 0, MRdPos = 0, MEdNeg = 0, MRdNeg = 0;
    int CombPos = -1, CombNeg = -1;
    float VEd = 0, VRd = 0;
};
struct TEsitoSezioniBarreCA {
    std::vector<TSezioneBarreCA> Sezioni;   // by abscissa
    float a1 = 0;                           // cm
    double Coeff = quarnet::SentinellaCoeffSic;
    std::size_t Governante = 0;             // the section of the least ratio
    bool Verificata = false;
};

// The design anchorage length lbd (cm) of a bar of `diam` mm at the span's
// design yield strength, as the beam lines lay it (LunghezzaAncoraggioBase:
// NTC 2018 §4.1.2.1.1.4, EN 1992-1-1 8.4.2, 8.4.3): lbd = (φ/4) fyd / fbd
// with fctk = 0.7 · 0.30 fck^(2/3) (C50/60 at most, NTC 2018 (11.2.3)), γc
// = 1.5; the bond of the bar's place (BuonaAderenza, EN 1992-1-1 Fig. 8.2:
// a top bar `Copriferro` below the top face, a bottom bar as far above the
// soffit), poor bond costing fbd/1.5 under the Italian codes and η1 = 0.7
// under the Eurocodes. The α factors of 8.4.4 are taken as 1.
float LunghezzaAncoraggioCampataCA(const TDatiCampataCA& in, float diam, bool superiore);

// The shift a1 of the moment diagram of a member with shear reinforcement
// (NTC 2018 §4.1.2.3.5.2, EN 1992-1-1 9.2.1.3 (2), 6.2.3 (7)): a1 =
// z (cot θ − cot α)/2 >= 0 with z = 0.9 d, the stirrups at α (cot α 0 for
// vertical ones).
float TraslazioneMomentiTraveCA(float d, float cotTeta, float cotAlfa = 0);

// The load list at abscissa x (cm) of a span whose check sections stand at
// `ascisse` with the lists `carichi`: each combination's values linearly
// between the two sections about x (lists of one length; the nearer
// section's list where the two differ), the end section's beyond the ends.
checkdata::TListaCarichiSezione InterpolaValoriLungoTrave(const std::vector<float>& ascisse,
                                                         const checkdata::TCARICHIELEMENTO& carichi, float x);

// The same list with each combination's moment shifted by a1 (NTC 2018
// §4.1.2.3.5.2: the diagram moved along the axis so that its magnitude
// grows): the largest sagging and the largest hogging moment of the
// combination over [x − a1, x + a1], an entry for each that acts (N at x).
// With the sags `frecce` of the intervals (TDatiCampataCA::FrecceMomento)
// the sagging moments are read on the line plus the rise's parabola, the
// hogging ones on the line less the fall's; with `inviluppo` (lists of
// envelope corners, TDatiCampataCA::CarichiInviluppo) on the envelope's
// lines. Without these and a1 = 0, the list at x as it is.
checkdata::TListaCarichiSezione MomentiTraslatiTraveCA(const std::vector<float>& ascisse,
                                                      const checkdata::TCARICHIELEMENTO& carichi, float x, float a1,
                                                      const std::vector<std::array<float, 2>>* frecce = nullptr,
                                                      bool inviluppo = false);

// The check sections of a span with the given bars `barre`, by abscissa:
// the span's ends (a support's face with `FiloInizio`, `FiloFine`, else its
// axis, and then its face `AppoggioInizio` / 2, `AppoggioFine` / 2 in),
// each curtailed end and the point lbd in from it, the
// midspan, the envelope's sections and the points a1 each side of them;
// two within 0.5 cm are one (the first kind of the list above kept). Each
// with the bars and the steel they develop there.
// Along a curtailed bar's anchorage these sections hold the least ratio of
// the stretch: between two neighbouring ones every bar's developed steel
// and the axial force vary linearly, so MRd is concave along it (the
// resisting domain is convex), while each combination's shifted moment is
// the largest (least) of lines, the envelope at x ± a1 and at the sections
// inside the window, so its magnitude is convex; MRd/|MEd| is then
// quasi-concave there and least at one of the two ends.
std::vector<TSezioneBarreCA> SezioniVerificaBarreTraveCA(const TDatiCampataCA& in,
                                                        const std::vector<TBarraDataCampataCA>& barre, float a1);

// Turns the given bars into check sections (above) and checks every one
// in bending with axial force against the shifted moments, on the section
// of its bars with the steel they develop. True when every section passes.
bool CostruisciSezioniVerificaTraveCA(const TDatiCampataCA& in, const std::vector<TBarraDataCampataCA>& barre,
                                      float a1, TEsitoSezioniBarreCA& out);
// One section of the given bars at abscissa x (clamped into the span)
// checked as the sections above are: its bars, developed steel and least
// ratio over the shifted moments.
TSezioneBarreCA SezioneBarreTraveCA(const TDatiCampataCA& in, const std::vector<TBarraDataCampataCA>& barre, float a1,
                                    float x);
// The sections as the span's record keeps them (checkdata::TCampata_Mat_CA::SezioniBarre).
checkdata::TSezioniBarreCampata SezioniBarreRecordCA(const TEsitoSezioniBarreCA& e);
// What a section stands at, in words ("fine di una barra interrotta").
const char* TestoTipoSezioneBarreCA(TTipoSezioneBarreCA t);
// A section as the windows and the report name it, its abscissa from the
// span's start: "x = 400.0 cm (fine di una barra interrotta)".
std::string NomeSezioneBarreCA(float x, uint8_t tipo);
// What a section of the record shows when picked, named at abscissa x:
// "Sezione a x = 400.0 cm (fine di una barra interrotta): M+ = 7531.25 daNm
// (MRd 13519.79 daNm); M- = ...; V = 10625 daN (VRd ...); coefficiente 0.784."
std::string DescrizioneSezioneBarreCA(const checkdata::TSezioneBarreCampata& z, float x);

// A span whose bars its beam line laid (faces of origin "Posate") while its
// check at limit state `ls` (0 ultimate or SLV, 1 SLC, 2 SLD) kept no
// section of them bar by bar (FRP strips on its faces): it was checked with
// its sections' counts alone,
// which is no pass of the bars where they change. The result window and the
// report say so in these words.
bool CampataNonVerificataBarraPerBarra(const checkdata::TCampata& c, int ls = 0);
inline constexpr const char* TestoNonVerificataBarraPerBarra = "non verificata barra per barra";
inline constexpr const char* NotaNonVerificataBarraPerBarra =
    "Campata non verificata barra per barra: le barre posate dalla travata sono verificate solo con le armature "
    "delle sezioni di verifica";

struct TZonaCampataCA {
    float Inizio = 0, Fine = 0;        // cm
    float VEd = 0, TEd = 0;            // daN, daN·cm (capacity design included)
    // The effective depth the zone's shear and torsion took (cm): to the
    // centroid of the bars its moments put in tension, the shorter where
    // its sections see both faces in tension.
    float d = 0;
    float Diam = 0, Passo = 0;         // mm
    float CotTeta = 0;                 // inclination the stirrups work at
    float VRd = 0;                     // daN, at that inclination, torsion's share taken off
    float CoeffTaglio = RapportoDomandaNulla;
    float CoeffTorsione = RapportoDomandaNulla;
    // 1 / (TEd/TRcd + VEd/VRcd) at the zone's inclination; 100000 without torque.
    float CoeffTaglioTorsione = RapportoDomandaNulla;
    float AlTorsione = 0;              // longitudinal steel torsion needs, cm²
    uint8_t Codice = 0;
    // On the seismic combinations alone: the zone's largest shear, the
    // cyclic resistance with its stirrups and the ratio.
    float VEdSis = 0, VRdSis = 0, CoeffSis = RapportoDomandaNulla;
    // At the damage limit state: the zone's largest SLD shear and torque
    // (no capacity design), the resistance with its stirrups, the strut's
    // inclination and the ratio.
    float VEdSld = 0, TEdSld = 0, VRdSld = 0, CotTetaSld = 0, CoeffSld = RapportoDomandaNulla;
    float CoeffTaglioTorsioneSld = RapportoDomandaNulla;
    uint8_t CodiceSld = 0;
};

// Resisting moments of the span ends (daN·cm, magnitudes): with the bottom
// in tension and with the top in tension. In the record's
// `MomResEstrmiTrave`: start then end, each bottom then top.
struct TMomentiEstremiCampataCA {
    float InizioInf = 0, InizioSup = 0, FineInf = 0, FineSup = 0;
};

struct TEsitoCampataCA {
    int EsitoSezione = 0;
    std::string Messaggio;
    // Least steel of the face a moment puts in tension (EN 1992-1-1
    // 9.2.1.1 (9.1N)): each face with the mean width of its tension zone;
    // AsMin the larger of the two.
    float AsMin = 0;                   // cm²
    float AsMinInf = 0, AsMinSup = 0;  // cm², bottom and top face
    bool Progetto = false;             // the bars were designed
    bool FerriNonContenuti = false;    // the bars designed do not fit the width
    float DiamInf = 0, DiamSup = 0;    // mm, one per face
    std::vector<TSezioneCampataCA> Sezioni;
    double CoeffFlessione = quarnet::SentinellaCoeffSic;
    TMomentiEstremiCampataCA Momenti;
    float GammaRd = 0, VGerarchiaSisma = 0; // capacity design: γRd and γRd ΣMR / L (daN)
    std::array<TZonaCampataCA, 3> Zone{};
    double CoeffTaglio = RapportoDomandaNulla;
    // The damage-limit shear: run, and its least ratio.
    bool TaglioSld = false;
    double CoeffTaglioSld = RapportoDomandaNulla;
    // The seismic-only shear: run, its least ratio (10000 when not run) and
    // whether a zone failed.
    bool TaglioSismicoEseguito = false;
    double CoeffTaglioSismico = 10000;
    bool TaglioSismicoFallito = false;
    // The same on the damage limit state's seismic combinations.
    bool TaglioSismicoSldEseguito = false;
    double CoeffTaglioSismicoSld = 10000;
    bool TaglioSismicoSldFallito = false;
    bool VerificataFlessione = false, VerificataTaglio = false, Verificata = false;
    // The bending entry of every check section, as the block's start,
    // middle and end entries are copied from.
    std::vector<checkdata::TMomResELEMENTO> Voci;
    // The check of the given bars bar by bar (`TDatiCampataCA::Barre`):
    // run, and its sections.
    bool SezioniBarreVerificate = false;
    TEsitoSezioniBarreCA SezioniBarre;
};

// Bending design or check of the span, then its shear and torsion; fills
// the record's bending block and shear block of the limit state, the end
// resisting moments and the outcome byte.
bool VerificaCampataCA(const TDatiCampataCA& in, checkdata::TCampata& c, TEsitoCampataCA& out);

// Shear and torsion alone, the end resisting moments read from the record
// (as the bending check left them): fills the shear block of the limit
// state and out.Zone.
bool VerificaTaglioTorsioneCampataCA(const TDatiCampataCA& in, checkdata::TCampata& c, TEsitoCampataCA& out);

// Bending at the damage limit state (NTC 2018 7.3.6.1, the resistance
// check of use classes III and IV and of existing buildings): the loads of
// `in` are the SLD ones, the bars those the ultimate check left in `slu`.
// Fills the SLD rows of the ultimate bending block (start, middle, end),
// its "SLD checks run" flag and, on failure, its SLD bending code; the
// least ratio of all sections goes to `coeff`.
// `voci`, when given, receives the SLD entry of every section.
bool VerificaFlessioneSLDCampataCA(const TDatiCampataCA& in, const TEsitoCampataCA& slu, checkdata::TCampata& c,
                                   double& coeff, std::vector<checkdata::TMomResELEMENTO>* voci = nullptr);

// Coupling beam between two walls (NTC 2018 7.4.4.6, EN 1998-1 5.5.3.5):
// the design shear at the span ends (capacity design included) carried by
// two crossing cages of diagonal bars, As = VEd / (2 fyd sin α). Fills the
// span's coupling-beam block (`TraAcc`: run flag and result record) and the
// shear outcome byte of the ultimate shear block; the ordinary stirrup
// check is not run for such a span.
struct TDatiAccoppiamentoCA {
    float CopriferroNetto = 3;         // clear cover of the stirrups, cm
    float fctd = 0;                    // daN/cm²
    bool UltimoPiano = false;          // the diagonals lapped at both ends
};
bool VerificaTaglioTraveAccoppiamentoCampataCA(const TDatiCampataCA& in, const TDatiAccoppiamentoCA& acc,
                                               const TEsitoCampataCA& slu, checkdata::TCampata& c, float& VEd);

// The run's design of a span's bars as a whole beam: the check sections of
// `in` (grouped by finite element) are designed by ProgettaVerificaTraveCA
// (feasibility of the fullest layout, least diameters, section by section
// design with the ratio and detailing rules of the critical zones, evening
// out along the span, check of every section, rebuild of the failed ones).
// Each face's bars are then given to `in` as counts of the face's largest
// designed diameter, rounded up so that no section holds less steel than
// designed (`FerriSezioni`, `Inferiori`, `Superiori`, `FerriProgettati`,
// and the cover to the bars' axis). False, with `in` untouched and the
// reason in `e.Avviso`, when the design cannot run on this span.
struct TProgettoCampataCA {
    std::vector<int> SezioniPerElemento;   // check sections of each element (empty: one element)
    checkdata::TCARICHIELEMENTO CarichiSld; // damage-limitation lists of the same sections, or empty
    vantor::TNormativa Norma = vantor::TNormativa::DM2018;
    char Classe = 'N';                     // 'A'/'B' (NTC), 'H'/'M' (Eurocode), 'N' not dissipative
    bool Dissipativa = false;
    bool CampoElastico = false;            // a foundation beam designed within first yield
    float CopriferroStaffe = 3;            // clear cover of the stirrups, cm
    float PassoGambe = 0;                  // widest distance between stirrup legs (cm; 0 two legs)
    bool EstremoInizio = true, EstremoFine = true;
    // A prefabricated lattice beam (PREM): the design gives bars to the end
    // sections only (or, with `ProgettoZoneEstremi`, to those within
    // `LunghezzaZonaEstremi` cm of an end), one layer across each face; the
    // other check sections are left to the lattice (`SezioniTraliccio`).
    bool TraliccioPrem = false;
    bool ProgettoZoneEstremi = false;
    float LunghezzaZonaEstremi = 0;
    // The beam line's layout run before each check pass, and what the
    // caller knows of the span for it (supports, materials, anchorage,
    // slopes per element when the elements are the span's members); empty:
    // the design's own evening out.
    TPosatoreFerriCampata Posatore;
    TPosaFerriCampata Posa;
};
struct TEsitoProgettoCampataCA {
    bool Eseguito = false;
    TRisultatoTraveCA Trave;               // the whole-beam design, stations of nine per element
    std::vector<std::size_t> Stazione;     // check section of `in` -> station (element * 9 + section)
    std::string Avviso;
    // Why the span's bars were not laid by its beam line's layout (the
    // design evened them out by its own rule), or empty.
    std::string ErrorePosa;
};
bool ProgettaFerriCampataCA(TDatiCampataCA& in, const TProgettoCampataCA& p, TEsitoProgettoCampataCA& e);

// Minimum bottom or top steel of a beam (NTC 2018 (4.1.45)):
// 0.26 fctm/fyk b d, not below 0.0013 b d (cm², with cm and daN/cm²).
float ArmaturaMinimaTraveCA(float b, float d, float fck, float fyk);
// The mean width bt of the tension zone of a span section when the top
// (`superiore`) or the bottom face is in tension (EN 1992-1-1 9.2.1.1 (1)):
// the concrete between that face and the centroid of the whole concrete
// over its depth. The web B for a rectangle and for a flange on the other
// face; a flange on the tensioned face widens it (cm).
float LarghezzaZonaTesaCampataCA(const TDatiCampataCA& in, bool superiore);

// The steel one face needs (cm²) so that the section carries (N, M), the
// other face holding `asOpposta`; bisection between the minimum and 4% of
// the section. Negative when even 4% is not enough.
float ArmaturaRichiestaTraveCA(const TDatiCampataCA& in, float N, float M, float asMin, float asOpposta);

} // namespace checks
