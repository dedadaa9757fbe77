#pragma once
// The one way a check-result window is opened: the element's family and
// record number (from 0) and the working base name of the check run's
// files. The record is read from its family's result file; the window that
// fits the family and the element's material is filled from it and shown
// docked in `ospite` (or floating without one). A family whose window is
// not available yet, a missing, damaged or older record: an Italian message
// through the program's dialogs, never a crash and nothing written.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

#include "checks/contract/UVerificheFamiglie.h"
#include "checks/view/UVisualizzatoreVerifiche.h"

namespace nubrel {
class TInputMovra;
}

class TFormRisultatiElemento;
class TFormVisDominiCA;

// The hook's type, for the 3D check viewer and the check log.
using TMostraRisultatiElementoFn = std::function<QWidget*(checks::TFamigliaVerifica famiglia, int indice,
                                                          const std::string& base, const nubrel::TInputMovra& modello,
                                                          QWidget* ospite)>;

// What the caller that opened a result window is told once the window has
// written a re-checked element into its result file (the 3D check viewer
// reads its outcomes again and recolours the structure).
using TCallBackModificheVerifiche = std::function<void()>;

// Returns the window shown, or nullptr when a message was given instead.
// `CallBackModifiche` (may be empty) is kept for the element opened: the
// windows are shared, so the owner told is the one of the last opening.
QWidget* MostraRisultatiElemento(checks::TFamigliaVerifica famiglia, int indice, const std::string& base,
                                 const nubrel::TInputMovra& modello, QWidget* ospite = nullptr,
                                 TCallBackModificheVerifiche CallBackModifiche = nullptr);

// The window an element's results are shown in: one of ours per family
// and material (steel and timber members, isolators and composite columns
// each their own; concrete walls by the block their run filled), or none.
enum class TFinestraElemento : uint8_t {
    TraveCA, TraveAcciaio, TraveLegno, PilastroCA, PilastroComposto, PilastroAcciaio, PilastroLegno, Isolatore,
    PareteRegolareCA, PareteGenericaCA, PareteMuratura, PareteXlam, PlateaCA, PiastraXlam, Solaio, NodoStrutturale,
    Plinto, Balcone, Tamponamento, Nessuna
};
// What of an element's record decides its window: the family, the
// material (checkdata::MatCA ...), a steel column made an isolator, a
// concrete column of composite section, a concrete wall shown by the rows
// of the general-shape check (checks::PareteRisultatiGenerica).
struct TTipoElementoRisultati {
    checks::TFamigliaVerifica Famiglia = checks::TFamigliaVerifica::Nessuna;
    uint8_t Mater = 0;
    bool Isolatore = false, Composta = false, Generica = false;
};
TFinestraElemento FinestraElemento(const TTipoElementoRisultati& t);
// Why a kind has no window, the Italian message the dispatcher gives
// ("La finestra dei risultati di questo pilastro non è ancora
// disponibile."); empty for a kind that has one.
std::string MotivoSenzaFinestra(const TTipoElementoRisultati& t);

// The result family of an element picked in the 3D check viewer: a pile
// is checked with its cap (the plinth's window); Nessuna for the vaults,
// which have no check of their own to show (the viewer gives their stored
// outcome in a dialog).
checks::TFamigliaVerifica FamigliaVerificaSelezione(checks::TVisVerSelElem f);

// The result family of an element kind as the model component numbers it
// when the user asks for an element's results in the model-input window
// or the frame-model editor: 0 column, 1 and 2 beam span, 3 floor strip,
// 4 plinth, 5 balcony, 6 wall, 7 raft or plate, 8 vault, 10 infill panel,
// 11 structural node, 12 arch; Nessuna for the codes that name no element
// (9, below 0, past 12), whose request the dispatcher answers with its
// Italian message.
checks::TFamigliaVerifica FamigliaTipoElemRisultati(int tipoElem);

// Called by a result window right after it saved its element: tells the
// owner of the last opening (nothing when it gave no callback).
void CallBackSalvaModificheVerifiche();

// The result window of a family (created on first use, kept; nullptr
// before). Tests and tools look at it.
TFormRisultatiElemento* FinestraRisultati(checks::TFamigliaVerifica famiglia);
// The steel and timber members' windows, one per kind, the isolators' and
// the composite columns'.
enum class TFinestraMembratura { TraveAcciaio, PilastroAcciaio, TraveLegno, PilastroLegno, Isolatore, ColonnaComposta };
TFormRisultatiElemento* FinestraRisultati(TFinestraMembratura finestra);

// The floor module's windows that a strip or balcony of the module opens
// on its stored floor, read only (nullptr before the first): the
// check-results window of a cast floor, the dry-floor window of a dry one.
namespace pendrel {
class TFpdl_Verifiche;
class TFpdl_VerificheSecco;
}
pendrel::TFpdl_Verifiche* FinestraSolaioModulo();
pendrel::TFpdl_VerificheSecco* FinestraSolaioSeccoModulo();

// The walls' window (FinestraRisultati(Pareti)): tabs per pier, lintel or
// layer of a concrete wall; rows alone for masonry and generic-shape walls.
class TFormVisualizzaRisultatiPareteRegolareCA;
TFormVisualizzaRisultatiPareteRegolareCA* FinestraRisultatiPareteCA();

// The interaction-domain window is modal in the program (for columns and
// wall sections the window of slices, a TFormVisDominiCA too); tests and tools
// set this to look at the window instead of waiting on it.
extern std::function<void(TFormVisDominiCA&)> MostraDominioRisultati;
// "Modulo Xlam" of a timber wall or plate opens the panel module's main
// window on its own copy of the element's input (nothing returns); the
// window is handed here, which shows it (tests look at it and free it).
namespace xelpa {
class TXelpa_FoMain;
}
extern std::function<void(xelpa::TXelpa_FoMain*)> MostraModuloXlamRisultati;
