// Bars of a beam line joined over its supports after every span has its
// pieces: two bars made one without losing or gaining bars, stub ends
// carried on by their anchorage, the passes' tests, coincident bars folded,
// and the whole three-span line through every step. Expected values:
// tests/checks/riferimenti/ferri_travata.py.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/bars/UFerriTravata_Campata.h"

using namespace checks;
using namespace checkdata;

namespace {

TFerriOtt Insieme(std::initializer_list<std::tuple<int32_t, uint8_t, TPunti>> voci)
{
    TFerriOtt f;
    for (const auto& [n, tipo, p] : voci)
        f.Aggiungi(n, 16, p, tipo);
    return f;
}

// 25 diameters of 16 mm: A = 400. The joins are worked on a number of
// diameters: no bond strength is given, so the code's length (the floor of
// every anchorage rule) does not raise it.
void Unisci(TFerriOtt& f) { UnisciFerriAppoggio(0, 1, 25, 4500, 0, 0, 1.5f, 1.15f, 0, 0, 0, 0, f); }

TDatiGiunzioni Giunzioni(const std::vector<float>& luci)
{
    TDatiGiunzioni g;
    const std::size_t n = luci.size();
    g.nCampate = static_cast<int32_t>(n);
    g.MultiploDiametro = 25;
    g.LunghezzaMassima = 12000;
    g.CampateEscluse.assign(n, false);
    g.Sezioni.Dimensioni.assign(n, {300, 500, 40});
    g.Sezioni.Forme.assign(n, u'R');
    g.Sezioni.Materiali.assign(n, u'C');
    g.RotazioniSezioni.assign(n, 0);
    g.fyk.assign(n, 4500); // no bond strength: 25 diameters, as above
    g.fck.assign(n, 0);
    g.fctk.assign(n, 0);
    g.GammaC.assign(n, 1.5f);
    g.GammaS.assign(n, 1.15f);
    g.LunghezzaBase.assign(n, 500);
    g.DatiFusione.CoordAssePil.assign(1, 0);
    float x = 0;
    for (float l : luci) {
        g.Assi.push_back({{x, 0}, {x + l, 0}});
        x += l;
        g.DatiFusione.CoordAssePil.push_back(x);
    }
    g.DatiFusione.BaseSez.assign(n, 300);
    g.DatiFusione.InclInizCamp.assign(n, 0);
    g.DatiFusione.InclFinCamp.assign(n, 0);
    return g;
}

} // namespace

TEST(FerriTravataGiunzioni, DueBarreAllAppoggio)
{
    auto f = Insieme({{3, TF_DirittoSup, {{0, 0}, {5000, 0}}}, {3, TF_DirittoSup, {{5000, 0}, {9000, 0}}}});
    Unisci(f);
    EXPECT_EQ(f.Coordinate[0], (TPunti{{0, 0}, {5000, 0}, {9000, 0}}));
    EXPECT_EQ(f.nFerriPos[0], 3);
    EXPECT_EQ(f.nFerriPos[1], 0);
    EXPECT_TRUE(f.Coordinate[1].empty());

    // 4 and 2: two joined bars, the other two stay a straight bar of the
    // first span (with its own anchorages).
    f = Insieme({{4, TF_DirittoSup, {{0, 0}, {5000, 0}}}, {2, TF_DirittoSup, {{5000, 0}, {9000, 0}}}});
    f.AncoraggioIniziale[0] = 123;
    f.AncoraggioIniziale[1] = 77;
    Unisci(f);
    EXPECT_EQ(f.nFerriPos[0], 2);
    EXPECT_EQ(f.nFerriPos[1], 2);
    EXPECT_EQ(f.Coordinate[1], (TPunti{{0, 0}, {5000, 0}}));
    EXPECT_EQ(f.TipoFerro[1], TF_DirittoSup);
    EXPECT_FLOAT_EQ(f.AncoraggioIniziale[1], 123.0f);
    // 2 and 5: the second keeps three on its own polyline.
    f = Insieme({{2, TF_DirittoSup, {{0, 0}, {5000, 0}}}, {5, TF_DirittoSup, {{5000, 0}, {9000, 0}}}});
    Unisci(f);
    EXPECT_EQ(f.nFerriPos[0], 2);
    EXPECT_EQ(f.nFerriPos[1], 3);
    EXPECT_EQ(f.Coordinate[1], (TPunti{{5000, 0}, {9000, 0}}));

    // A right stub running on into a straight bar: carried back by A = 400.
    f = Insieme({{3, TF_MonconeSupDx, {{5000, 0}, {3500, 0}}}, {3, TF_DirittoSup, {{5000, 0}, {9000, 0}}}});
    Unisci(f);
    EXPECT_EQ(f.Coordinate[0], (TPunti{{3100, 0}, {9000, 0}}));
    EXPECT_EQ(f.TipoFerro[0], TF_DirittoSup);
    EXPECT_FLOAT_EQ(f.AncoraggioIniziale[0], 400.0f);

    // Two stubs: both inner ends carried on.
    f = Insieme({{2, TF_MonconeSupDx, {{5000, 0}, {4000, 0}}}, {2, TF_MonconeSupSx, {{5000, 0}, {6200, 0}}}});
    Unisci(f);
    EXPECT_EQ(f.Coordinate[0], (TPunti{{3600, 0}, {5000, 0}, {6600, 0}}));
    EXPECT_EQ(f.TipoFerro[0], TF_MonconeSupSx);
    EXPECT_FLOAT_EQ(f.AncoraggioIniziale[0], 400.0f);
    EXPECT_FLOAT_EQ(f.AncoraggioFinale[0], 400.0f);

    // A stub rising at 45 degrees is carried along its own line: 400 * sqrt 2.
    f = Insieme({{2, TF_DirittoSup, {{0, 0}, {5000, 0}}}, {2, TF_MonconeSupSx, {{5000, 0}, {6000, 1000}}}});
    Unisci(f);
    ASSERT_EQ(f.Coordinate[0].size(), 3u);
    EXPECT_NEAR(f.Coordinate[0][2].x, 6400.0f, 0.01f);
    EXPECT_NEAR(f.Coordinate[0][2].y, 1400.0f, 0.01f);
    EXPECT_FLOAT_EQ(f.AncoraggioFinale[0], 566.0f);

    // Kinds that do not make a bar: nothing changes.
    f = Insieme({{2, TF_MonconeSupSx, {{0, 0}, {5000, 0}}}, {2, TF_MonconeSupSx, {{5000, 0}, {9000, 0}}}});
    const TFerriOtt prima = f;
    Unisci(f);
    EXPECT_EQ(f.Coordinate, prima.Coordinate);
    EXPECT_EQ(f.nFerriPos, prima.nFerriPos);
}

TEST(FerriTravataGiunzioni, PassateAgliAppoggi)
{
    // A right top stub of 3 and a straight top bar of 2 at the support of a
    // two-span line: two bars joined, one stub left.
    auto g = Giunzioni({5000, 4000});
    auto f = Insieme({{3, TF_MonconeSupDx, {{5000, -40}, {4000, -40}}}, {2, TF_DirittoSup, {{5000, -40}, {9000, -40}}}});
    UnisciFerriPerTipoAppoggi(g, 0.001, TF_MonconeSupDx, TF_DirittoSup, f);
    EXPECT_EQ(f.nFerriPos[0], 2);
    EXPECT_EQ(f.Coordinate[0], (TPunti{{3600, -40}, {9000, -40}}));
    EXPECT_EQ(f.nFerriPos[1], 1);
    EXPECT_EQ(f.TipoFerro[1], TF_MonconeSupDx);
    EXPECT_EQ(f.Coordinate[1], (TPunti{{5000, -40}, {4000, -40}}));

    // A support whose section depths differ stops the whole call; a pair of
    // equal straight kinds is never joined here; a flagged span joins nothing.
    for (int caso = 0; caso < 3; ++caso) {
        auto h = Giunzioni({5000, 4000});
        uint8_t a = TF_MonconeSupDx, b = TF_DirittoSup;
        if (caso == 0)
            h.Sezioni.Dimensioni[1] = {305, 500, 40};
        if (caso == 1)
            a = TF_DirittoSup;
        if (caso == 2)
            h.CampateEscluse[1] = true;
        auto k = Insieme({{2, a, a == TF_DirittoSup ? TPunti{{0, -40}, {5000, -40}} : TPunti{{5000, -40}, {4000, -40}}},
                          {2, b, {{5000, -40}, {9000, -40}}}});
        UnisciFerriPerTipoAppoggi(h, 0.001, a, b, k);
        EXPECT_EQ(k.nFerriPos[1], 2) << caso;
    }

    // Length test: A + L1 + L2 + A must stay below the stock bar.
    g.LunghezzaMassima = 400 + 1000 + 4000 + 400;
    f = Insieme({{2, TF_MonconeSupDx, {{5000, -40}, {4000, -40}}}, {2, TF_DirittoSup, {{5000, -40}, {9000, -40}}}});
    UnisciFerriPerTipoAppoggi(g, 0.001, TF_MonconeSupDx, TF_DirittoSup, f);
    EXPECT_EQ(f.nFerriPos[1], 2);
    g.LunghezzaMassima += 1;
    UnisciFerriPerTipoAppoggi(g, 0.001, TF_MonconeSupDx, TF_DirittoSup, f);
    EXPECT_EQ(f.nFerriPos[1], 0);

    // Ridge: a top bar rising at 5 degrees then one falling at 5 degrees is
    // joined; a valley, or counts 3 and 2, are not.
    g = Giunzioni({5000, 5000});
    const float t = 5000 * std::tan(5 * 3.14159265f / 180);
    for (int caso = 0; caso < 3; ++caso) {
        const float s = caso == 1 ? -t : t;
        auto r = Insieme({{3, TF_DirittoSup, {{0, -40}, {5000, -40 + s}}},
                          {caso == 2 ? 2 : 3, TF_DirittoSup, {{5000, -40 + s}, {10000, -40}}}});
        UnisciFerriSuperioriColmo(g, r);
        EXPECT_EQ(r.nFerriPos[1], caso == 0 ? 0 : (caso == 2 ? 2 : 3)) << caso;
    }
}

TEST(FerriTravataGiunzioni, BarreCoincidentiRiunite)
{
    // 0.8 apart: one entry; 1.2 apart, or the same points in the opposite
    // order: kept apart.
    auto f = Insieme({{2, TF_DirittoSup, {{0, -40}, {5000, -40}}}, {3, TF_DirittoSup, {{0.8f, -40}, {5000, -40}}},
                      {1, TF_DirittoSup, {{1.2f, -40}, {5000, -40}}}, {1, TF_DirittoSup, {{5000, -40}, {0, -40}}}});
    ASSERT_TRUE(FondiFerriCoincidenti(f));
    ASSERT_EQ(f.Conta(), 3u);
    EXPECT_EQ(f.nFerriPos[0], 5);
    EXPECT_EQ(f.nFerriPos[1], 1);
    // (0 bars, 3 bars): the first survives with 3.
    f = Insieme({{0, TF_DirittoSup, {{0, -40}, {5000, -40}}}, {3, TF_DirittoSup, {{0, -40}, {5000, -40}}}});
    ASSERT_TRUE(FondiFerriCoincidenti(f));
    ASSERT_EQ(f.Conta(), 1u);
    EXPECT_EQ(f.nFerriPos[0], 3);
    // 200 + 100 bars cannot be one entry: refused, the set untouched.
    f = Insieme({{200, TF_DirittoSup, {{0, -40}, {5000, -40}}}, {100, TF_DirittoSup, {{0, -40}, {5000, -40}}}});
    EXPECT_FALSE(FondiFerriCoincidenti(f));
    EXPECT_EQ(f.nFerriPos, (std::vector<int32_t>{200, 100}));
    TDatiGiunzioni g = Giunzioni({5000});
    std::string errore;
    EXPECT_FALSE(EseguiPassiGenerazioneFerri(g, TFerriOtt{}, f, errore));
    EXPECT_FALSE(errore.empty());
    EXPECT_EQ(f.Conta(), 2u);
}

TEST(FerriTravataGiunzioni, TreCampateDopoOgniPasso)
{
    const std::vector<float> luci{5000, 6000, 4000};
    const std::vector<std::vector<int32_t>> sup{
        {3, 2, 2, 2, 2, 2, 3, 4, 5}, {5, 4, 3, 2, 2, 2, 3, 4, 5}, {5, 4, 2, 2, 2, 2, 2, 2, 3}};
    const std::vector<std::vector<int32_t>> inf{
        {2, 3, 3, 4, 4, 4, 3, 3, 2}, {2, 2, 3, 3, 4, 3, 3, 2, 2}, {2, 3, 3, 3, 3, 3, 3, 2, 2}};
    TDatiFerriTravata t;
    t.NumCampate = 3;
    t.NumDiamAncoraggio = 25;
    t.NumAsteCampate.assign(3, 1);
    t.AngoliSezione.assign(3, 0);
    t.LargAppoggi.assign(4, 300);
    t.FykCampate.assign(3, 4500); // no bond strength: 25 diameters, as above
    t.FckCampate.assign(3, 0);
    t.FctkCampate.assign(3, 0);
    t.GammaCCampate.assign(3, 1.5f);
    t.GammaSCampate.assign(3, 1.15f);
    t.DiamFerriCampate.assign(3, 16);
    t.Sezioni.Dimensioni.assign(3, {300, 500, 40});
    t.Sezioni.Forme.assign(3, u'R');
    t.Sezioni.Materiali.assign(3, u'C');
    t.UltimaSezioneAste.assign(3, {8});
    for (std::size_t i = 0; i < 3; ++i) {
        t.InclAste.push_back({0.0f});
        t.LungAste.push_back({luci[i]});
        t.NumFerriSupSezioni.push_back({sup[i]});
        t.NumFerriInfSezioni.push_back({inf[i]});
    }
    TFerroCampata F;
    TDatiFusioneFerri D;
    TFerriOtt inclinati, f;
    TMatI ri, rs;
    std::string errore;
    ASSERT_TRUE(GeneraFerriTravata(t, F, D, inclinati, ri, rs, errore));
    TDatiCoordinateFerri c;
    c.nCampate = 3;
    c.MultiploDiametro = 25;
    c.CampateEscluse.assign(3, false);
    c.Diametri = t.DiamFerriCampate;
    c.fyk = t.FykCampate, c.fck = t.FckCampate, c.fctk = t.FctkCampate;
    c.GammaC = t.GammaCCampate, c.GammaS = t.GammaSCampate;
    c.RotazioniSezioni = t.AngoliSezione;
    c.Sezioni = t.Sezioni;
    auto g = Giunzioni(luci);
    c.Assi = g.Assi;
    float cop = 0;
    CalcolaCoordinateFerriTravata(c, cop, D, F, f);
    auto acciaio = [](const TFerriOtt& s) {
        double a = 0;
        for (std::size_t e = 0; e < s.Conta(); ++e) {
            float l = 0;
            LunghezzaPolilinea(s.Coordinate[e], l);
            a += s.nFerriPos[e] * double(l);
        }
        return a;
    };
    const double prima = acciaio(f);
    g.DatiFusione = D;
    ASSERT_TRUE(EseguiPassiGenerazioneFerri(g, inclinati, f, errore)) << errore;
    EXPECT_GE(acciaio(f), prima);
    for (std::size_t e = 0; e < f.Conta(); ++e) {
        EXPECT_GT(f.nFerriPos[e], 0);
        float l = 0;
        LunghezzaPolilinea(f.Coordinate[e], l);
        EXPECT_LT(l, 12000.0f) << "bar " << e;
    }
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 9; ++j) {
            const float x = D.CoordAssePil[i] + j * luci[i] / 8;
            int32_t s = 0, b = 0;
            for (std::size_t e = 0; e < f.Conta(); ++e) {
                float lo = 1e30f, hi = -1e30f;
                for (const auto& p : f.Coordinate[e]) {
                    lo = std::min(lo, p.x);
                    hi = std::max(hi, p.x);
                }
                if (x >= lo - 0.5f && x <= hi + 0.5f)
                    (f.Coordinate[e][0].y > -250 ? s : b) += f.nFerriPos[e];
            }
            EXPECT_GE(s, sup[i][j]) << "span " << i << " station " << j;
            EXPECT_GE(b, inf[i][j]) << "span " << i << " station " << j;
        }
}

// The kind-pair passes: over the support of two 5 m spans a top right stub
// and a top left stub become one bar, and so do the bottom stubs unless the
// line keeps its bottom stubs apart (a precast bottom); the two names of
// the passes do the same.
TEST(FerriTravataGiunzioni, CoppieDiTipiEMonconiInferiori)
{
    using namespace checkdata;
    for (bool inferiori : {true, false})
        for (int bis = 0; bis < 2; ++bis) {
            TDatiGiunzioni g = Giunzioni({5000, 5000});
            g.UnisciFerriInferiori = inferiori;
            TFerriOtt f;
            f.Aggiungi(2, 16, {{5000, -40}, {4000, -40}}, TF_MonconeSupDx);
            f.Aggiungi(2, 16, {{5000, -40}, {6000, -40}}, TF_MonconeSupSx);
            f.Aggiungi(2, 16, {{5000, -460}, {4200, -460}}, TF_MonconeInfDx);
            f.Aggiungi(2, 16, {{5000, -460}, {5800, -460}}, TF_MonconeInfSx);
            if (bis)
                FondiFerriCoppieTipiBis(g, f);
            else
                FondiFerriCoppieTipi(g, f);
            ASSERT_EQ(f.Conta(), inferiori ? 2u : 3u) << (inferiori ? "bottom stubs joined" : "kept apart");
            int sopra = 0, sotto = 0;
            for (std::size_t k = 0; k < f.Conta(); ++k) {
                float xmin = 1e9f, xmax = -1e9f;
                for (const auto& p : f.Coordinate[k]) {
                    xmin = std::min(xmin, p.x);
                    xmax = std::max(xmax, p.x);
                }
                if (f.Coordinate[k][0].y > -100) {
                    ++sopra;
                    EXPECT_LE(xmin, 4000.0f);
                    EXPECT_GE(xmax, 6000.0f);
                } else
                    ++sotto;
                EXPECT_EQ(f.nFerriPos[k], 2);
            }
            EXPECT_EQ(sopra, 1);
            EXPECT_EQ(sotto, inferiori ? 1 : 2);
        }
}
