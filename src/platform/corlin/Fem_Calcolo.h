#pragma once
// Internal numerical core of the solver: freedoms, master-slave constraints,
// frame elements, assembly, the linear solution of all load conditions from
// one factorisation, modal and response-spectrum analysis. Only the units of
// this folder include this header; its types hold no Eigen or CHOLMOD object.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/corlin/Sef_variabili.h"

namespace corlin::fem {

// Internal forces at one station: x y z (global position), N, Mt, Mxz, Txz,
// Mxy, Txy. N positive in tension; Mxz and Mxy positive with tension on the
// -z and -y side; Txz = dMxz/dx and Txy = dMxy/dx.
using Stazione = std::array<double, 9>;

struct RisultatiCaso {
    bool Spettrale = false;
    std::vector<double> Spost;       // 6 per node (1..N), then 6 per master (1..M)
    std::vector<double> Reaz;        // same layout
    std::vector<double> ForzeIni;    // 6 per member: local end force that the start node exerts on it
    std::vector<double> SpostLoc;    // 12 per member: local displacements of the two flexible ends
    std::vector<double> Diagrammi;   // spectral cases only: 20 stations x 9 per member, combined
    std::vector<double> Piastre;     // spectral cases only: 5 points x 8 per plate element, combined
    // Per member, the factor on its own loads of the condition that these
    // results were solved for (the static vertical seismic loads of a
    // limit state other than SLV); empty: the loads as given.
    std::vector<double> FattoriCarichi;
    double FattoreCarichi(int asta) const
    {
        const auto i = static_cast<std::size_t>(asta - 1);
        return asta >= 1 && i < FattoriCarichi.size() ? FattoriCarichi[i] : 1.0;
    }
};

struct DatiModo {
    double Periodo = 0;   // s
    double Frequenza = 0; // Hz
    double Omega = 0;     // rad/s
    std::array<double, 6> Gamma{};       // participation factors ux uy uz rx ry rz
    std::array<double, 6> MassaPerc{};   // participating mass ratios (per cent)
};

// A mode that is a mechanism of the structure (freedoms without stiffness
// that the factorisation held with a spring of round-off size): its period
// is meaningless and its shape names where the model is not connected.
struct ModoMeccanismo {
    int Modo = 0;               // 0-based index in Modi
    std::vector<int> Nodi;      // solver nodes that move in it (1..N)
    std::vector<int> Master;    // masters that move in it (1..M)
};

struct RisultatiModali {
    std::vector<DatiModo> Modi;
    std::vector<ModoMeccanismo> Meccanismi;
    std::string Avviso; // Italian warning naming the mechanism modes and their nodes; empty none
    std::array<double, 6> MassaTotale{};
    std::array<double, 6> MassaRaggiunta{}; // per cent
    bool Raggiunta = false;
    std::vector<std::vector<double>> Forme; // per mode: 6 per node, then 6 per master (mass-normalised)
    int ConteggioSturm = -1;                 // eigenvalues below the highest one found (+ tolerance)
};

struct DatiPiano {
    int Master = 0;
    double Massa = 0;
    std::array<double, 3> CentroMasse{};
    std::array<double, 2> CentroRigidezze{};
    double KX = 0, KY = 0, KT = 0;
};

struct RisultatiVerifica {
    TTipoVerifica Tipo = 0;
    std::vector<RisultatiCaso> Casi; // index = load condition (entry 0 empty)
    RisultatiModali Modale;
    std::vector<DatiPiano> Piani;
};

// Progress: percent 0..200 and a text; returns true to interrupt.
using FnAvanzamento = std::function<bool(int, const std::string&)>;

// Outcome codes (first byte of the outcome record).
enum CodiceEsito : uint8_t {
    EsitoOk = 0,
    EsitoInterrotto = 1,
    EsitoLabile = 2,
    EsitoDatiNonValidi = 3,
    EsitoElementoNonGestito = 4,
    EsitoMemoria = 5,
    EsitoFileRisultati = 6,
    EsitoModale = 7,
    EsitoInterno = 8,
};

struct Esito {
    uint8_t Codice = EsitoOk;
    int32_t Elemento = 0; // node or member the message names, 0 none
    std::string Dettaglio;
    // Warnings of a run that succeeded (mechanism modes of the modal
    // analysis), in Italian, one per message.
    std::vector<std::string> Avvisi;
};

struct Opzioni {
    // Mass freedoms up to which the modal analysis condenses the problem on
    // them and solves it densely; above it shift-and-invert Lanczos on the
    // sparse factor. Negative: chosen from the estimated cost of each.
    int SogliaModaleDensa = -1;
    // Start vector of the first Lanczos search (one value per free freedom;
    // empty: the solver's own). A search that the eigenvalue count proves
    // incomplete starts again from the solver's own.
    std::vector<double> VettoreIniziale;
};

// Solves every check kind of the input (one distinct stiffness per cracked
// set signature), its modes and spectra. Returns false with `esito` filled on
// failure or interruption.
bool Risolvi(const TSefInput& in, const Opzioni& opz, const FnAvanzamento& avanz, std::vector<RisultatiVerifica>& out,
             Esito& esito);

// Diagram of a member from its stored case: 20 stations (n+1 used, n the
// member's subdivisions) or the given abscissae (cm from the start node).
std::array<Stazione, 20> DiagrammaAsta(const TSefInput& in, const RisultatiCaso& caso, int condizione, int asta,
                                       const std::vector<double>* ascisse);
// Where an abscissa x (cm) of a member of length L falls among its n + 1
// stored stations of a response-curve case: the station k0 before it and the
// weight w of the next one, the case read there as (1 - w) at k0 + w at
// k0 + 1. Each mode's forces are linear along the member (masses at the
// nodes), so their combination is convex and lies under that line.
void PosizioneTraStazioni(double x, double L, int n, int& k0, double& w);
// Deformation of a member: per station ux uy uz (global), v w (local y, z),
// deflection in the local x-z plane relative to the chord of the ends.
// `fessurato` the cracked-stiffness set the case was solved with for the
// member (InsiemeFessuratoAsta): the span between the nodes bends with it.
std::array<std::array<double, 6>, 20> DeformataAsta(const TSefInput& in, const RisultatiCaso& caso, int condizione,
                                                    int asta, const TSefTipParamRigFes& fessurato = {});
// The cracked-stiffness set of member `asta` in condition `condizione` of
// check kind `tipo`, as the solver takes it (the full section where the
// member names none or the kind is not in the run).
TSefTipParamRigFes InsiemeFessuratoAsta(const TSefInput& in, int asta, int condizione, TTipoVerifica tipo);
// The load condition whose stiffness the modal analysis of a check kind
// uses: the first horizontal seismic one, else the first.
int CondizioneModale(const TSefInput& in);
// Scale of each mode shape in a spectral condition (participation times
// spectral displacement: Gamma Sa(T) / omega^2) and the correlation of two
// modes in the CQC combination, as the solution combines them. Sa is read
// on SpettroCondizione's curve.
std::vector<double> CoefficientiSpettrali(const TSefInput& in, const RisultatiModali& modale, TTipoVerifica tipo,
                                          int condizione);
// The response curve a check kind's spectral conditions use (null: none),
// and the mode scales of a spectral condition with another curve in its
// place (the elastic one: each mode's response times Se(Tk)/Sd(Tk)).
const TSpettro* SpettroVerifica(const TSefInput& in, TTipoVerifica tipo);
// The curve the modes of a spectral condition are read on: for the
// vertical seismic condition (kind 6) the state's own vertical curve
// (NTC 2018 §3.2.3.2.2 (3.2.10) the elastic one, §3.2.3.5 the design one
// of SLV and SLC, §7.3.3.1 each component on its own curve), else the
// state's horizontal curve. A state without its vertical curve keeps the
// horizontal one: AvvisoSpettroVerticale then gives the run's warning
// (empty when there is nothing to say).
const TSpettro* SpettroCondizione(const TSefInput& in, TTipoVerifica tipo, int condizione);
std::string AvvisoSpettroVerticale(const TSefInput& in, TTipoVerifica tipo, int condizione);
std::vector<double> CoefficientiSpettraliCurva(const TSefInput& in, const RisultatiModali& modale, int condizione,
                                               const TSpettro& curva);
double CorrelazioneModi(const TSefInput& in, const RisultatiModali& modale, std::size_t i, std::size_t j);
// Factor on the equivalent static forces of a condition (kinds 4, 5 and
// their torsions 7, 8) for a check kind: the preparation sizes them on the
// SLV design curve at the first period of their direction; every state
// with a curve of its own takes them at its ordinate over the SLV one
// (NTC 2018 §7.3.3.2, the forces of the limit state considered): the
// collapse state (kind 8) at Sd,SLC(T1) / Sd,SLV(T1), the damage and
// operational states (kinds 1, 9) at Se(T1) / Sd,SLV(T1), their curves
// being elastic. The period is read as the preparation read it (below the
// SLV curve's TB at TB). 1 for every other case, and for a state whose
// curve is missing: AvvisoForzeStatiche then gives the run's warning
// (empty when there is nothing to say).
double FattoreForzeStatiche(const TSefInput& in, TTipoVerifica tipo, int condizione);
// The period the preparation sized a static seismic condition's forces
// with: the first period of its direction, or the SLV curve's TB when that
// period is shorter (the plateau). Every ratio of curves taken on those
// forces is read there.
double PeriodoForzeStatiche(const TSefInput& in, int condizione);
std::string AvvisoForzeStatiche(const TSefInput& in, TTipoVerifica tipo, int condizione);
// Factor on a member's static vertical seismic loads (condition kind 6) for
// a check kind: the preparation sizes them on the SLV vertical design curve
// at the member's own vertical period (TSefAsta::PeriodoVerticale); every
// state with a vertical curve of its own takes them at its ordinate there
// over the SLV one (NTC 2018 §7.3.3.2, the action of the limit state
// considered; §3.2.3.2.2 and §3.2.3.5 the vertical curves): below the
// curves' TB the ratio changes with the period, so each member has its
// own. 1 for every other case, and for a state whose vertical curve is
// missing: AvvisoSismaVerticale then gives the run's warning.
double FattoreSismaVerticale(const TSefInput& in, TTipoVerifica tipo, int condizione, int asta);
std::string AvvisoSismaVerticale(const TSefInput& in, TTipoVerifica tipo, int condizione);
// Length of a member between its nodes.
double LunghezzaAsta(const TSefInput& in, int asta);

} // namespace corlin::fem
