#pragma once
// Settlements of footings on layered soil: stresses in depth (geostatic
// stresses of the column, increments under a strip or a rectangle by the
// elastic solutions of Flamant and Boussinesq) summed over sub-layers.
//
// Units: lengths cm, pressures and moduli daN/cm², unit weights daN/m³,
// settlements cm, time years.
#include <array>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "checks/geotech/ModComuni_GEO_01.h"
#include "platform/vantor/Strutture.h"

namespace checks {

// Per service combination (rare, frequent, quasi-permanent): the Winkler
// term, the layered settlement and their sum; piles add their elastic
// shortening, which the sums include.
struct TCedimentiPlinto {
    std::array<float, 3> Winkler{}, Strati{}, Totale{};
};
struct TCedimentiPalificata {
    std::array<float, 3> Winkler{}, Strati{}, Totale{}, Accorciamento{};
};

struct TTensioniPunto {
    double sx = 0, sy = 0, sz = 0, txy = 0, tyz = 0, txz = 0;
};

double ProfonditaInfluenzaCedimenti(bool quadrata, double B);
bool CoefficienteSpintaAttivaCoulomb(double& Ka, double phi);
void TensioniCaricoPuntuale(double& sx, double& sy, double& sz, double& txy, double& tyz, double& txz, double nu,
                            double z, double y, double x, double Q);
void TensioniCaricoLineare(double& sx, double& sz, double& txz, double z, double x, double P);
void IncrementoTensioniStriscia(int n, double& dsx, double& dsz, double& dtxz, double e, double B, double z,
                                double N);
void IncrementoTensioniRettangolo(int nB, int nL, TTensioniPunto& d, double nu, double L, double B, double z,
                                  double offsetL, double offsetB, double Q);
// Total stresses at depth z under a footing whose base is s deep; `ok` false
// when the earth-pressure coefficient of the layer cannot be formed.
TTensioniPunto TensioniInProfondita(const TarrayColStra& c, bool sottraiSopraBase, double passo, bool& ok, double e,
                                    double s, double L, double B, double z, double q);
// Returns 1 when computed, 0 when a stress point cannot be evaluated.
int CalcolaCedimentoStrati(const TarrayColStra& c, double& profInfluenza, double& cedimento, double delta, double t,
                           double e, double L, double B, double q);
void CalcolaCedimentoFondazione(const TarrayColStra& c, const TMatIncrCarMeccTerr& incrementi,
                                double& profInfluenza, bool& calcolato, double& rapporto, double& cedimento,
                                double divisore, double delta, double t, double e, double L, double B, double q);
void CalcolaCedimentiPlinto(double B, double L, const TarrayColStra& c, TCedimentiPlinto& ris, double t, double k,
                            double e, const std::array<double, 3>& pressioni);
void CalcolaCedimentiPalificata(const TarrayColStra& c, TCedimentiPalificata& ris,
                                const std::array<double, 3>& carichiPalo, const std::array<double, 3>& carichiEquivalenti,
                                double d, double Lp, double Epalo, double k, double t);

} // namespace checks

// ---------------------------------------------------------------- damage limit, crushing, tie beams

namespace checks {

// Residual settlement at the damage limit state under the hyperbolic law
// u = (σ/k)/(1 − σ/σlim); displacements in mm. `esito` 0, 10 (pressure at
// or above the limit) or 11 (residual above the allowed one; also with no
// subgrade stiffness, k ≤ 0).
void VerificaSpostamentoResiduoSLD(double& totale, double& residuo, double& cs, uint8_t& esito, double ammesso,
                                   double k, double sigmaLim, double sigma);

struct TRisSchiacc {
    bool Eseguita = false;
    float X = 0, Rcd = 0, Ed = 0, cs = 0;
    bool esito = true;
    std::string MessErr;
};
// Crushing of the foundation soil (kinds 1 and 2): true when it fails. With
// no action the safety factor is 100.
bool VerificaSchiacciamentoFondazione(int tipo, TRisSchiacc& r, double resistenza, double X, double Ed);

// Axial force of a foundation tie beam: categoriaSuolo 1..7 (A..), categoria
// topografica 1..4; a = a1·a2·ST. Returns false (force untouched) for an
// unknown soil category.
bool CalcolaSforzoCollegamentiFondazione(int categoriaSuolo, int categoriaTopografica, double& forza, double N1,
                                         double N2, double a1, double a2);

// ---------------------------------------------------------------- differential settlements

// Settlements of one plinth: Winkler, layered, total and pile shortening for
// the rare, frequent and quasi-permanent combinations (48 bytes).
struct TDatiCed {
    std::array<float, 3> CedIst{}, CedConsol{}, Cedtot{}, CedPaloAccorc{};
};
struct TDaticed_In {
    std::vector<TDatiCed> CedTot_i;        // from 1
    std::vector<TPuntoPianta> Posizione;   // from 1
    float cedlim = 0;                      // allowed distortion, per mille of the distance
};
struct TRisCedDiffComb {
    double cs = 100, cedMin = 0, cedMax = 0, differenza = 0, distanza = 0, ammesso = 0;
    int32_t iMin = 0, iMax = 0;
    bool verificata = true;
};
struct TRisCedimentiDifferenziali {
    std::array<TRisCedDiffComb, 3> comb{};  // rare, frequent, quasi-permanent
    std::array<int32_t, 3> codici{};
};
// Every pair of plinths is compared: the angular distortion that governs is
// the largest difference of settlement over the distance of the two
// plinths, which need not be the two extremes of the whole foundation.
void VerificaCedimentiDifferenzialiPlinti(int n, vantor::TNormativa normativa, bool tensioniAmmissibili,
                                          TRisCedimentiDifferenziali& ris, bool quasiPermanente, bool frequente,
                                          bool rara, const TDaticed_In& dati);

} // namespace checks

// ---------------------------------------------------------------- earth thrust on walls

namespace checks {

// One layer of a wall's strata column with the values the thrust reads.
struct TStratoParete {
    double Sp = 0, Ps = 0, Psfalda = 0;  // cm, daN/m³
    double fi = 0, c = 0, cu = 0;        // degrees, daN/cm²
    double delta = 0, beta = 0;          // soil-wall friction and ground inclination, degrees
    bool falda = false;                  // the layer lies in the water table
};
struct TColonnaParete {
    std::vector<TStratoParete> strati;   // from the top
    double ProfFalda = 0;                // cm
};
// Total and effective vertical stress at depth z (cm) with a surcharge q
// (daN/cm²); daN/cm².
void TensioniVerticaliStratigrafia(const TColonnaParete& c, double& sv, double& svEff, double z, double q);
// Pseudo-static coefficients (EN 1998-5 Annex E), angles in radians; the
// active one is the larger over the two seismic angles, the passive one the
// smaller. A form that cannot be evaluated gives 1.
void CoefficienteSpintaAttivaSismica(uint8_t categoria, double& K, double amax, double theta, double beta,
                                     double psi, double delta, double phi);
void CoefficienteSpintaPassivaSismica(uint8_t categoria, double& K, double amax, double theta, double beta,
                                      double psi, double phi);

struct TDatiParete {
    double L = 0;                        // wall length, cm
    double quotaTesta = 0, quotaPiede = 0, quotaPC = 0;  // levels, cm (up positive)
    double inclinazionePC = 0;           // degrees
    double sovraccarico = 0;             // daN/m²
    bool riposo = false;                 // at-rest pressures
    double betaM = 1;                    // acceleration-reduction coefficient of the code in use
};
struct TSpettroParete {
    double ag = 0, g = 9.81, SS = 1, ST = 1;
};
struct TPressioniParete {
    double attivaTesta = 0, attivaPiede = 0, passivaTesta = 0, passivaPiede = 0;
};
TPressioniParete CalcolaPressioniTerrenoParete(const TColonnaParete& c, const TDatiParete& p, double kv,
                                               double theta);
// Side 0 passive, otherwise active. The force acts on the part of the wall in
// contact with the soil, from the foot up to the ground level or the head;
// `braccio` is its height above the foot.
void CalcolaSpintaTerrenoParete(vantor::TNormativa normativa, const TColonnaParete& c, const TSpettroParete& s, double& braccio,
                                double& forza, double& pPiede, double& pTesta, int lato, const TDatiParete& p);
// The wall's column from a strata column of the model: per layer its
// thickness, unit weights, φ', c', cu, the water flag, the soil-wall
// friction δ and the ground inclination β; the water depth when the column
// has water. A δ or β that is not a number or not below 90° in size (a
// damaged file) throws with the layer named.
void CostruisciColonnaParete(const vantor2::TColStrato& c, TColonnaParete& out);

} // namespace checks

namespace checks {

// The plinth settlement file ".PlintiGlob2": the count N, cedlim, then N
// entries of settlements (12 Singles) and plan position (x, y). Entry 0 is
// written as the arrays hold it.
void SalvaCedimentiPlinti(const TDaticed_In& d, const std::filesystem::path& p);
// True when the file exists, holds N > 0 and was read whole; a count that
// does not match the length of the file is refused and `d` is left empty.
bool LeggiCedimentiPlinti(TDaticed_In& d, const std::filesystem::path& p);

} // namespace checks
