#pragma once
// "Preferenze": the options of the formwork plans (which elements the plan
// imports and how it labels them) and the print scale, shown before a plan
// is drawn afresh. It edits a copy; closing the window, with "OK" or not,
// stores every option back; only "OK" applies the chosen print scale.
#include <QDialog>

#include "drawings/carpenterie/UCarpentOpz.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QButtonGroup;
class QPushButton;

namespace drawings {

class TFormCarpent_Preferenze : public QDialog {
    Q_OBJECT
public:
    explicit TFormCarpent_Preferenze(QWidget* parent = nullptr);

    // FlagVdraw: the "Genera come blocco" boxes greyed, the raft boxes on.
    // `pga`: a seismic-assessment job, whose "Pignatte" and "Solo ferri"
    // boxes are greyed (and then stored unchecked).
    int ShowModal(bool FlagVdraw, carpenterie::TCarpentOpz& CarpentOpz, carpenterie::TScalaStampa& scala,
                  bool pga = false);
    // The dialog's copies, for a window that shows it without running it.
    void Prepara(bool FlagVdraw, const carpenterie::TCarpentOpz& CarpentOpz, bool pga);
    void Raccogli();
    void ApplicaOk();

    carpenterie::TCarpentOpz CarpentOpz;
    carpenterie::TScalaStampa Scala;

    QComboBox* CBScala = nullptr;
    QButtonGroup* RG_Pilastri_Tipologie = nullptr;
    QButtonGroup* RG_Travi_Tipologie = nullptr;
    QButtonGroup* RadioGroup1 = nullptr; // balcony hook
    QButtonGroup* RadioGroup2 = nullptr; // dimensioning of the grid lines
    QCheckBox *CB_Trave_Numero = nullptr, *CB_Trave_Luce = nullptr, *CB_Trave_Forma = nullptr;
    QCheckBox *CB_Balconi_Schemi = nullptr, *CB_Balconi_Schema_Piu_Sollecitato = nullptr,
              *CB_Balconi_Pignatte = nullptr, *CB_Balconi_Blocco = nullptr, *CB_Balconi_SoloFerri = nullptr,
              *CB_Balconi_Simbolo = nullptr;
    QCheckBox *CB_Solai_Schemi = nullptr, *CB_Solai_Pignatte = nullptr, *CB_Solai_Blocco = nullptr,
              *CB_Solai_SoloFerri = nullptr, *CB_Solai_Simbolo = nullptr;
    QCheckBox* CB_Sezioni = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr; // rafts
    QCheckBox *CheckBox3 = nullptr, *CheckBox4 = nullptr, *CheckBox5 = nullptr; // piles
    QLabel* LabelPlatee = nullptr;
    QPushButton* Button1 = nullptr;

protected:
    void done(int r) override;
};

} // namespace drawings
