// Gravity data, vertical seismic action, lumped truss loads, infill side
// loads and the equivalent static seismic forces against hand values.
#include <gtest/gtest.h>

#include <cmath>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/vantor/Errori.h"

using namespace femprep;

TEST(Carichi, DatiGravita)
{
    // Loads all upward: the sums stay 0 and G less the own weight is negative.
    double G = 0;
    SommaCompressione(G, +5, 981);
    const auto d = DatiGravitaAsta(0.3, 981, G, G, 0, 0, 0, 0, 0, 0, 9.81);
    EXPECT_DOUBLE_EQ(d[0], 1.0);
    EXPECT_DOUBLE_EQ(d[2], 0.3);
    EXPECT_DOUBLE_EQ(d[3], 0.6);
    EXPECT_DOUBLE_EQ(d[4], -0.01);
    const auto e = DatiGravitaAsta(0.3, 10, 5, 6, 1, 2, 3, 4, -10, 20, 0);
    EXPECT_DOUBLE_EQ(e[8], 2.0);
    EXPECT_DOUBLE_EQ(e[9], 2.0);
    EXPECT_DOUBLE_EQ(e[10], 1.0);
    EXPECT_DOUBLE_EQ(e[11], 2.0);
}

TEST(Carichi, AzioneSismicaVerticale)
{
    // E 300000, I 100000 cm^4, L 5 m, 981 daN at each end: m = 490500,
    // T = 2 pi / (22.3733 sqrt(E 98060 I 1e-8 / (L^4 m))) = 0.90657 s.
    double periodoChiesto = 0;
    auto Sa = [&](double T) {
        periodoChiesto = T;
        return 2.0;
    };
    const auto r = AzioneSismicaVerticale(false, Sa, 300000, 100000, 5, 0.5, 0, 1, 1, 981);
    EXPECT_NEAR(r.periodo, 0.9065730, 1e-6);
    EXPECT_DOUBLE_EQ(periodoChiesto, r.periodo);
    EXPECT_DOUBLE_EQ(r.caricoIni, 2.0 * 0.5 * 981 / 981);
    const auto m = AzioneSismicaVerticale(true, Sa, 300000, 100000, 5, 0.5, 0, 1, 1, 981);
    EXPECT_NEAR(m.periodo, r.periodo * 22.3733 / 3.516, 1e-9);
    const auto vuoto = AzioneSismicaVerticale(false, Sa, 300000, 100000, 5, 0.5, 0, 0, 0, 981);
    EXPECT_DOUBLE_EQ(vuoto.caricoIni, 0.0);

    corlin::TSefAsta a;
    a.CarichiGlobali.resize(3);
    a.DatiGravita[4] = 1;
    a.DatiGravita[5] = 1;
    AzioneSismicaVerticaleAsta(false, Sa, a, 100000, 300000, 5, 0.5, 0, 2, 981);
    EXPECT_DOUBLE_EQ(a.CarichiGlobali[2].Zf, 1.0);
    EXPECT_THROW(AzioneSismicaVerticaleAsta(false, Sa, a, 100000, 300000, 5, 0.5, 0, 3, 981), vantor::ERangeError);
}

TEST(Carichi, RipartizioneSuNodi)
{
    const double L = 200, v = 8;
    std::vector<vantor::TPoint3DD> p{{0, 0, 0}, {L, 0, 0}, {2 * L, 0, 0}};
    std::vector<double> n;
    RipartisciCaricoSuNodi(p, {v, v, v}, n);
    EXPECT_DOUBLE_EQ(n[0], v * L / 200);
    EXPECT_DOUBLE_EQ(n[1], v * L / 100);
    EXPECT_DOUBLE_EQ(n[2], v * L / 200);
    EXPECT_DOUBLE_EQ(n[0] + n[1] + n[2], v * 2 * L / 100);
    std::vector<vantor::TPoint3DD> q{{0, 0, 0}, {0, 0, L}};
    RipartisciCaricoSuNodi(q, {0, v}, n);
    EXPECT_DOUBLE_EQ(n[0], v * L / 800);
    EXPECT_DOUBLE_EQ(n[1], 3 * v * L / 800);
    EXPECT_THROW(RipartisciCaricoSuNodi(q, {0}, n), vantor::ERangeError);
}

TEST(Carichi, CarichiDaTamponamenti)
{
    TBloccoCaricoDaTamp b{};
    SommaCaricoDaTamp(3, 2, b, {1, 2}, {3, 4}, {5, 6});
    SommaCaricoDaTamp(3, 2, b, {1, 1}, {0, 0}, {0, 0});
    EXPECT_FLOAT_EQ(b[2][2].ForXgloIni, 2);
    EXPECT_FLOAT_EQ(b[2][2].ForZgloFin, 6);
    EXPECT_FLOAT_EQ(b[0][2].ForXgloIni, 0);
    EXPECT_THROW(SommaCaricoDaTamp(21, 0, b, {}, {}, {}), vantor::ERangeError);
    EXPECT_THROW(SommaCaricoDaTamp(1, 4, b, {}, {}, {}), vantor::ERangeError);
    double i = 0, f = 0;
    ConvertiCaricoLatoCambioSegno(i, f, 0, 0, 100, 10, -10);
    EXPECT_DOUBLE_EQ(i, 20);
    EXPECT_DOUBLE_EQ(f, -20);
}

TEST(Sismica, FattoreLambdaEForze)
{
    EXPECT_DOUBLE_EQ(FattoreLambda(3, 0.1, 0.5), 1.0);
    EXPECT_DOUBLE_EQ(FattoreLambda(4, 1.0, 0.5), 0.85);
    EXPECT_DOUBLE_EQ(FattoreLambda(4, 1.01, 0.5), 1.0);
    // Two floors above the base: W 200 at 3 m and 6 m, Sd 0.2, g 1.
    const auto F = ForzeStaticheEquivalenti({100, 200, 200}, {0, 3, 6}, 0.2, 1.0, 1.0);
    ASSERT_EQ(F.size(), 3u);
    EXPECT_DOUBLE_EQ(F[0], 0.0);
    EXPECT_NEAR(F[1], 80.0 / 3, 1e-12);
    EXPECT_NEAR(F[2], 160.0 / 3, 1e-12);
    // The heights are taken above the base floor: the same building with
    // its base 3 m below or 2 m above zero takes the same forces, and the
    // base none (by elevations the floors' shares would be 0 : 1 and
    // 5/13 : 8/13).
    for (const double base : {-3.0, 2.0}) {
        SCOPED_TRACE(base);
        const auto Fs = ForzeStaticheEquivalenti({100, 200, 200}, {base, base + 3, base + 6}, 0.2, 1.0, 1.0);
        ASSERT_EQ(Fs.size(), 3u);
        EXPECT_DOUBLE_EQ(Fs[0], 0.0);
        EXPECT_NEAR(Fs[1], 80.0 / 3, 1e-12);
        EXPECT_NEAR(Fs[2], 160.0 / 3, 1e-12);
    }
    const auto Z = ForzeStaticheEquivalenti({100, 0, 0}, {0, 3, 6}, 0.2, 1.0, 1.0);
    EXPECT_EQ(Z, (std::vector<double>{0, 0, 0}));
}

TEST(Sismica, RegolaDelPrimoPeriodo)
{
    // Code 3 tests only 2.5 TC; codes 5 and 6 also TD.
    EXPECT_FALSE(PrimoPeriodoFuoriLimite(vantor::TNormativa::Eurocodici, 1.2, 0.5, 1.0));
    EXPECT_TRUE(PrimoPeriodoFuoriLimite(vantor::TNormativa::Eurocodici, 1.3, 0.5, 1.0));
    EXPECT_TRUE(PrimoPeriodoFuoriLimite(vantor::TNormativa::DM2018, 1.2, 0.5, 1.0));
    EXPECT_FALSE(PrimoPeriodoFuoriLimite(vantor::TNormativa::DM2008, 0.9, 0.5, 1.0));
    EXPECT_FALSE(PrimoPeriodoFuoriLimite(vantor::TNormativa::Norm2, 9.0, 0.5, 1.0));
}
