#pragma once
// The interaction-domain window of a checked section, in slices: the
// chooser offers the N-Mx curve with every load case of the section, the
// Mx-My curve at the axial force of the case chosen in the list with its
// point, and Mx-My curves at a set of axial forces without points. Beside
// the plot the section is drawn with its bars, a note says what the points
// stand for, and the list of the section's load cases gives each case's
// forces and safety factor: the governing case marked and chosen first, a
// failing case marked as failed rows are in every result window.
#include "checks/results/URisultatiElementi_Pareti.h"
#include "checks/ui/UVisDominiCA.h"

class QComboBox;
class QLabel;
class QTreeWidget;
class TDisegnoSezioneCA;

class TFormDominioSezione : public TFormVisDominiCA {
    Q_OBJECT
public:
    explicit TFormDominioSezione(QWidget* parent = nullptr);

    // Fills the chooser and the list of cases and shows the governing
    // case's slice (the N-Mx curve when its N lies beyond the section's
    // axial resistance).
    void ImpostaFette(const checks::TFetteDominioCA& f);
    // Shows entry i of the chooser (0 the N-Mx curve, 1 the chosen case's
    // slice, then the slices without points).
    void ScegliFetta(int i);
    // Chooses case i of the list (index into the cases) and shows it on
    // the curve in view (the N-Mx curve, or the case's slice).
    void ScegliCaso(int i);
    int CasoScelto() const { return caso_; }
    // The axial force of chooser entry i (NaN for the N-Mx curve).
    double NFetta(int i) const;

    QComboBox* ComboFetta = nullptr;
    TDisegnoSezioneCA* DisegnoSezione = nullptr;
    QLabel* LabelNota = nullptr;
    QTreeWidget* ListaCasi = nullptr;

private:
    void TestoFettaCaso();
    checks::TFetteDominioCA fette_;
    std::vector<double> valoriN_;
    int caso_ = -1;
};
