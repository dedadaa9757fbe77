#pragma once
// Services of the 3D frame-model editor over the model: the load actions a
// combo offers and the distributed loads of an element for the action shown;
// the centroids of master nodes and real floors, their assignment; the node
// copies that repeat on consecutive floors at one height; the end nodes of
// an element; the display parameters of the members. No display is needed:
// the window and its frames call these, and so do the tests.
#include <functional>
#include <string>
#include <vector>

#include "modeleditor/ModTel3D_DefTipi.h"
#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
class TSolai;
}

namespace modeleditor {

// ---- load actions
// Action kinds of a combo entry: 1 permanent, 2 variable, 9 a user action,
// 0 none.
inline constexpr int AzionePermanente = 1, AzioneVariabile = 2, AzioneUtente = 9, AzioneNessuna = 0;
// User-action kinds that are not load actions (0..15); 6 settlements, 7
// tie pretension.
inline constexpr int TipoAzioneCedimenti = 6, TipoAzionePretensione = 7;
bool eTipoAzioneNonDiCarico(int tipo);

// The names `caricaComboAzioniCarico` lists with these filters: the
// permanent and variable actions (carPermAcc), then the user actions that
// are settlements (cedVinc), or else pretension (pretens), or else loads
// (carUtente). Settlements and pretension take precedence over loads.
std::vector<std::string> caricaComboAzioniCarico(const nubrel::TInputMovra& m, bool carPermAcc, bool carUtente,
                                                 bool cedVinc, bool pretens);
// The item a combo selects after being refilled: the previous one when it
// is still there, else the first (-1 for an empty combo).
int IndiceComboDopoRiempimento(int indicePrecedente, int numVoci);
// The action a combo's text names: (1, −1), (2, −1), (9, n) or (0, −1).
// The fixed names are compared first; two user actions of one name read
// as the first of them.
void getAzioneCaricoDaCombo(const nubrel::TInputMovra& m, const std::string& testo, int& tipoAzione,
                            int& numAzUtente);
int getNumAzCaricoUtenteDaCombo(const nubrel::TInputMovra& m, const std::string& testo);
bool esistonoAzioni(const nubrel::TInputMovra& m, bool carPermAcc, bool carUtente, bool cedVinc, bool pretens);

// Distributed load of member `numElemGlob` at its two ends for an action:
// permanent: Qz global and Qt summed over the two permanent sets, the self
// weight apart (daN/m); variable: the variable set's Qz global and Qt; a
// user action: all seven components; none: zeros.
void getCaricoRipartitoAstaAzCor(const nubrel::TInputMovra& m, int numElemGlob, int tipoAzione, int numAzUtente,
                                 nubrel::TCarDist& carDistNi, nubrel::TCarDist& carDistNf, float& pesoProprio);
// Distributed load of a 2-D element for user action `numAzUtente` (zeros
// when it is not 1..20). Raises "Parametri non validi" for a kind that is
// not a 2-D element.
void getCaricoRipartitoPiastraAzCor(const nubrel::TInputMovra& m, int numElemGlob, TTipoElemMod3d tipoElem,
                                    int numAzUtente, nubrel::TCarDist& carDist);

// ---- masters and real floors
// Per master number (index 0 unused): present when a node has it, the mean
// of its slaves' coordinates, the last floor on which a slave was found.
std::vector<TMod3DMaster> calcolaNodiMaster(const nubrel::TInputMovra& m);
// The real floors, from index 0: the nodes above the foundation belong by
// default to the real floor of their storey (stored value 0); a node
// assigned to a real floor of its own keeps its group (stored k > 0), a
// freed node none (stored −1). The floors come in storey order, then the
// own groups in their order; each holds the centroid of its nodes.
std::vector<TMod3DMaster> generaPianiReali(const nubrel::TInputMovra& m);
// The real floor (index from 0) of a node, −1 when none.
int PianoRealeNodo(const nubrel::TInputMovra& m, int piano, int num);
// The same for every node at once: per floor, per node number (index 0 unused).
std::vector<std::vector<int>> PianiRealiNodi(const nubrel::TInputMovra& m);
// Gives the listed nodes master `master`: −1 a new one, 0 none.
void setMaster(nubrel::TInputMovra& m, const nubrel::TVetPiano_Num& nodi, int master, bool ultimaOpGruppo);
// Gives the listed nodes real floor `pianoReale` (index from 0): −2 a new
// one, −1 none.
void setPianoReale(nubrel::TInputMovra& m, const nubrel::TVetPiano_Num& nodi, int pianoReale, bool ultimaOpGruppo);
// Merges the listed real floors (indices from 0) into the first.
void fondiPianiReali(nubrel::TInputMovra& m, const std::vector<int>& piani, bool ultimaOpGruppo);

// ---- node copies on consecutive floors
// The z of node `num` on floors a and b agree to one decimal (both exist).
bool stessaQuotaNodo(const nubrel::TInputMovra& m, int a, int b, int num);
// The last floor, up or down from `piano`, on which the fixed-line node
// `num` has a copy at its height; `piano` itself for a node on a member.
int pianoEstremoNodo(const nubrel::TInputMovra& m, int num, int piano, bool su);
// Whether the copy of (piano, num) is the one drawn (the lowest), and the
// floor to draw it with: the first copy above it that `visibile` (floor,
// frame = the node's number) accepts, else its own.
bool primoPianoVisibileNodo(const nubrel::TInputMovra& m, int piano, int num,
                            const std::function<bool(int piano, int telaio)>& visibile, int& pianoDaDisegnare);
bool valoreCompreso(int a, int b, int c);
// The floors on which a member joins two fixed-line nodes whose copies span
// [lo1, hi1] and [lo2, hi2].
void IntervalloPianiComune(int lo1, int hi1, int lo2, int hi2, int& a, int& b);
void intervalloPianiComune(const nubrel::TInputMovra& m, int piano1, int num1, int piano2, int num2, int& a, int& b);
// The storey of a member and its reference number there, from its global
// identity: the member record keeps no reference of its own, so its number
// within its storey is that number (the purlin input finds the member by it).
void pianoRifAsta(const nubrel::TInputMovra& m, int idGlob, int& piano, int& rif);

// Global ids of the two end nodes of an element (the lowest copy of each);
// −1 and −1 for an element without end nodes.
void idGlobNodiEstremi(const nubrel::TInputMovra& m, TTipoElemMod3d tipoElem, int numElemGlob, int& idGlobN1,
                       int& idGlobN2);

// The two nodes next to a node placed on a member: the far ends of the two
// pieces that meet at it (floor and number; (0, 0) when missing).
void getNodiVicini(const nubrel::TInputMovra& m, int piano, int num, nubrel::TPianoNum& a, nubrel::TPianoNum& b);
// Their global ids (lowest copies): the one given second in idGlobN1.
void idGlobNodiVicini(const nubrel::TInputMovra& m, int piaNodo, int numNodo, int& idGlobN1, int& idGlobN2);
// Whether a node on a member moves only along the member's axis: the
// member is vertical (its neighbours at one plan position, 1 decimal), or
// the node lies within 5 cm of the line through its neighbours and "Spezza
// asta solo su asse" is ticked. The neighbours' coordinates come back.
bool vincoloNodoSuAsse(const nubrel::TInputMovra& m, int piano, int num, bool spezzaSoloSuAsse, bool& onAxis,
                       vantor::TPoint3DS& vicinoA, vantor::TPoint3DS& vicinoB);
// True when the cursor point is nearer the member's first node than its
// second (a tie gives false).
bool nodoInizialePiuVicino(const nubrel::TInputMovra& m, const nubrel::TPianoNum& asta, const vantor::TPoint3DS& cursore);

// The element record of a global id of a kind: floor and number (zeros for
// kinds without a manager).
TInfoElemMod3d infoElemDaIdGlob(const nubrel::TInputMovra& m, TTipoElemMod3d tipo, int idGlob);
// False when the model no longer holds an element of a kind with a manager
// at that global id (an undo took it away); true for the other kinds.
bool ElementoPresente(const nubrel::TInputMovra& m, TTipoElemMod3d tipo, int idGlob);
// The elements of a kind with a manager (-1 for the other kinds).
int NumeroElementi(const nubrel::TInputMovra& m, TTipoElemMod3d tipo);

// ---- member display parameters
struct TParametriAsta {
    uint8_t tipo = 0;      // the member's kind (0 beam, 1 column, 2, 3 3D members)
    uint8_t mater = 0;     // material kind of its section (0 concrete, ...)
    int32_t telaio = 0;    // the frame holding both its fixed lines, 0 none
    bool fondazione = false;
    float deltaZIso = 0, deltaY = 0, deltaZ = 0;
    bool operator==(const TParametriAsta&) const = default;
};
// Per floor 0..NumPiani, per member number (index 0 unused).
using TMatParametriAste = std::vector<std::vector<TParametriAsta>>;
TParametriAsta getParametriVisione3D(const nubrel::TInputMovra& m, int piano, int num);
TMatParametriAste caricaParametriAste(const nubrel::TInputMovra& m);
TParametriAsta getParametriAsta(const nubrel::TInputMovra& m, const TMatParametriAste& cache, int piano, int num);

// Coordinates of a member's two end nodes (cm).
void EstremiAsta(const nubrel::TInputMovra& m, int piano, int num, vantor::TPoint3DS& a, vantor::TPoint3DS& b);

// ---- slab panels
// The outline of a slab panel (floor mesh, raft or plate, vault) where the
// calculation has it: the stored outline, at its storey's level less its
// drop, with each vertex moved by the rise of its fixed line's node on that
// storey above the storey's level. A corner the height alignment raised
// takes the panel with it; nodes at the level leave the outline as stored.
vantor::TVetPoint3DS PoligonoPiastra3D(const nubrel::TInputMovra& m, const nubrel::TSolai& coll, int num, int piano);
// Whether the points lie within `tolleranza` cm of one plane: the plane of
// least squares in z over the plan, the test the calculation meshes rafts,
// plates and vaults by (fewer than three points, or all within the
// tolerance in height, always do; points on one plan line never do unless
// level).
bool PuntiComplanari(const vantor::TVetPoint3DS& p, double tolleranza = 1.0);

} // namespace modeleditor
