// The 2D drawing control as a Qt widget; see the header.
#include "platform/ui/InputGrQt.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <cmath>

namespace vantor {

namespace {

Qt::PenStyle StileQt(TStileLinea s)
{
    switch (s) {
    case TStileLinea::Continua: return Qt::SolidLine;
    case TStileLinea::Tratteggiata: return Qt::DashLine;
    case TStileLinea::Punteggiata: return Qt::DotLine;
    case TStileLinea::Nessuna: return Qt::NoPen;
    }
    return Qt::SolidLine;
}

Qt::BrushStyle PennelloQt(TStileRiempimento s)
{
    switch (s) {
    case TStileRiempimento::Vuoto: return Qt::NoBrush;
    case TStileRiempimento::Pieno: return Qt::SolidPattern;
    case TStileRiempimento::Diagonale: return Qt::BDiagPattern;
    case TStileRiempimento::Incrociato: return Qt::DiagCrossPattern;
    case TStileRiempimento::Orizzontale: return Qt::HorPattern;
    case TStileRiempimento::Verticale: return Qt::VerPattern;
    case TStileRiempimento::DiagonaleInversa: return Qt::FDiagPattern;
    case TStileRiempimento::Croce: return Qt::CrossPattern;
    }
    return Qt::NoBrush;
}

// A width is pixels at every zoom; 0 the thinnest line.
QPen PennaQt(TColor colore, double spessore, TStileLinea stile)
{
    QPen p(QColore(colore), spessore, StileQt(stile));
    p.setCosmetic(true);
    return p;
}

QPointF Q(const TPointD& p) { return {p.X, p.Y}; }

} // namespace

QColor QColore(TColor c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

TColor ColoreDaQt(const QColor& c)
{
    return static_cast<TColor>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

void TSuperficieQt::Linea(const TPointD& a, const TPointD& b, double spessore, TColor colore, TStileLinea stile)
{
    if (stile == TStileLinea::Nessuna)
        return;
    p_.setPen(PennaQt(colore, spessore, stile));
    p_.drawLine(Q(a), Q(b));
}

void TSuperficieQt::Poligono(const std::vector<TPointD>& punti, bool chiuso, double spessore, TColor colore,
                             TStileLinea stile, TColor riempimento, TStileRiempimento pennello)
{
    QPolygonF q;
    for (const auto& v : punti)
        q << Q(v);
    p_.setPen(PennaQt(colore, spessore, stile));
    if (chiuso) {
        p_.setBrush(QBrush(QColore(riempimento), PennelloQt(pennello)));
        p_.drawPolygon(q);
    } else {
        p_.setBrush(Qt::NoBrush);
        p_.drawPolyline(q);
    }
    p_.setBrush(Qt::NoBrush);
}

void TSuperficieQt::Cerchio(const TPointD& c, double raggio, double spessore, TColor colore, TStileLinea stile,
                            TColor riempimento, TStileRiempimento pennello)
{
    p_.setPen(PennaQt(colore, spessore, stile));
    p_.setBrush(QBrush(QColore(riempimento), PennelloQt(pennello)));
    p_.drawEllipse(Q(c), raggio, raggio);
    p_.setBrush(Qt::NoBrush);
}

void TSuperficieQt::Rettangolo(const TPointD& a, const TPointD& b, double spessore, TColor colore, TColor riempimento,
                               TStileRiempimento pennello)
{
    p_.setPen(PennaQt(colore, spessore, TStileLinea::Continua));
    p_.setBrush(QBrush(QColore(riempimento), PennelloQt(pennello)));
    p_.drawRect(QRectF(Q(a), Q(b)).normalized());
    p_.setBrush(Qt::NoBrush);
}

void TSuperficieQt::Testo(const TPointD& p, const std::string& testo, double altezza, double angolo, TColor colore)
{
    if (!(altezza > 0)) {
        // The painter's own font, from the baseline.
        p_.setPen(QColore(colore));
        if (angolo == 0) {
            p_.drawText(Q(p), QString::fromStdString(testo));
            return;
        }
        p_.save();
        p_.translate(Q(p));
        p_.rotate(-angolo);
        p_.drawText(QPointF(0, 0), QString::fromStdString(testo));
        p_.restore();
        return;
    }
    QFont f = p_.font();
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(altezza))));
    p_.save();
    p_.setFont(f);
    p_.setPen(QColore(colore));
    p_.translate(Q(p));
    p_.rotate(-angolo);
    p_.drawText(QPointF(0, QFontMetricsF(f).ascent()), QString::fromStdString(testo));
    p_.restore();
}

double TSuperficieQt::LarghezzaTesto(const std::string& testo, double altezza) const
{
    if (!(altezza > 0))
        return QFontMetricsF(p_.font()).horizontalAdvance(QString::fromStdString(testo));
    QFont f = p_.font();
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(altezza))));
    return QFontMetricsF(f).horizontalAdvance(QString::fromStdString(testo));
}

TInputGrQt::TInputGrQt(QWidget* parent, TColor sfondo) : QWidget(parent)
{
    setMouseTracking(true);
    setAutoFillBackground(true);
    setSfondo(sfondo);
}

void TInputGrQt::setSfondo(TColor c)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, QColore(c));
    setPalette(p);
    update();
}

const TInputGr& TInputGrQt::Vista() const
{
    c_.Dimensioni(width(), height());
    if (!c_.Adattata())
        c_.AdattaEstensione();
    return c_;
}

void TInputGrQt::ZoomExtents()
{
    c_.Dimensioni(width(), height());
    c_.AdattaEstensione();
    update();
}

void TInputGrQt::paintEvent(QPaintEvent*)
{
    c_.Dimensioni(width(), height());
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing, antialias_);
    TSuperficieQt s(g);
    pittore_ = &g;
    struct Fine {
        QPainter*& p;
        ~Fine() { p = nullptr; }
    } fine{pittore_};
    c_.Ridisegna(s);
}

void TInputGrQt::mousePressEvent(QMouseEvent* e)
{
    const QPointF p = e->position();
    const bool chiudeInput = e->button() == Qt::RightButton && c_.FunzInput() == TFunzioneInput::InputPunti &&
                             c_.PuntiInput() == 0;
    if (e->button() == Qt::LeftButton || chiudeInput) {
        c_.Premi(p.x(), p.y(), e->button() == Qt::LeftButton ? TPulsanteInputGr::Sinistro : TPulsanteInputGr::Destro);
        update();
        return;
    }
    trascina_ = true;
    trascinaX_ = p.x();
    trascinaY_ = p.y();
}

void TInputGrQt::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF p = e->position();
    if (trascina_) {
        c_.Sposta(p.x() - trascinaX_, p.y() - trascinaY_);
        trascinaX_ = p.x();
        trascinaY_ = p.y();
        update();
        return;
    }
    c_.Muovi(p.x(), p.y());
    update();
}

void TInputGrQt::mouseReleaseEvent(QMouseEvent*) { trascina_ = false; }

void TInputGrQt::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        ZoomExtents();
}

void TInputGrQt::wheelEvent(QWheelEvent* e)
{
    c_.Zoom(std::pow(1.0015, e->angleDelta().y()), e->position().x(), e->position().y());
    update();
}

void TInputGrQt::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    ZoomExtents();
}

} // namespace vantor
