#pragma once
// The code rules of the wind action (NTC 2018 §3.3): base reference speed by
// zone and altitude, return-period coefficient, kinetic reference pressure,
// exposure coefficient by exposure category and height. Speeds in m/s,
// pressures in N/m², heights and altitudes in m.
namespace neve {

inline constexpr double DensitaAria = 1.25; // kg/m³

struct TParametriZonaVento {
    double vb0 = 0, a0 = 0, ks = 0; // m/s, m, 1/s
};
// Zones 1..9; false outside.
bool ParametriZonaVento(int zona, TParametriZonaVento& p);
// ca = 1 up to a0, 1 + ks (as/a0 - 1) above it.
double CoeffAltitudineVento(const TParametriZonaVento& p, double altitudine);
// cr of the return period TR (years, at least 1; 50 years gives about 1).
double CoeffRitornoVento(double periodoRitorno);
// qr = ½ ρ vr².
double PressioneCineticaRiferimento(double vr);

struct TParametriEsposizione {
    double kr = 0, z0 = 0, zmin = 0;
};
// Exposure categories 1..5 (I..V); false outside.
bool ParametriEsposizioneVento(int categoria, TParametriEsposizione& p);
// ce(z) = kr² ct ln(z/z0) [7 + ct ln(z/z0)], at zmin below it.
double CoeffEsposizioneVento(const TParametriEsposizione& p, double z, double ct);

} // namespace neve
