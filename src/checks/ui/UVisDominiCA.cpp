#include "checks/ui/UVisDominiCA.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/vantor/Dialoghi.h"

namespace {

// Step of the grid: 1, 2 or 5 times a power of ten, about `n` steps over the span.
double PassoGrigliaDominio(double span, int n)
{
    if (!(span > 0))
        return 1;
    const double grezzo = span / n;
    const double p = std::pow(10.0, std::floor(std::log10(grezzo)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (grezzo <= m * p)
            return m * p;
    return 10 * p;
}

// Values in the plot and in the read-outs as the result windows write them
// ("%1.1f": a point for the decimals, no thousands separator, so that the
// comma of "P=(x,y)" stays unambiguous).
QString ValoreDominio(double v, const char* formato = "%1.1f")
{
    char b[64];
    std::snprintf(b, sizeof b, formato, v);
    QString t = QString::fromLatin1(b).trimmed();
    if (t.startsWith('-') && t.mid(1).toDouble() == 0)
        t = t.mid(1);
    return t;
}

// Grid values: as many decimals as the step needs, none for whole steps.
QString ValoreGriglia(double v, double passo)
{
    const int dec = passo >= 1 ? 0 : std::min(6, static_cast<int>(std::ceil(-std::log10(passo) - 1e-9)));
    if (std::fabs(v) < passo * 1e-6)
        v = 0;
    return QString::number(v, 'f', dec);
}

// Whether the cursor's foot on line AB lies on the segment and the cursor
// is within `tol` of it (screen units).
bool PuntoSuSegmento(QPointF c, QPointF a, QPointF b, double tol)
{
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double l2 = dx * dx + dy * dy;
    if (l2 <= 0)
        return std::hypot(c.x() - a.x(), c.y() - a.y()) <= tol;
    const double t = ((c.x() - a.x()) * dx + (c.y() - a.y()) * dy) / l2;
    if (t < -1e-9 || t > 1 + 1e-9)
        return false;
    return std::hypot(c.x() - (a.x() + t * dx), c.y() - (a.y() + t * dy)) <= tol;
}

// Whether the cursor is within `tol` of point P (screen units).
bool PuntoVicino(QPointF c, QPointF p, double tol) { return std::hypot(c.x() - p.x(), c.y() - p.y()) <= tol; }

// Text anchored by its side and height: `h` L left edge, C centre, R right
// edge on the point; `v` U top, C middle, D bottom.
void DisegnaTesto(QPainter& g, QPointF p, const QString& t, char h, char v, double angolo = 0)
{
    const QFontMetricsF fm(g.font());
    const double w = fm.horizontalAdvance(t);
    const double x = h == 'L' ? 0 : h == 'C' ? -w / 2 : -w;
    const double y = v == 'U' ? fm.ascent() : v == 'C' ? (fm.ascent() - fm.descent()) / 2 : -fm.descent();
    g.save();
    g.translate(p);
    g.rotate(-angolo);
    g.drawText(QPointF(x, y), t);
    g.restore();
}

// A curve closed back to its first point, as a polyline: its last side
// then starts a piece of the last point's field like every other side.
std::vector<checks::TPuntoDominioCA> CurvaChiusa(const std::vector<checks::TPuntoDominioCA>& c)
{
    std::vector<checks::TPuntoDominioCA> p = c;
    if (p.size() >= 2)
        p.push_back(p.front());
    return p;
}

} // namespace

void AggiungiSegmenti(TFormVisDominiCA_Segmenti& DatiCor, bool Rinf, const std::vector<checks::TPuntoDominioCA>& punti)
{
    if (punti.size() < 2)
        return;
    const std::size_t n = punti.size() - 1; // high index
    std::size_t i = 0;
    while (i < n) {
        std::size_t j = i;
        do
            ++j;
        while (j != n && punti[j].Campo == punti[i].Campo);
        TFormVisDominiCA_Segmento s;
        s.Rinf = Rinf;
        s.Campo = punti[i].Campo;
        for (std::size_t k = i; k <= j; ++k)
            s.Coord.emplace_back(punti[k].X, punti[k].Y);
        DatiCor.push_back(std::move(s));
        i = j;
    }
}

TGraficoDominio::TGraficoDominio(QWidget* parent) : QWidget(parent)
{
    // The plot's area within the widget: room at the left and below for the
    // grid's values (AreaGrafico).
    vista_.Margini(70, 20, 20, 30, 0);
    setMouseTracking(true);
    setMinimumSize(320, 240);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

QColor TGraficoDominio::ColoreCampo(int campo)
{
    // The strain fields in the colours engineers know from the section
    // programs; no known field (0) and field 6 in silver.
    switch (campo) {
    case 1: return QColor(255, 0, 0);
    case 2: return QColor(255, 255, 0);
    case 3: return QColor(0, 255, 255);
    case 4: return QColor(0, 0, 255);
    case 5: return QColor(255, 0, 255);
    case 7: return QColor(128, 128, 128);
    default: return QColor(192, 192, 192);
    }
}
QColor TGraficoDominio::ColoreSenzaRinforzi() { return QColor(45, 55, 23); }
QColor TGraficoDominio::ColoreRinforzato() { return QColor(251, 125, 0); }
QColor TGraficoDominio::ColoreDentro() { return QColor(0, 255, 0); }
QColor TGraficoDominio::ColoreFuori() { return QColor(255, 0, 0); }
QColor TGraficoDominio::ColorePunto() { return QColor(176, 0, 0); }
QColor TGraficoDominio::ColoreFondoPunto() { return QColor(255, 130, 130); }

QString TGraficoDominio::DidascaliaAsse(const std::string& asse, const std::string& unita)
{
    return QString::fromStdString(asse + "[" + unita + "]");
}

QRectF TGraficoDominio::RettangoloDidascaliaAsse(QPointF o, QPointF dir, double lung, double H, QSizeF testo, QRectF a)
{
    const QPointF punta = o + dir * lung;
    const double w = testo.width(), h = testo.height();
    // A few pixels between the caption and the arrow, so that the two never
    // touch.
    const double stacco = 3;
    const bool orizzontale = std::fabs(dir.x()) > std::fabs(dir.y());
    QRectF r = orizzontale ? QRectF(punta.x() + H / 2, punta.y() - h / 2, w, h)
                           : QRectF(punta.x() - w / 2, punta.y() - H / 2 - h, w, h);
    if (a.adjusted(0, 0, -2, 0).contains(r))
        return r;
    // No room beyond the tip: above the shaft, ending before the head
    // (horizontal axis), or left of the head, level with the tip (vertical).
    if (orizzontale)
        return QRectF(punta.x() - H - stacco - w, o.y() - H / 2 - stacco - h, w, h);
    return QRectF(o.x() - H / 2 - stacco - w, punta.y(), w, h);
}

double TGraficoDominio::CalcolaFattScala(const checks::TDominioCA& d)
{
    if (!d.DominioNM)
        return 1;
    double x0 = std::numeric_limits<double>::max(), x1 = -x0, y0 = x0, y1 = -x0;
    for (const auto* curva : {&d.Punti, &d.PuntiRinforzati}) {
        // A curve of fewer than two points draws nothing.
        if (curva->size() < 2)
            continue;
        for (const auto& p : *curva)
            x0 = std::min(x0, p.X), x1 = std::max(x1, p.X), y0 = std::min(y0, p.Y), y1 = std::max(y1, p.Y);
    }
    // No width or no height: nothing to proportion, the values as they are.
    if (!(x1 > x0) || !(y1 > y0))
        return 1;
    const double f = std::fabs(y1 - y0) / std::fabs(x1 - x0) / 1.25;
    return std::isfinite(f) && f > 0 ? f : 1;
}

void TGraficoDominio::Imposta(const checks::TDominioCA& d)
{
    dominio_ = d;
    datiCor_.clear();
    AggiungiSegmenti(datiCor_, false, CurvaChiusa(d.Punti));
    AggiungiSegmenti(datiCor_, true, CurvaChiusa(d.PuntiRinforzati));
    fattX_ = CalcolaFattScala(d);
    LabelAsseXCor = DidascaliaAsse(d.LabelAsseX, d.UMAsseX);
    LabelAsseYCor = DidascaliaAsse(d.LabelAsseY, d.UMAsseY);
    // The curves' extent in drawing units.
    bool punti = false;
    IngMinX = IngMinY = std::numeric_limits<double>::max();
    IngMaxX = IngMaxY = -std::numeric_limits<double>::max();
    for (const auto& pezzo : datiCor_)
        for (const auto& p : pezzo.Coord) {
            IngMinX = std::min(IngMinX, p.x() * fattX_), IngMaxX = std::max(IngMaxX, p.x() * fattX_);
            IngMinY = std::min(IngMinY, p.y()), IngMaxY = std::max(IngMaxY, p.y());
            punti = true;
        }
    if (!punti)
        IngMinX = IngMaxX = IngMinY = IngMaxY = 0;
    // The view: the curves, the other cases and P, with the origin where
    // the axes start, and a border of three text heights (a twentieth of
    // the largest coordinate each) for the arrows and their captions.
    double x0 = std::min(IngMinX, 0.0), x1 = std::max(IngMaxX, 0.0);
    double y0 = std::min(IngMinY, 0.0), y1 = std::max(IngMaxY, 0.0);
    auto include = [&](double x, double y) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    };
    for (const auto& p : d.Altri)
        include(p.X * fattX_, p.Y);
    // A slice no combination stands on has no demand point (NaN).
    if (std::isfinite(d.Domanda.X) && std::isfinite(d.Domanda.Y))
        include(d.Domanda.X * fattX_, d.Domanda.Y);
    double testo = 0.05 * std::max({std::fabs(IngMinX), std::fabs(IngMaxX), std::fabs(IngMinY), std::fabs(IngMaxY)});
    if (!(testo > 0))
        testo = 0.05 * std::max({x1 - x0, y1 - y0, 1.0});
    const double bordo = 3 * testo;
    xMin_ = (x0 - bordo) / fattX_, xMax_ = (x1 + bordo) / fattX_, yMin_ = y0 - bordo, yMax_ = y1 + bordo;
    VistaIntera();
}

void TGraficoDominio::VistaIntera()
{
    cx_ = (xMin_ + xMax_) / 2, cy_ = (yMin_ + yMax_) / 2, zoom_ = 1;
    update();
}

QRectF TGraficoDominio::AreaGrafico() const
{
    return QRectF(70, 20, std::max(10, width() - 90), std::max(10, height() - 50));
}

const vantor::TInputGr& TGraficoDominio::Vista() const
{
    // One scale for the drawing units of both axes: the horizontal values
    // carry the factor.
    vista_.Dimensioni(width(), height());
    vista_.CalcolaScala(xMin_ * fattX_, yMin_, xMax_ * fattX_, yMax_);
    const QPointF c = AreaGrafico().center();
    const vantor::TPointD p = vista_.ConvDisToVid(cx_ * fattX_, cy_);
    vista_.Sposta(c.x() - p.X, c.y() - p.Y);
    vista_.Zoom(zoom_, c.x(), c.y());
    return vista_;
}

double TGraficoDominio::Scala() const { return Vista().R_Scala(); }

QPointF TGraficoDominio::ASchermo(double x, double y) const
{
    const vantor::TPointD p = Vista().ConvDisToVid(x * fattX_, y);
    return {p.X, p.Y};
}

QPointF TGraficoDominio::ADati(QPointF p) const
{
    const vantor::TPointD d = Vista().ConvVidToDis(p.x(), p.y());
    return {d.X / fattX_, d.Y};
}

void TGraficoDominio::Zoom(double fattore, QPointF centro)
{
    const QPointF prima = ADati(centro);
    zoom_ = std::clamp(zoom_ * fattore, 0.2, 500.0);
    const QPointF dopo = ADati(centro);
    cx_ += prima.x() - dopo.x();
    cy_ += prima.y() - dopo.y();
    update();
}

QString TGraficoDominio::TestoPunto(QPointF p) const
{
    const auto& d = dominio_;
    const QString &ax = LabelAsseXCor, &ay = LabelAsseYCor;
    // The sides of the curve as built, then of the strengthened one; each
    // closed curve's last side back to its first point. The first side hit
    // gives its first point.
    constexpr double tolleranza = 5.0;
    for (const auto* curva : {&d.Punti, &d.PuntiRinforzati}) {
        const std::size_t n = curva->size();
        if (n < 2)
            continue;
        for (std::size_t j = 0; j < n; ++j) {
            const auto& a = (*curva)[j];
            const auto& b = (*curva)[(j + 1) % n];
            if (PuntoSuSegmento(p, AschermoConst(a), AschermoConst(b), tolleranza)) {
                QString t = ax + "=" + ValoreDominio(a.X) + "\n" + ay + "=" + ValoreDominio(a.Y) + "\nCampo=" +
                            QString::number(a.Campo);
                // With two curves drawn, which one the cursor is on.
                if (d.PuntiRinforzati.size() >= 2)
                    t += curva == &d.PuntiRinforzati ? "\nCon rinforzi" : "\nSenza rinforzi";
                return t;
            }
        }
    }
    if (std::isfinite(d.Domanda.X) && std::isfinite(d.Domanda.Y)) {
        if (PuntoVicino(p, AschermoConst(d.Domanda), tolleranza))
            return ax + "=" + ValoreDominio(d.Domanda.X) + "\n" + ay + "=" + ValoreDominio(d.Domanda.Y);
    }
    return {};
}

QString TGraficoDominio::TestoCursore(QPointF p) const
{
    const QPointF q = ADati(p);
    return "Cursore: " + LabelAsseXCor + "=" + ValoreDominio(q.x()) + "   " + LabelAsseYCor + "=" +
           ValoreDominio(q.y());
}

QString TGraficoDominio::TestoPuntoOltre() const
{
    return "P=(" + ValoreDominio(dominio_.Domanda.X) + "," + ValoreDominio(dominio_.Domanda.Y) + ")";
}

void TGraficoDominio::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing, true);
    const QRectF a = AreaGrafico();
    g.fillRect(rect(), Qt::white);
    const auto& d = dominio_;
    const QPointF c0 = ADati(a.topLeft()), c1 = ADati(a.bottomRight());
    const double vx0 = c0.x(), vx1 = c1.x(), vy0 = c1.y(), vy1 = c0.y();
    const double s = Scala();   // pixels per drawing unit

    // Grid with its values (the horizontal values as the caller gave them).
    g.setClipRect(a.adjusted(-1, -1, 1, 1));
    // As many steps as the values written under the axis leave room for:
    // a narrow plot must not run its figures into one another.
    const QFontMetricsF fmg(font());
    const double largo =
        std::max({fmg.horizontalAdvance(ValoreDominio(vx0, "%.0f")), fmg.horizontalAdvance(ValoreDominio(vx1, "%.0f")),
                  fmg.horizontalAdvance(ValoreDominio(-std::max(std::fabs(vx0), std::fabs(vx1)), "%.0f"))}) +
        14;
    const int nx = std::clamp(static_cast<int>(a.width() / std::max(largo, 1.0)), 2, 8);
    const int ny = std::clamp(static_cast<int>(a.height() / std::max(2.2 * fmg.height(), 1.0)), 2, 8);
    const double px = PassoGrigliaDominio(vx1 - vx0, nx), py = PassoGrigliaDominio(vy1 - vy0, ny);
    g.setPen(QPen(QColor(225, 225, 225), 1));
    for (double x = std::ceil(vx0 / px) * px; x <= vx1; x += px)
        g.drawLine(AschermoConst({x, vy0, 0}), AschermoConst({x, vy1, 0}));
    for (double y = std::ceil(vy0 / py) * py; y <= vy1; y += py)
        g.drawLine(AschermoConst({vx0, y, 0}), AschermoConst({vx1, y, 0}));

    // The curves, piece by piece in list order (the section as built, then
    // the strengthened one over it): each first wide in the colour of its
    // section, then narrower in its field's colour. Flat ends, so that a
    // piece's underlay does not run over the colour of the piece before it.
    g.setBrush(Qt::NoBrush);
    for (const auto& pezzo : datiCor_) {
        QPolygonF linea;
        for (const auto& q : pezzo.Coord)
            linea << ASchermo(q.x(), q.y());
        g.setPen(QPen(pezzo.Rinf ? ColoreRinforzato() : ColoreSenzaRinforzi(), 6, Qt::SolidLine, Qt::FlatCap,
                      Qt::RoundJoin));
        g.drawPolyline(linea);
        g.setPen(QPen(ColoreCampo(pezzo.Campo), 3, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        g.drawPolyline(linea);
    }

    // The axes: arrows from the origin past the curves' positive extent,
    // plain lines to their negative extent. Where the curves lie wholly on
    // the negative side the positive arrow takes that side's length.
    const double extX = std::fabs(IngMaxX) > 0.005 ? std::fabs(IngMaxX) : std::fabs(IngMinX);
    const double extY = std::fabs(IngMaxY) > 0.005 ? std::fabs(IngMaxY) : std::fabs(IngMinY);
    const double grande = std::max(extX, extY), piccolo = std::min(extX, extY);
    const QPointF o = AschermoConst({0, 0, 0});
    const double fontPx = std::clamp(0.05 * grande * s, 9.0, 15.0);
    QFont ft = font();
    ft.setFamily("Arial");
    ft.setPixelSize(static_cast<int>(std::lround(fontPx)));
    const QColor penAssi(0, 0, 128), fondoAssi(166, 202, 240);
    {
        g.setPen(QPen(penAssi, 2));
        g.drawLine(o, o + QPointF(-std::fabs(std::min(IngMinX, 0.0)) * s, 0));
        g.drawLine(o, o + QPointF(0, std::fabs(std::min(IngMinY, 0.0)) * s));
        const double L = 0.05 * grande * s, H = 0.05 * grande * s;
        auto freccia = [&](QPointF dir, double lung, const QString& didascalia) {
            const QPointF n(-dir.y(), dir.x());
            const QPointF punta = o + dir * lung, base = o + dir * (lung - H);
            g.setPen(QPen(penAssi, 2));
            g.drawLine(o, base);
            g.setBrush(fondoAssi);
            g.drawPolygon(QPolygonF({base + n * (H / 2), punta, base - n * (H / 2)}));
            g.setBrush(Qt::NoBrush);
            g.setFont(ft);
            const QFontMetricsF fm(ft);
            const QRectF r = RettangoloDidascaliaAsse(o, dir, lung, H,
                                                      QSizeF(fm.horizontalAdvance(didascalia), fm.height()), a);
            g.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, didascalia);
            g.setFont(font());
        };
        freccia(QPointF(1, 0), extX * s + L, LabelAsseXCor);
        freccia(QPointF(0, -1), extY * s + L, LabelAsseYCor);
    }

    // The other load cases: small rings, red where the case fails.
    for (const auto& q : d.Altri) {
        g.setPen(QPen(q.Campo ? ColoreFuori() : QColor(90, 90, 90), 1.2));
        g.setBrush(q.Campo ? QColor(255, 200, 200) : QColor(255, 255, 255));
        g.drawEllipse(AschermoConst(q), 3, 3);
    }
    g.setBrush(Qt::NoBrush);
    // The demand point: a disc and a cross, its values where the lines down
    // to the axes end, or beside it when it lies beyond the extent.
    const bool conPunto = std::isfinite(d.Domanda.X) && std::isfinite(d.Domanda.Y);
    const QPointF sp = AschermoConst(d.Domanda);
    if (conPunto) {
        const double r = std::max(4.0, 0.025 * piccolo * s), croce = std::max(7.0, 0.05 * piccolo * s);
        const double r2 = std::max(2.5, 0.012 * piccolo * s), dt = std::max(4.0, 0.025 * piccolo * s);
        // On a biaxial slice the factor is read along the ray from the
        // origin through P: drawn dashed.
        if (!d.DominioNM) {
            g.setPen(QPen(ColorePunto(), 1, Qt::DashLine));
            g.drawLine(o, sp);
        }
        g.setFont(ft);
        if (PuntoOltreEstensione()) {
            g.setPen(ColorePunto());
            DisegnaTesto(g, sp + QPointF(dt, dt), TestoPuntoOltre(), 'L', 'U');
        } else {
            // A point on an axis has no line down to it and no value on
            // the other axis (it would be a 0 over the origin).
            const QPointF piedeX = AschermoConst({d.Domanda.X, 0, 0}), piedeY = AschermoConst({0, d.Domanda.Y, 0});
            const bool suX = std::fabs(sp.y() - o.y()) < 3, suY = std::fabs(sp.x() - o.x()) < 3;
            g.setPen(QPen(ColorePunto(), 1, Qt::DotLine));
            if (!suX)
                g.drawLine(piedeX, sp);
            if (!suY)
                g.drawLine(piedeY, sp);
            g.setPen(ColorePunto());
            DisegnaTesto(g, sp + QPointF(dt, -dt), "P", 'L', 'D');
            if (!suY)
                DisegnaTesto(g, piedeX, ValoreDominio(d.Domanda.X), 'L', 'U');
            if (!suX)
                DisegnaTesto(g, piedeY, ValoreDominio(d.Domanda.Y), 'L', 'D', 90);
            g.setPen(QPen(ColorePunto(), 2));
            g.setBrush(ColoreFondoPunto());
            if (!suX && !suY) {
                g.drawEllipse(piedeX, r2, r2);
                g.drawEllipse(piedeY, r2, r2);
            }
        }
        g.setFont(font());
        g.setPen(QPen(ColorePunto(), 2));
        g.setBrush(ColoreFondoPunto());
        g.drawEllipse(sp, r, r);
        g.setBrush(Qt::NoBrush);
        g.drawLine(sp - QPointF(croce, 0), sp + QPointF(croce, 0));
        g.drawLine(sp - QPointF(0, croce), sp + QPointF(0, croce));
    }
    g.setClipping(false);

    // Grid values.
    g.setPen(QColor(60, 60, 60));
    const QFontMetrics fm(font());
    for (double x = std::ceil(vx0 / px) * px; x <= vx1; x += px) {
        const QString t = ValoreGriglia(x, px);
        const double sx = AschermoConst({x, 0, 0}).x();
        g.drawText(QPointF(sx - fm.horizontalAdvance(t) / 2.0, a.bottom() + fm.height()), t);
    }
    for (double y = std::ceil(vy0 / py) * py; y <= vy1; y += py) {
        const QString t = ValoreGriglia(y, py);
        const double sy = AschermoConst({0, y, 0}).y();
        g.drawText(QPointF(a.left() - 6 - fm.horizontalAdvance(t), sy + fm.ascent() / 2.0), t);
    }
    g.setPen(QColor(90, 90, 90));
    g.drawRect(a);

    // Legend: the two sections when there are two, the fields met on the
    // curves, a box in each colour.
    const QStringList voci = VociLegenda();
    const int righe = static_cast<int>(voci.size()) + (d.Altri.empty() ? 0 : 1);
    if (righe == 0)
        return;
    double largoVoci = fm.horizontalAdvance("Altri casi");
    for (const QString& voce : voci)
        largoVoci = std::max<double>(largoVoci, fm.horizontalAdvance(voce));
    const double largoLegenda = 36 + largoVoci + 8;
    double yl = a.top() + 8;
    const double xl = a.right() - largoLegenda - 2;
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(255, 255, 255, 225));
    g.drawRect(QRectF(xl - 6, yl - 4, largoLegenda + 6, righe * (fm.height() + 4) + 6));
    for (const QString& voce : voci) {
        QColor col;
        if (voce == "Senza rinforzi")
            col = ColoreSenzaRinforzi();
        else if (voce == "Con rinforzi")
            col = ColoreRinforzato();
        else
            col = ColoreCampo(voce.startsWith("Campo ") ? voce.mid(6).toInt() : 0);
        g.setPen(Qt::black);
        g.setBrush(col);
        g.drawRect(QRectF(xl, yl + 1, 30, fm.height() - 2));
        g.setBrush(Qt::NoBrush);
        g.drawText(QPointF(xl + 36, yl + fm.ascent()), voce);
        yl += fm.height() + 4;
    }
    if (!d.Altri.empty()) {
        g.setPen(QPen(QColor(90, 90, 90), 1.2));
        g.setBrush(Qt::white);
        g.drawEllipse(QPointF(xl + 15, yl + fm.height() / 2.0), 3, 3);
        g.setPen(Qt::black);
        g.drawText(QPointF(xl + 36, yl + fm.ascent()), "Altri casi");
    }
}

QStringList TGraficoDominio::VociLegenda() const
{
    QStringList voci;
    if (std::any_of(datiCor_.begin(), datiCor_.end(), [](const auto& p) { return p.Rinf; }))
        voci << "Senza rinforzi" << "Con rinforzi";
    // The fields the pieces are drawn in, in increasing order. Points of no
    // known field have no entry: their silver says nothing the reader needs
    // a key for; there is no field beyond 7.
    for (int c = 1; c <= 7; ++c)
        if (std::any_of(datiCor_.begin(), datiCor_.end(), [c](const auto& p) { return p.Campo == c; }))
            voci << "Campo " + QString::number(c);
    return voci;
}

bool TGraficoDominio::PuntoOltreEstensione() const
{
    const auto& d = dominio_;
    if (!std::isfinite(d.Domanda.X) || !std::isfinite(d.Domanda.Y))
        return false;
    if (d.Punti.size() < 2 && d.PuntiRinforzati.size() < 2)
        return false;
    // The positive extent of each axis: the largest coordinate of the
    // curves, or the magnitude of the least where the curves lie wholly on
    // the negative side.
    const double ex = IngMaxX > 0.005 * fattX_ ? IngMaxX / fattX_ : std::fabs(IngMinX) / fattX_;
    const double ey = IngMaxY > 0.005 ? IngMaxY : std::fabs(IngMinY);
    // Compared as printed to two decimals, so that a point on the extent is
    // not beyond it.
    const auto oltre = [](double v, double e) { return std::round(v * 100) > std::round(e * 100); };
    return oltre(d.Domanda.X, ex) || oltre(d.Domanda.Y, ey);
}

bool TGraficoDominio::PuntoVerificato() const
{
    const auto& d = dominio_;
    // The check's own outcome; the drawing agrees with it on a slice, and on
    // the N-Mx curve of a case with My the outcome is the one that counts.
    if (std::isfinite(d.CoeffSic))
        return checks::EsitoCoefSic("%7.2f", d.CoeffSic, ">=", 1.0);
    return d.Contiene(d.Domanda.X, d.Domanda.Y);
}

void TGraficoDominio::wheelEvent(QWheelEvent* e)
{
    Zoom(e->angleDelta().y() > 0 ? 1.25 : 0.8, e->position());
    e->accept();
}

void TGraficoDominio::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        trascina_ = true, ultimo_ = e->position();
}

void TGraficoDominio::mouseMoveEvent(QMouseEvent* e)
{
    if (trascina_) {
        const QPointF a = ADati(ultimo_), b = ADati(e->position());
        cx_ -= b.x() - a.x(), cy_ -= b.y() - a.y();
        ultimo_ = e->position();
        update();
    }
    // The read-out as a hint beside the cursor, one value a line, and in
    // the status line; elsewhere the status line follows the cursor.
    const QString t = TestoPunto(e->position());
    if (t.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(e->globalPosition().toPoint(), t, this);
    if (OnPunto)
        OnPunto(t.isEmpty() ? TestoCursore(e->position()) : QString(t).replace('\n', "   "));
}

void TGraficoDominio::mouseReleaseEvent(QMouseEvent*) { trascina_ = false; }
void TGraficoDominio::mouseDoubleClickEvent(QMouseEvent*) { VistaIntera(); }

// ---------------------------------------------------------------------------

TFormVisDominiCA::TFormVisDominiCA(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Dominio");
    resize(900, 560);
    Grafico = new TGraficoDominio(this);
    auto* destra = new QVBoxLayout;
    auto* gb = new QGroupBox("Dati Punto", this);
    auto* fl = new QFormLayout(gb);
    LabelValAdd = new QLabel(gb);
    LabelAsseX = new QLabel(gb);
    LabelAsseY = new QLabel(gb);
    LabelS = new QLabel(gb);
    LabelEsito = new QLabel(gb);
    LabelEsito->setWordWrap(true);
    // A long note wraps within the column instead of narrowing the plot.
    gb->setMaximumWidth(300);
    fl->addRow("N", LabelValAdd);
    fl->addRow("X", LabelAsseX);
    fl->addRow("Y", LabelAsseY);
    fl->addRow("S", LabelS);
    fl->addRow(LabelEsito);
    destra->addWidget(gb);
    auto* aiuto = new QLabel("Rotella: zoom\nTrascinamento: sposta\nDoppio clic: dominio intero", this);
    aiuto->setStyleSheet("color: #555;");
    destra->addWidget(aiuto);
    destra->addStretch(1);
    BtEsporta = new QPushButton("Esporta file Bitmap", this);
    BtEsporta->setToolTip("Salva il disegno del dominio come immagine (BMP o PNG)");
    BtCopia = new QPushButton("Copia", this);
    BtCopia->setToolTip("Copia il disegno del dominio negli appunti");
    BtStampa = new QPushButton("Stampa", this);
    BtChiudi = new QPushButton("Chiudi", this);
    destra->addWidget(BtEsporta);
    destra->addWidget(BtCopia);
    destra->addWidget(BtStampa);
    destra->addWidget(BtChiudi);
    auto* alto = new QHBoxLayout;
    alto->addWidget(Grafico, 1);
    alto->addLayout(destra);
    Stato = new QLabel("Muovi il mouse sui punti delle curve per ottenere il valore", this);
    Stato->setFrameShape(QFrame::StyledPanel);
    auto* v = new QVBoxLayout(this);
    v->addLayout(alto, 1);
    v->addWidget(Stato);
    Grafico->OnPunto = [this](const QString& t) { Stato->setText(t); };
    connect(BtChiudi, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtEsporta, &QPushButton::clicked, this, [this] { EsportaClick(); });
    connect(BtCopia, &QPushButton::clicked, this, [this] { CopiaImmagine(); });
    connect(BtStampa, &QPushButton::clicked, this, [this] { StampaClick(); });
}

void TFormVisDominiCA::Imposta(const checks::TDominioCA& d)
{
    Grafico->Imposta(d);
    // The program's name before the domain's own title.
    const QString titolo = QString::fromStdString(d.Titolo.empty() ? std::string("Dominio") : d.Titolo);
    const QString programma = QCoreApplication::applicationName();
    setWindowTitle(programma.isEmpty() ? titolo : programma + " - " + titolo);
    auto* fl = static_cast<QFormLayout*>(LabelValAdd->parentWidget()->layout());
    const bool conN = !d.DominioNM;
    LabelValAdd->setVisible(conN);
    if (auto* l = fl->labelForField(LabelValAdd))
        l->setVisible(conN);
    LabelValAdd->setText(ValoreDominio(d.N) + " daN");
    LabelValAdd->setToolTip("daN");
    if (auto* l = qobject_cast<QLabel*>(fl->labelForField(LabelAsseX)))
        l->setText(QString::fromStdString(d.LabelAsseX));
    if (auto* l = qobject_cast<QLabel*>(fl->labelForField(LabelAsseY)))
        l->setText(QString::fromStdString(d.LabelAsseY));
    LabelAsseX->setText(ValoreDominio(d.Domanda.X) + " " + QString::fromStdString(d.UMAsseX));
    LabelAsseX->setToolTip(QString::fromStdString(d.UMAsseX));
    LabelAsseY->setText(ValoreDominio(d.Domanda.Y) + " " + QString::fromStdString(d.UMAsseY));
    LabelAsseY->setToolTip(QString::fromStdString(d.UMAsseY));
    // The factor as printed to two decimals decides: 0.995 reads 1.00 and passes.
    const bool ok = checks::EsitoCoefSic("%1.2f", d.CoeffSic, ">=", 1.0);
    LabelS->setText(QString::fromStdString(checks::FormatoValore("%1.2f", d.CoeffSic)));
    LabelS->setToolTip(ok ? "Verifica superata" : "Verifica non superata");
    LabelS->setStyleSheet(ok ? "color: black; background: rgb(0, 255, 0); font-weight: bold; padding: 2px;"
                             : "color: black; background: rgb(255, 0, 0); font-weight: bold; padding: 2px;");
    const bool dentro = Grafico->PuntoVerificato();
    QString esito = dentro ? "Punto interno al dominio" : "Punto esterno al dominio";
    if (!d.Nota.empty())
        esito += "\n" + QString::fromStdString(d.Nota);
    LabelEsito->setText(esito);
    LabelEsito->setStyleSheet(dentro ? "color: #009600; font-weight: bold;" : "color: #d20000; font-weight: bold;");
}

bool TFormVisDominiCA::EsportaImmagine(const QString& file) const
{
    const bool bmp = file.endsWith(".bmp", Qt::CaseInsensitive);
    // A bitmap keeps no transparency: the plot on white, 24 bits.
    const QImage img = Grafico->grab().toImage().convertToFormat(bmp ? QImage::Format_RGB888 : QImage::Format_ARGB32);
    return img.save(file, bmp ? "BMP" : "PNG");
}

void TFormVisDominiCA::CopiaImmagine() const
{
    if (auto* c = QApplication::clipboard())
        c->setImage(Grafico->grab().toImage());
}

bool TFormVisDominiCA::Stampa(QPrinter& stampante) const
{
    QPainter p;
    if (!p.begin(&stampante))
        return false;
    const QRectF pagina = p.viewport();
    // The title and the demand point's read-out above the picture, the
    // picture as large as the page allows with its proportions.
    QFont f = p.font();
    f.setPointSizeF(11);
    p.setFont(f);
    const double riga = p.fontMetrics().height() * 1.3;
    const auto& d = Grafico->Dominio();
    QStringList testi;
    testi << windowTitle();
    QString punto = QString::fromStdString(d.LabelAsseX) + " = " + LabelAsseX->text() + "    " +
                    QString::fromStdString(d.LabelAsseY) + " = " + LabelAsseY->text();
    if (!d.DominioNM)
        punto = "N = " + LabelValAdd->text() + "    " + punto;
    testi << punto << "S = " + LabelS->text().trimmed() + "    " + LabelEsito->text().replace('\n', "  ");
    double y = pagina.top();
    for (const auto& t : testi) {
        p.drawText(QRectF(pagina.left(), y, pagina.width(), riga), Qt::AlignLeft | Qt::AlignVCenter, t);
        y += riga;
    }
    const QImage img = Grafico->grab().toImage();
    if (img.isNull()) {
        p.end();
        return false;
    }
    QRectF area(pagina.left(), y + riga * 0.5, pagina.width(), pagina.bottom() - y - riga * 0.5);
    QSizeF dim = QSizeF(img.size()).scaled(area.size(), Qt::KeepAspectRatio);
    p.drawImage(QRectF(area.topLeft(), dim), img);
    return p.end();
}

void TFormVisDominiCA::StampaClick()
{
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setDocName(windowTitle());
    QPrintDialog dlg(&stampante, const_cast<TFormVisDominiCA*>(this));
    dlg.setWindowTitle("Stampa dominio");
    if (dlg.exec() != QDialog::Accepted)
        return;
    if (!Stampa(stampante))
        vantor::dialoghi().Messaggio("Stampa del dominio non riuscita.", vantor::TTipoMessaggio::Errore);
}

void TFormVisDominiCA::EsportaClick()
{
    const auto& d = Grafico->Dominio();
    const std::string nome = d.LabelAsseX.empty() ? std::string("Dominio.bmp")
                                             : "Dominio " + d.LabelAsseX + " - " + d.LabelAsseY + ".bmp";
    const auto f = vantor::dialoghi().ScegliFileDaSalvare(
        "Esporta file Bitmap", {{"Bitmap File (*.bmp)", {"*.bmp"}}, {"Immagine PNG (*.png)", {"*.png"}}}, nome);
    if (!f)
        return;
    if (!EsportaImmagine(QString::fromStdString(f->string())))
        vantor::dialoghi().Messaggio("Impossibile salvare l'immagine \"" + f->string() + "\".",
                                     vantor::TTipoMessaggio::Errore);
}
