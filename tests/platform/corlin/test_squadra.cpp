// The solver's resident threads: each part runs once whoever runs it, a
// section started from inside a section or beside another caller's still
// runs all its parts, and an exception reaches the caller.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/corlin/Fem_Squadra.h"

using corlin::fem::InSquadra;

TEST(Squadra, OgniParteUnaVoltaAncheAnnidataEAccanto)
{
    // Many short sections in a row (as the Lanczos makes them), some with
    // more parts than threads, some nested, two callers at once.
    auto sezioni = [](int quante, std::atomic<long>& somma) {
        for (int s = 0; s < quante; ++s) {
            const int parti = 1 + s % 37;
            std::vector<std::atomic<int>> volte(static_cast<std::size_t>(parti));
            InSquadra(parti, [&](int k) {
                ++volte[static_cast<std::size_t>(k)];
                if (s % 11 == 0)
                    InSquadra(3, [&](int j) { somma += j; });
            });
            for (const auto& v : volte)
                ASSERT_EQ(v.load(), 1);
            somma += parti;
        }
    };
    std::atomic<long> a{0}, b{0};
    std::thread altro([&] { sezioni(500, b); });
    sezioni(500, a);
    altro.join();
    // sum of 1 + s % 37, plus 3 per nested section (parts 0+1+2) per part.
    long atteso = 0;
    for (int s = 0; s < 500; ++s)
        atteso += (1 + s % 37) * (s % 11 == 0 ? 4 : 1);
    EXPECT_EQ(a.load(), atteso);
    EXPECT_EQ(b.load(), atteso);
}

TEST(Squadra, EccezioneDellaParteMinoreEPoiDiNuovoAlLavoro)
{
    try {
        InSquadra(8, [](int k) {
            if (k == 5 || k == 3)
                throw std::runtime_error(std::to_string(k));
        });
        FAIL() << "nessuna eccezione";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "3");
    }
    std::atomic<int> fatte{0};
    InSquadra(64, [&](int) { ++fatte; });
    EXPECT_EQ(fatte.load(), 64);
}
