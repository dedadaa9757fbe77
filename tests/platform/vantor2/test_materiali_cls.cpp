#include <gtest/gtest.h>

#include <cmath>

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

// εc2 and εcu of the high-strength classes, NTC 2018 §4.1.2.1.2.1: never
// εc2 above εcu, and at C90/105 the two are the same 2.6‰ (the formula for
// εc2 gives 2.6005 there, which made the checks refuse the class).
TEST(MaterialiCls, DeformazioniAltaResistenzaNonSiIncrociano)
{
    for (int fck = 55; fck <= 90; fck += 5) {
        SCOPED_TRACE(fck);
        const TMaterCls m = MaterClsDaClasse(fck, fck + 15);
        EXPECT_LE(m.epsC2, m.epsCu);
        EXPECT_NEAR(m.epsC2, 2.0 + 0.085 * std::pow(fck - 50.0, 0.53), 0.005);
        EXPECT_NEAR(m.epsCu, 2.6 + 35.0 * std::pow((90.0 - fck) / 100.0, 4.0), 0.005);
    }
    const TMaterCls c90 = MaterClsDaClasse(90, 105);
    EXPECT_EQ(c90.epsC2, 2.6f);
    EXPECT_EQ(c90.epsCu, 2.6f);
}
