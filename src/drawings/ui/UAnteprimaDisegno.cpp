/*
 * Turns a DXF drawing model into the items of a QGraphicsScene and keeps them framed in the view.
 * Mostra empties the scene, adds items for the entities and ends in ZoomEstensione, which a resize
 * and a double click also call. The scene keeps drawing units with y negated, since scene y grows
 * downward, so zooming changes the view's transform and leaves the items alone.
 */
#include "drawings/ui/UAnteprimaDisegno.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsPathItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QMouseEvent>
#include <QPainterPath>
#include <QWheelEvent>
#include <cmath>
#include <numbers>

#include "platform/vantor/DxfModello.h"

namespace drawings {

// The first AutoCAD colour numbers; the others drawn grey. White (7) is
// drawn black on the view's white paper.
QColor ColoreAci(int aci)
{
    switch (aci) {
    case 1: return Qt::red;
    case 2: return QColor(200, 160, 0);
    case 3: return QColor(0, 150, 0);
    case 4: return QColor(0, 150, 170);
    case 5: return Qt::blue;
    case 6: return Qt::magenta;
    case 8: return Qt::darkGray;
    case 9: return Qt::gray;
    case 7:
    case 0:
    case 256: return Qt::black;
    default: return QColor(90, 90, 90);
    }
}

namespace {

// Point (3, 5) lands at (3, -5); code that works out a rectangle or a rotation by hand must apply
// the same mirror.
QPointF P(const vantor::TPointD& p) { return {p.X, -p.Y}; }

} // namespace

TAnteprimaDisegno::TAnteprimaDisegno(QWidget* parent) : QGraphicsView(parent)
{
    setScene(new QGraphicsScene(this));
    setDragMode(QGraphicsView::ScrollHandDrag);
    setRenderHint(QPainter::Antialiasing);
    setBackgroundBrush(Qt::white);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
}

void TAnteprimaDisegno::Mostra(const vantor::DxfDisegno& d)
{
    QGraphicsScene* s = scene();
    s->clear();
    auto coloreLayer = [&](const vantor::DxfEntita& e) {
        // An entity's own colour counts from 1 to 255; otherwise its layer's is looked up by name,
        // and an unknown layer gives 7, black. Colour 0 on a layer of colour 1 comes out red.
        if (e.colore != vantor::kColoreDaLayer && e.colore > 0 && e.colore < 256)
            return ColoreAci(e.colore);
        for (const auto& l : d.layer)
            if (l.nome == e.layer)
                return ColoreAci(l.colore);
        return ColoreAci(7);
    };
    for (const auto& e : d.entita) {
        QPen penna(coloreLayer(e), 0);
        penna.setCosmetic(true);
        switch (e.tipo) {
        case vantor::DxfTipo::Linea:
            if (e.punti.size() >= 2)
                s->addLine(QLineF(P(e.punti[0]), P(e.punti[1])), penna);
            break;
        case vantor::DxfTipo::Polilinea:
        case vantor::DxfTipo::Tratteggio: {
            if (e.punti.empty())
                break;
            QPainterPath path(P(e.punti[0]));
            for (std::size_t i = 1; i < e.punti.size(); ++i)
                path.lineTo(P(e.punti[i]));
            if (e.chiusa || e.tipo == vantor::DxfTipo::Tratteggio)
                path.closeSubpath();
            // A hatch's islands (a column inside a wall) stay empty: the
            // path fills by odd parity.
            for (const auto& anello : e.isole) {
                if (anello.empty())
                    continue;
                path.moveTo(P(anello[0]));
                for (std::size_t i = 1; i < anello.size(); ++i)
                    path.lineTo(P(anello[i]));
                path.closeSubpath();
            }
            auto* it = s->addPath(path, penna);
            if (e.tipo == vantor::DxfTipo::Tratteggio)
                it->setBrush(QBrush(coloreLayer(e), e.motivo == "SOLID" ? Qt::SolidPattern : Qt::BDiagPattern));
            break;
        }
        case vantor::DxfTipo::Cerchio:
            // The rectangle's corner is the top left in scene terms: centre (10, 20) and radius 5
            // give (5, -25), 10 wide and high.
            if (!e.punti.empty())
                s->addEllipse(e.punti[0].X - e.raggio, -e.punti[0].Y - e.raggio, 2 * e.raggio, 2 * e.raggio, penna);
            break;
        case vantor::DxfTipo::Arco: {
            if (e.punti.empty())
                break;
            const QRectF r(e.punti[0].X - e.raggio, -e.punti[0].Y - e.raggio, 2 * e.raggio, 2 * e.raggio);
            QPainterPath path;
            // An arc across 0 degrees gives a negative difference: from 350 to 10 it is -340, and
            // adding 360 leaves the 20 to sweep. Qt counts these angles counter-clockwise on
            // screen, so they are not negated.
            double span = e.angolo2 - e.angolo1;
            if (span < 0)
                span += 360;
            path.arcMoveTo(r, e.angolo1);
            path.arcTo(r, e.angolo1, span);
            s->addPath(path, penna);
            break;
        }
        case vantor::DxfTipo::Quota:
            // The dimension line and its two extension lines.
            if (e.punti.size() >= 4) {
                s->addLine(QLineF(P(e.punti[2]), P(e.punti[0])), penna);
                s->addLine(QLineF(P(e.punti[3]), P(e.punti[0])), penna);
            }
            [[fallthrough]];
        case vantor::DxfTipo::Testo: {
            const std::string& t = e.testo;
            if (t.empty() || e.punti.empty())
                break;
            auto* it = s->addSimpleText(QString::fromStdString(t));
            it->setBrush(coloreLayer(e));
            const double h = e.altezza > 0 ? e.altezza : 2.5;
            const QRectF b = it->boundingRect();
            // The letters are taken as 0.7 of the box height: a box 20 high and a text height of
            // 2.5 give 2.5 / 14, about 0.18. The floor of 1 keeps the divisor from nearing zero.
            const double k = h / std::max(1.0, b.height() * 0.7);
            const vantor::TPointD& p = e.tipo == vantor::DxfTipo::Quota && e.punti.size() > 1 ? e.punti[1] : e.punti[0];
            // The last call acts first on the text: it is shifted for its alignment in unscaled
            // box units, then scaled, turned about the insertion point and moved there.
            QTransform tr;
            tr.translate(p.X, -p.Y);
            tr.rotate(-e.rotazione);
            tr.scale(k, k);
            const double dx = e.allineaH == 1 || e.allineaH == 4 ? -b.width() / 2 : e.allineaH == 2 ? -b.width() : 0;
            const double dy = e.allineaV == 2 ? -b.height() / 2 : e.allineaV == 3 ? 0 : -b.height();
            tr.translate(dx, dy);
            it->setTransform(tr);
            break;
        }
        case vantor::DxfTipo::Punto:
            if (!e.punti.empty())
                s->addEllipse(e.punti[0].X - 0.5, -e.punti[0].Y - 0.5, 1, 1, penna);
            break;
        default: break;
        }
    }
    ZoomEstensione();
}

void TAnteprimaDisegno::ZoomEstensione()
{
    QRectF r = scene()->itemsBoundingRect();
    // Three times the extents each way, so that 100 by 50 becomes 300 by 150, leaving room to drag
    // past the drawing's edge.
    scene()->setSceneRect(r.adjusted(-r.width(), -r.height(), r.width(), r.height()));
    if (r.isEmpty())
        return;
    fitInView(r.adjusted(-r.width() * 0.03, -r.height() * 0.03, r.width() * 0.03, r.height() * 0.03),
              Qt::KeepAspectRatio);
}

int TAnteprimaDisegno::NumeroElementi() const { return static_cast<int>(scene()->items().size()); }

void TAnteprimaDisegno::wheelEvent(QWheelEvent* e)
{
    // A usual notch of 120 gives about 1.2, and the same notch back gives the inverse, so the
    // scale returns to where it was.
    const double f = std::pow(1.0015, e->angleDelta().y());
    scale(f, f);
}

void TAnteprimaDisegno::mouseDoubleClickEvent(QMouseEvent*) { ZoomEstensione(); }

void TAnteprimaDisegno::resizeEvent(QResizeEvent* e)
{
    QGraphicsView::resizeEvent(e);
    ZoomEstensione();
}

} // namespace drawings
