// Member capacity formulas of the fibre model, against values worked by hand
// from the formulas (modified Kent and Park, NTC 2018 shear of RC members).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "calcrun/pushover/UPushoverFormule.h"

using namespace calcrun;

// 30×50, cover 4, φ8 stirrups at 10 cm, fc 25 N/mm², fyh 450 N/mm²:
// ρs = 128·(10·0.50265)/(42·22·100) = 0.0069631, r = √2.2, ε50h = 0.0077459,
// ε50u = 10.25/2625, K = 1.125336, Z = 0.5/0.0093996 → εu = 0.002 + 0.8/Z.
TEST(PushoverFormule, DeformazioneUltimaConfinata)
{
    const double eu = DeformazioneUltimaConfinata({'R', 30, 50}, 8, 25, 450, 0.2, 0.002, 10, 4);
    EXPECT_NEAR(eu, 0.017040224276973964, 1e-12);
    // Sides swapped: the same core.
    EXPECT_NEAR(DeformazioneUltimaConfinata({'R', 50, 30}, 8, 25, 450, 0.2, 0.002, 10, 4), eu, 1e-15);
    // Closer stirrups confine more; none leave the plain law, which is finite.
    EXPECT_GT(DeformazioneUltimaConfinata({'R', 30, 50}, 8, 25, 450, 0.2, 0.002, 5, 4), eu);
    const double nessuna = DeformazioneUltimaConfinata({'R', 30, 50}, 0, 25, 450, 0.2, 0.002, 0, 4);
    EXPECT_NEAR(nessuna, 0.002 + 0.8 * 2 * (10.25 / 2625 - 0.002), 1e-12);
    // Circle: ρs over the gross circle.
    const double A = M_PI * 0.64 / 4, rho = 2 * M_PI * 16 * (10 * A) / (M_PI * 400 * 100);
    const double Z = 0.5 / (10.25 / 2625 + 0.75 * rho * std::sqrt(3.2) - (1 + rho * 18) * 0.002);
    EXPECT_NEAR(DeformazioneUltimaConfinata({'C', 20, 0}, 8, 25, 450, 0.2, 0.002, 10, 4), 0.002 + 0.8 / Z, 1e-12);
    EXPECT_EQ(DeformazioneUltimaConfinata({'G', 20, 0}, 8, 25, 450, 0.2, 0.002, 10, 4), 0.0);
}

TEST(PushoverFormule, LunghezzaCerniera)
{
    struct Caso {
        int formula;
        double atteso;
    };
    // L 300, h 50, dbL 1.6 cm, fy 450, fc 25.
    const Caso casi[] = {
        {0, 15 + 8.5 + 0.24 * 1.6 * 450 / 5},
        {1, 12 + 0.022 * 1.6 * 450},
        {2, 5 + 10 + 0.11 * 1.6 * 450 / 5},
        {3, 18 + 0.014 * 1.6 * 450},
        {4, 0},
    };
    for (const auto& c : casi)
        EXPECT_NEAR(LunghezzaCernieraPlastica(c.formula, 300, 50, 1.6, 450, 25), c.atteso, 1e-9) << c.formula;
}

TEST(PushoverFormule, CoefficienteAlfaC)
{
    struct Caso {
        double N, atteso;
    };
    // fcd 100 on a 10×10 section: σ = |N|/100.
    const Caso casi[] = {
        {0, 1}, {500, 1}, {-1000, 1.1}, {-2500, 1.25}, {-5000, 1.25}, {-8000, 0.5}, {-10000, 1}, {-12000, 1},
    };
    for (const auto& c : casi)
        EXPECT_NEAR(CoefficienteAlfaC(100, c.N, 10, 10), c.atteso, 1e-12) << c.N;
}

TEST(PushoverFormule, Taglio)
{
    // Few stirrups: the strut at its flattest, cot θ = 2.5; no room: 1, not 0.
    EXPECT_DOUBLE_EQ(CotgThetaTaglio(30, 1, 141.67, 10, 0.1, 4500, M_PI / 2, 2.5), 2.5);
    EXPECT_DOUBLE_EQ(CotgThetaTaglio(30, 1, 141.67, 10, 100, 4500, M_PI / 2, 2.5), 1.0);
    // A tensile axial force adds nothing to the concrete term.
    EXPECT_DOUBLE_EQ(ResistenzaTaglioArmata(false, 0, 141.67, 300, 50, 5000, 1500, 1, 4500, 10),
                     ResistenzaTaglioArmata(false, 0, 141.67, 300, 50, 0, 1500, 1, 4500, 10));
    // 30×50 column, N −15000, fcd 141.67, two φ8 legs at 10 cm each way:
    // V1 = 15910.05 (d = 30), V2 = 26516.75 (d = 50). The struts along
    // the depth: αc = 1 + 10/141.67, the balance 1 + cot²θ = 30·αc·0.5·
    // 141.67·10/(Asw·4500) gives cot θ = 2.00723, where stirrups and struts
    // both resist 0.9·50·(Asw/10)·4500·cot θ = 40862.19.
    const double Asw = 2 * M_PI * 0.64 / 4;
    auto r = ResistenzeTaglioSezione({'R', 30, 50}, 141.67, 300, -15000, Asw, Asw, 4500, 10, FLT_MAX, FLT_MAX);
    EXPECT_NEAR(r.V1, 15910.050202916505, 1e-6);
    EXPECT_NEAR(r.V2, 26516.75033819417, 1e-6);
    EXPECT_NEAR(r.Vr1, 40862.18689989951, 1e-6);
    EXPECT_NEAR(r.Cot1, 2.0072280958839195, 1e-9);
    // The joint bounds cut them.
    r = ResistenzeTaglioSezione({'R', 30, 50}, 141.67, 300, -15000, Asw, Asw, 4500, 10, 10000, 20000);
    EXPECT_DOUBLE_EQ(r.V1, 10000);
    EXPECT_DOUBLE_EQ(r.V2, 20000);
}

// The column above jacketed, taken as monolithic: 0.9 of its resistances
// (Circolare NTC 2018 C8.7.4.2.1), V1 = 0.9·15910.05 = 14319.045 and
// V2 = 0.9·26516.75 = 23865.075. The joints' bounds belong to the joints:
// they cut those values but are not cut themselves.
TEST(PushoverFormule, TaglioIncamiciato)
{
    struct Caso {
        double Vmax1, Vmax2, V1, V2;
    };
    const Caso casi[] = {
        {FLT_MAX, FLT_MAX, 14319.045182624855, 23865.075304374753},
        {15000, 25000, 14319.045182624855, 23865.075304374753},
        {10000, 20000, 10000, 20000},
    };
    const double Asw = 2 * M_PI * 0.64 / 4;
    for (const auto& c : casi) {
        const auto r = ResistenzeTaglioCamicia({'R', 30, 50}, 141.67, 300, -15000, Asw, Asw, 4500, 10, c.Vmax1, c.Vmax2);
        EXPECT_NEAR(r.V1, c.V1, 1e-6) << c.Vmax1;
        EXPECT_NEAR(r.V2, c.V2, 1e-6) << c.Vmax2;
    }
}
