#pragma once
// The general report's work folder and its archive: the folder beside the
// main program's working files ("Ovrum"), the names its files take under
// an archive, and "Salva con nome", which writes the data file and packs
// the folder into a ZIP ".rgc".
#include <filesystem>
#include <string>

#include "modules/ovrum/UOvrumFile.h"
#include "modules/ovrum/UOvrumStruttureDati.h"

namespace ovrum {

// Makes the work folder (empty) when the report window opens; removes it
// with everything in it when the window closes.
void CreaCartellaLavoro(const TCartelleRelazione& c);
void EliminaCartellaLavoro(const TCartelleRelazione& c);

// The name a work file takes in the archive with the extension `estensione`
// ("rgc"): its suffix is found from the end, the known picture, document,
// action-data and result suffixes joining it, and the file becomes
// "Archivio.rgc" + "." + suffix; the data file, the summary, the preview
// and files without a separating "." keep their names.
std::string NomeFileLavoroInArchivio(const std::string& nome, const std::string& estensione = "rgc");
// Renames the files of the folder to those names (a file whose new name is
// taken by another keeps its own). EErroreIO when a rename fails.
void RinominaFileLavoro(const std::filesystem::path& cartella, const std::string& estensione = "rgc");

// The name the first save proposes: the project archive's name + ".rgc"
// for a report imported from a project, otherwise the last name chosen.
std::string NomeArchivioProposto(bool importato, const std::string& nomeFileMovra, const std::string& nomeFile);

// "Salva con nome" once the name is chosen (empty: the dialog was
// cancelled): the work files take the archive's names when `nuovoNome`,
// the data file is written, and when the name ends with ".rgc" (any case)
// the archive is written whole beside it and renamed over it, so that an
// old archive is replaced by exactly the work folder's files. Returns
// whether an archive was written.
bool SalvaConNome(const std::filesystem::path& nomeFile, bool nuovoNome, const TCartelleRelazione& c, const TOvrum& r,
                  const TEditoriRelazione& editori);

} // namespace ovrum
