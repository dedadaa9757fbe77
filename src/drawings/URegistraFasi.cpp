#include "drawings/URegistraFasi.h"

#include "drawings/UFaseConsolidamenti.h"
#include "drawings/UFaseParetiDissipative.h"
#include "drawings/UFaseParetiNonDissipative.h"
#include "drawings/UFasePlinti.h"
#include "drawings/UFaseRinforziFRP.h"
#include "drawings/UFaseSolai.h"
#include "drawings/UFaseTraviAccoppiamento.h"

namespace drawings {

void RegistraFasiDisegni()
{
    RegistraFaseSolai();
    RegistraFasePlinti();
    accoppiamento::RegistraFaseTraviAccoppiamento();
    RegistraFaseParetiNonDissipative();
    RegistraFaseParetiDissipative();
    RegistraFaseFRPTravi();
    RegistraFaseFRPPilastri();
    RegistraFaseConsolidamentiTravi();
    RegistraFaseConsolidamentiPilastri();
}

} // namespace drawings
