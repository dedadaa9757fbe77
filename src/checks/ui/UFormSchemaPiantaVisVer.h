#pragma once
// The floor-plan schema of the check-results viewer ("Schema pianta"): a
// small tool window over the viewer with the model's fixed lines and frames
// in plan (frames shown in the 3D view teal, the others silver) and the
// elements of one storey as cells coloured by the result the viewer shows.
// Moving the mouse names the fixed line, the frame and the element under
// it; a click on a cell opens the element's results; a double click on a
// frame shows that frame alone in 3D (on empty plan: every frame).
#include <QWidget>
#include <functional>

#include "checks/view/UVisualizzatoreVerifiche.h"
#include "platform/ui/InputGrQt.h"

class QComboBox;
class QLabel;

namespace checks {

class TDisegnoSchemaPiantaVisVer;

class TFormSchemaPiantaVisVer : public QWidget {
    Q_OBJECT
public:
    explicit TFormSchemaPiantaVisVer(QWidget* parent = nullptr);

    // The storeys offered ("Piano 0", ...) and the one shown.
    void ImpostaPiani(const std::vector<std::string>& piani, int piano);
    int Piano() const;
    // A new schema (after a reload, a change of result or of the frame).
    void ImpostaSchema(TSchemaPiantaVisVer s);
    const TSchemaPiantaVisVer& Schema() const;
    // The picture of the plan alone, w x h pixels.
    QImage Immagine(int w, int h) const;

    std::function<void(int piano)> PianoCambiato;
    std::function<void(int32_t id)> ElementoSelezionato;
    std::function<void(int telaio)> TelaioSelezionato;

    TDisegnoSchemaPiantaVisVer* Disegno = nullptr;
    QComboBox* CB_Piano = nullptr;
    QLabel* StatusBar1 = nullptr;
};

// The drawing: plan coordinates fitted to the widget, y upwards.
class TDisegnoSchemaPiantaVisVer : public QWidget {
    Q_OBJECT
public:
    explicit TDisegnoSchemaPiantaVisVer(QWidget* parent = nullptr);
    TSchemaPiantaVisVer Schema;
    // Plan point of a pixel and back, for a w x h picture.
    QPointF PuntoPianta(QPointF pixel, int w, int h) const;
    QPointF PixelDaPianta(double x, double y, int w, int h) const;
    // On the 2D drawing control fitted to the picture (the cells, whose
    // floors are see-through, with the painter).
    void Disegna(QPainter& p, int w, int h) const;

    std::function<void(double x, double y)> Movimento;
    std::function<void(double x, double y)> Click;
    std::function<void(double x, double y)> DoppioClick;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void DisegnaSu(vantor::TInputGr& g, QPainter& p) const;
};

} // namespace checks
