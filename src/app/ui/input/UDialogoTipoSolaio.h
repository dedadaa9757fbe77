#pragma once
// The data of one floor type beyond its name, thickness and loads: the rib
// (kind, topping, spacing, rib width), the producer's values of prestressed
// joists, the lattice girders, for an existing floor the bars it has and
// its strengthening, the timber-concrete floor's timbers and connectors. The dialog edits a copy; `Tipo` reads the fields
// back and raises vantor::EMovra with the field's name when one is not a
// number.
#include <functional>
#include <vector>

#include <QDialog>

#include "platform/nubrel/Inputmovra_deftipi.h"

class QComboBox;
class QCheckBox;
class QLineEdit;

class TDialogoTipoSolaio : public QDialog {
    Q_OBJECT
public:
    TDialogoTipoSolaio(const nubrel::TTipoSolaio& t, QWidget* parent = nullptr);
    nubrel::TTipoSolaio Tipo() const;

private:
    struct TCampo {
        QLineEdit* Edit = nullptr;
        QString Nome;
        std::function<bool(nubrel::TTipoSolaio&, double)> Scrivi; // false: out of the field's range
    };
    nubrel::TTipoSolaio tipo_;
    QComboBox* ComboTipo_ = nullptr;
    QComboBox* ComboRinforzo_ = nullptr;
    QCheckBox *CheckDueTravetti_ = nullptr, *CheckDueTralicci_ = nullptr;
    std::vector<TCampo> campi_;
};
