#pragma once
// "Classe di Rischio Sismico": the engineer reviews the data of the
// seismic risk class of the project (read from the working file
// ".SismaBonus_raw") and sees the class computed on every edit: the
// conventional method (capacity and demand PGA of the four limit states,
// loss curve, PAM and IS-V) on the first page, the simplified method of
// masonry buildings on the second. Nothing is written back: the edits
// live as long as the window.
#include <QDialog>
#include <QWidget>
#include <array>
#include <string>

#include "app/risk/UClasseRischioCalcolo.h"
#include "app/risk/UClasseRischioSismico.h"

class QCheckBox;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;

// The class scale: eight bands from A+ (top) to G, 32 pixels each, with
// the marker on the band of the current class.
class TScalaClassiRischio : public QWidget {
public:
    explicit TScalaClassiRischio(QWidget* parent = nullptr);
    // -1 hides the marker.
    void ImpostaClasse(int classe);
    int Classe() const { return classe_; }
    // Top of the marker: 1 + 32 · class.
    int TopMarcatore() const { return classe_ < 0 ? -1 : 1 + 32 * classe_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int classe_ = -1;
};

class TFormSismaBonus : public QDialog {
public:
    explicit TFormSismaBonus(QWidget* parent = nullptr);

    // Fills the window from base + ".SismaBonus_raw"; a missing or damaged
    // file raises its error and leaves the window unfilled.
    void Carica(const std::string& base);
    // Fills and shows the window modally; returns the modal result.
    int ShowModal(const std::string& base);

    void AggiornaClasseRischio();
    void AbilitaStatiLimite();
    void CaricaListeSismaBonus(movra::TTipologiaStrutturale tipo, movra::TZona zona);

    // Controls, reachable for tests.
    QTabWidget* PageControl1 = nullptr;
    // Rows SLV, SLD, SLC, SLO.
    std::array<QLineEdit*, 4> EditAg{}, EditTr_d{}, EditTr_c{}, EditPGA_d{}, EditPGA_c{};
    // The same rows by name (EditAg_SLV is EditAg[0], ...).
    QLineEdit *EditAg_SLV = nullptr, *EditAg_SLD = nullptr, *EditAg_SLC = nullptr, *EditAg_SLO = nullptr;
    QLineEdit *EditTr_SLV_d = nullptr, *EditTr_SLD_d = nullptr, *EditTr_SLC_d = nullptr, *EditTr_SLO_d = nullptr;
    QLineEdit *EditTr_SLV_c = nullptr, *EditTr_SLD_c = nullptr, *EditTr_SLC_c = nullptr, *EditTr_SLO_c = nullptr;
    QLineEdit *EditPGA_SLV_d = nullptr, *EditPGA_SLD_d = nullptr, *EditPGA_SLC_d = nullptr, *EditPGA_SLO_d = nullptr;
    QLineEdit *EditPGA_SLV_c = nullptr, *EditPGA_SLD_c = nullptr, *EditPGA_SLC_c = nullptr, *EditPGA_SLO_c = nullptr;
    QCheckBox* CB_SLC = nullptr;
    QCheckBox* CB_SLO = nullptr;
    QChartView* Chart1 = nullptr;
    QComboBox* CBTipoStru = nullptr;
    QLabel* STPeculiarita = nullptr;
    QCheckBox* CBMeccanismoPresenza = nullptr;
    QLabel* STPeculiaritaNegative = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* STMeccanismo = nullptr;
    QRadioButton* RB1 = nullptr;
    QRadioButton* RB2 = nullptr;
    QRadioButton* RB3 = nullptr;
    QLabel* ST2 = nullptr;
    QLabel* ST3 = nullptr;
    QComboBox* CBZona = nullptr;
    TScalaClassiRischio* Image1 = nullptr;
    QLabel* StaticTextClasseR = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

    const movra::TClasseSismaBonus& ClasseSismaBonus() const { return dati_; }
    // Capacity return periods of the last conventional calculation.
    int32_t Tr_SLVc = 0, Tr_SLDc = 0, Tr_SLCc = 0, Tr_SLOc = 0;

    // Handlers: every value edit, the check boxes of SLC and SLO, the
    // zone, the page and the interventions recalculate; a new structural
    // type sets its texts first, the mechanism box its own.
    void EditAg_SLVChange();
    void CB_SLCClick();
    void CB_SLOClick();
    void CBTipoStruChange();
    void CBMeccanismoPresenzaClick();
    void CBPossibiliMeccanismiChange();
    void CBZonaChange();
    void PageControl1Change();
    void RB1Click();

private:
    void DisegnaCurva(const movra::TCurvaPerdite* curva, int classe);

    movra::TClasseSismaBonus dati_;
    bool StoScrivendoIo = false;
};

// Opens the risk class of the project: the internal window, since the
// maker's companion program with the certification is not installed here;
// with the advanced option on, the user is told so first. A missing or
// damaged data file ends the opening without a window (the caller prepares
// the file beforehand).
void VisualizzaSismaBonus(const std::string& base, bool funzionalitaAvanzata, QWidget* parent);
