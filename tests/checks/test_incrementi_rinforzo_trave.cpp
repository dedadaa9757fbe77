// A strengthened beam's section for its chord-rotation checks: width,
// height, outline, the existing bars inside the new outline and the
// strengthening's bars. Reference values: riferimenti/incrementi_rinforzo_trave.py.
#include <gtest/gtest.h>

#include <vector>

#include "checks/existing/UContributoConsolidamento.h"
#include "checks/existing/UIncrementiRinforzoTrave.h"

namespace test_incrementi_rinforzo_trave {

using namespace checks;

// The 30 x 50 beam of the script: two spans of two check sections, the same
// bars in each.
TVettArmSez_Pga ArmatureTraveRinf()
{
    TArmaturaSezionePGA g;
    g.NumeroSezione = 1;
    const struct {
        float x, y, d;
    } barre[] = {{-11, -21, 16}, {0, -21, 16}, {11, -21, 16}, {-11, 21, 14}, {11, 21, 14}, {-11, 0, 12}};
    for (const auto& b : barre) {
        g.Punti.push_back({b.x, b.y});
        g.Diametri.push_back(b.d);
    }
    return TVettArmSez_Pga(2, std::vector<TArmaturaSezionePGA>(2, g));
}

vantor::TVetPointS ContornoTraveRinf() { return {{-15, -25}, {-15, 25}, {15, 25}, {15, -25}}; }

TEST(IncrementiRinforzoTrave, SezioniDeiQuattroRinforzi)
{
    const std::vector<TBarraRinforzoTrave> barre = {{-10, -31, 2.01f}, {10, -31, 2.01f}, {0, 0, 1.0f}, {0, 5, 1.5f}};
    const struct {
        TRinforzoTrave r;
        double b, h;
        float xa, xb, ya, yb;
        std::size_t nBarre;
        double inf, sup;
        std::vector<double> diametri;
    } casi[] = {
        // A bar at y = 0 is lower for the bottom reinforcement and the rib,
        // upper for the widening.
        {{ConsolidamentoRinforzoInferiore, 0, 0, 10, 12}, 30, 60, -15, 15, -35, 25, 9, 12.182831, 3.078761,
         {17.524422, 17.524422, 12.360774}},
        {{ConsolidamentoAllargamentoTrave, 5, 5, 5, 10}, 40, 65, -20, 20, -35, 30, 10, 11.182831, 5.578761,
         {17.524422, 17.524422, 12.360774, 15.138795}},
        // The narrower jacket leaves out the bars at x = ±11; no top
        // increase, no upper strengthening bars.
        {{ConsolidamentoRinforzoTrave, 20, 0, 8}, 20, 58, -10, 10, -33, 25, 3, 6.030619, 0.0, {17.524422, 17.524422}},
        // A rib wider than the beam keeps the beam's width.
        {{ConsolidamentoNervatura, 40, 20}, 30, 70, -15, 15, -45, 25, 9, 12.182831, 3.078761,
         {17.524422, 17.524422, 12.360774}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.r.Tipo);
        auto arm = ArmatureTraveRinf();
        auto contorno = ContornoTraveRinf();
        double b = 30, h = 50;
        CalcolaIncrementiRinforzoTrave(c.r, barre, contorno, 1.2, b, h, arm);
        EXPECT_DOUBLE_EQ(b, c.b);
        EXPECT_DOUBLE_EQ(h, c.h);
        const vantor::TVetPointS atteso = {{c.xa, c.ya}, {c.xa, c.yb}, {c.xb, c.yb}, {c.xb, c.ya}};
        EXPECT_EQ(contorno, atteso);
        for (const auto& campata : arm)
            for (const auto& g : campata) {
                EXPECT_EQ(g.NumeroSezione, 1);
                ASSERT_EQ(g.Punti.size(), c.nBarre);
                ASSERT_EQ(g.Diametri.size(), c.nBarre);
                EXPECT_NEAR(g.ABasso, c.inf, 1e-5);
                EXPECT_NEAR(g.AAlto, c.sup, 1e-5);
                EXPECT_NEAR(g.ATot, c.inf + c.sup, 1e-5);
                const std::size_t primo = c.nBarre - c.diametri.size();
                for (std::size_t k = 0; k < c.diametri.size(); ++k)
                    EXPECT_NEAR(g.Diametri[primo + k], c.diametri[k], 1e-4);
            }
    }
}

TEST(IncrementiRinforzoTrave, CasiSenzaBarreOSenzaEffetto)
{
    // No strengthening bars: the existing bars inside the outline, areas
    // from their diameters (the bar at y = 0 lower).
    auto arm = ArmatureTraveRinf();
    auto contorno = ContornoTraveRinf();
    double b = 30, h = 50;
    CalcolaIncrementiRinforzoTrave({ConsolidamentoRinforzoInferiore, 0, 0, 10, 12}, {}, contorno, 1.2, b, h, arm);
    EXPECT_EQ(arm[1][1].Punti.size(), 6u);
    EXPECT_NEAR(arm[1][1].ABasso, 3 * AreaCerchioDiametro(1.6f) + AreaCerchioDiametro(1.2f), 1e-5);
    EXPECT_NEAR(arm[1][1].AAlto, 2 * AreaCerchioDiametro(1.4f), 1e-5);
    // A rib without height takes no bars.
    arm = ArmatureTraveRinf();
    contorno = ContornoTraveRinf();
    b = 30, h = 50;
    CalcolaIncrementiRinforzoTrave({ConsolidamentoNervatura, 20, 0}, {{0, -25, 3.0f}}, contorno, 1.0, b, h, arm);
    EXPECT_DOUBLE_EQ(b, 20);
    EXPECT_DOUBLE_EQ(h, 50);
    // The 20 cm rib under the 30 cm beam: only the bar at x = 0 stays.
    ASSERT_EQ(arm[0][0].Punti.size(), 1u);
    EXPECT_NEAR(arm[0][0].ABasso, AreaCerchioDiametro(1.6f), 1e-6);
    EXPECT_EQ(arm[0][0].AAlto, 0.0f);
    // A column's jacket: no beam section at all.
    arm = ArmatureTraveRinf();
    contorno = ContornoTraveRinf();
    b = 30, h = 50;
    CalcolaIncrementiRinforzoTrave({ConsolidamentoCamiciaPilastro, 5, 5}, {{0, -25, 3.0f}}, contorno, 1.0, b, h, arm);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(contorno, ContornoTraveRinf());
    EXPECT_EQ(arm[0][0].Punti.size(), 6u);
    // Another kind: nothing changes.
    b = 30, h = 50;
    CalcolaIncrementiRinforzoTrave({ConsolidamentoRingrossoTraveT, 5, 5, 5}, {{0, -25, 3.0f}}, contorno, 1.0, b, h,
                                   arm);
    EXPECT_EQ(b, 30);
    EXPECT_EQ(h, 50);
    EXPECT_EQ(arm[0][0].ATot, 0.0f); // never filtered: the areas as given
}

} // namespace test_incrementi_rinforzo_trave
