#include "modules/neve/Calcolocarneve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace neve {

namespace {
constexpr double GammaAccumulo = 2.0; // kN/m³, drifted snow
constexpr double GammaSporgente = 3.0; // kN/m³, overhanging snow
} // namespace

double CalcQsk_dm08(int zona, float quota)
{
    // kN/m² at or below 200 m, and the coefficients of the law above it.
    struct Z {
        double base, c, a;
    };
    static const Z z[4] = {{1.50, 1.39, 728}, {1.50, 1.35, 602}, {1.00, 0.85, 481}, {0.60, 0.51, 481}};
    if (zona < 0 || zona > 3)
        return 0;
    const double as = std::max<double>(0, quota);
    const double q = as <= 200 ? z[zona].base : z[zona].c * (1 + (as / z[zona].a) * (as / z[zona].a));
    return q * 100.0; // daN/m²
}

double CoeffForma1(float a)
{
    if (a <= 30)
        return 0.8;
    if (a < 60)
        return 0.8 * (60 - a) / 30;
    return 0;
}

double CoeffForma2(float a)
{
    if (a <= 30)
        return 0.8 + 0.8 * std::max<float>(a, 0) / 30;
    return 1.6;
}

double CoeffForma3() { return 0.8; }

double CoeffForma4(float alfa, float h, float l)
{
    if (alfa > 60 || l <= 0)
        return 0;
    return std::min(2.0, 0.2 + 10.0 * h / l);
}

double CoeffForma5() { return 0.8; }

double LunghezzaAccumulo(double h) { return std::clamp(2 * h, 5.0, 15.0); }

double CoeffForma6(uint8_t zona, float quota, float alfa1, float b1, float b2, float d, float pesoNeve, float& mus,
                   float& muw)
{
    const double sk = CalcQsk_dm08(zona, quota) / 100; // kN/m²
    const double h = d / 100.0;                        // m
    const double gamma = pesoNeve > 0 ? pesoNeve / 1000.0 : GammaAccumulo;
    // Sliding from the upper roof: half its largest load, spread as a
    // triangle over the drift length.
    double s = 0;
    if (alfa1 > 15) {
        const double ls = LunghezzaAccumulo(h);
        s = CoeffForma1(alfa1) * (b1 / 100.0) / ls;
    }
    double w = h > 0 ? (b1 + b2) / (2.0 * d) : 0;
    if (sk > 0 && h > 0)
        w = std::min(w, gamma * h / sk);
    w = std::clamp(w, 0.8, 4.0);
    mus = static_cast<float>(s);
    muw = static_cast<float>(w);
    return s + w;
}

double CoeffForma7() { return 0.8; }

double CoeffForma8_DM_08(uint8_t zona, float quota, float h)
{
    const double sk = CalcQsk_dm08(zona, quota) / 100;
    if (sk <= 0)
        return 0.8;
    return std::clamp(GammaAccumulo * (h / 100.0) / sk, 0.8, 2.0);
}

double CaricoNeveSporgente_DM08(double ce, double ct, double qsk, float alfa, float quota, double d)
{
    if (d <= 0)
        return 0;
    const double s = CoeffForma1(alfa) * ce * ct * qsk / 100; // kN/m²
    const double k = std::min(3.0 / d, d * GammaSporgente);
    return k * s * s / GammaSporgente * 100; // daN/m
}

double CaricoNeveOstacoli_DM2008(double ce, double ct, double qsk, float alfa, float quota, double b)
{
    const double s = CoeffForma1(alfa) * ce * ct * qsk;
    return s * b * std::sin(alfa * std::numbers::pi / 180.0);
}

double CoeffEsposizioneDM2008(uint8_t e)
{
    switch (e) {
    case 1: return 0.9;
    case 3: return 1.1;
    default: return 1.0;
    }
}

// The 1996 coefficients: μ1 of single slopes, μ2 of valleys, μ3 of the
// valleys of multi-pitch roofs, μ4 of the leeward slope of a drifted duopitch roof.
double CalcCoeff1(float a) { return CoeffForma1(a); }
double CalcCoeff2(float a) { return CoeffForma2(a); }
double CalcCoeff3(float a) { return CoeffForma2(a); }
double CalcCoeff4(float a)
{
    if (a <= 15)
        return 0.8;
    if (a <= 30)
        return 0.8 + 0.4 * (a - 15) / 15;
    if (a < 60)
        return 1.2;
    return 0;
}

} // namespace neve
