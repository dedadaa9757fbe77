#pragma once
// Ultimate state of reinforced-concrete sections by strain fields, with FRP
// strengthening: the section resultants field by field, the bending check
// with axial force, the resistance domain and the state at first yield.
//
// Units: cm, cm², daN, daN·cm, daN/cm²; bar diameters in mm; strains pure
// numbers inside, per mille in the results. Axial force positive in
// compression; a positive moment compresses the fibres of negative y.
//
// Every entry checks its input first and answers an outcome code of the
// section engine (quarnet::TEsitoSezione, text by TestoEsitoSezione) with a
// zero safety ratio instead of a result it cannot compute.
#include <cstdint>
#include <vector>

#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/quarnet/Ustrutturedatislu.h"

namespace checks {

using quarnet::TListaPuntiFrp;
using quarnet::TSezioneLavoro;
using quarnet::TSezioneNew;
using quarnet::TSezTrasvNew;
// Working bars and FRP points of the turned section (centroidal and turned coordinates).
using TFerriLavoro = std::vector<quarnet::TFerroLavoro>;
using TFrpLavoro = std::vector<quarnet::TFrpLavoro>;

// Extents of the turned section: concrete, bars, FRP.
struct TIngombriSezione {
    double yTop = 0.0, yBot = 0.0;
    double yBarTop = 0.0, yBarBot = 0.0;
    double d = 0.0;     // effective depth: top fibre to lowest bar
    double cTop = 0.0;  // top fibre to top bar
    double cBot = 0.0;  // lowest bar to bottom fibre
    double h = 0.0;
    double yFrp = 0.0;  // lowest FRP point, 0 without FRP
};

// Neutral-axis positions that bound the strain fields.
struct TLimitiCampi {
    double x01 = 0.0, x12 = 0.0, x23 = 0.0, x34 = 0.0, d = 0.0, h = 0.0, xC = 0.0;
};

// Material values of the field evaluations.
struct TParametriCampi {
    double fcd = 0.0, eps_c2 = 0.002, eps_cu = 0.0035, P10 = 1.0;
    double fyd = 0.0, Es = 2.0e6, eps_yd = 0.0, eps_ud = 0.0675, k = 1.0;
    double f_fd = 0.0, eps_fd = 0.0, eps0 = 0.0, fgm = 1.0;
};

// Modes of the field bounds: the strengthening or the bars govern.
constexpr uint8_t ModoFrp = 1;
constexpr uint8_t ModoFerri = 2;

struct TRisultatiCampo {
    double N = 0.0, M = 0.0;
    double EpsC = 0.0; // concrete edge strain
    double EpsS = 0.0; // largest bar tension
    double EpsF = 0.0; // largest FRP strain
};

void RuotaPuntoRiferimento(const TSezioneLavoro& L, double x, double y, double& xr, double& yr);
// Turns the working section (polygons, bars, FRP points) by alfa; no shift.
void PreparaSezioneRuotata(TSezioneLavoro& L, double alfa);
void TraslaSezioneRuotata(TSezioneLavoro& L, double a);
void TraslaSezioneRuotataFrp(TSezioneLavoro& L, double a);
TIngombriSezione CalcolaIngombriSezione(const TSezioneLavoro& L);
TLimitiCampi CalcolaLimitiCampi(double d, double cTop, double cBot, double yFrp, double eps0,
                                double f_fd, double eps_fd, double eps_ud, double eps_yd,
                                double eps_cu, double eps_c2, uint8_t& modo);

// Field evaluations at one neutral axis (x below the top fibre; for field 1
// the height s of the axis above it). They leave the working section as found.
#define CHECKS_CAMPO(nome)                                                                          \
    void nome(bool ParabRett, TSezioneLavoro& L, double xAsse, double yTop, double d, double h,   \
              const TLimitiCampi& lim, const TParametriCampi& p, uint8_t modo, bool TieniFerri,    \
              TRisultatiCampo& r)
CHECKS_CAMPO(RisultantiCampo1);
CHECKS_CAMPO(RisultantiCampo2a);
CHECKS_CAMPO(RisultantiCampo2b);
CHECKS_CAMPO(RisultantiCampo3);
CHECKS_CAMPO(RisultantiCampo4);
CHECKS_CAMPO(RisultantiCampo5);
CHECKS_CAMPO(RisultantiCampo6);
CHECKS_CAMPO(RisultantiCapacitaCampo1);
CHECKS_CAMPO(RisultantiCapacitaCampo2a);
CHECKS_CAMPO(RisultantiCapacitaCampo2b);
CHECKS_CAMPO(RisultantiCapacitaCampo4);
CHECKS_CAMPO(RisultantiCapacitaCampo5);
#undef CHECKS_CAMPO

// Initial strain at the strengthening level left by the moment M0 acting when
// the strengthening was applied (0 when M0·M <= 0).
void TensioniEsercizioIniziali(const TSezioneNew& sez, const TIngombriSezione& ing, double M0,
                               double Es, double Ec, double& SigmaC, double& SigmaS);
double DeformazioneInizialeFrp(const TSezioneNew& sez, const TIngombriSezione& ing, double M0,
                               double M, double Es, double Ec);

// Ultimate bending with axial force (the full check).
int VerificaPressoflessioneSezioneDeformazioni(
    bool CalcolaDefIniziale, bool LeggeParabolaRettangolo, const TListaPuntiFrp& Frp, double M0,
    double NEd, double MEd, double fcd, double eps_c2, double eps_cu, double P10, double Ec,
    double fyd, double eps_ud, double k, double Es, double f_fd, double eps_fd, uint8_t& Campo,
    TSezTrasvNew& Sezione, double& NRd, double& MRd, double& d, double& h, double& x,
    double& CoeffSicurezza, uint8_t& FrpIgnorato, double& EpsC, double& EpsS, double& EpsF,
    double FattoreM, bool MetodoGenerale);

// The wrapper of the member checks.
int VerificaPressoflessioneSezioneCA(bool CalcolaDefIniziale, bool LeggeParabolaRettangolo,
                                     const TListaPuntiFrp& Frp, double M0, double NEd, double MEd,
                                     double fcd, double eps_c2, double eps_cu, double P10, double Ec,
                                     double fyd, double eps_ud, double k, double Es, double f_fd,
                                     double eps_fd, uint8_t& Campo, TSezTrasvNew& Sezione,
                                     double& NRd, double& MRd, double& x, double& CoeffSicurezza,
                                     uint8_t& FrpIgnorato, double FattoreM);

// The same about the other axis: section and FRP points a quarter turn round.
int VerificaPressoflessioneSezioneRuotata(bool CalcolaDefIniziale, bool LeggeParabolaRettangolo,
                                          const TListaPuntiFrp& Frp, double M0, double NEd,
                                          double MEd, double fcd, double eps_c2, double eps_cu,
                                          double P10, double Ec, double fyd, double eps_ud, double k,
                                          double Es, double f_fd, double eps_fd, uint8_t& Campo,
                                          const TSezTrasvNew& Sezione, double& NRd, double& MRd,
                                          double& x, double& CoeffSicurezza, uint8_t& FrpIgnorato,
                                          double FattoreM);

quarnet::TPuntoFrp RuotaPuntoMenoNovanta(const quarnet::TPuntoFrp& p);

// Resistance domain: one (N, M, tag) point per 0.1 cm of neutral-axis travel.
int DominioResistenzaSezioneCA(bool CalcolaDefIniziale, bool LeggeParabolaRettangolo,
                               const TListaPuntiFrp& Frp, double M0, double NonUsato, double SegnoM,
                               double fcd, double eps_c2, double eps_cu, double P10, double Ec,
                               double fyd, double eps_ud, double k, double Es, double f_fd,
                               double eps_fd, double FattoreM, bool TieniFerri,
                               const TSezioneNew& Sezione, quarnet::TArrayP& Dominio);
int DominioResistenzaSezioneRuotata(bool CalcolaDefIniziale, bool LeggeParabolaRettangolo,
                                    const TListaPuntiFrp& Frp, double M0, double NonUsato,
                                    double SegnoM, double fcd, double eps_c2, double eps_cu,
                                    double P10, double Ec, double fyd, double eps_ud, double k,
                                    double Es, double f_fd, double eps_fd, double FattoreM,
                                    bool TieniFerri, const TSezTrasvNew& Sezione,
                                    quarnet::TArrayP& Dominio);

// Bounds of the first-yield evaluation: the lowest bar at eps_yd.
TLimitiCampi CalcolaLimitiCampiCapacita(double d, double h, double eps_yd, double eps_cu,
                                        double eps_c2);

// State at first yield of the lowest bar under NEd.
int CalcolaCapacitaSezioneDeformazioni(bool CalcolaDefIniziale, TSezTrasvNew& Sezione,
                                       const TListaPuntiFrp& Frp, double M0, double NEd, double MEd,
                                       double eps_c2, double eps_cu, double Ec, double Es,
                                       double eps_ud, double fcd, double fyd, double k, double f_fd,
                                       double eps_fd, uint8_t& Campo, double& x, double& d,
                                       double& h, double& EpsC, double& EpsS, double& EpsF,
                                       double& MRd);

} // namespace checks
