// The buckling results of the linear calculation: their file, whether the
// calculation has one, and its critical multipliers.
#include <system_error>

#include "calcrun/linear/URisultatiCalcolo.h"
#include "platform/corlin/Sef_buckling.h"
#include "platform/vantor/Errori.h"
#include "report/engine/URelazioneProcedureComuni.h"

namespace fs = std::filesystem;
namespace v = vantor;

namespace report {

fs::path NomeFileBucklingRel()
{
    return fs::path(NomeFileTmpRel + calcrun::SuffissoCalcolo + calcrun::SuffissoBuckling);
}

bool BucklingDisponibile()
{
    std::error_code ec;
    return !NomeFileTmpRel.empty() && fs::is_regular_file(NomeFileBucklingRel(), ec);
}

std::vector<double> ModiBucklingRel()
{
    corlin::TDatiCalcoloBuckling b;
    b.setNomeFileCalcolo(NomeFileBucklingRel().string());
    return b.Leggi().Moltiplicatori;
}

} // namespace report
