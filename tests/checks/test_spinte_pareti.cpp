// Earth thrust on retaining walls, static, at rest and pseudo-static.
// Expected values: tests/checks/riferimenti/spinte_pareti.py.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "checks/geotech/ModComuni_GEO_02.h"

using namespace checks;

namespace {

// One layer 1000 cm thick, deeper than the 300 cm wall, so the stress at the foot comes from this
// soil alone. With fi = 30 the static coefficients are 1/3 active and 3 passive.
TColonnaParete Sabbia()
{
    TColonnaParete c;
    TStratoParete s;
    s.Sp = 1000;
    s.Ps = 1800;
    s.fi = 30;
    c.strati.push_back(s);
    return c;
}

// Ground level with the head, so the soil acts on the full 300 cm. Returned by value: a test can
// change its own copy without affecting the others.
TDatiParete Parete()
{
    TDatiParete p;
    p.L = 500;
    p.quotaPiede = 0;
    p.quotaTesta = 300;
    p.quotaPC = 300;
    p.betaM = 0.38;
    return p;
}

} // namespace

TEST(SpintePareti, StaticaESismica)
{
    struct Caso {
        double ag;
        int lato;
        double pPiede, forza, braccio;
    };
    // Static rows by hand: the vertical stress at the foot is 1800 · 300 / 1e6 = 0.54, so the
    // active pressure is 0.54 / 3 = 0.18. The triangle gives 0.18 · 300 / 2 · 500 = 13500, acting
    // 300 / 3 = 100 above the foot. Side 1 is active, side 0 passive.
    const Caso casi[] = {{0, 1, 0.180000, 13500.0, 100.0},
                         {0, 0, 1.620000, 121500.0, 100.0},
                         {0.25, 1, 0.271015, 20326.1406, 100.0},
                         {0.25, 0, 1.311153, 98336.4799, 100.0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.ag + c.lato);
        TSpettroParete s;
        // The table holds ag as a fraction of g; the spectrum takes it in m/s².
        s.ag = c.ag * 9.81;
        s.SS = 1.2;
        double b = 0, F = 0, pp = 0, pt = 0;
        CalcolaSpintaTerrenoParete(vantor::TNormativa::DM2018, Sabbia(), s, b, F, pp, pt, c.lato, Parete());
        EXPECT_NEAR(pp, c.pPiede, 1e-6);
        EXPECT_NEAR(pt, 0, 1e-12);
        EXPECT_NEAR(F, c.forza, 1e-3);
        EXPECT_NEAR(b, c.braccio, 1e-9);
    }
}

// The head stands 100 cm out of the ground: the soil acts on 200 cm.
TEST(SpintePareti, TestaFuoriTerraERiposo)
{
    TDatiParete p = Parete();
    p.quotaPC = 200;
    double b = 0, F = 0, pp = 0, pt = 0;
    CalcolaSpintaTerrenoParete(vantor::TNormativa::DM2018, Sabbia(), TSpettroParete{}, b, F, pp, pt, 1, p);
    // 1800 · 200 / 1e6 / 3 = 0.12, then 0.12 · 200 / 2 · 500 = 6000.
    EXPECT_NEAR(pp, 0.12, 1e-9);
    EXPECT_NEAR(F, 6000, 1e-6);
    EXPECT_NEAR(b, 200.0 / 3, 1e-9);
    // At rest: K0 = 1 − sin φ on both sides whatever the acceleration.
    p = Parete();
    p.riposo = true;
    TSpettroParete s;
    s.ag = 0.3 * 9.81;
    CalcolaSpintaTerrenoParete(vantor::TNormativa::DM2018, Sabbia(), s, b, F, pp, pt, 1, p);
    EXPECT_NEAR(pp, 0.5 * 0.54, 1e-9);
    CalcolaSpintaTerrenoParete(vantor::TNormativa::DM2018, Sabbia(), s, b, F, pp, pt, 0, p);
    EXPECT_NEAR(pp, 0.5 * 0.54, 1e-9);
    // A foot not below the ground carries no thrust.
    p = Parete();
    p.quotaPC = -10;
    CalcolaSpintaTerrenoParete(vantor::TNormativa::DM2018, Sabbia(), TSpettroParete{}, b, F, pp, pt, 1, p);
    // F still holds the non-zero thrust of the previous call, so the routine itself must write the
    // zero.
    EXPECT_EQ(F, 0);
    // Rankine from the coefficient routines.
    double K = 0;
    const double r = std::numbers::pi / 180;
    CoefficienteSpintaAttivaSismica(0, K, 0, 0, 0, 90 * r, 0, 30 * r);
    EXPECT_NEAR(K, 1.0 / 3, 1e-12);
    CoefficienteSpintaPassivaSismica(0, K, 0, 0, 0, 90 * r, 30 * r);
    EXPECT_NEAR(K, 3, 1e-12);
}

TEST(SpintePareti, TensioniConFalda)
{
    TColonnaParete c;
    TStratoParete a;
    a.Sp = 200;
    a.Ps = 1800;
    TStratoParete b = a;
    b.Sp = 500;
    b.Ps = 1900;
    b.Psfalda = 1000;
    b.falda = true;
    c.strati = {a, b};
    // The water table falls inside the second layer, 100 cm below its top, so that layer has to be
    // split there.
    c.ProfFalda = 300;
    double sv = 0, se = 0;
    TensioniVerticaliStratigrafia(c, sv, se, 500, 0);
    // 200·1800 + 100·1900 above the water, 200 below (1000 + 1000 total)
    EXPECT_NEAR(sv, (200 * 1800 + 100 * 1900 + 200 * 2000) / 1e6, 1e-12);
    // Total minus effective is 0.95 − 0.75 = 0.20, the pressure of 200 cm of water.
    EXPECT_NEAR(se, (200 * 1800 + 100 * 1900 + 200 * 1000) / 1e6, 1e-12);
}
