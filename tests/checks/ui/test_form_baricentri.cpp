// The centres viewer on the calculated example: the centres box follows the
// floor chosen, the weights' totals and the isolation values follow the
// include boxes and the period, the plan is saved as a picture.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "checks/piano_tre_pareti.h"
#include "checks/ui/UFormBaricentri.h"
#include "platform/corlin/ui/Plot3d.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_utils.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"

using namespace checks;
namespace fs = std::filesystem;

TEST(FormBaricentri, ExampleFloorsTotalsPeriodAndPicture)
{
    auto e = esempio_test::EsempioCondiviso("form_baricentri");
    ASSERT_TRUE(e->Riuscito);
    TFormVisualizzaBaricentri f;
    f.Prepara(e->Modello, e->Calcolo);
    const auto& b = f.Baricentri();
    const int n = b.NumPianiUsati();
    ASSERT_GE(n, 2);
    ASSERT_EQ(f.CBPiani->count(), n + 1);
    EXPECT_EQ(f.CBPiani->itemText(0), QStringLiteral("IMP. 0"));
    EXPECT_EQ(f.CBPiani->currentIndex(), 1); // opens on floor 1
    EXPECT_EQ(f.SG_rigidezze->rowCount(), n);
    EXPECT_EQ(f.StringGridEx1->rowCount(), n + 2);
    EXPECT_EQ(f.StringGridEx1->item(n + 1, 0)->text(), QStringLiteral("TOT"));

    for (int i = 1; i <= n; ++i) {
        f.CBPiani->setCurrentIndex(i);
        const auto t = TestiBaricentriPiano(b.Piani[static_cast<std::size_t>(i)]);
        EXPECT_EQ(f.LabBarMasse->text().toStdString(), t[0]) << i;
        EXPECT_EQ(f.LabBarDist->text().toStdString(), t[3]) << i;
        EXPECT_NE(t[3].find("Distanza="), std::string::npos);
    }

    // Every floor included, T = 2.00 s: K = π² M, M = ΣW / g.
    double w = 0;
    for (const auto& p : b.Piani)
        w += p.PesoW;
    EXPECT_NEAR(f.Isolamento().Massa, w / b.Gravita, 1e-9 * w);
    EXPECT_NEAR(f.Isolamento().Rigidezza, std::numbers::pi * std::numbers::pi * f.Isolamento().Massa, 1e-6);
    EXPECT_EQ(f.StringGridEx1->item(n + 1, 4)->text(), QString::number(w, 'f', 0));
    // G1 and G2 apart (the example's finishes and partitions are G2), their
    // sum the floor's permanent weight.
    EXPECT_EQ(f.StringGridEx1->horizontalHeaderItem(1)->text(), QStringLiteral("G1ki [daN]"));
    EXPECT_EQ(f.StringGridEx1->horizontalHeaderItem(2)->text(), QStringLiteral("G2ki [daN]"));
    EXPECT_EQ(f.StringGridEx1->horizontalHeaderItem(2)->toolTip(), QStringLiteral("Peso carichi permanenti non-strutturali"));
    EXPECT_FALSE(b.PesiG2NonSeparati);
    EXPECT_FALSE(f.LabNotaPesi->isVisibleTo(&f));
    double g2 = 0;
    for (int i = 0; i <= n; ++i) {
        const auto& p = b.Piani[static_cast<std::size_t>(i)];
        EXPECT_EQ(f.StringGridEx1->item(i, 1)->text(), QString::number(p.PesoG - p.PesoG2, 'f', 0)) << i;
        EXPECT_EQ(f.StringGridEx1->item(i, 2)->text(), QString::number(p.PesoG2, 'f', 0)) << i;
        g2 += p.PesoG2;
    }
    EXPECT_GT(g2, 0);
    EXPECT_EQ(f.StringGridEx1->item(n + 1, 2)->text(), QString::number(g2, 'f', 0));
    EXPECT_TRUE(f.LabKTot->text().startsWith(QStringLiteral("K tot.: ")));
    EXPECT_TRUE(f.LabelSpostSLC->text().startsWith(QStringLiteral("Sslc: ")));
    EXPECT_GT(f.Isolamento().Spostamento, 0);

    // A period the edit refuses empties the stiffness and the displacement.
    f.EditPeriodo->setText(QStringLiteral("abc"));
    EXPECT_TRUE(f.LabKTot->text().isEmpty());
    EXPECT_TRUE(f.LabelSpostSLC->text().isEmpty());
    f.EditPeriodo->setText(QStringLiteral("2,00"));
    EXPECT_FALSE(f.LabKTot->text().isEmpty());

    // Every floor left out: totals, mass and stiffness zero.
    for (int i = 0; i <= n; ++i)
        f.StringGridEx1->item(i, 5)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(f.StringGridEx1->item(n + 1, 4)->text(), QStringLiteral("0"));
    EXPECT_EQ(f.StringGridEx1->item(n + 1, 2)->text(), QStringLiteral("0"));
    EXPECT_EQ(f.Isolamento().Massa, 0.0);
    EXPECT_EQ(f.Isolamento().Rigidezza, 0.0);
    EXPECT_EQ(f.LabMassaTot->text(), QStringLiteral("Massa tot.: 0.00 t"));

    // The plan with every floor's centres, saved as a picture.
    f.CBVisTuttiIBaricentri->setChecked(true);
    const fs::path png = fs::path(MOVRA_TEST_TMP) / "form_baricentri" / "pianta.png";
    ASSERT_TRUE(f.SalvaImmagine(png));
    QImage img(QString::fromStdString(png.string()));
    ASSERT_FALSE(img.isNull());
    int colorati = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            if (img.pixelColor(x, y) != Qt::white)
                ++colorati;
    EXPECT_GT(colorati, 500); // members, ellipses and markers drawn
    if (const char* d = std::getenv("MOVRA_SCREENSHOT_DIR")) {
        f.resize(1100, 640);
        f.show();
        f.grab().save(QString::fromStdString((fs::path(d) / "baricentri.png").string()));
    }
}

// Results of a run that kept G2 inside G1: the first column holds their sum
// under its own heading, G2 shows "-" and the note says why; the totals
// and the isolation mass stay those of the whole weight.
TEST(FormBaricentri, PesiG2NonSeparatiDiUnCalcoloPrecedente)
{
    auto e = esempio_test::EsempioCondiviso("form_baricentri");
    ASSERT_TRUE(e->Riuscito);
    corlin::TSefInput sef;
    e->Calcolo.GetSefInput(sef);
    std::fill(sef.Peso3.begin(), sef.Peso3.end(), 0.0);
    corlin::TDatiCalcoloSEF calc;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "form_baricentri_g2";
    fs::create_directories(dir);
    calc.setNomeFileCalcolo((dir / "vecchio.calc").string());
    corlin::TPlot3DDatiGr plot;
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(sef, nullptr, plot, nullptr, false, nullptr, nullptr));
    TFormVisualizzaBaricentri f;
    f.Prepara(e->Modello, calc);
    const auto& b = f.Baricentri();
    ASSERT_TRUE(b.PesiG2NonSeparati);
    const int n = b.NumPianiUsati();
    EXPECT_EQ(f.StringGridEx1->horizontalHeaderItem(1)->text(), QStringLiteral("G1ki+G2ki [daN]"));
    double w = 0;
    for (int i = 0; i <= n; ++i) {
        const auto& p = b.Piani[static_cast<std::size_t>(i)];
        EXPECT_EQ(f.StringGridEx1->item(i, 1)->text(), QString::number(p.PesoG, 'f', 0)) << i;
        EXPECT_EQ(f.StringGridEx1->item(i, 2)->text(), QStringLiteral("-")) << i;
        w += p.PesoW;
    }
    EXPECT_EQ(f.StringGridEx1->item(n + 1, 2)->text(), QStringLiteral("-"));
    EXPECT_EQ(f.StringGridEx1->item(n + 1, 4)->text(), QString::number(w, 'f', 0));
    EXPECT_TRUE(f.LabNotaPesi->isVisibleTo(&f));
    EXPECT_EQ(f.LabNotaPesi->text(), QString::fromUtf8(corlin::NotaPesiG2NonSeparati));
    EXPECT_NEAR(f.Isolamento().Massa, w / b.Gravita, 1e-9 * w);
    if (const char* d = std::getenv("MOVRA_SCREENSHOT_DIR")) {
        f.resize(1100, 640);
        f.show();
        f.grab().save(QString::fromStdString((fs::path(d) / "baricentri_g2_uniti.png").string()));
    }
}

// One floor above the base (the three-wall storey of riferimenti/
// baricentri.py): the list holds floors 0 and 1 and opens on 1, the
// stiffness grid has one row, in kN/cm and kN·cm with the ellipse's
// semi-axes, and the weights split G1 600 000, G2 100 000.
TEST(FormBaricentri, UnSoloPianoSopraLaBase)
{
    corlin::TDatiCalcoloSEF calc;
    ASSERT_TRUE(esempio_test::CalcolaPianoTrePareti(calc, fs::path(MOVRA_TEST_TMP) / "form_baricentri_un_piano"));
    nubrel::TInputMovra modello;
    TFormVisualizzaBaricentri f;
    f.Prepara(modello, calc);
    ASSERT_EQ(f.CBPiani->count(), 2);
    EXPECT_EQ(f.CBPiani->itemText(1), QStringLiteral("IMP. 1"));
    EXPECT_EQ(f.CBPiani->currentIndex(), 1);
    ASSERT_EQ(f.SG_rigidezze->rowCount(), 1);
    const QStringList attesi = {"1", "63411.5", "87109.4", "4878045540", "236.6", "277.4"};
    for (int c = 0; c < attesi.size(); ++c)
        EXPECT_EQ(f.SG_rigidezze->item(0, c)->text(), attesi[c]) << c;
    EXPECT_EQ(f.LabBarRigid->text(), QStringLiteral("Rigidezze:  X=  798.0 Y=  178.4"));
    EXPECT_EQ(f.LabBarMasse->text(), QStringLiteral("Masse:       X=  413.3 Y=  260.0"));
    EXPECT_EQ(f.StringGridEx1->item(1, 1)->text(), QStringLiteral("600000"));
    EXPECT_EQ(f.StringGridEx1->item(1, 2)->text(), QStringLiteral("100000"));
    EXPECT_EQ(f.StringGridEx1->item(2, 4)->text(), QStringLiteral("750000"));
    // "Ricentra": the 3D view zoomed and moved is framed on the whole scene
    // again, seen from the same direction.
    f.Panel3D1->Camera.Zoom = 3.5;
    f.Panel3D1->Camera.PanX = 120;
    const double azimut = f.Panel3D1->Camera.Azimut;
    f.ToolButton2Click();
    EXPECT_EQ(f.Panel3D1->Camera.Zoom, 1.0);
    EXPECT_EQ(f.Panel3D1->Camera.PanX, 0.0);
    EXPECT_EQ(f.Panel3D1->Camera.Azimut, azimut);
    // Another floor chosen: framed whole again, the direction kept.
    f.Panel3D1->Camera.Zoom = 2.0;
    f.CBPiani->setCurrentIndex(0);
    EXPECT_EQ(f.Panel3D1->Camera.Zoom, 1.0);
    EXPECT_EQ(f.Panel3D1->Camera.Azimut, azimut);
}
