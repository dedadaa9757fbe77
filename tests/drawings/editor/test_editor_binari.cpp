// The bar tracks of a beam line: a level line of three pieces laid by hand
// (columns 40 wide, cover 3, height 50), whose middle piece is a support,
// and the same line with a free left end and no support piece; then every
// beam line of the example building after its checks. The points by hand:
// tests/drawings/editor/riferimenti/editor_binari.py.
#include <gtest/gtest.h>

#include <cmath>

#include "drawings/EsempioDisegni.h"
#include "drawings/editor/UBinariTravata.h"

using namespace drawings;

namespace editor_prova {

// Supports at 0, 500, 1000, 1500, top face at 300; `appoggio`: the middle
// piece has no beam section type; `libero`: no column at the first support.
TDatiTravata LineaPiana(bool appoggio, bool libero)
{
    TDatiTravata t;
    const int n = 3;
    t.TravataCorrente.Ncamp = n;
    t.TravataCorrente.Cop = 3;
    t.TravataCorrente.Campate.assign(n, {});
    t.TravataCorrente.Appoggi.assign(n + 1, {});
    t.NumTratti = n;
    DimensionaDatiTravata(t, n);
    t.Campate.assign(n, {});
    for (int s = 1; s <= n; ++s) {
        auto& c = t.TravataCorrente.Campate[static_cast<std::size_t>(s - 1)];
        c.TipoTra = appoggio && s == 2 ? 0 : 1;
        c.Campata = s;
        t.CampataTratto[s] = s;
        t.PosizioneAsta[s][1] = 1;
        t.InclinazioneAsta[s][1] = 0;
        t.LunghezzaAsta[s][1] = 500;
        t.LuOrizTratto[s] = 500;
        t.LuRealeTratto[s] = 500;
        t.AltezzeTratto[s] = {50, 0, 0};
        t.FormaTratto[s] = 'R';
        t.Campate[static_cast<std::size_t>(s - 1)].Aste.SettaLen(1);
    }
    for (int i = 1; i <= n + 1; ++i) {
        t.QuotaAppoggio[i] = 300;
        const float w = libero && i == 1 ? 0 : 40;
        t.Dimpin[i] = t.Dimpsu[i] = w;
        t.NatPilIn[i] = t.NatPilSu[i] = w > 0 ? checkdata::NP_PilCa : checkdata::NP_None;
        t.FilFis[i] = 2;
        t.TravataCorrente.Appoggi[static_cast<std::size_t>(i - 1)].Dimpin = w;
    }
    TracciaFacceTravata(t);
    // The column bar lines the elevation lays: 17 either side of the axis.
    for (int i = 1; i <= n + 1; ++i) {
        const float x = t.PuntoAppoggio[i].X;
        t.FerriPilInfSx[i].s.X = x - 17;
        t.FerriPilInfDx[i].s.X = x + 17;
    }
    return t;
}

namespace {

void Punti(const vantor::TVetPointS& p, std::initializer_list<std::pair<float, float>> attesi)
{
    ASSERT_EQ(p.size(), attesi.size());
    std::size_t k = 0;
    for (const auto& [x, y] : attesi) {
        EXPECT_NEAR(p[k].X, x, 1e-3) << k;
        EXPECT_NEAR(p[k].Y, y, 1e-3) << k;
        ++k;
    }
}

} // namespace

TEST(EditorBinari, LineaPianaConPezzoDiAppoggio)
{
    const TDatiTravata t = LineaPiana(true, false);
    TVettBinari b;
    vantor::TVetPointS ing;
    int ultimo = -1;
    const std::vector<float> c(4, 3.f), q(5, 3.f);
    CalcolaBinariFerriTravata(t, c, q, b, ing, ultimo);
    // One bottom and one top track per piece, 3 inside the faces.
    ASSERT_EQ(b.size(), 6u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(b[static_cast<std::size_t>(i)].tipo, TBin_inferiore);
        Punti(b[static_cast<std::size_t>(i)].coo, {{500.f * i, 253}, {500.f * (i + 1), 253}});
        EXPECT_EQ(b[static_cast<std::size_t>(3 + i)].tipo, TBin_superiore);
        Punti(b[static_cast<std::size_t>(3 + i)].coo, {{500.f * i, 297}, {500.f * (i + 1), 297}});
    }
    // The outline from the outer face of the first column plus the cover to
    // that of the last column less the cover.
    ASSERT_FALSE(ing.empty());
    EXPECT_NEAR(ing.front().X, -17, 1e-3);
    EXPECT_NEAR(ing.front().Y, 253, 1e-3);
    EXPECT_NEAR(ing[static_cast<std::size_t>(ultimo)].X, 1517, 1e-3);
    EXPECT_NEAR(ing[static_cast<std::size_t>(ultimo)].Y, 253, 1e-3);
    EXPECT_NEAR(ing[static_cast<std::size_t>(ultimo) + 1].Y, 297, 1e-3);
    EXPECT_NEAR(ing.back().X, -17, 1e-3);
    EXPECT_NEAR(ing.back().Y, 297, 1e-3);

    // Merged where they continue each other, cut along the support piece
    // (from the axis of its first column to that of the second).
    IntersecaBinariAppoggiTravata(t, b);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0].tipo, TBin_inferiore);
    Punti(b[0].coo, {{0, 253}, {500, 253}});
    EXPECT_EQ(b[1].tipo, TBin_inferiore);
    Punti(b[1].coo, {{1000, 253}, {1500, 253}});
    EXPECT_EQ(b[2].tipo, TBin_superiore);
    Punti(b[2].coo, {{0, 297}, {500, 297}});
    EXPECT_EQ(b[3].tipo, TBin_superiore);
    Punti(b[3].coo, {{1000, 297}, {1500, 297}});
}

TEST(EditorBinari, EstremoLiberoSenzaPezziDiAppoggio)
{
    const TDatiTravata t = LineaPiana(false, true);
    TVettBinari b;
    vantor::TVetPointS ing;
    int ultimo = -1;
    BinariTravata(t, b, ing, ultimo);
    // One bottom and one top polyline over the three pieces, stopping one
    // cover short of the free support.
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].tipo, TBin_inferiore);
    Punti(b[0].coo, {{3, 253}, {500, 253}, {1000, 253}, {1500, 253}});
    EXPECT_EQ(b[1].tipo, TBin_superiore);
    Punti(b[1].coo, {{3, 297}, {500, 297}, {1000, 297}, {1500, 297}});
    EXPECT_NEAR(ing.front().X, 3, 1e-3);
    EXPECT_NEAR(ing[static_cast<std::size_t>(ultimo)].X, 1517, 1e-3);
}

// A foundation line: nothing below its end supports, the end columns above
// them. Its bars run to the outer faces of those columns less the cover,
// and so do its end tracks (before they stopped at the end axes, and the
// single-bar window could not stretch a bar from its end).
TEST(EditorBinari, FondazioneFinoAlPilastroSopra)
{
    TDatiTravata t = LineaPiana(false, false);
    for (const int i : {1, 4}) {
        t.Dimpin[i] = 0;
        t.NatPilIn[i] = checkdata::NP_None;
        t.TravataCorrente.Appoggi[static_cast<std::size_t>(i - 1)].Dimpin = 0;
    }
    TVettBinari b;
    vantor::TVetPointS ing;
    int ultimo = -1;
    BinariTravata(t, b, ing, ultimo);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].tipo, TBin_inferiore);
    Punti(b[0].coo, {{-17, 253}, {500, 253}, {1000, 253}, {1517, 253}});
    EXPECT_EQ(b[1].tipo, TBin_superiore);
    Punti(b[1].coo, {{-17, 297}, {500, 297}, {1000, 297}, {1517, 297}});
    EXPECT_NEAR(ing.front().X, -17, 1e-3);
    EXPECT_NEAR(ing[static_cast<std::size_t>(ultimo)].X, 1517, 1e-3);
}

// Every line of the example: each track point lies at the depth of the
// line's bar axes inside the face of the piece it runs along (the cover to
// the stirrup, the stirrup and half the largest bar: 4.5 cm on the first
// line, tests/drawings/travate/riferimenti/asse_ferri_prospetto.py), where
// the line lays its bars, top tracks above bottom ones, and no track runs
// along a piece without a beam section type.
TEST(EditorBinari, TravateDellEsempio)
{
    auto& e = esempio_disegni::EsempioCalcolato("esempio.mvq");
    checkdata::ImpostaNomeFileTmp(e.Base);
    checkdata::TTravata::FileApri(false);
    const int nt = static_cast<int>(checkdata::TTravata::FileSize());
    checkdata::TTravata::FileChiudi();
    ASSERT_GT(nt, 0);
    for (int k = 0; k < nt; ++k) {
        TDatiTravata t;
        GeneraDisegnoTravata(t, e.Modello, k);
        TVettBinari b;
        vantor::TVetPointS ing;
        int ultimo = -1;
        BinariTravata(t, b, ing, ultimo);
        ASSERT_FALSE(b.empty()) << k;
        const float cop = AsseFerriLinea(t);
        if (k == 0)
            EXPECT_NEAR(cop, 4.5, 1e-5);
        for (const auto& bin : b) {
            ASSERT_GE(bin.coo.size(), 2u);
            for (std::size_t u = 0; u + 1 < bin.coo.size(); ++u) {
                const float xm = (bin.coo[u].X + bin.coo[u + 1].X) / 2;
                const int i = CampataAllAscissaTravata(t, xm);
                ASSERT_GE(i, 1) << k;
                EXPECT_NE(CampataTravata(t, t.CampataTratto[i]).TipoTra, 0) << k << " " << xm;
                if (bin.Mater != 0 || CampataTravata(t, t.CampataTratto[i]).ParInf.Num > 0)
                    continue;
                const retta& f = bin.tipo == TBin_superiore ? t.LineaEstradosso[i] : t.LineaIntradosso[i];
                const double dx = f.D.X - f.s.X, dy = f.D.Y - f.s.Y;
                const double ym = (bin.coo[u].Y + bin.coo[u + 1].Y) / 2;
                const double yf = f.s.Y + (std::fabs(dx) > 1e-6 ? dy * (xm - f.s.X) / dx : 0);
                // Distance square to the face: the vertical gap times cos.
                const double d = std::fabs(ym - yf) / std::sqrt(1 + (dx != 0 ? dy * dy / (dx * dx) : 0));
                EXPECT_NEAR(d, cop, 0.05) << "travata " << k << " x " << xm;
            }
        }
    }
}

} // namespace editor_prova
