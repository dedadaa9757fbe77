#pragma once
// The window of the model's national-annex (DAN) types, lent to the model:
// the "Tipologie DAN" command asks the model to show it
// (TInputMovra::visualizzaEditorTipologieDAN), and the model stores what OK
// gives back as one undo group.
#include <functional>

class QWidget;
namespace nubrel {
class TInputMovra;
}

// `genitore` gives the window the dialog is shown over (may give null).
void InstallaFinestraTipologieDAN(nubrel::TInputMovra& modello, std::function<QWidget*()> genitore);
