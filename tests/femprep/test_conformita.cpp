// Members and plates that meet along a line share its nodes: the solver
// input of every example and of small models is walked line by line, and a
// mesh that does not conform stops the preparation with its coded error.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "ModelloProva.h"
#include "femprep/UPreparaDatiCalcolo.h"
#include "femprep/UPreparaDatiCalcolo_Mesh.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/EsempioMuratura.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/EsempioPlinti.h"

using namespace femprep;

namespace {

struct Preparato {
    corlin::TSefInput sef;
    corlin::TNodiEstremiMuro bordi;
    TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    TVetPreparaDatiCalcoloErrori errori;
};

Preparato PreparaConf(nubrel::TInputMovra& m)
{
    Preparato r;
    PreparaDatiCalcolo(nullptr, false, m, r.sef, r.bordi, r.piani, r.plot, r.errori, {});
    return r;
}

const corlin::TSefNodo& NodoConf(const corlin::TSefInput& s, int32_t i) { return s.Nodi[static_cast<std::size_t>(i)]; }

// Distance of P from segment A-B and P's abscissa along it (0 at A, 1 at B).
void SulSegmento(const corlin::TSefNodo& A, const corlin::TSefNodo& B, const corlin::TSefNodo& P, double& d, double& t,
                 double& L)
{
    const double dx = B.X - A.X, dy = B.Y - A.Y, dz = B.Z - A.Z;
    L = std::sqrt(dx * dx + dy * dy + dz * dz);
    t = L > 0 ? ((P.X - A.X) * dx + (P.Y - A.Y) * dy + (P.Z - A.Z) * dz) / (L * L) : 0;
    d = std::sqrt(std::pow(A.X + t * dx - P.X, 2) + std::pow(A.Y + t * dy - P.Y, 2) + std::pow(A.Z + t * dz - P.Z, 2));
}

// What a walk of the solver input finds along the lines that plates and
// members share.
struct Linee {
    int condivisi = 0;    // plate nodes of two groups, and member pieces between plate nodes
    int nonCondivisi = 0; // nodes on a line that one of the two does not use
    std::string primo;
};

Linee Cammina(const corlin::TSefInput& s)
{
    Linee r;
    std::vector<char> diPiastra(static_cast<std::size_t>(s.NumNodi) + 1, 0), diAsta(diPiastra.size(), 0);
    std::vector<std::array<int32_t, 2>> lati;
    std::vector<int> gruppo(diPiastra.size(), 0);
    for (int g = 1; g <= s.NumPiastre; ++g)
        for (int e = 1; e <= s.Piastre[static_cast<std::size_t>(g)].NumElementi; ++e) {
            const auto& el = s.Piastre[static_cast<std::size_t>(g)].Elementi[static_cast<std::size_t>(e)];
            for (int k = 0; k < el.NumVertici(); ++k) {
                const auto i = static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(k)]);
                if (gruppo[i] != 0 && gruppo[i] != g && diPiastra[i] == 1) {
                    diPiastra[i] = 2;
                    ++r.condivisi;
                }
                gruppo[i] = g;
                diPiastra[i] = std::max<char>(diPiastra[i], 1);
                lati.push_back({el.Nodi[static_cast<std::size_t>(k)], el.Nodi[static_cast<std::size_t>((k + 1) % el.NumVertici())]});
            }
        }
    for (int a = 1; a <= s.NumAste; ++a) {
        const auto& x = s.Aste[static_cast<std::size_t>(a)];
        diAsta[static_cast<std::size_t>(x.NodoI)] = diAsta[static_cast<std::size_t>(x.NodoJ)] = 1;
        r.condivisi += diPiastra[static_cast<std::size_t>(x.NodoI)] && diPiastra[static_cast<std::size_t>(x.NodoJ)];
    }
    auto difetto = [&](const std::string& cosa, int32_t n) {
        if (r.nonCondivisi++ == 0)
            r.primo = cosa + " (" + std::to_string(NodoConf(s, n).X) + ", " + std::to_string(NodoConf(s, n).Y) + ", " +
                      std::to_string(NodoConf(s, n).Z) + ")";
    };
    // Every node of a plate or member inside a plate element's side is a
    // corner of that element.
    for (const auto& [a, b] : lati)
        for (int32_t n = 1; n <= s.NumNodi; ++n) {
            if (n == a || n == b || !(diPiastra[static_cast<std::size_t>(n)] || diAsta[static_cast<std::size_t>(n)]))
                continue;
            double d, t, L;
            SulSegmento(NodoConf(s, a), NodoConf(s, b), NodoConf(s, n), d, t, L);
            if (d < 0.1 && t * L > 0.1 && (1 - t) * L > 0.1)
                difetto("nodo sul lato di una piastra", n);
        }
    // Every plate node inside a member (one that bends) is an end of it,
    // but where it lies in a rigid end or the 3 cm of deformable length a
    // piece keeps beyond it: there it belongs to the joint.
    for (int a = 1; a <= s.NumAste; ++a) {
        const auto& x = s.Aste[static_cast<std::size_t>(a)];
        if (x.Tipo == 3 || x.Tipo == 4 || x.Truss)
            continue;
        for (int32_t n = 1; n <= s.NumNodi; ++n) {
            if (n == x.NodoI || n == x.NodoJ || !diPiastra[static_cast<std::size_t>(n)])
                continue;
            double d, t, L;
            SulSegmento(NodoConf(s, x.NodoI), NodoConf(s, x.NodoJ), NodoConf(s, n), d, t, L);
            if (d < 0.1 && t * L > x.ZonaRigidaIni + 3 && (1 - t) * L > x.ZonaRigidaFin + 3)
                difetto("nodo di piastra dentro un'asta", n);
        }
    }
    return r;
}

} // namespace

// Every example: the members along walls, rafts and vaults are cut at every
// plate node of the line, and no node of a member or plate hangs in the
// middle of another plate's side.
TEST(ConformitaMesh, OgniEsempioCondivideINodiDelleLineeComuni)
{
    const std::vector<std::pair<std::string, std::function<void(nubrel::TInputMovra&)>>> esempi{
        {"esempio", [](nubrel::TInputMovra& m) { nubrel::CreaEdificioEsempio(m); }},
        {"esempio_pareti", [](nubrel::TInputMovra& m) { nubrel::CreaEdificioPareti(m); }},
        {"esempio_muratura", [](nubrel::TInputMovra& m) { nubrel::CreaEdificioMuratura(m); }},
        {"esempio_esistente", [](nubrel::TInputMovra& m) { nubrel::CreaEdificioEsistente(m); }},
        {"esempio_plinti", [](nubrel::TInputMovra& m) { nubrel::CreaEdificioPlinti(m); }},
    };
    for (const auto& [nome, crea] : esempi) {
        SCOPED_TRACE(nome);
        nubrel::TInputMovra m;
        crea(m);
        auto r = PreparaConf(m);
        for (const auto& e : r.errori)
            EXPECT_NE(e.tipo, TE_ErroreInternoMesh) << TestoErrorePreparaDatiCalcolo(m, e);
        const Linee l = Cammina(r.sef);
        EXPECT_EQ(l.nonCondivisi, 0) << l.primo;
        if (r.sef.NumPiastre > 0) {
            EXPECT_GT(l.condivisi, 0);
        }
    }
}

namespace {

void PassoMeshConf(nubrel::TInputMovra& m, float passo)
{
    m.ModificaDatiGenerali([passo](nubrel::TStrutturaDatiGenerali& d) {
        d.Opzioni.PassoMeshPareti = passo;
        d.Opzioni.PassoMeshPlatee = passo;
    });
}

} // namespace

namespace {

// The pieces of the solver members along the vertical x = x0, y = 0 (a
// column), with their lower ends.
std::vector<double> PezziVerticali(const corlin::TSefInput& s, double x0)
{
    std::vector<double> basi;
    for (int a = 1; a <= s.NumAste; ++a) {
        const auto& A = NodoConf(s, s.Aste[static_cast<std::size_t>(a)].NodoI);
        const auto& B = NodoConf(s, s.Aste[static_cast<std::size_t>(a)].NodoJ);
        if (std::hypot(A.X - x0, A.Y) < 0.1 && std::hypot(B.X - x0, B.Y) < 0.1 && std::fabs(A.Z - B.Z) > 1)
            basi.push_back(std::min(A.Z, B.Z));
    }
    std::sort(basi.begin(), basi.end());
    return basi;
}

} // namespace

// A 500 cm wall between two columns under a 50 cm beam, meshed at 50 cm:
// the columns' rigid tops (the beam's depth) reach the wall's edge node 50
// cm below the top. The columns were left whole, and met the wall at their
// ends only; now each is cut at every edge node below its rigid top, the
// one within it left to the joint. With rigid ends of 80 cm on the beam,
// the beam is cut likewise at every top node but the two within 83 cm of
// its ends.
TEST(ConformitaMesh, PilastriEAsteConZoneRigideDiviseFuoriDalNodo)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}});
    PassoMeshConf(t.m, 50);
    t.m.InserisciMuro(1, 2, 1, 20, 0, 1);
    t.m.InserisciPilastro(1, 1, t.pil);
    t.m.InserisciPilastro(2, 1, t.pil);
    const int b = t.m.InserisciTrave(1, 2, 1, t.tra);
    t.Incastra(1);
    t.Incastra(2);
    t.m.GestioneAste.MutElem(1, b).Asta.LRigidaIni = 80;
    t.m.GestioneAste.MutElem(1, b).Asta.LRigidaFin = 80;
    auto r = PreparaConf(t.m);
    EXPECT_FALSE(ContieneErrori(r.errori));
    EXPECT_EQ(Cammina(r.sef).nonCondivisi, 0) << Cammina(r.sef).primo;
    for (double x : {0.0, 500.0})
        EXPECT_EQ(PezziVerticali(r.sef, x), (std::vector<double>{0, 50, 100, 150, 200})) << x;
    std::vector<double> inizi;
    for (int a = 1; a <= r.sef.NumAste; ++a) {
        const auto& A = NodoConf(r.sef, r.sef.Aste[static_cast<std::size_t>(a)].NodoI);
        const auto& B = NodoConf(r.sef, r.sef.Aste[static_cast<std::size_t>(a)].NodoJ);
        if (std::fabs(A.Z - 300) < 0.1 && std::fabs(B.Z - 300) < 0.1 && std::fabs(A.Y) < 0.1 && std::fabs(B.Y) < 0.1)
            inizi.push_back(std::min(A.X, B.X));
    }
    std::sort(inizi.begin(), inizi.end());
    EXPECT_EQ(inizi, (std::vector<double>{0, 100, 150, 200, 250, 300, 350, 400}));
}

// A member put back whole along the wall's top (as a member left uncut
// would be): the check names the wall with its coded error, the first node
// in the message, and the preparation errors stop the calculation.
TEST(ConformitaMesh, NodoNonCondivisoErroreDelMuroInItaliano)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}});
    PassoMeshConf(t.m, 50);
    const int w = t.m.InserisciMuro(1, 2, 1, 20, 0, 1);
    t.m.InserisciTrave(1, 2, 1, t.tra);
    t.Incastra(1);
    t.Incastra(2);
    auto r = PreparaConf(t.m);
    ASSERT_FALSE(ContieneErrori(r.errori));
    TVetPreparaDatiCalcoloErrori errori;
    EXPECT_EQ(ControllaConformitaMesh(t.m, r.sef, errori), 0);
    EXPECT_TRUE(errori.empty());
    // The beam's first piece stretched over the second's end.
    int primo = 0, secondo = 0;
    for (int a = 1; a <= r.sef.NumAste && !secondo; ++a) {
        const auto& x = r.sef.Aste[static_cast<std::size_t>(a)];
        const auto& A = NodoConf(r.sef, x.NodoI);
        const auto& B = NodoConf(r.sef, x.NodoJ);
        if (std::fabs(A.Z - 300) > 0.1 || std::fabs(B.Z - 300) > 0.1)
            continue;
        if (std::min(A.X, B.X) < 0.1)
            primo = a;
        else if (std::fabs(std::min(A.X, B.X) - 50) < 0.1)
            secondo = a;
    }
    ASSERT_TRUE(primo && secondo);
    const auto& s2 = r.sef.Aste[static_cast<std::size_t>(secondo)];
    const int32_t lontano = NodoConf(r.sef, s2.NodoI).X > NodoConf(r.sef, s2.NodoJ).X ? s2.NodoI : s2.NodoJ;
    auto& s1 = r.sef.Aste[static_cast<std::size_t>(primo)];
    (NodoConf(r.sef, s1.NodoI).X > NodoConf(r.sef, s1.NodoJ).X ? s1.NodoI : s1.NodoJ) = lontano;
    EXPECT_EQ(ControllaConformitaMesh(t.m, r.sef, errori), 1);
    ASSERT_EQ(errori.size(), 1u);
    EXPECT_EQ(errori[0].tipo, TE_ErroreInternoMesh);
    EXPECT_EQ(static_cast<int>(errori[0].a), 1);
    EXPECT_EQ(static_cast<int>(errori[0].b), w);
    EXPECT_EQ(static_cast<int>(errori[0].c), 1);
    EXPECT_TRUE(ContieneErrori(errori));
    EXPECT_EQ(TestoErrorePreparaDatiCalcolo(t.m, errori[0]),
              "Errore interno nel calcolo della mesh del muro 1-2 del piano 1. Il nodo in (50, 0, 300) cade dentro "
              "un'asta che non vi è suddivisa: le due parti non sono collegate. Cambiare il passo della mesh o la "
              "posizione del nodo");
}

// Two model nodes 0.8 cm apart are one solver node; 1.2 cm apart they stay
// two (the merging distance is 1 cm). Each carries a beam to a far node.
// The node made first leads: model nodes come before truss ties and mesh
// nodes, so a merged point keeps the model node.
TEST(ConformitaMesh, NodiEntroUnCentimetroDiventanoUno)
{
    const std::vector<std::pair<float, int>> casi{{0.8f, 1}, {1.2f, 2}};
    for (const auto& [d, attesi] : casi) {
        SCOPED_TRACE(d);
        femprep_prova::TelaioProva t(1, {{0, 0}, {d, 0}, {500, 0}, {0, 400}});
        t.m.InserisciPilastro(3, 1, t.pil);
        t.m.InserisciPilastro(4, 1, t.pil);
        t.m.InserisciTrave(1, 3, 1, t.tra);
        t.m.InserisciTrave(2, 4, 1, t.tra);
        t.Incastra(3);
        t.Incastra(4);
        auto r = PreparaConf(t.m);
        int vicini = 0;
        double x = -1;
        for (int i = 1; i <= r.sef.NumNodi; ++i) {
            const auto& n = NodoConf(r.sef, i);
            if (std::hypot(n.X - d / 2, n.Y) < 2 && std::fabs(n.Z - 300) < 0.1) {
                ++vicini;
                x = std::max(x, n.X);
            }
        }
        EXPECT_EQ(vicini, attesi);
        // The one node left is the first model node's (it leads the pair).
        if (attesi == 1) {
            EXPECT_NEAR(x, 0, 1e-6);
        }
    }
}

namespace {

std::unique_ptr<corlin::TDatiCalcoloSEF> CalcolaConf(const Preparato& r, const std::string& nome)
{
    return femprep_prova::Calcola(r.sef, r.bordi, r.plot, nome);
}

int NodoIn(const corlin::TSefInput& s, double x, double y, double z)
{
    for (int i = 1; i <= s.NumNodi; ++i)
        if (std::hypot(std::hypot(NodoConf(s, i).X - x, NodoConf(s, i).Y - y), NodoConf(s, i).Z - z) < 0.1)
            return i;
    return 0;
}

} // namespace

// A foundation beam of 600 cm, simply supported, under a wall of negligible
// stiffness (E a millionth of the beam's) that carries a concentrated load
// P on its base line at a = 250 cm: the load's node is one of the wall, of
// the beam's pieces, and the beam's moment there is, by hand,
// P a (L - a) / L. Two loads of 1000 and 3000 daN: the own weights cancel
// in the difference, 2000 · 250 · 350 / 600 = 291666.7 daN cm.
TEST(ConformitaMesh, CaricoConcentratoDelMuroSullaTraveMomentoAMano)
{
    std::vector<double> momenti;
    for (float P : {1000.0f, 3000.0f}) {
        femprep_prova::TelaioProva t(1, {{0, 0}, {600, 0}});
        PassoMeshConf(t.m, 70);
        t.m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
            e.Cls(2) = vantor2::MaterClsDaClasse(25, 30);
            e.Cls(2).Ec = e.Cls(1).Ec * 1e-6f;
        });
        t.m.InserisciTrave(1, 2, 0, t.tra);
        const int w = t.m.InserisciMuro(1, 2, 1, 20, 0, 2);
        t.m.GestioneNodi.setVincoliEsterni(0, 1, 1 | 2 | 4 | 8);
        t.m.GestioneNodi.setVincoliEsterni(0, 2, 2 | 4 | 8);
        auto muro = t.m.Muri.getMuro(w, 1);
        muro.NumCarichiConc = 1;
        muro.CarichiConc[1] = {250, 0, P};
        t.m.Muri.Sostituisci(1, w, muro, 0, true);
        auto r = PreparaConf(t.m);
        ASSERT_FALSE(ContieneErrori(r.errori));
        EXPECT_EQ(Cammina(r.sef).nonCondivisi, 0);
        const int k = NodoIn(r.sef, 250, 0, 0);
        ASSERT_GT(k, 0);
        const int c = t.m.DatiGenModello.getPosAzione(1);
        auto calc = CalcolaConf(r, "trave_sotto_muro.calc");
        ASSERT_EQ(calc->GetInfoUscita().Codice, 0);
        double M = 0;
        int pezzi = 0;
        for (int a = 1; a <= r.sef.NumAste; ++a) {
            const auto& x = r.sef.Aste[static_cast<std::size_t>(a)];
            if (x.NodoI != k && x.NodoJ != k)
                continue;
            ++pezzi;
            const auto d = calc->GetDiagAsta(a, c, 0, 0, nullptr, 1.0);
            const auto& st = d[x.NodoI == k ? 0 : static_cast<std::size_t>(x.Suddivisioni)];
            EXPECT_NEAR(std::hypot(st[0] - 250, st[2]), 0, 0.1);
            M = std::max(std::fabs(st[5]), std::fabs(st[7]));
        }
        EXPECT_EQ(pezzi, 2);
        momenti.push_back(M);
    }
    ASSERT_EQ(momenti.size(), 2u);
    const double atteso = 2000.0 * 250 * 350 / 600;
    EXPECT_NEAR(momenti[1] - momenti[0], atteso, 0.01 * atteso);
}

namespace {

// Whether a node is a corner of a plate group of the kind (1 wall, 2 raft or
// plate panel, 3 vault).
bool InPiastre(const corlin::TSefInput& s, int nodo, int tipo)
{
    for (int g = 1; g <= s.NumPiastre; ++g) {
        const auto& p = s.Piastre[static_cast<std::size_t>(g)];
        if (p.Tipo != tipo)
            continue;
        for (int e = 1; e <= p.NumElementi; ++e)
            for (int k = 0; k < p.Elementi[static_cast<std::size_t>(e)].NumVertici(); ++k)
                if (p.Elementi[static_cast<std::size_t>(e)].Nodi[static_cast<std::size_t>(k)] == nodo)
                    return true;
    }
    return false;
}

} // namespace

// A masonry vault of 400 x 300 cm resting on two masonry walls along its
// long sides: every node of the vault on a wall's top is a node of the
// wall, and the vault's weight reaches the ground through them.
TEST(ConformitaMesh, VoltaSuDueMuriCondivideINodiEScaricaAlSuolo)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {400, 0}, {400, 300}, {0, 300}});
    PassoMeshConf(t.m, 50);
    t.m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
        auto& g = e.Generico(vantor2::TTipoMateriale::Muratura, 1);
        g.Nome = "Muratura";
        g.E = 30000;
        g.G = 12000;
        g.fk = 40;
        g.PesoSpecifico = 1800;
    });
    t.m.InserisciMuro(1, 2, 1, 30, 4, 1);
    t.m.InserisciMuro(4, 3, 1, 30, 4, 1);
    const int v = t.m.InserisciSolaio(t.m.Volte, {1, 2, 3, 4}, 1, 0);
    auto s = t.m.Volte.getMaglia(v, 1);
    s.Spessore = 12;
    s.NumMateriale = 1;
    t.m.Volte.Sostituisci(1, v, s, 0, true);
    for (int f = 1; f <= 4; ++f)
        t.Incastra(f);
    auto r = PreparaConf(t.m);
    ASSERT_FALSE(ContieneErrori(r.errori));
    EXPECT_EQ(Cammina(r.sef).nonCondivisi, 0);
    for (double y : {0.0, 300.0}) {
        int comuni = 0;
        for (int i = 1; i <= r.sef.NumNodi; ++i) {
            const auto& n = NodoConf(r.sef, i);
            if (std::fabs(n.Y - y) < 0.1 && std::fabs(n.Z - 300) < 0.1 && InPiastre(r.sef, i, 3)) {
                EXPECT_TRUE(InPiastre(r.sef, i, 1)) << n.X << " " << y;
                ++comuni;
            }
        }
        EXPECT_GE(comuni, 9) << y;
    }
    const int c = t.m.DatiGenModello.getPosAzione(1);
    const auto [carico, reazioni] = femprep_prova::CaricoEReazioniZ(r.sef, r.bordi, r.plot, c, "volta");
    EXPECT_GT(std::fabs(carico), 1000);
    EXPECT_NEAR(reazioni, carico, 1e-6 * std::fabs(carico));
}

// A foundation beam from grid line 1 to grid line 3 that runs over the
// plinth of line 2, the only support: the beam is cut at the plinth's node,
// so that it rests on it, and the load reaches the ground there.
TEST(ConformitaMesh, PlintoSottoLaTraveDiFondazioneNeCondivideIlNodo)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {300, 0}, {600, 0}});
    t.m.InserisciTrave(1, 3, 0, t.tra);
    t.m.InserisciPilastro(2, 1, t.pil);
    vantor2::TTipologiaPlinti tp;
    tp.Nome = "P1";
    tp.NumMatCls = 1;
    tp.B = tp.L = 150;
    tp.H = 60;
    t.m.GestioneNodi.MutElem(0, 2).TipoPlinto = t.m.EditorTipologiePlinti.Aggiungi(tp);
    t.Incastra(2);
    auto r = PreparaConf(t.m);
    ASSERT_FALSE(ContieneErrori(r.errori));
    const int k = NodoIn(r.sef, 300, 0, 0);
    ASSERT_GT(k, 0);
    int allaBase = 0;
    for (int a = 1; a <= r.sef.NumAste; ++a) {
        const auto& x = r.sef.Aste[static_cast<std::size_t>(a)];
        allaBase += (x.NodoI == k) + (x.NodoJ == k);
    }
    // Two pieces of the beam and the column.
    EXPECT_EQ(allaBase, 3);
    const int c = t.m.DatiGenModello.getPosAzione(1);
    const auto [carico, reazioni] = femprep_prova::CaricoEReazioniZ(r.sef, r.bordi, r.plot, c, "plinto_trave");
    EXPECT_GT(std::fabs(carico), 1000);
    EXPECT_NEAR(reazioni, carico, 1e-6 * std::fabs(carico));
}

// The three ways a line can be shared badly, on a hand-made input: one
// plate element 100 x 100 (corners 1-4) in the plane z = 0.
TEST(ConformitaMesh, NodiNonConformiDiOgniTipo)
{
    auto base = [] {
        corlin::TSefInput s;
        s.Nodi.assign(1, {});
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {100.0, 100.0}, {0.0, 100.0}}) {
            corlin::TSefNodo n;
            n.X = x;
            n.Y = y;
            s.Nodi.push_back(n);
        }
        corlin::TSefPiastra p;
        p.Elementi.assign(1, {});
        corlin::TElemPiastra e;
        e.Tipo = 4;
        e.Nodi = {1, 2, 3, 4};
        p.Elementi.push_back(e);
        p.NumElementi = 1;
        s.Piastre.assign(1, {});
        s.Piastre.push_back(p);
        s.NumPiastre = 1;
        s.Aste.assign(1, {});
        return s;
    };
    auto nodo = [](corlin::TSefInput& s, double x, double y, double z) {
        corlin::TSefNodo n;
        n.X = x;
        n.Y = y;
        n.Z = z;
        s.Nodi.push_back(n);
        s.NumNodi = static_cast<int32_t>(s.Nodi.size()) - 1;
        return s.NumNodi;
    };
    auto asta = [](corlin::TSefInput& s, int32_t i, int32_t j) {
        corlin::TSefAsta a;
        a.NodoI = i;
        a.NodoJ = j;
        s.Aste.push_back(a);
        s.NumAste = static_cast<int32_t>(s.Aste.size()) - 1;
    };
    {
        // A column standing on the middle of side 1-2: its foot is no corner.
        auto s = base();
        const int32_t piede = nodo(s, 50, 0.3, 0);
        asta(s, piede, nodo(s, 50, 0, 300));
        const auto d = NodiNonConformi(s);
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].gruppo, 1);
        EXPECT_EQ(d[0].nodo, piede);
        EXPECT_EQ(d[0].tipo, 0);
    }
    {
        // A second plate whose corner lies inside side 2-3.
        auto s = base();
        const int32_t k = nodo(s, 100, 40, 0);
        corlin::TSefPiastra p = s.Piastre[1];
        p.Elementi[1].Tipo = 3;
        p.Elementi[1].Nodi = {2, nodo(s, 200, 0, 0), k, 0};
        s.Piastre.push_back(p);
        s.NumPiastre = 2;
        const auto d = NodiNonConformi(s);
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].gruppo, 1);
        EXPECT_EQ(d[0].nodo, k);
        EXPECT_EQ(d[0].tipo, 1);
    }
    {
        // A beam along side 4-3 that runs past corner 3 to x = 200 without
        // being cut there; then the same beam cut at 3.
        auto s = base();
        const int32_t fine = nodo(s, 200, 100, 0);
        asta(s, 4, fine);
        const auto d = NodiNonConformi(s);
        ASSERT_EQ(d.size(), 1u);
        EXPECT_EQ(d[0].nodo, 3);
        EXPECT_EQ(d[0].tipo, 2);
        s.Aste[1].NodoJ = 3;
        asta(s, 3, fine);
        EXPECT_TRUE(NodiNonConformi(s).empty());
    }
}

// A floor plate on four columns and four beams: its mid-plane dropped below
// the storey by 0 or 20 cm, or its far edge (grid lines 3 and 4, y = 300)
// raised by 100 cm into a slope. It is meshed in the plane of the frame's
// nodes all the same (z = 300 + y/3 for the slope), its edges shared with
// the beams, and its load reaches the ground. Meshed at the storey's level
// less the drop it shared no node with the frame (or only two) and could
// not be solved.
TEST(ConformitaMesh, SolaioRibassatoOInclinatoSuiNodiDelTelaio)
{
    struct Caso {
        float ribasso, rialzo;
    };
    for (const Caso k : {Caso{0, 0}, Caso{20, 0}, Caso{0, 100}}) {
        SCOPED_TRACE(std::to_string(k.ribasso) + " " + std::to_string(k.rialzo));
        femprep_prova::TelaioProva t(1, {{0, 0}, {400, 0}, {400, 300}, {0, 300}});
        PassoMeshConf(t.m, 50);
        for (int f = 1; f <= 4; ++f) {
            t.m.InserisciPilastro(f, 1, t.pil);
            t.Incastra(f);
            t.m.InserisciTrave(f, f % 4 + 1, 1, t.tra);
        }
        for (int f : {3, 4}) {
            const auto nd = t.m.GestioneNodi.getNodo(1, f);
            t.m.GestioneNodi.setCoordinate(1, f, nd.X, nd.Y, nd.Z + k.rialzo);
        }
        const int n = t.m.InserisciSolaio(t.m.SolaiPlatee, {1, 2, 3, 4}, 1, 0);
        auto s = t.m.SolaiPlatee.getMaglia(n, 1);
        s.Spessore = 20;
        s.NumMateriale = 1;
        s.G1 = 300;
        s.AbbassamentoZ = k.ribasso;
        t.m.SolaiPlatee.Sostituisci(1, n, s, 0, true);
        auto r = PreparaConf(t.m);
        ASSERT_FALSE(ContieneErrori(r.errori));
        ASSERT_EQ(r.sef.NumPiastre, 1);
        const Linee l = Cammina(r.sef);
        EXPECT_EQ(l.nonCondivisi, 0) << l.primo;
        // Every plate node on the beams' line y = 0 is a beam end: the
        // 400 cm beam is cut at the 7 plate nodes inside it.
        int sullaTrave = 0, pezzi = 0;
        for (int i = 1; i <= r.sef.NumNodi; ++i) {
            const auto& nd = NodoConf(r.sef, i);
            if (InPiastre(r.sef, i, 2)) {
                EXPECT_NEAR(nd.Z, 300 + k.rialzo * nd.Y / 300, 1e-4);
            }
            sullaTrave += InPiastre(r.sef, i, 2) && std::fabs(nd.Y) < 0.1 && std::fabs(nd.Z - 300) < 0.1;
        }
        for (int a = 1; a <= r.sef.NumAste; ++a) {
            const auto& A = NodoConf(r.sef, r.sef.Aste[static_cast<std::size_t>(a)].NodoI);
            const auto& B = NodoConf(r.sef, r.sef.Aste[static_cast<std::size_t>(a)].NodoJ);
            pezzi += std::fabs(A.Y) < 0.1 && std::fabs(B.Y) < 0.1 && std::fabs(A.Z - 300) < 0.1 &&
                     std::fabs(B.Z - 300) < 0.1;
        }
        EXPECT_EQ(sullaTrave, 9);
        EXPECT_EQ(pezzi, 8);
        const int c = t.m.DatiGenModello.getPosAzione(1);
        const auto [carico, reazioni] = femprep_prova::CaricoEReazioniZ(r.sef, r.bordi, r.plot, c, "solaio_ribassato");
        // At least the plate's 300 daN/m² over 12 m².
        EXPECT_GT(std::fabs(carico), 3600);
        EXPECT_NEAR(reazioni, carico, 1e-6 * std::fabs(carico));
    }
}

// A floor plate whose vertices do not lie in one plane (grid line 3 alone
// raised by 100 cm) cannot be meshed flat through them: the coded error
// names it, and no plate group is made for it.
TEST(ConformitaMesh, SolaioSuVerticiNonComplanariSegnalato)
{
    femprep_prova::TelaioProva t(1, {{0, 0}, {400, 0}, {400, 300}, {0, 300}});
    PassoMeshConf(t.m, 50);
    for (int f = 1; f <= 4; ++f) {
        t.m.InserisciPilastro(f, 1, t.pil);
        t.Incastra(f);
        t.m.InserisciTrave(f, f % 4 + 1, 1, t.tra);
    }
    const auto nd = t.m.GestioneNodi.getNodo(1, 3);
    t.m.GestioneNodi.setCoordinate(1, 3, nd.X, nd.Y, nd.Z + 100);
    const int n = t.m.InserisciSolaio(t.m.SolaiPlatee, {1, 2, 3, 4}, 1, 0);
    auto s = t.m.SolaiPlatee.getMaglia(n, 1);
    s.Spessore = 20;
    s.NumMateriale = 1;
    t.m.SolaiPlatee.Sostituisci(1, n, s, 0, true);
    auto r = PreparaConf(t.m);
    EXPECT_EQ(r.sef.NumPiastre, 0);
    int segnalati = 0;
    for (const auto& e : r.errori)
        if (e.tipo == TE_PlateaNonSuPiano) {
            ++segnalati;
            EXPECT_EQ(TestoErrorePreparaDatiCalcolo(t.m, e), "La platea 1 del piano 1 non giace su un piano geometrico");
        }
    EXPECT_EQ(segnalati, 1);
    EXPECT_TRUE(ContieneErrori(r.errori));
}

// A lattice beam ('Z' section, built in phases along its own span) on a
// wall's top is cut at the wall's nodes: its phases cannot be followed, and
// the preparation names it. Between two columns, with no wall, it is not.
TEST(ConformitaMesh, TravePREMSulMuroSegnalata)
{
    for (const bool muro : {false, true}) {
        SCOPED_TRACE(muro);
        femprep_prova::TelaioProva t(1, {{0, 0}, {500, 0}});
        PassoMeshConf(t.m, 50);
        t.m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.AcciaioArm(1) = vantor2::AcciaioB450C(); });
        vantor2::TSezione z;
        z.Forma = 'Z';
        z.Nome = "PREM 30x40";
        z.NumMateriale = 1;
        z.NumMateriale2 = 1;
        z.E[1] = 30;
        z.E[2] = 10;
        z.E[6] = 30;
        z.NumTipologiaPREM = 1;
        const int prem = t.m.AggiungiTipologia(z);
        t.m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
            nubrel::TTipoPREM tp;
            tp.Nome = "Autoportante";
            tp.DiamCorrenteSup = 2.0f;
            tp.DiamCorrenteInf = 1.6f;
            d.TipiPREM.push_back(tp);
        });
        for (int f = 1; f <= 2; ++f) {
            t.m.InserisciPilastro(f, 1, t.pil);
            t.Incastra(f);
        }
        if (muro)
            t.m.InserisciMuro(1, 2, 1, 20, 0, 1);
        const int b = t.m.InserisciTrave(1, 2, 1, prem);
        const int g = t.m.GestioneAste.getIdGlobale(1, b);
        auto r = PreparaConf(t.m);
        int segnalate = 0;
        for (const auto& e : r.errori)
            if (e.tipo == TE_GeometriaPREMNonValida) {
                ++segnalate;
                EXPECT_EQ(static_cast<int>(e.a), g);
                EXPECT_EQ(TestoErrorePreparaDatiCalcolo(t.m, e),
                          "Geometria non valida per l'asta PREM collocata tra i fili fissi 1-2 del piano 1");
            }
        EXPECT_EQ(segnalate, muro ? 1 : 0);
        EXPECT_EQ(ContieneErrori(r.errori), muro);
    }
}
