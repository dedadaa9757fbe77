// Sliding of a direct footing, and sliding and overturning of a whole
// building with the earth thrusts of its walls; the ".Eq_Globale" file.
// Expected values: tests/checks/riferimenti/slittamento_plinto.py.
#include <gtest/gtest.h>

#include <filesystem>

#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "checks/foundations/UVerificaScorrimentoFond.h"
#include "platform/vantor/Flussi.h"
#include "support/cartella_prova.h"

using namespace checks;

namespace {

TFattoriParzialiGeo FattoriSlittamento2018()
{
    TFattoriParzialiGeo f;
    f.Approccio = 2;
    f.GammaRScorrimento[0] = 1.0f;
    f.GammaRScorrimento[1] = 1.1f;
    f.GammaRScorrimento[2] = 1.1f;
    return f;
}

TDatiSlittamentoPlinto Plinto200x300(double V)
{
    TDatiSlittamentoPlinto d;
    d.normativa = vantor::TNormativa::DM2018;
    d.V = V;
    d.N = 60000;
    d.fi = 30;
    d.c = 0.05;
    d.cu = 0.5;
    d.B = 200;
    d.L = 300;
    d.ex = 10;
    return d;
}

} // namespace

// Effective area (B − 2e)·L and the 2018 resistance factor 1.1; the empty A2
// set (approach 2) does not hide the main actions. The drained term is
// friction alone: the effective cohesion of the soil (0.05 daN/cm² here,
// 2,700 daN on A') does not count (EN 1997-1 6.5.3(10)).
TEST(SlittamentoPlinto, BreveELungoTermine)
{
    TRisSlittPlintoDir bt, lt;
    bt.Eseguita = lt.Eseguita = true;
    VerificaSlittamentoPlinto(Plinto200x300(15000), FattoriSlittamento2018(), bt, lt);
    EXPECT_NEAR(bt.Frd, 24545.4545, 1e-2);
    EXPECT_NEAR(bt.CoeffSicSlitt, 1.636364, 1e-5);
    EXPECT_NEAR(lt.Frd, 19852.9219, 1e-2);
    EXPECT_NEAR(lt.CoeffSicSlitt, 1.323528, 1e-5);
    EXPECT_EQ(lt.TaglioMax, 15000);
    EsitoSlittamentoPlinto(bt, lt);
    EXPECT_TRUE(bt.Esito);
    EXPECT_TRUE(lt.Esito);

    VerificaSlittamentoPlinto(Plinto200x300(25000), FattoriSlittamento2018(), bt, lt);
    EXPECT_NEAR(bt.CoeffSicSlitt, 0.981818, 1e-5);
    EXPECT_NEAR(lt.CoeffSicSlitt, 0.794117, 1e-5);
    EsitoSlittamentoPlinto(bt, lt);
    EXPECT_EQ(bt.CodError, 135);
    EXPECT_EQ(lt.CodError, 136);
    EXPECT_EQ(IdentificaErrorePlinto(136), "Verifica a slittamento a lungo termine non soddisfatta!");

    // Long term alone, drained: the same friction for both terms, whatever
    // the cohesion.
    TDatiSlittamentoPlinto solo = Plinto200x300(15000);
    solo.breve = false;
    solo.c = 0.5;
    VerificaSlittamentoPlinto(solo, FattoriSlittamento2018(), bt, lt);
    EXPECT_NEAR(lt.Frd, 19852.9219, 1e-2);
    EXPECT_NEAR(bt.Frd, 19852.9219, 1e-2);

    // No shear at all: 100, passed.
    TRisSlittPlintoDir b0, l0;
    VerificaSlittamentoPlinto(Plinto200x300(0), FattoriSlittamento2018(), b0, l0);
    EXPECT_EQ(l0.CoeffSicSlitt, 100);
}

namespace {

TDatiEquilibrioStruttura EdificioTrePiani()
{
    TDatiEquilibrioStruttura d;
    const double G1[3] = {300000, 280000, 200000}, Q[3] = {60000, 60000, 20000};
    for (int i = 0; i < 3; ++i) {
        TCarichiPiano p;
        p.G1 = G1[i];
        p.G2 = 80000;
        p.Q = Q[i];
        p.W = G1[i] + 80000;
        p.Qs = Q[i];
        p.psi2 = 0.3;
        d.piani.push_back(p);
    }
    d.gQs = d.gQr = 0.3;
    d.passivaScorrimento = d.passivaRibaltamento = 0.5;
    d.SaX = 0.25 * 981;
    d.SaY = 0.20 * 981;
    d.areaTot = 300000;
    d.attrito = 30;
    d.perni = {TPointS{600, -50}, TPointS{-600, -50}, TPointS{500, -50}, TPointS{-500, -50}};
    d.zG = 500;
    d.spinte = {{40000, 0, 150, false}, {90000, 0, 100, true}, {0, -30000, 120, false}};
    return d;
}

} // namespace

TEST(SlittamentoPlinto, EdificioConSpinteDellePareti)
{
    TDatiEquilibrioStruttura d = EdificioTrePiani();
    TDatiEquilibrioGlobale e;
    VerificaScorrimentoRibaltamentoGlobale(d, e.scorrimentoLungo, e.ribaltamento);
    const double S[4] = {2.007025, 2.478893, 2.886751, 2.529480};
    const double Vd[4] = {305500, 265500, 212400, 242400};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(e.scorrimentoLungo[k].S, S[k], 1e-5);
        EXPECT_NEAR(e.scorrimentoLungo[k].Vd, Vd[k], 1e-2);
        EXPECT_EQ(e.scorrimentoLungo[k].cod, 0);
    }
    EXPECT_NEAR(e.scorrimentoLungo[XNeg].Sp, 45000, 1e-9);
    const double Sr[4] = {4.136991, 4.409861, 4.545455, 4.355315};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(e.ribaltamento[k].S, Sr[k], 1e-5);
    EXPECT_NEAR(e.ribaltamento[XPos].Mrib, 154025000.0, 1);
    EXPECT_NEAR(e.ribaltamento[XNeg].Mstab, 643950000.0, 1);

    // Short term: adhesion only, no friction; it fails in every direction.
    d.ribaltamento = false;
    d.attrito = 0;
    d.aderenza = 0.2;
    VerificaScorrimentoRibaltamentoGlobale(d, e.scorrimentoBreve, e.ribaltamentoBreve);
    const double Sb[4] = {0.196399, 0.395480, 0.282486, 0.247525};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(e.scorrimentoBreve[k].S, Sb[k], 1e-5);
        EXPECT_EQ(e.scorrimentoBreve[k].cod, 1);
        EXPECT_EQ(e.ribaltamentoBreve[k].Mrib, 0);
        EXPECT_EQ(e.ribaltamentoBreve[k].p, d.perni[k]);
    }

    // The file: 1,108 bytes, read back as written; a missing file reads as
    // zero results.
    const cartella_prova::TCartellaProva cartella;
    const auto p = cartella / "eq_globale.Eq_Globale";
    ScriviFileEquilibrioGlobale(e, p);
    EXPECT_EQ(std::filesystem::file_size(p), TDatiEquilibrioGlobale::Dimensione);
    TDatiEquilibrioGlobale l;
    LeggiFileEquilibrioGlobale(l, p);
    EXPECT_EQ(l, e);
    std::filesystem::remove(p);
    LeggiFileEquilibrioGlobale(l, p);
    EXPECT_EQ(l.scorrimentoLungo[0].S, 0);
    EXPECT_EQ(l.ribaltamento[0].cod, 0);
}

TEST(SlittamentoPlinto, SicurezzaUgualeAlRichiestoNonVerificata)
{
    TdatiOut_scorrimento r;
    r.Vd = 1000;
    r.N = 1100;
    r.attrito = 45;
    r.CoeffS = 1.1f;
    EXPECT_EQ(VerificaScorrimentoDirezione(r), 1);  // S = 1.1 at two decimals
    r.Vd = 0;
    EXPECT_EQ(VerificaScorrimentoDirezione(r), 0);
    EXPECT_EQ(r.S, 100000);
    EXPECT_DOUBLE_EQ(PesoPlintoDiretto(12, 2500, 0, 0, 200, 300, 0, 80), 12000);
    EXPECT_DOUBLE_EQ(PesoPlintoDiretto(3, 2500, 0, 0, 200, 300, 0, 80), 0);
}

// The A2 pass goes with the M2 soil factors (tan φ' / 1.25, cu / 1.4) under
// the Eurocodes (DA1 combination 2, R1 1.0) and under the 2008 and 2018
// codes (approach 1 combination 2, R2 1.1): φ'd = 24.79°, δ = 2/3 φ'd. The
// A2 pass governs. The M2 set was taken as 1 under the Eurocodes and the
// 2018 code before, which gave S = 2.22 and 2.02 on the characteristic φ'.
TEST(SlittamentoPlinto, PassoA2ConIFattoriM2)
{
    struct TCaso {
        vantor::TNormativa normativa;
        double Frd, cs;
    };
    const TCaso casi[] = {{vantor::TNormativa::Eurocodici, 16320.4822, 1.813387},
                          {vantor::TNormativa::DM2008, 14836.8020, 1.648534},
                          {vantor::TNormativa::DM2018, 14836.8020, 1.648534}};
    for (const auto& c : casi) {
        SCOPED_TRACE(static_cast<int>(c.normativa));
        TDatiSlittamentoPlinto d = Plinto200x300(8000);
        d.normativa = c.normativa;
        d.ex = 0;
        d.breve = false;
        d.VA2 = 9000;
        d.NA2 = 55000;
        TFattoriParzialiGeo f;
        f.Approccio = 1;
        f.M2.GammaTanFi = 1.25f;
        f.M2.GammaCoesione = 1.25f;
        f.M2.GammaCu = 1.4f;
        f.GammaRScorrimento[0] = 1.0f;
        f.GammaRScorrimento[1] = 1.1f;
        f.GammaRScorrimento[2] = 1.1f;
        TRisSlittPlintoDir bt, lt;
        lt.Eseguita = true;
        VerificaSlittamentoPlinto(d, f, bt, lt);
        EXPECT_NEAR(lt.TaglioMax, 9000, 1e-3);
        EXPECT_NEAR(lt.Nmaxslitt, 55000, 1e-3);
        EXPECT_NEAR(lt.Frd, c.Frd, 0.01);
        EXPECT_NEAR(lt.CoeffSicSlitt, c.cs, 1e-5);
    }
}
