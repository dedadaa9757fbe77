// The internal-force colour map of the panel module: cells valued at their
// centres from the element corners (a linear field reproduced exactly), the
// triangle's last cell of a row a triangle, the cases (inactive combinations
// skipped), the combined forces of a node, the scale that always holds 0,
// the node pick and the view's box. Figures by hand:
// tests/modules/xelpa/riferimenti/mappa_sollecitazioni.py; and the drawing
// of the layup's cross-section (riferimenti/disegno_sezione.py).
#include <gtest/gtest.h>

#include <cmath>

#include "modules/xelpa/Xelpa_DisegnoSezione.h"
#include "modules/xelpa/Xelpa_MappaSollecitazioni.h"

using namespace xelpa;

namespace {

checkdata::TXelpa_Verifiche_Input Maglia()
{
    checkdata::TXelpa_Verifiche_Input in;
    const double xy[7][2] = {{0, 0}, {100, 0}, {200, 0}, {0, 100}, {100, 100}, {200, 100}, {300, 0}};
    for (int i = 0; i < 7; ++i) {
        in.Mesh.Nodi.push_back({i + 1, xy[i][0], xy[i][1]});
        checkdata::TSollecitazioni g{1, "G", 0, {}}, q{2, "Q", 0, {}};
        g.SG[CSG_Mx] = xy[i][0] + 2 * xy[i][1];
        q.SG[CSG_Mx] = 10;
        in.Mesh.SollecitazioniNodi.push_back({g, q});
    }
    in.Mesh.Connettivita = {{0, 1, 4, 3}, {1, 2, 5, 4}, {2, 6, 5}};
    checkdata::TCombinazioneAsta spenta, slu;
    spenta.Attiva = false;
    spenta.Nome = "Comb 1";
    spenta.Coeff[0] = spenta.Coeff[1] = 9;
    slu.Nome = "SLU";
    slu.Coeff[0] = 1.3f;
    slu.Coeff[1] = 1.5f;
    in.comb = {spenta, slu};
    return in;
}

} // namespace

TEST(MappaSollecitazioni, CelleDegliElementi)
{
    const auto in = Maglia();
    const auto m = CalcolaMappaSollecitazioni(in, CSG_Mx, TTipoCasoMappa::Condizione, 0, 2);
    ASSERT_EQ(m.Celle.size(), 3u);
    ASSERT_EQ(m.Celle[0].size(), 4u);
    const double attesi[4] = {75.0, 175.0, 125.0, 225.0};
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(m.Celle[0][k].Valore, attesi[k], 1e-9) << k;
    // The first cell of the square: its quarter at the corner (0, 0).
    ASSERT_EQ(m.Celle[0][0].Punti.size(), 4u);
    EXPECT_NEAR(m.Celle[0][0].Punti[2].X, 50.0, 1e-4);
    EXPECT_NEAR(m.Celle[0][0].Punti[2].Y, 50.0, 1e-4);
    // The triangle: the last cell of each row a triangle.
    ASSERT_EQ(m.Celle[2].size(), 4u);
    EXPECT_NEAR(m.Celle[2][0].Valore, 268.75, 1e-6);
    double xc = 0;
    for (const auto& p : m.Celle[2][0].Punti)
        xc += p.X / 4.0;
    EXPECT_NEAR(xc, 218.75, 1e-3); // the cell's corners about its centre
    EXPECT_EQ(m.Celle[2][0].Punti.size(), 4u);
    EXPECT_EQ(m.Celle[2][1].Punti.size(), 3u);
    double mx = 0, mn = 0;
    EstremiMappa(m, mx, mn);
    EXPECT_DOUBLE_EQ(mx, 400.0);
    EXPECT_DOUBLE_EQ(mn, 0.0);
    // One cell per element: the value at its centre; 32: 1024 cells.
    EXPECT_EQ(CalcolaMappaSollecitazioni(in, CSG_Mx, TTipoCasoMappa::Condizione, 0, 1).Celle[0].size(), 1u);
    EXPECT_EQ(CalcolaMappaSollecitazioni(in, CSG_Mx, TTipoCasoMappa::Condizione, 0, 32).Celle[1].size(), 1024u);
}

TEST(MappaSollecitazioni, CasiECombinazioni)
{
    const auto in = Maglia();
    EXPECT_EQ(ElencoCasiMappa(in, TTipoCasoMappa::Condizione), (std::vector<std::string>{"G", "Q"}));
    EXPECT_EQ(ElencoCasiMappa(in, TTipoCasoMappa::Combinazione), (std::vector<std::string>{"SLU"}));
    EXPECT_EQ(IndiceCasoMappa(in, TTipoCasoMappa::Combinazione, 0), 1);
    EXPECT_EQ(IndiceCasoMappa(in, TTipoCasoMappa::Combinazione, 1), -1);
    EXPECT_NEAR(SforziNodoMappa(in, 5, TTipoCasoMappa::Combinazione, 0)[CSG_Mx], 535.0, 1e-4);
    EXPECT_NEAR(SforziNodoMappa(in, 5, TTipoCasoMappa::Condizione, 1)[CSG_Mx], 10.0, 1e-9);
    EXPECT_EQ(SforziNodoMappa(in, 9, TTipoCasoMappa::Condizione, 0)[CSG_Mx], 0.0);
}

TEST(MappaSollecitazioni, ScalaConLoZero)
{
    const struct {
        double mn, mx, da, a, banda;
        const char* prima;
    } casi[] = {
        {0, 400, 0, 400, 40.0, "0"},
        {-50, -10, -50, 0, 5.0, "-50"},
        {20, 80, 0, 80, 8.0, "0"},
        {0, 0, -10, 10, 2.0, "-10"},
    };
    for (const auto& c : casi) {
        const auto s = ScalaColoriMappa(c.mn, c.mx, 0);
        EXPECT_DOUBLE_EQ(s.Valori[0], c.da) << c.mn;
        EXPECT_DOUBLE_EQ(s.Valori[10], c.a) << c.mn;
        EXPECT_NEAR(s.Valori[1] - s.Valori[0], c.banda, 1e-9) << c.mn;
        EXPECT_EQ(s.Etichette[0], c.prima) << c.mn;
    }
    EXPECT_EQ(ScalaColoriMappa(0, 400, 1).Etichette[1], "40.0");
    const auto s = ScalaColoriMappa(0, 400, 0);
    EXPECT_EQ(ColoreMappa(s, 0), PassiColoreMappa()[0]);
    EXPECT_EQ(ColoreMappa(s, 400), PassiColoreMappa()[10]);
    EXPECT_EQ(ColoreMappa(s, 1e9), PassiColoreMappa()[10]);
}

TEST(MappaSollecitazioni, SceltaDelNodoEScatola)
{
    const auto in = Maglia();
    EXPECT_EQ(NodoSullaSelezione(in.Mesh, {100.4f, 0.4f}, 1.0f), 1);
    EXPECT_EQ(NodoSullaSelezione(in.Mesh, {100.5f, 0.0f}, 1.0f), 1);
    EXPECT_EQ(NodoSullaSelezione(in.Mesh, {100.6f, 0.0f}, 1.0f), -1);
    double toll = 0;
    const auto e = EstensioneMappa(in.Mesh, toll);
    EXPECT_NEAR(toll, 1.5, 1e-12);
    EXPECT_NEAR(e[0], -15.0, 1e-12);
    EXPECT_NEAR(e[2], 315.75, 1e-12);
    EXPECT_NEAR(e[3], 105.25, 1e-12);
}

// The cross-section drawing: layup 40/20/40 mm (0, 90, 0), boards 30 mm
// (riferimenti/disegno_sezione.py): in X-Z the outer layers hatched along
// the plane, the middle one cut in 4 pieces at -50, -30, 0, 30, 50 with
// alternating diagonals from the left; in Y-Z the other way round; a layer
// at 45° cross-hatched; a 20 mm layup on 100 mm boards two pieces.
TEST(DisegnoSezionePannello, StratiTagliatiETesti)
{
    TXelpa_Laminato l;
    l.bx = l.by = 30;
    for (auto [sp, o] : {std::pair{40.0, 0.0}, {20.0, 90.0}, {40.0, 0.0}}) {
        TXelpa_Lamina x;
        x.spessore = sp, x.orditura = o;
        l.lamine.push_back(x);
    }
    const auto d = DisegnaSezionePannello(l, 1);
    EXPECT_DOUBLE_EQ(d.Spessore, 100.0);
    EXPECT_EQ(d.AsseOrizzontale, "X");
    ASSERT_EQ(d.Pezzi.size(), 6u);
    EXPECT_EQ(d.Pezzi[0].Tratteggio, TTratteggioStrato::Orizzontale);
    EXPECT_DOUBLE_EQ(d.Pezzi[0].z1, 50.0);
    EXPECT_DOUBLE_EQ(d.Pezzi[0].z0, 10.0);
    const double bordi[5] = {-50, -30, 0, 30, 50};
    for (int k = 0; k < 4; ++k) {
        const auto& p = d.Pezzi[static_cast<std::size_t>(1 + k)];
        EXPECT_DOUBLE_EQ(p.x0, bordi[k]) << k;
        EXPECT_DOUBLE_EQ(p.x1, bordi[k + 1]) << k;
        EXPECT_EQ(p.Tratteggio, k % 2 == 0 ? TTratteggioStrato::DiagonaleAvanti : TTratteggioStrato::DiagonaleIndietro);
    }
    ASSERT_GE(d.Testi.size(), 4u);
    EXPECT_EQ(d.Testi[0].testo, "Spessore = 40.00 mm");
    EXPECT_DOUBLE_EQ(d.Testi[0].x, -45.0);
    EXPECT_DOUBLE_EQ(d.Testi[0].z, 30.0);
    EXPECT_DOUBLE_EQ(d.Testi[0].altezza, 3.0);
    EXPECT_EQ(d.Testi.back().testo, "Sezione Trasversale Pannello");
    EXPECT_NEAR(d.Testi.back().z, 57.7, 1e-9);
    EXPECT_NEAR(d.Testi.back().altezza, 5.4, 1e-9);
    int tagli = 0, mezzeria = 0;
    for (const auto& r : d.Linee) {
        tagli += r.Stile == TLineaSezione::Tipo::Taglio && std::fabs(std::fabs(r.x0) - 50) < 1e-9 &&
                 std::fabs(r.z1 - 55.0) < 1e-9;
        mezzeria += r.Stile == TLineaSezione::Tipo::MezzeriaTratteggiata && std::fabs(r.x1 - 55.0) < 1e-9;
    }
    EXPECT_EQ(tagli, 2);
    EXPECT_EQ(mezzeria, 1);

    const auto y = DisegnaSezionePannello(l, 2);
    EXPECT_EQ(y.AsseOrizzontale, "Y");
    ASSERT_EQ(y.Pezzi.size(), 4u + 4u + 1u);
    EXPECT_EQ(y.Pezzi[0].Tratteggio, TTratteggioStrato::DiagonaleAvanti);
    EXPECT_EQ(y.Pezzi[4].Tratteggio, TTratteggioStrato::Orizzontale);

    auto obliquo = l;
    obliquo.lamine[1].orditura = 45;
    EXPECT_EQ(DisegnaSezionePannello(obliquo, 1).Pezzi[1].Tratteggio, TTratteggioStrato::Incrociato);

    TXelpa_Laminato sottile;
    sottile.bx = sottile.by = 100;
    TXelpa_Lamina x;
    x.spessore = 20, x.orditura = 90;
    sottile.lamine.push_back(x);
    const auto s = DisegnaSezionePannello(sottile, 1);
    ASSERT_EQ(s.Pezzi.size(), 2u);
    EXPECT_DOUBLE_EQ(s.Pezzi[0].x1, 0.0);
}
