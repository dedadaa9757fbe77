#pragma once
// A column line: the pieces of one fixed line storey over storey, gathered
// from their check records (and, where a storey has none, from the model),
// the nodes between them, and the longitudinal bars of the whole line: each
// piece's bars from the bars its check sections ask for, lapped into the
// piece above, anchored into the node at the top of the line and into the
// foundation at its foot. The drawing of the line and the bar schedules
// take the same bars from here.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checkdata/records/UDistintaFerri.h"
#include "checkdata/sections/UStaffatureSezione.h"
#include "checks/sections/UArmInSezTrasv.h"
#include "checks/bars/UFerriTravata.h"
#include "platform/quarnet/Ustrutturedatislu.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
}
namespace checkdata {
struct TNodoStru;
}

namespace checks {

// The steel of a composite piece (a steel profile in the concrete), cm
// about the section's centre: the profile (depth h along the section's y,
// flange width b, web tw, flange tf; h 0 when its check input has none) and
// the bars (x, y, diameter in mm) where its check placed them; a filled
// tube's wall (its outline the tube's outer face; no profile of its own
// but in an I-in-tube section).
struct TAcciaioCompostoPilastrata {
    float h = 0, b = 0, tw = 0, tf = 0;
    std::vector<std::array<float, 3>> Barre;
    float fy = 0; // the profile steel's yield strength as its check took it, N/mm²
    float Tubo = 0; // the tube's wall, cm (0: no tube)
};

// One piece of the line, from its foot up.
// A bar put in for an existing column's member: cm from the lower-left
// corner of the section's box, mm.
struct TBarraRilevataPilastrata {
    float x = 0, y = 0;
    uint8_t Diametro = 0;
};

struct TPezzoPilastrata {
    float ZPiede = 0, ZTesta = 0;    // levels, cm
    uint8_t Piano = 0;
    float Cop = 0;                   // cm
    float HTravePiede = 0, HTraveTesta = 0; // deepest beam (or foundation) met at foot and head, cm
    TMaterialiAncoraggio Mat;        // no strength: a piece without bars
    std::array<TArmInSezTrasv, 3> Sezioni{}; // head, mid-height, foot
    // 1-based ".Colonne" record of the piece; 0 for a piece the model alone
    // gives (a storey the checks left out).
    int32_t NumColonna = 0;
    int32_t Tipologia = 0;
    char16_t Forma = 0;
    bool MatCls = false;             // a concrete piece with a check record
    float Larg = 0, Prof = 0;        // section along the drawing plane and across it, cm (0: not known)
    // A tee, double tee, angle or cross section: its outline, cm from the
    // lower-left corner of its bounding box (Larg x Prof); empty for the
    // other shapes.
    vantor::TVetPointS Contorno;
    // An existing piece under a PGA assessment: the bars are the ones the
    // assessment assumed in place, with no anchorage or lap length added.
    bool Esistente = false;
    // Such a piece of a tee, double tee, angle or cross: the bars put in for
    // it, drawn and billed as they are (the counts of Sezioni place them by
    // the box only, and laying them again round the outline would draw bars
    // the column has not). Empty for any other piece.
    std::vector<TBarraRilevataPilastrata> BarreRilevate;
    // The storey below has neither a check record nor a model column: the
    // line starts again at this piece's foot.
    bool Interrotta = false;
    checkdata::TStaffature Staffe;   // of the shear check; NumBlocchi 0 when none
    // A concrete piece with a composite section: no bars of the plain check;
    // its steel is read from its check input by the drawing (the bars'
    // builder lays no bars of it).
    bool Composta = false;
    // Such a piece whose concrete is cast inside a steel tube
    // (TuboColonnaComposta): no ties in its joint.
    bool TuboComposta = false;
    TAcciaioCompostoPilastrata Profilo;
    // The ductility letter whose seismic detailing binds the piece (a new
    // column of a dissipative storey in class A or B, DCM or DCH, under a
    // code that has such detailing: the column check's own gate), 0 none.
    char ClasseDettagli = 0;
    // The critical zone at each end of a piece the seismic detailing binds,
    // cm: the longer of ZonaCriticaPilastrata for its letter and the length
    // its check laid the dense tie blocks by; 0 in any other case. The laps
    // onto its bars are kept above the one at its foot.
    float ZonaCritica = 0;
    // A piece of a Eurocode model in class DCM or DCH whose detailing binds
    // it: the anchorage of its bars in a joint is counted from 5 diameters
    // inside the joint's face, where cyclic yielding has spoilt the bond
    // (EN 1998-1 5.6.2.2): in the head node, in the node below for bars
    // going down into it (a larger piece over a smaller one), and at the
    // foot of the line in the foundation or the plinth's starters.
    bool PenetrazioneNodo = false;
    std::string Cls, Acciaio, AcciaioStaffe; // material descriptions
};

// An existing column under assessment drawn with what its assessment
// checked: the bars and the ties put in for its member (the model's
// input), never the bars a design run laid in its record. The three
// sections (head, mid-height, foot) take the input's bars: corners, the
// faces along the section's width (bottom and top), the faces along its
// depth; `staffe` one zone of the input's ties at their spacing over
// `altezza` (cm), one hoop held by the corner bars, its corners (mm about
// the section's middle, `Larg` x `Prof` cm) on their axes as a shear record
// keeps them. False, with nothing changed, for a member without input
// bars.
// The outline of section type `tipo` when it is a tee, double tee, angle or
// cross (the shapes whose bars the column check lays round the polygon of
// the bar axes), cm from the lower-left corner of its bounding box; empty
// for the other shapes.
vantor::TVetPointS ContornoPoligonalePilastrata(const nubrel::TInputMovra& m, int tipo);
// Section s of such a piece with its bars where the column check lays them
// (a bar at every corner of the outline moved inwards to the bar axes, the
// faces across X and across Y with the record's counts on their longest
// edge), cm from the lower-left corner. False, with no bars, for a piece
// without such an outline or whose arms cannot hold the bars.
bool SezionePoligonalePilastrata(const TPezzoPilastrata& p, const TArmInSezTrasv& s, quarnet::TSezioneNew& sez);
// The ties of such a piece as its shear record holds them since the check
// ties each arm of its own: the closed tie of each arm (mm about the middle
// of the box, corners on the bar axes). A record written before holds one
// hoop round all the bars, running outside the concrete beside the web:
// its hoops are then those of the arms on the piece's polygon of the bar
// axes (blocks, diameter and legs kept), as they are for a record without
// hoops. Any other piece, or a record whose hoops are the arms' already, is
// returned as it is.
checkdata::TStaffature StaffeBracciPilastrata(const TPezzoPilastrata& p, const checkdata::TStaffature& s);

// The bars and ties put in for an existing column's member `num` of storey
// `piano` (its first section), as its assessment checked them: the bars
// counted by their place in the larg x prof box, the ties one block of the
// input's spacing over `altezza` (cm). Their hoop holds the corner bars'
// axes about the section's middle; a tee, double tee, angle or cross
// (`contorno`, its outline from the box's lower left) has instead the
// closed tie of each arm, and `barre` (when given) the bars one by one as
// the input places them. False when the member has no bars.
bool ArmatureRilevateColonna(const nubrel::TInputMovra& m, int piano, int num, float larg, float prof, float cop,
                             float altezza, std::array<TArmInSezTrasv, 3>& sezioni, checkdata::TStaffature& staffe,
                             const vantor::TVetPointS& contorno = {},
                             std::vector<TBarraRilevataPilastrata>* barre = nullptr);

// The bar on whose axes a column's shear record puts the corners of its
// hoops (StaffeAttornoAlleBarre): the largest corner bar (mm) of its three
// sections, the largest of any bar when none has corner bars; 0 without
// bars.
uint8_t DiametroFerriStaffeColonna(const std::array<TArmInSezTrasv, 3>& sezioni);

// A concrete beam framing into a node, its axis through the fixed line:
// its direction in plan from the drawing plane (rad, counter-clockwise, 0
// towards the elevation's right), the width of its web over its whole
// depth and that depth, cm.
struct TTraveNodoPilastrata {
    float Angolo = 0, B = 0, H = 0;
};

// A node of the line: at the top of a piece (node 0 the foot of the line).
struct TNodoPilastrata {
    float Altezza = 0;      // depth of the node: the deepest beam or the foundation, cm
    // Joint stirrups the node check asks for inside the node.
    bool StaffeNodo = false;
    uint8_t DiamStaffeNodo = 0; // mm
    float PassoStaffeNodo = 0;  // mm
    // The joint's checks passed (a composite column's card lists its hoop
    // only then).
    bool Verificato = false;
    // The legs parallel to the section's x and y each row of those ties
    // must give, as the joint's check designed them (0: the column's own).
    int BracciNodoX = 0, BracciNodoY = 0;
    // No concrete column below the node: the ties the joint asks for are
    // laid from the foot of the piece above, down into the node.
    bool StaffePilSup = false;
    // The beams that leave the node in the drawing plane, towards the left
    // and the right of the elevation: depth (cm, 0 none) and whether of
    // concrete.
    float HSinistra = 0, HDestra = 0;
    bool ClsSinistra = false, ClsDestra = false;
    // The foot node of the line stands on a plinth (a direct footing or a
    // pile cap) whose sheet lays the starter bars: the line's bars start at
    // the foot and lap onto them, so that no steel in the plinth is billed
    // twice.
    bool Plinto = false;
    // The concrete beams that frame in, whatever their direction, once the
    // model's beams were read (TraviNote): what a bar of a larger piece
    // above can be anchored into under the floor. A node put together by
    // hand without them counts its whole depth under every bar.
    std::vector<TTraveNodoPilastrata> Travi;
    bool TraviNote = false;
    // The joint's record marks it confined by beams on its four sides (a
    // node without beams is no beam-column joint: never marked here).
    bool Confinato = false;
};

// The ties the joint check of record `s` asks for inside the joint under
// code `norma`: a checked joint with a spacing and a diameter, not
// confined, or confined under NTC 2018 or under the Eurocodes in high
// ductility, which check those too (its ties are the ones the check
// counted on; NTC 2008 §7.4.6.2.3 waives the ties of a confined joint,
// and its check does not run there, nor under the Eurocodes' lower class,
// whose confined joints get the detailing's ties). False, with nothing
// set, else.
bool StaffeNodoDaVerifica(const checkdata::TNodoStru& s, vantor::TNormativa norma, uint8_t& fi, float& passo);
// The beams of the model at the node of fixed line `filo` on storey
// `piano`: those running within 0.1 rad of the drawing plane's direction
// `angolo` (rad) go to its right, those within 0.5 rad of the opposite one to
// its left (the last one met on each side), the others across it deepen
// the node. Beam depth: the height of its section type's outline. Every
// concrete beam goes into `Travi` with the width of its web (a rectangle's
// width, a tee's web; a beam of another shape is left out: no bar is
// taken as anchored in it).
void CalcolaTraviNodoPilastrata(const nubrel::TInputMovra& modello, int piano, int filo, float angolo,
                                TNodoPilastrata& nodo);

// Options of the bars of a column line (the column-line drawing's
// preferences): lap length in bar diameters, separate starter bars (kept
// with the preferences; the bars a piece below does not continue always
// have them), a bar continued into a thinner one of the piece above.
struct TOpzioniFerriPilastrata {
    uint8_t DiametriSovrapposizione = 60;
    bool SeparaFerriRichiamo = false;
    bool DiamDiversi = false;
};
// The options of the drawing preferences.
TOpzioniFerriPilastrata OpzioniFerriPilastrataPreferenze();

// A lap of the line's bars inside piece `Pezzo` (0-based): from level Da
// to level A (cm, the pieces' own levels), the thickest bar lapped there
// (mm). The ties along it are laid closer (TZonaStaffePilastro).
struct TSovrapposizionePilastrata {
    int32_t Pezzo = 0;
    float Da = 0, A = 0;
    uint8_t fi = 0;
};

// The bars of one column line, vertices 1..Nv in cm with the bar running
// along Y (x across the section, 0 on the bar's line), and the storey of
// each bar; with the pieces and nodes they were made from.
struct TPilastrataDis {
    std::vector<checkdata::TFerroTravata> Ferri;
    std::vector<uint8_t> FerriPiano;
    // Where the bars above lap: written with the bars.
    std::vector<TSovrapposizionePilastrata> Sovrapposizioni;
    int32_t Filo = 0;
    float AngoloAstaRad = 0; // direction of the drawing plane in plan
    // The widest piece with a check record, cm: the elevation centres the
    // pieces on it, as the bars are laid (a narrower first piece drawn
    // flush with a wider one above put its bars off their concrete).
    float Bbase = 0;
    float Altezza = 0;  // from the foot of the first piece to the top of the last, cm
    std::vector<TPezzoPilastrata> Pil;  // from the foot up
    std::vector<TNodoPilastrata> Nodi;  // Pil.size() + 1: node k at the top of piece k - 1, node 0 the foot
    int NumPil() const { return static_cast<int>(Pil.size()); }
    // Appends a piece with the node at its head.
    TPezzoPilastrata& AggiungiPilastro(const TPezzoPilastrata& p, const TNodoPilastrata& testa = {});
    // Level of a piece's foot in the drawing: from the foot of the line.
    float Base(int i) const { return Pil[static_cast<std::size_t>(i)].ZPiede - Pil.front().ZPiede; }
};

// A piece whose clear height (less its head node's depth) cannot hold its
// two critical zones and a lap between them, so that a lap of the line's
// bars stays at its floor inside the foot critical zone: the piece
// (0-based), its clear height, its critical zone and the longest lap
// there, cm. From the line's laps (Sovrapposizioni), one a piece.
struct TSovrapposizioneZonaCritica {
    int32_t Pezzo = 0;
    float Netta = 0, ZonaCritica = 0, Lap = 0;
};
std::vector<TSovrapposizioneZonaCritica> SovrapposizioniInZonaCritica(const TPilastrataDis& dis);

// The critical zone at each end of a column, cm, from its section's larger
// side hc and its clear height lc (cm), for the code and the ductility
// letter of the model: the checks' LunghezzaZonaCriticaColonna. 0 without
// a side or a height.
float ZonaCriticaPilastrata(vantor::TNormativa norma, char classe, float hc, float lc);

// The ties of a joint confined on its four sides by beams between the
// pieces `sotto` (its head in the joint) and `sopra` (its foot; none at the
// top of a line) under the Eurocodes, whose check leaves such a joint out:
// as a column's critical zones, their spacing doubled and 150 mm at most
// (EN 1998-1 5.4.3.3(1)-(2)): twice the closer of the two critical zones'
// spacings (the head block of the one below, the foot block of the one
// above), of the thicker of their ties. Only where the seismic detailing
// binds a piece it joins (ClasseDettagli, never an existing piece); false,
// with nothing set, else.
bool StaffeNodoConfinatoPilastrata(vantor::TNormativa norma, const TPezzoPilastrata& sotto,
                                   const TPezzoPilastrata* sopra, uint8_t& fi, float& passo);
// Lays those ties in each joint of the line its beams confine
// (TNodoPilastrata::Confinato) and whose check asked for none; the line's
// builder calls it once the pieces round each joint are known.
void StaffeNodiConfinatiPilastrata(TPilastrataDis& dis, vantor::TNormativa norma);

// Anchorage length (cm) of a column bar of diameter `fi` (mm) cast upright
// (good bond): the beam lines' design anchorage for the piece's materials,
// never below 40 diameters. 0 for an existing piece under assessment.
float AncoraggioPilastrata(const TPezzoPilastrata& p, uint8_t fi);
// Lap length (cm): the option's number of diameters, never below the
// code's lap of bars all lapped at one place. 0 for an existing piece.
float SovrapposizionePilastrata(const TPezzoPilastrata& p, uint8_t fi, const TOpzioniFerriPilastrata& o);

// The starter bars a plinth under the foot of the line lays for one group
// of the first piece's bars (corner bars, faces across X, faces across Y):
// `Num` bars of `fi` mm, straight `Dentro` cm down into the plinth from its
// top, a foot `Piede` cm long bent on the bottom mesh where the depth does
// not give the anchorage (0 where it does), and `Sopra` cm up past the
// plinth's top onto the column's bars. `Anc` the anchorage asked for, cm.
struct TRipresaPilastrata {
    int32_t Num = 0;
    uint8_t fi = 0;
    uint8_t Gruppo = 0; // 0 corner bars, 1 faces across X, 2 faces across Y
    float Dentro = 0, Piede = 0, Sopra = 0, Anc = 0;
    // How far above the plinth's top the lap starts, cm: the column's foot
    // critical zone where the laps keep out of it (the laps between
    // storeys' rule), else 0. Sopra holds it.
    float Alzata = 0;
    // Depth of the bars' axis below the column's faces, cm: the column's
    // cover, its stirrup and half the bar, as its sections place the bars
    // the starters lap onto (never the plinth's own cover).
    float Asse = 0;
    float Lunghezza() const { return Dentro + Piede + Sopra; }
};
// The starters of a line whose foot node stands on a plinth (none for a
// line without the mark, or whose first piece is an existing one or has no
// bars): anchored by `AncoraggioPilastrata` within `profondita` cm (the
// plinth's depth from its top to the bottom mesh; past 5 diameters below
// its top where the first piece yields into it, PenetrazioneNodo), lapped by
// `SovrapposizionePilastrata` above it, from the plinth's top or past the
// first piece's foot critical zone as the laps between storeys.
std::vector<TRipresaPilastrata> RipresePilastrata(const TPilastrataDis& dis, float profondita,
                                                  const TOpzioniFerriPilastrata& o);

// Per piece and group of bars (corner bars, faces across X, faces across Y)
// the largest count of its three sections with the largest diameter: each
// bar runs from the piece's foot to its head and, where the piece above is
// of concrete with bars of the same diameter (or, with DiamDiversi, a
// thinner one), laps into it by the lap length of the thicker bar; a bar
// not continued is anchored into the head node, below its cover, turning a
// horizontal leg for the anchorage that the depth does not give; a bar the
// piece below does not continue (more bars above, another diameter, a
// smaller section its bars cannot be cranked into) starts on a separate
// starter bar anchored into that piece (the longer anchorage of the two
// pieces, counted down from the floor) and lapped with it in this piece,
// whatever SeparaFerriRichiamo says: a site casts the lower piece with its
// starters standing out, never a whole storey of bar; at the foot of the line
// the bars go down into the foundation with their leg, or, on a plinth
// (the foot node's mark), start on the plinth's starters at the foot, or
// past its critical zone by the rule of the laps between storeys.
// Where a plain rectangle or circle changes size from one piece to the
// next (the two taken centred, as the elevation draws them), the bars go
// by where they lie: lower bars inside the smaller section above are
// cranked onto its bars at 1 in 6 within the node when its depth allows,
// else they stop in the node with their anchorage under the floor and the
// bars above start on separate starters as above. Bars that go on into the piece above (straight or
// cranked) lap there above its foot's critical zone (ZonaCritica) where
// the piece leaves room for the lap between its two critical zones, else
// at the floor. Under a section larger than it (or turned across it) the
// lower bars inside that section lap up beside its bars, the others stop
// in the node, and each of its bars goes down by where it lies in plan:
// over the lower piece into the node's depth, over a beam framing in
// (clear of its faces by the cover, the tie and half the bar) into that
// beam's depth, with a leg for the anchorage the depth does not give; over
// no concrete (the node's beams known, the section a rectangle) it starts
// on the floor and a starter of its diameter, laid in the lower piece's
// corner or on its face nearest to it, laps it: down into the lower piece
// by the lap, up by the lap grown by the clear space between the two past
// 4 diameters or 5 cm. Every lap into the upper piece (the lower bars
// beside its bars, its bars on starters, separate starters) keeps out of
// its foot's critical zone by the same rule as the bars going on. Every
// lap is listed in `Sovrapposizioni`.
void GeneraFerriPilastrata(TPilastrataDis& dis, const TOpzioniFerriPilastrata& o);
// The same for bare pieces, with the default options.
void GeneraFerriPilastrata(const std::vector<TPezzoPilastrata>& pezzi, TPilastrataDis& dis);

// The column line of a ".Pilastrate" record (212 bytes): its pieces read
// from ".Colonne", which the caller holds open, the storeys below or
// between them that the model has a column for filled with model pieces,
// the nodes (with the joint stirrups of ".NodiStru" when the file is
// there), the foot node's plinth (a plinth record of ".Plinti" on the
// line's fixed line and foot storey whose checks passed), then the bars. A
// record that names a column the file does not
// hold is refused with an error.
void CostruisciPilastrata(const nubrel::TInputMovra& modello, const std::array<uint8_t, 212>& record,
                          TPilastrataDis& dis, const TOpzioniFerriPilastrata& o);
// The same with the options of the drawing preferences: what the bar
// schedules take.
void GeneraFerriPilastrata(const nubrel::TInputMovra& modello, const std::array<uint8_t, 212>& record,
                           TPilastrataDis& dis);

} // namespace checks
