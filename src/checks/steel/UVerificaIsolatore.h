#pragma once
// Seismic isolators standing as columns: the checks of the devices (vertical
// load in compression and tension, horizontal displacement, and for the
// elastomeric bearings the stresses in the steel inserts, the shear strains
// and buckling), and the checker of the check run that fills the isolator
// data of a column record from its section type and the solver's envelopes.
//
// Units: lengths in cm, layer and plate thicknesses `ti`, `ts` in mm, forces
// in daN, stresses and moduli in daN/cm². A negative axial force is
// compression.
#include <cstdint>
#include <string>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/contract/UVerificheFamiglie.h"

namespace checks {

// Plan area: kinds 1 and 3 Bx·By, kinds 2, 4, 5 π·D²/4, others 0.
double AreaIsolatore(const checkdata::TDatiIso& d);
// Total rubber thickness te (cm): ti ≤ 3 mm: ni·ti/10; thicker layers:
// the two outer ones count 1.4 times, (ni − 2)·ti/10 + 2·1.4·ti/10.
double SpessoreGommaIsolatore(const checkdata::TDatiIso& d);
// Shape factors: kind 1 S1 = Bx·By / (2·(Bx + By)·ti), S2 = side / te;
// kind 2 S1 = D / (4·ti), S2x = S2y = D / te. Other kinds 0.
void FattoriFormaIsolatore(const checkdata::TDatiIso& d, float& S1, float& S2x, float& S2y);

// The options of the vertical-load and displacement checks.
struct TOpzioniVerificaIsolatori {
    bool TrazioneAutomatica = true;  // tensile capacity min(1 MPa, 2·G)·A
    double TrazioneUtente = 0;       // otherwise this one (daN)
    double CoefSicSle = 1.5;         // service vertical load factor
    double CoefSicSlu = 1.5;         // collapse vertical load factor
    double AmplificaSpostamento = 1.2; // SLC displacement amplification
};
// Vertical load at SLC and SLE, horizontal displacement at SLC and SLE.
void VerificaTensioniIsolatori(const checkdata::TDatiIso& d, checkdata::TOutIso& o,
                               const TOpzioniVerificaIsolatori& opz);
// The elastomeric checks (kinds 1 and 2): reduced area, insert stresses,
// shear strains γc, γs, γα, γt and the critical load Vcr.
void VerificaIsolatori(const checkdata::TDatiIso& d, checkdata::TOutIso& o);
// The message of an outcome code 0..14; "" for any other.
std::string TestoEsitoVerificaIsolatore(int codice);

// The checker of the check run (registered for the isolator columns).
bool VerificaColonnaIsolatoreModello(checkdata::TColonna& c, TRisorseVerifica& r);

// The part of the checker that does not touch the solver: the isolator
// data from the section type (`Tipo` and the device values), the demands
// already in `in`, the checks, and the record's outcome. Bad data (no
// isolator section, missing capacities or layers) raise an Italian error.
struct TDemandaIsolatore {
    double NdmaxSLU = 0, NdmaxSLE = 0;      // daN, compression negative
    double SodxSLU = 0, SodySLU = 0, SodmaxSLE = 0; // cm
    double RotX = 0, RotY = 0;              // rad
};
void EseguiVerificaIsolatore(checkdata::TColonna& c, const checkdata::TDatiIso& datiTipo,
                             const TDemandaIsolatore& dem, const TOpzioniVerificaIsolatori& opz, bool avanzate);

} // namespace checks
