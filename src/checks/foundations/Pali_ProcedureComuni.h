#pragma once
// Piles: vertical stresses along a pile, the Winkler solution of a pile under
// its head actions and the ultimate lateral load (Broms: short, intermediate
// and long piles).
//
// Units: lengths cm, forces daN, moments daN·cm, stresses daN/cm², unit
// weights daN/cm³ (the layer table of piles), Kh daN/cm³.
#include <string>
#include <vector>

#include "checks/geotech/ModComuni_GEO_01.h"
#include "checks/generation/Plinti_StruttureDati.h"
#include "platform/vantor/Strutture.h"

namespace checks {

using Tvett = vantor::TArrayChk<float, 1, 200>;  // values along a pile

// Stresses at depth z (b: limit depth of the pile, zw: water depth):
// total σv, effective σ'v and pore pressure u.
void TensioniVerticaliAProfondita(int n, const TMatStratigrafia& t, bool falda, double z, double b, double zw,
                                  double& sv, double& svEff, double& u);

// Critical length of a pile in an elastic soil (Randolph 1981): Lc =
// D·(Ecls/((1 + 0.75ν)·Gt))^(2/7), the length beyond which a head load no
// longer reaches; the pile is flexible when Lc ≤ L. A soil without shear
// modulus (or any figure that leaves Lc undefined) gives a rigid pile: the
// comparison with L does not hold.
void CalcolaLunghezzaCriticaPalo(double& Lcritica, bool& PaloFlessibile, double Gt, double nu, double Ecls, double D,
                                 double L);

// Semi-infinite elastic beam on Winkler soil under H and M0 at the head;
// `testaBloccata`: head restrained against rotation.
void SollecitazioniPaloWinkler(bool testaBloccata, int ns, Tvett& sezioni, double Ecls, double D, double L, double N0,
                               double H, double M0, double Kh, Tvett& N, Tvett& M, Tvett& T, Tvett& rotazione,
                               Tvett& spostamento, double& lambda);

// Broms' ultimate lateral load, the smallest of the short, intermediate
// (restrained head only) and long mechanisms. `p` is the cohesionless
// reaction gradient 3·Kp·γ·D (daN/cm²), `My` the yield moment of the pile
// section (daN·cm); My ≤ 0 leaves no capacity. `e` (cm) is the height above
// the ground at which the horizontal load acts: the free length of a head
// above the ground, or M/H for a head moment M with the shear H; a
// restrained head is held at that height. e = 0 is the head at ground level.
double BromsIncoerente(double p, double L, double My, bool testaBloccata, double e = 0);
double BromsCoesivo(double cu, double D, double L, double My, bool testaBloccata, double e = 0);

// The layers of the table from the pile head down: layers wholly above the
// head (depth `testa` below the top of the table) are dropped and the layer
// that holds the head keeps only its part below it. The routines that take
// the soil from the pile head (the lateral capacity) read this table, so a
// pile whose head is below ground level is not given the strength of the
// layers it does not cross. Returns the number of layers.
int StratiDallaTestaPalo(int numStrati, const TMatStratigrafia& t, double testa, TMatStratigrafia& sotto);

struct TRisCaricoTrasversale {
    double TagliomaxH = 0, Hult = 0, CoeffSicHult = 0, SisQTRPalo = 0;
};
// The head moments that go with the head shears, entry by entry (daN·cm):
// Mx bends the pile with the shear Hy, My with the shear Hx. `altezza` is
// the free length of the pile above the ground (cm).
struct TMomentiTestaPalo {
    Tvett Mx1{}, My1{}, Mx2{}, My2{};
    double altezza = 0;
};
// `tipoPalo` 0 bored, 1 driven; n1, n2 the counts of the two action sets;
// `My` the yield moment of the pile section, daN·cm, which the caller gets
// from the section engine for the pile's reinforced section (there is no
// default: a pile is short only when its section is strong enough).
// `momenti`: the head moments of a free head, which raise the shear above
// the ground by e = M/H (and the free length); none, or a restrained head,
// leave the load at the ground or at the restraint. Hult is that of the
// governing shear.
// The seismic data of a pile's lateral capacity under the codes before the
// 2005 and 2008 technical codes, which classify the site by zone and soil
// category (OPCM 3274): the zone's design acceleration, 0.35, 0.25, 0.15 and
// 0.05 g for zones 1 to 4 (zone 4 is not seismic under allowable stresses),
// 0 for any other zone; and the soil factor S of the category (1 A .. 5 E,
// 6 S1-S2, 0 none): A 1.0; B, C and E 1.25; D 1.35 (OPCM 3274 §3.2.3,
// Tab. 3.1). For the S1-S2 soils §3.1 gives no factor, only a specific
// study of the site: without it the pile takes the largest of the table,
// never less amplification than soil D, rather than none at all (a factor
// 0 would leave the earthquake out of the soil's passive resistance, the
// static and larger one). A site with no category takes the factor of
// rock. Under allowable stresses S is 1.
double AgZonaSismicaPali(int zona, bool tensioniAmmissibili);
double CoeffSuoloPali(int categoria, bool tensioniAmmissibili);

// `gammaT` the resistance factor of the lateral capacity; 0 takes the
// static one of the code (FattoreTrasversalePalo).
void CalcolaCaricoLimiteTrasversalePalo(vantor::TNormativa normativa, int tipoPalo, int n1, int n2, const Tvett& Hx1,
                                        const Tvett& Hy1, const Tvett& Hx2, const Tvett& Hy2, double Gt, double nu,
                                        bool testaBloccata, double S, double ag, double D, double L, double Ecls,
                                        double My, int numStrati, const TMatStratigrafia& t, TRisCaricoTrasversale& ris,
                                        const TMomentiTestaPalo* momenti = nullptr, double gammaT = 0);
// The static resistance factor γT of a pile's lateral capacity under the
// limit-state codes (`tipoPalo` 0 bored, 1 driven).
double FattoreTrasversalePalo(vantor::TNormativa normativa, int tipoPalo);
// γT of the lateral capacity on the resistance set `insieme` (1 R1, 2 R2,
// 3 R3) of the rows it checks: under NTC 2008 each set its own; the other
// codes one value.
double FattoreTrasversalePaloInsieme(vantor::TNormativa normativa, int tipoPalo, int insieme);

// Kinematic bending of a pile where the earthquake's shear waves cross the
// interface of a soft layer over a stiffer one: the pile is forced to
// follow the free-field curvature there, whatever the structure above
// does. Nikolaou, Mylonakis, Gazetas, Tazoh (2001), Géotechnique 51(5),
// eq. (11), the steady-state moment (no reduction for the number of
// cycles, which is on the safe side):
//   M = 0.042·τc·d³·(L/d)^0.30·(Ep/E1)^0.65·(V2/V1)^0.50,
// with τc = amax·σv the free-field shear stress at the interface (σv the
// total vertical stress, amax the surface acceleration in g), E1 the
// modulus of the layer above, V2/V1 the shear-wave velocity ratio of the
// two layers, √((E2/γ2)/(E1/γ1)) with the same Poisson ratio. Only the
// interfaces inside the pile (below the head, above the tip) where the
// layer below is stiffer are kept; a stiff layer over a soft one or a
// homogeneous soil gives no interface moment. Depths from the top of the
// layer table (columns 1 E, 2 thickness, 5 unit weight, 8 saturated unit
// weight below the water table `zw` when `falda`).
struct TInterfacciaCinematicaPalo {
    double z = 0;                  // below the top of the table, cm
    double zPalo = 0;              // below the pile head, cm
    double tauC = 0;               // daN/cm²
    double E1 = 0, rapportoVs = 0;
    double M = 0;                  // daN·cm
};
struct TAzioniCinematichePalo {
    bool eseguita = false;
    double amax = 0;               // g
    std::vector<TInterfacciaCinematicaPalo> interfacce;
    double Mmax = 0, zMax = 0;     // the largest moment and its depth below the head
};
TAzioniCinematichePalo CalcolaAzioniCinematichePalo(int numStrati, const TMatStratigrafia& t, bool falda, double zw,
                                             double testa, double D, double L, double Ep, double amax);
// The kinematic moment a section of the pile takes (depth z below the head
// of a pile cut in sections `passo` long): that of every interface whose
// nearest section it is, the largest when two fall on one section.
double MomentoCinematicoSezione(const TAzioniCinematichePalo& k, double z, double passo);
// The kinematic moment added to a section's bending (Mx, My): a circular
// pile resists the resultant, so the kinematic moment, whose direction is
// the earthquake's, is laid along the resultant (along X when there is
// none), the worst of the directions.
void SommaMomentoCinematico(double Mk, double& Mx, double& My);

// The kinematic push of the soil on the pile head for a head shear T (daN):
// the head displacement of the pile on its springs y = L³·|T|/(12·EJ) /
// (1 − 0.01·D·Kh·L³/EJ), EJ = π·Ep·D⁴/64, the soil's resultant over the
// pile Ph = y·L/16·γI·(2/3·D)·Kh (daN) and its head moment
// MomPh = ag·γI·6/12·L·Ph (daN·cm). The expression holds for a shaft stiff
// against its springs only: where 1 − 0.01·D·Kh·L³/EJ is not positive the
// displacement would be infinite or change sign, the push is left out
// (`valida` false, both 0) and the interface moments govern.
struct TForzaCinematicaTesta {
    bool valida = false;
    double denominatore = 0;       // 1 − 0.01·D·Kh·L³/EJ
    double Ph = 0, MomPh = 0;      // daN, daN·cm
};
TForzaCinematicaTesta ForzaCinematicaTestaPalo(double T, double D, double L, double Kh, double Ep, double ag,
                                               double gammaI);

} // namespace checks

// ---------------------------------------------------------------- axial capacity

namespace checks {

// Methods of the axial capacity.
enum class TMetodoPaloVerticale : uint8_t {
    Bowles = 0,
    KeriselCaquot = 1,
    Terzaghi = 2,
    Lancellotta = 3,
    MeyerhofCPT = 4,
    MeyerhofSPT = 5,
    PaloResina = 7,
};

// The pile and its soil, common to every method. Depths are measured from the
// top of the layer table; the pile head lies v = max(profFondazione −
// profRiferimento, 0) below it and the tip v + L below it. The layer table
// must reach the tip (the pile calculation cuts its last layer there).
struct TDatiPaloVerticale {
    int TeoriaCalcCaricoLimite = 0; // TMetodoPaloVerticale
    int TipologiaPalo = 0;        // 0 bored, 1 driven
    bool PresenzaFalda = false;
    double Profonditafalda = 0;   // water-table depth, cm
    int moltiplicatore = 1;       // m, on the whole capacity
    double eta = 1;               // shaft multiplier (group efficiency), bored piles
    double profFondazione = 0, profRiferimento = 0;
    double D = 0, LunghPalo = 0;  // cm
    int NumeroStrati = 0;
    TMatStratigrafia CaratteristicaTerreni{}; // unit weights daN/cm³
    double q = 0;                 // surcharge on every vertical stress, daN/cm²
    double V() const;
};

// Result of one action set.
struct TRisPaloVerticale {
    double Qb = 0, Qs = 0, Qlim = 0, SF = 1e20, N = 0;
    double qb = 0;                // unit base resistance, daN/cm²
    bool trazioneRidotta = false; // Qs holds the 70 % shaft of a tension load
    TEsportazionePalo esp;
};

// The layer table of a pile: `NumeroStrati` layers of positive thickness that
// reach at least the tip. Returns 0, or 47 with the Italian reason.
uint8_t ControllaStratiPalo(const TDatiPaloVerticale& d, std::string& messaggio);

// Static formulas (methods 0..3) over loads 1..n + 1 (positive compression);
// `nonDrenata` the short-term (undrained) variant.
TRisPaloVerticale CaricoLimitePaloFormuleStatiche(int n, const Tvett& carichi, const TDatiPaloVerticale& d,
                                                  bool nonDrenata);
// Methods 4 (cone) and 5 (SPT) over loads 1..n; the governing load is kept as
// its absolute value.
TRisPaloVerticale CaricoLimitePaloDaProveInSito(int n, const Tvett& carichi, const TDatiPaloVerticale& d);

// Resin-injected pile.
void ResistenzaLateraleUnitariaPaloResina(const TPaloResinaArmatoIn& in, TPaloResinaArmatoOut& out);
void CaricoLimitePaloResina(int n, const Tvett& carichi, int m, double sfRichiesto, TPaloResinaArmato& r);
void CaricoLimitePaloResinaDueInsiemi(int n1, const Tvett& c1, int n2, const Tvett& c2, int m,
                                      double sfRichiesto, TPaloResinaArmato& r);

// Correlation factors ξ3, ξ4 by the number of soil profiles.
void FattoriCorrelazionePali(int profili, double& xi3, double& xi4);

// Pile kinds of the resistance factors: the base of a driven pile mobilises
// more of the soil than that of a bored one, and the codes factor it less.
enum class TTipoPaloResistenza : uint8_t { Trivellato = 0, Infisso = 1, ElicaContinua = 2 };
// γR of piles under axial load, D.M. 2008 Tab. 6.4.II (NTC 2018 Tab. 6.4.II
// keeps set R3 with the same values): base, shaft in compression, total,
// shaft in tension, of set `insieme` 1, 2 or 3 (R1, R2, R3).
TFattoriResistenzaPalo FattoriResistenzaPaloNorma(TTipoPaloResistenza tipo, int insieme);

struct TRisCaricoVerticale {
    TQlimVPalo lungo, breve;      // long term and short term
    // The action set (1 or 2) of the governing long-term capacity; 0 when
    // none was worked out.
    uint8_t InsiemeGovernante = 0;
    TEsportazionePalo esp;
    std::string messaggio;        // why the layer table was refused (code 47 in lungo.CodError)
};
// The driver: factored soil per action set, the method, the short-term
// variant, correlation and resistance factors, the governing set.
// `normativa` 0..6, loads of set 1 (A1) and set 2 (A2), `breveTermine` also
// the undrained variant, `approccio2` design approach 2 chosen under the
// 2008 code, `profili` the number of soil profiles.
void CalcolaCaricoLimiteVerticalePalo(vantor::TNormativa normativa, int n1, const Tvett& carichi1, int n2, const Tvett& carichi2,
                                      const TDatiPaloVerticale& d, bool breveTermine, double sfResina,
                                      TPaloResinaArmato* resina, const TFattoriParzialiGeo& fattori,
                                      bool approccio2, int profili, TRisCaricoVerticale& ris);

// ---------------------------------------------------------------- micropile shear

// Shear of the steel tube: `modo` 0 limit states (VRd = A·f/√3), 1
// allowable stresses (τadm = f/√3 against τ = V/A). Safety factor 100 when
// nothing acts.
void VerificaTaglioCamicia(int modo, double& resistenza, double& tau, double V, double f, double A, double& cs);
// Shear of a profile: the flanges carry Vx, the web Vy.
void VerificaTaglioProfilato(int modo, double& resistenza, double& taglio, double Vx, double Vy, double f,
                             double Af, double Aw, double& tau, double& cs);

} // namespace checks
