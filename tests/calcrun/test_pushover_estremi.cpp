// Member ends of the fibre model: the bars of each end from the member's
// bar sections, and a cantilever column whose base is wrapped in FRP pushed
// to the moment capacity of the confined section, worked by hand by strain
// compatibility (parabola-rectangle concrete to CNR-DT 200 R1/2013 §4.5.3,
// elastic-plastic bars).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "MensolaPushover.h"
#include "calcrun/pushover/UPushover.h"
#include "calcrun/pushover/UPushoverConsolidamenti.h"
#include "calcrun/pushover/UPushoverFormule.h"
#include "calcrun/pushover/UPushoverSezioni.h"
#include "platform/corlin/TFeCalcolo_Nl_Dati.h"
#include "platform/nubrel/Inputmovra_deftipi.h"

using namespace calcrun;

namespace test_pushover_estremi {

constexpr double Pi = std::numbers::pi;
constexpr double Fcd = 0.85 * 250 / 1.5, Fyd = 4500 / 1.15, Es = 2.0e6;

TEST(PushoverEstremi, BarreDiOgniEstremoDalleSezioniDiArmatura)
{
    nubrel::TFerriAsta f;
    f.NumSezione = 3;
    auto barra = [&](int g, float x, float y, uint8_t d) {
        auto& gr = f.Gruppi[g];
        ++gr.NumBarre;
        gr.Barre[gr.NumBarre] = {x, y, d};
    };
    barra(1, 4, 4, 16);
    barra(1, 26, 26, 16);
    barra(2, 4, 4, 12);
    barra(3, 4, 4, 20);
    barra(3, 26, 4, 20);
    barra(3, 26, 26, 20);
    TSezioneCAPushover s;
    BarreEstremiDaFerri(f, 15, 15, s);
    // End I: the first section, end J: the last; the middle one is neither.
    ASSERT_EQ(s.Barre.size(), 2u);
    ASSERT_EQ(s.BarreJ.size(), 3u);
    EXPECT_DOUBLE_EQ(s.Barre[0].y, -11);
    EXPECT_DOUBLE_EQ(s.BarreJ[1].y, 11);
    EXPECT_DOUBLE_EQ(s.BarreJ[1].z, -11);
    EXPECT_NEAR(s.BarreJ[0].Area, Pi, 1e-6);
    const auto fi = PreparaFerriSezione(s, 7, true), fj = PreparaFerriSezione(s, 7, false);
    ASSERT_EQ(fi.size(), 2u);
    ASSERT_EQ(fj.size(), 3u);
    EXPECT_NEAR(fi[0].diam, 1.6, 1e-9);
    EXPECT_NEAR(fj[0].diam, 2.0, 1e-9);
    EXPECT_EQ(fj[2].Idmat, 7);
    // One bar section: the same bars at both ends.
    f.NumSezione = 1;
    BarreEstremiDaFerri(f, 15, 15, s);
    EXPECT_EQ(s.Barre.size(), 2u);
    EXPECT_TRUE(s.BarreJ.empty());
    EXPECT_EQ(PreparaFerriSezione(s, 7, false).size(), 2u);
    // A record that does not say its count: the last section holding bars.
    f.NumSezione = 0;
    BarreEstremiDaFerri(f, 15, 15, s);
    EXPECT_EQ(s.BarreJ.size(), 3u);
}

// Moment capacity of a b × h section (cm) with bars at the heights y (cm,
// area each) under the compression Nc (daN), when its extreme fibre reaches
// εcu: parabola-rectangle concrete of peak fc at ε0 (integrated in 2000
// strips), bars Es, fyd.
struct TBarraProva {
    double y, As;
};
double MomentoUltimoSezione(double fc, double eps0, double epsCu, double Nc, double b, double h,
                            const std::vector<TBarraProva>& barre)
{
    auto sigmaC = [&](double e) {
        if (e <= 0)
            return 0.0;
        if (e >= eps0)
            return fc;
        const double r = e / eps0;
        return fc * (2 * r - r * r);
    };
    auto forze = [&](double x, double& N, double& M) {
        N = M = 0;
        const int n = 2000;
        for (int k = 0; k < n; ++k) {
            const double y = -h / 2 + (k + 0.5) * h / n;
            const double e = epsCu * (y - (h / 2 - x)) / x;
            N += sigmaC(e) * b * h / n;
            M += sigmaC(e) * b * h / n * y;
        }
        for (const auto& br : barre) {
            const double e = epsCu * (br.y - (h / 2 - x)) / x;
            // Compression positive here; bars in the concrete take away its share.
            const double s = std::clamp(Es * e, -Fyd, Fyd) - sigmaC(e);
            N += s * br.As;
            M += s * br.As * br.y;
        }
    };
    double lo = 0.5, hi = h, N = 0, M = 0;
    for (int i = 0; i < 100; ++i) {
        const double x = (lo + hi) / 2;
        forze(x, N, M);
        (N > Nc ? hi : lo) = x;
    }
    forze((lo + hi) / 2, N, M);
    return M;
}
// The 30 × 30 column with 2φ20 on each face at 4 cm from it.
double MomentoUltimo(double fc, double eps0, double epsCu, double Nc = 0)
{
    return MomentoUltimoSezione(fc, eps0, epsCu, Nc, 30, 30, {{11, 2 * Pi}, {-11, 2 * Pi}});
}

TModelloPushover Mensola(const TAstaPushover& asta, double h, double carico = 10)
{
    return mensola::MensolaPushover(asta, h, carico, 67.5);
}

double PiccoTaglio(TModelloPushover& m, const TPreferenzePushover& pref) { return mensola::PiccoTaglioPushover(m, pref); }

TAstaPushover Colonna()
{
    TAstaPushover a;
    a.Materiale = 0;
    auto& s = a.Sezione;
    s.B = s.H = 30;
    s.Copriferro = 3;
    s.DiamStaffe = 8;
    s.PassoStaffeI = s.PassoStaffeJ = 10;
    for (double y : {-11.0, 11.0})
        for (double z : {-11.0, 11.0})
            s.Barre.push_back({y, z, Pi, 20});
    return a;
}

TPreferenzePushover Preferenze()
{
    TPreferenzePushover pref;
    pref.PassoSpostamento = 0.25f;
    pref.DimensioneFibra = 1;
    pref.ConfinamentoStaffeNL = false;
    return pref;
}

TEST(PushoverEstremi, MensolaConBarreDiverseAgliEstremi)
{
    // The base (end I) has 4φ20, the top 4φ12: the cantilever fails at its
    // base with the base's capacity, not with the bars of both ends.
    const double h = 300;
    auto a = Colonna();
    for (double y : {-11.0, 11.0})
        for (double z : {-11.0, 11.0})
            a.Sezione.BarreJ.push_back({y, z, Pi * 0.36, 12});
    auto m = Mensola(a, h);
    const double Mu = MomentoUltimo(Fcd, 0.002, 0.0035);
    EXPECT_NEAR(PiccoTaglio(m, Preferenze()), Mu / h, 0.03 * Mu / h);
}

TEST(PushoverEstremi, MensolaConFasciaturaFRPAllaBase)
{
    // Under 300 kN (ν ≈ 0.24), the base zone (20 % of the height) wrapped
    // in three layers of carbon sheet: core and cover reach the confined
    // strength and strain of CNR-DT 200 §4.5.3 (fl,eff = 1.74064 N/mm², as
    // worked in test_pushover_consolidamenti), the peak strain 2 ‰·fcc/fcd.
    const double h = 300;
    auto a = Colonna();
    auto& r = a.Sezione.Rinforzo;
    a.Sezione.Rinforzata = true;
    r.Tecnica = TTecnicaRinforzo::Frp;
    r.TipoElemento = 1;
    r.ZonaI = {true, 20, 1, 60, 3, 0.165};
    r.RaggioSpigolo = 3;
    r.Ef = 230000;
    r.EpsFk = 15;
    r.EtaA = 0.85;
    // fcd here is 141.67: fl,eff/fcd = 1.74064/14.1667, fcc = fcd(1 + 2.6·ratio^(2/3)).
    const double q = 1.74064 / (Fcd / 10);
    const double fcc = Fcd * (1 + 2.6 * std::pow(q, 2.0 / 3.0)), ecu = 0.0035 + 0.015 * std::sqrt(q);
    const double Nc = 30000;
    const double Mu = MomentoUltimo(fcc, 0.002 * fcc / Fcd, ecu, Nc);
    auto pref = Preferenze();
    auto m = Mensola(a, h, Nc);
    const double V = PiccoTaglio(m, pref);
    EXPECT_NEAR(V, Mu / h, 0.02 * Mu / h);
    // Without the strengthening (or with its preference off) the bare
    // section's capacity, which the wrap raises.
    pref.ApplicaRinforziNL = false;
    auto m0 = Mensola(a, h, Nc);
    const double V0 = PiccoTaglio(m0, pref);
    const double Mu0 = MomentoUltimo(Fcd, 0.002, 0.0035, Nc);
    EXPECT_NEAR(V0, Mu0 / h, 0.03 * Mu0 / h);
    EXPECT_GT(Mu, Mu0);
}

} // namespace test_pushover_estremi

namespace test_pushover_estremi {

TEST(PushoverEstremi, MensolaConCamiciaInCalcestruzzo)
{
    // The 30 × 30 column enlarged by 10 cm on every side (kind 15) with
    // 4φ20 of its own at 4 cm from the new faces, the same concrete: a
    // 50 × 50 section with two rows of bars on each face.
    const double h = 300;
    auto a = Colonna();
    auto& k = a.Sezione.Camicia;
    k.Tipo = 15;
    k.d = {10, 10, 0, 0};
    k.Calcestruzzo = 1;
    k.Acciaio = 1;
    k.DiamStaffe = 8;
    k.PassoStaffe = 10;
    for (double y : {-21.0, 21.0})
        for (double z : {-21.0, 21.0})
            k.Barre.push_back({y, z, Pi});
    auto m = Mensola(a, h, 30000);
    // A jacketed member keeps 0.9 of the monolithic one's moment: its laws
    // are the monolithic ones with strengths and the rising branches'
    // strains times 0.9 (the collapse strains kept), so that its section
    // under N answers nearly as 0.9 times the monolithic one under N/0.9.
    const double f = FattoreCamiciaCA;
    const double Mu = f * MomentoUltimoSezione(Fcd, 0.002, 0.0035, 30000 / f, 50, 50,
                                               {{21, 2 * Pi}, {11, 2 * Pi}, {-11, 2 * Pi}, {-21, 2 * Pi}});
    // Past 3.5 ‰ the concrete's plateau still lets the moment grow a little
    // as the inner row of bars yields: within 3 %.
    const double V = PiccoTaglio(m, Preferenze());
    EXPECT_NEAR(V, Mu / h, 0.03 * Mu / h);
    EXPECT_GE(V, Mu / h * 0.995);
}

TEST(PushoverEstremi, ContributoDelleCamicieAlTaglio)
{
    // Kind 15 on 30 × 30 (two legs of φ8 at 10 cm, fye 4500, cover 3, fc
    // 141.67), jacket 10 cm all round with φ8 at 10 cm, fcj 200, fys 4500:
    // B′ = H′ = 50; V = 2·A8·4500·27/10 + 2·2·A8·4500·47/10; d_eq =
    // √(2 V·10/(π·4500·47)); fcc = (141.67·900 + 200·1600)/2500.
    TCamiciaNL k;
    k.Tipo = 15;
    k.d = {10, 10, 0, 0};
    k.DiamStaffe = 8;
    k.PassoStaffe = 10;
    const double A8 = Pi * 64 / 4;
    auto r = CalcolaContributoConsolidamentoSezione(30, 30, 2, 8, 10, 4500, 3, Fcd, k, 200, 4500);
    ASSERT_TRUE(r.Valido);
    EXPECT_DOUBLE_EQ(r.B, 50);
    EXPECT_DOUBLE_EQ(r.H, 50);
    const double V = 2 * A8 * 4500 * 27 / 10 + 4 * A8 * 4500 * 47 / 10;
    EXPECT_NEAR(r.DiamStaffe, std::sqrt(2 * V * 10 / (Pi * 4500 * 47)), 1e-9);
    EXPECT_DOUBLE_EQ(r.PassoStaffe, 10);
    EXPECT_NEAR(r.fc, (Fcd * 900 + 200 * 1600) / 2500, 1e-9);
    // Kind 16 keeps the width and the existing stirrups; its sides enter
    // only the concrete's strength.
    k.Tipo = 16;
    k.d = {5, 5, 10, 20};
    r = CalcolaContributoConsolidamentoSezione(30, 50, 2, 8, 10, 4500, 3, Fcd, k, 200, 4500);
    EXPECT_DOUBLE_EQ(r.B, 30);
    EXPECT_DOUBLE_EQ(r.H, 60);
    EXPECT_DOUBLE_EQ(r.DiamStaffe, 8);
    const double Aa = (50 - 20) * 10 + 40 * 10;
    EXPECT_NEAR(r.fc, (Fcd * 1500 + 200 * Aa) / (1500 + Aa), 1e-9);
    // Kind 18 without a top increase and kind 19: the added part alone.
    k.Tipo = 18;
    k.d = {20, 0, 15, 0};
    r = CalcolaContributoConsolidamentoSezione(30, 50, 2, 8, 10, 4500, 3, Fcd, k, 200, 4500);
    EXPECT_DOUBLE_EQ(r.B, 20);
    EXPECT_DOUBLE_EQ(r.H, 15);
    k.Tipo = 19;
    k.d = {40, 12, 0, 0};
    r = CalcolaContributoConsolidamentoSezione(30, 25, 2, 8, 10, 4500, 3, Fcd, k, 200, 4500);
    EXPECT_TRUE(r.Valido);
    EXPECT_DOUBLE_EQ(r.B, 30);
    EXPECT_DOUBLE_EQ(r.H, 12);
    k.Tipo = 12;
    EXPECT_FALSE(CalcolaContributoConsolidamentoSezione(30, 25, 2, 8, 10, 4500, 3, Fcd, k, 200, 4500).Valido);
}

TEST(PushoverEstremi, TaglioDegliEstremiRinforzati)
{
    // FRP closed wraps of a column add to both directions; an end outside
    // the zone adds nothing.
    TRinforzoNL r;
    r.Tecnica = TTecnicaRinforzo::Frp;
    r.TipoElemento = 1;
    r.ZonaI = {true, 30, 1, 60, 1, 0.165};
    r.RaggioSpigolo = 2;
    r.Ef = 230000;
    r.EpsFk = 15;
    const auto dv = ContributoTaglioRinforzo(r, 0, 30, 40, 3, 300, 250, 1, 1);
    EXPECT_GT(dv[0], 0);
    EXPECT_GT(dv[1], dv[0]);
    const auto dj = ContributoTaglioRinforzo(r, 1, 30, 40, 3, 300, 250, 1, 1);
    EXPECT_EQ(dj[0], 0);
    EXPECT_EQ(dj[1], 0);
    // Straps: 6 straps 3 cm × 1 mm over 90 cm (15 cm apart), cot θ the
    // smaller of the two.
    r.Tecnica = TTecnicaRinforzo::Nastri;
    r.Discontinuo = true;
    r.ZonaI = {true, 30, 6, 3, 1, 1.0};
    r.FyAcciaio = 5000;
    const auto dn = ContributoTaglioRinforzo(r, 0, 30, 40, 3, 300, 250, 2, 1.5);
    EXPECT_NEAR(dn[1], 0.9 * 37 * (2 * 3 * 0.1) / 15 * 5000 * 1.5, 1e-9);
}

} // namespace test_pushover_estremi
