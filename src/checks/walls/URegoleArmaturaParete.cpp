#include "checks/walls/URegoleArmaturaParete.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "checks/sections/UArmatureComuni.h"
#include "checks/walls/UProgettoPareti.h"

namespace checks {

namespace {

// The even whole part of x (one less when odd), at least 6.
int PariInferiore(double x)
{
    int v = std::isfinite(x) ? static_cast<int>(std::floor(std::clamp(x, 0.0, 1000.0))) : 0;
    if (v % 2 != 0)
        --v;
    return std::max(v, 6);
}

} // namespace

TLimitiPercentuale PercentualiArmaturaOrizzontaleParete(bool ignora, vantor::TNormativa norma, bool sismica,
                                                        double rhoV)
{
    if (ignora)
        return {0.0, 0.5};
    if (norma == vantor::TNormativa::Eurocodici)
        return {std::max(0.25 * rhoV, 0.001), 0.5};
    return {0.002, sismica ? 0.04 : 0.5};
}

TCampoDiametri DiametriArmaturaVerticaleParete(bool limita, vantor::TNormativa norma, double x)
{
    if (norma == vantor::TNormativa::Eurocodici)
        return {6, 30};
    return {6, limita ? PariInferiore(x) : 30};
}

TCampoDiametri DiametriArmaturaOrizzontaleParete(bool limita, int fiVertMax, char classe, vantor::TNormativa norma,
                                                 double x, double fyV, double fyH)
{
    if (norma == vantor::TNormativa::Eurocodici)
        return {6, 26};
    TCampoDiametri r{6, limita ? PariInferiore(x) : 26};
    if (norma != vantor::TNormativa::DM2008 && limita && classe == 'A' && fyV > 0 && fyH > 0) {
        int m = static_cast<int>(std::floor(0.4 * fiVertMax * std::sqrt(fyV / fyH)));
        m = std::max(m, 6);
        if (m % 2 != 0)
            ++m;
        r.Min = m;
    }
    r.Max = std::max(r.Max, r.Min);
    return r;
}

double InterasseMinimoBarre(int d) { return InterasseMinimoBarreParete(d); }

TCampoInterassi InterassiArmaturaVerticaleParete(int d) { return {30.0, InterasseMinimoBarre(d)}; }

TCampoInterassi InterassiArmaturaOrizzontaleParete(bool limita, vantor::TNormativa norma, bool ignora, char classe,
                                                   double b0, bool zonaConf1, bool zonaConf2, int d, double maxDato,
                                                   double minDato)
{
    TCampoInterassi r{maxDato, minDato};
    if (ignora)
        return r;
    if (norma == vantor::TNormativa::Eurocodici) {
        r = {40.0, InterasseMinimoBarre(d)};
    } else if (limita) {
        r.Max = std::min(maxDato, 30.0);
        if (zonaConf1 && zonaConf2) {
            if (norma == vantor::TNormativa::DM2008)
                r.Max = std::min({r.Max, 8 * d / 10.0, 10.0});
            else if (classe == 'A')
                r.Max = std::min({r.Max, b0 / 3, 12.5, 6 * d / 10.0});
            else
                r.Max = std::min({r.Max, b0 / 2, 17.5, 8 * d / 10.0});
        }
    }
    r.Min = std::min(r.Min, r.Max);
    return r;
}

uint8_t ConfrontoQuantitaVerticaleParete(double area, double areaMin, double areaMax)
{
    // The same allowance as the design's own test of the least area.
    if (!(area >= areaMin - 1e-9))
        return CodQuantitaVerticaleInferiore;
    if (area > areaMax + 1e-9)
        return CodQuantitaVerticaleSuperiore;
    return 0;
}

int NumeroIntervalliPerPassoMassimo(int d, double s, double c1, double c2, double L)
{
    const double a = L - (c1 + c2) + d / 10.0;
    if (!(s > 0) || !std::isfinite(a))
        return 0;
    int n = a <= s ? 0 : 1;
    while (a / (n + 1) > s && n < 255)
        ++n;
    return n;
}

int NumeroLegatureAlMq(bool nove) { return nove ? 9 : 6; }

bool InterasseNonSuperiore15(double s) { return s <= 15.0; }

int BarreNonLegateParete(bool perInterasse, double s, int n, double sv, double sh)
{
    if (perInterasse)
        return InterasseNonSuperiore15(s) ? 1 : 0;
    return NumeroBarreNonLegate(n, sv, sh);
}

TCampoDiametri CampoDiametriArmOrizz(bool sismica, vantor::TNormativa norma, char classe, int fiMinU, int fiMaxU,
                                     int fiSupU, bool ignora, double s, int fiVert, double fyV, double fyH)
{
    if (ignora)
        return {fiMinU, fiSupU};
    const TCampoDiametri n = DiametriArmaturaOrizzontaleParete(sismica, fiVert, classe, norma, s, fyV, fyH);
    if (n.Min >= fiSupU)
        return {fiMaxU, fiMaxU};
    if (n.Min >= fiMinU)
        return n.Max >= fiSupU ? TCampoDiametri{n.Min, fiSupU} : TCampoDiametri{n.Min, std::min(n.Max, fiMaxU)};
    if (n.Max < fiSupU)
        return {n.Max < fiMinU ? n.Max : fiMinU, n.Max};
    return {fiMinU, fiSupU};
}

TCampoInterassi CampoInterassiArmOrizz(bool sismica, vantor::TNormativa norma, bool ignora, int fiH, double maxU,
                                       double minU)
{
    if (ignora)
        return {maxU, minU};
    double A = minU, D = maxU;
    if (norma == vantor::TNormativa::Eurocodici) {
        A = InterasseMinimoBarre(fiH);
        D = 40.0;
    } else {
        if (sismica)
            D = std::min(maxU, 30.0);
        A = std::min(A, D);
    }
    const double B = maxU, C = minU;
    if (A >= B)
        return {B, B};
    if (A >= C)
        return {std::min(B, D), A};
    if (D < B)
        return {D, std::min(C, D)};
    return {B, C};
}

bool VerificaQuantitaArmOrizz(bool ignora, vantor::TNormativa norma, bool sismica, double rhoV, double H, double c,
                              double s, int fiH, double passo)
{
    if (ignora)
        return true;
    const double rhoMin = PercentualiArmaturaOrizzontaleParete(false, norma, sismica, rhoV).Min;
    const double k = passo > 0 ? (H - 2 * c - fiH / 10.0) / passo + 1 : 0.0;
    const double area = std::numbers::pi * (fiH / 20.0) * (fiH / 20.0);
    return k * 2 * area >= H * s * rhoMin - 1e-9;
}

} // namespace checks
