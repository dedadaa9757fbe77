#pragma once
// Services that give the checks what the solver results do not hold as such:
// the characteristic envelope definition, soil pressures under foundations,
// the actions a plinth receives from its node, the capacity-design shears of
// a member and the bracing test of the structure.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/corlin/Sef_calcolotensioniterreno.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
}

namespace checks {

// ---------------------------------------------------------------------------
// Envelope of the permanent and variable loads as one combination, for the
// checks that need the characteristic forces. Refused under a PGA
// assessment (the definition is then left as it was).
void getDatiInviluppoCV(const nubrel::TInputMovra& modello, corlin::TDatiInviluppo& def);

// ---------------------------------------------------------------------------
// Soil pressures. The kind of pressure calculation follows the model: 1 for a
// PGA assessment, 2 for a design calculation.
struct DatiTipoTens {
    uint8_t Tipo = 2;
    int32_t Param1 = 0, Param2 = 0;
};
DatiTipoTens DatiTipoTensioni(const nubrel::TInputMovra& modello);

// Pressures under the foundation beams (entry 0 empty) or one beam, and under
// the raft groups (entry 0 empty) or one group, for one load condition and
// check kind of the linear calculation. A model under PGA assessment is
// refused with a message: its pressures belong to the assessment run.
std::vector<corlin::TVetTensioniTerreno> TensioniTerrenoTraviFondazione(const nubrel::TInputMovra& modello,
                                                                        corlin::TDatiCalcoloSEF& calcolo,
                                                                        int condizione, corlin::TTipoVerifica tipo);
corlin::TVetTensioniTerreno TensioniTerrenoTraveFondazione(int asta, const nubrel::TInputMovra& modello,
                                                          corlin::TDatiCalcoloSEF& calcolo, int condizione,
                                                          corlin::TTipoVerifica tipo);
std::vector<std::vector<corlin::TVetTensioniTerreno>> TensioniTerrenoPiastreFondazione(
    const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF& calcolo, int condizione, corlin::TTipoVerifica tipo);
std::vector<corlin::TVetTensioniTerreno> TensioniTerrenoPiastraFondazione(int gruppo, const nubrel::TInputMovra& modello,
                                                                         corlin::TDatiCalcoloSEF& calcolo,
                                                                         int condizione, corlin::TTipoVerifica tipo);

// ---------------------------------------------------------------------------
// Actions of a foundation node (plinth) per check situation.
struct TSollLoc {
    double Tx = 0, Ty = 0, N = 0, Mx = 0, My = 0, Mx_Cv = 0, My_Cv = 0, Tx_Cv = 0, Ty_Cv = 0;
};
using TVetSollLoc = std::vector<TSollLoc>;
using TMatSollLoc = std::vector<TVetSollLoc>;

// Seven blocks of up to 100 load rows of five values: N, Mx/100, My/100, Tx, Ty.
struct TTabellaCarichiPlinto {
    std::array<std::array<std::array<float, 5>, 100>, 7> Blocchi{};
    std::array<int32_t, 5> Conteggi{};
};
static_assert(sizeof(TTabellaCarichiPlinto::Blocchi) == 14000);

// Rotation of a pair into the element's axes (angle in degrees). Mode 0:
// (y cos + x sin, x cos - y sin); mode 1: (y cos - x sin, y sin + x cos);
// any other mode gives (0, 0) and false.
bool RuotaCoppiaAssiLocali(int modo, double angoloGradi, double x, double y, double& xr, double& yr);

// The combinations of the base check kind a node's reactions are
// enveloped over: all of them, or only the static or only the seismic ones
// (their soil checks take different partial factors).
enum class TCombinazioniBase : uint8_t { Tutte, NonSismiche, Sismiche };

// The definition of the kind holding only its seismic (or only its static)
// combinations, every group, in their order; NumComb 0 when it has none.
corlin::TDatiInviluppo DefinizioneCombinazioniBase(const corlin::TPreparaDatiInviluppo& inviluppo,
                                                   corlin::TTipoVerifica tipo, bool sismiche);

struct TInputReazioniNodo {
    uint8_t CodiceElemento = 0;          // 11 and 12 read the first foundation-kind byte
    // The ultimate rows (the base kind, sets A1 and A2) over these
    // combinations; the other kinds always over all of theirs.
    TCombinazioniBase CombinazioniBase = TCombinazioniBase::Tutte;
    std::array<uint8_t, 2> TipoFondazione{};
    corlin::TTipoVerifica TipoBase = 0;  // the caller's base check kind
    bool Switch1 = true, Switch2 = false, SwitchD = false;
    bool InviluppoBase = false;
    vantor::TNormativa Normativa = vantor::TNormativa::DM2018;
    char Duttilita = 'B';
    uint8_t CampoDuttilita = 2;          // the general data's ductility field (4 non-dissipative)
    double R1 = 0, R2 = 0, R3 = 0, R4 = 0; // from the column standing on the node
    int Nodo = 0;                         // solver node, or master
    bool Master = false;
    double Angolo1 = 0, Angolo2 = 0;
};

// Fills the two reaction matrices (six rows, row 0 empty; entries 1 and 2 the
// envelope's minimum and maximum sets) and the load table. The
// characteristic reactions come from the definition of getDatiInviluppoCV
// applied to the node's reactions of each load condition. Under assessment
// as well: `inviluppo` is then the run's or the PGA step's (seismic actions
// scaled by the step's multiplier) and `in.TipoBase` its limit state.
void CalcolaReazioniNodoCombinazioni(const nubrel::TInputMovra& modello, const TInputReazioniNodo& in,
                                     corlin::TPreparaDatiInviluppo& inviluppo, corlin::TDatiCalcoloSEF& calcolo,
                                     TMatSollLoc& reaz1, TMatSollLoc& reaz2, TTabellaCarichiPlinto& tabella);

// ---------------------------------------------------------------------------
// Capacity-design shears of a member: eight values, first end then second,
// each (plane 1 min, plane 2 min, plane 1 max, plane 2 max).
struct TDatiTaglioCdVoce {
    std::array<float, 80> V{}; // 320 bytes; the first eight are set
};
using TDatiTaglioCd = std::vector<TDatiTaglioCdVoce>;

// Overstrength factor of the design code and ductility class (1 high, 2 low).
double FattoreSovraresistenzaTaglio(vantor::TNormativa normativa, int classeDuttilita, bool trave);
// `estremi`: 30 values, 15 per end (see the check records of the members).
bool CalcolaTaglioGerarchiaResistenze(TDatiTaglioCd& ris, const std::array<float, 30>& estremi, float L,
                                      vantor::TNormativa normativa, int classeDuttilita, bool trave);

// ---------------------------------------------------------------------------
// Bracing test. Per column: its storey, EI in the two planes (with the
// cracked-stiffness factor) and |psi NQ + NG| at its lower end.
struct TDatiPilastroControvento {
    int Piano = 0;
    double EIx = 0, EIy = 0, N = 0;
};
// The test on given data: H the height of the structure, n the storeys.
bool StrutturaControventata(double H, int numPiani, const std::vector<TDatiPilastroControvento>& pilastri);
// The cracked-stiffness set a member takes in a load condition: the first
// condition of an action type (4: seismic X) with a check kind; {0, 0} when
// the model has none.
struct TCoppiaRigFes {
    int Condizione = 0, TipoVerifica = 0;
};
TCoppiaRigFes getCoppiaIndiciRigFes(const corlin::TSefInput& inp, int tipoAzione, int tipoVerifica);
// The member's bending-stiffness factor for that pair; 1 without a set.
double GetParamRigFes(const corlin::TSefInput& inp, const corlin::TSefAsta& asta, const TCoppiaRigFes& coppia);
// The test on the linear results of the model.
void VerificaStrutturaControventata(const nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF& calcolo,
                                    bool& controventata);

} // namespace checks
