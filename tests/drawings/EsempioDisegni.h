#pragma once
// An example archive after its calculation and checks, with its drawing
// data prepared: the working base name of its files and its model. The
// checked working folder is computed once per build tree, in a folder shared
// by the ctest entries of every test program (support/cartella_condivisa.h); each
// process then works on a copy of its own in its test area, since the
// drawing tests change the working files (a deleted result file, drawing
// data built again).
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "app/tools/URiepilogoEsempio.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/results/UPreparaDatiGraficizzazione.h"
#include "drawings/URegistraFasi.h"
#include "platform/nubrel/Inputmovra.h"
#include "support/cartella_condivisa.h"
#include "support/guardia_preferenze.h"

namespace esempio_disegni {

struct TEsempioDisegni {
    nubrel::TInputMovra Modello;
    std::filesystem::path Base;
};

// The shared checked working folder of `nome` ("lavoro", and in "base.txt"
// the file name of its working base).
inline std::filesystem::path CartellaEsempioCondivisa(const std::string& nome)
{
    namespace fs = std::filesystem;
    return prove::CartellaCondivisaComune("disegni-" + fs::path(nome).stem().string(), [&](const fs::path& d) {
        const fs::path corsa = d / "corsa";
        // The drawing data prepared as the drawing window prepares them, then
        // the working folder kept (the run removes its own at the end).
        app::RiepilogoEsempio(fs::path(MOVRA_SOURCE_DIR) / "examples" / nome, corsa, [&](app::TProgettoVerificato& p) {
            nubrel::TInputMovra& m = p.Modello;
            const std::string& base = p.Base;
            checkdata::ImpostaNomeFileTmp(base);
            checks::PreparaDatiGraficizzazione(m, &p.Calcolo, 0);
            // The model as the checks left it (their numbering stamps the records).
            m.SalvaFile(base);
            fs::copy(fs::path(base).parent_path(), d / "lavoro", fs::copy_options::recursive);
            std::ofstream(d / "base.txt") << fs::path(base).filename().string();
        });
        fs::remove_all(corsa);
    });
}

// `nome`: the archive's file name under examples/.
inline TEsempioDisegni& EsempioCalcolato(const std::string& nome)
{
    namespace fs = std::filesystem;
    // The drawings' phases and the bars the schedules take from the sheets,
    // as the program registers them before its check runs: the example is
    // checked, and its schedules laid again, as in the program, whichever
    // test program computes it first.
    drawings::RegistraFasiDisegni();
    // The example's check preferences hold for the test that asked for it.
    RipristinaPreferenzeAFineProva();
    static std::map<std::string, std::unique_ptr<TEsempioDisegni>> fatti;
    auto& e = fatti[nome];
    if (e) {
        // The check data's working base and the archive's check preferences
        // are the example's whenever it is asked for: a test run before may
        // have opened another archive or changed the preferences.
        checkdata::ImpostaNomeFileTmp(e->Base);
        checkdata::LeggiPreferenzeVerifiche(checkdata::DatiModelloVerifiche(e->Modello), e->Base, true);
        return *e;
    }
    e = std::make_unique<TEsempioDisegni>();
    const fs::path condivisa = CartellaEsempioCondivisa(nome);
    std::string file;
    std::ifstream in(condivisa / "base.txt");
    std::getline(in, file);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / ("disegni_" + fs::path(nome).stem().string());
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(condivisa / "lavoro", dir / "lavoro", fs::copy_options::recursive);
    e->Base = dir / "lavoro" / file;
    bool conv = false;
    int esito = -1;
    e->Modello.ApriFile(e->Base, false, conv, esito);
    checkdata::ImpostaNomeFileTmp(e->Base);
    // The process that checked the example held the archive's check
    // preferences; a process that only reopens the model must read them too
    // (the rebar schedules and the bar layouts follow them).
    checkdata::LeggiPreferenzeVerifiche(checkdata::DatiModelloVerifiche(e->Modello), e->Base, true);
    return *e;
}

} // namespace esempio_disegni
