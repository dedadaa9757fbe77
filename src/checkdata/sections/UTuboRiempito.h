#pragma once
// Concrete-filled steel tube columns outside the section check: the default
// wall of the tube for the seismic slenderness limits, the torsion constant
// and the weight per unit length the model asks for, and the one elastic
// modulus the finite-element model gives the column. Shapes: 'C' circular
// (diameter), 'R' rectangular (two sides). Lengths in any one unit; the
// weight in that unit's force per length. They sit below both the checks
// and the finite-element preparation, which take the same modulus.
#include <cstdint>

namespace checkdata {

// Second moments of a steel tube about its two centre axes (x along the
// width B, y along the depth H), in the unit of the sizes to the fourth: a
// circular tube of outer diameter D, or a rectangular one B x H with outer
// and inner corner radii ro, ri (the rounded corners taken exactly).
struct TInerzieTubo {
    double Ix = 0, Iy = 0;
};
TInerzieTubo Tub(double D, double t);
// A solid B x H rectangle with its four corners rounded to radius r.
TInerzieTubo InerzieRettangoloArrotondato(double B, double H, double r);
TInerzieTubo Rcavi_Qcavi(double B, double H, double t, double ro, double ri);

// The wall s (whole steps from the minimum) that meets the limits of the wall
// slenderness of filled sections in dissipative structures (EN 1998-1 table
// 7.3, ε = √(235/fy)): circular d/t ≤ 90ε², 85ε², 80ε²; rectangular h/t ≤
// 52ε, 38ε, 24ε for q up to 2, below 4, from 4 on. Design kind 1 takes the
// first column (its keep flag 1 keeps the minimum, any other value but 0
// leaves `s` as given); kinds 0 and 2 the column of q. A wall past 255 or a
// step of 0 that cannot reach the limit raise an Italian error.
void CalcolaSpessoreCamiciaDefault(uint8_t minimo, uint8_t passo, float q, float lato1, float lato2, float diametro,
                                   float fy, char forma, uint8_t tipoProgetto, uint8_t mantieni, uint8_t& s);
// Jt: the core's polar moment plus the thin-walled tube's 4·Am²·s/Um (Bredt).
void CalcolaJtSezioneComposta(char forma, float& jt, float lato1, float lato2, float diametro, float s);
// Weight per length: concrete and steel areas times their unit weights.
void CalcolaPesoSezioneComposta(char forma, float& peso, float lato1, float lato2, float diametro, float s,
                                float pesoAcciaio, float pesoCls);
// The modulus weighted on the second moments, (Ea·Ia + 0.8·Ec·Ic)/(Ia + Ic),
// the smaller of the two axes for a rectangular tube (corners of the tube
// rounded 2.5·t outside, 1.5·t inside; the core taken as the inner
// rectangle). tipo 1 circular (dim1 the outer radius), 2 rectangular (dim1,
// dim2 the sides B, H); lengths in one unit; other kinds give 0. The
// concrete's share 0.8·Ec is the flexural stiffness of composite columns of
// the limit-state codes of the 1990s, (EI)e = Ea·Ia + 0.8·Ecd·Ic + Es·Is.
float CalcolaModuloEquivalenteTuboRiempito(uint8_t tipo, float dim1, float dim2, float t, float Ec,
                                           float Ea = 2100000.0f);

// One modulus over Ia + Ic from the steel's and the concrete's second
// moments about two axes: the smaller of the two weighted values (0 when
// there is no section).
double CalcolaModuloPonderato(double Ea, double IaX, double IaY, double Ec, double IcX, double IcY);

} // namespace checkdata
