// The scene of the result plot on a cantilever: the deformed shape reaches
// the tip deflection of the closed form at the drawn scale, the moment
// diagram runs from P L at the root to 0 at the tip on the tension side,
// and the named views project the axes where an engineer expects them.
#include <gtest/gtest.h>

#include <cmath>

#include "Modelli.h"
#include "platform/corlin/Plot3d_scena.h"

using namespace corlin;
using namespace corlin::prova;

namespace {

struct MensolaPlot {
    TSefInput s = Vuoto(1, false);
    TDatiCalcoloSEF calc;
    double L = 300, P = 1000;
    MensolaPlot()
    {
        const int a = Nodo(s, 0, 0, 0, true), b = Nodo(s, L, 0, 0);
        Asta(s, a, b);
        s.Nodi[b].Forze[1].Z = -P;
        calc.setNomeFileCalcolo(FileProva("mensola_plot.calcolazione"));
        EXPECT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr));
    }
};

} // namespace

TEST(ScenaPlot, DeformataEDiagrammaDellaMensola)
{
    MensolaPlot m;
    TOpzioniPlot o;
    o.Risultato = TRisultatoPlot::Deformata;
    o.Scala = 10;
    const TScenaPlot d = CreaScenaPlot(m.s, m.calc, nullptr, o);
    const double freccia = m.P * m.L * m.L * m.L / (3 * E * Iforte);
    EXPECT_NEAR(d.ValoreMax, freccia, 1e-6 * freccia);
    // The last deformed segment ends at the tip, moved down by the scaled deflection.
    double zmin = 0;
    for (const auto& g : d.Segmenti)
        zmin = std::min({zmin, g.a[2], g.b[2]});
    EXPECT_NEAR(zmin, -10 * freccia, 1e-6 * freccia * 10);

    o.Risultato = TRisultatoPlot::MomentoY;
    o.Scala = 0;
    const TScenaPlot mm = CreaScenaPlot(m.s, m.calc, nullptr, o);
    EXPECT_NEAR(std::max(std::fabs(mm.ValoreMin), std::fabs(mm.ValoreMax)), m.P * m.L, 1e-6 * m.P * m.L);
    // Automatic scale: the largest ordinate is a twelfth of the model's size.
    EXPECT_NEAR(mm.ScalaUsata * m.P * m.L, m.L / 12, 1e-9 * m.L);
    // Hogging: the diagram lies on the upper (tension) side.
    double zmax = -1e9;
    for (const auto& g : mm.Segmenti)
        zmax = std::max({zmax, g.a[2], g.b[2]});
    EXPECT_NEAR(zmax, m.L / 12, 1e-6 * m.L);
    EXPECT_FALSE(mm.Testi.empty());

    o.Risultato = TRisultatoPlot::Reazioni;
    const TScenaPlot r = CreaScenaPlot(m.s, m.calc, nullptr, o);
    ASSERT_EQ(r.Testi.size(), 1u);
    EXPECT_EQ(r.Testi[0].testo, "1000 daN");
}

TEST(ScenaPlot, VisteNominate)
{
    const TPunto3 mn{0, 0, 0}, mx{100, 100, 100};
    TCameraPlot c;
    c.ImpostaVista("Pianta XY");
    auto o = c.Proietta({50, 50, 50}, mn, mx, 400, 400);
    auto x = c.Proietta({100, 50, 50}, mn, mx, 400, 400);
    auto y = c.Proietta({50, 100, 50}, mn, mx, 400, 400);
    EXPECT_NEAR(o[0], 200, 1e-9);
    EXPECT_NEAR(o[1], 200, 1e-9);
    EXPECT_GT(x[0], o[0]); // X to the right
    EXPECT_LT(y[1], o[1]); // Y upwards on the screen
    c.ImpostaVista("Prospetto XZ");
    auto z = c.Proietta({50, 50, 100}, mn, mx, 400, 400);
    EXPECT_LT(z[1], 200.0); // Z upwards
    EXPECT_EQ(TCameraPlot::NomiViste().size(), 4u);
    // Zoom doubles distances from the centre.
    c.Zoom = 2;
    auto z2 = c.Proietta({50, 50, 100}, mn, mx, 400, 400);
    EXPECT_NEAR(200 - z2[1], 2 * (200 - z[1]), 1e-9);
}

TEST(ScenaPlot, RisultatiMancantiSegnalati)
{
    TSefInput s = Vuoto(1, false);
    TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo(FileProva("inesistente.calcolazione"));
    TOpzioniPlot o;
    EXPECT_THROW(CreaScenaPlot(s, calc, nullptr, o), std::exception);
}
