// The plate design with the mean values of each mesh element: the means of
// the element's nodes kept apart by sign, against the hand values of
// riferimenti/piastre_medie_elemento.py.
#include <gtest/gtest.h>

#include <vector>

#include "checks/plates/UVerificaPiastre.h"

using namespace checks;

namespace {

using Righe = std::vector<std::vector<double>>;

struct CasoMedie {
    const char* nome;
    Righe minimi, massimi; // one row per node
    std::vector<double> lo, hi;
};

} // namespace

// A moment changing sign inside the element keeps both signs (nodes -100,
// -100, +20, +20 give -50 and +10, where the plain mean -40 would hide the
// +10 altogether); a force of one sign keeps its plain means; a seismic
// combination takes the negative parts of its least values and the
// positive parts of its greatest; a triangle divides by three.
TEST(PiastreMedie, MediePerSegnoDeiNodiDellElemento)
{
    const Righe uno = {{-100, 30, 10, 5, -4}, {-100, 30, -10, 7, -6}, {20, 30, 10, 9, -8}, {20, 30, -10, 11, -2}};
    const CasoMedie casi[] = {
        {"cambio di segno", uno, uno, {-50, 30, -5, 8, -5}, {10, 30, 5, 8, -5}},
        {"sismica",
         {{-60, 5, -8}, {-40, 6, -6}, {-30, 7, -4}, {-10, 8, -2}},
         {{-20, 9, -4}, {10, 10, -3}, {30, 11, -2}, {40, 12, -1}},
         {-35, 6.5, -5},
         {20, 10.5, -2.5}},
        {"triangolo", {{-90}, {30}, {30}}, {{-90}, {30}, {30}}, {-30}, {20}},
        {"nulla", {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, {0, 0}, {0, 0}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto r = MediaSollecitazioniElemento(c.minimi, c.massimi);
        ASSERT_EQ(r.Minimi.size(), c.lo.size());
        ASSERT_EQ(r.Massimi.size(), c.hi.size());
        for (std::size_t k = 0; k < c.lo.size(); ++k) {
            EXPECT_NEAR(r.Minimi[k], c.lo[k], 1e-12) << k;
            EXPECT_NEAR(r.Massimi[k], c.hi[k], 1e-12) << k;
        }
    }
    // The plain mean of the first case, which the centre of a bilinear
    // field reads, lies between the two and is neither.
    double media = 0;
    for (const auto& r : uno)
        media += r[0] / 4;
    EXPECT_NEAR(media, -40, 1e-12);
    // No node: nothing.
    EXPECT_TRUE(MediaSollecitazioniElemento({}, {}).Minimi.empty());
}

// The sums of the positive and of the negative parts, and their division
// by the count (a count of zero leaves the sums).
TEST(PiastreMedie, SommeEDivisione)
{
    std::vector<double> pos = {1, 1, 1, 1}, neg = {1, 1, 1, 1};
    SommaSollecitazioniPositive({3, -2, 0, 5}, pos);
    SommaSollecitazioniNegative({3, -2, 0, 5}, neg);
    DividiSollecitazioni(2, pos);
    DividiSollecitazioni(2, neg);
    EXPECT_EQ(pos, (std::vector<double>{2, 0.5, 0.5, 3}));
    EXPECT_EQ(neg, (std::vector<double>{0.5, -0.5, 0.5, 0.5}));
    DividiSollecitazioni(0, pos);
    EXPECT_EQ(pos, (std::vector<double>{2, 0.5, 0.5, 3}));
    // An empty sum takes the values' length.
    std::vector<double> vuota;
    SommaSollecitazioniNegative({-4, 2}, vuota);
    EXPECT_EQ(vuota, (std::vector<double>{-4, 0}));
}
