#pragma once
// "Schema pianta": the building in plan beside the 3D editor, on the 2D
// drawing control. Fixed lines as numbered squares, frames as lines joining
// them; the mouse reports the fixed line and frame under it, a click tells
// the owner which were hit, and the owner decides the colours.
#include <QColor>
#include <functional>

#include "platform/ui/InputGrQt.h"

class QLabel;

namespace nubrel {
class TInputMovra;
}

namespace modeleditor {

using TSchemaPianta_MouseMove = std::function<void(QObject* sender, float x, float y, int numFilo, int numTelaio)>;
using TSchemaPianta_ElemSelez = std::function<void(QObject* sender, int numFilo, int numTelaio)>;
using TSchemaPianta_DisegnaTelaio = std::function<void(QObject* sender, int numTelaio, QColor& colore)>;
using TSchemaPianta_DisegnaFilo = std::function<void(QObject* sender, int numFilo, QColor& colore, float& dim)>;

class TFrameSchemaPianta : public vantor::TInputGrQt {
    Q_OBJECT
public:
    explicit TFrameSchemaPianta(QWidget* parent = nullptr);
    nubrel::TInputMovra* inpF = nullptr;
    TSchemaPianta_MouseMove fonMouseMove;
    TSchemaPianta_ElemSelez fonElemSelez;
    TSchemaPianta_DisegnaTelaio fonDisegnaTelaio;
    TSchemaPianta_DisegnaFilo fonDisegnaFilo;
    QLabel* StatusBar1 = nullptr;
    // Fits the drawing to the fixed lines.
    void CalcolaScala();
    // Plan point of a widget pixel and back.
    QPointF Pianta(QPointF pixel) const;
    QPointF Pixel(double x, double y) const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Disegna(vantor::TInputGr& g);
};

class TFormSchemaPiantaMod3D : public QWidget {
    Q_OBJECT
public:
    explicit TFormSchemaPiantaMod3D(QWidget* owner);
    TFrameSchemaPianta* FrameSchemaPianta1 = nullptr;

protected:
    void showEvent(QShowEvent*) override;
};

} // namespace modeleditor
