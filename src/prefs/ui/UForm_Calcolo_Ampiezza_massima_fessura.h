#pragma once
// The small dialog behind the "Calcola valore da normativa" buttons.
#include <QDialog>

#include "prefs/UForm_Calcolo_Ampiezza_massima_fessura_Modello.h"

class QButtonGroup;
class QGroupBox;

class TForm_Calcolo_Ampiezza_massima_fessura : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Calcolo_Ampiezza_massima_fessura(QWidget* parent = nullptr);
    // Shows the dialog for the design code, kind and combination.
    int ShowModal(vantor::TNormativa norm, int tipoCalcolo, int combinazione);
    // Prepares without showing (for a caller that runs exec itself).
    void Prepara(vantor::TNormativa norm, int tipoCalcolo, int combinazione);
    float Valore() const { return m_.Valore; }
    float Valore2() const { return m_.Valore2; }

    QButtonGroup* RadioGroup1 = nullptr; // "Condizioni Ambientali"
    QButtonGroup* RadioGroup2 = nullptr; // "Armature"
    QGroupBox* GruppoArmature = nullptr;

    void Button1Click(); // "Calcola"

private:
    prefs::TForm_Calcolo_Ampiezza_massima_fessura m_;
};
