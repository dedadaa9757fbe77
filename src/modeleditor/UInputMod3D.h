#pragma once
// The edits of the 3D frame-model editor without its widgets: nodes placed
// on members (a split), moved and deleted; members joined between two
// nodes, cantilevers, splits into equal parts; the window selection and the
// commands it applies; the load of an area handed to the members that bound
// it; the values of the node frame; and the contract by which every input
// frame applies its values to the selection as one undo step. Each edit is
// one undo group of the model (or part of the caller's group when
// `ultimaOpGruppo` is false); a refused edit raises vantor::EMovra with an
// Italian message and leaves the model as it was.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "modeleditor/ModTel3D_DefTipi.h"
#include "platform/corlin/Plot3d_scena.h"
#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
}
namespace corlin {
struct TScenaPanel3D;
}

namespace modeleditor {

class TStatoMod3D;

// ---- the frame contract
// Applies `assegna` to selection slots 1..n (slot 0 holds nothing): with one
// element the setter closes the group itself (ultimaOpGruppo true); with
// more each call passes false and the group is closed once, with the notice
// of `codiceElemento`, operation 5 (several changed), field set {6}. An
// empty selection changes nothing. Returns how many assignments succeeded.
int ApplicaASelezione(nubrel::TInputMovra& m, const std::vector<TInfoElemMod3d>& selElem, int codiceElemento,
                      const std::function<bool(const TInfoElemMod3d&, bool ultimaOpGruppo)>& assegna);

// ---- nodes
// The storey a new node at height z belongs to: the lowest storey whose
// level is not below z (within 0.1 cm). Raises "Il nodo è fuori da ogni
// piano del modello" below the foundation level or above the top storey.
int PianoDelNodo(const nubrel::TInputMovra& m, float z);

struct TEsitoSpezza {
    int PianoNodo = 0, NumNodo = 0; // the new node
    int NumAsta = 0;                // the new second piece (on the member's storey)
};
// Splits member (piano, num) at the point of its axis nearest to p: the
// member keeps its first end and ends at the new node; a new piece, with the
// member's data, runs from the node to the old second end. The loads at the
// node are the member's interpolated there; the inner ends are fixed.
// Refused at an end ("Nodi coincidenti") and outside every storey.
TEsitoSpezza SpezzaAsta(nubrel::TInputMovra& m, int piano, int num, const vantor::TPoint3DS& p,
                        bool ultimaOpGruppo = true);
// Splits a member into `parti` equal pieces (2 or more; "Il numero di tratti
// deve essere almeno 2" otherwise). Returns the pieces start to end.
nubrel::TVetPiano_Num SpezzaAstaInParti(nubrel::TInputMovra& m, int piano, int num, int parti,
                                        bool ultimaOpGruppo = true);
// An arch through the two ends of member A-B and the point `dx` cm along
// the member from its first end (`daIniziale`) or from its second, `dz` cm
// off it along its local z (in the vertical plane through the member;
// global y for a vertical one): the circle's centre and radius in the
// member's plane, the angle of A and the signed sweep from A to B through
// that point. Refused for a point not between the two ends ("Il punto
// dell'arco deve cadere tra i due nodi dell'asta") or on the member ("La
// freccia dell'arco non può essere nulla").
struct TArcoAsta {
    vantor::TPoint3DS A{}, X{}, Z{}; // first end, unit vectors along the member and its local z
    double L = 0, Cs = 0, Ch = 0, R = 0, TetaA = 0, Ampiezza = 0;
    double Lunghezza() const { return R * std::abs(Ampiezza); }
    // The point at fraction u (0..1) of the arc.
    vantor::TPoint3DS Punto(double u) const;
};
TArcoAsta ArcoAsta(const vantor::TPoint3DS& a, const vantor::TPoint3DS& b, bool daIniziale, double dx, double dz);
// Splits a member into `parti` pieces whose inner nodes lie on the arch at
// equal angles (SpezzaAstaInParti, then each inner node moved onto the arc):
// one undo group; a refusal of any node takes the whole split back.
nubrel::TVetPiano_Num SpezzaAstaInArco(nubrel::TInputMovra& m, int piano, int num, int parti, bool daIniziale,
                                       double dx, double dz, bool ultimaOpGruppo = true);
// Moves a node placed by the editor (kind 1 or 3); fixed-line nodes move
// with their line in the plan ("Il nodo di un filo fisso si sposta dalla
// pianta"). Refused outside every storey.
void SpostaNodo(nubrel::TInputMovra& m, int piano, int num, const vantor::TPoint3DS& p, bool ultimaOpGruppo = true);
// Deletes a node placed by the editor: a node between two pieces joins them
// again into the first; a cantilever end goes with its member. Later nodes
// and members of the storey move down one number.
void CancellaNodo(nubrel::TInputMovra& m, int piano, int num, bool ultimaOpGruppo = true);

// ---- members
// A member between node A and node B of section type `sezione`: vertical
// (kind 3) when the two share their plan position, else a 3D member (kind
// 2); stored on the higher of the two storeys. Refused for coincident nodes
// ("Nodi coincidenti") and when the two are already joined. A column on a
// fixed line from one storey to the next, or a beam between two fixed lines
// of a storey, gets its column or beam-line record as the plan editor gives
// it (TInputMovra::InserisciAstaConRecord).
nubrel::TPianoNum IntroduciAsta(nubrel::TInputMovra& m, int sA, int nA, int sB, int nB, int sezione,
                                bool ultimaOpGruppo = true);
// Point input of members: joins the nodes of `punti` (slot 0 holds
// nothing) 1-2, 2-3, ..., each end on the storey its copies share with the
// other's (intervalloPianiComune); the first refusal stops the chain, its
// message goes to `errore`, and the members made before it stay. One undo
// step for all (none when nothing was made). Returns the members made.
// `sezionePer`, when given, gives each member its type from its two ends
// (`sezione` is then not read).
std::vector<nubrel::TPianoNum> IntroduciAsteDaPunti(
    nubrel::TInputMovra& m, const std::vector<TInfoElemMod3d>& punti, int sezione, std::string& errore,
    const std::function<int(const vantor::TPoint3DS&, const vantor::TPoint3DS&)>& sezionePer = {});
// The free end of a cantilever of length L rooted at P2 that continues the
// direction from P1 to P2.
vantor::TPoint3DS PuntoMensola(const vantor::TPoint3DS& p1, const vantor::TPoint3DS& p2, double lunghezza);
struct TEsitoMensola {
    int NumNodo = 0, NumAsta = 0; // both on the root's storey
};
// A cantilever from node (piano, num) to a new end node at `e` (kind 3).
TEsitoMensola IntroduciMensola(nubrel::TInputMovra& m, int piano, int num, const vantor::TPoint3DS& e, int sezione,
                               bool ultimaOpGruppo = true);
// Deletes the members with the given pick codes (other kinds are skipped)
// and the editor's nodes that no member reaches any more: one undo group,
// none when nothing was deleted. Returns the members deleted.
int CancellaAste(nubrel::TInputMovra& m, const std::vector<TInfoElemMod3d>& elementi);

// ---- purlins
// The static scheme of the purlins: the releases of their two ends.
enum class TTipoSchemaInputAutoArcarecci : uint8_t { IncastroIncastro, CernieraCerniera, CernieraCarrello };
const std::string& DescrTTipoSchemaInputAutoArcarecci(TTipoSchemaInputAutoArcarecci s);
struct TDatiArcarecci {
    int Sezione = 0; // section type of the purlins
    TTipoSchemaInputAutoArcarecci Schema = TTipoSchemaInputAutoArcarecci::CernieraCerniera;
    float InterasseMax = 150;      // cm
    float carPerm = 0, carAcc = 0; // daN/m²: permanent (the floor's own weight included) and variable
    bool SeguiFalda = true;        // "Rot. assi automatica"
};
// Purlins between two parallel members: one at each end of their common
// length and at equal intervals between (n = ceil(L / InterasseMax)
// intervals), square to the first member, each end on a node of its member
// (a node inserted on the member, or the member's end node there); none
// where a member already joins the two at that place: that member (an edge
// beam, the purlin of the next bay) takes the place's strip of the area
// loads added to its own, so that the strips cover the common length once
// (a run that would make no purlin is refused). End releases by the
// scheme (both end rotations for "Cerniera-Cerniera", also the axial force
// at the second end for "Cerniera-Carrello"). Each purlin carries, in
// global Z, the area loads times its tributary width (the interval, half of
// it at the two ends): the permanent in action 1, the variable in action 2,
// in place of any load it had. Refused with its reason, the model
// unchanged, for members not parallel or not facing each other, a spacing
// not positive or larger than the common length. One undo step. Returns
// the purlins made. With SeguiFalda each purlin's section is turned about
// its axis so that its local z stands square to the plane of the two
// members (the roof's slope), pointing up: a purlin on rafters of slope a
// takes the rotation a; between level members it stays unturned.
std::vector<nubrel::TPianoNum> IntroduciArcarecci(nubrel::TInputMovra& m, int piano1, int num1, int piano2, int num2,
                                                  const TDatiArcarecci& d, bool ultimaOpGruppo = true);

// The purlin frame's values: the section (a steel profile of the
// catalogue's I and H or angle families by its designation, or a timber
// rectangle B x H), the scheme, the area loads (the storey's default ones,
// or those typed plus the own weight of a floor type) and the greatest
// spacing the purlins may have.
enum class TMaterialeArcarecci : uint8_t { Acciaio, LegnoRettangolare };
struct TValoriFrameArcarecci {
    TMaterialeArcarecci Materiale = TMaterialeArcarecci::Acciaio;
    std::string Profilato;               // designation, "" none chosen
    int B = 30, H = 50;                  // cm, timber
    TTipoSchemaInputAutoArcarecci Schema = TTipoSchemaInputAutoArcarecci::CernieraCerniera;
    bool CarDefault = true;              // "Usa carichi di piano"
    int carPerm = 200, carAcc = 200;     // daN/m², typed
    int numMatSolaio = 1;                // floor type (from 1) whose own weight adds to the typed permanent load
    int InterasseMax = 150;              // cm
    bool SeguiFalda = true;              // "Rot. assi automatica": the sections follow the members' slope
};
// Timber, or a profile chosen.
bool profilatoScelto(const TValoriFrameArcarecci& v);
// The purlins' section type: a type of the model with the same shape,
// material and dimensions, else a new one ("Arcareccio <material> BxH", or
// the profile's designation), added to the open undo group. The first
// structural steel or timber of the model is its material. Refused, nothing
// changed, without that material or with a designation the catalogue lacks.
int SezioneArcarecci(nubrel::TInputMovra& m, const TValoriFrameArcarecci& v);
// The data of the insertion: the permanent load (the storey's G1 + G2, or
// the typed one plus the floor type's own weight), the variable one (the
// storey's Q, or the typed one), daN/m², of storey `pianoRifCarichi`.
TDatiArcarecci getDati(const nubrel::TInputMovra& m, const TValoriFrameArcarecci& v, int pianoRifCarichi, int sezione);
// The point input of the purlins: between each pair of consecutive members
// of `aste` (slot 0 holds nothing), with the loads of the first member's
// storey; every pair, the section type and the nodes in one undo step. The
// first refusal takes everything back and raises its message.
std::vector<nubrel::TPianoNum> IntroduciArcarecciDaPunti(nubrel::TInputMovra& m, const std::vector<TInfoElemMod3d>& aste,
                                                         const TValoriFrameArcarecci& v);
// The purlin-hinge buttons: every purlin of the model hinged in bending at
// both ends (`cerniere`), or fixed; one undo step, none when nothing changes.
// Returns the purlins changed.
int IntroduciVincoliInterniArcarecci(nubrel::TInputMovra& m, bool cerniere);

// ---- window selection
// The pick codes of the objects of the pick scene whose every point falls
// inside the window (x0, y0)-(x1, y1) of a w x h picture drawn with `c`,
// each once, in scene order.
std::vector<int32_t> CodiciInFinestra(const corlin::TScenaPanel3D& s, const corlin::TCameraPlot& c, int w, int h, double x0,
                                      double y0, double x1, double y1);
// The elements (storey and number from the model) of those codes.
std::vector<TInfoElemMod3d> ElementiDaCodici(const nubrel::TInputMovra& m, const std::vector<int32_t>& codici);

// ---- load from an area
// Hands an area load q (daN/m², downward) to the members that bound it:
// each consecutive pair of the list bounds one panel spanning between them,
// and each of the two takes q times half their distance as a uniform load
// in global Z (daN/m), added to what it holds for the action (kind 1, 2 or
// 9 with user action `numAzUtente`). The two of a pair must be parallel
// ("Le aste che delimitano l'area devono essere parallele"). With
// `zLocale` the load acts along the local z of the loaded area instead (the
// normal of the plane through the two members, the load pointing down it:
// global X, Y and Z components); refused for a vertical area ("Il piano di
// carico è verticale: l'asse Z locale non ha verso") and for the permanent
// and variable actions, which are weights and act down global Z. One undo
// group.
void CaricoDaArea(nubrel::TInputMovra& m, const nubrel::TVetPiano_Num& aste, int tipoAzione, int numAzUtente, float q,
                  bool ultimaOpGruppo = true, bool zLocale = false);

// ---- node frame values
enum class TPaginaFrameNodo : uint8_t { DistXYQuota, Dist3D, Coordinate };
struct TValoriFrameNodo {
    TPaginaFrameNodo Pagina = TPaginaFrameNodo::Coordinate;
    bool RispettoIniziale = true;   // "INIZIALE" in the reference combo
    float DistXY = 0, Quota = 0, Dist3D = 0;
    vantor::TPoint3DS P{};          // typed coordinates
    bool LunghezzaMensola = true;   // cantilever end: by its length
    float LungMensola = 0;
    // How the joint checks take the node: 0 "Automatico" (from the members
    // that frame into it), 1 "Confinato", 2 "Non confinato".
    uint8_t TipoConfinamento = 0;
};
// The two ends the distances of a node on a member are measured from (the
// far ends of the two pieces that meet at it), or the root of a
// cantilever end in `pi`.
void EstremiFrameNodo(const nubrel::TInputMovra& m, int piano, int num, vantor::TPoint3DS& pi, vantor::TPoint3DS& pf);
// The fields the frame shows for the node's present position.
TValoriFrameNodo ValoriFrameNodo(const nubrel::TInputMovra& m, int piano, int num, TPaginaFrameNodo pagina,
                                 bool rispettoIniziale);
// The position the frame's values give.
vantor::TPoint3DS PosizioneFrameNodo(const nubrel::TInputMovra& m, int piano, int num, const TValoriFrameNodo& v);
// "A&pplica": moves a node on a member or a cantilever end there
// (SpostaNodo; a fixed-line node moves with its line, not here) and sets the
// node's confinement type, one undo step; a refused position writes
// nothing.
void ApplicaFrameNodo(nubrel::TInputMovra& m, int piano, int num, const TValoriFrameNodo& v, bool ultimaOpGruppo = true);

// ---- the pick handlers of the nodes and members kinds
// The point of member (piano, num) under the screen point (x, y) of a w x h
// picture of the box [min, max] drawn with `c`.
vantor::TPoint3DS PuntoSuAstaDaSchermo(const nubrel::TInputMovra& m, int piano, int num, const corlin::TCameraPlot& c,
                                       const corlin::TPunto3& min, const corlin::TPunto3& max, int w, int h, double x,
                                       double y);
// `Panel3D1Selezione` for the nodes and members kinds: with "Introduci" a
// pick on a member inserts a node there (the group stays open while the
// node follows the next picks; terminaOpTemp confirms or takes it back),
// with "Modifica" a node is picked and then moved by the next picks, with
// "Cancella" the picked node or member goes (one undo step). `cursore` is
// the panel's 3D point of the pick. True when the model changed.
bool Panel3D1Selezione(TStatoMod3D& s, int32_t codice, const vantor::TPoint3DS& cursore);
// `Panel3D1SelezioneFinestra` for the same kinds: "Cancella multiplo"
// deletes every member (or editor's node) caught, one undo step, none when
// nothing was caught. Returns the elements deleted.
int Panel3D1SelezioneFinestra(TStatoMod3D& s, const std::vector<int32_t>& codici);

} // namespace modeleditor
