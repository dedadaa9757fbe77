/*
 * Draws the building plan on the 2D drawing control and turns mouse positions into fixed-line and
 * frame numbers. The constructor hangs callbacks on the control: one gives the extents, one
 * paints, two handle click and move. They read inpF at each call, so the owner can set the model
 * and the fon... callbacks after construction, and with no model nothing is drawn or reported.
 * CalcolaScala refits the view whenever the frame is resized or its window is shown.
 */
#include "modeleditor/ui/UFormSchemaPiantaMod3D.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "modeleditor/USchemaPianta.h"
#include "platform/nubrel/Inputmovra.h"

namespace modeleditor {

namespace {

// The status line under the plan.
constexpr int AltezzaStato = 16;

} // namespace

TFrameSchemaPianta::TFrameSchemaPianta(QWidget* parent) : vantor::TInputGrQt(parent, vantor::clBlack)
{
    setObjectName(QStringLiteral("FrameSchemaPianta1"));
    setMinimumSize(120, 90);
    setAntialias(false);
    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    auto& c = Controllo();
    // The plan above the status line, fitted to the fixed lines.
    c.Margini(0, 0, 0, AltezzaStato, 0);
    c.OnIngDis = [this](double& x0, double& y0, double& x1, double& y1) {
        // The corners get defined values before they are passed to ingombroFili. Without a model
        // the extents become -150 to 1150, a square with 150 to spare around 0 to 1000, so the
        // scale can still be computed.
        x0 = 0, y0 = 0, x1 = 1000, y1 = 1000;
        if (inpF)
            ingombroFili(*inpF, x0, y0, x1, y1);
        else {
            x0 = y0 = -150;
            x1 = y1 = 1150;
        }
        return true;
    };
    c.OnPaint = [this](vantor::TInputGr& g) { Disegna(g); };
    c.setFunzInput(vantor::TFunzioneInput::Selezione);
    // Only a left click is passed on. Both numbers come from the same plan point, so one click can
    // report a fixed line and a frame together.
    c.OnElemSelez = [this](double x, double y, vantor::TPulsanteInputGr b) {
        if (!inpF || b != vantor::TPulsanteInputGr::Sinistro || !fonElemSelez)
            return;
        fonElemSelez(this, IdentificaFilo(*inpF, static_cast<float>(x), static_cast<float>(y)),
                     IdentificaTelaio(*inpF, static_cast<float>(x), static_cast<float>(y)));
    };
    c.OnMouseMove = [this](double x, double y, double, double) {
        if (!inpF)
            return;
        const int filo = IdentificaFilo(*inpF, static_cast<float>(x), static_cast<float>(y));
        const int telaio = IdentificaTelaio(*inpF, static_cast<float>(x), static_cast<float>(y));
        StatusBar1->setText(QString::fromStdString(TestoStatoSchemaPianta(filo, telaio)));
        // The hand appears as soon as one number is positive: filo 3 with telaio 0 sums to 3,
        // while 0 and 0 leave the arrow.
        setCursor(filo + telaio > 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
        if (fonMouseMove)
            fonMouseMove(this, static_cast<float>(x), static_cast<float>(y), filo, telaio);
    };
}

void TFrameSchemaPianta::CalcolaScala()
{
    // The label is in no layout and is placed by hand. Its height equals the bottom margin given
    // to the control, so the plan and the text do not overlap.
    StatusBar1->setGeometry(2, height() - AltezzaStato, width() - 4, AltezzaStato);
    ZoomExtents();
}

void TFrameSchemaPianta::resizeEvent(QResizeEvent* e)
{
    // The base class handles the new size first, then the fit is made on it.
    vantor::TInputGrQt::resizeEvent(e);
    CalcolaScala();
}

QPointF TFrameSchemaPianta::Pianta(QPointF p) const
{
    const auto q = Controllo().ConvVidToDis(p.x(), p.y());
    return {q.X, q.Y};
}
QPointF TFrameSchemaPianta::Pixel(double x, double y) const
{
    const auto q = Controllo().ConvDisToVid(x, y);
    return {q.X, q.Y};
}

// Paints from back to front: grid, frames, then squares with their numbers, so the fixed lines
// stay visible over the frame lines.
void TFrameSchemaPianta::Disegna(vantor::TInputGr& g)
{
    QPainter* p = Pittore();
    if (!inpF || !p)
        return;
    const auto& ff = inpF->FiliFissi;
    // Grid in silver under the drawing, every metre.
    double x0, y0, x1, y1;
    ingombroFili(*inpF, x0, y0, x1, y1);
    p->setPen(QPen(QColor(192, 192, 192, 60), 0));
    // Starts at the first multiple of 100 inside the extents: x0 = -150 gives -100, x0 = 130 gives
    // 200.
    for (double x = std::ceil(x0 / 100) * 100; x <= x1; x += 100)
        p->drawLine(Pixel(x, y0), Pixel(x, y1));
    for (double y = std::ceil(y0 / 100) * 100; y <= y1; y += 100)
        p->drawLine(Pixel(x0, y), Pixel(x1, y));
    for (int t = 1; t <= inpF->Telai.numElems(); ++t) {
        // Grey is the default; the callback receives the colour by reference and may replace it
        // for this frame.
        QColor c = Qt::gray;
        if (fonDisegnaTelaio)
            fonDisegnaTelaio(this, t, c);
        const auto fili = inpF->Telai.getFili(t);
        for (std::size_t i = 1; i < fili.size(); ++i) {
            // Fixed lines are numbered from 1 to numFili. A pair with an end outside that range is
            // skipped, and the rest of the frame is still drawn.
            if (fili[i - 1] < 1 || fili[i] < 1 || fili[i - 1] > ff.numFili() || fili[i] > ff.numFili())
                continue;
            const auto a = ff.getFilo(fili[i - 1]), b = ff.getFilo(fili[i]);
            g.DisLinea(a.X, a.Y, b.X, b.Y, 2, vantor::ColoreDaQt(c));
        }
    }
    for (int i = 1; i <= ff.numFili(); ++i) {
        QColor c = Qt::red;
        float dim = 40;
        if (fonDisegnaFilo)
            fonDisegnaFilo(this, i, c, dim);
        const auto f = ff.getFilo(i);
        // The square is centred on the fixed line: with dim 40 and f.X 100 it runs from 80 to 120.
        g.DisRettangolo(f.X - dim / 2, f.Y + dim / 2, f.X + dim / 2, f.Y - dim / 2, 1, vantor::ColoreDaQt(c),
                        vantor::TStileRiempimento::Pieno, vantor::ColoreDaQt(c));
        // The number in the widget's font, as tall as the square.
        QFont fo = p->font();
        // dim is in plan units, so it is scaled to pixels, with 8 as the floor: 40 at scale 0.5
        // gives 20, at 0.1 it gives 8 instead of 4.
        fo.setPixelSize(std::max(8, static_cast<int>(dim * g.R_Scala())));
        p->setFont(fo);
        p->setPen(QPen(c, 1));
        p->drawText(Pixel(f.X + dim / 2 + 5, f.Y + dim / 2 + 5), QString::number(i));
    }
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

// Refits at each showing, when the layout has given the frame its size.
void TFormSchemaPiantaMod3D::showEvent(QShowEvent*) { FrameSchemaPianta1->CalcolaScala(); }

} // namespace modeleditor
