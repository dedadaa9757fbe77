// Calculates the example building into a temporary folder, generates its
// check elements and opens the check window on it, as "Verifiche" does in
// the program: a quick look at the window for developers.
//
//     movra_verifiche_esempio [pareti] [prova]
//
// "pareti" takes the building with walls on a raft instead of the frame.
// "prova" plugs stand-in checkers into every family (a few spans fail), to
// see the window with every phase at work; without it the window shows the
// program's checkers as they are today.
#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

#include "calcrun/linear/UCalcolo.h"
#include "calcrun/linear/UCalcoloLineare.h"
#include "calcrun/linear/URisultatiCalcolo.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/ui/UFormVerifiche.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/EsempioEdificio.h"
#include "platform/nubrel/EsempioPareti.h"
#include "platform/nubrel/Inputmovra.h"

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    bool pareti = false, prova = false;
    for (int i = 1; i < argc; ++i) {
        pareti = pareti || std::string(argv[i]) == "pareti";
        prova = prova || std::string(argv[i]) == "prova";
    }
    const fs::path dir = fs::temp_directory_path() / ("movra-verifiche-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string base = (dir / "Archivio").string();
    nubrel::TInputMovra m;
    if (pareti)
        nubrel::CreaEdificioPareti(m);
    else
        nubrel::CreaEdificioEsempio(m);
    m.ModificaDatiGenerali([](nubrel::TStrutturaDatiGenerali& d) { d.Sito.qX = d.Sito.qY = 2.5f; });
    corlin::TDatiCalcoloSEF lin;
    lin.setNomeFileCalcolo(base + calcrun::SuffissoCalcolo);
    if (!calcrun::CalcolaLineareSenzaFinestra(m, lin, base)) {
        std::cerr << "Calcolo non riuscito\n";
        return 1;
    }
    checkdata::ImpostaNomeFileTmp(base);
    checks::GeneraElementiVerifiche(m, *lin.GetPSefInput(), lin, nullptr, 0);

    TFormVerifiche f(nullptr, m, base, lin.getNomeFileCalcolo());
    if (prova) {
        auto& r = f.Motore().Verificatori;
        r.RegistraCampata(checkdata::MatCA, [](checkdata::TCampata& c, checks::TRisorseVerifica&) {
            const bool ok = (c.Ni + c.Nf) % 5 != 0;
            if (!ok)
                c.Mat_CA.PreFle(0).SetB(checkdata::TCampataPreFleSLU::EsitoVerificaSlu + 1, 30);
            return ok;
        });
        r.RegistraColonna(checks::TTipoColonnaVerifica::CA,
                          [](checkdata::TColonna&, checks::TRisorseVerifica&) { return true; });
        r.RegistraNodo(checks::TTipoFaseVerifica::FaseVerNodiStru,
                       [](checkdata::TNodoStru&, checks::TRisorseVerifica&) { return true; });
        for (auto fam : {checks::TFamigliaVerifica::Solai, checks::TFamigliaVerifica::Platee,
                         checks::TFamigliaVerifica::Plinti, checks::TFamigliaVerifica::Balconi})
            r.RegistraRecord(fam, [](std::vector<uint8_t>&, checks::TRisorseVerifica&) { return true; });
        r.RegistraParete(checkdata::MatCA, [](checkdata::TParete&, checks::TRisorseVerifica&) { return true; });
    }
    const int r = f.ShowModal();
    std::cout << "Esito: " << r << " - " << f.Motore().MessaggioFinale << "\n";
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}
