// The model beam a PREM span is named after: the beam-line record its first
// member belongs to, also when that member is a piece of a beam the 3D
// editor split.
#include <gtest/gtest.h>

#include <string>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "femprep/ModelloProva.h"
#include "modeleditor/UInputMod3D.h"
#include "modules/prem/UPreparaDatiPREM.h"

namespace test_prem_numero_trave {

// Storey 1 of a 500 x 400 cm bay: a column on line 1 (member 1), then the
// beams 1-2, 2-3 and 3-4 (members 2, 3, 4, records 1, 2, 3); the beam 2-3
// split at mid-span by the editor, its second piece member 5.
TEST(PremNumeroTrave, OgniPezzoTrovaLaSuaTrave)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}, {500, 400}, {0, 400}});
    auto& m = t.m;
    ASSERT_EQ(m.InserisciPilastro(1, 1, t.pil), 1);
    ASSERT_EQ(m.InserisciTrave(1, 2, 1, t.tra), 2);
    ASSERT_EQ(m.InserisciTrave(2, 3, 1, t.tra), 3);
    ASSERT_EQ(m.InserisciTrave(3, 4, 1, t.tra), 4);
    ASSERT_EQ(m.Travi.getNumTraveFF(2, 3, 1), 2);
    const int pezzo = modeleditor::SpezzaAsta(m, 1, 3, {500, 200, 300}).NumAsta;
    ASSERT_EQ(pezzo, 5);
    ASSERT_EQ(m.AsteDellaTrave(1, 2), (std::vector<int>{3, 5}));
    const struct {
        int asta, trave;
    } casi[] = {{2, 1}, {3, 2}, {5, 2}, {4, 3}};
    for (const auto& c : casi) {
        SCOPED_TRACE("asta " + std::to_string(c.asta));
        checkdata::TCampata campata;
        campata.Aste.SettaLen(1);
        campata.Aste.Id[1] = {0, 1, c.asta};
        EXPECT_EQ(prem::NumeroTrave(m, campata), c.trave);
    }
    // A span without members names no beam.
    EXPECT_EQ(prem::NumeroTrave(m, checkdata::TCampata{}), 0);
}

} // namespace test_prem_numero_trave
