#pragma once
// The national-annex (DAN) type of the foundation checks: the nine groups of
// partial factors of the bearing-capacity, sliding and pile-resistance checks
// (soil M1, M2; spread foundations R1..R3; piles R1..R4) and the
// approach-2-only switch. The window edits one record, the model's default
// type (nubrel::TInputMovra::visualizzaEditorTipologieDAN stores it); the
// program's default record comes from the engine (getTipoDefault).
#include <QDialog>

#include <array>

#include "checkdata/preparation/UPreparaVerificheAste.h"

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
    // they came in and are not shown.
    static bool ValoreModificabile(int gruppo, int valore);

    // Accepts only factors from 1 to 10; else the message stays shown in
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
