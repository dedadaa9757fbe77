#pragma once
// The framed example building, and the example of walls on a raft,
// calculated once per build of the test program, in a folder shared by its ctest entries
// (support/cartella_condivisa.h), instead of once per test: the linear
// calculation of the example is the same for every test that starts from
// it. Each test then gets its own copy of the calculated working folder in
// its test area, reopened as the program reopens a project (the model from
// its working file, the results from the calculation file by name), so
// that what a test changes or writes stays its own.
//
// Only for tests that start from the untouched example: a test that
// changes the model before its calculation keeps its own fixture.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "checks/esempio_calcolato.h"
#include "support/cartella_condivisa.h"

namespace esempio_test {

// The shared calculated folder of the framed example, or with `pareti` of
// the example of walls on a raft: "Archivio" with its model and
// calculation files.
inline std::filesystem::path CartellaEsempioCalcolato(bool pareti = false)
{
    namespace fs = std::filesystem;
    return prove::CartellaCondivisa(pareti ? "esempio-pareti-calcolato" : "esempio-calcolato", [pareti](const fs::path& d) {
        TEsempioCalcolato e;
        e.Base = (d / "Archivio").string();
        if (pareti)
            nubrel::CreaEdificioPareti(e.Modello);
        else
            nubrel::CreaEdificioEsempio(e.Modello);
        // The ultimate spectrum must stay above the damage one on this site.
        e.Modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& g) { g.Sito.qX = g.Sito.qY = 2.5f; });
        e.Calcolo.setNomeFileCalcolo(e.Base + calcrun::SuffissoCalcolo);
        if (!calcrun::CalcolaLineareSenzaFinestra(e.Modello, e.Calcolo, e.Base))
            throw std::runtime_error(pareti ? "calcolo dell'esempio di pareti non riuscito" : "calcolo dell'esempio non riuscito");
        // The model as the calculation left it, for the tests to reopen.
        e.Modello.SalvaFile(e.Base);
    });
}

// The example as CalcolaEsempio(nome, pareti) gives it, from the shared
// calculation: the copy lives in the folder `nome` of the test area.
inline std::unique_ptr<TEsempioCalcolato> EsempioCondiviso(const std::string& nome, bool pareti = false)
{
    namespace fs = std::filesystem;
    const fs::path condivisa = CartellaEsempioCalcolato(pareti);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& f : fs::directory_iterator(condivisa))
        if (f.path().filename() != ".versione")
            fs::copy(f.path(), dir / f.path().filename(), fs::copy_options::recursive);
    auto e = std::make_unique<TEsempioCalcolato>();
    e->Base = (dir / "Archivio").string();
    bool convertita = false;
    int esito = -1;
    if (!e->Modello.ApriFile(e->Base, false, convertita, esito))
        throw std::runtime_error("esempio calcolato non riaperto: " + e->Base);
    e->Calcolo.setNomeFileCalcolo(e->Base + calcrun::SuffissoCalcolo);
    e->Riuscito = true;
    return e;
}

} // namespace esempio_test
