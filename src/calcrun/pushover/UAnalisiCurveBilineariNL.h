#pragma once
// Global results of a pushover analysis: the capacity curve reduced to the
// equivalent single-degree-of-freedom system, its equivalent bilinear
// (elastic - perfectly plastic) curve by the equal-energy rule of NTC 2018
// C7.3.4.2, the displacement demand and capacity of the four limit states,
// the peak ground acceleration the structure withstands with its return
// period, the equivalent linear system, and the plan-irregularity
// coefficient of the deformed shape at the control level.
//
// Units: displacements in cm, forces in daN, masses in daN·s²/cm; spectral
// accelerations in the units of the spectrum's g (cm/s²); PGA values in g.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/corlin/TFeCalcolo_Nl_Dati.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Strutture.h"

namespace calcrun {

using vantor::TPointD;
using vantor::TPointS;
using vantor::TVetPointD;
using vantor::TVetPointS;

// Limit states in the order of the result record.
enum TStatoLimiteNL : int { SL_SLC = 0, SL_SLV = 1, SL_SLD = 2, SL_SLO = 3 };

// The response spectrum of one limit state as the bilinearisation reads it.
// A user spectrum gives its ordinates for ag = 1 g (they scale with the
// PGA) and its surface acceleration.
struct TSpettroNL {
    nubrel::TSpettroSito Sito;
    bool Utente = false;
    std::vector<double> PeriodiUtente, OrdinateUtente; // ordinates in units of g for ag = 1 g
    double AccSuperficie = 0;                           // user spectrum: surface acceleration, in g
    double g() const { return Sito.g; }
    double Fattore1() const { return Sito.SsOrizz; }
    double Fattore2() const { return Sito.St; }
    double TC() const { return Sito.TCOrizz; }
    // Soil amplification S (FattoreAmplificazioneSpettro).
    double FattoreAmplificazione() const;
    // Elastic spectral acceleration at T (units of g() per g: cm/s²).
    double Se(double T) const;
    // The same spectrum with its rock acceleration set to pga (in g).
    TSpettroNL ConAg(double pga) const;
};

// The result record is the one the pushover results keep.
using TRisultatoBilineare = corlin::TRisultatoAnalisiBilineare;
using TBloccoStatoLimiteNL = corlin::RisultatoNLStatoLimite;
// Block of a limit state in the order SLC, SLV, SLD, SLO.
TBloccoStatoLimiteNL& BloccoStato(TRisultatoBilineare& r, int stato);
const TBloccoStatoLimiteNL& BloccoStato(const TRisultatoBilineare& r, int stato);

// Result of the equal-energy fit of an equivalent curve.
struct TBilineare {
    double KStar = 0, FStarMax = 0, FStarY = 0, DStarY = 0, DStarU = 0;
    double Area = 0; // area under the equivalent curve up to d*u
};

// Every point divided by Γ (in x and y); `discendente` says whether the
// curve holds a point after its running maximum (two decimals, ≥).
TVetPointD CurvaSistemaEquivalente(const TVetPointD& curva, double gamma, bool& discendente);
// Equal-energy bilinear fit; the secant through the point of the curve at
// `fattoreSecante` times the peak, the ultimate point where the curve falls
// to (1 − drop/100) of the peak. The curve needs at least two points and a
// last point off zero displacement (EMovra otherwise).
// Peak and ultimate point of a curve Q scaled to forces on both axes: the
// peak force (the last point that reaches it), the ultimate point U where
// the curve falls to (1 − drop/100) of the peak after it, or its last point,
// and `conta`, the index of U's segment end.
double CercaPuntoUltimo(const TVetPointD& Q, double percDecadimento, size_t& conta, TPointD& U);
TBilineare BilinearizzaCurva(const TVetPointD& curva, double percDecadimento, double fattoreSecante = 0.6);
// Displacement capacities of SLC, SLV, SLD, SLO on the equivalent system.
std::array<double, 4> SpostamentoCapacita(double dStarU, double dSLV, double dSLD, double gamma,
                                          double dSLC = 0);
TVetPointD CurvaBilineare(const TBilineare& b);
// Displacement demand of the equivalent system (NTC 2018 C7.3.4.2).
double SpostamentoRichiesto(double TStar, double TC, double Se, double qStar);
// One limit state's displacement check: the demand d*max·α of its spectrum
// against the capacity, their ratio to two decimals and the outcome.
void VerificaSpostamentoStatoLimite(const TSpettroNL& sp, double TStar, double qStar, double alfa, double capacita,
                                    TBloccoStatoLimiteNL& blk);
// Equivalent linear system: de, Fe.
void SistemaLineareEquivalente(double TStar, double TC, double Fy, double dy, double du, double& de, double& Fe);

struct TParametriAnalisiBilineare {
    // Spectra in the order SLV, SLD, SLC, SLO (as the solver input keeps them).
    std::array<TSpettroNL, 4> Spettri{};
    std::array<bool, 4> Verifica{};      // SLC, SLV, SLD, SLO
    std::array<bool, 4> RicercaPGA{};    // SLC, SLV, SLD, SLO
    double PGAInizio = 0.01, PGAFine = 2.0, PGAPasso = 0.01;
    double PercDecadimentoTaglio = 15;
    double ValoreModale = 0;
    double Gamma = 1, MStar = 0, PercM1 = 0;
    // Control displacements of the SLC, SLV and SLD limits found by the step
    // checks (0: none, the state takes d*u).
    double DSLC = 0, DSLV = 0, DSLD = 0;
    // The SLC displacement bounds the SLC capacity (an existing building,
    // whose SLC is a member end at its collapse chord rotation); otherwise
    // SLC takes d*u.
    bool SLCDaRotazioni = false;
    double Alfa = 1;
    std::array<double, 4> TRDomanda{};   // SLC, SLV, SLD, SLO
    // Return period (years) at the site of a PGA (in g); empty: 0.
    std::function<double(double)> TempoRitornoDaPGA;
    // How the curve ended: a curve cut short (a step that converged in no
    // way, the user, a control displacement going back) is refused.
    corlin::TFineCurvaNL FineCurva = corlin::TFineCurvaNL::NonRegistrata;
};

// The whole reduction. Fills the record and the two curves. A curve whose
// end gives no capacity of the structure (FineCurvaDaCapacitaNL) is refused
// with EMovra, the record and the curves untouched. When the
// return period of a capacity PGA cannot be had (a site the hazard data do
// not cover), TR,C and ζ,TR stay 0 and `avviso` gets the reason.
void AnalisiCurvaBilineare(const TVetPointD& curva, const TParametriAnalisiBilineare& p, TRisultatoBilineare& r,
                           TVetPointD& curvaEquivalente, TVetPointD& curvaBilineare, std::string* avviso = nullptr);

// Capacity PGA of one limit state: the largest PGA whose demand does not
// exceed the capacity, where the demand reaches it between the last scanned
// PGA that holds and the first that fails; `trovata` false when the scan
// ends without a failing PGA (the result is then its last PGA checked).
double CercaPGACapacita(const TSpettroNL& spettro, double TStar, double qStar, double alfa, double capacita,
                        double inizio, double fine, double passo, bool& trovata);

// The point of the capacity curve (signed control displacement, base shear)
// where the stored assessment puts a limit state's displacement capacity:
// Γ·d*cap of the state (an existing building's member end at 3/4 θu or θu,
// a new building's first fibre stage or d*u), the base shear interpolated
// on the curve. False when the state was not assessed: not checked, no
// capacity, no curve.
bool PuntoCapacitaStatoLimite(const corlin::TFeCalcolo_Nl_Dati& d, corlin::TStatoLimiteNL stato, TPointD& punto);

// Plan irregularity of the deformed shape at the control level.
struct TNodoProfilo {
    double x = 0, y = 0;        // plan position (cm)
    double RapportoX = 0, RapportoY = 0; // displacement / control displacement
};
struct TNodoEstremo {
    double x = 0, y = 0;
    double Spostamento = 0;     // along the push
};
// `estremi`: smallest y, largest y, smallest x, largest x of the level.
double ProfiloSpostamentiPiano(bool lungoX, const std::vector<TNodoProfilo>& nodiLivello, double xControllo,
                               double yControllo, double spostamentoControllo,
                               const std::array<TNodoEstremo, 4>& estremi, TVetPointS& profilo,
                               TVetPointS& puntiRiferimento, TVetPointS& rettaTraslata);

// Return period of a PGA at a site from the hazard grid (log-log between the
// grid's periods, extrapolated beyond them).
double TempoRitornoDaPGA(const nubrel::TGrigliaPericolosita& griglia, double lat, double lon, double pga);
// The same on the program's hazard grid (the reference data); throws the
// grid's Italian errors when the data are missing or the site lies off it.
double CalcolaTempoRitornoDaPGA_dll(double lat, double lon, double pga);

// The outcome that governs a limit state over all the analyses of a pushover
// run: the analysis with the least ζE = PGA,C / PGA,D among those that
// searched their capacity PGA (the first of equal ones). Analisi is its
// position in the result file's list from 1, 0 when none searched it.
struct TEsitoGovernanteNL {
    int Analisi = 0;
    corlin::TDirAnalisiNL Dir{};
    float PGACapacita = 0, PGADomanda = 0, RapportoPGA = 0;
    int32_t TrCapacita = 0;
    // Analyses of the file whose curve was cut short and gives no capacity
    // (the same for every limit state): the outcome is that of the others.
    int NonValutate = 0;
};
// Per limit state, in the order SLC, SLV, SLD, SLO; all zero when the result
// file holds no analysis.
std::array<TEsitoGovernanteNL, 4> EsitiGovernantiNL(const std::filesystem::path& nomeCalcolo);
// The calculation's line for a governed limit state ("SLV", ...), e.g.
// "Pushover, SLV: ζE = 0.512 (PGA di capacità 0.1234 g) su 16 analisi, governa
// l'analisi 5 Sisma Y+ ecc.+ - Forze statiche", followed by "; 4 analisi non
// valutate (...)" when some curves were cut short.
std::string TestoEsitoGovernanteNL(const char* stato, const TEsitoGovernanteNL& e, int numAnalisi);

} // namespace calcrun
