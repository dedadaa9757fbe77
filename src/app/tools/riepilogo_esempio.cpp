// The plain-text summary of an archive's check run, for the developers:
// opened into a temporary working folder as the program opens it,
// calculated (linear), checked with the program's checkers, one line per
// checked element. The stored summaries of the example buildings
// (tests/app/golden) are written by the test that compares with them.
//
//     movra_riepilogo ARCHIVIO.mvq [--uscita FILE]
//
// Without --uscita the summary goes to the standard output.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>

#include "app/tools/URiepilogoEsempio.h"

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
    std::string archivio, uscita;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--uscita" && i + 1 < argc)
            uscita = argv[++i];
        else if (archivio.empty() && a.rfind("--", 0) != 0)
            archivio = a;
        else {
            std::cerr << "Uso: movra_riepilogo ARCHIVIO.mvq [--uscita FILE]\n";
            return 2;
        }
    }
    if (archivio.empty()) {
        std::cerr << "Uso: movra_riepilogo ARCHIVIO.mvq [--uscita FILE]\n";
        return 2;
    }
    const fs::path dir = fs::temp_directory_path() / ("movra-riepilogo-" + std::to_string(::getpid()));
    int rc = 0;
    try {
        const std::string testo = app::RiepilogoEsempio(fs::absolute(archivio), dir);
        if (uscita.empty()) {
            std::cout << testo;
        } else {
            std::ofstream f(uscita, std::ios::binary);
            f << testo;
            if (!f.flush()) {
                std::cerr << "Impossibile scrivere \"" << uscita << "\".\n";
                rc = 1;
            }
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        rc = 1;
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return rc;
}
