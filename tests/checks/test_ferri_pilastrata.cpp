// Longitudinal bars of a column line: laps into the piece above, anchorage
// into the foundation and the head beam worked by hand.
#include <gtest/gtest.h>

#include "checks/bars/UFerriPilastrata.h"
#include "platform/vantor/Errori.h"

using namespace checks;

namespace {

// Three storeys of 300 cm on a foundation beam 80 cm deep, a 50 cm head
// beam, cover 3 cm: four corner bars of 16 mm and one 14 mm bar on each
// face across X.
std::vector<TPezzoPilastrata> TrePiani()
{
    std::vector<TPezzoPilastrata> v;
    for (int i = 0; i < 3; ++i) {
        TPezzoPilastrata p;
        p.ZPiede = 300.0f * i;
        p.ZTesta = p.ZPiede + 300;
        p.Piano = static_cast<uint8_t>(i + 1);
        p.Cop = 3;
        p.HTravePiede = i == 0 ? 80 : 50;
        p.HTraveTesta = 50;
        p.Mat = {4500, 1.15f, 17.9f, 1.5f};
        for (auto& s : p.Sezioni) {
            s.NumFerriA1 = 4;
            s.DiamA1 = 16;
            s.NumFerriContInf = s.NumFerriContSup = 1;
            s.DiamCont = 14;
        }
        v.push_back(p);
    }
    return v;
}

} // namespace

TEST(GeneraFerriPilastrata, SovrapposizioniEAncoraggiAlPiedeEInTesta)
{
    TPilastrataDis d;
    GeneraFerriPilastrata(TrePiani(), d);
    ASSERT_EQ(d.Ferri.size(), 6u);
    ASSERT_EQ(d.FerriPiano.size(), 6u);
    // Anchorage of 16 mm bars in good bond: 58.29 cm; of 14 mm: 51.01 cm.
    const float anc16 = 58.2949f, anc14 = 51.0080f;
    // First storey: from 77 cm down in the foundation (deep enough, no leg)
    // up to a lap of 1.5 anchorages over the floor.
    const auto& f0 = d.Ferri[0];
    EXPECT_EQ(f0.Num, 4);
    EXPECT_EQ(f0.Nv, 2);
    EXPECT_NEAR(f0.Vertici[1].y, -77, 1e-3);
    EXPECT_NEAR(f0.Vertici[2].y, 300 + 1.5f * anc16, 1e-3);
    EXPECT_EQ(d.Ferri[1].Num, 2);
    EXPECT_NEAR(d.Ferri[1].Vertici[2].y, 300 + 1.5f * anc14, 1e-3);
    EXPECT_EQ(d.FerriPiano[0], 1);
    // Last storey: from the floor to below the head beam's cover, with a
    // leg for what the 47 cm of beam do not give.
    const auto& f4 = d.Ferri[4];
    EXPECT_EQ(d.FerriPiano[4], 3);
    ASSERT_EQ(f4.Nv, 3);
    EXPECT_NEAR(f4.Vertici[1].y, 600, 1e-3);
    EXPECT_NEAR(f4.Vertici[2].y, 897, 1e-3);
    EXPECT_NEAR(f4.Vertici[3].x, anc16 - 47, 1e-3);
    EXPECT_NEAR(d.Ferri[5].Vertici[3].x, anc14 - 47, 1e-3);
}

TEST(GeneraFerriPilastrata, PezzoNonInCalcestruzzoInterrompeLaLinea)
{
    auto p = TrePiani();
    p[1].Mat = {}; // a steel column in the middle
    TPilastrataDis d;
    GeneraFerriPilastrata(p, d);
    ASSERT_EQ(d.Ferri.size(), 4u);
    // The first storey ends under its head beam, the third starts in the
    // beam at its foot (50 - 3 cm down, 11.29 cm of leg).
    EXPECT_NEAR(d.Ferri[0].Vertici[2].y, 297, 1e-3);
    EXPECT_NEAR(d.Ferri[2].Vertici[1].x, 58.2949f - 47, 1e-3);
    EXPECT_NEAR(d.Ferri[2].Vertici[1].y, 553, 1e-3);

    p = TrePiani();
    p[2].Sezioni[0].DiamA1 = p[2].Sezioni[1].DiamA1 = p[2].Sezioni[2].DiamA1 = 0;
    EXPECT_THROW(GeneraFerriPilastrata(p, d), vantor::EMovra);
}
