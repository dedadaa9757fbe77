#pragma once
// "Importazione ferri progettati": floor by floor whether the designed bars
// of the checks become the members' reinforcement input and with which
// steel; OK asks the confirmation and runs the import on the ticked floors,
// then says how many members it changed. With no floor ticked nothing runs.
#include <QDialog>
#include <filesystem>
#include <functional>
#include <string>

#include "checkdata/import/UImportaFerri_Scelta.h"

class QTableWidget;
class QPushButton;
class TFormPrincipale;

namespace nubrel {
class TInputMovra;
}

class TFormImportaFerri : public QDialog {
    Q_OBJECT
public:
    explicit TFormImportaFerri(QWidget* parent = nullptr);
    // Fills the floors of `m`, runs the window (Esegui when set, for a test,
    // else modally) and, on OK, the import. Returns the dialog's result.
    int ShowModal(nubrel::TInputMovra& m);

    // The choice in the grid, floors 0..51 (rows beyond the model: skipped).
    checkdata::TVetSceltaPianoImportaFerri Scelta() const;
    // What the last OK did.
    checkdata::TEsitoImportaFerri Esito;
    // The sets of the last import.
    pelsor::TIFE_Gestione Gestione;

    std::function<int(TFormImportaFerri&)> Esegui;
    // "&Help": the window's topic (context `ContestoHelp`) of the program's
    // help file `FileHelp`, opened by the desktop's viewer; without the file
    // the message of a command not available.
    static constexpr int ContestoHelp = 1132;
    std::filesystem::path FileHelp;
    // How the file is opened (the desktop's viewer unless a test sets it).
    std::function<void(const std::filesystem::path&, int)> ApriFileHelp;
    void ButtonHelpClick();
    QTableWidget* SGPiani = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnAnnulla = nullptr;
    QPushButton* ButtonHelp = nullptr;

private:
    nubrel::TInputMovra* modello_ = nullptr;
};

// The main window's action "Importa ferri progettati" on the open model and
// its working files; `Modello` null: nothing open.
void CollegaImportaFerri(TFormPrincipale& w, std::function<nubrel::TInputMovra*()> Modello,
                         std::function<std::string()> NomeFileTmp);
