#pragma once
// Punching of a direct footing under its column (EN 1992-1-1 §6.4.4(2),
// §6.4.3(3), §6.4.5(3); NTC 2018 §4.1.2.3.5.4 with Circolare C4.1.2.3.5.4):
// the column load less the soil pressure inside a control perimeter at a
// distance a ≤ 2d from the column faces, against the resistance of the
// concrete, enhanced by 2d/a; the governing a is the one of the smallest
// ratio. Units of the input: cm, daN; strengths in N/mm².
#include <cstdint>
#include <string>

namespace checks {

struct TDatiPunzonamentoPlinto {
    double cx = 0, cy = 0;    // column sides, cm
    double Bx = 0, By = 0;    // footing sides, cm
    double d = 0;             // effective depth, cm
    double N = 0;             // column load (compression positive), daN
    double Mx = 0, My = 0;    // column moments about x and y, daN·cm
    double rhoX = 0, rhoY = 0;  // ratios of the bottom bars in the two directions
    double fck = 0;           // N/mm²
    double gammaC = 1.5, alfaCC = 0.85;
    int passi = 40;           // control perimeters between 0 and 2d
};
struct TRisPunzonamentoPlinto {
    bool eseguita = false;
    double a = 0;             // distance of the governing perimeter, cm
    double u = 0;             // its length, cm
    double VEdRid = 0;        // load less the soil inside it, daN
    double beta = 1;          // eccentricity factor
    double vEd = 0, vRdc = 0; // N/mm² at the governing perimeter
    double vEd0 = 0, vRdMax = 0;  // at the column face
    double cs = 100000;       // least vRd / vEd (and vRd,max / vEd,0)
    uint8_t codice = 0;       // CodicePunzonamentoPlinto when cs < 1
    std::string messaggio;
};
constexpr uint8_t CodicePunzonamentoPlinto = 190;
inline constexpr const char* TestoPunzonamentoPlinto = "Verifica a punzonamento del plinto non soddisfatta!";

TRisPunzonamentoPlinto VerificaPunzonamentoPlinto(const TDatiPunzonamentoPlinto& d);

} // namespace checks
