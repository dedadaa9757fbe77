#pragma once
// "Opzioni di esportazione": the height range of the nodes whose reactions
// go to the geotechnical program's exchange file. The two fields stand for
// the component pack's numeric edits with their unit ("cm").
#include <QDialog>

class QDoubleSpinBox;
class QPushButton;

class TFormEsportaAztec : public QDialog {
    Q_OBJECT
public:
    explicit TFormEsportaAztec(QWidget* parent = nullptr);
    // On "OK" the two heights (cm) are given back; "OK" with Zmin above Zmax
    // says so and keeps the window open.
    int ShowModal(double& zmin, double& zmax);

    QDoubleSpinBox* EditExZmin = nullptr;
    QDoubleSpinBox* EditExZmax = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonAnnulla = nullptr;

    void ButtonOKClick();
};
