#include "drawings/testi/UTestoPassoFerri.h"

#include <cmath>
#include <cstdio>

namespace drawings {

std::string TestoPassoFerri(double passo)
{
    if (!std::isfinite(passo))
        return "-";
    char b[48];
    std::snprintf(b, sizeof b, "%.2f", std::nearbyint(passo * 100.0) / 100.0);
    std::string t = b;
    while (!t.empty() && t.back() == '0')
        t.pop_back();
    if (!t.empty() && t.back() == '.')
        t.pop_back();
    return t == "-0" ? "0" : t;
}

} // namespace drawings
