#pragma once
// The plan-irregularity graphs of a pushover analysis: along the plan
// coordinates of the control level, the ratio of each node's displacement to
// the control node's, for the modal analysis, the pushover and the corrected
// line, with the resulting coefficient.
#include <QDialog>

#include "platform/vantor/Strutture.h"

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QPushButton;

class TformVisualizzaGraficiNonRegPushover : public QDialog {
    Q_OBJECT
public:
    explicit TformVisualizzaGraficiNonRegPushover(QWidget* parent = nullptr);

    // Fills the chart (direz: push along X, x is the point's first value;
    // otherwise its second) and shows the dialog modally.
    int showModal(bool direz, float Coeff, const vantor::TVetPointS& CSM, const vantor::TVetPointS& CSP,
                  const vantor::TVetPointS& CT);
    // The filling alone (the dialog is not shown).
    void Riempi(bool direz, float Coeff, const vantor::TVetPointS& CSM, const vantor::TVetPointS& CSP,
                const vantor::TVetPointS& CT);

    QChartView* Chart1 = nullptr;
    QLineSeries* Series1 = nullptr;
    QLineSeries* Series2 = nullptr;
    QLineSeries* Series3 = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;

private:
    void FormCreate();
};
