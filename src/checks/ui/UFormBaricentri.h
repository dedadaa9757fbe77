#pragma once
// "Visualizzazione baricentri": per floor the centre of mass and the centre
// of stiffness of the linear results, their offset, the floor weights and
// stiffnesses, the stiffness ellipse drawn on the floor's plan, and the
// pre-design of a base-isolation system from the weights included and a
// design period.
#include <QDialog>
#include <QWidget>

#include <filesystem>

#include "checks/sections/UBaricentri.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QTabWidget;
class QGroupBox;
class TPanel3D;

namespace nubrel {
class TInputMovra;
}

namespace checks {

// The floor's plan with the centres and the stiffness ellipses.
class TPiantaBaricentri : public QWidget {
    Q_OBJECT
public:
    explicit TPiantaBaricentri(QWidget* parent = nullptr);
    void Imposta(const corlin::TSefInput* sef, const TBaricentri* b);
    void setPiano(int piano, bool tutti);
    // Draws the plan into any device (the window, a picture to save).
    void Disegna(QPainter& p, const QRect& area) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const corlin::TSefInput* sef_ = nullptr;
    const TBaricentri* bar_ = nullptr;
    int piano_ = 1;
    bool tutti_ = false;
};

class TFormVisualizzaBaricentri : public QDialog {
    Q_OBJECT
public:
    explicit TFormVisualizzaBaricentri(QWidget* parent = nullptr);

    // Fills the window from the model and its linear results. Throws
    // vantor::EMovra when the results cannot be read.
    void Prepara(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF& calcolo);
    int ShowModal(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF& calcolo);
    // The view on show (the plan or the 3D view) as a picture (PNG or BMP
    // by the name's extension).
    bool SalvaImmagine(const std::filesystem::path& nome) const;

    const TBaricentri& Baricentri() const { return bar_; }
    const TParametriIsolamento& Isolamento() const { return iso_; }

    QComboBox* CBPiani = nullptr;
    QLabel* LabBarMasse = nullptr;
    QLabel* LabBarRigid = nullptr;
    QLabel* LabBarDelta = nullptr;
    QLabel* LabBarDist = nullptr;
    QTabWidget* PG_FormBari = nullptr;
    QTableWidget* StringGridEx1 = nullptr; // weights
    QTableWidget* SG_rigidezze = nullptr;  // stiffnesses
    // Under the weights of results that kept G2 inside G1: why the G2
    // column is empty (hidden otherwise).
    QLabel* LabNotaPesi = nullptr;
    QCheckBox* CBVisTuttiIBaricentri = nullptr;
    QLabel* LabMassaTot = nullptr;
    QLabel* LabKTot = nullptr;
    QLabel* LabelSpostSLC = nullptr;
    QLineEdit* EditPeriodo = nullptr;
    TPiantaBaricentri* Pianta = nullptr;
    // The structure in 3D with the centres and ellipses above its top.
    QTabWidget* PG_Viste = nullptr;
    TPanel3D* Panel3D1 = nullptr;

public slots:
    void CBPianiChange();
    void StringGridEx1Change();
    void EditPeriodoChange();
    // The 3D view framed again on the whole scene, its direction kept.
    void ToolButton2Click();
    void ToolButton3Click();

private:
    void RiempiTabelle();
    void AggiornaVista3D();

    const nubrel::TInputMovra* modello_ = nullptr;
    corlin::TSefInput sef_;
    corlin::TDatiCalcoloSEF* calcolo_ = nullptr;
    TBaricentri bar_;
    TParametriIsolamento iso_;
    bool riempiendo_ = false;
};

} // namespace checks
