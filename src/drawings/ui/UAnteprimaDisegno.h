#pragma once
// The preview of the drawing window: our drawing model shown in a Qt view,
// y upward, panned by dragging, zoomed with the wheel and to the drawing's
// extents on every new drawing (and by a double click).
#include <QColor>
#include <QGraphicsView>

namespace vantor {
struct DxfDisegno;
}

namespace drawings {

// The screen colour of an AutoCAD colour number, on white paper (the
// preview and the rebar editor's canvas draw alike).
QColor ColoreAci(int aci);

class TAnteprimaDisegno : public QGraphicsView {
    Q_OBJECT
public:
    explicit TAnteprimaDisegno(QWidget* parent = nullptr);
    // Rebuilds the view from the drawing and zooms to its extents.
    void Mostra(const vantor::DxfDisegno& d);
    void ZoomEstensione();
    // Items of the scene (entities drawn).
    int NumeroElementi() const;

protected:
    void wheelEvent(QWheelEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

} // namespace drawings
