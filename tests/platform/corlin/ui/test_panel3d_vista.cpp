// The 3D panel's saved view: the picture on file is the one the panel draws,
// pixel for pixel, with what the owner lays over it and never the heads-up
// items of the screen; the format follows the extension; a write that fails
// leaves the picture the name held. The axes can be hidden; the initial
// distance frames the scene again and keeps the direction of view.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/corlin/Panel3d.h"
#include "platform/corlin/ui/Plot3d.h"

using namespace corlin;
namespace fs = std::filesystem;

namespace {

TScenaPlot ScenaMuro()
{
    TScenaPanel3D s;
    DisegnaParete(s, 1, 30, {{0, 0, 0}, {500, 0, 0}, {500, 0, 300}, {0, 0, 300}}, {}, 0xFF3060C0, false, 1, 0);
    s.Minimo = {0, -15, 0};
    s.Massimo = {500, 15, 300};
    return ScenaPlot(s);
}

std::string Byte(const fs::path& f)
{
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Pixels of the axes' red (the X axis) in a picture.
int PixelRossi(const QImage& im)
{
    int n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const QColor c = im.pixelColor(x, y);
            n += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    return n;
}

} // namespace

TEST(Panel3DVista, SalvaVistaComeDisegnataSenzaHud)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "panel3d_vista";
    fs::remove_all(dir);
    fs::create_directories(dir);
    TPanel3D p;
    p.resize(400, 300);
    p.ImpostaScena(ScenaMuro());
    p.DisegnaHudPoligono(QPolygonF({QPointF(0, 0), QPointF(60, 0), QPointF(60, 60), QPointF(0, 60)}), Qt::green);
    ASSERT_TRUE(p.SalvaVistaBMP(dir / "vista.png", 320, 240, [](QPainter& q, int, int) {
        q.fillRect(300, 220, 10, 10, Qt::magenta);
    }));
    QImage atteso(320, 240, QImage::Format_RGB32);
    {
        QPainter q(&atteso);
        p.Disegna(q, 320, 240);
        q.fillRect(300, 220, 10, 10, Qt::magenta);
    }
    const QImage letto = QImage(QString::fromStdString((dir / "vista.png").string())).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(letto.size(), QSize(320, 240));
    EXPECT_EQ(letto, atteso);
    EXPECT_NE(letto.pixelColor(10, 10), QColor(Qt::green));
    EXPECT_EQ(letto.pixelColor(305, 225), QColor(Qt::magenta));
    // The panel's own size when none is given; BMP by its extension.
    ASSERT_TRUE(p.SalvaVistaBMP(dir / "vista.bmp"));
    EXPECT_EQ(Byte(dir / "vista.bmp").substr(0, 2), "BM");
    EXPECT_EQ(QImage(QString::fromStdString((dir / "vista.bmp").string())).size(), QSize(400, 300));

    // Refused: a size of none or too large, a folder that is not there, a
    // write that cannot be made (the temporary's name taken by a folder);
    // the picture already saved stays as it was and nothing is left over.
    const std::string prima = Byte(dir / "vista.png");
    EXPECT_FALSE(p.SalvaVistaBMP(dir / "vista.png", 0, 240));
    EXPECT_FALSE(p.SalvaVistaBMP(dir / "vista.png", 40000, 240));
    EXPECT_FALSE(p.SalvaVistaBMP(dir / "manca" / "vista.png", 100, 100));
    fs::create_directories(dir / "vista.tmp.png");
    EXPECT_FALSE(p.SalvaVistaBMP(dir / "vista.png", 100, 100));
    fs::remove(dir / "vista.tmp.png");
    EXPECT_EQ(Byte(dir / "vista.png"), prima);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 2);
    fs::remove_all(dir);
}

TEST(Panel3DVista, AssiEDistanzaIniziale)
{
    TPanel3D p;
    p.resize(400, 300);
    p.ImpostaScena(ScenaMuro());
    auto immagine = [&] {
        QImage im(400, 300, QImage::Format_RGB32);
        QPainter q(&im);
        p.Disegna(q, 400, 300);
        return im;
    };
    EXPECT_TRUE(p.ShowAssi());
    EXPECT_GT(PixelRossi(immagine()), 10);
    p.SetShowAssi(false);
    EXPECT_EQ(PixelRossi(immagine()), 0);
    p.SetShowAssi(true);

    const QImage iniziale = immagine();
    p.Camera.Zoom = 3.5;
    p.Camera.PanX = 40;
    p.Camera.PanY = -25;
    EXPECT_NE(immagine(), iniziale);
    p.DistanzaIniziale();
    EXPECT_EQ(p.Camera.Zoom, 1.0);
    EXPECT_EQ(p.Camera.PanX, 0.0);
    EXPECT_EQ(p.Camera.PanY, 0.0);
    EXPECT_EQ(immagine(), iniziale);
    // The direction of view is kept.
    p.Camera.Azimut = 30;
    p.Camera.Zoom = 2;
    p.DistanzaIniziale();
    EXPECT_EQ(p.Camera.Azimut, 30.0);
    EXPECT_EQ(p.Camera.Zoom, 1.0);
}

// The frame and storey list: its lines, the choice each line asks for, and
// a choice shown from elsewhere that asks for nothing.
TEST(Panel3DVista, ElencoTelaiPiani)
{
    TFPanel3D_Frame_Telai_Piani l;
    std::vector<std::pair<int, int>> scelte;
    QObject::connect(&l, &TFPanel3D_Frame_Telai_Piani::Scelta, [&](int t, int p) { scelte.emplace_back(t, p); });
    l.CreaElenco({QStringLiteral("Telaio 1"), QStringLiteral("Telaio 2")},
                 {QStringLiteral("Piano 0"), QStringLiteral("Piano 1"), QStringLiteral("Piano 2")});
    ASSERT_EQ(l.count(), 6);
    EXPECT_EQ(l.item(0)->text(), QStringLiteral("Tutta la struttura"));
    EXPECT_EQ(l.item(3)->text(), QStringLiteral("Piano 0"));
    EXPECT_TRUE(scelte.empty());
    l.setCurrentRow(2);
    l.setCurrentRow(5);
    l.setCurrentRow(0);
    EXPECT_EQ(scelte, (std::vector<std::pair<int, int>>{{2, -1}, {0, 2}, {0, -1}}));
    scelte.clear();
    l.MostraScelta(1, -1);
    EXPECT_EQ(l.currentRow(), 1);
    l.MostraScelta(0, 1);
    EXPECT_EQ(l.currentRow(), 4);
    EXPECT_TRUE(scelte.empty());
    l.VisualizzaTutto();
    EXPECT_EQ(l.currentRow(), 0);
    EXPECT_EQ(scelte, (std::vector<std::pair<int, int>>{{0, -1}}));
}

// A column under a slab, seen from above through it: the slab is
// see-through and laid over the column after every other face, so that the
// column's red shows under the slab's light blue (figures of
// riferimenti/solaio_trasparente.py: over white, the column's faces at
// alpha 0xC0, the slab at 0x50). Laid in the faces' order by their centres,
// as before, the slab's 75 % covered the column (green 196). The pick
// buffer finds the column where it shows through, the slab beside it.
TEST(Panel3DVista, IlPilastroSottoIlSolaioSiVede)
{
    TScenaPanel3D s;
    DisegnaPlatea(s, 2, 20, {{0, 0, 300}, {1000, 0, 300}, {1000, 1000, 300}, {0, 1000, 300}}, {}, 0xFFB0D0E8, false, 1,
                  TElemTipo::Solaio);
    DisegnaAsta(s, 1, {500, 500, 0}, {500, 500, 300}, 80, 80, 0, 0xFFFF0000, false, 1, 0);
    s.Minimo = {0, 0, 0};
    s.Massimo = {1000, 1000, 320};
    const TScenaPlot sp = ScenaPlot(s);
    for (const auto& f : sp.Poligoni)
        if (f.Riempito)
            EXPECT_EQ(f.colore >> 24, f.Trasparente ? 0x50u : 0xC0u);
    TPanel3D p;
    p.resize(400, 300);
    p.ImpostaScena(sp);
    p.SetShowAssi(false);
    p.Camera.Elevazione = 60;
    QImage im(400, 300, QImage::Format_RGB32);
    {
        QPainter q(&im);
        p.Disegna(q, 400, 300);
    }
    const TProiettorePlot pr(p.Camera, s.Minimo, s.Massimo, 400, 300);
    const auto c = pr({500, 500, 150});
    const QColor px = im.pixelColor(static_cast<int>(c[0]), static_cast<int>(c[1]));
    EXPECT_NEAR(px.red(), 213, 4);
    EXPECT_NEAR(px.green(), 117, 4);
    EXPECT_NEAR(px.blue(), 130, 4);
    // Beside the column the slab over white.
    const auto d = pr({150, 150, 320});
    const QColor sl = im.pixelColor(static_cast<int>(d[0]), static_cast<int>(d[1]));
    EXPECT_NEAR(sl.red(), 213, 4);
    EXPECT_NEAR(sl.green(), 230, 4);
    EXPECT_NEAR(sl.blue(), 243, 4);
    const auto buf = BufferSelezione(s, p.Camera, 400, 300);
    EXPECT_EQ(buf[static_cast<std::size_t>(c[1]) * 400 + static_cast<std::size_t>(c[0])], 1);
    EXPECT_EQ(buf[static_cast<std::size_t>(d[1]) * 400 + static_cast<std::size_t>(d[0])], 2);
}
