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
    // The controls by their names: the criteria a) to h) (label, status
    // text "SI"/"NO", definition), the sentences and the checks of what
    // the user declared, the structural type and the result text.
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QGroupBox* GroupBox1 = nullptr; // "Regolarità in pianta"
    QGroupBox* GroupBox2 = nullptr; // "Regolarità in altezza"
    QGroupBox* GBTipoStru = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLabel *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;
    QLabel *StaticTextA = nullptr, *StaticTextB = nullptr, *StaticTextC = nullptr, *StaticTextD = nullptr;
    QLabel *StaticTextE = nullptr, *StaticTextF = nullptr, *StaticTextG = nullptr, *StaticTextH = nullptr;
    QPlainTextEdit *MemoDefA = nullptr, *MemoDefB = nullptr, *MemoDefC = nullptr, *MemoDefD = nullptr;
    QPlainTextEdit *MemoDefE = nullptr, *MemoDefF = nullptr, *MemoDefG = nullptr, *MemoDefH = nullptr;
    QLabel *LabelRegP = nullptr, *LabelRegH = nullptr, *StaticTextRegP = nullptr, *StaticTextRegH = nullptr;
    QLabel* StaticTextTipoStru = nullptr;
    QTextEdit* RichEdit1 = nullptr;

    // "SI" on the window's colour, or "NO" on pale yellow.
    static void ImpostaEsitoSiNo(QLabel* l, bool esito);

public slots:
    void Timer1Timer();
    void FermaConteggio();
    // What stops the countdown: a click on the window's background, on the
    // plan or height group (or on the structural-type text), on the result
    // text, or a change of page; clicks on labels, definitions, status
    // texts and the structural type's frame do not.
    void FormClick();
    void GroupBox1Click();
    void GroupBox2Click();
    void PageControl1Change();
    void RichEdit1Click();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Riempi();
    void RiempiDettagli(const TdatiStruCA& r);
    TContenutoRegolarita contenuto_;
    QLabel* etichette_[8] = {};
    QLabel* esiti_[8] = {};
    QPlainTextEdit* memo_[8] = {};
    // Widgets whose clicks leave the countdown running.
    QObject* inerte_ = nullptr;
};

} // namespace checks
