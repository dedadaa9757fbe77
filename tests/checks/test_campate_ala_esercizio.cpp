// Service checks of flanged (T) spans on the flanged section: cracked
// stresses with the flange compressed or in tension, the whole section and
// its cracking moment, the crack width with the flange in the effective
// tension area. Reference values: riferimenti/campate_ala_esercizio.py.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "checks/members/UVerificaCampataEsercizio.h"

using namespace checks;

namespace {

TSezioneEsercizioCA SezioneT(bool inferiore)
{
    TSezioneEsercizioCA s;
    s.B = 30;
    s.H = 60;
    s.BAla = 100;
    s.HAla = 12;
    s.AlaInferiore = inferiore;
    s.AsInf = static_cast<float>(4 * std::numbers::pi);       // 4 phi 20
    s.AsSup = static_cast<float>(2 * std::numbers::pi * 0.49); // 2 phi 14
    s.AsseInf = s.AsseSup = 4;
    s.DiamInf = 20;
    s.DiamSup = 14;
    s.NInf = 4;
    s.NSup = 2;
    return s;
}

} // namespace

TEST(CampateAlaEsercizio, TensioniSezioneFessurata)
{
    const struct {
        const char* Nome;
        bool Inferiore;
        double M, N, x, SigmaC, SigmaS;
    } casi[] = {
        // The flange compressed, the axis just below it.
        {"ala compressa", false, 2.0e6, 0, 12.50225, 58.8177, 3069.573},
        // The flange on the tensioned face: the web alone compressed.
        {"ala tesa", false, -1.5e6, 0, 9.02584, 118.7435, 9269.851},
        {"ala compressa con N", false, 2.0e6, 50000, 21.34391, 76.2785, 1857.800},
        // A bottom flange compressed by a hogging moment.
        {"ala inferiore", true, -2.0e6, 0, 6.15677, 99.7963, 12118.781},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.Nome);
        const auto t = TensioniSezioneFessurataCA(SezioneT(c.Inferiore), c.M, 15, c.N);
        EXPECT_NEAR(t.x, c.x, 2e-4 * c.x);
        EXPECT_NEAR(t.SigmaC, c.SigmaC, 2e-4 * c.SigmaC);
        EXPECT_NEAR(t.SigmaS, c.SigmaS, 2e-4 * c.SigmaS);
    }
    // Without the flange the rectangle of the web, as before.
    auto r = SezioneT(false);
    r.BAla = 0;
    const auto tr = TensioniSezioneFessurataCA(r, -1.5e6, 15);
    const auto tt = TensioniSezioneFessurataCA(SezioneT(false), -1.5e6, 15);
    EXPECT_DOUBLE_EQ(tr.x, tt.x);
    EXPECT_GT(TensioniSezioneFessurataCA(r, 2.0e6, 15).SigmaC, 2 * 58.8177);
}

TEST(CampateAlaEsercizio, SezioneInteraEFessure)
{
    const auto g = SezioneInteraCA(SezioneT(false), 15);
    EXPECT_NEAR(g.A, 2874.677, 1e-3);
    EXPECT_NEAR(g.yG, 24.27420, 1e-4);
    EXPECT_NEAR(g.I, 1098315.9, 0.5);
    EXPECT_NEAR(MomentoFessurazioneCA(SezioneT(false), 15, 25.6, true), 787019.0, 0.5);
    EXPECT_NEAR(MomentoFessurazioneCA(SezioneT(false), 15, 25.6, false), 1158303.4, 0.5);
    // The top flange in tension lies within hc,ef = 10 cm: Ac,eff 1000 cm².
    const auto f = AperturaFessureCampataCA(SezioneT(false), -1.5e6, 4 - 1.4 / 2, 0.6, 25.6, 2.0e6, 3.0e5);
    ASSERT_TRUE(f.Fessurata);
    EXPECT_NEAR(f.SigmaS, 9153.622, 0.05);
    EXPECT_NEAR(f.RhoEff, 0.003079, 1e-6);
    EXPECT_NEAR(f.SrMax, 68.8200, 1e-3);
    EXPECT_NEAR(f.Wk, 1.889856, 1e-4);
}
