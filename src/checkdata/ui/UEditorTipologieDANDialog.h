#pragma once
// The national-annex (DAN) type of the foundation checks: the nine groups of
// partial factors of the bearing-capacity, sliding and pile-resistance checks
// and the approach-2-only switch. The window edits one record; the default
// record and the factors of each design approach come from the engine
// (getTipoDefault, ImpostaDatiPortanzaDefault).
#include <QDialog>

#include <array>

#include "checkdata/UPreparaVerificheAste.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;

namespace checkdata {

class TEditorTipologieDANDialog : public QDialog {
    Q_OBJECT
public:
    explicit TEditorTipologieDANDialog(QWidget* parent = nullptr);

    // The record shown; Dati() gives it back as edited.
    void Imposta(const TDatiDAN& d);
    TDatiDAN Dati() const;
    // The default type of the program, as the checks read it.
    static TDatiDAN getTipoDefault();
    // Shows the default type's factors again.
    void AssegnaValoriDefault();

    // Groups 3 to 5 hold two factors; their other two places are kept as
    // they came in and are not offered for editing.
    static bool ValoreModificabile(int gruppo, int valore);

    // Accepts only factors of at least 1; else the message stays shown in
    // the window and nothing is given back.
    void accept() override;
    QString Messaggio() const;

private:
    std::array<std::array<QDoubleSpinBox*, 4>, 9> fattori_{};
    QCheckBox* soloApproccio2_ = nullptr;
    QLabel* messaggio_ = nullptr;
    TDatiDAN dati_;
};

} // namespace checkdata
