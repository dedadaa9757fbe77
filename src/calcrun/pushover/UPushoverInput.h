#pragma once
// The non-linear solver input made ready for one pushover direction.
//
// The lateral patterns of the push read only the forces of the two static
// seismic conditions (kinds 4 and 5), so the accidental eccentricity of the
// direction has to live in those forces: on every real floor the forces of
// each seismic condition are redistributed across the plan so that their
// resultant moves by the eccentricity (a fraction of the floor's size
// across the force) while the floor total stays the same. A rigid-floor
// master that carries its floor's force hands it to the nodes it binds
// first, in proportion to their masses, so that the force can be moved.
//
// A rigid floor whose nodes do not lie on one level cannot be pushed with
// the floor's in-plane constraint alone: its master is listed and the input
// is left untouched.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/corlin/Sef_variabili.h"

namespace calcrun {

// Level difference (cm) within which the nodes of a rigid floor lie on one
// plane: beyond it the floor is not plane and the push is refused, and a
// member whose ends the floor ties is in the floor's plane only within it.
constexpr double TolleranzaPianoImpalcato = 1.0;

struct TOpzioniInputPushover {
    // Accidental eccentricity in per cent of the floor's size across the
    // force, with the sign of the direction (0: none).
    double Eccentricita = 0;
    // Level difference (cm) above which the nodes of a rigid floor make it
    // not plane.
    double TolleranzaPiano = TolleranzaPianoImpalcato;
};

// Position of the first load condition of a kind (0: none).
int PosizioneAzione(const corlin::TSefInput& sef, int tipo);

// Masters of kind 0 whose bound nodes (and the rigid bodies that lie on
// them) are more than the tolerance apart in elevation.
std::vector<int> MasterNonPiani(const corlin::TSefInput& sef, double tolleranza);

// True when a node or master carries a force of a static seismic condition.
bool ForzeSismicheNodali(const corlin::TSefInput& sef);

// Prepares `nl` in place (a modal model first gets its equivalent static
// floor forces on its nodes, in proportion to their masses); returns the masters whose rigid floor is not plane
// (empty: the input is ready).
std::vector<int> PreparaInputPushover(const TOpzioniInputPushover& opzioni, corlin::TSefInput& nl);

// Foundations clamped: every node of a foundation (its own flag, a member
// on soil or a foundation member, a node with soil springs) is restrained
// in all six freedoms and its springs dropped, so that the modes of the
// structure above do not sway on the soil.
void IncastraFondModello(corlin::TSefInput& sef);

// The modal shapes of the push for the modal patterns, per node and per
// master (entry 0 unused): the equivalent static forces m·Γ·φ of the mode
// with the largest participating mass along X (Fx) and of the one along Y
// (Fy). Modes that are mechanisms of the structure (freedoms the solver
// held with round-off stiffness: the modes its warnings name, and any
// period beyond PeriodoMeccanismo) never make a pattern.
//
// The modal-combination pattern: per node, the equivalent static forces
// m·Γj·φj·Sa(Tj) of every mode j that is no mechanism, combined over the
// modes by CQC with the damping of the input, on its SLV response curve (a
// curve with no ordinate weighs every mode alike). The combination is a
// magnitude; it takes the sign of the node's force in the dominant mode, so
// that the pattern pushes the way the fundamental mode does.
//
// The equivalent static action of each mode and direction (M·Γ·φ on the
// six freedoms of every node and master: forces from the mass, moments
// from the rotational inertias; without the response-curve ordinate) is
// kept for the modes used, and found by GetNumAzioneEq_DaNumModo.
using TAzione6 = std::array<double, 6>;
struct TAzioneEquivalenteModo {
    int Modo = 0;        // 1-based number of the mode
    int TipoAzione = 0;  // 4 seismic X, 5 seismic Y
    std::vector<TAzione6> Nodi, Master; // entry 0 unused
};
struct TDatiModaliPushover {
    // Component along the push of the dominant modes' actions (X, Y).
    std::vector<double> FxNodi, FyNodi, FxMaster, FyMaster;
    // All six components: the dominant mode's actions along X and along Y,
    // and their modal combinations.
    std::vector<TAzione6> ModoXNodi, ModoYNodi, ModoXMaster, ModoYMaster;
    std::vector<TAzione6> CombXNodi, CombYNodi, CombXMaster, CombYMaster;
    int ModoX = 0, ModoY = 0; // the modes used (0: none)
    std::vector<int> Meccanismi; // the modes left out as mechanisms
    std::vector<int> ModiCombinati; // the modes in the combination
    std::vector<TAzioneEquivalenteModo> AzioniEquivalenti;
};
inline constexpr double PeriodoMeccanismo = 1000.0; // s

// Index into `AzioniEquivalenti` of the action of a mode (1-based) along
// an action kind (4 X, 5 Y); -1 when the record holds none.
int GetNumAzioneEq_DaNumModo(const TDatiModaliPushover& dati, int modo, int tipoAzione);

// Correlation of two modes in the CQC combination (circular frequencies,
// damping as a fraction of critical, equal for both).
double CorrelazioneCQC(double omegaI, double omegaJ, double xi);

// The CQC combination of modal values v[j] with correlations rho(i, j).
double CombinazioneCQC(const std::vector<double>& v, const std::function<double(std::size_t, std::size_t)>& rho);

struct TModelloPushover;
// The six-component modal actions of `d` on the pushover model's nodes and
// masters (AzioneModaleX/Y, AzioneCombX/Y), which have the solver input's
// numbering.
void CombinazioneModaleSuModello(const TDatiModaliPushover& d, TModelloPushover& m);

// The modes that the solver's warnings of a run name as mechanisms ("Modo n
// (T = ...): meccanismo ...", one per line).
std::vector<int> ModiMeccanismo(const std::vector<std::string>& avvisi);

// Runs the modal analysis of a copy of `nl` with clamped foundations (into a
// working file beside `fileLavoro`, deleted afterwards). False with the
// solver's message in `errore` when the run fails or gives no mode.
bool PreparazioneDatiModaliPushover(const corlin::TSefInput& nl, const std::string& fileLavoro,
                                    TDatiModaliPushover& dati, std::string& errore);

} // namespace calcrun
