#pragma once
// Beam-column joints of new reinforced-concrete frames (NTC 2018 §7.4.4.3,
// §7.4.6.2.1, §7.4.4.2.1): the joint shear from the beam bars, the diagonal
// compression of the joint core, the horizontal stirrups the joint needs,
// the hierarchy of strengths between columns and beams at the node, and the
// largest diameter of the beam bars that cross the joint; then the node
// checkers of the check run, which read the joints' beams and columns from
// the span and column records the member checks left.
//
// Units: daN, cm, daN/cm², moments daN·cm; bar and stirrup diameters and
// stirrup spacings mm. Axial forces of the column positive in compression.
// The rules are plain functions; the checkers read the records under their
// own lock and may run on several threads at once.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "checkdata/sections/UStaffeNodiStru.h"
#include "checkdata/preparation/USollecitazioniColonna.h"
#include "checks/existing/UNodiEsistenti.h"
#include "checks/contract/UVerificheFamiglie.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "platform/quarnet/Ustrutturedatislu.h"
#include "platform/vantor/Strutture.h"

namespace checkdata {
struct TNodoStru;
}
namespace vantor2 {
struct TSezione;
}

namespace checks {

class TGiornaleVerifiche;
struct TSezioneComposta;

// A ratio whose demand is zero.
inline constexpr double RapportoNodoNuovoSenzaDomanda = 10000.0;

// One beam framing into the joint, as the joint rules read it.
struct TTraveNodoNuovo {
    bool Presente = false;
    double Larghezza = 0, Altezza = 0; // cm
    double Copriferro = 0;             // face to the bars' axis, cm
    double MRinf = 0, MRsup = 0;       // resisting moments at the joint end, bottom and top bars in tension
    int Diametro = 0;                  // largest bar through the joint, mm (0 unknown)
    // The effective depth with the bottom and with the top bars in tension
    // (cm), to the centroid of a face laid in layers; 0: Altezza − Copriferro.
    double dInf = 0, dSup = 0;
    // Yield force of the bottom and top bars: MR over the lever 0.9 d of
    // the face in tension.
    double TInf() const;
    double TSup() const;
};

// The two beams of one direction, on either side of the column.
struct TDirezioneNodoNuovo {
    TTraveNodoNuovo A, B;
    int NumTravi() const { return int(A.Presente) + int(B.Presente); }
};

// The beams' bar force on the joint in one direction: γRd (As1 + As2) fyd
// for an interior joint, the larger of the two sway senses (top bars of
// one side with bottom bars of the other); γRd As1 fyd for an exterior
// one, the larger layer of its single beam (either may be the top bars,
// as the frame sways either way).
double ForzaBarreNodo(const TDirezioneNodoNuovo& d, double gammaRd);
// Joint shear of one direction (NTC 2018 (7.4.6), (7.4.7)): the bar force
// less the shear Vc of the column above (daN) in the seismic design
// situation (below zero it acts with the bars and adds); the magnitude
// should Vc be the larger. With the mean storey
// height of the columns above and below (cm, altezzaColonne > 0) Vc is
// bounded in each sway sense by the shear the beams at yield can put into
// the columns: the resisting moments of that sense (side A hogging with
// side B sagging, or the reverse; an exterior joint's beam hogging or
// sagging), without overstrength, over that height, the two columns
// bending back to back from the joint with their contraflexure at
// mid-height. The greatest joint shear over the senses.
double TaglioNodoVjbd(const TDirezioneNodoNuovo& d, double gammaRd, double Vc, double altezzaColonne = 0);
// The force the horizontal ties of the joint take (NTC 2018 (7.4.11),
// (7.4.12)): γRd (As1 + As2) fyd for an interior joint, as above; γRd As2
// fyd, the bottom bars of its beam, for an exterior one.
double ForzaStaffeNodo(const TDirezioneNodoNuovo& d, double gammaRd);
// η = αj (1 − fck/250) (NTC 2018 (7.4.8)), fck in daN/cm²: αj 0.6 for an
// interior joint, 0.48 for an exterior one.
double EtaNodo(bool interno, double fck);

// Effective joint width (NTC 2018 §7.4.4.3.1): bc column width across the
// direction, hc column depth along it, bw widest beam.
double LarghezzaEfficaceNodoNuovo(double bc, double hc, double bw);

// γRd of the joint: 1.2 for the Eurocodes and D.M. 2008; under NTC 2018 1.2
// in class A, 1.1 in class B; 1.0 otherwise.
double GammaRdNodo(vantor::TNormativa norma, int classe);

struct TNodoNuovoIn {
    vantor::TNormativa Norma = vantor::TNormativa::DM2018;
    int Classe = 2;
    double Lx = 0, Ly = 0;       // column sides along X and Y
    // The gross concrete area of the column above (cm²; at a roof joint the
    // column below's), over which νd is taken: a tee's, an angle's or a
    // circle's is not Lx·Ly; 0: Lx·Ly.
    double Ac = 0;
    double CopPil = 0;           // column cover to the bars' axis
    bool Confinato = false;
    // The column below is concrete cast in a steel tube that runs up
    // through the joint: the tube confines the core and no tie can be laid
    // inside it, so none is designed or asked for; the strut is checked on
    // the core (CopPil then the tube's wall).
    bool ConfinatoDalTubo = false;
    double fck = 0, fcd = 0, fywd = 0;
    // Column axial force over the seismic combinations: the greatest
    // compression governs the strut, the least one the stirrups.
    double NMaxCompr = 0, NMinCompr = 0;
    // Shear of the column above that opposes the joint shear along X and
    // along Y (daN): the least over the seismic combinations; 0 without a
    // column above; below zero it acts with the bar forces and adds to the
    // joint shear.
    double VcX = 0, VcY = 0;
    // The mean storey height of the columns above and below the joint (cm;
    // the one above's when the one below is not in the solver's model): Vc bounded
    // by what the yielded beams put into the columns (TaglioNodoVjbd).
    // 0: not bounded.
    double AltezzaColonne = 0;
    // Stirrups: the column's at the node, then the storey's limits.
    int DiamIniziale = 8, DiamMax = 12;
    double PassoIniziale = 100, PassoMin = 50, PassoStep = 10;
    int BracciX = 2, BracciY = 2; // legs parallel to X and to Y
    // The most legs parallel to X and to Y the column's bars can hold (a
    // leg ends at a bar of each face it joins); 0: the column's legs.
    int BracciMaxX = 0, BracciMaxY = 0;
    TDirezioneNodoNuovo X, Y;
    // High ductility under the Eurocodes: the concrete's design tensile
    // strength (daN/cm²) and the area of the column's intermediate bars
    // (between the corner bars) of its faces parallel to X and of its
    // faces parallel to Y through the joint (cm², BarreIntermedieNodo;
    // negative: the section's bars cannot be read by face, and the joint
    // is not passed).
    double fctd = 0;
    double AsvX = -1, AsvY = -1;
    // The fewest intermediate bars on one side of the joint (the four
    // sides: the column's faces toward +X, −X, +Y, −Y; BarreIntermedieNodo);
    // −1 not read, the side rule then not judged (the areas above, read
    // with it, already leave such a joint unpassed).
    int BarreLatoMin = -1;
};

struct TNodoNuovoDirezioneOut {
    bool Eseguita = false;       // beams in the direction
    bool Interno = false;        // beams on both sides
    double Eta = 0;              // η of the diagonal compression
    double Vjbd = 0;             // daN
    double bj = 0, hjc = 0;      // cm
    double VRd = 0;              // diagonal compression resistance, daN
    double RapportoC = RapportoNodoNuovoSenzaDomanda;
    double AshRichiesta = 0, AshFornita = 0; // cm², over the joint height
    double RapportoT = RapportoNodoNuovoSenzaDomanda;
    // High ductility under the Eurocodes: the hoops that keep the core's
    // diagonal tension within fctd and those that keep the joint whole
    // after it cracks (cm²; AshRichiesta the smaller, either suffices);
    // the column's intermediate bars the hoops ask for through the joint
    // and those it has (cm²; without the bars by face 0 and −1).
    double AshTrazione = 0, AshIntegrita = 0;
    double AsvRichiesta = 0, AsvFornita = -1;
    double RapportoV = RapportoNodoNuovoSenzaDomanda;
};

struct TNodoNuovoOut {
    double GammaRd = 0, Eta = 0, NuC = 0, NuT = 0;
    double hjw = 0;              // height the joint stirrups take, cm
    int Diametro = 0;            // joint stirrups, mm
    double Passo = 0;            // mm
    int Strati = 0;              // stirrup layers within hjw
    int BracciX = 0, BracciY = 0; // their legs parallel to X and to Y
    // The limits the design met: the greatest diameter, the least spacing
    // (the preferences' or the code's clear gap, whichever is larger) and
    // the most legs of each direction.
    int DiamLimite = 0;
    double PassoLimite = 0;
    int BracciLimiteX = 0, BracciLimiteY = 0;
    TNodoNuovoDirezioneOut X, Y;
    double SigNt = RapportoNodoNuovoSenzaDomanda, SigNc = RapportoNodoNuovoSenzaDomanda;
    // The column's intermediate bars against those the hoops ask for, the
    // lesser of the two directions (high ductility under the Eurocodes);
    // CodiceV is ErroreNodoTrazione when they fall short,
    // ErroreNodoBarreNonVerificabili (the ratio left without a figure)
    // when they cannot be read in a direction that has beams.
    double SigNv = RapportoNodoNuovoSenzaDomanda;
    // At least one intermediate bar on each side of the joint (high
    // ductility under the Eurocodes): the fewest found on a side (−1 not
    // read) and ErroreNodoBarreLato in CodiceLati when a side has none;
    // CodiceV then takes it too when the bars' area passes, so that a
    // reader of that code alone does not take the joint for passed.
    int BarreLatoMin = -1;
    uint8_t CodiceLati = ErroreNodoNessuno;
    double Rap1 = 0, Rap2 = 0;   // D.M. 2008 class B: nst Ast/(i bj) against 0.05 fck/fyk
    uint8_t CodiceT = ErroreNodoNessuno, CodiceC = ErroreNodoNessuno; // the joint error codes (ErroreNodo*)
    uint8_t CodiceV = ErroreNodoNessuno;
    bool Verificata() const
    {
        return CodiceT == ErroreNodoNessuno && CodiceC == ErroreNodoNessuno && CodiceV == ErroreNodoNessuno &&
               CodiceLati == ErroreNodoNessuno;
    }
};

// Joint of a new structure: Vjbd per direction; diagonal compression
// Vjbd ≤ η fcd bj hjc √(1 − νd/η), η by direction from the joint's place
// in the frame (interior where beams frame in on both sides) (NTC 2018
// (7.4.8)); the stirrups Ash fywd ≥ (1 − 0.8 νd) times the ties' force
// (NTC 2018 (7.4.11), (7.4.12)), designed from the column's: at each
// diameter and spacing the legs each direction needs, up to the most its
// bars hold; failing that the spacing lowered by the step to the least
// spacing, then the diameter raised by 2 mm up to the greatest (code 100
// beyond, with the largest stirrups within the limits). The least spacing
// is the preferences' and never below a clear gap of max(Ø, 20 mm)
// between layers (EN 1992-1-1 8.2(2)). `Eta` of the result is that of the
// direction whose strut governs. Under the Eurocodes and D.M. 2008 in
// class B only the D.M. 2008 least stirrups of an unconfined joint are
// asked (R1 ≥ R2).
// High ductility under the Eurocodes (EN 1998-1 5.5.3.3), every joint,
// confined or not: Vjhd as above with γRd 1.2 ((5.22), (5.23)); the strut
// (5.33) with η = 0.6 (1 − fck/250) in both kinds of joint, an exterior
// one given 80 % of the resistance; the hoops either keep the core's
// diagonal tension within fctd, (5.35) Ash fywd/(bj hjw) ≥
// [Vjhd/(bj hjc)]²/(fctd + νd fcd) − fctd, or keep the cracked joint
// whole, (5.36)/(5.37) as above: the smaller demand is designed (hoops of
// at least 6 mm for (5.35)); νd of the ties the least compression; the
// column's intermediate bars through the joint Asv,i ≥ (2/3) Ash hjc/hjw
// (5.38), direction by direction (code 120 in CodiceV when short, 140
// when the column's bars cannot be read by face, whatever the demand:
// the joint must then not read as satisfied); and at least one
// intermediate bar of the column on each side of the joint, whatever the
// demand (EN 1998-1 5.5.3.3: the bars between the corners that keep the
// joint whole; code 150 in CodiceLati).
TNodoNuovoOut VerificaNodoNuovo(const TNodoNuovoIn& in);

// Why a joint fails when its column's intermediate bars fall short.
inline constexpr const char* TestoBarreVerticaliNodo =
    "Barre verticali intermedie del pilastro nel nodo insufficienti (EN 1998-1 (5.38)).";

// Why a joint fails when a side of it has no intermediate column bar.
inline constexpr const char* TestoBarreLatoNodo =
    "Nessuna barra verticale intermedia del pilastro su un lato del nodo (EN 1998-1 5.5.3.3).";

// Why a joint is not passed when its column's bars cannot be read face by
// face (a composite column, a section without bars in its record, a layout
// whose bars do not lie on the faces of its outline).
inline constexpr const char* TestoBarreVerticaliNonVerificabiliNodo =
    "Barre verticali del pilastro nel nodo non verificabili per questa sezione";

// The column's intermediate bars through a joint, direction by direction:
// those of the faces parallel to X and those of the faces parallel to Y,
// the corner bars at the faces' ends left out (EN 1998-1 5.5.3.3, (5.38):
// the intermediate bars "between corner bars" of the relevant faces, read
// as the two faces parallel to the direction of the joint shear, whose
// bars tie the cracked panel of that plane). A face is an edge of the
// polygon of the bar axes, every corner of it convex or re-entrant a
// corner bar; a bar where an inner arm's tie bends on a face lies between
// that face's corners and counts. A circle has no faces: its intermediate
// bars of a direction are all but the bars farthest along it on either
// side (those at the extreme abscissa, within 0.1 mm), as the corner bars
// bound a rectangle's face. Areas in cm², counts per direction; Lette is
// false, and the areas −1, when the section gives no such reading.
// The same bars side by side: a side of the joint is the half of the
// column toward −Y or +Y (the faces parallel to X, LatiX[0] and [1]) or
// toward −X or +X (those parallel to Y, LatiY), split at the middle of
// the bars' extent; a face on that middle line belongs to neither side.
// On a rectangle each side is one face; on a tee, an angle or a cross a
// side may hold several faces, and any of them may carry its bar (a
// circle's bars go by their own place).
struct TBarreIntermedieNodo {
    bool Lette = false;
    int NumX = 0, NumY = 0;
    double AsvX = -1, AsvY = -1;
    std::array<int, 2> LatiX{}, LatiY{};
    // The fewest intermediate bars on one side; −1 without a reading.
    int MinimoLato() const
    {
        return Lette ? std::min({LatiX[0], LatiX[1], LatiY[0], LatiY[1]}) : -1;
    }
};
// From a section about any origin with its bars laid at `z` (cm) from the
// faces of its outline (the section's first polygon; not read for a
// circle).
TBarreIntermedieNodo BarreIntermedieNodo(const quarnet::TSezioneNew& s, bool circolare, float z);
// From the column's section type and the bars its check left at one
// position of its record, laid as the column check lays them: clear cover
// `copriferro` (cm) to ties of `diamStaffe` (mm).
TBarreIntermedieNodo BarreIntermedieColonnaNodo(const vantor2::TSezione& tipo, const TArmInSezTrasv& barre,
                                                float copriferro, int diamStaffe);

// The gross concrete area of a column's section type (cm²), the area νd of
// a joint is taken over; 0 for a type the column check does not lay.
double AreaColonnaNodo(const vantor2::TSezione& tipo);
// The concrete a new joint's νd is taken over (cm²), for its strut, its
// stirrups and the beam bars through it alike: the column's own `Ac`,
// else the sides' box Lx·Ly.
double AreaNuNodo(const TNodoNuovoIn& in);
// The horizontal section of an existing joint's panel (cm²), over which its
// principal stresses are taken: the column's own concrete (a circle's
// π D²/4, an angle's two legs), never more than the node's sides' box
// Lx·Ly the beams' forces cross (a tee's flange beyond its web is not the
// panel's); the box without the column's area.
double AreaOrizzontaleNodoEsistente(const TNodoNuovoIn& in);

// Whether the joint check of code `norma` and ductility class `classe`
// is the Eurocodes' high-ductility one, which every joint gets.
bool NodoAltaDuttilitaEurocodici(vantor::TNormativa norma, int classe);

// The spacing the design of a joint's stirrups starts from (mm): the
// column's at the node, `passoPilastro`; for a joint confined on its four
// sides under NTC 2018 twice that, at most 150 mm (NTC 2018 §7.4.6.2.3:
// such a joint may hold its ties at twice the columns' critical-zone
// spacing, never beyond 15 cm). The design then closes it as the joint's
// shear asks.
double PassoInizialeStaffeNodo(vantor::TNormativa norma, bool confinato, double passoPilastro);

// Least spacing of the joint's stirrup layers of diameter `diam` (mm): the
// preferences' `passoMin`, and a clear gap of max(Ø, 20 mm) (EN 1992-1-1
// 8.2(2), the aggregate unknown).
double PassoMinimoStaffeNodo(int diam, double passoMin);

// Why the stirrups of a failed design (code 100) could not be fitted, in
// Italian: "staffe del nodo non progettabili entro i limiti: ..." with the
// largest stirrups within the limits and the steel they give.
std::string MotivoStaffeNodo(const checkdata::TStaffeNodoProgettate& s, int diam, double passo);

// Hierarchy of strengths (NTC 2018 (7.4.4)): per direction and sway sense
// ΣMc,Rd / (γRd ΣMb,Rd), the columns' resisting moments in the plane of the
// beams against the beams' (top bars of side A with bottom bars of side B,
// then the other way round).
struct TGerarchiaNodoDirIn {
    double McInf = 0, McSup = 0; // columns below and above (magnitudes)
    TDirezioneNodoNuovo Travi;
};
struct TGerarchiaNodoDirOut {
    bool Eseguita = false;
    double SommaMc = 0, SommaMb1 = 0, SommaMb2 = 0;
    double Rapporto1 = 100000.0, Rapporto2 = 100000.0;
};
struct TGerarchiaNodoOut {
    double GammaRd = 0;
    TGerarchiaNodoDirOut X, Y;
    bool Verificata = true;
};
// γRd of the hierarchy: 1.3 under the Eurocodes (EN 1998-1 (4.29)) and NTC
// 2018 (§7.4.4.2.1, both classes); under D.M. 2008 1.3 in class A and 1.1
// in class B.
double GammaRdGerarchiaNodo(vantor::TNormativa norma, int classe);
// γRd of the hierarchy of a steel frame's node (ΣMc,pl,Rd ≥ γRd ΣMb,pl,Rd):
// 1.3 under the Eurocodes, 1.3 in class A and 1.1 in class B otherwise.
double GammaRdGerarchiaNodoAcciaio(vantor::TNormativa norma, int classe);
TGerarchiaNodoOut VerificaGerarchiaNodo(double gammaRd, const TGerarchiaNodoDirIn& x, const TGerarchiaNodoDirIn& y);

// The resisting moments a composite steel-concrete column brings to the
// hierarchy of strengths at one of its ends (daN·cm, magnitudes), about its
// x axis (the profile's strong axis, the plane of the M1 moments of a
// concrete column) and its y axis: the section's plastic moment on the
// interaction polygon A-E-C-D-B (EN 1994-1-1 6.7.3.2 (5), NTC 2018 §4.3.5),
// Mpl,N,Rd = μd Mpl,Rd at the axial force, with the steel alone linearly
// under tension, as the column's check takes it; the least over the end's
// axial forces `nCompr` (daN, compression positive), as EN 1998-1
// 4.4.2.3 (4) asks of the columns' moments over the seismic range. No
// axial force, or bad section data, raise an Italian error.
// A moment of the section engines (N·mm) in the unit of the node records
// and of the report (daN·cm): 1 N·mm = 0.1 daN × 0.1 cm = 0.01 daN·cm.
constexpr double DaNcmDaNmm(double nmm) { return nmm / 100.0; }

struct TMomentiCompostaNodo {
    double Mx = 0, My = 0;
};
TMomentiCompostaNodo MomentiResistentiCompostaNodo(const TSezioneComposta& s, const std::vector<double>& nCompr);

// Capacity design of the columns at a node (NTC 2018 §7.4.4.2.1 (7.4.4)):
// each of the two columns' ends at the node is designed for half of
// γRd ΣMb,Rd of each direction (the larger of the two sway senses), so
// that their resisting moments sum to at least γRd ΣMb,Rd.
struct TMomentiGerarchiaProgetto {
    double X = 0, Y = 0; // daN·cm, for beams along X and along Y
};
TMomentiGerarchiaProgetto MomentiGerarchiaProgetto(const TGerarchiaNodoOut& somme);

// The node checkers of the check run: the capacity design of the columns
// (FaseGerResPro: the moments each column end at the node must resist,
// which the column design then takes as load cases), the joint check with
// the beam-bar diameter check (FaseVerNodiStru), the hierarchy of
// strengths (FaseGerResVer) and the node outcome (FaseVerNodiEsitoGlob).
bool ProgettaGerarchiaNodoModello(checkdata::TNodoStru& n, TRisorseVerifica& r);
bool VerificaNodoStrutturaleModello(checkdata::TNodoStru& n, TRisorseVerifica& r);
bool VerificaGerarchiaNodoModello(checkdata::TNodoStru& n, TRisorseVerifica& r);
bool EsitoNodoStrutturale(checkdata::TNodoStru& n, TRisorseVerifica& r);
void RegistraVerificatoriNodi(TRegistroVerificatori& reg);

// What the node checkers read of the spans and columns (their end moments,
// bars and stirrups) is read once for all the nodes and kept while those
// files stay as they are. `PreparaLettureNodi` reads it before a node phase
// on the phase's workers, each with a stream of its own on the files:
// `spargi(n, compito)` runs compito(j, w) for every j below n, w the
// worker (0 to `lavoratori` − 1). Nothing when what is kept still holds;
// when a record cannot be read nothing is kept, and the first node check
// reads the files itself and fails as it always has. `FaseLeggeNodi`: the
// phase's checker (as registered) is one of those above that read it.
using TSpargiLettureNodi =
    std::function<void(std::size_t n, const std::function<void(std::size_t j, int w)>& compito)>;
bool FaseLeggeNodi(TTipoFaseVerifica fase, const TVerificatoreNodo* verificatore);
void PreparaLettureNodi(const TSpargiLettureNodi& spargi, int lavoratori);

// The capacity-design moments of the nodes for the columns' load cases, by
// storey and fixed line: none when the run designs no hierarchy (neither
// preference, an assessment, another limit state) or no node has them.
checkdata::TNodoStruDi NodiGerarchiaProgettoColonne(const TRisorseVerifica& r);

// The wall of the tube (cm) when the column below the joint of `n` is
// concrete cast in a steel tube (a composite type of kind 1, 2 or 6): the
// tube runs up through the joint and confines it, and no tie goes in it.
// None for any other joint.
std::optional<double> TuboConfinanteNodo(const nubrel::TInputMovra& m, const checkdata::TNodoStru& n);

// The steel plates that jacket the joint of a structural-node record: the
// strengthening record of its model node (a joint strengthening with
// plates: thickness mm and width cm in each direction, the steel's fyk as
// the plates' strength). None when the node has no such record, or its
// plates have no size or strength.
TPiastreNodo PiastreNodoModello(const nubrel::TInputMovra& m, const checkdata::TNodoStru& n);

// Outcome messages of a failed node and the warnings of a passed one.
void VisualizzaErroriNodoStru(const checkdata::TNodoStru& n, TGiornaleVerifiche& g);
void VisualizzaSegnalazioniNodoStru(const checkdata::TNodoStru& n, TGiornaleVerifiche& g);

} // namespace checks
