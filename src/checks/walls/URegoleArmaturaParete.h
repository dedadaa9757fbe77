#pragma once
// The bar rules of reinforced-concrete structural walls that the storey
// design and the detailing comparisons share: the least and largest ratio
// of the horizontal bars, the diameters and spacings the norm admits for
// each layer, the ranges the user's limits and the norm's leave, the
// horizontal steel over a storey against its least ratio, and the ties.
//
// The national rules: NTC 2018 §7.4.6.2.4 and D.M. 2008 §7.4.6.2.4 (walls
// in a seismic zone: ratios 0.2 % of the section, bars at most 30 cm apart,
// diameter at most a tenth of the thickness, 9 ties per m²), §4.1.6.1.4
// (walls outside it: 0.2 % both ways, at most 4 %), §7.4.6.2.2 (class A:
// hoops of at least 0.4 d_bl,max sqrt(f_ydl / f_ydw)). The Eurocode:
// EN 1992-1-1 9.6.2 (vertical 0.2 % to 4 %), 9.6.3 (horizontal at least
// 25 % of the vertical and 0.1 %, at most 40 cm apart).
//
// Pure functions. Lengths and spacings in cm, diameters in mm, ratios as
// pure numbers (0.002 = 0.2 %).
#include <cstdint>

#include "platform/vantor/Strutture.h"

namespace checks {

// Least and largest ratio of the horizontal bars for a wall whose vertical
// bars reach `rhoV`: prescriptions set aside 0 and 0.5; Eurocode
// max(0.25 rhoV, 0.001) and 0.5; national rules 0.002 and, in a seismic
// zone, 0.04 (0.5 outside it).
struct TLimitiPercentuale {
    double Min = 0, Max = 0;
};
TLimitiPercentuale PercentualiArmaturaOrizzontaleParete(bool ignora, vantor::TNormativa norma, bool sismica,
                                                        double rhoV);

// Diameter range of a layer (mm).
struct TCampoDiametri {
    int Min = 0, Max = 0;
};
// Vertical bars: Eurocode 6 to 30; otherwise 6 and, with `limita` (a wall
// in a seismic zone, x its thickness in cm), the even whole part of x (at
// least 6), else 30.
TCampoDiametri DiametriArmaturaVerticaleParete(bool limita, vantor::TNormativa norma, double x);
// Horizontal bars: Eurocode 6 to 26; D.M. 2008 6 and, with `limita`, the
// even whole part of x (at least 6), else 26; the other national rules the
// same, the least raised for class 'A' with `limita` to
// floor(0.4 fiVertMax sqrt(fyV / fyH)) made even upwards (at least 6). The
// largest never below the least.
TCampoDiametri DiametriArmaturaOrizzontaleParete(bool limita, int fiVertMax, char classe, vantor::TNormativa norma,
                                                 double x, double fyV, double fyH);

// Spacing range of a layer (cm).
struct TCampoInterassi {
    double Max = 0, Min = 0;
};
// Least clear spacing of bars of diameter d: max(d/10 + 2, 2 d/10).
double InterasseMinimoBarre(int d);
// Vertical bars: from InterasseMinimoBarre(d) to 30 cm.
TCampoInterassi InterassiArmaturaVerticaleParete(int d);
// Horizontal bars of a wall of thickness b0 whose vertical bars have
// diameter d: prescriptions set aside, the given values; Eurocode from
// InterasseMinimoBarre(d) to 40; with `limita` at most 30 (the given
// largest otherwise) and, inside a confined zone (both flags), D.M. 2008
// at most 8 d/10 and 10, the others class 'A' at most b0/3, 12.5 and
// 6 d/10, the other classes b0/2, 17.5 and 8 d/10. The least never above
// the largest.
TCampoInterassi InterassiArmaturaOrizzontaleParete(bool limita, vantor::TNormativa norma, bool ignora, char classe,
                                                   double b0, bool zonaConf1, bool zonaConf2, int d, double maxDato,
                                                   double minDato);

// The vertical bars of one zone of a wall (a confined end, the web, or
// the whole of a uniform layout) against the least and the largest area
// the norm's ratios give it (PercentualiArmaturaVerticaleParete times the
// zone's thickness and length; NTC 2018 §7.4.6.2.4: 1 % <= rho <= 4 % in
// the confined ends; EN 1992-1-1 9.6.2(1): 0.002 Ac <= As,v <= 0.04 Ac):
// CodQuantitaVerticaleInferiore below the least, CodQuantitaVerticaleSuperiore
// above the largest, 0 from the least to the largest, both included.
inline constexpr uint8_t CodQuantitaVerticaleInferiore = 119, CodQuantitaVerticaleSuperiore = 72;
uint8_t ConfrontoQuantitaVerticaleParete(double area, double areaMin, double areaMax);

// Intervals of at most s over a length: a = L - (c1 + c2) + d/10, n = 0 when
// a <= s, else the least n >= 1 with a/(n + 1) <= s (at most 255).
int NumeroIntervalliPerPassoMassimo(int d, double s, double c1, double c2, double L);

// Ties per m²: 9 with the flag (the seismic zone's count), else 6.
int NumeroLegatureAlMq(bool nove);
// Whether bars stand at most 15 cm apart (then every bar need not be tied).
bool InterasseNonSuperiore15(double s);
// Bars left untied: with `perInterasse`, 1 when the spacing s is at most
// 15 cm, else 0; otherwise NumeroBarreNonLegate(n, sv, sh).
int BarreNonLegateParete(bool perInterasse, double s, int n, double sv, double sh);

// The ranges of the horizontal bars of a storey from the user's limits and
// the norm's (tried in order, the first case that applies wins).
// Diameters: prescriptions set aside [fiMinU, fiSupU]; then with the norm's
// range [nMin, nMax] (DiametriArmaturaOrizzontaleParete, limited in a
// seismic zone, x the thickness): nMin >= fiSupU: [fiMaxU, fiMaxU];
// nMin >= fiMinU: [nMin, fiSupU] or, when nMax < fiSupU, [nMin, min(nMax,
// fiMaxU)]; nMin < fiMinU and nMax < fiSupU: [nMax when nMax < fiMinU else
// fiMinU, nMax]; else [fiMinU, fiSupU]. `fiSupU` is the user's upper
// diameter (the largest unless the user lets the design go beyond it).
TCampoDiametri CampoDiametriArmOrizz(bool sismica, vantor::TNormativa norma, char classe, int fiMinU, int fiMaxU,
                                     int fiSupU, bool ignora, double s, int fiVert, double fyV, double fyH);
// Spacings for horizontal bars of diameter fiH: prescriptions set aside
// the user's; else with the norm's least A and largest D (Eurocode
// InterasseMinimoBarre(fiH) and 40; otherwise the user's least and
// largest, the largest at most 30 in a seismic zone) against the user's
// largest B and least C: A >= B: [B, B]; A >= C: [A, min(B, D)]; A < C:
// [min(C, D), D] when D < B, else [C, B].
TCampoInterassi CampoInterassiArmOrizz(bool sismica, vantor::TNormativa norma, bool ignora, int fiH, double maxU,
                                       double minU);
// The horizontal bars of both faces over a storey of height H against the
// least ratio of a wall of thickness s: layers k = (H - 2 c - fiH/10)/passo
// + 1 (0 without a spacing), true when k 2 pi (fiH/20)² >= H s rhoMin
// (PercentualiArmaturaOrizzontaleParete for the vertical ratio rhoV).
// Always true with the prescriptions set aside.
bool VerificaQuantitaArmOrizz(bool ignora, vantor::TNormativa norma, bool sismica, double rhoV, double H, double c,
                              double s, int fiH, double passo);

} // namespace checks
