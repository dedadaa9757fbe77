// Bars and ultimate check of a rectangular plinth section.
// Hand values: riferimenti/progetto_sezioni_plinto.py (20 000-strip
// integration of the parabola-rectangle, NTC 2018 §4.1.2.3.4.2).
#include <gtest/gtest.h>

#include <cmath>

#include "checks/foundations/UProgettoSezioniPlinto.h"
#include "platform/vantor/Errori.h"

using namespace checks;

namespace {

// 100 x 60, cover 4, stirrups Ø8, corners Ø16 and 3Ø16 more on each face;
// C30/37 (300 daN/cm²) and B450C as the script takes them.
TDatiSezionePlinto Sezione()
{
    TDatiSezionePlinto d;
    d.B = 100;
    d.H = 60;
    d.Copriferro = 4;
    d.DiamStaffe = 8;
    d.DiamSpigoli = 16;
    d.DiamBarre = 16;
    d.nSup = d.nInf = 3;
    d.Mat.fcd = 0.85 * 300 / 1.5;
    d.Mat.fyd = 4500 / 1.15;
    d.Mat.Es = 2.0e6;
    return d;
}

} // namespace

TEST(ProgettoSezioniPlinto, DisposizioneDelleBarre)
{
    TEsitoSezionePlinto r;
    DisponiArmaturaSezioneGenerica(Sezione(), {{0, 100}}, r);
    ASSERT_EQ(r.Sezione.NumFerri(), 10);
    EXPECT_TRUE(r.Fattibile);
    // Axes at 0.8 + 4 + 0.8 = 5.6 cm from the faces: corners at ±44.4, ±24.4;
    // the face bars evenly between them (22.2 cm apart).
    float xMax = 0, yMax = 0;
    for (const auto& f : r.Sezione.Ferri)
        xMax = std::max(xMax, std::fabs(f.X)), yMax = std::max(yMax, std::fabs(f.Y));
    EXPECT_FLOAT_EQ(xMax, 44.4f);
    EXPECT_FLOAT_EQ(yMax, 24.4f);
    ASSERT_EQ(r.Centri.size(), 10u);
    EXPECT_NEAR(r.Centri[4].X, -22.2 * 10, 1e-3);
    EXPECT_NEAR(r.Aree[0], M_PI * 64, 1e-3);
    EXPECT_FLOAT_EQ(r.Diametri[9], 16.0f);
    bool simmV = false, simmO = false;
    Simmetrie_Sezioni('R', 100, 60, 0, 0, 0, 0, 0, 0, 0, simmV, simmO);
    EXPECT_TRUE(simmV && simmO);
    Simmetrie_Sezioni('T', 100, 60, 10, 20, 0, 0, 10, 0, 0, simmV, simmO);
    EXPECT_FALSE(simmV);
}

TEST(ProgettoSezioniPlinto, ControIlCalcoloAMano)
{
    struct Caso {
        double N, M, MRd, S;
    };
    const Caso casi[] = {
        {0, 3.0e6, 2146382.6, 0.715461},
        {100000, 3.0e6, 4602865.5, 1.534289},
        {-20000, 2.0e6, 1642204.2, 0.821102},
    };
    for (const auto& c : casi) {
        TEsitoSezionePlinto r;
        DisponiArmaturaSezioneGenerica(Sezione(), {{c.N, c.M}}, r);
        EXPECT_NEAR(std::fabs(r.MRd), c.MRd, 0.005 * c.MRd) << c.N;
        EXPECT_NEAR(r.Cs, c.S, 0.005 * c.S) << c.N;
        EXPECT_EQ(r.Esito, c.S > 1) << c.N;
        EXPECT_EQ(r.N, c.N);
    }
    // All three: the smallest safety factor governs, and fails.
    TEsitoSezionePlinto r;
    DisponiArmaturaSezioneGenerica(Sezione(), {{100000, 3.0e6}, {0, -3.0e6}, {-20000, 2.0e6}}, r);
    EXPECT_NEAR(r.Cs, 0.715461, 0.005 * 0.715461);
    EXPECT_EQ(r.N, 0);
    EXPECT_EQ(r.M, -3.0e6);
    EXPECT_FALSE(r.Esito);
}

TEST(ProgettoSezioniPlinto, CasiLimite)
{
    // A safety factor of exactly 1 does not pass.
    TEsitoSezionePlinto r;
    DisponiArmaturaSezioneGenerica(Sezione(), {{100000, 3.0e6}}, r);
    const double MRd = std::fabs(r.MRd);
    DisponiArmaturaSezioneGenerica(Sezione(), {{100000, MRd}}, r);
    EXPECT_DOUBLE_EQ(r.Cs, 1.0);
    EXPECT_FALSE(r.Esito);
    // Bars that do not fit the face (30Ø16 over 88.8 cm: 1.26 cm clear) fail
    // whatever the safety factor.
    auto d = Sezione();
    d.nSup = d.nInf = 30;
    DisponiArmaturaSezioneGenerica(d, {{0, 100}}, r);
    EXPECT_FALSE(r.Fattibile);
    EXPECT_GT(r.Cs, 1);
    EXPECT_FALSE(r.Esito);
    // An empty load list is a range error.
    EXPECT_THROW(DisponiArmaturaSezioneGenerica(Sezione(), {}, r), vantor::ERangeError);
    EXPECT_THROW(DisponiArmaturaSezioneGenerica(Sezione(), std::vector<TCaricoSezionePlinto>(257), r),
                 vantor::ERangeError);
    // A value that is not a number never passes.
    DisponiArmaturaSezioneGenerica(Sezione(), {{0, std::nan("")}}, r);
    EXPECT_FALSE(r.Esito);
}

TEST(ProgettoSezioniPlinto, FasciaDelPlintoSuQuattroPali)
{
    // The band of the four-pile cap of test_plinti_pali.cpp as the cap lays
    // it: 100 x 100, cover 5, tie 6Ø26 below, 3Ø26 above; script MRd
    // 11 164 799.8 daN·cm, S 1.171756 against Md = 9 528 263.88.
    TDatiSezionePlinto d;
    d.B = d.H = 100;
    d.Copriferro = 5;
    d.DiamSpigoli = d.DiamBarre = 26;
    d.nInf = 4;
    d.nSup = 1;
    d.Mat.fcd = 0.85 * 250 / 1.5;
    d.Mat.fyd = 4500 / 1.15;
    TEsitoSezionePlinto r;
    DisponiArmaturaSezioneGenerica(d, {{0, -9528263.88}}, r);
    EXPECT_NEAR(std::fabs(r.MRd), 11164799.8, 0.002 * 11164799.8);
    EXPECT_NEAR(r.Cs, 1.171756, 0.002 * 1.171756);
    EXPECT_TRUE(r.Esito);
    // One tie bar fewer does not carry it: 5Ø26 S 0.981546.
    d.nInf = 3;
    DisponiArmaturaSezioneGenerica(d, {{0, -9528263.88}}, r);
    EXPECT_NEAR(r.Cs, 0.981546, 0.002 * 0.981546);
    EXPECT_FALSE(r.Esito);
}
