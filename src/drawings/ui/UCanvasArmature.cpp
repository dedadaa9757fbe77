#include "drawings/ui/UCanvasArmature.h"
#include "drawings/ui/UAnteprimaDisegno.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/vantor/DxfModello.h"

namespace drawings {

namespace {

QColor QColoreSchema(const TColoreSchema& c) { return QColor(c.r, c.g, c.b); }

} // namespace

TCanvasArmature::TCanvasArmature(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setMinimumSize(400, 300);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setCursor(Qt::CrossCursor);
}

void TCanvasArmature::setTipoInput(int n)
{
    tipoInput_ = n;
    punti_.clear();
    update();
}

bool TCanvasArmature::Estensione(double& x1, double& y1, double& x2, double& y2) const
{
    if (estensioneFissa_) {
        x1 = fx1_, y1 = fy1_, x2 = fx2_, y2 = fy2_;
        return x2 > x1 && y2 > y1;
    }
    x1 = y1 = 1e30;
    x2 = y2 = -1e30;
    if (!disegno_)
        return false;
    for (const auto& e : disegno_->entita)
        for (const auto& p : e.punti) {
            x1 = std::min(x1, p.X - e.raggio);
            x2 = std::max(x2, p.X + e.raggio);
            y1 = std::min(y1, p.Y - e.raggio);
            y2 = std::max(y2, p.Y + e.raggio);
        }
    return x2 > x1 && y2 > y1;
}

void TCanvasArmature::ZoomExtents()
{
    double x1, y1, x2, y2;
    if (!Estensione(x1, y1, x2, y2) || width() < 10 || height() < 10)
        return;
    const double m = 0.03;
    const double w = (x2 - x1) * (1 + 2 * m), h = (y2 - y1) * (1 + 2 * m);
    scala_ = std::min(width() / w, height() / h);
    x0_ = (x1 + x2) / 2 - width() / scala_ / 2;
    y0_ = (y1 + y2) / 2 - height() / scala_ / 2;
    adattato_ = true;
    update();
}

void TCanvasArmature::CalcolaScala(double x1, double y1, double x2, double y2)
{
    estensioneFissa_ = true;
    fx1_ = x1, fy1_ = y1, fx2_ = x2, fy2_ = y2;
    adattato_ = false;
    ZoomExtents();
}

QPointF TCanvasArmature::Vid(double x, double y) const { return {(x - x0_) * scala_, height() - (y - y0_) * scala_}; }
int TCanvasArmature::ConvDisToVidX(double x) const { return static_cast<int>(std::lround(Vid(x, 0).x())); }
int TCanvasArmature::ConvDisToVidY(double y) const { return static_cast<int>(std::lround(Vid(0, y).y())); }
vantor::TPointS TCanvasArmature::VidToDis(QPointF p) const
{
    return {static_cast<float>(x0_ + p.x() / scala_), static_cast<float>(y0_ + (height() - p.y()) / scala_)};
}

void TCanvasArmature::Clicca(vantor::TPointS p)
{
    if (tipoInput_ <= 0)
        return;
    punti_.push_back(p);
    if (static_cast<int>(punti_.size()) >= tipoInput_) {
        const auto punti = punti_;
        punti_.clear();
        update();
        if (DXF_FineInput)
            DXF_FineInput(punti);
    }
    update();
}

void TCanvasArmature::Muovi(vantor::TPointS p)
{
    cursore_ = p;
    if (DXF_MouseMove)
        DXF_MouseMove(p.X, p.Y);
    update();
}

void TCanvasArmature::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        Clicca(VidToDis(e->position()));
    } else {
        trascina_ = true;
        trascinaDa_ = e->position();
    }
}

void TCanvasArmature::mouseMoveEvent(QMouseEvent* e)
{
    if (trascina_) {
        const QPointF d = e->position() - trascinaDa_;
        x0_ -= d.x() / scala_;
        y0_ += d.y() / scala_;
        trascinaDa_ = e->position();
        update();
        return;
    }
    Muovi(VidToDis(e->position()));
}

void TCanvasArmature::mouseReleaseEvent(QMouseEvent*) { trascina_ = false; }
void TCanvasArmature::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        ZoomExtents();
}

void TCanvasArmature::wheelEvent(QWheelEvent* e)
{
    const double f = std::pow(1.0015, e->angleDelta().y());
    const vantor::TPointS p = VidToDis(e->position());
    scala_ *= f;
    x0_ = p.X - e->position().x() / scala_;
    y0_ = p.Y - (height() - e->position().y()) / scala_;
    update();
}

void TCanvasArmature::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ZoomExtents();
}

void TCanvasArmature::paintEvent(QPaintEvent*)
{
    if (!adattato_)
        ZoomExtents();
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    auto penna = [](QColor c, double w = 0, Qt::PenStyle s = Qt::SolidLine) {
        QPen p(c, w, s);
        p.setCosmetic(true);
        return p;
    };
    if (disegno_) {
        auto colore = [&](const vantor::DxfEntita& e) {
            if (e.colore != vantor::kColoreDaLayer && e.colore > 0 && e.colore < 256)
                return ColoreAci(e.colore);
            for (const auto& l : disegno_->layer)
                if (l.nome == e.layer)
                    return ColoreAci(l.colore);
            return ColoreAci(7);
        };
        for (const auto& e : disegno_->entita) {
            g.setPen(penna(colore(e)));
            g.setBrush(Qt::NoBrush);
            switch (e.tipo) {
            case vantor::DxfTipo::Linea:
                if (e.punti.size() >= 2)
                    g.drawLine(Vid(e.punti[0].X, e.punti[0].Y), Vid(e.punti[1].X, e.punti[1].Y));
                break;
            case vantor::DxfTipo::Polilinea:
            case vantor::DxfTipo::Tratteggio: {
                if (e.punti.empty())
                    break;
                QPainterPath path(Vid(e.punti[0].X, e.punti[0].Y));
                for (std::size_t i = 1; i < e.punti.size(); ++i)
                    path.lineTo(Vid(e.punti[i].X, e.punti[i].Y));
                if (e.chiusa || e.tipo == vantor::DxfTipo::Tratteggio)
                    path.closeSubpath();
                if (e.tipo == vantor::DxfTipo::Tratteggio)
                    g.setBrush(QBrush(colore(e), e.motivo == "SOLID" ? Qt::SolidPattern : Qt::BDiagPattern));
                g.drawPath(path);
                break;
            }
            case vantor::DxfTipo::Cerchio:
                if (!e.punti.empty())
                    g.drawEllipse(Vid(e.punti[0].X, e.punti[0].Y), e.raggio * scala_, e.raggio * scala_);
                break;
            case vantor::DxfTipo::Testo:
            case vantor::DxfTipo::Quota: {
                if (e.tipo == vantor::DxfTipo::Quota && e.punti.size() >= 4) {
                    g.drawLine(Vid(e.punti[2].X, e.punti[2].Y), Vid(e.punti[0].X, e.punti[0].Y));
                    g.drawLine(Vid(e.punti[3].X, e.punti[3].Y), Vid(e.punti[0].X, e.punti[0].Y));
                }
                if (e.testo.empty() || e.punti.empty())
                    break;
                const auto& p = e.tipo == vantor::DxfTipo::Quota && e.punti.size() > 1 ? e.punti[1] : e.punti[0];
                const double h = (e.altezza > 0 ? e.altezza : 2.5) * scala_;
                if (h < 4)
                    break; // too small to read at this zoom
                QFont f = g.font();
                f.setPixelSize(std::max(1, static_cast<int>(h)));
                g.setFont(f);
                g.save();
                g.translate(Vid(p.X, p.Y));
                g.rotate(-e.rotazione);
                const QString t = QString::fromStdString(e.testo);
                const double w = QFontMetricsF(f).horizontalAdvance(t);
                const double dx = e.allineaH == 1 || e.allineaH == 4 ? -w / 2 : e.allineaH == 2 ? -w : 0;
                const double dy = e.allineaV == 2 ? h / 2 : e.allineaV == 3 ? h : 0;
                g.drawText(QPointF(dx, dy), t);
                g.restore();
                break;
            }
            default: break;
            }
        }
    }
    // The bar tracks, thin and dashed.
    if (binari_)
        for (const auto& b : *binari_) {
            g.setPen(penna(b.tipo == TBin_superiore ? QColor(0, 160, 200) : QColor(200, 120, 0), 1, Qt::DashLine));
            for (std::size_t u = 0; u + 1 < b.coo.size(); ++u)
                g.drawLine(Vid(b.coo[u].X, b.coo[u].Y), Vid(b.coo[u + 1].X, b.coo[u + 1].Y));
        }
    // The overlay.
    for (const auto& p : schema_) {
        switch (p.tipo) {
        case TPrimitivaSchema::Tipo::Linea:
            g.setPen(penna(QColoreSchema(p.Colore), p.Spessore, p.Stile == 2 ? Qt::DashLine : Qt::SolidLine));
            if (p.Punti.size() >= 2)
                g.drawLine(Vid(p.Punti[0].X, p.Punti[0].Y), Vid(p.Punti[1].X, p.Punti[1].Y));
            break;
        case TPrimitivaSchema::Tipo::Poligono: {
            if (p.Punti.empty())
                break;
            QPolygonF pg;
            for (const auto& q : p.Punti)
                pg << Vid(q.X, q.Y);
            g.setPen(penna(QColoreSchema(p.Colore)));
            g.setBrush(QColoreSchema(p.Riempimento));
            g.drawPolygon(pg);
            g.setBrush(Qt::NoBrush);
            break;
        }
        case TPrimitivaSchema::Tipo::Cerchio:
            g.setPen(penna(QColoreSchema(p.Colore)));
            g.setBrush(QColoreSchema(p.Riempimento));
            g.drawEllipse(Vid(p.Punti[0].X, p.Punti[0].Y), p.Raggio * scala_, p.Raggio * scala_);
            g.setBrush(Qt::NoBrush);
            break;
        case TPrimitivaSchema::Tipo::Testo:
            g.setPen(penna(Qt::black));
            g.drawText(Vid(p.Punti[0].X, p.Punti[0].Y), QString::fromStdString(p.Testo));
            break;
        }
    }
    g.setPen(penna(Qt::red, 3));
    for (const auto& pl : evidenziati_)
        for (std::size_t u = 0; u + 1 < pl.size(); ++u)
            g.drawLine(Vid(pl[u].X, pl[u].Y), Vid(pl[u + 1].X, pl[u + 1].Y));
    // The rubber band of a two-point input.
    if (tipoInput_ == 2 && punti_.size() == 1) {
        g.setPen(penna(Qt::darkGreen, 1, Qt::DashLine));
        g.drawLine(Vid(punti_[0].X, punti_[0].Y), Vid(cursore_.X, cursore_.Y));
    }
}

} // namespace drawings
