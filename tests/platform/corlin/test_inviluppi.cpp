// Envelopes of combinations with seismic terms of both signs. The tables
// hold single-precision coefficients: the expected values use the same
// rounded coefficients, so the tolerance stays that of the solution.
#include <gtest/gtest.h>

#include "Modelli.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/vantor/Errori.h"

namespace corlin {
namespace {

using namespace prova;

TEST(Inviluppi, CombinazioniConSismaDiDueSegni)
{
    const double c13 = 1.3f, c15 = 1.5f, c03 = 0.3f;
    const double L = 300;
    TSefInput s = Vuoto(3, false);
    s.Azioni[1].Tipo = 1; // permanent
    s.Azioni[2].Tipo = 2; // variable
    s.Azioni[3].Tipo = 4; // seismic X (equivalent static)
    Nodo(s, 0, 0, 0, true);
    Nodo(s, L, 0, 0);
    Asta(s, 1, 2);
    s.Aste[1].CarichiGlobali[1].Zi = s.Aste[1].CarichiGlobali[1].Zf = -5;
    s.Nodi[2].Forze[2].Z = -1000;
    s.Nodi[2].Forze[3].Z = 500;
    TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo(FileProva("inviluppi.calc"));
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr));

    auto def = std::make_unique<TVetDatiInviluppo>();
    TDatiInviluppo& d = (*def)[0];
    d.PosAzioni = {-1, 1, 2, 3};
    d.NumComb = 2;
    const int g = 4; // members
    d.C(g, 1, 0) = 1.3f, d.C(g, 2, 0) = 1.5f;
    d.C(g, 1, 1) = 1.0f, d.C(g, 2, 1) = 0.3f, d.C(g, 3, 1) = 1.0f;
    TPreparaDatiInviluppo inv;
    inv.inizializza(*def, &calc);
    EXPECT_EQ(inv.getDatiInviluppi(0), 2);
    EXPECT_FALSE(inv.CombSismica(0, 1));
    EXPECT_TRUE(inv.CombSismica(0, 2));

    // Fixed-end moment: G -225000, Q -300000, E +-150000.
    const auto e = inv.GetDiagAsta(1, 0, g, nullptr, 1.0);
    const double tol = 1e-9 * 742500;
    EXPECT_NEAR(e.Min.Valori[0][5], c13 * -225000 + c15 * -300000, tol);
    EXPECT_EQ(e.Min.Combinazioni[0][2], 1);
    EXPECT_NEAR(e.Max.Valori[0][5], -225000 + c03 * -300000 + 150000, tol);
    EXPECT_EQ(e.Max.Combinazioni[0][2], 2);
    EXPECT_EQ(e.Min.Valori[8][0], L); // positions carried unchanged

    // One combination as a user envelope: the seismic term with both signs.
    auto una = std::make_unique<TDatiInviluppo>();
    inv.getDatiInviluppoCombSingola(0, 2, *una);
    const auto u = inv.GetDiagAstaUtente(1, 0, *una, g, nullptr, 1.0);
    EXPECT_NEAR(u.Min.Valori[0][5], -225000 + c03 * -300000 - 150000, tol);
    EXPECT_NEAR(u.Max.Valori[0][5], -225000 + c03 * -300000 + 150000, tol);
    EXPECT_EQ(u.Max.Combinazioni[0][2], 1);

    // Vertical reaction at the support: G 1500, Q 1000, E -+500.
    const auto r = inv.getReazNodo(1, 0, g);
    EXPECT_NEAR(r.Max[2], c13 * 1500 + c15 * 1000, 1e-9 * 3450);
    EXPECT_EQ(r.CombMax[2], 1);
    EXPECT_NEAR(r.Min[2], 1500 + c03 * 1000 - 500, 1e-9 * 3450);
    EXPECT_EQ(r.CombMin[2], 2);

    const auto cin = inv.getCinNodi(0, g);
    ASSERT_EQ(cin.size(), 3u);
    EXPECT_LT(cin[2].Min[2], cin[2].Max[2]);

    EXPECT_THROW(inv.getDatiInviluppoCombSingola(0, 3, *una), vantor::ERangeError);
    inv.clear();
    EXPECT_THROW(inv.getDatiInviluppi(0), vantor::EMovra);
}

} // namespace
} // namespace corlin
