#pragma once
// The 2D drawing control as a Qt widget: the control of platform/vantor
// painted with QPainter (antialiased, cosmetic pens: a width is pixels at
// every zoom), on the control's background. The wheel zooms about the
// cursor, the middle button drags the view (the right one too where no point
// input of open length runs), a double click with another button than the left fits the
// view to the owner's extent again; the left button clicks as the input
// function says, the right ends a point input of open length.
#include <QWidget>

#include "platform/vantor/Inputgr.h"

class QPainter;

namespace vantor {

// A colour between the control's (0x00BBGGRR) and Qt's; the alpha is dropped.
QColor QColore(TColor c);
TColor ColoreDaQt(const QColor& c);

// QPainter as the control's surface.
class TSuperficieQt : public ISuperficieInputGr {
public:
    explicit TSuperficieQt(QPainter& p) : p_(p) {}
    void Linea(const TPointD& a, const TPointD& b, double spessore, TColor colore, TStileLinea stile) override;
    void Poligono(const std::vector<TPointD>& punti, bool chiuso, double spessore, TColor colore, TStileLinea stile,
                  TColor riempimento, TStileRiempimento pennello) override;
    void Cerchio(const TPointD& centro, double raggio, double spessore, TColor colore, TStileLinea stile,
                 TColor riempimento, TStileRiempimento pennello) override;
    void Rettangolo(const TPointD& a, const TPointD& b, double spessore, TColor colore, TColor riempimento,
                    TStileRiempimento pennello) override;
    void Testo(const TPointD& p, const std::string& testo, double altezza, double angolo, TColor colore) override;
    double LarghezzaTesto(const std::string& testo, double altezza) const override;

private:
    QPainter& p_;
};

class TInputGrQt : public QWidget {
    Q_OBJECT
public:
    explicit TInputGrQt(QWidget* parent = nullptr, TColor sfondo = clWhite);

    TInputGr& Controllo() { return c_; }
    const TInputGr& Controllo() const { return c_; }
    // The control at the widget's size, fitted to the owner's extent when
    // it is not yet (a point converted before the first repaint).
    const TInputGr& Vista() const;
    // The painter of the repaint under way (null outside one): a window
    // paints with it, within OnPaint, what it draws in the widget's own
    // font and look (a drawing's entities, labels).
    QPainter* Pittore() const { return pittore_; }
    // Repaint now (raises OnPaint).
    void Ridisegna() { update(); }
    void setSfondo(TColor c);
    // Antialiased painting (on by default).
    void setAntialias(bool a) { antialias_ = a; update(); }

    // The view fitted to the owner's extent again.
    void ZoomExtents();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QPainter* pittore_ = nullptr;
    bool antialias_ = true;
    mutable TInputGr c_;
    bool trascina_ = false;
    double trascinaX_ = 0, trascinaY_ = 0;
};

} // namespace vantor
