// Rebar-input manager: sets, sections, bars, stirrups and its stream form.
#include <gtest/gtest.h>

#include <numbers>

#include "platform/pelsor/Ife_gestione.h"

using namespace pelsor;

namespace {

TIFE_Gestione Esempio()
{
    TIFE_Gestione g;
    const int s1 = g.aggiungiFerriSezioni(TipoSetTrave, 3.0f);
    g.assegnaMateriale(2, s1);
    g.aggiungiSezione(5, 1, 0.0f);
    g.aggiungiFerro(7, 5, 0, 1, 1, {0, -12, 4, 16, 0});
    g.aggiungiFerro(7, 5, 0, 1, 1, {0, 12, 4, 20, 0});
    g.assegnaDatiSezioniStaffe(3, false, true, 2, 2, 2, 8, 0, 0, {{{0.25f, 10}, {0.75f, 20}, {}}}, s1);
    const int s2 = g.aggiungiFerriSezioni(TipoSetPlatea, 4.0f);
    g.assegnaFerriLongPareti(1, s2, 20, 14);
    g.assegnaFerriTrasvPareti(s2, 25, 12);
    return g;
}

} // namespace

TEST(IfeGestione, InsiemiSezioniEFerri)
{
    auto g = Esempio();
    ASSERT_EQ(g.NumSet(), 2);
    const auto& s = g.getFerriSezioni(1);
    EXPECT_EQ(s.Tipo, TipoSetTrave);
    EXPECT_EQ(s.Materiale, 2);
    ASSERT_EQ(s.Sezioni.size(), 1u);
    EXPECT_EQ(s.Sezioni[0].Tipo, 2); // kind limited to 2
    EXPECT_EQ(s.Sezioni[0].Ferri[1].Gruppo, 7);
    EXPECT_EQ(s.Staffe.NumBlocchi, 2);
    EXPECT_EQ(s.Staffe.Blocchi[1].Passo, 20);
    EXPECT_NEAR(g.AreaTotaleArmature(1, 1), std::numbers::pi * (16 * 16 + 20 * 20) / 400.0, 1e-12);
    EXPECT_EQ(g.getFerriSezioni(2).Trasversali.Diametro, 12);
    EXPECT_THROW(g.getFerriSezioni(3), vantor::ERangeError);
    EXPECT_THROW(g.assegnaMateriale(11, 1), vantor::ERangeError);
    EXPECT_THROW(g.aggiungiFerriSezioni(2, 3), vantor::ERangeError);
    // Bars go to the current (last made) set: section 9 is not in it.
    EXPECT_THROW(g.aggiungiFerro(1, 0, 0, 1, 9, {}), vantor::ERangeError);
}

TEST(IfeGestione, FlussoRilettoEDanneggiato)
{
    const auto g = Esempio();
    vantor::TFlussoMemoria m;
    g.Salva(m);
    m.Posiziona(0);
    TIFE_Gestione r;
    r.Apri(m);
    ASSERT_EQ(r.NumSet(), 2);
    EXPECT_EQ(r.getFerriSezioni(1), g.getFerriSezioni(1));
    EXPECT_EQ(r.getFerriSezioni(2), g.getFerriSezioni(2));
    // A cut stream is reported and leaves the manager as it was.
    auto b = m.Dati();
    b.resize(b.size() - 3);
    vantor::TFlussoMemoria corto(b);
    EXPECT_THROW(r.Apri(corto), vantor::EFileDanneggiato);
    EXPECT_EQ(r.NumSet(), 2);
}
