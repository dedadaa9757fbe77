#pragma once
// The computing half of the global checks that the check action makes
// before the member checks: the regularity step (".CtrlStru") and the drift
// and pounding step (".VerificaSLD"). The windows that show them live in
// checks/ui; whoever runs the checks without a window (the examples' road,
// batch runs) calls this, so that the report finds both files as after the
// program's own check action.
#include <string>

namespace nubrel {
class TInputMovra;
}
namespace corlin {
class TDatiCalcoloSEF;
class TPreparaDatiInviluppo;
}
namespace checkdata {
struct TPreferenzeVerifiche;
}
namespace vantor {
class Progresso;
}

namespace checks {

struct TdatiStruCA;

// Regularity record of the working base name: read when the file holds
// one, computed and saved otherwise; the empty record (version only) is
// saved when the preferences do not ask for it or the site is not
// seismic. Returns whether the step was asked for.
bool CalcolaRegolaritaSeManca(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc,
                              corlin::TPreparaDatiInviluppo& inviluppo, const std::string& base,
                              const checkdata::TPreferenzeVerifiche& p, TdatiStruCA& record,
                              vantor::Progresso* progresso = nullptr);

// Both steps without a window: the regularity as above, then the drift and
// pounding checks the preferences ask for (or the zeroed file when none).
void CalcolaControlliGlobali(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc, const std::string& base,
                             const checkdata::TPreferenzeVerifiche& p);

} // namespace checks
