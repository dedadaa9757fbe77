#pragma once
// The global checks of the structure as the check action runs them before
// the member checks: the regularity step (computed once per set of results,
// kept in ".CtrlStru") and the drift and pounding step (".VerificaSLD").
#include <string>

class QWidget;
namespace nubrel {
class TInputMovra;
}
namespace corlin {
class TDatiCalcoloSEF;
}
namespace checkdata {
struct TPreferenzeVerifiche;
}

namespace checks {

// Computes what is missing, shows both windows and returns false when the
// user chose "Annulla" in either (the member checks must not run). `base`
// is the working base name (NomeFileTmp). The preferences are the
// program's one record unless given.
bool MostraControlliGlobali(QWidget* parent, const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc,
                            const std::string& base, const checkdata::TPreferenzeVerifiche* preferenze = nullptr);

} // namespace checks
