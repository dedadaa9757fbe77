// Writes the example project archive: the example building (three storeys,
// two by two bays of reinforced-concrete frames with slabs and loads) made
// with the model's own operations, put into a working folder by the archive
// manager with the same reactions as the program (model file, check
// preferences, preview card) and saved as the archive named on the command
// line.
//
//     movra_esempio examples/esempio.mvq
//     movra_esempio examples/esempio_pareti.mvq
//     movra_esempio examples/esempio_esistente.mvq
//     movra_esempio examples/esempio_muratura.mvq
//     movra_esempio examples/esempio_plinti.mvq
//
// The framed building stands on direct plinths on the site's soil column.
// esempio_plinti.mvq: the framed building on a direct footing under every
// column, on a soil column of clay over sands with the water table inside it.
// The existing building comes with its assessment: the pushover analyses of
// the calculation's preference file, ready to run.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/model/UCollegamentiModello.h"
#include "app/archive/UGestioneArchivi.h"
#include "app/results/UReazioniProgetto.h"
#include "calcrun/pushover/UPreferenzeCalcoloNL.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/EsempioEsistente.h"
#include "platform/nubrel/EsempioMuratura.h"
#include "platform/nubrel/EsempioPlinti.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"

namespace fs = std::filesystem;

namespace {

// The save options of the program, in order, with their defaults.
const std::vector<std::string> kOpzioniSalvataggio = {
    "Includi file risultato calcolo",    "Includi file risultati verifiche",    "Includi file relazione",
    "Includi file Carpenterie",          "Includi file Nodi Unioni di forza", "Includi file Rtf/Dxf Unioni di forza"};
const std::vector<bool> kOpzioniDefault = {true, true, false, false, true, false};

bool CreaArchivio(const fs::path& destinazione, const fs::path& impostazioni, vantor::TDialoghiScriptati& dialoghi)
{
    app::TAmbienteArchivi ambiente;
    // The recent list and the save options of this run stay out of the
    // program's own folder.
    ambiente.pathExe = impostazioni.string();
    ambiente.nomeProgramma = "movra";
    ambiente.leggiRigaComando = false;

    nubrel::TInputMovra modello;
    app::TGestioneArchivi archivi("mvq", "Movra", kOpzioniSalvataggio, kOpzioniDefault, false, false, ambiente);
    app::TReazioniProgetto reazioni(archivi);
    reazioni.Collega();
    app::CollegaAganciModello(reazioni.aganci, [&]() -> nubrel::TInputMovra& { return modello; });

    if (!reazioni.NuovoFile(false))
        return false;
    // esempio_pareti.mvq: the building with a stair core, walls and a raft.
    const bool esistente = destinazione.stem() == "esempio_esistente";
    // esempio_muratura.mvq: the two-storey box of load-bearing brick masonry.
    if (destinazione.stem() == "esempio_pareti")
        nubrel::CreaEdificioPareti(modello);
    else if (destinazione.stem() == "esempio_muratura")
        nubrel::CreaEdificioMuratura(modello);
    else if (destinazione.stem() == "esempio_plinti")
        nubrel::CreaEdificioPlinti(modello);
    else if (esistente)
        nubrel::CreaEdificioEsistente(modello);
    else {
        nubrel::CreaEdificioEsempio(modello);
        // The framed building stands on plinths on the site's strata.
        nubrel::PlintiSuStratiEsempio(modello);
    }
    // The preferences follow the example's design code and site.
    checkdata::ImpostaPreferenzeVerificheDefault(modello, false);
    // The footings' example asks for the damage-limit checks of the body and
    // the residual settlement, and for the short-term bearing capacity on
    // its clay.
    if (destinazione.stem() == "esempio_plinti") {
        auto& p = checkdata::PreferenzeVerifiche();
        p.Sld.EseguiResistenza = true;
        p.Varie.Cedimenti_SLD = true;
        p.Varie.Esegui_Verifica_Port_Bt = true;
    }
    // The walls' example: a stiff building (its first periods below TC),
    // whose columns' feet need a curvature ductility of 12 to 14 (NTC 2018
    // §7.4.4.2.2): the design lays the foot ties for it ("Ottimizza
    // progettazione": the detailing rules and the confinement together).
    if (destinazione.stem() == "esempio_pareti")
        checkdata::PreferenzeVerifiche().Varie.TipoVerificaDuttilita = 3;
    // The calculation's preference file, where the calculation window reads
    // the pushover analyses to run.
    if (esistente)
        calcrun::ScriviPreferenzeCalcoloNL(archivi.NomeFileTmp() + ".prefCalPGA", calcrun::PreferenzePushoverEsistente());

    archivi.SetSceltaOpzioni(false);
    archivi.SetEnuovoFile(false);
    archivi.SetNomeFile(destinazione.string());
    const bool salvato = reazioni.SalvaFile(false, false, 0);
    for (const auto& m : dialoghi.mostrati)
        std::cerr << m.testo << '\n';
    return salvato;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Uso: movra_esempio <archivio.mvq>\n";
        return 2;
    }
    const fs::path destinazione = fs::absolute(argv[1]);
    if (destinazione.extension() != ".mvq") {
        std::cerr << "L'archivio deve avere l'estensione .mvq: " << destinazione.string() << '\n';
        return 2;
    }
    auto d = std::make_unique<vantor::TDialoghiScriptati>();
    vantor::TDialoghiScriptati& dialoghi = *d;
    vantor::InstallaDialoghi(std::move(d));

    std::error_code ec;
    const fs::path impostazioni = fs::temp_directory_path(ec) / ("movra_esempio-" + std::to_string(::getpid()));
    int esito = 1;
    try {
        fs::create_directories(impostazioni);
        fs::create_directories(destinazione.parent_path());
        if (CreaArchivio(destinazione, impostazioni, dialoghi)) {
            std::cout << "Archivio di esempio scritto: " << destinazione.string() << '\n';
            esito = 0;
        } else {
            std::cerr << "Archivio di esempio non scritto: " << destinazione.string() << '\n';
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
    }
    fs::remove_all(impostazioni, ec);
    return esito;
}
