// A column on a raft on soil, through the program's own road: the mesh the
// preparation makes at the default step, the solver, and the results the
// raft's design reads at the faces of the column's footprint, against the
// infinite Mindlin plate on Winkler soil under the footprint's pressure
// (riferimenti/pilastro_platea_faccia.py).
#include <gtest/gtest.h>

#include <cmath>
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
};

class PilastroSuPlateaFacciaTest : public ::testing::TestWithParam<CasoImpronta> {};

// A column of the given side in the middle of a raft 1600 cm wide (seven
// characteristic lengths from the column to the edges), loaded at its head
// by 100 000 daN; the raft's own weight settles it evenly and bends it not.
// The design reads the moment at the middle of the footprint's face: the
// column's force times the infinite plate's moment per unit force, within
// 3 %, at the program's default mesh step of 100 cm and on the 25 cm mesh
// that the footprint spanned less than two elements of before it was
// refined. Also the moment along the face and those at a corner.
TEST_P(PilastroSuPlateaFacciaTest, MomentoAllaFacciaComeLaPiastraIndefinita)
{
    const CasoImpronta c = GetParam();
    const double L = 1600, P = 100000;
    nubrel::TInputMovra m;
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

    corlin::TSefInput sef;
    corlin::TNodiEstremiMuro bordi;
    femprep::TDatiPianiCalcolo piani;
    corlin::TPlot3DDatiGr plot;
    femprep::TVetPreparaDatiCalcoloErrori errori;
    femprep::PreparaDatiCalcolo(nullptr, false, m, sef, bordi, piani, plot, errori, {});
    for (const auto& e : errori)
        ASSERT_TRUE(e.warning) << femprep::TestoErrorePreparaDatiCalcolo(m, e);
    const auto dir = std::filesystem::path(MOVRA_TEST_TMP) / "pilastro_platea_faccia";
    std::filesystem::create_directories(dir);
    corlin::TDatiCalcoloSEF calc;
    calc.setNomeFileCalcolo((dir / "calc").string());
    ASSERT_TRUE(calc.AvviaSalvaCalcolo(sef, &bordi, plot, nullptr, false, nullptr, nullptr)) << calc.GetInfoUscita().Dettaglio;
    const int g = m.SolaiPlatee.getMaglia(n, 0).IndiceSef[0];
    ASSERT_GT(g, 0);
    const auto& pg = calc.GetPSefInput()->Piastre[static_cast<std::size_t>(g)];
    EXPECT_NEAR(pg.Nu, 0.2, 1e-7);
    EXPECT_NEAR(pg.E, 314760, 1);
    EXPECT_NEAR(calc.GetPSefInput()->Terreni[static_cast<std::size_t>(pg.Terreno)].K[2], c.k, 1e-9);

    // One combination: every load condition once.
    auto def = std::make_unique<corlin::TVetDatiInviluppo>();
    auto& d = (*def)[corlin::TV_SLV];
    d.NumComb = 1;
    for (int a = 1; a <= sef.NumAzioni(); ++a) {
        d.PosAzioni.push_back(a);
        d.C(corlin::IE_StrutturaCA, a, 0) = 1.0f;
    }
    corlin::TPreparaDatiInviluppo inv;
    inv.inizializza(*def, &calc);
    // The column's force: the load and the column's own weight.
    int asta = 0;
    for (int a = 1; a <= sef.NumAste; ++a)
        if (sef.Aste[static_cast<std::size_t>(a)].Pilastro)
            asta = a;
    ASSERT_GT(asta, 0);
    double N = 0;
    for (int a = 1; a <= sef.NumAzioni(); ++a) {
        // The station at the raft (the column's stations run from its head).
        const auto dd = calc.GetDiagAsta(asta, a, corlin::TV_SLV, 0, nullptr, 1.0);
        for (const auto& st : dd)
            if (std::fabs(st[2]) < 1e-6 && std::fabs(st[0] - L / 2) < 1e-6)
                N = N - st[3];
    }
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

} // namespace
