// The 2D drawing control as a Qt widget: the owner's content painted at the
// fitted view in the operations' colours and widths, the mouse as the input
// function says, the wheel zooming about the cursor, a drag moving the
// view, a double click and a new size fitting it again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <cmath>

#include "platform/ui/InputGrQt.h"

using namespace vantor;

namespace {

// A 400 x 300 control on white showing the square 0..100 x 0..100 (no
// margin: 3 px a unit, the square's corner (0, 0) at pixel (50, 300)).
struct TProvaInputGr {
    TInputGrQt w;
    int dipinto = 0;
    TProvaInputGr()
    {
        w.resize(400, 300);
        auto& c = w.Controllo();
        c.OnIngDis = [](double& x1, double& y1, double& x2, double& y2) {
            x1 = 0, y1 = 0, x2 = 100, y2 = 100;
            return true;
        };
        c.OnPaint = [this](TInputGr& g) {
            ++dipinto;
            g.DisRettangolo(10, 10, 40, 40, 1, clBlack, TStileRiempimento::Pieno, clRed);
            g.DisLinea(0, 90, 100, 90, 3, clBlue);
            g.DisCerchio(70, 30, 10, 1, clBlack, clGreen);
        };
        w.show();
        QApplication::processEvents();
    }
    QImage Immagine() { return w.grab().toImage(); }
};

} // namespace

TEST(InputGrQt, DisegnaAllaVistaAdattata)
{
    TProvaInputGr p;
    EXPECT_GT(p.dipinto, 0);
    EXPECT_DOUBLE_EQ(p.w.Controllo().R_Scala(), 3);
    const QImage im = p.Immagine();
    // The red square 10..40: pixels 80..170 across, 180..270 down.
    EXPECT_EQ(im.pixelColor(125, 225), QColor(255, 0, 0));
    // The blue line at y 90: pixel row 30, 3 px wide.
    EXPECT_EQ(im.pixelColor(200, 30), QColor(0, 0, 255));
    // The green disc about (70, 30): pixel (260, 210), radius 30 px.
    EXPECT_EQ(im.pixelColor(260, 210), QColor(0, 128, 0)); // clGreen
    EXPECT_EQ(im.pixelColor(260, 175), QColor(255, 255, 255));
    EXPECT_EQ(im.pixelColor(20, 20), QColor(255, 255, 255));
}

// The selection reports the click's model point; the right button and the
// middle one drag the view instead; without an input function the left
// button does nothing.
TEST(InputGrQt, ClicTrascinamentoEZoom)
{
    TProvaInputGr p;
    auto& c = p.w.Controllo();
    std::vector<TPointD> selez;
    c.OnElemSelez = [&](double x, double y, TPulsanteInputGr b) {
        EXPECT_EQ(b, TPulsanteInputGr::Sinistro);
        selez.push_back({x, y});
    };
    QTest::mouseClick(&p.w, Qt::LeftButton, {}, QPoint(80, 270));
    EXPECT_TRUE(selez.empty());
    c.setFunzInput(TFunzioneInput::Selezione);
    QTest::mouseClick(&p.w, Qt::LeftButton, {}, QPoint(80, 270));
    ASSERT_EQ(selez.size(), 1u);
    EXPECT_NEAR(selez[0].X, 10, 1e-9);
    EXPECT_NEAR(selez[0].Y, 10, 1e-9);
    // A drag with the right button by (30, -15) pixels.
    QTest::mousePress(&p.w, Qt::RightButton, {}, QPoint(100, 100));
    QMouseEvent m(QEvent::MouseMove, QPointF(130, 85), p.w.mapToGlobal(QPointF(130, 85)), Qt::NoButton,
                  Qt::RightButton, {});
    QApplication::sendEvent(&p.w, &m);
    QTest::mouseRelease(&p.w, Qt::RightButton, {}, QPoint(130, 85));
    EXPECT_EQ(selez.size(), 1u);
    EXPECT_NEAR(c.ConvDisToVid(0, 0).X, 80, 1e-9);
    EXPECT_NEAR(c.ConvDisToVid(0, 0).Y, 285, 1e-9);
    // The wheel by one notch (120) about the pixel (200, 150): 1.0015^120
    // closer, the model point there stays.
    const TPointD sotto = c.ConvVidToDis(200, 150);
    QWheelEvent r(QPointF(200, 150), p.w.mapToGlobal(QPointF(200, 150)), QPoint(), QPoint(0, 120), Qt::NoButton, {},
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(&p.w, &r);
    EXPECT_NEAR(c.R_Scala(), 3 * std::pow(1.0015, 120), 1e-9);
    EXPECT_NEAR(c.ConvDisToVid(sotto.X, sotto.Y).X, 200, 1e-9);
    EXPECT_NEAR(c.ConvDisToVid(sotto.X, sotto.Y).Y, 150, 1e-9);
    // A double click with the middle button fits the view again.
    QTest::mouseDClick(&p.w, Qt::MiddleButton, {}, QPoint(10, 10));
    EXPECT_DOUBLE_EQ(c.R_Scala(), 3);
    EXPECT_NEAR(c.ConvDisToVid(0, 0).X, 50, 1e-9);
    // A new size fits it too: 200 x 300, the width governs (2 px a unit).
    p.w.resize(200, 300);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(c.R_Scala(), 2);
    EXPECT_NEAR(c.ConvDisToVid(0, 0).Y, 250, 1e-9);
}

// A point input of open length: left clicks give the points, the right
// button ends it (no drag then).
TEST(InputGrQt, InputDiPuntiFinoAlTastoDestro)
{
    TProvaInputGr p;
    auto& c = p.w.Controllo();
    std::vector<TPointD> punti;
    c.OnElemInput = [&](const std::vector<TPointD>& q, bool&) { punti = q; };
    c.setFunzInput(TFunzioneInput::InputPunti);
    c.setPuntiInput(0);
    QTest::mouseClick(&p.w, Qt::LeftButton, {}, QPoint(50, 300 - 1));
    QTest::mouseClick(&p.w, Qt::LeftButton, {}, QPoint(350, 0 + 1));
    EXPECT_TRUE(punti.empty());
    QTest::mouseClick(&p.w, Qt::RightButton, {}, QPoint(200, 150));
    ASSERT_EQ(punti.size(), 2u);
    EXPECT_NEAR(punti[1].X, 100, 1e-9);
    EXPECT_NEAR(punti[1].Y, 99.666666667, 1e-6);
    EXPECT_EQ(c.FunzInput(), TFunzioneInput::Nessuna);
    EXPECT_NEAR(c.ConvDisToVid(0, 0).X, 50, 1e-9); // the view did not move
}
