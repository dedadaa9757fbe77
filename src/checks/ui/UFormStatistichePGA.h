#pragma once
// "Statistiche PGA": floor by floor, the share of the elements of an
// assessed existing building that reached a limit and the share that is
// brittle, or the least, mean and largest capacity PGA, as a bar chart and
// a table. The user picks the families, the limit state, the kind of check
// and whether the percentages refer to the floor or to the structure.
#include <QDialog>

#include "checks/global/UMeccanismiPGA.h"
#include "checks/global/UStatistichePGA.h"

class QButtonGroup;
class QChartView;
class QListWidget;
class QRadioButton;
class QTableWidget;
class QLabel;

namespace nubrel {
class TInputMovra;
}
namespace corlin {
class TDatiCalcoloPGA;
}

class TFormStatistichePGA : public QDialog {
    Q_OBJECT
public:
    // `pga` may be null (no assessment run kept): its limit states stay off.
    TFormStatistichePGA(QWidget* parent, corlin::TDatiCalcoloPGA* pga, const nubrel::TInputMovra& modello);

    // Computes again from the records of the working folder.
    void Aggiorna();
    const checks::TStatistichePGA& Statistiche() const { return stat_; }
    checks::TOpzioniStatPGA Opzioni() const;

    QListWidget* CLB_Elementi = nullptr;
    QButtonGroup* RG_Visualizza = nullptr; // 0 "%", 1 "Pga"
    QButtonGroup* RG_CalcPerc = nullptr;   // 0 "Per piano", 1 "Per struttura"
    QButtonGroup* RG_Pga = nullptr;        // the limit-state blocks
    QButtonGroup* RG_Verifica = nullptr;
    QChartView* Chart1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;
    QLabel* LabelMessaggio = nullptr;
    // The mechanisms of the assessment run: ductile and brittle members and
    // walls, the least damage-limit and operational step multipliers.
    QLabel* LabelMeccanismi = nullptr;
    const checks::TMeccanismiPGA& Meccanismi() const { return meccanismi_; }

private:
    void RiempiStatiLimite();
    void Disegna();

    const nubrel::TInputMovra& modello_;
    corlin::TDatiCalcoloPGA* pga_;
    checks::TStatistichePGA stat_;
    checks::TMeccanismiPGA meccanismi_;
    bool settaInterfaccia_ = true;
};
