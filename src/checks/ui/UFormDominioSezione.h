#pragma once
// The interaction-domain window of a checked section, in slices: the
// chooser offers the N-Mx curve and the Mx-My curves at a set of axial
// forces, the one at the governing combination's N first; that slice (and
// the N-Mx curve) carries the combination's point, the others none. Beside
// the plot the section is drawn with its bars, and a note says what the
// point stands for.
#include "checks/URisultatiElementi_Pareti.h"
#include "checks/ui/UFormDominio.h"

class QComboBox;
class QLabel;
class TDisegnoSezioneCA;

class TFormDominioSezione : public TFormDominio {
    Q_OBJECT
public:
    explicit TFormDominioSezione(QWidget* parent = nullptr);

    // Fills the chooser and shows the first slice (the combination's; the
    // N-Mx curve when its N lies beyond the section's axial resistance).
    void ImpostaFette(const checks::TFetteDominioCA& f);
    // Shows entry i of the chooser (0 the N-Mx curve, then the slices).
    void ScegliFetta(int i);
    // The axial force of chooser entry i (NaN for the N-Mx curve).
    double NFetta(int i) const;

    QComboBox* ComboFetta = nullptr;
    TDisegnoSezioneCA* DisegnoSezione = nullptr;
    QLabel* LabelNota = nullptr;

private:
    checks::TFetteDominioCA fette_;
    std::vector<double> valoriN_;
};
