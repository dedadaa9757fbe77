#pragma once
// The reference data the program carries (hazard grid, steel profiles,
// municipalities): one lookup of the data folder for every reader, so that
// all of them find the same files and say the same thing when they are not
// there.
//
// The folder is, in order: the one named by the MOVRA_DATA_DIR setting; a
// "data" folder beside the program file or beside its folder (an installed
// program, a build tree); the "data" folder of the sources the program was
// built from. The first that holds the wanted file is used.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/vantor/Errori.h"

namespace vantor {

// A reference data file that is not found where the program looks for it.
class EDatiMancanti : public EMovra {
public:
    explicit EDatiMancanti(const std::string& messaggio) : EMovra(messaggio) {}
};

// The folders searched, in order (existing or not). `eseguibile` is the
// program file (empty: the running one).
std::vector<std::filesystem::path> CartelleDatiRiferimento(const std::filesystem::path& eseguibile = {});

// The path of data file `nome` (e.g. "ntc_seismic_hazard_grid.csv"). Throws
// EDatiMancanti, with an Italian message naming the file, where it was
// looked for and how to mend it, when no folder holds it.
std::filesystem::path FileDatiRiferimento(const std::string& nome, const std::filesystem::path& eseguibile = {});

} // namespace vantor
