// Shrinkage, creep and the point-load deflection of TBS beams, and the
// studs' admissible diameters; the figures by hand: riferimenti/ritiro_tbs.py.
#include <gtest/gtest.h>

#include "modules/prem/TTBS2_class.h"

using namespace prem;

// Table 11.2.Va read between its rows and columns by inverse distance, a
// point on a corner taking it.
TEST(RitiroTbs, DeformazioneRitiroBase)
{
    struct Caso {
        float fck;
        int ur;
        double atteso;
    };
    const Caso casi[] = {
        {30, 50, -0.4775}, {40, 60, -0.38}, {40, 100, 0.0}, {30, 100, -0.062132}, {30, 75, -0.333159},
    };
    for (const auto& c : casi) {
        TTBS2_CL t;
        t.MatCLS.Resistenza2 = c.fck;
        t.DG.UmiditaRel = static_cast<uint8_t>(c.ur);
        EXPECT_NEAR(t.DeformazioneRitiroBase(), c.atteso, 1e-5) << c.fck << " " << c.ur;
    }
}

TEST(RitiroTbs, KhEViscosita)
{
    struct Caso {
        float h0;
        double kh, phi;
    };
    const Caso casi[] = {{200, 0.85, 1.76667}, {150, 0.925, 1.8}, {1000, 0.70, 1.6}, {50, 1.0, 2.0}};
    for (const auto& c : casi) {
        EXPECT_NEAR(TTBS2_CL::CoefficienteKh(c.h0), c.kh, 1e-5) << c.h0;
        EXPECT_NEAR(TTBS2_CL::CoefficienteViscosita(c.h0), c.phi, 1e-5) << c.h0;
    }
}

// 10 kN on 6000 mm, J 1e8 mm⁴: at mid-span P L³ / 48 E J; at a quarter from
// either end P b (3 L² - 4 b²) / 48 E J; nothing for a load off the span.
TEST(RitiroTbs, FrecciaCaricoConcentrato)
{
    EXPECT_NEAR(TTBS2_CL::FrecciaCaricoConcentrato(6000, 3000, 10, 1e8), 2.142857, 1e-5);
    EXPECT_NEAR(TTBS2_CL::FrecciaCaricoConcentrato(6000, 1500, 10, 1e8), 1.473214, 1e-5);
    EXPECT_NEAR(TTBS2_CL::FrecciaCaricoConcentrato(6000, 4500, 10, 1e8), 1.473214, 1e-5);
    EXPECT_EQ(TTBS2_CL::FrecciaCaricoConcentrato(6000, 6001, 10, 1e8), 0.0f);
    EXPECT_EQ(TTBS2_CL::FrecciaCaricoConcentrato(6000, 3000, 0.0005f, 1e8), 0.0f);
}

TEST(RitiroTbs, ConnettoriNonProgettabili)
{
    TTBS2_CL t;
    auto& p = t.Tipi.Params[0];
    p.DefaultTbs2();
    p.Pioli.Pio_Fi = 25;
    EXPECT_FALSE(t.ConnettoriNonProgettabili(0));
    p.Pioli.Pio_Fi = 26;
    EXPECT_TRUE(t.ConnettoriNonProgettabili(0));
    p.Pioli.Pio_Fi = 14;
    EXPECT_TRUE(t.ConnettoriNonProgettabili(0));
    p.DefaultTbs1();
    p.Pioli.Pio_Fi = 26;
    EXPECT_FALSE(t.ConnettoriNonProgettabili(0));
    EXPECT_THROW(t.ConnettoriNonProgettabili(10), std::exception);
}
