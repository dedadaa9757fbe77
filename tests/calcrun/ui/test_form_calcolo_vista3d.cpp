// The 3D view of the calculation window during a pushover: hidden for a
// linear run, shown with the deformed shape once the driver draws, and
// framing the part to check; the capacity curve beside it follows the run.
#include <gtest/gtest.h>

#include <QChartView>
#include <QComboBox>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <array>
#include <cmath>
#include <filesystem>

#include "../../../src/calcrun/ui/tools/PortalePushover.h"
#include "calcrun/pushover/UPushoverNumerazione.h"
#include "calcrun/pushover/UPushoverVista3D.h"
#include "calcrun/ui/UFormCalcolo.h"
#include "calcrun/ui/UFormPushoverPassi.h"
#include "checks/ui/UFormVisualizzatoreVerifiche.h"
#include "checks/ui/UFrameVis3D.h"
#include "checks/view/UVisualizzatoreVerifiche.h"
#include "platform/corlin/ui/Plot3d.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/corlin/Sef_udaticalcolo.h"

TEST(FormCalcoloVista3D, DeformataEInquadratura)
{
    calcrun::TModelloPushover m;
    corlin::TFeCalcolo_Nl_Dati d;
    portale_pushover::Crea(m, d);
    TFormCalcolo f;
    EXPECT_FALSE(f.FrameVis3D1->isVisibleTo(&f));
    calcrun::TVistaPushover vista;
    f.CollegaVistaPushover(vista);
    ASSERT_TRUE(vista.Vista3D && vista.Stato && vista.PompaMessaggi);
    vista.Stato("Pushover +X : Analisi passo 42");
    vista.Vista3D(m, d, {});
    EXPECT_TRUE(f.FrameVis3D1->isVisibleTo(&f));
    const auto& s = f.FrameVis3D1->Scena();
    EXPECT_EQ(s.Titolo, "Deformata passo 42");
    // 15 members, two lines each (the grey model and the deformed one);
    // the six marked ends of the ground storey and the two of the beam are
    // spheres, the 3D panel's dots (segments of no length).
    EXPECT_EQ(s.Segmenti.size(), 15u * 2 + 8);
    EXPECT_EQ(std::count_if(s.Segmenti.begin(), s.Segmenti.end(), [](const auto& g) { return g.a == g.b; }), 8);
    EXPECT_EQ(s.Massimo[0], 1000);
    // The picture holds the colour of a failed end.
    f.FrameVis3D1->resize(600, 400);
    QImage img(600, 400, QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        f.FrameVis3D1->Disegna(p, 600, 400);
    }
    const QColor rottura(QRgb(0xFF000000u | corlin::FeCalcolo_Nl_Stadi_Dati[5].Colore));
    bool trovato = false;
    for (int y = 0; y < img.height() && !trovato; ++y)
        for (int x = 0; x < img.width() && !trovato; ++x)
            trovato = img.pixelColor(x, y) == rottura;
    EXPECT_TRUE(trovato);
    // The view is the 3D view frame's, in its non-linear mode, with its
    // command strip; its own paint shows the failed end too, and a redraw
    // of the frame takes the pushover's scene again.
    ASSERT_NE(f.FrameNonLineare, nullptr);
    EXPECT_EQ(f.FrameVis3D1->parentWidget(), f.FrameNonLineare);
    EXPECT_TRUE(f.FrameNonLineare->Stato.VisSef && f.FrameNonLineare->Stato.VisDatiNL);
    EXPECT_NE(f.FrameNonLineare->p3d_panel, nullptr);
    const QImage quadro = f.FrameVis3D1->grab().toImage();
    bool trovatoVista = false;
    for (int y = 0; y < quadro.height() && !trovatoVista; ++y)
        for (int x = 0; x < quadro.width() && !trovatoVista; ++x)
            trovatoVista = quadro.pixelColor(x, y) == rottura;
    EXPECT_TRUE(trovatoVista);
    // The stage legend over the view: the stages the step met (3, 4, 5),
    // the first box from (2, 2), 30 x 10, in the colour of stage 3.
    for (int st = 0; st < corlin::NumStadiNl; ++st)
        EXPECT_EQ(f.FrameNonLineare->Stato.TDatiNLStadi_Presente[std::size_t(st)], st >= 3 && st <= 5) << st;
    for (const auto& [x, y, st] : {std::array{17, 7, 3}, std::array{17, 18, 4}, std::array{17, 29, 5}})
        EXPECT_EQ(quadro.pixelColor(x, y), QColor(QRgb(0xFF000000u | corlin::FeCalcolo_Nl_Stadi_Dati[st].Colore)))
            << st;
    f.FrameNonLineare->Ridisegna();
    EXPECT_EQ(f.FrameVis3D1->Scena().Titolo, "Deformata passo 42");
    EXPECT_EQ(f.FrameVis3D1->Scena().Segmenti.size(), 15u * 2 + 8);
    // A framing narrows the box; the next plain step gives the whole back.
    d.StadiElementi[2] = {11, 11, 0};
    vista.Vista3D(m, d, calcrun::IngombroElementiStadio(m, d, 11));
    EXPECT_EQ(f.FrameVis3D1->Scena().Massimo[0], 500 + 75);
    vista.Vista3D(m, d, {});
    EXPECT_EQ(f.FrameVis3D1->Scena().Massimo[0], 1000);
    // The capacity curve follows the run beside the view, without the
    // chooser of the stored analyses.
    corlin::FeCalcolo_Nl_Dati.AzzeraDati();
    corlin::FeCalcolo_Nl_Dati.CurvaCapacita = {{0, 0}, {1.5, 800}, {3, 1000}};
    vista.PuntoCurva(3, 1000);
    const auto serie = f.FramePushover->Chart1->chart()->series();
    ASSERT_FALSE(serie.isEmpty());
    EXPECT_EQ(static_cast<QLineSeries*>(serie.first())->count(), 3);
    EXPECT_FALSE(f.FramePushover->ComboBox1->isVisibleTo(&f));
    corlin::FeCalcolo_Nl_Dati.AzzeraDati();
    // The centre alone moves the box, its size kept.
    f.SettaCentroIngombro({0, 0, 0});
    EXPECT_EQ(f.FrameVis3D1->Scena().Minimo[0], -500);
    EXPECT_EQ(f.FrameVis3D1->Scena().Massimo[2], 450);
}

namespace {

// The sphere of identifier `id` as the panel's scene holds it: one dot (a
// segment of no length) at its centre, `larghezza` pixels wide.
bool SferaVista(const TFormCalcolo& f, int32_t id, double& larghezza, corlin::TPunto3* centro = nullptr)
{
    const auto& sv = f.FrameNonLineare->Panel3D1->ScenaVisVer;
    larghezza = 0;
    int n = 0;
    for (std::size_t k = 0; k < sv.Scena.Segmenti.size(); ++k) {
        const auto& g = sv.Scena.Segmenti[k];
        if (sv.IdSegmenti[k] != id || g.a != g.b)
            continue;
        larghezza = g.spessore;
        if (centro)
            *centro = g.a;
        ++n;
    }
    return n == 1;
}

std::size_t Conta(const std::vector<int32_t>& ids, int32_t id) { return std::size_t(std::count(ids.begin(), ids.end(), id)); }

} // namespace

// A click on a hinge sphere in the non-linear view picks its member and
// end (the member-end chart of that hinge), the member drawn yellow in its
// cylinder and the sphere large; a right click drops the pick; the circled
// plus on the strip draws the crosses through the spheres.
// The stage legend of the view frame: one box and one name per stage the
// step met, the 3D panel's heads-up items over the view (on the screen
// only), where the frame's list of them puts them.
TEST(FormCalcoloVista3D, LegendaStadiDelPannello3D)
{
    calcrun::TModelloPushover m;
    corlin::TFeCalcolo_Nl_Dati d;
    portale_pushover::Crea(m, d);
    TFormCalcolo f;
    calcrun::TVistaPushover vista;
    f.CollegaVistaPushover(vista);
    vista.Stato("Pushover +X : Analisi passo 42");
    vista.Vista3D(m, d, {});
    f.FrameVis3D1->resize(600, 400);
    const QImage quadro = f.FrameVis3D1->grab().toImage();
    const std::filesystem::path dir = std::filesystem::path(MOVRA_TEST_TMP) / "vista3d_legenda";
    std::filesystem::create_directories(dir);
    quadro.save(QString::fromStdString((dir / "quadro.png").string()));
    const auto voci = checks::LegendaStadiVis3D(f.FrameNonLineare->Stato);
    ASSERT_EQ(voci.size(), 3u);   // stages 3, 4 and 5
    const auto& box = f.FrameVis3D1->HudPoligoni();
    const auto& testi = f.FrameVis3D1->HudTesti();
    ASSERT_EQ(box.size(), voci.size());
    ASSERT_EQ(testi.size(), voci.size());
    for (std::size_t k = 0; k < voci.size(); ++k) {
        const auto& v = voci[k];
        EXPECT_EQ(box[k].Punti.boundingRect(), QRectF(v.X, v.Y, v.Larghezza, v.Altezza)) << k;
        EXPECT_EQ(box[k].Riempimento, QColor::fromRgba(v.Colore)) << k;
        EXPECT_EQ(testi[k].Testo.toStdString(), v.Testo);
        EXPECT_EQ(testi[k].Punto, QPointF(v.XTesto, v.YTesto));
        EXPECT_EQ(testi[k].Font.pixelSize(), 10);
        EXPECT_EQ(testi[k].Colore, QColor(Qt::black));
        // On the screen where the item says.
        EXPECT_EQ(quadro.pixelColor(v.X + v.Larghezza / 2, v.Y + v.Altezza / 2), QColor::fromRgba(v.Colore)) << k;
    }
    // A saved picture of the view holds the model alone.
    const std::filesystem::path png = dir / "vista.png";
    ASSERT_TRUE(f.FrameVis3D1->SalvaVistaBMP(png, 600, 400));
    const QImage salvata(QString::fromStdString(png.string()));
    EXPECT_NE(salvata.pixelColor(voci[0].X + 5, voci[0].Y + 5), QColor::fromRgba(voci[0].Colore));
}

TEST(FormCalcoloVista3D, SferaCliccataEstremoECroce)
{
    calcrun::TModelloPushover m;
    corlin::TFeCalcolo_Nl_Dati d;
    portale_pushover::Crea(m, d);
    corlin::FeCalcolo_Nl_Temp.Azzera();
    TFormCalcolo f;
    calcrun::TVistaPushover vista;
    f.CollegaVistaPushover(vista);
    vista.Vista3D(m, d, {});
    f.FrameVis3D1->resize(600, 400);
    // The sphere at end J of the middle ground column, under the mouse.
    const auto& sc = f.FrameVis3D1->Scena();
    const corlin::TProiettorePlot pr(f.FrameVis3D1->Camera, sc.Minimo, sc.Massimo, f.FrameVis3D1->width(),
                                       f.FrameVis3D1->height());
    const corlin::TPunto3 cJ{548, 0, 239.6};
    const auto p = pr(cJ);
    ASSERT_EQ(f.FrameNonLineare->Panel3D1->ElementoIn(p[0], p[1]), 400002);
    // A click of the mouse there, as the user gives it.
    QTest::mouseClick(f.FrameNonLineare->Panel3D1, Qt::LeftButton, {}, QPoint(int(std::lround(p[0])), int(std::lround(p[1]))));
    EXPECT_EQ(f.FrameNonLineare->UltimoIdSelezionato, 400002);
    const auto& t = corlin::FeCalcolo_Nl_Temp;
    EXPECT_EQ(t.AstaSelezionata, 2);
    EXPECT_TRUE(t.EstremoSelezionato);
    EXPECT_EQ(t.Estremo, 2);
    // The picked sphere: the panel's dot of radius 24, highlighted,
    // 24 / 2 + 2 + 3 = 17 pixels; end I's of radius 12, 12 / 2 + 2 = 8.
    double r = 0;
    ASSERT_TRUE(SferaVista(f, 400002, r));
    EXPECT_FLOAT_EQ(r, 17);
    ASSERT_TRUE(SferaVista(f, 500002, r));   // end I of the member
    EXPECT_FLOAT_EQ(r, 8);
    const auto& sv = f.FrameNonLineare->Panel3D1->ScenaVisVer;
    // The member's cylinder: the ten faces under the identifier of end I
    // (its sphere is a dot, no face).
    EXPECT_EQ(Conta(sv.IdPoligoni, 500002), 10u);
    for (std::size_t k = 0; k < sv.Scena.Segmenti.size(); ++k)
        if (sv.IdSegmenti[k] == 2) {
            EXPECT_EQ(sv.Scena.Segmenti[k].colore, calcrun::ColoreAstaSceltaFrameNL);
        }
    // The member-end chart of that hinge.
    const auto serie = f.FramePushover->Chart1->chart()->series();
    ASSERT_FALSE(serie.isEmpty());
    EXPECT_EQ(serie.first()->name(), QStringLiteral("Asta 2 Estremo FINALE"));

    // The crosses.
    auto* croce = f.FrameNonLineare->findChild<QToolButton*>(QStringLiteral("BtCroce"));
    ASSERT_NE(croce, nullptr);
    croce->click();
    EXPECT_TRUE(f.FrameNonLineare->VisCroce);
    EXPECT_EQ(Conta(f.FrameNonLineare->Panel3D1->ScenaVisVer.IdSegmenti, 400002), 3u + 1u);   // and its dot

    // A right click ends the pick: nothing selected, the sphere small again.
    QTest::mouseClick(f.FrameNonLineare->Panel3D1, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(t.AstaSelezionata, 0);
    ASSERT_TRUE(SferaVista(f, 400002, r));
    EXPECT_FLOAT_EQ(r, 8);
    EXPECT_EQ(Conta(f.FrameNonLineare->Panel3D1->ScenaVisVer.IdPoligoni, 500002), 0u);
    ASSERT_TRUE(SferaVista(f, 500002, r));
}

// After the run the chooser's analysis is what the view draws: its last
// step on the run's model, the whole model framed.
// Figures: tests/calcrun/riferimenti/pushover_vista_frame.py.
TEST(FormCalcoloVista3D, AnalisiScelteDopoIlCalcolo)
{
    namespace fs = std::filesystem;
    calcrun::TModelloPushover m;
    corlin::TFeCalcolo_Nl_Dati d;
    portale_pushover::Crea(m, d);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_calcolo_analisi_scelte";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path base = dir / "Archivio.calcolazione";
    corlin::TFeCalcolo_Nl_Dati::AzzeraFile(base);
    // Two analyses: the step of the fixture, then the same sway doubled.
    d.SalvaSuFile(base, corlin::DirAnalisiNL(0, true, 1, 1));
    corlin::TFeCalcolo_Nl_Dati d2 = d;
    for (auto& v : d2.ValNodiNL)
        for (auto& c : v)
            c *= 2;
    d2.SalvaSuFile(base, corlin::DirAnalisiNL(0, true, -1, 1));

    TFormCalcolo f;
    calcrun::TVistaPushover vista;
    f.CollegaVistaPushover(vista);
    vista.Vista3D(m, d, calcrun::IngombroElementiStadio(m, d, 5));
    ASSERT_TRUE(f.FramePushover->Carica(base));
    f.FramePushover->ComboBox1Change(1);
    // End J of the middle ground column, from (500, 0, 0) to (500 + 120,
    // 0, 300 - 1): a fifth of the way back from end J.
    double w = 0;
    corlin::TPunto3 c{};
    ASSERT_TRUE(SferaVista(f, 400002, w, &c));
    EXPECT_NEAR(c[0], 596, 1e-9);
    EXPECT_NEAR(c[2], 239.2, 1e-9);
    EXPECT_EQ(f.FrameVis3D1->Scena().Massimo[0], 1000);
    f.FramePushover->ComboBox1Change(0);
    ASSERT_TRUE(SferaVista(f, 400002, w, &c));
    EXPECT_NEAR(c[0], 548, 1e-9);
    corlin::FeCalcolo_Nl_Dati.AzzeraDati();
    fs::remove_all(dir);
}

// Opened to browse, two stored analyses, the numbering of the first only:
// the second never shows its stages on the first one's members; the view
// is left without them and the status line says why, and the first comes
// back as it was.
TEST(FormCalcoloVista3D, ConsultazioneConUnaSolaAnalisiNumerata)
{
    namespace fs = std::filesystem;
    calcrun::TModelloPushover m;
    corlin::TFeCalcolo_Nl_Dati d;
    portale_pushover::Crea(m, d);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_calcolo_una_numerata";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path base = dir / "Archivio.calcolazione";
    corlin::TFeCalcolo_Nl_Dati::AzzeraFile(base);
    const auto prima = corlin::DirAnalisiNL(0, true, 1, 1), seconda = corlin::DirAnalisiNL(0, true, -1, 1);
    d.SalvaSuFile(base, prima);
    d.SalvaSuFile(base, seconda);
    calcrun::SalvaNumerazionePushover(base, prima, m);

    nubrel::TInputMovra modello;
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base.string());
    TFormCalcolo f;
    std::size_t sfere1 = 0, sfere2 = 1, sfere3 = 0;
    bool stadi2 = true;
    QString stato1, stato2, stato3;
    QTimer t;
    t.setInterval(20);
    int giri = 0;
    auto sfere = [&] {
        std::size_t n = 0;
        for (const int32_t id : f.FrameNonLineare->Panel3D1->ScenaVisVer.IdSegmenti)
            n += id >= calcrun::BaseIdCernieraJFrameNL ? 1 : 0;
        return n;
    };
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (!f.isVisible() && ++giri < 100)
            return;
        t.stop();
        sfere1 = sfere();
        stato1 = f.StaticText1->text();
        f.FramePushover->ComboBox1Change(1);
        sfere2 = sfere();
        stadi2 = false;
        for (const bool b : f.FrameNonLineare->Stato.TDatiNLStadi_Presente)
            stadi2 = stadi2 || b;
        stato2 = f.StaticText1->text();
        f.FramePushover->ComboBox1Change(0);
        sfere3 = sfere();
        stato3 = f.StaticText1->text();
        f.Button1->click();
    });
    t.start();
    f.showModal(modello, false, lin, false);
    // The fixture's step: eight spheres, a dot each.
    EXPECT_EQ(sfere1, 8u);
    EXPECT_EQ(stato1, QStringLiteral("Seleziona la fase desiderata"));
    EXPECT_EQ(sfere2, 0u);
    EXPECT_FALSE(stadi2);
    EXPECT_EQ(stato2.toStdString(), "Nota: numerazione del modello a fibre senza l'analisi " +
                                        corlin::FeCalcolo_Nl_DirAnalisiNL_Info[seconda].DescrRid +
                                        ": la vista mostra il modello lineare, senza gli stadi degli elementi");
    EXPECT_EQ(sfere3, 8u);
    EXPECT_EQ(stato3, QStringLiteral("Seleziona la fase desiderata"));
    corlin::FeCalcolo_Nl_Dati.AzzeraDati();
    fs::remove_all(dir);
}
