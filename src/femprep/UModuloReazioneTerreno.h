#pragma once
// Subgrade-reaction modulus and limit (passive) pressure of a strata column
// at a depth, for the soil springs of plinths and piles.
#include "platform/vantor2/Strati.h"

namespace femprep {

// Method 1: from the bearing capacity (Bowles); method 2: Vesic. Inputs in
// daN, cm, daN/m³, degrees; the modulus in daN/cm³. Another method leaves
// `ks` unchanged.
void ModuloReazioneDaMetodo(int metodo, bool conProfondita, double& ks, double D, double nu, double E, double gamma,
                            double phi, double coesione, double beta, double B, double Ef);

// Coulomb's passive coefficient (angles in radians).
void CoefficienteSpintaPassivaCoulomb(double& Kp, double beta, double theta, double delta, double phi);

// Effective vertical stress (daN/cm²) at depth z (cm) below the column's
// top, with a surcharge q (daN/cm²): dry unit weight above the water table,
// submerged below it.
void TensioneVerticaleInProfondita(const vantor2::TColStrato& c, double& sigma, bool& ok, double z, double q);

// Modulus (daN/cm³) and limit pressure (daN/cm²) at depth z for a width B
// and a foundation modulus Ef. The last layer counts 5000 cm thicker; a
// depth below that finds no layer and gives zeros.
void CalcolaModuloReazioneTerreno(const vantor2::TColStrato& c, int metodo, bool conProfondita, double& sigLim,
                                  double& ks, double z, double B, double Ef);

} // namespace femprep
