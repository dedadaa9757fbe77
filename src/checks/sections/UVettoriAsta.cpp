#include "checks/sections/UVettoriAsta.h"

#include <algorithm>

#include "platform/vantor/Libreriag.h"
#include "platform/vantor/Matematica.h"

namespace checks {

void RiempiVettoriCampata(int N, float V1, float V2, float V3, float V4, float V5, float V6, TVettS& A1,
                          TVettS& A2, TVettS& A3, TVettS& A4, TVettS& A5, TVettS& A6)
{
    const std::size_t n = static_cast<std::size_t>(std::max(0, N));
    A1.assign(n, V1);
    A2.assign(n, V2);
    A3.assign(n, V3);
    A4.assign(n, V4);
    A5.assign(n, V5);
    A6.assign(n, V6);
}

void NormalizzaAngoli(TMatS& Angoli)
{
    for (TVettS& riga : Angoli)
        for (float& a : riga) {
            float d = static_cast<float>(vantor::Matematica::RadToDeg(a));
            d = static_cast<float>(vantor::Libreriag::modS(d, 360));
            if (d < 0)
                d += 360.0f;
            // A tiny negative angle comes back as 360 in single precision:
            // that is one whole turn, i.e. 0.
            if (d >= 360.0f)
                d = 0.0f;
            a = static_cast<float>(vantor::Matematica::DegToRad(d));
        }
}

} // namespace checks
