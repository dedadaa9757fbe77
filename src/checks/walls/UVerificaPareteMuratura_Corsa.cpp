// The masonry wall check as the check run calls it, once per wall record on
// one of its workers.
#include "checkdata/UPreferenzeVerifiche.h"
#include "checkdata/UStruttureDatiVerifiche.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "platform/corlin/Pga_preferenze.h"
#include "platform/nubrel/Inputmovra.h"

namespace checks {

bool VerificatoreParetiMuratura(checkdata::TParete& parete, TRisorseVerifica& r)
{
    const auto& m = r.Modello;
    // The worker's readers are its own: the force source serves this call.
    TSollecitazioniMaschiSolver soll(r.Calcolo(), r.Inviluppo());
    TContestoPareti c;
    c.Modello = &m;
    c.Preferenze = &checkdata::PreferenzeVerifiche();
    if (m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto)
        c.PreferenzePGA = corlin::LeggiPreferenzeCalcoloPGA(checkdata::NomeFileLavoro(".prefCalPGA"));
    c.Sollecitazioni = &soll;
    c.DatiSismici = PreparaDatiSismiciPareti(m, r.Calcolo());
    return VerificaPareteMuratura(c, parete, r.InviluppoBase, &r.Messaggi);
}

} // namespace checks
