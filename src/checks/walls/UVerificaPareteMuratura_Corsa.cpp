// The masonry wall check as the check run calls it, once per wall record on
// one of its workers.
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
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
    if (m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto) {
        c.PreferenzePGA = r.PreferenzePGA();
        // An assessment whose preferences leave these walls out asks no
        // check of them: not asked, not counted.
        if (c.PreferenzePGA.VerificaPareteMuratura == 0)
            throw ENonRichiesta("Pareti in muratura escluse dalle preferenze della valutazione sismica");
    }
    c.Sollecitazioni = &soll;
    c.DatiSismici = PreparaDatiSismiciPareti(m, r.Calcolo());
    // A step of the assessment raises the seismic action of its limit state
    // by the step's multiplier: the in-plane forces come so from the
    // envelopes, the out-of-plane action from the spectrum times the same.
    c.LamdaSLU_SLC = r.MoltiplicatoreSismico;
    const bool esito = VerificaPareteMuratura(c, parete, r.InviluppoBase, &r.Messaggi);
    // The diagonal cracking of an assessment on a tau0 the program worked
    // out (an archive that gave one shear strength): said with the wall.
    if (c.PreferenzePGA.PareteMur_VerTaglDiag != 0 && parete.Elem.Conta() >= 1 &&
        m.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto) {
        const auto& id = parete.Elem.Id[1];
        const int n = m.Muri.getMuro(id.LocNum, id.LocPia).NumMateriale;
        if (n >= 1 && n <= vantor2::NumMaterialiPerTipo && m.EditorMateriali.TaglioMuratura(n).Tau0DaRapporto)
            r.Avvisi.push_back("Parete " + std::to_string(parete.Ni) + "-" + std::to_string(parete.Nf) + " p." +
                               std::to_string(parete.Piano) + ": fessurazione diagonale con τ0 della muratura " +
                               std::to_string(n) + " ricavato da fv0 (Tab. C8.5.I): controllare il materiale");
    }
    return esito;
}

} // namespace checks
