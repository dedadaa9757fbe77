// The calculation window's model view: on the walls example with one wall
// left without thickness (a copy made here), the preparation cannot mesh
// that wall and says so; the view marks that wall red, by its global
// number, and leaves every other wall and member grey (the scene's faces,
// and pure red pixels in an offscreen render only where that wall lies).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <filesystem>

#include "calcrun/linear/URisultatiCalcolo.h"
#include "calcrun/ui/UFormCalcolo.h"
#include "checks/ui/UFormVisualizzatoreVerifiche.h"
#include "checks/ui/UFrameVis3D.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"

namespace fs = std::filesystem;
using namespace checks;

namespace {

uint32_t Argb(vantor::TColor c) { return 0xFF000000u | (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF); }

// The distance in plan of a point from the segment a-b.
double DistanzaPianta(double x, double y, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(x - ax - t * dx, y - ay - t * dy);
}

} // namespace

TEST(FormCalcoloVistaModello, MuroNonMeshatoSegnatoSullaVista)
{
    nubrel::TInputMovra m;
    nubrel::CreaEdificioPareti(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
    int piano = -1;
    for (int s = 0; s <= m.Muri.numPiani() && piano < 0; ++s)
        for (int n = 1; n <= m.Muri.numElementi(s) && piano < 0; ++n)
            if (m.Muri.Elem(s, n).Tamponamento == 0 && m.Muri.Elem(s, n).Altezza > 0)
                piano = s;
    ASSERT_GE(piano, 0);
    m.Muri.MutElem(piano, 1).Spessore = 0;
    const auto muro = m.Muri.Elem(piano, 1);
    const int32_t glob = m.Muri.getIdGlobale(piano, 1);
    ASSERT_GT(glob, 0);

    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_calcolo_vista_modello";
    fs::remove_all(dir);
    fs::create_directories(dir);
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo((dir / "Archivio").string() + calcrun::SuffissoCalcolo);
    TFormCalcolo f;
    f.resize(900, 700);
    QStringList righe;
    std::vector<checkdata::TEsitoVerifica> pareti;
    QImage img, senza;
    TScenaVisVer scena;
    QTimer t;
    t.setInterval(50);
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (!f.PanelBottoni->isVisible())
            return;
        t.stop();
        for (int i = 0; i < f.LBMessaggi->count(); ++i)
            righe << f.LBMessaggi->item(i)->text();
        pareti = f.FrameModello->Stato.RisVer[TEVR_Pareti];
        f.FrameModello->Ridisegna();
        img = f.FrameModello->Panel3D1->grab().toImage();
        scena = f.FrameModello->Panel3D1->ScenaVisVer;
        // The same picture without the marks: the axes' red X stays in both.
        auto marcata = f.FrameModello->Stato.RisVer;
        f.FrameModello->Stato.CancellaRisultatiVerifiche();
        f.FrameModello->Ridisegna();
        senza = f.FrameModello->Panel3D1->grab().toImage();
        f.FrameModello->Stato.RisVer = marcata;
        img.save(QString::fromStdString((fs::path(MOVRA_TEST_TMP) / "form_calcolo_vista_modello.png").string()));
        f.BtnUscita->click();
    });
    t.start();
    EXPECT_FALSE(f.showModal(m, false, lin));
    ASSERT_FALSE(righe.isEmpty());
    EXPECT_TRUE(righe.join('\n').contains(QStringLiteral("spessore"))) << righe.join('\n').toStdString();
    // Sized by the walls' global numbers; only that wall marked.
    ASSERT_EQ(pareti.size(), static_cast<std::size_t>(m.Muri.getNumElemsGlob()) + 1);
    for (std::size_t i = 1; i < pareti.size(); ++i)
        EXPECT_EQ(pareti[i], static_cast<int32_t>(i) == glob ? checkdata::EV_KO : checkdata::EV_None) << i;
    // The wire view draws the walls' outlines: red on the marked wall's
    // line, never elsewhere.
    const int w = f.FrameModello->Panel3D1->width(), h = f.FrameModello->Panel3D1->height();
    const corlin::TProiettorePlot pr(f.FrameModello->Panel3D1->Camera, scena.Scena.Minimo, scena.Scena.Massimo, w, h);
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    int rosse = 0;
    auto segna = [&](const corlin::TPunto3& p) {
        EXPECT_LT(DistanzaPianta(p[0], p[1], muro.X1, muro.Y1, muro.X2, muro.Y2), 1.0);
        const auto a = pr(p);
        x0 = std::min(x0, a[0]), y0 = std::min(y0, a[1]), x1 = std::max(x1, a[0]), y1 = std::max(y1, a[1]);
    };
    for (const auto& q : scena.Scena.Poligoni)
        if ((q.colore | 0xFF000000u) == Argb(ColoreEsitoKoVis3D)) {
            ++rosse;
            for (const auto& p : q.p)
                segna(p);
        }
    for (const auto& g : scena.Scena.Segmenti)
        if ((g.colore | 0xFF000000u) == Argb(ColoreEsitoKoVis3D)) {
            ++rosse;
            segna(g.a);
            segna(g.b);
        }
    EXPECT_GT(rosse, 0);
    // The picture: pure red pixels that the marks add, all of them within
    // the marked wall's
    // projected box (widened by the lines' half width).
    int pixelRossi = 0, fuori = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == QColor(255, 0, 0) && senza.pixelColor(x, y) != QColor(255, 0, 0)) {
                ++pixelRossi;
                fuori += x < x0 - 4 || x > x1 + 4 || y < y0 - 4 || y > y1 + 4;   // the lines' width
            }
    EXPECT_GT(pixelRossi, 20);
    EXPECT_EQ(fuori, 0);
}
