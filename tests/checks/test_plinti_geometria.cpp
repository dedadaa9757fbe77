// Plan geometry of plinths: pile positions, cap outline, footprint and own
// weight; caps whose piles fall outside or overlap, footings smaller than
// their column. Expected values: tests/checks/riferimenti/plinti_geometria.py.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "checks/geotech/ModComuni_GEO_01.h"
#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "checks/generation/Plinti_StruttureDati.h"

using namespace checks;

TEST(PlintiGeometria, PosizioniPaliDelResoconto)
{
    std::vector<TPuntoPalo> p(8, TPuntoPalo{9, 9});
    // Two piles turned by 90° (cap longer along x): along x.
    CalcolaPosizioniPaliPlinto(2, p, 100, 90);
    EXPECT_FLOAT_EQ(p[1].x, 100);
    EXPECT_FLOAT_EQ(p[2].x, -100);
    EXPECT_FLOAT_EQ(p[2].y, 0);  // no trace of the sine printed as "-0"
    EXPECT_FLOAT_EQ(p[3].x, 9);  // untouched
    // Not turned (cap longer along y): along y, where the check lays them.
    CalcolaPosizioniPaliPlinto(2, p, 100, 0);
    EXPECT_FLOAT_EQ(p[1].x, 0);
    EXPECT_FLOAT_EQ(p[1].y, 100);
    EXPECT_FLOAT_EQ(p[2].x, 0);
    EXPECT_FLOAT_EQ(p[2].y, -100);
    CalcolaPosizioniPaliPlinto(10, p, 100, 0);
    EXPECT_FLOAT_EQ(p[1].x, 0);
    EXPECT_FLOAT_EQ(p[7].x, -100);
    EXPECT_NEAR(p[7].y, 0, 1e-5);
    // The pentagon: every pile 100 from the centre, 72° apart.
    CalcolaPosizioniPaliPlinto(7, p, 100, 0);
    for (int i = 1; i <= 5; ++i)
        EXPECT_NEAR(std::hypot(p[i].x, p[i].y), 100, 1e-4);
    EXPECT_NEAR(std::hypot(p[1].x - p[2].x, p[1].y - p[2].y), 200 * std::sin(36 * M_PI / 180), 1e-4);
    std::vector<TPuntoPalo> q(8, TPuntoPalo{7, 7});
    CalcolaPosizioniPaliPlinto(12, q, 100, 0);
    EXPECT_FLOAT_EQ(q[1].x, 7);
}

// The sheets' and tables' piles are the check's, pile by pile in its
// order, to its rounding to the centimetre, turned or not.
TEST(PlintiGeometria, PosizioniPaliComeLaVerifica)
{
    for (int tipo = 1; tipo <= 10; ++tipo)
        for (int ang : {0, 90, 30}) {
            SCOPED_TRACE(std::to_string(tipo) + " " + std::to_string(ang));
            TDatiGeometriaPlinto d;
            d.tipo = tipo;
            d.ang = ang;
            d.Rp = d.R = 30;
            d.Ra = 133;
            TGeometriaPlinto g;
            GeometriaImprontaPlinto(d, g);
            std::vector<TPuntoPalo> p(8);
            CalcolaPosizioniPaliPlinto(tipo, p, d.Ra, ang);
            ASSERT_GE(g.numPali, 1);
            for (int i = 1; i <= g.numPali; ++i) {
                EXPECT_NEAR(p[static_cast<std::size_t>(i)].x, g.pali[static_cast<std::size_t>(i)].x, 0.5) << i;
                EXPECT_NEAR(p[static_cast<std::size_t>(i)].y, g.pali[static_cast<std::size_t>(i)].y, 0.5) << i;
            }
        }
}

TEST(PlintiGeometria, PlintoAQuattroPali)
{
    TDatiGeometriaPlinto d;
    d.tipo = 5;
    d.Rp = 30;
    d.R = 20;
    d.Ra = 120;
    d.H = 100;
    TGeometriaPlinto g;
    GeometriaImprontaPlinto(d, g);
    ASSERT_EQ(g.numPali, 4);
    const double attesi[4][2] = {{-85, 85}, {85, 85}, {85, -85}, {-85, -85}};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(g.pali[i].x, attesi[i - 1][0]);
        EXPECT_EQ(g.pali[i].y, attesi[i - 1][1]);
    }
    EXPECT_EQ(g.contorno[1].x, -135);
    EXPECT_EQ(g.contorno[3].y, -135);
    EXPECT_DOUBLE_EQ(g.W0, 18225.0);
    EXPECT_DOUBLE_EQ(g.W, 18225.0);
    EXPECT_DOUBLE_EQ(g.lunghezzaCaratteristica, 135.0);
    EXPECT_EQ(g.numVertici, 48);
    EXPECT_DOUBLE_EQ(g.A, 10808.0);
    EXPECT_NEAR(g.xG, 0, 1e-9);
    EXPECT_NEAR(g.yG, 0, 1e-9);
    // Two piles: along y with Ang 0, the outline 2(Rp + R) wide.
    d.tipo = 2;
    d.pesoProprio = false;
    GeometriaImprontaPlinto(d, g);
    EXPECT_EQ(g.pali[1].x, 0);
    EXPECT_EQ(g.pali[1].y, 120);
    EXPECT_EQ(g.pali[2].y, -120);
    EXPECT_EQ(g.contorno[3].x, 50);
    EXPECT_EQ(g.contorno[3].y, 170);
    EXPECT_DOUBLE_EQ(g.W0, 100 * 100 * 340 * 0.0025);
    EXPECT_EQ(g.W, 0);
}

TEST(PlintiGeometria, PlintiDiretti)
{
    TDatiGeometriaPlinto d;
    d.tipo = 12;
    d.Bx = 200;
    d.By = 300;
    d.H = 80;
    d.ang = 90;
    TGeometriaPlinto g;
    GeometriaImprontaPlinto(d, g);
    EXPECT_EQ(g.numVertici, 8);
    EXPECT_DOUBLE_EQ(std::fabs(g.A), 60000);
    EXPECT_DOUBLE_EQ(g.W0, 12000);
    // Turned by 90°: the side of 300 now lies along x.
    EXPECT_EQ(std::fabs(g.vertici[2].x), 150);
    d.tipo = 11;
    d.ang = 0;
    d.Hc = 50;
    d.Ht = 40;
    d.areaSommita = 3600;
    GeometriaImprontaPlinto(d, g);
    EXPECT_NEAR(g.W0, 10109.897948556636, 1e-8);
}

// Bad input: piles outside the cap or overlapping (code 15), a footing
// smaller than its column (code 2).
TEST(PlintiGeometria, DatiNonValidi)
{
    std::string msg;
    EXPECT_EQ(ControllaPaliPlinto(5, 30, 20, 120, msg), 0);
    EXPECT_EQ(ControllaPaliPlinto(5, 30, 20, 40, msg), 15);  // 2·40·sin 45° = 56.6 < 60
    EXPECT_NE(msg.find("si sovrappongono"), std::string::npos);
    EXPECT_EQ(ControllaPaliPlinto(4, 30, 20, 55, msg), 15);  // centre pile 55 from the others
    EXPECT_EQ(ControllaPaliPlinto(3, 30, -5, 120, msg), 15);
    EXPECT_NE(msg.find("escono dal plinto"), std::string::npos);
    EXPECT_EQ(ControllaPaliPlinto(13, 30, 0, 0, msg), 0);
    EXPECT_EQ(IdentificaErrorePlinto(15), "Aumentare le dimensioni del plinto");
    EXPECT_EQ(ControllaDimensioniPilastro(200, 200, 250, 40, msg), 2);
    EXPECT_EQ(msg, IdentificaErrorePlinto(2));
}

// Without a water table no layer of a pile or plinth table is submerged,
// whatever depth was left in the water field.
TEST(PlintiGeometria, ColonnaSenzaFaldaNonSommersa)
{
    TMatStratigrafia t{};
    t[1][2] = 300;
    t[1][5] = 1800;
    t[1][8] = 900;
    t[2][2] = 500;
    t[2][5] = 1900;
    t[2][8] = 950;
    TarrayColStra c;
    CostruisciColonnaStratiDaTabella(2, t, false, c, 0, 100, 0, 1, 1, 1, 1, 1);
    EXPECT_FALSE(c.Strato(1).BoolFalda);
    EXPECT_FALSE(c.Strato(2).BoolFalda);
    EXPECT_EQ(c.Strato(2).Psfalda, 0);
    CostruisciColonnaStratiDaTabella(2, t, true, c, 0, 100, 400, 1, 1, 1, 1, 1);
    EXPECT_FALSE(c.Strato(1).BoolFalda);  // above the water table
    EXPECT_TRUE(c.Strato(2).BoolFalda);
    EXPECT_EQ(c.Strato(2).Psfalda, 950);
}
