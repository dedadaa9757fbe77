#pragma once
#include <functional>
// The last steps of a beam line's bar list: the generator's working bar set
// turned into bar records (equal bars merged with a count, stub legs
// lengthened by their embedment) and the records put in the drawing order,
// by bar kind and, within a kind group, by start abscissa.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "checkdata/records/UDistintaFerri.h"
#include "checks/contract/UPosaFerriCampata.h"
#include "checks/sections/UAncoraggioBarre.h"

namespace nubrel {
class TInputMovra;
}
namespace checkdata {
struct TTravata;
struct TCampata;
struct TStaffature;
}

namespace checks {

class TRisorseVerifica;
class TRegistroVerificatori;

// The working bar set of a beam line: one group of equal bars per index,
// points in the elevation plane (mm).
struct TFerriOtt {
    std::vector<int32_t> nFerriPos;
    std::vector<uint8_t> fi;
    std::vector<std::vector<checkdata::TPuntoFerro>> Coordinate;
    std::vector<uint8_t> TipoFerro;
    std::vector<float> AncoraggioIniziale, AncoraggioFinale;
    std::vector<bool> PiegaturaMonconeIniziale, PiegaturaMonconeFinale;
    std::vector<float> AncoraggioAggiuntoIniziale, AncoraggioAggiuntoFinale;
    std::vector<bool> Reggistaffe; // stirrup-holder bars
    std::size_t Conta() const { return nFerriPos.size(); }
    // One group; the caller fills it.
    void Aggiungi(int32_t num, uint8_t diametro, std::vector<checkdata::TPuntoFerro> punti, uint8_t tipo);
    // A new group of `num` bars like group `e` (diameter, points, kind,
    // anchorages and stub bends; not the stirrup-holder mark); its index.
    // The caller takes the bars off group `e`.
    std::size_t Separa(std::size_t e, int32_t num);
};

using TArrayFerroTravata = std::vector<checkdata::TFerroTravata>;

// Appends every group to `ferri`, or adds its count to the first record of
// the same kind, diameter and vertex count whose vertices lie within 10 mm
// of the group's points in order. `ammorsamento`: stub embedment (mm), added
// with the added anchorage to the anchorage of a stub leg. A group of more
// than 20 points is refused with an error.
void ConvertiFerriTravata(const TFerriOtt& lavoro, TArrayFerroTravata& ferri, float ammorsamento);
// Records of the kinds in `tipi` (bit n for kind n) reordered, among the
// places they hold, by the smallest x of their vertices; equal keys keep
// their order.
void OrdinaFerriTravataPerAscissa(uint16_t tipi, TArrayFerroTravata& ferri);
// Top bars first, bottom bars last, each kind group by start abscissa.
void OrdinaFerriTravata(TArrayFerroTravata& ferri);

// ---------------------------------------------------------------------------
// Bar list of a beam line from the bars its checks asked for. Its
// anchorages and laps: UAncoraggioBarre.h.

// cd of EN 1992-1-1 Fig. 8.3 (mm) for a bar of diameter `fi` in one layer of
// `n` bars laid as the beam line lays them across a web `larghezza` wide,
// where they lie: their axes `copriferro` inside the sides and the face
// (the line's bar depth: the clear cover to the stirrup, the stirrup and
// half the corner bar). a = (larghezza - 2 copriferro)/(n - 1) - fi clear
// between bars, c1 = c = copriferro - fi/2 the cover to the bar's surface
// at the side and at the face; cd = min(a/2, c1, c), a bent end min(a/2,
// c1). 0 when the web or the bars are not known.
float DistanzaCdBarra(float fi, float larghezza, float copriferro, int32_t n, bool piegata);

// One check section of a beam line: its abscissa along the line (mm, 0 at
// the axis of the first support) and the bars of each face it asks for.
struct TSezioneLinea {
    float X = 0;
    int32_t Sup = 0, Inf = 0;
};

// One span of the line, between the axes of its supports.
struct TCampataLinea {
    float Xi = 0, Xf = 0;     // mm along the line
    float Altezza = 0;        // section height, mm
    TMaterialiAncoraggio Mat; // no strength: no bars
    uint8_t DiamSup = 0, DiamInf = 0; // largest diameter asked on each face, mm
    // Length of the critical zone from each column face into the span, mm
    // (0: none): no bar is lapped there nor within the support.
    float ZonaCritica = 0;
    // Depths of the top and of the bottom flange (mm, 0 none): the web side
    // bars are spread over the web between them.
    float AlaSup = 0, AlaInf = 0;
    // Width the bars of a face share (the web), mm; 0: not known, the bars
    // are not spread into layers.
    float Larghezza = 0;
    // The most bars each face holds at one section of the span, every
    // family together (0: not known): their spacing across the web gives
    // the cd of the anchorages.
    int32_t FerriSup = 0, FerriInf = 0;
    // The span's members in line order: their lengths along the top face
    // (mm, together Xf - Xi) and slopes (radians, positive rising along the
    // line). Empty: one level member. `Xi`, `Xf` and the sections' `X` are
    // measured along the top face.
    std::vector<float> LungAste, InclAste;
    std::vector<TSezioneLinea> Sezioni;
    // A wall of the line, not a beam: it lays no bars of its own, and the
    // beam bars stopping at a support of no width beside it are carried
    // into it.
    bool Parete = false;
};

struct TLineaFerri {
    std::vector<TCampataLinea> Campate;
    // Width of each support (one more than the spans), mm: at an end, as
    // far as the beam runs past its axis on either side.
    std::vector<float> Appoggi;
    // Depth of the bar axes below the faces and inside the sides, mm: the
    // bars' place, and the bond and cd of their anchorages.
    float Copriferro = 0;
    float LunghezzaMax = 11400;   // commercial bar length, mm
    // > 0: no anchorage shorter than that many diameters (the bond rule
    // still holds where it asks more).
    int NumDiametri = 0;
    // The anchorage of a bar ending at an end support counted from 6
    // diameters inside the column's face (NTC 2018 §7.4.6.2.1) instead of
    // from the support's axis.
    bool Faccia6fi = false;
    // Per support (one more than the spans; empty: none known): a column
    // runs on above the beam, so that the leg of a bottom bar may run past
    // the beam's depth into it. Below the beam every support of some width
    // is a column (or a beam across) that the leg of a top bar may run into.
    std::vector<bool> ColonnaSopra;
    // Per support (empty: every support of some width): something stands
    // below the beam there (a column, a beam across) that the leg of a top
    // bar may run into. A foundation beam's end is as wide as the column
    // above it and has nothing below.
    std::vector<bool> ColonnaSotto;
    // Bars of the top (bottom) face asked in two adjacent spans run on
    // through the support between them as one bar, and a bar longer than a
    // stock bar is lapped at the middle of a span.
    bool FondiSup = false, FondiInf = false;
    // An end leg too short for the anchorage turns again along the other
    // face for the rest of it.
    bool DoppiaPiegaSup = false, DoppiaPiegaInf = false;
    // Bottom bars of a precast-bottom (TBS) line cannot cross a support:
    // each span's bottom bars are anchored into its supports, lapping over
    // them.
    bool InfInterrottiAgliAppoggi = false;
    // Stub legs: 45-degree legs of this length (mm) at the stubs' ends
    // ("Ammorsamenti monconi"), 0 for none.
    float AmmorsamentoMonconi = 0;
    // Largest aggregate size, mm (0: not known; the clear spacing between
    // bars is then max(fi, 20 mm)).
    float DiametroMaxInerte = 0;
};

// The anchorage of a bar of the line in span `campata`: diameter `fi`, its
// axis `profondita` mm below the top face, of the top face (`faccia` 1),
// the bottom face (2) or the web (0, spacing not known), bent or straight:
// the bond by BuonaAderenza and cd by DistanzaCdBarra from the span's web,
// cover and face count.
TAncoraggioBarra AncoraggioBarraLinea(const TLineaFerri& linea, std::size_t campata, float fi, float profondita,
                                      int faccia, bool piegata);
// The number of diameters no anchorage of the beam lines falls below (the
// project's own anchorage rule by diameters, outside the Eurocodes; its lap
// 1.5 times as many): 0 where the code's bond rule alone holds.
int DiametriAncoraggioTravate(const nubrel::TInputMovra& modello);
// Its anchorage length (mm): the code's lbd (LunghezzaAncoraggio with the
// span's materials), never below the line's number of diameters; 0 for a
// span without the material values and no number of diameters.
float LunghezzaAncoraggioLinea(const TLineaFerri& linea, std::size_t campata, float fi, const TAncoraggioBarra& a);
// Its lap length (mm) where the whole run is lapped at one place: the
// code's l0 with alpha6 = 1.5 (LunghezzaSovrapposizione) for the bar as it
// lies in a lap (BarraSovrapposta), never below 1.5 times the line's number
// of diameters.
float LunghezzaSovrapposizioneLinea(const TLineaFerri& linea, std::size_t campata, float fi,
                                    const TAncoraggioBarra& a);
// A bar `a` as it lies in a contact lap: its bond, straight, and cd 0 (its
// neighbour is the other piece, touching it: EN 1992-1-1 Fig. 8.3 with a =
// 0, so that alpha1 = alpha2 = 1 in 8.7.3 (8.10)). The cover the bar keeps
// along its span shortens its anchorage, never its lap.
TAncoraggioBarra BarraSovrapposta(TAncoraggioBarra a);
// The most a lap can run for a bar whose anchorage is 1: l0 = 1.5 lb,rqd
// at most against lbd = alpha2 lb,rqd at least 0.7 lb,rqd (the floors
// keep the same ratio or less). Two pieces overlapping by no more than that
// are one lap.
inline constexpr float SovrapposizioneMaxSuAncoraggio = 1.5f / 0.7f;

// How a family of bars runs: through the supports (bars of one face cover
// every run of sections that asks for them, anywhere along the line), or
// only within its span (bars anchored in the supports at its ends).
enum class TModoFamiglia : uint8_t { Continua, FermaAgliAppoggi };

// The bars of one family: for every face and every count level the runs of
// sections that ask for at least that many bars; each run becomes one bar
// reaching an anchorage length beyond its outer sections, ended by a bent
// leg where the support's outer face comes first, and cut into lapped
// pieces (lap 1.5 anchorage lengths) when longer than the commercial
// length. Vertices in mm: x along the line, y 0 at the top of the beam.
// `parete`: side bars, laid at a third and two thirds of the height, with
// straight ends.
void GeneraFamigliaFerriTravata(const TLineaFerri& linea, TModoFamiglia modo, uint8_t tipoSup, uint8_t tipoInf,
                                bool parete, TFerriOtt& lavoro);

// Web side bars of a line: a span asking for n side bars over both faces
// (the counts of its first section, top and bottom halves together) gets
// n/2 rows of two bars (one on each face), evenly over the height of its
// web, strictly between the flanges (`AlaSup`, `AlaInf`; the top and bottom
// faces of a rectangle); a span without a web between its flanges gets
// none. Rows that continue each other over a support are one bar; an end
// still on a support axis runs through the column to its far face less the
// cover; a row longer than a stock bar is cut, the lap kept out of the
// supports and their critical zones. The side bars keep no anchorage values.
void GeneraFerriDiPareteTravata(const TLineaFerri& linea, TFerriOtt& lavoro);

// Stubs (the four stub kinds, points running from their support into the
// span) given a 45-degree leg of length `lunghezza` (mm) into the section
// at their end, and at their start when it runs straight, keeping the
// developed length; the stub-leg flags of every other bar are cleared, and
// of a stub wherever a leg is built. `modo` other than 1 only clears.
void CalcolaPiegaMonconi(uint8_t modo, TFerriOtt& lavoro, float lunghezza);

// Bent bars of each span: in `linea` the sections' `Sup` count the bars
// that rise towards the span's start support and `Inf` those that rise
// towards its end, `DiamSup` their diameter. A bar runs along the bottom
// from the far face of the other support (less the cover), rises at 45
// degrees to reach the top at the face of its support and runs on over it
// for an anchorage length (never past the line's outer faces). A span too
// short for both slopes is refused with an error.
void GeneraFerriSagomatiTravata(const TLineaFerri& linea, TFerriOtt& lavoro);

// The bars of a cross-section sorted by where they lie: the first face is
// the top row (bars whose centre lies within the largest bar's radius of the
// highest centre), the second the bottom row, the rest between them. The
// main diameter is the one most bars of the first face have (the larger on
// a tie), the secondary likewise on the second face; each face's bars of
// other diameters are counted apart with the largest of their diameters.
// Diameters in mm, equal within 0.1; positions in cm. All 0 without bars.
struct TClassificaFerri {
    float DiamTra = 0, DiamAltroSecondo = 0, DiamSecondario = 0, DiamAltroPrimo = 0, DiamPrincipale = 0;
    int32_t NumTra = 0, NumAltroSecondo = 0, NumSecondario = 0, NumAltroPrimo = 0, NumPrincipale = 0;
};
// `facce`, when given, receives each bar's face: 0 first, 1 second, 2 between.
TClassificaFerri ClassificaFerriSezione(const std::vector<checkdata::TPuntoFerro>& posizioni,
                                        const std::vector<float>& diametri, std::vector<int>* facce = nullptr);

// The bar list of a beam line (`travata`, a record of ".Travate") from the
// bars of its spans' check sections: corner, straight, side and stopping
// bars, merged and in the drawing order. `apriFile`: the span and wall
// files are opened and closed here, else the caller holds them open. Any
// error leaves the line marked failed (EV_KO) with the bars made so far;
// otherwise EV_OK.
// After the layout the second anchorage pass (ElaboraAncoraggiFerriTravata)
// runs on the line's bars; `Avvisi`, when given, receives a line for every
// bar it leaves ending on a support axis.
// `campate`, when given: the line's span records held in memory, laid in
// place of the span file's (LeggiFamiglieTravata). `Errore`, when given,
// receives the reason of a failed layout (empty when it ran to its end).
void CreaFerriTravata(const nubrel::TInputMovra& modello, bool apriFile, checkdata::TTravata& travata,
                      TArrayFerroTravata& ferri, bool VarianteDisegno, std::vector<std::string>* Avvisi = nullptr,
                      const std::vector<checkdata::TCampata>* campate = nullptr, std::string* Errore = nullptr);

// The bytes of a span record that laying its beam line writes: the 96-byte
// bar records of the check sections in its ultimate bending block (the bars
// to lay, the alignment at the supports, the laid bars). Nothing else of a
// record changes when its line is laid, so that these bytes taken before
// and put back after give the record back as it was.
struct TFerriSezioniCampata {
    std::vector<uint8_t> Byte;
    void Prendi(const checkdata::TCampata& c);
    // Nothing when none were taken.
    void Rimetti(checkdata::TCampata& c) const;
};
// The line's span records lent by the caller (entry v for span v; null:
// from the span file) in place of copies of them: the layout lays into them
// while it reads them and gives each back byte for byte as it was, also
// when it fails. A megabyte's copy of each span saved at every layout.
using TCampatePrestate = std::vector<checkdata::TCampata*>;
// CreaFerriTravata on lent records, the span and wall files held open by
// the caller.
void CreaFerriTravataPrestate(const nubrel::TInputMovra& modello, checkdata::TTravata& travata,
                              TArrayFerroTravata& ferri, std::vector<std::string>* Avvisi,
                              const TCampatePrestate& campate, std::string* Errore = nullptr);
// The line's geometry and the bars of its check sections (the families in
// the order corner, straight, side, stopping, bent), as CreaFerriTravata reads
// them from the span and wall files (held open by the caller). With
// `allinea` the bars at each support between two spans are aligned first
// (in memory: the files are not changed).
struct TFamiglieLinea {
    TLineaFerri Angolo, Continui, Laterali, Aggiunti, Sagomati;
    bool ArmatureEsistenti = false; // some section took the bars put in by the user
    bool AncoraggioPersonalizzato = false; // the project's customised anchorage (Italian rule) is on
};
// Drawing options the bar list follows (the drawing preferences own them;
// the defaults are theirs, so that a layout made before any preference was
// put in force lays what the sheets lay).
struct TOpzioniDisegnoFerri {
    bool AmmorsamentiMonconi = true;
    uint8_t LungAmmorsamentoMonconi = 10; // cm
    bool Tbs1FondiMonconiInferiori = false;
};
TOpzioniDisegnoFerri& OpzioniDisegnoFerri();
// The drawing preferences' options that change where the bars go, put in
// force for every layout that follows: the checks' second pass and the
// drawings must lay the same bars, or a sheet shows bars nobody checked.
void ApplicaOpzioniFerri(const checkdata::TPreferenzeGraficizzazione& p);
// The width (mm) of support `k` of the line that its bars take
// (TLineaFerri::Appoggi): the column below, an end widened by the beam
// across it, and an end with nothing below as wide as the column above.
float LarghezzaAppoggioLinea(const checkdata::TTravata& travata, std::size_t k);
// `campate`, when given, holds the line's span records (entry v for span
// v) read in place of the span file's (which must still be open: walls
// come from their own file).
TFamiglieLinea LeggiFamiglieTravata(const nubrel::TInputMovra& modello, const checkdata::TTravata& travata,
                                    bool allinea, const std::vector<checkdata::TCampata>* campate = nullptr);
TFamiglieLinea LeggiFamiglieTravata(const nubrel::TInputMovra& modello, const checkdata::TTravata& travata,
                                    bool allinea, const TCampatePrestate& prestate);

// Depth of the axis of a beam line's main bars below its top and bottom
// faces and inside its end columns (cm): the line's clear cover to the
// stirrups `copriferro` (cm), its spans' largest stirrup and half their
// largest corner bar (the bars a line laid counted as laid), as the span
// checks take the effective depth. The line's bars, the editor's lanes and
// the elevation's column bars all lie at this depth, so that one bar sits
// at one place and the editor's checks read the checks' depth. `campate`
// the line's span records (a record that is not concrete counts nothing).
float AsseFerriTravata(float copriferro, const std::vector<const checkdata::TCampata*>& campate);
float AsseFerriTravata(float copriferro, const std::vector<checkdata::TCampata>& campate);

// The counts a beam line lays a check section from, once the run's second
// check has laid the line and checked its spans with the bars laid (bars
// of origin "Posate"): the design's counts, raised where a layout left a
// section short of its designed steel. The bar list lays such a section
// from them, not from the laid bars the record holds beside them (a
// layout laid again from its own bars is another layout: stations take
// the most their neighbours ask, stubs reach past the sections asking for
// them), so that the elevation, the schedules and the rebar editor lay the
// bars the check checked. Kept in the reserved bytes 28..31 of the
// section's 96-byte bar record (top count, bottom count, top diameter,
// bottom diameter); 0 in older files, which lay from the laid bars as
// before.
struct TFerriDaPosare {
    int32_t NumSup = 0, NumInf = 0;
    uint8_t DiamSup = 0, DiamInf = 0;
    bool Vuota() const { return NumSup <= 0 && NumInf <= 0; }
};
// [element][section] as LeggiFerriFacceCampata gives the bars.
std::vector<std::vector<TFerriDaPosare>> LeggiFerriDaPosare(const checkdata::TCampata& c);
void ScriviFerriDaPosare(checkdata::TCampata& c, const std::vector<std::vector<TFerriDaPosare>>& tab);

// The bars of a line's families laid as CreaFerriTravata lays them once
// the records are read: top and bottom bars by span stations, web side
// bars, bent-up bars, bars of one face that do not fit side by side moved
// into further layers, stub legs, then everything laid along the top face
// bent onto the sloping members (joined over the kinks on the outer side,
// crossed and anchored on the inner side), no bar longer than a stock bar.
// Throws vantor::EMovra when the line cannot be laid.
void PosaFerriLinea(const TFamiglieLinea& famiglie, TFerriOtt& lavoro);

// Whether some member of the line slopes.
bool LineaInclinata(const TLineaFerri& linea);
// The point of the top face at abscissa `s` along it (elevation frame: x
// horizontal from the first support axis, y up from its top), the
// direction of the member there and the normal pointing up out of it.
// Before the first and past the last member the end members run on.
void PuntoFacciaLinea(const TLineaFerri& linea, float s, checkdata::TPuntoFerro& punto,
                      checkdata::TPuntoFerro& direzione, checkdata::TPuntoFerro& normale);
// Bars laid along the developed top face (x the length along it, y the
// depth below it, negative) bent onto the line's members. A bar crossing a
// kink on the outer side of the bend (top bars over a ridge, bottom bars
// in a valley, web side bars always) bends there, at the crossing of its
// two lines; so do bars over a kink of at most 5 degrees on either side.
// On the inner side of a sharper kink a tension bar would push off its cover: it
// is cut at the kink and each piece runs straight on into the other member
// for an anchorage length past the other piece's line, turned along the
// opposite face's bar line where it reaches it first; a piece that was
// only the anchorage of the other is left out. Points in line with their
// neighbours are dropped. A level line is left as it is. Returns the
// largest excess of a bar over the stock length (0 if none).
float PiegaFerriSulleAste(const TLineaFerri& linea, TFerriOtt& lavoro);

// The run of a bar record of the line along its members, as a section of
// the line sees it (FerroServeSezione): its longest chain of segments each
// within 2.5 degrees of a member and at one depth below its top face (10
// mm), running one way along the line, over the kinks it is bent round.
// `SDa`, `SA`: where the run's first and last vertices (`Da`, `A`, 1-based,
// in the polyline's order) stand along the developed top face (mm, the
// sections' abscissae: along each member's own axis, its slope's length);
// past a kink a bar stands in the kink's section, so that an end run on
// straight across the inner side of a kink stops there and `OltreDa`,
// `OltreA` keep what its end segments run on beyond it (mm along the bar).
// `Y`: its depth (mm, negative below the top face). Not `Valida` when no
// segment runs along a member.
struct TCorsaSviluppataFerro {
    bool Valida = false;
    int Da = 0, A = 0;
    float SDa = 0, SA = 0, Y = 0;
    float OltreDa = 0, OltreA = 0;
};
TCorsaSviluppataFerro CorsaSviluppataFerro(const TLineaFerri& linea, const checkdata::TFerroTravata& ferro);

// Bars moved into a further layer: `nFerro` the entry of the bar set,
// `Traslazione` how far (mm) all its points move towards the inside of the
// section (down for the top face, up for the bottom face), `Eliminato`
// the record used up.
struct TSpostaFerro {
    int32_t nFerriSpost = 0;
    std::vector<int32_t> nFerro;
    std::vector<float> Traslazione;
    std::vector<bool> Eliminato;
    void Aggiungi(int32_t ferro, float traslazione);
};
// Bars of one face laid over each other (their runs overlap along the line
// at one depth) are spread across the width: side by side as long as they
// fit with the clear spacing of NTC 2018 §4.1.6.1.3 and EN 1992-1-1 §8.2
// (max(fi, 20 mm, dg + 5 mm)) between the outer bars' axes at the cover
// from the sides; the bars that do not fit (the shortest runs first) go to
// a second layer, at that clear spacing inside the first, and so on; the
// pieces of one bar lapped end to end (side by side in contact) move or
// split together, so that a lap never counts as two sets of bars; the
// elevation keeps one line per layer. Bars on the developed frame of
// PosaFerriLinea; the moves are applied and returned. A face that needs
// more than three layers is refused with an Italian message.
TSpostaFerro SpostaFerriSovrappostiTravata(const TLineaFerri& linea, TFerriOtt& lavoro);

// Whether a bar of the line's list serves the section at abscissa `s`
// along the top face: a run of the bar (a segment within 30 degrees of the
// member there, not a leg) crosses the section's line across the beam,
// within 0.5 mm. At a kink the section is the one bisecting it (the
// tolerance on the direction grows by half the kink). `FerriSezioneLinea`
// lists the bars that serve it.
bool FerroServeSezione(const TLineaFerri& linea, const checkdata::TFerroTravata& ferro, float s);
void FerriSezioneLinea(const TLineaFerri& linea, const TArrayFerroTravata& ferri, float s,
                       std::vector<std::size_t>& servono);

// The bars `ferri` of the line (CreaFerriTravata) written into its spans'
// records as the given bars of every check section: at each section the
// bars of each face that run over it (the two pieces of a lap counted
// once: the force passes from one to the other there), counted with the
// face's thinnest diameter (the face's steel area as laid beside them), so
// that the next
// check of the spans takes the laid bars as given. The span file is held
// open by the caller. Spans without bars in their record are left alone.
void RegistraFerriPosatiTravata(const nubrel::TInputMovra& modello, const checkdata::TTravata& travata,
                                const TArrayFerroTravata& ferri);
// The same into span records held in memory (entry v for the line's span
// v, as the rebar editor keeps them while the user edits): nothing is
// written to the span file, which must be open for the line's layout. The
// layout's families come from the span file, or from `lette` when given
// (the line's records as read from it, so that no stream is shared when
// lines are laid side by side).
void RegistraFerriPosatiCampate(const nubrel::TInputMovra& modello, const checkdata::TTravata& travata,
                                const TArrayFerroTravata& ferri, std::vector<checkdata::TCampata>& campate,
                                const std::vector<checkdata::TCampata>* lette = nullptr);
// The same into the lent records themselves: the layout's families read
// from them as they are, then the laid bars written into them.
void RegistraFerriPosatiCampate(const nubrel::TInputMovra& modello, const checkdata::TTravata& travata,
                                const TArrayFerroTravata& ferri, const TCampatePrestate& campate);

// The bars `ferri` of a line as its spans' checks take them bar by bar
// (TDatiCampataCA::Barre): per span of the line, its check sections along
// the line and each bar's run over the span (cm from the first section),
// an end stopped short of the span's last section or past its first
// curtailed, one running on past them anchored, the two pieces of a lap
// one run. A line with sloping members is read along them
// (BarreCampataLinea). The families are read from the lent records.
std::vector<TBarreLineaCampata> BarreDateCampateTravata(const nubrel::TInputMovra& modello,
                                                                      const checkdata::TTravata& travata,
                                                                      const TArrayFerroTravata& ferri,
                                                                      const TCampatePrestate& campate);

// The laid bars of span `v` of a line as the span check takes them bar by
// bar: each bar's run over the span (its level run; on a line with sloping
// members its run along them, CorsaSviluppataFerro, measured along each
// member's axis as the check's sections are, the bars bent over the kinks
// one run), from the span's first
// line section (cm), and past each of its ends what the bar runs on beyond
// it, its legs and hooks unrolled (OltreCorsaFerroGen). An end is never
// taken as anchored by where it stops: the check develops the bar's force
// from that end over its anchorage length, so that a bar stopped in an end
// support, or carried a little past an intermediate one, counts at the
// support's face only the share its length beyond the face develops. The
// two pieces of a lap one run (the force passes from one to the other
// there, as the sections count them once). A span drawn against the line
// (its sections listed from the line's far end: TTravata_Campata::
// InvCampata) is read in its own frame, every abscissa mirrored, so that
// its stations rise from its first section as its check's do. None for a
// span of fewer than two sections.
TBarreLineaCampata BarreCampataLinea(const TLineaFerri& l, std::size_t v, const TArrayFerroTravata& ferri);

// Two bar records that are the pieces of one run lapped end to end (the
// same kind, count and diameter at one depth, each running past the
// other's end by no more than a lap, SovrapposizioneMaxSuAncoraggio times
// their longest anchorage and at least 200): true, with the stretch along
// the line they share [x0, x1] (the records' units, mm as the line lays
// them). A section in that stretch has one set of the bars, developed: the
// force passes from one piece to the other, each anchored in it.
bool SovrapposizioneFerriTravata(const checkdata::TFerroTravata& a, const checkdata::TFerroTravata& b, float& x0,
                                 float& x1);

// The run's second check of its RC beam spans: each beam line of
// ".Travate" whose spans all hold bars the run designed lays its bars
// (CreaFerriTravata), the laid bars go back into its spans
// (RegistraFerriPosatiTravata), a face that a section's laid bars leave
// short of its designed steel is raised to it and said, and every span of
// the line is checked again with the bars as laid, so that what is drawn
// and scheduled is what is checked. The laid bars stay marked as the run's
// own (the next run designs again). The span and line files must be
// closed: they are opened here.
struct TEsitoRiverificaTravate {
    int Linee = 0, Campate = 0, SezioniAumentate = 0, CampateNonVerificate = 0;
    std::vector<std::string> Avvisi; // Italian lines for the check log
    // Every span checked again: its record (from 0) and the outcome it now
    // holds (a TEsitoElemento), which replaces the one of the phase.
    struct TEsitoCampata {
        int64_t Record = 0;
        uint8_t Esito = 0;
        std::string Messaggio;
    };
    std::vector<TEsitoCampata> Esiti;
};
// `spargi`, when given, runs compito(j, risorse) for every j below n on the
// run's workers (each with its own resources) and returns when all are done;
// `intanto`, when not empty, runs on the caller's thread while the other
// workers start, before the caller takes its share. The lines are laid and
// their spans checked on the workers, one task a line (a line's spans are
// its own), a batch of lines at a time; each batch is written back and said
// in the log in the lines' order, as on one thread, while the next one
// runs. Without it, `r` lays and checks them. `lineePerLotto`: the lines of
// a batch at most (0: four for each core of the machine).
using TSpargiRiverifica =
    std::function<void(std::size_t n, const std::function<void(std::size_t j, TRisorseVerifica& r)>& compito,
                       const std::function<void()>& intanto)>;
TEsitoRiverificaTravate RiverificaCampateConFerriPosati(const nubrel::TInputMovra& modello, TRisorseVerifica& r,
                                                        const TRegistroVerificatori& reg,
                                                        const TSpargiRiverifica& spargi = {},
                                                        std::size_t lineePerLotto = 0);

// The bars of the plain run's RC spans, as its check left them in the span
// records (designed, and laid by their beam lines with the counts they
// were laid from, or given in the record), read before a PGA assessment makes its check elements
// anew and put into the new records: its steps check the building as it
// is, never bars designed again at each step's forces. Each span is known
// by its storey, section, ends, length and members.
struct TFerriCorsaCampata {
    std::string Chiave;
    std::vector<uint8_t> Byte; // its sections' bar bytes, as many elements as it has
    uint8_t NumElem = 0, SezPerElem = 0;
    // The ties of its ultimate shear block, as the run left them (empty:
    // none): the step checks them as they are.
    std::vector<uint8_t> Staffe;
};
struct TFerriCorsaCampate {
    std::vector<TFerriCorsaCampata> Campate;
};
// The span file in place (none, or one that cannot be read: nothing).
TFerriCorsaCampate LeggiFerriCorsaCampate();
// Into the span file in place, made anew: a span takes the plain run's bars
// when the plain run has the same span with bars on its sections, and so
// does every other span of its beam line; a line with a
// span left without them keeps none (the line laid as the run laid it, or
// not at all). The spans left are named (records from 0).
struct TEsitoFerriCorsa {
    int Portate = 0;
    std::vector<int64_t> Mancanti;
};
TEsitoFerriCorsa PortaFerriCorsaCampate(const TFerriCorsaCampate& corsa);
// The same for the RC columns: the bars of their three sections the plain
// run designed or was given, which a step checks as they are.
struct TFerriCorsaColonne {
    std::vector<TFerriCorsaCampata> Colonne;
};
TFerriCorsaColonne LeggiFerriCorsaColonne();
TEsitoFerriCorsa PortaFerriCorsaColonne(const TFerriCorsaColonne& corsa);

// An existing beam under assessment drawn and scheduled with the ties its
// assessment checked: those put in for the first member of span `c` (the
// model's input: diameter, spacing, legs), never the stirrups a design run
// left in its shear record. One zone of the input's spacing over the span's
// clear length, one hoop round the section's box whose corners lie, as the
// shear record keeps them, on the centres of the input's largest bars
// inside the span's cover and the tie (mm about the middle of the box).
// False, with `staffe` untouched, under a design run,
// for a span that is not of concrete or whose member has no input ties.
bool StaffeRilevateCampata(const nubrel::TInputMovra& m, const checkdata::TCampata& c,
                           checkdata::TStaffature& staffe);

} // namespace checks
