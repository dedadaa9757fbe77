// A node's displacements in one combination and over the combinations, the
// nodes a rigid floor carries and the model's boxes, on the two-storey
// shear-type frame (closed form: riferimenti/cinematica_combinazioni.py).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Modelli.h"
#include "platform/corlin/Pga_duttili.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/Sef_utils.h"
#include "platform/vantor/Errori.h"

namespace corlin {
namespace {

using namespace prova;

// Conditions 1 user (1000 daN on floor 2), 2 variable (600 on floor 1),
// 3 seismic X equivalent static (300 and 600), all along X at the floors'
// centres; nodes 1-4 the base, 5-8 floor 1 (master 1), 9-12 floor 2.
TSefInput TelaioTreCondizioni()
{
    TSefInput s = TelaioShearType(2, 50.0, 300);
    s.Azioni[1].Tipo = 9;
    s.Azioni.push_back({2, 0, 0, 0, 0});
    s.Azioni.push_back({4, 0, 0, 0, 0});
    for (auto& n : s.Nodi) {
        SetLengthZero(n.Forze, s);
        SetLengthZero(n.Momenti, s);
        SetLengthZero(n.Spostamenti, s);
    }
    for (auto& m : s.Master) {
        SetLengthZero(m.Forze, s);
        SetLengthZero(m.Momenti, s);
        SetLengthZero(m.Spostamenti, s);
    }
    for (auto& a : s.Aste) {
        SetLengthZero(a.CarichiGlobali, s);
        SetLengthZero(a.CarichiLocali, s);
    }
    s.Master[2].Forze[1].X = 1000;
    s.Master[1].Forze[2].X = 600;
    s.Master[1].Forze[3].X = 300;
    s.Master[2].Forze[3].X = 600;
    return s;
}

TEST(CinematicaCombinazioni, UnaCombinazioneEInviluppoDelNodo)
{
    const TSefInput s = TelaioTreCondizioni();
    TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo(FileProva("cinematica_combinazioni.calc"));
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr))
        << calc.GetInfoUscita().Dettaglio;

    auto def = std::make_unique<TVetDatiInviluppo>();
    TDatiInviluppo& d = (*def)[0];
    d.PosAzioni = {-1, 1, 2, 3};
    d.NumComb = 3;
    const int g = IE_StrutturaCA;
    d.C(g, 1, 0) = 1.3f, d.C(g, 2, 0) = 1.5f;
    d.C(g, 1, 1) = 1.0f, d.C(g, 2, 1) = 0.3f, d.C(g, 3, 1) = 1.0f;
    d.C(g, 1, 2) = 1.0f, d.C(g, 3, 2) = -1.0f;
    // Another group's coefficients must not enter.
    d.C(IE_FondazioneA1, 1, 0) = 7.0f;
    TPreparaDatiInviluppo inv;
    inv.inizializza(*def, &calc);

    const double tol = 1e-9;
    // One combination, the table's signs: translations first.
    struct Caso {
        int comb, nodo;
        double ux;
    };
    for (const Caso c : {Caso{1, 5, 0.0132}, Caso{1, 11, 0.021}, Caso{2, 9, 0.02208}, Caso{3, 12, 0.003}}) {
        const TSefVal6 u = GetCombCinNodo(inv, calc, c.comb, c.nodo, 0, g);
        EXPECT_NEAR(u[0], c.ux, tol) << c.comb << " " << c.nodo;
        EXPECT_NEAR(u[1], 0.0, tol);
        EXPECT_NEAR(u[2], 0.0, tol);
        EXPECT_NEAR(u[5], 0.0, 1e-12);
    }
    // The same combination as an envelope: the seismic term of both signs.
    auto una = std::make_unique<TDatiInviluppo>();
    inv.getDatiInviluppoCombSingola(0, 3, *una);
    const TInviluppoNodo e3 = inv.getCinNodoUtente(10, 0, *una, g);
    EXPECT_NEAR(e3.Min[0], 0.003, tol);
    EXPECT_NEAR(e3.Max[0], 0.021, tol);
    // Over the kind's three: the largest from 2, the least from 3; it equals
    // the whole model's envelope at that node.
    const TInviluppoNodo e = inv.getCinNodo(10, 0, g);
    EXPECT_NEAR(e.Max[0], 0.02208, tol);
    EXPECT_EQ(e.CombMax[0], 2);
    EXPECT_NEAR(e.Min[0], 0.003, tol);
    EXPECT_EQ(e.CombMin[0], 3);
    const auto tutti = inv.getCinNodi(0, g);
    EXPECT_EQ(tutti[10].Max[0], e.Max[0]);
    EXPECT_EQ(tutti[10].Min[0], e.Min[0]);

    EXPECT_THROW(GetCombCinNodo(inv, calc, 4, 9, 0, g), vantor::ERangeError);
    EXPECT_THROW(GetCombCinNodo(inv, calc, 1, 13, 0, g), vantor::ERangeError);
    EXPECT_THROW(inv.getCinNodo(0, 0, g), vantor::ERangeError);
    // A table naming a condition the results do not hold is refused, not
    // skipped.
    (*def)[0].PosAzioni = {-1, 1, 2, 4};
    inv.inizializza(*def, &calc);
    EXPECT_THROW(GetCombCinNodo(inv, calc, 2, 9, 0, g), vantor::ERangeError);
}

// A modal response condition enters a combination as the results hold it, its
// modes combined by CQC; one combination takes the table's sign, the
// envelope both. The summary of the modes gives the frame's two X modes,
// second and fourth: the Y modes, on the columns' weak axis, are slower.
TEST(CinematicaCombinazioni, CondizioneSpettraleERiepilogoModi)
{
    TSefInput s = TelaioShearTypeSpettrale(2, 50.0, 300.0, 200.0, 0.05);
    s.Master[2].Forze[1].X = 10000;
    TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo(FileProva("cinematica_spettrale.calc"));
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr))
        << calc.GetInfoUscita().Dettaglio;
    auto def = std::make_unique<TVetDatiInviluppo>();
    TDatiInviluppo& d = (*def)[0];
    d.PosAzioni = {-1, 1, 2};
    d.NumComb = 2;
    const int g = IE_StrutturaCA;
    d.C(g, 1, 0) = 1.0f, d.C(g, 2, 0) = 1.0f;
    d.C(g, 1, 1) = 1.0f, d.C(g, 2, 1) = -1.0f;
    TPreparaDatiInviluppo inv;
    inv.inizializza(*def, &calc);
    const double tol = 1e-8;
    EXPECT_NEAR(GetCombCinNodo(inv, calc, 1, 10, TV_SLV, g)[0], 0.303921852, tol);
    EXPECT_NEAR(GetCombCinNodo(inv, calc, 2, 10, TV_SLV, g)[0], -0.063921852, tol);
    const TInviluppoNodo e = inv.getCinNodo(10, TV_SLV, g);
    EXPECT_NEAR(e.Max[0], 0.303921852, tol);
    EXPECT_NEAR(e.Min[0], -0.063921852, tol);

    const auto r = calc.GetRiepilogoDatiModi();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Tipo, TV_SLV);
    ASSERT_EQ(r[0].Dati.Modi.size(), 5u);
    const auto& x1 = r[0].Dati.Modi[2];
    const auto& x2 = r[0].Dati.Modi[4];
    EXPECT_NEAR(x1.Periodo, 0.176087341, 1e-8);
    EXPECT_NEAR(x2.Periodo, 0.067259379, 1e-8);
    EXPECT_NEAR(x1.MassaPerc[0], 94.72135955, 1e-7);
    EXPECT_NEAR(x2.MassaPerc[0], 5.278640450, 1e-7);
    EXPECT_NEAR(r[0].Dati.MassaRaggiunta[0], 100.0, 1e-7);

    // A model without masses has no modes to sum up.
    TSefInput senzaMasse = TelaioTreCondizioni();
    for (auto& m : senzaMasse.Master)
        m.Masse = {};
    TDatiCalcoloSEF statica;
    statica.setNomeFileCalcolo(FileProva("cinematica_statica.calc"));
    ASSERT_TRUE(statica.AvviaSalvaCalcolo(senzaMasse, nullptr, {}, nullptr, false, nullptr, nullptr))
        << statica.GetInfoUscita().Dettaglio;
    EXPECT_EQ(statica.GetNumModi(TV_SLV), 0);
    EXPECT_TRUE(statica.GetRiepilogoDatiModi().empty());
}

// The columns' chord rotations under a modal condition: each mode's rotation
// combined over the modes (riferimenti/rotazioni_corda_modali.py), on a curve
// that reads the second mode ten times the first. The difference of the
// floors' combined displacements, which loses the modes' signs, gives less
// than half the upper storey's rotation.
TEST(CinematicaCombinazioni, RotazioneDiCordaModoPerModo)
{
    TSefInput s = TelaioShearTypeSpettrale(2, 50.0, 300.0, 200.0, 0.05);
    s.Spettri[0].Periodi = {0.0, 0.10, 0.15, 4.0};
    s.Spettri[0].Accelerazioni = {2000.0, 2000.0, 200.0, 200.0};
    s.Master[2].Forze[1].X = 10000;
    TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo(FileProva("rotazioni_corda_modali.calc"));
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(s, nullptr, {}, nullptr, false, nullptr, nullptr))
        << calc.GetInfoUscita().Dettaglio;
    auto def = std::make_unique<TVetDatiInviluppo>();
    TDatiInviluppo& d = (*def)[TV_SLV];
    d.PosAzioni = {-1, 1, 2};
    d.NumComb = 1;
    // The assessment's demand reads the coefficients of group 4.
    d.C(4, 1, 0) = 1.0f, d.C(4, 2, 0) = 1.0f;
    TPreparaDatiInviluppo inv;
    inv.inizializza(*def, &calc);
    const double tol = 1e-11;
    // The columns' rotations are held at both ends: the chord rotation is
    // the storey's drift over h, in the local x-z plane (local z is -X).
    // Members 1-4 the first storey, 5-8 the second.
    struct Caso {
        int asta;
        double theta;
    };
    for (const Caso c : {Caso{1, 4.3537749e-4}, Caso{3, 4.3537749e-4}, Caso{6, 4.1247343e-4}, Caso{8, 4.1247343e-4}}) {
        const auto e = DatiDuttiliCondizione(calc, c.asta, 2, TV_SLV, DuttiliPianoXZ);
        EXPECT_NEAR(e.ThetaIni, c.theta, tol) << c.asta;
        EXPECT_NEAR(e.ThetaFin, c.theta, tol) << c.asta;
        const auto y = DatiDuttiliCondizione(calc, c.asta, 2, TV_SLV, DuttiliPianoXY);
        EXPECT_NEAR(y.ThetaIni, 0.0, 1e-14) << c.asta;
    }
    // What the floors' combined displacements give for the second storey.
    const double vecchio = (calc.GetCinNodo(9, 2, TV_SLV)[0] - calc.GetCinNodo(5, 2, TV_SLV)[0]) / 300.0;
    EXPECT_NEAR(vecchio, 1.9027559e-4, tol);
    // The storey's drift, node over node (floor 2 over floor 1), mode by
    // mode; a master node follows the nodes; a static condition keeps its
    // sign.
    EXPECT_NEAR(calc.GetCinRelativoNodi(10, 6, 2, TV_SLV)[0], 0.12374203, 1e-8);
    EXPECT_NEAR(calc.GetCinRelativoNodi(12 + 2, 12 + 1, 2, TV_SLV)[0], 0.12374203, 1e-8);
    EXPECT_NEAR(calc.GetCinRelativoNodi(6, 10, 2, TV_SLV)[0], 0.12374203, 1e-8);
    EXPECT_NEAR(calc.GetCinRelativoNodi(9, 5, 2, TV_SLV)[1], 0.0, 1e-12);
    EXPECT_NEAR(calc.GetCinNodo(10, 2, TV_SLV)[0] - calc.GetCinNodo(6, 2, TV_SLV)[0], 0.057082678, 1e-8);
    EXPECT_NEAR(calc.GetCinRelativoNodi(6, 10, 1, TV_SLV)[0], -0.06, 1e-12);
    EXPECT_THROW(calc.GetCinRelativoNodi(15, 6, 2, TV_SLV), vantor::ERangeError);
    // A static condition keeps its sign, mode by mode reading or not.
    EXPECT_NEAR(DatiDuttiliCondizione(calc, 6, 1, TV_SLV, DuttiliPianoXZ).ThetaIni, 2.0e-4, tol);
    EXPECT_TRUE(calc.GetCinNodoModi(9, 1, TV_SLV).empty());
    ASSERT_EQ(calc.GetCinNodoModi(9, 2, TV_SLV).size(), static_cast<std::size_t>(calc.GetNumModi(TV_SLV)));

    // The demand of the combination C1 + E as written and reversed.
    TPGA_VetDatiVerElDuttili scritti, opposti;
    GetDatiVerElDuttiliAstaSensi(inv, calc, 6, TV_SLV, DuttiliPianoXZ, scritti, opposti);
    ASSERT_EQ(scritti.size(), 2u);
    EXPECT_NEAR(scritti[1].ThetaIni, 6.1247343e-4, tol);
    EXPECT_NEAR(scritti[1].ThetaFin, 6.1247343e-4, tol);
    EXPECT_NEAR(opposti[1].ThetaIni, -2.1247343e-4, tol);
    EXPECT_NEAR(GetDatiVerElDuttiliAsta(inv, calc, 6, TV_SLV, DuttiliPianoXZ)[1].ThetaFin, 6.1247343e-4, tol);
}

TEST(CinematicaCombinazioni, NodiDelPianoRigidoEIngombri)
{
    TSefInput s = TelaioShearType(2, 50.0, 300);
    EXPECT_EQ(GetNodiSlaveDaMaster(s, 1), (std::vector<int>{5, 6, 7, 8}));
    EXPECT_EQ(GetNodiSlaveDaMaster(s, 2), (std::vector<int>{9, 10, 11, 12}));
    EXPECT_THROW(GetNodiSlaveDaMaster(s, 0), vantor::ERangeError);
    EXPECT_THROW(GetNodiSlaveDaMaster(s, 3), vantor::ERangeError);

    s.NumPianiReali = 3;
    for (int i = 1; i <= s.NumNodi; ++i)
        s.Nodi[static_cast<std::size_t>(i)].PianoReale = (i - 1) / 4;
    s.Nodi[10].X = -40; // a floor-2 node out of line
    const TSefIngombro b = GetIngombro(s);
    ASSERT_FALSE(b.Vuoto);
    EXPECT_EQ(b.Min, (TSefPunto3D{-40, 0, 0}));
    EXPECT_EQ(b.Max, (TSefPunto3D{500, 500, 600}));
    const TSefIngombro p1 = GetIngombroPR(s, 1);
    ASSERT_FALSE(p1.Vuoto);
    EXPECT_EQ(p1.Min, (TSefPunto3D{0, 0, 300}));
    EXPECT_EQ(p1.Max, (TSefPunto3D{500, 500, 300}));
    EXPECT_EQ(GetIngombroPR(s, 2).Min.X, -40);
    EXPECT_TRUE(GetIngombroPR(s, 3).Vuoto);
    EXPECT_TRUE(GetIngombroPR(s, -1).Vuoto);
    EXPECT_TRUE(GetIngombro(Vuoto(1, false)).Vuoto);
}

} // namespace
} // namespace corlin
