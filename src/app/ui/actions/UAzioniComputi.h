#pragma once
// The main window's quantity actions: each rebuilds what its bill reads,
// writes the bill through one TContabilita and opens the document in the
// program the desktop associates with RTF.
#include <functional>
#include <string>

class TFormPrincipale;
namespace corlin {
class TDatiCalcoloSEF;
}
namespace nubrel {
class TInputMovra;
}

struct TContestoComputi {
    // The open model (null without one), the linear calculation the rebar
    // schedule is rebuilt from (null when there is none), the working base.
    std::function<nubrel::TInputMovra*()> Modello;
    std::function<corlin::TDatiCalcoloSEF*()> Calcolo;
    std::function<std::string()> NomeFileTmp;
};

void CollegaAzioniComputi(TFormPrincipale& w, TContestoComputi c);
