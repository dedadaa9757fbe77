#pragma once
// The check-section viewer: the check sections of one reinforced-concrete
// span or column as its check saw them. The selector lists them ("Elem i
// Sez j"); the picture shows the chosen section's outline with its
// dimensions and the bars coloured by diameter, the six labels below the
// text the diameters with their colours, the text the element's nodes, the
// section's bars and, where the record keeps them, its abscissa, forces,
// resisting moments, safety factor and outcome. It writes nothing.
#include <QDialog>

#include "checks/USezioniDiVerifica.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TDisegnoSezioneCA;

class TFormVisualizzaSezioniDiVerifica : public QDialog {
    Q_OBJECT
public:
    explicit TFormVisualizzaSezioniDiVerifica(QWidget* parent = nullptr);

    // Fills the window from the element's sections and selects the one of
    // result entry `numSez` (1..3; 0 or less: the first).
    void Imposta(const checks::TSezioniDiVerifica& s, int numSez = 0);
    const checks::TSezioniDiVerifica& Sezioni() const { return sezioni_; }

    QComboBox* ComboBox2 = nullptr;
    TDisegnoSezioneCA* InputGr1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QLabel* LabelEsito = nullptr;
    QLabel* StaticText[6] = {};
    QPushButton* Button1 = nullptr;

private:
    void ComboBox2Change();
    checks::TSezioniDiVerifica sezioni_;
};

// Opens the viewer modal over `parent` on the sections `s` (result entry
// `numSez` selected) without waiting: it frees itself when closed.
TFormVisualizzaSezioniDiVerifica* ApriSezioniDiVerifica(QWidget* parent, const checks::TSezioniDiVerifica& s,
                                                        int numSez);
