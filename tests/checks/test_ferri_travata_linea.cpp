// Bars of a whole beam line: a three-span line whose bars cover every
// station and weigh at least the steel its sections ask for, a span with a
// kink whose bars are joined or anchored over it, bent-up bars and
// foundation sections. Expected values: tests/checks/riferimenti/ferri_travata.py.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "checks/bars/UFerriTravata_Campata.h"

using namespace checks;
using checkdata::TPuntoFerro;

namespace {

TDatiFerriTravata LineaTipo(const std::vector<float>& luci, const std::vector<std::vector<int32_t>>& sup,
                            const std::vector<std::vector<int32_t>>& inf)
{
    TDatiFerriTravata d;
    const std::size_t n = luci.size();
    d.NumCampate = static_cast<int32_t>(n);
    d.NumDiamAncoraggio = 40; // 640 mm for 16 mm bars
    d.LunghezzaMassima = 12000;
    d.NumAsteCampate.assign(n, 1);
    d.AngoliSezione.assign(n, 0);
    d.LargAppoggi.assign(n + 1, 300);
    // The layout is worked on the anchorage of 40 diameters: no bond
    // strength is given, so the code's length does not raise it.
    d.FykCampate.assign(n, 4500);
    d.FckCampate.assign(n, 0);
    d.FctkCampate.assign(n, 0);
    d.GammaCCampate.assign(n, 1.5f);
    d.GammaSCampate.assign(n, 1.15f);
    d.DiamFerriCampate.assign(n, 16);
    d.CampatePrefabbricate.assign(n, false);
    d.Sezioni.Dimensioni.assign(n, {300, 500, 40});
    d.Sezioni.Forme.assign(n, u'R');
    d.Sezioni.Materiali.assign(n, u'C');
    d.UltimaSezioneAste.assign(n, {8});
    for (std::size_t i = 0; i < n; ++i) {
        d.InclAste.push_back({0.0f});
        d.LungAste.push_back({luci[i]});
        d.NumFerriSupSezioni.push_back({sup[i]});
        d.NumFerriInfSezioni.push_back({inf[i]});
    }
    return d;
}

struct TEsitoLinea {
    TFerroCampata F;
    TDatiFusioneFerri D;
    TFerriOtt inclinati;
    TMatI inf, sup;
    std::string errore;
    bool ok = false;
};

TEsitoLinea Genera(TDatiFerriTravata& d)
{
    TEsitoLinea e;
    e.ok = GeneraFerriTravata(d, e.F, e.D, e.inclinati, e.inf, e.sup, e.errore);
    return e;
}

// Bars of a set of groups of span i that reach abscissa x.
int32_t BarreInX(const std::vector<const TFerriDiritti*>& gruppi, std::size_t i, float x)
{
    int32_t n = 0;
    for (const TFerriDiritti* g : gruppi) {
        if (i >= g->nFerriCampata.size() || g->nFerriCampata[i] < 1 || g->Coordinate[i].empty())
            continue;
        float a = 1e30f, b = -1e30f;
        for (const TPuntoFerro& p : g->Coordinate[i]) {
            a = std::min(a, p.x);
            b = std::max(b, p.x);
        }
        if (x >= a - 0.5f && x <= b + 0.5f)
            n += g->nFerriCampata[i];
    }
    return n;
}

} // namespace

TEST(FerriTravataLinea, TreCampateCopronoOgniStazioneEPesanoAlmenoIlRichiesto)
{
    const std::vector<float> luci{5000, 6000, 4000};
    const std::vector<std::vector<int32_t>> sup{
        {3, 2, 2, 2, 2, 2, 3, 4, 5}, {5, 4, 3, 2, 2, 2, 3, 4, 5}, {5, 4, 2, 2, 2, 2, 2, 2, 3}};
    const std::vector<std::vector<int32_t>> inf{
        {2, 3, 3, 4, 4, 4, 3, 3, 2}, {2, 2, 3, 3, 4, 3, 3, 2, 2}, {2, 3, 3, 3, 3, 3, 3, 2, 2}};
    auto d = LineaTipo(luci, sup, inf);
    const auto e = Genera(d);
    ASSERT_TRUE(e.ok) << e.errore;
    const TFerroCampata& F = e.F;
    EXPECT_EQ(e.D.CoordAssePil, (TVettS{0, 5000, 11000, 15000}));

    // Counts of the script.
    EXPECT_EQ(F.FerriDirittiSuperiori.nFerriCampata, (std::vector<int32_t>{2, 5, 2}));
    EXPECT_EQ(F.FerriDirittiInferiori.nFerriCampata, (std::vector<int32_t>{4, 4, 3}));
    EXPECT_EQ(F.FerriMonconiSupSx1.nFerriCampata[0], 1);
    EXPECT_EQ(F.FerriMonconiSupDx3.nFerriCampata[0], 2); // the group of two eighths gathered into it
    EXPECT_EQ(F.FerriMonconiSupDx2.nFerriCampata[0], 0);
    EXPECT_EQ(F.FerriMonconiSupDx1.nFerriCampata[0], 1);
    EXPECT_EQ(F.FerriMonconiSupSx2.nFerriCampata[2], 3);
    EXPECT_EQ(F.FerriMonconiSupDx1.nFerriCampata[2], 1);
    // Moved into the coordinates of the line.
    EXPECT_EQ(F.FerriDirittiSuperiori.Coordinate[1].front(), (TPuntoFerro{5000, -40}));
    EXPECT_EQ(F.FerriDirittiSuperiori.Coordinate[1].back(), (TPuntoFerro{11000, -40}));
    EXPECT_EQ(F.FerriMonconiSupSx2.Coordinate[2].front(), (TPuntoFerro{11000, -40}));
    EXPECT_FLOAT_EQ(F.FerriMonconiSupSx2.Coordinate[2].back().x, 11000 + 150 + 2 * 462.5f);

    // No station of any span is left short, on either face.
    const std::vector<const TFerriDiritti*> gSup{&F.FerriDirittiSuperiori, &F.FerriMonconiSupSx1,
                                                 &F.FerriMonconiSupSx2,    &F.FerriMonconiSupSx3,
                                                 &F.FerriMonconiSupDx1,    &F.FerriMonconiSupDx2,
                                                 &F.FerriMonconiSupDx3};
    const std::vector<const TFerriDiritti*> gInf{&F.FerriDirittiInferiori, &F.FerriMonconiInfSx1,
                                                 &F.FerriMonconiInfSx2,    &F.FerriMonconiInfSx3,
                                                 &F.FerriMonconiInfDx1,    &F.FerriMonconiInfDx2,
                                                 &F.FerriMonconiInfDx3};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 9; ++j) {
            const float x = e.D.CoordAssePil[i] + j * luci[i] / 8;
            EXPECT_GE(BarreInX(gSup, i, x), sup[i][j]) << "span " << i << " station " << j;
            EXPECT_GE(BarreInX(gInf, i, x), inf[i][j]) << "span " << i << " station " << j;
        }
    // The rows of the last span reproduce what it carries.
    EXPECT_EQ(e.sup[0], (std::vector<int32_t>{5, 4, 2, 2, 2, 2, 2, 2, 3}));

    // Steel: the layout may add, never lose. 16 mm bars, 7850 kg/m3.
    const double area = std::numbers::pi * 16 * 16 / 4;
    double peso = 0;
    TFerroCampata G = F;
    for (TFerriDiritti* g : G.Gruppi())
        for (std::size_t i = 0; i < g->nFerriCampata.size(); ++i) {
            float l = 0;
            LunghezzaPolilinea(g->Coordinate[i], l);
            if (g->nFerriCampata[i] > 0) {
                peso += g->nFerriCampata[i] * l * area * 7850e-9;
                EXPECT_LE(l, 12000.0f); // within a stock bar
            }
        }
    EXPECT_NEAR(peso, 178.5690, 0.01);
    EXPECT_GE(peso, 135.1450);
}

TEST(FerriTravataLinea, CampataPiegataUnisceOAncoraAlGinocchio)
{
    // One span: 3000 flat, then 2000 rising at 30 degrees.
    auto d = LineaTipo({5000}, {std::vector<int32_t>(9, 2)}, {std::vector<int32_t>(9, 2)});
    d.NumAsteCampate = {2};
    d.InclAste = {{0.0f, static_cast<float>(std::numbers::pi / 6)}};
    d.LungAste = {{3000.0f, 2000.0f}};
    d.NumFerriSupSezioni = {{std::vector<int32_t>(9, 2), std::vector<int32_t>(9, 2)}};
    d.NumFerriInfSezioni = {{std::vector<int32_t>(9, 2), std::vector<int32_t>(9, 2)}};
    const auto e = Genera(d);
    ASSERT_TRUE(e.ok) << e.errore;
    EXPECT_TRUE(e.D.InclCampate[0]);
    EXPECT_NEAR(e.D.CoordAssePil[1], 4732.051f, 0.01f);
    EXPECT_NEAR(e.D.EstradossoTrave[1], 1000.0f, 0.01f);
    EXPECT_EQ(e.F.FerriDirittiSuperiori.nFerriCampata[0], 0);
    EXPECT_EQ(e.F.FerriDirittiSuperiori.fi[0], 16);

    // Top bars stop at the valley (the inner side of the bend) and run
    // straight on into the section by an anchorage length (640 = 40 x 16;
    // along the rising bar line 640 / cos 30 = 739); the bottom bars run on
    // round it as one bar (riferimenti/ferri_travata.py).
    const TFerriOtt& f = e.inclinati;
    ASSERT_EQ(f.Conta(), 3u);
    EXPECT_EQ(f.TipoFerro[2], checkdata::TF_DirittoInf);
    ASSERT_EQ(f.Coordinate[2].size(), 3u);
    EXPECT_NEAR(f.Coordinate[2][1].x, 3123.257f, 0.01f);
    EXPECT_NEAR(f.Coordinate[2][1].y, -460.0f, 0.01f);
    EXPECT_NEAR(f.Coordinate[2][2].x, 4732.051f, 0.01f);
    EXPECT_NEAR(f.Coordinate[2][2].y, 468.838f, 0.01f);
    EXPECT_EQ(f.nFerriPos[2], 2);

    ASSERT_EQ(f.Coordinate[0].size(), 3u);
    EXPECT_NEAR(f.Coordinate[0][1].x, 3000.0f, 0.01f);
    EXPECT_NEAR(f.Coordinate[0][2].x, 3640.0f, 0.01f);
    EXPECT_NEAR(f.Coordinate[0][2].y, -40.0f, 0.01f);
    EXPECT_FLOAT_EQ(f.AncoraggioFinale[0], 640.0f);
    EXPECT_FLOAT_EQ(f.AncoraggioIniziale[0], 0.0f);
    ASSERT_EQ(f.Coordinate[1].size(), 3u);
    EXPECT_NEAR(f.Coordinate[1][0].x, 2360.0f, 0.01f);
    EXPECT_NEAR(f.Coordinate[1][0].y, -415.692f, 0.01f);
    EXPECT_NEAR(f.Coordinate[1][2].y, 953.812f, 0.01f);
    EXPECT_FLOAT_EQ(f.AncoraggioIniziale[1], 739.0f);

    // Rows of the two members.
    ASSERT_EQ(e.sup.size(), 2u);
    EXPECT_EQ(e.sup[1], std::vector<int32_t>(9, 2));

    // The same span falling instead of rising: the top bars run over the
    // ridge as one bar, the bottom bars (now on the inner side) stop and run
    // straight on into the section.
    d.InclAste = {{0.0f, static_cast<float>(-std::numbers::pi / 6)}};
    const auto g = Genera(d);
    ASSERT_TRUE(g.ok);
    const TFerriOtt& r = g.inclinati;
    ASSERT_EQ(r.Conta(), 3u);
    EXPECT_EQ(r.TipoFerro[0], checkdata::TF_DirittoSup);
    EXPECT_EQ(r.Coordinate[0].size(), 3u);
    EXPECT_NEAR(r.Coordinate[1].back().x, 3640.0f, 0.01f);
    EXPECT_NEAR(r.Coordinate[1].back().y, -460.0f, 0.01f);
    EXPECT_FLOAT_EQ(r.AncoraggioFinale[1], 640.0f);
    EXPECT_NEAR(r.Coordinate[2].front().x, 2360.0f, 0.01f);
    EXPECT_NEAR(r.Coordinate[2].front().y, -161.658f, 0.01f);
    EXPECT_FLOAT_EQ(r.AncoraggioIniziale[2], 739.0f);
}

TEST(FerriTravataLinea, FerriSagomatiESezioniDiFondazione)
{
    auto d = LineaTipo({6000}, {{5, 4, 3, 2, 2, 2, 3, 4, 5}}, {{2, 2, 2, 3, 3, 3, 2, 2, 2}});
    d.NumDiamAncoraggio = 20;
    d.SenzaFerriSagomati = false;
    const auto e = Genera(d);
    ASSERT_TRUE(e.ok);
    const TFerroCampata& F = e.F;
    EXPECT_EQ(F.FerriSagomati.nFerriCampata[0], 1);
    const TPunti atteso{{0, -40}, {750, -40}, {1170, -460}, {4830, -460}, {5250, -40}, {6000, -40}};
    EXPECT_EQ(F.FerriSagomati.Coordinate[0], atteso);
    EXPECT_EQ(F.FerriDirittiInferiori.nFerriCampata[0], 2);
    EXPECT_EQ(F.FerriMonconiSupSx1.nFerriCampata[0], 0); // its bar is the bent one
    EXPECT_EQ(e.inf[0], (std::vector<int32_t>{2, 2, 2, 3, 3, 3, 2, 2, 2}));

    // Foundation sections: a flat one becomes a rectangle of the whole
    // depth and gets no bent-up bars; one with a web becomes an upturned T.
    auto f = LineaTipo({6000, 6000}, {{5, 4, 3, 2, 2, 2, 3, 4, 5}, std::vector<int32_t>(9, 2)},
                       {{2, 2, 2, 3, 3, 3, 2, 2, 2}, std::vector<int32_t>(9, 2)});
    f.SenzaFerriSagomati = false;
    f.Sezioni.Forme = {u'F', u'F'};
    f.Sezioni.Dimensioni = {{1000, 0, 0, 400, 200, 40}, {1000, 300, 400, 400, 200, 40}};
    const auto h = Genera(f);
    ASSERT_TRUE(h.ok);
    EXPECT_EQ(f.Sezioni.Forme[0], u'R');
    EXPECT_EQ(f.Sezioni.Dimensioni[0], (std::vector<float>{1000, 600, 40}));
    EXPECT_FLOAT_EQ(h.D.AltezzaSez[0], 600.0f);
    EXPECT_TRUE(h.D.TipoFondazione[0]);
    EXPECT_EQ(h.D.DimInt[0].size(), 6u);
    EXPECT_EQ(h.F.FerriSagomati.nFerriCampata[0], 0);
    EXPECT_EQ(f.Sezioni.Forme[1], u'T');
    EXPECT_EQ(f.AngoliSezione[1], 180);
    EXPECT_EQ(h.D.AngoloRotSezVettInt[1], 0);
}

TEST(FerriTravataLinea, DatiIncompletiRifiutati)
{
    auto d = LineaTipo({5000, 4000}, {std::vector<int32_t>(9, 2), std::vector<int32_t>(9, 2)},
                       {std::vector<int32_t>(9, 2), std::vector<int32_t>(9, 2)});
    d.LargAppoggi.pop_back();
    auto e = Genera(d);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.errore, "Dati della travata incompleti: armature non generate.");
    d.LargAppoggi.push_back(300);
    d.NumFerriSupSezioni[1][0][4] = 300;
    e = Genera(d);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.errore, "Numero di barre richiesto fuori campo nella campata 2.");
    d.NumFerriSupSezioni[1][0][4] = 2;
    d.NumAsteCampate[0] = 2;
    e = Genera(d);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.errore, "Aste della campata 1 incomplete: armature non generate.");
}

TEST(FerriTravataLinea, PezziDeiSegmentiUnitiEStazioni)
{
    auto unisci = [&](TFerriOtt& f, float massima, int32_t segmenti = 2) {
        // 25 diameters of 16 mm: A = 400 (no bond strength given).
        UnisciFerriDirittiSegmenti(segmenti, 25, 0, massima, 0, 0, TVettS(2, 4500), TVettS(2, 0), TVettS(2, 0),
                                   TVettS(2, 1.5f), TVettS(2, 1.15f), TVettS(2, 0), f);
    };
    auto coppia = [](uint8_t tipo, TPunti a, TPunti b, int32_t na = 2, int32_t nb = 2) {
        TFerriOtt f;
        f.Aggiungi(na, 16, std::move(a), tipo);
        f.Aggiungi(nb, 16, std::move(b), tipo);
        return f;
    };
    // A ridge: top bars follow it, bottom bars do not.
    auto f = coppia(checkdata::TF_DirittoSup, {{0, 0}, {3000, 300}}, {{3000, 300}, {6000, 0}});
    unisci(f, 12000);
    EXPECT_EQ(f.Coordinate[0], (TPunti{{0, 0}, {3000, 300}, {6000, 0}}));
    EXPECT_EQ(f.nFerriPos[1], 0);
    f = coppia(checkdata::TF_DirittoInf, {{0, 0}, {3000, 300}}, {{3000, 300}, {6000, 0}});
    unisci(f, 12000);
    EXPECT_EQ(f.nFerriPos[1], 2);
    // The corner at the crossing of the two bar lines.
    f = coppia(checkdata::TF_DirittoSup, {{0, 0}, {3000, 0}}, {{3000, -10}, {6000, -310}});
    unisci(f, 12000);
    ASSERT_EQ(f.Coordinate[0].size(), 3u);
    EXPECT_NEAR(f.Coordinate[0][1].x, 2900.0f, 0.01f);
    EXPECT_NEAR(f.Coordinate[0][1].y, 0.0f, 0.01f);
    // In line: joined on both faces; 0.05 apart in x joins, 0.2 does not.
    for (uint8_t t : {checkdata::TF_DirittoSup, checkdata::TF_DirittoInf}) {
        f = coppia(t, {{0, 0}, {3000, 0}}, {{3000.05f, 40}, {6000, 40}});
        unisci(f, 12000);
        EXPECT_EQ(f.nFerriPos[1], 0) << int(t);
        f = coppia(t, {{0, 0}, {3000, 0}}, {{3000.2f, 0}, {6000, 0}});
        unisci(f, 12000);
        EXPECT_EQ(f.nFerriPos[1], 2) << int(t);
    }
    // Counts 3 and 2; a stock bar exactly 2 A + both lengths.
    f = coppia(checkdata::TF_DirittoSup, {{0, 0}, {3000, 0}}, {{3000, 0}, {6000, 0}}, 3, 2);
    unisci(f, 12000);
    EXPECT_EQ(f.nFerriPos[1], 2);
    f = coppia(checkdata::TF_DirittoSup, {{0, 0}, {3000, 0}}, {{3000, 0}, {6000, 0}});
    unisci(f, 6800);
    EXPECT_EQ(f.nFerriPos[1], 2);
    unisci(f, 6801);
    EXPECT_EQ(f.nFerriPos[1], 0);

    // Stations of two horizontal segments of 3000 and 5000 (span stations
    // every 1000): the segment station at 3625 reads span stations 3 and 4,
    // the one at 3000 (on span station 3) the interval on its left.
    TMatI sup{{0, 1, 2, 3, 4, 5, 6, 7, 8}}, inf{{0, 0, 4, 6, 0, 0, 0, 0, 0}}, ss, si;
    RipartisciStazioniSegmenti(2, 8, sup, inf, {0, 0}, {3000, 5000}, ss, si);
    ASSERT_EQ(ss.size(), 2u);
    EXPECT_EQ(ss[1][0], 3);
    EXPECT_EQ(ss[1][1], 4);
    // Segment 0 has stations every 375: those between 2000 and 3000 read 6.
    EXPECT_EQ(si[0][6], 6);
    EXPECT_EQ(si[0][7], 6);
    TVettS S;
    TMatS X;
    CalcolaAscisseStazioni(2, 8, {3000, 2000}, {0, static_cast<float>(std::numbers::pi / 3)}, S, X);
    EXPECT_FLOAT_EQ(S[8], 4000.0f);
    EXPECT_FLOAT_EQ(X[1][8], 4000.0f);
    // One segment: the rows as they are.
    RipartisciStazioniSegmenti(1, 8, sup, inf, {0}, {3000}, ss, si);
    EXPECT_EQ(ss[0], sup[0]);
}

TEST(FerriTravataLinea, ContaEGeometriaDeiSagomati)
{
    const TMatI inf{{2, 2, 2, 5, 5, 5, 2, 2, 2}}, sup{{4, 3, 2, 1, 1, 1, 2, 3, 4}};
    int32_t n = -1, m = -1;
    ContaFerriSagomati(inf, sup, n);
    EXPECT_EQ(n, 3);
    ContaFerriSagomatiAggiuntivi(3, inf, sup, m);
    EXPECT_EQ(m, 0);
    ContaFerriSagomatiAggiuntivi(1, inf, sup, m);
    EXPECT_EQ(m, 1); // 5 - 2 - 1 = 2, at most 5 - 4
    ContaFerriSagomati(inf, TMatI{std::vector<int32_t>(9, 2)}, n);
    EXPECT_EQ(n, 0);
    ContaFerriSagomati(TMatI{{5, 5, 5, 5, 5, 5, 2, 2, 2}}, sup, n);
    EXPECT_EQ(n, 0);
    ContaFerriSagomati(TMatI{inf[0], inf[0]}, TMatI{sup[0], sup[0]}, n);
    EXPECT_EQ(n, 0); // two segments

    // L 8000, a = 8, depth 600, cover 40; a left stub of 3 and straight top
    // bars at the right: 2 bent bars take two of the stub's bars.
    TFerroCampata F;
    for (TFerriDiritti* g : F.Gruppi())
        g->Dimensiona(0);
    F.FerriSagomati.nFerriCampata[0] = 2;
    F.FerriMonconiSupSx1.nFerriCampata[0] = 3;
    F.FerriMonconiSupSx1.Coordinate[0] = {{0, 560}, {1500, 560}};
    F.FerriDirittiSuperiori.nFerriCampata[0] = 2;
    F.FerriDirittiSuperiori.Coordinate[0] = {{0, 560}, {8000, 560}};
    F.FerriDirittiInferiori.nFerriCampata[0] = 5;
    F.FerriDirittiInferiori.Coordinate[0] = {{0, 40}, {8000, 40}};
    TMatI si{std::vector<int32_t>(9, 5)}, ss{std::vector<int32_t>(9, 4)};
    GeneraGeometriaFerriSagomati(1, 8, {600}, 40, {8000}, si, ss, F);
    EXPECT_EQ(F.FerriSagomati.Coordinate[0],
              (TPunti{{0, 560}, {1000, 560}, {1520, 40}, {6480, 40}, {7000, 560}, {8000, 560}}));
    EXPECT_EQ(F.FerriMonconiSupSx1.nFerriCampata[0], 1);
    EXPECT_EQ(F.FerriDirittiInferiori.nFerriCampata[0], 3);
    EXPECT_EQ(si[0], (std::vector<int32_t>{3, 3, 3, 5, 5, 5, 3, 3, 3}));
    EXPECT_EQ(ss[0][8], 6);
    EXPECT_EQ(ss[0][0], 4);

    // Too deep for its span (the slope would end past the middle third):
    // no bent bar, nothing taken from the bars it would have replaced.
    TFerroCampata G = F;
    G.FerriSagomati.nFerriCampata[0] = 1;
    G.FerriMonconiSupSx1.nFerriCampata[0] = 1;
    TMatI si2{std::vector<int32_t>(9, 3)}, ss2{std::vector<int32_t>(9, 4)};
    GeneraGeometriaFerriSagomati(1, 8, {3000}, 40, {8000}, si2, ss2, G);
    EXPECT_EQ(G.FerriSagomati.nFerriCampata[0], 0);
    EXPECT_EQ(G.FerriMonconiSupSx1.nFerriCampata[0], 1);
    EXPECT_EQ(G.FerriDirittiInferiori.nFerriCampata[0], 3);
    EXPECT_EQ(si2[0], std::vector<int32_t>(9, 3));
}

TEST(FerriTravataLinea, RigheDelleAsteNonDichiaranoFerriNonPosati)
{
    // One span of two members of 3000: the top bars laid are 3 straight
    // and stubs towards the supports. The rows of the members are what the
    // span check takes as given bars: never more than the bars laid there.
    auto d = LineaTipo({6000}, {std::vector<int32_t>(9, 0)}, {std::vector<int32_t>(9, 2)});
    d.NumDiamAncoraggio = 20;
    d.NumAsteCampate = {2};
    d.InclAste = {{0.0f, 0.0f}};
    d.LungAste = {{3000.0f, 3000.0f}};
    d.NumFerriSupSezioni = {{{5, 5, 4, 4, 3, 2, 2, 2, 2}, {2, 2, 2, 2, 3, 4, 4, 5, 5}}};
    d.NumFerriInfSezioni = {{std::vector<int32_t>(9, 2), std::vector<int32_t>(9, 2)}};
    const auto e = Genera(d);
    ASSERT_TRUE(e.ok) << e.errore;
    const std::vector<const TFerriDiritti*> gSup{&e.F.FerriDirittiSuperiori, &e.F.FerriMonconiSupSx1,
                                                 &e.F.FerriMonconiSupSx2,    &e.F.FerriMonconiSupSx3,
                                                 &e.F.FerriMonconiSupDx1,    &e.F.FerriMonconiSupDx2,
                                                 &e.F.FerriMonconiSupDx3};
    ASSERT_EQ(e.sup.size(), 2u);
    for (std::size_t m = 0; m < 2; ++m)
        for (std::size_t j = 0; j < 9; ++j) {
            const float x = 3000.0f * m + 375.0f * j;
            EXPECT_LE(e.sup[m][j], BarreInX(gSup, 0, x)) << "member " << m << " station " << j;
            // ... and every section keeps what it needs.
            EXPECT_GE(BarreInX(gSup, 0, x), d.NumFerriSupSezioni[0][m][j]) << "member " << m << " station " << j;
        }
    // At mid-span only the three straight bars run (the evening out of the
    // member rows would claim the five of the stub zones there).
    EXPECT_EQ(e.sup[0][8], 3);
}
