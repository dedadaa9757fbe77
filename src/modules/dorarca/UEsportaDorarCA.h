#pragma once
// The DORAR.CA export as a whole: the working folder, the files in the
// filing's order, the picture of the view, the ".import" archive and the
// log the window shows.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"

namespace nubrel {
class TInputMovra;
}
namespace report {
struct TStatiLimite;
}
namespace corlin {
class TDatiCalcoloSEF;
}

namespace dorarca {

struct TOpzioniEsportaDorarCA {
    std::filesystem::path CartellaTemp;  // holds the working folder
    std::filesystem::path Destinazione;  // where the archive goes
    std::string NomeFileArchivio;        // the project archive's file name
    std::string Base;                    // working files of the open project
    // Saves the picture of the frames into the given file (a Windows
    // bitmap); none: no picture.
    std::function<void(const std::filesystem::path&)> SalvaVista;
    // The linear calculation (periods, modes); none: its keys are left out.
    corlin::TDatiCalcoloSEF* Calcolo = nullptr;
};

struct TEsitoEsportaDorarCA {
    std::filesystem::path Archivio;
    std::vector<std::string> Log;    // the lines of the window's memo
    std::vector<std::string> File;   // the files packed, by name
    bool ArchivioScritto = false;
};

// Runs the export: the frames' data from the picks, the files into the
// working folder (a file holding only its header is not written), the
// picture, the archive, and the working folder removed. A pair of frames
// without a common grid line writes the rest and says in the log why the
// frame tables are missing. A file that cannot be written, a pounding
// check asked for by the preferences without the damage-state file that
// holds its outcomes, or a floor panel whose floor type, use category or
// loads the model does not define, throws (vantor::EMovra, naming what to
// correct); a failed archive is said in the log.
TEsitoEsportaDorarCA EsportaDorarCA(const nubrel::TInputMovra& modello, const checkdata::TDatiDorarCA& scelte,
                                    const report::TStatiLimite& riepilogo, const TOpzioniEsportaDorarCA& opzioni);

// The companion program: the folder of the program option "PathDorarCA"
// with "\" or "/" added when missing, then its file name; the bare name
// without a folder.
std::filesystem::path ProgrammaDorarCA(const std::string& cartella);
inline constexpr const char* NomeProgrammaDorarCA = "DorarCA.exe";

} // namespace dorarca
