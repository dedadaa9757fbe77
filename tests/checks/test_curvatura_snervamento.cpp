// The yield curvature of sections of any outline through the section
// engine (the first bar at fy/Es or the edge at εc2, in equilibrium with
// N), and the chord rotations of a wall of generic shape built on it.
// Reference values: riferimenti/curvatura_snervamento.py (an independent
// fibre integration, the EN 1998-3 A.3.2.4 closed form of the rectangle,
// the wall formulas of Circolare 2019 C8.7.2.3.2 by hand).
#include <gtest/gtest.h>

#include <cmath>

#include "checks/existing/URotazioniCorda.h"
#include "platform/quarnet/UCurvaturaSnervamento.h"

namespace test_curvatura_snervamento {

using namespace checks;

quarnet::TFerroSezione FerroCurv(double x, double y, int d)
{
    quarnet::TFerroSezione f;
    f.X = float(x);
    f.Y = float(y);
    f.DiamNom = uint8_t(d);
    f.Diam = float(d);
    return f;
}

quarnet::TSezioneNew SezionePoligono(std::initializer_list<vantor::TPointS> vertici)
{
    quarnet::TSezioneNew s;
    quarnet::TPoligonoSezione p;
    p.Vertici = vertici;
    s.Poligoni.push_back(p);
    return s;
}

// 30 × 60, 3 + 3 Ø20 at 4 cm from the long edges.
quarnet::TSezioneNew Rettangolo30x60()
{
    quarnet::TSezioneNew s = SezionePoligono({{-15, -30}, {15, -30}, {15, 30}, {-15, 30}});
    for (double x : {-11.0, 0.0, 11.0})
        for (double y : {-26.0, 26.0})
            s.Ferri.push_back(FerroCurv(x, y, 20));
    return s;
}

// An L wall: web 25 × 200 along y, flange 100 × 25 at its foot; Ø12 on both
// faces of the web every 16 cm and of the flange.
quarnet::TSezioneNew PareteL()
{
    quarnet::TSezioneNew s = SezionePoligono({{0, 0}, {100, 0}, {100, 25}, {25, 25}, {25, 200}, {0, 200}});
    for (double y = 4; y < 197; y += 16)
        for (double x : {4.0, 21.0})
            s.Ferri.push_back(FerroCurv(x, y, 12));
    for (double x : {37.0, 52.0, 67.0, 82.0, 96.0})
        for (double y : {4.0, 21.0})
            s.Ferri.push_back(FerroCurv(x, y, 12));
    return s;
}

struct TCasoCurv {
    const char* Nome;
    bool L;
    double N, M;
    double PhiY, My;
    bool Acciaio;       // the bar yields first (else the concrete at εc2)
    double PhiForma;    // EN 1998-3 closed form (0: not applicable)
    double TolForma;
};

TEST(CurvaturaSnervamento, SezioniQualsiasiControFibre)
{
    const TCasoCurv casi[] = {
        {"rettangolo teso", false, -20000, -1e6, 4.561130e-05, -1.645593e+06, true, 4.533676e-05, 0.01},
        {"rettangolo compresso", false, 30000, -1e6, 5.518690e-05, -2.806671e+06, true, 5.364246e-05, 0.03},
        {"rettangolo, cls a eps_c2", false, 150000, -1e6, 6.666705e-05, -4.596406e+06, false, 0, 0},
        {"L, anima compressa", true, 50000, -1e6, 1.372654e-05, -1.713983e+07, true, 0, 0},
        {"L, ala compressa", true, 50000, 1e6, 1.091981e-05, 9.976209e+06, true, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        const double fc = c.L ? 200 : 250, fy = c.L ? 3800 : 4400;
        const quarnet::TSezioneNew sez = c.L ? PareteL() : Rettangolo30x60();
        double My = 0;
        bool conv = false;
        const double phi =
            CurvaturaSnervamentoPacchetto(sez, c.N, c.M, 0.002, 0.0035, 2.1e6, 0.075, fc, fy, 1.0, My, conv);
        ASSERT_TRUE(conv);
        EXPECT_NEAR(phi, c.PhiY, 0.01 * c.PhiY);
        EXPECT_NEAR(My, c.My, 0.01 * std::abs(c.My));
        if (c.PhiForma > 0) {
            EXPECT_NEAR(phi, c.PhiForma, c.TolForma * c.PhiForma);
        }
        quarnet::TRisultatoFlessione r;
        quarnet::VS_FCR_Fiy(c.N, c.M, 0.002, 0.0035, 2.1e6, 0.075, fc, fy, 1.0, sez, r);
        EXPECT_NEAR(r.NRd, c.N, 1.0);
        if (c.Acciaio) {
            EXPECT_NEAR(r.EpsS, 1000 * fy / 2.1e6, 1e-9);
        } else {
            EXPECT_NEAR(r.EpsC, 2.0, 1e-9);
        }
    }
}

// The wall of generic shape, web end compressed: θy by the wall formula,
// θu by the plastic hinge ÷ 1.5 ÷ 1.6 × 0.85 (no seismic detailing).
TEST(CurvaturaSnervamento, ParetePacchettoRotazioni)
{
    TMaterialiCorda m;
    m.fc = 200;
    m.fy = 3800;
    TPacchettoCorda p;
    p.R2 = false;
    TDomandaCorda d;
    d.N = 50000;
    d.M = -1e6;
    d.Lv = 300;
    d.Delta = 0.6;
    const TEsitoRotazioneCorda y = VerificaRotazioneParetePacchetto(PareteL(), 200, false, m, p, d);
    EXPECT_NEAR(y.PhiY, 1.372654e-05, 0.01 * 1.372654e-05);
    EXPECT_NEAR(y.ThetaY, 3.179605e-03, 0.005 * 3.179605e-03);
    EXPECT_NEAR(y.Rapporto, 1.589803, 0.005 * 1.589803);
    EXPECT_TRUE(y.Verificata);
    const TEsitoRotazioneCorda u = VerificaRotazioneParetePacchetto(PareteL(), 200, true, m, p, d);
    EXPECT_NEAR(u.Lpl, 88.471528, 1e-4);
    EXPECT_NEAR(u.PhiU, 8.972522e-05, 0.01 * 8.972522e-05);
    EXPECT_NEAR(u.ThetaU, 3.156296e-03, 0.01 * 3.156296e-03);
    EXPECT_NEAR(u.Rapporto, 1.578148, 0.01 * 1.578148);
    EXPECT_TRUE(u.Verificata);
}

// What cannot be worked out is not passed: N beyond the whole section at
// εc2, a section without bars. A moment below 2 daN·cm bends as +2.
TEST(CurvaturaSnervamento, CasiLimite)
{
    TMaterialiCorda m;
    m.fc = 250;
    m.fy = 4400;
    TDomandaCorda d;
    d.N = 1e7;
    d.M = -1e6;
    d.Lv = 300;
    d.Delta = 0.3;
    quarnet::TSezioneNew senzaFerri = Rettangolo30x60();
    senzaFerri.Ferri.clear();
    for (const quarnet::TSezioneNew& s : {Rettangolo30x60(), senzaFerri})
        for (bool ultima : {false, true}) {
            const TEsitoRotazioneCorda e = VerificaRotazioneParetePacchetto(s, 60, ultima, m, TPacchettoCorda{}, d);
            EXPECT_FALSE(e.Verificata);
            EXPECT_FALSE(e.Convergenza);
            EXPECT_EQ(e.Rapporto, 0.0);
        }
    quarnet::TRisultatoFlessione r;
    quarnet::VS_FCR_Fiy(1e7, -1e6, 0.002, 0.0035, 2.1e6, 0.075, 250, 4400, 1, Rettangolo30x60(), r);
    EXPECT_EQ(r.Esito, quarnet::EsitoSezioneEquilibrioNonTrovato);
    EXPECT_EQ(r.Campo, 0);
    double My0 = 0, My1 = 0;
    bool c0 = false, c1 = false;
    const double phi0 =
        CurvaturaSnervamentoPacchetto(PareteL(), 50000, -1.0, 0.002, 0.0035, 2.1e6, 0.075, 200, 3800, 1, My0, c0);
    const double phi1 =
        CurvaturaSnervamentoPacchetto(PareteL(), 50000, 1e6, 0.002, 0.0035, 2.1e6, 0.075, 200, 3800, 1, My1, c1);
    EXPECT_TRUE(c0 && c1);
    EXPECT_DOUBLE_EQ(phi0, phi1);
    EXPECT_DOUBLE_EQ(My0, My1);
}

} // namespace test_curvatura_snervamento
