#pragma once
// The window of one "Struttura" data table (heading, load combinations,
// storeys' typical data, infill, lattice-beam and precast-beam types, and
// the read-only lists of plate, strengthening and profile types): the
// model's values in a table, checked and written back in one operation on
// "OK"; a refused value is told and the window stays open with what was
// typed, the model unchanged.
#include <QDialog>

#include "app/model/UFormeDatiStruttura.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace nubrel {
class TInputMovra;
}

class TFormDatiStruttura : public QDialog {
    Q_OBJECT
public:
    TFormDatiStruttura(nubrel::TInputMovra& modello, movra::TFormaDatiStruttura forma, QWidget* parent = nullptr);

    // The table as typed (cells, rows added or removed, group chosen).
    movra::TTabellaDati TabellaCorrente() const;
    // Checks and writes the table; false (the error told) when refused.
    bool Applica();
    // True after a table was written into the model.
    bool ModelloModificato() const { return modificato_; }

    QLabel* Nota = nullptr;
    QComboBox* ComboGruppi = nullptr;
    QTableWidget* Tabella = nullptr;
    QPushButton* BtnAggiungi = nullptr;
    QPushButton* BtnElimina = nullptr;
    QPushButton* BtnOk = nullptr;

    void accept() override;

private:
    void Carica(int gruppo);
    void CambiaGruppo(int gruppo);
    void AggiornaPulsanti();

    nubrel::TInputMovra& m_;
    movra::TFormaDatiStruttura forma_;
    movra::TTabellaDati t_;
    std::size_t righeModello_ = 0; // rows read from the model
    bool modificato_ = false;
    bool caricando_ = false;
    bool cambiata_ = false;        // a cell, a row edited since the table was read
};
