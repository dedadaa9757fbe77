// Ultimate bending with axial force by strain fields, against hand
// strain-compatibility points (riferimenti/dominio_mn.py) and an independent fibre
// integration.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <string>

#include "checks/sections/UCampiDeformazione.h"

using namespace checks;
using namespace quarnet;

namespace {

constexpr double fcd = 0.85 * 250 / 1.5, fyd = 4500 / 1.15, Es = 2.0e6;
constexpr double ec2 = 0.002, ecu = 0.0035, eud = 0.0675;

void Rettangolo(TSezioneNew& s, float x0, float y0, float b, float h, uint8_t tipo = PoligonoPieno)
{
    TPoligonoSezione p;
    p.TipoPoligono = tipo;
    p.Vertici = {{x0, y0}, {x0 + b, y0}, {x0 + b, y0 + h}, {x0, y0 + h}};
    s.Poligoni.push_back(p);
}

void Ferri(TSezioneNew& s, int n, float x0, float x1, float y, float diam)
{
    for (int i = 0; i < n; ++i)
        s.Ferri.push_back({n == 1 ? x0 : x0 + (x1 - x0) * i / (n - 1), y, static_cast<uint8_t>(diam), diam});
}

// 30x50, 3 fi20 at 4 cm from each face.
TSezTrasvNew SezioneRettangolare()
{
    TSezTrasvNew s;
    Rettangolo(s, 0, 0, 30, 50);
    Ferri(s, 3, 5, 25, 4, 20);
    Ferri(s, 3, 5, 25, 46, 20);
    return s;
}

// Tee: flange 80x15 on a 30 cm web, 60 cm high; 2 fi20 top, 4 fi20 bottom.
TSezTrasvNew SezioneT()
{
    TSezTrasvNew s;
    TPoligonoSezione p;
    p.Vertici = {{25, 0}, {55, 0}, {55, 45}, {80, 45}, {80, 60}, {0, 60}, {0, 45}, {25, 45}};
    s.Poligoni.push_back(p);
    Ferri(s, 2, 30, 50, 56, 20);
    Ferri(s, 4, 29, 51, 4, 20);
    return s;
}

struct TEsito {
    int esito;
    uint8_t campo;
    double NRd, MRd, x, cs;
    uint8_t frpIgn;
};

// fieldRoad: the strain-field search (an FRP point list with a negative
// FRP stress asks for it), otherwise the package's own search.
TEsito Verifica(TSezTrasvNew s, double NEd, double MEd, bool stradaCampi)
{
    TListaPuntiFrp frp;
    if (stradaCampi)
        frp.push_back({15, 0, 0});
    TEsito e{};
    e.esito = VerificaPressoflessioneSezioneCA(false, true, frp, 0, NEd, MEd, fcd, ec2, ecu, 1, 300000,
                                               fyd, eud, 1, Es, stradaCampi ? -1 : 0, 0.01, e.campo, s,
                                               e.NRd, e.MRd, e.x, e.cs, e.frpIgn, 1.0);
    return e;
}

struct TCasoMN {
    const char* nome;
    bool tee;
    double NEd;
    double atteso; // |MRd|, or NRd for the axial points
    bool assiale;
    uint8_t campo;
};

// Hand points (riferimenti/dominio_mn.py). Top fibres compressed: MEd < 0.
const TCasoMN CasiMN[] = {
    {"rett compressione", false, 1.2 * 286259.1, 286259.1, true, 6},
    {"rett rottura bilanciata", false, 101514.6, 2840868.0, false, 3},
    {"rett flessione semplice", false, 0.0, 1581346.6, false, 3},
    {"rett trazione", false, -1.2 * 73759.1, -73759.1, true, 1},
    {"T compressione", true, 1.2 * 435009.8, 435009.8, true, 6},
    {"T rottura bilanciata", true, 205247.3, 4811072.0, false, 3},
    {"T flessione semplice", true, 0.0, 2645136.0, false, 3},
    {"T trazione", true, -1.2 * 73759.1, -73759.1, true, 1},
};

} // namespace

TEST(CampiDeformazione, DominioMNControManualeSuEntrambeLeStrade)
{
    for (const auto& c : CasiMN)
        for (bool campi : {false, true}) {
            SCOPED_TRACE(std::string(c.nome) + (campi ? " (campi)" : " (pacchetto)"));
            const auto e = Verifica(c.tee ? SezioneT() : SezioneRettangolare(), c.NEd, -1000.0, campi);
            ASSERT_EQ(e.esito, 0);
            const double valore = c.assiale ? e.NRd : std::fabs(e.MRd);
            EXPECT_NEAR(valore, c.atteso, 0.005 * std::fabs(c.atteso));
            if (!c.assiale) {
                EXPECT_NEAR(e.NRd, c.NEd, 2.0);
                EXPECT_LT(e.MRd, 0.0); // the side of the acting moment
            } else {
                EXPECT_NEAR(e.cs, 1 / 1.2, 0.005);
            }
            // The field of the package's search is exact; the strain-field
            // road may stop on the boundary of two fields.
            if (!campi) {
                EXPECT_TRUE(e.campo == c.campo || (c.campo == 3 && e.campo == 4)) << int(e.campo);
            }
        }
}

// C80/95 (fcd = 0.85·80/1.5, εc2 = 2.52‰, εcu = 2.60‰, n = 1.4):
// riferimenti/dominio_mn_alta_resistenza.py on the 30x50 rectangle. With the
// exponent fixed at 2 the moments came out 4.9% and 10.1% too high.
TEST(CampiDeformazione, CalcestruzzoAltaResistenzaSuEntrambeLeStrade)
{
    const double fcd80 = 0.85 * 800 / 1.5, ec2_80 = 0.00252, ecu_80 = 0.0026;
    struct Caso {
        double NEd, MRd;
    };
    const Caso casi[] = {{226127.7, 4870919.1}, {376879.6, 4289891.8}};
    for (const auto& c : casi)
        for (bool campi : {false, true}) {
            SCOPED_TRACE(std::to_string(c.NEd) + (campi ? " (campi)" : " (pacchetto)"));
            TListaPuntiFrp frp;
            if (campi)
                frp.push_back({15, 0, 0});
            TSezTrasvNew s = SezioneRettangolare();
            uint8_t campo = 0, frpIgn = 0;
            double NRd, MRd, x, cs;
            ASSERT_EQ(VerificaPressoflessioneSezioneCA(false, true, frp, 0, c.NEd, -1000.0, fcd80, ec2_80, ecu_80,
                                                       1, 300000, fyd, eud, 1, Es, campi ? -1 : 0, 0.01, campo, s,
                                                       NRd, MRd, x, cs, frpIgn, 1.0),
                      0);
            EXPECT_NEAR(std::fabs(MRd), c.MRd, 0.003 * c.MRd);
            EXPECT_NEAR(NRd, c.NEd, 2.0);
        }
    // The curve of C90/105 ends where the strain limit is (εc2 = εcu = 2.6‰):
    // the concrete is checked, not refused.
    TSezTrasvNew s = SezioneRettangolare();
    uint8_t campo = 0, frpIgn = 0;
    double NRd, MRd, x, cs;
    EXPECT_EQ(VerificaPressoflessioneSezioneCA(false, true, {}, 0, 200000.0, -1000.0, 0.85 * 900 / 1.5, 0.0026,
                                               0.0026, 1, 300000, fyd, eud, 1, Es, 0, 0.01, campo, s, NRd, MRd,
                                               x, cs, frpIgn, 1.0),
              0);
    EXPECT_GT(std::fabs(MRd), 0.0);
}

TEST(CampiDeformazione, MomentoPositivoGiraLaSezioneEConservaIlSegno)
{
    const auto neg = Verifica(SezioneT(), 0.0, -1000.0, false);
    const auto pos = Verifica(SezioneT(), 0.0, 1000.0, false);
    ASSERT_EQ(pos.esito, 0);
    EXPECT_GT(pos.MRd, 0.0);
    // The flange in tension: a smaller moment than with the flange compressed.
    EXPECT_LT(pos.MRd, std::fabs(neg.MRd));
    EXPECT_NEAR(pos.cs, pos.MRd / 1000.0, 1e-9);
}

TEST(CampiDeformazione, MomentoNulloEAssialePuro)
{
    // MEd = 0 is a small negative moment on the strain-field road.
    auto e = Verifica(SezioneRettangolare(), 50000, 0.0, false);
    EXPECT_EQ(e.esito, 0);
    EXPECT_LT(e.MRd, 0.0);
    EXPECT_NEAR(e.cs, e.MRd / -100.0, 1e-6);
    // 0 < |MEd| <= 1: pure axial force, x = +-100000.
    e = Verifica(SezioneRettangolare(), 50000, 0.5, false);
    EXPECT_EQ(e.campo, 6);
    EXPECT_EQ(e.x, 100000.0);
    EXPECT_NEAR(e.NRd, 286259.1, 0.005 * 286259.1);
    e = Verifica(SezioneRettangolare(), -50000, 0.5, false);
    EXPECT_EQ(e.campo, 1);
    EXPECT_EQ(e.x, -100000.0);
    EXPECT_NEAR(e.cs, 73759.1 / 50000, 1e-3);
}

TEST(CampiDeformazione, SezioneRuotataVerificaLAltroAsse)
{
    // A 50x30 section checked about its other axis is the 30x50 section.
    TSezTrasvNew s;
    Rettangolo(s, 0, 0, 50, 30);
    Ferri(s, 3, 4, 4, 5, 20);
    s.Ferri.back().Y = 25;
    s.Ferri[1].Y = 15;
    s.Ferri.clear();
    for (float y : {5.f, 15.f, 25.f}) {
        s.Ferri.push_back({4, y, 20, 20});
        s.Ferri.push_back({46, y, 20, 20});
    }
    TListaPuntiFrp frp;
    uint8_t campo, ign;
    double NRd, MRd, x, cs;
    ASSERT_EQ(VerificaPressoflessioneSezioneRuotata(false, true, frp, 0, 0.0, -1000.0, fcd, ec2, ecu, 1,
                                                    300000, fyd, eud, 1, Es, 0, 0, campo, s, NRd, MRd,
                                                    x, cs, ign, 1.0),
              0);
    EXPECT_NEAR(std::fabs(MRd), 1581346.6, 0.005 * 1581346.6);
}

TEST(CampiDeformazione, InforzoFrpAumentaIlMomentoResistente)
{
    auto s = SezioneRettangolare();
    // A CFRP strip on the bottom face: 10 cm x 1.2 mm, f_fd 18000 daN/cm², eps_fd 0.009.
    TListaPuntiFrp frp = {{10, 0, 0.6f}, {20, 0, 0.6f}};
    uint8_t campo, ign;
    double NRd, MRd, d, h, x, cs, ec, es, ef;
    // Positive moment: the bottom (FRP side) in tension after the half turn? No:
    // a negative moment compresses the top, the strip at the bottom works.
    ASSERT_EQ(VerificaPressoflessioneSezioneDeformazioni(false, true, frp, 0, 0.0, -1600000.0, fcd, ec2,
                                                         ecu, 1, 300000, fyd, eud, 1, Es, 18000, 0.009,
                                                         campo, s, NRd, MRd, d, h, x, cs, ign, ec, es, ef,
                                                         1.0, false),
              0);
    EXPECT_EQ(ign, 0);
    EXPECT_GT(std::fabs(MRd), 1581346.6 * 1.05);
    EXPECT_GT(ef, 0.0);
    EXPECT_LE(ef, 9.0 + 1e-6);
    EXPECT_NEAR(NRd, 0.0, 1.0);
    EXPECT_EQ(s.VerificataDeformazioni, 1);
    EXPECT_DOUBLE_EQ(h, 50.0);
    EXPECT_DOUBLE_EQ(d, 46.0);
    // Without FRP stress the package's own result is reported, FRP ignored.
    ASSERT_EQ(VerificaPressoflessioneSezioneDeformazioni(false, true, frp, 0, 0.0, -1600000.0, fcd, ec2,
                                                         ecu, 1, 300000, fyd, eud, 1, Es, 0, 0.009, campo,
                                                         s, NRd, MRd, d, h, x, cs, ign, ec, es, ef, 1.0,
                                                         false),
              0);
    EXPECT_EQ(ign, 1);
    EXPECT_EQ(ef, 0.0);
    EXPECT_NEAR(std::fabs(MRd), 1581346.6, 0.005 * 1581346.6);
}

TEST(CampiDeformazione, DatiErratiDannoCodiceEMessaggio)
{
    struct TCaso {
        const char* nome;
        TSezTrasvNew s;
        double NEd, fcdCaso;
        int atteso;
    };
    TSezTrasvNew vuota;
    auto fuori = SezioneRettangolare();
    fuori.Ferri[0].X = -3;
    auto nelForo = SezioneRettangolare();
    Rettangolo(nelForo, 2, 2, 26, 5, PoligonoForo);
    auto troppi = SezioneRettangolare();
    for (int i = 0; i < 1600; ++i)
        troppi.Ferri.push_back({15, 25, 10, 10});
    const TCaso casi[] = {
        {"senza area", vuota, 0, fcd, EsitoSezioneSenzaArea},
        {"ferro esterno", fuori, 0, fcd, EsitoSezioneFerroEsterno},
        {"ferro nel foro", nelForo, 0, fcd, EsitoSezioneFerroEsterno},
        {"fcd nulla", SezioneRettangolare(), 0, 0.0, EsitoSezioneMaterialeNonValido},
        {"N non numerico", SezioneRettangolare(), std::nan(""), fcd, EsitoSezioneValoreNonNumerico},
        {"troppi ferri", troppi, 0, fcd, EsitoSezioneOltreLimiti},
    };
    for (auto c : casi) {
        SCOPED_TRACE(c.nome);
        TListaPuntiFrp frp;
        uint8_t campo, ign;
        double NRd, MRd, x, cs;
        const int e = VerificaPressoflessioneSezioneCA(false, true, frp, 0, c.NEd, -1000, c.fcdCaso, ec2, ecu,
                                                       1, 300000, fyd, eud, 1, Es, 0, 0, campo, c.s, NRd,
                                                       MRd, x, cs, ign, 1.0);
        EXPECT_EQ(e, c.atteso);
        EXPECT_EQ(cs, 0.0);
        EXPECT_FALSE(std::string(TestoEsitoSezione(e)).empty());
        EXPECT_NE(std::string(TestoEsitoSezione(e)).find("verifica non eseguita"), std::string::npos);
    }
}

TEST(CampiDeformazione, CercaEBisecaFinisconoSempre)
{
    // A tension far beyond the capacity and a compression far beyond it end
    // on the domain's edges with axial ratios below 1.
    for (double N : {-1e9, 1e9, 1e-300}) {
        const auto e = Verifica(SezioneRettangolare(), N, -1000, true);
        EXPECT_EQ(e.esito, 0);
        EXPECT_TRUE(std::isfinite(e.MRd) && std::isfinite(e.NRd) && std::isfinite(e.cs));
    }
}

TEST(CampiDeformazione, LimitiDeiCampiEModi)
{
    uint8_t modo;
    auto l = CalcolaLimitiCampi(46, 4, 4, 0, 0, 0, 0, eud, fyd / Es, ecu, ec2, modo);
    EXPECT_EQ(modo, ModoFerri);
    EXPECT_NEAR(l.x23, 46 * ecu / (eud + ecu), 1e-12);
    EXPECT_NEAR(l.x34, 46 * ecu / (fyd / Es + ecu), 1e-12);
    EXPECT_NEAR(l.xC, 50 * (ecu - ec2) / ecu, 1e-12);
    // FRP below the section with eps_yd >= eps_fd + eps0: field 1 reaches 30 h.
    l = CalcolaLimitiCampi(46, 4, 4, -25, 0, 18000, 0.001, eud, fyd / Es, ecu, ec2, modo);
    EXPECT_EQ(modo, ModoFrp);
    EXPECT_DOUBLE_EQ(l.x01, 30 * 50.0);
    // FRP above y = -0.5 in the turned frame: the bars govern.
    CalcolaLimitiCampi(46, 4, 4, -0.4, 0, 18000, 0.009, eud, fyd / Es, ecu, ec2, modo);
    EXPECT_EQ(modo, ModoFerri);
}

TEST(CampiDeformazione, TraslazioneEDisfattaRipristinaLoStato)
{
    TSezioneLavoro L;
    CaricaSezioneLavoro(SezioneRettangolare(), {}, false, L);
    PreparaSezioneRuotata(L, std::numbers::pi);
    const auto prima = CalcolaIngombriSezione(L);
    TraslaSezioneRuotataFrp(L, 12.5);
    EXPECT_NEAR(CalcolaIngombriSezione(L).yTop, prima.yTop - 12.5, 1e-12);
    TraslaSezioneRuotataFrp(L, -12.5);
    EXPECT_EQ(L.deltaYcor, 0.0);
    EXPECT_EQ(CalcolaIngombriSezione(L).yTop, prima.yTop);
}

TEST(CampiDeformazione, DominioResistenza)
{
    TArrayP dom;
    TListaPuntiFrp frp;
    ASSERT_EQ(DominioResistenzaSezioneCA(false, true, frp, 0, 0, -1, fcd, ec2, ecu, 1, 300000, fyd, eud, 1,
                                         Es, 0, 0, 1.0, true, SezioneRettangolare(), dom),
              0);
    // About 0.1 cm per point from field 1 to 5 xC.
    EXPECT_GT(dom.size(), 500u);
    for (std::size_t i = 1; i < dom.size(); ++i)
        EXPECT_GE(dom[i].Campo, dom[i - 1].Campo);
    // The point of zero axial force is the pure bending moment.
    for (std::size_t i = 1; i < dom.size(); ++i)
        if (dom[i - 1].N < 0 && dom[i].N >= 0) {
            const double t = -dom[i - 1].N / (dom[i].N - dom[i - 1].N);
            const double M = dom[i - 1].M + t * (dom[i].M - dom[i - 1].M);
            EXPECT_NEAR(std::fabs(M), 1581346.6, 0.005 * 1581346.6);
        }
    // The tee's side of positive moments ends with the pure-compression point.
    auto t = SezioneT();
    ASSERT_EQ(DominioResistenzaSezioneCA(false, true, frp, 0, 0, 1, fcd, ec2, ecu, 1, 300000, fyd, eud, 1,
                                         Es, 0, 0, 1.0, true, t, dom),
              0);
    EXPECT_EQ(dom.back().Campo, 8);
    EXPECT_NEAR(dom.back().N, 435009.8, 0.005 * 435009.8);
}

TEST(CampiDeformazione, CapacitaAlPrimoSnervamento)
{
    auto s = SezioneRettangolare();
    TListaPuntiFrp frp;
    uint8_t campo;
    double x, d, h, ec, es, ef, M;
    ASSERT_EQ(CalcolaCapacitaSezioneDeformazioni(false, s, frp, 0, 0.0, -1000, ec2, ecu, 300000, Es, eud,
                                                 fcd, fyd, 1, 0, 0, campo, x, d, h, ec, es, ef, M),
              0);
    // riferimenti/dominio_mn.py: x = 14.6932, |M| = 1521769.5, eps_c = 0.9183 per mille.
    EXPECT_EQ(campo, 2);
    EXPECT_NEAR(x, 14.6932, 0.005 * 14.6932);
    EXPECT_NEAR(std::fabs(M), 1521769.5, 0.005 * 1521769.5);
    EXPECT_NEAR(ec, 0.9183, 0.005);
    EXPECT_NEAR(es, fyd / Es * 1000, 1e-6);
}

namespace {

// Independent fibre model of the 40x40 column: a 400 x 400 grid.
struct TFibra {
    double x, y, A;
};

void PianoFibre(const std::vector<TFibra>& cls, const std::vector<TFibra>& ferri, double alfa, double t,
                double& N, double& Mx, double& My)
{
    // Turned coordinate y' = -x sin + y cos, compressed side towards +y'.
    const double s = std::sin(alfa), c = std::cos(alfa);
    double yTop = -1e9, yBot = 1e9, yBar = 1e9;
    for (const auto& f : cls) {
        // The fibre grid corners: the section outline is the grid's extent.
        for (double dx : {-0.05, 0.05})
            for (double dy : {-0.05, 0.05}) {
                const double y = -(f.x + dx) * s + (f.y + dy) * c;
                yTop = std::max(yTop, y);
                yBot = std::min(yBot, y);
            }
    }
    for (const auto& f : ferri)
        yBar = std::min(yBar, -f.x * s + f.y * c);
    const double h = yTop - yBot, d = yTop - yBar;
    const double x23 = d * ecu / (eud + ecu), xC = h * (ecu - ec2) / ecu;
    double et, k;
    if (t <= 1) {
        et = -eud + t * (ecu + eud);
        k = (et + eud) / d;
    } else if (t <= 2) {
        et = ecu;
        k = ecu / (x23 + (t - 1) * (h - x23));
    } else {
        et = ecu - std::min(t - 2, 1.0) * (ecu - ec2);
        k = (et - ec2) / xC;
    }
    N = Mx = My = 0;
    auto eps = [&](const TFibra& f) { return et - k * (yTop - (-f.x * s + f.y * c)); };
    for (const auto& f : cls) {
        const double e = eps(f);
        double sg = 0;
        if (e > 0)
            sg = e < ec2 ? fcd * (2 * e / ec2 - (e / ec2) * (e / ec2)) : fcd;
        N += sg * f.A;
        Mx -= sg * f.A * f.y;
        My -= sg * f.A * f.x;
    }
    for (const auto& f : ferri) {
        const double sg = std::clamp(Es * eps(f), -fyd, fyd);
        N += sg * f.A;
        Mx -= sg * f.A * f.y;
        My -= sg * f.A * f.x;
    }
}

} // namespace

TEST(CampiDeformazione, FlessioneDeviataControIntegrazioneAFibre)
{
    TSezioneNew s;
    Rettangolo(s, -20, -20, 40, 40);
    for (float x : {-15.f, 0.f, 15.f})
        for (float y : {-15.f, 0.f, 15.f})
            if (x != 0 || y != 0)
                s.Ferri.push_back({x, y, static_cast<uint8_t>(x == 0 || y == 0 ? 16 : 20),
                                   x == 0 || y == 0 ? 16.f : 20.f});
    std::vector<TFibra> cls, ferri;
    for (int i = 0; i < 400; ++i)
        for (int j = 0; j < 400; ++j)
            cls.push_back({-20 + 0.1 * (i + 0.5), -20 + 0.1 * (j + 0.5), 0.01});
    for (const auto& f : s.Ferri)
        ferri.push_back({f.X, f.Y, std::numbers::pi * f.Diam * f.Diam / 400});
    TMaterialiSLU m;
    m.fcd = fcd;
    m.fyd = fyd;
    m.Es = Es;
    m.eps_ud = eud;
    const double NEd = 0.3 * (fcd * 1600 + fyd * 20.36);
    std::vector<TPuntoDominioDeviata> dom;
    ASSERT_EQ(DominioFlessioneDeviata(NEd, 36, m, s, dom), 0);
    ASSERT_EQ(dom.size(), 36u);
    for (int i = 0; i < 36; i += 5) {
        const double alfa = dom[i].Alfa;
        double lo = 0, hi = 3, N, Mx, My;
        for (int it = 0; it < 60; ++it) {
            const double t = 0.5 * (lo + hi);
            PianoFibre(cls, ferri, alfa, t, N, Mx, My);
            (N < NEd ? lo : hi) = t;
        }
        const double Mr = std::hypot(Mx, My);
        SCOPED_TRACE(i);
        EXPECT_NEAR(dom[i].MRx, Mx, 0.005 * Mr);
        EXPECT_NEAR(dom[i].MRy, My, 0.005 * Mr);
    }
    // Symmetric section: a quarter turn swaps the moments.
    EXPECT_NEAR(dom[9].MRy, -dom[0].MRx, 1e-6 * std::fabs(dom[0].MRx));
}

TEST(CampiDeformazione, InforzoFrpControCalcoloManuale)
{
    // riferimenti/dominio_mn.py, frp_bending: x = 14.7294, |M| = 2460481.6, eps_f = 8 per mille.
    TSezTrasvNew s;
    Rettangolo(s, 0, 0, 30, 50);
    Ferri(s, 3, 5, 25, 4, 20);
    Ferri(s, 2, 5, 25, 46, 12);
    TListaPuntiFrp frp = {{15, 0, 1.2f}};
    uint8_t campo, ign;
    double NRd, MRd, d, h, x, cs, ec, es, ef;
    ASSERT_EQ(VerificaPressoflessioneSezioneDeformazioni(false, true, frp, 0, 0.0, -2e6, fcd, ec2, ecu, 1, 300000,
                                                         fyd, eud, 1, Es, 18400, 0.008, campo, s, NRd, MRd, d, h, x,
                                                         cs, ign, ec, es, ef, 1.0, false),
              0);
    EXPECT_EQ(ign, 0);
    EXPECT_EQ(campo, 2);
    EXPECT_NEAR(std::fabs(MRd), 2460481.6, 0.005 * 2460481.6);
    EXPECT_NEAR(x, 14.7294, 0.005 * 14.7294);
    EXPECT_NEAR(ef, 8.0, 0.01);
    EXPECT_NEAR(cs, MRd / -2e6, 1e-9);
}

TEST(CampiDeformazione, DeformazioneInizialeDalMomentoEsistente)
{
    // 30x50 with 3 fi20 at 4 cm from the bottom, M0 = -5000 daN·m (top compressed).
    TSezTrasvNew s;
    Rettangolo(s, 0, 0, 30, 50);
    Ferri(s, 3, 5, 25, 4, 20);
    TSezioneLavoro L;
    CaricaSezioneLavoro(s, {}, false, L);
    PreparaSezioneRuotata(L, 0.0);
    const auto ing = CalcolaIngombriSezione(L);
    const double Ec = 300000, n = Es / Ec, As = 3 * std::numbers::pi, d = 46, M0 = -5e5;
    // Hand cracked section (cm): b x²/2 = n As (d - x).
    const double x = (-n * As + std::sqrt(n * As * n * As + 2 * 30 * n * As * d)) / 30;
    const double I = 30 * x * x * x / 3 + n * As * (d - x) * (d - x);
    const double epsC0 = std::fabs(M0) * x / I / Ec;
    const double atteso = epsC0 * (50 - x) / x;
    EXPECT_NEAR(DeformazioneInizialeFrp(s, ing, M0, -1e6, Es, Ec), atteso, 0.005 * atteso);
    // A moment of the other sign leaves no initial strain.
    EXPECT_EQ(DeformazioneInizialeFrp(s, ing, M0, 1e6, Es, Ec), 0.0);
    // With the strengthening: the initial strain lowers the FRP's share.
    TListaPuntiFrp frp = {{15, 0, 1.2f}};
    uint8_t campo, ign;
    double NRd, MRd0, MRd1, dd, h, xx, cs, ec, es, ef0, ef1;
    ASSERT_EQ(VerificaPressoflessioneSezioneDeformazioni(false, true, frp, M0, 0.0, -2e6, fcd, ec2, ecu, 1, Ec, fyd, eud,
                                                         1, Es, 18400, 0.008, campo, s, NRd, MRd0, dd, h, xx, cs, ign,
                                                         ec, es, ef0, 1.0, false),
              0);
    ASSERT_EQ(VerificaPressoflessioneSezioneDeformazioni(true, true, frp, M0, 0.0, -2e6, fcd, ec2, ecu, 1, Ec, fyd, eud,
                                                         1, Es, 18400, 0.008, campo, s, NRd, MRd1, dd, h, xx, cs, ign,
                                                         ec, es, ef1, 1.0, false),
              0);
    EXPECT_LT(std::fabs(MRd1), std::fabs(MRd0));
}

TEST(CampiDeformazione, StradaDeiCampiConMomentoPositivo)
{
    for (double M : {-1000.0, 1000.0}) {
        const auto a = Verifica(SezioneT(), 1e5, M, false);
        const auto b = Verifica(SezioneT(), 1e5, M, true);
        EXPECT_NEAR(b.MRd, a.MRd, 0.005 * std::fabs(a.MRd));
        EXPECT_GT(a.MRd * M, 0.0);
    }
}

TEST(CampiDeformazione, DominioRuotatoEUnQuartoDiGiro)
{
    // The 30x50 section given lying (50 wide, 30 high) and turned a quarter turn.
    TSezTrasvNew s;
    Rettangolo(s, 0, 0, 50, 30);
    for (float y : {5.f, 15.f, 25.f}) {
        s.Ferri.push_back({4, y, 20, 20});
        s.Ferri.push_back({46, y, 20, 20});
    }
    TListaPuntiFrp frp;
    TArrayP dRuot, dDir;
    ASSERT_EQ(DominioResistenzaSezioneRuotata(false, true, frp, 0, 0, -1, fcd, ec2, ecu, 1, 300000, fyd, eud, 1, Es, 0,
                                              0, 1.0, true, s, dRuot),
              0);
    ASSERT_EQ(DominioResistenzaSezioneCA(false, true, frp, 0, 0, -1, fcd, ec2, ecu, 1, 300000, fyd, eud, 1, Es, 0, 0,
                                         1.0, true, SezioneRettangolare(), dDir),
              0);
    ASSERT_EQ(dRuot.size(), dDir.size());
    for (std::size_t i = 0; i < dDir.size(); i += 50) {
        EXPECT_NEAR(dRuot[i].N, dDir[i].N, 1e-3 * std::fabs(dDir[i].N) + 1.0);
        EXPECT_NEAR(std::fabs(dRuot[i].M), std::fabs(dDir[i].M), 1e-3 * std::fabs(dDir[i].M) + 10.0);
    }
}
