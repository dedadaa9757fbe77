// Chord rotation at yield and at collapse of existing members: a beam, a
// column, a jacketed column, and the empirical formula the pushover shares.
// Reference values: riferimenti/rotazioni_corda.py.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>

#include "calcrun/pushover/UPushoverConsolidamenti.h"
#include "calcrun/pushover/UPushoverFormule.h"
#include "checks/existing/URotazioniCorda.h"
#include "checks/existing/URotazioniCordaRinforzate.h"

namespace test_rotazioni_corda {

using namespace checks;

// riferimenti/rotazioni_corda_rinforzate.py: θy and θu of the FRP-strengthened
// end of a 40 x 40 column.
constexpr double RifThetaYRinforzato = 1.013834328e-02, RifThetaURinforzato = 9.367932752e-03;

// Bars as (y, diameter mm) pairs, x = 0: only y matters to a straight bend.
quarnet::TSezioneNew SezioneCorda(std::initializer_list<std::pair<double, int>> barre)
{
    quarnet::TSezioneNew s;
    for (const auto& [y, d] : barre) {
        quarnet::TFerroSezione f;
        f.Y = float(y);
        f.DiamNom = uint8_t(d);
        f.Diam = float(d);
        s.Ferri.push_back(f);
    }
    return s;
}

struct CasoCorda {
    const char* Nome;
    quarnet::TSezioneNew Sez;
    double b, h;
    bool Elastico;    // the yield check with linear concrete (beams)
    double N, Lv, Delta;
    bool Dettagli;    // seismic detailing (R2)
    double Fattore;   // 0.9 for a jacketed member
    double PhiY, ThetaY, RappY;
    double PhiYU, PhiU, Lpl, ThetaU, RappU;
    bool Empirica;
    bool ConvY = true;
    double Passo = 20; // stirrups φ8
};

TEST(RotazioniCorda, SnervamentoECollassoDiTraviEPilastri)
{
    TMaterialiCorda m;
    m.fc = 200;
    m.Ec = 3.0e5;
    m.fy = 4400;
    m.Es = 2.1e6;
    const CasoCorda casi[] = {
        // 30 x 50 beam, 2φ14 below and 2φ12 above, N = 0: the steel at 4 %
        // bounds its collapse.
        {"trave", SezioneCorda({{-21, 14}, {-21, 14}, {21, 12}, {21, 12}}), 30, 50, true, 0, 300, 1.5, true, 1.0,
         5.40444601e-05, 7.92806494e-03, 1.585613, 5.64453657e-05, 9.39140704e-04, 69.196741, 4.14956869e-02, 8.299137,
         false},
        // 30 x 30 column nearly crushed, N = 160000 daN: no yield plane
        // within the concrete's 3.5 ‰ carries N (the bound's curvature is
        // kept and flagged), no collapse plane either: the empirical
        // formula with φ8/15 stirrups.
        {"pilastro compresso", SezioneCorda({{-11, 16}, {-11, 16}, {11, 16}, {11, 16}}), 30, 30, false, 160000, 150,
         0.6, true, 1.0, 2.15201465e-04, 1.68540624e-02, 4.213516, 2.15201465e-04, 0, 57.880605, 1.27955840e-02,
         3.198896, true, false, 15},
        // 40 x 40 column, 8φ20, N = 60000 daN, no seismic detailing: the
        // concrete at 3.5 ‰ bounds its collapse.
        {"pilastro",
         SezioneCorda({{-16, 20}, {-16, 20}, {-16, 20}, {0, 20}, {0, 20}, {16, 20}, {16, 20}, {16, 20}}), 40, 40,
         false, 60000, 150, 0.6, false, 1.0, 1.06501633e-04, 9.86945921e-03, 2.467365, 1.06501633e-04,
         2.68060394e-04, 69.025756, 1.04580162e-02, 2.614504, false},
        // 30 x 30 column jacketed to 45 x 45: the old 4φ16 and the jacket's
        // 8φ20 as one section, θ cut to 0.9.
        {"camicia",
         SezioneCorda({{-11, 16}, {-11, 16}, {11, 16}, {11, 16}, {-18.5, 20}, {-18.5, 20}, {-18.5, 20}, {0, 20},
                       {0, 20}, {18.5, 20}, {18.5, 20}, {18.5, 20}}),
         45, 45, false, 40000, 150, 0.6, false, FattoreCamiciaCA, 8.45006344e-05, 7.31475442e-03, 1.828689,
         8.45006344e-05, 3.00217664e-04, 66.727372, 9.85325347e-03, 2.463313, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        TDomandaCorda dom;
        dom.N = c.N;
        dom.M = -1.0e6; // compressed edge on top: the bars as given
        dom.Lv = c.Lv;
        dom.Delta = c.Delta;
        const TEsitoRotazioneCorda y =
            VerificaRotazioneSnervamentoSezione(c.Sez, true, c.Elastico, false, m, c.b, c.h, 0, dom);
        EXPECT_EQ(y.Convergenza, c.ConvY);
        EXPECT_NEAR(y.PhiY, c.PhiY, 2e-4 * c.PhiY);
        EXPECT_NEAR(y.ThetaY * c.Fattore, c.ThetaY, 2e-4 * c.ThetaY);
        EXPECT_NEAR(y.ThetaY * c.Fattore / y.Domanda, c.RappY, 2e-4 * c.RappY);
        EXPECT_TRUE(y.Verificata);

        TOpzioniRotazioneUltima o;
        o.R2 = c.Dettagli;
        o.GammaEl = true;
        o.DiamStaffa = 8;
        o.Passo = c.Passo;
        const TEsitoRotazioneCorda u = VerificaRotazioneUltimaSezione(c.Sez, false, m, c.b, c.h, o, dom);
        EXPECT_EQ(u.Empirica, c.Empirica);
        EXPECT_NEAR(u.PhiY, c.PhiYU, 2e-4 * c.PhiYU);
        if (!c.Empirica) {
            EXPECT_NEAR(u.PhiU, c.PhiU, 2e-4 * c.PhiU);
        }
        EXPECT_NEAR(u.Lpl, c.Lpl, 1e-6 * c.Lpl);
        EXPECT_NEAR(u.ThetaU * c.Fattore, c.ThetaU, 2e-4 * c.ThetaU);
        EXPECT_NEAR(u.ThetaU * c.Fattore / u.Domanda, c.RappU, 2e-4 * c.RappU);
    }
}

TEST(RotazioniCorda, CasiLimiteDelleVerifiche)
{
    TMaterialiCorda m;
    m.fc = 200;
    m.Ec = 3.0e5;
    m.fy = 4400;
    const auto sez = SezioneCorda({{-21, 14}, {-21, 14}, {21, 12}, {21, 12}});
    TDomandaCorda dom;
    dom.M = -1.0e6;
    // No shear span: nothing is checked, the ratio stays at its sentinel.
    dom.Lv = 1;
    dom.Delta = 1;
    auto y = VerificaRotazioneSnervamentoSezione(sez, true, true, false, m, 30, 50, 0, dom);
    EXPECT_DOUBLE_EQ(y.ThetaY, 1e-5);
    EXPECT_EQ(y.Rapporto, RapportoRotazioneNonCalcolato);
    EXPECT_TRUE(y.Verificata);
    TOpzioniRotazioneUltima o;
    auto u = VerificaRotazioneUltimaSezione(sez, false, m, 30, 50, o, dom);
    EXPECT_DOUBLE_EQ(u.ThetaU, 1e-6);
    EXPECT_GT(u.Lpl, 0.0);
    // A deflection against the bending is a demand all the same (its
    // magnitude): the beam of the first case, θy/demand = 1.585613.
    dom.Lv = 300;
    dom.Delta = -1.5;
    y = VerificaRotazioneSnervamentoSezione(sez, true, true, false, m, 30, 50, 0, dom);
    EXPECT_NEAR(y.Domanda, 0.005, 1e-15);
    EXPECT_NEAR(y.Rapporto, 1.585613, 2e-4);
    EXPECT_TRUE(y.Verificata);
    // No deflection: no demand, the ratio reads 10000.
    dom.Delta = 0;
    y = VerificaRotazioneSnervamentoSezione(sez, true, true, false, m, 30, 50, 0, dom);
    EXPECT_DOUBLE_EQ(y.Rapporto, 10000.0);
    EXPECT_TRUE(y.Verificata);
    // A positive moment turns the section: the same beam upside down gives
    // the yield curvature of the beam with its bars exchanged.
    const auto capovolta = SezioneCorda({{21, 14}, {21, 14}, {-21, 12}, {-21, 12}});
    dom.Delta = 1.5;
    dom.M = 1.0e6;
    y = VerificaRotazioneSnervamentoSezione(capovolta, true, true, false, m, 30, 50, 0, dom);
    EXPECT_NEAR(y.PhiY, 5.40444601e-05, 2e-4 * 5.404e-05);
    // The alternative yield formula changes the rotation, not the section:
    // the curvature stays that of the section's own depth (D = 2b = 60 cm
    // is a formula value, not a depth), and θy follows
    // φy Lv/3 + 0.0022 max(0, 1 − Lv/(600 D)) + φy db fy/(8 √fc) (m, MPa).
    dom.M = -1.0e6;
    const auto alt = VerificaRotazioneSnervamentoSezione(sez, true, true, true, m, 30, 50, 60, dom);
    EXPECT_NEAR(alt.PhiY, 5.40444601e-05, 2e-4 * 5.404e-05);
    const double phi = 100 * alt.PhiY;
    EXPECT_NEAR(alt.ThetaY, phi * 3 / 3 + 0.0022 * (1 - 3.0 / (600 * 60)) + phi * 0.013 * 440 / (8 * std::sqrt(20.0)),
                1e-12);
    // The code factors of the collapse rotation.
    dom.M = -1.0e6;
    const double base = VerificaRotazioneUltimaSezione(sez, false, m, 30, 50, o, dom).ThetaU;
    o.R1 = true;
    EXPECT_NEAR(VerificaRotazioneUltimaSezione(sez, false, m, 30, 50, o, dom).ThetaU, 0.75 * base, 1e-12);
    o.R1 = false;
    o.R2 = false;
    EXPECT_NEAR(VerificaRotazioneUltimaSezione(sez, false, m, 30, 50, o, dom).ThetaU, 0.85 * base, 1e-12);
}

TEST(RotazioniCorda, FormulaEmpiricaCondivisaConIlPushover)
{
    // The pushover's 30 × 30 column: both roads give one value; the
    // pushover bounds Lv/h to 9, the checks take the code formula as is.
    const double Asx = 2 * M_PI * 0.4 * 0.4; // two legs φ8
    auto verifica = [&](double Lv) {
        return RotazioneUltimaEmpirica(true, false, false, false, false, false, 30000, 200, 4000, 4000, 900, 6.032,
                                       6.032, 4 * 576, Lv, 30, 30, 24, 24, Asx, 15, 30, 0);
    };
    calcrun::TPilastroRotazione p;
    p.b = p.h = 30;
    p.As = p.AsP = 6.032;
    p.fy = p.fyw = 400;
    p.fc = 20;
    p.ds = 8;
    p.s = 15;
    p.b0 = p.h0 = 24;
    p.SommaBi2 = 4 * 24 * 24;
    p.N = -30000;
    p.Lv = 150;
    p.DettagliSismici = false;
    EXPECT_NEAR(verifica(150), 2.61525014e-02, 1e-9);
    EXPECT_NEAR(calcrun::CalcolaCapacitaRotazionePilastro(p), verifica(150), 1e-12);
    EXPECT_NEAR(verifica(600), 4.24848638e-02, 1e-9);
    p.Lv = 600;
    EXPECT_NEAR(calcrun::CalcolaCapacitaRotazionePilastro(p), 3.21261446e-02, 1e-9);
    // Wrapped in two layers of CFRP: the wrap's term that both roads use.
    TFasciaturaRotazione f;
    f.b = f.h = 30;
    f.tf = 2 * 0.0165;
    f.RaggioSpigolo = 2;
    f.Ef = 230000;
    f.EpsFk = 15;
    TRotazioneUltimaEmpirica e;
    ParametriFasciaturaRotazione(f, e.alfaF, e.rhoF, e.ffe);
    EXPECT_NEAR(e.alfaF, 0.49925926, 1e-8);
    EXPECT_NEAR(e.rhoF, 2.2e-03, 1e-12);
    EXPECT_NEAR(e.ffe, 920.0, 1e-9);
    e.nu = 30000.0 / (900 * 200);
    e.omega = e.omegaP = 6.032 * 4000 / (900 * 200);
    e.fc = 20;
    e.Lv = 150;
    e.h = 30;
    e.alfa = std::pow(1 - 15.0 / 48, 2) * (1 - 4.0 * 576 / (6 * 576));
    e.rhoSx = Asx / (30 * 15);
    e.fyw = 400;
    EXPECT_NEAR(RotazioneUltimaEmpiricaBase(e) * 0.85, 3.07711838e-02, 1e-9);
    // And one plastic hinge length.
    EXPECT_DOUBLE_EQ(calcrun::LunghezzaCernieraPlastica(0, 300, 50, 1.6, 450, 25),
                     LunghezzaCernieraPlastica(16, 50, 150, 250, 4500));
}

TEST(RotazioniCorda, PercorsoDelleEstremitaDiTraveEPilastro)
{
    TMaterialiCorda mat;
    mat.fc = 200;
    mat.Ec = 3.0e5;
    mat.fy = 4400;
    // The beam of the first case: at the first end a second combination
    // doubles the deflection, θy/demand = 1.585613/2 and the beam fails; the
    // second end has no shear span and keeps no combination.
    TMembroCorda trave;
    trave.b = 30;
    trave.h = 50;
    trave.Estremi[0].Sezione = SezioneCorda({{-21, 14}, {-21, 14}, {21, 12}, {21, 12}});
    trave.Estremi[0].Materiali = mat;
    trave.Estremi[0].Combinazioni = {{0, -1.0e6, 0, 300, 1.5}, {0, -1.0e6, 0, 300, 3.0}};
    trave.Estremi[1] = trave.Estremi[0];
    trave.Estremi[1].NumeroSezione = 7;
    trave.Estremi[1].Combinazioni = {{0, -1.0e6, 0, 0.5, 1.5}};
    const TVerCapCorda y = VerificaRotazioneSnervamentoTrave(trave);
    EXPECT_FALSE(y.Verificata);
    EXPECT_EQ(y.Voci[0][0].Combinazione, 2);
    EXPECT_NEAR(y.Voci[0][0].Rapporto, 1.585613 / 2, 2e-4);
    EXPECT_NEAR(y.Voci[0][0].Capacita, 7.92806494e-03, 2e-4 * 7.928e-3);
    EXPECT_EQ(y.Voci[1][0].Combinazione, 0);
    EXPECT_DOUBLE_EQ(y.Voci[1][0].Rapporto, 10000.0);
    const TVerCapCorda u = VerificaRotazioneUltimaTrave(trave);
    EXPECT_TRUE(u.Verificata);
    EXPECT_EQ(u.Voci[0][0].Combinazione, 2);
    EXPECT_NEAR(u.Voci[0][0].Capacita, 4.14956869e-02, 2e-4 * 4.1496e-2);
    EXPECT_NEAR(u.Voci[0][0].Lpl, 69.196741, 1e-5);

    // A square column with its bars alike on all faces: the second plane,
    // on the section turned a quarter turn, gives what the first gives.
    TMembroCorda pil;
    pil.b = pil.h = 40;
    pil.Opzioni.R2 = false;
    pil.Estremi[0].Sezione =
        SezioneCorda({{-16, 20}, {-16, 20}, {-16, 20}, {0, 20}, {0, 20}, {16, 20}, {16, 20}, {16, 20}});
    const double xs[] = {-16, 0, 16, -16, 16, -16, 0, 16};
    for (std::size_t i = 0; i < 8; ++i)
        pil.Estremi[0].Sezione.Ferri[i].X = float(xs[i]);
    pil.Estremi[0].Materiali = mat;
    pil.Estremi[0].Combinazioni = {{60000, -1.0e6, -1.0e6, 150, 0.6, 150, 0.6}};
    pil.Estremi[1] = pil.Estremi[0];
    const TVerCapCorda py = VerificaRotazioneSnervamentoPilastro(pil);
    EXPECT_TRUE(py.Verificata);
    EXPECT_NEAR(py.Voci[0][0].Capacita, 9.86945921e-03, 2e-4 * 9.869e-3);
    EXPECT_NEAR(py.Voci[0][1].Capacita, py.Voci[0][0].Capacita, 1e-12);
    const TVerCapCorda pu = VerificaRotazioneUltimaPilastro(pil);
    EXPECT_NEAR(pu.Voci[1][0].Capacita, 1.04580162e-02, 2e-4 * 1.0458e-2);
    EXPECT_NEAR(pu.Voci[1][1].Capacita, pu.Voci[1][0].Capacita, 1e-12);
}

} // namespace test_rotazioni_corda

namespace test_rotazioni_corda {

// An end strengthened with FRP strips: the curvature from the strain field's
// region, the strips turned with the section, and the rotations at yield
// and at collapse from that curvature by the code's formulas.
TEST(RotazioniCorda, EstremoRinforzatoConFRP)
{
    // Region 1: the outer layer when stretched, else the other; regions 2
    // to 6: the concrete edge over x.
    EXPECT_DOUBLE_EQ(CurvaturaDaDeformazioniRinforzo(1, -5, 45, 50, 0, 8, 10), 0.010 / 55);
    EXPECT_DOUBLE_EQ(CurvaturaDaDeformazioniRinforzo(1, -5, 45, 50, 0, 8, 0), 0.008 / 50);
    for (int r = 2; r <= 6; ++r)
        EXPECT_DOUBLE_EQ(CurvaturaDaDeformazioniRinforzo(r, 12, 45, 50, 3.5, 8, 10), 0.0035 / 12);
    EXPECT_EQ(CurvaturaDaDeformazioniRinforzo(7, 12, 45, 50, 3.5, 8, 10), 0.0);
    // A quarter turn as the bars turn: (x, y) -> (y, -x), areas kept.
    const auto g = RuotaRinforzo({{3.0f, -25.0f, 1.2f}}, M_PI / 2);
    EXPECT_NEAR(g[0].X, -25.0, 1e-5);
    EXPECT_NEAR(g[0].Y, -3.0, 1e-5);
    EXPECT_FLOAT_EQ(g[0].Area, 1.2f);

    // A 30 x 50 beam, 2φ14 + 2φ14, a CFRP strip of 1.2 cm² on its bottom
    // face, bent with the strip in tension (a negative moment compresses
    // the top in the strain-field convention).
    quarnet::TSezioneNew s = SezioneCorda({{-21, 14}, {-21, 14}, {21, 14}, {21, 14}});
    s.Ferri[0].X = s.Ferri[2].X = -11;
    s.Ferri[1].X = s.Ferri[3].X = 11;
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
    s.Poligoni.push_back(p);
    TRinforzoEstremoCorda r;
    r.Frp = {{0.0f, -25.0f, 1.2f}};
    r.ffd = 15000;   // daN/cm²
    r.EpsFd = 0.006;
    TMaterialiCordaRinforzo m;
    m.fc = 200 / 1.2;
    m.Ec = 270850;
    m.fy = 4400 / 1.2;
    TDomandaCorda dom;
    dom.N = 0;
    dom.M = -300000;
    dom.Lv = 210;
    dom.Delta = 0.6;
    const auto y = VerificaRotazioneSnervamentoSezioneRinforzata(s, r, m, 50, 0, false, dom);
    ASSERT_TRUE(y.Convergenza);
    // The bars yield with the neutral axis inside the section: the
    // curvature lies between the steel alone (x = 0) and the concrete at
    // 3.5 ‰ over a depth d = 46 cm.
    const double ey = m.fy / 2.1e6;
    EXPECT_GT(y.PhiY, ey / 46);
    EXPECT_LT(y.PhiY, (ey + 0.0035) / 46);
    // C8.7.2.7a: φy Lv/3 + 0.0013 (1 + 1.5 h/Lv) + 0.13 φy db fy/√fc (m, MPa).
    const double phi = 100 * y.PhiY, Lv = 2.10, H = 0.50;
    const double ty = phi * Lv / 3 + 0.0013 * (1 + 1.5 * H / Lv) + 0.13 * phi * 0.014 * (m.fy / 10) / std::sqrt(m.fc / 10);
    EXPECT_NEAR(y.ThetaY, ty, 1e-12);
    EXPECT_NEAR(y.Rapporto, ty / (0.6 / 210), 1e-9);
    EXPECT_EQ(y.Verificata, y.Rapporto >= 1);

    // No demand: the end holds at 10000 with its θy (the plain section's
    // rule), and the member walk keeps that combination with its θy, not an
    // empty entry (combination 0, θy 0).
    {
        TDomandaCorda zero = dom;
        zero.Delta = 0;
        const auto z = VerificaRotazioneSnervamentoSezioneRinforzata(s, r, m, 50, 0, false, zero);
        EXPECT_DOUBLE_EQ(z.Rapporto, 10000.0);
        EXPECT_TRUE(z.Verificata);
        EXPECT_NEAR(z.ThetaY, ty, 1e-12);
        TMembroCordaRinforzato mr;
        mr.Membro.b = 30;
        mr.Membro.h = 50;
        for (std::size_t e = 0; e < 2; ++e) {
            auto& est = mr.Membro.Estremi[e];
            est.Sezione = s;
            est.NumeroSezione = e == 0 ? 1 : 3;
            est.Combinazioni.push_back({0, -300000, 0, 210, 0, 0, 0});
            mr.Estremi[e].Rinforzato = true;
            mr.Estremi[e].Rinforzo = r;
            mr.Estremi[e].Materiali = m;
        }
        const TVerCapCorda t = VerificaRotazioneSnervamentoTraveRinforzata(mr);
        EXPECT_TRUE(t.Verificata);
        for (std::size_t e = 0; e < 2; ++e) {
            SCOPED_TRACE(e);
            const auto& v = t.Voci[e][0];
            EXPECT_EQ(v.Combinazione, 1);
            EXPECT_EQ(v.Sezione, e == 0 ? 1 : 3);
            EXPECT_DOUBLE_EQ(v.Rapporto, 10000.0);
            EXPECT_EQ(v.Domanda, 0.0);
            EXPECT_NEAR(v.Capacita, ty, 1e-12);
            EXPECT_NEAR(v.ThetaY, ty, 1e-12);
            EXPECT_NEAR(v.PhiY, y.PhiY, 1e-15);
            EXPECT_DOUBLE_EQ(v.Lv, 210);
        }
    }

    const auto u = VerificaRotazioneUltimaSezioneRinforzata(s, r, m, 50, 0, false, false, true, dom);
    ASSERT_TRUE(u.Convergenza);
    EXPECT_GT(u.PhiU, u.PhiY);
    // C8.7.2.6: Lpl = 0.1 Lv + 0.17 h + 0.24 db fy/√fc; θu = [θy + (φu − φy)
    // Lpl (1 − 0.5 Lpl/Lv)]/1.5, × 0.85 without seismic detailing.
    const double lpl = 0.1 * 210 + 0.17 * 50 + 0.24 * 1.4 * (m.fy / 10) / std::sqrt(m.fc / 10);
    EXPECT_NEAR(u.Lpl, lpl, 1e-9);
    const double tu = 0.85 / 1.5 * (u.ThetaY + (u.PhiU - u.PhiY) * lpl * (1 - 0.5 * lpl / 210));
    EXPECT_NEAR(u.ThetaU, tu, 1e-12);
    EXPECT_NEAR(VerificaRotazioneUltimaSezioneRinforzata(s, r, m, 50, 0, false, false, false, dom).ThetaU,
                0.75 * tu, 1e-12);
    // Lv of 1 cm: nothing but the hinge length.
    dom.Lv = 1;
    const auto nulla = VerificaRotazioneUltimaSezioneRinforzata(s, r, m, 50, 0, false, false, true, dom);
    EXPECT_EQ(nulla.ThetaU, 1e-6);
    EXPECT_EQ(nulla.Rapporto, RapportoRotazioneNonCalcolato);
    EXPECT_TRUE(nulla.Verificata);
    EXPECT_GT(nulla.Lpl, 0);
    EXPECT_EQ(VerificaRotazioneSnervamentoSezioneRinforzata(s, r, m, 50, 0, false, dom).ThetaY, 1e-6);
}

} // namespace test_rotazioni_corda

namespace test_rotazioni_corda {

TEST(RotazioniCorda, CurvatureDaiRisultatiEBarreRuotate)
{
    // Region 1 from the steel over |x| + d; 2 to 5 from the concrete over x,
    // or the steel over d − x when the neutral axis is above the section; 6
    // from the concrete; the fallback takes the concrete for 2 to 6.
    struct Caso {
        int r;
        double x, phi, phiFallback;
    };
    const double d = 46, ec = 3.5, es = 10;
    const Caso casi[] = {
        {1, -4, 0.010 / 50, 0.010 / 50}, {2, 10, 0.0035 / 10, 0.0035 / 10}, {5, 10, 0.0035 / 10, 0.0035 / 10},
        {3, -2, 0.010 / 48, 0.0035 / -2}, {6, 60, 0.0035 / 60, 0.0035 / 60}, {0, 10, 0, 0}, {7, 10, 0, 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.r);
        EXPECT_DOUBLE_EQ(CurvaturaDaDeformazioni(c.r, c.x, d, ec, es), c.phi);
        EXPECT_DOUBLE_EQ(CurvaturaDaRisultatoSezione(c.r, c.x, d, ec, es), c.phiFallback);
    }
    // Bars all on one side of mid-depth: d still from the compressed edge.
    const auto s = SezioneCorda({{5, 16}, {8, 16}});
    quarnet::TvetFerri b;
    EXPECT_DOUBLE_EQ(PreparaBarreSezione(s, b, -1, 30), 15 + 5);
    EXPECT_DOUBLE_EQ(PreparaBarreSezione(s, b, +1, 30), 15 + 8); // mirrored: y −8 the lowest
    EXPECT_FLOAT_EQ(b[1].Y, -8.0f);
    // A quarter turn and a shift, as the wall walk turns its section.
    auto t = SezioneCorda({{4, 12}});
    t.Ferri[0].X = 2;
    const auto r = RuotaTraslaBarre(t, 1.5, -10, M_PI / 2);
    EXPECT_NEAR(r[0].X, 4 - 1.5, 1e-6);
    EXPECT_NEAR(r[0].Y, -2 + 10, 1e-6);
    EXPECT_EQ(r[0].DiamNom, 12);
    const auto p = RuotaPuntoSezione({3, 4}, 0.6, 0.8);
    EXPECT_NEAR(p.X, 3 * 0.8 + 4 * 0.6, 1e-6);
    EXPECT_NEAR(p.Y, -3 * 0.6 + 4 * 0.8, 1e-6);
    EXPECT_DOUBLE_EQ(RotazioneSnervamentoTravePilastro(false, 14, 200, 4400, 50, 300, 5e-5, 0),
                     RotazioneSnervamento(true, false, 14, 200, 4400, 50, 300, 5e-5, 0));
}

} // namespace test_rotazioni_corda

namespace test_rotazioni_corda {

// A 40 x 40 column, 8φ20, with CFRP strips on its four faces at its first
// end and none at its second: the first end is checked on the strengthened
// section (its own materials, the strips turned with the section for the
// second plane), the second as a plain column. θy and θu of the first end
// by hand from its curvatures (riferimenti/rotazioni_corda_rinforzate.py).
TEST(RotazioniCorda, PilastroRinforzatoConFRPAUnEstremo)
{
    TMembroCordaRinforzato mr;
    TMembroCorda& pil = mr.Membro;
    pil.b = pil.h = 40;
    pil.Opzioni.R2 = false;
    quarnet::TSezioneNew s =
        SezioneCorda({{-16, 20}, {-16, 20}, {-16, 20}, {0, 20}, {0, 20}, {16, 20}, {16, 20}, {16, 20}});
    const double xs[] = {-16, 0, 16, -16, 16, -16, 0, 16};
    for (std::size_t i = 0; i < 8; ++i)
        s.Ferri[i].X = float(xs[i]);
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}};
    s.Poligoni.push_back(p);
    TMaterialiCorda mat;
    mat.fc = 200;
    mat.Ec = 3.0e5;
    mat.fy = 4400;
    pil.Estremi[0].Sezione = s;
    pil.Estremi[0].Materiali = mat;
    // Three combinations: a moderate one, one with twice the deflection
    // (it governs), one without demand.
    pil.Estremi[0].Combinazioni = {{60000, -1.0e6, -1.0e6, 150, 0.3, 150, 0.3},
                                   {60000, -1.0e6, -1.0e6, 150, 0.6, 150, 0.6},
                                   {60000, -1.0e6, -1.0e6, 150, 0.0, 150, 0.0}};
    pil.Estremi[1] = pil.Estremi[0];
    pil.Estremi[1].NumeroSezione = 2;
    auto& e0 = mr.Estremi[0];
    e0.Rinforzato = true;
    e0.Rinforzo.Frp = {{0.0f, -20.0f, 1.2f}, {0.0f, 20.0f, 1.2f}, {-20.0f, 0.0f, 1.2f}, {20.0f, 0.0f, 1.2f}};
    e0.Rinforzo.ffd = 15000;
    e0.Rinforzo.EpsFd = 0.006;
    e0.Materiali.fc = 200;
    e0.Materiali.Ec = 3.0e5;
    e0.Materiali.fy = 4400;

    const TVerCapCorda y = VerificaRotazioneSnervamentoPilastroRinforzato(mr);
    const TVerCapCorda u = VerificaRotazioneUltimaPilastroRinforzato(mr);
    // The plain end is the plain column's.
    const TVerCapCorda py = VerificaRotazioneSnervamentoPilastro(pil);
    const TVerCapCorda pu = VerificaRotazioneUltimaPilastro(pil);
    for (int q = 0; q < 2; ++q) {
        EXPECT_DOUBLE_EQ(y.Voci[1][q].Capacita, py.Voci[1][q].Capacita);
        EXPECT_DOUBLE_EQ(u.Voci[1][q].Capacita, pu.Voci[1][q].Capacita);
        EXPECT_EQ(u.Voci[1][q].Sezione, 2);
    }
    // The strengthened end: the governing combination is the second, and
    // its entry is the strengthened section's check with D = b.
    TDomandaCorda d;
    d.N = 60000;
    d.M = -1.0e6;
    d.Lv = 150;
    d.Delta = 0.6;
    const auto sy = VerificaRotazioneSnervamentoSezioneRinforzata(s, e0.Rinforzo, e0.Materiali, 40, 40, false, d);
    const auto su =
        VerificaRotazioneUltimaSezioneRinforzata(s, e0.Rinforzo, e0.Materiali, 40, 40, false, false, true, d);
    ASSERT_TRUE(sy.Convergenza);
    ASSERT_TRUE(su.Convergenza);
    EXPECT_EQ(y.Voci[0][0].Combinazione, 2);
    EXPECT_EQ(u.Voci[0][0].Combinazione, 2);
    EXPECT_DOUBLE_EQ(y.Voci[0][0].Capacita, sy.ThetaY);
    EXPECT_DOUBLE_EQ(u.Voci[0][0].Capacita, su.ThetaU);
    EXPECT_DOUBLE_EQ(u.Voci[0][0].PhiU, su.PhiU);
    // Square section, bars and strips alike on all faces: the second plane,
    // section and strips turned together, gives what the first gives.
    EXPECT_NEAR(y.Voci[0][1].Capacita, y.Voci[0][0].Capacita, 1e-9);
    EXPECT_NEAR(u.Voci[0][1].Capacita, u.Voci[0][0].Capacita, 1e-9);
    // C8.7.2.3.2 by hand from the curvatures (m, MPa): θy = φy Lv/3 +
    // 0.0013 (1 + 1.5 h/Lv) + 0.13 φy db fy/√fc; Lpl = 0.1 Lv + 0.17 h +
    // 0.24 db fy/√fc; θu = 0.85 [θy + (φu − φy) Lpl (1 − 0.5 Lpl/Lv)]/1.5.
    const double phy = 100 * y.Voci[0][0].PhiY, phu = 100 * u.Voci[0][0].PhiU, Lv = 1.5, H = 0.4;
    const double ty = phy * Lv / 3 + 0.0013 * (1 + 1.5 * H / Lv) + 0.13 * phy * 0.020 * 440 / std::sqrt(20.0);
    const double lpl = 0.1 * Lv + 0.17 * H + 0.24 * 0.020 * 440 / std::sqrt(20.0);
    const double tu = 0.85 / 1.5 * (ty + (phu - phy) * lpl * (1 - 0.5 * lpl / Lv));
    EXPECT_NEAR(y.Voci[0][0].Capacita, ty, 1e-12);
    EXPECT_NEAR(u.Voci[0][0].Lpl, 100 * lpl, 1e-9);
    EXPECT_NEAR(u.Voci[0][0].Capacita, tu, 1e-12);
    EXPECT_NEAR(y.Voci[0][0].Capacita, RifThetaYRinforzato, 1e-7);
    EXPECT_NEAR(u.Voci[0][0].Capacita, RifThetaURinforzato, 1e-7);
    std::printf("strengthened end: phi_y %.9e phi_u %.9e (1/cm) theta_y %.9e theta_u %.9e\n", y.Voci[0][0].PhiY,
                u.Voci[0][0].PhiU, y.Voci[0][0].Capacita, u.Voci[0][0].Capacita);
    EXPECT_NEAR(u.Voci[0][0].Rapporto, tu / (0.6 / 150), 1e-9);
    EXPECT_EQ(u.Verificata, u.Voci[0][0].Rapporto >= 1 && u.Voci[0][1].Rapporto >= 1 &&
                                u.Voci[1][0].Rapporto >= 1 && u.Voci[1][1].Rapporto >= 1);
    // Without R5 the strengthened end's θu is cut by a quarter.
    mr.R5 = false;
    EXPECT_NEAR(VerificaRotazioneUltimaPilastroRinforzato(mr).Voci[0][0].Capacita, 0.75 * tu, 1e-12);
    mr.R5 = true;
    // Only the demand-free combination: no ratio, read as 10000; a deflection
    // far beyond θu fails the member.
    for (auto& e : pil.Estremi)
        e.Combinazioni = {{60000, -1.0e6, -1.0e6, 150, 0.0, 150, 0.0}};
    EXPECT_DOUBLE_EQ(VerificaRotazioneUltimaPilastroRinforzato(mr).Voci[0][0].Rapporto, 10000.0);
    EXPECT_TRUE(VerificaRotazioneUltimaPilastroRinforzato(mr).Verificata);
    pil.Estremi[0].Combinazioni = {{60000, -1.0e6, -1.0e6, 150, 15.0, 150, 0.0}};
    const auto ko = VerificaRotazioneUltimaPilastroRinforzato(mr);
    EXPECT_FALSE(ko.Verificata);
    EXPECT_LT(ko.Voci[0][0].Rapporto, 1.0);
}

// The curvature at first yield of a beam end with an FRP strip on its
// tension face, by hand (riferimenti/curvatura_snervamento_lamina.py:
// parabola-rectangle concrete, the tension bars at fy/Es, the strip
// linear): 30 x 50, 3φ16 at depth 46, 2φ14 at 4, a 10 cm × 1.2 mm CFRP
// strip (Ef 2.3e6 daN/cm²) at depth 50 (2.35 per mille at yield, within its
// 4); the bare end, the strip at N 0 and at N 20 000 daN; θy over Lv 250 cm
// and its ratio to δ/Lv = 1.5/250.
TEST(RotazioniCorda, CurvaturaSnervamentoTraveConLamina)
{
    quarnet::TSezioneNew s = SezioneCorda({{21, 16}, {21, 16}, {21, 16}, {-21, 14}, {-21, 14}});
    const double xs[] = {-11, 0, 11, -11, 11};
    for (std::size_t i = 0; i < 5; ++i)
        s.Ferri[i].X = float(xs[i]);
    quarnet::TPoligonoSezione p;
    p.Vertici = {{-15, -25}, {15, -25}, {15, 25}, {-15, 25}};
    s.Poligoni.push_back(p);
    TMaterialiCordaRinforzo m;
    m.fc = 200;
    m.Ec = 3.0e5;
    m.fy = 4400;
    TRinforzoEstremoCorda lamina;
    lamina.Frp = {{0.0f, 25.0f, 1.2f}};
    lamina.ffd = 9200;
    lamina.EpsFd = 0.004;
    struct Caso {
        const char* Nome;
        bool Lamina;
        double N, PhiY, My, ThetaY;
    };
    const Caso casi[] = {
        {"nuda", false, 0, 6.162928891e-05, 1.111382999e06, 8.023925686e-03},
        {"lamina", true, 0, 6.407630937e-05, 1.395232759e06, 8.275417241e-03},
        {"lamina compressa", true, 20000, 7.126863446e-05, 1.748273063e06, 9.014605596e-03},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Nome);
        TDomandaCorda d;
        d.N = c.N;
        d.M = 1.0e6; // compresses the fibres of negative y: the strip's face is stretched
        d.Lv = 250;
        d.Delta = 1.5;
        const TEsitoRotazioneCorda e = VerificaRotazioneSnervamentoSezioneRinforzata(
            s, c.Lamina ? lamina : TRinforzoEstremoCorda{}, m, 50, 0, false, d);
        std::printf("%s: phi_y %.9e M_y %.9e theta_y %.9e ratio %.9f\n", c.Nome, e.PhiY, e.Momento, e.ThetaY,
                    e.Rapporto);
        ASSERT_TRUE(e.Convergenza);
        // The strain-field search stops within a few millionths of the
        // neutral axis (the hand bisection goes to the last digit).
        EXPECT_NEAR(e.PhiY, c.PhiY, 1e-5 * c.PhiY);
        EXPECT_NEAR(std::abs(e.Momento), c.My, 2e-5 * c.My);
        EXPECT_NEAR(e.ThetaY, c.ThetaY, 1e-5 * c.ThetaY);
        EXPECT_NEAR(e.Rapporto, c.ThetaY / (1.5 / 250), 1e-5 * e.Rapporto);
        EXPECT_EQ(e.Verificata, e.Rapporto >= 1);
    }
}

} // namespace test_rotazioni_corda
