#pragma once
// The drawing canvas of the rebar editors, on the program's 2D drawing
// control: our drawing model (the beam line's elevation in editor mode)
// painted y upward, with the editor's bar tracks, its overlay of check
// results and the highlight of the element under the cursor painted over it
// after every repaint. Panned with the middle or right button, zoomed with
// the wheel, fitted to the drawing by a double click (the control's view,
// with 3 % of the drawing's size around it). It reports the cursor in
// drawing units and ends a point input after one click (pick) or two
// (insert, measure: a rubber band follows the cursor from the first point).
#include <functional>
#include <vector>

#include "drawings/editor/UBinariTravata.h"
#include "drawings/editor/USchemaManipolazione.h"
#include "platform/ui/InputGrQt.h"
#include "platform/vantor/Strutture.h"

namespace vantor {
struct DxfDisegno;
}

namespace drawings {

class TCanvasArmature : public vantor::TInputGrQt {
    Q_OBJECT
public:
    explicit TCanvasArmature(QWidget* parent = nullptr);

    void setDisegno(const vantor::DxfDisegno* d) { disegno_ = d; update(); }
    void setSchema(TSchemaManipolazione s) { schema_ = std::move(s); update(); }
    void setBinari(const TVettBinari* b) { binari_ = b; update(); }
    // Polylines painted thick red over everything (the hovered bar, both
    // in place and in its lane).
    void setEvidenziati(std::vector<vantor::TVetPointS> p) { evidenziati_ = std::move(p); update(); }
    // 0: no input, 1: one point, 2: two points.
    void setTipoInput(int n);
    int TipoInput() const { return tipoInput_; }

    // The view fitted to the drawing's extents (ZoomExtents), or to the
    // rectangle given, kept as the extent (the single-bar editor frames its
    // bar and tracks).
    void CalcolaScala(double x1, double y1, double x2, double y2);
    // Pixels per drawing unit and the conversions.
    double R_Scala() const { return Controllo().R_Scala(); }
    int ConvDisToVidX(double x) const;
    int ConvDisToVidY(double y) const;
    vantor::TPointS VidToDis(QPointF p) const;

    // A click at a drawing point, as the left button gives it.
    void Clicca(vantor::TPointS p);
    // The cursor at a drawing point.
    void Muovi(vantor::TPointS p);

    const TSchemaManipolazione& Schema() const { return schema_; }
    const std::vector<vantor::TVetPointS>& Evidenziati() const { return evidenziati_; }

    std::function<void(float, float)> DXF_MouseMove;
    std::function<void(const std::vector<vantor::TPointS>&)> DXF_FineInput;

private:
    QPointF Vid(double x, double y) const;
    bool Estensione(double& x1, double& y1, double& x2, double& y2) const;
    void Disegna(vantor::TInputGr& g);

    const vantor::DxfDisegno* disegno_ = nullptr;
    const TVettBinari* binari_ = nullptr;
    TSchemaManipolazione schema_;
    std::vector<vantor::TVetPointS> evidenziati_;
    int tipoInput_ = 0;
    vantor::TPointS cursore_{};
    bool estensioneFissa_ = false;
    double fx1_ = 0, fy1_ = 0, fx2_ = 0, fy2_ = 0;
};

} // namespace drawings
