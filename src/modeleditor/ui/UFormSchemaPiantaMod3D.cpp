#include "modeleditor/ui/UFormSchemaPiantaMod3D.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "modeleditor/USchemaPianta.h"
#include "platform/nubrel/Inputmovra.h"

namespace modeleditor {

TFrameSchemaPianta::TFrameSchemaPianta(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameSchemaPianta1"));
    setMouseTracking(true);
    setMinimumSize(120, 90);
    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
}

void TFrameSchemaPianta::CalcolaScala()
{
    double x0 = 0, y0 = 0, x1 = 1000, y1 = 1000;
    if (inpF)
        ingombroFili(*inpF, x0, y0, x1, y1);
    else {
        x0 = y0 = -150;
        x1 = y1 = 1150;
    }
    const double w = std::max(width(), 1), h = std::max(height() - 16, 1);
    scala_ = std::min(w / (x1 - x0), h / (y1 - y0));
    ox_ = (w - scala_ * (x1 - x0)) / 2 - scala_ * x0;
    oy_ = (h + scala_ * (y1 - y0)) / 2 + scala_ * y0;
    StatusBar1->setGeometry(2, height() - 16, width() - 4, 16);
    update();
}

QPointF TFrameSchemaPianta::Pianta(QPointF p) const { return {(p.x() - ox_) / scala_, (oy_ - p.y()) / scala_}; }
QPointF TFrameSchemaPianta::Pixel(double x, double y) const { return {ox_ + scala_ * x, oy_ - scala_ * y}; }

void TFrameSchemaPianta::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!inpF)
        return;
    const auto& ff = inpF->FiliFissi;
    // Grid in silver under the drawing, every metre.
    double x0, y0, x1, y1;
    ingombroFili(*inpF, x0, y0, x1, y1);
    p.setPen(QPen(QColor(192, 192, 192, 60), 0));
    for (double x = std::ceil(x0 / 100) * 100; x <= x1; x += 100)
        p.drawLine(Pixel(x, y0), Pixel(x, y1));
    for (double y = std::ceil(y0 / 100) * 100; y <= y1; y += 100)
        p.drawLine(Pixel(x0, y), Pixel(x1, y));
    for (int t = 1; t <= inpF->Telai.numElems(); ++t) {
        QColor c = Qt::gray;
        if (fonDisegnaTelaio)
            fonDisegnaTelaio(this, t, c);
        p.setPen(QPen(c, 2));
        const auto fili = inpF->Telai.getFili(t);
        for (std::size_t i = 1; i < fili.size(); ++i) {
            if (fili[i - 1] < 1 || fili[i] < 1 || fili[i - 1] > ff.numFili() || fili[i] > ff.numFili())
                continue;
            const auto a = ff.getFilo(fili[i - 1]), b = ff.getFilo(fili[i]);
            p.drawLine(Pixel(a.X, a.Y), Pixel(b.X, b.Y));
        }
    }
    for (int i = 1; i <= ff.numFili(); ++i) {
        QColor c = Qt::red;
        float dim = 40;
        if (fonDisegnaFilo)
            fonDisegnaFilo(this, i, c, dim);
        const auto f = ff.getFilo(i);
        const QPointF a = Pixel(f.X - dim / 2, f.Y + dim / 2), b = Pixel(f.X + dim / 2, f.Y - dim / 2);
        p.setPen(QPen(c, 1));
        p.setBrush(c);
        p.drawRect(QRectF(a, b));
        QFont fo = p.font();
        fo.setPixelSize(std::max(8, static_cast<int>(dim * scala_)));
        p.setFont(fo);
        p.drawText(Pixel(f.X + dim / 2 + 5, f.Y + dim / 2 + 5), QString::number(i));
    }
}

void TFrameSchemaPianta::mouseMoveEvent(QMouseEvent* e)
{
    if (!inpF)
        return;
    const QPointF q = Pianta(e->position());
    const int filo = IdentificaFilo(*inpF, static_cast<float>(q.x()), static_cast<float>(q.y()));
    const int telaio = IdentificaTelaio(*inpF, static_cast<float>(q.x()), static_cast<float>(q.y()));
    StatusBar1->setText(QString::fromStdString(TestoStatoSchemaPianta(filo, telaio)));
    setCursor(filo + telaio > 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (fonMouseMove)
        fonMouseMove(this, static_cast<float>(q.x()), static_cast<float>(q.y()), filo, telaio);
}

void TFrameSchemaPianta::mousePressEvent(QMouseEvent* e)
{
    if (!inpF || e->button() != Qt::LeftButton)
        return;
    const QPointF q = Pianta(e->position());
    if (fonElemSelez)
        fonElemSelez(this, IdentificaFilo(*inpF, static_cast<float>(q.x()), static_cast<float>(q.y())),
                     IdentificaTelaio(*inpF, static_cast<float>(q.x()), static_cast<float>(q.y())));
}

TFormSchemaPiantaMod3D::TFormSchemaPiantaMod3D(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormSchemaPiantaMod3D"));
    setWindowTitle(QStringLiteral("Schema pianta"));
    resize(290, 233);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    FrameSchemaPianta1 = new TFrameSchemaPianta(this);
    l->addWidget(FrameSchemaPianta1);
}

void TFormSchemaPiantaMod3D::showEvent(QShowEvent*) { FrameSchemaPianta1->CalcolaScala(); }

} // namespace modeleditor
