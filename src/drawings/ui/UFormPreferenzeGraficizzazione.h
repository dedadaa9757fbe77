#pragma once
// "Preferenze Graficizzazione": the options of the drawing preferences that
// govern how bars are laid out and drawn. On confirmation the record is
// written and FlagModifiche says whether an option that changes the bar
// layout itself changed (the drawing data must then be built again); a
// cancelled dialog changes nothing.
#include <QDialog>

#include "checkdata/drawing/UGestioneDatiLayer.h"

class QCheckBox;
class QSpinBox;
class QDoubleSpinBox;
class QRadioButton;
class QGroupBox;

namespace drawings {

class TFormPreferenzeGraficizzazione : public QDialog {
    Q_OBJECT
public:
    explicit TFormPreferenzeGraficizzazione(checkdata::TPreferenzeGraficizzazione& pref, QWidget* parent = nullptr);

    bool FlagModifiche = false;

    // "Telai"
    QCheckBox *CheckBox2, *CheckBox3, *CheckBox6, *CheckBox5, *CheckBox4, *CheckBox7, *CheckBox8, *CheckBox9,
        *CheckBox13, *CheckBox14;
    QSpinBox* EditEx1;        // stub leg length, cm
    QDoubleSpinBox* EditEx3;  // section enlargement
    // "Pilastrate"
    QCheckBox *CheckBox1, *CheckBox16, *CheckBox10;
    QSpinBox* EditEx2;
    QDoubleSpinBox* EditEx4;
    // "Balconi"
    QRadioButton *RadioTrave, *RadioSolaio;
    // "Pareti"
    QSpinBox* EditEx5;
    QDoubleSpinBox* EditEx7;
    QCheckBox *CheckBox11, *CheckBox15, *CheckBox12, *CheckBox18;
    // "Consolidamenti": the beams' arrangement 0, 1, 2 and the columns' one.
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4, *RadioButton5, *RadioButton6;
    // "Tbs"
    QGroupBox* GB_Tbs;
    QCheckBox* CheckBox17;

protected:
    void done(int r) override;
    // The stub length is edited only with the stub legs on.
    void CheckBox4Click();

private:
    void Carica();
    void Memorizza();
    checkdata::TPreferenzeGraficizzazione& pref_;
    QRadioButton* radio_[6] = {};
};

} // namespace drawings
