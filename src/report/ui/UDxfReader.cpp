#include "report/ui/UDxfReader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/ui/RasterizzatoreQt.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/DxfModello.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Grafica.h"

namespace {

// Margin in pixels that the rasteriser leaves around the drawing's extents.
constexpr double kMargine = 4.0;
// Largest picture drawn to cut an area from (pixels).
constexpr double kPixelMax = 2.0e7;

// How the rasteriser places the drawing in a picture of w x h pixels.
struct TTrasformazione {
    double x0 = 0, y0 = 0, s = 1, ox = 0, oy = 0, altezza = 0;
    QPointF Pixel(double x, double y) const { return {ox + (x - x0) * s, altezza - oy - (y - y0) * s}; }
    QPointF Disegno(const QPointF& p) const { return {x0 + (p.x() - ox) / s, y0 + (altezza - oy - p.y()) / s}; }
};

bool Trasformazione(const vantor::DxfDisegno& d, int larghezza, int altezza, TTrasformazione& t)
{
    double x0, y0, x1, y1;
    if (!d.Estensione(x0, y0, x1, y1))
        return false;
    const double w = std::max(x1 - x0, 1e-9), h = std::max(y1 - y0, 1e-9);
    double s = std::min((larghezza - 2 * kMargine) / w, (altezza - 2 * kMargine) / h);
    if (!(s > 0))
        s = 1;
    t = {x0, y0, s, (larghezza - w * s) / 2, (altezza - h * s) / 2, static_cast<double>(altezza)};
    return true;
}

} // namespace

// The drawing fitted into the widget; the mouse drags the area to keep.
class TVistaDxf : public QWidget {
public:
    explicit TVistaDxf(TFDxfReader& f) : QWidget(&f), f_(f)
    {
        setObjectName(QStringLiteral("DXFReaderD2"));
        setMinimumSize(400, 300);
        setMouseTracking(true);
    }
    void Invalida() { immagine_ = QImage(); update(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const auto& d = f_.DXFReaderD2->Disegno();
        if (immagine_.size() != size()) {
            immagine_ = QImage();
            try {
                vantor::RasterizzatoreQt r;
                vantor::RasterizzaDisegno(d, r, std::max(1, width()), std::max(1, height()));
                immagine_ = vantor::ImmagineDaBitmap(r.Termina());
            } catch (const vantor::EMovra&) {
            }
        }
        if (!immagine_.isNull())
            p.drawImage(0, 0, immagine_);
        TTrasformazione t;
        if (!Trasformazione(d, width(), height(), t))
            return;
        QRectF area = f_.area_;
        if (trascina_)
            area = QRectF(t.Disegno(inizio_), t.Disegno(fine_)).normalized();
        if (area.isEmpty())
            return;
        const QRectF r = QRectF(t.Pixel(area.left(), area.bottom()), t.Pixel(area.right(), area.top())).normalized();
        p.setPen(QPen(Qt::red, 1, Qt::DashLine));
        p.setBrush(QColor(255, 0, 0, 30));
        p.drawRect(r);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton)
            return;
        trascina_ = true;
        inizio_ = fine_ = e->position();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        TTrasformazione t;
        if (Trasformazione(f_.DXFReaderD2->Disegno(), width(), height(), t)) {
            const QPointF q = t.Disegno(e->position());
            f_.stato_->setText(QStringLiteral("X %1   Y %2").arg(q.x(), 0, 'f', 2).arg(q.y(), 0, 'f', 2));
        }
        if (trascina_) {
            fine_ = e->position();
            update();
        }
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (!trascina_ || e->button() != Qt::LeftButton)
            return;
        trascina_ = false;
        fine_ = e->position();
        TTrasformazione t;
        // A click without dragging keeps the whole drawing again.
        if ((fine_ - inizio_).manhattanLength() < 4 || !Trasformazione(f_.DXFReaderD2->Disegno(), width(), height(), t))
            f_.ImpostaArea({});
        else
            f_.ImpostaArea(QRectF(t.Disegno(inizio_), t.Disegno(fine_)).normalized());
    }

private:
    TFDxfReader& f_;
    QImage immagine_;
    bool trascina_ = false;
    QPointF inizio_, fine_;
};

TFDxfReader::TFDxfReader(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FDxfReader"));
    setWindowTitle(QStringLiteral("Importazione Dxf..."));
    FormCreate();
}

TFDxfReader::~TFDxfReader() { FormDestroy(); }

void TFDxfReader::FormCreate()
{
    DXFReaderD2 = new kestra::TDXFReaderD_vd();
    auto* v = new QVBoxLayout(this);
    auto* suggerimento = new QLabel(
        QStringLiteral("Trascinare col mouse per scegliere la parte del disegno da allegare; un clic la annulla."), this);
    v->addWidget(suggerimento);
    vista_ = new TVistaDxf(*this);
    v->addWidget(vista_, 1);
    auto* basso = new QHBoxLayout;
    stato_ = new QLabel(this);
    basso->addWidget(stato_, 1);
    auto* tutto = new QPushButton(QStringLiteral("Tutto il disegno"), this);
    auto* ok = new QPushButton(QStringLiteral("Allega"), this);
    auto* annulla = new QPushButton(QStringLiteral("Annulla"), this);
    ok->setDefault(true);
    basso->addWidget(tutto);
    basso->addWidget(ok);
    basso->addWidget(annulla);
    v->addLayout(basso);
    connect(tutto, &QPushButton::clicked, this, [this] { ImpostaArea({}); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 700);
}

void TFDxfReader::FormDestroy()
{
    delete DXFReaderD2;
    DXFReaderD2 = nullptr;
}

bool TFDxfReader::ApriDxf(const std::filesystem::path& file)
{
    // Read into a reader of its own first: a damaged file leaves the
    // drawing shown before as it was.
    auto nuovo = std::make_unique<kestra::TDXFReaderD_vd>();
    if (!nuovo->ReadDXF(file.string(), false, 0, 0)) {
        vantor::dialoghi().Messaggio(nuovo->UltimoErrore().empty() ? "Impossibile leggere il file \"" + file.string() + "\""
                                                                   : nuovo->UltimoErrore(),
                                     vantor::TTipoMessaggio::Errore);
        return false;
    }
    double x0, y0, x1, y1;
    if (!nuovo->Disegno().Estensione(x0, y0, x1, y1)) {
        vantor::dialoghi().Messaggio("Il file \"" + file.filename().string() + "\" non contiene alcun disegno",
                                     vantor::TTipoMessaggio::Errore);
        return false;
    }
    nuovo->ZoomExtents();
    delete DXFReaderD2;
    DXFReaderD2 = nuovo.release();
    file_ = file;
    area_ = {};
    setWindowTitle(QStringLiteral("Importazione Dxf... - ") + QString::fromStdString(file.filename().string()));
    vista_->Invalida();
    return true;
}

void TFDxfReader::ImpostaArea(const QRectF& area)
{
    area_ = area.normalized();
    if (area_.width() <= 0 || area_.height() <= 0)
        area_ = {};
    vista_->update();
}

QImage TFDxfReader::ImmagineArea(const vantor::DxfDisegno& d, const QRectF& richiesta, int latoMax)
{
    double x0, y0, x1, y1;
    if (!d.Estensione(x0, y0, x1, y1))
        throw vantor::EMovra("Il disegno è vuoto");
    latoMax = std::clamp(latoMax, 16, 8000);
    const QRectF area = richiesta.isEmpty() ? QRectF(QPointF(x0, y0), QPointF(x1, y1)) : richiesta.normalized();
    const double aw = std::max(area.width(), 1e-9), ah = std::max(area.height(), 1e-9);
    const double w = std::max(x1 - x0, 1e-9), h = std::max(y1 - y0, 1e-9);
    // The whole drawing at the scale that gives the area its size, within
    // a bound of pixels (a tiny area of a huge drawing comes out smaller).
    double s = latoMax / std::max(aw, ah);
    const double pixel = (w * s + 2 * kMargine) * (h * s + 2 * kMargine);
    if (pixel > kPixelMax)
        s *= std::sqrt(kPixelMax / pixel);
    const int larghezza = std::max(1, static_cast<int>(std::ceil(w * s + 2 * kMargine)));
    const int altezza = std::max(1, static_cast<int>(std::ceil(h * s + 2 * kMargine)));
    vantor::RasterizzatoreQt r;
    vantor::RasterizzaDisegno(d, r, larghezza, altezza);
    const QImage tutto = vantor::ImmagineDaBitmap(r.Termina());
    TTrasformazione t;
    Trasformazione(d, larghezza, altezza, t);
    const QRectF pixelArea = QRectF(t.Pixel(area.left(), area.bottom()), t.Pixel(area.right(), area.top())).normalized();
    const QSize dim(std::max(1, static_cast<int>(std::lround(pixelArea.width()))),
                    std::max(1, static_cast<int>(std::lround(pixelArea.height()))));
    QImage out(dim, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(QPointF(-pixelArea.left(), -pixelArea.top()), tutto);
    return out;
}

bool TFDxfReader::SalvaImmagine(const std::filesystem::path& bmp, int latoMax)
{
    try {
        const QImage img = ImmagineArea(DXFReaderD2->Disegno(), area_, latoMax);
        vantor::TBitmap b(img.width(), img.height());
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                b.SetPixel(x, y, qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16));
            }
        b.SalvaBmp(bmp);
    } catch (const vantor::EMovra& e) {
        vantor::dialoghi().Messaggio(e.Messaggio(), vantor::TTipoMessaggio::Errore);
        return false;
    }
    return true;
}
