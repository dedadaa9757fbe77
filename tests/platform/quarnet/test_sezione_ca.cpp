// Section engine services: concrete integrals over polygons with cavities,
// the service state of no-tension sections, outlines by shape letter.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <thread>
#include <vector>

#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/quarnet/Uffprex.h"
#include "platform/quarnet/Uprocedurecomuniverificheslu.h"

using namespace quarnet;

namespace {

TSezioneNew Scatolare(bool invertiForo)
{
    // 40 x 60 box with a 20 x 20 cavity centred at (20, 40).
    TSezioneNew s;
    TPoligonoSezione p;
    p.Vertici = {{0, 0}, {40, 0}, {40, 60}, {0, 60}};
    s.Poligoni.push_back(p);
    TPoligonoSezione f;
    f.TipoPoligono = PoligonoForo;
    f.Vertici = {{10, 30}, {30, 30}, {30, 50}, {10, 50}};
    if (invertiForo)
        f.Vertici = {{10, 30}, {10, 50}, {30, 50}, {30, 30}};
    s.Poligoni.push_back(f);
    return s;
}

} // namespace

TEST(SezioneCA, BaricentroEIntegraliConForo)
{
    for (bool inv : {false, true}) {
        const auto s = Scatolare(inv);
        double xG, yG;
        baricentro(s, xG, yG);
        const double A = 2400 - 400;
        EXPECT_NEAR(xG, 20, 1e-12);
        EXPECT_NEAR(yG, (2400 * 30 - 400 * 40) / A, 1e-12);
        TSezioneLavoro L;
        CaricaSezioneLavoro(s, {}, false, L);
        TLeggeCLS l;
        l.fcd = 100;
        // Uniform strain beyond eps_c2: fcd on the net area, no moment about the centroid.
        double N, M, M2;
        IntegraCLS(L, 0.003, 0.0, -1e9, l, N, M, M2);
        EXPECT_NEAR(N, 100 * A, 1e-9 * N);
        EXPECT_NEAR(M, 0.0, 1e-6);
        // Only the part above the centroid: the box's top strip less the cavity.
        IntegraCLS(L, 0.003, 0.0, 0.0, l, N, M, M2);
        const double yTop = 60 - yG;
        const double yc = 40 - yG; // cavity centre
        const double Asup = 40 * yTop - 400;
        EXPECT_NEAR(N, 100 * Asup, 1e-9 * N);
        EXPECT_NEAR(M, -100 * (40 * yTop * yTop / 2 - 400 * yc), 1e-8 * std::fabs(M));
        EXPECT_NEAR(M2, 0.0, 1e-6);
    }
}

TEST(SezioneCA, ParabolaSuRettangolo)
{
    TSezioneNew s;
    TPoligonoSezione p;
    p.Vertici = {{0, 0}, {30, 0}, {30, 50}, {0, 50}};
    s.Poligoni.push_back(p);
    TSezioneLavoro L;
    CaricaSezioneLavoro(s, {}, false, L);
    // Neutral axis at the bottom (shift 25 down), eps_c2 reached at the top.
    L.deltaYcor = -25;
    double N, M, M2;
    ContributoCLS_ParabRett(L, 0, 50, 100, N, M, M2, 0.002);
    EXPECT_NEAR(N, 100 * 30 * 50 * 2.0 / 3.0, 1e-9 * N);
    // Resultant at 5/8 h from the neutral axis: 31.25 from the bottom, 6.25 above the centroid.
    EXPECT_NEAR(M, -N * 6.25, 1e-9 * std::fabs(M));
    // The rising law with P10 = 1 is the parabola-rectangle.
    double N2, M3, M4;
    ContributoCLS_Parab_LinCresc_NEW(L, 0, 25, 1.0, 100, 0.0035, N2, M3, M4, 0.002);
    ContributoCLS_ParabRett(L, 0, 25, 100, N, M, M2, 0.002);
    EXPECT_NEAR(N2, N, 1e-9 * N);
    EXPECT_NEAR(TensioneAcciaio(0.001, 3913, 2e6, 0.0675, 1.0), 2000, 1e-9);
    EXPECT_NEAR(TensioneAcciaio(-0.01, 3913, 2e6, 0.0675, 1.0), -3913, 1e-9);
    EXPECT_NEAR(TensioneAcciaio(0.0675, 3913, 2e6, 0.0675, 1.15), 3913 * 1.15, 1e-9);
}

// Above C50/60 the curve is fcd·[1 - (1 - ε/εc2)^n] with n from the class
// (NTC 2018 §4.1.2.1.2.1, EC2 table 3.1), recovered from εc2 (0.01‰ as the
// material records hold it). Over a rectangle whose top reaches εc2 with the
// neutral axis at the bottom (e = y/h):
//   N = fcd·b·h·n/(n + 1), ∫σ·y = fcd·b·h²·[1/2 - 1/((n + 1)(n + 2))].
TEST(SezioneCA, CurvaConEsponenteDellaClasse)
{
    struct Caso {
        double epsC2, n, tolN; // εc2 of C50, C55, C60, C70, C80, C90; n at the class
    };
    const Caso casi[] = {{0.002, 2.0, 0},          {0.00220, 1.7500, 0.005}, {0.00229, 1.5895, 0.005},
                         {0.00242, 1.4374, 0.005}, {0.00252, 1.4023, 0.005}, {0.00260, 1.4, 1e-3}};
    TSezioneNew s;
    TPoligonoSezione p;
    p.Vertici = {{0, 0}, {30, 0}, {30, 50}, {0, 50}};
    s.Poligoni.push_back(p);
    TSezioneLavoro L;
    CaricaSezioneLavoro(s, {}, false, L);
    L.deltaYcor = -25;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.epsC2);
        const double n = EsponenteParabolaCLS(c.epsC2);
        EXPECT_NEAR(n, c.n, c.tolN);
        double N, M, M2;
        ContributoCLS_ParabRett(L, 0, 50, 100, N, M, M2, c.epsC2);
        EXPECT_NEAR(N, 100 * 30 * 50 * n / (n + 1), 1e-6 * N);
        const double Sy = 100 * 30 * 50 * 50 * (0.5 - 1 / ((n + 1) * (n + 2)));
        // The integral of the curve in closed form within 1e-5.
        EXPECT_NEAR(M, -(Sy - 25 * N), 1e-5 * std::fabs(M));
    }
    // A normal-strength εc2 read from a single-precision record is still the
    // parabola of exponent 2, not the C50 end of the high-strength formula.
    EXPECT_EQ(EsponenteParabolaCLS(static_cast<double>(0.002f)), 2.0);
    EXPECT_EQ(EsponenteParabolaCLS(static_cast<double>(0.0019999f)), 2.0);
}

TEST(SezioneCA, ServizioSenzaTrazioneControFormaChiusa)
{
    // Rectangle 30 x 50 without bars, N = 1000 at eccentricity e.
    const std::vector<vantor::TVetPointD> c = {{{0, 0}, {30, 0}, {30, 50}, {0, 50}}};
    TRisultatoPrex r;
    // Inside the core: the whole section compressed, linear stresses.
    ASSERT_EQ(SezioneServizio(c, {}, {}, 15, 1000, 1000 * 5, 0, true, r), 0);
    EXPECT_NEAR(r.SigmaC, 1000.0 / 1500 + 5000 * 25 / (30.0 * 125000 / 12), 1e-9);
    // Beyond the core: x = 3 (h/2 - e), sigma = 2 N / (b x).
    ASSERT_EQ(SezioneServizio(c, {}, {}, 15, 1000, 1000 * 15, 0, true, r), 0);
    const double x = 3 * (25 - 15);
    EXPECT_NEAR(r.SigmaC, 2 * 1000 / (30 * x), 1e-9);
    EXPECT_NEAR(r.DistCompressa, x, 1e-9);
    EXPECT_NEAR(r.Asse1.Y, 50 - x, 1e-9);
    // Uncracked: the tension of the concrete.
    ASSERT_EQ(SezioneServizio(c, {}, {}, 15, 0, 1e5, 0, false, r), 0);
    EXPECT_NEAR(r.SigmaCt, 1e5 * 25 / (30.0 * 125000 / 12), 1e-9);
    // Tension on a section without bars has no equilibrium: an outcome code.
    EXPECT_EQ(SezioneServizio(c, {}, {}, 15, -1000, 0, 0, true, r), EsitoSezioneEquilibrioNonTrovato);
    EXPECT_EQ(SezioneServizio(c, {}, {}, 15, std::nan(""), 0, 0, true, r), EsitoSezioneValoreNonNumerico);
    EXPECT_EQ(SezioneServizio({}, {}, {}, 15, 1, 0, 0, true, r), EsitoSezioneSenzaArea);
}

TEST(SezioneCA, ContorniPerForma)
{
    auto area = [](const vantor::TVetPointD& P) {
        double a = 0;
        for (std::size_t i = 0; i < P.size(); ++i)
            a += P[i].X * P[(i + 1) % P.size()].Y - P[(i + 1) % P.size()].X * P[i].Y;
        return a / 2;
    };
    EXPECT_NEAR(area(CalcolaVerticiSezione('R', {300, 500, 30})), 150000, 1e-9);
    EXPECT_NEAR(area(CalcolaVerticiSezione('T', {300, 200, 100, 150, 450, 30})), 600 * 150 + 300 * 450, 1e-9);
    const auto F = CalcolaVerticiSezione('F', {300, 200, 100, 150, 450, 30});
    EXPECT_NEAR(area(F), 600 * 150 + 300 * 450, 1e-9);
    // The web's corner (0, 0) of the tee goes to (bw, hf + hw).
    EXPECT_NEAR(F[0].X, 300, 1e-12);
    EXPECT_NEAR(F[0].Y, 600, 1e-12);
    EXPECT_NEAR(area(CalcolaVerticiSezione('I', {100, 50, 50, 60, 60, 40, 300, 50, 20})),
                200 * 40 + 220 * 50 + 100 * 300, 1e-9);
    EXPECT_NEAR(area(CalcolaVerticiSezione('+', {100, 50, 60, 200, 100, 150, 20})), 210 * 100 + 350 * 100, 1e-9);
    EXPECT_NEAR(area(CalcolaVerticiSezione('C', {400, 30})), std::numbers::pi * 200 * 200, 0.002 * 125664);
    EXPECT_TRUE(CalcolaVerticiSezione('R', {300}).empty());
    EXPECT_TRUE(CalcolaVerticiSezione('Q', {300, 500, 30}).empty());
    EXPECT_EQ(CoordPoligonoEsterno({{0, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 0}}, 'R').size(), 3u);
}

TEST(SezioneCA, RiferimentoRuotatoEAssialePuro)
{
    TSezTrasvNew s;
    TPoligonoSezione p;
    p.Vertici = {{0, 0}, {30, 0}, {30, 50}, {0, 50}};
    s.Poligoni.push_back(p);
    s.Ferri.push_back({5, 4, 20, 20});
    const auto r = ruotaRiferimento_SezTrasv(s, std::numbers::pi / 2);
    EXPECT_FLOAT_EQ(r.Ferri[0].X, 4);
    EXPECT_FLOAT_EQ(r.Ferri[0].Y, -5);
    bool ver;
    double NRd, MRd, cs;
    VER_Sez_CA_TrazCompr(-1000, 141.67, 3913, s, ver, NRd, MRd, cs);
    const double As = std::numbers::pi;
    EXPECT_NEAR(NRd, -3913 * As, 1e-9);
    EXPECT_NEAR(cs, 3913 * As / 1000, 1e-9);
    VER_Sez_CA_TrazCompr(0, 141.67, 3913, s, ver, NRd, MRd, cs);
    EXPECT_EQ(cs, 100000.0);
}

TEST(SezioneCA, MaterialiConDeformazioniUgualiEntroArrotondamento)
{
    // C90/105 saved with εc2 = 2.6006‰ beside εcu = 2.6‰ (both 2.6‰ in the
    // tables) is still a valid concrete; a real crossing is not.
    struct TCaso {
        double epsC2, epsCu;
        int atteso;
    };
    const TCaso casi[] = {
        {0.0026006, 0.0026, EsitoSezioneOk},
        {0.0026, 0.0026, EsitoSezioneOk},
        {0.0027, 0.0026, EsitoSezioneMaterialeNonValido},
        {0.002, 0.0035, EsitoSezioneOk},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.epsC2);
        EXPECT_EQ(ControllaMateriali(500.0, c.epsC2, c.epsCu, 3913.0, 2.0e6, 0.0675, 1.0), c.atteso);
    }
}

// A small axial force on a large section (a 900 x 30 cm wall, Ø12 every
// 20 cm on both faces) with small moments both ways: the section carries
// it many times over. The plane that carries N is found within the
// search's stop (1e-9 of the section's axial range, some hundredths of a
// daN here): never taken for an axial force the section cannot carry.
TEST(SezioneCA, DeviataSforzoPiccoloSuSezioneGrande)
{
    TSezioneNew s;
    TPoligonoSezione p;
    p.Vertici = {{0, 0}, {900, 0}, {900, 30}, {0, 30}};
    s.Poligoni.push_back(p);
    for (int k = 0; k < 45; ++k)
        for (float y : {4.0f, 26.0f})
            s.Ferri.push_back({10.0f + 20.0f * static_cast<float>(k), y, 12, 12});
    TMaterialiSLU m;
    m.fcd = 141.67;
    m.fyd = 3913;
    const double casi[][3] = {{-1062.21, 36428.1, 93105.9}, {-1062.21, -36428.1, -93105.9}, {-17.3, 5e4, 1e3},
                              {233.7, 1e3, 5e4},            {1062.21, 36428.1, -93105.9}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c[0]);
        TRisultatoDeviata r;
        Calcolo_Sez_FlexCompDev_2Mom_B(c[0], c[1], c[2], m, s, r);
        EXPECT_EQ(r.Esito, EsitoSezioneOk);
        EXPECT_TRUE(r.Verificata);
        EXPECT_GT(r.CoeffSic, 5.0);
    }
}

// A biaxial check asked again returns the outcome of the first, bit for
// bit, and a check whose materials, outline, bars or forces differ in any
// one value is its own: each variant, checked in a thread of its own
// first, then all of them in one thread (more sections than a thread
// keeps, forwards and back), gives the same bits both ways, and bits other
// than those of the base case.
TEST(SezioneCA, DeviataRipetutaComeLaPrima)
{
    struct TCaso {
        TSezioneNew s;
        TMaterialiSLU m;
        double N = 80000, Mx = 1.2e6, My = 4e5;
    };
    TCaso base;
    TPoligonoSezione p;
    p.Vertici = {{0, 0}, {30, 0}, {30, 50}, {0, 50}};
    base.s.Poligoni.push_back(p);
    for (auto [x, y] : {std::pair{4.0f, 4.0f}, {26, 4}, {4, 46}, {26, 46}, {15, 4}, {15, 46}, {4, 25}, {26, 25}})
        base.s.Ferri.push_back({x, y, 16, 16});
    base.m.fcd = 141.67;
    base.m.fyd = 3913;
    std::vector<TCaso> casi(13, base);
    casi[1].m.fyd = 3500;
    casi[2].m.fcd = 113.3;
    casi[3].m.eps_cu = 0.003;
    casi[4].m.k = 1.15;
    casi[5].m.ParabRett = false;
    casi[5].m.P10 = 0.85;
    casi[6].s.Ferri[0].Diam = 20;
    casi[7].s.Ferri[4].X = 16;
    casi[8].s.Poligoni[0].Vertici[2].Y = 55;
    casi[9].s.Poligoni.push_back({PoligonoForo, {{10, 15}, {20, 15}, {20, 35}, {10, 35}}});
    casi[10].N = 80001;
    casi[11].My = 4.0000001e5;
    casi[12].m.n = 1.8;
    auto calcola = [](const TCaso& c) {
        TRisultatoDeviata r;
        Calcolo_Sez_FlexCompDev_2Mom_B(c.N, c.Mx, c.My, c.m, c.s, r);
        return r;
    };
    auto bit = [](double x) {
        uint64_t b;
        std::memcpy(&b, &x, sizeof b);
        return b;
    };
    auto uguali = [&](const TRisultatoDeviata& a, const TRisultatoDeviata& b) {
        return a.Esito == b.Esito && a.Verificata == b.Verificata && a.Campo == b.Campo &&
               bit(a.CoeffSic) == bit(b.CoeffSic) && bit(a.NRd) == bit(b.NRd) && bit(a.MRx) == bit(b.MRx) &&
               bit(a.MRy) == bit(b.MRy) && bit(a.Alfa) == bit(b.Alfa) && bit(a.EpsC) == bit(b.EpsC) &&
               bit(a.EpsS) == bit(b.EpsS);
    };
    std::vector<TRisultatoDeviata> primi(casi.size());
    for (std::size_t i = 0; i < casi.size(); ++i)
        std::thread([&, i] { primi[i] = calcola(casi[i]); }).join();
    for (std::size_t i = 1; i < casi.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(primi[i].Esito, EsitoSezioneOk);
        EXPECT_FALSE(uguali(primi[i], primi[0]));
    }
    std::thread([&] {
        for (int giro = 0; giro < 2; ++giro)
            for (std::size_t k = 0; k < casi.size(); ++k) {
                const std::size_t i = giro == 0 ? k : casi.size() - 1 - k;
                SCOPED_TRACE(i);
                EXPECT_TRUE(uguali(calcola(casi[i]), primi[i]));
                EXPECT_TRUE(uguali(calcola(casi[i]), primi[i]));
            }
    }).join();
}

// The shape of a section reads back from the letter of any record field (a
// byte, a signed char or a two-byte character) unchanged, and a letter that
// names no shape, even one whose low byte is a shape's, matches none.
TEST(SezioneCA, FormaDallaLetteraDelRecord)
{
    static_assert(static_cast<char16_t>(TFormaSezione::Rettangolare) == u'R');
    EXPECT_EQ(FormaSezione('C'), TFormaSezione::Circolare);
    EXPECT_EQ(FormaSezione(uint8_t{'F'}), TFormaSezione::Fondazione);
    EXPECT_EQ(FormaSezione(u'+'), TFormaSezione::aCroce);
    EXPECT_EQ(FormaSezione(uint16_t{'I'}), TFormaSezione::DoppioT);
    const TFormaSezione forme[] = {TFormaSezione::Rettangolare, TFormaSezione::Circolare, TFormaSezione::aT,
                                   TFormaSezione::Fondazione,   TFormaSezione::DoppioT,   TFormaSezione::aL,
                                   TFormaSezione::aCroce};
    for (const TFormaSezione estranea : {FormaSezione(u'\u0152'), FormaSezione(static_cast<char>(0xD2)), FormaSezione('Z')})
        for (const TFormaSezione f : forme)
            EXPECT_NE(estranea, f);
}
