#pragma once
// The lattice-beam export: the beam lines of the project made only of
// prefabricated lattice spans written into the folder "PREM" as one ".prm"
// file each and the general file "generale.prem" that lists them, from the
// check records (".Travate", ".Campate"), the model, the linear results and
// the results of the two lattice-beam construction phases.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modules/prem/TBS2_TipiBase.h"
#include "modules/prem/TTBS2_class.h"

namespace corlin {
class TDatiCalcoloSEF;
class TPreparaDatiInviluppo;
struct TSefInput;
} // namespace corlin
namespace nubrel {
class TInputMovra;
}
namespace vantor2 {
struct TSezione;
}
namespace checkdata {
struct TCampata;
}

namespace prem {

// One entry of a span's section list: where its results are read.
struct TPreparaDatiPREM_se {
    double x = 0;      // abscissa along the finite element
    int32_t idSef = 0; // its finite element
    int32_t idOri = 0; // the check section it comes from (-1 for the two end entries)
    std::string s;     // the section code
};
using TPreparaDatiPREM_tse = std::vector<TPreparaDatiPREM_se>;

// Why a beam line of ordinary spans only is not exported.
inline constexpr const char* MsgNessunaCampataPrem = "nessuna campata tralicciata (PREM)";
// Said when the engineer stops the export.
inline constexpr const char* MsgEsportazionePremInterrotta =
    "Esportazione dati PREM interrotta: nessun file scritto, la cartella PREM è rimasta com'era.";

// The beam line's name: the mean level rounded (at least five digits, a
// leading minus when negative) followed by the beam-line number (at least
// three digits).
std::string NomeTravataPrem(double quotaMedia, int indice);
// The design code of the model as the exchange files number it.
uint8_t NormativaPrem(int normativa);
// The number of the span's model beam: the beam-line record its first
// member is a piece of (the member's own number when none is).
int NumeroTrave(const nubrel::TInputMovra& m, const checkdata::TCampata& c);

class TPreparaDatiPREM {
public:
    // `DatiCalcolo` and `DatiInv` belong to the caller and must outlive the
    // exporter; the two phase result sets are its own.
    TPreparaDatiPREM(std::string NFile, std::string NFileTmp, std::filesystem::path pathD,
                     const nubrel::TInputMovra& InputF, corlin::TDatiCalcoloSEF* DatiCalcolo,
                     corlin::TPreparaDatiInviluppo* DatiInv);
    ~TPreparaDatiPREM();
    TPreparaDatiPREM(const TPreparaDatiPREM&) = delete;
    TPreparaDatiPREM& operator=(const TPreparaDatiPREM&) = delete;

    // Asked when the folder "PREM" exists: true deletes its ".prm" and
    // ".prem" files. Not given: they are kept.
    std::function<bool()> ChiediCancellazione;
    // The progress of the beam lines (current, count).
    std::function<void(int, int)> Avanzamento;
    // Asked after each beam line: true stops the export.
    std::function<bool()> Interrotto;

    // Runs the whole export. The files are written only once every beam
    // line is done (each through a temporary file), so an error or a stop
    // leaves the folder as it was: an error reaches the caller, a stop sets
    // `Interrotta`. The check record files are closed on every way out.
    void EsportaDati();
    bool Interrotta = false;

    // What the last export did: the files written and, per beam line left
    // out, why (Italian).
    std::vector<std::filesystem::path> FileScritti;
    std::vector<std::string> Registro;

    std::filesystem::path CartellaEsportazione() const { return path / "PREM"; }

    // One span of a beam line as the exchange files hold it (`tbs2`: the
    // damage-limitation tables left at zero).
    void CaricaCampataPrem(bool tbs2, const vantor2::TSezione& sezione, int numTrave, checkdata::TCampata& c,
                           TTPREM_Campata& out, TPreparaDatiPREM_tse* listaSezioni = nullptr);
    // A TBS2 beam of one span from the span, the model and the check
    // preferences: its general data, concrete and a beam line of that one
    // span (damage-limitation tables at zero). The model keeps no TBS
    // parameters of its beams: those fields stay as cleared.
    void GeneraDatiTBS2(bool InizializzaRisVer, checkdata::TCampata& Campata, TTBS2_CL& TBS2_CL);
    // Fills the record from beam line `Indice` (from 1) when all its spans
    // are lattice spans; false, with the reason in `perche`, otherwise.
    // The beam-line and span files must be open.
    bool CaricaTravataPrem(int Indice, TTPREM_Travata& Travata, std::string* perche = nullptr);
    // Capacity design applies to the span (1) or not (0).
    int GerarchiaCampata(const checkdata::TCampata& c) const;

private:
    std::filesystem::path path;
    const nubrel::TInputMovra& InpF;
    corlin::TDatiCalcoloSEF* DatiC = nullptr;
    std::unique_ptr<corlin::TDatiCalcoloSEF> DatiC1, DatiC2, DatiCSez;
    corlin::TPreparaDatiInviluppo* DatiI = nullptr;
    std::string NomeFile, NomeFileTmp;
    const corlin::TSefInput* pSefI = nullptr;
    const corlin::TSefInput* pSefI1 = nullptr;
};

} // namespace prem
