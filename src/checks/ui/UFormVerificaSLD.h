#pragma once
// The drift window: runs the drift and pounding checks when the check run
// starts and lists them, one tab per check, before the member checks.
#include <QDialog>
#include <QIcon>
#include <vector>

#include "checks/global/UVerificaSLD_Listati.h"

class QTabBar;
class QTableWidget;
class QLabel;
class QPushButton;
class QTimer;
class QChartView;
class QLineSeries;
class QFileDialog;
class QPainter;
class QRect;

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
    // The four extremes of the floor listing, floor by floor; the legend's
    // markers switch a series on and off.
    QChartView* Chart_SLD_X = nullptr;
    std::vector<QLineSeries*> Serie;
    // Pictures of a failed (0) and a passed (1) check; each tab shows the
    // one of its slot's outcome.
    std::vector<QIcon> ImageList1;
    std::vector<int> ImageList2; // per tab, the index into ImageList1

    // The tag of each tab, in the order of the tabs.
    std::vector<int> VetTabTag;

    void VisualizzaVerifica();
    // The grid's grouping lines over a data cell already painted: a thick
    // line over a row that opens a group, on the left or right edge of the
    // columns the listing marks.
    void StringGrid1DrawCell(QPainter* p, const QRect& cella, int riga, int colonna) const;
    // "Salva immagine": the chart as a bitmap file; false when it cannot be
    // written.
    bool SalvaImmagine(const QString& nome);
    // Shows or hides one series, as a click on its legend marker does.
    void AttivaSerie(int serie, bool attiva);
    // A click on a data row (floor rows open and close).
    void ClickRiga(int riga);
    bool ContoAttivo() const;

public slots:
    void Timer1Timer();
    void FermaContoAllaRovescia();
    void TabSet1Click();
    // A press on a row (floors open and close) and the choice of a cell
    // (the column's hint in the help line).
    void StringGrid1MouseDown(int riga);
    void StringGrid1SelectCell(int colonna);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ImpostaTesti();
    void MostraListato();
    void Chart_SLD_XClick();
    void SpeedButton1Click();
    const checkdata::TPreferenzeVerifiche* p_ = nullptr;
    std::string base_;
    QFileDialog* SaveDialog1 = nullptr;
};

} // namespace checks
