#pragma once
// Check of a regular reinforced-concrete wall (one rectangular piece per
// storey wall, no openings): the sections at the bottom and at the top
// node rows of the wall's mesh, with the forces the solver passes through
// them (the same cuts the masonry piers use), checked for bending with
// axial force (vertical bars designed when none are given), for shear with
// the capacity-design amplification of dissipative walls (NTC 2018
// §7.4.4.5.1, EN 1998-1 5.5.2.4.1), for the axial-force limit and the least
// thickness of dissipative walls (NTC 2018 §7.4.4.5.2.1, §7.4.6.1.4).
//
// One call checks one wall and writes only its record: no state is kept
// between calls, so walls may be checked on several threads at once.
//
// Units: daN, cm, daN·cm, daN/cm²; bar diameters in mm. Axial forces in
// this header are positive in compression.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "checks/walls/UVerificaSezioneParete.h"
#include "platform/quarnet/Ustrutturedatislu.h"
#include "platform/corlin/Pga_strutturedati.h"
#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor/Strutture.h"

namespace checkdata {
struct TParete;
struct TPareteReg;
struct TPreferenzeVerifiche;
}
namespace corlin {
struct TSefInput;
}
namespace nubrel {
class TInputMovra;
struct TFerriMuro;
}

namespace checks {

struct TContestoPareti;
struct TDatiSismiciPareti;
class TRisorseVerifica;

// What one piece check needs besides its forces.
struct TDatiPareteCA {
    double L = 0, t = 0;          // length and thickness
    double Copriferro = 3;        // concrete cover to the bars' surface
    double fck = 0, fcd = 0;      // concrete
    double EpsC2 = 0.002, EpsCu = 0.0035;
    double fyd = 0, Es = 2.0e6, EpsUd = 0.0675; // vertical bars' steel
    double fyk = 0;                             // vertical bars' steel, characteristic
    double fydO = 0;                            // horizontal bars' steel (0: the vertical's)
    double FydOrizzontali() const { return fydO > 0 ? fydO : fyd; }
    // The strengths the wall's shear takes, a brittle mechanism: those
    // above, but for an existing material under assessment over the code's
    // partial factor too (ResistenzaMeccanismoFragile); 0 for the same.
    double fcdFragile = 0, fydFragile = 0, fydOFragile = 0;
    double FcdFragile() const { return fcdFragile > 0 ? fcdFragile : fcd; }
    double FydFragile() const { return fydFragile > 0 ? fydFragile : fyd; }
    double FydOrizzontaliFragile() const { return fydOFragile > 0 ? fydOFragile : FydOrizzontali(); }
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;        // 3 Eurocodes, 5 and 6 NTC 2008 and 2018
    char Classe = 'B';            // 'A', 'B', 'N' (NTC); 'H', 'M', 'L' (Eurocode)
    double q = 1;                 // behaviour factor along the wall
    double RapportoSe = 1;        // Se(Tc) / Se(T1) of the elastic spectrum
    // The building's first period in the wall's plane of bending (s; 0:
    // none): the plane its shear amplification and curvature ductility read.
    double T1 = 0;
    // A ductile wall, not a large lightly reinforced one: the model keeps no
    // such choice and its walls are designed as ductile walls.
    bool Duttile = true;
    double hs = 300;              // height of the first storey (critical height)
    // The whole wall's height hw (its storeys over the building's base), for
    // its slenderness hw/lw > 2 in the shear amplification; 0: not known,
    // the wall is taken slender (the larger factor).
    double AltezzaParete = 0;
    double AltezzaInterpiano = 0; // the wall's own storey (least thickness; 0: hs)
    double Altezza_Critica = 0;   // the critical zone ends this high above the wall's base
    // Given bars (0: the vertical bars are designed).
    uint8_t FiVerticali = 0;
    double PassoVerticali = 0;
    // The range the designed vertical bars are grown in: diameters from the
    // least to the largest, rows not farther apart than the largest
    // spacing (the user's limits of the storey where the check takes them).
    uint8_t FiVertMin = 10, FiVertMax = 26;
    double PassoVertMax = 30;
    // The user's least spacing of the rows (0: none): where the least
    // ratio would lay the rows closer, the diameter is raised instead.
    double PassoVertMin = 0;
    // Bounds of the wall's uniform bars over its panels (0: none): the
    // least vertical diameter (that of a panel above), the largest spacing
    // of the rows (the wall's closest).
    uint8_t FiVertMinUniforme = 0;
    double PassoVertMaxUniforme = 0;
    // MRd/MEd at the base of the wall the storey stands on, for the shear
    // amplification of a storey above it (NTC 2018 §7.4.4.5.1, EN 1998-1
    // 5.5.2.4.1(7) take them at the wall's base); 0: each section's own.
    double RapportoMomentiBase = 0;
    uint8_t FiOrizzontali = 0;    // horizontal bars on both faces (0: designed)
    double PassoOrizzontali = 0;
    // The user's limits of designed horizontal bars (0: not set; a diameter
    // range then 8 or 16 mm at its open end, spacings 10 to 30 cm): the
    // design stays within them, never closer than 10 cm, and takes the
    // whole 8 to 16 mm at 30 to 10 cm only when no bar inside them carries
    // the shear (the storey's comparison with the limits then flags it).
    uint8_t FiOrizzMinUtente = 0, FiOrizzMaxUtente = 0;
    double PassoOrizzMinUtente = 0, PassoOrizzMaxUtente = 0;
    double CotMin = 1, CotMax = 2.5;
    bool VerificaTaglio = true;
    // A class "N" wall bends in its plane by the elastic limit (NTC 2018
    // §7.2.2, §7.4.1: first yield of the bars with the axial force, or the
    // compressed edge at εc2), but not in the damage state's check, which
    // takes class "N" only to drop the dissipative rules, nor under an
    // assessment, whose capacities are the ultimate ones (Circolare 2019
    // C8.7.2): these two keep the ultimate planes.
    bool StatoLimiteDanno = false;
    bool Valutazione = false;
    // A designed layout (UProgettoPareti.h): the rows of two bars of
    // diameter `FiVerticali` along the wall; when given, bending is checked
    // on these bars instead of a uniform layout grown here.
    std::vector<double> PosizioniVerticali;
    // The diameter of each of those rows (mm), where they differ (a pier's
    // confined ends and its web); empty: every row `FiVerticali`.
    std::vector<uint8_t> DiametriVerticali;
    uint8_t DiametroRigaVerticale(std::size_t i) const
    {
        return DiametriVerticali.size() == PosizioniVerticali.size() && DiametriVerticali[i] > 0 ? DiametriVerticali[i]
                                                                                                : FiVerticali;
    }
};

// Whether the wall's in-plane bending is checked by the elastic limit: a
// class "N" wall under D.M. 2008 or NTC 2018 (the rule of the spans,
// CampataCAInCampoElastico), outside the damage state and an assessment.
bool LimiteElasticoPareteCA(const TDatiPareteCA& d);
// The same for a model's wall at the ultimate state, as its check takes it
// (the model's code, the wall's class, whether the model is assessed).
bool LimiteElasticoPareteModello(const nubrel::TInputMovra& m, const checkdata::TParete& parete);
// The first period in the plane a wall bends in (EN 1998-1 5.2.3.4(3),
// 5.5.2.4.1(7), NTC 2018 §7.4.4.5.1, §7.4.6.2.4): along the wall, the
// radius of the ellipse of the periods along the two plan axes (the
// X period for a wall along X); the building's least period where a
// direction has none.
double PeriodoPianoParete(const checkdata::TParete& parete, const TDatiSismiciPareti& s);
// The class the check of a wall takes: the building's, but a wall the
// generation left non-dissipative takes none ('N', 'L' under the Eurocodes).
char ClassePareteCA(const nubrel::TInputMovra& m, const checkdata::TParete& parete, vantor::TNormativa normativa);

// Forces of one section: the two envelope rows' axial forces, the largest
// in-plane moment, out-of-plane moment and in-plane shear (magnitudes).
struct TSollSezionePareteCA {
    double z = 0;                 // height above the wall's base
    double N1 = 0, N2 = 0;
    double M = 0, MFuoriPiano = 0, V = 0;
};

// The forces of one section from the rows of its envelope (row 0 is the
// header; per row [1] in-plane shear, [3] axial force with tension
// positive, [4] moment across the wall, [5] in-plane moment): the largest
// and the least compression, the largest magnitudes. False when a value of
// a row is not a number: the section is not checked on the other rows, as
// the largest of the others would hide it. Walls with and without
// openings read their cuts through this one routine.
bool SollecitazioniSezionePareteCA(const std::vector<std::vector<double>>& righe, double z, TSollSezionePareteCA& s);

// The walls' preference on their axial tension (`ConsideraSNtraz`): when
// the user sets it aside, a tensile axial force of a section is taken as
// 0 in every check that reads the section (bending with axial force, the
// shear resistance N enters, the damage-state and service checks); the
// compressions stay. Without preferences the tension counts.
bool TrascuraTrazionePareteCA(const checkdata::TPreferenzeVerifiche* p);
void TrascuraTrazioneSezionePareteCA(TSollSezionePareteCA& s);

// Codes of the wall check (beside the shear codes of UTaglioPareteCA.h).
inline constexpr uint8_t CodPareteCAFlessione = 5;
inline constexpr uint8_t CodPareteCASforzoNormale = 41;
inline constexpr uint8_t CodPareteCASpessore = 42;
inline constexpr uint8_t CodPareteCAGeometriaNulla = 43;
inline constexpr uint8_t CodPareteCAMaterialeNullo = 44;
inline constexpr uint8_t CodPareteCAAperture = 45;
inline constexpr uint8_t CodPareteCASenzaModello = 46;
inline constexpr uint8_t CodPareteCASollecitazioni = 47;
// A section too short for two rows of vertical bars inside its cover
// (CodSezionePareteCorta of the section engine): not checked, not passed.
inline constexpr uint8_t CodPareteCASezioneCorta = 53;
// An existing wall whose bars found on site cannot be laid (a grid missing
// or its spacing below its bars' diameter): not checked, not passed.
inline constexpr uint8_t CodPareteCAFerriRilevati = 54;
// Of the storey design (UProgettoPareti.h): service stresses, crack widths,
// bending at the damage state; the detailing comparisons keep the codes of
// the concrete checks' message table (70, 80, 111 to 130).
inline constexpr uint8_t CodPareteCATensioni = 60;
inline constexpr uint8_t CodPareteCAFessure = 61;
inline constexpr uint8_t CodPareteCASld = 62;
// A service check asked whose forces the solver did not give: not made,
// and the piece is not passed.
inline constexpr uint8_t CodPareteCAEsercizioMancante = 63;
// The results hold no top or no foot node row of the wall's plate group
// (or of a wall of its pile whose forces its design envelopes take): its
// forces would be zeros never computed, so it is refused (the masonry
// piers' and the cores' code).
inline constexpr uint8_t CodPareteCARigheMancanti = 22;
// The service checks of a wall the preferences ask, per combination
// (characteristic, frequent, quasi-permanent), with their limits: the
// preferences' coefficients times fck and fyk, else 0.60 fck and 0.80 fyk
// (characteristic) and 0.45 fck (quasi-permanent) (NTC 2018 §4.1.2.2.5);
// crack widths the preferences' own, else 0.4 and 0.3 mm (frequent,
// quasi-permanent; §4.1.2.2.4). A limit 0: that comparison is not made.
// Nothing is asked without preferences or under an assessment.
struct TLimitiEsercizioPareteCA {
    std::array<bool, 3> Tensioni{}, Fessure{};
    std::array<double, 3> SigmaC{}, SigmaS{}, Wk{};
};
TLimitiEsercizioPareteCA LimitiEsercizioPareteCA(const checkdata::TPreferenzeVerifiche* p, bool valutazione,
                                                 double fck, double fyk);
// The concrete's service values (daN/cm²): the material's, else EN 1992-1-1
// table 3.1 from fck.
void ValoriEsercizioClsPareteCA(double fck, double EcMateriale, double fctmMateriale, double& Ecm, double& fctm);
// Ec and fctm (daN/cm²) of wall concrete `numero` as the wall's checks read
// it (ClsValutazione: under an assessment an existing concrete's fctm from
// fcm/FC, as its fck); 0 both for a number outside the table, which
// ValoriEsercizioClsPareteCA then fills from fck.
void ClsEsercizioPareteCA(const nubrel::TInputMovra& m, int numero, double& Ec, double& fctm);

// Italian text of a wall code ("" for 0).
std::string TestoCodicePareteCA(uint8_t codice);

struct TRisultatoSezionePareteCA {
    double z = 0;
    bool ZonaCritica = false;
    uint8_t CodSforzoNormale = 0, CodFlessione = 0, CodTaglio = 0, CodSpessore = 0, CodDati = 0;
    double Nu = 0;                // NEd / (Ac fcd), the larger compression
    double AreaNu = 0;            // Ac: L t, or a block wall's concrete cores
    double NEd = 0, MEd = 0, NRd = 0, MRd = 0, CoeffFlessione = 0;
    // Across the wall (the vertical bars inside the horizontal ones at the
    // faces): the least factor of the two axial forces and its resisting
    // moment.
    double CoeffFuoriPiano = 0, MRdFuoriPiano = 0;
    // The vertical bars: per face one bar every `PassoVerticali`.
    uint8_t FiVerticali = 0;
    int RigheVerticali = 0;
    double PassoVerticali = 0, AreaVerticali = 0;
    uint8_t FiOrizzontali = 0;       // horizontal bars on both faces
    double PassoOrizzontali = 0;
    double Eps = 1, VEd = 0, VRd = 0, VRdMax = 0, VRds = 0, CotTeta = 0, CoeffTaglio = 0;
    // The sliding resistance along the section where the check asks it
    // (NTC 2018 §7.4.4.5.2.2): dowels, inclined bars and friction (0 when
    // not checked).
    double Vdd = 0, Vid = 0, Vfd = 0;
    // The strains (‰) of the ultimate plane of the governing bending check,
    // in the plane and across the wall: the compressed concrete's edge and
    // the most stretched bar (the section engine's EpsC, EpsS); 0 where
    // that bending is not checked.
    double EpsCls = 0, EpsAcciaio = 0, EpsClsFuoriPiano = 0, EpsAcciaioFuoriPiano = 0;
    bool Verificata() const
    {
        return CodSforzoNormale == 0 && CodFlessione == 0 && CodTaglio == 0 && CodSpessore == 0 && CodDati == 0;
    }
};

// Amplification of the analysis shear of a dissipative wall: high class
// ('A', 'H') eps = q sqrt((1.2 MRd / (q MEd))² + 0.1 (Se(Tc)/Se(T1))²)
// within [1.5, q]; low or medium class ('B', 'M') 1.5; otherwise 1.
double AmplificazioneTaglioParete(char classe, double q, double MRd, double MEd, double rapportoSe);
// The same by the rules in force: under NTC 2018 §7.4.4.5.1 classes
// CD"A" and CD"B" alike, a slender wall (hw/lw > 2) eps = q sqrt((1.2 MRd
// / (q MEd))² + 0.1 (Se(Tc)/Se(T1))²) within [1.5, q], a squat one eps =
// 1.2 MRd/MEd <= q, never below 1 (no moment: q); under the 2008 rules and
// Eurocode 8 as above.
double AmplificazioneTaglioParete(vantor::TNormativa normativa, char classe, bool snella, double q, double MRd,
                                  double MEd, double rapportoSe);

// The horizontal bars' diameter (mm) a wall's check takes before its shear
// design lays them: the least that design lays.
inline constexpr int FiOrizzontaliProvvisoriePareteCA = 8;

// Depth of the vertical bars' axis (cm) from a face of the wall and from
// its ends: the horizontal bars lie outside the vertical ones at the faces
// and close round the end rows (EN 1992-1-1 9.6.3(1) with 4.4.1.1(1), NTC
// 2018 §4.1.6.1.3: the cover is to the outermost bar), so the axis lies at
// the cover `copriferro` (cm), the horizontal bar `fiOrizz` (mm, 0 none)
// and half the vertical bar `fiVert` (mm). The one depth of the walls'
// checks and sheets.
double AffondamentoVerticaliPareteCA(double copriferro, int fiOrizz, int fiVert);

// The same for the wall's data: its horizontal bars where given, else the
// provisional ones the check starts from.
double AffondamentoVerticaliPareteCA(const TDatiPareteCA& d, int fiVert);

// The section handed to the section engine for a designed layout
// (`PosizioniVerticali`): in the wall's plane x across the thickness and y
// along the wall; across it (`fuoriPiano`) x along the wall and y across.
// Two bars a row, inside the horizontal bars at each face: their axis at
// cover + horizontal bar + half a vertical bar from the face, the
// horizontal bars those given (`FiOrizzontali`), else the ones the design
// laid (it puts the end rows inside them, at that same inset from the
// ends).
quarnet::TSezioneNew SezioneBandePareteCA(const TDatiPareteCA& d, bool fuoriPiano);
// The materials, the outline and the code of the wall's data into the
// section engine's input (the bars are the caller's).
void SezioneMaterialiPareteCA(const TDatiPareteCA& d, TInputSezioneParete& in);
// The concrete of a wall, material `numero` (1 to 10; nothing for another):
// fck, fcd and the strains of its law, and under an assessment, for an
// existing concrete, the strength its shear takes (fcdFragile).
void CalcestruzzoPareteCA(const nubrel::TInputMovra& m, int numero, TDatiPareteCA& d);
// The steels of a wall's bars on storey `piano`: the storey's wall
// preferences name one for the vertical bars (fyd, fyk, Es, εud = 0.9 εuk)
// and one for the horizontal bars (fyd); without preferences, or for a
// steel left blank (outside 1 to 10), material 1, as the walls of generic
// shape take it. `acciaioFerri` (1 to 10) is the steel of the bars found
// on site in an existing wall: both bars are then checked in it, with the
// strengths its material gives (an existing steel's mean strength over the
// confidence factor), and under an assessment their shear over the code's
// γs too (fydFragile, fydOFragile).
void AcciaiPareteCA(const nubrel::TInputMovra& m, const checkdata::TPreferenzeVerifiche* p, int piano,
                    TDatiPareteCA& d, int acciaioFerri = 0);
// The steel of the bars found on site in model wall (piano, num), 0 when
// the wall has no bars given or they name no steel.
int AcciaioFerriMuroCA(const nubrel::TInputMovra& m, int piano, int num);

// The bars an existing wall was found with (the model's record) as its
// check takes them, on a wall `d.L` long with cover `d.Copriferro`: the
// vertical rows of two bars of each zone into `d.PosizioniVerticali` and
// `d.DiametriVerticali`, the start zone's from the wall's start and the end
// zone's from its end (the end rows inside the horizontal bars, each at
// the zone's spacing while it lies within the zone), the middle zone's
// evenly between them, never closer than found (a gap the spacing does
// not fill whole keeps one row less); the horizontal grid of the zone with
// the least area per unit height, which the shear of the whole section
// takes (the safe side). A start or end zone without its own grids has the
// middle zone's. `FiVerticali`, `PassoVerticali` the end rows' diameter and
// spacing. 0 when laid; else `d` untouched and the code the wall is
// refused with: CodPareteCAFerriRilevati for a record without the middle
// zone's grids or with a spacing below its bars' diameter (bars that
// overlap), CodPareteCASezioneCorta for a wall too short for its end rows.
uint8_t ArmatureRilevatePareteCA(const nubrel::TFerriMuro& f, TDatiPareteCA& d);
// The found bars of the stretch [da, a] of a wall `L` long whose record `f`
// describes its whole length (its end zones measured from the wall's two
// ends), as a record of the stretch alone: the parts of the end zones that
// reach into it, measured from its own ends; a stretch lying within one end
// zone has that zone (with the middle zone's grids where it has none of
// its own) as its middle one. The piers of a wall with openings take their
// bars by it.
nubrel::TFerriMuro FerriRilevatiTrattoPareteCA(const nubrel::TFerriMuro& f, double L, double da, double a);
// The weakest grids the stretch [da, a] of a wall `L` long meets in its
// found record `f` (FerriRilevatiTrattoPareteCA): the vertical grid and the
// horizontal one each with the least area per unit length (φ²/s), an end
// zone without its own grid having the middle zone's. False, nothing set,
// when a grid is missing or spaced closer than its bars' diameter.
struct TGriglieRilevateParete {
    uint8_t FiVerticali = 0, FiOrizzontali = 0;
    double PassoVerticali = 0, PassoOrizzontali = 0;
};
bool GriglieRilevateTrattoPareteCA(const nubrel::TFerriMuro& f, double L, double da, double a,
                                   TGriglieRilevateParete& g);
// The record of a model wall laid the other way round: its end zones
// exchanged.
nubrel::TFerriMuro FerriRilevatiRovesciatiPareteCA(const nubrel::TFerriMuro& f);
// A wall made of stretches, each with its own found bars (a regular wall of
// several model walls in a line): each stretch [Da, A] (from the wall's
// start, in order, end to end) laid by ArmatureRilevatePareteCA on its own
// length and placed at its start; where two stretches meet, their rows
// closer than the smaller of their spacings are one row (the thinner bar:
// never more, nor larger, bars than found); the horizontal grid the
// weakest of every stretch's. The code of the first stretch refused, else 0.
struct TTrattoFerriRilevati {
    nubrel::TFerriMuro Ferri;
    double Da = 0, A = 0;
};
uint8_t ArmatureRilevateTrattiPareteCA(const std::vector<TTrattoFerriRilevati>& tratti, TDatiPareteCA& d);
// The stretches of a wall `L` long (its check's length) with the found bars
// of its model walls: a wall of one model wall (or of the newer kind,
// whose panels stand one above another) the first's over its whole length;
// a regular wall of several model walls in a line each one's over the
// stretch its ends project onto the line from `Pi` to `Pf` (from the start
// column's face; a wall laid the other way round with its zones
// exchanged), the stretches made to meet end to end from 0 to L. No
// stretch when no model wall has found bars; CodPareteCAFerriRilevati when
// only some have them, CodPareteCASezioneCorta for a stretch of no length.
struct TTrattiRilevatiParete {
    std::vector<TTrattoFerriRilevati> Tratti;
    uint8_t Codice = 0;
};
TTrattiRilevatiParete TrattiRilevatiPareteCA(const nubrel::TInputMovra& m, const checkdata::TParete& parete, double L);
// The bars found on site of a wall `L` long and `t` thick as single bars,
// for a model of the wall's section outside its check (the pushover's fibre
// wall): the rows ArmatureRilevatePareteCA lays, two bars each at the faces
// as the check's section has them (SezioneBandePareteCA): `x` along the wall
// from its start, `y` across it from a face (cm), `Fi` mm; the horizontal
// grid the check's shear takes. No bars, and the refusal's code, where the
// record cannot be laid.
struct TBarraRilevataParete {
    double x = 0, y = 0;
    uint8_t Fi = 0;
};
struct TBarreRilevateParete {
    std::vector<TBarraRilevataParete> Barre;
    uint8_t FiOrizzontali = 0;
    double PassoOrizzontali = 0;
    uint8_t Codice = 0;
};
TBarreRilevateParete BarreRilevatePareteCA(const nubrel::TFerriMuro& f, double L, double t, double copriferro);

// The least bars the code asks of a concrete wall `L` long and `t` thick
// with cover `copriferro`, for an existing wall whose bars were not found
// on site (its check and the pushover's fibre wall take these, not bars
// designed for its demand): a record of the found bars' form, which the
// routines above lay. Vertical bars at each end over a confined zone of
// max(0.2 L, 1.5 t) (at most L/2) with 1 % of its area (NTC 2018
// §7.4.6.2.4), rows of the largest diameter a tenth of the thickness
// allows (20 mm at most) no more than 30 cm apart; between them 0.2 % of
// the rest (§4.1.6.1.4, §7.4.6.2.4) in rows from 10 mm, no more than 30 cm
// and no less than 10 cm apart; a wall all confined zone (or whose middle
// is shorter than its end rows' spacing) one middle zone whose rows give
// each end its share. Horizontal bars on both faces at 0.2 % per unit
// height, the least the shear design lays (8 mm up, 10 to 30 cm). An
// empty record for a wall of no length or thickness, or too short for
// its end rows.
nubrel::TFerriMuro FerriMinimiPareteCA(double L, double t, double copriferro);
// The note of a wall checked (or pushed) on those bars.
std::string NotaFerriMinimiPareteCA();

// One section of the piece. Never NaN: bad data give CodDati.
TRisultatoSezionePareteCA VerificaSezionePezzoPareteCA(const TDatiPareteCA& d, const TSollSezionePareteCA& s);

// Offsets of the results in a piece entry of the regular-wall blocks
// (1,124 bytes): the outcome, the codes (axial force, bending, shear,
// thickness, data), the horizontal bars (`TDatiArm`), then per end section
// (bottom at 268, top at 356) singles: z, NEd, MEd, NRd, MRd, bending
// factor, VEd, VRd, VRdMax, VRds, cot theta, shear factor, eps, nu, the
// vertical bars' spacing and area; bytes for the critical zone, the bars'
// diameter and rows; then the factor and resisting moment across the wall,
// and the concrete area the ratio nu was taken on (0 in records written
// before it was kept).
// The damage-limitation sections of a designed regular wall the same way
// at 668 (bottom) and 756 (top).
namespace PezzoPareteCA {
inline constexpr std::size_t Esito = 0, CodSforzoNormale = 1, CodFlessione = 2, CodTaglio = 3, CodSpessore = 4,
                             CodDati = 5, ArmOrizz = 124, Sezione0 = 268, Sezione1 = 356, SezioneSld0 = 668,
                             SezioneSld1 = 756;
inline constexpr std::size_t Z = 0, NEd = 4, MEd = 8, NRd = 12, MRd = 16, CoeffFless = 20, VEd = 24, VRd = 28,
                             VRdMax = 32, VRds = 36, Cot = 40, CoeffTaglio = 44, Eps = 48, Nu = 52, Passo = 56,
                             Area = 60, Critica = 64, Fi = 65, Righe = 66, CoeffFuoriPiano = 68,
                             MRdFuoriPiano = 72, AreaNu = 76;
// The chord rotation of the piece under an assessment: check made (byte),
// passed (byte), then per end section (base at 458, top at 510) twelve
// singles: the governing combination, N, M, the rotation demand, the
// capacity, their ratio, Lv, the plastic hinge, φy, φu, θy and the section
// moment at yield.
inline constexpr std::size_t RotazioneEseguita = 456, RotazioneEsito = 457, Rotazione0 = 458, Rotazione1 = 510;
// The operational limit's (SLO) chord rotation of the piece against its
// rotation at yield, which the drift check of an assessment step writes
// into the collapse block beside the collapse one: check made, passed,
// then base (560) and top (608) in the same twelve singles. The strength
// check of the block keeps these bytes (they are not its own); files
// written before hold zeros there: no SLO check.
inline constexpr std::size_t RotazioneSloEseguita = 558, RotazioneSloEsito = 559, RotazioneSlo0 = 560,
                             RotazioneSlo1 = 608, FineRotazioneSlo = 656;
// The service checks of a regular wall's piece: the codes of the stresses
// and of the crack widths (characteristic, frequent, quasi-permanent: three
// bytes each), the flags of the checks made (16 bytes, as an element
// result keeps them), the three 40-byte stress blocks and the three
// 28-byte crack blocks in the layout of the element result's
// (UProgettoPareti.h); the governing section of each combination.
inline constexpr std::size_t CodTensioniSle = 6, CodFessureSle = 9, Effettuate = 36, TensioniSle = 856,
                             FessureSle = 976;
// The same places by the names the readers of a piece use: the damage-limit
// bending run flag, the stress blocks of the characteristic, frequent and
// quasi-permanent combinations, the crack blocks of the same three.
inline constexpr std::size_t FlexSldEseguita = Effettuate + 1, TensR = TensioniSle, TensF = TensioniSle + 40,
                             TensQP = TensioniSle + 80, FessR = FessureSle, FessF = FessureSle + 28,
                             FessQP = FessureSle + 56;
// The strains of each section (TRisultatoSezionePareteCA), after the
// service blocks: for the sections at 268, 356, 668 and 756 in turn, 16
// bytes from `Deformazioni`: singles εc and εs in the plane, εc and εs
// across the wall (‰). Files written before hold 0 there.
inline constexpr std::size_t Deformazioni = 1060, DimDeformazioni = 16, EpsClsPiano = 0, EpsAcciaioPiano = 4,
                             EpsClsFuori = 8, EpsAcciaioFuori = 12;
// The strains' block of the section at `sezione` (one of the four above).
constexpr std::size_t DeformazioniSezione(std::size_t sezione)
{
    return Deformazioni + DimDeformazioni * (sezione == Sezione0 ? 0 : sezione == Sezione1 ? 1
                                             : sezione == SezioneSld0 ? 2 : 3);
}
} // namespace PezzoPareteCA
// The values of a section's check into a piece entry `e` from offset `o`
// (one of the four section offsets, or 0 for an element result of a wall
// of the newer kind).
void ScriviSezionePareteCA(uint8_t* e, std::size_t o, const TRisultatoSezionePareteCA& r);
// The strains of a section into, and out of, a piece entry `e` of the
// regular block (`sezione` one of the four section offsets).
struct TDeformazioniSezionePareteCA {
    double EpsCls = 0, EpsAcciaio = 0, EpsClsFuoriPiano = 0, EpsAcciaioFuoriPiano = 0;
};
void ScriviDeformazioniPezzoPareteCA(uint8_t* e, std::size_t sezione, const TRisultatoSezionePareteCA& r);
TDeformazioniSezionePareteCA DeformazioniPezzoPareteCA(const uint8_t* e, std::size_t sezione);
// A wall of the newer kind keeps one element result (`TDatiOut_Elem`) per
// section, base then top: the section's values at the offsets above from
// byte 0, its codes at `ByteRisProgEtVer` + the code offsets above, its
// verdict (1 passed, 0 failed) at `EsitoV`.

// The ultimate envelope `ms` of a storey wall of a designed building (its
// base and top sections, the storey's amplification applied) raised to the
// design envelopes over the wall's height, as the wall check applies them
// (NTC 2018 §7.4.4.5.1, EN 1998-1 5.5.2.4.1): the critical zone's moment
// envelope and the shear envelope of the pile of storey walls on its grid
// lines (a regular wall of several model walls: the piles of their lines,
// summed), read from `soll`; `sistemiDoppi` the building is a dual system
// (SistemaDualeControlliStruttura). Left as it is for an assessment or a
// pile the record does not describe. False when a force of the pile is not
// a number.
class ISollecitazioniMaschi;
bool InviluppiAltezzaPareteCA(const nubrel::TInputMovra& m, ISollecitazioniMaschi& soll,
                              const checkdata::TParete& parete, std::vector<std::vector<std::vector<double>>>& ms,
                              bool sistemiDoppi = false);
// The height hw of a wall's slenderness hw/lw (NTC 2018 §7.4.4.5.1, EN
// 1998-1 5.5.2.4.1): its own pile of storeys as the record describes it,
// the one its envelopes use (storeys `PiaEstrInf` to `PiaEstrSup`, their
// heights in `VetHpia`), so that a wall stopping below the roof is not
// taken as tall as the building; `altezzaEdificio` (the building's storeys)
// where the record describes no pile.
double AltezzaPilaPareteCA(const checkdata::TParete& parete, double altezzaEdificio);

// Whether the structural-type check of the global checks (the record they
// keep in `file`) found a mixed frame-wall structure, a dual system (NTC
// 2018 §7.4.3.1, EN 1998-1 5.1.2): the shear envelope of its slender
// walls then applies under the 2008 rules and Eurocode 8. False when the
// record is missing, of another version, damaged, or its type was not
// estimated.
bool SistemaDualeControlliStruttura(const std::filesystem::path& file);

// The wall: its storey piece between the bottom and the top rows of its
// mesh, in the block of the base envelope (8 SLC, 0 SLV, other SLD) of
// its kind (the newer kind's or the regular wall's);
// `EsitoVerifica` set. False when a section failed, and when the check did
// not run (walls not admitted to an assessment: the record is untouched).
// `sezioni` receives the two section results when given.
bool VerificaPareteCA(const TContestoPareti& c, checkdata::TParete& parete, uint8_t InviluppoBase,
                      std::vector<std::string>* messaggi = nullptr,
                      std::vector<TRisultatoSezionePareteCA>* sezioni = nullptr);

// A regular wall's limit-state block made ready for a strength check:
// flagged run, every piece entry cleared but for its operational limit's
// chord rotations (`PezzoPareteCA::RotazioneSloEseguita` on), which the
// step's drift check wrote before.
void PreparaBloccoParetePiana(checkdata::TPareteReg& blocco);

// The check of a wall of the newer kind (its `New_*` block) and of a
// regular wall (its `Re_*` block and head: a wall of one model wall, or of
// several in a line checked as one piece on the sum of their sections),
// as `VerificaPareteCA` dispatches them.
bool VerificaPareteCAPlus(const TContestoPareti& c, checkdata::TParete& parete, uint8_t InviluppoBase,
                          std::vector<std::string>* messaggi = nullptr,
                          std::vector<TRisultatoSezionePareteCA>* sezioni = nullptr);
bool VerificaPareteCARegolare(const TContestoPareti& c, checkdata::TParete& parete, uint8_t InviluppoBase,
                              std::vector<std::string>* messaggi = nullptr,
                              std::vector<TRisultatoSezionePareteCA>* sezioni = nullptr);
// What both share (the two blocks differ in where they write).
bool VerificaPareteCAComune(const TContestoPareti& c, checkdata::TParete& parete, uint8_t InviluppoBase,
                            std::vector<std::string>* messaggi, std::vector<TRisultatoSezionePareteCA>* sezioni);

// The assessment's output of one solver plate (a wall mesh or a plate
// panel), as the wall checks hand it their class: set when the plate
// belongs to a wall classed ductile. Entry 0 is empty, then one entry per
// plate of the solver input.
// Also the step multipliers of a chord-rotation failure (SLD, SLO); the
// record the run stores.
using TDatiPiastraPGA = corlin::TPGA_DatiPiastra;
using TVetDatiPiastraPGA = std::vector<TDatiPiastraPGA>;

// Hands a classified wall's class to its plates: for every model wall of
// the record's element list, from the solver plate the model wall names as
// its first, and for the plates after it that belong to the same model
// wall (the solver's owner number), the ductile flag becomes (class =
// ductile). `datiPiastraPGA` is grown to the solver's plate count when
// shorter. An unclassified wall, a model wall without mesh or whose first
// plate is outside the solver input leave the entries as they were.
// Returns the plates set.
int AssegnaClassePiastrePGA(const nubrel::TInputMovra& m, const corlin::TSefInput& sef,
                            const checkdata::TParete& parete, TVetDatiPiastraPGA& datiPiastraPGA);

// The plates' output of the walls that the checks of the working folder
// classed (the wall file of the folder set by ImpostaNomeFileTmp; none
// without the file): one entry per solver plate, entry 0 empty.
TVetDatiPiastraPGA DatiPiastrePGAPareti(const nubrel::TInputMovra& m, const corlin::TSefInput& sef);

// The concrete wall checker of the check run (registered for material 0).
bool VerificatoreParetiCA(checkdata::TParete& parete, TRisorseVerifica& r);

} // namespace checks
