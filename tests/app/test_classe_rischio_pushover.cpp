// The seismic risk class of the existing-building example after its pushover
// assessment: the archive as the program ships it, the calculation with
// every pushover analysis of its preference file through the calculation's
// engine, then the risk-class data the calculation action writes
// (AggiornaClasseRischioCalcolo). The capacities are the governing
// analyses' ζE = PGA,C / PGA,D times the demand ag, and the class is that of
// PAM and IS-V by the guidelines (D.M. 58/2017, D.M. 65/2017), worked out by
// hand in riferimenti/classe_rischio_pushover.py from the same ζE.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "app/risk/UClasseRischioCalcolo.h"
#include "app/risk/UClasseRischioSismico.h"
#include "app/archive/UGestioneArchivi.h"
#include "calcrun/pushover/UAnalisiCurveBilineariNL.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/pushover/UPushoverCalcolo.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Dialoghi.h"

using namespace movra;
namespace fs = std::filesystem;

TEST(ClasseRischioPushover, EsempioEsistenteDalleCapacitaDellaPushover)
{
    const fs::path radice = fs::path(MOVRA_TEST_TMP) / ("classe-pushover-" + std::to_string(::getpid()));
    fs::remove_all(radice);
    for (const char* d : {"exe", "tmp", "prog"})
        fs::create_directories(radice / d);
    const fs::path mvq = radice / "prog" / "esempio_esistente.mvq";
    fs::copy_file(fs::path(MOVRA_SOURCE_DIR) / "examples" / "esempio_esistente.mvq", mvq);
    auto vecchi = vantor::InstallaDialoghi(std::make_unique<vantor::TDialoghiScriptati>());
    app::TAmbienteArchivi amb;
    amb.pathExe = (radice / "exe").string();
    amb.cartellaTemp = (radice / "tmp").string();
    amb.nomeProgramma = "movra";
    amb.leggiRigaComando = false;
    nubrel::TInputMovra m;
    app::TGestioneArchivi archivi("mvq", "Movra", {}, {}, false, false, amb);
    int esito = -1;
    archivi.FOnEventLeggeFiles = [&](bool) {
        bool conv = false;
        m.ApriFile(archivi.NomeFileTmp(), false, conv, esito);
    };
    archivi.SetNomeFile(mvq.string());
    ASSERT_TRUE(archivi.ApriFile(false));
    ASSERT_EQ(esito, 0);
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    ASSERT_EQ(d.Codici.TipoIntervento, nubrel::TTipoCalcoloIndicatore::Vulnerabilita);
    ASSERT_EQ(d.Codici.TipoAnalisi, 2);

    // The calculation as the action runs it: linear, then every pushover
    // analysis of the preference file.
    const std::string base = archivi.NomeFileTmp();
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + calcrun::SuffissoCalcolo);
    calcrun::TContestoCalcolo c(m, lin);
    calcrun::TContestoPushover p;
    const double lat = d.Sito.Latitudine, lon = d.Sito.Longitudine;
    p.TempoRitornoDaPGA = [lat, lon](double pga) {
        return calcrun::TempoRitornoDaPGA(nubrel::TGrigliaPericolosita::Default(), lat, lon, pga);
    };
    calcrun::TPassiCalcolo passi = calcrun::PassiCalcoloLineare(c);
    calcrun::AggiungiPassiPushover(passi, c, p, base + ".prefCalPGA");
    calcrun::TMotoreCalcolo motore(passi, {});
    motore.EseguiSenzaAttese();
    ASSERT_TRUE(motore.riuscito);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& g) { g.Stati.StatoCalcolo = 2; });

    // Before any calculation's data the class could not be evaluated: the
    // capacities were 0. Now they come from the governing analyses.
    ASSERT_TRUE(AggiornaClasseRischioCalcolo(m, lin.getNomeFileCalcolo(), lin.GetPSefInput(), base));
    TClasseSismaBonus k;
    k.LeggeFile(base);
    const auto g = calcrun::EsitiGovernantiNL(lin.getNomeFileCalcolo()); // SLC, SLV, SLD, SLO
    ASSERT_GT(g[1].Analisi, 0);
    ASSERT_GT(g[2].Analisi, 0);
    EXPECT_DOUBLE_EQ(k.pgaSLV_D, k.ag_SLV);
    EXPECT_NEAR(k.pgaSLV_C, g[1].RapportoPGA * k.ag_SLV, 1e-7);
    EXPECT_NEAR(k.pgaSLD_C, g[2].RapportoPGA * k.ag_SLD, 1e-7);
    EXPECT_EQ(k.pgaSLC_C, k.SLC ? g[0].RapportoPGA * k.ag_SLC : 0.0);
    EXPECT_EQ(k.pgaSLO_C, k.SLO ? g[3].RapportoPGA * k.ag_SLO : 0.0);

    // The run's governing ζE, which the hand reference starts from: SLC
    // 0.251160, SLV 0.309427, SLD 0.800730, SLO 1.049338 (SLC and SLO are
    // searched by the example's preferences). The beams' hinges are read at
    // their gravity axial force: every push ends at the drop of its base
    // shear, the pushes along X at 2.40 cm, and those govern every state.
    // (Read at the compression the rigid floors' restraint of their
    // elongation put into them, the beams carried shears they cannot reach:
    // both pushes along X ended at 1.20 cm at the shear failure of a
    // first-storey beam, ζE 0.168035, 0.206121, 0.525779, 0.689021, class F.)
    EXPECT_TRUE(k.SLC);
    EXPECT_TRUE(k.SLO);
    EXPECT_NEAR(g[0].RapportoPGA, 0.251160, 1e-6);
    EXPECT_NEAR(g[1].RapportoPGA, 0.309427, 1e-6);
    EXPECT_NEAR(g[2].RapportoPGA, 0.800730, 1e-6);
    EXPECT_NEAR(g[3].RapportoPGA, 1.049338, 1e-6);
    // By hand (riferimenti/classe_rischio_pushover.py): TrC 43.3527,
    // 26.7833, 58.1318 and 34.3457 years at SLV, SLD, SLC, SLO. SLO's period
    // is longer than SLD's: SLO takes SLD's frequency, so the curve does not
    // rise again. PAM 2.784510 % (class D), IS-V 30.94 % (class D): class D,
    // IS-V told as the one that decides on a tie.
    const auto e = CalcolaClasseRischioConvenzionale(k);
    ASSERT_TRUE(e.Valutabile);
    EXPECT_NEAR(e.TrC.SLV, 43.3527, 5e-3);
    EXPECT_NEAR(e.TrC.SLD, 26.7833, 5e-3);
    EXPECT_NEAR(e.TrC.SLC, 58.1318, 5e-3);
    EXPECT_NEAR(e.TrC.SLO, 34.3457, 5e-3);
    EXPECT_NEAR(e.PAM, 2.784510, 1e-5);
    EXPECT_NEAR(e.ISV, 0.309427, 1e-6);
    EXPECT_EQ(LetteraClasseRischio(e.Classe), "D");
    EXPECT_EQ(e.Determinante, 1);
    vantor::InstallaDialoghi(std::move(vecchi));
    fs::remove_all(radice);
}
