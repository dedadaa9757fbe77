// Nodes on shared lines: walls stacked along one line, a column and a
// plinth inside a raft, a truss girder tied to its columns. The meshes must
// be conforming (no node of one element inside a side of another) and the
// members must share the nodes where they meet the plates.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ModelloProva.h"
#include "femprep/UPreparaDatiCalcolo.h"
#include "femprep/UPreparaDatiCalcolo_Mesh.h"
#include "platform/corlin/Sef_calcolo_00.h"

using namespace femprep;

namespace {

struct PreparatoLinee {
    corlin::TSefInput sef;
    corlin::TNodiEstremiMuro bordi;
    TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    TVetPreparaDatiCalcoloErrori errori;
};

PreparatoLinee PreparaLinee(nubrel::TInputMovra& m)
{
    PreparatoLinee r;
    PreparaDatiCalcolo(nullptr, false, m, r.sef, r.bordi, r.piani, r.plot, r.errori, {});
    return r;
}

// Plate nodes that lie inside a side of another plate element (hanging
// nodes): 0 for a conforming mesh.
int NodiPendenti(const corlin::TSefInput& sef)
{
    std::set<int> nodi;
    for (int g = 1; g <= sef.NumPiastre; ++g)
        for (int e = 1; e <= sef.Piastre[static_cast<std::size_t>(g)].NumElementi; ++e) {
            const auto& el = sef.Piastre[static_cast<std::size_t>(g)].Elementi[static_cast<std::size_t>(e)];
            for (int k = 0; k < el.NumVertici(); ++k)
                nodi.insert(el.Nodi[static_cast<std::size_t>(k)]);
        }
    int pendenti = 0;
    for (int g = 1; g <= sef.NumPiastre; ++g)
        for (int e = 1; e <= sef.Piastre[static_cast<std::size_t>(g)].NumElementi; ++e) {
            const auto& el = sef.Piastre[static_cast<std::size_t>(g)].Elementi[static_cast<std::size_t>(e)];
            for (int k = 0; k < el.NumVertici(); ++k) {
                const auto& a = sef.Nodi[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(k)])];
                const auto& b = sef.Nodi[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>((k + 1) % el.NumVertici())])];
                const double L2 = (b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y) + (b.Z - a.Z) * (b.Z - a.Z);
                for (int n : nodi) {
                    const auto& p = sef.Nodi[static_cast<std::size_t>(n)];
                    const double s = ((p.X - a.X) * (b.X - a.X) + (p.Y - a.Y) * (b.Y - a.Y) + (p.Z - a.Z) * (b.Z - a.Z)) / L2;
                    if (s <= 1e-3 || s >= 1 - 1e-3)
                        continue;
                    const double dx = a.X + s * (b.X - a.X) - p.X, dy = a.Y + s * (b.Y - a.Y) - p.Y,
                                 dz = a.Z + s * (b.Z - a.Z) - p.Z;
                    if (std::sqrt(dx * dx + dy * dy + dz * dz) < 0.1)
                        ++pendenti;
                }
            }
        }
    return pendenti;
}

// The solver nodes at a point (within 0.1 cm).
std::vector<int> NodiInPunto(const corlin::TSefInput& sef, double x, double y, double z)
{
    std::vector<int> r;
    for (int i = 1; i <= sef.NumNodi; ++i) {
        const auto& n = sef.Nodi[static_cast<std::size_t>(i)];
        if (std::hypot(std::hypot(n.X - x, n.Y - y), n.Z - z) < 0.1)
            r.push_back(i);
    }
    return r;
}

int AsteNelNodo(const corlin::TSefInput& sef, int nodo)
{
    int k = 0;
    for (int a = 1; a <= sef.NumAste; ++a)
        k += (sef.Aste[static_cast<std::size_t>(a)].NodoI == nodo) + (sef.Aste[static_cast<std::size_t>(a)].NodoJ == nodo);
    return k;
}

bool NodoInPiastre(const corlin::TSefInput& sef, int nodo, int tipoPiastra)
{
    for (int g = 1; g <= sef.NumPiastre; ++g) {
        const auto& p = sef.Piastre[static_cast<std::size_t>(g)];
        if (p.Tipo != tipoPiastra)
            continue;
        for (int e = 1; e <= p.NumElementi; ++e)
            for (int k = 0; k < p.Elementi[static_cast<std::size_t>(e)].NumVertici(); ++k)
                if (p.Elementi[static_cast<std::size_t>(e)].Nodi[static_cast<std::size_t>(k)] == nodo)
                    return true;
    }
    return false;
}

void PassoMesh(nubrel::TInputMovra& m, float passo)
{
    m.ModificaDatiGenerali([passo](nubrel::TStrutturaDatiGenerali& d) {
        d.Opzioni.PassoMeshPareti = passo;
        d.Opzioni.PassoMeshPlatee = passo;
    });
}

void NessunErroreMesh(const PreparatoLinee& r)
{
    for (const auto& e : r.errori)
        EXPECT_NE(e.tipo, TE_MeshNonRiuscita);
}

} // namespace

// A 600 cm wall on two walls of 300 cm along the same line, meshed at 70 cm:
// 600 and 300 are not multiples of 70, so dividing each wall's own sides
// alone would leave the upper wall's bottom nodes off the lower walls' tops.
TEST(LineeCondivise, PareteSuDuePareteAllineateConforme)
{
    femprep_prova::TelaioProva t(2, {{0, 0}, {300, 0}, {600, 0}});
    PassoMesh(t.m, 70);
    t.m.InserisciMuro(1, 2, 1, 20, 0, 1);
    t.m.InserisciMuro(2, 3, 1, 20, 0, 1);
    t.m.InserisciMuro(1, 3, 2, 20, 0, 1);
    for (int f = 1; f <= 3; ++f)
        t.Incastra(f);
    auto r = PreparaLinee(t.m);
    NessunErroreMesh(r);
    ASSERT_EQ(r.sef.NumPiastre, 3);
    EXPECT_EQ(NodiPendenti(r.sef), 0);
    // The middle node of the shared line is one node of all three walls.
    const auto mezzo = NodiInPunto(r.sef, 300, 0, 300);
    ASSERT_EQ(mezzo.size(), 1u);
    EXPECT_TRUE(NodoInPiastre(r.sef, mezzo[0], 1));
    const corlin::TSefRisultatoCalcolazione c = corlin::Calcolazione(r.sef);
    EXPECT_EQ(c.Esito.Codice, 0) << c.Esito.Dettaglio;
}

// A raft with a wall standing across it and a column with a plinth inside
// it: the wall's line, its door corners and the column foot are nodes of
// the raft's mesh.
TEST(LineeCondivise, PilastroConPlintoEPareteDentroLaPlatea)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}, {500, 400}, {0, 400}, {170, 0}, {170, 400}, {350, 200}});
    PassoMesh(t.m, 60);
    const int w = t.m.InserisciMuro(5, 6, 1, 20, 0, 1);
    auto muro = t.m.Muri.getMuro(w, 1);
    muro.NumFori = 1;
    muro.Fori[1].X = 130;
    muro.Fori[1].Z = 0;
    muro.Fori[1].B = 90;
    muro.Fori[1].H = 210;
    t.m.Muri.Sostituisci(1, w, muro, 0, true);
    t.m.InserisciPilastro(7, 1, t.pil);
    const int n = t.m.InserisciSolaio(t.m.SolaiPlatee, {1, 2, 3, 4}, 0, 0);
    auto s = t.m.SolaiPlatee.getMaglia(n, 0);
    s.Spessore = 50;
    s.NumMateriale = 1;
    s.PlateaFondazione = 1;
    s.Winkler = 3;
    t.m.SolaiPlatee.Sostituisci(0, n, s, 0, true);
    vantor2::TTipologiaPlinti tp;
    tp.Nome = "P1";
    tp.NumMatCls = 1;
    tp.B = tp.L = 150;
    tp.H = 60;
    const int tipo = t.m.EditorTipologiePlinti.Aggiungi(tp);
    t.m.GestioneNodi.MutElem(0, 7).TipoPlinto = tipo;
    t.m.GestioneNodi.setVincoliEsterni(0, 1, 3);
    t.m.GestioneNodi.setVincoliEsterni(0, 2, 2);
    auto r = PreparaLinee(t.m);
    NessunErroreMesh(r);
    EXPECT_EQ(NodiPendenti(r.sef), 0);
    const double z0 = r.sef.Nodi[static_cast<std::size_t>(NodiInPunto(r.sef, 0, 0, 0).at(0))].Z;
    // The column foot is a node of the raft, of the column and a plinth.
    const auto piede = NodiInPunto(r.sef, 350, 200, z0);
    ASSERT_EQ(piede.size(), 1u);
    EXPECT_TRUE(NodoInPiastre(r.sef, piede[0], 2));
    EXPECT_EQ(AsteNelNodo(r.sef, piede[0]), 1);
    EXPECT_EQ(r.sef.Nodi[static_cast<std::size_t>(piede[0])].Plinto, 1);
    // The door's corners on the raft: nodes of both the wall and the raft.
    for (double y : {130.0, 220.0}) {
        const auto k = NodiInPunto(r.sef, 170, y, z0);
        ASSERT_EQ(k.size(), 1u) << y;
        EXPECT_TRUE(NodoInPiastre(r.sef, k[0], 1)) << y;
        EXPECT_TRUE(NodoInPiastre(r.sef, k[0], 2)) << y;
    }
    const corlin::TSefRisultatoCalcolazione c = corlin::Calcolazione(r.sef);
    EXPECT_EQ(c.Esito.Codice, 0) << c.Esito.Dettaglio;
}

// A plinth under a column inside a raft that has no soil springs and no
// other restraint: the plinth's node is the only support, so the raft
// hangs on it. The node is one node of the raft's mesh, of the column and
// of the plinth, and everything the permanent condition applies reaches
// the ground there: raft 5 x 4 x 0.5 m = 10 m³, column 0.3 x 0.3 x 3 m =
// 0.27 m³ and plinth body 1.5 x 1.5 x 0.6 m = 1.35 m³ of concrete at
// 2500 daN/m³, 29 050 daN in all.
TEST(LineeCondivise, PlintoDentroLaPlateaUnicoAppoggioPortaTuttoIlCarico)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}, {500, 400}, {0, 400}, {350, 200}});
    PassoMesh(t.m, 60);
    t.m.InserisciPilastro(5, 1, t.pil);
    const int n = t.m.InserisciSolaio(t.m.SolaiPlatee, {1, 2, 3, 4}, 0, 0);
    auto s = t.m.SolaiPlatee.getMaglia(n, 0);
    s.Spessore = 50;
    s.NumMateriale = 1;
    s.PlateaFondazione = 1;
    s.Winkler = 0;
    t.m.SolaiPlatee.Sostituisci(0, n, s, 0, true);
    vantor2::TTipologiaPlinti tp;
    tp.Nome = "P1";
    tp.NumMatCls = 1;
    tp.B = tp.L = 150;
    tp.H = 60;
    t.m.GestioneNodi.MutElem(0, 5).TipoPlinto = t.m.EditorTipologiePlinti.Aggiungi(tp);
    t.Incastra(5);
    auto r = PreparaLinee(t.m);
    NessunErroreMesh(r);
    EXPECT_EQ(NodiPendenti(r.sef), 0);
    const double z0 = r.sef.Nodi[static_cast<std::size_t>(NodiInPunto(r.sef, 0, 0, 0).at(0))].Z;
    const auto piede = NodiInPunto(r.sef, 350, 200, z0);
    ASSERT_EQ(piede.size(), 1u);
    EXPECT_TRUE(NodoInPiastre(r.sef, piede[0], 2));
    EXPECT_EQ(AsteNelNodo(r.sef, piede[0]), 1);
    EXPECT_EQ(r.sef.Nodi[static_cast<std::size_t>(piede[0])].Plinto, 1);
    const int c = t.m.DatiGenModello.getPosAzione(1);
    const auto [carico, reazioni] = femprep_prova::CaricoEReazioniZ(r.sef, r.bordi, r.plot, c, "plinto_platea");
    EXPECT_NEAR(reazioni, carico, 1e-6 * std::fabs(carico));
    EXPECT_NEAR(std::fabs(reazioni), 29050.0, 1e-6 * 29050.0) << reazioni; // riferimenti/plinto_platea.py
}

namespace {

// A 600 cm truss girder on two 300 cm columns whose lattice has a lower
// chord 100 cm (1000 mm) below its supports, 20 cm off the column axis.
struct Capriata : femprep_prova::TelaioProva {
    int travatura = 0;
    explicit Capriata(float abbassamento)
        : femprep_prova::TelaioProva(1, {{0, 0}, {600, 0}})
    {
        m.InserisciPilastro(1, 1, pil);
        m.InserisciPilastro(2, 1, pil);
        Incastra(1);
        Incastra(2);
        travatura = m.InserisciTrave(1, 2, 1, tra);
        m.GestioneAste.setSottoTipo(1, travatura, nubrel::TTipoElementoAsta::Travatura);
        nubrel::TTRV_Dati d;
        d.Nodi = {{0, 1000, 0}, {6000, 1000, 0}, {0, 1000 - 10 * abbassamento, 0}, {6000, 1000 - 10 * abbassamento, 0}};
        d.Appoggio1 = 0;
        d.Appoggio2 = 1;
        m.GestioneAste.MutElem(1, travatura).Travatura = {d};
        // The lower chord's model nodes and the chord between them.
        const int base = m.GestioneNodi.numElementi(1);
        for (int p = 2; p <= 3; ++p) {
            nubrel::TNodo n;
            n.Tipo = 1;
            n.X = p == 2 ? 20.0f : 580.0f;
            n.Z = 300 - abbassamento;
            n.AstaRif = travatura;
            n.Aggancio = p + 1;
            n.IdGlobale = 0;
            m.GestioneNodi.Inserisci(1, n, 0, true);
        }
        auto a = m.GestioneAste.getAsta1(1, travatura);
        a.Filo1 = base + 1;
        a.Filo2 = base + 2;
        a.SottoTipo = nubrel::TTipoElementoAsta::Ordinaria;
        a.Sezione = static_cast<int16_t>(tra);
        nubrel::TElementoAsta e;
        e.Asta = a;
        m.GestioneAste.Inserisci(1, e, 0, true);
    }
};

} // namespace

TEST(LineeCondivise, TravaturaLegataAiPilastri)
{
    Capriata t(100);
    auto r = PreparaLinee(t.m);
    for (const auto& e : r.errori)
        EXPECT_NE(e.tipo, TE_TrRetAltezzaPil);
    // Height of the tie: the support's level less its distance from the
    // lower node, 300 - sqrt(20^2 + 100^2).
    const double h = 300 - std::hypot(20.0, 100.0);
    for (double x : {0.0, 600.0}) {
        const auto k = NodiInPunto(r.sef, x, 0, h);
        ASSERT_EQ(k.size(), 1u) << x;
        // Two pieces of the column and the chord meet there.
        EXPECT_EQ(AsteNelNodo(r.sef, k[0]), 3) << x;
    }
    EXPECT_TRUE(NodiInPunto(r.sef, 20, 0, 200).empty());
    EXPECT_TRUE(NodiInPunto(r.sef, 580, 0, 200).empty());
    const corlin::TSefRisultatoCalcolazione c = corlin::Calcolazione(r.sef);
    EXPECT_EQ(c.Esito.Codice, 0) << c.Esito.Dettaglio;
}

// The girder's load reaches the ground through the ties on the columns:
// the model solves, and its vertical reactions are the load applied.
TEST(LineeCondivise, TravaturaSullaTestaDeiPilastriPortaIlCaricoAlSuolo)
{
    Capriata t(100);
    auto r = PreparaLinee(t.m);
    ASSERT_FALSE(ContieneErrori(r.errori));
    const int c = t.m.DatiGenModello.getPosAzione(1);
    const auto [carico, reazioni] = femprep_prova::CaricoEReazioniZ(r.sef, r.bordi, r.plot, c, "travatura");
    EXPECT_GT(std::fabs(carico), 100);
    EXPECT_NEAR(reazioni, carico, 1e-6 * std::fabs(carico));
}

TEST(LineeCondivise, TravaturaPiuAltaDelPilastroSegnalataPerOgniEstremo)
{
    Capriata t(320);
    auto r = PreparaLinee(t.m);
    std::set<int> estremi;
    for (const auto& e : r.errori)
        if (e.tipo == TE_TrRetAltezzaPil) {
            EXPECT_EQ(static_cast<int>(e.a), t.m.GestioneAste.getIdGlobale(1, t.travatura));
            estremi.insert(static_cast<int>(e.b));
        }
    EXPECT_EQ(estremi, (std::set<int>{0, 1}));
}

// A vault on a gable profile rising from 200 cm at its springings to its
// crown at 300 cm, meshed flat into two plates of 200 cm: the nodes rise to
// the profile, and with a fill allowance of 10 cm each plate (corners
// averaging 250 cm) carries a fill 60 cm high.
TEST(Volte, NodiSulProfiloERiempimento)
{
    corlin::TSefInput sef;
    sef.Nodi.assign(1, {});
    auto nodo = [&](double x, double y) {
        corlin::TSefNodo n;
        n.X = x;
        n.Y = y;
        sef.Nodi.push_back(n);
        return static_cast<int32_t>(sef.Nodi.size()) - 1;
    };
    const int fuori = nodo(-50, 0);
    std::array<std::array<int32_t, 2>, 3> k{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            k[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = nodo(200.0 * i, 100.0 * j);
    sef.NumNodi = static_cast<int32_t>(sef.Nodi.size()) - 1;
    corlin::TSefPiastra p;
    p.Spessore = 12;
    p.Elementi.assign(1, {});
    for (std::size_t i = 0; i < 2; ++i) {
        corlin::TElemPiastra e;
        e.Nodi = {k[i][0], k[i + 1][0], k[i + 1][1], k[i][1]};
        e.CarichiGlobali.assign(2, {});
        p.Elementi.push_back(e);
    }
    p.NumElementi = 2;
    sef.Piastre.assign(1, {});
    sef.Piastre.push_back(p);
    sef.NumPiastre = 1;
    const std::vector<vantor::TPoint3DD> profilo{{0, 50, 200}, {200, 50, 300}, {400, 50, 200}};
    ASSERT_TRUE(AdattaVoltaSezione(sef, 1, 1, profilo, 1800, 10, 1));
    for (int j = 0; j < 2; ++j) {
        EXPECT_NEAR(sef.Nodi[static_cast<std::size_t>(k[0][static_cast<std::size_t>(j)])].Z, 200, 1e-9);
        EXPECT_NEAR(sef.Nodi[static_cast<std::size_t>(k[1][static_cast<std::size_t>(j)])].Z, 300, 1e-9);
        EXPECT_NEAR(sef.Nodi[static_cast<std::size_t>(k[2][static_cast<std::size_t>(j)])].Z, 200, 1e-9);
    }
    // Beyond the profile's first point: the node keeps its height.
    EXPECT_EQ(sef.Nodi[static_cast<std::size_t>(fuori)].Z, 0);
    const double q = -60 * 1800 * 1e-6;
    for (int e = 1; e <= 2; ++e)
        EXPECT_NEAR(sef.Piastre[1].Elementi[static_cast<std::size_t>(e)].CarichiGlobali[1].Z, q, 1e-12);
    EXPECT_NEAR(sef.Piastre[1].Masse[0], -q / nubrel::grav, 1e-12);
    // Without fill only the nodes move.
    EXPECT_FALSE(AdattaVoltaSezione(sef, 1, 1, {{0, 0, 0}}, 1800, 10, 1));
}

// A floor plate over a box of walls with a wall across it: the inner wall's
// top is a line of the plate's mesh, node for node.
TEST(LineeCondivise, PiastraSuUnaPareteInternaConforme)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {400, 0}, {400, 300}, {0, 300}, {200, 0}, {200, 300}});
    PassoMesh(t.m, 45);
    t.m.InserisciMuro(1, 5, 1, 20, 0, 1);
    t.m.InserisciMuro(5, 2, 1, 20, 0, 1);
    t.m.InserisciMuro(2, 3, 1, 20, 0, 1);
    t.m.InserisciMuro(3, 6, 1, 20, 0, 1);
    t.m.InserisciMuro(6, 4, 1, 20, 0, 1);
    t.m.InserisciMuro(4, 1, 1, 20, 0, 1);
    t.m.InserisciMuro(5, 6, 1, 20, 0, 1);
    const int n = t.m.InserisciSolaio(t.m.SolaiPlatee, {1, 2, 3, 4}, 1, 0);
    auto s = t.m.SolaiPlatee.getMaglia(n, 1);
    s.Spessore = 20;
    s.NumMateriale = 1;
    t.m.SolaiPlatee.Sostituisci(1, n, s, 0, true);
    for (int f = 1; f <= 6; ++f)
        t.Incastra(f);
    auto r = PreparaLinee(t.m);
    NessunErroreMesh(r);
    EXPECT_EQ(NodiPendenti(r.sef), 0);
    int sullaTesta = 0;
    for (int i = 1; i <= r.sef.NumNodi; ++i) {
        const auto& nd = r.sef.Nodi[static_cast<std::size_t>(i)];
        if (std::fabs(nd.X - 200) < 0.1 && std::fabs(nd.Z - 300) < 0.1 && nd.Y > 0.1 && nd.Y < 299.9 &&
            NodoInPiastre(r.sef, i, 1)) {
            ++sullaTesta;
            EXPECT_TRUE(NodoInPiastre(r.sef, i, 2)) << nd.Y;
        }
    }
    EXPECT_GE(sullaTesta, 6);
    const corlin::TSefRisultatoCalcolazione c = corlin::Calcolazione(r.sef);
    EXPECT_EQ(c.Esito.Codice, 0) << c.Esito.Dettaglio;
}

// Bad outlines: one coded error for the wall concerned, the others meshed.
TEST(LineeCondivise, ForoFuoriDalMuroUnErroreSoloPerQuelMuro)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {300, 0}, {600, 0}});
    t.m.InserisciMuro(1, 2, 1, 20, 0, 1);
    const int w = t.m.InserisciMuro(2, 3, 1, 20, 0, 1);
    auto muro = t.m.Muri.getMuro(w, 1);
    muro.NumFori = 1;
    muro.Fori[1].X = 250;
    muro.Fori[1].Z = 100;
    muro.Fori[1].B = 120; // beyond the wall's end
    muro.Fori[1].H = 100;
    t.m.Muri.Sostituisci(1, w, muro, 0, true);
    for (int f = 1; f <= 3; ++f)
        t.Incastra(f);
    auto r = PreparaLinee(t.m);
    int errori = 0;
    for (const auto& e : r.errori)
        if (e.tipo == TE_MeshNonRiuscita) {
            ++errori;
            EXPECT_EQ(static_cast<int>(e.a), 1);
            EXPECT_EQ(static_cast<int>(e.b), w);
            EXPECT_EQ(static_cast<int>(e.c), 1);
        }
    EXPECT_EQ(errori, 1);
    EXPECT_EQ(r.sef.NumPiastre, 1);
}

// A rib beam across a raft, and a beam across a floor plate: each is a line
// of the plate's mesh and is cut at every node of it, so that beam and
// plate work together.
TEST(LineeCondivise, TraviNelPianoDellaPiastraDivisaNeiSuoiNodi)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}, {500, 400}, {0, 400}, {250, 0}, {250, 400}});
    PassoMesh(t.m, 50);
    for (int f = 1; f <= 4; ++f)
        t.m.InserisciPilastro(f, 1, t.pil);
    for (int s = 0; s <= 1; ++s) {
        t.m.InserisciTrave(5, 6, s, t.tra);
        const int n = t.m.InserisciSolaio(t.m.SolaiPlatee, {1, 2, 3, 4}, s, 0);
        auto p = t.m.SolaiPlatee.getMaglia(n, s);
        p.Spessore = s == 0 ? 50 : 20;
        p.NumMateriale = 1;
        p.PlateaFondazione = s == 0 ? 1 : 0;
        p.Winkler = 3;
        t.m.SolaiPlatee.Sostituisci(s, n, p, 0, true);
    }
    t.m.GestioneNodi.setVincoliEsterni(0, 1, 3);
    t.m.GestioneNodi.setVincoliEsterni(0, 2, 2);
    auto r = PreparaLinee(t.m);
    NessunErroreMesh(r);
    EXPECT_EQ(NodiPendenti(r.sef), 0);
    for (double z : {0.0, 300.0}) {
        // The beam's pieces along x = 250: every end a node of the plate.
        int pezzi = 0;
        for (int a = 1; a <= r.sef.NumAste; ++a) {
            const auto& x = r.sef.Aste[static_cast<std::size_t>(a)];
            const auto& A = r.sef.Nodi[static_cast<std::size_t>(x.NodoI)];
            const auto& B = r.sef.Nodi[static_cast<std::size_t>(x.NodoJ)];
            if (std::fabs(A.X - 250) > 0.1 || std::fabs(B.X - 250) > 0.1 || std::fabs(A.Z - z) > 0.1 ||
                std::fabs(B.Z - z) > 0.1)
                continue;
            ++pezzi;
            EXPECT_TRUE(NodoInPiastre(r.sef, x.NodoI, 2)) << z << " " << A.Y;
            EXPECT_TRUE(NodoInPiastre(r.sef, x.NodoJ, 2)) << z << " " << B.Y;
        }
        EXPECT_GE(pezzi, 8) << z;
    }
    const corlin::TSefRisultatoCalcolazione c = corlin::Calcolazione(r.sef);
    EXPECT_EQ(c.Esito.Codice, 0) << c.Esito.Dettaglio;
}

// A wall meeting another in a T, where the other is not cut: the vertical
// edge of the first is a line of the second's mesh, node for node.
TEST(LineeCondivise, PareteATConforme)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {600, 0}, {250, 0}, {250, 400}});
    PassoMesh(t.m, 55);
    t.m.InserisciMuro(1, 2, 1, 25, 0, 1);
    t.m.InserisciMuro(3, 4, 1, 20, 0, 1);
    for (int f = 1; f <= 4; ++f)
        t.Incastra(f);
    auto r = PreparaLinee(t.m);
    NessunErroreMesh(r);
    ASSERT_EQ(r.sef.NumPiastre, 2);
    EXPECT_EQ(NodiPendenti(r.sef), 0);
    int comuni = 0;
    for (int i = 1; i <= r.sef.NumNodi; ++i) {
        const auto& nd = r.sef.Nodi[static_cast<std::size_t>(i)];
        if (std::fabs(nd.X - 250) > 0.1 || std::fabs(nd.Y) > 0.1 || nd.Z < 0.1 || nd.Z > 299.9)
            continue;
        int gruppi = 0;
        for (int g = 1; g <= r.sef.NumPiastre; ++g) {
            bool dentro = false;
            const auto& p = r.sef.Piastre[static_cast<std::size_t>(g)];
            for (int e = 1; e <= p.NumElementi && !dentro; ++e)
                for (int k = 0; k < p.Elementi[static_cast<std::size_t>(e)].NumVertici(); ++k)
                    dentro = dentro || p.Elementi[static_cast<std::size_t>(e)].Nodi[static_cast<std::size_t>(k)] == i;
            gruppi += dentro;
        }
        EXPECT_EQ(gruppi, 2) << nd.Z;
        ++comuni;
    }
    EXPECT_GE(comuni, 5);
    const corlin::TSefRisultatoCalcolazione c = corlin::Calcolazione(r.sef);
    EXPECT_EQ(c.Esito.Codice, 0) << c.Esito.Dettaglio;
}

TEST(LineeCondivise, CaricoConcentratoSullaLineaDellaTNodoDiEntrambeLePareti)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {600, 0}, {250, 0}, {250, 400}});
    PassoMesh(t.m, 55);
    const int n = t.m.InserisciMuro(1, 2, 1, 25, 0, 1);
    t.m.InserisciMuro(3, 4, 1, 20, 0, 1);
    for (int f = 1; f <= 4; ++f)
        t.Incastra(f);
    auto w = t.m.Muri.getMuro(n, 1);
    w.NumCarichiConc = 1;
    w.CarichiConc[1] = {250, 137, 1000}; // where the stem of the T meets the wall
    t.m.Muri.Sostituisci(1, n, w, 0, true);
    auto r = PreparaLinee(t.m);
    NessunErroreMesh(r);
    ASSERT_EQ(r.sef.NumPiastre, 2);
    EXPECT_EQ(NodiPendenti(r.sef), 0);
    int nodo = 0;
    for (int i = 1; i <= r.sef.NumNodi; ++i) {
        const auto& nd = r.sef.Nodi[static_cast<std::size_t>(i)];
        if (std::fabs(nd.X - 250) < 0.1 && std::fabs(nd.Y) < 0.1 && std::fabs(nd.Z - 137) < 0.1)
            nodo = i;
    }
    ASSERT_GT(nodo, 0);
    for (int g = 1; g <= 2; ++g) {
        bool dentro = false;
        const auto& p = r.sef.Piastre[static_cast<std::size_t>(g)];
        for (int e = 1; e <= p.NumElementi; ++e)
            for (int k = 0; k < p.Elementi[static_cast<std::size_t>(e)].NumVertici(); ++k)
                dentro = dentro || p.Elementi[static_cast<std::size_t>(e)].Nodi[static_cast<std::size_t>(k)] == nodo;
        EXPECT_TRUE(dentro) << g;
    }
    const int posG = t.m.DatiGenModello.getPosAzione(1);
    ASSERT_GT(posG, 0);
    EXPECT_NEAR(r.sef.Nodi[static_cast<std::size_t>(nodo)].Forze[static_cast<std::size_t>(posG)].Z, -1000, 1e-6);
    const corlin::TSefRisultatoCalcolazione c = corlin::Calcolazione(r.sef);
    EXPECT_EQ(c.Esito.Codice, 0) << c.Esito.Dettaglio;
}
