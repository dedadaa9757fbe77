#pragma once
// The plinth calculator: contact pressures under a rigid footing and axial
// loads of the piles of a rigid cap (linear stress plane, no tension, any
// polygonal contact section, biaxial eccentricity).
//
// Units: cm, daN, daN·cm, daN/cm². Compression is a negative stress σ; the
// contact pressure p = −σ where σ ≤ 0, else 0.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vantor/Controlli.h"

namespace checks {

// Polygon table: for ring r, column 2r − 1 holds x and column 2r holds y; row
// k is vertex k. A ring of n vertices fills rows 1..n and row 0 repeats row n
// (or, for the rings a split returns, rows 0..n with row n repeating row 0):
// edge k runs from row k − 1 to row k for k = 1..n.
constexpr int MaxVerticiAnello = 100;
constexpr int MaxAnelli = 10;
using TSuv = vantor::TArrayChk<vantor::TArrayChk<float, 0, 2 * MaxAnelli>, 0, MaxVerticiAnello>;
using TInPm = vantor::TArrayChk<int, 0, MaxAnelli>;  // vertex count of each ring

struct TPuntoXY {
    double x = 0, y = 0;
};
using TCoorxy = std::vector<TPuntoXY>;  // footprint vertices, global numbering from 1 (element 0 unused)
struct TAnelloImpronta {
    int primo = 0, ultimo = 0;          // first and last vertex number of a ring
};
using TVInPol = std::vector<TAnelloImpronta>;  // rings from 1 (element 0 unused)

// Section sums about the plan origin.
struct TIntegraliSezione {
    double A = 0, Su = 0, Sv = 0, Suu = 0, Svv = 0, Suv = 0;
};

// The outcome of one combination.
struct TPressioniContatto {
    double C0 = 0, Du = 0, Dv = 0;  // σ(u, v) = C0 + Du·u + Dv·v about the footprint centroid
    double uG = 0, vG = 0;          // footprint centroid
    TSuv contatto{};                // compressed part (global coordinates)
    TInPm numContatto{};
    std::vector<std::vector<double>> pressioni;  // [ring][vertex] p at the footprint vertices (1-based)
    double sigmaPunto = 0;          // raw σ at the given point
    double pMax = 0, pMin = 1.0e20; // kept as given when no contact is found
    double area = 0;                // contact area
};

// Finds the no-tension stress plane for N' (negative when compressing), Mu =
// ∫σ·u dA and Mv = ∫σ·v dA over the footprint rings. Returns false when no
// valid contact exists (the contact would be below 1 % of the footprint or
// has no bending stiffness). `tipo` and `Tat`: plinth type and allowable soil
// pressure; types 11 and 12 set `CodeErrorSlu` to 3 when p max exceeds Tat.
bool CalcolaPressioniParzializzate(uint8_t tipo, double Tat, uint8_t& CodeErrorSlu, int numAnelli,
                                   const TCoorxy& vertici, const TVInPol& anelli, double N, double Mu, double Mv,
                                   TPuntoXY puntoDaCentro, TPressioniContatto& ris);

// Area of ring r of the contact polygon and the resultant R = −∫σ dA over it
// (daN, positive in compression): for a pile ring, the pile load.
void RisultantePressioniAnello(int r, const TSuv& contatto, const TInPm& numContatto, double C0, double Du,
                               double Dv, double uG, double vG, double& area, double& R);

// A column that does not fit on its plinth: plinth code 2 with its text.
constexpr uint8_t CodicePilastroNonCompatibile = 2;
inline constexpr const char* TestoPilastroNonCompatibile =
    "Dimensione pilastro non compatibile con la tipologia di plinto assegnata";
// Sides of the plinth (Bx, By) and of the column in the plinth's axes, cm.
// Returns 0, or 2 with the text in `messaggio` when a side of the column is
// larger than the plinth's or a side is not positive.
uint8_t ControllaDimensioniPilastro(double Bx, double By, double bxPilastro, double byPilastro,
                                    std::string& messaggio);

// Helpers, exposed for the tests.
void AccumulaIntegraliPoligoni(int numAnelli, const TSuv& poligoni, const TInPm& num, TIntegraliSezione& s);
void CaratteristicheSezionePoligonale(int numAnelli, const TSuv& poligoni, const TInPm& num, TIntegraliSezione& s,
                                      double& uG, double& vG);
double AreaTriangolo(double a, double b, double c, double d, double e, double f);
void DistanzaEDirezione(double a, double b, double c, double d, double& lunghezza, double& direzione);

} // namespace checks
