// The limit states of an existing building's pushover come from the chord
// rotations of its members (Circolare 2019 C8.7.2.3.2): SLV where a member
// end first turns 3/4 θu from its chord, SLC where it turns θu, θu by the
// empirical formula C8.7.2.1 on the step's axial force and shear span. The
// column is a ground-storey column of the existing-building example
// (30x40, 4 Ø14, Ø6/20 ties, fc = 200/1.2, fy = 4400/1.2 daN/cm²) standing
// as a cantilever 300 cm high under 200 kN.
#include <gtest/gtest.h>

#include "MensolaPushover.h"
#include "calcrun/pushover/UPushover.h"
#include "platform/corlin/TFeCalcolo_Nl_Dati.h"

using namespace calcrun;

TEST(PushoverCorda, MensolaEsistenteSLVeSLCDallaRotazioneDiCorda)
{
    // Reference: riferimenti/rotazione_corda_pilastro_esistente.py mensola
    // 300 200. The foot's chord rotation of a cantilever is δ/L, elastic
    // and plastic parts together, and its shear span is L: SLV at
    // δ = 3/4 θu L, SLC at δ = θu L.
    const double L = 300, thetaU = 0.030891432703465536;
    const double dSLV = 6.950572358279746, dSLC = 9.26742981103966;
    TModelloPushover m = mensola::MensolaEsistente(L, 20000);
    TPreferenzePushover pref;
    pref.ArrestoDecadimentoTaglio = true;
    pref.PercDecadimentoTaglio = 50;
    pref.UsaPassoSpostamento = 1;
    const double passo = 0.1;
    pref.PassoSpostamento = float(passo);
    TListaMsgErr msg;
    bool terminato = false;
    TPushover drv(m, pref, msg, terminato);
    drv.EseguiAnalisiPushover(corlin::DirAnalisiNL(0, true, 1, 1, 0), "");
    ASSERT_FALSE(msg.PresenzaErrori()) << (msg.empty() ? "" : msg.Voci()[0].Testo);
    const auto& r = drv.Risultati();
    // The state is marked at the first step whose rotation reaches the
    // limit: at most one step (0.1 cm) past the closed form.
    EXPECT_GE(r.DSLV, dSLV - 1e-6);
    EXPECT_LE(r.DSLV, dSLV + passo + 1e-3);
    EXPECT_GE(r.DSLC, dSLC - 1e-6);
    EXPECT_LE(r.DSLC, dSLC + passo + 1e-3);
    // The governing end: the foot (end I), bending across the 40 cm side,
    // with the formula's θu on N = 200 kN and Lv = L (to the rounding of the
    // engine's forces).
    for (const auto* c : {&r.CordaSLV, &r.CordaSLC}) {
        EXPECT_EQ(c->Asta, 1);
        EXPECT_EQ(c->Estremo, 0);
        EXPECT_EQ(c->Piano, 0);
        EXPECT_NEAR(c->N, -20000, 1);
        EXPECT_NEAR(c->Lv, L, 0.01 * L);
        EXPECT_NEAR(c->ThetaU, thetaU, 2e-3 * thetaU);
    }
    EXPECT_GE(r.CordaSLV.Domanda, 0.75 * r.CordaSLV.ThetaU);
    EXPECT_GE(r.CordaSLC.Domanda, r.CordaSLC.ThetaU);
    // The displacement capacities of the equivalent system: SLV and SLC
    // where the chord rotations put them, not the end of the curve.
    ASSERT_TRUE(r.Valutata);
    const auto& b = corlin::FeCalcolo_Nl_Dati.Risultato;
    ASSERT_GT(b.Gamma, 0);
    EXPECT_NEAR(b.SLV.DCap * b.Gamma, r.DSLV, 1e-4 * r.DSLV);
    EXPECT_NEAR(b.SLC.DCap * b.Gamma, r.DSLC, 1e-4 * r.DSLC);
    EXPECT_LT(b.SLC.DCap, b.duStar);
    // The fibres' stages are still recorded for the members' state.
    EXPECT_FALSE(corlin::FeCalcolo_Nl_Dati.Stadi.empty());
}
