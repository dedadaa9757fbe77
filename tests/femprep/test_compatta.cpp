// Merging coincident nodes and members, clean-up renumbering, rigid-block
// masters and the restraint of unconnected nodes.
#include <gtest/gtest.h>

#include "femprep/UPreparaDatiCalcolo.h"

using namespace femprep;

namespace {

// A solver input with two load conditions.
corlin::TSefInput Vuoto()
{
    corlin::TSefInput s;
    corlin::initZeroSefInput(s, 0);
    // Slot 0 is never a load condition: conditions run from 1, so two of them need three slots.
    // The array has to be sized before nodes and members are added, since their load vectors get
    // one slot for each entry here.
    s.Azioni.resize(3);
    s.Azioni[1].Tipo = 1;
    s.Azioni[2].Tipo = 2;
    return s;
}

// Adds a free, unloaded node and returns its index, counted from 1. Coincident points are not
// merged here, so a test can create two nodes on the same spot and get two indices.
int32_t Nodo(corlin::TSefInput& s, float x, float y, float z)
{
    return AggiungiNodoSef({x, y, z}, 0, s, 0, 0, {});
}

// Appends a member between nodes i and j and returns its solver index, from 1. `modello` is the
// member's id in the building model, which lets a test tell apart members that the solver input
// has renumbered.
int32_t Asta(corlin::TSefInput& s, int32_t i, int32_t j, int32_t modello)
{
    // The growth call also extends three arrays that run parallel to the members. No test that
    // uses this helper needs them at this point, so throwaway ones of the same length are passed.
    std::vector<corlin::TPlot3DDatiAsta> p(s.Aste.size());
    vantor::TVetSingle a(s.Aste.size()), b(s.Aste.size());
    AssicuraSpazioAste(s.Aste, p, a, b, s.NumAste);
    // Take the reference only after the call above: growing the vector may move its elements. The
    // call also advances NumAste, which is why the new member is found at that index.
    corlin::TSefAsta& m = s.Aste[static_cast<std::size_t>(s.NumAste)];
    m = corlin::TSefAsta{};
    m.NodoI = i;
    m.NodoJ = j;
    m.AstaModello = modello;
    m.Sezione = 1;
    // Gives both load vectors one zeroed entry per slot of Azioni, so that a test can write
    // CarichiGlobali[2] directly.
    corlin::SetLengthZero(m.CarichiGlobali, s);
    corlin::SetLengthZero(m.CarichiLocali, s);
    return s.NumAste;
}

} // namespace

TEST(Fusione, MinimiDegliIndici)
{
    // The two minima differ in the value that means "none": -1 for MinimoValido, where 0 is a real
    // index, and 0 for MinimoNonNullo.
    EXPECT_EQ(MinimoValido(-1, 3), 3);
    EXPECT_EQ(MinimoValido(4, -1), 4);
    EXPECT_EQ(MinimoValido(4, 2), 2);
    EXPECT_EQ(MinimoNonNullo(0, 5), 5);
    EXPECT_EQ(MinimoNonNullo(4, 5), 4);
    // With nothing on either side the result stays "none".
    EXPECT_EQ(MinimoNonNullo(0, 0), 0);
}

TEST(Fusione, RegoleDiFusioneDeiNodi)
{
    corlin::TSefInput s = Vuoto();
    const int32_t a = Nodo(s, 0, 0, 0), b = Nodo(s, 0, 0, 0.5f);
    s.Nodi[a].Vincoli[0] = 1;
    s.Nodi[a].Molle[2] = 10;
    s.Nodi[b].Molle[2] = 5;
    s.Nodi[a].Forze[1].Z = -3;
    s.Nodi[b].Forze[1].Z = -4;
    s.Nodi[b].Masse[0] = 2;
    // -1 stands for no real floor, so the merged node must take 2 and not the plain minimum.
    s.Nodi[a].PianoReale = -1;
    s.Nodi[b].PianoReale = 2;
    s.Nodi[b].Piano = 1;
    // Each node is larger in one component only. The expected {3, 5} is max(1, 3) and max(5, 2),
    // so copying either node's pair whole would fail.
    s.Nodi[a].BloccoCoeff = {1, 5};
    s.Nodi[b].BloccoCoeff = {3, 2};
    corlin::TSefNodo r;
    FondiNodiSef(s, s.Nodi[b], s.Nodi[a], r);
    EXPECT_EQ(r.Vincoli[0], 1);
    EXPECT_DOUBLE_EQ(r.Molle[2], 15);
    EXPECT_DOUBLE_EQ(r.Forze[1].Z, -7);
    EXPECT_DOUBLE_EQ(r.Masse[0], 2);
    EXPECT_EQ(r.PianoReale, 2);
    // Node a was created on floor 0 and b is on 1: here 0 counts as a floor and wins, unlike in
    // MinimoNonNullo.
    EXPECT_EQ(r.Piano, 0);
    EXPECT_EQ(r.BloccoCoeff, (corlin::TBloccoCoeffPiano{3, 5}));
}

TEST(Fusione, NodiCoincidentiESostituzioni)
{
    corlin::TSefInput s = Vuoto();
    const int32_t n1 = Nodo(s, 0, 0, 0);
    // 0.95 and 1.2 bracket the merging distance: the first is within it, the second beyond.
    const int32_t n2 = Nodo(s, 0.95f, 0, 0);  // merged into 1
    const int32_t n3 = Nodo(s, 0, 1.2f, 0);   // kept
    const int32_t n4 = Nodo(s, 0, 0, 300);
    const int32_t n5 = Nodo(s, 0, 0, 600);
    const int32_t n6 = Nodo(s, 50, 0, 600);
    const int32_t n7 = Nodo(s, 0, 0, 900);
    s.Nodi[n2].Vincoli[0] = 1;
    s.Nodi[n7].Forze[2].X = 6;
    Asta(s, n2, n4, 1);
    Asta(s, n3, n4, 2);
    // Both ends of this member end up on node 4. Merging nodes only redirects the ends; dropping
    // such a member is left to FondiAsteCoincidenti.
    Asta(s, n4, n7, 3);
    Asta(s, n6, n5, 4);
    TVetInfoSostNodi sost;
    AggiungiSostituzioneNodo(n5, n4, sost); // 5 replaced by 4
    // A chain: 7 goes to 5 and 5 goes to 4, so 7 must be resolved down to 4. Stopping after one
    // step would leave member 3 on a node that has itself been replaced.
    AggiungiSostituzioneNodo(n7, n5, sost); // 7 replaced by 5, itself replaced by 4
    std::vector<int32_t> mappa;
    FondiNodiCoincidenti(s, sost, {}, mappa, {});
    // The map gives for each old index the node that stands for it, itself if kept. Nothing is
    // renumbered yet, so the old indices are still good for reading s.Nodi.
    EXPECT_EQ(mappa[n2], n1);
    EXPECT_EQ(mappa[n3], n3);
    EXPECT_EQ(mappa[n5], n4);
    EXPECT_EQ(mappa[n7], n4);
    EXPECT_EQ(s.Nodi[n1].Vincoli[0], 1);
    EXPECT_EQ(s.Aste[1].NodoI, n1);
    EXPECT_EQ(s.Aste[3].NodoJ, n4); // member 4-7 now has both ends at 4
    EXPECT_EQ(s.Aste[4].NodoJ, n4);
    // The load on the replaced node is not lost.
    EXPECT_DOUBLE_EQ(s.Nodi[n4].Forze[2].X, 6);
}

TEST(Fusione, ColonnaDiAltezzaNulla)
{
    corlin::TSefInput s = Vuoto();
    // a and b are 500 apart in plan, far beyond the merging distance, and only 0.04 apart in
    // height. Nothing but their entry in the pair list can make them one node.
    const int32_t a = Nodo(s, 0, 0, 300), b = Nodo(s, 500, 0, 300.04f), c = Nodo(s, 0, 0, 0);
    const int32_t d = Nodo(s, 900, 0, 300);
    s.Nodi[b].Vincoli[2] = 1;
    Asta(s, c, a, 1);
    Asta(s, b, d, 2);
    std::vector<int32_t> mappa;
    // The pair (a, b) stands for one grid line on two storeys at the same level.
    FondiNodiCoincidenti(s, {}, {{a, b}, {0, d}}, mappa, {});
    EXPECT_EQ(mappa[b], a);
    // In the pair {0, d} the 0 means that there is no node on that storey, so d has nothing to
    // merge with and keeps its index.
    EXPECT_EQ(mappa[d], d);
    EXPECT_EQ(s.Aste[2].NodoI, a);
    EXPECT_EQ(s.Nodi[a].Vincoli[2], 1);
}

TEST(Pulizia, AsteDuplicateEInverse)
{
    corlin::TSefInput s = Vuoto();
    const int32_t a = Nodo(s, 0, 0, 0), b = Nodo(s, 500, 0, 0);
    const int32_t m1 = Asta(s, a, b, 10);
    const int32_t m2 = Asta(s, b, a, 11);
    Asta(s, a, a, 12); // both ends on one node
    // Third and sixth values are Zi and Zf. Member 2 runs from b to a, so its -5 and -7 swap
    // before adding: Zi = -1 - 7 = -8 and Zf = -2 - 5 = -7.
    s.Aste[m1].CarichiGlobali[2] = {0, 0, -1, 0, 0, -2, 0, 0};
    s.Aste[m2].CarichiGlobali[2] = {0, 0, -5, 0, 0, -7, 0, 0};
    s.Aste[m2].CarichiLocali[2].Ti = 4;
    // Member 3 has both ends on node a and is dropped, so this reference to it must go back to 0
    // rather than name a member that no longer exists.
    s.Nodi[b].PilastroSotto = 3;
    std::vector<corlin::TPlot3DDatiAsta> plot(s.Aste.size());
    vantor::TVetSingle A(s.Aste.size()), B(s.Aste.size());
    TVetPreparaDatiCalcoloErrori err;
    std::vector<int32_t> nuovo;
    FondiAsteCoincidenti(s, plot, A, B, {}, 981, err, nuovo);
    EXPECT_TRUE(err.empty());
    EXPECT_EQ(s.NumAste, 1);
    // A merged member gets 0, like a dropped one, and not the index of the member that absorbed
    // it. Callers can't use this table to find the survivor.
    EXPECT_EQ(nuovo, (std::vector<int32_t>{0, 1, 0, 0}));
    // The reversed member's end values are exchanged before the sum.
    EXPECT_DOUBLE_EQ(s.Aste[1].CarichiGlobali[2].Zi, -8);
    EXPECT_DOUBLE_EQ(s.Aste[1].CarichiGlobali[2].Zf, -7);
    // Reversing the member moves the start value to the end and also turns the local axis round:
    // Ti = 4 becomes Tf = -4. Global components keep their sign.
    EXPECT_DOUBLE_EQ(s.Aste[1].CarichiLocali[2].Tf, -4);
    EXPECT_EQ(s.Nodi[b].PilastroSotto, 0);
    EXPECT_EQ(plot.size(), 2u);
}

TEST(Pulizia, RilasciElasticiQuasiUguali)
{
    // Against 500, 505 differs by 1% and is accepted as the same release, while 520 differs by 4%
    // and keeps the members apart. The tolerance lies between the two.
    for (double k2 : {505.0, 520.0}) {
        corlin::TSefInput s = Vuoto();
        const int32_t a = Nodo(s, 0, 0, 0), b = Nodo(s, 500, 0, 0);
        for (int m = 0; m < 2; ++m) {
            const int32_t i = Asta(s, a, b, 20 + m);
            s.Aste[i].VincIntFattori = false;
            s.Aste[i].VincInt.V.fill(corlin::VincInternoMax);
            s.Aste[i].VincInt.Ini(4) = m == 0 ? 500 : k2;
        }
        // The parallel arrays may be left empty, as here; the merge then works on the members
        // alone.
        std::vector<corlin::TPlot3DDatiAsta> plot;
        vantor::TVetSingle A, B;
        TVetPreparaDatiCalcoloErrori err;
        std::vector<int32_t> nuovo;
        FondiAsteCoincidenti(s, plot, A, B, {}, 981, err, nuovo);
        if (k2 == 505.0) {
            EXPECT_EQ(s.NumAste, 1);
            // The merged release is neither of the two stiffnesses nor their sum, 1005, but a
            // value close to zero.
            EXPECT_DOUBLE_EQ(s.Aste[1].VincInt.Ini(4), 1e-10);
            EXPECT_DOUBLE_EQ(s.Aste[1].VincInt.Fin(4), corlin::VincInternoMax); // rigid stays rigid
        } else {
            EXPECT_EQ(s.NumAste, 2);
            ASSERT_EQ(err.size(), 1u);
            EXPECT_EQ(err[0].tipo, TE_AsteCoincidenti);
            // The message carries the ids of the model's members, 20 and 21, and not the solver
            // indices 1 and 2, which the clean-up may change.
            EXPECT_FLOAT_EQ(err[0].a, 20);
            EXPECT_FLOAT_EQ(err[0].b, 21);
            EXPECT_TRUE(err[0].warning);
        }
    }
}

TEST(Pulizia, NodiMasterEPianiRealiNonUsati)
{
    corlin::TSefInput s = Vuoto();
    s.NumPianiReali = 3;
    s.NumMaster = 3;
    s.Master.resize(4);
    s.Master[2].Dipende = 3; // master 3 is used through master 2
    const int32_t a = Nodo(s, 0, 0, 0), b = Nodo(s, 0, 0, 300), libero = Nodo(s, 9, 9, 9), vincolato = Nodo(s, 7, 7, 7);
    s.Nodi[a].PianoReale = 1;
    s.Nodi[b].PianoReale = 2;
    s.Nodi[b].Master = 2;
    s.Nodi[libero].PianoReale = 0;
    s.Nodi[libero].Master = 1;
    s.Nodi[vincolato].Vincoli[2] = 1;
    s.Nodi[vincolato].PianoReale = 2;
    Asta(s, a, b, 1);
    std::vector<int32_t> nn, nm;
    // The predicate protects nodes that no member reaches: `vincolato` stays because of it or its
    // restraint, while `libero` has neither and goes.
    const bool isolati = EliminaNodiNonUsati(s, [&](int32_t i) { return i == vincolato; }, {}, nn, nm);
    EXPECT_TRUE(isolati);
    EXPECT_EQ(s.NumNodi, 3);
    EXPECT_EQ(nn, (std::vector<int32_t>{0, 1, 2, 0, 3}));
    EXPECT_EQ(s.NumMaster, 2);
    // Master 1 served only the removed node, so it goes too and 2 and 3 become 1 and 2. Master 3
    // has no node of its own and survives through the Dipende link, which is renumbered with it.
    EXPECT_EQ(nm, (std::vector<int32_t>{0, 0, 1, 2}));
    EXPECT_EQ(s.Nodi[2].Master, 1);
    EXPECT_EQ(s.Master[1].Dipende, 2);
    // Real storey 0 lost its only node: the others move down by one.
    EXPECT_EQ(s.NumPianiReali, 2);
    EXPECT_EQ(s.Nodi[1].PianoReale, 0);
    EXPECT_EQ(s.Nodi[2].PianoReale, 1);
}

TEST(ConciRigidi, MasterDiUnBlocco)
{
    corlin::TSefInput s = Vuoto();
    const int32_t a = Nodo(s, 0, 0, 0), b = Nodo(s, 30, 0, 0), c = Nodo(s, 0, 30, 0);
    s.Nodi[b].Vincoli[2] = 1;
    s.Nodi[a].Forze[2].Z = -2;
    s.Nodi[c].Forze[2].Z = -3;
    s.Nodi[a].PianoReale = 1;
    s.Nodi[b].PianoReale = -1;
    s.Nodi[c].PianoReale = -1;
    // Blocks are counted from 1 here, with slot 0 left empty. The flag marks the node that leads
    // the block.
    TMatNodoConcio blocchi(2);
    blocchi[1] = {{a, true}, {b, false}, {c, false}};
    std::vector<int32_t> master;
    CreaMasterConciRigidi(blocchi, master, s);
    ASSERT_EQ(s.NumMaster, 1);
    EXPECT_EQ(master, (std::vector<int32_t>{0, 1}));
    const corlin::TSefNodoMaster& m = s.Master[1];
    EXPECT_EQ(m.Tipo, 2);
    EXPECT_EQ(m.Vincoli[2], 1);
    EXPECT_DOUBLE_EQ(m.Forze[2].Z, -5);
    // Centroid of the three nodes: (0 + 30 + 0) / 3 = 10, and the same in y.
    EXPECT_DOUBLE_EQ(m.X, 10);
    EXPECT_DOUBLE_EQ(m.Y, 10);
    for (int32_t n : {a, b, c}) {
        EXPECT_EQ(s.Nodi[n].Master, 1);
        // Restraint and loads have moved to the master. Left on the slaves as well, the load would
        // count twice; the vectors are zeroed but keep their length, so indexing by condition
        // still works.
        EXPECT_EQ(s.Nodi[n].Vincoli[2], 0);
        EXPECT_EQ(s.Nodi[n].Forze.size(), 3u);
        EXPECT_DOUBLE_EQ(s.Nodi[n].Forze[2].Z, 0);
        EXPECT_EQ(s.Nodi[n].PianoReale, 1);
    }
    // After one slave left the model the master sits at the centroid of the others.
    s.Nodi[c].Master = 0;
    // Slaves are recognised by their Master field, so clearing it is enough to take c out: the
    // centre becomes (0 + 30) / 2 = 15 in x and 0 in y.
    BaricentriMasterConciRigidi(s);
    EXPECT_DOUBLE_EQ(s.Master[1].X, 15);
    EXPECT_DOUBLE_EQ(s.Master[1].Y, 0);
    EXPECT_EQ(s.Master[1].PosizioneCalcolata, 1);

    corlin::TSefInput vuoto = Vuoto();
    CreaMasterConciRigidi(TMatNodoConcio(1), master, vuoto);
    EXPECT_EQ(vuoto.NumMaster, 0);
}

TEST(NodiNonConnessi, VincoliDiChiusura)
{
    corlin::TSefInput s = Vuoto();
    s.NumMaster = 3;
    s.Master.resize(4);
    s.Master[1].Tipo = 0; // rigid floor without nodes: left alone
    s.Master[2].Tipo = 2; // rigid block without nodes: restrained
    s.Master[3].Tipo = 2;
    s.Master[3].Molle[0] = 100;
    const int32_t a = Nodo(s, 0, 0, 0), b = Nodo(s, 0, 0, 300), c = Nodo(s, 1, 1, 1);
    s.Nodi[a].Vincoli = {1, 1, 1, 0, 0, 0};
    s.Nodi[b].Master = 3;
    s.Nodi[b].Vincoli[0] = 1;
    // c is the only slave of master 1 and no member reaches it. Once it is detached and fully
    // restrained, master 1 has no nodes left, yet being of type 0 it must stay unrestrained.
    s.Nodi[c].Master = 1;
    Asta(s, a, b, 1);
    VincolaNodiNonConnessi(s);
    EXPECT_EQ(s.Nodi[c].Vincoli, (std::array<int32_t, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(s.Nodi[c].Master, 0);
    EXPECT_EQ(s.Nodi[a].Vincoli[0], 1);
    EXPECT_EQ(s.Nodi[b].Vincoli[0], 0); // its master carries a spring
    EXPECT_EQ(s.Master[1].Vincoli[0], 0);
    EXPECT_EQ(s.Master[2].Vincoli[0], 1);
}

// ---------------------------------------------------------------------------
// The whole clean-up on a prepared model: every index the model keeps still
// names the right solver entity.

#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"

TEST(Pulizia, IndiciDelModelloCoerentiDopoLaCompattazione)
{
    nubrel::TInputMovra m;
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(1) = vantor2::MaterClsDaClasse(25, 30); });
    vantor2::TSezione z;
    z.Forma = 'R';
    z.Nome = "S30x30";
    z.NumMateriale = 1;
    z.D[1] = 30;
    z.D[2] = 30;
    const int sez = m.AggiungiTipologia(z);
    m.ImpostaPiano(1, "Piano 1", 300);
    m.ImpostaPiano(2, "Piano 2", 300);
    for (float x : {0.0f, 500.0f, 900.0f})
        m.AggiungiFiloFisso(x, 0);
    // f has two roles: the storey in the column calls and the grid line in the restraint call,
    // which works because there are two of each. The restraint is a bit mask, one bit per degree
    // of freedom: 63 sets all six.
    for (int f = 1; f <= 2; ++f) {
        m.InserisciPilastro(f, 1, sez);
        m.InserisciPilastro(f, 2, sez);
        m.GestioneNodi.setVincoliEsterni(0, f, 63);
    }
    const int t1 = m.InserisciTrave(1, 2, 1, sez);
    // The same beam entered again the other way round.
    nubrel::TElementoAsta copia;
    copia.Asta = m.GestioneAste.getAsta1(1, t1);
    std::swap(copia.Asta.Filo1, copia.Asta.Filo2);
    const int t2 = m.GestioneAste.Inserisci(1, copia, 0, true);
    m.InserisciTrave(1, 2, 2, sez);
    // Line 2 of storey 2 brought down to storey 1: a column of zero height.
    const auto n12 = m.GestioneNodi.getNodo(1, 2);
    m.GestioneNodi.setCoordinate(2, 2, n12.X, n12.Y, n12.Z);
    // A restraint on the upper one of the two must survive the merge.
    m.GestioneNodi.setVincoliEsterni(2, 2, 2);

    // Both runs use the same model, so the second also shows that indices written by the first are
    // replaced.
    for (const uint8_t concioRigido : {1, 0}) {
        SCOPED_TRACE(static_cast<int>(concioRigido));
        m.ModificaDatiGenerali([concioRigido](nubrel::TStrutturaDatiGenerali& d) { d.Opzioni.ConcioRigido = concioRigido; });

        corlin::TSefInput s;
        corlin::TNodiEstremiMuro bordi;
        TDatiPianiCalcolo piani;
        corlin::TPlot3DDatiGr plot;
        TVetPreparaDatiCalcoloErrori errori;
        PreparaDatiCalcolo(nullptr, false, m, s, bordi, piani, plot, errori, {});
        // Not even a warning is allowed: the reversed beam has to merge silently. The message is
        // built only on failure, so errori[0] is never read from an empty list.
        ASSERT_TRUE(errori.empty()) << TestoErrorePreparaDatiCalcolo(m, errori[0]);

        // Arrays cut to their counts; every member end names a node.
        EXPECT_EQ(s.Nodi.size(), static_cast<std::size_t>(s.NumNodi) + 1);
        EXPECT_EQ(s.Aste.size(), static_cast<std::size_t>(s.NumAste) + 1);
        EXPECT_EQ(plot.Aste.size(), s.Aste.size());
        for (int k = 1; k <= s.NumAste; ++k) {
            EXPECT_GE(s.Aste[k].NodoI, 1);
            EXPECT_LE(s.Aste[k].NodoI, s.NumNodi);
            EXPECT_NE(s.Aste[k].NodoI, s.Aste[k].NodoJ);
        }
        // Every model node points at a solver node where it stands; the unused
        // line 3 has none; the two ends of the zero-height column share one.
        nubrel::TTipoIndiceSef k;
        for (int p = 0; p <= 2; ++p)
            for (int f = 1; f <= 3; ++f) {
                const int i = m.GestioneNodi.getIndiceSEF(p, f, k);
                if (f == 3) {
                    EXPECT_EQ(i, 0);
                    continue;
                }
                ASSERT_GE(i, 1);
                ASSERT_LE(i, s.NumNodi);
                const auto n = m.GestioneNodi.getNodo(p, f);
                // One unit of slack, because a merged node takes the position of the node that it
                // was merged into.
                EXPECT_NEAR(s.Nodi[i].X, n.X, 1.0);
                EXPECT_NEAR(s.Nodi[i].Z, n.Z, 1.0);
            }
        EXPECT_EQ(m.GestioneNodi.getIndiceSEF(1, 2, k), m.GestioneNodi.getIndiceSEF(2, 2, k));
        // Mask 2 is bit 1, hence Vincoli[1]. It was set on the upper node and has to be found on
        // the shared one.
        EXPECT_EQ(s.Nodi[m.GestioneNodi.getIndiceSEF(1, 2, k)].Vincoli[1], 1);
        // Members: the zero-height column and the merged copy of the beam are
        // gone (index 0); the others name a solver member of their own.
        EXPECT_EQ(m.GestioneAste.getIndiceSEF(2, m.GestioneAste.getPosAsta(2, 2)), 0);
        EXPECT_EQ(m.GestioneAste.getIndiceSEF(1, t2), 0);
        const int kt = m.GestioneAste.getIndiceSEF(1, t1);
        ASSERT_GE(kt, 1);
        // The survivor keeps the id of the first beam entered, t1.
        EXPECT_EQ(s.Aste[kt].AstaModello, m.GestioneAste.getIdGlobale(1, t1));
        for (int p = 1; p <= 2; ++p)
            for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n) {
                const int i = m.GestioneAste.getIndiceSEF(p, n);
                if (i > 0) {
                    EXPECT_EQ(s.Aste[i].AstaModello, m.GestioneAste.getIdGlobale(p, n));
                }
            }
        // The merged beam carries both own weights.
        const int posG = m.DatiGenModello.getPosAzione(1);
        const double w = m.GestioneAste.getPesoProprio(1, t1) / 100;
        // Each of the two coincident beams brings -w, negative being downward, and the merge adds
        // them.
        EXPECT_NEAR(s.Aste[kt].CarichiGlobali[posG].Zi, -2 * w, 1e-9);
    }
}

TEST(ConciRigidi, GruppiDiPiuNodiEIndiciDelModello)
{
    corlin::TSefInput s = Vuoto();
    for (int i = 0; i < 4; ++i)
        Nodo(s, 100.0f * i, 0, 0);
    // Groups: {1}, {2, 3} led by 2, {4}.
    const TMatNodoConcio g{{{1, true}}, {{2, true}, {3, false}}, {{4, true}}};
    // Unlike the blocks of CreaMasterConciRigidi, the groups count from 0. The result runs
    // parallel to them, with 0 for a group of one node, which needs no master.
    std::vector<int32_t> mg;
    CreaMasterGruppiConci(g, mg, s);
    ASSERT_EQ(s.NumMaster, 1);
    EXPECT_EQ(mg, (std::vector<int32_t>{0, 1, 0}));
    EXPECT_EQ(s.Nodi[2].Master, 1);
    EXPECT_EQ(s.Nodi[3].Master, 1);
    EXPECT_EQ(s.Nodi[1].Master, 0);
    // Nodes 2 and 3 stand at 100 and 200, so their master is at 150.
    EXPECT_DOUBLE_EQ(s.Master[1].X, 150);
    // After the clean-up left one slave the master follows it.
    s.Nodi[3].Master = 0;
    PosizionaNodiMaster(s);
    EXPECT_DOUBLE_EQ(s.Master[1].X, 100);
    s.Nodi[2].Master = 0;
    // A master without slaves has no centroid. Masters left empty must therefore be removed before
    // this call, otherwise it throws.
    EXPECT_THROW(PosizionaNodiMaster(s), vantor::ESituazioneNonPrevista);
}

TEST(ConciRigidi, RipristinoDiAsteESezioni)
{
    corlin::TSefInput s = Vuoto();
    Nodo(s, 0, 0, 0);
    Nodo(s, 0, 0, 100);
    Asta(s, 1, 2, 1);
    Asta(s, 1, 2, 2);
    s.Sezioni.resize(3);
    s.NumSezioni = 2;
    // Cuts members and sections back to earlier counts, here one each; the arrays shrink to count
    // + 1 because of slot 0.
    RipristinaAsteSezioniSefInput(1, 1, s);
    EXPECT_EQ(s.NumAste, 1);
    EXPECT_EQ(s.Aste.size(), 2u);
    EXPECT_EQ(s.Sezioni.size(), 2u);
    // It can only shrink: one member is left, so a count of 5 is refused.
    EXPECT_THROW(RipristinaAsteSezioniSefInput(5, 1, s), vantor::ERangeError);
}
