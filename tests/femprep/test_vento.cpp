// Wind on panels: the side loads of a panel from its auxiliary plate model
// against equilibrium and the rigid-panel closed form, and the windward and
// leeward faces of a simple plan.
#include <gtest/gtest.h>

#include <cmath>

#include "ModelloProva.h"
#include "femprep/UPreparaDatiCalcolo_CarichiModello.h"
#include "femprep/UPreparaDatiCalcolo_Vento.h"
#include "platform/vantor/Errori.h"

using namespace femprep;

namespace {

// Resultant of the side loads: each side's trapezoid times its length.
double Risultante(const vantor::TVetPoint3DS& c, const TVetCaricoLato& r)
{
    double f = 0;
    for (std::size_t s = 0; s < c.size(); ++s) {
        const auto& a = c[s];
        const auto& b = c[(s + 1) % c.size()];
        const double l = std::sqrt(double(b.X - a.X) * (b.X - a.X) + double(b.Y - a.Y) * (b.Y - a.Y) + double(b.Z - a.Z) * (b.Z - a.Z));
        f += (r[s].Ini + r[s].Fin) / 2.0 * l;
    }
    return f;
}

} // namespace

TEST(PannelloVento, RettangoloAppoggiatoSuiQuattroLati)
{
    // A 400 x 300 panel standing in the x-z plane.
    const vantor::TVetPoint3DS c{{0, 0, 0}, {400, 0, 0}, {400, 0, 300}, {0, 0, 300}};
    const double p = 0.01;
    TVetCaricoLato r;
    CarichiLatiPannelloUnitari(c, {true, true, true, true}, r, p);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_NEAR(Risultante(c, r), p * 400 * 300, 1e-6 * p * 400 * 300);
    // Opposite sides alike; a rigid panel on equal strips settles evenly:
    // every side carries the pressure times the area over the perimeter.
    const double q = p * 400 * 300 / (2 * (400 + 300));
    for (const auto& l : r) {
        EXPECT_GT(l.Ini, 0.0f);
        EXPECT_NEAR(l.Ini, q, 0.01 * q);
        EXPECT_NEAR(l.Fin, q, 0.01 * q);
    }
    EXPECT_NEAR(r[0].Ini, r[2].Fin, 1e-4 * q);
    EXPECT_NEAR(r[1].Ini, r[3].Fin, 1e-4 * q);
}

TEST(PannelloVento, LatoLiberoNonPortaNullaEdEquilibrio)
{
    // Supported on the base and the start side only, like an infill beside a
    // door: the rigid-panel closed form (same strips) is the reference.
    const vantor::TVetPoint3DS c{{0, 0, 0}, {300, 0, 0}, {300, 0, 270}, {0, 0, 270}};
    const std::vector<bool> lati{true, false, false, true};
    TVetCaricoLato r;
    CarichiLatiPannelloUnitari(c, lati, r, 1.0);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[1].Ini, 0.0f);
    EXPECT_EQ(r[1].Fin, 0.0f);
    EXPECT_EQ(r[2].Ini, 0.0f);
    EXPECT_EQ(r[2].Fin, 0.0f);
    EXPECT_NEAR(Risultante(c, r), 300 * 270, 1e-6 * 300 * 270);
    TMatCaricoLato rigido;
    CarichiLatiPannelloRigido({1.0f}, c, lati, rigido);
    ASSERT_EQ(rigido.size(), 1u);
    for (int s : {0, 3}) {
        const double scala = std::fabs(rigido[0][s].Ini) + std::fabs(rigido[0][s].Fin);
        EXPECT_NEAR(r[s].Ini, rigido[0][s].Ini, 0.03 * scala) << s;
        EXPECT_NEAR(r[s].Fin, rigido[0][s].Fin, 0.03 * scala) << s;
    }
}

TEST(PannelloVento, TriangoloInclinatoEquilibrato)
{
    const vantor::TVetPoint3DS c{{0, 0, 0}, {500, 0, 0}, {250, 150, 200}};
    TVetCaricoLato r;
    CarichiLatiPannelloUnitari(c, {true, true, true}, r, 2.0);
    const double area = 0.5 * 500 * std::hypot(150.0, 200.0);
    EXPECT_NEAR(Risultante(c, r), 2.0 * area, 1e-6 * 2.0 * area);
    EXPECT_NEAR(r[1].Ini, r[2].Fin, 1e-3 * r[1].Ini); // symmetric about the apex
}

TEST(PannelloVento, CasiLimite)
{
    const vantor::TVetPoint3DS c{{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}};
    TVetCaricoLato r{{1, 1}};
    CarichiLatiPannelloUnitari(c, {}, r, 1.0);
    EXPECT_TRUE(r.empty());
    EXPECT_THROW(CarichiLatiPannelloUnitari(c, {true, true}, r, 1.0), vantor::ERangeError);
    // A repeated vertex makes a side of zero length: it loses its strip,
    // the closing one too, and the others still balance.
    const vantor::TVetPoint3DS d{{0, 0, 0}, {100, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}, {0, 0, 0}};
    CarichiLatiPannelloUnitari(d, std::vector<bool>(6, true), r, 1.0);
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[1].Ini, 0.0f);
    EXPECT_EQ(r[5].Ini, 0.0f);
    EXPECT_NEAR(Risultante(d, r), 100 * 100, 1e-3);
}

namespace {

struct PiantaVento {
    femprep_prova::TelaioProva t{2, {{0, 0}, {500, 0}, {500, 400}, {0, 400}, {250, 0}, {250, 400}}};
    int muro = 0;
    PiantaVento()
    {
        for (auto [a, b] : {std::pair{1, 4}, {5, 6}, {2, 3}, {1, 5}, {4, 6}}) {
            nubrel::TCarico c;
            c.Filo1 = a;
            c.Filo2 = b;
            c.RapportoPieni = 1.0f;
            t.m.InserisciCarico(c, 1);
        }
        nubrel::TCarico vuoto; // no infill: never a face
        vuoto.Filo1 = 5;
        vuoto.Filo2 = 2;
        t.m.InserisciCarico(vuoto, 1);
        muro = t.m.InserisciMuro(2, 3, 2, 20, 0, 1);
    }
};

} // namespace

TEST(PannelliVento, SopraventoESottoventoDiUnaPiantaRettangolare)
{
    PiantaVento pv;
    std::vector<std::vector<int>> ts, ps, pt, tt;
    IndividuaPannelliSopraSottovento(pv.t.m, ts, ps, pt, tt, 0.0);
    const std::size_t righe = static_cast<std::size_t>(pv.t.m.numPianiUsati()) + 1;
    ASSERT_EQ(ts.size(), righe);
    ASSERT_EQ(tt.size(), righe);
    ASSERT_GE(righe, 3u);
    // Wind along +x: the infill on lines 1-4 faces it; the infill and the
    // storey-2 wall on 2-3 are in its lee (the wall counts for storey index
    // 1 and goes in row 2); the inner infill on 5-6 is neither.
    EXPECT_EQ(ts[1], std::vector<int>{1});
    EXPECT_EQ(tt[1], std::vector<int>{3});
    EXPECT_EQ(pt[2], std::vector<int>{pv.muro});
    EXPECT_TRUE(ps[2].empty());
    // Wind along +y: the infill on 1-5 is windward, the one on 4-6 leeward
    // (the gap between 5 and 2 has no infill and no wall).
    IndividuaPannelliSopraSottovento(pv.t.m, ts, ps, pt, tt, 90.0);
    EXPECT_EQ(ts[1], std::vector<int>{4});
    EXPECT_EQ(tt[1], std::vector<int>{5});
    EXPECT_TRUE(pt[2].empty());
    EXPECT_TRUE(ps[2].empty());
    // Against the wind the faces swap.
    IndividuaPannelliSopraSottovento(pv.t.m, ts, ps, pt, tt, 180.0);
    EXPECT_EQ(ts[1], std::vector<int>{3});
    EXPECT_EQ(ps[2], std::vector<int>{pv.muro});
    EXPECT_EQ(tt[1], std::vector<int>{1});
}

TEST(PannelliVento, EventoDelModelloRispostoConLeTabellePerPiano)
{
    PiantaVento pv;
    nubrel::TInputMovra::TMatInteger ts{{7}}, ps, tl, pl;
    // Without a handler every table comes back empty.
    pv.t.m.CalcolaDefinizioniVentoAutomatico(0.0f, ts, ps, tl, pl);
    EXPECT_TRUE(ts.empty() && ps.empty() && tl.empty() && pl.empty());
    const int chiave = CollegaVentoAutomatico(pv.t.m);
    pv.t.m.CalcolaDefinizioniVentoAutomatico(180.0f, ts, ps, tl, pl);
    const std::size_t righe = static_cast<std::size_t>(pv.t.m.numPianiUsati()) + 1;
    ASSERT_EQ(ts.size(), righe);
    ASSERT_EQ(pl.size(), righe);
    EXPECT_EQ(ts[1], std::vector<int>{3});
    EXPECT_EQ(ps[2], std::vector<int>{pv.muro});
    EXPECT_EQ(tl[1], std::vector<int>{1});
    EXPECT_TRUE(pl[2].empty());
    pv.t.m.OnCalcoloDefinizioniVentoAutomatico.Revoca(chiave);
    pv.t.m.CalcolaDefinizioniVentoAutomatico(0.0f, ts, ps, tl, pl);
    EXPECT_TRUE(ts.empty());
}
