#pragma once
// The balcony bar window ("Ferri Balcone"): shows the cantilever, its slab
// and support and the two bar sets of a balcony drawing, lets the user edit
// them and previews the bars that the drawing will place. The bars
// themselves are built by the engine (TInputFerriBalconi).
#include <QDialog>

#include "checkdata/drawing/UDatiBalcone.h"
#include "checkdata/drawing/UDisegnoBalconi.h"

class QCheckBox;
class QFormLayout;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

namespace checkdata {

class TAnteprimaFerriBalcone;

class TFormInputFerriBalconi : public QDialog {
    Q_OBJECT
public:
    explicit TFormInputFerriBalconi(QWidget* parent = nullptr);

    // The values shown; Dati() gives them back as edited.
    void Imposta(const TInputFerriBalconi& f);
    TInputFerriBalconi Dati() const;

    // A lattice floor behind: the lower set is "Diritti", its lengths hidden.
    void ImpostaTralicciato(bool tralicciato);

    void AssegnaValoriDefault();
    void Azzera();
    // The bars of the values shown (see TInputFerriBalconi).
    void GenerazioneFerri(bool tralicciato, bool soloFerri, bool specchia, double angGradBal, double posY,
                          double posX);
    void GenerazioneFerriSecondoDiametro();
    const TInputFerriBalconi& Ferri() const { return ferri_; }

    // Accepts only values the bars can be built from; else the message stays
    // shown in the window.
    void accept() override;
    QString Messaggio() const;

private:
    QDoubleSpinBox* Reale(double max, int decimali, const QString& suffisso);
    QSpinBox* Intero(int max);
    void Aggiorna();

    TInputFerriBalconi ferri_;
    QDoubleSpinBox *lc_, *angolo_, *hRad_, *hPunta_, *bs_, *hs_, *cop_, *luce_, *luce2_, *lungSol_, *alzo_;
    QSpinBox *nSup_, *fiSup_, *nSup2_, *fiSup2_, *nInf_, *fiInf_, *nInf2_, *fiInf2_;
    QCheckBox* aggancio_;
    QLabel* messaggio_;
    QLabel* lunghezze_;
    QLabel* inferiori_ = nullptr;
    QFormLayout* luci_ = nullptr;
    TAnteprimaFerriBalcone* anteprima_;
    bool carica_ = false;
};

// The window as the balcony drawing asks for it: modal, true on OK.
class TFinestraFerriBalconiQt : public IFinestraFerriBalconi {
public:
    explicit TFinestraFerriBalconiQt(QWidget* parent = nullptr) : parent_(parent) {}
    bool Mostra(TInputFerriBalconi& ferri) override;
    // The balcony shown has a lattice floor (slab kind 4).
    bool Tralicciato = false;

private:
    QWidget* parent_;
};

} // namespace checkdata
