// Circular columns of an existing building worked on the circle: the yield
// moment, the curvatures at yield and collapse, the shear of the circle's
// web, the ductile/brittle sorting and the chord rotations θy, θu. The
// references are a fibre integration of the circle by hand
// (riferimenti/pga_colonne_circolari.py): D 50, 8φ16 on the circle of
// radius 20, φ8/15 hoops, C20/25 existing (fc = 28/1.2 MPa), fy = 440/1.2
// MPa, N = 500 kN, clear length 180 cm. The D × D square with the same bars
// (the way a circle was worked before) is the table's second row: it
// overstates the yield moment and the shear resistance and sorts the
// column ductile.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "checks/global/UIdentificaElementiPGA.h"
#include "checks/existing/URotazioniCorda.h"

namespace test_pga_colonne_circolari {

using namespace checks;

TMembroIdentificaPGA ColonnaD50(char forma)
{
    TMembroIdentificaPGA m;
    m.Colonna = true;
    m.Forma = forma;
    m.B = m.H = 50;
    for (int k = 0; k < 8; ++k) {
        const double a = k * std::numbers::pi / 4;
        m.Barre.push_back({25 + 20 * std::sin(a), 25 - 20 * std::cos(a), 16});
    }
    m.Copriferro = 3;
    m.DiamStaffe = 8;
    m.PassoStaffe = 15;
    m.L = 180;
    m.N = 50000;
    m.fc = 280 / 1.2;
    m.fy = m.fyw = 4400 / 1.2;
    return m;
}

struct CasoSmistamento {
    char Forma;
    double My, Vd, VR;
    bool Duttile;
    uint8_t Codice;
};

TEST(PgaColonneCircolari, SmistamentoSulCerchio)
{
    const CasoSmistamento casi[] = {
        {'C', 1535763.5, 17064.0, 16385.8, false, EsclusioneTaglio},
        {'R', 1756430.5, 19515.9, 24881.4, true, EsclusioneNessuna},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Forma);
        const auto e = IdentificaMembroPGA(ColonnaD50(c.Forma), TCriterioIdentificaPGA::Resistenze);
        EXPECT_TRUE(e.Convergenza);
        for (const auto* p : {&e.Piano1, &e.Piano2}) {
            EXPECT_NEAR(p->MyPos, c.My, 5e-4 * c.My);
            EXPECT_NEAR(p->MyNeg, c.My, 5e-4 * c.My);
            EXPECT_NEAR(p->Vd, c.Vd, 5e-4 * c.Vd);
            EXPECT_NEAR(p->Taglio.VR, c.VR, 1e-4 * c.VR);
        }
        EXPECT_EQ(e.Duttile, c.Duttile);
        EXPECT_EQ(e.Codice, c.Codice);
    }
    // With the requirements a circle is excluded by its shape.
    const auto r = IdentificaMembroPGA(ColonnaD50('C'), TCriterioIdentificaPGA::Requisiti);
    EXPECT_FALSE(r.Duttile);
    EXPECT_EQ(r.Codice, EsclusioneSezione);
}

// The section engine refuses outlines of more than MaxVerticiPoligono
// vertices (a yield moment of 0 on the 72-sided circle): the yield moment
// takes the circle as the regular polygon of that many sides with the
// circle's area π D²/4.
TEST(PgaColonneCircolari, PoligonoDiUgualeArea)
{
    const auto v = PoligonoCerchioEquivalente(50);
    ASSERT_EQ(v.size(), std::size_t(quarnet::MaxVerticiPoligono));
    double a = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const auto& p = v[i];
        const auto& q = v[(i + 1) % v.size()];
        a += double(p.X) * q.Y - double(q.X) * p.Y;
    }
    EXPECT_NEAR(a / 2, std::numbers::pi * 625, 1e-5 * std::numbers::pi * 625);
    bool c = false;
    const auto m = ColonnaD50('C');
    EXPECT_GT(MomentoSnervamentoSezione(SezioneCentrataMembroPGA(m, m.Barre), 50, 50, m.fc, m.fy, m.Es, m.N, true, c,
                                        true),
              0.0);
    EXPECT_TRUE(c);
}

TEST(PgaColonneCircolari, CurvatureERotazioniDiCorda)
{
    const auto m = ColonnaD50('C');
    // The behaviour factor's ductility: φy, φu (concrete at 3.5 ‰) and Lpl
    // with Lv = L/2, at both ends of both planes.
    const auto f = FattoreStrutturaMembroPGA(m, false, 1.5, 3.0);
    for (const auto* p : {&f.Piano1, &f.Piano2}) {
        for (double a : {p->a1, p->a2})
            EXPECT_NEAR(a, 6.592704e-05, 5e-4 * 6.592704e-05);
        for (double b : {p->b1, p->b2})
            EXPECT_NEAR(b, 2.610676e-04, 5e-4 * 2.610676e-04);
        for (double l : {p->l1, p->l2})
            EXPECT_NEAR(l, 46.6484, 1e-3);
    }
    // The chord-rotation walk of a column: Lv = 150 cm in both planes.
    TMembroCorda mc;
    mc.b = mc.h = 50;
    mc.Circolare = true;
    const quarnet::TSezioneNew sez = SezioneCentrataMembroPGA(m, m.Barre);
    EXPECT_EQ(sez.Poligoni.front().Vertici.size(), 72u);
    for (int e = 0; e < 2; ++e) {
        auto& est = mc.Estremi[std::size_t(e)];
        est.Sezione = sez;
        est.NumeroSezione = e + 1;
        est.Materiali.fc = m.fc;
        est.Materiali.Ec = 300000;
        est.Materiali.fy = m.fy;
        est.Combinazioni.push_back({50000, e == 0 ? 1e6 : -1e6, 1e6, 150, 0.45, 150, 0.45});
    }
    mc.Opzioni.R2 = false;
    const TVerCapCorda y = VerificaRotazioneSnervamentoPilastro(mc);
    const TVerCapCorda u = VerificaRotazioneUltimaPilastro(mc);
    for (int e = 0; e < 2; ++e)
        for (int p = 0; p < 2; ++p) {
            SCOPED_TRACE(10 * e + p);
            const auto& vy = y.Voci[std::size_t(e)][std::size_t(p)];
            const auto& vu = u.Voci[std::size_t(e)][std::size_t(p)];
            EXPECT_NEAR(vy.PhiY, 6.592704e-05, 5e-4 * 6.592704e-05);
            EXPECT_NEAR(vy.Capacita, 6.287254e-03, 5e-4 * 6.287254e-03);
            EXPECT_NEAR(std::abs(vy.Momento), 1535763.5, 5e-4 * 1535763.5);
            EXPECT_NEAR(vu.Lpl, 52.6484, 1e-3);
            EXPECT_NEAR(vu.PhiU, 2.610676e-04, 5e-4 * 2.610676e-04);
            EXPECT_NEAR(vu.Capacita, 8.362915e-03, 5e-4 * 8.362915e-03);
        }
}

} // namespace test_pga_colonne_circolari
