// The Qt rasteriser draws what engine code asks, offscreen.
#include <gtest/gtest.h>

#include "platform/ui/RasterizzatoreQt.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor/Errori.h"

using namespace vantor;

TEST(RasterizzatoreQt, LineeRiempimentiTesti)
{
    RasterizzatoreQt r;
    r.Inizia(100, 80, clWhite);
    r.Penna(clRed, 3);
    r.Linea(10, 10, 90, 10);
    r.Riempi({{20, 30}, {60, 30}, {60, 70}, {20, 70}}, clBlue);
    r.Penna(clBlack, 1);
    r.Polilinea({{70, 30}, {95, 30}, {95, 60}}, false);
    r.Arco(50, 50, 5, 0, 360);
    r.Testo(5, 78, "Movra", 12, 0, clGreen);
    auto b = r.Termina();
    ASSERT_EQ(b.Width(), 100);
    ASSERT_EQ(b.Height(), 80);
    EXPECT_EQ(b.Pixel(50, 10), clRed);
    EXPECT_EQ(b.Pixel(40, 40), clBlue);
    EXPECT_EQ(b.Pixel(5, 5), clWhite);
    EXPECT_EQ(b.Pixel(95, 45), clBlack);
    int verdi = 0;
    for (int y = 60; y < 80; ++y)
        for (int x = 0; x < 60; ++x)
            if (b.Pixel(x, y) != clWhite && b.Pixel(x, y) != clBlue) ++verdi;
    EXPECT_GT(verdi, 5); // the text left some ink
    EXPECT_THROW(r.Inizia(0, 10, clWhite), ERangeError);
}

TEST(RasterizzatoreQt, DisegnoInBitmapDalleChiamateDelMotore)
{
    InstallaRasterizzatoreQt();
    TDXFReaderD d;
    d.AddLayer("ROSSO", 1, "", 0.5f);
    d.AddBox(0, 0, 100, 50, "ROSSO");
    d.AddLinea(0, 25, 100, 25, "ROSSO");
    auto r = CreaRasterizzatore();
    auto b = d.Bitmap(204, 108, *r);
    // The box fills the picture with a 4-pixel margin, y upward: its middle line at row 54.
    EXPECT_EQ(b.Pixel(100, 54), clRed);
    EXPECT_EQ(b.Pixel(100, 30), clWhite);
    EXPECT_EQ(b.Pixel(1, 1), clWhite);
    InstallaRasterizzatore({});
}
