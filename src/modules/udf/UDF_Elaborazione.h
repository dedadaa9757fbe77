#pragma once
// The designer step of the steel-member joints with the module's own
// designers in place of the closed package's calculation, the joint
// routines of the kinds they cover, the reopening of a stored joint, the
// batch design of every node marked possible and the saving of the joints.
//
// Kinds covered: the column bases 01, 02 and 05 by the base-plate designer
// (a base with bracing only as to its plate, with the braces' forces: the
// braces' bolts and gusset are not designed, and the outcome says so),
// the beam-to-beam end plate 07 by the extended end-plate designer, a beam
// on a column's flange or web (28 to 31) by the fin-plate designer, a
// secondary beam on a primary's web by double angle cleats (08, and 09,
// whose cover plate over the secondaries' top flanges is not designed: the
// outcome says so), the
// cover-plate splices 03 and 06, the columns' flange splice 04, the
// gusset 20 of bracing alone at a node, the beam on a steel column's
// head 14 and 27 (designed for the column's forces at its top, the reaction at
// least the beams' shears together) or a concrete column's 21, and the
// beam's end plate on a concrete column's face 33, 37 (on an anchored
// counter-plate) and 34 (with a stub spliced to the beam) by their
// designers; of the welded and lapped family the butt-welded splices of two
// columns (CE 01) and of two beams in line (CE 02), a secondary beam
// butt-welded on a primary's web (CE 03) and a beam on a column's flange
// or web (CE 04), purlins lapped over a beam or a lattice girder's
// top chord and welded (CE 06, CE 05) or bolted (CE 08, CE 07). Any
// other kind is answered "Nessun progettista per l'unione ..." and nothing
// is registered.
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "modules/udf/UDF_unioni3dVar.h"
#include "checks/joints/UUnioniAcciaioPGA.h"
#include "modules/udf/designers/UDF_Progettisti.h"

namespace udf {

// The module's designers as the joint model's joint routines.
void InstallaProgettisti(TUdf_Dati& d);
// Whether a kind has a designer of ours.
bool KindProgettato(TEnumUnioni k);
// The joint routine of the case's kind (what `CalcolaCaso` runs).
bool CalcolaCasoProgettisti(TUdf_Dati& d, const TCasoUnione& c);

// The family step of the steel-member joints on the working record
// `d.DatiTM`: a new joint of case 5 or 15 to 20 without gusset asks its
// thickness ("Spessore fazzoletto", cancel or a non-integer: not
// designed, 0 or less stored as 1); the designer calculates; its window
// (`d.FinestraProgettistaTM`) opens when the automatic result fails or when
// the calculation is not automatic, and asks a new calculation or not.
// True when the record comes out designed.
bool Elabora_Unione_UdfTM(TUdf_Dati& d, bool FlagNuovo, bool CalcoloAutomatico, bool CalcoloCompletoRipristino,
                          int32_t& NumUniSorg);

// Reopens the stored joint `IndUnione` in its designer; true when it comes
// out designed (a new calculation gives it a group of its own; accepted as
// it was, it keeps its group). A refused calculation leaves it as it was.
bool CalcolaParticolare(TUdf_Dati& d, int32_t IndUnione, bool CalcoloCompletoRipristino);

// Designs every node marked possible that has no joint yet, and every
// node a purlin ends at, not discarded, that admits a kind our designers
// cover: a column node side by side with the first kind of each side our
// designers cover, any other node by its recognised kind, or where the
// recognition names none we design a purlin's lap it admits (bolted
// before welded). Progettati counts the nodes whose every
// tried joint came out designed; Rifiutati every other node tried, among them
// the Parziali, nodes where something is designed (and registered) and
// something not: column nodes where some sides are designed and others
// refused, and joints registered with a part left undesigned (a braced base:
// its plate, not the braces' connection). The messages of the refusals and of
// the parts left undesigned, in node order, one for each such side of a
// column node. Legno counts the nodes admitting timber kinds only: no steel
// joint is possible there, so they are left to the timber joints' window,
// neither tried nor refused.
struct TEsitoElaborazione {
    int Progettati = 0, Rifiutati = 0, Parziali = 0, Legno = 0;
    std::vector<std::string> Messaggi;
};
TEsitoElaborazione UDF_Elaborazione(TUdf_Dati& d);
// One node as the batch designs it (whether it is marked possible or holds
// a joint already is the caller's to ask); its outcome added to `e`.
// `Scelte` gives a side ("Avanti", ..., "" for a node of one list) the kind
// to design there in place of its first one our designers cover; a kind the
// side does not offer, or no designer of ours designs, is not taken. A node
// of beams whose recognised kind has no designer of ours takes a purlin's
// lap it admits (bolted before welded); offering only other kinds, it is
// refused with them named, to be chosen in the window.
// A kind's short label: family and number ("CE 8").
std::string SiglaTipo(TEnumUnioni k);
// A designed joint's outcome as the window and the batch say it, led by
// its kind ("CE 8: verificato in parte: ...").
std::string TestoEsitoUnione(TEnumUnioni k, const TEsitoUnione& e);
void ElaboraNodo(TUdf_Dati& d, int32_t n, TEsitoElaborazione& e, bool CalcoloCompletoRipristino = false,
                 const std::map<std::string, TEnumUnioni>& Scelte = {});

// The kinds a node admits as the recognition finds them: for a column node
// side by side ("Avanti", "Dietro", "Destra", "Sinistra" and the side's
// list), for beams alone the beam-to-beam chooser's list, else the one kind
// recognised (side ""). Steel kinds only: the timber kinds are the timber
// joints' window's. Empty for a node that admits none.
struct TUnioniAmmesse {
    std::string Lato;
    std::vector<TEnumUnioni> Tipi;
};
std::vector<TUnioniAmmesse> UnioniAmmesseNodo(TUdf_Dati& d, int32_t n);

// A joint can be designed at the node: the recognition marked it possible,
// or it admits a kind our designers cover (purlins lapped over a beam or a
// lattice girder's top chord, which the recognition does not name).
bool NodoProgettabile(TUdf_Dati& d, int32_t n);

// The nodes the steel window lists (marked possible, or not discarded
// where the timber joints' window has a place), without a joint, where no
// steel kind is admitted and timber joints are (the recognition admits timber kinds
// there, or the timber joints' window has a beam's end or a column's foot
// there): no steel joint is possible at them, the timber joints' window
// designs them. In node order.
std::vector<int32_t> NodiSoloLegno(TUdf_Dati& d);

// A stored steel-member joint designed again on a copy of its record, its
// checks into `e` ("verificato" only of a joint whole and holding); false,
// with the reason, for a record that does not come out as it was stored.
// The record does not keep its code: these two take the code in force
// (`progettisti::NormaUnioni`), which `RiprogettaUnione` and
// `DocumentiUnione` set from the model.
bool RiprogettaUnioneTM(const TDatiUdfTM& rec, TEsitoUnione& e, std::string& motivo);

// A stored steel-member joint checked, not designed again, under the
// forces of one step of a seismic assessment at its beams' end (daN and
// daN·m as the record keeps them, the moment signed as the record's): its
// plates, bolts and welds as stored, its steel as stored (an existing one
// already at its mean over FC), its bolts' strengths over `FCBulloni`, the
// partial factors of `Norma`. Checked: the end plate between two beams in
// line (kind 07) and a beam's end plate on a column's flange, web or
// counter-plate (10, 11, 36) with the column's own forces of the step,
// below and above the node (the least and greatest axial force, tension
// positive; the moments' and the shear's sizes), and the moment of a beam
// on the column's other flange (its largest and least, the record's
// sign); a beam's fin plate on a column's flange or web (28 to 31) with
// its bolts as stored, `VOpposto` the shear of a beam on the web's other
// face on a plate of its own (a moment beyond the 10 daN·m the fin plate
// takes as none is not computed: the plate does not pass it); a hinged or
// fixed base plate (01, 02) with its column's step forces (`Nmin`, `Nmax`,
// the shears' sizes `V` and `VFuori`, the moments' `Mmax` and, weak axis,
// `Colonna[0].Mdebole`), the plate as stored and its column's fillets as
// its design on the record's forces gives them, its anchors' steel over
// `FCBulloni` as the bolts', every check computed (a
// fillet that design did not make, or the concrete without the anchors'
// embedment, under a force: not computed); a braced base (05) the same with
// its braces' step forces (`Controventi`) added as its design adds them, and
// its braces' connection as stored (the gusset, each brace's bolts and the
// fillets' throats, the bolts over FC) checked under them, both parts'
// checks in the result, its ratio the larger (a connection the design on
// the record's forces does not give again: "va ricalcolata"). Not computed,
// with the reason: any other kind (two plates on the web, a seat angle,
// braces' gussets elsewhere, a hinged or fixed base with braces), a braced
// base whose braces' connection was not designed, a column stiffened or plated by its design (its
// reinforcement would be designed again, not checked), a record not
// designed or without the column's forces.
struct TForzePassoUnione {
    double Mmax = 0, Mmin = 0, V = 0, VFuori = 0, Nmax = 0, Nmin = 0, VOpposto = 0;
    struct TColonna {
        double Nmin = 0, Nmax = 0, M = 0, Mdebole = 0, V = 0;
    };
    std::array<TColonna, 2> Colonna{};
    double MAltraMax = 0, MAltraMin = 0;
    // A braced base's braces by the record's places 1 to 4: the step's
    // elevation, axial force's extremes and end shear's size, as the record
    // keeps them (`Presente` false: no brace of the joint in that place).
    struct TControvento {
        bool Presente = false;
        double Alzo = 0, Nmax = 0, Nmin = 0, V = 0;
    };
    std::array<TControvento, 4> Controventi{};
};
progettisti::TVerificaUnione VerificaUnioneTMPasso(const TDatiUdfTM& rec, const TForzePassoUnione& f,
                                                   double FCBulloni, vantor::TNormativa Norma);

// The parts a stored steel-member joint's record holds of its design as
// they were designed, read without designing again: a base's plate (its
// outline and thickness, the column's steel) and its anchors (diameter,
// class, count, length from the embedment kept), as the formwork plans
// read them. `Resto` names what the design is made of beyond them that the
// record does not hold (the welds; a braced base's connection of its
// braces). False for a record that holds none (a kind of another shape, or
// not designed).
bool PartiSalvateTM(const TDatiUdfTM& rec, progettisti::TPartiUnione& p, std::string& resto);

// The forces at its node of the stored steel-member joint `u` from its
// members as `d.Selez` holds them (CercAsteNodo_ElaboraSollecitazioni at
// the node), in the record's convention and units as the design takes them
// into the record: the joint's beams (its first and second) with every
// pairing of their extremes, the columns' least and greatest axial force
// and largest moments and shear, a beam on the column's other flange, a
// beam's shear on the web's other face, a braced base's braces (a member of
// the joint no longer at the node: NaN, not computed).
TForzePassoUnione ForzePassoUnioneTM(TUdf_Dati& d, const TUdf_Dati_DatiUnioni& u);
// The same from the members as `Selez` holds them, the joint model only read.
TForzePassoUnione ForzePassoUnioneTM(const TUdf_Dati& d, const TUdf_Dati_SelezElementi& Selez,
                                     const TUdf_Dati_DatiUnioni& u);

// Every stored joint at node `nodo` of the joint model, its members' forces
// as `d.Selez` holds them (the step's), checked as it is (VerificaUnioneTMPasso), kinds without a check
// of an existing joint not computed with the reason; the node's capacity
// multiplier on the chord from `LamdaPrecedente` (NaN: none) and its
// ratio to `Lamda` (CapacitaUnionePerInterpolazione).
checks::TEsitoUnioniNodoPGA VerificaUnioniNodoPGA(TUdf_Dati& d, int32_t nodo, double FCBulloni,
                                                  vantor::TNormativa Norma, double Lamda, double LamdaPrecedente,
                                                  double RapportoPrecedente);
// The same with the members as `Selez` holds them, the joint model only read.
checks::TEsitoUnioniNodoPGA VerificaUnioniNodoPGA(const TUdf_Dati& d, const TUdf_Dati_SelezElementi& Selez,
                                                  int32_t nodo, double FCBulloni, vantor::TNormativa Norma,
                                                  double Lamda, double LamdaPrecedente, double RapportoPrecedente);
// The check the node checker of the assessment calls for a steel node: the
// joint model rebuilt from the building, the project's joints' file put
// into it (once for the run when the request carries the run's memory,
// built again when the file changes), the node found by its solver node,
// its members' end forces from the step's envelope of the limit state. No
// file, or no joint at the node: none present.
checks::TEsitoUnioniNodoPGA VerificaUnioniAcciaioPGA(const checks::TRichiestaUnioniNodoPGA& q);
// Installs it in the checks (the program at start-up, the command-line road
// of app/tools for its run).
void InstallaVerificaUnioniAcciaioPGA();

// The stored steel joints of the project `base` at nodes of the joint model
// the checks keep no node record of (`nodiSef`: the solver nodes of those
// records): beam splices, beams on beams away from columns. One line each,
// its kind's description and its node; none without the joints' file.
std::vector<std::string> UnioniAcciaioFuoriDaiNodi(nubrel::TInputMovra& m, const std::filesystem::path& base,
                                                   std::vector<int32_t> nodiSef);

// The report and the sheets of a stored steel-member joint: its designer
// run again on a copy of its record, the report written into the document
// open (none open: into `rtf`; both empty: none), the sheets under
// `disegno` (the name without the sheet's suffix; empty: none). A record
// that does not come out designed again as it was stored writes nothing.
// False with the reason in Italian when something asked is not written (a
// kind without a sheet of ours among them).
bool DocumentiUnioneTM(const TDatiUdfTM& rec, const std::filesystem::path& rtf, const std::filesystem::path& disegno,
                       std::vector<std::filesystem::path>& fogli, std::string& motivo);

// The butt-welded splices of the welded and lapped family: two steel
// columns end to end (01, the columns at `AstaPri1` and `AstaPri2` of the
// node's columns) and two beams in line (02, of its beams), of one I
// profile, by full-penetration butt welds designed with both members'
// actions at the node; registered in slot 1 with their two members, a new
// pair of beams cut at the joint's plan and elevation angles. A kind of
// the family not among them is refused by name.
bool KindSaldatoDiTesta(TEnumUnioni k);
bool Unione_UdfCE_01_02(TUdf_Dati& d, const TCasoUnione& c);
// A secondary beam butt-welded on a primary beam's web (03: the secondary
// at `AstaSec1`, or `AstaSec2` when that is 0, the primary `AstaPri1`
// with `AstaPri2` continuing it, a secondary on the web's other side at
// `AstaSec2`; slot `Direzione`) and a beam on a steel column's flange or
// web (04: the beam at `AstaPri1` of the node's beams, the side
// `Direzione` 1 to 4, the beam on the column's other side at `AstaSec2`,
// whose shear the web or whose moment the web panel takes too):
// the beam's section at the cut and its support's face; the secondary
// must lie within the primary's straight web at the node. Registered with
// the beam (and the primary), the beam shortened to the face and cut at
// the joint's angles, a lone primary lengthened.
bool Unione_UdfCE_03(TUdf_Dati& d, const TCasoUnione& c);
bool Unione_UdfCE_04(TUdf_Dati& d, const TCasoUnione& c);
// Purlins lapped over a supporting beam and welded (06: the purlin at
// `AstaSec1`, or `AstaSec2` when that is 0, a second purlin in line at
// `AstaSec2`, the beam at `AstaPri1`, or `AstaPri2` when that is 0,
// continuing at `AstaPri2`; slot `Direzione`): two fillet welds along the
// purlin's edges over the beam's flange, the least throat that holds; a
// lone purlin reaching half the overlap beyond the node, the purlins cut
// at the joint's plan angle. Verified in part (the webs under the
// reaction are not checked).
bool Unione_UdfCE_06(TUdf_Dati& d, const TCasoUnione& c);
// The same over a lattice girder's top chord (05: the purlin at
// `AstaPri1` of the node's beams, or `AstaPri2` when that is 0, a second
// in line at `AstaPri2`, merged through the node; the chord under the
// purlin as the node's lattice members give it, none refused).
bool Unione_UdfCE_05(TUdf_Dati& d, const TCasoUnione& c);
// The same bolted through the two flanges (07 over a lattice girder's top
// chord as 05, 08 over a beam as 06): the overlap plate and the support's
// undrilled strip worked out first, the fewest rows of the record's bolts
// that hold; verified in part.
bool Unione_UdfCE_07(TUdf_Dati& d, const TCasoUnione& c);
bool Unione_UdfCE_08(TUdf_Dati& d, const TCasoUnione& c);
bool KindSovrappostoSaldato(TEnumUnioni k);
// Purlins lapped over their support, welded or bolted (05 to 08).
bool KindSovrapposto(TEnumUnioni k);
// The correlation factor of fillet welds on a steel of that yield
// strength (EN 1993-1-8 Table 4.1), and the ultimate strength of the grade
// that yield strength reaches (EN 10025-2; N/mm²).
double BetaWAcciaio(double fy);
double FuAcciaio(double fy);
// A stored butt-welded splice reopened: designed again on its record and
// stored back, keeping its group; false, with the reason, when it does
// not hold.
bool CalcolaParticolareCE(TUdf_Dati& d, int32_t IndUnione);
// A stored CE record designed again (its checks into `e`), and its report
// and sheets as `DocumentiUnioneTM` writes a steel-member joint's.
bool RiprogettaUnioneCE(const std::vector<uint8_t>& rec, TEnumUnioni k, TEsitoUnione& e, std::string& motivo);
bool DocumentiUnioneCE(const std::vector<uint8_t>& rec, TEnumUnioni k, const std::filesystem::path& rtf,
                       const std::filesystem::path& disegno, std::vector<std::filesystem::path>& fogli,
                       std::string& motivo);
// A registered joint of either designed family designed again on its
// stored record (its plates, bolts and welds in `e.Parti`), and its documents (false, with the reason, for a joint
// without a record or a designer of ours).
bool RiprogettaUnione(const TUdf_Dati& d, const TUdf_Dati_DatiUnioni& u, TEsitoUnione& e, std::string& motivo);
bool DocumentiUnione(const TUdf_Dati& d, const TUdf_Dati_DatiUnioni& u, const std::filesystem::path& rtf,
                     const std::filesystem::path& disegno, std::vector<std::filesystem::path>& fogli,
                     std::string& motivo);

// Writes ".UnioniDiForza"; a file there of a newer version than this
// program writes is not overwritten: the user is told and false returned.
bool SalvaUnioni(const TUdf_Dati& d, const std::filesystem::path& file);

} // namespace udf
