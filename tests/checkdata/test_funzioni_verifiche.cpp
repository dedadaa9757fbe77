// Decision and arithmetic services of the checks.
#include <gtest/gtest.h>

#include <cmath>

#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"

using namespace checkdata;

TEST(FunzioniVerifiche, LimitiDiSpostamento)
{
    TPreferenzeVerifiche p{};
    p.Sld.ValoreLimiteSL = 1;
    p.Sld.Drp = 0;
    EXPECT_EQ(LimiteSpostamentoInterpiano(vantor::TNormativa::DM2008, p), 0.0f); // the user value, also 0
    p.Sld.Drp = 0.006f;
    EXPECT_EQ(LimiteSpostamentoInterpiano(vantor::TNormativa::DM2008, p), 0.006f);
    EXPECT_EQ(LimiteSpostamentoInterpiano(vantor::TNormativa::DM2018, p), 0.0075f);
    // The sentinel text shows that a code without a description here leaves the caller's string
    // untouched instead of clearing it.
    std::string t = "prima";
    DescrizioneLimiteSpostamentoInterpiano(vantor::TNormativa::Eurocodici, p, t);
    EXPECT_EQ(t, "prima");
    EXPECT_EQ(LimiteSpostamentoInterpiano(vantor::TNormativa::Norm2, p), 0.0f);
    DescrizioneLimiteSpostamentoInterpiano(vantor::TNormativa::DM2018, p, t);
    EXPECT_EQ(t, "tamponamenti collegati rigidamente (Tamponature duttili)");
    // Under DM2018 the limit follows the selector: 1 gave 0.0075 and 9 gives 0.005.
    p.Sld.ValoreLimiteSL = 9;
    EXPECT_EQ(LimiteSpostamentoInterpiano(vantor::TNormativa::DM2018, p), 0.005f);
    p.Sld.ValoreLimiteTA = 1;
    EXPECT_EQ(LimiteSpostamentoInterpiano(vantor::TNormativa::Norm1, p), 0.004f);
}

TEST(FunzioniVerifiche, SolaiEInterruttori)
{
    EXPECT_FALSE(TipoSolaioVerificabile(3, vantor::TNormativa::DM2018));
    EXPECT_TRUE(TipoSolaioVerificabile(9, vantor::TNormativa::Norm2));
    EXPECT_TRUE(TipoSolaioVerificabile(5, vantor::TNormativa::DM2018));
    // Type 5 is the case that depends on the design code: accepted under DM2018 just above,
    // refused under Norm2.
    EXPECT_FALSE(TipoSolaioVerificabile(5, vantor::TNormativa::Norm2));
    EXPECT_FALSE(TipoSolaioVerificabile(14, vantor::TNormativa::DM2018));

    TPreferenzeVerifiche p{};
    // Just two switches are on, one for beams and one for columns, so a true result shows which
    // indices reach which switch. The calls that follow change one index at a time to show that
    // its neighbours stay off.
    p.Sle.TraveCA.Freq.Deformabilita = true;
    p.Sle.PilasCA.Perm.Fessurazione = true;
    EXPECT_TRUE(VerificaAttivaDaPreferenze(p, 0, 1, 1, 0));
    EXPECT_FALSE(VerificaAttivaDaPreferenze(p, 0, 1, 1, 2)); // PGA assessment
    EXPECT_TRUE(VerificaAttivaDaPreferenze(p, 3, 2, 2, 0));
    EXPECT_FALSE(VerificaAttivaDaPreferenze(p, 3, 2, 1, 0));
    // Neither switch set above belongs to this kind, yet it is active; a last argument of 1 turns
    // it off.
    EXPECT_TRUE(VerificaAttivaDaPreferenze(p, 4, 0, 0, 0));
    EXPECT_FALSE(VerificaAttivaDaPreferenze(p, 4, 0, 0, 1));
    EXPECT_FALSE(VerificaAttivaDaPreferenze(p, 11, 0, 0, 0));
    // The optional table has a single true cell, at row 1, column 1 counting from 0. The call
    // passes 1 and 2, so the row index counts from 0 and the check index from 1.
    EXPECT_TRUE(VerificaAttivaDaPreferenze(p, 9, 1, 2, 0, {{{false, false}, {false, true}, {false, false}}}));

    EXPECT_FALSE(VerificheSpostamentiRichieste(p, 0));
    // EseguiVerifica alone is enough for a last argument of 2 but not for 0, which stays false
    // until EseguiVerificaQ is set as well.
    p.Sld.EseguiVerifica = true;
    EXPECT_FALSE(VerificheSpostamentiRichieste(p, 0));
    EXPECT_TRUE(VerificheSpostamentiRichieste(p, 2));
    p.Sld.EseguiVerificaQ = true;
    EXPECT_TRUE(VerificheSpostamentiRichieste(p, 0));

    p.Varie.Gerarchia_Resistenze_Verifica = true;
    EXPECT_TRUE(GerarchiaResistenzeAttiva(p, vantor::TNormativa::DM2018, 0, false, false, false));
    EXPECT_FALSE(GerarchiaResistenzeAttiva(p, vantor::TNormativa::DM2018, 0, false, true, false));
    EXPECT_FALSE(GerarchiaResistenzeAttiva(p, vantor::TNormativa::Norm2, 0, false, false, false));
    EXPECT_EQ(FattoreNormativaPortanza(vantor::TNormativa::Norm1), 3.0f);
}

TEST(FunzioniVerifiche, FondazioniCedimentiEPortanza)
{
    TCedimentoSL c{};
    c.Minore.Tot = -100; // the caller's preparation
    // Both points settle by 0.5 + 0.5 = 1.0 and 1.0 + 0.0 = 1.0 in total, so there is no
    // difference to record: the factor is 10000 and Code keeps its initial 0.
    AggiornaValoreMassimo(7, c, 0, 0, 0, 0.5f, 0.5f, 2);
    AggiornaValoreMassimo(7, c, 500, 0, 0, 1.0f, 0.0f, 2);
    EXPECT_FLOAT_EQ(c.DiffCM, 0.0f);
    EXPECT_FLOAT_EQ(c.CoeffSic, 10000.0f);
    EXPECT_EQ(c.Code, 0);
    TCedimentoSL d{};
    d.Minore.Tot = -100; // the caller's preparation
    AggiornaValoreMassimo(7, d, 0, 0, 0, 1.0f, 1.0f, 2);
    // The totals are now 2.0 and 0.2, a difference of 1.8 over a distance of 500. The limit is 500
    // * 2 / 1000 = 1, the factor 1 / 1.8 = 0.556, and Code takes the first argument, 7.
    AggiornaValoreMassimo(7, d, 500, 0, 0, 0.2f, 0.0f, 2);
    EXPECT_FLOAT_EQ(d.LimiteCM, 1.0f); // 2 per mille over 500
    EXPECT_FLOAT_EQ(d.DiffCM, 1.8f);
    EXPECT_NEAR(d.CoeffSic, 1.0 / 1.8, 1e-6);
    EXPECT_EQ(d.Code, 7);

    for (int a : {4, 5})
        for (bool lt : {false, true})
            EXPECT_FALSE(VerificaPortanzaRichiesta(a, lt, vantor::TNormativa::DM2018, true, false, true, 0));
    // This call and the next differ only in the second-level approach number, 5 against 4, which
    // decides the result.
    EXPECT_FALSE(VerificaPortanzaRichiesta(5, true, vantor::TNormativa::DM2008, false, true, true, 0));
    EXPECT_TRUE(VerificaPortanzaRichiesta(4, true, vantor::TNormativa::DM2008, false, true, true, 0));
    EXPECT_FALSE(VerificaPortanzaRichiesta(4, false, vantor::TNormativa::Norm1, false, false, true, 0));
    // Only the last argument changes between these two calls: 1 refuses the check and 2 requires
    // it.
    EXPECT_FALSE(VerificaPortanzaRichiesta(5, true, vantor::TNormativa::Eurocodici, false, false, true, 1));
    EXPECT_TRUE(VerificaPortanzaRichiesta(5, true, vantor::TNormativa::Eurocodici, false, false, true, 2));

    TPreferenzeVerifiche p{};
    // Different values in the two fields reveal which one was read: 4 with true picks the lt A1
    // limit, 5 with false the bt A2 limit. An unknown first index yields 0.
    p.Varie.qlimd_Slv_lt_A1 = 3;
    p.Varie.qlimd_Slv_bt_A2 = 4;
    EXPECT_EQ(LimitePressioneTerreno(p, 0, 4, true), 3.0f);
    EXPECT_EQ(LimitePressioneTerreno(p, 0, 5, false), 4.0f);
    EXPECT_EQ(LimitePressioneTerreno(p, 9, 4, true), 0.0f);
}

TEST(FunzioniVerifiche, StaffeDistribuite)
{
    // One zone from 0 to 100 at spacing 10 has 10 gaps, hence 11 stirrups, because the first zone
    // also holds the one at its start.
    std::vector<float> fine{100};
    auto r = DistribuisciStaffeZone({10}, fine, 100, 0);
    ASSERT_EQ(r[0].size(), 11u);
    EXPECT_FLOAT_EQ(r[0][10], 100);

    std::vector<float> fine3{50, 150, 999};
    // The middle zone is 100 long, and 100 / 30 = 3.33 rounds up to 4 gaps of 25. Its first
    // stirrup is at 75 because the one at 50 already belongs to the first zone.
    r = DistribuisciStaffeZone({10, 30, 10}, fine3, 200, 0);
    EXPECT_FLOAT_EQ(fine3[2], 200); // the last end replaced by the member's end
    ASSERT_EQ(r[1].size(), 4u);     // 4 stirrups at 25 after the first zone's last (not 3 at 33.3)
    EXPECT_NEAR(r[1][0], 75, 1e-4);
    EXPECT_NEAR(r[1][1] - r[1][0], 25, 1e-4);
    EXPECT_FLOAT_EQ(r[2].back(), 200);
    // The last zone never passes the end; near-equal final stirrups merge.
    for (std::size_t i = 1; i < r[2].size(); ++i)
        EXPECT_NE(std::round(r[2][i]), std::round(r[2][i - 1]));
}

// A zone's stirrups are never laid wider apart than designed: the fewest
// gaps that keep the spacing at or under it, an exact fit kept (mm).
TEST(FunzioniVerifiche, StaffeMaiPiuRadeDelProgetto)
{
    struct Caso
    {
        float lunghezza, passo;
        std::size_t intervalli;
        double posato;
    };
    // The gap count is length / spacing rounded up: 1125 / 110 = 10.2 gives 11 gaps of 102.27.
    // Even 0.1 over an exact fit, as in 1000.1 / 100, adds a gap.
    const Caso casi[] = {
        {1125, 110, 11, 102.2727}, // was 10 gaps of 112.5
        {2250, 200, 12, 187.5},    // was 11 of 204.5
        {4000, 200, 20, 200},      // an exact fit keeps its count
        {1000, 300, 4, 250},       // was 3 of 333.3
        {999.9f, 100, 10, 99.99},
        {1000.1f, 100, 11, 90.9182},
        {50, 100, 1, 50}, // shorter than one spacing: one gap
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.lunghezza << " / " << c.passo);
        std::vector<float> fine{c.lunghezza};
        const auto r = DistribuisciStaffeZone({c.passo}, fine, c.lunghezza, 0);
        ASSERT_EQ(r[0].size(), c.intervalli + 1);
        EXPECT_FLOAT_EQ(r[0].front(), 0);
        EXPECT_FLOAT_EQ(r[0].back(), c.lunghezza);
        EXPECT_NEAR(PassiStaffePosate(r)[0], c.posato, 2e-3);
    }
    // A span of 450 cm: ends 112.5 at 11, middle 225 at 20. The middle
    // zone's first stirrup follows the first zone's last, the last zone's
    // last sits on the end: 12 + 12 + 11 = 35 stirrups (were 11 + 11 + 10).
    std::vector<float> fine{1125, 3375, 4500};
    const auto r = DistribuisciStaffeZone({110, 200, 110}, fine, 4500, 0);
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].size(), 12u);
    EXPECT_EQ(r[1].size(), 12u);
    EXPECT_EQ(r[2].size(), 11u);
    EXPECT_EQ(r[0].size() + r[1].size() + r[2].size(), 35u);
    EXPECT_NEAR(r[1].back(), 3375, 1e-2);
    EXPECT_FLOAT_EQ(r[2].back(), 4500);
    // One spacing per zone is returned. The middle one is 2250 / 12 = 187.5, although its 12
    // stirrups enclose only 11 gaps, since the twelfth gap starts at the previous zone's last
    // stirrup.
    const auto p = PassiStaffePosate(r);
    EXPECT_NEAR(p[0], 102.2727, 2e-3);
    EXPECT_NEAR(p[1], 187.5, 2e-3);
    EXPECT_NEAR(p[2], 102.2727, 2e-3);
}

TEST(FunzioniVerifiche, EllisseEInterpolazioni)
{
    // With equal semi-axes the radius is 7 in whatever direction the two points give. Coincident
    // points give no direction, and the next call then returns the last argument.
    EXPECT_NEAR(RaggioEllisse(0, 0, 3, 4, 7, 7), 7, 1e-12);
    EXPECT_EQ(RaggioEllisse(1, 1, 1, 1, 3, 5), 5);
    // The angle is in degrees: 0 gives the first semi-axis and 90 the second.
    EXPECT_NEAR(RaggioEllisseAngolo(0, 3, 5), 3, 1e-12);
    EXPECT_NEAR(RaggioEllisseAngolo(90, 3, 5), 5, 1e-9);
    double r = 0;
    InterpolaLineare(r, 10, 0, 4, 8);
    EXPECT_DOUBLE_EQ(r, 4);
    InterpolaLineare(r, 10, 10, 4, 8);
    EXPECT_DOUBLE_EQ(r, 8);
    InterpolaConservaSegno(true, 1, r, 10, 8, 2, -10); // 2 - 12*0.8 < 0: keeps a
    EXPECT_DOUBLE_EQ(r, 2);
    TSollAsta A{}, B{}, out{};
    // Different fills for A and B show which record each component of the result was copied from.
    A.fill(1), B.fill(3);
    A[PosN] = 100, B[PosN] = 200;
    // 5 out of 10 is halfway, so the axial force is 100 + 0.5 * (200 - 100) = 150.
    InterpolaSforzoNormale(true, 2, A, 5, 10, 20, 5, B, out);
    EXPECT_DOUBLE_EQ(out[PosN], 150);
    EXPECT_EQ(out[PosMa], 1); // copy of A
    InterpolaSforzoNormale(true, 2, A, 10, 10, 20, 5, B, out); // l = t: from the other record
    EXPECT_EQ(out[PosN], 200);
    // For moments the roles turn round: the axial force is taken from B, while the moment comes
    // out at A's value of 1.
    InterpolaMomenti(false, 2, A, 5, 10, 20, 0, B, out);
    EXPECT_DOUBLE_EQ(out[PosMa], 1);
    EXPECT_EQ(out[PosN], 200); // copy of B
}
