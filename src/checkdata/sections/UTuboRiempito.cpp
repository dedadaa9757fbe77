/*
 * Closed-form properties of a steel tube filled with concrete: second moments, wall thickness,
 * torsion constant, weight and one equivalent elastic modulus. A rectangular tube is worked out as
 * the outer rounded solid less the inner one, and CalcolaModuloEquivalenteTuboRiempito passes the
 * tube's moments with the core's to CalcolaModuloPonderato. The functions share no state and can
 * be called in any order. The shape is coded in two ways: the letters 'C' and 'R' for wall,
 * torsion and weight, the numbers 1 and 2 for the modulus.
 */
#include "checkdata/sections/UTuboRiempito.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/vantor/Errori.h"

namespace checkdata {

namespace {

// Second moment about the centre axis parallel to B of a B x H rectangle
// whose four corners are rounded to radius r: the rectangle less the four
// corner spandrels (a square r x r less a quarter disc), each about its own
// centroid and moved to its place.
double InerziaRettangoloArrotondato(double B, double H, double r)
{
    const double pi = std::numbers::pi;
    double I = B * H * H * H / 12;
    // Sharp corners leave here: with r = 0 the spandrel area is 0 and its centroid below would be
    // 0/0.
    if (!(r > 0))
        return I;
    const double aq = pi * r * r / 4;                 // quarter disc
    const double a = r * r - aq;                      // spandrel
    // From the face the spandrel stands on: its centroid and its second
    // moment about that face (the square's less the quarter disc's, whose
    // centre lies r from the face).
    const double yq = r - 4 * r / (3 * pi);
    // The quarter disc's moment about its straight edge, moved to its own centroid and from there
    // out to the face.
    const double iq = pi * std::pow(r, 4) / 16 - aq * std::pow(4 * r / (3 * pi), 2) + aq * yq * yq;
    const double ys = (r * r * r / 2 - aq * yq) / a;
    const double ic = std::pow(r, 4) / 3 - iq - a * ys * ys;
    const double d = H / 2 - ys;
    // With B = H = 2 and r = 1 the four corners bring 16/12 = 1.333 down to π/4 = 0.785, the full
    // circle.
    I -= 4 * (ic + a * d * d);
    return I;
}

} // namespace

TInerzieTubo InerzieRettangoloArrotondato(double B, double H, double r)
{
    return {InerziaRettangoloArrotondato(B, H, r), InerziaRettangoloArrotondato(H, B, r)};
}

TInerzieTubo Tub(double D, double t)
{
    const double i = std::numbers::pi / 64 * (std::pow(D, 4) - std::pow(D - 2 * t, 4));
    return {i, i};
}

TInerzieTubo Rcavi_Qcavi(double B, double H, double t, double ro, double ri)
{
    return {InerziaRettangoloArrotondato(B, H, ro) - InerziaRettangoloArrotondato(B - 2 * t, H - 2 * t, ri),
            InerziaRettangoloArrotondato(H, B, ro) - InerziaRettangoloArrotondato(H - 2 * t, B - 2 * t, ri)};
}

double CalcolaModuloPonderato(double Ea, double IaX, double IaY, double Ec, double IcX, double IcY)
{
    const double ix = IaX + IcX, iy = IaY + IcY;
    if (!(ix > 0) || !(iy > 0))
        return 0;
    // Ea 2100000, Ec 300000, Ia 1000 and Ic 4000 give (2.1e9 + 0.96e9)/5000 = 612000. Multiplied
    // by Ia + Ic, the result gives back the stiffness about the governing axis.
    const double ex = (Ea * IaX + 0.8 * Ec * IcX) / ix;
    const double ey = (Ea * IaY + 0.8 * Ec * IcY) / iy;
    return std::min(ex, ey);
}

void CalcolaSpessoreCamiciaDefault(uint8_t minimo, uint8_t passo, float q, float lato1, float lato2, float diametro,
                                   float fy, char forma, uint8_t tipoProgetto, uint8_t mantieni, uint8_t& s)
{
    // An unknown shape has size 0, so its slenderness is 0 and the minimum wall passes.
    const double dim = forma == 'C' ? diametro : forma == 'R' ? std::max(lato1, lato2) : 0.0;
    if (tipoProgetto > 2)
        return;
    if (tipoProgetto == 1 && mantieni == 1) {
        s = minimo;
        return;
    }
    if (tipoProgetto == 1 && mantieni != 0)
        return;
    // Both values are divisors below. The kept minimum has already returned above, so it needs no
    // valid fy.
    if (!(fy > 0) || minimo == 0)
        throw vantor::EMovra("Colonna in tubo riempito: acciaio senza resistenza o spessore minimo nullo");
    const double eps = std::sqrt(235.0 / fy);
    double limite = 0;
    if (tipoProgetto == 1)
        limite = forma == 'C' ? 90 * eps * eps : 52 * eps;
    else if (q < 4)
        limite = forma == 'C' ? 85 * eps * eps : 38 * eps;
    else
        limite = forma == 'C' ? 80 * eps * eps : 24 * eps;
    int t = minimo;
    // A circle of 600 with fy 355, design kind 1, minimum 5 and step 1 has the limit 90·235/355 =
    // 59.6: 600/10 = 60 fails, 600/11 = 54.5 passes, so s = 11.
    while (dim / t > limite) {
        // Tested before the step is added: a step of 0 would loop for ever, and t must still fit
        // the 8 bits of s.
        if (passo == 0 || t + passo > 255)
            throw vantor::EMovra("Colonna in tubo riempito: nessuno spessore della camicia entro 255 mm rispetta la "
                                 "snellezza di parete");
        t += passo;
    }
    s = static_cast<uint8_t>(t);
}

void CalcolaJtSezioneComposta(char forma, float& jt, float lato1, float lato2, float diametro, float s)
{
    const double pi = std::numbers::pi;
    // A shape other than 'C' or 'R' leaves jt as the caller passed it.
    if (forma == 'C') {
        const double rm = (diametro - s) / 2.0, Am = pi * rm * rm, Um = 2 * pi * rm;
        jt = static_cast<float>(pi * std::pow(diametro / 2.0 - s, 4) / 2 + 4 * Am * Am * s / Um);
    } else if (forma == 'R') {
        const double a = lato1, b = lato2;
        const double Am = (a - s) * (b - s), Um = 2 * ((a - s) + (b - s));
        const double corto = std::min(a, b) - 2 * s, lungo = std::max(a, b) - 2 * s;
        jt = static_cast<float>(corto * corto * corto * lungo / 2 + 4 * Am * Am * s / Um);
    }
}

void CalcolaPesoSezioneComposta(char forma, float& peso, float lato1, float lato2, float diametro, float s,
                                float pesoAcciaio, float pesoCls)
{
    // The steel is the outline less the core, so the two areas add up to the outline. An unknown
    // shape weighs 0.
    double Ac = 0, Aa = 0;
    if (forma == 'C') {
        Ac = std::numbers::pi * std::pow(diametro - 2.0 * s, 2) / 4;
        Aa = std::numbers::pi * diametro * diametro / 4 - Ac;
    } else if (forma == 'R') {
        Ac = (lato1 - 2.0 * s) * (lato2 - 2.0 * s);
        Aa = static_cast<double>(lato1) * lato2 - Ac;
    }
    peso = static_cast<float>(pesoCls * Ac + pesoAcciaio * Aa);
}

float CalcolaModuloEquivalenteTuboRiempito(uint8_t tipo, float dim1, float dim2, float t, float Ec, float Ea)
{
    const double pi = std::numbers::pi;
    if (tipo == 1) {
        const double R = dim1;
        const double ic = pi * std::pow(R - t, 4) / 4;
        // dim1 is a radius here, while Tub wants the outer diameter.
        const auto a = Tub(2 * R, t);
        return static_cast<float>(CalcolaModuloPonderato(Ea, a.Ix, a.Iy, Ec, ic, ic));
    }
    if (tipo == 2) {
        const double B = dim1, H = dim2, bi = B - 2.0 * t, hi = H - 2.0 * t;
        const auto a = Rcavi_Qcavi(B, H, t, 2.5 * t, 1.5 * t);
        return static_cast<float>(
            CalcolaModuloPonderato(Ea, a.Ix, a.Iy, Ec, bi * hi * hi * hi / 12, bi * bi * bi * hi / 12));
    }
    return 0.0f;
}

} // namespace checkdata
