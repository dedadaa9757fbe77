#pragma once
// The framed example building, and the example of walls on a raft,
// calculated once per build tree, in a folder shared by the ctest entries of
// every test program (support/cartella_condivisa.h), instead of once per test: the linear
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

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/esempio_calcolato.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "platform/nubrel/EsempioMuratura.h"
#include "support/cartella_condivisa.h"

namespace esempio_test {

enum class TEdificioEsempio { Telaio, Pareti, Muratura };

// Which shared example: the building, its behaviour factor and how far it
// is taken. The tests that compare with hand figures of one variant read
// that variant only.
struct TVarianteEsempio {
    TEdificioEsempio Edificio = TEdificioEsempio::Telaio;
    // q = 2.5 in both directions (the ultimate spectrum then stays above
    // the damage one on this site); false: the example's own factors.
    bool Q25 = true;
    // The check elements generated and the check run made (two threads:
    // the records are the same on any number).
    bool Verificato = false;
};

inline std::string NomeVariante(const TVarianteEsempio& v)
{
    std::string n = v.Edificio == TEdificioEsempio::Telaio   ? "esempio"
                    : v.Edificio == TEdificioEsempio::Pareti ? "esempio-pareti"
                                                             : "esempio-muratura";
    if (!v.Q25)
        n += "-q-proprio";
    return n + (v.Verificato ? "-verificato" : "-calcolato");
}

// The shared folder of the variant `v`: "Archivio" with its model,
// calculation files and, when checked, its check records.
inline std::filesystem::path CartellaEsempio(const TVarianteEsempio& v)
{
    namespace fs = std::filesystem;
    return prove::CartellaCondivisaComune(NomeVariante(v), [v](const fs::path& d) {
        TEsempioCalcolato e;
        e.Base = (d / "Archivio").string();
        switch (v.Edificio) {
        case TEdificioEsempio::Telaio: nubrel::CreaEdificioEsempio(e.Modello); break;
        case TEdificioEsempio::Pareti: nubrel::CreaEdificioPareti(e.Modello); break;
        case TEdificioEsempio::Muratura: nubrel::CreaEdificioMuratura(e.Modello); break;
        }
        if (v.Q25)
            e.Modello.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& g) { g.Sito.qX = g.Sito.qY = 2.5f; });
        e.Calcolo.setNomeFileCalcolo(e.Base + calcrun::SuffissoCalcolo);
        if (!calcrun::CalcolaLineareSenzaFinestra(e.Modello, e.Calcolo, e.Base))
            throw std::runtime_error("calcolo dell'esempio non riuscito: " + NomeVariante(v));
        if (v.Verificato) {
            checkdata::ImpostaNomeFileTmp(e.Base);
            checks::GeneraElementiVerifiche(e.Modello, *e.Calcolo.GetPSefInput(), e.Calcolo, nullptr, 0);
            checks::TMotoreVerifiche mv(e.Modello, e.Base, e.Base + calcrun::SuffissoCalcolo);
            mv.NumThread = 2;
            mv.Esegui(false);
        }
        // The model as the calculation (and the checks' numbering) left it,
        // for the tests to reopen.
        e.Modello.SalvaFile(e.Base);
    });
}

// The shared calculated folder of the framed example, or with `pareti` of
// the example of walls on a raft, both with q = 2.5.
inline std::filesystem::path CartellaEsempioCalcolato(bool pareti = false)
{
    return CartellaEsempio({pareti ? TEdificioEsempio::Pareti : TEdificioEsempio::Telaio, true, false});
}

// The variant `v` from its shared folder, copied into the folder `nome` of
// the test area and reopened there into `e` (a fresh one) as the program
// reopens a project.
inline void CopiaEsempioIn(TEsempioCalcolato& e, const std::string& nome, const TVarianteEsempio& v)
{
    namespace fs = std::filesystem;
    const fs::path condivisa = CartellaEsempio(v);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& f : fs::directory_iterator(condivisa))
        if (f.path().filename() != ".versione")
            fs::copy(f.path(), dir / f.path().filename(), fs::copy_options::recursive);
    e.Base = (dir / "Archivio").string();
    bool convertita = false;
    int esito = -1;
    if (!e.Modello.ApriFile(e.Base, false, convertita, esito))
        throw std::runtime_error("esempio calcolato non riaperto: " + e.Base);
    e.Calcolo.setNomeFileCalcolo(e.Base + calcrun::SuffissoCalcolo);
    e.Riuscito = true;
}

inline std::unique_ptr<TEsempioCalcolato> CopiaEsempio(const std::string& nome, const TVarianteEsempio& v)
{
    auto e = std::make_unique<TEsempioCalcolato>();
    CopiaEsempioIn(*e, nome, v);
    return e;
}

// The example as CalcolaEsempio(nome, pareti) gives it, from the shared
// calculation: the copy lives in the folder `nome` of the test area.
inline std::unique_ptr<TEsempioCalcolato> EsempioCondiviso(const std::string& nome, bool pareti = false)
{
    return CopiaEsempio(nome, {pareti ? TEdificioEsempio::Pareti : TEdificioEsempio::Telaio, true, false});
}

// The example of walls on a raft with its own behaviour factors, as
// CalcolaModello(e, nome, CreaEdificioPareti) gives it, into `e`.
inline void EsempioPareteCondiviso(TEsempioCalcolato& e, const std::string& nome)
{
    CopiaEsempioIn(e, nome, {TEdificioEsempio::Pareti, false, false});
}

} // namespace esempio_test
