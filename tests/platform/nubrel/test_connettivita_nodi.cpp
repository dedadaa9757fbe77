// Node connectivity on the example building: three storeys on a 3 x 3 grid
// of fixed lines (1 2 3 / 4 5 6 / 7 8 9), columns at every line and storey,
// beams along every grid line at every storey (storey 0 included).
#include <gtest/gtest.h>

#include "platform/nubrel/ConnettivitaNodi.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

using namespace nubrel;

TEST(ConnettivitaNodi, AsteAlNodoEDueNodi)
{
    TInputMovra m;
    CreaEdificioEsempio(m);
    // Centre at storey 1: four beams, the column below and the one above.
    std::vector<int32_t> l;
    EXPECT_EQ(AsteConvergentiNodo(m, 1, 5, l, false, false, false, false), 6);
    EXPECT_EQ(ContaAsteConvergentiNodo(m, 1, 5, true, false, false, false), 4);
    EXPECT_EQ(ContaAsteConvergentiNodo(m, 1, 5, false, false, false, true), 2);
    EXPECT_EQ(ContaAsteConvergentiNodo(m, 1, 5, true, false, false, true), 0);
    // Corner at the top storey: two beams and the column below.
    EXPECT_EQ(ContaAsteConvergentiNodo(m, 3, 1, false, false, false, false), 3);
    // Centre at the foundation: four foundation beams and the first column.
    EXPECT_EQ(ContaAsteConvergentiNodo(m, 0, 5, false, false, false, false), 5);
    // Gathering two nodes in one list.
    AsteConvergentiNodo(m, 3, 1, l, false, false, false, false, false);
    EXPECT_EQ(l.size(), 9u);

    const int trave = AstaTraDueNodi(m, 5, 1, 6, 1, false, false);
    ASSERT_GT(trave, 0);
    EXPECT_EQ(AstaTraDueNodi(m, 6, 1, 5, 1, false, false), trave); // either order
    EXPECT_EQ(AstaTraDueNodi(m, 5, 1, 6, 1, true, false), 0);
    const int pil = AstaTraDueNodi(m, 5, 0, 5, 1, false, false);
    ASSERT_GT(pil, 0);
    EXPECT_FALSE(AstaOrizzontale(m.GestioneAste.getAstaGlob(pil).TipoAsta));
    EXPECT_EQ(AstaTraDueNodi(m, 5, 0, 5, 1, false, true), 0);
    EXPECT_EQ(AstaTraDueNodi(m, 1, 1, 9, 1, false, false), 0);
    // An excluded member is never returned.
    auto& a = m.GestioneAste.MutElem(1, 1).Asta;
    a.Escludi = 1;
    const int piano1 = a.Piano1, filo1 = a.Filo1;
    const int prima = ContaAsteConvergentiNodo(m, piano1, filo1, false, false, false, false);
    a.Escludi = 0;
    EXPECT_EQ(ContaAsteConvergentiNodo(m, piano1, filo1, false, false, false, false), prima + 1);
}

TEST(ConnettivitaNodi, MuriAlNodo)
{
    TInputMovra m;
    CreaEdificioEsempio(m);
    const int w = m.InserisciMuro(2, 5, 2, 25, 0, 1);
    std::vector<int32_t> l;
    EXPECT_EQ(MuriConvergentiNodoPiano(m, 2, 5, l, false), 1);
    EXPECT_EQ(l[0], w);
    EXPECT_EQ(MuriConvergentiNodo(m, 2, 5, l, true), 1);
    EXPECT_EQ(m.Muri.getPianoNum(l[0]).Num, w);
    EXPECT_EQ(ContaMuriConvergentiNodo(m, 1, 5, false), 0);
    EXPECT_EQ(ContaMuriConvergentiNodo(m, 2, 1, false), 0);
}
