// Isolines of the wall and raft diagrams, and the diagrams of the load
// combinations and of their envelope.
//
// Isolines: a plane field f = a x + b y + c is linear on every triangle, so
// its isolines are the exact straight lines a x + b y + c = L; their length
// inside the rectangle is a closed form (riferimenti/diagrammi_isolinee.py).
// Combinations and envelopes: against the combination rule written out here
// (coefficients times the conditions' values, a seismic term with the sign
// that raises the maximum or lowers the minimum) and against the
// point-by-point extremes over the combinations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "checks/results/UStampaSchemiTelai.h"
#include "esempio_calcolato.h"
#include "esempio_condiviso.h"
#include "platform/corlin/Sef_upreparainviluppi.h"

using namespace checks;

namespace {

// A 300 x 200 cm rectangle meshed in 100 cm squares, the middle square of
// the lower row split into two triangles; values from f.
TDiagrammaPiastraStampa RettangoloIso(double a, double b, double c)
{
    TDiagrammaPiastraStampa d;
    const auto f = [&](double x, double y) { return a * x + b * y + c; };
    const auto faccia = [&](std::vector<std::array<double, 2>> p) {
        TFacciaPiastraStampa fa;
        for (const auto& q : p)
            fa.Valori.push_back(f(q[0], q[1]));
        fa.Punti = std::move(p);
        d.Facce.push_back(std::move(fa));
    };
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            const double x0 = 100.0 * i, y0 = 100.0 * j, x1 = x0 + 100, y1 = y0 + 100;
            if (i == 1 && j == 0) {
                faccia({{x0, y0}, {x1, y0}, {x1, y1}});
                faccia({{x0, y0}, {x1, y1}, {x0, y1}});
            } else {
                faccia({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
            }
        }
    d.VMin = std::min({f(0, 0), f(300, 0), f(0, 200), f(300, 200)});
    d.VMax = std::max({f(0, 0), f(300, 0), f(0, 200), f(300, 200)});
    d.UMax = 300;
    d.WMax = 200;
    return d;
}

struct TCasoIso {
    double a, b, c;
    int colori;
    std::vector<std::pair<double, double>> Attesi; // level, length (riferimenti/diagrammi_isolinee.py)
};

} // namespace

TEST(DiagrammiIsolinee, CampoPianoIsolineeRetteAlleQuoteEsatte)
{
    const TCasoIso casi[] = {
        {0.5, 1.0, 10.0, 4, {{97.5, 195.655948}, {185, 335.4101966}, {272.5, 195.655948}}},
        {-2.0, 0.75, -40.0, 5, {{-490, 213.6000936}, {-340, 213.6000936}, {-190, 213.6000936}, {-40, 213.6000936}}},
        // Level along a row of nodes: drawn once, not once per element.
        {0.0, 1.0, 0.0, 2, {{100, 300}}},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.a);
        const auto d = RettangoloIso(k.a, k.b, k.c);
        const auto livelli = LivelliIsolineePiastra(d.VMin, d.VMax, k.colori);
        ASSERT_EQ(livelli.size(), k.Attesi.size());
        const auto iso = IsolineePiastraStampa(d, livelli);
        ASSERT_EQ(iso.size(), k.Attesi.size());
        for (std::size_t i = 0; i < iso.size(); ++i) {
            EXPECT_NEAR(iso[i].Livello, k.Attesi[i].first, 1e-9);
            double lunghezza = 0;
            ASSERT_FALSE(iso[i].Segmenti.empty());
            for (const auto& s : iso[i].Segmenti) {
                for (const auto& p : s) {
                    // On the exact line, and inside the rectangle.
                    EXPECT_NEAR(k.a * p[0] + k.b * p[1] + k.c, iso[i].Livello, 1e-9);
                    EXPECT_GE(p[0], -1e-9);
                    EXPECT_LE(p[0], 300 + 1e-9);
                    EXPECT_GE(p[1], -1e-9);
                    EXPECT_LE(p[1], 200 + 1e-9);
                }
                lunghezza += std::hypot(s[1][0] - s[0][0], s[1][1] - s[0][1]);
            }
            EXPECT_NEAR(lunghezza, k.Attesi[i].second, 1e-6);
        }
    }
}

TEST(DiagrammiIsolinee, CampoCostanteOVuotoSenzaIsolinee)
{
    const auto d = RettangoloIso(0, 0, 5);
    EXPECT_TRUE(LivelliIsolineePiastra(d.VMin, d.VMax, 10).empty());
    EXPECT_TRUE(IsolineePiastraStampa(TDiagrammaPiastraStampa{}, {1.0, 2.0})[0].Segmenti.empty());
    // A level outside the field crosses nothing.
    EXPECT_TRUE(IsolineePiastraStampa(RettangoloIso(1, 0, 0), {-1.0})[0].Segmenti.empty());
    // The number of bands is kept within the legend's 2 to 20.
    EXPECT_EQ(LivelliIsolineePiastra(0, 1, 1).size(), 1u);
    EXPECT_EQ(LivelliIsolineePiastra(0, 1, 50).size(), 19u);
}

TEST(DiagrammiIsolinee, CombinazioniEInviluppoDellEsempioPareti)
{
    auto e = esempio_test::EsempioCondiviso("diagrammi_isolinee_inviluppi", true);
    ASSERT_TRUE(e->Riuscito);
    corlin::TSefInput in;
    e->Calcolo.GetSefInput(in);
    auto definizioni = std::make_unique<corlin::TVetDatiInviluppo>();
    e->Modello.DatiGenModello.getDatiInviluppi(*definizioni);
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(*definizioni, &e->Calcolo);
    const corlin::TTipoVerifica tipo = in.TipiVerifica.empty() ? 0 : in.TipiVerifica.front();
    const int nc = inv.getDatiInviluppi(tipo);
    ASSERT_GT(nc, 1);
    const int comp = 3;
    for (bool pareti : {true, false}) {
        SCOPED_TRACE(pareti);
        const auto gruppi = GruppiPiastreStampa(in, pareti);
        ASSERT_FALSE(gruppi.empty());
        const int g = gruppi.front();
        const int gi = GruppoInviluppoPiastraStampa(pareti);
        const auto& pg = in.Piastre[static_cast<std::size_t>(g)];
        const std::size_t ne = pg.Elementi.size() - 1;
        // Vertex values of every condition.
        std::vector<std::vector<corlin::TSollPiastra>> cond(static_cast<std::size_t>(in.NumAzioni()) + 1);
        for (int c = 1; c <= in.NumAzioni(); ++c)
            cond[static_cast<std::size_t>(c)] = e->Calcolo.getDiagPiastre(g, c, tipo);
        std::vector<double> mx, mn; // point-by-point extremes over the combinations
        for (int n = 1; n <= nc; ++n) {
            SCOPED_TRACE(n);
            const auto dMax = DiagrammaPiastraStampa(in, e->Calcolo, &inv, g, {1, n, 0, tipo}, comp);
            const auto dMin = DiagrammaPiastraStampa(in, e->Calcolo, &inv, g, {1, n, 1, tipo}, comp);
            ASSERT_EQ(dMax.Facce.size(), ne);
            ASSERT_EQ(dMin.Facce.size(), ne);
            EXPECT_NE(dMax.Titolo.find("comb. " + std::to_string(n)), std::string::npos) << dMax.Titolo;
            const auto& def = (*definizioni)[static_cast<std::size_t>(tipo)];
            std::size_t i = 0;
            for (std::size_t f = 0; f < ne; ++f)
                for (int k = 0; k < pg.Elementi[f + 1].NumVertici(); ++k, ++i) {
                    double s = 0, t = 0;
                    for (std::size_t r = 1; r < def.PosAzioni.size() && r < corlin::MaxAzioniSef; ++r) {
                        const int c = def.PosAzioni[r];
                        if (c < 1)
                            continue;
                        const double x = def.C(gi, static_cast<int>(r), n - 1) *
                                         cond[static_cast<std::size_t>(c)][f + 1][static_cast<std::size_t>(k)]
                                             [static_cast<std::size_t>(comp)];
                        const int kind = in.Azioni[static_cast<std::size_t>(c)].Tipo;
                        if (kind >= 4 && kind <= 8)
                            t += std::abs(x);
                        else
                            s += x;
                    }
                    const auto ks = static_cast<std::size_t>(k);
                    EXPECT_NEAR(dMax.Facce[f].Valori[ks], s + t, 1e-6 * std::max(1.0, std::abs(s) + t));
                    EXPECT_NEAR(dMin.Facce[f].Valori[ks], s - t, 1e-6 * std::max(1.0, std::abs(s) + t));
                    if (n == 1) {
                        mx.push_back(s + t);
                        mn.push_back(s - t);
                    } else {
                        mx[i] = std::max(mx[i], s + t);
                        mn[i] = std::min(mn[i], s - t);
                    }
                }
        }
        const auto iMax = DiagrammaPiastraStampa(in, e->Calcolo, &inv, g, {2, 0, 0, tipo}, comp);
        const auto iMin = DiagrammaPiastraStampa(in, e->Calcolo, &inv, g, {2, 0, 1, tipo}, comp);
        ASSERT_EQ(iMax.Facce.size(), ne);
        EXPECT_NE(iMax.Titolo.find("inviluppo max"), std::string::npos) << iMax.Titolo;
        EXPECT_NE(iMin.Titolo.find("inviluppo min"), std::string::npos) << iMin.Titolo;
        std::size_t i = 0;
        for (std::size_t f = 0; f < ne; ++f)
            for (std::size_t k = 0; k < iMax.Facce[f].Valori.size(); ++k, ++i) {
                EXPECT_NEAR(iMax.Facce[f].Valori[k], mx[i], 1e-6 * std::max(1.0, std::abs(mx[i])));
                EXPECT_NEAR(iMin.Facce[f].Valori[k], mn[i], 1e-6 * std::max(1.0, std::abs(mn[i])));
            }
        EXPECT_EQ(i, mx.size());
        EXPECT_GE(iMax.VMax, iMin.VMax);
        EXPECT_GT(iMax.VMax - iMin.VMin, 0); // a field, not zeros
        // Without envelopes, or a combination out of range: nothing drawn, no error.
        EXPECT_TRUE(DiagrammaPiastraStampa(in, e->Calcolo, nullptr, g, {2, 0, 0, tipo}, comp).Vuoto());
        EXPECT_TRUE(DiagrammaPiastraStampa(in, e->Calcolo, &inv, g, {1, nc + 1, 0, tipo}, comp).Vuoto());
        EXPECT_TRUE(DiagrammaPiastraStampa(in, e->Calcolo, &inv, g, {1, 0, 0, tipo}, comp).Vuoto());
        // A condition through the new call equals the older one.
        const auto a = DiagrammaPiastraStampa(in, e->Calcolo, &inv, g, {0, 1, 0, tipo}, comp);
        const auto b = DiagrammaPiastraStampa(in, e->Calcolo, g, 1, tipo, comp);
        ASSERT_EQ(a.Facce.size(), b.Facce.size());
        for (std::size_t f = 0; f < a.Facce.size(); ++f)
            EXPECT_EQ(a.Facce[f].Valori, b.Facce[f].Valori);
        EXPECT_EQ(a.Titolo, b.Titolo);
    }
}
