#include "app/ui/window/UAbout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "app/program/UAzioni.h"

int TFormSplash::IntervalloSplash = 3000;

namespace {

constexpr int kLarghezza = 535;
constexpr int kAltezza = 482;

void disegnaTelaio(QPainter& p, const QRectF& r, const QColor& colore, qreal spessore)
{
    // a small portal frame: two columns, a beam and the ground line
    QPen pen(colore, spessore);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    const qreal x0 = r.left(), x1 = r.right(), y0 = r.top(), y1 = r.bottom();
    const qreal xm = (x0 + x1) / 2, ym = (y0 + y1) / 2;
    p.drawLine(QPointF(x0, y1), QPointF(x0, y0));
    p.drawLine(QPointF(xm, y1), QPointF(xm, y0));
    p.drawLine(QPointF(x1, y1), QPointF(x1, y0));
    p.drawLine(QPointF(x0, y0), QPointF(x1, y0));
    p.drawLine(QPointF(x0, ym), QPointF(x1, ym));
    p.drawLine(QPointF(x0 - spessore * 3, y1), QPointF(x1 + spessore * 3, y1));
}

} // namespace

QPixmap ImmagineAbout()
{
    QPixmap pm(kLarghezza, kAltezza);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, kAltezza);
    g.setColorAt(0, QColor(18, 52, 96));
    g.setColorAt(1, QColor(60, 120, 180));
    p.fillRect(pm.rect(), g);
    disegnaTelaio(p, QRectF(300, 170, 180, 190), QColor(255, 255, 255, 90), 6);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPointSize(44);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(40, 60, 460, 90), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Movra"));
    f.setPointSize(13);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(44, 150, 300, 60), Qt::AlignLeft | Qt::TextWordWrap,
               QStringLiteral("Calcolo e verifica di strutture"));
    p.setPen(QColor(255, 255, 255, 120));
    p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
    return pm;
}

QPixmap ImmagineSfondoProgramma()
{
    QPixmap pm(500, 174);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 500, 0);
    g.setColorAt(0, QColor(235, 240, 247));
    g.setColorAt(1, QColor(196, 212, 232));
    p.fillRect(pm.rect(), g);
    disegnaTelaio(p, QRectF(360, 30, 110, 110), QColor(40, 80, 130, 110), 4);
    p.setPen(QColor(25, 60, 105));
    QFont f = p.font();
    f.setPointSize(34);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(30, 30, 320, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Movra"));
    f.setPointSize(11);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(34, 100, 320, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Vers ") + QString::fromLatin1(movra::kVersioneProgramma));
    return pm;
}

TFormSplash::TFormSplash(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FormSplash"));
    setFixedSize(kLarghezza, kAltezza);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, kLarghezza, kAltezza);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(44, kAltezza - 60, 300, 30);
    Label2->setStyleSheet(QStringLiteral("color: white; font-size: 14pt;"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &TFormSplash::Timer1Timer);
    Image1->installEventFilter(this);
    Label2->installEventFilter(this);
}

void TFormSplash::SetAlphaBlendValue(int v)
{
    alphaBlendValue_ = std::clamp(v, 0, 255);
    // The offscreen platform (tests, runs without a display) has no opacity.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        setWindowOpacity(alphaBlendValue_ / 255.0);
}

void TFormSplash::showEvent(QShowEvent* e)
{
    Label2->setText(QStringLiteral("Vers ") + QString::fromLatin1(movra::kVersioneProgramma));
    SetAlphaBlendValue(statoAbout ? 0 : 255);
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
}

void TFormSplash::Timer1Timer()
{
    if (statoAbout) {
        if (alphaBlendValue_ == 255) {
            statoAbout = false;
            Timer1->stop();
        } else {
            SetAlphaBlendValue(alphaBlendValue_ + 17);
        }
        return;
    }
    Timer1->stop();
    close();
}

void TFormSplash::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        Timer1Timer();
    QDialog::mousePressEvent(e);
}

bool TFormSplash::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        Timer1Timer();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void MostraSplash(QWidget* Principale)
{
    auto* f = new TFormSplash(nullptr);
    f->statoAbout = Principale != nullptr;
    f->Timer1->setInterval(f->statoAbout ? 100 : TFormSplash::IntervalloSplash);
    f->Timer1->start();
    f->Image1->setPixmap(ImmagineAbout());
    f->exec();
    delete f;
}
