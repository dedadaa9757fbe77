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
namespace drawings::quantities {
class TContabilita;
}

struct TContestoComputi {
    // The open model (null without one), the linear calculation the rebar
    // schedule is rebuilt from (null when there is none), the working base.
    std::function<nubrel::TInputMovra*()> Modello;
    std::function<corlin::TDatiCalcoloSEF*()> Calcolo;
    std::function<std::string()> NomeFileTmp;
    // With joints designed (the ".UnioniDiForza" file): the members' bill
    // of the joint model written through the writer in place of the
    // structural-steel bill; false when it could not be (the steel bill is
    // then written). Unset: the steel bill.
    std::function<bool(drawings::quantities::TContabilita&)> DistintaAsteUnioni;
};

void CollegaAzioniComputi(TFormPrincipale& w, TContestoComputi c);

// "Computo acciaio per carpenteria" on model m through t: the members' bill
// of the joint model when the joints' file of the working base is there and
// the context writes it, else the structural-steel bill. True when the
// members' bill was written.
bool ComputoAcciaioCarpenteria(const TContestoComputi& c, drawings::quantities::TContabilita& t,
                               const nubrel::TInputMovra& m);
