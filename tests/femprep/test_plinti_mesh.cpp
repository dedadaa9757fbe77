// The restraint or springs of a plinth type on the nodes it stands under:
// plinths placed along a member and under a raft become solver nodes with
// the type's springs, and a model node on a plinth takes its type's ones.
// Checked against the statics of a beam on two springs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "femprep/UPreparaDatiCalcolo.h"
#include "femprep/UPreparaDatiCalcolo_Comune.h"
#include "femprep/UPreparaDatiCalcolo_Mesh.h"
#include "femprep/UPreparaDatiCalcolo_Validazione.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "ModelloProva.h"

using namespace femprep;

namespace {

struct PreparatoPlinti {
    corlin::TSefInput sef;
    corlin::TNodiEstremiMuro bordi;
    TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    TVetPreparaDatiCalcoloErrori errori;
};

PreparatoPlinti PreparaPlinti(nubrel::TInputMovra& m)
{
    PreparatoPlinti r;
    PreparaDatiCalcolo(nullptr, false, m, r.sef, r.bordi, r.piani, r.plot, r.errori, {});
    return r;
}

// Kx, Ky, Kz in daN/m and Kfx, Kfy, Kfz in daN·m/rad as the type keeps them.
vantor2::TTipologiaPlinti TipoPlintoSuMolle()
{
    vantor2::TTipologiaPlinti t;
    t.Nome = "Plinto su molle";
    t.NumMatCls = 1;
    t.B = t.L = 100;
    t.H = 50;
    t.Rigidezze = {1e5f, 2e5f, 2e6f, 30, 40, 50};
    return t;
}

void AttesoPlintoSuMolle(const corlin::TSefNodo& n, const std::array<double, 6>& proprie = {})
{
    const std::array<double, 6> k = {1e3, 2e3, 2e4, 3e3, 4e3, 5e3};
    for (std::size_t j = 0; j < 6; ++j)
        EXPECT_DOUBLE_EQ(n.Molle[j], k[j] + proprie[j]) << "molla " << j;
    EXPECT_EQ(n.Vincoli, (std::array<int32_t, 6>{}));
    EXPECT_EQ(n.Plinto, 1);
}

} // namespace

TEST(PlintiMesh, AssegnaPlintoANodo)
{
    struct Caso {
        bool fisso;
        std::array<float, 6> k;
        std::array<int32_t, 6> vincoli;
        std::array<double, 6> molle;
    };
    const Caso casi[] = {
        {false, {1000, 1000, 1000, 2, 2, 2}, {}, {10, 10, 10, 200, 200, 200}},
        {false, {1000, 0, 50, 2, 0, 0.5f}, {}, {10, 0, 0.5, 200, 0, 50}},
        // A fixed type restrains all six and leaves the springs alone.
        {true, {1000, 1000, 1000, 2, 2, 2}, {1, 1, 1, 1, 1, 1}, {7, 7, 7, 7, 7, 7}},
    };
    for (const auto& c : casi) {
        vantor2::TTipologiaPlinti t;
        t.VincoloFisso = c.fisso;
        t.Rigidezze = c.k;
        corlin::TSefNodo n;
        n.Molle.fill(7);
        AssegnaPlintoANodo(t, n);
        EXPECT_EQ(n.Vincoli, c.vincoli);
        for (std::size_t j = 0; j < 6; ++j)
            EXPECT_DOUBLE_EQ(n.Molle[j], c.molle[j]) << "molla " << j;
        EXPECT_EQ(n.Plinto, 1);
    }
}

// Two columns on a foundation beam of 600 cm with two plinths 100 cm in
// from its ends. The loads (the members' own weight) and the supports are
// symmetric about mid-span, so each plinth takes half of the load whatever
// the beam's stiffness, and sinks by that half over its spring Kz / 100.
TEST(PlintiMesh, DuePlintiSuTraveFraDuePilastri)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {600, 0}});
    for (int f = 1; f <= 2; ++f)
        t.m.InserisciPilastro(f, 1, t.pil);
    const int trave = t.m.InserisciTrave(1, 2, 0, t.tra);
    const int tipo = t.m.EditorTipologiePlinti.Aggiungi(TipoPlintoSuMolle());
    t.m.GestioneAste.setPlinti(0, trave, {tipo, {{100, 0}, {500, 0}}});

    auto r = PreparaPlinti(t.m);
    for (const auto& e : r.errori)
        EXPECT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(t.m, e);
    const auto indici = t.m.GestioneAste.getIndiciSEFPlinti(0, trave);
    ASSERT_EQ(indici.size(), 2u);
    EXPECT_NE(indici[0].Indice, indici[1].Indice);
    const double x[] = {100, 500};
    for (std::size_t j = 0; j < 2; ++j) {
        ASSERT_GT(indici[j].Indice, 0);
        const auto& n = r.sef.Nodi[static_cast<std::size_t>(indici[j].Indice)];
        EXPECT_NEAR(n.X, x[j], 1e-9);
        EXPECT_NEAR(n.Y, 0, 1e-9);
        EXPECT_NEAR(n.Z, 0, 1e-9);
        AttesoPlintoSuMolle(n);
    }
    // The beam is cut at both plinths: three pieces, all joined end to end.
    int pezzi = 0;
    for (int a = 1; a <= r.sef.NumAste; ++a) {
        const auto& s = r.sef.Aste[static_cast<std::size_t>(a)];
        const auto& A = r.sef.Nodi[static_cast<std::size_t>(s.NodoI)];
        const auto& B = r.sef.Nodi[static_cast<std::size_t>(s.NodoJ)];
        if (A.Z == 0 && B.Z == 0)
            ++pezzi;
    }
    EXPECT_EQ(pezzi, 3);

    const int c = t.m.DatiGenModello.getPosAzione(1);
    const auto [W, reazioni] = femprep_prova::CaricoEReazioniZ(r.sef, r.bordi, r.plot, c, "plinti_trave");
    ASSERT_FALSE(std::isnan(W));
    ASSERT_GT(W, 1000.0);
    auto calc = femprep_prova::Calcola(r.sef, r.bordi, r.plot, "plinti_trave_molle.calc");
    ASSERT_TRUE(calc);
    ASSERT_EQ(calc->GetInfoUscita().Codice, 0) << calc->GetInfoUscita().Dettaglio;
    const double kz = 2e6 / 100; // daN/cm
    for (const auto& i : indici) {
        const auto u = calc->GetCinNodo(i.Indice, c, r.sef.TipiVerifica[0]);
        EXPECT_NEAR(u[2], -(W / 2) / kz, 1e-6 * W / kz);
    }

    // The nodes are of the beam-plinth kind, one per plinth (made again
    // on a copy of the solver input).
    {
        corlin::TSefInput copia = r.sef;
        std::vector<vantor::TPoint3DD> punti;
        std::vector<TNodoPlinto> nodi;
        NodiPlintiSuTravi(t.m, copia, punti, &nodi);
        ASSERT_EQ(nodi.size(), 2u);
        for (std::size_t j = 0; j < 2; ++j) {
            EXPECT_EQ(nodi[j].tipoNodo, TTipoNodo::TN_PlintiSuTrave);
            EXPECT_EQ(nodi[j].elemento, trave);
            EXPECT_EQ(nodi[j].plinto, static_cast<int>(j) + 1);
        }
        EXPECT_EQ(punti.size(), 2u);
    }

}

// A plinth placed off the member is told, not dropped in silence.
TEST(PlintiMesh, PlintoFuoriDallaTrave)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {600, 0}});
    for (int f = 1; f <= 2; ++f)
        t.m.InserisciPilastro(f, 1, t.pil);
    const int trave = t.m.InserisciTrave(1, 2, 0, t.tra);
    const int tipo = t.m.EditorTipologiePlinti.Aggiungi(TipoPlintoSuMolle());
    t.m.GestioneAste.setPlinti(0, trave, {tipo, {{300, 80}}});
    auto r = PreparaPlinti(t.m);
    bool detto = false;
    for (const auto& e : r.errori)
        detto = detto || e.tipo == TE_GeometriaPlintiSuTrave;
    EXPECT_TRUE(detto);
}

// A plinth 5 cm past the end of a 30 cm wide member (the model's check lets
// it through: half the width and 1 cm) stands at that end, with the type's
// springs; before, the mesh took only 1 cm and dropped it in silence. One
// 40 cm past, or on a member whose plinth type is not in the list, has no
// node and is named.
TEST(PlintiMesh, PlintoOltreLEstremoDellaTrave)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {600, 0}});
    for (int f = 1; f <= 2; ++f)
        t.m.InserisciPilastro(f, 1, t.pil);
    const int trave = t.m.InserisciTrave(1, 2, 0, t.tra);
    const int tipo = t.m.EditorTipologiePlinti.Aggiungi(TipoPlintoSuMolle());
    t.m.GestioneAste.setPlinti(0, trave, {tipo, {{-5, 0}, {300, 0}}});
    auto r = PreparaPlinti(t.m);
    for (const auto& e : r.errori)
        EXPECT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(t.m, e);
    const auto indici = t.m.GestioneAste.getIndiciSEFPlinti(0, trave);
    ASSERT_EQ(indici.size(), 2u);
    ASSERT_GT(indici[0].Indice, 0);
    const auto& n = r.sef.Nodi[static_cast<std::size_t>(indici[0].Indice)];
    EXPECT_NEAR(n.X, 0, 1e-9);
    EXPECT_NEAR(n.Y, 0, 1e-9);

    struct Caso {
        int tipo;
        std::vector<vantor::TPointS> pos;
        int plinto; // the plinth named, 0 all of the member's
    };
    const Caso casi[] = {{tipo, {{-40, 0}}, 1}, {tipo + 5, {{300, 0}}, 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.plinto);
        t.m.GestioneAste.setPlinti(0, trave, {c.tipo, c.pos});
        corlin::TSefInput copia = r.sef;
        std::vector<vantor::TPoint3DD> punti;
        std::vector<TNodoPlinto> nodi;
        TVetPreparaDatiCalcoloErrori errori;
        NodiPlintiSuTravi(t.m, copia, punti, &nodi, &errori);
        EXPECT_TRUE(nodi.empty());
        ASSERT_EQ(errori.size(), 1u);
        EXPECT_EQ(errori[0].tipo, TE_PlintoFuoriTrave);
        EXPECT_TRUE(errori[0].warning);
        EXPECT_EQ(static_cast<int>(errori[0].a), c.plinto);
        EXPECT_EQ(static_cast<int>(errori[0].b), trave);
    }
}

// A raft of 400 x 300 on soil with one plinth inside and one outside its
// outline: the one inside is a node of the raft's mesh at its point, with
// the type's springs; the one outside has no node, index 0 and a warning.
TEST(PlintiMesh, PlintoSottoPlatea)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {400, 0}, {400, 300}, {0, 300}});
    t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Opzioni.PassoMeshPareti = 50;
        d.Opzioni.PassoMeshPlatee = 50;
    });
    for (int f = 1; f <= 4; ++f)
        t.m.InserisciPilastro(f, 1, t.pil);
    const int n = t.m.InserisciSolaio(t.m.SolaiPlatee, {1, 2, 3, 4}, 0, 0);
    auto s = t.m.SolaiPlatee.getMaglia(n, 0);
    s.Spessore = 40;
    s.NumMateriale = 1;
    s.PlateaFondazione = 1;
    s.Winkler = 3;
    t.m.SolaiPlatee.Sostituisci(0, n, s, 0, true);
    t.m.GestioneNodi.setVincoliEsterni(0, 1, 3);
    t.m.GestioneNodi.setVincoliEsterni(0, 2, 2);
    const int tipo = t.m.EditorTipologiePlinti.Aggiungi(TipoPlintoSuMolle());
    t.m.SolaiPlatee.setPlinti(n, 0, tipo, {{210, 140, 0}, {600, 150, 0}});

    auto r = PreparaPlinti(t.m);
    int fuori = 0;
    for (const auto& e : r.errori) {
        EXPECT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(t.m, e);
        // The one outside is named, never dropped in silence.
        if (e.tipo == TE_PlintoFuoriPlatea && static_cast<int>(e.a) == 2 && static_cast<int>(e.b) == n)
            ++fuori;
    }
    EXPECT_EQ(fuori, 1);
    const auto indici = t.m.SolaiPlatee.getIndiciSEFPlinti(n, 0);
    ASSERT_EQ(indici.size(), 2u);
    EXPECT_EQ(indici[1].Indice, 0);
    ASSERT_GT(indici[0].Indice, 0);
    const auto& nodo = r.sef.Nodi[static_cast<std::size_t>(indici[0].Indice)];
    EXPECT_NEAR(nodo.X, 210, 1e-6);
    EXPECT_NEAR(nodo.Y, 140, 1e-6);
    EXPECT_NEAR(nodo.Z, 0, 1e-6);
    AttesoPlintoSuMolle(nodo);
    // The node is one of the raft's plates.
    bool diPiastra = false;
    const auto& p = r.sef.Piastre[static_cast<std::size_t>(t.m.SolaiPlatee.getIndiceSEF(n, 0))];
    for (int e = 1; e <= p.NumElementi && !diPiastra; ++e)
        for (int k = 0; k < p.Elementi[static_cast<std::size_t>(e)].NumVertici(); ++k)
            diPiastra = diPiastra || p.Elementi[static_cast<std::size_t>(e)].Nodi[static_cast<std::size_t>(k)] == indici[0].Indice;
    EXPECT_TRUE(diPiastra);
}

// A model node on a plinth: a type without a restraint of its own (every
// type of older files) leaves the node as the user gave it; one with
// springs adds them to the node's own, its restraints holding where the
// user set them, which the log says (a warning); a fixed one restrains all
// six.
TEST(PlintiMesh, NodoModelloSuPlinto)
{
    vantor::TArrayChk<float, 1, 6> proprie{};
    proprie[4] = 500; // about x: 5e4 daN·cm/rad on the solver node
    std::vector<int> avvisi;
    auto prepara = [&](const vantor2::TTipologiaPlinti& tp) {
        femprep_prova::TelaioProva t(1, {{0, 0}});
        t.m.InserisciPilastro(1, 1, t.pil);
        t.m.GestioneNodi.setVincoliEsterni(0, 1, 7);
        t.m.GestioneNodi.setMolle(0, 1, proprie);
        t.m.GestioneNodi.setTipoPlinto(0, 1, t.m.EditorTipologiePlinti.Aggiungi(tp));
        auto r = PreparaPlinti(t.m);
        int n = 0;
        for (const auto& e : r.errori)
            if (e.tipo == TE_VincoliNodoSuPlinto) {
                ++n;
                EXPECT_TRUE(e.warning);
                EXPECT_EQ(TestoErrorePreparaDatiCalcolo(t.m, e),
                          "Il nodo 1 del piano 0 ha vincoli propri: nelle direzioni vincolate valgono i vincoli, le "
                          "molle della tipologia di plinto solo nelle altre");
            }
        avvisi.push_back(n);
        nubrel::TTipoIndiceSef k;
        const int i = t.m.GestioneNodi.getIndiceSEF(0, 1, k);
        EXPECT_GT(i, 0);
        return i > 0 ? r.sef.Nodi[static_cast<std::size_t>(i)] : corlin::TSefNodo{};
    };
    vantor2::TTipologiaPlinti vecchio = TipoPlintoSuMolle();
    vecchio.Rigidezze = {};
    const auto a = prepara(vecchio);
    EXPECT_EQ(a.Vincoli, (std::array<int32_t, 6>{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(a.Molle, (std::array<double, 6>{0, 0, 0, 5e4, 0, 0}));
    EXPECT_EQ(a.Plinto, 1);

    const auto b = prepara(TipoPlintoSuMolle());
    EXPECT_EQ(b.Vincoli, (std::array<int32_t, 6>{1, 1, 1, 0, 0, 0}));
    const std::array<double, 6> k = {1e3, 2e3, 2e4, 3e3 + 5e4, 4e3, 5e3};
    for (std::size_t j = 0; j < 6; ++j)
        EXPECT_DOUBLE_EQ(b.Molle[j], k[j]) << "molla " << j;

    auto fisso = TipoPlintoSuMolle();
    fisso.VincoloFisso = true;
    const auto c = prepara(fisso);
    EXPECT_EQ(c.Vincoli, (std::array<int32_t, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(c.Molle, (std::array<double, 6>{0, 0, 0, 5e4, 0, 0}));
    EXPECT_EQ(avvisi, (std::vector<int>{0, 1, 0}));
}

// A column 300 cm high on a model node that stands on a plinth on springs,
// with no restraint of its own, loaded at its head by Fx, Fy and a torque
// Mz (and its own weight): the column is statically determinate, so the
// base takes the whole load whatever the column's stiffness, and moves by
// each reaction over its spring (the type's Kx, Ky, Kz / 100 and Kfx, Kfy,
// Kfz x 100): ux = Fx / kx, uy = Fy / ky, uz = -W / kz, the base rotations
// the head moments Fy H and Fx H over kfx and kfy, the twist Mz / kfz.
TEST(PlintiMesh, PilastroSuPlintoSuMolle)
{
    femprep_prova::TelaioProva t(1, {{0, 0}});
    t.m.InserisciPilastro(1, 1, t.pil);
    auto tipo = TipoPlintoSuMolle();
    // daN/m and daN·m/rad as the type keeps them.
    tipo.Rigidezze = {1e5f, 2e5f, 4e6f, 3e6f, 5e6f, 7e6f};
    t.m.GestioneNodi.setTipoPlinto(0, 1, t.m.EditorTipologiePlinti.Aggiungi(tipo));
    auto r = PreparaPlinti(t.m);
    for (const auto& e : r.errori)
        EXPECT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(t.m, e);
    nubrel::TTipoIndiceSef k;
    const int base = t.m.GestioneNodi.getIndiceSEF(0, 1, k);
    const int testa = t.m.GestioneNodi.getIndiceSEF(1, 1, k);
    ASSERT_GT(base, 0);
    ASSERT_GT(testa, 0);
    ASSERT_NE(base, testa);
    const auto& nb = r.sef.Nodi[static_cast<std::size_t>(base)];
    EXPECT_EQ(nb.Vincoli, (std::array<int32_t, 6>{}));
    EXPECT_EQ(nb.Plinto, 1);
    const double H = r.sef.Nodi[static_cast<std::size_t>(testa)].Z - nb.Z;
    ASSERT_NEAR(H, 300, 1e-9);

    const int c = t.m.DatiGenModello.getPosAzione(1);
    const double Fx = 1000, Fy = -600, Mz = 2e5; // daN, daN·cm
    auto& nt = r.sef.Nodi[static_cast<std::size_t>(testa)];
    nt.Forze[static_cast<std::size_t>(c)].X += Fx;
    nt.Forze[static_cast<std::size_t>(c)].Y += Fy;
    nt.Momenti[static_cast<std::size_t>(c)].Z += Mz;
    const auto [W, reazioni] = femprep_prova::CaricoEReazioniZ(r.sef, r.bordi, r.plot, c, "pilastro_plinto");
    ASSERT_FALSE(std::isnan(W));
    ASSERT_GT(W, 100.0);
    auto calc = femprep_prova::Calcola(r.sef, r.bordi, r.plot, "pilastro_plinto_molle.calc");
    ASSERT_TRUE(calc);
    ASSERT_EQ(calc->GetInfoUscita().Codice, 0) << calc->GetInfoUscita().Dettaglio;
    const auto u = calc->GetCinNodo(base, c, r.sef.TipiVerifica[0]);
    const double kx = 1e3, ky = 2e3, kz = 4e4, kfx = 3e8, kfy = 5e8, kfz = 7e8;
    // Right-hand rotations: Fx at the head turns the base about +y, Fy
    // about -x.
    const double atteso[6] = {Fx / kx, Fy / ky, -W / kz, -Fy * H / kfx, Fx * H / kfy, Mz / kfz};
    for (std::size_t j = 0; j < 6; ++j)
        EXPECT_NEAR(u[j], atteso[j], 1e-6 * std::abs(atteso[j])) << "componente " << j;
}
