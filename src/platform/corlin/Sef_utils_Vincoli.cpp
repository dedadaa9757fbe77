#include "platform/corlin/Sef_utils_Vincoli.h"

#include "platform/corlin/Sef_vincoliinterni.h"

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

} // namespace corlin
