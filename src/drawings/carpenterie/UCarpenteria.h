#pragma once
// The formwork plan of one storey ("Carpenteria"): the plan driver runs its
// steps in a fixed order on our drawing model, each step reading the model
// and writing entities through the plan's entity helpers, on the plan's
// layers. The plan of a storey is kept in the working folder (base name +
// ".Carpenteria_Fondazione" or ".Carpenteria_Piano_n", a DXF file) with the
// fingerprint of the model data it was drawn from beside it, so that a
// stored plan is shown again as the user left it, and one drawn from an
// older model says so.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "checkdata/import/UImportaFerri.h"
#include "checkdata/records/USolaiVerifiche.h"
#include "drawings/carpenterie/UCarpentOpz.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
struct TMur;
struct TSol;
struct TTipoSolaio;
}
namespace checkdata {
class IFinestraFerriBalconi;
}

namespace drawings::carpenterie {

using vantor::TMatPointS;
using vantor::TPointS;
using vantor::TVetPointS;

// Texts readable from below or from the right: a in [90, 269] turned by 180,
// the result in [0, 360).
double RaddrizzaAngoloTesto(double a);
// Labels along members: brought into [0, 360), then turned back by 180
// while above 125.
double RaddrizzaAngoloEtichetta(double a);
// trunc(100 x) / 100, towards zero.
double TroncaCentesimi(double x);

// The file of a storey's plan: base + ".Carpenteria_" + "Fondazione" for
// storey 0, "Piano_" + the storey number for the others.
std::filesystem::path NomeFileCarpenteria(const std::filesystem::path& NomeFileTmp, int piano);

// The plan's layers in their order of declaration.
const std::vector<checkdata::TGestDatLayer>& LivelliCarpenteria();

class TCarpenteria;
class IFinestraFerriSolai;

// The hatch of a wall on the plan (pattern code and scale): by the kind of
// its reinforced-masonry type, 1, 3 and 4 (block walls) 22, 2 (block
// formwork) 28, 5 (cross-laminated timber) 42 at scale 5, any other kind
// 22; a wall without one 22 when it is of masonry (any material but
// concrete), 28 when of concrete; scale 10 but for the timber.
void MotivoTratteggioParete(const nubrel::TInputMovra& m, const nubrel::TMur& w, int& motivo, double& scala);

// The width of the support under a raft's edge (cm), from the first edge of
// mesh `maglia` of storey `piano` (the closing one aside) along which a beam
// or a wall stands: a beam of a foundation tee stands on the raft (Bf, its
// web), any other beam and a wall carry it (Bsup); both 0 when none does.
// A beam the editor split runs along the whole edge with all its pieces:
// the narrowest gives the width, so that the bars beyond the support reach
// the raft along every piece.
void AppoggioBordoPlatea(const nubrel::TInputMovra& m, const nubrel::TSol& maglia, int piano, double& Bsup,
                         double& Bf);

// The cells of a raft's reinforcement table (13 columns): one direction's
// design with its longest bar (cm), per region of denser bars too; the
// links (diameter mm, spacings along and across, cm; none when Trasv is 0).
struct TRegioneTabellaPlatea {
    checkdata::T_Arm_Prog X, Y;
    long long L1 = 0, L2 = 0;
};
struct TStaffeTabellaPlatea {
    int Fi = 0;
    double Long = 0, Trasv = 0;
};
// The title "Platea  n" over the table, the headings, the main mesh's row,
// a row per region with bars longer than 1 in a direction ("-" in the six
// cells of a direction without), and with links their heading and rows
// (the regions' links of diameter 2 or more).
kestra::TVetCelle_vd CelleTabellaPlatea(const std::string& nome, const std::string& prefisso,
                                        const TRegioneTabellaPlatea& principale,
                                        const std::vector<TRegioneTabellaPlatea>& regioni,
                                        const TStaffeTabellaPlatea& staffe,
                                        const std::vector<TStaffeTabellaPlatea>& staffeRegioni);

// The note on a slab drawn without the strip checks.
inline constexpr const char* TestoSolaiSenzaVerifiche = "verifiche dei solai non eseguite";
// The note on a slab that no strip of the floor checks spans.
inline constexpr const char* TestoSolaioSenzaStriscia = "non compreso nelle verifiche dei solai";
// The name of the dashed edge round a raft zone whose column's punching
// links run beyond it: their last perimeter.
inline constexpr const char* TestoLimiteStaffePunzonamento = "Limite staffe punzonamento";
// The note on a timber floor whose type gives no joist section.
inline constexpr const char* TestoTravettiLegnoNonDisegnati =
    "travetti in legno non disegnati (sezione dei travetti non data nel tipo di solaio)";

// Floor kinds filled without blocks: 2, 5 to 8, 10, 11 and 13.

// The band cut off one end of a cast floor's strip whose corners on its
// two long sides are L and M (Wp apart), d the joists' direction
// (degrees): the 4 corners of L-M moved b either way along the joists (and
// 1 beyond L and M); when the ribs are widened by X in the semi-solid band
// (X > 0, Wp > X, a != b) the 12-corner band that reaches b within X/2 of
// L and of M and a, square to L-M, between them.
TVetPointS PoligonoTaglioFascia(const TPointS& L, const TPointS& M, double a, double b, double Wp, double X, double d);
bool SolaioSenzaPignatte(uint8_t genere);

// The drawing window's formwork phase: the stored plan of the storey (the
// element's key) read into the window's drawing. Registered by the
// programs that draw it (drawings/ui's RegistraDisegni).
void RegistraFaseCarpenterie();

// One step of the driver: its status text and its generator (none: a step
// of the plan this program does not draw yet, counted only).
struct TPassoCarpenteria {
    const char* Stato;
    void (TCarpenteria::*Genera)();
    // Draws from the check results: runs only when the calculation and the
    // checks are done.
    bool RichiedeVerifiche = false;
    // Only when the model is an intervention on an existing building.
    bool SoloIntervento = false;
};

// The 17 steps of the plan and the optional 18th, in their order.
const std::vector<TPassoCarpenteria>& PassiCarpenteria();
inline constexpr int MassimoAvanzamentoCarpenteria = 17;

class TCarpenteria {
public:
    // `pref`: the drawing-layer table (nullptr: the program's).
    explicit TCarpenteria(const nubrel::TInputMovra& m, checkdata::TPreferenzeGraficizzazione* pref = nullptr);
    TCarpenteria(const TCarpenteria&) = delete;
    TCarpenteria& operator=(const TCarpenteria&) = delete;

    const nubrel::TInputMovra& InputMovra;
    TCarpentOpz CarpentOpz;
    TScalaStampa Scala;
    // 0 the foundation level, 1 .. storey count the storeys.
    int PianoCorrente = 0;
    // The working base name of the project's files.
    std::filesystem::path NomeFileTmp;
    kestra::TDXFReaderD_vd DXFReader1;
    // Per grid line (index 0 unused): whether the plan marked it.
    std::vector<bool> FiliFissiUsati;
    // The continuous-slab strips of PianoCorrente (the slab steps read
    // them): from the strip checks' ".SolaiTC" records of the project, each
    // record r's index entry r + 1 its place in TrCont (-1 another
    // storey's); entry 0 stays 0. NumTraCon: the last strip, -1 none.
    std::vector<checkdata::TSolaiTraveContinua> TrCont;
    std::vector<int> TrCont_Ind;
    int NumTraCon = -1;
    // Loaded by the driver before the steps; a damaged file: EMovra.
    void CaricaStrisceSolai();
    // The strips came from the project's ".SolaiTC" file (false: the file
    // is missing, the floor checks were never run; the slab step then draws
    // the storey's slabs from the model as outlines with the reason).
    bool StrisceSolaiLette = false;
    // What the user must be told about the plan just drawn (steps that
    // could draw only part of what the plan should show); cleared by each
    // generation.
    std::vector<std::string> Avvisi;
    // The plan's extents, measured at the start of the steps that need them.
    double Jqxmin = 0, Jqymin = 0, Jqxmax = 0, Jqymax = 0;

    int NumPiani() const;
    std::filesystem::path NomeFile() const { return NomeFileCarpenteria(NomeFileTmp, PianoCorrente); }

    // ---- driver.
    // `avanzamento`(position, maximum, status text) before each step and at
    // the end; false stops the run after the step it announced.
    using TAvanzamento = std::function<bool(int, int, const std::string&)>;
    enum class TEsito { Generata, Letta, Interrotta, Annullata };
    // Draws the plan of PianoCorrente: regenerated when Forza or when the
    // storey has no stored plan, otherwise read from its file. Before a
    // generation `opzioni` (when given) may edit CarpentOpz and Scala; false
    // cancels (the drawing is left empty). A stored plan that cannot be read:
    // EMovra.
    TEsito GeneraCarpenteria(bool Forza, const std::function<bool()>& opzioni = {},
                             const TAvanzamento& avanzamento = {});
    // Writes the drawing to the storey's file with the fingerprint beside
    // it; a failure: EMovra naming the file (the drawing stays as it is).
    void SalvaDisegnoPiano();
    // The plan read from its file was drawn from a model that has changed
    // since (set by GeneraCarpenteria).
    bool DisegnoSuperato = false;
    // The check results the plan's reinforcement steps need are there.
    bool VerificheDisponibili() const;
    // The fingerprint of the model data that the plan of PianoCorrente reads.
    std::string Impronta() const;

    // ---- layers and entity helpers. Blocco: a block name, empty for none;
    // lengths in cm, angles in degrees counter-clockwise; every text and
    // dimension height is multiplied by the print scale's text factor.
    void DichiaraLivelli();
    // One plan layer from its table entry: name, colour, width.
    void DichiaraLivelloCarpenteria(const checkdata::TPreferenzeGraficizzazioneLivDat& l);
    // Colour and width (hundredths of mm) of the table entry of a layer
    // name (trimmed, any case); false, the values unchanged, when none has it.
    bool LeggiLivelliDaTabella(const std::string& nome, int& colore, int& spessore) const;
    // The drawing's layers (the user may have changed them) back into the
    // table entries of the same names.
    void SalvaLivelliInTabella();
    // The back-end's layer reset: the whole table back to its defaults, then
    // every layer of the drawing takes the colour and width of its entry (a
    // layer no entry names keeps its own).
    void RipristinaLivelliPredefiniti();
    std::string Livello(checkdata::TGestDatLayer l) const;
    // The layer of a member's edge line k (1..8): 7 and 8 are the faces of
    // the wall under it.
    std::string LivelloLineaTrave(int k) const;
    int ScriviLinea(const std::string& Blocco, const std::string& Livello, float X1, float Y1, float X2, float Y2);
    int ScriviLineaP(const std::string& Blocco, const std::string& Livello, float X1, float Y1, float X2, float Y2);
    void ScriviPolilinee(const std::string& Blocco, const TMatPointS& ListaPoligoni, int Chiusa,
                         const std::string& Livello, int Tratteggio, int StileLinea, double ScalaTratteggio);
    int ScriviPolilinea(const std::string& Blocco, int N, std::span<const TPointS> Punti, int Chiusa,
                        const std::string& Livello, int Tratteggio, int StileLinea, double ScalaTratteggio);
    int ScriviCerchio(const std::string& Blocco, const std::string& Livello, float X, float Y, float Raggio);
    // N vertices on the circle from angle 0, one closed polyline.
    int ScriviCerchioPoligonale(const std::string& Blocco, int N, float X, float Y, float Raggio,
                                const std::string& Livello, int Tratteggio);
    // The back-end takes clockwise angles: 360 - Angolo reaches it. An empty
    // text writes nothing (-1).
    int ScriviTesto(const std::string& Blocco, const std::string& Testo, float X, float Y,
                    const std::string& Allineamento, float Altezza, float Angolo, const std::string& Livello,
                    const std::string& Stile = {});
    // As ScriviTesto, with Angolo reaching the back-end unchanged.
    int ScriviTestoAngolo(const std::string& Blocco, const std::string& Testo, float X, float Y,
                          const std::string& Allineamento, float Altezza, float Angolo,
                          const std::string& Livello, const std::string& Stile = {});
    // A dimension from (X1, Y1) to (X2, Y2): Altezza 0 takes the plan's
    // dimension style; a vertical one upwards gets the height negated, as
    // the back-end wants it.
    int ScriviQuota(const std::string& Blocco, int Tipo, float X1, float Y1, float X2, float Y2, float Distanza,
                    const std::string& Livello, float Altezza, const std::string& Testo, float Passo);
    // A dimension along (X1, Y1) -> (X2, Y2), its line `Distanza` off on the
    // right of that direction (on the left for a negative one).
    int ScriviQuotaAllineata(const std::string& Blocco, float X1, float Y1, float X2, float Y2, float Distanza,
                             const std::string& Livello, float Altezza, const std::string& Testo);
    // Extents of everything drawn (false when nothing is).
    bool MisuraEstremi();
    // `base`, or when the drawing already has a block of that name the
    // first free one of base + "_1", "_2", ...
    std::string NomeBloccoLibero(const std::string& base) const;
    // A cell of a "Sezioni usate" key: the free block named "P<storey>" +
    // `sigla` + `n`, drawn about its top-left corner and inserted at (x, y).
    std::string BloccoChiaveSezioni(const std::string& sigla, int n, double x, double y, const std::string& livello);
    // The key's title band, L wide and H high, as block `n` = 0.
    void TitoloChiaveSezioni(const std::string& sigla, double x, double y, double L, double H,
                             const std::string& livello, const std::string& livelloTitolo);

    // ---- steps.
    void DisegnaFiliFissi();
    void DisegnaPilastri();
    void DisegnaTraviPareti();
    void DisegnaPlinti();
    void DisegnaQuote();
    void DisegnaIntestazione();
    // The last step: a beam's, wall's or timber joist's label that meets
    // another text (of the plan, or of a block inserted in it) slides along
    // its member's axis to the nearest place where it meets none, the label
    // still wholly on the member; where there is none it stays where it was.
    void LiberaEtichetteAste();
    // Before it: the texts a raft writes round its centre (its name, note,
    // labels of its bars or its panel's name) that meet another text, its
    // axes' symbol, a column's outline or a beam's or wall's footprint (its
    // faces ran through them) move together, along the raft's axes by whole
    // centimetres, to the nearest place where they meet none, as far as a
    // quarter of the raft's lesser side; where there is none they stay.
    void LiberaTestiPlatee();
    // The storey of the column shown on grid line g.
    int PianoPilastroSuFilo(int g) const;
    // The column outline on grid line g at storey s, placed on the grid
    // line (empty when none).
    TMatPointS ContornoPilastro(int g, int s) const;
    // The text of the section's dimensions in beam labels.
    std::string TestoDimensioniSezione(int sezione) const;

    // ---- slabs and balconies (drawings/carpenterie).
    // The outline of load side `lato` (2 the "Dx" side, 3 the "Sx" one) of
    // the load on element e of PianoCorrente (a beam by its number, a wall
    // by minus its number): empty when that side has no cantilever, or for
    // a wall that carries a beam (the balcony is the beam's).
    TVetPointS PoligonoBalcone(int e, int lato) const;
    // The balconies of PianoCorrente with the joining ones merged: one
    // outline per run (UCarpenteriaBalconi).
    TMatPointS ContorniBalconi() const;
    // Those outlines on "Balconi".
    void DisegnaBordiBalconi();
    // The span panels of the storey's strips (UCarpenteriaSolai): a
    // satisfied strip's panels filled, the others outlined with the
    // check's outcome on "SOLAI_SIMBOLO".
    void DisegnaSolaiSolette();
    // The outline of model slab `numSolaio` of PianoCorrente in plan
    // (empty when there is none).
    TVetPointS ContornoPannelloSolaio(int numSolaio) const;
    // The direction symbol: a 100 long line along d (degrees, counter-
    // clockwise) through the outline's centroid, its two ends bent back by
    // 25 at 30 degrees, on "SOLAI_SIMBOLO".
    void DisegnaSimboloSolaio(const TVetPointS& contorno, double d);
    // That symbol through `centro` on layer `livello`.
    void DisegnaSimboloDirezione(const TPointS& centro, double d, const std::string& livello);
    // The hollow blocks of a joist-and-block panel one by one, each a
    // closed quadrilateral on "Pignatte" drawn only where it lies wholly
    // inside the outline. Rows of width G run along d on both sides of the
    // line through P1 (a joist of width K on it, one between every two
    // rows); along a row the blocks are J long. `Modo` 2 (slabs): rows across the
    // panel's oriented bounding rectangle, blocks laid from the row's middle
    // out to the solid bands C (P1's end) and D, on alternate rows to the
    // semi-solid bands E and F (measured from the support), with the
    // transverse ribs of width R, one a 5 m of span between the solid
    // bands, rounded to the block module. `Modo` 0 (balconies): rows cut
    // by the outline, blocks laid from the support's end (P1's: C, on
    // alternate rows E) up to D (or F) before the other, no ribs. A type
    // without a block length (J not above 0) gets its rows whole, as
    // DisegnaRighePignatte.
    void DisegnaPignatte(const TVetPointS& contorno, const TPointS& P1, const TPointS& P2, double d, double C,
                         double D, double J, double G, double K, double R, double E, double F, uint8_t Modo);
    // Joists along d from the support A at `interasse` across the panel
    // (floor(H / interasse) + 1 over its width H across them), stopped at
    // the solid bands C (A's end) and D (the other); the block rows
    // between them, `travetto` narrower than the spacing, stopped at C and
    // D, on alternate rows at the semi-solid bands E and F (measured from
    // the support). With `nervature` (the slabs, not the balconies) the
    // rows break at the transverse ribs of width `nervatura`: one a 5 m of
    // joist span between the solid bands (none below 5 m), evenly spaced
    // and symmetric about the panel's middle. All on "Pignatte".
    void DisegnaRighePignatte(const TVetPointS& contorno, const TPointS& A, double d, double interasse,
                              double travetto, double nervatura, double C, double D, double E, double F,
                              bool nervature);
    // The cast block floor (kind 0): every row of blocks between its 11 cm
    // joists at 60 as one strip, clipped to the outline, its ends cut at
    // the solid bands C (A's end) and D, on alternate rows at the semi-
    // solid bands E and F (PoligonoTaglioFascia); the rows laid from the
    // joist axis A-B (one joist on it) outwards on both sides; the two
    // edges of each transverse rib (one a 5 m of the panel's length along
    // the joists, evenly spaced about its middle, R wide, a joist's width
    // when R is not given) drawn across every strip. With the ribs widened
    // by X in the semi-solid bands (X > 0, the floor type's), every row
    // reaches the semi-solid band within X/2 of its joists and only the
    // solid one in its middle; a row no wider than X is solid to the
    // semi-solid band. On "Pignatte".
    void DisegnaFascePignatte(const TVetPointS& contorno, const TPointS& A, double d, double C, double D, double E,
                              double F, double R = 0, double X = 0);
    // A floor without blocks (kinds 2, 5-8, 10, 11, 13): the direction
    // symbol (when `simbolo`) on `livelloSimbolo`, the level marker `quota`
    // (empty: none), for the timber kinds (10, 13) their joists on
    // `livelloTravetti` (DisegnaTravettiLegno; the note that they are not
    // drawn when the type gives no joist section), and with `asse` the
    // joist axis A-B with `etichetta`.
    void DisegnaOrdituraSolaio(const nubrel::TTipoSolaio* tipo, uint8_t genere, const TVetPointS& contorno,
                               const TPointS& A, const TPointS& B, double d, const std::string& etichetta,
                               const std::string& quota, bool asse, bool simbolo, const std::string& livelloSimbolo,
                               const std::string& livelloTravetti);
    // The timber joists of a panel: their axes along d at the pitch `passo`
    // from the line through P1, those at least half a joist inside the
    // outline, each cut to it; per joist its two edges at w / 20 either side
    // of the axis and its section "L<w div 10>x<h div 10>" (w, h in mm) at
    // the middle of the second edge, 12 high, on `livello`, moved along its
    // joist by the last step where it meets another text (the strip's name
    // on a joist that lies on the strip's axis). The count drawn.
    int DisegnaTravettiLegno(const TVetPointS& contorno, const TPointS& P1, double d, double passo, int w, int h,
                             const std::string& livello);
    // The joist axis A-B on "TRAVETTI" with the panel's name at its middle.
    void DisegnaAsseSolaio(const TPointS& A, const TPointS& B, double d, const std::string& etichetta);
    // The level marker of a panel without block fill: a circle with its
    // diagonals and a leader 14 beyond the direction symbol's end, the text
    // ("Q=320", "Qm=335") over the leader, on "Quote".
    void DisegnaMarcaQuotaSolaio(const TVetPointS& contorno, double d, const std::string& testo);
    // The outline of the cantilever side of load `carico` of PianoCorrente
    // that lies away from `verso` (a point on the span's side of the load
    // line): empty when neither side has an overhang there.
    TVetPointS PoligonoSbalzoCarico(int carico, const TPointS& verso) const;
    // The outline of load side `lato` (2, 3) of load `carico`.
    TVetPointS PoligonoLatoCarico(int carico, int lato) const;

    // ---- rebar schemes beside the plan (drawings/carpenterie). The size a
    // scheme took, extending right and down from its top-left corner.
    struct TIngombroSchema {
        float Larghezza = 0, Altezza = 0;
        bool Disegnato = false;
    };
    // The scheme of strip `striscia` (0 .. NumTraCon) with its top-left
    // corner at (X, Y): the check's bars for a satisfied strip; a strip
    // whose check failed or was not run keeps its outline and says so, no
    // bar. With `Sol_Soloferri` the bars are laid along the strip on the
    // plan instead. The CAD editor places a picked strip's scheme with it,
    // `personalizza` set: the floor rebar window (FinestraFerriSolai) then
    // opens on the strip's bars first for the joist, lattice, prestressed
    // and cast kinds (0, 1, 2, 4, 5, 6, 7, 12); a floor of kind 3 (bars
    // given by hand) opens it always. The scheme draws the bars as the
    // window leaves them.
    TIngombroSchema DisegnaSchemaSolaio(int striscia, float X, float Y, bool personalizza = false);
    IFinestraFerriSolai* FinestraFerriSolai = nullptr;
    // Bars are given by hand: set when a scheme is asked for without check
    // results; from then on every floor scheme opens the window.
    bool FlagFerriSolaiManuale = false;
    // Every balcony scheme's bars are given in the balcony bar window.
    bool FlagFerriBalconiManuale = false;
    // The balcony bar window the balcony schemes open for the bars given by
    // hand (slab kind 3).
    checkdata::IFinestraFerriBalconi* FinestraFerriBalconi = nullptr;
    // Told, before a balcony's scheme may open that window, whether the
    // floor behind the balcony is a lattice floor (slab kind 4): its lower
    // bars are then straight, with no shaped length to give.
    std::function<void(bool)> BalconeTralicciato;
    // The floor module's own sheet of strip `striscia`, for a strip of the
    // kinds the floor module checks that holds its stored floor model: a
    // cast floor's sheet (steel deck or precast panels, with the bars the
    // module laid) framed and titled "Schema STC<n>" in a block
    // "Sol_Pdl_<n>" (the first free name), inserted at (X, Y) at a tenth of
    // the sheet's millimetres. A failed or unchecked strip keeps its note
    // (so does every strip while the calculation or checks are to be run),
    // and so does a dry or composite floor, whose sheet this plan does not
    // draw. Disegnato false when the strip holds no stored model: it takes
    // the scheme of any other strip (DisegnaSchemaSolaio).
    TIngombroSchema DisegnaSchemaSolaioModulo(int striscia, float X, float Y);
    // A framed note in a scheme's place (top-left corner at X, Y).
    TIngombroSchema NotaSchema(const std::string& nota, float X, float Y);
    // "Solai armature": every strip's scheme in rows under the plan (the
    // floor module's sheet for its strips that hold one); a strip whose
    // scheme cannot be drawn gets the reason in its place.
    void DisegnaArmatureSolai();
    // The balcony check record (1-based in ".Balconi") of load side `lato`
    // (2, 3) of load `carico` of PianoCorrente: 0 when none.
    int RecordBalcone(int carico, int lato) const;
    // Load `carico` carries a cantilever of a continuous strip of the
    // storey (its slab is a strip's panel, not a balcony).
    bool SbalzoSuStrisciaContinua(int carico) const;
    // The balcony scheme of record `numero` with its top-left corner at
    // (X, Y): only when its check is satisfied (else nothing, Disegnato
    // false). The CAD editor places a picked balcony's scheme with it.
    TIngombroSchema DisegnaSchemaBalcone(int numero, float X, float Y);
    // "Balconi Solette": the slab of every satisfied balcony of the storey
    // (symbol and fill), the others marked with their outcome; chooses the
    // most reinforced balcony (NumBalArm: the signed number of the element
    // that carries it, a wall's negated; 0 none).
    void DisegnaSoletteBalconi();
    // "Balconi armature": the balcony schemes in rows under the plan, only
    // NumBalArm's with `Bal_Sch_Max`.
    void DisegnaArmatureBalconi();
    int NumBalArm = 0;

    // ---- foundations and tables (drawings/carpenterie).
    // "Sezioni usate": one cell per member section type the storey's
    // columns and beams are labelled by (UCarpenteriaSezioni).
    void DisegnaSezioniAste();
    // The same key for the floor types of the storey's slabs and
    // cantilevers: one cell each with the floor's depth (UCarpenteriaSezioni).
    void DisegnaSezioniSolai();
    // Rafts of the storey with their designed mesh, and one table each
    // beside the plan (UCarpenteriaPlatee).
    void DisegnaArmaturePlatee();
    void DisegnaTabelleArmaturePlatee();
    // One direction's mesh (diameter mm, spacing and covers cm) and the
    // links (diameter mm, spacings across and along, cm) of a raft's detail.
    struct TArmaturaParticolare {
        int Fi = 0;
        double Passo = 0, Sup = 0, Inf = 0;
    };
    struct TStaffeParticolare {
        int Fi = 0;
        double Trasv = 0, Long = 0;
    };
    // The raft edge's section detail into the block `Blocco`, top-left
    // corner (X0, Y0), at scale s: Sp thickness, c the bars' cover, Bsup the
    // support under the edge, Bf a foundation tee's web on it; its width
    // and height back in Wd, Hd.
    void DisegnaParticolareArmaturaPlatea(const std::string& Blocco, const std::string& Titolo,
                                          const TArmaturaParticolare& X, const TArmaturaParticolare& Y,
                                          const TStaffeParticolare& T, double Sp, double c, double s, double X0,
                                          double Y0, double Bsup, double Bf, double& Wd, double& Hd);
    // The pile scheme right of the foundation plan (UCarpenteriaPali).
    void DisegnaSchemiPali();
    // Steel base plates with their bolts and nuts from the steel-joint
    // designer's data file of the project, when present (UCarpenteriaUnioni).
    void DisegnaUnioniDiForza();
    // An existing building's strengthened beams: the added concrete as
    // hatched strips (UCarpenteriaConsolidamenti).
    void DisegnaConsolidamentiFondazioni();
    // The piles of the storey's pile caps, laid out as the plinth checks
    // laid them (the ".Plinti" records of the project; none without them).
    struct TPaloPianta {
        TPointS p;
        float r = 0, L = 0;
        int Ind = 0; // the number shown, 0 none
    };
    std::vector<TPaloPianta> PaliPiano() const;
private:
    checkdata::TPreferenzeGraficizzazione* pref_;
    // The members' labels as DisegnaTraviPareti wrote them, and the timber
    // joists' sections: text, layer, place and the axis of the member each
    // stays on.
    struct TEtichettaAsta {
        std::string Testo, Livello;
        vantor::TPointD Punto;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // Room kept free round the label where it is moved (a joist's
        // section would otherwise read as one word with the strip's name).
        double Margine = 0;
    };
    std::vector<TEtichettaAsta> EtichetteAste;
    // The texts DisegnaArmaturePlatee wrote on the plan at one raft's
    // centre (text, layer and place as written), the raft's axis 1 (unit),
    // how far they may go and the rooms they keep clear of besides the
    // texts (its axes' symbol: x0, y0, x1, y1).
    struct TTestiPlatea {
        std::vector<std::tuple<std::string, std::string, vantor::TPointD>> Testi;
        double ux = 1, uy = 0, Corsa = 0;
        std::vector<std::array<double, 4>> Ostacoli;
    };
    std::vector<TTestiPlatea> TestiPlatee;
public:
    // The footprints of the storey's walls as DisegnaTraviPareti drew them:
    // the floors' fill (blocks, joists) is kept off them.
    std::vector<TVetPointS> ImprontePareti;
    // The footprints of every beam and wall of the plan (as ImprontePareti):
    // a raft's texts keep off them.
    std::vector<TVetPointS> ImpronteMembri;
    // The fill entities written from `primo` on (on the blocks' and the
    // timber joists' layers) cut off the walls' footprints: a line loses
    // its stretches over a wall, a block its part over it (a block round a
    // whole wall goes).
    void TogliRiempimentoDallePareti(std::size_t primo);
};

} // namespace drawings::carpenterie
