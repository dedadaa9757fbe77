#pragma once
// The second anchorage pass over the bar polylines of a beam line: bars that
// still start or end on a support axis are anchored at the first and the last
// support (carried back past the axis, or bent at the far face into a leg),
// the ends of a line without support width are closed by legs, hairpins
// close the ends where they are asked, the anchorages still missing are
// measured on the bars and the polylines are cleaned.
//
// Elevation frame of the line, mm: x along the line, y upwards; a line of n
// spans has supports 0..n, span k between supports k and k + 1. Anchorage
// lengths always come from CalcolaLunghezzaAncoraggio (the code's lbd as a
// floor), with the bond, shape and cd of the bar end concerned.
#include <cstdint>
#include <string>
#include <vector>

#include "checks/bars/UFerriTravata.h"
#include "checks/bars/UFerriTravata_Campata.h"

namespace checks {

// What the pass takes besides the bars.
struct TDatiAncoraggiTravata {
    int32_t nCampate = 0;
    uint8_t NumDiametri = 40;   // anchorage in diameters (Italian rule), a floor of the bond rule
    std::vector<bool> Estremi;  // per span: close that end of the line with hairpins
    float Copriferro = 30;      // to the bar axes, mm
    float LunghezzaCommerciale = 12000; // stock bar, mm
    bool EliminaAllineati = true;
    uint8_t DaMateriali = 0;    // Italian rule: the length from the materials, not the diameters
    uint8_t FacciaPilastro = 0; // anchorage counted from 6 diameters inside the column's face
    uint8_t Regola = 1;         // 1: Eurocode rule
    int32_t ClasseDuttilita = 2;
    std::vector<int32_t> Pareti; // per span: 1 for a wall element
    TVettS fyk, fck, fctk, GammaC, GammaS; // per span, daN/cm2
    vantor::TNormativa Norma = vantor::TNormativa::DM2018; // whose bond rule holds (TMaterialiAncoraggio)
    TVettS Larghezze;            // per support: width along the line
    TVettS LunghezzeAppoggio;    // per span: added to half the support width in the width minimum
    TDatiFusioneFerri Dati;      // CoordAssePil, EstradossoTrave, slopes, heights, widths, flanges
    TSezioniTravata Sezioni;     // shape letter per span ('R': no flange)
    // An end leg that would pass the other bar line: with the double bend it
    // turns along that line for the rest of the anchorage; without it a top
    // bar's leg runs on into the support below, a bottom bar's into the
    // column above where one runs on (`ColonnaSopra`, per support), else it
    // turns along the top bar line.
    bool DoppiaPiegaSup = false, DoppiaPiegaInf = false;
    std::vector<bool> ColonnaSopra;
    // Per support: something below the beam that a top bar's leg may run
    // into; empty: every support of some width (`Larghezze`).
    std::vector<bool> ColonnaSotto;
    // Per span its first and last point on the line's axis, and the section
    // rotations, for the run-on decision at an intermediate support; without
    // them the spans are taken as joined at the support points.
    std::vector<TPunti> Assi;
    std::vector<int32_t> RotazioniSezioni;
};

// How the pass left the line: the bars that still have an end on a support
// axis, which no case of the pass anchored (Italian lines for the check log).
struct TEsitoAncoraggiTravata {
    int32_t FerriNonAncorati = 0;
    std::vector<std::string> Avvisi;
};

// ---------------------------------------------------------------------------
// Set operations.

void DistanzaDuePunti(float x1, float y1, float x2, float y2, float& d);
// 1 when the bar (its middle) lies nearer the middle of the span before
// intermediate support `j`, 2 the span after (also half-way), -1 no points.
void ScegliSemicampataFerro(int32_t j, const TVettS& Ascisse, const TPunti& Punti, int32_t& Lato);
// One entry appended (counts and diameters outside 0..255 refused).
void AggiungiFerroOtt(int32_t NuoviFerri, int32_t Num, int32_t fi, const TPunti& Punti, uint8_t Tipo,
                      float AncIni, float AncFin, float AncAggIni, float AncAggFin, TFerriOtt& Ferri);

// ---------------------------------------------------------------------------
// End supports.

// Bar `i` anchored at support `j` as the start of span j (the bar starts on
// the axis and runs into the span): straight past the axis along the bar
// line by its anchorage where the support holds it, else to the far face less
// the cover and down (top bar) or up (bottom bar) the face as far as the
// other bar line; a left-hand stub's free end is lengthened by an anchorage.
void AncoraFerriPrimoAppoggio(int32_t i, int32_t j, const TDatiAncoraggiTravata& d, TFerriOtt& Ferri);
// Its mirror at support `j` as the end of span j - 1.
void AncoraFerriUltimoAppoggio(int32_t i, int32_t j, const TDatiAncoraggiTravata& d, TFerriOtt& Ferri);
// Reference lines of one support: axis, far face less the cover, anchorage.
// `La` the straight anchorage of the bar there, `LaPiegato` the developed
// one of a bent end, `R` the face reduction recorded as its added anchorage.
struct TLineeAppoggio {
    TPunti Asse, FacciaOpposta, Ancoraggio;
    float La = 0, LaPiegato = 0, R = 0;
};
void EseguiAncoraggioPrimoAppoggio(int32_t i, int32_t j, const TDatiAncoraggiTravata& d, const TLineeAppoggio& l,
                                   TFerriOtt& Ferri);
void EseguiAncoraggioUltimoAppoggio(int32_t i, int32_t j, const TDatiAncoraggiTravata& d, const TLineeAppoggio& l,
                                    TFerriOtt& Ferri);

// At an end support of width 0 the bar ends on the axis pulled back to the
// cover and closed by a vertical leg to the other bar line.
void PiegaFerriEstremiTravata(const TDatiAncoraggiTravata& d, TFerriOtt& Ferri);
// Top and bottom straight bars stopping on an end support whose end span has
// no flange and its end flag set joined, diameter by diameter, into U
// hairpins just inside the cover, where the joined bar with two anchorages
// fits the stock length.
void CreaMollettoniEstremiTravata(const TDatiAncoraggiTravata& d, TFerriOtt& Ferri);
// Flange bars still ending on the first or last support axis carried along
// their end segment to the far face less the cover.
void TagliaFerriAlaAppoggi(int32_t nCampate, const TVettS& Larghezze, const TVettS& CoordAssePil, TFerriOtt& Ferri,
                           float Copriferro);

// ---------------------------------------------------------------------------
// Intermediate supports.

// The anchorage length of bar `i` taken with the material values, bond and
// support length of span `k`: the one routine, `larghezza` the support width
// (0 for none), `R` the face reduction it reports.
float LunghezzaAncoraggioFerro(const TDatiAncoraggiTravata& d, const TFerriOtt& Ferri, int32_t i, int32_t k,
                               bool piegato, float larghezza, bool senzaMinimo, float& R);
// Top bars (every kind but the bottom ones) stopping on the axis of an
// intermediate support between two level spans carried on straight into the
// neighbouring span by that span's anchorage, where that span is at least as
// wide as the bar's own.
void ProlungaFerriSuperioriAppoggiIntermedi(const TDatiAncoraggiTravata& d, TFerriOtt& Ferri);
// Bar `i` at the intermediate supports where both spans are level and the
// depth changes: top bars and the shallower span's bottom bars run on past
// the axis by the anchorage of the span they enter; the deeper span's bottom
// bars, which cannot run on, are bent up at the far face of the column; a
// bar whose own span is the wider is anchored as at an end of the line.
// Bar `i` at the intermediate supports where both spans are level and of one
// depth: where bars of its face may run on and the bar ends on the axis, it
// runs on straight into the neighbouring span by that span's anchorage (a
// stub's free end lengthened in its own span); where they may not, where the
// spans do not join or where its own span's section is the larger, it is
// anchored as at an end of the line.
void AncoraFerriAppoggioStessaAltezza(int32_t i, const TDatiAncoraggiTravata& d, TFerriOtt& Ferri);
void AncoraFerriVariazioneAltezzaTrave(int32_t i, const TDatiAncoraggiTravata& d, TFerriOtt& Ferri);

// Bars of a beam span stopping on the axis of an intermediate support without
// a column (width 0) next to a wall span carried into the wall by their
// anchorage measured horizontally from the axis: straight where the line
// bends upwards there, along the wall's top bars where it runs straight on
// or bends down (a bottom bar that would cross them bent onto them); the
// stubs' free ends lengthened by as much in their own span.
void AncoraFerriAppoggioParete(const TDatiAncoraggiTravata& d, TFerriOtt& Ferri);

// ---------------------------------------------------------------------------
// Intermediate supports where the slope changes.

// The construction lines of intermediate support j: the axis, the left and
// right anchorage lines (A -/+ La of the span beyond), the face lines at the
// cover inside the column, the top-bar level and the left bottom-bar level
// of a level left span, the right span's top-bar and bottom-bar lines along
// its starting slope.
struct TLineeAppoggioIntermedio {
    TPunti Asse, AncSx, AncDx, FacciaSx, FacciaDx, SupSx, InfSx, SupDx, InfDx;
};
// Built for bar `i` (its diameter sets the anchorage lines); `Riduzione`
// receives the face reduction of the latest length worked out.
TLineeAppoggioIntermedio LineeAppoggioIntermedio(int32_t i, int32_t j, const TDatiAncoraggiTravata& d,
                                                 float& Riduzione, TFerriOtt& Ferri);
// Bar `i` at intermediate support `j` (1..n - 1): the construction lines,
// then the three slope phases in order, each on the bar as the one before
// left it. Nothing at a support without a column next to a wall span.
void AncoraFerriAppoggioIntermedio(int32_t i, int32_t j, const TDatiAncoraggiTravata& d, TFerriOtt& Ferri);
// Level left span, right span rising or falling: a bar end stopping on the
// axis on a bar line of either span carried on into the other span (along
// its own line, bent onto the other span's bar line or level, or into the
// column with a leg); a bar whose own span is the wider anchored as at an
// end. `Riduzione` is the step's reduction cell: the added anchorage of a
// lengthened end takes its value.
void AncoraFerriIntermedioDxInclinata(int32_t i, int32_t j, const TDatiAncoraggiTravata& d,
                                      const TLineeAppoggioIntermedio& l, float& Riduzione, TFerriOtt& Ferri);
// Its counterpart where the left span falls or rises to the support and the
// right span is level.
void AncoraFerriIntermedioSxInclinata(int32_t i, int32_t j, const TDatiAncoraggiTravata& d,
                                      const TLineeAppoggioIntermedio& l, float& Riduzione, TFerriOtt& Ferri);
// Both spans inclined: straight on at one slope, along the other span's bar
// line where the slopes differ, into the column where the other section is
// shallower; at every support the free ends of the right span's left-hand
// stubs and of the left span's bars drawn leftwards from it are lengthened
// by an anchorage.
void AncoraFerriIntermedioInclinate(int32_t i, int32_t j, const TDatiAncoraggiTravata& d,
                                    const TLineeAppoggioIntermedio& l, float& Riduzione, TFerriOtt& Ferri);
// The free end of a left-hand stub of inclined span j, or of a right-hand
// stub of inclined span j - 1, carried one anchorage further into its span
// along `Linea`.
void AllungaMonconiCampataInclinata(int32_t i, int32_t j, const TDatiAncoraggiTravata& d, const TPunti& Linea,
                                    TFerriOtt& Ferri);
// A bar carried past the outer face (less the cover) of the column before
// support j (`ModoTaglio` 1 with `Inizio`, or `Lato` 'S': its start) or
// after it (`ModoTaglio` 1 without `Inizio`: its end; `Lato` 'D': its start)
// keeps one point beyond, pulled back onto the face along its own segment.
void TagliaFerroFiliPilastriAdiacenti(int32_t i, int32_t j, bool Inizio, uint8_t ModoTaglio, char Lato,
                                      float Copriferro, const TVettS& Larghezze, const TVettS& CoordAssePil,
                                      TFerriOtt& Ferri);
// A top bar stopping on the axis of intermediate support j where the slope
// changes: its end moved to the kink of the two spans' top-bar lines, then
// carried past the support by its anchorage, straight on at a valley,
// turned onto the other span's top-bar line at a ridge, with a leg at the
// far face where the support is too narrow. Run by AncoraFerriPrimoAppoggio
// at an intermediate support.
void AncoraFerriCambioPendenza(int32_t i, int32_t j, const TDatiAncoraggiTravata& d, TFerriOtt& Ferri);

// ---------------------------------------------------------------------------
// Customised anchorage, support by support (the project's "Personalizza
// ancoraggi" secondo NTC): run before the second pass on bars that end on
// the support axes. Lengths from the one routine with the pass's data (its
// number of diameters a floor of the bond rule, the column-face option, the
// materials rule); the double bends are the data's DoppiaPiegaSup/Inf.

struct TAncoraggiAppoggi {
    // Leg of an end whose straight part already holds the anchorage (the
    // stub embedment of the drawing preferences, never below 50 mm).
    float Gamba = 50;
    // A return leg along the other layer stops this far from the axis.
    float Arresto = 20;
    // Per support: a concrete column below the beam (the top bars' legs may
    // run into it); above it, as wide as the one below within 5 mm (the
    // bottom bars' legs).
    std::vector<bool> ColonnaSotto, ColonnaSopra;
};

// A bar end stopping on the axis of the first (last) support carried to
// the far face less the cover and bent into a leg towards the other layer:
// x where the straight part holds the anchorage, else what it lacks, into
// the column beyond where one runs on and no double bend is asked, else to
// the other layer at most and, with the double bend, back along it towards
// the axis (never closer than `Arresto`). The anchorage the geometry gives
// is recorded at the end; a stub's free end is lengthened by the anchorage.
void AncoraFerriSupPrimoAppoggio(const TDatiAncoraggiTravata& d, const TAncoraggiAppoggi& o, TFerriOtt& Ferri);
void AncoraFerriInfPrimoAppoggio(const TDatiAncoraggiTravata& d, const TAncoraggiAppoggi& o, TFerriOtt& Ferri);
void AncoraFerriSupUltimoAppoggio(const TDatiAncoraggiTravata& d, const TAncoraggiAppoggi& o, TFerriOtt& Ferri);
void AncoraFerriInfUltimoAppoggio(const TDatiAncoraggiTravata& d, const TAncoraggiAppoggi& o, TFerriOtt& Ferri);
// The same at intermediate support k for the bar ends that stop there: a
// bar leaving into span k anchored at the left face, one arriving from span
// k - 1 or a right-hand stub of it at the right face; top bars run to the
// face along the other span's top line where the top turns down over the
// support; the leg of a top bar stops on the lower bottom layer, that of a
// bottom bar on the top layer of the face's side; bottom bars only where
// ValutaAncoraggioFerriInferiori lets them into that face.
void AncoraFerriSupAppoggioIntermedio(int32_t k, const TDatiAncoraggiTravata& d, const TAncoraggiAppoggi& o,
                                      TFerriOtt& Ferri);
void AncoraFerriInfAppoggioIntermedio(int32_t k, const TDatiAncoraggiTravata& d, const TAncoraggiAppoggi& o,
                                      TFerriOtt& Ferri);
// 3 where lines P and Q cross R at one height (within 0.01), 2 where Q
// crosses it lower than P, else 1.
int32_t ConfrontaQuoteIntersezione(const TPunti& P, const TPunti& Q, const TPunti& R);
// Whether bottom bars may be anchored into the left (right) face of the
// support at Xasse, faces at -/+ d: where the bar's own bottom line, carried
// across, stays below mid-depth of the other span's layers there; both with
// a column running on above and no double bend.
void ValutaAncoraggioFerriInferiori(bool Colonna, bool Doppia, float Xasse, float d, const TPunti& T1,
                                    const TPunti& T2, const TPunti& B1, const TPunti& B2, bool& Sinistra,
                                    bool& Destra);
// Every support in order, the top set before the bottom one, then the
// straight bars split at the axes.
void AncoraFerriAgliAppoggi(const TDatiAncoraggiTravata& d, const TAncoraggiAppoggi& o, TFerriOtt& Ferri);
// Every two-point bar gains a vertex on the first support axis strictly
// between its ends.
void SpezzaFerriDirittiAgliAppoggi(int32_t nCampate, const TDatiFusioneFerri& Dati, TFerriOtt& Ferri);

// ---------------------------------------------------------------------------
// Clean-up and measured anchorages.

// End legs of bars of more than three points shorter than `Minimo` lengthened
// along their own line, never taking the bar past `LunghezzaMassima` (the
// stock bar; 0: no limit).
void AllungaTrattiTerminaliFerri(TFerriOtt& Ferri, float Minimo, float LunghezzaMassima = 0);
// Length along entry `i` from its first point to its crossing with the
// vertical through `P` (50 mm either side); unchanged when it does not cross.
void CalcolaAncoraggioInizialeFerro(int32_t i, checkdata::TPuntoFerro P, TFerriOtt& Ferri);
// Length from `P` to the point after the first crossed segment, then along
// the bar to its end (the whole bar when nothing is crossed).
void CalcolaAncoraggioFinaleFerro(int32_t i, checkdata::TPuntoFerro P, TFerriOtt& Ferri);
// Start and end anchorages still 0 (within 0.1) measured against the ends of
// the same entries in `Prima`, the set before the pass.
void CompletaAncoraggiFerri(const TFerriOtt& Prima, TFerriOtt& Ferri);

// ---------------------------------------------------------------------------
// The pass.

// Anchors every bar of the line in a fixed order: flange bars at a change of
// section, then entry by entry the intermediate supports of one depth, the
// changes of depth and the first and last supports; then the top bars carried
// across level supports, the bars carried into wall spans, the missing anchorages measured, hairpins, empty entries dropped, legs at supports
// without width, short end legs lengthened (within the stock bar), aligned points removed (when
// asked) and flange bars carried to the end faces. Bars still ending on a
// support axis are counted and described in the result.
TEsitoAncoraggiTravata ElaboraAncoraggiFerriTravata(const TDatiAncoraggiTravata& d, TFerriOtt& Ferri);

// The bars of the set with an end on a support axis (within 1 mm) reached
// along the line, not by a leg: each described in Italian.
TEsitoAncoraggiTravata FerriSugliAssiAppoggi(const TDatiAncoraggiTravata& d, const TFerriOtt& Ferri);

// The pass's data from a line laid by PosaFerriLinea (its first family's
// spans and supports): supports on the line's top face, its walls marked,
// Eurocode rule unless the line asks a number of diameters, no hairpins
// asked.
TDatiAncoraggiTravata DatiAncoraggiLinea(const TLineaFerri& linea);
// The customised anchorage's options for that line: the leg of the stub
// embedment length of the drawing preferences (whether or not the
// embedment is drawn), a column below every support of some width, above
// where the line has one.
TAncoraggiAppoggi AncoraggiAppoggiLinea(const TLineaFerri& linea);

} // namespace checks
