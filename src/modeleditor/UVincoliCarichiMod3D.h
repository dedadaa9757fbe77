#pragma once
// The values of the load and support frames of the 3D editor without their
// widgets: nodal forces per user condition, node springs and masses,
// external restraints with imposed settlements, member end releases,
// member pretension per condition, distributed member loads per action and
// the pushover control point. Each setter checks its values first and
// refuses with an Italian message (vantor::EMovra), the model unchanged;
// otherwise it is one undo step, or part of the caller's group when
// `ultimaOpGruppo` is false (the frame contract, ApplicaASelezione).
#include <array>
#include <cstdint>
#include <vector>

#include "modeleditor/ModTel3D_DefTipi.h"
#include "platform/nubrel/Gestioneaste.h"
#include "platform/nubrel/Inputmovra_deftipi.h"

namespace nubrel {
class TInputMovra;
}

namespace modeleditor {

class TStatoMod3D;

// The kind of user condition `n` (1..the model's count); "Condizione di
// carico utente inesistente" otherwise.
int TipoCondizioneUtente(const nubrel::TInputMovra& m, int n);

// Forces (daN, global axes) of node (piano, num) in load condition
// `condizione`, kept to whole daN as the frame's fields are. Refused for a
// condition that carries no loads (settlements, pretension).
void AssegnaForzeNodo(nubrel::TInputMovra& m, int piano, int num, int condizione, float fx, float fy, float fz,
                      bool ultimaOpGruppo = true);

// Moments (daN*m, global axes) of node (piano, num) in load condition
// `condizione`, kept to whole daN*m as the frame's fields are; refused as
// the forces are.
void AssegnaMomentiNodo(nubrel::TInputMovra& m, int piano, int num, int condizione, float mx, float my, float mz,
                        bool ultimaOpGruppo = true);

// Spring stiffnesses of a node: Kx, Ky, Kz (daN/m), Krx, Kry, Krz
// (daN·m/rad), as the frame's fields and the model keep them. A zero stiffness is no spring and no restraint; a negative
// one is refused.
void AssegnaMolleNodo(nubrel::TInputMovra& m, int piano, int num, const std::array<float, 6>& k,
                      bool ultimaOpGruppo = true);
// The nodal mass (kg) and whether the seismic analysis ignores it.
void AssegnaMassaNodo(nubrel::TInputMovra& m, int piano, int num, float massa, bool ignora,
                      bool ultimaOpGruppo = true);

// The restraint word (1, 2, 4 translations X, Y, Z; 8, 16, 32 rotations),
// the foundation flag ("Nodo di fondazione": a foundation node although no
// foundation element meets it) and the settlements (cm, rad) of the six
// degrees in user condition `condizione`, of the settlement kind (0: none;
// then no settlement may be given). A settlement on a degree left free is
// refused; a degree left free carries none in any condition.
void AssegnaVincoliNodo(nubrel::TInputMovra& m, int piano, int num, uint16_t vincoli, bool fondazione, int condizione,
                        const std::array<float, 6>& cedimenti, bool ultimaOpGruppo = true);
// `condizione` when it is a user condition of the settlement kind, else
// the first such condition, 0 when the model has none.
int CondizioneCedimentiValida(const nubrel::TInputMovra& m, int condizione);

// The restraint word of a wall or a raft (by kind and global identity):
// the restraints of its base; settlements are the nodes' only.
void AssegnaVincoliPiastra(nubrel::TInputMovra& m, TTipoElemMod3d tipo, int idGlob, uint16_t vincoli,
                           bool ultimaOpGruppo = true);

// The released degrees of the two ends of a member (bit k: degree k of the
// member end, 0..2 translations along the local axes, 3 torsion, 4 and 5
// bending) with their partial connections (degrees 0..1, or stiffnesses in
// daN/m and daN*m/rad; 0 a full release): a degree of 1 is a perfect
// connection. A translation or the torsion fully released at both ends
// leaves the member a mechanism and is refused; bending released at both
// ends is a pinned member. Negative values and degrees above 1 are refused.
void AssegnaVincoliInterniAsta(nubrel::TInputMovra& m, int piano, int num, uint8_t iniziale, uint8_t finale,
                               const nubrel::TVincoliInterniParziali& parziali, bool ultimaOpGruppo = true);
// The partial connections of member (piano, num) turned between degrees of
// fixity and stiffnesses (to stiffnesses when `inValore`), as the solver
// joins the member end: a degree c is the spring c/(1 - c) k, a spring K the
// degree K/(K + k), k the member's reference stiffness of that degree
// (femprep::RigidezzeRiferimentoVincoliInterni). Only released degrees
// (bits of the masks) with a partial value are turned; 0 stays a full
// release. A degree that shows as 1 at two decimals is a perfect
// connection: its bit cleared, its value 0. The member is not changed; a
// member whose stiffness cannot be known is an EMovra.
void ConvertiVincoliInterniParziali(const nubrel::TInputMovra& m, int piano, int num, bool inValore,
                                    uint8_t& iniziale, uint8_t& finale, nubrel::TVincoliInterniParziali& parziali);
// The masks alone, the member's partial values kept for the degrees still
// released.
void AssegnaSvincoliAsta(nubrel::TInputMovra& m, int piano, int num, uint8_t iniziale, uint8_t finale,
                         bool ultimaOpGruppo = true);

// The pretension (daN, tension positive) of a member in condition
// `condizione`, which must be of the tie-pretension kind.
void AssegnaPretensione(nubrel::TInputMovra& m, int piano, int num, int condizione, float valore,
                        bool ultimaOpGruppo = true);

// The distributed load (daN/m, the seven `TCarDist` components, local and
// global) at the two ends of a member for action kind 1 (permanent), 2
// (variable), 14 (non-structural permanent) or 9 with load condition
// `numAzUtente`. Every component is kept: the calculation passes the global
// ones and the local ones, in the member's own axes, to the solver.
void AssegnaCaricoRipAsta(nubrel::TInputMovra& m, int piano, int num, int tipoAzione, int numAzUtente,
                          const nubrel::TCarDist& ini, const nubrel::TCarDist& fin, bool ultimaOpGruppo = true);

// The distributed load (daN/m², the `TCarDist` components) of a
// two-dimensional element (wall, raft, slab mesh, floor panel, balcony,
// infill; by kind and global identity) in load condition `condizione`.
void AssegnaCaricoPiastra(nubrel::TInputMovra& m, TTipoElemMod3d tipo, int idGlob, int condizione,
                          const nubrel::TCarDist& q, bool ultimaOpGruppo = true);

// The control point of the pushover analysis: kind 0 automatic, 1 or 2 a
// real storey (`piano`), 3 node (piano, nodo) of the model. One undo step.
void AssegnaPuntoControllo(nubrel::TInputMovra& m, nubrel::TTipoPuntoControllo tipo, int piano, int nodo);

// ---- the frames' values and the picks of their kinds
// What the load and support frames hold: the values a pick or a window
// assigns with "Introduci", and where "Modifica" shows an element's own.
struct TValoriFrameCarichi {
    int CondizioneForze = 1;                 // nodal forces: user condition
    std::array<float, 3> Forze{};            // daN
    int CondizioneCoppie = 1;                // nodal moments: user condition
    std::array<float, 3> Coppie{};           // daN*m
    std::array<float, 6> Molle{};            // daN/m, daN·m/rad
    float Massa = 0;                         // kg
    bool IgnoraMassa = false;
    uint16_t Vincoli = 63;                   // "Incastro"
    bool NodoFondazione = false;
    int CondizioneCedimenti = 0;             // settlements: user condition
    std::array<float, 6> Cedimenti{};        // cm, rad, in that condition
    uint8_t SvincoliIni = 0, SvincoliFin = 0;
    nubrel::TVincoliInterniParziali SvincoliParziali{}; // "Grado" or "Valore"
    int CondizionePretensione = 0;
    float Pretensione = 0;                   // daN
    int TipoAzioneAste = 1, NumAzioneAste = 0;
    nubrel::TCarDist CaricoIni{}, CaricoFin{}; // daN/m
    int CondizionePiastre = 1;
    nubrel::TCarDist CaricoPiastra{};          // daN/m²
};
// Whether the kind down is one of the load and support kinds above.
bool eTipoCarichiVincoli(const TStatoMod3D& s);
// "Introduci" (the frame's values) or "Cancella" (zero, the other values of
// the element kept) on one element of the kind down; false when the element
// is not of the kind. `ultimaOpGruppo` as in the frame contract.
bool AssegnaValoriElemento(TStatoMod3D& s, const TInfoElemMod3d& e, bool cancella, bool ultimaOpGruppo);
// "Modifica": the element's own values into the frame.
void LeggiValoriElemento(TStatoMod3D& s, const TInfoElemMod3d& e);
// A window with "Introduci multiplo" or "Cancella multiplo": every element
// of the kind, one undo step (none when none is of the kind). Returns the
// elements changed.
int AssegnaValoriFinestra(TStatoMod3D& s, const std::vector<TInfoElemMod3d>& elementi, bool cancella);

} // namespace modeleditor
