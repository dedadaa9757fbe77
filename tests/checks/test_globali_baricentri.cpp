// The 3D view of the centres: above the top of the structure the stiffness
// ellipse and the two markers of the chosen floor (every floor on request,
// the others at half size and without the cross), labelled "R(P<n>)" and
// "M(P<n>)" 1.5 d from the centre, d = max(30, least plan extent / 40).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "checks/sections/UBaricentri.h"
#include "checks/esempio_calcolato.h"
#include "checks/esempio_condiviso.h"

using namespace checks;

namespace {

const corlin::TTestoPlot* TestoBar(const corlin::TScenaPlot& s, const std::string& t)
{
    for (const auto& x : s.Testi)
        if (x.testo == t)
            return &x;
    return nullptr;
}

} // namespace

TEST(GlobaliBaricentri, SegnoDimensione)
{
    // A 12 m x 8 m plan: min(1200, 800) / 40 = 20 -> 30; 40 m x 24 m: 60.
    EXPECT_DOUBLE_EQ(DimensioneSegnoBaricentri(1200, 800), 30.0);
    EXPECT_DOUBLE_EQ(DimensioneSegnoBaricentri(4000, 2400), 60.0);
    EXPECT_DOUBLE_EQ(DimensioneSegnoBaricentri(0, 0), 30.0);
}

TEST(GlobaliBaricentri, ScenaDellEsempio)
{
    auto e = esempio_test::EsempioCondiviso("globali_baricentri");
    ASSERT_TRUE(e->Riuscito);
    corlin::TSefInput sef;
    e->Calcolo.GetSefInput(sef);
    const TBaricentri b = CalcolaBaricentri(sef, e->Calcolo);
    ASSERT_GE(b.NumPianiUsati(), 2);
    const auto& p1 = b.Piani[1];
    ASSERT_TRUE(p1.Calcolato);

    corlin::TOpzioniPlot o;
    o.Risultato = corlin::TRisultatoPlot::Indeformata;
    const auto intera = corlin::CreaScenaPlot(sef, e->Calcolo, nullptr, o);
    // Floor 1 and what reaches it: its beams, the columns below and above.
    o.NodiMostrati = MatNodiVis(sef, 1);
    ASSERT_EQ(o.NodiMostrati.size(), static_cast<std::size_t>(sef.NumNodi) + 1);
    double z1 = 0;
    int nodi1 = 0;
    for (int i = 1; i <= sef.NumNodi; ++i)
        if (o.NodiMostrati[static_cast<std::size_t>(i)]) {
            EXPECT_EQ(sef.Nodi[static_cast<std::size_t>(i)].PianoReale, 1);
            z1 = sef.Nodi[static_cast<std::size_t>(i)].Z;
            ++nodi1;
        }
    ASSERT_GT(nodi1, 0);
    const auto struttura = corlin::CreaScenaPlot(sef, e->Calcolo, nullptr, o);
    ASSERT_GT(struttura.Segmenti.size(), 0u);
    EXPECT_LT(struttura.Segmenti.size(), intera.Segmenti.size());
    for (const auto& g : struttura.Segmenti)
        EXPECT_TRUE(std::fabs(g.a[2] - z1) < 1.0 || std::fabs(g.b[2] - z1) < 1.0);
    // The centres just above the storey over floor 1, not over the roof.
    EXPECT_LT(struttura.Massimo[2], intera.Massimo[2]);
    EXPECT_GT(struttura.Massimo[2], z1);
    const double zTop = struttura.Massimo[2] + 30.0;
    const double d = DimensioneSegnoBaricentri(struttura.Massimo[0] - struttura.Minimo[0],
                                               struttura.Massimo[1] - struttura.Minimo[1]);

    const auto s1 = ScenaBaricentri(sef, e->Calcolo, b, 1, false);
    // The structure, then one ellipse outline (72 sides), two rings (36)
    // and the cross of each marker.
    ASSERT_EQ(s1.Segmenti.size(), struttura.Segmenti.size() + 72 + 2 * (36 + 2));
    ASSERT_EQ(s1.Poligoni.size(), struttura.Poligoni.size() + 1);
    const auto& ell = s1.Poligoni.back();
    EXPECT_TRUE(ell.Riempito);
    EXPECT_EQ(ell.colore >> 24, 77u); // 70 % transparent
    EXPECT_EQ(ell.colore & 0xFFFFFFu, 0x00FF00u);
    EXPECT_DOUBLE_EQ(ell.p[0][0], p1.CentroRigidezze.X + p1.RaggioX);
    EXPECT_DOUBLE_EQ(ell.p[0][2], zTop);
    const auto* m = TestoBar(s1, "M(P1)");
    const auto* r = TestoBar(s1, "R(P1)");
    ASSERT_TRUE(m && r);
    EXPECT_NEAR(m->p[0], p1.CentroMasse.X + 1.5 * d, 1e-9);
    EXPECT_NEAR(m->p[1], p1.CentroMasse.Y - 1.5 * d, 1e-9);
    EXPECT_NEAR(r->p[0], p1.CentroRigidezze.X - 1.5 * d, 1e-9);
    EXPECT_NEAR(r->p[1], p1.CentroRigidezze.Y - 1.5 * d, 1e-9);
    EXPECT_DOUBLE_EQ(m->p[2], zTop);
    EXPECT_FALSE(TestoBar(s1, "M(P2)"));
    // The ring of the mass centre: radius d about it.
    const auto& anello = s1.Segmenti[struttura.Segmenti.size() + 72 + 38];
    EXPECT_NEAR(std::hypot(anello.a[0] - p1.CentroMasse.X, anello.a[1] - p1.CentroMasse.Y), d, 1e-9);
    EXPECT_EQ(anello.colore, 0xFFFF0000u);
    EXPECT_GE(s1.Massimo[2], zTop);

    // Every floor: the other floors' markers at half size, without a cross.
    const auto tutti = ScenaBaricentri(sef, e->Calcolo, b, 1, true);
    int calcolati = 0;
    for (int n = 1; n <= b.NumPianiUsati(); ++n)
        if (b.Piani[static_cast<std::size_t>(n)].Calcolato) {
            ++calcolati;
            EXPECT_TRUE(TestoBar(tutti, "M(P" + std::to_string(n) + ")")) << n;
        }
    EXPECT_EQ(tutti.Segmenti.size(), struttura.Segmenti.size() + static_cast<std::size_t>(calcolati) * (72 + 72) + 4);
    const auto* m2 = TestoBar(tutti, "M(P2)");
    ASSERT_TRUE(m2);
    EXPECT_NEAR(m2->p[0], b.Piani[2].CentroMasse.X + 0.75 * d, 1e-9);

    // A floor out of the list (no node on it) draws the whole structure and no centres.
    EXPECT_TRUE(MatNodiVis(sef, 99).empty());
    const auto nessuno = ScenaBaricentri(sef, e->Calcolo, b, 99, false);
    EXPECT_EQ(nessuno.Segmenti.size(), intera.Segmenti.size());
    EXPECT_TRUE(nessuno.Testi.size() == intera.Testi.size());
}
