#pragma once
// The analysis tables of the DORAR.CA filing: the modes of the modal
// analysis ("F3_ANL_MOD"), and the pushover tables, which the program
// does not fill (a non-linear static analysis of the frame is not filed
// through them), so that only their headers are built and no file results.
#include <filesystem>
#include <string>
#include <vector>

namespace corlin {
class TDatiCalcoloSEF;
struct TSefDatiModi;
} // namespace corlin

namespace dorarca {

// The table's lines: the header and one row per mode 1..numModi of `modi`
// (participating masses in X, Y, Z as the solver gives them, in percent,
// and the period in seconds).
std::vector<std::string> TabellaModi(const corlin::TSefDatiModi& modi, int numModi);

// "F3_ANL_MOD" into `cartella` when the horizontal seismic action is
// analysed by modes (`dinamica`) and the calculation holds the modes of the
// life-safety check; else nothing is written.
void ScriviTabellaModi(corlin::TDatiCalcoloSEF* calcolo, bool dinamica, const std::filesystem::path& cartella,
                       std::vector<std::string>& log);

// "F3_ANL_CCP_DIR" and "F3_ANL_SNL_DIR" with the direction's upper-case
// letter: the headers alone, so nothing is written.
std::vector<std::string> TabellaCurvaCapacita();
std::vector<std::string> TabellaBilineare();
void ScriviTabellaCurvaCapacita(const std::filesystem::path& cartella, char direzione, std::vector<std::string>& log);
void ScriviTabellaBilineare(const std::filesystem::path& cartella, char direzione, std::vector<std::string>& log);

} // namespace dorarca
