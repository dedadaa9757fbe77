// Member lists of spans and columns from the solver input.
#include <gtest/gtest.h>

#include "checkdata/preparation/UElemsAsteVerif.h"
#include "platform/corlin/Modelli.h"

using namespace checkdata;

namespace elems_prova {

// Model member 7 (nodes 10 -> 11) split into three solver members of 100 cm
// (solver 1..3); model member 8 (nodes 11 -> 12) one member of 200 cm (4).
corlin::TSefInput Input()
{
    using namespace corlin::prova;
    auto s = Vuoto(1, false);
    // Gaps of 100, 100, 100 and 200 cm between the nodes give solver members 1 to 3 and member 4
    // their lengths.
    for (double x : {0.0, 100.0, 200.0, 300.0, 500.0})
        Nodo(s, x, 0, 0);
    for (int i = 1; i <= 4; ++i)
        Asta(s, i, i + 1);
    // Four subdivisions bound five stations, which tells member 4 apart from the others, for which
    // the tests expect 9.
    s.Aste[4].Suddivisioni = 4;
    return s;
}

// Gives the first solver member and the start node of a model member. Any number but 7 gets member
// 4, so the 9 used in the column test would list member 4 a second time if it were not skipped.
TAstaModelloSef Modello(int32_t glob) { return glob == 7 ? TAstaModelloSef{1, 10} : TAstaModelloSef{4, 11}; }

} // namespace elems_prova

TEST(ElemsAsteVerif, CampataDaTratti)
{
    const auto sef = elems_prova::Input();
    // The lists count from 1: entry 0 of Nodi is a filler, and element i runs from Nodi[i] to
    // Nodi[i + 1].
    TListaElem aste;
    aste.SettaLen(2);
    aste.Id[1].Glob = 7, aste.Luci[1] = 300, aste.Segmenti[1] = 3, aste.NonInvert[1] = 1;
    aste.Id[2].Glob = 8, aste.Luci[2] = 200, aste.Segmenti[2] = 1, aste.NonInvert[2] = 0;
    aste.Nodi = {0, 10, 11, 12};
    TElemsAsteVerif el;
    RiempiElemsAsteVerifCampata(sef, elems_prova::Modello, aste, el);
    ASSERT_EQ(el.Num, 4);
    EXPECT_EQ(el.IndSef, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(el.Luci[0], 100);
    EXPECT_FLOAT_EQ(el.LuciSef[3], 200);
    // The two solver nodes inside model member 7 have no model number and are listed as 0.
    EXPECT_EQ(el.NodiInp, (std::vector<int32_t>{10, 0, 0, 11, 12}));
    EXPECT_EQ(aste.NSez[1], 9);
    EXPECT_EQ(aste.NSez[2], 5); // station count written back
    EXPECT_EQ(el.NSez[3], 5);
    // Listed against its direction: descending solver order.
    aste.Nodi = {0, 11, 10, 12};
    RiempiElemsAsteVerifCampata(sef, elems_prova::Modello, aste, el);
    EXPECT_EQ(el.IndSef[0], 3);
    EXPECT_EQ(el.IndSef[2], 1);
    TElemsAsteVerif copia;
    CopiaElemsAsteVerif(el, copia);
    EXPECT_EQ(copia.IndSef, el.IndSef);
    EXPECT_EQ(copia.NodiInp.size(), 5u);
    TElemsAsteVerif vuota, c2;
    vuota.Clear();
    CopiaElemsAsteVerif(vuota, c2);
    EXPECT_TRUE(c2.NodiInp.empty());
}

TEST(ElemsAsteVerif, ColonnaDallAlto)
{
    const auto sef = elems_prova::Input();
    TListaElem aste;
    aste.SettaLen(3);
    aste.Id[1].Glob = 7, aste.Luci[1] = 300, aste.Segmenti[1] = 3;
    aste.Id[2].Glob = 9, aste.Luci[2] = 0.5f, aste.Segmenti[2] = 1; // too short: skipped
    aste.Id[3].Glob = 8, aste.Luci[3] = 200, aste.Segmenti[3] = 1;
    aste.Nodi = {0, 10, 11, 11, 12};
    TElemsAsteVerif el;
    RiempiElemsAsteVerifColonna(sef, elems_prova::Modello, aste, el);
    ASSERT_EQ(el.Num, 4);
    // The reversal is by element: inside model member 7 the solver members still ascend 1, 2, 3.
    EXPECT_EQ(el.IndSef, (std::vector<int32_t>{4, 1, 2, 3})); // the last element first
    EXPECT_EQ(el.NSez[1], 9);
    for (auto f : el.AstaNonInv)
        EXPECT_EQ(f, 1);
}
