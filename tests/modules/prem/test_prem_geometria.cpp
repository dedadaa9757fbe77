// Geometry of lattice beam lines: abscissas of sections along the line, the
// clear span between the support faces (axis span less half of each
// support's width), the lattice's node chain with halved end pitches, the
// outline of a support between two spans of different depth. The figures by
// hand: riferimenti/travate_prem.py.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/prem/TBS2_TipiBase.h"
#include "platform/vantor/Errori.h"

using namespace prem;

namespace {

// Two spans of 500 cm on supports 30 cm wide (axis to face 15 cm), 40 and
// 50 cm deep.
TTPREM_Travata DueCampate()
{
    TTPREM_Travata t;
    for (float h : {40.0f, 50.0f}) {
        TTPREM_Campata c;
        c.LuTeo = 500, c.LuAppSx = 15, c.LuAppDx = 15, c.Geo_H = h;
        c.Ax = {{"1", 0}, {"S", 15}, {"2", 250}, {"D", 485}, {"3", 500}};
        t.Camp.push_back(c);
    }
    return t;
}

} // namespace

TEST(GeometriaPrem, AscisseELuciNette)
{
    const TTPREM_Travata t = DueCampate();
    EXPECT_FLOAT_EQ(AscissaSezione(t, 1, 2), 150.0f);
    EXPECT_FLOAT_EQ(AscissaSezione(t, 2, 3), 7500.0f);
    EXPECT_FLOAT_EQ(AscissaSezioneS(t, 2), 5150.0f);
    EXPECT_FLOAT_EQ(AscissaSezioneD(t, 1), 4850.0f);
    // 500 - 30/2 - 30/2 cm
    EXPECT_FLOAT_EQ(Luce_SD(t.Camp[0]), 4700.0f);
    EXPECT_FLOAT_EQ(AltezzaMassimaTravata(t), 500.0f);
    EXPECT_FLOAT_EQ(QuotaAsseTravata({0, 100}, t), 350.0f);

    TTPREM_Campata rovescia;
    rovescia.Ax = {{"D", 100}, {"S", 400}};
    EXPECT_FLOAT_EQ(Luce_SD(rovescia), 0.0f);
    EXPECT_FLOAT_EQ(Luce_SD(TTPREM_Campata{}), 0.0f);
    // The clear span takes the last coded sections, the faces the first ones.
    TTPREM_Travata u;
    TTPREM_Campata c;
    c.Ax = {{"1", 0}, {"S", 10}, {"2", 20}, {"D", 30}, {"3", 40}};
    u.Camp.push_back(c);
    EXPECT_FLOAT_EQ(AscissaSezioneS(u, 1), 100.0f);
    EXPECT_FLOAT_EQ(AscissaSezioneD(u, 1), 300.0f);

    EXPECT_THROW(AscissaSezione(t, 3, 1), vantor::ERangeError);
    EXPECT_THROW(AscissaSezione(t, 1, 0), vantor::ERangeError);
}

TEST(GeometriaPrem, NodiDellaReticolare)
{
    struct Caso {
        int n;
        float L, H, P;
        std::vector<float> passi; // advances from node to node
    };
    const Caso casi[] = {
        // 2300 = 4 x 500 + 300: transitions of 500/2 + 300/2 = 400
        {2, 2300, 300, 500, {125, 125, 200, 200, 250, 250, 250, 250, 200, 200, 125, 125}},
        // a whole number of pitches: transitions of a full pitch
        {1, 2000, 200, 500, {125, 125, 250, 250, 250, 250, 250, 250, 125, 125}},
        // shorter than two halved ends and two transitions: two modules a side,
        // 1200 = 2 x 500 + 200 shared by them
        {3, 1200, 250, 500, {125, 125, 175, 175, 175, 175, 125, 125}},
    };
    for (const auto& k : casi) {
        vantor::TVetPointS nodi;
        NodiReticolare({100, 50}, k.n, nodi, k.L, k.H, k.P);
        ASSERT_EQ(nodi.size(), k.passi.size() + 1) << k.L;
        EXPECT_EQ(nodi[0], vantor::PointS(100, 50));
        for (std::size_t i = 1; i < nodi.size(); ++i) {
            EXPECT_NEAR(nodi[i].X - nodi[i - 1].X, k.passi[i - 1], 1e-3) << k.L << " nodo " << i;
            EXPECT_FLOAT_EQ(nodi[i].Y, i % 2 == 1 ? 50 + k.H : 50);
        }
        EXPECT_NEAR(nodi.back().X, 100 + k.L, 1e-3);
    }
}

TEST(GeometriaPrem, SagomaDegliAppoggi)
{
    const TTPREM_Travata t = DueCampate();
    vantor::TVetPointS s;
    // Between the spans, y0 = -500/2: the shallower span's step 500 - 400 - 10.
    SagomaAppoggio(0, {0, 0}, t, 10, 0, 2, s);
    EXPECT_EQ(s, (vantor::TVetPointS{{4850, -550}, {4850, -160}, {5000, -160}, {5000, -250}, {5150, -250}, {5150, -550}}));
    SagomaAppoggio(1, {0, 0}, t, 10, 0, 2, s);
    EXPECT_EQ(s, (vantor::TVetPointS{{4850, -300}, {4850, 300}, {5150, 300}, {5150, -300}}));
    // The first support: from the line's start to the first face.
    SagomaAppoggio(0, {0, 0}, t, 0, 0, 1, s);
    EXPECT_EQ(s, (vantor::TVetPointS{{0, -550}, {0, -150}, {150, -150}, {150, -550}}));
    SagomaAppoggio(0, {0, 0}, t, 0, 0, 3, s);
    EXPECT_EQ(s, (vantor::TVetPointS{{9850, -550}, {9850, -250}, {10000, -250}, {10000, -550}}));
    // A support of no width has no outline.
    TTPREM_Travata u = DueCampate();
    u.Camp[0].Ax[0].Cod = "0";
    u.Camp[0].Ax[1] = {"4", 0};
    SagomaAppoggio(0, {0, 0}, u, 0, 0, 1, s);
    EXPECT_TRUE(s.empty());
    EXPECT_THROW(SagomaAppoggio(0, {0, 0}, t, 0, 0, 0, s), vantor::ERangeError);

    std::string testo;
    TestoEsitoConnettori(1, testo);
    EXPECT_EQ(testo, "Diametro delle Reticolari e dei Pioli non compreso tra 15 mm e 25 mm! Connettori non "
                     "progettabili.\rVERIFICA FALLITA.");
    for (int k : {0, 2}) {
        TestoEsitoConnettori(k, testo);
        EXPECT_EQ(testo, "Ok");
    }
}
