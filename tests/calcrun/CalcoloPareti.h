#pragma once
// The building with walls, stair core and raft of the examples with
// q = 2.5, calculated once per build tree in the folder the tests share
// (checks/esempio_condiviso.h), copied into a fresh folder of the test and
// reopened there as the program reopens a project.
#include <filesystem>
#include <string>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checks/esempio_condiviso.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"

namespace calcrun::prova {

inline bool CalcolaEdificioPareti(const std::string& cartella, nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin)
{
    namespace fs = std::filesystem;
    const fs::path condivisa = esempio_test::CartellaEsempioCalcolato(true);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / cartella;
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& f : fs::directory_iterator(condivisa))
        if (f.path().filename() != ".versione")
            fs::copy(f.path(), dir / f.path().filename(), fs::copy_options::recursive);
    const std::string base = (dir / "Archivio").string();
    bool convertita = false;
    int esito = -1;
    if (!m.ApriFile(base, false, convertita, esito))
        return false;
    lin.setNomeFileCalcolo(base + SuffissoCalcolo);
    return true;
}

} // namespace calcrun::prova
