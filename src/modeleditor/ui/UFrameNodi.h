#pragma once
// The node frame of the 3D editor: places one node the editor made (a node
// on a member, a cantilever end) by plan distance and height from an end,
// by 3D distance, or by coordinates; a cantilever end by its length or its
// coordinates. The values go to the model as one undo step
// (ApplicaFrameNodo); a refused position shows the model's message and
// leaves the node where it was.
#include <QWidget>

#include "modeleditor/UInputMod3D.h"

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;

namespace nubrel {
class TInputMovra;
}

namespace modeleditor {

class TFrameNodo : public QWidget {
    Q_OBJECT
public:
    explicit TFrameNodo(QWidget* parent = nullptr);
    // Shows node (piano, num) of the model.
    void Visualizza(nubrel::TInputMovra& m, int piano, int num);
    // Refreshes the fields from the node's present position.
    void Aggiorna();
    // "A&pplica": true when the model took the position. "&OK" applies it
    // and, when the model took it, hides the frame and says Confermato.
    bool BtnApplicaClick();
    // The widgets, for the window and the tests.
    QTabWidget* Pagine = nullptr;
    QComboBox *CBNodoDistXY = nullptr, *CBNodoDist3D = nullptr;
    QDoubleSpinBox *EditDistXY = nullptr, *EditQuota = nullptr, *EditDist3D = nullptr;
    QDoubleSpinBox *EditX = nullptr, *EditY = nullptr, *EditZ = nullptr;
    QRadioButton *RBLungMens = nullptr, *RBCoordMens = nullptr;
    QDoubleSpinBox *EditLungMens = nullptr, *EditXMens = nullptr, *EditYMens = nullptr, *EditZMens = nullptr;
    // "Automatico", "Confinato", "Non confinato": the node's confinement
    // type, by its index.
    QComboBox* CBTipoConfinamento = nullptr;
    QPushButton *BtnApplica = nullptr, *BtnOk = nullptr, *BtnAnnulla = nullptr;
    QLabel* Messaggio = nullptr;
    QGroupBox* GroupBox1 = nullptr;

signals:
    void Applicato();
    void Confermato();
    void Annullato();

private:
    TValoriFrameNodo Valori() const;
    nubrel::TInputMovra* m_ = nullptr;
    int piano_ = 0, num_ = 0;
    int codiceNodo = 0;
    QStackedWidget* pannelli_ = nullptr;
    QLabel *estremi_ = nullptr, *radice_ = nullptr;
};

} // namespace modeleditor
