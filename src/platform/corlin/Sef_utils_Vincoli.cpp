#include "platform/corlin/Sef_utils_Vincoli.h"

#include <algorithm>

#include "platform/vantor/Controlli.h"

namespace corlin {

TGradoVincIntSef getGradoVincoliInterni(const TSefTipParamRigFes&, const TSefInput& input, int asta)
{
    const int n = std::min<int>(input.NumAste, static_cast<int>(input.Aste.size()) - 1);
    if (asta < 1 || asta > n)
        vantor::LanciaRangeError(asta, 1, n);
    return input.Aste[static_cast<std::size_t>(asta)].VincInt;
}

} // namespace corlin
