#include "platform/vantor/Matematica.h"

#include <algorithm>

namespace vantor::Matematica {

double TolleranzaDecimali(int n)
{
    return 0.5 * std::pow(10.0, -n);
}

int confrS(double a, double b, int n)
{
    const double d = a - b;
    if (std::fabs(d) < TolleranzaDecimali(n))
        return 0;
    return d > 0 ? 1 : -1;
}

bool SameValue(double a, double b, double eps)
{
    if (eps == 0.0)
        eps = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
    if (a > b)
        return a - b <= eps;
    return b - a <= eps;
}

bool IsZero(double a, double eps)
{
    if (eps == 0.0)
        eps = 1e-12;
    return std::fabs(a) <= eps;
}

} // namespace vantor::Matematica
