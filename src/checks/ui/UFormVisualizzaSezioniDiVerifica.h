#pragma once
// The check-section viewer: the check sections of one reinforced-concrete
// span or column as its check saw them. The selector lists them ("Elem i
// Sez j"); the picture shows the chosen section's outline with its
// dimensions and the bars coloured by diameter, the six labels below the
// text the diameters with their colours, the text the element's nodes, the
// section's bars and, where the record keeps them, its abscissa, forces,
// resisting moments, safety factor and outcome. For a wall the picture is
// the plan section of the chosen piece (outline, end columns, openings, the
// piece highlighted, the bars) and the text names the wall and its nodes.
// It writes nothing.
#include <QDialog>

#include "checks/results/USezioniDiVerifica.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TDisegnoSezioneCA;

// The plan section of a wall as its drawing items: polygons, polylines and
// circles (the tied bars with a second circle 1 cm wider), in cm, fitted to
// the widget with the y axis upwards.
class TDisegnoPoligoniParete : public QWidget {
    Q_OBJECT
public:
    explicit TDisegnoPoligoniParete(QWidget* parent = nullptr);
    void Imposta(const checks::TGrafPoligoni& p, const QString& didascalia);
    const checks::TGrafPoligoni& Poligoni() const { return poligoni_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    checks::TGrafPoligoni poligoni_;
    QString didascalia_;
};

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
    TDisegnoPoligoniParete* InputGrParete = nullptr; // shown in place of InputGr1 for a wall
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
