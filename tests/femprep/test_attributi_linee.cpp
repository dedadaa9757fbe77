// Restraints, springs and settlements of a wall line's end nodes spread to
// the mesh nodes inside the line when the ends agree.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "ModelloProva.h"
#include "femprep/UPreparaDatiCalcolo.h"
#include "femprep/UPreparaDatiCalcolo_Mesh.h"

using namespace femprep;

namespace {

// Three fixed lines at x = 0, 250, 500 on storey 0, and a line of five
// solver nodes along them: model nodes 1, 2, 3 at positions 0, 2, 4.
struct Linea {
    femprep_prova::TelaioProva t{1, {{0, 0}, {250, 0}, {500, 0}}};
    corlin::TSefInput sef;
    std::vector<TVoceLineaMesh> voci;
    Linea()
    {
        t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            d.Azioni.NumAzioniUtente = 2;
            d.Azioni.Tipi[1] = 1;
            d.Azioni.Tipi[2] = 6; // settlements
        }, {1, 2});
        corlin::initZeroSefInput(sef, 0);
        sef.Azioni.resize(5);
        corlin::TBloccoCoeffPiano blocco;
        for (int i = 0; i < 5; ++i) {
            const int32_t k = AggiungiNodoSef({125.0f * static_cast<float>(i), 0, 0}, 0, sef, 0, 0, blocco);
            voci.push_back({k, 0, i % 2 == 0 ? i / 2 + 1 : 0});
        }
    }
    void Modifica(int n, const std::function<void(nubrel::TNodo&)>& f)
    {
        auto nd = t.m.GestioneNodi.getNodo(0, n);
        f(nd);
        t.m.GestioneNodi.Sostituisci(0, n, nd, 0, true);
    }
    void Propaga() { PropagaAttributiLinee(t.m, voci, sef, 3, 2); }
    const corlin::TSefNodo& Nodo(int i) const { return sef.Nodi[static_cast<std::size_t>(voci[static_cast<std::size_t>(i)].nodoSef)]; }
    int Vincolati(int i) const
    {
        int n = 0;
        for (int v : Nodo(i).Vincoli)
            n += v;
        return n;
    }
};

vantor::TArrayChk<float, 1, 6> Sei(float a)
{
    vantor::TArrayChk<float, 1, 6> r{};
    for (int k = 1; k <= 6; ++k)
        r[k] = a * static_cast<float>(k);
    return r;
}

} // namespace

TEST(AttributiLinee, VincoliUgualiAgliEstremiSuTuttaLaLinea)
{
    struct Caso {
        uint16_t v1, v2, v3;
        int attesi; // restrained freedoms of each inner mesh node
    };
    for (const Caso& k : std::vector<Caso>{{63, 0, 63, 6}, {63, 0, 7, 0}, {63, 63, 63, 6}, {63, 7, 63, 0}, {0, 0, 0, 0}}) {
        Linea l;
        l.t.m.GestioneNodi.setVincoliEsterni(0, 1, k.v1);
        l.t.m.GestioneNodi.setVincoliEsterni(0, 2, k.v2);
        l.t.m.GestioneNodi.setVincoliEsterni(0, 3, k.v3);
        l.Propaga();
        EXPECT_EQ(l.Vincolati(1), k.attesi) << k.v1 << " " << k.v2 << " " << k.v3;
        EXPECT_EQ(l.Vincolati(3), k.attesi);
        // The end entries are the model's own nodes: left as they are.
        EXPECT_EQ(l.Vincolati(0), 0);
    }
}

TEST(AttributiLinee, MolleECedimentiGiudicatiOgnunoPerConto)
{
    Linea l;
    // The inner model node has other restraints: none is spread; springs
    // and settlements agree and are.
    l.t.m.GestioneNodi.setVincoliEsterni(0, 1, 63);
    l.t.m.GestioneNodi.setVincoliEsterni(0, 2, 7);
    l.t.m.GestioneNodi.setVincoliEsterni(0, 3, 63);
    for (int n : {1, 3})
        l.Modifica(n, [](nubrel::TNodo& nd) {
            nd.Molle = Sei(100);
            nd.CedimentiCondizione[2] = Sei(0.1f); // condition 2, of the settlement kind
        });
    l.Propaga();
    EXPECT_EQ(l.Vincolati(1), 0);
    for (int i : {1, 2, 3}) {
        EXPECT_DOUBLE_EQ(l.Nodo(i).Molle[0], 1.0);       // 100 daN/m -> daN/cm
        EXPECT_DOUBLE_EQ(l.Nodo(i).Molle[5], 600 * 100.0); // rotation x 100
        // Settlement condition 2 at position 3 + 2 - 1; the permanent one stays free.
        EXPECT_FLOAT_EQ(static_cast<float>(l.Nodo(i).Spostamenti[4][2]), 0.3f);
        EXPECT_EQ(l.Nodo(i).Spostamenti[3][2], 0.0);
    }
}

TEST(AttributiLinee, EstremiDiversiOVincoloInternoNonPropaganoNulla)
{
    {
        Linea l;
        l.Modifica(1, [](nubrel::TNodo& nd) { nd.Molle = Sei(100); });
        l.Modifica(3, [](nubrel::TNodo& nd) { nd.Molle = Sei(101); });
        l.Propaga();
        EXPECT_EQ(l.Nodo(1).Molle[0], 0.0);
    }
    {
        Linea l;
        l.t.m.GestioneNodi.setVincoliEsterni(0, 1, 63);
        l.t.m.GestioneNodi.setVincoliEsterni(0, 3, 63);
        l.Modifica(2, [](nubrel::TNodo& nd) { nd.NumVincolo = 1; });
        l.Propaga();
        EXPECT_EQ(l.Vincolati(1), 0);
    }
    {
        // A line of its two ends only.
        Linea l;
        l.t.m.GestioneNodi.setVincoliEsterni(0, 1, 63);
        l.t.m.GestioneNodi.setVincoliEsterni(0, 3, 63);
        l.voci = {l.voci[0], l.voci[4]};
        l.Propaga();
        EXPECT_EQ(l.Vincolati(0), 0);
    }
}

TEST(AttributiLinee, BaseDelMuroSuDueIncastriTuttaIncastrata)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}});
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Opzioni.PassoMeshPareti = 50; }, {1, 2});
    t.Incastra(1);
    t.m.GestioneNodi.setVincoliEsterni(0, 2, 7); // pinned: nothing spread
    t.m.InserisciMuro(1, 2, 1, 20, 0, 1);
    // (start, end, restrained directions of the 9 inner base nodes): ends
    // that agree, fixed or pinned, spread; ends that disagree, nothing.
    const std::vector<std::array<int, 3>> casi{{63, 7, 0}, {63, 63, 9 * 6}, {7, 7, 9 * 3}, {7, 63, 0}};
    for (const auto& [inizio, fine, attesi] : casi) {
        SCOPED_TRACE(std::to_string(inizio) + "-" + std::to_string(fine));
        t.m.GestioneNodi.setVincoliEsterni(0, 1, static_cast<uint16_t>(inizio));
        t.m.GestioneNodi.setVincoliEsterni(0, 2, static_cast<uint16_t>(fine));
        femprep_prova::SoloMesh r(t.m);
        ASSERT_EQ(r.gruppi, 1);
        const auto& sotto = r.bordo[1].NodiSotto;
        ASSERT_EQ(sotto.size(), 11u);
        int vincolati = 0;
        for (std::size_t i = 1; i + 1 < sotto.size(); ++i) {
            const auto& v = r.sef.Nodi[static_cast<std::size_t>(sotto[i])].Vincoli;
            for (int k = 0; k < 6; ++k)
                vincolati += v[static_cast<std::size_t>(k)];
            // A pinned base holds the three translations only.
            if (attesi == 9 * 3) {
                EXPECT_EQ(v, (std::array<int32_t, 6>{1, 1, 1, 0, 0, 0}));
            }
        }
        EXPECT_EQ(vincolati, attesi);
    }
}
