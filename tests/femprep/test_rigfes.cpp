// Cracked-stiffness parameter sets and matrix templates.
#include <gtest/gtest.h>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/vantor/Errori.h"

using namespace femprep;

namespace {

corlin::TSefInput ConCondizioni(std::initializer_list<uint8_t> tipi, std::initializer_list<uint8_t> inviluppi)
{
    corlin::TSefInput s;
    corlin::initZeroSefInput(s, 0);
    for (uint8_t t : tipi) {
        corlin::TSefAzione a;
        a.Tipo = t;
        s.Azioni.push_back(a);
    }
    s.TipiVerifica = inviluppi;
    return s;
}

std::array<double, 4> F(const corlin::TSefTipParamRigFes& p)
{
    return p.F;
}

} // namespace

TEST(RigFes, TabellaDegliInsiemi)
{
    TDatiRigFes d;
    d.fattoreTipo3a = 0.8f;
    d.fattoreTipo3b = 0.9f;
    for (int k = 0; k < 8; ++k)
        d.utente[static_cast<std::size_t>(k)].s = {0.1f * (k + 1), 0.2f, 0.3f, 0.4f};
    const auto difetto = corlin::getParamRigFesDefault();
    auto t = TabellaParamRigFes(d, difetto);
    EXPECT_EQ(t.size(), 18u); // sets 1..17
    EXPECT_EQ(F(t[1]), F(difetto));
    // User sets go in as s3, s1, s2, s4.
    EXPECT_EQ(F(t[2]), (std::array<double, 4>{0.3f, 0.1f, 0.2f, 0.4f}));
    EXPECT_EQ(F(t[10]), (std::array<double, 4>{0.8f, 0.8f, 0.8f, 0.8f}));
    EXPECT_EQ(F(t[12])[0], F(t[3])[1]);
    EXPECT_EQ(F(t[13])[0], F(t[7])[1]);

    d.daCaricoAssiale = true;
    d.tralicci.resize(2);
    d.tralicci[1].fattore2 = 0.25f;
    t = TabellaParamRigFes(d, difetto);
    EXPECT_EQ(t.size(), 26u); // 4 x 2 + 17 sets
    EXPECT_EQ(F(t[2]), (std::array<double, 4>{0, 0, 0, 0}));
    EXPECT_EQ(F(t[3]), (std::array<double, 4>{1, 0.5, 0.5, 0.5}));
    EXPECT_EQ(F(t[12]), (std::array<double, 4>{0.5, 0.5, 0.5, 0.5}));
    EXPECT_EQ(F(t[4 * 2 + 14]), F(t[3]));
    EXPECT_EQ(F(t[4 * 2 + 17]), (std::array<double, 4>{0.25, 0.25, 0.25, 0.25}));
}

TEST(RigFes, InsiemiDaCaricoAssiale)
{
    struct {
        double nu;
        double k;
    } casi[] = {{-0.2, 0.5}, {0.0, 0.5}, {0.3, 0.5}, {0.4, 0.6}, {0.5, 0.7}, {0.6, 0.7}};
    for (const auto& c : casi) {
        // nu = -N / A / s with A = 100, s = 200.
        const auto p = ParametriRigFesDaCaricoAssiale(-c.nu * 100 * 200, 100, 200);
        EXPECT_NEAR(p.F[1], c.k, 1e-12) << c.nu;
        EXPECT_DOUBLE_EQ(p.F[0], 1.0);
        EXPECT_DOUBLE_EQ(p.F[2], 0.5);
        EXPECT_DOUBLE_EQ(p.F[3], p.F[1]);
    }
}

TEST(RigFes, ModelliDiMatrice)
{
    // Conditions G, Q, kind 3, seismic X; envelopes SLV, SLD, SLE rare, SLC.
    const auto s = ConCondizioni({1, 2, 3, 4}, {0, 1, 2, 8});
    const auto d = ModelloMatriceRigFes(s, MRF_Default);
    ASSERT_EQ(d.size(), 5u);
    EXPECT_EQ(d[1], (corlin::TSefVettoreI{1, 1, 1, 1}));
    EXPECT_EQ(d[3], (corlin::TSefVettoreI{1, 1, 1, 1}));
    EXPECT_EQ(d[4], (corlin::TSefVettoreI{1, 1, 0, 1}));
    const auto p = ModelloMatriceRigFes(s, MRF_Pilastri);
    EXPECT_EQ(p[3], (corlin::TSefVettoreI{10, 10, 11, 10}));
    EXPECT_EQ(p[4], (corlin::TSefVettoreI{2, 6, 0, 2}));
    EXPECT_EQ(ModelloMatriceRigFes(s, MRF_Travi)[4], (corlin::TSefVettoreI{3, 7, 0, 3}));
    EXPECT_EQ(ModelloMatriceRigFes(s, MRF_Fondazioni)[4], (corlin::TSefVettoreI{1, 1, 0, 1}));
    EXPECT_EQ(ModelloMatriceRigFes(s, MRF_Origine1)[4], (corlin::TSefVettoreI{12, 13, 0, 12}));
    const auto t2 = ModelloMatriceRigFes(s, MRF_NumFissi + 1); // lattice type 2
    EXPECT_EQ(t2[3], (corlin::TSefVettoreI{24, 24, 25, 24}));
    EXPECT_EQ(t2[4], (corlin::TSefVettoreI{22, 23, 0, 22}));

    const auto cattiva = ConCondizioni({1, 10}, {0});
    try {
        ModelloMatriceRigFes(cattiva, MRF_Default);
        FAIL();
    } catch (const vantor::EMovra& e) {
        EXPECT_EQ(e.Messaggio(), "Azione di carico non prevista");
    }
}

TEST(RigFes, PushoverCopiaLaColonnaSLV)
{
    const auto s = ConCondizioni({1, 4}, {9, 0, 1});
    auto m = ModelloMatriceRigFes(s, MRF_Pilastri);
    UniformaMatriceRigFesPushover(s, m);
    EXPECT_EQ(m[2], (corlin::TSefVettoreI{2, 2, 2}));
    const auto senzaSLV = ConCondizioni({1}, {1});
    EXPECT_THROW(UniformaMatriceRigFesPushover(senzaSLV, m), vantor::ESituazioneNonPrevista);
}
