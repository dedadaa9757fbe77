// The residual settlement of a direct footing under the damage-limit
// pressure, on the hyperbolic law of its springs. Expected values:
// tests/checks/riferimenti/spostamento_sld_plinto.py.
#include <gtest/gtest.h>

#include "checks/foundations/UVerificaFondazioni.h"

using namespace checks;

TEST(SpostamentoSldPlinto, LeggeIperbolicaComeAMano)
{
    struct Caso {
        double sigma, qd;
        bool solo2;
        double k, ammesso, sigmaLim, u, ur, cs;
        int codice;
    };
    const Caso casi[] = {{1.5, 2.0, true, 3.0, 5.0, 4.6, 7.419355, 2.419355, 2.06, 0},
                         {1.5, 2.0, true, 3.0, 2.0, 4.6, 7.419355, 2.419355, 0.82, 11},
                         {1.5, 2.0, false, 3.0, 5.0, 2.0, 20.0, 15.0, 0.33, 11},
                         {5.0, 2.0, true, 3.0, 5.0, 4.6, 0, 0, 0, 10}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.ammesso + 10 * c.sigma);
        const TSpostamentoSldPlinto e = SpostamentoSldPlinto(c.sigma, c.qd, c.solo2, c.k, c.ammesso);
        EXPECT_TRUE(e.Eseguito);
        EXPECT_NEAR(e.SigmaLim, c.sigmaLim, 1e-9);
        EXPECT_NEAR(e.uTot, c.u, 1e-6);
        EXPECT_NEAR(e.uRes, c.ur, 1e-6);
        EXPECT_NEAR(e.CoeffSic, c.cs, 1e-9);
        EXPECT_EQ(e.Codice, c.codice);
    }
}
