// The storey's amplification of a regular wall's edge forces.
#include <gtest/gtest.h>

#include "checks/walls/UVerificaPareteCARegolare.h"

using namespace checks;

TEST(PareteCordaPiano, AmplificazioneDelPiano)
{
    TInviluppoDiagBordoPiastra d{};
    for (std::size_t b = 0; b < 2; ++b)
        for (std::size_t k = 0; k < 18; ++k)
            d[b][k] = 10.0 * double(b) + double(k) + 1;
    TAzioniBordoPiastra a(3);
    for (std::size_t c = 0; c < a.size(); ++c)
        for (std::size_t k = 0; k < 10; ++k)
            a[c][k] = 100.0 * double(c) + double(k) + 1;
    const auto d0 = d;
    const auto a0 = a;
    // A factor of 1 or less changes nothing.
    for (double f : {1.0, 0.8, -2.0}) {
        AmplificaInviluppoBordoPiastra(f, d);
        AmplificaAzioniBordoPiastra(f, a);
        EXPECT_EQ(d, d0) << f;
        EXPECT_EQ(a, a0) << f;
    }
    AmplificaInviluppoBordoPiastra(1.25, d);
    AmplificaAzioniBordoPiastra(1.25, a);
    // Envelope: values 1 to 8, 11 and 15 (1-based) of both blocks.
    for (std::size_t b = 0; b < 2; ++b)
        for (std::size_t k = 0; k < 18; ++k) {
            const bool scalato = k < 8 || k == 10 || k == 14;
            EXPECT_DOUBLE_EQ(d[b][k], d0[b][k] * (scalato ? 1.25 : 1.0)) << b << " " << k;
        }
    // Combinations: values 1 to 4 and 6 to 9 of every entry from 1; entry
    // 0 holds no combination.
    EXPECT_EQ(a[0], a0[0]);
    for (std::size_t c = 1; c < a.size(); ++c)
        for (std::size_t k = 0; k < 10; ++k) {
            const bool scalato = k != 4 && k != 9;
            EXPECT_DOUBLE_EQ(a[c][k], a0[c][k] * (scalato ? 1.25 : 1.0)) << c << " " << k;
        }
}
