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

#include <cmath>
#include <filesystem>
#include <numbers>

#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"
#include "checks/ui/UFormBaricentri.h"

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
    EXPECT_EQ(f.StringGridEx1->item(n + 1, 3)->text(), QString::number(w, 'f', 0));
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
        f.StringGridEx1->item(i, 4)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(f.StringGridEx1->item(n + 1, 3)->text(), QStringLiteral("0"));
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
