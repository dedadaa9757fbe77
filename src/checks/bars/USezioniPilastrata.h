#pragma once
// What the cross-sections and stirrup zones of a column line hold, read by
// both its sheet (the section drawings, the column card) and its bar
// schedule, so that the ties a sheet draws are the ones scheduled: the
// stirrup zones over each piece, the bars of its three sections, the inner
// hoops and ties of its shear record, the cross-ties of the code's spacing
// between held bars, and those ties counted over the critical zones.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checkdata/sections/ULegatureColonna.h"
#include "checks/bars/UFerriPilastrata.h"
#include "platform/vantor2/Tipologie.h"

namespace nubrel {
class TInputMovra;
}

namespace checks {

// One stirrup zone of a piece, in drawing cm (y from the foot of the line).
struct TZonaStaffePilastro {
    float Inizio = 0, Lunghezza = 0, Passo = 0; // cm
    uint8_t Diametro = 0;                       // mm
    bool Nodo = false;                          // joint stirrups inside the head node
    bool Piede = false;                         // ... inside the foot node instead
    // The shear check's block the zone lies in (1 the head's, NumBlocchi
    // the foot's; 0 the joint stirrups).
    int Blocco = 0;
    bool Sovrapposizione = false;               // along a lap, closer than its block
    // The next zone starts where this one ends: the row at that level is
    // the next zone's, never one tie drawn and billed twice.
    bool Seguita = false;
    int Righe() const;                          // stirrups of the zone
    std::string Testo() const;                  // "Ø8/10"
};
// The zones of piece i (0-based) from its foot up: the shear check's
// blocks over the piece's clear height (the foot block from the foot, the
// top block from the soffit of the head node down, the middle one what is
// left; with one block the whole height), then the joint stirrups inside
// the head node where its check asks for them. With `sovrapposizioni`,
// each block is cut where a lap of the line's bars (Sovrapposizioni) asks
// for closer ties (PassoSovrapposizionePilastro), never looser than the
// block's; a piece of a block shorter than its spacing left beside a lap
// goes with the lap. Where no concrete column stands below (the node's
// StaffePilSup) and the joint at the foot asks for ties, they come first:
// down from the piece's foot into the node, as many whole spacings as its
// depth less the cover holds.
std::vector<TZonaStaffePilastro> CalcolaZoneStaffePilastro(const TPilastrataDis& dis, int i,
                                                           bool sovrapposizioni = true);
// The largest tie spacing along a lap `lap` cm long of bars `fi` mm thick
// in piece p, cm (whole, rounded down): 0.6 of the column's largest
// spacing (12 times its thinnest bar, 250 mm) where the lapped bars are
// thicker than 14 mm (EN 1992-1-1 9.5.3(4)); from 20 mm also as many ties
// in each outer third of the lap as carry half a lapped bar's area, one
// leg each, and 150 mm at most (8.7.4.1(3), Fig. 8.9). NTC 2018 §4.1.6.1.4
// sets the laps and no tie rule along them: the same under every code. 0,
// no rule, else.
float PassoSovrapposizionePilastro(const TPezzoPilastrata& p, uint8_t fi, float lap);
// The ties the laps add to piece i's blocks: the rows of its zones with
// the laps less those without.
int StaffeSovrapposizioniPilastro(const TPilastrataDis& dis, int i);
// The stirrup rows piece i's elevation draws, which its schedule and the
// bill count: those of its blocks (laps included), each row the hoops and
// ties of its shear record, and those through its head node where the
// joint's check asks for them, of the joint's diameter.
struct TRigheStaffePilastro {
    int Righe = 0;         // rows of the blocks
    int RigheNodo = 0;     // rows inside the head node
    uint8_t DiamNodo = 0;  // mm
    int RighePiede = 0;    // rows inside the foot node (no concrete column below)
    uint8_t DiamPiede = 0; // mm
};
TRigheStaffePilastro RigheStaffePilastro(const TPilastrataDis& dis, int i);
// Where the joint hoop a composite column's head node holds lies: the
// distance (cm) from the concrete's outer face to the hoop's centre line,
// for a hoop of diameter `fi` mm in section type `tipo`. Round the type's
// bars (FerriComposta: their centres at their cover from the outer face,
// from the tube's inner face in a filled tube): the hoop's inner face on
// the bars' outer face, cover - φbar/2 - φhoop/2, never outside the
// concrete; a type without bars at the column's cover `cop`, its outer face
// there (cop + φhoop/2). The card, the column line, the schedule and the
// bill all place the hoop by this one figure.
float AsseStaffaNodoColonnaComposta(const vantor2::TSezione& tipo, float cop, uint8_t fi);
// That hoop (its card lists it, its schedule and the bill count it): one
// closed hoop of the `larg` x `prof` cm outline whose centre line lies
// `asse` cm (AsseStaffaNodoColonnaComposta) inside its faces, its corners
// on that line in mm about the section's middle.
std::array<vantor::TPointS, 4> StaffaNodoColonnaComposta(float larg, float prof, float asse);
// That hoop of a round composite column (a circle of diameter `diam` cm,
// the type's D2 0): one ring whose centre line lies `asse` cm inside the
// circle, its radius in cm (0 when the circle leaves no room); its cut
// length is the ring rule's (LunghezzaStaffaCircolare).
float RaggioStaffaNodoColonnaComposta(float diam, float asse);
// A composite type whose concrete is cast inside a steel tube (a filled
// circular or rectangular tube, an I-profile in a filled tube): the tube
// round the concrete confines it and leaves no room for a tie inside, so
// its joint holds none. False for a type the catalogue does not know.
bool TuboColonnaComposta(const vantor2::TSezione& tipo);
// The rows of that hoop through the head node `nodo` of composite piece p:
// as a concrete piece's head joint, from the soffit of the node up to the
// cover below its top at the joint's spacing; none where the joint's
// check asks for no ties or has not passed, nor in a filled tube
// (TPezzoPilastrata::TuboComposta).
int RigheNodoColonnaComposta(const TPezzoPilastrata& p, const TNodoPilastrata& nodo);

// One bar of a cross-section, in section cm from its lower-left corner.
struct TBarraSezionePilastro {
    float x = 0, y = 0;
    uint8_t Diametro = 0;
    bool Moncone = false; // an end-zone bar
};
// The bars of section k (0 head, 1 mid-height, 2 foot) of piece i: the
// corner bars, the bars of the two faces across X and of the two across
// Y evenly between them (a circular piece: all on one ring; a tee, double
// tee, angle or cross: round its outline as SezionePoligonalePilastrata
// lays them), the last end-zone counts of each face marked.
std::vector<TBarraSezionePilastro> LeggiArmaturaSezionePilastro(const TPilastrataDis& dis, int i, int k);
// The bars of section s of a plain rectangular piece p, by group: the
// corners (at most four) on the bar axes, the bars of the faces across X
// (lower, upper) and of the faces across Y (left, right) evenly between
// them, each face's last end-zone counts marked. In cm from `angolo`, the
// place given to the section's lower-left corner: (0, 0) for the section's
// own axes, (-Larg/2, -Prof/2) about its centre.
std::array<std::vector<TBarraSezionePilastro>, 3> BarreRettangoloPilastro(const TPezzoPilastrata& p,
                                                                         const TArmInSezTrasv& s,
                                                                         vantor::TPointS angolo);
// The cross-ties of those bars: the code's largest distance between held
// bars (the model's code and ductility class) from the bars the stirrup
// corners hold.
checkdata::TVetLegature LegatureSezionePilastro(const TPilastrataDis& dis, int i,
                                                const std::vector<TBarraSezionePilastro>& barre,
                                                const nubrel::TInputMovra& modello);
// The ties of piece i inside its perimeter stirrup, as its shear check
// laid them for the legs it checked: inner hoops (four corners) and
// single-leg cross-ties (two ends), in section cm from its lower-left
// corner on the axes of the bars they hold. None for a circle.
struct TStaffaInternaPilastro {
    std::vector<vantor::TPointS> Vertici;
    bool Legatura = false;
};
std::vector<TStaffaInternaPilastro> StaffeInternePilastro(const TPilastrataDis& dis, int i);

// The cross-ties each row of the joint's ties in piece i's head node adds
// to the column's hoops and the cross-ties of the code's spacing, so that
// a row gives the legs parallel to the section's x and y the joint's check
// designed (TNodoPilastrata::BracciNodoX, BracciNodoY): each a straight leg
// between a bar of one face and the bar facing it on the other, at a level
// no leg of the row holds yet, the middle ones first. `barre` are the head
// section's (LeggiArmaturaSezionePilastro, k = 0). With `piede`, the ties
// of the foot node's joint round the foot section's bars (k = 2). None for
// a circle, a tee and the like, an existing piece, or where the row gives
// the legs.
checkdata::TVetLegature LegatureNodoPilastro(const TPilastrataDis& dis, int i,
                                             const std::vector<TBarraSezionePilastro>& barre,
                                             const nubrel::TInputMovra& modello, bool piede = false);

// The cross-ties of the code's spacing of piece i as the schedule lists
// them: in the critical zones only, the end zones of its stirrups (the
// foot and head blocks; the whole clear height when one block covers it,
// NTC 2018 §7.4.6.1.2), one set at each stirrup row of those zones, the
// foot zone's round the foot section's bars and the head zone's round the
// head's (a single zone: its lower half the foot's, the rest the head's),
// and the same set round the head's bars at each row of the joint's ties
// in the head node (of their diameter): a joint is confined as the
// critical zones it joins (NTC 2018 §7.4.6.2.3, EN 1998-1 5.4.3.3(1)); at
// those rows also the joint's own cross-ties (LegatureNodoPilastro).
// Each tie once by its diameter and length (whole cm, LunghezzaLegatura round the bars
// it holds), its leg's two ends (mm, section axes) and its count. None for
// a circle, an existing piece (drawn with the ties it has) or a piece
// without stirrups.
struct TLegaturaZoneCritiche {
    vantor::TPointS A, B;    // mm from the section's lower-left corner
    uint8_t Diametro = 0;    // mm, the stirrup's
    int Lunghezza = 0;       // cm
    int32_t Numero = 0;
};
std::vector<TLegaturaZoneCritiche> LegatureZoneCritichePilastro(const TPilastrataDis& dis, int i,
                                                                const nubrel::TInputMovra& modello);

} // namespace checks
