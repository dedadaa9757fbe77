#pragma once
// An example archive after its calculation and checks, with its drawing
// data prepared: the working base name of its files and its model. Made
// once per archive and test run (the check run takes a while).
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/tools/URiepilogoEsempio.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/results/UPreparaDatiGraficizzazione.h"
#include "platform/nubrel/Inputmovra.h"

namespace esempio_disegni {

struct TEsempioDisegni {
    nubrel::TInputMovra Modello;
    std::filesystem::path Base;
};

// `nome`: the archive's file name under examples/.
inline TEsempioDisegni& EsempioCalcolato(const std::string& nome)
{
    namespace fs = std::filesystem;
    static std::map<std::string, std::unique_ptr<TEsempioDisegni>> fatti;
    auto& e = fatti[nome];
    if (e)
        return *e;
    e = std::make_unique<TEsempioDisegni>();
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / ("disegni_" + fs::path(nome).stem().string());
    fs::remove_all(dir);
    const fs::path copia = dir / "lavoro";
    // The drawing data prepared as the drawing window prepares them, then
    // the working folder kept (the run removes its own at the end).
    app::RiepilogoEsempio(fs::path(MOVRA_SOURCE_DIR) / "examples" / nome, dir,
                          [&](app::TProgettoVerificato& p) {
                              nubrel::TInputMovra& m = p.Modello;
                              const std::string& base = p.Base;
                              checkdata::ImpostaNomeFileTmp(base);
                              checks::PreparaDatiGraficizzazione(m, &p.Calcolo, 0);
                              // The model as the checks left it (their
                              // numbering stamps the records).
                              m.SalvaFile(base);
                              fs::copy(fs::path(base).parent_path(), copia, fs::copy_options::recursive);
                              e->Base = copia / fs::path(base).filename();
                          });
    bool conv = false;
    int esito = -1;
    e->Modello.ApriFile(e->Base, false, conv, esito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    return *e;
}

} // namespace esempio_disegni
