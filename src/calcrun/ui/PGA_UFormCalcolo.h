#pragma once
// "Calcolo PGA": the window of a linear seismic-assessment run, with its two
// gauges, the rich-text log, "&Interrompi", "&Chiudi", "C&ontinua (n)" and
// the tool that saves the log as RTF.
#include <QDialog>
#include <functional>
#include <memory>

#include "calcrun/pga/UCalcoloPGA.h"

class QProgressBar;
class QPushButton;
class QTextEdit;
class QTimer;
class QToolButton;

class TPGA_FormCalcolo : public QDialog {
    Q_OBJECT
public:
    explicit TPGA_FormCalcolo(QWidget* parent = nullptr);
    ~TPGA_FormCalcolo() override;
    // Makes the per-step check over the run's engine (its log and gauges).
    using TCreaPassoPGA = std::function<corlin::TPGA_CallbackPasso(calcrun::TMotoreCalcoloPGA&)>;
    // Runs the assessment; true when it stored results. Without a per-step
    // check the run says that none ran and stores nothing.
    bool ShowModal(nubrel::TInputMovra& inputMovra, corlin::TDatiCalcoloSEF& DatiCalcolo,
                   corlin::TDatiCalcoloPGA& DatiCalcoloPGA, const TCreaPassoPGA& creaPasso = {});
    calcrun::TMotoreCalcoloPGA* Motore() const { return motore_.get(); }
    void TBSalvaClick();

    QProgressBar* Gauge1 = nullptr;
    QProgressBar* Gauge2 = nullptr;
    QPushButton* Btn_Termina = nullptr;
    QPushButton* Btn_Chiudi = nullptr;
    QPushButton* Btn_Continua = nullptr;
    QToolButton* TBSalva = nullptr;
    QTextEdit* Memo1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* TimerContinua = nullptr;

protected:
    void reject() override;

private:
    void Aggiorna();
    std::unique_ptr<calcrun::TMotoreCalcoloPGA> motore_;
    std::size_t righeMostrate_ = 0;
    uint32_t coloreGauge1_ = 0, coloreGauge2_ = 0;
};
