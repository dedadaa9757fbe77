// The N-M curve of a section with more bars on one face than on the other:
// the axial limits sit off the zero-moment axis and both branches near them
// lie on the side of the bars' eccentricity.
#include <gtest/gtest.h>

#include "checks/results/URisultatiElementi.h"

#include <vector>

using namespace checks;

namespace {

// 30 x 50 cm, 3 phi 20 at y = -20 cm and 2 phi 12 at y = +20 cm; C25/30, B450C.
quarnet::TSezioneNew SezioneAsimmetricaDomNM()
{
    quarnet::TSezioneNew s;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
    s.Poligoni.push_back(p);
    for (float x : {-10.0f, 0.0f, 10.0f})
        s.Ferri.push_back({x, -20, 20, 20.0f});
    for (float x : {-10.0f, 10.0f})
        s.Ferri.push_back({x, 20, 12, 12.0f});
    return s;
}

} // namespace

TEST(DominioSezioneCA, SezioneAsimmetricaEstremiFuoriAsse)
{
    quarnet::TMaterialiSLU m;
    m.fcd = 0.85 * 250.0 / 1.5;
    m.fyd = 4500.0 / 1.15;
    const auto d = DominioNMSezioneCA(SezioneAsimmetricaDomNM(), m, vantor::TNormativa::DM2018, false, 40);
    // riferimenti/dominio_nm_asimmetrico.py
    const std::size_t iC = d.Punti.size() / 2;
    EXPECT_NEAR(d.Punti.front().X, -45730.7, 1.0);
    EXPECT_NEAR(d.Punti.front().Y, -5605.69, 0.5);
    EXPECT_NEAR(d.Punti[iC].X, 258230.7, 1.0);
    EXPECT_NEAR(d.Punti[iC].Y, 5605.69, 0.5);
    // The upper branch holds the lower one at every sampled axial force.
    for (std::size_t i = 1; i < iC; ++i) {
        const auto& su = d.Punti[i];
        const auto& giu = d.Punti[d.Punti.size() - i];
        EXPECT_DOUBLE_EQ(su.X, giu.X) << i;
        EXPECT_GE(su.Y, giu.Y) << i;
    }
    // A null moment cannot go with more tension than the top bars can
    // balance (-17702 daN); the curve used to pass through M = 0 at the
    // tensile end and took these points in.
    EXPECT_TRUE(d.Contiene(-17000.0, 0.0));
    EXPECT_FALSE(d.Contiene(-20000.0, 0.0));
    EXPECT_FALSE(d.Contiene(-42691.0, 0.0));
    EXPECT_FALSE(d.Contiene(-42691.0, 3000.0));
    EXPECT_TRUE(d.Contiene(-42691.0, -5600.0));
}
