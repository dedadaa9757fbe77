#pragma once
// The drift window: runs the drift and pounding checks when the check run
// starts and lists them, one tab per check, before the member checks.
#include <QDialog>
#include <vector>

#include "checks/global/UVerificaSLD_Listati.h"

class QTabBar;
class QTableWidget;
class QLabel;
class QPushButton;
class QTimer;
class QChartView;
class QLineSeries;

namespace checks {

class TFormVerificaSLD : public QDialog {
    Q_OBJECT
public:
    explicit TFormVerificaSLD(QWidget* parent = nullptr);

    // Runs the checks and shows them: 1 after "Continua", 2 after
    // "Annulla", 0 when the window closed by itself.
    int ShowModal(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc, corlin::TPreparaDatiInviluppo& inv,
                  const checkdata::TPreferenzeVerifiche& p, const std::string& base, bool visSempre);

    TVerificaSLD Verifica;
    int NumErrori = 0;
    int ContaSecondi = 0;
    std::vector<TSchedaSLD> Schede;
    TListatoSLD Listato;

    QTabBar* TabSet1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QWidget* Panel1 = nullptr;
    QPushButton* Button1 = nullptr; // "Continua"
    QPushButton* Button2 = nullptr; // "Annulla"
    QTimer* Timer1 = nullptr;

    void VisualizzaVerifica();
    // A click on a data row (floor rows open and close).
    void ClickRiga(int riga);
    bool ContoAttivo() const;

public slots:
    void Timer1Timer();
    void FermaContoAllaRovescia();

private:
    void MostraListato();
    const checkdata::TPreferenzeVerifiche* p_ = nullptr;
    std::string base_;
    QChartView* grafico_ = nullptr;
    std::vector<QLineSeries*> serie_;
};

} // namespace checks
