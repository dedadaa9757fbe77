#pragma once
// The timber joints of the building as the timber joint designer takes
// them: the model handed over (nodes and members with their function
// codes), the places where a timber beam's end rests on a column or on
// another beam, the designer's data of the kinds our designer covers at
// such a place, and the fewest fasteners that carry the beam's end shear.
//
// Kinds covered, the beam's end shear across its grain with its axial
// force along it:
// - UNI_UdfLE_01 "Trave Colonna Inserto" and UNI_UdfLE_13 "Trave Trave
//   Inserto" (two timber beams spliced end to end): a steel plate in a
//   slot in the middle of the beam, dowels through both (two shear
//   planes);
// - UNI_UdfLE_02 "Trave Colonna Squadretta" and UNI_UdfLE_03 "Trave Trave
//   Squadretta": two steel angles on the beam's faces, bolts through the
//   beam (two shear planes);
// - UNI_UdfLE_25 and UNI_UdfLE_26 "Trave Colonna Inserto" on a steel
//   column (an open profile, a hollow one): the beam's slotted plate as
//   UNI_UdfLE_01's, welded to the column's face (GolaSaldaturaInserto),
//   the weld checked with the beam's side and the forces of the braces
//   on the same plate; the column's local checks are left to the engineer
//   and said.
// - UNI_UdfLE_16 "Trave Colonna Piastra di base" on a concrete column:
//   the beam's slotted plate as UNI_UdfLE_01's, on a plate anchored to the
//   column's face (DatiPiastraBaseLegno, designed with the beam's side in
//   the window), or to a concrete wall's face where no column carries the
//   beam (the wall's own concrete under the plate checked with it).
// - UNI_UdfLE_14 "Travi Colonna Inserto": two beams on one line on the
//   two sides of a timber column, one plate through the column slotted
//   into both: each beam's side as UNI_UdfLE_01's, the column's dowels
//   under both beams' forces together.
// - UNI_UdfLE_24 "Trave Trave Piastra di base" on a concrete main beam:
//   the same on the main beam's face, anchored likewise.
// - UNI_UdfLE_19 and _22 "Colonna Trave con bicchiere" (on a concrete, on
//   a timber column), _20 and _23 "Trave Trave con bicchiere" (on a
//   concrete, on a timber main beam): the beam's end in a steel socket,
//   bolts through the beam between its two walls as between UNI_UdfLE_02's
//   angles. On timber (_22, _23) the socket's back plate is fixed as those
//   angles are: a wing on the face beside each wall, bolted through the
//   support (on a column the wing's room less the wall's thickness); on
//   concrete the socket's back plate is anchored to the face as
//   UNI_UdfLE_16's plate (DatiPiastraBaseLegno).
// - UNI_UdfLE_08 "Piastra di base": a timber column's foot on a concrete
//   plinth or on a concrete column below, a plate slotted into the column
//   welded to a base plate, dowels through both; the column's side as the
//   beam's of UNI_UdfLE_01 (its shear may act either way, both edges kept
//   at the loaded edge's distance), the base plate with its anchors and
//   the concrete under and round them designed with it in the window
//   (DatiPiastraBaseLegno). Such a plate is a hinge: a column fixed at its
//   foot in the model is refused.
//   UNI_UdfLE_15 "Piastra di base con bicchiere" the same with the column's
//   foot in a steel socket on the base plate, bolts through the column
//   between its walls.
// - At a column's foot on timber: UNI_UdfLE_17 "Colonna Trave Inserto"
//   (a plate slotted into the column) and _18 "Colonna Trave Squadretta"
//   (two angles) on a timber beam running on under it, _21 "Piastra di
//   base con bicchiere" (a socket) on such a beam or on a timber column
//   below: the column's side as the base plate's; the fixing into the
//   timber under it left to the engineer and said.
// The support's side is designed as the beam's where the support is
// timber: the plate of UNI_UdfLE_01 slotted into the column, dowels through
// it; each angle's leg of UNI_UdfLE_02 and UNI_UdfLE_03 on the column's or
// the main beam's face, bolts through it under the beam's force across
// them and along them. The plate of UNI_UdfLE_13 runs on into the other
// beam of the splice, whose own place lays out its side: said.
// Every inserted plate is checked across its plane too, under the
// member's shear along its slot's width. A timber brace meeting a timber
// beam's end on a column in that beam's vertical plane goes, in a group of
// its own (ControventiUnioneLegno), on the plate of the beam on its side
// of the column: through a timber column (UNI_UdfLE_01, and UNI_UdfLE_14
// into both beams, the column's dowels taking every brace's force of
// either side), on a concrete one's face (UNI_UdfLE_16, the fixing to the
// column then left to the engineer with the brace's force too), welded
// to a steel one's face (UNI_UdfLE_25, _26, the fillets taking the
// braces' forces with the beam's; the column's local checks left to the
// engineer with them). At a timber column's foot on a timber beam running
// on under it, a timber brace rising from the node in the plane of the
// column's slotted plate (along its larger side) goes on that plate
// (UNI_UdfLE_17, the plate's fixing into the beam left to the engineer
// with the brace's force too). No other
// kind carries the force of a bracing member, nor any that of a lattice
// girder's member: a joint at a node such a member meets is refused with
// the reason, naming the member, unless the member goes on another beam's
// plate there.
// The shoes and the purlins' bearings (below) are designed on their own:
// the member's end bearing on a steel seat.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "modules/udf/UDF_unioni3dVar.h"
#include "modules/udf/designers/UDF_UnioniLegno.h"

namespace udf {

// Whether our timber designer designs a kind.
bool KindLegnoProgettato(TEnumUnioni k);
// The kinds at a timber column's foot (the column in the beam's place).
bool KindPiedeColonnaLegno(TEnumUnioni k);
// The sockets on a timber column's or main beam's face, whose back plate's
// wings are bolted through the support as two angles' legs.
inline bool BicchiereSuLegno(int k) { return k == UNI_UdfLE_22 || k == UNI_UdfLE_23; }
// The kinds with a plate of their own anchored to concrete
// (DatiPiastraBaseLegno): a column's foot's base plate (08, 15), a beam's
// plate on a concrete face (16, 24) and the sockets' back plates there
// (19, 20).
inline bool PiastraPropriaLegno(int k)
{
    return k == UNI_UdfLE_08 || k == UNI_UdfLE_15 || k == UNI_UdfLE_16 || k == UNI_UdfLE_24 || k == UNI_UdfLE_19 ||
           k == UNI_UdfLE_20;
}
// The kinds it designs, in the order the window offers them.
const std::vector<TEnumUnioni>& TipiUnioneLegno();

// The model the timber action hands to the designer: lengths in mm (the
// joint model's cm times 10), angles in degrees.
struct TNodoProgettistaLegno {
    double x = 0, y = 0, z = 0;
    int Piano = 0, Filo = 0, NodoGlo = 0;
};
struct TAstaProgettistaLegno {
    // Designer's node indices (0-based into `Nodi`), the member's input and
    // solver numbers, its section type.
    int Noi = 0, Nof = 0, IndInp = 0, IndSef = 0, Tipo = 0;
    // 1 beam, 3 to 6 the beams of the further kinds (purlin, bracing,
    // lattice member, ...), 2 column, 0 any other beam.
    int Funzione = 0;
    // The column's axis rotation is the joint model's plus 90 degrees.
    double Rotazione = 0;
    double Eccentricita = 0;
    double PosI[3]{}, PosF[3]{};
    // The joint model's member it comes from.
    int Asta = 0;
};
struct TModelloProgettistaLegno {
    std::vector<TNodoProgettistaLegno> Nodi;
    std::vector<TAstaProgettistaLegno> Aste;
};
// Members replaced in the joint model are not handed over.
TModelloProgettistaLegno ModelloProgettistaLegno(const TUdf_Dati& d);
// The function code of a member of the joint model.
int FunzioneAstaLegno(const TUdf_Dati_Asta& a);

// A timber beam's end at a node with what carries it: a column standing
// below the node, else another beam running on through the node across
// it while this one ends there. A beam at a column's foot has no joint of
// these kinds. The kinds offered: on a timber column the inserted plate
// and the angles (with a beam on the other side on one line with this one
// and of its section, the plate through the column into both), then the
// shoe (a level member) and the bearing in timber;
// on a concrete column the plate on its face, the shoe and the bearing on
// concrete; on a
// steel column the plate welded to it of the column's shape (none for
// another shape); on a beam the angles, then the shoe and the bearing of
// the main beam's material (on a concrete one the plate on its face in
// place of the angles). Two timber beams alone at a node, end to end, are
// offered the plate slotted into both (on one line only where the model
// hinges both beams' ends there), on both beams' rows or on neither. A beam whose support no kind fits is not listed. A timber column's foot (listed after
// the beams' ends) on a concrete plinth or column is offered the base
// plate and the socket on it; on a timber beam running on under it the
// plate, the angles and the socket; on a timber column the socket. The
// sockets follow the kinds above (a beam on a timber column: 22; on a
// concrete one: 19; on a timber main beam: 23; on a concrete one: 20).
struct TPosizioneUnioneLegno {
    int32_t Nodo = 0, Asta = 0, Supporto = 0;
    bool SuColonna = false;
    // A timber column's foot (Asta the column): on a concrete column below
    // (Supporto) or on the node's concrete plinth (Plinto, its type).
    bool Base = false;
    int32_t Plinto = 0;
    // On a timber column, the beam of the same section ending there on
    // the other side on one line with this one (0: none), whose plate
    // runs on through the column.
    int32_t Opposta = 0;
    // Where no column and no beam carries the beam, a concrete wall of the
    // node's storey ending on its line (its number; SuColonna, Supporto 0):
    // the plate anchored to the wall's face (UNI_UdfLE_16), the socket's
    // back plate (_19) and, for a level beam, the shoe's (_09) likewise;
    // where the wall's top is at the node (no wall of the storey above on
    // its lines or at the node) the purlin's bearing on it (_11).
    int32_t Muro = 0;
    std::vector<TEnumUnioni> Tipi;
    // "Nodo P=<storey> F=<line> A=<member>".
    std::string Identificativo;
};
std::vector<TPosizioneUnioneLegno> PosizioniUnioniLegno(const TUdf_Dati& d);

// The designer's data of kind k at place p: the beam's section and timber
// (the model's material, as the member checks define it), its end force
// from the envelope at the node (the larger resultant of the two shears
// with the larger axial force of either sign, at their angle to the
// grain; daN to N), kmod and γM as given; fasteners, plate and spacings at the
// kind's defaults, which ProgettaUnioneLegno then lays out. False with the
// Italian reason when the kind is not ours, the beam is no timber or its
// material cannot be defined. The distance beyond the beam's end where
// its force is taken (DistanzaForza, the beam's group carrying the moment
// of that lever): the column's axis for the plate of UNI_UdfLE_01 (not
// given when the column's section is not known), else the face the beam
// meets, GiocoUnioneLegno clear of its end (the base plate's top for a
// column's foot, the column in place of the beam). The base plate is
// refused with TestoSenzaSpazioPiastra where the concrete under it is not
// known, and where the model fixes the column at its foot (a moment
// beyond MomentoCernieraBase); the splice of two beams where the model
// joins them rigidly (either beam's end), likewise, naming that beam. An inserted plate's shear across its plane
// (FTrasversalePiastra) is the member's shear along the slot's width, its
// free length GiocoUnioneLegno.
constexpr double GiocoUnioneLegno = 10;
inline constexpr const char* TestoSenzaSpazioPiastra =
    "Unione non Applicabile - Spazio necessario per la piastra non disponibile";
// The largest moment at a column's foot still read as a hinge (N·mm).
constexpr double MomentoCernieraBase = 1e4;
// The fillets' throat of a plate welded to a steel column (mm).
constexpr double GolaSaldaturaInserto = 5;
bool DatiUnioneLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p, TEnumUnioni k, double kmod,
                     double gammaM, progettisti::TDatiUnioneLegno& u, std::string& errore);

// Lays out the fasteners of u at the fewest that carry its force: rows
// along the beam's grain, from the loaded (top) edge down over the depth,
// every spacing and distance at least its Table 8.4 value, two fasteners
// at least and at most six a row; the layout tried last (the most
// fasteners that fit) when none holds. u keeps the layout; the result is
// its check (a beam too shallow for two rows and one too narrow for its
// slot are refused by the designer's own error codes).
// How a group sits in its member: its loaded end at a3,t, its unloaded
// end at a3,c (a support's: the column's top, the least distance the
// detail keeps; none for a member running on both ways) and its edges
// across the grain both at the loaded edge's least distance (a force
// across the grain that may act either way).
struct TRegoleDisposizioneLegno {
    bool EstremoCaricato = true;
    bool EstremoScarico = false;
    bool BordiUguali = false;
};
progettisti::TUnioneLegno ProgettaUnioneLegno(progettisti::TDatiUnioneLegno& u,
                                              const TRegoleDisposizioneLegno& regole = {});

// A timber brace's own dowel group on the beam's plate (`trave`, of
// DatiUnioneLegno at p) when the kind carries it: the plate of
// UNI_UdfLE_01, _14, _16, _25 or _26 (at a column's foot the column's
// plate of UNI_UdfLE_17, for a brace rising from the node along the
// column's larger side) runs on into a slot in the brace, the beam's dowels
// through it, the brace's end force from its envelope at the node (its
// larger axial force of either sign, its larger resultant shear, daN to
// N, at their angle to its grain); laid out by ProgettaUnioneLegno, the
// plate's net section and block tearing checked on the brace's group.
// False with the Italian reason otherwise: the node's refusal
// (TestoControventoAlNodo) for another kind or a lattice member, the
// brace out of the plate's plane (the beam's vertical plane), not of
// timber, not defined or too narrow for the slot.
// A brace in the plane of two beams at the node goes on the plate of the
// one on its side of the column. The brace's end is cut as SagomaControventoUnioneLegno
// lays it: its end shear with the lever from the node to the cut, the
// plate free from the members' faces to the cut, there bent out of its
// plane and, under the brace's thrust (its larger compression), buckling.
bool DatiControventoUnioneLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p, TEnumUnioni k, int32_t asta,
                                const progettisti::TDatiUnioneLegno& trave, progettisti::TDatiUnioneLegno& u,
                                std::string& errore);

// The brace's end in the plate's plane (the beam's vertical plane), cut
// square to its axis GiocoUnioneLegno clear of every member the plate
// meets there: the column's core across the beam's depth, the columns
// below and above (their depth along the beam wide), the beams and the
// other braces in that plane (their depth wide), each from the node to
// its far end; members out of the plane are not looked at. Taglio: from
// the node to the cut along the brace's axis; Libero: the plate's free
// length on that axis, from the last member's face to the cut; Ostacolo:
// the member that sets the cut. False with the Italian reason where the
// cut would fall past half the brace's length (a brace running along a
// member) or a section is not defined.
struct TSagomaControventoLegno {
    double Taglio = 0, Libero = 0;
    int32_t Ostacolo = 0;
};
bool SagomaControventoUnioneLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p, TEnumUnioni k, int32_t asta,
                                  TSagomaControventoLegno& g, std::string& errore);

// The braces' groups on the plate of the joint `trave` (of DatiUnioneLegno
// at p): one for each brace whose plate is this beam's, its `Controvento`
// the brace's member, in the members' order; none for another kind or
// place. False with the first brace's reason when its group cannot be
// made (DatiUnioneLegno then refuses the joint with it).
bool ControventiUnioneLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p,
                            const progettisti::TDatiUnioneLegno& trave,
                            std::vector<progettisti::TDatiUnioneLegno>& gruppi, std::string& errore);

// The node of the joint `trave` (of DatiUnioneLegno at p, its group laid
// out as `esito`) seen in the plane of its plate with the braces' groups
// on it (`controventi`, laid out): the members in that plane (the joint's
// beam from its end clear of the column, each brace from its cut, the
// columns and other members from the node, up to 500 mm), the column's
// core (at a column's foot the beam's section across the plane), the
// groups on their members' ends. False (nothing to draw) for a kind whose
// plate carries no brace or without a brace's group designed. The plate
// through the column into both beams (UNI_UdfLE_14) needs the other
// beam's side (`opposto`: its group and its braces' groups, laid out),
// drawn with it; without it, false. The column's side of a beam's plate
// slotted into a timber column (UNI_UdfLE_01, _14: `supporto`, laid out)
// goes on the plate too, so that the plate holds the column's dowels: its
// rows across the column's depth about its axis as its layout spreads
// them, its fasteners centred on the beam's rows' middle, where the
// beam's force reaches the column's axis (its place along the column is
// not kept, and there the lever of the beam's group is the one checked);
// with it the node is drawn without braces too.
struct TLatoOppostoProspetto {
    progettisti::TDatiUnioneLegno Dati;
    progettisti::TUnioneLegno Esito;
    std::vector<std::pair<progettisti::TDatiUnioneLegno, progettisti::TUnioneLegno>> Controventi;
};
bool ProspettoNodoUnioneLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p,
                              const progettisti::TDatiUnioneLegno& trave, const progettisti::TUnioneLegno& esito,
                              const std::vector<std::pair<progettisti::TDatiUnioneLegno, progettisti::TUnioneLegno>>&
                                  controventi,
                              progettisti::TProspettoNodoLegno& v, const TLatoOppostoProspetto* opposto = nullptr,
                              const std::pair<progettisti::TDatiUnioneLegno, progettisti::TUnioneLegno>* supporto =
                                  nullptr);

// The braces' groups (`gruppi`, of ControventiUnioneLegno) on the plate of
// `trave` welded to a steel column's face (UNI_UdfLE_25, _26): their end
// forces split square to the face and along it in the plate's plane, the
// brace at its slope there, each share's size added
// (NSaldaturaControventi, VSaldaturaControventi), and the face's distance
// from the node (FacciaSaldatura, half the column's depth along the beam);
// the fillets then take them with the beam's forces (VerificaUnioneLegno).
// All 0 with no brace.
void SaldaturaControventiUnioneLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p,
                                     const std::vector<progettisti::TDatiUnioneLegno>& gruppi,
                                     progettisti::TDatiUnioneLegno& trave);

// The column's side `s` (of DatiSupportoUnioneLegno for `trave`) with the
// brace's group `controvento` (of DatiControventoUnioneLegno) on the same
// plate: the column's dowels take both forces, their sizes added, at the
// larger angle to the column's grain of either. False with the Italian
// reason when the beam carries nothing to scale the brace's share on.
bool ControventoSulSupportoUnioneLegno(const TUdf_Dati& d, const progettisti::TDatiUnioneLegno& trave,
                                       const progettisti::TDatiUnioneLegno& controvento, int32_t asta,
                                       progettisti::TDatiUnioneLegno& s, std::string& errore);

// The column's side `s` with every brace whose force bears on its dowels:
// those of this beam's plate (`gruppi`, of ControventiUnioneLegno) and,
// for the plate through the column into both beams (UNI_UdfLE_14), those
// on the other beam's side. False with the first reason it cannot.
bool ControventiSulSupportoUnioneLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p,
                                       const progettisti::TDatiUnioneLegno& trave,
                                       const std::vector<progettisti::TDatiUnioneLegno>& gruppi,
                                       progettisti::TDatiUnioneLegno& s, std::string& errore);

// The support's side of the joint whose beam side is `trave` (of
// DatiUnioneLegno at p): the same plate and fasteners into the
// supporting member, member 1 then the support with its own timber,
// thickness, depth across the force and angle of the force to its grain.
// False with the Italian text of what is left to the engineer when our
// designer does not design that side (the kind, a support not of timber
// or not defined); false with `irrealizzabile` set (when given) and the
// reason when the side cannot be made in this support as the kind asks
// (a face too narrow for the plate or the angles' legs): the joint then
// fails.
bool DatiSupportoUnioneLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p,
                             const progettisti::TDatiUnioneLegno& trave, progettisti::TDatiUnioneLegno& s,
                             std::string& mancante, bool* irrealizzabile = nullptr);
// The plate fixed to the concrete of a beam on a concrete face
// (UNI_UdfLE_16 and _19 on a column, _24 and _20 on a main beam: the
// beam's side `colonna`): the face across the beam and the column's depth
// along it, above and below the beam's axis the column's length either
// way, the lesser (without a column above, the concrete ends at the
// plate's top); the main beam running on (twice its member's length), its
// depth and width; the beam's end forces, its pull off the face and its
// thrust on it, its shear in the face's plane.
// The base plate of a timber column's foot on concrete (UNI_UdfLE_08,
// _15: the column's side `colonna` of DatiUnioneLegno at p): the column's
// sides, the forces at its foot from the envelope (its largest
// compression, its largest tension, its largest resultant shear; the
// solver's axial force positive in tension, daN to N), the concrete under
// it: the column below (its smaller side both ways, its rotation not
// read, as deep as its length up to 700 mm) or the plinth (its smaller
// plan side both ways, its depth up to 700 mm), its fck. False with the
// Italian reason for another kind or a support not known.
bool DatiPiastraBaseLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p, const progettisti::TDatiUnioneLegno& colonna,
                          progettisti::TDatiPiastraBaseLegno& f, std::string& errore);
// The support's side follows the beam's fasteners, plate, force (by its
// shares) and factors as the engineer changes them (the plate's slot
// keeps the support's width; the angles' legs keep their bolts).
void AllineaSupportoUnioneLegno(const progettisti::TDatiUnioneLegno& trave, progettisti::TDatiUnioneLegno& s);
// A brace's group follows the beam's plate (its thickness, the side
// members keeping the brace's width), steel, fasteners and factors as the
// engineer changes them; its force stays the brace's.
void AllineaControventoUnioneLegno(const progettisti::TDatiUnioneLegno& trave, progettisti::TDatiUnioneLegno& c);
// Lays out the support's side at the fewest fasteners that hold, by the
// support's rules.
progettisti::TUnioneLegno ProgettaSupportoUnioneLegno(progettisti::TDatiUnioneLegno& s);

// The members' ends a joint of kind k at p trims, as the joint model keeps
// them: each member's end piece at the node (cm, from the node along its
// axis) and its end cut in its vertical plane (degrees: its slope, as at
// its start node; none: left as the model has it). The beam on a column
// (or its shoe or socket there) ends at the column's face along it, on a
// wall at the wall's face (at the node for a beam along the wall), on a
// main beam at the main beam's side, GiocoUnioneLegno clear, cut square to
// the floor; the splice of two beams (written from the row of the lower-
// numbered one) shares the gap, both ends on the bisector of their slopes;
// a column's foot stands GiocoUnioneLegno above its base plate, half the
// beam's depth above the node on a beam (a socket's gap more); each brace
// of `controventi` on the plate ends at its cut (SagomaControventoUnioneLegno).
// The purlins' bearings trim nothing.
struct TEstremoAstaUnioneLegno {
    int32_t Asta = 0;
    float Concio = 0;
    std::optional<float> Taglio;
};
std::vector<TEstremoAstaUnioneLegno> EstremiUnioneLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p,
                                                       TEnumUnioni k, const std::vector<int32_t>& controventi = {});
// The member's end at the node as the model gives it (end piece, cuts,
// notches: CancellaDeformazioneAste), its other end left as it is, trimmed
// by its own joint there or not.
void RipristinaEstremoUnioneLegno(TUdf_Dati& d, int32_t asta, int32_t nodo);
// Writes them into the joint model (AssegnaConcio, AssegnaTaglioV), the
// member at p and each one written first set back to the model's end
// (RipristinaEstremoUnioneLegno).
void AssegnaEstremiUnioneLegno(TUdf_Dati& d, const TPosizioneUnioneLegno& p, TEnumUnioni k,
                               const std::vector<int32_t>& controventi = {});

// The members' ends the timber joints kept in the designer's data (its
// working folder `cartellaLavoro`) trim, written into the joint model: each
// kept joint at the model's place of its name that still offers its kind,
// with its braces' groups (AssegnaEstremiUnioneLegno); a joint whose place
// is gone trims nothing. For a joint model whose members' ends do not come
// from the project's joints' file (none, or its joints reset). False, the
// model untouched, without data or when they cannot be read.
bool AssegnaEstremiUnioniLegnoConservate(TUdf_Dati& d, const std::filesystem::path& cartellaLavoro);

// The shoes and the purlins' bearings: UNI_UdfLE_04 and _09 "Trave
// Colonna Scarpa" (on a timber, on a concrete column), _05 and _10 "Trave
// Trave Scarpa" (on a timber, on a concrete main beam), _06 and _11
// "Arcareccio Colonna Appoggio", _07 and _12 "Arcareccio Trave Apooggio".
// The seat's length along the member is the support's depth along it (a
// column's) or its width (a main beam's) less 10 mm on timber, 30 mm on
// concrete, 140 mm at most. The member's end force: the larger resultant
// shear of the envelope on the seat, the larger axial force and, when the
// shear changes sense, that same shear upwards on the flaps' bolts
// (bolts of class 8.8, 12 mm, laid out by ProgettaUnioneLegno). A shoe's
// back plate on timber is bolted through the support in its two wings
// (TDatiAppoggioLegno::Fissaggio): on a column (_04) where its face leaves
// the wings room, on a main beam (_05) where it is at least as deep as the
// plate (its top flush with the main beam's); elsewhere the fixing is the
// engineer's, said.
bool KindAppoggioLegno(TEnumUnioni k);
// False with the Italian reason when the kind does not fit the place (a
// column's kind at a main beam, a timber kind on concrete and the other
// way; a bearing on a wall under a wall of the storey above at the node,
// or whose top ends at the node across the member), the member is no
// timber, or a section or material is not defined. On a wall's top the seat lies in the wall's
// thickness across it (the member centred on the wall's axis) or in its
// length from its end along it, the contact as wide as the member or the
// narrower top; the seat alone on the concrete is checked at fcd over its
// contact (no spread counted).
bool DatiAppoggioLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p, TEnumUnioni k, double kmod,
                       double gammaM, progettisti::TDatiAppoggioLegno& u, std::string& errore);
// A purlin's bearing on a concrete column or main beam whose bolts carry
// a force (UNI_UdfLE_11, _12): its seat plate anchored to the support
// (TDatiAppoggioLegno::PiastraCls): on a column its smaller side both ways
// and its length up to 700 mm, on a main beam the seat across its width,
// the plate along it (twice its member's length), its depth under the
// anchors. A shoe on a concrete column's or main beam's face (UNI_UdfLE_09,
// _10, and _09 on a concrete wall's face): its back plate anchored to that
// face (its sizes as a beam's plate on that face). A purlin's bearing on a
// concrete wall's top (_11 where no column carries it, the wall ending at
// the node's level): its seat plate anchored to the top, the wall's own
// concrete under it checked too. Nothing for another kind, a bearing
// without such a force or a support not defined (its fixing then left to
// the engineer and said).
void PiastraAppoggioCalcestruzzo(const TUdf_Dati& d, const TPosizioneUnioneLegno& p, progettisti::TDatiAppoggioLegno& a);
// Lays out the flaps' bolts (when they carry a force) and checks the whole.
progettisti::TAppoggioLegno ProgettaAppoggioLegno(progettisti::TDatiAppoggioLegno& u);
// The joint's timber service class: the model's, raised by the own class
// of any timber member of the joint in the building model (the member at
// p, its support, the beam on the other side of the column, the braces
// meeting the node); 0 without the building model.
int ClasseServizioUnioneLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p);
// kmod of permanent actions, solid and glued-laminated timber (EN 1995-1-1
// Table 3.1, NTC 2018 Tab. 4.4.IV): 0.60 in service classes 1 and 2, 0.50
// in class 3.
double KmodPermanenteLegno(int classe);
// The kmod a new joint at p is designed with, from the window's (the
// permanent actions' kmod of the model's service class): lowered to the
// permanent value of class 3 when the joint's class is 3 (classes 1 and 2
// share their values).
double KmodUnioneLegno(const TUdf_Dati& d, const TPosizioneUnioneLegno& p, double kmod);
// The material's partial factor of a timber for the joints' code: NTC
// 2018 (1.50 solid, 1.45 glued-laminated) with the connections' 1.5, EN
// 1995-1-1 (1.3, 1.25) with their 1.3.
double GammaMLegnoMateriale(bool lamellare, double gammaMUnioni);

} // namespace udf
