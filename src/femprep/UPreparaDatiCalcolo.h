#pragma once
// Preparation of the finite-element model: from the building model to the
// solver input.
//
// Coded list of the problems met while the finite-element model is prepared.
// Every step appends entries instead of stopping; the calculation windows turn
// each entry into its Italian sentence at the end and refuse to run the solver
// when at least one entry is an error rather than a warning.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/SpettriSito.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {
class TInputMovra;
struct TNodo;
struct TDestUso;
}
namespace vantor2 {
struct TSezione;
struct TTipologiaPlinti;
}

namespace femprep {

// 81 codes stored in one byte; the order is the stored numbering.
enum TTipoErrore : uint8_t {
    TE_PlateaNonSuPiano,                    // 0
    TE_MuraturaSuTrave,                     // 1
    TE_PrimoPeriodo,                        // 2
    TE_Riservato,                           // 3: never raised, has no text
    TE_StopCalcolo,                         // 4
    TE_PilastriNonArmati,                   // 5
    TE_TraviNonArmate,                      // 6
    TE_ParetiNonArmate,                     // 7
    TE_PlateaFondazione,                    // 8
    TE_NodiIsolatiConVincoliDinamica,       // 9
    TE_AsteCoincidenti,                     // 10
    TE_PercentualeMuratura,                 // 11
    TE_PGAElementiSER_PREM,                 // 12
    TE_PGAIsolatori,                        // 13
    TE_PGAElemNonArmato,                    // 14
    TE_NLElemNonArmato,                     // 15
    TE_TrRetPosZ,                           // 16
    TE_TrRetAltezzaPil,                     // 17
    TE_DeltaZ,                              // 18
    TE_TipSolMagliaNonAssegnata,            // 19
    TE_TipSolPannelloNonAssegnata,          // 20
    TE_TraveNoFondSuPlinto,                 // 21
    TE_MuraturaDiscontinua,                 // 22
    TE_GeometriaPlintiSuPilastro,           // 23
    TE_GeometriaPlintiSuTrave,              // 24
    TE_BicchPlintoSenzaPil,                 // 25
    TE_ConsolidamentoEliminato,             // 26
    TE_ConsolidamentoSuVoltaEliminato,      // 27
    TE_CaricoConcEliminato,                 // 28
    TE_ArchitraveEliminata,                 // 29
    TE_ArchitraveNonPresenteDurisol,        // 30
    TE_CerchiaturaEliminata,                // 31
    TE_ArchiEliminati,                      // 32
    TE_NodoConElementiEliminato,            // 33
    TE_SolaioConPerditaCarico,              // 34
    TE_QuilletConPerditaCarico,             // 35
    TE_TraveTroppoStretta,                  // 36
    TE_LargTraveInfLargPil,                 // 37
    TE_IsoFPDiversi,                        // 38
    TE_IsoFPSuPiuPiani,                     // 39
    TE_PGAnlSezNonValide,                   // 40
    TE_AssenzaCordoliPianoSE,               // 41
    TE_TraveAccoppiamentoNonValida,         // 42
    TE_GeometriaPREMNonValida,              // 43
    TE_GeometriaVolta,                      // 44
    TE_IncompatibilitaConsolidamenti,       // 45
    TE_ParetiSismicheWarn,                  // 46
    TE_ParetiNonSismicheWarn,               // 47
    TE_ParetiSismicheWarnQ,                 // 48
    TE_BucklingConPareti,                   // 49
    TE_PGAnlRinfCamNonValido,               // 50
    TE_AssenzaPlintiSuTraviColl,            // 51
    TE_MaterialeLegnoNonValido,             // 52
    TE_SezionePREMInsufficiente,            // 53
    TE_NessunPianoReale,                    // 54
    TE_UnSoloPianoReale,                    // 55
    TE_PercMuroVoltaInsufficiente,          // 56
    TE_PercMuraturaNodoInsufficiente,       // 57
    TE_MuroAreaNulla,                       // 58
    TE_W_truss,                             // 59
    TE_SpinteTerreno,                       // 60
    TE_ErroreInternoCenRig,                 // 61
    TE_DatiNodoValidiSoloTelaioEquiv,       // 62
    TE_DatiAstaValidiSoloTelaioEquiv,       // 63
    TE_AllineamentoMuriNonValidoTelaioEquiv,// 64
    TE_AllineamentoMuriNonValidoCostrSempl, // 65
    TE_DatiNonValidiTelaioEquiv,            // 66
    TE_DatiNonValidiCostrSemplici,          // 67
    TE_AngoloMuroNonValidoCostrSemplici,    // 68
    TE_AstaSpezzataSuMuro,                  // 69
    TE_SolaioConsolidatoNonArmato,          // 70
    TE_DatiGenNonValidiCostruzioniSemplici, // 71
    TE_PrimoPeriodoAnaStat,                 // 72
    TE_SpettroSLUMinoreSpettroSLD,          // 73
    TE_CordoloNonValido,                    // 74
    TE_RigFes,                              // 75
    TE_PuntoDiControlloNonValido,           // 76
    TE_ErroreInternoMesh,                   // 77
    TE_TipologieXLAM,                       // 78
    TE_MatSerPiatto,                        // 79
    TE_FondazioneSenzaTerreno,              // 80
    TE_MeshNonRiuscita,                 // 81
    // A model node the user restrained stands on a plinth whose type gives
    // springs: the restraint holds where it is set (a = node, b = storey).
    TE_VincoliNodoSuPlinto,             // 82
    // Plinths placed under a raft panel or along a member that cannot
    // become solver nodes (warnings): a = plinth (0: the element's
    // plinths have no valid plinth type), b = raft or member, c = storey.
    // Never dropped silently: the model lacks a support the user put in.
    TE_PlintoFuoriPlatea,               // 83
    TE_PlintoFuoriTrave,                // 84
    // The behaviour factor of the vertical component entered above the
    // greatest one the code admits without a justifying analysis (a =
    // the factor entered): the calculation takes the greatest (warning).
    TE_FattoreComportamentoVerticale,   // 85
};

constexpr int NumTipiErrore = 86;

// True for the 35 codes that only warn; every other code (also one above 79)
// is an error.
bool ErroreEWarning(int tipo);

struct TPreparaDatiCalcoloErrore {
    TTipoErrore tipo = TE_PlateaNonSuPiano;
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    bool warning = false; // set by the add operations from the code, never by the caller
    std::string suffisso;
};

using TVetPreparaDatiCalcoloErrori = std::vector<TPreparaDatiCalcoloErrore>;

// The 3D view of the calling window, reached from engine code: the error list
// colours the offending element while the preparation runs. The window's frame
// implements it; a run without a window passes nullptr.
// Element classes the preparation marks: members by their global number,
// walls by theirs.
inline constexpr uint8_t TipoElemVis3DAsta = 1;
inline constexpr uint8_t TipoElemVis3DParete = 6;

class TFrameVis3D {
public:
    virtual ~TFrameVis3D() = default;
    // Size the outcome array of an element class to n entries, all EV_None.
    virtual void DimensionaRisVer(uint8_t tipoElem, int32_t n) = 0;
    virtual void AssegnaRisultatoVerifica(uint8_t tipoElem, int32_t numElem, int32_t risultato) = 0;
    virtual void Ridisegna() = 0;
};

void AggiungiErroreSuffisso(TTipoErrore tipo, const std::string& suffisso, TVetPreparaDatiCalcoloErrori& errori,
                            float a = 0, float b = 0, float c = 0, TFrameVis3D* vista3D = nullptr,
                            uint8_t TipoElem = 1, int32_t NumElem = 0);
void AggiungiErrore(TTipoErrore tipo, TVetPreparaDatiCalcoloErrori& errori, TFrameVis3D* vista3D = nullptr,
                    float a = 0, float b = 0, float c = 0, uint8_t TipoElem = 1, int32_t NumElem = 0);

// True when the list holds at least one entry that is not a warning.
bool ContieneErrori(const TVetPreparaDatiCalcoloErrori& errori);

// What the sentences need of the building model: turning the numbers stored
// in an entry into the numbers the user sees (grid lines, node numbers,
// storeys, names). The model component answers through an adapter; tests
// answer from a table.
struct TInfoAstaTesto {
    int tipo = 0;       // 0 beam between grid lines, 1 column, 2 (and 3) member between 3D nodes
    int piano = 0;      // storey
    int filo1 = 0;      // grid line (node number) of the start
    int filo2 = 0;      // grid line of the end (a column uses filo1 only)
    int nodo1Glob = 0;  // global number of the start node
    int nodo2Glob = 0;  // global number of the end node
};

class TModelloTestiErrori {
public:
    virtual ~TModelloTestiErrori() = default;
    virtual TInfoAstaTesto AstaGlob(int globale) const = 0;            // TGestioneAste.getAstaGlob
    virtual TInfoAstaTesto Asta1(int piano, int numero) const = 0;     // TGestioneAste.getAsta1
    virtual void FiliMuro(int numero, int piano, int& f1, int& f2) const = 0; // TMuri.getMuro
    virtual void MuroGlob(int globale, int& f1, int& f2, int& piano) const = 0; // TMuri.getMuroGlob
    virtual void MagliaGlob(int globale, int& numero, int& piano) const = 0;   // TSolai.getMagliaGlob
    virtual void FiliTrave(int numero, int piano, int& f1, int& f2) const = 0; // TTravi.getTrave
    virtual void InteriCarico(int numero, int piano, int& i1, int& i2) const = 0; // TCarichi.getCarico
    virtual std::vector<int> FiliTelaio(int telaio) const = 0;                 // TTelai.getFili
    virtual std::vector<int> FiliGruppo(int gruppo) const = 0;                 // TTraviMuri.getFiliGruppo
    virtual std::string NomeMaterialeLegno(int numero) const = 0;              // timber material 1..10
    virtual std::string NomeTipologiaPiastra(int numero) const = 0;            // TTipiMuraturaArmata.get_tipo
    virtual bool ArchivioBloccoCassero() const = 0;                            // formwork-block flag
};

// The Italian sentence of one entry, with its suffix.
std::string TestoErrorePreparaDatiCalcolo(const TModelloTestiErrori& modello, const TPreparaDatiCalcoloErrore& errore);

// Texts of the wall-system codes (0..15, 0 = valid, empty text); another code
// raises an error.
std::string TestoSistemaPareti(int codice);
// Texts of the coupling-beam rule codes; 11..15 empty, unknown codes
// "Errore non documentato".
void TestoRegolaTraveAccoppiamento(int codice, std::string& testo);


// ===========================================================================
// Solver-input building primitives.

// How a point is brought onto a line.
enum TTipoProiezione : uint8_t {
    TPROriz = 0, // along its own level
    TPRVert = 1, // along Z
    TPROrto = 2, // foot of the perpendicular
    TPRNone = 3, // left where it is
};

// Groups of solver nodes that are to become one node; the first entry of a
// group is its leading node.
struct TNodoConcio {
    int32_t ind = 0;
    bool riferimento = false;
};
using TVetNodoConcio = std::vector<TNodoConcio>;
using TMatNodoConcio = std::vector<TVetNodoConcio>;

// Solver node numOriginale is to be replaced by numSostituto.
struct TInfoSostituzioneNodo {
    int32_t numOriginale = 0;
    int32_t numSostituto = 0;
};
using TVetInfoSostNodi = std::vector<TInfoSostituzioneNodo>;

// Node and member arrays grow by this many zeroed records when full.
constexpr int32_t BloccoCrescita = 10000;
// Highest storey index of the model.
constexpr int32_t PianoMassimo = 51;

void AssicuraSpazioNodi(corlin::TSefVetNodi& nodi, int32_t& conteggio);
void AssicuraSpazioAste(corlin::TSefVetAste& aste, std::vector<corlin::TPlot3DDatiAsta>& plot, vantor::TVetSingle& A,
                        vantor::TVetSingle& B, int32_t& conteggio);
// Appends a node with its per-condition arrays sized and zeroed; returns its
// index. The storey must lie in 0..51.
int32_t AggiungiNodoSef(const vantor::TPoint3DS& punto, int32_t piano, corlin::TSefInput& sef, int32_t master,
                        int32_t pianoReale, const corlin::TBloccoCoeffPiano& blocco);
void ImpostaVincoliNodo(int32_t maschera, corlin::TSefNodo& nodo);
// Translational springs / 100, rotational x 100 (model units to daN/cm, daN*cm).
void ImpostaMolleNodo(const std::array<float, 6>& molle, corlin::TSefNodo& nodo);
using TTabellaCedimenti = std::array<std::array<float, 6>, 20>; // condition 1..20 -> row 0..19
void AssegnaCedimentoNodo(int condizione, int primaCondizione, const TTabellaCedimenti& tabella, corlin::TSefNodo& nodo);
// Entry by entry the larger of two coefficient blocks.
void MassimoBlocchiCoefficienti(const corlin::TBloccoCoeffPiano& A, const corlin::TBloccoCoeffPiano& B,
                                corlin::TBloccoCoeffPiano& risultato);
// Index of the soil record equal at two decimals to the one formed from the
// values, appended when new; 0 when both values are 0.
int32_t CercaOAggiungiTerreno(corlin::TSefVetTerreni& lista, int32_t& conteggio, uint8_t tipo, double valore1,
                              double valore2);
void RiduciIndice(int32_t& indice, const std::vector<int32_t>& scostamenti);

// Adds |x| / g to the sum when x is downward (negative).
void SommaCompressione(double& somma, double x, double g);
// The mass rule with the storey's combination factor psi:
// (max(psi, 0.6) - psi) * E + psi * D + C.
float MassaDaCarichi(double psi, double E, double D, double C);

int32_t GruppoDelNodo(int32_t nodo, const TMatNodoConcio& gruppi);
void AggiungiAlGruppo(int32_t nodo, bool riferimento, TVetNodoConcio& gruppo);
void UnisciNodo(int32_t a, int32_t b, TMatNodoConcio& gruppi);
void FondiGruppi(int32_t a, int32_t b, TMatNodoConcio& gruppi);
void RimuoviDalGruppo(int32_t nodo, TMatNodoConcio& gruppi);
void AggiungiSostituzioneNodo(int32_t sostituito, int32_t sostituto, TVetInfoSostNodi& lista);

bool ProiettaPunto(const vantor::TPoint3DS& A, const vantor::TPoint3DS& B, vantor::TPoint3DS& P, int tipo);

// ===========================================================================
// Material properties of member sections.

float AreaCerchio(float d);
float ModuloTaglio(float nu, float E);

// The quantities of a prefabricated lattice-beam type that give its
// homogenised modulus (lengths in mm).
struct TDatiTraliccio {
    int tipo = 1;         // lattice kind 1..4
    float fiInf = 0;      // bottom bars' diameter
    int numInf = 0;       // bottom bars' count
    float fiSup = 0;      // top bars' diameter
    int numSup = 0;       // top bars' count
    float fiDiag = 0;     // diagonal diameter
    int numDiag = 0;      // diagonal leg count
    float passo = 0;      // diagonal pitch
    float spessPiatto = 0;// steel plate thickness
    float copriferro = 0; // bottom cover
    float scostamento = 0;// side offset
    float nOmog = 0;      // modular ratio, 0 = computed from the moduli
};
// H, B in cm; Ec, Es the concrete and steel moduli.
float ModuloEquivalenteTraliccio(const TDatiTraliccio& t, float H, float B, float Ec, float Es);

// ===========================================================================
// Member end and node helpers.

// Internal restraint of one degree of freedom (0..5) of a member end.
void VincoloInternoAsta(int gdl, uint8_t liberi, bool comeCoefficiente, double& coefficiente, double& rigidezza,
                        double v);
// Slenderness rule: beam kind 2 when length / largest section dimension is
// below the limit (two decimals), else 1.
int TipoAstaDaSnellezzaLimite(double lunghezza, double dimensioneMassima, double limite);
// Sections of members of kind 4 take the mean axial stiffness and area of the
// members of kind 3.
void UniformaRigidezzeAssiali(corlin::TSefInput& sef);
// 3D distance between a solver member's end nodes (cm).
double lungAsta(const corlin::TSefInput& sef, int32_t asta);
inline double LunghezzaAsta(const corlin::TSefInput& sef, int32_t asta) { return lungAsta(sef, asta); }


// ===========================================================================
// Node and member assembly steps.

// Restraint word of a model node (bits 0..5: x, y, z, rx, ry, rz).
void AssegnaVincoliNodo(uint16_t vincoli, corlin::TSefNodo& nodo);
// The model node's six springs (translations / 100, rotations x 100).
void AssegnaMolleNodo(const vantor::TArrayChk<float, 1, 6>& molle, corlin::TSefNodo& nodo);
// The model node's settlements of user condition `condizione` as the
// imposed displacements of the solver condition at position `posizione`.
void AssegnaCedimentiNodo(const nubrel::TNodo& nodo, int condizione, int posizione, corlin::TSefNodo& sn);
// A solver node standing on a plinth of `tipologia`: a fixed type restrains
// all six degrees of freedom, any other takes the type's six springs
// (Kx, Ky, Kz / 100, Kfx, Kfy, Kfz x 100, in place of the springs it had);
// both mark the node as a plinth node.
void AssegnaPlintoANodo(const vantor2::TTipologiaPlinti& tipologia, corlin::TSefNodo& nodo);
// Per-storey coefficient block: places 0..6 and 13..14 of each of the
// 8 x 10 entries from `tabella` (1,200 values, empty = zeros), places 7..12
// from the use record (category, then psi0, psi1, psi2; the model keeps no
// further use values, so places 11 and 12 stay 0).
void CoefficientiDestinazioneUso(const std::vector<float>& tabella, const nubrel::TDestUso& uso,
                                 corlin::TBloccoCoeffPiano& blocco);
// A new solver node at `punto` that takes storey, real storey (unless
// `pianoReale` is not -2), foundation flag and coefficient block of `origine`.
int32_t AggiungiNodoSefInPunto(const vantor::TPoint3DD& punto, int32_t origine, int32_t pianoReale,
                               corlin::TSefInput& sef);
// Appends a zeroed solver member (its plot entry and the two per-member
// singles grow with it); returns its index.
int32_t AggiungiAstaSef(corlin::TSefInput& sef, std::vector<corlin::TPlot3DDatiAsta>& plot, vantor::TVetSingle& A,
                        vantor::TVetSingle& B);
// End releases of one member end: value i of the end goes with degree of
// freedom (and release bit) 3, 4, 5, 0, 1, 2. With `comeFattori` a fixed
// freedom has factor 1 and a released one its value; otherwise a fixed one
// has stiffness VincInternoMax and a released one its value from daN/m
// (translations, / 100) or daN*m/rad (rotations, x 100).
void AssegnaSvincolo(uint8_t maschera, bool comeFattori, const std::array<float, 6>& valori, bool inizio,
                     corlin::TGradoVincIntSef& vincoli);
// A member's degree of fixity c of freedom `gdl` (0..5, the solver's end
// order ux..rz) over one solver segment of it: the solver turns a degree
// into the spring c/(1 - c) kref with kref over the element's own flexible
// length (getCoeffRig), while the degree is the member's, over its whole
// flexible length. `rapporto` = segment's flexible length / member's; the
// segment's degree c r^n / (1 - c + c r^n) (n = 3 for the transverse
// translations, 3EI/L^3, else 1) gives the member's spring, whatever the
// cracked-stiffness set, which scales both references alike. 0 and 1 stay.
double GradoVincoloSulTratto(double c, double rapporto, int gdl);
// Node groups of the rigid joint zones.
// Merges b's group into a's; a node without a group first gets its own.
void UnisciGruppiConci(int32_t a, int32_t b, TMatNodoConcio& gruppi);
// Adds `nuovo` (not a reference) to the group of `esistente`, opening one
// led by `esistente` when it has none.
void AggiungiNodoAGruppoConci(int32_t nuovo, int32_t esistente, TMatNodoConcio& gruppi);
// Removes the node from every group that lists it; emptied groups go.
// False when no group listed it.
bool RimuoviNodoDaGruppiConci(int32_t nodo, TMatNodoConcio& gruppi);
// Moves P onto the segment AB by the projection kind; true when the
// projection lies strictly inside the segment.
bool ProiettaPuntoSuSegmento(const vantor::TPoint3DD& A, const vantor::TPoint3DD& B, vantor::TPoint3DD& P,
                             TTipoProiezione tipo);
// Sliders (element code 4) take the mean axial stiffness (third isolator
// value, or E A / L when 0) and the mean modulus of the isolators of code 3.
void UniformaIsolatori(corlin::TSefInput& sef);
// Mass per unit length of every member: its compressive loads of the
// permanent, non-structural and (times psi) variable conditions and of the
// user conditions by kind, plus the stair loads, over g.
void MasseAste(const nubrel::TInputMovra& modello, int posG, int posG2, int posQ, int primaAzioneUtente,
               corlin::TSefInput& sef, const vantor::TVetSingle& scaleIni, const vantor::TVetSingle& scaleFin);

// ===========================================================================
// Closing phase of the preparation.

struct TDatiPianiCalcolo;

// Rigid joint-zone groups into rigid masters (kind 2); entry k of
// `masterDelGruppo` receives the master of group k.
void CreaMasterGruppiConci(const TMatNodoConcio& gruppi, std::vector<int32_t>& masterDelGruppo,
                           corlin::TSefInput& sef);
// Points the model's node indices at the masters of their groups and at
// the nodes that replaced them.
void AggiornaIndiciSEF(nubrel::TInputMovra& modello, const TMatNodoConcio& gruppi,
                       const std::vector<int32_t>& masterDelGruppo, const TVetInfoSostNodi& sostituzioni);
// Masters of kind 2 to the mean position of their nodes; "Situazione non
// prevista" when such a master has none.
void PosizionaNodiMaster(corlin::TSefInput& sef);
// Member and section counts back to the given ones, arrays cut to them.
void RipristinaAsteSezioniSefInput(int32_t numAste, int32_t numSezioni, corlin::TSefInput& sef);
// Mass of every node (entry 0 unused): its own mass plus half the mass of
// each member ending at it.
std::vector<double> CalcolaMasseTotaliNodali(const corlin::TSefInput& sef);
// The plates' masses (walls, rafts, plate panels) by real floor, as the
// solver's mass matrix holds them: each node's share goes to the floors of
// its group's lowest and highest rows in proportion to its height between
// them, as a column's mass goes half to each end; a horizontal group's to
// its own floor. One entry per (node, floor) share: the floor, the point
// (x, y at the node, z at that floor's row; cm), the mass and its part of
// the variable loads (combination factor included), its part of the
// non-structural permanent loads (G2), the plate group and the node.
struct TMassaPiastraPiano {
    int32_t PianoReale = -1;
    double X = 0, Y = 0, Z = 0;
    double Massa = 0, Variabile = 0, NonStrutturale = 0;
    int32_t Gruppo = 0;
    int32_t Nodo = 0;
};
std::vector<TMassaPiastraPiano> MassePiastrePiani(const corlin::TSefInput& sef);
// The weights (entry 0 unused) by which a floor's equivalent static force
// and torsion go to its nodes: each node's mass (CalcolaMasseTotaliNodali)
// plus the plates' shares of the floor (MassePiastrePiani), each group's
// on its nodes of the row where it meets the floor: a share of a node of
// the row stays there, one of a node between the floors (a wall's mesh)
// goes to the two row nodes beside it along the row by the lever rule,
// so that the row keeps the group's mass and its centre. A floor carried
// by walls alone gets its forces, and its master its centre of mass.
std::vector<double> MasseRipartizionePiani(const corlin::TSefInput& sef);
// Height of the building: highest minus lowest node (cm).
double getHEdificio(const corlin::TSefInput& sef);
// Per real floor (0 .. NumPianiReali - 1) the mass the floor lumps and its
// centre: the nodes' masses with half of each member's mass at each end
// (CalcolaMasseTotaliNodali) and the plates' shares of the floor
// (MassePiastrePiani), the centre their mass-weighted mean. A floor
// without mass has mass 0 and its centre at the origin: the caller decides
// what such a floor shows. No real floor: empty.
void calcCenMasse(const corlin::TSefInput& sef, std::vector<double>& massePiano, corlin::TVetSefPunto3D& cenMasse);
// Mean elevation (cm) of each real floor: of the model's nodes on it, else
// its highest node (never the mesh rows of the walls below it).
std::vector<double> ElaboraQuoteMedie(const corlin::TSefInput& sef);
// The storey stiffness of each wall (plate group of kind 1) of the solver
// input, on the floor of its top row: clamped at the floors below and
// above, 1 / (h^3 / (12 E I) + 1.2 h / (G A)) along the wall (I = t L^3 /
// 12) and across it (I = L t^3 / 12), turned to the global axes (daN/cm),
// at the wall's middle in plan (cm). `Ignota` when the model does not fit
// the wall: openings or a shape other than a rectangle (its elements cover
// less than 98 % of L h), a plan that is not straight, a wall that does
// not run from one floor to the next, no thickness or modulus.
struct TRigidezzaParete {
    int32_t Gruppo = 0, PianoReale = -1;
    double X = 0, Y = 0, KX = 0, KY = 0;
    bool Ignota = false;
};
std::vector<TRigidezzaParete> RigidezzePareti(const corlin::TSefInput& sef);
// Per real floor: centres of mass and stiffness, masses, storey
// stiffnesses (sum of 12 E I / h^3 of the columns whose upper end is on
// the floor, and of the walls' RigidezzePareti; `RigidezzaIgnota` marks a
// floor with a wall they cannot give) and the squared radius of torsional
// stiffness `kk` (cm^2).
// The nodal masses take half of each member's mass at each end; the
// plates' masses come by floor (MassePiastrePiani).
void CalcCenRigMas(const corlin::TSefInput& sef, TDatiPianiCalcolo& piani);
// Per node (entry 0 unused): true when the node can hand vertical loads to
// the ground: restrained along Z, on a vertical spring or a plinth, or a
// node of a foundation plate that rests on soil springs.
std::vector<char> NodiAppoggiatiAlSuolo(const corlin::TSefInput& sef);
// Per real floor, the share of its mass (the masses of CalcCenRigMas) that
// the variable loads bring, ψ2 Qk / g: the compressive loads of the variable
// condition and of the user conditions of variable kind, times the storey's
// ψ2, on the members (half to each end) and on the nodes, each at most the
// mass it belongs to.
std::vector<double> MassePsiQPiani(const nubrel::TInputMovra& modello, const corlin::TSefInput& sef, int posQ,
                                   int primaAzioneUtente);
// Per real floor, the share of its mass the loads of the non-structural
// permanent condition `posG2` and of the user conditions of that kind
// bring (G2 / g), as MassePsiQPiani takes the variable ones, plus, with the
// condition `posG2`, the plates' non-structural mass group (their G2
// loads, on their areas and edges); zeros without any such condition.
std::vector<double> MasseG2Piani(const nubrel::TInputMovra& modello, const corlin::TSefInput& sef, int posG2,
                                 int primaAzioneUtente);
// First periods of the D.M. 2018 rule T1 = 2 sqrt(d): d (m) is the top
// displacement of the storeys (stiffnesses rig, floor 0 the base) under
// their weights applied sideways. C1 = T1 / H^0.75. False (all 0) when a
// storey above the base has no stiffness.
bool CalcT1_DM2018(const std::vector<double>& rigX, const std::vector<double>& rigY,
                   const std::vector<double>& masse, double g, double H, double& T1x, double& T1y, double& C1x,
                   double& C1y);
// Ordinate of a design spectrum at T (linear between samples).
double SatiGenerale(const corlin::TSpettro& spettro, double T);
// The design ordinate of the equivalent static forces: Sd(T1), at the
// plateau for T1 below TB.
double SdForzeStatiche(const corlin::TSpettro& spettro, double T1, double TB);
// Floor forces to the floor's nodes in proportion to their weights
// (MasseRipartizionePiani), in the conditions at pos4 (X) and pos5 (Y) (0
// none); a floor whose nodes weigh nothing, evenly over them.
void RipForzeNodiPianiReali(corlin::TSefInput& sef, const std::vector<double>& massaNodo, int pos4, int pos5);
// Torsional moments of the accidental eccentricity: floor force x
// eccentricity (fraction) x plan size across the direction, spread like the
// forces, in the conditions at pos7 (X) and pos8 (Y).
void RipForzeNodiMTorsPianiReali(corlin::TSefInput& sef, const std::vector<double>& massaNodo, double eccentricita,
                                 int pos7, int pos8);
// Vertical seismic loads of a beam from its own period (see
// AzioneSismicaVerticale), from the vertical design spectrum.
void CaricoSismicoVerticaleAsta(bool mensola, const nubrel::TSpettroSito& spettro, corlin::TSefAsta& asta,
                                const corlin::TSefSezione& sezione, double L, double caricoProprio, int condizione,
                                double g);
// Soil springs (modo 2: moduli from the geotechnical data): every model node
// on a plinth adds the plinth's six springs, as the model computes them
// from the plinth type and the soil, to its solver node.
void CalcolaMolleTerreno(corlin::TSefInput& sef, nubrel::TInputMovra& modello, int modo);

// ===========================================================================
// Behaviour-factor tests of one direction.

struct TImpostazioniTipoStruttura {
    bool pareteDissipativa = false; // D
    uint8_t tipologia = 0;          // T
    uint8_t secondo = 0;            // U
    bool flag = false;              // F
    uint8_t conteggio = 0;          // N
    uint8_t k = 0;                  // K
};
bool VerificaFattoreStrutturaNTC(const TImpostazioniTipoStruttura& t, double q);
bool VerificaFattoreStrutturaEC(const TImpostazioniTipoStruttura& t, double q);

// ===========================================================================
// Gravity loads, nodal masses, vertical seismic action, truss and infill loads.

// The twelve gravity values of a member (loads already summed as masses by
// SommaCompressione): 1, 1, psi, 0.6, G - w/g at both ends, G2 at both ends,
// Q - |extra|/g at both ends, |extra|/g at both ends.
std::array<double, 12> DatiGravitaAsta(double psi, double g, double Gi, double Gf, double G2i, double G2f, double Qi,
                                       double Qf, double extraIni, double extraFin, double pesoProprioLin);

// Vertical seismic loads on a beam from its own first period. Sa gives the
// ordinate of the vertical design spectrum at a period.
struct TAzioneSismicaVerticale {
    double periodo = 0;
    double caricoIni = 0;
    double caricoFin = 0;
};
TAzioneSismicaVerticale AzioneSismicaVerticale(bool mensola, const std::function<double(double)>& Sa, double E,
                                               double I, double L, double fattore, double caricoProprio, double Gi,
                                               double Gf, double g);
// Writes them into the member's global Z loads of the condition.
void AzioneSismicaVerticaleAsta(bool mensola, const std::function<double(double)>& Sa, corlin::TSefAsta& asta,
                                double I, double E, double L, double fattore, double caricoProprio, int condizione,
                                double g);

// Lumps values given at the points of a polyline onto the points.
void RipartisciCaricoSuNodi(const std::vector<vantor::TPoint3DD>& punti, const std::vector<double>& valori,
                            std::vector<double>& nodali);

// Loads from infill panels: per element, user action 1..20 and side kind 0..3.
struct TCaricoDaTampSingolo {
    float ForXgloIni = 0, ForXgloFin = 0, ForYgloIni = 0, ForYgloFin = 0, ForZgloIni = 0, ForZgloFin = 0;
};
using TBloccoCaricoDaTamp = std::array<std::array<TCaricoDaTampSingolo, 4>, 20>;
using TVetCaricoDaTamp = std::vector<TBloccoCaricoDaTamp>;
using TMatCaricoDaTamp = std::vector<TVetCaricoDaTamp>;
void SommaCaricoDaTamp(int azione, int latoTipo, TBloccoCaricoDaTamp& blocco, const std::array<float, 2>& x,
                       const std::array<float, 2>& y, const std::array<float, 2>& z);
// A side load that changes sign along the side.
void ConvertiCaricoLatoCambioSegno(double& qIni, double& qFin, double a, double b, double L, double q1, double q2);

// ===========================================================================
// Merging coincident nodes, rigid blocks, clean-up, unconnected nodes.

int32_t MinimoNonNullo(int32_t a, int32_t b);
int32_t MinimoValido(int32_t a, int32_t b);
// R := A merged with B.
void FondiNodiSef(const corlin::TSefInput& sef, const corlin::TSefNodo& A, const corlin::TSefNodo& B,
                  corlin::TSefNodo& R);
void FondiListaNodi(const corlin::TSefInput& sef, const std::vector<corlin::TSefNodo>& nodi, int n,
                    corlin::TSefNodo& R);
bool NodoConVincoliOMolle(const corlin::TSefNodo& n);
bool NodoMasterConVincoliOMolle(const corlin::TSefNodoMaster& m);

// Nodes referenced by a member end (shells come with the plate elements).
void MarcaNodiUsati(const corlin::TSefInput& sef, std::vector<bool>& usati);

// Merges nodes within 1 cm, the nodes of zero-height columns (pairs of
// solver nodes one storey apart on one grid line) and the recorded
// substitutions; renumbers the member ends. mappa receives, per node, the
// node it became. 'tenere' tells, for a node no element uses, whether it must
// stay (a restrained model node); such a node keeps its master.
void FondiNodiCoincidenti(corlin::TSefInput& sef, const TVetInfoSostNodi& sostituzioni,
                          const std::vector<std::pair<int32_t, int32_t>>& coppieAltezzaNulla,
                          std::vector<int32_t>& mappa, const std::function<bool(int32_t)>& tenere);

// Duplicate members joining the same two nodes become one; incompatible pairs
// add TE_AsteCoincidenti (with the members' model numbers) and both stay.
// nuovoIndice receives, per old member, its new index (0 removed).
void FondiAsteCoincidenti(corlin::TSefInput& sef, std::vector<corlin::TPlot3DDatiAsta>& plot,
                          vantor::TVetSingle& A, vantor::TVetSingle& B, const std::vector<double>& pesoProprioLin,
                          double g, TVetPreparaDatiCalcoloErrori& errori, std::vector<int32_t>& nuovoIndice);

// Removes nodes no member uses (unless 'tenere' keeps them), masters no node
// uses, and unused real storeys. nuovoNodo / nuovoMaster receive the new index
// of each old one (0 removed). Returns true when a kept isolated node or
// master carries restraints or springs.
bool EliminaNodiNonUsati(corlin::TSefInput& sef, const std::function<bool(int32_t)>& tenere,
                         const std::function<bool(int32_t)>& tenereMaster, std::vector<int32_t>& nuovoNodo,
                         std::vector<int32_t>& nuovoMaster);
// The master part of the above: a master is used when a node names it or a
// used master depends on it; an unused one stays when 'tenereMaster' says so
// and it carries restraints or springs (then the result is true).
bool EliminaMasterNonUsati(corlin::TSefInput& sef, const std::function<bool(int32_t)>& tenereMaster,
                           std::vector<int32_t>& nuovoMaster);
// Compares member i with a later member j joining the same two nodes:
// 0 unrelated, 1 same ends, 2 opposite ends, 3 incompatible. For 1 and 2, j
// (its own weight per length w, daN/cm, turned into a load) is merged into i.
int ConfrontaFondiAste(const corlin::TSefInput& sef, corlin::TSefAsta& i, const corlin::TSefAsta& j, double w,
                       double g);
void CompattaPianiReali(corlin::TSefInput& sef);

// The whole clean-up of the assembled solver model: coincident nodes (with
// the zero-height column pairs and the recorded substitutions), duplicate
// members, unused nodes, masters and real storeys; the model's nodes and
// members are pointed at their new solver entities. A, B and pesoProprio
// travel with the members.
void CompattaModelloSef(nubrel::TInputMovra& modello, const TVetInfoSostNodi& sostituzioni,
                        const std::vector<std::pair<int32_t, int32_t>>& coppieAltezzaNulla, corlin::TSefInput& sef,
                        corlin::TPlot3DDatiGr& plot, vantor::TVetSingle& A, vantor::TVetSingle& B,
                        std::vector<double>& pesoProprio, TVetPreparaDatiCalcoloErrori& errori,
                        corlin::TNodiEstremiMuro* bordo = nullptr);

void CreaMasterConciRigidi(const TMatNodoConcio& blocchi, std::vector<int32_t>& masterDelBlocco,
                           corlin::TSefInput& sef);
void BaricentriMasterConciRigidi(corlin::TSefInput& sef);

void VincolaNodiNonConnessi(corlin::TSefInput& sef);

// Rigid floors. Per real floor, the nodes of a storey above the foundation
// that are neither restrained in x, y or about z nor tied to a master yet are
// tied to one new master of kind 0 at their centre of mass (massaNodo: the
// mass of each node, entry 0 unused; a massless floor takes the middle of its
// nodes). A floor with fewer than two such nodes gets no master. Returns, per
// real floor, its master (0 none).
std::vector<int32_t> CreaMasterImpalcatiRigidi(corlin::TSefInput& sef, const std::vector<double>& massaNodo);
// Polar moment of inertia of a real floor's masses about (xc, yc).
double InerziaPolarePiano(const corlin::TSefInput& sef, const std::vector<double>& massaNodo, int32_t pianoReale,
                          double xc, double yc);

// ===========================================================================
// Cracked-stiffness parameter sets.

struct TInsiemeUtenteRigFes {
    std::array<float, 4> s{}; // stored order s1, s2, s3, s4
};
struct TTipoTraliccioRigFes {
    bool usaPropri = false;
    TInsiemeUtenteRigFes insieme1, insieme2;
    float fattore1 = 1, fattore2 = 1;
};
struct TDatiRigFes {
    bool daCaricoAssiale = false;
    std::array<TInsiemeUtenteRigFes, 8> utente{}; // sets 2..9 without axial-load stiffness
    float fattoreTipo3a = 1, fattoreTipo3b = 1;   // the two factors for condition kind 3
    std::vector<TTipoTraliccioRigFes> tralicci;   // T lattice-beam types
};
// The 4T + 17 sets (entry 0 empty).
corlin::TSefVetTipParamRigFes TabellaParamRigFes(const TDatiRigFes& d, const corlin::TSefTipParamRigFes& difetto);
// The set of a column from its axial force N (negative compression), area and strength.
corlin::TSefTipParamRigFes ParametriRigFesDaCaricoAssiale(double N, double area, double resistenza);

enum TModelloRigFes : int {
    MRF_Default = 0,
    MRF_Travi,
    MRF_Pilastri,
    MRF_Pareti,
    MRF_Solai,
    MRF_Fondazioni,
    MRF_Origine1,
    MRF_NumFissi
};
// Matrix template [condition][envelope kind] for a use (0..6) or, from 7 on,
// for lattice type (modello - 6). Unknown condition kinds raise
// "Azione di carico non prevista".
corlin::TSefMatriceI ModelloMatriceRigFes(const corlin::TSefInput& sef, int modello);
// In a pushover model the damage-state kinds copy the SLV column.
void UniformaMatriceRigFesPushover(const corlin::TSefInput& sef, corlin::TSefMatriceI& m);

// ===========================================================================
// Equivalent static seismic forces.

double FattoreLambda(int numPianiReali, double T1, double TC);
// Per real floor k: h[k] * Fh * W[k] / S with Fh = Sd W lambda / g over the
// floors 1..n-1 (floor 0, the base, left out of the sums) and h[k] =
// max(z[k] - z[0], 0) the floor's height above the base floor's level:
// the same building at another elevation takes the same forces.
std::vector<double> ForzeStaticheEquivalenti(const std::vector<double>& W, const std::vector<double>& z, double Sd,
                                             double lambda, double g);
// The first-period rule of a static analysis: true when T1 must be reported.
bool PrimoPeriodoFuoriLimite(vantor::TNormativa normativa, double T1, double TC, double TD);


// ===========================================================================
// The preparation driver and the steps that read the building model.

// Per-floor outputs of the centre computation (indexed by real floor).
struct TDatiPianiCalcolo {
    corlin::TVetSefPunto2D CenRig;
    corlin::TVetSefPunto3D CenMasse;
    std::vector<double> RigXPiano, RigYPiano, RigRotZPiano;
    std::vector<double> MtotG1, MtotG2, MtotpsiQ, MassePiano, MrotZ;
    std::vector<double> kk;
    std::vector<double> Quote; // mean floor elevations (m)
    std::vector<char> RigidezzaIgnota; // per floor: a wall whose storey stiffness is unknown
};

// Progress of the calling window: (percent, text, var stop, ignored, count steps).
using TCallbackProgresso = std::function<void(int, const std::string&, bool&, int, bool)>;

// Preliminary run of the cracked-stiffness step: solves a copy of the input
// and gives, per member (entry 0 unused) and per load condition, the axial
// force at each diagram station. Returns false with the solver's text when
// the run fails.
using TCalcoloSforziAssiali =
    std::function<bool(const corlin::TSefInput&, std::vector<std::vector<std::vector<double>>>&, std::string&)>;

// The preliminary run of the solver (result file in the temporary folder,
// removed afterwards): per member, per condition of kind 1, 2 or 14, the
// axial force at each station.
bool CalcolaSforziAssialiPreliminari(const corlin::TSefInput& input,
                                     std::vector<std::vector<std::vector<double>>>& sforzi, std::string& testoErrore);

// Turns the building model into the solver input. Problems go into `errori`
// (emptied first); the solver input is complete only when the list holds no
// error. `sforziAssiali` replaces the preliminary solver run of the column
// stiffness from axial load (tests).
void PreparaDatiCalcolo(TFrameVis3D* vista3D, bool PrimoPassoIsolatoriFP, nubrel::TInputMovra& modello,
                        corlin::TSefInput& sef, corlin::TNodiEstremiMuro& nodiEstremiMuro, TDatiPianiCalcolo& piani,
                        corlin::TPlot3DDatiGr& plot, TVetPreparaDatiCalcoloErrori& errori,
                        const TCallbackProgresso& progresso, const TCalcoloSforziAssiali& sforziAssiali = {});

// The sentences with the model's own numbering.
class TModelloTestiErroriMovra : public TModelloTestiErrori {
public:
    explicit TModelloTestiErroriMovra(const nubrel::TInputMovra& m) : m_(m) {}
    TInfoAstaTesto AstaGlob(int globale) const override;
    TInfoAstaTesto Asta1(int piano, int numero) const override;
    void FiliMuro(int numero, int piano, int& f1, int& f2) const override;
    void MuroGlob(int globale, int& f1, int& f2, int& piano) const override;
    void MagliaGlob(int globale, int& numero, int& piano) const override;
    void FiliTrave(int numero, int piano, int& f1, int& f2) const override;
    void InteriCarico(int numero, int piano, int& i1, int& i2) const override;
    std::vector<int> FiliTelaio(int telaio) const override;
    std::vector<int> FiliGruppo(int gruppo) const override;
    std::string NomeMaterialeLegno(int numero) const override;
    std::string NomeTipologiaPiastra(int numero) const override;
    bool ArchivioBloccoCassero() const override;

private:
    const nubrel::TInputMovra& m_;
};
std::string TestoErrorePreparaDatiCalcolo(const nubrel::TInputMovra& modello, const TPreparaDatiCalcoloErrore& errore);

// Run selectors.
uint8_t TipoAnalisiCalcolo(bool Dinamica, bool Flag1, bool Flag2, const nubrel::TInputMovra& modello);
uint8_t ZonaSismicaCalcolo(bool Flag1, bool Flag2, const nubrel::TInputMovra& modello);
// Analysis kind of a seismic component (1 horizontal, 0 vertical): 1 static
// when either flag is set or the general data do not ask a dynamic one, else
// 2 dynamic.
uint8_t TipoAnalisiSismica(int componente, bool forzato, bool forzatoStatico, const nubrel::TInputMovra& modello);
uint8_t TipoInterventoCalcolo(bool Flag, const nubrel::TInputMovra& modello);
// Check kinds the solver produces results for. Allowable stresses: their
// one family (5). Limit states: SLV (0), SLD (1) and the three service
// combinations (2, 3, 4); with seismic action also the collapse state (8)
// where its checks are asked: seismic isolators (NTC 2018 §7.10.6.2.2) and
// the assessment of an existing building under NTC 2008 or 2018, whose
// element checks at SLC need its envelopes (C8.7.2.2); then the operational
// limit (9) for use classes III and IV (NTC 2018 §7.1).
corlin::TVetTipoVerifica TipiVerificaCalcolo(const nubrel::TInputMovra& modello, bool sismico, uint8_t intervento);
// Whether a member of the model has an isolator or slider section ('S', 'P').
bool ModelloConIsolatori(const nubrel::TInputMovra& modello);
uint8_t CodiceElementoFondazione(const nubrel::TInputMovra& modello, bool Fondazione);

// The reference stiffness of the end connections of member (piano, num), in
// the order and units of its partial releases (translations X, Y, Z daN/m,
// rotations X, Y, Z daN*m/rad of the member's local axes): the solver's
// end stiffness of the member held at its other end (corlin::getCoeffRig)
// over its flexible length (the nodes' distance less the rigid joint
// zones), uncracked. A degree of fixity c is the spring c/(1 - c) times it.
// A member without a section, material or length is an EMovra.
std::array<double, 6> RigidezzeRiferimentoVincoliInterni(const nubrel::TInputMovra& m, int piano, int num);
// E, G (daN/cm²), specific weight (daN/cm³) and material kind of a section type.
void CalcolaProprietaMaterialeSezione(int Tipologia, const nubrel::TInputMovra& modello, uint8_t SpessoreTubo,
                                      double& E, double& G, double& PesoSpecifico, uint8_t& TipoMateriale);
double CoefficienteDilatazioneTermica(int Tipologia, const nubrel::TInputMovra& modello);

// Effective stiffness of a friction-pendulum isolator under the axial force
// N (compression negative): |min(0, N)| (1/R + mu/|D|), 0 in tension. R and
// D must not be 0.
double RigidezzaEfficaceIsolatoreFP(double N, float R, float mu, float D);
// Element code of a member of this section type: 3 for an isolator ('P', or
// 'S' of kind 0, 1, 3, 4), 4 for a slider ('S' of kind 2), 0 otherwise.
int32_t CodiceElementoIsolatore(const vantor2::TSezione& s);
// The three stiffness values of an isolator section (daN/cm): the two
// horizontal ones, then the vertical one. 'S': the type's own values (the
// vertical one 0 when not given). 'P': K twice and 800 K, K the effective
// stiffness under the type's design vertical load; the isolator iteration of
// the calculation replaces them with the ones of the computed axial forces.
// Zero for other shapes.
std::array<double, 3> RigidezzeIsolatoreSezione(const vantor2::TSezione& s);

// Gravity data of the solver members and masses of the solver nodes from the
// loads already placed in the solver input.
void CarichiGravitaAste(const nubrel::TInputMovra& modello, int posG, int posG2, int posQ, corlin::TSefInput& sef,
                        const vantor::TVetSingle& extraIni, const vantor::TVetSingle& extraFin,
                        const std::vector<double>& pesoProprioAsta);
void MasseNodi(const nubrel::TInputMovra& modello, int posG, int posG2, int posQ, int primaAzioneUtente,
               corlin::TSefInput& sef, const std::vector<double>& extraNodi);

// The cracked-stiffness part of the solver input. Returns false (with the
// solver's text in `testoErrore`) when the preliminary run failed.
bool AssegnaParametriRigidezzaFessurata(const nubrel::TInputMovra& modello, corlin::TSefInput& sef,
                                        const TCalcoloSforziAssiali& sforziAssiali, std::string& testoErrore);


// The four site spectra of the solver (SLV, SLD, SLC, SLO; the ultimate
// states reduced by the behaviour factor) as the model computes them, and
// the spectrum data of the ultimate state in `dm` when given.
std::array<nubrel::TSpettroSito, 4> SpettriSitoDiProgetto(const nubrel::TInputMovra& modello,
                                                          nubrel::TSpettroDM* dm = nullptr);
// Fills the four spectra of the solver input and its spectrum data.
void SpettriDiProgetto(const nubrel::TInputMovra& modello, corlin::TSefInput& sef);

// The design spectra of one direction (1 X, 2 Y) that the ultimate-versus-
// damage rule compares: the ultimate state (SLV) reduced by the direction's
// behaviour factor, and the damage state (SLD) reduced by the non-dissipative
// factor 2/3 q bounded to 1..1.5 (elastic when that factor is 1).
void SpettriSLVSLDDirezione(const nubrel::TInputMovra& modello, int direzione, nubrel::TSpettroSito& slv,
                            nubrel::TSpettroSito& sld);
// Periods from 0 to 3 s every 0.01 s where the ultimate ordinate is below the
// damage one, both in units of g and compared to two decimals.
std::vector<double> PeriodiSLVSottoSLD(const nubrel::TSpettroSito& slv, const nubrel::TSpettroSito& sld);
// One TE_SpettroSLUMinoreSpettroSLD (a = direction, b = period) per such
// period, X first.
void ControllaSpettroSLVSopraSLD(const nubrel::TInputMovra& modello, TVetPreparaDatiCalcoloErrori& errori);
// A TE_FattoreComportamentoVerticale (a = the factor entered) when the
// vertical component's behaviour factor entered passes the greatest the
// design curves take (nubrel::FattoreComportamentoVerticale).
void ControllaFattoreComportamentoVerticale(const nubrel::TInputMovra& modello, TVetPreparaDatiCalcoloErrori& errori);

} // namespace femprep
