#pragma once
// The main window's check action ("&Verifiche"): refuses results older than
// the model (offering to calculate again), then shows the check
// preferences, the global checks of the structure, generates the check
// elements, runs the check window, writes the verification summary
// ".Ovrum" and stores the check state of the model.
#include <functional>
#include <string>

class QAction;
class QWidget;
class TProgrammaMovra;

namespace nubrel {
class TInputMovra;
}
namespace corlin {
class TDatiCalcoloSEF;
}

// The global checks of the structure (regularity, sliding and overturning,
// drift) shown before the member checks: true to go on, false when the user
// stopped the road there ("Annulla"). Installed by the windows that build
// them; none installed: the road goes on.
using TControlliGlobaliVerifiche = std::function<bool(QWidget* parent, nubrel::TInputMovra& modello,
                                                      corlin::TDatiCalcoloSEF& calcolo, const std::string& base)>;
TControlliGlobaliVerifiche& ControlliGlobaliVerifiche();

// What the action did, for its callers and tests.
enum class TEsitoAzioneVerifiche {
    NonPronto,            // no project or objects
    RisultatiNonValidi,   // results older than the model, missing or damaged
    PreferenzeAnnullate,  // nothing changed
    Fermata,              // stopped before the check window (global checks, element generation)
    Eseguita,             // the check window ran (completed or not: see the model's check state)
};

TEsitoAzioneVerifiche actVerificheExecute(TProgrammaMovra& programma);
