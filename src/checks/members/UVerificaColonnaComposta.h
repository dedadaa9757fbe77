#pragma once
// Composite steel-concrete columns: an I-profile encased in a rectangular
// concrete section (with its longitudinal bars), checked to the Italian
// code's composite-column rules (the Eurocode 4 method): plastic resistance
// to compression, relative slenderness from the effective stiffness and the
// European buckling curve, the N-M interaction polygon of the plastic
// neutral axis (points A, E, C, D, B) about each axis, the moment factor μ
// with the imperfection share of the buckling curve taken off, second-order
// amplification of the moments, biaxial bending, and the shear taken by the
// steel profile alone.
//
// Axes: x is the strong axis of the profile (the web along y); Mx bends
// about x together with the shear Vx along the web, My about y with Vy
// along the flanges. Units of the engine: N, mm, N/mm².
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checkdata/preparation/USollecitazioniColonna.h"
#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/composite/USezioneComposta.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "platform/quarnet/Grufo_tipi.h"
#include "platform/vantor2/Tipologie.h"

namespace nubrel {
class TInputMovra;
}

namespace checks {

struct TBarraComposta {
    double x = 0, y = 0;   // from the centre of the section, mm
    double d = 0;          // diameter, mm
};

struct TSezioneComposta {
    // Concrete: width bc along x, depth hc along y (mm).
    double bc = 0, hc = 0;
    // I-profile: depth h (along y), flange width b, web tw, flange tf (mm),
    // area (mm²), second moments about x and y (mm⁴), plastic moduli (mm³).
    double h = 0, b = 0, tw = 0, tf = 0, Aa = 0, Iax = 0, Iay = 0, Wpax = 0, Wpay = 0;
    // Its root radius (mm): the fillets are in Aa and the moments above; the
    // picture draws them (0: none known).
    double r = 0;
    std::vector<TBarraComposta> Barre;
    // Materials (N/mm²): profile steel fy, bar steel fsk, concrete fck and
    // its mean modulus Ecm, the partial factors.
    double fy = 0, GammaA = 1.05, fsk = 0, GammaS = 1.15, fck = 0, GammaC = 1.5, Ecm = 0;
    double Ea = 210000, Es = 210000;
    double L0 = 0;          // buckling length, mm
    // The kind of section: the encased I-profile of the fields above, or
    // another kind of the composite-section engine, whose geometry is then
    // that of `Altra` (its materials and buckling length taken from here,
    // the bars from `Barre`).
    TTipoSezComp Tipo = TTipoSezComp::ProfiloRivestito;
    TSezCompDati Altra;
    // Long-term effects on the concrete's stiffness under the permanent
    // share of each action: the creep coefficient φt (EN 1994-1-1 (6.41),
    // NTC 2018 §4.3.5.2.2; 0 none), or the older codes' rule (1 −
    // 0.5·NG/N)·Ec (`FlagViscosita`, see TSezCompDati).
    double FiT = 0;
    bool FlagViscosita = false;
    // Bars laid but left out of the resistance (EN 1994-1-1 6.7.5.2 (4)):
    // the calculation takes the section without them, the detailing holds
    // them as laid.
    bool BarreNonConsiderate = false;
    // The exposure class the bars' cover is held to (the model's number,
    // NomeClasseEsposizione; -1 none given).
    int ClasseEsposizione = -1;
};

// One design action: N compression positive (N), moments (N·mm), shears (N).
struct TAzioneComposta {
    double N = 0, Mx = 0, My = 0, Vx = 0, Vy = 0;
    double NG = 0;   // the permanent part of N (N, compression positive)
};

// The interaction polygon of one axis: A (NplRd, 0), E (NE, ME), C (Npm,
// Mpl), D (Npm/2, Mmax), B (0, Mpl); μ values relative to Mpl. E has its
// neutral axis midway between C's and the compressed edge (EN 1994-1-1
// 6.7.3.2 (5), figure 6.19); NE = 0 leaves it out (the line A–C).
struct TPoligonoComposto {
    double NA = 0, NC = 0, ND = 0, Mpl = 0, Mmax = 0;
    double NE = 0, ME = 0;
    double hn = 0;   // depth of the neutral axis of point B from the centre, mm
    // μ at relative axial force χ = N / NplRd (0 ≤ χ ≤ 1).
    double Mu(double chi) const;
};

// Outcome codes.
enum TCodiceComposta : int32_t {
    CC_Verificata = 0,
    CC_Snellezza = 20,       // relative slenderness over 2
    CC_Contributo = 21,      // steel contribution ratio outside 0.2..0.9
    CC_Proporzioni = 22,     // depth over width of the section outside 0.2..5.0
    CC_Copriferro = 23,      // bars too near the face for the joint's hoop to keep the column's cover
    CC_ArmaturaMinima = 24,  // bars of a section cast round a profile under the least share of its concrete
    CC_DettagliArmatura = 25, // bars of a section cast round a profile missing, too thin, too close or too far apart
    CC_Taglio = 26,          // shear over the profile's plastic resistance
    CC_Compressione = 27,    // axial force over the plastic resistance
    CC_Instabilita = 28,     // axial force over the buckling resistance
    CC_Flessione = 29,       // moment over the resisting moment of an axis
    CC_Deviata = 31,         // biaxial bending
    CC_Trazione = 32,        // tension over the steel's resistance
    CC_CaricoCritico = 33,   // axial force at or over the critical load
    CC_CopriferroProfilo = 36 // concrete over the flanges of an encased profile under the least
};
std::string TestoEsitoColonnaComposta(int32_t codice);

struct TEsitoAzioneComposta {
    TAzioneComposta Azione;
    double MEdX = 0, MEdY = 0;          // amplified design moments
    double MuX = 0, MuY = 0, MRdX = 0, MRdY = 0;
    double VplRdX = 0, VplRdY = 0;
    double FsN = 0, FsX = 0, FsY = 0, FsXY = 0, FsVX = 0, FsVY = 0, Fs = 0;
    int32_t Codice = CC_Verificata;
    // The buckling of this action: the concrete's modulus it took (Ecm, or
    // the long-term one), the reduction factor and the critical load.
    double Eceff = 0, Chi = 1, Ncr = 0;
};

struct TRisultatiColonnaComposta {
    // The concrete net of the bars; the bars the calculation counts (not
    // above 6 % of Ac, QuotaBarreInCalcoloComp) and their whole area.
    double Ac = 0, As = 0, AsTotale = 0;
    double NplRd = 0, NplRk = 0, Npm = 0, Delta = 0;
    double EIx = 0, EIy = 0, NcrX = 0, NcrY = 0, LambdaX = 0, LambdaY = 0, Alfa = 0.49, ChiX = 0, ChiY = 0, Chi = 0;
    double Ncr = 0;   // of the weaker axis, for the second-order amplification
    double Beta = 1.1;
    TPoligonoComposto PolX, PolY;
    std::vector<TEsitoAzioneComposta> Azioni;
    double Fs = 100000;  // least safety factor
    int Governante = -1; // index of the governing action
    int32_t Codice = CC_Verificata;
};

// Design values of the materials and the areas of the section (N/mm², mm²).
struct TProgettoComposta {
    double fyd = 0, fsd = 0, fcd = 0;   // fcd = 0.85 fck / γc of the encased concrete
    double As = 0, Ac = 0;              // bars; concrete net of profile and bars
    // The bars the calculation counts: the share of each (1, or 6 % of Ac
    // over As when they exceed it; 0 for bars left out of the resistance)
    // and the area As·share.
    double QuotaBarre = 1, AsCalcolo = 0;
    bool NonConsiderate = false;
};
TProgettoComposta ProgettoColonnaComposta(const TSezioneComposta& s);

// The least longitudinal bars of a section whose concrete is cast round a
// profile (fully or partly encased, an I in a concrete circle): the bars
// counted in the resistance not under 0.3 % of the concrete (EN 1994-1-1
// 6.7.5.2 (1)), Ac net of the steel and the bars as in the resistance. A
// filled tube needs none (the steel round it holds the concrete); a section
// without bars, or with bars left out of the resistance, counts none in it
// and is not held to it. A
// section with too few fails the check (CC_ArmaturaMinima) after every
// failure of the resistances or of the method's field.
constexpr double ArmaturaMinimaComp = 0.003;
struct TArmaturaMinimaComposta {
    bool Controllata = false;
    double As = 0, Ac = 0;   // the whole bars and the concrete, mm²
    double Rapporto = 0;     // As / Ac
    bool Rispettata = true;
};
TArmaturaMinimaComposta ArmaturaMinimaComposta(const TSezioneComposta& s);
// The same for a check input (the section as the check reads it; nothing
// held for an input it cannot read).
TArmaturaMinimaComposta ArmaturaMinimaColonnaMista(const quarnet::TGRUFO& g);
// Why such bars fail, with their figures ("Armatura longitudinale As = …
// cm², …% dell'area di calcestruzzo, minore del minimo 0.3% (…)"); empty
// when they keep the least or are not held to it.
std::string TestoArmaturaMinimaComposta(const TArmaturaMinimaComposta& k);

// The detailing of the bars of a section cast round a profile (EN 1994-1-1
// 6.7.5.2 (2)-(4)): its bars and links detailed as a concrete column's (EN
// 1992-1-1 9.5). A section without bars has none at all, not even the
// least the clause asks for bars left out of the calculation (Ø8 at 250
// mm, links Ø6 at 200 mm, exposure X0): it fails. Bars are held to the
// least diameter (9.5.2 (1), 8 mm) and to the least clear distance between
// bars, max(φ, 20 mm) (8.2 (2); the aggregate is not known, and the clause
// lets the bars touch the profile, 6.7.5.2 (3)); bars left out of the
// resistance also to the 250 mm between neighbours of 6.7.5.2 (4). In an
// encased rectangle every bar stands within 150 mm (clear) of a bar the column's
// hoop holds at a corner (9.5.3 (6): the joint's hoop, the one link the
// column is drawn and billed with, has four corners); between the flanges
// of a partly encased profile, whose links the model does not hold, within
// 150 mm of a bar at an end of its chamber's row (the least link of each
// chamber, bent round those two); a circle's hoop holds every bar it wraps. The links' least diameter and largest spacing
// (9.5.3 (1), (3)) are given, not checked: their spacing is not in the
// model. A section that breaks them fails the check (CC_DettagliArmatura)
// after every other failure. Filled tubes are not held.
constexpr double DiametroMinimoBarreComp = 8;     // mm
constexpr double InterferroMinimoComp = 20;       // mm
constexpr double InterasseMassimoNonConsiderateComp = 250;   // mm, bars left out of the resistance
constexpr double DistanzaMassimaBarraTrattenutaComp = 150;   // mm
struct TDettagliArmaturaComposta {
    bool Controllata = false;
    bool SenzaBarre = false;
    bool NonConsiderate = false;   // bars left out of the resistance
    double Diametro = 0;           // the least bar, mm
    double Interferro = 0;         // the least clear distance between two bars, mm (0: one bar)
    double InterferroMinimo = 0;   // max(φmax, 20 mm)
    // Bars left out of the resistance: the largest distance of a bar's
    // centre from its nearest neighbour's (mm; 0 not held).
    double Interasse = 0;
    bool InterasseRispettato = true;
    // The bars held at the hoop's corners: the bar farthest from its
    // nearest held one (its number in the layout from 1, its centre, mm),
    // the clear distance between the two (mm); 0 where not held.
    bool TrattenuteControllate = false;
    int BarraLontana = 0;
    double BarraX = 0, BarraY = 0, DistanzaTrattenuta = 0;
    bool TrattenuteRispettate = true;
    // The links the column needs: the least diameter, max(6, φmax/4), and
    // the largest spacing, min(20 φmin, the section's least side, 400 mm),
    // mm (Ø6 at 200 mm at most where the bars are left out of the resistance).
    double DiametroStaffe = 0, PassoStaffe = 0;
    bool DiametroRispettato = true, InterferroRispettato = true;
    bool Rispettati = true;
};
TDettagliArmaturaComposta DettagliArmaturaComposta(const TSezioneComposta& s);
TDettagliArmaturaComposta DettagliArmaturaColonnaMista(const quarnet::TGRUFO& g);
// Why the bars break the rules, with their figures; empty when they keep
// them or are not held.
std::string TestoDettagliArmaturaComposta(const TDettagliArmaturaComposta& k);
// The links the column needs ("Staffe Ø ≥ … mm a passo ≤ … mm …"), for the
// report and the window; empty when not held.
std::string TestoStaffeComposta(const TDettagliArmaturaComposta& k);

// The concrete over the flanges of an encased profile (EN 1994-1-1 6.7.5.1
// (2)): not under 40 mm nor b/6, over the flanges' faces and beyond their
// tips; in a concrete circle from the flanges' corners. A section with less
// fails the check (CC_CopriferroProfilo) after the bars' detailing. Partly
// encased profiles and tubes are not held.
constexpr double CopriferroMinimoProfiloComp = 40;   // mm
struct TCopriferroProfiloComposta {
    bool Controllato = false;
    double Copriferro = 0;   // the least concrete over a flange, mm
    double Minimo = 0;       // max(40, b/6), mm
    bool Rispettato = true;
};
TCopriferroProfiloComposta CopriferroProfiloComposta(const TSezioneComposta& s);
// Why it fails, with the figures; empty when kept or not held.
std::string TestoCopriferroProfiloComposta(const TCopriferroProfiloComposta& k);

// The check of all the actions. Bad data (no profile, no concrete around
// it, a profile outside the concrete, no material) raise an Italian error.
TRisultatiColonnaComposta VerificaColonnaComposta(const TSezioneComposta& s, const std::vector<TAzioneComposta>& az);
// The depth over the width of the composite section (along y over along
// x: the concrete's of an encased profile, the tube's, the profile's of a
// partly encased one); NaN for the round sections, whose ratio is 1. The
// simplified method holds for ratios from 0.2 to 5.0 (EN 1994-1-1 6.7.3.1).
double RapportoSezioneComposta(const TSezioneComposta& s);

// The section and actions of a column record's check input (the record's
// composite block): profile, materials and concrete from the input record,
// the concrete and bars from the five section values (bc, hc in cm, the
// cover to the bar centres in cm, the bar count, the bar diameter in mm),
// forces in daN and daN·m (compression negative), with the permanent part
// of each axial force and the long-term settings of the input.
void SezioneCompostaDaRecord(const quarnet::TGRUFO& g, TSezioneComposta& s, std::vector<TAzioneComposta>& az);
// The picture of a composite section: its steel and concrete as outlines
// (cm, about the centre; a circle as 96 points), listed largest first, so
// that drawn in turn the core of a tube lies over its wall and a profile
// over the concrete round it; and its bars (centre cm, diameter mm).
struct TDisegnoComposta {
    struct TParte {
        bool Acciaio = false;
        std::vector<std::pair<double, double>> Vertici;
    };
    struct TBarra {
        double x = 0, y = 0, d = 0;
    };
    std::vector<TParte> Parti;
    std::vector<TBarra> Barre;
};
TDisegnoComposta DisegnoSezioneComposta(const TSezioneComposta& s);
// The same from the check input a column's record keeps (an Italian error
// when it holds no composite section).
TDisegnoComposta DisegnoColonnaComposta(const checkdata::TColonna& c);
// The concrete of the column's section type written into the check input
// when the input does not give it (the check of the run does the same).
void CompletaCalcestruzzoColonnaMista(quarnet::TGRUFO& g, int32_t tipologia, const nubrel::TInputMovra& m);
// The result record of a check: the head, up to twelve action results
// (the governing one first, then by their least factor) and the summary.
quarnet::TGRUFO_verifCOL RecordRisultatiColonnaComposta(const TRisultatiColonnaComposta& r);
// The check of a stored input: section and actions read, checked, the
// result record returned; the input's count of results is updated. An input
// without profile, concrete, materials or actions, or a damaged one, raises
// an Italian error. A section that passes with bars short of their cover
// (CopriferroBarreColonnaMista) fails with CC_Copriferro.
quarnet::TGRUFO_verifCOL VerificaColonnaMista(quarnet::TGRUFO& g);
// Stores the results in the record's composite block (the check summary
// and up to twelve action results, the governing one first).
void SalvaRisultatiColonnaComposta(const TRisultatiColonnaComposta& r, checkdata::TColonna& c);
// The same from the result record of VerificaColonnaMista (its outcome,
// the bars' cover included).
void SalvaRisultatiColonnaComposta(const quarnet::TGRUFO_verifCOL& o, checkdata::TColonna& c);

// Layout of the stored results: the head (18 floats) and one action entry.
struct TOffRisComposta {
    // Head: NplRd, NplRk (daN), EIx, EIy (daN·cm²), NcrX, NcrY (daN), λx,
    // λy, χx, χy, δ, Npm (daN), MplX, MplY, MmaxX, MmaxY (daN·m), α, β.
    static constexpr int NumTesta = 18;
    // Action entry: action number (int32), code (int32), then floats: N,
    // Mx, My, Vx, Vy, MEdX, MEdY, μx, μy, MRdX, MRdY, VplRdX, VplRdY, FsN,
    // FsX, FsY, FsXY, FsVX, FsVY, Fs (daN, daN·m).
    static constexpr std::size_t Voce = 0, Codice = 4, Valori = 8;
    static constexpr int NumValori = 20;
};

// The checker of the check run (registered for the composite columns). A
// column of one of the model's composite section types ('K') gets its check
// input from the model and this run (PreparaColonnaCompostaModello) before
// the check, and keeps it in its record; an input prepared by the caller
// for any other column is checked as it stands. `nodi` gives the
// capacity-design moments of the end nodes (none when empty).
bool VerificaColonnaCompostaModello(checkdata::TColonna& c, TRisorseVerifica& r);
bool VerificaColonnaCompostaModello(checkdata::TColonna& c, TRisorseVerifica& r, const checkdata::TNodoStruDi& nodi);
// The check of a column's input `g` (the concrete completed from the section
// type when missing); the results go into the column's record.
bool VerificaColonnaCompostaInput(checkdata::TColonna& c, TRisorseVerifica& r, quarnet::TGRUFO& g);

// The check input of a composite column of section type 'K' from the model
// and the run: the type's name as the catalogue profile (encased in the
// type's outer concrete D1 x D2), the type's second material as the
// profile's structural steel and its first as the concrete, B450C-like bars
// (fyk 450, ftk 540, γs 1.15) as stored in `g` by the engineer (none when
// `g` holds none, and whether they are left out of the resistance), the
// building's exposure class and its durability cover where the model's
// durability data give one, the clear height as the buckling length, the smaller
// behaviour factor, the bar limits and creep coefficient of the
// preferences; the ultimate envelope at the head and foot sections, each
// entry with the permanent loads' share of its axial force, and the end
// nodes' capacity-design moments. Overwrites `g`. A type without a
// catalogue profile, materials or sizes raises an Italian error.
// Bars the type places too near the concrete's outer face for the joint's
// hoop round them (the cover to their centres under the least below) are
// told in the run's notices (AvvisoCopriferroBarreComposta).
void PreparaColonnaCompostaModello(const checkdata::TColonna& c, TRisorseVerifica& r,
                                   const checkdata::TNodoStruDi& nodi, quarnet::TGRUFO& g);
// The least cover to the centres of bars of φ (mm) inside a hoop of φst
// (mm) that keeps the column's cover `cop` (cm) outside the hoop: c + φst +
// φ/2, cm (the cover is to the outermost steel, the hoops included).
double CopriferroMinimoBarreComposta(double cop, int fiStaffa, int fiBarre);
// The notice (Italian, `chi` first) of bars whose cover to centres
// `copBarre` falls short of that least, with both figures; empty when they
// keep it or a figure is missing.
std::string AvvisoCopriferroBarreComposta(const std::string& chi, double copBarre, double cop, int fiStaffa,
                                          int fiBarre);
// The bars' cover of a check input against that least: held only where the
// input gives the column's cover and the hoop (the run writes both) and its
// bars stand in concrete cast round a profile (an encased, a partly encased
// I, an I in a concrete circle); a filled tube's stand inside the steel.
// Bars short of it fail the check (CC_Copriferro): the hoop drawn round
// them would stand in the cover, and moving them would check bars the
// engineer did not give.
// Where the model's durability data give an exposure class, the hoop also
// keeps the least cover of EN 1992-1-1 4.4.1.2 (cmin = max(cmin,b,
// cmin,dur, 10 mm), the hoop's cmin,b its own diameter; EN 1994-1-1
// 6.7.5.1 (3)); and the bars keep their bond cover φ in every case.
struct TCopriferroBarreComposta {
    bool Controllato = false;
    double Barre = 0;     // cover to the bars' centres, cm
    double Colonna = 0;   // the column's cover, cm
    int Staffa = 0;       // the hoop, mm
    int Diametro = 0;     // the bars, mm
    // The least to the centres: the column's cover's
    // (CopriferroMinimoBarreComposta), the exposure class's (0 none given)
    // and the bars' bond (1.5 φ); cm.
    double MinimoColonna = 0, MinimoDurabilita = 0, MinimoAderenza = 0;
    int Classe = -1;      // the exposure class (-1 none given)
    int Durabilita = 0;   // its cmin,dur, mm
    double Minimo = 0;    // the largest of the three
    bool Rispettato = true;
};
TCopriferroBarreComposta CopriferroBarreColonnaMista(const quarnet::TGRUFO& g);
// Why such bars fail, with the figures (AvvisoCopriferroBarreComposta
// without its subject, or the least that governs); empty when they keep
// the least or are not held.
std::string TestoCopriferroBarreComposta(const TCopriferroBarreComposta& k);
// The least that governs and how it is made ("copriferro della colonna … +
// staffa Ø… + mezza barra Ø… = … cm", the exposure class's or the bond's);
// empty when not held.
std::string TestoMinimoCopriferroBarreComposta(const TCopriferroBarreComposta& k);
// The composite section a 'K' section type describes. The type's name is
// the steel part of the catalogue and its D1 x D2 (cm) the outline of the
// column (a circle of diameter D1 when D2 is 0):
// - a circular hollow section ("CHS 219.1x8"): a filled circular tube, D1
//   its outer diameter, D2 0;
// - a square or rectangular hollow section ("SHS 250x250x8", "RHS 300x200x10";
//   " CF" after the name takes the cold-formed one, else the hot-finished):
//   a filled rectangular tube, D1 x D2 its outer sides (either way round);
// - an I or H profile: D2 0 puts it in a concrete circle of diameter D1, or,
//   with a tube wall D3 (cm), in a filled circular tube of outer diameter
//   D1; D1 x D2 equal to the profile's b x h leaves concrete between the
//   flanges only (partial encasement); a larger D1 x D2 encases it.
// Sizes that disagree with the tube of the catalogue, a profile that does
// not fit in its concrete or a name outside the catalogue raise an Italian
// error naming the type.
struct TSezioneTipologiaComposta {
    TTipoSezComp Tipo = TTipoSezComp::ProfiloRivestito;
    std::string Profilo;    // the I-profile's name (kinds 3 to 6)
    std::string NomeTubo;   // the catalogue's tube (kinds 1, 2), with its process for a rectangular one
    checkdata::TDatiColonnaMista::TTubo Tubo; // the tube (kinds 1, 2; kind 6 its wall t and H = D)
    double D1 = 0, D2 = 0;  // the outline, cm
};
TSezioneTipologiaComposta SezioneTipologiaComposta(const vantor2::TSezione& t);

// The bars of a composite column as its check input keeps them (one
// diameter): the count (0 none; at least 4, even where they lie on two or
// four faces), the diameter (mm) and the distance of their centres from the
// concrete's outer face (cm; the tube's inner face in a filled tube).
struct TFerriColonnaComposta {
    int Numero = 0;
    int Diametro = 0;
    float Copriferro = 0;
    bool NonConsiderate = false;   // laid, left out of the resistance
    bool operator==(const TFerriColonnaComposta&) const = default;
};
TFerriColonnaComposta FerriColonnaComposta(const checkdata::TColonna& c);
// Writes the bars into the column's check input (the next check of the
// column, in the run or from its window, takes them). Bars that do not fit
// the section the input describes, or counts and sizes out of range, raise
// an Italian error and leave the record as it was.
void ImpostaFerriColonnaComposta(checkdata::TColonna& c, const TFerriColonnaComposta& f);

// The axial force of the permanent loads (condition kinds 1 and 14) in
// combination `comb` (from 1) of check kind `tipo` at the positions `pos`
// of solver member `astaSef`, with the combination's own coefficients
// (0 for a combination outside the kind's).
double SforzoPermanenteCombinazione(corlin::TPreparaDatiInviluppo& inv, corlin::TDatiCalcoloSEF& calc,
                                    corlin::TTipoVerifica tipo, int comb, int astaSef, const std::vector<double>& pos,
                                    double fattore);

} // namespace checks
