#pragma once
// The example building calculated headless through the calculation engine,
// as the main window's calculation action does it: the model, its linear
// results and the working base name of its files.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "calcrun/UCalcolo.h"
#include "calcrun/UCalcoloLineare.h"
#include "calcrun/URisultatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"

namespace esempio_test {

struct TEsempioCalcolato {
    nubrel::TInputMovra Modello;
    corlin::TDatiCalcoloSEF Calcolo;
    std::string Base;
    bool Riuscito = false;
};

// A model made by `crea` calculated into its own folder `nome` under the
// test area, into `e`.
inline void CalcolaModello(TEsempioCalcolato& e, const std::string& nome,
                           const std::function<void(nubrel::TInputMovra&)>& crea)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / nome;
    fs::remove_all(dir);
    fs::create_directories(dir);
    e.Base = (dir / "Archivio").string();
    crea(e.Modello);
    e.Calcolo.setNomeFileCalcolo(e.Base + calcrun::SuffissoCalcolo);
    calcrun::TContestoCalcolo c(e.Modello, e.Calcolo);
    calcrun::TVistaCalcolo v;
    calcrun::TSalvaguardiaRisultati guardia(e.Base);
    calcrun::TMotoreCalcolo motore(calcrun::PassiCalcoloLineare(c), v);
    motore.Timer1Timer();
    if (motore.faseCalcolo == calcrun::TFaseCalcolo::FC_PreparazioneDati && motore.continuaAbilitato)
        motore.BtnContinuaClick();
    e.Riuscito = motore.riuscito;
    if (e.Riuscito)
        guardia.Conferma();
}

// A fresh model calculated into its own folder `nome` under the test area:
// the framed example, or with `pareti` the example of walls on a raft.
inline std::unique_ptr<TEsempioCalcolato> CalcolaEsempio(const std::string& nome, bool pareti = false)
{
    auto e = std::make_unique<TEsempioCalcolato>();
    CalcolaModello(*e, nome, [pareti](nubrel::TInputMovra& m) {
        if (pareti)
            nubrel::CreaEdificioPareti(m);
        else
            nubrel::CreaEdificioEsempio(m);
        // The ultimate spectrum must stay above the damage one on this site.
        m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
    });
    return e;
}

} // namespace esempio_test
