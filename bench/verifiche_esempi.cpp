// The check run of archives, each in a working folder that is kept: the
// record files a run writes can then be compared byte for byte with those
// of another build (a change meant to leave the results as they were).
//
//     verifiche_esempi CARTELLA ARCHIVIO.mvq...
//
// Each archive runs in CARTELLA/<name>; its summary is CARTELLA/<name>.txt,
// the files of its working folder after the run are in CARTELLA/<name>.file.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/tools/URiepilogoEsempio.h"

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "Uso: verifiche_esempi CARTELLA ARCHIVIO.mvq...\n";
        return 2;
    }
    const fs::path radice = fs::absolute(argv[1]);
    int rc = 0;
    for (int i = 2; i < argc; ++i) {
        const fs::path archivio = fs::absolute(argv[i]);
        const fs::path dir = radice / archivio.stem();
        std::error_code ec;
        fs::remove_all(dir, ec);
        try {
            // The working files as the run left them, copied out before the
            // archive manager clears its working folder.
            const fs::path copia = radice / (archivio.stem().string() + ".file");
            fs::remove_all(copia, ec);
            const std::string testo = app::RiepilogoEsempio(archivio, dir, [&](app::TProgettoVerificato& p) {
                const fs::path base = p.Base;
                fs::create_directories(copia);
                for (const auto& f : fs::directory_iterator(base.parent_path()))
                    if (f.is_regular_file())
                        fs::copy_file(f.path(), copia / f.path().filename(), fs::copy_options::overwrite_existing);
            });
            std::ofstream f(radice / (archivio.stem().string() + ".txt"), std::ios::binary);
            f << testo;
        } catch (const std::exception& e) {
            std::cerr << archivio << ": " << e.what() << "\n";
            rc = 1;
        }
    }
    return rc;
}
