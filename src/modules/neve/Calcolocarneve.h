#pragma once
// The code rules of the snow load: ground snow load by zone and altitude,
// exposure, and the shape coefficients of roofs, steps, walls, overhangs and
// snow guards (NTC 2018 §3.4 with its Circolare, which follow EN 1991-1-3 for
// the shapes the decree leaves to it). Loads in daN/m² (line loads daN/m),
// lengths in m unless stated, angles in degrees.
#include <cstdint>

namespace neve {

// qsk of the zone (0 I-Alpina, 1 I-Mediterranea, 2 II, 3 III) at the altitude.
double CalcQsk_dm08(int zona, float quota);
// The 1996 shape coefficients μ1..μ4.
double CalcCoeff1(float alfa);
double CalcCoeff2(float alfa);
double CalcCoeff3(float alfa);
double CalcCoeff4(float alfa);
// CE: 1 windswept 0.9, 2 normal 1.0, 3 sheltered 1.1.
double CoeffEsposizioneDM2008(uint8_t esposizione);
// μ1 of monopitch and duopitch roofs.
double CoeffForma1(float alfa);
// μ2 of the valley of a multi-pitch roof, at the mean angle of the valley.
double CoeffForma2(float alfa);
// μ1 of a cylindrical roof (uniform case).
double CoeffForma3();
// μ3 of a cylindrical roof with rise h over width L (any one unit).
double CoeffForma4(float alfa, float h, float l);
// μ1 of a roof next to a taller one (uniform case).
double CoeffForma5();
// μ2 = μs + μw of a drift at a step of height d (cm), upper roof width b1
// and lower b2 (cm), upper roof angle a1, unit weight of drifted snow in N/m³.
// `mus` and `muw` receive the two parts.
double CoeffForma6(uint8_t zona, float quota, float alfa1, float b1, float b2, float d, float pesoNeve, float& mus,
                   float& muw);
// μ1 against a parapet or wall (uniform case).
double CoeffForma7();
// μ2 of the drift against a parapet or wall of height h (cm).
double CoeffForma8_DM_08(uint8_t zona, float quota, float h);
// Drift length ls = 2h limited to 5..15 m (h in m).
double LunghezzaAccumulo(double h);
// Line load of snow overhanging the eaves (daN/m): layer thickness d in m.
double CaricoNeveSporgente_DM08(double ce, double ct, double qsk, float alfa, float quota, double d);
// Line load on snow guards (daN/m): horizontal distance b in m.
double CaricoNeveOstacoli_DM2008(double ce, double ct, double qsk, float alfa, float quota, double b);

} // namespace neve
