#pragma once
// The floor module's drawing viewer ("Dxf"): the sheet of the floor held by
// a floor model with the check output it was checked with, drawn once per
// showing on the window's own drawing, fitted to the view, zoomed with the
// buttons or the wheel, moved by dragging, printed on one page. Cast
// floors (types 1 to 4) have their sheet; any other type opens an empty
// view that says why. The window keeps its own copy of the check output
// and never changes the model.
#include <QDialog>
#include <memory>

#include "platform/quarnet/Pdl_tipi.h"

class QLabel;
class QPushButton;

namespace kestra {
class TDXFReaderD_vd;
}
namespace vantor {
struct DxfDisegno;
}

namespace pendrel {

class Tpdl_class;
class TVistaSolaioDxf;

class TFPDL_DxFVD : public QDialog {
    Q_OBJECT
public:
    explicit TFPDL_DxFVD(QWidget* parent = nullptr);
    ~TFPDL_DxFVD() override;

    // The floor and its check output, then the window shown modally; the
    // modal result.
    int Showmodal(const Tpdl_class& Modello, const quarnet::Tpdl_Dati_Output_ProgTCont& UscitaVerifiche);
    // The same without showing: for a caller that shows it itself.
    void Imposta(const Tpdl_class& Modello, const quarnet::Tpdl_Dati_Output_ProgTCont& UscitaVerifiche);
    // Draws the sheet of the floor held (done when the window is shown).
    void FormShow();

    // The window's drawing as it shows it.
    const vantor::DxfDisegno& Foglio() const;
    // What the view says under the drawing (empty when the sheet is there).
    QString TestoStato() const;
    // The view's zoom (1: the whole sheet in the view).
    double Zoom() const;

    // The window shown at the moment, if any: one viewer at a time.
    static TFPDL_DxFVD* Attivo();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Stampa();

    std::unique_ptr<kestra::TDXFReaderD_vd> doc_;
    const Tpdl_class* PDL_Loc = nullptr;
    quarnet::Tpdl_Dati_Output_ProgTCont VER_Loc;
    TVistaSolaioDxf* vista_ = nullptr;
    QLabel* stato_ = nullptr;
};

} // namespace pendrel
