#pragma once
// The key-value file "SISMICA" of the DORAR.CA filing: the site, the
// seismic action of the four limit states, the partial factors, the
// seismic demand, the least safety factors of the checks considered and
// the thermal action, from the model, the check preferences, the
// verification summary and the drift checks.
#include <array>
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "checks/global/UVerificaSLD.h"
#include "modules/dorarca/UFileDorarCA.h"

namespace nubrel {
class TInputMovra;
}
namespace report {
struct TStatiLimite;
}
namespace checks {
class TVerificaSLD;
}
namespace corlin {
class TDatiCalcoloSEF;
}

namespace dorarca {

// The least safety factors (capacity over demand) of each family of checks,
// and whether the three serviceability combinations were checked. A family
// with nothing checked keeps NessunFattore.
inline constexpr double NessunFattore = 3.4028235e38;
struct TVerificheConsiderate {
    bool SleR = false, SleF = false, SleQP = false;
    double RFT = NessunFattore;                         // bearing capacity of the ground
    double ResST = NessunFattore, ResEQ = NessunFattore; // members at the ultimate state
    double LR = NessunFattore, LF = NessunFattore, LQP = NessunFattore;
    double DFT = NessunFattore;                         // settlements at SLD
    double ResSLD = NessunFattore;                      // members at SLD
    double DnsSLD = NessunFattore, DnsSLO = NessunFattore; // drift at SLD, SLO
};

// The families as the verification summary holds them, so that the filing
// and the summary never disagree: the ground's bearing capacity at SLV
// (footings, piles, rafts); the members' resistance checks (every kind
// but the ground's and the ductility of critical zones) of the concrete,
// steel and timber members, walls, rafts, plinths and piles at SLV, and at
// SLD for the damage state; every check of the three serviceability
// combinations. The drift records, when given, add the storeys' drift
// ratios (limit over drift, the smaller of the two directions) and, with
// their element lists, the elements'. Settlements are kept by no summary
// cell: DFT stays NessunFattore.
TVerificheConsiderate VerificheConsiderate(const report::TStatiLimite& riepilogo, const checks::TVerificaSLD* drift);

// The 3 flags and the 12 factors, each the smaller of 100 and the least
// factor, "%1.2f" (100.00 for a family with nothing checked); last the
// fixed "CP_FSU_EQ_GR=1.00".
void ScriviVerificheConsiderate(const TVerificheConsiderate& v, TRigheDorarCA& out);

// The 35 partial factors of one block, each key the prefix and "_CPA_"...
void ScriviCoefficientiParziali(const std::string& prefisso, bool approccio1, TRigheDorarCA& out);

// The four limit states present (SLV, SLC, SLD, SLO as the model's check
// kinds give them) and each state's block: its probability of exceedance,
// return period, ag, F0, TC*, Ss and Cc of the site ("%1.3f").
void ScriviSpettri(const nubrel::TInputMovra& modello, TRigheDorarCA& out);

// One wall of the wall sums: a reinforced-concrete wall of the newer check,
// marked seismic, with its plan ends (cm), total height (cm) and the design
// shear at its base (daN).
struct TParetePerSomme {
    bool CA = false, NuovaVerifica = false, Sismica = false;
    double Xi = 0, Yi = 0, Xf = 0, Yf = 0;
    double HTot = 0, V = 0;
};
struct TSommePareti {
    int NX = 0, NY = 0;
    double LX = 0, LY = 0, HX = 0, HY = 0, VX = 0, VY = 0; // cm and daN
};
// The walls that take part, by direction: along x when their plan angle
// lies within 45° of 0° or 180° (45° itself included), along y within 45°
// of 90° or 270°.
TSommePareti SommePareti(const std::vector<TParetePerSomme>& pareti);
// The walls of the working folder's ".Pareti" (none without the file).
std::vector<TParetePerSomme> LeggiParetiPerSomme();
// "TS2_NUMERO_PAR_X=" ... "TS3_TAGL_Y=": the counts, then the sums in m
// and kN.
void ScriviSommePareti(const TSommePareti& s, TRigheDorarCA& out);

// The linear analysis as the filing asks it: behaviour factors, periods and
// the analysis kind.
struct TFattoreDirezione {
    double q0 = 0, KR = 0, AlfaU = 0;
    bool Regolare = false; // in elevation
    // The factor's data are there (q0 and kR given).
    bool Completo() const { return q0 > 0 && KR > 0; }
};
// The least and greatest demand-to-capacity ratio ρ = 1 / S of the
// concrete members' bending sections the last check run recorded (S the
// section's safety factor): of the spans that are no foundation beams,
// their three check sections; of the columns that are not composite, their
// foot, middle (unless the checks take the head and foot only) and head,
// and the second direction's where the checks ran straight bending on a
// rectangular column. Steel and timber spans and columns (foundation beams
// and isolators left out) bring the demand-to-capacity ratios Sd/Rd of their ultimate
// member check: steel the section's resistance (bending with axial force)
// and shear and the member's stability, timber bending, shear and
// stability, each where it ran; deformability is no capacity and counts
// nothing. A section without a factor counts nothing; a non-linear static
// analysis gives 1 and 1. `Trovati` is false when nothing counted (no file,
// no member checked).
struct TEstremiRapporti {
    double Min = std::numeric_limits<float>::max(), Max = -std::numeric_limits<float>::max();
    bool Trovati = false;
    void Aggiungi(double r)
    {
        Min = std::min(Min, r), Max = std::max(Max, r);
        Trovati = true;
    }
};
TEstremiRapporti EstremiRapportiTravi(const nubrel::TInputMovra& modello);
TEstremiRapporti EstremiRapportiPilastri(const nubrel::TInputMovra& modello);

struct TDatiAnalisiLineare {
    bool Presente = false;            // a linear calculation to read
    bool EsistenteConIntervento = false;
    TEstremiRapporti RapportiTravi, RapportiPilastri; // of an existing structure
    double qX = 1, qY = 1, qV = 1;
    TFattoreDirezione X, Y;
    double TC = 0;                    // corner period T_C at SLV (s)
    double T1x = 0, T1y = 0;          // first periods at SLV (s)
    bool Dinamica = false;            // horizontal or vertical dynamic analysis
    double C1 = 0;
    int NumLivelli = 0;               // levels of the solver input
    double MassaX = 0, MassaY = 0;    // participating mass of the modes (%)
};
// The ductility demand of one direction: 1 + (q − 1) TC / T1 when TC ≥ T1,
// else q; at most 5q − 4.
double DuttilitaRichiesta(double q, double TC, double T1);
// λ of the static analysis: 0.85 with three storeys or more and T1 ≤ 2 TC
// in both directions, else 1.
double LambdaStatica(const TDatiAnalisiLineare& d);
TDatiAnalisiLineare RaccogliDatiAnalisiLineare(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF* calcolo);
// "AS_ANL_LIN_CRITERIO=" ... the static or dynamic analysis' keys. What
// the model does not hold (the static scheme, the regularity in plan, the
// brittle members' factor of an assessment; the demand-to-capacity ratios
// of an existing structure without concrete members checked) is left out
// and named in `omessi`.
void ScriviDatiAnalisiLineare(const TDatiAnalisiLineare& d, TRigheDorarCA& out, std::vector<std::string>& omessi);

// The pounding check across the technical joints: the preference, the
// four sides' outcomes of the damage-state file (X+, X-, Y+, Y-, lengths
// cm), the foundation level difference of each side from the options (cm)
// and the plan extents of the structure's nodes (cm).
struct TDatiGiunti {
    bool Martellamento = false;
    std::array<checks::TVerificaSLD_Martellamento, 4> Lati{};
    std::array<double, 4> DislivelloFond{};
    bool HaNodi = false;
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
};
// The joint of one direction from its two sides a and b (1..4): none when
// neither was checked (zero height); one side checked, that side; both,
// the side whose total displacement over joint width is the smaller (the
// filing's rule), b on a tie. Returns 0 for no joint, else the side.
int ScegliLatoGiunto(const TDatiGiunti& g, int a, int b);
// "MARTELLAMENTO=" and the two directions' joints, lengths in m, 0.00 for
// a direction without one.
void ScriviGiunti(const TDatiGiunti& g, TRigheDorarCA& out);

struct TDatiFileSismica {
    int32_t FiloCom = 0; // the grid line the two frames share
    // Storeys above the foundation that hold nodes.
    int NumImpalcati = 0;
    TVerificheConsiderate Verifiche;
    TSommePareti Pareti;
    TDatiAnalisiLineare Analisi;
    // Shallow foundations (footings, foundation beams, rafts, pile caps)
    // and piles in the model.
    bool FondSuperficiali = false, FondProfonde = false;
    // A beam span longer than 20 m among the check records.
    bool CampateLunghe = false;
    // The greatest foundation depth of the check records (cm).
    double ProfonditaFondazioni = 0;
    // Some storey's floors carry a load of a snow condition.
    bool NeveSuiPiani = false;
    // The first cantilever longer than 4 m and the first vertical element
    // not carried from below (`PrimoSbalzoLungo`, `PrimoElementoInFalso`),
    // empty when none.
    std::string SbalzoLungo, ElementoInFalso;
    // The rigid-floor criterion of the plan regularity check; -1 when the
    // global checks were not run.
    int RigidoInPianta = -1;
    TDatiGiunti Giunti;
};
// The key writers of the foundations and the geometry, in the file's
// order: "PROF_FOND=" (cm given, written in m), "FOND_SUP_PRESENTI=" and
// "FOND_PRO_PRESENTI=", "ELEM_SBALZO=" and "ELEM_STRUTT_IN_FALSO=" (1 when
// the element named is not empty), "LUNGH_CAMPATE="; and the thermal
// action's keys (considered when ΔTu is not 0).
void ScriviProfonditaFondazioni(double profondita, TRigheDorarCA& out);
void ScriviFondazioniPresenti(bool superficiali, bool profonde, TRigheDorarCA& out);
void ScriviElementiASbalzo(const std::string& sbalzo, TRigheDorarCA& out);
void ScriviLunghezzaCampate(bool campateLunghe, TRigheDorarCA& out);
void ScriviElementiInFalso(const std::string& elemento, TRigheDorarCA& out);
void ScriviAzioneTermica(double deltaTu, TRigheDorarCA& out);
// A plinth type met on a member, plate or node: any type > 0 is a shallow
// foundation; a type on piles a deep one too.
void SegnaPlintoPresente(const nubrel::TInputMovra& modello, int tipo, bool& superficiali, bool& profonde);
// The model's foundations: shallow with a plinth of any type (a pile cap
// too), a member of a foundation section or a raft; deep with a plinth
// type on piles.
void FondazioniPresenti(const nubrel::TInputMovra& modello, bool& superficiali, bool& profonde);
// Whether a span of the working folder's ".Campate" is longer than 20 m
// (false without the file).
bool CampateLungheNeiRecord();
// The first cantilever span of the working folder's ".Campate" longer than
// 4 m (a span of several members counts whole) that has one free end in the
// model (`EstremoLibero`: a span the records call a cantilever but that
// rests on a wall is none), as text for the log ("campata a sbalzo 2-10 del
// piano 1 di 450 cm"); empty when none or without the file.
std::string SbalzoLungoNeiRecord(const nubrel::TInputMovra& modello);
// The greatest depth of a foundation plane below the ground (cm) among the
// check records of the working folder: the ultimate bearing-capacity cases
// run on foundation beams and on rafts, and the plinths checked (their
// foundation plane a cap's height below their top); 0 without any.
double ProfonditaFondazioniNeiRecord(const nubrel::TInputMovra& modello);
// The snow keys: considered when the site's snow data have a zone (the
// snow calculator's) and some storey's floors carry snow; then its zone,
// exposure class and CE (NTC 2018 Tab. 3.4.I), Ct, qsk of the zone at the
// site's altitude (kN/m²), roof type, pitches and shape coefficients
// (0.80 against snow guards) and ψ0, ψ1, ψ2 of snow by altitude.
void ScriviAzioneNeve(const nubrel::TInputMovra& modello, bool neveSuiPiani, TRigheDorarCA& out);
// Load elements and walls carrying a load of a wind condition.
int ContaAssegnazioniVento(const nubrel::TInputMovra& modello);
// The wind keys: considered when the site's wind data have a zone and some
// load element or wall carries wind; then zone, exposure category,
// roughness class, distance from the coast, vb, ct, ce, the greatest and
// least pressure coefficient of the wind data, cd, qb (N/m²) and ψ of wind.
void ScriviAzioneVento(const nubrel::TInputMovra& modello, int assegnazioni, TRigheDorarCA& out);
// The storeys above storey 0 that hold nodes.
int ContaImpalcati(const nubrel::TInputMovra& modello);

// The whole file, in the filing's order. What this program's model holds
// no figure for is left out and named in `omessi` (one Italian line each),
// never written as a made-up value.
TRigheDorarCA ScriviDatiSismici(const nubrel::TInputMovra& modello, const TDatiFileSismica& dati,
                                std::vector<std::string>& omessi);

} // namespace dorarca
