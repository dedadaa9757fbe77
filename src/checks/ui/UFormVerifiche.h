#pragma once
// The check window: runs the check engine (TMotoreVerifiche) on its first
// timer tick after it is shown, lists the phases with their counts, shows
// the element in hand and a gauge that turns red after a failure, and keeps
// the check log docked on its right. "Sospendi" stops the run after the
// elements in hand, "Riavvia" starts it again (skipping what is already
// checked); a completed run cannot be restarted. Beside the phases the
// model in 3D shows each element in the colour of its outcome as its check
// ends. "Chiudi" during a run
// interrupts it; the window's own close is refused while a run is going on.
#include <QDialog>
#include <QElapsedTimer>
#include <memory>
#include <string>

#include "checks/run/UVerifiche.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QSplitter;
class QTableWidget;
class QTimer;
class TFormDock;
class TFrameVis3D;
class TFormVerificheGiornaleDiBordo;

namespace nubrel {
class TInputMovra;
}

class TFormVerifiche : public QDialog {
    Q_OBJECT
public:
    // `base`: the working base name of the project's files; `fileCalcolo`:
    // the linear results the checks read.
    TFormVerifiche(QWidget* parent, nubrel::TInputMovra& modello, const std::string& base,
                   const std::string& fileCalcolo);
    ~TFormVerifiche() override;

    // Shows the window modally; the run starts by itself. 1 when the last
    // run was not interrupted, 2 when it was (or could not start).
    int ShowModal();

    checks::TMotoreVerifiche& Motore() { return *motore_; }
    checks::TGiornaleVerifiche& Giornale() { return giornale_; }
    TFormVerificheGiornaleDiBordo* FormGiornale() const { return giornaleForm_; }

    // The error that kept the last run from starting ("" when none).
    const std::string& ErroreAvvio() const { return erroreAvvio_; }

    QTableWidget* TabellaFasi = nullptr;
    QLabel* StaticText1 = nullptr;      // the element in hand
    QProgressBar* Gauge1 = nullptr;
    QPushButton* Button2 = nullptr;     // "Avvia" / "Sospendi" / "Riavvia"
    QPushButton* Button5 = nullptr;     // "Chiudi"
    QTimer* Timer1 = nullptr;
    TFormDock* DockRisultati = nullptr; // the result windows opened from the log, side by side
    // The model, each element in the colour of its outcome as its check
    // ends (grey until then); its outcomes are reset when a run starts.
    TFrameVis3D* FrameVis3D1 = nullptr;
    bool PrimaEsecuzioneAutomaticaEseguita = false;
    // At most one element in hand shown within this many milliseconds (the
    // first of each phase always).
    static constexpr int IntervalloElementoMs = 40;
    // The events of the window handled during a run at most this often.
    static constexpr int IntervalloMessaggiMs = 10;

    void Button2Click();
    void Button5Click();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void Timer1Timer();
    void ColoreGauge(bool rosso);
    int RigaFase(checks::TTipoFaseVerifica f) const;

    nubrel::TInputMovra& modello_;
    std::unique_ptr<checks::TMotoreVerifiche> motore_;
    checks::TGiornaleVerifiche giornale_;
    TFormVerificheGiornaleDiBordo* giornaleForm_ = nullptr;
    std::string erroreAvvio_;
    bool inCorso_ = false;
    QElapsedTimer ultimoElementoMostrato_;
    QElapsedTimer ultimiMessaggi_;
};
