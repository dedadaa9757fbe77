#pragma once
// The module's own designers of steel joints, each designing without a
// window: a fin plate of a beam on a column, a base plate of an I column on
// concrete with the connection of its braces, an extended end-plate splice
// of two beams, a bolted cover-plate splice of two beams or columns, a
// flange splice of two columns, the gusset of bracing at a node, a beam on
// the head of a steel column (with or without a brace's gusset) or of a
// concrete column, a beam's end plate on a concrete column's face. Each
// returns whether
// the joint came out designed and verified, an error code with its Italian
// text, and every check it made with its demand and resistance; a check it
// could not compute is listed as not computed and the joint is then never
// "verified". Lengths in mm, forces in N, moments in N·mm.
#include <array>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "modules/udf/designers/UDF_PartiUnione.h"
#include "modules/udf/designers/UDF_Resistenze.h"

namespace udf::progettisti {

// An I profile: height, flange width, web and flange thickness, root
// radius, plastic modulus about the strong axis (mm³).
struct TProfiloI {
    std::string Nome;
    double h = 0, b = 0, tw = 0, tf = 0, r = 0, Wpl = 0;
};

// How a base plate's anchors hold in the concrete: cast in with a nut at
// their foot, cast in with a hook, or bonded into a drilled hole.
enum class TTipoTirafondi : uint8_t { Testa = 0, Uncinato = 1, Chimico = 2 };

// What a check's demand and resistance measure: a force (N), a moment
// (N·mm), a force per unit length of weld (N/mm) or a length (mm). A check
// of resistance 1 is a ratio whatever its unit.
enum class TUnitaVerifica : uint8_t { Forza = 0, Momento = 1, ForzaPerMm = 2, Lunghezza = 3 };

struct TVerifica {
    std::string Nome;
    double Sollecitazione = 0, Resistenza = 0;
    bool Calcolata = false;
    TUnitaVerifica Unita = TUnitaVerifica::Forza;
    double Rapporto() const { return Resistenza > 0 ? Sollecitazione / Resistenza : 0; }
    bool Soddisfatta() const { return Calcolata && Resistenza > 0 && Sollecitazione <= Resistenza * (1 + 1e-12); }
};

struct TEsitoProgetto {
    bool Progettato = false;
    int Errore = ERR_Nessuno;
    std::string Messaggio;
    std::vector<TVerifica> Verifiche;
    // The plates, bolts and welds of the joint designed (empty: not
    // designed, or a designer that does not list them).
    TPartiUnione Parti;
    // Designed, and every check computed and holding.
    bool Verificato() const;
    // The check of the largest ratio (nullptr without checks).
    const TVerifica* Governante() const;
};

// A design that failed on one of its parts (a plate, a gusset): the part's
// error and text, or invalid data where the part gave none.
template <class T>
void FallitoSullaParte(TEsitoProgetto& r, const T& parte)
{
    r.Progettato = false;
    r.Errore = parte.Errore != ERR_Nessuno ? parte.Errore : ERR_DatiNonValidi;
    r.Messaggio = !parte.Messaggio.empty() ? parte.Messaggio : TestoErrore(r.Errore);
}

// A design refused with `codice` and its Italian text.
template <class T>
void RifiutaProgetto(T& r, int codice)
{
    r.Progettato = false;
    r.Errore = codice;
    r.Messaggio = TestoErrore(codice);
}

// A combined check given as a ratio: its demand is the ratio, 1 the limit
// (a ratio that is not a number never holds).
TVerifica VerificaRapporto(const std::string& nome, double rapporto);

// Whether every check of a design holds.
bool TutteSoddisfatte(const std::vector<TVerifica>& v);

// The top bolt of one vertical row of `n` at pitch `p1` under the shear V
// at eccentricity `ecc` and the axial force N: along the row its share of
// V, across it its share of N and the group's turn about its centre.
std::pair<double, double> ForzeBulloneFila(int n, double p1, double V, double N, double ecc);

// The bolts of such a row in shear (top bolt Fv along, Fh across) and, when
// the web pulls the plate across (`Ft` a bolt), in tension, in shear with
// tension and punching the thinner of plate (tp, fup) and web (tw, fuw)
// (EN 1993-1-8 Table 3.4): appended to `v`.
void VerificheBulloniFila(std::vector<TVerifica>& v, const TBullone& b, double Fv, double Fh, double FvRd, double Ft,
                          double tp, double fup, double tw, double fuw);

// Fin plate: one vertical row of bolts through a plate welded to the
// support and the beam's web, the beam's end `Gioco` clear of the support.
// N is the beam's axial force at the joint, either sign: the bolts take it
// across the row beside the turn of V, the plate and the welds take it,
// the plate also as a strut from the welds to the bolts.
struct TDatiPiastraAnima {
    TProfiloI Trave;
    double fyTrave = 275, fuTrave = 430;
    double V = 0, N = 0;
    int Diametro = 20;
    std::string Classe = "8.8";
    double tp = 10, fyPiastra = 275, fuPiastra = 430;
    double e1 = 40, p1 = 70, e2 = 40, Gioco = 10;
    double a = 5, BetaW = 0.85;
    // A plate welded to a web (a column's): its thickness and strength (0:
    // not checked), and whether a beam on the web's other side loads it too
    // (it then takes twice V, the larger of the two beams' at most), or the
    // shear `VOpposto` of a beam on the web's other side on a plate of its
    // own, which the web takes with V.
    double tSupporto = 0, fySupporto = 275;
    bool DueLati = false;
    double VOpposto = 0;
    // The beam's shear about its minor axis (its size), across the plate:
    // the web pulls it through the bolts in tension, the plate bends about
    // its weak axis from the welds to the bolts and the welds take it.
    double VFuori = 0;
    // The bolts of an existing joint: their class's strengths over the
    // knowledge level's confidence factor (1: a new joint's).
    double FCBulloni = 1;
};
struct TPiastraAnima : TEsitoProgetto {
    int NumBulloni = 0;
    double Altezza = 0, Larghezza = 0;
};
// The fewest bolts whose every check holds, from 2 to as many as the web
// between its root radii takes (`NumBulloni` above 0: that number alone).
TPiastraAnima ProgettaPiastraAnima(const TDatiPiastraAnima& d, int NumBulloni = 0);

// Connecting rib: a plate (two with `Doppia`, one on each face of the
// beam's web, the bolts then in double shear) welded along its height to
// the support's face (a column's flange or web, a primary beam's web) and
// bolted to the beam's web by one vertical row, the beam's end `Gioco`
// clear of the face. The rib lies inside the band `Da` to `A` measured down
// from the beam's top (both 0: the beam's web between its root radii),
// centred in it (on a primary's web the caller gives the part of the
// secondary's straight web that faces the primary's). Beside the fin plate's
// checks the rib in bending with its shear and axial force at the welds
// and, a notched beam (`Intagli`, the two notches' depths from the beam's
// top and bottom), the beam's web left at the notches in shear.
struct TDatiNervatura {
    TProfiloI Trave;
    double fyTrave = 275, fuTrave = 430;
    double V = 0, N = 0, VFuori = 0;
    bool Doppia = false;
    int Diametro = 20;
    std::string Classe = "8.8";
    double tp = 10, fyPiastra = 275, fuPiastra = 430;
    double e1 = 40, p1 = 70, e2 = 40, Gioco = 10;
    double a = 5, BetaW = 0.85;
    // The support's face's thickness (0: not checked) and
    // the shear of a beam on its other face, which it takes with V.
    double tSupporto = 0, fySupporto = 275, VOpposto = 0;
    // The support's steel: the welds take the weaker of it and the rib's.
    double fuSupporto = 430;
    double Da = 0, A = 0;
    double IntaglioSopra = 0, IntaglioSotto = 0, LunghezzaIntaglio = 0;
    // On a column's web: its flanges' outstand from the web's face, (b -
    // tw) / 2, and the clear depth between them, h - 2 tf (both 0 on any
    // other face). The bolts' axis runs square to the flanges: bolts that
    // stand out of the flanges' tips by the socket's radius are reached
    // from beyond them; bolts between the flanges are mounted and
    // tightened along their axis in the room the flanges leave (see
    // `IngombroAssialeBullone`), else the rib is refused.
    double SporgenzaAli = 0, LuceFraLeAli = 0;
    // Preloaded bolts, tightened by a socket (false: snug-tight, by a ring
    // spanner).
    bool Precaricati = false;
    // For the sheet: the primary whose web takes the rib (h 0: a column's
    // face) and the secondary's top below the primary's.
    TProfiloI Principale;
    double SottoPrincipale = 0;
};
struct TNervatura : TEsitoProgetto {
    int NumBulloni = 0;
    // The rib's height, its width from the face, its top below the beam's.
    double Altezza = 0, Larghezza = 0, Quota = 0;
    // The rib's slenderness as a strut from the welds to the bolts.
    double Snellezza = 0;
    // Bolts between a column's flanges: the room along their axis on the
    // nut's and the head's side and what the bolt and its tool need there
    // (all 0 elsewhere).
    double StanzaDado = 0, StanzaTesta = 0, IngombroDado = 0, IngombroTesta = 0;
};
// The fewest bolts whose every check holds, from 2 to as many as the band
// takes.
TNervatura ProgettaNervatura(const TDatiNervatura& d);

// What a bolt needs along its axis (mm) beside plies `serraggio` thick. On
// the nut's side: the washer, the nut, the shank beyond it (two threads at
// least, the length rounded up to the series) and the tool, a ring
// spanner's head for a snug-tight bolt, a socket and its drive's head over
// it for a preloaded one. On the head's side: the bolt's length and head,
// pushed in along its axis. NaN outside the tables (M12 to M30; preloaded
// bolts M12, M16, M20, M22, M24, M27, M30).
struct TIngombroAssiale {
    double Dado = std::numeric_limits<double>::quiet_NaN();
    double Testa = std::numeric_limits<double>::quiet_NaN();
    double Lunghezza = 0;
};
TIngombroAssiale IngombroAssialeBullone(int diametro, double serraggio, bool precaricati);

// Base plate of an I column on a concrete support: the plate B across the
// flanges and L along the column's depth, the support Bs x Ls, N the
// column's largest compression (a column never compressed is refused), V
// its shear; anchors at `DistBordo` from the plate's edges, half of them
// beyond each flange. `Nmin` is the least compression of the combinations
// (NaN: N alone is known): the friction takes it, and below 0 it is an
// uplift that the anchors and the plate bent about each flange carry. A
// fixed base takes the column's moment in the plane of its web, `M` (its
// size: the plate is the same either way), with each of the two axial
// forces; a moment about the weak axis, `Mdebole`, it does not take and
// refuses. Each side's pull, from its anchors through the plate bent about
// the flange, is bounded by that flange of the column (`fyColonna`, 0: the
// plate's steel) in tension. The column's fillet welds to the plate take
// each flange's pull and, along the web, the shear (the compression by
// contact); their throats are the least that hold. The thinnest plate of
// the list that holds.
struct TDatiPiastraBase {
    TProfiloI Colonna;
    double N = 0, V = 0;
    double Nmin = std::numeric_limits<double>::quiet_NaN();
    double M = 0, Mdebole = 0;
    double B = 300, L = 400, fy = 275, fu = 430, fyColonna = 0, BetaW = 0.85;
    double fck = 25, Bs = 0, Ls = 0;
    int Diametro = 20;
    std::string Classe = "8.8"; // the anchors' rods (not of a hooked bar)
    int NumTirafondi = 4;
    double DistBordo = 50;
    double Attrito = 0.2;
    std::vector<double> Spessori{10, 12, 15, 20, 25, 30, 35, 40, 50};
    // The anchors, of kind `Tirafondi` (`TauRk` for bonded ones), `hef`
    // deep (0: not given), in a support `hSupporto` deep (0: not known;
    // its depth also bounds the area that spreads the plate's pressure),
    // the plate centred on it: the concrete round them (cracked concrete)
    // when they take tension, or shear the friction leaves.
    double hef = 0, hSupporto = 0;
    TTipoTirafondi Tirafondi = TTipoTirafondi::Testa;
    double TauRk = 0;
    // The anchors of a plate already made, checked in a seismic assessment:
    // their steel's strengths over the confidence factor of the knowledge
    // level reached, as the bolts of the existing joints take them (1: a
    // new plate's anchors, at their class).
    double FCBulloni = 1;
};
struct TPiastraBase : TEsitoProgetto {
    double Spessore = 0, Alfa = 0, fjd = 0, c = 0, Aeff = 0, NRd = 0, VRd = 0;
    // Under an uplift: the T-stub of the anchors beyond one flange (m, its
    // effective length, resistance, with the flange's bound) and the uplift
    // resistance of the plate.
    double mTirafondi = 0, LeffTirafondi = 0, FTRd = 0, NtRd = 0;
    // Under a moment: the compression under one flange, the lever arms of
    // the anchors and of the flange from the column's axis, the greatest
    // ratio of the two axial forces with M and the anchors' largest tension.
    double FCRd = 0, zT = 0, zC = 0, RapportoMomento = 0, TrazioneTirafondo = 0;
    // The throats of the column's welds on its flanges and its web (0: no
    // force for them).
    double SaldaturaAla = 0, SaldaturaAnima = 0;
    // The anchors load the concrete and no embedment was given: its side
    // not checked.
    bool CalcestruzzoDaVerificare = false;
};

// The concrete round the anchors of a base plate (EN 1992-4, cracked
// concrete, γMc 1.5): four anchors at `DistBordo` from the corners of the
// plate B x L centred on the support Bs x Ls, `hef` deep. `Nt` the uplift on
// the four, `Nlato` the pull of the two beyond one flange, `Ft` the most
// loaded anchor's tension, `V` the shear they take. In tension the cone of
// each group (7.2.1.4) and what holds the anchor in the concrete:
// - cast in with a nut at the foot (`Testa`): the pull-out of the head
//   (7.2.1.5) and the blow-out of the anchors nearer an edge than hef / 2
//   (7.2.1.8);
// - a ribbed bar cast in with a hook at the foot (`Uncinato`), hef the
//   depth to the hook: the bond of its anchorage length with the hook
//   (EN 1992-1-1 8.4, α1 0.7 for the hook only with a cover over 3φ) and
//   its least length (8.4.4), the cone as of a headed one;
// - post-installed with a bonding mortar (`Chimico`), τRk its
//   characteristic bond strength in cracked concrete: the combined
//   pull-out and concrete failure of each group and of the most loaded
//   anchor (7.2.1.6, no sustained tension, hef from 4 d to 20 d), the
//   cone with k1 7.7; the
//   product's installation factor not known, γinst 1.4 (the least
//   favourable) in tension.
// In shear pry-out (7.2.2.4, of the lesser of the group's cone and what
// holds its anchors), the edge (7.2.2.5) towards the nearer edge, and
// tension and shear together (7.2.3). An edge farther from the anchors
// than max(10 hef, 60 d) is not checked (7.2.2.5). With `TaglioLungoL`
// the shear's direction is known: V towards the edge at y 0 (along L,
// down a face), `Vsu` towards the other; an edge the shear runs parallel
// to or away from has ψα,V 2 (7.2.2.5, αV taken 90° beyond 90°), one it
// runs towards 1. Splitting is left to the support's reinforcement, as
// 7.2.1.7(2) b allows of resistances taken for cracked concrete.
struct TDatiCalcestruzzoTirafondi {
    double hef = 0, hSupporto = 0, fck = 25;
    double B = 0, L = 0, Bs = 0, Ls = 0, DistBordo = 50;
    int Diametro = 20;
    double Nt = 0, Nlato = 0, Ft = 0, V = 0;
    bool TaglioLungoL = false;
    double Vsu = 0;
    TTipoTirafondi Tipo = TTipoTirafondi::Testa;
    double TauRk = 0;
    // The support the anchors are set in, as its check row names it.
    std::string Supporto = "nel plinto";
};
// The kind's Italian name ("a testa (dado)", "uncinati", "chimici").
std::string NomeTirafondi(TTipoTirafondi t);

// A strength or a force on a joint's sheet, in whole units ("%.0f").
std::string CifreIntere(double v);

// A length on a joint's report or sheet, in mm with a decimal comma: whole
// where it is whole ("35"), otherwise with the decimals it needs up to two
// ("34,5", "34,04"), to the nearest hundredth, halves away from zero. Whole units
// would print a 34.5 mm notch as "34" (half to even), a notch that then
// reads as not clearing the flange, and a 26.4 mm end distance as "26",
// below the 1.2 d0 it meets. A negative zero prints "0".
std::string Mm(double v);
// The same on a joint's sheet, with the decimal point of its other figures.
std::string MmFoglio(double v);

// The steel of one anchor of a base plate. Headed and bonded anchors are
// threaded rods of the bolt class `classe`: tension 0.9 fub As / γM2 (EN
// 1993-1-8 Table 3.4). A hooked anchor is a ribbed bar B450C (fyk 450, ftk
// 540) threaded for its nut: tension on the thread's area As, the lesser of
// As fyk / γs (EN 1992-1-1, γs 1.15) and As fuk / γMs (EN 1992-4 7.2.1.3,
// γMs 1.2 fuk / fyk, at least 1.4). Shear, with the plate's friction, as an
// anchor bolt's: (0.44 - 0.0003 fyb) fub As / γM2 (EN 1993-1-8 6.2.2(7)).
// Tension and shear together: Fv / Fv,Rd + Ft / (1.4 Ft,Rd) <= 1 of a rod
// (Table 3.4), (Ft / Ft,Rd)² + (Fv / Fv,Rd)² <= 1 of a bar (EN 1992-4
// 7.2.3.1, steel failure). `FC` (>= 1) divides the steel's fy and fu, the
// anchors of an existing plate in a seismic assessment (the ratio fuk / fyk,
// and so γMs, unchanged).
struct TAcciaioTirafondi {
    std::string Descrizione; // "M20 classe 8.8", "Ø20 B450C"
    bool Barra = false;
    double As = 0, fy = 0, fu = 0, FtRd = 0, FvRd = 0;
    // The ratio of tension Ft and shear Fv together.
    double Interazione(double Ft, double Fv) const;
};
TAcciaioTirafondi AcciaioTirafondi(TTipoTirafondi tipo, int diametro, const std::string& classe, double FC = 1);
std::vector<TVerifica> VerificheCalcestruzzoTirafondi(const TDatiCalcestruzzoTirafondi& d);
TPiastraBase ProgettaPiastraBase(const TDatiPiastraBase& d);

// The braces of a column base, each an angle bolted by one leg (the
// wider, `b`, its thickness `t`, the other leg `h`) to a gusset that stands
// on the base plate in the brace's plane and is welded to it on both faces.
// Each brace at its elevation `Alzo` (degrees from the plate) between the
// tension `Nmax` and the compression `-Nmin` (tension positive, N). The
// bolts in one line along the leg's middle, `Gioco` the brace's end clear
// of the plate. The gusset, `tMin` thick at least, carries each brace on its
// Whitmore width (30° each side of the bolts from the first one) to the
// plate, and in compression buckles out of its plane as a strut held at
// its weld alone over Thornton's mean length (Lcr twice it). For each
// brace the fewest bolts (then the least diameter) whose every check holds,
// with the thinnest gusset of the list that holds them all. Without the
// column's face (`Faccia` 0) the gusset's weld is centred where the
// brace's axis meets the plate: its place beside the column, a weld to the
// column and the eccentricity of the working point are not designed. With
// it (the distance from the column's axis to the face of the flange the
// brace comes to, `tAla` that flange's thickness) the gusset is a
// rectangle beside the column, welded to the plate from the face out and
// to the face from the plate up, the brace's end `Gioco` clear of both,
// its axis through the column's axis at the plate as the frame was solved.
// The plate's fillets take the horizontal share; the column's the vertical
// share with the moment of its offset from the column's axis (the column
// so loaded through its axis, as the analysis has it); the gusset's own
// sections along both welds the same.
// Each brace's end shear `V` (its size), its direction to the gusset's
// plane not known, is taken both ways: in the plane, square to the
// brace, on the bolts with the axial force, on the bearing across the
// line of bolts and on the gusset's welds with the moment of its distance
// from the working point; square to the plane, pulling the angle's leg
// off the gusset (its bolts in tension with the axial force's shear and
// punching, the leg bent as an angle cleat's T-stub with prying) and
// bending the gusset and its welds on the plate out of their plane (the
// weld to a column's face, on the safe side, not counted on for it).
struct TDatiControvento {
    double Alzo = 0, Nmax = 0, Nmin = 0, V = 0;
    double b = 0, h = 0, t = 0, fy = 275, fu = 430;
};
struct TDatiCollegamentoControventi {
    std::vector<TDatiControvento> Controventi;
    double tMin = 0, fy = 275, fu = 430, BetaW = 0.85;
    // The base plate's thickness: the welds' throat stays within 0.7 of it.
    double tPiastra = 0;
    std::string Classe = "8.8";
    std::vector<int> Diametri{16, 20, 24};
    int MaxBulloni = 6;
    double Gioco = 20;
    std::vector<double> Spessori{8, 10, 12, 15, 20, 25, 30};
    double Faccia = 0, tAla = 0;
    // The plate the gusset is welded to and the column's face, as the
    // report names them.
    std::string NomePiastra = "piastra di base", NomeFaccia = "faccia dell'ala della colonna";
    // Bolts already in place, checked over the knowledge's factor (>= 1):
    // fyb and fub divided by it.
    double FCBulloni = 1;
};
struct TCollegamentoControvento {
    int NumBulloni = 0, Diametro = 0;
    // End distance and pitch along the brace, the bolts' distance from the
    // leg's edges, the first bolt's distance from the plate along the axis,
    // the Whitmore width, Thornton's mean length, the weld's length on the
    // plate (each face) and its throat. Beside the column: the gusset's
    // edges on the plate (Lw, from the face) and on the column (Lv), the
    // column fillets' throat.
    double e1 = 0, p1 = 0, e2 = 0, s = 0, bw = 0, Lm = 0, Lw = 0, a = 0;
    double Lv = 0, aColonna = 0;
    // Beside the column: the moment across the column's fillets in the
    // gusset's plane, and the one out of it they take (0: the plate's
    // fillets take it), N·mm, each its size.
    double MColonna = 0, MFuoriColonna = 0;
};
struct TCollegamentoControventi : TEsitoProgetto {
    double Spessore = 0;
    std::vector<TCollegamentoControvento> Controventi;
};
TCollegamentoControventi ProgettaCollegamentoControventi(const TDatiCollegamentoControventi& d);

// The gusset of bracing members meeting at a node where nothing else
// does: each brace an angle bolted by one leg (as at a base) to one gusset
// in their plane, the braces two by two on one line through the node
// (each with its opposite within 1°), each `Alzo` its direction in the
// gusset's plane (degrees). Each brace's end `Gioco` clear of every brace
// not on its line (taken as running to the node, on the safe side) and of
// its opposite's end; its bolts the fewest (then the least diameter) whose
// checks hold, as at a base; on each line the gusset between the two
// groups' first bolts is a strut in compression (curve c, Lcr that length,
// the narrower Whitmore width), and along the line it takes in shear the
// two braces' difference, at most the larger of the two crossed
// differences of their extremes; the thinnest gusset of the list (from
// `tMin`) that holds every brace and line. Its outline the convex hull of
// the Whitmore widths and the far end distances of every brace.
struct TDatiFazzolettoControventi {
    std::vector<TDatiControvento> Controventi;
    double tMin = 0, fy = 275, fu = 430;
    std::string Classe = "8.8";
    std::vector<int> Diametri{16, 20, 24};
    int MaxBulloni = 6;
    double Gioco = 20;
    std::vector<double> Spessori{8, 10, 12, 15, 20, 25, 30};
};
struct TFazzolettoControventi : TEsitoProgetto {
    double Spessore = 0;
    // Per brace: its layout (`s` its first bolt from the node, `Lm` the
    // strut's length on its line), its end from the node.
    std::vector<TCollegamentoControvento> Controventi;
    std::vector<double> Estremi;
    // The gusset's corners (mm, the node at the origin, x along the
    // gusset's horizontal).
    std::vector<std::array<double, 2>> Contorno;
};
TFazzolettoControventi ProgettaFazzolettoControventi(const TDatiFazzolettoControventi& d);

// Extended end-plate splice of two equal beams under M (the top flange in
// tension) and V: two bolt rows in tension, one on the extension `Sopra`
// above the tension flange and one `Sotto` below it, a third at the
// compression flange for the shear. The thinnest plate of the list whose
// moment resistance holds. An axial force N of either sign is checked with
// the moment, M / MRd + |N| / NRd, NRd the two tension rows alone (the
// shear row left out, on the safe side). `Mopposto` is the moment of the
// other sign (its size): the extension goes where M pulls, so under it the
// shear row, `e1Taglio` from the plate's lower edge, is the one row in
// tension, about the extended flange.
struct TDatiFlangia {
    TProfiloI Trave;
    double fy = 275, fu = 430;
    double M = 0, V = 0, N = 0, Mopposto = 0;
    // The beam's shear about its minor axis (its size): in the plate's
    // plane, across, on the shear row's bolts with V.
    double VFuori = 0;
    int Diametro = 20;
    std::string Classe = "8.8";
    double bp = 0, w = 90, ex = 40, Sopra = 40, Sotto = 40, e1Taglio = 40;
    double af = 6, aw = 4;
    std::vector<double> Spessori{10, 12, 15, 20, 25, 30};
    // The plate bolted to a column's flange (`Colonna.h` 0: to the other
    // beam's plate): each tension row is bounded by the column's flange in
    // bending and its web in tension, alone and as the group of the two
    // rows, and their sum by the web in compression and the web panel in
    // shear. The extension's row is taken as the column's end row, as at
    // the top of a column, on the safe side where the column goes on.
    TProfiloI Colonna;
    double fyColonna = 275, fuColonna = 430, BetaWColonna = 0.85;
    // The column's own forces at the node, below and above it (a column
    // that ends there: zeros): the least axial force (N, tension
    // positive), the moments' sizes about its strong and weak axis (N·mm),
    // the shear's size in the web's plane (N), the greatest axial force
    // (N, tension positive; below the least taken as the least). Each is
    // the worst of the combinations, taken together: the web's compressive
    // stress at its root radius from them bounds every combination's and
    // reduces the web in compression (kwc, 6.2.6.2(2)); the larger of that
    // and the tensile stress there reduces the web bent out of its plane;
    // the larger mean stress of the two axial forces reduces the panel in
    // shear where the 0.9 of 6.2.6.1(2) no longer covers it (the yield
    // criterion of EN 1993-1-1 6.2.1(5)); the shears' sizes added bound the
    // column's share of the panel's shear (5.3(3)).
    struct TForzeColonna {
        double N = 0, M = 0, Mdebole = 0, V = 0, Nmax = 0;
    };
    std::array<TForzeColonna, 2> ForzeColonna{};
    // A beam on the column's other flange: its moment's largest and least
    // value (N·mm), positive where it turns as M does (a hogging moment of
    // both beams is of one sign); 0 and 0: none. With M it gives the
    // panel's shear (5.3(3)) and beta (5.3(8)) at the worst pairing.
    double MAltraMax = 0, MAltraMin = 0;
    // Where the bare column falls short, the column's web reinforced:
    // transverse stiffeners at both beam flanges (the web in compression
    // and in tension left to them, the panel's resistance raised by
    // 6.2.6.1(4)), a supplementary web plate (6.2.6.1(6)), or both, in this
    // order, each with the thinnest end plate that holds; the plates'
    // thicknesses from `SpessoriRinforzi`.
    bool Rinforzi = true;
    std::vector<double> SpessoriRinforzi{8, 10, 12, 15, 20, 25, 30};
    // The plate on the column's web (`SullAnima`), between its flanges and
    // clear of their root radii: the web bent out of its plane takes the
    // rows' pull and the compressed flange's push in place of the flange
    // in bending, the web in tension and in compression (no panel in
    // shear: the beam bends the column about its weak axis). Its yield
    // lines: the web clamped along the flanges' inner faces (span L =
    // hc - 2 tfc, on the safe side of the fillets), a rectangular patch b1
    // across by h1 along the column pushed through it, P = 4 mpl (2 eta +
    // 4 sqrt(1 - beta)) / (1 - beta), beta = b1 / L (at most 0.85, on the
    // safe side), eta = h1 / L; a bolt alone its fan, P = 4 pi mpl. A row's
    // patch spans its two nuts (w + e by e), the two rows' p + e along;
    // under the compressed flange the flange's width by its thickness,
    // fillets and the plate's spread (tf + 2 sqrt2 af + 2 tp). The web's
    // moment mpl = tw^2 fy / 4 gamma_M0 is reduced by the column's own
    // stress, k = 1 - (sigma / fy)^2 (sigma the larger of the compressive
    // stress of kwc and the tensile one); the bolts punch
    // through the web (Table 3.4). No stiffeners or web plate are tried.
    // A column that ends at the node (`ColonnaInterrotta`, its end's place
    // not known) is taken with its web's free edge right by each patch: the
    // end region on that side lost, P = 4 mpl (2 eta + 2 sqrt(1 - beta)) /
    // (1 - beta), and a bolt's half fan, 2 pi mpl.
    bool SullAnima = false, ColonnaInterrotta = false;
    // On the web, a like beam on its other face (`DueLati`) with the same
    // plate, each bolt through both plates and the web: where the two
    // beams' moments balance, the bolts hold the plates together and the
    // web is not bent; the web takes their unbalance `MSquilibrio` (N·mm,
    // the largest size of the difference of the two beams' moments at the
    // worst pairing of their extremes) with its yield lines as above, the
    // plates and bolts each beam's own M; the shear rows bear on the web
    // with both beams' shears, V and `VAltra` (the other beam's size).
    bool DueLati = false;
    double MSquilibrio = 0, VAltra = 0;
    // On the column's flange, a like beam on its other flange (`DueAli`)
    // with a like plate, in one joint: the plate and bolts designed for the
    // larger of the two beams' forces (M, V, N their envelope), the panel
    // with the other beam's moment as `MAltraMax`, `MAltraMin` give it, each
    // flange of the column bent by its own plate's rows; two plates, each
    // with its own bolts.
    bool DueAli = false;
    // On the web's side, the beam's plate bolted to a counter-plate
    // (`Contropiastra`) as thick, of the column's steel, welded across the
    // column's flange tips and reaching `SbordoContropiastra` beyond the
    // plate above and below, the nuts between the flanges: the web is not
    // loaded (a beam on the web's other face has its own). The counter-
    // plate bent out of its plane takes the rows' pull and the compressed
    // flange's push, its yield lines as the web's but simply supported on
    // the flanges' centrelines (span L = hc - tfc, no hogging line along
    // them) and of its own length: a patch b1 by h1 with its side regions
    // turning about the flanges and, at each end, an end region turning
    // about a line across c = sqrt(a L) beyond it (a = (L - b1) / 2), or
    // the side regions running to the plate's end where that is less:
    // P = 2 mpl h1 / a + f1 + f2, fi = min(4 mpl sqrt(L / a), 2 mpl si / a)
    // (the first only where c < si, si the plate beyond the patch); its
    // moment reduced by the column's stress as the web's (it strains with
    // the flanges it is welded to). Its fillets on the flange tips take,
    // per edge, half the rows' pull over the plate's upper half with half
    // the shear over its length.
    bool Contropiastra = false;
    double SbordoContropiastra = 50;
    // A flush plate (`Rasa`, on a column only; on its flange the first row
    // is the column's end row, the column taken as ending at the beam's top):
    // no extension, the plate ending at the beam's flanges, both tension
    // rows inside the beam's depth, the first `Sotto` below the pulled
    // flange, the second `PassoRasa` below it (0: 3 d0 up to whole 5 mm).
    // Their T-stubs (Table 6.6): the first a row by a stiffener (the
    // flange), leff,cp = 2 pi m, leff,nc = alpha m (alpha at its chart's
    // least, 4.45, on the safe side); the second an inner row, 2 pi m and
    // 4 m + 1.25 e; the two as a group, pi m + p + 2 p and 0.5 p + alpha m -
    // (2 m + 0.625 e) + p, the beam's web in tension (6.2.6.8) over each.
    bool Rasa = false;
    double PassoRasa = 0;
    // The bolts of an existing joint in a seismic assessment: their class's
    // strengths fub and fyb over the confidence factor of the knowledge
    // level (1: a new joint's bolts).
    double FCBulloni = 1;
};
struct TFlangia : TEsitoProgetto {
    double Spessore = 0, Fr1 = 0, Fr2 = 0, h1 = 0, h2 = 0, MRd = 0;
    // The column's side: each row (flange in bending, web in tension), the
    // two rows as a group, the web in compression and the panel in shear.
    double Fr1Colonna = 0, Fr2Colonna = 0, GruppoColonna = 0, FcColonna = 0, VwpRd = 0;
    // The web's compressive stress at its root radius (N/mm²) with its
    // kwc, beta of the panel, the panel's shear (N) with its lever arm.
    double SigmaColonna = 0, kwc = 1, Beta = 1, VwpEd = 0, zPannello = 0;
    // The web's tensile stress at its root radius, the larger mean axial
    // stress of the column (N/mm², its size) and the factor in place of the
    // panel's 0.9 (at most 0.9: sqrt(1 - (sigma / fy)^2)).
    double SigmaTrazioneColonna = 0, SigmaMediaColonna = 0, FattorePannello = 0.9;
    // The column's transverse stiffeners, a pair at each beam flange (0:
    // none): thickness, width, corner snip over the root radius, fillets'
    // throat (mm), their resistance in compression and in tension (N).
    double tIrrigidimenti = 0, bIrrigidimenti = 0, SmussoIrrigidimenti = 0, aIrrigidimenti = 0;
    double FcIrrigidimenti = 0, FtIrrigidimenti = 0;
    // The supplementary web plate on one face of the column's web (0:
    // none): thickness, width between the root radii, length, fillets'
    // throat (mm).
    double tPiattoAnima = 0, bPiattoAnima = 0, lPiattoAnima = 0, aPiattoAnima = 0;
    // Under the moment of the other sign: the shear row's tension, its lever arm, the resistance.
    double Fr3 = 0, h3 = 0, MRdOpposto = 0;
    // On the column's web: its span between the flanges (mm), the
    // reduction of its moment by the column's stress, a bolt's fan (N).
    double LuceAnima = 0, kSigmaAnima = 1, VentaglioAnima = 0;
    // With a beam on each face: the web's own resistance to the two beams'
    // unbalance, its rows bounded by the web alone (N·mm).
    double MRdAnima = 0;
    // The counter-plate: its length along the column, its span, its
    // fillets' throat (mm).
    double lContropiastra = 0, LuceContropiastra = 0, aContropiastra = 0;
    // A flush plate: its rows' pitch, the mode-1 effective lengths of the
    // first row, the second and the group (mm), the group's resistance (N).
    bool Rasa = false;
    double PassoRasa = 0, lRiga1 = 0, lRiga2 = 0, lGruppo = 0, FrGruppo = 0;
};
TFlangia ProgettaFlangia(const TDatiFlangia& d);

// A joint already made, checked under other forces (a step of a seismic
// assessment), nothing of it redesigned: every check it was designed by,
// held or not, and the largest ratio of demand over resistance. Not
// computed (`Calcolata` false, with the reason) where a check could not be
// made: the joint is then never taken as holding.
struct TVerificaUnione {
    bool Calcolata = false;
    int Errore = ERR_Nessuno;
    std::string Messaggio;
    double Rapporto = 0;
    std::string Governante;
    std::vector<TVerifica> Verifiche;
    bool Soddisfatta() const { return Calcolata && Rapporto <= 1 + 1e-12; }
};
// The outcome of a check from the checks a designer made: a check whose
// resistance came out nil under a demand is an infinite ratio, never 0.
TVerificaUnione EsitoVerificaUnione(const TEsitoProgetto& p);
// An end plate `Spessore` thick, its bolts, gauge, extension and welds as
// `d` gives them, under the forces of `d`: the checks of ProgettaFlangia at
// that plate alone. Its column is taken bare: a joint whose column was
// stiffened or given a web plate (`ColonnaRinforzata`) is not checked here
// (not computed), since its reinforcement would be designed again, not
// checked.
TVerificaUnione VerificaFlangia(const TDatiFlangia& d, double Spessore, bool ColonnaRinforzata = false);
// A fin plate of `NumBulloni` bolts, its plate, pitch and welds as `d`
// gives them, under the forces of `d`: the checks of ProgettaPiastraAnima
// at that number of bolts alone (more than the web takes: not computed).
TVerificaUnione VerificaPiastraAnima(const TDatiPiastraAnima& d, int NumBulloni);
// A base plate `Spessore` thick, its anchors and outline as `d` gives them,
// the column's fillets on its flanges and web of throats `GolaAla` and
// `GolaAnima` (0: none made), under the forces of `d`: every check of
// ProgettaPiastraBase at that plate, the concrete round the anchors
// included whatever the plate gave (the design stops there at the first
// plate that fails). A fillet not made under a force for it, or the
// concrete's side without the anchors' embedment, is not computed.
TVerificaUnione VerificaPiastraBase(const TDatiPiastraBase& d, double Spessore, double GolaAla, double GolaAnima);
// The braces' connection already made, on its gusset `Spessore` thick,
// each brace with the bolts and the fillets' throats `Fatti` holds (its
// `NumBulloni`, `Diametro`, `a`, `aColonna`), under the forces of `d`:
// every check of ProgettaCollegamentoControventi at that connection alone,
// nothing chosen again. Bolts the leg no longer takes, or a connection
// not designed (no bolts, no throat), is not computed.
TVerificaUnione VerificaCollegamentoControventi(const TDatiCollegamentoControventi& d, double Spessore,
                                                const std::vector<TCollegamentoControvento>& Fatti);

// The capacity of a joint checked at rising levels x (the step multipliers
// of a seismic assessment, or the peak ground accelerations they give) with
// ratios r: where r first passes 1, taken linear between the last level
// held and the first failed. Under a linear analysis each force is linear
// in the level and the checks' ratios are linear or convex in it, so the
// chord meets 1 no later than the ratio does: the safe side. The first
// level failing gives 0 (a level 0, the action away, may be given to
// start from). NaN when no level fails (the capacity lies beyond the last)
// or a ratio was not computed (NaN); levels not rising are refused with an
// Italian message.
double CapacitaUnionePerInterpolazione(const std::vector<double>& x, const std::vector<double>& r);

// Bolted cover-plate splice of two equal I members (beams, or columns one
// on the other), `Gioco` apart: one outer plate on each flange, as wide as
// the flange, with two lines of bolts in single shear, and two plates on
// the web's faces with one row of bolts each side in double shear. The
// flange plates take the moment about the strong axis M and the axial force
// N (either sign, its size: half to each flange), `Mdebole` about the weak
// axis (half in each flange, across its two lines of bolts) and the shear
// across, `VFuori`; the web plates take the shear V with its turn about the
// joint's middle. Each bolt group with the fewest bolts on the thinnest
// plate of its list whose every check holds; end distances and pitches at
// or over the least values of EN 1993-1-8 Table 3.3, and a compressed plate's
// pitch at most 14 t and 200 mm.
// The other member may be of another I profile (`Altro`, h 0: the same),
// their webs in one plane and their axes on one line: the flange plates as
// wide as the narrower flange, on the outer faces of the deeper member's
// flanges, a pack on each flange of the shallower one filling the step,
// (h2 - h1) / 2; the web plates on the thicker web, a pack on each face of
// the thinner one, (tw2 - tw1) / 2. Each member's side with its own flange
// force M / (h - tf) + N / 2, its own bearing and net sections; the bolts
// through a pack thicker than d / 3 with their shear reduced by beta_p =
// 9 d / (8 d + 3 tp) (3.6.1(12)), tp the pack a shear plane passes. The
// plates designed for the larger side's forces; the bolt rows as many on
// both sides. A pack thicker than `PaccoMassimo` is refused: such a plate
// is a member of its own, to be extended beyond the cover plate and bolted
// to its member, which the splice does not lay out.
struct TDatiCoprigiunto {
    TProfiloI Profilo;
    TProfiloI Altro;
    double PaccoMassimo = 20;
    double fy = 275, fu = 430;
    double M = 0, V = 0, N = 0, Mdebole = 0, VFuori = 0;
    int Diametro = 20;
    std::string Classe = "8.8";
    double Gioco = 10;
    int MaxBulloniAla = 6;
    std::vector<double> SpessoriAla{8, 10, 12, 15, 20, 25, 30};
    std::vector<double> SpessoriAnima{6, 8, 10, 12, 15};
};
struct TCoprigiunto : TEsitoProgetto {
    // Bolts: end distance and pitch along the member, edge distance, the
    // flange bolts' gauge and the web row's distance from the joint's
    // middle. Each side of the joint: the flange's bolt rows (two bolts
    // each), the web's bolts; the plates' thicknesses and sizes (flange
    // plate length, web plate height and width), the long-joint factor.
    double e1 = 0, p1 = 0, e2 = 0, w = 0, ew = 0;
    int RigheAla = 0, BulloniAnima = 0;
    double tAla = 0, tAnima = 0, LAla = 0, hAnima = 0, LAnima = 0, BetaLf = 1;
    // The flange's force and the worse half plate's (with the weak-axis moment).
    double FAla = 0, FMezzaAla = 0;
    // With two profiles: the packs on the shallower member's flanges and
    // on each face of the thinner web (mm), and the reduction of the
    // shear of the bolts through them (1: none).
    double tPaccoAla = 0, tPaccoAnima = 0, BetaPAla = 1, BetaPAnima = 1;
};
TCoprigiunto ProgettaCoprigiunto(const TDatiCoprigiunto& d);

// Flange splice of two I columns one on the other, of the same or of
// different profiles, their axes on one line and their webs in one plane:
// an end plate welded to each column's end, the two plates bolted together
// by one row of two bolts beyond each flange of the larger column (the
// column's moment turns either way), the plates as wide as the wider flange.
// The upper column's forces with the lower one's at the node, each at its
// worst: the axial force between its largest `Nmax` and least `Nmin`
// (tension positive), the moment about the strong axis `M`, the shears in
// the web's plane `V` and across it `VFuori`, the moment about the weak
// axis `Mdebole` (sizes). The compression goes from plate to plate by
// contact; the row of bolts beyond the pulled flange takes the tension of
// the two sides' equilibrium about the other flange's centre (the smaller
// column's, the shorter lever), each plate bent as the T-stub of an end
// plate's extension against its own column's flange; the weak-axis moment
// pulls one line of bolts, taken on the whole row on the safe side; the
// four bolts share both shears. Of columns of different depths the
// shallower one's compressed flange bends the two plates over its offset
// from the deeper one's. The fillet welds of each column on its
// plate: the flanges' take their pull, the weak-axis moment and the shear
// across, the web's the shear in its plane; their throats are the least
// that hold (3 mm at least), within 0.7 of the thinner part. The thinnest
// plate of the list, then the least bolt of the list, whose every check
// holds.
struct TDatiFlangiaColonna {
    TProfiloI Inferiore, Superiore;
    double fy = 275, fu = 430, BetaW = 0.85;
    double Nmax = 0, Nmin = 0, M = 0, V = 0, VFuori = 0, Mdebole = 0;
    std::string Classe = "8.8";
    std::vector<int> Diametri{16, 20, 24, 27, 30};
    std::vector<double> Spessori{10, 12, 15, 20, 25, 30, 35, 40};
};
struct TFlangiaColonna : TEsitoProgetto {
    int Diametro = 0;
    // Each plate's thickness and its size across (bp) and along the
    // columns' depth (hp); the gauge of the two bolts of a row, their edge
    // distance across and beyond the row along the depth, the row's
    // distance from the larger column's flange face.
    double Spessore = 0, bp = 0, hp = 0, w = 0, e = 0, ex = 0, s = 0;
    // The fillets' throats on the flanges and the web.
    double af = 0, aw = 0;
    // The pulled row's force, its lever from the axis and that of the
    // compressed flange; each plate's T-stub (m, resistance) and whether
    // the bolts let it pry; the bolts' tension with the prying.
    double Ft = 0, zT = 0, zC = 0, mInf = 0, mSup = 0, FTRdInf = 0, FTRdSup = 0, TrazioneBullone = 0;
    bool Leva = false;
};
TFlangiaColonna ProgettaFlangiaColonna(const TDatiFlangiaColonna& d);

// A beam on the head of an I column, in the plane of the column's web:
// a plate welded on the column's end, bolted to the beam's lower flange by
// one row of two bolts beyond each flange of the column. The beam's
// reaction `R` (its largest, pressing down) goes by contact through the
// plate, its web taking it as a force applied through a flange (EN 1993-1-5
// 6, stiff bearing the column's depth, no stiffener); a beam ending on the
// head (`Passante` false) has its end at the plate's edge. The uplift
// `Rsu` (its size) pulls the two rows, each bent as the T-stub of the
// plate's extension beyond the column's flange and of the beam's flange;
// the four bolts share the horizontal forces along the beam `H` and across
// it `HFuori` (sizes). The column's fillets on the plate: the flanges' take
// the uplift and the force across, the web's the force along. The thinnest
// plate of the list, then the least bolt, whose every check holds.
struct TDatiTestaColonna {
    TProfiloI Colonna, Trave;
    double fy = 275, fu = 430, BetaW = 0.85;
    double R = 0, Rsu = 0, H = 0, HFuori = 0;
    bool Passante = false;
    // With a seat: a pair of stiffeners on the beam's web over each column
    // flange, bearing on the beam's lower flange, takes the reaction as a
    // strut (EN 1993-1-5 9.4: the stiffeners with 15 e tw of web each side,
    // buckling length 0.75 hw, curve c) in place of the bare web; their
    // ends, cut to clear the root radii, bear on the flange and are welded
    // to it. The least thickness of the list whose every check holds.
    bool Sedia = false;
    std::string Classe = "8.8";
    std::vector<int> Diametri{16, 20, 24, 27};
    std::vector<double> Spessori{10, 12, 15, 20, 25, 30};
    std::vector<double> SpessoriIrrigidimenti{8, 10, 12, 15, 20};
};
struct TTestaColonna : TEsitoProgetto {
    int Diametro = 0;
    // The plate's thickness, its size across (Bp) and along the beam (Lp);
    // the bolts' gauge, their edge distance across on the beam's flange,
    // their end distance to the plate's end, the rows' distance from the
    // column's flange faces; the fillets' throats on the flanges and web.
    double Spessore = 0, Bp = 0, Lp = 0, w = 0, e = 0, ex = 0, s = 0, af = 0, aw = 0;
    // The web under the reaction: stiff bearing, effective length,
    // resistance; each row's T-stub resistance, of the plate and of the
    // beam's flange; the most loaded bolt's tension with the prying.
    double ss = 0, ly = 0, FRdAnima = 0, FTRdPiastra = 0, FTRdTrave = 0, TrazioneBullone = 0;
    // The seat's stiffeners (with `Sedia`): outstand, thickness, height,
    // the strut's area, slenderness, reduction and resistance of one pair,
    // the throat of their fillets on the web.
    double bs = 0, ts = 0, hs = 0, As = 0, LambdaS = 0, ChiS = 0, NbRdS = 0, as = 0;
    // Their ends on the lower flange: the corner cut, the pair's bearing
    // area and resistance, the throat of their fillets on the flange.
    double cs = 0, AAppoggio = 0, FRdAppoggio = 0, asAla = 0;
    // What the designed head leaves unchecked (empty: nothing), see
    // `TestaTrasversaleDaVerificare`.
    std::string Parziale;
};
TTestaColonna ProgettaTestaColonna(const TDatiTestaColonna& d);

// The force across the beam (N) reaches its lower flange at the head's
// bolts, whose shear and bearing are checked (on a concrete head through
// the anchors and the flange's welds on the plate, checked as well); from
// there it bends the web
// out of its plane or twists the beam, as the beam is held at its upper
// flange or not, which the joint does not know, and no rule of the joint
// covers that way: a head with a force across is verified only in part,
// the text saying what is left to check apart (empty under 10 N, shown as
// 0,01 kN, taken as none). The force along the beam passes in the flange's
// plane through the same bolts and needs nothing more here.
std::string TestaTrasversaleDaVerificare(double HFuori);

// The head of `Testa` with one brace coming down to it in the column's web
// plane: an angle bolted by one leg to a gusset that hangs under the head's
// plate beside the column, welded to the plate from the flange's face out
// and to that face from the plate down, as a braced base's gusset upside
// down (the brace's `Alzo` its angle below the plate, degrees; the working
// point on the column's axis at the plate's lower face). The head takes,
// besides the column's own forces in `Testa`, the brace's shares, each at
// its worst (the sum of the sizes bounds the sum): its compression's
// vertical part presses the beam down, its tension's lifts it, its
// horizontal part runs along the beam, its end shear V (in its plane or
// square to it) adds V cos α up and down, V sin α along and V across.
// The head is designed on those forces, the gusset on the head's plate
// (its welds' throat within 0.7 of it); the plate is lengthened to the
// gusset's length on it when that reaches beyond the plate's end (every
// check of the head holds on the safe side with longer end distances),
// and the gusset with its fillets must clear the nuts of the head's bolts
// wherever it reaches their row.
struct TDatiTestaControvento {
    TDatiTestaColonna Testa;
    TDatiControvento Controvento;
    double tMin = 0;
    std::string Classe = "8.8";
    std::vector<int> Diametri{16, 20, 24};
    int MaxBulloni = 6;
    double Gioco = 20;
};
struct TTestaControvento : TEsitoProgetto {
    // The head's data with the brace's shares, and the head designed on it
    // (`Lp` the plate's length as built); the gusset's data and design.
    TDatiTestaColonna DatiTesta;
    TTestaColonna Testa;
    TDatiCollegamentoControventi DatiControvento;
    TCollegamentoControventi Controvento;
    // The head's plate as designed before the gusset lengthened it (equal
    // when it did not); the clear distance from the gusset's fillet to a
    // bolt's axis across, and half the nut's width across corners.
    double LpTesta = 0, Luce = 0, MezzoDado = 0;
};
TTestaControvento ProgettaTestaControvento(const TDatiTestaControvento& d);

// A beam's end plate on a column's web (11, or on its two faces, 13) with
// braces coming to the joint in the beam's plane: each brace an angle
// bolted by one leg to a gusset welded to the beam's flange and to the
// column's web, as a braced base's gusset beside its column (the column's
// web the face, `tw` / 2 from the column's axis, the beam's flange the
// plate; the brace's `Alzo` its angle from the flange, degrees; the
// working point on the column's axis at the flange's outer face). The
// gusset's weld on the flange hands the beam the brace's horizontal share
// H = N cos α + V sin α (each at its worst, the sizes bound the sum), which
// the beam brings to its end plate as an axial force with its moment
// H · h / 2 about the beam's axis: the plate is designed on the beam's
// forces with those added, the braces' shares of one face summed (the
// plate's moment of either sign raised by them, its axial force at the
// larger size of the beam's with the pulling and with the pushing braces';
// with two faces the larger face's for both plates and their sum on the
// web's unbalance). The weld on the column hands the column's web the
// vertical share, in the web's plane, and the moment across the weld,
// which bends the web out of its plane: its linear line load, 6 M / Lv²
// at the ends, pushes one half of the weld and pulls the other, each with
// F = 1.5 M / Lv. Each half is a patch b1 = tg + 2 sqrt2 a across by Lv / 2
// along the column on the web clamped along the flanges' inner faces (L =
// hc - 2 tfc, mpl reduced by the column's stress as the plate's design
// found it), its yield lines the side regions alone, P = 8 mpl eta / (1 -
// beta), eta = Lv / 2L, beta = b1 / L at most 0.85: no end region, the
// web going the other way beyond the middle and the plate's own patch at
// the beam's flange. Where the column's fillets take the brace's end shear
// square to the gusset, its moment C bends the web about the weld, the
// strips beside it at their plastic moment over the weld's length: CRd =
// 2 mpl Lv; F / P + C / CRd <= 1. On the web's two faces two gussets on one
// side of the beam lie back to back: the web takes both, their sizes added
// on the shorter one. The plate's extension goes where the larger moment
// pulls: on the beam's lower flange (`EstensioneSotto`) or its top one; a
// brace's gusset on that side would take the extension's place: the plate
// is then flush (`Rasa`), the joint refused (`ERR_FazzolettoSuEstensione`)
// only where the flush plate fails too. On a column that ends at the
// node (its end's place not known) the joint is verified in part: whether
// the gusset's height is all on the column's web
// (`kAltezzaFazzolettoDaVerificare`).
inline constexpr const char* kAltezzaFazzolettoDaVerificare =
    "altezza del fazzoletto del controvento entro l'anima della colonna che finisce al nodo da verificare a parte";
// The same of a plate on the column's flange (16, or a beam on each
// flange, 18): the gussets welded to the beam's flange and to the
// column's flange face over its web, in the web's plane (`Faccia` h / 2
// from the column's axis). The flange hands the web in its plane what
// each half of the weld pushes or pulls, F = 1.5 M / Lv: the web in
// transverse compression over beff = Lv / 2 + 5 (tfc + rc) (the spread
// of 6.2.6.2 through the flange and its root), its buckling rho, kwc and
// omega at beta as the plate's design found them, the least of that and
// the web in transverse tension (6.2.6.3); where the column's fillets take
// the brace's end shear square to the gusset, its moment C bends the
// flange's strips beside the weld, CRd = 2 mpl,f Lv (the web under them
// left out, on the safe side), F / P + C / CRd <= 1. The braces of each
// flange summed on it, the worse flange's reported. A gusset on the
// extension's side takes the flush plate there too, refused
// (`ERR_FazzolettoSuEstensione`) where it fails.
inline constexpr const char* kAltezzaFazzolettoAlaDaVerificare =
    "altezza del fazzoletto del controvento entro l'ala della colonna che finisce al nodo da verificare a parte";
struct TDatiFlangiaControvento {
    TDatiFlangia Flangia;
    bool EstensioneSotto = false;
    // Each brace and the face of the web it comes to (0 the plate's face,
    // 1 the other's).
    std::vector<TDatiControvento> Controventi;
    std::vector<int> Facce;
    double tMin = 0;
    std::string Classe = "8.8";
    std::vector<int> Diametri{16, 20, 24};
    int MaxBulloni = 6;
    double Gioco = 20;
};
struct TFlangiaControvento : TEsitoProgetto {
    // The plate's data with the braces' shares and its design; the
    // gussets' data and design; per face the horizontal share (N) and its
    // moment (N·mm).
    TDatiFlangia DatiFlangia;
    TFlangia Flangia;
    TDatiCollegamentoControventi DatiControvento;
    TCollegamentoControventi Controvento;
    std::array<double, 2> H{}, MH{};
    // The column's web under the gussets, below the beam (0) and above it
    // (1): whether a gusset is there, the patch across and the weld's
    // length (mm), a half's push and its resistance (N), the moment about
    // the weld and its resistance (N·mm). The web's span (mm), its plastic
    // moment per mm (N·mm/mm). On the column's flange: `b1` the web's
    // effective length under a half weld, the span 0, the flange's plastic
    // moment per mm.
    struct TAnimaFazzoletti {
        bool Presente = false;
        double b1 = 0, Lv = 0, F = 0, P = 0, C = 0, CRd = 0;
    };
    std::array<TAnimaFazzoletti, 2> Anima{};
    double LuceAnima = 0, mplAnima = 0;
    std::string Parziale;
};
TFlangiaControvento ProgettaFlangiaControvento(const TDatiFlangiaControvento& d);

// A beam on the head of a concrete column: a plate bedded on the column's
// top, centred on it, Bp across the beam and Lp along it, the beam's lower
// flange welded to it by a fillet along each flange edge, four anchors at
// the plate's corners, two beyond each flange edge clear of its weld by the
// nut. The reaction `R` (its largest, pressing down) goes through the web
// and the flange and plate together onto the concrete (EN 1993-1-8 6.2.5:
// the strip under the web, c wide each side of it by the two plates'
// bending, within the flange's edges by the plate alone, the whole plate's
// length; fjd of the support `Bs` x `Ls`, `hSupporto` deep), the beam's web
// taking it over the plate's length (EN 1993-1-5 6; a beam ending on the
// head, `Passante` false, has its end at the plate's end). The uplift `Rsu`
// (its size) pulls the two anchors beyond each flange edge, the plate bent
// about the weld, the flange's halves bent from the web to the welds; the anchors take the horizontal forces along `H` and
// across `HFuori` (their sizes) alone, no friction counted; the flange's
// welds take the uplift and both horizontal forces. The concrete round the
// anchors as at a base (`hef` 0: not checked, `CalcestruzzoDaVerificare`).
// The plate within `BMax` x `LMax` (the room on the column's top, mm): the
// thinnest plate of the list, then the least anchor, then the shortest
// plate (from its width, by 10 mm) whose every check holds.
struct TDatiTestaCA {
    TProfiloI Trave;
    double fy = 275, fu = 430, BetaW = 0.85;
    double R = 0, Rsu = 0, H = 0, HFuori = 0;
    bool Passante = false;
    // The support a concrete wall's head, not a column's (as the report,
    // the sheet and the anchors' concrete name it; the design the same).
    bool Muro = false;
    double fck = 25, Bs = 0, Ls = 0, hSupporto = 0, BMax = 0, LMax = 0;
    std::string Classe = "8.8";
    TTipoTirafondi Tirafondi = TTipoTirafondi::Testa;
    double hef = 0, TauRk = 0;
    std::vector<int> Diametri{16, 20, 24};
    std::vector<double> Spessori{10, 12, 15, 20, 25, 30, 35, 40};
};
struct TTestaCA : TEsitoProgetto {
    int Diametro = 0;
    // The plate: thickness, size across and along the beam; the anchors'
    // distance from the plate's edges, their axis's distance from the
    // flange's edge, their pitch along the beam; the throat of the flange's
    // fillets.
    double Spessore = 0, Bp = 0, Lp = 0, e = 0, s = 0, p = 0, a = 0;
    // The concrete: α, fjd, the spread c of the two plates and of the plate
    // alone, the strip's width and area, its resistance; the web: effective
    // length and resistance; each side's anchors: m, effective length,
    // resistance; one anchor's tension.
    double Alfa = 0, fjd = 0, c = 0, cPiastra = 0, beff = 0, Aeff = 0, NRd = 0, ly = 0, FRdAnima = 0;
    double m = 0, LeffTirafondi = 0, FTRd = 0, TrazioneTirafondo = 0;
    bool CalcestruzzoDaVerificare = false;
    // The force across the beam left unchecked from the lower flange on
    // (empty: none), see `TestaTrasversaleDaVerificare`.
    std::string Parziale;
};
TTestaCA ProgettaTestaCA(const TDatiTestaCA& d);

// A steel beam's end plate anchored to the face of a concrete column: a
// flush plate welded to the beam's end all round (each flange on both
// faces, the web on both faces), `u` beyond each flange's outer face for
// the fillets, and four anchors, a row of two just inside each flange, `s`
// from its inner face and clear of its fillets and of the root radii by the
// nut. The moment about the strong axis `M` (its size: the layout is the
// same either way) with the axial force at each of its extremes `Nmax`,
// `Nmin` (tension positive), as the two parts of a base (the row beside the
// pulled flange in tension, lever from the beam's axis h/2 - tf - s; the
// other flange pressing the plate on the concrete, lever h/2 - tf/2, or
// both rows pulled): the row as the T-stub of a row beside a flange (EN
// 1993-1-8 6.2.6.5, Table 6.6 with alpha at its chart's least, 4.45, on the
// safe side; the least of the modes of Table 6.2 with and without prying),
// the beam's web in tension (6.2.6.8), the pressed flange's T-stub on the
// concrete (6.2.5, 6.2.6.9: (b + 2c) by tf + 2c, within the plate), both
// bounded by the flange in compression Mc,Rd / (h - tf) (6.2.6.7). The
// anchors take the shear `V` and the shear across `VFuori` (sizes) alone,
// no friction counted, with the tension and the prying force (Q = (F m - 2
// Mpl,2) / n when above 0, whatever the anchors' length: the safe side);
// the plate's bearing and punching; the flanges' fillets the flange force
// M / (h - tf) + Nmax / 2 with half the shear across, the web's the shear;
// their throats the least that hold (3 mm at least), within 0.7 of the
// thinner part. A moment about the weak axis `Mdebole` over 1 kN·m is
// refused. The face `Bs` wide across the beam, the column `hSupporto` deep
// along it; `Sopra` and `Sotto` the concrete beyond the beam's upper and
// lower flange faces (mm; the plate must stay within them). The concrete
// round the anchors as at a base (`hef` 0: not checked,
// `CalcestruzzoDaVerificare`), the nearer of the top and bottom edges taken
// both ways. The thinnest plate of the list, then the least anchor, whose
// every check holds.
struct TDatiFlangiaCA {
    TProfiloI Trave;
    double fy = 275, fu = 430, BetaW = 0.85;
    double M = 0, Mdebole = 0, Nmax = 0, Nmin = 0, V = 0, VFuori = 0;
    double fck = 25, Bs = 0, hSupporto = 0;
    double Sopra = 0, Sotto = 0;
    std::string Classe = "8.8";
    TTipoTirafondi Tirafondi = TTipoTirafondi::Testa;
    double hef = 0, TauRk = 0;
    std::vector<int> Diametri{16, 20, 24, 27};
    std::vector<double> Spessori{10, 12, 15, 20, 25, 30, 35, 40};
    // With a stub: a piece of the beam's profile `Innesto` long (mm) welded
    // to the plate, the beam joined to its end by a bolted cover-plate
    // splice; 0: the beam itself welded to the plate. The report and the
    // sheet say so; the plate's design is the same.
    double Innesto = 0;
    // A counter-plate as thick as the beam's plate between it and the
    // concrete, anchored with it by the same anchors (the two bend each on
    // its own: the T-stubs and the spread under the pressed flange of both
    // together; the nuts on the beam's plate; each plate's holes bear the
    // shear).
    bool Contropiastra = false;
};
struct TFlangiaCA : TEsitoProgetto {
    int Diametro = 0;
    // The plate: thickness, width, height, its reach beyond each flange's
    // outer face; the anchors' gauge, their distance from the plate's
    // sides, the rows' distance from the flanges' inner faces and their
    // pitch; the fillets' throats on the flanges and the web.
    double Spessore = 0, bp = 0, hp = 0, u = 0, w = 0, e = 0, s = 0, p = 0, af = 0, aw = 0;
    // The concrete: alpha, fjd, c, the pressed flange's bearing area and
    // resistance; the pulled row: m, effective length, the plate's T-stub,
    // the web in tension, the flange's bound, the row's resistance; the
    // levers from the beam's axis; the row's largest pull, its prying
    // force and one anchor's tension; the ratio of the parts.
    double Alfa = 0, fjd = 0, c = 0, beff = 0, leff = 0, FCRd = 0;
    double m = 0, LeffRiga = 0, FTPiastra = 0, FTAnima = 0, FCAla = 0, FTRd = 0;
    double zT = 0, zC = 0, Ft = 0, Q = 0, TrazioneTirafondo = 0, RapportoMomento = 0;
    bool CalcestruzzoDaVerificare = false;
};
TFlangiaCA ProgettaFlangiaCA(const TDatiFlangiaCA& d);

// Butt-welded splice of two I members of one profile end to end (two
// columns one on the other, or two beams in line): full-penetration butt
// welds on both flanges and the web, each as strong as the weaker member's
// part it joins, so the section at the cut is checked with the weaker of
// the two steels (`fy`). The forces at their worst: the axial force from
// `Nmin` to `Nmax` (tension positive), the moments about the strong and
// the weak axis, the shears in the web's plane and across, the torsion
// (sizes). Elastic resistances, the axial force and both moments added
// linearly, lowered for shear over half its resistance and the shear's
// for torsion; a section of class 4 under those stresses is refused. The
// cut's angles from the member's square section in plan and in elevation
// (degrees, under 60): the welds run longer along it, and a cut at an
// angle turns the flanges' forces at the joint, which is left unchecked
// (the joint then verified in part, `Parziale`).
struct TDatiSaldaturaTesta {
    TProfiloI Profilo;
    double fy = 275;
    double Nmax = 0, Nmin = 0, M = 0, Mdebole = 0, V = 0, VFuori = 0, Mt = 0;
    double AngoloPianta = 0, AngoloProspetto = 0;
    // The members as the report names them ("colonne", "travi").
    bool Colonne = true;
};
struct TSaldaturaTesta : TEsitoProgetto {
    // The section's area, second moments, elastic moduli, shear areas and
    // torsion constant; ε; the slenderness of web and flange outstand and
    // their class 3 limits (0: not compressed); the resistances and the
    // shear's reduction ρ; the welds' lengths on the flanges and the web.
    double A = 0, Iy = 0, Iz = 0, Wely = 0, Welz = 0, Avz = 0, Avy = 0, It = 0, Epsilon = 0;
    double SnellezzaAnima = 0, SnellezzaAla = 0, LimiteAnima = 0, LimiteAla = 0;
    double NRd = 0, MyRd = 0, MzRd = 0, VplRd = 0, VplTRd = 0, VyRd = 0, VyTRd = 0, MtRd = 0, Rho = 0;
    double LAla = 0, LAnima = 0;
    std::string Parziale;
};
TSaldaturaTesta ProgettaSaldaturaTesta(const TDatiSaldaturaTesta& d);

// A beam's end butt-welded on a face of its support: a steel column's
// flange or web, or a primary beam's web (the support continuing through
// the node). The beam's section at the cut as for the splice
// (`ProgettaSaldaturaTesta` with `Trave`, its `fy` the weaker of the two
// steels), then the support's parts the beam's forces reach. On a
// column's flange (EN 1993-1-8 6.2.6 for a welded one-sided joint, beta 1):
// the beam flanges' forces M/z and N/2 (z between the flanges' centres)
// on the flange in transverse bending over its effective width (4.10,
// 6.2.6.4.3), that width at least fy/fu of the beam's flange, the web in
// transverse compression and tension (6.2.6.2, 6.2.6.3, omega of Table
// 6.3, kwc from the column's own compression at the web's root
// `SigmaAppoggio`), the web panel in shear (6.2.6.1, M/z plus half N and
// the other flange's beam's force, the column's shears left out). On a web (the column's or the primary
// beam's) the beam's shear along its web weld in the support's web; the
// flanges' forces across the web and the weak-axis moment, for which
// these rules give nothing, leave the joint verified in part. A beam
// wider than the flange, or not fitting between the support's flanges,
// is refused (it would need coping or stiffeners).
enum class TFacciaAppoggio : uint8_t { AlaColonna = 1, AnimaColonna = 2, AnimaTrave = 3 };
struct TDatiSaldaturaAppoggio {
    // The beam's section, its forces and its own steel (fy here the
    // beam's; the section at the cut takes the weaker of the two).
    TDatiSaldaturaTesta Trave;
    double fuTrave = 430;
    // On a web, the shear of a beam welded on the web's other side (its
    // largest, N), which the web takes along the same line; on a column's
    // flange, the flange force M / z of a beam on the column's other
    // flange (N), which the web panel takes with this beam's (their
    // moments taken of opposite senses, beta 2, on the safe side).
    double VOpposto = 0;
    TProfiloI Appoggio;
    double fyAppoggio = 275;
    TFacciaAppoggio Faccia = TFacciaAppoggio::AlaColonna;
    double SigmaAppoggio = 0;
};
struct TSaldaturaAppoggio : TEsitoProgetto {
    TSaldaturaTesta Sezione;
    // Lever arm, the flanges' compression and tension, the panel's shear;
    // on a column's flange k, its effective width and least width, the
    // flange's resistance; the web's effective width, Avc, omega, the
    // plate slenderness and rho, kwc, the web's and the panel's
    // resistances, the panel's slenderness and limit; on a web the weld's
    // length and the web's shear resistance along it.
    double z = 0, Fc = 0, Ft = 0, Vwp = 0;
    double k = 0, beffAla = 0, bMinima = 0, FfcRd = 0;
    double beffAnima = 0, Avc = 0, Omega = 0, LambdaP = 0, Rho = 0, kwc = 0, FcwcRd = 0, FtwcRd = 0, VwpRd = 0;
    double SnellezzaPannello = 0, LimitePannello = 0;
    double Lw = 0, VwRd = 0;
    std::string Parziale;
};
TSaldaturaAppoggio ProgettaSaldaturaAppoggio(const TDatiSaldaturaAppoggio& d);

// Purlins lapped over a supporting beam and welded: the purlin's lower
// face on the beam's upper flange, two fillet welds along the purlin's
// edges (at its half width from its axis), each as long as the beam's
// flange seen along the purlin, `L` = b / cos a. The forces into the welds
// at their worst (sizes, N, N·mm): along the purlin N, the vertical shear
// V (taken as lifting the purlin, on the safe side), across VFuori, the
// torsion Mt, the purlin's moment about its strong axis M and about the
// vertical Mz into the welds (a purlin ending there); the forces along and
// across act at half the purlin's depth over the welds. The simplified
// method of EN 1993-1-8 4.5.3.3 on the welds' effective length (L less
// twice the throat, at least 6 a and 30 mm, 4.5.2), the long-joint factor
// of 4.11; the least throat from 3 mm up to 0.7 times the thinner part
// (our limit) that holds. The purlin's and the beam's webs under the
// reaction checked as AnimeSovrapposizione says; a web whose sizes are
// not given is not checked: said, the joint then verified in part.
//
// A purlin's section (`Forma`): an I or H, its lower flange centred on its
// web; a channel or a Z, whose lower flange stands to one side of the web
// (`twArcareccio` its thickness; a channel's centroid `ysArcareccio` from
// the web's back, 0 worked out from the plates). Their forces come as the
// solver gives them: N and the moments at the section's centroid, the
// shears through its shear centre (bending without twist, the twist in
// Mt). On a channel or a Z the welds' middle line (the flange's) is off
// both: the axial force turns the welds about the vertical by N eG, the
// vertical shear twists them by V eS across (EccentricitaArcareccio).
enum class TFormaArcareccio { DoppioT, C, Z };
// Across the purlin, from its lower flange's middle: where its centroid
// (`eBaricentro`) and its shear centre (`eTaglio`) lie, on the web's side
// positive (mm). The shear centre of a channel by the thin-walled closed
// form e = 3 b'^2 tf / (6 b' tf + h' tw) from the web's middle plane (b' =
// b - tw / 2, h' = h - tf), outside the web; a Z's, point-symmetric, in its
// web's middle plane with its centroid; an I's both 0.
struct TEccentricitaArcareccio {
    double eBaricentro = 0, eTaglio = 0;
};
TEccentricitaArcareccio EccentricitaArcareccio(TFormaArcareccio forma, double b, double h, double tw, double tf,
                                                double ys);
// The web of an I (or a channel's, a Z's) under a force through its flange
// (EN 1993-1-5 6): ss the stiff bearing, c its distance from the member's
// end (negative: no end near, type (a)).
struct TAnimaForzaLocale {
    double ly = 0, FRd = 0;
};
TAnimaForzaLocale AnimaForzaLocale(const TProfiloI& p, double fy, double ss, double c);
// The two webs under a lap's reaction V (EN 1993-1-5 6, through a flange,
// no stiffener). The purlin's over the support's web: its stiff bearing
// that web and its roots spread at 45° through the support's flange, tw +
// 2 r + 2 tf, along the purlin (/ cos a) and within the overlap L; a lone
// purlin ends at the flange's far edge (type (c), c what the overlap
// leaves beyond the bearing), a continuous one runs on (type (a)). The
// support's under the purlin's web: the bearing that web and its roots
// spread through the purlin's flange, tw + 2 r + 2 tf of an I, tw + r + tf
// of a channel or a Z (flange on one side only), along the support (/ cos
// a); type (a) when the support runs past, else its end at the bearing
// (type (c), c 0, on the safe side). A web whose sizes are not all given
// (tw 0, or h 0) is not checked (`Calcolata` false).
struct TAnimaSovrapposizione {
    bool Calcolata = false;
    double ss = 0, c = 0, FRd = 0;
};
struct TAnimeSovrapposizione {
    TAnimaSovrapposizione Arcareccio, Appoggio;
};
TAnimeSovrapposizione AnimeSovrapposizione(TFormaArcareccio forma, const TProfiloI& arcareccio, double fyArcareccio,
                                           const TProfiloI& appoggio, double fyAppoggio, bool appoggioPassante,
                                           bool continuo, double angolo, double L);
// The webs' rows (after the joint's own) into `v`; the webs left unchecked
// said with the reaction, empty when both are checked.
std::string VerificheAnimeSovrapposizione(const TAnimeSovrapposizione& w, double V, std::vector<TVerifica>& v);
struct TDatiSovrapposizioneSaldata {
    std::string Arcareccio, Appoggio;
    TFormaArcareccio Forma = TFormaArcareccio::DoppioT;
    double twArcareccio = 0, ysArcareccio = 0;
    double bArcareccio = 0, hArcareccio = 0, tArcareccio = 0, bAppoggio = 0, tAppoggio = 0;
    // For the webs under the reaction: the purlin's root and steel, the
    // support's depth, web, root and steel, whether it runs past the purlin.
    double rArcareccio = 0, fyArcareccio = 275, hAppoggio = 0, twAppoggio = 0, rAppoggio = 0, fyAppoggio = 275;
    bool AppoggioPassante = false;
    double fu = 430, BetaW = 0.85;
    double Angolo = 0, L = 0;
    double N = 0, V = 0, VFuori = 0, Mt = 0, M = 0, Mz = 0;
    // Two purlins in line over the support, the second's forces with the first's.
    bool Continuo = false;
};
struct TSovrapposizioneSaldata : TEsitoProgetto {
    // The throat, each weld's effective length, the long-joint factor, the
    // forces per mm along, across and normal and their resultant, the
    // design strength and the resistance per mm.
    double a = 0, Lw = 0, BetaLw = 1, qLungo = 0, qTrasversale = 0, qNormale = 0, q = 0, fvwd = 0, FwRd = 0;
    // The purlin's centroid and shear centre off the welds' middle line.
    TEccentricitaArcareccio e;
    TAnimeSovrapposizione Anime;
    std::string Parziale;
};
TSovrapposizioneSaldata ProgettaSovrapposizioneSaldata(const TDatiSovrapposizioneSaldata& d);

// Purlins lapped over their support and bolted: bolts of the class
// `Classe` and diameter `Diametro` through the purlin's lower flange and
// the support's upper flange (a beam's or a lattice girder's top chord),
// in two lines either side of the purlin's web (the holes clear of its
// root, `twArcareccio` / 2 + `rArcareccio`) and in rows across the
// support's flange, out of its strip that may not be drilled (centre
// `ZonaCentro`, half width `ZonaMezza` from the flange's edge, none when
// `ZonaMezza` is 0), at least 1.2 d0 from the edges and 2.2 d0 / 2.4 d0
// apart (EN 1993-1-8 Table 3.3). The forces as the welded lap's; in the
// flange plane N along the purlin, VFuori across and Mz about the
// vertical share on the group (the turn about its centroid); the lift V,
// the moment M + N h / 2 along the purlin and Mt + VFuori h / 2 across it
// pull the bolts linearly from the centroid, every part taken adverse.
// Each bolt in shear on one plane through the thread, in bearing on the
// thinner and weaker flange with the least of its distances in both
// directions (the force's direction not resolved: our rule), in tension
// and punching, in shear with tension (Table 3.4); the purlin's section
// net of its two holes in tension (EN 1993-1-1 6.2.3). The fewest rows
// that hold. The webs under the reaction as the welded lap's; not
// checked, and said (verified in part): the flanges' bending under the
// bolts' pull (prying).
// A channel or a Z (`Forma`) has room on its lower flange for one line of
// bolts only, beside its web (clear of the root, 1.2 d0 from the toe, as
// near the flange's middle as that allows): in the flange plane the
// axial force turns the group by N times the line's distance from the
// centroid; across it the line cannot turn, so the flange tips about
// its nearer edge (heel or toe, lever z the line's least distance to
// them): the twist Mt + VFuori h / 2 + V times the line's distance from
// the shear centre pulls the line by that over z, on top of V; the
// section net of its one hole.
// A flange under 3 mm (thin cold-formed sheet, whose bolts other rules
// govern) is refused.
struct TDatiSovrapposizioneBullonata {
    std::string Arcareccio, Appoggio;
    TFormaArcareccio Forma = TFormaArcareccio::DoppioT;
    double ysArcareccio = 0;
    // The support's depth, web, root and steel, for its web under the
    // reaction, and whether it runs past the purlin.
    double hAppoggio = 0, twAppoggio = 0, rAppoggio = 0, fyAppoggio = 275;
    bool AppoggioPassante = false;
    double bArcareccio = 0, hArcareccio = 0, twArcareccio = 0, tArcareccio = 0, rArcareccio = 0;
    double bAppoggio = 0, tAppoggio = 0, ZonaCentro = 0, ZonaMezza = 0;
    double fyArcareccio = 275, fuArcareccio = 430, fuAppoggio = 430;
    double Angolo = 0;
    double N = 0, V = 0, VFuori = 0, Mt = 0, M = 0, Mz = 0;
    bool Continuo = false;
    std::string Classe = "8.8";
    int Diametro = 12;
};
struct TBulloneSovrapposto {
    // Across the support's flange from its edge, along and across the
    // purlin from the group's centroid (mm); its shear and tension (N).
    double x = 0, u = 0, v = 0, Fv = 0, Ft = 0;
};
struct TSovrapposizioneBullonata : TEsitoProgetto {
    int NumBulloni = 0, Diametro = 0, File = 0;
    // The two lines' gauge (0 for one line) and their distance from the
    // purlin's edges (one line's from its toe), the least distance of a row
    // from the flange's edges and the rows' pitch (0 a single row a side).
    double g = 0, e2 = 0, e1 = 0, p1 = 0;
    // One line beside the web (a channel or a Z): its distance from the
    // web's back, the tipping lever, the centroid and shear centre off the
    // flange's middle.
    double xLinea = 0, Leva = 0;
    TEccentricitaArcareccio e;
    TAnimeSovrapposizione Anime;
    double d0 = 0, FvRd = 0, FbRd = 0, FtRd = 0, BpRd = 0, FvEd = 0, FtEd = 0;
    double A = 0, Anet = 0, NtRd = 0;
    std::vector<TBulloneSovrapposto> Bulloni;
    std::string Parziale;
    // The T-stub of one bolt (EN 1993-1-8 6.2.4) of each flange the bolts
    // pull apart, of the bolt whose ratio governs it: m, e, n, leff, its
    // FT,Rd, that bolt's pull F and its prying force Q; the support's all
    // 0 when its web is not given. `ForzaLeva` the largest Q of any bolt,
    // the one its punching and its shear with tension take.
    struct TTStubLeva {
        double m = 0, e = 0, n = 0, leff = 0, FTRd = 0, F = 0, Q = 0;
    };
    TTStubLeva LevaArcareccio, LevaAppoggio;
    double ForzaLeva = 0;
};
TSovrapposizioneBullonata ProgettaSovrapposizioneBullonata(const TDatiSovrapposizioneBullonata& d);

// Double angle cleats of a beam on a support's face (a primary beam's web,
// a column's flange or web): two equal angles, one each side of the beam's
// web, one vertical row of bolts through their legs and the web in double
// shear, and one row through each angle's other leg into the support in
// single shear (with a beam on the support's other side, `DueLati`, the same
// bolts through its cleats too: the support takes both beams' shears, the
// larger of the two each). Each leg's bolt line `e2` from its free edge, the
// beam's end `Gioco` clear of the face. V is the beam's shear: the web's
// bolts take it with its turn about the face, where the support's bolts
// hold the cleats (the eccentricity of the web's group, the line's distance
// from the heel); N, the beam's axial force of either sign, goes across
// the web's bolts too, and pulling it bends each support leg off the face
// as a T-stub (6.2.4) whose bolts take its pull with their shear. Checks:
// the bolts in shear, in bearing on the web and the legs, in tension and
// punching (Table 3.4); block tearing of the legs and, where the beam's top
// is notched, of its web (3.10.2, eccentric); the cleats in shear, gross
// and net, and bent at the heel (EN 1993-1-1 6.2.5, 6.2.8); the beam's web
// net at the bolts and, notched, bent at the notch's end; the support's web
// in bearing, in local shear and in block tearing under its two rows
// (3.10.2), and towards its end where it stops beside the cleats; the
// distances of Table 3.3. The cleats stand from the top of the room on the web: below the beam's upper flange
// and root, or its notch (`IntaglioSopra`, from the beam's top, 0 none),
// and the support's flange and root (`SupportoDa`, 0 none), down to the
// lower ones (`IntaglioSotto` from the beam's bottom, `SupportoA` from the
// beam's top). The lightest angle of the list, with the fewest bolts, whose
// every check holds.
struct TAngolare {
    std::string Nome;
    double b = 0, t = 0, r = 0;
};
struct TDatiSquadrette {
    TProfiloI Trave;
    double fyTrave = 275, fuTrave = 430;
    double V = 0, N = 0;
    int Diametro = 20;
    std::string Classe = "8.8";
    double fy = 275, fu = 430;
    double e1 = 40, p1 = 70, e2 = 30, Gioco = 10;
    double tSupporto = 0, fySupporto = 275, fuSupporto = 430;
    bool DueLati = false;
    // The support ends beside the cleats (a primary beam that stops at the
    // node), its end e2 + `Gioco` beyond the near row of bolts.
    bool SupportoInterrotto = false;
    double IntaglioSopra = 0, IntaglioSotto = 0, LunghezzaIntaglio = 0;
    double SupportoDa = 0, SupportoA = 0;
    // What the joint leaves undesigned (a cover plate over the top
    // flanges, say), said in the report's outcome and on the sheet.
    std::string NonProgettato;
    // Secondaries on both sides tied over the primary by a cover plate on
    // their top flanges (`Coprigiunto`): the end moment's largest size M
    // (N·mm), either sign, is a couple of the plate and the cleats' web
    // bolts, T = M / z with z from the flange's top to the bolts' centroid
    // (the plate's half thickness left out, on the safe side). The plate
    // takes T pulled or pushed; the cleats take it across with N, pushed
    // through the primary's web or pulled off it by their support legs.
    // `Varco` is the free length between the two secondaries' top flanges'
    // ends over the primary (mm). The plate as wide as the flange, of the
    // cleats' steel, two lines of bolts clear of the web's root and nut.
    bool Coprigiunto = false;
    double M = 0, Varco = 0;
    std::vector<double> SpessoriCoprigiunto{8, 10, 12, 15, 20, 25};
    std::vector<int> DiametriCoprigiunto{20, 16, 12};
    std::vector<TAngolare> Angolari{{"L 70x7", 70, 7, 9},     {"L 80x8", 80, 8, 10},    {"L 90x9", 90, 9, 11},
                                    {"L 100x10", 100, 10, 12}, {"L 120x12", 120, 12, 13}};
};
struct TSquadrette : TEsitoProgetto {
    TAngolare Angolare;
    int NumBulloni = 0;
    // The cleats' length, their top from the beam's top, each line's
    // distance from the heel (the web group's eccentricity), the beam's
    // end distance of the web's bolts, the support's bolts' gauge across.
    double Lunghezza = 0, Quota = 0, g = 0, eTrave = 0, Passo = 0;
    // A support leg pulled off the face: its T-stub.
    TTStubAngolare TStub;
    // The cover plate over the top flanges (`Coprigiunto`): its bolts'
    // diameter, rows on each flange (two bolts a row), thickness, width,
    // length, the rows' end distance and pitch, the lines' gauge and edge
    // distance (mm), the couple's lever arm (mm) and force (N).
    struct TCoprigiuntoAli {
        int Diametro = 0, File = 0;
        double Spessore = 0, Larghezza = 0, Lunghezza = 0, e1 = 0, p1 = 0, w = 0, e2 = 0, z = 0, T = 0;
    } Coprigiunto;
};
TSquadrette ProgettaSquadrette(const TDatiSquadrette& d);

// A seat angle under a beam's end plate on a column's web: an equal angle
// across the web between the column's flanges, as long as the web's flat
// between their root radii (to 5 mm, at least the plate's width), its
// outstanding leg on top under the plate's lower edge and the
// beam's lower flange, its other leg hanging down the web and bolted to it
// by one row. It takes the beam's whole end shear V (its size); the
// plate's own checks keep it as well (which of the two carries it depends
// on the fit). The plate's edge is not counted on to bear: the beam's
// flange bears on the leg beyond it over the least length ss its web
// needs (EN 1993-1-5 6, type (c) at the beam's end, from the flange's
// thickness up to the leg's tip), the reaction at its middle, x = tp + ss
// / 2 from the web's face. The outstanding leg is bent at its root (t + r
// from the back) and sheared over the angle's length. The reaction's turn
// V x is a couple of the bolts' pull, g below the heel, and the hanging
// leg's toe pressed on the web, a - g lower: T = V x / (a - g); the
// hanging leg carries V x down to its row of holes (its net section). The
// fewest bolts on the lightest angle of the list whose every check holds:
// single shear through the thread, tension and both together (Table 3.4),
// punching, bearing on the leg (no free edge above the holes) and on the
// web; the toe's end distance a - g and the ends' e2 at least those of
// Table 3.3. On a web with one beam (`DueLati` false) the pull bends the
// web out of its plane (the toe's push beside it left out, on the safe
// side): its yield lines as under an end plate's rows (the web clamped
// along the flanges' inner faces, span L = hc - 2 tfc, a patch of the row
// b1 = (n - 1) p + dm by dm, P = 4 mpl (2 eta + 4 sqrt(1 - beta)) / (1 -
// beta), beta at most 0.85; a bolt alone its fan 4 pi mpl; a column that
// ends at the node 2 sqrt and 2 pi), mpl reduced by `kAnima` (the
// column's own stress, as the plate's design found it). With a like beam
// and seat on the web's other face the bolts pass both angles and the web:
// the web bears both shears (V and `VAltra`, each at its largest) and is
// bent by this seat's whole pull (the other beam's shear at the same time
// not known, its least may be none).
struct TDatiSediaAngolare {
    TProfiloI Trave;
    double fy = 275, fu = 430;
    double V = 0, VAltra = 0;
    bool DueLati = false;
    // The end plate's thickness and width.
    double tp = 0, bp = 0;
    TProfiloI Colonna;
    double fyColonna = 275, fuColonna = 430, kAnima = 1;
    bool ColonnaInterrotta = false;
    // On the column's flange (`SullAla`) in place of its web: the angle as
    // wide as the flange (whole 5 mm, at least the plate's width), its two
    // bolts at the plate's gauge `w` either side of the column's web; their
    // pull bends the flange as a T-stub row (6.2.6.4, Table 6.4: an inner
    // row, or, on a column that ends at the node, an end row the beam's
    // depth from the column's end, on the safe side; its bolts' tension
    // with the prying force Q = (F m - 2 Mpl,2) / n where above 0) and
    // pulls the column's web over the row's effective length (6.2.6.3,
    // omega at the panel's `Beta`); the bolts bear on the flange, e2 its
    // tips, and punch it; the web's yield lines, `kAnima` and `DueLati`
    // are not of this seat. `DueAli`: a like seat under the like beam on
    // the column's other flange, on its own bolts (the bill counts two).
    bool SullAla = false, DueAli = false;
    double w = 90, Beta = 1;
    int Diametro = 20;
    std::string Classe = "8.8";
    std::vector<TAngolare> Angolari{{"L 80x8", 80, 8, 10},     {"L 90x9", 90, 9, 11},     {"L 100x10", 100, 10, 12},
                                    {"L 120x12", 120, 12, 13}, {"L 150x15", 150, 15, 16}, {"L 180x18", 180, 18, 18},
                                    {"L 200x20", 200, 20, 18}};
};
struct TSediaAngolare : TEsitoProgetto {
    TAngolare Angolare;
    int NumBulloni = 0;
    // The angle's length, its bolts' line below the heel, their distance
    // to the hanging leg's toe, to the angle's ends and their pitch (mm).
    double Lunghezza = 0, g = 0, e1 = 0, e2 = 0, Passo = 0;
    // The flange's bearing beyond the plate, the reaction's distance from
    // the web's face (mm), the bolts' pull (N) and the web's, the web's
    // span (mm) and its yield lines: the row's patch and a bolt's fan (N).
    double ss = 0, x = 0, Tiro = 0, TiroAnima = 0, LuceAnima = 0, PAnima = 0, VentaglioAnima = 0;
    // On the column's flange: its T-stub's m, mode-1 and mode-2 effective
    // lengths (mm), resistance, the web in tension and the prying force (N).
    double mAla = 0, Leff1Ala = 0, Leff2Ala = 0, FTAla = 0, FtAnimaTesa = 0, Leva = 0;
};
TSediaAngolare ProgettaSediaAngolare(const TDatiSediaAngolare& d);

// The reports (RTF): data, every check with its ratio, the outcome. False
// when the file cannot be written.
bool RelazionePiastraAnima(const std::filesystem::path& file, const TDatiPiastraAnima& d, const TPiastraAnima& p);
bool RelazioneNervatura(const std::filesystem::path& file, const TDatiNervatura& d, const TNervatura& p);
bool RelazioneSquadrette(const std::filesystem::path& file, const TDatiSquadrette& d, const TSquadrette& p);
bool RelazionePiastraBase(const std::filesystem::path& file, const TDatiPiastraBase& d, const TPiastraBase& p);
bool RelazioneFlangia(const std::filesystem::path& file, const TDatiFlangia& d, const TFlangia& p);
bool RelazioneCollegamentoControventi(const std::filesystem::path& file, const TDatiCollegamentoControventi& d,
                                      const TCollegamentoControventi& p);
// A braced base: the plate, then its braces' connection, in one report.
bool RelazionePiastraBaseControventi(const std::filesystem::path& file, const TDatiPiastraBase& b,
                                     const TPiastraBase& p, const TDatiCollegamentoControventi& d,
                                     const TCollegamentoControventi& q);
bool RelazioneCoprigiunto(const std::filesystem::path& file, const TDatiCoprigiunto& d, const TCoprigiunto& p);
bool RelazioneFlangiaColonna(const std::filesystem::path& file, const TDatiFlangiaColonna& d,
                             const TFlangiaColonna& p);
bool RelazioneFazzolettoControventi(const std::filesystem::path& file, const TDatiFazzolettoControventi& d,
                                    const TFazzolettoControventi& p);
bool RelazioneTestaColonna(const std::filesystem::path& file, const TDatiTestaColonna& d, const TTestaColonna& p);
bool RelazioneFlangiaControvento(const std::filesystem::path& file, const TDatiFlangiaControvento& d,
                                 const TFlangiaControvento& p);
bool RelazioneTestaControvento(const std::filesystem::path& file, const TDatiTestaControvento& d,
                               const TTestaControvento& p);
bool RelazioneTestaCA(const std::filesystem::path& file, const TDatiTestaCA& d, const TTestaCA& p);
bool RelazioneFlangiaCA(const std::filesystem::path& file, const TDatiFlangiaCA& d, const TFlangiaCA& p);
// The plate on the column's face with its stub (`d.Innesto`), then the
// stub's cover-plate splice to the beam, in one report.
bool RelazioneFlangiaInnestoCA(const std::filesystem::path& file, const TDatiFlangiaCA& d, const TFlangiaCA& p,
                               const TDatiCoprigiunto& g, const TCoprigiunto& q);
// An end plate on a column's web with its seat angle: the plate, then the
// seat, in one report.
bool RelazioneFlangiaSedia(const std::filesystem::path& file, const TDatiFlangia& d, const TFlangia& p,
                           const TDatiSediaAngolare& s, const TSediaAngolare& q);

bool RelazioneSaldaturaTesta(const std::filesystem::path& file, const TDatiSaldaturaTesta& d,
                             const TSaldaturaTesta& p);
bool RelazioneSaldaturaAppoggio(const std::filesystem::path& file, const TDatiSaldaturaAppoggio& d,
                                const TSaldaturaAppoggio& p);
bool RelazioneSovrapposizioneSaldata(const std::filesystem::path& file, const TDatiSovrapposizioneSaldata& d,
                                    const TSovrapposizioneSaldata& p);
bool RelazioneSovrapposizioneBullonata(const std::filesystem::path& file, const TDatiSovrapposizioneBullonata& d,
                                      const TSovrapposizioneBullonata& p);

// The plan of a designed base plate on an A4 sheet at 1:5: plate, column
// outline, anchors with their nuts, sizes. `nome` is the path without the
// sheet's suffix and extension; the files written are returned (none for
// a plate not designed).
std::vector<std::filesystem::path> DisegnaPiastraBase(const std::filesystem::path& nome, const TDatiPiastraBase& d,
                                                      const TPiastraBase& p);
// The outline of a designed fin plate on an A4 sheet at 1:5: the side view
// of the beam's end with the plate welded to its support and the row of
// bolts, the section through the bolts, their sizes (none written for a
// plate not designed).
std::vector<std::filesystem::path> DisegnaPiastraAnima(const std::filesystem::path& nome, const TDatiPiastraAnima& d,
                                                       const TPiastraAnima& p);
// The outline of a designed connecting rib the same way: the beam's notches,
// the second rib of a double one in the section.
std::vector<std::filesystem::path> DisegnaNervatura(const std::filesystem::path& nome, const TDatiNervatura& d,
                                                    const TNervatura& p);
// The outline of designed angle cleats on an A4 sheet at 1:5: the side view
// of the beam's end on the support's face with the cleat and its bolts, the
// plan of the section through the bolts with the two angles either side of
// the web, their sizes (none written for cleats not designed).
std::vector<std::filesystem::path> DisegnaSquadrette(const std::filesystem::path& nome, const TDatiSquadrette& d,
                                                     const TSquadrette& p);
// The outline of a designed extended end-plate joint of two beams in line
// on an A4 sheet at 1:5: the side view of the beams' ends with the two
// plates and the bolts' rows, the front view of a plate with the beam's
// outline and the holes, their sizes (none written for a joint not
// designed).
std::vector<std::filesystem::path> DisegnaFlangia(const std::filesystem::path& nome, const TDatiFlangia& d,
                                                  const TFlangia& p);
// The outline of a designed seat angle on an A4 sheet at 1:5: the side
// view of the column's web with the angle, the beam's end plate and lower
// flange resting on it and the bolts' axis, the front view of the angle's
// upright leg with its holes between the column's flanges, their sizes
// (none written for a seat not designed).
std::vector<std::filesystem::path> DisegnaSediaAngolare(const std::filesystem::path& nome,
                                                        const TDatiSediaAngolare& d, const TSediaAngolare& p);
// The outline of a designed cover-plate splice on an A4 sheet at 1:5: the
// side view with the flange and web plates and their bolts, the plan of the
// upper flange with its plate and holes, their sizes (none written for a
// splice not designed).
std::vector<std::filesystem::path> DisegnaCoprigiunto(const std::filesystem::path& nome, const TDatiCoprigiunto& d,
                                                      const TCoprigiunto& p);
// The outline of a designed column flange splice on an A4 sheet at 1:5:
// the side view of the two columns' ends with the plates, their bolts and
// welds, the plan of the plates with both columns' outlines and the holes,
// their sizes (none written for a splice not designed).
std::vector<std::filesystem::path> DisegnaFlangiaColonna(const std::filesystem::path& nome,
                                                         const TDatiFlangiaColonna& d, const TFlangiaColonna& p);
// The gusset of a bracing node on an A4 sheet at 1:5 (smaller when it does
// not fit): its outline, each brace's leg with its bolts, the sizes.
std::vector<std::filesystem::path> DisegnaFazzolettoControventi(const std::filesystem::path& nome,
                                                                const TDatiFazzolettoControventi& d,
                                                                const TFazzolettoControventi& p);

// The outline of a designed column head on an A4 sheet at 1:5: the side
// view of the column's top, the plate and the beam with the bolts' axes,
// the plan of the plate with the column's outline and the holes, their
// sizes (none written for a joint not designed).
std::vector<std::filesystem::path> DisegnaTestaColonna(const std::filesystem::path& nome, const TDatiTestaColonna& d,
                                                       const TTestaColonna& p);
// The same with the brace's gusset under the plate beside the column, the
// brace's leg on it with its bolts in the side view.
std::vector<std::filesystem::path> DisegnaFlangiaControvento(const std::filesystem::path& nome,
                                                             const TDatiFlangiaControvento& d,
                                                             const TFlangiaControvento& p);
std::vector<std::filesystem::path> DisegnaTestaControvento(const std::filesystem::path& nome,
                                                           const TDatiTestaControvento& d, const TTestaControvento& p);
// The outline of a designed head on a concrete column on an A4 sheet at
// 1:5: the side view of the column's top, the plate and the beam with the
// anchors' axes, the plan of the plate with the beam's flange and the
// anchors, their sizes (none written for a joint not designed).
std::vector<std::filesystem::path> DisegnaTestaCA(const std::filesystem::path& nome, const TDatiTestaCA& d,
                                                  const TTestaCA& p);
// The outline of a designed end plate on a concrete column's face on an A4
// sheet at 1:5: the side view of the beam's end, the plate against the
// column's face and the anchors into it, the front view of the plate with
// the beam's outline and the anchors, their sizes (none written for a joint
// not designed).
std::vector<std::filesystem::path> DisegnaFlangiaCA(const std::filesystem::path& nome, const TDatiFlangiaCA& d,
                                                    const TFlangiaCA& p);

// The outline of a designed butt-welded splice on an A4 sheet at 1:5: the
// side view of the two members' ends with the weld at the joint, the
// section with its welds on the flanges and the web, their sizes (none
// written for a splice not designed).
std::vector<std::filesystem::path> DisegnaSaldaturaTesta(const std::filesystem::path& nome,
                                                         const TDatiSaldaturaTesta& d, const TSaldaturaTesta& p);
// The outline of a beam butt-welded on its support's face: the side view
// of the beam's end against the column's flange or the web it is welded
// to, and the beam's section with its welds (none for a joint not
// designed).
std::vector<std::filesystem::path> DisegnaSaldaturaAppoggio(const std::filesystem::path& nome,
                                                            const TDatiSaldaturaAppoggio& d,
                                                            const TSaldaturaAppoggio& p);
// The plan of a purlin lapped over its supporting beam with its two
// fillet welds, and the section across the purlin (none for a joint not
// designed).
std::vector<std::filesystem::path> DisegnaSovrapposizioneSaldata(const std::filesystem::path& nome,
                                                                 const TDatiSovrapposizioneSaldata& d,
                                                                 const TSovrapposizioneSaldata& p);
// The plan of a purlin lapped over its support with its bolts, and the
// section across the purlin (none for a joint not designed).
std::vector<std::filesystem::path> DisegnaSovrapposizioneBullonata(const std::filesystem::path& nome,
                                                                   const TDatiSovrapposizioneBullonata& d,
                                                                   const TSovrapposizioneBullonata& p);

} // namespace udf::progettisti
