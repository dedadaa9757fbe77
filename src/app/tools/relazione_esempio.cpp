// The whole report of an archive as the test road writes it, for the
// developers: the archive opened into a temporary working folder as the
// program opens it, calculated (linear; a building under assessment by its
// linear assessment), the global checks and the check run with the
// program's checkers, the verification summary, then the report with every
// paragraph of the tree ticked, at the default settings.
//
//     movra_relazione ARCHIVIO.mvq USCITA.rtf
//
// Two runs on the same archive write the same bytes but for the title
// page's date (the day of the run), so that a change of the report's
// writers is checked by comparing the files of the example buildings.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

#include "app/tools/URiepilogoEsempio.h"
#include "platform/vantor/Errori.h"

namespace fs = std::filesystem;

namespace {

int Uso()
{
    std::cerr << "Uso: movra_relazione ARCHIVIO.mvq USCITA.rtf\n";
    return 2;
}

void ScriviRelazioneArchivio(const fs::path& archivio, const fs::path& uscita, const fs::path& dir)
{
    app::RiepilogoEsempio(archivio, dir, [&](app::TProgettoVerificato& p) {
        const auto esito = app::ScriviRelazioneProgetto(p, fs::absolute(uscita));
        for (const auto& t : p.Messaggi())
            std::cerr << "messaggio: " << t << "\n";
        if (!esito.scritto)
            throw vantor::EMovra("Relazione non scritta: " + report::DescriviParagrafiSaltati(esito.saltati));
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return Uso();
    const fs::path dir = fs::temp_directory_path() / ("movra-relazione-" + std::to_string(::getpid()));
    int rc = 0;
    try {
        ScriviRelazioneArchivio(fs::absolute(argv[1]), argv[2], dir);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        rc = 1;
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return rc;
}
