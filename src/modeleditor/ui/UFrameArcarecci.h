#pragma once
// TFrameArcarecci: the purlin frame of the 3D editor. Its fields are the
// editor state's TValoriFrameArcarecci (the section, the scheme, the loads,
// the greatest spacing), which the point input reads each time the user has
// picked the members between which the purlins go; the frame itself writes
// nothing into the model.
#include <QWidget>
#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace modeleditor {

class TStatoMod3D;

class TFrameArcarecci : public QWidget {
    Q_OBJECT
public:
    explicit TFrameArcarecci(QWidget* parent = nullptr);
    // The command starts: the model's floor types, the scheme
    // "Cerniera-Cerniera", the state's values shown; the frame is shown.
    void Inizializza(TStatoMod3D& s);
    // "&Scegliere un profilato": the catalogue's chooser; true when a
    // profile was chosen (its name then on the button).
    bool BtnSceltaProfClick();
    // The chooser the button opens (the catalogue's window; tests put their own).
    std::function<bool(std::string&)> ScegliProfilato;

    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* CBMateriale = nullptr;
    QPushButton* BtnSceltaProf = nullptr;
    QSpinBox *EditB = nullptr, *EditH = nullptr, *EditInterasse = nullptr;
    QComboBox* CBSchema = nullptr;
    QCheckBox* CBCarDefault = nullptr;
    QGroupBox* GroupBoxEx1 = nullptr;
    QSpinBox *EditCP = nullptr, *EditCA = nullptr, *EditPP = nullptr;
    QComboBox* CBMateriali = nullptr;
    QCheckBox* CBSeguiFalda = nullptr;
    QPushButton* Button2 = nullptr;

private:
    void LeggiValori();
    void AggiornaAbilitazioni();
    void MostraPesoProprio();
    TStatoMod3D* s_ = nullptr;
    bool caricando_ = false;
};

} // namespace modeleditor
