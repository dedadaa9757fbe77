// The distributed vertical bars of a wall from its rebar set, and the
// code's least bars when the set gives none.
#include <gtest/gtest.h>

#include "calcrun/pushover/UPushoverPareti.h"
#include "platform/pelsor/Ife_gestione.h"

using namespace calcrun;

namespace test_pushover_pareti_ferri {

TEST(PushoverParetiFerri, BarreDistribuiteDalSetDellaParete)
{
    pelsor::TIFE_FerriSezioni set;
    set.Copriferro = 3;
    set.Longitudinali = {true, 0, 20, 12};
    // 300 × 25 wall, φ12 at 20 cm, cover 3: (300 − 2·3.6)/20 = 14.64 spaces
    // fit, so 15 bars per face spanning 280 cm, centred: x = 10 ... 290.
    const auto b = getFerriPiastra(set, 0, 300, 25);
    ASSERT_EQ(b.size(), 30u);
    EXPECT_DOUBLE_EQ(b.front().x, 10);
    EXPECT_DOUBLE_EQ(b[1].x, 10);
    EXPECT_DOUBLE_EQ(b.back().x, 290);
    EXPECT_DOUBLE_EQ(b[0].y, 3.6);
    EXPECT_DOUBLE_EQ(b[1].y, 25 - 3.6);
    EXPECT_EQ(b[0].Diametro, 12);
    // No distributed bars, no spacing, no thickness: none.
    set.Longitudinali.Presenti = false;
    EXPECT_TRUE(getFerriPiastra(set, 0, 300, 25).empty());
    set.Longitudinali = {true, 0, 0, 12};
    EXPECT_TRUE(getFerriPiastra(set, 0, 300, 25).empty());
    set.Longitudinali = {true, 0, 20, 12};
    EXPECT_TRUE(getFerriPiastra(set, 0, 300, 5).empty());

    // The wall takes them; without a set it takes the code's minimum.
    TMuroPushover m;
    m.Spessore = 25;
    m.Lunghezza = 300;
    set.Trasversali = {true, 0, 15, 10};
    BarreMuro(&set, m);
    EXPECT_TRUE(m.Armato);
    EXPECT_FALSE(m.ArmaturaMinima);
    EXPECT_EQ(m.Barre.size(), 30u);
    EXPECT_DOUBLE_EQ(m.PassoStaffe, 15);
    EXPECT_DOUBLE_EQ(m.DiamStaffe, 10);
    TMuroPushover n;
    n.Spessore = 25;
    n.Lunghezza = 300;
    BarreMuro(nullptr, n);
    EXPECT_TRUE(n.ArmaturaMinima);
    EXPECT_FALSE(n.Barre.empty());
}

} // namespace test_pushover_pareti_ferri
