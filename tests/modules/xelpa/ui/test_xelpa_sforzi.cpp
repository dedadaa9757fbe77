// The stress window of a node ("Sforzi Interni"), offscreen: the forces
// shown with two decimals, the component lists of the two kinds, the
// diagram following the choice (straight outlines for the bending stress,
// parabolas of the transverse shear), "OK" closing without the OK result.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>

#include "modules/xelpa/ui/Xelpa_SforziInterni.h"

using namespace xelpa;

namespace {

TXelpa_Laminato LaminatoFinestra()
{
    TXelpa_Laminato l;
    quarnet::TMatLegno c24;
    c24.fmk = 24, c24.ft0k = 14.5f, c24.ft90k = 0.4f, c24.fc0k = 21, c24.fc90k = 2.5f, c24.fvk = 4;
    c24.E0mean = 11000, c24.E005 = 7400, c24.E90mean = 370, c24.Gmean = 690;
    for (auto [s, o] : {std::pair{40.0, 0.0}, {20.0, 90.0}, {40.0, 0.0}}) {
        TXelpa_Lamina x;
        x.spessore = s, x.orditura = o, x.materiale = c24;
        l.lamine.push_back(x);
    }
    l.bx = l.by = 100;
    return l;
}

} // namespace

TEST(FinestraSforziInterni, ComponentiEDiagramma)
{
    TFoSforziInterni f;
    TSforziGeneralizzati sg{};
    sg[CSG_My] = 1.0e4;
    sg[CSG_Tx] = 100;
    EXPECT_EQ(f.windowTitle().toStdString(), "Sforzi Interni");
    EXPECT_EQ(f.ComboBox2->itemText(0).toStdString(), "Sigma X");
    EXPECT_FALSE(f.SpeedButton1->isEnabled());
    EXPECT_FALSE(f.SpeedButton3->isEnabled());
    f.Carica(LaminatoFinestra(), sg);
    f.resize(1100, 600);
    f.show();
    EXPECT_EQ(f.Edit[CSG_My]->text().toStdString(), "10000.00");
    EXPECT_EQ(f.Edit[CSG_Tx]->text().toStdString(), "100.00");
    // Membrane stresses of bending forces: nothing to draw.
    EXPECT_TRUE(f.IGR_VistaSEZ->Diagramma().Poligoni.empty());

    f.ComboBox1->setCurrentIndex(1);
    ASSERT_EQ(f.ComboBox2->count(), 4);
    EXPECT_EQ(f.ComboBox2->currentText().toStdString(), "SigmaX");
    EXPECT_EQ(f.Componente(), CTI_SigmaX);
    const auto& d = f.IGR_VistaSEZ->Diagramma();
    ASSERT_EQ(d.Poligoni.size(), 3u);
    EXPECT_NEAR(d.Tensioni[0][PS_Top][CTI_SigmaX], -6.04839, 1e-5);
    EXPECT_EQ(d.Poligoni[0].size(), 4u);
    f.ComboBox2->setCurrentIndex(2);
    EXPECT_EQ(f.Componente(), CTI_TauXZ);
    EXPECT_EQ(f.IGR_VistaSEZ->Diagramma().Poligoni[0].size(), 54u);
    f.grab().save(QString::fromStdString((std::filesystem::path(MOVRA_TEST_TMP) / "sforzi_interni.png").string()));
    // Back to the membrane kind: the component is σx again.
    f.ComboBox1->setCurrentIndex(0);
    EXPECT_EQ(f.ComboBox2->currentText().toStdString(), "SigmaX");
    f.SpeedButton2->click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_FALSE(f.isVisible());
}
