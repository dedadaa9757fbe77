#pragma once
// Chord rotation of existing reinforced-concrete members (Circolare 2019
// C8.7.2.3.2, EN 1998-3 A.3.2): the curvature of a section at yield and at
// collapse in equilibrium with its axial force, the chord rotation at yield
// θy and at collapse θu (plastic-hinge and empirical formulas), the plastic
// hinge length, and the cut that a reinforced-concrete jacket takes
// (C8.7.4.2.1). The pushover's fibre model and the member checks call the
// same routines, so that one member has one capacity on both roads.
//
// Units: daN, cm, daN/cm², daN·cm; bar diameters mm; curvatures 1/cm;
// rotations rad; strains pure numbers; axial force positive in compression.
// Plain functions of their arguments: no state, safe from any thread.
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "checks/existing/UArmatureSezioniPGA.h"
#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/quarnet/Ustrutturedatislu.h"
#include "platform/vantor/Strutture.h"

namespace checks {

// The ratio a check leaves when it does not run (largest single value).
inline constexpr double RapportoRotazioneNonCalcolato = std::numeric_limits<float>::max();

// ---------------------------------------------------------------------------
// Bar blocks of a section: bar y measured from the section centre.

// The bars of `sez` with every y negated when M is positive (or not a
// number), so that the compressed edge is always at +h/2.
quarnet::TvetFerri CopiaBarreSezione(const quarnet::TSezioneNew& sez, double M);
// Effective depth from the compressed edge: H/2 + |y_min|.
double AltezzaUtileBarre(const quarnet::TvetFerri& barre, double H);
// Mean nominal bar diameter (mm); 0 without bars.
double DiametroMedioBarre(const quarnet::TvetFerri& barre);
// Tension and compression steel (cm²): the bars within 2 cm of the highest
// and of the lowest bar; the tension side is the top one for M > 0.
void AreeArmatureTeseCompresse(const quarnet::TvetFerri& barre, double M, double& AsCompressa, double& AsTesa);

// CopiaBarreSezione then AltezzaUtileBarre: the bars and d.
double PreparaBarreSezione(const quarnet::TSezioneNew& sez, quarnet::TvetFerri& barre, double M, double H);

// A point turned into axes at the angle whose sine and cosine are given:
// x' = x cos + y sin, y' = −x sin + y cos.
vantor::TPointS RuotaPuntoSezione(const vantor::TPointS& p, double seno, double coseno);
// The bars of `sez` turned by `angolo` (rad) and shifted by −(x0, y0).
quarnet::TvetFerri RuotaTraslaBarre(const quarnet::TSezioneNew& sez, double x0, double y0, double angolo);
// The section's bars turned a quarter turn: the second plane of bending
// becomes the first.
quarnet::TSezioneNew SezioneRuotataCorda(const quarnet::TSezioneNew& s);

// Curvature from the strains (‰) of a section-engine result of region r:
// r = 1 the steel over |x| + d; r = 2 to 5 the concrete over x when x > 0,
// else the steel over d − x; r = 6 the concrete over x; others 0.
double CurvaturaDaDeformazioni(int regione, double x, double d, double epsC, double epsS);
// The yield fallback's: r = 1 the steel over |x| + d, r = 2 to 6 the
// concrete over x; others 0.
double CurvaturaDaRisultatoSezione(int regione, double x, double d, double epsC, double epsS);

// ---------------------------------------------------------------------------
// Material laws of the curvature analysis.

// Elastic-perfectly plastic bar steel, Es = 2 100 000 daN/cm²; ε ≥ 0.
double TensioneAcciaioCorda(double eps, double fy);
// Parabola reaching fc at 0.002, flat beyond, no descending branch.
double TensioneCalcestruzzoCorda(double eps, double fc);

// State of a section at one curvature.
struct TStatoSezioneCorda {
    double Phi = 0;  // 1/cm
    double x = 0;    // neutral axis depth from the compressed edge (cm)
    double N = 0;    // daN, compression positive
    double M = 0;    // daN·cm about the centre
    double Eps = 0;  // concrete edge strain (yield states) or steel strain at d (ultimate state)
};
// Geometry of the analysis: bars (compressed edge at +h/2), b, h, d.
// `Raggio` > 0: the concrete is the circle of that radius about the centre
// (width 2 √(R² − y²) at the height y; b is not read, h is the diameter).
struct TSezioneCorda {
    quarnet::TvetFerri Barre;
    double b = 0, h = 0, d = 0;
    double Raggio = 0;
};

// Steel at depth d at epsS; linear concrete of modulus Ec.
TStatoSezioneCorda StatoSezioneSnervamentoElastico(const TSezioneCorda& s, double phi, double epsS, double fy,
                                                   double Ec);
// Steel at depth d at epsS; parabolic concrete in n layers.
TStatoSezioneCorda StatoSezioneSnervamentoParabola(const TSezioneCorda& s, double phi, double epsS, double fy,
                                                   double fc, int n = 50);
// Concrete edge at |epsCu|; parabolic concrete in n layers.
TStatoSezioneCorda StatoSezioneUltimoCalcestruzzo(const TSezioneCorda& s, double phi, double epsCu, double fy,
                                                  double fc, int n = 50);

struct TCurvaturaCorda {
    TStatoSezioneCorda Stato;
    bool Convergenza = false;
};
// Yield curvature with the steel at depth d at epsSRif, searched between the
// neutral axis at the compressed edge and the concrete edge at |epsCLim|
// (given negative): A with linear concrete, B with the parabola.
TCurvaturaCorda CurvaturaSnervamentoElastica(const TSezioneCorda& s, double epsCLim, double epsSRif, double fc,
                                             double Ec, double fy, double Nt);
TCurvaturaCorda CurvaturaSnervamentoParabola(const TSezioneCorda& s, double epsCLim, double epsSRif, double fc,
                                             double fy, double Nt);
// Collapse with the concrete at |epsCu| (given negative), the steel strain at
// depth d up to epsSMax.
TCurvaturaCorda CurvaturaUltimaCalcestruzzo(const TSezioneCorda& s, double epsCu, double epsSMax, double fc,
                                            double fy, double Nt);
// Concrete-limited (εcu 0.0035, εs ≤ 0.01) and steel-limited (εs 0.04, else
// 0.01, with εc ≤ 0.0035) ultimate curvatures; 0 where not converged.
struct TCurvatureUltime {
    double PhiCls = 0, PhiAcciaio = 0;
    bool ConvCls = false, ConvAcciaio = false;
};
TCurvatureUltime CurvaturaUltimaSezione(const TSezioneCorda& s, double fc, double fy, double Nt);

// The states of a section at three curvatures (low, high, middle), each
// evaluated only when its flag is set (a state not evaluated stays
// empty): the evaluators above, for the bracketing searches.
using TStatiSezioneCorda = std::array<TStatoSezioneCorda, 3>;
TStatiSezioneCorda StatiSezioneSnervamentoElastico(const TSezioneCorda& s, double epsS, double fy, double Ec,
                                                   const std::array<double, 3>& phi,
                                                   const std::array<bool, 3>& calcola);
TStatiSezioneCorda StatiSezioneSnervamentoParabola(const TSezioneCorda& s, double epsS, double fy, double fc,
                                                   const std::array<double, 3>& phi,
                                                   const std::array<bool, 3>& calcola);
TStatiSezioneCorda StatiSezioneUltimoCalcestruzzo(const TSezioneCorda& s, double epsCu, double fy, double fc,
                                                  const std::array<double, 3>& phi,
                                                  const std::array<bool, 3>& calcola);

// The section engine's ultimate strain plane of the section carrying N
// (VerSez_FlexCompRetta_B on the bending of M's sign) as the chord
// rotations read it: the steel strain limit εsu is 0.075 under NTC 2018
// (`normativa` 6), the 0.04 of the older codes otherwise; concrete εc2,
// εcu and fc, steel fy, Es and hardening k. The result's field, neutral
// axis, depth and strains (‰).
quarnet::TRisultatoFlessione VerSez_FlexCompRetta_D(vantor::TNormativa normativa, double N, double M, double epsC2,
                                                    double epsCu, double Es, double fc, double fy, double k,
                                                    const quarnet::TSezioneNew& sez);
// The collapse curvature of that plane (CurvaturaDaDeformazioni of its
// field, x, d and strains); 0 when the engine found no plane.
double CurvaturaUltimaPacchetto(vantor::TNormativa normativa, const quarnet::TSezioneNew& sez, double N, double M,
                                double epsC2, double epsCu, double Es, double fc, double fy, double k);

// The yield curvature of the package section carrying N (any outline and
// bar layout): the plane at which the lowest bar first reaches fy/Es or the
// compressed edge εc2 (VS_FCR_Fiy), its curvature by
// CurvaturaDaDeformazioni. A moment below 2 daN·cm in magnitude is taken as
// +2 (its sign lost). `My` gets the plane's moment; `convergenza` is false,
// and φy 0, when no yield plane carries N or the section cannot be worked.
double CurvaturaSnervamentoPacchetto(const quarnet::TSezioneNew& sez, double N, double M, double epsC2,
                                     double epsCu, double Es, double epsSu, double fc, double fy, double k,
                                     double& My, bool& convergenza);

// ---------------------------------------------------------------------------
// Chord rotation formulas (fc, fy daN/cm²; lengths cm; db mm).

// θy (C8.7.2.7a, C8.7.2.8a): beams and columns
// φy Lv/3 + 0.0013 (1 + 1.5 h/Lv) + 0.13 φy db fy/√fc, walls
// φy Lv/3 + 0.002 (1 − 0.125 Lv/h) + 0.13 φy db fy/√fc (fy, fc MPa, m).
// `alternativa`: φy Lv/3 + 0.0022 max(0, 1 − Lv/(600 D)) + φy db fy/(8 √fc)
// for beams and columns, D the depth the caller passes (cm).
double RotazioneSnervamento(bool travePilastro, bool alternativa, double db, double fc, double fy, double h,
                            double Lv, double phiY, double D);
// Plastic hinge length (C8.7.2.6): 0.1 Lv + 0.17 h + 0.24 db fy/√fc
// (db in cm, fy and fc in MPa). Without a concrete strength the last term
// is left out.
double LunghezzaCernieraPlastica(double db, double h, double Lv, double fc, double fy);
// θy of a beam or a column by the alternative formula (D the caller's
// alternative depth, cm).
inline double RotazioneSnervamentoAlternativa(double db, double fc, double fy, double h, double Lv, double phiY,
                                              double D)
{
    return RotazioneSnervamento(true, true, db, fc, fy, h, Lv, phiY, D);
}
// θy of a beam or a column (the alternative formula with `alternativa`).
inline double RotazioneSnervamentoTravePilastro(bool alternativa, double db, double fc, double fy, double h,
                                                double Lv, double phiY, double D)
{
    return RotazioneSnervamento(true, alternativa, db, fc, fy, h, Lv, phiY, D);
}
// Plastic-hinge θu: [θy + (φu − φy) Lpl (1 − 0.5 min(Lpl/Lv, 2))]/γel.
double RotazioneUltimaCernieraBase(double gammaEl, double thetaY, double phiY, double phiU, double Lv, double Lpl);
// Package path: γel 1.5, ÷1.6 for a wall, ×0.85 when R2 is clear.
double RotazioneUltimaCernieraPacchetto(bool R2, bool parete, double phiY, double phiU, double thetaY, double Lv,
                                        double Lpl);
// Own path: γel 1.5 with the flag (else 1), ÷1.6 for a wall or R6, ×0.85
// when R2 is clear, ×0.575 when R4 and R3 are both set.
double RotazioneUltimaCerniera(bool parete, bool R6, bool R2, bool gammaEl, bool R4, bool R3, double thetaY,
                               double phiY, double phiU, double Lv, double Lpl);

// Empirical θu (C8.7.2.5, EN 1998-3 (A.1)):
// (1/γel) 0.016 0.3^ν [max(0.01, ω′)/max(0.01, ω) fc]^0.225 (Lv/h)^0.35
// 25^(α ρsx fyw/fc + αf ρf ff,e/fc) 1.25^(100 ρd), fc fyw ff,e in MPa.
// The FRP term is that of a wrapped end (EN 1998-3 A.4.4.3). `LvSuHMax`
// bounds Lv/h (infinite: the code formula as written).
struct TRotazioneUltimaEmpirica {
    double nu = 0;                 // N/(Ac fc), compression positive; taken ≥ 0
    double omega = 0, omegaP = 0;  // tension and compression mechanical ratios
    double fc = 0;                 // MPa
    double Lv = 0, h = 0;          // cm
    double alfa = 0, rhoSx = 0, fyw = 0; // stirrups (fyw MPa)
    double rhoD = 0;               // diagonal bars
    double gammaEl = 1.5;
    double alfaF = 0, rhoF = 0, ffe = 0; // FRP wrap (ffe MPa)
    double LvSuHMax = std::numeric_limits<double>::infinity();
};
double RotazioneUltimaEmpiricaBase(const TRotazioneUltimaEmpirica& d);
// The FRP term of a wrapped end: αf = 1 − ((b − 2R)² + (h − 2R)²)/(3 b h),
// ρf = 2 tf/b (EN 1998-3 A.4.4.3: the wrap parallel to the bending plane
// over the width b across it; × bf/pf for strips), ffe = Ef min(ηa εfk/γf,
// εmax). Lengths cm (tf the total thickness), Ef MPa, εfk ‰.
struct TFasciaturaRotazione {
    double b = 0, h = 0;
    double tf = 0;
    double Larghezza = 0, Passo = 0; // strips; Passo 0: continuous wrap
    double RaggioSpigolo = 0;
    double Ef = 0, EpsFk = 0, EtaA = 0.85, GammaF = 1.10, EpsMax = 0.004;
};
void ParametriFasciaturaRotazione(const TFasciaturaRotazione& f, double& alfaF, double& rhoF, double& ffe);
// The empirical θu of a member in the check's units (N daN, fc fy fyw
// daN/cm², lengths cm, areas cm²) with the reductions: ÷1.6 for a wall or
// R6, ×0.85 when R2 is clear, ×0.575 when R4 or R3 is set.
double RotazioneUltimaEmpirica(bool gammaEl, bool parete, bool R6, bool R2, bool R4, bool R3, double N, double fc,
                               double fy, double fyw, double Ac, double As, double AsP, double SommaBi2, double Lv,
                               double b, double h, double b0, double h0, double Asx, double s, double bw,
                               double rhoD);

// A member jacketed in reinforced concrete is worked out as one monolithic
// member; its shear resistance, yield moment and θy are then cut by this
// factor, its θu kept (C8.7.4.2.1: VR* = 0.9 VR, My* = 0.9 My,
// θy* = 0.9 θy, θu* = θu).
inline constexpr double FattoreCamiciaCA = 0.9;

// ---------------------------------------------------------------------------
// Checks of one end section for one load combination.

struct TMaterialiCorda {
    double fc = 0, Ec = 0;  // daN/cm²
    double fy = 0, Es = 2.1e6;
    double EpsCu = 0.0035; // limit of the concrete in the yield search
};
struct TDomandaCorda {
    double N = 0, M = 0;  // daN, daN·cm
    double Lv = 0;        // shear span (cm)
    double Delta = 0;     // deflection over Lv (cm): demand δ/Lv
};
struct TEsitoRotazioneCorda {
    double PhiY = 0, PhiU = 0, ThetaY = 0, ThetaU = 0, Lpl = 0;
    double Domanda = 0;
    double Rapporto = RapportoRotazioneNonCalcolato;
    double Momento = 0;       // section moment at yield
    bool Verificata = true;
    bool Convergenza = true;  // false: a curvature search left its bracket
    bool Empirica = false;    // θu from the empirical formula
};

// Damage limitation: demand δ/Lv against θy. Beams and columns
// (`travePilastro`) take the yield curvature from the linear-concrete search
// (`elastico`) or the parabolic one; walls use their own formula. A demand
// |δ/Lv| not above 1e-14 gives the ratio 10000.
// `circolare`: the concrete is the circle of diameter h (b = h).
TEsitoRotazioneCorda VerificaRotazioneSnervamentoSezione(const quarnet::TSezioneNew& sez, bool travePilastro,
                                                         bool elastico, bool alternativa, const TMaterialiCorda& m,
                                                         double b, double h, double D, const TDomandaCorda& dom,
                                                         bool circolare = false);

// Collapse: |δ/Lv| against θu. The own path: φy as above (εc ≤ 0.0035),
// φu concrete-limited where it converges, else steel-limited, θu by the
// plastic hinge; when neither converges, the empirical formula with the
// stirrups (one leg of `diamStaffa` mm at `passo` cm, core b × h).
struct TOpzioniRotazioneUltima {
    bool R1 = false;       // θu × 0.75
    bool R2 = true;        // clear: × 0.85 (members without seismic detailing)
    bool R3 = false, R4 = false, R6 = false;
    bool GammaEl = true;   // γel 1.5 (primary members)
    bool Elastico = false; // yield curvature with linear concrete
    bool Alternativa = false;
    double D = 0;
    double DiamStaffa = 0, Passo = 0; // mm, cm
};
TEsitoRotazioneCorda VerificaRotazioneUltimaSezione(const quarnet::TSezioneNew& sez, bool parete,
                                                    const TMaterialiCorda& m, double b, double h,
                                                    const TOpzioniRotazioneUltima& o, const TDomandaCorda& dom,
                                                    bool circolare = false);

// ---------------------------------------------------------------------------
// Member walks: the two end sections of a beam or a column, every load
// combination, the worst one kept per end (and per bending plane).

// One result entry: the combination with the smallest capacity/demand ratio.
struct TVoceCapacitaCorda {
    int Sezione = 0, Combinazione = 0; // 1-based; 0: no combination checked
    double N = 0, M = 0, Domanda = 0, Capacita = 0;
    double Rapporto = RapportoRotazioneNonCalcolato;
    double Lv = 0, Lpl = 0, PhiY = 0, PhiU = 0, ThetaY = 0, Momento = 0;
};
// Forces of one combination at an end: N, and M about the first and the
// second axis (columns); demand: Lv and δ of each plane.
struct TCombinazioneCorda {
    double N = 0, M1 = 0, M2 = 0;
    double Lv1 = 0, Delta1 = 0, Lv2 = 0, Delta2 = 0;
};
struct TEstremoCorda {
    quarnet::TSezioneNew Sezione;
    int NumeroSezione = 1;   // check section number of the end
    TMaterialiCorda Materiali; // the concrete in force at this section
    std::vector<TCombinazioneCorda> Combinazioni;
};
struct TMembroCorda {
    double b = 0, h = 0;
    bool Circolare = false; // a circle of diameter b = h
    std::array<TEstremoCorda, 2> Estremi;
    TOpzioniRotazioneUltima Opzioni; // collapse factors; Alternativa for columns
};
struct TVerCapCorda {
    std::array<std::array<TVoceCapacitaCorda, 2>, 2> Voci{}; // [end][plane]
    bool Verificata = true;
};
// Beams: one plane, the yield curvature with linear concrete.
TVerCapCorda VerificaRotazioneSnervamentoTrave(const TMembroCorda& m);
TVerCapCorda VerificaRotazioneUltimaTrave(const TMembroCorda& m);
// Columns: the second plane on the section turned a quarter turn, b and h
// exchanged, M2, Lv2, δ2; parabolic concrete; γel 1.5; D = b.
TVerCapCorda VerificaRotazioneSnervamentoPilastro(const TMembroCorda& m);
TVerCapCorda VerificaRotazioneUltimaPilastro(const TMembroCorda& m);

// ---------------------------------------------------------------------------
// Walls: each segment of the wall is checked in its own plane at its two
// end sections (θy with the wall formula 0.002 (1 − 0.125 Lv/h), θu by the
// plastic hinge ÷ 1.6, Circolare 2019 C8.7.2.3.2, EN 1998-3 A.3.2.2(2)).

// The section of a wall segment L long and t thick, centred, y along the
// length: on each face the vertical bars of diameter `diamV` (mm) that
// `NumeroFerriPerPassoMassimo` gives for spacing `passoMax`, their axes
// c + diamH/10 + diamV/20 from the faces and from the segment's ends
// (c the cover to the horizontal bars of diameter `diamH`). Empty without
// bars or with a segment too short for two.
quarnet::TSezioneNew SezioneCordaParete(double L, double t, double c, double passoMax, int diamV, int diamH);

struct TSegmentoCordaParete {
    double L = 0; // cm
    // The segment's own section (an L, T or C wall, the cores of a wall in
    // formwork blocks, a pier's cut): y along the wall in its plane of
    // bending, x across it, bending about x. Empty: the rectangle L × t of
    // SezioneCordaParete. `h` is its length in the plane of bending (0: L).
    quarnet::TSezioneNew Sezione;
    double h = 0;
    // The sign of M1 against the section's y is not known (an own section
    // whose two edges differ): each combination is checked bending both
    // ways and the lesser ratio kept.
    bool VersoIncerto = false;
    // Per end (0 base, 1 top) the combinations: N, M1 in the wall's plane,
    // Lv1 and δ1 (the second plane is not read).
    std::array<std::vector<TCombinazioneCorda>, 2> Estremi;
};
struct TMembroCordaParete {
    double t = 0, Copriferro = 0, PassoMax = 0; // cm
    int DiamVerticali = 0, DiamOrizzontali = 0;  // mm
    double PassoOrizzontali = 0;                 // cm: the empirical formula's s
    TMaterialiCorda Materiali;
    TOpzioniRotazioneUltima Opzioni; // R1, R2, R3, R4, R6, γel; stirrups from the horizontal bars
    std::vector<TSegmentoCordaParete> Segmenti;
};
struct TVerCapCordaParete {
    std::vector<std::array<TVoceCapacitaCorda, 2>> Voci; // [segment][end]
    bool Verificata = true;
    // Combinations on which the section engine found no yield or collapse
    // plane carrying N: not checked, so the wall is not passed, and their
    // entries are not written (no ratio of a check that did not run).
    int NonConvergenti = 0;
};
// Damage limitation (θy) and collapse (θu) of every segment's two ends on
// the package path (VerificaRotazioneParetePacchetto: φy by the engine's
// yield plane, φu by its collapse plane, εsu 0.075; the wall formula of θy;
// θu by the package plastic hinge ÷ 1.5 ÷ 1.6, × 0.85 when `Opzioni.R2` is
// clear, × 0.75 for the life-safety state when `Opzioni.R1` is set). An
// entry none of whose combinations had a shear span above 1 cm keeps
// combination 0 and the ratio of a check that did not run. A segment
// without bars, or a wall without segments, is not passed.
TVerCapCordaParete VerificaRotazioneSnervamentoParete(const TMembroCordaParete& m);
TVerCapCordaParete VerificaRotazioneUltimaParete(const TMembroCordaParete& m);

// Walls of any outline (an L, T or C wall, the concrete core of a wall in
// formwork blocks, a pier or a spandrel of a wall with openings), bending
// in their plane about the section's x axis: the package path. φy by
// CurvaturaSnervamentoPacchetto, θy by the wall formula with h the
// section's length in the plane of bending, φu by CurvaturaUltimaPacchetto,
// θu by the package plastic hinge (÷ 1.5, ÷ 1.6 for a wall, × 0.85 when R2
// is clear, × 0.75 when R5 is clear; Circolare 2019 C8.7.2.3.2, EN 1998-3
// A.3.2.2(2)). A section on which no yield or collapse plane carries N is
// not checked and so not passed (ratio 0, Convergenza false).
struct TPacchettoCorda {
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;                          // 6: NTC 2018, εsu 0.075 of the collapse plane
    double EpsC2 = 0.002, EpsCu = 0.0035;           // concrete
    double EpsSu = 0.075, k = 1.0;                  // steel of the yield analysis
    bool R2 = true, R5 = true;                      // clear: × 0.85, × 0.75
};
TEsitoRotazioneCorda VerificaRotazioneParetePacchetto(const quarnet::TSezioneNew& sez, double h, bool ultima,
                                                      const TMaterialiCorda& m, const TPacchettoCorda& p,
                                                      const TDomandaCorda& dom);

// The capacity records under the names the member checks and the
// damage-limitation form use: the input of a beam or a column, of a wall,
// and their results.
using TDatInp_Capacita_Travi = TMembroCorda;
using TDatInp_Capacita_Pilastro = TMembroCorda;
using TDatInp_Capacita_Pareti = TMembroCordaParete;
using TVerCap_Trave = TVerCapCorda;
using TVerCap_Parete = TVerCapCordaParete;

// The wall section of a segment for its chord rotation (the section of
// SezioneCordaParete: L long, t thick, the vertical bars at spacing
// `passoMax` on both faces).
inline quarnet::TSezioneNew ResistenzaSezioneParete(double L, double t, double c, double passoMax, int diamV,
                                                    int diamH)
{
    return SezioneCordaParete(L, t, c, passoMax, diamV, diamH);
}

// The package section of a beam end: the outline (cm) and the bars of the
// end's check section (positions cm, diameters mm).
quarnet::TSezioneNew Da_SezioneRidottaTRAVE_A_TSezioneNew(const vantor::TVetPointS& contorno,
                                                         const TArmaturaSezionePGA& barre);

// Keeps in `v` the combination k of an end and plane when its ratio is the
// smallest so far; any ratio below 1 clears `verificata`.
void AggiornaVoceCorda(TVoceCapacitaCorda& v, const TEsitoRotazioneCorda& e, int sezione, int k, double N, double M,
                       double Lv, bool ultima, bool& verificata);

} // namespace checks
