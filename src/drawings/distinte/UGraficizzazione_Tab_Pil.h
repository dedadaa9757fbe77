#pragma once
// The column table ("TABELLA PILASTRI"): one card per group of equal
// columns of a storey: the fixed-line numbers and the storey, the
// materials, the stirrup zones along the column from its foot, the stirrup
// types with their cut lengths, the cross-ties, the cover, and the section
// at the foot and at the top with its outline, stirrups, dimensions, bars,
// ties and a bar legend. Card units: the card is 180 wide; every size
// reaches the drawing divided by the card's divisor (10, or 0.2 when the
// drawing is at true scale, or 10/N on a sheet at 1:N, where a card unit is
// a millimetre of paper). Its dimensions read the section's real
// centimetres whatever the divisor.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "checkdata/sections/UStaffatureSezione.h"
#include "drawings/UGraficizzazioneEntita.h"

namespace nubrel {
class TInputMovra;
}
namespace quarnet {
struct TGRUFO;
}

namespace drawings {

// What the card reads of a node: its joint stirrups where the joint check
// asks for them (checks::StaffeNodoDaVerifica) or, at a column's head,
// those its line lays in the joint (a confined joint's by the code's
// detailing too), and its height.
struct TNodoTabPil {
    bool StaffePilSup = false, Eseguita = false, Confinato = false;
    uint8_t fi = 0;  // mm
    float Inter = 0; // mm
    float Altezza = 0; // cm
    bool EsitoVerifiche = false; // the node's checks passed
    bool Giunto = false; // joint stirrups fi/Inter inside the node
    // The cross-ties of fi each row of them adds at a column's head, as its
    // line lays them (checks::LegatureNodoPilastro).
    int LegatureGiunto = 0;
    bool StaffeGiunto() const; // joint stirrups at a spacing of 1 cm or more
};

struct TBarraTabPil {
    float x = 0, y = 0; // cm, from the lower-left corner of the section
    uint8_t Diametro = 0;
    bool Moncone = false;
};

// One section view: the bars and the ties (pairs of bar indices) of that
// end, the end-zone bar length.
struct TSezioneTabPil {
    std::vector<TBarraTabPil> Barre;
    std::vector<std::pair<int, int>> Legature;
    float LungMonconi = 0; // cm
};

// A dimension line of the section type (cm, section type frame).
struct TQuotaTabPil {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, Valore = 0;
};

// The steel of a composite column (cm, about the section's centre): the
// I-profile of its check input, and the check's bars.
struct TCompostaTabPil {
    float h = 0, b = 0, tw = 0, tf = 0; // profile depth (along y), flange width, web, flange
    std::vector<TBarraTabPil> Barre;    // from the section's centre
    float Tubo = 0;                     // a filled tube's wall inside the outline (0: none)
};

// The reinforced-concrete jacket of a strengthened column (its section
// type's strengthening of kind 15, the one the checks took): thickness added
// on each side along the section's width and depth (cm), its concrete and
// the steel of its bars (descriptions), its longitudinal bars.
struct TCamiciaTabPil {
    float Base = 0, Altezza = 0;
    std::string Cls, Acciaio;
    int DiamArmLong = 0, NumArmLongBase = 0, NumArmLongAltezza = 0;
};

// A tie zone of the column as its line draws and bills it, from the
// column's foot: cm, spacing cm, diameter mm.
struct TZonaTabPil {
    float Da = 0, A = 0, Passo = 0;
    uint8_t fi = 0;
};

struct TSchedaTabPil {
    std::vector<std::string> Linee; // lines of fixed-line numbers
    std::string NomePiano;
    char Forma = 'R';
    float CopriferroDisegno = 0;    // cover of the card, cm
    float Luce = 0;                 // cm
    float ZPiede = 0, ZTesta = 0;   // cm
    checkdata::TStaffature Staffe;
    // The corner bars (mm) on whose axes the record keeps the hoops'
    // corners: each hoop is drawn and listed round them.
    uint8_t DiamAngoli = 0;
    TNodoTabPil Piede, Testa;
    std::vector<std::string> Materiali; // "Cls    =...", "Acciaio =..."
    // The section type: outline (cm, its own frame), bounding box, radius
    // of a circle, dimension lines.
    std::vector<TPointS> Contorno;
    float xmin = 0, ymin = 0, xmax = 0, ymax = 0, Raggio = 0;
    std::vector<TQuotaTabPil> Quote;
    std::array<TSezioneTabPil, 2> Sezioni; // foot, top
    bool NellaZonaCritica = false;         // the ties only in the critical zones (the code's note)
    // The zones of the column's line where its laps ask for closer ties
    // (the check's blocks cut along them, as the line's sheet draws them
    // and the bill counts them); empty when no lap does: the check's
    // blocks are listed. ZoneDiverse: a column of the card whose line
    // laps elsewhere, the site sent to the column lines' sheets.
    std::vector<TZonaTabPil> ZoneLinea;
    bool ZoneDiverse = false;
    // The scale 1:n of the sheet the card goes on (1 in the preview and
    // with "Genera in scala reale"): the card keeps its 180 x 123.5 mm on
    // the paper at any scale, inside the sheet's frame.
    int ScalaFoglio = 1;
    // A composite column (steel profile in concrete): both views draw the
    // outline, the profile and the bars of its check input; without a
    // profile in the input the note says the steel is not drawn.
    bool Camicia = false;
    TCompostaTabPil Composta;
    // A round composite column (its type's D2 0): the circle of diameter D1
    // (xmax, Raggio its half) in place of the outline, its head node's hoop
    // a ring.
    bool Tonda = false;
    // Of a composite column: how far inside the faces its head node's hoop
    // runs, cm to the hoop's centre line, round the type's bars as its
    // schedule places it (AsseStaffaNodoColonnaComposta); 0 for the hoop's
    // outer face at the cover CopriferroDisegno.
    float AsseStaffaComposta = 0;
    // A column jacketed in reinforced concrete: its materials line and the
    // jacket's thickness under the foot view.
    bool CamiciaCA = false;
    TCamiciaTabPil CamiciaDati;
};

// The jacket of strengthening type `idCons` (1-based, as the column record
// keeps it); none (CamiciaCA false) when it is not a column jacket.
bool CamiciaTabPil(const nubrel::TInputMovra& modello, int idCons, TCamiciaTabPil& out);
// The jacket's line under the foot view: "Camicia in c.a.: sp. 10.0 cm",
// the two thicknesses "10.0 x 12.0 cm" (across the width, along the depth)
// when they differ; empty without a jacket. The cover line stays beside
// it, "Copriferro=3.0" (a longer text there would run over the legends).
std::string RigaCamiciaTabPil(const TSchedaTabPil& s);

// A materials line as the card writes it in its column: a line of more
// than 16 characters broken at its last space that keeps it within them
// (never inside the name before "="), the rest indented on the next.
std::vector<std::string> RigheMaterialeTabPil(const std::string& riga);
// The lines of fixed-line numbers: "1-4-7", a line closed once it reaches
// 85 characters.
std::vector<std::string> LineeFiliTabPil(const std::vector<int>& fili);
// The stirrup zones "Ø8/10 cm  Da Q=     0 a Q=    60" from the foot:
// the check's blocks, or the line's zones where its laps cut them
// (ZoneLinea), then "Sovrapp. diverse: vedi pilastrate" when the card's
// columns lap differently.
std::vector<std::string> ZoneStaffeTabPil(const TSchedaTabPil& s);
// The line's zones of each column of `colonne` (1-based ".Colonne"
// records) from its foot, the joint stirrups left out, from the working
// files' ".Pilastrate" (the columns' file closed after): empty for a
// column whose blocks no lap of its line cuts, or that no line holds.
// With `teste`, the joint stirrups the line lays in each column's head
// node (Giunto, fi, Inter; Giunto false for a column no line holds).
std::vector<std::vector<TZonaTabPil>> ZoneLineaTabPil(const nubrel::TInputMovra& modello,
                                                      const std::vector<int>& colonne,
                                                      std::vector<std::pair<bool, TNodoTabPil>>* teste = nullptr);
// The stirrup types "1 Ø 8 (  24x 44  L= 152 )", a cross-tie's "1 Ø 8 (
// leg. 41  L=  62 )" (its leg between the bars' axes), a circular hoop's
// "1 Ø 8  L= 152", each of the one length the schedule lists
// (LunghezzaStaffaChiusa, LunghezzaLegatura, LunghezzaStaffaCircolare),
// equal ones merged; of a
// composite column ('K') the one confinement stirrup of the head node,
// round the type's bars (AsseStaffaComposta), once the node's checks have
// passed (a round one's
// ring "1 Ø 8  L= 126").
std::vector<std::string> TipiStaffeTabPil(const TSchedaTabPil& s);
// Section scale N: the first of 10, 20, ... with both sides under 7 N.
int ScalaSezioneTabPil(float w, float h);

// The steel of a composite column from its check input: the profile, and
// the bars where the check placed them when `barre` (the check passed);
// empty when the input has no profile.
TCompostaTabPil CompostaTabPil(const quarnet::TGRUFO& g, bool barre);
// The card's longitudinal and stirrup steels (material numbers): both the
// steel of the input rebar of the column's first member (`pianoAsta`,
// `numAsta`) when the model has bars for it, else the steels the column was
// checked with (the storey's check preferences, else the own steel of
// section type `tipologia`); 0 where none gives one.
std::pair<int, int> AcciaiTabPil(const nubrel::TInputMovra& modello, int pianoAsta, int numAsta, int piano,
                                 int tipologia = 0);
// Draws the card (the drawing cleared first).
void DisegnaSchedaTabPil(TGraficizzazioneEntita& disegno, const TSchedaTabPil& s);
// The card of column-table record `indice` (0-based) from the working
// files and the model.
TSchedaTabPil CaricaSchedaTabPil(const nubrel::TInputMovra& modello, int indice);

} // namespace drawings
