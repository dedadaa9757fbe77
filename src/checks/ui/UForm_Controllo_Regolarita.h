#pragma once
// The regularity window: the global checks of the structure as the check
// run shows them before the member checks, with a ten-second countdown.
#include <QDialog>

#include "checks/global/UCheck_Struttura_Finestra.h"

class QLabel;
class QPushButton;
class QTextEdit;
class QTimer;
class QGroupBox;
class QPlainTextEdit;
class QTableWidget;

namespace checks {

class TFormRegolarita : public QDialog {
    Q_OBJECT
public:
    explicit TFormRegolarita(QWidget* parent = nullptr);

    // 1 for "C&ontinua" or the countdown, 2 for "&Annulla", 0 when the
    // window closed at once (nothing to look at).
    int ShowModal(bool IgnoraGerarchia, bool EffettuaTipologia, bool ControllaImperfezioni, bool CalcolaCoefTeta,
                  const nubrel::TInputMovra& MovraI, bool VisSempreIlForm, const TdatiStruCA& r);

    int ContaSecondi = 0;
    bool ContoAttivo() const;
    const TContenutoRegolarita& Contenuto() const { return contenuto_; }

    QPushButton* Button1 = nullptr; // "C&ontinua"
    QPushButton* Button2 = nullptr; // "&Annulla"
    QPushButton* Button3 = nullptr; // "Sos&pendi"
    QTimer* Timer1 = nullptr;
    // Per storey, the figures behind the criteria (offsets of the centres,
    // pockets, variations of mass and stiffness, resistance ratios,
    // r²/Ls²); a cell that fails its criterion is shown in yellow.
    QTableWidget* TabellaDettagli = nullptr;

public slots:
    void Timer1Timer();
    void FermaConteggio();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Riempi();
    void RiempiDettagli(const TdatiStruCA& r);
    TContenutoRegolarita contenuto_;
    QGroupBox* gbPianta_ = nullptr;
    QGroupBox* gbAltezza_ = nullptr;
    QGroupBox* gbTipo_ = nullptr;
    QLabel* etichette_[8] = {};
    QLabel* esiti_[8] = {};
    QPlainTextEdit* memo_[8] = {};
    QLabel* labelRegP_ = nullptr;
    QLabel* labelRegH_ = nullptr;
    QLabel* controlloP_ = nullptr;
    QLabel* controlloH_ = nullptr;
    QLabel* tipo_ = nullptr;
    QTextEdit* rich_ = nullptr;
};

} // namespace checks
