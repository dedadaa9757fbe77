#include <gtest/gtest.h>

#include "platform/vantor2/Materiali.h"

using namespace vantor2;

// Derived values of the usual grades against the codes' table (EN 1992-1-1
// table 3.1, NTC 2018 §11.2.10): the record holds daN/cm² (10 per MPa) and
// strains in per mille.
TEST(MaterialiCls, ValoriDerivatiDaTabella)
{
    struct Caso {
        int fck, rck;
        double fctm, fctk005, EcmGPa, epsC2, epsCu;
    };
    const Caso casi[] = {
        {25, 30, 2.56, 1.80, 31, 2.0, 3.5},
        {50, 60, 4.07, 2.85, 37, 2.0, 3.5},
        {70, 85, 4.61, 3.23, 41, 2.4, 2.7},
        {90, 105, 5.04, 3.53, 44, 2.6, 2.6},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE("C" + std::to_string(c.fck) + "/" + std::to_string(c.rck));
        const TMaterCls m = MaterClsDaClasse(c.fck, c.rck);
        EXPECT_EQ(m.Nome, "C" + std::to_string(c.fck) + "/" + std::to_string(c.rck));
        EXPECT_NEAR(m.fck / 10.0, c.fck, 1e-6);
        EXPECT_NEAR(m.fctm / 10.0, c.fctm, 0.01);
        EXPECT_NEAR(m.fctk005 / 10.0, c.fctk005, 0.01);
        EXPECT_NEAR(m.Ec / 10000.0, c.EcmGPa, 0.5); // the table rounds to GPa
        EXPECT_NEAR(m.epsC2, c.epsC2, 0.05);
        EXPECT_NEAR(m.epsCu, c.epsCu, 0.05);
    }
}

// The two tensile-strength laws meet at C50/60: no jump in fctm around it.
TEST(MaterialiCls, TrazioneContinuaAlCambioDiLegge)
{
    const float sotto = MaterClsDaClasse(50, 60).fctm, sopra = MaterClsDaClasse(55, 67).fctm;
    EXPECT_GT(sopra, sotto);
    EXPECT_LT(sopra - sotto, 2.0f); // 0.2 MPa
}
