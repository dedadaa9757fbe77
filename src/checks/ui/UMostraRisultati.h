#pragma once
// The one way a check-result window is opened: the element's family and
// record number (from 0) and the working base name of the check run's
// files. The record is read from its family's result file; the window that
// fits the family and the element's material is filled from it and shown
// docked in `ospite` (or floating without one). A family whose window is
// not available yet, a missing, damaged or older record: an Italian message
// through the program's dialogs, never a crash and nothing written.
#include <QWidget>
#include <functional>
#include <string>

#include "checks/contract/UVerificheFamiglie.h"

namespace nubrel {
class TInputMovra;
}

class TFormRisultatiElemento;
class TFormDominio;

// The hook's type, for the 3D check viewer and the check log.
using TMostraRisultatiElementoFn = std::function<QWidget*(checks::TFamigliaVerifica famiglia, int indice,
                                                          const std::string& base, const nubrel::TInputMovra& modello,
                                                          QWidget* ospite)>;

// Returns the window shown, or nullptr when a message was given instead.
QWidget* MostraRisultatiElemento(checks::TFamigliaVerifica famiglia, int indice, const std::string& base,
                                 const nubrel::TInputMovra& modello, QWidget* ospite = nullptr);

// The result window of a family (created on first use, kept; nullptr
// before). Tests and tools look at it.
TFormRisultatiElemento* FinestraRisultati(checks::TFamigliaVerifica famiglia);
// The steel and timber members' windows, one per kind, the isolators' and
// the composite columns'.
enum class TFinestraMembratura { TraveAcciaio, PilastroAcciaio, TraveLegno, PilastroLegno, Isolatore, ColonnaComposta };
TFormRisultatiElemento* FinestraRisultati(TFinestraMembratura finestra);

// The walls' window (FinestraRisultati(Pareti)): tabs per pier, lintel or
// layer of a concrete wall; rows alone for masonry and generic-shape walls.
class TFormVisualizzaRisultatiPareteRegolareCA;
TFormVisualizzaRisultatiPareteRegolareCA* FinestraRisultatiPareteCA();

// The interaction-domain window is modal in the program (for columns and
// wall sections the window of slices, a TFormDominio too); tests and tools
// set this to look at the window instead of waiting on it.
extern std::function<void(TFormDominio&)> MostraDominioRisultati;
// "Modulo Xlam" of a timber wall or plate opens the panel module's main
// window on its own copy of the element's input (nothing returns); the
// window is handed here, which shows it (tests look at it and free it).
namespace xelpa {
class TXelpa_FoMain;
}
extern std::function<void(xelpa::TXelpa_FoMain*)> MostraModuloXlamRisultati;
