#include "drawings/ui/URegistraDisegni.h"

#include "drawings/URegistraFasi.h"
#include "drawings/carpenterie/UCarpenteria.h"
#include "drawings/distinte/UDisegnoDistintaFerri.h"
#include "drawings/pilastrate/UGraficizzazione_Pilastrata.h"
#include "drawings/travate/UFaseTravata.h"

namespace drawings {

void RegistraDisegni()
{
    RegistraFasiDisegni();
    RegistraFaseTravata();
    RegistraDisegnoPilastrate();
    RegistraDisegnoDistinte();
    carpenterie::RegistraFaseCarpenterie();
}

} // namespace drawings
