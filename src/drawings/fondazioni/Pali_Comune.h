#pragma once
// What the two RC pile sheets (uniform bars, and a lower stretch with bars of
// its own) share: their five layers, the number texts, two-point leaders.
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "drawings/fondazioni/Modexp_dxfreader.h"
#include "platform/vantor/Formato.h"

namespace drawings::fondazioni::pali_comune {

inline constexpr const char* LivContorno = "LivContorno";
inline constexpr const char* LivArmatura = "LivArmatura";
inline constexpr const char* LivArmaturaSt = "LivArmaturaSt";
inline constexpr const char* LivQuote = "LivQuote";
inline constexpr const char* LivScritte = "LivScritte";

// A length as the sheets write it: its whole centimetres.
inline std::string Tronca(double v) { return std::to_string(static_cast<long long>(std::trunc(v))); }
// A bar diameter given in cm, written in mm.
inline std::string Mm(float fiCm)
{
    return vantor::FloatToStrF(fiCm * 10.0f, vantor::TFloatFormat::ffFixed, 2, 0);
}

inline void Poly2(TModExpDxfReader& w, std::initializer_list<TPointS> p, const char* layer, float larghezza = 2.0f)
{
    const std::vector<TPointS> v(p);
    w.EspPoly(static_cast<int>(v.size()), v, 0, layer, 0, larghezza, larghezza, -1);
}

inline void DichiaraLivelliPalo(TModExpDxfReader& w)
{
    w.AggiungiLayer(LivContorno, 7, "", -3);
    w.AggiungiLayer(LivArmatura, 170, "", -3);
    w.AggiungiLayer(LivArmaturaSt, 10, "", -3);
    w.AggiungiLayer(LivQuote, 7, "", -3);
    w.AggiungiLayer(LivScritte, 7, "", -3);
}

} // namespace drawings::fondazioni::pali_comune
