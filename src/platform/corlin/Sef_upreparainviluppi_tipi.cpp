#include "platform/corlin/Sef_upreparainviluppi_tipi.h"

#include "platform/vantor/Errori.h"

namespace corlin {

const std::string& DescrTipoVerifica(TTipoVerifica t)
{
    static const std::array<std::string, NumTipiVerifica> d = {
        "Slv", "Sld", "Sle caratteristica", "Sle frequenti", "Sle quasi permanenti", "T.A.", "", "Sle", "Slc", "Slo"};
    if (t >= NumTipiVerifica)
        throw vantor::ERangeError("tipo di verifica " + std::to_string(t));
    return d[t];
}

float& TDatiComb::At(int tipo, int gruppo, int azione, int comb)
{
    if (tipo < 0 || tipo >= NumTipiVerifica || gruppo < 0 || gruppo >= NumGruppiElementi || azione < 0 ||
        azione >= MaxAzioniSef || comb < 0 || comb >= MaxCombinazioni)
        throw vantor::ERangeError("indice dei coefficienti di combinazione");
    return C[static_cast<std::size_t>(tipo)][static_cast<std::size_t>(gruppo)][static_cast<std::size_t>(azione)]
            [static_cast<std::size_t>(comb)];
}

} // namespace corlin
