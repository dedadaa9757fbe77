// The damage-state and seismic checks of a plinth beside the calculator: the
// crushing of a footing's concrete, the force of its tie beams, the residual
// settlement at the damage limit state, their place in the result record and
// their codes, and the run that makes them. Expected values:
// tests/checks/riferimenti/plinti_stati_danno.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "checks/foundations/Plinti_StatiDanno.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/foundations/UVerificaFondazioni.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "esempi_risultati.h"
#include "esempio_calcolato.h"
#include "platform/vantor/Flussi.h"
#include "support/guardia_preferenze.h"

using namespace checks;

namespace {

// 200 × 200 cm, no own weight, C25/30, N = 60000 daN at e along x.
TDatiCalcoloPlinto PlintoDanno(double e)
{
    TDatiCalcoloPlinto d;
    d.geometria.tipo = 12;
    d.geometria.Bx = d.geometria.By = 200;
    d.geometria.Hc = d.geometria.H = 60;
    d.geometria.pesoProprio = false;
    d.pilastroX = d.pilastroY = 40;
    d.famiglie[FamSluA1] = {TAzioneColonna{45000, 0, 0.75 * e * 600, 0, 0}, TAzioneColonna{60000, 0, e * 600, 0, 0}};
    d.normativa = vantor::TNormativa::DM2018;
    d.fcd = 0.85 * 250 / 1.5;
    d.fyd = 4500 / 1.15;
    d.fyk = 4500;
    d.cop = 5;
    d.taglio.fck = 250;
    d.Rck = 300;
    d.Ecm = 314758;
    d.fi = 30;
    return d;
}

} // namespace

TEST(PlintiStatiDanno, SchiacciamentoSottoLaPressioneMassima)
{
    struct Caso {
        double e, fcd, pMax, cs;
        bool esito;
    };
    const Caso casi[] = {{25, 0.85 * 250 / 1.5, 2.625, 53.96825, true},
                         {45, 0.85 * 250 / 1.5, 3.636364, 38.95833, true},
                         {45, 3.0, 3.636364, 0.825, false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.e);
        const TRisultatiPlinto r = CalcoloPlinto(PlintoDanno(c.e));
        ASSERT_TRUE(r.completato) << r.messaggio;
        const TRisSchiacc s = SchiacciamentoPlintoDiretto(r, c.fcd, vantor::TNormativa::DM2018);
        EXPECT_TRUE(s.Eseguita);
        EXPECT_NEAR(s.Ed, c.pMax, 1e-5);
        EXPECT_NEAR(s.Rcd, c.fcd, 1e-4);
        EXPECT_NEAR(s.cs, c.cs, 5e-5 * c.cs);
        EXPECT_EQ(s.esito, c.esito);
    }
    // A calculation that did not end has nothing to crush.
    TRisultatiPlinto fermo;
    EXPECT_FALSE(SchiacciamentoPlintoDiretto(fermo, 100, vantor::TNormativa::DM2018).Eseguita);
}

TEST(PlintiStatiDanno, SforzoDeiCollegamentiSismici)
{
    struct Caso {
        int suolo, topografia;
        double Ss, a, F;
    };
    // Soil B on T1, C on T2, D on T4; ag = 0.25 g.
    const Caso casi[] = {{2, 1, 1.2, 0.3, 5400.0}, {3, 2, 1.35, 0.405, 9720.0}, {4, 4, 1.5, 0.525, 18900.0}};
    TDatiCalcoloPlinto d = PlintoDanno(25);
    d.CollXvalido = true;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.suolo);
        const TSforzoCollegamentoPlinto t = SforzoCollegamentoPlinto(d, c.suolo, c.topografia, 0.25, c.Ss);
        ASSERT_TRUE(t.eseguito);
        EXPECT_NEAR(t.N, 60000, 1e-6);
        EXPECT_NEAR(t.a, c.a, 1e-9);
        EXPECT_NEAR(t.F, c.F, 1e-6);
    }
    // Not tied, or not seismic: no force.
    EXPECT_FALSE(SforzoCollegamentoPlinto(d, 2, 1, 0, 1.2).eseguito);
    d.CollXvalido = false;
    EXPECT_FALSE(SforzoCollegamentoPlinto(d, 2, 1, 0.25, 1.2).eseguito);
}

TEST(PlintiStatiDanno, RecordECodiciDelBlocco)
{
    TCalcoloPlintoRun run;
    run.Dati = PlintoDanno(45);
    run.Dati.CollYvalido = true;
    run.Ris = CalcoloPlinto(run.Dati);
    ASSERT_TRUE(run.Ris.completato);
    run.Schiacciamento = SchiacciamentoPlintoDiretto(run.Ris, 3.0, vantor::TNormativa::DM2018);
    run.SpostamentoSld = SpostamentoSldPlinto(1.5, 2.0, true, 3.0, 2.0);
    run.Collegamento = SforzoCollegamentoPlinto(run.Dati, 2, 1, 0.25, 1.2);
    std::vector<uint8_t> blocco(checkdata::plinto::DimBlocco, 0);
    blocco[0] = 1;
    ScriviStatiDannoPlinto(blocco.data(), run);
    // The crushing in the contact byte, the residual settlement in the
    // damage-limit soil byte.
    EXPECT_EQ(blocco[1], 191);
    EXPECT_EQ(blocco[9], 193);
    const TStatiDannoPlinto s = LeggiStatiDannoPlinto(blocco.data());
    ASSERT_TRUE(s.spostamentoSld);
    EXPECT_NEAR(s.SigmaSld, 1.5, 1e-6);
    EXPECT_NEAR(s.SigmaLimSld, 4.6, 1e-6);
    EXPECT_NEAR(s.uResSld, 2.419355, 5e-6);
    EXPECT_NEAR(s.CoeffSicSpostamentoSld, 0.82, 1e-6);
    ASSERT_TRUE(s.collegamento);
    EXPECT_NEAR(s.SforzoCollegamento, 5400.0, 1e-3);
    ASSERT_TRUE(s.materiali);
    EXPECT_NEAR(s.Fcd, 0.85 * 250 / 1.5, 1e-4);
    EXPECT_NEAR(s.Fck, 250, 1e-6);
    EXPECT_NEAR(s.Fyk, 4500, 1e-6);
    EXPECT_NEAR(s.Ecls, 314758, 0.5);
    EXPECT_EQ(s.Omo, 15);

    // A pressure at its limit; an earlier code keeps its byte.
    run.SpostamentoSld = SpostamentoSldPlinto(5.0, 2.0, true, 3.0, 5.0);
    std::fill(blocco.begin() + 1, blocco.end(), 0);
    blocco[1] = 14;
    ScriviStatiDannoPlinto(blocco.data(), run);
    EXPECT_EQ(blocco[1], 14);
    EXPECT_EQ(blocco[9], 192);

    // A record written before: nothing performed.
    std::fill(blocco.begin() + 1, blocco.end(), 0);
    const TStatiDannoPlinto v = LeggiStatiDannoPlinto(blocco.data());
    EXPECT_FALSE(v.spostamentoSld);
    EXPECT_FALSE(v.collegamento);
    EXPECT_FALSE(v.materiali);
}

// The run checks its footing's concrete against the largest ultimate
// contact pressure and keeps it in the record; the example's site is not
// seismic, so its ties carry no seismic force.
TEST(PlintiStatiDanno, CorsaDelPlintoIsolato)
{
    esempio_test::TEsempioCalcolato e;
    esempio_test::CalcolaModello(e, "plinti_stati_danno", esempi_risultati::CreaPlinto);
    ASSERT_TRUE(e.Riuscito);
    const TGuardiaPreferenzeVerifiche guardia;
    auto& v = checkdata::PreferenzeVerifiche().Varie;
    v.Calc_Port_Da_Strat = true;
    v.Metodo_verifica_capacita_portante = 3;
    checkdata::ImpostaNomeFileTmp(e.Base);
    GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
    const auto b = vantor::CaricaFile(e.Base + ".Plinti");
    std::vector<uint8_t> rec(b.begin(), b.begin() + std::min(b.size(), checkdata::plinto::Dimensione));
    TRisorseVerifica r(e.Modello, e.Base + calcrun::SuffissoCalcolo, 0, TTipoFaseVerifica::FaseVerPlinti);
    const TCalcoloPlintoRun run = CalcolaPlintoModello(rec, r);
    const TRisSchiacc& c = run.Schiacciamento;
    ASSERT_TRUE(c.Eseguita);
    const double pMax = std::max(run.Ris.famiglie[FamSluA1].pMax, run.Ris.famiglie[FamSluA2].pMax);
    ASSERT_GT(pMax, 0);
    EXPECT_NEAR(c.Rcd, run.Dati.fcd, 1e-3);
    EXPECT_NEAR(c.Ed, pMax, 1e-5);
    EXPECT_NEAR(c.cs, run.Dati.fcd / pMax, 1e-5 * c.cs);
    EXPECT_TRUE(c.esito);
    EXPECT_FALSE(run.Collegamento.eseguito);

    VerificaPlintoModello(rec, r);
    const TStatiDannoPlinto s = LeggiStatiDannoPlinto(rec.data() + checkdata::plinto::Blocchi[0]);
    ASSERT_TRUE(s.materiali);
    EXPECT_NEAR(s.Fcd, run.Dati.fcd, 1e-3);
    EXPECT_NE(rec[checkdata::plinto::Blocchi[0] + 1], 191);
}

// Under allowable stresses the record keeps the stresses the body was
// designed with (Rck 300, FeB44k) and those of its two sections.
TEST(PlintiStatiDanno, TensioniAmmissibiliNelRecord)
{
    TCalcoloPlintoRun run;
    run.Dati = PlintoDanno(25);
    TDatiCalcoloPlinto& d = run.Dati;
    d.metodo = 1;
    d.omo = 15;
    d.sigmaAmmCls = 97.5;
    d.sigmaAmmFe = 2550;
    d.Rbk = 300;
    d.taglio.tauC0 = 6;
    d.taglio.tauC1 = 18.285714;
    d.taglio.sigmaSAmm = 2550;
    run.Ris = CalcoloPlinto(d);
    ASSERT_TRUE(run.Ris.completato) << run.Ris.messaggio;
    std::vector<uint8_t> blocco(checkdata::plinto::DimBlocco, 0);
    blocco[0] = 1;
    ScriviStatiDannoPlinto(blocco.data(), run);
    const TStatiDannoPlinto s = LeggiStatiDannoPlinto(blocco.data());
    ASSERT_TRUE(s.tensioniAmmissibili);
    // The cantilevers from the column axis and the bars the design laid.
    const TRisultatiPlinto& r = run.Ris;
    EXPECT_NEAR(r.mensolaX.momento, 1500000.0, 1);
    EXPECT_NEAR(r.mensolaY.momento, 2250000.0, 1);
    ASSERT_NEAR(r.flessioneX.As, 11.814609, 1e-5);
    ASSERT_NEAR(r.flessioneY.As, 18.228424, 1e-5);
    EXPECT_NEAR(s.SigmaClsX, 31.91513, 5e-4);
    EXPECT_NEAR(s.SigmaFeX, 2471.810, 5e-3);
    EXPECT_NEAR(s.SigmaClsY, 41.12755, 5e-4);
    EXPECT_NEAR(s.SigmaFeY, 2491.780, 5e-3);
    EXPECT_NEAR(s.SigmaAmmCls, 97.5, 1e-4);
    EXPECT_NEAR(s.SigmaAmmFe, 2550, 1e-3);
    EXPECT_NEAR(s.TauC0, 6, 1e-5);
    EXPECT_NEAR(s.TauC1, 18.285714, 1e-5);
}
