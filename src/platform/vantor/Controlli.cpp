#include "platform/vantor/Controlli.h"

#include <cmath>

namespace vantor {

void LanciaRangeError(long long indice, long long basso, long long alto)
{
    throw ERangeError("indice " + std::to_string(indice) + ", limiti " + std::to_string(basso) + ".." +
                      std::to_string(alto));
}

void LanciaOverflow(const char* operazione)
{
    throw EIntOverflow(operazione);
}

namespace {
long long aIntero(double arrotondato, long long minimo)
{
    // -minimo is 2^(bits-1) exactly, so the test holds for 32 and 64 bits alike.
    if (!(arrotondato >= static_cast<double>(minimo) && arrotondato < -static_cast<double>(minimo)))
        LanciaOverflow("conversione da reale");
    return static_cast<long long>(arrotondato);
}
} // namespace

long long TruncChk(double v)
{
    return aIntero(std::trunc(v), std::numeric_limits<long long>::min());
}

long long RoundChk(double v)
{
    return aIntero(std::nearbyint(v), std::numeric_limits<long long>::min());
}

int TruncChk32(double v)
{
    return static_cast<int>(aIntero(std::trunc(v), std::numeric_limits<int>::min()));
}

int RoundChk32(double v)
{
    return static_cast<int>(aIntero(std::nearbyint(v), std::numeric_limits<int>::min()));
}

} // namespace vantor
