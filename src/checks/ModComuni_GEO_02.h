#pragma once
// Settlements of footings on layered soil: stresses in depth (geostatic
// stresses of the column, increments under a strip or a rectangle by the
// elastic solutions of Flamant and Boussinesq) summed over sub-layers.
//
// Units: lengths cm, pressures and moduli daN/cm², unit weights daN/m³,
// settlements cm, time years.
#include <array>

#include "checks/ModComuni_GEO_01.h"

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
