// Design envelopes of dissipative walls over their height against
// riferimenti/pareti_aperture_inviluppi.py (NTC 2018 §7.4.4.5.1, EN 1998-1
// 5.5.2.4.1(5) and (7)): the critical zone's moment envelope of a slender
// wall and the shear envelope of walls in dual systems, when each applies,
// never below the analysis, and the edge cases of the heights.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "checks/walls/UPareteApertureProgetto.h"

using namespace checks;

namespace {

// The script's wall: five storeys of 300 cm, sections every 150 cm.
std::vector<TSezioneInviluppoParete> SezioniInvT()
{
    const double M[] = {1.2e7, 9.0e6, 6.5e6, 4.6e6, 3.2e6, 2.4e6, 2.0e6, 1.5e6, 0.9e6, 3.0e6, 0.1e6};
    const double V[] = {4.0e4, 3.8e4, 3.5e4, 3.0e4, 2.5e4, 2.0e4, 1.5e4, 1.0e4, 0.8e4, 0.5e4, 0.3e4};
    std::vector<TSezioneInviluppoParete> s;
    for (int i = 0; i < 11; ++i)
        s.push_back({150.0 * i, M[i], -0.9 * M[i], M[i], V[i]});
    return s;
}

} // namespace

TEST(PareteApertureInviluppi, QuandoSiApplicano)
{
    struct TCaso {
        uint8_t norma;
        char classe;
        bool zona, sismica, doppi, snella;
        bool momenti, taglio;
    };
    const TCaso casi[] = {
        {6, 'B', true, true, false, true, true, true},    // current rules, slender
        {6, 'B', true, true, true, false, false, false},  // squat: neither
        {6, 'N', true, true, true, true, false, false},   // non-dissipative
        {5, 'A', true, true, false, false, true, false},  // 2008 rules: moments always
        {5, 'B', true, true, true, false, true, true},    // 2008 class B, dual system
        {3, 'M', true, true, true, false, true, true},    // Eurocode 8 M, dual system
        {3, 'H', true, true, false, true, true, false},   // not a dual system
        {3, 'L', true, true, true, true, false, false},   // low class
        {6, 'A', false, true, true, true, false, false},  // no seismic zone
        {5, 'A', true, false, true, true, false, false},  // not a seismic wall
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(1, c.classe) + std::to_string(c.norma));
        EXPECT_EQ(InviluppoMomentiRichiestoAperture(static_cast<vantor::TNormativa>(c.norma), c.classe, c.zona, c.sismica, c.snella), c.momenti);
        EXPECT_EQ(InviluppoTaglioRichiestoAperture(static_cast<vantor::TNormativa>(c.norma), c.classe, c.zona, c.sismica, c.doppi, c.snella), c.taglio);
    }
}

TEST(PareteApertureInviluppi, MomentiAMano)
{
    auto s = SezioniInvT();
    InviluppoMomentiZonaCriticaAperture(s, 300, 1500);
    // The script: M, Mmin, Mmax per section.
    const double atteso[11][3] = {
        {12000000.0, -10800000.0, 12000000.0}, {12000000.0, -10800000.0, 12000000.0},
        {12000000.0, -10800000.0, 12000000.0}, {10512500.0, -9461250.0, 10512500.0},
        {9025000.0, -8122500.0, 9025000.0},    {7537500.0, -6783750.0, 7537500.0},
        {6050000.0, -5445000.0, 6050000.0},    {4562500.0, -4106250.0, 4562500.0},
        {3075000.0, -2767500.0, 3075000.0},    {3000000.0, -2700000.0, 3000000.0},
        {100000.0, -90000.0, 100000.0},
    };
    for (std::size_t i = 0; i < s.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(s[i].M, atteso[i][0], 1e-6 * atteso[i][0]);
        EXPECT_NEAR(s[i].MMin, atteso[i][1], 1e-6 * std::fabs(atteso[i][1]));
        EXPECT_NEAR(s[i].MMax, atteso[i][2], 1e-6 * atteso[i][2]);
    }
    // At 1350 cm the analysis (3.0e6) is above the line (1.5875e6): kept.
    EXPECT_GT(s[9].M, 1.5875e6 * 1.5);
    // A section exactly at hcr takes the base values; a wall no higher
    // than its critical height has the base values throughout; a height
    // that is not a number leaves the sections as they were.
    auto t = SezioniInvT();
    InviluppoMomentiZonaCriticaAperture(t, 1500, 1500);
    for (const auto& x : t)
        EXPECT_DOUBLE_EQ(x.M, 1.2e7);
    auto u = SezioniInvT();
    InviluppoMomentiZonaCriticaAperture(u, std::nan(""), 1500);
    EXPECT_DOUBLE_EQ(u[5].M, 2.4e6);
    std::vector<TSezioneInviluppoParete> vuota;
    InviluppoMomentiZonaCriticaAperture(vuota, 300, 1500);
    EXPECT_TRUE(vuota.empty());
}

TEST(PareteApertureInviluppi, TagliAMano)
{
    auto s = SezioniInvT();
    InviluppoTaglioSistemiDoppi(s, 1500);
    // The script: V(H/3) 28333.33; then the line to Vb/2 = 20000 at the top.
    const double atteso[11] = {40000, 38000, 35000, 30000, 27500, 26250, 25000, 23750, 22500, 21250, 20000};
    for (std::size_t i = 0; i < s.size(); ++i)
        EXPECT_NEAR(s[i].V, atteso[i], 1e-6 * atteso[i]) << i;
    // A section whose own shear is above the line keeps it.
    auto t = SezioniInvT();
    t[6].V = 3.2e4;
    InviluppoTaglioSistemiDoppi(t, 1500);
    EXPECT_DOUBLE_EQ(t[6].V, 3.2e4);
    // No section above H/3: nothing changes; no section below but the
    // base: the base is the section below.
    std::vector<TSezioneInviluppoParete> basse{{0, 0, 0, 0, 4.0e4}, {300, 0, 0, 0, 3.0e4}};
    InviluppoTaglioSistemiDoppi(basse, 1500);
    EXPECT_DOUBLE_EQ(basse[1].V, 3.0e4);
    std::vector<TSezioneInviluppoParete> due{{0, 0, 0, 0, 4.0e4}, {1000, 0, 0, 0, 1.0e4}};
    InviluppoTaglioSistemiDoppi(due, 1500);
    // V(H/3) = max(20000, 10000 + 30000 (1000 - 500)/1000) = 25000; at
    // 1000: 20000 + 5000 (500/1000) = 22500.
    EXPECT_NEAR(due[1].V, 22500, 1e-9);
    auto u = SezioniInvT();
    InviluppoTaglioSistemiDoppi(u, 0);
    EXPECT_DOUBLE_EQ(u[10].V, 3000);
}
