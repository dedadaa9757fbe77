// Modal lateral patterns of the push on a 3-storey shear frame (equal floor
// masses, equal storey stiffnesses), against the closed form of the chain
// (tests/calcrun/riferimenti/modale_tre_piani.py, values in modale_tre_piani.txt):
// - the first mode's pattern is the mode shape times the floor masses;
// - the modal combination is the CQC of m·Γj·φj·Sa(Tj) over the modes;
// - the X action of the symmetric frame has no Y force nor moments.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "../platform/corlin/Modelli.h"
#include "calcrun/pushover/UPushover.h"
#include "support/cartella_prova.h"
#include "calcrun/pushover/UPushoverInput.h"
#include "calcrun/pushover/UPushoverModello.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_utils.h"

using namespace calcrun;

namespace test_pushover_modale {

// Ratios of floors 1 and 2 to the top floor (modale_tre_piani.txt).
constexpr double Modo1[2] = {0.4450418679, 0.8019377358};
constexpr double CQC[2] = {0.4570070770, 0.8015986608};

TDatiModaliPushover Modi(const corlin::TSefInput& s, const char* nome)
{
    TDatiModaliPushover d;
    std::string errore;
    const cartella_prova::TCartellaProva cartella;
    const auto file = cartella / nome;
    EXPECT_TRUE(PreparazioneDatiModaliPushover(s, file.string(), d, errore)) << errore;
    return d;
}

TEST(PushoverModale, TelaioTrePianiModoECombinazione)
{
    // A response curve proportional to the period over the frame's periods,
    // so that the modes weigh as T_j / T_1 whatever the storey stiffness.
    corlin::TSefInput s = corlin::prova::TelaioShearType(3, 2.0, 300);
    s.Spettri[0].Periodi = {0.0, 100.0};
    s.Spettri[0].Accelerazioni = {0.0, 100.0 * 981.0};
    s.Smorzamento = 5.0;
    const TDatiModaliPushover d = Modi(s, "movra_test_modi_tre_piani");
    ASSERT_EQ(d.FxMaster.size(), 4u);
    ASSERT_EQ(d.CombXMaster.size(), 4u);
    ASSERT_EQ(d.CombYMaster.size(), 4u);
    // Three modes along X and three along Y take part; the action of each
    // mode and direction is found by its number.
    EXPECT_EQ(d.ModiCombinati.size(), 6u);
    for (int modo : d.ModiCombinati)
        for (int tipo : {4, 5}) {
            const int i = GetNumAzioneEq_DaNumModo(d, modo, tipo);
            ASSERT_GE(i, 0) << modo;
            EXPECT_EQ(d.AzioniEquivalenti[std::size_t(i)].Modo, modo);
            EXPECT_EQ(d.AzioniEquivalenti[std::size_t(i)].TipoAzione, tipo);
        }
    EXPECT_EQ(GetNumAzioneEq_DaNumModo(d, 99, 4), -1);
    EXPECT_EQ(GetNumAzioneEq_DaNumModo(d, d.ModoX, 6), -1);
    for (int piano = 1; piano <= 2; ++piano) {
        EXPECT_NEAR(d.FxMaster[std::size_t(piano)] / d.FxMaster[3], Modo1[piano - 1], 1e-7) << piano;
        EXPECT_NEAR(d.FyMaster[std::size_t(piano)] / d.FyMaster[3], Modo1[piano - 1], 1e-7) << piano;
        EXPECT_NEAR(d.CombXMaster[std::size_t(piano)][0] / d.CombXMaster[3][0], CQC[piano - 1], 1e-7) << piano;
        EXPECT_NEAR(d.CombYMaster[std::size_t(piano)][1] / d.CombYMaster[3][1], CQC[piano - 1], 1e-7) << piano;
    }
    for (std::size_t k = 1; k <= 3; ++k) {
        // The combination pushes the way the dominant mode does.
        EXPECT_GT(d.CombXMaster[k][0] * d.FxMaster[k], 0) << k;
        EXPECT_GT(d.CombYMaster[k][1] * d.FyMaster[k], 0) << k;
        // The frame is symmetric and its floors have no rotational inertia:
        // the X action has no Y force and no moment (round-off of the
        // mode shapes against forces of the order of the floor's).
        const double tol = 1e-9 * std::abs(d.ModoXMaster[3][0]);
        EXPECT_NEAR(d.ModoXMaster[k][1], 0, tol) << k;
        for (std::size_t g = 3; g < 6; ++g)
            EXPECT_EQ(d.ModoXMaster[k][g], 0) << k;
        EXPECT_EQ(d.ModoXMaster[k][0], d.FxMaster[k]);
    }

    // Both patterns reach the pushover model, the combination apart.
    auto m = ModelloPushoverDaSefInput(s, TFontePushover{});
    CombinaRisultati_dynMod2statMod(d, m);
    ASSERT_EQ(m.Master.size(), 4u);
    EXPECT_NEAR(m.Master[1].FxModale / m.Master[3].FxModale, Modo1[0], 1e-7);
    EXPECT_NEAR(m.Master[1].AzioneModaleX[0] / m.Master[3].AzioneModaleX[0], Modo1[0], 1e-7);
    EXPECT_NEAR(m.Master[1].AzioneCombX[0] / m.Master[3].AzioneCombX[0], CQC[0], 1e-7);
    EXPECT_NEAR(m.Master[2].AzioneCombY[1] / m.Master[3].AzioneCombY[1], CQC[1], 1e-7);
}

// Without ordinates of the response curve every mode weighs alike: the
// combination is then the CQC of m·Γj·φj alone (Sa = 1 in the reference's
// formula), still led by the first mode.
TEST(PushoverModale, CurvaSenzaOrdinate)
{
    corlin::TSefInput s = corlin::prova::TelaioShearType(3, 2.0, 300);
    s.Smorzamento = 5.0;
    const TDatiModaliPushover d = Modi(s, "movra_test_modi_tre_piani_2");
    ASSERT_EQ(d.CombXMaster.size(), 4u);
    for (std::size_t k = 1; k <= 3; ++k)
        EXPECT_GT(d.CombXMaster[k][0] * d.FxMaster[k], 0) << k;
    // Higher modes add to the lower floors: the pattern is fuller there
    // than the first mode's.
    EXPECT_GT(d.CombXMaster[1][0] / d.CombXMaster[3][0], Modo1[0]);
}

// One storey whose floor mass (with its rotational inertia J) sits 100 cm
// off the centre of the columns: the modes couple the sway across the
// offset with the floor's rotation. With shapes normalised to the mass
// (φᵀMφ = 1) and all the mass on the floor, the action F = M·Γ·φ of every
// mode satisfies Fy = m·Γ·φy = Γ² (Γ = m·φy) and F·φ = Γ·φᵀMφ = Γ: the
// second holds only when the torque J·Γ·φθ is part of the action.
TEST(PushoverModale, ImpalcatoEccentricoCoppiaTorcente)
{
    corlin::TSefInput s = corlin::prova::TelaioShearType(1, 2.0, 300);
    auto& ms = s.Master[1];
    ms.X += 100;
    ms.Masse[3] = 2.0 * (500.0 * 500.0) / 6; // J of a 500 × 500 floor of mass 2
    const TDatiModaliPushover d = Modi(s, "movra_test_modi_eccentrico");
    // The modes of the same clamped input, to read their shapes.
    corlin::TSefInput c;
    corlin::copiaSefInput(s, c);
    IncastraFondModello(c);
    c.TipoAnalisiH = 2;
    c.MassaModaleMinima = 100.0;
    corlin::TDatiCalcoloSEF calc;
    const cartella_prova::TCartellaProva cartella;
    const auto file = cartella / "modi_eccentrico";
    calc.setNomeFileCalcolo(file.string());
    corlin::TPlot3DDatiGr plot;
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(c, nullptr, plot, nullptr, false, nullptr, nullptr));
    const auto modi = calc.GetDatiModi(0);
    int accoppiati = 0;
    for (int modo : d.ModiCombinati) {
        const int i = GetNumAzioneEq_DaNumModo(d, modo, 5);
        ASSERT_GE(i, 0);
        const auto& F = d.AzioniEquivalenti[std::size_t(i)].Master[1];
        const auto phi = calc.GetModoNodo(0, modo, c.NumNodi + 1);
        const double gamma = modi.Modi[std::size_t(modo)].Gamma[1];
        double lavoro = 0;
        for (std::size_t g = 0; g < 6; ++g)
            lavoro += F[g] * phi[g];
        EXPECT_NEAR(F[1], gamma * gamma, 1e-9 * std::max(1.0, gamma * gamma)) << modo;
        EXPECT_NEAR(lavoro, gamma, 1e-9 * std::max(1.0, std::abs(gamma))) << modo;
        // A torque of at least a hundredth of the force times the offset.
        if (std::abs(F[1]) > 1e-6 && std::abs(F[5]) > 0.01 * std::abs(F[1]) * 100)
            ++accoppiati;
    }
    // Two modes mix the sway along Y with the rotation: both carry a torque.
    EXPECT_EQ(accoppiati, 2);
    std::filesystem::remove(file);
}

// Der Kiureghian's correlation: 1 for equal frequencies, symmetric, and for
// b = 2, ξ = 0.05: 8·0.0025·3·2^1.5 / (9 + 4·0.0025·2·9) = 0.16970563 / 9.18
// = 0.018486452.
TEST(PushoverModale, CorrelazioneCQC)
{
    EXPECT_DOUBLE_EQ(CorrelazioneCQC(10, 10, 0.05), 1.0);
    EXPECT_NEAR(CorrelazioneCQC(10, 20, 0.05), 0.018486452, 1e-9);
    EXPECT_NEAR(CorrelazioneCQC(20, 10, 0.05), CorrelazioneCQC(10, 20, 0.05), 1e-15);
    EXPECT_EQ(CorrelazioneCQC(10, 20, 0.0), 0.0);
    // Two equal, fully correlated values add; uncorrelated ones go by SRSS.
    EXPECT_DOUBLE_EQ(CombinazioneCQC({3, 4}, [](std::size_t, std::size_t) { return 1.0; }), 7.0);
    EXPECT_DOUBLE_EQ(CombinazioneCQC({3, 4}, [](std::size_t, std::size_t) { return 0.0; }), 5.0);
}

} // namespace test_pushover_modale
