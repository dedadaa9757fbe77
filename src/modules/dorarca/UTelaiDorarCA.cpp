#include "modules/dorarca/UTelaiDorarCA.h"

#include <algorithm>

#include "platform/nubrel/Filifissi.h"

namespace dorarca {

TFiliTelai CalcolaFiliTelai(const nubrel::TTelai& telai, int numTelaio1, int numTelaio2)
{
    TFiliTelai t;
    const int n = telai.numElems();
    if (numTelaio1 >= 1 && numTelaio1 <= n)
        t.FiliTel1 = telai.getFili(numTelaio1);
    if (numTelaio2 >= 1 && numTelaio2 <= n)
        t.FiliTel2 = telai.getFili(numTelaio2);
    if (!t.FiliTel1.empty() && !t.FiliTel2.empty() && numTelaio1 != numTelaio2)
        for (const int32_t f : t.FiliTel1)
            if (std::find(t.FiliTel2.begin(), t.FiliTel2.end(), f) != t.FiliTel2.end()) {
                t.FiloCom = f;
                break;
            }
    return t;
}

std::vector<std::string> VociTelai(int numTelai)
{
    std::vector<std::string> v{"Scegli"};
    for (int i = 1; i <= numTelai; ++i)
        v.push_back("Telaio " + std::to_string(i));
    return v;
}

} // namespace dorarca
