#pragma once
// Preparation steps that turn model data into solver loads and sections:
// loads on lattice trusses, loads of infill panels on the members and walls
// that frame them, layered orthotropic sections of timber walls, and the
// material queries of member sections. Each step reads the building model
// and appends to the one solver input of the run.
#include <array>
#include <cstdint>
#include <vector>

#include "femprep/UPreparaDatiCalcolo.h"
#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor/Strutture.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

namespace nubrel {
class TInputMovra;
}

namespace femprep {

// ===========================================================================
// Loads on lattice trusses.

bool eTravatura(const nubrel::TInputMovra& m, int piano, int num);

// Load points of a truss: the model nodes on the truss where a purlin rests,
// start to end, and whether the first / last of them is the truss's own end
// (which stands on its support).
struct TNodiCaricoTravatura {
    nubrel::TVetPiano_Num nodi;
    bool primoAppoggio = false;
    bool ultimoAppoggio = false;
};
TNodiCaricoTravatura getNodiCaricoTravatura(const nubrel::TInputMovra& m, int piano, int num);

// Rotation of a load element's frame to the global axes: local x along the
// element from its first fixed line to its second in plan, local z up.
using TMatrice3 = std::array<std::array<double, 3>, 3>;
struct TMatriciRotazione {
    TMatrice3 LocGlob{}; // global = LocGlob * local
    TMatrice3 GlobLoc{}; // its transpose
};
TMatriciRotazione getMatriciRotazione(const nubrel::TInputMovra& m, int numCarico, int piano);

// Line load (daN/m) that the infill wall standing on a beam passes to it:
// the infill type's weight per square metre times the wall's height, times
// the solid ratio when one is given.
double getPesoMuroTamp(const nubrel::TInputMovra& m, int numTrave, int piano);

// The floor loads that reach a beam, as values (daN/m) at its load points.
struct TCarichiPianta {
    std::vector<double> G, G2, Q, Extra;
    // Per user action 1..20 (entry a - 1): global X, Y, Z line loads, and
    // the set that cannot become nodal forces (torque about the axis, and two
    // spare components), which must stay zero on a truss.
    std::vector<std::array<std::vector<double>, 3>> Utente, UtenteNonNodale;
};
TCarichiPianta convertiCarichiPianta(const nubrel::TInputMovra& m, int piano, int numCarico, int numPunti,
                                     const TMatriciRotazione& rot, double pesoMuroTamp);

// Floor and user loads of every truss as point loads on its load points.
// nodeValues (entry 0 empty, one per solver node) receives the extra loads
// the nodal masses take into account.
void CarichiTravatureReticolari(const nubrel::TInputMovra& m, int posG, int posG2, int posQ, int primaAzioneUtente,
                                corlin::TSefInput& sef, std::vector<double>& extraNodi,
                                TVetPreparaDatiCalcoloErrori& errori);
// Whether the floor, infill and user loads of the line of member `num` of
// storey `piano` reach the structure as the purlins' point loads on a truss
// (CarichiTravatureReticolari), so that no member of that line takes them
// again as a distributed load.
bool CaricoLineaSugliArcarecci(const nubrel::TInputMovra& m, int piano, int num);

// ===========================================================================
// Infill panel loads onto members and walls.

struct TCaricoLato {
    float Ini = 0, Fin = 0;
};
using TVetCaricoLato = std::vector<TCaricoLato>;
using TMatCaricoLato = std::vector<TVetCaricoLato>;

// One side of a panel polygon and the element that carries it.
struct TInfoContornoMuroTamp {
    int32_t Piano = 0;
    int32_t Elemento = 0;   // > 0 member, <= 0 the wall with the absolute number
    uint8_t TipoLato = 2;   // wall side kind 0 start, 1 end, 2 top, 3 bottom
    float A = 0, B = 0;     // extension of the element beyond the side at its start / end (cm)
    bool Concorde = true;   // the side runs in the direction of the element
};
// Per polygon side k (vertices k, k + 1): the element carrying it, if any.
struct TContornoMuroTamp {
    vantor::TVetPoint3DS vertici;
    std::vector<bool> presente;
    std::vector<TInfoContornoMuroTamp> info;
};
// The panel's plane frame: origin, local axes (x along the base, y up in the
// panel's plane, z normal) and the outline in local coordinates.
struct TInfoPoligono2D {
    vantor::TPoint3DD Origine;
    std::array<vantor::TPoint3DD, 3> Assi{};
    vantor::TVetPointS Poligono;
};

// The infill panel of load element n of a storey stands on the beam of its
// two fixed lines and reaches the level of the storey above; false when the
// element has no infill or the wall would have no height.
bool getPoligonoMuroTamp3D(const nubrel::TInputMovra& m, int numCarico, int piano, TContornoMuroTamp& contorno);
bool getPoligonoMuroTamp2D(const nubrel::TInputMovra& m, int numCarico, int piano, TInfoPoligono2D& info);
// Per user action (entry a - 1) the seven values of the panel's surface load (daN/m²).
std::vector<nubrel::TCarDist> getTampCarDist(const nubrel::TInputMovra& m, int numCarico, int piano);

// How a uniform pressure on a panel shares itself among its supported sides,
// per pressure: the unit shares of the panel's plate model (see
// CarichiLatiPannelloUnitari) times each pressure; an outline the mesher
// cannot take falls back on the rigid panel below.
void CarichiLatiPannelloVento(const std::vector<float>& pressioni, const vantor::TVetPoint3DS& contorno,
                              const std::vector<bool>& latiAppoggiati, TMatCaricoLato& risultato);
// The closed form of the rigid limit: the panel taken rigid on unit elastic
// strips one unit wide along each supported side; the strip pressure at a
// side's ends is its line load.
void CarichiLatiPannelloRigido(const std::vector<float>& pressioni, const vantor::TVetPoint3DS& contorno,
                              const std::vector<bool>& latiAppoggiati, TMatCaricoLato& risultato);

// Trapezoidal side load (q1 at the side's start, q2 at its end, magnitudes,
// with the sign segno) on a side that the element overruns by a at its
// start and b at its end: the linear load over the element's whole length L
// with the same resultant and the same moment.
void ConvertiPannello(double aIni, double bIni, double aFin, double bFin, double q1, double q2, double L, double segno,
                      double& qIni, double& qFin);
void ConvertiCaricoLato(double& qIni, double& qFin, double a, double b, double L, double q1, double q2);

void CalcolaCarichiDaTamponamenti(const nubrel::TInputMovra& m, TMatCaricoDaTamp& caricoAste,
                                  TMatCaricoDaTamp& caricoMuri);
void CarichiDaTamponamenti(const nubrel::TInputMovra& m, TMatCaricoDaTamp& caricoAste, TMatCaricoDaTamp& caricoMuri);

// ===========================================================================
// Orthotropic sections of timber and cross-laminated walls.

struct TInfoTipPiastraOriginale {
    int32_t num = 0;
    float spessore = 0;
};
using TVetInfoPiastraOriginale = std::vector<TInfoTipPiastraOriginale>;

constexpr int SezioneOrtotropaNonValida = -1000;

// Index of the layered section of a plate type at a thickness (cm), created
// on first use; 0 for no type or a type of a kind that is not layered
// (block formwork, reinforced masonry), -1000 when the type cannot be
// modelled.
// materialeDiClasse: per timber class 1..10 the material made for it (0 none).
int SezioneOrtotropaParete(const vantor2::TTipiMuraturaArmata& tipi, const vantor2::TEditorMaterialiDialog& materiali,
                           int typeNumber, TVetInfoPiastraOriginale& sectionsSeen, float spessore,
                           std::vector<int32_t>& materialeDiClasse, corlin::TSefInput& sef);

// ===========================================================================
// Material queries of member sections.

// Material family of a section type (0 concrete, 2 steel, 3 timber, 4 masonry).
int getMateriale(const nubrel::TInputMovra& m, int tipo);
// Specific weight of a section type (daN/m³).
double getPesoSpec(const nubrel::TInputMovra& m, int tipo, uint8_t metodoVerifica);
// 1 for a prefabricated S.E.R. lattice beam, 2 for a concrete-filled tube, else 0.
int getTipoAstaSER(const nubrel::TInputMovra& m, int tipo);
// Selector of the concrete jacket in the strengthening kinds.
constexpr int Dulma_SetCons = 1;
// Index (1-based, in the type's list) of the first strengthening of the
// given kind and selector, 0 when none.
int GetIndTipoConsolidamento(const nubrel::TInputMovra& m, int tipo, int selettore, int tipoCons);
// Area-weighted mean of a value of the jacket (valCons) and of the core
// (valSez); quale 1 for moduli E, 0 for shear moduli.
double GetParametroPesato_SezCons(const nubrel::TInputMovra& m, int tipo, int quale, double valCons, double valSez);

// Homogenised properties of a composite steel-concrete column: the steel
// part (area As, moduli Es, Gs, unit weight ws) and the concrete part (Ac,
// Ec, Gc, wc) give E, G and the unit weight of the whole section (Ac + As).
struct TProprietaColonnaMista {
    double E = 0, G = 0, PesoSpecifico = 0;
};
TProprietaColonnaMista SEF_Property_ColonnaMista(double As, double Es, double Gs, double ws, double Ac, double Ec,
                                                 double Gc, double wc);

// Downward load (daN) of the isolator column whose foot is the node; 0
// without one.
float CaricoIsolatoreSuNodo(const nubrel::TInputMovra& m, int piano, int nodo);

} // namespace femprep
