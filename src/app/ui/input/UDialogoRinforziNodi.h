#pragma once
// "Rinforzi dei nodi": the beam-column joints of an existing building and
// their steel strengthening (straps round the joint, plates bonded on the
// panel), node by node; each applied change is one operation of the model.
#include <QDialog>

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace nubrel {
class TInputMovra;
}

class TDialogoRinforziNodi : public QDialog {
    Q_OBJECT
public:
    explicit TDialogoRinforziNodi(nubrel::TInputMovra& modello, QWidget* parent = nullptr);

    // Applies the form to the chosen node; false when refused (told).
    bool Applica();
    bool ModelloModificato() const { return modificato_; }

    QListWidget* ListaNodi = nullptr;
    QCheckBox* CheckRinforzo = nullptr;
    QCheckBox* CheckPiastre = nullptr;
    QCheckBox* CheckNonFessurate = nullptr;
    QLabel* Nota = nullptr;
    QPushButton* BtnApplica = nullptr;
    // Straps X, Y, strap width, thickness, strength, ftk, fyk; plate width
    // and thickness in X, then in Y.
    std::vector<QLineEdit*> Campi;

private:
    void Carica(int riga);
    void MostraNodo(int riga);
    void AggiornaAbilitazioni();

    nubrel::TInputMovra& m_;
    std::vector<std::pair<int, int>> nodi_; // storey, node of each row
    bool modificato_ = false;
};
