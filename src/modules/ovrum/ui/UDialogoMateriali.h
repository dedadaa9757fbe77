#pragma once
// The report's materials editor: the ten materials of one kind of the
// report's table (the project's, which travel in the report's data file),
// each with its name and the strengths the report describes it by. A
// concrete takes its class from fck and Rck as the model's materials panel
// sets it (the values the class derives, recomputed); a reinforcing steel
// its fyk and ftk; structural steel, timber and masonry their fk and E.
// "OK" refuses a row it cannot store with an Italian reason and stays open;
// "Annulla" leaves the table as it was.
#include <QDialog>

#include <QString>

#include <array>
#include <string>
#include <vector>

#include "platform/vantor2/Materiali.h"

class QLabel;
class QTableWidget;

namespace ovrum {

class TDialogoMateriali : public QDialog {
    Q_OBJECT
public:
    TDialogoMateriali(const vantor2::TEditorMaterialiDialog& materiali, vantor2::TTipoMateriale tipo,
                      QWidget* owner = nullptr);
    // The table as confirmed (as given until "OK" is accepted).
    const vantor2::TEditorMaterialiDialog& Materiali() const { return materiali_; }
    void accept() override;

private:
    // The rows into a copy of the table: empty when stored, else the reason.
    std::string Leggi(vantor2::TEditorMaterialiDialog& m) const;
    vantor2::TEditorMaterialiDialog materiali_;
    vantor2::TTipoMateriale tipo_;
    QTableWidget* tabella_ = nullptr;
    // The cells as shown: a row left as it was is kept as the table holds it.
    std::vector<std::array<QString, 3>> mostrate_;
    QLabel* errore_ = nullptr;
};

// The Italian name of a kind, for the editor's title ("Calcestruzzi", ...).
std::string TitoloTipoMateriale(vantor2::TTipoMateriale tipo);

} // namespace ovrum
