// One plinth in one call: a direct footing from the column actions to its
// pressures, cantilevers, sections and sliding; a pile cap to its pile loads;
// plinths that cannot be computed. Expected values:
// tests/checks/riferimenti/plinti_calcolo.py.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/foundations/Plinti_CalcoloVerifiche.h"

using namespace checks;

namespace {

TDatiCalcoloPlinto PlintoMassiccio()
{
    TDatiCalcoloPlinto d;
    d.geometria.tipo = 12;
    d.geometria.Bx = 200;
    d.geometria.By = 300;
    d.geometria.Hc = 60;
    d.geometria.H = 60;
    d.pilastroX = d.pilastroY = 40;
    d.famiglie[FamSluA1] = {TAzioneColonna{60000, 0, 150, 5000, 0}};
    d.normativa = vantor::TNormativa::DM2018;
    d.metodo = 0;  // limit states; the service families hold no combination
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.cop = 5;
    d.taglio.fck = 250;
    d.taglio.P2 = 0.35;
    d.taglio.P6 = 0.5;
    d.fi = 30;
    d.fattori.Approccio = 2;
    d.fattori.GammaRScorrimento[2] = 1.1f;
    return d;
}

} // namespace

TEST(PlintiCalcolo, PlintoDirettoDallaColonnaAlloSlittamento)
{
    const TDatiCalcoloPlinto d = PlintoMassiccio();
    const TRisultatiPlinto r = CalcoloPlinto(d);
    ASSERT_TRUE(r.completato) << r.messaggio;
    EXPECT_EQ(r.CodeErrorSlu, 0);
    EXPECT_DOUBLE_EQ(r.geometria.W, 9000);
    const TRisFamigliaPlinto& f = r.famiglie[FamSluA1];
    EXPECT_NEAR(f.base[1].N, 69000, 1e-9);
    EXPECT_NEAR(f.base[1].ex, 4.565217, 1e-6);
    EXPECT_NEAR(f.pMax, 1.3075, 1e-4);
    EXPECT_NEAR(f.pressioni[1][4], 1.3075, 1e-4);
    EXPECT_NEAR(f.pressioni[1][8], 0.9925, 1e-4);
    EXPECT_NEAR(r.mensolaX.taglio, 34500, 1);
    EXPECT_NEAR(r.mensolaX.momento, 2587500, 100);
    // The family pressures are rounded to 1/1000 daN/cm² before the
    // cantilevers: ±0.0005 on 300 × 100 cm.
    EXPECT_NEAR(r.mensolaY.taglio, 36862.5, 10);
    EXPECT_NEAR(r.mensolaY.momento, 1882500, 600);
    // The sections are designed for these actions, the lower layer's axis
    // at the cover of 5 cm and half the bar laid.
    uint8_t c = 0;
    ASSERT_GT(r.armaturaX.fi, 0);
    const double asse = 5 + r.armaturaX.fi / 20.0;
    const TProgettoFlessione fx = ProgettoFlessioneSezioneRettangolareSLU(vantor::TNormativa::DM2018, d.fcd, d.fyd,
                                                                          asse, 60, 200, 1,
                                                                          r.mensolaX.momento, c, d.Es, d.taglio.fck);
    // (the depth summed in single precision by the cover helper)
    EXPECT_NEAR(r.flessioneX.As, fx.As, 1e-6 * fx.As);
    EXPECT_GT(r.flessioneX.cs, 1);
    EXPECT_GT(r.taglioX.cs, 1);
    EXPECT_EQ(r.CodeErrorTaglio, 0);
    EXPECT_NEAR(r.SlittLt.CoeffSicSlitt, 4.566172, 1e-5);
    EXPECT_EQ(r.SlittLt.CodError, 0);
    EXPECT_FALSE(r.SlittBt.Eseguita);  // no undrained cohesion

    // Above the allowable soil pressure: code 3 with its text.
    TDatiCalcoloPlinto e = PlintoMassiccio();
    e.Tat = 1.2;
    const TRisultatiPlinto s = CalcoloPlinto(e);
    EXPECT_EQ(s.CodeErrorSlu, 3);
    EXPECT_EQ(s.messaggio.substr(0, 40), IdentificaErrorePlinto(3).substr(0, 40));
}

TEST(PlintiCalcolo, SlittamentoDallaCombinazionePeggiore)
{
    // The sliding force is the resultant of both components, and the
    // combination that presses the base least governs even with a smaller
    // force (tests/checks/riferimenti/plinti_calcolo.py).
    TDatiCalcoloPlinto d = PlintoMassiccio();
    d.famiglie[FamSluA1] = {TAzioneColonna{60000, 0, 0, 5000, 5000}};
    EXPECT_NEAR(CalcoloPlinto(d).SlittLt.CoeffSicSlitt, 3.228771, 2e-5);
    d.famiglie[FamSluA1] = {TAzioneColonna{60000, 0, 150, 5000, 0}, TAzioneColonna{20000, 0, 0, 4000, 0}};
    const TRisultatiPlinto r = CalcoloPlinto(d);
    ASSERT_TRUE(r.completato) << r.messaggio;
    EXPECT_NEAR(r.SlittLt.CoeffSicSlitt, 2.398895, 2e-5);
    EXPECT_NEAR(r.SlittLt.TaglioMax, 4000, 1e-3);
}

TEST(PlintiCalcolo, PlintoAQuattroPali)
{
    TDatiCalcoloPlinto d;
    d.geometria.tipo = 5;
    d.geometria.Rp = 30;
    d.geometria.R = 20;
    d.geometria.Ra = 120;
    d.geometria.H = 100;
    d.famiglie[FamSluA1] = {TAzioneColonna{100000, 0, 0, 0, 0}};
    d.metodo = 1;
    const TRisultatiPlinto r = CalcoloPlinto(d);
    ASSERT_TRUE(r.completato);
    for (int p = 1; p <= 4; ++p)
        EXPECT_NEAR(r.famiglie[FamSluA1].caricoPali[1][static_cast<std::size_t>(p)], 29556.25, 0.01);
}

// Plinths that cannot be computed stop at once with their code and text.
TEST(PlintiCalcolo, DatiNonValidi)
{
    TDatiCalcoloPlinto d = PlintoMassiccio();
    d.pilastroX = 250;  // wider than the footing
    TRisultatiPlinto r = CalcoloPlinto(d);
    EXPECT_FALSE(r.completato);
    EXPECT_EQ(r.CodeErrorSlu, 2);
    EXPECT_EQ(r.messaggio, "Dimensione pilastro non compatibile con la tipologia di plinto assegnata");

    TDatiCalcoloPlinto p;
    p.geometria.tipo = 5;
    p.geometria.Rp = 30;
    p.geometria.R = 20;
    p.geometria.Ra = 40;  // the piles overlap
    r = CalcoloPlinto(p);
    EXPECT_EQ(r.CodeErrorSlu, 15);
    EXPECT_NE(r.messaggio.find("si sovrappongono"), std::string::npos);

    // A load outside the footing: no equilibrium, code 14, the later phases
    // are not run.
    d = PlintoMassiccio();
    d.famiglie[FamSluA1] = {TAzioneColonna{60000, 0, 100000, 0, 0}};  // e ≈ 145 cm
    r = CalcoloPlinto(d);
    EXPECT_FALSE(r.completato);
    EXPECT_EQ(r.CodeErrorSlu, 14);
    EXPECT_EQ(r.CodeErrorFlessione, 101);
}

// Two piles: the lever rule, also when one pile is pulled; the pile loads
// balance the base actions in both cases.
TEST(PlintiCalcolo, PlintoADuePali)
{
    struct Caso {
        double Mx, P1, P2;
    };
    const Caso casi[] = {{20000, 45916.6667, 62583.3333}, {150000, -8250.0, 116750.0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.Mx);
        TDatiCalcoloPlinto d;
        d.geometria.tipo = 2;
        d.geometria.Rp = 30;
        d.geometria.R = 20;
        d.geometria.Ra = 120;
        d.geometria.H = 100;
        d.famiglie[FamSluA1] = {TAzioneColonna{100000, c.Mx, 0, 0, 0}};
        d.metodo = 1;
        const TRisultatiPlinto r = CalcoloPlinto(d);
        ASSERT_TRUE(r.completato) << r.messaggio;
        const auto& p = r.famiglie[FamSluA1].caricoPali[1];
        EXPECT_NEAR(p[1], c.P1, 1e-3);
        EXPECT_NEAR(p[2], c.P2, 1e-3);
        EXPECT_NEAR(p[1] + p[2], 108500, 1e-6);
    }
}
