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

// One bar split into commercial lengths `Lb`, from `alto` down to `basso`
// (cm, y upwards): a bar no longer than `Lb` with its hook `K` is one piece;
// a longer one is cut, each next piece starting 2 Lo above the previous
// one's foot (the lap), the last one reaching `basso`. The pieces from the
// top; the first carries the hook. More than 255 pieces is an error naming `chi`.
struct TPezzoBarra {
    float alto = 0, basso = 0, gancio = 0;
    float Lunghezza() const { return alto - basso + gancio; }
};
std::vector<TPezzoBarra> PezziBarra(float alto, float basso, float K, float Lo, float Lb, const std::string& chi);

// The pieces of PezziBarra drawn side by side: the first at `x0`, the next
// ones 120 to the right, each with its label, its laps written and the
// lap's hatch (`r` the pile's radius). `lapSopra`: the first piece laps at
// its top into the stretch above (its top overlap written). Returns the
// pieces' lengths (hook included) and the x of the last one.
struct TPezzi {
    std::vector<float> lunghezze;
    float xUltimo = 0;
};
// Where a pile's spiral running from `alto` down to `basso` passes from one
// coil to the next. The cage is made in the lengths its bars are cut to, so
// the spiral is bent one coil per cage: each next coil starts at the top of
// the bars of the cage below (the tops of the pieces after the first), and a
// joint is one only strictly inside the spiral. The levels from the top.
std::vector<float> GiuntiSpirale(const std::vector<TPezzoBarra>& pezzi, float alto, float basso);

// The coils of one spiral on the elevation: a tick across the pile's right
// face `xFaccia` (cover `c`) at each joint, and just above the spiral's
// callout at `yRichiamo`, right-aligned at `xRichiamo`, the note of its
// coils and their overlap along the wire. Nothing where the spiral is one coil.
void DisegnaGiuntiSpirale(TModExpDxfReader& w, const std::vector<float>& giunti, float xFaccia, float c,
                          float xRichiamo, float yRichiamo, float h2, float sovrapposizione);

TPezzi Pezzi(TModExpDxfReader& w, const std::string& etBarra, float x0, float alto, float basso, float K, float Lo,
             float Lb, float r, float h2, bool lapSopra, const std::string& chi);

} // namespace drawings::fondazioni::pali_comune
