#pragma once
// The building with walls, stair core and raft of the examples calculated
// through the calculation engine into a fresh folder of the tests.
#include <filesystem>
#include <string>

#include "calcrun/UCalcolo.h"
#include "calcrun/UCalcoloLineare.h"
#include "calcrun/URisultatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"

namespace calcrun::prova {

inline bool CalcolaEdificioPareti(const std::string& cartella, nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin)
{
    const std::filesystem::path dir = std::filesystem::path(MOVRA_TEST_TMP) / cartella;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    nubrel::CreaEdificioPareti(m);
    // q = 2.5 keeps the ultimate spectrum above the damage one on this site.
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
    lin.setNomeFileCalcolo((dir / "Archivio").string() + SuffissoCalcolo);
    TContestoCalcolo c(m, lin);
    TMotoreCalcolo motore(PassiCalcoloLineare(c), {});
    motore.EseguiSenzaAttese();
    return motore.riuscito;
}

} // namespace calcrun::prova
