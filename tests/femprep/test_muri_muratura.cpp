// Masonry walls in the model preparation: walls that meet at a corner in
// either sense share the nodes of the corner line and carry their weight to
// the base; a wall that cannot be meshed is named with its cause; a masonry
// building takes its first period from its height and is asked for no
// dissipative wall. Reference values: riferimenti/muratura_scatola_periodo.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "ModelloProva.h"
#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioMuratura.h"
#include "platform/nubrel/Inputmovra.h"

using namespace femprep;

namespace {

struct PreparatoMuratura {
    corlin::TSefInput sef;
    corlin::TNodiEstremiMuro bordi;
    TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    TVetPreparaDatiCalcoloErrori errori;
};

std::unique_ptr<PreparatoMuratura> PreparaMuratura(nubrel::TInputMovra& m)
{
    auto r = std::make_unique<PreparatoMuratura>();
    PreparaDatiCalcolo(nullptr, false, m, r->sef, r->bordi, r->piani, r->plot, r->errori, {});
    return r;
}

// A box of four brick walls 20 cm thick on a 400 x 300 plan, one storey of
// 300 cm, the base held at the four corners; `muri` gives each wall's start
// and end corner.
struct ScatolaMuratura : femprep_prova::TelaioProva {
    explicit ScatolaMuratura(const std::array<std::array<int, 2>, 4>& muri)
        : femprep_prova::TelaioProva(1, {{0, 0}, {400, 0}, {400, 300}, {0, 300}})
    {
        m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) {
            auto& w = e.Generico(vantor2::TTipoMateriale::Muratura, 1);
            w.Nome = "Mattoni";
            w.fk = 60;
            w.E = 60000;
            w.G = 24000;
            w.PesoSpecifico = 1800;
        });
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Opzioni.PassoMeshPareti = 50; });
        for (const auto& w : muri)
            m.InserisciMuro(w[0], w[1], 1, 20, 4, 1);
        for (int f = 1; f <= 4; ++f)
            Incastra(f);
    }
};

// The nodes of a plate group at a plan point, each with its height.
std::map<int, double> NodiGruppoSullaVerticale(const corlin::TSefInput& s, int g, double x, double y)
{
    std::map<int, double> r;
    const auto& p = s.Piastre[static_cast<std::size_t>(g)];
    for (int e = 1; e <= p.NumElementi; ++e) {
        const auto& el = p.Elementi[static_cast<std::size_t>(e)];
        for (int k = 0; k < el.NumVertici(); ++k) {
            const int n = el.Nodi[static_cast<std::size_t>(k)];
            const auto& nd = s.Nodi[static_cast<std::size_t>(n)];
            if (std::hypot(nd.X - x, nd.Y - y) < 0.01)
                r[n] = nd.Z;
        }
    }
    return r;
}

double ReazioniVerticaliMuratura(corlin::TDatiCalcoloSEF& calc, int c)
{
    double r = 0;
    for (const auto& v : calc.GetReazNodi(c, 0))
        r += v[2];
    return r;
}

} // namespace

// Walls that meet end to end in any sense round the plan: counter-clockwise,
// two walls ending on the same corner (2 -> 3 and 4 -> 3), clockwise.
TEST(MuriMuratura, SpigoliInOgniVersoNodiCondivisiEReazioniUgualiAlPeso)
{
    const std::array<std::array<int, 2>, 4> versi[] = {
        {{{1, 2}, {2, 3}, {3, 4}, {4, 1}}},
        {{{1, 2}, {2, 3}, {4, 3}, {1, 4}}},
        {{{2, 1}, {3, 2}, {4, 3}, {1, 4}}},
    };
    const std::array<std::array<double, 2>, 4> angoli{{{0, 0}, {400, 0}, {400, 300}, {0, 300}}};
    int caso = 0;
    for (const auto& muri : versi) {
        SCOPED_TRACE(caso++);
        ScatolaMuratura t(muri);
        auto r = PreparaMuratura(t.m);
        for (const auto& e : r->errori)
            EXPECT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(t.m, e);
        ASSERT_EQ(r->sef.NumPiastre, 4);
        // Each corner line: the two walls that meet there hold the same seven
        // nodes (300 cm at the 50 cm step), none of one wall apart.
        for (const auto& a : angoli) {
            std::vector<std::map<int, double>> gruppi;
            for (int g = 1; g <= r->sef.NumPiastre; ++g) {
                const auto n = NodiGruppoSullaVerticale(r->sef, g, a[0], a[1]);
                if (!n.empty())
                    gruppi.push_back(n);
            }
            ASSERT_EQ(gruppi.size(), 2u) << a[0] << " " << a[1];
            EXPECT_EQ(gruppi[0].size(), 7u);
            EXPECT_EQ(gruppi[0], gruppi[1]) << a[0] << " " << a[1];
        }
        // The base reactions carry the walls' own weight: 1800 daN/m³ x 20 x
        // 300 x 1400 cm = 15120 daN.
        const auto cartella = std::filesystem::path(MOVRA_TEST_TMP);
        std::filesystem::create_directories(cartella);
        corlin::TDatiCalcoloSEF calc;
        calc.setNomeFileCalcolo((cartella / ("scatola_muratura_" + std::to_string(caso) + ".calc")).string());
        ASSERT_TRUE(calc.AvviaSalvaCalcolo(r->sef, &r->bordi, r->plot, nullptr, false, nullptr, nullptr))
            << calc.GetInfoUscita().Dettaglio;
        const int posG = t.m.DatiGenModello.getPosAzione(1);
        ASSERT_GT(posG, 0);
        EXPECT_NEAR(ReazioniVerticaliMuratura(calc, posG), 15120.0, 0.5);
    }
}

// A wall that cannot be meshed is named with its cause, never as an internal
// error, and the other walls are meshed all the same. Openings that overlap
// are one opening to the mesher and mesh.
TEST(MuriMuratura, MuroNonMeshabileNominatoConLaCausa)
{
    struct Foro {
        float x, z, b, h;
    };
    struct Caso {
        std::vector<Foro> fori;
        std::string atteso; // empty: the wall meshes
    } const casi[] = {
        {{{350, 90, 100, 100}},
         "Non è possibile generare la mesh del muro 1-2 del piano 1. Il foro 1 esce dal contorno del muro: "
         "correggerne posizione e dimensioni"},
        {{{100, 90, 100, 100}, {-20, 0, 60, 210}},
         "Non è possibile generare la mesh del muro 1-2 del piano 1. Il foro 2 esce dal contorno del muro: "
         "correggerne posizione e dimensioni"},
        {{{0, 0, 400, 300}},
         "Non è possibile generare la mesh del muro 1-2 del piano 1. Il generatore di mesh non riesce a suddividere il "
         "muro (Le aperture coprono l'intero poligono): controllare fori e carichi concentrati o cambiare il passo "
         "della mesh delle pareti"},
        {{{100, 90, 100, 100}, {180, 90, 100, 100}, {310, 0, 90, 210}}, ""},
    };
    for (const auto& k : casi) {
        ScatolaMuratura t({{{1, 2}, {2, 3}, {4, 3}, {1, 4}}});
        auto w = t.m.Muri.getMuro(1, 1);
        w.NumFori = static_cast<int>(k.fori.size());
        for (std::size_t i = 0; i < k.fori.size(); ++i)
            w.Fori[static_cast<int>(i) + 1] = {k.fori[i].x, k.fori[i].z, k.fori[i].b, k.fori[i].h};
        t.m.Muri.Sostituisci(1, 1, w, 0, true);
        auto r = PreparaMuratura(t.m);
        std::vector<std::string> errori;
        for (const auto& e : r->errori) {
            EXPECT_NE(e.tipo, TE_ErroreInternoMesh);
            if (!e.warning)
                errori.push_back(TestoErrorePreparaDatiCalcolo(t.m, e));
        }
        if (k.atteso.empty()) {
            EXPECT_TRUE(errori.empty()) << errori.front();
            EXPECT_EQ(r->sef.NumPiastre, 4);
        } else {
            ASSERT_EQ(errori.size(), 1u);
            EXPECT_EQ(errori[0], k.atteso);
            EXPECT_EQ(r->sef.NumPiastre, 3);
        }
    }
}

// The masonry example under NTC 2018: no column gives a storey stiffness, and
// the period comes from the height, T1 = 0.050 x 6^(3/4) = 0.19168 s; its
// brick walls ask for no dissipative wall. The same building with concrete
// walls still does.
TEST(MuriMuratura, EsempioPeriodoDallAltezzaENessunaPareteDissipativa)
{
    for (const bool cls : {false, true}) {
        SCOPED_TRACE(cls);
        nubrel::TInputMovra m;
        nubrel::CreaEdificioMuratura(m);
        if (cls)
            for (int s = 1; s <= 2; ++s)
                for (int n = 1; n <= m.Muri.numElementi(s); ++n) {
                    auto w = m.Muri.getMuro(n, s);
                    w.TipoMateriale = 0;
                    w.NumMateriale = 1;
                    m.Muri.Sostituisci(s, n, w, 0, true);
                }
        auto r = PreparaMuratura(m);
        std::set<int> codici;
        for (const auto& e : r->errori) {
            EXPECT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(m, e);
            codici.insert(e.tipo);
        }
        EXPECT_EQ(codici.count(TE_ParetiSismicheWarnQ), cls ? 1u : 0u);
        if (!cls) {
            EXPECT_EQ(codici.count(TE_PrimoPeriodoAnaStat), 0u);
            EXPECT_NEAR(r->sef.T1X, 0.19168, 5e-5);
            EXPECT_NEAR(r->sef.T1Y, 0.19168, 5e-5);
            EXPECT_NEAR(r->sef.CoeffPeriodoX, 0.050, 1e-9);
        }
    }
}

// A wall with two windows symmetric about its middle, in the box: the lines
// at the windows' sills and heads run across its piers, the piers' end
// sections, and their nodes are mirror images of each other (the mesh
// inside the rectangles between the lines is the generator's own, mirror
// only to within its smoothing); the cross walls at its ends hold the same
// nodes as it does, the sill and head levels among them.
TEST(MuriMuratura, PareteConDueFinestreLivelliSpeculari)
{
    ScatolaMuratura t({{{1, 2}, {2, 3}, {3, 4}, {4, 1}}});
    auto x = t.m.Muri.getMuro(1, 1);
    x.NumFori = 2;
    x.Fori[1] = {70, 90, 80, 120};
    x.Fori[2] = {250, 90, 80, 120};
    t.m.Muri.Sostituisci(1, 1, x,
                         nubrel::GetEventoModifica_Info(nubrel::CodiceElemento::Muri, nubrel::CodiceOperazione::ModificatoUno),
                         false);
    auto r = PreparaMuratura(t.m);
    for (const auto& e : r->errori)
        EXPECT_TRUE(e.warning) << TestoErrorePreparaDatiCalcolo(t.m, e);
    const int g = t.m.Muri.getIndiceSef(1, 1);
    ASSERT_GT(g, 0);
    std::vector<std::array<double, 2>> nodi;
    const auto& p = r->sef.Piastre[static_cast<std::size_t>(g)];
    for (int e = 1; e <= p.NumElementi; ++e) {
        const auto& el = p.Elementi[static_cast<std::size_t>(e)];
        for (int k = 0; k < el.NumVertici(); ++k) {
            const auto& nd = r->sef.Nodi[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(k)])];
            EXPECT_NEAR(nd.Y, 0.0, 1e-3);
            if (std::fabs(nd.Z - 90) < 0.01 || std::fabs(nd.Z - 210) < 0.01)
                nodi.push_back({nd.X, nd.Z});
        }
    }
    // Each level runs across the end piers to the wall's ends.
    for (const double z : {90.0, 210.0})
        for (const double xa : {0.0, 400.0})
            EXPECT_TRUE(std::any_of(nodi.begin(), nodi.end(), [&](const auto& b) {
                return std::fabs(b[0] - xa) < 0.01 && std::fabs(b[1] - z) < 0.01;
            })) << z << " " << xa;
    int senza = 0;
    for (const auto& a : nodi) {
        const bool specchio = std::any_of(nodi.begin(), nodi.end(), [&](const auto& b) {
            return std::fabs(b[0] - (400 - a[0])) < 0.01 && std::fabs(b[1] - a[1]) < 0.01;
        });
        senza += specchio ? 0 : 1;
    }
    EXPECT_EQ(senza, 0);
    for (const double xa : {0.0, 400.0}) {
        std::vector<std::map<int, double>> gruppi;
        for (int q = 1; q <= r->sef.NumPiastre; ++q) {
            const auto n = NodiGruppoSullaVerticale(r->sef, q, xa, 0);
            if (!n.empty())
                gruppi.push_back(n);
        }
        ASSERT_EQ(gruppi.size(), 2u) << xa;
        EXPECT_EQ(gruppi[0], gruppi[1]) << xa;
        std::set<double> quote;
        for (const auto& [k, z] : gruppi[0])
            quote.insert(std::round(z * 100) / 100);
        EXPECT_TRUE(quote.count(90.0) && quote.count(210.0)) << xa;
    }
}
