// Fixed line of a node, wall and slab panels between two nodes, panel
// vertices at a node, on the example building (3 x 3 fixed lines, four
// panels per storey above ground: 1 2 5 4 / 2 3 6 5 / 4 5 8 7 / 5 6 9 8).
#include <gtest/gtest.h>

#include "platform/nubrel/ConnettivitaSolaiNodi.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

using namespace nubrel;

TEST(ConnettivitaSolaiNodi, FiloMuroEVerticiSolaio)
{
    TInputMovra m;
    CreaEdificioEsempio(m);
    EXPECT_EQ(LeggiFiloNodo(m, 1, 5), m.FiliFissi.getFilo(5));
    EXPECT_EQ(ContaVerticiSolaioNodo(m, 1, 5), 4);
    EXPECT_EQ(ContaVerticiSolaioNodo(m, 2, 1), 1);
    EXPECT_EQ(ContaVerticiSolaioNodo(m, 0, 5), 0); // no panels at the foundation

    EXPECT_EQ(MuroTraDueNodi(m, 2, 5, 2), 0);
    const int w = m.InserisciMuro(2, 5, 2, 25, 0, 1);
    const int g = MuroTraDueNodi(m, 2, 5, 2);
    ASSERT_GT(g, 0);
    EXPECT_EQ(m.Muri.getPianoNum(g).Num, w);
    EXPECT_EQ(MuroTraDueNodi(m, 5, 2, 2), g); // either order
    EXPECT_EQ(MuroTraDueNodi(m, 2, 5, 1), 0); // the same lines one storey down
    EXPECT_EQ(MuroTraDueNodi(m, 2, 6, 2), 0);
}

TEST(ConnettivitaSolaiNodi, MaglieTraDueNodi)
{
    TInputMovra m;
    CreaEdificioEsempio(m);
    std::vector<int32_t> l{99};
    // Both nodes are vertices of the first panel of storey 1 only.
    EXPECT_EQ(MaglieSolaioTraDueNodi(m, 1, 5, 1, l), 1);
    EXPECT_EQ(m.SolaiMaglie.getPianoNum(l[0]).Piano, 1);
    EXPECT_EQ(m.SolaiMaglie.getPianoNum(l[0]).Num, 1);
    // Nodes 2 and 5 share the first two panels.
    EXPECT_EQ(MaglieSolaioTraDueNodi(m, 2, 5, 1, l), 2);
    // Nodes 4 and 6 are on no panel together.
    EXPECT_EQ(MaglieSolaioTraDueNodi(m, 4, 6, 1, l), 0);
    EXPECT_TRUE(l.empty());
    // A dropped panel no longer has the nodes at their level: it is found by
    // position, and the search ends there.
    m.SolaiMaglie.MutElem(1, 1).AbbassamentoZ = 50;
    EXPECT_EQ(MaglieSolaioTraDueNodi(m, 2, 5, 1, l), 1);
    EXPECT_EQ(m.SolaiMaglie.getPianoNum(l[0]).Num, 1);
}
