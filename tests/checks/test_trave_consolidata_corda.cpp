// A beam strengthened in reinforced concrete in the assessment's chord
// rotations: the monolithic rectangle with its bars and concrete, then θy
// and the yield capacity cut by FattoreCamiciaCA and θu kept (Circolare
// 2019 C8.7.4.2.1). Reference: riferimenti/trave_consolidata_corda.py.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "checks/existing/UContributoConsolidamento.h"
#include "checks/global/UIdentificaElementiPGA.h"
#include "checks/strengthening/UPilastriRinforzati.h"
#include "checks/existing/URotazioniCorda.h"
#include "checks/existing/URotazioniCordaRinforzate.h"

using namespace checks;

namespace test_trave_consolidata_corda {

// The 30 x 50 beam: 2φ14 at the bottom, 2φ12 at the top, axes 4 cm from
// the faces, in the section's own axes.
TBarreDuttilita BarreTrave()
{
    return {{4, 4, 14}, {26, 4, 14}, {4, 46, 12}, {26, 46, 12}};
}
// The widening's bars about the old centre, area of a φ20.
std::vector<TBarraRinforzoTrave> BarreAllargamento()
{
    const float a = static_cast<float>(std::numbers::pi);
    return {{-15, -31, a}, {0, -31, a}, {15, -31, a}, {-17, 21, a}, {17, 21, a}};
}

TEST(TraveConsolidataCorda, AllargamentoComeSezioneMonolitica)
{
    // Kind 17: 5 cm each side, none above, 10 cm below.
    const TRinforzoTrave r{ConsolidamentoAllargamentoTrave, 5, 5, 0, 10};
    const auto t = SezioneTraveConsolidataCorda(r, BarreAllargamento(), 30, 50, BarreTrave(), {}, 1.21, 200, 300);
    ASSERT_TRUE(t.Valido);
    EXPECT_DOUBLE_EQ(t.B, 40);
    EXPECT_DOUBLE_EQ(t.H, 60);
    EXPECT_NEAR(t.fc, 237.5, 1e-9);
    EXPECT_TRUE(t.BarreFin.empty());
    const TBarreDuttilita attese = {{9, 14, 14}, {31, 14, 14}, {9, 56, 12}, {31, 56, 12}, {5, 4, 22},
                                    {20, 4, 22}, {35, 4, 22},  {3, 56, 22}, {37, 56, 22}};
    ASSERT_EQ(t.Barre.size(), attese.size());
    for (std::size_t i = 0; i < attese.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(t.Barre[i].x, attese[i].x, 1e-4);
        EXPECT_NEAR(t.Barre[i].y, attese[i].y, 1e-4);
        EXPECT_EQ(t.Barre[i].Diametro, attese[i].Diametro);
    }

    // Its chord rotations at both ends, N = 0, Lv 300, δ 1.5 cm, the
    // bottom bars in tension, no seismic detailing, at the collapse state.
    TMembroCorda m;
    m.b = t.B;
    m.h = t.H;
    const quarnet::TSezioneNew s = SezioneRettangolareCentrata(t.B, t.H, t.Barre);
    for (int e = 0; e < 2; ++e) {
        auto& est = m.Estremi[std::size_t(e)];
        est.Sezione = s;
        est.NumeroSezione = e + 1;
        est.Materiali.fc = t.fc;
        est.Materiali.Ec = 3.0e5;
        est.Materiali.fy = 4400;
        est.Materiali.Es = 2.1e6;
        TCombinazioneCorda c;
        c.M1 = -1.0e6;
        c.Lv1 = 300;
        c.Delta1 = 1.5;
        est.Combinazioni = {c};
    }
    m.Opzioni.R2 = false;
    m.Opzioni.GammaEl = true;
    m.Opzioni.DiamStaffa = 8;
    m.Opzioni.Passo = 20;
    TVerCapCorda y = VerificaRotazioneSnervamentoTrave(m);
    RiduciCapacitaCorda(y, FattoreCamiciaCA, false);
    TVerCapCorda u = VerificaRotazioneUltimaTrave(m);
    RiduciCapacitaCorda(u, FattoreCamiciaCA, true);
    for (int e = 0; e < 2; ++e) {
        SCOPED_TRACE(e);
        const auto& vy = y.Voci[std::size_t(e)][0];
        EXPECT_NEAR(vy.PhiY, 4.89597879e-05, 2e-4 * 4.89597879e-05);
        EXPECT_NEAR(vy.Capacita, 6.85831464e-03, 2e-4 * 6.85831464e-03);
        EXPECT_NEAR(vy.Rapporto, 1.371663, 2e-4 * 1.371663);
        const auto& vu = u.Voci[std::size_t(e)][0];
        EXPECT_NEAR(vu.ThetaY, 7.11055541e-03, 2e-4 * 7.11055541e-03);
        EXPECT_NEAR(vu.PhiU, 2.08548950e-04, 2e-4 * 2.08548950e-04);
        EXPECT_NEAR(vu.Lpl, 79.203593, 1e-5 * 79.203593);
        // The monolithic member's collapse rotation, not cut.
        EXPECT_NEAR(vu.Capacita, 1.06040446e-02, 2e-4 * 1.06040446e-02);
        EXPECT_NEAR(vu.Rapporto, 2.120809, 2e-4 * 2.120809);
    }
    EXPECT_TRUE(y.Verificata);
    EXPECT_TRUE(u.Verificata);
}

// Each end keeps its own bars; the kinds take the strengthening's bars
// where they lie (16: below y = 0 only; 19 on a flat beam wider than the
// rib: the rib's width, the bars outside it gone).
TEST(TraveConsolidataCorda, TipiEdEstremi)
{
    const auto barre = BarreAllargamento();
    const TBarreDuttilita fin = {{4, 4, 20}, {26, 4, 20}, {4, 46, 12}, {26, 46, 12}};
    // 16: 10 cm below.
    auto t = SezioneTraveConsolidataCorda({ConsolidamentoRinforzoInferiore, 0, 0, 10, 0}, barre, 30, 50,
                                          BarreTrave(), fin, 1.0, 200, 300);
    ASSERT_TRUE(t.Valido);
    EXPECT_DOUBLE_EQ(t.B, 30);
    EXPECT_DOUBLE_EQ(t.H, 60);
    EXPECT_NEAR(t.fc, (200.0 * 1500 + 300.0 * 300) / 1800, 1e-9);
    ASSERT_EQ(t.Barre.size(), 7u); // 4 existing, 3 below
    ASSERT_EQ(t.BarreFin.size(), 7u);
    EXPECT_EQ(t.BarreFin[0].Diametro, 20);
    EXPECT_NEAR(t.Barre[4].y, 4, 1e-4);
    EXPECT_NEAR(t.Barre[0].y, 14, 1e-4);
    // 19: a rib 20 wide and 15 deep under a 60 x 25 flat beam whose bars
    // lie at x 4 and 56: they fall outside the rib and leave the section.
    const TBarreDuttilita piatta = {{4, 4, 14}, {30, 4, 14}, {56, 4, 14}, {4, 21, 12}, {56, 21, 12}};
    t = SezioneTraveConsolidataCorda({ConsolidamentoNervatura, 20, 15, 0, 0},
                                     {{-6, -24, 3.0f}, {6, -24, 3.0f}, {0, 5, 1.0f}}, 60, 25, piatta, {}, 1.0, 200,
                                     300);
    ASSERT_TRUE(t.Valido);
    EXPECT_DOUBLE_EQ(t.B, 20);
    EXPECT_DOUBLE_EQ(t.H, 40);
    EXPECT_NEAR(t.fc, (200.0 * 500 + 300.0 * 300) / 800, 1e-9);
    ASSERT_EQ(t.Barre.size(), 3u); // the middle bar and the rib's two lower ones
    EXPECT_NEAR(t.Barre[0].x, 10, 1e-4);
    EXPECT_NEAR(t.Barre[0].y, 19, 1e-4);
    // Not a beam strengthening, no size, no ratio: nothing.
    EXPECT_FALSE(SezioneTraveConsolidataCorda({ConsolidamentoCamiciaPilastro, 10, 10, 0, 0}, barre, 30, 50,
                                              BarreTrave(), {}, 1.0, 200, 300)
                     .Valido);
    EXPECT_FALSE(SezioneTraveConsolidataCorda({ConsolidamentoAllargamentoTrave, 5, 5, 0, 10}, barre, 0, 50,
                                              BarreTrave(), {}, 1.0, 200, 300)
                     .Valido);
    EXPECT_FALSE(SezioneTraveConsolidataCorda({ConsolidamentoAllargamentoTrave, 5, 5, 0, 10}, barre, 30, 50,
                                              BarreTrave(), {}, 0.0, 200, 300)
                     .Valido);
}

} // namespace test_trave_consolidata_corda
