#pragma once
// The main window's commands that open the check-preferences dialog and the
// snow-load calculator.
class QWidget;
class TFormGestioneArchivi;
namespace nubrel {
class TInputMovra;
}
namespace prefs {
struct TContestoModello;
}

// The check preferences of the open project: returns true on OK. OK writes
// the project's preference file and, when the preferences changed, the
// checks must run afresh or were never done, deletes the check results.
bool MostraPreferenzeVerifiche(QWidget* parent, nubrel::TInputMovra& modello, TFormGestioneArchivi* archivi);
// What the check preferences know of the project, the beams and columns a
// hand calculation can validate included (per storey, for the general-report
// page's lists).
prefs::TContestoModello ContestoPreferenzeVerifiche(const nubrel::TInputMovra& modello);
// The snow-load calculator, a window of its own over the main window.
void MostraCaricoNeve(QWidget* parent);
