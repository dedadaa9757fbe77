#include "checks/members/UConfinamentoColonnaModello.h"

#include <algorithm>
#include <array>

#include "checks/contract/UVerificheFamiglie.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/SpettriSito.h"

namespace checks {

void DatiConfinamentoColonnaModello(const checkdata::TColonna& c, TRisorseVerifica& r, int rinforzo,
                                    TDatiColonnaCA& in)
{
    in.Confinamento = {};
    const auto& dg = r.Modello.DatiGenModello;
    const auto& sito = dg.StrutturaDatiGenerali.Sito;
    // Only new members: an existing or strengthened column is assessed, not detailed.
    if (!c.NodoPiedeFondazione || c.Esistente || rinforzo != 0 || sito.ZonaSismica == 0 ||
        (in.ClasseDuttilita != 1 && in.ClasseDuttilita != 2))
        return;
    auto q0 = [&](const nubrel::TDatiCalcoloQ& d, float q) { return d.q0 > 0 ? d.q0 : sito.q0 > 0 ? sito.q0 : q; };
    double Tx = 0, Ty = 0;
    r.Calcolo().getPrimiPeriodi(corlin::TV_SLV, Tx, Ty);
    std::array<nubrel::TSpettroSito, 4> sp;
    nubrel::TSpettroDM dm;
    dg.getValoriSpettro(false, true, 980.6, sp, dm);
    in.Confinamento.Base = true;
    in.Confinamento.q0 = std::max(q0(sito.DatiQX, sito.qX), q0(sito.DatiQY, sito.qY));
    // A period the solver did not give stays 0: the check refuses it.
    const double T1 = Tx > 0 && Ty > 0 ? std::min(Tx, Ty) : 0.0;
    in.Confinamento.T1 = static_cast<float>(T1);
    in.Confinamento.Tc = static_cast<float>(sp[0].TCOrizz);
}

} // namespace checks
