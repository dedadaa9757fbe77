#include "platform/corlin/Sef_utils_Vincoli.h"

#include "platform/corlin/Sef_vincoliinterni.h"
#include "platform/vantor/Controlli.h"

namespace corlin {

TGradoVincIntSef getGradoVincoliInterni(const TSefTipParamRigFes& parametri, const TSefInput& input, int asta)
{
    // Both ends as the per-end query weighs them, interleaved per freedom.
    const TSefVet6 inizio = getGradoVincoliInterni(input, asta, true, parametri);
    const TSefVet6 fine = getGradoVincoliInterni(input, asta, false, parametri);
    TGradoVincIntSef g;
    for (int k = 0; k < 6; ++k) {
        g.Ini(k) = inizio[static_cast<std::size_t>(k)];
        g.Fin(k) = fine[static_cast<std::size_t>(k)];
    }
    return g;
}

double getCoeffRig(double EA, double GJ, double EIxy, double EIxz, double L, int gdl)
{
    if (gdl < 0 || gdl > 5)
        vantor::LanciaRangeError(gdl, 0, 5);
    switch (gdl) {
    case 0: return EA / L;
    case 1: return 3 * EIxy / (L * L * L);
    case 2: return 3 * EIxz / (L * L * L);
    case 3: return GJ / L;
    case 4: return 3 * EIxz / L;
    default: return 3 * EIxy / L;
    }
}

double FattoreFessuratoVincolo(const std::array<double, 4>& F, int gdl)
{
    if (gdl < 0 || gdl > 5)
        vantor::LanciaRangeError(gdl, 0, 5);
    static constexpr std::array<std::size_t, 6> Indice{0, 2, 1, 3, 1, 2};
    return F[Indice[static_cast<std::size_t>(gdl)]];
}

double RigidezzaDaGradoVincolo(double c, double kref)
{
    return c / (1.0 - c) * kref;
}

double GradoDaRigidezzaVincolo(double K, double kref)
{
    return kref > 0 ? K / (K + kref) : 1.0;
}

} // namespace corlin
