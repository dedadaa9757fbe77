#pragma once
// Global checks of the structure, run once per set of results before the
// member checks: regularity in plan and in height, the structural type of a
// reinforced-concrete building, the effects of imperfections and the
// second-order coefficient of every storey. All results form one record,
// TdatiStruCA, kept in the working file NomeFileTmp + ".CtrlStru".
//
// The criteria are plain functions over per-level data (ControllaXxx), so
// that each can be checked by hand; the driver EseguiControlliStruttura
// gathers those data from the model and the linear results.
//
// Units: cm, daN, daN/cm; masses as the solver keeps them (daN s^2/cm).
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "checks/contract/URecordControlliStruttura.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
struct TMur;
}
namespace corlin {
class TDatiCalcoloSEF;
class TPreparaDatiInviluppo;
struct TSefInput;
}
namespace vantor {
class Progresso;
}

namespace checks {

// ---------------------------------------------------------------------------
// Per-level data that the criteria read. Level 0 is the base; level i > 0 the
// floor on top of storey i. Every vector has one entry per level.
struct TRettangolo {
    double XMin = 0, YMin = 0, XMax = 0, YMax = 0;
    double DimX() const { return XMax - XMin; }
    double DimY() const { return YMax - YMin; }
};

struct TDatiLivelliStruttura {
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;                       // design code (5 = 2008, 6 = 2018)
    std::vector<double> Quota;               // mean height of the level's nodes (cm)
    std::vector<TRettangolo> Ingombro;       // plan box of the level's nodes
    std::vector<vantor::TPointD> CentroGeometrico, CentroRigidezze, CentroMasse;
    std::vector<double> QuotaCentroMasse;    // height of the centre of mass (cm)
    std::vector<double> Massa;               // floor mass
    std::vector<double> MomentoPolareMassa;  // about the centre of mass
    // Storey i (entry i >= 1, between levels i-1 and i): shear of the
    // seismic action in X and Y at its foot, mean inter-storey drift of the
    // same action, and the storey stiffness V / d.
    std::vector<double> TaglioX, TaglioY, DriftX, DriftY, RigX, RigY;
    // The solver's floor stiffnesses (lateral in X, Y, torsional), whose
    // ratio gives the torsional radius.
    std::vector<double> RigXPiano, RigYPiano, RigRot;
    // One-storey frame on columns of structural steel only (NTC 2018
    // §7.5.2.1): 1 every column holds nu_d <= 0.3, so the frame is not an
    // inverted pendulum; 0 some column exceeds it; -1 not such a frame.
    int PilastriAcciaioNuContenuto = -1;
};

// ---------------------------------------------------------------------------
// Regularity in plan.

// a) centres of mass and stiffness within 10% of the level's dimension from
// its geometric centre; fills DK, DM and their outcomes.
bool ControllaCentriMasseRigidezze(const TDatiLivelliStruttura& d, TdatiRegPianta& r);
// b) sides of the rectangle enclosing every level's plan: ratio <= 4.
bool RapportoLatiRettangolo(const std::vector<TRettangolo>& ingombri, TdatiRegPianta& r);
// Length of the segment p1-p2 inside the closed polygon (crossings by
// sides, midpoints tested inside).
double LunghezzaInternaRetta(const vantor::TVetPointS& poligono, vantor::TPointD p1, vantor::TPointD p2);
// Largest projection or re-entrant depth of a closed outline found by scan
// lines at the given steps: (horizontal lines' gap, vertical lines' gap).
vantor::TPointS SporgenzeRientriContorno(const vantor::TVetPointS& contorno, double passoX, double passoY);
// c) of the 2008 form: per storey projections within 25% of the building's
// dimension. `contorni` per storey (0..n), closed or empty.
bool ControllaSporgenzeRientri(const std::vector<vantor::TVetPointS>& contorni, TdatiRegPianta& r);
// a) of the 2018 form: every pocket between a storey outline and its convex
// hull at most 5% of the storey area. `contorni` per storey 1..n at index
// s - 1... given as storeys 0..n (entry 0 not judged).
bool ControllaRientranze(const std::vector<vantor::TVetPointS>& contorni, TdatiRegPianta& r);
// d) rigid floors: the first used floor type whose kind decides.
bool ControllaOrizzontamentiRigidi(const nubrel::TInputMovra& m, int numPiani, int numMaster);
// Outline of a storey (closed, counter-clockwise) from its beams, walls and
// slab meshes; empty when the storey has none.
vantor::TVetPointS ContornoPiano(const nubrel::TInputMovra& m, int piano);

// ---------------------------------------------------------------------------
// Regularity in height.
bool ControllaContinuitaVerticale(const nubrel::TInputMovra& m);
// Variations of mass and storey stiffness per level (masses per level,
// stiffness per storey in the same indexing).
bool ControllaVariazioniMasseRigidezze(const std::vector<double>& masse, const std::vector<double>& kx,
                                       const std::vector<double>& ky, TdatiRegAltezza& r);
// Variation of the ratio of resistance to demand between storeys, from
// ResEff, ResRichX, ResRichY already filled (storeys 1..T).
bool ControllaVariazioneRapportoResistenze(vantor::TNormativa normativa, bool telaio, TdatiRegAltezza& r);
std::array<float, 4> RientriTraLivelli(const TRettangolo& a, const TRettangolo& b, bool azzeraSporgenze);
bool ControllaRestringimenti(vantor::TNormativa normativa, const std::vector<TRettangolo>& ingombri, TdatiRegAltezza& r);

// ---------------------------------------------------------------------------
// Storey resistances of the structural type: the horizontal (shear)
// resistance that one column or wall adds to its storey, by its material
// (daN, from cm and daN/cm²). The type compares columns with walls by these
// sums, so every resisting element counts, whatever it is made of.
//
// A column of section area A:
//  - concrete (material kind 0), f = fcd: web crushing of a member of depth
//    0.9 of the section with alpha_c = 1.25, nu = 0.5 and cot(theta) = 1
//    (NTC 2018 eq. 4.1.28): V = A 0.9 1.25 fcd 0.5 0.5;
//  - structural steel (2), f = fu: the whole section at the shear
//    strength fu / sqrt(3) (von Mises): V = A fu / sqrt(3);
//  - timber (3), f = ft,0,k, gamma = gamma_M: V = A ft,0,k / gamma_M.
// Any other kind adds nothing (negative result: the column is left out of
// the storey's vertical load too).
double TaglioPilastroTipologia(uint8_t tipoMateriale, double A, double f, double gamma);
// A wall of length L and thickness t, concrete (f = fcd) or unreinforced
// masonry (f = fm): the same web crushing over 0.9 L, at 40 % as in the
// critical zones of walls (NTC 2018 §7.4.4.5.2.1): 0.36 L t 1.25 f 0.5 0.5.
double TaglioPareteTipologia(double L, double t, double f);
// A cross-laminated timber wall of length L (cm) with n layers, t0 and t90
// the summed thicknesses (mm) of the layers laid at 0 degrees and of the
// others: with k = min(1 + 0.025 n, 1.1) the shear strength of the panel
// fv,k k / gamma_M, over the thinner of the two layer sets, times 2/3
// (the net section of the crossing layers): V = min(t0, t90)/10 f 2/3 L.
double TaglioPannelloXlamTipologia(int numStrati, double t0Mm, double t90Mm, double fvk, double gamma, double L);
// The same from the model's records: a column of section area A whose
// section type is of material kind `tipoMateriale` and material number
// `numMateriale` (concrete fcd, steel fu, the record's second strength, or
// fy when it keeps none; timber ft,0,k and gamma_M of the member checks, 0
// for a timber record that defines nothing); a wall of length L by its
// plate type and material (cross-laminated panels by their layers and the
// timber of the first; concrete walls; masonry walls without a
// reinforced-masonry type by fm, the masonry's first strength). Negative
// for what the type does not rate.
double TaglioPilastroTipologiaModello(const nubrel::TInputMovra& m, uint8_t tipoMateriale, int numMateriale, double A);
double TaglioPareteTipologiaModello(const nubrel::TInputMovra& m, const nubrel::TMur& w, double L);

// The resistance tests of the structural type on the first storey: wall
// structure (walls carry more vertical load and at least 65 % of the
// shear resistance), mixed structure (columns carry at least the walls'
// vertical load; sets Def 1, equivalent to walls, when the columns hold at
// most half the shear resistance and every storey has walls, else 0) and
// frame structure (columns carry at least the walls' vertical load and at
// least 65 % of the shear resistance). False without storeys.
bool VerificaStrutturaPareti(const TdatiTipoStruCA& s);
// Inverted pendulum: half the mass or more above two thirds of the height
// (fills MassePiano, Mup, Mtot, rapp_pend). Torsional deformability: some
// storey's r²/Ls² below 1 (r/Ls at most 0.8 under the code of 2008), Ls
// from the floor's polar mass moment with `usaMassePiano`, else from its
// plan (fills RigXPiano, RigYPiano, Jr, r, Ls, Rapp, Esito_Tors).
bool VerificaPendoloInverso(const TDatiLivelliStruttura& d, TdatiTipoStruCA& s);
bool VerificaDeformabilitaTorsionale(const TDatiLivelliStruttura& d, bool usaMassePiano, TdatiTipoStruCA& s);
bool VerificaStrutturaMista(TdatiTipoStruCA& s);
bool VerificaStrutturaTelaio(const TdatiTipoStruCA& s);

// Structural type, from the resistances already in `s` (per storey) and the
// level data. Returns the type code.
uint8_t ClassificaDaResistenze(const TDatiLivelliStruttura& d, bool usaMassePiano, TdatiTipoStruCA& s);
// Steel columns of a one-storey frame: {largest |N|, area, fyk / gamma_M0}
// each. True when every column holds nu_d = |N| / (A fyk / gamma_M0) <= 0.3
// (to two decimals); a column without area or strength fails the test.
struct TPilastroAcciaioNu {
    double N = 0, A = 0, fyd = 0;
};
bool VerificaSforzoNormalizzatoPilastri(const std::vector<TPilastroAcciaioNu>& pilastri);
const char* TestoTipoStruttura(uint8_t tipo, uint8_t def);

// ---------------------------------------------------------------------------
// Imperfections and second-order coefficient from the storey sums already
// in the records.
bool EsitoEffettiImperfezioni(TdatiEffImperf& d);
uint8_t ClasseTeta(TdatiTeta& d);
// Ductility factor of a linear analysis (NTC 2018 eq. 7.3.8): q when
// T1 >= TC, else 1 + (q - 1) TC / T1, at most 5q - 4.
double FattoreDuttilitaSpostamenti(double q, double T1, double TC);

// ---------------------------------------------------------------------------
// Data gathered from the model and the linear results (levels of the solver
// input, storey shears by section cuts, drifts of the seismic conditions).
// `tipo`: check kind whose results are read (0 SLV).
TDatiLivelliStruttura RaccogliDatiLivelli(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc);

// Storey heights: 0 for level 0, the difference of the mean heights of
// levels i and i - 1 for level i.
std::vector<double> CalcolaAltezzeInterpiano(const TDatiLivelliStruttura& d);
// The storey of a solver node (its level; a node bound to a rigid body
// takes its master's), -1 when it lies on none.
int PianoNodoImperfezioni(const corlin::TSefInput& in, int nodo);
// Whether a solver member stays out of the imperfection sums: it must join
// two storey levels, and a member other than a column must rise by more
// than 10 cm (a brace, not a floor's beam).
bool EscludiAstaImperfezioni(const corlin::TSefInput& in, int asta);
// A horizontal cut through walls for the imperfection sums: its height and
// the wall plate groups it crosses.
struct TTaglioPareteImperfezioni {
    double Z = 0;
    std::vector<int32_t> Gruppi;
};
// The cuts of every storey's walls (entry i for storey i, entry 0 empty):
// each wall group is cut at the highest of its nodes on level i, where
// its elements of storey i pass their forces to the floor, unless nothing
// of the group lies below (its foot stands on level i); groups cut at one
// height share a cut.
std::vector<std::vector<TTaglioPareteImperfezioni>> TagliPareteImperfezioni(const corlin::TSefInput& in,
                                                                            std::size_t N);
// The imperfection sums of every storey, member by member at the end of
// each member that stands higher (HEd of the seismic conditions in global
// axes, QEd = G1 + G2 + psi2 Q of the axial forces), to which the walls add
// what crosses their cuts (TagliPareteImperfezioni), and their ratios;
// true when negligible (NTC 2018 §4.2.3.5, EN 1993-1-1 §5.3.2(4)).
bool CalcolaEffettiImperfezioni(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc,
                                const TDatiLivelliStruttura& d, TdatiEffImperf& im);
// How far above a storey's foot (cm) its horizontal cut is taken: the
// storey shear and the vertical load of theta.
inline constexpr double QuotaTaglioPiano = 5;
// The terms of theta of every storey (NTC 2018 §7.3.1): P through a cut
// just over the storey's foot, V the storey shear, dr = mu_d times the
// drift of the reduced spectrum, h the storey height; P and V stay 0 under
// a non-linear analysis or a seismic assessment. Returns the class.
uint8_t CalcolaDatiTetaPiani(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc,
                             const TDatiLivelliStruttura& d, TdatiTeta& t);

// The driver: fills the whole record.
void EseguiControlliStruttura(bool StimaTipologia, bool LsAvanzato, bool EffettoImperfezioni, bool CalcoloTeta,
                              const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc,
                              corlin::TPreparaDatiInviluppo& inviluppo, TdatiStruCA& record,
                              vantor::Progresso* progresso);

} // namespace checks
