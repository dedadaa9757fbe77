// Shrinkage and creep of a TBS beam's concrete (D.M. 14/01/2008 §11.2.10.6,
// tables 11.2.Va, 11.2.Vb and 11.2.VI), the deflection under one point load
// and the studs' admissible diameters.
#include <algorithm>
#include <array>
#include <cmath>

#include "modules/prem/TTBS2_class.h"
#include "platform/vantor/Errori.h"

namespace prem {

namespace {

// Table 11.2.Va: basic drying-shrinkage strain (per mille), rows by fck
// 20, 40, 60, 80 MPa, columns by humidity 20, 40, 60, 80, 90, 100 %.
constexpr std::array<float, 4> RigheFck = {20, 40, 60, 80};
constexpr std::array<float, 6> ColonneUR = {20, 40, 60, 80, 90, 100};
constexpr float Ritiro[4][6] = {
    {-0.62f, -0.58f, -0.49f, -0.30f, -0.17f, 0.00f},
    {-0.48f, -0.46f, -0.38f, -0.24f, -0.13f, 0.00f},
    {-0.38f, -0.36f, -0.30f, -0.19f, -0.10f, 0.00f},
    {-0.30f, -0.28f, -0.24f, -0.15f, -0.07f, 0.00f},
};

// Linear between the points, constant beyond the first and the last.
float Spezzata(float x, std::initializer_list<std::pair<float, float>> punti)
{
    const auto* p = punti.begin();
    if (x <= p[0].first)
        return p[0].second;
    for (std::size_t i = 1; i < punti.size(); ++i)
        if (x <= p[i].first)
            return p[i - 1].second + (p[i].second - p[i - 1].second) * (x - p[i - 1].first) / (p[i].first - p[i - 1].first);
    return p[punti.size() - 1].second;
}

} // namespace

float TTBS2_CL::DeformazioneRitiroBase() const
{
    const float f = std::clamp(MatCLS.Resistenza2, 20.0f, 80.0f);
    const float u = std::clamp(static_cast<float>(DG.UmiditaRel), 20.0f, 100.0f);
    // The two rows and columns round the point: at the lowest row or column
    // the first one twice, with the second's coordinate.
    std::size_t r0 = 0, r1 = 0;
    float fr0 = 20, fr1 = 40;
    for (std::size_t i = 1; i < RigheFck.size(); ++i)
        if (f > RigheFck[i - 1] && f <= RigheFck[i]) {
            r0 = i - 1, r1 = i;
            fr0 = RigheFck[i - 1], fr1 = RigheFck[i];
        }
    std::size_t c0 = 0, c1 = 0;
    float uc0 = 20, uc1 = 40;
    for (std::size_t i = 1; i < ColonneUR.size(); ++i)
        if (u > ColonneUR[i - 1] && u <= ColonneUR[i]) {
            c0 = i - 1, c1 = i;
            uc0 = ColonneUR[i - 1], uc1 = ColonneUR[i];
        }
    struct Angolo {
        float v, d;
    };
    const auto angolo = [&](std::size_t r, float fr, std::size_t c, float uc) {
        return Angolo{Ritiro[r][c], static_cast<float>(std::hypot(double(f) - fr, double(u) - uc))};
    };
    const Angolo a[4] = {angolo(r0, fr0, c0, uc0), angolo(r0, fr0, c1, uc1), angolo(r1, fr1, c1, uc1),
                         angolo(r1, fr1, c0, uc0)};
    double prodotto = 1;
    for (const auto& x : a)
        prodotto *= x.d;
    if (prodotto > 0.01) {
        double num = 0, den = 0;
        for (const auto& x : a) {
            num += x.v / x.d;
            den += 1 / x.d;
        }
        return static_cast<float>(num / den);
    }
    float r = 0;
    for (const auto& x : a)
        if (x.d < 0.01f)
            r = x.v;
    return r;
}

float TTBS2_CL::CoefficienteKh(float h0)
{
    return Spezzata(h0, {{100, 1.0f}, {200, 0.85f}, {300, 0.75f}, {500, 0.70f}});
}

float TTBS2_CL::CoefficienteViscosita(float h0)
{
    return Spezzata(h0, {{75, 2.0f}, {150, 1.8f}, {300, 1.7f}, {600, 1.6f}});
}

float TTBS2_CL::FrecciaCaricoConcentrato(float L, float a, float P, float J)
{
    if (std::fabs(P) < 0.001f || a < 0 || a > L || J < 1 || L < 1)
        return 0;
    const double b = a >= L / 2 ? (L - a) / static_cast<double>(L) : a / static_cast<double>(L);
    return static_cast<float>(P * 1000.0 * std::pow(double(L), 3) / (1.26e6 * J) * b * 0.5 * (1 - b * b - 0.25));
}

bool TTBS2_CL::ConnettoriNonProgettabili(int tipologia) const
{
    if (tipologia < 0 || tipologia >= static_cast<int>(Tipi.Params.size()))
        throw vantor::ERangeError("tipologia " + std::to_string(tipologia));
    const auto& t = Tipi.Params[static_cast<std::size_t>(tipologia)];
    return t.TipoTBS == 1 && (t.Pioli.Pio_Fi < 15 || t.Pioli.Pio_Fi > 25);
}

} // namespace prem
