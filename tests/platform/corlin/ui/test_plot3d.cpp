// The result-plot window on a small frame: it shows the chosen result,
// rotates and zooms with the mouse, saves a picture that opens as an image,
// and says when the results cannot be read instead of drawing stale ones.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>
#include <filesystem>

#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/ui/Plot3d.h"
#include "../Modelli.h"

using namespace corlin;
using namespace corlin::prova;

TEST(FormPlot3D, MostraRuotaESalva)
{
    TSefInput s = Vuoto(1, false);
    const int a = Nodo(s, 0, 0, 0, true), b = Nodo(s, 0, 0, 300), c = Nodo(s, 400, 0, 300), d = Nodo(s, 400, 0, 0, true);
    Asta(s, a, b);
    Asta(s, b, c);
    Asta(s, c, d);
    s.Nodi[b].Forze[1].X = 2000;
    TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo(FileProva("portale_plot.calcolazione"));
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr));
    TFormPlot3Dsw f(calc, nullptr, true);
    TOpzioniPlot o;
    o.Risultato = TRisultatoPlot::MomentoY;
    f.ImpostaOpzioni(o);
    f.Aggiorna();
    EXPECT_TRUE(f.LbTitolo->text().contains(QStringLiteral("Momento flettente My")));
    EXPECT_GT(f.Pannello->Scena().Segmenti.size(), 3u);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    const double az = f.Pannello->Camera.Azimut;
    QTest::mousePress(f.Pannello, Qt::LeftButton, {}, QPoint(100, 100));
    QMouseEvent move(QEvent::MouseMove, QPointF(140, 100), f.Pannello->mapToGlobal(QPointF(140, 100)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.Pannello, &move);
    EXPECT_NE(f.Pannello->Camera.Azimut, az);
    const std::string file = FileProva("portale.png");
    std::filesystem::remove(file);
    ASSERT_TRUE(f.SalvaImmagine(file, 640, 480));
    QImage img(QString::fromStdString(file));
    EXPECT_EQ(img.width(), 640);
    EXPECT_EQ(img.height(), 480);

    // Another file that is not a result file: a message, no picture.
    f.ImpostaInsiemi({{"Calcolo standard", FileProva("nessuno.calcolazione"), 0}});
    f.Aggiorna();
    EXPECT_TRUE(f.LbTitolo->text().startsWith(QStringLiteral("Risultati non disponibili")));
    EXPECT_TRUE(f.Pannello->Scena().Segmenti.empty());
    // The object still names its own file afterwards.
    EXPECT_EQ(calc.getNomeFileCalcolo(), FileProva("portale_plot.calcolazione"));
}
