#pragma once
// The main window's commands that open the check-preferences dialog and the
// snow-load calculator.
class QWidget;
class TFormGestioneArchivi;
namespace nubrel {
class TInputMovra;
}

// The check preferences of the open project: returns true on OK. OK writes
// the project's preference file and, when the preferences changed, the
// checks must run afresh or were never done, deletes the check results.
bool MostraPreferenzeVerifiche(QWidget* parent, nubrel::TInputMovra& modello, TFormGestioneArchivi* archivi);
// The snow-load calculator, a window of its own over the main window.
void MostraCaricoNeve(QWidget* parent);
