#pragma once
// The result files of a calculation and the guard that keeps the previous
// ones until a new run has succeeded: the files that the run makes stale are
// moved aside before it starts, deleted when it succeeds and put back when
// it fails or is interrupted, so that a failed run never leaves the project
// without the results it had.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/corlin/Plot3d_scena.h"

namespace nubrel {
class TInputMovra;
}

namespace calcrun {

// Suffixes (after the working base name) of the linear result files.
inline constexpr const char* SuffissoCalcolo = ".calcolazione";
inline constexpr const char* SuffissoBuckling = "Buckling";
inline constexpr const char* SuffissoPREM = "PREM";
inline constexpr const char* SuffissoIsolatoriFP = ".tempCalcFP";
inline constexpr const char* SuffissoInfoIeT = "_IeT_ct.info";
// The folder where a run keeps the previous results until it ends: while it
// exists, the result files beside it are those of an unfinished run.
inline constexpr const char* SuffissoRisultatiPrecedenti = ".risultatiPrecedenti";

// The files of the working folder that a new linear calculation replaces:
// every result file whose name starts with base + ".calcolazione", and the
// envelope and ".iet" files of the same base.
std::vector<std::filesystem::path> FileRisultatiCalcolo(const std::string& nomeFileTmp);

class TSalvaguardiaRisultati {
public:
    // Moves the current result files into a private folder beside them.
    explicit TSalvaguardiaRisultati(std::string nomeFileTmp);
    // Puts them back unless Conferma was called.
    ~TSalvaguardiaRisultati();
    TSalvaguardiaRisultati(const TSalvaguardiaRisultati&) = delete;
    TSalvaguardiaRisultati& operator=(const TSalvaguardiaRisultati&) = delete;

    // The new run succeeded: the previous files are deleted.
    void Conferma();
    // The run failed: its partial files are deleted and the previous ones
    // put back.
    void Ripristina();
    std::size_t NumFileSalvati() const { return salvati_.size(); }

private:
    std::string base_;
    std::filesystem::path cartella_;
    std::vector<std::filesystem::path> salvati_; // original names
    bool chiuso_ = false;
};

// The storeys (in increasing order) that hold foundations in the solver
// input: members or plates on soil, foundation members and nodes, plinths.
std::vector<int> PianiConFondazioni(const corlin::TSefInput& in);

// The soil-pressure pictures of one storey for the geotechnical report: the
// envelope of each limit state's combinations, saved as
// `pathArchTmp` + "invSLV_piano" + storey + ".bmp" and so on; the kind
// without a picture of its own comes with an empty name.
std::vector<std::pair<std::string, corlin::TOpzioniPlot>> ImmaginiTensioniTerrenoPiano(const std::string& pathArchTmp,
                                                                                       int piano);

// The model's frames for the elevations of the result plot: "Telaio n" with
// the plan trace of its fixed lines in their order; a frame with fewer than
// two known lines is left out.
std::vector<corlin::TTelaioPlot> TelaiPlot(const nubrel::TInputMovra& m);

} // namespace calcrun
