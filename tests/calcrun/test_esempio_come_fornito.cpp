// The example building as the program ships it must calculate without errors:
// it is the first thing a new user runs.
#include <gtest/gtest.h>

#include <filesystem>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/Inputmovra.h"

using namespace calcrun;
namespace fs = std::filesystem;

// Creates the model and runs the full linear road on it without changing a single field in
// between, so the site data and options are solved exactly as CreaEdificioEsempio sets them.
TEST(CalcoloEsempio, ComeFornitoSiCalcolaSenzaErrori)
{
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "calcrun_esempio_fornito";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();

    nubrel::TInputMovra m;
    nubrel::CreaEdificioEsempio(m);
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + SuffissoCalcolo);
    TContestoCalcolo c(m, lin);
    TVistaCalcolo v;
    // The guard comes before the engine, so it already stands when the result file is written. A
    // failed ASSERT below returns before Conferma.
    TSalvaguardiaRisultati guardia(base);
    TMotoreCalcolo motore(PassiCalcoloLineare(c), v);
    motore.EseguiSenzaAttese();
    // Checked ahead of the ASSERT, so a failed run still prints the text of its error messages.
    for (const auto& r : motore.ListaMsg.Voci())
        EXPECT_NE(r.Livello, LivelloErrore) << r.Testo;
    ASSERT_TRUE(motore.riuscito);
    guardia.Conferma();
    EXPECT_TRUE(corlin::FileCalcoloValido(base + SuffissoCalcolo));
}
