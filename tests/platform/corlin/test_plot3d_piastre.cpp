// The result plot of plates: contours of the forces per unit width of a
// strip in uniform tension, and the soil pressures under a raft on elastic
// soil, against their closed forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "Modelli.h"
#include "platform/corlin/Plot3d_scena.h"
#include "platform/corlin/Sef_upreparainviluppi.h"

using namespace corlin;
using namespace corlin::prova;

namespace {

// A grid of nx x ny quadrilaterals in the plane z = zc over a x b, in a
// plate group of its own; returns the node numbers [i][j].
std::vector<std::vector<int>> Lastra(TSefInput& s, double a, double b, double zc, int nx, int ny, double nu)
{
    TSefPiastra p;
    p.Tipo = 2;
    p.E = 300000;
    p.Nu = nu;
    p.Spessore = 20;
    SetLengthZero(p.CarichiGlobali, s);
    SetLengthZero(p.CarichiLocali, s);
    s.Piastre.push_back(p);
    s.NumPiastre = static_cast<int>(s.Piastre.size()) - 1;
    auto& g = s.Piastre.back();
    std::vector<std::vector<int>> n(static_cast<std::size_t>(nx + 1), std::vector<int>(static_cast<std::size_t>(ny + 1)));
    for (int i = 0; i <= nx; ++i)
        for (int j = 0; j <= ny; ++j)
            n[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = Nodo(s, a * i / nx, b * j / ny, zc);
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            TElemPiastra e;
            e.Tipo = 4;
            e.Nodi = {n[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)],
                      n[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(j)],
                      n[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(j + 1)],
                      n[static_cast<std::size_t>(i)][static_cast<std::size_t>(j + 1)]};
            e.FattoriLati.assign(4 * 6 + 1, 1.0);
            g.Elementi.push_back(e);
        }
    g.NumElementi = static_cast<int>(g.Elementi.size()) - 1;
    return n;
}

} // namespace

TEST(ScenaPlotPiastre, LastraTesaNxUniforme)
{
    const double a = 300, b = 200, F = 6000;
    const int nx = 4, ny = 2;
    TSefInput s = Vuoto(1, false);
    const auto n = Lastra(s, a, b, 0, nx, ny, 0.0);
    for (int j = 0; j <= ny; ++j) {
        s.Nodi[static_cast<std::size_t>(n[0][static_cast<std::size_t>(j)])].Vincoli = {1, 1, 1, 1, 1, 1};
        // Consistent nodal forces of a uniform edge traction.
        s.Nodi[static_cast<std::size_t>(n[nx][static_cast<std::size_t>(j)])].Forze[1].X = F / ny * (j == 0 || j == ny ? 0.5 : 1.0);
    }
    TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo(FileProva("lastra_tesa_plot.calcolazione"));
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr));
    TOpzioniPlot o;
    o.Risultato = TRisultatoPlot::PiastraNx;
    const TScenaPlot sc = CreaScenaPlot(s, calc, nullptr, o);
    EXPECT_NEAR(sc.ValoreMin, F / b, 1e-6 * F / b);
    EXPECT_NEAR(sc.ValoreMax, F / b, 1e-6 * F / b);
    // Four coloured quarters per element; the outlines are drawn too, as
    // unfilled faces in depth order with their element.
    const auto riempiti = std::count_if(sc.Poligoni.begin(), sc.Poligoni.end(), [](const TPoligonoPlot& f) { return f.Riempito; });
    EXPECT_EQ(riempiti, 4 * nx * ny);
    EXPECT_EQ(sc.Poligoni.size() - static_cast<std::size_t>(riempiti), static_cast<std::size_t>(nx * ny));
    for (const auto& f : sc.Poligoni)
        if (!f.Riempito) {
            EXPECT_EQ(f.p.size(), 4u);
        }
    EXPECT_NE(sc.Titolo.find("Piastre Nx"), std::string::npos);
    EXPECT_NE(sc.Titolo.find("daN/cm"), std::string::npos);
    // Every quarter lies in the plate's plane and inside it.
    for (const auto& f : sc.Poligoni)
        for (const auto& p : f.p) {
            EXPECT_NEAR(p[2], 0.0, 1e-12);
            EXPECT_GE(p[0], -1e-9);
            EXPECT_LE(p[0], a + 1e-9);
        }

    // A combination without the combination data: the title says so and
    // nothing is coloured.
    o.Sorgente = TSorgentePlot::Combinazione;
    const TScenaPlot c = CreaScenaPlot(s, calc, nullptr, o);
    EXPECT_TRUE(c.Poligoni.empty());
    EXPECT_NE(c.Titolo.find("combinazioni non disponibili"), std::string::npos);
    // With them, the plates show the combination: 1.5 times the traction.
    auto def = std::make_unique<TVetDatiInviluppo>();
    (*def)[0].PosAzioni = {-1, 1};
    (*def)[0].NumComb = 1;
    (*def)[0].C(0, 1, 0) = 1.5f;
    TPreparaDatiInviluppo inv;
    inv.inizializza(*def, &calc);
    const TScenaPlot c1 = CreaScenaPlot(s, calc, &inv, o);
    EXPECT_NEAR(c1.ValoreMin, 1.5 * F / b, 1e-6 * F / b);
    EXPECT_NEAR(c1.ValoreMax, 1.5 * F / b, 1e-6 * F / b);
    EXPECT_EQ(c1.Poligoni.size(), sc.Poligoni.size());
}

TEST(ScenaPlotPiastre, PressioniSottoPlateaSuSuoloElastico)
{
    const double a = 400, b = 300, q = -0.05, kv = 2.0;
    TSefInput s = Vuoto(1, false);
    Lastra(s, a, b, -50, 4, 3, 0.2);
    TSefTerreno ter;
    ter.K = {0.5, 0.5, kv, 0.02, 0.02, 0.02};
    s.Terreni.push_back(ter);
    s.NumTerreni = 1;
    s.Piastre[1].Terreno = 1;
    s.Piastre[1].CodiceElemento = 4;
    s.Piastre[1].CarichiGlobali[1] = {0, 0, q};
    TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo(FileProva("platea_plot.calcolazione"));
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr));
    TOpzioniPlot o;
    o.Risultato = TRisultatoPlot::TensioniTerreno;
    const TScenaPlot sc = CreaScenaPlot(s, calc, nullptr, o);
    // A free raft under a uniform load presses the soil with q everywhere.
    EXPECT_NEAR(sc.ValoreMax, -q, 1e-9 * std::abs(q));
    EXPECT_EQ(sc.Poligoni.size(), 4u * 12);
    for (const auto& f : sc.Poligoni)
        EXPECT_EQ(f.colore, sc.Poligoni.front().colore);
    EXPECT_NE(sc.Titolo.find("daN/cm²"), std::string::npos);

    // The same model shown undeformed: outlines only.
    o.Risultato = TRisultatoPlot::Indeformata;
    const TScenaPlot u = CreaScenaPlot(s, calc, nullptr, o);
    EXPECT_TRUE(u.Poligoni.empty());
    EXPECT_EQ(u.Segmenti.size(), 4u * 12);
}
