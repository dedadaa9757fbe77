// Cantilever moments and shears of direct footings from the contact
// pressures of a family. Expected values:
// tests/checks/riferimenti/mensole_plinto.py.
#include <gtest/gtest.h>

#include <vector>

#include "checks/foundations/Plinti_CalcoloVerifiche.h"

using namespace checks;

namespace {

// Footing 200 × 300, outline points 0..8, two combinations from linear
// stress planes (compression negative), no tension.
struct FamigliaMensole {
    TCoorxy punti;
    std::vector<std::vector<double>> pressioni;
    std::vector<double> centro;
    FamigliaMensole()
    {
        punti = {{0, 0}, {-100, 150}, {0, 150}, {100, 150}, {100, 0}, {100, -150}, {0, -150}, {-100, -150}, {-100, 0}};
        const double piani[2][3] = {{-1.0, -0.005, -0.2 / 150}, {0.3, -0.023, 0.0}};
        pressioni.assign(3, std::vector<double>(9, 0.0));
        centro.assign(3, 0.0);
        for (int i = 1; i <= 2; ++i) {
            const auto& p = piani[i - 1];
            for (int k = 0; k <= 8; ++k) {
                const double s = p[0] + p[1] * punti[k].x + p[2] * punti[k].y;
                pressioni[i][k] = s < 0 ? -s : 0;
            }
            centro[i] = p[0];
        }
    }
};

} // namespace

TEST(MensolePlinto, TrapezioETriangolo)
{
    struct Caso {
        double ex, ey, l;
        double T1, M1, T2, M2;
    };
    // The second pair takes the triangular branch: the centre is in tension.
    const Caso casi[] = {{0, 0, 0, 33000.0, 2550000.0, 26086.9565, 1852551.9849},
                         {10, 20, 0, 30652.8955, 2513333.3333, 24050.9855, 1574669.1871},
                         {0, 0, 30, 26880.0, 1651200.0, 25095.0, 1075550.0}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.l + c.ex);
        FamigliaMensole f;
        TMensolaPlinto a, b;
        MomentiMensolaPlintoDiretto(f.punti, f.pressioni, c.ey, c.ex, 2, c.l, c.l, 300, 200, f.centro, a, b);
        EXPECT_NEAR(a.taglio, c.T1, 1e-3);
        EXPECT_NEAR(a.momento, c.M1, 1e-2);
        EXPECT_NEAR(b.taglio, c.T2, 1e-3);
        EXPECT_NEAR(b.momento, c.M2, 1e-2);
        // The family keeps its centre values with compression positive.
        EXPECT_DOUBLE_EQ(f.centro[1], 1.0);
    }
}

TEST(MensolePlinto, LatiMaiCompressi)
{
    FamigliaMensole f;
    for (auto& riga : f.pressioni)
        for (double& p : riga)
            p = 0;
    TMensolaPlinto a, b;
    MomentiMensolaPlintoDiretto(f.punti, f.pressioni, 0, 0, 2, 0, 0, 300, 200, f.centro, a, b);
    EXPECT_EQ(a.momento, 0);
    EXPECT_EQ(a.taglio, 0);
    EXPECT_EQ(b.momento, 0);
    double R = 0, M = 0;
    RisultanteTrapezio(100, 2, 2, R, M);  // uniform 2 daN/cm over 100 cm
    EXPECT_DOUBLE_EQ(R, 200);
    EXPECT_DOUBLE_EQ(M, 10000);
}
