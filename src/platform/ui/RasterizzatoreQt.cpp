#include "platform/ui/RasterizzatoreQt.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "platform/vantor/Errori.h"

namespace vantor {

namespace {

QColor Colore(TColor c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

QPolygonF Poligono(const std::vector<TPointD>& punti)
{
    QPolygonF p;
    for (const auto& q : punti) p << QPointF(q.X, q.Y);
    return p;
}

} // namespace

struct RasterizzatoreQt::Dati {
    QImage immagine;
    std::unique_ptr<QPainter> pittore;
    QPen penna{Qt::black};

    QPainter& P()
    {
        if (!pittore) throw ESituazioneNonPrevista("disegno non iniziato");
        return *pittore;
    }
};

RasterizzatoreQt::RasterizzatoreQt() : d_(std::make_unique<Dati>()) {}

RasterizzatoreQt::~RasterizzatoreQt()
{
    if (d_->pittore) d_->pittore->end();
}

void RasterizzatoreQt::Inizia(int larghezza, int altezza, TColor sfondo)
{
    if (larghezza < 1 || altezza < 1 || larghezza > 20000 || altezza > 20000)
        throw ERangeError("dimensioni dell'immagine");
    if (d_->pittore) d_->pittore->end();
    d_->pittore.reset();
    d_->immagine = QImage(larghezza, altezza, QImage::Format_RGB32);
    d_->immagine.fill(Colore(sfondo));
    d_->pittore = std::make_unique<QPainter>(&d_->immagine);
    d_->pittore->setRenderHint(QPainter::Antialiasing, false);
    d_->penna = QPen(Qt::black);
    d_->penna.setCapStyle(Qt::FlatCap);
    d_->pittore->setPen(d_->penna);
}

void RasterizzatoreQt::Penna(TColor colore, double spessore)
{
    d_->penna.setColor(Colore(colore));
    d_->penna.setWidthF(std::max(0.0, spessore));
    d_->P().setPen(d_->penna);
}

void RasterizzatoreQt::Linea(double x1, double y1, double x2, double y2)
{
    d_->P().drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void RasterizzatoreQt::Polilinea(const std::vector<TPointD>& punti, bool chiusa)
{
    auto& p = d_->P();
    p.setBrush(Qt::NoBrush);
    if (chiusa) p.drawPolygon(Poligono(punti));
    else p.drawPolyline(Poligono(punti));
}

void RasterizzatoreQt::Riempi(const std::vector<TPointD>& punti, TColor colore)
{
    auto& p = d_->P();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Colore(colore));
    p.drawPolygon(Poligono(punti));
    p.restore();
}

void RasterizzatoreQt::Arco(double cx, double cy, double r, double a1, double a2)
{
    auto& p = d_->P();
    QRectF box(cx - r, cy - r, 2 * r, 2 * r);
    double span = a2 - a1;
    while (span <= 0) span += 360;
    if (span >= 360) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(box);
    } else {
        // Qt counts angles counter-clockwise on screen, in sixteenths of a degree.
        p.drawArc(box, static_cast<int>(std::lround(a1 * 16)), static_cast<int>(std::lround(span * 16)));
    }
}

void RasterizzatoreQt::Testo(double x, double y, const std::string& testo, double altezza, double angolo,
                             TColor colore)
{
    auto& p = d_->P();
    if (altezza < 1) return; // too small to read at this size
    p.save();
    QFont f("DejaVu Sans");
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(altezza))));
    p.setFont(f);
    p.setPen(Colore(colore));
    p.translate(x, y);
    p.rotate(-angolo);
    p.drawText(QPointF(0, 0), QString::fromStdString(testo));
    p.restore();
}

TBitmap RasterizzatoreQt::Termina()
{
    if (d_->pittore) {
        d_->pittore->end();
        d_->pittore.reset();
    }
    const QImage& im = d_->immagine;
    TBitmap b(im.width(), im.height());
    for (int y = 0; y < im.height(); ++y) {
        const QRgb* riga = reinterpret_cast<const QRgb*>(im.constScanLine(y));
        for (int x = 0; x < im.width(); ++x) {
            QRgb c = riga[x];
            b.SetPixel(x, y, static_cast<TColor>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16)));
        }
    }
    return b;
}

void InstallaRasterizzatoreQt()
{
    InstallaRasterizzatore([] { return std::make_unique<RasterizzatoreQt>(); });
}

QImage ImmagineDaBitmap(const TBitmap& b)
{
    QImage img(b.Width(), b.Height(), QImage::Format_RGB32);
    for (int y = 0; y < b.Height(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < b.Width(); ++x) {
            const TColor c = b.Pixel(x, y);
            riga[x] = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        }
    }
    return img;
}

} // namespace vantor
