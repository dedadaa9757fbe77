// The solver input of one pushover direction: the accidental eccentricity
// moves each floor's seismic resultant by its share of the floor's size,
// and rigid floors that are not plane are refused.
#include <gtest/gtest.h>

#include "calcrun/pushover/UPushoverInput.h"

using namespace calcrun;

namespace {

// Four corner nodes of a 400 × 600 floor on storey 1 (and their four base
// nodes), seismic X at condition 1 and Y at condition 2.
corlin::TSefInput Piano(bool conMaster)
{
    corlin::TSefInput s;
    s.Azioni.resize(3);
    s.Azioni[1].Tipo = 4;
    s.Azioni[2].Tipo = 5;
    const double xy[4][2] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
    s.Nodi.resize(9);
    s.NumNodi = 8;
    for (int i = 0; i < 4; ++i) {
        auto& b = s.Nodi[std::size_t(i + 1)];
        b.X = xy[i][0];
        b.Y = xy[i][1];
        auto& n = s.Nodi[std::size_t(i + 5)];
        n.X = xy[i][0];
        n.Y = xy[i][1];
        n.Z = 300;
        n.Piano = 1;
        n.Masse[0] = i == 3 ? 3 : 1;
        n.Forze.resize(3);
        if (!conMaster) {
            n.Forze[1].X = 100;
            n.Forze[2].Y = 50;
        }
    }
    if (conMaster) {
        s.Master.resize(2);
        s.NumMaster = 1;
        auto& m = s.Master[1];
        m.Tipo = 0;
        m.Z = 300;
        m.Piano = 1;
        m.Forze.resize(3);
        m.Forze[1].X = 400;
        m.Forze[2].Y = 200;
        for (int i = 5; i <= 8; ++i)
            s.Nodi[std::size_t(i)].Master = 1;
    }
    return s;
}

struct Risultante {
    double F = 0, centro = 0;
};
Risultante RisultanteX(const corlin::TSefInput& s)
{
    Risultante r;
    double m = 0;
    for (int i = 1; i <= s.NumNodi; ++i)
        if (s.Nodi[std::size_t(i)].Forze.size() > 1) {
            r.F += s.Nodi[std::size_t(i)].Forze[1].X;
            m += s.Nodi[std::size_t(i)].Forze[1].X * s.Nodi[std::size_t(i)].Y;
        }
    r.centro = r.F != 0 ? m / r.F : 0;
    return r;
}
Risultante RisultanteY(const corlin::TSefInput& s)
{
    Risultante r;
    double m = 0;
    for (int i = 1; i <= s.NumNodi; ++i)
        if (s.Nodi[std::size_t(i)].Forze.size() > 2) {
            r.F += s.Nodi[std::size_t(i)].Forze[2].Y;
            m += s.Nodi[std::size_t(i)].Forze[2].Y * s.Nodi[std::size_t(i)].X;
        }
    r.centro = r.F != 0 ? m / r.F : 0;
    return r;
}

} // namespace

TEST(PushoverInput, EccentricitaSpostaLaRisultante)
{
    struct Caso {
        const char* nome;
        bool master;
        double ecc;
        // Resultants before the move: of the forces (plain floor) or of the
        // masses (the master's force handed to the nodes).
        double yPrima, xPrima;
    };
    // Masses 1, 1, 1, 3 at (0,0), (400,0), (400,600), (0,600): centre
    // (400·2/6, 600·4/6) = (133.33, 400).
    const Caso casi[] = {
        {"nodi, +5 %", false, 5, 300, 200},
        {"nodi, −5 %", false, -5, 300, 200},
        {"master, +5 %", true, 5, 400, 400.0 / 3},
    };
    for (const auto& c : casi) {
        auto s = Piano(c.master);
        const auto nonPiani = PreparaInputPushover({c.ecc}, s);
        EXPECT_TRUE(nonPiani.empty()) << c.nome;
        const auto rx = RisultanteX(s), ry = RisultanteY(s);
        EXPECT_NEAR(rx.F, 400, 1e-9) << c.nome;
        EXPECT_NEAR(ry.F, 200, 1e-9) << c.nome;
        // 5 % of 600 across X forces, of 400 across Y forces.
        EXPECT_NEAR(rx.centro, c.yPrima + c.ecc / 100 * 600, 1e-9) << c.nome;
        EXPECT_NEAR(ry.centro, c.xPrima + c.ecc / 100 * 400, 1e-9) << c.nome;
        if (c.master) {
            EXPECT_EQ(s.Master[1].Forze[1].X, 0) << c.nome;
            EXPECT_EQ(s.Master[1].Forze[2].Y, 0) << c.nome;
        }
    }
    // No eccentricity: the input stays as it was, master forces included.
    auto s = Piano(true);
    PreparaInputPushover({0}, s);
    EXPECT_EQ(s.Master[1].Forze[1].X, 400);
    EXPECT_EQ(RisultanteX(s).F, 0);
}

TEST(PushoverInput, ImpalcatoNonPiano)
{
    auto s = Piano(true);
    // A second floor master with a rigid body on it, 2 cm off its level.
    s.Master.resize(4);
    s.NumMaster = 3;
    s.Master[2].Tipo = 0;
    s.Master[2].Z = 600;
    s.Master[3].Tipo = 2;
    s.Master[3].Dipende = 2;
    s.Master[3].Z = 602;
    s.Nodi.resize(10);
    s.NumNodi = 9;
    s.Nodi[9].Z = 600;
    s.Nodi[9].Master = 2;
    EXPECT_EQ(MasterNonPiani(s, 1.0), std::vector<int>{2});
    EXPECT_TRUE(MasterNonPiani(s, 2.5).empty());
    // The push refuses a floor at the tolerance within which a member whose
    // ends the floor ties is in its plane (AstaNelPianoDiImpalcatoRigido).
    EXPECT_EQ(TOpzioniInputPushover{}.TolleranzaPiano, TolleranzaPianoImpalcato);
    s.Master[3].Z = 600 + TolleranzaPianoImpalcato;
    EXPECT_TRUE(MasterNonPiani(s, TOpzioniInputPushover{}.TolleranzaPiano).empty());
    s.Master[3].Z = 602;
    // Two non-plane floors: both listed, and the forces are not touched.
    s.Nodi[5].Z = 298;
    const auto prima = s.Master[1].Forze[1].X;
    EXPECT_EQ(PreparaInputPushover({5}, s), (std::vector<int>{1, 2}));
    EXPECT_EQ(s.Master[1].Forze[1].X, prima);
}
