#pragma once
// One linear calculation and its stored results. The object names its
// result file (setNomeFileCalcolo), solves and stores (AvviaSalvaCalcolo) and
// answers the result queries by reading that file lazily, so that it can be
// re-pointed at another file at any time and a missing or damaged file is
// reported only when results are asked for.
//
// Results: displacements in cm and rad, forces in daN, moments in daN*cm.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/corlin/Sef_variabili.h"

namespace corlin {

// Nine values of a member station: x y z (global position, cm), N (tension
// positive), Mt, Mxz, Txz, Mxy, Txy. Mxz bends in the local x-z plane and is
// positive with tension on the -z side; Txz = dMxz/dx (likewise Mxy, Txy).
using TSollAsta = std::array<double, 9>;
using TSollConciAsta = std::array<TSollAsta, 20>;
static_assert(sizeof(TSollAsta) == 72);
static_assert(sizeof(TSollConciAsta) == 1440);
// Per station: ux uy uz (global), v w (local y, z), deflection in the local
// x-z plane relative to the chord of the member ends.
using TDefoConciAsta = std::array<std::array<double, 6>, 20>;
// Per node: ux uy uz (cm) rx ry rz (rad); reactions Rx Ry Rz (daN) Rfx Rfy Rfz (daN*cm).
using TSefVal6 = std::array<double, 6>;
// Forces per unit width of a plate element in its own axes at its vertices
// (element order; a triangle leaves the fourth zero) and at its centre:
// Nx Ny Nxy (daN/cm, tension positive), Mx My Mxy (daN*cm/cm, tension on
// the +z face positive), Qx Qy (daN/cm).
using TSollPuntoPiastra = std::array<double, 8>;
using TSollPiastra = std::array<TSollPuntoPiastra, 5>;

// A section cut: the plane through three points; axis 1 from the first
// point toward the second, axis 3 the plane's normal (axis 1 x the
// direction to the third point), axis 2 = 3 x 1. With the first two points
// together the normal is the vertical and axis 2 points to the third.
struct TPoint3DS {
    float X = 0, Y = 0, Z = 0;
};
// Which elements a cut crosses. Mode 2: the plate groups named in the two
// lists (entries below 1, such as -1, name none), and no member; no group
// named, or any other mode: the whole model, every plate group and every
// member. The elevation limit is kept for the callers that fill it; the
// plane alone decides what is cut.
struct TOpzioniSelezione_SC {
    uint8_t Modo = 2;
    float QuotaLimite = 0;
    std::vector<int32_t> Elementi;
    std::vector<int32_t> Elementi2;
};
// Resultants on a cut or a plate border, entry 0 unused: 1, 2, 3 the force
// along axes 1, 2, 3 (daN), 4, 5, 6 the moment about axes 1, 2, 3 through
// the centre of the cut (daN*cm). They are what the part on the positive
// side of the plane exerts on the part on the negative side: an axial force
// across the plane is negative in compression.
using TForzeSezione = std::array<double, 7>;
// The same at the two horizontal borders of a wall: axis 1 along the
// border (from its first node to its last), axis 3 up in the wall's plane,
// axis 2 their cross product; moments about the middle of the border.
// `Presente` false: the results hold no top or no foot row for the
// reference group (a partial results file, a wall meshed again after the
// run) and the forces are zeros that were never computed.
struct TForzeBordoPiastra {
    TForzeSezione Sopra{}, Sotto{};
    bool Presente = true;
};

// A piece of a wall's plate group (a pier or a lintel of a wall with
// openings): the elements whose centre lies within [Da, A] along the wall's
// base line from `Origine` toward `Fine` and within [ZBase, ZTesta] above
// `Origine` (cm). A pier's ends are its bottom and top, a lintel's
// (`Trave`) its left and right ends.
struct TPezzoPiastraSC {
    TPoint3DS Origine, Fine;
    double Da = 0, A = 0, ZBase = 0, ZTesta = 0;
    bool Trave = false;
};
// Forces on a piece at its two ends (low, high), entries as TForzeSezione.
// Axes of a pier's end: 1 along the wall, 3 down at the bottom and up at
// the top; of a lintel's: 1 up, 3 back along the wall at the left end and
// forward at the right; 2 = 3 x 1; moments about the end's middle.
using TForzePezzoPiastra = std::array<TForzeSezione, 2>;

// Outcome of the last run: a non-zero Codice tells failure; its low seven
// bits index SefDescrCodUscita, the high bit marks a warning shown through
// the message callback while the run waits.
struct TSefInfoUscita {
    uint8_t Codice = 0;
    int32_t Elemento = 0;
    double Valore1 = 0, Valore2 = 0;
    std::string Dettaglio;
    // Warnings of a run that succeeded (mechanisms held by the solver),
    // in Italian, for the calculation's message list.
    std::vector<std::string> Avvisi;
};
inline constexpr uint8_t SefAvviso = 0x80;
inline constexpr uint8_t SefCodMassaModale = 9;

// Whether `nome` is a result file this program reads: the solver's own mark,
// a format version not newer than this program's and an index written whole.
// A missing, short, foreign, truncated or newer file gives false, never an
// exception, so that the caller can treat it as stale.
bool FileCalcoloValido(const std::filesystem::path& nome) noexcept;

class TDatiCalcoloSEF;
// Progress: percent 0..200, text, stop (returned), an ignored integer, the
// step-counting flag.
using TSefCallbackAvanzamento = std::function<void(int, const std::string&, bool&, int, bool)>;
// Message: sender (whose outcome record describes the message), input, a
// value, abort (returned). Blocks until the user answers.
using TSefCallbackMessaggio = std::function<void(TDatiCalcoloSEF*, const TSefInput&, double, bool&)>;

struct TSefDatoModo {
    double Periodo = 0, Frequenza = 0;
    std::array<double, 6> Gamma{};
    std::array<double, 6> MassaPerc{};
};
struct TSefDatiModi {
    std::vector<TSefDatoModo> Modi; // entry 0 dummy
    std::array<double, 6> MassaTotale{};
    std::array<double, 6> MassaRaggiunta{};
    bool Raggiunta = false;
    int ConteggioSturm = -1;
};
struct TSefDatoPiano {
    int32_t Master = 0;
    double Massa = 0;
    TSefPunto3D CentroMasse;
    TSefPunto2D CentroRigidezze;
    double KX = 0, KY = 0, KT = 0;
};
// Floor outputs of AvviaSalvaCalcolo (all optional).
struct TSefDatiPianiCalcolo {
    std::vector<TSefPunto2D> CenRig;
    std::vector<TSefPunto3D> CenMasse;
    std::vector<double> RigXPiano, RigYPiano, RigRotZPiano, MassePiano;
};

// The modes of one modal analysis: the check kind it was solved for and
// its modes (entry 0 dummy), with period and participating mass ratios.
struct TSefRiepilogoModi {
    TTipoVerifica Tipo = 0;
    TSefDatiModi Dati;
};

class TDatiCalcoloSEF {
public:
    TDatiCalcoloSEF();
    ~TDatiCalcoloSEF();
    TDatiCalcoloSEF(const TDatiCalcoloSEF&) = delete;
    TDatiCalcoloSEF& operator=(const TDatiCalcoloSEF&) = delete;

    void setNomeFileCalcolo(const std::string& nome);
    const std::string& getNomeFileCalcolo() const;

    // Solves every load condition, check kind, mode and spectrum and stores
    // the results in the named file. Returns true on success; the outcome is
    // in GetInfoUscita(). The results of an earlier run in the same file are
    // replaced only by a complete new file.
    bool AvviaSalvaCalcolo(const TSefInput& input, const TNodiEstremiMuro* nodiBordo, const TPlot3DDatiGr& plot,
                           TSefDatiPianiCalcolo* piani, bool inviluppoBase, const TSefCallbackAvanzamento& avanzamento,
                           const TSefCallbackMessaggio& messaggio, int switch1 = 1, int switch2 = 0);
    const TSefInfoUscita& GetInfoUscita() const;

    const TSefInput* GetPSefInput();
    void GetSefInput(TSefInput& out);
    void GetDatiPlot(TPlot3DDatiGr& out);
    int GetNMaster();
    void GetNodiBordoPiastre(TNodiEstremiMuro& out);

    // Member diagrams of one condition: entry 0 empty, then one per member.
    std::vector<TSollConciAsta> GetDiagAste(int condizione, int m, TTipoVerifica tipo, int componenti, bool flag,
                                            double fattore);
    // Diagram of one member; `posizioni` (cm from the start node, at most 20)
    // replaces the member's own stations when given.
    TSollConciAsta GetDiagAsta(int asta, int condizione, TTipoVerifica tipo, int tipiSoluzione,
                               const std::vector<double>* posizioni, double fattore);
    // The same with the elastic response curve `elastica` (ordinates as the
    // input's curves, cm/s²) in place of the check kind's design one: a
    // spectral condition combines its modes (CQC) each scaled by
    // Se(Tk)/Sd(Tk); an equivalent static seismic condition (kinds 4, 5 and
    // their torsion 7, 8) is scaled by Se(T)/Sd(T) at the period its forces
    // were sized with (fem::PeriodoForzeStatiche: T1, or TB below it); any
    // other condition is the design one. The vertical seismic condition by
    // modes takes `elasticaVerticale`, the elastic vertical curve, when given
    // and the state has its own vertical design curve; else `elastica`. The
    // static vertical one, when `elasticaVerticale` is given, takes each
    // member's loads at Se,v(T)/Sd,v,SLV(T) at its own vertical period
    // (solved again where the members' ratios differ); without it, or for a
    // member with no vertical period of its own, the state's reading.
    TSollConciAsta GetDiagAstaElastica(int asta, int condizione, TTipoVerifica tipo, const TSpettro& elastica,
                                       const std::vector<double>* posizioni, double fattore,
                                       const TSpettro* elasticaVerticale = nullptr);
    TDefoConciAsta GetDefoAsta(int asta, int condizione, TTipoVerifica tipo);
    // Whether the stored solution of a condition in a check kind is the
    // modal combination (CQC) of a response curve: its forces are then
    // magnitudes, with no sign of their own.
    bool CondizioneSpettrale(int condizione, TTipoVerifica tipo);

    std::vector<TSefVal6> GetCinNodi(int condizione, int m, TTipoVerifica tipo, int tipoCoeff);
    TSefVal6 GetCinNodo(int nodo, int condizione, TTipoVerifica tipo);
    TSefVal6 GetCinNodoMaster(int master, int condizione, TTipoVerifica tipo);
    std::vector<TSefVal6> GetReazNodi(int condizione, TTipoVerifica tipo);
    std::vector<TSefVal6> GetReazNodiMaster(int condizione, TTipoVerifica tipo);

    TSefDatiModi GetDatiModi(TTipoVerifica tipo);
    int GetNumModi(TTipoVerifica tipo);
    // Every modal analysis of the results: one entry per check kind of the
    // input (in the input's order, each once) solved with modes; none for
    // a run that computed none (a model without masses). Results that lack
    // a kind of the input raise their error.
    std::vector<TSefRiepilogoModi> GetRiepilogoDatiModi();
    int numModiNecessariMax();
    void getPrimiPeriodi(TTipoVerifica tipo, double& Tx, double& Ty);
    // Mode shape (mass-normalised) at a node; master nodes follow the nodes.
    TSefVal6 GetModoNodo(TTipoVerifica tipo, int modo, int nodo);
    // A response-curve condition's modes at a node (master nodes follow the
    // nodes): each mode's six values in global axes, scaled as the solution
    // scales them, in the modes' order; empty for any other condition, whose
    // result keeps its signs (GetCinNodo). A quantity that is linear in the
    // displacements (a drift, a chord rotation) is made mode by mode from
    // these and combined with GetCorrelazioneModi: the combination of the
    // nodes' magnitudes has lost the modes' signs.
    std::vector<TSefVal6> GetCinNodoModi(int nodo, int condizione, TTipoVerifica tipo);
    // Node `nodo`'s six values less node `base`'s in one condition (global
    // axes; master nodes follow the nodes): a response-curve condition's
    // each mode's difference combined over the modes (CQC), magnitudes.
    TSefVal6 GetCinRelativoNodi(int nodo, int base, int condizione, TTipoVerifica tipo);
    // The correlation of the modes of check kind `tipo`, the one the solution
    // combines them with (CQC at the run's damping), row by row, n×n for the
    // n modes GetCinNodoModi gives.
    const std::vector<double>& GetCorrelazioneModi(TTipoVerifica tipo);
    std::vector<TSefDatoPiano> GetRigidezzeEMassePiani(TTipoVerifica tipo);

    // Plate results of one element (group 1..NumPiastre, element 1..its
    // count) or of all the elements of a group (entry 0 empty).
    TSollPiastra getDiagPiastra(int gruppo, int elemento, int condizione, TTipoVerifica tipo, double fattore = 1.0);
    std::vector<TSollPiastra> getDiagPiastre(int gruppo, int condizione, TTipoVerifica tipo, double fattore = 1.0);

    // Resultants of the forces crossing the plane of p1, p2, p3 in one
    // condition: the plates of the selection and, for a whole-model cut,
    // the members crossing the plane or ending on it from the negative
    // side. A spectral condition gives each component combined over the
    // modes (CQC), as a magnitude.
    TForzeSezione getSectCutForce(const TPoint3DS& p1, const TPoint3DS& p2, const TPoint3DS& p3,
                                  const TOpzioniSelezione_SC& opzioni, int condizione, TTipoVerifica tipo,
                                  double fattore = 1.0);
    // The same, and apart the share the plates carry, about the same centre.
    void getSectCutForce(const TPoint3DS& p1, const TPoint3DS& p2, const TPoint3DS& p3,
                         const TOpzioniSelezione_SC& opzioni, int condizione, TTipoVerifica tipo, TForzeSezione& tutto,
                         TForzeSezione& piastre, double fattore = 1.0);
    // Forces transmitted at the top and bottom borders of the wall made of
    // the plate groups `piastre`, the borders being those of group
    // piastre[posizione] (GetNodiBordoPiastre): the nodal forces of the
    // groups' elements at the border nodes, surface loads taken out. A
    // spectral condition is refused (EMovra), its modes leaving no signs,
    // unless `modiCombinati` asks for each component combined over the
    // modes (CQC), as a magnitude.
    // A reference group whose rows the results lack gives zeros with
    // `Presente` false, so that a loop over every group goes on; a check
    // asks BordoPiastraPresente first and refuses the wall.
    TForzeBordoPiastra getDiagBordoPiastra(const std::vector<int>& piastre, int posizione, int condizione,
                                           TTipoVerifica tipo, double fattore = 1.0, bool modiCombinati = false);
    // Whether the results hold both border rows (top and foot) of plate
    // group `gruppo`; false for a group out of range.
    bool BordoPiastraPresente(int gruppo);
    // The mean displacement of plate group `gruppo`'s top border nodes less
    // that of its foot nodes along the horizontal unit vector (ex, ey) (cm);
    // a spectral condition: each mode's drift combined over the modes
    // (CQC), a magnitude.
    double getDriftBordoPiastra(int gruppo, int condizione, TTipoVerifica tipo, double ex, double ey);
    // Forces the rest of the model passes to the pieces of plate group
    // `gruppo`: the nodal forces of each piece's elements (surface loads
    // taken out) at its nodes shared with the group's other elements and,
    // for a pier, at the group's border rows, each node to the nearer end
    // of the piece; exact by the piece's equilibrium on any mesh. A
    // spectral condition gives each component combined over the modes
    // (CQC), as a magnitude.
    std::vector<TForzePezzoPiastra> getForzePezziPiastra(int gruppo, const std::vector<TPezzoPiastraSC>& pezzi,
                                                         int condizione, TTipoVerifica tipo, double fattore = 1.0);

private:
    struct Impl;
    std::unique_ptr<Impl> p_;
};

} // namespace corlin
