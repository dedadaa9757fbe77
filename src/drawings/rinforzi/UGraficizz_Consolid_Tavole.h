#pragma once
// The strengthening sheets of existing reinforced-concrete members: the
// jacketed column (two elevations "Sez A-A" and "Sez B-B", the materials
// box and the strengthened section), the strengthened beam (its elevation
// for kinds 16 to 19 and the section) and the widened foundation beam (its
// plan with the widenings, their bars and stirrups by zone, the transverse
// connections, the dimension chains and the materials box, and the section).
// Every added bar is listed beside the elevation in the style the drawing
// preferences choose: whole, with an anchorage bar lapped at its start, or
// as three lapped pieces; the lap is never shorter than the design
// anchorage length of the bar in the jacket's materials (the beam lines'
// anchorage routine, checks/bars).
//
// Plain drawing records (TDisegnoConsolidamento), no writer; lengths cm,
// bar diameters mm.
#include <string>
#include <vector>

#include "drawings/rinforzi/UGraficizz_Consolid_Elem_CA_01.h"
#include "platform/vantor/Strutture.h"

namespace checkdata {
struct TCampata;
struct TColonna;
}
namespace nubrel {
class TInputMovra;
}
namespace vantor2 {
struct TSezione;
}

namespace drawings::rinforzi {

// ---------------------------------------------------------------------------
// Lap length of the added bars.

// The materials the anchorage of an added bar depends on (daN/cm², as the
// material tables keep them) and its bond.
struct TMaterialiSovrapposizione {
    float fyk = 0, GammaS = 1.15f, fck = 0, fctk = 0, GammaC = 1.5f;
    bool BuonaAderenza = false;
    // The model's code, whose bond rule the lap reads.
    vantor::TNormativa Norma = vantor::TNormativa::Eurocodici;
};
// From the model's concrete `cls` and bar steel `acciaio` (1 to 10; another
// number leaves the values 0, which gives fifty diameters alone).
TMaterialiSovrapposizione MaterialiSovrapposizione(const nubrel::TInputMovra& m, int cls, int acciaio,
                                                   bool buonaAderenza);
// The lap of a bar of `D` mm (cm): fifty diameters, never less than the
// design anchorage length the beam lines' routine gives for the materials.
float LunghezzaSovrapposizioneConsolidamento(int D, const TMaterialiSovrapposizione& m);

// ---------------------------------------------------------------------------
// One group of added bars listed beside an elevation.

struct TTrattoFerro {
    TPointS A, B;
};
struct TFerroConsolidamento {
    int StileDisegnato = 0;            // 1 whole, 2 anchorage lapped at the start, 3 three pieces; 0 nothing
    float Lap = 0;                     // the lap used (cm)
    std::vector<TTrattoFerro> Pezzi;   // whole bar (Q0..Q3), or first, main and end piece
    std::string Etichetta;             // "NØD"
};
// The bar from P1 to P2 lengthened by Ext1 and Ext2 (not above 0 counts 0),
// N bars of D mm, in style `Stile`; `Laterale` moves the lapped pieces by
// −Shift across the bar (beams), else by −Shift in x (columns, where the
// main piece of style 3 stops `Hn` short of P2). A bar shorter than the lap
// is drawn whole. On "Dulma_ArmLong".
TFerroConsolidamento DisegnaFerroConsolidamento(TDisegnoConsolidamento& c, TPointS P1, TPointS P2, float Ext1,
                                                float Ext2, int N, int D, const std::string& TestoFine,
                                                const std::string& TestoPrincipale, const std::string& TestoInizio,
                                                float Shift, int Stile, bool Laterale, float Hn, float Lap);

// ---------------------------------------------------------------------------
// Column jacketing elevations.

struct TPilastroConsolidato {
    float Luce = 0, HMaxTraCaTesta = 0; // height, deepest beam at the head
    float B = 0, H = 0;                 // section sides
    float Cop = 0;                      // bar cover of the jacket
    int Filo = 0;
    std::string Piano;                  // the floor's name
};
struct TProspettoPilastro {
    int Zn = 0, Yo = 0;                 // node stirrups, ordinary divisions
    float an = 0, ao = 0, Hn = 0;
    std::vector<float> yStaffe;         // stirrups, top to bottom
    std::vector<float> xBarre;          // longitudinal bars, left to right
    std::vector<TFerroConsolidamento> Ferri; // callouts (first elevation)
    std::vector<std::string> Quote;     // dimension texts
    std::vector<std::string> Lunghezze; // the "L= …" texts
};
// One elevation at (X0, Y0) (lower-left corner of the existing column),
// view 'O' (face B, thickness t1) or 'V' (face H, t2); the first elevation
// also writes the stirrup dimensions, the height and the bar callouts.
TProspettoPilastro DisegnaProspettoPilastroConsolidato(TDisegnoConsolidamento& c, const TPilastroConsolidato& p,
                                                       const vantor2::Consolidamento_Record& r, float X0, float Y0,
                                                       char vista, bool prima, int stile,
                                                       const TMaterialiSovrapposizione& mat);

// ---------------------------------------------------------------------------
// Beam strengthening elevation (kinds 16 to 19).

struct TTraveConsolidata {
    float Luce = 0, ConIn = 0, ConFi = 0, dz = 0;
    float H = 0, Cop = 0;
    int Indice = 0, Ni = 0, Nf = 0;
    std::string Piano;
};
struct TProspettoTrave {
    float Ln = 0, Lp = 0, Tau = 0;
    float yTop = 0, yBottom = 0;        // faces, offset from the axis
    std::vector<float> Barre;           // bar lines' offsets, in the drawing order
    std::vector<float> Parete;          // side bars' offsets
    std::vector<float> xStaffe;         // stirrups' abscissae along the clear span
    bool Fascia = false;                // the existing section hatched
    std::string QuotaStaffe;
    std::vector<TFerroConsolidamento> Ferri;
    std::vector<std::string> Voci;      // callouts' main texts
    float yMateriali = 0;               // ordinate of the last leader's start
};
// From (X0, Y0), the start of the clear span on the axis; `m` the model for
// the materials box (none: no box).
TProspettoTrave DisegnaProspettoTraveConsolidata(TDisegnoConsolidamento& c, const TTraveConsolidata& t,
                                                 const vantor2::Consolidamento_Record& r, float X0, float Y0,
                                                 int stile, const TMaterialiSovrapposizione& mat,
                                                 const nubrel::TInputMovra* m);

// ---------------------------------------------------------------------------
// Widened foundation beam in plan.

struct TRetta {
    TPointS S, D;
};
// The zone lists of one side: Z + 1 boundaries, Z labels.
struct TZoneStaffe {
    std::vector<TPointS> Pos;
    std::vector<std::string> Eti;
};
// Stirrups between B (lower) and A, zone by zone; fills the zone lists;
// returns the abscissae of the stirrups drawn.
std::vector<float> DisegnaStaffePianta(TDisegnoConsolidamento& c, const TRetta& A, const TRetta& B, int diamStaffa,
                                       const std::vector<float>& PasStaf, const std::vector<float>& LBloccoStaf,
                                       float Yzone, TZoneStaffe& zone);
void DisegnaFerriIntermediPianta(TDisegnoConsolidamento& c, const TRetta& A, const TRetta& B, int N, float EstIni,
                                 float EstFin);
void DisegnaAllargamentoPianta(TDisegnoConsolidamento& c, const TRetta& Base, char Lato,
                               const checks::TConsolTraveFond& f, bool RettFlag, float Lsx, float Ldx, float Ytop,
                               float Ybottom, float EstIni, float EstFin, const TRetta& Faccia, TZoneStaffe& zoneDx,
                               TZoneStaffe& zoneSx);
void QuotaZoneStaffePianta(TDisegnoConsolidamento& c, const TZoneStaffe& z, char Lato);
void DisegnaFerriTraveCollegamento(TDisegnoConsolidamento& c, const TRetta& A, const TRetta& B, int N);
void DisegnaStaffeTraveCollegamento(TDisegnoConsolidamento& c, const TRetta& A, const TRetta& B, float passo);
// Returns the abscissae of the connections laid out.
std::vector<float> DisegnaCollegamentiPianta(TDisegnoConsolidamento& c, const TRetta& FS, const TRetta& FD,
                                             const checks::TConsolTraveFond& f);
// The spacing of the connections laid out over L (the materials box states it).
float InterasseCollegamenti(float L, float IntMax);
void ScriviMaterialiConsolTraveFond(TDisegnoConsolidamento& c, const checks::TConsolTraveFond& f, float X0, float Y0,
                                    float Interasse);

struct TPiantaTraveFond {
    float Ytop = 0, Ybottom = 0, Interasse = 0;
    std::vector<float> Collegamenti;
    TZoneStaffe ZoneSx, ZoneDx;
    std::vector<float> StaffeSx, StaffeDx; // abscissae of the widenings' stirrups (last pass of each side)
};
TPiantaTraveFond DisegnaPiantaConsolTraveFond(TDisegnoConsolidamento& c, float X0, float Yasse, float DeltaIni,
                                              float DeltaFin, const checks::TSezioneTraveFond& s,
                                              const checks::TConsolTraveFond& f, float L);

// ---------------------------------------------------------------------------
// The sheets.

struct TTavolaConsolidamento {
    TDisegnoConsolidamento Disegno;
    TProspettoPilastro A, B;           // column
    float xB = 0;                      // where "Sez B-B" was drawn
    TProspettoTrave Trave;             // beam
    TPiantaTraveFond Pianta;           // foundation beam
    checks::TGeometriaSezioneConsolidata Sezione;
    std::string Titolo, Errore;
};
// The layers every sheet declares (the foundation beam's adds the piles').
std::vector<TGestDatLayer> LivelliTavolaConsolidamento(bool fondazione);
TTavolaConsolidamento DisegnaTavolaConsolidamento(const TPilastroConsolidato& p,
                                                          const vantor2::Consolidamento_Record& r, float X0, float Y0,
                                                          int stile, const TMaterialiSovrapposizione& mat,
                                                          const nubrel::TInputMovra* m, float copArmInterna);
TTavolaConsolidamento DisegnaTavolaConsolidamento(const TTraveConsolidata& t, float B, float Ldx,
                                                       const vantor2::Consolidamento_Record& r, float X0, float Y0,
                                                       int stile, const TMaterialiSovrapposizione& mat,
                                                       const nubrel::TInputMovra* m);
TTavolaConsolidamento DisegnaTavolaConsolidamentoFondazione(const TTraveConsolidata& t,
                                                            const checks::TSezioneTraveFond& s,
                                                            const checks::TConsolTraveFond& f, float X0, float Y0);

// The sheet of a column or span check record of the model: its section
// type, its strengthening type (the record's number) and the preference's
// style; `Errore` says why it cannot be drawn.
TTavolaConsolidamento DisegnaConsolidamentoColonna(const nubrel::TInputMovra& m, const checkdata::TColonna& c,
                                                   int stile);
TTavolaConsolidamento DisegnaConsolidamentoCampata(const nubrel::TInputMovra& m, const checkdata::TCampata& c,
                                                   int indice, int stile);
// The entry of both phases: the span's sheet when `campata` is given (its
// 1-based record number `indice`), else the column's.
TTavolaConsolidamento DisegnaConsolidamentiCA(const nubrel::TInputMovra& m, const checkdata::TCampata* campata,
                                              const checkdata::TColonna* colonna, int indice, int stile);

} // namespace drawings::rinforzi
