// Composite sections of six kinds: the filled CHS 219.1 x 8 by hand, the
// points A, E, C, D, B of every kind about both axes and their cracked
// service stresses against the fibre integration of
// tests/checks/riferimenti/composte_sezioni.py.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/composite/USezioneComposta.h"
#include "checkdata/sections/UTuboRiempito.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "platform/vantor/Errori.h"

using namespace checks;
using checkdata::CalcolaJtSezioneComposta;
using checkdata::CalcolaModuloEquivalenteTuboRiempito;
using checkdata::CalcolaPesoSezioneComposta;
using checkdata::CalcolaSpessoreCamiciaDefault;

namespace {

double EcmDi(double fck) { return 22000 * std::pow((fck + 8) / 10, 0.3); }

TSezCompDati Chs219()
{
    TSezCompDati d;
    d.Tipo = TTipoSezComp::TuboCircolare;
    d.D = 219.1, d.t = 8;
    d.fy = 355, d.fck = 30, d.Ecm = EcmDi(30);
    d.L0 = 3500;
    return d;
}

void Profilo(TSezCompDati& d, double h, double b, double tw, double tf) { d.h = h, d.b = b, d.tw = tw, d.tf = tf; }

// The kinds of the script, in its order: 3, 2, 4, 5, 6.
std::vector<TSezCompDati> Tipi()
{
    std::vector<TSezCompDati> v(5);
    auto& d3 = v[0];
    d3.Tipo = TTipoSezComp::ProfiloRivestito;
    Profilo(d3, 200, 200, 9, 15);
    d3.Bc = d3.Hc = 400;
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
            d3.Barre.push_back({sx * 160.0, sy * 160.0, 16});
    d3.fy = 275, d3.fck = 25;
    auto& d2 = v[1];
    d2.Tipo = TTipoSezComp::TuboRettangolare;
    d2.B = 250, d2.H = 150, d2.t = 8, d2.Ro = 20;
    d2.fy = 355, d2.fck = 30;
    auto& d4 = v[2];
    d4.Tipo = TTipoSezComp::ProfiloParzRivestito;
    Profilo(d4, 300, 300, 11, 19);
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
            d4.Barre.push_back({sx * 110.0, sy * 91.0, 20});
    d4.fy = 355, d4.fck = 25;
    auto& d5 = v[3];
    d5.Tipo = TTipoSezComp::ProfiloInCerchio;
    Profilo(d5, 200, 200, 9, 15);
    d5.Dc = 400;
    d5.Barre = BarreInCerchio(6, 160, 16);
    d5.fy = 275, d5.fck = 25;
    auto& d6 = v[4];
    d6.Tipo = TTipoSezComp::ProfiloInTubo;
    Profilo(d6, 200, 200, 9, 15);
    d6.D = 406.4, d6.t = 10;
    d6.fy = 355, d6.fck = 30;
    for (auto& d : v)
        d.fsk = 450, d.Ecm = EcmDi(d.fck), d.L0 = 3000;
    return v;
}

void Vicino(double v, double atteso, double rel, const char* cosa)
{
    EXPECT_NEAR(v, atteso, rel * std::fabs(atteso)) << cosa;
}

} // namespace

TEST(SezioniComposte, TuboRiempitoCircolareUltimo)
{
    const auto r = VerificaSezioneComposta(Chs219(), {{1000e3, 50e6, 0, 0, 0}});
    EXPECT_NEAR(r.Car.Aa, 5305.5, 0.1);
    EXPECT_NEAR(r.Car.Ac, 32397.4, 0.1);
    EXPECT_NEAR(r.NplRd, 2441.7e3, 100);
    EXPECT_NEAR(r.NplRk, 2855.4e3, 100);
    EXPECT_NEAR(r.EIx, 7.861e12, 1e9);
    EXPECT_NEAR(r.NcrX, 6333.3e3, 200);
    EXPECT_NEAR(r.Lambda, 0.6715, 1e-4);
    EXPECT_NEAR(r.Chi, 0.8607, 1e-4);
    EXPECT_NEAR(r.NbRd, 2101.7e3, 200);
    EXPECT_NEAR(r.Delta, 0.7346, 1e-4);
    // The polygon: B and C at Mpl, D at Npm/2, E beyond C.
    Vicino(r.PolX.E.N, 1336.98e3, 0.005, "NE");
    Vicino(r.PolX.E.M, 100.66e6, 0.005, "ME");
    Vicino(r.PolX.C.N, 647.9e3, 0.005, "NC");
    Vicino(r.PolX.C.M, 131.03e6, 0.005, "MC");
    Vicino(r.PolX.D.N, 324.0e3, 0.005, "ND");
    Vicino(r.PolX.D.M, 134.55e6, 0.005, "MD");
    Vicino(r.PolX.B.M, 131.03e6, 0.005, "MB");
    // One action: the moment amplified for second order, MRd = 0.9 μ Mpl.
    ASSERT_EQ(r.Azioni.size(), 1u);
    EXPECT_NEAR(r.Azioni[0].MEdX / 50e6, 1.3444, 1e-4);
    EXPECT_NEAR(r.Azioni[0].MEdX, 67.22e6, 0.01e6);
    EXPECT_NEAR(r.Azioni[0].MRdX, 90.69e6, 0.45e6);
    EXPECT_EQ(r.Azioni[0].Codice, SC_Verificata);
    EXPECT_EQ(r.Codice, SC_Verificata);
}

// Long-term effects on the stiffness (6.41): φt 2, half of the 1000 kN
// permanent, Ec,eff = Ecm/2; the slenderness, the buckling and the
// second-order factor of that action follow (riferimenti/composte_sezioni.py);
// the end-moment ratio r lowers β (0.66 at r = 0, 0.44 at most below); an
// action with no permanent share, or no φt, keeps the short-term stiffness.
TEST(SezioniComposte, EffettiALungoTermineERapportoDeiMomenti)
{
    auto d = Chs219();
    d.FiT = 2;
    TAzioneSezComp a{1000e3, 50e6, 0, 0, 0};
    a.NG = 500e3;
    auto b = a;
    b.RappMomenti = 0;
    auto c = a;
    c.RappMomenti = -1;
    auto s = a;
    s.NG = 0;
    const auto r = VerificaSezioneComposta(d, {a, b, c, s});
    ASSERT_EQ(r.Azioni.size(), 4u);
    const auto& e = r.Azioni[0];
    EXPECT_NEAR(e.Eceff, 16418.28, 0.01);
    EXPECT_NEAR(ModuloEfficaceCls(d, 1000e3, 500e3), 16418.28, 0.01);
    auto dl = d;
    dl.Ecm = e.Eceff;
    double EIl = 0, EIly = 0;
    CalcolaRigidezzaEfficace(dl, r.Car, EIl, EIly);
    EXPECT_NEAR(EIl, 7.038e12, 1e9);
    EXPECT_NEAR(e.Lambda, 0.7096, 1e-4);
    EXPECT_NEAR(e.Chi, 0.8432, 1e-4);
    EXPECT_NEAR(e.NbRd, 2058.8e3, 200);
    EXPECT_NEAR(e.FsN, 2058.8 / 1000, 2e-4);
    EXPECT_NEAR(e.MEdX / 50e6, 1.3747, 1e-4);
    EXPECT_NEAR(r.Azioni[1].MEdX / 50e6, 1.0, 1e-9);
    EXPECT_NEAR(r.Azioni[2].MEdX, 50e6, 1);
    // No permanent share: the short-term figures of TuboRiempitoCircolareUltimo.
    EXPECT_NEAR(r.Azioni[3].Eceff, d.Ecm, 1e-9);
    EXPECT_NEAR(r.Azioni[3].Chi, 0.8607, 1e-4);
    EXPECT_NEAR(r.Azioni[3].MEdX / 50e6, 1.3444, 1e-4);
    // The section's own figures stay the short-term ones.
    EXPECT_NEAR(r.EIx, 7.861e12, 1e9);
    EXPECT_NEAR(r.Chi, 0.8607, 1e-4);
    // Without φt the permanent share changes nothing.
    d.FiT = 0;
    const auto z = VerificaSezioneComposta(d, {a});
    EXPECT_NEAR(z.Azioni[0].Chi, 0.8607, 1e-4);
    EXPECT_NEAR(z.Azioni[0].MEdX / 50e6, 1.3444, 1e-4);
}

TEST(SezioniComposte, ConfinamentoTuboCorto)
{
    auto d = Chs219();
    d.L0 = 1000;
    const auto r = VerificaSezioneComposta(d, {});
    EXPECT_NEAR(r.Lambda, 0.1918, 1e-4);
    EXPECT_NEAR(NplRdConfinato(d, r.Car, r.Lambda, 0), 2718.7e3, 200);
    EXPECT_NEAR(NplRdConfinato(d, r.Car, r.Lambda, 10), 2592.3e3, 200);
    // A slender column or a large eccentricity: no confinement.
    EXPECT_DOUBLE_EQ(NplRdConfinato(d, r.Car, 0.6, 0), r.NplRd);
    EXPECT_DOUBLE_EQ(NplRdConfinato(d, r.Car, r.Lambda, 30), r.NplRd);
}

TEST(SezioniComposte, TuboRiempitoCircolareEsercizio)
{
    const auto d = Chs219();
    const double n = 210000 / d.Ecm;
    EXPECT_NEAR(n, 6.3953, 1e-4);
    const auto a = CalcolaTensioniSezComp(d, true, 1000e3, 20e6, n);
    EXPECT_FALSE(a.Parzializzata);
    EXPECT_NEAR(a.SigmaClsSup, -22.52, 0.05);
    EXPECT_NEAR(a.SigmaClsInf, -7.63, 0.02);
    EXPECT_NEAR(a.SigmaAccSup, -147.78, 0.2);
    EXPECT_NEAR(a.SigmaAccInf, -45.06, 0.2);
    // At 50 kN m the whole section would leave the inner face at +3.54:
    // the cracked section carries the actions, no concrete in tension.
    const auto car = CalcolaCaratteristicheSezComp(d);
    const double Ah = car.Aa + car.Ac / n, Ih = car.JaX + car.JcX / n, Ri = d.D / 2 - d.t;
    EXPECT_NEAR((-1000e3 / Ah + 50e6 * Ri / Ih) / n, 3.54, 0.01);
    const auto b = CalcolaTensioniSezComp(d, true, 1000e3, 50e6, n);
    EXPECT_TRUE(b.Parzializzata);
    EXPECT_NEAR(b.SigmaClsSup, -33.74, 0.05);
    EXPECT_NEAR(b.SigmaClsInf, 0.0, 0.02);
    EXPECT_NEAR(b.SigmaAccSup, -225.17, 0.2);
    EXPECT_NEAR(b.SigmaAccInf, 32.80, 0.2);
    EXPECT_NEAR(b.AsseNeutro, -81.70, 0.1);
    // The other sign of the moment swaps the faces.
    const auto c = CalcolaTensioniSezComp(d, true, 1000e3, -50e6, n);
    EXPECT_NEAR(c.SigmaAccInf, b.SigmaAccSup, 1e-9);
    EXPECT_NEAR(c.SigmaClsInf, b.SigmaClsSup, 1e-9);
    EXPECT_NEAR(c.AsseNeutro, -b.AsseNeutro, 1e-9);
}

TEST(SezioniComposte, PoligoniDeiSeiTipiControFibre)
{
    // Per kind and axis (x then y): NA, NE, NC, ND, ME, MB, MD.
    const double att[10][7] = {
        {4.4354e6, 3.8059e6, 2.1486e6, 1.0743e6, 1.0448e8, 2.6630e8, 3.2077e8},
        {4.4354e6, 3.6523e6, 2.1486e6, 1.0743e6, 1.2443e8, 2.2804e8, 2.4010e8},
        {2.6275e6, 1.0497e6, 6.2464e5, 3.1232e5, 1.0768e8, 1.2207e8, 1.2522e8},
        {2.6275e6, 1.3122e6, 6.2464e5, 3.1232e5, 1.4418e8, 1.7759e8, 1.8121e8},
        {6.3753e6, 2.0906e6, 1.0549e6, 5.2743e5, 5.9004e8, 6.7236e8, 6.8442e8},
        {6.3753e6, 3.7252e6, 1.0549e6, 5.2743e5, 2.9834e8, 3.8588e8, 3.8656e8},
        {4.1007e6, 3.7705e6, 1.6565e6, 8.2824e5, 5.3379e7, 2.4956e8, 2.8299e8},
        {4.1007e6, 3.4765e6, 1.6565e6, 8.2824e5, 8.8496e7, 1.9290e8, 1.9622e8},
        {8.9509e6, 6.2159e6, 2.1947e6, 1.0973e6, 4.6425e8, 8.0880e8, 8.3095e8},
        {8.9509e6, 5.9211e6, 2.1947e6, 1.0973e6, 4.9825e8, 7.2162e8, 7.2708e8}};
    const auto tipi = Tipi();
    for (std::size_t i = 0; i < tipi.size(); ++i)
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(testing::Message() << "tipo " << int(tipi[i].Tipo) << (k == 0 ? " x" : " y"));
            const auto p = CalcolaMomentiResistenti(tipi[i], k == 0);
            const double* a = att[2 * i + k];
            const double v[7] = {p.A.N, p.E.N, p.C.N, p.D.N, p.E.M, p.B.M, p.D.M};
            for (int j = 0; j < 7; ++j)
                Vicino(v[j], a[j], 0.005, "punto");
            // E lies between A and C.
            EXPECT_GT(p.E.N, p.C.N);
            EXPECT_LT(p.E.N, p.A.N);
        }
}

TEST(SezioniComposte, EsercizioFessuratoDeiTipi)
{
    // N = 800 kN and a moment about x that cracks each section.
    const double M[5] = {250e6, 90e6, 400e6, 150e6, 450e6};
    const double att[5][3] = {{-32.53, -91.85, 158.6}, {-44.09, -308.4, 186.3}, {-29.38, -222.5, 194.8},
                              {-28.27, -97.83, 83.69}, {-35.56, -239.2, 241.4}};
    const auto tipi = Tipi();
    for (std::size_t i = 0; i < tipi.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "tipo " << int(tipi[i].Tipo));
        const auto t = CalcolaTensioniSezComp(tipi[i], true, 800e3, M[i], 210000 / tipi[i].Ecm);
        EXPECT_EQ(t.Codice, SC_Verificata);
        EXPECT_TRUE(t.Parzializzata);
        Vicino(t.SigmaClsSup, att[i][0], 0.003, "calcestruzzo");
        Vicino(t.SigmaAccSup, att[i][1], 0.003, "acciaio compresso");
        Vicino(t.SigmaAccInf, att[i][2], 0.003, "acciaio teso");
        EXPECT_EQ(t.SigmaClsInf, 0.0);
    }
}

// About y the depth is x: kinds 3, 2, 4 cracked by My with N = 800 kN
// (the round kind 5 is the same about both axes, kind 6 below).
TEST(SezioniComposte, EsercizioFessuratoAsseYDeiTipi)
{
    const double M[3] = {200e6, 120e6, 250e6};
    const double att[3][3] = {{-31.19, -88.42, 150.9}, {-43.65, -294.0, 171.1}, {-39.30, -262.2, 257.1}};
    const auto tipi = Tipi();
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "tipo " << int(tipi[i].Tipo));
        const auto t = CalcolaTensioniSezComp(tipi[i], false, 800e3, M[i], 210000 / tipi[i].Ecm);
        EXPECT_EQ(t.Codice, SC_Verificata);
        EXPECT_TRUE(t.Parzializzata);
        Vicino(t.SigmaClsSup, att[i][0], 0.003, "calcestruzzo");
        Vicino(t.SigmaAccSup, att[i][1], 0.003, "acciaio compresso");
        Vicino(t.SigmaAccInf, att[i][2], 0.003, "acciaio teso");
        EXPECT_EQ(t.SigmaClsInf, 0.0);
    }
}

// The whole section at work: N = 2000 kN with a small moment about x, both
// concrete fibres compressed, in every kind but the filled circular tube
// (its own case above).
TEST(SezioniComposte, EsercizioSezioneInteraDeiTipi)
{
    const double M[5] = {20e6, 5e6, 20e6, 10e6, 20e6};
    const double att[5][4] = {{-11.21, -8.089, -69.58, -59.17},
                              {-30.71, -27.16, -197.8, -172.3},
                              {-12.47, -9.984, -84.41, -65.40},
                              {-12.62, -10.21, -80.18, -72.13},
                              {-9.727, -7.113, -62.64, -45.06}};
    const auto tipi = Tipi();
    for (std::size_t i = 0; i < tipi.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "tipo " << int(tipi[i].Tipo));
        const auto t = CalcolaTensioniSezComp(tipi[i], true, 2000e3, M[i], 210000 / tipi[i].Ecm);
        EXPECT_EQ(t.Codice, SC_Verificata);
        EXPECT_FALSE(t.Parzializzata);
        Vicino(t.SigmaClsSup, att[i][0], 0.003, "calcestruzzo sup");
        Vicino(t.SigmaClsInf, att[i][1], 0.003, "calcestruzzo inf");
        Vicino(t.SigmaAccSup, att[i][2], 0.003, "acciaio sup");
        Vicino(t.SigmaAccInf, att[i][3], 0.003, "acciaio inf");
    }
}

TEST(SezioniComposte, AsseFuoriDalCerchioEDatiErrati)
{
    // A line beyond the circle on either side: the plain resistances, no
    // floating-point trap of the circle's segment.
    const auto d = Chs219();
    const auto c = CalcolaCaratteristicheSezComp(d);
    const auto tutta = PuntoPlasticoSezComp(d, true, -1e6), nulla = PuntoPlasticoSezComp(d, true, 1e6);
    EXPECT_NEAR(tutta.N, CalcolaNplRd(d, c, 1.05, 1.5, 1.15), 1e-6);
    EXPECT_NEAR(nulla.N, -c.Aa * 355 / 1.05, 1e-6);
    EXPECT_TRUE(std::isfinite(PuntoPlasticoSezComp(d, true, d.D / 2 - d.t).M));
    // A profile that leaves the tube, a tube wall over its radius.
    auto e = Tipi()[4];
    e.D = 250;
    EXPECT_THROW(VerificaSezioneComposta(e, {}), vantor::EMovra);
    auto f = Chs219();
    f.t = 120;
    EXPECT_THROW(CalcolaCaratteristicheSezComp(f), vantor::EMovra);
}

TEST(SezioniComposte, EsercizioDueAssiProfiloNelTubo)
{
    auto d = Tipi()[4];
    const auto e = CalcolaTensioniSezComp(d, 800e3, 450e6, 200e6, 210000 / d.Ecm);
    EXPECT_EQ(e.StatoSez_x, 2);
    EXPECT_EQ(e.StatoSez_y, 2);
    Vicino(e.SigmaProfSup_x, -117.2, 0.003, "ala compressa x");
    Vicino(e.SigmaProfInf_x, 119.4, 0.003, "ala tesa x");
    Vicino(e.SigmaCls_y, -18.62, 0.003, "calcestruzzo y");
    Vicino(e.SigmaAccSup_y, -124.5, 0.003, "tubo compresso y");
    Vicino(e.SigmaAccInf_y, 96.87, 0.003, "tubo teso y");
    Vicino(e.SigmaProfSup_y, -68.31, 0.003, "ala y");
    EXPECT_NEAR(e.Xn_y, 228.6, 0.5);
    EXPECT_GT(e.EIx, e.EIy);
}

TEST(SezioniComposte, ColonneInTuboRiempito)
{
    // Default wall against the wall slenderness of EN 1998-1 table 7.3.
    uint8_t s = 0;
    CalcolaSpessoreCamiciaDefault(2, 1, 3, 0, 0, 219.1f, 355, 'C', 0, 0, s);
    EXPECT_EQ(s, 4);
    CalcolaSpessoreCamiciaDefault(4, 2, 4, 300, 200, 0, 355, 'R', 2, 0, s);
    EXPECT_EQ(s, 16);
    CalcolaSpessoreCamiciaDefault(2, 1, 3, 300, 200, 0, 355, 'R', 1, 0, s);
    EXPECT_EQ(s, 8);
    // Kind 1 keeping the minimum, or the caller's wall.
    CalcolaSpessoreCamiciaDefault(3, 1, 3, 300, 200, 0, 355, 'R', 1, 1, s);
    EXPECT_EQ(s, 3);
    CalcolaSpessoreCamiciaDefault(2, 1, 3, 300, 200, 0, 355, 'R', 1, 2, s);
    EXPECT_EQ(s, 3);
    EXPECT_THROW(CalcolaSpessoreCamiciaDefault(2, 0, 3, 300, 200, 0, 355, 'R', 1, 0, s), vantor::EMovra);
    float jt = 0, peso = 0;
    CalcolaJtSezioneComposta('C', jt, 0, 0, 219.1f, 8);
    EXPECT_NEAR(jt, 2.26155e8, 5e3);
    CalcolaJtSezioneComposta('R', jt, 300, 200, 0, 10);
    EXPECT_NEAR(jt, 9.42980e8, 2e4);
    CalcolaPesoSezioneComposta('C', peso, 0, 0, 21.91f, 0.8f, 7850e-6f, 2500e-6f);
    EXPECT_NEAR(peso, 1.22642, 1e-5);
    EXPECT_NEAR(CalcolaModuloEquivalenteTuboRiempito(1, 10.955f, 0, 0.8f, 330000), 744364.8, 1.0);
    EXPECT_EQ(CalcolaModuloEquivalenteTuboRiempito(3, 10, 10, 1, 330000), 0.0f);
}

TEST(SezioniComposte, ColonnaInTuboNellaVerificaDelPilastro)
{
    // The column check of a filled tube goes through the section engine.
    TSezioneComposta s;
    s.Tipo = TTipoSezComp::TuboCircolare;
    s.Altra.D = 219.1, s.Altra.t = 8;
    s.fy = 355, s.fck = 30, s.GammaC = 1.5, s.Ecm = EcmDi(30), s.L0 = 3500;
    const auto r = VerificaColonnaComposta(s, {{1000e3, 50e6, 0, 0, 0}});
    EXPECT_NEAR(r.NplRd, 2441.7e3, 100);
    EXPECT_NEAR(r.Chi, 0.8607, 1e-4);
    Vicino(r.PolX.Mpl, 131.03e6, 0.005, "Mpl");
    ASSERT_EQ(r.Azioni.size(), 1u);
    EXPECT_NEAR(r.Azioni[0].MRdX, 90.69e6, 0.45e6);
    EXPECT_EQ(r.Codice, CC_Verificata);
    EXPECT_EQ(r.Governante, 0);
}

// The older codes' long-term rule (tests/checks/riferimenti/
// composte_lungo_termine.py): (1 − 0.5·NG/N)·Ec where the column is slender
// or little eccentric, the modulus unchanged at e/b = 2 with λ' under the
// limit, halved at NG = N, whole without a permanent share.
TEST(SezioniComposte, RegolaALungoTermineDelleNormeAnteriori)
{
    auto d = Chs219();
    d.FlagViscosita = true;
    d.FiT = 2;   // not used by this rule
    const auto c = CalcolaCaratteristicheSezComp(d);
    struct Caso {
        double N, NG, M, Ec;
    };
    const double Ecm = d.Ecm;
    const Caso casi[] = {
        {1000e3, 500e3, 0, 24627.42},            // e = 0: applies
        {1000e3, 1000e3, 0, 16418.28},           // NG = N: half
        {1000e3, 0, 0, Ecm},                     // no permanent share
        // e/b = 2 exactly (N a power of two), λ' 0.6209 ≤ 3.0147: not reduced.
        {1048576, 524288, 2 * 219.1 * 1048576, Ecm},
        {1000e3, 500e3, 1.9 * 219.1 * 1000e3, 24627.42},
        {-500e3, 200e3, 0, Ecm},                 // tension
    };
    for (const auto& k : casi)
        EXPECT_NEAR(ModuloLungoTermineNormeAnteriori(d, c, k.N, k.NG, k.M, 0), k.Ec, 0.01) << k.N << " " << k.M;
    // The round tube bends about the resultant of its two moments.
    // 1.5·b each way, 2.12·b together: not reduced.
    EXPECT_NEAR(ModuloLungoTermineNormeAnteriori(d, c, 1000e3, 500e3, 1.5 * 219.1 * 1000e3, 1.5 * 219.1 * 1000e3),
                Ecm, 1e-9);
    // Through the check: the action's slenderness and reduction factor.
    TAzioneSezComp a{1000e3, 0, 0, 0, 0};
    a.NG = 500e3;
    const auto r = VerificaSezioneComposta(d, {a});
    ASSERT_EQ(r.Azioni.size(), 1u);
    EXPECT_NEAR(r.Azioni[0].Eceff, 24627.42, 0.01);
    EXPECT_NEAR(r.Azioni[0].Lambda, 0.6897, 1e-4);
    EXPECT_NEAR(r.Azioni[0].Chi, 0.8525, 1e-4);
    // The same data without the rule take φt (6.41).
    d.FlagViscosita = false;
    EXPECT_NEAR(ModuloClsAzione(d, c, 1000e3, 500e3, 0, 0), 16418.28, 0.01);
}

// The section picture of each kind: the steel and concrete parts largest
// first (so a tube's core lies over its wall, a profile over its concrete),
// their extents in cm, and the bars.
TEST(SezioniComposte, DisegnoDellaSezioneDiOgniTipo)
{
    struct Atteso {
        TTipoSezComp tipo;
        std::vector<bool> acciaio;   // the parts in drawing order
        double larghezza, altezza;   // of the first part, cm
        std::size_t barre;
    };
    const Atteso attesi[] = {
        {TTipoSezComp::ProfiloRivestito, {false, true, true, true}, 40, 40, 4},
        {TTipoSezComp::TuboRettangolare, {true, false}, 25, 15, 0},
        {TTipoSezComp::ProfiloParzRivestito, {false, true, true, true}, 30, 30, 4},
        {TTipoSezComp::ProfiloInCerchio, {false, true, true, true}, 40, 40, 6},
        {TTipoSezComp::ProfiloInTubo, {true, false, true, true, true}, 40.64, 40.64, 0},
    };
    auto tipi = Tipi();
    tipi.push_back(Chs219());
    std::size_t k = 0;
    for (const auto& d : tipi) {
        TSezioneComposta s;
        s.Tipo = d.Tipo;
        s.Altra = d;
        if (d.Tipo == TTipoSezComp::ProfiloRivestito)
            s.h = d.h, s.b = d.b, s.tw = d.tw, s.tf = d.tf, s.bc = d.Bc, s.hc = d.Hc;
        for (const auto& b : d.Barre)
            s.Barre.push_back({b.x, b.y, b.d});
        const auto g = DisegnoSezioneComposta(s);
        const Atteso a = k < 5 ? attesi[k] : Atteso{TTipoSezComp::TuboCircolare, {true, false}, 21.91, 21.91, 0};
        ++k;
        SCOPED_TRACE(static_cast<int>(a.tipo));
        ASSERT_EQ(g.Parti.size(), a.acciaio.size());
        for (std::size_t i = 0; i < a.acciaio.size(); ++i)
            EXPECT_EQ(g.Parti[i].Acciaio, a.acciaio[i]) << i;
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (const auto& [x, y] : g.Parti.front().Vertici)
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        EXPECT_NEAR(x1 - x0, a.larghezza, 0.01);
        EXPECT_NEAR(y1 - y0, a.altezza, 0.01);
        ASSERT_EQ(g.Barre.size(), a.barre);
        for (const auto& b : g.Barre)
            EXPECT_NEAR(b.d, d.Barre.front().d, 1e-9);
        if (d.Tipo == TTipoSezComp::ProfiloRivestito) {
            EXPECT_NEAR(g.Barre.front().x, -16.0, 1e-9);
            EXPECT_NEAR(std::fabs(g.Barre.front().y), 16.0, 1e-9);
        }
    }
}
