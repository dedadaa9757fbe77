// Walls as equivalent columns for the non-linear run, and the restore of
// the solver input to its sizes before temporary additions.
#include <gtest/gtest.h>

#include <cmath>

#include "ModelloProva.h"
#include "femprep/UPreparaDatiCalcolo_Mesh.h"
#include "femprep/UPreparaDatiCalcolo_MuriNL.h"
#include "platform/vantor/Errori.h"

using namespace femprep;

namespace {

// Fixture that meshes one wall, 400 long and 25 thick, into `sef`, `plot` and `bordo`, the state
// the tests then extend or cut. The model `t` must outlive the constructor because the conversion
// to columns reads it again.
struct MuroMeshato {
    femprep_prova::TelaioProva t{1, {{0, 0}, {400, 0}}};
    corlin::TSefInput sef;
    corlin::TPlot3DDatiGr plot;
    corlin::TNodiEstremiMuro bordo;
    int muro = 0;
    MuroMeshato()
    {
        t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Opzioni.PassoMeshPareti = 50; }, {1, 2});
        t.m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(1).PesoSpecifico = 2500; });
        muro = t.m.InserisciMuro(1, 2, 1, 25, 0, 1);
        corlin::initZeroSefInput(sef, 0);
        // Slot 0 stays unused, so two slots make one action; `posG` = 1 below points the self
        // weight at it, and the column's load is later read at the same index.
        sef.Azioni.resize(2);
        sef.Azioni[1].Tipo = 9;
        corlin::initZeroDatiPlot(0, 0, plot);
        TVetPreparaDatiCalcoloErrori errori;
        TOpzioniMesh om;
        om.posG = 1;
        // A constructor cannot use the ASSERT macros, so a failed mesh is only recorded and the
        // test body still runs.
        if (GeneraMeshModello(t.m, sef, plot, bordo, errori, om) != 1) {
            ADD_FAILURE() << "mesh del muro";
        }
    }
};

} // namespace

TEST(MuriNL, CostanteTorsioneRettangolo)
{
    // Long side times thickness cubed, less 0.627 times thickness to the fourth, over 3: (8100000
    // - 507870) / 3 = 2530710.
    EXPECT_NEAR(CostanteTorsioneRettangolo(300, 30), (27000.0 * 300 - 0.627 * 810000) / 3, 1e-6);
    // Exact equality: the sides have to be ordered before the formula is applied.
    EXPECT_EQ(CostanteTorsioneRettangolo(30, 300), CostanteTorsioneRettangolo(300, 30));
}

TEST(MuriNL, PilastroEquivalenteDellaParete)
{
    MuroMeshato mm;
    auto& sef = mm.sef;
    // Must be taken before the conversion: the counts below and the final restore are measured
    // from it.
    const auto prima = DimensioniSefInput(sef, &mm.plot);
    ASSERT_FALSE(mm.bordo[1].NodiSotto.empty());
    PreparaPiastreMuriNL(mm.t.m, mm.bordo, sef, mm.plot);
    // Rigid section, wall section; two rigid bodies, one per edge.
    EXPECT_EQ(sef.NumSezioni, prima.NumSezioni + 2);
    EXPECT_EQ(sef.NumMaster, prima.NumMaster + 2);
    // The column is the last member appended, after the rigid links.
    const auto& col = sef.Aste[static_cast<std::size_t>(sef.NumAste)];
    EXPECT_EQ(col.AstaModello, -1);
    const auto& a = sef.Nodi[static_cast<std::size_t>(col.NodoI)];
    const auto& b = sef.Nodi[static_cast<std::size_t>(col.NodoJ)];
    const auto& n0 = sef.Nodi[static_cast<std::size_t>(mm.bordo[1].NodiSotto.front())];
    const auto& s0 = sef.Nodi[static_cast<std::size_t>(mm.bordo[1].NodiSopra.front())];
    EXPECT_NEAR(a.X, 200, 1e-6);
    EXPECT_NEAR(b.X, 200, 1e-6);
    // The column overshoots the wall by 10 at each end, so its end nodes never coincide with the
    // edge nodes.
    EXPECT_NEAR(a.Z, n0.Z - 10, 1e-6);
    EXPECT_NEAR(b.Z, s0.Z + 10, 1e-6);
    const auto& sz = sef.Sezioni[static_cast<std::size_t>(col.Sezione)];
    EXPECT_NEAR(sz.Geo[0], 400 * 25, 1e-6);
    EXPECT_NEAR(sz.Geo[4], CostanteTorsioneRettangolo(400, 25), 1e-6);
    EXPECT_NEAR(col.J1, 400 * 25.0 * 25 * 25 / 12, 1e-6);
    EXPECT_NEAR(col.J2, 400.0 * 400 * 400 * 25 / 12, 1e-3);
    // 400 x 25 x 2500 / 1e6 = 25 daN per cm of height, negative because it acts downwards.
    EXPECT_NEAR(col.CarichiGlobali[1].Zi, -400 * 25 * 2500 / 1e6, 1e-9);
    EXPECT_EQ(mm.plot.Aste.size(), static_cast<std::size_t>(sef.NumAste) + 1);
    // Every edge node is tied by a rigid link to a new node.
    const int links = sef.NumAste - prima.NumAste - 1;
    const int nb = static_cast<int>(mm.bordo[1].NodiSotto.size() + mm.bordo[1].NodiSopra.size());
    // One link per edge node, plus as many as there are gaps between neighbours on the two edges:
    // nine nodes per edge would give 18 + 16 = 34.
    EXPECT_GE(links, nb + (nb - 2));

    // The exact restore takes everything back, masters and plot included.
    RipristinaSefInput(prima, sef, &mm.plot);
    EXPECT_EQ(sef.NumNodi, prima.NumNodi);
    EXPECT_EQ(sef.NumAste, prima.NumAste);
    EXPECT_EQ(sef.NumSezioni, prima.NumSezioni);
    EXPECT_EQ(sef.NumMaster, prima.NumMaster);
    // The arrays shrink with their counters, keeping the unused slot 0.
    EXPECT_EQ(sef.Nodi.size(), static_cast<std::size_t>(prima.NumNodi) + 1);
    EXPECT_EQ(sef.Master.size(), static_cast<std::size_t>(prima.NumMaster) + 1);
    EXPECT_EQ(mm.plot.Aste.size(), prima.PlotAste);
}

TEST(MuriNL, SezioneRigidaAncheSenzaPareti)
{
    corlin::TSefInput s;
    corlin::initZeroSefInput(s, 0);
    corlin::TPlot3DDatiGr plot;
    femprep_prova::TelaioProva t(1, {{0, 0}});
    // With no wall edges, the rigid section is still added, and nothing else among the sections.
    PreparaPiastreMuriNL(t.m, {}, s, plot);
    EXPECT_EQ(s.NumSezioni, 1);
    EXPECT_EQ(s.Sezioni[1].E, 1.0e10);
}

TEST(MuriNL, RipristinoOltreLaDimensioneRifiutatoSenzaTagliare)
{
    MuroMeshato mm;
    auto d = DimensioniSefInput(mm.sef);
    const int nodi = mm.sef.NumNodi;
    // A valid cut paired with an impossible member count: the node count surviving the throw shows
    // that every size is checked before anything is cut.
    d.NumNodi = 0;
    d.NumAste = mm.sef.NumAste + 5;
    EXPECT_THROW(RipristinaSefInput(d, mm.sef), vantor::ERangeError);
    EXPECT_EQ(mm.sef.NumNodi, nodi);
    EXPECT_THROW(RipristinaDimensioniAsteSezioni(mm.sef.NumAste + 1, 0, mm.sef), vantor::ERangeError);
    RipristinaDimensioniSefInput(2, 0, 0, mm.sef);
    EXPECT_EQ(mm.sef.NumNodi, 2);
    EXPECT_EQ(mm.sef.Nodi.size(), 3u);
}
