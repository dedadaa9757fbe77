// The registry the program runs with: which checker serves each family and
// material. The contract (UVerificheFamiglie.h) says what a checker is and
// receives; this unit, above every family, plugs in the checkers of today.
#include "checks/contract/UVerificheFamiglie.h"

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/floors/UVerificaSolai.h"
#include "checks/foundations/UVerificaFondazioni.h"
#include "checks/frames/UVerificatoriCA.h"
#include "checks/infills/UVerificaTamponamenti.h"
#include "checks/joints/UVerificaNodi.h"
#include "checks/members/UVerificaColonnaComposta.h"
#include "checks/plates/UVerificaPiastre.h"
#include "checks/steel/UVerificaAcciaioLegno.h"
#include "checks/steel/UVerificaIsolatore.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "checks/walls/UVerificaPareteXlam.h"

namespace checks {

TRegistroVerificatori TRegistroVerificatori::Predefinito()
{
    // The member checkers of the families land here as they are built; a
    // family left out is counted "not checked" by the run.
    TRegistroVerificatori r;
    RegistraVerificatoriCA(r);
    RegistraVerificatoriFondazioni(r);
    RegistraVerificatoriAcciaioLegno(r);
    // Composite columns take the capacity-design moments of their end nodes.
    r.RegistraColonna(TTipoColonnaVerifica::CAMista, [](checkdata::TColonna& c, TRisorseVerifica& ris) {
        return VerificaColonnaCompostaModello(c, ris, NodiGerarchiaProgettoColonne(ris));
    });
    r.RegistraColonna(TTipoColonnaVerifica::Isolatore, VerificaColonnaIsolatoreModello);
    r.RegistraParete(checkdata::MatCA, VerificatoreParetiCA);
    r.RegistraParete(checkdata::MatMuratura, VerificatoreParetiMuratura);
    r.RegistraParete(checkdata::MatLegno, VerificatoreParetiXlam);
    r.RegistraRecord(TFamigliaVerifica::Platee, VerificatorePlateeCA);
    RegistraVerificatoriSolai(r);
    RegistraVerificatoriNodi(r);
    RegistraVerificatoreTamponamenti(r);
    RegistraVerificatoriVolteArchi(r);
    return r;
}

} // namespace checks
