#pragma once
// The results of the global sliding and overturning check, shown in the
// middle of the check run: one table per check (long-term sliding,
// short-term sliding, overturning) with the four seismic directions and an
// outcome box per direction. With a failed direction the window waits for
// the user; otherwise it does not open unless asked to. A countdown of ten
// seconds continues the run by itself unless "Sospendi" stops it; "Annulla"
// (or Esc) stops the run, the close box lets it go on.
#include <QDialog>

#include <array>

#include "checks/foundations/UVerificaScorrimentoFond.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

class TFormRisScor_Rib : public QDialog {
    Q_OBJECT
public:
    explicit TFormRisScor_Rib(QWidget* parent = nullptr);

    // The modal results: 0 closed without a choice (or nothing to show),
    // 1 "Continua" or the end of the countdown, 2 "Annulla".
    enum { mrNone = 0, mrOk = 1, mrCancel = 2 };
    // Fills the tables of the checks that ran and, when a direction failed
    // or `visSempre`, shows the window modally. Returns the modal result;
    // the run stops on mrCancel only.
    int ShowModal(bool VisSempreIlForm, bool Scor_Effettuato, bool Scor_Breve_Termine, bool Rib_Effettuato,
                  const checks::TVetdatiOut_scorrimento& Ris_Scor, const checks::TVetdatiOut_scorrimento& Ris_BT,
                  const checks::TVetdatiOut_Ribaltamento& Ris_Rib);
    // The same, without waiting: the tables filled and the number of failed
    // directions returned (what ShowModal decides on).
    int Riempi(bool Scor_Effettuato, bool Scor_Breve_Termine, bool Rib_Effettuato,
               const checks::TVetdatiOut_scorrimento& Ris_Scor, const checks::TVetdatiOut_scorrimento& Ris_BT,
               const checks::TVetdatiOut_Ribaltamento& Ris_Rib);
    // The captions of the window, its groups and buttons (set once, when
    // the window is made).
    void ImpostaTestiRisScorRib();

    void Timer1Timer();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void FermaConteggio();

    QPushButton* Button1 = nullptr;   // "Continua"
    QPushButton* Button2 = nullptr;   // "Annulla"
    QPushButton* Button3 = nullptr;   // "Sospendi"
    QGroupBox* GBScor = nullptr;
    QGroupBox* GBScorBT = nullptr;
    QGroupBox* GBRib = nullptr;
    QTableWidget* SG_Scor = nullptr;
    QTableWidget* SGScorBT = nullptr;
    QTableWidget* SG_Rib = nullptr;
    // Outcome boxes X+, X−, Y+, Y− of each table.
    std::array<QLabel*, 4> EsitiScor{}, EsitiScorBT{}, EsitiRib{};
    // Under each table: how S is worked out and the factor it must exceed
    // (the check's own, from the record), so a "NV" can be read at once.
    QLabel* RichiestoScor = nullptr;
    QLabel* RichiestoScorBT = nullptr;
    QLabel* RichiestoRib = nullptr;
    QTimer* Timer1 = nullptr;
    int ContaSecondi = 0;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;

private:
    checks::TVetdatiOut_scorrimento scor_{}, bt_{};
    checks::TVetdatiOut_Ribaltamento rib_{};
};

// The outcome box of a direction: "NV" on red when `cod` is not 0, "OK" on
// lime otherwise.
void MostraEsito(QLabel* l, uint8_t cod);
// One table and its four boxes; the cells in kN, m², kN·m as the window
// shows them. Return the failed directions.
int RiempiGrigliaScorrimento(const checks::TVetdatiOut_scorrimento& r, QTableWidget* g, const std::array<QLabel*, 4>& esiti);
int RiempiGrigliaRibaltamento(const checks::TVetdatiOut_Ribaltamento& r, QTableWidget* g,
                              const std::array<QLabel*, 4>& esiti);
// The factor S of a direction as the table prints it: two decimals, "-"
// where no horizontal action reached the foundation (the check writes
// 100 000 there and counts the direction as verified).
QString TestoFattoreScorRib(float S);
// The line under a table: the ratio S stands for and the required factor
// of the four directions ("S = Rd / Vd; verificata con S > 1.10"); the
// factors listed per direction when they differ.
QString TestoRichiestoScorRib(const std::array<float, 4>& coeff, bool ribaltamento);
