// A column on a raft on soil, through the program's own road: the mesh the
// preparation makes at the default step, the solver, and the results the
// raft's design reads at the faces of the column's footprint, against the
// infinite Mindlin plate on Winkler soil under the footprint's pressure
// (riferimenti/pilastro_platea_faccia.py), and under a column's end moment
// spread linearly over the footprint (riferimenti/pilastro_platea_coppia.py).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "checks/plates/UVerificaPiastre.h"
#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

using namespace checks;

namespace {

// The moments per daN of the column's force (daN cm / cm) printed by
// riferimenti/pilastro_platea_faccia.py for the program's C25/30 (E 314 760
// daN/cm², ν 0.2): at the middle of a face Mx (across it) and My (along
// it), at a corner of the footprint Mx (= My) and Mxy.
// `passo` the raft's mesh step (0: the program's default, 100 cm).
struct CasoImpronta {
    double t, k, lato, mx, my, mxSpigolo, mxySpigolo, passo = 0;
    double coppia = 0; // a moment about y at the column's head, daN m
};

// A column of the given side in the middle of a raft 1600 cm wide (seven
// characteristic lengths from the column to the edges), loaded at its head
// by 100 000 daN, prepared, solved and enveloped in one combination of
// every load condition once; `N` the column's force at the raft (the load
// and the column's own weight).
struct PlateaConPilastro {
    static constexpr double L = 1600, P = 100000;
    nubrel::TInputMovra m;
    corlin::TSefInput sef;
    corlin::TNodiEstremiMuro bordi;
    corlin::TPlot3DDatiGr plot;
    corlin::TDatiCalcoloSEF calc;
    std::unique_ptr<corlin::TVetDatiInviluppo> def;
    corlin::TPreparaDatiInviluppo inv;
    int n = 0, g = 0;
    double N = 0;
};

void CostruisciPlateaConPilastro(PlateaConPilastro& p, const CasoImpronta& c, const std::string& cartella)
{
    const double L = PlateaConPilastro::L, P = PlateaConPilastro::P;
    auto& m = p.m;
    m.nuovoFile(false);
    m.ModificaMateriali([](vantor2::TEditorMaterialiDialog& e) { e.Cls(1) = vantor2::MaterClsDaClasse(25, 30); });
    vantor2::TSezione sez;
    sez.Forma = 'R';
    sez.Nome = "P";
    sez.NumMateriale = 1;
    sez.D[1] = static_cast<float>(c.lato);
    sez.D[2] = static_cast<float>(c.lato);
    const int tip = m.AggiungiTipologia(sez);
    m.ImpostaPiano(1, "Piano 1", 300);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) {
        d.Sito.ZonaSismica = 0;
        d.Azioni.NumAzioniUtente = 1;
        d.Azioni.Nomi[1] = "Pilastro";
        d.Azioni.Tipi[1] = 1;
    });
    if (c.passo > 0)
        m.ModificaDatiGenerali([&](nubrel::TStrutturaDatiGenerali& d) { d.Opzioni.PassoMeshPlatee = static_cast<float>(c.passo); });
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {L, 0.0}, {L, L}, {0.0, L}, {L / 2, L / 2}})
        m.AggiungiFiloFisso(static_cast<float>(x), static_cast<float>(y));
    m.InserisciPilastro(5, 1, tip);
    const int n = m.InserisciSolaio(m.SolaiPlatee, {1, 2, 3, 4}, 0, 0);
    p.n = n;
    auto s = m.SolaiPlatee.getMaglia(n, 0);
    s.Spessore = static_cast<float>(c.t);
    s.NumMateriale = 1;
    s.PlateaFondazione = 1;
    s.Winkler = static_cast<float>(c.k);
    m.SolaiPlatee.Sostituisci(0, n, s, 0, true);
    // The soil holds the raft vertically only.
    m.GestioneNodi.setVincoliEsterni(0, 1, 3);
    m.GestioneNodi.setVincoliEsterni(0, 2, 2);
    m.GestioneNodi.setCarichi(1, 5, 1, 0, 0, static_cast<float>(-P));
    if (c.coppia != 0)
        m.GestioneNodi.setMomenti(1, 5, 1, 0, static_cast<float>(c.coppia), 0);

    auto& sef = p.sef;
    femprep::TDatiPianiCalcolo piani;
    femprep::TVetPreparaDatiCalcoloErrori errori;
    femprep::PreparaDatiCalcolo(nullptr, false, m, sef, p.bordi, piani, p.plot, errori, {});
    for (const auto& e : errori)
        ASSERT_TRUE(e.warning) << femprep::TestoErrorePreparaDatiCalcolo(m, e);
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / cartella;
    std::filesystem::create_directories(dir);
    auto& calc = p.calc;
    calc.setNomeFileCalcolo((dir / "calc").string());
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(sef, &p.bordi, p.plot, nullptr, false, nullptr, nullptr)) << calc.GetInfoUscita().Dettaglio;
    p.g = m.SolaiPlatee.getMaglia(n, 0).IndiceSef[0];
    ASSERT_GT(p.g, 0);

    // One combination: every load condition once.
    p.def = std::make_unique<corlin::TVetDatiInviluppo>();
    auto& d = (*p.def)[corlin::TV_SLV];
    d.NumComb = 1;
    for (int a = 1; a <= sef.NumAzioni(); ++a) {
        d.PosAzioni.push_back(a);
        d.C(corlin::IE_StrutturaCA, a, 0) = 1.0f;
    }
    p.inv.inizializza(*p.def, &calc);
    // The column's force: the load and the column's own weight.
    int asta = 0;
    for (int a = 1; a <= sef.NumAste; ++a)
        if (sef.Aste[static_cast<std::size_t>(a)].Pilastro)
            asta = a;
    ASSERT_GT(asta, 0);
    for (int a = 1; a <= sef.NumAzioni(); ++a) {
        // The station at the raft (the column's stations run from its head).
        const auto dd = calc.GetDiagAsta(asta, a, corlin::TV_SLV, 0, nullptr, 1.0);
        for (const auto& st : dd)
            if (std::fabs(st[2]) < 1e-6 && std::fabs(st[0] - L / 2) < 1e-6)
                p.N = p.N - st[3];
    }
}

class PilastroSuPlateaFacciaTest : public ::testing::TestWithParam<CasoImpronta> {};

// The raft's own weight settles it evenly and bends it not.
// The design reads the moment at the middle of the footprint's face: the
// column's force times the infinite plate's moment per unit force, within
// 3 %, at the program's default mesh step of 100 cm and on the 25 cm mesh
// that the footprint spanned less than two elements of before it was
// refined. Also the moment along the face and those at a corner.
TEST_P(PilastroSuPlateaFacciaTest, MomentoAllaFacciaComeLaPiastraIndefinita)
{
    const CasoImpronta c = GetParam();
    const double L = PlateaConPilastro::L, P = PlateaConPilastro::P;
    auto pl = std::make_unique<PlateaConPilastro>();
    ASSERT_NO_FATAL_FAILURE(CostruisciPlateaConPilastro(*pl, c, "pilastro_platea_faccia"));
    auto& m = pl->m;
    auto& calc = pl->calc;
    auto& inv = pl->inv;
    const int n = pl->n;
    const auto& pg = calc.GetPSefInput()->Piastre[static_cast<std::size_t>(pl->g)];
    EXPECT_NEAR(pg.Nu, 0.2, 1e-7);
    EXPECT_NEAR(pg.E, 314760, 1);
    EXPECT_NEAR(calc.GetPSefInput()->Terreni[static_cast<std::size_t>(pg.Terreno)].K[2], c.k, 1e-9);
    const double N = pl->N;
    EXPECT_GT(N, P);
    EXPECT_LT(N, 1.05 * P);

    for (const bool centri : {true, false}) {
        SCOPED_TRACE(centri ? "centri" : "vertici");
        const auto punti = PuntiLettiPiastra(m, calc, inv, 0, n, corlin::TV_SLV, centri);
        const TPuntoPiastra* faccia = nullptr;
        const TPuntoPiastra* spigolo = nullptr;
        bool interno = false;
        for (const auto& q : punti) {
            if (std::hypot(q.X - L / 2 - c.lato / 2, q.Y - L / 2) < 0.01)
                faccia = &q;
            if (std::hypot(q.X - L / 2 - c.lato / 2, q.Y - L / 2 - c.lato / 2) < 0.01)
                spigolo = &q;
            interno = interno || (std::fabs(q.X - L / 2) < c.lato / 2 - 0.5 && std::fabs(q.Y - L / 2) < c.lato / 2 - 0.5);
        }
        // Nothing inside the footprint is read, its faces are.
        EXPECT_FALSE(interno);
        ASSERT_TRUE(faccia);
        ASSERT_TRUE(spigolo);
        const double f = 100 * N, tol = 0.03 * f * c.mx;
        EXPECT_NEAR(faccia->mx, f * c.mx, tol);
        EXPECT_NEAR(faccia->my, f * c.my, 0.03 * f * c.my);
        EXPECT_NEAR(spigolo->mx, f * c.mxSpigolo, tol);
        EXPECT_NEAR(spigolo->my, f * c.mxSpigolo, tol);
        EXPECT_NEAR(spigolo->mxy, f * c.mxySpigolo, tol);
    }
}

INSTANTIATE_TEST_SUITE_P(PiastreVerifica, PilastroSuPlateaFacciaTest,
                         ::testing::Values(CasoImpronta{30, 1, 40, 0.196512, 0.220118, 0.181857, -0.021879},
                                           CasoImpronta{30, 1, 70, 0.144194, 0.167432, 0.129897, -0.021516},
                                           CasoImpronta{60, 5, 40, 0.206978, 0.230615, 0.192293, -0.021910},
                                           CasoImpronta{60, 5, 70, 0.154468, 0.177802, 0.140078, -0.021610},
                                           // The 25 cm mesh the footprint spanned less than two elements of.
                                           CasoImpronta{30, 1, 40, 0.196512, 0.220118, 0.181857, -0.021879, 25}),
                         [](const auto& i) {
                             return "platea" + std::to_string(static_cast<int>(i.param.t)) + "_pilastro" +
                                    std::to_string(static_cast<int>(i.param.lato)) +
                                    (i.param.passo > 0 ? "_passo" + std::to_string(static_cast<int>(i.param.passo)) : "");
                         });


// The design with the elements' mean values, the preferences' default:
// away from the column's footprint every element is read at its centre,
// that reading widened by the means of its nodes' moments kept apart by
// sign (riferimenti/piastre_medie_elemento.py). Round the column the
// raft's moment changes sign (hogging under it, sagging in a ring a
// characteristic length away), so that some elements hold both signs and
// the means reach beyond the centre's value; near the column the centre
// reads more than the nodes' means and keeps its value.
TEST(PiastreVerifica, MediePerSegnoAiCentriDegliElementi)
{
    const CasoImpronta c{30, 1, 40, 0, 0, 0, 0};
    auto pl = std::make_unique<PlateaConPilastro>();
    ASSERT_NO_FATAL_FAILURE(CostruisciPlateaConPilastro(*pl, c, "platea_medie_elemento"));
    const auto& in = *pl->calc.GetPSefInput();
    const auto& pg = in.Piastre[static_cast<std::size_t>(pl->g)];
    const double L = PlateaConPilastro::L;
    // The solver's values of the one combination (every condition once),
    // per element and point (four vertices, the centre), per metre.
    std::vector<std::vector<std::array<double, 3>>> v(static_cast<std::size_t>(pg.NumElementi) + 1,
                                                      std::vector<std::array<double, 3>>(5));
    for (int a = 1; a <= pl->sef.NumAzioni(); ++a) {
        const auto d = pl->calc.getDiagPiastre(pl->g, a, corlin::TV_SLV);
        for (int e = 1; e <= pg.NumElementi && e < static_cast<int>(d.size()); ++e)
            for (std::size_t p = 0; p < 5; ++p)
                for (std::size_t k = 0; k < 3; ++k)
                    v[static_cast<std::size_t>(e)][p][k] += 100 * d[static_cast<std::size_t>(e)][p][3 + k];
    }
    const auto punti = PuntiLettiPiastra(pl->m, pl->calc, pl->inv, 0, pl->n, corlin::TV_SLV, true);
    int cambi = 0, controllati = 0;
    for (int e = 1; e <= pg.NumElementi; ++e) {
        const auto& el = pg.Elementi[static_cast<std::size_t>(e)];
        const int nv = el.NumVertici();
        double xc = 0, yc = 0;
        for (int k = 0; k < nv; ++k) {
            const auto& nd = in.Nodi[static_cast<std::size_t>(el.Nodi[static_cast<std::size_t>(k)])];
            xc += nd.X / nv;
            yc += nd.Y / nv;
        }
        // Away from the footprint and its faces.
        if (std::max(std::fabs(xc - L / 2), std::fabs(yc - L / 2)) < c.lato)
            continue;
        // By hand: per moment the means of the negative and of the positive
        // parts where it changes sign, else its plain mean; turned over
        // (the design's moments stretch the bottom face when positive).
        std::array<std::vector<double>, 3> attesi;
        bool cambia = false;
        for (std::size_t k = 0; k < 3; ++k) {
            double neg = 0, pos = 0, media = 0;
            bool haNeg = false, haPos = false;
            for (int j = 0; j < nv; ++j) {
                const double x = v[static_cast<std::size_t>(e)][static_cast<std::size_t>(j)][k];
                neg += std::min(0.0, x) / nv;
                pos += std::max(0.0, x) / nv;
                media += x / nv;
                haNeg = haNeg || x < 0;
                haPos = haPos || x > 0;
            }
            const double centro = v[static_cast<std::size_t>(e)][4][k];
            const double lo = std::min(centro, haNeg && haPos ? neg : media);
            const double hi = std::max(centro, haNeg && haPos ? pos : media);
            attesi[k] = {-lo};
            if (std::fabs(hi - lo) > 1e-6 * (1 + std::fabs(lo)))
                attesi[k].push_back(-hi);
            // The means reach beyond the centre's reading.
            if (k == 0 && haNeg && haPos && (neg < centro || pos > centro))
                cambia = true;
        }
        cambi += cambia;
        std::array<std::vector<double>, 3> letti;
        for (const auto& q : punti)
            if (std::hypot(q.X - xc, q.Y - yc) < 0.01) {
                const double m[3] = {q.mx, q.my, q.mxy};
                for (std::size_t k = 0; k < 3; ++k)
                    if (std::none_of(letti[k].begin(), letti[k].end(), [&](double w) { return std::fabs(w - m[k]) <= 1e-6 * (1 + std::fabs(w)); }))
                        letti[k].push_back(m[k]);
            }
        ASSERT_FALSE(letti[0].empty()) << "elemento " << e;
        ++controllati;
        for (std::size_t k = 0; k < 3; ++k) {
            std::sort(letti[k].begin(), letti[k].end());
            std::sort(attesi[k].begin(), attesi[k].end());
            ASSERT_EQ(letti[k].size(), attesi[k].size()) << "elemento " << e << " momento " << k;
            for (std::size_t j = 0; j < attesi[k].size(); ++j)
                EXPECT_NEAR(letti[k][j], attesi[k][j], 1e-6 * (1 + std::fabs(attesi[k][j]))) << "elemento " << e;
        }
    }
    EXPECT_GT(controllati, 100);
    EXPECT_GT(cambi, 0);
}

// A column with a large end moment on the raft: 100 000 daN and 20 000 daN m
// about y at its head, a cantilever from the raft, so the same moment at
// its foot. The moment reaches the plate through the footprint's node; the
// infinite Mindlin plate on Winkler soil under the moment spread linearly
// over the footprint (riferimenti/pilastro_platea_coppia.py) gives the
// face moment per daN cm of it (an exact point couple is 9 % below). The
// readings at the two faces across the moment: their mean is the force's
// face moment (within 5 %), their half difference the moment's, which our
// road (mesh, solver, face readings) gives on the safe side, between once
// and 2.1 times the spread value, at the default step and on the 25 cm mesh.
TEST(PiastreVerifica, CoppiaDelPilastroAllaFacciaDallaParteSicura)
{
    struct CasoCoppia {
        double t, k, lato, mxForza, mxCoppia, passo;
    };
    const CasoCoppia casi[] = {
        {30, 1, 40, 0.196512, 0.00519379, 0},
        {30, 1, 70, 0.144194, 0.00292585, 0},
        {60, 5, 40, 0.206978, 0.00519991, 0},
        // The 25 cm mesh.
        {30, 1, 40, 0.196512, 0.00519379, 25},
    };
    constexpr double M = 20000; // daN m
    const double L = PlateaConPilastro::L;
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << "platea " << c.t << " pilastro " << c.lato << " passo " << c.passo);
        auto pl = std::make_unique<PlateaConPilastro>();
        const CasoImpronta ci{c.t, c.k, c.lato, c.mxForza, 0, 0, 0, c.passo, M};
        ASSERT_NO_FATAL_FAILURE(CostruisciPlateaConPilastro(*pl, ci, "pilastro_platea_coppia"));
        const double N = pl->N;
        const auto punti = PuntiLettiPiastra(pl->m, pl->calc, pl->inv, 0, pl->n, corlin::TV_SLV, true);
        const TPuntoPiastra* piu = nullptr;
        const TPuntoPiastra* meno = nullptr;
        for (const auto& q : punti) {
            if (std::hypot(q.X - L / 2 - c.lato / 2, q.Y - L / 2) < 0.01)
                piu = &q;
            if (std::hypot(q.X - L / 2 + c.lato / 2, q.Y - L / 2) < 0.01)
                meno = &q;
        }
        ASSERT_TRUE(piu);
        ASSERT_TRUE(meno);
        // The readings are per metre: 100 times daN cm / cm; the moment in
        // daN cm.
        const double forza = 100 * N * c.mxForza, coppia = 100 * (100 * M) * c.mxCoppia;
        const double simmetrica = (piu->mx + meno->mx) / 2, antisimmetrica = std::fabs(piu->mx - meno->mx) / 2;
        EXPECT_NEAR(simmetrica, forza, 0.05 * forza);
        const double rapporto = antisimmetrica / coppia;
        EXPECT_GE(rapporto, 1.0);
        EXPECT_LE(rapporto, 2.1);
        std::printf("raft %.0f cm, k %.0f, column %.0f, step %.0f: face moments %.0f and %.0f daN cm/m; force's "
                    "part %.4f of the infinite plate's, moment's part %.3f times the spread moment's\n",
                    c.t, c.k, c.lato, c.passo, piu->mx, meno->mx, simmetrica / forza, rapporto);
    }
}

} // namespace

// The column's couple at its head reaches its foot whole (no load along
// it): the run hands punching the column's force and that moment, levering
// along x for a couple about y, none along y, in the one combination
// (riferimenti/piastre_punzonamento_eccentricita.py).
TEST(PiastreVerifica, MomentoDelPilastroAlPunzonamento)
{
    constexpr double M = 20000; // daN m
    auto pl = std::make_unique<PlateaConPilastro>();
    const CasoImpronta ci{30, 1, 40, 0, 0, 0, 0, 0, M};
    ASSERT_NO_FATAL_FAILURE(CostruisciPlateaConPilastro(*pl, ci, "pilastro_platea_punzonamento"));
    const auto pilastri = PilastriLettiPiastra(pl->m, pl->calc, pl->inv, 0, pl->n, corlin::TV_SLV);
    ASSERT_EQ(pilastri.size(), 1u);
    const auto& c = pilastri[0];
    EXPECT_NEAR(c.VEd, pl->N, 1e-6 * pl->N);
    ASSERT_EQ(c.Azioni.size(), 1u);
    EXPECT_NEAR(c.Azioni[0].N, pl->N, 1e-6 * pl->N);
    EXPECT_NEAR(c.Azioni[0].MEx, 2e6, 1e-6 * 2e6);
    EXPECT_NEAR(c.Azioni[0].MEy, 0, 1e-6 * 2e6);
    // Without the couple, no moment.
    auto senza = std::make_unique<PlateaConPilastro>();
    const CasoImpronta c0{30, 1, 40, 0, 0, 0, 0, 0, 0};
    ASSERT_NO_FATAL_FAILURE(CostruisciPlateaConPilastro(*senza, c0, "pilastro_platea_punzonamento0"));
    const auto p0 = PilastriLettiPiastra(senza->m, senza->calc, senza->inv, 0, senza->n, corlin::TV_SLV);
    ASSERT_EQ(p0.size(), 1u);
    ASSERT_EQ(p0[0].Azioni.size(), 1u);
    EXPECT_NEAR(p0[0].Azioni[0].MEx, 0, 1e-6 * 2e6);
    EXPECT_NEAR(p0[0].Azioni[0].MEy, 0, 1e-6 * 2e6);
}
