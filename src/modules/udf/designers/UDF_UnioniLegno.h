#pragma once
// Dowel-type fasteners in timber to EN 1995-1-1 section 8: bolts, dowels and
// screws over 6 mm, timber-to-timber and steel-to-timber. The embedment
// strength, the yield moment, the Johansen modes of one shear plane with the
// rope effect, the effective number of a row and the least spacings and
// distances; a spacing below its least value is an error code, never a
// smaller resistance. Lengths in mm, forces in N, moments in N·mm, stresses
// in N/mm², angles in degrees. For a screw d is its effective diameter
// (1.1 times the root diameter when the thread lies in the shear plane).
// A steel plate's hole is taken within the tolerance of a thin plate.
#include <array>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "modules/udf/designers/UDF_Progettisti.h"

namespace vantor {
class TImpaginato;
}

namespace udf::progettisti {

// Partial factor of timber connections: NTC 2018 and EN 1995-1-1.
constexpr double GammaMUnioniNtc = 1.5;
constexpr double GammaMUnioniEc5 = 1.3;

enum class TConnettoreLegno { Bullone, Spinotto, Vite };
// The timber's kind, for k90 of the embedment at an angle.
enum class TSpecieLegno { Conifera, Lvl, Latifoglia };

// fh,0,k = 0.082 (1 − 0.01 d) ρk.
double RifollamentoLegno0(double d, double rhok);
// k90: 1.35, 1.30, 0.90 + 0.015 d for softwood, LVL and hardwood.
double K90(double d, TSpecieLegno specie);
// fh,α,k = fh,0,k / (k90 sin²α + cos²α), α the angle of the force to the
// grain.
double RifollamentoLegno(double d, double rhok, double alfa, TSpecieLegno specie);
// My,Rk = 0.3 fu,k d^2.6.
double MomentoSnervamento(double d, double fuk);
// The share of the Johansen part the rope effect may add at most: 25 % for
// bolts, none for dowels, 100 % for screws.
double QuotaEffettoFune(TConnettoreLegno c);

// One failure mode of one shear plane: its Johansen part and what the rope
// effect adds to it (0 for a mode that takes none).
struct TModoRottura {
    std::string Nome;
    double Johansen = 0, Fune = 0;
    double Fv() const { return Johansen + Fune; }
};
// The modes of one fastener and one shear plane, the least of them (the
// plates of intermediate thickness interpolated between thin and thick) and
// the shear planes of the fastener.
struct TResistenzaConnettore {
    std::vector<TModoRottura> Modi;
    double FvRk = 0;
    std::string ModoGovernante;
    int PianiTaglio = 1;
};

// Timber to timber: fh1, t1 of the side member (the head's), fh2, t2 of the
// other, in double shear the middle one; Fax the withdrawal capacity (0
// without rope effect). Single shear modes (a) to (f), double (g), (h), (j),
// (k).
TResistenzaConnettore ModiLegnoLegno(double fh1, double fh2, double t1, double t2, double d, double My, double Fax,
                                     double quotaFune, bool doppioTaglio);

// Steel to timber: one plate on one side (single shear), a plate inserted
// in the timber (two shear planes, t1 each side member), two outer plates
// on a middle member t2 (two shear planes). A plate up to 0.5 d is thin,
// from d on thick, between them interpolated; the inserted plate of any
// thickness. t is the timber's thickness: of the one member, of each side
// member around the inserted plate, of the middle member between two plates.
enum class TPiastraLegno { Esterna, Interna, DueEsterne };
TResistenzaConnettore ModiAcciaioLegno(TPiastraLegno piastra, double ts, double fh, double t, double d, double My,
                                       double Fax, double quotaFune);

// nef of a row of n fasteners at spacing a1: along the grain
// min(n, n^0.9 (a1 / 13 d)^0.25), across it n, between them interpolated on
// the angle α of the force to the grain.
double NumeroEfficace(int n, double a1, double d, double alfa);

// Spacings and distances: a1 along the grain, a2 across it, a3,t and a3,c to
// the loaded and unloaded end, a4,t and a4,c to the loaded and unloaded
// edge.
struct TDistanzeLegno {
    double a1 = 0, a2 = 0, a3t = 0, a3c = 0, a4t = 0, a4c = 0;
};
// The least values for a fastener of diameter d under a force at α (0 to
// 90) to the grain: bolts and screws as bolts, dowels on their own table.
TDistanzeLegno DistanzeMinimeLegno(TConnettoreLegno c, double d, double alfa);
// The first distance given below its least value as an error code
// (ERR_A1 ...); a distance of 0 is not checked (no neighbour, no end or
// edge on that side); a value at its least passes.
int ControllaDistanzeLegno(TConnettoreLegno c, double d, double alfa, const TDistanzeLegno& date);

// Fv,Rd = kmod Fv,Rk / γM.
double ResistenzaProgettoLegno(double FvRk, double kmod, double gammaM);

// A joint of `Righe` rows of `PerRiga` fasteners along the force under the
// design shear F. Member 1 is timber (the rows follow its grain, at Alfa1 to
// the force); member 2 is timber (at Alfa2, its own distances `Distanze2`
// when given) or steel plates of thickness `SpessorePiastra` (then t1 as
// ModiAcciaioLegno takes it). Angles of the force to the grain from 0 to
// 90; another is refused as data not valid. Screws of 6 mm or less are
// refused (nail rules, not covered here).
struct TDatiUnioneLegno {
    TConnettoreLegno Connettore = TConnettoreLegno::Bullone;
    double d = 12, fuk = 800, Fax = 0;
    bool AcciaioLegno = false;
    TPiastraLegno Piastra = TPiastraLegno::Interna;
    double SpessorePiastra = 8;
    bool DoppioTaglio = false;
    double rhok1 = 385, t1 = 80, Alfa1 = 0;
    double rhok2 = 385, t2 = 80, Alfa2 = 0;
    TSpecieLegno Specie1 = TSpecieLegno::Conifera, Specie2 = TSpecieLegno::Conifera;
    int PerRiga = 1, Righe = 1;
    TDistanzeLegno Distanze, Distanze2;
    double kmod = 0.8, GammaM = GammaMUnioniNtc;
    // The joint's timber service class kmod was taken for (1 to 3; 0 not
    // given), said with it.
    int ClasseServizio = 0;
    // Kept as designed or checked in the designer's window (false: listed
    // and left to be designed, its layout the model's first guess).
    bool Calcolata = true;
    // Kept by a program that did not say whether it was designed or only
    // listed: its outcome is not known until it is checked or designed
    // again ("da verificare"), and it is kept so.
    bool DaVerificare = false;
    double F = 0;
    // The steel plates: strengths, hole (0 takes d + 1), the end distance
    // from the last fastener along the force and the edge distance from
    // the outer rows across it, both needed with plates.
    double fyPiastra = 275, fuPiastra = 430, ForoPiastra = 0, E1Piastra = 0, E2Piastra = 0;
    // Member 1's characteristic tension along the grain and shear
    // strengths, for its block shear (GL24h).
    double ft0k1 = 19.2, fvk1 = 3.5;
    // Member 1's depth across its grain and the distance from its loaded
    // edge to the farthest fastener, for its splitting under a force at an
    // angle to the grain (h1 0: the check is named as not made and the
    // joint does not pass).
    double h1 = 0, he1 = 0;
    // The force's share across member 1's grain acts either way (a
    // column's shear at its foot, a beam's end shear whose sense the
    // envelope turns, a support's side under the beam's axial force of
    // either sign): both edges are loaded, the lower edge's distance a4,c
    // held at a4,t's least value and member 1 splitting from the nearer
    // edge (he the lesser of he1 and h1 − a4,t). Its share along the grain
    // likewise (`EstremiCaricati`): a given unloaded end distance a3,c held
    // at a3,t's least value.
    bool BordiCaricati = false, EstremiCaricati = false;
    // The joint's kind (0 none) and where it sits in the building, kept
    // for the designer's window.
    int TipoUnione = 0;
    std::string Identificativo;
    // The support's side of the joint kept before it in a list (its
    // fasteners in the supporting member), not a joint of its own.
    bool LatoSupporto = false;
    // The group's force along its fasteners: bolts pulled through member
    // 1, each bearing on its far face through a washer of diameter 3 d,
    // where member 1's compression strength across the grain applies.
    double Fassiale = 0, fc90k1 = 2.5;
    // A support side's shares of its beam side's force, per group: across
    // the fasteners (F) and along them (Fassiale).
    double QuotaF = 1, QuotaFassiale = 0;
    // Groups of this layout side by side in member 1 (the two angles'
    // legs), each under F: member 1 splits under all of them together.
    int Gruppi = 1;
    // Where the joint's other side takes the force: its distance along
    // member 1's grain beyond member 1's end (the end a3 is measured
    // from). The force's share across the grain then has the lever of
    // this distance plus the group's centroid from the end, a moment the
    // group carries; the share along the grain is taken through the
    // centroid. Below 0: not given (no moment checked, the joint a kind's
    // only in part verified).
    double DistanzaForza = -1;
    // The steel plates welded at that place to a steel face by a fillet
    // on each side along their depth across member 1's grain: the
    // throat (0: no weld of this joint's). Each plate's fillets carry its
    // shares of the force and the whole moment of the lever to the group's
    // centroid (EN 1993-1-8 4.5.3.3, βw 0.85 of S275, the plate's fu).
    double GolaSaldatura = 0;
    // An inserted plate under the member's shear across the plate's plane
    // (0: none; below 0: not known, the check named as not made and the
    // joint not passing) and the plate's free length between the face that
    // holds it and the member's end, where it bends out of its plane with
    // its bending in its plane and its axial force.
    double FTrasversalePiastra = 0, LiberoPiastra = 0;
    // The thrust an inserted plate carries along member 1's grain over its
    // free length LiberoPiastra (0: none): the strip of the plate across
    // the group's rows buckles out of its plane there (EN 1993-1-1 6.3.1,
    // curve c of a solid section), fixed in the slot that holds it and
    // free to sway and turn at member 1's end (Lcr twice the free length).
    double CompressionePiastra = 0;
    // A brace's group on the plate of the joint kept before it in a list:
    // the brace's member (0: none), not a joint of its own.
    int Controvento = 0;
    // The braces whose groups sit on this joint's plate welded to a steel
    // face: their end forces at the node, where their axes meet the
    // member's, in the plate's plane, split square to the face and along
    // it (each share's size, added whatever the envelopes' senses), and
    // the face's distance from the node. The fillets take them with the
    // joint's own forces, their moment about the fillets' middle each
    // share by its lever from the node (0: no brace on the plate).
    double NSaldaturaControventi = 0, VSaldaturaControventi = 0, FacciaSaldatura = 0;
};
// The timber's block shear of one member at the fastener group: the net
// lengths across (tension) and along (shear) the grain, the effective
// depth of the governing mode and whether that mode bears on the whole
// thickness.
struct TBloccoLegno {
    double Lt = 0, Lv = 0, tef = 0, At = 0, Av = 0, FbsRk = 0;
    bool PienoSpessore = false;
};
struct TUnioneLegno : TEsitoProgetto {
    double fh1 = 0, fh2 = 0, My = 0, nef = 0, FvRd = 0, FRd = 0;
    TResistenzaConnettore Connettore;
    // Per plate: hole, block tearing and net section resistances; the
    // plates that share the force.
    double d0 = 0, VeffRd = 0, NtRd = 0;
    // Bearing of the least placed fastener on a plate and the plate's
    // whole group (that least value times the fasteners).
    double FbRd = 0, FbRdGruppo = 0;
    int Piastre = 0;
    // Member 1's block shear under the force's component along its grain
    // (when the joint has one: steel plates, a component along the grain
    // and a loaded end), the members or halves that share it and its
    // design value.
    bool BloccoLegnoCalcolato = false;
    TBloccoLegno Blocco;
    int PartiBlocco = 0;
    double FbsRd = 0;
    // Member 1's splitting under the force's component across its grain:
    // F90,Rd and whether it was checked.
    bool FendimentoCalcolato = false;
    double F90Rd = 0, heFendimento = 0;
    // A bolt pulled along its axis: the washer on the timber, the bolt's
    // tension and the plate's punching under its head, the least of them.
    double FaxRdRondella = 0, FtRd = 0, BpRd = 0, FaxRd = 0;
    // The angles' legs on a support pulled off its face (EN 1993-1-8
    // 6.2.6.6 with 6.2.4, Table 6.2): each leg an angle cleat, its
    // equivalent T-stub leff = 0.5 ba on the leg's length ba, m from the
    // bolts' line to the middle of the other leg's thickness, n the
    // distance to the leg's free edge (at most 1.25 m), the bolts' free
    // length Lb against Lb* (prying when Lb <= Lb*) and the least of the
    // modes, each bolt holding at most Fax,Rd.
    bool SquadrettaCalcolata = false, EffettoLeva = false;
    double baSquadretta = 0, mSquadretta = 0, nSquadretta = 0, LbSquadretta = 0, LbStella = 0;
    double FT1Rd = 0, FT2Rd = 0, FT3Rd = 0, FTRdSquadretta = 0;
    // With prying the leg's toe presses the support's face across its
    // grain (EN 1995-1-1 6.1.5, kc,90 1.0): the prying force Q the T-stub
    // needs at the pull, the strip the toe bears on (as wide as the leg
    // spreads it on the softer timber, never past the hole's edge) and its
    // effective length along the grain, the effective area and Fc,90,Rd;
    // of the heel's places tried the worst.
    bool PuntaCalcolata = false;
    double QLeva = 0, lPunta = 0, lefPunta = 0, AefPunta = 0, Fc90RdPunta = 0;
    // The group under the force and the moment of its lever: the lever,
    // the moment, the polar moment of the fasteners about the centroid,
    // the fastener whose ratio governs (its force, the angle of it to the
    // grain and its design resistance at that angle, with its share of
    // nef and the shear planes), and member 1's splitting force, the
    // fasteners' shares across the grain in the force's sense.
    bool MomentoCalcolato = false;
    double Leva = 0, Momento = 0, Ip = 0, FiEd = 0, BetaI = 0, FiRd = 0, F90Ed = 0;
    // Each steel plate between the two groups under that moment, the
    // shear and the axial force: its depth across member 1's grain, the
    // plastic modulus of its section through a line of holes, its shear
    // resistance there and its bending resistance with the shear and the
    // axial force (EN 1993-1-1 6.2.5, 6.2.6, 6.2.8, 6.2.9).
    double AltezzaPiastra = 0, WplPiastra = 0, VplPiastra = 0, MPiastraRd = 0;
    // The forces on each plate there and on its fillets: the joint's own
    // with those of the braces on the plate (QuotaSaldatura,
    // MSaldaturaControventi) added.
    double VPiastraEd = 0, NPiastraEd = 0, MPiastraEd = 0;
    // The plates' weld to the steel face: each fillet's effective length
    // (the plate's depth less twice the throat), the force per unit length
    // on the most loaded end of the fillets and its design value.
    bool SaldaturaCalcolata = false;
    double LSaldatura = 0, fwEd = 0, fwRd = 0;
    // With braces on the plate: the fillets' (and the plate section's)
    // middle above (or below) the node and the braces' moment about it,
    // added to the joint's.
    double QuotaSaldatura = 0, MSaldaturaControventi = 0;
    // The inserted plate out of its plane at the support's face, whole
    // section (EN 1993-1-1 6.2.5, 6.2.6, 6.2.8, 6.2.1(7)): the member's slot
    // wall pushes it over a contact length from the member's end
    // (EN 1995-1-1 6.1.5, kc,90 1.0, within the end distance a3), the
    // lever from the face to half of it, the moment; the plate's depth,
    // its weak-axis plastic modulus hp t² / 4, its shear resistance, its
    // moment in its plane at the face and the ratio N / Npl + My / My,Rd +
    // Mz / Mz,Rd, the resistances with the shear's reduced fy.
    bool FuoriPianoCalcolato = false;
    double AltezzaPiastraFaccia = 0, lContattoPiastra = 0, Fc90RdPiastra = 0, LevaFuoriPiano = 0, MFuoriPiano = 0,
           WplzPiastra = 0, VplzPiastra = 0, MzPiastraRd = 0, MyFacciaPiastra = 0, RapportoFuoriPiano = 0;
    // The plate under the thrust over its free length: the strip's width
    // and area, Lcr, the slenderness λ̄ = Lcr / (i λ1), i = t / √12,
    // λ1 = 93.9 √(235 / fy), χ and Nb,Rd = χ A fy / γM1.
    bool InstabilitaCalcolata = false;
    double LarghezzaInstabilita = 0, AInstabilita = 0, LcrPiastra = 0, LambdaPiastra = 0, ChiPiastra = 0,
           NbRdPiastra = 0;
};

// Block tearing of a steel plate t pulled along its rows: n fasteners a
// row at p1, m rows at p2, e1 the end distance, e2 the edge distance,
// holes d0. Veff = fu Ant / γM2 + fy Anv / (√3 γM0), the least of the
// block inside the outer rows and the two strips out to the edges (the
// shear planes along the outer rows in both).
double RotturaBloccoPiastra(int n, int m, double p1, double p2, double e1, double e2, double d0, double t, double fy,
                            double fu);
// The plate's tension resistance min(A fy / γM0, 0.9 Anet fu / γM2),
// its width 2 e2 + (m − 1) p2 with m holes across.
double SezioneNettaPiastra(int m, double p2, double e2, double d0, double t, double fy, double fu);
// The effective depth of a mode of a steel-to-timber joint (its name as
// ModiAcciaioLegno gives it; of interpolated modes the lesser), fh of the
// timber of thickness t; the modes that bear on the whole thickness
// return t with PienoSpessore.
struct TSpessoreBlocco {
    double tef = 0;
    bool PienoSpessore = false;
};
TSpessoreBlocco SpessoreEfficaceBlocco(const std::string& modo, double t, double fh, double d, double My);
// Fbs,Rk = max(1.5 Anet,t ft,0,k, 0.7 Anet,v fv,k) of one member t:
// Lnet,t = (m − 1)(a2 − d), Lnet,v = 2 (a3,t + (n − 1) a1 − (n − ½) d),
// Anet,t = Lnet,t t, Anet,v = Lnet,v t on the whole thickness, else
// Lnet,v / 2 (Lnet,t + 2 tef), never more than Lnet,v t.
TBloccoLegno RotturaBloccoLegno(int n, int m, double a1, double a2, double a3t, double d, double t,
                                const TSpessoreBlocco& s, double ft0k, double fvk);
// F90,Rk = 14 b w sqrt(he / (1 − he / h)), w = 1 for dowel-type
// fasteners: b the member's timber thickness, h its depth, he the loaded
// edge's distance to the farthest fastener (0 < he < h).
double FendimentoLegno(double b, double h, double he);
// Every check of the joint. With DistanzaForza given the group carries the
// moment of its lever too: each fastener takes an equal share of the
// force and of the moment one in proportion to its distance from the
// centroid, its resultant checked at its own angle to the grain; member
// 1 then splits under the fasteners' shares across the grain in the
// force's sense. The steel plates carry that moment across the gap to the
// group: each plate's section through a line of the group's holes, its
// depth the rows' spread and its edge distances, takes the whole moment
// (the most it reaches before the group's centroid), the shear and the
// axial force.
TUnioneLegno VerificaUnioneLegno(const TDatiUnioneLegno& d);

// What a joint of a kind leaves to the engineer, said in its report and
// window: its outcome covers the beam's side only.
inline constexpr const char* TestoSupportoNonProgettato =
    "Lato del supporto non progettato: il collegamento della piastra o delle squadrette all'elemento portante "
    "(saldature, ancoraggi, connettori) e le verifiche locali di questo sono da eseguire a parte";

// A kind's two fastener groups, the beam's and the support's, lie apart:
// where the moment of the force about that distance is not known (a kept
// joint not designed again, a support whose depth is not known), a kind's
// joint with both sides holding says so.
inline constexpr const char* TestoEccentricitaNonConsiderata =
    "Momento dell'eccentricità tra il gruppo di connettori della trave e quello del supporto non considerato: "
    "da verificare a parte";

// A column foot's base plate on concrete, below.
struct TDatiPiastraBaseLegno;
struct TPiastraBaseLegno;
// The report (RTF): data, embedment and yield moment, every mode, the
// design resistance and the outcome. False when the file cannot be written.
bool RelazioneUnioneLegno(const std::filesystem::path& file, const TDatiUnioneLegno& d, const TUnioneLegno& p);
// The same with the support's side of a kind's joint after the beam's:
// its own data and checks when designed (s and ps); its outcome alone (ps)
// when it cannot be made, the joint then not verified; else the text of
// what is left to the engineer (mancante; the general one when empty).
// The member's side is named by `membro` (a base plate's is the column's),
// a support's side in more than one group by what each group is fixed
// with (`nomeGruppi`: the angles, or a socket's wings). A column foot's
// base plate on concrete (`base`, `esitoBase`) is the support's side.
// The braces' groups on the beam's plate (`controventi`, each its data and
// check) follow the support's side, each with where its end is cut; the
// joint is verified only when every one holds.
bool RelazioneUnioneLegno(const std::filesystem::path& file, const TDatiUnioneLegno& d, const TUnioneLegno& p,
                          const TDatiUnioneLegno* s, const TUnioneLegno* ps, const std::string& mancante,
                          const std::string& membro = "trave",
                          const std::vector<std::pair<TDatiUnioneLegno, TUnioneLegno>>& controventi = {},
                          const std::string& nomeGruppi = "squadrette",
                          const TDatiPiastraBaseLegno* base = nullptr, const TPiastraBaseLegno* esitoBase = nullptr);

// Opens a timber joint's sheet (A4 across, at 1:scala) with its title and
// the named layers in the order given: every timber joint sheet draws one
// layer name in one colour and pen.
void ApriTavolaUnioneLegno(vantor::TImpaginato& imp, const std::filesystem::path& nome, int scala,
                           const std::string& titolo, std::initializer_list<const char*> strati);

// The node seen in the plane of a joint's inserted plate that carries
// more than one group (a beam's and its braces'): x along the plate's
// plan direction from the node, z up, mm. Each member meeting the node in
// that plane a strip `Larghezza` wide along its unit axis `Asse` from
// `Inizio` to `Fine` (from the node; a member cut for its group starts at
// its end), named; the column's core a rectangle about the node; each
// group laid out on its member: its origin the member's end on its axis,
// its axis away from the node, its member's depth `Altezza` (the rows
// from its upper edge; an upright member's from its left), its data and
// outcome.
struct TMembroProspettoLegno {
    std::array<double, 2> Asse{1, 0};
    double Inizio = 0, Fine = 0, Larghezza = 0;
    std::string Nome;
};
struct TGruppoProspettoLegno {
    std::array<double, 2> Origine{0, 0}, Asse{1, 0};
    double Altezza = 0;
    // The plate runs back from the group to the node (a beam's or a
    // column's own group), else from its member's end (a brace's).
    bool DalNodo = false;
    TDatiUnioneLegno Dati;
    TUnioneLegno Esito;
    std::string Nome;
};
struct TProspettoNodoLegno {
    std::vector<TMembroProspettoLegno> Membri;
    // The column's core: x from Nucleo[0] to Nucleo[1], z from Nucleo[2]
    // to Nucleo[3] (none when all zero).
    std::array<double, 4> Nucleo{0, 0, 0, 0};
    std::vector<TGruppoProspettoLegno> Gruppi;
    std::string Titolo;
    // The support's face the plate is fixed to (x, from the node; below 0:
    // the plate runs on to the node, through the support).
    double Faccia = -1;
};
// The node's plate in its plane (mm, from the node), one outline holding
// every group: the convex hull of the node, of the joint's own group's
// plate from the node (past its last fasteners by the plate's end
// distance, across its rows by its edge distance), of each brace's from
// its cut and of a column's dowels (a support's side: its end distance
// before its first line of holes too), short of the support's face where
// it is fixed there.
std::vector<std::array<double, 2>> SagomaPiastraNodoLegno(const TProspettoNodoLegno& v);
// The node's elevation on an A4 sheet (NAME.dxf) at the scale that fits:
// the members' outlines, the plate's outline (the convex hull of the
// node, of the joint's own group's plate from the node and of each
// brace's from its cut, short of the support's face where it is fixed
// there), each group's holes and name, the node.
// None without a designed group.
std::vector<std::filesystem::path> DisegnaProspettoNodoLegno(const std::filesystem::path& nome,
                                                             const TProspettoNodoLegno& v);

// The joint's outline on an A4 sheet (NAME.dxf): member 1, the plate or
// member 2, the fasteners' holes and the chains of their spacings and
// distances (those not given drawn at their least values). None for a
// joint not designed. `descrizione`, when given, follows the title (what
// the joint is, as a base plate's).
std::vector<std::filesystem::path> DisegnaUnioneLegno(const std::filesystem::path& nome, const TDatiUnioneLegno& d,
                                                      const TUnioneLegno& p, const std::string& descrizione = {});

// A timber column's foot on concrete fixed by a steel base plate: the plate
// slotted into the column (UNI_UdfLE_08, along its larger side, welded on
// the base plate by a fillet on each face) or the socket round the column's
// foot (UNI_UdfLE_15, its two walls on the column's larger faces, each
// welded on the base plate by a fillet outside), the base plate centred on
// the column with four anchors at its corners cast into the concrete with
// a nut at their foot, each `e` from the plate's two edges and `e` clear of
// the column's or the socket's outline (the plate 4 e larger than that
// outline both ways); e is 1.5 d0 up to whole 5 mm. The column's foot is a
// hinge: its largest compression `Nc`, its largest uplift `Nt` and its
// largest shear `V` (sizes). Checks, for each plate of the list from the
// thinnest and each anchor from the least, the first whose every check
// holds kept:
// - the concrete under the compressed plate (EN 1993-1-8 6.2.5): the
//   column's (the socket's) outline spread by c = t √(fy / (3 fjd γM0))
//   within the plate, fjd = βj α fcd of the support `Bs` x `Ls`, `hSupporto`
//   deep;
// - under the uplift each half of the plate beside the slotted plate (the
//   socket's wall) as a T-stub of its two anchors (6.2.4, Table 6.2), m
//   from the anchors' line to the weld's toe (0.8 √2 a off the plate's face),
//   n = min(e, 1.25 m), leff of each anchor the least of 2πm, πm + 2e,
//   4m + 1.25e and 2m + 0.625e + e, both at most the plate's length, the
//   anchors' free length Lb = 8 d + t against Lb*; with prying its force Q
//   = (F m − 2 Mpl) / n (when above 0) adds to the anchors' pull;
// - the fillets (4.5.3.3): the uplift and the shear over the two fillets
//   of `LAnima` (less 2 a each); the column is hinged at the plate's top,
//   where its group takes the force, so the plate and its anchors take no
//   moment of the group's lever;
// - each anchor's steel (the shear shared by the four, no friction
//   counted) in tension and with shear, the plate's bearing at its hole
//   (e1 = e2 = e, the shear's direction not known);
// - the concrete round the anchors (VerificheCalcestruzzoTirafondi, hef
//   the lesser of 200 mm and the support's depth less 50 mm), the two
//   anchors of one half the pulled side.
// A plate that does not fit the support with the least anchor, or no
// layout holding, refuses the fixing with the reason, the checks of the
// largest layout that fits kept for the engineer to see.
struct TDatiPiastraBaseLegno {
    int TipoUnione = 0;
    std::string Identificativo;
    bool Bicchiere = false;
    // The column's smaller and larger sides; the slotted plate's or the
    // socket walls' thickness, the welded length, the fillets' throat.
    double b = 0, h = 0, tAnima = 8, LAnima = 0, Gola = 5;
    // The forces at the foot (N) and the column group's force they came
    // with (scaled with it when the engineer types another).
    double Nc = 0, Nt = 0, V = 0, FColonna = 0;
    // The concrete: fck, its plan, its depth (mm); on a concrete column
    // below (its member) rather than on a plinth.
    double fck = 25, Bs = 0, Ls = 0, hSupporto = 0;
    int ColonnaSotto = 0;
    // On a support's face rather than at a column's foot (UNI_UdfLE_16 on
    // a concrete column, _24 on a concrete main beam, `Portante` its
    // member; the sockets _19, _20 with their walls): the beam's slotted
    // plate welded square to a plate anchored
    // to the face, b the beam's width, h its depth (upright), the face Bs
    // wide and Ls high about the beam's axis, the support hSupporto deep
    // behind it; Nc the beam's thrust on the face, Nt its pull off it, V
    // its shear in the face's plane. `FiloSuperiore`: the concrete ends at
    // the plate's top (a column's head at the node), its height then the
    // plate's.
    bool Faccia = false, SuTrave = false, FiloSuperiore = false;
    int Portante = 0;
    // A concrete wall's face (`Portante` the wall's number on its storey):
    // the wall's own concrete under the pressed area checked too (EN
    // 1992-1-1 6.7, spread within the face and the wall's depth behind it).
    // With `Appoggio` the wall's top under a purlin's bearing (UNI_UdfLE_11
    // where no column carries it): Bs the top across the purlin, Ls along
    // it, hSupporto the wall's height under it.
    bool Muro = false;
    // A purlin's bearing on top of a concrete column or main beam
    // (UNI_UdfLE_11, _12, `Portante` and `SuTrave` as on a face): the seat
    // plate under the purlin, its two flaps as a socket's walls (b the
    // purlin's width, h the seat's length), the anchors beside the flaps
    // only (`AiLati`: the plate as long as the seat), Nc the bearing's
    // force, Nt the uplift, V the purlin's axial force.
    bool Appoggio = false, AiLati = false;
    // A shoe's back plate on a concrete face (UNI_UdfLE_09 on a column,
    // _10 on a main beam, with `Faccia` and `Bicchiere`: its flaps as the
    // walls, tAnima the shoe's plates): the plate as high as the shoe (h +
    // tAnima, the seat at its lower edge), 4 e wider than the flaps'
    // outline, one row of two anchors beside the flaps at e below its top
    // and one at e above its lower edge. The seat's force V (down) and the
    // uplift Vsu (up) act `Leva` off the face: their moment presses the
    // seat's end (the flaps' top ends under the uplift) on the concrete, a
    // block of 6.2.5 round that plate's edge t + c deep, and pulls the
    // other row, a T-stub of one anchor beside each flap (6.2.4), the lever
    // between that row and the block's centre (6.2.8). The axial force Nt
    // at the beam's axis is taken either way, as a pull and as a thrust.
    bool Scarpa = false;
    double Leva = 0, Vsu = 0;
    double fy = 275, fu = 430, BetaW = 0.85;
    std::string Classe = "8.8";
    std::vector<int> Diametri{12, 16, 20, 24};
    std::vector<double> Spessori{8, 10, 12, 15, 20, 25, 30};
};
struct TPiastraBaseLegno : TEsitoProgetto {
    int Diametro = 0;
    double Spessore = 0, B = 0, L = 0, e = 0, hef = 0;
    // Under compression: α, fjd, c, the effective area, the resistance.
    double Alfa = 0, fjd = 0, c = 0, Aeff = 0, NRd = 0;
    // Under uplift: each half's T-stub and the uplift's resistance of the
    // two; the prying force of a half and one anchor's tension and shear.
    double m = 0, n = 0, leff = 0, Lb = 0, LbStella = 0, FT1Rd = 0, FT2Rd = 0, FT3Rd = 0, FTRd = 0, NtRd = 0;
    bool Leva = false;
    double Q = 0, Ft = 0, Fv = 0, FtRdTirafondo = 0, FvRdTirafondo = 0, FbRd = 0;
    // The fillets: effective length each, force per mm and its resistance.
    double Lw = 0, fwEd = 0, fwRd = 0;
    // A shoe's back plate: the larger moment about the face, the lever from
    // the pulled row to the pressed block's centre, the block's centre from
    // its edge, the pulled row's force (prying left out) and the block's.
    double M = 0, z = 0, zC = 0, FtFila = 0, FcEd = 0;
    std::string Descrizione; // "M16 classe 8.8"
};
// The support as the texts name it ("plinto", "colonna in calcestruzzo 5",
// "trave in calcestruzzo 7"), its article after "su", "a" and "in"
// ("sul"/"sulla", ...), and the plate ("piastra di base", "piastra
// d'attacco").
std::string SupportoPiastraLegno(const TDatiPiastraBaseLegno& d);
std::string PreposizionePiastraLegno(const TDatiPiastraBaseLegno& d, const std::string& p);
std::string NomePiastraLegno(const TDatiPiastraBaseLegno& d);
// The checks of one layout (anchor diameter, plate thickness).
TPiastraBaseLegno VerificaPiastraBaseLegno(const TDatiPiastraBaseLegno& d, int diametro, double spessore);
TPiastraBaseLegno ProgettaPiastraBaseLegno(const TDatiPiastraBaseLegno& d);
// The fixing follows the column's side as the engineer changes it: its
// plate's thickness and depth (a slotted plate's rows across the grain
// and edge distances), the forces in proportion to the group's force (one
// within 5 N of the one they came with, as the window shows it, the same).
void AllineaPiastraBaseLegno(const TDatiUnioneLegno& colonna, TDatiPiastraBaseLegno& f);
// Its part of the joint's report, after the column's side.
void RelazionePiastraBaseLegno(const TDatiPiastraBaseLegno& d, const TPiastraBaseLegno& p);
// Its plan on an A4 sheet (NAME.dxf): the plate, the column's outline, the
// slotted plate or the socket's walls with their fillets, the anchors'
// holes and their distances, the legend. None for a plate not designed.
std::vector<std::filesystem::path> DisegnaPiastraBaseLegno(const std::filesystem::path& nome,
                                                         const TDatiPiastraBaseLegno& d, const TPiastraBaseLegno& p);

// Bearing across the grain (EN 1995-1-1 6.1.5): kc,90 of a member on
// discrete supports, 1.5 for solid softwood and 1.75 for glued-laminated
// softwood with a contact l up to 400 mm, both when the supports lie
// l1 >= 2 h apart; else, and for hardwood, 1.0.
double Kc90(bool lamellare, TSpecieLegno specie, double l, double l1, double h);
// The effective contact length: l lengthened on each side by 30 mm, but
// not more than the member's length beyond the contact on that side (a),
// than l or than l1 / 2.
double LunghezzaEfficace90(double l, double aPrima, double aDopo, double l1);

// A timber member's end in a steel shoe on a support's face, or a purlin
// on a bearing on top of its support: a seat of length l along the member
// under its end, two side flaps of the member's depth bolted through it.
// The member's end sits on the seat (no timber beyond it on that side);
// its support force V bears on the seat across the grain; the axial force
// N and the uplift Vsu (when the shear changes sense) are the bolts'
// (`Bulloni`, laid out beforehand, none without a force for them). The
// shoe's seat spans between the flaps across the member and each flap
// carries half of V to the back plate, whose fixing to the support is left
// to the engineer; the bearing's seat rests on the support, which is
// checked under the contact: a timber column along its grain, a timber
// beam across its grain (kc,90 1.0, lef on both sides), concrete at fcd.
enum class TSupportoAppoggio { LegnoColonna, LegnoTrave, Calcestruzzo };
struct TDatiAppoggioLegno {
    int TipoUnione = 0;
    std::string Identificativo;
    bool Scarpa = true;
    // The member: width, depth, fc,90,k, glued-laminated, kind, the
    // distance between its supports; its partial factor of the material.
    double b = 0, h = 0, fc90k = 2.5, l1 = 0;
    bool Lamellare = false;
    TSpecieLegno Specie = TSpecieLegno::Conifera;
    double kmod = 0.8, GammaMLegno = 1.45;
    // The service class kmod was taken for (1 to 3; 0 not given).
    int ClasseServizio = 0;
    // Kept as designed or checked in the designer's window (false: listed
    // and left to be designed).
    bool Calcolato = true;
    // Kept without saying which, as a joint's `DaVerificare`.
    bool DaVerificare = false;
    // The contact's length along the member and its width across (the
    // member's width or the narrower support's).
    double l = 0, bContatto = 0;
    double V = 0, N = 0, Vsu = 0;
    // The support under a bearing: its strength (fc,0,k along a column's
    // grain, fc,90,k of a beam, fck of concrete), its factor, and a
    // timber beam's distance between its own supports.
    TSupportoAppoggio Supporto = TSupportoAppoggio::LegnoColonna;
    double fkSupporto = 0, GammaMSupporto = 1.45, l1Supporto = 0;
    // The steel of the shoe (EN 1993-1-1) and its γM0 as the designer's
    // file keeps it (`GammaM0Scarpa`: 0, not given, the code's).
    double tPiastra = 8, fyPiastra = 275, GammaM0 = 1.05;
    // The back plate's face to the centre of the seat's contact.
    double Leva = 0;
    bool ConBulloni = false;
    TDatiUnioneLegno Bulloni;
    // A shoe's back plate fixed to a timber column by bolts through the
    // column in the plate's two wings beside the flaps (`Fissaggio`, laid
    // out beforehand, a support's group of two legs on one outer plate:
    // each wing and its flap an angle cleat, the heel along the grain; its
    // bolts along the grain from the plate's end distance below its top
    // edge down, the plate t + h high). Each wing takes half the larger of
    // V and Vsu along the grain and pulls half of N with the flap's moment
    // of that half about Leva, the plate turning about the centre of its
    // block pressed on the face below (across the grain at fc,90,d): the
    // bolts' pulls in proportion to their height above it, each bolt given
    // the most pulled one's; the block stays below the lowest bolts.
    // Without it the fixing is left to the engineer.
    // On a timber main beam (the fixing's force across the support's grain,
    // Alfa1 90) the plate's top is flush with the main beam's: each wing's
    // rows run level along the grain, their bolts from the flap out at
    // a3,t and a1 (PrimoBulloneFissaggio), the rows stacked down from the main
    // beam's top at its unloaded edge's distance (Distanze.a4c) at a2, the
    // lowest at least the loaded edge's distance (a4t) above its bottom;
    // h1 the main beam's depth, t1 its width; both wings split it together.
    bool ConFissaggio = false;
    TDatiUnioneLegno Fissaggio;
    // A purlin's bearing on concrete whose bolts carry a force, or a shoe
    // on a concrete face: its seat plate (the shoe's back plate) anchored
    // to the support (from the model, kept in the designer's file for an
    // opening without it),
    // designed with the joint under its forces (the shoe's moment of V and
    // Vsu about Leva, its axial force square to the face); its checks join
    // the joint's, a plate that cannot be made refuses it.
    bool ConPiastraCls = false;
    TDatiPiastraBaseLegno PiastraCls;
};
// The γM0 a shoe's steel is checked with: the one its record keeps, never
// below the code's (`GammaM0()`, the least the code allows), the code's
// where the record keeps none (0, or a value that is not a factor).
double GammaM0Scarpa(const TDatiAppoggioLegno& d);
// Whether a shoe's fixing bolts run through a main beam (across its grain)
// rather than a column.
bool FissaggioSuTrave(const TDatiUnioneLegno& f);
// The width of each wing of a shoe's back plate, and its first line of
// bolts' distance from the flap: on a main beam the angle's heel distance
// a3,t of a support's leg (the lever its T-stub takes), then a1, the
// plate's end distance to the wing's edge.
double AlaFissaggio(const TDatiAppoggioLegno& d);
double PrimoBulloneFissaggio(const TDatiAppoggioLegno& d);
// The heights above the back plate's lower edge of its lines of bolts,
// highest first.
std::vector<double> QuoteBulloniFissaggio(const TDatiAppoggioLegno& d);
struct TAppoggioLegno : TEsitoProgetto {
    double kc90 = 0, lef = 0, Aef = 0, fc90d = 0, Fc90Rd = 0;
    double lefSupporto = 0, ASupporto = 0, fdSupporto = 0, FSupportoRd = 0;
    double MFondoEd = 0, MFondoRd = 0, VAlaEd = 0, VAlaRd = 0, MAlaEd = 0, MAlaRd = 0;
    TUnioneLegno Bulloni;
    // The fixing's moment per wing, the depth of the plate's compressed
    // block on the support below, the most pulled bolt's pull from it,
    // each wing's pull along the bolts, and the wings' checks.
    double MFissaggio = 0, BloccoFissaggio = 0, TiroMassimo = 0, FassialeFissaggio = 0;
    TUnioneLegno Fissaggio;
    // The seat plate on concrete as designed, with the data it was
    // designed on.
    TDatiPiastraBaseLegno DatiPiastraCls;
    TPiastraBaseLegno PiastraCls;
    // The shoe's or bearing's own fillets (`SaldatureAppoggioLegno`): one
    // throat for all, the most loaded line's force per mm, the fillets'
    // resistance per mm, and their lengths: the flaps on the back plate
    // (a shoe's), the flaps on the seat, the seat on the back plate (a
    // shoe's). Throat 0: not sized (a steel whose fu is not known).
    double GolaSaldature = 0, fwEdSaldature = 0, fwRdSaldature = 0;
    double LSaldatureAttacco = 0, LSaldatureSede = 0, LSaldatureSedeAttacco = 0;
    // The fillets of each flap on the seat: 2 where the seat reaches past
    // the flap's outer face by the fillet's leg, else the inner one alone.
    int CordoniAlaSede = 0;
    // What the checks leave to the engineer (the fixing to the support);
    // empty when nothing.
    std::string Mancante;
    bool VerificatoInParte() const { return Verificato() && !Mancante.empty(); }
};
TAppoggioLegno VerificaAppoggioLegno(const TDatiAppoggioLegno& d);
// The seat's width across the member: a bearing's seat anchored to
// concrete is the plate designed for it (its B); every other seat is cut
// as wide as the flaps' outer faces, b + 2 t.
double LarghezzaSedeAppoggio(const TDatiAppoggioLegno& d, const TAppoggioLegno& r);
// The fillets of a shoe or bearing (EN 1993-1-8 4.5.3.3, the simplified
// method, fvw,d = fu / (sqrt 3 βw γM2) of the plates' steel, S235, S275 or
// S355): each flap takes half the larger of V and Vsu and half of N; a
// shoe's flap on the back plate over its depth h, two lines, under that
// shear along it, N's half across it and the moment of the shear about
// Leva (the two lines' elastic modulus h²/3); a flap on the seat over the
// seat's length along the member, a shoe's under the shear, a bearing's
// under N along it, the uplift across it and N's moment at half the
// member's depth, on two lines only where the seat reaches past the
// flap's outer face by the fillet's leg a √2 (a seat as wide as the flaps'
// outline leaves the outer corner flush: the inner line alone, modulus
// l²/6); the seat on the back plate as the flaps on it. The throat the most loaded line needs in whole mm, at
// least 3 (4.5.2), at most 0.7 of the plate (a larger one fails). Of
// another steel the fillets are not sized and their check is named as not
// made: the shoe or bearing does not pass.
void SaldatureAppoggioLegno(const TDatiAppoggioLegno& d, TAppoggioLegno& r);
// The report of a shoe or bearing: data, checks and the outcome, verified
// in part when the fixing is left.
bool RelazioneAppoggioLegno(const std::filesystem::path& file, const TDatiAppoggioLegno& d, const TAppoggioLegno& p);
// Its outline on an A4 sheet (NAME.dxf): the member's end in the shoe or
// on the bearing from the side, with the seat, a flap and its bolts' holes,
// the section across at the seat, and their sizes. None for one not
// designed.
std::vector<std::filesystem::path> DisegnaAppoggioLegno(const std::filesystem::path& nome,
                                                        const TDatiAppoggioLegno& d, const TAppoggioLegno& p);

// The designer's own data, kept in its folder of the working folder so
// that a later opening of the designer finds them: the folder and its
// data file.
std::filesystem::path CartellaProgettistaLegno(const std::filesystem::path& cartellaLavoro);
std::filesystem::path FileDatiProgettistaLegno(const std::filesystem::path& cartellaLavoro);
// A joint's own plate on concrete (a beam's plate or socket's back plate
// on a concrete face, a column's foot's base plate), kept with the joint:
// `Unione` that joint's index among the joints saved (its own line, never
// a support's side or a brace's group).
struct TPiastraUnioneLegno {
    std::size_t Unione = 0;
    TDatiPiastraBaseLegno Dati;
};
// Saves the joints' data, the shoes' and bearings' and the joints' own
// plates on concrete (the folder created when missing): empty on success,
// else the Italian message, the last saved file then intact.
std::string SalvaUnioniLegno(const std::filesystem::path& cartellaLavoro, const std::vector<TDatiUnioneLegno>& unioni,
                             const std::vector<TDatiAppoggioLegno>& appoggi = {},
                             const std::vector<TPiastraUnioneLegno>& piastre = {});
// Reads them back: false with the Italian message for a missing, damaged
// or newer file (a damaged plate named by its joint), the lists then
// untouched. A file older than the shoes holds none; one older than the
// joints' plates holds no plate (each then from the model).
bool LeggiUnioniLegno(const std::filesystem::path& cartellaLavoro, std::vector<TDatiUnioneLegno>& unioni,
                      std::vector<TDatiAppoggioLegno>& appoggi, std::vector<TPiastraUnioneLegno>& piastre,
                      std::string& errore);
bool LeggiUnioniLegno(const std::filesystem::path& cartellaLavoro, std::vector<TDatiUnioneLegno>& unioni,
                      std::vector<TDatiAppoggioLegno>& appoggi, std::string& errore);
// The joints alone.
bool LeggiUnioniLegno(const std::filesystem::path& cartellaLavoro, std::vector<TDatiUnioneLegno>& unioni,
                      std::string& errore);

// The steel of the timber joints as the fabricator buys it, for the bill,
// from the stored layouts (a joint's data are its design: spacings, edge
// distances and plates as the designer or the engineer left them).
// Dowels and screws by kind, diameter, fu,k and length (the plies they
// cross: a dowel as long as the joint is thick, a screw through the head's
// member into the other's whole thickness), alike ones counted together.
struct TSpinottiUnione {
    TConnettoreLegno Connettore = TConnettoreLegno::Spinotto;
    double d = 0, fuk = 0, Lunghezza = 0;
    int Numero = 0;
};
struct TPartiUnioneLegno {
    TPartiUnione Acciaio;
    std::vector<TSpinottiUnione> Connettori;
};
// The property class of a bolt of that ultimate strength ("4.6" ... "10.9";
// another "fu,k <n>").
std::string ClasseBulloneLegno(double fuk);
// The plies a fastener of the joint crosses (mm): timber to timber t1 + t2
// (2 t1 + t2 in double shear); one plate ts + t1, an inserted plate
// 2 t1 + ts, two outer plates 2 ts + t1; and how many of its two faces
// are timber.
double PaccoUnioneLegno(const TDatiUnioneLegno& u);
int FacceLegnoUnioneLegno(const TDatiUnioneLegno& u);
// Adds `numero` fasteners of the joint's kind crossing `pacco` mm with
// `facceLegno` timber faces: bolts to the steel parts (their length from
// the bolt series), dowels and screws to the connectors.
void ConnettoriPartiLegno(const TDatiUnioneLegno& u, int numero, double pacco, int facceLegno, TPartiUnioneLegno& p);
// One stored group of a joint (the joint's own, its support's side or a
// brace's group): its fasteners (per row x rows x groups) and, steel to
// timber, its part of the plates: one plate (two outer ones) per group,
// (rows − 1) a2 + 2 e2 across the grain and along it from the plate's end
// distance beyond the last fastener back to the member's end (the end
// distance a3, or e1 for a support's group in a member running on both
// ways) and on to where the other side takes the force (`DistanzaForza`,
// not for a support's side); a plate welded to a steel face its two
// fillets along its depth. What cannot be sized from the data (no edge
// distances, the plate's length past the member's end not given) is named
// in `NonComputate`, that part not weighed.
// `piastra` false: the group's fasteners and welds only, its plate weighed
// with the node's (`SagomaPiastraNodoLegno`).
void PartiGruppoLegno(const TDatiUnioneLegno& u, TPartiUnioneLegno& p, bool piastra = true);
// A shoe or bearing (its outline as its sheet draws it): the two flaps
// (from the back plate or the seat's start past the contact and over the
// bolts to the plate's end distance beyond the last, h high), the seat
// (as long as the flaps in a shoe, as the contact on a bearing, b + 2 t
// wide), a shoe's back plate (h + t high; as wide as its wings with the
// fixing, else as the flaps' outline), the bolts through flaps and member
// and the fixing's through each wing and the support, the fillets as its
// checks sized them (`SaldatureAppoggioLegno`). A seat or back plate
// anchored to concrete is the designed plate (`esito`) in their place,
// with its fillets.
void PartiAppoggioLegno(const TDatiAppoggioLegno& a, const TAppoggioLegno& esito, TPartiUnioneLegno& p);
// A designed plate on concrete: the plate B x L, its four anchors (the
// embedment, the plate, washer, nut and a thread) and the two fillets of
// the slotted plate, the socket's walls or the shoe's flaps on it.
void PartiPiastraBaseLegno(const TDatiPiastraBaseLegno& d, const TPiastraBaseLegno& r, TPartiUnioneLegno& p);

} // namespace udf::progettisti
