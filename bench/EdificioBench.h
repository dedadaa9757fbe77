#pragma once
// The bench building (a regular RC frame: 40x40 columns, 30x60 beams,
// behaviour factor 3 on the general data's default site) calculated as the
// main window's calculation action does it, into a temporary folder of its
// own.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "TelaioRegolare.h"
#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"

struct TEdificioBench {
    nubrel::TInputMovra Modello;
    corlin::TDatiCalcoloSEF Calcolo;
    std::filesystem::path Cartella;
    std::string Base;
    bool Riuscito = false;
};

// `prefisso` names the folder (with the process and the building's size).
// `completa`, when given, adds to the model before the calculation.
inline std::unique_ptr<TEdificioBench> CalcolaEdificioBench(const std::string& prefisso, int campate, int piani,
                                                           const std::function<void(nubrel::TInputMovra&)>& completa = {})
{
    namespace fs = std::filesystem;
    auto e = std::make_unique<TEdificioBench>();
    auto& m = e->Modello;
    TelaioRegolareCA(m, campate, piani, 40, 40, 30, 60, true);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 3.0f; });
    if (completa)
        completa(m);
    e->Cartella = fs::temp_directory_path() / (prefisso + "-" + std::to_string(::getpid()) + "-" +
                                               std::to_string(campate) + "x" + std::to_string(piani));
    fs::remove_all(e->Cartella);
    fs::create_directories(e->Cartella);
    e->Base = (e->Cartella / "Archivio").string();
    e->Calcolo.setNomeFileCalcolo(e->Base + calcrun::SuffissoCalcolo);
    e->Riuscito = calcrun::CalcolaLineareSenzaFinestra(m, e->Calcolo, e->Base);
    return e;
}
