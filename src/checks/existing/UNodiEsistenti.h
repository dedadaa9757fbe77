#pragma once
// Beam-column joints of existing reinforced-concrete structures (Circolare
// 2019 C8.7.2.3.5, NTC 2018 §7.4.4.3): the joint shear from the beams' bar
// forces less the column shear, the principal tensile and compressive
// stresses of the joint panel (or the stirrups' demand), the search of the
// column shear at which the joint fails, and the joint wrapped in FRP
// sheets (CNR-DT 200 R1/2013 §4.7).
//
// Units: daN, cm, daN/cm²; bar diameters mm; directions in degrees from the
// joint towards the beam's far end. Axial force of the column positive in
// compression. Plain functions: no state, safe from any thread.
#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/quarnet/Ustrutturedatislu.h"
#include "platform/vantor/Strutture.h"

namespace checks {

inline constexpr double RapportoNodoSenzaDomanda = 100000.0;

// A beam at the joint as the checks read it.
struct TTraveNodo {
    double Alfa = 0;        // direction (degrees)
    double M = 0;           // end moment (daN·cm)
    double d = 0;           // effective depth (cm)
    double AsNeg = 0, AsPos = 0; // bars limiting negative and positive forces (cm²)
    double fy = 0;          // daN/cm²
    double AsSup = 0, AsInf = 0; // the two bar layers (cm²), for the yield forces
    double Altezza = 0;     // beam depth (cm)
    // The effective depth of a hogging moment (top bars in tension) when
    // it differs from `d` (a face laid in layers); 0: d.
    double dNeg = 0;
};
// A further force reaching the joint along a direction.
struct TForzaNodo {
    double Alfa = 0, F = 0;
};

// Bar force of each beam: M/(0.9 d) (M/d for a diaphragm master), limited by
// the bars: −AsNeg fy for a negative force, AsPos fy for a positive one.
std::vector<double> ForzeArmatureTraviDaMomenti(const std::vector<TTraveNodo>& travi, bool master);

// Whether the beams leave the joint open on one side: one beam; two beams
// more than 45° off aligned; three or more when a gap of 180° or more
// between consecutive beams faces out of the plan outline `pianta` (empty:
// the gaps alone decide).
bool NodoEsternoDaDirezioni(const std::vector<double>& direzioni, const vantor::TPointD& nodo,
                            const vantor::TVetPointD& pianta);

struct TNodoEsistenteIn {
    std::vector<TTraveNodo> Travi;
    bool Master = false;
    std::vector<TForzaNodo> ForzeAggiuntive; // added when not empty
    double Ag = 0, fc = 0;   // joint area (cm²) and concrete strength
    double N = 0;            // column, compression positive
    double Vcx = 0, Vcy = 0; // column shears
    // The column shear that acts with the bar forces (daN, not negative):
    // added to the joint shear, where Vc is taken off it.
    double VcConcordeX = 0, VcConcordeY = 0;
    double Passo = 0, DiamStaffe = 0, fyw = 0; // stirrups in the joint
    int BracciX = 2, BracciY = 2;
    bool MetodoStaffe = false; // check the stirrups instead of the stresses
    bool CercaCapacita = false;
};
struct TNodoDirezione {
    double Forza = 0;        // raw sum of the bar forces along the direction
    double V = 0;            // net joint shear |X| − |Vc| (+ VcConcorde)
    double SigmaT = 0, SigmaC = 0; // stresses (or the stirrup stress twice)
    double RapportoT = RapportoNodoSenzaDomanda, RapportoC = RapportoNodoSenzaDomanda;
    bool FallitaT = false, FallitaC = false;
    double Rapporto = RapportoNodoSenzaDomanda;
    double Capacita = 0;     // column shear at which the joint fails
};
struct TNodoEsistenteOut {
    double MenoN = 0;
    int Metodo = 0; // 0 principal stresses, 1 stirrups
    TNodoDirezione X, Y;
    bool CapacitaLimitata = false; // the search stopped at its bound
};
// Principal stresses σ = N/(2Ag) ∓ √((N/(2Ag))² + (V/Ag)²): tension up to
// 0.3 √fc, compression up to 0.5 fc (fc in MPa). With the stirrup method
// the stirrups' stress (1 − 0.8ν)|V|/(n Ash) is compared with fyw.
TNodoEsistenteOut VerificaTensioniPrincipaliNodo(const TNodoEsistenteIn& in);

// ---------------------------------------------------------------------------
// Rectangular sections of the members meeting at a joint (cm, cm²).

// One concrete rectangle from (0, 0): a wide and b deep, or b wide and a
// deep with `scambia`. The section's bars are left as they are.
void ImpostaRettangoloSezione(quarnet::TSezioneNew& s, bool scambia, double a, double b);
// The section's bars: a low layer at y = c and a high one at y = h − c,
// both at x = b/2, each one bar of the layer's equivalent diameter
// 2 √(A/π)·10 mm; a layer of 0.001 cm² or less is not laid. The layers laid.
int ImpostaStratiArmaturaSezione(quarnet::TSezioneNew& s, double b, double h, double c, double Abasso,
                                 double Aalto);
void CostruisciSezioneRettangolare(quarnet::TSezioneNew& s, double b, double h, double c, double Abasso,
                                   double Aalto);
// The resisting moment (daN·cm, with the sign the section engine gives it)
// of the rectangle under the axial force c1 (compression positive), bent
// with the sign of c2: the engine's ultimate strain plane with the
// concrete at 0.85 fc (εc2 0.002, εcu 0.0035), the bars at fs up to εud
// 0.01, Es 2 100 000 daN/cm². 0 when the engine finds no plane.
double MomentoResistenteSezioneRettangolare(double b, double h, double c, double Abasso, double Aalto, double fc,
                                            double fs, double c1, double c2);
// Per member at the joint: width b, depth d + cover, the low and high
// bars, under no axial force and a hogging moment (c1 0, c2 −100).
std::vector<double> CalcolaMomentiResistentiNodo(const std::vector<double>& b, const std::vector<double>& d,
                                                 const std::vector<double>& copriferro,
                                                 const std::vector<double>& AsBasso,
                                                 const std::vector<double>& AsAlto, const std::vector<double>& fs,
                                                 double fc);

// ---------------------------------------------------------------------------
// Joint jacketed with steel plates (or angles) on its faces: the panel's
// shear shared between the concrete and the plates by their shear
// stiffnesses (Circolare 2019 C8.7.4.2.3, C8.7.2.3.5), the plates' shear
// and bending, then the concrete either by its principal stresses with the
// stirrups' confinement (type 1) or by its diagonal compression and the
// stirrups' demand (type 2, NTC 2018 (7.4.8)-(7.4.10)).

struct TTraveNodoPiastre {
    TTraveNodo Trave;        // Alfa, M, d, AsNeg, AsPos, fy, Altezza
    double Larghezza = 0;    // beam width (cm)
    double Riduzione = 0;    // taken off its depth for the stirrups' height (cm)
};
struct TPiastreNodo {
    bool Presenti = false;
    double tx = 0, hx = 0;   // plates resisting the shear along x: thickness (mm), height (cm)
    double ty = 0, hy = 0;
    double fp = 0;           // design strength of the plates' steel (daN/cm²)
};
struct TNodoPiastreIn {
    std::vector<TTraveNodoPiastre> Travi;
    bool Master = false;
    std::vector<TForzaNodo> ForzeAggiuntive; // added when not empty
    int Tipo = 2;            // 1 principal stresses, 2 diagonal compression
    double Gc = 0;           // concrete shear modulus (daN/cm²)
    double Aj = 0;           // joint area (cm²)
    double Copriferro = 0;
    double a1 = 0, a2 = 0;   // column sizes along x and y (cm)
    double fc = 0;           // design strength (daN/cm²)
    double N = 0;            // column, compression positive
    double Vcx = 0, Vcy = 0; // column shears
    // The column shear that acts with the bar forces (daN, not negative):
    // added to the joint shear.
    double VcConcordeX = 0, VcConcordeY = 0;
    // Stirrup term F G 2 J n (J the stirrups' design strength, n the legs).
    double F = 0, G = 0, J = 0;
    int BracciX = 2, BracciY = 2;
    TPiastreNodo Piastre;
    vantor::TPointD Nodo;    // the joint in plan, for the open-joint test
    vantor::TVetPointD Pianta;
    bool CercaCapacita = false;
};
// Outcome bytes of a direction's two checks: 0 passed, 1 failed, 10 the
// plates failed in both shear and bending.
enum : uint8_t { EsitoNodoPiastreOk = 0, EsitoNodoPiastreKo = 1, EsitoNodoPiastreCedute = 10 };
struct TNodoPiastreDirezione {
    double Forza = 0;        // raw sum of the bar forces
    double V = 0;            // net joint shear |X| − |Vc| (+ VcConcorde)
    double VPiastre = 0;     // the plates' share
    double RapportoTaglioPiastre = RapportoNodoSenzaDomanda, RapportoFlessionePiastre = RapportoNodoSenzaDomanda;
    uint8_t CodicePiastre = EsitoNodoPiastreOk; // EsitoNodoPiastreCedute: both plate ratios below 1
    // Type 2: compression and stirrup ratios; type 1: the principal
    // stresses (σt, σc) with their ratios.
    double A = 0, B = 0;
    double RapportoA = RapportoNodoSenzaDomanda, RapportoB = RapportoNodoSenzaDomanda;
    uint8_t EsitoA = 0, EsitoB = 0;
    double Rapporto = RapportoNodoSenzaDomanda;
    double VTotale = 0;      // concrete part plus the plates' share
    double Capacita = 0;     // column shear at which the joint fails
    bool Fallita() const { return EsitoA != EsitoNodoPiastreOk || EsitoB != EsitoNodoPiastreOk; }
};
struct TNodoPiastreOut {
    double MenoN = 0;
    int Metodo = 0;          // 1 principal stresses, 2 diagonal compression
    TNodoPiastreDirezione X, Y;
    bool CapacitaLimitata = false;
};
TNodoPiastreOut VerificaTaglioNodoCompressioneDiagonale(const TNodoPiastreIn& in);

// ---------------------------------------------------------------------------
// The joint shear of the analysis (C8.7.2.3.5: the tension "presente" in the
// beams' bars), one combination at a time.

// A beam at the joint and the direction it takes part in: side A and side
// B of one direction take opposite bending in a sway, so that their bars
// push the joint the same way.
struct TTraveNodoAnalisi {
    TTraveNodo Trave;  // Alfa, d, AsNeg/AsPos/fy (the bars at yield), Altezza
    int Direzione = 0; // 0 X, 1 Y
    bool LatoA = true;
};
// One combination's demand at the joint, each value as its part without
// the seismic action and the magnitude of the seismic part (the seismic
// terms enter with either sign): the beams' end moments at the joint
// (daN·cm, positive with the bottom bars in tension), the shears of the
// column above along X and Y, its axial force (compression positive).
struct TValoreCombNodo {
    double Statico = 0, Sismico = 0;
    double Min() const { return Statico - Sismico; }
    double Max() const { return Statico + Sismico; }
};
struct TCombinazioneNodo {
    int Numero = 0; // the combination's number (from 1)
    std::vector<TValoreCombNodo> M; // one per beam, in the order of the beams
    TValoreCombNodo Vcx, Vcy, N;
    // The magnitudes of the seismic terms of the column shears, one per
    // seismic load condition of the combination (sway X and Y, accidental
    // torsion), each of which takes either sense: the column shear that
    // relieves the joint is the least the senses give in the sense of the
    // sway (TaglioColonnaCombinazioneNodoNuovo). Empty: the seismic part of
    // Vcx, Vcy is one term.
    std::vector<double> TerminiVcx, TerminiVcy;
};
// The least magnitude of s + Σ ±t over the senses of the terms t (their
// magnitudes): the column shear that relieves a joint least.
double TaglioColonnaMinimoNodo(double s, const std::vector<double>& termini);
// The shear of the column above that relieves a joint along one direction
// in one seismic combination (daN), new or existing: `statico` the part of
// the column's shear without the seismic action, `termini` the magnitudes
// of its seismic terms (the sways along X and Y, the accidental torsions),
// each of which may act in either sense. The beams yield in the sense the
// column sways: its seismic part acts against their bar forces, and in
// one of the two senses the gravity part acts with them. The relief is
// the least |Σ ±t| less |statico|; below zero when the gravity part is the
// larger: the column's net shear then acts with the bar forces in that
// sense and adds to the joint shear (NTC 2018 (7.4.6) with VC signed).
// Which sense that is is not known here, so the value holds for both
// (past a few terms the seismic part counts for nothing: −|statico|).
double TaglioColonnaCombinazioneNodoNuovo(double statico, const std::vector<double>& termini);
struct TNodoAnalisiIn {
    std::vector<TTraveNodoAnalisi> Travi;
    std::vector<TCombinazioneNodo> Combinazioni;
    double Ag = 0, fc = 0;
    // A jacket of steel plates on the joint's faces, with the concrete's
    // shear modulus Gc (daN/cm²): the panel's shear is shared with the
    // plates by shear stiffness and the concrete's principal stresses take
    // the rest (VerificaTaglioNodoCompressioneDiagonale, type 1, without
    // the stirrups' confinement, as the joints without plates).
    TPiastreNodo Piastre;
    double Gc = 0;
    // The mean of the axis heights of the columns above and below (cm):
    // the beams meeting at the joint, at yield, put their resisting moments
    // ΣMR (the bars' yield forces times 0.9 d, along the direction, each
    // beam in the bending the sway sense gives it: side A hogging and side
    // B sagging in one sense, the reverse in the other) into the two
    // columns, which bend back to back from the joint with their
    // contraflexure at mid-height, so that no column shear beyond ΣMR / AltezzaColonne can
    // relieve the joint, however large the linear analysis makes it once
    // the beams have yielded. 0: not bounded.
    double AltezzaColonne = 0;
};
// The governing result of one direction: the least tension ratio (under
// the least compression of its combination) and the least compression
// ratio (under the greatest), each with its combination, net joint shear,
// raw bar-force sum and axial force.
struct TNodoAnalisiEstremo {
    double Rapporto = RapportoNodoSenzaDomanda;
    bool Fallita = false;
    int Combinazione = 0;
    double V = 0, Forza = 0, N = 0, Sigma = 0;
    // A joint jacketed with plates: the plates' shear and bending ratios of
    // the governing combination.
    double PiastreV = RapportoNodoSenzaDomanda, PiastreM = RapportoNodoSenzaDomanda;
};
struct TNodoAnalisiDirezione {
    TNodoAnalisiEstremo Trazione, Compressione;
    double Rapporto() const { return std::min(Trazione.Rapporto, Compressione.Rapporto); }
    bool Fallita() const { return Trazione.Fallita || Compressione.Fallita; }
};
struct TNodoAnalisiOut {
    TNodoAnalisiDirezione X, Y;
    bool Piastre = false; // checked with the plates sharing the panel's shear
    bool Fallita() const { return X.Fallita() || Y.Fallita(); }
};
// Every combination in both sway senses of each direction: the beams' bar
// forces from their end moments, M/(0.9 d) capped by the bars at yield
// (ForzeArmatureTraviDaMomenti), less the shear of the column above with
// the least magnitude its seismic terms' senses give (it lessens the joint
// shear: the smaller is the safe one), bounded by what the beams of that
// sway sense put into the columns (AltezzaColonne), then the principal
// stresses of the panel (VerificaTensioniPrincipaliNodo). No combination:
// nothing governs.
TNodoAnalisiOut VerificaNodoEsistenteAnalisi(const TNodoAnalisiIn& in);

// ---------------------------------------------------------------------------
// Joint wrapped in FRP.

struct TStratoFRPNodo {
    int Numero = 1;
    double Spessore = 0;  // mm
    double Larghezza = 0; // mm
    double ffd = 0;       // design strength (MPa)
    double la = 0;        // available anchorage length (mm)
    double Ef = 0;        // GPa
};
struct TNodoFRPIn {
    std::vector<TTraveNodo> Travi;
    bool Aperto = false;     // the joint is open on one side
    std::vector<TForzaNodo> ForzeAggiuntive;
    bool ConForzeAggiuntive = false;
    double TerminaleX = 0, TerminaleY = 0; // column terms of the two directions
    double N = 0, A = 0, fc = 0;
    double fctm = 0;         // MPa, for the anchorage
    bool Diagonali = false;
    double AngoloDiagonali = 45, LarghezzaDiagonali = 0, SpessoreDiagonali = 0; // degrees, mm, mm
    int StratiDiagonali = 1;
    double ffdDiagonali = 0; // MPa
    std::vector<TStratoFRPNodo> Strati;
    bool CercaCapacita = false;
};
// Outcome of a direction of an FRP-wrapped joint: passed, failed, no
// anchorage length given, anchorage shorter than the effective bond length.
enum : uint8_t { EsitoNodoFRPOk = 0, EsitoNodoFRPKo = 1, EsitoNodoFRPSenzaAncoraggio = 4, EsitoNodoFRPAncoraggioCorto = 5 };
struct TNodoFRPDirezione {
    double Domanda = 0, Resistenza = 0, Rapporto = RapportoNodoSenzaDomanda;
    bool Fallita = false;
    uint8_t Codice = EsitoNodoFRPOk;
    double Capacita = 0;
};
struct TNodoFRPOut {
    double Nu = 0;
    double RapportoAncoraggio = 0, le = 0;
    TNodoFRPDirezione X, Y;
    bool CapacitaLimitata = false;
};
// Demand: the beams' bars at 1.2 fy reduced by (1 − 0.8 ν) (both layers for
// an enclosed joint, one for an open one); resistance: the sheets' layers at
// min(4‰ Ef, ffd) plus the diagonal strips' component. Codes: 0 passed, 1
// fibres in the joint insufficient, 4 no anchorage length, 5 anchorage too
// short.
TNodoFRPOut VerificaRinforzoFRPNodo(const TNodoFRPIn& in);
const char* DescrizioneEsitoRinforzoNodoFRP(uint8_t codice);

// ---------------------------------------------------------------------------
// Joints to the design codes (EN 1998-1 §5.5.3.3).

enum : uint8_t {
    ErroreNodoNessuno = 0,
    ErroreNodoStaffe = 100,      // "Passo minimo o diametro massimo delle staffe insufficiente."
    ErroreNodoAssiale = 110,     // "Sforzo normale sul nodo eccessivo."
    ErroreNodoTrazione = 120,    // "Verifica a trazione diagonale non superata."
    ErroreNodoCompressione = 130, // "Verifica a compressione diagonale non superata."
    // A new joint whose column's bars cannot be read by face (the vertical
    // bars of high ductility under the Eurocodes): not passed.
    ErroreNodoBarreNonVerificabili = 140,
    // A new joint with a side where the column has no intermediate bar
    // (high ductility under the Eurocodes).
    ErroreNodoBarreLato = 150,
};
// The text of a joint error code; other codes leave `testo` as it was.
void DescrizioneErroreNodo(uint8_t codice, std::string& testo);

// One beam at a joint: column bc × hc with cover cc, beam bw × hb with cover
// cb, its top and bottom bars As1, As2 (cm²); N compression negative.
struct TNodoECIn {
    bool Interno = true; // enclosed joint
    double bc = 0, hc = 0, cc = 0, bw = 0, hb = 0, cb = 0;
    double N = 0, Vc = 0, fck = 0, fcd = 0, fyd = 0, fywd = 0, As1 = 0, As2 = 0;
    // The column's own gross concrete (cm²: a circle's, a tee's), over which
    // νd is taken; 0: bc·hc.
    double Ac = 0;
};
// The concrete a joint's νd is taken over (cm²): the column's own `Ac`,
// else the sides' box `lato1`·`lato2` (one rule for every joint check).
double AreaCalcestruzzoNodo(double Ac, double lato1, double lato2);
struct TNodoECOut {
    double Vjhd = 0, VRd = 0, Ash = 0, Asv = 0, Nud = 0, Eta = 0, bj = 0;
    uint8_t Codice = ErroreNodoNessuno;
};
// EN 1998-1 5.5.3.3: diagonal compression (5.33) with η = 0.6 (1 −
// fck/250), νd over the column's own concrete (AreaCalcestruzzoNodo), 80 %
// for an exterior joint, bj by (5.34); the horizontal hoops
// (5.36), (5.37) and the vertical bars (5.38). An axial force beyond η
// crushes the joint: code 110.
TNodoECOut VerificaNodoEC(const TNodoECIn& in);
// Every beam of the joint, the one needing most hoops governs; then the
// hoops: two legs over the largest beam depth, the spacing lowered by
// `passoStep` down to `passoMin` (mm), then the diameter raised by 2 mm up
// to `diamMax` (code 100 beyond).
struct TStaffeNodo {
    int Diametro = 0;   // mm
    double Passo = 0;   // mm
};
TNodoECOut VerificaConfinamentoNodoEC(const std::vector<TNodoECIn>& travi, int diamIniziale, double passoStep,
                                      double passoMin, double passoIniziale, int diamMax, TStaffeNodo& staffe);
// Effective joint width: class A (1) min(max(c1, max bw), max(c1, min bw) +
// c2/2); otherwise the largest over the beams of the EN 1998-1 (5.34) widths
// in either direction.
double LarghezzaEfficaceNodo(int classe, const std::vector<double>& bw, double c1, double c2);

// Largest diameter of the beam bars through a joint (EN 1998-1 (5.50),
// (5.51), NTC 2018 §7.4.6.2.1) in one direction: dc (column depth along
// the bars, mm) × 7.5 fctm (1 + 0.8 νd)/(γRd fyd), νd = |N|/(Ac fcd) with
// the least compression N (negative) over the column's own gross concrete
// Ac (cm²: a tee's or a circle's, not its sides' box), divided by
// (1 + 0.75 kD ρ'/ρmax) where beams cross the joint on both sides; class A
// (1) γRd 1.2, kD 1, class B (2) 1 and 2/3. ρ'/ρmax the smallest ratio of
// the beams' two bar ratios. The limit is an even number of mm within
// [14, 32]; without beams in the direction it is 32.
struct TLimiteDiametroNodo {
    int Limite = 32;
    bool Verificata = true;
};
TLimiteDiametroNodo LimiteDiametroBarreNodo(int classe, double N, double Ac, double fcd, double fctm, double fyd,
                                            double dc, bool entrambiLati,
                                            const std::vector<std::pair<double, double>>& rapportiArmatura,
                                            int diametroMax);

} // namespace checks
