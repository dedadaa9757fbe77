#pragma once
// The plinth calculator: contact pressures under a rigid footing and axial
// loads of the piles of a rigid cap (linear stress plane, no tension, any
// polygonal contact section, biaxial eccentricity).
//
// Units: cm, daN, daN·cm, daN/cm². Compression is a negative stress σ; the
// contact pressure p = −σ where σ ≤ 0, else 0.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checks/foundations/Micropali.h"
#include "checks/foundations/Pali_ProcedureComuni.h"
#include "checks/geotech/ModComuni_GEO_02.h"
#include "checks/foundations/Pali_ProgettoSezione.h"
#include "checks/foundations/Plinti_Punzonamento.h"
#include "checks/sections/UArmatureComuni.h"
#include "checks/generation/Plinti_StruttureDati.h"
#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Strutture.h"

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

// ---------------------------------------------------------------- geometry

namespace checks {

struct TPuntoPalo {
    float x = 0, y = 0;
};
// Pile positions relative to the plinth centre, in the order and place the
// check lays them (`GeometriaImprontaPlinto`, turned by the plan rotation
// `ang` in degrees: a two-pile cap has its piles along y at 0, along x at
// 90), unrounded: types 1..10 fill points 1..n of `punti` (element 0
// unused, 8 elements); other types leave them as they are.
void CalcolaPosizioniPaliPlinto(int tipo, std::vector<TPuntoPalo>& punti, double Ra, int ang);

// A pile cap whose piles would stand outside it or overlap: code 15 with the
// Italian reason. Rp pile radius, R clear edge distance, Ra radius of the
// circle of the pile centres.
uint8_t ControllaPaliPlinto(int tipo, double Rp, double R, double Ra, std::string& messaggio);

// The plan geometry of a plinth.
struct TGeometriaPlinto {
    int numPali = 0;
    std::vector<TPuntoXY> pali;       // 1..numPali (element 0 unused)
    std::vector<TPuntoXY> contorno;   // cap outline, 1..n (element 0 unused)
    TCoorxy vertici;                  // footprint, 0 the centre
    TVInPol anelli;                   // rings from 1
    int numVertici = 0;
    double A = 0, xG = 0, yG = 0;     // footprint area and centroid
    double W0 = 0, W = 0;             // own weight, and the one added to the actions
    double lunghezzaCaratteristica = 0;
};
struct TDatiGeometriaPlinto {
    int tipo = 0;
    int ang = 0;                      // plan rotation, degrees
    double Rp = 0, R = 0, Ra = 0;     // pile caps
    double Bx = 0, By = 0;            // direct footings
    double Hc = 0, Ht = 0;            // base height and pyramid height (type 11)
    double H = 0;                     // height for the weight (Hc, Hc + Ht for type 11, 0 for type 13)
    double areaSommita = 0;           // |Ax·Ay| of type 11
    bool pesoProprio = true;
};
void GeometriaImprontaPlinto(const TDatiGeometriaPlinto& d, TGeometriaPlinto& g);

// ---------------------------------------------------------------- cantilevers of direct footings

// Resultant and moment about the face of a trapezoidal line load from the
// face (qf) to the edge (qe) over L.
void RisultanteTrapezio(double L, double qe, double qf, double& R, double& Mf);

struct TMensolaPlinto {
    double taglio = 0, momento = 0, lunghezza = 0, qBordo = 0, qFaccia = 0;
};
// The two cantilevers of a direct footing for one family: `pressioni[i][j]`
// the pressure of combination i (1..n) at outline point j (0..8, compression
// positive), `centro[i]` the linear stress at the centre (compression
// negative). Points 2, 6 (sides of length Bx) give `primaCoppia`, points 4,
// 8 `secondaCoppia`. The grid is rounded to 1/1000 in place and the centre
// values change sign, as the family tables keep them afterwards.
void MomentiMensolaPlintoDiretto(const TCoorxy& punti, std::vector<std::vector<double>>& pressioni, double eccY,
                                 double eccX, int n, double l1, double l2, double By, double Bx,
                                 std::vector<double>& centro, TMensolaPlinto& primaCoppia,
                                 TMensolaPlinto& secondaCoppia);

// ---------------------------------------------------------------- bars and sections

// Bar diameter (mm, even) and count for an area (cm²); `n` the wanted count
// on entry, never lowered. Returns false (nothing chosen) on a zero diameter.
bool ScegliDiametroENumeroBarre(int Dmax, int Dmin, double A, int& n, int& diametro, double& area);
int DimensionaBarrePerArea(int& n, double& A, int Dmax, int Dmin);
double AreaBarre(double n, double fi);
// Spacing (cm) of a mesh carrying `percRete` % of the main steel As.
double CalcolaMagliaRete(int diamRete, double magliaMin, double As, double percRete, double magliaMax);
int NumeroBarrePercentuale(int p, int fi, double A);

struct TProgettoFlessione {
    double x = 0, As = 0, As1 = 0, MRd = 0, cs = 0;
    double sigmaS = 0, sigmaC = 0;
    bool esito = true;
    int stato = 0;
    // Designed in the elastic range: MRd is the lesser of the bars'
    // first-yield moment and the ultimate one.
    bool campoElastico = false;
};
// Service stresses of a cracked rectangle b × h with As at depth d (no
// compression steel, no tension in the concrete, modular ratio n) under M
// (daN·cm): the concrete at the compressed edge and the bars.
void TensioniSezioneRettangolareFessurata(double b, double d, double As, double n, double M, double& sigmaC,
                                          double& sigmaS);

// The section materials of a plinth: fcd, fyd and Es as given, the
// concrete's εc2 and εcu2 of its class fck (daN/cm²; EN 1992-1-1 table
// 3.1), the bars elastic-plastic to εud = 6.75 %.
quarnet::TMaterialiSLU MaterialiSezionePlinto(double fcd, double fyd, double Es, double fck);
// Limit-state bending design of a B × H section (bars' axis c from the
// faces, k unit factor): As = k·Md/(0.89·fyd·d) and As' = As/2 as the first
// estimate (with the minima), MRd from the section's equilibrium (plane
// sections, parabola-rectangle concrete, NTC 2018 §4.1.2.3.4.2), and the
// bars grown where that estimate does not carry Md; `CodeErrorSlu` gets 12
// when the steel reaches 6 % of the section. Es and fck (daN/cm²) of the
// bars and the concrete.
TProgettoFlessione ProgettoFlessioneSezioneRettangolareSLU(vantor::TNormativa normativa, double fcd, double fyd, double c,
                                                           double H, double B, double k, double Md,
                                                           uint8_t& CodeErrorSlu, double Es, double fck);
// The same section held in the elastic range (NTC 2018 §7.2.5: the
// foundation stays elastic): the ultimate design `r` of the section, its
// bars grown, the compression bars kept at half of them, until their first
// yield (the bars at fyd/Es or the compressed edge at εc2, plane
// sections, parabola-rectangle concrete, elastic-plastic bars, NTC 2018
// §4.1.2.3.4) carries Md, up to 6 % of the section; MRd then the lesser of
// the first-yield and the ultimate moment and cs = MRd/Md. Es and fck
// (daN/cm²) of the steel and concrete.
void ProgettoFlessioneCampoElastico(vantor::TNormativa normativa, double fcd, double fyd, double Es, double fck,
                                    double c, double H, double B, double Md, TProgettoFlessione& r);
// εc2 of a concrete of characteristic strength fck (daN/cm²): 2 per mille
// up to C50/60 (EN 1992-1-1 table 3.1).
double EpsC2Plinto(double fck);
// Allowable-stress design; `CodeErrorSlu` 12 or 51.
TProgettoFlessione ProgettoFlessioneSezioneRettangolareTA(int n, double sigmaCAmm, double sigmaSAmm, double c,
                                                          double H, double B, double Md, uint8_t& CodeErrorSlu);
struct TProgettoPressoflessione {
    int caso = 0;
    double Amin = 0, As = 0;
};
// N compression positive (daN), M daN·m.
TProgettoPressoflessione ProgettoPressoflessioneRettangolareSLU(int B, int H, double k, double fcd, double fyd,
                                                               double N, double M, double c);

// One real root of a3·x³ + a2·x² + a1·x + a0 = 0.
long double RadiceRealeCubica(long double a0, long double a1, long double a2, long double a3);
struct TVerificaTA {
    int caso = 0;
    double sigmaC = 0, sigmaS = 0, sigmaM = 0, Amin = 0;
};
// Section s (depth) × t, the same steel As on both faces (raised for a
// tension force until the stresses are allowed). N compression positive
// (daN), M daN·m.
TVerificaTA VerificaPressoflessioneRettangolareTA(int s, int t, int n, double N, double M, int Rbk, double c,
                                                  double sigmaSAmm, double& As);

// Crack width of a cracked rectangle b × h (cm) with As (cm²) of bars φ
// (mm) whose axis is `a` from the tension face, under M (daN·cm), by
// EN 1992-1-1 §7.3.4: the steel stress of the cracked section with the
// modular ratio n, the effective tension area of depth
// hc,ef = min(2.5·a, (h − x)/3, h/2), εsm − εcm = max((σs − kt·fct,eff/ρ·
// (1 + αe·ρ))/Es, 0.6·σs/Es) with αe = Es/Ecm, and sr,max = 3.4·c +
// 0.425·0.8·0.5·φ/ρ, c = a − φ/2 the cover of the bars. Es, Ecm and fct,eff
// daN/cm²; wk in mm.
struct TFessuraPlinto {
    double x = 0, sigmaS = 0, sigmaC = 0, hcEff = 0, rhoEff = 0, epsilon = 0, srMax = 0, wk = 0;
};
TFessuraPlinto AperturaFessurePlinto(double b, double h, double a, double As, int fi, double M, double n, double Es,
                                     double Ecm, double fctEff, double kt);

struct TDatiTaglioPlinto {
    vantor::TNormativa normativa = vantor::TNormativa::DM2018;
    int metodo = 0;
    char duttilita = 'B';
    double tauC0 = 0, tauC1 = 0;
    double fcd = 0, fck = 0, fctd = 0, fyd = 0;
    double b = 0, d = 0, As = 0, Vd = 0;
    double sigmaSAmm = 0, a = 0;
    double P1 = 0, P2 = 0, P3 = 0, P5 = 1, P6 = 0.5;  // CRd,c, vmin, k1, national factor, ν1
};
struct TRisTaglioPlinto {
    double VRdMax = 1e15, VRd = 0, Aw = 0, cs = 100;
};
TRisTaglioPlinto VerificaTaglioPlinto(const TDatiTaglioPlinto& d);

} // namespace checks

// ---------------------------------------------------------------- sliding of direct footings

namespace checks {

// One sliding term of a plinth.
struct TRisSlittPlintoDir {
    float TaglioMax = 0, Nmaxslitt = 0, Frd = 0, CoeffSicSlitt = 0;
    bool Eseguita = false, Esito = true;
    uint8_t CodError = 0;
};
struct TDatiSlittamentoPlinto {
    vantor::TNormativa normativa = vantor::TNormativa::DM2018;
    int metodo = 0;
    bool drenata = true;
    double V = 0, VA2 = 0, N = 0, NA2 = 0;  // sliding force and vertical load, main and A2 actions
    double fi = 0, c = 0, cu = 0;          // soil at the base (degrees, daN/cm²)
    double B = 0, L = 0;                   // base sides, cm
    double ex = 0, ey = 0, exA2 = 0, eyA2 = 0;
    bool breve = true, lungo = true;
};
// Short-term and long-term sliding of a direct footing over the main and the
// A2 actions; the smaller safety factor of each term is kept. Drained, the
// resistance is friction alone, N·tan δ / γR with δ = 2/3 φ' (the effective
// cohesion c' does not count); undrained it is A'·cu / γR on the effective
// area A' = (B − 2·ex)·(L − 2·ey).
void VerificaSlittamentoPlinto(const TDatiSlittamentoPlinto& d, const TFattoriParzialiGeo& f,
                               TRisSlittPlintoDir& breve, TRisSlittPlintoDir& lungo);
// The partial factors of sliding from the model's geotechnical factor groups
// (`gruppi`: M1, M2, spread foundations R1, R2, R3, then the piles; each
// spread group holds bearing then sliding). The Eurocodes take design
// approach 1; the Italian codes approach 2 when only that one is asked,
// else approach 1 (A1 with R1, A2 with R2).
TFattoriParzialiGeo FattoriScorrimentoPlinto(const std::array<std::array<float, 4>, 9>& gruppi,
                                             vantor::TNormativa normativa, bool soloApproccio2);
// The verdicts: codes 135 (short term, when run) and 136 (long term); a
// factor of exactly 1 fails.
void EsitoSlittamentoPlinto(TRisSlittPlintoDir& breve, TRisSlittPlintoDir& lungo);

} // namespace checks

// ---------------------------------------------------------------- socket of a precast column

namespace checks {

// The socket's input: outer sizes Bx, By, height Hb, wall thickness S,
// joint and bar cover (cm); walls 1 rough, 2 smooth; bar limits (mm) and
// the largest spacing of the vertical bars (cm); steel and concrete
// strengths (daN/cm²); the governing actions at the socket (N, T daN, M
// daN·cm) of the ultimate family and of the rare, frequent and
// quasi-permanent sets, with their steel stress and crack-width limits
// and switches.
struct TDatiBicchiere {
    int metodo = 0;  // 0 limit states, otherwise allowable stresses
    int tipoParete = 1;
    double Bx = 0, By = 0, Hb = 0, S = 0, giunto = 0, copBic = 0, cop = 0;
    int diamMin = 8, diamMax = 12, diamMaxVert = 14;
    double distMaxVert = 20;
    double fyd = 0, fctd = 0, sigmaAmmFe = 0;
    double N = 0, T = 0, M = 0;
    std::array<double, 3> Nsle{}, Tsle{}, Msle{}, sigmaLimAcc{}, wkLim{};
    std::array<bool, 3> tensioni{}, fessure{};
};
// A socket whose hole has no size or whose steel has no strength: nothing is
// designed (code in `CodeErrorRes_B`, with the Italian reason).
constexpr uint8_t CodiceBicchiereNonValido = 8;
struct TRisBicchiere {
    int Ecc = 0;  // 0 small, 1 large eccentricity model
    int FiOri = 0, NOrizBic = 0, FiOriB = 0, NOrizBicB = 0;
    double AfOri = 0, NsdOrB = 0, NrdOrB = 0, SigmaO_FeB = 0;
    int FiVerX = 0, FiVerY = 0, NVerBicX = 0, NVerBicY = 0, NverBic = 0, FiVerBicch = 0;
    double AfVerX = 0, AfVerY = 0, NsdVerXB = 0, NsdVerYB = 0, NrdVerXB = 0, NrdVerYB = 0, SigmaV_FeXB = 0,
           SigmaV_FeYB = 0;
    double CoeffSicB = 0;
    bool JEsitoB = true;
    // Service sets rare, frequent, quasi-permanent.
    std::array<double, 3> FHB{}, FVB{}, SigmasH{}, SigmasV{}, WH{}, WV{}, CoeffSicBTens{}, CoeffSicBFess{};
    std::array<bool, 3> JesitoTens{true, true, true}, JesitoFess{true, true, true};
    uint8_t CodeErrorSlu_B = 0;  // embedment depth: 4, 5, 6 rough walls, 9, 10, 11 smooth walls
    uint8_t CodeErrorRes_B = 0;  // 7 horizontal bars do not fit, 8 vertical bars do not fit
    std::array<uint8_t, 3> CodeErrorTens_B{}, CodeErrorFess_B{};  // 30 34 36, 31 35 37
    std::string messaggio;
};
// Design and check of the socket walls (bars from the required areas with
// the plinth's bar helpers; service checks raise the counts, at most 255).
TRisBicchiere ProgettoVerificaBicchiere(const TDatiBicchiere& d);

} // namespace checks

// ---------------------------------------------------------------- base actions and the plinth driver

namespace checks {

// Combination families of a plinth, in computing order.
enum TFamigliaPlinto { FamSleR = 0, FamSleF, FamSleQp, FamSluA2, FamSldA1, FamSldA2, FamSluA1, NumFamiglie };

// Column actions of one combination: N, Mx, My (daN·m), Tx, Ty (daN).
// `PesoPlinto`: the part of N that is the plinth's own body, when the
// actions already hold it (node reactions of the solver): it acts at the
// plinth's centre, so the column's eccentricity does not move it.
struct TAzioneColonna {
    double N = 0, Mx = 0, My = 0, Tx = 0, Ty = 0;
    double PesoPlinto = 0;
};
// Resultant at the base of the plinth (daN, daN·cm, cm).
struct TRisultanteBase {
    double N = 0, ex = 0, ey = 0, Mx = 0, My = 0, Tx = 0, Ty = 0, x = 0, y = 0;
};
// The column at the footprint centroid (xG, yG); W own weight, H base height.
TRisultanteBase RisultanteAzioniBasePlinto(const TAzioneColonna& a, double xG, double yG, double W, double H);
// The action record of a combination: the column eccentricity on the plinth
// and the shear taken by tie beams.
TAzioneColonna AzioneColonnaSuPlinto(const TAzioneColonna& c, double eccX, double eccY, bool collX, bool collY);

// ---------------------------------------------------------------- piles of a plinth

struct TRisFamigliaPlinto;

// Number of piles of a plinth type: 1 and 13 one, 2 two, 3 three, 4 and 5
// four, 6 and 7 five, 8 and 9 six, 10 seven; 0 for footings.
int NumeroPaliTipoPlinto(int tipo);

// Axial loads of the piles of a rigid cap (each pile a point that takes no
// tension): P_k ≥ 0 with ΣP = N, ΣP·x = N·xr, ΣP·y = N·yr, (xr, yr) the
// point of the resultant. With every pile pressed and a symmetric layout this
// is P_k = N/n + My·x_k/Σx² + Mx'·y_k/Σy². Piles that the plane would pull are
// left out and the rest solved again. Returns false (loads 0) when N ≤ 0 or
// the resultant falls outside what the pressed piles can balance.
bool CarichiPaliCapRigido(const std::vector<TPuntoXY>& pali, int n, double N, double xr, double yr,
                          std::vector<double>& carichi);

// The soil layers of a pile (14-column table; unit weights daN/cm³): a layer
// needs E ≥ 5, thickness ≥ 20 cm, c' ≥ 0, φ ≥ 0, γ ≥ 0.0004 daN/cm³,
// OCR ≥ 1, and N_SPT > 0 for the SPT method (5), qc > 0 for the cone method
// (4); the soil's ν ≥ 0.05 and G ≥ 1; the layers must reach the pile's tip
// (`profondita` below the top of the table). Otherwise code 47 and the last
// layer is taken 5000 cm thick, so that the pile can still be computed.
uint8_t ControlloStratigrafiaPali(int numStrati, TMatStratigrafia& t, double profondita, double nu, double G,
                                        int metodo);

// The actions of one combination family reduced to one pile: entry 0 the
// family envelope (N the least pile load, moments and shears the largest),
// entry i the envelope over combinations 1..i of the largest pile load (sign
// kept) and head moments, with the shears of combination i alone; shears
// shared by the n piles. Moments daN·cm.
struct TAzioniPaliFamiglia {
    int conteggio = 0;
    Tvett N{}, Mx{}, Tx{}, My{}, Ty{};
    double Nmax = 0;
};
TAzioniPaliFamiglia InviluppoAzioniPali(const TRisFamigliaPlinto& fam, int n);
// The partial factors of the piles' soil checks under the seismic
// combinations of the Italian codes: approach 2, M1 on the soil, R3 of the
// pile's kind on the axial capacity (NTC 2018 and NTC 2008 §7.11.5.3.2 with
// §6.4.3.1 Tab. 6.4.II).
TFattoriParzialiGeo FattoriPaliSismici(const TFattoriParzialiGeo& statici);
// γT of the lateral capacity under the seismic combinations: that of set R3
// (Tab. 6.4.VI), as the program takes it for the pile's kind.
double GammaTPaliSismico(int tipoPalo);

// Pile data of a plinth on piles.
struct TDatiPaliPlinto {
    TDatiPaloVerticale palo;              // soil, capacity method, D, L, depths
    TFattoriParzialiGeo fattori;
    bool approccio2 = true;
    int profili = 1;                      // soil profiles (correlation factors)
    bool breveTermine = false;
    double CsCaricoLimiteVertPali = 1;               // required axial safety factor
    double Gterreno = 0, CoeffPoissonT = 0.3; // soil shear modulus and Poisson ratio
    double Ecls = 0;                      // concrete modulus, daN/cm²
    double My = 0;                        // yield moment of the pile section, daN·cm
    double CoeffSuolo = 1, AgZona = 0;    // soil factor and design acceleration (g)
    // The shaft: forces along the pile, its bars and spiral. Kh the
    // horizontal subgrade modulus (daN/cm³; 0 derives it from the soil's
    // deformation moduli along the pile).
    bool progettaSezione = false;
    double Kh = 0;
    int NumeroSezioni = 5;                // stretches along the pile
    double Es = 2.0e6;
    double cop = 5;                       // cover to the spiral, cm
    int FilongMin = 16, FiLongMax = 26, nMin = 6, FiStaffe = 8;
    double DistMinStaffe = 5, DistMaxStaffe = 25;
    double cotTetaMin = 1, cotTetaMax = 2.5;
    bool sismica = true;
    // One set of bars along the whole pile; otherwise (limit states) the
    // part below the most stressed section gets its own, fewer bars.
    bool armaturaUniforme = true;
    // Settlements of the pile, when asked: the soil column, the years of
    // creep and the vertical subgrade modulus (daN/cm³; 0 none).
    bool VerifCedim = false;
    TarrayColStra colonna;
    double anniCedimenti = 0, Kwv = 0;
    // Micropiles instead of bored or driven piles.
    bool micropali = false;
    TDatiMicropaloPlinto micropalo;
    // Injected resin piles: their capacity from the in-situ readings along
    // the shaft (Bustamante-Doix) or the user's limit load; nothing else of
    // the pile is checked (its section is the designer's product sheet).
    bool resina = false;
    TPaloResinaArmatoIn resinaIn;
    // The kinematic bending at the layer interfaces (soft soils with sharp
    // stiffness contrasts in zones of high seismicity, NTC 2018
    // §7.11.5.3.2, EN 1998-5 §5.4.2): asked by the plinth preferences, with
    // the surface accelerations ag·S (g) of the ultimate and of the damage
    // limit state.
    bool ConsideroAzCinematich = false;
    double amaxSlv = 0, amaxSld = 0;
};
// The actions and displacements at one section of the most stressed pile
// under one combination: N, moments about X and Y (daN·cm), shears along X
// and Y (daN), displacements along X and Y (cm), rotations of the planes X
// and Y (rad).
struct TAzioneSezionePalo {
    double N = 0, Mx = 0, My = 0, Tx = 0, Ty = 0, Ux = 0, Uy = 0, RotX = 0, RotY = 0;
};
// The shaft of the most stressed pile: forces along it (envelopes of the
// ultimate families per section), bars, spiral and buckling.
struct TRisSezionePaloPlinto {
    bool eseguita = false;
    double Kh = 0, lambda = 0;
    // Critical length in the soil (cm; 0 when the soil's shear modulus is
    // not given) and the pile's behaviour: flexible when Lc <= L.
    double Lc = 0;
    bool flessibile = false;
    std::vector<double> z, Nmax, Mx, My, Vx, Vy;  // per section: envelopes (moments daN·cm)
    // The actions along the pile of every combination of every family that
    // ran: [family][combination from 0][section from the head]. A
    // combination that loads no pile keeps no section.
    std::array<std::vector<std::vector<TAzioneSezionePalo>>, NumFamiglie> lungo;
    TRisProgettoPalo progetto;
    // The lower stretch, when the bars are not uniform and one is left
    // below the most stressed section: its first section (from 0, the
    // upper stretch's rows are those before it), its length (cm) and its
    // own design over its sections (the governing row among them but the
    // tip). `progetto` then holds the upper stretch's bars and each row's
    // check with its own stretch's bars.
    struct TTrattoInferiore {
        bool eseguito = false;
        int primaSezione = 0;
        int lunghezza = 0;
        TRisProgettoPalo progetto;
        int governante = -1;
        // Under allowable stresses: its own sections with its own bars.
        TRisProgettoPalo::TEsercizio tensioniAmmissibili;
    } inferiore;
    double Pk = 0, NsdCritico = 0, csCritico = 10000;  // buckling of the pile in the soil
    // Under allowable stresses: the shaft as laid under the method's
    // combinations, its governing section's stresses against the allowed
    // ones (the factor 1000 with no stress); with a lower stretch, the
    // upper stretch's sections only.
    TRisProgettoPalo::TEsercizio tensioniAmmissibili;
};
// Compression of the pile's concrete section under the 2018 code: N up to
// 0.45·fcd·π·D²/4.
struct TVerNAssPalo {
    double AreaCls = 0, Nsd = 0, Nrd = 0, CoeffSic = 0;
    bool eseguita = false, esito = true;
};
struct TRisPaliPlinto {
    bool eseguita = false;
    int numPali = 0;
    uint8_t CodeErrorSlu = 0;             // 47 soil layers
    uint8_t CodeErrorCaricoLimite = 0;    // 130 axial capacity
    uint8_t CodeErrorCaricoUltTrasv = 0;  // 40 lateral capacity
    uint8_t CodeErrorCaricoAssiale = 0;   // 180 compression of the section (2018 code)
    uint8_t CodeErrorPressoFlessione = 0; // 42 bending of the shaft, 49 bars above the code's maximum,
                                          // 101 not performed (no subgrade modulus)
    uint8_t CodeErrorTaglio = 0;          // 46 shear of the shaft, 147 a pitch below the least one
    uint8_t CodeErrorCaricocritico = 0;   // 41 buckling
    std::array<uint8_t, 3> CodeErrorSle{};  // 43, 44, 45 service stresses of the shaft
    TRisSezionePaloPlinto sezione;
    bool Verifcedim = false;              // the settlements were worked out
    TCedimentiPalificata CedPalo;         // the most loaded pile of each service family
    TVerNAssPalo VerNsd;
    TAzioniPaliFamiglia slu, a2;
    bool PaloTeso = false;
    TRisCaricoVerticale verticale;
    TRisCaricoTrasversale trasversale;
    // The partial factors of the governing axial and lateral checks, for
    // the record, the report and the result window: the set
    // (TInsiemeFattoriGeo; 0 not kept: resin piles, micropiles' own check,
    // other codes), the resistance factors of base, shaft and tension and γT;
    // `XiTrasversale` the correlation factor ξ the lateral capacity was
    // divided by besides γT (0 where the check keeps none).
    uint8_t InsiemeVerticale = 0, InsiemeTrasversale = 0;
    double GammaRBase = 0, GammaRLaterale = 0, GammaRTrazione = 0, GammaT = 0, XiTrasversale = 0;
    TRisMicropaloPlinto micropalo;
    // The kinematic moments at the layer interfaces, of the ultimate and of
    // the damage limit state: added to the bending of every ultimate
    // (damage-limit) combination at the section nearest each interface, in
    // the forces along the pile, the design of the shaft and its checks.
    TAzioniCinematichePalo cinematiche, cinematicheSld;
    // The kinematic push on the head per ultimate combination (from 0),
    // along X from the X shear and along Y from the Y shear (daN, daN·cm):
    // reported beside the interface moments, not added to the head actions;
    // `cinematicheTestaFuoriCampo` when the expression does not hold for this
    // pile (its values 0) and the smallest 1 − 0.01·D·Kh·L³/EJ found.
    std::vector<double> PhX, PhY, MomPhX, MomPhY;
    bool cinematicheTesta = false, cinematicheTestaFuoriCampo = false;
    double denominatoreCinematico = 0;
    // The damage-limit combinations: the axial capacity (171), the
    // compression of the section (181, 2018 code) and the bending of the
    // designed shaft (143: its least factor not above 1).
    struct TSldPalo {
        bool eseguita = false;
        TRisCaricoVerticale verticale;
        TVerNAssPalo VerNsd;
        // The governing section: its depth, actions, resistant moment and,
        // as for the ultimate rows, the resistance split along the acting
        // moment (MrdXSLD = MRd |MsdXSLD| / M) with its axial force.
        double Sez_SLD = 0, NsdSLD = 0, MsdXSLD = 0, MsdYSLD = 0, MRd = 0, CoeffSicSLD = 1e4;
        double NrdSLD = 0, MrdXSLD = 0, MrdYSLD = 0;
        // The same for the lower stretch's sections with its own bars.
        double Sez_SLDINF = 0, Nsd_SLDINF = 0, MsdX_SLDINF = 0, MsdY_SLDINF = 0, MRdInf = 0, CoeffSic_SLDINF = 1e4;
        double Nrd_SLDINF = 0, MrdX_SLDINF = 0, MrdY_SLDINF = 0;
        uint8_t CodError = 0, CodeErrorCaricoAssiale = 0, CodeErrorPressoFlessione = 0;
        // The cap's tie as laid against its most loaded pile (140).
        double MdCapo = 0, MRdCapo = 0, CoeffSicCapo = 1e4;
        uint8_t CodeErrorFlessioneCapo = 0;
        // Shear of the designed shaft, per section (those of the ultimate
        // design): the largest |Tx|, |Ty| of the damage-limit combinations,
        // the resistance with the spiral laid and the damage-limit
        // strengths, cot θ and the factor; code 144 when a section fails.
        bool taglioEseguito = false;
        std::vector<double> VsdXSLD, VsdYSLD, Tau_VrdSLD, VettCotanTeta_Sld, CsTaglioSLDm;
        double csTaglioMin = 100;
        bool EsitoTaglioSld = true;
        uint8_t CodeErrorTaglio_SLD = 0;
    } sld;
    std::string messaggio;
};

struct TDatiCalcoloPlinto {
    TDatiGeometriaPlinto geometria;
    double pilastroX = 0, pilastroY = 0;     // column sides in the plinth axes, cm
    double eccX = 0, eccY = 0;               // column eccentricity, cm
    bool CollXvalido = false, CollYvalido = false;  // tie beams in X, Y
    std::array<std::vector<TAzioneColonna>, NumFamiglie> famiglie;  // combinations from 0
    vantor::TNormativa normativa = vantor::TNormativa::DM2018;
    int metodo = 0;
    bool EseguiSld = false;
    // The damage-limit families for the bearing capacity of a direct
    // footing alone (the run's check, after the calculator).
    bool eseguiQlimVSLD = false;
    double Tat = 1e10;                       // allowable soil pressure, daN/cm²
    // Reinforced concrete of the footing.
    double fcd = 0, fyd = 0, cop = 5;
    // The clear covers of the body (`cop`) and of the piles (`pali.cop`)
    // come from the durability sets of the body and of the piles (cm,
    // CopriferroDurabilitaFondazione) instead of the model's covers.
    bool CalcDa_Durab = false;
    TDatiDurabilita Dati_DurabPli, Dati_DurabPal;
    // The strengths of the brittle mechanisms (shear of the body, of the cap
    // and of the piles, punching): an existing material's of an assessment
    // over the code's partial factors; 0 those above. Punching takes αcc
    // fck / gammaCFragile and CRd,c = 0.18 / gammaCFragile.
    double fcdFragile = 0, fydFragile = 0;
    double gammaCFragile = 1.5, alfaCC = 0.85;
    // "Progetto plinto in campo elastico": the bending design and the
    // pile-cap sections hold the bars within their first yield.
    bool progCampoElastico = false;
    double fyk = 0, fctm = 0;                // minimum steel of the cap
    int diamMinArm = 12, diamMaxArm = 26;    // bars of the body, mm
    // The bottom mesh's two layers the depths are taken on (mm): the lower
    // (a direct footing's first direction, a pile cap's tie) and the upper;
    // 0 the least diameter allowed. CalcoloPlinto sets them from the bars
    // it lays.
    int fiStrato1 = 0, fiStrato2 = 0;
    // The body's hoops (mm): the plinth preferences' diameter, which the
    // sheet draws them with; on the two-pile cap its vertical stirrups,
    // round the tie (DiametroStaffeTirantePlinto). 0 not given.
    int diamStaffoni = 0;
    double omo = 15;                         // modular ratio of the service stresses
    // Allowable-stress method (`metodo` nonzero): the allowable stresses of
    // the concrete and of the bars (daN/cm²) and the concrete's cube
    // strength Rbk.
    double sigmaAmmCls = 0, sigmaAmmFe = 0;
    int Rbk = 0;
    double Rck = 0;                          // the concrete's cube strength, under every method
    bool tensioniSle[3] = {true, false, true};  // service stresses of the cap: rare, frequent, quasi-permanent
    TDatiTaglioPlinto taglio;                // strengths and code parameters of the shear check
    // Soil at the base for sliding.
    double fi = 0, c = 0, cu = 0;
    bool slittamentoBreve = true, slittamentoLungo = true;
    TFattoriParzialiGeo fattori;
    // Plinths on piles: the piles are checked when asked.
    bool verificaPali = false;
    TDatiPaliPlinto pali;
    // Service of a direct footing's bars: the largest bar spacing (cm), the
    // crack switches and limits (mm) of the rare, frequent and
    // quasi-permanent families, the concrete's modulus and tensile strength
    // (daN/cm²), the steel's modulus.
    double passoMaxBarre = 30;
    bool fessureSle[3] = {false, true, true};
    double wkLim[3] = {0.4, 0.4, 0.3};
    double Ecm = 0, Es = 2.0e6;
    // The socket of a precast column, when the plinth has one: its sizes,
    // bars, strengths and limits; the driver fills its actions from the
    // families (`AzioniBicchierePlinto`).
    bool bicchiere = false;
    TDatiBicchiere datiBicchiere;
    // Bearing capacity only (the steps of a seismic assessment): the soil
    // under the footing, the piles' axial and lateral capacity; no design
    // of the body, of the socket or of the pile sections, no sliding. The
    // run sets the second set of soil factors to 1 and drops the second
    // design approach alone.
    bool SoloVerQlim_Pga = false;
    // Under the Italian codes the soil checks of the ultimate rows take
    // different partial factors by the kind of combination (NTC 2018
    // §7.11.1 and §7.11.5.3.1 Tab. 7.11.II, NTC 2008 §7.11.5.3.1 Tab.
    // 7.11.II): the static rows the approach of the preferences, the
    // seismic rows unit factors on the actions (set A1), M1 on the soil
    // and the seismic γR. `SluDivise`: the families mix both and the rows
    // of each kind are given apart (column actions, as the families hold
    // them); `SluSoloSismiche`: every ultimate row is seismic (a step of an
    // assessment). Neither: every ultimate row is static.
    bool SluDivise = false, SluSoloSismiche = false;
    std::vector<TAzioneColonna> SluStaticheA1, SluStaticheA2, SluSismiche;
};
// The partial factors of sliding for the seismic rows: approach 2 (M1) with
// the seismic γR of sliding.
TFattoriParzialiGeo FattoriScorrimentoSismici(const TFattoriParzialiGeo& statici);
// The base resultant of each column action of `azioni` on the plinth of
// geometry `g` (rows from 1, element 0 empty), as the families take them.
std::vector<TRisultanteBase> RisultantiBasePlinto(const TDatiCalcoloPlinto& d, const TGeometriaPlinto& g,
                                                  const std::vector<TAzioneColonna>& azioni);

struct TRisFamigliaPlinto {
    std::vector<TRisultanteBase> base;           // per combination
    std::vector<std::vector<double>> caricoPali; // per combination, piles from 1 (daN, compression positive)
    std::vector<std::vector<TPuntoXY>> momentiPali; // per combination, piles from 1: head moments (x: from My, y: from Mx), daN·m
    std::vector<std::vector<double>> pressioni;  // direct footings: [combination from 1][outline point 0..8]
    std::vector<double> centro;                  // direct footings: σ at the centre per combination (from 1)
    double pMax = 0;                             // largest contact pressure
    double caricoPaloMax = 0, caricoPaloMin = 0;
    bool eseguita = false;
};

// The bars of a cap on two or more piles: the tie over the piles (at least
// the minimum of a member in bending), the bars of the other face, the
// bent-up bars of the shear, and the service stresses of the tie section
// under the most loaded pile of the rare, frequent and quasi-permanent
// families (cracked section, no tension in the concrete) and the crack
// widths of the families asked for (`AperturaFessurePlinto`, the tie 'cop'
// from the tension face; kt 0.6 rare, 0.4 frequent and quasi-permanent).
struct TArmaturaCapoPali {
    bool eseguita = false;
    double As = 0, AsMin = 0, AsEff = 0;       // tie: needed, minimum, laid (cm²)
    int nBarre = 0, fi = 0;                    // tie bars
    int nCompressi = 0;                        // bars of the other face (same diameter)
    int nSagomati = 0;                         // bent-up bars of the shear (tie diameter)
    std::array<double, 3> Md{}, sigmaC{}, sigmaS{}, csTens{};  // per service family
    std::array<uint8_t, 3> CodeErrorTens{};    // 22 rare, 23 frequent, 24 quasi-permanent
    std::array<double, 3> wk{};                // crack width, mm
    std::array<double, 3> csFess{100, 100, 100};
    std::array<bool, 3> fessEseguita{};
    std::array<uint8_t, 3> CodeErrorFess{};    // 25 rare, 26 frequent, 27 quasi-permanent
};

// A cap on one pile (or the pile's head without a cap) as a column section
// 2·(R + Rp) square under the pile's load and head moment, with the same bars
// on two opposite faces: the governing combination (largest steel), the
// bars, the ultimate check of the bars laid.
struct TCapoUnPalo {
    bool eseguita = false;
    double Lato = 0;                 // side of the section, cm
    double AfPlinto1 = 0, Amin = 0;  // steel of one face: designed, least (cm²)
    int NPlinto1 = 0, DiamPlinto1 = 0;  // bars of one face: count, diameter (mm)
    // Governing pile load (daN) and head moment (daN·cm: the record's
    // Momsoll; the calculation's own daN·m figure is not kept).
    double Nmax1 = 0, M = 0;
    double NRd = 0, MRd = 0, cs = 1e10;
    double sigmaC = 0, sigmaS = 0;   // allowable stresses: the governing combination's stresses
};

// The bottom bars of one side of a direct footing, laid for the ultimate
// steel (sets A1 and A2, at least the minimum of a member in bending) and
// raised 0.5 cm² at a time until the service stresses and the crack widths
// of the families asked for pass, or the steel reaches 4 % of the section.
struct TArmaturaPlintoDiretto {
    bool eseguita = false;
    double b = 0, h = 0;                       // section, cm
    double AsSlu = 0, AsMin = 0, As = 0;       // ultimate, minimum, laid (cm²)
    int n = 0, fi = 0;                         // bars laid
    bool limite = false;                       // 4 % reached with a check still failing
    // Rare, frequent, quasi-permanent: the family's largest moment (daN·cm)
    // and its checks.
    std::array<double, 3> M{}, sigmaC{}, sigmaS{}, wk{};
    std::array<double, 3> csTens{100, 100, 100}, csFess{100, 100, 100};
    std::array<bool, 3> esitoTens{true, true, true}, esitoFess{true, true, true};
    std::array<bool, 3> tensEseguita{}, fessEseguita{};
};

// A direct footing under the damage-limit combinations of sets A1 and A2
// (NTC 2018 §7.3.6.1, §7.11.5.3.1): the largest cantilever moment and shear
// of each pair of sides against the bars laid (rectangular stress block,
// the design strengths of the ultimate checks) and the shear resistance of
// the section (codes 140 bending, 141 shear).
struct TSldPlintoDiretto {
    bool eseguita = false;
    // x: the section of width Bx (first pair of sides), y: By.
    double MdX = 0, MdY = 0, MRdX = 0, MRdY = 0, csX = 1e4, csY = 1e4;
    double VdX = 0, VdY = 0;
    TRisTaglioPlinto taglioX, taglioY;
    uint8_t CodeErrorFlessione = 0, CodeErrorTaglio = 0;
};

// The outcome of one plinth.
struct TRisultatiPlinto {
    uint8_t CodeErrorSlu = 0, CodeErrorFlessione = 0, CodeErrorTaglio = 0;
    std::string messaggio;                       // Italian text of the first failure
    TGeometriaPlinto geometria;
    std::array<TRisFamigliaPlinto, NumFamiglie> famiglie;
    TMensolaPlinto mensolaX, mensolaY;           // direct footings: sides of length Bx (x) and By (y)
    TProgettoFlessione flessioneX, flessioneY;
    TArmaturaPlintoDiretto armaturaX, armaturaY; // direct footings: the bars laid and their service checks
    // Service codes of a direct footing per family: stresses 22, 23, 24,
    // cracks 25, 26, 27.
    std::array<uint8_t, 3> CodeErrorSleTens{}, CodeErrorSleFess{};
    TRisTaglioPlinto taglioX, taglioY;
    TSldPlintoDiretto sldDiretto;                // direct footings, when the damage-limit checks run
    TRisPunzonamentoPlinto punzonamento;         // direct footings: the governing ultimate combination
    TRisSlittPlintoDir SlittBt, SlittLt;
    TRisPaliPlinto pali;
    double MdCapo = 0, VdCapo = 0;               // caps on piles: design moment (daN·cm) and shear (daN)
    TArmaturaCapoPali armaturaCapo;
    TCapoUnPalo capoUnPalo;
    bool bicchiereEseguito = false;
    TDatiBicchiere datiBicchiere;                // the socket's data with the governing actions
    TRisBicchiere bicchiere;
    bool completato = false;
};

// The governing actions at the socket (N, T daN, M daN·cm): over the
// ultimate combinations of sets A1 and A2 (of A1 alone where the code
// designs on it, FamigliaStrutturalePlinto) the largest |N| of the column
// (the plinth's own body, where the actions hold it, is below the socket), the largest of
// |Tx|, |Ty| and the largest of |Mx|, |My| (each on its own); the same over
// each service family (rare, frequent, quasi-permanent).
void AzioniBicchierePlinto(const TDatiCalcoloPlinto& d, TDatiBicchiere& b);

// The bars of the two sides of a direct footing (after the ultimate bending
// design of the driver) and their service checks: stresses of the cracked
// section with the modular ratio `omo` (NTC 2018 §4.1.2.2.5: 0.60·fck rare,
// 0.45·fck quasi-permanent, 0.8·fyk rare) and crack widths
// (`AperturaFessurePlinto`, kt 0.6 rare, 0.4 frequent and
// quasi-permanent), each where `tensioniSle` and `fessureSle` ask.
void ArmaturaEsercizioPlintoDiretto(const TDatiCalcoloPlinto& d, TRisultatiPlinto& r);
// The damage-limit bending and shear of a direct footing (after the bars
// are laid, which carry the damage-limit moments too): `TSldPlintoDiretto`.
void VerificaSldPlintoDiretto(const TDatiCalcoloPlinto& d, TRisultatiPlinto& r);

// The body of a cap on two or more piles, as a cantilever that carries the
// most loaded pile: Md = Ra·|N max| (sets A1 and A2) on a section 2·(R + Rp)
// wide and as high as the cap, designed in bending (code 12 when the steel
// passes 6 %, 18 when the design does not reach Md); the shear of the most
// loaded pile on the cap's characteristic width with the shear span
// min(Ra, spacing of the bent-up bars) (code 33; 52 when it crushes the
// strut).
void VerificaCapoPali(const TDatiCalcoloPlinto& d, TRisultatiPlinto& r);
// A cap on one pile: bars for the largest steel of the ultimate combinations
// (A1 and A2), raised by 0.5 cm² a face until the section carries every
// combination or the two faces reach 4 %; code 145 when it does not carry
// them, 53 when the bars do not fit or pass 6 %.
void VerificaCapoUnPalo(const TDatiCalcoloPlinto& d, TRisultatiPlinto& r);

// Settlements of the most loaded pile under each service family: its
// elastic shortening under the pile load (with the pile's own weight), the
// spring term and the layered settlement of an equivalent footing at the
// tip loaded by the pile load less a third of the shaft capacity.
void CedimentiPaloPlinto(const TDatiCalcoloPlinto& d, TRisultatiPlinto& r);

// The grout-soil bond of the layers of a strata column for micropiles, from
// the top of the column down: a layer with an undrained cohesion cu is
// clay, qs = α·cu with the adhesion factor of bored piles (0.9 up to
// 0.25 daN/cm², 0.8 up to 0.5, 0.6 up to 0.75, 0.4 above); any other layer
// is medium sand, qs = (1 − sin φ)·σ'v·tan(2φ/3) with σ'v at the layer's
// middle (submerged unit weight below the water table). The pressure of the
// injection is left out (it is in the expansion of the borehole): the safe
// side of the Bustamante-Doix charts.
std::vector<TStratoMicropalo> StratiMicropaloDaColonna(const TarrayColStra& colonna);

// The pile phase of a plinth on piles: pile actions of the ultimate families,
// soil layers, axial capacity of the most loaded and of the most pulled pile
// (sets A1 and A2) and lateral capacity; codes 47, 130, 40.
void VerificaPaliPlinto(const TDatiCalcoloPlinto& d, TRisultatiPlinto& r);
// The base actions and the pile loads of the rows `azioni` taken as family
// `f` (rows from 1) on the geometry of `r`; false when a row has no balance.
bool FamigliaRighePlinto(const TDatiCalcoloPlinto& d, int f, const std::vector<TAzioneColonna>& azioni,
                         const TRisultatiPlinto& r, TRisFamigliaPlinto& fam);

// Whether the members of a plinth and its piles (footing bars and crushing,
// socket, cap bending and shear, pile and micropile sections) are designed
// on family `f`. NTC 2018 §6.4.2.1 and §6.4.3.1 design foundations with
// approach 2 alone, A1+M1+R3, the structure as the soil: the A2 rows the
// run still forms there design nothing. The older codes and the Eurocodes
// (design approach 1, both combinations) keep them.
constexpr bool FamigliaStrutturalePlinto(vantor::TNormativa normativa, int f)
{
    return f != FamSluA2 || normativa != vantor::TNormativa::DM2018;
}

// The suspension stirrups (mm) the two-pile cap closes round its tie (its
// sheet's Pos F).
constexpr int DiametroStaffeSospensionePlinto = 8;

// The closed stirrups (mm) a pile cap of type `tipo` lays round its tie's
// bars, outermost at the cover: on the two-pile cap both its vertical
// stirrups (the sheet's Pos A, `fiStaffoni` mm, the body's hoops) and its
// suspension stirrups hold the tie, which rests on the thicker of the two;
// 0 for the other caps and the direct footings, whose bottom bars lie on
// the cover themselves.
constexpr int DiametroStaffeTirantePlinto(int tipo, int fiStaffoni)
{
    return tipo != 2 ? 0 : (fiStaffoni > DiametroStaffeSospensionePlinto ? fiStaffoni : DiametroStaffeSospensionePlinto);
}

// Effective depth (cm) of a layer of the bottom mesh of a plinth `H` deep:
// the model's cover is to the outermost bar (EN 1992-1-1 4.4.1.1(1), NTC
// 2018 §4.1.6.1.3), so the lower layer's axis lies at the cover plus half
// its bar and the upper layer's (`secondoStrato`, a direct footing's second
// direction) a lower bar and half its own bar higher: d = H - c - φ1/2, or
// H - c - φ1 - φ2/2, with the diameters `fiStrato1`, `fiStrato2` of `d`.
// A cap whose tie is held by closed stirrups (DiametroStaffeTirantePlinto)
// has those outermost: its tie lies a stirrup higher, d = H - c - φst - φ1/2.
double AltezzaUtilePlinto(const TDatiCalcoloPlinto& d, double H, bool secondoStrato);

// One plinth, one call: compatibility of column and piles, footprint, base
// actions and contact pressures or pile loads of every family; for direct
// footings the cantilever actions, the bending design and the shear check of
// the two directions, and the sliding check. No state outside the returned
// record: plinths may be computed on different threads. The depths are
// those of the bars laid: from the least diameter, again on the diameters
// laid until they stay.
TRisultatiPlinto CalcoloPlinto(const TDatiCalcoloPlinto& d);

} // namespace checks
