#pragma once
// The state of the 3D view that the check window and the calculation window
// embed, without its window: which elements it highlights (a frame, or a
// storey with a list of elements per family), the display switches, and the
// check outcome of every element, one array per element-result kind, sized
// from the record counts of the result files and filled as each element's
// check ends.
//
// An element whose outcome is not known (no record, a record not checked in
// this run, a number outside the array) is drawn in the default grey, never
// in the colour of a pass.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/view/UVisualizzatoreVerifiche.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/vantor/Strutture.h"

namespace checks {

// Element-result kinds: the same ordinal indexes the outcome arrays, the
// selection lists and the pick-identifier ranges. Kinds 2 and 9 name no
// element of this view; arches have no result file.
enum TTipoElemVisRisultati : uint8_t {
    TEVR_Pilastri = 0,
    TEVR_Travi = 1,
    TEVR_Nessuno2 = 2,
    TEVR_Solai = 3,
    TEVR_Plinti = 4,
    TEVR_Balconi = 5,
    TEVR_Pareti = 6,
    TEVR_Platee = 7,
    TEVR_Volte = 8,
    TEVR_Nessuno9 = 9,
    TEVR_Tamponamenti = 10,
    TEVR_NodiStru = 11,
    TEVR_Archi = 12,
};
inline constexpr int NumTipiElemVisRisultati = 13;

// Which number names a member or a structural node in the outcome look-ups:
// its check index (the record number in its result file), or its global
// input number (the solver-mesh view numbers its beams so).
enum class TTipoIndVer : uint8_t { TTipoIndVer_Verifiche = 0, TTipoIndVer_InputGlob = 1 };

// The host's handlers: a pick (kind and number), the outcome of an element
// when the host keeps them itself.
using TEventSelezione = std::function<void(TTipoElemVisRisultati tipo, int32_t num)>;
using TEventEsitoVerifica = std::function<checkdata::TEsitoVerifica(TTipoElemVisRisultati tipo, int32_t num)>;

using TDefElemSelezLoc = std::vector<int32_t>;
struct TDefElemSelez {
    TTipoElemVisRisultati Tipo = TEVR_Pilastri;
    int32_t Num = 0;
};
using TDefElemsSelez = std::vector<TDefElemSelez>;

// The result file whose record count sizes the outcome array of a kind ("":
// none), and the record size of the files of fixed records (0 for the four
// indexed files, counted through their record type).
const char* SuffissoRisVer(TTipoElemVisRisultati t);
std::size_t DimensioneRecordRisVer(TTipoElemVisRisultati t);
// The kind of the elements a phase of the check run checks; TEVR_Nessuno2
// for a phase of no element of this view.
TTipoElemVisRisultati TipoElemDellaFase(TTipoFaseVerifica fase);
// The viewer's family of a kind, false for the kinds without one.
bool FamigliaDelTipo(TTipoElemVisRisultati t, TVisVerSelElem& f);

// The colours of the view (layout $00BBGGRR).
inline constexpr vantor::TColor ColoreDefaultVis3D = RgbVisVer(128, 128, 128);
inline constexpr vantor::TColor ColoreEleNonUsatoVis3D = RgbVisVer(50, 50, 50);
inline constexpr vantor::TColor ColoreEsitoOkVis3D = 0x008000;       // green
inline constexpr vantor::TColor ColoreEsitoOkNoGrafVis3D = 0x00FFFF; // yellow
inline constexpr vantor::TColor ColoreEsitoKoVis3D = 0x0000FF;       // red

inline constexpr int NumStadiLegendaVis3D = 12;

struct TStatoVis3D {
    // Highlighting: a frame (NumPiano -1) or a storey with its lists
    // (NumTel -1).
    int NumTel = 0;
    int NumPiano = 0;
    std::array<TDefElemSelezLoc, NumTipiElemVisRisultati> Selezionati;
    TDefElemSelezLoc& Lista(TTipoElemVisRisultati t) { return Selezionati[static_cast<std::size_t>(t)]; }

    bool VisSolid = false, VisPiano = false;
    bool VisPareti = false, VisPlatee = false, VisSolai = false, VisBalconi = false, VisPlinti = false,
         VisTamponamenti = false, VisNodiStru = false, VisVolte = false;
    bool VisColVer = false, VisSef = false, VisDatiNL = false, VisElemNonUsati = false;
    // The non-linear stages 0..11 met in the step drawn (the host sets them
    // with the non-linear scene); the stage legend lists them.
    std::array<bool, NumStadiLegendaVis3D> TDatiNLStadi_Presente{};
    TTipoIndVer fTipoIndVer = TTipoIndVer::TTipoIndVer_Verifiche;

    vantor::TColor fColoreDefault = ColoreDefaultVis3D;
    vantor::TColor fColoreEvidenziato = RgbVisVer(255, 255, 255);
    vantor::TColor fColoreEleNonUsato = ColoreEleNonUsatoVis3D;

    // Outcome per kind and element number; entry 0 of each array holds no
    // element.
    std::array<std::vector<checkdata::TEsitoVerifica>, NumTipiElemVisRisultati> RisVer;
    // When set, the outcomes come from the host instead of the arrays.
    TEventEsitoVerifica FOnEventEsitoVerifica;

    // The default colours again, and every outcome array sized from the
    // record count of its result file (`base` + suffix) plus the empty
    // entry 0; a missing file gives an array of length 1.
    void AzzeraRisultatiVerifiche(const std::string& base);
    void DimensionaRisVer(TTipoElemVisRisultati t, int32_t indexMax);
    // Nothing when the kind's array is empty; an element beyond the array
    // is a range error (vantor::LanciaRangeError).
    void AssegnaRisultatoVerifica(TTipoElemVisRisultati t, int32_t numElem, checkdata::TEsitoVerifica r);
    void AssegnaRisultatoVerifica(TTipoElemVisRisultati t, int32_t numElem, bool superata);
    void CancellaRisultatiVerifiche();
    // The outcome of an element: a balcony numbered 0 or below is the floor
    // strip |n|; a number outside the array, or a kind without elements,
    // gives EV_None.
    checkdata::TEsitoVerifica EsitoVerificaElemento(TTipoElemVisRisultati t, int32_t numElem) const;
    // The colour of an outcome: none the default colour, passed green,
    // passed apart yellow, failed red; any other value the highlight colour.
    vantor::TColor ColoreEsitoVerifica(checkdata::TEsitoVerifica e) const;

    void Selez_Telaio(int nTel);
    void Selez_Elementi(int piano, const TDefElemsSelez& elems = {});
    // Drops the highlighting lists (frames and storeys kept).
    void Disattiva();

    // The colour of element `num` of the viewer's family `f` in the model
    // view: the outcome colour with VisColVer, else the default colour.
    vantor::TColor ColoreElemento(TVisVerSelElem f, int32_t num) const;

    // Whether the element the scene draws is highlighted, `filiTelaio`
    // being the fixed lines of frame NumTel (empty when none). With a
    // storey chosen (NumPiano >= 0) a list names its elements by their
    // number within the storey (a load's for balconies and infills, the
    // node's for plinths); with a frame chosen (NumPiano -1) members and
    // walls by their global number, infills by their check index, joints
    // always by their node. Members of frame NumTel (both ends on its
    // lines; a column on one of them) are highlighted, and in storey mode
    // (VisPiano) every element of storey NumPiano.
    bool Selezionato(const TElementoScenaVisVer& e, const std::vector<int32_t>& filiTelaio) const;
    // In storey mode every element is drawn white (its storey's
    // highlighted), an element of a family switched off in the colour of
    // the elements not in use: true with the colour.
    bool ColoreScena(const TElementoScenaVisVer& e, vantor::TColor& colore) const;
    // A family shown in its own colours: members always, the others by
    // their switch (the piles with the plinths).
    bool FamigliaInUso(TVisVerSelElem f) const;
    // The families the view does not draw: switched off, unless the
    // elements not in use are shown.
    std::array<bool, NumFamiglieVisVer> FamiglieNascoste() const;
};

// An entry of the view's display table (one per element kind): its colour,
// whether it is drawn translucent and whether it is drawn.
struct TVoceVisioneVis3D {
    std::string Nome;
    vantor::TColor Colore = 0;
    bool Trasparente = false;
    bool Visibile = true;
};
// The view's display table: walls translucent, infill panels ("Tamponamento")
// listed translucent as walls are.
const std::vector<TVoceVisioneVis3D>& TabellaVisioneVis3D();
// The default display of an entry: the entry's own, except that an infill
// panel is never translucent (it would hide nothing and the frame behind it
// would read as part of it).
void XPropDefaultVis3D(const TVoceVisioneVis3D& voce, bool& visibile, bool& trasparente, vantor::TColor& colore);
// The panel's display tables: 0 the element kinds (TabellaVisioneVis3D), 1
// the materials ("C.A.", "Acciaio", "Legno", "Muratura").
const std::vector<std::vector<TVoceVisioneVis3D>>& TabelleVisioneVis3D();
// The default display of entry `numXProp` (from 0) of table `numTabella`,
// as XPropDefaultVis3D; false, the values left as they are, for an entry
// the tables do not hold.
bool XPropDefaultVis3D(int numTabella, int numXProp, bool& visibile, bool& trasparente, vantor::TColor& colore);

// The colour of the storey mode.
inline constexpr vantor::TColor ColorePianoVis3D = RgbVisVer(255, 255, 255);

// The solver mesh instead of the input model: each solver beam g a white
// line from its node i to its node j (pick identifier g); with outcome
// colouring and members named by their global input number, the outcome
// colour of the column or beam it models; an end slaved to a rigid body
// drawn joined to its master by a link line (the panel's default colour,
// grey); each shell element's edges white, picked as its group.
TScenaVisVer ScenaMeshSefVis3D(const corlin::TSefInput& s, const TStatoVis3D& st);
inline constexpr uint32_t ColoreLegameMeshVis3D = 0xFF808080u;

// An entry of the stage legend drawn over the non-linear view, in panel
// pixels: the filled box in the stage's colour (ARGB) and the caption's
// baseline start.
struct TVoceLegendaStadiVis3D {
    int Stadio = 0;
    int X = 0, Y = 0, Larghezza = 0, Altezza = 0;
    uint32_t Colore = 0;
    std::string Testo;
    int XTesto = 0, YTesto = 0;
};
// Only with VisDatiNL: each stage 1..11 marked present, in stage order,
// from (2, 2) down: a box 30 x 10 with its caption at (x + 30, y + 10),
// the next 11 px lower.
std::vector<TVoceLegendaStadiVis3D> LegendaStadiVis3D(const TStatoVis3D& st);

// A picked identifier as a kind and an element number: the identifier
// ranges of the view, the first that holds winning (0..100000 beams,
// ..200000 columns, and so on; below 0 beam 0; above 900000 vaults).
void DecodificaSelezioneVis3D(int32_t id, TTipoElemVisRisultati& t, int32_t& num);

} // namespace checks
