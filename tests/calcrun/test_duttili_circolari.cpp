// Circular columns in the sorting of ductile and brittle members: their
// diameter both ways, so that they are sorted (and then checked) at all.
// With the requirements of C8.7.2.2 (Circolare 2019) a section that is not
// a rectangle is brittle ("Sezione non rettangolare.", code 1); with the
// capacity criterion the shape does not exclude it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "calcrun/pga/UPassoPGA_Duttili.h"
#include "checks/global/UIdentificaElementiPGA.h"
#include "platform/vantor2/Tipologie.h"

namespace test_duttili_circolari {

TEST(DuttiliCircolari, DiametroInEntrambeLeDirezioni)
{
    vantor2::TSezione c;
    c.Forma = 'C';
    c.D[1] = 40;
    double B = 0, H = 0;
    calcrun::DimensioniSezioneDuttilePGA(c, B, H);
    EXPECT_DOUBLE_EQ(B, 40);
    EXPECT_DOUBLE_EQ(H, 40);
    vantor2::TSezione r;
    r.D[1] = 30;
    r.D[2] = 50;
    calcrun::DimensioniSezioneDuttilePGA(r, B, H);
    EXPECT_DOUBLE_EQ(B, 30);
    EXPECT_DOUBLE_EQ(H, 50);

    // A 40 cm circle with 8φ16 on the circle of radius 15 about its centre
    // (20, 20), φ8/15 stirrups, 300 cm clear, 40000 daN.
    checks::TMembroIdentificaPGA m;
    m.Colonna = true;
    m.Forma = 'C';
    calcrun::DimensioniSezioneDuttilePGA(c, m.B, m.H);
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * std::numbers::pi * i / 8;
        m.Barre.push_back({20 + 15 * std::cos(a), 20 + 15 * std::sin(a), 16});
    }
    m.Copriferro = 3;
    m.DiamStaffe = 8;
    m.PassoStaffe = 15;
    m.L = 300;
    m.N = 40000;
    m.fc = 200;
    m.fy = 4400;
    m.fyw = 4400;
    auto e = checks::IdentificaMembroPGA(m, checks::TCriterioIdentificaPGA::Requisiti);
    EXPECT_FALSE(e.Duttile);
    EXPECT_EQ(e.Codice, 1);
    e = checks::IdentificaMembroPGA(m, checks::TCriterioIdentificaPGA::Resistenze);
    EXPECT_TRUE(e.Convergenza);
    EXPECT_NE(e.Codice, 1);
    EXPECT_GT(e.Piano1.MyPos, 0);
    EXPECT_GT(e.Piano1.Taglio.VR, 0);
    // Symmetric bars: the same in both planes.
    EXPECT_NEAR(e.Piano2.MyPos, e.Piano1.MyPos, 1e-6 * e.Piano1.MyPos);
    EXPECT_EQ(e.Duttile, e.Piano1.Taglio.VR > e.Piano1.Vd && e.Piano2.Taglio.VR > e.Piano2.Vd);
}

} // namespace test_duttili_circolari
