#pragma once
// The soil against one wall: the pressures the report prints, the thrusts
// loaded on the earth-pressure conditions and the data from which the
// global sliding check computes the wall's active and passive thrust. The
// dialog edits a copy; `Dati` reads the fields back and raises
// vantor::EMovra naming the field that is not a number.
#include <array>

#include <QDialog>

#include "app/model/UInputModello.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class TDialogoTerrenoMuro : public QDialog {
    Q_OBJECT
public:
    // `colonne`: the names of the model's strata columns (1 to n).
    TDialogoTerrenoMuro(const movra::TDatiTerrenoMuro& d, const std::vector<std::string>& colonne,
                        const QString& titolo, QWidget* parent = nullptr);
    movra::TDatiTerrenoMuro Dati() const;

    std::array<QLineEdit*, 4> EditPressioni{}, EditSpinte{};
    QLineEdit *EditQuota = nullptr, *EditPendenza = nullptr, *EditSovraccarico = nullptr, *EditBetaM = nullptr;
    QCheckBox* CheckRiposo = nullptr;
    QComboBox* ComboColonna = nullptr;
};
