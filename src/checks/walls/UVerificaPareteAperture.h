#pragma once
// Check of a reinforced-concrete storey wall with openings. The wall is cut
// into its piers (the strips of full storey height between the openings and
// the wall's ends) and its lintels (the strips over and under each
// opening). Each pier is checked as a wall section at the two ends of its
// free height (the bottom and the top of the openings beside it): bending
// with axial force with one layout of vertical bars designed and raised to
// the least ratio (NTC 2018 §7.4.6.2.4), shear with the capacity-design
// factor of dissipative walls (NTC 2018 §7.4.4.5.1) and its horizontal and
// inclined bars designed (§7.4.4.5.2), axial-force limit and least
// thickness, the ties and edge bars of its confined zones and their
// ductility (UPareteApertureProgetto.h). Each lintel is checked as a beam
// at its two ends: one set of longitudinal bars for bending, stirrups for
// shear, and, in a dissipative wall, its shear by capacity design and as a
// coupling beam that needs diagonal bars when it is short and its shear
// exceeds fctd b d (NTC 2018 §7.4.4.6).
//
// The forces are those the rest of the wall passes to each pier and lintel
// at its two ends: the nodal forces of the piece's own mesh elements at
// the nodes it shares with the rest, as the regular wall check takes them
// at its rows; exact by the piece's equilibrium on any mesh.
//
// Units: daN, cm, daN·cm, daN/cm²; bar diameters in mm. Axial forces in
// this header are positive in compression. One call checks one wall and
// keeps no state: walls may be checked on several threads at once.
//
// The design run (ultimate envelope, not an assessment) also checks its
// piers and its lintels, with the bars laid, at the damage state and in
// service when the preferences ask it (UVerificaPareteApertureEsercizio.h):
// a wall of the newer kind in its element results and its damage-state
// block, a regular wall in its piece entries (the damage-state sections
// and service blocks of PezzoPareteCA).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/walls/UPareteApertureProgetto.h"
#include "checks/walls/UPareteCassero.h"
#include "checks/walls/UProgettoPareti.h"
#include "checks/walls/UVerificaPareteApertureEsercizio.h"
#include "checks/walls/UVerificaPareteCA.h"
#include "checks/walls/UVerificaPareteMuratura.h"
#include "platform/vantor/Strutture.h"

namespace checkdata {
struct TParete;
struct TPreferenzeVerifiche;
}
namespace nubrel {
struct TMur;
}

namespace checks {

// One opening in the wall's plane: from its start and base.
struct TForoParete {
    double X = 0, Z = 0, B = 0, H = 0;
};

// A pier: the strip [Da, A] along the wall, free between ZBase and ZTesta.
struct TMaschioAperture {
    double Da = 0, A = 0, ZBase = 0, ZTesta = 0;
    double L() const { return A - Da; }
};

// A lintel: the strip [Da, A] along the wall (the opening's width), from
// ZBase to ZTesta; over the opening (`Sopra`) or under it.
struct TTraveAperture {
    double Da = 0, A = 0, ZBase = 0, ZTesta = 0;
    bool Sopra = true;
    int Foro = 0; // the opening's index (0-based) in the list given
    double Luce() const { return A - Da; }
    double Altezza() const { return ZTesta - ZBase; }
};

// Codes of a wall with openings whose shape leaves nothing to check, and
// of the lintel checks.
inline constexpr uint8_t CodAperturaFuoriParete = 48;
inline constexpr uint8_t CodMaschioLarghezzaNulla = 49;
inline constexpr uint8_t CodTraveFlessione = 208;
inline constexpr uint8_t CodTraveTaglio = 209;
inline constexpr uint8_t CodTraveFlessioneTaglio = 210;
inline constexpr uint8_t CodTraveDiagonali = 192;
// A dissipative wall whose coupling beams need diagonal bars, thinner than
// 20 cm (NTC 2018 §7.4.6.1.4).
inline constexpr uint8_t CodSpessoreTraviDiagonali = 58;
// A pier too narrow for its two end rows of vertical bars (a row at each
// end, inside the cover) at the clear distance bars need between them,
// max(φ, 2 cm) (EN 1992-1-1 8.2(2)): it fails, its records kept (the
// section engine would lay the two rows crossed, at a negative spacing).
inline constexpr uint8_t CodMaschioStretto = 52;
// Whether a pier section's uniform vertical bars fit as its check laid
// them: rows at least φ + max(φ, 2 cm) apart, axis to axis (a section with
// fewer than two rows has no spacing to judge: its own codes tell).
bool VerticaliDispostePareteAperture(const TRisultatoSezionePareteCA& r);
// Italian text of a code of this check ("" for 0); other codes as the
// regular wall's.
std::string TestoCodicePareteAperture(uint8_t codice);

struct TGeometriaAperture {
    std::vector<TMaschioAperture> Maschi; // from the wall's start
    std::vector<TTraveAperture> Travi;    // per opening: over it, then under it
    uint8_t Codice = 0;                   // 0 or one of the two codes above
    int Foro = -1;                        // the opening the code speaks of
};

// Piers and lintels of a wall of length L and height H. Openings side by
// side with overlapping spans (one over the other) share their piers. An
// opening not wholly inside the wall, or of no size, gives
// CodAperturaFuoriParete; two openings less than 1 cm apart, or an opening
// less than 1 cm from an end of the wall, leave a pier of no width:
// CodMaschioLarghezzaNulla. Either way no piece is returned.
TGeometriaAperture GeometriaPareteAperture(double L, double H, const std::vector<TForoParete>& fori);
// The same for a wall whose top runs straight from the height `Hini` at its
// start to `Hfin` at its end (a sloping top): each opening must lie under
// the top over its whole width, and a lintel over an opening reaches the
// lower of the top's heights at the opening's two sides (its depth the
// least along its span). `Hini` = `Hfin` = H is the call above.
TGeometriaAperture GeometriaPareteAperture(double L, double Hini, double Hfin, const std::vector<TForoParete>& fori);
// The height of the top of the model wall `muro` at the distance `u` from
// its start fixed line (the model's DeltaZIni and DeltaZFin over its
// length).
double SommitaMuroAperture(const nubrel::TMur& muro, double u);
// The least length of a pier that holds its two end rows of bars of
// diameter `fi` (mm), each row's axis at the vertical bars' depth from its
// end (the cover c, cm, the horizontal bars `fiOrizz`, mm, that close round
// the rows, and φ/2), with the clear distance max(φ, 2 cm) between them
// (EN 1992-1-1 8.2(2) with k1 = 1; the aggregate's term is not known to the
// check): 2 (c + φh + φ/2) + φ + max(φ, 2 cm). A narrower pier's sections
// fail with CodMaschioStretto, its records kept.
double LarghezzaMinimaMaschioAperture(double copriferro, uint8_t fi, int fiOrizz);

// What a lintel check needs besides its forces: the wall's materials and
// class of `TDatiPareteCA`, the lintel's span and depth.
struct TDatiTraveAperture {
    double b = 0, h = 0, Luce = 0, Copriferro = 3;
    double fck = 0, fcd = 0, fctd = 0, fyd = 0, fyk = 4500;
    // The strengths its shear takes (stirrups and struts, diagonal bars), a
    // brittle mechanism: for an existing wall under assessment over the
    // code's partial factors too; 0 for fcd and fyd.
    double fcdFragile = 0, fydFragile = 0;
    double FcdFragile() const { return fcdFragile > 0 ? fcdFragile : fcd; }
    double FydFragile() const { return fydFragile > 0 ? fydFragile : fyd; }
    char Classe = 'B';
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;
    uint8_t FiStaffe = 8;   // two-legged stirrups
    bool UltimoPiano = false;
    // The moment the bars are designed for when larger than the end's own
    // (the other end's: one set of bars along the lintel).
    double MProgetto = 0;
    // A dissipative wall's lintel: its shear at least γRd (MRd,1 + MRd,2) /
    // span, each end's MRd the largest its section resists at that end's
    // axial forces (never below As fyd 0.9 d). NAltroEstremo1/2: the other
    // end's two axial forces (signed, compression positive; 0 when the
    // caller has none).
    bool GerarchiaResistenze = false;
    double GammaRd = 1.1;
    double NAltroEstremo1 = 0, NAltroEstremo2 = 0;
    // The section engine's laws for the bending with axial force.
    double Es = 2.0e6, EpsC2 = 0.002, EpsCu = 0.0035, EpsUd = 0.0675;
    // A lintel of a class "N" wall (LimiteElasticoPareteCA): its section's
    // moment at an axial force is the first-yield one, as the piers'; the
    // damage state's check of the laid bars keeps the ultimate one.
    bool LimiteElastico = false;
};
// The least thickness of a dissipative wall with openings: max(15 cm,
// hs/20), hs its storey's height, and 20 cm under the Italian rules when
// its coupling beams need diagonal bars (NTC 2018 and D.M. 2008
// §7.4.6.1.4, with §7.4.4.6; EN 1998-1 5.4.1.2.3(1) has no such step).
// 0 for a wall of no dissipative class.
double SpessoreMinimoPareteAperture(vantor::TNormativa normativa, char classe, double hs, bool diagonali);
// The largest stirrup spacing of a lintel of a dissipative wall checked as
// a beam (its ends are critical zones, NTC 2018 §7.4.6.2.1, EN 1998-1
// 5.4.3.1.2(6) and 5.5.3.1.3(6)): the least of d/4 (the Eurocode: h/4),
// 22.5 cm and 8 longitudinal diameters (high class: 17.5 cm and 6), 24
// stirrup diameters. Diameters in mm, lengths in cm; a very large value
// for a wall of no dissipative class.
double PassoMassimoStaffeTraveAperture(vantor::TNormativa normativa, char classe, double d, double h,
                                       uint8_t fiLongitudinali, uint8_t fiStaffe);
// Forces at one end of a lintel (magnitudes).
// N the larger magnitude (the service checks'); N1 and N2 the two axial
// forces of the end's combinations, signed, compression positive, which
// the bending check takes.
struct TSollTraveAperture {
    double M = 0, V = 0, N = 0;
    double N1 = 0, N2 = 0;
};
// The block a block-formwork lintel was checked in: bars a course, course
// height, concrete width (the webs' over a course, 2 a b / S); the lintel
// end record keeps it (PezzoTraveAperture).
struct TBloccoTraveAperture {
    int Barre = 0;
    double Corso = 0, Spessore = 0;
    bool Presente() const { return (Barre == 1 || Barre == 2) && Corso > 0 && Spessore > 0; }
};
struct TRisultatoTraveAperture {
    uint8_t Codice = 0, CodDati = 0;
    bool Accoppiamento = false;          // checked with diagonal bars
    double MEd = 0, VEd = 0, d = 0;
    double VEdAnalisi = 0, VEdGerarchia = 0; // VEd is the larger
    // Longitudinal bars, equal top and bottom: n bars of diameter Fi.
    uint8_t FiLongitudinali = 0;
    int NumLongitudinali = 0;
    double AreaLongitudinali = 0, AreaRichiesta = 0, MRd = 0, CoeffFlessione = 0;
    // Stirrups: diameter, spacing; resistances.
    uint8_t FiStaffe = 0;
    double PassoStaffe = 0, CotTeta = 1, VRds = 0, VRcd = 0, VRd = 0, CoeffTaglio = 0;
    double VLimiteCls = 0;               // fctd b d
    // Diagonal bars of a coupling beam (when `Accoppiamento`): each of the
    // two cages `BarreDiagonale` bars over `LarghezzaGabbia` across the
    // wall and `AltezzaGabbia` in its plane (outer bars' axes), its axis
    // through the lintel's middle at `SenoDiagonali`, held by hoops of
    // `FiStaffeGabbia` at `PassoStaffeGabbia`.
    uint8_t FiDiagonali = 0;
    int BarreDiagonale = 0;
    double SenoDiagonali = 0;
    uint8_t FiStaffeGabbia = 0;
    double PassoStaffeGabbia = 0, LarghezzaGabbia = 0, AltezzaGabbia = 0;
    // A block-formwork lintel's block, kept in its record.
    TBloccoTraveAperture Blocco;
    bool Verificata() const { return Codice == 0 && CodDati == 0; }
};
// One lintel end. Never NaN: bad data give CodDati. Its bending is
// checked with its axial force (NTC 2018 §7.4.4.6, EN 1998-1 5.5.3.4.5:
// a coupling beam in bending with axial force): the resisting moment the
// lesser of As fyd 0.9 d and, at each of N1 and N2, that of the section
// engine the piers' bending uses (its b x h section, the bars of both
// faces at d); the bars grow until both hold. The capacity-design shear
// takes the moments the ends can reach instead, the upper side: at each
// end the larger of As fyd 0.9 d and the section's ultimate moment at
// either of its axial forces (a compression raises it well above the lever
// arm), this end's bars at both ends.
TRisultatoTraveAperture VerificaTraveAperture(const TDatiTraveAperture& d, const TSollTraveAperture& s);

// The bars of a lintel of an existing wall whose grids were found on site
// (or taken as the least the code asks): the wall's grids over the
// lintel's stretch are its bars, the horizontal rows its longitudinal bars
// and the vertical bars, two legs at a row, its stirrups (as the wall's
// vertical bars are the shear bars of a block wall's lintels). Only the
// outermost row at each edge is taken as the lintel's chord, its two bars
// at the faces, and since the record keeps no height of the rows, its axis
// one spacing inside the least cover (a row lies within every spacing):
// d = h - c - φh/20 - sh; the rows between are left out (the safe side).
struct TFerriTraveRilevati {
    uint8_t FiOrizzontali = 0, FiVerticali = 0;
    double PassoOrizzontali = 0, PassoVerticali = 0;
};
// The chord's depth d of those bars in a lintel `h` deep with cover
// `copriferro`: 0 when it is not deeper than h/2 (the lintel may hold a
// single row: no two chords to count on).
double AltezzaUtileTraveRilevata(double h, double copriferro, const TFerriTraveRilevati& f);
// One lintel end on those bars: its bending with axial force as the
// lintel check's rule (the lesser of As fyd 0.9 d and the section engine's
// at N1 and N2), its shear on the stirrups, VRd = min(VRsd, VRcd) with cot θ
// where the two meet within [1, 2.5] (1 in high-ductility walls), against
// the analysis shear and, in a dissipative wall, the capacity-design one
// (γRd (MRd,1 + MRd,2) / span, each end's MRd as the lintel check's
// capacity design takes it); no diagonal bars (the record has none). A lintel
// whose bars cannot be counted (d 0, a grid missing): CodPareteCAFerriRilevati,
// never passed. Never NaN.
TRisultatoTraveAperture VerificaTraveApertureRilevata(const TDatiTraveAperture& d, const TFerriTraveRilevati& f,
                                                      const TSollTraveAperture& s);

// A lintel end under other forces (the damage state) with the bars its
// ultimate check laid (`posati`, its result; `d` the lintel's section and
// materials): the resisting moment of its longitudinal bars at this
// state's own axial forces N1, N2 by the ultimate check's rule (the lesser
// of As fyd 0.9 d and the section engine's at each) against |M|, the
// shear resistance of its laid stirrups or diagonal bars against |V|. No capacity-design shear: at the
// damage limit state the members stay elastic (NTC 2018 §7.3.6.1,
// §7.3.7.1). The codes of the ultimate check; bars that were never laid
// (a data code) or forces that are not numbers: a data code, never
// passed, never NaN.
TRisultatoTraveAperture VerificaTraveApertureArmata(const TDatiTraveAperture& d, const TRisultatoTraveAperture& posati,
                                                    const TSollTraveAperture& s);

// The service section of a lintel end bent in the wall's plane: depth the
// lintel's height h, width the wall's thickness b, the laid longitudinal
// bars in two rows (d from the compressed edge, h - d from it), as many
// bars a row as laid; the bars' clear cover h - d - φ/2.
TSezioneEsercizioMaschio SezioneEsercizioTraveAperture(double h, double b, const TRisultatoTraveAperture& posati);
// That of a block-formwork lintel end of height H: the rows of course
// bars of diameter fi as its ultimate section lays them
// (SezioneTraveBlocchiCassero) over the webs' equivalent thickness.
TSezioneEsercizioMaschio SezioneEsercizioTraveCassero(const TGeometriaBloccoCassero& g, uint8_t fi, double H);

// What the capacity-design factor of a pier's shear is taken from: the
// wall's norm, class, behaviour factor, spectrum ratio and ductility, the
// pier's seismic and slender flags and its base moments.
TDatiAmplificazioneAperture DatiAmplificazioneMaschioAperture(const TDatiPareteCA& d, bool sismica, bool snella,
                                                              double MRd, double MEd);

// The design of one pier beside its two section results: the vertical
// bars' ratio against the least, the capacity-design factor of its shear,
// its horizontal and inclined shear bars, its ties and confined zones.
struct TRisultatoProgettoMaschioAperture {
    // `Rapporto` the vertical bars' ratio over the pier, or, where its
    // ends are confined bands (`Bande`), that of one end band over t lc.
    double Rapporto = 0, RapportoMinimo = 0, Eps = 1;
    uint8_t CodLimiti = 0;        // 0, CodVerticaliMinimo, CodVerticaliMassimo or CodVerticaliDiametro
    // The confined end bands and web of a critical-zone pier (no rows:
    // uniform bars over the pier).
    TBandeVerticaliAperture Bande;
    TRisultatoTaglioMaschioAperture Taglio;
    TLegatureAperture Legature;
    // The confined zones' ductility (the current Italian rules, and a DCM
    // or DCH wall under Eurocode 8, its boundary elements as long as the
    // rule asks, in DCH with ωwd at least 0.12; critical zone of a seismic
    // wall, the building's period known).
    bool DuttilitaEseguita = false;
    TRisultatoDuttilitaAperture Duttilita;
    // The curvature ductility of the pier's base section with the concrete
    // the designed edge ties confine, at the smaller and the larger axial
    // force (the worse kept), when the wall's behaviour factor exceeds 1.5:
    // passed when capacity over demand exceeds 1 (exactly 1 fails).
    bool CurvaturaEseguita = false;
    TDuttilitaCurvaturaParete Curvatura;
    uint8_t CodCurvatura = 0; // 0 or CodPareteCADuttilitaCurvatura
    // The bars laid against the user's limits of the storey
    // (ConfrontaLimitiArmatureElemento): warnings, the pier not failed.
    std::array<uint8_t, 4> CodiciLimitiUtente{};
    // The D.M. 2008 edge-thickening bars at the pier's two ends within the
    // critical height (ProgettaInfittimentoBordiMaschi; none: all zero).
    TInfittimentoBordiPareteCA Bordi;
    bool Soddisfatto() const
    {
        return CodLimiti == 0 && (!DuttilitaEseguita || Duttilita.Codice == 0) &&
               (!CurvaturaEseguita || CodCurvatura == 0);
    }
};

// The curvature ductility of a pier's base section (NTC 2018 §7.4.4.5,
// (7.4.3); EN 1998-1 5.4.3.4.2 with the confined edge strain εcu2 + 0.1
// α ωwd of the designed edge ties): the demand from q0 MEd/MRd, TC and T1,
// the capacity of the pier's layout `d` at the section's two axial forces,
// the smaller ratio kept. Passed when the ratio reaches
// `SogliaCurvaturaMaschioAperture` (a ratio of exactly 1 fails).
inline constexpr double SogliaCurvaturaMaschioAperture = 1.0000000000001;
TDuttilitaCurvaturaParete CurvaturaMaschioAperture(const TDatiPareteCA& d, const TSollSezionePareteCA& s, double MRd,
                                                   double q0, double TC, double T1, double alfaOmegaWd);

// The pile of storey walls a storey wall belongs to, read for the design
// envelopes over its height: the storeys' heights and their end sections
// (two a storey, bottom first, z from the pile's base), `Piano` this
// storey's place in the pile, the rules and class of the wall. The pile is
// the walls on the wall's grid lines (a regular wall of several model
// walls: on the lines of each, their forces summed) from its lowest to its
// highest storey, this storey's sections from `ms`, the others' ultimate
// envelopes from `soll` with their storeys' amplification. `Descritta`
// false (nothing to envelope) under an assessment, or when a storey has no
// height or no wall on those lines. False when a force is not a number,
// or when the results lack the node rows of another storey's wall of the
// pile (`PiastraSenzaRighe` its plate group): its forces would be zeros.
struct TPilaParete {
    bool Descritta = false;
    int PiastraSenzaRighe = 0;
    TDatiInviluppiPila Dati;
    std::vector<double> Altezze;
    std::vector<TSezioneInviluppoParete> Sezioni;
    std::size_t Piano = 0;
};
bool PilaInviluppiPareteCA(const nubrel::TInputMovra& m, ISollecitazioniMaschi& soll,
                           const checkdata::TParete& parete, const std::vector<std::vector<std::vector<double>>>& ms,
                           bool sistemiDoppi, TPilaParete& pila);

// The neutral axis depth of a pier section's in-plane bending check with
// the bars of `d` (the depth the sliding resistance needs): its rows where
// it has them (confined ends and web), else the uniform layout the
// wall-section check lays; that of the axial force with the smaller factor.
double AsseNeutroMaschioApert(const TDatiPareteCA& d, const TSollSezionePareteCA& s);

// Results of a whole wall with openings.
struct TRisultatoPareteAperture {
    TGeometriaAperture Geometria;
    // Per pier: bottom and top section; per lintel: its two ends.
    std::vector<TRisultatoSezionePareteCA> Maschi;
    std::vector<TRisultatoProgettoMaschioAperture> Progetto; // per pier
    std::vector<double> LunghezzaConfinata; // per pier, 0 out of the critical zone
    std::vector<TRisultatoTraveAperture> Travi;
    // A wall cast in formwork blocks: its piers' own results.
    std::vector<TRisultatoMaschioCassero> Cassero;
    // Per pier section (as `Maschi`), when the design run asks them: the
    // service checks per combination kind, and the damage-state section
    // (`SldFatta` false: not asked, or its forces missing).
    TLimitiEsercizioAperture LimitiEsercizio;
    std::vector<std::array<TEsitoEsercizioMaschio, 3>> Esercizio;
    std::vector<TRisultatoSezionePareteCA> Sld;
    std::vector<bool> SldFatta;
    // Per lintel end (as `Travi`), the same with the lintel's laid bars.
    std::vector<std::array<TEsitoEsercizioMaschio, 3>> EsercizioTravi;
    std::vector<TRisultatoTraveAperture> SldTravi;
    std::vector<bool> SldTraviFatta;
    bool Esito = false;
    // A wall of several panels one above another: each panel's own
    // results, from the lowest (the fields above are the lowest panel's;
    // `Esito` the whole wall's).
    std::vector<TRisultatoPareteAperture> Pannelli;
};

// Offsets of a lintel end in an element result of the wall record (the
// pier sections keep the regular wall's layout `PezzoPareteCA`): marker
// byte (2: a lintel end), flag of the coupling beam, the longitudinal and
// stirrup and diagonal bars, then singles; the panel byte
// (PezzoMaschioAperture). A coupling beam's cages after it: their hoops'
// diameter in the spare byte 7, the cages' width across the wall in
// tenths of a millimetre (two bytes, little-endian), then singles: the
// hoops' spacing, the cages' depth (cm) and the sine of their axis.
// Results written before hold 0 there: cages whose hoops are not known.
// A lintel of a block-formwork wall says so itself, so that every reader
// lays its bars as its check did with or without the model: the bars a
// course of its block (1 or 2) in the byte after the panel's (0: an
// ordinary lintel, and results written before), and, as such a lintel
// has no cages, the cages' last two singles hold its block's course
// height and its concrete width (the courses' webs', cm). The lintel's 88
// bytes are then full (the regular block keeps its two ends 88 bytes
// apart).
namespace PezzoTraveAperture {
inline constexpr std::size_t Tipo = 0, Accoppiamento = 1, FiLong = 2, FiStaffe = 3, FiDiag = 4, NumLong = 5,
                             BarreDiag = 6, FiStaffeGabbia = 7, MEd = 8, MRd = 12, CoeffFless = 16, VEd = 20,
                             VRd = 24, VRds = 28, VRcd = 32, CoeffTaglio = 36, PassoStaffe = 40, AreaLong = 44,
                             Luce = 48, Altezza = 52, Da = 56, ZBase = 60, VEdAnalisi = 64, VEdGerarchia = 68,
                             Pannello = 72, BarreCorso = 73, LarghezzaGabbia = 74, PassoStaffeGabbia = 76,
                             AltezzaGabbia = 80, SenoDiagonali = 84, CorsoBlocchi = AltezzaGabbia,
                             SpessoreBlocchi = SenoDiagonali, Fine = 88;
inline constexpr uint8_t MarcaTrave = 2;
} // namespace PezzoTraveAperture
// The lintel's block of a wall's block `g`.
TBloccoTraveAperture BloccoTraveAperture(const TGeometriaBloccoCassero& g);
// The block lintel end record `e` keeps (not Presente: an ordinary
// lintel, or a result written before the block was kept).
TBloccoTraveAperture BloccoTraveDaRecord(const uint8_t* e);
// The block the lintel end record `e` was checked in: its own when it
// keeps one, else `blocco` (its wall's block from the model, for results
// written before); not Presente for an ordinary lintel.
TBloccoTraveAperture BloccoTrave(const uint8_t* e, const TGeometriaBloccoCassero* blocco);
// A coupling beam's cages as a lintel end's record `e` keeps them (from
// its block's start); all 0 for a lintel without diagonal bars and for
// results written before the cages were kept.
struct TGabbieTraveAperture {
    uint8_t FiStaffe = 0;
    double Passo = 0, Larghezza = 0, Altezza = 0, Seno = 0;
    bool Presenti() const { return FiStaffe > 0 && Passo > 0 && Larghezza > 0 && Altezza > 0 && Seno > 0 && Seno < 1; }
};
TGabbieTraveAperture GabbieTraveDaRecord(const uint8_t* e);
// The longitudinal bars lintel end record `e` says its check laid: `Righe`
// rows along the lintel of `PerRiga` bars of the record's diameter. An
// ordinary lintel's record counts the bars of one face: two rows, its top
// and its bottom. A block-formwork lintel's (its block BloccoTrave(e,
// blocco)) counts the whole section's: the bars of its courses, its
// block's bars a course, as SezioneTraveBlocchiCassero lays them;
// `Quote` their rows' heights above the lintel's bottom, centred every course (one course at
// mid-height where the course is no lower than the lintel: the check
// splits its area between the two edges, the block holds it in one
// course). `Coerente` false where the record's count is not whole courses
// of that block at the record's height: bars of another block.
struct TFerriLongitudinaliTrave {
    int Righe = 0, PerRiga = 0;
    std::vector<double> Quote;
    bool Coerente = true;
    int Totale() const { return Righe * PerRiga; }
};
TFerriLongitudinaliTrave FerriLongitudinaliTrave(const uint8_t* e, const TGeometriaBloccoCassero* blocco);
static_assert(PezzoPareteCA::Sezione0 + PezzoTraveAperture::Fine <= PezzoPareteCA::Sezione1 &&
              PezzoPareteCA::SezioneSld0 + PezzoTraveAperture::Fine <= PezzoPareteCA::SezioneSld1);

// The pier's design beside each of its section results: in an element
// result of the newer kind from byte `Base`, in a piece entry of the
// regular block from `BaseSezione0` and `BaseSezione1` (clear of the
// entry's damage-state sections and service blocks, PezzoPareteCA). A
// regular-block entry also keeps the codes of its damage state: bending
// at `CodSldRegolare`, shear at `CodTaglioSldRegolare`. Marker byte (3),
// the horizontal, inclined (and bars per bundle) and tie diameters, ties
// per m², the code of the vertical bars' limits, the tie code; then
// singles: horizontal spacing, inclined bars' angle, the sliding terms
// Vdd, Vid, Vfd of the section, the edge bars' spacing, the confined
// length of each end, the vertical ratio and its least, ε; then the
// ductility code (0 or 221), whether it was checked, the designed edge
// ties' diameter, and singles: their spacing, α ωwd and its required
// value, the curvature-ductility demand μφ; then the panel byte.
//
// A wall of the newer kind made of several panels one above another keeps
// the element results of each panel after those of the panel below, each
// pier section and lintel end with its panel's index (from 0, the lowest)
// at `Pannello` of its block; a wall of one panel, and the files written
// before panels were kept, hold 0 there.
namespace PezzoMaschioAperture {
inline constexpr std::size_t Base = 160, BaseSezione0 = 52, BaseSezione1 = 136;
inline constexpr std::size_t CodSldRegolare = 12, CodTaglioSldRegolare = 13;
inline constexpr std::size_t Marca = 0, FiOrizz = 1, FiIncl = 2, BarreFascio = 3, FiLegature = 4, LegatureMq = 5,
                             CodLimiti = 6, CodLegature = 7, PassoOrizz = 8, AngoloIncl = 12, Vdd = 16, Vid = 20,
                             Vfd = 24, PassoConfinato = 28, LungConfinata = 32, Rapporto = 36, RapportoMin = 40,
                             Eps = 44, CodDutt = 48, DuttilitaEseguita = 49, FiStaffeDutt = 50,
                             PassoDutt = 52, AlfaOmega = 56, RichiestoDutt = 60, MuPhi = 64, Pannello = 68;
inline constexpr uint8_t MarcaMaschio = 3;
// The pier's bars against the storey's user limits
// (ConfrontaLimitiArmatureElemento: vertical diameter, vertical spacing,
// horizontal diameter, horizontal spacing). An element result of the newer
// kind keeps them among its outcome bytes, where every wall of that kind
// keeps its detailing findings (`ByteProgParete` FiVertUtente,
// PassoVertUtente, FiOrizUtente, PassoOrizUtente), on both sections; a
// piece entry of the regular block in the four bytes after `Pannello` of
// its second section's block (`BaseSezione1` + `CodiciUtente`: the first
// block's run into the horizontal bars). Files written before hold 0.
inline constexpr std::size_t CodiciUtente = 69, FineCodiciUtente = CodiciUtente + 4;
} // namespace PezzoMaschioAperture
static_assert(PezzoMaschioAperture::Base + PezzoMaschioAperture::Pannello < EsercizioMaschioAperture::Base);
static_assert(PezzoMaschioAperture::BaseSezione0 + PezzoMaschioAperture::Pannello < PezzoPareteCA::ArmOrizz &&
              PezzoPareteCA::ArmOrizz + sizeof(checkdata::TDatiArm) <= PezzoMaschioAperture::BaseSezione1 &&
              PezzoMaschioAperture::BaseSezione1 + PezzoMaschioAperture::FineCodiciUtente <= PezzoPareteCA::Sezione0);
// The wall record's warnings test (TParete::EsistonoSegnalazioniParete)
// reads these places by number.
static_assert(PezzoMaschioAperture::CodTaglioSldRegolare < checkdata::TParete::PrimoAvvisoPezzoRegolare &&
              PezzoMaschioAperture::CodSldRegolare < checkdata::TParete::PrimoAvvisoPezzoRegolare);
static_assert(PezzoMaschioAperture::BaseSezione1 + PezzoMaschioAperture::CodiciUtente == 205 &&
              PezzoMaschioAperture::BaseSezione1 + PezzoMaschioAperture::Marca == 136 &&
              PezzoMaschioAperture::MarcaMaschio == 3);
// Writes the four codes into a pier section's element result (`nuovo`) or
// its regular-block piece entry, and reads them back.
void ScriviCodiciLimitiUtenteMaschio(uint8_t* e, bool nuovo, const std::array<uint8_t, 4>& codici);
// The pier's findings against the norm's detailing rules among an element
// result's outcome bytes (the newer kind), where a wall keeps its own and
// the results viewer and the warnings read them (`ByteProgParete`): the
// vertical diameter above the norm's largest (87, FiVertNorma; it also
// fails the pier), the ties' diameter below 6 mm (70, FiLegature) and
// fewer ties a m² than the norm's least (80, NumLegature; told, not
// failed). Before, they stayed in the pier's own design alone
// (`PezzoMaschioAperture` CodLimiti and CodLegature, which keep them).
void ScriviCodiciNormaMaschioAperture(uint8_t* e, const TRisultatoProgettoMaschioAperture& p);
std::array<uint8_t, 4> CodiciLimitiUtenteMaschio(const uint8_t* e, bool nuovo);

// The confined end bands and web of a pier (TBandeVerticaliAperture)
// beside each of its section results: in an element result of the newer
// kind from byte `BaseNuovo` (after the element's `ArmV`, before the
// pier's design), in a piece entry of the regular block from
// `BaseRegolare` (after the second section's user codes, before the
// section values). Bytes: the end band's rows, the web's rows, the end
// and web diameters; singles: the first end row's axis from the pier's
// end, the end rows' spacing, the web rows' spacing, lc, the areas of one
// end band and of the web (both faces). These bytes were never written
// before: an older file reads no rows, a uniform layout.
namespace BandeMaschioAperture {
inline constexpr std::size_t BaseNuovo = 104, BaseRegolare = 209;
inline constexpr std::size_t RigheBordo = 0, RigheCentro = 1, FiBordo = 2, FiCentro = 3, InizioBordo = 4,
                             PassoBordo = 8, PassoCentro = 12, Lc = 16, AreaBordo = 20, AreaCentro = 24, Fine = 28;
} // namespace BandeMaschioAperture
static_assert(BandeMaschioAperture::BaseNuovo >= 92 + sizeof(checkdata::TDatiArm) &&
              BandeMaschioAperture::BaseNuovo + BandeMaschioAperture::Fine <= PezzoMaschioAperture::Base);
static_assert(BandeMaschioAperture::BaseRegolare >=
                  PezzoMaschioAperture::BaseSezione1 + PezzoMaschioAperture::FineCodiciUtente &&
              BandeMaschioAperture::BaseRegolare + BandeMaschioAperture::Fine <= PezzoPareteCA::Sezione0);
void ScriviBandeMaschioAperture(uint8_t* e, bool nuovo, const TBandeVerticaliAperture& b);
// The bands back from a record, their rows laid along a pier `L` long;
// false (b empty) when the record holds none: uniform bars.
bool BandeMaschioDaRecord(const uint8_t* e, bool nuovo, double L, TBandeVerticaliAperture& b);

// The pier's D.M. 2008 edge-thickening bars (TInfittimentoBordiPareteCA,
// the 26 bytes of ElemPareteBordi) beside its section results: in the
// element result of the newer kind of its base section from `BaseNuovo`
// (between its end bands and its design; the top section's left zero), in
// its piece entry of the regular block from `BaseRegolare` (after its end
// bands, before the section values). These bytes were never written
// before: an older file reads no edge bars.
namespace BordiMaschioAperture {
inline constexpr std::size_t BaseNuovo = 132, BaseRegolare = 237;
} // namespace BordiMaschioAperture
static_assert(BandeMaschioAperture::BaseNuovo + BandeMaschioAperture::Fine <= BordiMaschioAperture::BaseNuovo &&
              BordiMaschioAperture::BaseNuovo + ElemPareteBordi::Fine <= PezzoMaschioAperture::Base);
static_assert(BandeMaschioAperture::BaseRegolare + BandeMaschioAperture::Fine <= BordiMaschioAperture::BaseRegolare &&
              BordiMaschioAperture::BaseRegolare + ElemPareteBordi::Fine <= PezzoPareteCA::Sezione0);
void ScriviBordiMaschioAperture(uint8_t* e, bool nuovo, const TInfittimentoBordiPareteCA& b);
TInfittimentoBordiPareteCA BordiMaschioDaRecord(const uint8_t* e, bool nuovo);

// The strains (‰) of the ultimate planes of a pier section's governing
// bending, in the wall's plane and across it (TRisultatoSezionePareteCA),
// in its element result of the newer kind (and in its damage-state one)
// from byte `Base`, after the service outcome: singles εc and εs in the
// plane, εc and εs across. A wall of one piece (no openings) keeps its two
// sections' strains at the same place of their element results, past its
// confined ends' length and before its service blocks. A piece entry of
// the regular block keeps them in its strains' block
// (PezzoPareteCA::Deformazioni). Files written before hold 0 there: no
// strains.
namespace DeformazioniMaschioAperture {
inline constexpr std::size_t Base = 248, EpsClsPiano = 0, EpsAcciaioPiano = 4, EpsClsFuori = 8,
                             EpsAcciaioFuori = 12, Fine = 16;
} // namespace DeformazioniMaschioAperture
static_assert(EsercizioMaschioAperture::Base + EsercizioMaschioAperture::StatoSld < DeformazioniMaschioAperture::Base &&
              DeformazioniMaschioAperture::Base + DeformazioniMaschioAperture::Fine <= ElemPareteCA::TE_R &&
              ElemPareteCA::LungConfinataElem + 4 <= DeformazioniMaschioAperture::Base);
void ScriviDeformazioniMaschioAperture(uint8_t* e, const TRisultatoSezionePareteCA& r);
TDeformazioniSezionePareteCA DeformazioniMaschioDaRecord(const uint8_t* e);

// The ductility of a pier's confined edge zones in its base section's
// element result (the newer kind), where a wall's element result keeps its
// own (ElemPareteCA: the detailing block at `DuttDett`, the curvature block
// at `DuttConf`, each with its run flag and its code, 221 and 219), so that
// the results viewer and the report show them as a wall's: α, ωwd, μφ, νd,
// ων, εsyd, bc = t, b0, α ωwd against its required value, the designed ties'
// spacing and diameter. Nothing written when neither was checked. Before,
// only the curvature block was written there; the detailing rule's outcome
// stayed in the pier's own design (`PezzoMaschioAperture`), which keeps it.
void ScriviDuttilitaMaschioAperture(uint8_t* e, const TRisultatoProgettoMaschioAperture& p, double t);

// The user's bar limits of the piers of a storey wall: those of its storey
// `piano`; with the preferences' "uniform diameters" the vertical bars'
// diameters range over the limits of the pile's lowest storey
// `pianoBase`, with "uniform spacings" their spacings (every storey of a
// wall then grows its vertical bars in one range). The horizontal bars
// keep the storey's. Storeys beyond 0..51: a range error.
TLimitiUtenteAperture LimitiUtenteMaschiAperture(const checkdata::TPreferenzeVerifiche& p, int piano, int pianoBase);
// The lowest storey of a wall's pile (`PiaEstrInf`), the wall's own when
// that is not below it.
int PianoBasePilaParete(const checkdata::TParete& parete);

// The wall `parete` with openings `muro` (its model record), `d` the data
// of its whole section (materials, class, critical height), `gruppo` its
// plate group. Writes one element result per pier section and per lintel
// end into the block of `InviluppoBase` (walls of the newer kind) or one
// piece per pier and lintel (at most 10 pieces) into the regular block;
// `EsitoVerifica` set. `ris` receives the results when given.
//
// A wall of the newer kind whose pieces are panels one above another is
// checked panel by panel, each on its own model wall, storey, forces and
// thickness (`muro` and `gruppo` are then the lowest panel's), its
// critical height measured from the panel's base; every panel's records
// are kept (PezzoMaschioAperture). A panel without openings is one pier
// of the wall's length.
bool VerificaPareteCAAperture(const TContestoPareti& c, checkdata::TParete& parete, const nubrel::TMur& muro,
                              const TDatiPareteCA& d, int gruppo, uint8_t InviluppoBase,
                              std::vector<std::string>* messaggi, TRisultatoPareteAperture* ris = nullptr);
// Whether a wall of the newer kind made of several panels has openings,
// or formwork blocks, in any of them (its check is then by piers and
// lintels, panel by panel).
bool PannelliConAperture(const nubrel::TInputMovra& m, const checkdata::TParete& parete);

// Two origins along a wall. The model, its graphic input and the mesh
// measure a wall and its openings from the wall's start fixed line (the
// column's axis); the check measures the wall between the faces of the
// columns at its ends (`Luce`). `InizioPareteDaFilo` is the distance from
// the start fixed line to the check's start: half the start column's
// width when a concrete or masonry column stands there, else 0 (the same
// width the generation takes off `Luce`).
double InizioPareteDaFilo(const checkdata::TParete& parete);
// The openings of the model wall `muro` in the check's abscissae (from the
// start column's face).
std::vector<TForoParete> ForiPareteAperture(const checkdata::TParete& parete, const nubrel::TMur& muro);

// The pieces the force source is asked for: every pier, then every
// lintel, on the wall's base line from (X1, Y1, Z1) to (X2, Y2) of the
// model's record, in the mesh's abscissae: the check's `Da` and `A` moved
// by `inizio` (InizioPareteDaFilo). The end piers reach the ends of the
// plate (0 and the model wall's length), so that the strip of plate over
// a column's half stays with its pier and no element is left out.
std::vector<TPezzoMaschio> PezziPareteAperture(const nubrel::TMur& muro, const TGeometriaAperture& g,
                                               double inizio = 0);

} // namespace checks
