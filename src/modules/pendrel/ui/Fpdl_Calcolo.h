#pragma once
// The floor module's calculation window: the status line and the progress
// of the two-phase run of one floor model, with its "Termina" button. The
// run is the engine's (TCalcoloSolaio); the window starts it a moment after
// it is shown and stays open on a refusal or a solver failure, with its
// reason on the status line.
#include <QDialog>
#include <string>

#include "modules/pendrel/pdl_Calcolo.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace pendrel {

class Tpdl_class;

class TFpdl_Calcolo : public QDialog {
    Q_OBJECT
public:
    explicit TFpdl_Calcolo(QWidget* parent = nullptr);
    // The run without showing the window (the check road's way).
    bool EseguiCalcolo(Tpdl_class& m, corlin::TDatiCalcoloSEF* c1, corlin::TDatiCalcoloSEF* c2, std::string& risString);
    // Shows the window and runs from its timer; the modal result.
    int Showmodal(Tpdl_class& m, corlin::TDatiCalcoloSEF* c1, corlin::TDatiCalcoloSEF* c2);
    QString TestoStato() const;
    bool Riuscito() const { return riuscito_; }

private:
    void Esegui();
    void AggiornaAvanzamento(int percento, const std::string& testo);

    QLabel* StaticText1_ = nullptr;
    QProgressBar* Gauge1_ = nullptr;
    QPushButton* BitBtn1_ = nullptr;
    QTimer* Timer1_ = nullptr;
    Tpdl_class* locClass_ = nullptr;
    corlin::TDatiCalcoloSEF* locDatiC1_ = nullptr;
    corlin::TDatiCalcoloSEF* locDatiC2_ = nullptr;
    bool riuscito_ = false;
};

} // namespace pendrel
