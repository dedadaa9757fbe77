#pragma once
// "Opzioni calcolo molle": which strata column and which options the
// finite-element model of a plinth type's springs uses.
#include <QDialog>

#include "femprep/UFormStratiPerPlinti_Dati.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QStatusBar;

namespace femprep {

class TFormStratiPerPlinti : public QDialog {
    Q_OBJECT
public:
    explicit TFormStratiPerPlinti(QWidget* owner = nullptr);

    // Shows the columns of `Colonne` and the given choices; whatever the
    // result, writes the choices back. Returns the modal result.
    int ShowModal(const vantor2::TDatiStrati& Colonne, int& NumCol, bool& KH_TerrVariab, bool& VincoloFissoFondo,
                  float& PassoMesh, uint8_t& MetodoCalcolo);

    // Fills the window without showing it (ShowModal's first steps).
    void Imposta(const vantor2::TDatiStrati& Colonne, const TScelteStratiPlinti& s);
    // The choices as they stand in the window.
    TScelteStratiPlinti Scelte() const;

    void accept() override;

private:
    void ComboBox1Change();
    void ListBox1Click();

    QLabel* StaticText1;
    QListWidget* ListBox1;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QLineEdit* EditEx1;
    QLabel* StaticText2;
    QComboBox* ComboBox1;
    QStatusBar* StatusBar1;
    std::vector<TRigaColonnaStrati> righe_;
    float passo_ = 25.0f;
};

} // namespace femprep
