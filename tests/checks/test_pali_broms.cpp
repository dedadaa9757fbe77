// Broms' lateral capacity of a pile whose horizontal load acts above the
// ground: the free length, or the moment that a free head carries with its
// shear. Expected values: tests/checks/riferimenti/pali_trasversale.py.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "checks/foundations/Pali_ProcedureComuni.h"

using namespace checks;

// The horizontal load 100 cm above the ground: a free head carries it as the
// moment M = H·e with its shear, a restrained head is held at that height
// (its own moment is the restraint's answer, not a load). Every mechanism
// loses capacity with the longer lever arm.
TEST(PaliTrasversale, BromsConCaricoSopraIlTerreno)
{
    struct Caso {
        bool argilla;
        double L, My;
        bool bloccata;
        double Hult;
    };
    const Caso casi[] = {
        {false, 300, 6e6, true, 26542.500},   // intermediate (e = 0: 35390)
        {false, 300, 1e7, true, 36542.500},   // intermediate (e = 0: short, 46170)
        {false, 800, 5e6, true, 36115.701},   // long (e = 0: 48689.273)
        {false, 300, 2e6, false, 10287.650},  // free head, long (e = 0: short, 15390)
        {false, 800, 5e6, false, 21222.679},  // free head, long (e = 0: 30672.320)
        {true, 300, 6e6, true, 27973.543},    // intermediate (e = 0: 38863.033)
        {true, 300, 2e7, true, 56700.000},    // short: a translation, whatever e
        {true, 800, 5e6, true, 38319.696},    // long (e = 0: 53098.256)
        {true, 300, 2e6, false, 9623.641},    // free head, long (e = 0: short, 14295.067)
        {true, 800, 5e6, false, 21718.422},   // free head, long (e = 0: 33062.793)
    };
    Tvett hx1{}, hy1{}, hx2{}, hy2{};
    hx1[1] = 10000;
    for (const auto& c : casi) {
        TMatStratigrafia t{};
        t[1][2] = 1500;
        t[1][5] = 0.0019f;
        if (c.argilla)
            t[1][9] = 0.5f;
        else
            t[1][4] = 30;
        TMomentiTestaPalo m;
        m.My1[1] = 10000 * 100;  // the moment of a free head, daN·cm
        if (c.bloccata)
            m.altezza = 100;     // the restraint above the ground
        TRisCaricoTrasversale r;
        CalcolaCaricoLimiteTrasversalePalo(vantor::TNormativa::Norm1, 0, 1, 0, hx1, hy1, hx2, hy2, 100, 0.3, c.bloccata, 1, 0, 60, c.L, 300000,
                                           c.My, 1, t, r, &m);
        EXPECT_NEAR(r.Hult, c.Hult, 0.01) << c.argilla << " L " << c.L << " My " << c.My << " " << c.bloccata;
        EXPECT_NEAR(r.CoeffSicHult, c.Hult / 10000, 1e-6);
    }

    // Under the 2018 code each shear gets the capacity at its own height: the
    // moment of set 2 is twice that of set 1, and the shear 8000 daN with
    // e = 100 cm governs over the 10000 daN at the ground. Clay, free head,
    // L 800, My 5e6: Hu(e = 100) = 21718.422, /1.3.
    TMatStratigrafia t{};
    t[1][2] = 1500;
    t[1][9] = 0.5f;
    hx2[1] = 8000;
    TMomentiTestaPalo m;
    m.My2[1] = 8000 * 100;
    TRisCaricoTrasversale r;
    CalcolaCaricoLimiteTrasversalePalo(vantor::TNormativa::DM2018, 0, 1, 1, hx1, hy1, hx2, hy2, 100, 0.3, false, 1, 0, 60, 800, 300000, 5e6, 1,
                                       t, r, &m);
    EXPECT_NEAR(r.Hult, 21718.422 / 1.3, 0.01);
    EXPECT_NEAR(r.TagliomaxH, 8000, 1e-9);
    EXPECT_NEAR(r.CoeffSicHult, 21718.422 / 1.3 / 8000, 1e-6);
    EXPECT_NEAR(r.SisQTRPalo, 100 * 21718.422 / (std::numbers::pi / 2 * 60 * 800), 1e-4);
}

// The older codes classify the site by zone and soil category: the lateral
// capacity takes the zone's acceleration and the category's soil factor
// (OPCM 3274, §3.2.1 and §3.2.3), the allowable-stress method no factor and
// no seismic zone 4. Values: tests/checks/riferimenti/pali_zona_suolo.py.
TEST(PaliTrasversale, AccelerazioneDiZonaECoefficienteDiSuolo)
{
    struct TCasoZona {
        int zona;
        bool ta;
        double ag;
    };
    const TCasoZona zone[] = {{1, false, 0.35}, {2, false, 0.25}, {3, false, 0.15}, {4, false, 0.05},
                              {0, false, 0.0},  {5, false, 0.0},  {1, true, 0.35},  {3, true, 0.15},
                              {4, true, 0.0}};
    for (const auto& c : zone)
        EXPECT_DOUBLE_EQ(AgZonaSismicaPali(c.zona, c.ta), c.ag) << c.zona << " " << c.ta;
    struct TCasoSuolo {
        int categoria;   // 1 A .. 5 E, 6 S1-S2, 0 none
        bool ta;
        double S;
    };
    const TCasoSuolo suoli[] = {{1, false, 1.0},  {2, false, 1.25}, {3, false, 1.25}, {4, false, 1.35},
                                {5, false, 1.25}, {6, false, 1.35}, {0, false, 1.0},  {4, true, 1.0},
                                {2, true, 1.0}};
    for (const auto& c : suoli)
        EXPECT_DOUBLE_EQ(CoeffSuoloPali(c.categoria, c.ta), c.S) << c.categoria << " " << c.ta;
}
