#pragma once
// TEditorProfilatiDialog: the chooser of a steel profile from the catalogue
// of the reference data (vantor::TabellaProfili), the common window every
// editor that asks for a profile opens: a family, a filter on the
// designation, the list of the family's profiles.
#include <QDialog>
#include <string>
#include <vector>

#include "platform/vantor/CatalogoProfili.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace vantor {

class TEditorProfilatiDialog : public QDialog {
    Q_OBJECT
public:
    // The families offered (all when empty); `scelto`, when the catalogue
    // holds it, is shown chosen.
    explicit TEditorProfilatiDialog(QWidget* parent = nullptr, std::vector<TFamigliaProfili> famiglie = {},
                                    const std::string& scelto = {});
    // The designation chosen ("" none).
    std::string Profilato() const;
    // Shows the chooser modal: true and the designation on OK with a profile
    // chosen. A catalogue that cannot be read is said in the window.
    static bool Scelta(QWidget* parent, std::string& profilato, std::vector<TFamigliaProfili> famiglie = {});

    QComboBox* CBFamiglia = nullptr;
    QLineEdit* EditFiltro = nullptr;
    QListWidget* Lista = nullptr;
    QLabel* Messaggio = nullptr;

private:
    void Carica();
    std::vector<TFamigliaProfili> famiglie_;
};

} // namespace vantor
